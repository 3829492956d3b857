// Schnellauswahl ohne Oberflaeche: Laden aller Feuerstaetten (wie der
// Feuerstaettenbaum sie baut), Suchbedingung und Filter, der Lauf ueber die
// ausgelieferte Datenbank gegen eine eigene Rechnung je Feuerstaette und
// gegen "zefrol -t", Anhalten, die Datei "*.vuv" und der Ausdruck.
#include <QtTest>

#include <algorithm>

#include "konsolenwerte.h"

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/schnellauswahl.h"
#include "ausdruck/ausdruck.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "kern/textdatei.h"
#include "testumgebung.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QTextDocument>
#include <QSqlQuery>
#include <QTextStream>

namespace {

// Warnungen waehrend eines Laufs (etwa Datenbankzugriffe aus einem
// Arbeitsthread, die nichts liefern)
QStringList &saWarnungen()
{
    static QStringList liste;
    return liste;
}

void saWarnungMerken(QtMsgType typ, const QMessageLogContext &, const QString &text)
{
    if (typ == QtWarningMsg || typ == QtCriticalMsg)
        saWarnungen() << text;
}

// Die Feuerstaetten, wie die Feuerstaettenauswahl sie aus dem Baum laedt
QList<Waermeerzeuger> ausDemBaum()
{
    QList<Waermeerzeuger> liste;
    FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
    for (int r = 0; r < hm->rowCount(); ++r) {
        FstTypModel *tm = hm->typModel(hm->index(r, 0));
        if (!tm || !tm->wurzel() || !tm->wurzel()->istMirva)
            continue;
        QList<FstItem *> knoten;
        tm->wurzel()->sammleWerte(knoten, true);
        for (FstItem *n : qAsConst(knoten)) {
            const Waermeerzeuger we = Waermeerzeuger::ladenAusDatenbank(n);
            if (we.geschlossen || we.offen || we.teillast)
                liste << we;
        }
    }
    return liste;
}

QString schluessel(const Waermeerzeuger &we)
{
    return QStringLiteral("%1|%2|%3|%4").arg(we.WerteId[0]).arg(we.WerteId[1]).arg(we.WerteId[2]).arg(we.Brst);
}

} // namespace

class TstSchnellauswahl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vorgaben();
    void ladenWieDerBaum();
    void ladenInStuecken();
    void filterKlausel_data();
    void filterKlausel();
    void filtern_data();
    void filtern();
    void baumDerSuche();
    void laufWieEigeneRechnung();
    void laufWieKonsole();
    void anhalten();
    void eingabeFehler();
    void eingabeFehlerLas();
    void bevorzugteListe();
    void dateiRundreise();
    void dateiOhneSchluessel();
    void dateiKaputt_data();
    void dateiKaputt();
    void druckOhneMarken();
    void temperaturAnDerMuendung();
    void betriebsweiseWieImFenster_data();
    void betriebsweiseWieImFenster();
    void druckZeilenblock_data();
    void druckZeilenblock();
    void nennleistung_data();
    void nennleistung();
    void teillastNichtBeurteilt();
    void cleanupTestCase();

private:
    TestUmgebung umgebung;
    QList<Waermeerzeuger> alle;
};

void TstSchnellauswahl::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    const QString ordner = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo"});
    QVERIFY(!ordner.isEmpty());
    global->RDBDir = ordner;
    QVERIFY(FstDatenbank::instance());
    alle = Schnellauswahl::alleLaden();
    QVERIFY(!alle.isEmpty());
}

// Die neue Schnellauswahl: Verbindungsstueck aus Stahlrohr mit zwei Boegen,
// Schornstein 0,18 m / 5 m in der ersten waehlbaren Bauart; sie rechnet.
void TstSchnellauswahl::vorgaben()
{
    Projekt p;
    Schnellauswahl::vorgabenSetzen(p);
    const VSAbschnitt &v = p.vsAbschnitte.at(0);
    QCOMPARE(BauartKatalog::instanz()->bauart(v.Bauart).Bezeichnung, QStringLiteral("Stahlrohr, einwandig"));
    QCOMPARE(v.Laenge, 1.0);
    QCOMPARE(v.Hoehe, 0.5);
    QCOMPARE(v.einzelWiderstaende.text().count(QStringLiteral("Bogen 90")), 2);
    const SchAbschnitt &s = p.schAbschnitte.at(0);
    QCOMPARE(s.Seite1, 0.18);
    QCOMPARE(s.Laenge, 5.0);
    QCOMPARE(s.Hoehe, 5.0);
    const QList<int> bauarten = Schnellauswahl::schornsteinBauarten();
    QVERIFY(!bauarten.contains(90));
    QVERIFY(bauarten.contains(95));
    QVERIFY(bauarten.contains(-1));
    QCOMPARE(s.Bauart, 10);   // erste waehlbare Bauart des Schornsteins in bauart.ini
    QCOMPARE(s.WdW, BauartKatalog::instanz()->bauart(10).WDW);
    QCOMPARE(p.umgebung.GeoHoehe, 325.0);
    QCOMPARE(Schnellauswahl::eingabeFehler(p, alle.first()), QString());
}

// Jeder Datensatz der Schnellauswahl ist derselbe, den die
// Feuerstaettenauswahl aus ihrem Baum laedt (gleicher Projekttext), und es
// sind genau dieselben.
void TstSchnellauswahl::ladenWieDerBaum()
{
    const QList<Waermeerzeuger> baum = ausDemBaum();
    QMap<QString, QString> erwartet, geladen;
    for (const Waermeerzeuger &we : baum)
        erwartet.insert(schluessel(we), we.schreiben());
    for (const Waermeerzeuger &we : qAsConst(alle))
        geladen.insert(schluessel(we), we.schreiben());
    QCOMPARE(geladen.size(), alle.size());   // kein Schluessel doppelt
    QCOMPARE(geladen.keys(), erwartet.keys());
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        QCOMPARE(geladen.value(it.key()), it.value());
    // Geschlossen und offen in einem Datensatz rechnet zuerst geschlossen
    int beide = 0;
    for (const Waermeerzeuger &we : qAsConst(alle))
        if (we.geschlossen && we.offen) {
            ++beide;
            QCOMPARE(we.BW, 0);
        }
    QVERIFY(beide > 0);
}

namespace {

// Alles, was ein geladener Datensatz traegt (auch was die Projektdatei
// nicht speichert)
QString vollerText(const Waermeerzeuger &we)
{
    return we.schreiben() + QStringLiteral("|%1|%2|%3|%4|%5|%6|%7|%8|%9")
                                .arg(we.HerstellerId)
                                .arg(we.GeraetId)
                                .arg(we.WerteId[0])
                                .arg(we.WerteId[1])
                                .arg(we.WerteId[2])
                                .arg(we.MirvaAlt)
                                .arg(we.BildId)
                                .arg(we.TypSound)
                                .arg(we.Hand);
}

// Eine Kopie der ausgelieferten Datenbank mit Grenzfaellen des Ladens:
// Hersteller, die sich nur in der Schreibweise unterscheiden, gleiche Typen
// in anderer Folge als ihre Nummern, ein Knoten mit zwei Wertesaetzen
// desselben Betriebsfalls, Geraete ohne Wertesatz, Wertesaetze ohne Geraet,
// ohne Hersteller und ohne Betriebsfall; dazu 40 Hersteller mit je 50
// Geraeten zu zwei Wertesaetzen, damit in Stuecken und auf Threads geladen wird.
bool grenzfallDatenbank(const QString &datei)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grenzfaelle"));
        db.setDatabaseName(datei);
        ok = db.open();
        QSqlQuery q(db);
        auto sql = [&](const QString &text, const QVariantList &werte = {}) {
            ok = ok && q.prepare(text);
            for (const QVariant &w : werte)
                q.addBindValue(w);
            ok = ok && q.exec();
        };
        sql("BEGIN");
        const QString hersteller = "INSERT INTO Hersteller(Id, Name, Mirva, Hand) VALUES (?,?,1,0)";
        sql(hersteller, {9001, "beta"});
        sql(hersteller, {9000, "Beta"});
        sql(hersteller, {9002, "alpha"});
        const QString geraet = "INSERT INTO Geraete(MirvaId, HrstId, Typ, Variante, Mirva, QFORM, DHW) "
                               "VALUES (?,?,?,?,1,0,0.13)";
        sql(geraet, {90003, 9001, "Ofen", ""});
        sql(geraet, {90002, 9000, "Ofen", "B"});
        sql(geraet, {90001, 9000, "Ofen", "B"});
        sql(geraet, {90004, 9000, "Kamin", ""});   // ohne Wertesatz
        sql(geraet, {90005, 9002, "Ofen", ""});
        sql(geraet, {90006, 8999, "ohne Hersteller", ""});
        const QString wert = "INSERT INTO Werte(WerteId, Geraet, BRST, Bemerkung, DBGesch, DBOffen, DBTeilLast, "
                             "QN, QF, M, TW, PW, ETA, CO2) VALUES (?,?,?,?,?,?,?,?,?,7.1,250,12,80,9)";
        int id = 900000;
        for (const QVariantList &w : QList<QVariantList>{
                 {90003, 11, "", 1, 0, 0, 6.0},  {90003, 11, "", 0, 1, 0, 8.0},  {90003, 16, "", 1, 0, 0, 6.5},
                 {90002, 11, "b", 1, 0, 0, 7.0}, {90002, 11, "a", 1, 0, 0, 7.5}, {90001, 11, "", 1, 0, 0, 5.0},
                 {90001, 11, "", 1, 0, 0, 5.5},  {90001, 11, "", 0, 0, 1, 2.0},  {90005, 11, "", 1, 0, 0, 9.0},
                 {90005, 11, "x", 0, 0, 0, 9.0}, {90006, 11, "", 1, 0, 0, 4.0},  {99999, 11, "", 1, 0, 0, 4.0},
                 {QVariant(QVariant::Int), 11, "", 1, 0, 0, 4.0}}) {
            const double qn = w.at(6).toDouble();
            sql(wert, QVariantList{++id} + w + QVariantList{qn / 0.8});
        }
        for (int h = 0; h < 40; ++h) {
            sql(hersteller, {9100 + h, QStringLiteral("Serie %1").arg(39 - h, 2, 10, QLatin1Char('0'))});
            for (int g = 0; g < 50; ++g) {
                const int gid = 91000 + h * 50 + g;
                sql(geraet, {gid, 9100 + h, QStringLiteral("Typ %1").arg(g % 7), ""});
                sql(wert, {++id, gid, 11, "", 1, 0, 0, 4 + g % 9, (4 + g % 9) / 0.8});
                sql(wert, {++id, gid, 11, "", 0, 0, 1, 2, 2.5});
            }
        }
        sql("COMMIT");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grenzfaelle"));
    return ok;
}

} // namespace

// Geladen in Stuecken (je Hersteller eines) und auf Threads (mit und ohne
// eigene Verbindungen) sind es dieselben Datensaetze in derselben Folge wie
// aus einer Abfrage ueber alle: keiner verloren oder doppelt an einer
// Grenze. Die Folge der Knoten und jeder Wertesatz stehen unabhaengig davon
// in einer Abfrage ueber Geraete und Werte im Verbund.
void TstSchnellauswahl::ladenInStuecken()
{
    const QString ordner = umgebung.pfad("stuecke");
    QVERIFY(QDir().mkpath(ordner));
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
        QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    QVERIFY(grenzfallDatenbank(ordner + "/zefrolDB3.glo"));
    // Diese Datenbank gilt bis zum Ende dieses Tests
    struct Umschalten
    {
        QString vorher;
        explicit Umschalten(const QString &neu) : vorher(global->RDBDir)
        {
            FstDatenbank::schliessen();
            global->RDBDir = neu;
            FstDatenbank::instance();
        }
        ~Umschalten()
        {
            FstDatenbank::schliessen();
            global->RDBDir = vorher;
            FstDatenbank::instance();
        }
    } umschalten(ordner);

    FstDatenbank::instance()->dibtGueltigkeit(QString());
    const QList<Waermeerzeuger> ganz = Waermeerzeuger::alleAusDatenbank();
    QList<Waermeerzeuger> stuecke;
    for (const auto &h : Waermeerzeuger::herstellerFolge())
        stuecke += Waermeerzeuger::alleAusDatenbank(QString(), {h.first});
    QVERIFY(ganz.size() > 2000);   // so viele Geraete, dass auf Threads geladen wird
    for (const QList<Waermeerzeuger> &liste :
         {stuecke, Schnellauswahl::alleLaden(), Schnellauswahl::alleLaden(true)}) {
        QCOMPARE(liste.size(), ganz.size());
        for (int i = 0; i < ganz.size(); ++i)
            QCOMPARE(vollerText(liste.at(i)), vollerText(ganz.at(i)));
    }

    // Die Folge der Knoten (Geraet, Brennstoff, Bemerkung) und die
    // Wertesaetze, jeder genau einmal
    QStringList knoten;
    QList<int> saetze;
    QSqlQuery q(QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung)));
    QVERIFY(q.exec("SELECT Werte.Geraet, Werte.BRST, Werte.Bemerkung, Werte.WerteId FROM Geraete INNER JOIN Werte "
                   "ON Geraete.MirvaID=Werte.Geraet INNER JOIN Hersteller ON Hersteller.Id=Geraete.HrstId WHERE "
                   "Werte.DBGesch<>0 OR Werte.DBOffen<>0 OR Werte.DBTeilLast<>0 ORDER BY Hersteller.Name COLLATE "
                   "NOCASE, Hersteller.Id, Geraete.Typ, Geraete.Variante, Geraete.MirvaId, Werte.BRST, "
                   "Werte.Bemerkung, Werte.WerteId"));
    while (q.next()) {
        const QString k = q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
        if (knoten.isEmpty() || knoten.last() != k)
            knoten << k;
        saetze << q.value(3).toInt();
    }
    QStringList geladeneKnoten;
    QList<int> geladeneSaetze;
    for (const Waermeerzeuger &we : ganz) {
        const QString k = QStringLiteral("%1|%2|%3").arg(we.GeraetId).arg(we.Brst).arg(we.Bemerkung);
        if (geladeneKnoten.isEmpty() || geladeneKnoten.last() != k)
            geladeneKnoten << k;
        for (int id : we.WerteId)
            if (id > 0)
                geladeneSaetze << id;
    }
    QCOMPARE(geladeneKnoten, knoten);
    std::sort(saetze.begin(), saetze.end());
    std::sort(geladeneSaetze.begin(), geladeneSaetze.end());
    QCOMPARE(geladeneSaetze, saetze);
    // Die Grenzfaelle: Schreibweise und Nummer ordnen die Hersteller, die
    // Nummer gleiche Typen; zwei geschlossene Wertesaetze eines Knotens
    // sind zwei Datensaetze, Teillast kommt zum zweiten nicht dazu
    const int beta = knoten.indexOf("90002|11|a");
    QVERIFY(beta >= 0);
    QCOMPARE(knoten.mid(beta - 1, 5),
             QStringList({"90001|11|", "90002|11|a", "90002|11|b", "90003|11|", "90003|16|"}));
    QVERIFY(!knoten.contains("90005|11|x"));   // ohne Betriebsfall
    QVERIFY(knoten.contains("90005|11|"));
    QVERIFY(knoten.indexOf("90005|11|") < knoten.indexOf("90001|11|"));
    int einzeln = 0;
    for (const Waermeerzeuger &we : ganz)
        if (we.GeraetId == 90001)
            ++einzeln;
    QCOMPARE(einzeln, 3);
}

void TstSchnellauswahl::filterKlausel_data()
{
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("zusatz");
    QTest::newRow("alles offen") << 0 << -1 << 0 << 0 << "";
    QTest::newRow("alle Kriterien") << 3 << 11 << 5 << 12 << " AND Opt_Kat=3 AND Brst=11 AND QN>=5 AND QN<=12";
    QTest::newRow("Brennstoff 0 zaehlt") << 0 << 0 << 0 << 0 << " AND Brst=0";
    QTest::newRow("nur obere Grenze") << 0 << -1 << 0 << 50 << " AND QN<=50";
}

void TstSchnellauswahl::filterKlausel()
{
    QFETCH(int, kategorie);
    QFETCH(int, brennstoff);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, zusatz);
    QCOMPARE(Schnellauswahl::filterKlausel(kategorie, brennstoff, von, bis),
             QStringLiteral("(dbgesch>0 OR dboffen>0 OR dbteillast>0 OR keinkz>0)") + zusatz);
}

void TstSchnellauswahl::filtern_data()
{
    QTest::addColumn<QString>("hersteller");
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::newRow("alle") << QString() << 0 << -1 << 0 << 0;
    QTest::newRow("Kategorie 4 (Pelletofen)") << QString() << 4 << -1 << 0 << 0;
    QTest::newRow("Holz 5 bis 8 kW") << QString() << 0 << 11 << 5 << 8;
    QTest::newRow("genau 6 kW") << QString() << 0 << -1 << 6 << 6;
    QTest::newRow("ein Hersteller") << alle.at(alle.size() / 2).Hersteller << 0 << -1 << 0 << 0;
}

// Der Filter gegen eine Datenbankabfrage mit derselben Bedingung: beide
// finden dieselben Wertesaetze (die Kategorie als ID, nicht als Position).
void TstSchnellauswahl::filtern()
{
    QFETCH(QString, hersteller);
    QFETCH(int, kategorie);
    QFETCH(int, brennstoff);
    QFETCH(int, von);
    QFETCH(int, bis);
    Schnellauswahl::Kriterien k;
    k.hersteller = hersteller;
    k.kategorieId = kategorie;
    k.brennstoff = brennstoff;
    k.von = von;
    k.bis = bis;
    QSet<int> gefiltert;
    for (const Waermeerzeuger &we : Schnellauswahl::filtern(alle, k))
        gefiltert.insert(we.WerteId[we.geschlossen ? 0 : (we.offen ? 2 : 1)]);

    // Der Wertesatz, der den geschlossenen Betrieb (sonst den einzigen) traegt
    QString sql = QStringLiteral("SELECT WerteId FROM Werte INNER JOIN Geraete ON MirvaId=Geraet INNER JOIN "
                                 "Hersteller ON Id=HrstId WHERE (DBGesch<>0 OR (DBOffen<>0 AND NOT EXISTS (SELECT 1 "
                                 "FROM Werte w WHERE w.Geraet=Werte.Geraet AND w.BRST=Werte.BRST AND "
                                 "w.Bemerkung=Werte.Bemerkung AND (w.DBGesch<>0))) OR (DBTeilLast<>0 AND NOT EXISTS "
                                 "(SELECT 1 FROM Werte w WHERE w.Geraet=Werte.Geraet AND w.BRST=Werte.BRST AND "
                                 "w.Bemerkung=Werte.Bemerkung AND (w.DBGesch<>0 OR w.DBOffen<>0))))");
    QVariantList werte;
    if (!hersteller.isEmpty()) {
        sql += " AND trim(Name)=?";
        werte << hersteller;
    }
    if (kategorie > 0)
        sql += QStringLiteral(" AND OPT_KAT=%1").arg(kategorie);
    if (brennstoff >= 0)
        sql += QStringLiteral(" AND BRST=%1").arg(brennstoff);
    // Die Leistung zaehlt im geschlossenen Betrieb (sonst 0)
    if (von > 0)
        sql += QStringLiteral(" AND DBGesch<>0 AND QN>=%1").arg(von);
    if (bis > 0)
        sql += QStringLiteral(" AND (DBGesch=0 OR QN<=%1)").arg(bis);
    QSqlQuery q = FstDatenbank::abfrage(FstDatenbank::zefrolVerbindung, sql, werte);
    QSet<int> erwartet;
    while (q.next())
        erwartet.insert(q.value(0).toInt());
    QVERIFY(!erwartet.isEmpty());
    QCOMPARE(gefiltert, erwartet);
}

// Der Suchbaum: Hersteller mit Typen und Wertesaetzen der Bedingung
void TstSchnellauswahl::baumDerSuche()
{
    const QList<Schnellauswahl::BaumHersteller> b = Schnellauswahl::baum(Schnellauswahl::filterKlausel(0, 13, 0, 0));
    QVERIFY(!b.isEmpty());
    int wertesaetze = 0;
    for (const auto &h : b) {
        QVERIFY2(!h.typen.isEmpty(), qPrintable(h.name));
        for (const auto &t : h.typen) {
            QVERIFY(!t.wertesaetze.isEmpty());
            wertesaetze += t.wertesaetze.size();
        }
    }
    QSqlQuery q = FstDatenbank::abfrage(FstDatenbank::zefrolVerbindung,
                                        "SELECT count(*) FROM Werte WHERE BRST=13 AND (dbgesch>0 OR dboffen>0 OR "
                                        "dbteillast>0 OR keinkz>0)");
    QVERIFY(q.next());
    QCOMPARE(wertesaetze, q.value(0).toInt());
    // Namen geordnet, wie die Abfrage "order by name"
    for (int i = 1; i < b.size(); ++i)
        QVERIFY(b.at(i - 1).name <= b.at(i).name);
    QCOMPARE(Schnellauswahl::kategorien().size(), 14);
}

// Der ganze Lauf ueber die ausgelieferte Datenbank findet genau die
// Feuerstaetten, die eine Schleife mit je einer eigenen Rechnung (Projekttext
// gelesen und gerechnet wie "zefrol -t") findet, mit denselben Werten; das
// Projekt bleibt unberuehrt.
void TstSchnellauswahl::laufWieEigeneRechnung()
{
    Projekt vorlage;
    Schnellauswahl::vorgabenSetzen(vorlage);
    const QString vorher = vorlage.alsText();
    QVector<int> indizes;
    for (int i = 0; i < alle.size(); ++i)
        indizes << i;
    QMap<int, FstOptimierung::Pruefung> lauf;
    int letzteFolge = -1;
    bool folgeOk = true;
    // Frisch geoeffnete Datenbank: nichts ist aus einer frueheren Rechnung
    // nachgeschlagen.
    FstDatenbank::schliessen();
    QVERIFY(FstDatenbank::instance());
    saWarnungen().clear();
    const QtMessageHandler vorherHandler = qInstallMessageHandler(saWarnungMerken);
    const Schnellauswahl::LaufErgebnis erg = Schnellauswahl::rechnen(
        vorlage, alle, indizes, [&](const QVector<Schnellauswahl::Ergebnis> &neu, int, int gesamt) {
            for (const auto &e : neu) {
                folgeOk = folgeOk && e.index == letzteFolge + 1;   // in Kandidatenfolge
                letzteFolge = e.index;
                lauf.insert(e.index, e.pruefung);
            }
            return gesamt == alle.size();
        });
    qInstallMessageHandler(vorherHandler);
    QVERIFY2(saWarnungen().isEmpty(), qPrintable(saWarnungen().join('\n')));
    QVERIFY(!erg.angehalten);
    QVERIFY(folgeOk);
    QCOMPARE(lauf.size(), alle.size());
    QCOMPARE(vorlage.alsText(), vorher);

    int gefunden = 0, zwei = 0;
    for (int i = 0; i < alle.size(); ++i) {
        Projekt q = vorlage;
        q.waermeerzeuger = alle.at(i);
        const bool beide = q.waermeerzeuger.geschlossen && q.waermeerzeuger.offen;
        QList<QStringList> faelle{konsolenWerte(q.alsText())};
        if (beide) {
            q.waermeerzeuger.BW = 2;
            faelle << konsolenWerte(q.alsText());
            ++zwei;
        }
        const FstOptimierung::Pruefung &e = lauf.value(i);
        bool alleOk = true, einer = false, keinerGerechnet = true;
        for (int f = 0; f < faelle.size(); ++f) {
            const QStringList &w = faelle.at(f);
            const bool ok = !w.isEmpty() && w.last() == QLatin1String("ja");
            alleOk = alleOk && ok;
            einer = einer || ok;
            keinerGerechnet = keinerGerechnet && w.isEmpty();
            // Eine nicht rechenbare Feuerstaette zeigt einen Strich, nicht die
            // Werte der vorigen.
            const QString pz = w.isEmpty() ? QStringLiteral("\u2013") : ohneMinusNull(w.at(0));
            QVERIFY2(ohneMinusNull(e.pz.split('\n').value(f)) == pz,
                     qPrintable(QStringLiteral("%1 %2: %3 statt %4 %5")
                                    .arg(alle.at(i).Hersteller, alle.at(i).typBezeichnung(), e.pz, pz, e.bemerkung)));
            if (!w.isEmpty()) {
                QCOMPARE(ohneMinusNull(e.pb.split('\n').value(f)), ohneMinusNull(w.at(1)));
                QCOMPARE(ohneMinusNull(e.tiob.split('\n').value(f)), ohneMinusNull(w.at(2)));
            }
        }
        // Rechnet die Konsole keinen Fall, ist die Zeile nicht berechnet
        QCOMPARE(e.code, keinerGerechnet ? 3 : (alleOk ? 0 : (einer ? 1 : 2)));
        // Bemerkung: die Betriebsfaelle, dann je Fall ohne ausreichenden Zug
        // der Grund mit Zug und notwendigem Foerderdruck (wie in der
        // Feuerstaettenliste; bei zwei Faellen mit verschiedenen Gruenden
        // mit dem Fall davor)
        const QString faelleText = beide ? QStringLiteral("geschlossen\noffen")
                                         : (alle.at(i).offen ? QStringLiteral("offen") : QString());
        QStringList zeilen = e.bemerkung.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList faelleZeilen = faelleText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.mid(0, faelleZeilen.size()), faelleZeilen);
        zeilen = zeilen.mid(faelleZeilen.size());
        bool zugFehlt = false;
        for (const QStringList &w : faelle)
            zugFehlt = zugFehlt || (!w.isEmpty() && ohneMinusNull(w.at(0)).startsWith(QLatin1Char('-')));
        const bool mitZuggrund = std::any_of(zeilen.cbegin(), zeilen.cend(), [](QString z) {
            for (const QString &fall : { QStringLiteral("geschlossen: "), QStringLiteral("offen: ") })
                if (z.startsWith(fall))
                    z.remove(0, fall.size());
            return z.startsWith(QStringLiteral("Zug ")) && z.contains(QStringLiteral("notwendiger Förderdruck"));
        });
        QCOMPARE(mitZuggrund, zugFehlt);
        if (einer)
            ++gefunden;
    }
    qInfo("%d Feuerstaetten, %d passen, %d mit zwei Betriebsfaellen", int(alle.size()), gefunden, zwei);
    // Der Standardschornstein trennt: manche passen, manche nicht
    QVERIFY(gefunden > 0 && gefunden < alle.size());
    QVERIFY(zwei > 0);
}

// Drei Feuerstaetten (passend, unpassend, geschlossen und offen) gegen das
// Programm selbst: "zefrol -t" auf einem Projekt mit dieser Feuerstaette gibt
// dieselben Werte wie die Zeile des Laufs.
void TstSchnellauswahl::laufWieKonsole()
{
    Projekt vorlage;
    Schnellauswahl::vorgabenSetzen(vorlage);
    QVector<int> indizes;
    for (int i = 0; i < alle.size(); ++i)
        indizes << i;
    QMap<int, FstOptimierung::Pruefung> lauf;
    Schnellauswahl::rechnen(vorlage, alle, indizes, [&](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
        for (const auto &e : neu)
            lauf.insert(e.index, e.pruefung);
        return true;
    });
    int passend = -1, unpassend = -1, zwei = -1;
    for (int i = 0; i < alle.size(); ++i) {
        const FstOptimierung::Pruefung &e = lauf.value(i);
        if (alle.at(i).geschlossen && alle.at(i).offen) {
            if (zwei < 0)
                zwei = i;
        } else if (e.code == 0 && passend < 0) {
            passend = i;
        } else if (e.code == 2 && unpassend < 0 && !e.pz.contains(QStringLiteral("\u2013"))) {
            unpassend = i;
        }
    }
    QVERIFY(passend >= 0 && unpassend >= 0 && zwei >= 0);
    for (int i : {passend, unpassend, zwei}) {
        Projekt q = vorlage;
        q.waermeerzeuger = alle.at(i);
        const int faelle = alle.at(i).offen && alle.at(i).geschlossen ? 2 : 1;
        for (int f = 0; f < faelle; ++f) {
            if (f == 1)
                q.waermeerzeuger.BW = 2;
            const QString datei = umgebung.pfad(QStringLiteral("konsole%1_%2.zef").arg(i).arg(f));
            QVERIFY(q.speichern(datei));
            QProcess prozess;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DISPLAY");
            prozess.setProcessEnvironment(env);
            prozess.start(QStringLiteral(ZEFROL_PROGRAMM), {"-t", datei});
            QVERIFY2(prozess.waitForFinished(60000), qPrintable(prozess.errorString()));
            QCOMPARE(prozess.exitCode(), 0);
            const QStringList zeilen = QString::fromLatin1(prozess.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            const FstOptimierung::Pruefung &e = lauf.value(i);
            const QStringList spalten{e.pz, e.pb, e.tiob};
            for (int k = 0; k < 3; ++k)
                QCOMPARE(ohneMinusNull(spalten.at(k).split('\n').value(f)),
                         ohneMinusNull(zeilen.value(k).replace('.', ',')));
        }
    }
}

// Anhalten: die Rueckmeldung sagt "halt", der Lauf kehrt rasch zurueck,
// liefert nichts mehr und die Vorlage bleibt unberuehrt.
void TstSchnellauswahl::anhalten()
{
    Projekt vorlage;
    Schnellauswahl::vorgabenSetzen(vorlage);
    const QString vorher = vorlage.alsText();
    QList<Waermeerzeuger> viele;
    while (viele.size() < 4000)
        viele += alle;
    QVector<int> indizes;
    for (int i = 0; i < viele.size(); ++i)
        indizes << i;
    int gesehen = 0, meldungen = 0;
    QElapsedTimer uhr;
    qint64 haltBei = -1;
    const Schnellauswahl::LaufErgebnis erg = Schnellauswahl::rechnen(
        vorlage, viele, indizes, [&](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
            gesehen += neu.size();
            if (++meldungen == 2) {
                uhr.start();
                haltBei = gesehen;
                return false;
            }
            return true;
        }, 2);
    const qint64 ms = uhr.elapsed();
    QVERIFY(haltBei >= 0);
    QVERIFY(erg.angehalten);
    QCOMPARE(gesehen, int(haltBei));
    QVERIFY2(gesehen < viele.size(), qPrintable(QString::number(gesehen)));
    // Nach dem Halt rechnet jeder der zwei Threads hoechstens seinen
    // laufenden Kandidaten zu Ende (je Kandidat Mikrosekunden im
    // Release-Bau, siehe bench_schnellauswahl); die Zeit selbst haengt an
    // der Last der Maschine und wird nur gemeldet.
    QVERIFY(erg.fertigBeimHalt >= 0);
    QVERIFY2(erg.gerechnet <= erg.fertigBeimHalt + 2,
             qPrintable(QStringLiteral("%1 nach %2").arg(erg.gerechnet).arg(erg.fertigBeimHalt)));
    QVERIFY(erg.gerechnet < viele.size());
    qInfo("Halt nach %lld ms", ms);
    QCOMPARE(vorlage.alsText(), vorher);
}

// Die Eingabepruefung nennt Fehler der Abgasanlage, nicht der Probe.
void TstSchnellauswahl::eingabeFehler()
{
    Projekt p;
    Schnellauswahl::vorgabenSetzen(p);
    Waermeerzeuger probe = alle.first();
    probe.Tab[probe.fall()] = 0.0;   // Probe ohne Abgastemperatur
    QCOMPARE(Schnellauswahl::eingabeFehler(p, probe), QString());
    p.schAbschnitte[0].Seite1 = 0.0;  // Schornstein ohne Querschnitt
    const QString f = Schnellauswahl::eingabeFehler(p, alle.first());
    QVERIFY2(!f.isEmpty() && !f.contains('#'), qPrintable(f));

    // Eine negative Hoehe aus einer .vuv: dieselbe Zeile der Wertebereiche
    // wie Feld und Rechnung (vorher wurde sie gerechnet)
    Projekt q;
    Schnellauswahl::vorgabenSetzen(q);
    q.schAbschnitte[0].Hoehe = -1.0;
    QCOMPARE(Schnellauswahl::eingabeFehler(q, alle.first()), wb::bereich(wb::SchHoehe).meldung(-1.0));
}

// Luft-Abgas-System mit waagerechtem Zuluftschacht von 0,125 m, die Abgasleitung
// darin so gross wie der Stutzen (Wand 2 mm): ein Stutzen von 0,15 m passt
// nicht hinein, einer von 0,08 m schon. Die Pruefung beurteilt die Anlage:
// sie haelt nicht an der ersten Feuerstaette an, solange eine passt. Passt
// keine, nennt die Meldung beide Querschnitte und den Unterschied
// (0,15 + 2 x 0,002 - 0,125 = 0,029 m).
void TstSchnellauswahl::eingabeFehlerLas()
{
    Projekt p;
    QString fehler;
    QVERIFY2(p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef"), &fehler), qPrintable(fehler));
    QList<Waermeerzeuger> gross, beide;
    for (const Waermeerzeuger &we : qAsConst(alle)) {
        if (we.StutzenForm == 0 && qFuzzyCompare(we.StutzenAbm1, 0.15) && gross.size() < 3)
            gross << we;
        if (we.StutzenForm == 0 && qFuzzyCompare(we.StutzenAbm1, 0.08) && we.Brst == 2 && beide.isEmpty())
            beide << we;
    }
    QCOMPARE(gross.size(), 3);
    QCOMPARE(beide.size(), 1);
    beide = gross + beide;
    QCOMPARE(Schnellauswahl::eingabeFehler(p, beide, {}), QString());
    QCOMPARE(Schnellauswahl::eingabeFehler(p, beide, {3}), QString());
    const QString f = Schnellauswahl::eingabeFehler(p, beide, {0, 1, 2});
    QVERIFY2(f.startsWith(QStringLiteral("passt nicht in den waagerechten Abschnitt des Zuluftschachtes (Abgasleitung "
                                         "außen rund 0,154 m, Zuluftschacht rund 0,125 m: 29 mm zu groß)")),
             qPrintable(f));
    // Die Vorlage bleibt, wie sie war
    Projekt q;
    QVERIFY(q.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef"), &fehler));
    QCOMPARE(p.alsText(), q.alsText());
}

// "bvwe.lst": leere Zeilen fallen weg, sortiert (Grossbuchstaben zuerst),
// geschrieben und wieder gelesen
void TstSchnellauswahl::bevorzugteListe()
{
    const QString datei = umgebung.pfad("bvwe.lst");
    QVERIFY(schreibeTextDatei(datei, "ofenbau#b\n\nKamin Gärtner#Typ 1\n\nAlpha#2\n"));
    const QStringList liste = Schnellauswahl::bevorzugteLesen(datei);
    QCOMPARE(liste, QStringList({"Alpha#2", "Kamin Gärtner#Typ 1", "ofenbau#b"}));
    QVERIFY(Schnellauswahl::bevorzugteSchreiben(datei, liste));
    QCOMPARE(leseTextDatei(datei), QStringLiteral("Alpha#2\nKamin Gärtner#Typ 1\nofenbau#b\n"));
    QVERIFY(Schnellauswahl::bevorzugteLesen(umgebung.pfad("fehlt.lst")).isEmpty());

    Schnellauswahl::Kriterien k;
    k.bevorzugt = true;
    k.bevorzugteListe = QStringList{alle.at(3).Hersteller + "#" + alle.at(3).Typ};
    const QList<Waermeerzeuger> treffer = Schnellauswahl::filtern(alle, k);
    QVERIFY(!treffer.isEmpty());
    for (const Waermeerzeuger &we : treffer)
        QCOMPARE(we.Hersteller + "#" + we.Typ, k.bevorzugteListe.first());
}

void TstSchnellauswahl::dateiRundreise()
{
    Schnellauswahl::Suchblock b;
    b.kategorie = 3;
    b.hersteller = 5;
    b.herstellerText = "Öfen = Kamine GmbH";
    b.brennstoff = 11;
    b.von = 6;
    b.bis = 12;
    b.nurErfuellte = false;
    Projekt p;
    Schnellauswahl::vorgabenSetzen(p);
    p.Bauherr = "Müller & Söhne";
    const QString text = p.alsText() + Schnellauswahl::suchblockText(b);
    const QString datei = umgebung.pfad("rund.vuv");
    QVERIFY(schreibeTextDatei(datei, text));
    const QString gelesen = leseTextDatei(datei);
    Schnellauswahl::Suchblock c;
    QString m;
    QVERIFY2(Schnellauswahl::dateiPruefen(gelesen, &c, &m), qPrintable(m));
    QCOMPARE(c.kategorie, 3);
    QCOMPARE(c.hersteller, 5);
    QCOMPARE(c.herstellerText, b.herstellerText);
    QCOMPARE(c.brennstoff, 11);
    QCOMPARE(c.von, 6);
    QCOMPARE(c.bis, 12);
    QCOMPARE(c.nurErfuellte, false);
    Projekt q;
    q.lesenText(gelesen);
    QCOMPARE(q.alsText(), p.alsText());
    // Der Block einer neuen Schnellauswahl, Zeile fuer Zeile
    QCOMPARE(Schnellauswahl::suchblockText(Schnellauswahl::Suchblock()),
             QStringLiteral("<Suchkriterien>\nSKKat=0\nSKHer=0\nSKHerT=\nSKBrenn=-1\nSKVon=0\nSKBis=0\n"
                            "SKENCheck=1\n</Suchkriterien>\n"));
}

void TstSchnellauswahl::dateiKaputt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    const QString kopf = "<Projekt>\nBauherr=A\n</Projekt>\n";
    const QString block = "<Suchkriterien>\nSKKat=0\nSKHer=0\nSKHerT=\nSKBrenn=-1\nSKVon=0\nSKBis=0\nSKENCheck=1\n"
                          "</Suchkriterien>\n";
    QTest::newRow("leer") << "" << "falsches Format";
    QTest::newRow("fremde Datei") << "PK\x03\x04 irgendwas\n" << "falsches Format";
    QTest::newRow("Tag klein") << "<projekt>\n" + block << "falsches Format";
    QTest::newRow("Projekt ohne Block") << kopf << "keine Schnellauswahl";
    QTest::newRow("abgeschnitten") << kopf + block.left(40) << "nicht vollständig";
    QTest::newRow("keine Zahl") << kopf + QString(block).replace("SKVon=0", "SKVon=sechs") << "„SKVon“";
    QTest::newRow("Brennstoff 17") << kopf + QString(block).replace("SKBrenn=-1", "SKBrenn=17") << "„SKBrenn“";
    QTest::newRow("Grenze zu gross") << kopf + QString(block).replace("SKBis=0", "SKBis=99999") << "„SKBis“";
    QTest::newRow("Nullzeichen") << kopf + QString(QChar(0)) + block << "Binärdaten";
}

// Fehlt ein Schluessel (Dateien aelterer Fassungen), gilt er als 0, SKHerT
// als leer; die uebrigen bleiben, wie sie stehen.
void TstSchnellauswahl::dateiOhneSchluessel()
{
    const QString kopf = "<Projekt>\nBauherr=A\n</Projekt>\n";
    Schnellauswahl::Suchblock b;
    QString m;
    QVERIFY2(Schnellauswahl::dateiPruefen(kopf + "<Suchkriterien>\nSKKat=3\nSKHer=4\nSKHerT=Ofenbau\nSKVon=6\n"
                                                 "</Suchkriterien>\n",
                                          &b, &m),
             qPrintable(m));
    QCOMPARE(b.kategorie, 3);
    QCOMPARE(b.hersteller, 4);
    QCOMPARE(b.herstellerText, QStringLiteral("Ofenbau"));
    QCOMPARE(b.brennstoff, 0);   // der Brennstoff mit Index 0, nicht "alle"
    QCOMPARE(b.von, 6);
    QCOMPARE(b.bis, 0);
    QCOMPARE(b.nurErfuellte, false);
    QVERIFY(Schnellauswahl::dateiPruefen(kopf + "<Suchkriterien>\n</Suchkriterien>\n", &b, &m));
    QCOMPARE(b.kategorie, 0);
    QCOMPARE(b.herstellerText, QString());
    QCOMPARE(b.von, 0);
}

// Eine beschaedigte oder fremde Datei gibt eine Meldung mit ihrem Namen.
void TstSchnellauswahl::dateiKaputt()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    Schnellauswahl::Suchblock b;
    b.von = 77;
    QString m;
    QVERIFY(!Schnellauswahl::dateiPruefen(text, &b, &m));
    QVERIFY2(m.contains(meldung), qPrintable(m));
    QVERIFY(m.contains("%1"));
    QCOMPARE(b.von, 77);   // nichts uebernommen
}

// Die ausgelieferte Vorlage: kein Platzhalter und keine Marke bleibt, jeder
// Text ist genau einmal maskiert, die Werte stehen in den Zeilen.
void TstSchnellauswahl::druckOhneMarken()
{
    QString vorlage;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/schnellauswahl.xml"), &vorlage));
    Projekt &p = *Projekt::instanz();
    Schnellauswahl::vorgabenSetzen(p);
    p.Bauherr = "Bäcker <&> 100%";
    Schnellauswahl::DruckKriterien k{"Kaminofen", "Alle", "Holz (23,1% Feuchte)", "keine Einschränkungen"};
    QList<Schnellauswahl::DruckZeile> zeilen;
    zeilen << Schnellauswahl::DruckZeile{0, "Ofen & Co", "Typ <A>", "8", "Holz", "1,20", "3,40", "12,00", ""};
    zeilen << Schnellauswahl::DruckZeile{1, "Kamin %Nr%", "B", "12,5", "Holz", "1,00\n-2,00", "3,00\n1,00",
                                         "5,00\n-1,00", "geschlossen\noffen"};
    const QString html = Schnellauswahl::druckSeite(p, vorlage, k, zeilen);
    QVERIFY2(Ausdruck::restPlatzhalter(html).isEmpty(), qPrintable(Ausdruck::restPlatzhalter(html).join(' ')));
    QVERIFY(!html.contains("%TabRow%"));
    QVERIFY(html.contains("Bäcker &lt;&amp;&gt; 100&#37;"));
    QVERIFY(html.contains("Ofen &amp; Co"));
    QVERIFY(html.contains("Typ &lt;A&gt;"));
    QVERIFY(html.contains("Kamin &#37;Nr&#37;"));
    QVERIFY(html.contains("1,00<br>-2,00"));
    QVERIFY(html.contains("geschlossen<br>offen"));
    QVERIFY(html.contains("Holz (23,1&#37; Feuchte)"));
    // helle Toene: die Nummer darauf bleibt auch grau gedruckt lesbar
    QVERIFY(html.contains("\"#c6efce\""));
    QVERIFY(html.contains("\"#ffeb9c\""));
    // Der Abschnitt ist der des Schornsteins (0,18 m), nicht des Verbindungsstuecks
    QVERIFY(html.contains(querschnittTextHtml(0, 0.18, 0.0)));
    QVERIFY(!html.contains("&amp;amp;"));
    // Grundlage mit Fassung; ohne Anschrift keine Zeile "Standort ,"; ohne
    // bekannte Temperatur an der Muendung keine Zeile dafuer
    QVERIFY(html.contains(QStringLiteral("DIN EN 13384-1 mit")));
    QVERIFY(!html.contains(QStringLiteral(">Standort</td>")));
    QVERIFY(!html.contains(QStringLiteral("T<sub>uo</sub>")));
    p.PLZOrt = QStringLiteral("79100 Freiburg");
    k.mitTuo = true;
    k.tuo = -7.25;
    const QString mitOrt = Schnellauswahl::druckSeite(p, vorlage, k, zeilen);
    QVERIFY(mitOrt.contains(QStringLiteral(">Standort</td><td>79100 Freiburg</td>")));
    QVERIFY(mitOrt.contains(QStringLiteral("T<sub>uo</sub></td><td>-7,25 °C</td>")));
}

void TstSchnellauswahl::betriebsweiseWieImFenster_data()
{
    QTest::addColumn<bool>("feucht");
    QTest::addColumn<QString>("hauptprojekt");   // das offene Projekt des Hauptfensters
    QTest::newRow("trocken, Hauptfenster mit Gerät im Überdruck") << false << "brennwertkessel.zef";
    QTest::newRow("feucht, Hauptfenster mit Gerät im Überdruck") << true << "brennwertkessel.zef";
    QTest::newRow("trocken, Hauptfenster mit Kaminofen") << false << "kaminofen_edelstahl.zef";
}

// Der Ausdruck nennt die Betriebsweise, wie das Fenster sie waehlt: trocken
// oder feucht. Unter- oder Ueberdruck haengt von jeder Feuerstaette ab, und
// schon gar nicht vom Projekt des Hauptfensters.
void TstSchnellauswahl::betriebsweiseWieImFenster()
{
    QFETCH(bool, feucht);
    QFETCH(QString, hauptprojekt);
    QVERIFY(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + hauptprojekt));
    Projekt eigenes;
    Schnellauswahl::vorgabenSetzen(eigenes);
    eigenes.schornstein.FUWahl = feucht;
    QString vorlage;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/schnellauswahl.xml"), &vorlage));
    const Schnellauswahl::DruckKriterien k{"Alle", "Alle", "Alle", "keine Einschränkungen"};
    QTextDocument dok;
    dok.setHtml(Schnellauswahl::druckSeite(eigenes, vorlage, k, {}));
    // je Zelle eine Zeile: die Bezeichnung, darunter ihr Wert
    const QStringList zeilen = dok.toPlainText().split(QLatin1Char('\n'));
    const int i = zeilen.indexOf(QStringLiteral("Betriebsweise"));
    QVERIFY(i >= 0 && i + 1 < zeilen.size());
    QCOMPARE(zeilen.at(i + 1), feucht ? QStringLiteral("feucht") : QStringLiteral("trocken"));
    Projekt::instanz()->zuruecksetzen();
}

// Die Temperatur der Temperaturbedingung an der Muendung, wie ein Lauf sie
// nimmt: fuer den Schornstein im Gebaeude ohne Hinterlueftung die der
// Umgebung fuer trockene oder feuchte Betriebsweise; ohne rechenbare
// Feuerstaette keine.
void TstSchnellauswahl::temperaturAnDerMuendung()
{
    Projekt p;
    Schnellauswahl::vorgabenSetzen(p);
    p.umgebung.tuo_trocken.wert = -7.5;
    p.umgebung.tuo_feucht.wert = 2.5;
    double tuo = 99.0;
    QVERIFY(Schnellauswahl::temperaturMuendung(p, alle.mid(0, 5), &tuo));
    QCOMPARE(tuo, -7.5);
    p.schornstein.FUWahl = true;
    QVERIFY(Schnellauswahl::temperaturMuendung(p, alle.mid(0, 5), &tuo));
    QCOMPARE(tuo, 2.5);
    tuo = 99.0;
    QVERIFY(!Schnellauswahl::temperaturMuendung(p, {}, &tuo));
    QCOMPARE(tuo, 99.0);
}

void TstSchnellauswahl::druckZeilenblock_data()
{
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("ohne Zeilen verschwindet der Block") << "A%TabRow%<%Nr%>%TabRow%B" << 0 << "AB";
    QTest::newRow("Zeilen in Folge") << "A%TabRow%<%Nr%:%color1%>%TabRow%B" << 3
                                     << "A<1:#c6efce><2:#ffeb9c><3:#ffc7ce>B";
    QTest::newRow("Urteil in Worten") << "%TabRow%[%Nr%:%Urteil%]%TabRow%" << 3
                                      << "[1:erfüllt][2:in einem Betriebsfall erfüllt][3:NICHT erfüllt]";
    QTest::newRow("mittlere Marke faellt weg") << "%TabRow%[%Nr%%TabRow%|%TabRow%]" << 2 << "[1|[2|]";
    QTest::newRow("ohne Block keine Zeilen") << "A %Nr% B" << 2 << "A %Nr% B";
}

void TstSchnellauswahl::druckZeilenblock()
{
    QFETCH(QString, vorlage);
    QFETCH(int, zeilen);
    QFETCH(QString, erwartet);
    QList<Schnellauswahl::DruckZeile> liste;
    for (int i = 0; i < zeilen; ++i)
        liste << Schnellauswahl::DruckZeile{i, "H", "T", "1", "Holz", "", "", "", ""};
    QCOMPARE(Schnellauswahl::druckSeite(*Projekt::instanz(), vorlage, {}, liste), erwartet);
}

void TstSchnellauswahl::nennleistung_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("text");
    QTest::newRow("beide 0") << 0 << 0 << "keine Einschränkungen";
    QTest::newRow("nur bis") << 0 << 50 << "* bis 50 kW";
    QTest::newRow("nur von") << 20 << 0 << "20 kW bis *";
}

void TstSchnellauswahl::nennleistung()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, text);
    auto feld = [](int x) { return x == 0 ? QStringLiteral("*") : QStringLiteral("%1 kW").arg(x); };
    QCOMPARE(Schnellauswahl::nennleistungText(von, bis, feld(von), feld(bis)), text);
}

void TstSchnellauswahl::cleanupTestCase()
{
    FstDatenbank::schliessen();
}

// Die Schnellauswahl rechnet den Betrieb jeder Feuerstaette (geschlossen,
// offen oder beide), nicht die Teillast. Jede Feuerstaette der Datenbank
// mit Teillastwerten neben einem anderen Betrieb sagt in ihrer Zeile, dass
// die Teillast nicht beurteilt ist, keine andere; der Ausdruck traegt den
// Hinweis in der Zeile und erklaert ihn.
void TstSchnellauswahl::teillastNichtBeurteilt()
{
    Projekt p;
    Schnellauswahl::vorgabenSetzen(p);
    QVector<int> indizes;
    int mitTeillast = 0;
    for (int i = 0; i < alle.size() && indizes.size() < 40; ++i) {
        const Waermeerzeuger &we = alle.at(i);
        const bool offen = we.teillast && (we.geschlossen || we.offen);
        if (offen && mitTeillast < 20) {
            indizes << i;
            ++mitTeillast;
        } else if (!offen && indizes.size() - mitTeillast < 20) {
            indizes << i;
        }
    }
    QVERIFY(mitTeillast >= 5);
    QVector<Schnellauswahl::Ergebnis> ergebnisse;
    Schnellauswahl::rechnen(p, alle, indizes, [&ergebnisse](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
        ergebnisse += neu;
        return true;
    });
    QCOMPARE(ergebnisse.size(), indizes.size());
    QList<Schnellauswahl::DruckZeile> zeilen;
    for (const Schnellauswahl::Ergebnis &e : qAsConst(ergebnisse)) {
        const Waermeerzeuger &we = alle.at(e.index);
        const bool offen = we.teillast && (we.geschlossen || we.offen);
        QCOMPARE(e.pruefung.bemerkung.contains(QStringLiteral("Teillast nicht beurteilt")), offen);
        zeilen << Schnellauswahl::DruckZeile{ e.pruefung.code, we.Hersteller, we.Typ, QString(), QString(),
                                              e.pruefung.pz, e.pruefung.pb, e.pruefung.tiob, e.pruefung.bemerkung };
    }
    QString vorlage;
    QVERIFY(Ausdruck::vorlageLesen(programmDaten("ausdruck/schnellauswahl.xml"), &vorlage));
    const QString html = Schnellauswahl::druckSeite(p, vorlage, Schnellauswahl::DruckKriterien(), zeilen);
    QCOMPARE(html.count(QStringLiteral("Teillast nicht beurteilt")), mitTeillast + 1);
    QVERIFY(html.contains(QStringLiteral("Nachweis bei kleinster Wärmeleistung nach DIN EN 13384-1")));
}

QTEST_GUILESS_MAIN(TstSchnellauswahl)
#include "tst_schnellauswahl.moc"
