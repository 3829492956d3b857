// Warmluftofen: Lauf des Heizeinsatzes durch Heizgasrohre und Zuege,
// Warmluftleistung und ihre Verteilung in der Heizkammer, die Platzhalter
// der Heizkammer und der Heizgasrohre.

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/berechnung13384.h"
#include "aufbau/normbaustoff.h"
#include "kern/konsolenrechnung.h"
#include "ofenrechnung/simplezug.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "datensaetze/feuerstaette.h"
#include "datensaetze/heizgasrohr.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"
#include "datensaetze/warmluftofendaten.h"
#include "datensaetze/wkoraummodel.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

using ModellAktion = std::function<void(WKORaumModel &)>;
Q_DECLARE_METATYPE(ModellAktion)
Q_DECLARE_METATYPE(Heizgasrohr)
Q_DECLARE_METATYPE(WKORaum)

namespace {

QString fixture(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Ein neues Projekt: Warmluftofen mit einem Heizeinsatz von 10 kW (QHE),
// 0,5 m breit und 0,4 m tief, im
// geschlossenen Betrieb, ohne Strahlungs- und Wasserangabe, ohne Sichtscheibe;
// Zuege im vereinfachten Verfahren, QHGZEingabe 0, beide Rohre nicht
// vorhanden. Jeder Test stellt nur um, was er braucht.
Projekt *neuesProjekt()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypWarmluftofen;
    Waermeerzeuger &we = p->waermeerzeuger;
    we.BW = 0;
    we.Brst = 11;
    we.QN[0] = 10.0;
    we.QHE[0] = 10.0;
    we.Mab[0] = 10.0;     // g/s
    we.Tab[0] = 500.0;
    we.Dp[0] = 12.0;
    we.CO2[0] = 8.0;
    we.StutzenForm = 0;
    we.StutzenAbm1 = 0.15;
    we.Breite = 0.5;      // m, der Abstand zur Heizkammerwand braucht beide
    we.Tiefe = 0.4;
    p->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    p->nachheizflaeche.Bauart = 1;
    p->nachheizflaeche.AbstandZurVerkleidung = 0;
    p->heizgasrohr1.vorhanden = false;
    p->heizgasrohr2.vorhanden = false;
    return p;
}

WKORaum raum(const QString &name, double prozent = 0.0, bool gesperrt = false)
{
    WKORaum r;
    r.Bezeichnung = name;
    r.ProzentQL = prozent;
    r.ProzentQLGesperrt = gesperrt;
    return r;
}

// Luftdichte nach den Formeln der Umgebung: p_L = 97000 exp(-9,81 z /
// (288 (tL + 273,15))), rho = p_L / (288 (t + 273,15)).
double luftdichteVonHand(double t)
{
    const Umgebung &u = Projekt::instanz()->umgebung;
    const double pL = 97000.0 * std::exp(-9.81 * u.GeoHoehe / (288.0 * (u.tL() + 273.15)));
    return pL / (288.0 * (t + 273.15));
}

// Freier Querschnitt (cm²) fuer Q kW bei der Spreizung dT, Dichte ro, w m/s
double querschnittVonHand(double Q, double dT, double ro, double w)
{
    const double V = Q * 1000.0 / (0.28 * dT * ro);   // m³/h
    return V * 10000.0 / (3600.0 * w);
}

// Das Beispiel examples/warmluftofen_alles.zef mit dem Abgas des Einsatzes
// (g/s, °C), Heizgasrohr 1 (m, Wand) und zuege Zuegen von je 1 m (18 x 18
// cm, liegend, wie die des Beispiels) im Projekt; leer, wenn es nicht zu
// oeffnen ist.
bool warmluftofenAbgewandelt(double mab, double tab, double laenge, double d, const QString &aufbau,
                             int zuege)
{
    Projekt *p = Projekt::instanz();
    if (!p->oeffnen(beispielDatei(QStringLiteral("warmluftofen_alles.zef"))))
        return false;
    Waermeerzeuger &we = p->waermeerzeuger;
    we.Mab[0] = mab;
    we.Tab[0] = tab;
    Heizgasrohr &rohr = p->heizgasrohr1;
    rohr.laenge = laenge;
    rohr.abm1 = d;
    rohr.aufbau = aufbau;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    qDeleteAll(nhf.simpleZuege);
    nhf.simpleZuege.clear();
    for (int i = 0; i < zuege; ++i) {
        auto *z = new SimpleZug(&nhf, nhf.simpleZuege.isEmpty() ? nullptr : nhf.simpleZuege.last());
        z->art = SimpleZug::Liegend;
        z->form = 1;
        z->abm1 = 18.0;
        z->abm2 = 18.0;
        z->laenge = 1.0;
        z->prozentKachelWert = 25.0;
        z->prozentRueckWert = 25.0;
        nhf.simpleZuege.append(z);
    }
    return true;
}

} // namespace

class TstWarmluftrechnung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Warmluftleistung und Verteilung
    void warmluftofenBeispiel();
    void faktorHeizgaszuege_data();
    void faktorHeizgaszuege();
    void strahlung_data();
    void strahlung();
    void anteile_data();
    void anteile();
    void temperaturUndLuftgeschwindigkeit_data();
    void temperaturUndLuftgeschwindigkeit();
    void schwerkraftAuftrieb();
    void keinkzNurRohr2();
    void hypokausteBeispiel();
    void hypokausteSummen_data();
    void hypokausteSummen();
    void hypokausteGrenzfaelle();
    void hypokausteUm70kWJeStrang_data();
    void hypokausteUm70kWJeStrang();
    void neuberechnung_data();
    void neuberechnung();
    void heizkammerAbstandBrauchtEinsatzmasse_data();
    void heizkammerAbstandBrauchtEinsatzmasse();

    // Platzhalter der Heizkammer
    void heizkammerOhneBerechnung();
    void heizkammerRaeume();
    void heizkammerKeinkzUndSchwerkraft();
    void heizkammerHypokauste();

    // Platzhalter der Heizgasrohre
    void rohrblock_data();
    void rohrblock();
    void rohrNummern();
    void rohrWaermeblock();

    // Lauf des Heizeinsatzes
    void diagrammverfahrenRohr1();
    void vereinfachtesVerfahrenRohre_data();
    void vereinfachtesVerfahrenRohre();
    void keinkzOhneZweitesRohr();
    void keinkzMitZweitemRohr();
    void keinkzVerborgenesRohrSperrtNicht();
    void zugverfahrenRohre();
    void rohrOhneQuerschnitt();
    void rohrRuhepunkt_data();
    void rohrRuhepunkt();
    void rohrOhneRuhepunkt_data();
    void rohrOhneRuhepunkt();
};

void TstWarmluftrechnung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

// ---------------------------------------------------------------------------
// Warmluftleistung und Verteilung
// ---------------------------------------------------------------------------

void TstWarmluftrechnung::warmluftofenBeispiel()
{
    // Das durchgerechnete Beispiel: QHE 10 kW ohne Strahlungs-, Wasser- und
    // Fensterangabe, vereinfachtes Verfahren mit QHGZEingabe 2 kW, Rohr 1
    // 0,18 m x 0,8 m, Abstandsklasse 0, Bauart 1, ein Raum mit 1 m² und 0,5 m².
    Projekt *p = neuesProjekt();
    p->heizgasrohr1 = Heizgasrohr::vorgabeKurz();
    WKORaumModel &m = p->wkoRaumModel;
    m.QHGZEingabe = 2.0;
    m.raeume[0].FlaecheQKW = 1.0;
    m.raeume[0].FlaecheQKF = 0.5;
    p->waermeerzeuger.Breite = 0.5;
    p->waermeerzeuger.Tiefe = 0.4;

    m.berechnen();

    QCOMPARE(m.QFR, 1.0);                                         // 10 % von 10 kW
    QVERIFY(qAbs(p->heizgasrohr1.waermeleistung - 732.87) < 0.01); // 0,18 * pi * 1,62 * 0,8 * 1000
    QVERIFY(qAbs(m.QHeizkammer - 12.733) < 0.001);
    QCOMPARE(m.FaktorHGZ, 0.70);
    const WKORaum &r = m.raeume.at(0);
    QCOMPARE(r.QKW, 0.7);
    QCOMPARE(r.QKF, 0.2);
    QVERIFY(qAbs(m.QL - 11.533) < 0.001);
    QCOMPARE(r.ProzentQL, 100.0);
    QVERIFY(qAbs(r.QGesamt - 13.433) < 0.001);
    QVERIFY(m.Warnung.isEmpty());

    // Querschnitte von Hand: 75/20 °C, 0,75 m/s
    const double roZu = luftdichteVonHand(75.0);
    const double roUm = luftdichteVonHand(20.0);
    QVERIFY(qAbs(r.ZuluftQuer - querschnittVonHand(m.QL, 55.0, roZu, 0.75)) < 1e-6);
    QVERIFY(qAbs(r.UmluftQuer - querschnittVonHand(m.QL, 55.0, roUm, 0.75)) < 1e-6);
    QVERIFY(qAbs(m.HKQuer - querschnittVonHand(m.QL, 55.0, roZu, 0.75)) < 1e-6);
    // Abstand a: Front und zwei Seiten P = 130 cm, P a + 2 a² = HKQuer
    const double a = m.HKAbstand;
    QVERIFY(a > 0.0);
    QVERIFY(qAbs(130.0 * a + 2.0 * a * a - m.HKQuer) < 1e-6);
}

void TstWarmluftrechnung::faktorHeizgaszuege_data()
{
    QTest::addColumn<int>("verfahren");
    QTest::addColumn<int>("abstand");
    QTest::addColumn<int>("bauart");
    QTest::addColumn<double>("faktor");   // kW/m², Zeile Abstand, Spalte Bauart

    QTest::newRow("offen ueber 6 cm, schwer") << int(Nachheizflaeche::Vereinfacht) << 7 << 2 << 0.30;
    QTest::newRow("offen bis 3 cm, leicht") << int(Nachheizflaeche::Vereinfacht) << 5 << 0 << 0.75;
    QTest::newRow("geschlossen 3-5 cm, mittel") << int(Nachheizflaeche::Vereinfacht) << 2 << 1 << 0.66;
    // Diagrammverfahren: Abstand 0, Bauart mittelschwer, was immer gespeichert ist
    QTest::newRow("Diagrammverfahren") << int(Nachheizflaeche::Diagramm) << 7 << 2 << 0.70;
}

void TstWarmluftrechnung::faktorHeizgaszuege()
{
    QFETCH(int, verfahren);
    QFETCH(int, abstand);
    QFETCH(int, bauart);
    QFETCH(double, faktor);

    Projekt *p = neuesProjekt();
    p->nachheizflaeche.ArtDerBerechnung = verfahren;
    p->nachheizflaeche.AbstandZurVerkleidung = abstand;
    p->nachheizflaeche.Bauart = bauart;
    WKORaumModel &m = p->wkoRaumModel;
    m.raeume[0].FlaecheQKW = 2.0;
    m.berechnen();
    QCOMPARE(m.FaktorHGZ, faktor);
    QVERIFY(qAbs(m.raeume.at(0).QKW - 2.0 * faktor) < 1e-12);
}

void TstWarmluftrechnung::strahlung_data()
{
    QTest::addColumn<double>("geraetQFR");     // Angabe des Geraets im Fall BW
    QTest::addColumn<double>("fenster");       // Sichtscheibengroesse cm²
    QTest::addColumn<double>("benutzerQFR");   // -1: nicht gesperrt
    QTest::addColumn<double>("erwartet");      // kW bei 10 kW Einsatz
    QTest::addColumn<bool>("gesperrt");

    QTest::newRow("ohne Fenster 10 %") << 0.0 << 0.0 << -1.0 << 1.0 << false;
    QTest::newRow("400 cm² 15 %") << 0.0 << 400.0 << -1.0 << 1.5 << false;
    QTest::newRow("401 cm² 20 %") << 0.0 << 401.0 << -1.0 << 2.0 << false;
    QTest::newRow("1201 cm² 35 %") << 0.0 << 1201.0 << -1.0 << 3.5 << false;
    QTest::newRow("Geraet 0,5 als Anteil hebt Sperre auf") << 0.5 << 0.0 << 3.0 << 5.0 << false;
    QTest::newRow("Geraet 2 kW") << 2.0 << 0.0 << -1.0 << 2.0 << false;
    QTest::newRow("Geraet ohne Angabe, Benutzerwert bleibt") << 0.0 << 400.0 << 3.0 << 3.0 << true;
}

void TstWarmluftrechnung::strahlung()
{
    QFETCH(double, geraetQFR);
    QFETCH(double, fenster);
    QFETCH(double, benutzerQFR);
    QFETCH(double, erwartet);
    QFETCH(bool, gesperrt);

    Projekt *p = neuesProjekt();
    p->waermeerzeuger.QFR[0] = geraetQFR;
    WKORaumModel &m = p->wkoRaumModel;
    m.Sichtscheibengroesse = fenster;
    if (benutzerQFR >= 0.0) {
        m.QFR = benutzerQFR;
        m.QFRGesperrt = true;
    }
    m.berechnen();
    QVERIFY(qAbs(m.QFR - erwartet) < 1e-12);
    QCOMPARE(m.QFRGesperrt, gesperrt);
}

void TstWarmluftrechnung::anteile_data()
{
    QTest::addColumn<QVector<WKORaum>>("raeume");
    QTest::addColumn<QVector<double>>("prozente");
    QTest::addColumn<QVector<bool>>("sperren");
    QTest::addColumn<QString>("warnung");

    const QString ueber100 = QString::fromUtf8("Summe der Anteile von QL über 100 %");
    QTest::newRow("30 % gesperrt, Rest 70 %")
        << QVector<WKORaum>{ raum("A", 30, true), raum("B") }
        << QVector<double>{ 30, 70 } << QVector<bool>{ true, false } << QString();
    QTest::newRow("50 % und 60 % gesperrt: Summe ueber 100, letzter 0")
        << QVector<WKORaum>{ raum("A", 50, true), raum("B", 60, true), raum("C") }
        << QVector<double>{ 50, 60, 0 } << QVector<bool>{ true, true, false } << ueber100;
    // aus einer Datei: nicht still, die Warnung nennt den Raum
    QTest::newRow("120 % gesperrt wird 0 und bleibt gesperrt")
        << QVector<WKORaum>{ raum("A", 120, true), raum("B") }
        << QVector<double>{ 0, 100 } << QVector<bool>{ true, false }
        << QString::fromUtf8("Der Anteil von QZUL für 'A' (120 %) liegt über 100 % und wird als 0 % gerechnet");
    QTest::newRow("Sperre des letzten Raums faellt")
        << QVector<WKORaum>{ raum("A"), raum("B", 40, true) }
        << QVector<double>{ 50, 50 } << QVector<bool>{ false, false } << QString();
}

void TstWarmluftrechnung::anteile()
{
    QFETCH(QVector<WKORaum>, raeume);
    QFETCH(QVector<double>, prozente);
    QFETCH(QVector<bool>, sperren);
    QFETCH(QString, warnung);

    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.raeume = raeume;
    m.berechnen();

    QCOMPARE(m.Warnung, warnung);
    // 10 kW, 10 % Strahlung, keine Flaechen: QL = 9 kW
    QCOMPARE(m.QL, 9.0);
    for (int i = 0; i < prozente.size(); ++i) {
        const WKORaum &r = m.raeume.at(i);
        QCOMPARE(r.ProzentQL, prozente.at(i));
        QCOMPARE(r.ProzentQLGesperrt, sperren.at(i));
        // Die Strahlung (1 kW) zaehlt im ersten Raum.
        const double strahlung = i == 0 ? 1.0 : 0.0;
        QVERIFY(qAbs(r.QGesamt - (prozente.at(i) * 9.0 / 100.0 + strahlung)) < 1e-12);
    }
}

void TstWarmluftrechnung::temperaturUndLuftgeschwindigkeit_data()
{
    QTest::addColumn<double>("zuluft");
    QTest::addColumn<double>("wLuft");
    QTest::addColumn<QString>("warnung");
    QTest::addColumn<double>("spreizung");
    QTest::addColumn<double>("wGerechnet");   // m/s, mit denen die Bilanz rechnet

    QTest::newRow("Vorgaben") << 75.0 << 0.75 << QString() << 55.0 << 0.75;
    QTest::newRow("Zuluft gleich Umluft: 55 K")
        << 20.0 << 0.75
        << QString::fromUtf8("Zulufttemperatur darf nicht kleiner oder gleich der Umlufttemperatur sein")
        << 55.0 << 0.75;
    QTest::newRow("Zuluft 60 °C: 40 K") << 60.0 << 0.75 << QString() << 40.0 << 0.75;
    QTest::newRow("0,05 m/s: gerechnet mit 0,75")
        << 75.0 << 0.05 << QStringLiteral("Luftgeschwindigkeit darf nicht kleiner oder gleich 0,1 m/s sein")
        << 55.0 << 0.75;
    // 0,1 m/s laesst das Eingabefeld der Seite zu: er bleibt stehen.
    QTest::newRow("0,1 m/s bleibt") << 75.0 << 0.1 << QString() << 55.0 << 0.1;
}

void TstWarmluftrechnung::temperaturUndLuftgeschwindigkeit()
{
    QFETCH(double, zuluft);
    QFETCH(double, wLuft);
    QFETCH(QString, warnung);
    QFETCH(double, spreizung);
    QFETCH(double, wGerechnet);

    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.ZuluftTemp = zuluft;
    m.WLuft = wLuft;
    m.berechnen();
    QCOMPARE(m.Warnung, warnung);
    // Die Eingaben bleiben: Rechnen (auch beim Oeffnen und Zeigen) aendert
    // das Projekt nicht, eine zu kleine Luftgeschwindigkeit meldet jeder Lauf
    QCOMPARE(m.WLuft, wLuft);
    QCOMPARE(m.ZuluftTemp, zuluft);
    const double erwartet = querschnittVonHand(9.0, spreizung, luftdichteVonHand(zuluft), wGerechnet);
    QVERIFY(qAbs(m.HKQuer - erwartet) < 1e-6 * erwartet);
    m.berechnen();
    QCOMPARE(m.Warnung, warnung);
    QCOMPARE(m.WLuft, wLuft);
}

void TstWarmluftrechnung::schwerkraftAuftrieb()
{
    // Art 1, zwei Raeume je 50 %, Kanaele rund 0,2 m, 1 m lang.
    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtSchwerkraft;
    m.raeume = { raum("A"), raum("B") };
    for (WKORaum &r : m.raeume)
        r.RaumLeitung.Laenge = 10.0;
    const QString meldung = QString::fromUtf8("Auftriebsdruck für mindestens eine Luftleitung ist nicht ausreichend");

    // 1 m Hoehe, 4,5 kW je Raum: rund 310 m³/h durch 0,031 m², etwa 2,8 m/s;
    // der Auftrieb 1 m * 9,81 * (1,11 - 0,93) ~ 1,7 Pa reicht nicht fuer
    // 10 m Kanal (Reibung allein rund 4 Pa).
    m.berechnen();
    QCOMPARE(m.Warnung, meldung);
    QVERIFY(m.raeume.at(0).Druckreserve < 0.0);

    // 10 m hoch und nur 0,1 kW: ~17 Pa Auftrieb gegen wenige Hundertstel Pa.
    p->waermeerzeuger.QHE[0] = 0.1;
    for (WKORaum &r : m.raeume)
        r.RaumLeitung.Hoehe = 10.0;
    m.berechnen();
    QVERIFY(m.Warnung.isEmpty());
    for (const WKORaum &r : m.raeume) {
        QVERIFY(r.Druckreserve > 0.0);
        QVERIFY(r.Druckreserve < r.RaumLeitung.Auftrieb);
    }

    // Ohne Hoehe kein Auftrieb: ein Verlust weit unter 0,005 Pa (0,0005 kW,
    // unter 2 m³/h) zaehlt als Reserve 0, ohne Meldung.
    p->waermeerzeuger.QHE[0] = 0.0005;
    for (WKORaum &r : m.raeume)
        r.RaumLeitung.Hoehe = 0.0;
    m.berechnen();
    QVERIFY(m.Warnung.isEmpty());
    QCOMPARE(m.raeume.at(0).Druckreserve, 0.0);

    // Ein Kanal ohne Querschnitt reicht nicht und behaelt keine alten Werte.
    p->waermeerzeuger.QHE[0] = 0.1;
    m.raeume[0].RaumLeitung.Hoehe = 10.0;
    m.raeume[1].RaumLeitung.Hoehe = 10.0;
    m.raeume[1].RaumLeitung.Seite1 = 0.0;
    m.berechnen();
    QCOMPARE(m.Warnung, meldung);
    QCOMPARE(m.raeume.at(1).Druckreserve, 0.0);
    QCOMPARE(m.raeume.at(1).RaumLeitung.w_luft, 0.0);
    QCOMPARE(m.raeume.at(1).RaumLeitung.PB, 0.0);
}

void TstWarmluftrechnung::keinkzNurRohr2()
{
    // Einsatz ohne keramische Zuege, QN 8 kW (QHE 10 kW zaehlt dann nicht);
    // beide Rohre vorhanden, Rohr 2 gibt 500 W ab.
    Projekt *p = neuesProjekt();
    p->waermeerzeuger.keinkz = true;
    p->waermeerzeuger.QN[0] = 8.0;
    p->heizgasrohr1 = Heizgasrohr::vorgabeKurz();
    p->heizgasrohr1.waermeleistung = 700.0;
    p->heizgasrohr2 = Heizgasrohr::vorgabeZweitesRohr();
    p->heizgasrohr2.waermeleistung = 500.0;
    WKORaumModel &m = p->wkoRaumModel;
    m.QHGZEingabe = 2.0;
    m.QHGZ = 1.25;
    m.raeume[0].FlaecheQKW = 1.0;
    m.berechnen();

    QCOMPARE(m.QHeizkammer, 8.5);
    QCOMPARE(m.FaktorHGZ, 0.0);
    QCOMPARE(m.raeume.at(0).QKW, 0.0);
    QCOMPARE(m.QHGZ, 1.25);                              // bleibt
    QCOMPARE(p->heizgasrohr2.waermeleistung, 500.0);      // nicht pauschal
    QCOMPARE(m.QFR, 0.8);                                 // 10 % von QN
}

void TstWarmluftrechnung::hypokausteBeispiel()
{
    // Ein Strang von 1 kW, Bereich 0,5 m breit (Seite a 500 mm),
    // Wandaufbau 0 (c1 0,9174, c2 15,357, c3 -0,3571). Strahlung gesperrt
    // auf 0, damit QL = QHE = 1 kW.
    Projekt *p = neuesProjekt();
    p->waermeerzeuger.QHE[0] = 1.0;
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtHypokauste;
    m.QFR = 0.0;
    m.QFRGesperrt = true;
    m.raeume[0].Breite = 0.5;
    m.berechnen();

    QVERIFY(m.Warnung.isEmpty());
    const WKORaum &r = m.raeume.at(0);
    QCOMPARE(r.Waermeabgabe, 1.0);
    QCOMPARE(r.StrangSeiteA, 500.0);
    QVERIFY(qAbs(r.BereichFlaeche - 1.0 / 0.9174) < 1e-12);
    QVERIFY(qAbs(m.HypMinFlaeche - 1.0 / 0.9174) < 1e-12);
    QVERIFY(qAbs(r.StrangLaenge - 2.0 / 0.9174) < 1e-12);
    // 12 * 1 * (500/2800)^(0,025 - 0,912) = 55,31 mm; (55,31 + 0,3571) / 15,357 = 3,63 m
    QVERIFY(qAbs(r.StrangSeiteB - 55.31) < 0.005);
    QVERIFY(qAbs(r.MaxStrangLaenge - 3.625) < 0.005);
    // Kanalseite a folgt dem Strang; b = 18 * 1 * (500/1400)^(0,0139 - 0,97) = 48,17 mm
    QCOMPARE(r.ZuluftSeiteA, 500.0);
    QVERIFY(qAbs(r.ZuluftSeiteB - 48.17) < 0.005);

    // Seite b eingegeben: a folgt aus der Umkehrung und gibt wieder 500 mm.
    QVERIFY(m.setData(m.index(0, 10), r.ZuluftSeiteB));
    QVERIFY(m.raeume.at(0).ZuluftSeiteBGesperrt);
    QVERIFY(!m.raeume.at(0).ZuluftSeiteAGesperrt);
    QVERIFY(qAbs(m.raeume.at(0).ZuluftSeiteA - 500.0) < 1e-9);
}

void TstWarmluftrechnung::hypokausteSummen_data()
{
    QTest::addColumn<double>("gesperrt");
    QTest::addColumn<bool>("meldung");

    // QL 10,00 kW; gleich auf zwei Nachkommastellen ist nicht mehr.
    QTest::newRow("10,004 kW") << 10.004 << false;
    QTest::newRow("10,02 kW") << 10.02 << true;
}

void TstWarmluftrechnung::hypokausteSummen()
{
    QFETCH(double, gesperrt);
    QFETCH(bool, meldung);

    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtHypokauste;
    m.QFR = 0.0;
    m.QFRGesperrt = true;
    WKORaum a = raum("A");
    a.Waermeabgabe = gesperrt;
    a.WaermeabgabeGesperrt = true;
    a.Breite = 1.0;
    WKORaum b = raum("B");
    b.Breite = 1.0;
    m.raeume = { a, b };
    m.berechnen();

    QCOMPARE(m.QL, 10.0);
    const QString text = QString::fromUtf8(
        "Mehr Wärmeleistung verteilt als insgesamt vorhanden, bitte Eingaben überprüfen!");
    QCOMPARE(m.Warnung, meldung ? text : QString());
    QCOMPARE(m.raeume.at(0).Waermeabgabe, gesperrt);
    if (meldung) {
        for (const WKORaum &r : m.raeume) {
            QCOMPARE(r.BereichFlaeche, 0.0);
            QCOMPARE(r.StrangLaenge, 0.0);
        }
        QCOMPARE(m.raeume.at(1).Waermeabgabe, 0.0);
    } else {
        QVERIFY(qAbs(m.raeume.at(0).BereichFlaeche - gesperrt / 0.9174) < 1e-12);
        QVERIFY(qAbs(m.raeume.at(1).Waermeabgabe - (10.0 - gesperrt)) < 1e-12);
    }
}

void TstWarmluftrechnung::hypokausteGrenzfaelle()
{
    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtHypokauste;
    m.QFR = 0.0;
    m.QFRGesperrt = true;

    // 20 kW auf einem Strang, 0,5 m breit: Strang 20 / 0,9174 / 0,5 = 43,6 m,
    // erlaubt (12 * 20 * 0,1786^(0,5 - 0,912) + 0,3571) / 15,357 = 31,8 m.
    p->waermeerzeuger.QHE[0] = 20.0;
    m.raeume[0].Bezeichnung = QStringLiteral("Wand <Nord>");
    m.raeume[0].Breite = 0.5;
    m.berechnen();
    QCOMPARE(m.Warnung, QString::fromUtf8("Die maximale Stranglänge für 'Wand <Nord>' wird überschritten!"));

    // Ein Bereich ohne Breite: keine Straenge, Kanalseite a nicht vom Strang.
    m.raeume = { raum("A"), raum("B") };
    m.raeume[0].Breite = 0.5;
    m.berechnen();
    const WKORaum &ohneBreite = m.raeume.at(1);
    QCOMPARE(ohneBreite.Waermeabgabe, 10.0);
    QCOMPARE(ohneBreite.StrangLaenge, 0.0);
    QCOMPARE(ohneBreite.StrangSeiteB, 0.0);
    QCOMPARE(ohneBreite.MaxStrangLaenge, 0.0);
    QCOMPARE(ohneBreite.ZuluftSeiteA, 0.0);
    QCOMPARE(ohneBreite.ZuluftSeiteB, 0.0);
    QVERIFY(m.HypMinFlaeche > 0.0);

    // Keine Leistung: Meldung, QL 0, und die Mindestflaeche des letzten
    // Laufs gilt nicht mehr.
    p->waermeerzeuger.QHE[0] = 0.0;
    m.berechnen();
    QCOMPARE(m.Warnung, QString::fromUtf8("Keine Wärmeluftleistung vorhanden, bitte Eingaben überprüfen!"));
    QCOMPARE(m.QL, 0.0);
    QCOMPARE(m.HypMinFlaeche, 0.0);
    QCOMPARE(m.raeume.at(0).BereichFlaeche, 0.0);
}

// Um 70 kW je Strang laesst sich die Kanalseite a nicht aus einer
// gesperrten Seite b bestimmen: eigene Meldung, nie ein unendlicher Wert.
void TstWarmluftrechnung::hypokausteUm70kWJeStrang_data()
{
    QTest::addColumn<double>("qStrang");
    QTest::addColumn<bool>("meldung");
    QTest::newRow("60 kW") << 60.0 << false;
    QTest::newRow("69,5 kW") << 69.5 << true;
    QTest::newRow("69,78 kW") << 69.78 << true;
    QTest::newRow("70 kW") << 70.0 << true;
    QTest::newRow("70,4 kW") << 70.4 << true;
    QTest::newRow("80 kW") << 80.0 << false;
}

void TstWarmluftrechnung::hypokausteUm70kWJeStrang()
{
    QFETCH(double, qStrang);
    QFETCH(bool, meldung);
    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtHypokauste;
    m.QFR = 0.0;
    m.QFRGesperrt = true;
    p->waermeerzeuger.QHE[0] = 2.0 * qStrang;
    m.raeume = {raum("Wand")};
    WKORaum &r = m.raeume[0];
    r.Breite = 2.0;
    r.AnzahlStraenge = 2;
    r.ZuluftSeiteB = 1500.0;
    r.ZuluftSeiteBGesperrt = true;
    m.berechnen();
    QVERIFY(std::fabs(r.Waermeabgabe / r.AnzahlStraenge - qStrang) < 1e-9);
    for (double x : {r.StrangSeiteA, r.StrangSeiteB, r.MaxStrangLaenge, r.ZuluftSeiteA, r.ZuluftSeiteB})
        QVERIFY(std::isfinite(x));
    QCOMPARE(m.Warnung.contains(QString::fromUtf8("Die Kanalseite a für 'Wand' lässt sich")), meldung);
    if (!meldung) {
        // Seite a von Hand: 1400 (b / 18 q)^(1 / (0,0139 q - 0,97))
        const double e = 0.0139 * qStrang - 0.97;
        QVERIFY(std::fabs(r.ZuluftSeiteA - 1400.0 * std::pow(1500.0 / (18.0 * qStrang), 1.0 / e)) < 1e-6);
    } else {
        QCOMPARE(r.ZuluftSeiteA, 0.0);
    }
}

void TstWarmluftrechnung::neuberechnung_data()
{
    QTest::addColumn<ModellAktion>("aktion");
    QTest::addColumn<int>("laeufe");

    QTest::newRow("setArt") << ModellAktion([](WKORaumModel &m) { m.setArt(2); }) << 1;
    QTest::newRow("Flaeche eingegeben") << ModellAktion([](WKORaumModel &m) {
        m.setData(m.index(0, 1), 1.5);
    }) << 1;
    QTest::newRow("Name eingegeben") << ModellAktion([](WKORaumModel &m) {
        m.setData(m.index(0, 0), QStringLiteral("Diele"));
    }) << 0;
    QTest::newRow("Raum geloescht") << ModellAktion([](WKORaumModel &m) {
        m.raumLoeschen(m.index(1, 0));
    }) << 1;
    QTest::newRow("ungueltiger Index") << ModellAktion([](WKORaumModel &m) {
        m.raumLoeschen(QModelIndex());
    }) << 0;
    QTest::newRow("alle Raeume geloescht") << ModellAktion([](WKORaumModel &m) {
        m.alleRaeumeLoeschen();
    }) << 1;
}

void TstWarmluftrechnung::neuberechnung()
{
    QFETCH(ModellAktion, aktion);
    QFETCH(int, laeufe);

    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.raeume = { raum("A", 30, true), raum("B") };
    QSignalSpy spy(&m, &WKORaumModel::berechnet);
    aktion(m);
    QCOMPARE(spy.count(), laeufe);
    // Nach einer Neuberechnung stimmt die Verteilung wieder (QL > 0).
    if (laeufe > 0)
        QVERIFY(m.QL > 0.0);
}

// ---------------------------------------------------------------------------
// Platzhalter der Heizkammer
// ---------------------------------------------------------------------------

void TstWarmluftrechnung::heizkammerAbstandBrauchtEinsatzmasse_data()
{
    QTest::addColumn<double>("breite");   // m
    QTest::addColumn<double>("tiefe");    // m
    QTest::addColumn<QString>("warnung");

    QTest::newRow("beide da") << 0.5 << 0.4 << QString();
    QTest::newRow("ohne Breite") << 0.0 << 0.4
        << QString::fromUtf8("Die Breite des Heizeinsatzes fehlt: der Abstand zur Heizkammerwand "
                             "lässt sich nicht berechnen");
    QTest::newRow("ohne Tiefe") << 0.5 << 0.0
        << QString::fromUtf8("Die Tiefe des Heizeinsatzes fehlt: der Abstand zur Heizkammerwand "
                             "lässt sich nicht berechnen");
    QTest::newRow("ohne beide (Einsatz der Datenbank ohne Masse)") << 0.0 << 0.0
        << QString::fromUtf8("Breite und Tiefe des Heizeinsatzes fehlen: der Abstand zur "
                             "Heizkammerwand lässt sich nicht berechnen");
}

void TstWarmluftrechnung::heizkammerAbstandBrauchtEinsatzmasse()
{
    // Der Abstand a loest P a + 2 a² = HKQuer mit P = Breite + 2 Tiefe; ohne
    // eine der beiden gaebe es einen Abstand fuer einen Einsatz, den es so
    // nicht gibt (mit P = 0 etwa 35 cm bei 2 464 cm²).
    QFETCH(double, breite);
    QFETCH(double, tiefe);
    QFETCH(QString, warnung);

    Projekt *p = neuesProjekt();
    p->waermeerzeuger.Breite = breite;
    p->waermeerzeuger.Tiefe = tiefe;
    WKORaumModel &m = p->wkoRaumModel;
    m.Auswahl = 1;
    m.berechnen();
    QCOMPARE(m.Warnung, warnung);
    QVERIFY(m.HKQuer > 0.0);

    QString text = fixture("wlr_heizkammer.html");
    m.ersetzePlatzhalter(text);
    if (warnung.isEmpty()) {
        // P = 130 cm (von Hand), a aus der quadratischen Gleichung
        const double P = 130.0;
        const double a = (std::sqrt(P * P + 8.0 * m.HKQuer) - P) / 4.0;
        QVERIFY(qAbs(m.HKAbstand - a) < 1e-9);
        QVERIFY(text.contains(QStringLiteral("a %1</td>").arg(zahlTextKomma(a, 0, 1))));
    } else {
        QCOMPARE(m.HKAbstand, 0.0);
        QVERIFY(text.contains(QStringLiteral("a --</td>")));
        QVERIFY(text.contains(warnung.toHtmlEscaped()));
    }
}

void TstWarmluftrechnung::heizkammerOhneBerechnung()
{
    // Art 0 mit Herstellerangaben: nur der Name, der Heizkammerblock geht,
    // alles andere bleibt stehen.
    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.Auswahl = 0;
    QString text = fixture("wlr_heizkammer.html");
    QVERIFY(!text.isEmpty());
    m.ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("<h2>Warmluftofen</h2>\n<p>Luft %wkoWLuft%</p>\n\n"));
}

void TstWarmluftrechnung::heizkammerRaeume()
{
    Projekt *p = neuesProjekt();
    p->heizgasrohr1 = Heizgasrohr::vorgabeKurz();
    p->heizgasrohr1.waermeleistung = 732.87;
    WKORaumModel &m = p->wkoRaumModel;
    m.Auswahl = 1;
    m.raeume = { raum("Wohnen & Essen", 50), raum("Bad <EG>", 30), raum("Flur", 20) };
    m.raeume[0].QKW = 0.7;
    m.raeume[0].QGesamt = 2.75;
    m.raeume[1].UmluftQuer = 123.4;
    m.raeume[2].ZuluftQuer = 88.6;
    m.QL = 3.5;
    m.QHGZ = 0.0;
    m.QFR = 1.0;
    m.QZus = 0.0;
    m.WLuft = 0.75;
    m.HKQuer = 300.0;
    m.HKAbstand = 2.231;
    m.Warnung = QStringLiteral("erste Meldung\nzweite Meldung");

    QString text = fixture("wlr_heizkammer.html");
    m.ersetzePlatzhalter(text);

    // Zahlen: 3,5 kW, 0,75 m/s, 2,2 cm; fehlende Leistungen "--"
    QVERIFY(text.contains(QStringLiteral("QL 3,5</td>")));
    QVERIFY(text.contains(QStringLiteral("w 0,75</td>")));
    QVERIFY(text.contains(QStringLiteral("a 2,2</td>")));
    QVERIFY(text.contains(QStringLiteral("Quer 300</td>")));
    QVERIFY(text.contains(QStringLiteral("QHE 10</td>")));
    QVERIFY(text.contains(QStringLiteral("QHGR1 0,73</td>")));
    QVERIFY(text.contains(QStringLiteral("QHGR2 --</td>")));
    QVERIFY(text.contains(QStringLiteral("QHGZ --</td>")));
    QVERIFY(text.contains(QStringLiteral("QZus --</td>")));
    QVERIFY(text.contains(QStringLiteral("QKF --</td>")));
    QVERIFY(!text.contains(QStringLiteral("QN ")));
    // Drei Raeume, nur der erste mit dem Aufstellraum; Namen maskiert;
    // Raumanteil 50 % von 3,5 kW
    QCOMPARE(text.count(QStringLiteral("<td>Aufstellraum</td>")), 1);
    QVERIFY(text.contains(QStringLiteral("[Wohnen &amp; Essen]</td><td>QKW 0,7</td><td>QKF 0</td><td>QLR 1,75</td><td>QR 2,75</td>")));
    QVERIFY(text.contains(QStringLiteral("[Bad &lt;EG&gt;]")));
    QVERIFY(text.contains(QStringLiteral("Ul 123</td>")));
    QVERIFY(text.contains(QStringLiteral("Zl 89</td>")));
    QVERIFY(!text.contains(QStringLiteral("Kanal")));
    QVERIFY(!text.contains(QStringLiteral("<th>Hypokauste")));
    QVERIFY(text.contains(QStringLiteral("<th>Raumverteilung</th>")));
    QVERIFY(!text.contains(QStringLiteral("%wko")));
    QVERIFY(text.indexOf(QStringLiteral("[Wohnen")) < text.indexOf(QStringLiteral("[Bad"))
            && text.indexOf(QStringLiteral("[Bad")) < text.indexOf(QStringLiteral("[Flur")));
    // Hinweise mit "<br>" im Ausdruck; der Datensatz bleibt unveraendert.
    QVERIFY(text.contains(QStringLiteral("<p class=\"warnung\">erste Meldung<br>zweite Meldung</p>")));
    QCOMPARE(m.Warnung, QStringLiteral("erste Meldung\nzweite Meldung"));

    // 1 m/s als "1,0"; ohne Hinweise kein Hinweisblock
    m.WLuft = 1.0;
    m.Warnung.clear();
    text = fixture("wlr_heizkammer.html");
    m.ersetzePlatzhalter(text);
    QVERIFY(text.contains(QStringLiteral("w 1,0</td>")));
    QVERIFY(!text.contains(QStringLiteral("warnung")));
}

void TstWarmluftrechnung::heizkammerKeinkzUndSchwerkraft()
{
    Projekt *p = neuesProjekt();
    p->waermeerzeuger.keinkz = true;
    p->waermeerzeuger.QN[0] = 8.0;
    p->heizgasrohr2 = Heizgasrohr::vorgabeZweitesRohr();
    p->heizgasrohr2.waermeleistung = 450.0;
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtSchwerkraft;
    m.raeume[0].Druckreserve = 1.234;
    m.raeume[0].RaumLeitung.Laenge = 2.5;

    QString text = fixture("wlr_heizkammer.html");
    m.ersetzePlatzhalter(text);
    // Ohne keramische Zuege: QN statt QHE, Rohr 2, kein Rohr 1 und keine Zuege
    QVERIFY(text.contains(QStringLiteral("QN 8</td>")));
    QVERIFY(text.contains(QStringLiteral("QHGR2 0,45</td>")));
    QVERIFY(!text.contains(QStringLiteral("<td>QHE")));
    QVERIFY(!text.contains(QStringLiteral("<td>QHGR1")));
    QVERIFY(!text.contains(QStringLiteral("<td>QHGZ")));
    // Schwerkraftheizung: Kanal des Raums mit Reserve statt Zuluftquerschnitt
    QVERIFY(text.contains(QStringLiteral("<td>Kanal 2,50 m Reserve 1,23</td>")));
    QVERIFY(!text.contains(QStringLiteral("Zl ")));
}

void TstWarmluftrechnung::heizkammerHypokauste()
{
    // Hypokauste mit Auswahl 0: der Heizkammerteil wird trotzdem gefuellt.
    Projekt *p = neuesProjekt();
    WKORaumModel &m = p->wkoRaumModel;
    m.Art = WKORaumModel::ArtHypokauste;
    m.Auswahl = 0;
    m.AuswahlHypokaustenWand = 3;
    m.QL = 4.0;
    m.HypMinFlaeche = 8.4799;
    WKORaum a = raum("Sitzbank & Wand");
    a.Waermeabgabe = 1.5;
    a.BereichFlaeche = 3.17997;
    a.Breite = 1.2;
    a.AnzahlStraenge = 2;
    a.StrangSeiteA = 600.0;
    a.StrangSeiteB = 61.4;
    a.ZuluftSeiteA = 600.0;
    a.ZuluftSeiteB = 37.6;
    m.raeume = { a, raum("Rest") };

    QString text = fixture("wlr_heizkammer.html");
    m.ersetzePlatzhalter(text);
    QVERIFY(text.contains(QStringLiteral("Hypokauste 4 Schwerschamotte 80 mm 8,48")));
    QVERIFY(text.contains(QStringLiteral("[Sitzbank &amp; Wand]</td><td>Q 1,5</td><td>A 3,18</td><td>B 1,2</td>"
                                         "<td>n 2</td><td>sa 600</td><td>sl 0</td><td>max 0</td><td>sb 61</td>"
                                         "<td>za 600</td><td>zb 38</td>")));
    QVERIFY(text.contains(QStringLiteral("[Rest]")));
    QVERIFY(!text.contains(QStringLiteral("Raumverteilung")));
    QVERIFY(!text.contains(QStringLiteral("QKW")));
}

// ---------------------------------------------------------------------------
// Platzhalter der Heizgasrohre
// ---------------------------------------------------------------------------

void TstWarmluftrechnung::rohrblock_data()
{
    QTest::addColumn<Heizgasrohr>("rohr");
    QTest::addColumn<QStringList>("enthalten");
    QTest::addColumn<QStringList>("fehlt");

    Heizgasrohr gerechnet = Heizgasrohr::vorgabeKurz();
    gerechnet.gaszustand.t_ein = 500.0;
    gerechnet.gaszustand.t_aus = 379.96;   // 120,04 K
    gerechnet.pFV = 2.5;
    gerechnet.waermeBerechnet = true;
    gerechnet.druckBerechnet = true;
    QTest::newRow("gerechnet")
        << gerechnet
        << QStringList{ QStringLiteral("Heizgasrohr 1: Aufbau <b>2 </b>mm<b> Stahl</b>"),
                        QStringLiteral("Quer <b>rund 0,18</b> m L 0,80 H 0,00 Zeta"),
                        QStringLiteral("dT 120%EndIfHgrTemperaturabgabe%"), QStringLiteral("dp 2,50%EndIfHgrFoerderdruck%</div>"),
                        QStringLiteral("%IfHgrTemperaturabgabe%"), QStringLiteral("%IfHgrFoerderdruck%") }
        << QStringList{ QStringLiteral("%HgrPruefen%"), QStringLiteral("Keine") };

    Heizgasrohr gelesen = Heizgasrohr::vorgabeKurz();
    gelesen.widerstaende.clear();
    gelesen.pFV = 2.5;
    QTest::newRow("nicht gerechnet, ohne Widerstaende")
        << gelesen
        << QStringList{ QStringLiteral("Zeta 0 Widerstaende Keine\n") }
        << QStringList{ QStringLiteral("dT"), QStringLiteral("dp"), QStringLiteral("%IfHgr") };

    Heizgasrohr fehlt = Heizgasrohr::vorgabeKurz();
    fehlt.vorhanden = false;
    QTest::newRow("nicht vorhanden")
        << fehlt
        << QStringList{ QStringLiteral("<div>Heizgasrohr 1:</div>") }
        << QStringList{ QStringLiteral("Aufbau"), QStringLiteral("%Hgr") };
}

void TstWarmluftrechnung::rohrblock()
{
    QFETCH(Heizgasrohr, rohr);
    QFETCH(QStringList, enthalten);
    QFETCH(QStringList, fehlt);

    QString text = fixture("wlr_heizgasrohr.html");
    text.replace(QStringLiteral("%HgrNr%"), QStringLiteral("1"));
    rohr.ersetzePlatzhalter(text);
    for (const QString &s : enthalten)
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" fehlt in ") + text));
    for (const QString &s : fehlt)
        QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral(" steht in ") + text));
}

void TstWarmluftrechnung::rohrNummern()
{
    Projekt *p = neuesProjekt();
    p->waermeerzeuger.Tab[0] = 250.04;
    p->waermeerzeuger.Dp[0] = 12.0;
    p->heizgasrohr1 = Heizgasrohr::vorgabeKurz();
    p->heizgasrohr2 = Heizgasrohr::vorgabeZweitesRohr();
    p->waermeerzeuger.keinkz = true;

    // Kurzausdruck: bei "keinkz" traegt das zweite Rohr keine Nummer.
    QString kurz = fixture("wlr_heizgasrohr.html");
    ersetzeHeizgasrohrPlatzhalter(kurz);
    QVERIFY(kurz.contains(QStringLiteral("Einsatz 250 12")));
    QCOMPARE(kurz.count(QStringLiteral("<div>Heizgasrohr ")), 2);
    QVERIFY(kurz.contains(QStringLiteral("Heizgasrohr 1:")));
    QVERIFY(kurz.contains(QStringLiteral("Heizgasrohr :")));
    QVERIFY(kurz.contains(QStringLiteral("L 0,50 H 0,20")));
    // Jede Kopie behaelt ihre Marken fuer den Ausdruck.
    QCOMPARE(kurz.count(QStringLiteral("%IfHeizgasrohr%")), 2);

    // Feuerstaettenausdruck: immer "1" und "2", dazu die Ofenwerte.
    WarmluftofenDaten daten;
    daten.Mab = 10.04;
    daten.Tab = 182.26;
    daten.DpGesamt = 17.456;
    QString trol = fixture("wlr_heizgasrohr.html");
    ersetzeHeizgasrohrPlatzhalterTROL(daten, trol);
    QVERIFY(trol.contains(QStringLiteral("Heizgasrohr 1:")));
    QVERIFY(trol.contains(QStringLiteral("Heizgasrohr 2:")));
    QVERIFY(trol.contains(QStringLiteral("Ofen 10,04 182,3 17,46")));

    // Ohne Rohr verschwindet der Block.
    p->heizgasrohr1.vorhanden = false;
    p->heizgasrohr2.vorhanden = false;
    QString ohne = fixture("wlr_heizgasrohr.html");
    ersetzeHeizgasrohrPlatzhalterLang(ohne);
    QVERIFY(!ohne.contains(QStringLiteral("Heizgasrohr")));
    QVERIFY(ohne.contains(QStringLiteral("Einsatz 250 12")));
}

void TstWarmluftrechnung::rohrWaermeblock()
{
    const QString vorlage = fixture("wlr_rohrwaerme.html");
    Heizgasrohr rohr = Heizgasrohr::vorgabeKurz();
    rohr.waermeleistung = 812.345;
    rohr.ergebnisText = QStringLiteral("0.452389*3*812.345*12.5*"
                                       "Schamotte <fein>:30:1.2:480.26:300.5;"
                                       "Luft:20:0.05:300.5:150;"
                                       "Stahl:2:50:150:149.96;");
    rohr.gaszustand.t_ein = 500.0;
    rohr.gaszustand.t_aus = 420.04;
    rohr.gaszustand.t_mitt = 460.02;
    rohr.gaszustand.alpha_i = 20.0;
    rohr.gaszustand.w_kap = 1150.26;
    rohr.gaszustand.w_ab = 2.5;
    rohr.gaszustand.ro_ab = 0.4567;
    rohr.gaszustand.reynolds = 12345.67;
    rohr.pG = 0.5;
    rohr.pE = 1.256;
    rohr.pH = -0.2;
    rohr.pR = 2.6;
    rohr.pFV = 2.8;

    const QString text = rohr.ersetzeWaermePlatzhalter(vorlage);
    QVERIFY(text.startsWith(QStringLiteral("%HGR%<tr><td>Rohr %HgrNr%</td><td>Q 812,3</td><td>k 3,0</td>"
                                           "<td>aa 12,5</td><td>tE 500</td><td>tA 420</td><td>tM 460</td>"
                                           "<td>ai 20,0</td><td>cp 1150,3</td><td>w 2,5</td><td>ro 0,457</td>"
                                           "<td>Re 12345,7</td><td>0,5|1,26|-0,2|2,6|2,8</td></tr>%HGR%")));
    // Drei Schichtzeilen; Namen maskiert
    QCOMPARE(text.count(QStringLiteral("%Schicht%<tr>")), 3);
    QVERIFY(text.contains(QStringLiteral("<td>Schamotte &lt;fein&gt;&nbsp;30&nbsp;mm</td><td>1,2</td>"
                                         "<td>480,3</td><td>300,5</td>")));
    QVERIFY(text.contains(QStringLiteral("<td>Stahl&nbsp;2&nbsp;mm</td><td>50</td><td>150</td><td>150</td>")));

    // Ohne Schichtfeld keine Zeilen; ein fehlendes Rohr gibt nichts.
    rohr.ergebnisText = QStringLiteral("0.45*3*812*12.5*");
    QVERIFY(!rohr.ersetzeWaermePlatzhalter(vorlage).contains(QStringLiteral("%Schicht%")));
    rohr.vorhanden = false;
    QVERIFY(rohr.ersetzeWaermePlatzhalter(vorlage).isEmpty());
}

// ---------------------------------------------------------------------------
// Lauf des Heizeinsatzes
// ---------------------------------------------------------------------------

void TstWarmluftrechnung::diagrammverfahrenRohr1()
{
    // Diagrammverfahren, TR OL 04/2010, Rohr 1 von 1 m bei 500 °C: 12 % je
    // Meter, also 440 °C; nur die Temperatur, kein Foerderdruck.
    Projekt *p = neuesProjekt();
    p->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    p->nachheizflaeche.qGesamt = 5000.0;   // aus einem frueheren Lauf
    Heizgasrohr &rohr1 = p->heizgasrohr1;
    rohr1 = Heizgasrohr::vorgabeKurz();
    rohr1.laenge = 1.0;
    rohr1.pFV = 99.0;
    berechnungFST.heizeinsatzBerechnen();

    QCOMPARE(rohr1.gaszustand.t_ein, 500.0);
    QCOMPARE(rohr1.gaszustand.t_aus, 440.0);
    QCOMPARE(rohr1.gaszustand.t_mitt, 470.0);
    QVERIFY(rohr1.waermeBerechnet);
    QVERIFY(!rohr1.druckBerechnet);
    // 0,18 * pi * 1,62 kW/m² * 1 m
    QVERIFY(qAbs(rohr1.waermeleistung - 916.088) < 0.001);

    const WarmluftofenDaten &wlo = p->warmluftofen;
    const Nachheizflaeche &nhf = p->nachheizflaeche;
    QCOMPARE(wlo.Tab, 180.0);                                  // Diagrammverfahren
    QCOMPARE(wlo.DpGesamt, 12.0 + nhf.dpZuege);                // pFV des Rohrs zaehlt nicht
    // Die Zuege des Diagrammverfahrens nennen keine Leistung.
    QCOMPARE(wlo.QNachheizGesamt, rohr1.waermeleistung);
    QCOMPARE(wlo.Mab, 10.0);
    QCOMPARE(wlo.StutzenForm, 1);                              // quadratischer Zug
    // Die Feuerstaette hat den Ofen uebernommen.
    QCOMPARE(p->feuerstaette.Tab, 180.0);
    QCOMPARE(p->feuerstaette.Dp, wlo.DpGesamt);
    QCOMPARE(p->feuerstaette.Mab, 0.01);

    // Ein Rohr von 10 m kuehlt nicht unter 20 °C (500 - 600 waeren -100).
    rohr1.laenge = 10.0;
    berechnungFST.heizeinsatzBerechnen();
    QCOMPARE(rohr1.gaszustand.t_aus, 20.0);
}

void TstWarmluftrechnung::vereinfachtesVerfahrenRohre_data()
{
    QTest::addColumn<int>("trol");
    QTest::addColumn<bool>("pauschal");

    QTest::newRow("TR OL 04/2010") << 1 << true;
    QTest::newRow("TR OL 2006") << 0 << false;
}

void TstWarmluftrechnung::vereinfachtesVerfahrenRohre()
{
    QFETCH(int, trol);
    QFETCH(bool, pauschal);

    Projekt *p = neuesProjekt();
    p->TROLVersion = trol;
    Heizgasrohr &rohr1 = p->heizgasrohr1;
    Heizgasrohr &rohr2 = p->heizgasrohr2;
    rohr1 = Heizgasrohr::vorgabeKurz();
    rohr2 = Heizgasrohr::vorgabeZweitesRohr();
    berechnungFST.heizeinsatzBerechnen();

    const WarmluftofenDaten &wlo = p->warmluftofen;
    if (pauschal) {
        // Rohr 1: 0,8 m * 500 °C * 12 % = 48 K; 0,18 * pi * 1,62 * 0,8 = 732,87 W
        QCOMPARE(rohr1.gaszustand.t_ein, 500.0);
        QCOMPARE(rohr1.gaszustand.t_aus, 452.0);
        QVERIFY(rohr1.waermeBerechnet && rohr1.druckBerechnet);
        QVERIFY(rohr1.ergebnisText.isEmpty());
        QVERIFY(qAbs(rohr1.waermeleistung - 732.870) < 0.001);
        // Rohr 2: 0,18 * pi * 0,6 * 0,5 = 169,65 W
        QVERIFY(rohr2.waermeBerechnet && rohr2.druckBerechnet);
        QVERIFY(qAbs(rohr2.waermeleistung - 169.646) < 0.001);
        QCOMPARE(wlo.Tab, rohr2.gaszustand.t_aus);
        QVERIFY(wlo.Tab < rohr2.gaszustand.t_ein);
        QCOMPARE(wlo.DpGesamt, 12.0 + p->nachheizflaeche.dpZuege + rohr1.pFV + rohr2.pFV);
        QCOMPARE(wlo.QNachheizGesamt, rohr1.waermeleistung + rohr2.waermeleistung);
    } else {
        // TR OL 2006: Rohr 1 reicht das Abgas nur durch.
        QVERIFY(!rohr1.waermeBerechnet && !rohr1.druckBerechnet);
        QCOMPARE(rohr1.waermeleistung, 0.0);
        QCOMPARE(rohr1.gaszustand.t_aus, 500.0);
        QVERIFY(!rohr2.waermeBerechnet);
        QCOMPARE(wlo.QNachheizGesamt, 0.0);
        QCOMPARE(wlo.DpGesamt, 12.0 + p->nachheizflaeche.dpZuege);
    }
    // Abgasstutzen des Ofens: das zweite Rohr
    QCOMPARE(wlo.StutzenForm, 0);
    QCOMPARE(wlo.StutzenAbm1, 0.18);
}

void TstWarmluftrechnung::keinkzOhneZweitesRohr()
{
    // Einsatz ohne keramische Zuege und ohne Rohr 2: Tab und Stutzen des
    // Einsatzes; die Zuege gelten als gerechnet und leer.
    Projekt *p = neuesProjekt();
    p->waermeerzeuger.keinkz = true;
    p->waermeerzeuger.StutzenForm = 2;
    p->waermeerzeuger.StutzenAbm1 = 0.2;
    p->waermeerzeuger.StutzenAbm2 = 0.1;
    p->heizgasrohr1 = Heizgasrohr::vorgabeKurz();   // vorhanden, zaehlt aber nicht
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.meldungen = QStringLiteral("alt");
    nhf.dpZuege = 7.0;
    nhf.qGesamt = 900.0;
    berechnungFST.heizeinsatzBerechnen();

    const WarmluftofenDaten &wlo = p->warmluftofen;
    QCOMPARE(wlo.Tab, 500.0);
    QCOMPARE(wlo.StutzenForm, 2);
    QCOMPARE(wlo.StutzenAbm1, 0.2);
    QCOMPARE(wlo.StutzenAbm2, 0.1);
    QCOMPARE(wlo.DpGesamt, 12.0);
    QCOMPARE(wlo.QNachheizGesamt, 0.0);
    QVERIFY(nhf.berechnet && nhf.berechnungOk);
    QVERIFY(nhf.meldungen.isEmpty());
    QVERIFY(!p->heizgasrohr1.waermeBerechnet);
}

void TstWarmluftrechnung::keinkzMitZweitemRohr()
{
    // Das eine Rohr eines Einsatzes ohne keramische Zuege rechnet wie ein
    // Abschnitt nach DIN EN 13384-1.
    Projekt *p = neuesProjekt();
    p->waermeerzeuger.keinkz = true;
    Heizgasrohr &rohr2 = p->heizgasrohr2;
    rohr2 = Heizgasrohr::vorgabeZweitesRohr();
    berechnungFST.heizeinsatzBerechnen();

    const Gaszustand &g = rohr2.gaszustand;
    QVERIFY(rohr2.waermeBerechnet && rohr2.druckBerechnet);
    QCOMPARE(g.t_ein, 500.0);
    QVERIFY(g.t_aus > 75.0 && g.t_aus < 500.0);
    // Energiebilanz: Q = (t_ein - t_aus) m cp
    QVERIFY(qAbs(rohr2.waermeleistung - (g.t_ein - g.t_aus) * 0.01 * g.w_kap) < 1e-9);
    const QStringList felder = rohr2.ergebnisText.split(QLatin1Char('*'));
    QCOMPARE(felder.size(), 5);
    QVERIFY(qAbs(felder.at(0).toDouble() - 0.5 * M_PI * 0.18) < 1e-5);   // L U
    QCOMPARE(felder.at(3), QStringLiteral("8"));
    QVERIFY(felder.at(4).isEmpty());
    // 0,2 m Steigung mit heissem Abgas: Auftrieb
    QVERIFY(rohr2.pH > 0.0);
    QCOMPARE(rohr2.pFV, rohr2.pR - rohr2.pH);

    const WarmluftofenDaten &wlo = p->warmluftofen;
    QCOMPARE(wlo.Tab, g.t_aus);
    QCOMPARE(wlo.DpGesamt, 12.0 + rohr2.pFV);
    QCOMPARE(wlo.QNachheizGesamt, rohr2.waermeleistung);
    QCOMPARE(wlo.StutzenForm, 0);
    QCOMPARE(wlo.StutzenAbm1, 0.18);
}

void TstWarmluftrechnung::keinkzVerborgenesRohrSperrtNicht()
{
    // Ohne keramische Zuege zeigt die Seite Rohr 1 nicht, und gerechnet wird
    // es nicht: ein unvollstaendiges Rohr 1 darf die Fehlerliste nicht
    // fuellen und die Rechnung nicht sperren.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
    p->heizgasrohr1.abm1 = 0.0;
    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY(p->fehlerListe.join(QString()).contains(QStringLiteral("Heizgasrohr1")));

    p->waermeerzeuger.keinkz = true;
    p->heizgasrohr2.waermeleistung = 0.0;
    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('|'))));
    QVERIFY(p->heizgasrohr2.waermeBerechnet);
    QVERIFY(p->heizgasrohr2.waermeleistung > 0.0);
}

void TstWarmluftrechnung::zugverfahrenRohre()
{
    // Tabellarisches Verfahren ohne Zuege, beide Rohre (Vorgaben, Stahl 2 mm):
    // Rohr 2 beginnt, wo Rohr 1 endet.
    Projekt *p = neuesProjekt();
    p->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    Heizgasrohr &rohr1 = p->heizgasrohr1;
    Heizgasrohr &rohr2 = p->heizgasrohr2;
    rohr1 = Heizgasrohr::vorgabeKurz();
    rohr2 = Heizgasrohr::vorgabeZweitesRohr();
    berechnungFST.heizeinsatzBerechnen();

    for (const Heizgasrohr *rohr : { &rohr1, &rohr2 }) {
        const Gaszustand &g = rohr->gaszustand;
        QVERIFY(rohr->waermeBerechnet && rohr->druckBerechnet);
        QVERIFY(g.t_aus < g.t_ein && g.t_aus > 75.0);
        QVERIFY(g.t_mitt < g.t_ein && g.t_mitt > g.t_aus);
        // Energiebilanz der letzten Iteration: Q = (t_ein - t_aus) m cp
        QVERIFY(qAbs(rohr->waermeleistung - (g.t_ein - g.t_aus) * 0.01 * g.w_kap) < 1e-6);
        const QStringList felder = rohr->ergebnisText.split(QLatin1Char('*'));
        QCOMPARE(felder.size(), 5);
        QVERIFY(qAbs(felder.at(0).toDouble() - rohr->laenge * M_PI * 0.18) < 1e-5);
        QVERIFY(felder.at(4).startsWith(QStringLiteral("Stahl:2:")));
        QCOMPARE(rohr->pFV, rohr->pR - rohr->pH);
    }
    QCOMPARE(rohr2.gaszustand.t_ein, rohr1.gaszustand.t_aus);
    // Gleicher Querschnitt: keine Geschwindigkeitsaenderung ueber 0,1 Pa
    // zwischen den Rohren, Rohr 1 ohne Steigung ohne Auftrieb.
    QCOMPARE(rohr1.pH, 0.0);

    const WarmluftofenDaten &wlo = p->warmluftofen;
    QCOMPARE(wlo.Tab, rohr2.gaszustand.t_aus);
    QCOMPARE(wlo.DpGesamt, 12.0 + rohr1.pFV + rohr2.pFV);
    QCOMPARE(wlo.QNachheizGesamt, rohr1.waermeleistung + rohr2.waermeleistung);
}

void TstWarmluftrechnung::rohrOhneQuerschnitt()
{
    // Tabellarisch, Rohr 1 ohne Durchmesser: es bleibt ungerechnet, behaelt
    // seine alten Werte, und das Abgas geht unveraendert weiter.
    Projekt *p = neuesProjekt();
    p->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    Heizgasrohr &rohr1 = p->heizgasrohr1;
    rohr1 = Heizgasrohr::vorgabeKurz();
    rohr1.abm1 = 0.0;
    rohr1.pFV = 7.0;
    rohr1.waermeleistung = 300.0;
    rohr1.waermeBerechnet = true;
    rohr1.druckBerechnet = true;
    berechnungFST.heizeinsatzBerechnen();

    QVERIFY(!rohr1.waermeBerechnet);
    QVERIFY(!rohr1.druckBerechnet);
    QCOMPARE(rohr1.pFV, 7.0);
    QCOMPARE(rohr1.waermeleistung, 0.0);
    const WarmluftofenDaten &wlo = p->warmluftofen;
    QCOMPARE(wlo.Tab, 500.0);
    QCOMPARE(wlo.DpGesamt, 12.0);
    QCOMPARE(wlo.QNachheizGesamt, 0.0);
}

void TstWarmluftrechnung::rohrRuhepunkt_data()
{
    QTest::addColumn<double>("mab");        // g/s
    QTest::addColumn<double>("tab");        // °C
    QTest::addColumn<double>("laenge");     // m
    QTest::addColumn<double>("d");          // m
    QTest::addColumn<QString>("aufbau");
    QTest::addColumn<int>("zuege");
    QTest::addColumn<QString>("konsole");   // leer: nicht verglichen

    // Heizgasrohr 1 eines Warmluftofens, das in den einfachen Schritten um
    // seinen Ruhepunkt pendelte (Steigung der Gleichung dort etwa -1,02):
    // nach 30 Schritten galt, was der letzte gab (Rohr-1-Austritt 237,4
    // statt 132,9 °C, Ofenaustritt 172,1 statt 109,4 °C), und die
    // Druckbedingung hiess "erfuellt" (3,68 Pa). Am Ruhepunkt ist sie es
    // nicht (-3,68 Pa).
    QTest::newRow("Stahl 2 mm, 3 m, 5 g/s bei 420 °C, ein Zug")
        << 5.0 << 420.0 << 3.0 << 0.18 << QStringLiteral("Stahl:2:15") << 1
        << QStringLiteral("-3.68\n6.66\n-19.38\n");
    QTest::newRow("Stahl 2 mm, 3 m, 5 g/s bei 420 °C, zwei Zuege")
        << 5.0 << 420.0 << 3.0 << 0.18 << QStringLiteral("Stahl:2:15") << 2 << QString();
    QTest::newRow("Gusseisen 8 mm, 3 m, Ø 0,16 m, 5 g/s bei 420 °C")
        << 5.0 << 420.0 << 3.0 << 0.16 << QStringLiteral("Gusseisen:8:16") << 1 << QString();
}

void TstWarmluftrechnung::rohrRuhepunkt()
{
    // Das Rohr kommt zum Ruhepunkt seiner Gleichung tm = (t + te(tm)) / 2;
    // der Ruhepunkt unabhaengig von der Iteration der Rechnung: Bisektion
    // ueber tm mit den Stoffwerten und dem Waermedurchgang der Rohrwand bei
    // tm. Konsole, Rohr und Zuege zeigen, was dort gilt.
    QFETCH(double, mab);
    QFETCH(double, tab);
    QFETCH(double, laenge);
    QFETCH(double, d);
    QFETCH(QString, aufbau);
    QFETCH(int, zuege);
    QFETCH(QString, konsole);
    QVERIFY(warmluftofenAbgewandelt(mab, tab, laenge, d, aufbau, zuege));
    Projekt *p = Projekt::instanz();

    // Wie das Fenster speichert, liest und rechnet die Konsole
    QString aus;
    const int code = konsolenRechnung(p->alsText(), &aus);
    QVERIFY2(code == 0, qPrintable(aus));
    if (!konsole.isEmpty())
        QCOMPARE(aus, konsole);

    const Heizgasrohr &rohr = p->heizgasrohr1;
    const Feuerstaette &fst = p->feuerstaette;
    Gaszustand eintritt;
    eintritt.brennstoff = p->waermeerzeuger.Brst;
    eintritt.co2 = p->waermeerzeuger.CO2[0];
    eintritt.gaskonstante = gaskonstanteAbgas(eintritt.brennstoff, eintritt.co2, p->schornstein.FUWahl);
    eintritt.mab = mab / 1000.0;
    QCOMPARE(fst.gaskonstanteAmStutzen, eintritt.gaskonstante);
    const double tA = p->warmluftofen.ZuluftTemp;
    const double zeitko = p->warmluftofen.Zeitko;
    const double A = M_PI * d * d / 4.0;
    auto teBei = [&](double tm) {
        berechnungFST.abgas = eintritt;
        berechnungFST.stoffwerteBerechnen(tm, A, d, 2.5);
        double alphaA = 0.0;
        QString text;
        const double k = BerechnungFST::wandWaermedurchgang(aufbau, d, 0, tm, tA, zeitko,
                                                            berechnungFST.abgas.alpha_i, alphaA, text,
                                                            nullptr, p);
        const double q = k * M_PI * d * laenge * (tm - tA);
        return std::max(tab - q / eintritt.mab / berechnungFST.abgas.w_kap, 20.0);
    };
    double unten = 20.0, oben = tab;
    for (int i = 0; i < 60; ++i) {
        const double mitte = (unten + oben) / 2.0;
        ((tab + teBei(mitte)) / 2.0 - mitte > 0.0 ? unten : oben) = mitte;
    }
    const double tmRuhe = (unten + oben) / 2.0;
    const double teRuhe = teBei(tmRuhe);
    // ein echter Ruhepunkt, kein Sprung der Gleichung
    QVERIFY(std::fabs((tab + teRuhe) / 2.0 - tmRuhe) < 1e-6);

    QVERIFY(rohr.rechenMeldung.isEmpty());
    QVERIFY(rohr.waermeBerechnet && rohr.druckBerechnet);
    const Gaszustand &g = rohr.gaszustand;
    QCOMPARE(g.t_ein, tab);
    // Die Ruheregel (ein Schritt aendert tm um hoechstens 0,1 K) laesst tm
    // ein paar Zehntel neben dem Ruhepunkt: die Gleichung gilt dort auf
    // 0,2 K genau.
    const double rest = (tab + teBei(g.t_mitt)) / 2.0 - g.t_mitt;
    QVERIFY2(std::fabs(rest) < 0.2, qPrintable(QString::number(rest)));
    QVERIFY2(std::fabs(g.t_mitt - tmRuhe) < 0.5, qPrintable(QStringLiteral("%1 statt %2").arg(g.t_mitt).arg(tmRuhe)));
    QVERIFY2(std::fabs(g.t_aus - teRuhe) < 1.0, qPrintable(QStringLiteral("%1 statt %2").arg(g.t_aus).arg(teRuhe)));
    QVERIFY(qAbs(rohr.waermeleistung - (g.t_ein - g.t_aus) * eintritt.mab * g.w_kap) < 1e-6);
    // Die Zuege beginnen, wo das Rohr endet, und kommen selbst zur Ruhe
    const Nachheizflaeche &nhf = p->nachheizflaeche;
    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    QCOMPARE(nhf.simpleZuege.size(), zuege);
    QCOMPARE(nhf.simpleZuege.first()->abgas.t_ein, g.t_aus);
    QCOMPARE(p->heizgasrohr2.gaszustand.t_ein, nhf.simpleZuege.last()->abgas.t_aus);
    QCOMPARE(p->warmluftofen.Tab, p->heizgasrohr2.gaszustand.t_aus);
    QVERIFY(p->fehlerListe.isEmpty());
}

void TstWarmluftrechnung::rohrOhneRuhepunkt_data()
{
    QTest::addColumn<bool>("keinkz");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sprung");   // °C, wo die Waermeleitfaehigkeit springt

    // Die Spruenge liegen dort, wo die Wand des Rohrs sie erreicht: beim
    // ersten Rohr hinter 420 °C hoeher als beim zweiten hinter den Zuegen
    QTest::newRow("Heizgasrohr 1") << false << 1 << QStringLiteral("Heizgasrohr1 #1#8")
                                   << QStringLiteral("Heizgasrohr 1") << QStringLiteral("150");
    QTest::newRow("Heizgasrohr 2") << false << 2 << QStringLiteral("Heizgasrohr2 #1#9")
                                   << QStringLiteral("Heizgasrohr 2") << QStringLiteral("120");
    // Einsatz ohne keramische Zuege: das eine Rohr als Abschnitt gerechnet.
    // Seine mittlere Temperatur liegt mit der daemmenden Wand bei 413 °C,
    // mit der leitenden bei 408 °C; nur ein Sprung zwischen 157 und 158 °C
    // liegt dazwischen.
    QTest::newRow("ohne Zuege") << true << 2 << QStringLiteral("Heizgasrohr2 #1#9")
                                << QStringLiteral("Heizgasrohr") << QStringLiteral("157.5");
}

void TstWarmluftrechnung::rohrOhneRuhepunkt()
{
    // Eine Rohrwand, deren Waermeleitfaehigkeit springt (0,05 darunter, 50
    // darueber): die Abgastemperatur im Rohr kommt zu keinem
    // Ruhepunkt. Das Rohr gilt nicht als gerechnet, kein Wert geht als
    // gerechnet weiter, und die Fehlerliste nennt es: die Konsole endet mit 4.
    QFETCH(bool, keinkz);
    QFETCH(int, nr);
    QFETCH(QString, kopf);
    QFETCH(QString, name);
    QFETCH(QString, sprung);
    BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    NormBaustoff baustoff;
    baustoff.Index = 900;
    baustoff.Bezeichnung = QStringLiteral("Sprung");
    baustoff.Lambda = -1.0;
    baustoff.LambdaBer = QStringLiteral("%1#0.05;%1#50").arg(sprung);
    katalog->baustoffe.insert(baustoff.Index, baustoff);
    const auto zurueck = qScopeGuard([katalog] { katalog->baustoffe.remove(900); });

    QVERIFY(warmluftofenAbgewandelt(8.0, 420.0, 1.0, 0.18, QStringLiteral("Stahl:2:15"), 2));
    Projekt *p = Projekt::instanz();
    p->waermeerzeuger.keinkz = keinkz;
    Heizgasrohr &rohr = nr == 1 ? p->heizgasrohr1 : p->heizgasrohr2;
    rohr.aufbau = QStringLiteral("Sprung:20:900");

    QString aus;
    const int code = konsolenRechnung(p->alsText(), &aus);
    QCOMPARE(code, 4);
    const QString meldung = name + QStringLiteral(": Die Temperaturberechnung konvergiert nicht");
    QVERIFY2(aus.contains(kopf + QLatin1Char('\n') + meldung), qPrintable(aus));

    QVERIFY(rohr.rechenMeldung.startsWith(meldung));
    QVERIFY(!rohr.waermeBerechnet);
    QVERIFY(!rohr.druckBerechnet);
    QCOMPARE(rohr.waermeleistung, 0.0);
    QCOMPARE(rohr.pFV, 0.0);
    QVERIFY(rohr.ergebnisText.isEmpty());
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.first().startsWith(kopf));
    // Die naechste Rechnung ohne den Baustoff rechnet das Rohr wieder
    rohr.aufbau = QStringLiteral("Stahl:2:15");
    QCOMPARE(konsolenRechnung(p->alsText(), &aus), 0);
    QVERIFY(rohr.rechenMeldung.isEmpty());
    QVERIFY(rohr.waermeBerechnet);
}

QTEST_GUILESS_MAIN(TstWarmluftrechnung)
#include "tst_warmluftrechnung.moc"
