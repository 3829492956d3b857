// Abmessungsregeln des offenen Kamins und der Feuerraeume von Grundoefen
// (handwerklich nach TR OL, nach DIN EN 15544).

#include "ofenrechnung/berechnungfst.h"
#include "kern/konstanten.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

namespace {

using Konst::pi;

// Umfang einer Ellipse mit den Halbachsen a und b (Ramanujan); 0 ohne Achsen.
// Negative Halbachsen gibt es nicht: dann ebenfalls 0.
double ellipsenUmfang(double a, double b)
{
    // The negated tests also turn NaN into 0, and a + b > 0 protects the division below. A single
    // zero axis is allowed: a = 0, b = 5 gives about 20, the flat ellipse traversed there and
    // back.
    if (!(a >= 0.0) || !(b >= 0.0) || !(a + b > 0.0))
        return 0.0;
    // l lies between -1 and 1 for non-negative axes, so the root below never gets a negative
    // argument; a circle has l = 0 and yields 2 pi a.
    const double l = (a - b) / (a + b);
    return pi * (a + b) * (1.0 + 3.0 * l * l / (10.0 + std::sqrt(4.0 - 3.0 * l * l)));
}

// Quotient that becomes 0 for a zero denominator, so a missing side or perimeter yields a
// dimension of 0 instead of infinity. Negative denominators are divided normally.
double teile(double zaehler, double nenner)
{
    return nenner != 0.0 ? zaehler / nenner : 0.0;
}

// Nur ein nicht festgehaltener Wert wird berechnet.
void setzeFrei(WertMitFlag &w, double wert)
{
    if (!w.fest)
        w.wert = wert;
}

} // namespace

// ---------------------------------------------------------------------------
// Offener Kamin
// ---------------------------------------------------------------------------

void BerechnungFST::feuerstaetteAbleiten()
{
    Projekt *p = &projekt();
    switch (p->typ) {
    case Projekt::TypDatenbank:
        p->feuerstaette.uebernehmeWaermeerzeuger(p->waermeerzeuger, p);
        break;
    case Projekt::TypOffenerKamin:
        // Must run before the handover below, so that the hearth data passed on carry the opening,
        // mass flow and pressure loss of the current input.
        offenerKaminPruefen();
        p->feuerstaette.uebernehmeOffenerKamin(p->offenerKamin, p);
        break;
    case Projekt::TypGrundofen:
        // (erst der handwerkliche Feuerraum: aus der Datei stehen sonst die
        // berechneten Masse einer frueheren Eingabe darin)
        if (p->grundofen.AuswahlFeuerraum == 0)
            feuerraumPruefen();
        break;
    case Projekt::TypGrundofen15544:
        feuerraum15544Pruefen();
        break;
    default:
        break;
    }
}

// Works in four steps (opening area, Mab, Dp, Vlb), each switched by its own rechne flag. A step
// that is switched off leaves the stored value in place, and the later steps calculate with it.
// The order matters: Mab needs the area, Dp needs Mab.
void BerechnungFST::offenerKaminPruefen()
{
    Projekt *p = &projekt();
    OffenerKamin &k = p->offenerKamin;
    k.meldungen.clear();

    const QString tiefeMeldung = tr("Die Brennflächentiefe sollte nicht unter 28 cm betragen.");
    const QString breiteMeldung = tr("Das Verhältnis zwischen Feuerraumtiefe und Feuerraumbreite sollte "
                                     "den Wert 1:3 nicht überschreiten.");
    const QString hoeheMeldung = tr("Das Verhältnis zwischen Feuerraumtiefe und der Höhe der "
                                    "Feuerraumöffnung sollte 1:1,5 nicht überschreiten.");

    // The proportions are judged only together with the area; with a given area the message list
    // stays empty and HoeherAlsBreit keeps its stored value.
    if (k.rechneFlaeche) {
        switch (k.ArtOeffnung) {
        case 1:
        case 2:
        case 3: {
            // b is the developed length of the open sides: two sides, three sides or all round.
            // With FormBoden set, the factors turn it into an arc: for ArtOeffnung 3 with Breite =
            // Tiefe = 0.5 m it is 1.57 m, the circumference of a circle of that diameter, instead
            // of 2.0 m.
            double b;
            if (k.ArtOeffnung == 1)
                b = k.FormBoden ? (k.Breite + k.Tiefe) * pi / 4.0 : k.Breite + k.Tiefe;
            else if (k.ArtOeffnung == 2)
                b = k.FormBoden ? (2.0 * k.Tiefe + k.Breite) * pi / 4.0 : 2.0 * k.Tiefe + k.Breite;
            else
                b = k.FormBoden ? (k.Breite + k.Tiefe) * pi / 2.0 : 2.0 * k.Tiefe + 2.0 * k.Breite;
            k.flaecheOeffnung = b * k.Hoehe;
            // With several open sides the larger dimension counts as width and the smaller as
            // depth, so swapping Breite and Tiefe does not change the verdict.
            const double groesser = std::max(k.Breite, k.Tiefe);
            k.HoeherAlsBreit = k.Hoehe > groesser;
            const double d = std::min(k.Breite, k.Tiefe);
            // A depth of 0 counts as not yet entered and gives no message. A depth that is too
            // small gives only its own message; the ratios are judged from 0.28 m upwards.
            if (d > 0.0 && d < 0.28) {
                k.meldungen.append(tiefeMeldung);
            } else if (d >= 0.28) {
                if (!(3.0 * d >= groesser))
                    k.meldungen.append(breiteMeldung);
                if (!(1.5 * d >= k.Hoehe))
                    k.meldungen.append(hoeheMeldung);
            }
            break;
        }
        case 0:
        case 4: {
            // h is the height of a rectangle with the same area as the opening. A half-elliptical
            // arch of rise Hoehe1 adds pi/4 of that rise: Hoehe 0.5, Hoehe1 0.2 and Breite 0.8
            // give h = 0.657 and an area of 0.526 m².
            double h = k.Hoehe;
            if (k.FormOeffnung)
                h += k.Hoehe1 * pi / 4.0;
            k.flaecheOeffnung = h * k.Breite;
            // ArtOeffnung 4 counts the same opening twice; the height comparison and the ratios
            // below still refer to one of them.
            if (k.ArtOeffnung == 4)
                k.flaecheOeffnung *= 2.0;
            k.HoeherAlsBreit = h > k.Breite;
            if (k.Tiefe > 0.0 && k.Tiefe < 0.28) {
                k.meldungen.append(tiefeMeldung);
            } else if (k.Tiefe >= 0.28) {
                if (vergleicheGerundet(k.Breite, 3.0 * k.Tiefe, 3) > 0)
                    k.meldungen.append(breiteMeldung);
                if (vergleicheGerundet(h, 1.5 * k.Tiefe, 3) > 0)
                    k.meldungen.append(hoeheMeldung);
            }
            break;
        }
        default:
            break;
        }
    }

    // Result in g/s, converted to kg/s for Dp below. An opening of 0.526 m² that is not higher
    // than wide gives about 73 g/s.
    if (k.rechneMab)
        k.Mab = k.flaecheOeffnung * (k.HoeherAlsBreit ? 167.0 : 139.0);

    if (k.rechneDp) {
        double dh = 0.0;
        double a = 0.0;
        double u = 0.0;
        const bool ok = querschnittBerechnen(k.StutzenForm, k.StutzenAbm1, k.StutzenAbm2, &dh, &a, &u);
        // Cleared first, so that an unusable cross-section or density leaves 0 and not the loss of
        // an earlier input.
        k.Dp = 0.0;
        if (ok && a > 0.0) {
            k.querschnittStutzen = a;
            // Gas density from the ideal gas law at the flue gas temperature Tab, with 288 as gas
            // constant in J/(kg K).
            const double rho = p->umgebung.luftdruck(p) / ((k.Tab + Konst::T0) * 288.0);
            if (rho > 0.0) {
                const double m = k.Mab / 1000.0;
                // Resistance coefficient times dynamic pressure rho w²/2, with the velocity w = m
                // / (rho a) already substituted.
                k.Dp = p->normVorgaben.SE.wert * m * m / (2.0 * rho * a * a);
            }
        }
    }

    if (k.rechneVlb)
        k.Vlb = k.flaecheOeffnung * (k.weitereFST ? 540.0 : 360.0);
}

// ---------------------------------------------------------------------------
// Handwerklich erstellter Feuerraum nach TR OL
// ---------------------------------------------------------------------------

void BerechnungFST::feuerraumPruefen()
{
    Projekt *p = &projekt();
    FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;

    // Eine unmoegliche Eingabe (Abbrandzeit 0, negative Leistung, ...) ist
    // das, was die Seite nennt; mit ihr gerechnete Masse waeren ohne Sinn
    // (Abbrandzeit 0: Durchsatz 0, alle Masse 0 und nur "Mindestbreite").
    {
        QString eingabe;
        // On invalid input the messages are replaced and the method ends; the calculated values
        // keep their previous state. The text holds one message per line, hence the split.
        if (!fr.eingabenPruefen(eingabe, p->grundofen.abbrandzeitGilt(p))) {
            fr.meldungen = eingabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return;
        }
    }

    // Speicherstunden und Flaechenleistung nach Bauart
    double n;
    double c;
    if (fr.Bauart == 0) {
        n = 5.0;
        c = 0.9;
    } else if (fr.Bauart == 1) {
        n = 8.0;
        c = 0.75;
    } else {
        n = 12.0;
        c = 0.5;
    }
    // Each unit of Luftspalt lowers the output per area by 1.5 %: Bauart 1 with Luftspalt 4 gives
    // 0.75 - 0.045 = 0.705.
    const double cs = c - c * fr.Luftspalt * 0.015;

    // The two lines complement each other: if only the surface is fixed, QN follows from it; if
    // only QN is fixed, the surface follows. With both free, the first line derives QN from the
    // stored surface and the second returns that same surface.
    setzeFrei(fr.QN, fr.AktiveOberflaeche.wert * cs);
    setzeFrei(fr.AktiveOberflaeche, cs > 0.0 ? fr.QN.wert / cs : 0.0);

    const bool braunkohle = fr.Brennstoff == 1;
    const double lambda0 = braunkohle ? 2.0 : 2.8;
    const double abbrand = braunkohle ? 1.5 : 1.4;
    const double heizwert = braunkohle ? 5.6 : 4.0;      // kWh/kg
    const double luftbedarf = braunkohle ? 6.2 : 4.5;    // m³/kg
    // The efficiency is a divisor below, so a missing or negative one is replaced by the default.
    if (!(fr.Wirkungsgrad > 0.0))
        fr.Wirkungsgrad = 76.0;
    setzeFrei(fr.Abbrandzeit, abbrand);
    setzeFrei(fr.Lambda, lambda0);

    // Heat for n hours at nominal output, divided by the usable heat per kg: n = 8, QN = 3 kW, 76
    // % and 4.0 kWh/kg need 24 / 3.04 = 7.9 kg.
    fr.BrennstoffMenge = n * fr.QN.wert / (fr.Wirkungsgrad / 100.0 * heizwert);

    // Fetched only after burning time, air ratio and fuel quantity have been set for this run; the
    // dimensions and flows below scale with b.
    const double b = p->grundofen.brennstoffDurchsatz(p);   // kg/h
    // Per kg of fuel, the flue gas consists of the combustion air plus the 1 kg of fuel itself;
    // dividing by 3.6 turns kg/h into g/s. With b = 5, air density 1.2 and air ratio 2.8 this is
    // 16.12 * 5 / 3.6 = 22.4 g/s.
    fr.Mab = (p->umgebung.luftdichte(p) * luftbedarf * fr.Lambda.wert + 1.0) * b / 3.6;
    fr.VLB = b * luftbedarf * fr.Lambda.wert;
    fr.VLOQuer = 100.0 * (100.0 * fr.VLB) / 5400.0;
    fr.meldungen.clear();

    // Sollwerte in cm²
    const double aSoll = 140.0 * b;
    const double oSoll = 1260.0 * b;
    // Only free sides are fitted to the target area. For b = 5 the target is 700 cm²: a fixed
    // width of 25 cm gives a depth of 28 cm, two free sides give a square of 26.5 cm. Two fixed
    // sides stay as they are and are only judged below.
    if (!fr.Tiefe.fest) {
        if (fr.Breite.fest) {
            fr.Tiefe.wert = fr.Breite.wert > 0.0 ? aSoll / fr.Breite.wert : 0.0;
        } else {
            fr.Tiefe.wert = std::sqrt(std::max(0.0, aSoll));
            fr.Breite.wert = fr.Tiefe.wert;
        }
    } else if (!fr.Breite.fest) {
        fr.Breite.wert = fr.Tiefe.wert > 0.0 ? aSoll / fr.Tiefe.wert : 0.0;
    }
    const double breite = fr.Breite.wert;
    const double tiefe = fr.Tiefe.wert;
    fr.BrennFlaeche = breite * tiefe;

    if (vergleicheGerundet(fr.BrennFlaeche, 0.9 * aSoll, 0) < 0
        || vergleicheGerundet(fr.BrennFlaeche, 1.25 * aSoll, 0) > 0)
        fr.meldungen.append(tr("Die Feuerraumgrundfläche liegt außerhalb der Toleranz (%1 bis %2 cm²)")
                                .arg(zahlTextKomma(0.9 * aSoll, 0, 0), zahlTextKomma(1.25 * aSoll, 0, 0)));
    if (breite < 22.0)
        fr.meldungen.append(tr("Die Mindestbreite (22 cm) ist unterschritten worden"));
    if (fr.BrennFlaeche > 0.0 && breite > 0.0 && tiefe > 0.0
        && (breite / tiefe > 2.0 || tiefe / breite > 2.0))
        fr.meldungen.append(tr("Seitenverhältnis Breite:Tiefe ist außerhalb des erlaubten Bereichs (2:1 bis 1:2)"));

    const double umfang = 2.0 * (breite + tiefe);
    // Target height of a box with flat ceiling: the required inner surface less floor and ceiling,
    // spread over the perimeter. In the square example (6300 - 1400) / 105.8 = 46.3 cm.
    const double h0 = teile(oSoll - 2.0 * fr.BrennFlaeche, umfang);

    if (fr.Gewoelbe) {
        // A free vault height makes the vault a semicircle over the width.
        setzeFrei(fr.HoeheGewoelbe, breite / 2.0);
        const double a = std::max(breite / 2.0, fr.HoeheGewoelbe.wert);
        const double bb = std::min(breite / 2.0, fr.HoeheGewoelbe.wert);
        // Das Gewoelbe ist eine halbe Ellipse ueber der Breite: ohne positive
        // Breite, Tiefe und Gewoelbehoehe laesst sich keine Flaeche angeben.
        if (!(breite > 0.0) || !(tiefe > 0.0) || !(fr.HoeheGewoelbe.wert > 0.0))
            fr.meldungen.append(tr("Das Feuerraumgewölbe lässt sich nicht berechnen: Breite, Tiefe und "
                                   "Gewölbehöhe müssen größer als 0 sein"));
        if (bb > 0.0 && tiefe > 0.0) {
            // halbe Ellipse ueber die Tiefe plus beide Stirnflaechen
            const double gewoelbe = ellipsenUmfang(a, bb) / 2.0 * tiefe + pi * a * bb;
            // The vault replaces the ceiling, so the floor area enters only once.
            const double q = gewoelbe + fr.BrennFlaeche;
            // The side walls supply what vault and floor leave of the required surface, 37.3 cm in
            // the square example; if those two already exceed it, the wall height is 0.
            setzeFrei(fr.HoeheSeitenwand, std::max(0.0, teile(oSoll - q, umfang)));
            fr.InnenFlaeche = umfang * fr.HoeheSeitenwand.wert + q;
        } else {
            fr.InnenFlaeche = 0.0;
            setzeFrei(fr.HoeheSeitenwand, 0.0);
        }
        // Converts the vaulted chamber into a flat-topped box of equal inner surface, so that its
        // height can be compared with h0. With all heights free and side walls left over, it
        // equals h0.
        setzeFrei(fr.MittlereHoehe, teile(fr.InnenFlaeche - 2.0 * fr.BrennFlaeche, umfang));
    } else {
        setzeFrei(fr.MittlereHoehe, std::max(h0, 0.0));
        fr.InnenFlaeche = umfang * fr.MittlereHoehe.wert + 2.0 * fr.BrennFlaeche;
    }

    // With h0 at 0, floor and ceiling alone already cover the required surface, and there is no
    // height range to compare with.
    if (h0 > 0.0
        && (vergleicheGerundet(fr.MittlereHoehe.wert, 0.95 * h0, 1) < 0
            || vergleicheGerundet(fr.MittlereHoehe.wert, 1.07 * h0, 1) > 0))
        fr.meldungen.append(tr("Die Feuerraumhöhe liegt außerhalb der Toleranz (%1 bis %2 cm)")
                                .arg(zahlTextKomma(0.95 * h0, 1, 1), zahlTextKomma(1.07 * h0, 1, 1)));

    fr.RostFlaeche = 70.0 * b;
    fr.AschenKastenV = fr.QN.wert * 0.8 * 1000.0;
    fr.Tab = 650.0;
    // Die Tuer mit der Fuellmenge von eben beurteilen: die Pruefung des
    // Feuerraums nennt das Urteil ueber sie (sonst stuende dort das der
    // vorigen Rechnung, und eine zu kleine Tuer gaelte beim ersten Mal).
    fr.tuerDruckverlust(p);
}

// ---------------------------------------------------------------------------
// Feuerraum nach DIN EN 15544
// ---------------------------------------------------------------------------

void BerechnungFST::feuerraum15544Pruefen()
{
    Projekt *p = &projekt();
    Grundofen15544 &g = p->grundofen15544;
    const double mB = g.brennstoffMasse();   // kg

    // Ratio of air pressure at sea level to that at the site: 1 at 0 m, about 1.10 at 800 m. It
    // divides the densities in the buoyancy at the end.
    g.hoehenfaktor = 1.0 / std::exp(-Konst::g * p->umgebung.GeoHoehe / 78624.0);
    g.fehlerListe.clear();
    // Free dimensions and results are reset before the checks, so that an early return leaves no
    // values from an earlier input. Fixed dimensions are kept.
    setzeFrei(g.Breite, 0.0);
    setzeFrei(g.Tiefe, 0.0);
    setzeFrei(g.Hoehe, 0.0);
    setzeFrei(g.HoeheSeitenwand, 0.0);
    g.grundflaeche = 0.0;
    g.innenflaeche = 0.0;
    g.dpFeuer = 0.0;
    g.wirkungsgrad = 78.0;

    // Eingaben ausserhalb ihres Bereichs: nur sie nennen, nichts berechnen.
    {
        QString eingabe;
        if (!g.eingabenPruefen(eingabe)) {
            g.fehlerListe = eingabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return;
        }
    }

    // The negated form also rejects NaN.
    if (!(mB >= 10.0 && mB <= 40.0)) {
        g.fehlerListe.append(tr("Die Brennstoffmasse liegt außerhalb der Toleranz (10 bis 40 kg)"));
        return;
    }

    const double o = 900.0 * mB;        // geforderte Innenflaeche, cm²
    const double aMin = 100.0 * mB;     // kleinste Grundflaeche, cm²
    // This stays the required surface, even if fixed dimensions result in a different one; the
    // glass check and the free height below refer to it.
    g.innenflaeche = o;

    const bool hoeheFest = g.Hoehe.fest && g.Hoehe.wert != 0.0;
    if (hoeheFest && vergleicheGerundet(g.Hoehe.wert, mB + 25.0, 1) < 0) {
        g.fehlerListe.append(tr("Die Mindesthöhe (%1 cm) ist unterschritten worden").arg(zahlTextKomma(mB + 25.0, 1, 0)));
        return;
    }

    const bool breiteFest = g.Breite.fest && g.Breite.wert != 0.0;
    const bool tiefeFest = g.Tiefe.fest && g.Tiefe.wert != 0.0;
    // The height is 0 here if it is free; the formulas using h are therefore chosen only with
    // hoeheFest.
    const double h = g.Hoehe.wert;

    // Innenflaeche eines ovalen Brennraums der Hoehe h
    auto ovalInnen = [h](double x, double y) {
        // Wall surface plus floor and ceiling, both ellipses with the axes x and y.
        return ellipsenUmfang(x / 2.0, y / 2.0) * h + 2.0 * pi * x / 2.0 * y / 2.0;
    };
    // Fehlende Seite zur festen Seite fest
    auto andereSeite = [&](double fest) {
        // Without a fixed height, the other side comes from the smallest floor area: for 20 kg
        // (2000 cm²) and a fixed side of 40 cm it is 50 cm, or 63.7 cm if oval.
        if (!hoeheFest)
            return g.Oval ? teile(4.0 * aMin, pi * fest) : teile(aMin, fest);
        if (!g.Oval)
            return teile(o / 2.0 - fest * h, fest + h);
        // Suche: vorwaerts in Schritten von 10 cm, nach dem ersten
        // Ueberschiessen mit halbierter Schrittweite hin und her
        double x = 10.0;
        double schritt = 10.0;
        bool ueberschossen = false;
        // The ellipse perimeter allows no simple rearrangement. After the first overshoot each
        // pass halves the step, so ten more passes bring 10 cm below 0.01 cm. The steps back add
        // up to less than 10 cm, so x stays positive. The pass limit ends a search that never
        // reaches o.
        for (int i = 0; schritt > 0.01 && i < 100000; ++i) {
            if (ovalInnen(fest, x) < o) {
                if (ueberschossen)
                    schritt /= 2.0;
                x += schritt;
            } else {
                ueberschossen = true;
                schritt /= 2.0;
                x -= schritt;
            }
        }
        return x;
    };

    if (!breiteFest && !tiefeFest) {
        // Two free sides become a square or a circle. Without a fixed height its area is aMin;
        // otherwise x is the positive root of the surface equation: o = 18000 and h = 50 give a
        // side of 57.2 cm or a diameter of 68.1 cm.
        double x;
        if (!hoeheFest)
            x = g.Oval ? 2.0 * std::sqrt(aMin / pi) : std::sqrt(aMin);
        else
            x = g.Oval ? std::sqrt(h * h + 2.0 * o / pi) - h : std::sqrt(h * h + o / 2.0) - h;
        setzeFrei(g.Tiefe, x);
        setzeFrei(g.Breite, x);
    } else if (!tiefeFest) {
        // Keine negative Seite: sie liesse die Grundflaeche negativ erscheinen
        // (die Toleranz der Grundflaeche meldet den Brennraum dann).
        setzeFrei(g.Tiefe, std::max(0.0, andereSeite(g.Breite.wert)));
    } else if (!breiteFest) {
        setzeFrei(g.Breite, std::max(0.0, andereSeite(g.Tiefe.wert)));
    }

    const double breite = g.Breite.wert;
    const double tiefe = g.Tiefe.wert;
    double umfang;
    if (g.Oval) {
        umfang = ellipsenUmfang(breite / 2.0, tiefe / 2.0);
        g.grundflaeche = pi * breite / 2.0 * tiefe / 2.0;
    } else {
        umfang = 2.0 * (breite + tiefe);
        g.grundflaeche = breite * tiefe;
    }

    // Largest floor area that still leaves the minimum height mB + 25 at this perimeter. For 20 kg
    // and a square of 44.7 cm it is (18000 - 45 * 178.9) / 2, about 4975 cm².
    const double aMax = (o - (mB + 25.0) * umfang) / 2.0;
    if (aMin < aMax
        && (vergleicheGerundet(g.grundflaeche, aMin, 0) < 0 || vergleicheGerundet(g.grundflaeche, aMax, 0) > 0))
        g.fehlerListe.append(tr("Die Brennraum-Grundfläche liegt außerhalb der Toleranz (%1 bis %2 cm²)")
                                 .arg(zahlTextKomma(aMin, 0, 0), zahlTextKomma(aMax, 0, 0)));
    // Ohne Toleranzbereich (A_max nicht ueber A_min, etwa 80 x 80 cm bei
    // 18,5 kg) passt bei diesem Umfang keine Grundflaeche: eine groessere
    // laesst die Hoehe unter die Mindesthoehe fallen.
    else if (!(aMin < aMax))
        g.fehlerListe.append(tr("Die Brennraum-Grundfläche (%1 cm²) liegt außerhalb der Toleranz (mindestens "
                                "%2 cm², bei diesem Umfang höchstens %3 cm²)")
                                 .arg(zahlTextKomma(g.grundflaeche, 0, 0), zahlTextKomma(aMin, 0, 0),
                                      zahlTextKomma(std::max(aMax, 0.0), 0, 0)));

    if (breite < 23.0)
        g.fehlerListe.append(tr("Die Mindestbreite (23 cm) ist unterschritten worden"));
    if (g.grundflaeche > 0.0 && breite > 0.0 && tiefe > 0.0
        && (breite / tiefe > 2.0 || tiefe / breite > 2.0))
        g.fehlerListe.append(tr("Seitenverhältnis Tiefe:Breite ist außerhalb des erlaubten Bereichs (2:1 bis 1:2)"));

    const double glas = g.tuer.glasFlaeche();   // cm²
    if (g.innenflaeche > 0.0 && g.innenflaeche < 6.0 * glas)
        g.fehlerListe.append(tr("DIN EN 15544 gilt nicht für Glasscheiben größer als 1/6 der Brennraum-Innenfläche"));

    if (!hoeheFest) {
        // Height that completes the required surface, 78.3 cm in the example with 20 kg. It has to
        // be set before the buoyancy below, which uses g.Hoehe.
        const double h = teile(g.innenflaeche - 2.0 * g.grundflaeche, umfang);
        // Auch die berechnete Hoehe muss die Mindesthoehe erreichen; eine
        // negative Hoehe gibt es nicht (sie stuende auch im Ruhedruck).
        if (vergleicheGerundet(h, mB + 25.0, 1) < 0)
            g.fehlerListe.append(
                tr("Die Mindesthöhe (%1 cm) ist unterschritten worden").arg(zahlTextKomma(mB + 25.0, 1, 0)));
        setzeFrei(g.Hoehe, std::max(h, 0.0));
    }

    // Auftrieb des Brennraums (negativer Verlust): Luft 0 °C, Abgas 700 °C
    const double f = g.hoehenfaktor;
    // Height in m times the density difference between outside air and flue gas. The last factor
    // is 973/273, the ratio of absolute temperatures at 700 °C and 0 °C. At sea level, 78.3 cm
    // give about -7.2 Pa.
    g.dpFeuer = -Konst::g * (g.Hoehe.wert / 100.0) * (1.293 / f - 1.282 / (f * 3.5641025641025643));
}
