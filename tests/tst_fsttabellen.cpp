/*
 * Checks the table lookups for pressure loss, cooling, the Trol fields and lines, bypass, the
 * Heizgasrohr and bend coefficients against table values and hand-worked values in between. Qt
 * Test pairs a slot ending in _data with the slot of the same name: the first fills rows, the
 * second runs once per row and compares the lookup with the expected number. trolGeraden and
 * zetaUmlenkungenDesZuges have no rows and run once. The last one goes through a SimpleZug and the
 * shared Projekt instance, so it depends on project state that the test itself sets.
 */
#include "ofenrechnung/fsttabellen.h"
#include "kern/global.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "ofenrechnung/simplezug.h"
#include "testumgebung.h"

#include <QtTest>

// Bemessungstabellen der Zuege. Erwartete Werte: die Tabellenwerte selbst
// (Stuetzzeilen je 100 cm² bzw. je Meter) und von Hand linear dazwischen.
class TestFstTabellen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void druckverlust_data();
    void druckverlust();
    void abkuehlung_data();
    void abkuehlung();
    void trolFelder_data();
    void trolFelder();
    void trolGeraden();
    void bypass_data();
    void bypass();
    void heizgasrohr_data();
    void heizgasrohr();
    void zetaUmlenkung_data();
    void zetaUmlenkung();
    void zetaUmlenkungenDesZuges();

private:
    // Being a member, it is constructed with the test object, before Qt Test calls initTestCase,
    // and lives until the last slot is done.
    TestUmgebung umgebung;
};

void TestFstTabellen::initTestCase()
{
    // Qt Test calls this slot once before the first data function, so global and its ini directory
    // are set for all the slots that follow.
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TestFstTabellen::druckverlust_data()
{
    // Column names and types must match the QFETCH calls in druckverlust, and the values in a row
    // must follow the column order. The table constants are cast to int because the column is
    // declared as int.
    QTest::addColumn<int>("tabelle");
    QTest::addColumn<double>("mG");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("erwartet");

    // Stuetzwerte der fuenf Tabellen
    QTest::newRow("Knick 100/40") << int(TabelleKnick90) << 40.0 << 100.0 << 28.52;
    QTest::newRow("Umlenkung 500/25") << int(TabelleUmlenkung90) << 25.0 << 500.0 << 0.55;
    QTest::newRow("Wende 300/35") << int(TabelleWende180) << 35.0 << 300.0 << 12.43;
    QTest::newRow("T-Stueck 600/20") << int(TabelleTStueck) << 20.0 << 600.0 << 0.1;
    QTest::newRow("Reibung 900/10") << int(TabelleProMeter) << 10.0 << 900.0 << 0.002;
    QTest::newRow("Reibung 200/35") << int(TabelleProMeter) << 35.0 << 200.0 << 10.567;
    // Zwischen den Spalten 10 und 0 g/s: halber Wert der 300er-Zeile
    QTest::newRow("Knick 5 g/s") << int(TabelleKnick90) << 5.0 << 300.0 << 0.145;
    // Ueber 40 g/s und unter 100 cm² begrenzt
    QTest::newRow("Knick begrenzt") << int(TabelleKnick90) << 50.0 << 50.0 << 28.52;
    // The other end of the area range: 2000 cm² is held at the last row, 900 cm², and not
    // extrapolated.
    QTest::newRow("Reibung ueber 900") << int(TabelleProMeter) << 40.0 << 2000.0 << 0.29;
    // Aufgefuellte Zeile 150 cm² (zwischen 100 und 200): (28,52 + 18,46) / 2
    QTest::newRow("Knick 150") << int(TabelleKnick90) << 40.0 << 150.0 << 23.49;
    // Zeile 140: 100er + 2/5 zur 200er: 32 + 0,4 (24,1 - 32)
    QTest::newRow("Wende 140") << int(TabelleWende180) << 40.0 << 140.0 << 28.84;
    // Zwischen 30 und 25 g/s in der 300er-Zeile: (7,85 + 4,75) / 2
    QTest::newRow("Wende 27,5 g/s") << int(TabelleWende180) << 27.5 << 300.0 << 6.3;
    // Bilinear: 250 cm², 32,5 g/s: Reibung 200er (10,567+9,5)/2, 300er (4,65+3,8)/2
    QTest::newRow("Reibung bilinear") << int(TabelleProMeter) << 32.5 << 250.0
                                      << ((10.567 + 9.5) / 2 + (4.65 + 3.8) / 2) / 2;
    // Keine negativen Werte (die 0-Spalte laeuft nach unten aus)
    QTest::newRow("unter 0 g/s") << int(TabelleKnick90) << -5.0 << 300.0 << 0.0;
}

void TestFstTabellen::druckverlust()
{
    QFETCH(int, tabelle);
    QFETCH(double, mG);
    QFETCH(double, A);
    QFETCH(double, erwartet);
    // An absolute tolerance also works for the rows that expect 0.0, where the relative comparison
    // of QCOMPARE would accept only an exact zero. Interpolated values such as 28.84 can carry
    // rounding error, so a plain equality test would be too strict.
    QVERIFY(qAbs(tabelleDruckverlust(tabelle, mG, A) - erwartet) < 1e-9);
}

void TestFstTabellen::abkuehlung_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("A");
    QTest::addColumn<int>("variante");
    QTest::addColumn<double>("erwartet");

    // The third value selects the variant: 0 is light, 1 is medium, 2 is heavy.
    QTest::newRow("leicht 2 m 100") << 2.0 << 100.0 << 0 << 982.0;
    QTest::newRow("mittel 13 m 900") << 13.0 << 900.0 << 1 << 952.0;
    QTest::newRow("schwer 5 m 500") << 5.0 << 500.0 << 2 << 878.0;
    // Jede andere Variante: schwer; auf 14 m und 100 cm² begrenzt; ab 13 m
    // gilt die 13-m-Zeile
    QTest::newRow("schwer begrenzt") << 20.0 << 50.0 << 7 << 770.0;
    // Unlike 2.5 m below, this half metre is not averaged with a following row.
    QTest::newRow("13,5 m") << 13.5 << 900.0 << 0 << 989.0;
    // Halbe Meter aufgefuellt: 2,5 m leicht 100 = (982 + 972) / 2
    QTest::newRow("2,5 m") << 2.5 << 100.0 << 0 << 977.0;
    // Zwischen zwei Spalten: (982 + 990) / 2
    QTest::newRow("150 cm²") << 2.0 << 150.0 << 0 << 986.0;
    // 2,25 m: Viertel zwischen 2 m (982) und 2,5 m (977)
    QTest::newRow("2,25 m") << 2.25 << 100.0 << 0 << 979.5;
}

void TestFstTabellen::abkuehlung()
{
    QFETCH(double, L);
    QFETCH(double, A);
    QFETCH(int, variante);
    QFETCH(double, erwartet);
    QVERIFY(qAbs(tabelle15544Zug(L, A, variante) - erwartet) < 1e-9);
}

void TestFstTabellen::trolFelder_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<double>("mG");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("erwartet");

    // Eckwerte der acht Felder
    QTest::newRow("A2006 5/350") << 0 << 5.0 << 350.0 << 0.5;
    // The first value is the index into the function array in trolFelder: 0 to 3 are fields A to D
    // of 2006, 4 to 7 those of 2010.
    QTest::newRow("B2006 25/350") << 1 << 25.0 << 350.0 << 5.4;
    QTest::newRow("C2006 5/800") << 2 << 5.0 << 800.0 << 1.95;
    QTest::newRow("D2006 25/800") << 3 << 25.0 << 800.0 << 9.1;
    QTest::newRow("A2010 25/700") << 4 << 25.0 << 700.0 << 11.3;
    QTest::newRow("B2010 5/325") << 5 << 5.0 << 325.0 << 0.8;
    QTest::newRow("C2010 25/325") << 6 << 25.0 << 325.0 << 4.65;
    QTest::newRow("D2010 5/700") << 7 << 5.0 << 700.0 << 1.1;
    // Mitte des Feldes: (2,675 + 6,5) / 2
    QTest::newRow("A2006 Mitte") << 0 << 15.0 << 575.0 << 4.5875;
    // Linear hinaus: bei 350 °C und 0 g/s 0,5 - 5 * 4,35 / 20 < 0 -> 0
    QTest::newRow("A2006 nie negativ") << 0 << 0.0 << 350.0 << 0.0;
    // Hinaus ueber 25 g/s: 11,45 + 10 * (11,45 - 1,55) / 20 = 16,4
    QTest::newRow("A2006 35/800") << 0 << 35.0 << 800.0 << 16.4;
}

void TestFstTabellen::trolFelder()
{
    QFETCH(int, feld);
    QFETCH(double, mG);
    QFETCH(double, t);
    QFETCH(double, erwartet);
    // The order here must match the indices in the data rows. An index above 7 would read past the
    // array.
    double (*const felder[8])(double, double) = {trolWertA2006, trolWertB2006, trolWertC2006,
                                                 trolWertD2006, trolWertA2010, trolWertB2010,
                                                 trolWertC2010, trolWertD2010};
    // Worked through for A2006: the corners are 0.5 and 4.85 at 350 °C, 1.55 and 11.45 at 800 °C.
    // At 15 g/s the means are 2.675 and 6.5, and 575 °C lies halfway between the two temperatures,
    // which gives 4.5875.
    QVERIFY(qAbs(felder[feld](mG, t) - erwartet) < 1e-9);
}

void TestFstTabellen::trolGeraden()
{
    QCOMPARE(trolGerade2006(350.0), 24.5);
    QVERIFY(qAbs(trolGerade2006(800.0) - 33.9) < 1e-9);
    QVERIFY(qAbs(trolGerade2010(325.0) - 24.85) < 1e-9);
    QVERIFY(qAbs(trolGerade2010(700.0) - 33.65) < 1e-9);
    // 575 °C is the middle between 350 and 800 °C, so the B function must give 29.2, the mean of
    // the end values of trolGerade2006.
    QVERIFY(qAbs(trolGerade2006B(575.0) - (24.5 + 33.9) / 2) < 1e-9);
    // Compares the two functions with each other, so it pins their agreement at 500 °C and not a
    // particular number.
    QCOMPARE(trolGerade2010B(500.0), trolGerade2010(500.0));
    // Weit unter den Stuetzstellen wird die Gerade negativ: 0
    QCOMPARE(trolGerade2006(-2000.0), 0.0);
}

void TestFstTabellen::bypass_data()
{
    QTest::addColumn<bool>("spalteB");
    QTest::addColumn<double>("mG");
    QTest::addColumn<double>("erwartet");

    QTest::newRow("A 5") << false << 5.0 << 18.0;
    QTest::newRow("B 25") << true << 25.0 << 51.0;
    // Stufe, keine Interpolation: 10,2 g/s gibt den Wert von 11 g/s
    QTest::newRow("A 10,2") << false << 10.2 << 28.0;
    QTest::newRow("B 16,5") << true << 16.5 << 40.0;
    // Ausserhalb: Gerade durch 5 und 25 g/s
    QTest::newRow("A 30") << false << 30.0 << 50.5;
    // The slope in column B is (51 - 21) / 20 = 1.5 per g/s, so one g/s below 5 gives 19.5.
    QTest::newRow("B 4") << true << 4.0 << 21.0 - 30.0 / 20.0;
}

void TestFstTabellen::bypass()
{
    QFETCH(bool, spalteB);
    QFETCH(double, mG);
    QFETCH(double, erwartet);
    const double wert = spalteB ? trolTabelle5bis25B(mG) : trolTabelle5bis25A(mG);
    QVERIFY(qAbs(wert - erwartet) < 1e-9);
}

void TestFstTabellen::heizgasrohr_data()
{
    QTest::addColumn<double>("Dh");
    QTest::addColumn<double>("mG");
    QTest::addColumn<double>("erwartet");

    QTest::newRow("0,14/10") << 0.14 << 10.0 << 9.8;
    QTest::newRow("0,25/40") << 0.25 << 40.0 << 5.23;
    QTest::newRow("0,25/25") << 0.25 << 25.0 << 6.25;
    // Both inputs lie below the table and are held at its first corner, 0.14 and 10 g/s. The next
    // row does the same at the upper corner, 0.25 and 40 g/s.
    QTest::newRow("begrenzt") << 0.1 << 5.0 << 9.8;
    QTest::newRow("begrenzt oben") << 0.5 << 100.0 << 5.23;
    // Zeile 10: 9,8 - 1,1/2 = 9,25; Zeile 15: 8,4 - 0,8/2 = 8,0; Mitte 8,625
    QTest::newRow("bilinear") << 0.195 << 12.5 << 8.625;
}

void TestFstTabellen::heizgasrohr()
{
    QFETCH(double, Dh);
    QFETCH(double, mG);
    QFETCH(double, erwartet);
    QVERIFY(qAbs(heizgasrohrAbkuehlung(Dh, mG) - erwartet) < 1e-9);
}

void TestFstTabellen::zetaUmlenkung_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("abm2");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<double>("erwartet");

    // Three quarter turns of 1.2 each. The 100 degree row below is one quarter turn plus 0.1 for
    // the remaining 10 degrees.
    QTest::newRow("rund 270") << 0 << 20.0 << 0.0 << 270.0 << 3.6;
    QTest::newRow("rund 100") << 0 << 20.0 << 0.0 << 100.0 << 1.3;
    // Quadratisch: Verhaeltnis 1 gleich welcher zweiten Abmessung
    QTest::newRow("quadratisch") << 1 << 20.0 << 40.0 << 90.0 << 1.2;
    // The ratio is the second dimension divided by the first, here 40 / 20 = 2. Each quarter turn
    // then counts 0.6.
    QTest::newRow("rechteckig 2:1") << 2 << 20.0 << 40.0 << 180.0 << 1.2;
    QTest::newRow("rechteckig 1:4") << 2 << 40.0 << 10.0 << 90.0 << 2.1;
    // Unter 1:4 und ueber 2:1 begrenzt
    QTest::newRow("rechteckig 1:8") << 2 << 80.0 << 10.0 << 90.0 << 2.1;
    // A ratio of 3 is held at 2, so the oval gets the same 0.6 per quarter turn.
    QTest::newRow("oval 3:1") << 3 << 10.0 << 30.0 << 90.0 << 0.6;
    // 0,75 zwischen 0,5 (1,7) und 1 (1,2)
    QTest::newRow("rechteckig 3:4") << 2 << 40.0 << 30.0 << 90.0 << 1.45;
    // Reste: 75 = 60 + 15 -> 0,7 + 0,1; 59 = 45 + 14 -> 0,4 + 0,1;
    // 44 = 30 + 14 -> 0,3 + 0,1; 29 -> 0,2; Bruchteile zaehlen nicht
    QTest::newRow("75") << 0 << 20.0 << 0.0 << 75.0 << 0.8;
    QTest::newRow("59") << 0 << 20.0 << 0.0 << 59.0 << 0.5;
    QTest::newRow("44") << 0 << 20.0 << 0.0 << 44.0 << 0.4;
    // The fraction is cut off, not rounded: 30 degrees would already give 0.3.
    QTest::newRow("29,9") << 0 << 20.0 << 0.0 << 29.9 << 0.2;
    QTest::newRow("keine") << 0 << 20.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negativ") << 0 << 20.0 << 0.0 << -90.0 << 0.0;
    // With a first dimension of 0 no ratio can be formed. The expected value is that of ratio 1.
    QTest::newRow("ohne abm1") << 2 << 0.0 << 30.0 << 90.0 << 1.2;
}

void TestFstTabellen::zetaUmlenkung()
{
    QFETCH(int, form);
    QFETCH(double, abm1);
    QFETCH(double, abm2);
    QFETCH(double, winkel);
    QFETCH(double, erwartet);
    // The lookup is repeated in the message so that a failing row shows the value actually
    // returned.
    QVERIFY2(qAbs(zetaUmlenkungTabelle(form, abm1, abm2, winkel) - erwartet) < 1e-9,
             qPrintable(QString::number(zetaUmlenkungTabelle(form, abm1, abm2, winkel))));
}

void TestFstTabellen::zetaUmlenkungenDesZuges()
{
    // Ausser bei DIN EN 15544 nimmt der Zug die Tabelle: 20 x 40 cm,
    // 180 Grad -> 2 * 0,6
    Projekt::instanz()->typ = Projekt::TypGrundofen;
    // The project type set above stays on the shared instance after this test. Qt Test runs slots
    // in declaration order and this one is declared last, so the slots before it do not see the
    // change.
    SimpleZug zug(nullptr, nullptr);
    zug.setForm(2);
    zug.setAbm1(20.0);
    zug.setAbm2(40.0);
    zug.setUmlenkungen(180.0);
    // Swapped dimensions would be noticed: a ratio of 0.5 gives 1.7 per quarter turn, so 3.4
    // instead of 1.2.
    QVERIFY(qAbs(zug.zetaUmlenkungen() - 1.2) < 1e-9);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFstTabellen)
#include "tst_fsttabellen.moc"
