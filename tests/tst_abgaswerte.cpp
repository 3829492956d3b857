#include <QtTest>

#include <cmath>

#include "abgasrechnung/abgaswerte.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"

// Vorgabewerte fehlender Abgaswerte einer Feuerstaette (DIN EN 13384-1
// Anhang B) und die unterstuetzten Betriebsfaelle.
class TestAbgaswerte : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void geschlossenerFall_data();
    void geschlossenerFall();
    void vorhandeneWerteBleiben();
    void vorgabeCO2_data();
    void vorgabeCO2();
    void ohneVorgabeBrennstoffe_data();
    void ohneVorgabeBrennstoffe();
    void offenerFall();
    void teillastOhneMassenstrom();
    void teillastSucheLeistung();
    void alleFaelleLeer();
    void alleFaelleOhneFoerderdruck();

private:
    TestUmgebung umgebung;
};

static Waermeerzeuger leeresGeraet(int brst)
{
    Waermeerzeuger we;
    we.Brst = brst;
    we.Mirva = false;
    we.Afr = 0.0;
    we.SchBreite = 0.0;
    we.SchHoehe = 0.0;
    we.StutzenForm = 0;
    we.StutzenAbm1 = 0.0;
    we.StutzenAbm2 = 0.0;
    for (int i = 0; i < Waermeerzeuger::anzahlFaelle; ++i) {
        we.QN[i] = we.QF[i] = we.CO2[i] = we.Eta[i] = we.Mab[i] = we.Tab[i] = we.Dp[i] = 0.0;
    }
    return we;
}

static bool nahe(double a, double b, double tol)
{
    return std::fabs(a - b) <= tol;
}

void TestAbgaswerte::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TestAbgaswerte::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    // Meereshoehe: Luftdruck 97000 Pa
    p->umgebung.GeoHoehe = 0.0;
}

// Handrechnung nach den Formeln des Anhangs B; Mab in g/s = (f_m1/CO2 + f_m2) QF.
void TestAbgaswerte::geschlossenerFall_data()
{
    QTest::addColumn<int>("brst");
    QTest::addColumn<double>("QN");
    QTest::addColumn<bool>("mirva");
    QTest::addColumn<double>("Dp");
    QTest::addColumn<double>("CO2");
    QTest::addColumn<double>("Eta");
    QTest::addColumn<double>("QF");
    QTest::addColumn<double>("Mab");

    // 15 lg 100; 8,6/(1 - 0,078*2); lg 100 + 85; 100/87*100; (3,72/CO2 + 0,054) QF
    QTest::newRow("Erdgas L mit Geblaese 100 kW") << 0 << 100.0 << false << 30.0 << 10.189573 << 87.0 << 114.942529
                                                  << 48.170008;
    // 38,5 lg 150 - 47; CO2 ueber 100 kW fest 10,2
    QTest::newRow("Erdgas L mit Geblaese 150 kW") << 0 << 150.0 << false << 36.779513 << 10.2 << 87.176091
                                                  << 172.065526 << 72.044848;
    // 11,2/(1 - 0,076 lg 20), f_m 4,94 / 0,046
    QTest::newRow("Heizoel EL 20 kW") << 6 << 20.0 << false << 19.515450 << 12.428954 << 86.301030 << 23.174694
                                      << 10.277028;
    // Holz bis 10 kW CO2 8, Mirva Eta 88, f_m 6,89 / 0,076
    QTest::newRow("Holz 8 kW Mirva") << 11 << 8.0 << true << 13.546350 << 8.0 << 88.0 << 9.090909 << 8.520455;
    // ueber den Grenzen: Dp 15 lg 50, CO2 12, Eta 76,8; f_m 6,66 / 0,06
    QTest::newRow("Pellets 2000 kW") << 13 << 2000.0 << false << 25.484550 << 12.0 << 76.8 << 2604.166667
                                     << 1601.5625;
    // 50 lg 500 - 70; 2,7 lg 500 + 4,1; 4,35 lg 500 + 68,65; f_m 7,06 / 0,033
    QTest::newRow("Koks 500 kW") << 14 << 500.0 << false << 64.948500 << 11.387219 << 80.390520 << 621.963887
                                 << 406.138279;
    // Ohne Leistung: nur die Null-Vorgaben, kein QF, kein Mab
    QTest::newRow("Erdgas ohne Leistung") << 0 << 0.0 << false << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestAbgaswerte::geschlossenerFall()
{
    QFETCH(int, brst);
    QFETCH(double, QN);
    QFETCH(bool, mirva);
    Waermeerzeuger we = leeresGeraet(brst);
    we.QN[0] = QN;
    we.Mirva = mirva;

    abgaswerteErgaenzen(we, 0);

    QFETCH(double, Dp);
    QFETCH(double, CO2);
    QFETCH(double, Eta);
    QFETCH(double, QF);
    QFETCH(double, Mab);
    QVERIFY2(nahe(we.Dp[0], Dp, 1e-5), qPrintable(QString::number(we.Dp[0], 'g', 10)));
    QVERIFY2(nahe(we.CO2[0], CO2, 1e-5), qPrintable(QString::number(we.CO2[0], 'g', 10)));
    QVERIFY2(nahe(we.Eta[0], Eta, 1e-5), qPrintable(QString::number(we.Eta[0], 'g', 10)));
    QVERIFY2(nahe(we.QF[0], QF, 1e-5), qPrintable(QString::number(we.QF[0], 'g', 10)));
    QVERIFY2(nahe(we.Mab[0], Mab, 1e-5), qPrintable(QString::number(we.Mab[0], 'g', 10)));
    // die anderen Faelle bleiben leer
    QCOMPARE(we.Dp[1], 0.0);
    QCOMPARE(we.Mab[2], 0.0);
}

// Vorhandene Werte bleiben, spaetere Schritte rechnen mit ihnen:
// Erdgas 100 kW mit CO2 9 und Eta 90: QF 111,111, Mab (3,72/9 + 0,054) QF.
void TestAbgaswerte::vorhandeneWerteBleiben()
{
    Waermeerzeuger we = leeresGeraet(0);
    we.QN[0] = 100.0;
    we.CO2[0] = 9.0;
    we.Eta[0] = 90.0;
    we.Dp[0] = 12.0;
    abgaswerteErgaenzen(we, 0);
    QCOMPARE(we.Dp[0], 12.0);
    QCOMPARE(we.CO2[0], 9.0);
    QCOMPARE(we.Eta[0], 90.0);
    QVERIFY(nahe(we.QF[0], 111.111111, 1e-5));
    QVERIFY(nahe(we.Mab[0], 51.925926, 1e-5));
}

void TestAbgaswerte::vorgabeCO2_data()
{
    QTest::addColumn<int>("brst");
    QTest::addColumn<int>("fall");
    QTest::addColumn<double>("QN");
    QTest::addColumn<double>("soll");
    QTest::newRow("offen immer 1") << 0 << 2 << 100.0 << 1.0;
    QTest::newRow("Erdgas ohne Geblaese 50 kW") << 1 << 0 << 50.0 << 5.844755;   // 5,1/(1 - 0,075 lg 50)
    QTest::newRow("Erdgas ohne Leistung") << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("Holz 100 kW") << 12 << 1 << 100.0 << 10.0;                     // 2 lg 100 + 6
    QTest::newRow("Kohle 2500 kW") << 15 << 0 << 2500.0 << 13.012781;
    QTest::newRow("Index ueber 16 wie Erdgas L") << 40 << 0 << 100.0 << 10.189573;
}

void TestAbgaswerte::vorgabeCO2()
{
    QFETCH(int, brst);
    QFETCH(int, fall);
    QFETCH(double, QN);
    QFETCH(double, soll);
    Waermeerzeuger we = leeresGeraet(brst);
    we.QN[fall] = QN;
    we.CO2[fall] = 3.0;   // wird ueberschrieben
    ::vorgabeCO2(we, fall);
    QVERIFY2(nahe(we.CO2[fall], soll, 1e-5), qPrintable(QString::number(we.CO2[fall], 'g', 10)));
}

void TestAbgaswerte::ohneVorgabeBrennstoffe_data()
{
    QTest::addColumn<int>("brst");
    QTest::addColumn<int>("fall");
    for (int b = 7; b <= 10; ++b) {
        QTest::addRow("Brennstoff %d geschlossen", b) << b << 0;
        QTest::addRow("Brennstoff %d offen", b) << b << 2;
    }
}

void TestAbgaswerte::ohneVorgabeBrennstoffe()
{
    QFETCH(int, brst);
    QFETCH(int, fall);
    Waermeerzeuger we = leeresGeraet(brst);
    we.QN[fall] = 100.0;
    we.SchBreite = 0.6;
    we.SchHoehe = 0.5;
    abgaswerteErgaenzen(we, fall);
    ::vorgabeCO2(we, fall);
    betriebsfaelleErgaenzen(we, fall);
    QCOMPARE(we.Afr, 0.0);
    QCOMPARE(we.CO2[fall], 0.0);
    QCOMPARE(we.Eta[fall], 0.0);
    QCOMPARE(we.Mab[fall], 0.0);
    QCOMPARE(we.Tab[fall], 0.0);
    QCOMPARE(we.Dp[fall], 0.0);
}

// Offener Betrieb: Afr 0,6 * 0,5 = 0,3 m², Mab 139 * 0,3 = 41,7 g/s, CO2 1,
// Tab 80. Dp mit Stutzen rund 0,15 m: rho = 97000/(353,15 * 288), A = 0,0176715 m²,
// Dp = 1,5 * 0,0417² / (2 rho A²) = 4,37894 Pa; ohne Stutzenmasse bleibt Dp 0.
void TestAbgaswerte::offenerFall()
{
    Waermeerzeuger we = leeresGeraet(11);
    we.SchBreite = 0.6;
    we.SchHoehe = 0.5;
    abgaswerteErgaenzen(we, 2);
    QVERIFY(nahe(we.Afr, 0.3, 1e-12));
    QVERIFY(nahe(we.Mab[2], 41.7, 1e-9));
    QCOMPARE(we.CO2[2], 1.0);
    QCOMPARE(we.Tab[2], 80.0);
    QCOMPARE(we.Dp[2], 0.0);
    QCOMPARE(we.Eta[2], 0.0);

    we.StutzenAbm1 = 0.15;
    abgaswerteErgaenzen(we, 2);
    QVERIFY2(nahe(we.Dp[2], 4.378935, 1e-5), qPrintable(QString::number(we.Dp[2], 'g', 10)));
}

void TestAbgaswerte::teillastOhneMassenstrom()
{
    Waermeerzeuger we = leeresGeraet(0);
    we.teillast = true;
    we.QN[0] = 100.0;
    we.Tab[0] = 180.0;
    betriebsfaelleErgaenzen(we, 1);
    QVERIFY(!we.teillast);
    QCOMPARE(we.QN[1], 0.0);
    QCOMPARE(we.Tab[1], 0.0);
    QCOMPARE(we.CO2[1], 0.0);
}

// Teillast aus dem Nennfall: Erdgas, Nennfall 100 kW mit Mab 48,17 g/s.
// Ziel Mab/3 = 16,0567 g/s; die Vorgabeformeln ergeben das bei 31,869 kW
// (Handrechnung, Nullstelle der Formelkette). Tab 180 * 2/3 = 120.
void TestAbgaswerte::teillastSucheLeistung()
{
    Waermeerzeuger we = leeresGeraet(0);
    we.QN[0] = 100.0;
    we.Mab[0] = 48.170008;
    we.Tab[0] = 180.0;
    betriebsfaelleErgaenzen(we, 1);
    QVERIFY2(nahe(we.QN[1], 31.8688, 0.03), qPrintable(QString::number(we.QN[1], 'g', 10)));
    QVERIFY(nahe(we.Mab[1], 48.170008 / 3.0, 1e-12));
    QVERIFY(nahe(we.Tab[1], 120.0, 1e-12));
    // CO2, Eta und Dp danach aus der gefundenen Leistung
    const double lg = std::log10(we.QN[1]);
    QVERIFY(nahe(we.CO2[1], 8.6 / (1.0 - 0.078 * lg), 1e-9));
    QVERIFY(nahe(we.Eta[1], lg + 85.0, 1e-9));
    QVERIFY(nahe(we.Dp[1], 15.0 * lg, 1e-9));
}

void TestAbgaswerte::alleFaelleLeer()
{
    Waermeerzeuger we = leeresGeraet(0);
    we.geschlossen = we.teillast = we.offen = true;
    betriebsfaelleErgaenzen(we, -1);
    QVERIFY(!we.geschlossen);
    QVERIFY(!we.teillast);
    QVERIFY(!we.offen);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(we.CO2[i], 0.0);
        QCOMPARE(we.Mab[i], 0.0);
        QCOMPARE(we.Dp[i], 0.0);
    }
}

// Alle Faelle: unterstuetzt mit Tab und (QN oder Mab und CO2); ergaenzt wird
// alles ausser einem fehlenden Foerderdruck.
void TestAbgaswerte::alleFaelleOhneFoerderdruck()
{
    Waermeerzeuger we = leeresGeraet(0);
    we.QN[0] = 100.0;
    we.Tab[0] = 150.0;
    we.Mab[1] = 20.0;
    we.CO2[1] = 9.0;
    we.Tab[1] = 110.0;
    we.Dp[1] = 5.0;
    we.SchBreite = 0.6;
    we.SchHoehe = 0.5;
    we.StutzenAbm1 = 0.15;
    we.Tab[2] = 80.0;   // ohne QN und Mab nicht unterstuetzt
    betriebsfaelleErgaenzen(we, -1);
    QVERIFY(we.geschlossen);
    QVERIFY(we.teillast);
    QVERIFY(!we.offen);
    QCOMPARE(we.Dp[0], 0.0);
    QVERIFY(nahe(we.CO2[0], 10.189573, 1e-5));
    QVERIFY(nahe(we.Mab[0], 48.170008, 1e-5));
    QCOMPARE(we.Dp[1], 5.0);
    QCOMPARE(we.Mab[2], 0.0);
    QCOMPARE(we.Dp[2], 0.0);
}

QTEST_GUILESS_MAIN(TestAbgaswerte)
#include "tst_abgaswerte.moc"
