#ifndef WGTHERD_H
#define WGTHERD_H

#include "ui_wgtherd.h"

#include <QWidget>

class labelEventFilter;

// Eingabeseite des Herds (Projektart 5): beheizte Flaechen, Bauweise,
// Wassererwaermung, Brennstoff, Luftzahl, Anlagenfaktor und Nennleistung
// (die drei berechnet oder eingegeben). Rechnet nach jeder Aenderung mit
// BerechnungFST::herdBerechnen und zeigt Raumheizleistung und Durchsatz.
class wgtHerd : public QWidget, public Ui::wgtHerd
{
    Q_OBJECT

public:
    explicit wgtHerd(QWidget *parent = nullptr);

    labelEventFilter *sperrFilter() const { return filter; }

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void languageChange();

protected slots:
    void labelClickedSlot(QObject *sender);
    void on_cbBrennstoff_activated(int index);
    void on_cbMaterialDirekt_activated(int index);
    void on_cbMaterialIndirekt_activated(int index);
    void on_cbBauweise_activated(int index);
    void on_chkKesselHerd_stateChanged(int state);
    void on_chkFlachFeuerung_stateChanged(int state);
    void slotWertChanged(double wert);
    void slotRechner();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void auswahlListenFuellen();
    void berechnen();

    labelEventFilter *filter;
};

#endif // WGTHERD_H
