/*
 * Checks that sections of old project files are read with their old rules and turned into a
 * Grundofen of today. The lines go from a test file through abschnitt() into lesen() of the
 * matching data class, and the later tests hand that object, or an untouched one with its presets,
 * to a Grundofen. Presets and missing keys are different cases: lesen() mostly replaces an absent
 * key by 0 and does not keep the preset. The material catalogue path must be set once before layer
 * structures are read, and the project is reset before each test. The last test writes a converted
 * Grundofen and reads it back.
 */
#include "datensaetze/gkodaten.h"
#include "kern/global.h"
#include "datensaetze/grundofen.h"
#include "datensaetze/heizeinsatz.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

#include <QtTest>

// Abschnitte alter Projektdateien: der Heizeinsatz "<WKOHE>" und die
// Grundofen-Abschnitte "<GKOFR>"/"<GKOBR>" mit ihrer Umsetzung in den
// heutigen Grundofen.
class TestAltdaten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void heizeinsatzLesen();
    void heizeinsatzFehlendeWerte();

    void gkofrLesen();
    void gkofrFehlendeSchluessel();
    void gkofrAnzahlZuegeBegrenzt_data();
    void gkofrAnzahlZuegeBegrenzt();
    void gkofrZug_data();
    void gkofrZug();

    void gkobrLesen();
    void gkobrFehlendeSchluessel();
    void gkobrBauart_data();
    void gkobrBauart();

    void uebernehmeGKOFR();
    void uebernehmeGKOFRVorgaben();
    void uebernehmeGKOFRRechneQN_data();
    void uebernehmeGKOFRRechneQN();
    void uebernehmeGKOFRGewoelbe_data();
    void uebernehmeGKOFRGewoelbe();
    void uebernehmeGKOBREigenerFeuerraum();
    void uebernehmeGKOBRVorgaben();
    void uebernehmeGKOBRHersteller();
    void umgesetztSpeichernUndLesen();

private:
    // Returns the lines between the opening and closing tag of one test file. A missing file gives
    // only a warning, and the test goes on with whatever text was returned until a comparison
    // fails. QVERIFY or QFAIL cannot stand here, because they return without a value.
    static QStringList abschnitt(const QString &datei, const QString &tag)
    {
        bool ok = false;
        const QString text = leseTextDatei(testDaten(datei), &ok);
        if (!ok)
            qWarning("Testdatei %s fehlt", qPrintable(datei));
        return getBereich(text, QStringLiteral("<%1>").arg(tag), QStringLiteral("</%1>").arg(tag));
    }
    // Compares a value together with its flag: fest is true for a given value and false for one to
    // be calculated. A failing QCOMPARE leaves only this helper, so the caller goes on to its next
    // line, and the report names the line in here instead of the caller's.
    static void vergleiche(const WertMitFlag &w, double wert, bool fest)
    {
        QCOMPARE(w.wert, wert);
        QCOMPARE(w.fest, fest);
    }
    // Constructed together with the test object, so it is in place before initTestCase() and lasts
    // until the final test has run.
    TestUmgebung umgebung;
};

// QtTest runs this once before the first test. gkobrLesen() depends on it: without the path to the
// catalogue the old numbers 1 and 2 could not be turned into 5 and 6.
void TestAltdaten::initTestCase()
{
    // Alte Schichtfolgen brauchen den Baustoffkatalog (alte -> neue Nummer).
    global = new Global;
    global->RIniDir = programmDaten(QStringLiteral("ini"));
}

// Runs before each test function and each data row. Projekt is a single shared instance, so
// anything left in it would carry over into the next run.
void TestAltdaten::init()
{
    Projekt::instanz()->zuruecksetzen();
}

// ---------------------------------------------------------------------------
// Heizeinsatz
// ---------------------------------------------------------------------------

void TestAltdaten::heizeinsatzLesen()
{
    Heizeinsatz h;
    h.lesen(abschnitt(QStringLiteral("gko_wkohe.txt"), QStringLiteral("WKOHE")));
    QCOMPARE(h.Hersteller, QStringLiteral("Spartherm"));
    QCOMPARE(h.Typ, QStringLiteral("Varia Ü"));   // Windows-1252
    QCOMPARE(h.Qnohne, 3.5);
    QCOMPARE(h.Brennstoff, 2);
    QCOMPARE(h.Mab, 7.25);
    QCOMPARE(h.Dp, 12.0);
    QCOMPARE(h.The, 320.0);
    QCOMPARE(h.Ahf, 0.8);
    QCOMPARE(h.Qnmit, 11.0);
    QCOMPARE(h.Breite, 0.6);
    QCOMPARE(h.Tiefe, 0.45);
    QCOMPARE(h.Qf, 12.5);
    QCOMPARE(h.Co2, 9.1);
    QCOMPARE(h.Dh, 0.18);
    QCOMPARE(h.FlagR, true);
    QCOMPARE(h.FlagM, false);
    QCOMPARE(h.Flag15A, true);   // jede ganze Zahl ausser 0
    QCOMPARE(h.V_Luft, 40.0);
    QVERIFY(h.schreiben().isEmpty());   // "<WKOHE>" wird nie geschrieben
}

void TestAltdaten::heizeinsatzFehlendeWerte()
{
    Heizeinsatz h;
    // The first reading fills the object with real values. Only then do the zeros further down
    // prove that the second reading resets, and not that the fields were empty from the start.
    h.lesen(abschnitt(QStringLiteral("gko_wkohe.txt"), QStringLiteral("WKOHE")));
    // Ein zweites Lesen ohne die Schluessel setzt alles zurueck auf 0/leer.
    h.lesen({QStringLiteral("Brennstoff=2.0"), QStringLiteral("Mab=nan"), QStringLiteral("Dp=1e999"),
             QStringLiteral("FlagR=ja"), QStringLiteral("=5"), QStringLiteral("Qnmit= 6.5 "),
             QStringLiteral("Qnmit=7")});
    QCOMPARE(h.Hersteller, QString());
    QCOMPARE(h.Brennstoff, 0);        // keine ganze Zahl
    // "nan" can be parsed as a floating-point number, yet it must not reach the calculation; it
    // ends as 0. The same holds for 1e999 in Dp, which is beyond the range of a double.
    QCOMPARE(h.Mab, 0.0);
    QCOMPARE(h.Dp, 0.0);
    // FlagR was true after the first reading. "ja" is not a whole number, so it counts as 0 and
    // the flag falls back to false.
    QCOMPARE(h.FlagR, false);
    QCOMPARE(h.Qnmit, 7.0);           // die spaetere Zeile gilt
    QCOMPARE(h.V_Luft, 0.0);
}

// ---------------------------------------------------------------------------
// "<GKOFR>"
// ---------------------------------------------------------------------------

void TestAltdaten::gkofrLesen()
{
    GKOFRDaten d;
    // The return value 0 is checked along with the fields, both here and in gkobrLesen().
    QCOMPARE(d.lesen(abschnitt(QStringLiteral("gko_fr.txt"), QStringLiteral("GKOFR"))), 0);
    QCOMPARE(d.warningFR, QStringLiteral("Feuerraumbreite zu groß"));
    QCOMPARE(d.Bauart, 0);              // "2.0" ist keine ganze Zahl
    QCOMPARE(d.QN, 6.5);
    QCOMPARE(d.rechneQN, true);
    QCOMPARE(d.Heizflaeche, 4.2);
    QCOMPARE(d.Brennstoff, 1);
    // Value and flag are both taken from the section. uebernehmeGKOFR() later expects 0 and
    // calculated for this field, which shows that it is read but not carried over.
    vergleiche(d.Abbrandzeit, 1.5, true);
    vergleiche(d.Lambda, 2.8, false);
    QCOMPARE(d.VLTemp, 18.0);
    QCOMPARE(d.rechneBreite, false);
    QCOMPARE(d.rechneTiefe, true);
    QCOMPARE(d.AuswahlFR, 3);
    QCOMPARE(d.Tab, 195.0);             // zwei Tab-Zeilen: die spaetere
    QCOMPARE(d.DpGesamt, 14.0);
    QCOMPARE(d.maxLastZQuer, 400.0);
    QCOMPARE(d.SumUmlenkungen, 270);

    // Zuege zaehlen ab 0: Zug0 fehlt, Zug3 liegt hinter AnzahlZuege
    QCOMPARE(d.AnzahlZuege, 3);
    // The list has as many entries as AnzahlZuege says, not as many as there are Zug lines. An
    // entry without a line stays at 0, so the index in the list always equals the number in the
    // key.
    QCOMPARE(d.zuege.size(), 3);
    QCOMPARE(d.zuege[0].Art, 0);
    QCOMPARE(d.zuege[0].Laenge, 0.0);
    QCOMPARE(d.zuege[1].Art, 2);
    QCOMPARE(d.zuege[1].AbmA, 20.0);
    QCOMPARE(d.zuege[1].AbmB, 25.0);
    QCOMPARE(d.zuege[1].Laenge, 1.5);
    QCOMPARE(d.zuege[1].Umlenkungen, 180);
    QCOMPARE(d.zuege[1].rechneQuerschnitt, true);
    QCOMPARE(d.zuege[2].Art, 3);
    QCOMPARE(d.zuege[2].AbmB, 18.0);
    QCOMPARE(d.zuege[2].Laenge, 0.0);   // nur drei Felder
    QCOMPARE(d.zuege[2].Umlenkungen, 0);
    QCOMPARE(d.zuege[2].rechneQuerschnitt, false);
}

void TestAltdaten::gkofrFehlendeSchluessel()
{
    // Fehlende Schluessel ueberschreiben die Vorgaben mit 0/false.
    GKOFRDaten d;
    d.lesen({QStringLiteral("QN=5")});
    QCOMPARE(d.QN, 5.0);
    QCOMPARE(d.Tab, 0.0);
    QCOMPARE(d.DpGesamt, 0.0);
    // An untouched GKOFRDaten leads to Bauart 1 and Wirkungsgrad 76 in uebernehmeGKOFRVorgaben().
    // Zero here shows that a section with gaps gives other results than no section at all.
    QCOMPARE(d.Bauart, 0);
    QCOMPARE(d.Wirkungsgrad, 0.0);
    QCOMPARE(d.VLTemp, 0.0);
    vergleiche(d.Lambda, 0.0, false);
    QCOMPARE(d.rechneBreite, false);
    QCOMPARE(d.AnzahlZuege, 0);
    QVERIFY(d.zuege.isEmpty());
}

// 2000000000 still fits into an int, so reading it succeeds and the limit maxZuege has to catch
// it; otherwise the list would be created with two billion entries. A negative or unreadable
// number ends as an empty list.
void TestAltdaten::gkofrAnzahlZuegeBegrenzt_data()
{
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("negativ") << QStringLiteral("-5") << 0;
    QTest::newRow("unlesbar") << QStringLiteral("drei") << 0;
    QTest::newRow("100") << QStringLiteral("100") << 100;
    QTest::newRow("riesig") << QStringLiteral("2000000000") << GKOFRDaten::maxZuege;
}

void TestAltdaten::gkofrAnzahlZuegeBegrenzt()
{
    QFETCH(QString, anzahl);
    QFETCH(int, erwartet);
    GKOFRDaten d;
    d.lesen({QStringLiteral("AnzahlZuege=") + anzahl, QStringLiteral("Zug0=1#20#20#2#90#0")});
    QCOMPARE(d.AnzahlZuege, erwartet);
    // Field and list are checked separately because later code may loop over either of them; a
    // limited list with an unlimited count would lead to access beyond its end.
    QCOMPARE(d.zuege.size(), erwartet);
    // For the count 0 the list is empty although Zug0 is given, so the first entry may be looked
    // at only when one is expected.
    if (erwartet > 0)
        QCOMPARE(d.zuege[0].Laenge, 2.0);
}

// The fields are separated by # in the order Art, AbmA, AbmB, Laenge, Umlenkungen,
// rechneQuerschnitt. Each is read for itself: "2.0" as Art gives 0 but does not spoil the 20
// behind it, and "20,5" gives 0, not 20. Missing fields count as 0, a seventh is ignored, and a
// flag of 3 is as true as 1.
void TestAltdaten::gkofrZug_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("abmA");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("umlenkungen");
    QTest::addColumn<bool>("rechne");
    QTest::newRow("vollstaendig") << QStringLiteral("2#20.5#25#1.5#180#1") << 2 << 20.5 << 1.5 << 180 << true;
    QTest::newRow("leer") << QString() << 0 << 0.0 << 0.0 << 0 << false;
    QTest::newRow("Art keine ganze Zahl") << QStringLiteral("2.0#20#25#1#90#3") << 0 << 20.0 << 1.0 << 90 << true;
    QTest::newRow("Komma unlesbar") << QStringLiteral("1#20,5#25#x#y") << 1 << 0.0 << 0.0 << 0 << false;
    QTest::newRow("mehr Felder") << QStringLiteral("1#20#20#2#90#0#7") << 1 << 20.0 << 2.0 << 90 << false;
}

void TestAltdaten::gkofrZug()
{
    QFETCH(QString, text);
    QFETCH(int, art);
    QFETCH(double, abmA);
    QFETCH(double, laenge);
    QFETCH(int, umlenkungen);
    QFETCH(bool, rechne);
    GKOFRZug z;
    z.lesen(text);
    QCOMPARE(z.Art, art);
    QCOMPARE(z.AbmA, abmA);
    QCOMPARE(z.Laenge, laenge);
    QCOMPARE(z.Umlenkungen, umlenkungen);
    QCOMPARE(z.rechneQuerschnitt, rechne);
}

// ---------------------------------------------------------------------------
// "<GKOBR>"
// ---------------------------------------------------------------------------

void TestAltdaten::gkobrLesen()
{
    // Reading fills two things at once: the fields of the oven and the nested feuerraum, whose FR
    // values come from the same lines. Both ways of uebernehmeGKOBR() draw on this.
    GKOBRDaten d;
    QCOMPARE(d.lesen(abschnitt(QStringLiteral("gko_br.txt"), QStringLiteral("GKOBR"))), 0);
    QCOMPARE(d.Ind, true);
    QCOMPARE(d.Tab, 210.0);
    QCOMPARE(d.DpGesamt, 16.5);
    QCOMPARE(d.StutzenForm, 2);
    QCOMPARE(d.StutzenAbm2, 0.15);
    QCOMPARE(d.ZuluftTemp1, 20.0);       // fehlt: 20
    QCOMPARE(d.UmluftTemp, 22.0);
    QCOMPARE(d.Lambda, 2.2);
    QCOMPARE(d.Zeitko, 6.0);             // 0 -> 6
    QCOMPARE(d.Bauart, 2);               // 2.9 abgeschnitten
    QCOMPARE(d.AuswahlBMenge, 1);
    QCOMPARE(d.AnzahlKachelwand, 2);
    // "...1" gilt, der alte Schluessel daneben nicht
    QCOMPARE(d.AufbauKachelwand, QStringLiteral("Kachel:30:7"));
    // Nur die alte Form: alte Baustoffnummern 1 und 2 sind heute 5 und 6
    QCOMPARE(d.AufbauAnbauwand, QStringLiteral("Luft:20:5;Putz:15:6"));
    // Herstellerfeuerraum aus denselben Zeilen
    QCOMPARE(d.feuerraum.FRHersteller, QStringLiteral("Brunner"));
    QCOMPARE(d.feuerraum.FRBreite, 0.45);
    QCOMPARE(d.feuerraum.FRVlo, 0.15);
    QCOMPARE(d.feuerraum.FRVLB, 60.0);
}

void TestAltdaten::gkobrFehlendeSchluessel()
{
    GKOBRDaten d;
    // The preset 5.0 is confirmed before reading, so that the 0.0 at the end of this block shows a
    // missing key overwriting it.
    QCOMPARE(d.feuerraum.FRDp, 5.0);
    d.lesen({QStringLiteral("Mab=3")});
    QCOMPARE(d.Ind, false);
    QCOMPARE(d.StutzenForm, 0);
    QCOMPARE(d.StutzenAbm1, 0.0);
    QCOMPARE(d.Lambda, 0.0);
    QCOMPARE(d.Bauart, 0);
    // Together with Zeitko this is an exception to the rule that a missing key becomes 0: the
    // fallbacks are 20 and 6.
    QCOMPARE(d.ZuluftTemp1, 20.0);
    QCOMPARE(d.Zeitko, 6.0);
    QCOMPARE(d.AuswahlBMenge, 0);
    QCOMPARE(d.AufbauAnbauwand, QString());
    QCOMPARE(d.feuerraum.FRDp, 0.0);

    // The fallback of 20 depends on the key being absent, not on the value being unusable. A fresh
    // object is used so that nothing from the first reading can play a part.
    GKOBRDaten z;
    z.lesen({QStringLiteral("ZuluftTemp1=x")});   // vorhanden, unlesbar: 0
    QCOMPARE(z.ZuluftTemp1, 0.0);
}

// Unlike "<GKOFR>", where "2.0" gives 0, this section cuts off the decimals. -1.7 becomes -1 and
// not -2, so it is truncation, not rounding down. Values outside the range of int must be limited
// before conversion, since converting such a double is undefined in C++; the limits are symmetric,
// so the lowest result is -2147483647.
void TestAltdaten::gkobrBauart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bauart");
    QTest::newRow("2.9") << QStringLiteral("2.9") << 2;
    QTest::newRow("-1.7 zur Null") << QStringLiteral("-1.7") << -1;
    QTest::newRow("1") << QStringLiteral("1") << 1;
    QTest::newRow("nan") << QStringLiteral("nan") << 0;
    QTest::newRow("1e300 begrenzt") << QStringLiteral("1e300") << 2147483647;
    QTest::newRow("-1e300 begrenzt") << QStringLiteral("-1e300") << -2147483647;
}

void TestAltdaten::gkobrBauart()
{
    QFETCH(QString, text);
    QFETCH(int, bauart);
    GKOBRDaten d;
    d.lesen({QStringLiteral("Bauart=") + text});
    QCOMPARE(d.Bauart, bauart);
}

// ---------------------------------------------------------------------------
// Umsetzung in den Grundofen
// ---------------------------------------------------------------------------

void TestAltdaten::uebernehmeGKOFR()
{
    GKOFRDaten d;
    d.lesen(abschnitt(QStringLiteral("gko_fr.txt"), QStringLiteral("GKOFR")));
    Grundofen g;
    // Was vorher im Grundofen stand (etwa aus "<Grundofen>"), wird ersetzt.
    g.feuerraumIndustrie.FRHersteller = QStringLiteral("alt");
    // 99 and 33 are values that cannot come from the section. The checks for 6.0 and 0.0 below
    // thus show that the conversion starts from fresh presets and leaves no remains of an earlier
    // oven.
    g.feuerraumIndividuell.DpTuer = 99;
    g.DpGesamt = 33;
    g.uebernehmeGKOFR(d);

    QCOMPARE(g.AuswahlFeuerraum, 0);
    QCOMPARE(g.feuerraumIndustrie.FRHersteller, QString());
    QCOMPARE(g.Tab, 195.0);
    // The section itself contains 14.0, as gkofrLesen() shows, but this value is not taken over.
    // With "<GKOBR>" it is, see uebernehmeGKOBREigenerFeuerraum().
    QCOMPARE(g.DpGesamt, 0.0);
    QCOMPARE(g.StutzenForm, 1);
    QCOMPARE(g.StutzenAbm1, 0.18);
    QCOMPARE(g.StutzenAbm2, 0.0);
    QCOMPARE(g.Zeitko, 6.0);

    const FeuerraumIndividuell &f = g.feuerraumIndividuell;
    QCOMPARE(f.Bauart, 0);
    vergleiche(f.QN, 6.5, false);                 // rechneQN=1: QN rechnet
    // Counterpart of QN: exactly one of the two is given. Since QN is calculated here, the heating
    // surface must be fixed, otherwise the oven would have no starting value.
    vergleiche(f.AktiveOberflaeche, 4.2, true);
    QCOMPARE(f.Brennstoff, 1);
    QCOMPARE(f.BrennstoffMenge, 22.5);
    QCOMPARE(f.Wirkungsgrad, 78.0);
    vergleiche(f.Breite, 38, true);               // rechneBreite=0
    // The flag is the reverse of the old one: rechneTiefe=1 means calculate, so fest is false,
    // while rechneBreite=0 above gives true.
    vergleiche(f.Tiefe, 42, false);
    vergleiche(f.MittlereHoehe, 55, false);
    QCOMPARE(f.Gewoelbe, true);
    vergleiche(f.HoeheGewoelbe, 19, true);
    vergleiche(f.HoeheSeitenwand, 30, true);
    QCOMPARE(f.InnenFlaeche, 12600.0);
    QCOMPARE(f.BrennFlaeche, 1400.0);
    QCOMPARE(f.RostFlaeche, 300.0);
    QCOMPARE(f.AschenKastenV, 4500.0);
    QCOMPARE(f.VLB, 98.0);
    QCOMPARE(f.VLOQuer, 120.0);
    // nicht uebernommen: Vorgaben des eigenen Feuerraums
    vergleiche(f.Abbrandzeit, 0, false);
    vergleiche(f.Lambda, 2.8, false);
    // The section has 18.0, so the 20.0 proves that the preset stands. Lambda in the line above
    // cannot show this, because the value read and the preset are both 2.8.
    QCOMPARE(f.VLTemp, 20.0);
    QCOMPARE(f.DpTuer, 6.0);
    QCOMPARE(f.Mab, 0.0);
    // This is the temperature of the Feuerraum and not the 195 checked in g.Tab. The two fields
    // share a name but must not be mixed up.
    QCOMPARE(f.Tab, 650.0);
}

void TestAltdaten::uebernehmeGKOFRVorgaben()
{
    // WasGKO 4 ohne "<GKOFR>": die Vorgaben werden umgesetzt.
    Grundofen g;
    // A default-constructed object is passed without lesen(), so its presets survive, such as
    // Wirkungsgrad 76 and Tab 200. An empty section would give 0 for both.
    g.uebernehmeGKOFR(GKOFRDaten());
    const FeuerraumIndividuell &f = g.feuerraumIndividuell;
    QCOMPARE(g.AuswahlFeuerraum, 0);
    QCOMPARE(f.Bauart, 1);
    // With the presets QN is the given value and the heating surface the calculated one, even
    // though both are 0. The flag does not depend on whether a value was entered.
    vergleiche(f.QN, 0, true);
    vergleiche(f.AktiveOberflaeche, 0, false);
    vergleiche(f.Breite, 0, false);
    vergleiche(f.Tiefe, 0, false);
    vergleiche(f.MittlereHoehe, 0, false);
    QCOMPARE(f.Gewoelbe, false);
    vergleiche(f.HoeheGewoelbe, 0, true);
    vergleiche(f.HoeheSeitenwand, 0, true);
    QCOMPARE(f.Wirkungsgrad, 76.0);
    QCOMPARE(g.Tab, 200.0);
    QCOMPARE(g.DpGesamt, 0.0);
    QCOMPARE(g.StutzenForm, 1);
    QCOMPARE(g.StutzenAbm1, 0.18);
    QCOMPARE(g.Zeitko, 6.0);
}

// The switch rechneQN decides which of the two values is given. Both numbers are carried over in
// either case, 6 and 3.5; the flags alone change places.
void TestAltdaten::uebernehmeGKOFRRechneQN_data()
{
    QTest::addColumn<int>("rechneQN");
    QTest::addColumn<bool>("qnFest");
    QTest::addColumn<bool>("flaecheFest");
    QTest::newRow("QN aus Heizflaeche") << 1 << false << true;
    QTest::newRow("QN vorgegeben") << 0 << true << false;
}

void TestAltdaten::uebernehmeGKOFRRechneQN()
{
    QFETCH(int, rechneQN);
    QFETCH(bool, qnFest);
    QFETCH(bool, flaecheFest);
    GKOFRDaten d;
    d.lesen({QStringLiteral("QN=6"), QStringLiteral("Heizflaeche=3.5"), QStringLiteral("rechneQN=%1").arg(rechneQN)});
    Grundofen g;
    g.uebernehmeGKOFR(d);
    vergleiche(g.feuerraumIndividuell.QN, 6, qnFest);
    vergleiche(g.feuerraumIndividuell.AktiveOberflaeche, 3.5, flaecheFest);
}

// The row with -1 settles that AuswahlFR must be greater than 0 for a Gewoelbe; a mere comparison
// with 0 would turn the negative value into one.
void TestAltdaten::uebernehmeGKOFRGewoelbe_data()
{
    QTest::addColumn<int>("auswahlFR");
    QTest::addColumn<bool>("gewoelbe");
    QTest::newRow("Gewoelbe C") << 3 << true;
    QTest::newRow("herkoemmlich") << 0 << false;
    QTest::newRow("negativ") << -1 << false;
}

void TestAltdaten::uebernehmeGKOFRGewoelbe()
{
    QFETCH(int, auswahlFR);
    QFETCH(bool, gewoelbe);
    GKOFRDaten d;
    // Set directly in the object, so the other fields keep their presets and the result depends on
    // this number alone.
    d.AuswahlFR = auswahlFR;
    Grundofen g;
    g.uebernehmeGKOFR(d);
    QCOMPARE(g.feuerraumIndividuell.Gewoelbe, gewoelbe);
}

void TestAltdaten::uebernehmeGKOBREigenerFeuerraum()
{
    GKOBRDaten d;
    d.lesen(abschnitt(QStringLiteral("gko_br.txt"), QStringLiteral("GKOBR")));
    Grundofen g;
    g.uebernehmeGKOBR(d);
    QCOMPARE(g.AuswahlFeuerraum, 0);
    // Der Herstellerfeuerraum traegt nur die Masse des eigenen; er selbst
    // bleibt leer.
    QCOMPARE(g.feuerraumIndustrie.FRHersteller, QString());
    const FeuerraumIndividuell &f = g.feuerraumIndividuell;
    QCOMPARE(f.Bauart, 2);
    // "<GKOBR>" supplies the heating surface and never a fixed output here, so QN is calculated
    // and the surface given, as with rechneQN=1 in the other section.
    vergleiche(f.QN, 0, false);
    vergleiche(f.AktiveOberflaeche, 5.5, true);
    QCOMPARE(f.Brennstoff, 1);
    QCOMPARE(f.BrennstoffMenge, 18.0);
    vergleiche(f.Lambda, 2.2, true);
    // The old section holds metres and the own Feuerraum centimetres: 0.45 * 100 = 45. The
    // dimensions are always given here, as this section has no switch for calculating them.
    vergleiche(f.Breite, 45, true);               // 0,45 m
    vergleiche(f.Tiefe, 40, true);
    vergleiche(f.MittlereHoehe, 62, true);
    QCOMPARE(f.Wirkungsgrad, 76.0);
    // The section contains 60 for FRVLB, but from the manufacturer's data only the dimensions go
    // into the own Feuerraum; this value stays behind.
    QCOMPARE(f.VLB, 0.0);
    QCOMPARE(g.Tab, 210.0);
    QCOMPARE(g.DpGesamt, 16.5);
    QCOMPARE(g.StutzenForm, 2);
    QCOMPARE(g.StutzenAbm1, 0.2);
    QCOMPARE(g.StutzenAbm2, 0.15);
    QCOMPARE(g.Zeitko, 6.0);
}

void TestAltdaten::uebernehmeGKOBRVorgaben()
{
    // WasGKO 5 ohne "<GKOBR>": Ind ist true, also der eigene Feuerraum.
    Grundofen g;
    g.uebernehmeGKOBR(GKOBRDaten());
    const FeuerraumIndividuell &f = g.feuerraumIndividuell;
    QCOMPARE(g.AuswahlFeuerraum, 0);
    QCOMPARE(f.Bauart, 1);
    vergleiche(f.QN, 0, false);
    // Given, even with 0 as its value. With the presets of GKOFRDaten it is the other way round,
    // and there QN is the fixed one.
    vergleiche(f.AktiveOberflaeche, 0, true);
    vergleiche(f.Lambda, 2.5, true);
    vergleiche(f.Breite, 0, true);
    vergleiche(f.Tiefe, 0, true);
    vergleiche(f.MittlereHoehe, 0, true);
    // The presets of the two old sections differ: 0 here, 200 when converting GKOFRDaten.
    QCOMPARE(g.Tab, 0.0);
    QCOMPARE(g.DpGesamt, 0.0);
    QCOMPARE(g.StutzenForm, 1);
    QCOMPARE(g.StutzenAbm1, 0.18);
    QCOMPARE(g.StutzenAbm2, 0.0);
    QCOMPARE(g.Zeitko, 6.0);
}

void TestAltdaten::uebernehmeGKOBRHersteller()
{
    QStringList z = abschnitt(QStringLiteral("gko_br.txt"), QStringLiteral("GKOBR"));
    // The file already contains an Ind line that reads as true. The appended line comes later and
    // therefore wins, which turns the same test data into the case of a manufacturer's Feuerraum.
    z << QStringLiteral("Ind=0");
    GKOBRDaten d;
    d.lesen(z);
    Grundofen g;
    // A mark that has to vanish: the 0.0 checked below shows that the own Feuerraum is reset even
    // though the other one is selected.
    g.feuerraumIndividuell.BrennstoffMenge = 44;
    g.uebernehmeGKOBR(d);
    QCOMPARE(g.AuswahlFeuerraum, 1);
    const FeuerraumIndustrie &f = g.feuerraumIndustrie;
    QCOMPARE(f.FRHersteller, QStringLiteral("Brunner"));
    QCOMPARE(f.FRTyp, QStringLiteral("HKD 2.2"));
    // The manufacturer's values are taken over unchanged, with FRFGHoehe still at 0.25. The
    // conversion to centimetres belongs to the own Feuerraum alone.
    QCOMPARE(f.FRMab, 9.5);
    QCOMPARE(f.FRQF, 9.0);
    QCOMPARE(f.FRFGHoehe, 0.25);
    QCOMPARE(f.FRVLB, 60.0);
    // der eigene Feuerraum bleibt bei seinen Vorgaben
    QCOMPARE(g.feuerraumIndividuell.BrennstoffMenge, 0.0);
    vergleiche(g.feuerraumIndividuell.Breite, 0, false);
    QCOMPARE(g.Tab, 210.0);
    QCOMPARE(g.Zeitko, 6.0);
}

void TestAltdaten::umgesetztSpeichernUndLesen()
{
    // Ein umgesetzter Grundofen wird als "<Grundofen>" gespeichert; beim
    // Laden bleiben Ofen-Tab (195) und Feuerraum-Tab (650) getrennt.
    GKOFRDaten d;
    d.lesen(abschnitt(QStringLiteral("gko_fr.txt"), QStringLiteral("GKOFR")));
    Grundofen g;
    g.uebernehmeGKOFR(d);
    const QString body = g.schreiben();
    Grundofen r;
    // lesen() expects single lines without the enclosing tags. Skipping empty parts drops the
    // piece that a line break at the end of the text would leave behind.
    r.lesen(body.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    // Comparing the texts covers each field that schreiben() writes in one step. The single checks
    // after it are still needed: if writing and reading mixed up the two Tab values in the same
    // way, the texts could agree all the same.
    QCOMPARE(r.schreiben(), body);
    QCOMPARE(r.Tab, 195.0);
    QCOMPARE(r.feuerraumIndividuell.Tab, 650.0);
    vergleiche(r.feuerraumIndividuell.AktiveOberflaeche, 4.2, true);
}

// Creates a QCoreApplication and no window system connection, so the tests also run on a machine
// without a display.
QTEST_GUILESS_MAIN(TestAltdaten)
#include "tst_altdaten.moc"
