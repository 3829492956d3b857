/*
 * Tests the liner data of a chimney from storage to printout: writing and reading its text, alone
 * and inside a whole project, then validation, the decision whether the liner sticks out of the
 * shaft, and the filling of print templates. Most round trips compare the rewritten text instead
 * of single fields, so a lost field shows up as a text difference. The liner takes the number of
 * sections and the 2012 option from the shared Projekt::instanz(), not from its own data. Tests
 * that depend on these set them there first, and init() resets that project before each test
 * function and data row.
 */
#include <QtTest>

#include "kern/global.h"
#include "kern/projekt.h"
#include "datensaetze/scheinsatzrohr.h"
#include "testumgebung.h"

// Einsatzrohr eines Schornsteins: Abschnitte "<SchEinsatzrohr>" und
// "<SCHER%1>", Pruefung, unter/ueber dem Schacht, Ausdruck-Platzhalter.
class TestSchEinsatzrohr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void neuesEinsatzrohrSchreibt();
    void rundreise();
    void fehlendeUndKaputteWerte();
    void projektdatei_data();
    void projektdatei();
    void projektdateiOhneEinsatzrohr();
    void zuVieleAbschnitteInDerDatei();
    void neuerAbschnittWieDerErste_data();
    void neuerAbschnittWieDerErste();

    void abschnittPruefen_data();
    void abschnittPruefen();
    void pruefenAlleGleich();
    void pruefenJeAbschnitt();

    void unterSchacht();
    void ueberSchacht_data();
    void ueberSchacht();

    void schachtPlatzhalter();
    void abschnittPlatzhalter();

private:
    // Supplies the directory that initTestCase() uses for WIniDir. As a member it outlives all
    // test slots, so the path stays usable throughout.
    TestUmgebung umgebung;
};

// Runs once, before the first init(). Reading and writing use different directories, so ini files
// written through WIniDir do not end up among the test data.
void TestSchEinsatzrohr::initTestCase()
{
    global = new Global;
    global->RIniDir = testDaten("schornstein_ini");
    global->WIniDir = umgebung.pfad();
}

// Qt Test calls this before each data row too, so a section count or option set by one row does
// not carry over into the next.
void TestSchEinsatzrohr::init()
{
    Projekt::instanz()->zuruecksetzen();
}

// The written text ends with a newline, which would yield an empty last entry; SkipEmptyParts
// drops it. "Form=0\nSeite1=0\n" gives two lines, not three.
static QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Sets every field that schreiben() writes to something other than its default, so a field
// forgotten in writing, reading or copying shows up in a text comparison. A field added to
// SchERAbschnitt belongs here as well. Only the first side varies, which lets callers tell
// sections apart.
static SchERAbschnitt vollerAbschnitt(double seite1)
{
    SchERAbschnitt a;
    a.Form = 2;
    a.Seite1 = seite1;
    a.Seite2 = 0.15;
    a.Rauhigkeit = 3;
    a.Bauart = 40;
    a.BauartBez = QStringLiteral("Edelstahl");
    a.BauartDicke = 0.6;
    a.Daemmung = 30;
    a.DaemmungBez = QStringLiteral("Mineralwolle");
    a.DaemmungDicke = 30.0;
    a.LuftDicke = 12.5;
    a.istSystem = true;
    a.Hersteller = QStringLiteral("Rohrbau");
    a.Typ = QStringLiteral("ER 1/3");
    a.WdW = 0.123456789;
    a.WRauhigkeit = 0.0005;
    a.nichtSanieren = true;
    a.DaemmungGestopft = true;
    return a;
}

// Pins the exact text, including key order and the way empty values are written. The liner's own
// text holds no section data; each section writes itself. A new section has Bauart=-1, which
// differs from the 0 read when the key is missing.
void TestSchEinsatzrohr::neuesEinsatzrohrSchreibt()
{
    const SchEinsatzrohr e;
    QCOMPARE(e.abschnitte.size(), 5);
    QCOMPARE(e.alleGleich, true);
    QCOMPARE(e.schreiben(), QStringLiteral("LaengeUnter=0\nDaemmungUnter=\nLaengeUeber=0\n"
                                           "DaemmungUeber=\nalleGleich=1\n"));
    QCOMPARE(e.abschnitte[4].schreiben(),
             QStringLiteral("Form=0\nSeite1=0\nSeite2=0\nRauhigkeit=0\nBauart=-1\nBauartDicke=0\n"
                            "BauartBez=\nDaemmung=0\nDaemmungDicke=0\nDaemmungBez=\nLuftDicke=0\n"
                            "istSystem=0\nHersteller=\nTyp=\nWdW=0\nWRauhigkeit=0\nnichtSanieren=0\n"
                            "DaemmungGestopft=0\n"));
}

void TestSchEinsatzrohr::rundreise()
{
    const SchERAbschnitt a = vollerAbschnitt(0.18);
    SchERAbschnitt b;
    b.lesen(zeilen(a.schreiben()));
    // WdW loses digits on the first writing, so a and b are not equal as numbers, yet their texts
    // are: writing the shortened value again gives the same six digits.
    QCOMPARE(b.schreiben(), a.schreiben());
    QCOMPARE(b.WdW, 0.123457);   // sechs gueltige Stellen
    QCOMPARE(b.Typ, QStringLiteral("ER 1/3"));
    QCOMPARE(b.nichtSanieren, true);

    SchEinsatzrohr e;
    e.LaengeUnter = 0.75;
    // Insulation layers are kept as one string with colons and semicolons, which must pass through
    // the key=value lines unchanged.
    e.DaemmungUnter = QStringLiteral("Mineralwolle:30:30");
    e.LaengeUeber = 1.2;
    e.DaemmungUeber = QStringLiteral("Mineralwolle:50:30;Blech:1:40");
    e.alleGleich = false;
    SchEinsatzrohr f;
    f.lesen(zeilen(e.schreiben()));
    QCOMPARE(f.schreiben(), e.schreiben());
    QCOMPARE(f.alleGleich, false);
    QCOMPARE(f.abschnitte.size(), 5);
}

void TestSchEinsatzrohr::fehlendeUndKaputteWerte()
{
    // Ohne "alleGleich": je Schornsteinabschnitt ein Rohr
    SchEinsatzrohr e;
    // A value that is not a finite number becomes 0, and spaces or a trailing carriage return
    // around a number are ignored.
    e.lesen({QStringLiteral("LaengeUeber=nan"), QStringLiteral("LaengeUnter= 0.4 \r")});
    QCOMPARE(e.alleGleich, false);
    QCOMPARE(e.LaengeUeber, 0.0);
    QCOMPARE(e.LaengeUnter, 0.4);

    // Fehlende Bauart liest 0, nicht die -1 eines neuen Abschnitts
    SchERAbschnitt a = vollerAbschnitt(0.2);
    // A line is split at its first equals sign, so Typ keeps "A=B". "ja" does not count as true,
    // unreadable numbers become 0, and the line without a key leaves the checked fields alone.
    a.lesen({QStringLiteral("Form=x"), QStringLiteral("Seite1=inf"), QStringLiteral("istSystem=ja"),
             QStringLiteral("Typ=A=B"), QStringLiteral("=0.3")});
    QCOMPARE(a.Bauart, 0);
    QCOMPARE(a.Form, 0);
    QCOMPARE(a.Seite1, 0.0);
    QCOMPARE(a.istSystem, false);
    QCOMPARE(a.Typ, QStringLiteral("A=B"));
    QCOMPARE(a.BauartBez, QString());
    QCOMPARE(a.DaemmungGestopft, false);
}

// geschrieben is the number of "<SCHER%1>" blocks expected in the file: one if all sections are
// alike, otherwise one for each chimney section.
void TestSchEinsatzrohr::projektdatei_data()
{
    QTest::addColumn<bool>("alleGleich");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("geschrieben");

    QTest::newRow("alle gleich, drei Abschnitte") << true << 3 << 1;
    QTest::newRow("je Abschnitt, drei") << false << 3 << 3;
    QTest::newRow("je Abschnitt, fuenf") << false << 5 << 5;
}

void TestSchEinsatzrohr::projektdatei()
{
    QFETCH(bool, alleGleich);
    QFETCH(int, anzahl);
    QFETCH(int, geschrieben);

    Projekt p;
    p.anzSchAbsch = anzahl;
    // With Bauart 1 the liner is written to the project text; projektdateiOhneEinsatzrohr() covers
    // Bauart 0, where it is left out.
    p.schornstein.Bauart = 1;
    p.schEinsatzrohr.alleGleich = alleGleich;
    p.schEinsatzrohr.LaengeUeber = 0.8;
    // All five entries are filled, also those beyond the section count, so writing too many would
    // be noticed. Seite1 runs from 0.10 to 0.14, which exposes swapped entries.
    for (int i = 0; i < 5; ++i)
        p.schEinsatzrohr.abschnitte[i] = vollerAbschnitt(0.1 + 0.01 * i);

    const QString text = p.alsText();
    QVERIFY(text.contains(QStringLiteral("<SchEinsatzrohr>\nLaengeUnter=0\n")));
    // Checks both directions: blocks below geschrieben must be there, the others must not. With
    // "alle gleich" and three sections only "<SCHER0>" may appear.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(text.contains(QStringLiteral("<SCHER%1>\n").arg(i)), i < geschrieben);

    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.schEinsatzrohr.alleGleich, alleGleich);
    QCOMPARE(q.schEinsatzrohr.LaengeUeber, 0.8);
    QCOMPARE(q.schEinsatzrohr.abschnitte.size(), 5);
    // Entries without a block in the file must come back as new sections, although p still holds
    // data for them.
    for (int i = 0; i < 5; ++i) {
        if (i < geschrieben)
            QCOMPARE(q.schEinsatzrohr.abschnitte[i].schreiben(), p.schEinsatzrohr.abschnitte[i].schreiben());
        else
            QCOMPARE(q.schEinsatzrohr.abschnitte[i].schreiben(), SchERAbschnitt().schreiben());
    }
}

// A chimney with Bauart 0 drops its liner data on writing, even if it is filled in. Reading then
// leaves a new liner with alleGleich true, whereas an existing block that merely lacks the key
// reads as false.
void TestSchEinsatzrohr::projektdateiOhneEinsatzrohr()
{
    Projekt p;
    p.schornstein.Bauart = 0;
    p.schEinsatzrohr.LaengeUeber = 0.8;
    p.schEinsatzrohr.abschnitte[0].Seite1 = 0.2;
    const QString text = p.alsText();
    QVERIFY(!text.contains(QStringLiteral("<SchEinsatzrohr>")));
    QVERIFY(!text.contains(QStringLiteral("<SCHER")));

    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.schEinsatzrohr.schreiben(), SchEinsatzrohr().schreiben());
    QCOMPARE(q.schEinsatzrohr.abschnitte[0].schreiben(), SchERAbschnitt().schreiben());
}

void TestSchEinsatzrohr::zuVieleAbschnitteInDerDatei()
{
    // Von Hand verdorben: anzSchAbsch 9, ohne "alleGleich", neun "<SCHER%1>".
    Projekt q;
    QString fehler;
    QVERIFY2(q.oeffnen(testDaten("schornstein_einsatzrohr_viele.zef"), &fehler), qPrintable(fehler));
    // Reading limits the count to the five entries that the liner holds; blocks beyond them are
    // ignored and the list does not grow.
    QCOMPARE(q.anzSchAbsch, 5);
    QCOMPARE(q.schEinsatzrohr.alleGleich, false);
    QCOMPARE(q.schEinsatzrohr.abschnitte.size(), 5);
    QCOMPARE(q.schEinsatzrohr.abschnitte[0].Seite1, 0.10);
    QCOMPARE(q.schEinsatzrohr.abschnitte[4].Seite1, 0.14);

    // Pruefung und oberster Abschnitt bleiben in der Liste, auch wenn die
    // Abschnittszahl von aussen zu gross gesetzt wird.
    Projekt *p = Projekt::instanz();
    // Set directly on the shared project, past the limit applied when reading, so pruefen() and
    // istUeberSchacht() have to keep within the list themselves.
    p->anzSchAbsch = 9;
    p->normVorgaben.Option2012 = true;
    p->schEinsatzrohr = q.schEinsatzrohr;
    // The fault sits in the last entry, so the message proves that the check reaches section 5 and
    // stops there.
    p->schEinsatzrohr.abschnitte[4].BauartDicke = 0.0;
    QVERIFY(p->schEinsatzrohr.pruefen());
    QCOMPARE(p->schEinsatzrohr.fehlerText, QStringLiteral("Abschnitt 5<br>-die Manteldicke fehlt\n"));
    // Oberster ist Eintrag 4 (rund 0.14 m): 3 x 0.14 = 0.42 < 0.5
    QVERIFY(p->schEinsatzrohr.istUeberSchacht());
    p->schEinsatzrohr.LaengeUeber = 0.4;
    QVERIFY(!p->schEinsatzrohr.istUeberSchacht());
}

void TestSchEinsatzrohr::neuerAbschnittWieDerErste_data()
{
    QTest::addColumn<bool>("alleGleich");
    // A side of 0 leaves the second section as constructed, which is how abschnitteVorgeben()
    // tells an unused section from a filled one.
    QTest::addColumn<double>("seite1");   // des zweiten Abschnitts vorher; 0: nie ausgefuellt
    QTest::addColumn<bool>("wieDerErste");
    QTest::newRow("nie ausgefuellt") << false << 0.0 << true;
    QTest::newRow("schon ausgefuellt") << false << 0.2 << false;
    // With "alle gleich" only entry 0 counts, so nothing is copied and the second section stays
    // empty.
    QTest::newRow("alle gleich") << true << 0.0 << false;
}

void TestSchEinsatzrohr::neuerAbschnittWieDerErste()
{
    // Ein weiterer, nie ausgefuellter Rohrabschnitt beginnt als das Rohr des
    // ersten, auch mit dessen Rauigkeit und System: mit dem Baustoff allein
    // rechnete er z. B. Keramik mit der Rauigkeit eines neuen Datensatzes.
    // Ob er saniert wird, bleibt seine Sache.
    QFETCH(bool, alleGleich);
    QFETCH(double, seite1);
    QFETCH(bool, wieDerErste);
    SchEinsatzrohr e;
    e.alleGleich = alleGleich;
    e.abschnitte[0] = vollerAbschnitt(0.18);
    if (seite1 > 0.0) {
        e.abschnitte[1] = vollerAbschnitt(seite1);
        // Together with the different side this makes an unwanted overwrite by the first section
        // visible.
        e.abschnitte[1].Hersteller = QStringLiteral("Anderer");
    }
    // Copied before the call, so where nothing may be copied the section is compared with its own
    // earlier state.
    SchERAbschnitt erwartet = e.abschnitte[1];
    if (wieDerErste) {
        erwartet = e.abschnitte[0];
        // vollerAbschnitt() sets this flag in the first section; the test would fail if it were
        // copied along with the pipe data.
        erwartet.nichtSanieren = false;
    }
    e.abschnitteVorgeben(1, 3);
    QCOMPARE(e.abschnitte[1].schreiben(), erwartet.schreiben());
}

// text lists the messages in the order in which they are reported: casing, insulation, first
// width, second width. An empty text means the section is complete.
void TestSchEinsatzrohr::abschnittPruefen_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("seite1");
    QTest::addColumn<double>("seite2");
    QTest::addColumn<double>("mantel");
    QTest::addColumn<int>("daemmung");
    QTest::addColumn<double>("daemmDicke");
    QTest::addColumn<QString>("text");

    QTest::newRow("vollstaendig rund") << 0 << 0.2 << 0.0 << 0.6 << 0 << 0.0 << QString();
    QTest::newRow("neu: Mantel und Weite") << 0 << 0.0 << 0.0 << 0.0 << 0 << 0.0
                                          << "die Manteldicke fehlt\ndie lichte Weite 1 fehlt\n";
    // Forms 0 and 1, round and square, need only the first width; forms 2 and 3 need the second
    // one too.
    QTest::newRow("quadratisch ohne Weite 2") << 1 << 0.2 << 0.0 << 0.6 << 0 << 0.0 << QString();
    QTest::newRow("rechteckig ohne Weite 2") << 2 << 0.2 << 0.0 << 0.6 << 0 << 0.0
                                            << "die lichte Weite 2 fehlt\n";
    QTest::newRow("Daemmung ohne Dicke") << 0 << 0.2 << 0.0 << 0.6 << 30 << 0.0
                                        << "die Dicke der Dämmung fehlt\n";
    QTest::newRow("keine Daemmung ohne Dicke") << 0 << 0.2 << 0.0 << 0.6 << 0 << 0.0 << QString();
    QTest::newRow("alles fehlt") << 3 << 0.0 << 0.0 << 0.0 << 1 << 0.0
                                << "die Manteldicke fehlt\ndie Dicke der Dämmung fehlt\n"
                                   "die lichte Weite 1 fehlt\ndie lichte Weite 2 fehlt\n";
}

void TestSchEinsatzrohr::abschnittPruefen()
{
    QFETCH(int, form);
    QFETCH(double, seite1);
    QFETCH(double, seite2);
    QFETCH(double, mantel);
    QFETCH(int, daemmung);
    QFETCH(double, daemmDicke);
    QFETCH(QString, text);

    SchERAbschnitt a;
    // Old text must be gone after the check, otherwise messages would pile up from one call to the
    // next.
    a.fehlerText = QStringLiteral("alt\n");
    a.Form = form;
    a.Seite1 = seite1;
    a.Seite2 = seite2;
    a.BauartDicke = mantel;
    a.Daemmung = daemmung;
    a.DaemmungDicke = daemmDicke;
    // pruefen() returns true when something is missing, not when all is well.
    QCOMPARE(a.pruefen(), !text.isEmpty());
    QCOMPARE(a.fehlerText, text);
}

void TestSchEinsatzrohr::pruefenAlleGleich()
{
    SchEinsatzrohr e;
    e.abschnitte[0].Seite1 = 0.2;
    e.abschnitte[0].BauartDicke = 0.6;
    // Nur Eintrag 0 zaehlt; die anderen sind unvollstaendig.
    QVERIFY(!e.pruefen());
    QVERIFY(e.fehlerText.isEmpty());

    e.abschnitte[0].BauartDicke = 0.0;
    e.abschnitte[0].nichtSanieren = true;   // spielt bei "alle gleich" keine Rolle
    QVERIFY(e.pruefen());
    // With "alle gleich" the section's messages are passed on as they are, without the "Abschnitt"
    // heading used for separate sections.
    QCOMPARE(e.fehlerText, QStringLiteral("die Manteldicke fehlt\n"));
}

void TestSchEinsatzrohr::pruefenJeAbschnitt()
{
    // Has to go into the shared project, because e itself does not know how many of its five
    // entries are in use.
    Projekt::instanz()->anzSchAbsch = 3;
    SchEinsatzrohr e;
    e.alleGleich = false;
    for (int i = 0; i < 3; ++i) {
        e.abschnitte[i].Seite1 = 0.2;
        e.abschnitte[i].BauartDicke = 0.6;
    }
    QVERIFY(!e.pruefen());   // Eintraege 3 und 4 sind nicht in Gebrauch

    e.abschnitte[1].Seite1 = 0.0;
    e.abschnitte[1].BauartDicke = 0.0;
    QVERIFY(e.pruefen());
    // Each faulty section becomes one line: a heading counted from 1, then its messages joined by
    // "<br>-" in place of their line breaks. Entry 1 with "die Manteldicke fehlt" and "die lichte
    // Weite 1 fehlt" gives the text expected here.
    QCOMPARE(e.fehlerText, QStringLiteral("Abschnitt 2<br>-die Manteldicke fehlt<br>-die lichte Weite 1 fehlt\n"));

    // Nicht saniert: keine Meldung, obwohl unvollstaendig
    e.abschnitte[1].nichtSanieren = true;
    QVERIFY(!e.pruefen());
    QVERIFY(e.fehlerText.isEmpty());

    // Section 2 is still incomplete but marked as not to be renovated, so the messages go from 1
    // to 3 and keep the real section numbers.
    e.abschnitte[0].Seite1 = 0.0;
    e.abschnitte[2].Form = 2;
    QVERIFY(e.pruefen());
    QCOMPARE(e.fehlerText, QStringLiteral("Abschnitt 1<br>-die lichte Weite 1 fehlt\n"
                                          "Abschnitt 3<br>-die lichte Weite 2 fehlt\n"));
}

void TestSchEinsatzrohr::unterSchacht()
{
    SchEinsatzrohr e;
    e.LaengeUnter = 0.05;
    // The limit itself does not count: the pipe has to reach more than 0.05 m below the shaft.
    QVERIFY(!e.istUnterSchacht());
    e.LaengeUnter = 0.051;
    QVERIFY(e.istUnterSchacht());
}

// Without the 2012 option a fixed limit of 0.05 m applies; with it the length must exceed three
// times the width of the topmost pipe section. That is entry 0 if all are alike, otherwise entry
// anzahl - 1.
void TestSchEinsatzrohr::ueberSchacht_data()
{
    QTest::addColumn<bool>("option2012");
    QTest::addColumn<bool>("alleGleich");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<bool>("ueber");

    // Abschnitte rund 0.2 m (Eintrag 0), 0.1 m (1), 0.3 m (2)
    QTest::newRow("ohne 2012: genau 0.05") << false << true << 1 << 0.05 << false;
    QTest::newRow("ohne 2012: 0.06") << false << true << 1 << 0.06 << true;
    QTest::newRow("2012: 3 x 0.2 = 0.6 nicht") << true << true << 3 << 0.6 << false;
    // 0.61 exceeds 3 x 0.2 but not 3 x 0.3, so entry 0 must be used although three sections are
    // set.
    QTest::newRow("2012: 0.61") << true << true << 3 << 0.61 << true;
    // Entry 1 is on top, with a limit of 0.3. Using entry 0 by mistake would give 0.6 and the
    // opposite answer.
    QTest::newRow("2012 je Abschnitt: oberster ist 0.1") << true << false << 2 << 0.31 << true;
    QTest::newRow("2012 je Abschnitt: oberster ist 0.3") << true << false << 3 << 0.61 << false;
}

void TestSchEinsatzrohr::ueberSchacht()
{
    QFETCH(bool, option2012);
    QFETCH(bool, alleGleich);
    QFETCH(int, anzahl);
    QFETCH(double, laenge);
    QFETCH(bool, ueber);

    Projekt *p = Projekt::instanz();
    p->normVorgaben.Option2012 = option2012;
    p->anzSchAbsch = anzahl;
    SchEinsatzrohr e;
    e.alleGleich = alleGleich;
    e.abschnitte[0].Seite1 = 0.2;
    e.abschnitte[1].Seite1 = 0.1;
    e.abschnitte[2].Seite1 = 0.3;
    e.LaengeUeber = laenge;
    QCOMPARE(e.istUeberSchacht(), ueber);
}

void TestSchEinsatzrohr::schachtPlatzhalter()
{
    // Each kind of block occurs twice, and the same marker opens and closes it. A replacement that
    // ran from the first marker to the last would swallow the B or E between them. One block
    // contains a line break, so matching must also work across lines.
    const QString vorlage = QStringLiteral(
        "A%UeberSchachtPruefen%[%schERLaengeUeber% %schERDaemmungUeber%]%UeberSchachtPruefen%B"
        "%UeberSchachtPruefen%[zwei]%UeberSchachtPruefen%C|"
        "D%UnterSchachtPruefen%[%schERLaengeUnter% %schERDaemmungUnter%]%UnterSchachtPruefen%E"
        "%UnterSchachtPruefen%[zwei\n]%UnterSchachtPruefen%F");

    // Beide Laengen 0: alle Bloecke weg, der Text zwischen ihnen bleibt.
    SchEinsatzrohr e;
    // ersetzePlatzhalter() changes the text in place, so each run starts from a fresh copy of the
    // template.
    QString t = vorlage;
    e.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("ABC|DEF"));

    // 0.03 unter dem Schacht ist noch nicht "unter dem Schacht", der Block
    // bleibt trotzdem (> 0).
    e.LaengeUnter = 0.03;
    e.LaengeUeber = 1.256;
    e.DaemmungUeber = QStringLiteral("Mineralwolle:30:30");
    t = vorlage;
    e.ersetzePlatzhalter(t);
    QVERIFY(!e.istUnterSchacht());
    // Lengths are rounded to two decimals with a comma, 1.256 to 1,26. Of "Mineralwolle:30:30" a
    // thickness and the name are printed, while an empty insulation string gives "Keine".
    QCOMPARE(t, QStringLiteral("A[1,26 30 </b>mm<b> Mineralwolle]B[zwei]C|D[0,03 Keine]E[zwei\n]F"));
}

void TestSchEinsatzrohr::abschnittPlatzhalter()
{
    const QString vorlage = QStringLiteral("%schERBauart%|%schERQuer%|%schERDaemmung%|%schERLuft%");
    SchERAbschnitt a = vollerAbschnitt(0.18);
    QString t = vorlage;
    a.ersetzePlatzhalter(t);
    // A system pipe is named by maker and type, and the rectangular form prints both sides.
    QCOMPARE(t, QString::fromUtf8("Rohrbau, ER 1/3|<b>rechteckig 0,18 × 0,15</b> m|Mineralwolle 30 </b>mm|12,5 </b>mm"));

    // Without a system the material name and thickness are printed instead. Daemmung 0 gives
    // "Nicht vorhanden" although name and thickness of the insulation are still filled in, and the
    // round form ignores the second side.
    a.istSystem = false;
    a.Form = 0;
    a.Daemmung = 0;
    a.BauartDicke = 0.56;   // 0 bis 1 Nachkommastelle
    a.LuftDicke = 0.0;
    t = vorlage;
    a.ersetzePlatzhalter(t);
    QCOMPARE(t, QStringLiteral("Edelstahl 0,6 </b>mm|<b>rund 0,18</b> m|Nicht vorhanden|0 </b>mm"));
}

QTEST_GUILESS_MAIN(TestSchEinsatzrohr)
#include "tst_scheinsatzrohr.moc"
