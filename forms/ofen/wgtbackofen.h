#ifndef WGTBACKOFEN_H
#define WGTBACKOFEN_H

#include "ui_wgtbackofen.h"

#include <QWidget>

// Eingabeseite des Backofens (Projektart 4): Speicher- oder Pizzaofen,
// Betriebsdaten, Speichermasse, Gewoelbedicke und Backflaeche aus Geometrie
// und Schichtaufbau ermittelt oder direkt eingegeben. Rechnet nach jeder
// Aenderung mit BerechnungFST::backofenBerechnen und zeigt deren Werte.
class wgtBackofen : public QWidget, public Ui::wgtBackofen
{
    Q_OBJECT

public:
    explicit wgtBackofen(QWidget *parent = nullptr);

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void languageChange();

protected slots:
    void on_pbAufbauFlaeche_clicked();
    void on_pbAufbauGewoelbe_clicked();
    void on_pbAufbauStirn_clicked();
    void on_cbFormFlaeche_activated(int index);
    void slotWertChanged(double wert);
    void on_rbSpeicher_toggled(bool an);
    void on_rbPizza_toggled(bool an);
    void on_rbEingeben_toggled(bool an);
    void on_rbBerechnen_toggled(bool an);
    void on_chbDaemmung_toggled(bool an);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void artAnzeigen();
    void berechnen();
};

#endif // WGTBACKOFEN_H
