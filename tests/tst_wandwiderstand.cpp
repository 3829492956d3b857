/*
 * Checks the thermal resistance of layered walls, and the wall layers built for a chimney with an
 * inserted pipe, against values worked out by hand. initTestCase must run first: it writes a small
 * material catalogue, loads it and installs it as the shared instance from which the calculation
 * takes its conductivities. The project is a singleton too, so init resets it before each test
 * function and each data row. The resistance tests call waermedurchlasswiderstand or wdwBerechnen
 * directly. The pipe tests fill the project through einsatzrohrProjekt, change a few fields, let
 * einsatzrohrSchichten rewrite the sections in place and then read them back from the project.
 */
#include <QtTest>

#include <cmath>

#include "datensaetze/bauart.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "aufbau/normbaustoff.h"
#include "kern/projekt.h"
#include "testumgebung.h"

// Waermedurchlasswiderstand geschichteter Waende und die Wandschichten der
// Rechenabschnitte eines Schornsteins mit Einsatzrohr.
class TestWandwiderstand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void widerstand_data();
    void widerstand();
    void zweiSchichtenAufInnenflaecheBezogen();
    void ohneTemperaturabhaengigeSchichtEinDurchlauf();
    void ohneInnenuebergangStarttemperaturen();
    void luftschichtInnenGenauTabellenwert_data();
    void luftschichtInnenGenauTabellenwert();
    void iterationStimmtMitSchichttemperatur();

    void wdwAusBauart_data();
    void wdwAusBauart();
    void wdwSystemBleibt();

    void einsatzrohrSiebenAbschnitte();
    void einsatzrohrNichtSanieren();
    void einsatzrohrWandschichten_data();
    void einsatzrohrWandschichten();
    void einsatzrohrSystemGenauWdW();
    void einsatzrohrSchachtSystemRauigkeitVomRohr();
    void einsatzrohrKurzeTeileVerlaengern();

private:
    // The QVERIFY inside returns from this helper only, so the caller goes on after a failed open.
    // The failure still counts for initTestCase, and Qt Test then runs none of the test functions.
    void schreibe(const QString &name, const QString &inhalt);
    // Schornstein mit anz gleichen Abschnitten (rund 0,2 m, 2 m, Beton 100 mm),
    // ein Einsatzrohr Edelstahl 1 mm, rund 0,15 m, fuer alle Abschnitte.
    void einsatzrohrProjekt(int anz, double spalt);

    TestUmgebung umgebung;
    // Created in initTestCase and owned here; the shared instance only points to it until
    // cleanupTestCase.
    BaustoffKatalog *katalog = nullptr;
};

void TestWandwiderstand::schreibe(const QString &name, const QString &inhalt)
{
    // The file is closed when f goes out of scope, so the text is completely written before
    // laden() reads it.
    QFile f(umgebung.pfad(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt.toUtf8());
}

void TestWandwiderstand::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad();

    // Kleiner Katalog mit Leitfaehigkeiten, die sich von Hand rechnen lassen.
    schreibe(QStringLiteral("baustoffe.ini"),
             QStringLiteral("<Baustoff>\nBezeichnung=geschlossene Luftschicht\nIndex=5\nLambdaBer=20#0.17\nLuft=1\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Beton\nIndex=10\nLambda=1\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Daemmung\nIndex=11\nLambda=0.1\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Tabelle\nIndex=13\nLambdaBer=0#0.5;400#1.3\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Schamotte\nIndex=25\nLambda=1\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Edelstahl\nIndex=30\nLambda=15\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Mineralwolle\nIndex=40\nLambda=0.04\n</Baustoff>\n"));
    // Eigene Baustoffe duerfen ohne Leitfaehigkeit sein.
    schreibe(QStringLiteral("userbaustoffe.ini"),
             QStringLiteral("<Baustoff>\nBezeichnung=Null\nIndex=12\nLambda=0\n</Baustoff>\n"
                            "<Baustoff>\nBezeichnung=Eigen\nIndex=5000\nLambda=0.5\n</Baustoff>\n"));
    katalog = new BaustoffKatalog(umgebung.pfad(QStringLiteral("baustoffe.ini")),
                                  umgebung.pfad(QStringLiteral("userbaustoffe.ini")));
    katalog->laden();
    // The air layer is recognised by Luft=1 in its entry, here index 5. The layer strings further
    // down use this 5, so a different index would make their expected values meaningless.
    QCOMPARE(katalog->indexLuft, 5);
    BaustoffKatalog::setzeInstanz(katalog);
}

void TestWandwiderstand::cleanupTestCase()
{
    // The shared pointer is cleared before the delete, so nobody can reach the freed catalogue
    // through the instance.
    BaustoffKatalog::setzeInstanz(nullptr);
    delete katalog;
}

void TestWandwiderstand::init()
{
    Projekt::instanz()->zuruecksetzen();
}

// Einschichtige und fehlerhafte Waende; Sollwerte von Hand:
// R = y D0/(2 lambda) ln((D0 + 2 s)/D0), y = 1,1 fuer quadratisch.
void TestWandwiderstand::widerstand_data()
{
    // A layer is written name:thickness in mm:material index, optionally followed by its own
    // conductivity, and layers are separated by semicolons. dh is in metres; form 0 is round, 1
    // square and 2 rectangular. An expected value of -1 stands for a wall that cannot be
    // calculated, while 0 stands for a wall without any effective layer.
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<double>("dh");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("soll");

    QTest::newRow("leer") << QString() << 0.2 << 0 << 0.0;
    // Layers with zero or negative thickness are skipped and are not an error: the result is 0 and
    // not -1.
    QTest::newRow("nur Dicke 0") << QStringLiteral("Beton:0:10;Beton:-5:10") << 0.2 << 0 << 0.0;
    QTest::newRow("Dh 0") << QStringLiteral("Beton:50:10") << 0.0 << 0 << -1.0;
    // A known material with conductivity 0 makes the whole wall fail with -1. This differs from
    // the unknown index 999 below, whose layer just contributes nothing when the string gives no
    // conductivity.
    QTest::newRow("Baustoff mit Lambda 0") << QStringLiteral("Null:50:12") << 0.2 << 0 << -1.0;
    // 0,1 ln 1,5
    QTest::newRow("50 mm rund") << QStringLiteral("Beton:50:10") << 0.2 << 0 << 0.04054651;
    // 1.1 * 0.04054651 = 0.04460116. The rectangular row expects the same factor and also shows
    // that a trailing semicolon adds no layer.
    QTest::newRow("50 mm quadratisch") << QStringLiteral("Beton:50:10") << 0.2 << 1 << 0.04460116;
    QTest::newRow("50 mm rechteckig") << QStringLiteral("Beton:50:10;") << 0.2 << 2 << 0.04460116;
    // 0,2/(2*0,8) ln 1,5
    QTest::newRow("unbekannt mit eigener Leitfaehigkeit") << QStringLiteral("X:50:999:0.8") << 0.2 << 0 << 0.05068314;
    QTest::newRow("unbekannt ohne Leitfaehigkeit") << QStringLiteral("X:50:999") << 0.2 << 0 << 0.0;
    // 0,2/(2*0,5) ln 1,5
    QTest::newRow("eigener Baustoff") << QStringLiteral("Eigen:50:5000") << 0.2 << 0 << 0.08109302;
    // Index 5000 exists, but under the name Eigen. For this user material the index alone is not
    // enough: with another name the layer counts as unknown and gives 0.
    QTest::newRow("eigener Baustoff anderer Name") << QStringLiteral("Anders:50:5000") << 0.2 << 0 << 0.0;
}

void TestWandwiderstand::widerstand()
{
    QFETCH(QString, schichten);
    QFETCH(double, dh);
    QFETCH(int, form);
    QFETCH(double, soll);

    // Preset to the opposite of the expected value, so the check below only passes if the function
    // writes the flag itself, in the rows with result 0 or -1 as well.
    bool abh = true;
    const double R = waermedurchlasswiderstand(schichten, dh, 3.14159 * dh, form, 1.0, 200.0, 15.0, 20.0, 8.0, &abh);
    QVERIFY2(std::fabs(R - soll) < 1e-7, qPrintable(QString::number(R, 'g', 10)));
    QVERIFY(!abh);
}

// Jede Schicht auf die Innenflaeche bezogen: 0,2/2 ln(0,3/0,2) + 0,2/(2*0,1)
// ln(0,5/0,3) = 0,55137 m²K/W. Mit dem Durchmesser der Schicht selbst kaeme
// 0,80678 heraus: die aeussere Schicht zaehlte um die Haelfte zu viel.
void TestWandwiderstand::zweiSchichtenAufInnenflaecheBezogen()
{
    bool abh = true;
    const double R = waermedurchlasswiderstand(QStringLiteral("Beton:50:10;Daemmung:100:11"), 0.2, 0.6283, 0,
                                               1.0, 200.0, 15.0, 20.0, 8.0, &abh);
    QVERIFY2(std::fabs(R - 0.55137213) < 1e-7, qPrintable(QString::number(R, 'g', 10)));
    QVERIFY(!abh);
    // Eine Schicht ohne Dicke nimmt keinen Platz ein.
    const double R2 = waermedurchlasswiderstand(QStringLiteral("Beton:50:10;Daemmung:0:11;Daemmung:100:11"), 0.2,
                                                0.6283, 0, 1.0, 200.0, 15.0, 20.0, 8.0, &abh);
    QVERIFY(std::fabs(R2 - 0.55137213) < 1e-7);
}

// Feste Leitfaehigkeiten: gleiches Ergebnis bei ganz anderen Temperaturen.
void TestWandwiderstand::ohneTemperaturabhaengigeSchichtEinDurchlauf()
{
    bool abh = true;
    const double a = waermedurchlasswiderstand(QStringLiteral("Beton:50:10;Daemmung:30:11"), 0.2, 0.6283, 0, 3.0,
                                               600.0, -20.0, 30.0, 23.0, &abh);
    QVERIFY(!abh);
    const double b = waermedurchlasswiderstand(QStringLiteral("Beton:50:10;Daemmung:30:11"), 0.2, 0.6283, 0, 3.0,
                                               40.0, 15.0, 5.0, 8.0, &abh);
    // QCOMPARE lets doubles differ by about one part in 10^12 only, so even a slight influence of
    // the temperatures or of the transfer coefficients on the resistance would show up here.
    QCOMPARE(a, b);
}

// alpha_i = 0: ein Durchlauf bei 2/3 der Gastemperatur (300 °C -> 200 °C),
// lambda = 0,5 + 200/400 * 0,8 = 0,9; R = 0,2/1,8 ln 1,5 = 0,045052.
void TestWandwiderstand::ohneInnenuebergangStarttemperaturen()
{
    bool abh = false;
    const double R = waermedurchlasswiderstand(QStringLiteral("Tabelle:50:13"), 0.2, 0.6283, 0, 1.0, 300.0, 15.0,
                                               0.0, 8.0, &abh);
    QVERIFY(abh);
    QVERIFY2(std::fabs(R - 0.04505168) < 1e-7, qPrintable(QString::number(R, 'g', 10)));
}

// Eine geschlossene Luftschicht innen ergibt genau ihren Tabellenwert (100 °C,
// 30 mm: 0,101 m²K/W), auch quadratisch; weiter aussen ist ihr Widerstand
// auf die Innenflaeche bezogen: 0,1 ln 1,5 + 0,101 * 0,2/0,3 = 0,10788.
void TestWandwiderstand::luftschichtInnenGenauTabellenwert_data()
{
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("soll");
    // The 0.17 of the catalogue entry would give 0.2/(2*0.17) ln 1.3 = 0.154, so 0.101 shows that
    // the air layer table is used instead.
    QTest::newRow("rund") << QStringLiteral("geschlossene Luftschicht:30:5") << 0 << 0.101;
    // The factor 1.1 for square sections must cancel out for an air layer; otherwise 0.111 would
    // come out.
    QTest::newRow("quadratisch") << QStringLiteral("geschlossene Luftschicht:30:5") << 1 << 0.101;
    QTest::newRow("aussen") << QStringLiteral("Beton:50:10;geschlossene Luftschicht:30:5") << 0 << 0.10787984;
}

void TestWandwiderstand::luftschichtInnenGenauTabellenwert()
{
    QFETCH(QString, schichten);
    QFETCH(int, form);
    QFETCH(double, soll);
    bool abh = false;
    // 150 °C Gas: Schichtgrenzen bei 100 °C; ohne alpha_i kein weiterer Durchlauf
    const double R = waermedurchlasswiderstand(schichten, 0.2, 0.8, form, 1.0, 150.0, 15.0, 0.0, 8.0, &abh);
    QVERIFY(abh);
    QVERIFY2(std::fabs(R - soll) < 1e-6, qPrintable(QString::number(R, 'g', 10)));
}

// Nach der Iteration passt die Leitfaehigkeit zur mittleren Schichttemperatur,
// die der Waermestrom mit eben dieser Leitfaehigkeit ergibt.
void TestWandwiderstand::iterationStimmtMitSchichttemperatur()
{
    // These values make ai * D0 = aa * D1 = 2.4, so the temperature drops by the same amount at
    // the inner and the outer surface. The mean layer temperature is then (300 + 20)/2 = 160 °C
    // whatever the conductivity, which gives lambda = 0.5 + 0.002 * 160 = 0.82.
    const double D0 = 0.2, s = 0.05, D1 = D0 + 2 * s, L = 2.0, U = M_PI * D0;
    const double tG = 300.0, tA = 20.0, ai = 12.0, aa = 8.0;
    bool abh = false;
    const double R = waermedurchlasswiderstand(QStringLiteral("Tabelle:50:13"), D0, U, 0, L, tG, tA, ai, aa, &abh);
    QVERIFY(abh);
    // The formula for a single round layer solved for lambda: this recovers the conductivity the
    // function ended with, since it only returns the resistance.
    const double lam = D0 * std::log(D1 / D0) / (2.0 * R);
    // Heat flow through three resistances in series: inner surface, cylindrical layer, outer
    // surface. The next two lines walk from the gas inwards and from the outside air inwards to
    // get both surface temperatures of the layer.
    const double Q = M_PI * L * (tG - tA) / (1.0 / (ai * D0) + std::log(D1 / D0) / (2.0 * lam) + 1.0 / (aa * D1));
    const double th0 = tG - Q / (U * L * ai);
    const double th1 = tA + Q / (M_PI * D1 * L * aa);
    const double lamTabelle = 0.5 + 0.002 * (th0 + th1) / 2.0;   // 0#0,5;400#1,3
    // The table rises by 0.002 per kelvin, so a tolerance of 0.001 allows the iteration to stop
    // within 0.5 K of the matching temperature. Staying at the starting value 0.9 would miss 0.82
    // by far.
    QVERIFY2(std::fabs(lam - lamTabelle) < 0.001, qPrintable(QStringLiteral("%1 %2").arg(lam).arg(lamTabelle)));
    // deutlich unter der Starttemperatur von 200 °C
    QVERIFY((th0 + th1) / 2.0 < 190.0);
}

// Bauarten aus "bauart.ini": 13 Mauerwerk WDW 0,12; 17 Schamotte (Baustoff 25,
// hier lambda 1); 90 Einzelschichten ohne WDW und ohne Baustoff; 777 fehlt.
void TestWandwiderstand::wdwAusBauart_data()
{
    // mantel is in metres, unlike the millimetres of the layer strings. The 0.05 m of the
    // Schamotte row therefore give the same 0.1 ln 1.5 as Beton:50:10 in a round section of 0.2 m.
    QTest::addColumn<int>("bauart");
    QTest::addColumn<double>("mantel");
    QTest::addColumn<double>("soll");
    QTest::newRow("WDW der Bauart") << 13 << 0.3 << 0.12;
    QTest::newRow("WDW unabhaengig von der Dicke") << 13 << 0.02 << 0.12;
    QTest::newRow("ein Baustoff, 50 mm") << 17 << 0.05 << 0.04054651;
    QTest::newRow("weder WDW noch Baustoff") << 90 << 0.05 << -1.0;
    QTest::newRow("fehlende Bauart bleibt") << 777 << 0.05 << 0.33;
}

void TestWandwiderstand::wdwAusBauart()
{
    QFETCH(int, bauart);
    QFETCH(double, mantel);
    QFETCH(double, soll);
    SchAbschnitt s;
    s.Bauart = bauart;
    s.MantelDicke = mantel;
    s.Form = 0;
    s.Dh = 0.2;
    s.Umfang = M_PI * 0.2;
    s.Laenge = 2.0;
    // A value that none of the other rows expects: if it is still there after the call,
    // wdwBerechnen has left the resistance alone, as it should for the missing 777.
    s.WdW = 0.33;
    s.istEinzelSchichten = false;
    s.istSystem = false;
    s.wdwTemperaturabhaengig = true;
    berechnung13384.wdwBerechnen(s, 200.0, 15.0, 20.0, 8.0);
    QVERIFY2(std::fabs(s.WdW - soll) < 1e-7, qPrintable(QString::number(s.WdW, 'g', 10)));
    // For the missing Bauart only the unchanged resistance is laid down; the flag is left open.
    if (bauart != 777)
        QVERIFY(!s.wdwTemperaturabhaengig);
}

void TestWandwiderstand::wdwSystemBleibt()
{
    SchAbschnitt s;
    s.istSystem = true;
    s.WdW = 0.27;
    s.wdwTemperaturabhaengig = true;
    // Bauart 13 alone would give 0.12. That 0.27 survives shows that istSystem is looked at before
    // the Bauart; the second half of the test then puts the single layers before both, with
    // istSystem still set.
    s.Bauart = 13;
    berechnung13384.wdwBerechnen(s, 200.0, 15.0, 20.0, 8.0);
    QCOMPARE(s.WdW, 0.27);
    QVERIFY(!s.wdwTemperaturabhaengig);

    // Schichten gehen vor: Tabelle bei alpha_i 0 wie oben
    s.istEinzelSchichten = true;
    s.EinzelSchichten = QStringLiteral("Tabelle:50:13");
    s.Dh = 0.2;
    s.Form = 0;
    berechnung13384.wdwBerechnen(s, 300.0, 15.0, 0.0, 8.0);
    QVERIFY(std::fabs(s.WdW - 0.04505168) < 1e-7);
    QVERIFY(s.wdwTemperaturabhaengig);
}

// The sections are written by index and none are added, so anz must not exceed the number
// schAbschnitte holds after the reset. Sides and lengths are in metres, while spalt and the pipe's
// thicknesses are in millimetres.
void TestWandwiderstand::einsatzrohrProjekt(int anz, double spalt)
{
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 1;
    p->schornstein.Hinterlueftung = 0;
    p->anzSchAbsch = anz;
    for (int i = 0; i < anz; ++i) {
        SchAbschnitt &s = p->schAbschnitte[i];
        s.nummer = i;
        s.Form = 0;
        s.Seite1 = 0.2;
        s.Laenge = 2.0;
        s.Hoehe = 2.0;
        s.istSystem = false;
        s.istEinzelSchichten = true;
        s.EinzelSchichten = QStringLiteral("Beton:100:10");
        s.Uebergang = 2;
        s.Dh = 0.2;
        s.DhA = 0.4;
        s.spaltEinsatzrohr = spalt;
    }
    SchEinsatzrohr &er = p->schEinsatzrohr;
    // The loop below fills every pipe section alike, which fits this flag. A test that treats one
    // section differently has to switch it off first, as einsatzrohrNichtSanieren does.
    er.alleGleich = true;
    er.LaengeUnter = 0.0;
    er.LaengeUeber = 0.0;
    for (SchERAbschnitt &r : er.abschnitte) {
        r.Form = 0;
        r.Seite1 = 0.15;
        r.Seite2 = 0.0;
        r.Rauhigkeit = 0;
        r.Bauart = 30;
        r.BauartBez = QStringLiteral("Edelstahl");
        r.BauartDicke = 1.0;
        r.Daemmung = 0;
        r.DaemmungDicke = 0.0;
        r.istSystem = false;
        r.nichtSanieren = false;
        r.DaemmungGestopft = false;
    }
}

// 5 Abschnitte mit Rohr unter und ueber dem Schacht: 7 Rechenabschnitte 0..6.
void TestWandwiderstand::einsatzrohrSiebenAbschnitte()
{
    einsatzrohrProjekt(5, 12.34);
    Projekt *p = Projekt::instanz();
    p->schEinsatzrohr.LaengeUnter = 0.5;
    p->schEinsatzrohr.DaemmungUnter = QStringLiteral("Mineralwolle:30:40");
    p->schEinsatzrohr.LaengeUeber = 1.0;
    p->schEinsatzrohr.DaemmungUeber = QString();

    berechnung13384.einsatzrohrSchichten();

    QCOMPARE(p->anzSchAbsch, 7);
    // Counts the user's sections, without the two added ones: 5 + 1 below + 1 above = 7.
    QCOMPARE(p->anzERAbschnitteRechnung, 5);
    QCOMPARE(p->schAbschnitte.size(), 7);
    for (int k = 0; k < 7; ++k)
        QCOMPARE(p->schAbschnitte[k].nummer, k);

    const SchAbschnitt &unten = p->schAbschnitte[0];
    QCOMPARE(unten.Laenge, 0.5);
    QCOMPARE(unten.Hoehe, 0.5);
    QCOMPARE(unten.Seite1, 0.15);
    QCOMPARE(unten.Uebergang, 2);
    QCOMPARE(unten.EinzelSchichten, QStringLiteral("Edelstahl:1:30;Mineralwolle:30:40"));
    // The shell thickness is the sum of the layers in metres: 1 mm steel + 30 mm wool = 0.031.
    QVERIFY(std::fabs(unten.MantelDicke - 0.031) < 1e-12);

    // The part below the shaft takes place 0, so place 3 is the user's section with index 2.
    const SchAbschnitt &mitte = p->schAbschnitte[3];
    QCOMPARE(mitte.Seite1, 0.15);
    QCOMPARE(mitte.Laenge, 2.0);
    QCOMPARE(mitte.EinzelSchichten, QStringLiteral("Edelstahl:1:30;geschlossener Luftschicht:12.3:5;Beton:100:10"));
    // The gap enters the layer string with one decimal, and the sum uses this rounded value: 1 +
    // 12.3 + 100 = 113.3 mm, not 113.34. The exact 12.34 is kept in LuftDicke, which is checked
    // further down.
    QVERIFY(std::fabs(mitte.MantelDicke - 0.1133) < 1e-12);

    const SchAbschnitt &oben = p->schAbschnitte[6];
    QCOMPARE(oben.Laenge, 1.0);
    QVERIFY(oben.AnteileProzent);
    QCOMPARE(oben.AnteileFrei, 100.0);
    // Without insulation the semicolon after the pipe stays. Comparisons of whole strings have to
    // include it.
    QCOMPARE(oben.EinzelSchichten, QStringLiteral("Edelstahl:1:30;"));

    // Die Abschnitte des Benutzers liegen unveraendert beiseite.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(p->erAbschnitteRechnung[i].Seite1, 0.2);
        QCOMPARE(p->erAbschnitteRechnung[i].EinzelSchichten, QStringLiteral("Beton:100:10"));
        QCOMPARE(p->schEinsatzrohr.abschnitte[i].LuftDicke, 12.34);
    }

    // Zuruecktauschen stellt die Abschnitte des Benutzers wieder her.
    berechnung13384.einsatzrohrAbschnitteTauschen();
    // The entries are read again through the project, because the references taken above belong to
    // the state before the swap.
    QCOMPARE(p->anzSchAbsch, 5);
    QCOMPARE(p->schAbschnitte[0].Seite1, 0.2);
    QCOMPARE(p->schAbschnitte[0].EinzelSchichten, QStringLiteral("Beton:100:10"));
}

void TestWandwiderstand::einsatzrohrNichtSanieren()
{
    einsatzrohrProjekt(2, 12.34);
    Projekt *p = Projekt::instanz();
    p->schEinsatzrohr.alleGleich = false;
    p->schEinsatzrohr.abschnitte[1].nichtSanieren = true;
    // A copy and not a reference: einsatzrohrSchichten rewrites the sections in place, and a
    // reference would compare the new section with itself.
    const SchAbschnitt vorher = p->schAbschnitte[1];

    berechnung13384.einsatzrohrSchichten();

    QCOMPARE(p->anzSchAbsch, 2);
    const SchAbschnitt &s = p->schAbschnitte[1];
    QCOMPARE(s.Seite1, vorher.Seite1);
    QCOMPARE(s.EinzelSchichten, vorher.EinzelSchichten);
    QCOMPARE(s.MantelDicke, vorher.MantelDicke);
    // The exception holds for its own section only; the neighbour still gets the pipe's 0.15 m as
    // its inner side.
    QCOMPARE(p->schAbschnitte[0].Seite1, 0.15);
}

// Wand eines Abschnitts je nach Spalt, Daemmung und Hinterlueftung
void TestWandwiderstand::einsatzrohrWandschichten_data()
{
    QTest::addColumn<double>("spalt");
    QTest::addColumn<int>("hinterlueftung");
    QTest::addColumn<int>("daemmung");
    QTest::addColumn<bool>("gestopft");
    QTest::addColumn<QString>("soll");
    QTest::addColumn<double>("luftDicke");

    QTest::newRow("Spalt 12,34 mm") << 12.34 << 0 << 0 << false
                                    << QStringLiteral("Edelstahl:1:30;geschlossener Luftschicht:12.3:5;Beton:100:10")
                                    << 12.34;
    // A gap of 0.1 mm adds no air layer to the wall, yet LuftDicke still reports it.
    QTest::newRow("Spalt 0,1 mm ohne Luftschicht") << 0.1 << 0 << 0 << false
                                                   << QStringLiteral("Edelstahl:1:30;Beton:100:10") << 0.1;
    // The 20 mm of insulation are not taken off the gap: the air layer keeps the full 30 mm.
    QTest::newRow("Daemmung im Spalt") << 30.0 << 0 << 40 << false
                                       << QStringLiteral("Edelstahl:1:30;Mineralwolle:20:40;"
                                                         "geschlossener Luftschicht:30.0:5;Beton:100:10")
                                       << 30.0;
    // Stuffed insulation takes the thickness of the gap, unrounded, in place of the 20 mm entered,
    // and leaves no air, so LuftDicke becomes 0.
    QTest::newRow("gestopfte Daemmung fuellt den Spalt") << 12.34 << 0 << 40 << true
                                                        << QStringLiteral("Edelstahl:1:30;Mineralwolle:12.34:40;Beton:100:10")
                                                        << 0.0;
    // With ventilation the wall ends at the insulation: air gap and shaft wall drop out of the
    // layers, although LuftDicke keeps the 30 mm.
    QTest::newRow("hinterlueftet nur Rohr und Daemmung") << 30.0 << 1 << 40 << false
                                                         << QStringLiteral("Edelstahl:1:30;Mineralwolle:20:40;") << 30.0;
}

void TestWandwiderstand::einsatzrohrWandschichten()
{
    QFETCH(double, spalt);
    QFETCH(int, hinterlueftung);
    QFETCH(int, daemmung);
    QFETCH(bool, gestopft);
    QFETCH(QString, soll);
    QFETCH(double, luftDicke);

    einsatzrohrProjekt(1, spalt);
    Projekt *p = Projekt::instanz();
    p->schornstein.Hinterlueftung = hinterlueftung;
    SchERAbschnitt &r = p->schEinsatzrohr.abschnitte[0];
    // Index 0 means no insulation. Name and thickness are filled in for all rows, so the rows with
    // 0 also show that these two have no effect on their own.
    r.Daemmung = daemmung;
    r.DaemmungBez = QStringLiteral("Mineralwolle");
    r.DaemmungDicke = 20.0;
    r.DaemmungGestopft = gestopft;

    berechnung13384.einsatzrohrSchichten();

    QCOMPARE(p->schAbschnitte[0].EinzelSchichten, soll);
    QCOMPARE(p->schEinsatzrohr.abschnitte[0].LuftDicke, luftDicke);
}

// Ein System-Rohr mit WdW 0,1 m²K/W traegt quadratisch genau 0,1 bei.
void TestWandwiderstand::einsatzrohrSystemGenauWdW()
{
    einsatzrohrProjekt(1, 0.0);
    Projekt *p = Projekt::instanz();
    // Ventilation keeps the shaft out of the layers, so the resistance calculated below is that of
    // the pipe alone.
    p->schornstein.Hinterlueftung = 1;
    SchERAbschnitt &r = p->schEinsatzrohr.abschnitte[0];
    r.Form = 1;
    r.istSystem = true;
    r.Hersteller = QStringLiteral("Hersteller");
    r.Typ = QStringLiteral("Typ");
    r.WdW = 0.1;
    r.WRauhigkeit = 0.0005;

    berechnung13384.einsatzrohrSchichten();

    const SchAbschnitt &s = p->schAbschnitte[0];
    // Index -1 marks a layer that brings its own conductivity. It is derived backwards from the
    // WdW with the factor for square sections: 1.1 * 0.15/(2 * 0.1) * ln(0.152/0.15) = about
    // 0.0109. Feeding the string back into waermedurchlasswiderstand must return 0.1.
    QVERIFY(s.EinzelSchichten.startsWith(QStringLiteral("Hersteller, Typ:1:-1:")));
    QVERIFY(std::fabs(s.DhA - 0.152) < 1e-12);
    QCOMPARE(s.rauhigkeit(), 0.0005);
    bool abh = true;
    const double R = waermedurchlasswiderstand(s.EinzelSchichten, s.Dh, s.Umfang, s.Form, s.Laenge, 200.0, 15.0,
                                               20.0, 8.0, &abh);
    QVERIFY2(std::fabs(R - 0.1) < 1e-6, qPrintable(QString::number(R, 'g', 10)));
}

// Ein Schacht aus einem System: im Rechenabschnitt ist die Abgasseite das
// Rohr (Rauigkeit der Tabellenzeile 4: 0,0015 m), der Schacht eine Schicht
// mit lambda = 0,2/(2*0,3) ln(0,3/0,2) = 0,135155.
void TestWandwiderstand::einsatzrohrSchachtSystemRauigkeitVomRohr()
{
    einsatzrohrProjekt(1, 0.0);
    Projekt *p = Projekt::instanz();
    SchAbschnitt &schacht = p->schAbschnitte[0];
    schacht.istEinzelSchichten = false;
    schacht.istSystem = true;
    // This roughness of the shaft must not appear in the result; the last check expects the pipe's
    // value instead.
    schacht.WRauhigkeit = 0.0001;
    schacht.WdW = 0.3;
    schacht.MantelDicke = 0.05;
    schacht.DhA = 0.3;
    schacht.Hersteller = QStringLiteral("S");
    schacht.Typ = QStringLiteral("Schacht");
    p->schEinsatzrohr.abschnitte[0].Rauhigkeit = 4;

    berechnung13384.einsatzrohrSchichten();

    const SchAbschnitt &s = p->schAbschnitte[0];
    // The shaft's conductivity comes from its own diameters 0.2 and 0.3 m, not from the pipe's
    // 0.15 m, and its MantelDicke of 0.05 m appears as 50 mm.
    QCOMPARE(s.EinzelSchichten, QStringLiteral("Edelstahl:1:30;S, Schacht:50:-1:0.135155"));
    QCOMPARE(s.rauhigkeit(), 0.0015);
}

// Zu kurze Teile unter (0,05 m) und ueber (0,04 m) dem Schacht verlaengern den
// ersten und den letzten Abschnitt; oben zaehlt die Verlaengerung als Freianteil:
// Frei (2 * 10 % + 0,04)/2,04 = 11,7647 %, Warm 90 % * 2/2,04 = 88,2353 %.
void TestWandwiderstand::einsatzrohrKurzeTeileVerlaengern()
{
    einsatzrohrProjekt(2, 0.0);
    Projekt *p = Projekt::instanz();
    p->schEinsatzrohr.LaengeUnter = 0.05;
    p->schEinsatzrohr.LaengeUeber = 0.04;
    // Only used to set up the section. After the calculation the entry is fetched again from the
    // project.
    SchAbschnitt &oberer = p->schAbschnitte[1];
    oberer.AnteileProzent = true;
    oberer.AnteileFrei = 10.0;
    oberer.AnteileWarm = 90.0;
    oberer.AnteileKalt = 0.0;

    berechnung13384.einsatzrohrSchichten();

    // No sections are added here, unlike the 0.5 m and 1.0 m parts in einsatzrohrSiebenAbschnitte,
    // which became sections of their own.
    QCOMPARE(p->anzSchAbsch, 2);
    QVERIFY(std::fabs(p->schAbschnitte[0].Laenge - 2.05) < 1e-12);
    QVERIFY(std::fabs(p->schAbschnitte[0].Hoehe - 2.05) < 1e-12);
    const SchAbschnitt &s = p->schAbschnitte[1];
    QVERIFY(std::fabs(s.Laenge - 2.04) < 1e-12);
    // In metres: 0.2 of the old 2 m were in the open, plus 0.04, makes 0.24 of 2.04. The warm 1.8
    // m stay as they are but weigh less, so the shares still add up to 100 %.
    QVERIFY(std::fabs(s.AnteileFrei - 11.764706) < 1e-5);
    QVERIFY(std::fabs(s.AnteileWarm - 88.235294) < 1e-5);
}

// This main runs on a QCoreApplication, so the tests need no display. The moc include has to
// follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWandwiderstand)
#include "tst_wandwiderstand.moc"
