// Abgassysteme: Textblock von "usersysteme.ini" (Lesen, Schreiben,
// Rundreise, Zeilenumbrueche), Ausfuehrungen, Ausfuehrungen aus QUERSCHN,
// Ergaenzung der Querschnittstabelle (Schichtrechnung, Kennwerte, Probe),
// Baum der Systeme (Marken, Schrift, Kopf, Entfernen, Suche).
#include <QtTest>

#include "kern/hilfsfunktione.h"
#include "datenbank/systemedatenbank.h"
#include "datenbank/systemeitem.h"
#include "datenbank/systememodel.h"
#include "testumgebung.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>

namespace {

// Tests the flue system items, their text block format, the variants read from QUERSCHN, the
// values added to that table and the tree model. The database tests open a SQLite file under the
// one connection name held here, and the code under test is handed no connection, so both sides
// have to meet on this name. Helpers create, query and close the connection, and closing runs
// after every test, so no test inherits an open database. The model tests need no database and
// build their items in memory or from text.
const char *const verbindung = "PalvaskDB";

// Kleine Herstellerdatenbank mit den Spalten, die die Systeme lesen
void kleineDatenbank(const QString &pfad, const QStringList &zeilen)
{
    {
        // The handle and the query live only in this inner block. Later access goes through the
        // connection name, so nothing still refers to the connection when schliessen removes it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(verbindung));
        db.setDatabaseName(pfad);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // QUERSCHN is created without WdwInnen, WdwAussen, DickeInnen and DickeAussen. It thus
        // looks like a table that still has to be extended; a test that needs these columns from
        // the start adds them with its own statements.
        const QStringList ddl = {
            "CREATE TABLE BAUART (SYSNR INTEGER PRIMARY KEY, HERSTELLER INTEGER, BEZEICHNUN TEXT, "
            "LAS_HL INTEGER DEFAULT 0, LAS_NHL INTEGER DEFAULT 0)",
            "CREATE TABLE QUERSCHN (NR INTEGER PRIMARY KEY, SYSNR INTEGER, QFORM INTEGER DEFAULT 0, "
            "WEITE1 REAL DEFAULT 0, WEITE2 REAL DEFAULT 0, QFORM_S INTEGER DEFAULT 0, W1_S REAL DEFAULT 0, "
            "W2_S REAL DEFAULT 0, S1 INTEGER DEFAULT 0, W1 REAL DEFAULT 0, S2 INTEGER DEFAULT 0, W2 REAL DEFAULT 0, "
            "S3 INTEGER DEFAULT 0, W3 REAL DEFAULT 0, S4 INTEGER DEFAULT 0, W4 REAL DEFAULT 0, "
            "S5 INTEGER DEFAULT 0, W5 REAL DEFAULT 0)",
            "CREATE TABLE MATKENNW (NR INTEGER PRIMARY KEY, MATNR INTEGER, WDW REAL DEFAULT 0, WLZ REAL DEFAULT 0)"};
        // The table definitions run first because the callers' rows insert into them. The failing
        // statement goes into the message, as the loop alone would not show which one it was.
        for (const QString &s : ddl + zeilen)
            QVERIFY2(q.exec(s), qPrintable(s + ": " + q.lastError().text()));
    }
}

// Qt wants no live handle or query on a connection when it is removed, so the handle ends with the
// inner block before removeDatabase runs. Calling this without an existing connection does
// nothing, which matters because cleanup also runs after tests that never opened one or have
// closed it already.
void schliessen()
{
    {
        // The false keeps the lookup from opening a closed connection just to close it again.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(verbindung), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(verbindung));
}

// Returns the first row of the result, one entry per column. A failed statement and an empty
// result both give an empty list, so value(0) on it is a null variant.
QVariantList zeile(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(QLatin1String(verbindung), false));
    QVariantList l;
    if (q.exec(sql) && q.next())
        for (int i = 0; i < q.record().count(); ++i)
            l << q.value(i);
    return l;
}

} // namespace

// The test environment lives as long as the test object, so files stay from one test to the next.
// Each database test therefore uses its own file name, and the one that runs twice with the same
// name removes its file first.
class TstSysteme : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    // QtTest calls this after each test function and each data row, also when a check has ended
    // the test early. The next addDatabase thus finds the name free.
    void cleanup() { schliessen(); }

    void blockRundreise()
    {
        SystemeItem s;
        s.Hersteller = "Eigenbau";
        s.Typ = "Doppelwand 30";
        s.Beschreibung = "T400 N1 D";
        s.Dicke = 0.03;
        s.WdW = 0.4;
        s.Rauhigkeit = 0.001;
        s.FU = true;
        s.hasLAS = true;
        s.DickeA = 0.05;
        // More digits than the block keeps: numbers are written with six significant digits, so
        // this one appears as 0.123457.
        s.WdWA = 0.123456789;
        s.RauhigkeitA = 0.005;
        s.RauhigkeitIA = 0.003;
        // Set only to show that the database number does not survive the round trip; the item read
        // back has -1.
        s.SYSNR = 17;
        // One variant with ten parts and one with three. In the block "$" separates variants and
        // "#" the parts of one variant.
        s.ausfuehrungen = QStringList{"0#0.15#0#1#0.28#0#0.03#0.05#0.4#0.12", "2#0.2#0.3"};
        const QString block = s.schreiben();
        QVERIFY(block.startsWith("<SystemeItem>\nHersteller=Eigenbau\nTyp=Doppelwand 30\n"));
        QVERIFY(block.contains("\nWdWA=0.123457\n"));
        QVERIFY(block.contains("\nFU=1\nUeberdruck=0\nhasLAS=1\n"));
        QVERIFY(block.endsWith("Ausfuehrung=0#0.15#0#1#0.28#0#0.03#0.05#0.4#0.12$2#0.2#0.3\n</SystemeItem>\n"));

        const SystemeItem r(block);
        QCOMPARE(r.Hersteller, s.Hersteller);
        QCOMPARE(r.Typ, s.Typ);
        QCOMPARE(r.Beschreibung, s.Beschreibung);
        QCOMPARE(r.FU, true);
        QCOMPARE(r.Ueberdruck, false);
        QCOMPARE(r.hasLAS, true);
        // Read from a line of its own, without the enclosing tags, because in r the value is
        // already replaced by the 0.12 of the first variant.
        QCOMPARE(SystemeItem(QStringLiteral("WdWA=0.123457")).WdWA, 0.123457);
        QCOMPARE(r.RauhigkeitIA, 0.003);
        QCOMPARE(r.ausfuehrungen, s.ausfuehrungen);
        // An item read from text counts as the user's own: it has no database number, and nothing
        // is to be loaded later.
        QCOMPARE(r.SYSNR, -1);
        QVERIFY(r.benutzer);
        QVERIFY(!r.istNachladen());
        // erste Ausfuehrung ist aktuell, LAS-Werte daraus
        QCOMPARE(r.QFORM, 0);
        // The ten parts are form, two sides, the same three for the shaft, then thickness inside
        // and outside and thermal resistance inside and outside. Here 0#0.15#0 is the flue,
        // 1#0.28#0 the shaft, 0.03 and 0.05 the thicknesses, 0.4 and 0.12 the resistances.
        QCOMPARE(r.WEITE1, 0.15);
        QCOMPARE(r.QFORM_S, 1);
        QCOMPARE(r.W1_S, 0.28);
        QCOMPARE(r.Dicke, 0.03);
        QCOMPARE(r.WdW, 0.4);
        QCOMPARE(r.WdWA, 0.12);
        // After one reading the text is stable: writing, reading and writing again gives the same
        // block.
        QCOMPARE(r.schreiben(), SystemeItem(r.schreiben()).schreiben());
    }

    void blockLesenSonderfaelle()
    {
        // The value starts after the first "=" and loses its trailing blank, so Typ becomes "A=B".
        // The flags go by number: "true" counts as 0 and 2 as set. An unreadable thickness becomes
        // 0, and a line without a key changes nothing that is checked here.
        const SystemeItem r(QStringLiteral("<SystemeItem>\nTyp=A=B \n Hersteller=falsch\nHersteller=X\n"
                                           "Hersteller=Y\nFU=true\nUeberdruck=2\nDicke=abc\n=leer\n"
                                           "</SystemeItem>"));
        QCOMPARE(r.Typ, QString("A=B"));
        QCOMPARE(r.Hersteller, QString("Y"));   // letzter Wert gilt
        QCOMPARE(r.FU, false);
        QCOMPARE(r.Ueberdruck, true);
        QCOMPARE(r.Dicke, 0.0);
        QVERIFY(r.ausfuehrungen.isEmpty());
        // Without variants no cross-section is chosen, which the form -1 stands for.
        QCOMPARE(r.QFORM, -1);
        // Asking for the text can load variants into the item, so a copy is asked and r stays
        // const.
        SystemeItem k = r;
        QCOMPARE(k.ausfuehrungText(), QString());
    }

    // Zeilenumbrueche: die Beschreibung bleibt mehrzeilig, Namen werden
    // einzeilig; kein Wert kann einen eigenen Schluessel einschleusen.
    void zeilenumbrueche()
    {
        SystemeItem s;
        // The second half looks like a line of its own with a valid key. If the break reached the
        // block unchanged, reading would create a variant; the same trick with FU=1 in Typ would
        // switch on a flag.
        s.Hersteller = "Firma\nAusfuehrung=9#9#9";
        s.Typ = "Typ\r\nFU=1";
        s.Beschreibung = "T400 N1 D\nEdelstahl doppelwandig";
        const QString block = s.schreiben();
        // Fixes the number of lines in the block, so a value that adds or loses a line is noticed
        // even if the fields happen to read back correctly.
        QCOMPARE(block.count('\n'), 16);
        const SystemeItem r(block);
        QCOMPARE(r.Hersteller, QString("Firma Ausfuehrung=9#9#9"));
        // The pair \r\n becomes a single blank, not two.
        QCOMPARE(r.Typ, QString("Typ FU=1"));
        QCOMPARE(r.FU, false);
        QVERIFY(r.ausfuehrungen.isEmpty());
        QCOMPARE(r.Beschreibung, s.Beschreibung);
    }

    void setAusfuehrung_data()
    {
        QTest::addColumn<QString>("ausfuehrung");
        QTest::addColumn<int>("qform");
        QTest::addColumn<double>("weite1");
        QTest::addColumn<int>("qformS");
        QTest::addColumn<double>("dicke");
        // Fewer than three parts leave form, side and thickness at the values set before the call
        // (3, 0.5 and 0.01). The shaft form is still reset from 2 to -1, so no shaft of an earlier
        // variant remains.
        QTest::newRow("zwei Teile") << "2#0.3" << 3 << 0.5 << -1 << 0.01;
        QTest::newRow("drei Teile") << "0#0.15#0" << 0 << 0.15 << -1 << 0.01;
        // Five parts are too few for a shaft: only the first three are used, and the 1#0.3 behind
        // them is ignored.
        QTest::newRow("fuenf Teile") << "1#0.2#0#1#0.3" << 1 << 0.2 << -1 << 0.01;
        // Only the full ten parts also replace the wall values, so the thickness changes from 0.01
        // to 0.03.
        QTest::newRow("zehn Teile") << "0#0.15#0#1#0.28#0#0.03#0.05#0.4#0.12" << 0 << 0.15 << 1 << 0.03;
        // The number of parts decides, not their content: three unreadable parts are accepted, and
        // each number becomes 0.
        QTest::newRow("unlesbar") << "x#y#z" << 0 << 0.0 << -1 << 0.01;
    }
    void setAusfuehrung()
    {
        QFETCH(QString, ausfuehrung);
        SystemeItem s;
        // Start values that differ from the expected results, so that a field left alone can be
        // told from one that was set.
        s.QFORM = 3;
        s.WEITE1 = 0.5;
        s.QFORM_S = 2;
        s.Dicke = 0.01;
        s.setAusfuehrung(ausfuehrung);
        QTEST(s.QFORM, "qform");
        QTEST(s.WEITE1, "weite1");
        QTEST(s.QFORM_S, "qformS");
        QTEST(s.Dicke, "dicke");
    }

    void ausfuehrungText()
    {
        // Reading makes the first variant current. It has a shaft, so the text names both flue and
        // shaft.
        SystemeItem s(QStringLiteral("Ausfuehrung=0#0.15#0#1#0.28#0#0.03#0.05#0.4#0.12$2#0.2#0.3"));
        QCOMPARE(s.ausfuehrungText(), QString("Abgas %1 / Luftschacht %2")
                                          .arg(querschnittText(0, 0.15, 0), querschnittText(1, 0.28, 0)));
        // The three-part variant drops the shaft, and the text shrinks to the bare cross-section
        // without the word in front.
        s.setAusfuehrung("2#0.2#0.3");
        QCOMPARE(s.ausfuehrungText(), querschnittText(2, 0.2, 0.3));
        QVERIFY(!s.mitSchacht());
        // Both flags are set, yet the current variant has no shaft, and that decides. Once the
        // list is empty there is no variant to contradict the flags, so the item counts as a LAS
        // with shaft.
        s.hasLAS = s.lasAnsicht = true;
        QVERIFY(!s.istLASMitSchacht());
        s.ausfuehrungen.clear();
        QVERIFY(s.istLASMitSchacht());
    }

    // Ausfuehrungen aus QUERSCHN: Form ohne zweite Seite, Doppelte, LAS-Zeilen
    void ausfuehrungenAusDatenbank()
    {
        // The four columns come first because row 5 names them. In system 5, form 2 with only one
        // side is read as form 1, and 0.1500001 and 0.1500002 both round to 0.15. Four rows thus
        // leave two variants, and their order does not follow NR.
        kleineDatenbank(umgebung.pfad("a.sqlite"),
            {"ALTER TABLE QUERSCHN ADD COLUMN WdwInnen Numeric",
             "ALTER TABLE QUERSCHN ADD COLUMN WdwAussen Numeric",
             "ALTER TABLE QUERSCHN ADD COLUMN DickeInnen Numeric",
             "ALTER TABLE QUERSCHN ADD COLUMN DickeAussen Numeric",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2) VALUES (1,5,2,0.2,0)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2) VALUES (2,5,3,0.15,0)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2) VALUES (3,5,0,0.1500001,0)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2) VALUES (4,5,0,0.1500002,0)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2,QFORM_S,W1_S,DickeInnen,DickeAussen,WdwInnen,WdwAussen) "
             "VALUES (5,6,0,0.15,0,1,0.28,0.03,0.05,0.63,0.12)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2,QFORM_S,W1_S) VALUES (6,6,0,0.2,0,1,0.3)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2) VALUES (7,9,0,0.2,0)"});
        SystemeItem s;
        s.SYSNR = 5;
        // A database number marks the item as still to be loaded. The first request for variants
        // reads them, makes the first one current and clears the mark.
        QVERIFY(s.istNachladen());
        QCOMPARE(s.getAusfuehrung(), QStringList({"0#0.15#0", "1#0.2#0"}));
        QCOMPARE(s.QFORM, 0);
        QCOMPARE(s.WEITE1, 0.15);
        QVERIFY(!s.istNachladen());

        SystemeItem las;
        las.SYSNR = 6;
        // Row 6 of this system has a shaft but no thicknesses or resistances. An item shown as LAS
        // leaves it out, so only row 5 remains.
        las.hasLAS = las.lasAnsicht = true;
        QCOMPARE(las.ausfuehrungText().isEmpty(), false);   // liest nach
        QCOMPARE(las.ausfuehrungen, QStringList({"0#0.15#0#1#0.28#0#0.03#0.05#0.63#0.12"}));
        QCOMPARE(las.WdWA, 0.12);

        // LAS-Zeilen eines gewoehnlichen Systems behalten drei Teile
        SystemeItem ohne;
        // hasLAS stays false here, and row 6 is kept with its flue alone as 0#0.2#0.
        ohne.SYSNR = 6;
        ohne.lasAnsicht = true;
        QCOMPARE(ohne.getAusfuehrung(), QStringList({"0#0.15#0#1#0.28#0#0.03#0.05#0.63#0.12", "0#0.2#0"}));

        // Abfrage ohne Verbindung: keine Ausfuehrungen, kein zweiter Versuch
        schliessen();
        // System 9 does have a row, so the empty list comes from the closed connection. The
        // loading mark is cleared after the failure too; otherwise every later request would query
        // again.
        SystemeItem weg;
        weg.SYSNR = 9;
        QVERIFY(weg.getAusfuehrung().isEmpty());
        QVERIFY(!weg.istNachladen());
    }

    void querschnittTabelle()
    {
        // Material 40 marks the border: layers before it belong to the flue, layers after it to
        // the shaft. The materials cover the possible sources: 2 and 4 have a ready resistance, 1
        // and 3 only a conductivity, 5 has neither, and 7 is not in the table at all.
        kleineDatenbank(umgebung.pfad("q.sqlite"),
            {"INSERT INTO BAUART VALUES (1,1,'LAS rund',1,0)",
             "INSERT INTO BAUART VALUES (2,1,'Kein LAS',0,0)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (1,0,0.04)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (2,0.12,0)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (3,0,0.5)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (3,0,0.1)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (3,0,0.3)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (4,0.2,0)",
             "INSERT INTO MATKENNW(MATNR,WDW,WLZ) VALUES (5,0,0)",
             // Beispiel: rund 0,15 mit 3 cm Daemmung, Schacht quadratisch 0,28 mit Wdw 0,12
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,W1,S2,S3,W3) VALUES (1,1,0,0.15,1,0.28,1,0.03,40,2,0.05)",
             // Schicht 1 ist schon die Grenze: alles gehoert zum Schacht
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,S2,W2) VALUES (2,1,0,0.15,1,0.28,40,2,0.05)",
             // zwei Schichten mit Wdw auf einer Seite: die spaetere gilt
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,W1,S2,W2,S3) VALUES (3,1,0,0.15,1,0.28,2,0.01,4,0.02,40)",
             // drei Kennwerte ohne Wdw: der mittlere in Lieferfolge (0,1); Rechteck 0,2 x 0,3
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2,QFORM_S,W1_S,S1,W1,S2) VALUES (4,1,2,0.2,0.3,1,0.5,3,0.02,40)",
             // fehlendes Material, Material ohne Kennwert, zu enger Schacht, Dreieck
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,W1) VALUES (5,1,0,0.15,1,0.28,7,0.01)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,W1) VALUES (6,1,0,0.15,1,0.28,5,0.01)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,W1,S2) VALUES (7,1,0,0.15,0,0.17,1,0.02,40)",
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,WEITE2,QFORM_S,W1_S,S1,W1) VALUES (8,1,5,0.15,0.15,1,0.28,1,0.01)",
             // kein LAS: bleibt leer
             "INSERT INTO QUERSCHN(NR,SYSNR,QFORM,WEITE1,QFORM_S,W1_S,S1,W1) VALUES (9,2,0,0.15,1,0.28,1,0.01)"});
        pruefeQuerschnittTabelle();

        const QString sql("SELECT WdwInnen,WdwAussen,DickeInnen,DickeAussen FROM QUERSCHN WHERE NR=%1");
        // Inside, round 0.15 with 0.03 of material 1: 0.15 / (2 * 0.04) * ln(0.21 / 0.15) =
        // 0.6309, rounded to four places. Outside, material 2 supplies its 0.12 directly.
        QCOMPARE(zeile(sql.arg(1)), QVariantList({0.6309, 0.12, 0.03, 0.05}));
        QCOMPARE(zeile(sql.arg(2)), QVariantList({0.0, 0.12, 0.0, 0.05}));
        // Thicknesses add up, 0.01 + 0.02 = 0.03, but resistances do not: the later 0.2 replaces
        // the 0.12. No layer follows the border, so the outside stays 0.
        QCOMPARE(zeile(sql.arg(3)), QVariantList({0.2, 0.0, 0.03, 0.0}));
        // Dh 0,24, y 1,1: R = 1,1 * 0,24 / 0,2 * ln(0,28 / 0,24)
        QCOMPARE(zeile(sql.arg(4)).value(0).toDouble(), std::round(1.1 * 0.24 / 0.2 * std::log(0.28 / 0.24) * 1e4) / 1e4);
        // Rows that cannot be calculated stay NULL rather than 0. In row 7 the flue with its layer
        // needs 0.15 + 2 * 0.02 = 0.19, more than the shaft's 0.17.
        for (int nr : {5, 6, 7, 8, 9})
            QVERIFY2(zeile(sql.arg(nr)).value(0).isNull(), qPrintable(QString::number(nr)));

        // Vorbereitete Tabelle: nur die Probe laeuft, nichts wird geaendert
        QSqlQuery q(QSqlDatabase::database(verbindung));
        // No calculation here would give 7, and without material values the old 0.6309 could not
        // come back either. If 7 is still there afterwards, the row was not touched.
        QVERIFY(q.exec("UPDATE QUERSCHN SET WdwInnen=7 WHERE NR=1"));
        QVERIFY(q.exec("DELETE FROM MATKENNW"));
        pruefeQuerschnittTabelle();
        QCOMPARE(zeile(sql.arg(1)).value(0).toDouble(), 7.0);
    }

    // Die ausgelieferte Datenbank bringt die Kennwerte der LAS-Querschnitte
    // mit (ohne Ergaenzung beim Oeffnen); eine aeltere ohne die Spalten wird
    // einmal ergaenzt und bekommt dieselben Werte.
    void ausgelieferteDatenbank_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::newRow("ausgeliefert") << false;
        QTest::newRow("aeltere Datei ohne Spalten") << true;
    }
    void ausgelieferteDatenbank()
    {
        QFETCH(bool, alt);
        const QString pfad = umgebung.pfad("zefrol3.glo");
        // QFile::copy does not overwrite an existing file, and the second data row uses the same
        // path.
        QFile::remove(pfad);
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/zefrol3.glo"), pfad));
        // The copy takes over the permissions of its source, which may be read-only, while the
        // tests change the table.
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(verbindung));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
        }
        const QString werte("SELECT NR,WdwInnen,WdwAussen,DickeInnen,DickeAussen FROM QUERSCHN "
                            "WHERE WdwAussen>0 ORDER BY NR");
        // Turns each row into one line of text such as "37:a/b/c/d", so that two states of the
        // table compare as lists. A failed query gives an empty list, which is why the count of 15
        // is checked as well.
        auto alleWerte = [&werte]() {
            QStringList t;
            QSqlQuery q(QSqlDatabase::database(verbindung));
            q.exec(werte);
            while (q.next())
                t << QStringLiteral("%1:%2/%3/%4/%5").arg(q.value(0).toInt()).arg(q.value(1).toDouble())
                         .arg(q.value(2).toDouble()).arg(q.value(3).toDouble()).arg(q.value(4).toDouble());
            return t;
        };
        const QStringList ausgeliefert = alleWerte();
        QCOMPARE(ausgeliefert.size(), 15);
        if (alt) {
            QSqlQuery q(QSqlDatabase::database(verbindung));
            for (const char *spalte : {"WdwInnen", "WdwAussen", "DickeInnen", "DickeAussen"})
                QVERIFY(q.exec(QStringLiteral("ALTER TABLE QUERSCHN DROP COLUMN %1").arg(QLatin1String(spalte))));
            // The query names the dropped columns, so its failure proves that the file now looks
            // like an older one.
            QVERIFY(!q.exec(werte));
        }
        QString fehler;
        QVERIFY(pruefeQuerschnittTabelle(&fehler));
        QVERIFY(fehler.isEmpty());
        // Holds for both data rows: the delivered file keeps its values, and the older one gets
        // the same values by calculation.
        QCOMPARE(alleWerte(), ausgeliefert);
        QCOMPARE(zeile("SELECT COUNT(*) FROM QUERSCHN WHERE WdwAussen>0").value(0).toInt(), 15);
        // NULL > 0 is neither true nor false in SQL, and NOT does not change that. The extra IS
        // NULL is needed to count the 47 rows without a value.
        QCOMPARE(zeile("SELECT COUNT(*) FROM QUERSCHN WHERE NOT WdwAussen>0 OR WdwAussen IS NULL").value(0).toInt(),
                 62 - 15);
        // KS LAS 0,15 in Schacht 0,27: Keramik 12 mm, Leichtbeton 50 mm
        const QVariantList z = zeile("SELECT WdwInnen,WdwAussen,DickeInnen,DickeAussen FROM QUERSCHN WHERE NR=37");
        QCOMPARE(z.value(2).toDouble(), 0.012);
        QCOMPARE(z.value(3).toDouble(), 0.05);
        // The same formula as for the small table: 0.15 + 2 * 0.012 = 0.174, and 2.4 is twice the
        // conductivity 1.2. This gives 0.0093.
        QCOMPARE(z.value(0).toDouble(), std::round(0.15 / 2.4 * std::log(0.174 / 0.15) * 1e4) / 1e4);
        // The shaft uses the factor 1.1 of the angular shape: 0.27 + 2 * 0.05 = 0.37, divided by
        // 0.7 as twice 0.35, gives 0.1337.
        QCOMPARE(z.value(1).toDouble(), std::round(1.1 * 0.27 / 0.7 * std::log(0.37 / 0.27) * 1e4) / 1e4);
    }

    // Fehlen die Spalten und laesst sich die Datei nicht aendern, meldet die
    // Ergaenzung das (und laesst nichts halb ergaenzt stehen).
    void schreibgeschuetzteAlteDatenbank()
    {
        const QString pfad = umgebung.pfad("alt.glo");
        QFile::remove(pfad);
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/zefrol3.glo"), pfad));
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(verbindung));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *spalte : {"WdwInnen", "WdwAussen", "DickeInnen", "DickeAussen"})
                QVERIFY(q.exec(QStringLiteral("ALTER TABLE QUERSCHN DROP COLUMN %1").arg(QLatin1String(spalte))));
            // Has to come after the columns are dropped, since it blocks those changes too. The
            // setting belongs to the connection, so it also applies to the call below, which uses
            // the same one.
            QVERIFY(q.exec("PRAGMA query_only = ON"));   // wie eine schreibgeschuetzte Datei
        }
        QString fehler;
        QVERIFY(!pruefeQuerschnittTabelle(&fehler));
        QVERIFY(!fehler.isEmpty());
        QSqlQuery q(QSqlDatabase::database(verbindung));
        // The query still fails, so not even the first of the missing columns was left behind.
        QVERIFY(!q.exec("SELECT WdwInnen FROM QUERSCHN"));
    }

    void modellMarkenUndSchrift()
    {
        SystemeModel m(nullptr, true);
        m.bevorzugt << "Beta";
        SystemeItem db;
        db.Hersteller = "Beta";
        db.Typ = "Einwand";
        db.SYSNR = 3;
        // The item has a database number but this test has no database. Without this call, asking
        // for its data would try to load variants; the copies below inherit the setting.
        db.setNachladen(false);
        SystemeItem las = db;
        las.Typ = "LAS";
        las.hasLAS = true;
        SystemeItem eigen = db;
        eigen.Typ = "Eigen";
        eigen.benutzer = true;
        SystemeItem nurEigen = eigen;
        nurEigen.Hersteller = "alpha";
        for (const SystemeItem &s : {db, las, eigen, nurEigen})
            m.fuegeSystemEin(s);
        m.sortiere();
        // Sorting ignores case: by character code, "Beta" would come before "alpha".
        QCOMPARE(m.hersteller, QStringList({"alpha", "Beta"}));
        const QModelIndex alpha = m.index(0, 0);
        const QModelIndex beta = m.index(1, 0);
        QCOMPARE(m.rowCount(beta), 3);
        QCOMPARE(m.data(m.index(0, 0, beta)).toString(), QString("Eigen"));
        // Italics mark the user's own systems. A manufacturer row is italic only if that holds for
        // its systems: alpha has a single one of the user's own, while Beta also has two from the
        // database.
        QVERIFY(m.data(alpha, Qt::FontRole).value<QFont>().italic());
        QVERIFY(m.data(alpha, Qt::FontRole).value<QFont>().underline());
        QVERIFY(!m.data(beta, Qt::FontRole).value<QFont>().italic());
        QVERIFY(m.data(m.index(0, 0, beta), Qt::FontRole).value<QFont>().italic());
        QVERIFY(!m.data(m.index(1, 0, beta), Qt::FontRole).value<QFont>().italic());

        // A manufacturer carries the LAS mark as soon as one of its systems is a LAS. The order of
        // the marks differs between the levels: here the preferred mark comes first, on a system
        // row the LAS mark does.
        QCOMPARE(m.data(beta, Qt::UserRole).toString(), QString("#Bevorzugt;#LAS"));
        QCOMPARE(m.data(alpha, Qt::UserRole).toString(), QString());
        QCOMPARE(m.data(m.index(1, 0, beta), Qt::UserRole).toString(), QString("#Bevorzugt"));
        QCOMPARE(m.data(m.index(2, 0, beta), Qt::UserRole).toString(), QString("#LAS;#Bevorzugt"));
        QCOMPARE(m.data(m.index(1, 1, beta)).toString(), QString("  "));
        QCOMPARE(m.herstellerName(m.index(2, 0, beta)), QString("Beta"));
        QVERIFY(m.istSystem(m.index(2, 0, beta)) && m.istHersteller(beta) && !m.istSystem(beta));
        // For a row that is not a system the model returns its shared empty item. The addresses
        // are compared because an equal but different object would not prove that.
        QCOMPARE(&m.system(beta), &m.leer);
        // The search returns a pointer, null if nothing fits, and both names must match exactly,
        // including case.
        QCOMPARE(m.findeSystem("Beta", "LAS")->hasLAS, true);
        QVERIFY(!m.findeSystem("Beta", "las"));
        QVERIFY(!m.findeSystem("Gamma", "LAS"));

        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("Wangendicke (m)"));
        m.lasArt = 2;
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("Wangendicke innen/außen (m)"));
        QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QString("Wdw. innen/außen (m²K/W)"));
        // ohne lasAnsicht zeigt auch ein LAS nur die Innenwerte
        QCOMPARE(m.data(m.index(2, 2, beta)).toString(), QString("0"));
    }

    void modellLASWerte()
    {
        SystemeModel m(nullptr, true);
        SystemeItem s(QStringLiteral("Hersteller=H\nTyp=T\nhasLAS=1\nDicke=0.03\nDickeA=0.05\n"));
        s.lasAnsicht = true;
        m.fuegeSystemEin(s);
        const QModelIndex h = m.index(0, 0);
        QCOMPARE(m.data(m.index(0, 2, h)).toString(), QString("0.03 / 0.05"));   // keine Ausfuehrung
        // Replacing the list does not make a variant current, so setAusfuehrung follows. With a
        // list present and no shaft in the current variant, the column drops the outer value.
        m.system(m.index(0, 0, h)).ausfuehrungen = QStringList{"0#0.15#0"};
        m.system(m.index(0, 0, h)).setAusfuehrung("0#0.15#0");
        QCOMPARE(m.data(m.index(0, 2, h)).toString(), QString("0.03"));           // ohne Schacht
    }

    void modellEntfernen()
    {
        SystemeModel m(nullptr, false);
        SystemeItem a;
        a.Hersteller = "A";
        a.Typ = "1";
        SystemeItem b = a;
        b.Typ = "2";
        SystemeItem c = a;
        c.Hersteller = "C";
        for (const SystemeItem &s : {a, b, c})
            m.fuegeSystemEin(s);
        // Created after the insertions, so it counts removals only.
        QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
        m.entferneSystem(m.index(0, 0, m.index(0, 0)));
        QCOMPARE(m.hersteller, QStringList({"A", "C"}));
        QCOMPARE(m.systeme.value("A").size(), 1);
        // Removes the last system of A, and its manufacturer row goes with it. That is two
        // signals, three together with the first removal.
        m.entferneSystem(m.index(0, 0, m.index(0, 0)));
        QCOMPARE(m.hersteller, QStringList({"C"}));
        QVERIFY(!m.systeme.contains("A"));
        QCOMPARE(entfernt.count(), 3);
        m.entferneSystem(m.index(0, 0));   // Herstellerzeile: nichts
        QCOMPARE(m.hersteller.size(), 1);
    }

    void modellIndexVon()
    {
        SystemeModel m(nullptr, true);
        SystemeItem mitAusf(QStringLiteral("Hersteller=H\nTyp=T\nRauhigkeit=0.001\nAusfuehrung=0#0.1#0$0#0.15#0\n"));
        SystemeItem ohne(QStringLiteral("Hersteller=H\nTyp=U\nRauhigkeit=0.001\nWdW=0.2\nDicke=0.02\n"));
        m.fuegeSystemEin(mitAusf);
        m.fuegeSystemEin(ohne);
        SystemeItem suche;
        suche.Hersteller = "H";
        suche.Typ = "T";
        suche.Rauhigkeit = 0.001;
        suche.QFORM = 0;
        suche.WEITE1 = 0.15;
        // The search compares names, roughness and cross-section. 0.15 is the second variant, and
        // finding it also makes it current in the model, so the search changes the stored item.
        QModelIndex i = m.indexVon(suche);
        QCOMPARE(i.row(), 0);
        QCOMPARE(m.system(i).WEITE1, 0.15);   // Ausfuehrung uebernommen
        suche.Rauhigkeit = 0.002;
        QVERIFY(!m.indexVon(suche).isValid());
        suche.Typ = "U";
        suche.Rauhigkeit = 0.001;
        // A system without variants has no cross-section list to search. Resistance and thickness
        // decide instead, so changing 0.02 to 0.03 is enough to lose the match.
        suche.WdW = 0.2;
        suche.Dicke = 0.02;
        QCOMPARE(m.indexVon(suche).row(), 1);
        suche.Dicke = 0.03;
        QVERIFY(!m.indexVon(suche).isValid());
    }
};

// Supplies main and the application object. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstSysteme)
#include "tst_systeme.moc"
