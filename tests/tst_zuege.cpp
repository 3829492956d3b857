/*
 * Checks with Qt Test how the Zug classes compute geometry, report bad input, save and load
 * themselves as text blocks and share areas between each other. Most tests build a SimpleZug,
 * DetailZug or WaermeAbgebendeFlaeche directly, often with a null owner, and compare it with
 * hand-calculated numbers or literal text. Tests about references between Zuege, defaults or
 * selection also need a Nachheizflaeche, whose list order gives the Zuege their positions. The
 * project type lives in the singleton Projekt::instanz() and changes results such as roughness and
 * area type. It is therefore shared state, which init() resets before a test function or data row
 * runs.
 */
#include "ofenrechnung/basezug.h"
#include "ofenrechnung/altzug.h"
#include "ofenrechnung/detailzug.h"
#include "kern/hilfsfunktione.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "ofenrechnung/simplezug.h"
#include "testumgebung.h"
#include "ofenrechnung/waermeabgebendeflaeche.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <memory>

// Zuege der Nachheizflaeche: Geometrie, Pruefung, Umlenkungsbeiwert,
// Bloecke "<SimpleZug>", "<DetailZug>", "<WaermeAbgebendeFlaeche>",
// Flaechen der Zuege und Verweise zwischen Zuegen, tiefe Kopie.
class TestZuege : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and calls it before every test function, and for
    // data-driven tests before every row. A renamed slot would no longer be called, and project
    // types would leak from one test into the next.
    void init();

    // BaseZug
    void geometrie_data();
    // Qt Test gets the rows from the slot with the same name plus "_data", so such a pair has to
    // be renamed together.
    void geometrie();
    void zetaUmlenkungen15544_data();
    void zetaUmlenkungen15544();
    void rauhigkeit_data();
    void rauhigkeit();
    void sperrenNurBeiAenderung();
    void unbekannteFormAusDatei();
    void pruefen_data();
    void pruefen();

    // SimpleZug
    void simpleNachVorgaenger_data();
    void simpleNachVorgaenger();
    void simpleOhneVorgaenger();
    void simpleAlteEintraege();
    void simpleSchreibenLesen();
    void simpleLesenUnvollstaendig();
    void simpleFlaechen();

    // WaermeAbgebendeFlaeche
    void flaeche_data();
    void flaeche();
    void flaechenTyp();
    void beschreibung_data();
    void beschreibung();
    void flaecheSchreibenLesen();
    void flaecheTexteZerreissenNichts();
    void flaecheGleichheit();

    // DetailZug
    void detailArtText();
    void detailRichtungBegrenzt();
    void detailUmdrehung_data();
    void detailUmdrehung();
    void detailSchreiben();
    void detailLesen();
    void detailVorlage();
    void detailFlaechenUebernehmen();
    void detailFlaechenRing();
    void detailSetFlaechen();
    void detailProzentUndBericht();
    void detailAusAltZug();
    void detailSelektieren();

    // Kopie
    void kopieIstTief();

private:
    static QString lies(const QString &name);
    // Built together with the test object, so it exists before the first test function runs and
    // until the last one has ended.
    TestUmgebung umgebung;
};

void TestZuege::init()
{
    // Reset first, then set the type: the singleton outlives a single test, and several tests
    // switch its type halfway. Tests that need another type set it themselves after this point.
    Projekt::instanz()->zuruecksetzen();
    Projekt::instanz()->typ = Projekt::TypWarmluftofen;
}

// Reads a test data file as UTF-8. A file that can't be opened gives an empty string instead of a
// failure here, so callers have to notice it: detailLesen() checks for empty text,
// detailFlaechenRing() checks the number of blocks.
QString TestZuege::lies(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// --- BaseZug ---------------------------------------------------------------

void TestZuege::geometrie_data()
{
    // The form codes used throughout are 0 round, 1 square, 2 rectangular and 3 oval. Dimensions
    // are given in cm and the length in m, while the expected areas are in m², so the conversion
    // from cm is tested as well.
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("abm2");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("querschnitt");
    QTest::addColumn<double>("seite");
    QTest::addColumn<double>("innen");

    // Handrechnung: Querschnitt, ein Viertel des Umfangs mal Laenge,
    // 4 Seiten + 2 Stirnflaechen
    QTest::newRow("quadratisch 20, 2 m") << 1 << 20.0 << 20.0 << 2.0 << 0.04 << 0.4 << 1.68;
    // Worked through: 0.2 * 0.3 = 0.06 m² cross-section; perimeter 1.0 m / 4 * 1 m = 0.25 m² per
    // side; 4 * 0.25 + 2 * 0.06 = 1.12 m² inside. The side is an average, not one of the two real
    // wall widths.
    QTest::newRow("rechteckig 20x30, 1 m") << 2 << 20.0 << 30.0 << 1.0 << 0.06 << 0.25 << 1.12;
    // A round Zug has no flat sides, yet a quarter of its circumference times the length counts as
    // one side, so that areas given in sides work for every form in this table.
    QTest::newRow("rund 20, 2 m") << 0 << 20.0 << 0.0 << 2.0 << M_PI / 4 * 0.04 << 2 * M_PI * 0.2 / 4
                                  << 4 * (2 * M_PI * 0.2 / 4) + 2 * (M_PI / 4 * 0.04);
    // Oval: Kreis des mittleren Durchmessers 25 cm, nicht pi/4 * 0,2 * 0,3
    QTest::newRow("oval 20x30, 1 m") << 3 << 20.0 << 30.0 << 1.0 << M_PI / 4 * 0.0625 << M_PI * 0.25 / 4
                                     << 4 * (M_PI * 0.25 / 4) + 2 * (M_PI / 4 * 0.0625);
}

void TestZuege::geometrie()
{
    QFETCH(int, form);
    QFETCH(double, abm1);
    QFETCH(double, abm2);
    QFETCH(double, laenge);
    // The geometry doesn't depend on the owner or on the direction, so a null owner and an
    // arbitrary direction are enough here.
    DetailZug z(nullptr, DetailZug::Rechts, DetailZug::Keine);
    z.setForm(form);
    z.setAbm1(abm1);
    z.setAbm2(abm2);
    z.setLaenge(laenge);
    // QTEST compares with the named column of the current row. For doubles the comparison is
    // relative (about 1e-12), so rounding noise passes but a changed formula doesn't.
    QTEST(z.querschnittsflaeche(), "querschnitt");
    QTEST(z.seitenflaeche(), "seite");
    QTEST(z.innenflaeche(), "innen");
}

void TestZuege::zetaUmlenkungen15544_data()
{
    QTest::addColumn<double>("winkel");
    QTest::addColumn<double>("zeta");
    // je volle 180 Grad 2,4, der Rest linear zwischen den Stuetzpunkten
    QTest::newRow("0") << 0.0 << 0.0;
    // 20 lies halfway between the points at 10 and 30 degrees, so the expected 0.15 is the mean of
    // their two values.
    QTest::newRow("20 zwischen 10 und 30") << 20.0 << 0.15;
    QTest::newRow("45") << 45.0 << 0.4;
    QTest::newRow("90") << 90.0 << 1.2;
    QTest::newRow("180") << 180.0 << 2.4;
    // One full 180 gives 2.4 and the remaining 20 degrees give 0.15, together 2.55. The remainder
    // is looked up again from 0, not extrapolated beyond 180.
    QTest::newRow("200 = 180 + 20") << 200.0 << 2.55;
    QTest::newRow("270 = 180 + 90") << 270.0 << 3.6;
    // The angle is cut to whole degrees, not rounded. 89 lies 29/30 of the way from 60 degrees
    // (0.8) to 90 degrees (1.2), which gives about 1.187; rounding up to 90 would give 1.2.
    QTest::newRow("89.9 gilt als 89") << 89.9 << 0.8 + 0.4 * 29.0 / 30.0;
}

void TestZuege::zetaUmlenkungen15544()
{
    QFETCH(double, winkel);
    Projekt::instanz()->typ = Projekt::TypGrundofen15544;
    SimpleZug z(nullptr, nullptr);
    z.setUmlenkungen(winkel);
    // Set by hand because setUmlenkungen() leaves the flag alone when the value doesn't change.
    // Without this line the row with 0 degrees would run with the flag off, unlike the other rows.
    z.umlenkungenGesetzt = true;
    QTEST(z.zetaUmlenkungen(), "zeta");
}

void TestZuege::rauhigkeit_data()
{
    QTest::addColumn<int>("projektTyp");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("rauhigkeit");
    QTest::newRow("15544 rund") << int(Projekt::TypGrundofen15544) << 0 << 0.002;
    QTest::newRow("15544 oval") << int(Projekt::TypGrundofen15544) << 3 << 0.002;
    QTest::newRow("15544 quadratisch") << int(Projekt::TypGrundofen15544) << 1 << 0.003;
    // The same round form as in the first row but a different project type: the lower value of
    // 0.002 for round and oval belongs to the 15544 type, so form and type have to be looked at
    // together.
    QTest::newRow("TR OL rund") << int(Projekt::TypGrundofen) << 0 << 0.003;
}

void TestZuege::rauhigkeit()
{
    QFETCH(int, projektTyp);
    QFETCH(int, form);
    // The type is set before rauhigkeit() is called, because the result depends on the project
    // singleton and not only on the Zug.
    Projekt::instanz()->typ = projektTyp;
    SimpleZug z(nullptr, nullptr);
    z.setForm(form);
    QTEST(z.rauhigkeit(), "rauhigkeit");
}

// The setters mark a value as fixed only if it differs from the stored one. Writing back an
// unchanged value, here 0.0 over 0.0, must not turn a computed value into a fixed one.
void TestZuege::sperrenNurBeiAenderung()
{
    SimpleZug z(nullptr, nullptr);
    z.setWirksameHoehe(0.0);          // gleich dem gespeicherten Wert
    z.setUmlenkungen(0.0);
    QVERIFY(!z.istWirksameHoeheGesetzt());
    QVERIFY(!z.istUmlenkungenGesetzt());
    // A negative height is a valid value and has to come back with its sign; pruefen_data() uses
    // it for a falling Zug.
    z.setWirksameHoehe(-1.0);
    z.setUmlenkungen(90.0);
    QVERIFY(z.istWirksameHoeheGesetzt());
    QVERIFY(z.istUmlenkungenGesetzt());
    QCOMPARE(z.wirksameHoehe(), -1.0);
    QCOMPARE(z.umlenkungen(), 90.0);
}

// Besides the limits, the rows pin down the exact message text, including the decimal comma and
// the typographic minus sign. A change of wording or number format in pruefen() therefore has to
// be repeated here.
void TestZuege::pruefen_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("abm2");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("kachel");
    QTest::addColumn<double>("rueck");
    QTest::addColumn<QString>("meldung");

    // Masse mit Feld, Wert und Bereich (vorher nur "nicht korrekt (mindestens 5 cm)")
    const QString b = QStringLiteral("Breite des Zugquerschnitts (b): %1 cm liegt außerhalb des möglichen Bereichs "
                                     "(5 bis 150 cm).\n");
    const QString h4 = QStringLiteral("Höhe des Zugquerschnitts (h): 4 cm liegt außerhalb des möglichen Bereichs "
                                      "(5 bis 150 cm).\n");
    // A length of exactly 0 has its own message and doesn't also produce the range message. Other
    // impossible lengths, such as -5 or 0.009, get the range message instead.
    const QString laenge = QStringLiteral("Die Länge des Zuges fehlt (0 m, möglich sind 0,01 bis 20 m).\n");
    const QString hoehe = QStringLiteral("Die wirksame Höhe des Zuges ist größer als die Zuglänge.\n");
    const QString summe =
        QStringLiteral("Die Summe der wärmeabgebenden Flächen ist größer als die Gesamt-Zuginnenfläche.\n");

    // 50 % + 50 % is exactly 100 % and still allowed; only a sum above it is reported.
    QTest::newRow("in Ordnung") << 2 << 20.0 << 25.0 << 1.0 << 0.0 << 50.0 << 50.0 << QString();
    QTest::newRow("rechteckig 20x4") << 2 << 20.0 << 4.0 << 1.0 << 0.0 << 25.0 << 25.0 << h4;
    // A square uses only Abm1, so the 4 cm in Abm2 would be below the minimum of 5 cm but must not
    // be reported.
    QTest::newRow("quadratisch 20x4 (Abm2 zaehlt nicht)") << 1 << 20.0 << 4.0 << 1.0 << 0.0 << 25.0 << 25.0
                                                          << QString();
    // For a round Zug the diameter is in Abm1 and is reported with the width message. The unused
    // Abm2 of 0 stays without a message.
    QTest::newRow("rund 4") << 0 << 4.0 << 0.0 << 1.0 << 0.0 << 25.0 << 25.0 << b.arg(4);
    QTest::newRow("ohne Laenge") << 1 << 20.0 << 20.0 << 0.0 << 0.0 << 25.0 << 25.0 << laenge;
    // Eine negative Laenge fehlt nicht, sie ist unmoeglich
    QTest::newRow("Laenge -5") << 1 << 20.0 << 20.0 << -5.0 << 0.0 << 25.0 << 25.0
                               << QStringLiteral("Länge des Zuges: −5 m liegt außerhalb des möglichen Bereichs "
                                                 "(0,01 bis 20 m).\n");
    // The sign of the height only gives the direction, so its amount is compared: 1.5 is more than
    // the length of 1 m, while the -1 in the next row equals the length and passes.
    QTest::newRow("fallend 1 m, Hoehe -1.5") << 1 << 20.0 << 20.0 << 1.0 << -1.5 << 25.0 << 25.0 << hoehe;
    QTest::newRow("fallend 1 m, Hoehe -1") << 1 << 20.0 << 20.0 << 1.0 << -1.0 << 25.0 << 25.0 << QString();
    QTest::newRow("steigend 1 m, Hoehe 1.2") << 1 << 20.0 << 20.0 << 1.0 << 1.2 << 25.0 << 25.0 << hoehe;
    QTest::newRow("60 % + 50 %") << 1 << 20.0 << 20.0 << 1.0 << 0.0 << 60.0 << 50.0 << summe;
    // Die Regeln an ihrer Grenze: knapp innen keine Zeile, knapp aussen nur ihre
    const QString h = QStringLiteral("Höhe des Zugquerschnitts (h): %1 cm liegt außerhalb des möglichen Bereichs "
                                     "(5 bis 150 cm).\n");
    const QString l = QStringLiteral("Länge des Zuges: %1 m liegt außerhalb des möglichen Bereichs (0,01 bis 20 m).\n");
    QTest::newRow("rechteckig 5x5") << 2 << 5.0 << 5.0 << 1.0 << 0.0 << 25.0 << 25.0 << QString();
    QTest::newRow("rechteckig 4,99x5") << 2 << 4.99 << 5.0 << 1.0 << 0.0 << 25.0 << 25.0 << b.arg("4,99");
    QTest::newRow("rechteckig 5x4,99") << 2 << 5.0 << 4.99 << 1.0 << 0.0 << 25.0 << 25.0 << h.arg("4,99");
    QTest::newRow("rechteckig 150x150") << 2 << 150.0 << 150.0 << 1.0 << 0.0 << 25.0 << 25.0 << QString();
    QTest::newRow("rechteckig 150,01x150") << 2 << 150.01 << 150.0 << 1.0 << 0.0 << 25.0 << 25.0 << b.arg("150,01");
    QTest::newRow("rechteckig 150x150,01") << 2 << 150.0 << 150.01 << 1.0 << 0.0 << 25.0 << 25.0 << h.arg("150,01");
    QTest::newRow("Laenge 0,01") << 1 << 20.0 << 20.0 << 0.01 << 0.0 << 25.0 << 25.0 << QString();
    QTest::newRow("Laenge 0,009") << 1 << 20.0 << 20.0 << 0.009 << 0.0 << 25.0 << 25.0 << l.arg("0,009");
    QTest::newRow("Laenge 20") << 1 << 20.0 << 20.0 << 20.0 << 0.0 << 25.0 << 25.0 << QString();
    QTest::newRow("Laenge 20,01") << 1 << 20.0 << 20.0 << 20.01 << 0.0 << 25.0 << 25.0 << l.arg("20,01");
    QTest::newRow("steigend 1 m, Hoehe 1") << 1 << 20.0 << 20.0 << 1.0 << 1.0 << 25.0 << 25.0 << QString();
    QTest::newRow("steigend 1 m, Hoehe 1,001") << 1 << 20.0 << 20.0 << 1.0 << 1.001 << 25.0 << 25.0 << hoehe;
    QTest::newRow("fallend 1 m, Hoehe -1,001") << 1 << 20.0 << 20.0 << 1.0 << -1.001 << 25.0 << 25.0 << hoehe;
    QTest::newRow("60 % + 40 %") << 1 << 20.0 << 20.0 << 1.0 << 0.0 << 60.0 << 40.0 << QString();
    QTest::newRow("60 % + 40,01 %") << 1 << 20.0 << 20.0 << 1.0 << 0.0 << 60.0 << 40.01 << summe;
    // Hoehe gegen Laenge nur, wenn beide moeglich sind
    QTest::newRow("alles zugleich") << 2 << 3.0 << 20.0 << 0.0 << 0.5 << 60.0 << 50.0 << laenge + b.arg(3) + summe;
}

void TestZuege::pruefen()
{
    QFETCH(int, form);
    QFETCH(double, abm1);
    QFETCH(double, abm2);
    QFETCH(double, laenge);
    QFETCH(double, hoehe);
    QFETCH(double, kachel);
    QFETCH(double, rueck);
    QFETCH(QString, meldung);
    // This constructor counts the Art from 1 and derives the form from the two dimensions. The
    // form is therefore set again right afterwards, or a row such as "rund 4" would not be tested
    // as round.
    SimpleZug z(nullptr, 1, abm1, abm2, laenge, 0, hoehe, kachel, rueck);
    z.setForm(form);
    // The old text must be gone after pruefen(), also when there is nothing to report. If messages
    // were only appended, the row "in Ordnung" would fail on this leftover.
    z.fehlerText = QStringLiteral("alt\n");
    const bool fehler = z.pruefen();
    QCOMPARE(z.fehlerText, meldung);
    // pruefen() returns true when there is an error, so the return value has to agree with whether
    // the text is empty.
    QCOMPARE(fehler, !meldung.isEmpty());
}

// --- SimpleZug -------------------------------------------------------------

void TestZuege::simpleNachVorgaenger_data()
{
    // Codes of the field: 0 lying, 1 Sturzzug, 2 Steigezug. A new Zug alternates between 1 and 2,
    // whereas 0 is simply carried on.
    QTest::addColumn<int>("vorherArt");
    QTest::addColumn<int>("art");
    QTest::newRow("liegend bleibt liegend") << 0 << 0;
    QTest::newRow("nach Sturzzug Steigezug") << 1 << 2;
    QTest::newRow("nach Steigezug Sturzzug") << 2 << 1;
}

void TestZuege::simpleNachVorgaenger()
{
    QFETCH(int, vorherArt);
    Nachheizflaeche nhf;
    SimpleZug vorher(&nhf, vorherArt, 22.0, 30.0, 1.2, 90, -1.2, 40.0, 10.0);
    // The constructor would shift the given Art by one, because it counts from 1. Writing the
    // field directly gives the predecessor exactly the code of the row.
    vorher.art = vorherArt;
    vorher.setForm(0);

    // This constructor takes the settings from the predecessor and only the Art is turned round.
    // Form and both dimensions are copied as they are, even Abm2, which a round Zug doesn't use.
    SimpleZug z(&nhf, &vorher);
    QTEST(z.art, "art");
    QCOMPARE(z.form, 0);
    QCOMPARE(z.abm1, 22.0);
    QCOMPARE(z.abm2, 30.0);
    QCOMPARE(z.laenge, 1.2);
    QCOMPARE(z.prozentKachelWert, 40.0);
    QCOMPARE(z.prozentRueckWert, 10.0);
    QCOMPARE(z.umlenkungenWert, 90.0);
    // The fixed flag comes along with the 90 degrees. The height is treated differently below:
    // after the change of Art a copied -1.2 would have the wrong direction.
    QVERIFY(z.umlenkungenGesetzt);
    // die wirksame Hoehe wird nicht uebernommen
    QCOMPARE(z.hoeheWert, 0.0);
    QVERIFY(!z.hoeheGesetzt);
}

// Without a predecessor the St... defaults of the Nachheizflaeche supply dimensions and
// percentages. The form follows from them: 20 and 25 give rectangular, 20 and 20 give square.
void TestZuege::simpleOhneVorgaenger()
{
    Nachheizflaeche nhf;
    nhf.StAbm1 = 20;
    nhf.StAbm2 = 25;
    nhf.StProzentKachel = 30;
    nhf.StProzentRueck = 15;
    SimpleZug z(&nhf, nullptr);
    QCOMPARE(z.form, 2);     // ungleiche Vorgaben: rechteckig
    QCOMPARE(z.abm1, 20.0);
    QCOMPARE(z.abm2, 25.0);
    // The length has no default in the Nachheizflaeche set up here; a first Zug starts with 0.5 m
    // and Art 0, both without fixed height or Umlenkungen.
    QCOMPARE(z.laenge, 0.5);
    QCOMPARE(z.art, 0);
    QCOMPARE(z.prozentKachelWert, 30.0);
    QCOMPARE(z.prozentRueckWert, 15.0);
    QVERIFY(!z.hoeheGesetzt);
    QVERIFY(!z.umlenkungenGesetzt);

    nhf.StAbm2 = 20;
    QCOMPARE(SimpleZug(&nhf, nullptr).form, 1);   // gleiche Vorgaben: quadratisch
}

void TestZuege::simpleAlteEintraege()
{
    // Variante 1: Art ab 1, Umlenkung und Hoehe fest
    SimpleZug a(nullptr, 2, 20.0, 20.0, 1.5, 180, -1.5, 40.0, 30.0);
    QCOMPARE(a.art, 1);
    QCOMPARE(a.form, 1);
    QCOMPARE(a.laenge, 1.5);
    QCOMPARE(a.umlenkungen(), 180.0);
    QCOMPARE(a.wirksameHoehe(), -1.5);
    QVERIFY(a.umlenkungenGesetzt && a.hoeheGesetzt);
    QCOMPARE(a.prozentKachelWert, 40.0);
    QCOMPARE(a.prozentRueckWert, 30.0);

    // Variante 2 (Grundofen): je 50 %, nur die Umlenkung fest
    SimpleZug b(nullptr, 3, 20.0, 25.0, 1.0, 90);
    QCOMPARE(b.art, 2);
    QCOMPARE(b.form, 2);
    QVERIFY(b.umlenkungenGesetzt);
    QCOMPARE(b.umlenkungenWert, 90.0);
    QVERIFY(!b.hoeheGesetzt);
    QCOMPARE(b.prozentKachelWert, 50.0);
    QCOMPARE(b.prozentRueckWert, 50.0);
}

void TestZuege::simpleSchreibenLesen()
{
    // 100/3 is chosen to show the number format: numbers are written with six significant digits,
    // so 33.333... becomes 33.3333 and the lost digits don't come back on reading.
    SimpleZug z(nullptr, 2, 20.0, 25.5, 0.5, 90, 0.0, 100.0 / 3.0, 25.0);
    // The constructor fixes the height as well, so the flag is cleared to get one fixed and one
    // unfixed value into the same block.
    z.hoeheGesetzt = false;
    // The number after "<" is the flag for fixed: "90<1" is a fixed value, "0<0" an unfixed one.
    // The order of the keys is part of the expected text.
    const QString erwartet = QStringLiteral(
        "<SimpleZug>\nForm=2\nAbm1=20\nAbm2=25.5\nLaenge=0.5\nHoehe=0<0\nUmlenkungen=90<1\n"
        "Art=1\nProzentKachel=33.3333\nProzentRueck=25\n</SimpleZug>\n");
    QCOMPARE(z.schreiben(), erwartet);

    SimpleZug zurueck(nullptr, erwartet);
    // Writing the loaded Zug again has to give the same text, so saving repeatedly doesn't change
    // a file any further.
    QCOMPARE(zurueck.schreiben(), erwartet);
    QCOMPARE(zurueck.art, 1);
    QCOMPARE(zurueck.abm2, 25.5);
    QVERIFY(zurueck.umlenkungenGesetzt);
    QVERIFY(!zurueck.hoeheGesetzt);
}

void TestZuege::simpleLesenUnvollstaendig()
{
    // Fehlende und unlesbare Werte ergeben 0; Umlenkung ohne "<" ist nicht fest;
    // eine unbekannte Art bleibt stehen und hat keinen Text.
    SimpleZug z(nullptr, QStringLiteral("vorher\n<simplezug>\nAbm1=nan\nAbm2=1e999\nLaenge=zwei\n"
                                        "Umlenkungen=180\nHoehe=1.5<1\nArt=7\n</SIMPLEZUG>\nProzentKachel=99\n"));
    QCOMPARE(z.abm1, 0.0);
    QCOMPARE(z.abm2, 0.0);
    QCOMPARE(z.laenge, 0.0);
    // The key Form is missing in the block, which gives 0 and therefore a round Zug rather than a
    // form derived from the dimensions.
    QCOMPARE(z.form, 0);
    QCOMPARE(z.umlenkungenWert, 180.0);
    QVERIFY(!z.umlenkungenGesetzt);
    QCOMPARE(z.hoeheWert, 1.5);
    QVERIFY(z.hoeheGesetzt);
    QCOMPARE(z.art, 7);
    QVERIFY(z.artText().isEmpty());
    QCOMPARE(z.prozentKachelWert, 0.0);   // stand hinter dem Block
}

void TestZuege::simpleFlaechen()
{
    Nachheizflaeche nhf;
    nhf.AufbauKachelwand = QStringLiteral("Schamotte:60:25;");
    nhf.AufbauRueckwand = QStringLiteral("Schamotte:40:25;");

    // Grundofen nach TR OL: die zweite Flaeche ist eine Anbauwand
    Projekt::instanz()->typ = Projekt::TypGrundofen;
    // Square with 20 cm and 2 m, so 1.68 m² inside. The tests of areas further down use the same
    // dimensions, which makes their numbers comparable.
    SimpleZug z(&nhf, 1, 20.0, 20.0, 2.0, 0, 0.0, 25.0, 10.0);
    // The Zug returns a reference to its own list, not a copy. Writing through f therefore changes
    // the Zug itself, which the step with seiten = 3 below makes use of.
    QList<WaermeAbgebendeFlaeche> &f = z.waermeAbgebendeFlaechen();
    QCOMPARE(f.size(), 2);
    // The order is fixed: first the Kachelwand with AufbauKachelwand, then the second area with
    // AufbauRueckwand. Code that reaches for index 0 or 1 depends on it.
    QCOMPARE(f.at(0).typ, int(WaermeAbgebendeFlaeche::Kachelwand));
    QCOMPARE(f.at(1).typ, int(WaermeAbgebendeFlaeche::Anbauwand));
    QCOMPARE(f.at(0).aufbau, nhf.AufbauKachelwand);
    QCOMPARE(f.at(1).aufbau, nhf.AufbauRueckwand);
    QCOMPARE(f.at(0).zug, static_cast<BaseZug *>(&z));
    QCOMPARE(f.at(0).flaeche(), 0.42);   // 25 % von 1,68 m²
    QCOMPARE(f.at(1).flaeche(), 0.168);  // 10 % von 1,68 m²

    // Spaetere Aufrufe frischen Prozente und Aufbauten auf, die Arten bleiben.
    z.prozentKachelWert = 50;
    nhf.AufbauRueckwand = QStringLiteral("Lehm:50:5003;");
    // A number of sides written into the list doesn't survive: the next call sets it back to 0,
    // because the size of these areas comes from the percentages of the Zug.
    f[1].seiten = 3;
    QCOMPARE(z.waermeAbgebendeFlaechen().at(0).prozent, 50.0);
    QCOMPARE(z.waermeAbgebendeFlaechen().at(1).aufbau, QStringLiteral("Lehm:50:5003;"));
    QCOMPARE(z.waermeAbgebendeFlaechen().at(1).seiten, 0);

    // Jede andere Projektart: Heizkammer
    Projekt::instanz()->typ = Projekt::TypGrundofen15544;
    // A new Zug is needed here, because the types of an existing list are not changed by a later
    // refresh.
    SimpleZug y(&nhf, nullptr);
    QCOMPARE(y.waermeAbgebendeFlaechen().at(1).typ, int(WaermeAbgebendeFlaeche::Heizkammer));
    // Tabellenzuege speichern keine Flaechen
    QVERIFY(!y.schreiben().contains(QStringLiteral("WaermeAbgebendeFlaeche")));
}

// --- WaermeAbgebendeFlaeche ------------------------------------------------

void TestZuege::flaeche_data()
{
    QTest::addColumn<double>("prozent");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<int>("decken");
    QTest::addColumn<double>("eingabe");
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<double>("anteil");

    // Zug quadratisch 20 cm, 2 m: Seite 0,4 m², Querschnitt 0,04 m², innen 1,68 m²
    QTest::newRow("25 %") << 25.0 << 0 << 0 << 0.0 << 0.42 << 25.0;
    // 2 * 0.4 + 1 * 0.04 = 0.84 m², which is half of 1.68 m² and so 50 %. A Decke counts as one
    // cross-section.
    QTest::newRow("2 Seiten + 1 Decke") << 0.0 << 2 << 1 << 0.0 << 0.84 << 0.84 / 1.68 * 100;
    QTest::newRow("nur Decke") << 0.0 << 0 << 2 << 0.0 << 0.08 << 0.08 / 1.68 * 100;
    QTest::newRow("eingegeben 0.5") << 0.0 << 0 << 0 << 0.5 << 0.5 << 0.5 / 1.68 * 100;
    // Order of precedence: percentage, then sides and Decken, then the entered area. Here 10 % of
    // 1.68 m² wins, and both the 2 sides and the entered 3.0 m² are ignored.
    QTest::newRow("Prozent schlaegt Seiten") << 10.0 << 2 << 0 << 3.0 << 0.168 << 10.0;
}

void TestZuege::flaeche()
{
    DetailZug z(nullptr, DetailZug::Oben, DetailZug::Keine);
    z.setForm(1);
    // Abm2 is left out on purpose, as a square doesn't use it.
    z.setAbm1(20);
    z.setLaenge(2);
    WaermeAbgebendeFlaeche f(&z, WaermeAbgebendeFlaeche::Kachelwand);
    QFETCH(double, prozent);
    QFETCH(int, seiten);
    QFETCH(int, decken);
    QFETCH(double, eingabe);
    f.prozent = prozent;
    f.seiten = seiten;
    f.decken = decken;
    f.flaecheEingabe = eingabe;
    QTEST(f.flaeche(), "flaeche");
    QTEST(f.prozentDerZugflaeche(), "anteil");

    // Ohne Innenflaeche kein Anteil (keine Division durch 0)
    z.setLaenge(0);
    z.setAbm1(0);
    // Rows with a percentage are left out, since this check is about shares derived by dividing by
    // the inner area.
    if (prozent <= 0.0)
        QCOMPARE(f.prozentDerZugflaeche(), 0.0);
}

// flaechenTyp() is more than a getter: it adapts the stored typ to the current project type and
// creates the own record of an EigenerTyp area when needed. The order of the calls and checks in
// this test matters for that reason.
void TestZuege::flaechenTyp()
{
    WaermeAbgebendeFlaeche f(nullptr, WaermeAbgebendeFlaeche::Heizkammer);
    QCOMPARE(f.flaechenTyp().temperatur, 75.0);
    QCOMPARE(f.flaechenTyp().vorgabeDatei, QStringLiteral("vorgabe_Heizkammer.ini"));

    // Grundofen nach TR OL: Heizkammer wird Anbauwand, und so gespeichert
    Projekt::instanz()->typ = Projekt::TypGrundofen;
    // The call itself changes typ from 0 to 2. The next two checks rely on it having run first.
    QCOMPARE(f.flaechenTyp().bezeichnung, QStringLiteral("Anbauwand"));
    QCOMPARE(f.typ, int(WaermeAbgebendeFlaeche::Anbauwand));
    QVERIFY(f.schreiben().contains(QStringLiteral("\nTyp=2\n")));

    // Warmluftofen: Anbauwand wird Heizkammer
    Projekt::instanz()->typ = Projekt::TypWarmluftofen;
    QCOMPARE(f.flaechenTyp().bezeichnung, QStringLiteral("Heizkammer"));
    QCOMPARE(f.typ, int(WaermeAbgebendeFlaeche::Heizkammer));

    // An unknown type number doesn't fail but gives a record with an empty name and 20 °C.
    WaermeAbgebendeFlaeche sieben(nullptr, 7);
    QVERIFY(sieben.flaechenTyp().bezeichnung.isEmpty());
    QCOMPARE(sieben.flaechenTyp().temperatur, 20.0);

    WaermeAbgebendeFlaeche eigen(nullptr, WaermeAbgebendeFlaeche::EigenerTyp);
    QVERIFY(!eigen.eigenerTyp);
    QCOMPARE(eigen.flaechenTyp().temperatur, 20.0);
    // The record didn't exist before the first call of flaechenTyp(). From then on it belongs to
    // this area, so its temperature can be changed to 40 while the general default stays at 20.
    QVERIFY(eigen.eigenerTyp);
    eigen.eigenerTyp->temperatur = 40;
    QCOMPARE(eigen.flaechenTyp().temperatur, 40.0);
    QCOMPARE(flaechenTypVorgabe(WaermeAbgebendeFlaeche::EigenerTyp).temperatur, 20.0);
}

void TestZuege::beschreibung_data()
{
    QTest::addColumn<double>("prozent");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<int>("decken");
    QTest::addColumn<double>("eingabe");
    QTest::addColumn<QString>("text");

    // Every layer of the Aufbau becomes a line of its own, thickness first. The same text follows
    // every kind of size, so only the first line differs between the rows.
    const QString schichten = QStringLiteral("\n40 mm Schamotte\n60 mm Kachel");
    QTest::newRow("2 Seiten + 1 Decke") << 0.0 << 2 << 1 << 0.0
                                        << "2 Seiten+1 Zugabschlussfläche" + schichten;
    QTest::newRow("1 Seite") << 0.0 << 1 << 0 << 0.0 << "1 Seite" + schichten;
    QTest::newRow("2 Decken") << 0.0 << 0 << 2 << 0.0 << "2 Zugabschlussflächen" + schichten;
    QTest::newRow("12.5 %") << 12.5 << 0 << 0 << 0.0 << "12,5 % der gesamten Zugfläche" + schichten;
    QTest::newRow("1.25 m²") << 0.0 << 0 << 0 << 1.25 << "1,25 m²" + schichten;
    // Without a size the whole text is empty, although layers exist. Callers can use this to leave
    // out areas that were not filled in.
    QTest::newRow("ohne Groesse leer") << 0.0 << 0 << 0 << 0.0 << QString();
}

void TestZuege::beschreibung()
{
    WaermeAbgebendeFlaeche f(nullptr, WaermeAbgebendeFlaeche::Kachelwand);
    f.aufbau = QStringLiteral("Schamotte:40:25;Kachel:60:205;");
    QFETCH(double, prozent);
    QFETCH(int, seiten);
    QFETCH(int, decken);
    QFETCH(double, eingabe);
    f.prozent = prozent;
    f.seiten = seiten;
    f.decken = decken;
    f.flaecheEingabe = eingabe;
    QTEST(f.beschreibung(), "text");
    // The layers are given in mm but the sum comes back in m: 40 + 60 = 100 mm = 0.1. It doesn't
    // depend on the size, so it also holds for the row without one.
    QCOMPARE(f.gesamtDicke(), 0.1);   // 40 mm + 60 mm
}

void TestZuege::flaecheSchreibenLesen()
{
    WaermeAbgebendeFlaeche f(nullptr, WaermeAbgebendeFlaeche::Kachelwand);
    // The number is shortened to 1.23457 when written, while the typed expression in flaecheString
    // is kept in full next to it.
    f.flaecheEingabe = 1.23456789;
    f.flaecheString = QStringLiteral("1.2+0.03456789");
    f.aufbau = QStringLiteral("Schamotte:40:25;");
    const QString erwartet = QStringLiteral(
        "<WaermeAbgebendeFlaeche>\nTyp=1\nFlaeche=1.23457\nFlaecheString=1.2+0.03456789\nSeiten=0\n"
        "Prozent=0\nDecken=0\nAufbau=Schamotte:40:25;\n</WaermeAbgebendeFlaeche>\n");
    QCOMPARE(f.schreiben(), erwartet);

    // Eigene Art: Name und Temperatur kommen mit
    WaermeAbgebendeFlaeche eigen(nullptr, WaermeAbgebendeFlaeche::EigenerTyp);
    eigen.prozent = 12.5;
    // The fields are name, default file and temperature. The first and last are expected in the
    // saved text, directly before the closing tag.
    eigen.eigenerTyp = FlaechenTyp{QStringLiteral("Speicherbank"), QString(), 35.5};
    const QString text = eigen.schreiben();
    QVERIFY(text.contains(QStringLiteral("\nBezeichnung=Speicherbank\nTemperatur=35.5\n</")));
    WaermeAbgebendeFlaeche zurueck(nullptr, text);
    QCOMPARE(zurueck.typ, 501);
    QCOMPARE(zurueck.prozent, 12.5);
    QCOMPARE(zurueck.flaechenTyp().bezeichnung, QStringLiteral("Speicherbank"));
    QCOMPARE(zurueck.flaechenTyp().temperatur, 35.5);

    // Ohne "Temperatur" bleiben 20 °C; andere fehlende Werte ergeben 0 / leer
    WaermeAbgebendeFlaeche ohne(nullptr, QStringLiteral(
        "<WaermeAbgebendeFlaeche>\nTyp=501\nBezeichnung=Bank\nSeiten=x\n</WaermeAbgebendeFlaeche>\n"));
    QCOMPARE(ohne.flaechenTyp().temperatur, 20.0);
    QCOMPARE(ohne.flaechenTyp().bezeichnung, QStringLiteral("Bank"));
    QCOMPARE(ohne.seiten, 0);
    QVERIFY(ohne.aufbau.isEmpty());

    // Eine gelesene Flaeche einer anderen Art hat keinen eigenen Datensatz
    zurueck.lesen(erwartet);
    QVERIFY(!zurueck.eigenerTyp);
}

void TestZuege::flaecheTexteZerreissenNichts()
{
    // Zeilenumbrueche und Marken in Texten duerfen weder die Flaeche noch den
    // Zug beenden: sie werden einzeilig und mit runden Klammern geschrieben.
    DetailZug z(nullptr, DetailZug::Rechts, DetailZug::Keine);
    WaermeAbgebendeFlaeche f(&z, WaermeAbgebendeFlaeche::EigenerTyp);
    // Without the replacement the closing tag inside the name would end the block early, and the
    // second line would be read as a new type 1.
    f.eigenerTyp = FlaechenTyp{QStringLiteral("Bank</WaermeAbgebendeFlaeche>\nTyp=1"), QString(), 30.0};
    f.aufbau = QStringLiteral("Lehm</DetailZug>:50:5003;");
    f.flaecheString = QStringLiteral("0.5\r\nSeiten=4");
    z.flaechen.append(f);
    // The second area proves that the reader finds the end of the first one correctly; the length
    // of 1.5 does the same for the enclosing Zug.
    z.flaechen.append(WaermeAbgebendeFlaeche(&z, WaermeAbgebendeFlaeche::Kachelwand));
    z.setLaenge(1.5);

    const QString text = z.schreiben();
    DetailZug zurueck(nullptr, text);
    QCOMPARE(zurueck.flaechen.size(), 2);
    QCOMPARE(zurueck.laenge, 1.5);
    const WaermeAbgebendeFlaeche &g = zurueck.flaechen.at(0);
    QCOMPARE(g.typ, 501);
    QCOMPARE(g.seiten, 0);
    QCOMPARE(g.eigenerTyp->bezeichnung, QStringLiteral("Bank(/WaermeAbgebendeFlaeche) Typ=1"));
    QCOMPARE(g.aufbau, QStringLiteral("Lehm(/DetailZug):50:5003;"));
    // CR and LF together become a single space. Seiten=4 is thus part of the text and no key,
    // which is why seiten is still 0 above.
    QCOMPARE(g.flaecheString, QStringLiteral("0.5 Seiten=4"));
}

void TestZuege::flaecheGleichheit()
{
    WaermeAbgebendeFlaeche a(nullptr, WaermeAbgebendeFlaeche::Kachelwand);
    a.seiten = 2;
    a.aufbau = QStringLiteral("Schamotte:40:25;");
    // Equality means the same effect on the calculation, not identical fields.
    // DetailZug::setFlaechen() gives lists that differ only in such ignored fields the same
    // treatment, see detailSetFlaechen().
    WaermeAbgebendeFlaeche b = a;
    b.flaecheString = QStringLiteral("anders");
    b.flaecheEingabe = 7;          // zaehlt nicht, solange Seiten die Groesse geben
    b.qFlaeche = 500;
    // The own record counts for nothing here, because the type is Kachelwand and not EigenerTyp.
    b.eigenerTyp = FlaechenTyp{};
    QVERIFY(a == b);
    b.decken = 1;
    QVERIFY(a != b);

    // Nur eingegebene Flaeche: dann zaehlt sie
    WaermeAbgebendeFlaeche c(nullptr, WaermeAbgebendeFlaeche::Heizkammer);
    c.flaecheEingabe = 0.5;
    WaermeAbgebendeFlaeche d = c;
    QVERIFY(c == d);
    d.flaecheEingabe = 0.6;
    QVERIFY(c != d);
    // Back to an equal state first, so that the following inequality can only come from typ.
    d = c;
    d.typ = WaermeAbgebendeFlaeche::Anbauwand;
    QVERIFY(c != d);
}

// --- DetailZug -------------------------------------------------------------

void TestZuege::detailArtText()
{
    Nachheizflaeche nhf;
    nhf.ArtDerBerechnung = Nachheizflaeche::Graphisch;
    auto *rechts = new DetailZug(&nhf, DetailZug::Rechts, DetailZug::Oben);
    auto *links = new DetailZug(&nhf, DetailZug::Links, DetailZug::Oben);
    // Order in the list is what makes rechts the predecessor of links; vorheriger() and
    // naechster() give the neighbours in it.
    nhf.detailZuege << rechts << links;
    // The addition in brackets appears only if the direction is opposite to that of the
    // predecessor. Left after right qualifies; left after up, tested below, doesn't.
    QCOMPARE(links->artText(), QStringLiteral("nach Links (Oben)"));
    QVERIFY(links->istGegenrichtung(DetailZug::Rechts));
    QVERIFY(!links->istGegenrichtung(DetailZug::Vorne));
    // der erste Zug zeigt nie einen Zusatz
    QCOMPARE(rechts->artText(), QStringLiteral("nach Rechts"));

    rechts->richtung = DetailZug::Oben;
    QCOMPARE(links->artText(), QStringLiteral("nach Links"));

    rechts->richtung = DetailZug::Rechts;
    // Right and left are opposite again here, so only the unknown code 9 can be the reason for the
    // missing addition.
    links->subRichtung = 9;        // aus einer Datei, nicht begrenzt
    QCOMPARE(links->artText(), QStringLiteral("nach Links"));
    QCOMPARE(links->vorheriger(), rechts);
    QCOMPARE(rechts->naechster(), links);
    QVERIFY(!links->naechster());
}

// Values outside 0 to 6 become 6 (Keine), not the nearest limit: -1 turns into 6 and not into 0.
// The constructor and setSubRichtung() both follow this rule.
void TestZuege::detailRichtungBegrenzt()
{
    DetailZug z(nullptr, 9, 7);
    QCOMPARE(z.richtung, 6);
    QCOMPARE(z.subRichtung, 6);
    QVERIFY(z.artText().isEmpty());
    DetailZug n(nullptr, -1, 2);
    QCOMPARE(n.richtung, 6);
    QCOMPARE(n.subRichtung, 2);
    n.setSubRichtung(-1);
    QCOMPARE(n.subRichtung, 6);
    n.setSubRichtung(5);
    QCOMPARE(n.subRichtung, 5);
}

void TestZuege::detailUmdrehung_data()
{
    QTest::addColumn<int>("richtung");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("umdrehung");
    QTest::newRow("senkrecht: nie") << int(DetailZug::Oben) << 30.0 << 0.0;
    // 45 itself is still allowed in both directions. A larger value such as 45.5 is not cut back
    // to 45 but dropped to 0.
    QTest::newRow("vorne 45") << int(DetailZug::Vorne) << 45.0 << 45.0;
    QTest::newRow("links -45") << int(DetailZug::Links) << -45.0 << -45.0;
    QTest::newRow("vorne 45.5") << int(DetailZug::Vorne) << 45.5 << 0.0;
    // NaN fails every comparison, so a check written only as "greater than 45" would let it
    // through. It has to end up as 0 as well.
    QTest::newRow("NaN") << int(DetailZug::Rechts) << std::nan("") << 0.0;
}

void TestZuege::detailUmdrehung()
{
    QFETCH(int, richtung);
    QFETCH(double, wert);
    DetailZug z(nullptr, richtung, DetailZug::Keine);
    z.setUmdrehung(wert);
    QTEST(z.umdrehung, "umdrehung");
}

void TestZuege::detailSchreiben()
{
    DetailZug z(nullptr, DetailZug::Rechts, DetailZug::Keine);
    z.setForm(1);
    z.setAbm1(18);
    z.setAbm2(18);
    z.setLaenge(0.5);
    z.setUmdrehung(12.5);
    z.setUmlenkungen(90);
    WaermeAbgebendeFlaeche f(&z, WaermeAbgebendeFlaeche::Heizkammer);
    f.prozent = 25;
    f.aufbau = QStringLiteral("Schamotte:40:25;");
    z.flaechen.append(f);
    // The keys of the Zug come first and its areas follow as nested blocks before the closing tag.
    // FlaechenWieZug=-1 means that the Zug has areas of its own and doesn't refer to another one.
    const QString erwartet = QStringLiteral(
        "<DetailZug>\nForm=1\nAbm1=18\nAbm2=18\nLaenge=0.5\nHoehe=0<0\nUmlenkungen=90<1\n"
        "Richtung=2\nSubRichtung=6\nUmdrehung=12.5\nFlaechenWieZug=-1\n"
        "<WaermeAbgebendeFlaeche>\nTyp=0\nFlaeche=0\nFlaecheString=\nSeiten=0\nProzent=25\nDecken=0\n"
        "Aufbau=Schamotte:40:25;\n</WaermeAbgebendeFlaeche>\n</DetailZug>\n");
    QCOMPARE(z.schreiben(), erwartet);

    DetailZug zurueck(nullptr, erwartet);
    QCOMPARE(zurueck.schreiben(), erwartet);
    // Areas that were read have to point to the new Zug, because their size is calculated from its
    // geometry.
    QCOMPARE(zurueck.flaechen.at(0).zug, static_cast<BaseZug *>(&zurueck));
}

void TestZuege::detailLesen()
{
    const QString text = lies(QStringLiteral("zug_detail_flaechen.txt"));
    // Stops here if the data file is missing; otherwise the checks below would fail one after
    // another with misleading values.
    QVERIFY(!text.isEmpty());
    DetailZug z(nullptr, text);
    // Schluessel zwischen den Flaechenbloecken zaehlen nicht (Laenge=9,
    // Richtung=5, FlaechenWieZug=0 stehen dort).
    QCOMPARE(z.laenge, 1.5);
    QCOMPARE(z.richtung, 3);
    QCOMPARE(z.flaechenWieZug, -1);     // Schluessel fehlt: eigene Flaechen
    QCOMPARE(z.subRichtung, 0);         // Schluessel fehlt: 0, nicht 6
    QCOMPARE(z.umdrehung, -10.0);
    QCOMPARE(z.form, 2);
    QVERIFY(z.umlenkungenGesetzt);
    QCOMPARE(z.flaechen.size(), 2);
    QCOMPARE(z.flaechen.at(0).seiten, 2);
    QCOMPARE(z.flaechen.at(0).decken, 1);
    QCOMPARE(z.flaechen.at(1).typ, 501);
    QCOMPARE(z.flaechen.at(1).flaecheString, QStringLiteral("0.3+0.2"));
    QCOMPARE(z.flaechen.at(1).eigenerTyp->bezeichnung, QStringLiteral("Speicherbank"));
    QCOMPARE(z.flaechen.at(1).eigenerTyp->temperatur, 20.0);

    // Richtungen aus der Datei werden nicht begrenzt
    DetailZug w(nullptr, QStringLiteral("<DetailZug>\nRichtung=42\nSubRichtung=-3\nFlaechenWieZug=x\n</DetailZug>"));
    QCOMPARE(w.richtung, 42);
    QCOMPARE(w.subRichtung, -3);
    // A missing key gives -1 (own areas), but an unreadable one gives 0, which is a reference to
    // the first Zug in the list. The two cases have to be kept apart when reading.
    QCOMPARE(w.flaechenWieZug, 0);      // vorhanden, aber unlesbar: 0
}

void TestZuege::detailVorlage()
{
    Nachheizflaeche nhf;
    auto *erster = new DetailZug(&nhf, DetailZug::Oben, DetailZug::Keine);
    erster->setForm(3);
    erster->setAbm1(20);
    erster->setAbm2(30);
    erster->setLaenge(1.2);
    erster->setUmdrehung(10);     // senkrecht: ignoriert
    auto *zweiter = new DetailZug(&nhf, DetailZug::Rechts, DetailZug::Keine);
    // The template is deliberately put in second place, so that its position 1 can be told apart
    // from a default of 0.
    nhf.detailZuege << zweiter << erster;

    // Dimensions and length are copied from the template, but its areas are only referred to by
    // position. The directions come from the arguments.
    DetailZug neu(&nhf, DetailZug::Unten, DetailZug::Links, erster);
    QCOMPARE(neu.form, 3);
    QCOMPARE(neu.abm1, 20.0);
    QCOMPARE(neu.abm2, 30.0);
    QCOMPARE(neu.laenge, 1.2);
    QCOMPARE(neu.flaechenWieZug, 1);    // Position der Vorlage
    QCOMPARE(neu.subRichtung, int(DetailZug::Links));
    QCOMPARE(neu.umdrehung, 0.0);
    QVERIFY(!neu.umlenkungenGesetzt);
}

void TestZuege::detailFlaechenUebernehmen()
{
    Nachheizflaeche nhf;
    auto *quelle = new DetailZug(&nhf, DetailZug::Oben, DetailZug::Keine);
    for (int i = 0; i < 3; ++i) {
        // The source gets one area of type 1 with 10 % and two of type 0 with 20 % and 30 %. The
        // sums at the kette checks below follow from this.
        WaermeAbgebendeFlaeche f(quelle, i == 0 ? 1 : 0);
        f.prozent = 10.0 * (i + 1);
        f.aufbau = QStringLiteral("Quelle:%1:1;").arg(i);
        f.flaecheString = QStringLiteral("quelle");
        quelle->flaechen.append(f);
    }
    auto *drei = new DetailZug(&nhf, DetailZug::Rechts, DetailZug::Keine);
    for (int i = 0; i < 3; ++i) {
        WaermeAbgebendeFlaeche f(drei, 2);
        f.seiten = 4;
        f.flaecheString = QStringLiteral("eigen%1").arg(i);
        drei->flaechen.append(f);
    }
    drei->flaechenWieZug = 0;
    // Two areas against three in the source, so this Zug can't be matched one by one and takes the
    // other path: its list is replaced.
    auto *zwei = new DetailZug(&nhf, DetailZug::Links, DetailZug::Keine);
    zwei->flaechen.append(WaermeAbgebendeFlaeche(zwei, 2));
    zwei->flaechen.append(WaermeAbgebendeFlaeche(zwei, 2));
    zwei->flaechenWieZug = 0;
    // Verweis auf einen Zug, der selbst verweist: die Kette wird verfolgt
    auto *kette = new DetailZug(&nhf, DetailZug::Vorne, DetailZug::Keine);
    kette->flaechenWieZug = 1;
    // The positions are quelle 0, drei 1, zwei 2 and kette 3. The numbers in flaechenWieZug refer
    // to this order, so inserting a Zug here would redirect them.
    nhf.detailZuege << quelle << drei << zwei << kette;

    // Gleich viele: Werte uebernommen, flaecheString bleibt
    const QList<WaermeAbgebendeFlaeche> &d = drei->waermeAbgebendeFlaechen();
    QCOMPARE(d.size(), 3);
    QCOMPARE(d.at(0).typ, 1);
    QCOMPARE(d.at(1).prozent, 20.0);
    QCOMPARE(d.at(2).aufbau, QStringLiteral("Quelle:2:1;"));
    QCOMPARE(d.at(2).seiten, 0);
    QCOMPARE(d.at(2).flaecheString, QStringLiteral("eigen2"));
    QCOMPARE(d.at(2).zug, static_cast<BaseZug *>(drei));

    // Andere Anzahl: ersetzt durch eigene Kopien
    const QList<WaermeAbgebendeFlaeche> &z = zwei->waermeAbgebendeFlaechen();
    QCOMPARE(z.size(), 3);
    // As whole areas are copied here, the text comes from the source, unlike in the case with
    // equal numbers. The back pointer must still be the receiving Zug.
    QCOMPARE(z.at(1).flaecheString, QStringLiteral("quelle"));
    for (const WaermeAbgebendeFlaeche &f : z)
        QCOMPARE(f.zug, static_cast<BaseZug *>(zwei));

    // Leere eigene Liste: Kopien ueber zwei Verweise hinweg
    QCOMPARE(kette->waermeAbgebendeFlaechen().size(), 3);
    QCOMPARE(kette->flaechen.at(2).aufbau, QStringLiteral("Quelle:2:1;"));
    QCOMPARE(kette->prozentKachel(), 10.0);
    // prozentRueck() adds up the areas that are not Kachelwand: 20 + 30 = 50. The single
    // Kachelwand gives the 10 % above.
    QCOMPARE(kette->prozentRueck(), 50.0);

    // Verweis ins Leere oder auf sich selbst: Flaechen bleiben
    auto *allein = new DetailZug(&nhf, DetailZug::Hinten, DetailZug::Keine);
    nhf.detailZuege << allein;
    allein->flaechenWieZug = 99;
    QVERIFY(allein->waermeAbgebendeFlaechen().isEmpty());
    // Position 4 is the Zug itself, as it was appended after the four others.
    allein->flaechenWieZug = 4;
    QVERIFY(allein->waermeAbgebendeFlaechen().isEmpty());

    // Gespeichert wird die eigene Liste, ohne sie vorher anzugleichen
    quelle->flaechen[0].aufbau = QStringLiteral("Neu:1:1;");
    QVERIFY(!drei->schreiben().contains(QStringLiteral("Neu:1:1;")));
    QVERIFY(drei->schreiben().contains(QStringLiteral("Quelle:0:1;")));
}

void TestZuege::detailFlaechenRing()
{
    // Verweise im Ring (0 -> 2 -> 1 -> 0) und ein Zug, der auf sich selbst
    // verweist (3), aus einer Datei: jeder Zug wird hoechstens einmal
    // besucht, der Ring endet beim letzten noch nicht besuchten Zug.
    Nachheizflaeche nhf;
    // The blocks are cut out in file order, and this order gives the positions the references use.
    // The check of the number also catches a file that could not be read.
    const QStringList bloecke = getBereiche(lies(QStringLiteral("zug_detail_ring.txt")),
                                            QStringLiteral("<DetailZug>"), QStringLiteral("</DetailZug>"));
    QCOMPARE(bloecke.size(), 4);
    for (const QString &b : bloecke)
        nhf.detailZuege << new DetailZug(&nhf, b);

    // 0 -> 2 -> 1 (1 verweist auf den besuchten Zug 0): 1 gilt unveraendert
    QCOMPARE(nhf.detailZuege.at(0)->waermeAbgebendeFlaechen().at(0).aufbau, QStringLiteral("B:20:2;"));
    // Read directly from the field without another call: asking Zug 0 has already updated Zug 2 on
    // the way, with the values of Zug 1.
    QCOMPARE(nhf.detailZuege.at(2)->flaechen.at(0).prozent, 20.0);
    QCOMPARE(nhf.detailZuege.at(1)->flaechen.at(0).prozent, 20.0);
    QCOMPARE(nhf.detailZuege.at(3)->waermeAbgebendeFlaechen().at(0).aufbau, QStringLiteral("D:40:4;"));
    QCOMPARE(nhf.detailZuege.at(3)->prozentRueck(), 40.0);
    // Pruefung und Bericht laufen ueber dieselben Verweise
    nhf.detailZuege.at(1)->pruefen();
    QVERIFY(!nhf.detailZuege.at(2)->berichtText1().isEmpty());
}

void TestZuege::detailSetFlaechen()
{
    Nachheizflaeche nhf;
    auto *quelle = new DetailZug(&nhf, DetailZug::Oben, DetailZug::Keine);
    WaermeAbgebendeFlaeche f(quelle, 1);
    f.prozent = 30;
    quelle->flaechen.append(f);
    auto *z = new DetailZug(&nhf, DetailZug::Rechts, DetailZug::Keine);
    z->flaechenWieZug = 0;
    nhf.detailZuege << quelle << z;

    // Gleiche Liste (wie der Dialog sie zurueckgibt): Verweis bleibt
    QList<WaermeAbgebendeFlaeche> liste = z->waermeAbgebendeFlaechen();
    liste[0].flaecheString = QStringLiteral("nur Text");
    // setFlaechen() compares the list with the current areas using their equality. A difference in
    // flaecheString alone doesn't count, so the reference to Zug 0 is kept.
    z->setFlaechen(liste);
    QCOMPARE(z->flaechenWieZug, 0);

    // Geaenderte Liste: eigene Flaechen, auch nach Speichern und Lesen
    liste[0].prozent = 35;
    // The pointer is cleared to show that setFlaechen() sets it to the receiving Zug and doesn't
    // rely on what the caller passes in.
    liste[0].zug = nullptr;
    z->setFlaechen(liste);
    QCOMPARE(z->flaechenWieZug, -1);
    QCOMPARE(z->flaechen.at(0).zug, static_cast<BaseZug *>(z));
    DetailZug zurueck(&nhf, z->schreiben());
    QCOMPARE(zurueck.flaechenWieZug, -1);
    QCOMPARE(zurueck.flaechen.at(0).prozent, 35.0);
}

void TestZuege::detailProzentUndBericht()
{
    DetailZug z(nullptr, DetailZug::Rechts, DetailZug::Keine);
    z.setForm(1);
    z.setAbm1(20);
    z.setLaenge(2);     // innen 1,68 m²
    QCOMPARE(z.prozentKachel(), 0.0);
    QVERIFY(z.berichtText1().isEmpty());

    WaermeAbgebendeFlaeche k1(&z, 1);
    k1.prozent = 25;
    k1.aufbau = QStringLiteral("Kachel:60:205;");
    WaermeAbgebendeFlaeche k2(&z, 1);
    k2.seiten = 1;      // 0,4 von 1,68 m²
    k2.aufbau = QStringLiteral("Kachel:50:205;");
    WaermeAbgebendeFlaeche h(&z, 0);
    h.flaecheEingabe = 0.84;
    h.aufbau = QStringLiteral("Schamotte:40:25;");
    // The Heizkammer area is put between the two Kachelwand areas, so the reports have to pick by
    // type and not by position.
    z.flaechen << k1 << h << k2;

    // 25 + 0.4 / 1.68 * 100 is about 48.81 %. The area given in sides is first converted to a
    // share of the 1.68 m² so that the two can be added.
    QCOMPARE(z.prozentKachel(), 25.0 + 0.4 / 1.68 * 100);
    QCOMPARE(z.prozentRueck(), 50.0);
    // The line of dashes stands only between two areas, not before the first or after the last
    // one.
    QCOMPARE(z.berichtText1(), QStringLiteral("25 % der gesamten Zugfläche\n60 mm Kachel\n----------\n"
                                              "1 Seite\n50 mm Kachel"));
    QCOMPARE(z.berichtText2(), QStringLiteral("0,84 m²\n40 mm Schamotte"));
}

void TestZuege::detailAusAltZug()
{
    Projekt::instanz()->typ = Projekt::TypGrundofen;
    // The first text is the Rueckwand, the second the Kachelwand. Parts are separated by "$$" and
    // have the fields sides, percentage, Decken, area and Aufbau, separated by "*". "2*0*1*0*..."
    // is thus 2 sides and 1 Decke.
    AltZug alt(true, 3, 1.2, 2, 20.0, 25.0,
               QStringLiteral("0*0*0*1.5*Lehm:50:5003;"),
               QStringLiteral("0*25*0*0*Schamotte:40:25;$$2*0*1*0*Kachel:60:205;"));
    alt.umlenkungenWert = 180;
    alt.umlenkungenGesetzt = true;
    alt.hoeheWert = 0.5;
    // The direction comes from the old Zug, the last argument is the SubRichtung. 9 is out of
    // range and becomes 6, as with the other constructor.
    DetailZug z(nullptr, alt, 9);
    QCOMPARE(z.richtung, 3);
    QCOMPARE(z.subRichtung, 6);
    QCOMPARE(z.laenge, 1.2);
    QCOMPARE(z.form, 2);
    QCOMPARE(z.abm2, 25.0);
    QVERIFY(z.umlenkungenGesetzt);
    QCOMPARE(z.umlenkungenWert, 180.0);
    // Value and flag are taken over separately: the old Zug has a height of 0.5 but no flag set
    // for it, so the height arrives unfixed.
    QVERIFY(!z.hoeheGesetzt);
    QCOMPARE(z.hoeheWert, 0.5);
    QCOMPARE(z.flaechenWieZug, -1);

    // Kachelwand zuerst, leere Teile entfallen
    QCOMPARE(z.flaechen.size(), 3);
    QCOMPARE(z.flaechen.at(0).typ, 1);
    QCOMPARE(z.flaechen.at(0).prozent, 25.0);
    QCOMPARE(z.flaechen.at(0).aufbau, QStringLiteral("Schamotte:40:25;"));
    QCOMPARE(z.flaechen.at(1).seiten, 2);
    QCOMPARE(z.flaechen.at(1).decken, 1);
    QCOMPARE(z.flaechen.at(1).prozent, 0.0);
    // Rueckwand beim Grundofen nach TR OL: Anbauwand
    QCOMPARE(z.flaechen.at(2).typ, 2);
    QCOMPARE(z.flaechen.at(2).flaecheEingabe, 1.5);
    QCOMPARE(z.flaechen.at(2).zug, static_cast<BaseZug *>(&z));

    Projekt::instanz()->typ = Projekt::TypWarmluftofen;
    // Neither the direction nor the area text can be used. The direction becomes 6, and the
    // damaged part still gives one area, with 0 for unreadable fields and an empty Aufbau.
    AltZug kaputt(true, -4, 0, 0, 0, 0, QStringLiteral("x*y"), QString());
    DetailZug k(nullptr, kaputt, 2);
    QCOMPARE(k.richtung, 6);
    QCOMPARE(k.flaechen.size(), 1);
    QCOMPARE(k.flaechen.at(0).typ, 0);
    QCOMPARE(k.flaechen.at(0).flaecheEingabe, 0.0);
    QVERIFY(k.flaechen.at(0).aufbau.isEmpty());
}

void TestZuege::detailSelektieren()
{
    Nachheizflaeche nhf;
    nhf.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    auto *a = new DetailZug(&nhf, DetailZug::Oben, DetailZug::Keine);
    auto *b = new DetailZug(&nhf, DetailZug::Rechts, DetailZug::Keine);
    nhf.detailZuege << a << b;
    // Called after the list is filled, before rows are checked: the row of a Zug in the table is
    // its position in detailZuege, so b is expected in row 1.
    nhf.aktualisieren();

    // Aus der Zeichnung: die Zeile wird die aktuelle; der Rueckruf der
    // Tabelle in die Auswahl kehrt sofort zurueck.
    b->setSelektiert(true, 0);
    QVERIFY(b->selektiert);
    QCOMPARE(nhf.auswahl->currentIndex().row(), 1);

    // Aus der Tabelle: nur der Zustand
    a->setSelektiert(true, 1);
    QVERIFY(a->selektiert);
    // The current row stays at b although a was selected, because a selection coming from the
    // table must not be sent back to it.
    QCOMPARE(nhf.auswahl->currentIndex().row(), 1);
    a->setSelektiert(false, 2);
    QVERIFY(!a->selektiert);
}

// --- Kopie -----------------------------------------------------------------

void TestZuege::kopieIstTief()
{
    Nachheizflaeche alt;
    Nachheizflaeche neu;
    DetailZug d(&alt, DetailZug::Links, DetailZug::Oben);
    d.setLaenge(1.5);
    d.setUmdrehung(20);
    // The owner has no Zug at position 3. The copy only has to keep the number; nothing in this
    // test follows the reference.
    d.flaechenWieZug = 3;
    WaermeAbgebendeFlaeche f(&d, WaermeAbgebendeFlaeche::EigenerTyp);
    f.eigenerTyp = FlaechenTyp{QStringLiteral("Bank"), QString(), 30.0};
    f.aufbau = QStringLiteral("Lehm:50:5003;");
    d.flaechen.append(f);

    // kopie() hands over a new object that the caller has to delete, hence the unique_ptr. The
    // cast shows that the real class survives although the return type is BaseZug.
    std::unique_ptr<BaseZug> k(d.kopie(&neu));
    auto *kd = dynamic_cast<DetailZug *>(k.get());
    QVERIFY(kd);
    QCOMPARE(kd->besitzer, &neu);
    QCOMPARE(kd->schreiben(), d.schreiben());
    // If the areas of the copy still pointed to the original, their size would follow its
    // geometry, and the pointer would dangle once the original is deleted.
    QCOMPARE(kd->flaechen.at(0).zug, static_cast<BaseZug *>(kd));

    // Aenderungen an der Kopie lassen das Original stehen
    kd->flaechen[0].aufbau = QStringLiteral("Anders:1:1;");
    kd->flaechen[0].eigenerTyp->bezeichnung = QStringLiteral("Anders");
    kd->setLaenge(9);
    QCOMPARE(d.flaechen.at(0).aufbau, QStringLiteral("Lehm:50:5003;"));
    QCOMPARE(d.flaechen.at(0).eigenerTyp->bezeichnung, QStringLiteral("Bank"));
    QCOMPARE(d.laenge, 1.5);
    QCOMPARE(d.flaechen.at(0).zug, static_cast<BaseZug *>(&d));

    SimpleZug s(&alt, 2, 20.0, 20.0, 2.0, 90, -2.0, 25.0, 25.0);
    // Fills the list of the table Zug before it is copied, so that the area at index 1 of the copy
    // can be checked below.
    s.waermeAbgebendeFlaechen();
    std::unique_ptr<BaseZug> ks(s.kopie(&neu));
    auto *kss = dynamic_cast<SimpleZug *>(ks.get());
    QVERIFY(kss);
    QCOMPARE(kss->schreiben(), s.schreiben());
    QCOMPARE(kss->besitzer, &neu);
    QCOMPARE(kss->flaechen.at(1).zug, static_cast<BaseZug *>(kss));
    kss->prozentKachelWert = 80;
    QCOMPARE(s.prozentKachelWert, 25.0);
    // The percentage of the original is still 25, so its first area is 25 % of 1.68 m² = 0.42 m²,
    // even though the copy now has 80 %.
    QCOMPARE(s.waermeAbgebendeFlaechen().at(0).flaeche(), 0.42);
}

void TestZuege::unbekannteFormAusDatei()
{
    // Eine Form 7 aus einer verdorbenen Datei gibt keinen NaN-Querschnitt
    SimpleZug z(nullptr, QStringLiteral("<SimpleZug>\nForm=7\nAbm1=20\nAbm2=15\nLaenge=1\n</SimpleZug>"));
    // An unknown form falls back to rectangular, the form that uses both dimensions: 0.2 m * 0.15
    // m = 0.03 m².
    QCOMPARE(z.getForm(), 2);
    QVERIFY(qIsFinite(z.querschnittsflaeche()));
    QVERIFY(qAbs(z.querschnittsflaeche() - 0.03) < 1e-12);   // 20 cm x 15 cm
}

// Runs the tests with a QCoreApplication only, so no display is needed and widgets can't be used
// in them. The moc file included below is needed because a class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestZuege)
#include "tst_zuege.moc"
