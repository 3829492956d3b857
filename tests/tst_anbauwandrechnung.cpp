// Wandtemperaturrechnung der Anbauwand (stationaer und zeitlich), ihre
// Kurve und der Ausdruck mit dem Kurvenbild.
#include "datensaetze/anbauwanddaten.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "anbauwand_baustoffe.h"
#include "aufbau/normbaustoff.h"
#include "kern/schluessel.h"
#include "testumgebung.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

QStringList meldungen;

void merkeMeldung(Meldung::Art, const QString &, const QString &text)
{
    meldungen << text;
}

using namespace AnbauwandBaustoffe;
// Dazu die Sonderfaelle dieser Tests
enum {
    Platte = 103,        // nur Waermedurchlasswiderstand 0.2 m2 K/W
    OhneLambda = 105,    // Tabelle mit 0: keine Leitfaehigkeit
    OhneKapazitaet = 106,
    Unbekannt = 9999,    // nicht im Katalog
};

AnbauWandSchicht lage(const QString &name, double dicke, int index, int art = 0)
{
    AnbauWandSchicht s;
    s.Bezeichnung = name;
    s.Dicke = dicke;
    s.Index = index;
    s.Art = art;
    return s;
}

// Eine Wand mit den ueblichen Uebergaengen: innen 300 Grad C und 12 W/(m2 K),
// aussen 20 Grad C und 8 W/(m2 K).
AnbauWandDaten wand(const QList<AnbauWandSchicht> &schichten, double sollSek = 0.0)
{
    AnbauWandDaten w;
    w.rechenSchichten = schichten;
    w.T_i = 300.0;
    w.T_a = 20.0;
    w.alpha_i = 12.0;
    w.alpha_a = 8.0;
    w.sollSek = sollSek;
    return w;
}

struct Punkt
{
    double x;
    double T;
    QString name;
};

QList<Punkt> punkte(const QString &text)
{
    QList<Punkt> liste;
    for (const QString &teil : text.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
        const QStringList f = teil.split(QLatin1Char(';'));
        liste.append({f.value(0).toDouble(), f.value(1).toDouble(), f.value(2)});
    }
    return liste;
}

bool nahe(double a, double b, double toleranz)
{
    return std::fabs(a - b) <= toleranz;
}

} // namespace

class TstAnbauWandRechnung : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;
    BaustoffKatalog katalog{QString(), QString()};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // stationaer
    void stationaerZweiSchichten();
    void stationaerRohr_data();
    void stationaerRohr();
    void stationaerEigeneLeitfaehigkeit();
    void stationaerLeitfaehigkeitBeiTemperatur();
    void stationaerOhneLeitfaehigkeit();
    void stationaerFehlendeAngaben_data();
    void stationaerFehlendeAngaben();
    void stationaerNullGrad_data();
    void stationaerNullGrad();
    void stationaerSchonKonvergiert();

    // zeitlich
    void quellTemperatur_data();
    void quellTemperatur();
    void zellenUndZeitschritt_data();
    void zellenUndZeitschritt();
    void zweiSchichtenGemeinsamerSchritt();
    void kuerzerAlsEinSchritt();
    void gleicheTemperaturen();
    void stoffwerte();
    void ohneStoffwerte_data();
    void ohneStoffwerte();
    void langeRechnungWirdStationaer();
    void langeRechnungBleibtBegrenzt();
    void ausduennenAendertNichts();
    void zuFein();
    void zeitlichLeitfaehigkeitBeiTemperatur();

    // Kurve
    void kurveStationaer();
    void kurveAnfangszustand();
    void kurveEndzustand();
    void maxTemperatur();

    // Ausdruck
    void ausdruckForm_data();
    void ausdruckForm();
    void ausdruckZweiSchichten();
    void ausdruckZeitlichMitProgramm();
    void ausdruckErgebnis_data();
    void ausdruckErgebnis();
    void ausdruckZeilenblock();
    void urteilNachDenAngaben();
    void ausdruckKurve_data();
    void ausdruckKurve();
    void ausdruckBild();
};

void TstAnbauWandRechnung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");

    eintragen(katalog);
    NormBaustoff platte = baustoff(Platte, "Platte", -1.0, 1000.0, 1.0);
    platte.WDW = 0.2;
    katalog.baustoffe.insert(Platte, platte);
    NormBaustoff ohneLambda = baustoff(OhneLambda, "OhneLambda", -1.0, 1000.0, 1.0);
    ohneLambda.LambdaBer = QStringLiteral("20#0;800#0");
    katalog.baustoffe.insert(OhneLambda, ohneLambda);
    katalog.baustoffe.insert(OhneKapazitaet, baustoff(OhneKapazitaet, "OhneKapazitaet", 1.0, 1000.0, 0.0));
    BaustoffKatalog::setzeInstanz(&katalog);

    Meldung::setzeAnzeige(merkeMeldung);
}

void TstAnbauWandRechnung::cleanupTestCase()
{
    BaustoffKatalog::setzeInstanz(nullptr);
    Meldung::setzeAnzeige(nullptr);
}

void TstAnbauWandRechnung::init()
{
    meldungen.clear();
}

// ---------------------------------------------------------------------------
// stationaer
// ---------------------------------------------------------------------------

void TstAnbauWandRechnung::stationaerZweiSchichten()
{
    // Ebene Wand, 50 mm Schamotte (lambda 1) und 50 mm Daemmung (lambda 0.05).
    // Von Hand: R = 1/12 + 0.05/1 + 0.05/0.05 + 1/8 = 1.2583333 m2 K/W,
    // k = 1/R = 0.7947020 W/(m2 K). Der erste Durchgang (k = 0) setzt k = 1/R,
    // der zweite trifft 1 - k R = 0 und endet.
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte), lage("Daemmung", 50, Daemmung)});
    QCOMPARE(w.berechnen(), 1);

    const double R = 1.0 / 12.0 + 0.05 + 1.0 + 0.125;
    const double k = 1.0 / R;
    QVERIFY(nahe(w.kWert, k, 1e-9));
    const QList<AnbauWandSchicht> &s = w.rechenSchichten;
    QCOMPARE(s[0].Lambda, 1.0);
    QCOMPARE(s[1].Lambda, 0.05);
    QVERIFY(nahe(s[0].WdW, 0.05, 1e-12));
    QVERIFY(nahe(s[1].WdW, 1.0, 1e-12));
    // T = T_i - (T_i - T_a) k R_bis_hier: 281.457, 270.331, 47.815 Grad C
    QVERIFY(nahe(s[0].T_l, 300.0 - 280.0 * k / 12.0, 1e-9));
    QVERIFY(nahe(s[0].T_r, 300.0 - 280.0 * k * (1.0 / 12.0 + 0.05), 1e-9));
    QVERIFY(nahe(s[1].T_l, s[0].T_r, 1e-12));
    QVERIFY(nahe(s[1].T_r, 300.0 - 280.0 * k * (1.0 / 12.0 + 1.05), 1e-9));
    QVERIFY(nahe(s[1].T_r, 47.815, 1e-3));
    QVERIFY(w.fehlerText.isEmpty());
}

void TstAnbauWandRechnung::stationaerRohr_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("wdw0");
    QTest::addColumn<double>("wdw1");

    // 50 mm Schamotte auf d_i = 0.2 m, dann 20 mm Platte (R = 0.2 m2 K/W).
    // Schamotte: r = d_i f/(2 lambda) ln(0.3/0.2), f = 1.1 nur quadratisch und
    // rechteckig. Platte auf dem Durchmesser 0.3 m: ihr Widerstand, auf die
    // Innenflaeche bezogen, ist fuer jede Form 0.2 * 0.2/0.3 = 0.133333.
    const double ln = std::log(1.5);
    QTest::newRow("rund") << 1 << 0.1 * ln << 0.2 * 0.2 / 0.3;
    QTest::newRow("quadratisch") << 2 << 0.11 * ln << 0.2 * 0.2 / 0.3;
    QTest::newRow("rechteckig") << 3 << 0.11 * ln << 0.2 * 0.2 / 0.3;
    QTest::newRow("oval") << 4 << 0.1 * ln << 0.2 * 0.2 / 0.3;
    // Ebene Wand: t/lambda, und die Platte hat genau ihren Widerstand (eine
    // ebene Wand hat keinen Durchmesser, auch nicht hinter der ersten Schicht).
    QTest::newRow("eben") << 0 << 0.05 << 0.2;
}

void TstAnbauWandRechnung::stationaerRohr()
{
    QFETCH(int, form);
    QFETCH(double, wdw0);
    QFETCH(double, wdw1);

    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte), lage("Platte", 20, Platte)});
    w.Form = form;
    w.d_i = 0.2;   // bei der ebenen Wand eine uebrig gebliebene Weite: sie zaehlt nicht
    QCOMPARE(w.berechnen(), 1);
    QVERIFY2(nahe(w.rechenSchichten[0].WdW, wdw0, 1e-9), qPrintable(QString::number(w.rechenSchichten[0].WdW)));
    QVERIFY2(nahe(w.rechenSchichten[1].WdW, wdw1, 1e-9), qPrintable(QString::number(w.rechenSchichten[1].WdW)));

    // Der aeussere Uebergang zaehlt mit d_i/(Aussenmass alpha_a).
    const double R = 1.0 / 12.0 + wdw0 + wdw1 + (form == 0 ? 1.0 / 8.0 : 0.2 / (0.34 * 8.0));
    QVERIFY(std::fabs(1.0 - w.kWert * R) < 0.02);
}

void TstAnbauWandRechnung::stationaerEigeneLeitfaehigkeit()
{
    // Schichten ohne Katalogbaustoff rechnen mit dem, was sie mitbringen: die
    // erste mit ihrem Lambda 0.5 (r = 0.05/0.5 = 0.1), die zweite mit ihrem
    // Widerstand 0.4 (lambda = 0.1/0.4 = 0.25). Keine uebernimmt den
    // Widerstand der Schicht davor.
    AnbauWandSchicht eigen = lage("Eigen", 50, -1);
    eigen.Lambda = 0.5;
    AnbauWandSchicht fremd = lage("Fremd", 100, Unbekannt);
    fremd.WdW = 0.4;
    AnbauWandDaten w = wand({eigen, fremd});
    QCOMPARE(w.berechnen(), 1);

    QVERIFY(nahe(w.rechenSchichten[0].WdW, 0.1, 1e-12));
    QVERIFY(nahe(w.rechenSchichten[1].WdW, 0.4, 1e-12));
    QVERIFY(nahe(w.rechenSchichten[1].Lambda, 0.25, 1e-12));
    // R = 1/12 + 0.1 + 0.4 + 1/8 = 0.7083333
    const double R = 1.0 / 12.0 + 0.5 + 0.125;
    QVERIFY(nahe(w.kWert, 1.0 / R, 1e-9));
    QVERIFY(nahe(w.rechenSchichten[1].T_r, 300.0 - 280.0 * (1.0 / 12.0 + 0.5) / R, 1e-9));
}

// Im Beharrungszustand rechnet jede Schicht mit der Leitfaehigkeit ihres
// Baustoffs bei der Temperatur ihrer Flaeche zur Quelle (aus dem k-Wert des
// vorigen Durchgangs), nicht bei der Temperatur der Quelle. 50 mm Schamotte
// und 40 mm Daemmung mit Stuetzstellen, Quelle 300 °C, Startwert k = 0. Die
// Zahlen aus tests/referenz/wand_instationaer.py (stationaer: drei
// Durchgaenge); alle Leitfaehigkeiten bei 300 °C gaeben die Aussenseite
// 64,21 °C und k 1,263 statt 62,63 °C und 1,179.
void TstAnbauWandRechnung::stationaerLeitfaehigkeitBeiTemperatur()
{
    AnbauWandDaten w = wand({lage("Schamotte", 50, SchamotteT), lage("Daemmung", 40, DaemmungT)});
    QCOMPARE(w.berechnen(), 1);
    const QList<AnbauWandSchicht> &s = w.rechenSchichten;
    QVERIFY2(nahe(s[0].Lambda, 0.986247, 1e-6), qPrintable(QString::number(s[0].Lambda, 'g', 9)));
    QVERIFY2(nahe(s[1].Lambda, 0.068364, 1e-6), qPrintable(QString::number(s[1].Lambda, 'g', 9)));
    QVERIFY2(nahe(s[0].T_l, 272.4940, 1e-3), qPrintable(QString::number(s[0].T_l, 'g', 9)));
    QVERIFY2(nahe(s[1].T_l, 255.7602, 1e-3), qPrintable(QString::number(s[1].T_l, 'g', 9)));
    QVERIFY2(nahe(s[1].T_r, 62.6339, 1e-3), qPrintable(QString::number(s[1].T_r, 'g', 9)));
    QVERIFY2(nahe(w.kWert, 1.178830, 1e-6), qPrintable(QString::number(w.kWert, 'g', 9)));
    QVERIFY(nahe(s[1].WdW, 0.04 / s[1].Lambda, 1e-12));
}

void TstAnbauWandRechnung::stationaerOhneLeitfaehigkeit()
{
    // Eine Schicht ohne jede Leitfaehigkeit: keine Zahlen, ein Grund, und die
    // Schichten bleiben, wie sie waren.
    AnbauWandSchicht schamotte = lage("Schamotte", 50, Schamotte);
    schamotte.T_l = -1.0;
    AnbauWandDaten w = wand({schamotte, lage("Nichts", 30, Unbekannt)});
    w.kWert = 0.5;
    QCOMPARE(w.berechnen(), 0);
    QVERIFY(w.fehlerText.contains(QStringLiteral("„Nichts“")));
    QCOMPARE(w.rechenSchichten[0].T_l, -1.0);
    QCOMPARE(w.rechenSchichten[0].Lambda, -1.0);
    QCOMPARE(w.kWert, 0.5);
}

// 0 °C ist eine Temperatur, kein fehlender Wert (eine Aussenwand im
// Winter). Zwei Schichten wie oben, R = 1,2583333 m² K/W, k = 1/R: die
// Aussenseite T = T_i - (T_i - T_a) k (1/12 + 1,05).
void TstAnbauWandRechnung::stationaerNullGrad_data()
{
    QTest::addColumn<double>("innen");
    QTest::addColumn<double>("aussen");
    QTest::newRow("aussen 0 °C") << 300.0 << 0.0;
    QTest::newRow("innen 0 °C, aussen Frost") << 0.0 << -20.0;
}

void TstAnbauWandRechnung::stationaerNullGrad()
{
    QFETCH(double, innen);
    QFETCH(double, aussen);
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte), lage("Daemmung", 50, Daemmung)});
    w.T_i = innen;
    w.T_a = aussen;
    QCOMPARE(w.berechnen(), 1);
    const double k = 1.0 / (1.0 / 12.0 + 0.05 + 1.0 + 0.125);
    QVERIFY(nahe(w.rechenSchichten[1].T_r, innen - (innen - aussen) * k * (1.0 / 12.0 + 1.05), 1e-9));
    QVERIFY(w.fehlerText.isEmpty());
}

void TstAnbauWandRechnung::stationaerFehlendeAngaben_data()
{
    QTest::addColumn<QString>("was");
    QTest::newRow("keine Schichten") << "schichten";
    QTest::newRow("alpha_i 0") << "alpha_i";
    QTest::newRow("alpha_a 0") << "alpha_a";
}

void TstAnbauWandRechnung::stationaerFehlendeAngaben()
{
    QFETCH(QString, was);
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte)});
    w.kWert = 0.7;
    if (was == "schichten")
        w.rechenSchichten.clear();
    else if (was == "alpha_i")
        w.alpha_i = 0.0;
    else
        w.alpha_a = 0.0;

    QVERIFY(!w.berechneStationaer());
    QCOMPARE(w.kWert, 0.7);
    if (!w.rechenSchichten.isEmpty()) {
        QCOMPARE(w.rechenSchichten[0].Lambda, -1.0);
        QCOMPARE(w.rechenSchichten[0].T_l, 0.0);
    }
    // Ohne Rechnung meldet berechnen auch kein Ergebnis.
    QCOMPARE(w.berechnen(), 0);
    QVERIFY(!w.fehlerText.isEmpty());
    QVERIFY(meldungen.isEmpty());
}

void TstAnbauWandRechnung::stationaerSchonKonvergiert()
{
    // Liegt der Startwert schon innerhalb 2 %, bleibt er stehen: R = 0.2583333
    // (50 mm Schamotte), k R = 1.01.
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte)});
    const double R = 1.0 / 12.0 + 0.05 + 0.125;
    w.kWert = 1.01 / R;
    QCOMPARE(w.berechnen(), 1);
    QCOMPARE(w.kWert, 1.01 / R);
    QVERIFY(nahe(w.rechenSchichten[0].T_l, 300.0 - 280.0 * w.kWert / 12.0, 1e-9));
}

// ---------------------------------------------------------------------------
// zeitlich
// ---------------------------------------------------------------------------

void TstAnbauWandRechnung::quellTemperatur_data()
{
    QTest::addColumn<bool>("programm");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("T");

    QTest::newRow("ohne Programm") << false << 5000.0 << 300.0;
    // Schritte (10 min, 500 Grad C) und (20 min, 200 Grad C), danach T_start
    QTest::newRow("Beginn") << true << 0.0 << 500.0;
    QTest::newRow("kurz vor 600 s") << true << 599.9 << 500.0;
    QTest::newRow("600 s") << true << 600.0 << 200.0;
    QTest::newRow("kurz vor 1800 s") << true << 1799.9 << 200.0;
    QTest::newRow("1800 s") << true << 1800.0 << 20.0;
    QTest::newRow("spaeter") << true << 9000.0 << 20.0;
}

void TstAnbauWandRechnung::quellTemperatur()
{
    QFETCH(bool, programm);
    QFETCH(double, t);
    QFETCH(double, T);
    AnbauWandDaten w = wand({});
    w.T_start = 20.0;
    if (programm)
        w.quellProgramm = {qMakePair(10.0, 500.0), qMakePair(20.0, 200.0)};
    QCOMPARE(w.quellTemperatur(t), T);
}

void TstAnbauWandRechnung::zellenUndZeitschritt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("dicke");
    QTest::addColumn<double>("zeitSchritt");
    QTest::addColumn<int>("zellen");

    // a = 5e-7 m2/s, dt = w^2/(2a), danach w = sqrt(2 a dt) und die Anzahl
    // Dicke/w gerundet.
    // bis 5 mm eine Zelle: w = 0.005 m, dt = 25 s
    QTest::newRow("5 mm") << int(Schamotte) << 5.0 << 25.0 << 1;
    // 6 bis 20 mm zwei Zellen: w = 0.003 m, dt = 9 s / w = 0.01 m, dt = 100 s
    QTest::newRow("6 mm") << int(Schamotte) << 6.0 << 9.0 << 2;
    QTest::newRow("20 mm") << int(Schamotte) << 20.0 << 100.0 << 2;
    // darueber zwoelf: w = 0.00175 m, dt = 3.0625 s
    QTest::newRow("21 mm") << int(Schamotte) << 21.0 << 3.0625 << 12;
    // Daemmung: lambda/alpha_i = 0.0041667 m < 0.005 m begrenzt die Zelle,
    // dt = 0.0041667^2/1e-6 = 17.3611 s; 5 mm / 4.1667 mm = 1.2 -> eine Zelle
    QTest::newRow("Uebergang begrenzt") << int(Daemmung) << 5.0 << (0.05 / 12.0) * (0.05 / 12.0) / 1e-6 << 1;
}

void TstAnbauWandRechnung::zellenUndZeitschritt()
{
    QFETCH(int, index);
    QFETCH(double, dicke);
    QFETCH(double, zeitSchritt);
    QFETCH(int, zellen);

    AnbauWandDaten w = wand({lage("Schicht", dicke, index)}, 3600.0);
    QCOMPARE(w.berechnen(), 1);
    QVERIFY(nahe(w.zeitSchritt, zeitSchritt, 1e-9 * zeitSchritt));
    const AnbauWandSchicht &s = w.rechenSchichten[0];
    QCOMPARE(s.zellAnzahl, zellen);
    QCOMPARE(s.ersterKnoten, 1);
    QVERIFY(nahe(s.zellDicke, dicke / 1000.0 / zellen, 1e-15));
    QCOMPARE(w.knotenAnzahl, zellen + 2);
    QCOMPARE(w.knotenAbstand.size(), zellen + 3);
    // Die Uebergaenge als Ersatzdicken bleiben positiv.
    QVERIFY(nahe(w.knotenAbstand.first(), s.Lambda / 12.0 - s.zellDicke / 2.0, 1e-15));
    QVERIFY(nahe(w.knotenAbstand.last(), s.Lambda / 8.0 - s.zellDicke / 2.0, 1e-15));
    QVERIFY(w.knotenAbstand.first() > 0.0 && w.knotenAbstand.last() > 0.0);
    // floor(3600/dt) + 1 Schritte
    QCOMPARE(w.schrittAnzahl, qint64(std::floor(3600.0 / zeitSchritt + 1e-9)) + 1);
}

void TstAnbauWandRechnung::zweiSchichtenGemeinsamerSchritt()
{
    // 20 mm Schamotte (Start 2 Zellen, dt 100 s) und 60 mm Daemmung (Start 12
    // Zellen zu 5 mm, dt 25 s): gemeinsam dt = 25 s, w = 5 mm, also 4 und 12
    // Zellen, 18 Knoten.
    AnbauWandDaten w = wand({lage("Schamotte", 20, Schamotte), lage("Daemmung", 60, Daemmung)}, 600.0);
    QCOMPARE(w.berechnen(), 1);
    QVERIFY(nahe(w.zeitSchritt, 25.0, 1e-9));
    QCOMPARE(w.rechenSchichten[0].zellAnzahl, 4);
    QCOMPARE(w.rechenSchichten[1].zellAnzahl, 12);
    QCOMPARE(w.rechenSchichten[1].ersterKnoten, 5);
    QCOMPARE(w.knotenAnzahl, 18);
    QVERIFY(nahe(w.knotenAbstand[5], 0.005, 1e-15));
    QVERIFY(nahe(w.knotenAbstand[18], 0.05 / 8.0 - 0.0025, 1e-15));
    // 600/25 = 24: die Startzeiten 0 ... 600 s sind 25 Schritte, 26 Profile
    QCOMPARE(w.schrittAnzahl, qint64(25));
    QCOMPARE(w.temperaturProfile.size(), 26);
    QCOMPARE(w.profilZeiten.last(), 625.0);
    QVERIFY(w.rechenSchichten[0].T_l > w.rechenSchichten[0].T_r);
}

void TstAnbauWandRechnung::kuerzerAlsEinSchritt()
{
    // 5 mm Schamotte braucht 25 s je Schritt; 10 s Rechenzeit: dt = 10 s, zwei
    // Schritte, drei Profile (0, 10, 20 s). w = sqrt(2 a 10) = 3.16 mm, also
    // 1.58 -> zwei Zellen.
    AnbauWandDaten w = wand({lage("Schamotte", 5, Schamotte)}, 10.0);
    QCOMPARE(w.berechnen(), 1);
    QCOMPARE(w.zeitSchritt, 10.0);
    QCOMPARE(w.schrittAnzahl, qint64(2));
    QCOMPARE(w.temperaturProfile.size(), 3);
    QCOMPARE(w.profilZeiten, QVector<double>({0.0, 10.0, 20.0}));
    QCOMPARE(w.rechenSchichten[0].zellAnzahl, 2);
    QCOMPARE(w.T_start, 20.0);
}

void TstAnbauWandRechnung::gleicheTemperaturen()
{
    // Der k-Wert bezieht sich auf T_i - T_a; sind beide gleich, gibt es
    // keinen (0), der Verlauf unter dem Programm aber schon.
    AnbauWandDaten w = wand({lage("Schamotte", 20, Schamotte)}, 1200.0);
    w.T_i = 20.0;
    w.quellProgramm = {qMakePair(10.0, 400.0)};
    QCOMPARE(w.berechnen(), 1);
    QCOMPARE(w.kWert, 0.0);
    QVERIFY(w.rechenSchichten[0].T_l > 20.0 && std::isfinite(w.rechenSchichten[0].T_l));
}

void TstAnbauWandRechnung::stoffwerte()
{
    // Ohne Katalogbaustoff: cp 1000, rho 2000. Ein Baustoff ohne
    // Leitfaehigkeit mit 0.5 m2 K/W auf 50 mm: lambda 0.1, der Widerstand
    // bleibt. Die Leitfaehigkeit aus dem Katalog setzt WdW = t/lambda.
    AnbauWandSchicht ohne = lage("Ohne", 10, 0);
    ohne.Lambda = 1.0;
    AnbauWandSchicht widerstand = lage("Widerstand", 50, OhneLambda);
    widerstand.WdW = 0.5;
    AnbauWandDaten w = wand({ohne, widerstand, lage("Schamotte", 40, Schamotte)}, 60.0);
    QCOMPARE(w.berechnen(), 1);
    QCOMPARE(w.rechenSchichten[0].cp, 1000.0);
    QCOMPARE(w.rechenSchichten[0].rho, 2000.0);
    QVERIFY(nahe(w.rechenSchichten[1].Lambda, 0.1, 1e-12));
    QCOMPARE(w.rechenSchichten[1].WdW, 0.5);
    QCOMPARE(w.rechenSchichten[1].cp, 1000.0);
    QCOMPARE(w.rechenSchichten[1].rho, 1000.0);
    QCOMPARE(w.rechenSchichten[2].Lambda, 1.0);
    QVERIFY(nahe(w.rechenSchichten[2].WdW, 0.04, 1e-15));

    // Ohne Widerstand gibt es keine Leitfaehigkeit: 0, die Schichten davor
    // sind vorbereitet, gerechnet wird nicht.
    AnbauWandDaten x = wand({lage("Schamotte", 40, Schamotte), lage("OhneLambda", 50, OhneLambda)}, 60.0);
    QCOMPARE(x.berechnen(), 0);
    QCOMPARE(x.rechenSchichten[0].Lambda, 1.0);
    QVERIFY(x.temperaturProfile.isEmpty());
    QVERIFY(x.fehlerText.contains(QStringLiteral("„OhneLambda“")));
}

void TstAnbauWandRechnung::ohneStoffwerte_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("dicke");
    QTest::addColumn<double>("alpha_i");

    QTest::newRow("Dichte 0") << int(OhneDichte) << -1.0 << 30.0 << 12.0;
    QTest::newRow("Waermekapazitaet 0") << int(OhneKapazitaet) << -1.0 << 30.0 << 12.0;
    // eigenes Lambda, aber der Katalog kennt den Baustoff nicht: rho = cp = 0
    QTest::newRow("unbekannter Baustoff") << int(Unbekannt) << 0.8 << 30.0 << 12.0;
    QTest::newRow("ohne Dicke") << int(Schamotte) << -1.0 << 0.0 << 12.0;
    QTest::newRow("alpha_i 0") << int(Schamotte) << -1.0 << 30.0 << 0.0;
}

void TstAnbauWandRechnung::ohneStoffwerte()
{
    QFETCH(int, index);
    QFETCH(double, lambda);
    QFETCH(double, dicke);
    QFETCH(double, alpha_i);

    // Mit diesen Angaben gaebe es keinen Zeitschritt (oder einen
    // unendlichen Uebergang): die Rechnung endet sofort ohne Zahlen.
    AnbauWandSchicht s = lage("Problem", dicke, index);
    s.Lambda = lambda;
    AnbauWandDaten w = wand({lage("Schamotte", 20, Schamotte), s}, 3600.0);
    w.alpha_i = alpha_i;
    // Ergebnisse einer frueheren Rechnung duerfen nicht stehen bleiben.
    w.temperaturProfile = {QVector<double>(4, 50.0)};
    w.knotenAnzahl = 4;
    QCOMPARE(w.berechnen(), 0);
    QVERIFY(!w.fehlerText.isEmpty());
    QVERIFY(w.temperaturProfile.isEmpty());
    QCOMPARE(w.knotenAnzahl, 0);
    if (alpha_i > 0.0) {
        QVERIFY(w.fehlerText.contains(QStringLiteral("„Problem“")));
        QCOMPARE(meldungen, QStringList{w.fehlerText});
        // Dieselbe Meldung nicht bei jeder Neuberechnung
        QCOMPARE(w.berechnen(), 0);
        QCOMPARE(meldungen.size(), 1);
    }
}

void TstAnbauWandRechnung::langeRechnungWirdStationaer()
{
    // 20 mm Schamotte und 30 mm Daemmung, 10 Stunden bei 300 Grad C: die
    // Zeitkonstante liegt bei einer Stunde, das Profil ist dann stationaer.
    // Von Hand: R = 1/12 + 0.02 + 0.6 + 0.125 = 0.8283333, q = 280/R =
    // 338.03 W/m2; Innenflaeche 300 - q/12 = 271.83, Grenze Schamotte/Daemmung
    // 300 - q (1/12 + 0.02) = 265.07, Aussenflaeche 20 + q/8 = 62.25 Grad C.
    // Die Daemmung traegt fast den ganzen Temperaturabfall.
    AnbauWandDaten w = wand({lage("Schamotte", 20, Schamotte), lage("Daemmung", 30, Daemmung)}, 36000.0);
    QCOMPARE(w.berechnen(), 1);
    const double R = 1.0 / 12.0 + 0.02 + 0.6 + 0.125;
    const double q = 280.0 / R;
    QVERIFY2(nahe(w.rechenSchichten[0].T_l, 300.0 - q / 12.0, 0.3), qPrintable(QString::number(w.rechenSchichten[0].T_l)));
    QVERIFY2(nahe(w.rechenSchichten[0].T_r, 300.0 - q * (1.0 / 12.0 + 0.02), 0.3),
             qPrintable(QString::number(w.rechenSchichten[0].T_r)));
    QCOMPARE(w.rechenSchichten[1].T_l, w.rechenSchichten[0].T_r);
    QVERIFY2(nahe(w.rechenSchichten[1].T_r, 20.0 + q / 8.0, 0.3), qPrintable(QString::number(w.rechenSchichten[1].T_r)));
}

void TstAnbauWandRechnung::langeRechnungBleibtBegrenzt()
{
    // 8 Stunden mit 2 mm Stahl vor 100 mm Schamotte: der Stahl erzwingt
    // dt = 0.002^2/(2 * 50/(7850*460)) = 0.1444 s, rund 200000 Schritte.
    // Gespeichert wird nur ein Teil der Profile, der erste und der letzte immer.
    AnbauWandDaten w = wand({lage("Stahl", 2, Stahl), lage("Schamotte", 100, Schamotte)}, 8 * 3600.0);
    QCOMPARE(w.berechnen(), 1);
    const double dt = 0.002 * 0.002 / (2.0 * 50.0 / (7850.0 * 460.0));
    QVERIFY(nahe(w.zeitSchritt, dt, 1e-12));
    QCOMPARE(w.schrittAnzahl, qint64(std::floor(8 * 3600.0 / dt)) + 1);
    QVERIFY(w.temperaturProfile.size() <= w.maxProfile);
    QVERIFY(w.temperaturProfile.size() > w.maxProfile / 2);
    QCOMPARE(w.profilZeiten.size(), w.temperaturProfile.size());
    QCOMPARE(w.profilZeiten.first(), 0.0);
    QVERIFY(nahe(w.profilZeiten.last(), w.schrittAnzahl * dt, 1e-6));
    for (int i = 1; i < w.profilZeiten.size(); ++i)
        QVERIFY(w.profilZeiten[i] > w.profilZeiten[i - 1]);
    for (const QVector<double> &T : w.temperaturProfile)
        QCOMPARE(T.size(), w.knotenAnzahl);
    // Die Wand waermt sich von unten an das stationaere Profil heran: von
    // Hand R = 1/12 + 0.002/50 + 0.1 + 0.125 = 0.30837, q = 280/R = 908.0 W/m2,
    // Innenflaeche 300 - q/12 = 224.3, Aussenflaeche 20 + q/8 = 133.5 Grad C.
    QVERIFY(w.rechenSchichten[0].T_l > 200.0 && w.rechenSchichten[0].T_l < 224.3);
    QVERIFY(w.rechenSchichten[1].T_r > 100.0 && w.rechenSchichten[1].T_r < 133.5);
    QVERIFY(std::isfinite(w.kWert) && w.kWert > 0.0);
}

void TstAnbauWandRechnung::ausduennenAendertNichts()
{
    // Dieselbe Rechnung mit allen Profilen und mit hoechstens 10: gleiche
    // Ergebnisse, und die gespeicherten Profile sind die der gleichen Zeiten.
    const QList<AnbauWandSchicht> schichten = {lage("Schamotte", 5, Schamotte), lage("Daemmung", 30, Daemmung)};
    AnbauWandDaten alle = wand(schichten, 3600.0);
    alle.quellProgramm = {qMakePair(20.0, 600.0)};
    AnbauWandDaten wenige = alle;
    wenige.maxProfile = 10;
    QCOMPARE(alle.berechnen(), 1);
    QCOMPARE(wenige.berechnen(), 1);

    QCOMPARE(alle.temperaturProfile.size(), int(alle.schrittAnzahl) + 1);
    QVERIFY(wenige.temperaturProfile.size() <= 10);
    QCOMPARE(wenige.kWert, alle.kWert);
    QCOMPARE(wenige.summeDeltaT, alle.summeDeltaT);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(wenige.rechenSchichten[k].T_l, alle.rechenSchichten[k].T_l);
        QCOMPARE(wenige.rechenSchichten[k].T_r, alle.rechenSchichten[k].T_r);
    }
    for (int i = 0; i < wenige.temperaturProfile.size(); ++i) {
        const int j = qRound(wenige.profilZeiten[i] / alle.zeitSchritt);
        QCOMPARE(wenige.temperaturProfile[i], alle.temperaturProfile[j]);
    }
    QCOMPARE(wenige.temperaturProfile.last(), alle.temperaturProfile.last());
}

void TstAnbauWandRechnung::zuFein()
{
    // 0.01 mm Stahl verlangt dt = 3.6e-6 s: 8 Stunden waeren 8e9 Schritte.
    AnbauWandDaten w = wand({lage("Folie", 0.01, Stahl), lage("Schamotte", 200, Schamotte)}, 8 * 3600.0);
    QCOMPARE(w.berechnen(), 0);
    QVERIFY(w.fehlerText.contains(QStringLiteral("zu fein")));
    QVERIFY(w.temperaturProfile.isEmpty());
    QCOMPARE(meldungen.size(), 1);
}

// ---------------------------------------------------------------------------
// Kurve
// ---------------------------------------------------------------------------

void TstAnbauWandRechnung::kurveStationaer()
{
    // Drei Schichten, vier Punkte: T_l der ersten bei 0, dann T_r jeder
    // Schicht mit ihrem Namen an ihrer Aussenseite. "#" im Namen trennte Punkte.
    AnbauWandDaten w = wand({lage("A", 50, 0), lage("B", 30, 0), lage("C#1", 100, 0)});
    w.rechenSchichten[0].T_l = 300.0;
    w.rechenSchichten[0].T_r = 250.5;
    w.rechenSchichten[1].T_r = 120.0;
    w.rechenSchichten[2].T_r = 40.25;
    QCOMPARE(w.kurvenText(-1), QStringLiteral("0;300#50;250.5;A#80;120;B#180;40.25;C 1"));
    QCOMPARE(w.kurvenText(3), w.kurvenText(-1));
    QCOMPARE(wand({}).kurvenText(-1), QString());
}

void TstAnbauWandRechnung::kurveAnfangszustand()
{
    // Anfangszustand: alle Zellmitten bei T_a = 20. Die Innenflaeche liegt
    // in der Mitte zwischen Hilfsknoten und erster Zellmitte; der Hilfsknoten
    // auf der Geraden von der Quelle (300) zur ersten Zellmitte mit
    // D0 = 1/12 - 0.0025 und D1 = 0.005:
    // T0 = 300 - 280 * D0/(D0 + D1) = 36.3107, Flaeche (36.3107 + 20)/2 = 28.1553.
    AnbauWandDaten w = wand({lage("Schamotte", 20, Schamotte), lage("Daemmung", 60, Daemmung)}, 600.0);
    QCOMPARE(w.berechnen(), 1);
    const QString text = w.kurvenText(0);
    QVERIFY2(text.startsWith(QStringLiteral("0;28.1553#2.5;20#7.5;20#")), qPrintable(text));
    // jede innere Grenze zweimal, einmal mit dem Namen der Schicht davor
    QVERIFY2(text.contains(QStringLiteral("#17.5;20#20;20;Schamotte#20;20#22.5;20#")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("#77.5;20#80;20;Daemmung#")), qPrintable(text));
    QCOMPARE(punkte(text).size(), 1 + 4 + 1 + 1 + 12 + 1);
}

void TstAnbauWandRechnung::kurveEndzustand()
{
    AnbauWandDaten w = wand({lage("Schamotte", 20, Schamotte), lage("Daemmung", 60, Daemmung)}, 600.0);
    QCOMPARE(w.berechnen(), 1);
    const QString ende = w.kurvenText(-1);
    QCOMPARE(w.kurvenText(w.temperaturProfile.size()), ende);

    // Endzustand: T_l vorn, die Zellmitten des letzten Profils, T_r mit Namen
    const QList<Punkt> p = punkte(ende);
    QCOMPARE(p.size(), 1 + 4 + 1 + 12 + 1);
    QCOMPARE(p.first().x, 0.0);
    QVERIFY(nahe(p.first().T, w.rechenSchichten[0].T_l, 1e-3));
    QCOMPARE(p[5].x, 20.0);
    QCOMPARE(p[5].name, QStringLiteral("Schamotte"));
    QVERIFY(nahe(p[5].T, w.rechenSchichten[0].T_r, 1e-3));
    QCOMPARE(p.last().name, QStringLiteral("Daemmung"));
    QVERIFY(!ende.endsWith(QLatin1Char('#')));
    // Der letzte gespeicherte Zeitpunkt zeigt dieselben Flaechen wie der
    // Endzustand.
    const QList<Punkt> letzter = punkte(w.kurvenText(w.temperaturProfile.size() - 1));
    QVERIFY(nahe(letzter.first().T, p.first().T, 1e-3));
    QVERIFY(nahe(letzter.last().T, p.last().T, 1e-3));

    // Passen die Schichten nicht mehr zu den Profilen (neue Schichten ohne
    // Rechnung), zeigt die Kurve nur die Flaechen.
    w.rechenSchichten = {lage("Neu", 50, Schamotte)};
    QCOMPARE(w.kurvenText(0), QStringLiteral("0;0#50;0;Neu"));
}

void TstAnbauWandRechnung::maxTemperatur()
{
    AnbauWandDaten w = wand({lage("A", 50, 0), lage("B", 30, 0)});
    w.rechenSchichten[0].T_l = -5.0;
    w.rechenSchichten[1].T_r = -20.0;
    QCOMPARE(w.maxTemperatur(true), 0.0);
    w.rechenSchichten[0].T_r = 140.0;
    QCOMPARE(w.maxTemperatur(false), 140.0);

    // Ein Waermestoss von 5 min mit 600 Grad C, danach kuehlt die Wand eine
    // Stunde lang ab: ueber alle Zeitpunkte war es waermer als am Ende.
    AnbauWandDaten z = wand({lage("Schamotte", 20, Schamotte), lage("Daemmung", 30, Daemmung)}, 3600.0);
    z.quellProgramm = {qMakePair(5.0, 600.0)};
    QCOMPARE(z.berechnen(), 1);
    const double ende = z.maxTemperatur(true);
    const double alle = z.maxTemperatur(false);
    QVERIFY(alle > ende + 50.0);
    for (const AnbauWandSchicht &s : z.rechenSchichten)
        QVERIFY(ende >= s.T_l && ende >= s.T_r);
    QVERIFY(alle < 600.0);
}

// Die Leitfaehigkeit haengt von der Temperatur ab: jede Schicht rechnet mit
// der ihres Baustoffs bei der Temperatur ihrer Flaeche zur Quelle am Ende der
// Rechnung, ganz gleich, was eine fruehere Rechnung in Lambda und WdW
// hinterlassen hat. Die Zahlen aus tests/referenz/wand_instationaer.py
// (instationaer_iteriert: vier Durchgaenge).
void TstAnbauWandRechnung::zeitlichLeitfaehigkeitBeiTemperatur()
{
    AnbauWandDaten w = wand({lage("Schamotte", 50, SchamotteT), lage("Daemmung", 40, DaemmungT)}, 3600.0);
    w.T_i = 500.0;
    QCOMPARE(w.berechnen(), 1);
    QCOMPARE(w.durchgaenge, 4);
    const QList<AnbauWandSchicht> &s = w.rechenSchichten;
    QVERIFY2(nahe(s[0].Lambda, 0.961356, 1e-6), qPrintable(QString::number(s[0].Lambda, 'g', 9)));
    QVERIFY2(nahe(s[1].Lambda, 0.052322, 1e-6), qPrintable(QString::number(s[1].Lambda, 'g', 9)));
    QVERIFY2(nahe(s[0].T_l, 221.1516, 1e-3), qPrintable(QString::number(s[0].T_l, 'g', 9)));
    QVERIFY2(nahe(s[1].T_l, 128.5702, 1e-3), qPrintable(QString::number(s[1].T_l, 'g', 9)));
    QVERIFY2(nahe(s[1].T_r, 32.0301, 1e-3), qPrintable(QString::number(s[1].T_r, 'g', 9)));
    QVERIFY(nahe(w.kWert, 9.168788, 1e-5));
    // Der Widerstand gehoert zur Leitfaehigkeit dieser Rechnung: R = d/lambda.
    QVERIFY(nahe(s[0].WdW, 0.05 / s[0].Lambda, 1e-12));
    QVERIFY(nahe(s[1].WdW, 0.04 / s[1].Lambda, 1e-12));

    // Was vorher gerechnet wurde, zaehlt nicht: die Schichten mit den
    // Leitfaehigkeiten und Widerstaenden eines Beharrungszustands bei 300 °C
    // ergeben dieselben Zahlen.
    AnbauWandDaten vorher = wand({lage("Schamotte", 50, SchamotteT), lage("Daemmung", 40, DaemmungT)});
    QCOMPARE(vorher.berechnen(), 1);
    AnbauWandDaten nachher = vorher;
    nachher.T_i = 500.0;
    nachher.sollSek = 3600.0;
    QVERIFY(nachher.rechenSchichten[1].Lambda > 0.06);   // bei ueber 200 °C gerechnet
    QCOMPARE(nachher.berechnen(), 1);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(nachher.rechenSchichten[k].Lambda, s[k].Lambda);
        QCOMPARE(nachher.rechenSchichten[k].T_l, s[k].T_l);
        QCOMPARE(nachher.rechenSchichten[k].T_r, s[k].T_r);
    }

    // Erkaltet die Quelle vor dem Ende (Programm: 30 min 600 °C), gilt die
    // Leitfaehigkeit der hoechsten Temperatur, die die Flaeche erreicht hat,
    // nicht der kuehleren am Ende.
    AnbauWandDaten programm = wand({lage("Schamotte", 50, SchamotteT), lage("Daemmung", 40, DaemmungT)}, 5400.0);
    programm.quellProgramm = {qMakePair(30.0, 600.0)};
    QCOMPARE(programm.berechnen(), 1);
    QCOMPARE(programm.flaechenMaximum.size(), 2);
    QVERIFY(programm.flaechenMaximum[0] > programm.rechenSchichten[0].T_l + 100.0);
    for (int k = 0; k < 2; ++k) {
        const AnbauWandSchicht &schicht = programm.rechenSchichten[k];
        const double passend = katalog.baustoff(schicht.Index).lambda(programm.flaechenMaximum[k], 0.0, 0.0, 0);
        QVERIFY2(std::fabs(schicht.Lambda - passend) <= 0.005 * passend,
                 qPrintable(QStringLiteral("%1 %2").arg(schicht.Lambda).arg(passend)));
    }
}

// ---------------------------------------------------------------------------
// Ausdruck
// ---------------------------------------------------------------------------

namespace {
// Ausdruckvorlagen sind UTF-8.
QString vorlage()
{
    QFile f(testDaten("abwr_vorlage.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

void TstAnbauWandRechnung::ausdruckForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<bool>("weite1");
    QTest::addColumn<bool>("weite2");
    QTest::newRow("eben") << 0 << "eben" << false << false;
    QTest::newRow("rund") << 1 << "rund" << true << false;
    QTest::newRow("quadratisch") << 2 << "quadratisch" << true << false;
    QTest::newRow("rechteckig") << 3 << "rechteckig" << true << true;
    QTest::newRow("oval") << 4 << "oval" << true << true;
}

void TstAnbauWandRechnung::ausdruckForm()
{
    QFETCH(int, form);
    QFETCH(QString, wort);
    QFETCH(bool, weite1);
    QFETCH(bool, weite2);

    global->WAusdruckDir = umgebung.pfad();
    AnbauWandDaten w = wand({});
    w.Form = form;
    w.d_i = 0.26;
    w.d_i2 = 0.18;
    w.sollSek = 5400.0;
    QString text = vorlage();
    QVERIFY(!text.isEmpty());
    w.ausdruck(text);

    QVERIFY(text.contains("Form " + wort + "<"));
    QCOMPARE(text.contains(QStringLiteral("Weite1 0,26")), weite1);   // in m mit den Stellen, die sie hat
    QCOMPARE(text.contains(QStringLiteral("Weite2 0,18")), weite2);   // die zweite, nicht noch einmal die erste
    // Minuten mit Komma, T_i einmal mit 0-1 und einmal mit genau 1 Stelle
    QVERIFY(text.contains(QStringLiteral("Dauer 90,0 min")));
    QVERIFY(text.contains(QStringLiteral("Quelle 300 ")));
    QVERIFY(text.contains(QStringLiteral("T_i 300,0 ")));
    QVERIFY(text.contains(QStringLiteral("alpha_a 8,0 ")));
    QVERIFY(!text.contains(QStringLiteral("%Weite")) || weite1 || weite2);
}

void TstAnbauWandRechnung::ausdruckZweiSchichten()
{
    // Die stationaere Wand von Hand (Schamotte 50 mm als Quelle, 50 mm
    // Daemmung als Wand): die Wand beginnt bei T = 300 - 280 k (1/12 + 0.05)
    // = 270.33 Grad C mit k = 1/1.2583333, weit ueber 85 Grad C.
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte, 0), lage("Ziegel <alt> & Co", 50, Daemmung, 2)});
    QCOMPARE(w.berechnen(), 1);
    global->WAusdruckDir = umgebung.pfad();
    QString text = vorlage();
    w.ausdruck(text);

    // lambda und R mit drei gueltigen Ziffern: d/lambda laesst sich aus dem
    // Gedruckten nachrechnen (0,05 m / 0,05 W/(m K) = 1 m² K/W)
    QVERIFY(text.contains(QStringLiteral("<td>1</td><td>Schamotte</td><td>1</td><td>50,0</td><td>0,05</td>"
                                         "<td>281,5</td><td>270,3</td>")));
    QVERIFY(text.contains(QStringLiteral("<td>2</td><td>Ziegel &lt;alt&gt; &amp; Co</td><td>0,05</td><td>50,0</td>"
                                         "<td>1</td><td>270,3</td><td>47,8</td>")));
    QVERIFY(text.contains(QStringLiteral("Verfahren Beharrungszustand (stationär), ebene Wand")));
    QVERIFY(text.contains(QStringLiteral("Quelle: T<sub>i</sub> 300,0&nbsp;°C")));
    QVERIFY(text.contains(QStringLiteral("<p>R</p>")));
    QVERIFY(text.contains(QStringLiteral("T_grenz 85,0 T_wand 270,3")));
    QVERIFY(text.contains(QStringLiteral("Teile der Anbauwand sind wärmer als zulässig! (270,3 °C > 85,0 °C)")));
}

// Nach einer zeitlichen Rechnung mit Temperaturprogramm: lambda mit den
// Ziffern, die es braucht (0,0346, nicht 0,0), R jeder Schicht aus dieser
// Rechnung (auch fuer eine Schicht mit eigenem Lambda), das Programm statt
// T_i, die es nicht benutzt, und das Verfahren.
void TstAnbauWandRechnung::ausdruckZeitlichMitProgramm()
{
    AnbauWandSchicht eigen = lage("Eigen", 30, 0, 1);
    eigen.Lambda = 0.0346;
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte, 0), eigen, lage("Wand", 20, Schamotte, 2)}, 5400.0);
    w.T_i = 100.0;   // gilt mit Programm nicht
    w.quellProgramm = {qMakePair(30.0, 600.0), qMakePair(45.5, 450.0)};
    QCOMPARE(w.berechnen(), 1);
    global->WAusdruckDir = umgebung.pfad();
    QString text = vorlage();
    w.ausdruck(text);

    // 30 mm / 0,0346 W/(m K) = 0,867 m² K/W
    QVERIFY2(text.contains(QStringLiteral("<td>2</td><td>Eigen</td><td>0,0346</td><td>30,0</td><td>0,867</td>")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<td>1</td><td>Schamotte</td><td>1</td><td>50,0</td><td>0,05</td>")));
    QVERIFY(text.contains(QStringLiteral("Quelle: nach Programm: 0 bis 30&nbsp;min: 600&nbsp;°C; "
                                         "30 bis 75,5&nbsp;min: 450&nbsp;°C; ab 75,5&nbsp;min: 20&nbsp;°C "
                                         "(Raumtemperatur)")));
    QVERIFY(!text.contains(QStringLiteral("Quelle: T<sub>i</sub>")));
    QVERIFY(text.contains(QStringLiteral("Verfahren Zeitlicher Verlauf über 90 min")));
    QVERIFY(text.contains(QStringLiteral("Rechenart zeitlicher Verlauf über 90 min")));
    QVERIFY(text.contains(QStringLiteral("Tabelle nach 90&nbsp;min, hoechste während der Rechnung")));
    QVERIFY(text.contains(QStringLiteral("Lambda aus dem Baustoffkatalog des Programms")));

    // Die Kurve wird nicht bei T_i abgeschnitten, die Grenzlinie bleibt sichtbar.
    QVERIFY(w.maxTemperatur(true) > 100.0);
    QVERIFY(w.ausdruckKurve().maxY >= w.maxTemperatur(true));
    QVERIFY(w.ausdruckKurve().maxY > w.T_grenz);
    QVERIFY(text.contains(QStringLiteral("T_wand ") + zahlTextKomma(w.maxWandTemperatur(), 1, 1)));
    // Erkaltet die Quelle lange vor dem Ende (20 min 600 °C, dann 70 min
    // Raumtemperatur), war die Wand zwischendurch waermer als am Ende: die
    // hoechste Temperatur der Wand ist die zwischendurch.
    AnbauWandDaten kurz = wand({lage("Schamotte", 30, Schamotte, 0), lage("Wand", 20, Schamotte, 2)}, 5400.0);
    kurz.quellProgramm = {qMakePair(20.0, 600.0)};
    QCOMPARE(kurz.berechnen(), 1);
    QVERIFY2(kurz.maxWandTemperatur() > kurz.rechenSchichten[1].T_l + 1.0,
             qPrintable(QStringLiteral("%1 %2").arg(kurz.maxWandTemperatur()).arg(kurz.rechenSchichten[1].T_l)));
    QCOMPARE(kurz.maxWandTemperatur(), kurz.flaechenMaximum[1]);

    // Ohne Programm steht T_i da; Rohr im Beharrungszustand: R auf die
    // Innenflaeche bezogen
    w.quellProgramm.clear();
    w.sollSek = 0.0;
    w.Form = 1;
    w.d_i = 0.2;
    w.T_i = 500.0;
    QCOMPARE(w.berechnen(), 1);
    text = vorlage();
    w.ausdruck(text);
    QVERIFY(text.contains(QStringLiteral("Quelle: T<sub>i</sub> 500,0&nbsp;°C")));
    QVERIFY(text.contains(QStringLiteral("<p>R, auf die Innenfläche bezogen</p>")));
    QVERIFY(text.contains(QStringLiteral("<p>Tabelle, hoechste</p>")));
    QVERIFY(text.contains(QStringLiteral("Verfahren Beharrungszustand (stationär), Schichten um die lichte Weite")));
}

void TstAnbauWandRechnung::ausdruckErgebnis_data()
{
    QTest::addColumn<double>("tWand");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("wandText");
    QTest::newRow("knapp darueber") << 85.04 << 2 << "Teile der Anbauwand sind wärmer als zulässig! (85,04 °C > 85,00 °C)"
                                    << "T_wand 85,0";
    QTest::newRow("gleich") << 85.0 << 2 << "Die Temperaturen der Anbauwand sind zulässig!" << "T_wand 85,0";
    // ohne Wandschicht gibt es keine Wandtemperatur und kein "zulaessig"
    QTest::newRow("ohne Wand") << 300.0 << 1
                               << "Keine Schicht ist als Anbauwand angegeben; ihre Temperatur lässt sich nicht beurteilen."
                               << "T_wand –";
}

void TstAnbauWandRechnung::ausdruckErgebnis()
{
    QFETCH(double, tWand);
    QFETCH(int, art);
    QFETCH(QString, ergebnis);
    QFETCH(QString, wandText);

    AnbauWandDaten w = wand({lage("Quelle", 20, 0, 0), lage("Wand", 100, 0, art)});
    w.rechenSchichten[1].T_l = tWand;
    w.ergebnisGueltig = true;   // Temperaturen wie nach einer Rechnung
    global->WAusdruckDir = umgebung.pfad();
    QString text = vorlage();
    w.ausdruck(text);
    QVERIFY(text.contains("<p>" + ergebnis + "</p>"));
    QVERIFY(text.contains(wandText));

    // Ohne gelungene Rechnung kein Urteil: der Grund statt "zulaessig"
    w.ergebnisGueltig = false;
    w.fehlerText = QStringLiteral("Die Anbauwand hat keine Schichten.");
    text = vorlage();
    w.ausdruck(text);
    QVERIFY(!text.contains(QStringLiteral("zulässig")));
    QVERIFY(text.contains(QStringLiteral("<p>Die Temperatur der Anbauwand ist nicht berechnet: "
                                         "Die Anbauwand hat keine Schichten.</p>")));
}

// Das Urteil nach den jetzigen Angaben, wie Navigator und Nachweise es
// fragen: eine Wand, die in dieser Sitzung nicht gerechnet ist, rechnet eine
// Kopie (der Datensatz bleibt ungerechnet); andere Angaben geben ein neues
// Urteil, nicht das vorige. 50 mm Schamotte vor 50 mm Daemmung als Wand: die
// Wand beginnt bei 270,33 Grad C (von Hand, stationaerZweiSchichten).
void TstAnbauWandRechnung::urteilNachDenAngaben()
{
    AnbauWandDaten w = wand({});
    w.QuellSchichten = {lage("Schamotte", 50, Schamotte)};
    w.WandSchichten = {lage("Daemmung", 50, Daemmung)};   // Art 0, wie aus einer Datei
    const double kVorher = w.kWert;
    QCOMPARE(w.urteilGerechnet().satz(), QStringLiteral("Temperatur der Anbauwand NICHT zulässig: 270,3 °C > 85,0 °C "
                                                        "(höchste Temperatur der Anbauwand gegen die zulässige)"));
    QVERIFY(!w.ergebnisGueltig);
    QVERIFY(w.rechenSchichten.isEmpty());
    QCOMPARE(w.kWert, kVorher);

    w.T_grenz = 300.0;
    const AnbauWandUrteil erfuellt = w.urteilGerechnet();
    QVERIFY(erfuellt.erfuellt());
    QCOMPARE(erfuellt.satz(), QStringLiteral("Temperatur der Anbauwand erfüllt: 270,3 °C ≤ 300,0 °C"));

    // Dieselben Schichten ohne Wand: nichts zu beurteilen
    w.QuellSchichten << w.WandSchichten;
    w.WandSchichten.clear();
    QCOMPARE(w.urteilGerechnet().satz(),
             QStringLiteral("Temperatur der Anbauwand nicht nachgewiesen: keine Schicht ist als Anbauwand angegeben"));

    // Die letzte Rechnung der Seite ist gescheitert: ihr Grund
    w.fehlerText = QStringLiteral("Die Berechnung der Anbauwand wurde abgebrochen.");
    QCOMPARE(w.urteilGerechnet().satz(),
             QStringLiteral("Temperatur der Anbauwand nicht nachgewiesen: Die Berechnung der Anbauwand wurde abgebrochen"));
}

void TstAnbauWandRechnung::ausdruckZeilenblock()
{
    global->WAusdruckDir = umgebung.pfad();
    // Ohne Schichten verschwindet der Block mit seinen Marken.
    QString text = vorlage();
    wand({}).ausdruck(text);
    QVERIFY(!text.contains(QStringLiteral("<tr>")));
    QVERIFY(!text.contains(QStringLiteral("abwSchichtZeile")));
    QVERIFY(text.contains(QStringLiteral("<table>\n<!---->\n</table>")));

    // Eine Vorlage ohne Block bleibt an der Stelle, wie sie ist; eine einzelne
    // Marke ist kein Block.
    QString ohne = QStringLiteral("<p>%SchichtNr% %abwSchichtZeile%</p>");
    wand({lage("A", 10, 0)}).ausdruck(ohne);
    QCOMPARE(ohne, QStringLiteral("<p>%SchichtNr% %abwSchichtZeile%</p>"));

    // Mit zwei Schichten zwei Zeilen, die Marken bleiben in jeder Kopie.
    QString zwei = QStringLiteral("a%abwSchichtZeile%[%SchichtNr%]%abwSchichtZeile%b");
    wand({lage("A", 10, 0), lage("B", 10, 0)}).ausdruck(zwei);
    QCOMPARE(zwei, QStringLiteral("a%abwSchichtZeile%[1]%abwSchichtZeile%%abwSchichtZeile%[2]%abwSchichtZeile%b"));
}

void TstAnbauWandRechnung::ausdruckKurve_data()
{
    QTest::addColumn<QList<int>>("arten");
    QTest::addColumn<double>("xLevel");
    QTest::addColumn<double>("Ta");
    QTest::addColumn<double>("Ti");
    QTest::addColumn<double>("minY");
    QTest::addColumn<double>("maxY");

    // Dicken 50, 35 und 100 mm: zusammen 185, die Achse bis 190 mm
    QTest::newRow("Wand zuerst") << QList<int>{2, 2, 2} << 0.0 << 20.0 << 300.0 << 20.0 << 300.0;
    QTest::newRow("Wand hinter Quelle und Daemmung") << QList<int>{0, 1, 2} << 85.0 << 15.0 << 301.0 << 10.0 << 310.0;
    QTest::newRow("ohne Wand") << QList<int>{0, 1, 1} << 185.0 << -5.0 << 299.0 << -10.0 << 300.0;
}

void TstAnbauWandRechnung::ausdruckKurve()
{
    QFETCH(QList<int>, arten);
    QFETCH(double, xLevel);
    QFETCH(double, Ta);
    QFETCH(double, Ti);
    QFETCH(double, minY);
    QFETCH(double, maxY);

    AnbauWandDaten w = wand({lage("A", 50, 0, arten[0]), lage("B", 35, 0, arten[1]), lage("C", 100, 0, arten[2])});
    w.T_a = Ta;
    w.T_i = Ti;
    w.T_grenz = 80.0;
    const AnbauWandKurve k = w.ausdruckKurve();
    QCOMPARE(k.xLevel, xLevel);
    QVERIFY(k.xLevelSichtbar);
    QCOMPARE(k.yLevel, 80.0);
    QVERIFY(k.yLevelSichtbar);
    QCOMPARE(k.minX, 0.0);
    QCOMPARE(k.maxX, 190.0);
    QCOMPARE(k.minY, minY);
    QCOMPARE(k.maxY, maxY);
    QCOMPARE(k.punkte, w.kurvenText(-1));
}

void TstAnbauWandRechnung::ausdruckBild()
{
    // Das Bild liegt neben dem Ausdruck, ".html" wird zu ".png"; gemalt wird
    // ohne Bildschirm.
    const QString ordner = umgebung.pfad("bild");
    QVERIFY(QDir().mkpath(ordner));
    global->WAusdruckDir = ordner;
    AnbauWandDaten w = wand({lage("Schamotte", 50, Schamotte, 0), lage("Ziegel", 100, Schamotte, 2)});
    QCOMPARE(w.berechnen(), 1);
    QString text = vorlage();
    w.ausdruck(text);

    QImage bild(ordner + "/abwAusdruck.png");
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), QSize(500, 300));
    int blau = 0, rot = 0, dunkelLinks = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.blue() > 120 && c.red() < 60 && c.green() < 110)
                ++blau;      // die Kurve
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++rot;       // die zulaessige Temperatur
            if (x < 50 && c.lightness() < 100)
                ++dunkelLinks;   // Beschriftung der Temperaturachse
        }
    }
    QVERIFY2(blau > 100, qPrintable(QString::number(blau)));
    QVERIFY2(rot > 50, qPrintable(QString::number(rot)));
    QVERIFY2(dunkelLinks > 20, qPrintable(QString::number(dunkelLinks)));

    // Ohne Ordner in den Einstellungen: nur der Dateiname (im Arbeitsordner)
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ordner));
    QFile::remove(ordner + "/abwAusdruck.png");
    global->WAusdruckDir.clear();
    text = vorlage();
    w.ausdruck(text);
    QVERIFY(QFile::exists(ordner + "/abwAusdruck.png"));
    QDir::setCurrent(vorher);
}

int main(int argc, char *argv[])
{
    // Das offscreen-Plugin von Qt 5.15 gibt seinen Bildschirm beim Beenden
    // nicht frei, was der Leckpruefer meldet; "minimal" mit Schriften genuegt
    // fuer Bilder mit Beschriftung.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QGuiApplication app(argc, argv);
    TstAnbauWandRechnung test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anbauwandrechnung.moc"
