/*
 * Keeps the inputs of two small calculators, saves and loads them, and computes two values from
 * them: the highest nominal heat output of a room heater and the width of a roof. The name lists,
 * the divisors and the LAI table are tied together by position, since the stored indices select
 * from all of them. lesen corrects indices outside their lists, but the fields are public and can
 * be set directly, so maxNennwaermeleistung checks its indices again before using them.
 */
#include "datensaetze/bimschvdaten.h"

#include "ofenrechnung/ableitbedingungen.h"
#include "kern/schluessel.h"
#include "kern/wertebereiche.h"

#include <cmath>

namespace {

// Hoechste Nennwaermeleistung in kW nach LAI: Feuerstaettenart, Baujahr,
// Raumgroesse; 0 = von der Tabelle nicht erfasst.
const double laiTabelle[BImSchVDaten::anzahlFeuerstaettenarten][BImSchVDaten::anzahlBaujahre]
                       [BImSchVDaten::anzahlRaumgroessen] = {
    {{27, 36, 45, 0, 0}, {17, 23, 28, 33, 38}, {15, 18, 22, 27, 31}, {15, 17, 21, 25, 30}},
    {{13.5, 15, 0, 0, 0}, {8.5, 11.5, 14, 15, 0}, {8, 9, 11, 13.5, 15}, {8, 8.5, 10.5, 12.5, 15}},
    {{11, 14.5, 15, 0, 0}, {8, 9, 11, 13, 15}, {8, 8, 9, 11, 12.5}, {8, 8, 8.5, 10, 12}},
    {{9, 12, 15, 0, 0}, {6, 7.5, 9.5, 11, 13}, {6, 6, 7.5, 9, 10.5}, {6, 6, 7, 8.5, 10}},
};

// The upper end is excluded: with 4 entries, 0 to 3 are valid.
bool imBereich(int n, int anzahl)
{
    return n >= 0 && n < anzahl;
}

// Ein Index, den eine verdorbene Datei ausserhalb der Liste bringt, gilt als 0.
int indexOderNull(int n, int anzahl)
{
    return imBereich(n, anzahl) ? n : 0;
}

} // namespace

// A new record starts with the heat load as the given quantity. lesen does not keep that default:
// without the key isHeizlastAngabe the flag becomes false and the table is used.
BImSchVDaten::BImSchVDaten()
    : heizlastDIN12831(0.0),
      baujahrIndex(0),
      raumgroesseIndex(0),
      feuerstettenartIndex(0),
      isHeizlastAngabe(true),
      AB_QN(10.0),
      AB_Dachneigung(30.0),
      AB_Dachneigung1(20.0),
      AB_AbstandTraufe(3.0),
      AB_AbstandFrist(1.0),
      AB_AbstandDach(2.0),
      AB_NeuAb2022(true),
      AB_AbstandBedingung(false),
      ZVSKPasus(false),
      Dachform(0)
{
}

// The order must match the rows of laiTabelle and the entries of teiler, and saved files store
// only the position. Inserting or moving a name would change the meaning of existing projects.
const QStringList &BImSchVDaten::feuerstaettenartNamen()
{
    static const QStringList namen = {
        QStringLiteral("Heizeinsätze im Grundofenbetriebsprinzip (DIN EN 13229), Speichereinzelfeuerstätten (DIN EN 15250)"),
        QStringLiteral("Kamin- und Kachelofeneinsätze (DIN EN 13229)"),
        QStringLiteral("Raumheizer (DIN EN 13240), Pelletöfen (DIN EN 14785), Heizungsherde (DIN EN 12815) mit Wasserwärmetauscher und Pufferspeicher"),
        QStringLiteral("Raumheizer (DIN EN 13240), Pelletöfen (DIN EN 14785), Heizungsherde (DIN EN 12815) ohne Wasserwärmetauscher"),
    };
    return namen;
}

const QStringList &BImSchVDaten::baujahrNamen()
{
    static const QStringList namen = {
        QStringLiteral("vor 1982"),
        QStringLiteral("1983 - 1994"),
        QStringLiteral("1995 - 2006"),
        QStringLiteral("ab 2007"),
    };
    return namen;
}

const QStringList &BImSchVDaten::raumgroesseNamen()
{
    static const QStringList namen = {
        QStringLiteral("bis 20 m²"),
        QStringLiteral("bis 30 m²"),
        QStringLiteral("bis 40 m²"),
        QStringLiteral("bis 50 m²"),
        QStringLiteral("bis 60 m²"),
    };
    return namen;
}

// One divisor per type of fireplace. A heat load of 3 kW over 24 hours is 72 kWh; divided by 4 for
// index 1 this gives 18 kW, divided by 2 for index 0 it gives 36 kW.
const QList<double> &BImSchVDaten::teiler()
{
    static const QList<double> liste = {2.0, 4.0, 5.0, 6.0};
    return liste;
}

// The keys have to match lesen letter for letter, including unusual spellings such as
// feuerstettenartIndex. Flags are written as 1 or 0.
QString BImSchVDaten::schreiben() const
{
    const auto zahl = Schluessel::zahlText;
    QString s;
    s += QStringLiteral("heizlastDIN12831=%1\n").arg(zahl(heizlastDIN12831));
    s += QStringLiteral("baujahrIndex=%1\n").arg(baujahrIndex);
    s += QStringLiteral("raumgroesseIndex=%1\n").arg(raumgroesseIndex);
    s += QStringLiteral("feuerstettenartIndex=%1\n").arg(feuerstettenartIndex);
    s += QStringLiteral("isHeizlastAngabe=%1\n").arg(isHeizlastAngabe ? 1 : 0);
    s += QStringLiteral("AB_QN=%1\n").arg(zahl(AB_QN));
    s += QStringLiteral("AB_Dachneigung=%1\n").arg(zahl(AB_Dachneigung));
    s += QStringLiteral("AB_Dachneigung1=%1\n").arg(zahl(AB_Dachneigung1));
    s += QStringLiteral("AB_AbstandTraufe=%1\n").arg(zahl(AB_AbstandTraufe));
    s += QStringLiteral("AB_AbstandFrist=%1\n").arg(zahl(AB_AbstandFrist));
    s += QStringLiteral("AB_AbstandDach=%1\n").arg(zahl(AB_AbstandDach));
    s += QStringLiteral("AB_NeuAb2022=%1\n").arg(AB_NeuAb2022 ? 1 : 0);
    s += QStringLiteral("AB_AbstandBedingung=%1\n").arg(AB_AbstandBedingung ? 1 : 0);
    s += QStringLiteral("ZVSKPasus=%1\n").arg(ZVSKPasus ? 1 : 0);
    s += QStringLiteral("Dachform=%1\n").arg(Dachform);
    return s;
}

// Treats the two calculators differently: the LAI fields are overwritten in any case, the others
// only if their key exists, so a file without them leaves the current values in place. The return
// value is 0 on every path and carries no information.
int BImSchVDaten::lesen(const QStringList &lines)
{
    const Schluessel::Tabelle werte = Schluessel::tabelle(lines);
    auto zahl = [&werte](const char *schluessel) {
        return Schluessel::zahl(werte, QLatin1String(schluessel));
    };
    auto ganzzahl = [&werte](const char *schluessel) {
        return Schluessel::ganzzahl(werte, QLatin1String(schluessel));
    };
    auto hat = [&werte](const char *schluessel) {
        return werte.contains(QLatin1String(schluessel));
    };

    // LAI-Rechner: immer gesetzt, fehlend oder unlesbar 0 / false.
    heizlastDIN12831 = zahl("heizlastDIN12831");
    // A stored 7 becomes 0, the first entry, so a damaged file still leads to a valid selection.
    baujahrIndex = indexOderNull(ganzzahl("baujahrIndex"), anzahlBaujahre);
    raumgroesseIndex = indexOderNull(ganzzahl("raumgroesseIndex"), anzahlRaumgroessen);
    feuerstettenartIndex = indexOderNull(ganzzahl("feuerstettenartIndex"), anzahlFeuerstaettenarten);
    isHeizlastAngabe = ganzzahl("isHeizlastAngabe") != 0;

    // Ableitbedingungen: nur vorhandene Schluessel, sonst bleibt der Wert.
    if (hat("AB_QN"))
        AB_QN = zahl("AB_QN");
    if (hat("AB_Dachneigung"))
        AB_Dachneigung = zahl("AB_Dachneigung");
    if (hat("AB_Dachneigung1"))
        AB_Dachneigung1 = zahl("AB_Dachneigung1");
    if (hat("AB_AbstandTraufe"))
        AB_AbstandTraufe = zahl("AB_AbstandTraufe");
    if (hat("AB_AbstandFrist"))
        AB_AbstandFrist = zahl("AB_AbstandFrist");
    if (hat("AB_AbstandDach"))
        AB_AbstandDach = zahl("AB_AbstandDach");
    if (hat("AB_NeuAb2022"))
        AB_NeuAb2022 = ganzzahl("AB_NeuAb2022") != 0;
    if (hat("AB_AbstandBedingung"))
        AB_AbstandBedingung = ganzzahl("AB_AbstandBedingung") != 0;
    if (hat("ZVSKPasus"))
        ZVSKPasus = ganzzahl("ZVSKPasus") != 0;
    // setDachform does not make this check; it stores any number.
    if (hat("Dachform"))
        Dachform = indexOderNull(ganzzahl("Dachform"), anzahlDachformen);
    return 0;
}

double BImSchVDaten::maxNennwaermeleistung() const
{
    // Indizes koennen auch von aussen gesetzt sein: ausserhalb der Tabelle 0 kW.
    if (!imBereich(feuerstettenartIndex, anzahlFeuerstaettenarten))
        return 0.0;
    if (!isHeizlastAngabe) {
        if (!imBereich(baujahrIndex, anzahlBaujahre) || !imBereich(raumgroesseIndex, anzahlRaumgroessen))
            return 0.0;
        // Type 1, building year 2 and room size 1 select 9 kW. A 0 in the table means not covered,
        // so callers cannot tell it from an invalid index.
        return laiTabelle[feuerstettenartIndex][baujahrIndex][raumgroesseIndex];
    }
    // Eine Heizlast ausserhalb ihres Bereichs gibt kein Ergebnis (0: kein Hinweis).
    if (!wb::bereich(wb::LaiHeizlast).gueltig(heizlastDIN12831))
        return 0.0;
    // Heizlast ueber 24 h, verteilt nach der Art der Feuerstaette
    return heizlastDIN12831 * 24.0 / teiler().at(feuerstettenartIndex);
}

// Derives the full width from the horizontal distances on the chimney side. With 3 m to the eaves
// and 1 m to the ridge, w is 4 m: a single-pitch roof gives 4 m, a symmetrical one 8 m.
double BImSchVDaten::dachbreite() const
{
    // Traufe + First ergibt die Schornsteinseite w.
    const double w = AB_AbstandTraufe + AB_AbstandFrist;
    if (Dachform == 3)
        return w;   // Pultdach: nur eine Dachflaeche
    if (Dachform == 2) {
        // Asymmetrisches Satteldach, beide Traufen gleich hoch:
        // w * tan(alpha) = (b - w) * tan(alpha1)  =>  b = w * (1 + tan(alpha) / tan(alpha1))
        const double t = std::tan(AB_Dachneigung * Ableitbedingungen::gradZuRad);
        // std::tan expects radians, hence the factor. With w = 4 m, 30 degrees on the chimney side
        // and 20 degrees on the other, the width is 4 * (1 + 0.577 / 0.364), about 10.3 m.
        const double t1 = std::tan(AB_Dachneigung1 * Ableitbedingungen::gradZuRad);
        // A second slope of 0 degrees would mean a division by zero. In that case, or with a
        // negative or non-finite tangent, the calculation falls through to the symmetrical width
        // below.
        if (t1 > 0.0 && std::isfinite(t) && std::isfinite(t1))
            return w * (1.0 + t / t1);
    }
    return w * 2.0;
}
