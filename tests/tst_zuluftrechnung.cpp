#include <QtTest>

#include <cmath>

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "datensaetze/luftleitung.h"
#include "kern/projekt.h"
#include "testumgebung.h"

// Zuluft: Zuluftleitung, Leistungsgrenze einer Leitung bei 4 Pa,
// Warmluftkanal und das Luft-Abgas-System (Abgas und Zuluft im Gegenstrom).
class TestZuluftrechnung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void luftleitungLeistungsgrenze();
    void luftleitungOhneErgebnis_data();
    void luftleitungOhneErgebnis();
    void zuluftleitungReynolds_data();
    void zuluftleitungReynolds();
    void zuluftleitungEinfuehrung_data();
    void zuluftleitungEinfuehrung();
    void zuluftleitungOhneLuft();
    void zuluftkanal_data();
    void zuluftkanal();

    void lasOhneLuftbedarf();
    void lasNebenliegend_data();
    void lasNebenliegend();
    void lasKonzentrisch();
    void lasKaltluftUeberNull();
    void lasOhneStueck_data();
    void lasOhneStueck();
    void lasWandOhneWiderstand();

private:
    // Leitung mit einem runden Abschnitt
    static ZLAbschnitt &einAbschnitt(Luftleitung &l, double d, double laenge);
    // Konzentrisches LAS: Abgasrohr rund 0,13 m (Wand 1 mm) im Schacht rund
    // 0,2 m, Holz 8 g/s, Luftbedarf 25 m³/h; Laenge des ersten
    // Schornsteinabschnitts laenge.
    void konzentrischesLAS(double laenge);

    TestUmgebung umgebung;
};

// Colebrook, unabhaengig geloest (Fixpunkt fuer 1/sqrt(psi))
static double colebrook(double re, double dh, double r)
{
    double x = 7.0;
    for (int i = 0; i < 100; ++i)
        x = -2.0 * std::log10(2.51 * x / re + r / (3.71 * dh));
    return 1.0 / (x * x);
}

static double rho(double t)
{
    return 97000.0 / (288.0 * (t + 273.15));
}

static double eta(double t)
{
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
}

void TestZuluftrechnung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad();
}

void TestZuluftrechnung::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    // Meereshoehe: Luftdruck 97000 Pa bei jeder Aussentemperatur
    p->umgebung.GeoHoehe = 0.0;
    p->umgebung.Zulufttemperatur = 20.0;
    p->umgebung.tLVorgabe = {10.0, true};
    berechnung13384.abgas = Gaszustand();
    berechnung13384.zuluft = Gaszustand();
}

ZLAbschnitt &TestZuluftrechnung::einAbschnitt(Luftleitung &l, double d, double laenge)
{
    l.Vorhanden = true;
    l.Art = 0;
    l.abschnitte.clear();
    ZLAbschnitt &ab = l.abschnitt(0);
    ab.Form = 0;
    ab.Seite1 = d;
    ab.Laenge = laenge;
    ab.Hoehe = 0.0;
    ab.Rauhigkeit = 0;   // 0,001 m
    ab.AnzahlKanaele = 1;
    return ab;
}

// Rund 0,1 m, 0,001 m rau, 20 °C, SEB 1,2: bei 130 m³/h ist w = 4,5978 m/s,
// Re = 33157, psi = 0,039617 (Colebrook); 4 Pa ergibt L = 0,692841 m.
void TestZuluftrechnung::luftleitungLeistungsgrenze()
{
    Luftleitung l;
    ZLAbschnitt &ab = einAbschnitt(l, 0.1, 0.692841);
    QVERIFY(berechnung13384.luftleitungBerechnen(&l));
    QVERIFY2(std::fabs(l.Volumenstrom - 130.0) < 0.2, qPrintable(QString::number(l.Volumenstrom)));
    QCOMPARE(l.Druckverlust, 4.0);
    QVERIFY(std::fabs(ab.PB - 4.0) < 0.02);
    QVERIFY(std::fabs(ab.ro_luft - rho(20.0)) < 1e-9);
}

// Faelle, in denen es keine Leistungsgrenze gibt; keiner darf haengen.
void TestZuluftrechnung::luftleitungOhneErgebnis_data()
{
    QTest::addColumn<int>("fall");
    QTest::newRow("SEB 0: nie 4 Pa") << 0;
    QTest::newRow("Art 1 ohne Abschnitt") << 1;
    QTest::newRow("Laenge 0") << 2;
    QTest::newRow("Ringspalt mit zu grossem Innenrohr") << 3;
}

void TestZuluftrechnung::luftleitungOhneErgebnis()
{
    QFETCH(int, fall);
    Projekt *p = Projekt::instanz();
    Luftleitung l;
    ZLAbschnitt &ab = einAbschnitt(l, 0.1, 1.0);
    switch (fall) {
    case 0:
        p->normVorgaben.SEB.wert = 0.0;
        break;
    case 1:
        l.Art = 1;
        l.AnzahlAbschnitte = 0;
        break;
    case 2:
        ab.Laenge = 0.0;
        break;
    case 3:
        ab.Form = 4;
        ab.FormAussenI = 0;
        ab.Seite1 = 0.1;
        ab.FormInnenA = 0;
        ab.Seite1InnenA = 0.12;
        break;
    }
    QVERIFY(!berechnung13384.luftleitungBerechnen(&l));
    if (fall == 3) {
        p->luftleitung = l;
        p->feuerstaette.Mab = 0.01;
        p->feuerstaette.Luftbedarf1 = 30.0;
        QVERIFY(!berechnung13384.zuluftleitungBerechnen(20.0));
    }
}

// Rund 0,2 m, Luftbedarf so, dass w = 0,3 m/s (33,9292 m³/h): Re mit 0,3 m/s
// = 4326,83; nach der Fassung 2012 mit 0,5 m/s = 7211,39. Beta = 33,9292 rho / 3600 / 0,01.
void TestZuluftrechnung::zuluftleitungReynolds_data()
{
    QTest::addColumn<bool>("option2012");
    QTest::addColumn<double>("re");
    QTest::newRow("Fassung 2012: mindestens 0,5 m/s") << true << 7211.3911;
    QTest::newRow("ohne Fassung 2012: wie berechnet") << false << 4326.8347;
}

void TestZuluftrechnung::zuluftleitungReynolds()
{
    QFETCH(bool, option2012);
    QFETCH(double, re);
    Projekt *p = Projekt::instanz();
    p->normVorgaben.Option2012 = option2012;
    p->schornstein.Bauart = 0;
    ZLAbschnitt &ab = einAbschnitt(p->luftleitung, 0.2, 5.0);
    const double VB = 0.3 * M_PI * 0.01 * 3600.0;
    p->feuerstaette.Mab = 0.01;
    p->feuerstaette.Luftbedarf1 = VB;
    p->feuerstaette.Luftbedarf2 = 3.0 * VB;   // nur im Verbund mit weiteren Feuerstaetten
    QVERIFY(berechnung13384.zuluftleitungBerechnen(20.0));
    QVERIFY2(std::fabs(ab.reynolds - re) < 0.01, qPrintable(QString::number(ab.reynolds, 'f', 4)));
    QVERIFY(std::fabs(ab.w_luft - 0.3) < 1e-12);
    QVERIFY(std::fabs(p->normVorgaben.Beta - VB * rho(20.0) / 3600.0 / 0.01) < 1e-12);
    QVERIFY(std::fabs(p->luftleitung.Volumenstrom - VB) < 1e-9);
    QCOMPARE(ab.zetaQuer, 0.0);
    // p_R = rho/2 w² SEB psi L/D mit psi nach Colebrook bei dieser Reynoldszahl
    // (die Rechnung loest psi auf 0,0001 genau)
    const double soll = rho(20.0) / 2.0 * 0.09 * 1.2 * colebrook(re, 0.2, 0.001) * 5.0 / 0.2;
    QVERIFY2(std::fabs(p->luftleitung.Druckverlust - soll) < 3e-3 * soll, qPrintable(QString::number(p->luftleitung.Druckverlust)));
}

// Einfuehrung der getrennten waagerechten Leitung in den senkrechten Schacht
// (0,05 m²): 2 Kanaele je 0,02 m² -> zeta(0,05 auf 0,04) + 1,2 = 0,15 + 1,2;
// 2 je 0,03 m² -> r = 1,2, 0,4 + 0,8 r² = 1,552; andere Bauarten 0.
void TestZuluftrechnung::zuluftleitungEinfuehrung_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<double>("flaecheJeKanal");
    QTest::addColumn<double>("zeta");
    QTest::newRow("LAS 2, kleiner als der Schacht") << 2 << 0.02 << 1.35;
    QTest::newRow("LAS 4, groesser als der Schacht") << 4 << 0.03 << 1.552;
    QTest::newRow("herkoemmlicher Schornstein") << 0 << 0.02 << 0.0;
}

void TestZuluftrechnung::zuluftleitungEinfuehrung()
{
    QFETCH(int, bauart);
    QFETCH(double, flaecheJeKanal);
    QFETCH(double, zeta);
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = bauart;
    p->lasSenkrecht.Flaeche = 0.05;
    ZLAbschnitt &ab = einAbschnitt(p->luftleitung, 0.1, 2.0);
    ab.Form = 1;
    ab.Seite1 = std::sqrt(flaecheJeKanal);
    ab.AnzahlKanaele = 2;
    p->feuerstaette.Mab = 0.01;
    p->feuerstaette.Luftbedarf1 = 30.0;
    QVERIFY(berechnung13384.zuluftleitungBerechnen(20.0));
    QVERIFY2(std::fabs(ab.zetaQuer - zeta) < 1e-9, qPrintable(QString::number(ab.zetaQuer)));
    if (bauart != 0)
        QCOMPARE(ab.zetaQuerText, QStringLiteral("Einf&uuml;hrungswiderstand"));
    // beide Kanaele zusammen tragen die Luft
    QVERIFY(std::fabs(p->luftleitung.Volumenstrom - 30.0) < 1e-9);
}

void TestZuluftrechnung::zuluftleitungOhneLuft()
{
    Projekt *p = Projekt::instanz();
    einAbschnitt(p->luftleitung, 0.1, 2.0);
    p->feuerstaette.Mab = 0.0;
    p->feuerstaette.Luftbedarf1 = 30.0;
    QVERIFY(!berechnung13384.zuluftleitungBerechnen(20.0));
}

// Warmluftkanal quadratisch 0,15 m, 4 m lang, 3 m hoch, 0,002 m rau, 200 m³/h:
// p_H = 3 * 9,81 (rho(20) - rho(50)) = 3,13904 Pa; bei t_m 35 °C w = 2,46914 m/s,
// p_R = rho/2 w² psi L/D mit psi nach Colebrook.
void TestZuluftrechnung::zuluftkanal_data()
{
    QTest::addColumn<double>("tU");
    QTest::addColumn<double>("tZ");
    QTest::addColumn<double>("pH");
    QTest::newRow("warm") << 20.0 << 50.0 << 3.139039;
    QTest::newRow("gleiche Temperaturen") << 35.0 << 35.0 << 0.0;
}

void TestZuluftrechnung::zuluftkanal()
{
    QFETCH(double, tU);
    QFETCH(double, tZ);
    QFETCH(double, pH);
    ZLAbschnitt ab;
    ab.Form = 1;
    ab.Seite1 = 0.15;
    ab.Laenge = 4.0;
    ab.Hoehe = 3.0;
    ab.Rauhigkeit = 5;
    ab.AnzahlKanaele = 1;
    ab.Volumenstrom = 200.0;
    ab.temperatur1 = tU;
    ab.temperatur2 = tZ;
    QVERIFY(zuluftkanalBerechnen(&ab));
    QVERIFY2(std::fabs(ab.Auftrieb - pH) < 1e-5, qPrintable(QString::number(ab.Auftrieb, 'g', 10)));
    QCOMPARE(ab.mittlereTemperatur, 35.0);
    const double w = 200.0 / (0.0225 * 3600.0);
    const double re = w * 0.15 * rho(35.0) / eta(35.0);
    const double pR = rho(35.0) / 2.0 * w * w * colebrook(re, 0.15, 0.002) * 4.0 / 0.15;
    QVERIFY2(std::fabs(ab.PB - pR) < 0.005, qPrintable(QStringLiteral("%1 %2").arg(ab.PB).arg(pR)));

    ab.Seite1 = 0.0;
    QVERIFY(!zuluftkanalBerechnen(&ab));
}

void TestZuluftrechnung::konzentrischesLAS(double laenge)
{
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 2;
    p->schornstein.tuo = 5.0f;
    p->feuerstaette.Brennstoff = 11;
    p->feuerstaette.CO2 = 8.0;
    p->feuerstaette.Luftbedarf1 = 25.0;
    p->anzVSAbsch = 0;

    SchAbschnitt &s = p->schAbschnitte[0];
    p->anzSchAbsch = 1;
    s.Form = 0;
    s.Seite1 = 0.13;
    s.Laenge = laenge;
    s.Hoehe = laenge;
    s.Dh = 0.13;
    s.Flaeche = M_PI * 0.13 * 0.13 / 4.0;
    s.Umfang = M_PI * 0.13;
    s.DhA = 0.132;
    s.istSystem = true;
    s.istEinzelSchichten = false;
    s.WdW = 0.01;
    s.WRauhigkeit = 0.001;
    for (double &t : s.tud)
        t = 15.0;
    berechnung13384.laengeSchornstein = laenge;

    Leitung &z = p->lasSenkrecht;
    z.art = Leitung::ArtLASSenkrecht;
    z.DhI = 0.2;
    z.DhInnenA = 0.132;
    z.Flaeche = M_PI * (0.2 * 0.2 - 0.132 * 0.132) / 4.0;
    z.Umfang = M_PI * 0.2;
    z.UmfangIA = M_PI * 0.132;
    z.Dh = 4.0 * z.Flaeche / (z.Umfang + z.UmfangIA);
    z.DhA = 0.3;
    z.AlphaAussen = 8.0;
    z.istSystem = true;
    z.istEinzelSchichten = false;
    z.WdW = 0.5;
    z.WRauhigkeit = 0.001;
    z.istInnenSystem = true;
    z.WRauhigkeitInnenA = 0.001;

    Gaszustand &a = berechnung13384.abgas;
    a.brennstoff = 11;
    a.co2 = 8.0;
    a.mab = 0.008;
    a.gaskonstante = gaskonstanteAbgas(11, 8.0, false);
    a.t_ein = 200.0;
}

void TestZuluftrechnung::lasOhneLuftbedarf()
{
    konzentrischesLAS(3.0);
    Projekt *p = Projekt::instanz();
    p->feuerstaette.Luftbedarf1 = 0.0;
    const Gaszustand zuluftVorher = berechnung13384.zuluft;
    QVERIFY(!berechnung13384.lasBerechnen(0, -1));
    QCOMPARE(p->schAbschnitte[0].gas[0].t_aus, 0.0);
    QCOMPARE(p->lasSenkrecht.gas[0].t_aus, 0.0);
    QCOMPARE(p->lasSenkrecht.WdW, 0.5);
    QCOMPARE(berechnung13384.zuluft.mab, zuluftVorher.mab);
    QVERIFY(p->fehlerListe.isEmpty());
}

// Nebenliegender Schacht (Bauart 4): Luft aus dem Abgas des ersten
// Schornsteinabschnitts (t_mitt 150 °C). Mit Zunge wie Schacht und WdW unter
// 0,65: 1/(0,7/(tL + 273,15) + 0,3/423,15) - 273,15, tL = 10 °C bzw. im
// Kaltluftfall -15 °C; sonst die Zulufttemperatur 20 °C.
void TestZuluftrechnung::lasNebenliegend_data()
{
    QTest::addColumn<bool>("zunge");
    QTest::addColumn<double>("wdw");
    QTest::addColumn<int>("fall");
    QTest::addColumn<double>("tEin");
    QTest::addColumn<double>("tAus");
    QTest::newRow("Zunge, WdW 0,5") << true << 0.5 << 0 << 10.0 << 41.201102;
    QTest::newRow("Zunge, Kaltluftfall") << true << 0.5 << 2 << -15.0 << 19.198916;
    QTest::newRow("Zunge, WdW 0,65") << true << 0.65 << 0 << 20.0 << 20.0;
    QTest::newRow("ohne Zunge") << false << 0.5 << 0 << 20.0 << 20.0;
}

void TestZuluftrechnung::lasNebenliegend()
{
    QFETCH(bool, zunge);
    QFETCH(double, wdw);
    QFETCH(int, fall);
    QFETCH(double, tEin);
    QFETCH(double, tAus);
    konzentrischesLAS(3.0);
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 4;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.WdW = wdw;
    Gaszustand g = berechnung13384.abgas;
    g.t_mitt = 150.0;
    s.gas[fall] = g;
    Leitung &z = p->lasSenkrecht;
    z.istWdWZungeGleichSchacht = zunge;
    z.Dh = 0.15;
    z.Flaeche = 0.0225;
    z.Umfang = 0.6;
    const double tVorher = berechnung13384.abgas.t_ein;

    QVERIFY(berechnung13384.lasBerechnen(fall, -1));

    const Gaszustand &luft = z.gas[fall];
    QVERIFY2(std::fabs(luft.t_ein - tEin) < 1e-6, qPrintable(QString::number(luft.t_ein)));
    QVERIFY2(std::fabs(luft.t_aus - tAus) < 1e-6, qPrintable(QString::number(luft.t_aus)));
    QCOMPARE(luft.t_mitt, luft.t_aus);
    QVERIFY(luft.alpha_i > 0.0);
    QCOMPARE(z.bezugslaenge, 3.0);
    // nur der Schacht: das Abgas bleibt, der Schornsteinabschnitt auch
    QCOMPARE(berechnung13384.abgas.t_ein, tVorher);
    QCOMPARE(s.gas[fall].t_mitt, 150.0);
}

// Konzentrisch (Bauart 2), 6 m: die Luft tritt oben mit tL (10 °C) ein,
// erwaermt sich nach unten, das Abgas kuehlt ab. Was die Luft aufnimmt,
// hat das Abgas abgegeben (der Rest geht nach aussen).
void TestZuluftrechnung::lasKonzentrisch()
{
    konzentrischesLAS(6.0);
    Projekt *p = Projekt::instanz();
    QVERIFY(berechnung13384.lasBerechnen(0, -1));
    QVERIFY(p->fehlerListe.isEmpty());

    const Gaszustand &a = p->schAbschnitte[0].gas[0];
    const Gaszustand &z = p->lasSenkrecht.gas[0];
    QCOMPARE(a.t_ein, 200.0);
    QVERIFY(a.t_aus < a.t_ein);
    QVERIFY(a.t_mitt < a.t_ein && a.t_mitt > a.t_aus);
    QVERIFY2(std::fabs(z.t_ein - 10.0) <= 0.1, qPrintable(QString::number(z.t_ein)));
    QVERIFY(z.t_aus > z.t_ein);
    QVERIFY(z.t_mitt > z.t_ein && z.t_mitt < z.t_aus);
    const double qAbgas = a.mab * a.w_kap * (a.t_ein - a.t_aus);
    const double qLuft = z.mab * z.w_kap * (z.t_aus - z.t_ein);
    QVERIFY2(qLuft > 0.0 && qLuft < 1.01 * qAbgas, qPrintable(QStringLiteral("%1 %2").arg(qLuft).arg(qAbgas)));
    // Luftmassenstrom aus dem Bedarf bei 15 °C
    QVERIFY(std::fabs(z.mab - 97000.0 / (288.0 * 288.15) * 25.0 / 3600.0) < 1e-12);
    QCOMPARE(p->schAbschnitte[0].bezugslaenge, 6.0);
    QCOMPARE(p->lasSenkrecht.Laenge, 6.0);
    // das Abgas steht danach auf dem senkrechten Teil
    QCOMPARE(berechnung13384.abgas.t_aus, a.t_aus);
}

// Kaltluftfall: die Luft kommt mit -15 °C und wird ueber 0 °C erwaermt. Das
// Mittel der Stuecke bleibt zwischen Ein- und Austritt (ein Kehrwertmittel in
// °C waere um 0 °C nicht definiert).
void TestZuluftrechnung::lasKaltluftUeberNull()
{
    konzentrischesLAS(8.0);
    Projekt *p = Projekt::instanz();
    berechnung13384.abgas.t_ein = 300.0;
    p->lasSenkrecht.WdW = 2.0;
    QVERIFY(berechnung13384.lasBerechnen(2, -1));
    const Gaszustand &z = p->lasSenkrecht.gas[2];
    QVERIFY(std::fabs(z.t_ein + 15.0) <= 0.1);
    QVERIFY2(z.t_aus > 0.0, qPrintable(QString::number(z.t_aus)));
    QVERIFY2(std::isfinite(z.t_mitt) && z.t_mitt > z.t_ein && z.t_mitt < z.t_aus,
             qPrintable(QString::number(z.t_mitt)));
}

// Ohne Stueck kein Ergebnis und kein Eintrag: senkrecht 0,004 m (Bauart 2),
// waagerecht 0,004 m bei Bauart 3.
void TestZuluftrechnung::lasOhneStueck_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<double>("laengeSCH");
    QTest::addColumn<double>("laengeVS");
    QTest::newRow("senkrecht zu kurz") << 2 << 0.004 << 0.0;
    QTest::newRow("Bauart 3, waagerecht zu kurz") << 3 << 3.0 << 0.004;
}

void TestZuluftrechnung::lasOhneStueck()
{
    QFETCH(int, bauart);
    QFETCH(double, laengeSCH);
    QFETCH(double, laengeVS);
    konzentrischesLAS(laengeSCH);
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = bauart;
    p->anzVSAbsch = 1;
    p->vsAbschnitte[0] = VSAbschnitt();
    p->vsAbschnitte[0].Laenge = laengeVS;
    QVERIFY(!berechnung13384.lasBerechnen(0, -1));
    QVERIFY(p->fehlerListe.isEmpty());
}

// Eine Schachtwand ohne bestimmbaren Widerstand (Bauart 90 hat weder WDW
// noch Baustoff: WdW -1) wird nicht als Widerstand verrechnet: der Lauf
// scheitert mit den beiden Eintraegen der Fehlerliste.
void TestZuluftrechnung::lasWandOhneWiderstand()
{
    konzentrischesLAS(3.0);
    Projekt *p = Projekt::instanz();
    p->lasSenkrecht.istSystem = false;
    p->lasSenkrecht.Bauart = 90;
    QVERIFY(!berechnung13384.lasBerechnen(0, -1));
    QCOMPARE(p->fehlerListe.size(), 2);
    QVERIFY(p->fehlerListe[0].startsWith(QStringLiteral("Senkrechter Abschnitt des Zuluftschachtes#6#0\n"
                                                         "Das LAS-Berechnungsverfahren")));
    QVERIFY(p->fehlerListe[1].startsWith(QStringLiteral("Zuluftleitung#8#0\nOhne Berücksichtigung der Lufterwärmung")));
    // Klartext: keine Markierung einer Seite, kein angefangener Satz
    for (const QString &e : qAsConst(p->fehlerListe))
        QVERIFY2(!e.contains(QLatin1Char('<')) && !e.contains(QStringLiteral("...")), qPrintable(e));
    QCOMPARE(p->lasSenkrecht.gas[0].t_aus, 0.0);
    QVERIFY(std::isfinite(berechnung13384.abgas.t_ein));
}

QTEST_GUILESS_MAIN(TestZuluftrechnung)
#include "tst_zuluftrechnung.moc"
