#ifndef NORMVORGABEN_H
#define NORMVORGABEN_H

#include <QString>
#include <QStringList>

#include "kern/wertmitflag.h"

// Beiwerte und Optionen nach DIN EN 13384-1 (und SEZug nach DIN EN 15544),
// die der Benutzer je Projekt aendern kann. Abschnitt "<Norm>".
class NormVorgaben
{
public:
    NormVorgaben();

    QString schreiben() const;
    int lesen(const QStringList &lines);
    void ersetzePlatzhalter(QString &text) const;
    void ersetzePlatzhalterLang(QString &text) const;

    // Die im Ausdruck als SE gezeigte Sicherheitszahl: SEUeberdruck bei
    // einem Geraet aus der Datenbank, das mit Ueberdruck arbeitet, sonst SE.
    const WertMitFlag &angezeigtesSE() const;
    // Der vorgegebene Foerderdruck fuer die Verbrennungsluft P_B (Pa), mit
    // dem die Rechnung ohne Luft-Abgas-System und ohne Zuluftleitung rechnet:
    // Aufstellraum mit Oeffnung ins Freie (luftKategorie 1) PBHzr, sonst PBLvb
    double foerderdruckZuluft(int luftKategorie) const { return luftKategorie == 1 ? PBHzr.wert : PBLvb.wert; }

    WertMitFlag SE;                // Stroemungssicherheitszahl Druckbedingung
    WertMitFlag SEUeberdruck;      // fuer Geraete mit Ueberdruck
    WertMitFlag SEUeberwacht;      // nur in der Datei mitgefuehrt
    WertMitFlag SEMaxUnterdruck;   // nur in der Datei mitgefuehrt
    WertMitFlag SH;                // Korrekturfaktor fuer Temperaturinstabilitaet
    WertMitFlag SEB;               // Sicherheitszahl Verbrennungsluftzufuhr
    double Beta;                   // Verhaeltnis Verbrennungsluft- zu Abgasmassenstrom
    WertMitFlag PBLvb;             // Pa, Verbrennungsluftverbund
    WertMitFlag PBHzr;             // Pa, Aufstellraum mit Oeffnung ins Freie
    bool Option25;                 // tu auf 15 Grad C anheben (Aussen-/Kaltanteil <= 25 %)
    bool Option2012;               // Fassung 2012 der EN 13384
    WertMitFlag maxTempAnbau;      // Grad C, hoechste Temperatur einer Anbauwand
    WertMitFlag SEZug;             // Sicherheitszahl Foerderdruck Nachheizflaeche (EN 15544)
};

#endif // NORMVORGABEN_H
