#include <QtTest>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "ofenrechnung/simplezug.h"
#include "testumgebung.h"

// Laeufe des Grundofens nach TR OL (Projektart 1) und nach DIN EN 15544
// (Projektart 6). Die erwarteten Werte sind von Hand nachgerechnet.
class TestGrundofenrechnung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void en15544ZuegeBisMindestlaenge();
    void en15544Geschwindigkeit();
    void en15544SummarischeVerfahren_data();
    void en15544SummarischeVerfahren();
    void en15544LangeZuege();
    void en15544ZugOhneQuerschnitt();
    void en15544OhneBrennstoffmasse();

    void trolHerstellerfeuerraum();
    void trolEigenerFeuerraum();
    void trolZuglaufUnvollstaendig_data();
    void trolZuglaufUnvollstaendig();

    void fehlerlisteEn15544();
    void fehlerlisteTrolBeispiel();

private:
    // Tabellarischer Zug: quadratisch, Seite cm, Laenge m, wirksame Hoehe m, Umlenkung Grad
    static SimpleZug *zug(double seite, double laenge, double hoehe, double umlenkung);

    TestUmgebung umgebung;
};

namespace {

// L_min = 1,3 sqrt(20) bei m_B = 20 kg ohne Luftspalt
constexpr double lMin = 5.813776741499454;

// 8,125 kW x 8 h / 3,25 = 20 kg Brennstoff, freier rechteckiger Brennraum
void ofen20kg()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen15544;
    Grundofen15544 &g = p->grundofen15544;
    g.QN = {8.125, true};
    g.Speicherdauer = 8.0;
    g.Luftspalt = false;
}

bool nahe(double a, double b, double toleranz)
{
    return std::fabs(a - b) < toleranz;
}

} // namespace

void TestGrundofenrechnung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TestGrundofenrechnung::init()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->umgebung.GeoHoehe = 0.0;
    p->umgebung.tLVorgabe = {10.0, true};
    p->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    p->nachheizflaeche.alleZuegeLoeschen();
    berechnungFST.abgas = Gaszustand();
}

SimpleZug *TestGrundofenrechnung::zug(double seite, double laenge, double hoehe, double umlenkung)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    auto *z = new SimpleZug(&nhf, nullptr);
    z->setForm(1);
    z->setAbm1(seite);
    z->setAbm2(seite);
    z->setLaenge(laenge);
    z->setWirksameHoehe(hoehe);
    z->setUmlenkungen(umlenkung);
    nhf.simpleZuege.append(z);
    return z;
}

// ---------------------------------------------------------------------------
// DIN EN 15544
// ---------------------------------------------------------------------------

void TestGrundofenrechnung::en15544ZuegeBisMindestlaenge()
{
    Projekt *p = Projekt::instanz();
    ofen20kg();
    // zwei Zuege 20 x 20 cm, zusammen genau L_min: 2 m steigend mit 90°,
    // der Rest fallend mit 180°
    SimpleZug *z1 = zug(20.0, 2.0, 1.0, 90.0);
    SimpleZug *z2 = zug(20.0, lMin - 2.0, -1.0, 180.0);

    berechnungFST.grundofen15544Berechnen();

    const Nachheizflaeche &nhf = p->nachheizflaeche;
    const Grundofen15544 &g = p->grundofen15544;
    QVERIFY2(nhf.berechnungOk, qPrintable(nhf.meldungen));
    QVERIFY(nhf.meldungen.isEmpty());
    QVERIFY(nhf.berechnet);

    // Zug 1: tm = 550 e^(-0,83 x 1 / L_min), te = 550 e^(-0,83 x 2 / L_min);
    // rho = 1,282 / ((tm + 273) / 273); w = 20 x 0,00273 (tm + 273) / 273 / 0,04;
    // psi = 1 / (2 lg(0,2 / 0,003) + 1,14)²; Colebrook fuer psi0;
    // cp nach der Verbrennungsrechnung bei Luftzahl 2,95
    QVERIFY(nahe(z1->abgas.t_ein, 550.0, 1e-9));
    QVERIFY(nahe(z1->abgas.t_mitt, 476.8270936774253, 1e-9));
    QVERIFY(nahe(z1->abgas.t_aus, 413.38923139065474, 1e-9));
    QVERIFY(nahe(z1->abgas.ro_ab, 0.4667556066606518, 1e-12));
    QVERIFY(nahe(z1->abgas.w_ab, 3.7491354683871254, 1e-12));
    QVERIFY(nahe(z1->abgas.w_kap, 1087.79519150088, 1e-8));
    QVERIFY(nahe(z1->abgas.reynolds, 10649.657575992642, 1e-6));
    QVERIFY(nahe(z1->abgas.psi_rauh, 0.043623934007088624, 1e-12));
    // Colebrook der glatten Wand; die Abgasrechnung sucht auf 0,0001 genau
    QVERIFY(nahe(z1->abgas.psi_glatt, 0.030374199749749108, 1e-4));
    QVERIFY(z1->abgas.alpha_i > 0.0);
    QCOMPARE(z1->zuluft.t_mitt, z1->abgas.t_mitt);
    // pG = rho/2 w², pE = L psi / Dh pG, pR = 1,2 pG (90°),
    // pH = 1 x 9,81 (1,293 - rho), pFV = pR + pE - pH
    QVERIFY(nahe(z1->pG, 3.280362315097341, 1e-9));
    QVERIFY(nahe(z1->pE, 1.4310230915314686, 1e-9));
    QVERIFY(nahe(z1->pR, 3.936434778116809, 1e-9));
    QVERIFY(nahe(z1->pH, 8.105457498659007, 1e-9));
    QVERIFY(nahe(z1->pFV, -2.737999629010729, 1e-9));

    // Zug 2 beginnt mit dem Austritt von Zug 1; 180° zaehlen 2,4
    QVERIFY(nahe(z2->abgas.t_ein, z1->abgas.t_aus, 1e-12));
    QVERIFY(nahe(z2->abgas.t_mitt, 314.8681368866922, 1e-9));
    QVERIFY(nahe(z2->pR, 6.172368532692771, 1e-9));
    QVERIFY(nahe(z2->pH, -6.843968115134382, 1e-9));
    QVERIFY(nahe(z2->pFV, 15.155730308984236, 1e-9));

    // Zuglaenge = L_min: 550 e^-0,83 = 239,8 °C
    QVERIFY(nahe(g.tabAusFeuer, 239.82710747684462, 1e-9));
    QCOMPARE(zahlTextKomma(g.tabAusFeuer, 1, 1), QStringLiteral("239,8"));
    QVERIFY(nahe(berechnungFST.abgas.t_aus, 239.82710747684462, 1e-9));

    QVERIFY(nahe(nhf.dpZuege, 12.417730679973506, 1e-9));
    QCOMPARE(nhf.bypass, 20.0);
    // dpFeuer des freien Brennraums: -9,81 x 0,78262 x (1,293 - 1,282 / 3,5641)
    QVERIFY(nahe(g.dpFeuer, -7.165464092944722, 1e-9));
    QVERIFY(nahe(g.dpGesamt, 5.2522665870287835, 1e-9));
    // 101,09 - 0,0941 T - 6,275e-6 T² - 3,173e-9 T³ bei T = 239,83
    QVERIFY(nahe(g.wirkungsgrad, 78.11758092686645, 1e-9));
    QCOMPARE(g.stutzenForm, 1);
    QVERIFY(nahe(g.stutzenAbm1, 0.2, 1e-12));

    // an die Feuerstaette uebergeben
    const Feuerstaette &f = p->feuerstaette;
    QVERIFY(nahe(f.Tab, g.tabAusFeuer, 1e-12));
    QVERIFY(nahe(f.Dp, g.dpGesamt, 1e-12));
    QVERIFY(nahe(f.Mab, 0.07, 1e-12));
    QCOMPARE(f.CO2, 7.05);
}

void TestGrundofenrechnung::en15544Geschwindigkeit()
{
    Projekt *p = Projekt::instanz();
    ofen20kg();
    zug(20.0, 2.0, 1.0, 90.0);
    // 40 x 40 cm: w = 20 x 0,00273 x (314,87 + 273) / 273 / 0,16 = 0,73 m/s
    zug(40.0, lMin - 2.0, -1.0, 180.0);

    berechnungFST.grundofen15544Berechnen();

    const Nachheizflaeche &nhf = p->nachheizflaeche;
    QVERIFY(!nhf.berechnungOk);
    QCOMPARE(nhf.meldungen,
             QStringLiteral("Die Strömungsgeschwindigkeit im Heizgaszug Nr. 2 (0,73 m/s) liegt nicht im erlaubten "
                            "Bereich (1,2 bis 6 m/s).\n"));
    // Der Lauf geht weiter bis zur Uebergabe.
    QVERIFY(nhf.berechnet);
    QVERIFY(nahe(p->feuerstaette.Tab, 239.82710747684462, 1e-9));
}

void TestGrundofenrechnung::en15544SummarischeVerfahren_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("vereinfacht") << int(Nachheizflaeche::Vereinfacht);
    QTest::newRow("Diagramm") << int(Nachheizflaeche::Diagramm);
}

void TestGrundofenrechnung::en15544SummarischeVerfahren()
{
    QFETCH(int, art);
    Projekt *p = Projekt::instanz();
    ofen20kg();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.ArtDerBerechnung = art;
    nhf.dpZuege = 3.0;          // vom letzten Lauf
    nhf.berechnet = false;

    berechnungFST.grundofen15544Berechnen();

    const Grundofen15544 &g = p->grundofen15544;
    QVERIFY(nhf.berechnungOk);
    QVERIFY(!nhf.berechnet);
    QCOMPARE(g.tabAusFeuer, 550.0);
    // 101,09 - 51,755 - 1,8983 - 0,5279
    QVERIFY(nahe(g.wirkungsgrad, 46.908904625, 1e-9));
    QVERIFY(nahe(g.dpGesamt, g.dpFeuer + 3.0, 1e-12));
    QCOMPARE(nhf.bypass, 20.0);
}

void TestGrundofenrechnung::en15544LangeZuege()
{
    Projekt *p = Projekt::instanz();
    ofen20kg();
    // 550 e^(-0,83 x 25 / 5,81) = 15,5 °C: nie unter 20 °C
    SimpleZug *z = zug(20.0, 50.0, 0.0, 0.0);

    berechnungFST.grundofen15544Berechnen();

    QCOMPARE(z->abgas.t_mitt, 20.0);
    QCOMPARE(z->abgas.t_aus, 20.0);
    QCOMPARE(p->grundofen15544.tabAusFeuer, 20.0);
    QVERIFY(std::isfinite(p->grundofen15544.dpGesamt));
}

void TestGrundofenrechnung::en15544ZugOhneQuerschnitt()
{
    Projekt *p = Projekt::instanz();
    ofen20kg();
    SimpleZug *z1 = zug(20.0, 2.0, 1.0, 90.0);
    SimpleZug *z2 = zug(0.0, 2.0, 0.0, 90.0);
    z2->pFV = 99.0;             // vom letzten Lauf
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.berechnet = false;
    p->feuerstaette.Tab = -1.0;
    p->grundofen15544.dpGesamt = -1.0;

    berechnungFST.grundofen15544Berechnen();

    // Kein stilles Ende: der Lauf gilt als nicht gelungen, keine Teilergebnisse,
    // nichts wird uebergeben.
    QVERIFY(!nhf.berechnungOk);
    QVERIFY(nhf.meldungen.contains(QStringLiteral("Heizgaszuges Nr. 2")));
    QVERIFY(!nhf.berechnet);
    QCOMPARE(z1->abgas.t_mitt, 0.0);
    QCOMPARE(z1->pFV, 0.0);
    QCOMPARE(z2->pFV, 0.0);
    QCOMPARE(nhf.dpZuege, 0.0);
    QCOMPARE(p->feuerstaette.Tab, -1.0);
    QCOMPARE(p->grundofen15544.dpGesamt, -1.0);
}

void TestGrundofenrechnung::en15544OhneBrennstoffmasse()
{
    Projekt *p = Projekt::instanz();
    ofen20kg();
    p->grundofen15544.QN = {0.0, true};
    SimpleZug *z = zug(20.0, 2.0, 1.0, 90.0);
    z->pFV = 99.0;
    p->feuerstaette.Tab = -1.0;

    berechnungFST.grundofen15544Berechnen();

    // L_min = 0: keine Temperaturen (sonst Division durch 0), eine Meldung
    const Nachheizflaeche &nhf = p->nachheizflaeche;
    QVERIFY(!nhf.berechnungOk);
    QVERIFY(!nhf.meldungen.isEmpty());
    QCOMPARE(z->pFV, 99.0);
    QCOMPARE(p->feuerstaette.Tab, -1.0);
    QVERIFY(std::isfinite(p->grundofen15544.dpGesamt));
    QVERIFY(std::isfinite(p->grundofen15544.wirkungsgrad));
}

// ---------------------------------------------------------------------------
// TR OL
// ---------------------------------------------------------------------------

void TestGrundofenrechnung::trolHerstellerfeuerraum()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen;
    Grundofen &g = p->grundofen;
    g.AuswahlFeuerraum = 1;
    g.Zeitko = 0.5;
    g.feuerraumIndustrie.FRTab = 480.0;
    g.feuerraumIndustrie.FRMab = 15.0;
    g.feuerraumIndustrie.FRDp = 7.5;
    g.qZuege = 123.0;

    // Tabellarisch ohne Zuege: das Abgas geht unveraendert durch.
    berechnungFST.grundofenBerechnen();

    QCOMPARE(g.Zeitko, 1.0);
    QCOMPARE(g.Tab, 480.0);
    QCOMPARE(g.DpGesamt, 7.5);
    QCOMPARE(g.qZuege, 0.0);
    QCOMPARE(berechnungFST.abgas.brennstoff, 11);
    QCOMPARE(berechnungFST.abgas.co2, 8.0);
    QVERIFY(nahe(berechnungFST.abgas.mab, 0.015, 1e-15));
    QVERIFY(p->nachheizflaeche.berechnungOk);
    QCOMPARE(p->feuerstaette.Tab, 480.0);
    QCOMPARE(p->feuerstaette.Dp, 7.5);
    QVERIFY(nahe(p->feuerstaette.Mab, 0.015, 1e-15));
}

void TestGrundofenrechnung::trolEigenerFeuerraum()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen;
    Grundofen &g = p->grundofen;
    g.AuswahlFeuerraum = 0;
    FeuerraumIndividuell &fr = g.feuerraumIndividuell;
    fr.Bauart = 1;
    fr.QN = {5.32, true};
    fr.Brennstoff = 1;   // Braunkohle
    fr.Prallplatte = false;
    fr.DpTuer = 6.0;

    berechnungFST.grundofenBerechnen();

    // Feuerraumaustritt 650 °C; Tuer 6 Pa + 2 Pa ohne Prallplatte
    QCOMPARE(g.Tab, 650.0);
    QCOMPARE(g.DpGesamt, 8.0);
    QCOMPARE(berechnungFST.abgas.brennstoff, 16);
    QVERIFY(fr.Mab > 0.0);
    QVERIFY(nahe(p->feuerstaette.Mab, fr.Mab / 1000.0, 1e-15));
    QCOMPARE(p->feuerstaette.Brennstoff, 16);
}

void TestGrundofenrechnung::trolZuglaufUnvollstaendig_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("Zug ohne Querschnitt") << int(Nachheizflaeche::Tabellarisch);
    // ein Verfahren aus einer Datei, das es nicht gibt
    QTest::newRow("unbekanntes Verfahren") << 7;
}

void TestGrundofenrechnung::trolZuglaufUnvollstaendig()
{
    QFETCH(int, art);
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypGrundofen;
    Grundofen &g = p->grundofen;
    g.AuswahlFeuerraum = 1;
    g.feuerraumIndustrie.FRTab = 480.0;
    g.feuerraumIndustrie.FRMab = 15.0;
    zug(0.0, 2.0, 1.0, 90.0);
    p->nachheizflaeche.ArtDerBerechnung = art;
    p->nachheizflaeche.berechnet = true;   // vom letzten Lauf

    berechnungFST.grundofenBerechnen();

    // Der abgebrochene Zuglauf gilt nicht als gelungen.
    QVERIFY(!p->nachheizflaeche.berechnet);
    QVERIFY(!p->nachheizflaeche.berechnungOk);
    QVERIFY(!p->nachheizflaeche.meldungen.isEmpty());
}

// ---------------------------------------------------------------------------
// Fehlerliste der Abgasrechnung
// ---------------------------------------------------------------------------

void TestGrundofenrechnung::fehlerlisteEn15544()
{
    Projekt *p = Projekt::instanz();
    ofen20kg();
    zug(20.0, 2.0, 1.0, 90.0);
    SimpleZug *z2 = zug(20.0, lMin - 2.0, -1.0, 180.0);

    // Eingaben vollstaendig: der Ofen wird gerechnet und uebergeben.
    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('|'))));
    QVERIFY(nahe(p->feuerstaette.Tab, 239.82710747684462, 1e-9));

    // Eine Anforderung des Laufs verfehlt: Eintrag der Nachheizflaeche
    z2->setAbm1(40.0);
    z2->setAbm2(40.0);
    berechnung13384.feuerstaetteFehlerliste();
    QCOMPARE(p->fehlerListe,
             QStringList{QStringLiteral("Nachheizfläche #1#10\nDie Strömungsgeschwindigkeit im Heizgaszug Nr. 2 "
                                        "(0,73 m/s) liegt nicht im erlaubten Bereich (1,2 bis 6 m/s).\n")});

    // Zuege zu kurz: die Pruefung meldet, gerechnet wird nicht.
    z2->setLaenge(1.0);
    p->feuerstaette.Tab = -1.0;
    berechnung13384.feuerstaetteFehlerliste();
    QCOMPARE(p->fehlerListe.size(), 1);
    QVERIFY(p->fehlerListe.at(0).startsWith(QStringLiteral("Nachheizfläche #1#10\n")));
    QCOMPARE(p->feuerstaette.Tab, -1.0);
}

void TestGrundofenrechnung::fehlerlisteTrolBeispiel()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef"), &fehler),
             qPrintable(fehler));
    QCOMPARE(p->typ, int(Projekt::TypGrundofen));
    QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, int(Nachheizflaeche::Diagramm));
    // Die Feuerraumseite ergaenzt die freien Masse, bevor gespeichert wird.
    berechnungFST.feuerraumPruefen();

    berechnung13384.feuerstaetteFehlerliste();

    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join(QLatin1Char('|'))));
    const Grundofen &g = p->grundofen;
    // Diagrammverfahren: 180 °C hinter den Zuegen; Tuer 6 + 2 Pa plus Zuege
    QCOMPARE(g.Tab, 180.0);
    QVERIFY(p->nachheizflaeche.dpZuege > 0.0);
    QVERIFY(nahe(g.DpGesamt, 8.0 + p->nachheizflaeche.dpZuege, 1e-12));
    QCOMPARE(p->feuerstaette.Tab, 180.0);
    QVERIFY(nahe(p->feuerstaette.Mab, g.feuerraumIndividuell.Mab / 1000.0, 1e-15));
}

QTEST_GUILESS_MAIN(TestGrundofenrechnung)
#include "tst_grundofenrechnung.moc"
