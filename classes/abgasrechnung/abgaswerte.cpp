#include "abgasrechnung/abgaswerte.h"

#include <cmath>

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"
#include "datensaetze/waermeerzeuger.h"

namespace {

enum Gruppe { GasOel, OhneVorgabe, HolzPellets, KoksKohle };

// Brennstoffgruppe: 0..6 Gas und Oel, 7..10 Kerosin und Schweroele (keine
// Vorgaben), 11..13 Holz und Pellets, 14..16 Koks und Kohle. Ein Index
// ausserhalb 0..16 rechnet wie Zeile 0 (Gas).
Gruppe gruppe(int brennstoff)
{
    if (brennstoff >= 7 && brennstoff <= 10)
        return OhneVorgabe;
    if (brennstoff >= 11 && brennstoff <= 13)
        return HolzPellets;
    if (brennstoff >= 14 && brennstoff <= 16)
        return KoksKohle;
    return GasOel;
}

// CO2-Vorgabe fuer Gas und Oel: a / (1 - b lg Q) bis 100 kW, darueber c.
const double co2GasOel[7][3] = {
    { 8.6, 0.078, 10.2 },   // Erdgas L mit Geblaese
    { 5.1, 0.075, 6.0 },    // Erdgas L ohne Geblaese
    { 8.6, 0.078, 10.2 },   // Erdgas H mit Geblaese
    { 5.1, 0.075, 6.0 },    // Erdgas H ohne Geblaese
    { 10.0, 0.08, 11.9 },   // Fluessiggas mit Geblaese
    { 5.9, 0.079, 7.0 },    // Fluessiggas ohne Geblaese
    { 11.2, 0.076, 13.2 },  // Heizoel EL
};

// Werte der Formeln an ihren oberen Grenzen
constexpr double co2KohleUeber2000 = 13.01278098829275;   // 2,7 lg 2000 + 4,1
constexpr double dpHolzUeber50 = 25.48455006504028;       // 15 lg 50
constexpr double etaHolzUeber1000 = 76.8;                 // 8,4 lg 1000 + 51,6
constexpr double etaKohleUeber2000 = 83.00948048113833;   // 4,35 lg 2000 + 68,65
constexpr double etaMirva = 88.0;

// Offener Betrieb
constexpr double co2Offen = 1.0;           // %
constexpr double mabJeFlaecheOffen = 139.0; // g/s je m² Feuerraumoeffnung
constexpr double tabOffen = 80.0;          // °C

// Genauigkeit der Teillastsuche
constexpr double mabToleranz = 0.001;      // g/s
constexpr double schrittMin = 0.01;        // kW
constexpr int maxSchritteTeillast = 200;

bool gueltigerFall(int fall)
{
    return fall >= 0 && fall < Waermeerzeuger::anzahlFaelle;
}

int zeileGasOel(int brennstoff)
{
    return brennstoff >= 0 && brennstoff <= 6 ? brennstoff : 0;
}

double co2Vorgabe(Gruppe g, int brennstoff, double Q)
{
    switch (g) {
    case HolzPellets:
        if (Q <= 10.0)
            return 8.0;
        if (Q <= 1000.0)
            return 2.0 * std::log10(Q) + 6.0;
        return 12.0;
    case KoksKohle:
        if (Q <= 100.0)
            return 9.5;
        if (Q <= 2000.0)
            return 2.7 * std::log10(Q) + 4.1;
        return co2KohleUeber2000;
    default: {
        // Ohne Leistung (auch negativ) keine Vorgabe; lg waere nicht definiert.
        if (Q <= 0.0)
            return 0.0;
        const double *k = co2GasOel[zeileGasOel(brennstoff)];
        if (Q <= 100.0)
            return k[0] / (1.0 - k[1] * std::log10(Q));
        return k[2];
    }
    }
}

double dpVorgabe(Gruppe g, double Q)
{
    if (Q <= 1.0)
        return 0.0;
    switch (g) {
    case HolzPellets:
        return Q <= 50.0 ? 15.0 * std::log10(Q) : dpHolzUeber50;
    case KoksKohle:
        if (Q <= 100.0)
            return 15.0 * std::log10(Q);
        if (Q <= 1000.0)
            return 50.0 * std::log10(Q) - 70.0;
        return 80.0;
    default:
        return Q <= 100.0 ? 15.0 * std::log10(Q) : 38.5 * std::log10(Q) - 47.0;
    }
}

double etaVorgabe(Gruppe g, double Q, bool mirva)
{
    if (Q <= 0.0)
        return 0.0;
    switch (g) {
    case HolzPellets:
        if (mirva)
            return etaMirva;
        return Q <= 1000.0 ? 8.4 * std::log10(Q) + 51.6 : etaHolzUeber1000;
    case KoksKohle:
        return Q <= 2000.0 ? 4.35 * std::log10(Q) + 68.65 : etaKohleUeber2000;
    default:
        if (mirva || Q > 1000.0)
            return etaMirva;
        return std::log10(Q) + 85.0;
    }
}

// Offener Betrieb: Oeffnungsflaeche, CO2, Mab, Tab und Dp des Stutzens.
void offenErgaenzen(Waermeerzeuger &we)
{
    const int i = 2;
    if (we.Afr == 0.0)
        we.Afr = we.SchBreite * we.SchHoehe;
    if (we.CO2[i] == 0.0)
        we.CO2[i] = co2Offen;
    if (we.Mab[i] == 0.0)
        we.Mab[i] = mabJeFlaecheOffen * we.Afr;
    if (we.Tab[i] == 0.0)
        we.Tab[i] = tabOffen;
    if (we.Dp[i] != 0.0)
        return;

    double dh = 0.0, A = 0.0, U = 0.0;
    querschnittBerechnen(we.StutzenForm, we.StutzenAbm1, we.StutzenAbm2, &dh, &A, &U);
    if (A <= 0.0)
        return;
    const Projekt *p = Projekt::instanz();
    const double pL = p->umgebung.luftdruck(p);
    const double T = we.Tab[i] + physikKonstanten[KonstT0];
    if (T <= 0.0)
        return;
    const double ro = pL / (T * physikKonstanten[KonstRL]);
    if (ro <= 0.0)
        return;
    // Staudruck im Stutzen mal SE; Mab in g/s
    const double m = we.Mab[i] / 1000.0;
    we.Dp[i] = p->normVorgaben.SE.wert * m * m / (2.0 * ro * A * A);
}

} // namespace

void vorgabeCO2(Waermeerzeuger &we, int fall)
{
    if (!gueltigerFall(fall))
        return;
    const int b = we.brennstoffIndex();
    const Gruppe g = gruppe(b);
    if (g == OhneVorgabe)
        return;
    if (fall == 2) {
        we.CO2[fall] = co2Offen;
        return;
    }
    we.CO2[fall] = co2Vorgabe(g, b, we.QN[fall]);
}

void abgaswerteErgaenzen(Waermeerzeuger &we, int fall)
{
    if (!gueltigerFall(fall))
        return;
    const int b = we.brennstoffIndex();
    const Gruppe g = gruppe(b);
    if (g == OhneVorgabe)
        return;
    if (fall == 2) {
        offenErgaenzen(we);
        return;
    }

    // Reihenfolge Dp, CO2, Eta, QF, Mab: spaetere Schritte nutzen die eben
    // ergaenzten Werte.
    const double Q = we.QN[fall];
    if (we.Dp[fall] == 0.0)
        we.Dp[fall] = dpVorgabe(g, Q);
    if (we.CO2[fall] == 0.0)
        we.CO2[fall] = co2Vorgabe(g, b, Q);
    if (we.Eta[fall] == 0.0)
        we.Eta[fall] = etaVorgabe(g, Q, we.Mirva);
    if (Q <= 0.0)
        return;
    if (we.QF[fall] == 0.0 && we.Eta[fall] > 0.0)
        we.QF[fall] = Q / we.Eta[fall] * 100.0;
    // Mab in g/s aus f_m1, f_m2 der Brennstofftabelle und QF in kW
    if (we.Mab[fall] == 0.0 && we.CO2[fall] > 0.0) {
        const double *k = brennstoffKoeffizienten[b];
        we.Mab[fall] = (k[1] / we.CO2[fall] + k[2]) * we.QF[fall];
    }
}

void betriebsfaelleErgaenzen(Waermeerzeuger &we, int fall)
{
    if (fall == -1) {
        bool unterstuetzt[Waermeerzeuger::anzahlFaelle];
        for (int k = 0; k < Waermeerzeuger::anzahlFaelle; ++k)
            unterstuetzt[k] = we.Tab[k] > 0.0
                              && (we.QN[k] > 0.0 || (we.Mab[k] > 0.0 && we.CO2[k] > 0.0));
        we.geschlossen = unterstuetzt[0];
        we.teillast = unterstuetzt[1];
        we.offen = unterstuetzt[2];
        for (int k = 0; k < Waermeerzeuger::anzahlFaelle; ++k) {
            if (!unterstuetzt[k])
                continue;
            // Hier wird nie ein fehlender Foerderdruck ergaenzt.
            const bool dpFehlte = we.Dp[k] == 0.0;
            abgaswerteErgaenzen(we, k);
            if (dpFehlte)
                we.Dp[k] = 0.0;
        }
        return;
    }

    if (fall != 1) {
        abgaswerteErgaenzen(we, fall);
        return;
    }

    // Teillast: fehlt QN, wird es so gesucht, dass die Vorgaben den
    // Ziel-Massenstrom ergeben (ein Drittel des Nennwerts, wenn keiner da ist).
    if (we.QN[1] == 0.0) {
        double mZiel = 0.0;   // g/s
        if (we.Mab[1] != 0.0)
            mZiel = we.Mab[1];
        else if (we.Mab[0] > 0.0)
            mZiel = we.Mab[0] / 3.0;
        else {
            we.teillast = false;
            return;
        }
        const double co2 = we.CO2[1];
        const double eta = we.Eta[1];
        const double dp = we.Dp[1];

        double d = we.QN[0] / 2.0;
        double s = d / 2.0;
        // Halbierung; s faellt je Schritt auf die Haelfte, die Grenze der
        // Schritte faengt unsinnige Nennleistungen (nicht endlich) ab.
        for (int n = 0; n < maxSchritteTeillast; ++n) {
            we.QN[1] = d;
            we.CO2[1] = 0.0;
            we.Eta[1] = 0.0;
            we.QF[1] = 0.0;
            we.Mab[1] = 0.0;
            abgaswerteErgaenzen(we, 1);
            if (we.Mab[1] > mZiel + mabToleranz)
                d -= s;
            else if (we.Mab[1] < mZiel - mabToleranz)
                d += s;
            else
                break;
            s /= 2.0;
            if (!(s >= schrittMin))
                break;
        }
        we.Mab[1] = mZiel;
        we.CO2[1] = co2;
        we.Eta[1] = eta;
        we.Dp[1] = dp;
    }
    if (we.Tab[1] == 0.0 && we.Tab[0] > 0.0)
        we.Tab[1] = we.Tab[0] * 2.0 / 3.0;
    abgaswerteErgaenzen(we, 1);
}
