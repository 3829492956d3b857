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
// in die Auslegung (RSAuslegung) des Projekts geschrieben; Schliessen des
// Fensters und Escape stellen das Projekt wieder her, wie es vorher war.
class dlgRauchsauger : public QDialog, public Ui::dlgRauchsauger
{
    Q_OBJECT
public:
    // Sauger aus der Datenbank
    explicit dlgRauchsauger(QWidget *parent = nullptr);
    // Sauger aus einer gegebenen Liste (Tests, andere Quellen)
    dlgRauchsauger(const QList<Rauchsauger> &sauger, QWidget *parent);

    // Zeile eines Saugers im Baum (nach Position im Angebot, oder die
    // Zeile des gespeicherten Saugers, den das Angebot nicht hat), nullptr
    // wenn er nicht angeboten wird
    QTreeWidgetItem *zeileFuer(const Rauchsauger &r) const;
    // Die Zeile des gespeicherten Saugers, den das Angebot nicht hat
    QTreeWidgetItem *gespeicherteZeile() const { return fremdZeile; }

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
    // Ohne Wahl verlassen: Auslegung und vorhandenRS wie vor dem Dialog
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void aufbauen();
    void folgen();
    QTreeWidgetItem *fremdeZeileAnlegen(const Rauchsauger &r, int brennstoff, int typ);

    QList<Rauchsauger> liste;     // Sauger der Datenbank, in ihrer Reihenfolge
                                  // (danach der gespeicherte, den sie nicht hat)
    QVector<int> angebot;         // zugelassene, in Baumreihenfolge
    QVector<QTreeWidgetItem *> zeilen;   // je Angebot die Zeile
    QTreeWidgetItem *fremdZeile = nullptr;   // gespeicherter Sauger ausserhalb des Angebots
    bool fremdZugelassen = true;             // ... fuer Brennstoff und Feuerstaette

    RSAuslegung vorher;           // wie vor dem Dialog
    bool vorherRS = false;
};

#endif // DLGRAUCHSAUGER_H
