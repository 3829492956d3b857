#ifndef ABGASEIGENSCHAFTEN_H
#define ABGASEIGENSCHAFTEN_H

// Stoffwerte des Abgases nach DIN EN 13384-1. Temperaturen in °C.

#include <cmath>

// g (m/s²), Gaskonstante der Luft R_L (J/(kg K)), 0 °C in K
enum { KonstG = 0, KonstRL = 1, KonstT0 = 2 };
extern const double physikKonstanten[3];

// Je Brennstoff (Zeile = Brennstoffindex 0..16): 0 CO2max (%), 1 f_m1,
// 2 f_m2, 3 f_R trocken, 4..7 f_c0..f_c3, 8 f_w, 9 f_R feucht, 10 und 11
// Grundwert und Faktor der Saeuretaupunkterhoehung.
constexpr int anzahlBrennstoffZeilen = 17;
extern const double brennstoffKoeffizienten[anzahlBrennstoffZeilen][12];

// R = 288 (1 + f_R CO2); f_R feucht bei FUWahl des Schornsteins.
double gaskonstanteAbgas(int brennstoff, double co2, bool feucht);
// Wasserdampfgehalt in Vol-%: 100 / (f_w / CO2 + 1) + 1,1
double wasserdampfgehalt(int brennstoff, double co2);
// Dichte der Aussenluft bei t: pL / (R_L (t + T0))
double luftdichte(double t, double luftdruck);
// cp des Abgases bei t, J/(kg K)
double waermekapazitaetAbgas(int brennstoff, double co2, double t);
// Rest der Colebrook-Gleichung: 0 an der Loesung, > 0 fuer zu kleines psi
double colebrookRest(double psi, double re, double dh, double r);
// Reibungsbeiwert psi nach Colebrook; r = 0 fuer die glatte Wand
double reibungsbeiwert(double re, double dh, double r);

// pow(x, y), das sein letztes Ergebnis aufhebt: in den Iterationen der
// Rechnung kehren dieselben Argumente wieder (Einlauf, Ringspalt, psi/psi0).
// Das Ergebnis ist immer genau std::pow(x, y).
class PotenzMerker
{
public:
    double operator()(double x, double y)
    {
        if (x != letztesX || y != letztesY || !gemerkt) {
            letztesX = x;
            letztesY = y;
            ergebnis = std::pow(x, y);
            gemerkt = true;
        }
        return ergebnis;
    }

private:
    double letztesX = 0.0;
    double letztesY = 0.0;
    double ergebnis = 0.0;
    bool gemerkt = false;
};

#endif // ABGASEIGENSCHAFTEN_H
