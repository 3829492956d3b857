/*
 * Supplies the outdoor air temperature, pressure and density for a site and holds the ambient
 * temperatures around the chimney. tL() decides which outdoor temperature applies, luftdruck()
 * combines it with GeoHoehe in the barometric formula, and both densities divide that pressure by
 * a gas constant and an absolute temperature. The data goes to and from the project file as one
 * key=value line per field, and the two placeholder methods write the derived values into print
 * templates. Where no project is passed, tL() asks Projekt::oder for one, so the printed
 * temperature can depend on the project type.
 */
#include "datensaetze/umgebung.h"
#include "kern/konstanten.h"

#include <QtMath>

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

namespace {

// Dieselben Konstanten wie in der Abgasberechnung.
constexpr double p0 = 97000.0;      // Pa, Bezugsdruck
using Konst::g;          // m/s2
using Konst::R_L;                 // J/(kg K), Gaskonstante Luft
using Konst::T0;       // K

// Absolute Temperatur in K. Unter dem absoluten Nullpunkt liegt nur eine
// verdorbene Datei; 1 K haelt Druck und Dichte endlich.
double kelvin(double t)
{
    // The result is a divisor in the pressure and density formulas. Without the lower bound, an
    // input of -300 would give a negative temperature, and the pressure would rise with height
    // instead of falling.
    return qMax(t + T0, 1.0);
}

double druckBei(double geoHoehe, double t)
{
    // Barometric formula for a uniform air temperature: height 0 gives exactly p0, and a negative
    // height gives more. For 325 m and 15 °C the exponent is about -0.038, so the result is about
    // 93,300 Pa.
    return p0 * qExp(-g * geoHoehe / (kelvin(t) * R_L));
}

} // namespace

// The second member of each pair is the fixed flag, so every default starts as not fixed by the
// user. These values matter after loading too, because lesen() leaves a pair untouched when its
// key has no value.
Umgebung::Umgebung()
    : GeoHoehe(325.0),
      tLVorgabe{15.0, false},
      tL4PzMax{-15.0, false},
      Zulufttemperatur(15.0),
      LuftKategorie(0),
      FoerderdruckZuluft(4.0),
      tuo_feucht{-15.0, false},
      tuo_trocken{0.0, false},
      tub{15.0, false},
      tuh{20.0, false},
      tuu{0.0, false},
      tuo_gle_feucht5P{-15.0, false},
      tuo_gle_trocken{0.0, false},
      tub_gle{15.0, false},
      tuh_gle{20.0, false},
      tul_gle_5M{15.0, false},
      tuu_gle_5M{15.0, false},
      tuu_gle_5P{0.0, false},
      tuo_geg_feucht{-15.0, false},
      tuo_geg_trocken{0.0, false},
      tub_geg{0.0, false},
      tuh_geg{0.0, false},
      tul_geg_5M{0.0, false},
      tuu_geg_5M{0.0, false},
      tuo(0.0)
{
}

double Umgebung::tL(const Projekt *projekt) const
{
    // The flag is tested before the project type, so a fixed value wins for every type. An unfixed
    // 15 counts as 0 in an EN 15544 project and as 15 in any other; a fixed 15 stays 15 in both.
    if (tLVorgabe.fest)
        return tLVorgabe.wert;
    // EN 15544 rechnet ohne Vorgabe mit 0 Grad C Aussenluft.
    if (Projekt::oder(projekt).typ == Projekt::TypGrundofen15544)
        return 0.0;
    return tLVorgabe.wert;
}

double Umgebung::luftdruck(const Projekt *projekt) const
{
    // The project only influences the temperature; the height is taken from this record.
    return druckBei(GeoHoehe, tL(projekt));
}

double Umgebung::luftdruckTL4PzMax() const
{
    // Takes the stored value directly, so neither its flag nor the project type has an effect.
    // Colder air thins out faster with height: at 325 m and -15 °C this gives about 92,900 Pa,
    // against about 93,300 Pa at 15 °C.
    return druckBei(GeoHoehe, tL4PzMax.wert);
}

// Beide Dichten mit dem Druck dieses Datensatzes: fuer den des Projekts ist
// das derselbe Wert, eine Kopie (Vorgabendialog, Projektkopie) bleibt bei
// ihrer eigenen Standorthoehe.
double Umgebung::luftdichte(const Projekt *projekt) const
{
    // Ideal gas law, density = p / (R_L * T). The defaults of 325 m and 15 °C give about 1.1
    // kg/m3.
    return luftdruck(projekt) / (R_L * kelvin(tL(projekt)));
}

double Umgebung::luftdichte0(const Projekt *projekt) const
{
    // Only the density is referred to 0 °C; the pressure still belongs to tL(). Both densities are
    // therefore equal exactly when tL() is 0, and this one is the larger when the outdoor air is
    // warmer.
    return luftdruck(projekt) / (R_L * T0);
}

QString Umgebung::schreiben() const
{
    using Schluessel::zahlText;
    QString s;
    s += QStringLiteral("GeoHoehe=%1\n").arg(zahlText(GeoHoehe));
    s += QStringLiteral("FoerderdruckZuluft=%1\n").arg(zahlText(FoerderdruckZuluft));
    s += QStringLiteral("LuftKategorie=%1\n").arg(LuftKategorie);
    s += QStringLiteral("Zulufttemperatur=%1\n").arg(zahlText(Zulufttemperatur));
    // Stores the input together with its flag, not the result of tL(). The 0 °C that applies to EN
    // 15544 therefore never ends up in the file, and the entered value is back when the project
    // type changes.
    s += QStringLiteral("tL=%1\n").arg(schreibeWertMitFlag(tLVorgabe));
    s += QStringLiteral("tL4PzMax=%1\n").arg(schreibeWertMitFlag(tL4PzMax));
    s += QStringLiteral("tuo_feucht=%1\n").arg(schreibeWertMitFlag(tuo_feucht));
    s += QStringLiteral("tuo_trocken=%1\n").arg(schreibeWertMitFlag(tuo_trocken));
    s += QStringLiteral("tub=%1\n").arg(schreibeWertMitFlag(tub));
    s += QStringLiteral("tuh=%1\n").arg(schreibeWertMitFlag(tuh));
    s += QStringLiteral("tuu=%1\n").arg(schreibeWertMitFlag(tuu));
    s += QStringLiteral("tuo_gle_feucht5P=%1\n").arg(schreibeWertMitFlag(tuo_gle_feucht5P));
    s += QStringLiteral("tuo_gle_trocken=%1\n").arg(schreibeWertMitFlag(tuo_gle_trocken));
    s += QStringLiteral("tub_gle=%1\n").arg(schreibeWertMitFlag(tub_gle));
    s += QStringLiteral("tuh_gle=%1\n").arg(schreibeWertMitFlag(tuh_gle));
    s += QStringLiteral("tul_gle_5M=%1\n").arg(schreibeWertMitFlag(tul_gle_5M));
    s += QStringLiteral("tuu_gle_5M=%1\n").arg(schreibeWertMitFlag(tuu_gle_5M));
    s += QStringLiteral("tuu_gle_5P=%1\n").arg(schreibeWertMitFlag(tuu_gle_5P));
    s += QStringLiteral("tuo_geg_feucht=%1\n").arg(schreibeWertMitFlag(tuo_geg_feucht));
    s += QStringLiteral("tuo_geg_trocken=%1\n").arg(schreibeWertMitFlag(tuo_geg_trocken));
    s += QStringLiteral("tub_geg=%1\n").arg(schreibeWertMitFlag(tub_geg));
    s += QStringLiteral("tuh_geg=%1\n").arg(schreibeWertMitFlag(tuh_geg));
    s += QStringLiteral("tul_geg_5M=%1\n").arg(schreibeWertMitFlag(tul_geg_5M));
    s += QStringLiteral("tuu_geg_5M=%1\n").arg(schreibeWertMitFlag(tuu_geg_5M));
    return s;
}

int Umgebung::lesen(const QStringList &lines)
{
    using namespace Schluessel;
    // The lines are looked up by key, so their order in the file does not matter. A key renamed
    // here has to be renamed in schreiben() as well.
    const Tabelle werte = tabelle(lines);

    // Immer gesetzt: fehlt der Schluessel, gilt 0 (nicht der Vorgabewert).
    GeoHoehe = zahl(werte, QStringLiteral("GeoHoehe"));
    FoerderdruckZuluft = zahl(werte, QStringLiteral("FoerderdruckZuluft"));
    LuftKategorie = ganzzahl(werte, QStringLiteral("LuftKategorie"));
    Zulufttemperatur = zahl(werte, QStringLiteral("Zulufttemperatur"));

    // Nur mit Wert: sonst bleibt der bisherige (nach dem Zuruecksetzen des
    // Projekts der Vorgabewert).
    paarWennWert(werte, QStringLiteral("tL"), tLVorgabe);
    paarWennWert(werte, QStringLiteral("tL4PzMax"), tL4PzMax);
    paarWennWert(werte, QStringLiteral("tuo_feucht"), tuo_feucht);
    paarWennWert(werte, QStringLiteral("tuo_trocken"), tuo_trocken);
    paarWennWert(werte, QStringLiteral("tub"), tub);
    paarWennWert(werte, QStringLiteral("tuh"), tuh);
    paarWennWert(werte, QStringLiteral("tuu"), tuu);
    paarWennWert(werte, QStringLiteral("tuo_gle_feucht5P"), tuo_gle_feucht5P);
    paarWennWert(werte, QStringLiteral("tuo_gle_trocken"), tuo_gle_trocken);
    paarWennWert(werte, QStringLiteral("tub_gle"), tub_gle);
    paarWennWert(werte, QStringLiteral("tuh_gle"), tuh_gle);
    paarWennWert(werte, QStringLiteral("tul_gle_5M"), tul_gle_5M);
    paarWennWert(werte, QStringLiteral("tuu_gle_5M"), tuu_gle_5M);
    paarWennWert(werte, QStringLiteral("tuu_gle_5P"), tuu_gle_5P);
    paarWennWert(werte, QStringLiteral("tuo_geg_feucht"), tuo_geg_feucht);
    paarWennWert(werte, QStringLiteral("tuo_geg_trocken"), tuo_geg_trocken);
    paarWennWert(werte, QStringLiteral("tub_geg"), tub_geg);
    paarWennWert(werte, QStringLiteral("tuh_geg"), tuh_geg);
    paarWennWert(werte, QStringLiteral("tul_geg_5M"), tul_geg_5M);
    paarWennWert(werte, QStringLiteral("tuu_geg_5M"), tuu_geg_5M);
    return 0;
}

void Umgebung::ersetzePlatzhalter(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%GdGeoHoehe%"), zahlTextKomma(GeoHoehe, 0, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%GdFoerderdruckZuluft%"), zahlTextKomma(FoerderdruckZuluft, 2, 2));
    // Prints the temperature that applies, which can differ from the stored tLVorgabe.
    Vorlage::wertSetzen(text, QStringLiteral("%GdtL%"), zahlTextKomma(tL(), 1, 0));
}

void Umgebung::ersetzePlatzhalterLang(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%GdGeoHoehe%"), zahlTextKomma(GeoHoehe, 0, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%GdFoerderdruckZuluft%"), zahlTextKomma(FoerderdruckZuluft, 2, 2));
    // Pressure and densities are computed anew at each call and not cached, so they follow any
    // change of height or temperature. All calls here use the default project argument, so they
    // describe the same state.
    Vorlage::wertSetzen(text, QStringLiteral("%GdPL%"), zahlTextKomma(luftdruck(), 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%GdroL%"), zahlTextKomma(luftdichte(), 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%GdroLNebenluft%"), zahlTextKomma(luftdichte0(), 3, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%GdtL%"), zahlTextKomma(tL(), 1, 0));
}
