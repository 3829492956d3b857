#include <QtTest>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "testumgebung.h"

// Abmessungsregeln: offener Kamin, Feuerraum nach TR OL, Brennraum nach
// DIN EN 15544; dazu cp des Abgases aus der Verbrennungsrechnung.
// Die erwarteten Werte sind von Hand (Taschenrechner) nachgerechnet.
class TestFeuerraum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void kaminOeffnung_data();
    void kaminOeffnung();
    void kaminDruckUndLuft();
    void kaminOhneRechneKennungen();
    void kaminFehlerliste();

    void trolFreieMasse();
    void trolRegeln_data();
    void trolRegeln();
    void trolGewoelbe_data();
    void trolGewoelbe();
    void trolGewoelbeUngueltig_data();
    void trolGewoelbeUngueltig();
    void trolBraunkohle();

    void en15544AusserhalbBrennstoffmasse();
    void en15544Brennstoffmasse_data();
    void en15544Brennstoffmasse();
    void en15544Mindesthoehe();
    void en15544Masse_data();
    void en15544Masse();
    void en15544BeispielZuSchmal();
    void en15544OvalSuche();
    void en15544Glasscheibe_data();
    void en15544Glasscheibe();
    void en15544Hoehenfaktor();

    void cpRech_data();
    void cpRech();
    void cpRechHolzzeilenGleich();
    void cpRechUnzulaessig();

private:
    TestUmgebung umgebung;
};

namespace {

const QString tiefeM = QStringLiteral("Die Brennflächentiefe sollte nicht unter 28 cm betragen.");
const QString breiteM = QStringLiteral("Das Verhältnis zwischen Feuerraumtiefe und Feuerraumbreite sollte den Wert 1:3 nicht überschreiten.");
const QString hoeheM = QStringLiteral("Das Verhältnis zwischen Feuerraumtiefe und der Höhe der Feuerraumöffnung sollte 1:1,5 nicht überschreiten.");

// Bei abweichenden Meldungen beide Listen im Wortlaut, nicht nur ihre Laenge
QByteArray meldungsText(const QStringList &ist, const QStringList &soll)
{
    return QStringLiteral("Meldungen: [%1], erwartet: [%2]")
        .arg(ist.join(QStringLiteral(" | ")), soll.join(QStringLiteral(" | ")))
        .toUtf8();
}

// Luftdichte bei 97000 Pa und 10 °C: 97000 / (288 * 283,15)
constexpr double rhoLuft = 1.1894951635371909;

// 8,125 kW bei 8 h Speicherdauer: m_B = 20 kg
void brennraum20kg(Grundofen15544 &g)
{
    g.QN = {8.125, true};
    g.Speicherdauer = 8.0;
}

} // namespace

void TestFeuerraum::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TestFeuerraum::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    // Meereshoehe: Luftdruck 97000 Pa
    p->umgebung.GeoHoehe = 0.0;
    p->umgebung.tLVorgabe = {10.0, true};
}

// ---------------------------------------------------------------------------
// Offener Kamin
// ---------------------------------------------------------------------------

void TestFeuerraum::kaminOeffnung_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("tiefe");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("hoehe1");
    QTest::addColumn<int>("formOeffnung");
    QTest::addColumn<int>("formBoden");
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<bool>("hoeherAlsBreit");
    QTest::addColumn<QStringList>("meldungen");

    // Tunnel: 1,0 x 0,6 m zweimal
    QTest::newRow("Tunnel") << 4 << 1.0 << 0.6 << 0.6 << 0.0 << 0 << 0 << 1.2 << false << QStringList();
    QTest::newRow("einseitig zu flach") << 0 << 0.8 << 0.25 << 0.5 << 0.0 << 0 << 0 << 0.4 << false
                                        << QStringList{tiefeM};
    // 1,2 > 3 x 0,3 und 0,5 > 1,5 x 0,3
    QTest::newRow("einseitig zu breit und zu hoch") << 0 << 1.2 << 0.3 << 0.5 << 0.0 << 0 << 0 << 0.6 << false
                                                    << QStringList{breiteM, hoeheM};
    // genau 1:3 und 1:1,5 (3 x 0,3 ist binaer kleiner als 0,9)
    QTest::newRow("einseitig auf der Grenze") << 0 << 0.9 << 0.3 << 0.45 << 0.0 << 0 << 0 << 0.405 << false
                                              << QStringList();
    // Rundbogen: h = 0,5 + 0,2 pi/4 = 0,65708
    QTest::newRow("Rundbogen") << 0 << 0.6 << 0.5 << 0.5 << 0.2 << 1 << 0 << 0.3942477796076938 << true
                               << QStringList();
    // b = 1,0 + 0,6
    QTest::newRow("ueber Eck") << 1 << 1.0 << 0.6 << 0.7 << 0.0 << 0 << 0 << 1.12 << false << QStringList();
    // b = (2 x 0,5 + 0,8) pi/4; 0,9 > 1,5 x 0,5
    QTest::newRow("dreiseitig rund") << 2 << 0.8 << 0.5 << 0.9 << 0.0 << 0 << 1 << 1.2723450247038663 << true
                                     << QStringList{hoeheM};
    // b = 2 x 0,25 + 2 x 1,0; Tiefe 0,25 ist die kleinere Seite
    QTest::newRow("allseitig") << 3 << 1.0 << 0.25 << 0.5 << 0.0 << 0 << 0 << 1.25 << false << QStringList{tiefeM};
    // b = (1 + 1) pi/2
    QTest::newRow("allseitig rund") << 3 << 1.0 << 1.0 << 0.6 << 0.0 << 0 << 1 << 1.8849555921538759 << false
                                    << QStringList();
    // Die Regeln an ihrer Grenze. Einseitig auf drei Stellen verglichen:
    // 3 x 0,28 = 0,84 und 1,5 x 0,28 = 0,42 halten, 0,901 und 0,451 nicht.
    QTest::newRow("einseitig Tiefe 28 cm") << 0 << 0.84 << 0.28 << 0.42 << 0.0 << 0 << 0 << 0.3528 << false
                                           << QStringList();
    QTest::newRow("einseitig Tiefe 27,9 cm") << 0 << 0.8 << 0.279 << 0.4 << 0.0 << 0 << 0 << 0.32 << false
                                             << QStringList{tiefeM};
    QTest::newRow("einseitig knapp zu breit") << 0 << 0.901 << 0.3 << 0.45 << 0.0 << 0 << 0 << 0.40545 << false
                                              << QStringList{breiteM};
    QTest::newRow("einseitig knapp zu hoch") << 0 << 0.9 << 0.3 << 0.451 << 0.0 << 0 << 0 << 0.4059 << false
                                             << QStringList{hoeheM};
    // Ueber Eck und dreiseitig ohne Runden: b = 0,78 und b = 2 x 0,5 + 1,5
    QTest::newRow("ueber Eck Tiefe 28 cm") << 1 << 0.5 << 0.28 << 0.4 << 0.0 << 0 << 0 << 0.312 << false
                                           << QStringList();
    QTest::newRow("ueber Eck Tiefe 27,99 cm") << 1 << 0.5 << 0.2799 << 0.4 << 0.0 << 0 << 0 << 0.31196 << false
                                              << QStringList{tiefeM};
    QTest::newRow("dreiseitig 1:3 und 1:1,5") << 2 << 1.5 << 0.5 << 0.75 << 0.0 << 0 << 0 << 1.875 << false
                                              << QStringList();
    QTest::newRow("dreiseitig knapp zu breit") << 2 << 1.501 << 0.5 << 0.75 << 0.0 << 0 << 0 << 1.87575 << false
                                               << QStringList{breiteM};
    QTest::newRow("dreiseitig knapp zu hoch") << 2 << 1.5 << 0.5 << 0.751 << 0.0 << 0 << 0 << 1.8775 << false
                                              << QStringList{hoeheM};
    // unbekannte Art: Flaeche bleibt
    QTest::newRow("unbekannte Art") << 5 << 1.0 << 0.1 << 0.5 << 0.0 << 0 << 0 << 0.7 << false << QStringList();
}

void TestFeuerraum::kaminOeffnung()
{
    QFETCH(int, art);
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(double, hoehe);
    QFETCH(double, hoehe1);
    QFETCH(int, formOeffnung);
    QFETCH(int, formBoden);
    QFETCH(double, flaeche);
    QFETCH(bool, hoeherAlsBreit);
    QFETCH(QStringList, meldungen);

    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    k.ArtOeffnung = art;
    k.Breite = breite;
    k.Tiefe = tiefe;
    k.Hoehe = hoehe;
    k.Hoehe1 = hoehe1;
    k.FormOeffnung = formOeffnung;
    k.FormBoden = formBoden;
    k.flaecheOeffnung = 0.7;
    k.HoeherAlsBreit = false;
    k.meldungen = QStringList{QStringLiteral("alt")};
    k.rechneFlaeche = true;
    k.rechneMab = true;
    k.rechneDp = false;
    k.rechneVlb = false;

    berechnungFST.offenerKaminPruefen();

    QVERIFY2(k.meldungen == meldungen, meldungsText(k.meldungen, meldungen).constData());
    QVERIFY(std::fabs(k.flaecheOeffnung - flaeche) < 1e-9);
    QCOMPARE(k.HoeherAlsBreit, hoeherAlsBreit);
    // 167 g/s je m² bei hoeherer als breiter Oeffnung, sonst 139
    QVERIFY(std::fabs(k.Mab - flaeche * (hoeherAlsBreit ? 167.0 : 139.0)) < 1e-9);
}

void TestFeuerraum::kaminDruckUndLuft()
{
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    k.ArtOeffnung = 4;
    k.Breite = 1.0;
    k.Tiefe = 0.6;
    k.Hoehe = 0.6;
    k.rechneFlaeche = true;
    k.rechneMab = true;
    k.rechneDp = true;
    k.rechneVlb = true;
    k.weitereFST = true;
    k.Tab = 200.0;
    k.StutzenForm = 0;
    k.StutzenAbm1 = 0.25;

    berechnungFST.offenerKaminPruefen();
    // 1,2 m² x 540 m³/h
    QVERIFY(std::fabs(k.Vlb - 648.0) < 1e-9);
    // Mab = 1,2 x 139 = 166,8 g/s; rho = 97000 / (473,15 x 288);
    // A = pi/4 x 0,25²; Dp = 1,5 x 0,1668² / (2 rho A²)
    const double a = 3.141592653589793 / 4.0 * 0.0625;
    QVERIFY(std::fabs(k.querschnittStutzen - a) < 1e-12);
    const double rho = 97000.0 / (473.15 * 288.0);
    QVERIFY(std::fabs(k.Dp - 1.5 * 0.1668 * 0.1668 / (2.0 * rho * a * a)) < 1e-9);
    QVERIFY(std::fabs(k.Dp - 12.16559) < 1e-5);

    // ohne weitere Feuerstaetten 360 m³/h je m²
    k.weitereFST = false;
    berechnungFST.offenerKaminPruefen();
    QVERIFY(std::fabs(k.Vlb - 432.0) < 1e-9);

    // Stutzen ohne Querschnitt: kein Druck, keine Division durch 0
    k.StutzenAbm1 = 0.0;
    berechnungFST.offenerKaminPruefen();
    QCOMPARE(k.Dp, 0.0);
    // eine unbekannte Stutzenform aus einer Datei ebenso
    k.StutzenForm = 9;
    k.StutzenAbm1 = 0.25;
    berechnungFST.offenerKaminPruefen();
    QCOMPARE(k.Dp, 0.0);
}

void TestFeuerraum::kaminOhneRechneKennungen()
{
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    k.ArtOeffnung = 0;
    k.Breite = 1.2;
    k.Tiefe = 0.2;
    k.Hoehe = 0.8;
    k.flaecheOeffnung = 0.5;
    k.Mab = 12.3;
    k.Dp = 4.5;
    k.Vlb = 99.0;
    k.rechneFlaeche = false;
    k.rechneMab = false;
    k.rechneDp = false;
    k.rechneVlb = false;
    k.meldungen = QStringList{QStringLiteral("alt")};

    berechnungFST.offenerKaminPruefen();

    // Eingegebene Werte bleiben, die Regeln gehoeren zur Flaechenberechnung.
    QVERIFY(k.meldungen.isEmpty());
    QCOMPARE(k.flaecheOeffnung, 0.5);
    QCOMPARE(k.Mab, 12.3);
    QCOMPARE(k.Dp, 4.5);
    QCOMPARE(k.Vlb, 99.0);
}

// Die Fehlerliste der Abgasrechnung leitet die Werte des Beispielkamins ab,
// bevor sie prueft: ohne das fehlte der Abgasmassenstrom.
void TestFeuerraum::kaminFehlerliste()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef"), &fehler), qPrintable(fehler));
    QCOMPARE(p->typ, int(Projekt::TypOffenerKamin));

    berechnung13384.feuerstaetteFehlerliste();

    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('|'))));
    // einseitig 0,8 x 0,6 m: 0,48 m² x 139 g/s; Tiefe 0,45 haelt 1:3 und 1:1,5
    const OffenerKamin &k = p->offenerKamin;
    QVERIFY(k.meldungen.isEmpty());
    QVERIFY(std::fabs(k.Mab - 66.72) < 1e-9);
    QVERIFY(std::fabs(p->feuerstaette.Mab - 0.06672) < 1e-12);
    // Stutzen 0,25 x 0,25 m bei 80 °C; Luftdruck des Projekts
    const double rho = p->umgebung.luftdruck() / (353.15 * 288.0);
    QVERIFY(std::fabs(k.Dp - 1.5 * 0.06672 * 0.06672 / (2.0 * rho * 0.0625 * 0.0625)) < 1e-9);
    QCOMPARE(p->feuerstaette.Dp, k.Dp);
    // 0,48 m² x 360 m³/h
    QVERIFY(std::fabs(p->feuerstaette.Luftbedarf1 - 172.8) < 1e-9);
}

// ---------------------------------------------------------------------------
// Feuerraum nach TR OL
// ---------------------------------------------------------------------------

namespace {

// Mittelschwer, Holz, QN 5,32 kW fest: Brennstoffmenge 8 x 5,32 / (0,76 x 4)
// = 14 kg, Abbrand 1,4 h, also B = 10 kg/h.
FeuerraumIndividuell &trolFeuerraum()
{
    Grundofen &g = Projekt::instanz()->grundofen;
    g.AuswahlFeuerraum = 0;
    FeuerraumIndividuell &fr = g.feuerraumIndividuell;
    fr.Bauart = 1;
    fr.QN = {5.32, true};
    fr.AktiveOberflaeche = {0.0, false};
    fr.Brennstoff = 0;
    fr.Wirkungsgrad = 0.0;   // wird 76
    fr.Luftspalt = 0.0;
    fr.Aufteilung = 0;
    fr.Abbrandzeit = {0.0, false};
    fr.Lambda = {0.0, false};
    fr.Breite = {0.0, false};
    fr.Tiefe = {0.0, false};
    fr.MittlereHoehe = {0.0, false};
    fr.Gewoelbe = false;
    fr.HoeheSeitenwand = {0.0, false};
    fr.HoeheGewoelbe = {0.0, false};
    return fr;
}

} // namespace

void TestFeuerraum::trolFreieMasse()
{
    FeuerraumIndividuell &fr = trolFeuerraum();
    berechnungFST.feuerraumPruefen();

    QVERIFY(fr.meldungen.isEmpty());
    QCOMPARE(fr.Wirkungsgrad, 76.0);
    QCOMPARE(fr.Abbrandzeit.wert, 1.4);
    QCOMPARE(fr.Lambda.wert, 2.8);
    // 5,32 / 0,75
    QVERIFY(std::fabs(fr.AktiveOberflaeche.wert - 7.093333333) < 1e-6);
    QVERIFY(std::fabs(fr.BrennstoffMenge - 14.0) < 1e-9);
    // (rho 4,5 x 2,8 + 1) x 10 / 3,6
    QVERIFY(std::fabs(fr.Mab - (rhoLuft * 12.6 + 1.0) * 10.0 / 3.6) < 1e-9);
    QVERIFY(std::fabs(fr.Mab - 44.4101) < 1e-4);
    QVERIFY(std::fabs(fr.VLB - 126.0) < 1e-9);
    QVERIFY(std::fabs(fr.VLOQuer - 233.333333) < 1e-5);
    // A = 140 B = 1400 cm²: Seite sqrt(1400)
    QVERIFY(std::fabs(fr.Breite.wert - 37.416573868) < 1e-8);
    QVERIFY(std::fabs(fr.Tiefe.wert - 37.416573868) < 1e-8);
    QVERIFY(std::fabs(fr.BrennFlaeche - 1400.0) < 1e-9);
    // O = 1260 B = 12600 cm²; h0 = (12600 - 2800) / (4 x 37,4166) = 65,479
    QVERIFY(std::fabs(fr.MittlereHoehe.wert - 65.479004269) < 1e-8);
    QVERIFY(std::fabs(fr.InnenFlaeche - 12600.0) < 1e-8);
    QVERIFY(std::fabs(fr.RostFlaeche - 700.0) < 1e-9);
    QVERIFY(std::fabs(fr.AschenKastenV - 4256.0) < 1e-9);
    QCOMPARE(fr.Tab, 650.0);
}

void TestFeuerraum::trolRegeln_data()
{
    QTest::addColumn<double>("breite");       // < 0: frei
    QTest::addColumn<double>("tiefe");
    QTest::addColumn<double>("mittlereHoehe");
    QTest::addColumn<double>("abbrandzeit");   // h, < 0: frei (1,4 h, B = 10 kg/h)
    QTest::addColumn<double>("erwBreite");
    QTest::addColumn<double>("erwTiefe");
    QTest::addColumn<QStringList>("meldungen");

    const QString mindest = QStringLiteral("Die Mindestbreite (22 cm) ist unterschritten worden");
    const QString seiten = QStringLiteral("Seitenverhältnis Breite:Tiefe ist außerhalb des erlaubten Bereichs (2:1 bis 1:2)");
    // Tiefe = 1400 / 20 = 70, Verhaeltnis 3,5
    QTest::newRow("Breite 20 fest") << 20.0 << -1.0 << -1.0 << -1.0 << 20.0 << 70.0 << QStringList{mindest, seiten};
    // Breite = 1400 / 50 = 28
    QTest::newRow("Tiefe 50 fest") << -1.0 << 50.0 << -1.0 << -1.0 << 28.0 << 50.0 << QStringList();
    // 900 cm² < 0,9 x 1400; Hoehe (12600 - 1800) / 120 = 90 passt
    QTest::newRow("Grundflaeche zu klein") << 30.0 << 30.0 << -1.0 << -1.0 << 30.0 << 30.0
                                           << QStringList{QStringLiteral("Die Feuerraumgrundfläche liegt außerhalb der Toleranz (1260 bis 1750 cm²)")};
    // 0,95 und 1,07 x 65,479
    QTest::newRow("Hoehe zu klein") << -1.0 << -1.0 << 50.0 << -1.0 << 37.416573868 << 37.416573868
                                    << QStringList{QStringLiteral("Die Feuerraumhöhe liegt außerhalb der Toleranz (62,2 bis 70,1 cm)")};
    QTest::newRow("Hoehe an der Obergrenze") << -1.0 << -1.0 << 70.06 << -1.0 << 37.416573868 << 37.416573868 << QStringList();

    // Jede Regel an ihrer Grenze: knapp innen keine Zeile, knapp aussen nur
    // ihre. Grundflaeche 1260 bis 1750 cm², ganzzahlig verglichen.
    const QString flaeche = QStringLiteral("Die Feuerraumgrundfläche liegt außerhalb der Toleranz (1260 bis 1750 cm²)");
    QTest::newRow("Grundflaeche 35 x 36 = 1260") << 35.0 << 36.0 << -1.0 << -1.0 << 35.0 << 36.0 << QStringList();
    // 1259,3, ganzzahlig 1259
    QTest::newRow("Grundflaeche 35 x 35,98") << 35.0 << 35.98 << -1.0 << -1.0 << 35.0 << 35.98 << QStringList{flaeche};
    QTest::newRow("Grundflaeche 35 x 50 = 1750") << 35.0 << 50.0 << -1.0 << -1.0 << 35.0 << 50.0 << QStringList();
    // 1750,7, ganzzahlig 1751
    QTest::newRow("Grundflaeche 35 x 50,02") << 35.0 << 50.02 << -1.0 << -1.0 << 35.0 << 50.02 << QStringList{flaeche};
    // Hoehe 62,2 bis 70,1 cm auf eine Stelle: 62,16 ist 62,2, 62,14 ist 62,1
    // und 70,16 ist 70,2
    const QString hoehe = QStringLiteral("Die Feuerraumhöhe liegt außerhalb der Toleranz (62,2 bis 70,1 cm)");
    QTest::newRow("Hoehe an der Untergrenze") << -1.0 << -1.0 << 62.16 << -1.0 << 37.416573868 << 37.416573868
                                              << QStringList();
    QTest::newRow("Hoehe knapp unter der Untergrenze") << -1.0 << -1.0 << 62.14 << -1.0 << 37.416573868
                                                       << 37.416573868 << QStringList{hoehe};
    QTest::newRow("Hoehe knapp ueber der Obergrenze") << -1.0 << -1.0 << 70.16 << -1.0 << 37.416573868
                                                      << 37.416573868 << QStringList{hoehe};
    // Abbrandzeit 2 h: B = 14 / 2 = 7 kg/h, Grundflaeche 882 bis 1225 cm²; so
    // passt ein 22 cm breiter Feuerraum (22 x 44 = 968 cm², 2:1)
    QTest::newRow("Breite 22, Tiefe 44") << 22.0 << 44.0 << -1.0 << 2.0 << 22.0 << 44.0 << QStringList();
    QTest::newRow("Breite 21,99, Tiefe 43,98") << 21.99 << 43.98 << -1.0 << 2.0 << 21.99 << 43.98
                                               << QStringList{mindest};
    QTest::newRow("Breite 44, Tiefe 22") << 44.0 << 22.0 << -1.0 << 2.0 << 44.0 << 22.0 << QStringList();
    QTest::newRow("Breite 44,01, Tiefe 22") << 44.01 << 22.0 << -1.0 << 2.0 << 44.01 << 22.0 << QStringList{seiten};
    QTest::newRow("Breite 22, Tiefe 44,01") << 22.0 << 44.01 << -1.0 << 2.0 << 22.0 << 44.01 << QStringList{seiten};
}

void TestFeuerraum::trolRegeln()
{
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(double, mittlereHoehe);
    QFETCH(double, abbrandzeit);
    QFETCH(double, erwBreite);
    QFETCH(double, erwTiefe);
    QFETCH(QStringList, meldungen);

    FeuerraumIndividuell &fr = trolFeuerraum();
    if (breite >= 0.0)
        fr.Breite = {breite, true};
    if (tiefe >= 0.0)
        fr.Tiefe = {tiefe, true};
    if (mittlereHoehe >= 0.0)
        fr.MittlereHoehe = {mittlereHoehe, true};
    if (abbrandzeit >= 0.0)
        fr.Abbrandzeit = {abbrandzeit, true};
    fr.meldungen = QStringList{QStringLiteral("alt")};

    berechnungFST.feuerraumPruefen();

    QVERIFY2(fr.meldungen == meldungen, meldungsText(fr.meldungen, meldungen).constData());
    QVERIFY(std::fabs(fr.Breite.wert - erwBreite) < 1e-8);
    QVERIFY(std::fabs(fr.Tiefe.wert - erwTiefe) < 1e-8);
}

void TestFeuerraum::trolGewoelbe_data()
{
    QTest::addColumn<double>("hoeheGewoelbe");   // < 0: frei
    QTest::addColumn<double>("erwGewoelbe");
    QTest::addColumn<double>("erwSeitenwand");

    // Halbkreis r = 37,4166 / 2: Gewoelbe pi r t + pi r², Q = Gewoelbe + 1400,
    // Seitenwand (12600 - Q) / 149,666
    QTest::newRow("Halbkreis") << -1.0 << 18.708286934 << 52.792966438;
    // Halbellipse a = 18,708, b = 10 (Umfang nach Ramanujan)
    QTest::newRow("flache Ellipse") << 10.0 << 10.0 << 59.371578849;
}

void TestFeuerraum::trolGewoelbe()
{
    QFETCH(double, hoeheGewoelbe);
    QFETCH(double, erwGewoelbe);
    QFETCH(double, erwSeitenwand);

    FeuerraumIndividuell &fr = trolFeuerraum();
    fr.Gewoelbe = true;
    if (hoeheGewoelbe >= 0.0)
        fr.HoeheGewoelbe = {hoeheGewoelbe, true};

    berechnungFST.feuerraumPruefen();

    QVERIFY(fr.meldungen.isEmpty());
    QVERIFY(std::fabs(fr.HoeheGewoelbe.wert - erwGewoelbe) < 1e-8);
    QVERIFY(std::fabs(fr.HoeheSeitenwand.wert - erwSeitenwand) < 1e-8);
    // Die Seitenwand schliesst die Sollflaeche: 12600 cm², mittlere Hoehe = h0
    QVERIFY(std::fabs(fr.InnenFlaeche - 12600.0) < 1e-8);
    QVERIFY(std::fabs(fr.MittlereHoehe.wert - 65.479004269) < 1e-8);
}

// Ein Gewoelbe mit gesperrter negativer Breite oder Gewoelbehoehe: eigene
// Meldung, nur endliche Werte, und die Pruefung des Feuerraums schlaegt fehl.
// Eine negative Breite ist schon als Eingabe unmoeglich: die Meldung nennt sie.
void TestFeuerraum::trolGewoelbeUngueltig_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoeheGewoelbe");   // < -100: frei
    QTest::addColumn<QString>("meldung");
    const QString gewoelbe = QString::fromUtf8("Feuerraumgewölbe lässt sich nicht berechnen");
    const QString breite = QString::fromUtf8("Feuerraumbreite: −40 cm liegt außerhalb des möglichen Bereichs");
    QTest::newRow("Breite negativ") << -40.0 << -1000.0 << breite;
    QTest::newRow("Breite negativ, Gewoelbe fest") << -40.0 << 30.0 << breite;
    QTest::newRow("Gewoelbehoehe negativ") << 40.0 << -30.0 << gewoelbe;
    QTest::newRow("Gewoelbehoehe 0") << 40.0 << 0.0 << gewoelbe;
    QTest::newRow("Breite 0") << 0.0 << 20.0 << gewoelbe;
}

void TestFeuerraum::trolGewoelbeUngueltig()
{
    QFETCH(double, breite);
    QFETCH(double, hoeheGewoelbe);
    QFETCH(QString, meldung);
    FeuerraumIndividuell &fr = trolFeuerraum();
    fr.Gewoelbe = true;
    fr.Breite = {breite, true};
    if (hoeheGewoelbe > -100.0)
        fr.HoeheGewoelbe = {hoeheGewoelbe, true};

    berechnungFST.feuerraumPruefen();

    for (double x : {fr.InnenFlaeche, fr.HoeheSeitenwand.wert, fr.MittlereHoehe.wert, fr.HoeheGewoelbe.wert,
                     fr.Tiefe.wert, fr.BrennFlaeche})
        QVERIFY(std::isfinite(x));
    QVERIFY2(fr.meldungen.join('\n').contains(meldung), qPrintable(fr.meldungen.join('\n')));
    Grundofen &g = Projekt::instanz()->grundofen;
    QVERIFY(g.pruefeFeuerraum());
    QVERIFY(!g.fehler.isEmpty());
}

void TestFeuerraum::trolBraunkohle()
{
    FeuerraumIndividuell &fr = trolFeuerraum();
    fr.Brennstoff = 1;
    berechnungFST.feuerraumPruefen();

    QCOMPARE(fr.Lambda.wert, 2.0);
    QCOMPARE(fr.Abbrandzeit.wert, 1.5);
    // 8 x 5,32 / (0,76 x 5,6) = 10 kg, B = 10 / 1,5
    QVERIFY(std::fabs(fr.BrennstoffMenge - 10.0) < 1e-9);
    QVERIFY(std::fabs(fr.VLB - 10.0 / 1.5 * 6.2 * 2.0) < 1e-9);
    QVERIFY(std::fabs(fr.Mab - (rhoLuft * 6.2 * 2.0 + 1.0) * (10.0 / 1.5) / 3.6) < 1e-9);
    // Feste Werte bleiben
    fr.Lambda = {2.5, true};
    berechnungFST.feuerraumPruefen();
    QCOMPARE(fr.Lambda.wert, 2.5);
}

// ---------------------------------------------------------------------------
// Brennraum nach DIN EN 15544
// ---------------------------------------------------------------------------

void TestFeuerraum::en15544AusserhalbBrennstoffmasse()
{
    Grundofen15544 &g = Projekt::instanz()->grundofen15544;
    // 5 kW x 5 h / 3,25 = 7,7 kg
    g.QN = {5.0, true};
    g.Speicherdauer = 5.0;
    g.Breite = {50.0, false};      // vom letzten Lauf
    g.Tiefe = {33.0, true};        // vom Benutzer
    g.grundflaeche = 1234.0;
    g.innenflaeche = 5678.0;
    g.dpFeuer = -3.0;
    g.wirkungsgrad = 50.0;

    berechnungFST.feuerraum15544Pruefen();

    QCOMPARE(g.fehlerListe,
             QStringList{QStringLiteral("Die Brennstoffmasse liegt außerhalb der Toleranz (10 bis 40 kg)")});
    QCOMPARE(g.Breite.wert, 0.0);
    QCOMPARE(g.Tiefe.wert, 33.0);
    QCOMPARE(g.grundflaeche, 0.0);
    QCOMPARE(g.innenflaeche, 0.0);
    QCOMPARE(g.dpFeuer, 0.0);
    QCOMPARE(g.wirkungsgrad, 78.0);

    // QN 0: Brennstoffmasse 0, dieselbe Meldung, keine Zahlen
    g.QN = {0.0, true};
    berechnungFST.feuerraum15544Pruefen();
    QCOMPARE(g.fehlerListe.size(), 1);
    QCOMPARE(g.Breite.wert, 0.0);
    QCOMPARE(g.grundflaeche, 0.0);
}

void TestFeuerraum::en15544Brennstoffmasse_data()
{
    QTest::addColumn<double>("masse");   // kg
    QTest::addColumn<bool>("ausserhalb");
    QTest::newRow("9,99 kg") << 9.99 << true;
    QTest::newRow("10 kg") << 10.0 << false;
    QTest::newRow("40 kg") << 40.0 << false;
    QTest::newRow("40,01 kg") << 40.01 << true;
}

void TestFeuerraum::en15544Brennstoffmasse()
{
    QFETCH(double, masse);
    QFETCH(bool, ausserhalb);
    Grundofen15544 &g = Projekt::instanz()->grundofen15544;
    g.QN = {masse * 3.25 / 8.0, true};
    g.Speicherdauer = 8.0;

    berechnungFST.feuerraum15544Pruefen();

    // Innerhalb passt der freie quadratische Brennraum ohne Meldung
    // (10 kg: Seite 31,6 cm, Hoehe 55,3 cm; 40 kg: 63,2 und 110,7 cm)
    const QStringList meldungen =
        ausserhalb ? QStringList{QStringLiteral("Die Brennstoffmasse liegt außerhalb der Toleranz (10 bis 40 kg)")}
                   : QStringList();
    QVERIFY2(g.fehlerListe == meldungen, meldungsText(g.fehlerListe, meldungen).constData());
    QCOMPARE(g.grundflaeche, ausserhalb ? 0.0 : 100.0 * masse);
}

void TestFeuerraum::en15544Mindesthoehe()
{
    Grundofen15544 &g = Projekt::instanz()->grundofen15544;
    brennraum20kg(g);
    g.Hoehe = {40.0, true};

    berechnungFST.feuerraum15544Pruefen();

    // m_B + 25 = 45 cm; Abbruch vor den Abmessungen
    QCOMPARE(g.fehlerListe, QStringList{QStringLiteral("Die Mindesthöhe (45 cm) ist unterschritten worden")});
    QCOMPARE(g.Breite.wert, 0.0);
    QCOMPARE(g.Tiefe.wert, 0.0);
    QCOMPARE(g.grundflaeche, 0.0);
    QCOMPARE(g.dpFeuer, 0.0);

    // Knapp darunter: 44,9 cm ist auf eine Stelle 44,9 < 45, also zu niedrig,
    // und die Meldung sagt, dass der Brennraum hoeher werden muss (nicht, dass
    // die Grundflaeche nicht passt).
    g.Hoehe = {44.9, true};
    berechnungFST.feuerraum15544Pruefen();
    QCOMPARE(g.fehlerListe, QStringList{QStringLiteral("Die Mindesthöhe (45 cm) ist unterschritten worden")});
    QCOMPARE(g.grundflaeche, 0.0);

    // 44,96 gerundet auf eine Stelle ist 45,0: weiter mit den Abmessungen.
    // Seite sqrt(44,96² + 9000) - 44,96 = 60,023, Grundflaeche 3602,7 ueber
    // A_max = (18000 - 45 x 240,09) / 2 = 3597,9
    g.Hoehe = {44.96, true};
    berechnungFST.feuerraum15544Pruefen();
    QCOMPARE(g.fehlerListe,
             QStringList{QStringLiteral("Die Brennraum-Grundfläche liegt außerhalb der Toleranz (2000 bis 3598 cm²)")});
    QVERIFY(std::fabs(g.Tiefe.wert - 60.022863364) < 1e-8);

    // Die berechnete Hoehe muss dieselbe Mindesthoehe erreichen: 60,1 x 60,1 cm
    // ergeben (18000 - 2 x 3612,01) / 240,4 = 44,825 cm, gerundet 44,8 < 45.
    // A_max = (18000 - 45 x 240,4) / 2 = 3591 cm².
    g.Breite = {60.1, true};
    g.Tiefe = {60.1, true};
    g.Hoehe = {0.0, false};
    berechnungFST.feuerraum15544Pruefen();
    QCOMPARE(g.fehlerListe,
             (QStringList{QStringLiteral("Die Brennraum-Grundfläche liegt außerhalb der Toleranz (2000 bis 3591 cm²)"),
                          QStringLiteral("Die Mindesthöhe (45 cm) ist unterschritten worden")}));
    QVERIFY(std::fabs(g.Hoehe.wert - 10775.98 / 240.4) < 1e-9);
}

void TestFeuerraum::en15544Masse_data()
{
    QTest::addColumn<double>("masse");     // m_B in kg
    QTest::addColumn<bool>("oval");
    QTest::addColumn<double>("breite");    // 0: frei
    QTest::addColumn<double>("tiefe");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("erwBreite");
    QTest::addColumn<double>("erwTiefe");
    QTest::addColumn<double>("erwHoehe");
    QTest::addColumn<double>("erwGrundflaeche");
    QTest::addColumn<QStringList>("meldungen");

    const QString seiten = QStringLiteral("Seitenverhältnis Tiefe:Breite ist außerhalb des erlaubten Bereichs (2:1 bis 1:2)");
    // m_B = 20: O = 18000, A_min = 2000 cm². Seite sqrt(2000) = 44,72,
    // Hoehe (18000 - 4000) / 178,885 = 78,26
    QTest::newRow("rechteckig frei") << 20.0 << false << 0.0 << 0.0 << 0.0 << 44.721359550 << 44.721359550 << 78.262379212
                                     << 2000.0 << QStringList();
    // x = sqrt(60² + 9000) - 60
    QTest::newRow("rechteckig, Hoehe 60") << 20.0 << false << 0.0 << 0.0 << 60.0 << 52.249721603 << 52.249721603 << 60.0
                                          << 2730.033407614 << QStringList();
    // Tiefe 2000 / 40; Hoehe 14000 / 180
    QTest::newRow("rechteckig, Breite 40") << 20.0 << false << 40.0 << 0.0 << 0.0 << 40.0 << 50.0 << 77.777777778 << 2000.0
                                           << QStringList();
    // Tiefe (9000 - 40 x 60) / (40 + 60)
    QTest::newRow("rechteckig, Breite 40, Hoehe 60") << 20.0 << false << 40.0 << 0.0 << 60.0 << 40.0 << 66.0 << 60.0
                                                     << 2640.0 << QStringList();
    // Tauschrollen: Breite 2000 / 40
    QTest::newRow("rechteckig, Tiefe 40") << 20.0 << false << 0.0 << 40.0 << 0.0 << 50.0 << 40.0 << 77.777777778 << 2000.0
                                          << QStringList();
    // Tiefe 100: Mindestbreite und Seitenverhaeltnis; A_max = (18000 - 45 x 240) / 2 = 3600
    QTest::newRow("rechteckig, Breite 20") << 20.0 << false << 20.0 << 0.0 << 0.0 << 20.0 << 100.0 << 58.333333333 << 2000.0
                                           << QStringList{QStringLiteral("Die Mindestbreite (23 cm) ist unterschritten worden"), seiten};
    // 900 cm² < A_min; A_max = (18000 - 45 x 120) / 2 = 6300; Hoehe (18000 - 1800) / 120
    QTest::newRow("rechteckig, Grundflaeche zu klein") << 20.0 << false << 30.0 << 30.0 << 0.0 << 30.0 << 30.0 << 135.0 << 900.0
                                                       << QStringList{QStringLiteral("Die Brennraum-Grundfläche liegt außerhalb der Toleranz (2000 bis 6300 cm²)")};
    // 2 sqrt(2000 / pi); Hoehe 14000 / (pi x 50,46)
    QTest::newRow("oval frei") << 20.0 << true << 0.0 << 0.0 << 0.0 << 50.462650440 << 50.462650440 << 88.309638271 << 2000.0
                               << QStringList();
    // 4 x 2000 / (pi x 40); Hoehe 14000 / U(20; 31,83) = 14000 / 164,96
    QTest::newRow("oval, Breite 40") << 20.0 << true << 40.0 << 0.0 << 0.0 << 40.0 << 63.661977237 << 84.869130877 << 2000.0
                                     << QStringList();

    // Jede Regel an ihrer Grenze: knapp innen keine Zeile, knapp aussen nur
    // ihre. Bei 10 kg (O = 9000, A_min = 1000 cm², Mindesthoehe 35 cm) passt
    // ein 23 cm breiter Brennraum in Grundflaeche und Seitenverhaeltnis.
    const QString breite23 = QStringLiteral("Die Mindestbreite (23 cm) ist unterschritten worden");
    // 23 x 46 = 1058 cm², A_max = (9000 - 35 x 138) / 2 = 2085; Hoehe 6884 / 138
    QTest::newRow("Breite 23, Tiefe 46") << 10.0 << false << 23.0 << 46.0 << 0.0 << 23.0 << 46.0 << 49.884057971
                                         << 1058.0 << QStringList();
    // 1057,08 cm², Hoehe (9000 - 2114,16) / 137,94
    QTest::newRow("Breite 22,99, Tiefe 45,98") << 10.0 << false << 22.99 << 45.98 << 0.0 << 22.99 << 45.98
                                               << 49.919092359 << 1057.0802 << QStringList{breite23};
    // Der Brennraum 22,5 x 45 cm: nur die Mindestbreite; Hoehe 6975 / 135
    QTest::newRow("Breite 22,5, Tiefe 45") << 10.0 << false << 22.5 << 45.0 << 0.0 << 22.5 << 45.0 << 51.666666667
                                           << 1012.5 << QStringList{breite23};
    // Seitenverhaeltnis 2:1 in beiden Richtungen erlaubt, 46,01 : 23 nicht
    QTest::newRow("Breite 46, Tiefe 23") << 10.0 << false << 46.0 << 23.0 << 0.0 << 46.0 << 23.0 << 49.884057971
                                         << 1058.0 << QStringList();
    // 1058,23 cm², Hoehe (9000 - 2116,46) / 138,02
    QTest::newRow("Breite 46,01, Tiefe 23") << 10.0 << false << 46.01 << 23.0 << 0.0 << 46.01 << 23.0 << 49.873496595
                                            << 1058.23 << QStringList{seiten};
    QTest::newRow("Breite 23, Tiefe 46,01") << 10.0 << false << 23.0 << 46.01 << 0.0 << 23.0 << 46.01 << 49.873496595
                                            << 1058.23 << QStringList{seiten};
    // A_min = 2000 cm² (Breite 40, Tiefe 50 steht oben genau darauf): 40 x 49,98
    // = 1999,2, ganzzahlig 1999. A_max = (18000 - 45 x 179,96) / 2 = 4950,9
    QTest::newRow("Grundflaeche knapp unter A_min") << 20.0 << false << 40.0 << 49.98 << 0.0 << 40.0 << 49.98
                                                    << 77.803956435 << 1999.2
                                                    << QStringList{QStringLiteral("Die Brennraum-Grundfläche liegt außerhalb der Toleranz (2000 bis 4951 cm²)")};
    // 60 x 60: Grundflaeche = A_max = (18000 - 45 x 240) / 2 = 3600, Hoehe
    // 10800 / 240 = 45 cm genau die Mindesthoehe
    QTest::newRow("Grundflaeche gleich A_max") << 20.0 << false << 60.0 << 60.0 << 0.0 << 60.0 << 60.0 << 45.0
                                               << 3600.0 << QStringList();
    // 60,01 x 60,01 = 3601,2 ueber A_max = (18000 - 45 x 240,04) / 2 = 3599,1;
    // Hoehe 10797,6 / 240,04 = 44,98, auf eine Stelle 45,0
    QTest::newRow("Grundflaeche knapp ueber A_max") << 20.0 << false << 60.01 << 60.01 << 0.0 << 60.01 << 60.01
                                                    << 44.982502083 << 3601.2001
                                                    << QStringList{QStringLiteral("Die Brennraum-Grundfläche liegt außerhalb der Toleranz (2000 bis 3599 cm²)")};
    // Hoehe 45 fest ist genau die Mindesthoehe: Seite sqrt(45² + 9000) - 45 = 60
    // (knapp darunter: en15544Mindesthoehe)
    QTest::newRow("Hoehe 45 fest") << 20.0 << false << 0.0 << 0.0 << 45.0 << 60.0 << 60.0 << 45.0 << 3600.0
                                   << QStringList();
}

void TestFeuerraum::en15544Masse()
{
    QFETCH(double, masse);
    QFETCH(bool, oval);
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(double, hoehe);
    QFETCH(double, erwBreite);
    QFETCH(double, erwTiefe);
    QFETCH(double, erwHoehe);
    QFETCH(double, erwGrundflaeche);
    QFETCH(QStringList, meldungen);

    Grundofen15544 &g = Projekt::instanz()->grundofen15544;
    // m_B = QN x 8 h / 3,25
    g.QN = {masse * 3.25 / 8.0, true};
    g.Speicherdauer = 8.0;
    g.Oval = oval;
    g.Breite = {breite, breite != 0.0};
    g.Tiefe = {tiefe, tiefe != 0.0};
    g.Hoehe = {hoehe, hoehe != 0.0};

    berechnungFST.feuerraum15544Pruefen();

    QVERIFY2(g.fehlerListe == meldungen, meldungsText(g.fehlerListe, meldungen).constData());
    QVERIFY(std::fabs(g.Breite.wert - erwBreite) < 1e-8);
    QVERIFY(std::fabs(g.Tiefe.wert - erwTiefe) < 1e-8);
    QVERIFY(std::fabs(g.Hoehe.wert - erwHoehe) < 1e-8);
    QVERIFY(std::fabs(g.grundflaeche - erwGrundflaeche) < 1e-8);
    QCOMPARE(g.innenflaeche, 900.0 * masse);
    QCOMPARE(g.hoehenfaktor, 1.0);
    // Auftrieb -9,81 H/100 (1,293 - 1,282 / 3,5641)
    QVERIFY(std::fabs(g.dpFeuer - (-9.81 * g.Hoehe.wert / 100.0 * (1.293 - 1.282 / 3.5641025641025643))) < 1e-9);
}

// Der Brennraum des Beispiels mit 22,5 x 45 cm: "zefrol -t" lehnt ihn ab und
// nennt die Mindestbreite (dazu die Grundflaeche: 1012,5 cm² bei 18,5 kg).
void TestFeuerraum::en15544BeispielZuSchmal()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef"), &fehler), qPrintable(fehler));
    QCOMPARE(p->typ, int(Projekt::TypGrundofen15544));
    p->grundofen15544.Breite = {22.5, true};
    p->grundofen15544.Tiefe = {45.0, true};

    QString aus;
    const int code = konsolenRechnung(p->alsText(), &aus);

    QVERIFY2(aus.contains(QStringLiteral("Die Mindestbreite (23 cm) ist unterschritten worden")), qPrintable(aus));
    QCOMPARE(code, 4);
}

void TestFeuerraum::en15544OvalSuche()
{
    Grundofen15544 &g = Projekt::instanz()->grundofen15544;
    brennraum20kg(g);
    g.Oval = true;
    g.Breite = {40.0, true};
    g.Hoehe = {60.0, true};

    berechnungFST.feuerraum15544Pruefen();

    // Nullstelle von U(20, T/2) x 60 + 2 pi 20 T/2 = 18000 (Bisektion von
    // Hand): T = 87,8782; die Schrittsuche endet unter 0,01 cm daneben.
    QVERIFY(std::fabs(g.Tiefe.wert - 87.8782) < 0.01);
    QCOMPARE(g.Hoehe.wert, 60.0);
    // 87,9 / 40 > 2
    QCOMPARE(g.fehlerListe,
             QStringList{QStringLiteral("Seitenverhältnis Tiefe:Breite ist außerhalb des erlaubten Bereichs (2:1 bis 1:2)")});
}

void TestFeuerraum::en15544Glasscheibe_data()
{
    QTest::addColumn<double>("glasBreite");   // mm
    QTest::addColumn<double>("glasHoehe");
    QTest::addColumn<bool>("meldung");

    // 600 x 600 mm = 3600 cm², 6 x 3600 > 18000
    QTest::newRow("zu gross") << 600.0 << 600.0 << true;
    // 3000 cm²: genau ein Sechstel
    QTest::newRow("genau ein Sechstel") << 500.0 << 600.0 << false;
    // 3005 cm²: 6 x 3005 = 18030 > 18000
    QTest::newRow("knapp mehr als ein Sechstel") << 500.0 << 601.0 << true;
}

void TestFeuerraum::en15544Glasscheibe()
{
    QFETCH(double, glasBreite);
    QFETCH(double, glasHoehe);
    QFETCH(bool, meldung);

    Grundofen15544 &g = Projekt::instanz()->grundofen15544;
    brennraum20kg(g);
    g.tuer.rechneFlaeche = true;
    g.tuer.TuerGSBreite = glasBreite;
    g.tuer.TuerGSHoehe = glasHoehe;
    g.tuer.GSFlaecheWert = 1.0;

    berechnungFST.feuerraum15544Pruefen();

    const QString text = QStringLiteral("DIN EN 15544 gilt nicht für Glasscheiben größer als 1/6 der Brennraum-Innenfläche");
    QVERIFY2(g.fehlerListe == (meldung ? QStringList{text} : QStringList()),
             meldungsText(g.fehlerListe, meldung ? QStringList{text} : QStringList()).constData());

    // Eingegebene Flaeche statt Breite x Hoehe
    g.tuer.rechneFlaeche = false;
    g.tuer.GSFlaecheWert = 3100.0;
    berechnungFST.feuerraum15544Pruefen();
    QVERIFY(g.fehlerListe.contains(text));
}

void TestFeuerraum::en15544Hoehenfaktor()
{
    Projekt *p = Projekt::instanz();
    p->umgebung.GeoHoehe = 1000.0;
    Grundofen15544 &g = p->grundofen15544;
    brennraum20kg(g);

    berechnungFST.feuerraum15544Pruefen();

    // 1 / exp(-9,81 x 1000 / 78624)
    QVERIFY(std::fabs(g.hoehenfaktor - 1.1328890623) < 1e-9);
    // Hoehe 78,262 cm; -9,81 x 0,78262 x (1,293 / f - 1,282 / (3,5641 f))
    QVERIFY(std::fabs(g.dpFeuer - (-6.324947721)) < 1e-8);
}

// ---------------------------------------------------------------------------
// cp aus der Verbrennungsrechnung
// ---------------------------------------------------------------------------

void TestFeuerraum::cpRech_data()
{
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("cp");

    // Von Hand nach der Verbrennungsrechnung (Mindestluft, Volumina,
    // Normdichte, mittlere Waermekapazitaeten) gerechnet.
    // Holz bei Luftzahl 1 und 0 °C: kein O2-Ueberschuss, CO = 0,052 m³/kg
    QTest::newRow("Holz, 0 °C, Luftzahl 1") << 11 << 0.0 << 1.0 << 1071.6963322358913;
    QTest::newRow("Holz, 300 °C, Luftzahl 2,8") << 11 << 300.0 << 2.8 << 1067.585092091251;
    QTest::newRow("Holz, 200 °C, Luftzahl 2,95") << 11 << 200.0 << 2.95 << 1054.3469012114388;
    QTest::newRow("Heizöl EL") << 6 << 200.0 << 1.2 << 1076.8703486217898;
    QTest::newRow("Koks") << 14 << 500.0 << 2.5 << 1081.703070165307;
    QTest::newRow("Steinkohle") << 15 << 100.0 << 1.5 << 1018.9592777757192;
    QTest::newRow("Braunkohle") << 16 << 300.0 << 2.0 << 1062.376316927039;
}

void TestFeuerraum::cpRech()
{
    QFETCH(int, brennstoff);
    QFETCH(double, t);
    QFETCH(double, lambda);
    QFETCH(double, cp);
    QVERIFY(std::fabs(BerechnungFST::cp_rech(brennstoff, t, lambda) - cp) < 1e-9);
}

void TestFeuerraum::cpRechHolzzeilenGleich()
{
    const double holz = BerechnungFST::cp_rech(11, 400.0, 2.95);
    QCOMPARE(BerechnungFST::cp_rech(12, 400.0, 2.95), holz);
    QCOMPARE(BerechnungFST::cp_rech(13, 400.0, 2.95), holz);
    QVERIFY(std::fabs(holz - 1078.1714520891173) < 1e-9);
}

void TestFeuerraum::cpRechUnzulaessig()
{
    // Erdgas (0) hat keine Elementaranalyse: 0 und zwei Warnungen
    QTest::ignoreMessage(QtWarningMsg, "Fehler: Berechnung der spezifischen Wärmekapazität");
    QTest::ignoreMessage(QtWarningMsg, "Brennstoff 0 unzulässig!");
    QCOMPARE(BerechnungFST::cp_rech(0, 200.0, 1.2), 0.0);
    QTest::ignoreMessage(QtWarningMsg, "Fehler: Berechnung der spezifischen Wärmekapazität");
    QTest::ignoreMessage(QtWarningMsg, "Brennstoff 17 unzulässig!");
    QCOMPARE(BerechnungFST::cp_rech(17, 200.0, 1.2), 0.0);
    // Luftzahl 0 ergaebe eine Division durch 0
    QCOMPARE(BerechnungFST::cp_rech(11, 200.0, 0.0), 0.0);
}

QTEST_GUILESS_MAIN(TestFeuerraum)
#include "tst_feuerraum.moc"
