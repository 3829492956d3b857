// Gesetzte Feuerstaetten gegen eine unabhaengige Vergleichsrechnung:
// Grundofen nach TR OL (Diagrammverfahren 2006 und 04/2010, vereinfachtes
// Verfahren, tabellarische Zuege mit Waermeuebergang), Herd, Backofen und
// Warmluftofen mit zwei Heizgasrohren, jeweils bis zu den Nachweiswerten des
// Schornsteins; dazu der Waermedurchgang geschichteter Zugwaende.
//
// Die Zahlen stammen aus tests/referenz/ofen_gemauert.py, das ohne Blick in
// den Programmcode aus den Rechenregeln (TR OL, DIN EN 15544, DIN EN 13384-1)
// geschrieben ist und dieselben Projektdateien liest
// (python3 tests/referenz/ofen_gemauert.py datei.zef). Toleranz: die halbe
// letzte angegebene Stelle.
//
// Von Hand nachgerechnet (Beispiel kachelofen_mauerwerk.zef, 325 m):
//   mittelschwer: 8 h Speicherzeit, Faktor 0,75 kW/m²; 6 kW -> 8 m²;
//   Brennstoffmenge 8 x 6 / (0,76 x 4,0 kWh/kg) = 15,789 kg, Abbrand 1,4 h:
//   B = 11,278 kg/h; Luftdichte bei 15 °C 1,1796 kg/m³;
//   Abgas (1,1796 x 4,5 x 2,8 + 1) x 11,278 / 3,6 = 47,533 g/s;
//   Diagrammverfahren 04/2010 bei 650 °C: Zuglaenge aus dem Feld
//   (5|325) 0,55 (25|325) 5,1 (5|700) 1,5 (25|700) 11,3, linear ueber 25 g/s
//   hinaus: 20,726 m; Druckverlust 9,082 Pa; 32,477 cm² je g/s;
//   Ofen: 6 Pa Tuer + 2 Pa Feuerraum + 9,082 Pa = 17,082 Pa, 180 °C.
#include <QtTest>

#include <cmath>

#include "ofenrechnung/basezug.h"
#include "ofenrechnung/detailzug.h"
#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "ofenrechnung/simplezug.h"
#include "testumgebung.h"
#include "vergleichsrechnung.h"

class TstOfenhandwerte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nachweiswerte_data();
    void nachweiswerte();
    void diagrammverfahren_data();
    void diagrammverfahren();
    void vereinfachtesVerfahren();
    void vereinfachtGegenAusfuehrlich_data();
    void vereinfachtGegenAusfuehrlich();
    void tabellarischeZuege();
    void grafischeZuege();
    void herd();
    void backofen_data();
    void backofen();
    void warmluftofen();
    void warmluftofenVereinfacht();
    void warmluftofenDiagramm();
    void cpVerbrennung_data();
    void cpVerbrennung();
    void zugwand_data();
    void zugwand();

private:
    TestUmgebung umgebung;
};

namespace {

// Ergebnisse eines Zugs: Austritt, Waerme durch Kachelwand und uebrige
// Flaechen, Druckterme
struct ZugSoll {
    double te, qKachel, qUebrig, pG, pE, pR, pH, pFV;
};

void zugVergleichen(const BaseZug *z, const ZugSoll &s, int nr)
{
    qDebug().noquote() << QStringLiteral("Zug %1").arg(nr);
    NAHE(z->abgas.t_aus, s.te, 5e-3);
    NAHE(z->qKachelwand, s.qKachel, 5e-2);
    NAHE(z->qGesamt - z->qKachelwand, s.qUebrig, 5e-2);
    NAHE(z->pG, s.pG, 5e-4);
    NAHE(z->pE, s.pE, 5e-4);
    NAHE(z->pR, s.pR, 5e-4);
    NAHE(z->pH, s.pH, 5e-4);
    NAHE(z->pFV, s.pFV, 5e-4);
}

} // namespace

void TstOfenhandwerte::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

// Was die Feuerstaette an den Schornstein gibt und was die Konsole druckt
// (P_Z - P_Ze, P_Z - P_B, T_iob - T_g; zwei Nachkommastellen)
void TstOfenhandwerte::nachweiswerte_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("mab");      // kg/s
    QTest::addColumn<double>("tab");      // °C
    QTest::addColumn<double>("dp");       // Pa
    QTest::addColumn<double>("pzPze");
    QTest::addColumn<double>("pzPb");
    QTest::addColumn<double>("tiobTg");

    QTest::newRow("Grundofen Diagrammverfahren 04/2010")
        << "kachelofen_mauerwerk.zef" << 0.04753287 << 180.0 << 17.0818 << 1.26 << 20.45 << 37.80;
    QTest::newRow("Grundofen Diagrammverfahren 2006, Zugsystem 2")
        << "ref_grundofen_trol2006.zef" << 0.04753287 << 180.0 << 24.1931 << -5.83 << 20.45 << 37.80;
    QTest::newRow("Grundofen vereinfachtes Verfahren")
        << "ref_grundofen_vereinfacht.zef" << 0.04753287 << 502.5652 << 27.3773 << 13.96 << 43.43 << 185.52;
    QTest::newRow("Grundofen tabellarische Zuege")
        << "ref_grundofen_tabellarisch.zef" << 0.04753287 << 428.8334 << 25.4187 << 16.18 << 39.97 << 150.56;
    QTest::newRow("Grundofen grafische Zuege")
        << "ref_grundofen_grafisch.zef" << 0.04753287 << 449.9059 << 19.0947 << 23.56 << 41.04 << 160.46;
    QTest::newRow("Herd") << "herd.zef" << 0.00934232 << 180.0 << 7.1998 << 11.33 << 17.15 << 21.16;
    QTest::newRow("Backofen") << "backofen.zef" << 0.04298011 << 240.0 << 22.4500 << 1.88 << 23.20 << 112.95;
    QTest::newRow("Pizza-Backofen oval")
        << "ref_pizzaofen_oval.zef" << 0.03824411 << 240.0 << 20.8802 << 4.70 << 24.10 << 106.42;
    QTest::newRow("Warmluftofen mit Heizgasrohren")
        << "warmluftofen_alles.zef" << 0.0095 << 188.8570 << 11.8315 << 10.79 << 20.71 << 15.60;
    QTest::newRow("Warmluftofen Diagrammverfahren")
        << "ref_warmluftofen_diagramm.zef" << 0.02 << 180.0 << 15.9450 << 5.97 << 20.36 << 44.74;
    QTest::newRow("Warmluftofen vereinfacht")
        << "ref_warmluftofen_vereinfacht.zef" << 0.02 << 164.8182 << 26.3382 << -6.23 << 18.66 << 37.38;
}

void TstOfenhandwerte::nachweiswerte()
{
    QFETCH(QString, datei);
    QFETCH(double, mab);
    QFETCH(double, tab);
    QFETCH(double, dp);
    QFETCH(double, pzPze);
    QFETCH(double, pzPb);
    QFETCH(double, tiobTg);
    QVERIFY(rechnen(datei));
    const Projekt *p = Projekt::instanz();
    const Feuerstaette &fst = p->feuerstaette;
    NAHE(fst.Mab, mab, 5e-9);
    NAHE(fst.Tab, tab, 5e-5);
    NAHE(fst.Dp, dp, 5e-5);
    const Schornstein &sch = p->schornstein;
    NAHE(sch.PZMinusPZe, pzPze, 0.005);
    NAHE(sch.PZMinusPB, pzPb, 0.005);
    NAHE(sch.TiobMinusTg, tiobTg, 0.005);
}

// Diagrammverfahren: Zuglaenge, Druckverlust, Querschnitt je g/s und Bypass
// aus den TR-OL-Feldern; Abgas 180 °C hinter den Zuegen; Ofenaustritt
// quadratisch mit dem Mittel der Seiten aus az_min und az_max.
// 2006 mit Zugsystem 2 und Daemmung zur Luftheizkammer (Zuglaenge x 1,2).
void TstOfenhandwerte::diagrammverfahren_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("lzMax");   // m
    QTest::addColumn<double>("dpZuege"); // Pa
    QTest::addColumn<double>("qpm");     // cm² je g/s
    QTest::addColumn<double>("bypass");  // cm²
    QTest::addColumn<double>("azMin");   // cm²
    QTest::addColumn<double>("azMax");   // cm²
    QTest::addColumn<double>("seite");   // m
    QTest::newRow("04/2010, Zugsystem 1") << "kachelofen_mauerwerk.zef" << 20.725788 << 9.081766 << 32.476667
                                          << 73.292727 << 1389.338164 << 1698.079978 << 0.392408;
    QTest::newRow("2006, Zugsystem 2") << "ref_grundofen_trol2006.zef" << 24.084426 << 16.193055 << 30.766667
                                       << 84.799300 << 1316.185082 << 1608.670655 << 0.381938;
}

void TstOfenhandwerte::diagrammverfahren()
{
    QFETCH(QString, datei);
    QFETCH(double, lzMax);
    QFETCH(double, dpZuege);
    QFETCH(double, qpm);
    QFETCH(double, bypass);
    QFETCH(double, azMin);
    QFETCH(double, azMax);
    QFETCH(double, seite);
    QVERIFY(rechnen(datei));
    const Projekt *p = Projekt::instanz();
    const FeuerraumIndividuell &fr = p->grundofen.feuerraumIndividuell;
    NAHE(fr.BrennstoffMenge, 15.789474, 5e-6);
    NAHE(fr.Mab, 47.532867, 5e-6);
    NAHE(fr.VLB, 142.105263, 5e-6);
    NAHE(fr.VLOQuer, 263.157895, 5e-6);
    const Nachheizflaeche &n = p->nachheizflaeche;
    NAHE(n.lzMax, lzMax, 5e-6);
    NAHE(n.dpZuege, dpZuege, 5e-6);
    NAHE(n.querschnittProMassenstrom, qpm, 5e-6);
    NAHE(n.bypass, bypass, 5e-6);
    NAHE(n.azMin, azMin, 5e-6);
    NAHE(n.azMax, azMax, 5e-6);
    QCOMPARE(p->grundofen.StutzenForm, 1);
    NAHE(p->grundofen.StutzenAbm1, seite, 5e-7);
    NAHE(p->grundofen.Tab, 180.0, 0.0);
    NAHE(p->grundofen.DpGesamt, 8.0 + dpZuege, 5e-6);
}

// Vereinfachtes Verfahren 04/2010, mittelschwer, Anteil ueber 50 %, ohne
// Abstand: K = 192,408 - 0,31948 t + 2,6706e-4 t² - 8,7664e-8 t³ bei 650 °C
// = 73,506 cm²/m; Laengen sqrt(650 x 47,53) x 2,4 bzw. 6,8 / K;
// Abkuehlung 8 m, 600 cm², mittelschwer: 876 / 47,53 g/s x 8 m = 147,43 K;
// Druckverluste der Tabellen bei 40 g/s (obere Grenze), 600 cm²:
// 2 x 1,85 + 2,9 + 8 x 1,52 Pa; Einzelwiderstand 1,5 x 0,5 x rho/2 w².
void TstOfenhandwerte::vereinfachtesVerfahren()
{
    QVERIFY(rechnen(QStringLiteral("ref_grundofen_vereinfacht.zef")));
    const Projekt *p = Projekt::instanz();
    const Nachheizflaeche &n = p->nachheizflaeche;
    NAHE(n.faktor, 73.505680, 5e-6);
    NAHE(n.lzMin, 5.739103, 5e-6);
    NAHE(n.lzMax, 16.260792, 5e-6);
    NAHE(n.azMin, 558.643169, 5e-6);
    NAHE(n.azMax, 617.447713, 5e-6);
    NAHE(n.azAnfangMax, 764.459074, 5e-6);
    NAHE(n.azEndeMin, 470.436353, 5e-6);
    NAHE(n.bypass, 42.0, 5e-6);
    NAHE(n.tEin, 650.0, 0.0);
    NAHE(n.tAus, 502.565173, 5e-6);
    NAHE(n.druckverlust90Knick, 3.7, 5e-6);
    NAHE(n.druckverlust90Umlenkung, 0.0, 0.0);
    NAHE(n.druckverlust180Wende, 2.9, 5e-6);
    NAHE(n.druckverlustTStueck, 0.0, 0.0);
    NAHE(n.druckverlustReibung, 12.16, 5e-6);
    NAHE(n.druckverlustEinzelwiderstaende, 0.617303, 5e-6);
    NAHE(n.dpZuege, 19.377303, 5e-6);
    QVERIFY2(n.berechnungOk, qPrintable(n.meldungen));
    NAHE(p->grundofen.Tab, 502.565173, 5e-6);
    NAHE(p->grundofen.StutzenAbm1, std::sqrt(600.0) / 100.0, 1e-12);
}

// Die Abkuehlung des vereinfachten Verfahrens (Tabellenwert / m_g x L) gegen
// das ausfuehrliche Verfahren fuer dieselbe Zuglaenge und denselben
// Querschnitt: gleich lange quadratische Zuege von hoechstens 1 m mit den
// Vorgaben der tabellarischen Eingabe (Kachelwand Schamotte 60 mm + Kachel
// 60 mm zu 25 %, Anbauwand 2 x Schamotte 40 mm zu 25 %). Beide Zahlen aus
// ofen_gemauert.py: einmal die Datei im vereinfachten Verfahren, einmal mit
// diesen Zuegen im tabellarischen (Verfahren 0). Liegt das vereinfachte
// Verfahren mehr als 100 K darueber, steht ein Hinweis neben dem Ergebnis.
void TstOfenhandwerte::vereinfachtGegenAusfuehrlich_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("laenge");        // m, 0: wie in der Datei
    QTest::addColumn<double>("querschnitt");   // cm²
    QTest::addColumn<double>("tAus");          // °C, vereinfacht
    QTest::addColumn<double>("tAusfuehrlich"); // °C
    QTest::addColumn<bool>("hinweis");

    // 6 kW, 47,53 g/s bei 650 °C, mittelschwer: 875 / 47,53 x 7 = 128,9 K
    QTest::newRow("7 m, 500 cm²") << "kachelofen_mauerwerk.zef" << 7.0 << 500.0 << 521.141793 << 413.523615
                                  << true;
    // 7 Zuege zu 0,929 m
    QTest::newRow("6,5 m, 470 cm²") << "kachelofen_mauerwerk.zef" << 6.5 << 470.0 << 529.812635
                                    << 426.655432 << true;
    QTest::newRow("6 m, 428 cm²: 95,2 K") << "kachelofen_mauerwerk.zef" << 6.0 << 428.0 << 538.747295
                                          << 443.568650 << false;
    QTest::newRow("8 m, 600 cm², Anteil ueber 50 %") << "ref_grundofen_vereinfacht.zef" << 0.0 << 0.0
                                                      << 502.565173 << 383.541250 << true;
}

void TstOfenhandwerte::vereinfachtGegenAusfuehrlich()
{
    QFETCH(QString, datei);
    QFETCH(double, laenge);
    QFETCH(double, querschnitt);
    QFETCH(double, tAus);
    QFETCH(double, tAusfuehrlich);
    QFETCH(bool, hinweis);

    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(pfad(datei)));
    Nachheizflaeche &n = p->nachheizflaeche;
    n.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    if (laenge > 0.0) {
        n.GesamtLaenge = laenge;
        n.KonstanterZugQuer = true;
        n.Aztat = querschnitt;
    }
    berechnung13384.berechnen(0);
    NAHE(n.tAus, tAus, 5e-6);
    NAHE(n.tAusAusfuehrlich, tAusfuehrlich, 5e-3);
    // Der Hinweis nennt beide Temperaturen und den Abstand.
    QCOMPARE(!n.hinweise.isEmpty(), hinweis);
    if (hinweis) {
        QVERIFY2(n.hinweise.contains(zahlTextKomma(tAus, 0, 1) + QStringLiteral(" °C")), qPrintable(n.hinweise));
        QVERIFY2(n.hinweise.contains(zahlTextKomma(tAusfuehrlich, 0, 1) + QStringLiteral(" °C")),
                 qPrintable(n.hinweise));
        QVERIFY2(n.hinweise.contains(zahlTextKomma(tAus - tAusfuehrlich, 0, 1) + QStringLiteral(" K")),
                 qPrintable(n.hinweise));
    }
    // Die Temperatur der Tabelle geht weiter in den Schornstein; der
    // Vergleich aendert weder sie noch das Projekt.
    NAHE(p->grundofen.Tab, tAus, 5e-6);
    QCOMPARE(n.simpleZuege.size(), 0);
}

// Tabellarische Zuege eines Grundofens (TR OL) mit Waermeuebergang: fuenf
// Zuege (steigend, fallend, liegend 20 x 25, steigend 18 x 18, fallend
// 16 x 20 mit gesperrter Hoehe -0,5 m und 90°), Kachelwand Schamotte 60 mm
// + Kachel 60 mm, Anbauwand 2 x Schamotte 40 mm, beide 20 °C dahinter;
// Waermeleitfaehigkeit beider Baustoffe temperaturabhaengig, Speicherung
// ueber 6 h Abbrand; c_p aus der Verbrennungsrechnung mit Luftzahl 2,8.
void TstOfenhandwerte::tabellarischeZuege()
{
    QVERIFY(rechnen(QStringLiteral("ref_grundofen_tabellarisch.zef")));
    const Projekt *p = Projekt::instanz();
    const Nachheizflaeche &n = p->nachheizflaeche;
    QCOMPARE(n.simpleZuege.size(), 5);
    const ZugSoll soll[] = {
        {581.490362, 2001.812489, 1604.956064, 0.000000, 0.580459, 0.870688, 8.952128, -8.081439},
        {523.512684, 1687.968017, 1341.584238, -0.137863, 4.855858, 7.145924, -8.623634, 15.769559},
        {484.220747, 1336.381804, 705.059614, -0.715743, 1.329096, 1.277901, 0.000000, 1.277901},
        {447.295255, 930.982468, 978.950811, 1.371262, 3.631951, 7.504820, 6.735086, 0.769733},
        {428.833402, 464.564058, 487.268087, -0.032752, 2.954698, 4.399295, -3.283677, 7.682972},
    };
    for (int i = 0; i < 5; ++i)
        zugVergleichen(n.simpleZuege.at(i), soll[i], i + 1);
    NAHE(n.dpZuege, 17.418725, 5e-4);
    NAHE(n.qGesamt, 11539.527651, 0.05);
    NAHE(n.qKachelwand, 6421.708836, 0.05);
    NAHE(n.qUebrige, 5117.818815, 0.05);
    NAHE(n.bypass, 27.216, 5e-6);
    NAHE(p->grundofen.Tab, 428.833402, 5e-3);
    NAHE(p->grundofen.DpGesamt, 25.418725, 5e-4);
    QCOMPARE(p->grundofen.StutzenForm, 2);
    NAHE(p->grundofen.StutzenAbm1, 0.16, 1e-12);
    NAHE(p->grundofen.StutzenAbm2, 0.20, 1e-12);
}

// Grafische Zuege desselben Grundofens: nach oben, nach unten (Versatz nach
// rechts, Flaechen wie Zug 1), nach rechts 20 x 25 cm, nach oben 18 x 18 cm
// (gesperrte Hoehe 0,8 m, Flaechen wie Zug 1). Flaechen: Kachelwand zwei
// Seiten, Anbauwand 25 % der Zuginnenflaeche; im dritten Zug 0,35 m²
// Kachelwand und eine eigene Flaechenart (30 °C) aus einer Seite und einer
// Zugabschlussflaeche, Vollziegel 115 mm. Umlenkung 0° am ersten Zug, 180°
// bei Gegenrichtung, 90° sonst.
void TstOfenhandwerte::grafischeZuege()
{
    QVERIFY(rechnen(QStringLiteral("ref_grundofen_grafisch.zef")));
    const Projekt *p = Projekt::instanz();
    const Nachheizflaeche &n = p->nachheizflaeche;
    QCOMPARE(n.detailZuege.size(), 4);
    const ZugSoll soll[] = {
        {580.783603, 2307.648074, 1336.175714, 0.000000, 0.580228, 0.870341, 8.950418, -8.080076},
        {522.272399, 1942.278336, 1114.801056, -0.139214, 4.850129, 7.135980, -8.618180, 15.754160},
        {487.338926, 1144.075384, 671.113921, -0.712344, 1.330660, 1.283645, 0.000000, 1.283645},
        {449.905851, 1231.129738, 705.707029, 1.379510, 3.646036, 7.538319, 5.401356, 2.136963},
    };
    for (int i = 0; i < 4; ++i)
        zugVergleichen(n.detailZuege.at(i), soll[i], i + 1);
    NAHE(n.dpZuege, 11.094692, 5e-4);
    NAHE(n.qGesamt, 10452.929252, 0.05);
    NAHE(n.qKachelwand, 6625.131532, 0.05);
    NAHE(n.qUebrige, 3827.797720, 0.05);
    NAHE(n.bypass, 28.420000, 5e-6);
    NAHE(p->grundofen.Tab, 449.905851, 5e-3);
    NAHE(p->grundofen.DpGesamt, 19.094692, 5e-4);
}

// Herd: Nennleistung aus den Flaechen 0,35 x 8 + 0,3 x 0,8 + 0,6 x 0,5
// + 0,15 x 3,6 + 0,4 x 3,6 = 5,32 kW; Durchsatz 5,32 / (0,8 x 0,75 x 4)
// = 2,2167 kg/h; Rost (280 + 490) / 2 = 385 cm², Zuege 308 und 154 cm²,
// im Mittel 231 cm² (die Tabellenzeilen dazwischen linear).
void TstOfenhandwerte::herd()
{
    QVERIFY(rechnen(QStringLiteral("herd.zef")));
    const Projekt *p = Projekt::instanz();
    const Herd &h = p->herd;
    NAHE(h.NennLeistung.wert, 5.32, 5e-9);
    NAHE(h.RaumHeizLeistung, 3.315, 5e-9);
    NAHE(h.Durchsatz, 2.216667, 5e-7);
    NAHE(h.Mab, 9.342321, 5e-7);
    NAHE(h.vlb, 27.93, 5e-7);
    NAHE(h.FlaecheRost.wert, 385.0, 5e-9);
    NAHE(h.QuerschnittErsterZug, 308.0, 5e-9);
    NAHE(h.QuerschnittLetzterZug, 154.0, 5e-9);
    NAHE(h.T_Fr, 375.601097, 5e-6);
    const Nachheizflaeche &n = p->nachheizflaeche;
    NAHE(n.druckverlust90Knick, 0.967304, 5e-6);
    NAHE(n.druckverlust180Wende, 0.728234, 5e-6);
    NAHE(n.druckverlustReibung, 1.504263, 5e-6);
    NAHE(h.DpGesamt, 7.199801, 5e-6);
    NAHE(h.Tab, 180.0, 0.0);
}

// Speicherbackofen 0,8 x 1 m, Tonnengewoelbe 0,3 m Stich ueber 0,15 m
// Seitenwand; Gewoelbe 50 mm Schamotte + 115 mm Vollziegel (16,5 cm) + 100 mm
// Perlite (Daemmung, ohne Masse); Stirnwaende 240 mm Vollziegel abzueglich
// der Tuer 0,25 x 0,45 m; Boden 50 + 115 mm. Durchsatz
// f(16,5) x Masse / (0,75 x 4 x 1,5 h), mit Daemmung ohne Zuschlag 1,25.
// Feuerungsleistung 4 kWh/kg x Durchsatz, Nennleistung beim
// Speicherbackofen die Haelfte.
// Pizza-Backofen oval 1,1 x 0,9 m mit Kuppel (0,35 m Stich ueber 0,1 m),
// 50 mm Schamotte + 50 mm Vollziegel (10 cm) + 80 mm Perlite; die
// Tueroeffnung 0,3 x 0,5 m fehlt in jeder Schale; Verlustfaktor nach dem
// Polynom der TR OL 04/2010 ueber der Gewoelbedicke, 300 °C Backraum.
void TstOfenhandwerte::backofen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("speichermasse");  // kg
    QTest::addColumn<double>("dicke");          // cm
    QTest::addColumn<double>("backflaeche");    // m²
    QTest::addColumn<double>("durchsatz");      // kg/h
    QTest::addColumn<double>("mab");            // g/s
    QTest::addColumn<double>("vlb");            // m³/h
    QTest::addColumn<double>("qf");             // kW
    QTest::addColumn<double>("qn");             // kW
    QTest::addColumn<double>("dp");             // Pa
    QTest::newRow("Speicherbackofen") << "backofen.zef" << 1386.716359 << 16.5 << 0.8 << 10.197955 << 42.980106
                                      << 128.494234 << 40.791820 << 20.395910 << 22.45;
    QTest::newRow("Pizza-Backofen oval") << "ref_pizzaofen_oval.zef" << 569.604263 << 10.0 << 0.777544
                                         << 9.074237 << 38.244106 << 114.335389 << 36.296949 << 36.296949
                                         << 20.880231;
}

void TstOfenhandwerte::backofen()
{
    QFETCH(QString, datei);
    QFETCH(double, speichermasse);
    QFETCH(double, dicke);
    QFETCH(double, backflaeche);
    QFETCH(double, durchsatz);
    QFETCH(double, mab);
    QFETCH(double, vlb);
    QFETCH(double, qf);
    QFETCH(double, qn);
    QFETCH(double, dp);
    QVERIFY(rechnen(datei));
    const Projekt *p = Projekt::instanz();
    const Backofen &b = p->backofen;
    QVERIFY(b.mitIsolierung);
    NAHE(b.BackFlaeche, backflaeche, 5e-7);
    NAHE(b.GewoelbeDicke, dicke, 5e-9);
    NAHE(b.Speichermasse, speichermasse, 5e-6);
    NAHE(b.Durchsatz, durchsatz, 5e-6);
    NAHE(b.Mab, mab, 5e-6);
    NAHE(b.VLB, vlb, 5e-6);
    // Backraum 5 Pa, Tuer 3 Pa; Zuege 400 cm² gleichbleibend, 0,6 m, zwei
    // scharfe 90°-Knicke (bei 40 g/s und mehr: 2 x 6,4 + 0,6 x 2,75 Pa)
    NAHE(b.DpGesamt, dp, 5e-6);
    NAHE(b.QF, qf, 5e-6);
    NAHE(b.QN, qn, 5e-6);
    NAHE(p->feuerstaette.QF, qf, 5e-6);
    NAHE(p->feuerstaette.QN, qn, 5e-6);
    NAHE(b.Tab, 240.0, 0.0);
}

// Warmluftofen: Einsatz 9,5 g/s, 320 °C, 12 Pa; Heizgasrohr 1 (rund 180 mm,
// 1,8 m Stahl 2 mm, zwei Boegen), zwei tabellarische Zuege 18 x 18 cm, je
// 0,5 m liegend (Kachelwand 20 °C, Heizkammer 75 °C dahinter), Heizgasrohr 2
// (0,5 m, 0,2 m wirksame Hoehe, ein Bogen); um die Rohre Zuluft 75 °C,
// Abbrandzeit 6 h, Luftzahl 2,5 fuer c_p.
void TstOfenhandwerte::warmluftofen()
{
    QVERIFY(rechnen(QStringLiteral("warmluftofen_alles.zef")));
    const Projekt *p = Projekt::instanz();
    const Heizgasrohr &r1 = p->heizgasrohr1;
    QVERIFY(r1.waermeBerechnet && r1.druckBerechnet);
    NAHE(r1.gaszustand.t_aus, 227.903250, 5e-3);
    NAHE(r1.waermeleistung, 934.466716, 5e-2);
    NAHE(r1.pG, -0.009898, 5e-5);
    NAHE(r1.pE, 0.153349, 5e-5);
    NAHE(r1.pR, 0.220126, 5e-5);
    NAHE(r1.pH, 0.0, 0.0);
    NAHE(r1.pFV, 0.220126, 5e-5);
    const Heizgasrohr &r2 = p->heizgasrohr2;
    QVERIFY(r2.waermeBerechnet && r2.druckBerechnet);
    NAHE(r2.gaszustand.t_aus, 188.857043, 5e-3);
    NAHE(r2.waermeleistung, 137.491786, 5e-2);
    NAHE(r2.pG, 0.036958, 5e-5);
    NAHE(r2.pE, 0.054047, 5e-5);
    NAHE(r2.pR, 0.136506, 5e-5);
    NAHE(r2.pH, 0.851843, 5e-5);
    NAHE(r2.pFV, -0.715336, 5e-5);
    const Nachheizflaeche &n = p->nachheizflaeche;
    QCOMPARE(n.simpleZuege.size(), 2);
    const ZugSoll soll[] = {
        {214.559170, 77.204913, 57.380556, -0.052119, 0.089623, 0.082316, 0.0, 0.082316},
        {202.528519, 70.498227, 50.666619, -0.001685, 0.164056, 0.244399, 0.0, 0.244399},
    };
    for (int i = 0; i < 2; ++i)
        zugVergleichen(n.simpleZuege.at(i), soll[i], i + 1);
    const WarmluftofenDaten &w = p->warmluftofen;
    NAHE(w.Tab, 188.857043, 5e-3);
    NAHE(w.DpGesamt, 11.831505, 5e-4);
    NAHE(w.QNachheizGesamt, 1327.708818, 0.05);
    QCOMPARE(w.StutzenForm, 0);
    NAHE(w.StutzenAbm1, 0.18, 1e-12);
}

// Warmluftofen im vereinfachten Verfahren (TR OL 04/2010): Einsatz 20 g/s,
// 400 °C. Heizgasrohr 1: Abfall 0,12 x 1,8 m x 400 °C = 86,4 K, Waerme
// pi x 0,18 m x 1,8 m x 1,62 kW/m²; Zuege 3 m, 300 cm², mittelschwer,
// Anteil 30..50 %, geschlossener Abstand ueber 7 cm (Faktor 0,87):
// Abkuehlung 944 / 20 g/s x 3 m = 141,6 K auf 172 °C, Tabellen-Druckverluste
// ein Knick und zwei 180°-Wenden bei 20 g/s; Heizgasrohr 2: Abfall aus der
// Tabelle bei D_h 0,18 m und 20 g/s = 7,18 K, 0,6 kW/m².
void TstOfenhandwerte::warmluftofenVereinfacht()
{
    QVERIFY(rechnen(QStringLiteral("ref_warmluftofen_vereinfacht.zef")));
    const Projekt *p = Projekt::instanz();
    const Heizgasrohr &r1 = p->heizgasrohr1;
    QVERIFY(r1.waermeBerechnet && r1.druckBerechnet);
    NAHE(r1.gaszustand.t_aus, 313.6, 5e-9);
    NAHE(r1.waermeleistung, 1648.959152, 5e-6);
    NAHE(r1.pG, -0.041204, 5e-6);
    NAHE(r1.pE, 0.741199, 5e-6);
    NAHE(r1.pFV, 1.070595, 5e-6);
    const Nachheizflaeche &n = p->nachheizflaeche;
    NAHE(n.tEin, 313.6, 5e-9);
    NAHE(n.faktor, 100.728603, 5e-6);
    NAHE(n.lzMin, 1.886955, 5e-6);
    NAHE(n.lzMax, 5.346371, 5e-6);
    NAHE(n.azMin, 287.076520, 5e-6);
    NAHE(n.azMax, 317.295101, 5e-6);
    NAHE(n.tAus, 172.0, 5e-9);
    NAHE(n.dpZuege, 13.61, 5e-6);
    QVERIFY2(n.berechnungOk, qPrintable(n.meldungen));
    const Heizgasrohr &r2 = p->heizgasrohr2;
    QVERIFY(r2.waermeBerechnet && r2.druckBerechnet);
    NAHE(r2.gaszustand.t_aus, 164.818182, 5e-6);
    NAHE(r2.waermeleistung, 169.646003, 5e-6);
    NAHE(r2.pG, 0.067086, 5e-6);
    NAHE(r2.pE, 0.216630, 5e-6);
    NAHE(r2.pH, 0.768015, 5e-6);
    NAHE(r2.pFV, -0.342441, 5e-6);
    const WarmluftofenDaten &w = p->warmluftofen;
    NAHE(w.Tab, 164.818182, 5e-6);
    NAHE(w.DpGesamt, 26.338154, 5e-6);
    NAHE(w.QNachheizGesamt, 1818.605155, 5e-6);
}

// Derselbe Warmluftofen im Diagrammverfahren (TR OL 04/2010): Heizgasrohr 1
// nur mit Temperatur (86,4 K Abfall) und Waerme, ohne Druck; Zuege aus den
// Feldern bei 20 g/s und 313,6 °C; Abgas 180 °C; Heizgasrohr 2 nimmt nur
// die 180 °C an und zaehlt weder im Druck noch in der Nachheizleistung.
void TstOfenhandwerte::warmluftofenDiagramm()
{
    QVERIFY(rechnen(QStringLiteral("ref_warmluftofen_diagramm.zef")));
    const Projekt *p = Projekt::instanz();
    const Heizgasrohr &r1 = p->heizgasrohr1;
    QVERIFY(r1.waermeBerechnet);
    QVERIFY(!r1.druckBerechnet);
    NAHE(r1.gaszustand.t_aus, 313.6, 5e-9);
    NAHE(r1.waermeleistung, 1648.959152, 5e-6);
    const Nachheizflaeche &n = p->nachheizflaeche;
    NAHE(n.lzMax, 3.813920, 5e-6);
    NAHE(n.dpZuege, 3.945020, 5e-6);
    NAHE(n.querschnittProMassenstrom, 24.582480, 5e-6);
    NAHE(n.bypass, 38.0, 5e-9);
    NAHE(n.azMin, 442.484640, 5e-6);
    NAHE(n.azMax, 540.814560, 5e-6);
    const Heizgasrohr &r2 = p->heizgasrohr2;
    QVERIFY(!r2.druckBerechnet);
    NAHE(r2.gaszustand.t_aus, 180.0, 0.0);
    const WarmluftofenDaten &w = p->warmluftofen;
    NAHE(w.Tab, 180.0, 0.0);
    NAHE(w.DpGesamt, 15.945020, 5e-6);
    NAHE(w.QNachheizGesamt, 1648.959152, 5e-6);
    // die Heizkammerrechnung danach setzt die pauschale Leistung des
    // zweiten Rohrs (pi x 0,18 m x 0,5 m x 0,6 kW/m²) fuer die Heizkammer
    NAHE(r2.waermeleistung, 169.646003, 5e-6);
    QCOMPARE(w.StutzenForm, 0);
}

// Spezifische Waermekapazitaet des Abgases aus der Verbrennungsrechnung
// (Elementaranalyse, Mindestluft, Teilvolumina, mittlere Waermekapazitaeten
// der Bestandteile); Holz mit CO 0,052 / lambda^4, sonst 0,01 / lambda²;
// Erdgas (0) ist nicht erfasst und gibt 0.
void TstOfenhandwerte::cpVerbrennung_data()
{
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<double>("temperatur");
    QTest::addColumn<double>("luftzahl");
    QTest::addColumn<double>("cp");   // J/(kg K)
    QTest::newRow("Holz 300 °C, 2,8") << 11 << 300.0 << 2.8 << 1067.585092;
    QTest::newRow("Holz 20 °C, ohne Luftueberschuss") << 11 << 20.0 << 1.0 << 1074.846578;
    QTest::newRow("Braunkohle 500 °C, 2,0") << 16 << 500.0 << 2.0 << 1088.043940;
    QTest::newRow("Heizoel 200 °C, 1,2") << 6 << 200.0 << 1.2 << 1076.870349;
    QTest::newRow("Anthrazit 100 °C, 1,5") << 15 << 100.0 << 1.5 << 1018.959278;
    QTest::newRow("Koks 650 °C, 2,5") << 14 << 650.0 << 2.5 << 1100.906342;
    QTest::newRow("Erdgas nicht erfasst") << 0 << 300.0 << 2.8 << 0.0;
}

void TstOfenhandwerte::cpVerbrennung()
{
    QFETCH(int, brennstoff);
    QFETCH(double, temperatur);
    QFETCH(double, luftzahl);
    QFETCH(double, cp);
    NAHE(BerechnungFST::cp_rech(brennstoff, temperatur, luftzahl), cp, 5e-6);
}

// Waermedurchgang einer geschichteten Zugwand (Zylinderschalen um
// D_h = 0,2 m, quadratisch), Gas 500 °C, aussen 20 °C, alpha_i 15 W/(m² K):
// Leitfaehigkeit bei der mittleren Schichttemperatur aus der Tabelle des
// Baustoffs, Speicherfaktor der Schichten ueber die Abbrandzeit, aeusserer
// Uebergang 3 dT^0,25 + Strahlung iteriert, bei geschlossener Luftschicht
// fest 20 W/(m² K).
void TstOfenhandwerte::zugwand_data()
{
    QTest::addColumn<QString>("schichten");
    QTest::addColumn<double>("zeitko");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("alphaA");
    QTest::addColumn<double>("innen");   // Temperatur der Innenflaeche
    QTest::addColumn<double>("aussen");  // Temperatur der Aussenflaeche
    const QString kachelwand = QStringLiteral("Schamotte:60:25;Kachel-ausgef\u00fcttert:60:205;");
    QTest::newRow("Kachelwand, 6 h Abbrand") << kachelwand << 6.0 << 7.243685 << 15.388318 << 180.1479 << 82.4187;
    QTest::newRow("Kachelwand ohne Speicherung") << kachelwand << 0.0 << 7.484991 << 17.328131 << 260.4803
                                                << 114.2449;
    QTest::newRow("Vollziegel, lambda fest") << QStringLiteral("Vollziegel:115:50") << 0.0 << 7.094042 << 17.197485
                                             << 272.9907 << 112.0941;
    QTest::newRow("mit geschlossener Luftschicht")
        << QStringLiteral("Schamotte:60:25;Luftschicht:30:5;Kachel-ausgef\u00fcttert:60:205;") << 6.0 << 6.679056
        << 20.0 << 223.9853 << 65.8169;
}

void TstOfenhandwerte::zugwand()
{
    QFETCH(QString, schichten);
    QFETCH(double, zeitko);
    QFETCH(double, k);
    QFETCH(double, alphaA);
    QFETCH(double, innen);
    QFETCH(double, aussen);
    QVERIFY(Projekt::instanz()->oeffnen(pfad(QStringLiteral("kachelofen_mauerwerk.zef"))));
    double aa = 0.0;
    QString text;
    const double ist = BerechnungFST::wandWaermedurchgang(schichten, 0.2, 1, 500.0, 20.0, zeitko, 15.0, aa, text);
    NAHE(ist, k, 5e-6);
    NAHE(aa, alphaA, 5e-6);
    // je Schicht "Name:Dicke:lambda:T_innen:T_aussen;"
    const QStringList lagen = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY(!lagen.isEmpty());
    NAHE(lagen.first().section(QLatin1Char(':'), 3, 3).toDouble(), innen, 5e-3);
    NAHE(lagen.last().section(QLatin1Char(':'), 4, 4).toDouble(), aussen, 5e-3);
}

QTEST_GUILESS_MAIN(TstOfenhandwerte)
#include "tst_ofenhandwerte.moc"
