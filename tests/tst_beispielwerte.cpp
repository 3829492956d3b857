// Nachweiswerte der Abgasanlage (DIN EN 13384-1) gegen eine unabhaengige
// Vergleichsrechnung.
//
// Die erwarteten Zahlen stammen aus tests/referenz/en13384_unabhaengig.py,
// das ohne Blick in den Programmcode aus den Formeln der Norm geschrieben ist
// und dieselben Projektdateien liest (python3 tests/referenz/
// en13384_unabhaengig.py datei.zef --voll). Die kleinen Projekte in
// tests/data/ref_*.zef sind aus den Beispielen abgeleitet
// (tests/referenz/faelle_erzeugen.py). Toleranz 0,005 Pa bzw. K: die halbe
// letzte Stelle, die die Konsole druckt.
#include <QtTest>

#include <cmath>
#include <limits>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "vergleichsrechnung.h"

class TstBeispielwerte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nachweiswerte_data();
    void nachweiswerte();
    void nebenluftmassenstrom_data();
    void nebenluftmassenstrom();

private:
    TestUmgebung umgebung;
};

namespace {

constexpr double toleranz = 0.005;   // Pa bzw. K
const double zaehltNicht = std::numeric_limits<double>::quiet_NaN();

QByteArray text(const char *name, double ist, double soll)
{
    return QStringLiteral("%1 = %2, Vergleichsrechnung %3").arg(QLatin1String(name)).arg(ist, 0, 'f', 4).arg(soll, 0, 'f', 4).toUtf8();
}

} // namespace

void TstBeispielwerte::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TstBeispielwerte::nachweiswerte_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("pzMinusPze");
    QTest::addColumn<double>("pzMinusPb");
    QTest::addColumn<double>("tiobMinusTg");
    QTest::addColumn<double>("tirbMinusTg");   // NaN: vierte Zeile zaehlt nicht
    QTest::addColumn<QString>("bekannt");      // Grund, solange das Programm abweicht

    // Holz-Kaminofen an doppelwandigem Edelstahlschornstein im Freien;
    // Verbindungsstueck aus Stahl mit temperaturabhaengiger Wand
    QTest::newRow("Kaminofen, Stahlrohr temperaturabhaengig")
        << "kaminofen_edelstahl.zef" << 16.5276 << 25.6323 << 34.5382 << zaehltNicht << QString();
    // Kachelofeneinsatz am zu niedrigen Schornstein: der Zug reicht nicht
    QTest::newRow("Zug reicht nicht")
        << "rauchsauger.zef" << -2.3304 << 8.0463 << 37.2937 << zaehltNicht << QString();
    // Oelkessel, Edelstahl-Einsatzrohr mit Luftspalt im Mauerwerk,
    // Nebenluftvorrichtung am Schornsteinfuss; die Suche endet bei PZ = PZe
    QTest::newRow("Einsatzrohr, Nebenluft im Schornstein")
        << "einsatzrohr_nlv.zef" << 0.0009 << 13.9171 << 3.9562 << zaehltNicht << QString();
    // Dieselbe Anlage ohne Nebenluft: drei Schichten (Rohr, Luftspalt,
    // Schachtwand mit gleichwertiger Leitfaehigkeit aus WDW 0,22)
    QTest::newRow("Einsatzrohr, Schichtwand")
        << "ref_einsatzrohr.zef" << 9.5446 << 15.7338 << 0.7883 << zaehltNicht << QString();
    // hinterlueftet: nur das Rohr zaehlt, aussen 8 W/(m²K), Temperaturen
    // der Hinterlueftung im Gleich- bzw. Gegenstrom
    QTest::newRow("Einsatzrohr hinterlueftet, Gleichstrom")
        << "ref_hinterlueftung_gleichstrom.zef" << 7.6044 << 13.7936 << -23.3458 << zaehltNicht << QString();
    QTest::newRow("Einsatzrohr hinterlueftet, Gegenstrom")
        << "ref_hinterlueftung_gegenstrom.zef" << 7.6044 << 13.7936 << -24.1006 << zaehltNicht << QString();
    // Kopf mit 50 mm Mineralfaser ueber 1,5 m: T_irb - T_g am unteren Ende
    // der Daemmung (vierte Zeile)
    QTest::newRow("Kopfdaemmung ueber den ganzen Lauf")
        << "ref_kopfdaemmung.zef" << 16.6392 << 25.7439 << 69.9131 << 60.2099 << QString();
    // unten duennwandig im Freien, oben gedaemmt: der untere Abschnitt ist
    // innen kaelter als die Muendung (vierte Zeile aus dem kaeltesten Abschnitt)
    QTest::newRow("kaeltester innerer Abschnitt")
        << "ref_minti.zef" << 14.7681 << 23.8728 << 49.1584 << -20.1099 << QString();
    // Winddruck 40 Pa (Region), erster Wert negativ
    QTest::newRow("Winddruck")
        << "ref_winddruck.zef" << -23.4724 << -14.3677 << 34.5382 << zaehltNicht << QString();
    // feste Brennstoffe: Saeuretaupunkterhoehung Grundwert + Beiwert ln 2
    QTest::newRow("Brennstoff Koks")
        << "ref_brennstoff_koks.zef" << 13.8915 << 23.1453 << -42.3204 << zaehltNicht << QString();
    QTest::newRow("Brennstoff Anthrazit")
        << "ref_brennstoff_anthrazit.zef" << 14.4897 << 23.7099 << -47.1933 << zaehltNicht << QString();
    QTest::newRow("Brennstoff Braunkohle")
        << "ref_brennstoff_braunkohle.zef" << 15.5218 << 24.6846 << -45.5088 << zaehltNicht << QString();
    // Verbrennungsluftleitung DN 100, 3 m, zwei Boegen statt 4 Pa Verbund
    QTest::newRow("Zuluftleitung")
        << "ref_zuluftleitung.zef" << 19.7287 << 28.8334 << 34.5382 << zaehltNicht << QString();
    // Nebenluftvorrichtung im zweiten Abschnitt des Verbindungsstuecks
    QTest::newRow("Nebenluft im Verbindungsstueck, Position 1")
        << "ref_nlv_verbindungsstueck.zef" << 0.0035 << 14.0685 << 4.0865 << zaehltNicht << QString();
    // (Ein Ort ausserhalb 0..2 im Kopf, nlv_ort_unbekannt.zef, rechnet nicht
    // mehr: er ist ein Fehler, der Ort und Bereich nennt, tst_konsole.)
    // Ovaler Pizza-Backofen: die Abgaswerte kommen aus der Rechnung des
    // Ofens (Vergleich: ofen_gemauert.py), nicht aus dem veralteten
    // Abschnitt <Feuerst> der Datei (dort stehen die des Backofen-Beispiels)
    QTest::newRow("Pizza-Backofen oval, Abgaswerte aus dem Ofen")
        << "ref_pizzaofen_oval.zef" << 4.7046 << 24.0978 << 106.4190 << zaehltNicht << QString();
    // Ueberdruckgeraet mit Nebenluftvorrichtung, deren Ergebnis (Aktiv,
    // 4 g/s) noch in der Datei steht: gerechnet wird ohne Nebenluft
    QTest::newRow("Ueberdruck mit Nebenluftvorrichtung")
        << "ref_ueberdruck_nlv.zef" << 68.3005 << 44.0023 << 0.7883 << zaehltNicht << QString();
    // Luft-Abgas-System, Luftschacht neben dem Abgasrohr (Bauart 4), Gas-
    // Brennwertgeraet im Ueberdruck, nass: die Luft im Schacht zu 30 % vom
    // Abgas erwaermt (Trennwand WdW 0,01); P_B aus Schacht und Zuluftleitung,
    // P_Z - P_B nur gegen die Luftseite des Schachts
    QTest::newRow("LAS nebenliegend, Luft vom Abgas erwaermt")
        << "ref_las_nebenliegend.zef" << 101.5616 << 111.4836 << 1.8271 << zaehltNicht << QString();
    // Schornstein als System mit WdW 0,7: Luft mit der Zulufttemperatur;
    // Gitter am Lufteintritt
    QTest::newRow("LAS nebenliegend, Zulufttemperatur, Gitter")
        << "ref_las_nebenliegend_dicht.zef" << 108.1989 << 116.4853 << 43.1999 << zaehltNicht << QString();
    // Gas-Brennwertgeraet im Ueberdruck, nass, Luft-Abgas-System senkrecht
    // und waagerecht konzentrisch (Bauart 3): Waermetausch Abgas/Luft in
    // Stuecken von hoechstens 0,5 m, gesucht die Lufttemperatur am Geraet
    QTest::newRow("LAS konzentrisch senkrecht und waagerecht")
        << "gasgeraet_las.zef" << 99.3301 << 104.2179 << 1.4872 << zaehltNicht << QString();
    // senkrecht konzentrisch, waagerecht getrennt mit Zuluftleitung (Bauart 2)
    QTest::newRow("LAS konzentrisch senkrecht, Zuluftleitung")
        << "ref_las_konzentrisch_senkrecht.zef" << 103.7563 << 109.3862 << 1.5024 << zaehltNicht << QString();
    // senkrecht nebenliegend, waagerecht konzentrisch (Bauart 5): der erste
    // Schornsteinabschnitt beginnt mit der Temperatur am Ende des
    // waagerechten Teils (nachgerechnet, bis beide passen)
    QTest::newRow("LAS nebenliegend, waagerecht konzentrisch")
        << "ref_las_nebenliegend_waagerecht_konzentrisch.zef" << 97.1611 << 106.7541 << 1.4549 << zaehltNicht << QString();
    // Gas-Brennwerttherme der Datenbank im Ueberdruck, nass, an einem
    // PP-System (Herstellerdatenbank, WdW 0, r 1 mm) im hinterluefteten
    // Schacht: Muendung bei 0 Grad (hoechstens 5 m im Freien), der Schacht bei
    // 15 bzw. 20 Grad. Beide Betriebsfaelle der Therme an derselben Anlage,
    // jeder mit allen Bedingungen erfuellt; die Teillast (3,94 g/s, 33 Grad)
    // bleibt an der Muendung eisfrei
    QTest::newRow("Brennwerttherme, PP im hinterluefteten Schacht, Volllast")
        << "brennwertkessel.zef" << 43.6871 << 67.0689 << 23.4017 << zaehltNicht << QString();
    QTest::newRow("Brennwerttherme, PP im hinterluefteten Schacht, Teillast")
        << "ref_brennwertkessel_teillast.zef" << 15.7590 << 11.8213 << 7.4522 << zaehltNicht << QString();
    // VSGleichStutzen: das erste Stueck des Verbindungsstuecks hat die Masse
    // des Stutzens (150 mm), nicht die 180 mm der Datei; damit aendert sich
    // der Querschnitt nicht. Dieselben Zahlen wie kaminofen_edelstahl.zef
    QTest::newRow("Verbindungsstueck mit den Massen des Stutzens")
        << "vs_gleich_stutzen.zef" << 16.5276 << 25.6323 << 34.5382 << zaehltNicht << QString();
    // Die kleine Anlage der ganzen Laeufe aus tst_berechnung13384
    QTest::newRow("einfache Anlage")
        << "ref_einfache_anlage.zef" << 14.9495 << 24.5334 << 43.5717 << zaehltNicht << QString();
}

void TstBeispielwerte::nachweiswerte()
{
    QFETCH(QString, datei);
    QFETCH(double, pzMinusPze);
    QFETCH(double, pzMinusPb);
    QFETCH(double, tiobMinusTg);
    QFETCH(double, tirbMinusTg);
    QFETCH(QString, bekannt);

    QVERIFY(rechnen(datei));
    const Schornstein &sch = Projekt::instanz()->schornstein;
    if (!bekannt.isEmpty())
        QEXPECT_FAIL("", qPrintable(bekannt), Continue);
    QVERIFY2(std::fabs(sch.PZMinusPZe - pzMinusPze) <= toleranz, text("PZ - PZe", sch.PZMinusPZe, pzMinusPze).constData());
    if (!bekannt.isEmpty())
        QEXPECT_FAIL("", qPrintable(bekannt), Continue);
    QVERIFY2(std::fabs(sch.PZMinusPB - pzMinusPb) <= toleranz, text("PZ - PB", sch.PZMinusPB, pzMinusPb).constData());
    if (!bekannt.isEmpty())
        QEXPECT_FAIL("", qPrintable(bekannt), Continue);
    QVERIFY2(std::fabs(sch.TiobMinusTg - tiobMinusTg) <= toleranz, text("Tiob - Tg", sch.TiobMinusTg, tiobMinusTg).constData());
    // Die vierte Zeile zaehlt nur mit gedaemmtem Kopf oder kaelterem
    // inneren Abschnitt
    const bool vierte = !std::isnan(tirbMinusTg);
    QCOMPARE(sch.tirbPruefen || sch.mintiPruefen, vierte);
    if (vierte)
        QVERIFY2(std::fabs(sch.TirbMinusTg - tirbMinusTg) <= toleranz, text("Tirb - Tg", sch.TirbMinusTg, tirbMinusTg).constData());
}

// Der gesuchte Nebenluftmassenstrom der Vergleichsrechnung; 0,00001 kg/s
// Nebenluft aendern den notwendigen Zug um gut 0,01 Pa.
void TstBeispielwerte::nebenluftmassenstrom_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<double>("mNL");

    // DN 130 im Schornstein: Gruppe 1 (Index 0), Wand WdW 0,22 > 0,17
    QTest::newRow("im Schornstein") << "einsatzrohr_nlv.zef" << 0 << 0.0036708;
    // im Stahlrohr DN 130 (WdW klein): Gruppe 1 bleibt Index 0
    QTest::newRow("im Verbindungsstueck") << "ref_nlv_verbindungsstueck.zef" << 0 << 0.0035760;
}

void TstBeispielwerte::nebenluftmassenstrom()
{
    QFETCH(QString, datei);
    QFETCH(int, gruppe);
    QFETCH(double, mNL);
    QVERIFY(rechnen(datei));
    const Nebenluftvorrichtung &nlv = Projekt::instanz()->nebenluftvorrichtung;
    QVERIFY(nlv.Vorhanden);
    QVERIFY(nlv.Aktiv);
    QCOMPARE(nlv.empfGruppe, gruppe);
    QVERIFY2(std::fabs(nlv.mNL - mNL) <= 0.00001, qPrintable(QString::number(nlv.mNL, 'g', 8)));
}

QTEST_GUILESS_MAIN(TstBeispielwerte)
#include "tst_beispielwerte.moc"
