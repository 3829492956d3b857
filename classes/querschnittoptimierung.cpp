/*
 * Tries a grid of first cross-section dimensions and heights and collects the points at which the
 * calculation meets its three conditions. rechnen picks the step widths with schrittweite, writes
 * a point into a working copy with punktSetzen, lets the copy calculate and asks erfuellt about
 * the result. The reading helpers and punktSetzen pick their section by the same rule
 * (mitEinsatzrohr, then abschnittIndex), so start values and written values belong to the same
 * section. uebernehmen puts a chosen point into a project through that same punktSetzen.
 */
#include "querschnittoptimierung.h"

#include <algorithm>
#include <cmath>

#include "projekt.h"
#include "rechenkopie.h"

namespace {

// Kleinste Schritte und groesste Schrittzahlen des Gitters
constexpr double startSchrittD = 0.005;   // m
constexpr double startSchrittH = 0.05;    // m
constexpr int maxSchritteD = 50;          // also hoechstens 51 Querschnitte
constexpr int maxSchritteH = 200;         // und 201 Hoehen

// Six significant digits, a semicolon inside the point and # behind it: 0.25 and 12.5 become
// "0.25;12.5#".
QString punktText(double d, double h)
{
    return QStringLiteral("%1;%2#").arg(QString::number(d, 'g', 6), QString::number(h, 'g', 6));
}

} // namespace

namespace QHOptimierung {

// A liner without sections does not count as one. The accesses to liner section 0 below rely on
// this check.
bool mitEinsatzrohr(const Projekt &p)
{
    return p.schornstein.Bauart == Schornstein::BauartEinsatzrohr && !p.schEinsatzrohr.abschnitte.isEmpty();
}

// Without a liner this is the last section in use. The smaller of counter and list size decides,
// so a counter of 3 with 2 stored sections gives 1. An empty list also gives 0, which is why
// callers test for it before they use the index.
int abschnittIndex(const Projekt &p)
{
    if (mitEinsatzrohr(p))
        return 0;
    const int n = std::min(p.anzSchAbsch, static_cast<int>(p.schAbschnitte.size()));
    return std::max(n - 1, 0);
}

int form(const Projekt &p)
{
    if (mitEinsatzrohr(p))
        return p.schEinsatzrohr.abschnitte.at(0).Form;
    if (p.schAbschnitte.isEmpty())
        return 0;
    return p.schAbschnitte.at(abschnittIndex(p)).Form;
}

double startAbm(const Projekt &p)
{
    if (mitEinsatzrohr(p))
        return p.schEinsatzrohr.abschnitte.at(0).Seite1;
    return p.schAbschnitte.isEmpty() ? 0.0 : p.schAbschnitte.at(abschnittIndex(p)).Seite1;
}

double startAbm2(const Projekt &p)
{
    if (mitEinsatzrohr(p))
        return p.schEinsatzrohr.abschnitte.at(0).Seite2;
    return p.schAbschnitte.isEmpty() ? 0.0 : p.schAbschnitte.at(abschnittIndex(p)).Seite2;
}

double startHoehe(const Projekt &p)
{
    if (mitEinsatzrohr(p))
        return p.schEinsatzrohr.LaengeUeber;
    return p.schAbschnitte.isEmpty() ? 0.0 : p.schAbschnitte.at(abschnittIndex(p)).Hoehe;
}

// Example: 0.1 to 0.6 with start 0.005 would be 100 steps; one doubling to 0.01 gives 50, which
// maxSchritteD still allows. *anzahl is not rounded and can be fractional. For bis below von it
// becomes negative and the start step stays.
void schrittweite(double von, double bis, double start, int maxSchritte, double *schritt,
                  double *anzahl)
{
    double s = start;
    // Verdoppeln, bis der Bereich in hoechstens maxSchritte Schritte
    // zerfaellt; ein nicht endlicher Bereich bekaeme nie genug Verdopplungen.
    const double bereich = std::isfinite(bis - von) ? bis - von : 0.0;
    for (int i = 0; i < 64 && bereich / s > maxSchritte; ++i)
        s *= 2.0;
    *schritt = s;
    *anzahl = bereich / s;
}

// p and ausgang must have the same sections, because the index found in p is also used in ausgang.
// abm2 is written only for a Form above 1; otherwise Seite2 keeps its value. For a chimney section
// the old length comes from ausgang: with Laenge 10 and AnteileFrei 2, a height of 12 gives 4, and
// a height of 7 would give -1 and is held at 0.
void punktSetzen(Projekt &p, const Projekt &ausgang, double d, double h, double abm2)
{
    if (mitEinsatzrohr(p)) {
        SchERAbschnitt &er = p.schEinsatzrohr.abschnitte[0];
        er.Seite1 = d;
        if (er.Form > 1)
            er.Seite2 = abm2;
        p.schEinsatzrohr.LaengeUeber = h;
        return;
    }
    if (p.schAbschnitte.isEmpty())
        return;
    const int k = abschnittIndex(p);
    SchAbschnitt &s = p.schAbschnitte[k];
    const SchAbschnitt &alt = ausgang.schAbschnitte.at(k);
    s.Seite1 = d;
    if (s.Form > 1)
        s.Seite2 = abm2;
    s.Hoehe = h;
    s.Laenge = h;
    // Was der Abschnitt an Laenge gewinnt oder verliert, gewinnt oder
    // verliert sein Stueck im Freien bzw. ueber der Traufe.
    if (p.schornstein.Lage == 0)
        s.AnteileFrei = std::max(alt.AnteileFrei + h - alt.Laenge, 0.0);
    else if (p.schornstein.Lage == 1)
        p.schornstein.AntUeberTraufe = std::max(ausgang.schornstein.AntUeberTraufe + h - alt.Laenge, 0.0);
}

// Reads results that a successful calculation has left in p, so it belongs after berechnen. The
// PZMinusPB condition is waived only for a database appliance with overpressure. A NaN result
// fails its comparison and counts as not met.
bool erfuellt(const Projekt &p)
{
    const Schornstein &s = p.schornstein;
    const bool ueberdruck = p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck;
    return s.PZMinusPZe >= 0.0 && (s.PZMinusPB >= 0.0 || ueberdruck) && s.TiobMinusTg >= 0.0;
}

void uebernehmen(Projekt &p, double d, double h, double abm2)
{
    // Bezug sind die aktuellen Werte des Projekts (Laenge, Anteile).
    const Projekt ausgang = p;
    // The separate copy matters: punktSetzen overwrites Laenge before it uses the old one, so with
    // p on both sides h - alt.Laenge would be 0 and the shares would never change.
    punktSetzen(p, ausgang, d, h, abm2);
}

QHOptErgebnis rechnen(const Projekt &vorlage, const QHOptBereich &b, const Fortschritt &fortschritt)
{
    QHOptErgebnis erg;
    const double dmin = b.dmin, dmax = b.dmax, hmin = b.hmin, hmax = b.hmax;

    double nd = 0.0, nh = 0.0;
    schrittweite(dmin, dmax, startSchrittD, maxSchritteD, &erg.schrittD, &nd);
    schrittweite(hmin, hmax, startSchrittH, maxSchritteH, &erg.schrittH, &nh);
    const double sd = erg.schrittD, sh = erg.schrittH;
    // An estimate for the progress display, since nd and nh may be fractional. The lower limit of
    // 1 prevents a division by zero for reversed or empty ranges.
    const long gesamt = std::max(1L, static_cast<long>((nd + 1.0) * (nh + 1.0)));

    // Start values above the upper limits, so the first point found replaces them. If they are
    // still there at the end, no point met the conditions.
    erg.minAbm = dmax + 1.0;
    erg.minHoehe = hmax + 1.0;
    QString unten, oben;

    Rechenkopie kopie(vorlage);
    Projekt &p = kopie.projekt();
    // Fixed reference for punktSetzen. p changes at every point; measured against p, the length
    // differences would refer to the previous point.
    const Projekt ausgang = vorlage;
    int letzterProzent = -1;

    if (dmax + sd / 2.0 > dmin && std::isfinite(dmin) && std::isfinite(dmax)) {
        // Half a step of tolerance lets the last column survive rounding errors, and the clamp
        // below keeps it from passing dmax. With dmin equal to dmax there is exactly one column.
        for (double d = dmin; d < dmax + sd / 2.0; d += sd) {
            d = std::min(d, dmax);
            if (erg.abgebrochen)
                break;
            bool offen = true;        // Spalte wird noch gerechnet
            bool begonnen = false;    // ein Band erfuellter Hoehen hat begonnen
            double letzteH = hmin;
            if (hmax + sh / 2.0 > hmin && std::isfinite(hmin) && std::isfinite(hmax)) {
                for (double h = hmin; h < hmax + sh / 2.0; h += sh) {
                    h = std::min(h, hmax);
                    // A finished column still runs through its remaining heights without
                    // calculating, so that gitterpunkte and the percentage keep up with gesamt.
                    if (offen) {
                        punktSetzen(p, ausgang, d, h, b.abm2);
                        ++erg.rechenlaeufe;
                        // A failed calculation neither starts nor ends a band; the search goes on
                        // at the next height.
                        if (kopie.berechnen(1)) {
                            if (erfuellt(p)) {
                                letzteH = h;
                                if (!begonnen) {
                                    unten += punktText(d, h);
                                    // Strict comparisons keep the first point found: columns run
                                    // upwards in d, so equal minimum heights stay with the smaller
                                    // dimension.
                                    if (erg.minAbm > d) {
                                        erg.minAbm = d;
                                        erg.hoeheBeiMinAbm = h;
                                    }
                                    if (erg.minHoehe > h) {
                                        erg.minHoehe = h;
                                        erg.abmBeiMinHoehe = d;
                                    }
                                    begonnen = true;
                                }
                            } else if (begonnen) {
                                // Das Band ist zu Ende; darueber wird nicht gesucht.
                                oben.prepend(punktText(d, letzteH));
                                offen = false;
                            }
                        }
                    }
                    ++erg.gitterpunkte;
                    const int prozent = static_cast<int>(erg.gitterpunkte * 100L / gesamt);
                    if (fortschritt && prozent != letzterProzent) {
                        letzterProzent = prozent;
                        // The callback runs only when the percentage changes; its false return
                        // stops both loops.
                        if (!fortschritt(std::min(prozent, 100)))
                            erg.abgebrochen = true;
                    }
                    if (erg.abgebrochen)
                        break;
                }
            }
            // A band that was not closed by a failing height reaches up to the limit of the range.
            if (begonnen && offen && !erg.abgebrochen)
                oben.prepend(punktText(d, hmax));
        }
    }

    if (erg.abgebrochen) {
        erg.punkte.clear();
        return erg;
    }
    if (fortschritt)
        fortschritt(100);
    // Lower edges run with rising d, upper edges with falling d because of prepend, so together
    // they trace an outline. Bands 5 to 9 at 0.2 and 4 to 9 at 0.25 give
    // "0.2;5#0.25;4#0.25;9#0.2;9#".
    erg.punkte = unten + oben;
    return erg;
}

} // namespace QHOptimierung
