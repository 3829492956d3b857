#ifndef DLGLAIRECHNER_H
#define DLGLAIRECHNER_H

#include <QDialog>

class BImSchVDaten;
class Ui_dlgLAIRechner;
class labelEventFilter;

// Rechner der hoechsten, an den Waermebedarf des Aufstellraums angepassten
// Nennwaermeleistung einer Einzelraumfeuerstaette (1. BImSchV, LAI): aus
// der Heizlast des Raums nach DIN EN 12831 oder aus Baujahr und Raumgroesse.
// Bearbeitet eine Arbeitskopie der BImSchV-Daten des Projekts; erst
// "Übernehmen" schreibt sie zurueck.
class dlgLAIRechner : public QDialog
{
    Q_OBJECT

public:
    explicit dlgLAIRechner(QWidget *parent = nullptr);
    ~dlgLAIRechner() override;

    // Projektdaten in die Arbeitskopie laden und zeigen
    void showDaten();

    // Die Arbeitskopie (eine je Prozess)
    static BImSchVDaten &laiDaten();
    Ui_dlgLAIRechner *form() const { return ui; }

protected slots:
    void on_pbHelp_clicked();
    void on_pbCancel_clicked();
    void on_pbOk_clicked();
    void on_csbHeizlast_wertChanged(double d);
    void labelClickedSlot(QObject *sender);
    void on_cbYear_activated(int index);
    void on_cbRaum_activated(int index);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void setzeFreigaben();
    void neuRechnen();

    Ui_dlgLAIRechner *ui;
    labelEventFilter *filter;
};

#endif // DLGLAIRECHNER_H
