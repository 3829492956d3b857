/*
 * Computes how flue gas cools and flows along one section of the flue, and how secondary air
 * changes the gas before that. The object carries the gas state: nebenluftZumischen replaces mass
 * flow, inlet temperature, CO2 and water content with those of the mixture, and abschnittBerechnen
 * reads fuel, CO2 and mass flow from the same fields. The section's inlet temperature comes in as
 * an argument, not from t_ein. Secondary air results also go into the run's Nebenluftvorrichtung.
 */
#include "abgasrechnung/gaszustand.h"

#include <cmath>

#include "abgasrechnung/abgaseigenschaften.h"
#include "kern/projekt.h"

namespace {
constexpr double toleranzGenau = 1e-7;   // K, Mittel eines genauen Abschnitts
}

Gaszustand::Gaszustand()
{
    zuruecksetzen();
}

// With mab at zero, abschnittBerechnen takes its early exit and returns the inlet temperature
// unchanged, so the mass flow must be set after a reset.
void Gaszustand::zuruecksetzen()
{
    brennstoff = 0;
    co2 = 0.0;
    h2o = 0.0;
    mab = 0.0;
    gaskonstante = 0.0;
    t_ein = 0.0;
    ro_ab = 0.0;
    w_ab = 0.0;
    dyn_vis = 0.0;
    reynolds = 0.0;
    lambda_gas = 0.0;
    w_kap = 0.0;
    prandl = 0.0;
    nusselt = 0.0;
    alpha_i = 0.0;
    w_koeff = 0.0;
    abkuehl = 0.0;
    t_mitt = 0.0;
    t_aus = 0.0;
    psi_rauh = 0.0;
    psi_glatt = 0.0;
}

// Iterates on the mean temperature, because density, viscosity, heat capacity and hence the
// cooling number K all depend on it. The outlet temperature follows from the last K. At most 100
// passes are made; without convergence the last values stand.
double Gaszustand::abschnittBerechnen(const Projekt &lauf, double t_e, double A, double Dh, double DhA, double U,
                                      double r, double L, double L_tot, int art, double wdw,
                                      double alphaA, float t_u, bool genau)
{
    const Projekt *projekt = &lauf;
    const double T0 = physikKonstanten[KonstT0];
    // An index outside the table falls back to row 0, so the access stays in range.
    const double *k = brennstoffKoeffizienten[(brennstoff >= 0 && brennstoff < anzahlBrennstoffZeilen) ? brennstoff : 0];
    const double pL = art == 2 ? projekt->umgebung.luftdruckTL4PzMax() : projekt->umgebung.luftdruck(projekt);
    const double SH = projekt->normVorgaben.SH.wert;
    const bool mitSH = art != 1 && art != 2;
    // Ein unbestimmter Wandwiderstand (-1) zaehlt nicht als Widerstand.
    if (!(wdw > 0.0))
        wdw = 0.0;
    // The outer resistance is referred to the inner surface: Dh 0.2, DhA 0.4 and alphaA 8 give 0.2
    // / 3.2 = 0.0625. Without an outer diameter or coefficient it drops out.
    const double aussen = (DhA > 0.0 && alphaA > 0.0) ? Dh / (DhA * alphaA) : 0.0;
    // Entry effect on heat transfer: Dh 0.2 and L_tot 10 raise nusselt by about 7 percent.
    const double einlauf = L_tot > 0.0 ? std::pow(Dh / L_tot, 0.67) : 0.0;
    const double tu = t_u;

    t_mitt = t_e > 10.0 ? t_e : 10.0;
    gaskonstante = gaskonstanteAbgas(brennstoff, co2, projekt->schornstein.FUWahl);
    // Ohne Querschnitt, Durchmesser oder Massenstrom gibt es nichts zu rechnen.
    if (!(A > 0.0) || !(Dh > 0.0) || !(mab > 0.0)) {
        t_mitt = t_e;
        t_aus = t_e;
        ro_ab = pL / (gaskonstante * (t_e + T0));
        w_ab = (A > 0.0 && ro_ab > 0.0 && mab > 0.0) ? mab / (ro_ab * A) : 0.0;
        dyn_vis = lambda_gas = w_kap = prandl = reynolds = nusselt = 0.0;
        alpha_i = w_koeff = abkuehl = psi_rauh = psi_glatt = 0.0;
        return t_aus;
    }

    double K = 0.0;
    Reibung reibungRauh(Dh, r);
    Reibung reibungGlatt(Dh, 0.0);
    ColebrookStart startRauh, startGlatt;   // Newton der genauen Reibung
    const FestePotenz &reHoch08 = reynoldsPotenz();
    const FestePotenz &prHoch04 = prandlPotenz();
    for (int n = 0; n < 100; ++n) {
        const double t = t_mitt;
        ro_ab = pL / (gaskonstante * (t + T0));
        double w = mab / (ro_ab * A);
        // The floor holds only for the heat transfer and friction terms; the real velocity is
        // restored after the loop.
        if (w < 0.5)
            w = 0.5;
        w_ab = w;
        dyn_vis = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
        lambda_gas = 0.0223 + 6.5e-5 * t;
        w_kap = (1011.0 + 0.05 * t + 0.0003 * t * t + (k[4] + k[5] * t + k[6] * t * t) * co2)
                / (1.0 + k[7] * co2);
        prandl = dyn_vis * w_kap / lambda_gas;
        double Re = ro_ab * w * Dh / dyn_vis;
        // The negated comparison also turns NaN into 2300.
        if (!(Re >= 2300.0))
            Re = 2300.0;
        reynolds = Re;
        psi_rauh = genau ? reibungsbeiwertGenau(Re, Dh, r, startRauh) : reibungRauh(Re);
        psi_glatt = genau ? reibungsbeiwertGenau(Re, Dh, 0.0, startGlatt) : reibungGlatt(Re);
        thread_local PotenzMerker reibungsverhaeltnis;   // psi/psi0 kehrt oft wieder
        const double verhaeltnis = genau ? reibungsverhaeltnisPotenz()(psi_rauh / psi_glatt)
                                         : reibungsverhaeltnis(psi_rauh / psi_glatt, 0.67);
        nusselt = verhaeltnis * 0.0214 * (reHoch08(Re) - 100.0)
                  * prHoch04(prandl) * (1.0 + einlauf);
        alpha_i = nusselt * lambda_gas / Dh;
        // SH scales only the wall and outer resistances, never the inner one.
        if (mitSH)
            w_koeff = 1.0 / (1.0 / alpha_i + SH * (wdw + aussen));
        else
            w_koeff = 1.0 / (1.0 / alpha_i + wdw + aussen);
        K = w_koeff * U * L / (mab * w_kap);
        abkuehl = K;
        // (1 - e^-K) / K geht fuer K -> 0 gegen 1.
        const double faktor = K > 1e-12 ? (1.0 - std::exp(-K)) / K : 1.0;
        // Mean over the length of an exponential decay towards tu: t_e 200, tu 0 and K 0.5 give a
        // mean of 157.4 and an outlet of 121.3.
        const double tNeu = tu + (t_e - tu) * faktor;
        // Leaving without updating t_mitt keeps it equal to the temperature the stored values were
        // computed with. NaN also ends the loop here.
        if (!(std::fabs(tNeu - t) > 0.1)) {
            // Genau: weiter bis zum festen Punkt; t_neu haengt nur schwach
            // von t ab, der volle Schritt kommt rasch an
            if (!genau || !(std::fabs(tNeu - t) > toleranzGenau))
                break;
            t_mitt = tNeu;
            continue;
        }
        // Averaging the old and new value damps the steps while they are still large.
        t_mitt = (t + tNeu) / 2.0;
    }
    w_ab = mab / (ro_ab * A);
    t_aus = tu + (t_e - tu) * std::exp(-K);
    return t_aus;
}

// Needs brennstoff, the unmixed t_ein and the device's mNL, tNL and relFeuchte beforehand. A
// second call without resetting t_ein would mix the air in again at the already lowered
// temperature.
void Gaszustand::nebenluftZumischen(Projekt &lauf, double A)
{
    Projekt *projekt = &lauf;
    const Feuerstaette &fst = projekt->feuerstaette;
    Nebenluftvorrichtung &nlv = projekt->nebenluftvorrichtung;
    const double T0 = physikKonstanten[KonstT0];
    const double RL = physikKonstanten[KonstRL];
    const double pL = projekt->umgebung.luftdruck(projekt);

    const double m = fst.Mab;
    const double R = fst.gaskonstanteAmStutzen;
    const double sCO2 = fst.CO2;
    const double sH2O = fst.r_h2o;
    const double t = t_ein;
    const double tNL = nlv.tNL;

    co2 = sCO2;
    h2o = sH2O;
    gaskonstante = R;
    mab = m;
    w_kap = waermekapazitaetAbgas(brennstoff, co2, t);

    nlv.mab = m;
    nlv.mM = nlv.mNL + m;
    nlv.cpNL = 1011.0 + 0.05 * tNL + 0.0003 * tNL * tNL;
    const double cpMenge = m * w_kap + nlv.mNL * nlv.cpNL;
    // Mean temperature weighted by heat capacity flow; with no flow the gas temperature stays.
    nlv.tM = cpMenge > 0.0
                 ? (m * w_kap * (t + T0) + nlv.mNL * nlv.cpNL * (tNL + T0)) / cpMenge - T0
                 : t;
    // Water content of the air in percent, as the 100 - x below requires: at 0 degrees, relFeuchte
    // 60 and pL 100000 it is about 0.37.
    nlv.H2O = 611.0
              * std::exp(-1.91275e-4 + 0.07258 * tNL - 2.939e-4 * tNL * tNL
                         + 9.841e-7 * tNL * tNL * tNL - 1.92e-9 * tNL * tNL * tNL * tNL)
              * nlv.relFeuchte / pL;
    const double x = nlv.H2O;
    const double rMenge = m * R + nlv.mNL * RL;
    nlv.H2OM = rMenge > 0.0 ? (m * R * sH2O + nlv.mNL * RL * x) / rMenge : sH2O;
    const double nenner = (100.0 - x) * nlv.mNL * RL + m * R * (100.0 - sH2O);
    // CO2 refers to dry gas, so only the dry shares dilute it. With equal dry shares of gas and
    // air, 10 becomes 5.
    nlv.CO2M = nenner != 0.0 ? m * R * (100.0 - sH2O) * sCO2 / nenner : sCO2;
    nlv.gaskon = gaskonstanteAbgas(brennstoff, nlv.CO2M, projekt->schornstein.FUWahl);
    nlv.roM = pL / ((nlv.tM + T0) * nlv.gaskon);
    nlv.wM = (A > 0.0 && nlv.roM > 0.0) ? nlv.mM / (A * nlv.roM) : 0.0;

    // Overwritten last, since the mixture formulas above need the unmixed values. gaskonstante and
    // w_kap still describe the unmixed gas until abschnittBerechnen sets them anew.
    mab = nlv.mM;
    t_ein = nlv.tM;
    co2 = nlv.CO2M;
    h2o = nlv.H2OM;
}
