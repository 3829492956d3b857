#include <QtTest>

#include <cmath>

#include "abgasrechnung/abgaseigenschaften.h"
#include "aufbau/normbaustoff.h"
#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

// Laeufe von Herd (Projektart 5) und Backofen (Projektart 4). Die
// erwarteten Werte sind von Hand nachgerechnet.
class TestHerdrechnung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void herdOhneFlaechen();
    void herdAusFlaechen();
    void herdBraunkohle();
    void herdRost_data();
    void herdRost();
    void herdFeuerraumtemperaturGrenzen_data();
    void herdFeuerraumtemperaturGrenzen();
    void herdBrennstoffOhneAnalyse();
    void herdZugWiderstandBehaeltEinzelwiderstaende();

    void backofenFreieEingabe_data();
    void backofenFreieEingabe();
    void backofenSpeichermasse_data();
    void backofenSpeichermasse();
    void backofenOhneGewoelbe();
    void backofenZugWiderstand();

    void fehlerliste();

private:
    TestUmgebung umgebung;
    BaustoffKatalog katalog{QString(), QString()};
};

namespace {

// Luftdichte bei 97000 Pa und 10 °C
constexpr double rhoLuft = 1.1894951635371909;

bool nahe(double a, double b, double toleranz)
{
    return std::fabs(a - b) < toleranz;
}

Widerstand einWiderstand(double zeta)
{
    Widerstand w;
    w.Index = 1000;
    w.Bezeichnung = QStringLiteral("Drosselklappe");
    w.Wert = zeta;
    return w;
}

} // namespace

void TestHerdrechnung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");

    // Eigene Baustoffe: Schamotte 2000 kg/m³ und ein Daemmstoff
    NormBaustoff schamotte;
    schamotte.Index = 900;
    schamotte.Bezeichnung = QStringLiteral("Schamotte");
    schamotte.Dichte = 2000.0;
    katalog.baustoffe.insert(schamotte.Index, schamotte);
    NormBaustoff daemmung;
    daemmung.Index = 901;
    daemmung.Bezeichnung = QStringLiteral("Daemmplatte");
    daemmung.Dichte = 100.0;
    daemmung.Daemmung = true;
    katalog.baustoffe.insert(daemmung.Index, daemmung);
    BaustoffKatalog::setzeInstanz(&katalog);
}

void TestHerdrechnung::cleanupTestCase()
{
    BaustoffKatalog::setzeInstanz(nullptr);
}

void TestHerdrechnung::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->umgebung.GeoHoehe = 0.0;
    p->umgebung.tLVorgabe = {10.0, true};
    // Zuege des vereinfachten Verfahrens ohne Formstuecke und Laenge
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    nhf.KonstanterZugQuer = true;
    nhf.Aztat = 300.0;
    nhf.GesamtLaenge = 0.0;
    nhf.Anzahl90Knick = 0;
    nhf.Anzahl90Umlenkung = 0;
    nhf.Anzahl180Wende = 0;
    nhf.AnzahlTStueck = 0;
}

// ---------------------------------------------------------------------------
// Herd
// ---------------------------------------------------------------------------

void TestHerdrechnung::herdOhneFlaechen()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypHerd;
    Herd &h = p->herd;

    berechnungFST.herdBerechnen();

    QCOMPARE(h.NennLeistung.wert, 0.0);
    QCOMPARE(h.Durchsatz, 0.0);
    QCOMPARE(h.Mab, 0.0);
    QCOMPARE(h.T_Fr, 180.0);
    QCOMPARE(h.MinFlaecheRost, 0.0);
    QCOMPARE(h.MaxFlaecheRost, 0.0);
    QCOMPARE(h.FlaecheRost.wert, 0.0);
    // dP_Brennraum 1 + dP_Tuer 3, ohne Zugverluste
    QCOMPARE(h.DpGesamt, 4.0);
    QCOMPARE(h.Tab, 180.0);
}

void TestHerdrechnung::herdAusFlaechen()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypHerd;
    Herd &h = p->herd;
    h.FlaechePlatteDirekt = 0.3;       // Metall: 8 kW/m²
    h.FlaechePlatteIndirekt = 0.2;     // Metall: 6,5
    h.FlaecheFRSeite = 0.5;
    h.FlaecheZuegeSeite = 1.0;
    h.FlaecheFronten = 0.2;
    h.FlaecheBackfach = 0.1;
    h.FlaecheSonst = 0.5;              // Bauweise 0: 0,8
    h.InhaltWasserschiff = 10.0;
    h.WasserLeistung = 0.5;

    berechnungFST.herdBerechnen();

    // 2,4 + 1,3 + 0,4 + 0,5 + 0,72 + 0,36 + 0,4 + 0,6 + 0,6
    QVERIFY(nahe(h.NennLeistung.wert, 7.28, 1e-12));
    // 1,2 + 0,5 + 0,4 + 0,5 + 0,5 + 0,25 + 0,4
    QVERIFY(nahe(h.RaumHeizLeistung, 3.75, 1e-12));
    QCOMPARE(h.eta, 0.75);
    QCOMPARE(h.alpha.wert, 0.8);
    QCOMPARE(h.lambda.wert, 2.8);
    // 7,28 / (0,8 x 0,75 x 4)
    QVERIFY(nahe(h.Durchsatz, 3.0333333333, 1e-9));
    // D (2,8 x 4,5 rho + 1) / 3,6
    QVERIFY(nahe(h.Mab, 13.471066245479097, 1e-9));
    QVERIFY(nahe(h.vlb, 38.22, 1e-9));
    // 0,08 und 0,14 x 5000 cm² Plattenflaeche
    QVERIFY(nahe(h.MinFlaecheRost, 400.0, 1e-9));
    QVERIFY(nahe(h.MaxFlaecheRost, 700.0, 1e-9));
    QVERIFY(nahe(h.FlaecheRost.wert, 550.0, 1e-9));
    QVERIFY(nahe(h.QuerschnittErsterZug, 440.0, 1e-9));
    QVERIFY(nahe(h.QuerschnittLetzterZug, 220.0, 1e-9));
    QVERIFY(nahe(p->nachheizflaeche.Azanfang, 440.0, 1e-9));
    QVERIFY(nahe(p->nachheizflaeche.Azende, 220.0, 1e-9));
    // cp(Holz, 300 °C, 2,8) = 1067,585; (3,0333 x 4 - 7,28) x 1000 / (cp x Mab / 1000) + 20
    QVERIFY(nahe(h.T_Fr, 357.47037012525476, 1e-8));

    const Feuerstaette &f = p->feuerstaette;
    QCOMPARE(f.Tab, 180.0);
    QVERIFY(nahe(f.Mab, h.Mab / 1000.0, 1e-15));
    QCOMPARE(f.Dp, h.DpGesamt);

    // Ein Kessel ersetzt Wasserschiff und Wasserleistung: + 0,08 x 100 l
    h.KesselHerd = true;
    h.InhaltKessel = 100.0;
    berechnungFST.herdBerechnen();
    QVERIFY(nahe(h.NennLeistung.wert, 7.28 - 1.2 + 8.0, 1e-12));
}

void TestHerdrechnung::herdBraunkohle()
{
    Herd &h = Projekt::instanz()->herd;
    h.Brennstoff = 16;
    h.NennLeistung = {10.0, true};

    berechnungFST.herdBerechnen();

    QCOMPARE(h.lambda.wert, 2.0);
    // 10 / (0,8 x 0,75 x 5,6); Luftbedarf 6,2 m³/kg
    QVERIFY(nahe(h.Durchsatz, 2.976190476, 1e-9));
    QVERIFY(nahe(h.Mab, 13.020618409276757, 1e-9));
    QVERIFY(nahe(h.vlb, 36.9047619047619, 1e-9));
    QCOMPARE(h.NennLeistung.wert, 10.0);
}

void TestHerdrechnung::herdRost_data()
{
    QTest::addColumn<bool>("flach");
    QTest::addColumn<bool>("kessel");
    QTest::addColumn<double>("rostFest");   // < 0: frei
    QTest::addColumn<double>("minRost");
    QTest::addColumn<double>("maxRost");
    QTest::addColumn<double>("rost");

    // QN 2,4 kW fest: Durchsatz 1 kg/h; Kessel 0,5 m²; Platten 0,5 m²
    QTest::newRow("Flachfeuerung") << true << false << -1.0 << 100.0 << 150.0 << 125.0;
    QTest::newRow("Kessel") << false << true << -1.0 << 200.0 << 300.0 << 250.0;
    QTest::newRow("Platten, Rost fest") << false << false << 333.0 << 400.0 << 700.0 << 333.0;
}

void TestHerdrechnung::herdRost()
{
    QFETCH(bool, flach);
    QFETCH(bool, kessel);
    QFETCH(double, rostFest);
    QFETCH(double, minRost);
    QFETCH(double, maxRost);
    QFETCH(double, rost);

    Herd &h = Projekt::instanz()->herd;
    h.NennLeistung = {2.4, true};
    h.FlachFeuerung = flach;
    h.KesselHerd = kessel;
    h.FlaecheKessel = 0.5;
    h.FlaechePlatteDirekt = 0.3;
    h.FlaechePlatteIndirekt = 0.2;
    if (rostFest >= 0.0)
        h.FlaecheRost = {rostFest, true};

    berechnungFST.herdBerechnen();

    QVERIFY(nahe(h.Durchsatz, 1.0, 1e-12));
    QVERIFY(nahe(h.MinFlaecheRost, minRost, 1e-9));
    QVERIFY(nahe(h.MaxFlaecheRost, maxRost, 1e-9));
    QVERIFY(nahe(h.FlaecheRost.wert, rost, 1e-9));
    QVERIFY(nahe(h.QuerschnittErsterZug, 0.8 * rost, 1e-9));
    QVERIFY(nahe(h.QuerschnittLetzterZug, 0.4 * rost, 1e-9));
}

void TestHerdrechnung::herdFeuerraumtemperaturGrenzen_data()
{
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("eta");
    QTest::addColumn<double>("tFr");

    // alpha = eta = 1: Durchsatz x H = QN, Bilanz 20 °C, angehoben auf 180
    QTest::newRow("unten") << 1.0 << 1.0 << 180.0;
    // alpha 0,2, eta 0,5: 9 x QN bleiben im Abgas, weit ueber 700
    QTest::newRow("oben") << 0.2 << 0.5 << 700.0;
}

void TestHerdrechnung::herdFeuerraumtemperaturGrenzen()
{
    QFETCH(double, alpha);
    QFETCH(double, eta);
    QFETCH(double, tFr);

    Herd &h = Projekt::instanz()->herd;
    h.NennLeistung = {5.0, true};
    h.alpha = {alpha, true};
    h.eta = eta;

    berechnungFST.herdBerechnen();

    QVERIFY(h.Mab > 0.0);
    QCOMPARE(h.T_Fr, tFr);

    // alpha 0 gaebe eine Division durch 0: kein Durchsatz, kein Abgas
    h.alpha = {0.0, true};
    berechnungFST.herdBerechnen();
    QCOMPARE(h.Durchsatz, 0.0);
    QCOMPARE(h.Mab, 0.0);
    QCOMPARE(h.T_Fr, 180.0);
}

void TestHerdrechnung::herdBrennstoffOhneAnalyse()
{
    Herd &h = Projekt::instanz()->herd;
    h.Brennstoff = 1;
    h.NennLeistung = {5.0, true};
    h.alpha = {0.5, true};

    QTest::ignoreMessage(QtWarningMsg, "Fehler: Berechnung der spezifischen Wärmekapazität");
    QTest::ignoreMessage(QtWarningMsg, "Brennstoff 1 unzulässig!");
    berechnungFST.herdBerechnen();

    // cp nach DIN EN 13384-1 bei 8 % CO2 und 300 °C mit den Beiwerten des Brennstoffs
    const double *k = brennstoffKoeffizienten[1];
    const double cp = (1011.0 + 0.05 * 300.0 + 0.0003 * 90000.0 + (k[4] + k[5] * 300.0 + k[6] * 90000.0) * 8.0)
                      / (1.0 + k[7] * 8.0);
    // Durchsatz 5 / (0,5 x 0,75 x 4) = 3,3333 kg/h
    const double d = 5.0 / 1.5;
    const double mab = d * (2.8 * 4.5 * rhoLuft + 1.0) / 3.6;
    const double t = (d * 4.0 - 5.0) * 1000.0 / (cp * mab / 1000.0) + 20.0;
    QVERIFY(nahe(h.T_Fr, std::min(700.0, std::max(180.0, t)), 1e-9));
}

void TestHerdrechnung::herdZugWiderstandBehaeltEinzelwiderstaende()
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.einzelWiderstaende.append(einWiderstand(2.5));
    nhf.Anzahl90Knick = 2;
    nhf.GesamtLaenge = 3.0;
    nhf.druckverlustEinzelwiderstaende = 7.0;   // vom letzten Zuglauf
    Herd &h = p->herd;
    // QN 25 kW: Mab = 46,3 g/s, in den Tabellen auf 40 g/s begrenzt
    h.NennLeistung = {25.0, true};

    berechnungFST.herdBerechnen();

    QVERIFY(nahe(h.Mab, 46.26052968914527, 1e-9));
    // 300 cm², 40 g/s: Knick 11,25 Pa je Stueck, Reibung 5,5 Pa/m
    QVERIFY(nahe(nhf.druckverlust90Knick, 22.5, 1e-9));
    QVERIFY(nahe(nhf.druckverlustReibung, 16.5, 1e-9));
    QVERIFY(nahe(nhf.dpZuege, 39.0, 1e-9));
    QVERIFY(nahe(h.DpGesamt, 43.0, 1e-9));
    // Die Einzelwiderstaende des Benutzers bleiben; Herd und Backofen
    // rechnen sie nicht mit.
    QCOMPARE(nhf.einzelWiderstaende.size(), 1);
    QCOMPARE(nhf.einzelWiderstaende.at(0).Wert, 2.5);
    QCOMPARE(nhf.druckverlustEinzelwiderstaende, 0.0);

    // Nur die Zuege geaendert: der Widerstand allein
    nhf.Anzahl90Knick = 0;
    berechnungFST.herdZugWiderstand();
    QVERIFY(nahe(h.DpGesamt, 20.5, 1e-9));
    QCOMPARE(nhf.einzelWiderstaende.size(), 1);
}

// ---------------------------------------------------------------------------
// Backofen
// ---------------------------------------------------------------------------

void TestHerdrechnung::backofenFreieEingabe_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("trol");
    QTest::addColumn<double>("dicke");
    QTest::addColumn<bool>("isolierung");
    QTest::addColumn<double>("durchsatz");
    QTest::addColumn<double>("teiler");

    // Speicherbackofen: f = 0,000097222 d² - 0,0054167 d + 0,096;
    // Durchsatz = f x 1000 kg x 1,25 / (0,75 x 4 x 1,5 h)
    QTest::newRow("Speicher 15 cm") << 0 << 1 << 15.0 << false << 10.173458333333334 << 2.0;
    QTest::newRow("Speicher 15 cm gedaemmt") << 0 << 1 << 15.0 << true << 8.138766666666667 << 2.0;
    // ueber 24 cm an der Tangente: f(24) + f'(24) x 6
    QTest::newRow("Speicher 30 cm") << 0 << 1 << 30.0 << false << 4.860780000000002 << 2.0;
    // bei 60 cm faellt die Tangente unter 0: kein Durchsatz statt eines negativen
    QTest::newRow("Speicher 60 cm") << 0 << 1 << 60.0 << false << 0.0 << 2.0;
    // Pizzaofen TROL 2006: f = (0,0615 - 0,006313 d + 0,00023438 d²) / 100;
    // Durchsatz = f x 1000 x 230 °C x 1 m² / (0,75 x 4)
    QTest::newRow("Pizza TROL 2006") << 1 << 0 << 8.0 << false << 19.930511999999997 << 1.0;
    // Pizzaofen TROL 04/2010: Polynom 4. Grades auf 4..12 cm
    QTest::newRow("Pizza TROL 2010") << 1 << 1 << 8.0 << false << 22.926473526277352 << 1.0;
    QTest::newRow("Pizza TROL 2010, 2 cm") << 1 << 1 << 2.0 << false << 40.08718864094933 << 1.0;
    QTest::newRow("Pizza TROL 2010, 15 cm") << 1 << 1 << 15.0 << false << 10.917816530274616 << 1.0;
}

void TestHerdrechnung::backofenFreieEingabe()
{
    QFETCH(int, art);
    QFETCH(int, trol);
    QFETCH(double, dicke);
    QFETCH(bool, isolierung);
    QFETCH(double, durchsatz);
    QFETCH(double, teiler);

    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypBackofen;
    p->TROLVersion = trol;
    Backofen &b = p->backofen;
    b.FreieEingabe = true;
    b.Art = art;
    b.Speichermasse = 1000.0;
    b.GewoelbeDicke = dicke;
    b.BackFlaeche = 1.0;
    b.mitIsolierung = isolierung;
    b.AufbauGewoelbe = QStringLiteral("Schamotte:100:900;");

    berechnungFST.backofenBerechnen();

    // die freien Eingaben bleiben
    QCOMPARE(b.Speichermasse, 1000.0);
    QCOMPARE(b.GewoelbeDicke, dicke);
    QCOMPARE(b.mitIsolierung, isolierung);
    QVERIFY(nahe(b.Durchsatz, durchsatz, 1e-9));
    QCOMPARE(b.Tab, 240.0);
    // D (2,8 x 4,5 rho + 1) / 3,6 und D x 2,8 x 4,5
    QVERIFY(nahe(b.Mab, durchsatz * (2.8 * 4.5 * rhoLuft + 1.0) / 3.6, 1e-9));
    QVERIFY(nahe(b.VLB, durchsatz * 12.6, 1e-9));
    // Feuerungsleistung 4 kWh/kg x D, Nennleistung beim Speicherbackofen
    // die Haelfte davon
    QVERIFY(nahe(b.QF, 4.0 * durchsatz, 1e-9));
    QVERIFY(nahe(b.QN, 4.0 * durchsatz / teiler, 1e-9));

    const Feuerstaette &f = p->feuerstaette;
    QVERIFY(nahe(f.Mab, b.Mab / 1000.0, 1e-15));
    QCOMPARE(f.Tab, 240.0);
    QCOMPARE(f.Dp, b.DpGesamt);
}

void TestHerdrechnung::backofenSpeichermasse_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("gewoelbeHoehe");
    QTest::addColumn<double>("masse");
    QTest::addColumn<double>("backflaeche");
    QTest::addColumn<bool>("isolierung");

    // 1,0 x 1,2 m, Seitenwand 0,2, Stich 0,3; Gewoelbe 100 mm Schamotte und
    // 50 mm Daemmung; Stirn 100 mm; Boden 80 mm Schamotte und 40 mm Daemmung.
    // Gewoelbe: ((1,2 x 0,2 + 0,6 pi/2 0,4) - (1,0 x 0,2 + 0,5 pi/2 0,3)) x 1,2 x 2000 = 435,29
    // Stirn: A_S = 1,3 x 0,2 + 0,65 pi/2 0,45 = 0,7195, Tuer 0,3 x 0,5:
    //        (2 x 0,7195 - 0,15) x 0,1 x 2000 = 257,78
    // Boden: 1,0 x 1,2 x 0,08 x 2000 = 192
    QTest::newRow("rechteckig, Tonnengewoelbe") << 0 << 0.3 << 885.075176822701 << 1.2 << true;
    // flach: Volumen b t h_s, jede Schicht hebt die Seitenwand:
    // (1,2 x 1,2 x 0,3 - 1,0 x 1,2 x 0,2) x 2000 = 384; nach der Daemmung
    // Stirn A_S = 1,3 x 0,35, Tuer 0,2 x 0,5: (0,91 - 0,1) x 0,1 x 2000 = 162;
    // Boden 192
    QTest::newRow("rechteckig, flach") << 0 << 0.0 << 738.0 << 1.2 << true;
    // oval 1,0 x 1,2 m, Seitenwand 0,1, Kuppel 0,4: Schale
    // (pi 0,6 0,7 0,1 + 2pi/3 0,6 0,7 0,5) - (pi 0,5 0,6 0,1 + 2pi/3 0,5 0,6 0,4) = 0,22619
    // abzueglich Tuer 0,3 x 0,5 x 0,1, mal 2000 = 422,389; Boden
    // pi 0,5 0,6 x 0,08 x 2000 = 150,796; die Stirnwaende zaehlen nicht
    QTest::newRow("oval") << 1 << 0.4 << 573.18578948924 << 0.9424777960769379 << true;
}

void TestHerdrechnung::backofenSpeichermasse()
{
    QFETCH(int, form);
    QFETCH(double, gewoelbeHoehe);
    QFETCH(double, masse);
    QFETCH(double, backflaeche);
    QFETCH(bool, isolierung);

    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypBackofen;
    Backofen &b = p->backofen;
    b.FreieEingabe = false;
    b.Art = 0;
    b.FormFlaeche = form;
    b.Breite = 1.0;
    b.Tiefe = 1.2;
    b.SeitenwandHoehe = form == 0 ? 0.2 : 0.1;
    b.GewoelbeHoehe = gewoelbeHoehe;
    b.TuerHoehe = 0.3;
    b.TuerBreite = 0.5;
    b.AufbauGewoelbe = QStringLiteral("Schamotte:100:900;Daemmplatte:50:901;");
    b.AufbauStirn = QStringLiteral("Schamotte:100:900;");
    // eine Schicht ohne Dicke und eine unbekannte zaehlen nicht
    b.AufbauFlaeche = QStringLiteral("Schamotte:80:900;Daemmplatte:40:901;Schamotte:0:900;Lehm:50:4711;");
    b.Speichermasse = 5.0;
    b.mitIsolierung = false;

    berechnungFST.backofenBerechnen();

    QVERIFY2(nahe(b.Speichermasse, masse, 1e-9), qPrintable(QString::number(b.Speichermasse, 'g', 17)));
    QVERIFY(nahe(b.BackFlaeche, backflaeche, 1e-12));
    QVERIFY(nahe(b.GewoelbeDicke, 10.0, 1e-12));
    QCOMPARE(b.mitIsolierung, isolierung);
}

void TestHerdrechnung::backofenOhneGewoelbe()
{
    Projekt *p = Projekt::instanz();
    Backofen &b = p->backofen;
    b.FreieEingabe = false;
    b.Breite = 1.0;
    b.Tiefe = 1.2;
    b.SeitenwandHoehe = 0.2;
    b.GewoelbeHoehe = 0.3;
    b.AufbauGewoelbe.clear();
    b.AufbauFlaeche = QStringLiteral("Schamotte:80:900;");
    b.Durchsatz = 9.0;
    b.QN = 9.0;
    b.QF = 9.0;

    berechnungFST.backofenBerechnen();

    QCOMPARE(b.GewoelbeDicke, 0.0);
    QCOMPARE(b.Durchsatz, 0.0);
    QCOMPARE(b.Mab, 0.0);
    QCOMPARE(b.VLB, 0.0);
    QCOMPARE(b.QN, 0.0);
    QCOMPARE(b.QF, 0.0);
    QCOMPARE(b.Tab, 240.0);
}

void TestHerdrechnung::backofenZugWiderstand()
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.einzelWiderstaende.append(einWiderstand(1.5));
    nhf.Anzahl180Wende = 1;
    Backofen &b = p->backofen;
    b.FreieEingabe = true;
    b.Art = 0;
    b.Speichermasse = 1000.0;
    b.GewoelbeDicke = 15.0;

    berechnungFST.backofenBerechnen();

    // Mab = 45,18 g/s, in der Tabelle 40 g/s: 180°-Wende bei 300 cm² 16,7 Pa
    QVERIFY(b.Mab > 40.0);
    QVERIFY(nahe(nhf.dpZuege, 16.7, 1e-9));
    // DpBackraum 5 + DpTuer 3 + Zuege
    QVERIFY(nahe(b.DpGesamt, 24.7, 1e-9));
    QCOMPARE(nhf.einzelWiderstaende.size(), 1);
}

// Die Fehlerliste rechnet Herd und Backofen nur nach bestandener Pruefung.
void TestHerdrechnung::fehlerliste()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypHerd;
    p->feuerstaette.Tab = -1.0;
    berechnung13384.feuerstaetteFehlerliste();
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.at(0).startsWith(QStringLiteral("Herd#1#7\n")));
    QCOMPARE(p->feuerstaette.Tab, -1.0);

    p->herd.NennLeistung = {5.0, true};
    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY(p->fehlerListe.isEmpty());
    QCOMPARE(p->feuerstaette.Tab, 180.0);
    // 5 / (0,8 x 0,75 x 4) kg/h, (2,8 x 4,5 rho + 1) / 3,6
    QVERIFY(nahe(p->feuerstaette.Mab, 5.0 / 2.4 * (12.6 * rhoLuft + 1.0) / 3.6 / 1000.0, 1e-15));

    p->typ = Projekt::TypBackofen;
    Backofen &b = p->backofen;
    b.FreieEingabe = true;
    b.Lambda = 1.0;
    berechnung13384.feuerstaetteFehlerliste();
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.at(0).startsWith(QStringLiteral("Backofen#1#6\n")));
    QCOMPARE(p->feuerstaette.Tab, 180.0);

    b.Lambda = 2.8;
    b.Speichermasse = 1000.0;
    b.GewoelbeDicke = 15.0;
    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('|'))));
    QCOMPARE(p->feuerstaette.Tab, 240.0);
    QVERIFY(nahe(p->feuerstaette.Mab, 45.18043884196311 / 1000.0, 1e-12));
}

QTEST_GUILESS_MAIN(TestHerdrechnung)
#include "tst_herdrechnung.moc"
