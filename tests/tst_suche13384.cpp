// Die Suchen der Abgasberechnung nach DIN EN 13384-1 erreichen ihre
// Abbruchgenauigkeit:
//  - Nebenluftvorrichtung: der Nebenluftmassenstrom, bei dem P_Z den
//    notwendigen Zug P_Ze auf 0,005 Pa deckt (P_Z - P_B >= 0);
//  - Luft-Abgas-System: die Lufttemperatur am Geraeteende, bei der die Luft
//    am anderen Ende mit der eintretenden Temperatur ankommt (0,005 K), in
//    allen drei Faellen; je Stueck stimmen die angenommenen Mittel auf
//    0,005 K;
//  - Bauart 5: Ende des waagerechten Teils und Anfang des Schornsteins auf
//    0,005 K;
//  - die Klammer der LAS-Suche (Halbieren und Sekante zwischen den Grenzen
//    der Temperaturen), die entscheidet, wenn schnelle Suche und gemeinsame
//    Loesung keinen Zustand finden, findet allein denselben Zustand.
// Ihre Ergebnisse stimmen innerhalb dieser Genauigkeit mit denen der
// frueheren Suchen ueberein (Halbieren der Nebenluft bis 1e-6 kg/s, der
// Lufttemperatur bis 0,0001 K, Mitteln bei Bauart 5). Die Vergleichszahlen
// ("alt") sind vor dem Umbau der Suchen mit dem damaligen Programm
// gerechnet (Release-Bau, volle Genauigkeit) und hier festgehalten; die des
// LAS seit dem stetigen Reibungsbeiwert im LAS neu (sie rueckten um bis zu
// 0,03). Die unabhaengige Vergleichsrechnung derselben Dateien prueft
// tst_beispielwerte.
#include <QtTest>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "vergleichsrechnung.h"

class TstSuche13384 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nebenluft_data();
    void nebenluft();
    void nebenluftAmEndeDerKennlinie();
    void nebenluftOhneWirkung();
    void lasLufttemperatur_data();
    void lasLufttemperatur();
    void lasStueckMittel();
    void lasKlammerAllein_data();
    void lasKlammerAllein();

private:
    TestUmgebung umgebung;
};

namespace {

constexpr double randToleranz = 0.005;    // Pa, |P_Z - P_Ze| der Nebenluftsuche
constexpr double luftToleranz = 0.005;    // K, Luft am anderen Ende des LAS
constexpr double stueckToleranz = 0.005;  // K, Mittel eines LAS-Stuecks
constexpr double tKaltluft = -15.0;       // °C, eintretende Luft im Kaltluftfall

// Die Temperatur, mit der die Luft im Fall V in das LAS eintritt
double eintretendeLuft(const Projekt &p, int V)
{
    return V == 0 ? p.umgebung.tL(&p) : V == 1 ? double(p.schornstein.tuo) : tKaltluft;
}

// Die gerechnete LAS-Anlage gegen eine Zeile von lasLufttemperatur_data: in
// jedem Fall kommt die Luft am anderen Ende des gekoppelten Teils mit der
// Temperatur an, mit der sie eintritt (bei Bauart 5 mit der Luft aus dem
// nebenliegenden Schacht), und die Zahlen sind die der Tabelle.
void lasZahlenPruefen()
{
    QFETCH(double, pzMinusPzeAlt);
    QFETCH(double, pzMinusPbAlt);
    QFETCH(double, tiobMinusTgAlt);
    QFETCH(double, luftAmGeraetAlt);
    const Projekt &p = *Projekt::instanz();
    const int bauart = p.schornstein.Bauart;
    const bool waagerechtKonzentrisch = bauart == 3 || bauart == 5;
    // Teil, an dessen Geraeteende die gesuchte Luft austritt, und an dessen
    // anderem Ende sie eintritt
    const Leitung &amGeraet = waagerechtKonzentrisch ? p.lasWaagerecht : p.lasSenkrecht;
    const Leitung &amEnde = bauart == 5 ? p.lasWaagerecht : p.lasSenkrecht;
    for (int V = 0; V < 3; ++V) {
        const double tL = bauart == 5 ? p.lasSenkrecht.gas[V].t_aus : eintretendeLuft(p, V);
        NAHE(amEnde.gas[V].t_ein, tL, luftToleranz);
    }
    const Schornstein &sch = p.schornstein;
    NAHE(sch.PZMinusPZe, pzMinusPzeAlt, randToleranz);
    NAHE(sch.PZMinusPB, pzMinusPbAlt, randToleranz);
    NAHE(sch.TiobMinusTg, tiobMinusTgAlt, luftToleranz);
    NAHE(amGeraet.gas[0].t_aus, luftAmGeraetAlt, luftToleranz);
}

} // namespace

void TstSuche13384::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TstSuche13384::nebenluft_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("mNLAlt");
    QTest::addColumn<double>("pzMinusPbAlt");
    QTest::addColumn<double>("tiobMinusTgAlt");
    // alt: P_Z - P_Ze 0,000937 Pa nach 12 Laeufen der Suche
    QTest::newRow("im Schornstein") << "einsatzrohr_nlv.zef" << 0.00367079045271 << 13.9170722196 << 3.95619473825;
    // alt: P_Z - P_Ze 0,003501 Pa
    QTest::newRow("im Verbindungsstueck")
        << "ref_nlv_verbindungsstueck.zef" << 0.00357600042077 << 14.0684567076 << 4.08648054149;
}

// Die Suche endet im Gleichgewicht: |P_Z - P_Ze| unter 0,005 Pa, am
// gefundenen Nebenluftmassenstrom selbst gerechnet. Dazu braucht sie nach dem
// Lauf ohne Nebenluft hoechstens vier ganze Laeufe (das Halbieren brauchte
// zwoelf).
void TstSuche13384::nebenluft()
{
    QFETCH(QString, datei);
    QFETCH(double, mNLAlt);
    QFETCH(double, pzMinusPbAlt);
    QFETCH(double, tiobMinusTgAlt);
    QVERIFY(rechnen(datei));
    const Projekt &p = *Projekt::instanz();
    const Nebenluftvorrichtung &nlv = p.nebenluftvorrichtung;
    const Schornstein &sch = p.schornstein;
    QVERIFY(nlv.Aktiv);
    QVERIFY(nlv.mNL > 0.0 && nlv.mNL < nlv.mNLmax);
    // Der Lauf gehoert zu dieser Nebenluft: gemischt ist Abgas + mNL
    NAHE(nlv.mM, p.feuerstaette.Mab + nlv.mNL, 1e-15);
    NAHE(sch.PZ - sch.PZe, 0.0, randToleranz - 1e-12);
    QVERIFY(std::fabs(sch.PZMinusPZe) < randToleranz);
    QVERIFY(sch.PZMinusPB >= 0.0);
    QVERIFY2(berechnung13384.anlagenLaeufe <= 5, qPrintable(QString::number(berechnung13384.anlagenLaeufe)));

    // wie die fruehere Suche: 0,00001 kg/s Nebenluft aendern P_Ze um gut 0,01 Pa
    NAHE(nlv.mNL, mNLAlt, 1e-5);
    NAHE(sch.PZMinusPB, pzMinusPbAlt, randToleranz);
    NAHE(sch.TiobMinusTg, tiobMinusTgAlt, randToleranz);
}

// Eine Vorrichtung, deren Kennlinie bei ihrem Oeffnungsdruck weniger
// durchlaesst, als der Zug ausgleichen wuerde: die Suche endet am oberen
// Ende der Kennlinie (wie das Halbieren, auf 1e-6 kg/s), mit Nebenluft und
// noch ueberschuessigem Zug.
void TstSuche13384::nebenluftAmEndeDerKennlinie()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(pfad(QStringLiteral("einsatzrohr_nlv.zef"))));
    // Oeffnungsdruck 1 Pa: die Gruppe 0 laesst dabei 1,7 g/s durch, der
    // Zug braucht etwa 3,7 g/s
    p->waermeerzeuger.Dp[0] = 0.0;
    p->feuerstaette.Dp = 0.0;
    p->nebenluftvorrichtung.a0min = 1.0;
    // 1 Pa liegt unter dem kleinsten Einstelldruck, den die Eingabe zulaesst
    // (10 Pa): nur die Suche, ohne Eingabepruefung wie ein Lauf der Optimierung
    QVERIFY(berechnung13384.berechnen(1));
    const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    const double m0 = nlv.mNLmax;
    QVERIFY2(m0 > 0.0001 && m0 < 0.003, qPrintable(QString::number(m0)));
    QVERIFY(nlv.Aktiv);
    QVERIFY2(nlv.mNL < m0 && nlv.mNL >= m0 - 1e-6, qPrintable(QString::number(m0 - nlv.mNL)));
    QVERIFY(p->schornstein.PZMinusPZe > randToleranz);
    QVERIFY(p->schornstein.PZMinusPB >= 0.0);
    NAHE(nlv.mM, p->feuerstaette.Mab + nlv.mNL, 1e-15);
}

// Ein Oeffnungsdruck ueber dem verfuegbaren Zug: bei keiner Nebenluft
// reicht der Zug; die Suche endet bei fast 0 und es bleibt der Lauf ohne
// Nebenluft (erster Lauf, zwei der Suche, der Lauf danach; das Halbieren
// brauchte ueber ein Dutzend).
void TstSuche13384::nebenluftOhneWirkung()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(pfad(QStringLiteral("einsatzrohr_nlv.zef"))));
    p->nebenluftvorrichtung.a0min = 40.0;
    QVERIFY(berechnung13384.berechnen(0));
    const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    QVERIFY(!nlv.Aktiv);
    QCOMPARE(nlv.mNL, 0.0);
    QCOMPARE(p->vsAbschnitte[0].gas[0].mab, p->feuerstaette.Mab);
    // Ohne Nebenluft deckt der Zug den Bedarf (wie im ersten Lauf)
    QVERIFY(p->schornstein.PZMinusPZe > 0.0);
    QVERIFY2(berechnung13384.anlagenLaeufe <= 5, qPrintable(QString::number(berechnung13384.anlagenLaeufe)));
}

void TstSuche13384::lasLufttemperatur_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("pzMinusPzeAlt");
    QTest::addColumn<double>("pzMinusPbAlt");
    QTest::addColumn<double>("tiobMinusTgAlt");
    QTest::addColumn<double>("luftAmGeraetAlt");   // °C, Fall 0
    QTest::addColumn<int>("stueckrechnungen");     // hoechstens, alle drei Faelle
    // 26 Stuecke; das Halbieren brauchte 2305 Stueckrechnungen
    QTest::newRow("Bauart 3, senkrecht und waagerecht konzentrisch")
        << "gasgeraet_las.zef" << 99.3305458686 << 104.216421162 << 1.48746432626 << 32.2130120649 << 400;
    // 24 Stuecke
    QTest::newRow("Bauart 2, senkrecht konzentrisch")
        << "ref_las_konzentrisch_senkrecht.zef" << 103.756754717 << 109.38466613 << 1.50283945023 << 28.5011478018
        << 400;
    // 2 Stuecke, je Fall bis zu 50 Wiederholungen fuer t_ein des Schornsteins
    QTest::newRow("Bauart 5, nebenliegend, waagerecht konzentrisch")
        << "ref_las_nebenliegend_waagerecht_konzentrisch.zef" << 97.1610069602 << 106.754645447 << 1.45454583806
        << 26.0982200248 << 100;
}

// In jedem Fall kommt die Luft am anderen Ende des gekoppelten Teils mit
// der Temperatur an, mit der sie eintritt (bei Bauart 5 mit der Luft aus dem
// nebenliegenden Schacht), auf 0,005 K. Die Suchen kommen mit wenigen
// Maerschen durch die Stuecke aus (Newton-Schritte, Startwerte aus dem
// vorigen Fall).
void TstSuche13384::lasLufttemperatur()
{
    QFETCH(QString, datei);
    QFETCH(int, stueckrechnungen);
    QVERIFY(rechnen(datei));
    QVERIFY2(berechnung13384.lasStueckrechnungen <= stueckrechnungen,
             qPrintable(QString::number(berechnung13384.lasStueckrechnungen)));
    lasZahlenPruefen();
    if (QTest::currentTestFailed())
        return;
    const Projekt &p = *Projekt::instanz();
    if (p.schornstein.Bauart == 5)
        for (int V = 0; V < 3; ++V)
            NAHE(p.vsAbschnitte[0].gas[V].t_aus, p.schAbschnitte[0].gas[V].t_ein, 0.005);
}

// Mit je einem Stueck von 0,5 m ist das gespeicherte Ergebnis das des
// Stuecks: das Mittel, mit dem es gerechnet ist, und das Mittel aus Ein- und
// Austritt stimmen fuer Abgas und Luft auf 0,005 K ueberein.
void TstSuche13384::lasStueckMittel()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(pfad(QStringLiteral("gasgeraet_las.zef"))));
    QCOMPARE(p->schornstein.Bauart, 3);
    // 0,5 m lang, die Anteile (in Metern) im selben Verhaeltnis
    for (Leitung *l : { static_cast<Leitung *>(&p->vsAbschnitte[0]), static_cast<Leitung *>(&p->schAbschnitte[0]) }) {
        QVERIFY(!l->AnteileProzent && l->Laenge > 0.5);
        const double f = 0.5 / l->Laenge;
        l->AnteileFrei *= f;
        l->AnteileKalt *= f;
        l->AnteileWarm *= f;
        l->Hoehe *= f;
        l->Laenge = 0.5;
    }
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join('\n')));
    const Leitung *teile[] = { &p->vsAbschnitte[0], &p->lasWaagerecht, &p->schAbschnitte[0], &p->lasSenkrecht };
    for (int V = 0; V < 3; ++V) {
        for (const Leitung *l : teile) {
            const Gaszustand &g = l->gas[V];
            NAHE((g.t_ein + g.t_aus) / 2.0, g.t_mitt, stueckToleranz);
        }
        NAHE(p->lasSenkrecht.gas[V].t_ein, eintretendeLuft(*p, V), luftToleranz);
    }
}

// Die Klammer allein (schnelle Suche und gemeinsame Loesung finden, als
// haetten sie keinen Zustand): sie halbiert von den Grenzen der Temperaturen
// aus bis zu dem Zustand, in dem die Luft am anderen Ende mit der
// eintretenden Temperatur ankommt (0,005 K), und kommt auf die Zahlen der
// frueheren Suchen (dieselbe Tabelle wie oben).
void TstSuche13384::lasKlammerAllein_data()
{
    lasLufttemperatur_data();
}

void TstSuche13384::lasKlammerAllein()
{
    QFETCH(QString, datei);
    berechnung13384.lasNurKlammer = true;
    auto zurueck = qScopeGuard([] { berechnung13384.lasNurKlammer = false; });
    QVERIFY(rechnen(datei));
    lasZahlenPruefen();
}

QTEST_GUILESS_MAIN(TstSuche13384)
#include "tst_suche13384.moc"
