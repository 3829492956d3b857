/*
 * Holds the data of one draught regulator, converts it to and from key=value lines, and fills its
 * markers in the printout. lesen and schreiben use the same keys, and group and position pass a
 * range check on the way in. The calculation results are plain fields that start at zero and are
 * printed by ersetzePlatzhalterLang; of these, only mNL and a0 are also stored. Independent of
 * that state, the static functions pick a group from area and wall resistance and solve its
 * characteristic curve for the air flow.
 */
#include "datensaetze/nebenluftvorrichtung.h"

#include <cmath>

#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

namespace {

// max is inclusive, hence anzahlGruppen - 1 at the callers. A value outside is not moved to the
// nearest limit but becomes 0: with max 5, 5 stays 5, while 6 and -1 both give 0.
int imBereich(int n, int max)
{
    return n >= 0 && n <= max ? n : 0;
}

} // namespace

Nebenluftvorrichtung::Nebenluftvorrichtung()
    : Vorhanden(false),
      Gruppe(0),
      empfGruppe(0),
      GruppeSetzen(true),
      Aktiv(false),
      Pos(0),
      Unterhalb(false),
      tNL(15.0),
      relFeuchte(60.0),
      H2O(1.1),
      a0min(10.0)
{
    ergebnisseLoeschen();
}

// Leaves the inputs, the flags and H2O untouched, but clears mNL and a0, which schreiben stores;
// called before saving, it makes the section carry zeros for both.
void Nebenluftvorrichtung::ergebnisseLoeschen()
{
    mab = 0.0;
    mNL = 0.0;
    mNLmax = 0.0;
    mM = 0.0;
    cpNL = 0.0;
    gaskon = 0.0;
    tM = 0.0;
    wM = 0.0;
    roM = 0.0;
    CO2M = 0.0;
    H2OM = 0.0;
    zeta = 0.0;
    a0 = 0.0;
    PNL = 0.0;
    PBNL = 0.0;
    PFV1 = 0.0;
    PFV2 = 0.0;
    pDynM = 0.0;
}

QString Nebenluftvorrichtung::schreiben() const
{
    using Schluessel::zahlText;
    QString s;
    s += QStringLiteral("Vorhanden=%1\n").arg(Vorhanden ? 1 : 0);
    s += QStringLiteral("Gruppe=%1\n").arg(Gruppe);
    s += QStringLiteral("empfGruppe=%1\n").arg(empfGruppe);
    s += QStringLiteral("GruppeSetzen=%1\n").arg(GruppeSetzen ? 1 : 0);
    s += QStringLiteral("Aktiv=%1\n").arg(Aktiv ? 1 : 0);
    s += QStringLiteral("Pos=%1\n").arg(Pos);
    s += QStringLiteral("tNL=%1\n").arg(zahlText(tNL));
    s += QStringLiteral("relFeuchte=%1\n").arg(zahlText(relFeuchte));
    s += QStringLiteral("mNL=%1\n").arg(zahlText(mNL));
    s += QStringLiteral("a0min=%1\n").arg(zahlText(a0min));
    s += QStringLiteral("a0=%1\n").arg(zahlText(a0));
    s += QStringLiteral("Unterhalb=%1\n").arg(Unterhalb ? 1 : 0);
    return s;
}

int Nebenluftvorrichtung::lesen(const QStringList &lines)
{
    // Wasserdampfgehalt der Nebenluft erst wieder aus der Berechnung.
    H2O = 1.1;

    const Schluessel::Tabelle werte = Schluessel::tabelle(lines);
    // Jeder Schluessel wird gesetzt: fehlt er oder ist er keine Zahl, gilt
    // 0 bzw. false (auch fuer GruppeSetzen und tNL).
    auto zahl = [&werte](const char *schluessel) {
        return Schluessel::zahl(werte, QLatin1String(schluessel));
    };
    auto ganzzahl = [&werte](const char *schluessel) {
        return Schluessel::ganzzahl(werte, QLatin1String(schluessel));
    };

    Vorhanden = ganzzahl("Vorhanden") != 0;
    // Gruppen und Einbauort zeigen in Tabellen und Abschnittslisten: was
    // eine verdorbene Datei ausserhalb bringt, gilt als 0 (wie die Seiten
    // einen Einbauort zuruecksetzen, den die Abschnitte nicht mehr erreichen).
    Gruppe = imBereich(ganzzahl("Gruppe"), anzahlGruppen - 1);
    empfGruppe = imBereich(ganzzahl("empfGruppe"), anzahlGruppen - 1);
    GruppeSetzen = ganzzahl("GruppeSetzen") != 0;
    Aktiv = ganzzahl("Aktiv") != 0;
    Pos = imBereich(ganzzahl("Pos"), maxPos);
    tNL = zahl("tNL");
    relFeuchte = zahl("relFeuchte");
    mNL = zahl("mNL");
    a0min = zahl("a0min");
    a0 = zahl("a0");
    Unterhalb = ganzzahl("Unterhalb") != 0;
    return 0;
}

void Nebenluftvorrichtung::ersetzePlatzhalter(QString &text) const
{
    // Gruppe is an index from 0, the printout counts from 1: index 2 appears as 3.
    Vorlage::wertSetzen(text, QStringLiteral("%nlvGruppe%"), QString::number(Gruppe + 1));
}

void Nebenluftvorrichtung::ersetzePlatzhalterLang(QString &text) const
{
    auto setze = [&text](const char *marke, double wert, int stellen) {
        Vorlage::wertSetzen(text, QLatin1String(marke), zahlTextKomma(wert, stellen, 0));
    };
    Vorlage::wertSetzen(text, QStringLiteral("%nlvGruppe%"), QString::number(Gruppe + 1));
    setze("%nlva0%", a0, 2);
    // Massenstroeme im Ausdruck in g/s
    setze("%nlvmab%", mab * 1000.0, 2);
    setze("%nlvmNL%", mNL * 1000.0, 2);
    setze("%nlvmNLmax%", mNLmax * 1000.0, 2);
    setze("%nlvmM%", mM * 1000.0, 2);
    setze("%nlvcpNL%", cpNL, 1);
    setze("%nlvgaskon%", gaskon, 1);
    setze("%nlvtNL%", tNL, 1);
    setze("%nlvtM%", tM, 2);
    setze("%nlvwM%", wM, 3);
    setze("%nlvroM%", roM, 3);
    setze("%nlvCO2M%", CO2M, 2);
    setze("%nlvrelFeuchte%", relFeuchte, 2);
    setze("%nlvH2O%", H2O, 2);
    setze("%nlvH2OM%", H2OM, 2);
    setze("%nlvzeta%", zeta, 2);
    setze("%nlva0min%", a0min, 2);
    setze("%nlvPNL%", PNL, 2);
    setze("%nlvPBNL%", PBNL, 2);
    setze("%nlvPFV1%", PFV1, 2);
    setze("%nlvPFV2%", PFV2, 2);
}

namespace {
// Flaechengrenzen der Gruppen 1 bis 5 in m² (float wie die Vorlage der Tabelle)
const float gruppenFlaechen[5] = { 0.016f, 0.022f, 0.03f, 0.04f, 0.05f };
// The first index is the group 0..5, the second picks a1 (0) or a2 (1); kennwertA1, kennwertA2 and
// massenstrom rely on this order.
const double gruppenKennwerte[Nebenluftvorrichtung::anzahlGruppen][2] = {
    { 400.0, 120000.0 }, { 200.0, 30000.0 }, { 140.0, 11400.0 },
    { 97.0, 5000.0 }, { 74.0, 2800.0 }, { 48.0, 1260.0 },
};
// Bis zu diesem Waermedurchlasswiderstand (m²K/W) gilt die naechstkleinere Gruppe.
constexpr double wdwKleinereGruppe = 0.17;
}

int Nebenluftvorrichtung::gruppeNachFlaeche(double flaeche)
{
    // The limits must ascend, because the first one not below the area wins: 0.025 m² passes 0.016
    // and 0.022 and stops at 0.03, index 2. Above the last limit no entry matches and index 5
    // remains.
    for (int k = 0; k < 5; ++k)
        if (static_cast<double>(gruppenFlaechen[k]) >= flaeche)
            return k;
    return anzahlGruppen - 1;
}

int Nebenluftvorrichtung::empfohleneGruppe(double flaeche, double wdw)
{
    int gruppe = gruppeNachFlaeche(flaeche);
    // 0.035 m² gives index 3; with a wall resistance of 0.12 it drops to 2. Index 0 has no smaller
    // neighbour and stays.
    if (wdw <= wdwKleinereGruppe && gruppe > 0)
        --gruppe;
    return gruppe;
}

double Nebenluftvorrichtung::kennwertA1(int gruppe)
{
    return gruppenKennwerte[(gruppe >= 0 && gruppe < anzahlGruppen) ? gruppe : 0][0];
}

double Nebenluftvorrichtung::kennwertA2(int gruppe)
{
    return gruppenKennwerte[(gruppe >= 0 && gruppe < anzahlGruppen) ? gruppe : 0][1];
}

double Nebenluftvorrichtung::massenstrom(int gruppe, double dp)
{
    // No fallback to group 0 here, unlike kennwertA1 and kennwertA2: an invalid group means no air
    // flow.
    if (gruppe < 0 || gruppe >= anzahlGruppen)
        return 0.0;
    // dp = a m + b m²
    const double a = gruppenKennwerte[gruppe][0];
    const double b = gruppenKennwerte[gruppe][1];
    // Index 5 with dp = 17.4 Pa: a / (2b) is 0.01905 and the root 0.11905, so m = 0.1 kg/s; put
    // back, 48 * 0.1 + 1260 * 0.01 = 17.4. At dp = 0 both terms cancel to 0.
    return -a / (2.0 * b) + std::sqrt(a * a / (4.0 * b * b) + dp / b);
}
