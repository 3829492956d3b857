#ifndef UMGEBUNG_H
#define UMGEBUNG_H

#include <QString>
#include <QStringList>

#include "kern/wertmitflag.h"

// Umgebungsdaten des Projekts: Standorthoehe, Aussenluft- und
// Zulufttemperatur, Art der Verbrennungsluftversorgung und die
// Umgebungstemperaturen der Abgasanlage nach DIN EN 13384-1.
// Abschnitt "<Umgebung>" der Projektdatei.
//
// Temperaturen in Grad C. tu<Ort>: o Muendung, b Aufstellraum, h beheizt,
// u unbeheizt im Gebaeude, l ausserhalb des Gebaeudes; ohne Mittelteil ohne
// hinterlueftete Schaechte, _gle_ Gleichstrom, _geg_ Gegenstrom;
// 5P HKF ueber 5 m, 5M HKF hoechstens 5 m.
class Projekt;

class Umgebung
{
public:
    Umgebung();

    // Aussenlufttemperatur, die gilt (Grundofen nach EN 15544: 0 Grad C,
    // solange der Benutzer sie nicht festgelegt hat).
    // projekt: das des Laufs (nullptr: das des Prozesses); EN 15544 rechnet
    // ohne Vorgabe mit 0 °C.
    double tL(const Projekt *projekt = nullptr) const;
    double luftdruck(const Projekt *projekt = nullptr) const;            // Pa
    double luftdruckTL4PzMax() const;    // Pa, Fall maximaler Zug
    double luftdichte(const Projekt *projekt = nullptr) const;           // kg/m3 bei tL()
    double luftdichte0(const Projekt *projekt = nullptr) const;          // kg/m3 bei 0 Grad C

    QString schreiben() const;
    int lesen(const QStringList &lines);
    void ersetzePlatzhalter(QString &text) const;
    void ersetzePlatzhalterLang(QString &text) const;

    double GeoHoehe;                 // m ueber NN
    WertMitFlag tLVorgabe;           // gespeicherte Aussenlufttemperatur, Schluessel "tL"; gelesen wird tL()
    WertMitFlag tL4PzMax;            // Aussenlufttemperatur fuer maximalen Zug; Flag ohne Wirkung
    double Zulufttemperatur;
    int LuftKategorie;               // 0 Verbrennungsluftverbund, 1 Aufstellraum mit Oeffnung >= 150 cm2 ins Freie
    double FoerderdruckZuluft;       // Pa, von der Abgasberechnung ueberschrieben
    WertMitFlag tuo_feucht;
    WertMitFlag tuo_trocken;
    WertMitFlag tub;
    WertMitFlag tuh;
    WertMitFlag tuu;
    WertMitFlag tuo_gle_feucht5P;
    WertMitFlag tuo_gle_trocken;
    WertMitFlag tub_gle;
    WertMitFlag tuh_gle;
    WertMitFlag tul_gle_5M;
    WertMitFlag tuu_gle_5M;
    WertMitFlag tuu_gle_5P;
    WertMitFlag tuo_geg_feucht;
    WertMitFlag tuo_geg_trocken;
    WertMitFlag tub_geg;
    WertMitFlag tuh_geg;
    WertMitFlag tul_geg_5M;
    WertMitFlag tuu_geg_5M;

    // Nicht gespeichert: Umgebungstemperatur an der Muendung, die die
    // Vorbereitung des Schornsteins bei jedem Lauf hier ablegt.
    double tuo;
};

#endif // UMGEBUNG_H
