#ifndef DLGABNAHME_H
#define DLGABNAHME_H

#include "protokolle/protokolldialog.h"
#include "ui_dlgabnahme.h"

// Abnahmeprotokoll: Feuerstaette, Energietraeger und Waermetraeger, Datum
// der Uebergabe, uebergebene Unterlagen und Geraete, Maengel mit Frist.
// Eingaben im Protokolldatensatz des Projekts; gedruckt wird "abnahme.html".
class dlgAbnahme : public ProtokollDialog, public Ui::dlgAbnahme
{
    Q_OBJECT
public:
    explicit dlgAbnahme(QWidget *parent = nullptr);

    void speichereEingaben() override;
    QString erzeugeHtml() override;
    int geraetKreuz() const;
    // Die angekreuzten Brennstoffe am Brennstoffindex (ProtokollVorlage::BrennstoffKreuz)
    int brennstoffKreuze() const;

protected slots:
    void on_checkBoxHeizoel_clicked();
    void on_checkBoxStrom_clicked();
    void on_checkBoxErdgas_clicked();
    void on_checkBoxFluessiggas_clicked();
    void on_checkBoxPellets_clicked();
    void on_checkBoxHolzpresslinge_clicked();
    void on_checkBoxBraunkohle_clicked();
    void on_checkBoxHolzscheite_clicked();
};

#endif // DLGABNAHME_H
