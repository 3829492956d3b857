// Gemauerter Herd (Projektart 5) und Backofen (Projektart 4): Durchsatz,
// Abgas, Verbrennungsluft, Zugwiderstand und Uebergabe an die Feuerstaette.

#include "ofenrechnung/berechnungfst.h"
#include "kern/konstanten.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "abgasrechnung/abgaseigenschaften.h"
#include "aufbau/normbaustoff.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

namespace {

using Konst::pi;

// Eine Schicht eines Schichtaufbaus, wie die Speichermasse sie braucht.
struct Massenschicht
{
    double dicke;     // m
    double dichte;    // kg/m³
    bool daemmung;
};

// Schichten mit positiver Dicke, die der Baustoffkatalog kennt.
QList<Massenschicht> schichtenLesen(const QString &aufbau)
{
    QList<Massenschicht> liste;
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    const QStringList teile = aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &teil : teile) {
        const double s = teil.section(QLatin1Char(':'), 1, 1).toDouble() / 1000.0;
        if (!(s > 0.0))
            continue;
        const NormBaustoff b = katalog->baustoffAusSchicht(teil);
        if (b.Index < 0)
            continue;
        liste.append(Massenschicht{s, b.Dichte, b.Daemmung});
    }
    return liste;
}

// Speichermasse, Backflaeche, Gewoelbedicke und Daemmung aus den Schichten.
void speichermasseBerechnen(Backofen &b)
{
    b.Speichermasse = 0.0;
    b.BackFlaeche = 0.0;
    b.GewoelbeDicke = 0.0;
    b.mitIsolierung = false;

    const double tuerFlaecheRoh = std::min(b.SeitenwandHoehe + b.GewoelbeHoehe, b.TuerHoehe)
                                  * std::min(b.Breite, b.TuerBreite);

    if (b.FormFlaeche == 0) {
        b.BackFlaeche = b.Breite * b.Tiefe;

        double breite = b.Breite;
        double seitenwand = b.SeitenwandHoehe;
        double gewoelbe = b.GewoelbeHoehe;
        const double tiefe = b.Tiefe;
        const bool flach = !(gewoelbe > 0.0);
        auto volumen = [&]() {
            if (flach)
                return breite * tiefe * seitenwand;
            return (breite * seitenwand + breite / 2.0 * pi / 2.0 * gewoelbe) * tiefe;
        };
        for (const Massenschicht &s : schichtenLesen(b.AufbauGewoelbe)) {
            const double vorher = volumen();
            breite += 2.0 * s.dicke;
            if (flach)
                seitenwand += s.dicke;
            else
                gewoelbe += s.dicke;
            if (s.daemmung) {
                b.mitIsolierung = true;
            } else {
                b.GewoelbeDicke += 100.0 * s.dicke;
                b.Speichermasse += (volumen() - vorher) * s.dichte;
            }
        }

        // Stirnwaende mit der aeusseren Kontur des Gewoelbes, ohne Tuer
        const double stirn = breite * seitenwand + breite / 2.0 * pi / 2.0 * gewoelbe;
        const double tuer = std::min(tuerFlaecheRoh, stirn);
        for (const Massenschicht &s : schichtenLesen(b.AufbauStirn)) {
            if (!s.daemmung)
                b.Speichermasse += (2.0 * stirn - tuer) * s.dicke * s.dichte;
        }

        for (const Massenschicht &s : schichtenLesen(b.AufbauFlaeche)) {
            if (!s.daemmung)
                b.Speichermasse += b.Breite * b.Tiefe * s.dicke * s.dichte;
        }
    } else {
        b.BackFlaeche = pi * b.Breite / 2.0 * b.Tiefe / 2.0;

        double breite = b.Breite;
        double tiefe = b.Tiefe;
        double gewoelbe = b.GewoelbeHoehe;
        auto volumen = [&]() {
            const double a = breite / 2.0;
            const double c = tiefe / 2.0;
            return pi * a * c * b.SeitenwandHoehe + (2.0 * pi / 3.0) * a * c * gewoelbe;
        };
        for (const Massenschicht &s : schichtenLesen(b.AufbauGewoelbe)) {
            const double vorher = volumen();
            breite += 2.0 * s.dicke;
            tiefe += 2.0 * s.dicke;
            gewoelbe += s.dicke;
            if (s.daemmung) {
                b.mitIsolierung = true;
            } else {
                double schale = volumen() - vorher;
                const double tuer = tuerFlaecheRoh * s.dicke;
                if (schale > tuer)
                    schale -= tuer;
                b.Speichermasse += schale * s.dichte;
                b.GewoelbeDicke += 100.0 * s.dicke;
            }
        }
        for (const Massenschicht &s : schichtenLesen(b.AufbauFlaeche)) {
            if (!s.daemmung)
                b.Speichermasse += b.BackFlaeche * s.dicke * s.dichte;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Zugwiderstand von Herd und Backofen
// ---------------------------------------------------------------------------

// Die Einzelwiderstaende der Nachheizflaeche gehoeren dem Benutzer und
// bleiben stehen; Herd und Backofen rechnen nur die Tabellenverluste.
void BerechnungFST::herdZugWiderstand()
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    Herd &h = p->herd;
    nhf.dpZuege = zugTabellenWiderstand(h.Mab);
    nhf.druckverlustEinzelwiderstaende = 0.0;
    h.DpGesamt = h.dP_Brennraum + h.dP_Tuer + nhf.dpZuege;
}

void BerechnungFST::backofenZugWiderstand()
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    Backofen &b = p->backofen;
    nhf.dpZuege = zugTabellenWiderstand(b.Mab);
    nhf.druckverlustEinzelwiderstaende = 0.0;
    b.DpGesamt = b.DpBackraum + b.DpTuer + nhf.dpZuege;
}

// ---------------------------------------------------------------------------
// Herd
// ---------------------------------------------------------------------------

void BerechnungFST::herdBerechnen()
{
    Projekt *p = &projekt();
    Herd &h = p->herd;

    const double sonst = h.FlaecheSonst * (h.Bauweise != 0 ? 0.6 : 0.8);
    if (!h.NennLeistung.fest)
        h.NennLeistung.wert = h.nennLeistungAusFlaechen();
    h.RaumHeizLeistung = 4.0 * h.FlaechePlatteDirekt + 2.5 * h.FlaechePlatteIndirekt + 0.8 * h.FlaecheFRSeite
                         + 0.5 * h.FlaecheZuegeSeite + 2.5 * h.FlaecheFronten + 2.5 * h.FlaecheBackfach + sonst;

    const bool braunkohle = h.Brennstoff == 16;
    if (!(h.eta > 0.0))
        h.eta = 0.75;
    if (!h.alpha.fest)
        h.alpha.wert = 0.8;
    if (!h.lambda.fest)
        h.lambda.wert = braunkohle ? 2.0 : 2.8;
    const double heizwert = braunkohle ? 5.6 : 4.0;     // kWh/kg
    const double luftbedarf = braunkohle ? 6.2 : 4.5;   // m³/kg

    const double nenner = h.alpha.wert * h.eta * heizwert;
    h.Durchsatz = nenner > 0.0 ? h.NennLeistung.wert / nenner : 0.0;
    h.Mab = h.Durchsatz * (h.lambda.wert * luftbedarf * p->umgebung.luftdichte(p) + 1.0) / 3.6;
    h.vlb = h.Durchsatz * luftbedarf * h.lambda.wert;

    if (h.FlachFeuerung) {
        h.MinFlaecheRost = 100.0 * h.Durchsatz;
        h.MaxFlaecheRost = 150.0 * h.Durchsatz;
    } else if (h.KesselHerd) {
        h.MinFlaecheRost = 0.04 * h.FlaecheKessel * 10000.0;
        h.MaxFlaecheRost = 0.06 * h.FlaecheKessel * 10000.0;
    } else {
        const double platten = (h.FlaechePlatteDirekt + h.FlaechePlatteIndirekt) * 10000.0;
        h.MinFlaecheRost = 0.08 * platten;
        h.MaxFlaecheRost = 0.14 * platten;
    }
    if (!h.FlaecheRost.fest)
        h.FlaecheRost.wert = (h.MinFlaecheRost + h.MaxFlaecheRost) / 2.0;

    h.QuerschnittErsterZug = 0.8 * h.FlaecheRost.wert;
    h.QuerschnittLetzterZug = 0.4 * h.FlaecheRost.wert;
    p->nachheizflaeche.Azanfang = h.QuerschnittErsterZug;
    p->nachheizflaeche.Azende = h.QuerschnittLetzterZug;

    // Ein Brennstoff ohne Elementaranalyse nimmt cp nach DIN EN 13384-1.
    double cp = cp_rech(h.Brennstoff, 300.0, h.lambda.wert);
    if (cp == 0.0 && h.Brennstoff >= 0 && h.Brennstoff < anzahlBrennstoffZeilen)
        cp = waermekapazitaetAbgas(h.Brennstoff, 8.0, 300.0);
    if (h.Mab > 0.0 && cp > 0.0) {
        const double t = (h.Durchsatz * heizwert - h.NennLeistung.wert) * 1000.0 / (cp * h.Mab / 1000.0) + 20.0;
        h.T_Fr = std::min(700.0, std::max(180.0, t));
    } else {
        h.T_Fr = 180.0;
    }

    herdZugWiderstand();
    h.Tab = 180.0;
    p->feuerstaette.uebernehmeHerd(h, p);
}

// ---------------------------------------------------------------------------
// Backofen
// ---------------------------------------------------------------------------

void BerechnungFST::backofenBerechnen()
{
    Projekt *p = &projekt();
    Backofen &b = p->backofen;

    if (!b.FreieEingabe)
        speichermasseBerechnen(b);

    b.Tab = 240.0;
    b.Durchsatz = 0.0;
    double teiler = 1.0;
    const double d = b.GewoelbeDicke;   // cm
    if (d > 0.0) {
        double f;
        if (b.Art != 0) {
            if (p->TROLVersion == 0) {
                f = (0.0615 - 0.006313 * d + 0.00023438 * d * d) / 100.0;
            } else {
                Polynom poly;
                poly.koeffizienten = {-1.506202131e-7, 5.898060273e-6, -7.892180736e-5, 3.790191059e-4,
                                      -8.498268404e-5};
                poly.xMin = 4.0;
                poly.xMax = 12.0;
                poly.linearUnten = true;
                poly.linearOben = true;
                f = poly.wert(d);
            }
            f = std::max(0.0, f);
            const double nenner = b.eta * 4.0;
            b.Durchsatz = nenner > 0.0 ? f * b.Speichermasse * b.BackraumTemp * b.BackFlaeche / nenner : 0.0;
            teiler = 1.0;
        } else {
            Polynom poly;
            poly.koeffizienten = {0.000097222, -0.0054167, 0.096};
            poly.xMin = 12.0;
            poly.xMax = 24.0;
            poly.linearUnten = true;
            poly.linearOben = true;
            // Die Fortsetzung ueber 24 cm hinaus faellt; ein negativer
            // Faktor gaebe einen negativen Durchsatz.
            f = std::max(0.0, poly.wert(d));
            const double nenner = b.eta * 4.0 * b.Abbrandzeit;
            b.Durchsatz = nenner > 0.0 ? f * b.Speichermasse * (b.mitIsolierung ? 1.0 : 1.25) / nenner : 0.0;
            teiler = 2.0;
        }
    }

    b.Mab = b.Durchsatz * (b.Lambda * 4.5 * p->umgebung.luftdichte(p) + 1.0) / 3.6;
    b.VLB = b.Durchsatz * b.Lambda * 4.5;

    backofenZugWiderstand();

    // Feuerungsleistung aus dem Durchsatz (4 kWh/kg); Nennleistung als
    // Mittel ueber die Betriebsweise: beim Speicherbackofen die Haelfte
    b.QF = 4.0 * b.Durchsatz;
    b.QN = b.QF / teiler;

    p->feuerstaette.uebernehmeBackofen(b, p);
}
