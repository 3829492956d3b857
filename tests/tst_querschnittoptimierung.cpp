// Optimierung von Querschnitt und Hoehe: Schrittweiten, Ergebnis gegen eine
// eigene Schleife ueber dasselbe Gitter, Projekt unveraendert nach Lauf und
// Stop, Uebernahme eines Punkts; gerechnet wird auf der Kopie, nie auf dem
// Projekt des Prozesses.
#include <QtTest>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "abgasrechnung/querschnittoptimierung.h"
#include "testumgebung.h"

class TstQuerschnittOptimierung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schrittweite_data();
    void schrittweite();
    void wieSchleifeUeberDasGitter_data();
    void wieSchleifeUeberDasGitter();
    void stopLaesstProjektUnveraendert();
    void prozessProjektUnberuehrt_data();
    void prozessProjektUnberuehrt();
    void einzelnerPunkt();
    void uebernahmeKuerztAnteilFreiNieUnterNull();
    void lageImFreienAendertKeinenAnteil();
    void hoeheWieVonHandGesetzt_data();
    void hoeheWieVonHandGesetzt();
    void abschnittOhnePruefungNieErfuellt_data();
    void abschnittOhnePruefungNieErfuellt();

private:
    void laden(const QString &datei);
    TestUmgebung umgebung;
};

void TstQuerschnittOptimierung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TstQuerschnittOptimierung::laden(const QString &datei)
{
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler), qPrintable(fehler));
    QVERIFY(berechnung13384.berechnen(0));
}

void TstQuerschnittOptimierung::schrittweite_data()
{
    QTest::addColumn<double>("bereich");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("maxSchritte");
    QTest::addColumn<double>("schritt");
    QTest::addColumn<int>("werte");
    // Beispiele der Schrittregel: verdoppeln, bis hoechstens 50 bzw. 200 Schritte
    QTest::newRow("Querschnitt 0,2 m") << 0.2 << 0.005 << 50 << 0.005 << 41;
    QTest::newRow("Querschnitt 0,25 m") << 0.25 << 0.005 << 50 << 0.005 << 51;
    QTest::newRow("Querschnitt 0,3 m") << 0.3 << 0.005 << 50 << 0.01 << 31;
    QTest::newRow("Querschnitt 0,6 m") << 0.6 << 0.005 << 50 << 0.02 << 31;
    QTest::newRow("Hoehe 8 m") << 8.0 << 0.05 << 200 << 0.05 << 161;
    QTest::newRow("Hoehe 12 m") << 12.0 << 0.05 << 200 << 0.1 << 121;
}

void TstQuerschnittOptimierung::schrittweite()
{
    QFETCH(double, bereich);
    QFETCH(double, start);
    QFETCH(int, maxSchritte);
    QFETCH(double, schritt);
    QFETCH(int, werte);
    double s = 0.0, n = 0.0;
    QHOptimierung::schrittweite(1.0, 1.0 + bereich, start, maxSchritte, &s, &n);
    QCOMPARE(s, schritt);
    QCOMPARE(int(std::floor(n + 1e-9)) + 1, werte);
}

void TstQuerschnittOptimierung::wieSchleifeUeberDasGitter_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("arbeiter");   // Threads der Optimierung
    QTest::addColumn<double>("verbund");  // Unterdruck im Verbrennungsluftverbund, Pa (< 0: wie gespeichert)
    QTest::newRow("Kaminofen, 1 Thread") << QStringLiteral("kaminofen_edelstahl.zef") << 1 << -1.0;
    QTest::newRow("Kaminofen, 3 Threads") << QStringLiteral("kaminofen_edelstahl.zef") << 3 << -1.0;
    QTest::newRow("Einsatzrohr mit NLV, 3 Threads") << QStringLiteral("einsatzrohr_nlv.zef") << 3 << -1.0;
    QTest::newRow("Offener Kamin, 4 Threads") << QStringLiteral("offener_kamin.zef") << 4 << -1.0;
    QTest::newRow("Luft-Abgas-System, 3 Threads") << QStringLiteral("gasgeraet_las.zef") << 3 << -1.0;
    // Ueberdruck: P_ZOe - P_ZO und P_ZOe - P_B zaehlen. Mit 40 Pa im Verbund
    // haelt P_ZOe - P_ZO (7,69 Pa), P_ZOe - P_B nicht (-4,93 Pa)
    QTest::newRow("Ueberdruck, 2 Threads") << QStringLiteral("brennwertkessel.zef") << 2 << -1.0;
    QTest::newRow("Ueberdruck, P_ZOe - P_B verfehlt") << QStringLiteral("brennwertkessel.zef") << 2 << 40.0;
}

// Die Schleife hier ist die einfache Form: jeden Punkt rechnen, je Spalte
// das erste Band der Hoehen nehmen, die der Ausdruck erfuellt nennt (beide
// Druckbedingungen und T_iob - T_g), Werte aufsummiert wie beim Gitter.
// Das Ergebnis der Optimierung haengt nicht von der Zahl ihrer Threads ab.
void TstQuerschnittOptimierung::wieSchleifeUeberDasGitter()
{
    QFETCH(QString, datei);
    QFETCH(int, arbeiter);
    QFETCH(double, verbund);
    laden(datei);
    Projekt &p = *Projekt::instanz();
    if (verbund >= 0.0) {
        p.normVorgaben.PBLvb.wert = verbund;
        QVERIFY(berechnung13384.berechnen(0));
        QVERIFY(p.schornstein.PZMinusPZe >= 0.0 && p.schornstein.PZMinusPB < 0.0);
    }
    const QString vorher = p.alsText();

    // kleines Gitter (5 x 21 Punkte in 5-mm- und 5-cm-Schritten) um einen
    // Bereich, in dem das Band endet
    QHOptBereich b;
    b.dmin = QHOptimierung::startAbm(p) * 0.7;
    b.dmax = b.dmin + 4 * 0.005;
    b.hmin = QHOptimierung::startHoehe(p) * 0.6;
    b.hmax = b.hmin + 20 * 0.05;
    b.abm2 = QHOptimierung::startAbm2(p);

    const QHOptErgebnis e = QHOptimierung::rechnen(p, b, QHOptimierung::Fortschritt(), arbeiter);
    QCOMPARE(p.alsText(), vorher);
    QVERIFY(!e.abgebrochen);
    QCOMPARE(e.gitterpunkte, 5 * 21);

    const Projekt ausgang = p;
    QStringList unten, oben;
    double minAbm = b.dmax + 1, hBeiMinAbm = 0, minH = b.hmax + 1, dBeiMinH = 0;
    auto punkt = [](double d, double h) { return QString::number(d, 'g', 6) + ";" + QString::number(h, 'g', 6) + "#"; };
    double d = b.dmin;
    for (int i = 0; i <= 4; ++i, d += 0.005) {
        bool begonnen = false, zu = false;
        double letzte = 0, h = b.hmin;
        for (int j = 0; j <= 20 && !zu; ++j, h += 0.05) {
            const double hh = std::min(h, b.hmax);
            p = ausgang;
            QHOptimierung::punktSetzen(p, ausgang, std::min(d, b.dmax), hh, b.abm2);
            if (!berechnung13384.berechnen(1))
                continue;
            if (p.schornstein.druckBedingungErfuellt() && p.schornstein.TiobMinusTg >= 0.0) {
                QVERIFY(QHOptimierung::erfuellt(p));
                if (!begonnen) {
                    unten << punkt(d, hh);
                    if (d < minAbm) { minAbm = d; hBeiMinAbm = hh; }
                    if (hh < minH) { minH = hh; dBeiMinH = d; }
                }
                begonnen = true;
                letzte = hh;
            } else if (begonnen) {
                oben.prepend(punkt(d, letzte));
                zu = true;
            }
        }
        if (begonnen && !zu)
            oben.prepend(punkt(d, b.hmax));
    }
    p = ausgang;
    QCOMPARE(e.punkte, (unten + oben).join(QString()));
    if (!e.punkte.isEmpty()) {
        QCOMPARE(e.minAbm, minAbm);
        QCOMPARE(e.hoeheBeiMinAbm, hBeiMinAbm);
        QCOMPARE(e.minHoehe, minH);
        QCOMPARE(e.abmBeiMinHoehe, dBeiMinH);
    }
}

void TstQuerschnittOptimierung::stopLaesstProjektUnveraendert()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt &p = *Projekt::instanz();
    const QString vorher = p.alsText();
    const double pz = p.schornstein.PZMinusPZe;
    QHOptBereich b{ 0.1, 0.2, 3.0, 9.0, 0.0 };
    int aufrufe = 0;
    const QHOptErgebnis e = QHOptimierung::rechnen(p, b, [&aufrufe](int prozent) {
        ++aufrufe;
        return prozent < 30;
    });
    QVERIFY(e.abgebrochen);
    QVERIFY(e.punkte.isEmpty());
    QVERIFY(e.gitterpunkte < 21 * 121);
    QCOMPARE(p.alsText(), vorher);
    QCOMPARE(p.schornstein.PZMinusPZe, pz);   // auch die Ergebnisse bleiben
}

void TstQuerschnittOptimierung::prozessProjektUnberuehrt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("Kaminofen") << QStringLiteral("kaminofen_edelstahl.zef");
    QTest::newRow("Einsatzrohr mit NLV") << QStringLiteral("einsatzrohr_nlv.zef");
    QTest::newRow("Luft-Abgas-System") << QStringLiteral("gasgeraet_las.zef");
    QTest::newRow("Grundofen (Ofenrechnung)") << QStringLiteral("grundofen_15544.zef");
    QTest::newRow("Warmluftofen (Ofenrechnung)") << QStringLiteral("warmluftofen_alles.zef");
}

// Waehrend der Optimierung steht ein anderes Projekt im Prozess: es bleibt
// Zeichen fuer Zeichen, wie es ist (auch aus dem Fortschritt heraus
// gesehen, bei Stop und nach dem Lauf), und das Ergebnis haengt nicht von
// ihm ab.
void TstQuerschnittOptimierung::prozessProjektUnberuehrt()
{
    QFETCH(QString, datei);
    laden(datei);
    Projekt vorlage = *Projekt::instanz();
    QHOptBereich b;
    b.dmin = QHOptimierung::startAbm(vorlage) * 0.8;
    b.dmax = b.dmin + 2 * 0.005;
    b.hmin = QHOptimierung::startHoehe(vorlage) * 0.7;
    b.hmax = b.hmin + 5 * 0.05;
    b.abm2 = QHOptimierung::startAbm2(vorlage);
    const QHOptErgebnis bezug = QHOptimierung::rechnen(vorlage, b);
    QCOMPARE(Projekt::instanz()->alsText(), vorlage.alsText());

    laden(QStringLiteral("backofen.zef"));
    const QString prozess = Projekt::instanz()->alsText();
    int aufrufe = 0, veraendert = 0;
    auto beobachten = [&](int prozent, int stopBei) {
        ++aufrufe;
        if (Projekt::instanz()->alsText() != prozess)
            ++veraendert;
        return prozent < stopBei;
    };
    const QHOptErgebnis e = QHOptimierung::rechnen(vorlage, b, [&](int prozent) { return beobachten(prozent, 101); });
    // mindestens der Anfang (0 %) und das Ende (100 %); unter Last kann der
    // ganze Lauf zwischen zwei Blicken des Fortschritts fertig werden
    QVERIFY(aufrufe >= 2);
    QCOMPARE(veraendert, 0);
    QCOMPARE(Projekt::instanz()->alsText(), prozess);
    QVERIFY(!e.abgebrochen);
    QCOMPARE(e.rechenlaeufe, bezug.rechenlaeufe);
    QCOMPARE(e.punkte, bezug.punkte);
    QCOMPARE(e.minAbm, bezug.minAbm);
    QCOMPARE(e.minHoehe, bezug.minHoehe);

    aufrufe = 0;
    const QHOptErgebnis halb = QHOptimierung::rechnen(vorlage, b, [&](int prozent) { return beobachten(prozent, 50); });
    QVERIFY(halb.abgebrochen);
    QCOMPARE(veraendert, 0);
    QCOMPARE(Projekt::instanz()->alsText(), prozess);
}

void TstQuerschnittOptimierung::einzelnerPunkt()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    const Projekt &p = *Projekt::instanz();
    const double d = QHOptimierung::startAbm(p), h = QHOptimierung::startHoehe(p);
    const QHOptErgebnis e = QHOptimierung::rechnen(p, QHOptBereich{ d, d, h, h, 0.0 });
    QCOMPARE(e.gitterpunkte, 1);
    QCOMPARE(e.rechenlaeufe, 1);
    // Das Beispiel erfuellt alle Bedingungen: ein Punkt, unten und oben
    QCOMPARE(e.punkte, QStringLiteral("%1;%2#%1;%2#").arg(d).arg(h));
}

void TstQuerschnittOptimierung::uebernahmeKuerztAnteilFreiNieUnterNull()
{
    Projekt p;
    p.anzSchAbsch = 1;
    p.schornstein.Lage = 0;
    SchAbschnitt &s = p.schAbschnitte[0];
    s.Laenge = 8.0;
    s.Hoehe = 8.0;
    s.AnteileFrei = 1.5;
    s.Form = 2;
    QHOptimierung::uebernehmen(p, 0.18, 7.0, 0.24);
    QCOMPARE(p.schAbschnitte[0].AnteileFrei, 0.5);
    QCOMPARE(p.schAbschnitte[0].Laenge, 7.0);
    QCOMPARE(p.schAbschnitte[0].Hoehe, 7.0);
    QCOMPARE(p.schAbschnitte[0].Seite1, 0.18);
    QCOMPARE(p.schAbschnitte[0].Seite2, 0.24);
    QHOptimierung::uebernehmen(p, 0.18, 5.0, 0.24);
    QCOMPARE(p.schAbschnitte[0].AnteileFrei, 0.0);

    p.schornstein.Lage = 1;
    p.schornstein.AntUeberTraufe = 1.0;
    QHOptimierung::uebernehmen(p, 0.18, 6.0, 0.24);
    QCOMPARE(p.schornstein.AntUeberTraufe, 2.0);
}

void TstQuerschnittOptimierung::lageImFreienAendertKeinenAnteil()
{
    Projekt p;
    p.anzSchAbsch = 2;
    p.schornstein.Lage = 2;
    p.schAbschnitte[1].Laenge = 4.0;
    p.schAbschnitte[1].AnteileFrei = 4.0;
    p.schornstein.AntUeberTraufe = 0.7;
    const Projekt ausgang = p;
    QHOptimierung::punktSetzen(p, ausgang, 0.2, 6.0, 0.0);
    QCOMPARE(p.schAbschnitte[1].AnteileFrei, 4.0);
    QCOMPARE(p.schornstein.AntUeberTraufe, 0.7);
    QCOMPARE(p.schAbschnitte[1].Hoehe, 6.0);
    QCOMPARE(p.schAbschnitte[0].Hoehe, ausgang.schAbschnitte[0].Hoehe);   // nur der oberste Abschnitt
}

void TstQuerschnittOptimierung::hoeheWieVonHandGesetzt_data()
{
    // Kachelofen am gemauerten Schornstein: ein Abschnitt von 9 m, davon
    // 1 m im Freien, 1,5 m unbeheizt (Dachboden), 6,5 m beheizt.
    // Von Hand gesetzt: laenger waechst das Stueck ueber Dach; kuerzer faellt
    // erst das Stueck im Freien weg, dann wird der beheizte Teil kuerzer,
    // der Weg durch den Dachboden bleibt (dasselbe Gebaeude).
    QTest::addColumn<bool>("prozent");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("frei");   // von Hand, in der Einheit des Abschnitts
    QTest::addColumn<double>("kalt");
    QTest::addColumn<double>("warm");
    QTest::newRow("m, 7 m") << false << 7.0 << 0.0 << 1.5 << 5.5;
    QTest::newRow("m, 8,5 m") << false << 8.5 << 0.5 << 1.5 << 6.5;
    QTest::newRow("m, 12 m") << false << 12.0 << 4.0 << 1.5 << 6.5;
    QTest::newRow("m, 1 m") << false << 1.0 << 0.0 << 1.0 << 0.0;
    // dieselben Meter als % der neuen Laenge (1 m von 9 m = 11,1 %;
    // bei 12 m sind es 4 m = 33,3 %, nicht 11,1 % + 3)
    QTest::newRow("%, 7 m") << true << 7.0 << 0.0 << 1.5 / 7.0 * 100.0 << 5.5 / 7.0 * 100.0;
    QTest::newRow("%, 12 m") << true << 12.0 << 4.0 / 12.0 * 100.0 << 1.5 / 12.0 * 100.0 << 6.5 / 12.0 * 100.0;
}

// Ein Gitterpunkt rechnet genau wie das Projekt mit dem Schornstein von
// Hand auf diese Hoehe gesetzt (ganze Rechnung mit Fehlerliste, also auch
// mit der Pruefung des Abschnitts).
void TstQuerschnittOptimierung::hoeheWieVonHandGesetzt()
{
    QFETCH(bool, prozent);
    QFETCH(double, hoehe);
    QFETCH(double, frei);
    QFETCH(double, kalt);
    QFETCH(double, warm);
    laden(QStringLiteral("kachelofen_mauerwerk.zef"));
    Projekt ausgang = *Projekt::instanz();
    QCOMPARE(ausgang.anzSchAbsch, 1);
    SchAbschnitt &a = ausgang.schAbschnitte[0];
    QCOMPARE(a.Laenge, 9.0);
    QCOMPARE(a.AnteileFrei + a.AnteileKalt + a.AnteileWarm, 9.0);
    if (prozent) {
        a.AnteileProzent = true;
        a.AnteileFrei = 100.0 / 9.0;
        a.AnteileKalt = 150.0 / 9.0;
        a.AnteileWarm = 650.0 / 9.0;
    }
    const double d = a.Seite1;

    Projekt hand = ausgang;
    SchAbschnitt &h = hand.schAbschnitte[0];
    h.Laenge = hoehe;
    h.Hoehe = hoehe;
    h.AnteileFrei = frei;
    h.AnteileKalt = kalt;
    h.AnteileWarm = warm;
    QVERIFY2(berechnung13384.berechnen(0, hand), qPrintable(hand.fehlerListe.join(QString())));

    Projekt punkt = ausgang;
    QHOptimierung::punktSetzen(punkt, ausgang, d, hoehe, 0.0);
    const SchAbschnitt &s = punkt.schAbschnitte[0];
    QCOMPARE(s.AnteileProzent, prozent);
    QVERIFY(std::fabs(s.AnteileFrei - frei) < 1e-9);
    QVERIFY(std::fabs(s.AnteileKalt - kalt) < 1e-9);
    QVERIFY(std::fabs(s.AnteileWarm - warm) < 1e-9);
    QVERIFY(QHOptimierung::punktPruefen(punkt));
    QVERIFY2(berechnung13384.berechnen(0, punkt), qPrintable(punkt.fehlerListe.join(QString())));
    QCOMPARE(punkt.schornstein.TiobMinusTg, hand.schornstein.TiobMinusTg);
    QCOMPARE(punkt.schornstein.PZMinusPZe, hand.schornstein.PZMinusPZe);
    QCOMPARE(punkt.schornstein.PZMinusPB, hand.schornstein.PZMinusPB);
    QCOMPARE(QHOptimierung::erfuellt(punkt), QHOptimierung::erfuellt(hand));
}

void TstQuerschnittOptimierung::abschnittOhnePruefungNieErfuellt_data()
{
    QTest::addColumn<QString>("fehler");
    QTest::newRow("Manteldicke fehlt") << QStringLiteral("Manteldicke");
}

// Die Optimierung rechnet ohne Fehlerliste; ein Abschnitt, den seine
// eigene Pruefung ablehnt, gibt trotzdem keinen erfuellten Punkt.
void TstQuerschnittOptimierung::abschnittOhnePruefungNieErfuellt()
{
    QFETCH(QString, fehler);
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt p = *Projekt::instanz();
    const double d = QHOptimierung::startAbm(p), h = QHOptimierung::startHoehe(p);
    const QHOptBereich b{ d, d + 0.01, h, h + 0.5, 0.0 };
    QVERIFY(!QHOptimierung::rechnen(p, b).punkte.isEmpty());   // heil: erfuellt
    // Im Freien (Lage 2) setzt die Rechnung die Anteile selbst: ein Punkt
    // unter der gespeicherten Laenge (7,5 m im Freien) zaehlt wie von Hand
    QCOMPARE(p.schornstein.Lage, 2);
    Projekt hand = p;
    hand.schAbschnitte[hand.anzSchAbsch - 1].Laenge = 5.3;
    hand.schAbschnitte[hand.anzSchAbsch - 1].Hoehe = 5.3;
    QVERIFY(berechnung13384.berechnen(0, hand));
    QVERIFY(QHOptimierung::erfuellt(hand));
    QCOMPARE(QHOptimierung::rechnen(p, QHOptBereich{ d, d, 5.3, 5.3, 0.0 }).punkte,
             QStringLiteral("%1;5.3#%1;5.3#").arg(d));
    SchAbschnitt &s = p.schAbschnitte[p.anzSchAbsch - 1];
    if (fehler == QLatin1String("Manteldicke"))
        s.MantelDicke = 0.0;
    QVERIFY(s.pruefen(&p));
    const QHOptErgebnis e = QHOptimierung::rechnen(p, b);
    QVERIFY(!e.abgebrochen);
    QCOMPARE(e.punkte, QString());
}

QTEST_GUILESS_MAIN(TstQuerschnittOptimierung)
#include "tst_querschnittoptimierung.moc"
