#include <QtTest>

#include <cmath>

#include "aufbau/normbaustoff.h"
#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/schnellauswahl.h"
#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "ofenrechnung/berechnungfst.h"
#include "testumgebung.h"

// Abgasberechnung nach DIN EN 13384-1: Querschnitte, Zeta der
// Querschnittsaenderung, Vorbereitung der Abschnitte und ganze Laeufe.
//
// Die Anlage der ganzen Laeufe (kaminofen_edelstahl.zef, angepasst):
// Kaminofen Holz 8 kW, 6,8 g/s, 280 °C, CO2 9,5 %, Dp 12 Pa, Stutzen 0,15 m
// rund; Verbindungsstueck Stahlrohr 0,15 m rund, 1 m lang, 0,5 m hoch, warm,
// als System mit WdW 0 und r 1 mm, ein Bogen 90° (zeta 0,4); Schornstein
// Edelstahl doppelwandig gedaemmt (Bauart 21, WdW 0,5, Mantel 34 mm), 7 m,
// davon 1 m im Freien und 6 m warm, Einfuehrung 90°; 325 m ueber NN,
// tL 15 °C, tL fuer den groessten Zug -15 °C, Aufstellraum 15 °C, warm
// 20 °C, Muendung 0 °C; Verbrennungsluftverbund 4 Pa.
// Die Sollwerte des ganzen Laufs kommen aus der unabhaengigen
// Vergleichsrechnung tests/referenz/en13384_unabhaengig.py (ohne Blick in
// den Programmcode aus den Formeln der Norm geschrieben): Luftdruck,
// R = 288 (1 + f_R CO2), die Abschnittsschleife mit Colebrook, pDyn = rho w²/2,
// PE = (psi L/Dh + Summe zeta) pDyn, PR = SE PE + S_EG PG, PH = (rho_L - rho) g H.
class TestBerechnung13384 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void querschnitt_data();
    void querschnitt();
    void zetaAenderung_data();
    void zetaAenderung();

    void anteileUndUmgebung_data();
    void anteileUndUmgebung();
    void einfuehrungInDenSchornstein_data();
    void einfuehrungInDenSchornstein();
    void aussenwandNurUeberDerTraufe();
    void kopfdaemmungMitLuftschicht();

    void ganzerLauf();
    void randUmNullGiltAlsErfuellt_data();
    void randUmNullGiltAlsErfuellt();
    void eingabefehlerLaesstErgebnisseStehen();
    void betaWirdNullKommaNeun();
    void hosenstueckHalbiertDenMassenstrom();
    void ohneVerbindungsstueck();
    void feuchtbetriebGrenztemperaturNull();
    void unbestimmterWandwiderstandIstFehler();
    void unsinnigeEingabenOhneNaN_data();
    void unsinnigeEingabenOhneNaN();

    void ueberdruckOhneNebenluftvorrichtung();
    void stromsicherungOhneBedarf();
    void stromsicherungFindetNebenluft();
    void stromsicherungOhneGleichgewichtScheitert();
    void nlvGruppe_data();
    void nlvGruppe();
    void nlvSucheMitMindestOeffnungsdruck();

    void fehlerlisteVerbindungsstuecke();
    void fehlerlisteOhneFeuerstaette();
    void fehlerlisteNlvImUeberdruck();
    void fehlerlisteLasWaagerechtNurEinAbschnitt();
    void einsatzrohrPassung_data();
    void einsatzrohrPassung();
    void einsatzrohrAlleGleichEngsterSpalt();

    void beispiele_data();
    void beispiele();
    void laufAufEigenemProjekt_data();
    void laufAufEigenemProjekt();
    void projektWaechterStelltWiederHer();
    void abbruchNenntImmerEinenGrund_data();
    void abbruchNenntImmerEinenGrund();
    void stromsicherungZusammengelaufen();
    void ueberdruckRechnetOhneGespeicherteNebenluft();
    void normvolumenMitNormdichte();
    void wiederverwendetRechnetWieFrisch();

    void lasOhneZustandNenntDenGrund_data();
    void lasOhneZustandNenntDenGrund();
    void lasAbbruchSchliesstNichtsAus();
    void lasUeberHoeheUndSpalt_data();
    void lasUeberHoeheUndSpalt();
    void lasBrennwertTeillastFein_data();
    void lasBrennwertTeillastFein();
    void lasKopplungMitEigenemStand();
    void lasGlattUeberHoeheUndSpalt_data();
    void lasGlattUeberHoeheUndSpalt();

private:
    void einfacheAnlage();
    TestUmgebung umgebung;
};

static QStringList gezeigt;
static void merke(Meldung::Art, const QString &titel, const QString &text)
{
    gezeigt.append(titel + QLatin1Char('|') + text);
}

static bool nahe(double ist, double soll, double tol)
{
    return std::fabs(ist - soll) <= tol;
}

#define NAHE(ist, soll, tol) \
    QVERIFY2(nahe((ist), (soll), (tol)), qPrintable(QStringLiteral(#ist " = %1, soll %2").arg((ist), 0, 'g', 12).arg((soll), 0, 'g', 12)))

void TestBerechnung13384::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad();
    Meldung::setzeAnzeige(merke);
}

void TestBerechnung13384::cleanupTestCase()
{
    FstDatenbank::schliessen();
    Meldung::setzeAnzeige(nullptr);
}

void TestBerechnung13384::init()
{
    Projekt::instanz()->zuruecksetzen();
    gezeigt.clear();
}

void TestBerechnung13384::einfacheAnlage()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler),
             qPrintable(fehler));
    QCOMPARE(p->anzVSAbsch, 1);
    QCOMPARE(p->anzSchAbsch, 1);

    VSAbschnitt &v = p->vsAbschnitte[0];
    v.istSystem = true;
    v.Hersteller = QStringLiteral("Test");
    v.Typ = QStringLiteral("Stahlrohr 150");
    v.WdW = 0.0;
    v.WRauhigkeit = 0.001;
    v.MantelDicke = 0.002;
    v.Laenge = 1.0;
    v.Hoehe = 0.5;
    v.AnteileProzent = false;
    v.AnteileFrei = 0.0;
    v.AnteileKalt = 0.0;
    v.AnteileWarm = 1.0;
    v.anteilAufstellraum = 0.0;

    Schornstein &sch = p->schornstein;
    sch.Lage = 0;
    sch.Eintritt = 40;
    sch.Winkel = 90.0;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Bauart = 21;
    s.Laenge = 7.0;
    s.Hoehe = 7.0;
    s.AnteileProzent = false;
    s.AnteileFrei = 1.0;
    s.AnteileKalt = 0.0;
    s.AnteileWarm = 6.0;
    s.anteilAufstellraum = 0.0;

    Umgebung &u = p->umgebung;
    QCOMPARE(u.GeoHoehe, 325.0);
    u.tub.wert = 15.0;
    u.tuh.wert = 20.0;
    u.tuu.wert = 0.0;
    u.tuo_trocken.wert = 0.0;
    u.LuftKategorie = 0;
    p->normVorgaben.PBLvb.wert = 4.0;
}

// --- Querschnitte ---------------------------------------------------------

void TestBerechnung13384::querschnitt_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("U");
    QTest::addColumn<double>("Dh");

    const double pi = M_PI;
    QTest::newRow("rund 0,2") << 0 << 0.2 << 9.0 << true << pi * 0.01 << pi * 0.2 << 0.2;
    QTest::newRow("quadratisch 0,2") << 1 << 0.2 << 9.0 << true << 0.04 << 0.8 << 0.2;
    QTest::newRow("rechteckig 0,2 x 0,1") << 2 << 0.2 << 0.1 << true << 0.02 << 0.6 << 0.08 / 0.6;
    QTest::newRow("oval 0,3 x 0,2") << 3 << 0.3 << 0.2 << true << pi * 0.015 << pi * 0.25 << 4.0 * pi * 0.015 / (pi * 0.25);
    QTest::newRow("Ringspalt 0,1 / 0,2") << 4 << 0.1 << 0.2 << true << pi * 0.03 / 4.0 << pi * 0.3 << 0.1;
    QTest::newRow("Ringspalt zu eng") << 4 << 0.2 << 0.1 << false << 0.0 << pi * 0.3 << 0.0;
    QTest::newRow("Dreieck") << 5 << 0.3 << 0.2 << true << 0.03 << -1.0 << -1.0;
    QTest::newRow("Trapez") << 6 << 0.3 << 0.2 << true << 0.06 << -1.0 << -1.0;
    QTest::newRow("rund 0") << 0 << 0.0 << 0.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("rechteckig ohne Seite 2") << 2 << 0.2 << 0.0 << false << 0.0 << 0.4 << 0.0;
    QTest::newRow("unbekannte Form") << 9 << 0.2 << 0.2 << false << 0.0 << 0.0 << 0.0;
}

void TestBerechnung13384::querschnitt()
{
    QFETCH(int, form);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, ok);
    QFETCH(double, A);
    QFETCH(double, U);
    QFETCH(double, Dh);
    // -1 steht fuer "bleibt, wie es war"
    double dh = -1.0, flaeche = -1.0, umfang = -1.0;
    QCOMPARE(querschnittBerechnen(form, a, b, &dh, &flaeche, &umfang), ok);
    NAHE(flaeche, A, 1e-12);
    NAHE(umfang, U, 1e-12);
    NAHE(dh, Dh, 1e-12);
    // Die Geometrie der Eingabeseiten sagt dasselbe (Formen 0 bis 4 und
    // unbekannte; Dreieck und Trapez haben dort keinen Durchmesser).
    if (form <= 4 || form > 6) {
        bool hOk = true;
        double hFlaeche = -1.0;
        const double h = hydraulischerDurchmesser(form, a, b, &hOk, &hFlaeche);
        QCOMPARE(hOk, ok);
        NAHE(h, Dh, 1e-12);
        NAHE(hFlaeche, A, 1e-12);
    }
}

void TestBerechnung13384::zetaAenderung_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("A2");
    QTest::addColumn<double>("zeta");

    // Erweiterung d = A1/A2, Verengung e = A2/A1
    QTest::newRow("Erweiterung gerade d 0,4") << 0 << 0.02 << 0.05 << 1.0 - 1.5 * 0.4;
    QTest::newRow("Erweiterung gerade d 0,5") << 0 << 0.02 << 0.04 << 0.8 - 0.5;
    QTest::newRow("Erweiterung gerade d 0,8") << 0 << 0.04 << 0.05 << 0.5 - 0.5 * 0.8;
    QTest::newRow("Erweiterung Konus 90 d 0,2") << 1 << 0.01 << 0.05 << 0.63;
    QTest::newRow("Erweiterung Konus 60 d 0,3") << 2 << 0.015 << 0.05 << 1.036 - 1.625 * 0.3;
    QTest::newRow("Erweiterung Konus 30 d 0,4") << 3 << 0.02 << 0.05 << 0.651 - 0.882 * 0.4;
    QTest::newRow("Verengung gerade e 0,4") << 0 << 0.05 << 0.02 << 0.33;
    QTest::newRow("Verengung gerade e 0,7") << 0 << 0.05 << 0.035 << 0.55 - 0.5 * 0.7;
    QTest::newRow("Verengung Konus 90 e 0,2") << 1 << 0.05 << 0.01 << 0.203 - 0.133 * 0.2;
    QTest::newRow("Verengung Konus 60 e 0,3") << 2 << 0.05 << 0.015 << 0.07;
    QTest::newRow("Verengung Konus 30 e 0,2") << 3 << 0.05 << 0.01 << 0.0567 - 0.0666 * 0.2;
    QTest::newRow("gleich, gerade") << 0 << 0.03 << 0.03 << 0.0;
    QTest::newRow("gleich, unbekannte Art") << 7 << 0.03 << 0.03 << 0.0;
    QTest::newRow("fast gleich (e 0,995)") << 3 << 0.03 << 0.02985 << 0.0;
    QTest::newRow("unbekannte Art, Erweiterung") << 7 << 0.02 << 0.05 << -1.0;
    QTest::newRow("unbekannte Art, Verengung") << 7 << 0.05 << 0.02 << -1.0;
    QTest::newRow("Flaeche 0") << 0 << 0.0 << 0.05 << -1.0;
}

void TestBerechnung13384::zetaAenderung()
{
    QFETCH(int, art);
    QFETCH(double, A1);
    QFETCH(double, A2);
    QFETCH(double, zeta);
    NAHE(zetaQuerschnittsaenderung(art, A1, A2), zeta, 1e-12);
}

// --- Vorbereitung ---------------------------------------------------------

void TestBerechnung13384::anteileUndUmgebung_data()
{
    QTest::addColumn<bool>("prozent");
    QTest::addColumn<double>("frei");
    QTest::addColumn<double>("kalt");
    QTest::addColumn<double>("warm");
    QTest::addColumn<bool>("option25");
    QTest::addColumn<double>("tu");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("rest");

    // Laenge 2 m; Aufstellraum 10 °C, warm 20 °C, kalt 0 °C, frei 0 °C.
    // tu = k tuu + f tul + w tuh + rest tub
    QTest::newRow("10 % frei, 10 % kalt: 8 °C auf 15") << false << 0.2 << 0.2 << 0.0 << true << 15.0 << 9.5 << 1.6;
    QTest::newRow("ohne Option bleibt 8 °C") << false << 0.2 << 0.2 << 0.0 << false << 8.0 << 9.5 << 1.6;
    QTest::newRow("30 % frei und kalt: 7 °C bleibt") << false << 0.4 << 0.2 << 0.0 << true << 7.0 << 11.0 << 1.4;
    QTest::newRow("Prozent: halb warm") << true << 0.0 << 0.0 << 50.0 << true << 15.0 << 8.0 << 50.0;
    QTest::newRow("Anteile ueber 100 %: Rest 0") << true << 60.0 << 60.0 << 0.0 << false << 0.0 << 17.0 << 0.0;
}

void TestBerechnung13384::anteileUndUmgebung()
{
    QFETCH(bool, prozent);
    QFETCH(double, frei);
    QFETCH(double, kalt);
    QFETCH(double, warm);
    QFETCH(bool, option25);
    QFETCH(double, tu);
    QFETCH(double, alpha);
    QFETCH(double, rest);

    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = 1;
    p->umgebung.tub.wert = 10.0;
    p->umgebung.tuh.wert = 20.0;
    p->umgebung.tuu.wert = 0.0;
    p->umgebung.tuo_trocken.wert = 0.0;
    p->normVorgaben.Option25 = option25;
    VSAbschnitt &v = p->vsAbschnitte[0];
    v.Laenge = 2.0;
    v.AnteileProzent = prozent;
    v.AnteileFrei = frei;
    v.AnteileKalt = kalt;
    v.AnteileWarm = warm;

    berechnung13384.vorbereiten();
    NAHE(berechnung13384.laengeVerbindungsstueck, 2.0, 1e-12);
    NAHE(v.tu, tu, 1e-5);
    NAHE(v.AlphaAussen, alpha, 1e-12);
    NAHE(v.anteilAufstellraum, rest, 1e-12);
    QCOMPARE(v.tul, 0.0f);
    QCOMPARE(v.tub, 10.0f);
}

void TestBerechnung13384::einfuehrungInDenSchornstein_data()
{
    QTest::addColumn<double>("schacht");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<double>("eintrittZeta");
    QTest::addColumn<double>("zetaUebergang");

    // Verbindungsstueck 0,15 m rund. Weiter: B = A0/A1,
    // zeta = -(0,8 (1 - B²) + 1,2 (c B - 1) - c B (1 - 1/B)).
    const double B = 0.2 * 0.2 / (0.15 * 0.15);
    QTest::newRow("0,2 m, 90°") << 0.2 << 90.0 << 0.4 + 0.8 * B * B << 0.0;
    const double c = std::cos(M_PI / 4.0);
    QTest::newRow("0,2 m, 45°") << 0.2 << 45.0 << -(0.8 * (1.0 - B * B) + 1.2 * (c * B - 1.0) - c * B * (1.0 - 1.0 / B))
                                << 0.0;
    QTest::newRow("gleich, 90°") << 0.15 << 90.0 << 1.2 << 0.0;
    // Enger: 1,2 (1 - c), dazu die Verengung e = 0,64: 0,55 - 0,5 e
    QTest::newRow("0,12 m, 45°") << 0.12 << 45.0 << 1.2 * (1.0 - c) << 0.55 - 0.5 * 0.64;
    QTest::newRow("0,12 m, -10°") << 0.12 << -10.0 << 0.0 << 0.55 - 0.5 * 0.64;
    QTest::newRow("0,12 m, 120°") << 0.12 << 120.0 << 1.2 << 0.55 - 0.5 * 0.64;
}

void TestBerechnung13384::einfuehrungInDenSchornstein()
{
    QFETCH(double, schacht);
    QFETCH(double, winkel);
    QFETCH(double, eintrittZeta);
    QFETCH(double, zetaUebergang);

    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = 1;
    p->vsAbschnitte[0].Form = 0;
    p->vsAbschnitte[0].Seite1 = 0.15;
    p->schornstein.Eintritt = 40;
    p->schornstein.Winkel = winkel;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Form = 0;
    s.Seite1 = schacht;
    s.Uebergang = 0;
    QVERIFY(berechnung13384.schAbschnittVorbereiten(0));
    NAHE(p->schornstein.EintrittZeta, eintrittZeta, 1e-12);
    NAHE(s.zetaUebergang, zetaUebergang, 1e-12);
}

void TestBerechnung13384::aussenwandNurUeberDerTraufe()
{
    // Lage 1 (an der Aussenwand): frei = t + (3 - Kontakt)(100 - t)/4 in %,
    // t nur im obersten Abschnitt = 1 m ueber der Traufe / 4 m = 25 %.
    Projekt *p = Projekt::instanz();
    p->anzSchAbsch = 2;
    Schornstein &sch = p->schornstein;
    sch.Lage = 1;
    sch.AntUeberTraufe = 1.0;
    p->schAbschnitte[0].Laenge = 3.0;
    p->schAbschnitte[1].Laenge = 4.0;
    p->schAbschnitte[0].AnteileKalt = 1.0;

    sch.Kontakt = 3;
    berechnung13384.schornsteinVorbereiten();
    NAHE(berechnung13384.laengeSchornstein, 7.0, 1e-12);
    QVERIFY(p->schAbschnitte[0].AnteileProzent);
    NAHE(p->schAbschnitte[0].AnteileFrei, 0.0, 1e-12);
    NAHE(p->schAbschnitte[0].AnteileKalt, 0.0, 1e-12);
    NAHE(p->schAbschnitte[0].AnteileWarm, 100.0, 1e-12);
    NAHE(p->schAbschnitte[1].AnteileFrei, 25.0, 1e-12);
    NAHE(p->schAbschnitte[1].AnteileWarm, 75.0, 1e-12);

    sch.Kontakt = 1;
    berechnung13384.schornsteinVorbereiten();
    NAHE(p->schAbschnitte[0].AnteileFrei, 50.0, 1e-12);
    NAHE(p->schAbschnitte[1].AnteileFrei, 25.0 + 2.0 * 75.0 / 4.0, 1e-12);
    // f = 0,625 im Freien: alpha = 8 + 15 f, fuer die Temperatur 23
    NAHE(p->schAbschnitte[1].AlphaAussen, 8.0 + 15.0 * 0.625, 1e-12);
    NAHE(p->schAbschnitte[1].AlphaVerkleidung, 23.0, 1e-12);
    NAHE(sch.alphaA, 23.0, 1e-12);
}

void TestBerechnung13384::kopfdaemmungMitLuftschicht()
{
    Projekt *p = Projekt::instanz();
    const BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    QVERIFY(katalog->indexLuft > 0);
    QVERIFY(katalog->indexLuftOffen > 0);
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Form = 0;
    s.Seite1 = 0.15;
    s.MantelDicke = 0.034;
    QVERIFY(s.querschnittBerechnen());

    // Geschlossene Luftschicht 30 mm: aussen 8 W/(m²K) an der Muendung
    Schornstein &sch = p->schornstein;
    sch.alphaA = 23.0;
    sch.Daemmschichten = QStringLiteral("Luft:30:%1").arg(katalog->indexLuft);
    berechnung13384.kopfdaemmungBerechnen();
    NAHE(sch.alphaA, 8.0, 0.0);
    QVERIFY(sch.DaemmungWdW > 0.0);

    // Offene Luftschicht zuerst: auch 8, und danach zaehlt nichts mehr
    sch.alphaA = 23.0;
    sch.Daemmschichten = QStringLiteral("Luft offen:30:%1;Luft:30:%2").arg(katalog->indexLuftOffen).arg(katalog->indexLuft);
    berechnung13384.kopfdaemmungBerechnen();
    NAHE(sch.alphaA, 8.0, 0.0);
    NAHE(sch.DaemmungWdW, 0.0, 0.0);
}

// --- Ganze Laeufe ---------------------------------------------------------

void TestBerechnung13384::ganzerLauf()
{
    // Sollwerte aus der unabhaengigen Vergleichsrechnung
    // (tests/referenz/en13384_unabhaengig.py --zwischen, dieselbe Anlage als
    // tests/data/ref_einfache_anlage.zef), gerundet auf die Genauigkeit,
    // die deren Iterationen tragen (mittlere Temperatur auf 0,1 K, psi auf
    // 1e-4): Druecke auf 1 mPa, Temperaturen auf 0,01 K.
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    QVERIFY(p->fehlerListe.isEmpty());

    // Stutzen: R = 288 (1 + 0,0001 x 9,5); sigma(H2O) = 100/(90/9,5 + 1) + 1,1;
    // rho = pL / ((280 + 273,15) R) mit pL = 93344,08 Pa; pDyn = rho w²/2
    const Feuerstaette &fst = p->feuerstaette;
    NAHE(fst.gaskonstanteAmStutzen, 288.2736, 1e-9);
    NAHE(fst.r_h2o, 10.6477387, 1e-6);
    NAHE(fst.DichteAmStutzen, 0.58538147, 1e-7);
    NAHE(fst.WmAmStutzen, 0.65735132, 1e-7);
    NAHE(fst.PdAmStutzen, 0.12647482, 1e-7);

    // Verbindungsstueck, Druckbedingung (Block 0)
    const VSAbschnitt &v = p->vsAbschnitte[0];
    const Gaszustand &v0 = v.gas[0];
    NAHE(v0.gaskonstante, 288.2736, 1e-9);
    NAHE(v0.ro_ab, 0.605020, 1e-5);
    NAHE(v0.w_ab, 0.636014, 1e-5);
    NAHE(v0.t_aus, 244.804, 0.01);
    NAHE(v.tud[0], 15.0, 0.0);
    NAHE(v.tud[1], 20.0, 0.0);
    NAHE(v.druck(Leitung::DruckPD, 0), 0.122370, 1e-5);
    NAHE(v.druck(Leitung::DruckPG, 0), 0.122370 - 0.126475, 1e-5);
    NAHE(v.druck(Leitung::DruckPR, 0), 0.133465, 1e-4);
    NAHE(v.druck(Leitung::DruckPH, 0), 2.549526, 1e-3);
    NAHE(v.PFV, -2.416061, 1e-3);

    // Schornstein: Einfuehrung 90° bei gleicher Flaeche zeta 1,2; tu =
    // (1 x 0 + 6 x 20)/7; aussen 8 + 15/7; Block 0 aus dem Block 0 davor
    const Schornstein &sch = p->schornstein;
    const SchAbschnitt &s = p->schAbschnitte[0];
    NAHE(sch.EintrittZeta, 1.2, 1e-12);
    NAHE(s.tu, 120.0 / 7.0, 1e-5);
    NAHE(s.AlphaAussen, 8.0 + 15.0 / 7.0, 1e-12);
    NAHE(s.WdW, 0.5, 0.0);
    NAHE(s.gas[0].ro_ab, 0.701221, 1e-5);
    NAHE(s.gas[0].w_ab, 0.548759, 1e-5);
    NAHE(s.gas[0].t_aus, 142.346, 0.01);
    NAHE(sch.PZ, 28.5334, 1e-3);
    NAHE(sch.PZe, 13.5839, 1e-3);
    NAHE(sch.PZMinusPZe, 14.9495, 1e-3);
    NAHE(sch.PZMinusPB, 24.5334, 1e-3);
    NAHE(p->umgebung.FoerderdruckZuluft, 4.0, 0.0);
    NAHE(sch.PL, 0.0, 0.0);

    // Temperaturbedingung: k_ob = 1/(1/alpha_i + 0,5 + 0,15/(0,218 x 23)),
    // tiob = tob - (tob - 0) k_ob / alpha_i; tg = tp (Holz, Option 2012),
    // tp = 4077,9/(23,6448 - ln pD) - 236,67, pD = 10,6477 % von pL
    NAHE(sch.tob, 168.497, 0.01);
    NAHE(sch.tiob, 89.2935, 0.01);
    NAHE(sch.tp, 45.72180, 1e-4);
    NAHE(sch.tsp, 0.0, 0.0);
    NAHE(sch.tg, 45.72180, 1e-4);
    NAHE(sch.TiobMinusTg, 43.5717, 0.01);
    QVERIFY(!sch.tirbPruefen);
    QVERIFY(!sch.mintiPruefen);
    QVERIFY(sch.druckBedingungErfuellt());
    QVERIFY(sch.temperaturBedingungErfuellt());
}

void TestBerechnung13384::randUmNullGiltAlsErfuellt_data()
{
    QTest::addColumn<double>("ueber");
    QTest::addColumn<double>("rand");

    // Dp so gewaehlt, dass PZ - PZe um "ueber" unter 0 liegt; Raender in
    // [-0,005; 0) gelten als 0.
    QTest::newRow("-0,004 wird 0") << 0.004 << 0.0;
    QTest::newRow("-0,0049 wird 0") << 0.0049 << 0.0;
    QTest::newRow("-0,006 bleibt") << 0.006 << -0.006;
    QTest::newRow("-0,5 bleibt") << 0.5 << -0.5;
}

void TestBerechnung13384::randUmNullGiltAlsErfuellt()
{
    QFETCH(double, ueber);
    QFETCH(double, rand);
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    QVERIFY(berechnung13384.berechnen(0));
    const double reserve = p->schornstein.PZMinusPZe;
    QVERIFY(reserve > 1.0);
    // Dp geht nur in PZe ein
    p->waermeerzeuger.Dp[0] += reserve + ueber;
    QVERIFY(berechnung13384.berechnen(0));
    NAHE(p->schornstein.PZMinusPZe, rand, 1e-9);
    QCOMPARE(p->schornstein.druckBedingungErfuellt(), rand == 0.0);
}

void TestBerechnung13384::eingabefehlerLaesstErgebnisseStehen()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->vsAbschnitte[0].Laenge = 0.0;   // fehlt
    p->schornstein.PZ = 123.0;
    p->schornstein.tiob = 45.0;
    p->vsAbschnitte[0].gas[0].ro_ab = 7.0;
    p->schAbschnitte[0].gas[1].t_aus = 99.0;
    p->normVorgaben.Beta = 0.7;

    QVERIFY(!berechnung13384.berechnen(0));
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.first().startsWith(QStringLiteral("Verbindungsstück Abschnitt 1#3#0\n")));
    QCOMPARE(p->schornstein.PZ, 123.0);
    QCOMPARE(p->schornstein.tiob, 45.0);
    QCOMPARE(p->vsAbschnitte[0].gas[0].ro_ab, 7.0);
    QCOMPARE(p->schAbschnitte[0].gas[1].t_aus, 99.0);
    QCOMPARE(p->normVorgaben.Beta, 0.7);

    // Im Optimierungslauf werden die Abschnitte nicht geprueft.
    QVERIFY(p->fehlerListe.size() == 1);
}

void TestBerechnung13384::betaWirdNullKommaNeun()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->normVorgaben.Beta = 0.7;
    QVERIFY(berechnung13384.berechnen(0));
    QCOMPARE(p->normVorgaben.Beta, 0.9);
    p->normVorgaben.Beta = 1.3;
    QVERIFY(berechnung13384.berechnen(1));
    QCOMPARE(p->normVorgaben.Beta, 0.9);
}

void TestBerechnung13384::hosenstueckHalbiertDenMassenstrom()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = 2;
    p->vsAbschnitte[1] = p->vsAbschnitte[0];
    p->vsAbschnitte[1].nummer = 1;
    p->vsAbschnitte[1].Seite1 = 0.18;   // weiter: ohne Hosenstueck zeta > 0
    p->vsAbschnitte[1].Uebergang = 0;
    p->schAbschnitte[0].Seite1 = 0.18;

    QVERIFY(berechnung13384.berechnen(0));
    NAHE(p->vsAbschnitte[1].zetaUebergang, zetaQuerschnittsaenderung(0, M_PI * 0.15 * 0.15 / 4.0, M_PI * 0.18 * 0.18 / 4.0), 1e-12);
    for (int V = 0; V < 3; ++V) {
        NAHE(p->vsAbschnitte[0].gas[V].mab, 0.0068, 1e-15);
        NAHE(p->vsAbschnitte[1].gas[V].mab, 0.0068, 1e-15);
        NAHE(p->schAbschnitte[0].gas[V].mab, 0.0068, 1e-15);
    }

    p->vorhandenHosen = true;
    QVERIFY(berechnung13384.berechnen(0));
    // Das Hosenstueck bringt seinen eigenen Widerstand: kein Uebergang
    NAHE(p->vsAbschnitte[1].zetaUebergang, 0.0, 0.0);
    for (int V = 0; V < 3; ++V) {
        NAHE(p->vsAbschnitte[0].gas[V].mab, 0.0068, 1e-15);
        NAHE(p->vsAbschnitte[1].gas[V].mab, 0.0034, 1e-15);
        NAHE(p->schAbschnitte[0].gas[V].mab, 0.0034, 1e-15);
    }
}

void TestBerechnung13384::ohneVerbindungsstueck()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = 0;
    QVERIFY(berechnung13384.berechnen(0));
    const SchAbschnitt &s = p->schAbschnitte[0];
    for (int V = 0; V < 3; ++V)
        QCOMPARE(s.gas[V].t_ein, 280.0);
    NAHE(s.druck(Leitung::DruckPG, 0), s.druck(Leitung::DruckPD, 0) - p->feuerstaette.PdAmStutzen, 1e-12);
    // PZe ohne Verbindungsstueck: Dp + P_B
    NAHE(p->schornstein.PZe, 12.0 + 4.0, 1e-12);
}

void TestBerechnung13384::feuchtbetriebGrenztemperaturNull()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->schornstein.FUWahl = true;
    QVERIFY(berechnung13384.berechnen(0));
    QCOMPARE(p->schornstein.tg, 0.0);
    // feucht: R mit f_R der Spalte 9 (Holz -0,0018)
    NAHE(p->vsAbschnitte[0].gas[0].gaskonstante, 288.0 * (1.0 - 0.0018 * 9.5), 1e-9);
    NAHE(p->schornstein.TiobMinusTg, p->schornstein.tiob, 1e-12);
}

void TestBerechnung13384::unbestimmterWandwiderstandIstFehler()
{
    // Eine Bauart ohne WDW und ohne Baustoff (Katalog 90) gibt WdW -1: das
    // ist kein Widerstand; der Lauf endet mit einem Eintrag in der
    // Fehlerliste und rechnet nichts.
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Bauart = 90;
    s.istSystem = false;
    s.istEinzelSchichten = false;
    s.WdW = 0.3;
    p->schornstein.PZ = 123.0;
    QVERIFY(!berechnung13384.berechnen(0));
    QCOMPARE(s.WdW, -1.0);
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.first().startsWith(QStringLiteral("Schornstein Abschnitt 1#4#0\n")));
    QCOMPARE(p->schornstein.PZ, 123.0);
}

void TestBerechnung13384::unsinnigeEingabenOhneNaN_data()
{
    QTest::addColumn<QString>("fall");
    for (const char *f : { "Mab 0", "CO2 0", "Tab 0", "VS Laenge 0", "Sch Laenge 0", "Sch Hoehe 0",
                           "Stutzen 0", "Dh riesig", "Rauhigkeit riesig", "Winkel NaN" })
        QTest::newRow(f) << QString::fromLatin1(f);
}

void TestBerechnung13384::unsinnigeEingabenOhneNaN()
{
    // Im Optimierungslauf werden die Datensaetze nicht geprueft: auch
    // unsinnige Werte muessen enden, und ein gelungener Lauf hat keine NaN.
    QFETCH(QString, fall);
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    QVERIFY(berechnung13384.berechnen(0));   // uebernimmt die Feuerstaette
    Feuerstaette &fst = p->feuerstaette;
    VSAbschnitt &v = p->vsAbschnitte[0];
    SchAbschnitt &s = p->schAbschnitte[0];
    if (fall == QLatin1String("Mab 0"))
        fst.Mab = 0.0;
    else if (fall == QLatin1String("CO2 0"))
        fst.CO2 = 0.0;
    else if (fall == QLatin1String("Tab 0"))
        fst.Tab = 0.0;
    else if (fall == QLatin1String("VS Laenge 0"))
        v.Laenge = 0.0;
    else if (fall == QLatin1String("Sch Laenge 0"))
        s.Laenge = 0.0;
    else if (fall == QLatin1String("Sch Hoehe 0"))
        s.Hoehe = 0.0;
    else if (fall == QLatin1String("Stutzen 0"))
        fst.StutzenAbm1 = 0.0;
    else if (fall == QLatin1String("Dh riesig"))
        s.Seite1 = 1e6;
    else if (fall == QLatin1String("Rauhigkeit riesig"))
        v.WRauhigkeit = 1e3;
    else if (fall == QLatin1String("Winkel NaN"))
        p->schornstein.Winkel = std::nan("");

    if (!berechnung13384.berechnen(1))
        return;
    const Schornstein &sch = p->schornstein;
    for (double x : { sch.PZ, sch.PZe, sch.PZMinusPZe, sch.PZMinusPB, sch.tob, sch.tiob, sch.TiobMinusTg })
        QVERIFY2(std::isfinite(x), qPrintable(fall));
    for (int V = 0; V < 3; ++V) {
        QVERIFY(std::isfinite(v.gas[V].t_aus));
        QVERIFY(std::isfinite(s.gas[V].t_aus));
        QVERIFY(std::isfinite(s.gas[V].ro_ab));
    }
}

// --- Nebenluft ------------------------------------------------------------

void TestBerechnung13384::ueberdruckOhneNebenluftvorrichtung()
{
    // Ueberdruck-Geraet mit NLV im Schornstein: gerechnet wird ohne NLV,
    // mit SE Ueberdruck 1,2. Von Hand: PFV = 1,2 PE + PG - PH = -2,443575;
    // PZ ohne Ueberdruck 28,647547; PZe = -PZ; PZ = Dpu - PFV - P_B.
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->waermeerzeuger.ueberdruck = true;
    p->waermeerzeuger.Dpu[0] = 0.0;
    p->vorhandenNLV = 2;
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    nlv.Vorhanden = true;
    nlv.Pos = 0;
    nlv.mNL = 0.001;
    nlv.a0 = 17.0;

    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    // Der einfache Lauf loescht gespeicherte Nebenluft (sie gilt hier nicht).
    QVERIFY(!nlv.Aktiv);
    QCOMPARE(nlv.mNL, 0.0);
    NAHE(p->vsAbschnitte[0].PFV, -2.443574786947485, 1e-7);
    NAHE(p->schornstein.PZe, -28.64754703645107, 1e-5);
    NAHE(p->schornstein.PZ, -1.5564252130525151, 1e-6);
    NAHE(p->schornstein.PZMinusPZe, 27.091121823398552, 1e-5);
}

void TestBerechnung13384::stromsicherungOhneBedarf()
{
    // Dp 30 Pa: PZ - PZe = 28,53 - (30 - 2,42 + 4) < 0: keine Nebenluft
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->vorhandenStromSich = 1;
    p->waermeerzeuger.Dp[0] = 30.0;
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(!p->nebenluftvorrichtung.Aktiv);
    QCOMPARE(p->nebenluftvorrichtung.mNL, 0.0);
    NAHE(p->schornstein.PZ, 28.533436524304822, 1e-5);
}

void TestBerechnung13384::stromsicherungFindetNebenluft()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->vorhandenStromSich = 1;
    QVERIFY(berechnung13384.berechnen(0));
    const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    QVERIFY(nlv.Aktiv);
    QVERIFY(nlv.mNL > 0.0);
    QVERIFY(std::fabs(p->schornstein.PZMinusPZe) < 0.005);
    QVERIFY(p->schornstein.PZMinusPB >= 0.0);
    // Gemischt am Eintritt des ersten Abschnitts mit luftdichte0
    NAHE(p->vsAbschnitte[0].gas[0].mab, 0.0068 + nlv.mNL, 1e-12);
    const double dp = 12.0 * std::pow((nlv.mNL + 0.0068) / 0.0068, 2.0);
    NAHE(nlv.PNL, dp, 1e-9);
}

void TestBerechnung13384::stromsicherungOhneGleichgewichtScheitert()
{
    // Weiter, hoher Schornstein mit sehr kleinem Dp: der Zug reicht fuer
    // jede Nebenluft, die 30 Laeufe erreichen (hoechstens 31-facher
    // Abgasmassenstrom); ohne Gleichgewicht ist das ein Fehlschlag.
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->vorhandenStromSich = 1;
    p->waermeerzeuger.Dp[0] = 0.001;
    p->normVorgaben.PBLvb.wert = 0.0;
    p->VSGleichStutzen = false;
    p->vsAbschnitte[0].Seite1 = 0.5;
    p->waermeerzeuger.StutzenAbm1 = 0.5;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Seite1 = 0.6;
    s.Laenge = 30.0;
    s.Hoehe = 30.0;
    s.AnteileFrei = 0.0;
    s.AnteileWarm = 30.0;
    p->schornstein.MZetaWert = 0.0;

    QVERIFY(!berechnung13384.berechnen(0));
    QVERIFY(p->nebenluftvorrichtung.Aktiv);
    QVERIFY(p->schornstein.PZMinusPZe > 0.005);
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.first().startsWith(QStringLiteral("Strömungssicherung#3#0\n")));
}

void TestBerechnung13384::nlvGruppe_data()
{
    QTest::addColumn<double>("seite");
    QTest::addColumn<double>("wdw");
    QTest::addColumn<int>("gruppe");

    // Quadratisch: A = Seite²; erste Grenze >= A, bei WdW <= 0,17 eine kleiner
    QTest::newRow("0,02 m², WdW 0,2") << std::sqrt(0.02) << 0.2 << 1;
    QTest::newRow("0,02 m², WdW 0,1") << std::sqrt(0.02) << 0.1 << 0;
    QTest::newRow("0,01 m², WdW 0,1") << 0.1 << 0.1 << 0;
    QTest::newRow("0,06 m², WdW 0,2") << std::sqrt(0.06) << 0.2 << 5;
    QTest::newRow("0,06 m², WdW 0,17") << std::sqrt(0.06) << 0.17 << 4;
    QTest::newRow("0,035 m², WdW 0,5") << std::sqrt(0.035) << 0.5 << 3;
}

void TestBerechnung13384::nlvGruppe()
{
    QFETCH(double, seite);
    QFETCH(double, wdw);
    QFETCH(int, gruppe);
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->VSGleichStutzen = false;
    p->vorhandenNLV = 1;
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    nlv.Vorhanden = true;
    nlv.Pos = 0;
    nlv.GruppeSetzen = true;
    nlv.Gruppe = 2;
    VSAbschnitt &v = p->vsAbschnitte[0];
    v.Form = 1;
    v.Seite1 = seite;
    v.WdW = wdw;
    p->waermeerzeuger.Dp[0] = 40.0;   // kein Bedarf an Nebenluft
    QVERIFY(berechnung13384.berechnen(0));
    QCOMPARE(nlv.empfGruppe, gruppe);
    QCOMPARE(nlv.Gruppe, gruppe);
    QVERIFY(!nlv.Aktiv);
}

void TestBerechnung13384::nlvSucheMitMindestOeffnungsdruck()
{
    // NLV am Eintritt des Verbindungsstuecks, Dp 0: a0 = max(Dp + 0, a0min)
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->vorhandenNLV = 1;
    p->waermeerzeuger.Dp[0] = 0.0;
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    nlv.Vorhanden = true;
    nlv.Pos = 0;
    nlv.a0min = 10.0;
    nlv.GruppeSetzen = false;
    nlv.Gruppe = 1;

    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(gezeigt.isEmpty());
    QCOMPARE(nlv.a0, 10.0);
    // m0 = -a/(2b) + sqrt(a²/(4b²) + a0/b) mit Gruppe 1 (200; 30000)
    const double m0 = -200.0 / 60000.0 + std::sqrt(200.0 * 200.0 / (4.0 * 30000.0 * 30000.0) + 10.0 / 30000.0);
    NAHE(nlv.mNLmax, m0, 1e-15);
    QVERIFY(nlv.Aktiv);
    QVERIFY(nlv.mNL > 0.0 && nlv.mNL < m0);
    QVERIFY(std::fabs(p->schornstein.PZMinusPZe) < 0.005 || p->schornstein.PZMinusPZe > 0.0);
    QVERIFY(p->schornstein.PZMinusPB >= 0.0);
    NAHE(p->vsAbschnitte[0].gas[0].mab, 0.0068 + nlv.mNL, 1e-12);
}

// --- Fehlerliste ---------------------------------------------------------

void TestBerechnung13384::fehlerlisteVerbindungsstuecke()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = 3;
    for (int i = 1; i < 3; ++i) {
        p->vsAbschnitte[i] = p->vsAbschnitte[0];
        p->vsAbschnitte[i].nummer = i;
        p->vsAbschnitte[i].Laenge = 0.0;
    }
    berechnung13384.fehlerlisteErstellen(true);
    QCOMPARE(p->fehlerListe.size(), 2);
    QVERIFY(p->fehlerListe[0].startsWith(QStringLiteral("Verbindungsstück Abschnitt 2#3#1\n")));
    QVERIFY(p->fehlerListe[1].startsWith(QStringLiteral("Verbindungsstück Abschnitt 3#3#2\n")));
    QVERIFY(p->fehlerListe[0].contains(QStringLiteral("die gestreckte Länge fehlt")));

    // Ohne vollstaendige Pruefung (Optimierung) kein Eintrag
    berechnung13384.fehlerlisteErstellen(false);
    QVERIFY(p->fehlerListe.isEmpty());
}

void TestBerechnung13384::fehlerlisteOhneFeuerstaette()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->typ = 7;
    berechnung13384.fehlerlisteErstellen(true);
    // die Art, wie sie in der Datei stuende, und was ihr fehlt
    QCOMPARE(p->fehlerListe,
             QStringList({QStringLiteral("Projektkenndaten#0#0\nArt der Feuerstätte: 7 liegt außerhalb des möglichen "
                                         "Bereichs (0 bis 6)."),
                          QStringLiteral("Feuerstätte#1#0\nKeine Auswahl für die Feuerstätte getroffen\n")}));
}

void TestBerechnung13384::fehlerlisteNlvImUeberdruck()
{
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->waermeerzeuger.ueberdruck = true;
    p->nebenluftvorrichtung.Vorhanden = true;
    p->vorhandenNLV = 1;
    QVERIFY(!berechnung13384.berechnen(0));
    QCOMPARE(p->fehlerListe,
             QStringList(QStringLiteral("Nebenluftvorrichtung#3#0\nNebenluftvorrichtung ist im Überdruckbetrieb nicht erlaubt")));
}

void TestBerechnung13384::fehlerlisteLasWaagerechtNurEinAbschnitt()
{
    // Waagerecht konzentrisch verlangt genau einen Abschnitt des
    // Verbindungsstuecks; der waagerechte Schacht wird dann nicht geprueft.
    einfacheAnlage();
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 3;
    p->anzVSAbsch = 2;
    p->vsAbschnitte[1] = p->vsAbschnitte[0];
    p->vsAbschnitte[1].nummer = 1;
    berechnung13384.fehlerlisteErstellen(false);
    bool anzahl = false;
    for (const QString &e : p->fehlerListe) {
        QVERIFY(!e.startsWith(QStringLiteral("Waagerechter")));
        if (e.startsWith(QStringLiteral("Verbindungsstück #3#0\n")))
            anzahl = e.contains(QStringLiteral("muss das Verbindungsstück genau einen Abschnitt haben."));
    }
    QVERIFY(anzahl);
}

void TestBerechnung13384::einsatzrohrPassung_data()
{
    QTest::addColumn<double>("wand");
    QTest::addColumn<double>("spalt");
    QTest::addColumn<bool>("passt");

    // Rohr 0,15 m rund im Schacht 0,2 m quadratisch: (0,2 - 0,15)/2 = 25 mm
    // abzueglich der Wand; ueber -0,1 mm zaehlt als 0.
    QTest::newRow("Wand 5 mm") << 5.0 << 20.0 << true;
    QTest::newRow("Spalt -0,05 mm") << 25.05 << 0.0 << true;
    QTest::newRow("Spalt -0,1 mm") << 25.1 << -0.1 << false;
}

void TestBerechnung13384::einsatzrohrPassung()
{
    QFETCH(double, wand);
    QFETCH(double, spalt);
    QFETCH(bool, passt);
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = Schornstein::BauartEinsatzrohr;
    p->anzSchAbsch = 1;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Form = 1;
    s.Seite1 = 0.2;
    SchERAbschnitt &rohr = p->schEinsatzrohr.abschnitte[0];
    rohr.Form = 0;
    rohr.Seite1 = 0.15;
    rohr.BauartDicke = wand;

    berechnung13384.fehlerlisteErstellen(false);
    NAHE(s.spaltEinsatzrohr, spalt, 1e-9);
    NAHE(rohr.LuftDicke, spalt, 1e-9);
    QCOMPARE(p->fehlerListe.isEmpty(), passt);
    if (!passt) {
        QCOMPARE(p->fehlerListe.size(), 1);
        QVERIFY(p->fehlerListe[0].startsWith(QStringLiteral("Einsatzrohr#4#-2\nEinsatzrohr (außen rund ")));
        QVERIFY(p->fehlerListe[0].endsWith(QStringLiteral(") passt nicht in den Schacht (quadratisch 0,2 m)\n")));
    }
}

void TestBerechnung13384::einsatzrohrAlleGleichEngsterSpalt()
{
    // Ein Rohr 0,15 m rund (Wand 1 mm) fuer drei Schachtabschnitte 0,2 /
    // 0,15 / 0,2 m rund: Spalte 24, -1, 24 mm; das Rohr erhaelt den engsten.
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = Schornstein::BauartEinsatzrohr;
    p->anzSchAbsch = 3;
    const double seiten[3] = { 0.2, 0.15, 0.2 };
    for (int j = 0; j < 3; ++j) {
        p->schAbschnitte[j].Form = 0;
        p->schAbschnitte[j].Seite1 = seiten[j];
    }
    SchEinsatzrohr &er = p->schEinsatzrohr;
    er.alleGleich = true;
    er.abschnitte[0].Form = 0;
    er.abschnitte[0].Seite1 = 0.15;
    er.abschnitte[0].BauartDicke = 1.0;

    const QString text = berechnung13384.einsatzrohrPassungText();
    QCOMPARE(text, QStringLiteral("Einsatzrohr (außen rund 0,152 m) passt nicht in den Schacht-Abschnitt 2 (rund 0,15 m)\n"));
    NAHE(p->schAbschnitte[0].spaltEinsatzrohr, 24.0, 1e-9);
    NAHE(p->schAbschnitte[1].spaltEinsatzrohr, -1.0, 1e-9);
    NAHE(er.abschnitte[0].LuftDicke, -1.0, 1e-9);
}

// --- Beispiele ------------------------------------------------------------

void TestBerechnung13384::beispiele_data()
{
    QTest::addColumn<QString>("datei");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({ QStringLiteral("*.zef") });
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << d;
}

void TestBerechnung13384::beispiele()
{
    // Jedes Beispiel, als gewoehnlicher Lauf und als Optimierungslauf (ohne
    // Pruefung der Datensaetze): kein NaN in den Ergebnissen; danach zeigt
    // das Projekt wieder die Abschnitte des Benutzers.
    QFETCH(QString, datei);
    Projekt *p = Projekt::instanz();
    for (int optimierung = 0; optimierung <= 1; ++optimierung) {
        QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei));
        const int anzSch = p->anzSchAbsch;
        const int anzVS = p->anzVSAbsch;
        const double laenge0 = p->schAbschnitte[0].Laenge;
        const int form0 = p->schAbschnitte[0].Form;
        const bool ok = berechnung13384.berechnen(optimierung);
        QCOMPARE(p->anzSchAbsch, anzSch);
        QCOMPARE(p->anzVSAbsch, anzVS);
        QCOMPARE(p->schAbschnitte[0].Laenge, laenge0);
        QCOMPARE(p->schAbschnitte[0].Form, form0);
        if (!ok) {
            qInfo() << datei << optimierung << p->fehlerListe;
            continue;
        }
        const Schornstein &sch = p->schornstein;
        for (double x : { sch.PZ, sch.PZe, sch.tob, sch.tiob, sch.tg, sch.PZMinusPZe, sch.PZMinusPB,
                          sch.TiobMinusTg })
            QVERIFY(std::isfinite(x));
        for (int j = 0; j < p->anzSchAbsch; ++j)
            for (int V = 0; V < 3; ++V)
                QVERIFY(std::isfinite(p->schAbschnitte[j].gas[V].t_aus));
    }
}

void TestBerechnung13384::laufAufEigenemProjekt_data()
{
    beispiele_data();
}

void TestBerechnung13384::laufAufEigenemProjekt()
{
    // Ein Lauf auf einer Kopie (Optimierung, Geraetesuche, Vorschau) rechnet
    // wie ein Lauf auf dem Projekt des Prozesses und laesst dieses unberuehrt,
    // auch wenn es ganz anders aussieht (andere Art, Hoehe, Feuchtbetrieb).
    QFETCH(QString, datei);
    const QString pfad = QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei;
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(pfad));
    const bool okProzess = berechnung13384.berechnen(0);
    const Schornstein erwartet = p->schornstein;
    const QStringList fehlerErwartet = p->fehlerListe;

    Projekt kopie;
    QVERIFY(kopie.oeffnen(pfad));
    p->zuruecksetzen();
    p->typ = (kopie.typ == Projekt::TypGrundofen15544) ? Projekt::TypDatenbank : Projekt::TypGrundofen15544;
    p->umgebung.GeoHoehe = 1500.0;
    p->schornstein.FUWahl = !kopie.schornstein.FUWahl;
    p->normVorgaben.SH.wert = 1.5;
    const QString vorher = p->alsText();

    QCOMPARE(berechnung13384.berechnen(0, kopie), okProzess);
    QCOMPARE(kopie.fehlerListe, fehlerErwartet);
    QCOMPARE(kopie.schornstein.PZMinusPZe, erwartet.PZMinusPZe);
    QCOMPARE(kopie.schornstein.PZMinusPB, erwartet.PZMinusPB);
    QCOMPARE(kopie.schornstein.TiobMinusTg, erwartet.TiobMinusTg);
    QCOMPARE(kopie.schornstein.TirbMinusTg, erwartet.TirbMinusTg);
    QCOMPARE(p->alsText(), vorher);
    QVERIFY(p->fehlerListe.isEmpty());
    // Nach dem Lauf gilt wieder das Projekt des Prozesses.
    QCOMPARE(&berechnung13384.projekt(), p);
}

void TestBerechnung13384::projektWaechterStelltWiederHer()
{
    Projekt *prozess = Projekt::instanz();
    Projekt ersatz;
    auto mitRueckweg = [&](bool frueh) {
        ProjektWaechter w(ersatz);
        if (Projekt::instanz() != &ersatz)
            return false;
        if (frueh)
            return true;
        throw 1;
    };
    QVERIFY(mitRueckweg(true));
    QCOMPARE(Projekt::instanz(), prozess);
    try {
        mitRueckweg(false);
    } catch (int) {
    }
    QCOMPARE(Projekt::instanz(), prozess);
}

void TestBerechnung13384::abbruchNenntImmerEinenGrund_data()
{
    QTest::addColumn<int>("fall");
    QTest::newRow("Uebergang des Verbindungsstuecks 7") << 0;
    QTest::newRow("Uebergang des Schornsteins 7") << 1;
    QTest::newRow("Abgastemperatur -273,15 °C") << 2;
    QTest::newRow("Abgastemperatur 1e6 °C") << 3;
    QTest::newRow("CO2 negativ") << 4;
}

void TestBerechnung13384::abbruchNenntImmerEinenGrund()
{
    // Ein Lauf, der nicht durchkommt, ist nie ein stiller Erfolg: false und
    // ein Eintrag; ein gelungener Lauf hat nur endliche Ergebnisse. Wie im
    // Optimierungslauf (ohne Pruefung der Datensaetze).
    QFETCH(int, fall);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    Waermeerzeuger &we = p->waermeerzeuger;
    const int c = we.fall();
    switch (fall) {
    case 0:
        p->VSGleichStutzen = false;
        p->vsAbschnitte[0].Seite1 = 0.18;
        p->vsAbschnitte[0].Uebergang = 7;
        break;
    case 1:
        p->anzSchAbsch = 2;
        p->schAbschnitte[1] = p->schAbschnitte[0];
        p->schAbschnitte[1].Seite1 = 0.2;
        p->schAbschnitte[1].Uebergang = 7;
        break;
    case 2: we.Tab[c] = -273.15; break;
    case 3: we.Tab[c] = 1e6; break;
    case 4: we.CO2[c] = -5.0; break;
    }
    for (int optimierung = 0; optimierung <= 1; ++optimierung) {
        p->fehlerListe.clear();
        const bool ok = berechnung13384.berechnen(optimierung);
        if (ok) {
            QVERIFY(Berechnung13384::ergebnisseEndlich(*p));
            QVERIFY(p->fehlerListe.isEmpty());
        } else {
            QVERIFY2(!p->fehlerListe.isEmpty(), "Abbruch ohne Eintrag");
        }
        if (fall <= 1)
            QVERIFY(!ok);
    }
}

void TestBerechnung13384::stromsicherungZusammengelaufen()
{
    // Die Suche laeuft zusammen (Schritte von 1e-10 kg/s), P_Z - P_B pendelt
    // um seine Grenze: das ist ein Ergebnis, kein Fehler.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    p->vorhandenStromSich = 1;
    for (double &dp : p->waermeerzeuger.Dp)
        dp = 0.5;
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Laenge = s.Hoehe = 4.0;
    s.AnteileFrei = 4.0;
    s.Seite1 = 0.13;
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    QVERIFY(p->nebenluftvorrichtung.Aktiv);
    QVERIFY(p->nebenluftvorrichtung.mNL > 0.0);
    QVERIFY(p->schornstein.PZMinusPZe >= 0.0);
    QVERIFY(p->schornstein.PZMinusPB >= 0.0);
}

void TestBerechnung13384::ueberdruckRechnetOhneGespeicherteNebenluft()
{
    // Ein Ueberdruckgeraet rechnet ohne die Nebenluftvorrichtung: gespeicherte
    // Aktiv/mNL duerfen den Lauf nicht veraendern.
    Projekt *p = Projekt::instanz();
    const QString pfad = QStringLiteral(ZEFROL_EXAMPLES_DIR "/einsatzrohr_nlv.zef");
    QVERIFY(p->oeffnen(pfad));
    p->waermeerzeuger.ueberdruck = true;
    p->nebenluftvorrichtung.Aktiv = false;
    p->nebenluftvorrichtung.mNL = 0.0;
    QVERIFY(berechnung13384.berechnen(1));
    const double ohne = p->schornstein.TiobMinusTg;
    const double zugOhne = p->schornstein.PZMinusPB;

    QVERIFY(p->oeffnen(pfad));
    p->waermeerzeuger.ueberdruck = true;
    p->nebenluftvorrichtung.Aktiv = true;
    p->nebenluftvorrichtung.mNL = 0.004;
    p->nebenluftvorrichtung.mab = p->waermeerzeuger.Mab[p->waermeerzeuger.fall()] / 1000.0;
    QVERIFY(berechnung13384.berechnen(1));
    QCOMPARE(p->schornstein.TiobMinusTg, ohne);
    QCOMPARE(p->schornstein.PZMinusPB, zugOhne);
    QVERIFY(!p->nebenluftvorrichtung.Aktiv);
    QCOMPARE(p->nebenluftvorrichtung.mNL, 0.0);
}

void TestBerechnung13384::normvolumenMitNormdichte()
{
    // Grundofen nach DIN EN 15544: Luftbedarf m 0,78 4 2,95 ist ein
    // Normvolumen; die Zuluftleitung rechnet seine Masse mit 1,293 kg/m³,
    // unabhaengig von Hoehe und Zulufttemperatur.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef")));
    p->umgebung.GeoHoehe = 1500.0;
    p->umgebung.Zulufttemperatur = 15.0;
    Luftleitung &l = p->luftleitung;
    l.Vorhanden = true;
    l.Art = 0;
    l.abschnitte.clear();
    ZLAbschnitt a;
    a.Form = 0;
    a.Seite1 = 0.1;
    a.Laenge = 5.0;
    a.Hoehe = 0.0;
    a.AnzahlKanaele = 1;
    l.abschnitte.insert(0, a);
    l.AnzahlAbschnitte = 1;
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    const Feuerstaette &f = p->feuerstaette;
    QVERIFY(f.luftbedarfNorm);
    const double mLuft = f.Luftbedarf1 * 1.293 / 3600.0;   // kg/s
    QVERIFY(std::fabs(p->normVorgaben.Beta * f.Mab - mLuft) < 1e-12);
    // Die Leitung fuehrt diese Masse mit der Dichte bei 15 °C am Standort.
    const ZLAbschnitt &r = l.abschnitt(0);
    QVERIFY(std::fabs(r.w_luft * r.Flaeche * r.ro_luft - mLuft) < 1e-9);
}

namespace {

// Ergebnisse eines Laufs auf dem Beispiel datei mit voller Genauigkeit:
// Urteile, Abschnitte (Wand, Temperaturen, Druecke) und Fehlerliste.
QStringList laufErgebnis(Berechnung13384 &rechnung, const QString &datei)
{
    Projekt p;
    if (!p.oeffnen(QDir::isAbsolutePath(datei) ? datei : QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei))
        return { QStringLiteral("nicht geoeffnet") };
    QStringList e{ QString::number(rechnung.berechnen(0, p)), p.fehlerListe.join(QLatin1Char('|')) };
    auto zahl = [&e](double x) { e << QString::number(x, 'g', 17); };
    const Schornstein &s = p.schornstein;
    for (double x : { s.PZMinusPZe, s.PZMinusPB, s.TiobMinusTg, s.TirbMinusTg, s.tob, s.tiob })
        zahl(x);
    auto leitung = [&](const Leitung &l) {
        zahl(l.WdW);
        for (const Gaszustand &g : l.gas) {
            for (double x : { g.t_mitt, g.t_aus, g.w_koeff, g.psi_rauh, g.alpha_i })
                zahl(x);
        }
        for (double d : l.druecke)
            zahl(d);
    };
    for (int i = 0; i < std::min(p.anzVSAbsch, int(p.vsAbschnitte.size())); ++i)
        leitung(p.vsAbschnitte[i]);
    for (int j = 0; j < std::min(p.anzSchAbsch, int(p.schAbschnitte.size())); ++j)
        leitung(p.schAbschnitte[j]);
    leitung(p.lasSenkrecht);
    leitung(p.lasWaagerecht);
    return e;
}

} // namespace

void TestBerechnung13384::wiederverwendetRechnetWieFrisch()
{
    // Suchen und Schnellauswahl rechnen viele Projekte mit einem Objekt: was
    // es sich aus einem Lauf merkt (gelesene Waende, Bauarten, Reibung,
    // je Thread die Reibung der LAS-Leitungen), aendert keinen spaeteren.
    // Alle Beispiele und die Luft-Abgas-Systeme der Testdaten (Leitungen
    // verschiedener Maße nacheinander) hin und zurueck gleichen Laeufen
    // frischer Objekte in einem frischen Thread bis in die letzte Stelle.
    QStringList dateien;
    const QDir beispiele(QStringLiteral(ZEFROL_EXAMPLES_DIR));
    for (const QString &d : beispiele.entryList({ QStringLiteral("*.zef") }))
        dateien << beispiele.filePath(d);
    const QDir testdaten(QStringLiteral(ZEFROL_TESTDATA_DIR));
    for (const QString &d : testdaten.entryList({ QStringLiteral("ref_las_*.zef") }))
        dateien << testdaten.filePath(d);
    QVERIFY(dateien.size() > 7);
    QHash<QString, QStringList> frisch;
    for (const QString &d : dateien) {
        QStringList ergebnis;
        QScopedPointer<QThread> thread(QThread::create([&ergebnis, &d] {
            BerechnungFST fst;
            Berechnung13384 rechnung(fst);
            ergebnis = laufErgebnis(rechnung, d);
        }));
        thread->start();
        QVERIFY(thread->wait(60000));
        frisch.insert(d, ergebnis);
    }
    BerechnungFST fst;
    Berechnung13384 wieder(fst);
    QStringList reihe = dateien;
    std::reverse(reihe.begin(), reihe.end());
    for (const QString &d : dateien + reihe)
        QCOMPARE(laufErgebnis(wieder, d), frisch.value(d));

    // Ein geaenderter Baustoff im Katalog gilt im naechsten Lauf desselben
    // Objekts: die Wand des Stahlrohrs (Bauart 1, Baustoff 15) des
    // Verbindungsstuecks aus einem Daemmstoff statt aus Stahl.
    const QString datei = QStringLiteral("kaminofen_edelstahl.zef");
    BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    QVERIFY(katalog->baustoffe.contains(15));
    const NormBaustoff stahl = katalog->baustoffe.value(15);
    auto zurueck = qScopeGuard([&] { katalog->baustoffe[15] = stahl; });
    const QStringList mitStahl = laufErgebnis(wieder, datei);
    katalog->baustoffe[15].Lambda = 0.05;
    const QStringList mitDaemmung = laufErgebnis(wieder, datei);
    BerechnungFST fstNeu;
    Berechnung13384 neu(fstNeu);
    QCOMPARE(mitDaemmung, laufErgebnis(neu, datei));
    QVERIFY(mitDaemmung != mitStahl);
    katalog->baustoffe[15] = stahl;
    QCOMPARE(laufErgebnis(wieder, datei), mitStahl);
}

void TestBerechnung13384::lasOhneZustandNenntDenGrund_data()
{
    QTest::addColumn<double>("schachtWaagerecht");   // m, Zuluftschacht um das Verbindungsstueck
    QTest::addColumn<double>("mab");                 // g/s
    QTest::addColumn<double>("tab");                 // °C
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("grund");
    // Abgasleitung aussen 84 mm im Zuluftschacht 85 mm statt 125 mm: die
    // Verbrennungsluft braeuchte weit ueber 10 000 Pa
    QTest::newRow("Ringspalt fast zu")
        << 0.085 << 10.9 << 65.0 << "Waagerechter Abschnitt des Zuluftschachtes#6#1"
        << "im waagerechten Zuluftschacht bräuchte die Verbrennungsluft (\\d+) Pa Förderdruck bei [0-9,]+ m/s, "
           "sein freier Querschnitt ist für diesen Luftstrom zu eng";
    // 0,3 g/s Abgas und die Luft dazu: auf einem Stueck naehme die Luft mehr
    // Waerme auf, als das arithmetische Mittel des Stuecks fassen kann
    QTest::newRow("Luftstrom zu klein fuer die Stuecke")
        << 0.125 << 0.3 << 16.0 << "Senkrechter Abschnitt des Zuluftschachtes#6#0"
        << "der Verbrennungsluftstrom ist für die Rechnung in Stücken von höchstens 0,5 m zu klein: auf einem "
           "Stück müsste sich seine Temperatur stärker ändern, als das Verfahren abbilden kann";
}

// Wo es keinen Zustand gibt, sagt die Meldung in Worten, welche Bedingung
// ihn ausschliesst (kein "<br>", kein "oder"); mit den Werten des Beispiels
// (gasgeraet_las.zef) rechnet dieselbe Anlage mit einem wirklichen
// Foerderdruck.
void TestBerechnung13384::lasOhneZustandNenntDenGrund()
{
    QFETCH(double, schachtWaagerecht);
    QFETCH(double, mab);
    QFETCH(double, tab);
    QFETCH(QString, kopf);
    QFETCH(QString, grund);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef")));
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join('\n')));
    QVERIFY(std::fabs(p->umgebung.FoerderdruckZuluft) < 100.0);

    p->lasWaagerecht.Seite1 = schachtWaagerecht;
    p->waermeerzeuger.Mab[0] = mab;
    p->waermeerzeuger.Tab[0] = tab;
    QVERIFY(!berechnung13384.berechnen(0));
    QCOMPARE(p->fehlerListe.size(), 2);
    const QString eintrag = p->fehlerListe.first();
    const QRegularExpression muster(QStringLiteral("^%1\nDas LAS-Berechnungsverfahren führte zu keinem korrekten "
                                                   "Ergebnis: %2\\.\n")
                                        .arg(QRegularExpression::escape(kopf), grund));
    const QRegularExpressionMatch m = muster.match(eintrag);
    QVERIFY2(m.hasMatch(), qPrintable(eintrag));
    // ein genannter Druck ist der, den die Rechnung sonst ausgegeben haette
    if (m.lastCapturedIndex() >= 1)
        QVERIFY(m.captured(1).toDouble() > 10000.0);
    for (const QString &e : qAsConst(p->fehlerListe))
        QVERIFY2(!e.contains(QLatin1Char('<')) && !e.contains(QStringLiteral("...")) && !e.contains(QStringLiteral(" oder ")),
                 qPrintable(e));
}

namespace {

// Die Wertesaetze der ausgelieferten Datenbank, einmal in die
// Testumgebung u kopiert und geladen
const QList<Waermeerzeuger> &alleWertesaetze(const TestUmgebung &u)
{
    static QList<Waermeerzeuger> alle;
    if (alle.isEmpty()) {
        const QString ordner = datenbankenKopieren(u, { "zefrolDB3.glo", "zefrol3.glo" });
        if (ordner.isEmpty())
            return alle;
        // Eine Rechnung ohne Datenbankordner hat die Datenbank vielleicht
        // schon ohne Dateien geoeffnet
        FstDatenbank::schliessen();
        global->RDBDir = ordner;
        if (!FstDatenbank::instance())
            return alle;
        alle = Schnellauswahl::alleLaden();
    }
    return alle;
}

// Der Wertesatz mit der Kennung id im Betriebsfall fall, mit diesem Fall
Waermeerzeuger wertesatz(const TestUmgebung &u, int id, int fall)
{
    for (const Waermeerzeuger &w : alleWertesaetze(u)) {
        if (w.WerteId[fall] == id) {
            Waermeerzeuger we = w;
            we.BW = fall;
            return we;
        }
    }
    return Waermeerzeuger();
}

// Eine Zelle der Tabellen ueber Hoehe und Spalt: der Schornstein (erster
// Abschnitt, rund, mindestens so weit wie der Stutzen der Feuerstaette)
// hoehe m hoch, 1 m im Freien und der Rest warm; senkrechter und
// waagerechter Zuluftschacht um spalt m weiter als die Aussenkontur der
// Abgasleitung.
Projekt lasZelle(const Projekt &basis, double hoehe, double spalt)
{
    const Waermeerzeuger &we = basis.waermeerzeuger;
    const double stutzen = std::max(we.StutzenAbm1, we.StutzenAbm2);
    Projekt p = basis;
    SchAbschnitt &s = p.schAbschnitte[0];
    s.Form = 0;
    s.Seite1 = std::max(s.Seite1, stutzen);
    s.Laenge = hoehe;
    s.Hoehe = hoehe;
    s.AnteileProzent = false;
    s.AnteileFrei = 1.0;
    s.AnteileKalt = 0.0;
    s.AnteileWarm = hoehe - 1.0;
    p.lasSenkrecht.Seite1 = s.Seite1 + 2.0 * s.MantelDicke + spalt;
    p.lasWaagerecht.Seite1 = stutzen + 2.0 * p.vsAbschnitte[0].MantelDicke + spalt;
    return p;
}

// Alle Temperaturen von Abgas und Luft im LAS liegen zwischen den
// eintretenden Stroemen: der kaeltesten Luft (-15 °C) und dem Abgas am
// Stutzen, bis auf die groesste Restabweichung der Suche (0,1 K)
bool zwischenDenStroemen(const Projekt &p, double tab)
{
    for (const Leitung *l : { static_cast<const Leitung *>(&p.lasSenkrecht),
                              static_cast<const Leitung *>(&p.lasWaagerecht),
                              static_cast<const Leitung *>(&p.schAbschnitte[0]) })
        for (const Gaszustand &g : l->gas)
            for (double t : { g.t_ein, g.t_aus })
                if (!(t >= -15.1 && t <= tab + 0.1))
                    return false;
    return true;
}

// Wie oft eine Folge die Richtung wechselt: ein Wechsel zaehlt, sobald sie
// um mehr als schwelle hinter ihren letzten Extremwert zurueckgeht
int richtungswechsel(const QVector<double> &x, double schwelle)
{
    int wechsel = 0;
    int richtung = 0;
    double extrem = x.value(0);
    for (double v : x) {
        if (richtung == 0) {
            if (std::fabs(v - extrem) > schwelle)
                richtung = v > extrem ? 1 : -1;
            else
                continue;
        } else if ((v - extrem) * richtung < -schwelle) {
            ++wechsel;
            richtung = -richtung;
        } else if ((v - extrem) * richtung < 0.0) {
            continue;
        }
        extrem = v;
    }
    return wechsel;
}

} // namespace

// 0,6 g/s Abgas mit 20 °C in gasgeraet_las.zef, waagerechter Zuluftschacht
// 85 mm um die Abgasleitung von 84 mm: die Luft nimmt auf einem Stueck fast so
// viel Waerme auf, wie das Mittel des Stuecks fassen kann (Abkuehlzahl knapp
// unter 2), und schon das erste Stueck eines Marschs von der kaeltesten Luft
// aus bricht mit fast 300 °C ab. Das schliesst keinen Zustand aus: die
// Meldung behauptet nicht, die Luft muesste unter -15 °C abkuehlen (so
// frueher), sie sagt, dass sich die Temperaturen nicht bestimmen liessen.
void TestBerechnung13384::lasAbbruchSchliesstNichtsAus()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef")));
    p->lasWaagerecht.Seite1 = 0.085;
    p->waermeerzeuger.Mab[0] = 0.6;
    p->waermeerzeuger.Tab[0] = 20.0;
    QVERIFY(!berechnung13384.berechnen(0));
    QCOMPARE(p->fehlerListe.size(), 2);
    QVERIFY2(p->fehlerListe.first().contains(QStringLiteral(
                 "Das LAS-Berechnungsverfahren führte zu keinem korrekten Ergebnis (die Temperaturen von Abgas und "
                 "Verbrennungsluft ließen sich nicht bestimmen).")),
             qPrintable(p->fehlerListe.first()));
}

void TestBerechnung13384::lasUeberHoeheUndSpalt_data()
{
    // Wertesaetze der ausgelieferten Datenbank; heiss: das Abgas ist weit
    // waermer als die Luft, dann faellt seine Temperatur an der Muendung mit
    // der Hoehe und der Zug waechst
    QTest::addColumn<QString>("hersteller");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("fall");
    QTest::addColumn<bool>("abgasFaellt");
    QTest::addColumn<bool>("zugSteigt");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("tab");   // welcher Wertesatz, wenn der Typ mehrere hat
    const QString las = QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef");
    QTest::newRow("Gas-Brennwertkessel, Teillast 36 °C")
        << QStringLiteral("Donautherm") << QStringLiteral("Gas Luna 14") << 2 << 1 << false << false << las << 0.0;
    QTest::newRow("Pelletofen, Teillast 89 °C")
        << QStringLiteral("Brennwerk Nordheide") << QStringLiteral("P Linea 6") << 13 << 1 << true << false << las << 0.0;
    QTest::newRow("Kaminofen Holz, Volllast 313 °C")
        << QStringLiteral("Kaminwerk Sauerland") << QStringLiteral("Rondo 10") << 11 << 0 << true << true << las << 0.0;
    // Waagerechter Teil konzentrisch, Schornstein daneben: die Temperatur am
    // Uebergang in den Schornstein haengt ueber die Luft im Schacht von sich
    // selbst ab (frueher pendelte die Suche bei 10 cm Spalt ohne Ende)
    QTest::newRow("Speicherofen, waagerecht konzentrisch neben dem Schornstein")
        << QStringLiteral("Altmark Speicheröfen") << QStringLiteral("Quadro 10") << 11 << 0 << false << false
        << testDaten(QStringLiteral("ref_las_nebenliegend_waagerecht_konzentrisch.zef")) << 282.0;
}

// Feuerstaetten der Datenbank im Luft-Abgas-System von gasgeraet_las.zef
// (senkrecht und waagerecht konzentrisch), Schornstein so weit wie der
// Stutzen, Zuluftschacht 6, 10 und 20 cm weiter als die Abgasleitung, 4 bis
// 20 m hoch: in jeder Zelle gibt es einen Zustand, und jede Zelle rechnet
// (frueher scheiterten Zellen mitten zwischen rechnenden). Kein Zustand hat
// Temperaturen ausserhalb der eintretenden Stroeme oder Druecke, die es
// nicht gibt, und wo die Physik es sagt, sind die Ergebnisse ueber der
// Hoehe monoton.
void TestBerechnung13384::lasUeberHoeheUndSpalt()
{
    QFETCH(QString, hersteller);
    QFETCH(QString, typ);
    QFETCH(int, brennstoff);
    QFETCH(int, fall);
    QFETCH(bool, abgasFaellt);
    QFETCH(bool, zugSteigt);
    QFETCH(QString, datei);
    QFETCH(double, tab);

    const QList<Waermeerzeuger> &alle = alleWertesaetze(umgebung);
    QVERIFY(!alle.isEmpty());
    Waermeerzeuger we;
    for (const Waermeerzeuger &w : alle)
        if (w.Hersteller == hersteller && w.Typ == typ && w.Brst == brennstoff && (tab <= 0.0 || w.Tab[fall] == tab))
            we = w;
    QVERIFY2(!we.Typ.isEmpty(), qPrintable(typ));
    QVERIFY(fall == 0 ? we.geschlossen : we.teillast);
    we.BW = fall;

    Projekt basis;
    QVERIFY(basis.oeffnen(datei));
    basis.typ = Projekt::TypDatenbank;
    basis.waermeerzeuger = we;
    Meldung::Stille stille;
    BerechnungFST fst;
    Berechnung13384 rechnung(fst);
    for (double spalt : { 0.06, 0.10, 0.20 }) {
        double tobVorher = std::numeric_limits<double>::infinity();
        double zugVorher = -std::numeric_limits<double>::infinity();
        for (int hoehe = 4; hoehe <= 20; hoehe += 2) {
            Projekt p = lasZelle(basis, hoehe, spalt);
            const QString zelle = QStringLiteral("%1 m, Spalt %2 m").arg(hoehe).arg(spalt);
            QVERIFY2(rechnung.berechnen(0, p), qPrintable(zelle + QLatin1Char(' ') + p.fehlerListe.join(' ')));
            const Schornstein &sch = p.schornstein;
            for (double x : { sch.PZMinusPZe, sch.PZMinusPB, p.umgebung.FoerderdruckZuluft })
                QVERIFY2(std::fabs(x) < 10000.0, qPrintable(zelle));
            QVERIFY2(zwischenDenStroemen(p, we.Tab[fall]), qPrintable(zelle));
            if (abgasFaellt)
                QVERIFY2(sch.tob < tobVorher, qPrintable(zelle));
            if (zugSteigt)
                QVERIFY2(sch.PZMinusPZe > zugVorher, qPrintable(zelle));
            tobVorher = sch.tob;
            zugVorher = sch.PZMinusPZe;
        }
    }
}

void TestBerechnung13384::lasBrennwertTeillastFein_data()
{
    QTest::addColumn<int>("werteId");   // Wertesatz der Teillast in der ausgelieferten Datenbank
    QTest::newRow("Gas Vento 11, WerteId 246") << 246;
    QTest::newRow("Gas Kubus 14, WerteId 248") << 248;
    // 17 m, 26 cm: frueher "es gibt keine Temperaturen ..." bei -15 °C,
    // waehrend 16 und 18 m, 24 und 28 cm rechneten
    QTest::newRow("Gas Sol 11, WerteId 250") << 250;
    QTest::newRow("Gas Vento 11, WerteId 254") << 254;
    QTest::newRow("Gas Vento 11, WerteId 262") << 262;
}

// Gas-Brennwertkessel im Teillastbetrieb (Abgas um 35 °C, wenig Abgas) im
// LAS von gasgeraet_las.zef, 3 bis 20 m in Schritten von 1 m, Spalt 16 bis
// 40 cm in Schritten von 2 cm: eine Zelle, deren Nachbarn (1 m hoeher und
// tiefer, 2 cm weiter und enger) rechnen, rechnet auch, und jedes Ergebnis
// liegt zwischen den eintretenden Stroemen. Frueher schloss die Klammer der
// Suche in einzelnen Zellen auf dem Abbruch eines Marschs (im letzten Stueck
// pendelte die Reibung der Luft zwischen zwei Stufen) und meldete, es gebe
// keinen Zustand.
void TestBerechnung13384::lasBrennwertTeillastFein()
{
    QFETCH(int, werteId);
    constexpr int fall = 1;   // Teillast
    const Waermeerzeuger we = wertesatz(umgebung, werteId, fall);
    QVERIFY2(we.teillast, qPrintable(QString::number(werteId)));
    Projekt basis;
    QVERIFY(basis.oeffnen(beispielDatei(QStringLiteral("gasgeraet_las.zef"))));
    basis.typ = Projekt::TypDatenbank;
    basis.waermeerzeuger = we;
    Meldung::Stille stille;
    BerechnungFST fst;
    Berechnung13384 rechnung(fst);
    constexpr int hoeheMin = 3, hoeheMax = 20;                    // m
    constexpr int spaltMin = 16, spaltMax = 40, spaltSchritt = 2;   // cm
    auto name = [](int hoehe, int spalt) { return QStringLiteral("%1 m, Spalt %2 cm").arg(hoehe).arg(spalt); };
    QHash<QString, QString> abgelehnt;   // Zelle -> Meldung
    for (int hoehe = hoeheMin; hoehe <= hoeheMax; ++hoehe) {
        for (int spalt = spaltMin; spalt <= spaltMax; spalt += spaltSchritt) {
            Projekt p = lasZelle(basis, hoehe, spalt / 100.0);
            if (!rechnung.berechnen(0, p)) {
                abgelehnt.insert(name(hoehe, spalt), p.fehlerListe.join(QLatin1Char(' ')));
                continue;
            }
            QVERIFY2(zwischenDenStroemen(p, we.Tab[fall]), qPrintable(name(hoehe, spalt)));
        }
    }
    for (int hoehe = hoeheMin; hoehe <= hoeheMax; ++hoehe) {
        for (int spalt = spaltMin; spalt <= spaltMax; spalt += spaltSchritt) {
            const QString zelle = name(hoehe, spalt);
            if (!abgelehnt.contains(zelle))
                continue;
            bool nachbarAbgelehnt = false;
            for (const QString &n : { name(hoehe - 1, spalt), name(hoehe + 1, spalt), name(hoehe, spalt - spaltSchritt),
                                      name(hoehe, spalt + spaltSchritt) })
                nachbarAbgelehnt = nachbarAbgelehnt || abgelehnt.contains(n);
            QVERIFY2(nachbarAbgelehnt, qPrintable(zelle + QLatin1Char(' ') + abgelehnt.value(zelle)));
        }
    }
}

// Waagerechter Teil konzentrisch, Schornstein daneben (Bauart 5), Wertesatz
// 376 (Arktis 75/50, geschlossen, 286 °C), Schornstein 0,20 m und 20 m hoch,
// Schacht und Kanal 0,504 m (Spalt 30 cm): frueher sprang t_VS bei gleichem
// t_ein zwischen zwei Werten, je nachdem, welcher Versuch der Kopplung vorher
// gerechnet hatte, und die Kopplung gab auf. Die Zelle rechnet wie ihre
// Nachbarn: der Zug liegt zwischen dem bei 19,5 und 20,5 m (beim heissen
// Abgas waechst er mit der Hoehe), und der waagerechte Teil endet mit der
// Temperatur, mit der der Schornstein beginnt.
void TestBerechnung13384::lasKopplungMitEigenemStand()
{
    const Waermeerzeuger we = wertesatz(umgebung, 376, 0);
    QVERIFY(we.geschlossen);
    Projekt basis;
    QVERIFY(basis.oeffnen(testDaten(QStringLiteral("ref_las_nebenliegend_waagerecht_konzentrisch.zef"))));
    QCOMPARE(basis.schornstein.Bauart, 5);
    basis.typ = Projekt::TypDatenbank;
    basis.waermeerzeuger = we;
    Meldung::Stille stille;
    BerechnungFST fst;
    Berechnung13384 rechnung(fst);
    double zug[3];
    const double hoehen[3] = { 19.5, 20.0, 20.5 };
    for (int i = 0; i < 3; ++i) {
        Projekt p = lasZelle(basis, hoehen[i], 0.30);
        QVERIFY2(rechnung.berechnen(0, p), qPrintable(p.fehlerListe.join(QLatin1Char(' '))));
        for (int V = 0; V < 3; ++V)
            NAHE(p.vsAbschnitte[0].gas[V].t_aus, p.schAbschnitte[0].gas[V].t_ein, 0.005);
        zug[i] = p.schornstein.PZMinusPZe;
    }
    QVERIFY2(zug[0] < zug[1] && zug[1] < zug[2], qPrintable(QStringLiteral("%1 %2 %3").arg(zug[0]).arg(zug[1]).arg(zug[2])));
}



void TestBerechnung13384::lasGlattUeberHoeheUndSpalt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("werteId");      // Wertesatz der ausgelieferten Datenbank, Volllast
    QTest::addColumn<bool>("ueberHoehe");  // sonst ueber dem Spalt
    QTest::addColumn<double>("fest");      // m: Spalt ueber der Hoehe, Hoehe ueber dem Spalt
    QTest::addColumn<double>("von");       // m
    QTest::addColumn<double>("bis");
    QTest::addColumn<double>("schritt");
    // frueher P_Z - P_Ze 12,90 / 12,97 / 12,95 / 13,00 / 12,96 Pa bei 19,5 bis 21,5 m
    QTest::newRow("nebenliegend, Spalt 4 cm, 18 bis 25 m")
        << testDaten(QStringLiteral("ref_las_nebenliegend.zef")) << 2 << true << 0.04 << 18.0 << 25.0 << 0.5;
    QTest::newRow("nebenliegend dicht, Spalt 4 cm, 14 bis 25 m")
        << testDaten(QStringLiteral("ref_las_nebenliegend_dicht.zef")) << 351 << true << 0.04 << 14.0 << 25.0 << 0.5;
    QTest::newRow("nebenliegend, waagerecht konzentrisch, Spalt 4 cm, 17 bis 25 m")
        << testDaten(QStringLiteral("ref_las_nebenliegend_waagerecht_konzentrisch.zef")) << 2 << true << 0.04
        << 17.0 << 25.0 << 0.5;
    // frueher T_iob - T_g 4,25 / 4,26 / 4,23 K bei 18 / 19 / 20 cm
    QTest::newRow("senkrecht konzentrisch, 20 m, Spalt 8 bis 40 cm")
        << testDaten(QStringLiteral("ref_las_konzentrisch_senkrecht.zef")) << 481 << false << 20.0 << 0.08 << 0.40
        << 0.01;
    QTest::newRow("senkrecht und waagerecht konzentrisch, 20 m, Spalt 8 bis 40 cm")
        << beispielDatei(QStringLiteral("gasgeraet_las.zef")) << 237 << false << 20.0 << 0.08 << 0.40 << 0.01;
}

// Die gedruckten Zahlen eines Luft-Abgas-Systems aendern sich stetig mit
// Hoehe und Spalt: jede wechselt auf einem Stueck, auf dem die Rechnung
// nichts umschaltet, hoechstens einmal die Richtung (ein Rueckgang um mehr
// als 0,01 Pa oder 0,01 K zaehlt). Frueher sprangen sie mit den Stufen des
// Reibungsbeiwerts (psi und psi0 springen an verschiedenen Stellen, psi/psi0
// also hin und her) und mit der Zahl der Runden der Abschnittsrechnung (bis
// 0,1 K): ein um 0,5 m hoeherer Schornstein hatte weniger Zug.
void TestBerechnung13384::lasGlattUeberHoeheUndSpalt()
{
    QFETCH(QString, datei);
    QFETCH(int, werteId);
    QFETCH(bool, ueberHoehe);
    QFETCH(double, fest);
    QFETCH(double, von);
    QFETCH(double, bis);
    QFETCH(double, schritt);
    const Waermeerzeuger we = wertesatz(umgebung, werteId, 0);
    QVERIFY2(we.geschlossen, qPrintable(QString::number(werteId)));
    Projekt basis;
    QVERIFY(basis.oeffnen(datei));
    basis.typ = Projekt::TypDatenbank;
    basis.waermeerzeuger = we;
    Meldung::Stille stille;
    BerechnungFST fst;
    Berechnung13384 rechnung(fst);
    const char *namen[] = { "P_Z - P_Ze", "P_Z - P_B", "T_iob - T_g", "P_B" };
    QVector<double> zahlen[4];
    const int n = int(std::lround((bis - von) / schritt));
    for (int i = 0; i <= n; ++i) {
        const double x = von + i * schritt;
        Projekt p = ueberHoehe ? lasZelle(basis, x, fest) : lasZelle(basis, fest, x);
        QVERIFY2(rechnung.berechnen(0, p), qPrintable(QString::number(x) + QLatin1Char(' ') + p.fehlerListe.join(' ')));
        const Schornstein &sch = p.schornstein;
        zahlen[0] << sch.PZMinusPZe;
        zahlen[1] << sch.PZMinusPB;
        zahlen[2] << sch.TiobMinusTg;
        zahlen[3] << p.umgebung.FoerderdruckZuluft;
    }
    for (int k = 0; k < 4; ++k) {
        QString folge;
        for (double z : zahlen[k])
            folge += QString::number(z, 'f', 3) + QLatin1Char(' ');
        QVERIFY2(richtungswechsel(zahlen[k], 0.01) <= 1, qPrintable(QLatin1String(namen[k]) + QStringLiteral(": ") + folge));
    }
}

QTEST_GUILESS_MAIN(TestBerechnung13384)
#include "tst_berechnung13384.moc"
