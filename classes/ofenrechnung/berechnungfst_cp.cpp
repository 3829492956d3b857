// Spezifische Waermekapazitaet des Abgases aus der Verbrennungsrechnung
// (Elementaranalyse des Brennstoffs, Luftzahl, Temperatur).

#include "ofenrechnung/berechnungfst.h"

#include <QtGlobal>

namespace {

// Elementaranalyse in Massen-%: C, H, O, N, S, W
struct Zusammensetzung
{
    double c, h, o, n, s, w;
};

// Nur fuer Heizoel EL (6) und die festen Brennstoffe 11..16.
bool zusammensetzung(int brennstoff, Zusammensetzung &z)
{
    switch (brennstoff) {
    case 6:                               // Heizöl EL
        z = {86.0, 13.0, 0.0, 0.0, 0.0, 0.0};
        return true;
    case 11:                              // Holz (23,1% Feuchte)
    case 12:                              // Holz (33,3% Feuchte)
    case 13:                              // Pellets
        z = {41.5, 5.0, 37.5, 0.5, 0.0, 15.0};
        return true;
    case 14:                              // Koks
    case 16:                              // Braunkohle
        z = {54.5, 4.2, 20.1, 0.8, 0.4, 15.0};
        return true;
    case 15:                              // Steinkohle (Anthrazit)
        z = {85.0, 3.0, 2.0, 1.0, 1.0, 3.0};
        return true;
    default:
        return false;
    }
}

} // namespace

double BerechnungFST::cp_rech(int brennstoff, double T, double lambda)
{
    Zusammensetzung z{};
    if (!zusammensetzung(brennstoff, z)) {
        qWarning("Fehler: Berechnung der spezifischen Wärmekapazität");
        qWarning("Brennstoff %d unzulässig!", brennstoff);
        return 0.0;
    }
    // Ohne Luft gibt es keine Verbrennung (und unten eine Division durch 0).
    if (!(lambda > 0.0))
        return 0.0;

    const double c = z.c / 100.0;
    const double h = z.h / 100.0;
    const double o = z.o / 100.0;
    const double n = z.n / 100.0;
    const double s = z.s / 100.0;
    const double w = z.w / 100.0;

    // Mindestluft in kmol/kg (Schwefel hier mit s/8)
    const double L = (c / 12.0 + h / 4.0 - o / 32.0 + s / 8.0) / 0.21;

    // Volumina in m³ (Norm) je kg Brennstoff
    const double vCO2 = 22.4 * c / 12.0;
    const double vSO2 = 22.4 * s / 32.0;
    const double vN2 = 22.4 * (n / 28.0 + 0.79 * lambda * L);
    const double vO2 = 4.704 * L * (lambda - 1.0);
    const double vH2O = 22.4 * (h / 2.0 + w / 18.0) + 22.4 * L * lambda * 1.6 * 0.0075;
    const bool holz = brennstoff >= 11 && brennstoff <= 13;
    const double l2 = lambda * lambda;
    const double vCO = holz ? 0.052 / (l2 * l2) : 0.01 / l2;
    const double vCO2r = vCO2 - vCO;

    const double v = vH2O + 22.4 * (c / 12.0 + s / 32.0 + n / 28.0 + 0.79 * lambda * L
                                    + 0.21 * L * (lambda - 1.0));
    const double vTrocken = vCO2r + vSO2 + vN2 + vO2 + vCO;
    const double rhoN = (0.804 * vH2O + 1.977 * vCO2r + 2.926 * vSO2 + 1.257 * vN2
                         + 1.429 * vO2 + 1.25 * vCO)
                        / (vTrocken + vH2O);
    if (!(v > 0.0) || !(rhoN > 0.0))
        return 0.0;

    const double T2 = T * T;
    const double T3 = T2 * T;
    // mittlere volumenbezogene Waermekapazitaet in kJ/(m³ K)
    const double summe = (1.634741 + 0.00095087 * T - 4.4686e-7 * T2 + 8.5249e-11 * T3) * vCO2r / v
                         + (1.48634 + 0.00014646 * T + 1.1745e-7 * T2 - 3.79986e-11 * T3) * vH2O / v
                         + 0.632 * vSO2 / v
                         + (1.2993 + 0.0000399 * T + 8.811e-8 * T2 - 3.032969e-11 * T3) * vN2 / v
                         + (1.300737 + 0.000219 * T + 4.186e-8 * T2 - 5.981e-13 * T3) * vO2 / v
                         + (1.296529 + 0.0000665 * T + 8.0717e-8 * T2 - 3.166e-11 * T3) * vCO / v;
    return summe * 1000.0 / rhoN;
}
