#include "datensaetze/feuerstaette.h"
#include "datensaetze/grundofen15544.h"
#include "kern/projekt.h"
#include "testumgebung.h"

#include <QtTest>

// Grundofen nach DIN EN 15544: Abschnitt "<Grundofen15544>",
// Mindestzuglaenge, Meldungen, Pruefung und Ausdruckwerte.
class TestGrundofen15544 : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void vorgabeSchreiben();
    void rundreise();
    void lesenOhneRueckfall();
    void mindestZuglaenge_data();
    void mindestZuglaenge();
    void fehlerText();
    void pruefenBehaeltMeldungen();
    void ausdruckKurz();
    void ausdruckFst();
    void ausdruckFst3kW10h();
    void uebernahme3kW10h();
    void glasFlaeche_data();
    void glasFlaeche();
    void tuerBlock();

private:
    static QStringList zeilen(const QString &body) { return body.split('\n', Qt::SkipEmptyParts); }
    TestUmgebung umgebung;
};

void TestGrundofen15544::init()
{
    Projekt::instanz()->zuruecksetzen();
}

void TestGrundofen15544::vorgabeSchreiben()
{
    QCOMPARE(Grundofen15544().schreiben(),
             QStringLiteral("QN=4<1\nSpeicherdauer=8.5\nBreite=0<0\nTiefe=0<0\nHoehe=0<0\nLuftspalt=0\n"
                            "Gewoelbe=0\nOval=0\nHoeheSeitenwand=0<0\nHoeheGewoelbe=0<0\n"
                            "TuerHersteller=\nTuerTyp=\nTuerGSBreite=0\nTuerGSHoehe=0\nGSFlaecheString=\n"
                            "GSFlaecheWert=0\nrechneFlaeche=0\nPTuer=\nMaxBrennstoffmenge=0\nPSpez=0\n"));
}

void TestGrundofen15544::rundreise()
{
    Grundofen15544 g;
    g.QN = {6.5, false};
    g.Speicherdauer = 10;
    g.Breite = {38.123456, true};
    g.Tiefe = {40, false};
    g.Hoehe = {60, true};
    g.Luftspalt = true;
    g.Gewoelbe = true;
    g.Oval = true;
    g.HoeheSeitenwand = {25, true};
    g.HoeheGewoelbe = {19, false};
    g.tuer.TuerHersteller = QStringLiteral("Brunner");
    g.tuer.TuerTyp = QStringLiteral("GOT = 2");   // "=" im Wert bleibt
    g.tuer.TuerGSBreite = 300;
    g.tuer.TuerGSHoehe = 200;
    g.tuer.rechneFlaeche = true;
    g.tuer.PTuer = QStringLiteral("#3-6;10-20#");
    g.tuer.PSpez = 0.05;
    // Ergebnisse werden nicht gespeichert
    g.tabAusFeuer = 230;
    g.dpGesamt = 12;
    g.wirkungsgrad = 82;

    const QString body = g.schreiben();
    QVERIFY(body.contains(QStringLiteral("Breite=38.1235<1\n")));
    Grundofen15544 r;
    r.lesen(zeilen(body));
    QCOMPARE(r.schreiben(), body);
    QCOMPARE(r.QN.wert, 6.5);
    QCOMPARE(r.QN.fest, false);
    QCOMPARE(r.tuer.TuerTyp, QStringLiteral("GOT = 2"));
    QCOMPARE(r.tabAusFeuer, 180.0);
    QCOMPARE(r.dpGesamt, 0.0);
    QCOMPARE(r.wirkungsgrad, 78.0);
}

void TestGrundofen15544::lesenOhneRueckfall()
{
    // Fehlende Schluessel ergeben 0, nicht die Vorgaben 4 kW und 8,5 h.
    Grundofen15544 g;
    g.lesen({QStringLiteral("Oval=1"), QStringLiteral("Breite=nan<1"), QStringLiteral("Tiefe=3,5<1")});
    QCOMPARE(g.QN.wert, 0.0);
    QCOMPARE(g.QN.fest, false);
    QCOMPARE(g.Speicherdauer, 0.0);
    QCOMPARE(g.Oval, true);
    QCOMPARE(g.Breite.wert, 0.0);
    QCOMPARE(g.Breite.fest, true);
    QCOMPARE(g.Tiefe.wert, 0.0);   // Komma ist kein Dezimalzeichen
    QCOMPARE(g.mindestZuglaenge(), 0.0);
}

void TestGrundofen15544::mindestZuglaenge_data()
{
    QTest::addColumn<double>("qn");
    QTest::addColumn<double>("speicherdauer");
    QTest::addColumn<bool>("luftspalt");
    QTest::addColumn<double>("laenge");
    // m = 6,5 x 8 / 3,25 = 16 kg; sqrt(16) = 4
    QTest::newRow("6,5 kW 8 h") << 6.5 << 8.0 << false << 5.2;
    QTest::newRow("6,5 kW 8 h mit Luftspalt") << 6.5 << 8.0 << true << 6.0;
    QTest::newRow("QN 0") << 0.0 << 8.0 << false << 0.0;
    QTest::newRow("QN negativ") << -4.0 << 8.0 << false << 0.0;
}

void TestGrundofen15544::mindestZuglaenge()
{
    QFETCH(double, qn);
    QFETCH(double, speicherdauer);
    QFETCH(bool, luftspalt);
    QFETCH(double, laenge);
    Grundofen15544 g;
    g.QN = {qn, true};
    g.Speicherdauer = speicherdauer;
    g.Luftspalt = luftspalt;
    QVERIFY(qAbs(g.mindestZuglaenge() - laenge) < 1e-12);
}

void TestGrundofen15544::fehlerText()
{
    Grundofen15544 g;
    g.fehler = QStringLiteral("alt");
    QVERIFY(!g.fehlerText());
    QVERIFY(g.fehler.isEmpty());
    g.fehlerListe << QStringLiteral("Die Mindestbreite (23 cm) ist unterschritten worden")
                  << QStringLiteral("zweite");
    QVERIFY(g.fehlerText());
    QCOMPARE(g.fehler, QStringLiteral("Die Mindestbreite (23 cm) ist unterschritten worden\nzweite"));
}

void TestGrundofen15544::pruefenBehaeltMeldungen()
{
    Grundofen15544 g;
    QVERIFY(!g.pruefen());
    g.fehlerListe << QStringLiteral("Meldung");
    g.fehlerText();
    QVERIFY(g.pruefen());
    QCOMPARE(g.fehler, QStringLiteral("Meldung"));
}

void TestGrundofen15544::ausdruckKurz()
{
    Grundofen15544 g;
    g.QN = {6.24, true};
    QString kurz = QStringLiteral("Q %weQN% kW %weQN%");
    g.ausdruckKurz(kurz);
    QCOMPARE(kurz, QStringLiteral("Q 6,2 kW 6,2"));
    QString lang = QStringLiteral("%weQN%");
    g.ausdruckLang(lang);
    QCOMPARE(lang, QStringLiteral("6,2"));
}

void TestGrundofen15544::ausdruckFst()
{
    // QN 6,5 kW, 8 h: m = 16 kg; Durchsatz 0,78 x 16 = 12,48 kg/h;
    // Luft 12,48 x 4 x 2,95 = 147,264 m3/h; Mab 3,5 x 16 = 56 g/s. Breite und
    // Tiefe so genau, dass sie die gedruckte Grundflaeche ergeben: 38,0 x 40
    // mal 1600,4 / (38,04 x 40) gaebe 1599 cm², 38,04 x 40 die 1600 cm².
    // Ebenso die Hoehe fuer die Innenflaeche 2 A + U h: U = (14399,6 -
    // 2 x 1600,4) / 62,47 = 179,27 cm; mit 62,5 gaebe sie 14405 cm², mit
    // 62,47 die gedruckten 14400 cm².
    Grundofen15544 g;
    g.QN = {6.5, true};
    g.Speicherdauer = 8;
    g.Breite = {38.04, false};
    g.Tiefe = {40, true};
    g.Hoehe = {62.47, false};
    g.Oval = true;
    g.Luftspalt = false;
    g.grundflaeche = 1600.4;
    g.innenflaeche = 14399.6;
    g.dpFeuer = -4.321;
    g.wirkungsgrad = 83.46;
    g.tabAusFeuer = 214.36;
    g.dpGesamt = 7.891;
    QString text = QStringLiteral(
        "%GKOindi%%GKOindiErg%%WKOGKOZuege%|%gkobrennstoff%|%gkoQN%|%gkoSpeicherdauer%|%gkoMaxBrennstoff%|"
        "%gkoMinBrennstoff%|%gkoDurchsatz%|%gkoLambda%|%gkoFROval%|%gkoBreite%|%gkoTiefe%|%gkoHoehe%|"
        "%gkoBrennFlaeche%|%gkoInnenFlaeche%|%gkoGSFlaeche%|%gkoDpFeuer%|%gkoTabAusFeuer%|%gkoVLB%|"
        "%gkoLuftspalt%|%gkoMindestzuglaenge%|%gkoWirkungsgrad%|%wgkoMab%|%wgkoTab%|%wgkoDpGesamt%");
    g.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral(
        "|Holz|6,5|8|16|8|12,5|2,95|Ja|38,04|40|62,47|1600|14400|-|4,32|550|147,3|Nein|5,2|83,5|56|214,4|7,89"));
}

void TestGrundofen15544::ausdruckFst3kW10h()
{
    // QN 3 kW, 10 h: m = 30 / 3,25 = 9,2308 kg; Mab 3,5 x m = 32,31 g/s;
    // Luft 0,78 x m x 4 x 2,95 = 84,96 m3/h; Durchsatz 0,78 x m = 7,2 kg/h
    Grundofen15544 g;
    g.QN = {3, true};
    g.Speicherdauer = 10;
    QVERIFY(qAbs(g.brennstoffMasse() - 9.2308) < 1e-4);
    QString text = QStringLiteral("%gkoMaxBrennstoff%|%gkoMinBrennstoff%|%gkoDurchsatz%|%gkoVLB%|%wgkoMab%");
    g.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral("9,2|4,6|7,2|85|32,31"));
}

void TestGrundofen15544::uebernahme3kW10h()
{
    // Uebergabe an die Feuerstaette: Mab etwa 0,0323 kg/s, Luftbedarf
    // 84,96 m3/h, QF = 0,78 x m x 4,16 = 29,952 kW.
    Grundofen15544 g;
    g.QN = {3, true};
    g.Speicherdauer = 10;
    g.tabAusFeuer = 210;
    g.dpGesamt = 9;
    Feuerstaette f;
    f.uebernehmeGrundofen15544(g);
    QVERIFY(qAbs(f.Mab - 0.0323) < 1e-4);
    QVERIFY(qAbs(f.Luftbedarf1 - 84.96) < 1e-9);
    QVERIFY(qAbs(f.Luftbedarf2Volllast - 84.96) < 1e-9);
    QVERIFY(qAbs(f.QF - 29.952) < 1e-9);
    QCOMPARE(f.QN, 3.0);
    QCOMPARE(f.Brennstoff, 11);
    QCOMPARE(f.Tab, 210.0);
    QCOMPARE(f.Dp, 9.0);
    QCOMPARE(f.Eta, 78.0);
}

void TestGrundofen15544::glasFlaeche_data()
{
    QTest::addColumn<bool>("rechne");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 x 300") << true << 0.0 << 300.0 << 500.0 << QStringLiteral("-");
    QTest::newRow("300 x 200 / 100") << true << 300.0 << 200.0 << 0.0 << QStringLiteral("600 cm²");
    QTest::newRow("eingegeben") << false << 300.0 << 200.0 << 450.4 << QStringLiteral("450 cm²");
    QTest::newRow("eingegeben 0") << false << 300.0 << 200.0 << 0.0 << QStringLiteral("-");
}

void TestGrundofen15544::glasFlaeche()
{
    QFETCH(bool, rechne);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    QFETCH(double, wert);
    QFETCH(QString, text);
    Grundofen15544 g;
    g.tuer.rechneFlaeche = rechne;
    g.tuer.TuerGSBreite = breite;
    g.tuer.TuerGSHoehe = hoehe;
    g.tuer.GSFlaecheWert = wert;
    QString t = QStringLiteral("%gkoGSFlaeche%");
    g.ausdruckFst(t);
    QCOMPARE(t, text);
}

void TestGrundofen15544::tuerBlock()
{
    Grundofen15544 g;
    QString ohne = QStringLiteral("a%IfFRTuer%1%EndIfFRTuer%b%IfFRTuer%%gkoFRTuer%%EndIfFRTuer%c");
    g.ausdruckFst(ohne);
    QCOMPARE(ohne, QStringLiteral("ac"));

    g.tuer.TuerHersteller = QStringLiteral("Brunner");
    g.tuer.TuerTyp = QStringLiteral("GOT");
    QString mit = QStringLiteral("%IfFRTuer%%gkoFRTuer%%EndIfFRTuer%");
    g.ausdruckFst(mit);
    QCOMPARE(mit, QStringLiteral("%IfFRTuer%Brunner, GOT%EndIfFRTuer%"));
}

QTEST_GUILESS_MAIN(TestGrundofen15544)
#include "tst_grundofen15544.moc"
