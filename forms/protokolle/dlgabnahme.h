#ifndef DLGABNAHME_H
#define DLGABNAHME_H

#include <QDialog>

#include <memory>

#include "protokolle/protokollausgabe.h"
#include "ui_dlgabnahme.h"

class QPrinter;

// Abnahmeprotokoll: Feuerstaette, Energietraeger und Waermetraeger, Datum
// der Uebergabe, uebergebene Unterlagen und Geraete, Maengel mit Frist.
// Eingaben im Protokolldatensatz des Projekts; gedruckt wird "abnahme.html".
class dlgAbnahme : public QDialog, public Ui::dlgAbnahme
{
    Q_OBJECT
public:
    explicit dlgAbnahme(QWidget *parent = nullptr);
    ~dlgAbnahme() override;

    void speichereEingaben();
    // Die gefuellte Vorlage; leer (mit Meldung), wenn sie fehlt
    QString erzeugeHtml();
    int geraetKreuz() const;
    // Die angekreuzten Brennstoffe am Brennstoffindex (ProtokollVorlage::BrennstoffKreuz)
    int brennstoffKreuze() const;

    std::unique_ptr<ProtokollAusgabe::DialogAusgabe> ausgabe;
    ProtokollAusgabe::UnveraendertLassen unveraendert;

public slots:
    // Schliessen ueber den Fensterrahmen behaelt die Eingaben.
    void reject() override;

protected slots:
    void on_pushButtonEnde_clicked();
    void on_pushButtonVorschau_clicked();
    void on_pushButtonBearbeiten_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonExport_clicked();
    void on_pushButtonEmail_clicked();
    void printPreview(QPrinter *printer);
    void on_checkBoxHeizoel_clicked();
    void on_checkBoxStrom_clicked();
    void on_checkBoxErdgas_clicked();
    void on_checkBoxFluessiggas_clicked();
    void on_checkBoxPellets_clicked();
    void on_checkBoxHolzpresslinge_clicked();
    void on_checkBoxBraunkohle_clicked();
    void on_checkBoxHolzscheite_clicked();
    void previewFinished();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

#endif // DLGABNAHME_H
