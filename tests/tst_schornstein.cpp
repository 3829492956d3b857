/*
 * Checks how a chimney and its sections are read from text, written back, tested for plausibility
 * and filled into print templates. Qt Test runs the private slots one by one; a slot ending in
 * _data builds a table, and the slot without that ending runs once per row and fetches the columns
 * by name. Most checks set fields on a local Schornstein or SchAbschnitt and compare a return
 * value or a replaced template with a literal. Some results also depend on the project singleton,
 * so those tests set values there first. That singleton and the global object with its directories
 * are the state the tests share.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "kern/global.h"
#include "kern/projekt.h"
#include "datensaetze/schornstein.h"
#include "kern/textdatei.h"
#include "testumgebung.h"

// Schornstein und Schornsteinabschnitte: Abschnitt "<Schornstein>", die
// Abschnitte "<SCH%1>", Bedingungen, Kopfdaemmung und Ausdruck-Platzhalter.
//
// Katalog der Tests (tests/data/schornstein_ini): Einzelwiderstaende 40
// "Einfuehrung unter Winkel" und 41 "Einfuehrung gerade"; Baustoffe 30
// Mineralwolle, 7 offene Luftschicht, 40 Blech.
class TestSchornstein : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats initTestCase and init as special names: the first runs once before the tests,
    // the second before each test function and again before each data row. Renaming them would
    // turn them into ordinary tests and the preparation would no longer happen in time.
    void initTestCase();
    void init();

    void neuerSchornsteinSchreibtAlleZeilen();
    void rundreise();
    void fehlendeUndKaputteWerte();
    void winddruckAusAntworten_data();
    void winddruckAusAntworten();
    void widersprueche_data();
    void widersprueche();
    void schAbschnitteInDerProjektdatei();
    void neuerSchornsteinAbschnitt();

    void summeZeta_data();
    void summeZeta();
    void pruefenOhneHoehe();

    void druckBedingung_data();
    void druckBedingung();
    void temperaturBedingung_data();
    void temperaturBedingung();

    void dickeDaemmschichten_data();
    void dickeDaemmschichten();
    void hatKopfdaemmung_data();
    void hatKopfdaemmung();

    void muendungText_data();
    void muendungText();
    void eintrittText_data();
    void eintrittText();
    void bedingungTexte_data();
    void bedingungTexte();
    void betriebUndBauart();
    void temperaturBloecke_data();
    void temperaturBloecke();
    void bloeckePaarweise();
    void kopfdaemmungUndWinddruck();
    void ergebnisLage_data();
    void ergebnisLage();
    void ergebnisWerte();
    void abschnittPlatzhalter();

private:
    // Its path becomes WIniDir in initTestCase. As a member it lives as long as the test object,
    // so the path is available to all the tests.
    TestUmgebung umgebung;
};

void TestSchornstein::initTestCase()
{
    // This has to exist before a test touches code that reads the directories through the global
    // pointer. Reading goes to the fixed test catalogue, writing to the path of the test
    // environment, so the catalogue directory is not the write target.
    global = new Global;
    global->RIniDir = testDaten("schornstein_ini");
    global->WIniDir = umgebung.pfad();
}

void TestSchornstein::init()
{
    // Tests change the singleton, for example anzSchAbsch, typ or rsAuslegung, and do not restore
    // it. Resetting here, before each row, keeps the result of a row independent of the rows and
    // tests that ran earlier.
    Projekt::instanz()->zuruecksetzen();
}

// The written text ends with a line break, so a plain split would give an empty last entry.
// SkipEmptyParts drops it, along with any blank lines in a file.
static QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Compares the whole text at once, so a renamed key, a changed order or another number format
// fails here. Empty texts still get their line, as "Daemmschichten=" and "MZetaBez=" show, and
// flags are written as 0 or 1.
void TestSchornstein::neuerSchornsteinSchreibtAlleZeilen()
{
    // Die 35 Zeilen in der Reihenfolge der Datei, mit den Vorgaben eines
    // neuen Projekts (MLage3 gesetzt, Lufteintritt 550).
    const QString erwartet = QStringLiteral(
        "Eintritt=40\nWinkel=90\nEintrittZeta=0\nFUWahl=0\nLage=0\nBauart=0\n"
        "Hinterlueftung=0\nKontakt=0\nAntUeberTraufe=0\nVerkleidung=0\nDaemmungArt=0\n"
        "Daemmschichten=\nDaemmungWdW=0\nDaemmungLaenge=0\n"
        "MLage1=0\nMLage2=0\nMLage3=1\nMLage4=0\nMLage5=0\nMLage6=0\nistWinddruck1=0\n"
        "MUmgebung1=0\nMUmgebung2=0\nMUmgebung3=0\nistWinddruck2=0\nAufsatz=0\nRegion=0\n"
        "MZetaIndex=-1\nMZetaWert=0\nMZetaBez=\ntur=0\nturUser=0\nDaemmungLaengeUser=0\n"
        "EintrittLuftIndex=550\nEintrittLuftGitter=0\n");
    QCOMPARE(Schornstein().schreiben(), erwartet);
}

// Writes a filled object, reads the text into a fresh one and writes that again. Comparing the two
// texts would miss a key that is absent from both, so some fields are also checked directly
// against their expected value.
void TestSchornstein::rundreise()
{
    Schornstein s;
    s.Eintritt = 41;
    s.Winkel = 87.5;
    s.EintrittZeta = 0.123456789;
    s.FUWahl = true;
    s.Lage = 1;
    s.Bauart = 1;
    s.Hinterlueftung = 2;
    s.Kontakt = 2;
    s.AntUeberTraufe = 1.25;
    s.Verkleidung = true;
    s.DaemmungArt = 2;
    // Layers are separated by semicolons, and the fields of a layer by colons: name, thickness in
    // millimetres, number of the building material. The two layers here add up to 40 + 1 = 41 mm,
    // which is the 0.041 m expected at the end.
    s.Daemmschichten = QStringLiteral("Mineralwolle:40:30;Blech:1:40");
    s.DaemmungWdW = 1.05;
    s.DaemmungLaenge = 1.8;
    s.DaemmungLaengeUser = true;
    s.tur = -7.5f;
    s.turUser = true;
    s.MLage1 = true;
    s.MLage3 = false;
    s.MLage6 = true;
    s.istWinddruck1 = true;
    s.MUmgebung2 = true;
    s.istWinddruck2 = true;
    s.Aufsatz = true;
    s.Region = 1;
    s.MZetaIndex = 1000;
    s.MZetaWert = 0.7;
    s.MZetaBez = QStringLiteral("Eigener Aufsatz");
    s.EintrittLuftIndex = 551;
    s.EintrittLuftGitter = true;

    Schornstein g;
    g.lesen(zeilen(s.schreiben()));
    // The texts agree although EintrittZeta loses digits on the way: 0.123456789 is written as
    // 0.123457, and writing the value that was read back gives the same six digits again.
    QCOMPARE(g.schreiben(), s.schreiben());
    // Sechs gueltige Stellen in der Datei
    QCOMPARE(g.EintrittZeta, 0.123457);
    QCOMPARE(g.tur, -7.5f);
    QCOMPARE(g.MLage3, false);
    QCOMPARE(g.MZetaBez, QStringLiteral("Eigener Aufsatz"));
    // daemmDicke nach dem Lesen neu: 40 mm + 1 mm
    QCOMPARE(g.daemmDicke, 0.041);
}

void TestSchornstein::fehlendeUndKaputteWerte()
{
    bool ok = false;
    const QString text = leseTextDatei(testDaten("schornstein_abschnitt_luecken.txt"), &ok);
    // QVERIFY leaves the function at once, so a test file that cannot be read is reported here and
    // not as a series of wrong field values below.
    QVERIFY(ok);
    Schornstein s;
    s.lesen(zeilen(text));

    QCOMPARE(s.Eintritt, 41);
    QCOMPARE(s.Winkel, 0.0);             // "abc"
    QCOMPARE(s.EintrittZeta, 0.0);       // "nan"
    QCOMPARE(s.DaemmungLaenge, 0.0);     // "inf"
    QCOMPARE(s.FUWahl, false);           // "true" ist keine Zahl
    QCOMPARE(s.Lage, 2);                 // Leerzeichen um den Wert
    QCOMPARE(s.Bauart, 6);               // ausserhalb 0..5 bleibt stehen ...
    QCOMPARE(s.bauartText(), QStringLiteral("Herkömmlicher Schornstein"));   // ... und gilt als 0
    QCOMPARE(s.MLage1, true);
    QCOMPARE(s.MLage3, false);           // fehlt: false, obwohl neu gesetzt
    QCOMPARE(s.EintrittLuftIndex, 550);  // fehlt: Lufteintritt am LAS-Kopf
    QCOMPARE(s.MZetaBez, QStringLiteral("Aufsatz mit Haube"));   // spaetere Zeile gewinnt
    QCOMPARE(s.tur, -12.5f);
    QCOMPARE(s.Winkel, 0.0);
    // Ab der offenen Luftschicht (Baustoff 7) zaehlt nichts: 20 mm
    QCOMPARE(s.daemmDicke, 0.02);

    // Vorhanden, aber unlesbar: 0, nicht 550
    Schornstein u;
    u.lesen({QStringLiteral("EintrittLuftIndex=x")});
    QCOMPARE(u.EintrittLuftIndex, 0);
    // A missing key does not keep the value of a new object: Eintritt starts at 40, as the text in
    // neuerSchornsteinSchreibtAlleZeilen shows, but is 0 after reading without its line.
    // EintrittLuftIndex differs, since its absence gives 550.
    QCOMPARE(u.Eintritt, 0);
}

// Die Merkmale folgen aus den Antworten, wie die Seite die Fragen zeigt
// (die Faelle der Seite Schornsteinmuendung): Antworten 1 bis 6 zur Lage zum
// Dach, 1 bis 3 zur Umgebung, je "1" fuer Ja.
void TestSchornstein::winddruckAusAntworten_data()
{
    QTest::addColumn<QString>("lage");
    QTest::addColumn<QString>("umgebung");
    QTest::addColumn<int>("lageFragen");
    QTest::addColumn<bool>("nachLage");
    QTest::addColumn<bool>("nachUmgebung");
    QTest::newRow("alles nein") << "000000" << "000" << 1 << false << false;
    QTest::newRow("neuer Schornstein: nur Frage 3 ja, nicht gezeigt") << "001000" << "000" << 1 << false << false;
    // The rows trace a chain of questions. With 1 and 2 answered yes, question 3 is asked; a yes
    // there decides for wind pressure after 3 questions. A no leads on to 4, 5 and 6, which must
    // be yes as well. The first no ends the chain, so "110011" stops at question 4 and "110110"
    // fails at question 6.
    QTest::newRow("1, 2, 3 ja") << "111000" << "000" << 3 << true << false;
    QTest::newRow("1, 2, 3 ja: 4 bis 6 zaehlen nicht") << "111111" << "000" << 3 << true << false;
    QTest::newRow("1, 2 ja, 3 nein, 4 bis 6 ja") << "110111" << "000" << 6 << true << false;
    QTest::newRow("1, 2 ja, 3 nein, 4, 5 ja, 6 nein") << "110110" << "000" << 6 << false << false;
    QTest::newRow("1, 2 ja, 3 nein, 4 nein") << "110011" << "000" << 4 << false << false;
    // The surroundings need three yes answers. This part does not change the number of questions
    // about the roof, which stays 1 in both rows.
    QTest::newRow("Umgebung ja, ja, nein") << "000000" << "110" << 1 << false << false;
    QTest::newRow("Umgebung dreimal ja") << "000000" << "111" << 1 << false << true;
}

void TestSchornstein::winddruckAusAntworten()
{
    QFETCH(QString, lage);
    // This local text hides the member of the same name for the rest of the function.
    QFETCH(QString, umgebung);
    QFETCH(int, lageFragen);
    QFETCH(bool, nachLage);
    QFETCH(bool, nachUmgebung);
    QStringList z;
    // The keys in the file count from 1 while the characters count from 0, hence i + 1. The column
    // texts must have at least 6 and 3 characters, because at() does not allow an index past the
    // end.
    for (int i = 0; i < 6; ++i)
        z << QStringLiteral("MLage%1=%2").arg(i + 1).arg(lage.at(i));
    for (int i = 0; i < 3; ++i)
        z << QStringLiteral("MUmgebung%1=%2").arg(i + 1).arg(umgebung.at(i));
    // Ohne gespeicherte Merkmale gilt, was aus den Antworten folgt
    Schornstein s;
    s.lesen(z);
    QCOMPARE(s.lageFragen(), lageFragen);
    QCOMPARE(s.winddruckNachLage(), nachLage);
    QCOMPARE(s.winddruckNachUmgebung(), nachUmgebung);
    QCOMPARE(s.istWinddruck1, nachLage);
    QCOMPARE(s.istWinddruck2, nachUmgebung);
    // A derived flag cannot contradict the answers it came from, so no message is expected.
    // QString() compares equal to any empty text, whether that one is null or not.
    QCOMPARE(s.widersprueche(), QString());
}

// Ein gespeichertes Merkmal, das seinen Angaben widerspricht, bleibt stehen
// und ist ein Fehler, der beides nennt.
void TestSchornstein::widersprueche_data()
{
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<QStringList>("genannt");   // leer: kein Widerspruch
    // Only answer 3 is yes, as in a new project. Because question 1 is no, the derived result is
    // no wind pressure, and the rows can then vary the stored flags against this known base.
    const QString lage = QStringLiteral("MLage1=0\nMLage2=0\nMLage3=1\nMLage4=0\nMLage5=0\nMLage6=0\n");
    QTest::newRow("stimmt") << lage + "istWinddruck1=0\nistWinddruck2=0\nAufsatz=0\nMZetaIndex=-1" << QStringList();
    // The closing bracket directly after question 1 matters: the message gives only the answers to
    // questions that were asked. Answer 3 is stored as yes but must not turn up in the reason,
    // since the chain already ended at question 1.
    QTest::newRow("Winddruck gespeichert, die Dachlage sagt nein")
        << lage + "istWinddruck1=1\nistWinddruck2=0\nAufsatz=0\nMZetaIndex=-1"
        << QStringList{"»Winddruck wegen der Lage zum Dach« (ja)", "(»Höhe über First (h) weniger als 0,4 m«: nein)",
                       "kein Winddruck zählt"};
    QTest::newRow("Umgebung dreimal ja, gespeichert nein")
        << lage + "MUmgebung1=1\nMUmgebung2=1\nMUmgebung3=1\nistWinddruck1=0\nistWinddruck2=0\nAufsatz=0"
        << QStringList{"»Winddruck wegen der Umgebung« (nein)",
                       "»Abstand (L) weniger als 15 m«: ja, »Winkel (a) größer 30°«: ja, »Höhenwinkel (ß) größer "
                       "10°«: ja",
                       "der Winddruck zählt"};
    // Index 101 stands for a top that cancels the wind pressure, so the stored flag Aufsatz=0
    // disagrees with it. The next row is the reverse: index 1000, an own resistance value, does
    // not cancel it, although the flag says so.
    QTest::newRow("Windkat ohne Aufsatz-Merkmal")
        << lage + "istWinddruck1=0\nistWinddruck2=0\nAufsatz=0\nMZetaIndex=101"
        << QStringList{"»Aufsatz ohne Winddruck« (nein)", "ein Aufsatz den Winddruck aufhebt"};
    QTest::newRow("Aufsatz-Merkmal bei eigenem Widerstand")
        << lage + "istWinddruck1=0\nistWinddruck2=0\nAufsatz=1\nMZetaIndex=1000"
        << QStringList{"»Aufsatz ohne Winddruck« (ja)", "kein Aufsatz den Winddruck aufhebt"};
}

void TestSchornstein::widersprueche()
{
    // The local text hides the file-level function zeilen here, so the splitting is written out
    // with split().
    QFETCH(QString, zeilen);
    QFETCH(QStringList, genannt);
    Schornstein s;
    s.lesen(zeilen.split(QLatin1Char('\n')));
    const QString text = s.widersprueche();
    // Works in both directions: a row without expected fragments must give no message, and a row
    // with fragments must give one. The loop alone would pass for an empty list whatever the text
    // says.
    QCOMPARE(text.isEmpty(), genannt.isEmpty());
    for (const QString &g : genannt)
        QVERIFY2(text.contains(g), qPrintable(g + QStringLiteral(" fehlt in: ") + text));
    // Die Meldung nennt Felder mit ihrer Beschriftung, keine Schluessel der
    // Datei, und nur Zeichen, die die Konsole (Latin-1) schreiben kann
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\b[A-Za-z]+[0-9]*=\\d"))), qPrintable(text));
    // The quotation mark » has code 187 and the degree sign 176, so both pass. A typographic minus
    // or a "greater or equal" sign, as used in the printed pressure condition, lies above 255 and
    // would fail.
    for (const QChar c : text)
        QVERIFY2(c.unicode() < 256, qPrintable(text));
    // Nichts wird still umgestellt: geschrieben wird, was gelesen wurde
    const QString geschrieben = s.schreiben();
    // The line breaks around the searched line force a match on a complete line, so "Aufsatz=1" is
    // not found inside "Aufsatz=10". This works because none of the keys used in the rows is the
    // first line of the written text, which has no break before it.
    for (const QString &zeile : zeilen.split(QLatin1Char('\n')))
        QVERIFY2(geschrieben.contains(QLatin1Char('\n') + zeile + QLatin1Char('\n')), qPrintable(zeile));
}

void TestSchornstein::schAbschnitteInDerProjektdatei()
{
    // Two local projects are used instead of the singleton, so nothing can reach q except through
    // the text.
    Projekt p;
    p.anzSchAbsch = 3;
    for (int i = 0; i < 3; ++i) {
        // Each section gets its own numbers, 0.20, 0.21, 0.22 for the side and 4, 5, 6 for the
        // height, so sections that are swapped or read into the wrong place are noticed.
        p.schAbschnitte[i].Seite1 = 0.2 + 0.01 * i;
        p.schAbschnitte[i].Hoehe = 4.0 + i;
        p.schAbschnitte[i].t_iob = 55.0;   // Ergebnis, nicht gespeichert
    }
    p.schAbschnitte[3].Seite1 = 0.5;       // nicht in Gebrauch
    p.schornstein.FUWahl = true;
    const QString text = p.alsText();
    // The tags count from 0: with anzSchAbsch = 3 the text holds SCH0 to SCH2. The array has
    // further elements, but the count decides what is written, so the value set in element 3 must
    // neither appear nor arrive in q.
    QVERIFY(text.contains(QStringLiteral("<SCH0>\n")));
    QVERIFY(text.contains(QStringLiteral("</SCH2>\n")));
    QVERIFY(!text.contains(QStringLiteral("<SCH3>")));
    QVERIFY(text.contains(QStringLiteral("<Schornstein>\nEintritt=40\n")));

    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.anzSchAbsch, 3);
    QCOMPARE(q.schornstein.FUWahl, true);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(q.schAbschnitte[i].Seite1, 0.2 + 0.01 * i);
        QCOMPARE(q.schAbschnitte[i].Hoehe, 4.0 + i);
        // Comparing the written sections covers the stored keys that the test does not set itself.
        // t_iob is not part of that text and therefore needs its own check on the next line.
        QCOMPARE(q.schAbschnitte[i].schreiben(), p.schAbschnitte[i].schreiben());
        QCOMPARE(q.schAbschnitte[i].t_iob, 0.0);
        QCOMPARE(q.schAbschnitte[i].art, Leitung::ArtSchornstein);
    }
    QCOMPARE(q.schAbschnitte[3].Seite1, 0.0);
}

void TestSchornstein::neuerSchornsteinAbschnitt()
{
    const SchAbschnitt a;
    QCOMPARE(a.art, Leitung::ArtSchornstein);
    QCOMPARE(a.Rauhigkeit, 4);
    QCOMPARE(a.WdW, 0.65);
    QCOMPARE(a.MantelDicke, 0.1);
    QCOMPARE(a.Seite1, 0.0);
    // QCOMPARE wants both arguments to have the same type. These two fields are float, hence the
    // suffix f; the other numbers are double.
    QCOMPARE(a.tu, 15.0f);
    QCOMPARE(a.tuRechnung, 15.0f);
    QCOMPARE(a.t_iob, 0.0);
    QCOMPARE(a.uDruck, 0.0);
    QCOMPARE(a.AlphaVerkleidung, 0.0);
}

void TestSchornstein::summeZeta_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<double>("summe");

    // Einzelwiderstand 0.4, Einfuehrung 0.3, Muendung 1.0
    QTest::newRow("einziger Abschnitt: beides") << 1 << 0 << 1.7;
    // The entry resistance belongs to section 0 and the mouth resistance to section anzahl - 1. So
    // 0.4 + 0.3 = 0.7 at the bottom, 0.4 alone in the middle and 0.4 + 1.0 = 1.4 at the top. With
    // a single section both conditions hold and the sum is 1.7.
    QTest::newRow("unterster von drei: Einfuehrung") << 3 << 0 << 0.7;
    QTest::newRow("mittlerer von drei: nichts") << 3 << 1 << 0.4;
    QTest::newRow("oberster von drei: Muendung") << 3 << 2 << 1.4;
}

void TestSchornstein::summeZeta()
{
    QFETCH(int, anzahl);
    QFETCH(int, nummer);
    QFETCH(double, summe);

    // summeZeta() takes no arguments; the number of sections and the two chimney resistances come
    // from the singleton. A local Schornstein would have no effect on the sum.
    Projekt *p = Projekt::instanz();
    p->anzSchAbsch = anzahl;
    p->schornstein.EintrittZeta = 0.3;
    p->schornstein.MZetaWert = 1.0;
    SchAbschnitt a;
    a.nummer = nummer;
    Widerstand w;
    w.Index = 12;
    w.Bezeichnung = QStringLiteral("Bogen");
    w.Wert = 0.4;
    a.einzelWiderstaende.append(w);
    // Sums such as 0.4 + 0.3 + 1.0 are not exact in binary, so the comparison allows a tiny
    // absolute difference.
    QVERIFY(qAbs(a.summeZeta() - summe) < 1e-12);
}

void TestSchornstein::pruefenOhneHoehe()
{
    SchAbschnitt a;
    a.Bauart = 10;   // ohne Bauart meldete er sie als fehlend
    a.Seite1 = 0.2;
    a.Laenge = 5.0;
    a.Hoehe = 5.0;
    // pruefen() returns true when something is wrong and puts the messages into fehlerText, one
    // per line. A valid section therefore gives false and an empty text.
    QVERIFY(!a.pruefen());
    QVERIFY(a.fehlerText.isEmpty());

    a.Hoehe = 0.0;
    QVERIFY(a.pruefen());
    QCOMPARE(a.fehlerText, QStringLiteral("die wirksame Höhe fehlt\n"));

    // Nach den Meldungen der Leitung
    a.Seite1 = 0.0;
    QVERIFY(a.pruefen());
    // The line break at the start of the suffix demands that another message stands before it.
    // That fixes the order: first the message about the side length of 0, then the one about the
    // height.
    QVERIFY(a.fehlerText.endsWith(QStringLiteral("\ndie wirksame Höhe fehlt\n")));
    QVERIFY(a.fehlerText.length() > QStringLiteral("die wirksame Höhe fehlt\n").length());
}

// Every ordering comparison with NaN is false. The conditions must therefore be met by a test like
// "value >= 0"; the form "not below 0" would let a failed calculation count as fulfilled. The NaN
// rows below guard this.
static const double keineZahl = std::numeric_limits<double>::quiet_NaN();

void TestSchornstein::druckBedingung_data()
{
    QTest::addColumn<double>("pzMinusPze");
    QTest::addColumn<double>("pzMinusPb");
    QTest::addColumn<bool>("erfuellt");

    QTest::newRow("beide positiv") << 2.5 << 0.3 << true;
    QTest::newRow("genau 0 gilt") << 0.0 << 0.0 << true;
    QTest::newRow("PZ-PZe negativ") << -0.01 << 1.0 << false;
    QTest::newRow("PZ-PB negativ") << 1.0 << -0.01 << false;
    QTest::newRow("NaN") << keineZahl << 1.0 << false;
}

void TestSchornstein::druckBedingung()
{
    QFETCH(double, pzMinusPze);
    QFETCH(double, pzMinusPb);
    QFETCH(bool, erfuellt);
    Schornstein s;
    s.PZMinusPZe = pzMinusPze;
    s.PZMinusPB = pzMinusPb;
    QCOMPARE(s.druckBedingungErfuellt(), erfuellt);
}

void TestSchornstein::temperaturBedingung_data()
{
    QTest::addColumn<double>("tiobMinusTg");
    QTest::addColumn<double>("tirbMinusTg");
    QTest::addColumn<bool>("tirbPruefen");
    QTest::addColumn<bool>("mintiPruefen");
    QTest::addColumn<bool>("erfuellt");

    QTest::newRow("Muendung genau 0") << 0.0 << 0.0 << false << false << true;
    QTest::newRow("Muendung zu kalt") << -0.5 << 5.0 << false << false << false;
    // The second margin counts only when one of the two check flags is set. Without them even -5
    // is ignored; with either one, -0.1 is enough to fail. The margin at the mouth counts in every
    // row.
    QTest::newRow("zweiter Rand ohne Pruefung egal") << 3.0 << -5.0 << false << false << true;
    QTest::newRow("Kopfdaemmung zu kalt") << 3.0 << -0.1 << true << false << false;
    QTest::newRow("kaelteste Stelle zu kalt") << 3.0 << -0.1 << false << true << false;
    QTest::newRow("kaelteste Stelle genau 0") << 3.0 << 0.0 << false << true << true;
    QTest::newRow("NaN an der Muendung") << keineZahl << 1.0 << false << false << false;
    QTest::newRow("NaN zweiter Rand") << 1.0 << keineZahl << true << false << false;
}

void TestSchornstein::temperaturBedingung()
{
    QFETCH(double, tiobMinusTg);
    QFETCH(double, tirbMinusTg);
    QFETCH(bool, tirbPruefen);
    QFETCH(bool, mintiPruefen);
    QFETCH(bool, erfuellt);
    Schornstein s;
    s.TiobMinusTg = tiobMinusTg;
    s.TirbMinusTg = tirbMinusTg;
    s.tirbPruefen = tirbPruefen;
    s.mintiPruefen = mintiPruefen;
    QCOMPARE(s.temperaturBedingungErfuellt(), erfuellt);
}

void TestSchornstein::dickeDaemmschichten_data()
{
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<double>("dicke");

    QTest::newRow("leer") << QString() << 0.0;
    QTest::newRow("drei Schichten") << "Mineralwolle:20:30;Mineralwolle:30:30;Blech:50:40" << 0.1;
    // The sum stops at the first open air layer (material 7), so the 50 mm of sheet metal behind
    // it are lost as well and 20 mm remain. With the air layer in front, nothing is left.
    QTest::newRow("zweite ist offene Luftschicht") << "Mineralwolle:20:30;Luft:30:7;Blech:50:40" << 0.02;
    QTest::newRow("erste ist offene Luftschicht") << "Luft:30:7;Mineralwolle:20:30" << 0.0;
    // Empty pieces between semicolons are skipped and the fourth field does not change the
    // thickness: 20 + 1.5 = 21.5 mm, that is 0.0215 m.
    QTest::newRow("leere Stuecke, Lambda-Feld") << ";Mineralwolle:20:30:0.035;;Blech:1.5:40;" << 0.0215;
    QTest::newRow("unlesbare Dicke zaehlt 0") << "Mineralwolle:zwanzig:30;Blech:40:40" << 0.04;
}

void TestSchornstein::dickeDaemmschichten()
{
    QFETCH(QString, schichten);
    QFETCH(double, dicke);
    Schornstein s;
    // A stale value is set on purpose. It shows that the method not only returns the thickness but
    // also overwrites daemmDicke, even when there are no layers and the result is 0.
    s.daemmDicke = 9.0;
    s.Daemmschichten = schichten;
    QVERIFY(qAbs(s.dickeDaemmschichten() - dicke) < 1e-12);
    QVERIFY(qAbs(s.daemmDicke - dicke) < 1e-12);
}

void TestSchornstein::hatKopfdaemmung_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<int>("bauart");
    QTest::addColumn<int>("hinterlueftung");
    QTest::addColumn<double>("rohrUeberSchacht");
    QTest::addColumn<bool>("zaehlt");

    // The first row is the base case that counts. The rows after it mostly change one condition,
    // so a failing row points to the rule concerned: type, length, layer thickness, construction,
    // ventilation or pipe length.
    const QString d = QStringLiteral("Mineralwolle:40:30");
    QTest::newRow("herkoemmlich") << 1 << 1.5 << d << 0 << 0 << 0.0 << true;
    QTest::newRow("keine Daemmungsart") << 0 << 1.5 << d << 0 << 0 << 0.0 << false;
    QTest::newRow("ohne Laenge") << 2 << 0.0 << d << 0 << 0 << 0.0 << false;
    QTest::newRow("ohne Schichten") << 1 << 1.5 << QString() << 0 << 0 << 0.0 << false;
    QTest::newRow("nur offene Luftschicht") << 1 << 1.5 << "Luft:30:7" << 0 << 0 << 0.0 << false;
    QTest::newRow("Luft-Abgas-System 2") << 1 << 1.5 << d << 2 << 0 << 0.0 << false;
    QTest::newRow("Luft-Abgas-System 5") << 1 << 1.5 << d << 5 << 0 << 0.0 << false;
    QTest::newRow("Bauart 6 wie 0") << 1 << 1.5 << d << 6 << 0 << 0.0 << true;
    QTest::newRow("Einsatzrohr im Schacht") << 1 << 1.5 << d << 1 << 0 << 0.0 << true;
    QTest::newRow("Einsatzrohr hinterlueftet") << 1 << 1.5 << d << 1 << 1 << 0.0 << false;
    // The pipe stands 0.5 m above the shaft, more than the limit of 0.05 m, so the insulation does
    // not count. The next row has the same length but Bauart 0, where there is no inner pipe and
    // the length must not matter.
    QTest::newRow("Einsatzrohr ueber dem Schacht") << 1 << 1.5 << d << 1 << 0 << 0.5 << false;
    QTest::newRow("ueber dem Schacht egal ohne Einsatzrohr") << 1 << 1.5 << d << 0 << 0 << 0.5 << true;
}

void TestSchornstein::hatKopfdaemmung()
{
    QFETCH(int, art);
    QFETCH(double, laenge);
    QFETCH(QString, schichten);
    QFETCH(int, bauart);
    QFETCH(int, hinterlueftung);
    QFETCH(double, rohrUeberSchacht);
    QFETCH(bool, zaehlt);

    // Ohne Option2012 reicht das Rohr ab 0.05 m ueber den Schacht hinaus.
    Projekt *p = Projekt::instanz();
    p->normVorgaben.Option2012 = false;
    p->schEinsatzrohr.LaengeUeber = rohrUeberSchacht;

    Schornstein s;
    s.DaemmungArt = art;
    s.DaemmungLaenge = laenge;
    s.Daemmschichten = schichten;
    // Assigning the layers as text leaves daemmDicke untouched. lesen() brings it up to date when
    // reading; here the call has to do that before hatKopfdaemmung() is asked.
    s.dickeDaemmschichten();
    s.Bauart = bauart;
    s.Hinterlueftung = hinterlueftung;
    QCOMPARE(s.hatKopfdaemmung(), zaehlt);
}

void TestSchornstein::muendungText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");

    // Index -1 gives a fixed text, even though a name and a value are set. For the other indexes
    // the stored name is used, and the resistance is added only if it is not 0, with a decimal
    // comma and at most two decimals.
    QTest::newRow("offen, Name egal") << -1 << 0.5 << "Offene Mündung";
    QTest::newRow("ohne Zeta: nur Name") << 5 << 0.0 << "Haube";
    QTest::newRow("mit Zeta") << 5 << 0.5 << "Haube, Zeta 0,5";
    QTest::newRow("eigener Wert, 2 Stellen") << 1000 << 1.234 << "Haube, Zeta 1,23";
}

void TestSchornstein::muendungText()
{
    QFETCH(int, index);
    QFETCH(double, wert);
    QFETCH(QString, text);
    Schornstein s;
    s.MZetaIndex = index;
    s.MZetaWert = wert;
    s.MZetaBez = QStringLiteral("Haube");
    // The placeholder appears twice because a template may repeat it, and both places must be
    // filled. In the comparison, arg() likewise replaces both occurrences of %1 with the same
    // text.
    QString t = QStringLiteral("[%schMZeta%] [%schMZeta%]");
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("[%1] [%1]").arg(text));
}

void TestSchornstein::eintrittText_data()
{
    QTest::addColumn<int>("eintritt");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<QString>("text");

    QTest::newRow("40 mit Winkel") << 40 << 45.0 << "Einfuehrung unter Winkel, Winkel 45°, Zeta 0,25";
    QTest::newRow("40 mit krummem Winkel") << 40 << 87.5 << "Einfuehrung unter Winkel, Winkel 87,5°, Zeta 0,25";
    QTest::newRow("41 ohne Winkel") << 41 << 45.0 << "Einfuehrung gerade, Zeta 0,25";
    // An index that is not in the catalogue gives an empty name, not an error. The separator
    // stays, so the text starts with a comma.
    QTest::newRow("unbekannt: leerer Name") << 999 << 45.0 << ", Zeta 0,25";
}

void TestSchornstein::eintrittText()
{
    QFETCH(int, eintritt);
    QFETCH(double, winkel);
    QFETCH(QString, text);
    Schornstein s;
    s.Eintritt = eintritt;
    s.Winkel = winkel;
    s.EintrittZeta = 0.25;
    QString t = QStringLiteral("%schEintrittZeta%");
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, text);
}

void TestSchornstein::bedingungTexte_data()
{
    QTest::addColumn<QString>("platzhalter");
    QTest::addColumn<double>("rand");
    QTest::addColumn<bool>("rauchsauger");
    QTest::addColumn<QString>("text");

    QTest::newRow("Temperatur 0") << "%TiobTgText%" << 0.0 << false << "erfüllt";
    QTest::newRow("Temperatur -0.5") << "%TiobTgText%" << -0.5 << false << "NICHT erfüllt";
    QTest::newRow("Temperatur NaN") << "%TiobTgText%" << keineZahl << false << "NICHT erfüllt";
    // With a fan there are three possible results: "erfüllt" if the margin is already at least 0
    // without it, "erfüllt mit Rauchsauger" if only the fan pressure lifts it there, otherwise
    // "NICHT erfüllt". Here -0.5 + 2.0 = 1.5 is enough, and the row that prints the value expects
    // this sum, 1,50.
    QTest::newRow("PZ-PZe 0") << "%PZPZeText%" << 0.0 << false << "erfüllt";
    QTest::newRow("PZ-PZe -0.5") << "%PZPZeText%" << -0.5 << false << "NICHT erfüllt";
    QTest::newRow("PZ-PZe -0.5 mit Rauchsauger") << "%PZPZeText%" << -0.5 << true << "erfüllt mit Rauchsauger";
    // Die gedruckte Bedingung nennt den Foerderdruck des Saugers, und ihr Wert enthaelt ihn
    QTest::newRow("PZ-PZe -0.5 mit Rauchsauger, Zeile")
        << "%PZPZeBez% %PZMinusPZe%" << -0.5 << true << "Druckbedingung mit Rauchsauger P<sub>Z</sub> + P<sub>V</sub> − "
                                                         "P<sub>Ze</sub> ≥ 0 1,50";
    QTest::newRow("PZ-PZe -0.5 ohne Rauchsauger, Zeile")
        << "%PZPZeBez% %PZMinusPZe%" << -0.5 << false << "Druckbedingung P<sub>Z</sub> − P<sub>Ze</sub> ≥ 0 -0,50";
    QTest::newRow("PZ-PB -0.5 mit Rauchsauger") << "%PZPBText%" << -0.5 << true << "erfüllt mit Rauchsauger";
    QTest::newRow("PZ-PB 1 mit Rauchsauger") << "%PZPBText%" << 1.0 << true << "erfüllt";
    // Ein Rauchsauger schafft Zug, aber keine waermere Innenwand.
    QTest::newRow("Temperatur -0.5 mit Rauchsauger") << "%TiobTgText%" << -0.5 << true << "NICHT erfüllt";
    QTest::newRow("zweiter Rand -0.5 mit Rauchsauger") << "%TirbTgText%" << -0.5 << true << "NICHT erfüllt";
}

void TestSchornstein::bedingungTexte()
{
    QFETCH(QString, platzhalter);
    QFETCH(double, rand);
    QFETCH(bool, rauchsauger);
    QFETCH(QString, text);

    Schornstein s;
    // The same number goes into all four margins, so a row can choose any placeholder without
    // needing to know which field is behind it.
    s.TiobMinusTg = rand;
    s.PZMinusPZe = rand;
    s.PZMinusPB = rand;
    s.TirbMinusTg = rand;
    s.tirbPruefen = true;
    // Der Sauger bringt 2 Pa: mit ihm gilt die Druckbedingung P_Z + P_V
    Projekt *p = Projekt::instanz();
    p->rsAuslegung.Foerderdruck = 2.0;
    p->rsAuslegung.DrosselKlappe = false;
    // The pair of marks encloses the tested placeholder. Since tirbPruefen is set, the block is
    // kept and only the marks disappear, so the result is the bare text.
    QString t = QStringLiteral("%TirbPruefenErg%") + platzhalter + QStringLiteral("%TirbPruefenErg%");
    s.ersetzePlatzhalter(t, rauchsauger);
    QCOMPARE(t, text);
}

void TestSchornstein::betriebUndBauart()
{
    const QString vorlage = QStringLiteral("%KzBauart%|%KzLage%|%KzBetrieb%|%Temp1Bed%|%Temp2Bed%");
    Projekt *p = Projekt::instanz();

    Schornstein s;
    // The replacement changes the text in place. Each run therefore needs a fresh copy of the
    // template, otherwise no placeholders would be left for the second one.
    QString t = vorlage;
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("Herkömmlicher Schornstein|im Gebäude|Unterdruck, trocken|Taupunkt|Taupunkt"));

    s.Bauart = 1;
    s.Hinterlueftung = 2;
    s.Lage = 2;
    s.FUWahl = true;
    p->typ = Projekt::TypDatenbank;
    p->waermeerzeuger.ueberdruck = true;
    t = vorlage;
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("Schornstein mit Einsatzrohr, mit Hinterlüftung (Gegenstrom)|im Freien|"
                               "Überdruck, feucht|Eisbildung|Eisbildung"));

    // Ueberdruck gilt nur fuer ein Geraet aus der Datenbank
    p->typ = Projekt::TypGrundofen;
    // ueberdruck and Hinterlueftung are still set from the part before. The expected text
    // nevertheless says "Unterdruck" and has no addition about ventilation: the first needs the
    // project type for database devices, the second the construction with an inner pipe.
    s.Bauart = 3;
    s.Lage = 1;
    t = vorlage;
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("Luft-Abgas-System, Anordnung Luft-/Abgasführung senkrecht und waagerecht "
                               "konzentrisch|am Gebäude|Unterdruck, feucht|Eisbildung|Eisbildung"));
}

void TestSchornstein::temperaturBloecke_data()
{
    QTest::addColumn<bool>("tirbPruefen");
    QTest::addColumn<bool>("mintiPruefen");
    QTest::addColumn<QString>("text");

    // tirb 41.237 -> 41,24; minti 38.5; TirbMinusTg -1.5
    QTest::newRow("keine Pruefung: alles weg") << false << false << "a|b|c|";
    QTest::newRow("Kopfdaemmung") << true << false << "a[41,24]|b|c[-1,50 NICHT erfüllt]|";
    // The two flags open their own blocks, while the result block c opens with either of them. The
    // numbers also show two formats: 38.5 is printed as 38,5 without padding, but the margin -1.5
    // always with two decimals.
    QTest::newRow("kaelteste Stelle") << false << true << "a|b[38,5]|c[-1,50 NICHT erfüllt]|";
    QTest::newRow("beide") << true << true << "a[41,24]|b[38,5]|c[-1,50 NICHT erfüllt]|";
}

void TestSchornstein::temperaturBloecke()
{
    QFETCH(bool, tirbPruefen);
    QFETCH(bool, mintiPruefen);
    QFETCH(QString, text);

    Schornstein s;
    s.tirbPruefen = tirbPruefen;
    s.mintiPruefen = mintiPruefen;
    s.tirb = 41.237;
    s.minti = 38.5;
    s.TirbMinusTg = -1.5;
    QString t = QStringLiteral(
        "a%TirbPruefen%[%schtirb%]%TirbPruefen%|"
        "b%TirbPruefen1%[%schminti%]%TirbPruefen1%|"
        "c%TirbPruefenErg%[%TirbMinusTg% %TirbTgText%]%TirbPruefenErg%|");
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, text);
}

void TestSchornstein::bloeckePaarweise()
{
    // Zwei Bloecke derselben Marke: herausgenommen wird je von einer Marke
    // bis zur naechsten, der Text dazwischen bleibt (gierig waere er weg).
    Schornstein s;
    // The first two marks remove "wind1", the third and fourth remove "wind2" together with the
    // line break after it. So a block may run over the end of a line, and "C" and "D" end up next
    // to each other.
    QString t = QStringLiteral("A%WinddruckPruefen%wind1%WinddruckPruefen%B\n"
                               "C%WinddruckPruefen%wind2\n%WinddruckPruefen%D%WinddruckPruefen%E");
    s.ersetzePlatzhalter(t);
    // Die fuenfte Marke hat keinen Partner und bleibt stehen.
    QCOMPARE(t, QStringLiteral("AB\nCD%WinddruckPruefen%E"));

    t = QStringLiteral("%TirbPruefen%x%TirbPruefen%mitte%TirbPruefen%y%TirbPruefen%");
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("mitte"));

    // Behalten nimmt auch eine einzelne Marke heraus.
    s.PL = 12.5;
    // The closing percent sign of %schPL% is followed directly by the opening one of the next
    // mark, and both must still be recognised. The unit Pa comes from the replacement, not from
    // the template.
    t = QStringLiteral("%WinddruckPruefen%P=%schPL%%WinddruckPruefen% Rest %WinddruckPruefen%");
    s.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("P=12,50 Pa Rest "));
}

void TestSchornstein::kopfdaemmungUndWinddruck()
{
    const QString vorlage = QStringLiteral("x%KopfdaemmungPruefen%[%seDaemmschichten%]%KopfdaemmungPruefen%y"
                                           "%WinddruckPruefen%[%schPL%]%WinddruckPruefen%z");
    Schornstein s;
    QString t = vorlage;
    s.ersetzePlatzhalter(t);
    // A new chimney has neither head insulation nor wind pressure, so both blocks vanish with
    // their brackets and only the letters around them remain.
    QCOMPARE(t, QStringLiteral("xyz"));

    s.DaemmungArt = 1;
    s.DaemmungLaenge = 1.0;
    s.Daemmschichten = QStringLiteral("Mineralwolle:40:30;Blech:1:40");
    // The block needs a type, a length and an up-to-date thickness; without this call daemmDicke
    // would still be 0. The second block opens through PL, which is no longer 0.
    s.dickeDaemmschichten();
    s.PL = 3.456;
    t = vorlage;
    s.ersetzePlatzhalter(t);
    // Schichttext: Dicke fett, Einheit normal, " + " zwischen den Schichten
    QCOMPARE(t, QStringLiteral("x[40 </b>mm<b> Mineralwolle + 1 </b>mm<b> Blech]y[3,46 Pa]z"));
}

void TestSchornstein::ergebnisLage_data()
{
    QTest::addColumn<int>("lage");
    QTest::addColumn<int>("kontakt");
    QTest::addColumn<bool>("verkleidung");
    QTest::addColumn<QString>("text");

    // "vorhanden" und "nicht vorhanden" klein wie jeder Wert im Nachweis
    QTest::newRow("im Gebaeude: beide weg") << 0 << 1 << true << "[][]";
    // The contact block is shown only for Lage 1, the cladding block for every Lage except 0. For
    // Lage 0 both go, although contact and cladding are set.
    QTest::newRow("am Gebaeude zweiseitig") << 1 << 1 << true << "[zweiseitig 1,5][vorhanden]";
    QTest::newRow("am Gebaeude dreiseitig") << 1 << 2 << false << "[dreiseitig 1,5][nicht vorhanden]";
    // An unknown contact number gives an empty text. The block itself stays, so the space from the
    // template remains before 1,5.
    QTest::newRow("am Gebaeude, Kontakt unbekannt") << 1 << 7 << false << "[ 1,5][nicht vorhanden]";
    QTest::newRow("im Freien ohne Verkleidung") << 2 << 0 << false << "[][nicht vorhanden]";
    QTest::newRow("Lage 9 wie im Freien") << 9 << 0 << true << "[][vorhanden]";
}

void TestSchornstein::ergebnisLage()
{
    QFETCH(int, lage);
    QFETCH(int, kontakt);
    QFETCH(bool, verkleidung);
    QFETCH(QString, text);
    Schornstein s;
    s.Lage = lage;
    s.Kontakt = kontakt;
    s.Verkleidung = verkleidung;
    s.AntUeberTraufe = 1.5;
    QString t = QStringLiteral("[%LagePruefen%%schKontakt% %schAntUeberTraufe%%LagePruefen%]"
                               "[%VerkleidungPruefen%%schVerkleidung%%VerkleidungPruefen%]");
    s.ersetzeErgebnisPlatzhalter(t);
    QCOMPARE(t, text);
}

void TestSchornstein::ergebnisWerte()
{
    const QString vorlage = QStringLiteral(
        "%schkoAlphaA%|%schkob%|%schtob%|%schtp%|%schtsp%|%schtuo%|%schDaemmungWdW%|"
        "%schtur%|%schAlphaAussenVor%|%schkb%|%schtrb%|%schPZ%|%schPZe%|%schtiob%|%schtg%|%TiobMinusTg%");
    Schornstein s;
    // The values are chosen so that the formats differ visibly. 50.004 becomes 50 as a temperature
    // but 50,00 as a margin, 99.999 is rounded up to 100, and the float -2.3f, which is not exact
    // in binary, must still print as -2,3.
    s.alphaA = 23.4567;
    s.kob = 2.1;
    s.tob = 88.123;
    s.tp = 45.0;
    s.tsp = 12.5;
    s.tuo = -5.25f;
    s.DaemmungWdW = 0.8766;
    s.tur = -2.3f;
    s.alphaAussenVor = 8.0;
    s.kb = 1.2346;
    s.trb = 99.999;
    s.PZ = 12.345678;
    s.PZe = 8.0;
    s.tiob = 50.004;
    s.tg = 0.0;
    s.TiobMinusTg = 50.004;

    QString t = vorlage;
    s.ersetzeErgebnisPlatzhalter(t);
    // Ohne Kopfdaemmung und ohne tirbPruefen bleiben deren Platzhalter stehen.
    QCOMPARE(t, QStringLiteral("23,457|2,1|88,12|45|12,50|-5,25|%schDaemmungWdW%|"
                               "%schtur%|%schAlphaAussenVor%|%schkb%|%schtrb%|12,35|8,00|50|0|50,00"));

    s.DaemmungArt = 1;
    s.DaemmungLaenge = 1.0;
    s.Daemmschichten = QStringLiteral("Mineralwolle:40:30");
    s.dickeDaemmschichten();
    // Together with the head insulation set above, this fills the five placeholders that stayed in
    // place before. The other values must come out unchanged.
    s.tirbPruefen = true;
    t = vorlage;
    s.ersetzeErgebnisPlatzhalter(t);
    QCOMPARE(t, QStringLiteral("23,457|2,1|88,12|45|12,50|-5,25|0,877|"
                               "-2,3|8|1,235|100|12,35|8,00|50|0|50,00"));
}

void TestSchornstein::abschnittPlatzhalter()
{
    SchAbschnitt a;
    a.t_iob = 45.678;
    a.uDruck = -3.5;
    a.Laenge = 2.5;
    QString t = QStringLiteral("%ltgLaenge%|%scht_iob%|%schudruc%|%scht_iob%");
    // The section's method fills the general pipe placeholder %ltgLaenge% as well as its own ones,
    // and it replaces a repeated placeholder in both places.
    a.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("2,50|45,68|-3,5|45,68"));
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSchornstein)
#include "tst_schornstein.moc"
