#ifndef WGTHEIZGASROHR_H
#define WGTHEIZGASROHR_H

#include "ui_wgtheizgasrohr.h"

#include <QWidget>

class Heizgasrohr;

// Seite Heizgasrohre des Warmluftofens: je Rohr vorhanden oder nicht,
// Querschnitt, gestreckte Laenge, wirksame Hoehe, Wandaufbau und
// Einzelwiderstaende. Jede Eingabe geht sofort in Projekt::heizgasrohr1 bzw.
// heizgasrohr2; beim Verlassen meldet die Seite dem Navigator, ob die
// sichtbaren Rohre vollstaendig sind.
class wgtHeizgasrohr : public QWidget, public Ui::wgtHeizgasrohr
{
    Q_OBJECT

public:
    explicit wgtHeizgasrohr(QWidget *parent = nullptr);

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();

protected slots:
    virtual void languageChange();
    void on_rbHGR1Vorhanden_clicked(bool);
    void on_rbHGR1NichtVorhanden_clicked(bool);
    void on_pbHGR1Aufbau_clicked();
    void on_rbHGR2Vorhanden_clicked(bool);
    void on_rbHGR2NichtVorhanden_clicked(bool);
    void on_pbHGR2Aufbau_clicked();
    void slotWertChanged(double d);
    void on_cbFormHGR1_currentIndexChanged(int index);
    void on_cbFormHGR2_currentIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Die Steuerelemente eines Rohrs, damit beide Rahmen einen Code teilen
    struct RohrFelder
    {
        QRadioButton *vorhanden;
        QRadioButton *nichtVorhanden;
        QWidget *gruppe;
        QLabel *aufbau;
        QComboBox *form;
        QLabel *abm1Label;
        combospinWgt *abm1;
        QLabel *abm2Label;
        combospinWgt *abm2;
        combospinWgt *laenge;
        combospinWgt *hoehe;
        wgtWiderstaende *widerstaende;
    };
    RohrFelder felder(int nummer);
    static Heizgasrohr &rohr(int nummer);
    void rohrZeigen(int nummer);
    void formBeschriften(int nummer, int form);
    void vorhandenSetzen(int nummer, bool an);
    void aufbauBearbeiten(int nummer);
};

#endif // WGTHEIZGASROHR_H
