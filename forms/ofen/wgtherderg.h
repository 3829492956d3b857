#ifndef WGTHERDERG_H
#define WGTHERDERG_H

#include "ui_wgtherderg.h"

#include <QWidget>

class labelEventFilter;

// Zweite Seite des Herds: moegliche und gewaehlte Rostflaeche, Herdzuege im
// Schnellverfahren (Laenge, Querschnitte des ersten und letzten Zugs,
// Umlenkungen), Foerderdruecke von Brennraum und Tuer, Abgaswerte und
// Abgasauslass.
class wgtHerdErg : public QWidget, public Ui::wgtHerdErg
{
    Q_OBJECT

public:
    explicit wgtHerdErg(QWidget *parent = nullptr);

    labelEventFilter *sperrFilter() const { return filter; }

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void languageChange();

protected slots:
    void labelClickedSlot(QObject *sender);
    void slotWertChanged(double wert);
    void on_sb90Knick_valueChanged(int n);
    void on_sb90Umlenkung_valueChanged(int n);
    void on_sb180Wende_valueChanged(int n);
    void on_sbTStueck_valueChanged(int n);
    void on_cbStutzenForm_currentIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void berechnen();
    void widerstaendeBerechnen();

    labelEventFilter *filter;
};

#endif // WGTHERDERG_H
