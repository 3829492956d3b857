/*
 * Works out how the flue gas cools and loses pressure between entry and exit of the heating flues.
 * All procedures share the member abgas: mass flow, gas constant and entry temperature must be in
 * it before nachheizflaecheBerechnen is called, which resets the verdict and chooses the
 * procedure. The run list iterates a mean temperature for each run and passes the exit state on to
 * the next; the simplified procedure uses tables and then runs the list on a temporary
 * Nachheizflaeche for comparison; the third reads diagram functions. Results go to the
 * Nachheizflaeche, with berechnet telling that numbers exist and berechnungOk whether they hold.
 */
#include "ofenrechnung/berechnungfst.h"
#include "kern/konstanten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QStringList>

#include "abgasrechnung/abgaseigenschaften.h"
#include "ofenrechnung/basezug.h"
#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/fsttabellen.h"
#include "ofenrechnung/simplezug.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "ofenrechnung/ruhepunkt.h"

// Program-wide object whose gas state outlives a run. Since a run can overwrite t_ein with the
// exit temperature, the entry values have to be set anew before the next one.
BerechnungFST berechnungFST;

namespace {

// Faktor der waermeabgebenden Oberflaeche: Zeile Abstand zur Verkleidung
// (0..7), Spalte Anteil der waermeabgebenden Oberflaeche (0..2).
const double faktorTabelle[8][3] = {
    { 1.00, 0.97, 0.95 },   // kein Abstand
    { 0.97, 0.95, 0.93 },   // geschlossen 1-3 cm
    { 0.95, 0.93, 0.90 },   // geschlossen 3-5 cm
    { 0.93, 0.91, 0.87 },   // geschlossen 5-7 cm
    { 0.90, 0.87, 0.85 },   // geschlossen ueber 7 cm
    { 1.04, 1.00, 0.96 },   // offen bis 3 cm
    { 1.09, 1.05, 1.01 },   // offen 3-6 cm
    { 1.15, 1.10, 1.05 },   // offen ueber 6 cm
};

using Konst::g;
// Limit for a single run, not for the whole list. A run that needs more is named in the message.
constexpr int maxIterationenZug = 50;
// Um so viel (K) darf die Austrittstemperatur des vereinfachten Verfahrens
// ueber der des ausfuehrlichen liegen, ohne dass ein Hinweis erscheint.
constexpr double maxAbweichungVereinfacht = 100.0;

// Link der Meldungen auf die Seite der Feuerstaette
QString linkFeuerstaette()
{
    return QStringLiteral("Feuerst\u00e4tte #%1#%2").arg(1).arg(3);
}

QString zuNiedrigText(const QString &wo, double t)
{
    // The multi-argument form of arg replaces all markers in one pass, so a percent sign inside an
    // inserted text is not taken for a marker.
    return QStringLiteral("Die Heizgaszug-%1temperatur (%2 \u00b0C) ist zu niedrig. Dieses "
                          "Berechnungsverfahren ist daher nicht anwendbar.<br>Sie k\u00f6nnen "
                          "entweder die gew\u00e4hlte <a href=\"%3\">Feuerst\u00e4tte</a> \u00e4ndern, "
                          "oder eines der beiden ausf\u00fchrlichen Berechnungsverfahren verwenden.")
        .arg(wo, zahlTextKomma(t, 0, 1), linkFeuerstaette());
}

QString massenstromFehltText()
{
    return QStringLiteral("Der Abgasmassenstrom am Eintritt der Heizgasz\u00fcge fehlt. Die "
                          "Heizgasz\u00fcge k\u00f6nnen nicht berechnet werden.\n");
}

// Ergebnisse eines Zuges und seiner Flaechen loeschen
void zugErgebnisseLoeschen(const Projekt *projekt, BaseZug *zug)
{
    zug->qKachelwand = zug->qUebrige = zug->qGesamt = 0.0;
    zug->abgas = Gaszustand();
    zug->zuluft = Gaszustand();
    zug->pG = zug->pE = zug->pH = zug->pR = zug->pFV = 0.0;
    // Clears just what the calculation writes into a surface; its type and wall layers are inputs
    // and stay.
    for (WaermeAbgebendeFlaeche &f : zug->waermeAbgebendeFlaechen(projekt)) {
        f.wdk = f.qFlaeche = f.alphaA = 0.0;
        f.schichtErgebnisse.clear();
    }
}

} // namespace

// Selects the cross-section of the gas outlet by project type. For TypWarmluftofen the order
// counts: heizgasrohr2 if present, then the stub of the Waermeerzeuger if keinkz is set, otherwise
// the last run. Both Grundofen types always take the last run, the remaining types the stub of
// their own appliance.
AbgasStutzen abgasStutzen(const Projekt &p)
{
    const Nachheizflaeche &nhf = p.nachheizflaeche;
    const AbgasStutzen zuege{nhf.formLetzterZug(), nhf.abm1LetzterZug(), nhf.abm2LetzterZug()};
    const Waermeerzeuger &we = p.waermeerzeuger;
    switch (p.typ) {
    case Projekt::TypWarmluftofen:
        if (p.heizgasrohr2.vorhanden)
            return {p.heizgasrohr2.form, p.heizgasrohr2.abm1, p.heizgasrohr2.abm2};
        return we.keinkz ? AbgasStutzen{we.StutzenForm, we.StutzenAbm1, we.StutzenAbm2} : zuege;
    case Projekt::TypGrundofen:
    case Projekt::TypGrundofen15544:
        return zuege;
    case Projekt::TypOffenerKamin:
        return {p.offenerKamin.StutzenForm, p.offenerKamin.StutzenAbm1, p.offenerKamin.StutzenAbm2};
    case Projekt::TypBackofen:
        return {p.backofen.StutzenForm, p.backofen.StutzenAbm1, p.backofen.StutzenAbm2};
    case Projekt::TypHerd:
        return {p.herd.StutzenForm, p.herd.StutzenAbm1, p.herd.StutzenAbm2};
    default:
        return {we.StutzenForm, we.StutzenAbm1, we.StutzenAbm2};
    }
}

// ---------------------------------------------------------------------------
// Stoffwerte

Projekt &BerechnungFST::projekt() const
{
    // The project of the current run has priority over the one of the process. Settings, results
    // and the calls to helpers all go through here, so that one run does not mix two projects.
    // Without laufProjekt the process instance must exist.
    return laufProjekt ? *laufProjekt : *Projekt::instanz();
}

double BerechnungFST::dichte(double T, double R) const
{
    // Ideal gas law, p / (R * T) with T in kelvin: a pressure of 100000, R = 300 and 200 °C give
    // about 0.70 kg/m³. A gas constant of 0 yields density 0 instead of a division by zero, and
    // the callers test for that.
    const double nenner = (T + Konst::T0) * R;
    return nenner > 0.0 ? projekt().umgebung.luftdruck(&projekt()) / nenner : 0.0;
}

double BerechnungFST::viskositaet(double T)
{
    // T is in °C: 200 gives 1.5e-5 + 9.4e-6 - 0.8e-6 = 2.36e-5 Pa s.
    return 1.5e-5 + 4.7e-8 * T - 2e-11 * T * T;
}

double BerechnungFST::waermeleitfaehigkeit(double T)
{
    return 0.0223 + 6.5e-5 * T;
}

double BerechnungFST::cpAbgas(double T, double luftzahl) const
{
    // Without a positive air ratio, or when cp_rech gives nothing usable (0, negative, NaN), the
    // value is taken from the CO2 content instead. The result is later a divisor for the
    // temperature drop.
    const double cp = luftzahl > 0.0 ? cp_rech(abgas.brennstoff, T, luftzahl) : 0.0;
    if (cp > 0.0 && std::isfinite(cp))
        return cp;
    return waermekapazitaetAbgas(abgas.brennstoff, abgas.co2, T);
}

double BerechnungFST::alphaInnen(double T, double lambdaGas, double nusselt, double Dh)
{
    // Convection is lambda * Nu / Dh; a diameter of 0 leaves just the radiation part.
    const double konvektion = Dh > 0.0 ? lambdaGas * nusselt / Dh : 0.0;
    // Strahlungsanteil; bei T <= 0 °C keiner (die Formel teilt durch T)
    double strahlung = 0.0;
    if (T > 0.0) {
        const double tk = T + Konst::T0;
        // The second term is a fixed fraction of the first, since (tk / 200)^4 is (tk / 100)^4 /
        // 16. At 200 °C the bracket is about 43.8 and the factor 10 / 200, which gives roughly 2.2
        // W/(m²K).
        strahlung = (10.0 / T) * (0.1 * std::pow(tk / 100.0, 4) - 0.2 * std::pow(tk / 200.0, 4));
    }
    return konvektion + strahlung;
}

void BerechnungFST::stoffwerteBerechnen(double T, double A, double Dh, double luftzahl)
{
    Gaszustand &a = abgas;
    // The order is fixed: density feeds velocity, viscosity and conductivity feed Prandtl and
    // Reynolds, and both of these feed Nusselt and alpha_i. Moving a line up would mix in values
    // from the previous temperature.
    a.ro_ab = dichte(T, a.gaskonstante);
    // Continuity: 0.01 kg/s at 0.7 kg/m³ through 0.03 m² gives about 0.48 m/s.
    a.w_ab = a.ro_ab * A > 0.0 ? a.mab / (a.ro_ab * A) : 0.0;
    a.dyn_vis = viskositaet(T);
    a.lambda_gas = waermeleitfaehigkeit(T);
    a.w_kap = cpAbgas(T, luftzahl);
    a.prandl = a.lambda_gas > 0.0 ? a.w_kap * a.dyn_vis / a.lambda_gas : 0.0;
    a.reynolds = a.dyn_vis > 0.0 ? a.w_ab * Dh * a.ro_ab / a.dyn_vis : 0.0;
    // Laminar flow is treated as if at the transition to turbulence. The raised number also goes
    // into the friction coefficients, and a standing gas with Reynolds 0 is covered too.
    if (a.reynolds < 2300.0)
        a.reynolds = 2300.0;
    a.nusselt = 1.5 * 0.024 * std::pow(a.reynolds, 0.786) * std::pow(a.prandl, 0.45);
    a.alpha_i = alphaInnen(T, a.lambda_gas, a.nusselt, Dh);
}

// ---------------------------------------------------------------------------
// Tabellen-Druckverluste

double BerechnungFST::zugTabellenWiderstand(double mG)
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    const double A = nhf.zugquerschnitt();
    // The table value is an argument and so is evaluated even for a count or area of 0. This
    // helper then discards it, which keeps an unusable value out of the sum.
    auto stueck = [A](int anzahl, double wert) {
        return (anzahl == 0 || A == 0.0) ? 0.0 : anzahl * wert;
    };
    nhf.druckverlust90Knick = stueck(nhf.Anzahl90Knick, dp90Knick(mG, A));
    nhf.druckverlust90Umlenkung = stueck(nhf.Anzahl90Umlenkung, dp90Umlenkung(mG, A));
    nhf.druckverlust180Wende = stueck(nhf.Anzahl180Wende, dp180Wende(mG, A));
    nhf.druckverlustTStueck = stueck(nhf.AnzahlTStueck, dpTStueck(mG, A));
    const double L = nhf.gesamtLaenge();
    // Here the conditional guards the call itself: with no length or no area dpProMeter is not
    // asked.
    nhf.druckverlustReibung = (L == 0.0 || A == 0.0) ? 0.0 : L * dpProMeter(mG, A);
    return nhf.druckverlust90Knick + nhf.druckverlust90Umlenkung + nhf.druckverlust180Wende
           + nhf.druckverlustTStueck + nhf.druckverlustReibung;
}

void BerechnungFST::zugWiderstand()
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // The tables want g/s, abgas.mab is in kg/s, hence the factor 1000.
    const double summe = zugTabellenWiderstand(abgas.mab * 1000.0);
    // Zeta times dynamic pressure: zeta 2 at 0.7 kg/m³ and 1 m/s is 0.7 Pa, then multiplied by
    // SEZug. That factor applies to this part and not to the table sum. ro_ab and w_ab must
    // already be current.
    nhf.druckverlustEinzelwiderstaende = p->normVorgaben.SEZug.wert
                                         * nhf.einzelWiderstaende.summeZeta()
                                         * abgas.ro_ab / 2.0 * abgas.w_ab * abgas.w_ab;
    nhf.dpZuege = summe + nhf.druckverlustEinzelwiderstaende;
}

// ---------------------------------------------------------------------------
// Zuglauf

void BerechnungFST::nachheizflaecheBerechnen(bool warmluftofen)
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // Starts as true and can just be lowered from here on, so any procedure that finds a problem
    // settles the verdict.
    nhf.berechnungOk = true;
    nhf.meldungen.clear();
    nhf.hinweise.clear();
    // NaN means that no comparison was made; the simplified procedure alone fills it in.
    nhf.tAusAusfuehrlich = std::numeric_limits<double>::quiet_NaN();

    // Both values matter for the run list. The simplified procedure passes them on to its
    // comparison, the diagram procedure does without them.
    double zeitko;
    double luftzahl;
    if (warmluftofen) {
        zeitko = p->warmluftofen.Zeitko;
        luftzahl = 2.5;
    } else {
        zeitko = p->grundofen.Zeitko;
        // An entered air ratio exists just for selection 0; the others use 2.8.
        luftzahl = p->grundofen.AuswahlFeuerraum == 0
                       ? p->grundofen.feuerraumIndividuell.Lambda.wert : 2.8;
    }

    switch (nhf.ArtDerBerechnung) {
    case Nachheizflaeche::Tabellarisch:
    case Nachheizflaeche::Graphisch:
        zuglisteBerechnen(nhf, zeitko, luftzahl);
        break;
    case Nachheizflaeche::Vereinfacht:
        vereinfachtBerechnen(zeitko, luftzahl);
        break;
    case Nachheizflaeche::Diagramm:
        diagrammBerechnen();
        break;
    default:
        break;
    }
}

// The Nachheizflaeche is a parameter, not taken from the project, so that the simplified procedure
// can pass in a temporary one. Settings and air data still come from the project. Runs are handled
// in list order because each needs the exit state of the one before.
void BerechnungFST::zuglisteBerechnen(Nachheizflaeche &nhf, double zeitko, double luftzahl)
{
    Projekt *p = &projekt();
    nhf.dpZuege = nhf.qGesamt = nhf.qKachelwand = nhf.qUebrige = 0.0;
    const QList<BaseZug *> zuege = nhf.zuege();

    // Ohne Abgasmassenstrom (oder Gaszustand) gibt es keine Abkuehlung und
    // keinen Druckverlust: Meldung statt Zahlen.
    if (!zuege.isEmpty() && !(abgas.mab > 0.0 && abgas.gaskonstante > 0.0)) {
        // The condition is written as a negated "greater than" so that NaN is caught as well. An
        // empty list is no error: it goes through with sums of 0, unchanged gas temperature and
        // the minimum bypass.
        nhf.berechnungOk = false;
        nhf.meldungen = massenstromFehltText();
        for (BaseZug *zug : zuege)
            zugErgebnisseLoeschen(p, zug);
        return;
    }

    // Needed to put the gas back if a later run turns out to have no computable cross-section.
    const Gaszustand eintritt = abgas;
    const double seZug = p->normVorgaben.SEZug.wert;
    const double roLuft = p->umgebung.luftdichte(p);
    double roVor = abgas.ro_ab;
    // Density and velocity of the gas before the first run; they are the reference for its change
    // in dynamic pressure.
    double wVor = abgas.w_ab;
    double summeA = 0.0;
    int n = 0;
    QString nichtKonvergiert;

    for (BaseZug *zug : zuege) {
        ++n;
        const double t = abgas.t_ein;
        double tm = t > 20.0 ? t : 20.0;
        const int form = zug->getForm();
        double Dh = 0.0, A = 0.0, U = 0.0;
        // Dimensions go in as metres. Comparing with > 0 also rejects NaN, which matters since A
        // and Dh are divisors below.
        const bool formbar = querschnittBerechnen(form, zug->getAbm1() / 100.0,
                                                  zug->getAbm2() / 100.0, &Dh, &A, &U)
                             && A > 0.0 && Dh > 0.0 && std::isfinite(A) && std::isfinite(Dh);
        if (!formbar) {
            // Kein Teilergebnis stehen lassen: Summen und alle Zuege leeren,
            // das Abgas bleibt wie am Eintritt, berechnet wird nicht gesetzt.
            nhf.berechnungOk = false;
            nhf.meldungen = QStringLiteral("Der Querschnitt des Heizgaszuges Nr. %1 kann nicht "
                                           "berechnet werden. Bitte die Abmessungen "
                                           "pr\u00fcfen.\n").arg(n);
            nhf.dpZuege = nhf.qGesamt = nhf.qKachelwand = nhf.qUebrige = 0.0;
            for (BaseZug *z : zuege)
                zugErgebnisseLoeschen(p, z);
            abgas = eintritt;
            return;
        }
        summeA += A;

        const double rauhigkeit = zug->rauhigkeit(&projekt());
        QList<WaermeAbgebendeFlaeche> &flaechen = zug->waermeAbgebendeFlaechen(&projekt());
        double te = t;
        bool wandKonvergiert = true;
        // Eine Iteration: Stoffwerte und Waermeabgabe der Flaechen bei tm,
        // daraus te und die neue mittlere Temperatur (te + t) / 2
        auto schritt = [&](double x, double &tmNeu) {
            // tm, te and the results of the run live outside the lambda, so after the search they
            // hold the state of the last step that was evaluated.
            tm = x;
            stoffwerteBerechnen(tm, A, Dh, luftzahl);
            abgas.psi_rauh = reibungsbeiwert(abgas.reynolds, Dh, rauhigkeit);
            abgas.psi_glatt = reibungsbeiwert(abgas.reynolds, Dh, 0.0);
            // Cleared in every step, otherwise the heat flows of all iterations would add up.
            zug->qKachelwand = 0.0;
            zug->qUebrige = 0.0;
            wandKonvergiert = true;   // zaehlt fuer die Werte, die bleiben
            for (WaermeAbgebendeFlaeche &f : flaechen) {
                const double tAussen = f.flaechenTyp(&projekt()).temperatur;
                double alphaA = 12.0;
                QString schichten;
                bool wandOk = true;
                const double k = wandWaermedurchgang(f.aufbau, Dh, form, tm, tAussen, zeitko,
                                                     abgas.alpha_i, alphaA, schichten, &wandOk, &projekt());
                f.wdk = k;
                // With gas at 300 °C, 20 °C outside, k = 3 and 0.7 m² this is 280 * 3 * 0.7 = 588
                // W.
                f.qFlaeche = (tm - tAussen) * k * f.flaeche();
                f.alphaA = alphaA;
                f.schichtErgebnisse = schichten;
                wandKonvergiert = wandKonvergiert && wandOk;
                if (f.typ == WaermeAbgebendeFlaeche::Kachelwand)
                    zug->qKachelwand += f.qFlaeche;
                else
                    zug->qUebrige += f.qFlaeche;
            }
            zug->qGesamt = zug->qKachelwand + zug->qUebrige;
            // Heat balance: 1100 W at 0.01 kg/s and 1100 J/(kg K) cool the gas by 100 K. Entering
            // at 400 °C it leaves at 300 °C, and the new mean is 350 °C.
            const double dT = zug->qGesamt / abgas.mab / abgas.w_kap;
            // The floor of 20 °C keeps a small mass flow from giving exit temperatures below room
            // level and upsetting the search.
            te = std::max(t - dT, 20.0);
            tmNeu = (te + t) / 2.0;
            return true;
        };
        // Heat output depends on the mean temperature and the mean temperature on the heat output,
        // so a value is sought that a step reproduces.
        const Ruhepunkt ruhe = ruhepunktSuchen(tm, maxIterationenZug, tmKlammerschritte,
                                               -std::numeric_limits<double>::infinity(), schritt,
                                               tmInRuhe);
        // Wie nach jedem Schritt: die neue mittlere Temperatur gilt
        tm = ruhe.neu;
        const bool konvergiert = ruhe.gefunden;
        // A run is also named when its own temperature has settled but a wall calculation in the
        // last step has not.
        if (!konvergiert || !wandKonvergiert) {
            if (!nichtKonvergiert.isEmpty())
                nichtKonvergiert += QStringLiteral(", ");
            nichtKonvergiert += QString::number(n);
        }
        abgas.t_mitt = tm;
        abgas.t_aus = te;
        // The copy must be taken before t_ein is overwritten at the end of the loop, so that the
        // run keeps its own entry temperature.
        zug->abgas = abgas;
        zug->zuluft = abgas;

        // Druecke
        const double ro = abgas.ro_ab;
        const double w = abgas.w_ab;
        const double laenge = zug->getLaenge();
        // Change in dynamic pressure against the previous run: at 0.7 kg/m³ going from 2 to 3 m/s
        // costs 3.15 - 1.4 = 1.75 Pa. Without a known previous velocity it is 0.
        zug->pG = wVor > 0.0 ? ro / 2.0 * w * w - roVor / 2.0 * wVor * wVor : 0.0;
        // Friction plus deflections: psi 0.04 over 2 m at Dh 0.2 m is 0.4, with zeta 1.2 this
        // makes 1.6 times the dynamic pressure.
        zug->pE = ro / 2.0 * w * w * (abgas.psi_rauh * laenge / Dh + zug->zetaUmlenkungen(&projekt()));
        // A negative pG is a recovery and must not be enlarged by the factor, as that would make
        // the resistance look smaller. With pG = -1, pE = 4 and a factor of 1.5 the sum is -1 + 6
        // = 5, not 4.5.
        const double sePG = zug->pG < 0.0 ? 1.0 : seZug;
        zug->pR = sePG * zug->pG + seZug * zug->pE;
        const double hoehe = zug->wirksameHoehe();
        // Lift of the lighter gas: 1 m upwards with air at 1.2 and gas at 0.7 kg/m³ gives about
        // 4.9 Pa. A negative height turns it into a resistance.
        zug->pH = hoehe * g * (roLuft - ro);
        // A rising run may come out negative and then relieves the others in dpZuege. A level run
        // has no lift, so a negative value from pressure recovery is set to 0 there.
        zug->pFV = zug->pR - zug->pH;
        if (hoehe == 0.0 && zug->pFV < 0.0)
            zug->pFV = 0.0;

        nhf.dpZuege += zug->pFV;
        nhf.qGesamt += zug->qGesamt;
        nhf.qKachelwand += zug->qKachelwand;
        nhf.qUebrige += zug->qUebrige;
        roVor = ro;
        wVor = w;
        abgas.t_ein = te;
    }
    // t_ein holds the exit temperature of the last run by now, or the unchanged entry temperature
    // if the list was empty.
    abgas.t_aus = abgas.t_ein;

    // Seven percent of the mean cross-section, converted to cm²: runs of 0.04 and 0.02 m² average
    // 300 cm² and give 21 cm². The lower limit is 10.
    nhf.bypass = n > 0 ? summeA * 10000.0 / n * 0.07 : 10.0;
    if (nhf.bypass < 10.0)
        nhf.bypass = 10.0;

    // Die Werte der letzten Iteration gelten, aber nicht als einwandfrei.
    if (!nichtKonvergiert.isEmpty()) {
        nhf.berechnungOk = false;
        nhf.meldungen += QStringLiteral("Die Temperaturberechnung der Heizgasz\u00fcge Nr. %1 "
                                        "konvergiert nicht.\n").arg(nichtKonvergiert);
    }
    // Also set when runs did not converge, in contrast to the early returns above, which leave no
    // usable numbers.
    nhf.berechnet = true;
}

bool BerechnungFST::eintrittstemperaturPruefen()
{
    Nachheizflaeche &nhf = projekt().nachheizflaeche;
    // Shared gate of the simplified and the diagram procedure, passed before either writes a
    // result. Exactly 220 °C is still accepted.
    if (abgas.t_ein < 220.0) {
        nhf.berechnungOk = false;
        nhf.meldungen = zuNiedrigText(QStringLiteral("Eintritts"), abgas.t_ein);
        return false;
    }
    return true;
}

void BerechnungFST::vereinfachtBerechnen(double zeitko, double luftzahl)
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    if (!eintrittstemperaturPruefen())
        return;
    // abgas is overwritten further down, while the comparison at the end has to start from the
    // same entry state.
    const Gaszustand eintritt = abgas;
    const double t = abgas.t_ein;
    const double mG = abgas.mab * 1000.0;
    // Die Abkuehlung teilt durch den Massenstrom.
    if (!(mG > 0.0)) {
        nhf.berechnungOk = false;
        nhf.meldungen = massenstromFehltText();
        return;
    }
    const double L = nhf.gesamtLaenge();
    const double Aq = nhf.zugquerschnitt();
    // Klassen aus der Datei auf den Bereich der Tabellen begrenzen
    const int bauart = std::clamp(nhf.Bauart, 0, 2);
    const int abstand = std::clamp(nhf.AbstandZurVerkleidung, 0, 7);
    const int anteil = std::clamp(nhf.AnteilWabOberflaeche, 0, 2);

    nhf.qGesamt = 0.0;
    nhf.tEin = t;
    double K;
    const double t2 = t * t;
    const double t3 = t2 * t;
    if (bauart == 0)
        K = 230.890038244486 - 0.383376512492029 * t + 3.204761123994e-4 * t2
            - 1.051967097e-7 * t3;
    else if (bauart == 2)
        K = 165.471194075203 - 0.274753167285886 * t + 2.296745472194e-4 * t2
            - 7.53909753e-8 * t3;
    else
        K = 192.408365203739 - 0.319480427076681 * t + 2.670634269994e-4 * t2
            - 8.76639248e-8 * t3;
    // Example: bauart 1 at 500 °C gives 88.48 from the polynomial; abstand 1 and anteil 0 reduce
    // it to 88.48 * 0.97 = 85.82.
    K *= faktorTabelle[abstand][anteil];
    // Die Polynome fallen erst weit ueber jeder Feuerraumtemperatur auf 0.
    if (!(K > 0.0)) {
        nhf.berechnungOk = false;
        nhf.meldungen = QStringLiteral("Die Heizgaszug-Eintrittstemperatur (%1 \u00b0C) liegt "
                                       "au\u00dferhalb des Bereichs dieses "
                                       "Berechnungsverfahrens.\n")
                            .arg(zahlTextKomma(t, 0, 1));
        return;
    }
    nhf.faktor = K;

    const bool trol2006 = p->TROLVersion == 0;
    const double cMin = trol2006 ? 2.9 : 2.4;
    const double cMax = trol2006 ? 7.3 : 6.8;
    const double wurzel = std::sqrt(t * mG);
    // K is a divisor here, which is why values not above 0 were turned away. With 500 °C, 10 g/s,
    // K = 85.82 and cMin 2.9 the root is 70.7 and the shortest length 2.39 m; cMax 7.3 gives 6.01
    // m.
    nhf.lzMin = wurzel * cMin / K;
    nhf.lzMax = wurzel * cMax / K;
    // The narrow band applies to a constant cross-section, the wide one from 0.8 to 1.3 to a
    // decreasing one. For L = 5 m and K = 85.82 the narrow band runs from about 408 to 451 cm².
    nhf.azMin = 0.95 * L * K;
    nhf.azMax = 1.05 * L * K;
    nhf.azAnfangMax = 1.3 * L * K;
    nhf.azEndeMin = 0.8 * L * K;
    nhf.bypass = std::max(0.07 * Aq, 10.0);

    const double te = std::max(t - tabelle15544Zug(L, Aq, bauart) / mG * L, 20.0);
    const double tm = (te + t) / 2.0;
    abgas.t_mitt = tm;
    abgas.ro_ab = dichte(tm, abgas.gaskonstante);
    abgas.w_ab = (Aq > 0.0 && abgas.ro_ab > 0.0) ? abgas.mab / (Aq / 10000.0 * abgas.ro_ab) : 0.0;
    // Must follow the assignments of density and velocity, as the individual resistances are
    // computed from them; it also sets dpZuege.
    zugWiderstand();

    nhf.berechnet = true;
    // The exit temperature replaces t_ein as well, just as after the run list.
    abgas.t_ein = te;
    abgas.t_aus = te;
    nhf.tAus = te;

    // Die Tabelle gibt mitunter eine weit hoehere Austrittstemperatur als
    // die Rechnung mit Waermedurchgang; sie geht so in den Schornstein.
    const double tAusfuehrlich = vereinfachtVergleichAusfuehrlich(eintritt, zeitko, luftzahl);
    nhf.tAusAusfuehrlich = tAusfuehrlich;
    // NaN means the comparison was impossible and brings no hint. A table value of 300 °C against
    // 180 °C differs by 120 K and does; berechnungOk is not affected by it.
    if (std::isfinite(tAusfuehrlich) && te - tAusfuehrlich > maxAbweichungVereinfacht) {
        nhf.hinweise = tr("Die Heizgaszug-Austrittstemperatur nach dem vereinfachten Verfahren "
                          "(%1 °C) liegt um %2 K über der des ausführlichen Verfahrens für dieselbe "
                          "Zuglänge und denselben Zugquerschnitt (%3 °C; Züge von höchstens 1 m mit "
                          "den Wandaufbauten und Anteilen der tabellarischen Eingabe). Sie geht so in "
                          "die Berechnung der Abgasanlage ein: die Züge mit einem ausführlichen "
                          "Verfahren nachrechnen.")
                           .arg(zahlTextKomma(te, 0, 1), zahlTextKomma(te - tAusfuehrlich, 0, 1),
                                zahlTextKomma(tAusfuehrlich, 0, 1));
    }

    if (vergleicheGerundet(L, nhf.lzMin, 2) < 0 || vergleicheGerundet(L, nhf.lzMax, 2) > 0) {
        nhf.meldungen += QStringLiteral("Die tats\u00e4chliche Zugl\u00e4nge liegt nicht im "
                                        "erlaubten Bereich.\n");
        nhf.berechnungOk = false;
    }
    auto ausserhalb = [](double x, double min, double max) {
        return vergleicheGerundet(x, min, 0) < 0 || vergleicheGerundet(x, max, 0) > 0;
    };
    // A constant cross-section needs one test. A decreasing one must have both ends within the
    // wide band, and its end must not be larger than its start.
    bool querschnittFalsch;
    if (nhf.KonstanterZugQuer)
        querschnittFalsch = ausserhalb(nhf.Aztat, nhf.azMin, nhf.azMax);
    else
        querschnittFalsch = ausserhalb(nhf.Azanfang, nhf.azEndeMin, nhf.azAnfangMax)
                            || ausserhalb(nhf.Azende, nhf.azEndeMin, nhf.azAnfangMax)
                            || vergleicheGerundet(nhf.Azende, nhf.Azanfang, 0) > 0;
    if (querschnittFalsch) {
        nhf.meldungen += QStringLiteral("Der tats\u00e4chliche Zugquerschnitt liegt nicht im "
                                        "erlaubten Bereich.\n");
        nhf.berechnungOk = false;
    }
    // This message replaces the ones collected above instead of joining them: if the procedure
    // does not apply, its length and cross-section limits mean nothing.
    if (te < 80.0) {
        nhf.berechnungOk = false;
        nhf.meldungen = zuNiedrigText(QStringLiteral("Austritts"), te);
    }
}

double BerechnungFST::vereinfachtVergleichAusfuehrlich(const Gaszustand &eintritt, double zeitko,
                                                        double luftzahl)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Nachheizflaeche &nhf = projekt().nachheizflaeche;
    const double L = nhf.gesamtLaenge();      // m
    const double A = nhf.zugquerschnitt();    // cm², bei abnehmendem das Mittel
    if (!(L > 0.0) || !(A > 0.0) || !std::isfinite(L) || !std::isfinite(A))
        return nan;
    // Gleich lange quadratische Zuege von hoechstens 1 m (bei sehr langen
    // Zuegen aus einer Datei hoechstens 100 Stueck), liegend, ohne
    // Umlenkungen: die Temperatur haengt nur an Laenge, Querschnitt und Wand.
    const int n = int(std::min(std::ceil(L - 1e-9), 100.0));
    const double seite = std::sqrt(A);         // cm
    // Working on a local object leaves the runs, sums and messages of the project untouched.
    Nachheizflaeche vergleich;
    vergleich.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    vergleich.AufbauKachelwand = nhf.AufbauKachelwand;
    vergleich.AufbauRueckwand = nhf.AufbauRueckwand;
    for (int i = 0; i < n; ++i)
        vergleich.simpleZuege.append(new SimpleZug(&vergleich, 1 + SimpleZug::Liegend, seite, seite, L / n, 0,
                                                   0.0, nhf.StProzentKachel, nhf.StProzentRueck));

    const Gaszustand lauf = abgas;
    // zuglisteBerechnen works on the shared gas state, so the saved entry state is put in for the
    // comparison and the simplified result restored afterwards.
    abgas = eintritt;
    zuglisteBerechnen(vergleich, zeitko, luftzahl);
    // Has to be read before abgas is restored. A comparison whose iteration did not converge still
    // counts, since berechnet is set in that case too.
    const double te = vergleich.berechnet ? abgas.t_aus : nan;
    abgas = lauf;
    return te;
}

void BerechnungFST::diagrammBerechnen()
{
    Projekt *p = &projekt();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    if (!eintrittstemperaturPruefen())
        return;
    const double t = abgas.t_ein;
    const double mG = abgas.mab * 1000.0;
    const bool trol2006 = p->TROLVersion == 0;

    // Zeroed first, because a missing mass flow or a Zugsystem other than 0 and 1 skips both
    // branches below.
    nhf.lzMax = nhf.azMax = nhf.azMin = nhf.bypass = nhf.dpZuege = 0.0;
    nhf.querschnittProMassenstrom = 0.0;
    if (mG > 0.0 && nhf.Zugsystem == 0) {
        nhf.lzMax = trol2006 ? trolWertA2006(mG, t) : trolWertA2010(mG, t);
        // The insulated chamber allows a fifth more length: 5 m become 6 m.
        if (nhf.DaemmungLuftheizkammer)
            nhf.lzMax *= 1.2;
        nhf.dpZuege = trol2006 ? trolWertC2006(mG, t) : trolWertC2010(mG, t);
        nhf.querschnittProMassenstrom = trol2006 ? trolGerade2006(t) : trolGerade2010(t);
        nhf.bypass = trolTabelle5bis25A(mG);
    } else if (mG > 0.0 && nhf.Zugsystem == 1) {
        nhf.lzMax = trol2006 ? trolWertB2006(mG, t) : trolWertB2010(mG, t);
        if (nhf.DaemmungLuftheizkammer)
            nhf.lzMax *= 1.2;
        nhf.dpZuege = trol2006 ? trolWertD2006(mG, t) : trolWertD2010(mG, t);
        nhf.querschnittProMassenstrom = trol2006 ? trolGerade2006B(t) : trolGerade2010B(t);
        nhf.bypass = trolTabelle5bis25B(mG);
    }
    if (nhf.bypass < 10.0)
        nhf.bypass = 10.0;
    // Ohne Abgas gibt es nichts zu bemessen: die Nullen bleiben, als
    // gerechnet gilt der Lauf nicht.
    if (!(mG > 0.0)) {
        nhf.berechnungOk = false;
        nhf.meldungen = massenstromFehltText();
        return;
    }
    // Ten percent either way: 20 cm² per g/s at 10 g/s allow 180 to 220 cm².
    nhf.azMin = 0.9 * nhf.querschnittProMassenstrom * mG;
    nhf.azMax = 1.1 * nhf.querschnittProMassenstrom * mG;

    // Ausserhalb der Diagramme sind die Werte nur fortgeschrieben: sagen.
    const TrolDiagrammBereich bereich = trolDiagrammBereich(trol2006);
    QStringList ausserhalb;
    if (vergleicheGerundet(mG, bereich.mGMin, 1) < 0 || vergleicheGerundet(mG, bereich.mGMax, 1) > 0)
        ausserhalb << tr("Der Abgasmassenstrom (%1 g/s) liegt außerhalb des Bereichs der Diagramme "
                         "(%2 bis %3 g/s).")
                          .arg(zahlTextKomma(mG, 2, 0), zahlTextKomma(bereich.mGMin, 0, 1),
                               zahlTextKomma(bereich.mGMax, 0, 1));
    if (vergleicheGerundet(t, bereich.tMin, 1) < 0 || vergleicheGerundet(t, bereich.tMax, 1) > 0)
        ausserhalb << tr("Die Heizgaszug-Eintrittstemperatur (%1 °C) liegt außerhalb des Bereichs der "
                         "Diagramme (%2 bis %3 °C).")
                          .arg(zahlTextKomma(t, 0, 1), zahlTextKomma(bereich.tMin, 0, 1),
                               zahlTextKomma(bereich.tMax, 0, 1));
    // Values beyond the diagrams bring a hint and no error; berechnungOk stays as it was.
    if (!ausserhalb.isEmpty()) {
        ausserhalb << tr("Maximale Zuglänge, Förderdruck, Zugquerschnitte und Bypass sind über die "
                         "Diagramme hinaus linear extrapoliert.");
        nhf.hinweise = ausserhalb.join(QLatin1Char(' '));
    }

    // The exit temperature is a fixed value here, not a result, and t_ein keeps the entry
    // temperature, unlike in the other two procedures.
    abgas.t_aus = 180.0;
    nhf.berechnet = true;
}
