/*
 * Parses the key lines of two kinds of stove section into plain data objects, one with a list of
 * flue runs, the other with wall layers and a manufacturer's combustion chamber. Each section
 * reader builds one key table and then overwrites its fields from it, so the constructor defaults
 * hold only for an object that has not been read. Damaged input is not reported: it shows as 0,
 * false or empty text, apart from a few fields with a substitute value. The number of runs is
 * limited before memory is reserved for them.
 */
#include "datensaetze/gkodaten.h"

#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"

#include <QtGlobal>

#include <cmath>

// ---------------------------------------------------------------------------
// GKOFRZug
// ---------------------------------------------------------------------------

GKOFRZug::GKOFRZug()
    : Art(0), AbmA(0.0), AbmB(0.0), Laenge(0.0), Umlenkungen(0), rechneQuerschnitt(false)
{
}

// The position alone decides the meaning. "1#20#25#1.5#90#1" gives Art 1, a section of 20 by 25
// cm, 1.5 m length, 90 degrees of bends and rechneQuerschnitt true.
void GKOFRZug::lesen(const QString &text)
{
    using namespace Schluessel;
    // Fehlt ein Feld (weniger "#") oder ist es unlesbar: 0
    const QStringList f = text.split(QLatin1Char('#'));
    // The split keeps empty parts, so in "1##25" the 25 still lands in AbmB and AbmA becomes 0.
    // value() returns an empty text beyond the end, which makes short lines harmless to index;
    // parts after the sixth are ignored.
    Art = ganzzahlAusText(f.value(0));
    AbmA = zahlAusText(f.value(1));
    AbmB = zahlAusText(f.value(2));
    Laenge = zahlAusText(f.value(3));
    Umlenkungen = ganzzahlAusText(f.value(4));
    rechneQuerschnitt = ganzzahlAusText(f.value(5)) != 0;
}

// ---------------------------------------------------------------------------
// GKOFRDaten
// ---------------------------------------------------------------------------

GKOFRDaten::GKOFRDaten()
    : Bauart(1), QN(0.0), rechneQN(false), Heizflaeche(0.0), Brennstoff(0), BrennstoffMenge(0.0),
      Abbrandzeit{0.0, false}, VLTemp(20.0), Lambda{3.0, false}, Wirkungsgrad(76.0),
      Breite(0.0), rechneBreite(true), Tiefe(0.0), rechneTiefe(true), Hoehe(0.0),
      InnenFlaeche(0.0), BrennFlaeche(0.0), RostFlaeche(0.0), AschenKastenV(0.0), AuswahlFR(0),
      HoeheGew(0.0), FlaecheGew(0.0), FlaecheSuR(0.0), HoeheSeite(0.0), Ausfuehrung(0),
      AnzahlZuege(0), Mab(0.0), Tab(200.0), DpGesamt(15.0), minZLaenge(0.0), maxZLaenge(0.0),
      ZLaenge(0.0), minZMittlQuer(0.0), maxZMittlQuer(0.0), ZMittlQuer(0.0), minFirstZQuer(0.0),
      maxFirstZQuer(0.0), minLastZQuer(0.0), maxLastZQuer(0.0), Bypass(0.0), QF(0.0), VLB(0.0),
      VLOQuer(0.0), SumUmlenkungen(0)
{
}

// May be called again on the same object: every field is replaced, including the list of runs, and
// nothing of the earlier section remains.
int GKOFRDaten::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    // From here on the defaults of the constructor no longer count. A section without "Tab" or
    // "Wirkungsgrad" yields 0 for them, not 200 or 76.
    const Tabelle t = tabelle(zeilen);
    // Jeder fehlende oder unlesbare Schluessel ergibt 0, false oder leer.
    warningFR = text(t, QStringLiteral("warningFR"));
    warningZuege = text(t, QStringLiteral("warningZuege"));
    Bauart = ganzzahl(t, QStringLiteral("Bauart"));
    QN = zahl(t, QStringLiteral("QN"));
    rechneQN = flag(t, QStringLiteral("rechneQN"));
    Heizflaeche = zahl(t, QStringLiteral("Heizflaeche"));
    Brennstoff = ganzzahl(t, QStringLiteral("Brennstoff"));
    BrennstoffMenge = zahl(t, QStringLiteral("BrennstoffMenge"));
    // Number and flag share one key here and in Lambda, whereas QN, Breite and Tiefe have a
    // separate "rechne..." key for the flag.
    Abbrandzeit = paar(t, QStringLiteral("Abbrandzeit"));
    VLTemp = zahl(t, QStringLiteral("VLTemp"));
    Lambda = paar(t, QStringLiteral("Lambda"));
    Wirkungsgrad = zahl(t, QStringLiteral("Wirkungsgrad"));
    Breite = zahl(t, QStringLiteral("Breite"));
    rechneBreite = flag(t, QStringLiteral("rechneBreite"));
    Tiefe = zahl(t, QStringLiteral("Tiefe"));
    rechneTiefe = flag(t, QStringLiteral("rechneTiefe"));
    Hoehe = zahl(t, QStringLiteral("Hoehe"));
    InnenFlaeche = zahl(t, QStringLiteral("InnenFlaeche"));
    BrennFlaeche = zahl(t, QStringLiteral("BrennFlaeche"));
    RostFlaeche = zahl(t, QStringLiteral("RostFlaeche"));
    AschenKastenV = zahl(t, QStringLiteral("AschenKastenV"));
    AuswahlFR = ganzzahl(t, QStringLiteral("AuswahlFR"));
    HoeheGew = zahl(t, QStringLiteral("HoeheGew"));
    FlaecheGew = zahl(t, QStringLiteral("FlaecheGew"));
    FlaecheSuR = zahl(t, QStringLiteral("FlaecheSuR"));
    HoeheSeite = zahl(t, QStringLiteral("HoeheSeite"));
    Ausfuehrung = ganzzahl(t, QStringLiteral("Ausfuehrung"));
    Mab = zahl(t, QStringLiteral("Mab"));
    Tab = zahl(t, QStringLiteral("Tab"));
    DpGesamt = zahl(t, QStringLiteral("DpGesamt"));
    minZLaenge = zahl(t, QStringLiteral("minZLaenge"));
    maxZLaenge = zahl(t, QStringLiteral("maxZLaenge"));
    ZLaenge = zahl(t, QStringLiteral("ZLaenge"));
    minZMittlQuer = zahl(t, QStringLiteral("minZMittlQuer"));
    maxZMittlQuer = zahl(t, QStringLiteral("maxZMittlQuer"));
    ZMittlQuer = zahl(t, QStringLiteral("ZMittlQuer"));
    minFirstZQuer = zahl(t, QStringLiteral("minFirstZQuer"));
    maxFirstZQuer = zahl(t, QStringLiteral("maxFirstZQuer"));
    minLastZQuer = zahl(t, QStringLiteral("minLastZQuer"));
    maxLastZQuer = zahl(t, QStringLiteral("maxLastZQuer"));
    Bypass = zahl(t, QStringLiteral("Bypass"));
    QF = zahl(t, QStringLiteral("QF"));
    VLB = zahl(t, QStringLiteral("VLB"));
    VLOQuer = zahl(t, QStringLiteral("VLOQuer"));
    SumUmlenkungen = ganzzahl(t, QStringLiteral("SumUmlenkungen"));

    // Zuege "Zug0", "Zug1", ...: die Zahl kommt aus der Datei und wird vor
    // dem Anlegen begrenzt (negativ -> 0, mehr als maxZuege -> maxZuege).
    AnzahlZuege = qBound(0, ganzzahl(t, QStringLiteral("AnzahlZuege")), maxZuege);
    // Sized from the limited number, so AnzahlZuege and the length of the list agree: 250 in the
    // file gives 100 runs, -3 gives none. The new vector also discards runs from an earlier read.
    zuege = QVector<GKOFRZug>(AnzahlZuege);
    // Counting starts at 0, so with AnzahlZuege 3 the keys Zug0 to Zug2 are read. A Zug3 in the
    // section is ignored, since the number decides and not the lines present.
    for (int i = 0; i < AnzahlZuege; ++i)
        zuege[i].lesen(t.value(QStringLiteral("Zug%1").arg(i)));   // fehlt: alles 0
    return 0;
}

// ---------------------------------------------------------------------------
// GKOBRDaten
// ---------------------------------------------------------------------------

GKOBRDaten::GKOBRDaten()
    : Ind(true), Mab(0.0), Tab(0.0), DpGesamt(0.0), DpZuege(0.0), StutzenForm(1),
      StutzenAbm1(0.18), StutzenAbm2(0.0), ZuluftTemp1(20.0), UmluftTemp(20.0), Oberflaeche(0.0),
      Brennstoff(0), BrennstoffMenge(0.0), Lambda(2.5), AnzahlAnbauwand(0), AnzahlKachelwand(0),
      Zeitko(6.0), Bauart(1), AuswahlBMenge(0)
{
    // Belongs to a member of feuerraum and cannot stand in the initialiser list above; it
    // therefore follows in the body, after feuerraum has been constructed.
    feuerraum.FRDp = 5.0;
}

// The same lines are evaluated twice, first through the table for the own fields and at the end by
// feuerraum for its part.
int GKOBRDaten::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    // As soon as a section is read, defaults such as Lambda 2.5 or StutzenAbm1 0.18 are gone. Only
    // ZuluftTemp1 and Zeitko get their starting value back when the key is missing.
    const Tabelle t = tabelle(zeilen);
    // Allgemein: fehlender oder unlesbarer Schluessel -> 0, false, leer
    Ind = flag(t, QStringLiteral("Ind"));
    Mab = zahl(t, QStringLiteral("Mab"));
    Tab = zahl(t, QStringLiteral("Tab"));
    DpGesamt = zahl(t, QStringLiteral("DpGesamt"));
    DpZuege = zahl(t, QStringLiteral("DpZuege"));
    StutzenForm = ganzzahl(t, QStringLiteral("StutzenForm"));
    StutzenAbm1 = zahl(t, QStringLiteral("StutzenAbm1"));
    StutzenAbm2 = zahl(t, QStringLiteral("StutzenAbm2"));
    UmluftTemp = zahl(t, QStringLiteral("UmluftTemp"));
    Oberflaeche = zahl(t, QStringLiteral("Oberflaeche"));
    Brennstoff = ganzzahl(t, QStringLiteral("Brennstoff"));
    Lambda = zahl(t, QStringLiteral("Lambda"));
    BrennstoffMenge = zahl(t, QStringLiteral("BrennstoffMenge"));
    AnzahlAnbauwand = ganzzahl(t, QStringLiteral("AnzahlAnbauwand"));
    AnzahlKachelwand = ganzzahl(t, QStringLiteral("AnzahlKachelwand"));

    // fehlt: 20 Grad C
    ZuluftTemp1 = t.contains(QStringLiteral("ZuluftTemp1")) ? zahl(t, QStringLiteral("ZuluftTemp1")) : 20.0;

    // "...1": heutige Schichtfolge; ohne "1" (aelteste Dateien) alte
    // Baustoffnummern, die umgesetzt werden.
    AufbauAnbauwand = t.contains(QStringLiteral("AufbauAnbauwand1"))
                          ? text(t, QStringLiteral("AufbauAnbauwand1"))
                          : AufbauAlt2Neu(text(t, QStringLiteral("AufbauAnbauwand")));
    // Decided separately for each wall, so a section may hold one wall in the new and the other in
    // the old form. If both keys exist, the one with "1" wins and the old one is not converted.
    AufbauKachelwand = t.contains(QStringLiteral("AufbauKachelwand1"))
                           ? text(t, QStringLiteral("AufbauKachelwand1"))
                           : AufbauAlt2Neu(text(t, QStringLiteral("AufbauKachelwand")));

    Zeitko = zahl(t, QStringLiteral("Zeitko"));
    // The exact comparison is enough, because a missing or unreadable value is read as exactly 0.
    // Other values, including negative ones, pass unchanged.
    if (Zeitko == 0.0)                               // fehlt oder 0: 6
        Zeitko = 6.0;

    // Als Zahl gelesen und zur Null hin abgeschnitten (2.9 -> 2); vor der
    // Umwandlung auf den int-Bereich begrenzt.
    const double bauart = zahl(t, QStringLiteral("Bauart"));
    // Converting a double outside the int range is undefined in C++, hence the limit before the
    // cast: 3000000000 becomes 2147483647. Cutting toward zero also applies below it, so -2.9
    // gives -2.
    Bauart = int(std::trunc(qBound(-2147483647.0, bauart, 2147483647.0)));

    AuswahlBMenge = t.contains(QStringLiteral("AuswahlBMenge")) ? ganzzahl(t, QStringLiteral("AuswahlBMenge")) : 0;

    // Zuletzt der Herstellerfeuerraum aus denselben Zeilen
    feuerraum.lesenZeilen(zeilen);
    // Says nothing about the content; a section without a single known key also ends with 0.
    return 0;
}
