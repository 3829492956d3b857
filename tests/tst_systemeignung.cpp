// Eignung der Abgassysteme der Hersteller nach ihrer Kennzeichnung (DIN EN
// 1443): die Teile der Kennzeichnung, Systeme der ausgelieferten Datenbank
// gegen Feuerstaetten durch die Rechnung (die Abgastemperatur der
// Feuerstaette, der Ueberdruck im Abschnitt, der teilweise ausgekleidete
// Schacht), jedes Beispiel, die Liste "Andere Feuerstaetten ueberpruefen",
// die Schnellauswahl auf mehreren Kernen und die Optimierung samt dem Grund,
// wenn die Kennzeichnung alles ausschliesst, die Nachweise der Dokumente.
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/fstoptimierung.h"
#include "abgasrechnung/querschnittoptimierung.h"
#include "abgasrechnung/rechenkopie.h"
#include "abgasrechnung/schnellauswahl.h"
#include "ausdruck/nachweise.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/systemedatenbank.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

namespace {

// Die Systeme der ausgelieferten Datenbank (data/db/palvask_inhalt.sql)
const char *const hanse = "Kunststoff-Abgas Hanse";
const char *const ppStarr = "PP Abgasleitung, starr";               // T120 H1 W 1 O00 I
const char *const weser = "Keramik-Systemschornstein Weser";
const char *const ksUni = "KS Uni";                                 // T400 N1 D 3 G50
const char *const main_ = "Edelstahl-Schornsteinbau Main";
const char *const esEinwand = "ES Einwand, Verbindungsstück";       // T600 N1 D V2 L50040 G
const char *const esFlex = "ES Sanierungsrohr, flexibel";           // T600 N1 W V2 L50010 G
const char *const ksLas = "KS LAS, Luft-Abgas-System";              // T200 P1 W 1 O00

void systemSetzen(Leitung &l, const QString &hersteller, const QString &typ)
{
    l.Bauart = 95;
    l.istSystem = true;
    l.istEinzelSchichten = false;
    l.Hersteller = hersteller;
    l.Typ = typ;
}

// Eine Zahl der Spalten einer Pruefung ("12,34", bei zwei Faellen je Zeile)
bool alleNichtNegativ(const QString &spalte)
{
    for (const QString &z : spalte.split(QLatin1Char('\n'))) {
        bool ok = false;
        const double x = QString(z).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || x < 0.0)
            return false;
    }
    return true;
}

} // namespace

class TstSystemeignung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kennzeichnungLesen_data();
    void kennzeichnungLesen();
    void systemGegenAnlage_data();
    void systemGegenAnlage();
    void abgastemperaturDerFeuerstaette_data();
    void abgastemperaturDerFeuerstaette();
    void ueberdruckImAbschnitt_data();
    void ueberdruckImAbschnitt();
    void teilweiseAusgekleidet_data();
    void teilweiseAusgekleidet();
    void beispieleGeeignet_data();
    void beispieleGeeignet();
    void feuerstaettenliste();
    void schnellauswahlAufMehrerenKernen();
    void schnellauswahlJedeAusgeschlossen();
    void querschnittOptimierung();

private:
    // Der Kaminofen "Linea 3" (Serie Linea, Holz) der ausgelieferten Datenbank
    Waermeerzeuger holzofen();
    TestUmgebung umgebung;
};

void TstSystemeignung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    const QString ordner = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo"});
    QVERIFY(!ordner.isEmpty());
    global->RDBDir = global->WDBDir = ordner;
}

Waermeerzeuger TstSystemeignung::holzofen()
{
    FstDatenbank::instance()->dibtGueltigkeit(QString());
    for (const Waermeerzeuger &we : Schnellauswahl::alleLaden())
        if (we.Typ == QLatin1String("Linea 3"))
            return we;
    return Waermeerzeuger();
}

void TstSystemeignung::kennzeichnungLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("temperaturklasse");
    QTest::addColumn<QString>("druckklasse");
    QTest::addColumn<QString>("kondensat");
    QTest::addColumn<QString>("russbrand");
    // Die Kennzeichnungen der ausgelieferten Datenbank
    QTest::newRow("Kunststoff, Ueberdruck, feucht") << "T120 H1 W 1 O00 I" << 120 << "H1" << "W" << "O00";
    QTest::newRow("Edelstahl mit Korrosionsangabe V") << "T400 N1 D V2 L50050 G50" << 400 << "N1" << "D" << "G50";
    QTest::newRow("rußbrandbeständig ohne Abstand") << "T600 N1 W V2 L50010 G" << 600 << "N1" << "W" << "G";
    QTest::newRow("Luft-Abgas-System") << " T200  P1 W 1 O00 " << 200 << "P1" << "W" << "O00";
    QTest::newRow("keine Kennzeichnung") << "" << 0 << "" << "" << "";
    // Was keine Kennzeichnung ist, gibt keine Klasse vor
    QTest::newRow("freier Text") << "Edelstahl doppelwandig" << 0 << "" << "" << "";
}

void TstSystemeignung::kennzeichnungLesen()
{
    QFETCH(QString, text);
    QFETCH(int, temperaturklasse);
    QFETCH(QString, druckklasse);
    QFETCH(QString, kondensat);
    QFETCH(QString, russbrand);
    const Kennzeichnung k = Kennzeichnung::lesen(text);
    QCOMPARE(k.temperaturklasse, temperaturklasse);
    QCOMPARE(k.druckklasse, druckklasse);
    QCOMPARE(k.kondensat.isNull() ? QString() : QString(k.kondensat), kondensat);
    QCOMPARE(k.russbrand, russbrand);
}

void TstSystemeignung::systemGegenAnlage_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("teil");            // 0 erster Abschnitt des Verbindungsstuecks, 1 des Schornsteins, 2 Einsatzrohr
    QTest::addColumn<QString>("hersteller");  // leer: das Beispiel, wie es ist
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("feucht");          // -1: Betriebsweise des Beispiels
    QTest::addColumn<QString>("befund");      // leer: geeignet
    QTest::addColumn<QStringList>("gruende");

    // Der Kaminofen (Holz, 280 °C am Stutzen, trocken) am Kunststoffrohr
    // T120 ohne Rußbrandbeständigkeit: die Klasse gilt fuer das Abgas, das
    // die Feuerstaette liefert, auch im Schornstein hinter dem
    // Verbindungsstueck, in dem es abkuehlt
    QTest::newRow("heisses Abgas und Holz auf T120 O00 (Schornstein)")
        << "kaminofen_edelstahl.zef" << 1 << hanse << ppStarr << -1 << "Schornstein Abschnitt 1"
        << QStringList{"PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur der Feuerstätte "
                       "bei Nennwärmeleistung 280 °C über 120 °C (Temperaturklasse T120); fester Brennstoff (Holz) "
                       "ohne Rußbrandbeständigkeit (O00)"};
    QTest::newRow("heisses Abgas und Holz auf T120 O00 (Verbindungsstück)")
        << "kaminofen_edelstahl.zef" << 0 << hanse << ppStarr << -1 << "Verbindungsstück Abschnitt 1"
        << QStringList{"Abgastemperatur der Feuerstätte bei Nennwärmeleistung 280 °C über 120 °C (Temperaturklasse T120)",
                       "fester Brennstoff (Holz) ohne Rußbrandbeständigkeit (O00)"};
    // Die Brennwerttherme im Ueberdruck am Edelstahl-Flexrohr fuer Unterdruck
    QTest::newRow("Überdruck auf N1 (Einsatzrohr)")
        << "brennwertkessel.zef" << 2 << main_ << esFlex << -1 << "Einsatzrohr"
        << QStringList{"ES Sanierungsrohr, flexibel (T600 N1 W V2 L50010 G) nicht geeignet: Überdruck der Feuerstätte "
                       "bei Druckklasse N1 (nur Unterdruck)"};
    // Der Kaminofen am Keramikschornstein fuer trockene Betriebsweise, feucht betrieben
    QTest::newRow("feucht auf D") << "kaminofen_edelstahl.zef" << 1 << weser << ksUni << 1 << "Schornstein Abschnitt 1"
                                  << QStringList{"KS Uni (T400 N1 D 3 G50) nicht geeignet: feuchte Betriebsweise bei "
                                                 "Kondensatbeständigkeit D (nur trocken)"};
    // Was passt, bleibt, wie es ist
    QTest::newRow("Gas im Überdruck und feucht auf T120 H1 W (Beispiel)")
        << "brennwertkessel.zef" << 2 << QString() << QString() << -1 << QString() << QStringList();
    QTest::newRow("Holz trocken auf T400 G50") << "kaminofen_edelstahl.zef" << 1 << weser << ksUni << 0 << QString()
                                               << QStringList();
    QTest::newRow("Holz auf T600 G (Verbindungsstück)") << "kaminofen_edelstahl.zef" << 0 << main_ << esEinwand << -1
                                                        << QString() << QStringList();
    // Ein System, das die Datenbank nicht kennt, hat keine Kennzeichnung
    QTest::newRow("eigenes System ohne Kennzeichnung") << "kaminofen_edelstahl.zef" << 1 << "Eigenbau"
                                                       << "Edelstahlrohr" << -1 << QString() << QStringList();
}

// Die Rechnung bleibt, wie sie ist; neben ihr sagt das Urteil, welches System
// nach seiner Kennzeichnung nicht taugt, mit jedem Grund und der Zahl dazu.
void TstSystemeignung::systemGegenAnlage()
{
    QFETCH(QString, beispiel);
    QFETCH(int, teil);
    QFETCH(QString, hersteller);
    QFETCH(QString, typ);
    QFETCH(int, feucht);
    QFETCH(QString, befund);
    QFETCH(QStringList, gruende);

    Projekt &p = *Projekt::instanz();
    QString fehler;
    QVERIFY2(p.oeffnen(beispielDatei(beispiel), &fehler), qPrintable(fehler));
    if (!hersteller.isEmpty()) {
        if (teil == 0) {
            systemSetzen(p.vsAbschnitte[0], hersteller, typ);
        } else if (teil == 1) {
            systemSetzen(p.schAbschnitte[0], hersteller, typ);
        } else {
            SchERAbschnitt &rohr = p.schEinsatzrohr.abschnitte[0];
            rohr.istSystem = true;
            rohr.Hersteller = hersteller;
            rohr.Typ = typ;
        }
    }
    if (feucht >= 0)
        p.schornstein.FUWahl = feucht != 0;
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(p.fehlerListe.isEmpty());

    const QVector<Systemeignung::Befund> &befunde = p.schornstein.nichtGeeignet;
    if (befund.isEmpty()) {
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.value(0).text()));
        QVERIFY(p.schornstein.systemeGeeignet());
        return;
    }
    QCOMPARE(befunde.size(), 1);
    const Systemeignung::Befund &b = befunde.first();
    QCOMPARE(b.teil(), befund);
    QCOMPARE(b.kategorie(), teil == 0 ? 3 : 4);
    for (const QString &g : gruende)
        QVERIFY2(b.text().contains(g), qPrintable(b.text()));
    // Jedes Dokument, das die Anlage bestaetigt, nennt das System als nicht erbracht
    QVERIFY(Nachweise::fehlende(p).contains(b.text()));
}

void TstSystemeignung::abgastemperaturDerFeuerstaette_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<double>("tabVolllast");   // °C; 0: wie im Beispiel
    QTest::addColumn<double>("tabTeillast");
    QTest::addColumn<int>("fall");             // Betriebsfall: 0 Volllast, 1 Teillast
    QTest::addColumn<QString>("grund");        // leer: geeignet

    // Beide am Kunststoffrohr T120 (das Einsatzrohr des Beispiels bzw. an
    // seiner Stelle); die Temperaturen sind die der Wertesaetze
    // Der Oelkessel (160 °C am Stutzen) mit Nebenluftvorrichtung: deren
    // Klappe ist beim Anheizen und bei wenig Zug zu, das Rohr bekommt das
    // Abgas der Feuerstaette, nicht das Gemisch dahinter (108,9 °C)
    QTest::newRow("Nebenluftvorrichtung: das Abgas der Feuerstätte")
        << "einsatzrohr_nlv.zef" << 0.0 << 0.0 << 0
        << "Abgastemperatur der Feuerstätte bei Nennwärmeleistung 160 °C über 120 °C (Temperaturklasse T120)";
    // Die Brennwerttherme trocken mit 160 °C bei Volllast und 110 °C bei
    // Teillast: auch wenn Teillast gerechnet wird, kommt bei Volllast das
    // Abgas mit 160 °C (vorher im Rohr nach dem Verbindungsstueck 149 °C,
    // bei Teillast gar kein Befund)
    QTest::newRow("Volllast") << "brennwertkessel.zef" << 160.0 << 110.0 << 0
                              << "Abgastemperatur der Feuerstätte bei Nennwärmeleistung 160 °C über 120 °C "
                                 "(Temperaturklasse T120)";
    QTest::newRow("Teillast: die Volllast zählt") << "brennwertkessel.zef" << 160.0 << 110.0 << 1
                                                  << "Abgastemperatur der Feuerstätte bei Nennwärmeleistung 160 °C "
                                                     "über 120 °C (Temperaturklasse T120)";
    // Genau an der Klasse ist das System geeignet, ein Grad darueber nicht
    QTest::newRow("genau an der Klasse") << "brennwertkessel.zef" << 120.0 << 80.0 << 0 << QString();
    QTest::newRow("genau an der Klasse, Teillast") << "brennwertkessel.zef" << 120.0 << 80.0 << 1 << QString();
    QTest::newRow("ein Grad über der Klasse, Teillast")
        << "brennwertkessel.zef" << 121.0 << 80.0 << 1
        << "Abgastemperatur der Feuerstätte bei Nennwärmeleistung 121 °C über 120 °C (Temperaturklasse T120)";
}

// Die Temperaturklasse zaehlt gegen das waermste Abgas, das die Feuerstaette
// liefert: ihre Abgastemperatur bei Nennwaermeleistung, vor der Luft einer
// Nebenluftvorrichtung, gleich welchen Betriebsfall das Projekt rechnet.
void TstSystemeignung::abgastemperaturDerFeuerstaette()
{
    QFETCH(QString, beispiel);
    QFETCH(double, tabVolllast);
    QFETCH(double, tabTeillast);
    QFETCH(int, fall);
    QFETCH(QString, grund);

    Projekt &p = *Projekt::instanz();
    QString fehler;
    QVERIFY2(p.oeffnen(beispielDatei(beispiel), &fehler), qPrintable(fehler));
    SchERAbschnitt &rohr = p.schEinsatzrohr.abschnitte[0];
    rohr.istSystem = true;
    rohr.Hersteller = hanse;
    rohr.Typ = ppStarr;
    Waermeerzeuger &we = p.waermeerzeuger;
    if (tabVolllast > 0.0) {
        we.Tab[0] = tabVolllast;
        we.Tab[1] = tabTeillast;
        we.BW = fall;
        p.schornstein.FUWahl = false;
    }
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(p.fehlerListe.isEmpty());
    const QVector<Systemeignung::Befund> &befunde = p.schornstein.nichtGeeignet;
    if (grund.isEmpty()) {
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.value(0).text()));
        return;
    }
    QCOMPARE(befunde.size(), 1);
    QCOMPARE(befunde.first().text(),
             QStringLiteral("Einsatzrohr: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: ") + grund);
}

void TstSystemeignung::ueberdruckImAbschnitt_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<double>("seite1");   // m, Durchmesser des Einsatzrohrs
    QTest::addColumn<double>("laenge");   // m, des Schornsteins
    QTest::addColumn<bool>("geeignet");

    // Die Brennwerttherme (Ueberdruck bis 800 Pa am Stutzen) an einem
    // langen, engen Rohr: am Eintritt staut sich das Abgas ueber 200 Pa
    // (P_ZO 282 Pa). Das
    // Luft-Abgas-System der Klasse P1 traegt das nicht, das Kunststoffrohr
    // der Klasse H1 (bis 5000 Pa) schon; im Rohr des Beispiels bleibt der
    // Ueberdruck unter 200 Pa.
    QTest::newRow("P1 über 200 Pa") << ksLas << 0.06 << 20.0 << false;
    QTest::newRow("H1 bei demselben Überdruck") << ppStarr << 0.06 << 20.0 << true;
    QTest::newRow("P1 unter 200 Pa") << ksLas << 0.08 << 10.0 << true;
}

// Ergibt die Rechnung in einem Abschnitt mehr Ueberdruck, als seine
// Druckklasse traegt (P bis 200 Pa), ist sein System nicht geeignet.
void TstSystemeignung::ueberdruckImAbschnitt()
{
    QFETCH(QString, typ);
    QFETCH(double, seite1);
    QFETCH(double, laenge);
    QFETCH(bool, geeignet);

    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("brennwertkessel.zef"))));
    SchERAbschnitt &rohr = p.schEinsatzrohr.abschnitte[0];
    rohr.istSystem = true;
    rohr.Hersteller = typ == QLatin1String(ksLas) ? weser : hanse;
    rohr.Typ = typ;
    rohr.Seite1 = seite1;
    p.waermeerzeuger.Dpu[0] = 800.0;
    p.schAbschnitte[0].Laenge = p.schAbschnitte[0].Hoehe = laenge;
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p.fehlerListe.join('\n')));
    // Der Ueberdruck am Eintritt des Schornsteins P_ZO, wie der Nachweis ihn nennt
    const double pzo = p.schornstein.PZe;
    QVERIFY2((pzo > 200.0) == (seite1 < 0.08), qPrintable(QString::number(pzo)));
    // Die Druckbedingung haelt: nur die Kennzeichnung schliesst aus
    QVERIFY(p.schornstein.druckBedingungErfuellt());
    const QVector<Systemeignung::Befund> &befunde = p.schornstein.nichtGeeignet;
    if (geeignet) {
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.value(0).text()));
        return;
    }
    QCOMPARE(befunde.size(), 1);
    const QString text = befunde.first().text();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Einsatzrohr: KS LAS, Luft-Abgas-System \\(T200 P1 W 1 O00\\) nicht "
                                          "geeignet: Überdruck (\\d+(,\\d+)?) Pa über 200 Pa \\(Druckklasse P1\\)$"))
            .match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    // Der hoechste im Rohr: nicht weniger als am Eintritt des Schornsteins
    QVERIFY2(m.captured(1).replace(',', '.').toDouble() >= std::floor(pzo), qPrintable(text));
}

void TstSystemeignung::teilweiseAusgekleidet_data()
{
    QTest::addColumn<int>("schacht");      // Schornsteinabschnitt mit dem Kunststoffrohr als System (ab 0)
    QTest::addColumn<bool>("oben");        // der obere Abschnitt ist nicht ausgekleidet
    QTest::addColumn<QString>("befund");   // leer: geeignet

    // Der Oelkessel (160 °C) am Schornstein mit zwei Abschnitten, nur der
    // untere mit dem Edelstahlrohr ausgekleidet
    QTest::newRow("nicht ausgekleidet: das System des Schachts")
        << 1 << true
        << "Schornstein Abschnitt 2: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur der "
           "Feuerstätte bei Nennwärmeleistung 160 °C über 120 °C (Temperaturklasse T120)";
    // Wo das Rohr auskleidet, fuehrt es das Abgas, nicht der Schacht
    QTest::newRow("ausgekleidet: das Rohr") << 0 << true << QString();
    QTest::newRow("ganz ausgekleidet") << 1 << false << QString();
}

// Ein Schachtabschnitt, den das Einsatzrohr nicht auskleidet, fuehrt das
// Abgas in seinem eigenen System: das wird beurteilt.
void TstSystemeignung::teilweiseAusgekleidet()
{
    QFETCH(int, schacht);
    QFETCH(bool, oben);
    QFETCH(QString, befund);

    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("einsatzrohr_nlv.zef"))));
    QCOMPARE(p.anzSchAbsch, 2);
    SchEinsatzrohr &er = p.schEinsatzrohr;
    er.alleGleich = false;
    er.abschnitte[1] = er.abschnitte[0];
    er.abschnitte[1].nichtSanieren = oben;
    systemSetzen(p.schAbschnitte[schacht], hanse, ppStarr);
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY2(p.fehlerListe.isEmpty(), qPrintable(p.fehlerListe.join('\n')));
    const QVector<Systemeignung::Befund> &befunde = p.schornstein.nichtGeeignet;
    if (befund.isEmpty()) {
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.value(0).text()));
        return;
    }
    QCOMPARE(befunde.size(), 1);
    QCOMPARE(befunde.first().text(), befund);
    QCOMPARE(befunde.first().kategorie(), 4);
}

void TstSystemeignung::beispieleGeeignet_data()
{
    QTest::addColumn<QString>("beispiel");
    const QStringList dateien = QDir(beispielDatei(QString())).entryList({"*.zef"}, QDir::Files, QDir::Name);
    QVERIFY(dateien.contains(QStringLiteral("brennwertkessel.zef")));
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << d;
}

// Jedes Beispiel rechnet, und jedes System darin ist geeignet (die
// Brennwerttherme: 59 °C am Kunststoffrohr T120 H1, feucht)
void TstSystemeignung::beispieleGeeignet()
{
    QFETCH(QString, beispiel);
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(beispiel)));
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p.fehlerListe.join('\n')));
    QVERIFY2(p.schornstein.systemeGeeignet(), qPrintable(p.schornstein.nichtGeeignet.value(0).text()));
}

// Die Liste "Andere Feuerstaetten ueberpruefen" an der Brennwerttherme: der
// Holzofen, dessen Zahlen aufgehen, ist am Kunststoffrohr T120 ohne
// Rußbrandbestaendigkeit nicht erfuellt, die Therme selbst erfuellt.
void TstSystemeignung::feuerstaettenliste()
{
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("brennwertkessel.zef"))));
    const Waermeerzeuger therme = p.waermeerzeuger;
    const Waermeerzeuger holz = holzofen();
    QCOMPARE(holz.Typ, QStringLiteral("Linea 3"));
    const QString vorher = p.alsText();
    Rechenkopie kopie(p);
    const FstOptimierung::Pruefung ofen = FstOptimierung::pruefen(kopie, holz);
    QVERIFY2(alleNichtNegativ(ofen.pz) && alleNichtNegativ(ofen.pb) && alleNichtNegativ(ofen.tiob),
             qPrintable(ofen.pz + " " + ofen.pb + " " + ofen.tiob));
    QCOMPARE(ofen.code, int(FstOptimierung::NichtErfuellt));
    QVERIFY2(ofen.bemerkung.contains(QStringLiteral("Einsatzrohr: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht "
                                                    "geeignet: Abgastemperatur der Feuerstätte bei Nennwärmeleistung ")),
             qPrintable(ofen.bemerkung));
    QVERIFY2(ofen.bemerkung.contains(QStringLiteral("fester Brennstoff (Holz) ohne Rußbrandbeständigkeit (O00)")),
             qPrintable(ofen.bemerkung));
    const FstOptimierung::Pruefung gas = FstOptimierung::pruefen(kopie, therme);
    QCOMPARE(gas.code, int(FstOptimierung::Erfuellt));
    QVERIFY2(!gas.bemerkung.contains(QStringLiteral("nicht geeignet")), qPrintable(gas.bemerkung));
    QCOMPARE(p.alsText(), vorher);
}

// Die Schnellauswahl rechnet in eigenen Threads, denen die Verbindung der
// Datenbank nicht gehoert: die Kennzeichnungen liest sie vorher, sonst
// haette jedes System keine und jeder Holzofen bestuende.
void TstSystemeignung::schnellauswahlAufMehrerenKernen()
{
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("brennwertkessel.zef"))));
    const QList<Waermeerzeuger> kandidaten{holzofen(), p.waermeerzeuger};
    QCOMPARE(kandidaten.first().Typ, QStringLiteral("Linea 3"));
    // Eine frische Verbindung: nichts ist gelesen
    FstDatenbank::schliessen();
    QVector<Schnellauswahl::Ergebnis> ergebnisse;
    Schnellauswahl::rechnen(
        p, kandidaten, {0, 1},
        [&](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
            ergebnisse += neu;
            return true;
        },
        2);
    QCOMPARE(ergebnisse.size(), 2);
    QCOMPARE(ergebnisse.at(0).pruefung.code, int(FstOptimierung::NichtErfuellt));
    QVERIFY2(ergebnisse.at(0).pruefung.bemerkung.contains(QStringLiteral("nicht geeignet")),
             qPrintable(ergebnisse.at(0).pruefung.bemerkung));
    QCOMPARE(ergebnisse.at(1).pruefung.code, int(FstOptimierung::Erfuellt));
    // Die Therme taugt: die Kennzeichnung schliesst nicht jede aus
    Systemeignung::Ausschluss eignung;
    for (const Schnellauswahl::Ergebnis &e : qAsConst(ergebnisse))
        eignung.dazu(e.pruefung.eignung);
    QVERIFY(!eignung.jeder());
    QVERIFY(eignung.gruende().isEmpty());
}

// Schliesst die Kennzeichnung jede Feuerstaette der Liste aus, sagt die
// Liste, warum: bei verschiedenen Zahlen die Arten der Gruende, sonst die
// Saetze mit ihren Zahlen.
void TstSystemeignung::schnellauswahlJedeAusgeschlossen()
{
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("brennwertkessel.zef"))));
    Waermeerzeuger linea = holzofen();
    QCOMPARE(linea.Typ, QStringLiteral("Linea 3"));
    Waermeerzeuger heisser = linea;
    heisser.Typ = QStringLiteral("Linea 3 heiß");
    heisser.Tab[heisser.nennFall()] += 40.0;
    auto eignung = [&](const QList<Waermeerzeuger> &kandidaten) {
        Systemeignung::Ausschluss a;
        QVector<int> alle;
        for (int i = 0; i < kandidaten.size(); ++i)
            alle << i;
        Schnellauswahl::rechnen(
            p, kandidaten, alle,
            [&](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
                for (const Schnellauswahl::Ergebnis &e : neu)
                    a.dazu(e.pruefung.eignung);
                return true;
            },
            2);
        return a;
    };
    const Systemeignung::Ausschluss zwei = eignung({linea, heisser});
    QCOMPARE(zwei.laeufe, 2);
    QVERIFY(zwei.jeder());
    QCOMPARE(zwei.gruende(),
             QStringList{"Einsatzrohr: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur "
                         "über 120 °C (Temperaturklasse T120); fester Brennstoff ohne Rußbrandbeständigkeit (O00)"});
    // Eine allein: ihr Befund, wie die Zeile ihn nennt
    const Systemeignung::Ausschluss eine = eignung({linea});
    QCOMPARE(eine.gruende().size(), 1);
    QVERIFY2(eine.gruende().first().startsWith(
                 QStringLiteral("Einsatzrohr: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur "
                                "der Feuerstätte bei Nennwärmeleistung ")),
             qPrintable(eine.gruende().first()));
}

// Querschnitt und Hoehe: ein Punkt, dessen Zahlen aufgehen, ist mit einem
// System, das nach seiner Kennzeichnung nicht taugt, nicht erfuellt; taugt
// es an keinem Punkt, nennt das Ergebnis den Grund
void TstSystemeignung::querschnittOptimierung()
{
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(QHOptimierung::erfuellt(p));
    QHOptBereich bereich;
    bereich.dmin = 0.14;
    bereich.dmax = 0.16;
    bereich.hmin = 4.0;
    bereich.hmax = 6.0;
    const QHOptErgebnis vorher = QHOptimierung::rechnen(p, bereich, QHOptimierung::Fortschritt(), 2);
    QVERIFY(!vorher.punkte.isEmpty());
    QVERIFY(vorher.ausgeschlossen.isEmpty());

    systemSetzen(p.schAbschnitte[0], hanse, ppStarr);
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(p.schornstein.druckBedingungErfuellt() && p.schornstein.temperaturBedingungErfuellt());
    QVERIFY(!QHOptimierung::erfuellt(p));
    // Kein Punkt des Bereichs: nicht "keine Loesung" allein, sondern warum
    const QHOptErgebnis e = QHOptimierung::rechnen(p, bereich, QHOptimierung::Fortschritt(), 2);
    QVERIFY(e.punkte.isEmpty());
    QCOMPARE(e.aufgegangen, e.rechenlaeufe);
    QCOMPARE(e.ausgeschlossen,
             QStringList{"Schornstein Abschnitt 1: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: "
                         "Abgastemperatur der Feuerstätte bei Nennwärmeleistung 280 °C über 120 °C (Temperaturklasse "
                         "T120); fester Brennstoff (Holz) ohne Rußbrandbeständigkeit (O00)"});
}

QTEST_MAIN(TstSystemeignung)
#include "tst_systemeignung.moc"
