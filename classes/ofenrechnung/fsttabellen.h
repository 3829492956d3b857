#ifndef FSTTABELLEN_H
#define FSTTABELLEN_H

// Bemessungstabellen der Heizgaszuege: Druckverluste und Abkuehlung des
// vereinfachten Verfahrens, die Felder, Geraden und die Bypass-Tabelle des
// Diagrammverfahrens (TR OL), die Abkuehlung des zweiten Heizgasrohrs und
// die Zeta-Werte der Umlenkungen. Alle Werte fest einkompiliert; alle
// Nachschlagefunktionen interpolieren linear.

// Tabellen der Form- und Reibungsverluste (Pa je Formstueck bzw. je Meter)
enum { TabelleKnick90 = 0, TabelleUmlenkung90, TabelleWende180, TabelleTStueck,
       TabelleProMeter, anzahlDruckverlustTabellen };

// Druckverlust aus einer der fuenf Tabellen: mG Massenstrom in g/s
// (hoechstens 40), A Zugquerschnitt in cm² (100..900); nie negativ.
double tabelleDruckverlust(int tabelle, double mG, double A);
// Die fuenf Tabellen; 0 bei A < 0 oder mG <= 0.
double dp90Knick(double mG, double A);
double dp90Umlenkung(double mG, double A);
double dp180Wende(double mG, double A);
double dpTStueck(double mG, double A);
double dpProMeter(double mG, double A);

// Abkuehlung der Zuege (vereinfachtes Verfahren): Tabellenwert fuer die
// Zuglaenge L (m, 2..14) und den Querschnitt A (cm², 100..900); geteilt
// durch den Massenstrom in g/s die Abkuehlung je Meter in K/m.
// variante 0 leicht, 1 mittelschwer, sonst schwer.
double tabelle15544Zug(double L, double A, int variante);

// Vier Stuetzwerte ueber x (x1, x2) und y (y1, y2).
struct VierPunktFeld
{
    double x1, x2, y1, y2;
    double f11;   // f(x1, y1)
    double f21;   // f(x2, y1)
    double f12;   // f(x1, y2)
    double f22;   // f(x2, y2)
};
// Linear in x bei y1 und y2, dann in y; auch ausserhalb; nie negativ.
double interpoliereFeld(double x, double y, const VierPunktFeld &feld);

// Diagrammverfahren nach TR OL ueber Massenstrom mG (g/s) und
// Eintrittstemperatur t (°C). A, B: maximale Zuglaenge (m) fuer
// Zugsystem 0 bzw. 1; C, D: Druckverlust (Pa) fuer Zugsystem 0 bzw. 1.
double trolWertA2006(double mG, double t);
double trolWertB2006(double mG, double t);
double trolWertC2006(double mG, double t);
double trolWertD2006(double mG, double t);
double trolWertA2010(double mG, double t);
double trolWertB2010(double mG, double t);
double trolWertC2010(double mG, double t);
double trolWertD2010(double mG, double t);

// Bereich der Diagramme einer Ausgabe (trol2006: 2006, sonst 04/2010):
// Massenstrom mG in g/s, Eintrittstemperatur t in °C. Ausserhalb sind die
// Werte der Felder, Geraden und der Bypass-Tabelle linear extrapoliert.
struct TrolDiagrammBereich
{
    double mGMin, mGMax, tMin, tMax;
};
TrolDiagrammBereich trolDiagrammBereich(bool trol2006);

// Zugquerschnitt je g/s (cm² s/g) ueber der Eintrittstemperatur; nie negativ.
// Die B-Fassungen (Zugsystem 1) sind dieselben Geraden.
double trolGerade2006(double t);
double trolGerade2010(double t);
double trolGerade2006B(double t);
double trolGerade2010B(double t);

// Bypass-Querschnitt (cm²) ueber dem Massenstrom in g/s; A Zugsystem 0,
// B Zugsystem 1.
double trolTabelle5bis25A(double mG);
double trolTabelle5bis25B(double mG);

// Abkuehlung (K) des zweiten Heizgasrohrs: Dh in m, mG in g/s.
double heizgasrohrAbkuehlung(double Dh, double mG);

// Zeta der Umlenkungen eines Zuges: form 0..3, abm1/abm2 (beliebige
// gleiche Einheit), winkel die Summe der Umlenkungen in Grad.
double zetaUmlenkungTabelle(int form, double abm1, double abm2, double winkel);

#endif // FSTTABELLEN_H
