#ifndef DLGWARTUNG_H
#define DLGWARTUNG_H

#include <QDate>

#include "protokolle/protokolldialog.h"
#include "ui_dlgwartung.h"

class labelEventFilter;

// Wartungsvertrag: Feuerstaette, Anlage, wie oft im Jahr, Laufzeit, Preis
// (pauschal oder nach Stunden), Fahrtkosten, Zahltag, Mehrwertsteuer.
// Eingaben im Protokolldatensatz des Projekts; die Preise merkt sich das
// Programm ausserdem als Vorschlag fuer den naechsten Vertrag. Gedruckt
// wird "wartung.html".
class dlgWartung : public ProtokollDialog, public Ui::dlgWartung
{
    Q_OBJECT
public:
    explicit dlgWartung(QWidget *parent = nullptr);

    void speichereEingaben() override;
    QString erzeugeHtml() override;
    // Das angekreuzte Feuerstaetten-Kreuz 0..8, -1 keines
    int geraetKreuz() const;
    // Erste Groesse: alle Eingaben ohne Rollbalken, soweit der Bildschirm reicht
    QSize sizeHint() const override;

protected slots:
    void on_spinBoxJahre_valueChanged(int jahre);
    void on_dateEditVom_dateChanged(const QDate &datum);
    void on_dateEditBis_dateChanged(const QDate &datum);
    void labelClickedSlot(QObject *sender);

private:
    void preiseFreigeben();

    labelEventFilter *labelFilter;
};

#endif // DLGWARTUNG_H
