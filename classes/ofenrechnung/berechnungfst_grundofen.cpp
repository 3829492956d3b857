// Grundofen nach TR OL (Projektart 1) und nach DIN EN 15544 (Projektart 6):
// Feuerraum, Zuege, Uebergabe an die Feuerstaette.

#include "ofenrechnung/berechnungfst.h"
#include "kern/konstanten.h"

#include <QCoreApplication>

#include <cmath>

#include "ofenrechnung/basezug.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

namespace {

} // namespace

// ---------------------------------------------------------------------------
// Grundofen nach TR OL
// ---------------------------------------------------------------------------

void BerechnungFST::grundofenBerechnen()
{
    Projekt *p = &projekt();
    Grundofen &g = p->grundofen;
    Nachheizflaeche &nhf = p->nachheizflaeche;

    if (g.Zeitko < 1.0)
        g.Zeitko = 1.0;

    const bool individuell = g.AuswahlFeuerraum == 0;
    if (individuell) {
        feuerraumPruefen();
        g.Tab = g.feuerraumIndividuell.Tab;
    } else {
        g.Tab = g.feuerraumIndustrie.FRTab;
    }

    abgas.zuruecksetzen();
    abgas.brennstoff = g.brennstoffIndex();
    abgas.co2 = 8.0;
    abgas.gaskonstante = gaskonstanteAbgas(abgas.brennstoff, abgas.co2, projekt().schornstein.FUWahl);
    abgas.h2o = wasserdampfgehalt(abgas.brennstoff, abgas.co2);
    abgas.mab = (individuell ? g.feuerraumIndividuell.Mab : g.feuerraumIndustrie.FRMab) / 1000.0;
    abgas.t_ein = g.Tab;
    abgas.t_aus = g.Tab;

    // Ein Zuglauf, der nicht bis zum Ende kommt, darf nicht als gueltig
    // durchgehen.
    nhf.berechnet = false;
    nachheizflaecheBerechnen(false);
    if (!nhf.berechnet && nhf.berechnungOk) {
        nhf.berechnungOk = false;
        nhf.meldungen += tr("Die Heizgaszüge wurden nicht berechnet.\n");
    }

    g.Tab = abgas.t_aus;
    g.StutzenForm = nhf.formLetzterZug();
    g.StutzenAbm1 = nhf.abm1LetzterZug();
    g.StutzenAbm2 = nhf.abm2LetzterZug();
    g.qZuege = nhf.qGesamt;
    g.DpGesamt = (individuell ? g.feuerraumIndividuell.feuerraumDruckverlust(p) : g.feuerraumIndustrie.FRDp)
                 + nhf.dpZuege;

    p->feuerstaette.uebernehmeGrundofen(g, p);
}

// ---------------------------------------------------------------------------
// Grundofen nach DIN EN 15544
// ---------------------------------------------------------------------------

void BerechnungFST::grundofen15544Berechnen()
{
    Projekt *p = &projekt();
    Grundofen15544 &g = p->grundofen15544;
    Nachheizflaeche &nhf = p->nachheizflaeche;

    feuerraum15544Pruefen();
    g.tabAusFeuer = 550.0;

    const double mB = g.brennstoffMasse();        // kg
    const double lMin = g.mindestZuglaenge();     // m
    const double f = g.hoehenfaktor;

    abgas.zuruecksetzen();
    abgas.brennstoff = g.brennstoffIndex();
    abgas.co2 = 7.05;
    abgas.gaskonstante = gaskonstanteAbgas(abgas.brennstoff, abgas.co2, projekt().schornstein.FUWahl);
    abgas.h2o = wasserdampfgehalt(abgas.brennstoff, abgas.co2);
    abgas.mab = mB * 3.5 / 1000.0;
    abgas.t_ein = 550.0;
    abgas.t_aus = 550.0;

    nhf.berechnungOk = true;
    nhf.meldungen.clear();
    nhf.hinweise.clear();

    // Ohne Brennstoffmasse gibt es weder Abgas noch Mindestzuglaenge.
    if (!(mB > 0.0) || !(lMin > 0.0) || !(f > 0.0)) {
        nhf.berechnungOk = false;
        nhf.meldungen = tr("Ohne Nennwärmeleistung und Speicherdauer gibt es keine Brennstoffmasse: "
                           "der Grundofen kann nicht berechnet werden.\n");
        return;
    }

    if (nhf.ArtDerBerechnung == Nachheizflaeche::Tabellarisch
        || nhf.ArtDerBerechnung == Nachheizflaeche::Graphisch) {
        nhf.dpZuege = 0.0;
        nhf.qGesamt = 0.0;
        nhf.qKachelwand = 0.0;
        nhf.qUebrige = 0.0;
        double lBisher = 0.0;   // Laenge der Zuege davor, m
        const QList<BaseZug *> zuege = nhf.zuege();
        for (int i = 0; i < zuege.size(); ++i) {
            BaseZug *zug = zuege.at(i);
            const int nr = i + 1;

            double dh = 0.0;
            double a = 0.0;
            double u = 0.0;
            if (!querschnittBerechnen(zug->getForm(), zug->getAbm1() / 100.0, zug->getAbm2() / 100.0, &dh, &a, &u)
                || !(a > 0.0) || !(dh > 0.0) || !std::isfinite(a) || !std::isfinite(dh)) {
                // Kein Teilergebnis stehen lassen: die Zuege und Summen
                // leeren, der Ofen bleibt beim letzten Lauf und gilt nicht.
                nhf.berechnungOk = false;
                nhf.meldungen = tr("Der Querschnitt des Heizgaszuges Nr. %1 kann nicht berechnet werden. "
                                   "Bitte die Abmessungen prüfen.\n")
                                    .arg(nr);
                nhf.dpZuege = 0.0;
                nhf.qGesamt = 0.0;
                for (BaseZug *z : zuege) {
                    z->abgas = Gaszustand();
                    z->zuluft = Gaszustand();
                    z->pG = z->pE = z->pH = z->pR = z->pFV = 0.0;
                    z->qGesamt = z->qKachelwand = z->qUebrige = 0.0;
                }
                return;
            }

            const double laenge = zug->getLaenge();
            const double tm = std::max(20.0, 550.0 * std::exp(-0.83 * (lBisher + laenge / 2.0) / lMin));
            const double te = std::max(20.0, 550.0 * std::exp(-0.83 * (lBisher + laenge) / lMin));
            lBisher += laenge;

            const double rho = 1.282 / (((tm + 273.0) / 273.0) * f);
            const double w = mB * 0.00273 * ((tm + 273.0) / 273.0) * f / a;   // m/s
            if (w < 1.2 || w > 6.0) {
                nhf.meldungen += tr("Die Strömungsgeschwindigkeit im Heizgaszug Nr. %1 (%2 m/s) liegt nicht "
                                    "im erlaubten Bereich (1,2 bis 6 m/s).\n")
                                     .arg(nr)
                                     .arg(zahlTextKomma(w, 2, 0));
                nhf.berechnungOk = false;
            }

            const double eta = viskositaet(tm);
            const double lambdaGas = waermeleitfaehigkeit(tm);
            const double cp = cpAbgas(tm, 2.95);
            const double pr = cp * eta / lambdaGas;
            const double re = std::max(2300.0, w * dh * rho / eta);
            const double psi0 = reibungsbeiwert(re, dh, 0.0);
            const double nu = 1.5 * 0.024 * std::pow(re, 0.786) * std::pow(pr, 0.45);
            const double r = zug->rauhigkeit(&projekt());
            // Ohne Rauigkeit gilt die glatte Wand.
            const double nenner = r > 0.0 ? 2.0 * std::log10(dh / r) + 1.14 : 0.0;
            const double psi = nenner > 0.0 ? 1.0 / (nenner * nenner) : psi0;

            abgas.t_mitt = tm;
            abgas.t_aus = te;
            abgas.ro_ab = rho;
            abgas.w_ab = w;
            abgas.dyn_vis = eta;
            abgas.lambda_gas = lambdaGas;
            abgas.w_kap = cp;
            abgas.prandl = pr;
            abgas.reynolds = re;
            abgas.nusselt = nu;
            abgas.alpha_i = alphaInnen(tm, lambdaGas, nu, dh);
            abgas.psi_rauh = psi;
            abgas.psi_glatt = psi0;
            zug->abgas = abgas;
            zug->zuluft = abgas;

            // Die Waerme, die das Abgas im Zug abgibt: m cp (t_ein - t_aus)
            // bei der mittleren Temperatur; Flaechen gibt es hier nicht.
            zug->qGesamt = abgas.mab * cp * (abgas.t_ein - te);
            zug->qKachelwand = zug->qUebrige = 0.0;
            nhf.qGesamt += zug->qGesamt;

            zug->pH = zug->wirksameHoehe() * Konst::g * (1.293 / f - rho);
            zug->pG = rho / 2.0 * w * w;
            zug->pE = laenge * psi / dh * zug->pG;
            zug->pR = zug->zetaUmlenkungen(&projekt()) * zug->pG;
            zug->pFV = zug->pR + zug->pE - zug->pH;
            nhf.dpZuege += zug->pFV;

            abgas.t_ein = te;
        }
        nhf.berechnet = true;
    }

    nhf.bypass = mB;
    g.tabAusFeuer = abgas.t_aus;
    g.stutzenForm = nhf.formLetzterZug();
    g.stutzenAbm1 = nhf.abm1LetzterZug();
    g.stutzenAbm2 = nhf.abm2LetzterZug();
    g.dpGesamt = g.dpFeuer + nhf.dpZuege;
    const double T = g.tabAusFeuer;
    g.wirkungsgrad = 101.09 - 0.0941 * T - 6.275e-6 * T * T - 3.173e-9 * T * T * T;

    p->feuerstaette.uebernehmeGrundofen15544(g);
}
