// Hoehendatenbank: Postleitzahlbereiche, Namenssuche mit Sonderzeichen,
// naechste Hoehenpunkte; die gebaute "ghoehe3.sdb" und eine kleine eigene.
#include "datenbank/geohoehe.h"
#include "kern/global.h"
#include "testumgebung.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextCodec>
#include <QtTest>

#include <cmath>

class TstGeoHoehe : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

    // Kleine Datenbank mit bekannten Zeilen (Koordinaten in km)
    static void baueTestDb(const QString &datei)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bau");
        db.setDatabaseName(datei);
        QVERIFY(db.open());
        QSqlQuery q(db);
        const char *sql[] = {
            "CREATE TABLE PlzOrt (PLZ INTEGER, Ort TEXT, Amt TEXT, rmx REAL, rmy REAL)",
            "CREATE TABLE ghoehe (Ort TEXT, ghoehe REAL, rmx REAL, rmy REAL)",
            "INSERT INTO PlzOrt VALUES (1067,'Dresden','',100,100)",
            "INSERT INTO PlzOrt VALUES (79100,'Freiburg','',0,0)",
            "INSERT INTO PlzOrt VALUES (79199,'Kirchzarten','',0,0)",
            "INSERT INTO PlzOrt VALUES (12345,'O''Neill-Dorf','',0,0)",
            "INSERT INTO PlzOrt VALUES (12346,'Ohne','',0,0)",
            "INSERT INTO PlzOrt VALUES (12347,'50%Stadt','',0,0)",
            "INSERT INTO PlzOrt VALUES (12348,'50xStadt','',0,0)",
            "INSERT INTO PlzOrt VALUES (12349,'A_B','',0,0)",
            "INSERT INTO PlzOrt VALUES (12350,'AxB','',0,0)",
            "INSERT INTO PlzOrt VALUES (12351,'Mitte','Amtsdorf',0,0)",
            "INSERT INTO PlzOrt VALUES (12352,'Unteramtsdorf','',0,0)",
            "INSERT INTO ghoehe VALUES ('Nah',300,1,1)",
            "INSERT INTO ghoehe VALUES ('Nah',300,1,1)",
            "INSERT INTO ghoehe VALUES ('Mittel',400,5,0)",
            "INSERT INTO ghoehe VALUES ('Rand x',500,25,0)",
            "INSERT INTO ghoehe VALUES ('Rand y',500,0,-25)",
            "INSERT INTO ghoehe VALUES ('Innen',600,24.9,24.9)",
        };
        for (const char *s : sql)
            QVERIFY2(q.exec(QLatin1String(s)), s);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("bau");
    }

    static void schliessen()
    {
        QSqlDatabase::database(GeoHoehe::verbindungsName, false).close();
        QSqlDatabase::removeDatabase(GeoHoehe::verbindungsName);
    }

    // Der Wert eines Schluessels der Projektdatei (erste Zeile "schluessel=…",
    // Windows-1252)
    static QString kopfZeile(const QString &datei, const QString &schluessel)
    {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QString text = QTextCodec::codecForName("Windows-1252")->toUnicode(f.readAll());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(?m)^") + schluessel + QStringLiteral("=([^\\r\\n]*)")).match(text);
        return m.captured(1);
    }

    static QStringList namen(const QVector<GeoHoehe::Ort> &orte)
    {
        QStringList l;
        for (const auto &o : orte)
            l << o.ort;
        l.sort();
        return l;
    }

private slots:
    void initTestCase()
    {
        global = new Global;
        global->RDBDir = umgebung.pfad();
        baueTestDb(umgebung.pfad("ghoehe3.sdb"));
    }

    void plzBereich_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::newRow("zwei Ziffern") << "79" << true << 79000 << 79999;
        QTest::newRow("fuehrende Null") << "012" << true << 1200 << 1299;
        QTest::newRow("zwei Nullen") << "00" << true << 0 << 999;
        QTest::newRow("vollstaendig") << "12345" << true << 12345 << 12345;
        QTest::newRow("mit Null vollstaendig") << "01067" << true << 1067 << 1067;
        QTest::newRow("sechs Ziffern") << "123456" << true << 123456 << 123456;
        QTest::newRow("Name") << "Frei" << false << 0 << 0;
        QTest::newRow("gemischt") << "79a" << false << 0 << 0;
    }
    void plzBereich()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, von);
        QFETCH(int, bis);
        int lo = 0, hi = 0;
        QCOMPARE(GeoHoehe::plzBereich(text, &lo, &hi), ok);
        if (ok) {
            QCOMPARE(lo, von);
            QCOMPARE(hi, bis);
        }
    }

    void suche()
    {
        int von, bis;
        QVERIFY(GeoHoehe::plzBereich("01067", &von, &bis));
        auto orte = GeoHoehe::orteNachPlz(von, bis);
        QCOMPARE(orte.size(), 1);
        QCOMPARE(orte[0].ort, QString("Dresden"));
        QCOMPARE(GeoHoehe::plzText(orte[0].plz), QString("01067"));
        QVERIFY(GeoHoehe::plzBereich("79", &von, &bis));
        QCOMPARE(GeoHoehe::orteNachPlz(von, bis).size(), 2);
        QCOMPARE(GeoHoehe::orteNachPlz(von, bis, 1).size(), 1);
    }

    // Sonderzeichen im Suchtext gelten woertlich; Suche am Anfang von Ort
    // oder Amt, ASCII ohne Gross-/Kleinschreibung.
    void namensSuche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Apostroph") << "O'N" << QStringList{"O'Neill-Dorf"};
        QTest::newRow("Prozent") << "50%" << QStringList{"50%Stadt"};
        QTest::newRow("Unterstrich") << "A_" << QStringList{"A_B"};
        QTest::newRow("Backslash") << "A\\" << QStringList{};
        QTest::newRow("klein") << "freib" << QStringList{"Freiburg"};
        QTest::newRow("Amt") << "Amts" << QStringList{"Mitte"};
        QTest::newRow("nur Anfang") << "amtsdorf" << QStringList{"Mitte"};
        QTest::newRow("Prozent allein") << "%" << QStringList{};
    }
    void namensSuche()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        QCOMPARE(namen(GeoHoehe::orteNachName(text)), erwartet);
        QCOMPARE(namen(GeoHoehe::orteNachName(text, 0, true)), erwartet);
    }

    void naechstePunkte()
    {
        // Rand bei genau 25 km ausgeschlossen, doppelte Zeilen einmal
        const auto p = GeoHoehe::naechstePunkte(0, 0, 10);
        QStringList n;
        for (const auto &m : p)
            n << m.ort;
        QCOMPARE(n, QStringList({"Nah", "Mittel", "Innen"}));
        QCOMPARE(p[0].diffx, -1.0);
        QCOMPARE(p[1].abstand(), 5.0);
        QCOMPARE(p[0].hoehe, 300.0);
        QCOMPARE(GeoHoehe::naechstePunkte(0, 0, 2).size(), 2);
    }

    // Fehlt die Datei, bleibt die Verbindung zu und es entsteht keine leere
    // Datenbank.
    void fehlendeDatei()
    {
        schliessen();
        const QString alt = global->RDBDir;
        global->RDBDir = umgebung.pfad("fehlt");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Fehler beim Öffnen von Datenbank gHöhe: \".*\"$"));
        QVERIFY(!GeoHoehe::oeffnen().isOpen());
        QVERIFY(!QFile::exists(umgebung.pfad("fehlt/ghoehe3.sdb")));
        QVERIFY(GeoHoehe::orteNachName("Fr").isEmpty());
        schliessen();
        global->RDBDir = alt;
    }

    // Jedes Beispiel und jede Projektdatei der Testdaten, die einen
    // Standort nennt ("PLZ Ort", der Ort so, wie die Datenbank ihn unter der
    // Postleitzahl fuehrt), liegt auf der Hoehe, mit der sie rechnet: die
    // Hoehe, die die Hoehenabfrage fuer den naechsten Messpunkt des Orts
    // uebernimmt (ganze Meter, abgeschnitten). Das Telefon hat die Vorwahl
    // des Orts.
    void standorteAufIhrerHoehe_data()
    {
        QTest::addColumn<QString>("datei");
        QStringList dateien;
        for (const QString &d : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({QStringLiteral("*.zef")}))
            dateien << QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + d;
        for (const QString &d : QDir(QStringLiteral(ZEFROL_TESTDATA_DIR)).entryList({QStringLiteral("*.zef")}))
            dateien << QStringLiteral(ZEFROL_TESTDATA_DIR "/") + d;
        int mitOrt = 0;
        for (const QString &d : qAsConst(dateien)) {
            if (kopfZeile(d, QStringLiteral("PLZOrt")).trimmed().isEmpty())
                continue;
            QTest::newRow(qPrintable(QFileInfo(d).fileName())) << d;
            ++mitOrt;
        }
        QVERIFY(mitOrt >= 12);
    }

    void standorteAufIhrerHoehe()
    {
        QFETCH(QString, datei);
        // Die Vorwahlen der Orte, an denen Beispiele und Testdaten stehen
        static const QMap<QString, QString> vorwahl = {
            {QStringLiteral("Bad Füssing"), QStringLiteral("08531")},
            {QStringLiteral("Bundorf"), QStringLiteral("09763")},
            {QStringLiteral("Glashütte"), QStringLiteral("035053")},
            {QStringLiteral("Haina"), QStringLiteral("06456")},
            {QStringLiteral("Lichtentanne"), QStringLiteral("0375")},
            {QStringLiteral("Mürlenbach"), QStringLiteral("06594")},
            {QStringLiteral("Neuenbürg"), QStringLiteral("07082")},
            {QStringLiteral("Oerlenbach"), QStringLiteral("09725")},
            {QStringLiteral("Reinsdorf"), QStringLiteral("0375")},
            {QStringLiteral("Schwäbisch Gmünd"), QStringLiteral("07171")},
            {QStringLiteral("Westerburg"), QStringLiteral("02663")},
            {QStringLiteral("Zweiflingen"), QStringLiteral("07948")}};
        const QRegularExpressionMatch standort =
            QRegularExpression(QStringLiteral("^(\\d{5}) (.+)$")).match(kopfZeile(datei, QStringLiteral("PLZOrt")));
        QVERIFY2(standort.hasMatch(), qPrintable(kopfZeile(datei, QStringLiteral("PLZOrt"))));
        bool ok = false;
        const double hoehe = kopfZeile(datei, QStringLiteral("GeoHoehe")).toDouble(&ok);
        QVERIFY(ok);

        schliessen();
        const QString alt = global->RDBDir;
        global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
        const int plz = standort.captured(1).toInt();
        GeoHoehe::Ort ort;
        for (const GeoHoehe::Ort &o : GeoHoehe::orteNachPlz(plz, plz))
            if (o.ort == standort.captured(2))
                ort = o;
        const QVector<GeoHoehe::Messpunkt> punkte = GeoHoehe::naechstePunkte(ort.rmx, ort.rmy, 1);
        schliessen();
        global->RDBDir = alt;
        QVERIFY2(!ort.ort.isEmpty(), qPrintable(standort.captured(0) + QStringLiteral(" nicht in der Höhendatenbank")));
        QCOMPARE(punkte.size(), 1);
        QCOMPARE(std::trunc(punkte.first().hoehe), hoehe);
        QVERIFY2(vorwahl.contains(ort.ort), qPrintable(ort.ort));
        const QString telefon = kopfZeile(datei, QStringLiteral("Telefon"));
        QVERIFY2(telefon.startsWith(vorwahl.value(ort.ort) + QLatin1Char(' ')), qPrintable(telefon));
    }

    // Die gebaute Datenbank aus den offenen Daten
    void gebauteDatenbank()
    {
        schliessen();
        const QString alt = global->RDBDir;
        global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
        QSqlDatabase db = GeoHoehe::oeffnen();
        QVERIFY(db.isOpen());
        int von, bis;
        QVERIFY(GeoHoehe::plzBereich("01067", &von, &bis));
        const auto dresden = GeoHoehe::orteNachPlz(von, bis);
        QVERIFY(!dresden.isEmpty());
        QCOMPARE(dresden[0].ort, QString("Dresden"));
        const auto punkte = GeoHoehe::naechstePunkte(dresden[0].rmx, dresden[0].rmy, 6);
        QCOMPARE(punkte.size(), 6);
        QCOMPARE(punkte[0].ort, QString("Dresden"));
        QVERIFY(punkte[0].hoehe > 100 && punkte[0].hoehe < 130);
        QVERIFY(GeoHoehe::orteNachName("Freiburg", 20).size() > 0);
        // schreibgeschuetzt
        QSqlQuery q(db);
        QVERIFY(!q.exec("DELETE FROM ghoehe"));
        schliessen();
        global->RDBDir = alt;
    }
};

QTEST_GUILESS_MAIN(TstGeoHoehe)
#include "tst_geohoehe.moc"
