// Zuluftleitung (Verbrennungsluft zur Feuerstaette) und Warmluftkanal
// eines Warmluftofens: Druckverluste nach DIN EN 13384-1.

#include "abgasrechnung/berechnung13384.h"

#include <QCoreApplication>

#include <cmath>

#include "abgasrechnung/abgaseigenschaften.h"
#include "datensaetze/luftleitung.h"
#include "kern/namentabellen.h"
#include "kern/konstanten.h"
#include "kern/projekt.h"

namespace {

constexpr double reMin = 2300.0;           // kleinste Reynoldszahl
constexpr double wMin = 0.5;               // m/s, Fassung 2012 fuer Re der Zuluft
constexpr double zetaEinfuehrungGleich = 1.2;
constexpr double zetaEinfuehrungOhneFlaeche = 0.2;
constexpr double pZiel = 4.0;              // Pa, Druckverlust der Leistungsgrenze
constexpr double vStart = 50.0;            // m³/h, Anfangswert und erster Schritt
constexpr double vSchrittMin = 0.01;       // m³/h
constexpr int maxRunden = 2000;            // bis 100000 m³/h; erreicht eine Leitung dort 4 Pa nicht, scheitert sie

// Rauigkeit in m zum Index der Kanalwerkstoff-Tabelle; ein unbekannter
// Index rechnet mit dem Vorgabewerkstoff.
double rauhigkeit(int index)
{
    if (index < 0 || index >= anzahlRauhigkeiten)
        index = standardRauhigkeitIndex;
    return rauhigkeitWerte[index];
}

double dynVis(double t)
{
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
}

// Querschnitt eines Abschnitts; Ringspalt aus Innenrohr (Aussenkontur) und
// Aussenrohr (Innenkontur).
bool geometrie(ZLAbschnitt &ab)
{
    if (ab.Form == 4) {
        double dhI = 0.0, aI = 0.0, uI = 0.0;
        double dhA = 0.0, aA = 0.0, uA = 0.0;
        if (!querschnittBerechnen(ab.FormInnenA, ab.Seite1InnenA, ab.Seite2InnenA, &dhI, &aI, &uI))
            return false;
        if (!querschnittBerechnen(ab.FormAussenI, ab.Seite1, ab.Seite2, &dhA, &aA, &uA))
            return false;
        if (aA < aI)
            return false;
        ab.Flaeche = aA - aI;
        ab.Umfang = uI + uA;
        ab.Dh = ab.Umfang > 0.0 ? 4.0 * ab.Flaeche / ab.Umfang : 0.0;
    } else {
        double dh = 0.0, A = 0.0, U = 0.0;
        if (!querschnittBerechnen(ab.Form, ab.Seite1, ab.Seite2, &dh, &A, &U))
            return false;
        ab.Dh = dh;
        ab.Flaeche = A;
        ab.Umfang = U;
    }
    // Ohne Flaeche oder Durchmesser laesst sich nichts durchstroemen.
    return ab.Flaeche > 0.0 && ab.Dh > 0.0;
}

// Querschnittsaenderung vom Abschnitt davor (alle Kanaele) auf diesen
double zetaUebergang(const ZLAbschnitt &vorher, const ZLAbschnitt &ab)
{
    const double A1 = vorher.Flaeche * vorher.AnzahlKanaele;
    const double A2 = ab.Flaeche * ab.AnzahlKanaele;
    if (A1 <= 0.0 || A2 <= 0.0)
        return -1.0;
    return zetaQuerschnittsaenderung(0, A1, A2);
}

// Reynolds (mindestens 2300), psi und Druckverlust p_R mit der Sicherheit S
void reibungUndDruck(ZLAbschnitt &ab, double wRe, double S)
{
    ab.reynolds = wRe * ab.Dh * ab.ro_luft / ab.dyn_vis;
    if (ab.reynolds < reMin)
        ab.reynolds = reMin;
    ab.psi_rauh = std::isfinite(ab.reynolds) ? reibungsbeiwert(ab.reynolds, ab.Dh, rauhigkeit(ab.Rauhigkeit))
                                             : 0.0;
    ab.PB = ab.ro_luft / 2.0 * ab.w_luft * ab.w_luft * S
            * (ab.psi_rauh * ab.Laenge / ab.Dh + ab.summeZetaRechnung());
}

} // namespace

bool Berechnung13384::zuluftleitungBerechnen(double tLuft)
{
    Projekt *p = &projekt();
    Luftleitung &leitung = p->luftleitung;
    const Feuerstaette &fst = p->feuerstaette;
    const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    const double SEB = p->normVorgaben.SEB.wert;
    const int bauart = p->schornstein.Bauart;

    leitung.Druckverlust = 0.0;
    const int anzahl = leitung.anzahlInGebrauch();
    for (int i = 0; i < anzahl; ++i) {
        ZLAbschnitt &ab = leitung.abschnitt(i);
        ab.ergebnisseZuruecksetzen();
        ab.ro_luft = luftdichte(tLuft, p->umgebung.luftdruck(p));
        if (!geometrie(ab))
            return false;
        if (ab.AnzahlKanaele <= 0)
            return false;

        // Beta aus dem Luftbedarf der Feuerstaette (m³/h) und Mab (kg/s)
        if (fst.Mab > 0.0) {
            const double VB = p->luftverbund.weitereFST ? fst.Luftbedarf2 : fst.Luftbedarf1;
            // Ein Normvolumen wird mit der Normdichte zur Masse.
            const double rhoVB = fst.luftbedarfNorm ? Konst::rhoLuftNorm : ab.ro_luft;
            p->normVorgaben.Beta = VB * rhoVB / 3600.0 / fst.Mab;
        }
        const double beta = p->normVorgaben.Beta;
        double m = 0.0;   // kg/s
        if ((nlv.Vorhanden || p->vorhandenStromSich) && nlv.Aktiv && nlv.mab > 0.0)
            m = beta * nlv.mab + nlv.mNL;
        else
            m = beta * fst.Mab;
        if (!(m > 0.0) || !std::isfinite(m))
            return false;

        const int n = ab.AnzahlKanaele;
        ab.w_luft = m / n / (ab.Flaeche * ab.ro_luft);
        ab.Volumenstrom = ab.w_luft * ab.Flaeche * 3600.0;
        ab.dyn_vis = dynVis(tLuft);
        const double wRe = p->normVorgaben.Option2012 ? std::max(ab.w_luft, wMin) : ab.w_luft;

        if (i > 0) {
            ab.zetaQuer = zetaUebergang(leitung.abschnitt(i - 1), ab);
        } else if (bauart == 2 || bauart == 4) {
            // Die getrennte waagerechte Leitung nimmt ihre Luft aus dem
            // senkrechten Schacht: Einfuehrungswiderstand
            const double Ad = ab.Flaeche * n;
            const double As = p->lasSenkrecht.Flaeche;
            if (As <= 0.0 || Ad <= 0.0) {
                ab.zetaQuer = zetaEinfuehrungOhneFlaeche;
            } else if (Ad >= As) {
                const double r = Ad / As;
                // (r - 1) cos 90° - 0,8 (1 - r²) - 1,2 (r cos 90° - 1)
                ab.zetaQuer = r < 1.0 ? zetaEinfuehrungGleich : 0.4 + 0.8 * r * r;
            } else {
                ab.zetaQuer = zetaQuerschnittsaenderung(0, As, Ad) + zetaEinfuehrungGleich;
            }
            ab.zetaQuerText = tr("Einf&uuml;hrungswiderstand");
        }
        reibungUndDruck(ab, wRe, SEB);
        leitung.Druckverlust += ab.PB;
    }

    // Volumenstrom der Leitung: alle Kanaele des ersten Abschnitts
    if (anzahl > 0) {
        const ZLAbschnitt &erster = leitung.abschnitt(0);
        leitung.Volumenstrom = erster.Volumenstrom * erster.AnzahlKanaele;
    } else {
        leitung.Volumenstrom = 0.0;
    }
    return true;
}

bool Berechnung13384::luftleitungBerechnen(Luftleitung *leitung)
{
    if (!leitung)
        return false;
    const Projekt *p = &projekt();
    const double tZ = p->umgebung.Zulufttemperatur;
    const double ro = luftdichte(tZ, p->umgebung.luftdruck(p));
    const double SEB = p->normVorgaben.SEB.wert;

    leitung->Druckverlust = pZiel;
    const int anzahl = leitung->anzahlInGebrauch();
    // Ohne Abschnitt gibt es keinen Druckverlust, der 4 Pa erreicht.
    if (anzahl == 0)
        return false;
    for (int i = 0; i < anzahl; ++i) {
        ZLAbschnitt &ab = leitung->abschnitt(i);
        ab.ergebnisseZuruecksetzen();
        ab.ro_luft = ro;
        if (!geometrie(ab))
            return false;
        if (!(ab.Laenge > 0.0))
            return false;
        if (ab.AnzahlKanaele <= 0)
            return false;
        if (i > 0)
            ab.zetaQuer = zetaUebergang(leitung->abschnitt(i - 1), ab);
    }

    // Volumenstrom V (m³/h), bei dem die Leitung 4 Pa verliert: erst in
    // Schritten von 50 m³/h bis 4 Pa, dann halbieren bis 0,01 m³/h.
    double V = vStart;
    double s = vStart;
    for (int runde = 0; runde < maxRunden; ++runde) {
        double summe = 0.0;
        for (int i = 0; i < anzahl; ++i) {
            ZLAbschnitt &ab = leitung->abschnitt(i);
            ab.Volumenstrom = V / ab.AnzahlKanaele;
            ab.w_luft = ab.Volumenstrom / (ab.Flaeche * 3600.0);
            ab.dyn_vis = dynVis(tZ);
            reibungUndDruck(ab, ab.w_luft, SEB);
            summe += ab.PB;
        }
        if (summe < pZiel) {
            if (s < vStart)
                s /= 2.0;
            if (!(s > vSchrittMin)) {
                leitung->Volumenstrom = V;
                return true;
            }
            V += s;
        } else {
            s /= 2.0;
            if (!(s > vSchrittMin)) {
                leitung->Volumenstrom = V;
                return true;
            }
            V -= s;
        }
    }
    // 4 Pa nicht erreicht (etwa SEB 0): keine Leistungsgrenze
    return false;
}

bool zuluftkanalBerechnen(ZLAbschnitt *abschnitt, const Projekt *projekt)
{
    const Projekt *p = &Projekt::oder(projekt);
    if (!abschnitt)
        return false;
    ZLAbschnitt &ab = *abschnitt;
    const double g = physikKonstanten[KonstG];
    const double tU = ab.temperatur1;   // zurueckstroemende Kaltluft
    const double tZ = ab.temperatur2;   // Warmluft

    // Thermischer Auftrieb
    ab.Auftrieb = ab.Hoehe * g * (luftdichte(tU, p->umgebung.luftdruck(p)) - luftdichte(tZ, p->umgebung.luftdruck(p)));
    ab.mittlereTemperatur = (tZ + tU) / 2.0;
    ab.ro_luft = luftdichte(ab.mittlereTemperatur, p->umgebung.luftdruck(p));

    // Eigene Kontur des Kanals
    double dh = 0.0, A = 0.0, U = 0.0;
    if (!querschnittBerechnen(ab.Form, ab.Seite1, ab.Seite2, &dh, &A, &U) || !(A > 0.0) || !(dh > 0.0))
        return false;
    ab.Dh = dh;
    ab.Flaeche = A;
    ab.Umfang = U;

    // Druckverlust beim Volumenstrom des Kanals (ohne Sicherheit)
    if (ab.AnzahlKanaele < 2)
        ab.w_luft = ab.Volumenstrom / (A * 3600.0);
    else
        ab.w_luft = ab.Volumenstrom / (A * ab.AnzahlKanaele * 3600.0);
    ab.dyn_vis = dynVis(ab.mittlereTemperatur);
    reibungUndDruck(ab, ab.w_luft, 1.0);
    return true;
}
