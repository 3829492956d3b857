#ifndef DLGRAUCHSAUGER_H
#define DLGRAUCHSAUGER_H

#include <QDialog>
#include <QList>
#include <QVector>

#include "datensaetze/rauchsauger.h"
#include "ui_dlgrauchsauger.h"

class QTreeWidgetItem;

// Dialog "Auswahl Rauchsauger": aus den Ergebnissen der letzten Abgas-
// berechnung der Arbeitspunkt an der Muendung, die Sauger der Datenbank mit
// ihrem Urteil, der empfohlene Sauger und die Kennlinien. Alles wird sofort
// in die Auslegung (RSAuslegung) des Projekts geschrieben.
class dlgRauchsauger : public QDialog, public Ui::dlgRauchsauger
{
    Q_OBJECT
public:
    // Sauger aus der Datenbank
    explicit dlgRauchsauger(QWidget *parent = nullptr);
    // Sauger aus einer gegebenen Liste (Tests, andere Quellen)
    dlgRauchsauger(const QList<Rauchsauger> &sauger, QWidget *parent);

    // Zeile eines Saugers im Baum (nach Position im Angebot), nullptr wenn
    // er nicht angeboten wird
    QTreeWidgetItem *zeileFuer(const Rauchsauger &r) const;

public slots:
    virtual void languageChange();
    void on_treeWidget_itemSelectionChanged();
    void on_rbOhne_toggled(bool checked);
    void on_rbMit_toggled(bool checked);
    virtual void BerechnungZugbedarf();
    virtual void slotZugverlust(double d);
    virtual void statusBerechnen();
    virtual void slotUebernehmen();
    virtual void slotDeaktivieren();
    virtual void slotHilfe();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void aufbauen();
    void folgen();

    QList<Rauchsauger> liste;     // Sauger der Datenbank, in ihrer Reihenfolge
    QVector<int> angebot;         // zugelassene, in Baumreihenfolge
    QVector<QTreeWidgetItem *> zeilen;   // je Angebot die Zeile
};

#endif // DLGRAUCHSAUGER_H
