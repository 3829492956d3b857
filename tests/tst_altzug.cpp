/*
 * Checks how ZugListe turns the text lines of old project files into AltZug entries. A data table
 * feeds single lines through altZuegeLesen and compares the fields of the resulting entry,
 * including missing and unreadable ones. Two further tests look at the list as a whole: replacing,
 * skipping blank lines and the upper limit. Each test run builds its own list, so the order of the
 * tests does not matter.
 */
#include "ofenrechnung/altzug.h"
#include "testumgebung.h"

#include <QtTest>

// Zugliste alter Projektdateien: eine Zeile "#"-getrennter Felder je Zug.
class TestAltZug : public QObject
{
    Q_OBJECT

private slots:
    void zeile_data();
    void zeile();
    void listeErsetztUndUeberspringtLeereZeilen();
    void listeBegrenzt();
};

void TestAltZug::zeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("abm2");
    QTest::addColumn<QString>("rueckwand");
    QTest::addColumn<QString>("kachelwand");
    QTest::addColumn<double>("umlenkung");
    QTest::addColumn<bool>("umlenkungFest");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<bool>("hoeheFest");

    QTest::newRow("nur Abschnitte 0 bis 5") << "1#2#0.8#1#20#20"
        << true << 2 << 0.8 << 1 << 20.0 << 20.0 << "" << "" << 0.0 << false << 0.0 << false;
    // The last two fields carry a value and a flag joined by "<": "90<1" is 90 and fixed, "-1.5<0"
    // is -1.5 and open.
    QTest::newRow("Umlenkung fest") << "1#3#1#2#20#30#R#K#90<1#-1.5<0"
        << true << 3 << 1.0 << 2 << 20.0 << 30.0 << "R" << "K" << 90.0 << true << -1.5 << false;
    QTest::newRow("Umlenkung ohne Flag") << "1#3#1#2#20#30###90#0.5<2"
        << true << 3 << 1.0 << 2 << 20.0 << 30.0 << "" << "" << 90.0 << false << 0.5 << true;
    // The two surface texts contain ";", "*", ":" and "$" themselves, so only "#" may split the
    // line.
    QTest::newRow("Flaechentexte unveraendert") << "1#0#1#0#18#0#0*0*0*1.5*A:40:25;#0*25*0*0*B:60:25;$2*0*1*0*C:1:2;"
        << true << 0 << 1.0 << 0 << 18.0 << 0.0 << "0*0*0*1.5*A:40:25;" << "0*25*0*0*B:60:25;$2*0*1*0*C:1:2;"
        << 0.0 << false << 0.0 << false;
    QTest::newRow("nur Richtung") << "0#4"
        << false << 4 << 0.0 << 0 << 0.0 << 0.0 << "" << "" << 0.0 << false << 0.0 << false;
    // "1.5" is not a whole number and gives form 0, not 1; "<1" has no value but still sets the
    // flag.
    QTest::newRow("Unlesbares ergibt 0") << "x#zwei#nan#1.5#inf#1e999#R#K#abc<x#<1"
        << false << 0 << 0.0 << 0 << 0.0 << 0.0 << "R" << "K" << 0.0 << false << 0.0 << true;
}

void TestAltZug::zeile()
{
    QFETCH(QString, zeile);
    ZugListe liste;
    liste.altZuegeLesen({zeile});
    QCOMPARE(liste.count(), 1);
    const AltZug &z = liste.at(0);
    QTEST(z.aktiv, "aktiv");
    QTEST(z.richtung, "richtung");
    QTEST(z.laenge, "laenge");
    QTEST(z.form, "form");
    QTEST(z.abm1, "abm1");
    QTEST(z.abm2, "abm2");
    QTEST(z.flaechenRueckwand, "rueckwand");
    QTEST(z.flaechenKachelwand, "kachelwand");
    QTEST(z.umlenkungenWert, "umlenkung");
    QTEST(z.umlenkungenGesetzt, "umlenkungFest");
    QTEST(z.hoeheWert, "hoehe");
    QTEST(z.hoeheGesetzt, "hoeheFest");
}

void TestAltZug::listeErsetztUndUeberspringtLeereZeilen()
{
    ZugListe liste;
    // Five lines give three entries, because the empty one and the one with only blanks are
    // dropped; "0#5" therefore lands at index 1.
    liste.altZuegeLesen({QStringLiteral("1#0#1#1#20#20"), QString(), QStringLiteral("  "),
                         QStringLiteral("0#5"), QStringLiteral("1#1#2#1#20#20")});
    QCOMPARE(liste.count(), 3);
    QCOMPARE(liste.at(1).richtung, 5);
    QCOMPARE(liste.at(2).laenge, 2.0);
    liste.altZuegeLesen({});
    QVERIFY(liste.isEmpty());

    // Konstruktor: beide festhaltbaren Werte 0 und offen
    const AltZug z(true, 2, 0.8, 1, 20, 20, QStringLiteral("R"), QStringLiteral("K"));
    QCOMPARE(z.flaechenRueckwand, QStringLiteral("R"));
    QCOMPARE(z.flaechenKachelwand, QStringLiteral("K"));
    QCOMPARE(z.umlenkungenWert, 0.0);
    QVERIFY(!z.umlenkungenGesetzt && !z.hoeheGesetzt);
}

void TestAltZug::listeBegrenzt()
{
    QStringList zeilen;
    // Each length equals its line number, so the last kept length shows that the surplus is cut
    // off at the end of the list.
    for (int i = 0; i < ZugListe::maxZuege + 10; ++i)
        zeilen << QStringLiteral("1#2#%1#1#20#20").arg(i);
    ZugListe liste;
    liste.altZuegeLesen(zeilen);
    QCOMPARE(liste.count(), ZugListe::maxZuege);
    QCOMPARE(liste.at(ZugListe::maxZuege - 1).laenge, double(ZugListe::maxZuege - 1));
}

QTEST_GUILESS_MAIN(TestAltZug)
#include "tst_altzug.moc"
