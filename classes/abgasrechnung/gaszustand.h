#ifndef GASZUSTAND_H
#define GASZUSTAND_H

class Projekt;

// Zustand eines Gasstroms (Abgas oder Zuluft) in einem Abschnitt nach
// DIN EN 13384-1. Reiner Wertdatensatz: nach dem Anlegen ist alles 0.
// Temperaturen in °C.
class Gaszustand
{
public:
    Gaszustand();

    // Alle Felder auf 0 (Brennstoffindex 0 eingeschlossen).
    void zuruecksetzen();

    // Ein Abschnitt nach DIN EN 13384-1; gibt t_aus zurueck. Vorher gesetzt:
    // brennstoff, co2, mab (und t_ein = t_e). art 0 Druckbedingung (mit SH),
    // 1 Temperaturbedingung, 2 Kaltluftfall (Luftdruck bei tL4PzMax).
    // A m², Dh/DhA/U/r/L/L_tot m, wdw m²K/W, alphaA W/(m²K), t_u °C.
    // Luftdruck und Sicherheitszahl SH kommen aus projekt (dem des Laufs).
    // genau: psi als Nullstelle der Colebrook-Gleichung und das Mittel, bis
    // es steht (statt auf 0,1 K); die Ergebnisse aendern sich dann stetig
    // mit den Eingaben (Luft-Abgas-Systeme).
    double abschnittBerechnen(const Projekt &projekt, double t_e, double A, double Dh, double DhA, double U, double r,
                              double L, double L_tot, int art, double wdw, double alphaA,
                              float t_u, bool genau = false);
    // Nebenluft mNL der Nebenluftvorrichtung von projekt bei Flaeche A
    // (m²) zumischen.
    void nebenluftZumischen(Projekt &projekt, double A);

    int brennstoff;        // Brennstoffindex 0..16
    double co2;            // CO2-Gehalt, Vol-%
    double h2o;            // Wasserdampfgehalt, Vol-%
    double mab;            // Massenstrom, kg/s
    double gaskonstante;   // Gaskonstante R, J/(kg K)
    double t_ein;          // Temperatur am Abschnittseintritt
    double ro_ab;          // mittlere Dichte, kg/m³
    double w_ab;           // mittlere Geschwindigkeit, m/s
    double dyn_vis;        // dynamische Viskositaet, N s/m²
    double reynolds;       // Reynoldszahl
    double lambda_gas;     // Waermeleitfaehigkeit des Gases, W/(m K)
    double w_kap;          // spezifische Waermekapazitaet cp, J/(kg K)
    double prandl;         // Prandtlzahl
    double nusselt;        // Nusseltzahl
    double alpha_i;        // innerer Waermeuebergangskoeffizient, W/(m² K)
    double w_koeff;        // Waermedurchgangskoeffizient k, W/(m² K)
    double abkuehl;        // Abkuehlzahl K
    double t_mitt;         // mittlere Temperatur im Abschnitt
    double t_aus;          // Temperatur am Abschnittsaustritt
    double psi_rauh;       // Reibungsbeiwert der rauen Wand
    double psi_glatt;      // Reibungsbeiwert der glatten Wand
};

#endif // GASZUSTAND_H
