/*
 * Holds the data record of a masonry baking oven, turns it into text lines and back, checks the
 * entries and fills report templates. schreiben and lesen share their key names, which is what
 * lets a saved record be loaded again. Art (storage oven or continuously fired) and FreieEingabe
 * (mass and vault thickness typed in directly instead of derived from geometry) steer both the
 * checks and the report. The ausdruck methods replace placeholders inside the string passed to
 * them. Result fields are printed here but not computed, so the oven calculation has to run before
 * a report is made.
 */
#include "datensaetze/backofen.h"

#include "ausdruck/ausdruck.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"

namespace {

// Ausdruck::brennstoffText turns this number into the fuel name of the report, so it has to stay
// in step with the numbering used there.
constexpr int holzIndex = 11;   // Holz (23,1% Feuchte)

} // namespace

// These defaults hold for a new oven only. lesen overwrites the stored inputs, and a key missing
// from the file gives 0, false or empty text instead of the value set here. StutzenAbm2 may start
// at 0 because StutzenForm 0 is round and needs a single dimension.
Backofen::Backofen()
    : Art(0),
      FormFlaeche(0),
      Breite(0.0),
      Tiefe(0.0),
      GewoelbeHoehe(0.0),
      SeitenwandHoehe(0.0),
      BackraumTemp(230.0),
      Abbrandzeit(1.5),
      eta(0.75),
      Lambda(2.8),
      Speichermasse(0.0),
      Durchsatz(0.0),
      Mab(0.0),
      Brennstoff(0),
      Tab(0.0),
      mitIsolierung(false),
      DpGesamt(0.0),
      VLB(0.0),
      QN(0.0),
      QF(0.0),
      StutzenForm(0),
      StutzenAbm1(0.2),
      StutzenAbm2(0.0),
      DpTuer(3.0),
      DpBackraum(5.0),
      TuerHoehe(0.0),
      TuerBreite(0.0),
      BackFlaeche(0.0),
      GewoelbeDicke(0.0),
      FreieEingabe(false)
{
}

// The values computed by the oven calculation (Durchsatz, Mab, Tab, DpGesamt, VLB, QN, QF) and eta
// are left out on purpose of the format: after loading they have to be calculated again. A new
// input field needs a line here and a matching one in lesen, otherwise it is lost on saving.
QString Backofen::schreiben() const
{
    using namespace Schluessel;
    QString s;
    s += wertZeile("Art", Art);
    s += wertZeile("FormFlaeche", FormFlaeche);
    s += wertZeile("Breite", Breite);
    s += wertZeile("Tiefe", Tiefe);
    // The three layer texts pass through textZeileJeZeichen here and through demaskiert in lesen.
    // Both sides have to change together, or the layers come back altered.
    s += wertZeile("AufbauFlaeche", textZeileJeZeichen(AufbauFlaeche));
    s += wertZeile("GewoelbeHoehe", GewoelbeHoehe);
    s += wertZeile("SeitenwandHoehe", SeitenwandHoehe);
    s += wertZeile("AufbauGewoelbe", textZeileJeZeichen(AufbauGewoelbe));
    s += wertZeile("AufbauStirn", textZeileJeZeichen(AufbauStirn));
    s += wertZeile("BackraumTemp", BackraumTemp);
    s += wertZeile("Abbrandzeit", Abbrandzeit);
    s += wertZeile("Lambda", Lambda);
    s += wertZeile("Brennstoff", Brennstoff);
    s += wertZeile("StutzenForm", StutzenForm);
    s += wertZeile("StutzenAbm1", StutzenAbm1);
    s += wertZeile("StutzenAbm2", StutzenAbm2);
    s += wertZeile("DpTuer", DpTuer);
    s += wertZeile("DpBackraum", DpBackraum);
    s += wertZeile("TuerHoehe", TuerHoehe);
    s += wertZeile("TuerBreite", TuerBreite);
    s += wertZeile("BackFlaeche", BackFlaeche);
    s += wertZeile("GewoelbeDicke", GewoelbeDicke);
    s += wertZeile("Speichermasse", Speichermasse);
    s += wertZeile("mitIsolierung", mitIsolierung);
    s += wertZeile("FreieEingabe", FreieEingabe);
    return s;
}

// Works by key and not by position, so the order of the lines does not have to follow schreiben.
// Result fields from an earlier calculation stay in the object, so after loading into a used
// object they still belong to the old inputs until the calculation runs again.
void Backofen::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle w = tabelle(zeilen);

    // Fehlende oder unlesbare Werte: 0 / false / leer (nicht der Vorgabewert);
    // die Ergebnisfelder bleiben, wie sie sind.
    Art = ganzzahl(w, QStringLiteral("Art"));
    FormFlaeche = ganzzahl(w, QStringLiteral("FormFlaeche"));
    Breite = zahl(w, QStringLiteral("Breite"));
    Tiefe = zahl(w, QStringLiteral("Tiefe"));
    AufbauFlaeche = Schluessel::demaskiert(w.value(QStringLiteral("AufbauFlaeche")));
    GewoelbeHoehe = zahl(w, QStringLiteral("GewoelbeHoehe"));
    SeitenwandHoehe = zahl(w, QStringLiteral("SeitenwandHoehe"));
    AufbauGewoelbe = Schluessel::demaskiert(w.value(QStringLiteral("AufbauGewoelbe")));
    AufbauStirn = Schluessel::demaskiert(w.value(QStringLiteral("AufbauStirn")));
    BackraumTemp = zahl(w, QStringLiteral("BackraumTemp"));
    Abbrandzeit = zahl(w, QStringLiteral("Abbrandzeit"));
    Lambda = zahl(w, QStringLiteral("Lambda"));
    // Wird nur mitgefuehrt, nie als Index benutzt
    Brennstoff = ganzzahl(w, QStringLiteral("Brennstoff"));
    // Stutzen ist rund, quadratisch, rechteckig oder oval; sonst rund
    StutzenForm = ganzzahl(w, QStringLiteral("StutzenForm"));
    // A stored 4 or -1 becomes 0. This matters beyond the drawing of the shape: pruefen asks for
    // StutzenAbm2 as soon as StutzenForm exceeds 1, so an unknown large number would demand a
    // second dimension.
    if (StutzenForm < 0 || StutzenForm > 3)
        StutzenForm = 0;
    StutzenAbm1 = zahl(w, QStringLiteral("StutzenAbm1"));
    StutzenAbm2 = zahl(w, QStringLiteral("StutzenAbm2"));
    DpTuer = zahl(w, QStringLiteral("DpTuer"));
    DpBackraum = zahl(w, QStringLiteral("DpBackraum"));
    TuerHoehe = zahl(w, QStringLiteral("TuerHoehe"));
    TuerBreite = zahl(w, QStringLiteral("TuerBreite"));
    BackFlaeche = zahl(w, QStringLiteral("BackFlaeche"));
    GewoelbeDicke = zahl(w, QStringLiteral("GewoelbeDicke"));
    Speichermasse = zahl(w, QStringLiteral("Speichermasse"));
    mitIsolierung = flag(w, QStringLiteral("mitIsolierung"));
    FreieEingabe = flag(w, QStringLiteral("FreieEingabe"));
}

// Returns true when there is something to report, the reverse of wb::pruefen, whose true means the
// value is acceptable. All checks run through without stopping at the first failure, so fehlerText
// ends up with one line per problem. The limits of temperature and air ratio depend on the order
// of their branches: a Lambda of exactly 1 gets the special message, 1.2 goes to its range check.
bool Backofen::pruefen()
{
    // Without this, a second call would still contain the messages of the first and report errors
    // already corrected.
    fehlerText.clear();
    // Fehlt ein Wert (0), sagt es der eigene Text; sonst urteilt sein Bereich.
    const auto feld = [this](wb::Id id, double wert, const QString &fehlt) {
        // Either the missing text or the range check answers, so a value of 0 does not produce two
        // messages. A negative number is not treated as missing and goes to its range.
        if (wert == 0.0 && !fehlt.isEmpty())
            fehlerText += fehlt;
        else
            wb::pruefen(id, wert, fehlerText);
    };
    // With direct entry the geometry is not checked, since mass and vault thickness are then given
    // by the user. Without it, the geometry and layers must be complete and the mass is not
    // checked.
    if (FreieEingabe) {
        feld(wb::BoSpeichermasse, Speichermasse, tr("Die Gesamtspeichermasse fehlt.\n"));
        feld(wb::BoGewoelbeDicke, GewoelbeDicke, tr("Die Gewölbedicke fehlt.\n"));
        // Nur der staendig befeuerte Ofen braucht die Backflaeche
        if (Art == 1)
            feld(wb::BoBackFlaeche, BackFlaeche, tr("Die Backfläche fehlt.\n"));
    } else {
        feld(wb::BoBreite, Breite, tr("Die Breite der Backfläche fehlt.\n"));
        // Equal widths are accepted. If Breite is missing (0) and TuerBreite is 0.6, this message
        // follows the one about the missing width, because the comparison does not depend on the
        // check above.
        if (TuerBreite > Breite)
            fehlerText += tr("Backraumtürbreite darf nicht größer als die Backflächenbreite sein.\n");
        feld(wb::BoTiefe, Tiefe, tr("Die Tiefe der Backfläche fehlt.\n"));
        // Eine Hoehe ausserhalb ihres Bereichs nennt ihr Bereich; erst mit
        // moeglichen Hoehen zaehlen ihre Summe und der Vergleich mit der Tuer.
        const bool seitenwand = wb::pruefen(wb::BoSeitenwandHoehe, SeitenwandHoehe, fehlerText);
        // Both heights are checked before the results are combined, so two bad heights give two
        // messages. Joining the calls directly with && would skip the second one.
        const bool gewoelbe = wb::pruefen(wb::BoGewoelbeHoehe, GewoelbeHoehe, fehlerText);
        // One height alone may be 0 here, for instance a vault that starts at the floor, but not
        // both. With a side wall of 0.20 m and a vault of 0.25 m the chamber is 0.45 m high, so a
        // door of 0.50 m is reported and one of 0.40 m is not.
        if (seitenwand && gewoelbe) {
            if (GewoelbeHoehe == 0.0 && SeitenwandHoehe == 0.0)
                fehlerText += tr("Seitenwandhöhe und Gewölbehöhe dürfen nicht beide fehlen.\n");
            if (TuerHoehe > SeitenwandHoehe + GewoelbeHoehe)
                fehlerText += tr("Backraumtürhöhe darf nicht größer als die Backraumhöhe sein.\n");
        }
        if (AufbauFlaeche.isEmpty())
            fehlerText += tr("Die Schichtdefinition für die Backfläche fehlt.\n");
        if (AufbauGewoelbe.isEmpty())
            fehlerText += tr("Die Schichtdefinition für das Gewölbe fehlt.\n");
        // Stirnwaende duerfen fehlen: dann wie das Gewoelbe
    }
    // Nur der staendig befeuerte Ofen rechnet mit ihr: eine negative oder zu
    // hohe nennt sein Bereich.
    if (BackraumTemp < 100.0 && (Art == 0 || BackraumTemp >= 0.0))
        fehlerText += tr("Die mittlere Backraumtemperatur darf 100°C nicht unterschreiten.\n");
    else if (Art != 0)
        wb::pruefen(wb::BoBackraumTemp, BackraumTemp, fehlerText);
    // Der Speicherbackofen teilt durch die Abbrandzeit: 0 gaebe keinen
    // Durchsatz und eine Rechnung ohne Abgas.
    if (Art == 0)
        wb::pruefen(wb::BoAbbrandzeit, Abbrandzeit, fehlerText);
    // Negativ ist sie keine fehlende, sondern eine unmoegliche Zahl.
    if (Lambda >= 0.0 && Lambda <= 1.0)
        fehlerText += tr("Die Luftüberschusszahl muss größer als 1 sein.\n");
    else
        wb::pruefen(wb::BoLambda, Lambda, fehlerText);
    feld(wb::BoStutzenAbm1, StutzenAbm1, tr("Durchmesser/Lichte Weite 1 der Abgasauslassöffnung fehlt\n"));
    // Round (0) and square (1) are described by StutzenAbm1 alone. Rectangular (2) and oval (3)
    // need both dimensions; for the first two, a leftover StutzenAbm2 is ignored.
    if (StutzenForm > 1)
        feld(wb::BoStutzenAbm2, StutzenAbm2, tr("Lichte Weite 2 der Abgasauslassöffnung fehlt\n"));
    return !fehlerText.isEmpty();
}

int Backofen::brennstoffIndex() const
{
    // The stored field Brennstoff has no influence on this, whatever number the file contains.
    return holzIndex;
}

QString Backofen::aufbauStirnText() const
{
    // An empty layer text is a valid entry, as pruefen lets it pass, so the report names the vault
    // as the source instead of showing a blank.
    if (AufbauStirn.isEmpty())
        return tr("wie Gewölbe");
    return aufbauText(AufbauStirn, QStringLiteral("\n"));
}

// Builds the whole sentence for one placeholder. The parts already contain HTML (entities and bold
// tags), so the result must not be escaped again. Speichermasse and Durchsatz are printed as they
// stand, and Durchsatz is 0 in an oven not yet calculated.
void Backofen::ausdruckKurz(QString &text) const
{
    const QString betriebsweise =
            (Art != 0 ? tr("st&auml;ndig befeuerter Backofen") : tr("Speicherbackofen"))
            + tr(", Gesamtspeichermasse <b>%1</b> kg").arg(zahlTextKomma(Speichermasse, 0, 0))
            + tr(", Brennstoffdurchsatz <b>%1</b> kg/h").arg(zahlTextKomma(Durchsatz, 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%boBetriebsweise%"), betriebsweise);
}

void Backofen::ausdruckLang(QString &text) const
{
    // The long form has no content of its own; a change to ausdruckKurz changes both.
    ausdruckKurz(text);
}

void Backofen::ausdruckFst(QString &text) const
{
    using Vorlage::wertSetzen;
    // Mass flow, flue gas temperature and total pressure appear under two names, with wgko here
    // and with bo further down. Temperature and pressure use different format arguments in the two
    // places, so the printed digits can differ.
    wertSetzen(text, QStringLiteral("%wgkoMab%"), zahlTextKomma(Mab, 2, 0));
    wertSetzen(text, QStringLiteral("%wgkoTab%"), zahlTextKomma(Tab, 1, 0));
    wertSetzen(text, QStringLiteral("%wgkoDpGesamt%"), zahlTextKomma(DpGesamt, 2, 2));
    // The fuel name is plain text and is converted for the HTML template, whereas the fixed texts
    // in this method carry their own entities.
    wertSetzen(text, QStringLiteral("%boBrennstoff%"), Vorlage::htmlText(Ausdruck::brennstoffText(brennstoffIndex())));
    wertSetzen(text, QStringLiteral("%boDurchsatz%"), zahlTextKomma(Durchsatz, 2, 0));
    wertSetzen(text, QStringLiteral("%boMab%"), zahlTextKomma(Mab, 2, 0));

    // The block of the other operating mode is cut out and its placeholder is not filled. A
    // template therefore has to keep %boAbbrandzeit% inside the Else block and %boBackraumTemp%
    // inside the If block, or the raw placeholder stays in the report.
    if (Art != 0) {
        wertSetzen(text, QStringLiteral("%boBetriebsweise%"), tr("st&auml;ndig befeuerter Backofen"));
        Vorlage::blockEntfernen(text, QStringLiteral("%ElsePizzaBackofen%"),
                                QStringLiteral("%EndElsePizzaBackofen%"));
        wertSetzen(text, QStringLiteral("%boBackraumTemp%"), zahlTextKomma(BackraumTemp, 0, 0));
    } else {
        wertSetzen(text, QStringLiteral("%boBetriebsweise%"), tr("Speicherbackofen"));
        Vorlage::blockEntfernen(text, QStringLiteral("%IfPizzaBackofen%"),
                                QStringLiteral("%EndIfPizzaBackofen%"));
        wertSetzen(text, QStringLiteral("%boAbbrandzeit%"), zahlTextKomma(Abbrandzeit, 1, 0));
    }

    wertSetzen(text, QStringLiteral("%boLambda%"), zahlTextKomma(Lambda, 1, 0));

    // With direct entry the geometry block disappears and none of its placeholders are set, so
    // they must not be used outside that block.
    if (FreieEingabe) {
        Vorlage::blockEntfernen(text, QStringLiteral("%IfBackofenEingabe%"),
                                QStringLiteral("%EndIfBackofenEingabe%"));
    } else {
        const QString b = zahlTextKomma(Breite, 2, 0);
        const QString t = zahlTextKomma(Tiefe, 2, 0);
        // Stays empty if FormFlaeche is neither 0 nor 1. Equal sides shorten the text to one
        // number: 1.2 by 0.9 gives a rectangle or oval with both values, 1.2 by 1.2 a square or
        // circle with one. The stored numbers are compared, not their rounded texts.
        QString form;
        if (FormFlaeche == 0)
            form = Breite != Tiefe ? tr("rechteckig: %1x%2").arg(b, t) : tr("quadratisch: %1").arg(b);
        else if (FormFlaeche == 1)
            form = Breite != Tiefe ? tr("oval: %1x%2").arg(b, t) : tr("rund: %1").arg(b);
        wertSetzen(text, QStringLiteral("%boBackFlaecheForm%"), form);
        wertSetzen(text, QStringLiteral("%boAufbauFlaeche%"), aufbauTextHtml(AufbauFlaeche, QStringLiteral(" + ")));
        wertSetzen(text, QStringLiteral("%boSeitenwandHoehe%"), zahlTextKomma(SeitenwandHoehe, 3, 0));
        wertSetzen(text, QStringLiteral("%boGewoelbeHoehe%"), zahlTextKomma(GewoelbeHoehe, 3, 0));
        wertSetzen(text, QStringLiteral("%boAufbauGewoelbe%"), aufbauTextHtml(AufbauGewoelbe, QStringLiteral(" + ")));
        wertSetzen(text, QStringLiteral("%boAufbauStirn%"), aufbauStirnText());
        wertSetzen(text, QStringLiteral("%boTuer%"),
                   tr("%1x%2").arg(zahlTextKomma(TuerBreite, 2, 0), zahlTextKomma(TuerHoehe, 2, 0)));
    }

    // From here on the values are printed for both kinds of entry, which is why they stand outside
    // the geometry branch.
    wertSetzen(text, QStringLiteral("%boBackFlaeche%"), zahlTextKomma(BackFlaeche, 3, 0));
    wertSetzen(text, QStringLiteral("%boSpeichermasse%"), zahlTextKomma(Speichermasse, 0, 0));
    wertSetzen(text, QStringLiteral("%boGewDicke%"), zahlTextKomma(GewoelbeDicke, 1, 0));
    wertSetzen(text, QStringLiteral("%boDaeemung%"), mitIsolierung ? tr("vorhanden") : tr("nicht vorhanden"));
    wertSetzen(text, QStringLiteral("%boStutzen%"), querschnittTextHtml(StutzenForm, StutzenAbm1, StutzenAbm2));

    // Zuege (Block "%IfBackofenZuege%") aus der Nachheizflaeche des Projekts
    const Nachheizflaeche &zuege = Projekt::instanz()->nachheizflaeche;
    // The flue data belong to the open project and not to this record, so the same oven can give a
    // different report in another project.
    const double zugLaenge = zuege.gesamtLaenge();
    // Both the length and the cross-section must be positive. If either is 0, the whole flue block
    // is removed, so no table of zeros appears for an oven without flues.
    if (zugLaenge > 0.0 && zuege.Aztat > 0.0) {
        wertSetzen(text, QStringLiteral("%boMittlZugQuerschnitt%"), zahlTextKomma(zuege.Aztat, 0, 0));
        wertSetzen(text, QStringLiteral("%boGesamtZugLaenge%"), zahlTextKomma(zugLaenge, 2, 2));
        wertSetzen(text, QStringLiteral("%boAnzahl90Knick%"), QString::number(zuege.Anzahl90Knick));
        wertSetzen(text, QStringLiteral("%boDp90Knick%"), zahlTextKomma(zuege.druckverlust90Knick, 2, 2));
        wertSetzen(text, QStringLiteral("%boAnzahl90Umlenkung%"), QString::number(zuege.Anzahl90Umlenkung));
        wertSetzen(text, QStringLiteral("%boDp90Umlenkung%"), zahlTextKomma(zuege.druckverlust90Umlenkung, 2, 2));
        wertSetzen(text, QStringLiteral("%boAnzahl180Wende%"), QString::number(zuege.Anzahl180Wende));
        wertSetzen(text, QStringLiteral("%boDp180Wende%"), zahlTextKomma(zuege.druckverlust180Wende, 2, 2));
        wertSetzen(text, QStringLiteral("%boAnzahlTStueck%"), QString::number(zuege.AnzahlTStueck));
        wertSetzen(text, QStringLiteral("%boDpTStueck%"), zahlTextKomma(zuege.druckverlustTStueck, 2, 2));
        wertSetzen(text, QStringLiteral("%boDpReibung%"), zahlTextKomma(zuege.druckverlustReibung, 2, 2));
        wertSetzen(text, QStringLiteral("%boDpZuege%"), zahlTextKomma(zuege.dpZuege, 2, 2));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%IfBackofenZuege%"), QStringLiteral("%EndIfBackofenZuege%"));
    }

    wertSetzen(text, QStringLiteral("%boDpBackraum%"), zahlTextKomma(DpBackraum, 2, 2));
    wertSetzen(text, QStringLiteral("%boDpTuer%"), zahlTextKomma(DpTuer, 2, 2));
    wertSetzen(text, QStringLiteral("%boVLB%"), zahlTextKomma(VLB, 1, 0));
    wertSetzen(text, QStringLiteral("%boTab%"), zahlTextKomma(Tab, 0, 0));
    wertSetzen(text, QStringLiteral("%boDp%"), zahlTextKomma(DpGesamt, 0, 0));
}
