#ifndef DLGWARTUNG_H
#define DLGWARTUNG_H

#include <QDate>
#include <QDialog>

#include <memory>

#include "protokolle/protokollausgabe.h"
#include "ui_dlgwartung.h"

class QPrinter;
class labelEventFilter;

// Wartungsvertrag: Feuerstaette, Anlage, wie oft im Jahr, Laufzeit, Preis
// (pauschal oder nach Stunden), Fahrtkosten, Zahltag, Mehrwertsteuer.
// Eingaben im Protokolldatensatz des Projekts; die Preise merkt sich das
// Programm ausserdem als Vorschlag fuer den naechsten Vertrag. Gedruckt
// wird "wartung.html".
class dlgWartung : public QDialog, public Ui::dlgWartung
{
    Q_OBJECT
public:
    explicit dlgWartung(QWidget *parent = nullptr);
    ~dlgWartung() override;

    void speichereEingaben();
    // Die gefuellte Vorlage; leer (mit Meldung), wenn sie fehlt
    QString erzeugeHtml();
    // Das angekreuzte Feuerstaetten-Kreuz 0..8, -1 keines
    int geraetKreuz() const;
    // Erste Groesse: alle Eingaben ohne Rollbalken, soweit der Bildschirm reicht
    QSize sizeHint() const override;

    std::unique_ptr<ProtokollAusgabe::DialogAusgabe> ausgabe;
    ProtokollAusgabe::UnveraendertLassen unveraendert;

public slots:
    // Schliessen ueber den Fensterrahmen behaelt die Eingaben.
    void reject() override;

protected slots:
    void on_spinBoxJahre_valueChanged(int jahre);
    void on_dateEditVom_dateChanged(const QDate &datum);
    void on_dateEditBis_dateChanged(const QDate &datum);
    void on_pushButtonEnde_clicked();
    void on_pushButtonVorschau_clicked();
    void on_pushButtonBearbeiten_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonExport_clicked();
    void on_pushButtonEmail_clicked();
    void labelClickedSlot(QObject *sender);
    void printPreview(QPrinter *printer);
    void previewFinished();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void preiseFreigeben();

    labelEventFilter *labelFilter;
};

#endif // DLGWARTUNG_H
