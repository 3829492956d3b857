#ifndef DLGOPT_H
#define DLGOPT_H

#include <QDialog>

#include "ui_dlgopt.h"

// Dialog "Schornsteinquerschnitt/-höhe variieren": rechnet ein Gitter aus
// Querschnitten und Hoehen auf einer Kopie des Projekts, zeigt das Band der
// erfuellten Punkte und uebernimmt auf Wunsch einen Punkt in das Projekt.
class dlgOpt : public QDialog, public Ui::dlgOpt
{
    Q_OBJECT
public:
    explicit dlgOpt(QWidget *parent = nullptr);

    bool laeuftGerade() const { return laeuft; }
    double minAbmWert() const { return minAbm; }
    double minHoeheWert() const { return minHoehe; }
    double hoeheBeiMinAbmWert() const { return hoeheBeiMinAbm; }
    double abmBeiMinHoeheWert() const { return abmBeiMinHoehe; }
    QString punkteText() const { return punkte; }

public slots:
    virtual void languageChange();
    virtual void berechnen();
    virtual void on_pbOkd_clicked();
    virtual void on_pbOkh_clicked();
    virtual void slotUebernehmen(double d, double h);

private slots:
    void on_pbStop_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool abbruch = false;
    bool laeuft = false;
    bool gerechnet = false;          // ein Lauf wurde gestartet
    bool uebernahmeGemerkt = false;  // Doppelklick waehrend eines Laufs
    double gemerktD = 0.0, gemerktH = 0.0;
    double minAbm = 0.0;
    double hoeheBeiMinAbm = 0.0;
    double abmBeiMinHoehe = 0.0;
    double minHoehe = 0.0;
    QString textMinAbm;
    QString textBeiAbm;
    QString punkte;
    int abschnittIndex = 0;
};

#endif // DLGOPT_H
