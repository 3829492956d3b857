#ifndef GKODATEN_H
#define GKODATEN_H

#include <QString>
#include <QStringList>
#include <QVector>

#include "datensaetze/grundofen.h"
#include "kern/wertmitflag.h"

// Grundofen-Abschnitte alter Projektdateien (bis Version 4.10): "<GKOFR>"
// (nach TR OL bemessen, WasGKO 4) und "<GKOBR>" (Einzelberechnung,
// WasGKO 5). Sie werden nur gelesen und beim Laden in den Grundofen
// umgesetzt (Grundofen::uebernehmeGKOFR / uebernehmeGKOBR), nie geschrieben.

// Ein Zug der alten TR-OL-Bemessung, Wert von "Zug%1": "Art#AbmA#AbmB#Laenge#Umlenkungen#rechneQuerschnitt"
class GKOFRZug
{
public:
    GKOFRZug();
    void lesen(const QString &text);

    int Art;                  // ab 1 gezaehlt
    double AbmA;              // cm
    double AbmB;              // cm
    double Laenge;            // m
    int Umlenkungen;          // Grad
    bool rechneQuerschnitt;
};

class GKOFRDaten
{
public:
    // Mehr Zuege hat kein Grundofen; ein groesserer Wert aus der Datei wird
    // auf diese Zahl begrenzt, ein negativer als 0 genommen.
    static constexpr int maxZuege = 100;

    GKOFRDaten();
    int lesen(const QStringList &zeilen);

    QString warningFR;
    QString warningZuege;
    int Bauart;               // 0 leicht, 1 mittelschwer, 2 schwer
    double QN;                // kW
    bool rechneQN;
    double Heizflaeche;
    int Brennstoff;           // 0 Holz, 1 Braunkohle
    double BrennstoffMenge;   // kg
    WertMitFlag Abbrandzeit;  // h
    double VLTemp;            // degC
    WertMitFlag Lambda;
    double Wirkungsgrad;      // %
    double Breite;            // cm
    bool rechneBreite;
    double Tiefe;             // cm
    bool rechneTiefe;
    double Hoehe;             // cm
    double InnenFlaeche;      // cm2
    double BrennFlaeche;      // cm2
    double RostFlaeche;       // cm2
    double AschenKastenV;     // cm3
    int AuswahlFR;            // 0 herkoemmlich, 1 bis 4 Gewoelbe A bis D
    double HoeheGew;
    double FlaecheGew;
    double FlaecheSuR;
    double HoeheSeite;
    int Ausfuehrung;
    int AnzahlZuege;
    QVector<GKOFRZug> zuege;
    double Mab;               // g/s
    double Tab;               // degC
    double DpGesamt;          // Pa
    double minZLaenge;
    double maxZLaenge;
    double ZLaenge;
    double minZMittlQuer;
    double maxZMittlQuer;
    double ZMittlQuer;
    double minFirstZQuer;
    double maxFirstZQuer;
    double minLastZQuer;
    double maxLastZQuer;
    double Bypass;
    double QF;
    double VLB;
    double VLOQuer;
    int SumUmlenkungen;
};

class GKOBRDaten
{
public:
    GKOBRDaten();
    int lesen(const QStringList &zeilen);

    bool Ind;                         // true handwerklich erstellter Feuerraum
    FeuerraumIndustrie feuerraum;     // Herstellerfeuerraum; FRBreite/-Tiefe/-Hoehe auch fuer den eigenen (m)
    double Mab;                       // g/s
    double Tab;                       // degC
    double DpGesamt;                  // Pa
    double DpZuege;                   // Pa
    int StutzenForm;
    double StutzenAbm1;               // m
    double StutzenAbm2;               // m
    double ZuluftTemp1;               // degC
    double UmluftTemp;                // degC
    double Oberflaeche;
    int Brennstoff;                   // 0 Holz, 1 Braunkohle
    double BrennstoffMenge;           // kg
    double Lambda;
    int AnzahlAnbauwand;
    QString AufbauAnbauwand;
    int AnzahlKachelwand;
    QString AufbauKachelwand;
    double Zeitko;
    int Bauart;
    int AuswahlBMenge;
};

#endif // GKODATEN_H
