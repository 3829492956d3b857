/*
 * Looks up design values for flue gas passages in tables fixed at compile time. The two large
 * tables are filled from their anchor rows on first use and kept in function-local statics, so
 * later lookups only read them. A table lookup returns 0 for non-finite input, finds the pair of
 * neighbours on both axes, interpolates twice along one axis and once along the other, and cuts a
 * negative result to zero. The field and line functions go on linearly beyond their corner points,
 * so a caller that cares about the valid range has to compare with trolDiagrammBereich itself.
 */
#include "ofenrechnung/fsttabellen.h"

#include <algorithm>
#include <cmath>

#include "kern/hilfsfunktione.h"

namespace {

// Die vollen Tabellen haben Zeilen alle 20 cm² (Druckverluste, 41 Zeilen)
// bzw. alle 0,5 m (Abkuehlung, 25 Zeilen). Hier stehen nur die Zeilen je
// 100 cm² und je ganzem Meter bis 13 m; die uebrigen (120..180, 220..280,
// ..., 820..880 cm² und 2,5, 3,5, ..., 12,5 m) werden beim ersten Gebrauch
// linear zwischen den Nachbarzeilen aufgefuellt, 13,5 und 14 m wiederholen
// die 13-m-Zeile. Die Nachschlageregeln arbeiten auf den vollen Tabellen.

// Gegebene Zeilen je 100 cm² (100..900), Spalten 40, 35, 30, 25, 20, 15, 10 g/s.
const double druckverlustStuetzzeilen[5][9][7] = {
    { // knick
      { 28.52, 21.44, 14.67, 9.2, 4.95, 2.9, 1.05 },   // 100
      { 18.46, 13.56, 9.12, 5.4, 3.1, 1.71, 0.62 },   // 200
      { 11.25, 8.05, 4.9, 2.9, 1.8, 0.92, 0.29 },   // 300
      { 6.4, 4.3, 2.8, 1.68, 1, 0.47, 0.08 },   // 400
      { 3.4, 2.3, 1.5, 1.02, 0.53, 0.22, 0.02 },   // 500
      { 1.85, 1.25, 0.78, 0.4, 0.23, 0.05, 0.002 },   // 600
      { 0.85, 0.45, 0.2, 0.09, 0.01, 0, 0 },   // 700
      { 0.15, 0.03, 0.01, 0, 0, 0, 0 },   // 800
      { 0, 0, 0, 0, 0, 0, 0 },   // 900
    },
    { // umlenkung
      { 17, 14, 9.35, 5.65, 3.05, 1.8, 0.65 },   // 100
      { 12, 8.6, 5.55, 3.35, 1.9, 1.05, 0.35 },   // 200
      { 7.1, 4.95, 3.05, 1.85, 1.1, 0.55, 0.15 },   // 300
      { 4, 2.6, 1.7, 1.05, 0.6, 0.3, 0.05 },   // 400
      { 2.15, 1.45, 0.9, 0.55, 0.32, 0.15, 0.016 },   // 500
      { 1.15, 0.75, 0.45, 0.25, 0.1, 0.01, 0.001 },   // 600
      { 0.5, 0.25, 0.1, 0.05, 0, 0, 0 },   // 700
      { 0.1, 0.02, 0, 0, 0, 0, 0 },   // 800
      { 0, 0, 0, 0, 0, 0, 0 },   // 900
    },
    { // wende
      { 32, 26, 21, 15, 7.9, 4.63, 1.7 },   // 100
      { 24.1, 19, 13.8, 8.6, 4.9, 2.75, 0.95 },   // 200
      { 16.7, 12.43, 7.85, 4.75, 2.83, 1.35, 0.4 },   // 300
      { 10.3, 6.8, 4.45, 2.65, 1.6, 0.75, 0.1 },   // 400
      { 5.5, 3.7, 2.5, 1.45, 0.82, 0.35, 0 },   // 500
      { 2.9, 1.95, 1.3, 0.6, 0.28, 0.05, 0 },   // 600
      { 1.35, 0.7, 0.35, 0.12, 0.03, 0, 0 },   // 700
      { 0.4, 0, 0, 0, 0, 0, 0 },   // 800
      { 0, 0, 0, 0, 0, 0, 0 },   // 900
    },
    { // tStueck
      { 16.1, 12.2, 8.9, 5.45, 2.92, 1.73, 0.6 },   // 100
      { 10.7, 8.1, 5.3, 3.2, 1.83, 1, 0.37 },   // 200
      { 6.8, 4.75, 2.9, 1.77, 1.05, 0.5, 0.17 },   // 300
      { 3.8, 2.5, 1.65, 0.97, 0.58, 0.28, 0.03 },   // 400
      { 2.03, 1.35, 0.87, 0.53, 0.32, 0.13, 0.001 },   // 500
      { 1.08, 0.72, 0.45, 0.22, 0.1, 0.02, 0 },   // 600
      { 0.5, 0.27, 0.13, 0.04, 0.01, 0, 0 },   // 700
      { 0.1, 0.01, 0, 0, 0, 0, 0 },   // 800
      { 0, 0, 0, 0, 0, 0, 0 },   // 900
    },
    { // reibung
      { 21.25, 16.483, 15.5, 12.3, 8.65, 5.1, 1.5 },   // 100
      { 13.375, 10.567, 9.5, 7.35, 5.25, 3.05, 0.86 },   // 200
      { 5.5, 4.65, 3.8, 2.9, 2.05, 1.15, 0.25 },   // 300
      { 2.75, 2.3, 1.85, 1.4, 0.95, 0.52, 0.08 },   // 400
      { 2.07, 1.73, 1.4, 1.05, 0.72, 0.38, 0.05 },   // 500
      { 1.52, 1.25, 1.03, 0.78, 0.52, 0.28, 0.02 },   // 600
      { 1.03, 0.85, 0.7, 0.52, 0.35, 0.19, 0.01 },   // 700
      { 0.62, 0.52, 0.4, 0.31, 0.2, 0.1, 0.005 },   // 800
      { 0.29, 0.25, 0.2, 0.17, 0.12, 0.05, 0.002 },   // 900
    },
};
// Gegebene Zeilen je ganzem Meter (2..13 m), Spalten 100..900 cm².
const double abkuehlungStuetzzeilen[3][12][9] = {
    { // leicht
      { 982, 990, 998, 1003, 1020, 1038, 1065, 1105, 1158 },   // 2 m
      { 972, 979, 986, 995, 1009, 1028, 1054, 1092, 1147 },   // 3 m
      { 947, 953, 961, 971, 982, 1000, 1028, 1065, 1118 },   // 4 m
      { 918, 925, 932, 940, 953, 970, 995, 1032, 1082 },   // 5 m
      { 896, 902, 910, 918, 930, 946, 972, 1006, 1056 },   // 6 m
      { 880, 886, 892, 900, 912, 930, 954, 988, 1036 },   // 7 m
      { 865, 872, 878, 886, 898, 914, 938, 974, 1020 },   // 8 m
      { 856, 862, 868, 876, 888, 904, 928, 962, 1008 },   // 9 m
      { 848, 854, 861, 870, 880, 896, 920, 954, 1000 },   // 10 m
      { 844, 850, 856, 864, 876, 892, 914, 948, 995 },   // 11 m
      { 840, 846, 852, 860, 872, 888, 911, 944, 990 },   // 12 m
      { 839, 844, 850, 859, 870, 886, 910, 943, 989 },   // 13 m
    },
    { // mittelschwer
      { 940, 948, 954, 964, 977, 996, 1023, 1062, 1116 },   // 2 m
      { 930, 936, 944, 954, 968, 984, 1011, 1050, 1103 },   // 3 m
      { 907, 912, 921, 930, 943, 960, 986, 1024, 1077 },   // 4 m
      { 878, 884, 892, 901, 913, 930, 956, 992, 1042 },   // 5 m
      { 856, 864, 870, 878, 890, 907, 932, 967, 1016 },   // 6 m
      { 841, 848, 854, 863, 875, 892, 916, 950, 999 },   // 7 m
      { 828, 834, 840, 849, 860, 876, 900, 935, 982 },   // 8 m
      { 818, 824, 831, 840, 850, 867, 890, 924, 972 },   // 9 m
      { 811, 817, 824, 832, 843, 860, 883, 916, 963 },   // 10 m
      { 807, 813, 820, 828, 839, 854, 878, 911, 958 },   // 11 m
      { 804, 809, 816, 824, 835, 851, 874, 908, 954 },   // 12 m
      { 802, 808, 814, 822, 834, 850, 872, 906, 952 },   // 13 m
    },
    { // schwer
      { 903, 909, 917, 927, 940, 958, 985, 1024, 1077 },   // 2 m
      { 893, 900, 907, 916, 929, 948, 974, 1012, 1066 },   // 3 m
      { 870, 876, 884, 893, 906, 924, 950, 988, 1039 },   // 4 m
      { 843, 850, 857, 866, 878, 895, 921, 957, 1008 },   // 5 m
      { 822, 829, 836, 844, 856, 873, 898, 934, 983 },   // 6 m
      { 807, 813, 820, 829, 840, 856, 882, 916, 964 },   // 7 m
      { 794, 800, 807, 815, 826, 843, 867, 902, 950 },   // 8 m
      { 785, 791, 798, 806, 818, 834, 857, 892, 938 },   // 9 m
      { 779, 785, 791, 800, 811, 827, 850, 884, 930 },   // 10 m
      { 774, 781, 787, 795, 806, 822, 845, 880, 926 },   // 11 m
      { 771, 777, 783, 791, 802, 818, 842, 875, 922 },   // 12 m
      { 770, 776, 782, 791, 802, 817, 841, 874, 921 },   // 13 m
    },
};

// Falling order is required: the column search in tabelleDruckverlust stops at the first entry
// below mG. The last entry, 0 g/s, has no given values; its column is filled with zeros.
const double massenstromKopf[8] = { 40, 35, 30, 25, 20, 15, 10, 0 };   // g/s
// Must match querschnittZeile: (900 - 100) / 20 + 1 = 41 rows, so index 40 is 900 cm².
constexpr int zeilenDruckverlust = 41;   // 100, 120, ..., 900 cm²
constexpr int zeilenAbkuehlung = 25;     // 2, 2,5, ..., 14 m

double querschnittZeile(int i) { return 100.0 + 20.0 * i; }
double laengeZeile(int i) { return 2.0 + 0.5 * i; }
double querschnittSpalte(int j) { return 100.0 + 100.0 * j; }

struct DruckverlustTabellen
{
    // Indexed by table, cross-section row and mass flow column; the eighth column is the added 0
    // g/s.
    double wert[anzahlDruckverlustTabellen][zeilenDruckverlust][8];
};

struct AbkuehlungTabellen
{
    // Indexed by variant, length row and cross-section column. The cross-section is the column
    // here, but the row in DruckverlustTabellen.
    double wert[3][zeilenAbkuehlung][9];
};

// The static local is initialised once, by the first caller, and C++ makes concurrent first
// callers wait for it.
const DruckverlustTabellen &druckverlustTabellen()
{
    static const DruckverlustTabellen tabellen = [] {
        DruckverlustTabellen t{};
        for (int k = 0; k < anzahlDruckverlustTabellen; ++k) {
            for (int i = 0; i < zeilenDruckverlust; ++i) {
                // Without the limit of 7 the last row, i = 40, would give g = 8 and read a tenth
                // anchor row that does not exist. With it, g = 7 and anteil = 1, which yields the
                // 900 cm² row itself. Example i = 7 (240 cm²): g = 1, anteil = 0.4, so the first
                // value of the first table is 18.46 + (11.25 - 18.46) * 0.4 = 15.576.
                const int g = std::min(i / 5, 7);          // gegebene Zeile darunter
                const double anteil = (i - 5 * g) / 5.0;   // 0..1 bis zur naechsten
                for (int j = 0; j < 7; ++j) {
                    const double a = druckverlustStuetzzeilen[k][g][j];
                    const double b = druckverlustStuetzzeilen[k][g + 1][j];
                    t.wert[k][i][j] = a + (b - a) * anteil;
                }
                // No flow means no loss; this column lets flows below 10 g/s fall linearly to
                // zero.
                t.wert[k][i][7] = 0.0;   // Spalte 0 g/s
            }
        }
        return t;
    }();
    return tabellen;
}

const AbkuehlungTabellen &abkuehlungTabellen()
{
    static const AbkuehlungTabellen tabellen = [] {
        AbkuehlungTabellen t{};
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < zeilenAbkuehlung; ++i) {
                for (int j = 0; j < 9; ++j) {
                    double w;
                    // This test has to come first: i = 23 (13.5 m) is odd and would otherwise read
                    // anchor row 12, one past the end. Example for a half metre, i = 1 (2.5 m),
                    // first variant, 100 cm²: (982 + 972) / 2 = 977.
                    if (i >= 22)          // ab 13 m gilt die 13-m-Zeile
                        w = abkuehlungStuetzzeilen[k][11][j];
                    else if (i % 2 == 0)  // ganze Meter: gegeben
                        w = abkuehlungStuetzzeilen[k][i / 2][j];
                    else                  // halbe Meter: Mitte der Nachbarn
                        w = (abkuehlungStuetzzeilen[k][i / 2][j]
                             + abkuehlungStuetzzeilen[k][i / 2 + 1][j]) / 2.0;
                    t.wert[k][i][j] = w;
                }
            }
        }
        return t;
    }();
    return tabellen;
}

// Needed because extrapolated lines can cross zero. A NaN fails the comparison and is passed on
// unchanged.
double nichtNegativ(double x) { return x < 0.0 ? 0.0 : x; }

// The initialisers follow the member order of VierPunktFeld, with f21 before f12: 4.85 belongs to
// 25 g/s at 350 °C, 1.55 to 5 g/s at 800 °C. Swapping the two would still compile.
const VierPunktFeld feldA2006 { 5, 25, 350, 800, 0.5, 4.85, 1.55, 11.45 };
const VierPunktFeld feldB2006 { 5, 25, 350, 800, 0.65, 5.4, 2.4, 12.9 };
const VierPunktFeld feldC2006 { 5, 25, 350, 800, 1.9, 4.62, 1.95, 5.4 };
const VierPunktFeld feldD2006 { 5, 25, 350, 800, 0.55, 6.1, 1.1, 9.1 };
// The 2010 fields end at 325 and 700 °C, as does the line in trolGerade2010; change these limits
// together.
const VierPunktFeld feldA2010 { 5, 25, 325, 700, 0.55, 5.1, 1.5, 11.3 };
const VierPunktFeld feldB2010 { 5, 25, 325, 700, 0.8, 5.7, 2.3, 12.75 };
const VierPunktFeld feldC2010 { 5, 25, 325, 700, 1.9, 4.65, 1.95, 5.4 };
const VierPunktFeld feldD2010 { 5, 25, 325, 700, 0.58, 6.2, 1.1, 9.1 };

// Bypass je g/s von 5 bis 25
const double bypassA[21] = { 18, 19, 20, 21, 23, 26, 28, 28, 29, 30, 31,
                             33, 35, 36, 38, 38, 39, 40, 42, 43, 44 };
const double bypassB[21] = { 21, 23, 25, 26, 27, 29, 31, 33, 34, 35, 37,
                             38, 40, 42, 44, 45, 46, 47, 48, 49, 51 };

// Inside 5..25 g/s the value is a step, not an interpolation; outside, it lies on the straight
// line through the first and last entries. Example with bypassA: 7.2 g/s takes the entry for 8
// g/s, 21, while 30 g/s gives 44 + 5 * 1.3 = 50.5. The array reference parameter makes the
// compiler insist on exactly 21 entries.
double bypass(const double (&spalte)[21], double mG)
{
    if (mG >= 5.0 && mG <= 25.0) {
        // Stufe: die erste Zeile mit mindestens mG
        for (int i = 0; i < 21; ++i) {
            // For i = 20 the left side is 25, so the loop returns for every mG admitted by the
            // range test.
            if (5.0 + i >= mG)
                return spalte[i];
        }
    }
    return interpoliere(mG, 5.0, spalte[0], 25.0, spalte[20]);
}

// Heizgasrohr 2: Zeilen 10..40 g/s, Spalten Dh 0,14 und 0,25 m
const double rohrMassenstrom[7] = { 10, 15, 20, 25, 30, 35, 40 };
// The order of the two columns turns over at high flow: at 30 g/s the narrow pipe still has the
// larger value, from 35 g/s the wide one does. Do not assume that a larger Dh means less cooling.
const double rohrAbkuehlung[7][2] = { { 9.8, 8.7 }, { 8.4, 7.6 }, { 7.4, 6.8 }, { 6.5, 6.25 },
                                       { 5.9, 5.8 }, { 5.4, 5.5 }, { 4.9, 5.23 } };

} // namespace

// Worked example for table 0, 22 g/s and 250 cm²: the rows are 240 and 260 cm², the columns 25 and
// 20 g/s. Along A, the first column gives 4.15 (between 4.4 and 3.9), the second 2.45 (between
// 2.58 and 2.32). Along mG the result is 2.45 + 0.4 * 1.7 = 3.13 Pa.
double tabelleDruckverlust(int tabelle, double mG, double A)
{
    // The table number is an array index, and NaN would pass through the limits below, so both are
    // refused first.
    if (tabelle < 0 || tabelle >= anzahlDruckverlustTabellen || !std::isfinite(mG)
        || !std::isfinite(A))
        return 0.0;
    const auto &t = druckverlustTabellen().wert[tabelle];
    // Only the upper end needs a limit. A negative mG finds no smaller column, stays at s = 7, is
    // extrapolated below zero and ends as 0.
    mG = std::min(mG, 40.0);
    A = std::clamp(A, 100.0, 900.0);
    // Spaltenpaar: erste Spalte mit kleinerem Massenstrom und die davor
    int s = 7;
    for (int j = 1; j < 8; ++j) {
        if (massenstromKopf[j] < mG) {
            s = j;
            break;
        }
    }
    // Zeilenpaar: erste Zeile ab 120 cm² mit mindestens A und die davor
    int z = zeilenDruckverlust - 1;
    // Starting at 1 keeps z - 1 valid: 100 cm² uses rows 0 and 1. As A is at most 900, the last
    // row always satisfies the test.
    for (int i = 1; i < zeilenDruckverlust; ++i) {
        if (querschnittZeile(i) >= A) {
            z = i;
            break;
        }
    }
    const double a1 = querschnittZeile(z - 1);
    const double a2 = querschnittZeile(z);
    const double w1 = interpoliere(A, a1, t[z - 1][s - 1], a2, t[z][s - 1]);
    const double w2 = interpoliere(A, a1, t[z - 1][s], a2, t[z][s]);
    return nichtNegativ(interpoliere(mG, massenstromKopf[s - 1], w1, massenstromKopf[s], w2));
}

// Without this check a negative A would be raised to 100 cm² and return the highest loss of the
// table. An A from 0 to below 100 is still treated as 100. NaN fails both comparisons and is
// turned into 0 by tabelleDruckverlust.
static double dpTabelle(int tabelle, double mG, double A)
{
    if (A < 0.0 || mG <= 0.0)
        return 0.0;
    return tabelleDruckverlust(tabelle, mG, A);
}

double dp90Knick(double mG, double A) { return dpTabelle(TabelleKnick90, mG, A); }
double dp90Umlenkung(double mG, double A) { return dpTabelle(TabelleUmlenkung90, mG, A); }
double dp180Wende(double mG, double A) { return dpTabelle(TabelleWende180, mG, A); }
double dpTStueck(double mG, double A) { return dpTabelle(TabelleTStueck, mG, A); }
double dpProMeter(double mG, double A) { return dpTabelle(TabelleProMeter, mG, A); }

// Worked example for variant 0, 4.25 m and 250 cm²: the columns are 200 and 300 cm², the rows 4
// and 4.5 m. The 4 m row gives 957, the 4.5 m row 942.75, and halfway between them lies 949.875.
// This is not yet a temperature drop; it still has to be divided by the mass flow.
double tabelle15544Zug(double L, double A, int variante)
{
    if (!std::isfinite(L) || !std::isfinite(A))
        return 0.0;
    const int k = (variante == 0 || variante == 1) ? variante : 2;
    const auto &t = abkuehlungTabellen().wert[k];
    // Values off the grid take the edge value instead of being extrapolated, so a passage of 1 m
    // is read as 2 m.
    L = std::clamp(L, 2.0, 14.0);
    A = std::clamp(A, 100.0, 900.0);
    int s = 8;
    for (int j = 1; j < 9; ++j) {
        if (querschnittSpalte(j) >= A) {
            s = j;
            break;
        }
    }
    int z = zeilenAbkuehlung - 1;
    for (int i = 1; i < zeilenAbkuehlung; ++i) {
        if (laengeZeile(i) >= L) {
            z = i;
            break;
        }
    }
    // Interpolates across the columns within each length row first, then between the two rows; the
    // row index comes first in t.
    const double a1 = querschnittSpalte(s - 1);
    const double a2 = querschnittSpalte(s);
    const double w1 = interpoliere(A, a1, t[z - 1][s - 1], a2, t[z - 1][s]);
    const double w2 = interpoliere(A, a1, t[z][s - 1], a2, t[z][s]);
    return nichtNegativ(interpoliere(L, laengeZeile(z - 1), w1, laengeZeile(z), w2));
}

// Example with feldA2006 at 15 g/s and 575 °C, the centre of the field: 2.675 at 350 °C, 6.5 at
// 800 °C, result 4.5875. The two intermediate values may be negative outside the field and are
// deliberately left uncut; only the end result is limited.
double interpoliereFeld(double x, double y, const VierPunktFeld &feld)
{
    const double beiY1 = interpoliere(x, feld.x1, feld.f11, feld.x2, feld.f21);
    const double beiY2 = interpoliere(x, feld.x1, feld.f12, feld.x2, feld.f22);
    return nichtNegativ(interpoliere(y, feld.y1, beiY1, feld.y2, beiY2));
}

double trolWertA2006(double mG, double t) { return interpoliereFeld(mG, t, feldA2006); }
double trolWertB2006(double mG, double t) { return interpoliereFeld(mG, t, feldB2006); }
double trolWertC2006(double mG, double t) { return interpoliereFeld(mG, t, feldC2006); }
double trolWertD2006(double mG, double t) { return interpoliereFeld(mG, t, feldD2006); }
double trolWertA2010(double mG, double t) { return interpoliereFeld(mG, t, feldA2010); }
double trolWertB2010(double mG, double t) { return interpoliereFeld(mG, t, feldB2010); }
double trolWertC2010(double mG, double t) { return interpoliereFeld(mG, t, feldC2010); }
double trolWertD2010(double mG, double t) { return interpoliereFeld(mG, t, feldD2010); }

// The value functions give no sign that an input lies outside the diagram; comparing with these
// limits reveals it.
TrolDiagrammBereich trolDiagrammBereich(bool trol2006)
{
    // Alle Felder einer Ausgabe haben dieselben Stuetzstellen.
    const VierPunktFeld &f = trol2006 ? feldA2006 : feldA2010;
    return TrolDiagrammBereich{f.x1, f.x2, f.y1, f.y2};
}

// Halfway, at 575 °C, the line gives (24.5 + 33.9) / 2 = 29.2 cm² per g/s.
double trolGerade2006(double t) { return nichtNegativ(interpoliere(t, 350.0, 24.5, 800.0, 33.9)); }
double trolGerade2010(double t) { return nichtNegativ(interpoliere(t, 325.0, 24.85, 700.0, 33.65)); }
double trolGerade2006B(double t) { return trolGerade2006(t); }
double trolGerade2010B(double t) { return trolGerade2010(t); }

double trolTabelle5bis25A(double mG) { return bypass(bypassA, mG); }
double trolTabelle5bis25B(double mG) { return bypass(bypassB, mG); }

// Unlike the diagram functions, this one holds the edge value outside its table. Example for Dh =
// 0.195 m and 12 g/s: 9.25 at 10 g/s and 8.0 at 15 g/s give 9.25 - 0.4 * 1.25 = 8.75 K.
double heizgasrohrAbkuehlung(double Dh, double mG)
{
    if (!std::isfinite(Dh) || !std::isfinite(mG))
        return 0.0;
    Dh = std::clamp(Dh, 0.14, 0.25);
    mG = std::clamp(mG, 10.0, 40.0);
    int z = 6;
    for (int i = 1; i < 7; ++i) {
        if (rohrMassenstrom[i] >= mG) {
            z = i;
            break;
        }
    }
    const double w1 = interpoliere(Dh, 0.14, rohrAbkuehlung[z - 1][0], 0.25, rohrAbkuehlung[z - 1][1]);
    const double w2 = interpoliere(Dh, 0.14, rohrAbkuehlung[z][0], 0.25, rohrAbkuehlung[z][1]);
    return nichtNegativ(interpoliere(mG, rohrMassenstrom[z - 1], w1, rohrMassenstrom[z], w2));
}

double zetaUmlenkungTabelle(int form, double abm1, double abm2, double winkel)
{
    // Ein negativer, unendlicher oder unsinnig grosser Winkel (aus einer
    // Datei) gibt keine Umlenkung statt eines Ueberlaufs.
    if (!std::isfinite(winkel) || winkel <= 0.0 || winkel > 1.0e6)
        return 0.0;
    // A ratio of 1, and with it 1.2 per 90 degrees, applies to forms 0 and 1 and when the
    // dimensions yield no usable ratio. The test of abm1 also prevents a division by zero.
    double verhaeltnis = 1.0;
    if (form > 1 && abm1 > 0.0 && std::isfinite(abm2))
        verhaeltnis = std::clamp(abm2 / abm1, 0.25, 2.0);
    // Three line pieces through 0.25/2.1, 0.5/1.7, 1.0/1.2 and 2.0/0.6; they share their end
    // points, so the value does not jump at a boundary.
    double zeta90;
    if (verhaeltnis <= 0.5)
        zeta90 = interpoliere(verhaeltnis, 0.25, 2.1, 0.5, 1.7);
    else if (verhaeltnis <= 1.0)
        zeta90 = interpoliere(verhaeltnis, 0.5, 1.7, 1.0, 1.2);
    else
        zeta90 = interpoliere(verhaeltnis, 1.0, 1.2, 2.0, 0.6);

    // Fractions of a degree are dropped, so 89.9 counts as 89 and does not reach a full right
    // angle.
    const int grad = static_cast<int>(winkel);
    // Integer division counts the whole right angles, and only these depend on the ratio; the
    // remainder uses fixed values. Example 170 degrees with ratio 1: 1.2 for 90, 0.7 for 60 and
    // 0.2 for the remaining 20 give 2.1.
    double zeta = (grad / 90) * zeta90;
    int rest = grad % 90;
    // The order from large to small matters, and at most one of the three steps applies: after 60
    // less than 30 is left, after 45 less than 15.
    if (rest >= 60) {
        zeta += 0.7;
        rest -= 60;
    }
    if (rest >= 45) {
        zeta += 0.4;
        rest -= 45;
    }
    if (rest >= 30) {
        zeta += 0.3;
        rest -= 30;
    }
    // Integer division again: only full tens count, so a remainder of 50 gives 0.4 for 45 and
    // nothing for the last 5 degrees.
    zeta += 0.1 * (rest / 10);
    return zeta;
}
