#ifndef ABGASEIGENSCHAFTEN_H
#define ABGASEIGENSCHAFTEN_H

// Stoffwerte des Abgases nach DIN EN 13384-1. Temperaturen in °C.

#include <cmath>
#include <cstdint>
#include <cstring>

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
// Zeile der Brennstoffkoeffizienten; ein Index ausserhalb der Tabelle
// rechnet mit der Zeile 0.
const double *brennstoffZeile(int brennstoff);
// cp des Abgases bei t, J/(kg K)
double waermekapazitaetAbgas(int brennstoff, double co2, double t);
// Dasselbe mit der Zeile k (brennstoffZeile): in Schleifen ohne Aufruf
inline double waermekapazitaetAbgas(const double *k, double co2, double t)
{
    return (1011.0 + 0.05 * t + 0.0003 * t * t + (k[4] + k[5] * t + k[6] * t * t) * co2)
           / (1.0 + k[7] * co2);
}
// Rest der Colebrook-Gleichung: 0 an der Loesung, > 0 fuer zu kleines psi
double colebrookRest(double psi, double re, double dh, double r);
// ln y, wie der Newton der Colebrook-Gleichung ihn rechnet: aus der Tafel
// der Mantissen und einer kurzen Reihe statt std::log, davon um hoechstens
// 1e-14 verschieden; ausserhalb (y <= 0, nicht endlich, subnormal) std::log
double lnMitTafel(double y);
// Reibungsbeiwert psi nach Colebrook; r = 0 fuer die glatte Wand
double reibungsbeiwert(double re, double dh, double r);
// Start des Newton der Colebrook-Gleichung einer Leitung: die letzte
// Nullstelle x = 1/sqrt(psi), ihr a = 2,51/Re und die Ableitung dx/da dort.
// Der naechste Start ist x + dx/da (a' - a): bei wenig veraenderter
// Reynoldszahl so nahe an der neuen Nullstelle, dass ein Schritt reicht.
struct ColebrookStart
{
    double x = 0.0;      // 0: noch keine Nullstelle
    double a = 0.0;
    double dxda = 0.0;
};
// Die Nullstelle der Colebrook-Gleichung selbst (Newton bis auf 1e-12),
// stetig in Re: das Halbieren von reibungsbeiwert() endet auf Stufen von
// 0,00008, und die Stufen von psi und psi0 springen an verschiedenen
// Stellen. Ohne Nullstelle wie reibungsbeiwert(). start: die letzte
// Nullstelle derselben Leitung (Newton braucht dann meist einen Schritt),
// danach die neue; das Ergebnis haengt nicht davon ab.
double reibungsbeiwertGenau(double re, double dh, double r, ColebrookStart &start);
// Beide Wände einer Leitung mit festen Abmessungen (Dh, r) fuer wechselnde
// Reynoldszahlen, jede mit ihrem Start: psi0 = reibungsbeiwertGenau(re, dh,
// 0, glatt), psi = reibungsbeiwertGenau(re, dh, r, rauh), bei r = 0 psi =
// psi0. Was nur von der Leitung abhaengt (r / (3,71 Dh) und seine Pruefung),
// einmal. Kein Wert (NaN) fuer psi bei nicht endlichem r, fuer beide ohne
// endliche, positive Reynoldszahl oder bei Dh <= 0.
class ReibungGenau
{
public:
    ReibungGenau(double dh, double r);
    void operator()(double re, double &psiRauh, double &psiGlatt);

private:
    double dh;
    double r;
    double b;             // r / (3,71 Dh)
    bool dhBrauchbar;     // Dh > 0
    bool bBrauchbar;      // b >= 0 und endlich: Newton fuer die raue Wand
    ColebrookStart rauh;
    ColebrookStart glatt;
};

// Reibungsbeiwert einer Leitung (Dh, r in m) fuer wechselnde Reynoldszahlen,
// genau wie reibungsbeiwert(). Die Iterationen eines Abschnitts fragen
// dieselbe Leitung mit wenig veraenderter Reynoldszahl: das letzte Ergebnis
// gilt fuer alle Reynoldszahlen seines Fensters, und seine Stufe ist der
// Start fuer das naechste. Das Ergebnis haengt nicht davon ab, was vorher
// gefragt wurde.
class Reibung
{
public:
    Reibung(double dh, double r);
    double operator()(double re)
    {
        if (re > reUnten && re < reOben)
            return psi;
        return neu(re);
    }

private:
    double neu(double re);

    double dh;
    double r;
    double b;              // r / (3,71 Dh)
    int stufe = -1;        // Stufe des letzten Ergebnisses, -1 keine
    double reUnten = 0.0;  // (reUnten, reOben): dort gilt psi; leer, solange unten >= oben
    double reOben = 0.0;
    double psi = 0.0;
};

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

// x^a fuer ein festes a ohne std::pow in der Rechnung (die Nusseltzahl fragt
// Re^0,8 und Pr^0,4 in jeder Iteration): mit x = 2^e m, m in [1, 2), und der
// naechsten Stuetzstelle m0 = 1 + j / 256 ist x^a = (2^e)^a m0^a (1 + d)^a,
// d = m / m0 - 1, |d| <= 1/512. Die ersten beiden Faktoren stehen in Tafeln
// (mit std::pow gerechnet), der dritte ist die binomische Reihe bis d^5
// (Rest unter 1e-18). Das Ergebnis haengt nur von x ab und weicht von std::pow(x, a)
// hoechstens in den letzten zwei, drei Stellen der Mantisse ab; ausserhalb
// der Tafeln (x <= 0, sehr gross oder klein, nicht endlich) rechnet std::pow.
class FestePotenz
{
public:
    explicit FestePotenz(double a);
    double operator()(double x) const;

    static constexpr int stuetzstellen = 256;     // je Oktave
    static constexpr int exponentMin = -64;        // Tafel der Zweierpotenzen
    static constexpr int exponentMax = 64;
    static constexpr int anzahlGlieder = 5;        // Rest |c_6 d^6| < 1e-18

private:
    double a;
    double zweierPotenz[exponentMax - exponentMin + 1];   // (2^e)^a
    double stelle[stuetzstellen + 1];                     // 1 + j/256
    double stellenPotenz[stuetzstellen + 1];              // (1 + j/256)^a
    double c[anzahlGlieder];                              // (a ueber k + 1)
};

// In jeder Iteration gefragt: inline
inline double FestePotenz::operator()(double x) const
{
    if (!(x > 0.0))
        return std::pow(x, a);
    // x = 2^e m, m in [1, 2): Exponent und Mantisse aus den Bits (IEEE 754);
    // unendlich und subnormal liegen ausserhalb der Tafel.
    constexpr int mantissenBits = 52;
    constexpr std::uint64_t mantisse = (std::uint64_t(1) << mantissenBits) - 1;
    constexpr int bias = 1023;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int e = int(bits >> mantissenBits) - bias;   // Vorzeichen 0, da x > 0
    if (e < exponentMin || e > exponentMax)
        return std::pow(x, a);
    const std::uint64_t mBits = (bits & mantisse) | (std::uint64_t(bias) << mantissenBits);
    double m = 0.0;
    std::memcpy(&m, &mBits, sizeof m);
    const int j = static_cast<int>((m - 1.0) * stuetzstellen + 0.5);
    const double m0 = stelle[j];
    const double d = (m - m0) / m0;   // m - m0 ist exakt
    double summe = c[anzahlGlieder - 1];
    for (int k = anzahlGlieder - 2; k >= 0; --k)
        summe = c[k] + d * summe;
    const double y0 = zweierPotenz[e - exponentMin] * stellenPotenz[j];
    return y0 + y0 * (d * summe);
}

// Re^0,8 und Pr^0,4 der Nusseltzahl nach DIN EN 13384-1
const FestePotenz &reynoldsPotenz();
const FestePotenz &prandlPotenz();
// (psi/psi0)^0,67 der Nusseltzahl, wenn psi stetig ist (reibungsbeiwertGenau)
const FestePotenz &reibungsverhaeltnisPotenz();

#endif // ABGASEIGENSCHAFTEN_H
