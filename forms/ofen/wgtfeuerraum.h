#ifndef WGTFEUERRAUM_H
#define WGTFEUERRAUM_H

#include "ui_wgtfeuerraum.h"

#include <QWidget>

class labelEventFilter;

// Feuerraum eines Grundofens nach TR OL (Projektart 1): Wahl zwischen
// Herstellerfeuerraum (Katalog wgtVorFrm) und handwerklich erstelltem
// Feuerraum mit Bauart, Brennstoff, Leistung oder aktiver Oberflaeche,
// Abbrand, Luftzahl, Abmessungen (auch mit Gewoelbe), Prallplatte und Tuer.
// Jede Aenderung geht sofort in den Grundofen des Projekts, danach prueft
// und ergaenzt die Feuerraumrechnung (BerechnungFST::feuerraumPruefen) und
// die Seite zeigt deren Werte und Meldungen.
class wgtFeuerraum : public QWidget, public Ui::wgtFeuerraum
{
    Q_OBJECT

public:
    explicit wgtFeuerraum(QWidget *parent = nullptr);

    virtual void berechnen();
    virtual void zeigeErgebnisse();
    labelEventFilter *sperrFilter() const { return filter; }

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void languageChange();

protected slots:
    void on_cbBauart_activated(int was);
    void on_cbBrennstoff_activated(int was);
    void labelClickedSlot(QObject *sender);
    void slotWertChanged(double d);
    void on_chbGewoelbe_toggled(bool an);
    void on_chbPrallplatte_toggled(bool an);
    void on_toolButtonBauart_clicked();
    void on_rbHandwerklich_toggled(bool an);
    void on_rbIndustriell_toggled(bool an);
    void on_cbAufteilung_activated(int index);
    void on_toolButtonTuer_clicked();
    void slotAOFlaechenRechner();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void feldFreigeben(combospinWgt *feld, bool frei);
    // Gewoelbe speichern und seine Felder zeigen (ohne Rechnung)
    void gewoelbeZeigen(bool an);

    labelEventFilter *filter;
};

#endif // WGTFEUERRAUM_H
