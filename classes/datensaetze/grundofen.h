#ifndef GRUNDOFEN_H
#define GRUNDOFEN_H

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include "kern/wertmitflag.h"

class GKOFRDaten;
class Projekt;
class GKOBRDaten;

#include "kern/schluessel.h"

// Feuerraumtuer eines Grundofens (Eintrag der Tuerliste "gotuere.ini").
class FeuerraumTuer
{
public:
    FeuerraumTuer();

    QString schreiben() const;
    void lesen(const Schluessel::Tabelle &t);

    // Glasflaeche: Breite x Hoehe / 100 oder die eingegebene Flaeche
    double glasFlaeche() const;

    QString TuerHersteller;       // leer: keine Tuer gewaehlt
    QString TuerTyp;
    double TuerGSBreite;          // Glasscheibe
    double TuerGSHoehe;
    QString GSFlaecheString;      // Eingabetext des Flaechenrechners
    double GSFlaecheWert;
    bool rechneFlaeche;
    QString PTuer;                // Kennlinie "q1-q2;p1-p2" je Bauart, durch "#" getrennt
    double MaxBrennstoffmenge;    // kg je Auflage, 0 = ohne Grenze
    double PSpez;                 // spezifischer Druckverlust: PSpez x B^2 (B in kg/h)
};

// Industriell gefertigter Feuerraum (Herstellerfeuerraum aus "Gkostand").
class FeuerraumIndustrie
{
    Q_DECLARE_TR_FUNCTIONS(Grundofen)
public:
    FeuerraumIndustrie();

    QString schreiben() const;
    void lesen(const Schluessel::Tabelle &t);
    void lesenZeilen(const QStringList &zeilen);
    bool pruefen();
    // projekt hier und im Folgenden: das des Laufs (nullptr: das des Prozesses)
    double verbrennungsluftVolumenstrom(const Projekt *projekt = nullptr) const;   // m3/h

    QString fehler;
    int ID;                 // Katalogzeile, -1 keine (nicht gespeichert)
    QString FRHersteller;
    QString FRTyp;
    double FRMab;           // g/s
    double FRTab;           // degC
    double FRDp;            // Pa
    double FRQN;            // kW
    double FRQF;            // kW
    double QFR;             // Kennwert QFR des Katalogs (nur gespeichert, wenn gesetzt)
    double FRBs;            // groesste Brennstoffmenge, kg
    double MBS;             // Brennstoffdurchsatz kg/h (Katalog; nur gespeichert, wenn gesetzt)
    double tN;              // Nennheizzeit h (Katalog; nur gespeichert, wenn gesetzt)
    double FRBreite;        // m
    double FRTiefe;         // m
    double FRHoehe;         // m
    double FRFGBreite;      // Fuelltuer, m
    double FRFGHoehe;       // Fuelltuer, m
    double FRVLB;           // m3/h
    double FRVlo;           // > 1: Querschnitt cm2; 0 < x <= 1: Anschluss-Durchmesser m
    bool HAND;              // nicht gespeichert
    bool ALT;               // nicht gespeichert
};

// Handwerklich erstellter Feuerraum nach TR OL.
class FeuerraumIndividuell
{
    Q_DECLARE_TR_FUNCTIONS(Grundofen)
public:
    FeuerraumIndividuell();

    QString schreiben() const;
    void lesen(const Schluessel::Tabelle &t);
    // abbrandzeitGilt: die Abbrandzeit zaehlt (nicht bei einer in Teilen
    // aufgelegten Holzmenge nach TR OL 04/2010)
    bool pruefen(bool abbrandzeitGilt = true);
    // Die eingegebenen Werte gegen ihre Bereiche (kern/wertebereiche.h); die
    // Meldungen kommen an text. false, wenn einer nicht passt.
    bool eingabenPruefen(QString &text, bool abbrandzeitGilt) const;
    double tuerDruckverlust(const Projekt *projekt = nullptr);        // Pa
    double feuerraumDruckverlust(const Projekt *projekt = nullptr);   // Pa

    int Bauart;                       // 0 leicht, 1 mittelschwer, 2 schwer
    WertMitFlag QN;                   // kW
    WertMitFlag AktiveOberflaeche;
    QString AktiveOberflaecheString;
    int Brennstoff;                   // 0 Holz, 1 Braunkohle
    double BrennstoffMenge;           // kg
    WertMitFlag Abbrandzeit;          // h
    int Aufteilung;                   // 0 auf einmal, 1 zwei Teile, 2 drei Teile
    WertMitFlag Lambda;
    WertMitFlag Breite;               // cm
    WertMitFlag MittlereHoehe;        // cm
    WertMitFlag Tiefe;                // cm
    bool Gewoelbe;
    WertMitFlag HoeheSeitenwand;      // cm
    WertMitFlag HoeheGewoelbe;        // cm
    double Luftspalt;                 // cm
    bool Prallplatte;
    double DpTuer;                    // Pa, wenn die Tuerdaten keinen liefern
    bool tuerDruckverlustBerechnet;   // nicht gespeichert
    FeuerraumTuer tuer;
    QString tuerHinweis;              // nicht gespeichert
    double VLTemp;                    // degC
    double Wirkungsgrad;              // %
    double InnenFlaeche;              // cm2, Ergebnis (nicht gespeichert)
    double BrennFlaeche;              // cm2, Ergebnis
    double RostFlaeche;               // cm2, Ergebnis
    double AschenKastenV;             // cm3, Ergebnis
    QStringList meldungen;            // Meldungen der Feuerraumberechnung
    QString fehler;
    double Mab;                       // g/s
    double Tab;                       // degC am Feuerraumaustritt
    double VLB;                       // m3/h
    double VLOQuer;
};

// Grundofen nach TR OL (Projektart 1), Abschnitt "<Grundofen>".
class Grundofen
{
    Q_DECLARE_TR_FUNCTIONS(Grundofen)
public:
    Grundofen();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    int brennstoffIndex() const;
    double brennstoffDurchsatz(const Projekt *projekt = nullptr) const;   // kg/h
    // Zaehlt die Abbrandzeit des handwerklichen Feuerraums (siehe brennstoffDurchsatz)?
    bool abbrandzeitGilt(const Projekt *projekt = nullptr) const;
    bool pruefeFeuerraum(const Projekt *projekt = nullptr);
    bool pruefen(Projekt *projekt = nullptr);

    // Platzhalter der Ausdrucke
    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;
    void ausdruckFst(QString &text);

    // Umsetzen der Grundofen-Abschnitte alter Projektdateien (bis 4.10)
    void uebernehmeGKOFR(const GKOFRDaten &alt);
    void uebernehmeGKOBR(const GKOBRDaten &alt);

    QString fehler;
    int AuswahlFeuerraum;                 // 1 Herstellerfeuerraum, 0 handwerklich erstellt
    FeuerraumIndustrie feuerraumIndustrie;
    FeuerraumIndividuell feuerraumIndividuell;
    double Tab;                           // degC am Ofenaustritt
    double DpGesamt;                      // Pa, Feuerraum + Zuege
    int StutzenForm;
    double StutzenAbm1;                   // m
    double StutzenAbm2;                   // m
    double Zeitko;
    double qZuege;                        // W, Waerme der Zuege (Ergebnis, nicht gespeichert)
};

#endif // GRUNDOFEN_H
