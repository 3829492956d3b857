#include "abgasrechnung/abgaseigenschaften.h"
#include "kern/konstanten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "kern/projekt.h"

const double physikKonstanten[3] = { Konst::g, Konst::R_L, Konst::T0 };

const double brennstoffKoeffizienten[anzahlBrennstoffZeilen][12] = {
    // CO2max  f_m1   f_m2    f_R tr.   f_c0   f_c1   f_c2      f_c3    f_w   f_R feucht  tsp0 tspF
    { 11.8,  3.72, 0.054,  0.0033, 23.5, 0.015, -7e-06,  0.0144,   56,  0.0003, 0, 0 },  // Erdgas L mit Geblaese
    { 11.8,  3.72, 0.054,  0.0033, 23.5, 0.015, -7e-06,  0.0144,   56,  0.0003, 0, 0 },  // Erdgas L ohne Geblaese
    { 12.0,  3.75, 0.053,  0.0032, 23.0, 0.015, -7e-06,  0.0142,   57,  0.0002, 0, 0 },  // Erdgas H mit Geblaese
    { 12.0,  3.75, 0.053,  0.0032, 23.0, 0.015, -7e-06,  0.0142,   57,  0.0002, 0, 0 },  // Erdgas H ohne Geblaese
    { 13.8,  4.2,  0.049,  0.0013, 17.6, 0.015, -9e-06,  0.0116,   77, -0.0009, 0, 0 },  // Fluessiggas mit Geblaese
    { 13.8,  4.2,  0.049,  0.0013, 17.6, 0.015, -9e-06,  0.0116,   77, -0.0009, 0, 0 },  // Fluessiggas ohne Geblaese
    { 15.4,  4.94, 0.046, -0.0002, 13.0, 0.014, -1.1e-05, 0.0093, 111, -0.0018, 0, 0 },  // Heizoel EL
    { 15.0,  5.09, 0.047, -0.0002, 13.0, 0.014, -1.1e-05, 0.0093, 111, -0.0018, 0, 0 },  // Kerosin
    { 16.17, 6.14, 0.052, -0.0012, 10.7, 0.014, -1.2e-05, 0.0082, 142, -0.0024, 94, 7 }, // Schweroel <4% S
    { 16.15, 6.11, 0.052, -0.001,  11.0, 0.014, -1.1e-05, 0.0083, 137, -0.0023, 89, 7 }, // Schweroel <2% S
    { 16.09, 6.07, 0.052, -0.0009, 11.2, 0.014, -1.1e-05, 0.0084, 134, -0.0022, 85, 7 }, // Schweroel <1% S
    { 20.5,  6.89, 0.076,  0.0001, 15.4, 0.016, -1.1e-05, 0.0111,  90, -0.0018, 15, 0 }, // Holz 23,1 %
    { 20.5,  7.08, 0.09,   0.001,  18.5, 0.016, -1e-05,  0.0128,   72, -0.0013, 15, 0 }, // Holz 33,3 %
    { 20.31, 6.66, 0.06,  -0.001,  11.6, 0.015, -1.2e-05, 0.0091, 127, -0.0024, 15, 0 }, // Pellets
    { 20.6,  7.06, 0.033, -0.0036,  3.4, 0.014, -1.4e-05, 0.0046, 1235, -0.0038, 99, 7 }, // Koks
    { 19.05, 6.23, 0.036, -0.0028,  5.6, 0.014, -1.3e-05, 0.0057, 370, -0.0033, 93, 7 }, // Steinkohle
    { 19.48, 6.61, 0.055, -0.0014, 10.3, 0.015, -1.2e-05, 0.0083, 149, -0.0026, 80, 7 }, // Braunkohle
};

namespace {

// Ein Index ausserhalb der Tabelle rechnet mit der Zeile 0.
const double *zeile(int brennstoff)
{
    if (brennstoff < 0 || brennstoff >= anzahlBrennstoffZeilen)
        brennstoff = 0;
    return brennstoffKoeffizienten[brennstoff];
}

} // namespace

const double *brennstoffZeile(int brennstoff)
{
    return zeile(brennstoff);
}

double gaskonstanteAbgas(int brennstoff, double co2, bool feucht)
{
    const double fR = zeile(brennstoff)[feucht ? 9 : 3];
    return physikKonstanten[KonstRL] * (1.0 + fR * co2);
}

double wasserdampfgehalt(int brennstoff, double co2)
{
    return 100.0 / (zeile(brennstoff)[8] / co2 + 1.0) + 1.1;
}

double luftdichte(double t, double luftdruck)
{
    return luftdruck
           / (physikKonstanten[KonstRL] * (t + physikKonstanten[KonstT0]));
}

double waermekapazitaetAbgas(int brennstoff, double co2, double t)
{
    return waermekapazitaetAbgas(zeile(brennstoff), co2, t);
}

double colebrookRest(double psi, double re, double dh, double r)
{
    const double wurzelPsi = std::sqrt(psi);
    return 1.0 / wurzelPsi + 2.0 * std::log10(2.51 / (re * wurzelPsi) + r / (3.71 * dh));
}

namespace {

// ln y fuer den Newton der Colebrook-Gleichung ohne den Aufruf von
// std::log: mit y = 2^e m, m in [1, 2), und der naechsten Stuetzstelle
// m0 = 1 + j/256 ist ln y = e ln 2 + ln m0 + ln(1 + d), d = (m - m0) / m0,
// |d| <= 1/512; ln(1 + d) als Reihe bis d^5 (Rest unter 1e-17). Weicht von
// std::log hoechstens um 1e-14 ab; ausserhalb (y <= 0, nicht endlich,
// subnormal) rechnet std::log.
struct LnTafel
{
    static constexpr int stuetzstellen = 256;
    double m0[stuetzstellen + 1];
    double lnM0[stuetzstellen + 1];
    double kehrwertM0[stuetzstellen + 1];
    LnTafel()
    {
        for (int j = 0; j <= stuetzstellen; ++j) {
            m0[j] = 1.0 + double(j) / stuetzstellen;
            lnM0[j] = std::log(m0[j]);
            kehrwertM0[j] = 1.0 / m0[j];
        }
    }
};
const LnTafel lnTafel;

inline double lnSchnell(double y)
{
    if (!(y > 0.0) || !(y <= std::numeric_limits<double>::max()))
        return std::log(y);
    constexpr int mantissenBits = 52;
    constexpr std::uint64_t mantisse = (std::uint64_t(1) << mantissenBits) - 1;
    constexpr int bias = 1023;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &y, sizeof bits);
    const int e = int(bits >> mantissenBits) - bias;
    if (e == -bias)   // subnormal
        return std::log(y);
    const std::uint64_t mBits = (bits & mantisse) | (std::uint64_t(bias) << mantissenBits);
    double m = 0.0;
    std::memcpy(&m, &mBits, sizeof m);
    const int j = static_cast<int>((m - 1.0) * LnTafel::stuetzstellen + 0.5);
    const double d = (m - lnTafel.m0[j]) * lnTafel.kehrwertM0[j];
    // ln(1 + d) = d (1 - d/2 + d²/3 - d³/4 + d^4/5)
    constexpr double c[5] = { 1.0, -1.0 / 2.0, 1.0 / 3.0, -1.0 / 4.0, 1.0 / 5.0 };
    double summe = c[4];
    for (int n = 3; n >= 0; --n)
        summe = c[n] + d * summe;
    return (e * 0.6931471805599453 + lnTafel.lnM0[j]) + d * summe;
}

// Nullstelle psi* der Colebrook-Gleichung per Newton in x = 1/sqrt(psi):
// g(x) = x + 2 log10(a x + b), a = 2,51/Re, b = r/(3,71 Dh), steigt und ist
// konkav, Newton kommt also von jedem Start an (hoechstens ein Schritt ueber
// die Nullstelle hinaus, danach faellt es auf sie). false ohne Nullstelle
// bei x > 0. a > 0 und b >= 0, beide endlich. start: Start (siehe
// ColebrookStart); nach Erfolg die neue Nullstelle. Newton konvergiert
// quadratisch: nach einem Schritt s bleibt etwa |g''| / (2 g') s² Fehler.
// Schluss, sobald das Doppelte davon (oder der Schritt selbst) unter
// genauigkeit * x liegt: ohne einen weiteren Logarithmus, der nur bestaetigt.
inline bool colebrookNewton(double a, double b, double *psiStern, ColebrookStart &start, double genauigkeit)
{
    constexpr double k = 2.0 / 2.302585092994046;   // 2 / ln 10
    double x = 5.0;   // psi 0,04
    if (start.x > 0.0) {
        const double vorhersage = start.x + start.dxda * (a - start.a);
        x = vorhersage > 0.0 && std::isfinite(vorhersage) ? vorhersage : start.x;
    }
    for (int n = 0; n < 100; ++n) {
        const double y = a * x + b;
        const double q = a / y;
        const double dg = 1.0 + k * q;                       // g'
        const double schritt = (x + k * lnSchnell(y)) / dg;   // g / g'
        const double xNeu = x - schritt;
        if (!std::isfinite(xNeu) || !(xNeu > 0.0))
            return false;
        // 2 |g''| / (2 g') s², g'' = -k q²
        if (k * q * q / dg * schritt * schritt <= genauigkeit * xNeu || std::fabs(schritt) <= genauigkeit * x) {
            start = { xNeu, a, -k * xNeu / (y + k * a) };   // dx/da aus g(x, a) = 0
            *psiStern = 1.0 / (xNeu * xNeu);
            return true;
        }
        x = xNeu;
    }
    return false;
}

constexpr double colebrookA = 2.51;

// Dasselbe mit Re, Dh und r; false auch bei unbrauchbaren Eingaben
inline bool colebrookNullstelle(double re, double dh, double r, double *psiStern, ColebrookStart &start,
                                double genauigkeit = 1e-14)
{
    const double a = colebrookA / re;
    const double b = r / (3.71 * dh);
    if (!(a > 0.0) || !std::isfinite(a) || !(b >= 0.0) || !std::isfinite(b))
        return false;
    return colebrookNewton(a, b, psiStern, start, genauigkeit);
}

// Die Rechnung fragt eine Leitung (Dh, r) in jeder Iteration mit wenig
// veraenderter Reynoldszahl. Je Leitung bleiben stehen:
//  - die letzte Nullstelle als Start fuer Newton (wenige Schritte; das
//    Ergebnis haengt nicht vom Start ab);
//  - das Fenster des letzten Halbierens: das Ergebnis haengt nur davon ab,
//    wie psi* zu den verglichenen Stellen liegt, also kommt fuer jedes psi*
//    zwischen der groessten Stelle darunter und der kleinsten darueber
//    (offen) derselbe Wert heraus, ohne neu zu halbieren.
//  - die Reynoldszahlen, fuer die psi* sicher im Fenster liegt: dort ist
//    nicht einmal Newton noetig.
struct Reibungsleitung
{
    double dh = -1.0;
    double r = -1.0;
    ColebrookStart start;
    double unten = 0.0;     // Fenster (unten, oben); leer, solange unten >= oben
    double oben = 0.0;
    double psi = 0.0;       // Ergebnis fuer das ganze Fenster
    double reUnten = 0.0;   // Re in (reUnten, reOben): psi* im Fenster
    double reOben = 0.0;
};

// Reynoldszahl, bei der psi die Nullstelle der Colebrook-Gleichung ist
// (psi* faellt mit Re); +unendlich, wenn keine (psi unter dem Wert der
// rauen Wand), 0 fuer psi = unendlich.
double colebrookReynolds(double psi, double dh, double r)
{
    if (std::isinf(psi))
        return 0.0;
    const double wurzelPsi = std::sqrt(psi);
    const double nenner = wurzelPsi * (std::pow(10.0, -0.5 / wurzelPsi) - r / (3.71 * dh));
    return nenner > 0.0 ? 2.51 / nenner : std::numeric_limits<double>::infinity();
}

constexpr int anzahlLeitungen = 16;

Reibungsleitung &reibungsleitung(double dh, double r)
{
    thread_local Reibungsleitung leitungen[anzahlLeitungen];
    thread_local int zuletzt = 0;
    thread_local int naechste = 0;
    Reibungsleitung &l = leitungen[zuletzt];
    if (l.dh == dh && l.r == r)
        return l;
    for (int i = 0; i < anzahlLeitungen; ++i) {
        if (leitungen[i].dh == dh && leitungen[i].r == r) {
            zuletzt = i;
            return leitungen[i];
        }
    }
    zuletzt = naechste;
    naechste = (naechste + 1) % anzahlLeitungen;
    Reibungsleitung &neu = leitungen[zuletzt];
    neu = Reibungsleitung();
    neu.dh = dh;
    neu.r = r;
    return neu;
}

// Die ganze Suche fuer jede Lage der Nullstelle: mit Newton und dem Fenster
// der Leitung (siehe oben).
double reibungsbeiwertAllgemein(double re, double dh, double r)
{
    Reibungsleitung &leitung = reibungsleitung(dh, r);
    if (re > leitung.reUnten && re < leitung.reOben)
        return leitung.psi;

    // Der Rest faellt streng mit psi: sein Vorzeichen an einer Stelle ist
    // der Vergleich mit der Nullstelle. Ist sie bekannt, entscheidet der
    // Vergleich, sonst der ausgewertete Rest.
    double psiStern = 0.0;
    const bool nullstelle = colebrookNullstelle(re, dh, r, &psiStern, leitung.start);
    if (nullstelle && psiStern > leitung.unten && psiStern < leitung.oben)
        return leitung.psi;

    // Fenster der Vergleiche: psi* liegt in (unten, oben)
    double unten = 0.0;
    double oben = std::numeric_limits<double>::infinity();
    bool getroffen = false;   // eine Stelle traf psi* genau
    auto rest = [&](double psi) {
        if (nullstelle) {
            if (psi < psiStern) {
                unten = std::max(unten, psi);
                return 1.0;
            }
            if (psi > psiStern) {
                oben = std::min(oben, psi);
                return -1.0;
            }
            getroffen = true;
            return 0.0;
        }
        return colebrookRest(psi, re, dh, r);
    };

    double lo = 0.02;
    for (int n = 0; n < 19 && rest(lo) < 0.0; ++n)
        lo -= 0.001;
    double hi = 0.1;
    for (int n = 0; n < 18 && rest(hi) > 0.0; ++n)
        hi += 0.05;

    // Halbieren bis auf 0,0001; ein Rest, der weder > 0 noch < 0 noch 0 ist
    // (NaN), beendet die Suche. 64 Schritte reichen fuer jedes Intervall.
    double mitte = (lo + hi) / 2.0;
    for (int n = 0; n < 64 && hi - lo >= 0.0001; ++n) {
        mitte = (lo + hi) / 2.0;
        const double f = rest(mitte);
        if (f > 0.0)
            lo = mitte;
        else if (f < 0.0)
            hi = mitte;
        else
            break;
    }

    if (nullstelle && !getroffen) {
        leitung.unten = unten;
        leitung.oben = oben;
        leitung.psi = mitte;
        // Um 1e-12 innerhalb des Fensters: weit ueber der Genauigkeit von
        // Newton (1e-14) und der Umkehrformel
        leitung.reUnten = colebrookReynolds(oben * (1.0 - 1e-12), dh, r);
        leitung.reOben = unten > 0.0 ? colebrookReynolds(unten * (1.0 + 1e-12), dh, r)
                                     : std::numeric_limits<double>::infinity();
    } else {
        leitung.unten = leitung.oben = 0.0;
        leitung.reUnten = leitung.reOben = 0.0;
    }
    return mitte;
}

// Im Regelfall liegt psi* zwischen den Startgrenzen 0,02 und 0,1: dann
// vergleicht das Halbieren immer dieselben Stellen. Der Groesse nach
// geordnet stehen an gerader Position die Stellen, die ueber die Richtung
// entscheiden (0,02 und 0,1 an den Enden), an ungerader die Ergebnisse: liegt
// psi* zwischen den Stellen 2j und 2j + 2 (Stufe j), ergibt die Suche die
// Stelle 2j + 1. Der Rest ist an einer Stelle psi genau dann > 0, wenn
// Re sqrt(psi) (10^(-0,5 / sqrt(psi)) - r / (3,71 Dh)) < 2,51; Wurzel und
// Zehnerpotenz jeder Stelle stehen fest.
constexpr double startUnten = 0.02;
constexpr double startOben = 0.1;
constexpr double halbierenBis = 0.0001;

struct Halbierungsgitter
{
    std::vector<double> psi;
    std::vector<double> wurzel;
    std::vector<double> potenz;
    int stufen = 0;   // 0: das Halbieren laeuft anders, kein Gitter
};

// Stellen zwischen lo und hi in der Reihenfolge der Groesse, wie das
// Halbieren sie bildet (dieselbe Rechnung, dieselbe Abbruchregel).
void halbierungsstellen(double lo, double hi, std::vector<double> &stellen)
{
    if (!(hi - lo >= halbierenBis))
        return;
    const double mitte = (lo + hi) / 2.0;
    halbierungsstellen(lo, mitte, stellen);
    stellen.push_back(mitte);
    halbierungsstellen(mitte, hi, stellen);
}

Halbierungsgitter gitterBilden()
{
    Halbierungsgitter g;
    g.psi.push_back(startUnten);
    halbierungsstellen(startUnten, startOben, g.psi);
    g.psi.push_back(startOben);
    // Nur ein voller Baum hat die Ergebnisse an ungerader Position
    // (jeder Weg gleich lang): 2^k + 1 Stellen.
    const int n = static_cast<int>(g.psi.size());
    if (n < 3 || ((n - 1) & (n - 2)) != 0)
        return g;
    for (double psi : g.psi) {
        const double w = std::sqrt(psi);
        g.wurzel.push_back(w);
        g.potenz.push_back(std::pow(10.0, -0.5 / w));
    }
    g.stufen = (n - 1) / 2;
    return g;
}

// Beim Programmstart gebildet: in der Rechnung ohne Abfrage, ob schon da
const Halbierungsgitter gitterDerSuche = gitterBilden();

const Halbierungsgitter &halbierungsgitter()
{
    return gitterDerSuche;
}

// Lage der Nullstelle zur Stelle k des Gitters: +1 darueber (Rest > 0), -1
// darunter, 0 so nah, dass die Rundung entscheiden koennte (dann rechnet die
// ganze Suche). Die Schranke liegt weit ueber den Rundungsfehlern des
// Produkts, auch wenn Zehnerpotenz und b fast gleich sind.
int seite(const Halbierungsgitter &g, int k, double re, double b)
{
    const double s = re * g.wurzel[k];
    const double q = s * (g.potenz[k] - b);
    const double unsicher = 1e-12 * (colebrookA + s * (g.potenz[k] + b));
    if (q < colebrookA - unsicher)
        return 1;
    if (q > colebrookA + unsicher)
        return -1;
    return 0;
}

constexpr int maxSchritteVonStufe = 4;   // weiter weg: neu halbieren

// Ergebnis auf dem Gitter, mit der Stufe des letzten Ergebnisses als Start;
// NaN, wenn das Gitter nicht entscheidet (psi* ausserhalb (0,02; 0,1), zu nah
// an einer Stelle oder unbrauchbare Eingaben).
double gitterBeiwert(double re, double b, int &stufe)
{
    const Halbierungsgitter &g = halbierungsgitter();
    const double keins = std::numeric_limits<double>::quiet_NaN();
    if (g.stufen == 0 || !(re > 0.0) || !std::isfinite(re) || !(b >= 0.0) || !std::isfinite(b))
        return keins;
    int j = stufe;
    if (j >= 0 && j < g.stufen) {
        for (int schritt = 0; schritt <= maxSchritteVonStufe; ++schritt) {
            const int unten = seite(g, 2 * j, re, b);
            const int oben = seite(g, 2 * j + 2, re, b);
            if (unten == 0 || oben == 0)
                return keins;
            if (unten > 0 && oben < 0) {
                stufe = j;
                return g.psi[2 * j + 1];
            }
            j += unten < 0 ? -1 : 1;
            if (j < 0 || j >= g.stufen)
                return keins;
        }
    }
    // Halbieren ueber die Stufen: dieselben Vergleiche wie die Suche
    if (seite(g, 0, re, b) <= 0 || seite(g, 2 * g.stufen, re, b) >= 0)
        return keins;
    int lo = 0;
    int hi = g.stufen;
    while (hi - lo > 1) {
        const int m = (lo + hi) / 2;
        const int c = seite(g, 2 * m, re, b);
        if (c == 0)
            return keins;
        if (c > 0)
            lo = m;
        else
            hi = m;
    }
    stufe = lo;
    return g.psi[2 * lo + 1];
}

// Reynoldszahl, bei der psi* die Stelle k des Gitters ist, als Grenze eines
// Fensters: um weit mehr als ihren Rundungsfehler nach innen geschoben (nach
// unten bei unten = false, sonst nach oben). +unendlich, wenn psi* die
// Stelle nie erreicht.
double schwelle(const Halbierungsgitter &g, int k, double b, bool unten)
{
    const double d = g.potenz[k] - b;
    if (!(d > 0.0))
        return std::numeric_limits<double>::infinity();
    const double re = colebrookA / (g.wurzel[k] * d);
    const double rand = 1e-11 * (1.0 + (g.potenz[k] + b) / d);
    return unten ? re * (1.0 + rand) : re * (1.0 - rand);
}

} // namespace

double lnMitTafel(double y)
{
    return lnSchnell(y);
}

Reibung::Reibung(double dh, double r)
    : dh(dh), r(r), b(r / (3.71 * dh))
{
}

double Reibung::neu(double re)
{
    const double ergebnis = gitterBeiwert(re, b, stufe);
    if (std::isnan(ergebnis)) {
        stufe = -1;
        reUnten = reOben = 0.0;
        return reibungsbeiwertAllgemein(re, dh, r);
    }
    // Stufe j: psi* zwischen den Stellen 2j und 2j + 2, also Re zwischen
    // ihren Schwellen (psi* faellt mit Re)
    const Halbierungsgitter &g = halbierungsgitter();
    reUnten = schwelle(g, 2 * stufe + 2, b, true);
    reOben = schwelle(g, 2 * stufe, b, false);
    psi = ergebnis;
    return ergebnis;
}

double reibungsbeiwert(double re, double dh, double r)
{
    // Aufrufer ohne eigene Reibung fragen einige Leitungen im Wechsel (die
    // Stroeme eines LAS-Stuecks): je Leitung das letzte Ergebnis.
    struct Gemerkt
    {
        double dh = -1.0;
        double r = -1.0;
        Reibung reibung{ -1.0, -1.0 };
    };
    constexpr int plaetze = 8;
    thread_local Gemerkt gemerkt[plaetze];
    thread_local int naechster = 0;
    for (Gemerkt &g : gemerkt) {
        if (g.dh == dh && g.r == r)
            return g.reibung(re);
    }
    Gemerkt &m = gemerkt[naechster];
    naechster = (naechster + 1) % plaetze;
    m.dh = dh;
    m.r = r;
    m.reibung = Reibung(dh, r);
    return m.reibung(re);
}

namespace {
// Auf 1e-12 genau: das Ergebnis haengt so wenig vom Start ab. Die
// Iterationen einer Rechnung fragen mit wenig veraenderter Reynoldszahl:
// vom vorhergesagten x aus meist ein Schritt.
constexpr double genauigkeitMitStart = 1e-12;
} // namespace

double reibungsbeiwertGenau(double re, double dh, double r, ColebrookStart &start)
{
    double psi = 0.0;
    if (colebrookNullstelle(re, dh, r, &psi, start, genauigkeitMitStart))
        return psi;
    start = ColebrookStart();
    return reibungsbeiwert(re, dh, r);
}

ReibungGenau::ReibungGenau(double dh, double r)
    : dh(dh), r(r), b(r / (3.71 * dh)), dhBrauchbar(dh > 0.0), bBrauchbar(b >= 0.0 && std::isfinite(b))
{
}

void ReibungGenau::operator()(double re, double &psiRauh, double &psiGlatt)
{
    if (!(re > 0.0) || !std::isfinite(re) || !dhBrauchbar) {
        psiGlatt = psiRauh = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // Fuer beide Waende dasselbe a; die glatte hat b = 0
    const double a = colebrookA / re;
    const bool aBrauchbar = a > 0.0 && std::isfinite(a);
    if (!(aBrauchbar && colebrookNewton(a, 0.0, &psiGlatt, glatt, genauigkeitMitStart))) {
        glatt = ColebrookStart();
        psiGlatt = reibungsbeiwert(re, dh, 0.0);
    }
    if (r == 0.0) {
        psiRauh = psiGlatt;
        return;
    }
    if (!std::isfinite(r)) {
        psiRauh = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (!(aBrauchbar && bBrauchbar && colebrookNewton(a, b, &psiRauh, rauh, genauigkeitMitStart))) {
        rauh = ColebrookStart();
        psiRauh = reibungsbeiwert(re, dh, r);
    }
}

FestePotenz::FestePotenz(double a)
    : a(a)
{
    for (int e = exponentMin; e <= exponentMax; ++e)
        zweierPotenz[e - exponentMin] = std::pow(std::ldexp(1.0, e), a);
    for (int j = 0; j <= stuetzstellen; ++j) {
        stelle[j] = 1.0 + double(j) / stuetzstellen;
        stellenPotenz[j] = std::pow(stelle[j], a);
    }
    double koeffizient = 1.0;
    for (int k = 1; k <= anzahlGlieder; ++k) {
        koeffizient *= (a - (k - 1)) / k;
        c[k - 1] = koeffizient;
    }
}

namespace {
// Beim Programmstart angelegt: in der Rechnung ohne Abfrage, ob schon da
const FestePotenz reHoch08(0.8);
const FestePotenz prHoch04(0.4);
const FestePotenz reibungHoch067(0.67);
} // namespace

const FestePotenz &reynoldsPotenz()
{
    return reHoch08;
}

const FestePotenz &prandlPotenz()
{
    return prHoch04;
}

const FestePotenz &reibungsverhaeltnisPotenz()
{
    return reibungHoch067;
}
