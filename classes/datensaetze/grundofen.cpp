/*
 * Holds, stores, checks and prints the data of a Grundofen. AuswahlFeuerraum picks one of two
 * fireboxes, a catalogue one or an individually designed one with its door, and saving, loading,
 * checking, fuel figures and printing all branch on it. Saving turns the records into flat key
 * lines, and loading turns the lines into a table from which the stove, the chosen firebox and the
 * door each take their own keys. The check methods named pruefen return true when something is
 * wrong and leave the message in fehler. The door pressure loss is the most entangled part: it
 * needs the fuel throughput of the stove in the project, and it leaves a message that the firebox
 * check picks up later.
 */
#include "datensaetze/grundofen.h"
#include "kern/konstanten.h"

#include "datensaetze/gkodaten.h"
#include "ausdruck/ausdruck.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using Schluessel::Tabelle;
using Schluessel::wertZeile;

// Zahl fuer den Ausdruck, "-" bei 0 oder weniger
QString zahlOderStrich(double x, int a, int b)
{
    // The comparison is also false for NaN, so an undefined value prints as the dash as well.
    return x > 0.0 ? zahlTextKomma(x, a, b) : QStringLiteral("-");
}

// 2 and every other value outside 0 and 1 count as heavy. The switch over Bauart in ausdruckFst()
// groups the values the same way, so a new type has to be added in both.
QString bauweiseText(int bauart)
{
    switch (bauart) {
    case 0: return QStringLiteral("leichte Bauweise");
    case 1: return QStringLiteral("mittelschwere Bauweise");
    default: return QStringLiteral("schwere Bauweise");
    }
}

} // namespace

// ---------------------------------------------------------------------------
// FeuerraumTuer
// ---------------------------------------------------------------------------

FeuerraumTuer::FeuerraumTuer()
    : TuerGSBreite(0.0), TuerGSHoehe(0.0), GSFlaecheWert(0.0), rechneFlaeche(false),
      MaxBrennstoffmenge(0.0), PSpez(0.0)
{
}

// The keys carry no prefix for the door, because these lines are appended to those of
// FeuerraumIndividuell and read back from the same table. A new key must therefore differ from
// every key of the firebox and the stove.
QString FeuerraumTuer::schreiben() const
{
    QString s;
    s += wertZeile("TuerHersteller", Schluessel::textZeile(TuerHersteller));
    s += wertZeile("TuerTyp", Schluessel::textZeile(TuerTyp));
    s += wertZeile("TuerGSBreite", TuerGSBreite);
    s += wertZeile("TuerGSHoehe", TuerGSHoehe);
    s += wertZeile("GSFlaecheString", Schluessel::textZeile(GSFlaecheString));
    s += wertZeile("GSFlaecheWert", GSFlaecheWert);
    s += wertZeile("rechneFlaeche", rechneFlaeche);
    // PTuer goes out without textZeile() and comes back without demaskiert(), unlike the other
    // texts of the door. Both sides must stay alike, since tuerDruckverlust() splits the text at
    // its separator characters.
    s += wertZeile("PTuer", PTuer);
    s += wertZeile("MaxBrennstoffmenge", MaxBrennstoffmenge);
    s += wertZeile("PSpez", PSpez);
    return s;
}

// Every stored field is assigned, so nothing of a previously loaded door survives when the object
// is used again.
void FeuerraumTuer::lesen(const Tabelle &t)
{
    using namespace Schluessel;
    // Fehlender Schluessel: leerer Text, 0 bzw. false
    TuerHersteller = Schluessel::demaskiert(text(t, QStringLiteral("TuerHersteller")));
    TuerTyp = Schluessel::demaskiert(text(t, QStringLiteral("TuerTyp")));
    TuerGSBreite = zahl(t, QStringLiteral("TuerGSBreite"));
    TuerGSHoehe = zahl(t, QStringLiteral("TuerGSHoehe"));
    GSFlaecheString = Schluessel::demaskiert(text(t, QStringLiteral("GSFlaecheString")));
    GSFlaecheWert = zahl(t, QStringLiteral("GSFlaecheWert"));
    rechneFlaeche = flag(t, QStringLiteral("rechneFlaeche"));
    PTuer = text(t, QStringLiteral("PTuer"));
    MaxBrennstoffmenge = zahl(t, QStringLiteral("MaxBrennstoffmenge"));
    PSpez = zahl(t, QStringLiteral("PSpez"));
}

// With rechneFlaeche the area comes from the two sides, for example 40 x 50 / 100 = 20. Otherwise
// the stored GSFlaecheWert counts, even when both sides are filled in.
double FeuerraumTuer::glasFlaeche() const
{
    return rechneFlaeche ? TuerGSBreite * TuerGSHoehe / 100.0 : GSFlaecheWert;
}

// ---------------------------------------------------------------------------
// FeuerraumIndustrie
// ---------------------------------------------------------------------------

FeuerraumIndustrie::FeuerraumIndustrie()
    : ID(-1), FRMab(0.0), FRTab(0.0), FRDp(0.0), FRQN(0.0), FRQF(0.0), QFR(0.0), FRBs(0.0),
      MBS(0.0), tN(0.0), FRBreite(0.0), FRTiefe(0.0), FRHoehe(0.0), FRFGBreite(0.0),
      FRFGHoehe(0.0), FRVLB(0.0), FRVlo(0.0), HAND(false), ALT(false)
{
}

// The three values at the end are written only when they are not 0. This loses nothing on
// reloading, because lesen() turns a missing key into 0 again.
QString FeuerraumIndustrie::schreiben() const
{
    QString s;
    s += wertZeile("FRHersteller", Schluessel::textZeile(FRHersteller));
    s += wertZeile("FRTyp", Schluessel::textZeile(FRTyp));
    s += wertZeile("FRMab", FRMab);
    s += wertZeile("FRTab", FRTab);
    s += wertZeile("FRDp", FRDp);
    s += wertZeile("FRQN", FRQN);
    s += wertZeile("FRQF", FRQF);
    s += wertZeile("FRBs", FRBs);
    s += wertZeile("FRBreite", FRBreite);
    s += wertZeile("FRTiefe", FRTiefe);
    s += wertZeile("FRHoehe", FRHoehe);
    s += wertZeile("FRFGBreite", FRFGBreite);
    s += wertZeile("FRFGHoehe", FRFGHoehe);
    s += wertZeile("FRVlo", FRVlo);
    s += wertZeile("FRVLB", FRVLB);
    // Durchsatz, Feuerungswaermeleistung des Feuerraums und Nennheizzeit aus
    // dem Katalog: ohne sie rechnete das wieder geoeffnete Projekt den
    // Durchsatz aus der Fuellmenge. Nur wenn vorhanden, so bleiben Dateien
    // ohne Katalogfeuerraum, wie sie waren.
    if (MBS != 0.0)
        s += wertZeile("FRMBS", MBS);
    if (QFR != 0.0)
        s += wertZeile("FRQFR", QFR);
    if (tN != 0.0)
        s += wertZeile("FRtN", tN);
    return s;
}

void FeuerraumIndustrie::lesen(const Tabelle &t)
{
    using namespace Schluessel;
    // Fehlender Schluessel: leerer Text bzw. 0. ID, HAND und ALT stehen nicht
    // in der Datei und bleiben, wie sie sind.
    FRHersteller = Schluessel::demaskiert(text(t, QStringLiteral("FRHersteller")));
    FRTyp = Schluessel::demaskiert(text(t, QStringLiteral("FRTyp")));
    FRMab = zahl(t, QStringLiteral("FRMab"));
    FRTab = zahl(t, QStringLiteral("FRTab"));
    FRDp = zahl(t, QStringLiteral("FRDp"));
    FRQN = zahl(t, QStringLiteral("FRQN"));
    FRQF = zahl(t, QStringLiteral("FRQF"));
    FRBs = zahl(t, QStringLiteral("FRBs"));
    FRBreite = zahl(t, QStringLiteral("FRBreite"));
    FRTiefe = zahl(t, QStringLiteral("FRTiefe"));
    FRHoehe = zahl(t, QStringLiteral("FRHoehe"));
    FRFGBreite = zahl(t, QStringLiteral("FRFGBreite"));
    FRFGHoehe = zahl(t, QStringLiteral("FRFGHoehe"));
    FRVlo = zahl(t, QStringLiteral("FRVlo"));
    FRVLB = zahl(t, QStringLiteral("FRVLB"));
    // These three keys have the prefix FR, which the members do not have. The names must match
    // those in schreiben() exactly, or the value silently becomes 0 on loading.
    MBS = zahl(t, QStringLiteral("FRMBS"));
    QFR = zahl(t, QStringLiteral("FRQFR"));
    tN = zahl(t, QStringLiteral("FRtN"));
}

// Entry for callers that hold the plain lines. Grundofen::lesen() already has a table and passes
// it to lesen() directly.
void FeuerraumIndustrie::lesenZeilen(const QStringList &zeilen)
{
    lesen(Schluessel::tabelle(zeilen));
}

// Returns true on an error. Without a selected firebox it stops at once, so the missing exhaust
// values that follow from this are not listed too. With a selection both exhaust values are
// checked and their messages are collected.
bool FeuerraumIndustrie::pruefen()
{
    fehler.clear();
    // One missing name is enough, and a name made up only of blanks counts as missing.
    if (FRHersteller.trimmed().isEmpty() || FRTyp.trimmed().isEmpty()) {
        fehler = tr("Keine Auswahl für den Feuerraum getroffen\n");
        return true;
    }
    bool r = false;
    if (FRMab == 0.0) {
        fehler += tr("Abgasmassenstrom fehlt.\n");
        r = true;
    }
    if (FRTab == 0.0) {
        fehler += tr("Abgastemperatur fehlt.\n");
        r = true;
    }
    return r;
}

// Takes the best source available, in this order: the stored air flow, the fuel throughput, the
// fuel load, and last the exhaust mass flow. Each step is reached only when the ones before it
// hold no positive value.
double FeuerraumIndustrie::verbrennungsluftVolumenstrom(const Projekt *projekt) const
{
    if (FRVLB > 0.0)
        return FRVLB;
    // 12,5 m3 Verbrennungsluft je kg Holz
    if (MBS > 0.0)
        return 12.5 * MBS;
    // Load divided by 1.4 h of burning gives the throughput, the same rule as in
    // brennstoffDurchsatz(). A load of 14 kg gives 10 kg/h and so 125 m3/h of air.
    if (FRBs > 0.0)
        return 12.5 * FRBs / 1.4;
    // Aus dem Abgasmassenstrom (g/s -> kg/h) mit der Dichte der Aussenluft
    // bei 15 Grad C und dem Verhaeltnis Verbrennungsluft/Abgas
    const Projekt *p = &Projekt::oder(projekt);
    // Ideal gas law: pressure divided by the gas constant 288 and the absolute temperature. With a
    // density of 1.2, an exhaust flow of 10 g/s becomes 3.6 / 1.2 * 10 = 30 m3/h, which Beta then
    // scales to the share of combustion air.
    const double rho = p->umgebung.luftdruck(p) / (288.0 * (15.0 + Konst::T0));
    // Written as a negated comparison so that NaN is caught together with 0 and negative values.
    // Without it the division below could give an infinite or undefined air flow.
    if (!(rho > 0.0))
        return 0.0;
    return 3.6 / rho * FRMab * p->normVorgaben.Beta;
}

// ---------------------------------------------------------------------------
// FeuerraumIndividuell
// ---------------------------------------------------------------------------

FeuerraumIndividuell::FeuerraumIndividuell()
    : Bauart(1), QN{0.0, true}, AktiveOberflaeche{0.0, false}, Brennstoff(0),
      BrennstoffMenge(0.0), Abbrandzeit{0.0, false}, Aufteilung(0), Lambda{2.8, false},
      Breite{0.0, false}, MittlereHoehe{0.0, false}, Tiefe{0.0, false}, Gewoelbe(false),
      HoeheSeitenwand{0.0, false}, HoeheGewoelbe{0.0, false}, Luftspalt(0.0),
      Prallplatte(false), DpTuer(6.0), tuerDruckverlustBerechnet(false), VLTemp(20.0),
      Wirkungsgrad(76.0), InnenFlaeche(0.0), BrennFlaeche(0.0), RostFlaeche(0.0),
      AschenKastenV(0.0), Mab(0.0), Tab(650.0), VLB(0.0), VLOQuer(0.0)
{
}

// InnenFlaeche, BrennFlaeche, RostFlaeche, AschenKastenV and tuerDruckverlustBerechnet are not
// stored. They are results, and lesen() leaves them at whatever the object held before.
QString FeuerraumIndividuell::schreiben() const
{
    QString s;
    s += wertZeile("Bauart", Bauart);
    s += wertZeile("QN", QN);
    s += wertZeile("AktiveOberflaeche", AktiveOberflaeche);
    s += wertZeile("AktiveOberflaecheString", Schluessel::textZeile(AktiveOberflaecheString));
    s += wertZeile("Brennstoff", Brennstoff);
    s += wertZeile("BrennstoffMenge", BrennstoffMenge);
    s += wertZeile("Abbrandzeit", Abbrandzeit);
    s += wertZeile("Aufteilung", Aufteilung);
    s += wertZeile("VLTemp", VLTemp);
    s += wertZeile("Lambda", Lambda);
    s += wertZeile("Wirkungsgrad", Wirkungsgrad);
    s += wertZeile("Breite", Breite);
    s += wertZeile("Tiefe", Tiefe);
    s += wertZeile("MittlereHoehe", MittlereHoehe);
    s += wertZeile("Luftspalt", Luftspalt);
    s += wertZeile("Gewoelbe", Gewoelbe);
    s += wertZeile("HoeheSeitenwand", HoeheSeitenwand);
    s += wertZeile("HoeheGewoelbe", HoeheGewoelbe);
    s += wertZeile("Prallplatte", Prallplatte);
    s += wertZeile("DpTuer", DpTuer);
    s += wertZeile("Mab", Mab);
    // This key also stands among the stove's own lines. It has to come after the stove's line,
    // because Grundofen::lesen() gives the first one to the stove and the last one to the firebox.
    s += wertZeile("Tab", Tab);
    s += wertZeile("VLB", VLB);
    s += wertZeile("VLOQuer", VLOQuer);
    s += tuer.schreiben();
    return s;
}

// The start values of the constructor do not stand in for a missing key: without a Lambda line the
// value is 0 and not fixed, not 2.8.
void FeuerraumIndividuell::lesen(const Tabelle &t)
{
    using namespace Schluessel;
    // Fehlender Schluessel: 0, false, leer (Paare: 0 und nicht fest)
    Bauart = ganzzahl(t, QStringLiteral("Bauart"));
    QN = paar(t, QStringLiteral("QN"));
    AktiveOberflaeche = paar(t, QStringLiteral("AktiveOberflaeche"));
    AktiveOberflaecheString = Schluessel::demaskiert(text(t, QStringLiteral("AktiveOberflaecheString")));
    Brennstoff = ganzzahl(t, QStringLiteral("Brennstoff"));
    BrennstoffMenge = zahl(t, QStringLiteral("BrennstoffMenge"));
    Abbrandzeit = paar(t, QStringLiteral("Abbrandzeit"));
    Aufteilung = ganzzahl(t, QStringLiteral("Aufteilung"));
    VLTemp = zahl(t, QStringLiteral("VLTemp"));
    Lambda = paar(t, QStringLiteral("Lambda"));
    Wirkungsgrad = zahl(t, QStringLiteral("Wirkungsgrad"));
    Breite = paar(t, QStringLiteral("Breite"));
    Tiefe = paar(t, QStringLiteral("Tiefe"));
    MittlereHoehe = paar(t, QStringLiteral("MittlereHoehe"));
    Luftspalt = zahl(t, QStringLiteral("Luftspalt"));
    Gewoelbe = flag(t, QStringLiteral("Gewoelbe"));
    HoeheSeitenwand = paar(t, QStringLiteral("HoeheSeitenwand"));
    HoeheGewoelbe = paar(t, QStringLiteral("HoeheGewoelbe"));
    Prallplatte = flag(t, QStringLiteral("Prallplatte"));
    DpTuer = zahl(t, QStringLiteral("DpTuer"));
    Mab = zahl(t, QStringLiteral("Mab"));
    Tab = zahl(t, QStringLiteral("Tab"));   // die letzte Tab-Zeile: Feuerraumaustritt
    VLB = zahl(t, QStringLiteral("VLB"));
    VLOQuer = zahl(t, QStringLiteral("VLOQuer"));
    // The door reads from the same flat table, so no separate section has to be cut out for it.
    tuer.lesen(t);
}

// Returns true when the input is good, the opposite of the pruefen() methods. The messages go into
// the text passed by the caller, which pruefen() uses for its own fehler.
bool FeuerraumIndividuell::eingabenPruefen(QString &text, bool abbrandzeitGilt) const
{
    // Nur was der Anwender eingegeben hat; das Berechnete folgt daraus. Eine
    // fehlende Leistung und fehlende Masse (0) meldet pruefen() mit eigenem Text.
    bool gut = true;
    const auto feld = [&](wb::Id id, const WertMitFlag &w, bool nullFehlt) {
        // The range check stands to the left of &&, so it runs for each fixed field even after an
        // earlier one has failed, and the user sees every bad input at once. With nullFehlt a
        // fixed 0 is passed over: a width of 0 is left to pruefen(), while a fixed Lambda of 0
        // does go through the range check.
        if (w.fest && !(nullFehlt && w.wert == 0.0))
            gut = wb::pruefen(id, w.wert, text) && gut;
    };
    feld(wb::GoQN, QN, true);
    feld(wb::GoAktiveOberflaeche, AktiveOberflaeche, true);
    // When the load is split into parts, the throughput does not use Abbrandzeit, so a leftover
    // value there must not block the check.
    if (abbrandzeitGilt)
        feld(wb::GoAbbrandzeit, Abbrandzeit, false);
    feld(wb::GoLambda, Lambda, false);
    feld(wb::GoBreite, Breite, true);
    feld(wb::GoTiefe, Tiefe, true);
    // With a vault the mean height is not held against its range here. pruefen() still demands
    // that it is above 0.
    if (!Gewoelbe)
        feld(wb::GoHoehe, MittlereHoehe, true);
    return gut;
}

// Works in stages: no output and no surface, then impossible inputs, then missing dimensions. The
// first two end the check at once, while messages about dimensions are collected.
bool FeuerraumIndividuell::pruefen(bool abbrandzeitGilt)
{
    fehler.clear();
    // Either value is enough to start the design from. An output of 4 with a surface of 0 passes,
    // and only two zeros are an error.
    if (QN.wert == 0.0 && AktiveOberflaeche.wert == 0.0) {
        fehler = tr("Die Wärmeleistung bzw. die aktive Oberfläche des Ofens fehlt.\n");
        return true;
    }
    // Mit einer unmoeglichen Eingabe sind die berechneten Masse ohne Sinn:
    // nur die Eingabe nennen.
    if (!eingabenPruefen(fehler, abbrandzeitGilt))
        return true;
    bool r = false;
    // Checks the value whether it was entered or calculated, so a firebox whose calculation has
    // not yet filled in the dimensions is reported as incomplete.
    if (Breite.wert <= 0.0) {
        fehler += tr("Die Breite des Feuerraumbodens fehlt.\n");
        r = true;
    }
    if (Tiefe.wert <= 0.0) {
        fehler += tr("Die Tiefe des Feuerraumbodens fehlt.\n");
        r = true;
    }
    if (MittlereHoehe.wert <= 0.0) {
        fehler += tr("Die Höhe des Feuerraumes fehlt.\n");
        r = true;
    }
    // Only an entered vault height is judged, and only when there is a vault. A calculated height
    // of 0 raises no message here.
    if (Gewoelbe && HoeheGewoelbe.fest && !(HoeheGewoelbe.wert > 0.0)) {
        fehler += tr("Die Höhe des Feuerraumgewölbes muss größer als 0 sein.\n");
        r = true;
    }
    // Meldung der letzten Tuerberechnung (hier nicht neu berechnet)
    if (!tuerHinweis.isEmpty()) {
        // The text is as old as the last call of tuerDruckverlust(). A change of door, output or
        // fuel load shows up here only after that method has run again, so call it before the
        // check.
        fehler += tuerHinweis;
        return true;
    }
    return r;
}

// Returns the pressure loss in Pa and records two side results: tuerDruckverlustBerechnet tells
// whether the value comes from the door's data or is the plain DpTuer, and tuerHinweis says why a
// door does not fit. PSpez has priority over PTuer, which holds either one number or a curve for
// each Bauart.
double FeuerraumIndividuell::tuerDruckverlust(const Projekt *projekt)
{
    tuerHinweis.clear();
    if (tuer.TuerHersteller.isEmpty()) {
        tuerDruckverlustBerechnet = false;
        return DpTuer;
    }
    const QString tuerName = tuer.TuerHersteller + QStringLiteral(", ") + tuer.TuerTyp;

    double dp = 0.0;
    // The throughput comes from the stove of the project, not from the fields of this object. The
    // two agree only when this firebox is the selected one in that project. With PSpez 0.5 and 4
    // kg/h the loss is 0.5 * 4 * 4 = 8 Pa.
    if (tuer.PSpez > 0.0) {
        // spezifischer Druckverlust x Brennstoffdurchsatz^2 (kg/h)
        const double b = Projekt::oder(projekt).grundofen.brennstoffDurchsatz(projekt);
        dp = tuer.PSpez * b * b;
    } else if (tuer.PTuer.isEmpty()) {
        // A door without any loss data is no error: the entered DpTuer counts and no message is
        // left.
        tuerDruckverlustBerechnet = false;
        return DpTuer;
    } else if (!tuer.PTuer.contains(QLatin1Char('#'))) {
        // Without the separator the text is a single loss that holds for every Bauart and every
        // output.
        dp = Schluessel::zahlAusText(tuer.PTuer);
    } else {
        // Je Bauart (leicht#mittelschwer#schwer) eine Kennlinie
        // "q1-q2;p1-p2": von q1 bis q2 kW steigt der Druckverlust linear
        // von p1 auf p2 Pa. value() haelt eine Bauart ausserhalb der
        // Felder (auch negativ) auf dem leeren Feld.
        const QString feld = tuer.PTuer.split(QLatin1Char('#')).value(Bauart);
        // An empty field means there is no curve for this Bauart. dp then stays 0 and the method
        // ends with DpTuer, without a message.
        if (!feld.isEmpty()) {
            // Example: the field "8-12;5-9" gives q1 = 8, q2 = 12, p1 = 5 and p2 = 9, so an output
            // of 10 kW leads to 7 Pa. The minus sign is the separator, so the field cannot hold
            // negative numbers. value() supplies an empty text for a missing part instead of
            // reading past the end of the list.
            const QStringList q = feld.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('-'));
            const QStringList p = feld.section(QLatin1Char(';'), 1, 1).split(QLatin1Char('-'));
            const double q1 = Schluessel::zahlAusText(q.value(0));
            const double q2 = Schluessel::zahlAusText(q.value(1));
            const double p1 = Schluessel::zahlAusText(p.value(0));
            const double p2 = Schluessel::zahlAusText(p.value(1));
            // Both limits still belong to the range. Outside it there is no extrapolation: the
            // message is set, and dp = 0 leads to DpTuer at the end.
            if (QN.wert < q1 || QN.wert > q2) {
                // arg() with several texts fills the places in a single pass, so a percent sign
                // followed by a digit in the door name is not taken for a place.
                tuerHinweis = tr("Die Feuerraumtür %1 ist für Grundöfen (%2) mit einer Wärmeleistung von %3 bis %4 kW geeignet.\n")
                                  .arg(tuerName, bauweiseText(Bauart), wb::zahl(q1), wb::zahl(q2));
                dp = 0.0;
            } else {
                dp = interpoliere(QN.wert, q1, p1, q2, p2);
            }
        }
    }

    // The limit on the fuel load is checked only for a door whose loss could be determined. This
    // also keeps the message about an unsuitable output from being overwritten, since dp is 0 in
    // that case.
    if (dp > 0.0) {
        // Fuellmenge je Auflage; Aufteilung 0 oder unsinnig: alles auf einmal
        const double auflagen = Aufteilung > 0 ? double(Aufteilung) + 1.0 : 1.0;
        // Aufteilung counts the divisions, not the parts: 12 kg with Aufteilung 2 are three loads
        // of 4 kg. A door limited to 5 kg accepts that, while the same 12 kg in one load exceeds
        // the limit.
        if (tuer.MaxBrennstoffmenge > 0.0 && BrennstoffMenge / auflagen > tuer.MaxBrennstoffmenge) {
            tuerHinweis = tr("Die Feuerraumtür %1 ist für Grundöfen bis %2 kg Füllmenge geeignet.\n")
                              .arg(tuerName, wb::zahl(tuer.MaxBrennstoffmenge));
            // The loss found above is dropped along with the unsuitable door, so the flag has to
            // say that DpTuer is returned.
            tuerDruckverlustBerechnet = false;
            return DpTuer;
        }
        tuerDruckverlustBerechnet = true;
        return dp;
    }
    tuerDruckverlustBerechnet = false;
    return DpTuer;
}

// Renews the message and the flag of the door as well, because it calls tuerDruckverlust(). A door
// loss of 6 Pa gives 11 Pa with Prallplatte and 8 Pa without. ausdruckFst() forms the same sum
// itself, so the two constants must be changed in both.
double FeuerraumIndividuell::feuerraumDruckverlust(const Projekt *projekt)
{
    // Tuer plus Feuerraum: 5 Pa mit Prallplatte/Flammenumlenkung, sonst 2 Pa
    return tuerDruckverlust(projekt) + (Prallplatte ? 5.0 : 2.0);
}

// ---------------------------------------------------------------------------
// Grundofen
// ---------------------------------------------------------------------------

Grundofen::Grundofen()
    : AuswahlFeuerraum(1), Tab(180.0), DpGesamt(0.0), StutzenForm(1), StutzenAbm1(0.18),
      StutzenAbm2(0.0), Zeitko(6.0), qZuege(0.0)
{
}

// The data of the firebox that is not selected do not reach the file and are gone after saving and
// loading.
QString Grundofen::schreiben() const
{
    QString s;
    // Must stay ahead of the firebox lines, which may contain the same key.
    s += wertZeile("Tab", Tab);
    s += wertZeile("DpGesamt", DpGesamt);
    s += wertZeile("StutzenForm", StutzenForm);
    s += wertZeile("StutzenAbm1", StutzenAbm1);
    s += wertZeile("StutzenAbm2", StutzenAbm2);
    s += wertZeile("Zeitko", Zeitko);
    s += wertZeile("AuswahlFeuerraum", AuswahlFeuerraum);
    // Nur der gewaehlte Feuerraum wird gespeichert. Beim eigenen Feuerraum
    // steht "Tab" ein zweites Mal (Feuerraumaustritt); lesen() nimmt fuer
    // den Ofen die erste Zeile.
    if (AuswahlFeuerraum == 1)
        s += feuerraumIndustrie.schreiben();
    else
        s += feuerraumIndividuell.schreiben();
    return s;
}

void Grundofen::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle t = tabelle(zeilen);

    // Zwei Tab-Zeilen beim eigenen Feuerraum: die erste ist der Ofenaustritt,
    // die letzte der Feuerraumaustritt. Mit "die letzte gilt" ginge die
    // Austrittstemperatur des Ofens beim Laden verloren.
    QString tabOfen;
    // Searches the raw lines, because the table holds just one value per key. With "Tab=180"
    // followed later by "Tab=650" the stove gets 180 and the individual firebox 650. The key must
    // match exactly, without blanks before the equals sign.
    for (const QString &z : zeilen) {
        const int p = z.indexOf(QLatin1Char('='));
        if (p >= 0 && z.left(p) == QLatin1String("Tab")) {
            tabOfen = z.mid(p + 1);
            break;
        }
    }
    Tab = zahlAusText(tabOfen);                   // fehlt: 0
    DpGesamt = zahl(t, QStringLiteral("DpGesamt"));
    StutzenForm = ganzzahl(t, QStringLiteral("StutzenForm"));
    StutzenAbm1 = zahl(t, QStringLiteral("StutzenAbm1"));
    StutzenAbm2 = zahl(t, QStringLiteral("StutzenAbm2"));
    Zeitko = zahl(t, QStringLiteral("Zeitko"));
    if (Zeitko == 0.0)                            // fehlt oder 0: 6
        Zeitko = 6.0;

    // 1: Herstellerfeuerraum; jeder andere Wert liest den eigenen Feuerraum
    // und gilt danach auch als solcher (0), damit Pruefung, Brennstoff und
    // Ausdruck denselben Feuerraum nehmen, der gelesen wurde.
    AuswahlFeuerraum = ganzzahl(t, QStringLiteral("AuswahlFeuerraum")) == 1 ? 1 : 0;
    // Only the chosen firebox is filled. The other one keeps what it held before the call.
    if (AuswahlFeuerraum == 1)
        feuerraumIndustrie.lesen(t);
    else
        feuerraumIndividuell.lesen(t);
}

// A catalogue firebox counts as burning wood. For the individual one, a Brennstoff of 1 means
// lignite, and every other value falls back to wood.
int Grundofen::brennstoffIndex() const
{
    // 11 Holz, 16 Braunkohle
    if (AuswahlFeuerraum != 0)
        return 11;
    return feuerraumIndividuell.Brennstoff == 1 ? 16 : 11;
}

// Throughput in kg/h. It feeds the door pressure loss and the printout, and the result is 0 when
// the data it needs are not there.
double Grundofen::brennstoffDurchsatz(const Projekt *projekt) const
{
    if (AuswahlFeuerraum != 0) {
        const FeuerraumIndustrie &fr = feuerraumIndustrie;
        // Without a throughput from the catalogue, the load is spread over 1.4 h: 14 kg give 10
        // kg/h. If the load is 0 too, the result is 0.
        return fr.MBS > 0.0 ? fr.MBS : fr.FRBs / 1.4;
    }
    // With a split load the burning time follows from the number of parts: 12.6 kg with Aufteilung
    // 2 burn in 3 * 1.4 = 4.2 h, which makes 3 kg/h. Abbrandzeit is ignored in that case.
    const FeuerraumIndividuell &fr = feuerraumIndividuell;
    // TR OL 04/2010: Auflage in Teilen, je Teil 1,4 h Abbrand
    if (Projekt::oder(projekt).TROLVersion != 0 && fr.Aufteilung > 0)
        return fr.BrennstoffMenge / ((double(fr.Aufteilung) + 1.0) * 1.4);
    // 12 kg in 3 h make 4 kg/h. The guard avoids a division by 0 as long as no burning time is
    // known. A door with PSpez then gets a loss of 0 and falls back to DpTuer.
    return fr.Abbrandzeit.wert > 0.0 ? fr.BrennstoffMenge / fr.Abbrandzeit.wert : 0.0;
}

// The exact opposite of the condition for split loads in brennstoffDurchsatz(). If the two drift
// apart, the check either rejects a burning time nobody uses or lets a bad one into the
// throughput. It matters for the individual firebox only.
bool Grundofen::abbrandzeitGilt(const Projekt *projekt) const
{
    return !(Projekt::oder(projekt).TROLVersion != 0 && feuerraumIndividuell.Aufteilung > 0);
}

// Checks the selected firebox alone and copies its message. fehler is cleared here, so pruefen()
// has to call this before it appends anything.
bool Grundofen::pruefeFeuerraum(const Projekt *projekt)
{
    fehler.clear();
    bool r;
    if (AuswahlFeuerraum != 0) {
        r = feuerraumIndustrie.pruefen();
        fehler += feuerraumIndustrie.fehler;
    } else {
        r = feuerraumIndividuell.pruefen(abbrandzeitGilt(projekt));
        fehler += feuerraumIndividuell.fehler;
    }
    return r;
}

bool Grundofen::pruefen(Projekt *projekt)
{
    const bool r = pruefeFeuerraum(projekt);
    // Die Zuege: ihr Fehlertext kommt an den des Feuerraums.
    Nachheizflaeche &zuege = Projekt::oder(projekt).nachheizflaeche;
    // The flues are checked even when the firebox has already failed, so both messages reach the
    // user together. An error in either part makes the result true.
    if (zuege.pruefen(projekt)) {
        fehler += zuege.meldungen;
        return true;
    }
    return r;
}

// Fills the same three places in each of its branches, with an empty text where there is nothing
// to say, so that none of them stays visible in the printout.
void Grundofen::ausdruckKurz(QString &text) const
{
    using Vorlage::wertSetzen;
    const FeuerraumIndustrie &fr = feuerraumIndustrie;
    // Here the test is against 1, elsewhere against 0. The two agree because the constructor,
    // lesen() and both conversions set only 0 or 1, and any new code that sets AuswahlFeuerraum
    // must keep to that.
    if (AuswahlFeuerraum != 1) {
        wertSetzen(text, QStringLiteral("%QNOderQF%"), tr("Geplante W&auml;rmeleistung   Q<sub>N</sub>"));
        wertSetzen(text, QStringLiteral("%weQN%"), zahlTextKomma(feuerraumIndividuell.QN.wert, 0, 1));
        wertSetzen(text, QStringLiteral("%BImSchVQFInfo%"), QString());
    } else if (fr.FRQF > 0.0) {
        wertSetzen(text, QStringLiteral("%QNOderQF%"), tr("Feuerungsw&auml;rmeleistung"));
        wertSetzen(text, QStringLiteral("%weQN%"), zahlTextKomma(fr.FRQF, 0, 1));
        const double q = Projekt::instanz()->bimschv.maxNennwaermeleistung();
        // A limit of 0 means there is none to compare with. With a limit of 10 kW, a firebox of
        // 8.5 kW gets the remark and one of 11 kW does not.
        if (q > 0.0 && q >= fr.FRQF)
            wertSetzen(text, QStringLiteral("%BImSchVQFInfo%"),
                       tr("<br>Die Feuerungswärmeleistung des gewählten Grundofenfeuerraums entspricht der maximalen, an den Wärmebedarf des Aufstellraumes angepassten, Nennwärmeleistung der Feuerung (%1 kW)")
                           .arg(zahlTextKomma(q, 2, 0)));
        else
            wertSetzen(text, QStringLiteral("%BImSchVQFInfo%"), QString());
    } else {
        wertSetzen(text, QStringLiteral("%QNOderQF%"), tr("Geplante W&auml;rmeleistung Q<sub>N</sub>"));
        wertSetzen(text, QStringLiteral("%weQN%"), zahlOderStrich(fr.FRQN, 0, 1));
        wertSetzen(text, QStringLiteral("%BImSchVQFInfo%"), QString());
    }
}

// The long printout has nothing to add for the stove, so it fills the same places.
void Grundofen::ausdruckLang(QString &text) const
{
    ausdruckKurz(text);
}

// Fills one template that contains the text for both kinds of firebox: the blocks of the other
// kind are removed and the places of the chosen one are set. It is not const, because the door
// loss is calculated anew on the way and changes the firebox.
void Grundofen::ausdruckFst(QString &text)
{
    using Vorlage::blockEntfernen;
    using Vorlage::wertSetzen;
    const Projekt *projekt = Projekt::instanz();

    wertSetzen(text, QStringLiteral("%GKOindi%"), QString());
    wertSetzen(text, QStringLiteral("%GKOindiErg%"), QString());
    wertSetzen(text, QStringLiteral("%WKOGKOZuege%"), QString());

    if (AuswahlFeuerraum != 0) {
        const FeuerraumIndustrie &fr = feuerraumIndustrie;
        blockEntfernen(text, QStringLiteral("%IfFrmHand%"), QStringLiteral("%EndIfFrmHand%"));
        // This block and the next have the same marker at their start and end, unlike the If
        // blocks, which use a pair of markers.
        blockEntfernen(text, QStringLiteral("%FRindi%"), QStringLiteral("%FRindi%"));
        blockEntfernen(text, QStringLiteral("%FRindiErg%"), QStringLiteral("%FRindiErg%"));
        wertSetzen(text, QStringLiteral("%frmBezeichnung%"), Vorlage::htmlText(fr.FRHersteller + QStringLiteral(", ") + fr.FRTyp));
        wertSetzen(text, QStringLiteral("%gkobrennstoff%"), Vorlage::htmlText(Ausdruck::brennstoffText(brennstoffIndex())));
        wertSetzen(text, QStringLiteral("%gkoTabAusFeuer%"), zahlTextKomma(fr.FRTab, 0, 1));
        wertSetzen(text, QStringLiteral("%gkoDpFeuer%"), zahlTextKomma(fr.FRDp, 2, 2));
        wertSetzen(text, QStringLiteral("%gkoVLB%"), zahlTextKomma(fr.FRVLB, 0, 1));

        if (fr.FRQF > 0.0) {
            wertSetzen(text, QStringLiteral("%QNOderQF%"), tr("Feuerungsw&auml;rmeleistung"));
            wertSetzen(text, QStringLiteral("%FRQF%"), zahlTextKomma(fr.FRQF, 0, 1));
            const BImSchVDaten &b = projekt->bimschv;
            const double q = b.maxNennwaermeleistung();
            if (q > 0.0 && q >= fr.FRQF) {
                if (b.isHeizlastAngabe) {
                    // The middle marker ends the first variant and starts the second. With a
                    // stated heat load the second is cut out, otherwise the first, so the text
                    // names either the heat load or the year of construction and room size.
                    blockEntfernen(text, QStringLiteral("%ElseIfLAIHeizlast%"), QStringLiteral("%EndIfLAIHeizlast%"));
                    wertSetzen(text, QStringLiteral("%LAIHeizlast12831%"), zahlTextKomma(b.heizlastDIN12831, 0, 2));
                } else {
                    blockEntfernen(text, QStringLiteral("%IfLAIHeizlast%"), QStringLiteral("%ElseIfLAIHeizlast%"));
                    // Index aus der Datei: ausserhalb der Liste leerer Text
                    wertSetzen(text, QStringLiteral("%LAIBaujahr%"), BImSchVDaten::baujahrNamen().value(b.baujahrIndex));
                    wertSetzen(text, QStringLiteral("%LAIRaumgroesse%"), BImSchVDaten::raumgroesseNamen().value(b.raumgroesseIndex));
                }
                wertSetzen(text, QStringLiteral("%LAIMaxQF%"), zahlTextKomma(q, 0, 2));
                wertSetzen(text, QStringLiteral("%BImSchVQFInfo%"),
                           tr("Die Feuerungswärmeleistung des gewählten Grundofenfeuerraums entspricht der maximalen, an den Wärmebedarf des Aufstellraumes angepassten, Nennwärmeleistung der Feuerung"));
            } else {
                // Here the whole block goes, whereas ausdruckKurz() has only a single place, which
                // it fills with an empty text.
                blockEntfernen(text, QStringLiteral("%IfBImSchVQFInfo%"), QStringLiteral("%EndIfBImSchVQFInfo%"));
            }
        } else {
            wertSetzen(text, QStringLiteral("%QNOderQF%"), tr("Geplante W&auml;rmeleistung   Q<sub>N</sub>"));
            wertSetzen(text, QStringLiteral("%FRQF%"), zahlOderStrich(fr.FRQN, 0, 1));
            blockEntfernen(text, QStringLiteral("%IfBImSchVQFInfo%"), QStringLiteral("%EndIfBImSchVQFInfo%"));
        }

        wertSetzen(text, QStringLiteral("%FRBs%"), zahlOderStrich(fr.FRBs, 0, 1));
        // FRVlo: > 1 Querschnitt der Verbrennungsluftoeffnung in cm2,
        // 0 < FRVlo <= 1 Durchmesser eines externen Anschlusses in m
        if (fr.FRVlo > 1.0 || fr.FRVlo == 0.0) {
            // 0 belongs in this branch so that a missing value prints as a dash with cm2. 150 is
            // an opening of 150 cm2, while 0.125 goes to the other branch as a connection 0.125 m
            // wide.
            wertSetzen(text, QStringLiteral("%FRVloBez%"), tr("Verbrennungsluft&ouml;ffnung"));
            wertSetzen(text, QStringLiteral("%FRVloEinheit%"), tr("cm&#178;"));
            wertSetzen(text, QStringLiteral("%FRVlo%"), zahlOderStrich(fr.FRVlo, 0, 1));
        } else {
            wertSetzen(text, QStringLiteral("%FRVloBez%"), tr("externer Verbrennungsluftanschluss-Ø"));
            wertSetzen(text, QStringLiteral("%FRVloEinheit%"), tr("m"));
            wertSetzen(text, QStringLiteral("%FRVlo%"), zahlTextKomma(fr.FRVlo, 0, 3));
        }
        wertSetzen(text, QStringLiteral("%FRBreite%"), zahlOderStrich(fr.FRBreite, 1, 3));
        wertSetzen(text, QStringLiteral("%FRTiefe%"), zahlOderStrich(fr.FRTiefe, 1, 3));
        wertSetzen(text, QStringLiteral("%FRHoehe%"), zahlOderStrich(fr.FRHoehe, 1, 3));
        wertSetzen(text, QStringLiteral("%FRFGBreite%"), zahlOderStrich(fr.FRFGBreite, 1, 3));
        wertSetzen(text, QStringLiteral("%FRFGHoehe%"), zahlOderStrich(fr.FRFGHoehe, 1, 3));
    } else {
        // A reference that is not const, since tuerDruckverlust() below writes to the firebox.
        FeuerraumIndividuell &fr = feuerraumIndividuell;
        blockEntfernen(text, QStringLiteral("%ElseFrmHand%"), QStringLiteral("%EndElseFrmHand%"));
        QString bauart;
        switch (fr.Bauart) {
        case 0: bauart = QStringLiteral("leicht"); break;
        case 1: bauart = QStringLiteral("mittelschwer"); break;
        default: bauart = QStringLiteral("schwer"); break;
        }
        wertSetzen(text, QStringLiteral("%gkoBauart%"), bauart);
        wertSetzen(text, QStringLiteral("%gkobrennstoff%"), Vorlage::htmlText(Ausdruck::brennstoffText(brennstoffIndex())));
        wertSetzen(text, QStringLiteral("%gkoQN%"), zahlTextKomma(fr.QN.wert, 0, 1));
        wertSetzen(text, QStringLiteral("%gkoHeizflaeche%"), zahlTextKomma(fr.AktiveOberflaeche.wert, 0, 2));
        wertSetzen(text, QStringLiteral("%gkoBrennstoffMenge%"), zahlOderStrich(fr.BrennstoffMenge, 0, 1));

        if (projekt->TROLVersion != 0) {
            switch (fr.Aufteilung) {
            // An undivided load keeps the %ElseAufteilung% block and a divided one removes it,
            // along the same line that abbrandzeitGilt() draws. The number is one less than the
            // parts named in the text: 1 stands for two, 2 for three.
            case 0:
                wertSetzen(text, QStringLiteral("%gkoAufteilung%"),
                           QStringLiteral("gesamte Holzmenge wird auf einmal aufgegeben"));
                break;
            case 1:
                blockEntfernen(text, QStringLiteral("%ElseAufteilung%"), QStringLiteral("%EndElseAufteilung%"));
                wertSetzen(text, QStringLiteral("%gkoAufteilung%"),
                           QStringLiteral("gesamte Holzmenge wird auf zwei Teile aufgeteilt"));
                break;
            case 2:
                blockEntfernen(text, QStringLiteral("%ElseAufteilung%"), QStringLiteral("%EndElseAufteilung%"));
                wertSetzen(text, QStringLiteral("%gkoAufteilung%"),
                           QStringLiteral("gesamte Holzmenge wird auf drei Teile aufgeteilt"));
                break;
            default:
                break;
            }
        } else {
            blockEntfernen(text, QStringLiteral("%IfAufteilung%"), QStringLiteral("%EndIfAufteilung%"));
        }

        wertSetzen(text, QStringLiteral("%gkoAbbrandzeit%"), zahlTextKomma(fr.Abbrandzeit.wert, 1, 2));
        wertSetzen(text, QStringLiteral("%gkoDurchsatz%"), zahlTextKomma(brennstoffDurchsatz(), 0, 1));
        wertSetzen(text, QStringLiteral("%gkoLambda%"), zahlTextKomma(fr.Lambda.wert, 1, 2));
        wertSetzen(text, QStringLiteral("%gkoLuftspaltdicke%"), zahlTextKomma(fr.Luftspalt, 0, 1));
        QString breite, tiefe;
        Ausdruck::feuerraumMasse(fr.Breite.wert, fr.Tiefe.wert, fr.BrennFlaeche, &breite, &tiefe);
        wertSetzen(text, QStringLiteral("%gkoBreite%"), breite);
        wertSetzen(text, QStringLiteral("%gkoTiefe%"), tiefe);

        if (fr.Gewoelbe) {
            blockEntfernen(text, QStringLiteral("%ElseGewoelbe%"), QStringLiteral("%EndElseGewoelbe%"));
            wertSetzen(text, QStringLiteral("%gkoHoeheSeite%"), zahlTextKomma(fr.HoeheSeitenwand.wert, 0, 1));
            wertSetzen(text, QStringLiteral("%gkoHoeheGew%"), zahlTextKomma(fr.HoeheGewoelbe.wert, 0, 1));
        } else {
            blockEntfernen(text, QStringLiteral("%IfGewoelbe%"), QStringLiteral("%EndIfGewoelbe%"));
        }
        // The mean height is set with and without a vault. The vault only adds the heights of the
        // side wall and the crown.
        wertSetzen(text, QStringLiteral("%gkoHoehe%"), zahlTextKomma(fr.MittlereHoehe.wert, 0, 1));

        wertSetzen(text, QStringLiteral("%gkoBrennFlaeche%"), zahlTextKomma(fr.BrennFlaeche, 0, 0));
        wertSetzen(text, QStringLiteral("%gkoInnenFlaeche%"), zahlTextKomma(fr.InnenFlaeche, 0, 0));
        wertSetzen(text, QStringLiteral("%gkoRostFlaeche%"), zahlTextKomma(fr.RostFlaeche, 0, 0));
        wertSetzen(text, QStringLiteral("%gkoAschenKastenV%"), zahlTextKomma(fr.AschenKastenV, 0, 0));
        wertSetzen(text, QStringLiteral("%gkoFeuerUml%"), fr.Prallplatte ? tr("vorhanden") : tr("nicht vorhanden"));

        // Calculated once and used for both lines, so the door loss and the total match. The call
        // also renews tuerHinweis and tuerDruckverlustBerechnet.
        const double dpTuer = fr.tuerDruckverlust();
        wertSetzen(text, QStringLiteral("%gkoDpFeuerTuer%"), zahlTextKomma(dpTuer, 2, 2));
        wertSetzen(text, QStringLiteral("%gkoDpFeuer%"), zahlTextKomma(dpTuer + (fr.Prallplatte ? 5.0 : 2.0), 2, 2));
        wertSetzen(text, QStringLiteral("%gkoTabAusFeuer%"), zahlTextKomma(fr.Tab, 0, 1));
        wertSetzen(text, QStringLiteral("%gkoVLB%"), zahlTextKomma(fr.VLB, 0, 1));
        wertSetzen(text, QStringLiteral("%gkoVLOQuer%"), zahlTextKomma(fr.VLOQuer, 0, 1));

        // The same test for an empty manufacturer opens tuerDruckverlust(), so a printout without
        // a door line shows the entered DpTuer as the loss.
        if (!fr.tuer.TuerHersteller.isEmpty())
            wertSetzen(text, QStringLiteral("%gkoFRTuer%"),
                       QStringLiteral("%1, %2").arg(fr.tuer.TuerHersteller, fr.tuer.TuerTyp));
        else
            blockEntfernen(text, QStringLiteral("%IfFRTuer%"), QStringLiteral("%EndIfFRTuer%"));
    }

    const double mab = AuswahlFeuerraum != 0 ? feuerraumIndustrie.FRMab : feuerraumIndividuell.Mab;
    // Gerundet wie im Nachweis der Abgasanlage
    wertSetzen(text, QStringLiteral("%wgkoMab%"), zahlTextKomma(mab, 2, 0));
    // The temperature at the outlet of the stove. The one behind the firebox was set further up
    // for %gkoTabAusFeuer% and comes from the firebox record.
    wertSetzen(text, QStringLiteral("%wgkoTab%"), zahlTextKomma(Tab, 0, 1));
    wertSetzen(text, QStringLiteral("%wgkoDpGesamt%"), zahlTextKomma(DpGesamt, 2, 2));
}

// ---------------------------------------------------------------------------
// Umsetzen alter Grundofen-Abschnitte
// ---------------------------------------------------------------------------

void Grundofen::uebernehmeGKOFR(const GKOFRDaten &alt)
{
    // The old section knows only an individual firebox. Both records are reset first, so values
    // the section does not supply, such as Lambda or VLTemp, get their start values and not those
    // of an earlier stove.
    AuswahlFeuerraum = 0;
    feuerraumIndustrie = FeuerraumIndustrie();
    feuerraumIndividuell = FeuerraumIndividuell();

    // Fest (true) behaelt die Feuerraumberechnung, nicht fest rechnet sie neu.
    FeuerraumIndividuell &fr = feuerraumIndividuell;
    fr.Bauart = alt.Bauart;
    // Exactly one of output and surface becomes fixed. If the old section calculated the output,
    // the surface was the input and stays fixed; otherwise it is the other way round.
    fr.QN = {alt.QN, !alt.rechneQN};
    fr.AktiveOberflaeche = {alt.Heizflaeche, alt.rechneQN};
    fr.Brennstoff = alt.Brennstoff;
    fr.BrennstoffMenge = alt.BrennstoffMenge;
    fr.Wirkungsgrad = alt.Wirkungsgrad;
    fr.Breite = {alt.Breite, !alt.rechneBreite};
    fr.Tiefe = {alt.Tiefe, !alt.rechneTiefe};
    // The mean height is carried over but not fixed, so the firebox calculation may replace it.
    // The two vault heights below are fixed even without a vault, which does no harm, because
    // pruefen() looks at the vault height only when Gewoelbe is set.
    fr.MittlereHoehe = {alt.Hoehe, false};
    fr.Gewoelbe = alt.AuswahlFR > 0;
    fr.HoeheGewoelbe = {alt.HoeheGew, true};
    fr.HoeheSeitenwand = {alt.HoeheSeite, true};
    fr.InnenFlaeche = alt.InnenFlaeche;
    fr.BrennFlaeche = alt.BrennFlaeche;
    fr.RostFlaeche = alt.RostFlaeche;
    fr.AschenKastenV = alt.AschenKastenV;
    fr.VLB = alt.VLB;
    fr.VLOQuer = alt.VLOQuer;

    // This temperature belongs to the stove; the firebox keeps its start value of 650. The lines
    // below repeat the constructor's values because this object may already have held another
    // stove.
    Tab = alt.Tab;
    DpGesamt = 0.0;
    StutzenForm = 1;
    StutzenAbm1 = 0.18;
    StutzenAbm2 = 0.0;
    Zeitko = 6.0;
}

void Grundofen::uebernehmeGKOBR(const GKOBRDaten &alt)
{
    // Here the old section can hold either kind of firebox, and Ind decides. Both records are
    // reset before one is filled, so the other is left with its start values.
    AuswahlFeuerraum = alt.Ind ? 0 : 1;
    feuerraumIndustrie = FeuerraumIndustrie();
    feuerraumIndividuell = FeuerraumIndividuell();

    if (AuswahlFeuerraum == 1) {
        // Copies the whole record, including ID, HAND and ALT, which do not pass through the file
        // lines.
        feuerraumIndustrie = alt.feuerraum;
    } else {
        FeuerraumIndividuell &fr = feuerraumIndividuell;
        fr.Bauart = alt.Bauart;
        // The old data give the surface and no output, so the surface is fixed and the output is
        // left to the calculation. pruefen() accepts this as long as the surface is not 0.
        fr.QN = {0.0, false};
        fr.AktiveOberflaeche = {alt.Oberflaeche, true};
        fr.Brennstoff = alt.Brennstoff;
        fr.BrennstoffMenge = alt.BrennstoffMenge;
        fr.Lambda = {alt.Lambda, true};
        // Masse des alten Feuerraums in m, hier in cm
        fr.Breite = {100.0 * alt.feuerraum.FRBreite, true};
        // The old section keeps these dimensions in its catalogue record. A depth of 0.45 becomes
        // 45 and is fixed, so the calculation does not change it.
        fr.Tiefe = {100.0 * alt.feuerraum.FRTiefe, true};
        fr.MittlereHoehe = {100.0 * alt.feuerraum.FRHoehe, true};
    }

    // The values of the stove itself are taken over for both kinds of firebox, whereas
    // uebernehmeGKOFR() takes only the temperature and sets the rest to start values.
    Tab = alt.Tab;
    DpGesamt = alt.DpGesamt;
    StutzenForm = alt.StutzenForm;
    StutzenAbm1 = alt.StutzenAbm1;
    StutzenAbm2 = alt.StutzenAbm2;
    Zeitko = alt.Zeitko;
}
