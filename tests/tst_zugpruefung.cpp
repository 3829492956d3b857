// Zuege: Pruefung, Anwendbarkeit der vereinfachten Verfahren, Bauart- und
// Abstandsklasse, Anforderungstext, Ergebnisbloecke und Ausdruckabschnitt;
// dazu die Stellen, an denen Grundofen, Backofen und Herd darauf zugreifen.
#include "testumgebung.h"

#include "datensaetze/backofen.h"
#include "ofenrechnung/detailzug.h"
#include "kern/global.h"
#include "datensaetze/grundofen.h"
#include "datensaetze/grundofen15544.h"
#include "datensaetze/herd.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "ofenrechnung/simplezug.h"
#include "kern/textdatei.h"
#include "ofenrechnung/waermeabgebendeflaeche.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

namespace {

// A file that can't be read gives only a warning, and the test runs on with whatever text came
// back, so the failure shows up in the comparison that uses the template.
QString datei(const QString &name)
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten(name), &ok);
    if (!ok)
        qWarning("Testdatei fehlt: %s", qPrintable(name));
    return text;
}

// An ordinary function, in spite of its name: the parenthesis after u8 keeps the compiler from
// reading it as the literal prefix. It keeps umlauts, m² and the real minus sign intact, since the
// expected texts are compared exactly.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Zwei Tabellenzuege: liegend rund 20 cm, 3 m, 25 % Kachelwand;
// Sturzzug 20 x 25 cm, 1,25 m, 12,5 % / 10 %.
void tabellenZuege(Nachheizflaeche &n)
{
    // The procedure is set in the field directly, so calling this helper also switches a
    // Nachheizflaeche that was set to something else. Tests that need another procedure must set
    // it after this call.
    n.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    auto *a = new SimpleZug(&n, nullptr);
    a->art = SimpleZug::Liegend;
    // The report tests show how form is read: 0 prints as rund, 1 as quadratisch, 2 as rechteckig.
    // Just the rectangular Zug has a second side, so abm2 is left alone here.
    a->form = 0;
    a->abm1 = 20;
    a->laenge = 3.0;
    a->prozentKachelWert = 25;
    a->prozentRueckWert = 0;
    auto *b = new SimpleZug(&n, nullptr);
    b->art = SimpleZug::Sturzzug;
    b->form = 2;
    b->abm1 = 20;
    b->abm2 = 25;
    b->laenge = 1.25;
    b->prozentKachelWert = 12.5;
    b->prozentRueckWert = 10;
    // The order matters, because tests address the Zuege by index and messages count from 1: index
    // 1 is "Zug 2". The lengths add up to 3 + 1,25 = 4,25 m. The Umlenkungen are not set, and the
    // tests expect 90 degrees for each of the two.
    n.simpleZuege << a << b;
}

// Zwei graphische Zuege ohne gegenseitige Verweise: 1 m nach oben,
// quadratisch 20 cm, mit Kachelwand (2 Seiten) und Heizkammer (0,25 m²);
// 0,75 m nach rechts, 20 x 25,5 cm, um 12,5 Grad gedreht, ohne Flaechen.
void graphischeZuege(Nachheizflaeche &n)
{
    n.ArtDerBerechnung = Nachheizflaeche::Graphisch;
    auto *a = new DetailZug(&n, DetailZug::Oben, DetailZug::Keine);
    a->form = 1;
    a->abm1 = 20;
    a->laenge = 1.0;
    WaermeAbgebendeFlaeche kachel(a, WaermeAbgebendeFlaeche::Kachelwand);
    kachel.seiten = 2;
    kachel.aufbau = QStringLiteral("Kachel:40:205;");
    WaermeAbgebendeFlaeche kammer(a, WaermeAbgebendeFlaeche::Heizkammer);
    // This area is entered as a number, while the Kachelwand above is given by its count of sides.
    // The report therefore prints "0,25 m²" for one and "2 Seiten" for the other.
    kammer.flaecheEingabe = 0.25;
    kammer.aufbau = QStringLiteral("Schamotte:50:25;");
    // Later tests rely on this order: index 0 is the Kachelwand, index 1 the Heizkammer.
    a->setFlaechen({kachel, kammer});
    auto *b = new DetailZug(&n, DetailZug::Rechts, DetailZug::Keine);
    b->form = 2;
    b->abm1 = 20;
    b->abm2 = 25.5;
    b->laenge = 0.75;
    b->setUmdrehung(12.5);
    // The total length is 1 + 0,75 = 1,75 m. Going from up to right makes a turn of 90 degrees,
    // which the result blocks expect at the second Zug.
    n.detailZuege << a << b;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, and init() runs before each row. The tests share the
// project instance and the global object, so whatever a test changes there has to be put back by
// init().
class TestZugpruefung : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    void initTestCase();
    void init();

    void pruefenOhneZuege();
    void pruefenZugfehler();
    void pruefenFlaechenNurAusserhalb15544();
    void pruefenMindestzuglaengeGerundet_data();
    void pruefenMindestzuglaengeGerundet();
    void abgelehnteLaengeZaehltNicht_data();
    void abgelehnteLaengeZaehltNicht();
    void getippteZahlWieGespeichert_data();
    void getippteZahlWieGespeichert();

    void anwendbarkeit_data();
    void anwendbarkeit();
    void anwendbarkeitGrundofenBraunkohle();

    void bauartUndAbstandTabellarisch_data();
    void bauartUndAbstandTabellarisch();
    void bauartUndAbstandGraphisch();
    void klassentexte();

    void anforderungenDiagramm();
    void anforderungenVereinfacht();
    void anforderungenZuege();

    void ergebnisbloecke();
    void ergebnisbloecke15544();
    void ergebnisbloeckeLeer_data();
    void ergebnisbloeckeLeer();

    void berichtTabellarisch();
    void berichtGraphisch_data();
    void berichtGraphisch();
    void berichtGraphischBild();
    void berichtBildOhneAusgabeordner();
    void berichtVereinfacht_data();
    void berichtVereinfacht();
    void berichtDiagramm_data();
    void berichtDiagramm();
    void berichtBloeckeGierig();

    void grundoefenPruefenDieZuege();
    void backofenUndHerdZuege();
};

// Runs once before everything else. init() already writes through the global pointer, so the
// object has to exist by then.
void TestZugpruefung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

// Gives each test and each data row the same start: a reset project of type Grundofen, an output
// folder inside the test environment and no picture left from an earlier run.
void TestZugpruefung::init()
{
    Projekt *p = Projekt::instanz();
    // The reset has to come before the assignments below, otherwise it could undo them.
    p->zuruecksetzen();
    p->typ = Projekt::TypGrundofen;
    // Version 1 makes the messages name TROL 04/2010, version 0 TROL 2006, as the rows of
    // anwendbarkeit_data() show.
    p->TROLVersion = 1;
    // Set again each time because berichtBildOhneAusgabeordner() empties it.
    global->WAusdruckDir = umgebung.pfad();
    // berichtTabellarisch() expects that no picture is written, so a leftover from a graphical
    // test would make it fail.
    QFile::remove(umgebung.pfad(QStringLiteral("zuege2d.png")));
}

// ---------------------------------------------------------------------------
// pruefen
// ---------------------------------------------------------------------------

void TestZugpruefung::pruefenOhneZuege()
{
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Graphisch;
    // Old text that has to disappear: pruefen() replaces the messages and does not append to them.
    n.meldungen = QStringLiteral("alt");
    // The return value says that something was found: true means there are messages, false means
    // the input passed.
    QVERIFY(n.pruefen());
    QCOMPARE(n.meldungen, u8("Es sind keine Züge definiert worden.\n"));

    // Die beiden Verfahren ohne Zuege pruefen ausserhalb DIN EN 15544 nichts.
    n.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    // A check without findings must also empty the message from the call before.
    QVERIFY(!n.pruefen());
    QCOMPARE(n.meldungen, QString());
}

void TestZugpruefung::pruefenZugfehler()
{
    // Zug 2 ist zu schmal und hat keine Laenge: beide Zeilen als Liste, die
    // Breite mit Wert und Bereich.
    Nachheizflaeche n;
    tabellenZuege(n);
    n.simpleZuege[1]->abm1 = 3;
    n.simpleZuege[1]->laenge = 0;
    QVERIFY(n.pruefen());
    // All faults of one Zug are gathered in a single list, the length before the width, although
    // the width was changed first. The allowed range is part of each line, so the limits 5 to 150
    // cm and 0,01 to 20 m are pinned down here too.
    QCOMPARE(n.meldungen,
             u8("Zug 2: <ul><li>Die Länge des Zuges fehlt (0 m, möglich sind 0,01 bis 20 m).</li><li>Breite des Zugquerschnitts (b): 3 cm liegt "
                "außerhalb des möglichen Bereichs (5 bis 150 cm).</li></ul>\n"));
    // Eine negative Laenge fehlt nicht, sie ist unmoeglich (vorher "fehlt")
    n.simpleZuege[1]->abm1 = 20;
    // A length of 0 counts as not entered, a negative one as entered but out of range, hence the
    // different wording. The expected text has the typographic minus sign, not a hyphen.
    n.simpleZuege[1]->laenge = -5;
    QVERIFY(n.pruefen());
    QCOMPARE(n.meldungen, u8("Zug 2: <ul><li>Länge des Zuges: −5 m liegt außerhalb des möglichen Bereichs "
                             "(0,01 bis 20 m).</li></ul>\n"));

    n.simpleZuege[1]->abm1 = 20;
    n.simpleZuege[1]->laenge = 1.25;
    // With both values valid again the result has to go back to false, so no fault may stick from
    // the previous calls.
    QVERIFY(!n.pruefen());
    QCOMPARE(n.meldungen, QString());
}

void TestZugpruefung::pruefenFlaechenNurAusserhalb15544()
{
    Nachheizflaeche n;
    tabellenZuege(n);
    for (SimpleZug *z : n.simpleZuege)
        z->prozentKachelWert = z->prozentRueckWert = 0;
    // Both Zuege are valid in themselves, but with 0 % on either wall there is no surface left to
    // give off heat, and that is reported as one message for the whole.
    QVERIFY(n.pruefen());
    QCOMPARE(n.meldungen, u8("Es sind keine wärmeabgebenden Zugflächen definiert worden.\n"));

    // Nach DIN EN 15544 zaehlt nur die Laenge: 4,25 m gegen 4 kW x 1 h
    // (m = 4 / 3,25, Mindestlaenge 1,3 x 1,109 = 1,44 m).
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen15544;
    p->grundofen15544.QN = {4, true};
    p->grundofen15544.Speicherdauer = 1;
    // The same Zuege without surfaces now pass, since 4,25 m is well above the minimum of 1,44 m.
    QVERIFY(!n.pruefen());
    QCOMPARE(n.meldungen, QString());
}

void TestZugpruefung::pruefenMindestzuglaengeGerundet_data()
{
    // QN 6,5 kW, 8 h: m = 6,5 x 8 / 3,25 = 16 kg, Mindestlaenge 1,3 x 4 = 5,2 m
    QTest::addColumn<double>("laenge");
    // An empty message stands for a length that passes. The test derives the expected return value
    // from it.
    QTest::addColumn<QString>("meldung");
    // The length is rounded to two decimals before it is compared: 5,194 becomes 5,19 and falls
    // short of 5,2, while 5,196 in the next row becomes 5,20 and is enough, although the raw value
    // lies below the limit.
    QTest::newRow("5,194 m ist gerundet 5,19") << 5.194
        << u8("Tatsächliche Zuglänge (5,19 m) unterschreitet die Mindestzuglänge (5,2 m).\n");
    QTest::newRow("5,196 m ist gerundet 5,20") << 5.196 << QString();
    QTest::newRow("ohne Zuglaenge") << 0.0
        << u8("Tatsächliche Zuglänge (0 m) unterschreitet die Mindestzuglänge (5,2 m).\n");
}

void TestZugpruefung::pruefenMindestzuglaengeGerundet()
{
    QFETCH(double, laenge);
    QFETCH(QString, meldung);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen15544;
    p->grundofen15544.QN = {6.5, true};
    p->grundofen15544.Speicherdauer = 8;
    // The expected minimum of 5,2 m is worked out for a stove without Luftspalt, so the switch is
    // set openly here.
    p->grundofen15544.Luftspalt = false;

    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    // In the simplified procedure the length comes from this input field; no Zuege are needed for
    // the check.
    n.GesamtLaenge = laenge;
    QCOMPARE(n.pruefen(), !meldung.isEmpty());
    QCOMPARE(n.meldungen, meldung);

    // Dasselbe mit graphischen Zuegen derselben Gesamtlaenge
    if (laenge > 0.0) {
        // Also switches the object to the graphical procedure, so the length now comes from the
        // Zuege and GesamtLaenge no longer decides. The row with 0 m is left out, because the
        // second Zug would get -1 m and report a fault of its own.
        graphischeZuege(n);
        // The first Zug is 1 m long and the second takes the rest: for 5,194 m that is 4,194 m.
        n.detailZuege[1]->laenge = laenge - 1.0;
        QCOMPARE(n.pruefen(), !meldung.isEmpty());
        QCOMPARE(n.meldungen, meldung);
    }
}

// Eine abgelehnte Laenge (die rote Zelle der Zugtabelle) zaehlt in keiner
// Summe: die Zuglaenge ist die der uebrigen Zuege, der Zug selbst nennt
// seinen Fehler einmal. QN 6,5 kW, 8 h: Mindestzuglaenge 5,2 m (s. o.);
// Zug 1 hat 3 m.
void TestZugpruefung::abgelehnteLaengeZaehltNicht_data()
{
    QTest::addColumn<double>("laenge");
    QTest::addColumn<QString>("zug2");
    // mit dem Minuszeichen, nicht dem Bindestrich
    QTest::newRow("negativ") << -5.0 << u8("Länge des Zuges: −5 m liegt außerhalb des möglichen Bereichs (0,01 bis 20 m)");
    QTest::newRow("leer") << 0.0 << u8("Die Länge des Zuges fehlt (0 m, möglich sind 0,01 bis 20 m).");
    // Just the start of the message is given. The digit groups are written with plain spaces,
    // because the test turns the non-breaking ones into plain ones before it compares.
    QTest::newRow("zu lang") << 99999999.0 << u8("Länge des Zuges: 99 999 999 m");
}

void TestZugpruefung::abgelehnteLaengeZaehltNicht()
{
    QFETCH(double, laenge);
    QFETCH(QString, zug2);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen15544;
    p->grundofen15544.QN = {6.5, true};
    p->grundofen15544.Speicherdauer = 8;
    p->grundofen15544.Luftspalt = false;

    // The casts make this a list of plain int, which is the type the loop variable is compared in.
    // Both procedures have to treat a rejected length alike.
    for (int art : {int(Nachheizflaeche::Tabellarisch), int(Nachheizflaeche::Graphisch)}) {
        Nachheizflaeche n;
        if (art == Nachheizflaeche::Tabellarisch) {
            tabellenZuege(n);
            n.simpleZuege[0]->laenge = 3.0;
            n.simpleZuege[1]->laenge = laenge;
        } else {
            graphischeZuege(n);
            n.detailZuege[0]->laenge = 3.0;
            n.detailZuege[1]->laenge = laenge;
        }
        // Each row would spoil a plain sum in its own way: -5 m would give -2 m, and 99 999 999 m
        // would hide that the stove falls short of its minimum. The rejected Zug therefore has to
        // count as nothing.
        QCOMPARE(n.gesamtLaenge(), 3.0);
        QVERIFY(n.pruefen());
        // Works on a copy, because replace() changes the string it is called on.
        const QString m = QString(n.meldungen).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
        // The fault must show up once, not a second time through the check of the total length.
        QCOMPARE(m.count(QStringLiteral("Zug 2:")), 1);
        QVERIFY2(m.contains(zug2), qPrintable(m));
        QVERIFY2(!m.contains(QStringLiteral("Zug 1:")), qPrintable(m));
        // The shortfall is the last message, after the faults of the single Zuege, and it names 3
        // m, the length of the valid Zug alone.
        QVERIFY2(m.endsWith(u8("Tatsächliche Zuglänge (3 m) unterschreitet die Mindestzuglänge (5,2 m).\n")),
                 qPrintable(m));
    }
}

// Eine in die Zugtabelle getippte Zahl gilt so, wie die Projektdatei sie
// haelt (sechs gueltige Stellen), damit Fenster und Datei mit demselben Wert
// rechnen. Eine Zahl, die ihre Zeile auch gespeichert ablehnt, bleibt, wie
// getippt, in der Zelle, in der Meldung und in der Datei (vorher: 99 999 999 cm
// hiess "100 000 000 cm", gespeichert 1e+08).
void TestZugpruefung::getippteZahlWieGespeichert_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<double>("getippt");
    QTest::addColumn<double>("gehalten");
    QTest::addColumn<QString>("datei");     // die Zeile in der Datei
    QTest::addColumn<QString>("meldung");   // Anfang der Zeile von Zug 2; leer: keine
    const int L = Nachheizflaeche::SpalteLaenge, B = Nachheizflaeche::SpalteAbm1, H = Nachheizflaeche::SpalteHoehe;
    // Six significant digits would turn this into 1e+08. Since the value is out of range either
    // way, it is kept as typed in the cell, the message and the file.
    QTest::newRow("riesig, wie getippt") << B << 99999999.0 << 99999999.0 << "Abm1=99999999"
                                         << u8("Zug 2: Breite des Zugquerschnitts (b): 99 999 999 cm liegt außerhalb");
    QTest::newRow("Hoehe riesig, wie getippt") << H << 123456789.0 << 123456789.0 << "Hoehe=123456789<1"
                                               << u8("Zug 2: Wirksame Höhe des Zuges: 123 456 789 m liegt außerhalb");
    QTest::newRow("0 mit Zahl") << L << 0.0 << 0.0 << "Laenge=0"
                                << u8("Zug 2: Die Länge des Zuges fehlt (0 m, möglich sind 0,01 bis 20 m).");
    QTest::newRow("1,35 wie getippt") << L << 1.35 << 1.35 << "Laenge=1.35" << QString();
    // An accepted number is cut to six significant digits as soon as it is entered: 1.2345678 is
    // held as 1.23457 and written the same way. In the next row 4.9999996 becomes 5, which is
    // exactly the lower limit and so passes.
    QTest::newRow("sieben Stellen wie gespeichert") << L << 1.2345678 << 1.23457 << "Laenge=1.23457" << QString();
    // gespeichert 5 cm: gilt im Fenster wie in der Datei
    QTest::newRow("knapp unter 5 cm, gespeichert 5") << B << 4.9999996 << 5.0 << "Abm1=5" << QString();
}

void TestZugpruefung::getippteZahlWieGespeichert()
{
    QFETCH(int, spalte);
    QFETCH(double, getippt);
    QFETCH(double, gehalten);
    // Hides the helper function datei() within this test; here it is the expected line of the
    // project file.
    QFETCH(QString, datei);
    QFETCH(QString, meldung);
    Nachheizflaeche n;
    tabellenZuege(n);
    // Goes through the model like an edit in the table, unlike the tests that write to the fields,
    // because the rounding belongs to the input. Row 1 is the second Zug.
    QVERIFY(n.setData(n.index(1, spalte), getippt, Qt::EditRole));
    QCOMPARE(n.data(n.index(1, spalte), Qt::EditRole).toDouble(), gehalten);
    // Cutting at the opening tag leaves the text before the first Zug as part 0, so part 2 is the
    // second Zug.
    const QString zug2 = n.schreiben().section(QStringLiteral("<SimpleZug>"), 2, 2);
    // The line breaks on both sides force a match of the whole line. Without them "Abm1=5" would
    // also be found in "Abm1=50".
    QVERIFY2(zug2.contains(QLatin1Char('\n') + datei + QLatin1Char('\n')), qPrintable(zug2));
    const QString fehler = n.zugFehler().join(QLatin1Char('\n')).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    // No expected message means that the list of faults has to be empty, not just that it lacks a
    // certain text.
    if (meldung.isEmpty())
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    else
        QVERIFY2(fehler.startsWith(meldung), qPrintable(fehler));
}

// ---------------------------------------------------------------------------
// anwendbarkeitPruefen
// ---------------------------------------------------------------------------

void TestZugpruefung::anwendbarkeit_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("trol");
    QTest::addColumn<double>("rohr1");     // Laenge, 0: nicht vorhanden
    QTest::addColumn<double>("rohr2");
    QTest::addColumn<int>("brennstoff");   // Waermeerzeuger bzw. Herd
    QTest::addColumn<QString>("meldung");  // leer: anwendbar

    // The %1 is filled with the edition of the TROL that belongs to the version in the row. The
    // links are part of the message and are compared along with it.
    const QString holz = u8("Dieses Berechnungsverfahren ist laut %1 nur bei Verwendung des Brennstoffs Holz "
                            "anwendbar.<br>Sie können entweder die Brennstoffart der "
                            "<a href=\"Feuerstätte #1#3\">Feuerstätte</a> ändern, oder eines der beiden "
                            "ausführlichen Berechnungsverfahren verwenden.");
    const QString rohr1 = u8("Laut TROL 2006 ist dieses Berechnungsverfahren nur dann anwendbar,<br>wenn "
                             "<a href=\"Heizgasrohr1 #1#8\">Heizgasrohr-1</a> nicht länger als 0,95 m ist.");
    const QString rohr2 = u8("Laut TROL 04/2010 ist dieses Berechnungsverfahren nur dann anwendbar,<br>wenn "
                             "<a href=\"Heizgasrohr2 #1#9\">Heizgasrohr-2</a> nicht länger als 0,5 m ist.");

    // The detailed procedure 1 passes even with fuel 0 and a project of type Datenbank, a type for
    // which the rows below reject procedures 2 and 3.
    QTest::newRow("ausfuehrlich immer") << int(Projekt::TypDatenbank) << 1 << 1 << 0.0 << 0.0 << 0 << QString();
    QTest::newRow("Backofen vereinfacht") << int(Projekt::TypBackofen) << 2 << 1 << 0.0 << 0.0 << 0 << QString();
    // Procedure 3 is turned down for a Backofen because of its type, so the message names no fuel.
    // The simplified procedure 2 in the row above is accepted.
    QTest::newRow("Backofen Diagramm") << int(Projekt::TypBackofen) << 3 << 1 << 0.0 << 0.0 << 0
        << u8("Dieses Berechnungsverfahren ist laut TROL 04/2010 nicht für Backöfen anwendbar.");
    QTest::newRow("Herd Diagramm") << int(Projekt::TypHerd) << 3 << 0 << 0.0 << 0.0 << 11
        << u8("Dieses Berechnungsverfahren ist laut TROL 2006 nicht für Herde anwendbar.");
    QTest::newRow("Herd Holz 33 %") << int(Projekt::TypHerd) << 2 << 1 << 0.0 << 0.0 << 12 << QString();
    // Fuel 12 passes in the row above and 16 does not. The message then offers to change the fuel
    // or to use a detailed procedure.
    QTest::newRow("Herd Braunkohle") << int(Projekt::TypHerd) << 2 << 1 << 0.0 << 0.0 << 16
        << holz.arg(QStringLiteral("TROL 04/2010"));
    QTest::newRow("Warmluftofen 2006 Rohr 1 zu lang") << int(Projekt::TypWarmluftofen) << 3 << 0 << 1.0 << 0.0
        << 11 << rohr1;
    // The limit itself still passes: 0,95 m is allowed, 1 m in the row above is too long.
    QTest::newRow("Warmluftofen 2006 Rohr 1 0,95 m") << int(Projekt::TypWarmluftofen) << 3 << 0 << 0.95 << 0.0
        << 11 << QString();
    // Under version 1 the length of Heizgasrohr-1 no longer matters, so 1 m passes here although
    // version 0 rejects it. The limit now lies on Heizgasrohr-2, with 0,5 m.
    QTest::newRow("Warmluftofen 2010 nur Rohr 2") << int(Projekt::TypWarmluftofen) << 3 << 1 << 1.0 << 0.0
        << 11 << QString();
    QTest::newRow("Warmluftofen 2010 Rohr 2 zu lang") << int(Projekt::TypWarmluftofen) << 3 << 1 << 1.0 << 0.6
        << 11 << rohr2;
    // Both lengths are beyond the limits used above, yet the simplified procedure passes: the
    // limits on the pipes belong to the diagram procedure.
    QTest::newRow("Warmluftofen vereinfacht ohne Rohrgrenzen") << int(Projekt::TypWarmluftofen) << 2 << 0
        << 1.0 << 0.6 << 11 << QString();
    QTest::newRow("Warmluftofen Erdgas") << int(Projekt::TypWarmluftofen) << 2 << 1 << 0.0 << 0.0 << 1
        << holz.arg(QStringLiteral("TROL 04/2010"));
    // Fuel 11 is accepted for a Warmluftofen but not here, so for this project type the fuel in
    // the row does not help.
    QTest::newRow("Datenbank vereinfacht") << int(Projekt::TypDatenbank) << 2 << 1 << 0.0 << 0.0 << 11
        << holz.arg(QStringLiteral("TROL 04/2010"));
    QTest::newRow("Datenbank Diagramm") << int(Projekt::TypDatenbank) << 3 << 0 << 0.0 << 0.0 << 11
        << holz.arg(QStringLiteral("TROL 2006"));
    QTest::newRow("Grundofen 15544") << int(Projekt::TypGrundofen15544) << 3 << 1 << 0.0 << 0.0 << 0 << QString();
    // With -1 the method falls back on the procedure set in the object. The test sets that to
    // Diagramm, hence the same message as for procedure 3.
    QTest::newRow("eingestelltes Verfahren (-1)") << int(Projekt::TypBackofen) << -1 << 1 << 0.0 << 0.0 << 0
        << u8("Dieses Berechnungsverfahren ist laut TROL 04/2010 nicht für Backöfen anwendbar.");
}

void TestZugpruefung::anwendbarkeit()
{
    QFETCH(int, typ);
    QFETCH(int, art);
    QFETCH(int, trol);
    QFETCH(double, rohr1);
    QFETCH(double, rohr2);
    QFETCH(int, brennstoff);
    QFETCH(QString, meldung);

    Projekt *p = Projekt::instanz();
    p->typ = typ;
    p->TROLVersion = trol;
    // A length of 0 in the row means that the pipe does not exist, so the flag follows from the
    // length.
    p->heizgasrohr1.vorhanden = rohr1 > 0.0;
    p->heizgasrohr1.laenge = rohr1;
    p->heizgasrohr2.vorhanden = rohr2 > 0.0;
    p->heizgasrohr2.laenge = rohr2;
    // The same number goes to both places where a fuel is stored; the project type decides which
    // of them counts.
    p->waermeerzeuger.Brst = brennstoff;
    p->herd.Brennstoff = brennstoff;

    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    // Unlike pruefen(), this check leaves existing messages alone when the procedure can be used.
    // The marker text would show an unwanted clearing.
    n.meldungen = QStringLiteral("vorher");
    QCOMPARE(n.anwendbarkeitPruefen(art), meldung.isEmpty());
    QCOMPARE(n.meldungen, meldung.isEmpty() ? QStringLiteral("vorher") : meldung);
}

void TestZugpruefung::anwendbarkeitGrundofenBraunkohle()
{
    // Grundofen mit Braunkohle im eigenen Feuerraum: Brennstoff 16
    Projekt *p = Projekt::instanz();
    p->grundofen.AuswahlFeuerraum = 0;
    // The fuel of the combustion chamber has its own numbering: 1 leads to a rejection, 0 further
    // down is accepted.
    p->grundofen.feuerraumIndividuell.Brennstoff = 1;
    Nachheizflaeche n;
    QVERIFY(!n.anwendbarkeitPruefen(Nachheizflaeche::Vereinfacht));
    QVERIFY(n.meldungen.startsWith(u8("Dieses Berechnungsverfahren ist laut TROL 04/2010 nur bei")));
    p->grundofen.feuerraumIndividuell.Brennstoff = 0;
    QVERIFY(n.anwendbarkeitPruefen(Nachheizflaeche::Vereinfacht));
}

// ---------------------------------------------------------------------------
// Bauart und Abstand
// ---------------------------------------------------------------------------

void TestZugpruefung::bauartUndAbstandTabellarisch_data()
{
    // Katalog: 5 geschlossene, 6 offene Luftschicht, 25 Schamotte, 205 Kachel
    QTest::addColumn<QString>("aufbau");
    // Each layer is written as name, thickness in mm and catalogue number. The massive layers of
    // the Kachelwand are added up: below 8 cm gives 0, from 8 cm on 1, from 10 cm on 2. Air layers
    // do not count towards this sum.
    QTest::addColumn<int>("bauart");
    QTest::addColumn<int>("abstand");
    // 60 + 30 mm are 9 cm of massive layers and give Bauart 1. The closed air layer of 2 cm lies
    // between 1 and 3 cm and gives Abstand 1.
    QTest::newRow("9 cm massiv, 2 cm Luft") << u8("Schamotte:60:25;geschlossene Luftschicht:20:5;Kachel-ausgefüttert:30:205;")
                                            << 1 << 1;
    QTest::newRow("4 cm offen") << u8("Schamotte:60:25;offene Luftschicht:40:6;Kachel-ausgefüttert:30:205;") << 1 << 6;
    QTest::newRow("genau 10 cm") << QStringLiteral("Schamotte:60:25;Kachel:40:205;") << 2 << 0;
    QTest::newRow("7,9 cm") << QStringLiteral("Schamotte:49:25;Kachel:30:205;") << 0 << 0;
    QTest::newRow("leer") << QString() << 0 << 0;
    QTest::newRow("offen 6 cm") << QStringLiteral("Kachel:80:205;offene Luftschicht:60:6;") << 1 << 6;
    // An open air layer takes precedence: its 7 cm give class 7, and the closed 9 cm are ignored.
    // There is no massive layer, so the Bauart is 0.
    QTest::newRow("offen 7 cm vor geschlossen") << QStringLiteral("offene Luftschicht:70:6;geschlossene Luftschicht:90:5;")
                                                << 0 << 7;
    // The upper limits belong to the lower class: exactly 3 cm open is still class 5, just as 6 cm
    // above is still class 6.
    QTest::newRow("offen 3 cm") << QStringLiteral("offene Luftschicht:30:6;") << 0 << 5;
    QTest::newRow("geschlossen 1 cm") << QStringLiteral("geschlossene Luftschicht:10:5;") << 0 << 0;
    // Several closed layers in one wall are added: 5 + 3 = 8 cm gives class 4, whereas the thicker
    // layer alone would give 2.
    QTest::newRow("geschlossen 5 + 3 cm") << QStringLiteral("geschlossene Luftschicht:50:5;geschlossene Luftschicht:30:5;")
                                          << 0 << 4;
    QTest::newRow("geschlossen 5,5 cm") << QStringLiteral("geschlossene Luftschicht:55:5;") << 0 << 3;
}

void TestZugpruefung::bauartUndAbstandTabellarisch()
{
    QFETCH(QString, aufbau);
    QFETCH(int, bauart);
    QFETCH(int, abstand);
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    n.AufbauKachelwand = aufbau;
    // A rear wall that would change both results if it counted: 20 cm of Schamotte would give
    // Bauart 2 and 10 cm of open air class 7. The tabular procedure has to look at the Kachelwand
    // alone.
    n.AufbauRueckwand = QStringLiteral("Schamotte:200:25;offene Luftschicht:100:6;");
    QCOMPARE(n.bauartErmitteln(), bauart);
    QCOMPARE(n.abstandZurVerkleidungErmitteln(), abstand);
}

void TestZugpruefung::bauartUndAbstandGraphisch()
{
    Nachheizflaeche n;
    graphischeZuege(n);
    DetailZug *a = n.detailZuege[0];
    DetailZug *b = n.detailZuege[1];
    // Kachelwaende: 10 cm und 6 cm massiv, Mittel 8 cm; die Heizkammer
    // (20 cm) zaehlt nicht.
    QList<WaermeAbgebendeFlaeche> fa = a->waermeAbgebendeFlaechen();
    fa[0].aufbau = QStringLiteral("Schamotte:60:25;offene Luftschicht:20:6;Kachel:40:205;");
    fa[1].aufbau = QStringLiteral("Schamotte:200:25;");
    a->setFlaechen(fa);
    WaermeAbgebendeFlaeche fb(b, WaermeAbgebendeFlaeche::Kachelwand);
    // The surfaces have different sizes, 2 sides here against 20 %, but the expected mean of 10
    // and 6 cm is the plain 8 cm. The size of a surface does not weigh in.
    fb.prozent = 20;
    fb.aufbau = QStringLiteral("offene Luftschicht:50:6;Kachel:60:205;geschlossene Luftschicht:90:5;");
    b->setFlaechen({fb});
    QCOMPARE(n.bauartErmitteln(), 1);
    // Offene Luftschichten im Mittel je Schicht: (2 + 5) / 2 = 3,5 cm -> 6
    // (als Summe 7 cm waere es 7); die geschlossene zaehlt daneben nicht.
    QCOMPARE(n.abstandZurVerkleidungErmitteln(), 6);

    // Nur geschlossene: 2, 4 und 6 cm, Mittel 4 cm -> 2 (Summe 12 gaebe 4)
    fa[0].aufbau = QStringLiteral("geschlossene Luftschicht:20:5;Kachel:100:205;");
    a->setFlaechen(fa);
    // Both layers are in one surface, yet each counts on its own in the mean: (2 + 4 + 6) / 3 = 4
    // cm. This differs from the tabular procedure, which adds the layers up.
    fb.aufbau = QStringLiteral("geschlossene Luftschicht:40:5;geschlossene Luftschicht:60:5;");
    b->setFlaechen({fb});
    QCOMPARE(n.abstandZurVerkleidungErmitteln(), 2);
    // 10 cm und 0 cm massiv: Mittel 5 cm
    QCOMPARE(n.bauartErmitteln(), 0);

    // Ohne Kachelwand: leicht, ohne Abstand
    b->setFlaechen({});
    // Takes out the Kachelwand and leaves the Heizkammer with its 20 cm. That this still yields 0
    // shows that surfaces of other kinds are skipped.
    fa.removeFirst();
    a->setFlaechen(fa);
    QCOMPARE(n.bauartErmitteln(), 0);
    QCOMPARE(n.abstandZurVerkleidungErmitteln(), 0);

    n.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    // In the simplified procedure the two classes are input by the user and are handed back
    // unchanged, whatever the Zuege look like.
    n.Bauart = 2;
    n.AbstandZurVerkleidung = 7;
    QCOMPARE(n.bauartErmitteln(), 2);
    QCOMPARE(n.abstandZurVerkleidungErmitteln(), 7);
    n.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    // The diagram procedure has fixed values, 1 and 0. The entered 2 and 7 are still in the object
    // but no longer count.
    QCOMPARE(n.bauartErmitteln(), 1);
    QCOMPARE(n.abstandZurVerkleidungErmitteln(), 0);
}

void TestZugpruefung::klassentexte()
{
    Nachheizflaeche n;
    // The position in this list is the class number that abstandZurVerkleidungErmitteln() returns:
    // 0 to 4 are closed layers, 5 to 7 open ones.
    const QStringList abstand = {u8("ohne Abstand oder geschl. Abstand bis 1 cm"),
                                 u8("geschlossener Abstand über 1 cm, bis 3 cm"),
                                 u8("geschlossener Abstand über 3 cm, bis 5 cm"),
                                 u8("geschlossener Abstand über 5 cm, bis 7 cm"),
                                 u8("geschlossener Abstand über 7 cm, bis 10 cm"),
                                 u8("offener Abstand bis 3 cm"),
                                 u8("offener Abstand über 3 cm, bis 6 cm"),
                                 u8("offener Abstand über 6 cm, bis 10 cm")};
    for (int i = 0; i < abstand.size(); ++i) {
        n.AbstandZurVerkleidung = i;
        QCOMPARE(n.abstandText(), abstand.at(i));
    }
    // A class outside 0 to 7 gets the text of class 0, above the range as well as below it.
    n.AbstandZurVerkleidung = 8;
    QCOMPARE(n.abstandText(), abstand.at(0));
    n.AbstandZurVerkleidung = -1;
    QCOMPARE(n.abstandText(), abstand.at(0));

    // There are three classes. The fourth entry stands for the invalid value 3, which falls back
    // to the text of class 0.
    const QStringList anteil = {u8("mehr als 50 %"), u8("30 % bis 50 %"), u8("unter 30 %"), u8("mehr als 50 %")};
    for (int i = 0; i < anteil.size(); ++i) {
        n.AnteilWabOberflaeche = i;
        QCOMPARE(n.anteilText(), anteil.at(i));
    }
}

// ---------------------------------------------------------------------------
// anforderungenText
// ---------------------------------------------------------------------------

void TestZugpruefung::anforderungenDiagramm()
{
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    n.Zugsystem = 1;
    n.lzMax = 6.456;
    n.azMin = 300.4;
    n.azMax = 449.6;
    // The placeholder is replaced wherever it occurs, and case matters: the lower-case form has to
    // stay in the text.
    QString text = QStringLiteral("A %NHFKurz% B %NHFKurz% %nhfkurz%");
    n.anforderungenText(text);
    // Lengths are shown with two decimals and cross-sections as whole numbers: 6.456 becomes 6,46,
    // 300.4 becomes 300 and 449.6 becomes 450.
    const QString s = u8("Kombination aus Sturz- und Steigezügen, Maximale Zugl&auml;nge <b>6,46</b> m, "
                         "Zugquerschnitt zwischen <b>300</b> und <b>450</b> cm<sup>2</sup>");
    QCOMPARE(text, QStringLiteral("A ") + s + QStringLiteral(" B ") + s + QStringLiteral(" %nhfkurz%"));

    n.Zugsystem = 0;
    text = QStringLiteral("%NHFKurz%");
    // Fills the same placeholder as anforderungenText(), here with the wording for the other
    // Zugsystem.
    n.berichtAnforderungen(text);
    QVERIFY(text.startsWith(u8("Kombination aus Sturz- und liegenden Zügen, ")));
}

void TestZugpruefung::anforderungenVereinfacht()
{
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    n.Bauart = 0;
    n.AnteilWabOberflaeche = 2;
    n.AbstandZurVerkleidung = 5;
    n.GesamtLaenge = 6.4;
    // Chooses the wording with a start and an end value. Once it is true, as further down, the
    // single value Aztat is printed instead.
    n.KonstanterZugQuer = false;
    n.Azanfang = 600;
    n.Azende = 400;
    // 1 Knick + 0 Umlenkungen + 2 x 1 Wende = 3
    n.Anzahl90Knick = 1;
    n.Anzahl90Umlenkung = 0;
    n.Anzahl180Wende = 1;
    n.AnzahlTStueck = 1;
    QString text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QCOMPARE(text, u8("Bauart: leicht, Anteil der w&auml;rmeabgebenden Zugoberfl&auml;che: unter 30 %, "
                      "Abst&auml;nde zwischen Zug und Verkleidung: offener Abstand bis 3 cm, "
                      "Zugl&auml;nge <b>6,4</b> m, Zugquerschnitt: abnehmend von <b>600</b> auf <b>400</b> "
                      "cm<sup>2</sup>, insgesamt <b>3</b> 90&deg;-Umlenkungen, <b>1</b> T-Stück bzw. "
                      "Zugteilung oder Prallplatte"));

    // A Bauart beyond the known range reads as schwer. The text has to start with it, so a wrong
    // fallback would show at once.
    n.Bauart = 7;
    n.KonstanterZugQuer = true;
    n.Aztat = 410.6;
    // Now 1 + 0 + 2 x 0 = 1, which switches to the singular and drops the word "insgesamt". Two
    // T-Stücke need the plural in return.
    n.Anzahl180Wende = 0;
    n.AnzahlTStueck = 2;
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QVERIFY(text.startsWith(QStringLiteral("Bauart: schwer, ")));
    QVERIFY(text.endsWith(u8("Zugquerschnitt: konstant ca. <b>411</b> cm<sup>2</sup>, <b>1</b> 90&deg;-Umlenkung, "
                             "<b>2</b> T-Stücke bzw. Zugteilungen oder Prallplatten")));

    // Ohne Umlenkungen und T-Stuecke nichts dazu; ohne Laenge nur "--"
    n.Anzahl90Knick = 0;
    n.AnzahlTStueck = 0;
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QVERIFY(text.endsWith(QStringLiteral("<b>411</b> cm<sup>2</sup>")));
    // The length decides whether there is anything to say: with 0 m even a complete cross-section
    // is replaced by two dashes.
    n.GesamtLaenge = 0;
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QCOMPARE(text, QStringLiteral("--"));
}

void TestZugpruefung::anforderungenZuege()
{
    // Kachelwand 4 cm massiv: leicht; Umlenkungen 90 + 90 = 180 Grad = 2
    Nachheizflaeche n;
    tabellenZuege(n);
    n.AufbauKachelwand = QStringLiteral("Kachel:40:205;");
    QString text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QCOMPARE(text, u8("Bauart: leicht, Zugl&auml;nge <b>4,25</b> m, insgesamt <b>2</b> 90&deg;-Umlenkungen"));

    // The name of a ready-made HGZ takes the place of the Bauart. It is user input going into
    // HTML, so the angle brackets and the ampersand have to be escaped.
    n.IndustriellGefertigteHGZBezeichnung = QStringLiteral("HGZ <40> & Co");
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QVERIFY(text.startsWith(QStringLiteral("HGZ &lt;40&gt; &amp; Co, Zugl&auml;nge")));

    // Under DIN EN 15544 the text starts with the length; both the Bauart and the name set above
    // are left out.
    Projekt::instanz()->typ = Projekt::TypGrundofen15544;
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QVERIFY(text.startsWith(u8("Zugl&auml;nge <b>4,25</b> m")));

    // 30 Grad sind gerundet keine ganze Umlenkung: kein "insgesamt 0".
    n.simpleZuege[0]->setUmlenkungen(30);
    // A 0 alone would not be enough: without the flag below, the Zug goes back to its default of
    // 90 degrees. The sum would then be 120 degrees and be shown as one Umlenkung.
    n.simpleZuege[1]->umlenkungenWert = 0;
    n.simpleZuege[1]->umlenkungenGesetzt = true;
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QCOMPARE(text, u8("Zugl&auml;nge <b>4,25</b> m"));
    // 60 Grad zeigen sich als 1
    n.simpleZuege[0]->setUmlenkungen(60);
    // 60 / 90 = 0,67 is rounded up to 1, while the 30 degrees before gave 0,33 and so no entry at
    // all.
    text = QStringLiteral("%NHFKurz%");
    n.anforderungenText(text);
    QCOMPARE(text, u8("Zugl&auml;nge <b>4,25</b> m, insgesamt <b>1</b> 90&deg;-Umlenkungen"));
}

// ---------------------------------------------------------------------------
// nachheizflaecheBerichtZuege
// ---------------------------------------------------------------------------

void TestZugpruefung::ergebnisbloecke()
{
    // Grundofen nach TR OL: die Heizkammer gilt dort als Anbauwand.
    Nachheizflaeche n;
    graphischeZuege(n);
    DetailZug *a = n.detailZuege[0];
    // The results are written into the fields by hand, with no calculation run before, so that
    // just the selection and the formatting are tested. The second Zug keeps its initial values
    // and shows how zeros are printed.
    a->qGesamt = 1234.56;
    a->abgas.t_ein = 300.04;
    a->abgas.t_mitt = 250.56;
    a->abgas.t_aus = 200.01;
    a->abgas.alpha_i = 12.3456;
    a->abgas.w_kap = 1100.04;
    a->abgas.w_ab = 1.23456;
    a->abgas.ro_ab = 0.5;
    a->abgas.reynolds = 3000;
    a->abgas.psi_rauh = 0.0456;
    a->pG = 0.1;
    a->pE = 2.5;
    // Rounds to -3 and is printed without decimals, as trailing zeros are dropped in these blocks.
    a->pH = -3.004;
    a->pR = 4;
    a->pFV = 7.25;
    // A reference, so the changes below act on the Zug itself and no setFlaechen() is needed.
    QList<WaermeAbgebendeFlaeche> &f = a->waermeAbgebendeFlaechen();
    // Kachelwand auf 50 % der Innenflaeche 4 x 0,2 + 2 x 0,04 = 0,88 m²
    f[0].seiten = 0;
    // The share counts here because the number of sides was set to 0 above. 50 % of 0,88 m² gives
    // the 0,44 m² expected in the block.
    f[0].prozent = 50;
    f[0].wdk = 2.346;
    f[0].qFlaeche = 456.78;
    f[0].alphaA = 8;
    // Each record holds name, thickness in mm, conductivity and the two temperatures. The empty
    // record between the two layers must not produce a block, and a value that is no number, the
    // x, is printed as 0.
    f[0].schichtErgebnisse = QStringLiteral("Schamotte:60:1.2:250.04:180.96;;Kachel:40:x:180.96:95.5;");

    // The blocks are nested by their order alone: each Zug is followed by its surfaces, each
    // surface by its layers. The second surface has no layer results and so stands without layer
    // blocks.
    const QString erwartet = u8(
        "%Zug%[Z 1. nach Oben|Q 1234,6|t 300/250,6/200|a 12,35|cp 1100|w 1,235|ro 0,5|Re 3000|psi 0,046|"
        "p 0,1/2,5/-3/4/7,25|h 1|u 0]%Zug%"
        "%Flaeche%[F Kachelwand|k 2,35|Q 456,8|A 0,44|aa 8]%Flaeche%"
        "%Schicht%[S Schamotte 60 mm|l 1,2|ti 250|ta 181]%Schicht%"
        "%Schicht%[S Kachel 40 mm|l 0|ti 181|ta 95,5]%Schicht%"
        "%Flaeche%[F Anbauwand|k 0|Q 0|A 0,25|aa 0]%Flaeche%"
        "%Zug%[Z 2. nach Rechts|Q 0|t 0/0/0|a 0|cp 0|w 0|ro 0|Re 0|psi 0|p 0/0/0/0/0|h 0|u 90]%Zug%");
    QCOMPARE(nachheizflaecheBerichtZuege(n, datei(QStringLiteral("nhfp_zugbloecke.txt"))), erwartet);
}

void TestZugpruefung::ergebnisbloecke15544()
{
    // Nur Zugbloecke nach DIN EN 15544; Zeta der 90-Grad-Umlenkung 1,2
    Projekt::instanz()->typ = Projekt::TypGrundofen15544;
    Nachheizflaeche n;
    graphischeZuege(n);
    // The template is the same as in the test above. The project type decides which of its blocks
    // are used, and surfaces and layers are dropped although the Zuege have them.
    QCOMPARE(nachheizflaecheBerichtZuege(n, datei(QStringLiteral("nhfp_zugbloecke.txt"))),
             QStringLiteral("%Zug15544%[E 1. nach Oben|h 1|u 0|zeta 0]%Zug15544%"
                            "%Zug15544%[E 2. nach Rechts|h 0|u 90|zeta 1,2]%Zug15544%"));
}

void TestZugpruefung::ergebnisbloeckeLeer_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("vorlage");
    const QString voll = datei(QStringLiteral("nhfp_zugbloecke.txt"));
    QTest::newRow("vereinfacht") << int(Nachheizflaeche::Vereinfacht) << voll;
    QTest::newRow("Diagramm") << int(Nachheizflaeche::Diagramm) << voll;
    // This row uses a procedure that does have Zuege, but the template has just one %Zug% marker
    // and so no complete block. The blocks for surfaces and layers are not used on their own.
    QTest::newRow("ohne Zugblock") << int(Nachheizflaeche::Graphisch)
                                   << QStringLiteral("%Flaeche%x%Flaeche%%Schicht%y%Schicht% %Zug% offen");
}

void TestZugpruefung::ergebnisbloeckeLeer()
{
    QFETCH(int, art);
    QFETCH(QString, vorlage);
    Nachheizflaeche n;
    graphischeZuege(n);
    tabellenZuege(n);
    // Has to come after the two helpers, because each of them sets its own procedure. Both lists
    // are filled, so an empty result can't come from a lack of Zuege.
    n.ArtDerBerechnung = art;
    QCOMPARE(nachheizflaecheBerichtZuege(n, vorlage), QString());
}

// ---------------------------------------------------------------------------
// nachheizflaecheBericht
// ---------------------------------------------------------------------------

void TestZugpruefung::berichtTabellarisch()
{
    Nachheizflaeche n;
    tabellenZuege(n);
    n.AufbauKachelwand = QStringLiteral("Kachel:40:205;");
    n.AufbauRueckwand = QStringLiteral("Schamotte:50:25;Schamotte:30.5:25;");
    n.dpZuege = 12.3456;
    n.bypass = 3.46;
    QString text = datei(QStringLiteral("nhfp_bericht.txt"));
    n.nachheizflaecheBericht(text);
    // The row block is repeated for each Zug and keeps its markers. A round Zug leaves the second
    // side empty, and the Sturzzug gets a height of -1,25 m from its length because it leads down.
    // The blocks of the other procedures vanish, but their line breaks remain.
    QCOMPARE(text, u8("<h2>Nachheizflaeche</h2>\n"
                      "%IfQuick%Q 40 </b>mm<b> Kachel / 50 </b>mm<b> Schamotte + 30,5 </b>mm<b> Schamotte\n"
                      "%BeginTabRowQuick%<tr>1. liegender Zug|3,0|rund|20||0|90|25|0</tr>%EndTabRowQuick%"
                      "%BeginTabRowQuick%<tr>2. Sturzzug|1,25|rechteckig|20|25|-1,25|90|12,5|10</tr>%EndTabRowQuick%\n"
                      "%EndIfQuick%\n\n\n\n"
                      "Summe 4,25|12,35|3,5\n"));
    // A picture belongs to the graphical procedure alone.
    QVERIFY(!QFile::exists(umgebung.pfad(QStringLiteral("zuege2d.png"))));

    // Ohne Zuege verschwindet der Zeilenblock.
    n.alleZuegeLoeschen();
    text = datei(QStringLiteral("nhfp_bericht.txt"));
    n.nachheizflaecheBericht(text);
    // The text around the rows has to stay, so the markers of the procedure block are still there.
    QVERIFY(text.contains(QStringLiteral(" Schamotte\n\n%EndIfQuick%")));
}

void TestZugpruefung::berichtGraphisch_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("erwartet");
    // ein quadratischer Zug hat keine Seite b
    QTest::newRow("TR OL") << int(Projekt::TypGrundofen) << u8(
        "<h2>Nachheizflaeche</h2>\n\n"
        "%IfDetail%D \n"
        "%IfNotZug15544%Waende%EndIfNotZug15544%\n"
        "%BeginTabRowDetail%<tr>1. nach Oben|1,0|quadratisch|20||1|0%IfNotZugRow15544%"
        "|2 Seiten<br>40 mm Kachel|0,25 m²<br>50 mm Schamotte%EndIfNotZugRow15544%</tr>%EndTabRowDetail%"
        "%BeginTabRowDetail%<tr>2. nach Rechts|0,75|rechteckig|20|25,5|0|12,5%IfNotZugRow15544%"
        "||%EndIfNotZugRow15544%</tr>%EndTabRowDetail%\n"
        "<img src=\"zuege2d.png\">\n"
        "%EndIfDetail%\n\n\n"
        "Summe 1,75|0,00|0\n");
    // Under this standard the columns for the walls go, both in the head and within each row. The
    // markers around them are removed as well, while a block that is kept also keeps its markers.
    QTest::newRow("DIN EN 15544") << int(Projekt::TypGrundofen15544) << u8(
        "<h2>Nachheizflaeche</h2>\n\n"
        "%IfDetail%D \n\n"
        "%BeginTabRowDetail%<tr>1. nach Oben|1,0|quadratisch|20||1|0</tr>%EndTabRowDetail%"
        "%BeginTabRowDetail%<tr>2. nach Rechts|0,75|rechteckig|20|25,5|0|12,5</tr>%EndTabRowDetail%\n"
        "<img src=\"zuege2d.png\">\n"
        "%EndIfDetail%\n\n\n"
        "Summe 1,75|0,00|0\n");
}

void TestZugpruefung::berichtGraphisch()
{
    QFETCH(int, typ);
    QFETCH(QString, erwartet);
    Projekt::instanz()->typ = typ;
    Nachheizflaeche n;
    graphischeZuege(n);
    QString text = datei(QStringLiteral("nhfp_bericht.txt"));
    n.nachheizflaecheBericht(text);
    QCOMPARE(text, erwartet);

    // Mit Bezeichnung eines Zugbausatzes bleibt der Block, der Name
    // steht ueberall, wo er verlangt wird.
    n.IndustriellGefertigteHGZBezeichnung = QStringLiteral("Typ A&B");
    // The first placeholder stands inside the block and the second outside it; both have to be
    // filled, with the ampersand escaped.
    text = QStringLiteral("%IfHGZIndustriell%%IndustriellGefertigteHGZBezeichnung%%EndIfHGZIndustriell% "
                          "%IndustriellGefertigteHGZBezeichnung%");
    n.nachheizflaecheBericht(text);
    QCOMPARE(text, QStringLiteral("%IfHGZIndustriell%Typ A&amp;B%EndIfHGZIndustriell% Typ A&amp;B"));
}

// Ohne Ausgabeordner kommt das Bild in den Arbeitsordner (neben den
// Bericht, wie die anderen Bilder), nie nach "/zuege2d.png".
void TestZugpruefung::berichtBildOhneAusgabeordner()
{
    // Such a file may already exist on the machine for other reasons. The test therefore compares
    // before and after and does not demand that there is none.
    const bool imWurzelVorher = QFile::exists(QStringLiteral("/zuege2d.png"));
    const QString vorher = QDir::currentPath();
    // The folder is changed for the whole process, so the picture lands in the test environment
    // and can be found there.
    QVERIFY(QDir::setCurrent(umgebung.pfad()));
    global->WAusdruckDir.clear();
    Nachheizflaeche n;
    graphischeZuege(n);
    QString text = QStringLiteral("x");
    n.nachheizflaecheBericht(text);
    // Set back before the checks, because a failed check leaves the function at once and later
    // tests would run in the wrong folder.
    QDir::setCurrent(vorher);
    QVERIFY(!QImage(umgebung.pfad(QStringLiteral("zuege2d.png")), "PNG").isNull());
    QCOMPARE(QFile::exists(QStringLiteral("/zuege2d.png")), imWurzelVorher);
}

void TestZugpruefung::berichtGraphischBild()
{
    Nachheizflaeche n;
    graphischeZuege(n);
    n.auswahl->setCurrentIndex(n.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Makes sure that the selection has reached the Zug; otherwise the checks after the report
    // would pass without having shown anything.
    QVERIFY(n.detailZuege[0]->selektiert);

    const QString pfad = umgebung.pfad(QStringLiteral("zuege2d.png"));
    // Puts a file in place that is no valid PNG. If it were not overwritten, loading it below
    // would give an empty image and the size would not match.
    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();

    // The text has no placeholder at all: the picture is written whatever the template asks for.
    QString text = QStringLiteral("x");
    n.nachheizflaecheBericht(text);
    // The report has to clear the current row, the selection and the mark on the Zug itself, which
    // are kept separately.
    QVERIFY(!n.auswahl->currentIndex().isValid());
    QVERIFY(!n.auswahl->hasSelection());
    QVERIFY(!n.detailZuege[0]->selektiert);

    // Ueberschrieben: 400 x 250, weisser Grund, rot gefuellte Zuege, nichts blau
    QImage bild(pfad, "PNG");
    QCOMPARE(bild.size(), QSize(400, 250));
    QCOMPARE(bild.pixelColor(399, 249), QColor(Qt::white));
    int rot = 0, blau = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Wide limits, so that softened edges count as red too. More than 100 such pixels are
            // asked for, which a few stray ones can't reach.
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                ++rot;
            if (c.blue() > 200 && c.red() < 100)
                ++blau;
        }
    }
    QVERIFY(rot > 100);
    QCOMPARE(blau, 0);

    // Ohne Zuege ein weisses Bild
    n.alleZuegeLoeschen();
    n.nachheizflaecheBericht(text);
    bild = QImage(pfad, "PNG");
    QCOMPARE(bild.size(), QSize(400, 250));
    // Created in the format of the loaded picture, because comparing two images takes the format
    // into account as well as the pixels.
    QImage weiss(400, 250, bild.format());
    weiss.fill(Qt::white);
    QCOMPARE(bild, weiss);
}

void TestZugpruefung::berichtVereinfacht_data()
{
    QTest::addColumn<bool>("konstant");
    QTest::addColumn<QString>("erwartet");
    // Both rows share this beginning and the end below. It shows the rounding of the inputs:
    // factor 1.234 as 1,23, temperature 450.06 as 450,1 and 180.04 as 180.
    const QString kopf = u8("<h2>Nachheizflaeche</h2>\n\n\n"
                            "%IfVereinfacht%V leicht|30 % bis 50 %|offener Abstand über 6 cm, bis 10 cm|"
                            "1,23|450,1|180|4,5|6,79|");
    // Pressure losses keep two decimals even when they are 0. The fourth pair is the T-Stücke,
    // which the test does not set, hence "0 0,00".
    const QString fuss = QStringLiteral("1 2,50|2 0,00|3 1,25|0 0,00|0,33\n%EndIfVereinfacht%\n\n"
                                        "Summe 5,50|9,88|0\n");
    // One of the two blocks for the cross-section is kept and the other removed, which is why the
    // empty lines sit in different places in the two rows.
    QTest::newRow("konstant") << true << kopf + QStringLiteral("Konstant\n"
        "%IfKonstanterZugQuer%K 300-451 411%EndIfKonstanterZugQuer%\n\n") + fuss;
    QTest::newRow("abnehmend") << false << kopf + QStringLiteral("Abnehmend\n\n"
        "%ElseKonstanterZugQuer%A 700 600 350 400%EndElseKonstanterZugQuer%\n") + fuss;
}

void TestZugpruefung::berichtVereinfacht()
{
    QFETCH(bool, konstant);
    QFETCH(QString, erwartet);
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    n.Bauart = 0;
    n.AnteilWabOberflaeche = 1;
    n.AbstandZurVerkleidung = 7;
    n.faktor = 1.234;
    n.tEin = 450.06;
    n.tAus = 180.04;
    n.lzMin = 4.5;
    n.lzMax = 6.789;
    // Both sets of cross-sections are filled below whatever this says, so the report has to choose
    // by the flag and not by which values exist.
    n.KonstanterZugQuer = konstant;
    n.azMin = 299.6;
    n.azMax = 450.6;
    n.Aztat = 410.6;
    n.azAnfangMax = 700.2;
    n.Azanfang = 600;
    n.azEndeMin = 349.8;
    n.Azende = 400;
    n.Anzahl90Knick = 1;
    n.druckverlust90Knick = 2.5;
    n.Anzahl90Umlenkung = 2;
    n.druckverlust90Umlenkung = 0;
    n.Anzahl180Wende = 3;
    n.druckverlust180Wende = 1.254;
    n.druckverlustReibung = 0.333;
    n.GesamtLaenge = 5.5;
    n.dpZuege = 9.876;
    QString text = datei(QStringLiteral("nhfp_bericht.txt"));
    n.nachheizflaecheBericht(text);
    QCOMPARE(text, erwartet);
}

void TestZugpruefung::berichtDiagramm_data()
{
    QTest::addColumn<int>("zugsystem");
    QTest::addColumn<bool>("daemmung");
    QTest::addColumn<QString>("zeile");
    // The value is stored from 0 but printed from 1, so 0 appears as "Zugsystem 1".
    QTest::newRow("System 1 ohne Daemmung") << 0 << false
        << u8("%IfDiagramm%G Zugsystem 1 (Kombination aus Sturz- und liegenden Zügen)||6,5|300|450\n%EndIfDiagramm%");
    // The note on insulation is a block of its own within the diagram block. It stays with its
    // markers, whereas the row above loses it entirely.
    QTest::newRow("System 2 mit Daemmung") << 1 << true
        << u8("%IfDiagramm%G Zugsystem 2 (Kombination aus Sturz- und Steigezügen)|"
              "%IfHeizkammerDaeemung%gedaemmt%EndIfHeizkammerDaeemung%|6,5|300|450\n%EndIfDiagramm%");
}

void TestZugpruefung::berichtDiagramm()
{
    QFETCH(int, zugsystem);
    QFETCH(bool, daemmung);
    QFETCH(QString, zeile);
    Nachheizflaeche n;
    n.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    n.Zugsystem = zugsystem;
    n.DaemmungLuftheizkammer = daemmung;
    n.lzMax = 6.5;
    n.azMin = 300;
    n.azMax = 450.2;
    n.dpZuege = 4;
    n.bypass = 25.04;
    QString text = datei(QStringLiteral("nhfp_bericht.txt"));
    n.nachheizflaecheBericht(text);
    // Die Gesamtlaenge des Diagrammverfahrens ist lzMax.
    QCOMPARE(text, QStringLiteral("<h2>Nachheizflaeche</h2>\n\n\n\n") + zeile + QStringLiteral("\nSumme 6,50|4,00|25\n"));
}

void TestZugpruefung::berichtBloeckeGierig()
{
    // Zwei Bloecke gleichen Namens: alles vom ersten Anfang bis zum letzten
    // Ende geht, auch der Text dazwischen.
    Nachheizflaeche n;
    // Selects the procedure whose %IfQuick% block stays; the blocks for the graphical procedure
    // have to go.
    n.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    QString text = QStringLiteral("a%IfDetail%1%EndIfDetail%zwischen%IfDetail%2%EndIfDetail%b"
                                  "%IfQuick%q%EndIfQuick%");
    n.nachheizflaecheBericht(text);
    QCOMPARE(text, QStringLiteral("ab%IfQuick%q%EndIfQuick%"));

    // Unbekanntes Verfahren: keine Bloecke entfernt, nur die Summen
    n.ArtDerBerechnung = 9;
    // For a number that belongs to no procedure the total length is printed as 0,00.
    text = QStringLiteral("%IfDetail%1%EndIfDetail%%GesamtLaenge%");
    n.nachheizflaecheBericht(text);
    QCOMPARE(text, QStringLiteral("%IfDetail%1%EndIfDetail%0,00"));
}

// ---------------------------------------------------------------------------
// Grundofen, Backofen und Herd
// ---------------------------------------------------------------------------

void TestZugpruefung::grundoefenPruefenDieZuege()
{
    Projekt *p = Projekt::instanz();
    // From here on the Nachheizflaeche inside the project is used, because that is the one the
    // stoves look at.
    p->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    p->grundofen.fehler.clear();
    QVERIFY(p->grundofen.pruefen());
    // Compared at the end only: the stove may list faults of its own first, and those of the Zuege
    // come after them.
    QVERIFY(p->grundofen.fehler.endsWith(u8("Es sind keine Züge definiert worden.\n")));

    p->typ = Projekt::TypGrundofen15544;
    p->grundofen15544.QN = {6.5, true};
    p->grundofen15544.Speicherdauer = 8;
    p->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    // The same rounding as in pruefenMindestzuglaengeGerundet(): 5,196 m counts as 5,20 m and
    // passes, while 5 m below does not.
    p->nachheizflaeche.GesamtLaenge = 5.196;
    p->grundofen15544.fehler.clear();
    QVERIFY(!p->grundofen15544.pruefen());
    p->nachheizflaeche.GesamtLaenge = 5.0;
    QVERIFY(p->grundofen15544.pruefen());
    QCOMPARE(p->grundofen15544.fehler,
             u8("Tatsächliche Zuglänge (5 m) unterschreitet die Mindestzuglänge (5,2 m).\n"));
}

void TestZugpruefung::backofenUndHerdZuege()
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &n = p->nachheizflaeche;
    n.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    n.GesamtLaenge = 3.456;
    n.Aztat = 400.4;
    n.Anzahl90Knick = 1;
    n.druckverlust90Knick = 1.111;
    n.Anzahl90Umlenkung = 2;
    n.druckverlust90Umlenkung = 2.5;
    n.Anzahl180Wende = 3;
    n.druckverlust180Wende = 0;
    n.AnzahlTStueck = 4;
    n.druckverlustTStueck = 4.444;
    n.druckverlustReibung = 0.5;
    n.dpZuege = 8.556;

    const QString bo = QStringLiteral(
        "%IfBackofenZuege%%boMittlZugQuerschnitt%|%boGesamtZugLaenge%|%boAnzahl90Knick% %boDp90Knick%|"
        "%boAnzahl90Umlenkung% %boDp90Umlenkung%|%boAnzahl180Wende% %boDp180Wende%|"
        "%boAnzahlTStueck% %boDpTStueck%|%boDpReibung%|%boDpZuege%%EndIfBackofenZuege%.");
    // The four counts come each with their pressure loss, in the order of the template. The
    // cross-section is rounded to a whole number, the other values to two decimals, so 3.456
    // becomes 3,46 and 8.556 becomes 8,56.
    const QString voll = QStringLiteral("400|3,46|1 1,11|2 2,50|3 0,00|4 4,44|0,50|8,56");
    QString text = bo;
    p->backofen.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral("%IfBackofenZuege%") + voll + QStringLiteral("%EndIfBackofenZuege%."));

    // The Herd uses the same placeholders with the prefix he. The block markers are taken out,
    // since its Zuege are printed without a condition. Replacing "%bo" leaves the markers
    // themselves alone, because they begin differently.
    QString he = bo;
    he.replace(QStringLiteral("%bo"), QStringLiteral("%he"));
    he.remove(QStringLiteral("%IfBackofenZuege%"));
    he.remove(QStringLiteral("%EndIfBackofenZuege%"));
    text = he;
    p->herd.ausdruckFst(text);
    QCOMPARE(text, voll + QLatin1Char('.'));

    // Ohne Querschnitt (oder ohne Laenge) faellt der Backofenblock weg, der
    // Herd zeigt seine Zuege immer.
    n.Aztat = 0;
    text = bo;
    p->backofen.ausdruckFst(text);
    // The whole block goes, markers included, and just the full stop behind it is left.
    QCOMPARE(text, QStringLiteral("."));
    // Restored so that the next case depends on the missing length alone.
    n.Aztat = 400.4;
    n.GesamtLaenge = 0;
    text = bo;
    p->backofen.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral("."));
    text = he;
    p->herd.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral("400|0,00|1 1,11|2 2,50|3 0,00|4 4,44|0,50|8,56."));
}

// Written by hand so that the platform can be chosen before the application object exists. The
// return value comes from Qt Test and is 0 when all tests have passed.
int main(int argc, char *argv[])
{
    // Bilder ohne Bildschirm; das Plugin "minimal" gibt beim Beenden alles frei.
    qputenv("QT_QPA_PLATFORM", "minimal");
    // The selected platform is read when this object is created, so the variable has to be set
    // before. The report draws a picture, which needs a GUI application, though no window.
    QGuiApplication app(argc, argv);
    TestZugpruefung test;
    // Tells Qt Test where the source lies, which the ready-made main macros would otherwise do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zugpruefung.moc"
