// Eignung der Abgassysteme der Hersteller nach ihrer Kennzeichnung (DIN EN
// 1443): die Teile der Kennzeichnung, Systeme der ausgelieferten Datenbank
// gegen Feuerstaetten durch die Rechnung, die Liste "Andere Feuerstaetten
// ueberpruefen" und die Schnellauswahl auf mehreren Kernen, die Nachweise
// der Dokumente.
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
    void feuerstaettenliste();
    void schnellauswahlAufMehrerenKernen();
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
    // T120 ohne Rußbrandbeständigkeit: im Schornstein ist das Abgas im
    // Verbindungsstueck abgekuehlt, im Verbindungsstueck selbst tritt es mit
    // den 280 °C des Stutzens ein
    QTest::newRow("heisses Abgas und Holz auf T120 O00 (Schornstein)")
        << "kaminofen_edelstahl.zef" << 1 << hanse << ppStarr << -1 << "Schornstein Abschnitt 1"
        << QStringList{"PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur am Eintritt ",
                       " °C über 120 °C (Temperaturklasse T120)",
                       "; fester Brennstoff (Holz) ohne Rußbrandbeständigkeit (O00)"};
    QTest::newRow("heisses Abgas und Holz auf T120 O00 (Verbindungsstück)")
        << "kaminofen_edelstahl.zef" << 0 << hanse << ppStarr << -1 << "Verbindungsstück Abschnitt 1"
        << QStringList{"Abgastemperatur am Eintritt 280 °C über 120 °C (Temperaturklasse T120)",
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
    // Die Temperatur am Eintritt liegt zwischen der Klasse und der am Stutzen
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Abgastemperatur am Eintritt (\\d+) °C")).match(b.text());
    if (m.hasMatch())
        QVERIFY2(m.captured(1).toInt() > 120 && m.captured(1).toInt() <= 280, qPrintable(b.text()));
    // Jedes Dokument, das die Anlage bestaetigt, nennt das System als nicht erbracht
    QVERIFY(Nachweise::fehlende(p).contains(b.text()));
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
    QVERIFY2(ofen.bemerkung.contains(QStringLiteral(
                 "Einsatzrohr: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur am Eintritt ")),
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
}

// Querschnitt und Hoehe: ein Punkt, dessen Zahlen aufgehen, ist mit einem
// System, das nach seiner Kennzeichnung nicht taugt, nicht erfuellt
void TstSystemeignung::querschnittOptimierung()
{
    Projekt &p = *Projekt::instanz();
    QVERIFY(p.oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(QHOptimierung::erfuellt(p));
    systemSetzen(p.schAbschnitte[0], hanse, ppStarr);
    QVERIFY(berechnung13384.berechnen(0));
    QVERIFY(p.schornstein.druckBedingungErfuellt() && p.schornstein.temperaturBedingungErfuellt());
    QVERIFY(!QHOptimierung::erfuellt(p));
}

QTEST_MAIN(TstSystemeignung)
#include "tst_systemeignung.moc"
