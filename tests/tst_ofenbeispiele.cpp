// Grundofen nach DIN EN 15544 mit Schornstein: Brennraum, Heizgaszuege und
// Nachweiswerte gegen eine unabhaengige Vergleichsrechnung.
//
// Die Zahlen stammen aus tests/referenz/ofen_unabhaengig.py, das ohne Blick
// in den Programmcode aus den Formeln der Normen geschrieben ist und dieselben
// Projektdateien liest (python3 tests/referenz/ofen_unabhaengig.py datei.zef).
// Gerechnet wird wie im Programm ueber Berechnung13384::berechnen, das den
// Ofen vor dem Schornstein rechnet.
//
// Von Hand nachgerechnet (Beispiel auf 325 m, 6 kW, 10 h Speicherdauer):
//   m_B = 6 x 10 / 3,25 = 18,4615 kg; Grundflaeche 100 m_B = 1846,15 cm²,
//   Breite = Tiefe = 42,97 cm; Innenflaeche 900 m_B = 16615,4 cm²,
//   Hoehe = (16615,4 - 2 x 1846,15) / 171,87 = 75,19 cm;
//   Hoehenfaktor f = exp(9,81 x 325 / 78624) = 1,04138;
//   Mindestzuglaenge 1,3 x sqrt(18,46) = 5,586 m; die Zuege sind 6,1 m lang:
//   Abgas hinter den Zuegen 550 exp(-0,83 x 6,1 / 5,586) = 222,18 °C;
//   Wirkungsgrad 101,09 - 0,0941 T - 6,275e-6 T² - 3,173e-9 T³ = 79,84 %.
#include <QtTest>

#include <cmath>

#include "datensaetze/anbauwanddaten.h"
#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/detailzug.h"
#include "kern/global.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "vergleichsrechnung.h"

class TstOfenbeispiele : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void grundofen15544_data();
    void grundofen15544();
    void zuegeDesBeispiels();
    void offenerKamin();
    void instationaereWand_data();
    void instationaereWand();

private:
    TestUmgebung umgebung;
};

void TstOfenbeispiele::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TstOfenbeispiele::grundofen15544_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("breite");        // cm
    QTest::addColumn<double>("hoehe");         // cm
    QTest::addColumn<double>("hoehenfaktor");
    QTest::addColumn<double>("dpFeuer");       // Pa
    QTest::addColumn<double>("tabAusFeuer");   // °C
    QTest::addColumn<double>("dpGesamt");      // Pa
    QTest::addColumn<double>("wirkungsgrad");  // %
    QTest::addColumn<double>("pzMinusPze");
    QTest::addColumn<double>("pzMinusPb");
    QTest::addColumn<double>("tiobMinusTg");
    QTest::addColumn<QString>("bekannt");      // Grund, solange das Programm abweicht

    QTest::newRow("Beispiel auf 325 m")
        << "grundofen_15544.zef" << 42.9669 << 75.1921 << 1.041384 << -6.6108 << 222.1818 << 17.2173 << 79.8381
        << 5.4499 << 21.9785 << 117.8987 << QString();
    // ovaler Brennraum: Durchmesser 2 sqrt(A/pi), Umfang nach Ramanujan
    QTest::newRow("ovaler Brennraum")
        << "ref_grundofen_oval.zef" << 48.4829 << 84.8452 << 1.041384 << -7.4595 << 222.1818 << 16.3686 << 79.8381
        << 6.2986 << 21.9785 << 117.8987 << QString();
    // 1500 m mit Verbrennungsluftleitung DN 125: der Luftbedarf
    // m_B x 0,78 x 4 x 2,95 m³/h ist ein Normvolumen und wird mit der
    // Normdichte der Luft 1,293 kg/m³ (0 °C, 1013,25 hPa) zur Masse
    QTest::newRow("1500 m mit Zuluftleitung")
        << "ref_grundofen_1500_zuluft.zef" << 42.9669 << 75.1921 << 1.205816 << -5.7093 << 222.1818 << 21.1977
        << 79.8381 << -36.7003 << -15.9961 << 117.8987 << QString();
}

void TstOfenbeispiele::grundofen15544()
{
    QFETCH(QString, datei);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    QFETCH(double, hoehenfaktor);
    QFETCH(double, dpFeuer);
    QFETCH(double, tabAusFeuer);
    QFETCH(double, dpGesamt);
    QFETCH(double, wirkungsgrad);
    QFETCH(double, pzMinusPze);
    QFETCH(double, pzMinusPb);
    QFETCH(double, tiobMinusTg);
    QFETCH(QString, bekannt);

    QVERIFY(rechnen(datei));
    const Projekt *p = Projekt::instanz();
    const Grundofen15544 &g = p->grundofen15544;
    NAHE(g.Breite.wert, breite, 5e-4);
    NAHE(g.Tiefe.wert, breite, 5e-4);
    NAHE(g.Hoehe.wert, hoehe, 5e-4);
    NAHE(g.hoehenfaktor, hoehenfaktor, 1e-6);
    NAHE(g.dpFeuer, dpFeuer, 5e-4);
    NAHE(g.tabAusFeuer, tabAusFeuer, 5e-4);
    NAHE(g.dpGesamt, dpGesamt, 5e-4);
    NAHE(g.wirkungsgrad, wirkungsgrad, 5e-4);

    // Uebernahme in die Abgaswerte: 3,5 g/s je kg Brennstoff, CO2 7,05 %
    const Feuerstaette &fst = p->feuerstaette;
    NAHE(fst.Mab, 18.4615385 * 3.5 / 1000.0, 1e-8);
    NAHE(fst.Tab, tabAusFeuer, 5e-4);
    NAHE(fst.Dp, dpGesamt, 5e-4);
    NAHE(fst.CO2, 7.05, 0.0);

    // Schornstein: Grenztemperatur 45 °C, Aussenluft 0 °C
    const Schornstein &sch = p->schornstein;
    NAHE(sch.tg, 45.0, 0.0);
    if (!bekannt.isEmpty())
        QEXPECT_FAIL("", qPrintable(bekannt), Continue);
    NAHE(sch.PZMinusPZe, pzMinusPze, 0.005);
    if (!bekannt.isEmpty())
        QEXPECT_FAIL("", qPrintable(bekannt), Continue);
    NAHE(sch.PZMinusPB, pzMinusPb, 0.005);
    NAHE(sch.TiobMinusTg, tiobMinusTg, 0.005);
}

// Die sieben Zuege des Beispiels: Temperatur nach dem Exponentialgesetz,
// Umlenkung 90° je Richtungswechsel (zeta 1,2), wirksame Hoehe +L nach oben,
// -L nach unten; psi = 1/(2 lg(Dh/r) + 1,14)² mit r = 3 mm. Die Waerme, die
// das Abgas in einem Zug abgibt, ist m c_p(tm) (t_ein - t_aus) mit
// m = 18,4615 x 3,5 g/s und c_p aus der Verbrennungsrechnung (Luftzahl 2,95);
// der erste Zug etwa 64,6 g/s x 1,095 J/(g K) x 39,4 K = 2,79 kW.
void TstOfenbeispiele::zuegeDesBeispiels()
{
    QVERIFY(rechnen(QStringLiteral("grundofen_15544.zef")));
    const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    QCOMPARE(nhf.detailZuege.size(), 7);
    const double pG[] = {2.1646, 2.0044, 2.6225, 2.4681, 2.3290, 2.6489, 3.0312};
    const double pE[] = {0.2097, 0.4273, 0.5720, 0.2153, 0.5080, 0.6842, 0.7635};
    const double pR[] = {0.0000, 2.4053, 3.1470, 2.9618, 2.7948, 3.1787, 3.6375};
    const double pH[] = {4.0371, 0.0000, -7.3001, 0.0000, 6.6850, 0.0000, -5.7450};
    const double pFV[] = {-3.8274, 2.8326, 11.0191, 3.1771, -3.3822, 3.8630, 10.1460};
    const double q[] = {2785.341, 5408.104, 4172.484, 1496.133, 3359.762, 3145.775, 2435.303};   // W
    double summe = 0.0;
    for (int i = 0; i < 7; ++i) {
        const DetailZug *z = nhf.detailZuege.at(i);
        NAHE(z->qGesamt, q[i], 5e-3);
        summe += q[i];
        NAHE(z->pG, pG[i], 1e-4);
        NAHE(z->pE, pE[i], 1e-4);
        NAHE(z->pR, pR[i], 1e-4);
        NAHE(z->pH, pH[i], 1e-4);
        NAHE(z->pFV, pFV[i], 1e-4);
    }
    NAHE(nhf.dpZuege, 23.8281, 1e-4);
    NAHE(nhf.qGesamt, summe, 0.05);
    QVERIFY(nhf.berechnungOk);   // 2,9 bis 3,3 m/s in jedem Zug
}

// Offener Kamin, Oeffnung 0,8 x 0,6 m einseitig: 0,48 m² x 139 g/(s m²)
// = 66,72 g/s; Verbrennungsluft 0,48 x 360 = 172,8 m³/h; Foerderdruck
// 1,5 x (0,06672 kg/s)² / (2 rho A²) mit rho = pL / (353,15 x 288) und dem
// Stutzen 0,25 m quadratisch; dann der Schornstein nach DIN EN 13384-1.
void TstOfenbeispiele::offenerKamin()
{
    QVERIFY(rechnen(QStringLiteral("offener_kamin.zef")));
    const Projekt *p = Projekt::instanz();
    const OffenerKamin &k = p->offenerKamin;
    NAHE(k.flaecheOeffnung, 0.48, 1e-12);
    NAHE(k.Mab, 66.72, 1e-9);
    NAHE(k.Vlb, 172.8, 1e-9);
    NAHE(k.Dp, 0.931276, 1e-6);
    const Feuerstaette &fst = p->feuerstaette;
    NAHE(fst.Mab, 0.06672, 1e-12);
    NAHE(fst.Luftbedarf1, 172.8, 1e-9);
    const Schornstein &sch = p->schornstein;
    NAHE(sch.PZMinusPZe, 8.0400, 0.005);
    NAHE(sch.PZMinusPB, 8.0319, 0.005);
    NAHE(sch.TiobMinusTg, 32.7298, 0.005);
}

// k-Wert der instationaer gerechneten Wand (Binder-Schmidt): ebene Wand aus
// 60 mm mit lambda 1,2 und 30 mm mit lambda 0,1 W/(m K), ohne Katalogeintrag
// (rho 2000 kg/m³, c_p 1000 J/(kg K)), Quelle 400 °C, Raum 20 °C, 12 und
// 8 W/(m² K). Zeitschritt 0,005²/(2 x 6e-7) = 20,83 s, 12 und 21 Zellen.
// Die Knotenabstaende zaehlen als Waermewiderstaende (gleichwertige Dicken),
// so bleibt der Waermestrom an der Schichtgrenze stetig. Die Zahlen aus
// tests/referenz/wand_instationaer.py; stationaer waere
// k = 1/(1/12 + 0,05 + 0,3 + 1/8) = 1,791 W/(m² K), nach einer Stunde ist
// k wegen der Speicherung fast sechsmal so gross.
void TstOfenbeispiele::instationaereWand_data()
{
    QTest::addColumn<double>("stunden");
    QTest::addColumn<double>("kWert");
    QTest::addColumn<double>("grenze");   // Temperatur zwischen den Schichten
    QTest::addColumn<double>("aussen");   // Temperatur der Aussenflaeche
    QTest::newRow("eine Stunde") << 1.0 << 10.286876 << 79.3990 << 21.7518;
    QTest::newRow("vier Stunden") << 4.0 << 6.528492 << 214.2770 << 62.4886;
}

void TstOfenbeispiele::instationaereWand()
{
    QFETCH(double, stunden);
    QFETCH(double, kWert);
    QFETCH(double, grenze);
    QFETCH(double, aussen);
    AnbauWandSchicht innen;
    innen.Bezeichnung = QStringLiteral("innen");
    innen.Dicke = 60.0;
    innen.Index = 0;
    innen.Lambda = 1.2;
    AnbauWandSchicht daemmung;
    daemmung.Bezeichnung = QStringLiteral("Daemmung");
    daemmung.Dicke = 30.0;
    daemmung.Index = 0;
    daemmung.Lambda = 0.1;
    AnbauWandDaten w;
    w.rechenSchichten = {innen, daemmung};
    w.T_i = 400.0;
    w.T_a = 20.0;
    w.alpha_i = 12.0;
    w.alpha_a = 8.0;
    w.sollSek = stunden * 3600.0;
    QCOMPARE(w.berechnen(), 1);
    NAHE(w.zeitSchritt, 0.005 * 0.005 / (2.0 * 6e-7), 1e-9);
    QCOMPARE(w.rechenSchichten[0].zellAnzahl, 12);
    QCOMPARE(w.rechenSchichten[1].zellAnzahl, 21);
    NAHE(w.kWert, kWert, 1e-4);
    NAHE(w.rechenSchichten[0].T_r, grenze, 1e-3);
    NAHE(w.rechenSchichten[1].T_l, grenze, 1e-3);
    NAHE(w.rechenSchichten[1].T_r, aussen, 1e-3);
}

QTEST_GUILESS_MAIN(TstOfenbeispiele)
#include "tst_ofenbeispiele.moc"
