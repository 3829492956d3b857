// Waermedurchlasswiderstand 1/Lambda geschichteter Waende nach DIN EN 13384-1.

#include "abgasrechnung/berechnung13384.h"
#include "kern/konstanten.h"

#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <cmath>

#include "datensaetze/bauart.h"
#include "datensaetze/leitung.h"
#include "aufbau/normbaustoff.h"

namespace {

using Konst::pi;
// Only layers with a temperature-dependent conductivity see this start value: with gas at 150 °C
// every boundary begins at 100 °C and is then corrected pass by pass.
constexpr double startTemperaturAnteil = 2.0 / 3.0;   // Schichtgrenzen anfangs 2/3 der Gastemperatur
constexpr double toleranzTemperatur = 0.1;            // K
constexpr int maxDurchlaeufe = 30;
constexpr double formfaktorEckig = 1.1;               // quadratisch und rechteckig
constexpr int maxGemerkteWaende = 256;                // je Rechenobjekt, danach neu lesen

} // namespace

Wandschichten wandschichtenLesen(const QString &schichten)
{
    // Brauchbare Schichten von innen nach aussen; eine Schicht ohne Dicke
    // oder ohne Baustoff und eigene Leitfaehigkeit nimmt keinen Platz ein.
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    Wandschichten wand;
    const QStringList teile = schichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &teil : teile) {
        const QStringList felder = teil.split(QLatin1Char(':'));
        const double dickeMM = felder.size() > 1 ? felder.at(1).toDouble() : 0.0;
        if (!(dickeMM > 0.0))
            continue;
        const Wandschicht sch{dickeMM / 1000.0, katalog->baustoffAusSchicht(teil)};
        // A catalogue material with a negative Lambda passes here on purpose: the sign tells the
        // calculation to derive the value from the layer temperature.
        if (sch.baustoff.Index < 0 && !(sch.baustoff.Lambda > 0.0))
            continue;
        wand.append(sch);
    }
    return wand;
}

double waermedurchlasswiderstand(const QString &schichten, double dh, double umfang, int form,
                                 double laenge, double tGas, double tAussen, double alphaI,
                                 double alphaA, bool *temperaturabhaengig)
{
    return waermedurchlasswiderstand(wandschichtenLesen(schichten), dh, umfang, form, laenge, tGas,
                                     tAussen, alphaI, alphaA, temperaturabhaengig);
}

// Returns -1 if dh or a conductivity is unusable and 0 for a wall without layers, so callers must
// tell these two apart. Otherwise the layer resistances are summed, and repeated with new boundary
// temperatures while a layer depends on them.
double waermedurchlasswiderstand(const Wandschichten &wand, double dh, double umfang, int form,
                                 double laenge, double tGas, double tAussen, double alphaI,
                                 double alphaA, bool *temperaturabhaengig)
{
    bool flagHilf = false;
    bool &flag = temperaturabhaengig ? *temperaturabhaengig : flagHilf;
    // Reset before the early returns, so that the caller's flag never keeps the value of an
    // earlier wall.
    flag = false;
    if (!(dh > 0.0))
        return -1.0;

    const int n = wand.size();
    if (n == 0)
        return 0.0;

    // D_k am inneren Rand der Schicht k, D_n aussen; ln(D_k+1 / D_k) je Schicht
    using Werte = QVarLengthArray<double, 16>;
    Werte D(n + 1);
    Werte lnD(n);
    D[0] = dh;
    for (int k = 0; k < n; ++k) {
        // A layer adds its thickness on both sides: 0.2 m inside with a 0.05 m layer gives 0.3 m
        // and ln(1.5) = 0.405.
        D[k + 1] = D[k] + 2.0 * wand[k].s;
        lnD[k] = std::log(D[k + 1] / D[k]);
    }

    Werte theta(n + 1);
    std::fill(theta.begin(), theta.end(), startTemperaturAnteil * tGas);
    Werte lambda(n);
    Werte neu(n + 1);
    double R = 0.0;
    for (int durchlauf = 1; durchlauf <= maxDurchlaeufe; ++durchlauf) {
        R = 0.0;
        double S = 0.0;
        bool berechnet = false;
        for (int k = 0; k < n; ++k) {
            double l = wand[k].baustoff.Lambda;
            if (l < 0.0) {
                l = wand[k].baustoff.lambda((theta[k] + theta[k + 1]) / 2.0, wand[k].s, D[k], form);
                berechnet = true;
                flag = true;
            }
            if (!(l > 0.0) || !std::isfinite(l))
                return -1.0;
            lambda[k] = l;
            const double ln = lnD[k];
            // Jede Schicht auf die Innenflaeche des Abgasrohrs bezogen (D_0).
            R += D[0] / (2.0 * l) * ln;
            // S is the same sum without D_0, as the heat flow below needs it. For ln = 0.405 and l
            // = 1, S grows by 0.203 and R by 0.2 * 0.203 = 0.041 m²K/W.
            S += ln / (2.0 * l);
        }

        // Ohne temperaturabhaengige Schicht reicht ein Durchlauf; ohne
        // Waermeuebergaenge, Laenge oder Umfang laesst sich kein Waermestrom bilden.
        if (!berechnet || !(alphaI > 0.0) || !(alphaA > 0.0) || !(laenge > 0.0) || !(umfang > 0.0))
            break;

        // Waermestrom durch den Abschnitt, W
        const double Q = pi * laenge * (tGas - tAussen)
                         / (1.0 / (alphaI * D[0]) + S + 1.0 / (alphaA * D[n]));
        // The two surfaces follow from the heat transfer on their own side; the boundaries between
        // them are stepped outwards from neu[0], so this order matters.
        neu[0] = tGas - Q / (umfang * laenge * alphaI);
        neu[n] = tAussen + Q / (pi * D[n] * laenge * alphaA);
        for (int k = 1; k < n; ++k)
            neu[k] = neu[k - 1] - Q * lnD[k - 1] / (2.0 * pi * laenge * lambda[k - 1]);

        double aenderung = 0.0;
        bool endlich = true;
        for (int k = 0; k <= n; ++k) {
            // std::max keeps its first argument when the second is NaN, so a NaN would pass for
            // convergence without this test. R then stays as computed from the last finite
            // temperatures.
            if (!std::isfinite(neu[k]))
                endlich = false;
            aenderung = std::max(aenderung, std::fabs(neu[k] - theta[k]));
        }
        if (!endlich)
            break;
        // R belongs to the temperatures before this assignment; on convergence they differ by less
        // than 0.1 K. After the last pass R is used even without convergence.
        theta = neu;
        if (aenderung < toleranzTemperatur)
            break;
    }

    const double y = (form == 1 || form == 2) ? formfaktorEckig : 1.0;
    return y * R;
}

// Holding a shared copy makes the comparison reliable: a change to the catalogue list detaches it
// from this copy. Neither wandImLauf nor baustoffWand checks this itself, so the check has to run
// before them, or they return walls with old material data.
void Berechnung13384::wandKatalogPruefen()
{
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    if (wandKatalog.isSharedWith(katalog->baustoffe))
        return;
    wandschichten.clear();
    baustoffWaende.clear();
    wandKatalog = katalog->baustoffe;
}

// The reference points into the map, which a later call may clear; use it before asking for the
// next wall.
const Wandschichten &Berechnung13384::wandImLauf(const QString &schichten)
{
    auto it = wandschichten.constFind(schichten);
    if (it == wandschichten.constEnd()) {
        if (wandschichten.size() >= maxGemerkteWaende)
            wandschichten.clear();
        it = wandschichten.insert(schichten, wandschichtenLesen(schichten));
    }
    return it.value();
}

const Wandschichten &Berechnung13384::baustoffWand(const QString &bezeichnung, double dicke, int baustoffIndex)
{
    // Comparing the three values first avoids building the layer text on a hit. Exact comparison
    // of the thickness is enough, since a near miss only adds another entry.
    for (const BaustoffWand &w : qAsConst(baustoffWaende)) {
        if (w.dicke == dicke && w.baustoffIndex == baustoffIndex && w.bezeichnung == bezeichnung)
            return w.wand;
    }
    // Eine Schicht der Wanddicke (mm)
    const QString schicht = QStringLiteral("%1:%2:%3")
                                .arg(bezeichnung)
                                .arg(dicke * 1000.0, 0, 'g', 6)
                                .arg(baustoffIndex);
    if (baustoffWaende.size() >= maxGemerkteWaende)
        baustoffWaende.clear();
    baustoffWaende.append(BaustoffWand{ bezeichnung, dicke, baustoffIndex, wandImLauf(schicht) });
    return baustoffWaende.constLast().wand;
}

const Bauart &Berechnung13384::bauartDerWand(int index)
{
    const QList<Bauart> &katalog = BauartKatalog::instanz()->eintraege();
    if (!bauartKatalog.isSharedWith(katalog)) {
        bauartKatalog = katalog;
        // The remembered pointers refer to entries of the previous list and must be dropped
        // together with it. The member copy keeps the current entries alive, and qAsConst below
        // prevents a detach that would move them.
        gemerkteBauarten.fill(nullptr);
    }
    for (const Bauart *b : gemerkteBauarten) {
        if (b && b->Index == index)
            return *b;
    }
    // wie BauartKatalog::bauart(): der erste Eintrag mit der Nummer
    for (const Bauart &b : qAsConst(bauartKatalog)) {
        if (b.Index == index) {
            gemerkteBauarten[naechsteBauart] = &b;
            // The slots are filled in a ring: after the last one the position returns to 0 and the
            // oldest entry is overwritten.
            naechsteBauart = (naechsteBauart + 1) % int(gemerkteBauarten.size());
            return b;
        }
    }
    return BauartKatalog::instanz()->bauart(index);   // keine: die leere Bauart
}

// Individual layers take precedence over a system, and a system over the catalogue Bauart. Only
// the first and a Bauart with Baustoff run the layer calculation.
void Berechnung13384::wdwBerechnen(Leitung &leitung, double tGas, double tAussen, double alphaI,
                                   double alphaA)
{
    if (leitung.istEinzelSchichten) {
        leitung.WdW = waermedurchlasswiderstand(wandImLauf(leitung.EinzelSchichten), leitung.Dh, leitung.Umfang,
                                                leitung.Form, leitung.Laenge, tGas, tAussen, alphaI,
                                                alphaA, &leitung.wdwTemperaturabhaengig);
        return;
    }
    if (leitung.istSystem) {
        // Wand eines Systems: sein Widerstand bleibt stehen.
        leitung.wdwTemperaturabhaengig = false;
        return;
    }

    const Bauart &bauart = bauartDerWand(leitung.Bauart);
    // Without a catalogue entry WdW and the flag both keep their previous values.
    if (bauart.Index < 0)
        return;
    // Stays at -1 if the Bauart has neither its own WDW nor a Baustoff.
    leitung.WdW = -1.0;
    leitung.wdwTemperaturabhaengig = false;
    if (bauart.WDW >= 0.0) {
        // A fixed value, 0 included, is taken as it stands, without the shape factor 1.1.
        leitung.WdW = bauart.WDW;
    } else if (bauart.Baustoff) {
        // With MantelDicke 0 the single layer is dropped on reading, and the result for a positive
        // Dh is 0, not -1.
        leitung.WdW = waermedurchlasswiderstand(baustoffWand(bauart.Bezeichnung, leitung.MantelDicke,
                                                             bauart.BaustoffIndex),
                                                leitung.Dh, leitung.Umfang, leitung.Form,
                                                leitung.Laenge, tGas, tAussen, alphaI, alphaA,
                                                &leitung.wdwTemperaturabhaengig);
    }
}
