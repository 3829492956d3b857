#ifndef WGTAUSWAHLFSTART_H
#define WGTAUSWAHLFSTART_H

#include <QWidget>

#include "ui_wgtauswahlfstart.h"

// Erste Seite der Kategorie "Feuerstaette": welche Art Waermeerzeuger das
// Projekt beschreibt (Geraet aus der Datenbank, Grundofen nach TROL oder
// DIN EN 15544, vier Arten Warmluftofen, offener Kamin, Herd, Backofen).
// Ein Klick schreibt die Art sofort ins Projekt; die Seite haelt keine
// eigenen Daten.
class wgtAuswahlFstArt : public QWidget, public Ui::wgtAuswahlFstArt
{
    Q_OBJECT

public:
    explicit wgtAuswahlFstArt(QWidget *parent = nullptr);

    // Zustand des Projekts zeigen (Art, TROL-Ausgabe in der Ueberschrift);
    // das Hauptfenster ruft es ueber das Metaobjekt, daher aufrufbar
    Q_INVOKABLE void aktualisieren();

signals:
    void selectionChanged();

protected slots:
    virtual void languageChange();
    void on_rbDatenbank_clicked(bool an);
    void on_rbWarmluftofen_clicked(bool an);
    void on_rbWarmluftschwerkraft_clicked(bool an);
    void on_rbWarmluftZweiGeschosse_clicked(bool an);
    void on_rbHypokauste_clicked(bool an);
    void on_rbGrundofen_clicked(bool an);
    void on_rbGrundofen15544_clicked(bool an);
    void on_rbOffenerKamin_clicked(bool an);
    void on_rbHerd_clicked(bool an);
    void on_rbBackofen_clicked(bool an);
    void on_toolButton15544_clicked();

private:
    // Art setzen; Warmluftofen: Heizungsart und Heizgasrohr 1 nachfuehren
    void warmluft(int heizungsArt);
    void einfacheArt(int typ);
};

#endif // WGTAUSWAHLFSTART_H
