#ifndef PROTOKOLLDIALOG_H
#define PROTOKOLLDIALOG_H

#include <QDialog>
#include <QList>

#include <memory>

#include "protokolle/protokollausgabe.h"

class QCheckBox;
class QPrinter;

// Gemeinsames von Wartungsvertrag und Abnahmeprotokoll: die Knoepfe
// Schliessen, Vorschau, Bearbeiten, Drucken, PDF und E-Mail (ueber ihre
// Objektnamen verbunden), Eingabetaste, Schliessen ueber den Fensterrahmen
// und "nur ansehen aendert nichts".
class ProtokollDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    ~ProtokollDialog() override;

    virtual void speichereEingaben() = 0;
    // Die gefuellte Vorlage; leer (mit Meldung), wenn sie fehlt
    virtual QString erzeugeHtml() = 0;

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
    void previewFinished();

protected:
    void keyPressEvent(QKeyEvent *e) override;

    // Das erste gesetzte Feuerstaetten-Kreuz 0..8, -1 keines
    static int erstesKreuz(const QList<QCheckBox *> &kreuze);
};

#endif // PROTOKOLLDIALOG_H
