/*
 * Finds the largest and then the smallest opening area that meets both conditions, by trial runs
 * with steps that halve each time. Both phases go through one lambda, which sets the trial area on
 * a working copy, runs the calculation and only then reads the conditions. The second phase needs
 * amax from the first as its upper limit.
 */
#include "abgasrechnung/oeffnungssuche.h"

#include "kern/projekt.h"
#include "abgasrechnung/rechenkopie.h"

namespace {

constexpr double flaecheMax = 5.0;       // m², obere Grenze und erster Versuch
// Half of 5.0 − 0.01, so the halved steps together just span the range: while only the pressure
// fails, 5.0 goes to 2.505, then 1.2575, towards 0.01.
constexpr double ersterSchritt = 2.495;  // m²
constexpr double flaecheMin = 0.01;      // m²
constexpr double schrittFaktor = 0.5;
constexpr int versucheErstePhase = 15;
constexpr double kleinsterSchritt = 0.0001;   // m²

} // namespace

OeffnungsErgebnis oeffnungSuchen(const Projekt &vorlage)
{
    OeffnungsErgebnis erg;
    Rechenkopie kopie(vorlage);
    Projekt &p = kopie.projekt();
    p.offenerKamin.rechneFlaeche = false;   // die Rechnung nimmt die Versuchsflaeche

    auto versuch = [&](double a, bool *temperaturOk) {
        p.offenerKamin.flaecheOeffnung = a;
        kopie.berechnen(0);
        ++erg.laeufe;
        *temperaturOk = p.schornstein.temperaturBedingungErfuellt();
        return p.schornstein.druckBedingungErfuellt() && *temperaturOk;
    };

    // 1. groesste zulaessige Oeffnung
    double a = flaecheMax, s = ersterSchritt, amax = 0.0;
    for (int i = 0; i < versucheErstePhase; ++i) {
        bool tOk = false;
        if (versuch(a, &tOk)) {
            amax = a;
            // A hit tries for more; a hit at 5.0 gives 7.495 and ends the phase after one run.
            a += s;
            if (a > flaecheMax)
                break;
        } else if (!tOk) {
            // zu kleine Oeffnung: das Abgas kuehlt zu stark aus
            a += s;
            if (a > flaecheMax)
                break;
        } else {
            a -= s;
            if (a < flaecheMin)
                break;
        }
        s *= schrittFaktor;
    }
    if (amax <= 0.0)
        return erg;
    erg.gefunden = true;
    erg.amax = amax;

    // 2. kleinste zulaessige Oeffnung
    a = flaecheMin;
    s = (amax - flaecheMin) * schrittFaktor;
    // Stays 0 if no trial of this phase succeeds, although gefunden is already set.
    double amin = 0.0;
    while (s >= kleinsterSchritt) {
        bool tOk = false;
        if (versuch(a, &tOk)) {
            amin = a;
            a -= s;
            if (a < flaecheMin)
                break;
        } else {
            a += s;
            if (a > amax)
                break;
        }
        s *= schrittFaktor;
    }
    erg.amin = amin;
    return erg;
}
