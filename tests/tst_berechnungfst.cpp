#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/berechnung13384.h"
#include "aufbau/normbaustoff.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/detailzug.h"
#include "kern/global.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "ofenrechnung/ruhepunkt.h"
#include "ofenrechnung/simplezug.h"
#include "testumgebung.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <functional>

using Abbildung = std::function<double(double)>;
Q_DECLARE_METATYPE(Abbildung)

// Zuglauf der Nachheizflaeche (vier Verfahren), Tabellen-Druckverluste
// und Waermedurchgang durch geschichtete Zugwaende.
class TestBerechnungFST : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anfangszustand();
    void init();

    // Waermedurchgang
    void wandHandrechnung_data();
    void wandHandrechnung();
    void wandSpeicherung();
    void wandAussenIteration();
    void wandLuftschichten();
    void wandOhneAlphaI();
    void wandPendelt_data();
    void wandPendelt();

    // Ruhepunkt einer Iteration
    void ruhepunkt_data();
    void ruhepunkt();

    // Tabellen-Druckverluste
    void zugWiderstand_data();
    void zugWiderstand();

    // Verfahren 0 und 1
    void zuglisteLeer();
    void zuglauf();
    void zuglaufWeitererZug();
    void zuglaufKuehltBis20();
    void zuglaufPendelt_data();
    void zuglaufPendelt();
    void zuglaufOhneRuhepunkt();
    void unformbarerZug();
    void ohneMassenstrom_data();
    void ohneMassenstrom();
    void detailKette();

    // Verfahren 2 und 3
    void vereinfacht();
    void vereinfachtMeldungen_data();
    void vereinfachtMeldungen();
    void diagramm_data();
    void diagramm();
    void diagrammBereich_data();
    void diagrammBereich();

private:
    static void abgasLaden(double t, double mab);
    static SimpleZug *zugAnhaengen(int art, double a, double b, double laenge);

    TestUmgebung umgebung;
};

namespace {

bool nah(double a, double b, double tol = 1e-9)
{
    return std::fabs(a - b) <= tol;
}

bool endlich(const Gaszustand &g)
{
    const double w[] = {g.ro_ab, g.w_ab, g.t_ein, g.t_mitt, g.t_aus, g.w_kap, g.alpha_i,
                        g.reynolds, g.psi_rauh};
    for (double x : w)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Felder "Name:Dicke:Lambda:Tinnen:Taussen" der Schichten
QList<QStringList> schichtFelder(const QString &text)
{
    QList<QStringList> liste;
    for (const QString &s : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        liste.append(s.split(QLatin1Char(':')));
    return liste;
}

const QString vollziegel = QStringLiteral("Vollziegel:100:50");   // Lambda 0,81 fest

} // namespace

void TestBerechnungFST::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TestBerechnungFST::anfangszustand()
{
    // Vor jedem Lauf ist das Abgas ganz 0; eine Seite, die jetzt die
    // Tabellenverluste anstoesst, rechnet mit Dichte, Geschwindigkeit und
    // Massenstrom 0.
    const Gaszustand &a = berechnungFST.abgas;
    QCOMPARE(a.brennstoff, 0);
    QCOMPARE(a.mab, 0.0);
    QCOMPARE(a.t_ein, 0.0);
    QCOMPARE(a.ro_ab, 0.0);
    QCOMPARE(a.w_ab, 0.0);
    QCOMPARE(a.gaskonstante, 0.0);
    QCOMPARE(berechnungFST.zuluft.mab, 0.0);

    Projekt::instanz()->zuruecksetzen();
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    nhf.KonstanterZugQuer = true;
    nhf.Aztat = 300.0;
    nhf.GesamtLaenge = 5.0;
    nhf.Anzahl90Knick = 2;
    Widerstand w;
    w.Wert = 2.0;
    nhf.einzelWiderstaende.append(w);
    berechnungFST.zugWiderstand();
    QCOMPARE(nhf.dpZuege, 0.0);
    QCOMPARE(nhf.druckverlustEinzelwiderstaende, 0.0);
}

void TestBerechnungFST::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypGrundofen;
    p->grundofen.Zeitko = 1.0;
    p->grundofen.AuswahlFeuerraum = 0;
    p->grundofen.feuerraumIndividuell.Lambda.wert = 2.8;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.berechnet = false;
    nhf.AufbauKachelwand = QStringLiteral("Schamotte:30:25;Ofenkachel:60:200");
    nhf.AufbauRueckwand = QStringLiteral("Schamotte:30:25;Vollziegel:115:50");
}

void TestBerechnungFST::abgasLaden(double t, double mab)
{
    Gaszustand &a = berechnungFST.abgas;
    a.zuruecksetzen();
    a.brennstoff = 11;
    a.co2 = 8.0;
    a.gaskonstante = gaskonstanteAbgas(11, 8.0, false);
    a.h2o = wasserdampfgehalt(11, 8.0);
    a.mab = mab;
    a.t_ein = a.t_aus = t;
}

SimpleZug *TestBerechnungFST::zugAnhaengen(int art, double a, double b, double laenge)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    auto *z = new SimpleZug(&nhf, nhf.simpleZuege.isEmpty() ? nullptr : nhf.simpleZuege.last());
    z->art = art;
    z->form = a == b ? 1 : 2;
    z->abm1 = a;
    z->abm2 = b;
    z->laenge = laenge;
    z->prozentKachelWert = 50.0;
    z->prozentRueckWert = 40.0;
    nhf.simpleZuege.append(z);
    return z;
}

// ---------------------------------------------------------------------------
// Waermedurchgang

void TestBerechnungFST::wandHandrechnung_data()
{
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<double>("k");

    // Gas und Umgebung bei 20 °C: die Aussenflaeche wird nicht waermer,
    // alphaA bleibt 12. Dh 0,2 m, alphaI 10, SH 0,5.
    // k = 1 / (SH ln(0,4/0,2) / (2 * 0,81) + 1/(10*0,2) + 1/(12*0,4)) / 0,2
    QTest::newRow("Vollziegel 100 mm") << vollziegel << 5.4214197029492714;
    // Unbekannter Baustoff mit eigenem Lambda 0,5, 50 mm:
    // 1 / (0,5 ln(0,3/0,2) / 1 + 0,5 + 1/(12*0,3)) / 0,2
    QTest::newRow("eigenes Lambda") << QStringLiteral("Eigen:50:-1:0.5") << 5.099385327902298;
    // Unbekannt und ohne Lambda: faellt weg
    QTest::newRow("unbekannt faellt weg") << QStringLiteral("Gibtsnicht:50:-1;") + vollziegel
                                          << 5.4214197029492714;
    // Keine Schicht: 1 / (1/(10*0,2) + 1/(12*0,2)) / 0,2
    QTest::newRow("ohne Schicht") << QString() << 5.454545454545455;
    // Negative Dicke aus einer Datei: keine Schicht statt NaN
    QTest::newRow("negative Dicke") << QStringLiteral("Vollziegel:-100:50") << 5.454545454545455;
}

void TestBerechnungFST::wandHandrechnung()
{
    QFETCH(QString, schichten);
    QFETCH(double, k);
    double alphaA = 0.0;
    QString text;
    const double wert = BerechnungFST::wandWaermedurchgang(schichten, 0.2, 1, 20.0, 20.0, 0.0,
                                                           10.0, alphaA, text);
    QVERIFY2(nah(wert, k), qPrintable(QString::number(wert, 'g', 17)));
    QCOMPARE(alphaA, 12.0);
}

void TestBerechnungFST::wandSpeicherung()
{
    // Vollziegel 100 mm (Lambda 0,81, Dichte 1800, c 1 kJ/(kg K)) bei 1 h
    // Abbrand: a = 4,5e-7 m²/s, H = 0,1 / (2 sqrt(a 3600)) = 1,24226,
    // E = 0,100306. Die Flaechen fallen damit unter 20 °C und werden auf
    // 20 °C gehoben; die Aussenflaeche ist nicht waermer als die Umgebung,
    // alphaA bleibt 12 und k ist das von oben.
    double alphaA = 0.0;
    QString text;
    const double k = BerechnungFST::wandWaermedurchgang(vollziegel, 0.2, 1, 300.0, 20.0, 1.0,
                                                        10.0, alphaA, text);
    QVERIFY(nah(k, 5.4214197029492714));
    QCOMPARE(alphaA, 12.0);
    QCOMPARE(text, QStringLiteral("Vollziegel:100:0.81:20:20;"));

    // Ohne Abbrandzeit keine Speicherkorrektur: innen
    // 300 - k * 280 / 10 = 148,2 °C im ersten Schritt; die Aussenflaeche ist
    // waermer als 20 °C, alphaA steigt ueber 12.
    text.clear();
    BerechnungFST::wandWaermedurchgang(vollziegel, 0.2, 1, 300.0, 20.0, 0.0, 10.0, alphaA, text);
    QVERIFY(alphaA > 12.0);
    const QList<QStringList> f = schichtFelder(text);
    QCOMPARE(f.size(), 1);
    QVERIFY(f[0][4].toDouble() > 20.0);
}

void TestBerechnungFST::wandAussenIteration()
{
    // Eine Schicht mit festem Lambda: am Ende passen k, die Flaechen-
    // temperaturen und alphaA zueinander (Handformeln mit dem erreichten
    // alphaA), und alphaA aendert sich bei der Aussentemperatur um weniger
    // als 0,1.
    const double tm = 500.0, ta = 20.0, ai = 10.0, Dh = 0.2, SH = 0.5;
    double alphaA = 0.0;
    QString text = QStringLiteral("vorher;");
    bool konvergiert = false;
    const double k = BerechnungFST::wandWaermedurchgang(vollziegel, Dh, 1, tm, ta, 0.0, ai,
                                                        alphaA, text, &konvergiert);
    QVERIFY(konvergiert);
    QVERIFY(text.startsWith(QStringLiteral("vorher;Vollziegel:100:0.81:")));
    const QStringList f = schichtFelder(text.mid(7)).at(0);
    const double R = std::log(0.4 / 0.2) / (2 * 0.81);
    QVERIFY(nah(k, 1.0 / (SH * R + 1.0 / (ai * Dh) + 1.0 / (alphaA * 0.4)) / Dh));
    const double q = k * (tm - ta);
    const double t0 = tm - q / ai;
    const double t1 = t0 - q * Dh * SH * std::log(2.0) / (2 * 0.81);
    QVERIFY(nah(f[3].toDouble(), t0, 1e-9));
    QVERIFY(nah(f[4].toDouble(), t1, 1e-9));
    const double dT = t1 - ta;
    const double neu = 3 * std::pow(dT, 0.25)
                       + 5 * (std::pow((t1 + 273.15) / 100, 4) - std::pow((ta + 273.15) / 100, 4)) / dT;
    QVERIFY(std::fabs(neu - alphaA) < 0.1);
}

void TestBerechnungFST::wandPendelt_data()
{
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<double>("Dh");
    QTest::addColumn<double>("tm");
    QTest::addColumn<double>("tAussen");
    QTest::addColumn<double>("zeitko");
    QTest::addColumn<double>("alphaI");
    QTest::addColumn<double>("ruhepunkt");   // alphaA, W/(m² K)
    QTest::addColumn<double>("kRuhe");

    // Der aeussere Waermeuebergang pendelt in den einfachen Schritten um
    // den Ruhepunkt und ist nach 15 Schritten noch nicht auf 0,1 genau.
    // Ruhepunkt und k aus einer unabhaengigen Nachrechnung (Bisektion auf
    // alphaA, die Schichttemperaturen dabei auf 1e-10 K auskonvergiert,
    // Lambda aus der Tabelle des Baustoffs, SH 0,5).
    // Duenne Metallwand bei 1200 °C, alphaI 100: 14. und 15. Schritt
    // 74,96 / 75,42
    QTest::newRow("Gusseisen 8 mm bei 1200 °C") << QStringLiteral("Gusseisen:8:16") << 0.2 << 1200.0
                                               << 20.0 << 1.0 << 100.0 << 75.2369 << 44.6752;
    // Lambda nach Temperatur (35,45 bei 679 °C); 76,52 / 76,94
    QTest::newRow("Stahl 3 mm bei 1200 °C") << QStringLiteral("Stahl:3:15") << 0.2 << 1200.0 << 20.0
                                           << 1.0 << 100.0 << 76.7762 << 44.0777;
    // Rueckwand eines Zugs in der Heizkammer des Warmluftofens (75 °C):
    // die Aussenflaeche ist kaum 1 K waermer als die Luft; 11,68 / 11,47
    QTest::newRow("Schamotte 2 x 40 mm in der Heizkammer")
        << QStringLiteral("Schamotte:40:25;Schamotte:40:25;") << 0.18 << 207.469 << 75.0 << 6.0
        << 4.939 << 11.5729 << 3.5642;
}

void TestBerechnungFST::wandPendelt()
{
    QFETCH(QString, schichten);
    QFETCH(double, Dh);
    QFETCH(double, tm);
    QFETCH(double, tAussen);
    QFETCH(double, zeitko);
    QFETCH(double, alphaI);
    QFETCH(double, ruhepunkt);
    QFETCH(double, kRuhe);
    double alphaA = 0.0;
    QString text;
    bool konvergiert = false;
    const double k = BerechnungFST::wandWaermedurchgang(schichten, Dh, 1, tm, tAussen, zeitko, alphaI,
                                                        alphaA, text, &konvergiert);
    QVERIFY(konvergiert);
    // Die Ruheregel (neu - alt unter 0,1) laesst alphaA ein paar
    // Hundertstel neben dem Ruhepunkt, k um weniger als 0,05.
    QVERIFY2(std::fabs(alphaA - ruhepunkt) < 0.1, qPrintable(QString::number(alphaA, 'g', 17)));
    QVERIFY2(std::fabs(k - kRuhe) < 0.05, qPrintable(QString::number(k, 'g', 17)));

    // k, Lambdas und alphaA passen zueinander, und die Aussenflaeche gibt
    // alphaA auf 0,1 zurueck
    const QList<QStringList> f = schichtFelder(text);
    QVERIFY(!f.isEmpty());
    double d = Dh, summeR = 0.0;
    for (const QStringList &s : f) {
        const double dicke = s[1].toDouble() / 1000.0;
        summeR += std::log((d + 2 * dicke) / d) / (2 * s[2].toDouble());
        d += 2 * dicke;
    }
    QVERIFY(nah(k, 1.0 / (0.5 * summeR + 1.0 / (alphaI * Dh) + 1.0 / (alphaA * d)) / Dh, 1e-9));
    const double tn = f.last()[4].toDouble();
    const double dT = tn - tAussen;
    const double neu = 3 * std::pow(dT, 0.25)
                       + 5 * (std::pow((tn + 273.15) / 100, 4) - std::pow((tAussen + 273.15) / 100, 4)) / dT;
    QVERIFY2(std::fabs(neu - alphaA) < 0.1, qPrintable(QString::number(neu - alphaA)));
}

void TestBerechnungFST::ruhepunkt_data()
{
    QTest::addColumn<Abbildung>("f");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<double>("ruhepunkt");

    // Steigung -0,5: die einfachen Schritte kommen an
    QTest::newRow("einfach") << Abbildung([](double x) { return 20.0 + 0.5 * (400.0 - x); }) << 400.0
                             << true << 440.0 / 3.0;
    // Steigung -1,02 (wie ein langes duennes Stahlrohr): die einfachen
    // Schritte pendeln immer weiter um den Ruhepunkt; in den Grenzen, die
    // sie gefunden haben, liegt er.
    QTest::newRow("pendelt") << Abbildung([](double x) { return 276.5 - 1.02 * (x - 276.5); }) << 420.0
                             << true << 276.5;
    // Steigung 0,999: die einfachen Schritte kriechen und kommen in 30
    // Schritten nicht an; die Sekante danach schon
    QTest::newRow("kriecht") << Abbildung([](double x) { return 0.999 * x + 0.2; }) << 20.0 << true
                             << 200.0;
    // Ein Sprung ueber die Diagonale: kein Ruhepunkt
    QTest::newRow("Sprung") << Abbildung([](double x) { return x < 300.0 ? x + 5.0 : x - 5.0; }) << 420.0
                            << false << 300.0;
}

void TestBerechnungFST::ruhepunkt()
{
    QFETCH(Abbildung, f);
    QFETCH(double, start);
    QFETCH(bool, gefunden);
    QFETCH(double, ruhepunkt);
    const int einfach = 30;
    int n = 0;
    double zuletzt = 0.0;
    const Ruhepunkt r = ruhepunktSuchen(
        start, einfach, tmKlammerschritte, -std::numeric_limits<double>::infinity(),
        [&](double x, double &neu) {
            ++n;
            zuletzt = x;
            neu = f(x);
            return true;
        },
        tmInRuhe);
    QCOMPARE(r.gefunden, gefunden);

    // Was die einfachen Schritte allein schaffen, bleibt genau so: dieselben
    // Schritte, dasselbe Ergebnis
    double x = start;
    int schritte = 0;
    bool einfachFertig = false;
    for (; schritte < einfach && !einfachFertig; ++schritte) {
        const double neu = f(x);
        einfachFertig = std::fabs(neu - x) <= 0.1;
        x = neu;
    }
    if (einfachFertig) {
        QCOMPARE(n, schritte);
        QCOMPARE(r.neu, x);
    }
    if (!gefunden) {
        QCOMPARE(n, einfach + tmKlammerschritte);
        return;
    }
    // Der Zustand ist der des zuletzt gerechneten Werts, und der passt
    QCOMPARE(r.x, zuletzt);
    QCOMPARE(r.neu, f(zuletzt));
    QVERIFY(std::fabs(r.neu - r.x) <= 0.1);
    QVERIFY2(std::fabs(r.neu - ruhepunkt) < 0.1, qPrintable(QString::number(r.neu, 'g', 17)));
}

void TestBerechnungFST::wandLuftschichten()
{
    // Offene Luftschicht: alphaA 25, geschlossene: 20; beide ohne Iteration
    double alphaA = 0.0;
    QString text;
    double k = BerechnungFST::wandWaermedurchgang(vollziegel + QStringLiteral(";offene Luftschicht:20:6"),
                                                  0.2, 1, 400.0, 20.0, 0.0, 10.0, alphaA, text);
    QCOMPARE(alphaA, 25.0);
    QVERIFY(k > 0.0 && std::isfinite(k));
    QCOMPARE(schichtFelder(text).size(), 2);

    text.clear();
    k = BerechnungFST::wandWaermedurchgang(QStringLiteral("geschlossene Luftschicht:30:5;") + vollziegel,
                                           0.2, 2, 400.0, 20.0, 1.0, 10.0, alphaA, text);
    QCOMPARE(alphaA, 20.0);
    QVERIFY(k > 0.0 && std::isfinite(k));
    // Temperaturabhaengige Luftschicht: innen waermer als aussen
    const QList<QStringList> f = schichtFelder(text);
    QCOMPARE(f.size(), 2);
    QVERIFY(f[0][3].toDouble() > f[0][4].toDouble());
}

void TestBerechnungFST::wandOhneAlphaI()
{
    double alphaA = 0.0;
    QString text;
    QCOMPARE(BerechnungFST::wandWaermedurchgang(vollziegel, 0.2, 1, 400.0, 20.0, 1.0, 0.0,
                                                alphaA, text), 0.0);
    QVERIFY(text.isEmpty());
    // Kein Kanal: ebenso 0 statt einer Division durch 0
    QCOMPARE(BerechnungFST::wandWaermedurchgang(vollziegel, 0.0, 1, 400.0, 20.0, 1.0, 10.0,
                                                alphaA, text), 0.0);
    QVERIFY(text.isEmpty());
}

// ---------------------------------------------------------------------------
// Tabellen-Druckverluste

void TestBerechnungFST::zugWiderstand_data()
{
    QTest::addColumn<bool>("konstant");
    QTest::addColumn<double>("querschnitt");   // Aztat bzw. Azanfang
    QTest::addColumn<double>("ende");
    QTest::addColumn<int>("knick");
    QTest::addColumn<double>("erwartet");

    // 25 g/s, 300 cm², 5 m: Knick 2 * 2,9, Umlenkung 1,85, Wende 4,75,
    // T-Stueck 1,77, Reibung 5 * 2,9; Einzelwiderstand 1,5 * 1 * 0,6/2 * 4²
    // = 7,2. Summe 35,87.
    QTest::newRow("konstant") << true << 300.0 << 0.0 << 2 << 35.87;
    // Abnehmend von 400 auf 200: derselbe mittlere Querschnitt
    QTest::newRow("abnehmend") << false << 400.0 << 200.0 << 2 << 35.87;
    // Querschnitt 0: alle Tabellenwerte 0, nur der Einzelwiderstand bleibt
    QTest::newRow("ohne Querschnitt") << true << 0.0 << 0.0 << 3 << 7.2;
}

void TestBerechnungFST::zugWiderstand()
{
    QFETCH(bool, konstant);
    QFETCH(double, querschnitt);
    QFETCH(double, ende);
    QFETCH(int, knick);
    QFETCH(double, erwartet);

    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    nhf.KonstanterZugQuer = konstant;
    nhf.Aztat = nhf.Azanfang = querschnitt;
    nhf.Azende = konstant ? querschnitt : ende;
    nhf.GesamtLaenge = 5.0;
    nhf.Anzahl90Knick = knick;
    nhf.Anzahl90Umlenkung = 1;
    nhf.Anzahl180Wende = 1;
    nhf.AnzahlTStueck = 1;
    Widerstand w;
    w.Wert = 1.0;
    nhf.einzelWiderstaende.append(w);

    abgasLaden(500.0, 0.025);
    berechnungFST.abgas.ro_ab = 0.6;
    berechnungFST.abgas.w_ab = 4.0;
    berechnungFST.zugWiderstand();
    QVERIFY(nah(nhf.druckverlustEinzelwiderstaende, 7.2));
    QVERIFY2(nah(nhf.dpZuege, erwartet), qPrintable(QString::number(nhf.dpZuege, 'g', 17)));
    if (querschnitt == 0.0) {
        QCOMPARE(nhf.druckverlust90Knick, 0.0);
        QCOMPARE(nhf.druckverlustReibung, 0.0);
    } else {
        QVERIFY(nah(nhf.druckverlust90Knick, 5.8));
        QVERIFY(nah(nhf.druckverlustReibung, 14.5));
    }
}

// ---------------------------------------------------------------------------
// Verfahren 0 und 1

void TestBerechnungFST::zuglisteLeer()
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    nhf.qGesamt = nhf.dpZuege = 5.0;
    abgasLaden(650.0, 0.012);
    berechnungFST.nachheizflaecheBerechnen(false);
    QCOMPARE(nhf.dpZuege, 0.0);
    QCOMPARE(nhf.qGesamt, 0.0);
    QCOMPARE(nhf.bypass, 10.0);
    QVERIFY(nhf.berechnet);
    QVERIFY(nhf.berechnungOk);
    QVERIFY(nhf.meldungen.isEmpty());
    QCOMPARE(berechnungFST.abgas.t_ein, 650.0);
    QCOMPARE(berechnungFST.abgas.t_aus, 650.0);
}

void TestBerechnungFST::zuglauf()
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    SimpleZug *z1 = zugAnhaengen(SimpleZug::Steigezug, 20.0, 20.0, 1.5);
    zugAnhaengen(SimpleZug::Sturzzug, 20.0, 20.0, 1.5);
    SimpleZug *z3 = zugAnhaengen(SimpleZug::Liegend, 20.0, 20.0, 1.0);
    const double m = 0.012;
    abgasLaden(650.0, m);
    berechnungFST.nachheizflaecheBerechnen(false);

    QVERIFY(nhf.berechnet);
    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    // Drei Zuege zu je 400 cm²: 0,07 * 400
    QVERIFY(nah(nhf.bypass, 28.0));

    double t = 650.0, q = 0.0, qk = 0.0, dp = 0.0;
    const double roLuft = Projekt::instanz()->umgebung.luftdichte();
    for (SimpleZug *z : nhf.simpleZuege) {
        const Gaszustand &g = z->abgas;
        QVERIFY(endlich(g));
        // Die Zuege schliessen aneinander an und kuehlen ab
        QCOMPARE(g.t_ein, t);
        QVERIFY(g.t_aus < g.t_ein && g.t_aus > 20.0);
        QVERIFY(nah(g.t_mitt, (g.t_ein + g.t_aus) / 2, 0.1));
        // Energiebilanz: die Waerme der Flaechen kuehlt das Abgas
        QVERIFY(nah(z->qGesamt, m * g.w_kap * (g.t_ein - g.t_aus), 1e-6));
        QCOMPARE(z->zuluft.t_aus, g.t_aus);
        QCOMPARE(z->waermeAbgebendeFlaechen().size(), 2);
        const WaermeAbgebendeFlaeche &kachel = z->waermeAbgebendeFlaechen().at(0);
        QVERIFY(kachel.wdk > 0.0);
        QVERIFY(!kachel.schichtErgebnisse.isEmpty());
        QVERIFY(nah(z->qKachelwand, kachel.qFlaeche));
        QVERIFY(nah(z->qGesamt, z->qKachelwand + z->qUebrige));
        // Auftrieb mit der wirksamen Hoehe
        QVERIFY(nah(z->pH, z->wirksameHoehe() * 9.81 * (roLuft - g.ro_ab)));
        t = g.t_aus;
        q += z->qGesamt;
        qk += z->qKachelwand;
        dp += z->pFV;
    }
    QVERIFY(nah(nhf.qGesamt, q));
    QVERIFY(nah(nhf.qKachelwand, qk));
    QVERIFY(nah(nhf.dpZuege, dp));
    QCOMPARE(berechnungFST.abgas.t_ein, t);
    QCOMPARE(berechnungFST.abgas.t_aus, t);

    // Erster Zug ohne Vorgaenger: keine Geschwindigkeitsaenderung
    QCOMPARE(z1->pG, 0.0);
    // Steigezug: Auftrieb mindert den Verlust
    QVERIFY(z1->pH > 0.0);
    QVERIFY(nah(z1->pFV, z1->pR - z1->pH));
    // Reibung und Umlenkung: rho/2 w² (psi L / Dh + zeta)
    const Gaszustand &g3 = z3->abgas;
    QVERIFY(nah(z3->pE, g3.ro_ab / 2 * g3.w_ab * g3.w_ab
                            * (g3.psi_rauh * 1.0 / 0.2 + z3->zetaUmlenkungen())));
    // Gleicher Querschnitt, kuehler: langsamer, pG < 0 mit Faktor 1
    QVERIFY(z3->pG < 0.0);
    QVERIFY(nah(z3->pR, z3->pG + 1.5 * z3->pE));
}

void TestBerechnungFST::zuglaufWeitererZug()
{
    // Enger Steigezug, dann ein weiter liegender Zug: die Geschwindigkeit
    // faellt stark, pG < 0 geht mit Faktor 1 ein; der liegende Zug (wirksame
    // Hoehe 0) mit negativem Verlust zaehlt 0.
    zugAnhaengen(SimpleZug::Steigezug, 12.0, 12.0, 1.0);
    SimpleZug *weit = zugAnhaengen(SimpleZug::Liegend, 40.0, 40.0, 0.5);
    abgasLaden(650.0, 0.015);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(weit->pG < 0.0);
    QVERIFY(nah(weit->pR, weit->pG + 1.5 * weit->pE));
    QVERIFY(weit->pR < 0.0);
    QCOMPARE(weit->wirksameHoehe(), 0.0);
    QCOMPARE(weit->pFV, 0.0);
}

void TestBerechnungFST::zuglaufKuehltBis20()
{
    // Kaum Abgas, langer Zug: das Abgas kuehlt auf 20 °C, der naechste Zug
    // beginnt bei 20 °C mit tm 20 °C.
    SimpleZug *z1 = zugAnhaengen(SimpleZug::Liegend, 20.0, 20.0, 8.0);
    SimpleZug *z2 = zugAnhaengen(SimpleZug::Liegend, 20.0, 20.0, 1.0);
    abgasLaden(100.0, 0.0002);
    berechnungFST.nachheizflaecheBerechnen(false);
    QCOMPARE(z1->abgas.t_aus, 20.0);
    QCOMPARE(z2->abgas.t_ein, 20.0);
    QCOMPARE(z2->abgas.t_mitt, 20.0);
    QCOMPARE(z2->abgas.t_aus, 20.0);
    QVERIFY(endlich(z2->abgas));
}

void TestBerechnungFST::zuglaufPendelt_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("mab");     // kg/s
    QTest::addColumn<double>("seite");   // cm
    QTest::addColumn<double>("laenge");  // m

    // Wenig Abgas fuer einen langen Zug mit Kachelwand: in den einfachen
    // Schritten sprang das Abgas am Ende zwischen 20 °C (die Grenze) und
    // 83,6 °C, die mittlere Temperatur zwischen 366,8 und 335 °C; nach 50
    // Schritten hiess es "konvergiert nicht".
    QTest::newRow("20 x 20 cm, 3 m, 5 g/s bei 650 °C") << 650.0 << 0.005 << 20.0 << 3.0;
    // Dasselbe mit 4 g/s in einem Zug von 2,5 m
    QTest::newRow("20 x 20 cm, 2,5 m, 4 g/s bei 650 °C") << 650.0 << 0.004 << 20.0 << 2.5;
}

void TestBerechnungFST::zuglaufPendelt()
{
    // Der Zug hat einen Ruhepunkt seiner Gleichung tm = (t + te(tm)) / 2:
    // die Rechnung kommt dorthin und gilt als einwandfrei. Der Ruhepunkt
    // unabhaengig von ihrer Iteration: Bisektion ueber tm mit den Stoffwerten
    // und dem Waermedurchgang der Flaechen bei tm.
    QFETCH(double, t);
    QFETCH(double, mab);
    QFETCH(double, seite);
    QFETCH(double, laenge);
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    SimpleZug *zug = zugAnhaengen(SimpleZug::Steigezug, seite, seite, laenge);
    abgasLaden(t, mab);
    const Gaszustand eintritt = berechnungFST.abgas;
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(nhf.berechnet);
    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    QVERIFY(nhf.meldungen.isEmpty());
    const Gaszustand ergebnis = berechnungFST.abgas;

    double Dh = 0.0, A = 0.0, U = 0.0;
    QVERIFY(querschnittBerechnen(1, seite / 100.0, seite / 100.0, &Dh, &A, &U));
    auto teBei = [&](double tm) {
        berechnungFST.abgas = eintritt;
        berechnungFST.stoffwerteBerechnen(tm, A, Dh, 2.8);
        double q = 0.0;
        for (WaermeAbgebendeFlaeche &f : zug->waermeAbgebendeFlaechen(p)) {
            const double tA = f.flaechenTyp(p).temperatur;
            double alphaA = 0.0;
            QString text;
            const double k = BerechnungFST::wandWaermedurchgang(f.aufbau, Dh, 1, tm, tA, 1.0,
                                                                berechnungFST.abgas.alpha_i, alphaA, text);
            q += (tm - tA) * k * f.flaeche();
        }
        return std::max(t - q / mab / berechnungFST.abgas.w_kap, 20.0);
    };
    double unten = 20.0, oben = t;
    for (int i = 0; i < 60; ++i) {
        const double mitte = (unten + oben) / 2.0;
        ((t + teBei(mitte)) / 2.0 - mitte > 0.0 ? unten : oben) = mitte;
    }
    const double tmRuhe = (unten + oben) / 2.0;
    const double teRuhe = teBei(tmRuhe);
    // ein echter Ruhepunkt, kein Sprung der Gleichung
    QVERIFY(std::fabs((t + teRuhe) / 2.0 - tmRuhe) < 1e-6);

    const Gaszustand &g = zug->abgas;
    // Die Ruheregel (ein Schritt aendert tm um hoechstens 0,1 K) laesst tm
    // ein paar Zehntel neben dem Ruhepunkt: die Gleichung gilt dort auf
    // 0,2 K genau.
    const double rest = (t + teBei(g.t_mitt)) / 2.0 - g.t_mitt;
    QVERIFY2(std::fabs(rest) < 0.2, qPrintable(QString::number(rest)));
    QVERIFY2(std::fabs(g.t_mitt - tmRuhe) < 0.5, qPrintable(QStringLiteral("%1 statt %2").arg(g.t_mitt).arg(tmRuhe)));
    QVERIFY2(std::fabs(g.t_aus - teRuhe) < 1.0, qPrintable(QStringLiteral("%1 statt %2").arg(g.t_aus).arg(teRuhe)));
    QVERIFY(nah(zug->qGesamt, mab * g.w_kap * (t - g.t_aus), 1e-6));
    QCOMPARE(ergebnis.t_aus, g.t_aus);
}

void TestBerechnungFST::zuglaufOhneRuhepunkt()
{
    // Ein Baustoff, dessen Waermeleitfaehigkeit bei 150 °C springt (0,05
    // darunter, 50 darueber): die Gleichung des Zuges springt mit, der Zug
    // kommt zu keinem Ruhepunkt. Der Lauf rechnet durch, meldet den Zug aber
    // und gilt nicht als einwandfrei.
    BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    NormBaustoff sprung;
    sprung.Index = 900;
    sprung.Bezeichnung = QStringLiteral("Sprung");
    sprung.Lambda = -1.0;
    sprung.LambdaBer = QStringLiteral("150#0.05;150#50");
    katalog->baustoffe.insert(sprung.Index, sprung);
    const auto zurueck = qScopeGuard([katalog] { katalog->baustoffe.remove(900); });

    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.AufbauKachelwand = QStringLiteral("Sprung:40:900");
    nhf.AufbauRueckwand = QStringLiteral("Sprung:40:900");
    zugAnhaengen(SimpleZug::Liegend, 20.0, 20.0, 1.0);
    zugAnhaengen(SimpleZug::Liegend, 20.0, 20.0, 1.0);
    abgasLaden(650.0, 0.01);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(nhf.berechnet);
    QVERIFY(!nhf.berechnungOk);
    QVERIFY2(nhf.meldungen.startsWith(QStringLiteral("Die Temperaturberechnung der Heizgasz\u00fcge Nr. ")),
             qPrintable(nhf.meldungen));
    QVERIFY(nhf.meldungen.endsWith(QStringLiteral(" konvergiert nicht.\n")));
}

void TestBerechnungFST::unformbarerZug()
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    zugAnhaengen(SimpleZug::Steigezug, 20.0, 20.0, 1.5);
    SimpleZug *z2 = zugAnhaengen(SimpleZug::Sturzzug, 20.0, 20.0, 1.5);
    SimpleZug *z3 = zugAnhaengen(SimpleZug::Liegend, 20.0, 20.0, 1.0);
    abgasLaden(650.0, 0.012);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(nhf.berechnungOk);
    QVERIFY(z3->qGesamt > 0.0);

    // Zweiter Zug ohne Querschnitt: Meldung, keine Zahlen, auch keine alten
    // des dritten Zuges
    z2->abm1 = 0.0;
    z2->abm2 = 0.0;
    nhf.berechnet = false;
    nhf.bypass = 99.0;
    abgasLaden(650.0, 0.012);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(!nhf.berechnungOk);
    QVERIFY(!nhf.berechnet);
    QVERIFY(nhf.meldungen.contains(QStringLiteral("Heizgaszuges Nr. 2 ")));
    QCOMPARE(nhf.qGesamt, 0.0);
    QCOMPARE(nhf.dpZuege, 0.0);
    QCOMPARE(nhf.bypass, 99.0);
    for (SimpleZug *z : nhf.simpleZuege) {
        QCOMPARE(z->qGesamt, 0.0);
        QCOMPARE(z->pFV, 0.0);
        QCOMPARE(z->abgas.t_aus, 0.0);
        QCOMPARE(z->waermeAbgebendeFlaechen().at(0).qFlaeche, 0.0);
    }
    // Das Abgas bleibt wie am Eintritt
    QCOMPARE(berechnungFST.abgas.t_ein, 650.0);
    QCOMPARE(berechnungFST.abgas.t_aus, 650.0);
}

void TestBerechnungFST::ohneMassenstrom_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("tabellarisch") << int(Nachheizflaeche::Tabellarisch);
    QTest::newRow("vereinfacht") << int(Nachheizflaeche::Vereinfacht);
    QTest::newRow("Diagramm") << int(Nachheizflaeche::Diagramm);
}

void TestBerechnungFST::ohneMassenstrom()
{
    // Massenstrom 0: Meldung, nichts geteilt durch 0
    QFETCH(int, art);
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    zugAnhaengen(SimpleZug::Steigezug, 20.0, 20.0, 1.5);
    nhf.ArtDerBerechnung = art;
    nhf.GesamtLaenge = 5.0;
    nhf.KonstanterZugQuer = true;
    nhf.Aztat = 300.0;
    abgasLaden(650.0, 0.0);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(!nhf.berechnungOk);
    QVERIFY(nhf.meldungen.contains(QStringLiteral("Abgasmassenstrom")));
    const double werte[] = {nhf.dpZuege, nhf.qGesamt, nhf.lzMin, nhf.lzMax, nhf.azMin,
                            nhf.azMax, nhf.bypass, berechnungFST.abgas.t_ein,
                            berechnungFST.abgas.t_aus};
    for (double w : werte)
        QVERIFY(std::isfinite(w));
    QVERIFY(nah(berechnungFST.abgas.t_ein, 650.0));
    if (art == Nachheizflaeche::Diagramm) {
        // Alle Ergebnisse des Diagrammverfahrens 0, nur der Bypass 10
        QCOMPARE(nhf.lzMax, 0.0);
        QCOMPARE(nhf.azMax, 0.0);
        QCOMPARE(nhf.dpZuege, 0.0);
        QCOMPARE(nhf.bypass, 10.0);
    } else {
        QVERIFY(!nhf.berechnet);
        QCOMPARE(nhf.simpleZuege.first()->qGesamt, 0.0);
    }
}

void TestBerechnungFST::detailKette()
{
    // Graphisches Verfahren, zehn Zuege abwechselnd hoch und runter; die
    // Flaechen des ersten gelten fuer alle. Ein Lauf bleibt im
    // Millisekundenbereich.
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Graphisch;
    for (int i = 0; i < 10; ++i)
        nhf.addDetailZug(i % 2 == 0 ? DetailZug::Oben : DetailZug::Unten, DetailZug::Keine, 0);
    QCOMPARE(nhf.detailZuege.size(), 10);
    DetailZug *erster = nhf.detailZuege.first();
    WaermeAbgebendeFlaeche kachel(erster, WaermeAbgebendeFlaeche::Kachelwand);
    kachel.prozent = 50.0;
    kachel.aufbau = nhf.AufbauKachelwand;
    WaermeAbgebendeFlaeche anbau(erster, WaermeAbgebendeFlaeche::Anbauwand);
    anbau.prozent = 30.0;
    anbau.aufbau = nhf.AufbauRueckwand;
    erster->flaechen = {kachel, anbau};

    // Der erste Lauf laedt den Baustoffkatalog; gemessen wird der zweite.
    abgasLaden(650.0, 0.012);
    berechnungFST.nachheizflaecheBerechnen(false);
    QElapsedTimer uhr;
    uhr.start();
    abgasLaden(650.0, 0.012);
    berechnungFST.nachheizflaecheBerechnen(false);
    qInfo("Zuglauf mit 10 Zuegen: %.3f ms", uhr.nsecsElapsed() / 1e6);

    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    QVERIFY(nhf.berechnet);
    double t = 650.0;
    for (DetailZug *z : nhf.detailZuege) {
        QCOMPARE(z->abgas.t_ein, t);
        QVERIFY(z->abgas.t_aus < t);
        QVERIFY(z->qKachelwand > 0.0 && z->qUebrige > 0.0);
        t = z->abgas.t_aus;
    }
    QVERIFY(nah(berechnungFST.abgas.t_aus, t));
}

// ---------------------------------------------------------------------------
// Verfahren 2 und 3

void TestBerechnungFST::vereinfacht()
{
    // 600 °C, 15 g/s, mittelschwer, kein Abstand, Anteil > 50 % (Faktor 1),
    // TROL 2006, 6 m, konstant 470 cm². Von Hand:
    // K = 192,408... - 0,3194... 600 + 2,6706...e-4 600² - 8,766...e-8 600³ = 77,92753
    // lzMin = sqrt(600 * 15) 2,9 / K = 3,53044, lzMax = ... 7,3 / K = 8,88696
    // az: 0,95 / 1,05 / 1,3 / 0,8 * 6 * K
    // Abkuehlung: mittel 6 m zwischen 400 (878) und 500 (890) bei 470: 886,4
    // te = 600 - 886,4 / 15 * 6 = 245,44; Reibung 6 * (0,52 - 0,7 * 0,14) = 2,532
    Projekt *p = Projekt::instanz();
    p->TROLVersion = 0;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    nhf.Bauart = 1;
    nhf.AbstandZurVerkleidung = 0;
    nhf.AnteilWabOberflaeche = 0;
    nhf.GesamtLaenge = 6.0;
    nhf.KonstanterZugQuer = true;
    nhf.Aztat = 470.0;
    abgasLaden(600.0, 0.015);
    berechnungFST.nachheizflaecheBerechnen(false);

    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    QVERIFY(nhf.berechnet);
    const double K = 77.92753492071441;
    QVERIFY(nah(nhf.faktor, K, 1e-9));
    QVERIFY(nah(nhf.lzMin, 3.530435765927431, 1e-9));
    QVERIFY(nah(nhf.lzMax, 8.886958996989739, 1e-9));
    QVERIFY(nah(nhf.azMin, 0.95 * 6 * K, 1e-9));
    QVERIFY(nah(nhf.azMax, 1.05 * 6 * K, 1e-9));
    QVERIFY(nah(nhf.azAnfangMax, 1.3 * 6 * K, 1e-9));
    QVERIFY(nah(nhf.azEndeMin, 0.8 * 6 * K, 1e-9));
    QVERIFY(nah(nhf.bypass, 32.9));
    QCOMPARE(nhf.tEin, 600.0);
    QVERIFY(nah(nhf.tAus, 245.44, 1e-9));
    QVERIFY(nah(berechnungFST.abgas.t_ein, 245.44, 1e-9));
    QVERIFY(nah(berechnungFST.abgas.t_aus, 245.44, 1e-9));
    QVERIFY(nah(nhf.dpZuege, 2.532, 1e-9));
    QCOMPARE(nhf.qGesamt, 0.0);

    // Schwer, offener Spalt 3-6 cm, Anteil < 30 %: Faktor 1,01 auf das
    // Polynom der schweren Bauart (67,01768 bei 600 °C)
    nhf.Bauart = 2;
    nhf.AbstandZurVerkleidung = 6;
    nhf.AnteilWabOberflaeche = 2;
    abgasLaden(600.0, 0.015);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(nah(nhf.faktor, 67.01768003785538 * 1.01, 1e-9));
}

void TestBerechnungFST::vereinfachtMeldungen_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("mab");
    QTest::addColumn<bool>("konstant");
    QTest::addColumn<double>("anfang");
    QTest::addColumn<double>("ende");
    QTest::addColumn<QString>("meldungen");

    const QString laenge = QStringLiteral("Die tats\u00e4chliche Zugl\u00e4nge liegt nicht im "
                                          "erlaubten Bereich.\n");
    const QString querschnitt = QStringLiteral("Der tats\u00e4chliche Zugquerschnitt liegt nicht "
                                               "im erlaubten Bereich.\n");
    const QString hinweis = QStringLiteral(" ist zu niedrig. Dieses Berechnungsverfahren ist "
                                           "daher nicht anwendbar.<br>Sie k\u00f6nnen entweder die "
                                           "gew\u00e4hlte <a href=\"Feuerst\u00e4tte #1#3\">Feuerst\u00e4tte"
                                           "</a> \u00e4ndern, oder eines der beiden ausf\u00fchrlichen "
                                           "Berechnungsverfahren verwenden.");
    // Bei 600 °C und 15 g/s (6 m): abnehmend erlaubt 374,05 .. 607,83 cm²
    QTest::newRow("abnehmend ok") << 600.0 << 0.015 << false << 500.0 << 400.0 << QString();
    QTest::newRow("Ende groesser Anfang") << 600.0 << 0.015 << false << 450.0 << 500.0
                                          << querschnitt;
    QTest::newRow("konstant zu gross") << 600.0 << 0.015 << true << 500.0 << 500.0 << querschnitt;
    // Nur die Eintrittsmeldung
    QTest::newRow("Eintritt 219,9") << 219.9 << 0.015 << true << 470.0 << 470.0
                                    << QStringLiteral("Die Heizgaszug-Eintrittstemperatur "
                                                      "(219,9 \u00b0C)") + hinweis;
    // 5 g/s: lzMax = sqrt(3000) 7,3 / K = 5,13 < 6 m, Querschnitt zu gross;
    // te = 600 - 886,4 / 5 * 6 < 20 -> 20 °C: nur die Austrittsmeldung
    QTest::newRow("Austritt ersetzt") << 600.0 << 0.005 << true << 470.0 << 470.0
                                      << QStringLiteral("Die Heizgaszug-Austrittstemperatur "
                                                        "(20 \u00b0C)") + hinweis;
    // 50 g/s: lzMin = sqrt(30000) 2,9 / K = 6,45 > 6 m; te = 600 - 886,4 / 50 * 6
    // = 493,6 °C; der Querschnitt haengt nicht vom Massenstrom ab
    QTest::newRow("Laenge") << 600.0 << 0.050 << true << 470.0 << 470.0 << laenge;
}

void TestBerechnungFST::vereinfachtMeldungen()
{
    QFETCH(double, t);
    QFETCH(double, mab);
    QFETCH(bool, konstant);
    QFETCH(double, anfang);
    QFETCH(double, ende);
    QFETCH(QString, meldungen);

    Projekt::instanz()->TROLVersion = 0;
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    nhf.Bauart = 1;
    nhf.GesamtLaenge = 6.0;
    nhf.KonstanterZugQuer = konstant;
    nhf.Aztat = nhf.Azanfang = anfang;
    nhf.Azende = ende;
    abgasLaden(t, mab);
    berechnungFST.nachheizflaecheBerechnen(false);
    QCOMPARE(nhf.meldungen, meldungen);
    QCOMPARE(nhf.berechnungOk, meldungen.isEmpty());
}

void TestBerechnungFST::diagramm_data()
{
    QTest::addColumn<int>("trol");
    QTest::addColumn<int>("zugsystem");
    QTest::addColumn<bool>("daemmung");
    QTest::addColumn<double>("lzMax");
    QTest::addColumn<double>("dp");
    QTest::addColumn<double>("proMassenstrom");
    QTest::addColumn<double>("bypass");

    // 500 °C, 15 g/s, TROL 2006, System 0: A bei 350 °C 2,675, bei 800 °C
    // 6,5 -> 3,95 * 1,2; C: 3,26 / 3,675 -> 3,398333; Gerade 24,5 + 9,4/3;
    // Bypass A bei 15 g/s: 31
    QTest::newRow("2006 System 0 gedaemmt") << 0 << 0 << true << 3.95 * 1.2 << 3.26 + 0.415 / 3
                                           << 24.5 + 9.4 / 3 << 31.0;
    // TROL 2010, System 1: B bei 325 °C (0,8 + 5,7)/2 = 3,25, bei 700 °C
    // (2,3 + 12,75)/2 = 7,525 -> bei 500: 3,25 + 175/375 * 4,275;
    // D: 3,39 / 5,1 -> 3,39 + 175/375 * 1,71; Gerade 24,85 + 175/375 * 8,8;
    // Bypass B: 37
    QTest::newRow("2010 System 1") << 1 << 1 << false << 3.25 + 175.0 / 375 * 4.275
                                   << 3.39 + 175.0 / 375 * 1.71 << 24.85 + 175.0 / 375 * 8.8
                                   << 37.0;
    // Anderes Zugsystem: Nullen, Bypass 10
    QTest::newRow("System 2") << 0 << 2 << false << 0.0 << 0.0 << 0.0 << 10.0;
}

void TestBerechnungFST::diagramm()
{
    QFETCH(int, trol);
    QFETCH(int, zugsystem);
    QFETCH(bool, daemmung);
    QFETCH(double, lzMax);
    QFETCH(double, dp);
    QFETCH(double, proMassenstrom);
    QFETCH(double, bypass);

    Projekt::instanz()->TROLVersion = trol;
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    nhf.Zugsystem = zugsystem;
    nhf.DaemmungLuftheizkammer = daemmung;
    abgasLaden(500.0, 0.015);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(nhf.berechnet);
    QVERIFY(nah(nhf.lzMax, lzMax));
    QVERIFY(nah(nhf.dpZuege, dp));
    QVERIFY(nah(nhf.querschnittProMassenstrom, proMassenstrom));
    QVERIFY(nah(nhf.bypass, bypass));
    QVERIFY(nah(nhf.azMin, 0.9 * proMassenstrom * 15));
    QVERIFY(nah(nhf.azMax, 1.1 * proMassenstrom * 15));
    // Austritt fest 180 °C, der Eintritt bleibt
    QCOMPARE(berechnungFST.abgas.t_aus, 180.0);
    QCOMPARE(berechnungFST.abgas.t_ein, 500.0);
}

void TestBerechnungFST::diagrammBereich_data()
{
    QTest::addColumn<int>("trol");
    QTest::addColumn<double>("t");     // °C
    QTest::addColumn<double>("mab");   // kg/s
    QTest::addColumn<QString>("hinweise");

    // Die Felder der Diagramme haben ihre Stuetzstellen bei 5 und 25 g/s und
    // bei 350 und 800 °C (2006) bzw. 325 und 700 °C (04/2010); dazwischen
    // liegen die Werte in den Diagrammen, ausserhalb sind sie fortgeschrieben.
    const QString extrapoliert = QString::fromUtf8(" Maximale Zuglänge, Förderdruck, Zugquerschnitte und "
                                                   "Bypass sind über die Diagramme hinaus linear extrapoliert.");
    QTest::newRow("innen") << 1 << 500.0 << 0.015 << QString();
    QTest::newRow("Ecke 25 g/s, 325 °C") << 1 << 325.0 << 0.025 << QString();
    QTest::newRow("25,04 g/s zeigt sich als 25,0") << 1 << 500.0 << 0.02504 << QString();
    // das Beispiel kachelofen_mauerwerk.zef: 47,5 g/s bei 650 °C
    QTest::newRow("47,5 g/s") << 1 << 650.0 << 0.0475
        << QString::fromUtf8("Der Abgasmassenstrom (47,5 g/s) liegt außerhalb des Bereichs der Diagramme "
                             "(5 bis 25 g/s).") + extrapoliert;
    QTest::newRow("2006, 300 °C") << 0 << 300.0 << 0.015
        << QString::fromUtf8("Die Heizgaszug-Eintrittstemperatur (300 °C) liegt außerhalb des Bereichs der "
                             "Diagramme (350 bis 800 °C).") + extrapoliert;
    QTest::newRow("04/2010, 4 g/s bei 720 °C") << 1 << 720.0 << 0.004
        << QString::fromUtf8("Der Abgasmassenstrom (4 g/s) liegt außerhalb des Bereichs der Diagramme "
                             "(5 bis 25 g/s). Die Heizgaszug-Eintrittstemperatur (720 °C) liegt außerhalb "
                             "des Bereichs der Diagramme (325 bis 700 °C).") + extrapoliert;
}

void TestBerechnungFST::diagrammBereich()
{
    QFETCH(int, trol);
    QFETCH(double, t);
    QFETCH(double, mab);
    QFETCH(QString, hinweise);

    Projekt::instanz()->TROLVersion = trol;
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.ArtDerBerechnung = Nachheizflaeche::Diagramm;
    nhf.Zugsystem = 0;
    nhf.hinweise = QStringLiteral("vom letzten Lauf");
    abgasLaden(t, mab);
    berechnungFST.nachheizflaecheBerechnen(false);
    QVERIFY(nhf.berechnet);
    QCOMPARE(nhf.hinweise, hinweise);
    // Ein Hinweis verwirft das Ergebnis nicht: die Werte bleiben, die
    // Rechnung gilt als einwandfrei.
    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    QVERIFY(nhf.lzMax > 0.0);
}

QTEST_GUILESS_MAIN(TestBerechnungFST)
#include "tst_berechnungfst.moc"
