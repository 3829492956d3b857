#ifndef PROTOKOLLDIALOG_H
#define PROTOKOLLDIALOG_H

#include <QDialog>
#include <QList>

#include <memory>

#include "protokolle/protokollausgabe.h"

class QCheckBox;
class QPrinter;
class QPushButton;

// Gemeinsames von Wartungsvertrag und Abnahmeprotokoll: die Knoepfe
// Schliessen, Vorschau, Bearbeiten, Drucken, PDF und E-Mail (ueber ihre
// Objektnamen verbunden), Eingabetaste, Schliessen ueber den Fensterrahmen
// und "nur ansehen aendert nichts".
class ProtokollDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProtokollDialog(QWidget *parent = nullptr);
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

    // Nach setupUi: modal, Ausgabeweg der Art art, Stand vor dem Vorbelegen
    // merken, Protokolldatensatz aus dem Projekt vorbelegen
    void einrichten(const ProtokollAusgabe::DialogArt &art);
    // Am Ende des Konstruktors: E-Mail nur mit Mailprogramm, Lage merken,
    // Hilfeseite auf F1, erstes Speichern als Stand der unveraenderten Eingaben
    void fertigstellen(QPushButton *email, const QString &hilfe);

    // Das erste gesetzte Feuerstaetten-Kreuz 0..8, -1 keines
    static int erstesKreuz(const QList<QCheckBox *> &kreuze);
};

#endif // PROTOKOLLDIALOG_H
