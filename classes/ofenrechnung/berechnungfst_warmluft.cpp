// Warmluftofen: das Abgas des Heizeinsatzes durch Heizgasrohr 1, die
// keramischen Zuege und Heizgasrohr 2 bis zum Abgasstutzen des Ofens.

#include "ofenrechnung/berechnungfst.h"
#include "kern/konstanten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/fsttabellen.h"
#include "datensaetze/heizgasrohr.h"
#include "kern/projekt.h"
#include "ofenrechnung/ruhepunkt.h"

namespace {

using Konst::g;
// Upper limit handed to ruhepunktSuchen for both pipe iterations. A pipe that has not settled
// within the search ends up in rohrNichtBerechnet instead of keeping a half-finished temperature.
constexpr int maxIterationenRohr = 30;
// Luftzahl des Warmluftofens fuer cp
constexpr double luftzahlWarmluftofen = 2.5;
// Aeusserer Waermeuebergang der Rohrwand beim Rechnen nach DIN EN 13384-1, W/(m² K)
constexpr double alphaAussenRohr = 8.0;
// Kaelter als 20 °C wird das Abgas hinter einem Rohr nicht.
constexpr double tMin = 20.0;
// Pauschale Waermeabgabe der Rohre nach TR OL 04/2010, Oberflaeche pi d L
// mal 1,62 kW/m² (Rohr 1) bzw. 0,6 kW/m² (Rohr 2); Ergebnis mit 1000 in W.
constexpr double piMal1_62 = 5.089380098815465;
constexpr double piMal0_6 = 1.8849555921538759;
// Pauschaler Temperaturabfall im Rohr 1: 12 % der Eintrittstemperatur je m
constexpr double abfallJeMeter = 0.12;

// Filled by rohrQuerschnitt. U times the pipe length gives the wall area that the heat loss and
// the result text are based on.
struct Querschnitt
{
    double Dh = 0.0;   // m
    double A = 0.0;    // m²
    double U = 0.0;    // m
};

// Callers may divide by A and Dh only after this returns true. The comparisons with > 0.0 also
// turn away NaN, and isfinite turns away infinity.
bool rohrQuerschnitt(const Heizgasrohr &rohr, Querschnitt &q)
{
    return querschnittBerechnen(rohr.form, rohr.abm1, rohr.abm2, &q.Dh, &q.A, &q.U)
           && q.A > 0.0 && q.Dh > 0.0 && std::isfinite(q.A) && std::isfinite(q.Dh);
}

// Summe der Schichtdicken eines Aufbaus "Name:Dicke[mm]:Index;...", in m
double aufbauDicke(const QString &aufbau)
{
    double summe = 0.0;
    const QStringList schichten = aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &schicht : schichten) {
        // Field 1 is the text between the first and second colon; a missing or unreadable one
        // gives 0 and adds nothing. "a:30:2;b:50:1" sums to 80 mm and returns 0.08 m.
        const double mm = schicht.section(QLatin1Char(':'), 1, 1).toDouble();
        if (mm > 0.0 && std::isfinite(mm))
            summe += mm;
    }
    return summe / 1000.0;
}

// "Flaeche*k*Leistung*alpha_a*Schichten"
QString rohrErgebnisText(double flaeche, double k, double leistung, double alphaA,
                         const QString &schichten)
{
    // The five texts are filled in by one arg call, so a percent sign inside schichten is not
    // taken for a place marker. The numbers carry six significant digits, the default of
    // QString::number.
    return QStringLiteral("%1*%2*%3*%4*%5")
        .arg(QString::number(flaeche), QString::number(k), QString::number(leistung),
             QString::number(alphaA), schichten);
}

// Druecke eines Rohrs aus dem Zustand a (Dichte, Geschwindigkeit und psi im
// Rohr) und Dichte und Geschwindigkeit des Elements davor.
void rohrDruecke(const Projekt *p, Heizgasrohr &rohr, const Gaszustand &a, double Dh, double roVor, double wVor)
{
    const double seZug = p->normVorgaben.SEZug.wert;
    const double ro = a.ro_ab;
    const double w = a.w_ab;
    // Change of dynamic pressure against the element before. With ro 0.6 and w 3 after roVor 0.5
    // and wVor 4 this is 2.7 - 4.0 = -1.3 Pa. Without a speed before the pipe there is nothing to
    // compare with, so the term is 0.
    rohr.pG = wVor > 0.0 ? ro / 2.0 * w * w - roVor / 2.0 * wVor * wVor : 0.0;
    rohr.pE = ro / 2.0 * w * w * (a.psi_rauh * rohr.laenge / Dh + rohr.widerstaende.summeZeta());
    // Eine Verzoegerung (pG < 0) geht ohne Sicherheitszahl ein.
    const double sePG = rohr.pG < 0.0 ? 1.0 : seZug;
    // Continuing with pG -1.3, pE 5 and a safety factor of 1.5: pR = -1.3 + 7.5 = 6.2 Pa.
    // Multiplying the gain by 1.5 as well would make the pipe look better than it is.
    rohr.pR = sePG * rohr.pG + seZug * rohr.pE;
    // Buoyancy is positive when the pipe rises and the gas is lighter than the outside air. It is
    // subtracted from the resistance, so pFV can become negative and then lowers the total in
    // heizeinsatzBerechnen.
    rohr.pH = rohr.hoehe * g * (p->umgebung.luftdichte(p) - ro);
    rohr.pFV = rohr.pR - rohr.pH;
}

} // namespace

// Finds the mean gas temperature at which the heat lost through the wall and the cooling of the
// gas agree. The entry state comes from the member abgas and the outlet state is left there for
// the next element. On the early returns for a bad cross-section or missing gas flow the pipe's
// calculated flags stay as the caller cleared them.
void BerechnungFST::heizgasrohrZugBerechnen(Heizgasrohr &rohr)
{
    const WarmluftofenDaten &wlo = projekt().warmluftofen;
    // Full copy of the entry state, because each step overwrites abgas. roVor and wVor are taken
    // now for the same reason: rohrDruecke later needs the values before the pipe.
    const Gaszustand eintritt = abgas;
    const double roVor = abgas.ro_ab;
    const double wVor = abgas.w_ab;
    const double t = abgas.t_ein;
    double tm = t > 20.0 ? t : 20.0;
    Querschnitt q;
    if (!rohrQuerschnitt(rohr, q))
        return;
    // Ohne Abgasstrom gibt es keine Abkuehlung zu rechnen: das Rohr bleibt
    // ungerechnet und das Abgas geht unveraendert weiter.
    if (!(abgas.mab > 0.0) || !(abgas.gaskonstante > 0.0))
        return;

    const double tAussen = wlo.ZuluftTemp;   // Luft der Heizkammer um das Rohr
    double te = t;
    double k = 0.0;
    bool wandOk = true;
    // Eine Iteration: Stoffwerte und Waermeabgabe bei tm, daraus te und die
    // neue mittlere Temperatur (te + t) / 2
    auto schritt = [&](double x, double &tmNeu) {
        tm = x;
        stoffwerteBerechnen(tm, q.A, q.Dh, luftzahlWarmluftofen);
        abgas.psi_rauh = reibungsbeiwert(abgas.reynolds, q.Dh, rohr.rauhigkeit);
        abgas.psi_glatt = reibungsbeiwert(abgas.reynolds, q.Dh, 0.0);
        double alphaA = 12.0;
        QString schichten;
        k = wandWaermedurchgang(rohr.aufbau, q.Dh, rohr.form, tm, tAussen, wlo.Zeitko,
                                abgas.alpha_i, alphaA, schichten, &wandOk, &projekt());
        // Wall area times k times the temperature difference to the heating chamber air. If that
        // air is warmer than the gas, the result is negative and the gas heats up.
        rohr.waermeleistung = k * q.U * rohr.laenge * (tm - tAussen);
        rohr.ergebnisText = rohrErgebnisText(rohr.laenge * q.U, k, rohr.waermeleistung, alphaA,
                                             schichten);
        // Energy balance of the gas: 600 W at 0.01 kg/s and 1000 J/(kg K) is a drop of 60 K, so
        // 400 °C becomes 340 °C and the next mean is 370 °C. The floor keeps a large loss in an
        // early step from driving the outlet below 20 °C.
        te = std::max(t - rohr.waermeleistung / abgas.mab / abgas.w_kap, tMin);
        tmNeu = (te + t) / 2.0;
        return true;
    };
    // Ein langes duennes Metallrohr hinter heissem Abgas pendelt in den
    // einfachen Schritten um den Ruhepunkt (te faellt dort steiler als
    // tm steigt); die Schritte in den Grenzen finden ihn.
    const Ruhepunkt ruhe = ruhepunktSuchen(tm, maxIterationenRohr, tmKlammerschritte,
                                           -std::numeric_limits<double>::infinity(), schritt, tmInRuhe);
    // A wall calculation reported as invalid discards the pipe even when the temperature search
    // has settled.
    if (!ruhe.gefunden || !wandOk) {
        rohrNichtBerechnet(rohr, eintritt);
        return;
    }
    tm = ruhe.neu;
    abgas.t_mitt = tm;
    abgas.t_aus = te;
    abgas.w_koeff = k;

    // The pipe stores its state while t_ein is still its own entry temperature. Only after that
    // does t_ein become the outlet temperature, which the next element reads as its entry.
    rohr.gaszustand = abgas;
    rohrDruecke(&projekt(), rohr, abgas, q.Dh, roVor, wVor);
    abgas.t_ein = te;
    rohr.waermeBerechnet = true;
    rohr.druckBerechnet = true;
}

// Undoes a failed iteration: the pipe gets a message and empty results, and abgas returns to its
// state before the pipe, so the following elements calculate as if the gas had passed through
// unchanged.
void BerechnungFST::rohrNichtBerechnet(Heizgasrohr &rohr, const Gaszustand &eintritt)
{
    const Projekt &p = projekt();
    QString name = QStringLiteral("Heizgasrohr");
    // The pipe is recognised by its address, so callers must pass the project's own object and not
    // a copy. With keinkz there is just one pipe, and its name then carries no number.
    if (&rohr == &p.heizgasrohr1)
        name = QStringLiteral("Heizgasrohr 1");
    else if (&rohr == &p.heizgasrohr2 && !p.waermeerzeuger.keinkz)
        name = QStringLiteral("Heizgasrohr 2");
    rohr.rechenMeldung = tr("%1: Die Temperaturberechnung konvergiert nicht, die mittlere "
                            "Abgastemperatur im Rohr kommt zu keinem festen Wert. Das Rohr ist "
                            "nicht berechnet; bitte Länge, Querschnitt und Wandaufbau prüfen.\n")
                             .arg(name);
    rohr.gaszustand = Gaszustand();
    rohr.waermeleistung = 0.0;
    rohr.ergebnisText.clear();
    rohr.pG = rohr.pE = rohr.pH = rohr.pR = rohr.pFV = 0.0;
    rohr.waermeBerechnet = false;
    rohr.druckBerechnet = false;
    abgas = eintritt;
}

// Takes the temperature drop as given instead of deriving it from the wall; only gas properties
// and pressures are calculated. With 400 °C and deltaT 24 the outlet is 376 °C and the mean 388
// °C. The heat output is not set here, the caller fills it in from the flat rate.
void BerechnungFST::heizgasrohrPauschalBerechnen(Heizgasrohr &rohr, double deltaT)
{
    const double roVor = abgas.ro_ab;
    const double wVor = abgas.w_ab;
    const double t = abgas.t_ein;
    // Ein langes Rohr kuehlt das Abgas nicht unter 20 °C.
    const double te = std::max(t - deltaT, tMin);
    double tm = (te + t) / 2.0;
    // The negated comparison also replaces a NaN mean by 20 °C.
    if (!(tm > 20.0))
        tm = 20.0;
    abgas.t_aus = te;
    Querschnitt q;
    if (!rohrQuerschnitt(rohr, q))
        return;

    stoffwerteBerechnen(tm, q.A, q.Dh, luftzahlWarmluftofen);
    abgas.psi_rauh = reibungsbeiwert(abgas.reynolds, q.Dh, rohr.rauhigkeit);
    abgas.psi_glatt = reibungsbeiwert(abgas.reynolds, q.Dh, 0.0);
    abgas.t_mitt = tm;

    rohrDruecke(&projekt(), rohr, abgas, q.Dh, roVor, wVor);
    rohr.ergebnisText.clear();
    rohr.gaszustand = abgas;
    abgas.t_ein = te;
    rohr.waermeBerechnet = true;
    rohr.druckBerechnet = true;
}

// Calculates the pipe through abschnittBerechnen with a wall resistance R. If the resistance
// depends on temperature and iterieren is set, R and the mean temperature are first brought into
// agreement; otherwise the single pass below is enough.
void BerechnungFST::heizgasrohrBerechnen(Heizgasrohr &rohr, bool iterieren)
{
    const WarmluftofenDaten &wlo = projekt().warmluftofen;
    const double roVor = abgas.ro_ab;
    const double wVor = abgas.w_ab;
    const double t = abgas.t_ein;
    const double tm = t > 20.0 ? t : 20.0;
    Querschnitt q;
    if (!rohrQuerschnitt(rohr, q))
        return;

    const double tAussen = wlo.ZuluftTemp;
    // The layers lie on both sides of the pipe: 0.18 m inside with 0.08 m of wall gives 0.34 m.
    const double dA = q.Dh + 2.0 * aufbauDicke(rohr.aufbau);   // m, aussen
    bool temperaturabhaengig = false;
    const Wandschichten wand = wandschichtenLesen(rohr.aufbau);   // einmal fuer alle Iterationen
    double R = waermedurchlasswiderstand(wand, q.Dh, q.U, rohr.form, rohr.laenge, tm,
                                         tAussen, abgas.alpha_i, alphaAussenRohr,
                                         &temperaturabhaengig);

    // Waermeleitfaehigkeit nach Temperatur: Widerstand und mittlere
    // Temperatur gegeneinander iterieren.
    if (iterieren && temperaturabhaengig) {
        const Gaszustand eintritt = abgas;
        bool erster = true;   // R ist schon bei tm gerechnet
        auto schritt = [&](double x, double &tmNeu) {
            if (!erster)
                R = waermedurchlasswiderstand(wand, q.Dh, q.U, rohr.form, rohr.laenge, x, tAussen,
                                              abgas.alpha_i, alphaAussenRohr, &temperaturabhaengig);
            erster = false;
            abgas.abschnittBerechnen(projekt(), t, q.A, q.Dh, dA, q.U, rohr.rauhigkeit, rohr.laenge,
                                     rohr.laenge, 1, R, alphaAussenRohr, float(tAussen));
            tmNeu = abgas.t_mitt;
            return true;
        };
        // Two successive mean temperatures less than 0.2 K apart count as settled.
        auto inRuhe = [](double alt, double neu) { return std::fabs(neu - alt) < 0.2; };
        const Ruhepunkt ruhe = ruhepunktSuchen(tm, maxIterationenRohr, tmKlammerschritte,
                                               -std::numeric_limits<double>::infinity(), schritt, inRuhe);
        if (!ruhe.gefunden) {
            rohrNichtBerechnet(rohr, eintritt);
            return;
        }
    }
    // Abschnittsart 1 (Temperaturbedingung) beim Iterieren, sonst 0
    const double te = abgas.abschnittBerechnen(projekt(), t, q.A, q.Dh, dA, q.U, rohr.rauhigkeit, rohr.laenge,
                                               rohr.laenge, iterieren ? 1 : 0, R, alphaAussenRohr,
                                               float(tAussen));
    abgas.t_ein = t;
    rohr.gaszustand = abgas;
    // Heat taken back from the cooling of the gas: 60 K at 0.01 kg/s and 1000 J/(kg K) is 600 W.
    rohr.waermeleistung = (t - te) * abgas.mab * abgas.w_kap;
    rohr.ergebnisText = rohrErgebnisText(rohr.laenge * q.U, abgas.w_koeff, rohr.waermeleistung,
                                         alphaAussenRohr, QString());

    rohrDruecke(&projekt(), rohr, abgas, q.Dh, roVor, wVor);
    abgas.t_ein = te;
    rohr.waermeBerechnet = true;
    rohr.druckBerechnet = true;
}

// Follows the gas from the outlet of the insert to that of the stove. Pipe 1, the ceramic flues
// and pipe 2 run in this order because they hand the gas on through the member abgas. At the end,
// draught demand and heat output are summed into wlo and passed to the Feuerstaette.
void BerechnungFST::heizeinsatzBerechnen()
{
    Projekt *p = &projekt();
    WarmluftofenDaten &wlo = p->warmluftofen;
    const Waermeerzeuger &we = p->waermeerzeuger;
    Feuerstaette &fst = p->feuerstaette;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    Heizgasrohr &rohr1 = p->heizgasrohr1;
    Heizgasrohr &rohr2 = p->heizgasrohr2;
    const int c = we.fall();

    // Written as a negation so that NaN is raised to 1 as well.
    if (!(wlo.Zeitko >= 1.0))
        wlo.Zeitko = 1.0;
    fst.uebernehmeWaermeerzeuger(we, &projekt());

    // Abgas am Stutzen des Heizeinsatzes
    abgas.zuruecksetzen();
    fst.gaskonstanteAmStutzen = gaskonstanteAbgas(fst.Brennstoff, fst.CO2, projekt().schornstein.FUWahl);
    fst.r_h2o = wasserdampfgehalt(fst.Brennstoff, fst.CO2);
    if (stutzenQuerschnitt(fst) && fst.FlaecheStutzen > 0.0) {
        const double ro = dichte(fst.Tab, fst.gaskonstanteAmStutzen);
        // Continuity: 0.01 kg/s through 0.02 m² at 0.5 kg/m³ gives 1 m/s and a dynamic pressure of
        // 0.25 Pa. The first pipe compares its own speed with this one.
        const double w = ro > 0.0 ? fst.Mab / (fst.FlaecheStutzen * ro) : 0.0;
        fst.DichteAmStutzen = ro;
        fst.WmAmStutzen = w;
        fst.PdAmStutzen = ro / 2.0 * w * w;
        abgas.ro_ab = ro;
        abgas.w_ab = w;
    }
    abgas.brennstoff = fst.Brennstoff;
    abgas.co2 = fst.CO2;
    abgas.h2o = fst.r_h2o;
    abgas.gaskonstante = fst.gaskonstanteAmStutzen;
    abgas.mab = fst.Mab;
    abgas.t_ein = fst.Tab;
    abgas.t_aus = fst.Tab;

    for (Heizgasrohr *rohr : { &rohr1, &rohr2 }) {
        // The pipe methods can return early without touching these fields. Clearing them here
        // keeps results of an earlier run out of the totals below.
        rohr->waermeBerechnet = false;
        rohr->druckBerechnet = false;
        rohr->waermeleistung = 0.0;
        rohr->rechenMeldung.clear();
    }

    const int art = nhf.ArtDerBerechnung;
    const bool zuegeGerechnet = art == Nachheizflaeche::Tabellarisch || art == Nachheizflaeche::Graphisch;
    const bool trol2010 = p->TROLVersion != 0;

    if (!we.keinkz) {
        if (rohr1.vorhanden) {
            if (zuegeGerechnet) {
                heizgasrohrZugBerechnen(rohr1);
            } else if (trol2010) {
                const double t = abgas.t_ein;
                // For 0.5 m at 400 °C: 0.5 * 400 * 0.12 = 24 K.
                const double deltaT = rohr1.laenge * t * abfallJeMeter;
                if (art == Nachheizflaeche::Vereinfacht) {
                    heizgasrohrPauschalBerechnen(rohr1, deltaT);
                } else {
                    // Nur der Temperaturabfall, keine Druecke
                    const double te = std::max(t - deltaT, tMin);
                    abgas.t_aus = te;
                    abgas.t_mitt = (te + t) / 2.0;
                    rohr1.gaszustand = abgas;
                    abgas.t_ein = te;
                    rohr1.waermeBerechnet = true;
                }
                // The flat rate counts abm1 as the diameter: 0.18 m and 0.5 m length give about
                // 458 W.
                rohr1.waermeleistung = rohr1.abm1 * piMal1_62 * rohr1.laenge * 1000.0;
            } else {
                rohr1.gaszustand = abgas;
            }
        }

        nachheizflaecheBerechnen(true);

        if (rohr2.vorhanden) {
            Querschnitt q;
            if (zuegeGerechnet) {
                heizgasrohrZugBerechnen(rohr2);
            } else if (art == Nachheizflaeche::Vereinfacht && trol2010 && rohrQuerschnitt(rohr2, q)) {
                // The cross-section check in the condition has filled q, whose Dh is needed here.
                // The factor 1000 turns kg/s into g/s.
                heizgasrohrPauschalBerechnen(rohr2, heizgasrohrAbkuehlung(q.Dh, abgas.mab * 1000.0));
                rohr2.waermeleistung = rohr2.abm1 * piMal0_6 * rohr2.laenge * 1000.0;
            } else {
                rohr2.gaszustand.t_ein = abgas.t_aus;
                rohr2.gaszustand.t_aus = abgas.t_aus;
            }
        }
    } else {
        // Einsatz ohne keramische Zuege: nur das eine Rohr (Rohr 2)
        nhf.berechnungOk = true;
        // The flues are skipped, so their results are set to an empty but valid state. Otherwise
        // dpZuege and qGesamt of an earlier run would enter the sums below.
        nhf.meldungen.clear();
        nhf.hinweise.clear();
        nhf.dpZuege = 0.0;
        nhf.qGesamt = 0.0;
        nhf.qKachelwand = 0.0;
        nhf.qUebrige = 0.0;
        nhf.berechnet = true;
        if (rohr2.vorhanden)
            heizgasrohrBerechnen(rohr2, true);
    }

    wlo.Tab = abgas.t_aus;
    wlo.Mab = we.Mab[c];
    const AbgasStutzen stutzen = abgasStutzen(*p);
    wlo.StutzenForm = stutzen.form;
    wlo.StutzenAbm1 = stutzen.abm1;
    wlo.StutzenAbm2 = stutzen.abm2;
    // Die Zugleistung gilt nur, wo die Zuege gerechnet werden (im
    // vereinfachten Verfahren ist sie 0); das Diagrammverfahren schreibt sie
    // nicht, ein Wert eines frueheren Laufs zaehlt nicht.
    wlo.QNachheizGesamt = zuegeGerechnet || we.keinkz ? nhf.qGesamt : 0.0;
    wlo.DpGesamt = we.Dp[c] + nhf.dpZuege;
    for (const Heizgasrohr *rohr : { &rohr1, &rohr2 }) {
        if (!rohr->vorhanden)
            continue;
        // Pressures count only where they were calculated in this run. The heat output needs no
        // such check: it was set to 0 at the start and stays 0 for a pipe that did not converge.
        if (rohr->druckBerechnet)
            wlo.DpGesamt += rohr->pFV;
        wlo.QNachheizGesamt += rohr->waermeleistung;
    }

    // Has to come last, since wlo holds its complete totals only after the loop.
    fst.uebernehmeWarmluftofen(wlo, &projekt());
}
