#ifndef WGTFEUERRAUM15544_H
#define WGTFEUERRAUM15544_H

#include "ui_wgtfeuerraum15544.h"

#include <QWidget>

class labelEventFilter;

// Brennraum eines Grundofens nach DIN EN 15544 (Projektart 6): vereinbarte
// Nennwaermeleistung und Speicherdauer, daraus Brennstoffmassen und
// Abgaswerte; Breite, Tiefe und Hoehe berechnet oder eingegeben (hoechstens
// zwei davon eingegeben), rund/oval, Luftspalt, Feuerraumtuer mit Glas-
// scheibe. Die Pruefung rechnet BerechnungFST::feuerraum15544Pruefen.
class wgtFeuerraum15544 : public QWidget, public Ui::wgtFeuerraum15544
{
    Q_OBJECT

public:
    explicit wgtFeuerraum15544(QWidget *parent = nullptr);

    virtual void berechnen();
    virtual void zeigeErgebnisse();
    labelEventFilter *sperrFilter() const { return filter; }

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void languageChange();

protected slots:
    void labelClickedSlot(QObject *sender);
    void slotWertChanged(double d);
    void on_chbOval_toggled(bool an);
    void on_chbLuftspalt_toggled(bool an);
    void on_rbHandwerklich_toggled(bool an);
    void on_rbIndustriell_toggled(bool an);
    void slotRechner();
    void on_toolButtonTuer_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void tuerZeigen();
    void hoeheGesperrtHalten();

    labelEventFilter *filter;
};

#endif // WGTFEUERRAUM15544_H
