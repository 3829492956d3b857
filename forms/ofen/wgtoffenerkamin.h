#ifndef WGTOFFENERKAMIN_H
#define WGTOFFENERKAMIN_H

#include "ui_wgtoffenerkamin.h"

#include <QWidget>

class labelEventFilter;

// Offener Kamin (Projektart 3): Art, Form und Masse der Feuerraumoeffnung,
// Stutzen des Abgassammlers und die Abgaswerte (berechnet oder eingegeben,
// umgeschaltet ueber die Beschriftungen). Oben Brennstoff und Gasbrenner
// aus "Gasbrenner.ini". Nach jeder Aenderung prueft die Kaminpruefung
// (BerechnungFST::offenerKaminPruefen); ihre Hinweise stehen rot darunter.
class wgtOffenerKamin : public QWidget, public Ui::wgtOffenerKamin
{
    Q_OBJECT

public:
    explicit wgtOffenerKamin(QWidget *parent = nullptr);

    void setGeometrieEnabled(bool an);
    labelEventFilter *sperrFilter() const { return filter; }

signals:
    void statusChanged(int kategorie, int status);

public slots:
    void showDaten();
    // Zulaessiger Bereich der Oeffnungsflaeche aus der Suche der Ergebnisseite
    void zeigeOeffnungsbereich();
    virtual void languageChange();
    virtual void slotOeffnungChanged(int pos);
    virtual void labelClickedSlot(QObject *sender);
    virtual void slotFormChanged(int form);
    virtual void slotFormOeffnung(int pos);
    virtual void slotFormBoden(int pos);
    virtual void slotWertChanged(double d);
    virtual void Berechnung();
    virtual void slotWeitereFST();
    virtual void slotHoeherAlsBreit();

protected slots:
    // Brennstoff und Gasbrenner
    void on_cbBrennstoff_activated(int br);
    void on_cbHersteller_activated(int index);
    void on_cbHersteller_currentIndexChanged(int index);
    void on_cbTyp_activated(int index);
    void on_cbTyp1_activated(int index);
    void on_cbTyp2_activated(int index);
    void on_cbTyp_currentIndexChanged(int index);
    void on_cbTyp1_currentIndexChanged(int index);
    void on_tbTyp_clicked();
    void on_tbTyp1_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void oeffnungsArtenFuellen();
    void brennerZeigen(int br);
    void bildZeigen(const char *datei);
    void dpZeigen();

    labelEventFilter *filter;
};

#endif // WGTOFFENERKAMIN_H
