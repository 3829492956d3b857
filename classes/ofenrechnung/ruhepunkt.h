#ifndef RUHEPUNKT_H
#define RUHEPUNKT_H

// Ruhepunkt x = f(x) der Iterationen der Ofenrechnung: mittlere
// Abgastemperatur eines Zuges oder Heizgasrohrs, aeusserer
// Waermeuebergang einer Wand.

#include <algorithm>
#include <cmath>
#include <limits>

struct Ruhepunkt
{
    // Gefunden: das zuletzt gerechnete x; sonst der naechste Wert, den die
    // Suche noch gerechnet haette.
    double x = 0.0;
    // Was das zuletzt gerechnete x ergab (f(x)); 0 ohne Schritt.
    double neu = 0.0;
    bool gefunden = false;
};

// schritt(x, neu) rechnet den Zustand bei x mit allem, was dazugehoert, und
// gibt in neu den Wert, den er ergibt; false heisst: x wird nicht weiter
// iteriert (es bleibt, wie es ist). ruhe(x, neu) sagt, ob x zu neu passt.
// Danach steht der Zustand des zuletzt gerechneten x.
//
// Zuerst bis zu `einfach` einfache Schritte x <- neu. Was darin zur Ruhe
// kommt, rechnet genau so wie eine Iteration ohne die Schritte danach.
// Pendelt x dann noch um den Ruhepunkt oder naehert es sich zu langsam,
// folgen bis zu `klammer` Schritte in den Grenzen, die alle Schritte
// gefunden haben: der Abstand neu - x faellt mit x (je waermer das Abgas,
// desto mehr Waerme gibt es ab; je groesser der Waermeuebergang, desto
// kuehler die Aussenflaeche), wo er positiv war, liegt der Ruhepunkt
// darueber, wo negativ, darunter. Die Sekante durch die letzten zwei
// Schritte; wo sie aus den Grenzen fuehrt, die Mitte der Grenzen, solange
// es noch keine zweite Grenze gibt der einfache Schritt. Ohne Ruhepunkt
// (die Grenzen ziehen sich auf einen Sprung zusammen) ist gefunden false.
template <typename Schritt, typename Ruhe>
Ruhepunkt ruhepunktSuchen(double x, int einfach, int klammer, double unten, Schritt &&schritt,
                          Ruhe &&ruhe)
{
    Ruhepunkt r;
    double oben = std::numeric_limits<double>::infinity();
    double xVor = 0.0, abstandVor = 0.0;   // der Schritt davor
    for (int i = 0; i < einfach + klammer; ++i) {
        double neu = 0.0;
        const bool weiter = schritt(x, neu);
        r.neu = neu;
        if (!weiter || ruhe(x, neu)) {
            r.gefunden = true;
            break;
        }
        const double abstand = neu - x;
        if (abstand > 0.0)
            unten = std::max(unten, x);
        else if (abstand < 0.0)
            oben = std::min(oben, x);
        double naechstes = neu;
        if (i >= einfach) {
            naechstes = x - abstand * (x - xVor) / (abstand - abstandVor);
            if (!(naechstes > unten && naechstes < oben))
                naechstes = std::isfinite(oben) && std::isfinite(unten) ? (unten + oben) / 2.0 : neu;
        }
        xVor = x;
        abstandVor = abstand;
        x = naechstes;
    }
    r.x = x;
    return r;
}

// Mittlere Abgastemperatur eines Zuges oder Heizgasrohrs: in Ruhe, wenn
// der Schritt sie um hoechstens 0,1 K aendert; Schritte in den Grenzen nach
// den einfachen.
inline bool tmInRuhe(double tm, double tmNeu)
{
    return std::fabs(tmNeu - tm) <= 0.1;
}
constexpr int tmKlammerschritte = 30;

#endif // RUHEPUNKT_H
