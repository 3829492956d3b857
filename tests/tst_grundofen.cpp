#include "datensaetze/grundofen.h"
#include "kern/projekt.h"
#include "testumgebung.h"

#include <QtTest>

// Grundofen nach TR OL: Abschnitt "<Grundofen>", Brennstoff, Durchsatz,
// Verbrennungsluft, Feuerraumtuer, Pruefungen und Ausdruckwerte.
class TestGrundofen : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void vorgabeSchreiben();
    void eigenerFeuerraumRundreise();
    void lesenFehlendeWerte();
    void lesenAuswahlFeuerraumBegrenzt_data();
    void lesenAuswahlFeuerraumBegrenzt();
    void lesenAndererFeuerraumBleibt();

    void brennstoffIndex_data();
    void brennstoffIndex();
    void brennstoffDurchsatz_data();
    void brennstoffDurchsatz();
    void verbrennungsluft_data();
    void verbrennungsluft();

    void tuerKennlinie_data();
    void tuerKennlinie();
    void tuerSpezifisch();
    void tuerOhneAngaben_data();
    void tuerOhneAngaben();
    void feuerraumDruckverlust();

    void pruefenIndividuell_data();
    void pruefenIndividuell();
    void pruefenIndustrie_data();
    void pruefenIndustrie();
    void pruefeFeuerraumWaehlt();

    void ausdruckKurz_data();
    void ausdruckKurz();
    void ausdruckFstHersteller();
    void ausdruckFstVerbrennungsluft_data();
    void ausdruckFstVerbrennungsluft();
    void ausdruckFstBImSchV_data();
    void ausdruckFstBImSchV();
    void ausdruckFstIndividuell();
    void ausdruckFstAufteilung_data();
    void ausdruckFstAufteilung();
    void ausdruckFstOhneTuerGierig();

private:
    static QStringList zeilen(const QString &body) { return body.split('\n', Qt::SkipEmptyParts); }
    TestUmgebung umgebung;
};

void TestGrundofen::init()
{
    Projekt::instanz()->zuruecksetzen();
}

void TestGrundofen::vorgabeSchreiben()
{
    const QString erwartet = QStringLiteral(
        "Tab=180\nDpGesamt=0\nStutzenForm=1\nStutzenAbm1=0.18\nStutzenAbm2=0\nZeitko=6\nAuswahlFeuerraum=1\n"
        "FRHersteller=\nFRTyp=\nFRMab=0\nFRTab=0\nFRDp=0\nFRQN=0\nFRQF=0\nFRBs=0\nFRBreite=0\n"
        "FRTiefe=0\nFRHoehe=0\nFRFGBreite=0\nFRFGHoehe=0\nFRVlo=0\nFRVLB=0\n");
    QCOMPARE(Grundofen().schreiben(), erwartet);
}

void TestGrundofen::eigenerFeuerraumRundreise()
{
    Grundofen g;
    g.AuswahlFeuerraum = 0;
    g.Tab = 210.5;
    g.DpGesamt = 17.25;
    g.StutzenForm = 2;
    g.StutzenAbm1 = 0.2;
    g.StutzenAbm2 = 0.15;
    g.Zeitko = 4;
    FeuerraumIndividuell &f = g.feuerraumIndividuell;
    f.Bauart = 2;
    f.QN = {6.5, true};
    f.AktiveOberflaeche = {3.25, false};
    f.AktiveOberflaecheString = QStringLiteral("1,5*2+0,25");
    f.Brennstoff = 1;
    f.BrennstoffMenge = 22.5;
    f.Abbrandzeit = {1.5, true};
    f.Aufteilung = 2;
    f.VLTemp = 18;
    f.Lambda = {2.8, false};
    f.Wirkungsgrad = 80;
    f.Breite = {38, true};
    f.Tiefe = {42, false};
    f.MittlereHoehe = {55, false};
    f.Luftspalt = 3;
    f.Gewoelbe = true;
    f.HoeheSeitenwand = {30, true};
    f.HoeheGewoelbe = {19, false};
    f.Prallplatte = true;
    f.DpTuer = 7;
    f.Mab = 12.345678;
    f.Tab = 650;
    f.VLB = 98;
    f.VLOQuer = 120;
    f.tuer.TuerHersteller = QStringLiteral("Brunner");
    f.tuer.TuerTyp = QStringLiteral("GOT 4");
    f.tuer.TuerGSBreite = 300;
    f.tuer.TuerGSHoehe = 200;
    f.tuer.GSFlaecheString = QStringLiteral("30*20");
    f.tuer.GSFlaecheWert = 600;
    f.tuer.rechneFlaeche = true;
    f.tuer.PTuer = QStringLiteral("#3-6;10-20#");
    f.tuer.MaxBrennstoffmenge = 15;
    f.tuer.PSpez = 0.05;

    const QString body = g.schreiben();
    QVERIFY(!body.contains(QStringLiteral("FRHersteller")));
    QVERIFY(body.endsWith(QStringLiteral("PSpez=0.05\n")));
    QVERIFY(body.contains(QStringLiteral("\nQN=6.5<1\n")));
    QVERIFY(body.contains(QStringLiteral("\nMab=12.3457\n")));   // 6 Stellen
    QCOMPARE(zeilen(body).filter(QRegularExpression(QStringLiteral("^Tab="))).size(), 2);

    Grundofen r;
    r.lesen(zeilen(body));
    QCOMPARE(r.schreiben(), body);
    // Beide Tab-Zeilen ueberstehen das Laden: der Ofen behaelt seine
    // Austrittstemperatur, der Feuerraum seine.
    QCOMPARE(r.Tab, 210.5);
    QCOMPARE(r.feuerraumIndividuell.Tab, 650.0);
    QCOMPARE(r.feuerraumIndividuell.Mab, 12.3457);
    QCOMPARE(r.feuerraumIndividuell.tuer.PTuer, QStringLiteral("#3-6;10-20#"));
    QCOMPARE(r.feuerraumIndividuell.Abbrandzeit.fest, true);
    QCOMPARE(r.feuerraumIndividuell.Tiefe.fest, false);
}

void TestGrundofen::lesenFehlendeWerte()
{
    Grundofen g;
    g.lesen({QStringLiteral("Tab=nan"), QStringLiteral("DpGesamt=inf"), QStringLiteral("StutzenForm=2.0"),
             QStringLiteral("AuswahlFeuerraum=1"), QStringLiteral("FRMab= 7.5 "), QStringLiteral("FRTab=x")});
    QCOMPARE(g.Tab, 0.0);
    QCOMPARE(g.DpGesamt, 0.0);
    QCOMPARE(g.StutzenForm, 0);            // keine ganze Zahl
    QCOMPARE(g.StutzenAbm1, 0.0);          // fehlt: 0, nicht 0.18
    QCOMPARE(g.Zeitko, 6.0);               // fehlt: 6
    QCOMPARE(g.feuerraumIndustrie.FRMab, 7.5);
    QCOMPARE(g.feuerraumIndustrie.FRTab, 0.0);

    Grundofen n;
    n.lesen({QStringLiteral("Zeitko=0"), QStringLiteral("AuswahlFeuerraum=1")});
    QCOMPARE(n.Zeitko, 6.0);
    n.lesen({QStringLiteral("Zeitko=0.5"), QStringLiteral("AuswahlFeuerraum=1")});
    QCOMPARE(n.Zeitko, 0.5);
}

void TestGrundofen::lesenAuswahlFeuerraumBegrenzt_data()
{
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("auswahl");
    QTest::newRow("1 Hersteller") << "1" << 1;
    QTest::newRow("0 eigener") << "0" << 0;
    QTest::newRow("2 wie eigener") << "2" << 0;
    QTest::newRow("-1 wie eigener") << "-1" << 0;
    QTest::newRow("fehlt") << QString() << 0;
}

void TestGrundofen::lesenAuswahlFeuerraumBegrenzt()
{
    // Ausserhalb von 0/1 liest der Abschnitt den eigenen Feuerraum; die
    // Auswahl zeigt danach auf ihn, nicht auf den leeren Herstellerfeuerraum.
    QFETCH(QString, wert);
    QFETCH(int, auswahl);
    QStringList z{QStringLiteral("Brennstoff=1"), QStringLiteral("QN=5<1"), QStringLiteral("FRHersteller=X")};
    if (!wert.isNull())
        z << QStringLiteral("AuswahlFeuerraum=") + wert;
    Grundofen g;
    g.lesen(z);
    QCOMPARE(g.AuswahlFeuerraum, auswahl);
    if (auswahl == 0) {
        QCOMPARE(g.feuerraumIndividuell.QN.wert, 5.0);
        QCOMPARE(g.brennstoffIndex(), 16);
        QVERIFY(g.schreiben().contains(QStringLiteral("\nQN=5<1\n")));
    } else {
        QCOMPARE(g.feuerraumIndustrie.FRHersteller, QStringLiteral("X"));
        QCOMPARE(g.brennstoffIndex(), 11);
    }
}

void TestGrundofen::lesenAndererFeuerraumBleibt()
{
    Grundofen g;
    g.feuerraumIndividuell.BrennstoffMenge = 30;
    g.lesen({QStringLiteral("AuswahlFeuerraum=1"), QStringLiteral("FRTyp=T")});
    QCOMPARE(g.feuerraumIndividuell.BrennstoffMenge, 30.0);
    g.feuerraumIndustrie.FRQN = 9;
    g.lesen({QStringLiteral("AuswahlFeuerraum=0")});
    QCOMPARE(g.feuerraumIndustrie.FRQN, 9.0);
    QCOMPARE(g.feuerraumIndividuell.BrennstoffMenge, 0.0);
}

void TestGrundofen::brennstoffIndex_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("index");
    QTest::newRow("Hersteller") << 1 << 1 << 11;
    QTest::newRow("eigener Holz") << 0 << 0 << 11;
    QTest::newRow("eigener Braunkohle") << 0 << 1 << 16;
    QTest::newRow("eigener unbekannt") << 0 << 99 << 11;
}

void TestGrundofen::brennstoffIndex()
{
    QFETCH(int, auswahl);
    QFETCH(int, brennstoff);
    QFETCH(int, index);
    Grundofen g;
    g.AuswahlFeuerraum = auswahl;
    g.feuerraumIndividuell.Brennstoff = brennstoff;
    QCOMPARE(g.brennstoffIndex(), index);
}

void TestGrundofen::brennstoffDurchsatz_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<double>("mbs");
    QTest::addColumn<double>("frbs");
    QTest::addColumn<int>("trol");
    QTest::addColumn<double>("menge");
    QTest::addColumn<int>("aufteilung");
    QTest::addColumn<double>("abbrand");
    QTest::addColumn<double>("durchsatz");
    // Hand gerechnet
    QTest::newRow("Hersteller FRBs 25 / 1,4") << 1 << 0.0 << 25.0 << 1 << 0.0 << 0 << 0.0 << 25.0 / 1.4;
    QTest::newRow("Hersteller MBS") << 1 << 12.0 << 25.0 << 1 << 0.0 << 0 << 0.0 << 12.0;
    QTest::newRow("30 kg in drei Teilen") << 0 << 0.0 << 0.0 << 1 << 30.0 << 2 << 1.5 << 30.0 / 4.2;
    QTest::newRow("TROL 2006 ohne Abbrandzeit") << 0 << 0.0 << 0.0 << 0 << 30.0 << 2 << 0.0 << 0.0;
    QTest::newRow("TROL 2006 Abbrandzeit 1,5") << 0 << 0.0 << 0.0 << 0 << 30.0 << 2 << 1.5 << 20.0;
    QTest::newRow("auf einmal") << 0 << 0.0 << 0.0 << 1 << 30.0 << 0 << 1.5 << 20.0;
    QTest::newRow("Aufteilung negativ") << 0 << 0.0 << 0.0 << 1 << 30.0 << -3 << 1.5 << 20.0;
    QTest::newRow("Aufteilung riesig") << 0 << 0.0 << 0.0 << 1 << 30.0 << INT_MAX << 1.5
                                       << 30.0 / ((double(INT_MAX) + 1.0) * 1.4);
}

void TestGrundofen::brennstoffDurchsatz()
{
    QFETCH(int, auswahl);
    QFETCH(double, mbs);
    QFETCH(double, frbs);
    QFETCH(int, trol);
    QFETCH(double, menge);
    QFETCH(int, aufteilung);
    QFETCH(double, abbrand);
    QFETCH(double, durchsatz);
    Projekt::instanz()->TROLVersion = trol;
    Grundofen g;
    g.AuswahlFeuerraum = auswahl;
    g.feuerraumIndustrie.MBS = mbs;
    g.feuerraumIndustrie.FRBs = frbs;
    g.feuerraumIndividuell.BrennstoffMenge = menge;
    g.feuerraumIndividuell.Aufteilung = aufteilung;
    g.feuerraumIndividuell.Abbrandzeit = {abbrand, true};
    QVERIFY(qAbs(g.brennstoffDurchsatz() - durchsatz) < 1e-9);
}

void TestGrundofen::verbrennungsluft_data()
{
    QTest::addColumn<double>("vlb");
    QTest::addColumn<double>("mbs");
    QTest::addColumn<double>("frbs");
    QTest::addColumn<double>("mab");
    QTest::addColumn<double>("erwartet");
    QTest::newRow("FRVLB") << 95.0 << 12.0 << 25.0 << 10.0 << 95.0;
    QTest::newRow("MBS x 12,5") << 0.0 << 12.0 << 25.0 << 10.0 << 150.0;
    QTest::newRow("FRBs 25: 223,2") << 0.0 << 0.0 << 25.0 << 10.0 << 12.5 * 25.0 / 1.4;
    // 3,6 / rho x Mab x 0,9 mit rho = 97000 / (288 x 288,15) = 1,16885 kg/m3
    QTest::newRow("aus Mab 10 g/s") << 0.0 << 0.0 << 0.0 << 10.0 << 27.7197;
}

void TestGrundofen::verbrennungsluft()
{
    QFETCH(double, vlb);
    QFETCH(double, mbs);
    QFETCH(double, frbs);
    QFETCH(double, mab);
    QFETCH(double, erwartet);
    Projekt *p = Projekt::instanz();
    p->umgebung.GeoHoehe = 0;
    p->normVorgaben.Beta = 0.9;
    FeuerraumIndustrie f;
    f.FRVLB = vlb;
    f.MBS = mbs;
    f.FRBs = frbs;
    f.FRMab = mab;
    QVERIFY2(qAbs(f.verbrennungsluftVolumenstrom() - erwartet) < 1e-3,
             qPrintable(QString::number(f.verbrennungsluftVolumenstrom(), 'g', 8)));
}

void TestGrundofen::tuerKennlinie_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<double>("qn");
    QTest::addColumn<double>("dp");
    QTest::addColumn<bool>("berechnet");
    QTest::addColumn<QString>("hinweis");
    // Feld 1 (mittelschwer) "3-6;10-20": 10 Pa bei 3 kW bis 20 Pa bei 6 kW
    QTest::newRow("4,5 kW: 15 Pa") << 1 << 4.5 << 15.0 << true << QString();
    QTest::newRow("3 kW Rand") << 1 << 3.0 << 10.0 << true << QString();
    QTest::newRow("8 kW zu gross") << 1 << 8.0 << 6.0 << false
                                   << QStringLiteral("Die Feuerraumtür Brunner, GOT 4 ist für Grundöfen (mittelschwere Bauweise) "
                                                     "mit einer Wärmeleistung von 3 bis 6 kW geeignet.\n");
    QTest::newRow("leicht: leeres Feld") << 0 << 4.5 << 6.0 << false << QString();
    QTest::newRow("schwer: leeres Feld") << 2 << 4.5 << 6.0 << false << QString();
    QTest::newRow("Bauart 7: kein Feld") << 7 << 4.5 << 6.0 << false << QString();
    QTest::newRow("Bauart -1: kein Feld") << -1 << 4.5 << 6.0 << false << QString();
}

void TestGrundofen::tuerKennlinie()
{
    QFETCH(int, bauart);
    QFETCH(double, qn);
    QFETCH(double, dp);
    QFETCH(bool, berechnet);
    QFETCH(QString, hinweis);
    FeuerraumIndividuell f;
    f.Bauart = bauart;
    f.QN = {qn, true};
    f.tuer.TuerHersteller = QStringLiteral("Brunner");
    f.tuer.TuerTyp = QStringLiteral("GOT 4");
    f.tuer.PTuer = QStringLiteral("#3-6;10-20#");
    f.tuerDruckverlustBerechnet = !berechnet;
    f.tuerHinweis = QStringLiteral("alt");
    QCOMPARE(f.tuerDruckverlust(), dp);
    QCOMPARE(f.tuerDruckverlustBerechnet, berechnet);
    QCOMPARE(f.tuerHinweis, hinweis);
}

void TestGrundofen::tuerSpezifisch()
{
    // Durchsatz des Projekt-Grundofens 10 kg/h: 0,05 x 10^2 = 5 Pa
    Projekt::instanz()->grundofen.AuswahlFeuerraum = 1;
    Projekt::instanz()->grundofen.feuerraumIndustrie.MBS = 10;
    FeuerraumIndividuell f;
    f.tuer.TuerHersteller = QStringLiteral("H");
    f.tuer.TuerTyp = QStringLiteral("T");
    f.tuer.PSpez = 0.05;
    f.tuer.PTuer = QStringLiteral("#3-6;10-20#");   // PSpez geht vor
    f.QN = {4.5, true};
    QCOMPARE(f.tuerDruckverlust(), 5.0);
    QVERIFY(f.tuerDruckverlustBerechnet);

    // 20 kg in zwei Auflagen = 10 kg je Auflage > 8 kg
    f.tuer.MaxBrennstoffmenge = 8;
    f.BrennstoffMenge = 20;
    f.Aufteilung = 1;
    QCOMPARE(f.tuerDruckverlust(), 6.0);
    QVERIFY(!f.tuerDruckverlustBerechnet);
    QCOMPARE(f.tuerHinweis, QStringLiteral("Die Feuerraumtür H, T ist für Grundöfen bis 8 kg Füllmenge geeignet.\n"));

    // Aufteilung 3: 5 kg je Auflage passen
    f.Aufteilung = 3;
    QCOMPARE(f.tuerDruckverlust(), 5.0);
    QVERIFY(f.tuerHinweis.isEmpty());

    // Aufteilung -1 aus einer Datei: keine Teilung durch 0, alles auf einmal
    f.Aufteilung = -1;
    QCOMPARE(f.tuerDruckverlust(), 6.0);
    QVERIFY(!f.tuerHinweis.isEmpty());
}

void TestGrundofen::tuerOhneAngaben_data()
{
    QTest::addColumn<QString>("hersteller");
    QTest::addColumn<QString>("ptuer");
    QTest::addColumn<double>("dp");
    QTest::addColumn<bool>("berechnet");
    QTest::newRow("keine Tuer") << QString() << QStringLiteral("12") << 6.0 << false;
    QTest::newRow("ohne Kennlinie") << QStringLiteral("H") << QString() << 6.0 << false;
    QTest::newRow("feste Zahl") << QStringLiteral("H") << QStringLiteral("12") << 12.0 << true;
    QTest::newRow("feste Zahl 0") << QStringLiteral("H") << QStringLiteral("0") << 6.0 << false;
    QTest::newRow("unlesbar") << QStringLiteral("H") << QStringLiteral("abc") << 6.0 << false;
    QTest::newRow("nur q") << QStringLiteral("H") << QStringLiteral("#3-6#") << 6.0 << false;
}

void TestGrundofen::tuerOhneAngaben()
{
    QFETCH(QString, hersteller);
    QFETCH(QString, ptuer);
    QFETCH(double, dp);
    QFETCH(bool, berechnet);
    FeuerraumIndividuell f;
    f.QN = {4.5, true};
    f.tuer.TuerHersteller = hersteller;
    f.tuer.PTuer = ptuer;
    QCOMPARE(f.tuerDruckverlust(), dp);
    QCOMPARE(f.tuerDruckverlustBerechnet, berechnet);
}

void TestGrundofen::feuerraumDruckverlust()
{
    FeuerraumIndividuell f;
    QCOMPARE(f.feuerraumDruckverlust(), 8.0);    // 6 + 2
    f.Prallplatte = true;
    QCOMPARE(f.feuerraumDruckverlust(), 11.0);   // 6 + 5
}

void TestGrundofen::pruefenIndividuell_data()
{
    QTest::addColumn<double>("qn");
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<double>("masse");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<bool>("fehlt");
    QTest::addColumn<QString>("text");
    QTest::newRow("Leistung und Flaeche fehlen") << 0.0 << 0.0 << 0.0 << QStringLiteral("Tuer\n") << true
                                                 << QStringLiteral("Die Wärmeleistung bzw. die aktive Oberfläche des Ofens fehlt.\n");
    QTest::newRow("Masse fehlen") << 0.0 << 3.0 << 0.0 << QString() << true
                                  << QStringLiteral("Die Breite des Feuerraumbodens fehlt.\n"
                                                    "Die Tiefe des Feuerraumbodens fehlt.\n"
                                                    "Die Höhe des Feuerraumes fehlt.\n");
    QTest::newRow("vollstaendig") << 6.0 << 0.0 << 40.0 << QString() << false << QString();
    QTest::newRow("nur Tuerhinweis") << 6.0 << 0.0 << 40.0 << QStringLiteral("Tuer\n") << true << QStringLiteral("Tuer\n");
}

void TestGrundofen::pruefenIndividuell()
{
    QFETCH(double, qn);
    QFETCH(double, flaeche);
    QFETCH(double, masse);
    QFETCH(QString, hinweis);
    QFETCH(bool, fehlt);
    QFETCH(QString, text);
    FeuerraumIndividuell f;
    f.QN = {qn, true};
    f.AktiveOberflaeche = {flaeche, false};
    f.Breite = {masse, true};
    f.Tiefe = {masse, true};
    f.MittlereHoehe = {masse, true};
    f.tuerHinweis = hinweis;
    f.fehler = QStringLiteral("alt");
    QCOMPARE(f.pruefen(), fehlt);
    QCOMPARE(f.fehler, text);
}

void TestGrundofen::pruefenIndustrie_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<double>("mab");
    QTest::addColumn<double>("tab");
    QTest::addColumn<bool>("fehlt");
    QTest::addColumn<QString>("text");
    QTest::newRow("Typ nur Leerzeichen") << QStringLiteral("   ") << 0.0 << 0.0 << true
                                         << QStringLiteral("Keine Auswahl für den Feuerraum getroffen\n");
    QTest::newRow("Mab und Tab fehlen") << QStringLiteral("T") << 0.0 << 0.0 << true
                                        << QStringLiteral("Abgasmassenstrom fehlt.\nAbgastemperatur fehlt.\n");
    QTest::newRow("Mab -1 gilt nicht als fehlend") << QStringLiteral("T") << -1.0 << 300.0 << false << QString();
}

void TestGrundofen::pruefenIndustrie()
{
    QFETCH(QString, typ);
    QFETCH(double, mab);
    QFETCH(double, tab);
    QFETCH(bool, fehlt);
    QFETCH(QString, text);
    FeuerraumIndustrie f;
    f.FRHersteller = QStringLiteral("H");
    f.FRTyp = typ;
    f.FRMab = mab;
    f.FRTab = tab;
    QCOMPARE(f.pruefen(), fehlt);
    QCOMPARE(f.fehler, text);
}

void TestGrundofen::pruefeFeuerraumWaehlt()
{
    Grundofen g;
    g.fehler = QStringLiteral("alt");
    QVERIFY(g.pruefeFeuerraum());   // Herstellerfeuerraum ohne Auswahl
    QCOMPARE(g.fehler, QStringLiteral("Keine Auswahl für den Feuerraum getroffen\n"));
    g.AuswahlFeuerraum = 0;
    g.feuerraumIndividuell.QN = {6.0, true};
    QVERIFY(g.pruefen());
    QCOMPARE(g.fehler, QStringLiteral("Die Breite des Feuerraumbodens fehlt.\n"
                                      "Die Tiefe des Feuerraumbodens fehlt.\n"
                                      "Die Höhe des Feuerraumes fehlt.\n"));
}

void TestGrundofen::ausdruckKurz_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<double>("qn");
    QTest::addColumn<double>("frqf");
    QTest::addColumn<double>("frqn");
    QTest::addColumn<double>("heizlast");
    QTest::addColumn<QString>("erwartet");
    const QString drei = QStringLiteral("Geplante W&auml;rmeleistung   Q<sub>N</sub>");
    const QString info = QStringLiteral("<br>Die Feuerungswärmeleistung des gewählten Grundofenfeuerraums entspricht der maximalen, "
                                        "an den Wärmebedarf des Aufstellraumes angepassten, Nennwärmeleistung der Feuerung (12 kW)");
    QTest::newRow("eigener QN 6") << 0 << 6.0 << 0.0 << 0.0 << 0.0 << drei + "|6|";
    QTest::newRow("eigener QN 6,24") << 0 << 6.24 << 0.0 << 0.0 << 0.0 << drei + "|6,2|";
    QTest::newRow("Hersteller ohne QF und QN")
        << 1 << 0.0 << 0.0 << 0.0 << 0.0 << QStringLiteral("Geplante W&auml;rmeleistung Q<sub>N</sub>|-|");
    QTest::newRow("Hersteller QN 8") << 1 << 0.0 << 0.0 << 8.0 << 0.0 << QStringLiteral("Geplante W&auml;rmeleistung Q<sub>N</sub>|8|");
    // Heizlast 1 kW x 24 / 2 = 12 kW hoechste Nennwaermeleistung
    QTest::newRow("QF 12 = max 12") << 1 << 0.0 << 12.0 << 0.0 << 1.0
                                    << QStringLiteral("Feuerungsw&auml;rmeleistung|12|") + info;
    // 0,99 x 24 / 2 = 11,88 kW < 12
    QTest::newRow("QF 12 > max 11,88") << 1 << 0.0 << 12.0 << 0.0 << 0.99 << QStringLiteral("Feuerungsw&auml;rmeleistung|12|");
    QTest::newRow("QF 12 ohne max") << 1 << 0.0 << 12.0 << 0.0 << 0.0 << QStringLiteral("Feuerungsw&auml;rmeleistung|12|");
}

void TestGrundofen::ausdruckKurz()
{
    QFETCH(int, auswahl);
    QFETCH(double, qn);
    QFETCH(double, frqf);
    QFETCH(double, frqn);
    QFETCH(double, heizlast);
    QFETCH(QString, erwartet);
    BImSchVDaten &b = Projekt::instanz()->bimschv;
    b.isHeizlastAngabe = true;
    b.feuerstettenartIndex = 0;
    b.heizlastDIN12831 = heizlast;
    Grundofen g;
    g.AuswahlFeuerraum = auswahl;
    g.feuerraumIndividuell.QN = {qn, true};
    g.feuerraumIndustrie.FRQF = frqf;
    g.feuerraumIndustrie.FRQN = frqn;
    QString text = QStringLiteral("%QNOderQF%|%weQN%|%BImSchVQFInfo%");
    g.ausdruckKurz(text);
    QCOMPARE(text, erwartet);
    QString lang = QStringLiteral("%QNOderQF%|%weQN%|%BImSchVQFInfo%");
    g.ausdruckLang(lang);
    QCOMPARE(lang, erwartet);
}

void TestGrundofen::ausdruckFstHersteller()
{
    Grundofen g;
    g.Tab = 185.26;
    g.DpGesamt = 17.256;
    FeuerraumIndustrie &f = g.feuerraumIndustrie;
    f.FRHersteller = QStringLiteral("Brunner");
    f.FRTyp = QStringLiteral("HKD 2.2");
    f.FRMab = 9.84;
    f.FRTab = 412.36;
    f.FRDp = 12;
    f.FRVLB = 0;
    f.FRQN = 7.5;
    f.FRBs = 0;
    f.FRBreite = 0.45;
    f.FRTiefe = 0.4;
    f.FRHoehe = 0;
    f.FRFGBreite = 0.2346;
    f.FRFGHoehe = 0.3;
    g.feuerraumIndividuell.Mab = 99;   // gilt hier nicht

    QString text = QStringLiteral(
        "A%GKOindi%%GKOindiErg%%WKOGKOZuege%B|%IfFrmHand%weg%EndIfFrmHand%|%FRindi%weg%FRindi%|%FRindiErg%weg%FRindiErg%|"
        "%ElseFrmHand%%frmBezeichnung%%EndElseFrmHand%|%gkobrennstoff%|%gkoTabAusFeuer%|%gkoDpFeuer%|%gkoVLB%|"
        "%QNOderQF%|%FRQF%|%IfBImSchVQFInfo%x%EndIfBImSchVQFInfo%|%FRBs%|"
        "%FRBreite%|%FRTiefe%|%FRHoehe%|%FRFGBreite%|%FRFGHoehe%|%wgkoMab%|%wgkoTab%|%wgkoDpGesamt%");
    g.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral(
        "AB||||%ElseFrmHand%Brunner, HKD 2.2%EndElseFrmHand%|Holz (23,1 &#37; Wassergehalt, bezogen auf die feuchte Masse)|412,4|12,00|0|"
        "Geplante W&auml;rmeleistung   Q<sub>N</sub>|7,5||-|"
        "0,45|0,4|-|0,235|0,3|9,84|185,3|17,26"));
}

void TestGrundofen::ausdruckFstVerbrennungsluft_data()
{
    QTest::addColumn<double>("vlo");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("0,15 m Anschluss") << 0.15 << QStringLiteral("externer Verbrennungsluftanschluss-Ø|m|0,15");
    QTest::newRow("0: Oeffnung -") << 0.0 << QStringLiteral("Verbrennungsluft&ouml;ffnung|cm&#178;|-");
    QTest::newRow("genau 1: Anschluss") << 1.0 << QStringLiteral("externer Verbrennungsluftanschluss-Ø|m|1");
    QTest::newRow("150 cm2") << 150.0 << QStringLiteral("Verbrennungsluft&ouml;ffnung|cm&#178;|150");
}

void TestGrundofen::ausdruckFstVerbrennungsluft()
{
    QFETCH(double, vlo);
    QFETCH(QString, erwartet);
    Grundofen g;
    g.feuerraumIndustrie.FRVlo = vlo;
    QString text = QStringLiteral("%FRVloBez%|%FRVloEinheit%|%FRVlo%");
    g.ausdruckFst(text);
    QCOMPARE(text, erwartet);
}

void TestGrundofen::ausdruckFstBImSchV_data()
{
    QTest::addColumn<bool>("heizlastAngabe");
    QTest::addColumn<double>("heizlast");
    QTest::addColumn<int>("baujahr");
    QTest::addColumn<QString>("erwartet");
    const QString info = QStringLiteral("Die Feuerungswärmeleistung des gewählten Grundofenfeuerraums entspricht der maximalen, "
                                        "an den Wärmebedarf des Aufstellraumes angepassten, Nennwärmeleistung der Feuerung");
    // 1 kW x 24 / 2 = 12 kW
    QTest::newRow("Heizlast") << true << 1.0 << 0
                              << QStringLiteral("Feuerungsw&auml;rmeleistung|12|<%IfBImSchVQFInfo%%IfLAIHeizlast%H 1 |12|") + info
                                     + QStringLiteral("%EndIfBImSchVQFInfo%>");
    QTest::newRow("Heizlast zu klein") << true << 0.99 << 0 << QStringLiteral("Feuerungsw&auml;rmeleistung|12|<>");
    // LAI-Tabelle: Einzelraumfeuerstaette, 1983 - 1994, bis 20 m2: 17 kW
    QTest::newRow("LAI-Tabelle") << false << 0.0 << 1
                                 << QStringLiteral("Feuerungsw&auml;rmeleistung|12|<%IfBImSchVQFInfo%B 1983 - 1994 bis 20 m²"
                                                   "%EndIfLAIHeizlast%|17|") + info + QStringLiteral("%EndIfBImSchVQFInfo%>");
    // vor 1982, bis 60 m2: 0 kW in der Tabelle
    QTest::newRow("LAI-Tabelle 0 kW") << false << 0.0 << 0 << QStringLiteral("Feuerungsw&auml;rmeleistung|12|<>");
}

void TestGrundofen::ausdruckFstBImSchV()
{
    QFETCH(bool, heizlastAngabe);
    QFETCH(double, heizlast);
    QFETCH(int, baujahr);
    QFETCH(QString, erwartet);
    BImSchVDaten &b = Projekt::instanz()->bimschv;
    b.isHeizlastAngabe = heizlastAngabe;
    b.feuerstettenartIndex = 0;
    b.heizlastDIN12831 = heizlast;
    b.baujahrIndex = baujahr;
    b.raumgroesseIndex = baujahr == 1 ? 0 : 4;
    Grundofen g;
    g.feuerraumIndustrie.FRQF = 12;
    QString text = QStringLiteral(
        "%QNOderQF%|%FRQF%|<%IfBImSchVQFInfo%%IfLAIHeizlast%H %LAIHeizlast12831% %ElseIfLAIHeizlast%B %LAIBaujahr% "
        "%LAIRaumgroesse%%EndIfLAIHeizlast%|%LAIMaxQF%|%BImSchVQFInfo%%EndIfBImSchVQFInfo%>");
    g.ausdruckFst(text);
    QCOMPARE(text, erwartet);
}

void TestGrundofen::ausdruckFstIndividuell()
{
    Projekt::instanz()->TROLVersion = 1;
    Grundofen g;
    g.AuswahlFeuerraum = 0;
    g.Tab = 190;
    g.DpGesamt = 14.5;
    FeuerraumIndividuell &f = g.feuerraumIndividuell;
    f.Bauart = 1;
    f.Brennstoff = 1;
    f.QN = {6.24, true};
    f.AktiveOberflaeche = {4.126, false};
    f.BrennstoffMenge = 0;
    f.Aufteilung = 0;
    f.Abbrandzeit = {1.5, false};
    f.Lambda = {2.8, false};
    f.Luftspalt = 2.5;
    f.Breite = {37.42, false};
    f.Tiefe = {40, true};
    f.MittlereHoehe = {55.56, false};
    f.Gewoelbe = true;
    f.HoeheSeitenwand = {30, true};
    f.HoeheGewoelbe = {18.7, false};
    f.BrennFlaeche = 1400.4;
    f.InnenFlaeche = 12600.6;
    f.RostFlaeche = 300;
    f.AschenKastenV = 4500;
    f.Prallplatte = false;
    f.Tab = 650;
    f.VLB = 98.76;
    f.VLOQuer = 120;
    f.Mab = 12.34;
    // Tuer mit Kennlinie: 4,5 kW -> 15 Pa; hier 6,24 kW ausserhalb 3..6 -> DpTuer 6
    f.tuer.TuerHersteller = QStringLiteral("Brunner");
    f.tuer.TuerTyp = QStringLiteral("GOT");
    f.tuer.PTuer = QStringLiteral("#3-6;10-20#");

    QString text = QStringLiteral(
        "%IfFrmHand%%gkoBauart%|%gkobrennstoff%|%gkoQN%|%gkoHeizflaeche%|%gkoBrennstoffMenge%|"
        "%gkoAbbrandzeit%|%gkoDurchsatz%|%gkoLambda%|%gkoLuftspaltdicke%|%gkoBreite%|%gkoTiefe%|"
        "%IfGewoelbe%%gkoHoeheSeite%|%gkoHoeheGew%%EndIfGewoelbe%%ElseGewoelbe%x%EndElseGewoelbe%|%gkoHoehe%|"
        "%gkoBrennFlaeche%|%gkoInnenFlaeche%|%gkoRostFlaeche%|%gkoAschenKastenV%|%gkoFeuerUml%|"
        "%gkoDpFeuerTuer%|%gkoDpFeuer%|%gkoTabAusFeuer%|%gkoVLB%|%gkoVLOQuer%|%IfFRTuer%%gkoFRTuer%%EndIfFRTuer%|"
        "%wgkoMab%|%wgkoTab%|%wgkoDpGesamt%%EndIfFrmHand%%ElseFrmHand%weg%EndElseFrmHand%");
    g.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral(
        "%IfFrmHand%mittelschwer|Braunkohle|6,2|4,13|-|"
        "1,5|0|2,8|2,5|37,4|40|"
        "%IfGewoelbe%30|18,7%EndIfGewoelbe%|55,6|"
        "1400|12601|300|4500|nicht vorhanden|"
        "6,00|8,00|650|98,8|120|%IfFRTuer%Brunner, GOT%EndIfFRTuer%|"
        "12,34|190|14,50%EndIfFrmHand%"));
    // Die Tuermeldung ist die einzige Nebenwirkung.
    QVERIFY(f.tuerHinweis.startsWith(QStringLiteral("Die Feuerraumtür Brunner, GOT")));

    // Ohne Gewoelbe: der If-Block faellt weg, die Hoehe bleibt
    g.feuerraumIndividuell.Gewoelbe = false;
    g.feuerraumIndividuell.Prallplatte = true;
    QString ohne = QStringLiteral("%IfGewoelbe%%gkoHoeheSeite%%EndIfGewoelbe%%ElseGewoelbe%%gkoHoehe%%EndElseGewoelbe%|%gkoFeuerUml%|%gkoDpFeuer%");
    g.ausdruckFst(ohne);
    QCOMPARE(ohne, QStringLiteral("%ElseGewoelbe%55,6%EndElseGewoelbe%|vorhanden|11,00"));
}

void TestGrundofen::ausdruckFstAufteilung_data()
{
    QTest::addColumn<int>("trol");
    QTest::addColumn<int>("aufteilung");
    QTest::addColumn<QString>("erwartet");
    const QString vorlage = QStringLiteral("%IfAufteilung%[%gkoAufteilung%]%ElseAufteilung%E%EndElseAufteilung%%EndIfAufteilung%");
    QTest::newRow("0: Else bleibt") << 1 << 0
                                    << QStringLiteral("%IfAufteilung%[gesamte Holzmenge wird auf einmal aufgegeben]"
                                                      "%ElseAufteilung%E%EndElseAufteilung%%EndIfAufteilung%");
    QTest::newRow("1: zwei Teile") << 1 << 1
                                   << QStringLiteral("%IfAufteilung%[gesamte Holzmenge wird auf zwei Teile aufgeteilt]%EndIfAufteilung%");
    QTest::newRow("2: drei Teile") << 1 << 2
                                   << QStringLiteral("%IfAufteilung%[gesamte Holzmenge wird auf drei Teile aufgeteilt]%EndIfAufteilung%");
    QTest::newRow("3: nichts") << 1 << 3 << vorlage;
    QTest::newRow("TROL 2006") << 0 << 1 << QString();
}

void TestGrundofen::ausdruckFstAufteilung()
{
    QFETCH(int, trol);
    QFETCH(int, aufteilung);
    QFETCH(QString, erwartet);
    Projekt::instanz()->TROLVersion = trol;
    Grundofen g;
    g.AuswahlFeuerraum = 0;
    g.feuerraumIndividuell.Aufteilung = aufteilung;
    QString text = QStringLiteral("%IfAufteilung%[%gkoAufteilung%]%ElseAufteilung%E%EndElseAufteilung%%EndIfAufteilung%");
    g.ausdruckFst(text);
    QCOMPARE(text, erwartet);
}

void TestGrundofen::ausdruckFstOhneTuerGierig()
{
    // Zwei getrennte Tuerbloecke ohne Tuer: alles von der ersten Start- bis
    // zur letzten Endmarke faellt weg, auch der Text dazwischen.
    Grundofen g;
    g.AuswahlFeuerraum = 0;
    QString text = QStringLiteral("a%IfFRTuer%1%EndIfFRTuer%b%IfFRTuer%2%EndIfFRTuer%c");
    g.ausdruckFst(text);
    QCOMPARE(text, QStringLiteral("ac"));
}

QTEST_GUILESS_MAIN(TestGrundofen)
#include "tst_grundofen.moc"
