#include "abgasrechnung/querschnittoptimierung.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "aufbau/normbaustoff.h"
#include "ausdruck/nachweise.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "abgasrechnung/rechenkopie.h"
#include "abgasrechnung/systemeignung.h"

namespace {

// Kleinste Schritte und groesste Schrittzahlen des Gitters
constexpr double startSchrittD = 0.005;   // m
constexpr double startSchrittH = 0.05;    // m
constexpr int maxSchritteD = 50;          // also hoechstens 51 Querschnitte
constexpr int maxSchritteH = 200;         // und 201 Hoehen

QString punktText(double d, double h)
{
    return QStringLiteral("%1;%2#").arg(QString::number(d, 'g', 6), QString::number(h, 'g', 6));
}

} // namespace

namespace QHOptimierung {

bool mitEinsatzrohr(const Projekt &p)
{
    return p.schornstein.Bauart == Schornstein::BauartEinsatzrohr && !p.schEinsatzrohr.abschnitte.isEmpty();
}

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
        anteileAnpassen(s, alt, h);
    else if (p.schornstein.Lage == 1)
        p.schornstein.AntUeberTraufe = std::max(ausgang.schornstein.AntUeberTraufe + h - alt.Laenge, 0.0);
}

void anteileAnpassen(SchAbschnitt &s, const SchAbschnitt &alt, double h)
{
    // Anteile in m der alten Laenge; der Rest liegt im Aufstellraum.
    const double L0 = alt.Laenge;
    if (alt.AnteileProzent && !(L0 > 0.0))
        return;   // ohne alte Laenge bleiben Prozente, was sie sind
    const double faktor = alt.AnteileProzent ? (L0 > 0.0 ? L0 / 100.0 : 0.0) : 1.0;
    double frei = std::max(alt.AnteileFrei * faktor, 0.0);
    double kalt = std::max(alt.AnteileKalt * faktor, 0.0);
    double warm = std::max(alt.AnteileWarm * faktor, 0.0);
    double rest = std::max(L0 - frei - kalt - warm, 0.0);

    // Laenger: das Stueck ueber Dach waechst. Kuerzer: erst das Stueck im
    // Freien, dann der Aufstellraum, dann die beheizten Raeume; der Weg
    // durch unbeheizte Raeume (Dachboden) bleibt am laengsten, weil das
    // Gebaeude dasselbe bleibt.
    frei += h - L0;
    double fehlt = 0.0;
    auto abziehen = [&fehlt](double &anteil) {
        const double weg = std::min(anteil, fehlt);
        anteil -= weg;
        fehlt -= weg;
    };
    if (frei < 0.0) {
        fehlt = -frei;
        frei = 0.0;
        abziehen(rest);
        abziehen(warm);
        abziehen(kalt);
    }
    // Nie mehr Anteile als Laenge (auch nicht durch Rundung)
    const double summe = frei + kalt + warm;
    if (h > 0.0 && summe > h) {
        const double k = h / summe;
        frei *= k;
        kalt *= k;
        warm *= k;
    }
    rest = std::max(h - frei - kalt - warm, 0.0);

    // Zurueck in die Einheit des Abschnitts: m oder % der neuen Laenge
    const double zurueck = s.AnteileProzent ? (h > 0.0 ? 100.0 / h : 0.0) : 1.0;
    s.AnteileFrei = frei * zurueck;
    s.AnteileKalt = kalt * zurueck;
    s.AnteileWarm = warm * zurueck;
    s.anteilAufstellraum = rest * zurueck;
}

bool punktPruefen(Projekt &p)
{
    if (mitEinsatzrohr(p))
        return !p.schEinsatzrohr.abschnitte[0].pruefen();
    if (p.schAbschnitte.isEmpty())
        return false;
    SchAbschnitt &s = p.schAbschnitte[abschnittIndex(p)];
    if (p.schornstein.Lage == 0)
        return !s.pruefen(&p);
    // Am oder ausserhalb des Gebaeudes setzt die Rechnung die Anteile selbst
    // (aus der Lage); ihre gespeicherten Werte zaehlen hier nicht.
    const bool prozent = s.AnteileProzent;
    const double f = s.AnteileFrei, k = s.AnteileKalt, w = s.AnteileWarm, r = s.anteilAufstellraum;
    s.AnteileProzent = true;
    s.AnteileFrei = s.AnteileKalt = s.AnteileWarm = s.anteilAufstellraum = 0.0;
    const bool fehler = s.pruefen(&p);
    s.AnteileProzent = prozent;
    s.AnteileFrei = f;
    s.AnteileKalt = k;
    s.AnteileWarm = w;
    s.anteilAufstellraum = r;
    return !fehler;
}

bool erfuellt(const Projekt &p)
{
    // Beide Druckbedingungen wie im Ausdruck: im Ueberdruck halten
    // PZMinusPZe und PZMinusPB P_ZOe - P_ZO und P_ZOe - P_B. Ein System, das
    // nach seiner Kennzeichnung nicht taugt, traegt keinen Punkt.
    const Schornstein &s = p.schornstein;
    return s.PZMinusPZe >= 0.0 && s.PZMinusPB >= 0.0 && s.TiobMinusTg >= 0.0 && s.systemeGeeignet();
}

void uebernehmen(Projekt &p, double d, double h, double abm2)
{
    // Bezug sind die aktuellen Werte des Projekts (Laenge, Anteile).
    const Projekt ausgang = p;
    punktSetzen(p, ausgang, d, h, abm2);
}

QHOptErgebnis rechnen(const Projekt &vorlage, const QHOptBereich &b, const Fortschritt &fortschritt,
                      int arbeiter)
{
    QHOptErgebnis erg;
    const double dmin = b.dmin, dmax = b.dmax, hmin = b.hmin, hmax = b.hmax;

    double nd = 0.0, nh = 0.0;
    schrittweite(dmin, dmax, startSchrittD, maxSchritteD, &erg.schrittD, &nd);
    schrittweite(hmin, hmax, startSchrittH, maxSchritteH, &erg.schrittH, &nh);
    const double sd = erg.schrittD, sh = erg.schrittH;
    const long gesamt = std::max(1L, static_cast<long>((nd + 1.0) * (nh + 1.0)));

    erg.minAbm = dmax + 1.0;
    erg.minHoehe = hmax + 1.0;

    // Die Gitterwerte, genau wie eine fortlaufende Schleife sie bildet
    QVector<double> ds, hs;
    if (dmax + sd / 2.0 > dmin && std::isfinite(dmin) && std::isfinite(dmax))
        for (double d = dmin; d < dmax + sd / 2.0; d += sd) {
            d = std::min(d, dmax);
            ds.append(d);
        }
    if (hmax + sh / 2.0 > hmin && std::isfinite(hmin) && std::isfinite(hmax))
        for (double h = hmin; h < hmax + sh / 2.0; h += sh) {
            h = std::min(h, hmax);
            hs.append(h);
        }

    // Jede Spalte (ein Querschnitt) ist fuer sich: ihre Hoehen werden von
    // unten gerechnet, bis das Band erfuellter Hoehen zu Ende ist.
    struct Spalte
    {
        bool begonnen = false;   // ein Band erfuellter Hoehen hat begonnen
        double unten = 0.0;      // erste erfuellte Hoehe
        double oben = 0.0;       // letzte erfuellte Hoehe des Bandes
        int laeufe = 0;
        int aufgegangen = 0;     // Laeufe mit Ergebnis
        QString grund;           // erster Punkt ohne Ergebnis
        Systemeignung::Ausschluss eignung;   // die Punkte mit Ergebnis
    };
    std::vector<Spalte> spalten(ds.size());   // ohne implizites Teilen: jeder Thread schreibt seine Spalte

    // Die Spalten verteilen sich auf Arbeitsthreads, jeder mit eigener
    // Rechenkopie; alle Kopien entstehen hier, bevor ein Thread laeuft.
    if (arbeiter <= 0)
        arbeiter = static_cast<int>(std::thread::hardware_concurrency());
    arbeiter = std::max(1, std::min(arbeiter, static_cast<int>(ds.size())));
    BaustoffKatalog::instanz();   // einmal laden, bevor Threads lesen
    Systemeignung::vorbereiten(vorlage);
    const Projekt ausgang = vorlage;
    std::vector<std::unique_ptr<Rechenkopie>> kopien;
    for (int a = 0; a < arbeiter; ++a)
        kopien.push_back(std::make_unique<Rechenkopie>(ausgang));

    std::atomic<int> naechsteSpalte{0};
    std::atomic<long> punkteFertig{0};
    std::atomic<bool> halt{false};
    auto arbeit = [&](Rechenkopie &kopie) {
        Meldung::Stille stille;
        Projekt &p = kopie.projekt();
        for (;;) {
            const int c = naechsteSpalte.fetch_add(1);
            if (c >= ds.size() || halt.load())
                return;
            Spalte &sp = spalten[c];
            bool offen = true;
            for (int k = 0; k < hs.size(); ++k) {
                if (halt.load())
                    return;
                const double h = hs.at(k);
                punktSetzen(p, ausgang, ds.at(c), h, b.abm2);
                // Ein Abschnitt, der seine eigene Pruefung nicht besteht
                // (z. B. lichte Weite 0), ist nie erfuellt; der Lauf ohne
                // Fehlerliste wuerde ihn sonst rechnen.
                const bool abschnittOk = punktPruefen(p);
                ++sp.laeufe;
                const bool gerechnet = kopie.berechnen(1);
                if (gerechnet && abschnittOk) {
                    ++sp.aufgegangen;
                    sp.eignung.lauf(p.schornstein.nichtGeeignet);
                } else if (sp.grund.isEmpty())
                    sp.grund = !gerechnet && !p.fehlerListe.isEmpty()
                                   ? Nachweise::fehlerGrund(p.fehlerListe.first())
                                   : QCoreApplication::translate("dlgOpt", "der Abschnitt ist mit diesem Querschnitt "
                                                                           "und dieser Höhe nicht gültig");
                if (gerechnet) {
                    if (abschnittOk && erfuellt(p)) {
                        sp.oben = h;
                        if (!sp.begonnen) {
                            sp.unten = h;
                            sp.begonnen = true;
                        }
                    } else if (sp.begonnen) {
                        // Das Band ist zu Ende; darueber wird nicht gesucht.
                        offen = false;
                    }
                }
                punkteFertig.fetch_add(1);
                if (!offen) {
                    punkteFertig.fetch_add(hs.size() - 1 - k);
                    break;
                }
            }
        }
    };

    std::vector<std::thread> threads;
    for (int a = 0; a < arbeiter; ++a)
        threads.emplace_back(arbeit, std::ref(*kopien[a]));

    // Der aufrufende Thread meldet den Fortschritt, bis alle Spalten fertig
    // sind oder angehalten wird; auch ohne neues Prozent alle 50 ms, damit
    // die Oberflaeche auf Stop reagiert.
    int letzterProzent = -1;
    const long alle = static_cast<long>(ds.size()) * hs.size();
    auto letzteMeldung = std::chrono::steady_clock::now();
    for (;;) {
        const long fertig = punkteFertig.load();
        const int prozent = static_cast<int>(fertig * 100L / gesamt);
        const auto jetzt = std::chrono::steady_clock::now();
        if (fortschritt && (prozent != letzterProzent || jetzt - letzteMeldung > std::chrono::milliseconds(50))) {
            letzterProzent = prozent;
            letzteMeldung = jetzt;
            if (!fortschritt(std::min(prozent, 100))) {
                erg.abgebrochen = true;
                halt = true;
                break;
            }
        }
        if (fertig >= alle)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (std::thread &t : threads)
        t.join();
    erg.gitterpunkte = static_cast<int>(punkteFertig.load());

    if (erg.abgebrochen) {
        erg.punkte.clear();
        return erg;
    }

    // Zusammensetzen in der Reihenfolge der Querschnitte
    QString unten, oben;
    Systemeignung::Ausschluss eignung;
    for (int c = 0; c < ds.size(); ++c) {
        const Spalte &sp = spalten[c];
        erg.rechenlaeufe += sp.laeufe;
        erg.aufgegangen += sp.aufgegangen;
        eignung.dazu(sp.eignung);
        if (erg.grund.isEmpty())
            erg.grund = sp.grund;
        if (!sp.begonnen)
            continue;
        const double d = ds.at(c);
        unten += punktText(d, sp.unten);
        if (erg.minAbm > d) {
            erg.minAbm = d;
            erg.hoeheBeiMinAbm = sp.unten;
        }
        if (erg.minHoehe > sp.unten) {
            erg.minHoehe = sp.unten;
            erg.abmBeiMinHoehe = d;
        }
        oben.prepend(punktText(d, sp.oben));
    }
    if (fortschritt)
        fortschritt(100);
    erg.punkte = unten + oben;
    erg.ausgeschlossen = eignung.gruende();
    return erg;
}

} // namespace QHOptimierung
