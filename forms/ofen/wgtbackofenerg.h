#ifndef WGTBACKOFENERG_H
#define WGTBACKOFENERG_H

#include "ui_wgtbackofenerg.h"

#include <QWidget>

// Zweite Seite des Backofens: Foerderdruecke von Backraum und Tuer, Zuege
// im Schnellverfahren (Gesamtlaenge, mittlerer Querschnitt, Umlenkungen),
// Abgasauslass und die Abgaswerte der Backofenrechnung.
class wgtBackofenErg : public QWidget, public Ui::wgtBackofenErg
{
    Q_OBJECT

public:
    explicit wgtBackofenErg(QWidget *parent = nullptr);

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void languageChange();

protected slots:
    void on_cbStutzenForm_currentIndexChanged(int index);
    void slotWertChanged(double wert);
    void on_sb90Knick_valueChanged(int n);
    void on_sb90Umlenkung_valueChanged(int n);
    void on_sb180Wende_valueChanged(int n);
    void on_sbTStueck_valueChanged(int n);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void berechnen();
    void widerstaendeBerechnen();
};

#endif // WGTBACKOFENERG_H
