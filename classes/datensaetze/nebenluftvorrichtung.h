#ifndef NEBENLUFTVORRICHTUNG_H
#define NEBENLUFTVORRICHTUNG_H

#include <QString>
#include <QStringList>

// Nebenluftvorrichtung (NLV, Zugbegrenzer) der Abgasanlage: Einbauort,
// Gruppe nach DIN 4795, Zustand der Nebenluft und die Ergebnisse der
// Abgasberechnung mit NLV. Abschnitt "<NLV>" (nur bei vorhandenNLV > 0).
class Nebenluftvorrichtung
{
public:
    static constexpr int anzahlGruppen = 6;   // Gruppen 1 bis 6, Index 0 bis 5
    static constexpr int maxPos = 4;          // k = zwischen Abschnitt k und k + 1, hoechstens 5 Abschnitte

    Nebenluftvorrichtung();

    // Gruppen nach DIN 4795: empfohlene Gruppe (0..5) fuer einen Abschnitt
    // mit der Querschnittsflaeche A (m²) und dem Waermedurchlasswiderstand
    // seiner Wand (m²K/W); Kennwerte a1 (Pa s/kg) und a2 (Pa (s/kg)²) der
    // Kennlinie dp = a1 m + a2 m² einer Gruppe (ausserhalb 0..5: Gruppe 1).
    static int empfohleneGruppe(double flaeche, double wdw);
    static double kennwertA1(int gruppe);
    static double kennwertA2(int gruppe);
    // Gruppe (0..5) allein nach der Querschnittsflaeche A (m²)
    static int gruppeNachFlaeche(double flaeche);
    // Nebenluftmassenstrom (kg/s) der Gruppe bei dp (Pa): positive Wurzel
    // der Kennlinie; 0 ausserhalb der Gruppen 0..5
    static double massenstrom(int gruppe, double dp);

    void ergebnisseLoeschen();

    QString schreiben() const;
    int lesen(const QStringList &lines);
    void ersetzePlatzhalter(QString &text) const;
    void ersetzePlatzhalterLang(QString &text) const;

    // Eingaben und Zustand
    bool Vorhanden;
    int Gruppe;            // gewaehlte Gruppe 0..5
    int empfGruppe;        // empfohlene Gruppe 0..5
    bool GruppeSetzen;     // gewaehlte Gruppe folgt der Empfehlung
    bool Aktiv;            // letzte Berechnung hat die NLV beruecksichtigt
    int Pos;               // Einbauort, 0 = am Geraet bzw. am Eintritt in den Schornstein
    bool Unterhalb;        // im Schornstein unterhalb des Abgaseintritts

    // Nebenluft und Ergebnisse
    double mab;            // kg/s
    double mNL;            // kg/s, auch gespeichert
    double mNLmax;         // kg/s
    double mM;             // kg/s, mab + mNL
    double cpNL;           // J/(kg K)
    double gaskon;         // J/(kg K)
    double tNL;            // Grad C, Eingabe
    double tM;             // Grad C
    double wM;             // m/s
    double roM;            // kg/m3
    double CO2M;           // %
    double relFeuchte;     // %, Eingabe
    double H2O;            // %, bis zur Berechnung 1,1
    double H2OM;           // %
    double zeta;
    double a0;             // Pa, Einstelldruck, auch gespeichert
    double a0min;          // Pa, Eingabe
    double PNL;            // Pa
    double PBNL;           // Pa
    double PFV1;           // Pa
    double PFV2;           // Pa
    double pDynM;          // Pa, 0,5 roM wM^2
};

#endif // NEBENLUFTVORRICHTUNG_H
