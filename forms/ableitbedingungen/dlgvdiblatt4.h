#ifndef DLGVDIBLATT4_H
#define DLGVDIBLATT4_H

#include "ofenrechnung/ableitbedingungen.h"
#include "datensaetze/bimschvdaten.h"
#include "ausdruck/nachweise.h"

#include <QDialog>
#include <QLineF>

class QGraphicsScene;
class QGraphicsTextItem;

namespace Ui {
class dlgVDIBlatt4;
}

// Ableitbedingungen der Schornsteinmuendung (§19 1. BImSchV, VDI 3781
// Blatt 4) mit Skizze von Dach, Schornstein und Grenzbereichen. Bearbeitet
// eine Arbeitskopie der BImSchV-Daten des Projekts; "Übernehmen" schreibt
// sie ganz zurueck, "Abbrechen" verwirft sie.
class dlgVDIBlatt4 : public QDialog
{
    Q_OBJECT

public:
    explicit dlgVDIBlatt4(QWidget *parent = nullptr);
    ~dlgVDIBlatt4() override;

    // Fuer Tests und das Druckblatt
    Ui::dlgVDIBlatt4 *form() const { return ui; }
    QGraphicsScene *szene() const { return scene; }
    const BImSchVDaten &arbeitskopie() const { return daten; }

signals:
    void druckBimschv();

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void calculateAndRedraw();
    void calculateBediengung4();
    void on_radioButtonNeu_clicked();
    void on_radioButtonAlt_clicked();
    void updateViewToFit();
    void on_pushButtonVorschau_clicked();
    void on_checkBoxBed4_clicked();
    void on_comboBoxDachForm_currentIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // Skizze (dlgvdiblatt4_skizze.cpp)
    void zeichneHaus(const Ableitbedingungen::Eingaben &e, const Ableitbedingungen::Ergebnis &r);
    void drawHorizontalArrows(QLineF &linie);
    void drawVerticalArrows(QLineF &linie);
    QGraphicsTextItem *beschriftung(const QString &html, qreal z = 1.0);

    // Druckblatt (dlgvdiblatt4_blatt.cpp)
    QString eingabeZeilen() const;
    QString ergebnisZeilen() const;

    // Die Nennwaermeleistung der Feuerstaette, wie die anderen Dokumente sie
    // nennen, mit ihrer Grundlage
    static Nachweise::Leistung nennwaermeleistung();

    Ui::dlgVDIBlatt4 *ui;
    QGraphicsScene *scene;
    BImSchVDaten daten;   // Arbeitskopie
    Nachweise::Leistung leistung;   // beim Oeffnen bestimmt
};

#endif // DLGVDIBLATT4_H
