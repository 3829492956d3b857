#ifndef WGTZUEGEEINFACH_H
#define WGTZUEGEEINFACH_H

#include <QWidget>

#include "ui_wgtzuegeeinfach.h"

class combospinWgt;

// Vereinfachtes Verfahren der Zugbemessung: die Zuege als Ganzes
// (Oberflaechenanteil, Abstand zur Verkleidung, Bauweise, Laenge,
// Querschnitt, Umlenkungen). Jede Eingabe geht sofort ins Projekt und
// rechnet die Feuerstaette neu.
class wgtZuegeEinfach : public QWidget, public Ui::wgtZuegeEinfach
{
    Q_OBJECT
public:
    explicit wgtZuegeEinfach(QWidget *parent = nullptr);

    // Liste quadratischer Querschnitte mit ganzen Millimetern Seitenlaenge
    // zwischen a und b (cm²), "225 (ca. 15.0x15.0 cm);..."
    static QString querschnittListe(double a, double b);

    // Unter den Druckverlusten: die Heizgastemperatur am Zugaustritt und
    // der Hinweis, wenn sie weit ueber der des ausfuehrlichen Verfahrens
    // liegt (beide Zeilen ergaenzt die Seite selbst).
    QLabel *labelTAus;
    combospinWgt *csbTAus;
    QLabel *labelTAusHinweis;

public slots:
    virtual void showDaten();
    virtual void berechnen();
    virtual void languageChange();
    virtual void slotWertChanged(double d);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private slots:
    void on_rbKonstant_clicked(bool c);
    void on_rbAbnehmend_clicked(bool c);
    void on_cbAnteil_activated(int i);
    void on_cbAbstand_activated(int i);
    void on_cbBauart_activated(int i);
    void on_pbWiderstand_clicked();
    void on_sb90Knick_valueChanged(int n);
    void on_sb90Umlenkung_valueChanged(int n);
    void on_sb180Wende_valueChanged(int n);
    void on_sbTStueck_valueChanged(int n);

private:
    void austrittTexte();
    void setzeQuerschnittListe(combospinWgt *feld, double a, double b);
    void bereicheMarkieren();
    void zaehlerGeaendert(int &anzahl, int n, double &verlust, combospinWgt *feld);
};

#endif // WGTZUEGEEINFACH_H
