/*
 * Calculates the draught, pressure and wall temperature conditions of a flue system from the
 * appliance outlet to the chimney mouth. berechnen() binds a project, and laufen() checks the
 * input, prepares the cross-sections, ambient temperatures and wall resistances, then chooses a
 * plain pass or one of two searches for the secondary air. Both searches repeat anlageBerechnen(),
 * the full pass, with another air mass flow each time. Results go into the project's sections,
 * while the member abgas carries the gas state from one section to the next, so sections must be
 * prepared first and then calculated in flow order.
 */
#include "abgasrechnung/berechnung13384.h"
#include "kern/konstanten.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "aufbau/normbaustoff.h"
#include "abgasrechnung/systemeignung.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "datensaetze/widerstand.h"

// Shared object of the program. It keeps working state between its steps (abgas, zuluft, the start
// values of the LAS search), so calculations on it must not interleave. vorlauf() and
// gerechneterWdW() create their own object and work on a copy of the project instead.
Berechnung13384 berechnung13384;

namespace {

using Konst::pi;

// Raender in [-0,005; 0) gelten als erfuellt.
constexpr double randToleranz = 0.005;

// A margin of -0.003 becomes 0, -0.006 stays negative and a positive one passes unchanged. NaN
// fails both comparisons and comes back as NaN, so ergebnisseEndlich() can still reject the run.
double randKappen(double rand)
{
    return (rand >= -randToleranz && rand < 0.0) ? 0.0 : rand;
}


// Zulufteintritt eines Luft-Abgas-Systems mit Gitter (Katalognummer).
constexpr int zulufteintrittGitter = 553;
// Einfuehrung des Verbindungsstuecks mit Winkel (Katalognummer).
constexpr int eintrittMitWinkel = 40;

double gRad(double grad)
{
    return grad * pi / 180.0;
}

// Anteile eines Abschnitts als Bruchteile der Laenge.
struct Anteile {
    double f = 0.0;    // im Freien
    double w = 0.0;    // beheizt
    double k = 0.0;    // unbeheizt
    double rest = 0.0; // Aufstellraum
};

// Turns the shares into fractions, whether they were entered in percent or in metres. A 6 m
// section with 1.5 m in the open and 3 m heated gives f = 0.25, w = 0.5 and rest = 0.25. With
// metres and a length of 0 the fractions stay 0 and rest becomes 1, so the section counts as lying
// in the installation room. Shares adding up to more than the whole only cut rest to 0; the others
// are not scaled down.
Anteile anteileBerechnen(Leitung &l)
{
    Anteile a;
    if (l.AnteileProzent) {
        a.f = l.AnteileFrei / 100.0;
        a.w = l.AnteileWarm / 100.0;
        a.k = l.AnteileKalt / 100.0;
    } else if (l.Laenge > 0.0) {
        a.f = l.AnteileFrei / l.Laenge;
        a.w = l.AnteileWarm / l.Laenge;
        a.k = l.AnteileKalt / l.Laenge;
    }
    a.rest = std::max(0.0, 1.0 - a.f - a.w - a.k);
    // Written back in the unit of the other shares: 25 for percent, 1.5 for metres in a 6 m
    // section.
    l.anteilAufstellraum = l.AnteileProzent ? a.rest * 100.0 : a.rest * l.Laenge;
    return a;
}

// Mittlere Umgebungstemperatur; unter 15 °C auf 15 °C angehoben, wenn
// hoechstens 25 % im Freien oder unbeheizt liegen und die Option gilt.
float mittlereUmgebung(const Leitung &l, const Anteile &a, bool option25)
{
    // Mean weighted by the fractions. With 20 % unheated at 0 °C and 80 % in a room at 15 °C it is
    // 12 °C, which the option lifts to 15 °C. With 30 % unheated it is 10.5 °C and stays so,
    // because 0.3 exceeds the limit of 0.25.
    float tu = static_cast<float>(a.k * l.tuu + a.f * l.tul + a.w * l.tuh + a.rest * l.tub);
    if (tu < 15.0f && option25 && a.f + a.k <= 0.25)
        tu = 15.0f;
    return tu;
}

// Druecke eines Abschnitts im Druckfall (gas[0]), fuer Verbindungsstueck,
// Schornstein und die Luftseite eines Luft-Abgas-Systems gleich: P_D, P_G
// gegen den dynamischen Druck davor, P_E aus Reibung und Einzelwiderstaenden
// (zeta), P_R mit der Sicherheitszahl SE (P_G < 0 ohne), P_H aus dem
// Dichteunterschied zur Luft (roL). Alle gehen in die Leitung.
struct Druecke {
    // Both carry their sign: PR is a loss when positive, PH helps a rising gas when positive. The
    // flue side therefore uses their difference, the air side of a shaft their sum.
    double PR;
    double PH;
};

Druecke druckBlock(Leitung &l, double zeta, double pDynDavor, double SE, double roL, double g)
{
    const Gaszustand &g0 = l.gas[0];
    const double pDyn = 0.5 * g0.ro_ab * g0.w_ab * g0.w_ab;
    const double PG = pDyn - pDynDavor;
    const double reibung = l.Dh > 0.0 ? g0.psi_rauh * l.Laenge / l.Dh : 0.0;
    const double PE = (reibung + zeta) * pDyn;
    const double PR = SE * PE + (PG >= 0.0 ? SE : 1.0) * PG;
    const double PH = (roL - g0.ro_ab) * g * l.Hoehe;
    l.druck(Leitung::DruckPD, 0) = pDyn;
    l.druck(Leitung::DruckPG, 0) = PG;
    l.druck(Leitung::DruckPE, 0) = PE;
    l.druck(Leitung::DruckPR, 0) = PR;
    l.druck(Leitung::DruckPH, 0) = PH;
    return { PR, PH };
}

// Suche des Nebenluftmassenstroms m (kg/s) einer Nebenluftvorrichtung im
// Bereich (0, m0) ihrer Kennlinie dp = a m + b m². Der Rand P_Z - P_Ze
// faellt mit m; was ausser der Kennlinie in ihm steckt, der Rest
// R = (P_Z - P_Ze) + a m + b m², aendert sich mit m gleichmaessig. Der
// naechste Versuch loest darum a m + b m² = R mit R als Gerade durch die
// letzten beiden Laeufe (nach dem ersten mit geschaetzter Steigung). Er
// beginnt bei m0 / 2 wie das Halbieren und bleibt in der Klammer
// zwischen dem groessten m, bei dem mehr Nebenluft ginge, und dem kleinsten,
// bei dem es zu viel war; faellt er heraus, oder nach acht solchen
// Schritten ohne Ende, wird die Klammer halbiert. Sie ist geschlossen, wenn
// sie schmaler als 1e-6 kg/s ist (der kleinste Schritt des Halbierens).
class NebenluftSuche
{
public:
    static constexpr int maxLaeufe = 64;
    static constexpr double schrittMin = 1e-6;   // kg/s
    static constexpr int maxSekanten = 8;

    // The ends 0 and m0 are assumed at first, no run has been made there. untenGerechnet and
    // obenGerechnet record when an end comes from a real run, and eintragen() treats solutions
    // beyond an end differently depending on that.
    NebenluftSuche(double m0, double a, double b)
        : a(a), b(b), oben(m0), m(m0 / 2.0)
    {
    }

    // Nebenluft des naechsten Laufs
    double versuch() const { return m; }

    // Ergebnis des Laufs bei versuch(): rand = P_Z - P_Ze (Pa, ungekappt),
    // mehr = mehr Nebenluft ist moeglich. false, wenn die Klammer zu ist.
    bool eintragen(double rand, bool mehr)
    {
        // The run just made becomes one end of the bracket. With m0 = 0.02 the first run is at
        // 0.01; if more air is possible, the bracket is then (0.01, 0.02), otherwise (0, 0.01).
        if (mehr) {
            unten = m;
            untenGerechnet = true;
        } else {
            oben = m;
            obenGerechnet = true;
        }
        // The negated comparison also ends the search when an end is NaN.
        if (!(oben - unten >= schrittMin))
            return false;
        mVorher = mLetzt;
        restVorher = restLetzt;
        mLetzt = m;
        // Adding the characteristic back leaves the part of the margin that changes slowly with m.
        // This needs the uncapped margin, because the step that randKappen() makes near 0 would
        // bend the line. A margin of 2 Pa at m = 0.01 with a = 100 and b = 10000 gives 2 + 1 + 1 =
        // 4 Pa.
        restLetzt = rand + a * m + b * m * m;
        ++punkte;

        double neu = std::numeric_limits<double>::quiet_NaN();
        if (punkte <= maxSekanten && std::isfinite(restLetzt))
            neu = sekante();
        // The solution lies beyond an end where nothing has been calculated yet. The next run goes
        // half a smallest step inside that end: if it confirms that the solution is further out,
        // the remaining bracket of 5e-7 is narrower than schrittMin and the search closes at once.
        if (std::isfinite(neu) && neu >= oben && !obenGerechnet)
            neu = oben - schrittMin / 2.0;          // am oberen Ende der Kennlinie
        else if (std::isfinite(neu) && neu <= unten && !untenGerechnet)
            neu = unten + schrittMin / 2.0;         // fast ohne Nebenluft
        // Catches NaN as well as a value on or outside the bracket. The next run is thus strictly
        // inside, and the bracket shrinks with every entry.
        if (!(std::isfinite(neu) && neu > unten && neu < oben))
            neu = (unten + oben) / 2.0;
        m = neu;
        return true;
    }

private:
    // Nullstelle von R(m) - a m - b m² mit R als Gerade durch die letzten
    // beiden Punkte (Steigung s); NaN, wenn es keine gibt.
    double sekante() const
    {
        // Nach dem ersten Lauf: der Rest faellt etwa so schnell, wie die
        // Kennlinie steigt (mehr Nebenluft kuehlt das Abgas, der Auftrieb sinkt)
        double s = -(a + 2.0 * b * mLetzt);
        // The first call of eintragen() shifts the initial zeros into mVorher and restVorher. They
        // are not a run, so the slope between two points counts from the second entry on. Equal m
        // would divide by zero, and a rest that is not finite from the run before would spoil the
        // slope.
        if (punkte > 1 && mLetzt != mVorher && std::isfinite(restVorher))
            s = (restLetzt - restVorher) / (mLetzt - mVorher);
        if (!std::isfinite(s) || !(b > 0.0))
            return std::numeric_limits<double>::quiet_NaN();
        // b m² + (a - s) m - q = 0
        const double p = a - s;
        // q is the value of the straight line at m = 0, so R(m) = q + s m. Setting this equal to a
        // m + b m² gives the quadratic equation above.
        const double q = restLetzt - s * mLetzt;
        const double diskriminante = p * p + 4.0 * b * q;
        // The returned 0 is not a solution. eintragen() finds it at or below the lower end and
        // replaces it by a run almost without air, or by the middle if the lower end was already
        // calculated.
        if (diskriminante < 0.0)
            return 0.0;   // R - a m - b m² bleibt unter 0: schon ohne Nebenluft zu viel
        if (!(diskriminante >= 0.0))
            return std::numeric_limits<double>::quiet_NaN();
        const double w = std::sqrt(diskriminante);
        // Both forms give the same larger root. For p > 0 the difference w - p could lose its
        // digits, so the first form avoids it. Example with b = 1, p = 3, q = 4: w = 5, and 2 * 4
        // / (3 + 5) = 1, the same as (5 - 3) / 2.
        return p > 0.0 ? 2.0 * q / (p + w) : (w - p) / (2.0 * b);
    }

    double a;
    double b;
    double unten = 0.0;
    double oben;
    bool untenGerechnet = false;
    bool obenGerechnet = false;
    double m;
    int punkte = 0;
    double mLetzt = 0.0;
    double restLetzt = 0.0;
    double mVorher = 0.0;
    double restVorher = std::numeric_limits<double>::quiet_NaN();
};

} // namespace

// ---------------------------------------------------------------------------
// Querschnitte

bool querschnittBerechnen(int form, double a, double b, double *Dh, double *A, double *U)
{
    // Returns whether there is an area greater than 0. For a rectangle of 0.2 by 0.1 the area is
    // 0.02, the perimeter 0.6 and Dh = 4 * 0.02 / 0.6 = 0.067. Forms 5 and 6 write only the area
    // and leave *U and *Dh as the caller set them, so these need a value before the call.
    double flaeche = 0.0;
    double umfang = 0.0;
    switch (form) {
    case 0:
        flaeche = pi * a * a / 4.0;
        umfang = pi * a;
        *A = flaeche; *U = umfang; *Dh = a;
        break;
    case 1:
        flaeche = a * a;
        umfang = 4.0 * a;
        *A = flaeche; *U = umfang; *Dh = a;
        break;
    case 2:
        flaeche = a * b;
        umfang = 2.0 * (a + b);
        *A = flaeche; *U = umfang; *Dh = umfang > 0.0 ? 4.0 * flaeche / umfang : 0.0;
        break;
    case 3:
        flaeche = pi * a * b / 4.0;
        // Perimeter from the mean of both axes. For a = b it equals that of the circle, for a
        // flatter shape it is an approximation.
        umfang = pi * (a + b) / 2.0;
        *A = flaeche; *U = umfang; *Dh = umfang > 0.0 ? 4.0 * flaeche / umfang : 0.0;
        break;
    case 4:
        // a innen, b aussen
        flaeche = pi * (b * b - a * a) / 4.0;
        // An inner dimension larger than the outer one gives area 0 and Dh 0, and the method
        // returns false. For a = 0.1 and b = 0.2 the ring has Dh = 0.1, which is b - a.
        if (flaeche < 0.0)
            flaeche = 0.0;
        umfang = pi * (a + b);
        *A = flaeche; *U = umfang; *Dh = umfang > 0.0 ? 4.0 * flaeche / umfang : 0.0;
        break;
    case 5:
        flaeche = a * b / 2.0;
        *A = flaeche;
        break;
    case 6:
        flaeche = a * b;
        *A = flaeche;
        break;
    default:
        // Unbekannte Form: kein Querschnitt (wie hydraulischerDurchmesser)
        *A = 0.0;
        *U = 0.0;
        *Dh = 0.0;
        return false;
    }
    return flaeche > 0.0;
}

// Resistance of a change from area A1 to A2 in flow direction. Callers treat a negative result as
// not determinable and stop. From 0.01 to 0.02 with kind 0, d = 0.5 gives 0.8 - 0.5 = 0.3; in the
// other direction e = 0.5 gives 0.49 - 0.2 = 0.29. Areas that differ by less than about 1 % give 0
// before the kind is looked at, so an unknown kind shows up only where the areas really differ.
double zetaQuerschnittsaenderung(int art, double A1, double A2)
{
    if (!(A1 > 0.0) || !(A2 > 0.0))
        return -1.0;
    const double d = A1 / A2;
    if (d < 0.99) {
        // Erweiterung
        switch (art) {
        case 0:
            if (d <= 0.4) return 1.0 - 1.5 * d;
            if (d <= 0.6) return 0.8 - d;
            return 0.5 - 0.5 * d;
        // Kinds 1 and 2 share one set of lines when the section widens and have separate ones when
        // it narrows.
        case 1:
        case 2:
            if (d <= 0.25) return 0.63;
            if (d <= 0.33) return 1.036 - 1.625 * d;
            if (d < 0.5) return 0.927 - 1.294 * d;
            return 0.56 - 0.56 * d;
        case 3:
            if (d <= 0.25) return 0.46;
            if (d <= 0.33) return 0.773 - 1.25 * d;
            if (d < 0.5) return 0.651 - 0.882 * d;
            return 0.42 - 0.42 * d;
        default:
            return -1.0;
        }
    }
    const double e = A2 / A1;
    if (e >= 0.99)
        return 0.0;
    // Verengung
    switch (art) {
    case 0:
        if (e <= 0.4) return 0.5 - 0.425 * e;
        if (e <= 0.6) return 0.49 - 0.4 * e;
        if (e <= 0.8) return 0.55 - 0.5 * e;
        return 0.75 - 0.75 * e;
    case 1:
        if (e <= 0.1) return 0.19;
        if (e <= 0.25) return 0.203 - 0.133 * e;
        if (e <= 0.45) return 0.208 - 0.15 * e;
        return 0.255 - 0.255 * e;
    case 2:
        if (e <= 0.1) return 0.08;
        if (e <= 0.25) return 0.087 - 0.067 * e;
        if (e <= 0.45) return 0.07;
        return 0.127 - 0.127 * e;
    case 3:
        if (e <= 0.1) return 0.05;
        if (e <= 0.25) return 0.0567 - 0.0666 * e;
        if (e <= 0.45) return 0.0275 + 0.05 * e;
        return 0.091 - 0.091 * e;
    default:
        return -1.0;
    }
}

bool stutzenQuerschnitt(Feuerstaette &fst)
{
    return querschnittBerechnen(fst.StutzenForm, fst.StutzenAbm1, fst.StutzenAbm2, &fst.DhStutzen,
                                &fst.FlaecheStutzen, &fst.UmfangStutzen);
}

// ---------------------------------------------------------------------------
// Rechenobjekt und Ablauf

Berechnung13384::Berechnung13384()
    : Berechnung13384(berechnungFST)
{
}

// The default constructor passes the global berechnungFST here. vorlauf() and gerechneterWdW()
// pass a local one, so that a side calculation does not work with the shared object.
Berechnung13384::Berechnung13384(BerechnungFST &feuerstaettenRechnung)
    : laengeSchornstein(0.0),
      laengeVerbindungsstueck(0.0),
      laengeBisNLV(0.0),
      fstRechnung(feuerstaettenRechnung)
{
}

bool Berechnung13384::ueberdruckGeraet() const
{
    return projekt().ueberdruckGeraet();
}

// Outside a run laufProjekt is null and the project of the process applies. Steps of the
// calculation must ask here and not Projekt::instanz(), otherwise a run on a copy would read or
// change the wrong project.
Projekt &Berechnung13384::projekt() const
{
    return laufProjekt ? *laufProjekt : *Projekt::instanz();
}

bool Berechnung13384::berechnen(int optimierungslauf)
{
    return berechnen(optimierungslauf, *Projekt::instanz());
}

// Returning false goes together with at least one entry in fehlerListe, and the unsuitable systems
// are then empty. The rollback guards restore the earlier state at return, so a nested run does
// not disturb the outer one. laufProjekt must be set before anything that calls projekt(). With
// optimierungslauf other than 0 neither befundeFuerRechnung() nor nachRechnung() is called; the
// caller must then rely on the judgement already made.
bool Berechnung13384::berechnen(int optimierungslauf, Projekt &projekt)
{
    // Das Urteil der Pruefung einmal je Lauf auffrischen (wo noetig); die
    // Schritte des Laufs lesen es nur.
    if (!optimierungslauf)
        projekt.befundeFuerRechnung();
    QScopedValueRollback<bool> frisch(urteilFrisch, !optimierungslauf);
    // Alles im Lauf liest und schreibt projekt; danach gilt wieder der
    // vorige Stand (auch bei verschachtelten Laeufen).
    QScopedValueRollback<Projekt *> lauf(laufProjekt, &projekt);
    wandKatalogPruefen();
    anlagenLaeufe = 0;
    lasStueckrechnungen = 0;
    // Startwerte der LAS-Suche gelten nur in diesem Lauf
    QScopedValueRollback<bool> warm(lasWarmstart, true);
    for (LasStartwerte &s : lasStart)
        s.gueltig = false;
    lasStartZuletzt = -1;
    BerechnungFST::Bindung fstLauf(fstRechnung, projekt);
    bool ok = laufen(optimierungslauf);
    // Ein Lauf, der stehen bleibt, nennt immer einen Grund: ohne Eintrag
    // gaelte die Anlage (Konsole, Bericht) als berechnet.
    if (!ok && projekt.fehlerListe.isEmpty())
        projekt.fehlerListe.append(QStringLiteral("Schornstein#%1#%2\n").arg(4).arg(0)
                                   + tr("Die Abgasanlage lässt sich mit diesen Eingaben nicht berechnen "
                                        "(Querschnitt, Übergang oder Lage einer Vorrichtung prüfen)."));
    // Kein nicht endliches Ergebnis gilt als Ergebnis.
    if (ok && !ergebnisseEndlich(projekt)) {
        projekt.fehlerListe.append(QStringLiteral("Schornstein#%1#%2\n").arg(4).arg(0)
                                   + tr("Die Berechnung ergibt keine endlichen Werte. Bitte die Eingaben "
                                        "prüfen (Abgastemperatur, CO2-Gehalt, Massenstrom, Höhe über NN)."));
        ok = false;
    }
    // Neben der Rechnung: taugen die Systeme der Hersteller nach ihrer
    // Kennzeichnung fuer diese Anlage?
    projekt.schornstein.nichtGeeignet = ok ? Systemeignung::beurteilen(projekt) : QVector<Systemeignung::Befund>();
    // Was der Lauf gesetzt hat, setzte das Programm, nicht der Benutzer
    if (!optimierungslauf)
        projekt.nachRechnung();
    return ok;
}

bool Berechnung13384::ergebnisseEndlich(const Projekt &p)
{
    const Schornstein &s = p.schornstein;
    const Feuerstaette &f = p.feuerstaette;
    for (double x : { s.PZ, s.PZe, s.PZMinusPZe, s.PZMinusPB, s.tob, s.tiob, s.tg, s.TiobMinusTg,
                      f.Mab, f.Tab, f.CO2, f.Dp })
        if (!std::isfinite(x))
            return false;
    // anlageBerechnen() assigns TirbMinusTg only if one of the two flags is set. Without them it
    // may hold the value of an earlier run and must not decide here.
    if ((s.tirbPruefen || s.mintiPruefen) && !std::isfinite(s.TirbMinusTg))
        return false;
    // The counter and the length of the list can differ. The smaller one keeps the index inside
    // the list and leaves out entries beyond the counted sections.
    const int nSch = std::min(p.anzSchAbsch, static_cast<int>(p.schAbschnitte.size()));
    for (int j = 0; j < nSch; ++j)
        for (const Gaszustand &g : p.schAbschnitte[j].gas)
            if (!std::isfinite(g.t_aus) || !std::isfinite(g.ro_ab) || !std::isfinite(g.w_ab))
                return false;
    const int nVS = std::min(p.anzVSAbsch, static_cast<int>(p.vsAbschnitte.size()));
    for (int i = 0; i < nVS; ++i)
        for (const Gaszustand &g : p.vsAbschnitte[i].gas)
            if (!std::isfinite(g.t_aus) || !std::isfinite(g.ro_ab) || !std::isfinite(g.w_ab))
                return false;
    return true;
}

bool Berechnung13384::laufen(int optimierungslauf)
{
    Projekt *p = &projekt();

    // Entries in the list after this check end the run before any section is prepared or
    // exchanged.
    fehlerlisteErstellen(!optimierungslauf);
    if (!p->fehlerListe.isEmpty())
        return false;

    bool getauscht = false;
    // Exits from here on go through ende(). With an Einsatzrohr the sections being calculated
    // stand in schAbschnitte and the user's own in erAbschnitteRechnung; a plain return would
    // leave them exchanged. The flag also covers a preparation that fails after the exchange.
    auto ende = [&](bool ergebnis) {
        if (getauscht)
            einsatzrohrAbschnitteTauschen();
        return ergebnis;
    };
    if (!abschnitteVorbereiten(&getauscht))
        return ende(false);

    bool ergebnis;
    const bool mitNebenluft = (p->nebenluftvorrichtung.Vorhanden || p->vorhandenStromSich) && !ueberdruckGeraet();
    if (!mitNebenluft) {
        // Der einfache Lauf rechnet ohne Nebenluft: gespeicherte Werte einer
        // Vorrichtung (Aktiv, mNL) gelten nicht.
        p->nebenluftvorrichtung.ergebnisseLoeschen();
        p->nebenluftvorrichtung.Aktiv = false;
    }
    // If both devices are set, the Nebenluftvorrichtung takes precedence over the
    // Stroemungssicherung. With an overpressure appliance neither is calculated and the plain pass
    // runs.
    if (p->nebenluftvorrichtung.Vorhanden && !ueberdruckGeraet())
        ergebnis = nebenluftvorrichtungBerechnen();
    else if (p->vorhandenStromSich && !ueberdruckGeraet())
        ergebnis = stromsicherungBerechnen();
    else
        ergebnis = anlageBerechnen();

    // The sections are exchanged back before the operating point of the fan is determined, so that
    // step sees the user's sections.
    ergebnis = ende(ergebnis);

    // Rauchsauger: nach einem gelungenen Lauf sein Arbeitspunkt
    if (p->vorhandenRS && ergebnis)
        rauchsaugerArbeitspunkt(p->rsAuslegung, p);
    return ergebnis;
}

// Works in flow order, because the first chimney section takes its inlet area from the last
// section of the connecting pipe. Geometry comes before the wall resistance, and the annular gaps
// of a Luft-Abgas-System come last, since they need the prepared sections. *getauscht is valid
// after false as well, and the caller needs it to undo the exchange.
bool Berechnung13384::abschnitteVorbereiten(bool *getauscht)
{
    Projekt *p = &projekt();
    *getauscht = false;
    vorbereiten();
    // Set anew in each preparation, whatever the project contains. nlvFoerderdruck() divides by it
    // later.
    p->normVorgaben.Beta = 0.9;

    const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));
    for (int i = 0; i < nVS; ++i) {
        if (!vsAbschnittVorbereiten(i)) {
            p->fehlerListe.append(QStringLiteral("Verbindungsstück Abschnitt %1#%2#%3\n").arg(i + 1).arg(3).arg(i)
                                  + tr("Querschnitt oder Übergang zum Abschnitt davor lässt sich nicht berechnen\n"));
            return false;
        }
        // First value of the wall resistance, taken at the outlet temperature and with 0 for the
        // inner heat transfer, which is not known yet. For walls that depend on temperature
        // wandIteration in anlageBerechnen() replaces it.
        vsWdwBerechnen(i, p->feuerstaette.Tab, 0.0);
        if (p->vsAbschnitte[i].WdW < 0.0) {
            // Ein unbestimmter Wandwiderstand (-1) ist kein Widerstand.
            p->fehlerListe.append(QStringLiteral("Verbindungsstück Abschnitt %1#%2#%3\n").arg(i + 1).arg(3).arg(i)
                                  + tr("der Wärmedurchlasswiderstand der Wand lässt sich nicht bestimmen\n"));
            return false;
        }
    }

    const int bauart = p->schornstein.Bauart;
    const bool einsatzrohr = bauart == Schornstein::BauartEinsatzrohr;
    if (einsatzrohr) {
        // First pass over the user's sections: einsatzrohrSchichten() runs only after their
        // ambient values and cross-sections are set. The second call further down does the same
        // for the sections that are actually calculated.
        schornsteinVorbereiten();
        const int n = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
        for (int j = 0; j < n; ++j)
            p->schAbschnitte[j].querschnittBerechnen();
        einsatzrohrSchichten();
        *getauscht = true;
    }

    schornsteinVorbereiten();
    const int nSch = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
    for (int j = 0; j < nSch; ++j) {
        if (!schAbschnittVorbereiten(j)) {
            // There can be more calculated sections than entered ones. With 2 entered and 3
            // calculated, an error in the third (j = 2) gives k = 1 and is reported for section 2,
            // the last one the user can see.
            const int k = *getauscht ? std::min(j, std::max(0, p->anzERAbschnitteRechnung - 1)) : j;
            p->fehlerListe.append(QStringLiteral("Schornstein Abschnitt %1#%2#%3\n").arg(k + 1).arg(4).arg(k)
                                  + tr("Querschnitt oder Übergang zum Abschnitt davor lässt sich nicht berechnen\n"));
            return false;
        }
        schWdwBerechnen(j, p->feuerstaette.Tab, 0.0);
        if (p->schAbschnitte[j].WdW < 0.0) {
            // Fehlerliste zeigt die Abschnitte des Benutzers
            const int k = *getauscht ? std::min(j, std::max(0, p->anzERAbschnitteRechnung - 1)) : j;
            p->fehlerListe.append(QStringLiteral("Schornstein Abschnitt %1#%2#%3\n").arg(k + 1).arg(4).arg(k)
                                  + tr("der Wärmedurchlasswiderstand der Wand lässt sich nicht bestimmen\n"));
            return false;
        }
    }

    if (Schornstein::istLuftAbgasSystem(bauart)) {
        if (nSch < 1)
            return false;
        Leitung &las = p->lasSenkrecht;
        SchAbschnitt &s0 = p->schAbschnitte[0];
        if (bauart == 2 || bauart == 3) {
            if (!las.querschnittBerechnen() || !las.querschnittAussenBerechnen())
                return false;
            s0.DhA = las.DhInnenA;
            // The diameter of the whole shaft is kept here before Dh is overwritten by that of the
            // gap. The area is reduced right after querschnittBerechnen() has set it, so a
            // repeated preparation does not subtract the inner pipe twice.
            las.DhI = las.Dh;
            las.Flaeche -= las.FlaecheInnenA;
            if (!(las.Flaeche > 0.0))
                return false;
            // Both walls of the gap are wetted by the air. For a round shaft of 0.2 m around a
            // pipe of 0.12 m outside this gives 0.08 m, the difference of the diameters.
            las.Dh = 4.0 * las.Flaeche / (las.UmfangIA + las.Umfang);
        } else if (!las.querschnittBerechnen()) {
            return false;
        }
        las.AlphaAussen = s0.AlphaAussen;
        // The list is assigned first and then extended. Appending to the list of the previous run
        // would add the entry and the grid once more with each calculation.
        las.einzelWiderstaende = s0.einzelWiderstaende;
        const WiderstandKatalog *katalog = WiderstandKatalog::instanz();
        las.einzelWiderstaende.append(katalog->widerstand(p->schornstein.EintrittLuftIndex));
        if (p->schornstein.EintrittLuftGitter)
            las.einzelWiderstaende.append(katalog->widerstand(zulufteintrittGitter));

        if (bauart == 3 || bauart == 5) {
            if (nVS < 1)
                return false;
            Leitung &waag = p->lasWaagerecht;
            VSAbschnitt &v0 = p->vsAbschnitte[0];
            if (!waag.querschnittBerechnen() || !waag.querschnittAussenBerechnen())
                return false;
            v0.DhA = waag.DhInnenA;
            waag.DhI = waag.Dh;
            waag.Flaeche -= waag.FlaecheInnenA;
            if (!(waag.Flaeche > 0.0))
                return false;
            waag.Dh = 4.0 * waag.Flaeche / (waag.UmfangIA + waag.Umfang);
            waag.AlphaAussen = v0.AlphaAussen;
            waag.einzelWiderstaende = v0.einzelWiderstaende;
            // Uebergang vom waagerechten in den senkrechten Ringspalt (90°)
            const double Ah = waag.Flaeche;
            const double Av = las.Flaeche;
            if (!(Ah > 0.0) || !(Av > 0.0))
                return false;
            // With cosDelta = 0 the first formula reduces to 1.2 + 0.8 (C² - 1): 1.2 for equal
            // areas and 2.2 for C = 1.5. The other branch adds the narrowing to the same 1.2 of
            // the bend, so for Av = 0.02 and Ah = 0.01 it gives 0.29 + 1.2 = 1.49. Both meet at
            // 1.2 where the areas are equal. Kind 0 and the positive areas checked above rule out
            // the result -1.
            if (Ah >= Av) {
                const double C = std::max(1.0, Ah / Av);
                const double cosDelta = 0.0;
                waag.zetaUebergang = C * (1.0 - 1.0 / C) * cosDelta - 1.2 * (C * cosDelta - 1.0)
                                     - 0.8 * (1.0 - C * C);
            } else {
                waag.zetaUebergang = zetaQuerschnittsaenderung(0, Av, Ah) + 1.2;
            }
        }
    }

    // Werte am Abgasstutzen
    Feuerstaette &fst = p->feuerstaette;
    // An index outside the table uses row 0, the same rule as brennstoffZeile(). It is needed here
    // because the next lines read the table directly.
    const int brennstoff = (fst.Brennstoff >= 0 && fst.Brennstoff < anzahlBrennstoffZeilen) ? fst.Brennstoff : 0;
    fst.gaskonstanteAmStutzen = gaskonstanteAbgas(brennstoff, fst.CO2, (*p).schornstein.FUWahl);
    // Water vapour content in Vol-%. If f_w / CO2 is 9, the result is 100 / 10 + 1.1 = 11.1. The
    // dew point in anlageBerechnen() is derived from it.
    fst.r_h2o = 100.0 / (brennstoffKoeffizienten[brennstoff][8] / fst.CO2 + 1.0) + 1.1;
    fst.DichteAmStutzen = p->umgebung.luftdruck(p)
                          / ((fst.Tab + physikKonstanten[KonstT0]) * fst.gaskonstanteAmStutzen);
    // Mab is in kg/s here. 0.02 kg/s through 0.02 m² at a density of 0.8 gives 1.25 m/s and below
    // that a dynamic pressure of 0.625 Pa. The first section compares its own dynamic pressure
    // with this value. Without an area or a density the velocity is 0 instead of a division by
    // zero.
    fst.WmAmStutzen = (fst.FlaecheStutzen > 0.0 && fst.DichteAmStutzen > 0.0)
                          ? fst.Mab / (fst.FlaecheStutzen * fst.DichteAmStutzen)
                          : 0.0;
    fst.PdAmStutzen = 0.5 * fst.DichteAmStutzen * fst.WmAmStutzen * fst.WmAmStutzen;
    return true;
}

// Undoes the exchange after a calculation. With 2 user sections and 3 calculated ones, places 0
// and 1 are swapped, the calculated third is moved to erAbschnitteRechnung, and its place in
// schAbschnitte becomes an empty section with number 2. Swapping the counters at the end makes
// anzSchAbsch 2 again. The calculated sections stay available in erAbschnitteRechnung.
void Berechnung13384::einsatzrohrAbschnitteTauschen()
{
    Projekt *p = &projekt();
    const int anzBenutzer = p->anzERAbschnitteRechnung;
    const int anzRechnung = p->anzSchAbsch;
    // Both lists are lengthened to the larger counter before anything is indexed. Negative
    // counters count as 0.
    const int n = std::max(std::max(anzBenutzer, anzRechnung), 0);
    if (p->schAbschnitte.size() < n)
        p->schAbschnitte.resize(n);
    if (p->erAbschnitteRechnung.size() < n)
        p->erAbschnitteRechnung.resize(n);

    for (int k = 0; k < anzBenutzer; ++k)
        std::swap(p->schAbschnitte[k], p->erAbschnitteRechnung[k]);
    for (int k = std::max(anzBenutzer, 0); k < anzRechnung; ++k) {
        p->erAbschnitteRechnung[k] = p->schAbschnitte[k];
        p->schAbschnitte[k] = SchAbschnitt();
        p->schAbschnitte[k].nummer = k;
    }
    std::swap(p->anzSchAbsch, p->anzERAbschnitteRechnung);
}

// ---------------------------------------------------------------------------
// Vorbereitung der Abschnitte

bool Berechnung13384::vsAbschnittVorbereiten(int i)
{
    Projekt *p = &projekt();
    if (i < 0 || i >= p->vsAbschnitte.size())
        return false;
    VSAbschnitt &v = p->vsAbschnitte[i];
    // The 0 remains for the second section after a Hosenstueck and for each return with false, so
    // no resistance of an earlier geometry survives.
    v.zetaUebergang = 0.0;
    double A1;
    if (i > 0) {
        if (!p->vsAbschnitte[i - 1].querschnittBerechnen() || !v.querschnittBerechnen())
            return false;
        // Das Hosenstueck bringt seinen eigenen Einzelwiderstand mit.
        if (i == 1 && p->vorhandenHosen && p->anzVSAbsch > 1)
            return true;
        A1 = p->vsAbschnitte[i - 1].Flaeche;
    } else {
        if (!stutzenQuerschnitt(p->feuerstaette) || !v.querschnittBerechnen())
            return false;
        A1 = p->feuerstaette.FlaecheStutzen;
    }
    const double A2 = v.Flaeche;
    if (!(A1 > 0.0) || !(A2 > 0.0))
        return false;
    const double zeta = zetaQuerschnittsaenderung(v.Uebergang, A1, A2);
    if (zeta < 0.0)
        return false;
    v.zetaUebergang = zeta;
    return true;
}

bool Berechnung13384::schAbschnittVorbereiten(int j)
{
    Projekt *p = &projekt();
    if (j < 0 || j >= p->schAbschnitte.size())
        return false;
    SchAbschnitt &s = p->schAbschnitte[j];
    s.nummer = j;
    s.zetaUebergang = 0.0;
    double A1;
    if (j > 0) {
        if (!p->schAbschnitte[j - 1].querschnittBerechnen() || !s.querschnittBerechnen())
            return false;
        A1 = p->schAbschnitte[j - 1].Flaeche;
    } else {
        const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));
        // The first chimney section follows the last section of the connecting pipe or, without
        // one, the outlet of the appliance. The area there is calculated again, so the result does
        // not depend on an earlier call.
        if (nVS > 0) {
            VSAbschnitt &letzter = p->vsAbschnitte[nVS - 1];
            if (!letzter.querschnittBerechnen())
                return false;
            A1 = letzter.Flaeche;
        } else {
            if (!stutzenQuerschnitt(p->feuerstaette))
                return false;
            A1 = p->feuerstaette.FlaecheStutzen;
        }
        if (!s.querschnittBerechnen())
            return false;

        Schornstein &sch = p->schornstein;
        if (sch.Eintritt == eintrittMitWinkel) {
            const double A0 = s.Flaeche;
            if (!(A1 > 0.0) || !(A0 > 0.0))
                return false;
            double c;
            if (sch.Winkel < 0.0)
                c = 1.0;
            else if (!(sch.Winkel < 90.0))   // auch ohne Zahl: 90°
                c = 0.0;
            else
                c = std::cos(gRad(sch.Winkel));
            // If the chimney is at least as wide as the pipe, EintrittZeta covers bend and
            // widening together; the return leaves zetaUebergang at 0 so that the widening is not
            // counted twice. For A0 / A1 = 1.5 and 90° it is 0.8 * 1.25 + 1.2 = 2.2. If the
            // chimney is narrower, EintrittZeta holds the bend alone and the narrowing is added
            // below as zetaUebergang. At equal areas both give 1.2 (1 - c).
            if (A0 >= A1) {
                const double B = A0 / A1;
                sch.EintrittZeta = -(0.8 * (1.0 - B * B) + 1.2 * (c * B - 1.0) - c * B * (1.0 - 1.0 / B));
                return true;
            }
            sch.EintrittZeta = 1.2 * (1.0 - c);
        }
    }
    const double A2 = s.Flaeche;
    if (!(A1 > 0.0) || !(A2 > 0.0))
        return false;
    const double zeta = zetaQuerschnittsaenderung(s.Uebergang, A1, A2);
    if (zeta < 0.0)
        return false;
    s.zetaUebergang = zeta;
    return true;
}

void Berechnung13384::vorbereiten()
{
    Projekt *p = &projekt();
    const Umgebung &u = p->umgebung;
    Schornstein &sch = p->schornstein;
    const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));

    laengeVerbindungsstueck = 0.0;
    for (int i = 0; i < nVS; ++i)
        laengeVerbindungsstueck += p->vsAbschnitte[i].Laenge;
    // Must be set before the loop, which passes it on as tul. schornsteinVorbereiten() can choose
    // another tuo later for a ventilated Einsatzrohr; the connecting pipe keeps the value from
    // here.
    sch.tuo = static_cast<float>(sch.FUWahl ? u.tuo_feucht.wert : u.tuo_trocken.wert);

    for (int i = 0; i < nVS; ++i) {
        VSAbschnitt &v = p->vsAbschnitte[i];
        v.tub = static_cast<float>(u.tub.wert);
        v.tuh = static_cast<float>(u.tuh.wert);
        v.tul = sch.tuo;
        v.tuu = static_cast<float>(u.tuu.wert);
        const Anteile a = anteileBerechnen(v);
        v.tu = mittlereUmgebung(v, a, p->normVorgaben.Option25);
        // From 8 indoors to 23 entirely in the open, in proportion to the free share: 15.5 for one
        // half.
        v.AlphaAussen = 8.0 + 15.0 * a.f;
    }
}

// Overwrites the shares with percentages for Lage 1 and 2; for other values the entered shares
// stay untouched. For Lage 1 the part above the eaves lies in the open and the rest according to
// the number of touching sides. Example: 5 m with 1 m above the eaves gives t = 20, and with
// Kontakt = 1 the free share is 20 + 2 * 80 / 4 = 60 %, leaving 40 % heated.
void Berechnung13384::anteileNachLage(Projekt &projekt)
{
    Projekt *p = &projekt;
    const Schornstein &sch = p->schornstein;
    const SchEinsatzrohr &er = p->schEinsatzrohr;
    const int n = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
    const bool einsatzrohr = sch.Bauart == Schornstein::BauartEinsatzrohr;
    const bool ueberSchacht = einsatzrohr && er.istUeberSchacht(p);

    if (sch.Lage == 1) {
        // Index of the section that passes the eaves. If the Einsatzrohr projects above the shaft,
        // that piece is a section of its own at the end and lies entirely in the open, so the
        // section sought is the one before it.
        const int oben = ueberSchacht ? n - 2 : n - 1;
        for (int j = 0; j < n; ++j) {
            SchAbschnitt &s = p->schAbschnitte[j];
            s.AnteileProzent = true;
            s.AnteileKalt = 0.0;
            if (j > oben) {
                s.AnteileFrei = 100.0;
                s.AnteileWarm = 0.0;
                continue;
            }
            double t = 0.0;
            if (j == oben && s.Laenge > 0.0) {
                t = std::min(100.0, sch.AntUeberTraufe * 100.0 / s.Laenge);
                if (einsatzrohr && !ueberSchacht)
                    t += er.LaengeUeber * 100.0 / s.Laenge;
            }
            s.AnteileFrei = t + (3 - sch.Kontakt) * (100.0 - t) / 4.0;
            s.AnteileWarm = 100.0 - s.AnteileFrei;
        }
    } else if (sch.Lage == 2) {
        for (int j = 0; j < n; ++j) {
            SchAbschnitt &s = p->schAbschnitte[j];
            s.AnteileProzent = true;
            s.AnteileFrei = 100.0;
            s.AnteileWarm = 0.0;
            s.AnteileKalt = 0.0;
        }
    }
}

void Berechnung13384::schornsteinVorbereiten()
{
    Projekt *p = &projekt();
    const Umgebung &u = p->umgebung;
    Schornstein &sch = p->schornstein;
    const SchEinsatzrohr &er = p->schEinsatzrohr;
    const bool option25 = p->normVorgaben.Option25;
    const int n = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));

    const bool einsatzrohr = sch.Bauart == Schornstein::BauartEinsatzrohr;
    const bool ueberSchacht = einsatzrohr && er.istUeberSchacht(p);
    const bool unterSchacht = einsatzrohr && er.istUnterSchacht();
    const bool hinterlueftet = einsatzrohr && sch.Hinterlueftung > 0;
    const bool verkleidetAussen = sch.Lage > 0 && sch.Verkleidung;

    // 1. Laenge und Anteile nach der Lage
    laengeSchornstein = 0.0;
    for (int j = 0; j < n; ++j)
        laengeSchornstein += p->schAbschnitte[j].Laenge;

    anteileNachLage(*p);

    double Lfk = 0.0;   // Laenge im Freien und unbeheizt
    // The sum over the whole chimney must be complete before the sections get their temperatures,
    // because its limit of 5 m decides for all of them. 10 m with 30 % in the open and 10 %
    // unheated gives 4 m and stays below it.
    for (int j = 0; j < n; ++j) {
        SchAbschnitt &s = p->schAbschnitte[j];
        const Anteile a = anteileBerechnen(s);
        Lfk += (a.f + a.k) * s.Laenge;
    }

    // 2. Umgebung an der Muendung
    if (hinterlueftet && sch.Hinterlueftung == 1)
        sch.tuo = static_cast<float>((sch.FUWahl && Lfk > 5.0) ? u.tuo_gle_feucht5P.wert : u.tuo_gle_trocken.wert);
    else if (hinterlueftet && sch.Hinterlueftung == 2)
        sch.tuo = static_cast<float>(sch.FUWahl ? u.tuo_geg_feucht.wert : u.tuo_geg_trocken.wert);
    else
        sch.tuo = static_cast<float>(sch.FUWahl ? u.tuo_feucht.wert : u.tuo_trocken.wert);

    // 3. und 4. je Abschnitt
    Anteile letzte;
    for (int j = 0; j < n; ++j) {
        SchAbschnitt &s = p->schAbschnitte[j];
        const Anteile a = anteileBerechnen(s);
        const bool projizierend = ueberSchacht && j == n - 1;
        // A section below the shaft (the first) and one projecting above it (the last) have no
        // ventilated gap around them and take the ordinary ambient temperatures.
        const bool hinterlueftetHier = hinterlueftet && !(unterSchacht && j == 0) && !projizierend;
        if (hinterlueftetHier && sch.Hinterlueftung == 1) {
            s.tub = static_cast<float>(u.tub_gle.wert);
            s.tuh = static_cast<float>(u.tuh_gle.wert);
            s.tul = Lfk <= 5.0 ? static_cast<float>(u.tul_gle_5M.wert) : sch.tuo;
            s.tuu = static_cast<float>(Lfk <= 5.0 ? u.tuu_gle_5M.wert : u.tuu_gle_5P.wert);
        } else if (hinterlueftetHier && sch.Hinterlueftung == 2) {
            s.tub = static_cast<float>(u.tub_geg.wert);
            s.tuh = static_cast<float>(u.tuh_geg.wert);
            s.tul = Lfk <= 5.0 ? static_cast<float>(u.tul_geg_5M.wert) : sch.tuo;
            s.tuu = Lfk <= 5.0 ? static_cast<float>(u.tuu_geg_5M.wert) : sch.tuo;
        } else {
            s.tub = static_cast<float>(u.tub.wert);
            s.tuh = static_cast<float>(u.tuh.wert);
            s.tul = sch.tuo;
            s.tuu = static_cast<float>(u.tuu.wert);
        }
        s.tu = mittlereUmgebung(s, a, option25);
        // Unlike the mean tu, this takes one single surrounding, in the order open air, unheated,
        // installation room, heated. Even a small share in the open is enough for tul. The wall
        // temperature at the section's end is calculated with it.
        if (a.f > 0.0)
            s.tuRechnung = s.tul;
        else if (a.k > 0.0)
            s.tuRechnung = s.tuu;
        else if (a.rest > 0.0)
            s.tuRechnung = s.tub;
        else
            s.tuRechnung = s.tuh;

        // alphaATemp: aeusserer Uebergang fuer die Temperaturbedingung
        if (verkleidetAussen || (hinterlueftet && !projizierend)) {
            s.AlphaAussen = 8.0;
            s.AlphaVerkleidung = 8.0;
        } else {
            // AlphaAussen is a mean for the heat loss of the section, AlphaVerkleidung is for the
            // wall temperature and jumps as soon as any part is in the open. For f = 0.2 they are
            // 11 and 23.
            s.AlphaAussen = 8.0 + 15.0 * a.f;
            s.AlphaVerkleidung = a.f > 0.0 ? 23.0 : 8.0;
        }
        if (j == n - 1)
            letzte = a;
    }
    if (n < 1)
        return;

    SchAbschnitt &s = p->schAbschnitte[n - 1];

    // 5. Kopf des letzten Abschnitts
    sch.dickeDaemmschichten();
    if (!ueberSchacht && !hinterlueftet) {
        const bool art1 = sch.DaemmungArt == 1;
        const bool art2 = sch.DaemmungArt == 2;
        if (art1 || art2) {
            double f = letzte.f;
            // Without a length from the user, kind 1 insulates the part in the open and kind 2 the
            // unheated part as well. For Lage 1 the part in the open that counts here is the
            // length above the eaves.
            if (!sch.DaemmungLaengeUser) {
                if (art1)
                    sch.DaemmungLaenge = sch.Lage == 1 ? sch.AntUeberTraufe : f * s.Laenge;
                else
                    sch.DaemmungLaenge = sch.Lage == 1 ? sch.AntUeberTraufe + letzte.k * s.Laenge
                                                       : (f + letzte.k) * s.Laenge;
            }
            if (sch.Lage == 1)
                f = s.Laenge > 0.0 ? std::max(0.0, f - sch.AntUeberTraufe / s.Laenge) : 0.0;
            else
                f = 0.0;
            const double k = art1 ? letzte.k : 0.0;
            const double rest = std::max(0.0, 1.0 - f - letzte.w - k);
            // Length of the last section below the insulation. anlageBerechnen() calculates the
            // gas temperature at its upper end, using tuKopf and alphaAussenVor, which describe
            // the surroundings of this remaining part only.
            sch.kopfLaenge = s.Laenge - sch.DaemmungLaenge;
            // Here the rule of 25 % sets 15 °C directly, while mittlereUmgebung() only raises a
            // lower mean to it.
            if (option25 && f + k <= 0.25)
                sch.tuKopf = 15.0f;
            else
                sch.tuKopf = static_cast<float>(k * s.tuu + f * s.tul + letzte.w * s.tuh + rest * s.tub);
            sch.alphaAussenVor = verkleidetAussen ? 8.0 : 8.0 + 15.0 * f;
        } else if (!sch.DaemmungLaengeUser) {
            sch.DaemmungLaenge = 0.0;
        }
    }

    // 6. Luft vor der Kopfdaemmung
    if (!sch.turUser) {
        // The unheated room counts for kind 1 only, because kind 2 insulates that part too. After
        // that come the heated share and the installation room; if the last section has neither,
        // the surroundings of the section below apply. The test n == 1 keeps the index n - 2
        // valid.
        if (sch.DaemmungArt == 1 && letzte.k > 0.0)
            sch.tur = s.tuu;
        else if (sch.DaemmungArt == 1 || sch.DaemmungArt == 2) {
            if (letzte.w > 0.0)
                sch.tur = s.tuh;
            else if (letzte.rest > 0.0 || n == 1)
                sch.tur = s.tub;
            else
                sch.tur = p->schAbschnitte[n - 2].tuRechnung;
        }
    }

    // 7. Aussenuebergang an der Muendung
    if (!(letzte.f > 0.0) || verkleidetAussen)
        sch.alphaA = 8.0;
    else if (hinterlueftet)
        sch.alphaA = er.LaengeUeber != 0.0 ? 23.0 : 8.0;
    else
        sch.alphaA = 23.0;
    p->umgebung.tuo = sch.tuo;
}

void Berechnung13384::vsWdwBerechnen(int i, double tGas, double alphaI)
{
    Projekt *p = &projekt();
    if (i < 0 || i >= p->vsAbschnitte.size())
        return;
    VSAbschnitt &v = p->vsAbschnitte[i];
    v.querschnittBerechnen();
    // The result is in WdW of the section. A negative value means that it could not be determined,
    // and callers must test for that before using it.
    wdwBerechnen(v, tGas, v.tu, alphaI, v.AlphaAussen);
}

void Berechnung13384::schWdwBerechnen(int j, double tGas, double alphaI)
{
    Projekt *p = &projekt();
    if (j < 0 || j >= p->schAbschnitte.size())
        return;
    SchAbschnitt &s = p->schAbschnitte[j];
    s.querschnittBerechnen();
    wdwBerechnen(s, tGas, s.tu, alphaI, s.AlphaAussen);
}

void Berechnung13384::kopfdaemmungBerechnen()
{
    Projekt *p = &projekt();
    Schornstein &sch = p->schornstein;
    sch.DaemmungWdW = 0.0;
    const int n = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
    if (n < 1)
        return;
    // The insulation lies around the last section, and its resistance refers to the inner diameter
    // Dh like that of the wall. If the outer diameter is unknown, the resistance stays 0.
    const SchAbschnitt &s = p->schAbschnitte[n - 1];
    double D = s.DhA;
    if (!(D > 0.0))
        return;
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    double R = 0.0;
    const QStringList schichten = sch.Daemmschichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &schicht : schichten) {
        // The second field of a layer, separated by colons, is its thickness in mm. Text that is
        // not a number gives 0 and the layer is skipped.
        const double dickeMm = schicht.section(QLatin1Char(':'), 1, 1).toDouble();
        if (!(dickeMm > 0.0))
            continue;
        const double d = dickeMm / 1000.0;
        const NormBaustoff b = katalog->baustoffAusSchicht(schicht);
        if (b.Index < 0 && !(b.Lambda > 0.0))
            continue;
        if ((b.Luft || b.LuftOffen) && d >= 0.01 && d <= 0.05)
            sch.alphaA = 8.0;
        // Hinter einer hinterlueftenen Luftschicht zaehlt nichts mehr.
        if (b.LuftOffen)
            break;
        const double lambda = b.Lambda < 0.0 ? b.lambda(20.0, d, D, s.Form) : b.Lambda;
        if (lambda > 0.0) {
            // Resistance of a cylindrical shell. For Dh = 0.2, D = 0.3, d = 0.05 and lambda = 0.04
            // it is 2.5 * ln(0.4 / 0.3) = 0.72. D then grows to 0.4 for the next layer, so the
            // layers must be listed from the inside to the outside.
            R += s.Dh / (2.0 * lambda) * std::log((D + 2.0 * d) / D);
            D += 2.0 * d;
        }
    }
    if (s.Form == 1 || s.Form == 2)
        R *= 1.1;
    sch.DaemmungWdW = R;
}

// ---------------------------------------------------------------------------
// Ganze Anlage

bool Berechnung13384::anlageBerechnen()
{
    // One full pass with the secondary air as the caller has set it in nlv.Aktiv and nlv.mNL.
    // First come the temperatures of all sections, then the mouth, then the pressures and margins.
    // It does not search for anything itself, and each call writes PZ, PZe and the margins anew.
    ++anlagenLaeufe;
    Projekt *p = &projekt();
    const Feuerstaette &fst = p->feuerstaette;
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    Schornstein &sch = p->schornstein;
    const Umgebung &umg = p->umgebung;
    const NormVorgaben &norm = p->normVorgaben;
    const double g = physikKonstanten[KonstG];
    const int bauart = sch.Bauart;
    const bool lasSenkrechtKonz = bauart == 2 || bauart == 3;
    const bool lasWaagerechtKonz = bauart == 3 || bauart == 5;
    const bool lasNebenliegend = bauart == 4 || bauart == 5;
    const bool las = Schornstein::istLuftAbgasSystem(bauart);
    const bool ueberdruck = ueberdruckGeraet();
    const double SE = ueberdruck ? norm.SEUeberdruck.wert : norm.SE.wert;
    const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));
    const int nSch = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
    const bool aktiv = nlv.Aktiv;
    const double tL = umg.tL(p);

    // 1. Start am Stutzen
    abgas.brennstoff = fst.Brennstoff;
    abgas.co2 = fst.CO2;
    abgas.h2o = fst.r_h2o;
    abgas.gaskonstante = fst.gaskonstanteAmStutzen;
    abgas.mab = fst.Mab;
    // Place of the secondary air for lasBerechnen(): -1 none so far, 0 in the horizontal part, 1
    // in the vertical part. The variable hides the method of the same name.
    int nlvOrt = -1;

    // Wanditeration im Kaltluftfall: bis sich t_mitt um weniger als 0,2 K
    // bewegt, hoechstens 30 Mal. Ein unbestimmter Widerstand (-1) bricht ab
    // und laesst den letzten gueltigen stehen. true, wenn abgas danach schon
    // das Ergebnis mit dem geltenden Widerstand ist: ein weiterer Aufruf von
    // rechne mit denselben Werten ergaebe genau dasselbe.
    auto wandIteration = [&](Leitung &l, auto wdwNeu, auto rechne) {
        // The caller must have set abgas.t_ein. Example: entering with 200 °C, the first pass
        // gives a mean of 180 °C and a new wall resistance, the second 179.9 °C; the change of 0.1
        // K ends the loop, and the resistance used last remains.
        double tAlt = abgas.t_ein;
        for (int n = 0; n < 30; ++n) {
            rechne();
            if (std::fabs(tAlt - abgas.t_mitt) < 0.2)
                return true;
            const double wdwAlt = l.WdW;
            wdwNeu(abgas.t_mitt, abgas.alpha_i);
            if (l.WdW < 0.0) {
                l.WdW = wdwAlt;
                return false;
            }
            tAlt = abgas.t_mitt;
        }
        return false;
    };

    // 2. Verbindungsstueck
    for (int i = 0; i < nVS; ++i) {
        VSAbschnitt &v = p->vsAbschnitte[i];
        // The air of a Nebenluftvorrichtung enters at the start of section Pos, that of a
        // Stroemungssicherung at the start of the first section.
        const bool nlvHier = (p->vorhandenNLV == 1 && aktiv && i == nlv.Pos)
                             || (i == 0 && p->vorhandenStromSich && aktiv);
        double Ltot = laengeVerbindungsstueck;
        // With an active device the reference length covers only the part on the same side of it.
        // A pipe of 3 m with the device after 1 m counts as 1 m before and 2 m after. laengeBisNLV
        // must have been set by nebenluftvorrichtungBerechnen().
        if (p->vorhandenNLV == 1 && aktiv)
            Ltot = i < nlv.Pos ? laengeBisNLV : laengeVerbindungsstueck - laengeBisNLV;
        v.bezugslaenge = Ltot;
        // Hosenstueck: ab dem zweiten Abschnitt der halbe Massenstrom
        if (i == 1 && p->vorhandenHosen && nVS > 1)
            abgas.mab /= 2.0;
        const double r = v.rauhigkeit();

        // The cases run from 2 down to 0 because only case 2 adapts the wall resistance to the gas
        // temperature; cases 1 and 0 then use the result. Case 0 takes tL outside and supplies the
        // pressures, case 1 supplies the wall temperatures.
        for (int V = 2; V >= 0; --V) {
            abgas.t_ein = i == 0 ? fst.Tab : p->vsAbschnitte[i - 1].gas[V].t_aus;
            const double tuV = V > 0 ? static_cast<double>(v.tu) : tL;
            v.tud[V] = tuV;
            // With a concentric horizontal part the gas and the air in the gap depend on each
            // other. Only the place of the secondary air is noted here; lasBerechnen() is called
            // in the chimney loop.
            if (lasWaagerechtKonz) {
                if (nlvHier)
                    nlvOrt = 0;
                continue;
            }
            if (nlvHier) {
                abgas.nebenluftZumischen(*p, v.Flaeche);
                // The pressures come from case 0, so the dynamic pressure after mixing is kept
                // from that case. druckBlock() gets it as the pressure before this section in
                // place of that of the section in front.
                if (V == 0)
                    nlv.pDynM = 0.5 * nlv.roM * nlv.wM * nlv.wM;
            }
            auto rechne = [&]() {
                abgas.abschnittBerechnen(*p, abgas.t_ein, v.Flaeche, v.Dh, v.DhA, v.Umfang, r, v.Laenge, Ltot,
                                         V, v.WdW, v.AlphaAussen, static_cast<float>(tuV), las);
            };
            if (!(V == 2 && v.wdwTemperaturabhaengig
                  && wandIteration(v, [&](double t, double a) { vsWdwBerechnen(i, t, a); }, rechne)))
                rechne();
            v.gas[V] = abgas;
        }
    }

    // 3. Schornstein
    for (int j = 0; j < nSch; ++j) {
        SchAbschnitt &s = p->schAbschnitte[j];
        const bool nlvHier = (p->vorhandenNLV == 2 && aktiv && j == nlv.Pos)
                             || (nVS == 0 && j == 0 && p->vorhandenStromSich && aktiv);
        const double Ltot = laengeSchornstein;
        s.bezugslaenge = Ltot;
        const double r = s.rauhigkeit();

        for (int V = 2; V >= 0; --V) {
            double tEin;
            // With a concentric horizontal part the temperature at its end is not known yet, so
            // the outlet temperature is the start value. For Bauart 5 the loop below corrects it.
            if (j > 0)
                tEin = p->schAbschnitte[j - 1].gas[V].t_aus;
            else if (nVS > 0 && !lasWaagerechtKonz)
                tEin = p->vsAbschnitte[nVS - 1].gas[V].t_aus;
            else
                tEin = fst.Tab;
            abgas.t_ein = tEin;
            const double tuV = V > 0 ? static_cast<double>(s.tu) : tL;
            s.tud[V] = tuV;

            if (lasSenkrechtKonz && j == 0) {
                if (nlvHier)
                    nlvOrt = 1;
                if (!lasBerechnen(V, nlvOrt))
                    return false;
                continue;
            }

            auto rechne = [&]() {
                abgas.abschnittBerechnen(*p, abgas.t_ein, s.Flaeche, s.Dh, s.DhA, s.Umfang, r, s.Laenge, Ltot,
                                         V, s.WdW, s.AlphaAussen, static_cast<float>(tuV), las);
            };
            // Bauart 5: der Abschnitt beginnt mit der Temperatur am Ende des
            // waagerechten Teils, die ueber die Luft im Schacht von ihm
            // abhaengt. Gesucht ist t_ein, bei dem h = t_VS - t_ein unter
            // 0,005 K bleibt: erst das Mittel beider, dann die Sekante durch
            // die letzten beiden Versuche. Sobald Versuche mit beiden
            // Vorzeichen von h vorliegen, bleibt der naechste zwischen den
            // naechstgelegenen davon (sonst deren Mitte): die Sekante allein
            // kann ueber die Loesung hinaus springen und pendeln. Hoechstens
            // 50 Wiederholungen, sonst scheitert der Lauf. Jede Wiederholung
            // beginnt die LAS-Suche mit den Startwerten von vor der ersten:
            // ihr Ergebnis haengt nur von t_ein ab, nicht davon, welche
            // Wiederholung vorher gerechnet hat (sonst springt t_VS bei
            // gleichem t_ein um mehr als die Toleranz, und h findet nie 0).
            const bool lasGekoppelt = bauart == 5 && nVS > 0 && lasNebenliegend && j == 0;
            std::array<LasStartwerte, 3> startVorher{};
            const int startZuletztVorher = lasStartZuletzt;
            if (lasGekoppelt)
                std::copy(std::begin(lasStart), std::end(lasStart), startVorher.begin());
            double xVorher = std::numeric_limits<double>::quiet_NaN();
            double hVorher = std::numeric_limits<double>::quiet_NaN();
            double unterhalb = std::numeric_limits<double>::quiet_NaN();   // t_ein mit h > 0
            double oberhalb = std::numeric_limits<double>::quiet_NaN();    // t_ein mit h < 0
            for (int wiederholung = 0;; ++wiederholung) {
                abgas.t_ein = tEin;
                if (nlvHier) {
                    abgas.nebenluftZumischen(*p, s.Flaeche);
                    if (V == 0)
                        nlv.pDynM = 0.5 * nlv.roM * nlv.wM * nlv.wM;
                }
                if (!(V == 2 && s.wdwTemperaturabhaengig
                      && wandIteration(s, [&](double t, double a) { schWdwBerechnen(j, t, a); }, rechne)))
                    rechne();
                s.gas[V] = abgas;

                // Only the first section next to a separate air shaft needs the shaft calculation.
                // The other sections leave the loop after one round, and so does Bauart 4 after
                // lasBerechnen().
                if (!(lasNebenliegend && j == 0))
                    break;
                if (lasGekoppelt) {
                    abgas.t_ein = fst.Tab;
                    std::copy(startVorher.begin(), startVorher.end(), std::begin(lasStart));
                    lasStartZuletzt = startZuletztVorher;
                }
                if (!lasBerechnen(V, nlvOrt))
                    return false;
                if (bauart == 5 && nVS > 0) {
                    const double tVS = p->vsAbschnitte[0].gas[V].t_aus;
                    const double tSch = s.gas[V].t_ein;
                    const double h = tVS - tSch;
                    if (std::fabs(h) <= 0.005)
                        break;
                    if (h > 0.0)
                        unterhalb = tEin;
                    else
                        oberhalb = tEin;
                    // Liegen Versuche mit beiden Vorzeichen naeher beieinander,
                    // als die Rechnung der Luft im Schacht t_VS genau bestimmt
                    // (sie springt dort um Hundertstel Kelvin), ist die Loesung
                    // eingeschlossen: der letzte Versuch gilt.
                    if (std::isfinite(unterhalb) && std::isfinite(oberhalb)
                        && std::fabs(unterhalb - oberhalb) < 1e-6 && std::fabs(h) < 0.05)
                        break;
                    // Nach 50 Wiederholungen noch nicht abgestimmt: kein Ergebnis
                    if (wiederholung >= 50) {
                        p->fehlerListe.append(
                            QStringLiteral("Waagerechter Abschnitt des Zuluftschachtes#%1#%2\n").arg(6).arg(1)
                            + tr("Die Abgastemperatur am Übergang vom waagerechten Teil in den Schornstein "
                                 "lässt sich nicht bestimmen."));
                        return false;
                    }
                    // Example: 200 °C with h = -20 K leads to the mean 190 °C. If h is -8 K there,
                    // the secant gives 190 - 8 * 10 / 12 = 183.3 °C.
                    double neu = (tVS + tSch) / 2.0;
                    if (h != hVorher && std::isfinite(hVorher)) {
                        const double sekante = tEin - h * (tEin - xVorher) / (h - hVorher);
                        if (std::isfinite(sekante))
                            neu = sekante;
                    }
                    if (std::isfinite(unterhalb) && std::isfinite(oberhalb)
                        && !(neu > std::min(unterhalb, oberhalb) && neu < std::max(unterhalb, oberhalb)))
                        neu = (unterhalb + oberhalb) / 2.0;
                    xVorher = tEin;
                    hVorher = h;
                    tEin = neu;
                    continue;
                }
                break;
            }
        }

        // 4. Innenwand am Austritt (Temperaturbedingung)
        const Gaszustand &g1 = s.gas[1];
        // An undetermined wall counts as no resistance. With alpha_i = 10, a wall of 0.2 and an
        // outer term of 0.1, kStrich is 1 / 0.4 = 2.5. Gas at 120 °C and surroundings at 0 °C then
        // give an inner wall of 120 - 120 * 2.5 / 10 = 90 °C.
        const double wdw = s.WdW > 0.0 ? s.WdW : 0.0;
        const double aussen = (s.DhA > 0.0 && s.AlphaVerkleidung > 0.0) ? s.Dh / (s.DhA * s.AlphaVerkleidung) : 0.0;
        if (g1.alpha_i > 0.0) {
            const double kStrich = 1.0 / (1.0 / g1.alpha_i + wdw + aussen);
            s.t_iob = g1.t_aus - (g1.t_aus - s.tuRechnung) * kStrich / g1.alpha_i;
        } else {
            s.t_iob = g1.t_aus;
        }
    }

    // 4. Muendung und Temperaturbedingung
    if (nSch > 0) {
        SchAbschnitt &s = p->schAbschnitte[nSch - 1];
        const double alphaI1 = s.gas[1].alpha_i;
        const double tAus1 = s.gas[1].t_aus;
        const double tEin1 = s.gas[1].t_ein;
        const double wdw = s.WdW > 0.0 ? s.WdW : 0.0;

        sch.dickeDaemmschichten();
        sch.tirbPruefen = false;
        const bool kopfdaemmung = sch.hatKopfdaemmung(p);
        if (kopfdaemmung) {
            kopfdaemmungBerechnen();
            // The wall just below the insulation is checked only if the insulation resists
            // noticeably and leaves some length uninsulated. In wet operation the air there must
            // also be below 0 °C.
            sch.tirbPruefen = sch.DaemmungWdW > 0.1 && (!sch.FUWahl || sch.tur < 0.0f) && sch.kopfLaenge > 0.0;
            if (sch.tirbPruefen) {
                // Calculates the section again in case 1, but only up to the start of the
                // insulation. abgas is just the workspace here; the values of the full section
                // remain in s.gas[1].
                abgas.t_ein = tEin1;
                sch.trb = abgas.abschnittBerechnen(*p, tEin1, s.Flaeche, s.Dh, s.DhA, s.Umfang, s.rauhigkeit(),
                                                   sch.kopfLaenge, laengeSchornstein, 1, wdw,
                                                   sch.alphaAussenVor, sch.tuKopf);
                const double alphaH = abgas.alpha_i;
                sch.kb = 1.0 / (1.0 / alphaH + wdw + s.Dh / (s.DhA * sch.alphaAussenVor));
                sch.tirb = alphaH > 0.0 ? sch.trb - (sch.trb - sch.tur) * sch.kb / alphaH : sch.trb;
            }
            // The insulation adds its resistance and also enlarges the outer surface. With Dh 0.2,
            // DhA 0.3, 0.05 of insulation and alphaA = 23 the outer term falls from 0.029 to
            // 0.022.
            sch.kob = 1.0 / (1.0 / alphaI1 + wdw + sch.DaemmungWdW
                             + s.Dh / ((s.DhA + 2.0 * sch.daemmDicke) * sch.alphaA));
        } else {
            sch.DaemmungWdW = 0.0;
            sch.kob = 1.0 / (1.0 / alphaI1 + wdw + s.Dh / (s.DhA * sch.alphaA));
        }
        sch.tob = tAus1;
        sch.tiob = alphaI1 > 0.0 ? sch.tob - (sch.tob - sch.tuo) * sch.kob / alphaI1 : sch.tob;
        // Replaces the value from the section loop: at the mouth tuo, alphaA and the head
        // insulation apply instead of the surroundings of the section.
        s.t_iob = sch.tiob;

        sch.mintiPruefen = false;
        // Looks for a section below that is colder inside than the mouth. If the wall below the
        // insulation is colder still, mintiPruefen is cleared again, so that TirbMinusTg refers to
        // the coldest of these places.
        sch.minti = sch.tiob;
        for (int j = 0; j < nSch - 1; ++j) {
            if (sch.minti > p->schAbschnitte[j].t_iob) {
                sch.minti = p->schAbschnitte[j].t_iob;
                sch.mintiAbschnitt = j;
                sch.mintiPruefen = true;
            }
        }
        if (sch.tirbPruefen && sch.mintiPruefen && sch.minti > sch.tirb)
            sch.mintiPruefen = false;

        // Grenztemperatur
        if (sch.FUWahl) {
            sch.tg = 0.0;
        } else if (p->typ == Projekt::TypGrundofen15544) {
            sch.tg = 45.0;
        } else {
            const double pD = abgas.h2o / 100.0 * umg.luftdruck(p);
            // Dew point of the water vapour from its partial pressure. 15 % at 100000 Pa gives
            // 15000 Pa, ln = 9.616 and 4077.9 / 14.029 - 236.67 = 54.0 °C. Without vapour the
            // logarithm is avoided and 0 applies.
            sch.tp = pD > 0.0 ? 4077.9 / (23.6448 - std::log(pD)) - 236.67 : 0.0;
            // Stays 0 for fuels without a branch below. For fuels 11 to 13 without Option2012 the
            // limit in the example above rises from 54 to 69 °C.
            sch.tsp = 0.0;
            const int b = abgas.brennstoff;
            if (b >= 11 && b <= 13) {
                if (!norm.Option2012)
                    sch.tsp = 15.0;
            } else if (b >= 14 && b <= 16) {
                sch.tsp = brennstoffKoeffizienten[b][10] + brennstoffKoeffizienten[b][11] * 0.6931471805599453;
            }
            sch.tg = sch.tp + sch.tsp;
        }
        sch.TiobMinusTg = sch.tiob - sch.tg;
        // If neither flag is set, TirbMinusTg keeps its earlier value. Readers must look at
        // tirbPruefen and mintiPruefen first.
        if (sch.mintiPruefen)
            sch.TirbMinusTg = sch.minti - sch.tg;
        else if (sch.tirbPruefen)
            sch.TirbMinusTg = sch.tirb - sch.tg;
    }

    // 5. Druecke im Verbindungsstueck
    const bool nlvIrgendwo = (p->vorhandenNLV > 0 || p->vorhandenStromSich) && aktiv;
    const double roL = nlvIrgendwo ? umg.luftdichte0(p) : umg.luftdichte(p);
    double PFV = 0.0;
    for (int i = 0; i < nVS; ++i) {
        VSAbschnitt &v = p->vsAbschnitte[i];
        const bool nlvHier = (p->vorhandenNLV == 1 && aktiv && i == nlv.Pos)
                             || (i == 0 && p->vorhandenStromSich && aktiv);
        const double davor = nlvHier ? nlv.pDynM
                                     : (i > 0 ? p->vsAbschnitte[i - 1].druck(Leitung::DruckPD, 0)
                                              : fst.PdAmStutzen);
        const Druecke d = druckBlock(v, v.summeZeta(), davor, SE, roL, g);
        // In the connecting pipe a positive value is a need for draught: PR = 6 and PH = 2 give 4
        // Pa. The chimney uses the opposite sign in uDruck, where a positive value is draught
        // supplied. Code that sums across both has to subtract uDruck.
        v.PFV = d.PR - d.PH;
        PFV += v.PFV;
    }

    // 6. Druecke im Schornstein
    sch.PZ = 0.0;
    for (int j = 0; j < nSch; ++j) {
        SchAbschnitt &s = p->schAbschnitte[j];
        const bool nlvHier = (p->vorhandenNLV == 2 && aktiv && j == nlv.Pos)
                             || (nVS == 0 && j == 0 && p->vorhandenStromSich && aktiv);
        double davor;
        if (nlvHier)
            davor = nlv.pDynM;
        else if (j > 0)
            davor = p->schAbschnitte[j - 1].druck(Leitung::DruckPD, 0);
        else if (nVS > 0)
            davor = p->vsAbschnitte[nVS - 1].druck(Leitung::DruckPD, 0);
        else
            davor = fst.PdAmStutzen;
        const Druecke d = druckBlock(s, s.summeZeta(p), davor, SE, roL, g);
        s.uDruck = d.PH - d.PR;
        sch.PZ += s.uDruck;
    }

    // 7. Foerderdruck der Zuluft P_B
    double PB = 0.0;
    double lasPHPR = 0.0;   // PH + PR der Luftseite des senkrechten Teils
    if (!las) {
        if (p->luftleitung.Vorhanden) {
            zuluftleitungBerechnen(umg.Zulufttemperatur);
            PB = p->luftleitung.Druckverlust;
        } else {
            PB = norm.foerderdruckZuluft(umg.LuftKategorie);
        }
    } else {
        const double SEB = norm.SEB.wert;
        // Luftseite eines Schachts: PG gegen den Druck davor
        auto luftseite = [&](Leitung &l, double pDynDavor) {
            const Druecke d = druckBlock(l, l.summeZeta(), pDynDavor, SEB, umg.luftdichte(p), g);
            // The supply air has to come down the shaft while its warming drives it upwards.
            // Buoyancy and resistance therefore both count as losses and are added.
            return d.PH + d.PR;
        };
        // senkrechter Teil: PG = sein pDyn
        Leitung &senk = p->lasSenkrecht;
        lasPHPR = luftseite(senk, 0.0);
        PB = lasPHPR;
        if (lasWaagerechtKonz) {
            PB += luftseite(p->lasWaagerecht, senk.druck(Leitung::DruckPD, 0));
        } else {
            if (senk.ZwischenLaenge > 0.0 && nSch > 0) {
                Leitung &zw = p->lasRechnung;
                // Works on a copy with the intermediate length, so senk keeps its own length,
                // height and pressures. lasAbschnittBerechnen() reads and writes the members abgas
                // and zuluft, which is why both are loaded first and zuluft is saved afterwards.
                // The temperatures of the flue are finished by now, so overwriting abgas does no
                // harm.
                zw = senk;
                zw.Laenge = senk.ZwischenLaenge;
                zw.Hoehe = senk.ZwischenLaenge;
                abgas = p->schAbschnitte[0].gas[0];
                zuluft = zw.gas[0];
                zuluft.t_mitt = zuluft.t_aus;
                lasAbschnittBerechnen(p->schAbschnitte[0], zw, 0, false);
                zw.gas[0] = zuluft;
                PB += luftseite(zw, senk.druck(Leitung::DruckPD, 0));
            }
            zuluftleitungBerechnen(senk.gas[0].t_aus);
            PB += p->luftleitung.Druckverlust;
        }
    }
    // nlvFoerderdruck() reads this value after the pass and converts it to the larger air flow.
    p->umgebung.FoerderdruckZuluft = PB;

    // 8. Druckbedingung
    sch.PZe = PFV + fst.Dp + PB;
    if ((sch.istWinddruck1 || sch.istWinddruck2) && !sch.Aufsatz && !las)
        sch.PL = sch.Region != 0 ? 40.0 : 25.0;
    else
        sch.PL = 0.0;
    sch.PZ -= sch.PL;
    if (ueberdruck) {
        // PZe must take over the old PZ before that is overwritten. With a draught of 5 Pa, Dpu =
        // 50, PFV = 10 and PB = 3 the result is PZe = -5 and PZ = 37, so the margin is 42 Pa: the
        // draught adds to what the appliance pressure has left.
        sch.PZe = -sch.PZ;
        sch.PZ = fst.Dpu - PFV - PB;
    }
    sch.PZMinusPZe = sch.PZ - sch.PZe;
    // With a Luft-Abgas-System only the vertical shaft is set against the draught, not the
    // horizontal part or the supply duct contained in PB.
    sch.PZMinusPB = las ? sch.PZ - lasPHPR : sch.PZ - PB;

    // 9. Raender
    sch.TiobMinusTg = randKappen(sch.TiobMinusTg);
    sch.TirbMinusTg = randKappen(sch.TirbMinusTg);
    sch.PZMinusPZe = randKappen(sch.PZMinusPZe);
    sch.PZMinusPB = randKappen(sch.PZMinusPB);
    return true;
}

// ---------------------------------------------------------------------------
// Nebenluftvorrichtung und Stroemungssicherung

// Notwendiger Zug an der Vorrichtung: PZe = P_B' + P_W' + Widerstand danach.
void Berechnung13384::nlvFoerderdruck(double pwStrich, double widerstandNach)
{
    Projekt *p = &projekt();
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    Schornstein &sch = p->schornstein;
    const double m = p->feuerstaette.Mab;
    const double beta = p->normVorgaben.Beta;
    double PBStrich = p->umgebung.FoerderdruckZuluft;
    // A flat supply pressure is raised because the room must also deliver the secondary air. For
    // mNL = 0.009, m = 0.01 and Beta = 0.9 the factor is 2 to the power of 1.5 = 2.83, so 4 Pa
    // become 11.3 Pa. The result of a calculated supply duct is left as it is.
    if (!p->luftleitung.Vorhanden && beta * m > 0.0)
        PBStrich *= std::pow(nlv.mNL / (beta * m) + 1.0, 1.5);
    nlv.PNL = pwStrich;
    nlv.PBNL = PBStrich;
    nlv.PFV2 = widerstandNach;
    // Replaces PZe and the margins of the pass just made, so this must run after each
    // anlageBerechnen() with active secondary air. sch.PZ must already contain only the draught
    // that counts for the device.
    sch.PZe = PBStrich + pwStrich + widerstandNach;
    sch.PZMinusPZe = randKappen(sch.PZ - sch.PZe);
    sch.PZMinusPB = randKappen(sch.PZ - PBStrich);
}

bool Berechnung13384::stromsicherungBerechnen()
{
    Projekt *p = &projekt();
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    const Schornstein &sch = p->schornstein;
    const double m = p->feuerstaette.Mab;
    const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));

    // The first pass runs without secondary air, whatever an earlier run left behind. If it shows
    // no surplus in both conditions, it is already the result.
    nlv.ergebnisseLoeschen();
    nlv.Aktiv = false;
    if (!anlageBerechnen())
        return false;
    if (!(sch.PZMinusPZe > 0.0 && sch.PZMinusPB > 0.0))
        return true;
    if (!(m > 0.0))
        return false;

    nlv.Aktiv = true;
    nlv.mNL = m;
    double schritt = nlv.mNL;
    double letzteErfuellt = -1.0;   // groesste mNL mit erfuellten Bedingungen
    auto laufBei = [&]() {
        if (!anlageBerechnen())
            return false;
        // The whole flow related to that of the appliance. The pressure loss grows with its
        // square: as much secondary air as flue gas gives factor 2 and four times Dp.
        const double faktor = (nlv.mNL + m) / m;
        double nach = 0.0;
        for (int i = 0; i < nVS; ++i)
            nach += p->vsAbschnitte[i].PFV;
        nlvFoerderdruck(p->feuerstaette.Dp * faktor * faktor, nach);
        return true;
    };
    for (int n = 0; n < 30; ++n) {
        if (!laufBei())
            return false;
        if (std::fabs(sch.PZMinusPZe) < randToleranz && sch.PZMinusPB >= 0.0)
            return true;
        // The step stays the same while the conditions hold and is halved after each failure. With
        // m = 0.01 and a solution at 0.024 the runs are 0.01, 0.02, 0.03 (too much), 0.025 (too
        // much), 0.0225. A failure thus goes back to the middle between the last good value and
        // the failing one.
        if (sch.PZMinusPZe > 0.0 && sch.PZMinusPB >= 0.0) {
            letzteErfuellt = std::max(letzteErfuellt, nlv.mNL);
            nlv.mNL += schritt;
        } else {
            schritt /= 2.0;
            nlv.mNL -= schritt;
        }
    }
    // Die Suche ist zusammengelaufen (Schritt unter 1e-5 des
    // Abgasmassenstroms), P_Z - P_B pendelt nur um seine Grenze: dann gilt
    // die letzte Nebenluft, bei der beide Bedingungen erfuellt waren.
    if (schritt < 1e-5 * m && letzteErfuellt >= 0.0) {
        // The project holds the results of the last attempt, which may have failed. The run is
        // repeated so that all sections match the mass flow that is kept.
        nlv.mNL = letzteErfuellt;
        if (laufBei() && sch.PZMinusPZe >= 0.0 && sch.PZMinusPB >= 0.0)
            return true;
    }
    // Nach 30 Laeufen ohne Gleichgewicht ist die Nebenluft nicht bestimmt.
    p->fehlerListe.append(QStringLiteral("Strömungssicherung#%1#%2\n").arg(3).arg(0)
                          + tr("der Nebenluftmassenstrom der Strömungssicherung lässt sich nicht bestimmen\n"));
    return false;
}

// Section in which the device sits, or nullptr if Pos lies outside the counted sections; callers
// must test for that. The pointer leads into the project's lists and must not be kept across a
// resize or an exchange of the sections.
const Leitung *Berechnung13384::nlvOrt() const
{
    const Projekt &p = projekt();
    const Nebenluftvorrichtung &nlv = p.nebenluftvorrichtung;
    const int nVS = std::min(p.anzVSAbsch, static_cast<int>(p.vsAbschnitte.size()));
    const int nSch = std::min(p.anzSchAbsch, static_cast<int>(p.schAbschnitte.size()));
    if (p.vorhandenNLV == 2 && nlv.Pos >= 0 && nlv.Pos < nSch)
        return &p.schAbschnitte[nlv.Pos];
    if (p.vorhandenNLV != 2 && nlv.Pos >= 0 && nlv.Pos < nVS)
        return &p.vsAbschnitte[nlv.Pos];
    return nullptr;
}

// Determines in advance what a run would derive, the entry resistance and the group of the device,
// without changing the project passed in. The sections are not exchanged back, since the copy is
// discarded, and nlvOrt() therefore finds the calculated section as in a run.
Berechnung13384::Vorlauf Berechnung13384::vorlauf(const Projekt &projekt)
{
    Vorlauf v;
    Projekt kopie(projekt);
    // Auch was ueber das Projekt des Prozesses geht, geht an die Kopie
    ProjektWaechter waechter(kopie);
    const Meldung::Stille still;
    BerechnungFST fst;
    BerechnungFST::Bindung bindung(fst, kopie);
    Berechnung13384 r(fst);
    const QScopedValueRollback<Projekt *> lauf(r.laufProjekt, &kopie);
    r.wandKatalogPruefen();

    // Wie der Lauf: erst was er prueft und ableitet, dann die Abschnitte, so
    // weit sie sich vorbereiten lassen (auch mit Fehlern in der Liste, die
    // den Lauf anhalten: die Seite zeigt, was sich bestimmen laesst)
    r.fehlerlisteErstellen(true);
    const bool rechnet = kopie.fehlerListe.isEmpty();
    Schornstein &sch = kopie.schornstein;
    // NaN serves as a marker. schAbschnittVorbereiten() overwrites it only for an entry with an
    // angle, so a finite value afterwards shows that it was really calculated.
    sch.EintrittZeta = std::numeric_limits<double>::quiet_NaN();
    bool getauscht = false;
    const bool vorbereitet = r.abschnitteVorbereiten(&getauscht);
    if (std::isfinite(sch.EintrittZeta)) {
        v.eintrittGerechnet = true;
        v.eintrittZeta = sch.EintrittZeta;
    }

    // Die Gruppe nimmt der Lauf nach seinem ersten ganzen Durchgang (mit den
    // Waenden bei dessen Temperaturen); laesst er sich nicht rechnen, der
    // Abschnitt am Ort, wie er vorbereitet ist
    Nebenluftvorrichtung &nlv = kopie.nebenluftvorrichtung;
    if (rechnet && vorbereitet && nlv.Vorhanden && !r.ueberdruckGeraet()) {
        nlv.ergebnisseLoeschen();
        nlv.Aktiv = false;
        r.anlageBerechnen();
    }
    if (const Leitung *ort = r.nlvOrt()) {
        Leitung l = *ort;
        if (!(l.Flaeche > 0.0))
            l.querschnittBerechnen();
        v.nlvGruppe = Nebenluftvorrichtung::empfohleneGruppe(l.Flaeche, l.WdW);
    }
    return v;
}

// Recognises the section by its address. It must be the element of this project itself; for a copy
// of a section no match is found and its stored WdW is returned. The run takes place on a copy, so
// the results in projekt stay unchanged.
double Berechnung13384::gerechneterWdW(const Projekt &projekt, const Leitung &abschnitt)
{
    Projekt kopie(projekt);
    // derselbe Abschnitt in der Kopie
    Leitung *inKopie = nullptr;
    for (int i = 0; i < projekt.vsAbschnitte.size() && !inKopie; ++i)
        if (&projekt.vsAbschnitte[i] == &abschnitt)
            inKopie = &kopie.vsAbschnitte[i];
    for (int i = 0; i < projekt.schAbschnitte.size() && !inKopie; ++i)
        if (&projekt.schAbschnitte[i] == &abschnitt)
            inKopie = &kopie.schAbschnitte[i];
    if (&projekt.lasSenkrecht == &abschnitt)
        inKopie = &kopie.lasSenkrecht;
    else if (&projekt.lasWaagerecht == &abschnitt)
        inKopie = &kopie.lasWaagerecht;
    if (!inKopie)
        return abschnitt.WdW;
    ProjektWaechter waechter(kopie);
    const Meldung::Stille still;
    BerechnungFST fst;
    Berechnung13384 r(fst);
    r.berechnen(0, kopie);
    return inKopie->WdW;
}

// Starts with a pass without secondary air, which supplies the wall resistance for choosing the
// group, the pressures and the surplus. Only if both margins are positive does the device open and
// the search begin. If the search finds no valid state, the plant is calculated once more without
// it.
bool Berechnung13384::nebenluftvorrichtungBerechnen()
{
    Projekt *p = &projekt();
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    Schornstein &sch = p->schornstein;
    const double m = p->feuerstaette.Mab;
    const double Dp = p->feuerstaette.Dp;
    const int nVS = std::min(p->anzVSAbsch, static_cast<int>(p->vsAbschnitte.size()));
    const int nSch = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
    const bool imSchornstein = p->vorhandenNLV == 2;

    nlv.ergebnisseLoeschen();
    nlv.Aktiv = false;
    bool r = anlageBerechnen();
    if (!r)
        return false;

    // 2. Groesse der Vorrichtung nach dem Querschnitt an ihrem Ort
    const Leitung *ort = nlvOrt();
    if (!ort) {
        p->fehlerListe.append(QStringLiteral("Nebenluftvorrichtung#%1#%2\n").arg(imSchornstein ? 4 : 3).arg(0)
                              + tr("Der Einbauort der Nebenluftvorrichtung liegt in keinem Abschnitt."));
        return false;
    }
    const int gruppe = Nebenluftvorrichtung::empfohleneGruppe(ort->Flaeche, ort->WdW);
    nlv.empfGruppe = gruppe;
    if (nlv.GruppeSetzen)
        nlv.Gruppe = gruppe;

    if (!(sch.PZMinusPZe > 0.0 && sch.PZMinusPB > 0.0))
        return r;

    // 4. Widerstand vor der Vorrichtung
    double vor = 0.0;
    laengeBisNLV = 0.0;
    double zugUnten = 0.0;   // PH - PR der Schornsteinabschnitte unterhalb
    if (imSchornstein) {
        for (int i = 0; i < nVS; ++i)
            vor += p->vsAbschnitte[i].PFV;
        for (int j = 0; j < nlv.Pos; ++j) {
            // Draught of the sections below the device relieves it and is subtracted from the
            // resistance.
            vor -= p->schAbschnitte[j].uDruck;
            zugUnten += p->schAbschnitte[j].uDruck;
            laengeBisNLV += p->schAbschnitte[j].Laenge;
        }
    } else {
        for (int i = 0; i < nlv.Pos; ++i) {
            vor += p->vsAbschnitte[i].PFV;
            laengeBisNLV += p->vsAbschnitte[i].Laenge;
        }
    }
    nlv.PFV1 = vor;

    // 5. Oeffnungsdruck und Massenstrom der Vorrichtung dabei
    nlv.a0 = std::max(Dp + vor, nlv.a0min);
    const int gr = std::min(std::max(nlv.Gruppe, 0), Nebenluftvorrichtung::anzahlGruppen - 1);
    // Kennlinie dp = a m + b m² der Gruppe
    const double a = Nebenluftvorrichtung::kennwertA1(gr);
    const double b = Nebenluftvorrichtung::kennwertA2(gr);
    const double m0 = Nebenluftvorrichtung::massenstrom(gr, nlv.a0);
    nlv.mNLmax = m0;

    // Also catches NaN. Nothing has been calculated since the first pass, so its results without
    // secondary air still stand in the project.
    if (!(m0 >= 0.0001)) {
        Meldung::zeige(Meldung::Information, tr("Nebenluftvorrichtung"),
                       tr("Zu geringer Nebenluftmassenstrom. NLV wird nicht berücksichtigt!"));
        nlv.ergebnisseLoeschen();
        return r;
    }

    // 7. Suche des Nebenluftmassenstroms im Bereich (0, m0) der Kennlinie
    const double c1 = 0.62;
    const double c2 = 1.2;
    const double SE = p->normVorgaben.SE.wert;
    nlv.Aktiv = true;
    // Ein ganzer Lauf mit der Nebenluft mNL und der notwendige Zug dazu
    auto laufBei = [&](double mNL) -> bool {
        nlv.mNL = mNL;
        r = anlageBerechnen();
        if (!r)
            return false;
        double zeta;
        if (imSchornstein && nlv.Unterhalb) {
            // Below the inlet the resistance depends on the share K of the flue gas in the mixed
            // flow, otherwise on the share bStrich of the secondary air. For K = 0.5 it is 0.25 +
            // 0.0075 + 0.155 = 0.4125, for bStrich = 0.5 it is -0.23 + 0.3 + 0.25 = 0.32. With
            // little secondary air the second formula becomes negative, a suction at the inlet.
            const double K = nlv.mM > 0.0 ? m / nlv.mM : 0.0;
            zeta = K > 1.0 ? c1 : K * (1.0 - K) + 0.03 * (1.0 - K) * (1.0 - K) + c1 * K * K;
        } else {
            const double bStrich = nlv.mM > 0.0 ? nlv.mNL / nlv.mM : 0.0;
            zeta = bStrich > 1.0 ? c2
                                 : -0.92 * (1.0 - bStrich) * (1.0 - bStrich) + c2 * bStrich * bStrich
                                       + bStrich * (1.0 - bStrich);
        }
        nlv.zeta = zeta;
        // Pressure at the device: opening pressure, its characteristic at mNL, and the dynamic
        // pressure of the mixed flow with the resistance of the junction.
        const double pw = nlv.a0 + a * nlv.mNL + b * nlv.mNL * nlv.mNL
                          + SE * (1.0 + zeta) * nlv.roM * nlv.wM * nlv.wM / 2.0;
        double nach = 0.0;
        if (imSchornstein) {
            zugUnten = 0.0;
            for (int j = 0; j < nlv.Pos && j < nSch; ++j)
                zugUnten += p->schAbschnitte[j].uDruck;
            // Only the sections above the device draw on it. anlageBerechnen() sets PZ anew each
            // time, so this deduction belongs after each pass and before nlvFoerderdruck().
            sch.PZ -= zugUnten;
        } else {
            for (int i = nlv.Pos; i < nVS; ++i)
                nach += p->vsAbschnitte[i].PFV;
        }
        nlvFoerderdruck(pw, nach);
        return true;
    };

    NebenluftSuche suche(m0, a, b);
    for (int n = 0;; ++n) {
        // Die Klammer halbiert sich spaetestens ab dem achten Lauf: 64
        // Laeufe werden nie erreicht; ohne Ergebnis gilt die Suche als
        // gescheitert.
        if (n >= NebenluftSuche::maxLaeufe) {
            p->fehlerListe.append(QStringLiteral("Nebenluftvorrichtung#%1#%2\n").arg(imSchornstein ? 4 : 3).arg(0)
                                  + tr("der Nebenluftmassenstrom der Nebenluftvorrichtung lässt sich nicht bestimmen\n"));
            return false;
        }
        if (!laufBei(suche.versuch()))
            return false;
        // Gleichgewicht: P_Z deckt P_Ze auf 0,005 Pa
        if (std::fabs(sch.PZMinusPZe) < randToleranz && sch.PZMinusPB >= 0.0)
            return r;
        // Beide Bedingungen erfuellt: es geht noch mehr Nebenluft
        const bool mehr = sch.PZMinusPZe > 0.0 && sch.PZMinusPB >= 0.0;
        // Passes the difference itself and not PZMinusPZe, which is already capped. The decision
        // about more air, on the other hand, uses the capped margins, so a draught just below its
        // limit still counts as sufficient.
        if (!suche.eintragen(sch.PZ - sch.PZe, mehr))
            break;
    }

    // The bracket is closed, and the project holds the last run. It is valid if that run was on
    // the good side, even though a small surplus remains.
    if (sch.PZMinusPZe > 0.0 && sch.PZMinusPB >= 0.0)
        return r;
    // The last run needed more draught than there is. The device must be inactive and its values
    // cleared before the pass, otherwise results with secondary air would remain in the sections.
    nlv.Aktiv = false;
    nlv.ergebnisseLoeschen();
    return anlageBerechnen();
}
