#ifndef BERECHNUNGFST_H
#define BERECHNUNGFST_H

#include <QCoreApplication>
#include <QString>

#include "abgasrechnung/gaszustand.h"

class Heizgasrohr;
class Nachheizflaeche;
class Projekt;

// Berechnung der handwerklich gesetzten Feuerstaetten (Warmluftofen,
// Grundofen nach TR OL und DIN EN 15544, offener Kamin, Backofen, Herd)
// samt ihren Heizgaszuegen. Liest die Eingaben aus dem Projekt und
// schreibt die Ergebnisse und Meldungen in dessen Datensaetze.
//
// Ein Objekt je Prozess (berechnungFST). Das Abgas (abgas) wird von
// Element zu Element weitergereicht: Feuerraum, Heizgasrohre, Zuege.
// Temperaturen in °C, Massenstrom in abgas in kg/s.
class BerechnungFST
{
    Q_DECLARE_TR_FUNCTIONS(BerechnungFST)
public:
    BerechnungFST() = default;
    BerechnungFST(const BerechnungFST &) = delete;
    BerechnungFST &operator=(const BerechnungFST &) = delete;

    // Bindet die Rechnung fuer ihre Lebensdauer an ein Projekt: alle
    // Schritte lesen und schreiben dann dieses, nicht das des Prozesses.
    // Stellt die vorige Bindung auf jedem Rueckweg wieder her.
    class Bindung
    {
    public:
        Bindung(BerechnungFST &rechnung, Projekt &projekt)
            : r(rechnung), vorher(rechnung.laufProjekt)
        {
            r.laufProjekt = &projekt;
        }
        ~Bindung() { r.laufProjekt = vorher; }
        Bindung(const Bindung &) = delete;
        Bindung &operator=(const Bindung &) = delete;

    private:
        BerechnungFST &r;
        Projekt *vorher;
    };

    // Das gebundene Projekt, sonst das des Prozesses.
    Projekt &projekt() const;

    // --- Zuege (Nachheizflaeche) ---

    // Zuglauf der Nachheizflaeche des Projekts ab dem Zustand in abgas;
    // warmluftofen waehlt "Zeitko" und Luftzahl (2,5) des Warmluftofens,
    // sonst die des Grundofens.
    void nachheizflaecheBerechnen(bool warmluftofen);
    // Tabellen-Druckverluste des vereinfachten Verfahrens beim Massenstrom
    // und Zustand in abgas, samt Einzelwiderstaenden, in die Nachheizflaeche.
    void zugWiderstand();
    // Die fuenf Tabellenverluste (Knick, Umlenkung, Wende, T-Stueck,
    // Reibung) beim Massenstrom mG (g/s) in die Nachheizflaeche; gibt ihre
    // Summe zurueck. Auch fuer Herd und Backofen.
    double zugTabellenWiderstand(double mG);

    // Waermedurchgang k (W/(m² K), auf die Innenflaeche bezogen) einer
    // geschichteten Zugwand. schichten "Name:Dicke[mm]:...;..."; Dh m;
    // form Querschnittsform des Kanals; tm, tAussen °C; zeitko h;
    // alphaI W/(m² K). alphaA erhaelt den erreichten aeusseren
    // Waermeuebergang, an schichtText wird je Schicht
    // "Name:Dicke:Lambda:Tinnen:Taussen;" angehaengt. konvergiert (wenn
    // gegeben) wird false, wenn eine der beiden Iterationen ihre Grenze
    // erreicht hat; dann gelten die letzten Werte.
    static double wandWaermedurchgang(const QString &schichten, double Dh, int form,
                                      double tm, double tAussen, double zeitko,
                                      double alphaI, double &alphaA, QString &schichtText,
                                      bool *konvergiert = nullptr,
                                      const Projekt *projekt = nullptr);

    // --- Stoffwerte des Abgases (Zuege, Heizgasrohre, Grundofen) ---

    // Dichte p_L / ((T + 273,15) R) mit dem Luftdruck des Projekts.
    double dichte(double T, double R) const;
    // Dynamische Viskositaet (N s/m²) und Waermeleitfaehigkeit (W/(m K)).
    static double viskositaet(double T);
    static double waermeleitfaehigkeit(double T);
    // cp des Abgases in abgas bei T: cp_rech, bei 0 der Ausdruck der
    // DIN EN 13384-1 mit dem CO2-Gehalt.
    double cpAbgas(double T, double luftzahl) const;
    // Innerer Waermeuebergang mit Strahlungsanteil.
    static double alphaInnen(double T, double lambdaGas, double nusselt, double Dh);
    // Fuellt abgas bei T (°C): ro_ab, w_ab = mab / (ro A) (0 ohne Flaeche),
    // dyn_vis, lambda_gas, w_kap, prandl, reynolds (mind. 2300), nusselt,
    // alpha_i. Dh und A in m bzw. m². Reibungsbeiwerte nicht.
    void stoffwerteBerechnen(double T, double A, double Dh, double luftzahl);

    // --- Feuerraum, Waermekapazitaet, Grundofen, Herd, Backofen ---
    // Was die Rechnung vor jeder Pruefung aus den Eingaben der Feuerstaette
    // des Projekts ableitet und mit ihm speichert: die Feuerstaette des
    // Geraets aus der Datenbank und des offenen Kamins (samt dessen
    // Oeffnung), die Masse des Brennraums, die der Benutzer nicht festhaelt.
    // Die Rechnung (auch die beim Oeffnen) und die Wahl der Art
    // (Projekt::artGewaehlt) nehmen dasselbe.
    void feuerstaetteAbleiten();
    void offenerKaminPruefen();
    void feuerraumPruefen();
    void feuerraum15544Pruefen();
    // cp in J/(kg K) aus der Brennstoffzusammensetzung; 0 fuer einen
    // Brennstoff ausserhalb 6 und 11..16 und ohne Luft (lambda <= 0).
    static double cp_rech(int brennstoff, double T, double lambda);
    void grundofenBerechnen();
    void grundofen15544Berechnen();
    void herdBerechnen();
    void herdZugWiderstand();
    void backofenBerechnen();
    void backofenZugWiderstand();
    // --- Ende Feuerraum, Waermekapazitaet, Grundofen, Herd, Backofen ---

    // --- Warmluftofen ---
    // Heizeinsatz -> Heizgasrohr 1 -> Zuege -> Heizgasrohr 2; fuellt
    // WarmluftofenDaten und uebergibt sie der Feuerstaette.
    void heizeinsatzBerechnen();
    // Ein Heizgasrohr ab dem Zustand in abgas; danach stehen t_ein und t_aus
    // von abgas auf der Austrittstemperatur. Wie ein Zug mit geschichteter
    // Wand; mit pauschalem Temperaturabfall deltaT (K); als Abschnitt nach
    // DIN EN 13384-1 (Einsatz ohne keramische Zuege).
    void heizgasrohrZugBerechnen(Heizgasrohr &rohr);
    void heizgasrohrPauschalBerechnen(Heizgasrohr &rohr, double deltaT);
    void heizgasrohrBerechnen(Heizgasrohr &rohr, bool iterieren);
    // --- Ende Warmluftofen ---

    Gaszustand abgas;    // Arbeitszustand des Abgases
    Gaszustand zuluft;   // nur genullt

private:
    Projekt *laufProjekt = nullptr;
    // Die vier Verfahren des Zuglaufs; die Zugliste der Nachheizflaeche nhf
    void zuglisteBerechnen(Nachheizflaeche &nhf, double zeitko, double luftzahl);
    void vereinfachtBerechnen(double zeitko, double luftzahl);
    void diagrammBerechnen();
    // Austrittstemperatur (°C), die das ausfuehrliche Verfahren fuer die
    // Zuglaenge und den Querschnitt des vereinfachten Verfahrens ergibt, ab
    // dem Zustand eintritt; NaN, wenn sich kein Zug bilden laesst.
    double vereinfachtVergleichAusfuehrlich(const Gaszustand &eintritt, double zeitko, double luftzahl);
    // Ein Heizgasrohr, dessen Abgastemperatur zu keinem Ruhepunkt kommt:
    // Meldung in rechenMeldung, keine Ergebnisse, das Abgas wie am Eintritt.
    void rohrNichtBerechnet(Heizgasrohr &rohr, const Gaszustand &eintritt);
    // Eintrittstemperatur der beiden vereinfachten Verfahren; false mit
    // Meldung, wenn sie zu niedrig ist.
    bool eintrittstemperaturPruefen();
};

// Der Abgasstutzen der Feuerstaette eines Projekts (Form wie die der
// Abschnitte, Masse in m), wie ihre Rechnung ihn der Abgasanlage uebergibt:
// beim Geraet aus der Datenbank, offenen Kamin, Backofen und Herd der
// eigene, beim Grundofen (TR OL, DIN EN 15544) der Auslass des letzten
// Zuges, beim Warmluftofen der des Heizgasrohrs 2, sonst der der Zuege,
// ohne keramische Zuege der des Heizeinsatzes. Die Zuege im Diagramm-
// verfahren bemisst erst der Zuglauf.
struct AbgasStutzen
{
    int form = 0;
    double abm1 = 0.0;
    double abm2 = 0.0;
};
AbgasStutzen abgasStutzen(const Projekt &projekt);

// Das eine Berechnungsobjekt des Programms.
extern BerechnungFST berechnungFST;

#endif // BERECHNUNGFST_H
