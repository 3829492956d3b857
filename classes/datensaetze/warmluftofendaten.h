#ifndef WARMLUFTOFENDATEN_H
#define WARMLUFTOFENDATEN_H

#include <QString>
#include <QStringList>

// Abgaswerte des Warmluftofens fuer die Schornsteinberechnung: jeder Lauf
// der Warmluftofenberechnung schreibt sie, Feuerstaette::uebernehmeWarmluftofen
// liest sie. Wird nie geschrieben; aeltere Dateien tragen den Abschnitt
// "<Warmluftofen>", der noch gelesen wird.
// ZuluftTemp hier ist die Lufttemperatur um die Heizgasrohre; die
// Zulufttemperatur der Heizkammer ist WKORaumModel::ZuluftTemp.
class WarmluftofenDaten
{
public:
    WarmluftofenDaten();
    void lesen(const QStringList &zeilen);

    QString fehlerText;       // Sammelpruefung des Warmluftofens
    double Mab;               // g/s
    double Tab;               // degC
    double DpGesamt;          // Pa
    int StutzenForm;          // Form des Abgasstutzens wie in der Feuerstaette
    double StutzenAbm1;       // m
    double StutzenAbm2;       // m
    double ZuluftTemp;        // degC
    double UmluftTemp;        // degC
    double QNachheizGesamt;   // W, Zuege plus vorhandene Heizgasrohre
    double Oberflaeche;
    double WLuft;             // m/s
    double Zeitko;
};

// Brennstoffindex Brst des Waermeerzeugers des Projekts, wenn er in der
// festen Brennstoffliste (0..16) liegt, sonst 0.
class Projekt;
// projekt: das des Laufs (nullptr: das des Prozesses)
int waermeerzeugerBrennstoffIndex(const Projekt *projekt = nullptr);

#endif // WARMLUFTOFENDATEN_H
