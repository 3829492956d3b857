#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/gaszustand.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

// Stoffwerte des Abgases und die Rechnung eines Abschnitts.
//
// Die Sollwerte sind von Hand (mit einem Taschenrechner-Skript) nach den
// Formeln der Abgasberechnung gerechnet: Luftdruck pL = 97000 exp(-9,81 h /
// (288 (tL + 273,15))), R = 288 (1 + f_R CO2), die Schleife von
// abschnittBerechnen mit Colebrook per Halbierung auf 0,0001 genau.
// Brennstoff 11 (Holz 23,1 %), CO2 9,5 %, Standort 325 m, tL 15 °C.
class TestGaszustand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void gaskonstante_data();
    void gaskonstante();
    void wasserdampf();
    void luftdichteBeiTemperatur();
    void reibungsbeiwertNachColebrook_data();
    void reibungsbeiwertNachColebrook();
    void reibungsbeiwertWieHalbierungDesRests();
    void reibungsbeiwertInKleinenSchritten();
    void reibungsbeiwertEndetBeiUnsinn_data();
    void reibungsbeiwertEndetBeiUnsinn();
    void festePotenzWieStdPow_data();
    void festePotenzWieStdPow();
    void lnMitTafelWieStdLog();

    void abschnittDruckbedingung();
    void abschnittKalterEintritt();
    void abschnittKleinerMassenstrom();
    void abschnittOhneQuerschnitt();
    void nebenluftZumischen();

private:
    TestUmgebung umgebung;
};

void TestGaszustand::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad();
}

void TestGaszustand::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypDatenbank;
    p->umgebung.GeoHoehe = 325.0;
    p->umgebung.tLVorgabe.wert = 15.0;
    p->umgebung.tL4PzMax.wert = -15.0;
    p->normVorgaben.SH.wert = 0.5;
}

void TestGaszustand::gaskonstante_data()
{
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<double>("co2");
    QTest::addColumn<bool>("feucht");
    QTest::addColumn<double>("R");

    // 288 (1 + f_R CO2)
    QTest::newRow("Erdgas L trocken") << 0 << 10.0 << false << 288.0 * (1.0 + 0.0033 * 10.0);
    QTest::newRow("Erdgas L feucht") << 0 << 10.0 << true << 288.0 * (1.0 + 0.0003 * 10.0);
    QTest::newRow("Holz trocken") << 11 << 9.5 << false << 288.2736;
    QTest::newRow("Koks feucht") << 14 << 12.0 << true << 288.0 * (1.0 - 0.0038 * 12.0);
    // ausserhalb der Tabelle rechnet Zeile 0
    QTest::newRow("Index 20") << 20 << 10.0 << false << 288.0 * (1.0 + 0.0033 * 10.0);
    QTest::newRow("Index -1") << -1 << 10.0 << false << 288.0 * (1.0 + 0.0033 * 10.0);
}

void TestGaszustand::gaskonstante()
{
    QFETCH(int, brennstoff);
    QFETCH(double, co2);
    QFETCH(bool, feucht);
    QFETCH(double, R);
    Projekt::instanz()->schornstein.FUWahl = feucht;
    QVERIFY(std::fabs(gaskonstanteAbgas(brennstoff, co2, feucht) - R) < 1e-9);
}

void TestGaszustand::wasserdampf()
{
    // 100 / (f_w / CO2 + 1) + 1,1: Holz f_w 90, CO2 9,5 -> 10,64774 %
    QVERIFY(std::fabs(wasserdampfgehalt(11, 9.5) - 10.647738693467337) < 1e-9);
    // Erdgas H f_w 57, CO2 9,5 -> 100 / 7 + 1,1
    QVERIFY(std::fabs(wasserdampfgehalt(2, 9.5) - (100.0 / 7.0 + 1.1)) < 1e-9);
}

void TestGaszustand::luftdichteBeiTemperatur()
{
    Projekt *p = Projekt::instanz();
    p->umgebung.GeoHoehe = 0.0;
    // Meereshoehe: pL = 97000 Pa; 97000 / (288 x 288,15) = 1,168854
    QVERIFY(std::fabs(luftdichte(15.0, p->umgebung.luftdruck()) - 97000.0 / (288.0 * 288.15)) < 1e-12);
    QVERIFY(std::fabs(luftdichte(-15.0, p->umgebung.luftdruck()) - 97000.0 / (288.0 * 258.15)) < 1e-12);
}

void TestGaszustand::reibungsbeiwertNachColebrook_data()
{
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("dh");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("psi");

    // Loesungen der Colebrook-Gleichung, von Hand mit Newton auf 1e-10
    // genau gerechnet; der Halbierung genuegen 0,0001.
    QTest::newRow("glatt Re 2300") << 2300.0 << 0.2 << 0.0 << 0.0472833;
    QTest::newRow("glatt Re 1e5") << 1e5 << 0.2 << 0.0 << 0.0179898;
    QTest::newRow("rau 1 mm, Re 2300") << 2300.0 << 0.15 << 0.001 << 0.0524609;
    QTest::newRow("rau 3 mm, Re 5e4") << 5e4 << 0.2 << 0.003 << 0.0445663;
}

void TestGaszustand::reibungsbeiwertNachColebrook()
{
    QFETCH(double, re);
    QFETCH(double, dh);
    QFETCH(double, r);
    QFETCH(double, psi);
    const double ergebnis = reibungsbeiwert(re, dh, r);
    QVERIFY2(std::fabs(ergebnis - psi) < 0.0001, qPrintable(QString::number(ergebnis, 'g', 10)));
}

// Die Suche Schritt fuer Schritt mit dem ausgewerteten Colebrook-Rest:
// Grenzen 0,02 - 0,001 k und 0,1 + 0,05 k, dann Halbieren bis 0,0001.
static double halbierungDesRests(double re, double dh, double r)
{
    double lo = 0.02;
    for (int n = 0; n < 19 && colebrookRest(lo, re, dh, r) < 0.0; ++n)
        lo -= 0.001;
    double hi = 0.1;
    for (int n = 0; n < 18 && colebrookRest(hi, re, dh, r) > 0.0; ++n)
        hi += 0.05;
    double mitte = (lo + hi) / 2.0;
    while (hi - lo >= 0.0001) {
        mitte = (lo + hi) / 2.0;
        const double f = colebrookRest(mitte, re, dh, r);
        if (f > 0.0)
            lo = mitte;
        else if (f < 0.0)
            hi = mitte;
        else
            break;
    }
    return mitte;
}

void TestGaszustand::reibungsbeiwertWieHalbierungDesRests()
{
    // Die Suche entscheidet nach dem Vorzeichen des Colebrook-Rests;
    // reibungsbeiwert muss auf dem ganzen Feld dasselbe liefern.
    int faelle = 0;
    for (double re = 2300.0; re < 5e6; re *= 1.37) {
        for (double dh : { 0.03, 0.08, 0.15, 0.3, 0.8 }) {
            for (double r : { 0.0, 0.0001, 0.001, 0.002, 0.005, 0.02 }) {
                QCOMPARE(reibungsbeiwert(re, dh, r), halbierungDesRests(re, dh, r));
                ++faelle;
            }
        }
    }
    QVERIFY(faelle > 500);
}

void TestGaszustand::reibungsbeiwertInKleinenSchritten()
{
    // So fragt die Rechnung: dieselbe Leitung in jeder Iteration mit wenig
    // veraenderter Reynoldszahl, mehrere Leitungen im Wechsel. Das Ergebnis
    // des letzten Aufrufs einer Leitung darf nur gelten, wo auch die ganze
    // Suche es liefert: aufwaerts, abwaerts und ueber die Stufen hinweg.
    const double leitungen[][2] = { { 0.15, 0.001 }, { 0.15, 0.0 }, { 0.3, 0.002 }, { 0.3, 0.0 } };
    int faelle = 0;
    for (double richtung : { 1.002, 1.0 / 1.002 }) {
        double re = richtung > 1.0 ? 2300.0 : 1.25e5;
        for (int n = 0; n < 2000; ++n, re *= richtung) {
            for (const auto &l : leitungen) {
                QCOMPARE(reibungsbeiwert(re, l[0], l[1]), halbierungDesRests(re, l[0], l[1]));
                ++faelle;
            }
        }
    }
    QCOMPARE(faelle, 16000);
}

void TestGaszustand::reibungsbeiwertEndetBeiUnsinn_data()
{
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("dh");
    QTest::addColumn<double>("r");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("Re NaN") << nan << 0.2 << 0.001;
    QTest::newRow("Dh NaN") << 2300.0 << nan << 0.001;
    QTest::newRow("r NaN") << 2300.0 << 0.2 << nan;
    QTest::newRow("Dh 0, glatt") << 2300.0 << 0.0 << 0.0;
    QTest::newRow("Dh 0, rau") << 2300.0 << 0.0 << 0.001;
    QTest::newRow("Re unendlich") << inf << 0.2 << 0.0;
    QTest::newRow("Re 0") << 0.0 << 0.2 << 0.001;
}

void TestGaszustand::reibungsbeiwertEndetBeiUnsinn()
{
    // Frueher lief die Halbierung bei NaN ohne Ende; jetzt endet sie mit
    // einem Wert im Suchbereich 0,001 .. 1.
    QFETCH(double, re);
    QFETCH(double, dh);
    QFETCH(double, r);
    const double psi = reibungsbeiwert(re, dh, r);
    QVERIFY(std::isfinite(psi));
    QVERIFY(psi >= 0.001 && psi <= 1.0);
}

void TestGaszustand::lnMitTafelWieStdLog()
{
    // ln aus Tafel und Reihe im Newton der Colebrook-Gleichung: dort ist
    // y = 2,51/(Re sqrt(psi)) + r/(3,71 Dh), etwa 1e-9 bis 10. Darueber
    // (2^-30 bis 2^5) hoechstens 1e-14 von std::log, je Oktave 8192
    // Mantissen gleich verteilt, also mehrere zwischen zwei Stuetzstellen
    // jeder denkbaren Tafel; ueber alle normalen Zahlen 1e-14 von |ln y|
    // (e ln 2 allein rundet dort schon auf 1e-16 |ln y|); ausserhalb genau
    // std::log.
    auto pruefen = [](int eVon, int eBis, int jeOktave, bool relativ, double *schlimmste, double *bei) {
        int faelle = 0;
        for (int e = eVon; e <= eBis; ++e) {
            for (int k = 0; k < jeOktave; ++k) {
                const double y = std::ldexp(1.0 + (k + 0.37 * (k % 3)) / jeOktave, e);
                const double soll = std::log(y);
                const double abweichung = std::fabs(lnMitTafel(y) - soll) / (relativ ? std::max(1.0, std::fabs(soll)) : 1.0);
                if (abweichung > *schlimmste) {
                    *schlimmste = abweichung;
                    *bei = y;
                }
                ++faelle;
            }
        }
        return faelle;
    };
    double schlimmste = 0.0, bei = 0.0;
    QVERIFY(pruefen(-30, 5, 8192, false, &schlimmste, &bei) > 290000);
    QVERIFY2(schlimmste <= 1e-14, qPrintable(QStringLiteral("ln %1: %2 von std::log")
                                                 .arg(bei, 0, 'g', 17)
                                                 .arg(schlimmste, 0, 'g', 3)));
    schlimmste = 0.0;
    QVERIFY(pruefen(-1022, 1023, 256, true, &schlimmste, &bei) > 500000);
    QVERIFY2(schlimmste <= 1e-14, qPrintable(QStringLiteral("ln %1: %2 |ln y| von std::log")
                                                 .arg(bei, 0, 'g', 17)
                                                 .arg(schlimmste, 0, 'g', 3)));
    for (double y : { 1.0, 2.0, 0.5, std::nextafter(1.0, 0.0), std::nextafter(2.0, 1.0), 1e-9, 10.0 })
        QVERIFY2(std::fabs(lnMitTafel(y) - std::log(y)) <= 1e-14, qPrintable(QString::number(y, 'g', 17)));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(std::isnan(lnMitTafel(nan)));
    QVERIFY(std::isnan(lnMitTafel(-1.0)));
    QCOMPARE(lnMitTafel(0.0), -inf);
    QCOMPARE(lnMitTafel(inf), inf);
    const double subnormal = std::numeric_limits<double>::denorm_min() * 3.0;
    QCOMPARE(lnMitTafel(subnormal), std::log(subnormal));
}

void TestGaszustand::festePotenzWieStdPow_data()
{
    QTest::addColumn<double>("a");
    QTest::newRow("Re^0,8") << 0.8;
    QTest::newRow("Pr^0,4") << 0.4;
}

void TestGaszustand::festePotenzWieStdPow()
{
    // Re^0,8 und Pr^0,4 aus Tafeln und Reihe: bis auf die letzten Stellen
    // der Mantisse std::pow, ueber jede Stuetzstelle und Oktave hinweg (Pr um
    // 0,7, Re 2300 bis 1e6); ausserhalb der Tafeln genau std::pow.
    QFETCH(double, a);
    const FestePotenz potenz(a);
    int faelle = 0;
    for (double x = 1e-3; x < 1e7; x *= 1.0031) {
        const double soll = std::pow(x, a);
        QVERIFY2(std::fabs(potenz(x) - soll) <= 1e-15 * soll, qPrintable(QString::number(x, 'g', 17)));
        ++faelle;
    }
    QVERIFY(faelle > 5000);
    // Oktavgrenzen und Stuetzstellen genau, die Mantisse knapp unter 2
    for (double x : { 1.0, 2.0, 0.5, 1.5, 1.0 + 1.0 / 32.0, std::nextafter(2.0, 1.0), std::ldexp(1.0, 64),
                      std::ldexp(1.0, -64), std::nextafter(std::ldexp(1.0, 65), 0.0) }) {
        const double soll = std::pow(x, a);
        QVERIFY2(std::fabs(potenz(x) - soll) <= 1e-15 * soll, qPrintable(QString::number(x, 'g', 17)));
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : { 0.0, -2.0, inf, std::ldexp(1.0, 65), std::ldexp(1.0, -65), 1e-310 })
        QCOMPARE(potenz(x), std::pow(x, a));
    QVERIFY(std::isnan(potenz(nan)));
}

void TestGaszustand::abschnittDruckbedingung()
{
    // Verbindungsstueck 0,15 m rund, 1 m, warm gefuehrt, Wand ohne
    // Widerstand, aussen 8 W/(m²K), Druckbedingung mit SH 0,5 bei tL 15 °C.
    const double A = M_PI * 0.15 * 0.15 / 4.0;
    const double U = M_PI * 0.15;
    Gaszustand g;
    g.brennstoff = 11;
    g.co2 = 9.5;
    g.mab = 0.0068;
    g.t_ein = 280.0;
    const double tAus = g.abschnittBerechnen(*Projekt::instanz(), 280.0, A, 0.15, 0.154, U, 0.001, 1.0, 1.0, 0, 0.0, 8.0, 15.0f);

    QVERIFY(std::fabs(g.gaskonstante - 288.2736) < 1e-9);
    QVERIFY(std::fabs(g.t_mitt - 262.0452092773073) < 1e-6);
    QVERIFY(std::fabs(g.ro_ab - 0.6050199147329095) < 1e-8);
    QVERIFY(std::fabs(g.w_ab - 0.6360142455822214) < 1e-8);
    QCOMPARE(g.reynolds, 2300.0);   // 2138 angehoben
    QVERIFY(std::fabs(g.psi_rauh - 0.052421875) < 1e-9);
    QVERIFY(std::fabs(g.alpha_i - 2.6423555492738937) < 1e-6);
    QVERIFY(std::fabs(g.abkuehl - 0.142502886813791) < 1e-7);
    QVERIFY(std::fabs(tAus - 244.80403848502246) < 1e-5);
    QCOMPARE(g.t_aus, tAus);
    QCOMPARE(g.t_ein, 280.0);   // bleibt, wie der Aufrufer ihn setzte
}

void TestGaszustand::abschnittKalterEintritt()
{
    // Eintritt 5 °C: die Mitteltemperatur beginnt bei 10 °C, der Austritt
    // folgt aus den wirklichen 5 °C (Temperaturbedingung, Umgebung 15 °C).
    const double A = M_PI * 0.15 * 0.15 / 4.0;
    Gaszustand g;
    g.brennstoff = 11;
    g.co2 = 9.5;
    g.mab = 0.0068;
    g.t_ein = 5.0;
    g.abschnittBerechnen(*Projekt::instanz(), 5.0, A, 0.15, 0.154, M_PI * 0.15, 0.001, 1.0, 1.0, 1, 0.0, 8.0, 15.0f);
    QVERIFY(std::fabs(g.t_mitt - 5.86406197191332) < 1e-6);
    QVERIFY(std::fabs(g.t_aus - 6.554320522907343) < 1e-5);
}

void TestGaszustand::abschnittKleinerMassenstrom()
{
    // 0,5 g/s: Reynolds mit 0,5 m/s gerechnet, im Ergebnis die wirkliche
    // Geschwindigkeit 0,0299 m/s. L 2 m, L_tot 4 m, Wand 0,2 m²K/W.
    const double A = M_PI * 0.15 * 0.15 / 4.0;
    Gaszustand g;
    g.brennstoff = 11;
    g.co2 = 9.5;
    g.mab = 0.0005;
    g.t_ein = 200.0;
    g.abschnittBerechnen(*Projekt::instanz(), 200.0, A, 0.15, 0.154, M_PI * 0.15, 0.001, 2.0, 4.0, 0, 0.2, 8.0, 15.0f);
    QVERIFY(std::fabs(g.w_ab - 0.029895944389562383) < 1e-8);
    QVERIFY(std::fabs(g.reynolds - 3911.467756050725) < 1e-3);
    QVERIFY(std::fabs(g.t_aus - 21.77901265599559) < 1e-4);
}

void TestGaszustand::abschnittOhneQuerschnitt()
{
    // Ohne Flaeche, Durchmesser oder Massenstrom bleibt die Temperatur
    // stehen; nichts wird NaN.
    const double A = M_PI * 0.15 * 0.15 / 4.0;
    const struct { double A, dh, mab; } faelle[] = { { 0.0, 0.15, 0.0068 }, { A, 0.0, 0.0068 }, { A, 0.15, 0.0 } };
    for (const auto &f : faelle) {
        Gaszustand g;
        g.brennstoff = 11;
        g.co2 = 9.5;
        g.mab = f.mab;
        const double t = g.abschnittBerechnen(*Projekt::instanz(), 150.0, f.A, f.dh, 0.154, 0.47, 0.001, 1.0, 1.0, 0, 0.1, 8.0, 15.0f);
        QCOMPARE(t, 150.0);
        QCOMPARE(g.t_mitt, 150.0);
    }
}

void TestGaszustand::nebenluftZumischen()
{
    // Stutzen: 6,8 g/s, R 288,2736, CO2 9,5 %, H2O 10,6477 %; 5 g/s Nebenluft
    // von 15 °C und 60 % Feuchte bei 244,8 °C Abgas. Von Hand:
    // cp = 1102,2347, cpL = 1011,8175, tM = 152,1959 °C, x = 1,09527 %,
    // H2O_M = 6,60230 %, CO2_M = 5,23956 %, R_M = 288,1509, roM = 0,76160,
    // wM = 0,87677 m/s in 0,15 m rund.
    Projekt *p = Projekt::instanz();
    Feuerstaette &fst = p->feuerstaette;
    fst.Mab = 0.0068;
    fst.gaskonstanteAmStutzen = 288.2736;
    fst.CO2 = 9.5;
    fst.r_h2o = 10.647738693467337;
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    nlv.mNL = 0.005;
    nlv.tNL = 15.0;
    nlv.relFeuchte = 60.0;

    Gaszustand g;
    g.brennstoff = 11;
    g.co2 = 3.0;       // wird auf die Werte des Stutzens zurueckgesetzt
    g.mab = 0.0034;
    g.t_ein = 244.8;
    g.nebenluftZumischen(*Projekt::instanz(), M_PI * 0.15 * 0.15 / 4.0);

    QVERIFY(std::fabs(nlv.cpNL - 1011.8175) < 1e-9);
    QVERIFY(std::fabs(nlv.tM - 152.1958845606202) < 1e-7);
    QVERIFY(std::fabs(nlv.H2O - 1.09526813101831) < 1e-8);
    QVERIFY(std::fabs(nlv.H2OM - 6.602296383727996) < 1e-8);
    QVERIFY(std::fabs(nlv.CO2M - 5.239556785516759) < 1e-8);
    QVERIFY(std::fabs(nlv.gaskon - 288.1508992354229) < 1e-8);
    QVERIFY(std::fabs(nlv.roM - 0.7615958074353674) < 1e-8);
    QVERIFY(std::fabs(nlv.wM - 0.876768752091637) < 1e-8);
    QVERIFY(std::fabs(nlv.mM - 0.0118) < 1e-15);
    QVERIFY(std::fabs(g.w_kap - 1102.234688425528) < 1e-7);
    QCOMPARE(g.mab, nlv.mM);
    QCOMPARE(g.t_ein, nlv.tM);
    QCOMPARE(g.co2, nlv.CO2M);
    QCOMPARE(g.h2o, nlv.H2OM);
}

QTEST_GUILESS_MAIN(TestGaszustand)
#include "tst_gaszustand.moc"
