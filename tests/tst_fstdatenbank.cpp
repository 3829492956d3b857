// Feuerstaettendatenbank: Oeffnen der gebauten Dateien, Skripte (eine
// Transaktion, nur zugelassene Anweisungen), Nachschlagen, Baum und Filter,
// Laden eines Wertesatzes, Benutzergeraet speichern/laden/loeschen,
// Herstellersuche mit Sonderzeichen, Feuerraeume und Rauchsauger.
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/rauchsaugerwahl.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "datensaetze/grundofen.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "datensaetze/rauchsauger.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Collects what the program reports while a test runs. The list is shared by all tests and
// outlives each of them, so a test that counts messages has to clear it, directly or through
// frischOeffnen, before the step it looks at.
QStringList meldungen;
// Stands in for the message display. The kind of message is dropped, title and text are joined as
// "title|text", so a check like startsWith("Fehler|") compares the complete title.
void merke(Meldung::Art, const QString &titel, const QString &text)
{
    meldungen << titel + QLatin1Char('|') + text;
}

// Reads one value past FstDatenbank, straight from the named connection. The false keeps Qt from
// opening a closed connection on its own. A failing statement and an empty result both give an
// invalid QVariant, which toInt() turns into 0 and toString() into an empty string.
QVariant wert(const char *verbindung, const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(QLatin1String(verbindung), false));
    if (q.exec(sql) && q.next())
        return q.value(0);
    return QVariant();
}

// Takes the folder from global->RDBDir, so the statement is meant for the copy a test is working
// on at that moment and not for the built files in ZEFROL_DB_DIR.
bool inDieAuslieferung(const QString &sql)
{
    return inDieAuslieferung(global->RDBDir, sql);
}

// Replaces the content, since WriteOnly truncates, and writes bytes unchanged, which the Latin-1
// scripts need. The file is closed when f goes out of scope, before the database code reads or
// deletes it. A failing QVERIFY leaves only this helper; the calling test runs on, marked as
// failed.
void schreibeDatei(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Knoten mit Namen unter p suchen (Tiefensuche)
FstItem *finde(FstItem *p, const QString &name)
{
    // A child is compared before its own subtree, and the subtree before the next sibling, so the
    // first hit in tree order wins. The start node p itself is not compared; nullptr means the
    // name does not occur below it.
    for (int i = 0; i < p->anzahlKinder(); ++i) {
        FstItem *c = p->child(i);
        if (c->name == name)
            return c;
        if (FstItem *t = finde(c, name))
            return t;
    }
    return nullptr;
}

} // namespace

// Runs the database class against copies of the built files in a test folder. The slots run in the
// order they are declared and share one FstDatenbank instance, one Global and the Projekt
// singleton, so whatever folder, search text or project type a test leaves behind is what the next
// one finds. Tests that write rows or scripts therefore mostly open a folder of their own, and
// some return to "db" at the end.
class TstFstDatenbank : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

    // Frische Kopie der gebauten Datenbanken in den Testordner, dann oeffnen
    void frischOeffnen(const QString &ordner)
    {
        // Closing comes first: the files are about to be replaced, and a connection still open
        // would go on working with the old ones. The next instance() then opens the new copies.
        FstDatenbank::schliessen();
        QDir().mkpath(ordner);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            // QFile::copy does not overwrite, so an earlier copy has to go first. This matters for
            // "db", which is set up more than once.
            QFile::remove(ordner + "/" + n);
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
            // The copy takes over the permissions of its source. If the built file is read-only,
            // later statements that change the copy would fail without this.
            QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        // Has to be set before instance() below, which opens the files from this folder.
        global->RDBDir = ordner;
        // Cleared after closing and before opening, so that on return the list holds just the
        // messages of this opening. Callers rely on that when they check for an empty list.
        meldungen.clear();
        QVERIFY(FstDatenbank::instance());
    }

private slots:
    void initTestCase()
    {
        // Must exist before frischOeffnen, which writes the folder into it.
        global = new Global;
        global->WENurTypBezSuche = true;
        // Installed before the first opening, so that even its messages land in the list. The test
        // runs without a GUI application and could not show a dialog.
        Meldung::setzeAnzeige(merke);
        frischOeffnen(umgebung.pfad("db"));
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
    }
    void cleanupTestCase()
    {
        // Closed while merke is still installed, so a message during closing would still go into
        // the list.
        FstDatenbank::schliessen();
        Meldung::setzeAnzeige(nullptr);
    }

    void nachschlagen()
    {
        FstDatenbank *db = FstDatenbank::instance();
        QCOMPARE(db->datenbankStand(), QString("2026.12"));
        const auto k = db->kategorien();
        QCOMPARE(k.value(1), QString("Kaminofen"));
        QCOMPARE(db->kategorieEta(10), 104.0);
        QCOMPARE(db->kategorieEta(999), 0.0);
        // The lookup of the unknown number 999 just above gives 0.0 and must not leave an entry
        // behind, as access by operator[] would in a Qt map.
        QVERIFY(!db->kategorien().contains(999));
        // Nummern sind mit Leerzeichen gespeichert: gefunden getrimmt
        const QString nr = wert("ZefrolDB", "SELECT DIBtZulNr FROM DIBtZulassungen LIMIT 1").toString();
        // Secures the precondition of the next two checks: only if the stored number really ends
        // in a blank do they show that the lookup works with the trimmed form.
        QVERIFY(nr.endsWith(' '));
        QVERIFY(!db->dibtGueltigkeit(nr.trimmed()).isEmpty());
        // The blank is not trimmed from the argument, so callers have to pass the number already
        // trimmed. An unknown number gives a null string, not merely an empty one.
        QVERIFY(db->dibtGueltigkeit(nr.trimmed() + " ").isNull());
        const QStringList normen = db->normTypen();
        QVERIFY(normen.contains("DIN EN 13240"));
        for (const QString &n : normen)
            QVERIFY2(!n.contains("CE-ID"), qPrintable(n));
        QStringList kopie = normen;
        // removeDuplicates() returns how many entries it removed, so 0 means there were none. It
        // changes the list, hence the copy.
        QCOMPARE(kopie.removeDuplicates(), 0);
    }

    // Einsaetze fuer Warmluftoefen (Werte fuer Warmluftofen, Zwischenwand-
    // Schwerkraftheizung, zwei Geschosse oder Hypokauste): Breite und Tiefe
    // in m (der Abstand zur Heizkammerwand braucht beide), die Abstaende zur
    // Heizkammerwand und zum Strahlungsschirm in mm wie alle Abstaende der
    // Geraete - 0,1 waere ein Zehntel Millimeter.
    void warmlufteinsaetzeMitMassen()
    {
        QSqlQuery q(QSqlDatabase::database("ZefrolDB"));
        // The subquery picks devices with at least one set of values for one of the four uses.
        // Through IN, a device with several such sets still appears once.
        QVERIFY(q.exec("SELECT Typ, Breite, Tiefe, AbstandHK, AbstandSTB FROM Geraete WHERE MirvaId IN "
                       "(SELECT Geraet FROM Werte WHERE WLO<>0 OR ZWSH<>0 OR WLO2G<>0 OR HYP<>0)"));
        int n = 0;
        while (q.next()) {
            ++n;
            const QString typ = q.value(0).toString();
            // The bounds tell the units apart: 0.55 m passes, the same width entered as 550 mm
            // would fail.
            QVERIFY2(q.value(1).toDouble() >= 0.3 && q.value(1).toDouble() <= 1.5, qPrintable(typ));
            QVERIFY2(q.value(2).toDouble() >= 0.3 && q.value(2).toDouble() <= 1.5, qPrintable(typ));
            // Columns 3 and 4 are AbstandHK and AbstandSTB. A distance of 100 mm passes, whereas
            // 0.1, the same distance in metres, falls below 10.
            for (int i : {3, 4})
                QVERIFY2(q.value(i).toDouble() >= 10.0 && q.value(i).toDouble() <= 300.0,
                         qPrintable(typ + ": " + q.value(i).toString()));
        }
        // Without a minimum number of rows the loop would also pass on an empty result and prove
        // nothing.
        QVERIFY(n > 10);
    }

    // Each row is one script text and whether it may run. The first rows cover the kinds of
    // statement, the later ones text, comments, quoted names and several statements in one string.
    void anweisungenPruefen_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("insert") << "INSERT INTO Info(Id, Wert) VALUES (7,'x');" << true;
        // Keywords count in lower case too, and the closing semicolon may be missing.
        QTest::newRow("update klein") << "update Werte set TW=1 where WerteId=1" << true;
        QTest::newRow("create table") << "CREATE TABLE Neu (a INTEGER);" << true;
        QTest::newRow("create index") << "CREATE UNIQUE INDEX i ON Info(Wert);" << true;
        QTest::newRow("alter") << "ALTER TABLE Info ADD COLUMN b TEXT;" << true;
        QTest::newRow("drop") << "DROP TABLE Neu;" << true;
        QTest::newRow("select") << "SELECT * FROM Info;" << false;
        QTest::newRow("attach") << "ATTACH DATABASE '/tmp/x.db' AS x;" << false;
        QTest::newRow("pragma") << "PRAGMA writable_schema=1;" << false;
        // Begins like a permitted INSERT, so the first word alone cannot decide; the function name
        // further on has to lead to the refusal.
        QTest::newRow("load_extension") << "INSERT INTO Info(Wert) SELECT load_extension('/tmp/x.so');" << false;
        QTest::newRow("sqlite_master") << "UPDATE sqlite_master SET sql='';" << false;
        // CREATE is permitted for tables and indexes, not for triggers, so the word after it
        // matters as well.
        QTest::newRow("trigger") << "CREATE TRIGGER t AFTER INSERT ON Info BEGIN DELETE FROM Werte; END;" << false;
        QTest::newRow("temp") << "CREATE TEMP TABLE t (a);" << false;
        QTest::newRow("leer") << "   " << false;
        // Schluesselwoerter zaehlen nur ausserhalb von Text und Kommentar
        QTest::newRow("Wort im Text") << "UPDATE Werte SET Bemerkung='Temp. Fuehler' WHERE WerteId=1;" << true;
        QTest::newRow("Trigger im Text") << "INSERT INTO Info(Id, Wert) VALUES (8,'Trigger 8');" << true;
        QTest::newRow("Apostroph und ; im Text") << "INSERT INTO Info(Wert) VALUES ('O''Pragma; ATTACH x');" << true;
        QTest::newRow("Kommentar am Ende") << "INSERT INTO Info(Wert) VALUES ('x'); -- PRAGMA erst spaeter" << true;
        QTest::newRow("Blockkommentar vorn") << "/* Pragma: nein */ UPDATE Info SET Wert='a';" << true;
        QTest::newRow("Bezeichner in Anfuehrung") << "UPDATE \"Info\" SET [Wert]='a';" << true;
        // A permitted first statement does not cover what follows the semicolon: each statement in
        // the string has to pass.
        QTest::newRow("zweite Anweisung") << "INSERT INTO Info(Wert) VALUES ('a'); PRAGMA writable_schema=1" << false;
        // Double quotes enclose a name, not text, so the content still counts. "Info" passes in
        // the row further up, while "sqlite_master" is refused just as it is without quotes.
        QTest::newRow("sqlite_master in Anfuehrung") << "UPDATE \"sqlite_master\" SET sql='';" << false;
        // After the end of a block comment the check goes on, so the ATTACH behind it is found.
        QTest::newRow("verboten nach Kommentar") << "UPDATE Info SET Wert=1 /* x */; ATTACH 'a' AS b;" << false;
        // With the closing apostrophe missing, the end of the text cannot be determined. Such a
        // string is refused although it begins with a permitted INSERT.
        QTest::newRow("Text nicht beendet") << "INSERT INTO Info(Wert) VALUES ('a);" << false;
        QTest::newRow("Kommentar nicht beendet") << "UPDATE Info SET Wert=1 /* PRAGMA" << false;
        // Without the comment nothing is left, which is treated like the blank row "leer".
        QTest::newRow("nur Kommentar") << "-- UPDATE Info SET Wert=1" << false;
    }
    void anweisungenPruefen()
    {
        QFETCH(QString, sql);
        QFETCH(bool, erlaubt);
        // Called without an instance: the decision rests on the text alone and does not need an
        // open database.
        QCOMPARE(FstDatenbank::anweisungErlaubt(sql), erlaubt);
    }

    // Ein gueltiges Skript mit Schluesselwoertern im Text und einer
    // Kommentarzeile laeuft ganz durch.
    void skriptMitTextUndKommentar()
    {
        const QString o = umgebung.pfad("textskript");
        frischOeffnen(o);
        schreibeDatei(o + "/dbupdate.sql", "-- Aktualisierung mit Texten, die wie Anweisungen aussehen\n"
                                           "INSERT INTO Info(Id, Wert) VALUES (20,'Trigger 8');\n"
                                           "UPDATE Info SET Wert='Temp. Fuehler; PRAGMA' WHERE Id=20;\n");
        meldungen.clear();
        // dbupdate.sql waits for this explicit call, unlike the scripts in anstehendeSkripte,
        // which are picked up when the database is opened.
        QVERIFY(FstDatenbank::instance()->dbUpdateEinspielen());
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
        QCOMPARE(wert("ZefrolDB", "SELECT Wert FROM Info WHERE Id=20").toString(), QString("Temp. Fuehler; PRAGMA"));
        QVERIFY(!QFile::exists(o + "/dbupdate.sql"));
    }

    // Ein misslungenes Skript laesst die Datenbank unveraendert und bleibt
    // liegen; ein gelungenes laeuft einmal (mit bevor/after) und wird geloescht.
    void anstehendeSkripte()
    {
        const QString o = umgebung.pfad("skripte");
        frischOeffnen(o);
        // Pending scripts run on opening. The database is closed here so that the next instance()
        // finds the files written below.
        FstDatenbank::schliessen();
        schreibeDatei(o + "/bevor.sql", "INSERT INTO Info(Id, Wert) VALUES (10,'vorher');\n\n");
        // \xfc is the Latin-1 byte for ü. The literal is split after it because "de" would
        // otherwise be read as further hex digits. The UPDATE succeeds and the INSERT after it
        // fails for want of the table, so there are already changes to take back.
        schreibeDatei(o + "/zefroldb.sql",
                      "UPDATE Info SET Wert='m\xfc" "de' WHERE Id=10;\nINSERT INTO Gibtsnicht VALUES (1);\n");
        schreibeDatei(o + "/after.sql", "INSERT INTO Info(Id, Wert) VALUES (11,'nachher');\n");
        meldungen.clear();
        FstDatenbank::instance();
        // Row 10 from bevor.sql must be gone again and row 11 from after.sql must not have
        // appeared: the scripts stand or fall together.
        QVERIFY(wert("ZefrolDB", "SELECT count(*) FROM Info WHERE Id>=10").toInt() == 0);
        QVERIFY(QFile::exists(o + "/zefroldb.sql"));
        // One message for the whole run, not one per script or statement.
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(meldungen[0].contains("INSERT INTO Gibtsnicht VALUES (1);\n => \n"));
        const QStringList f = FstDatenbank::instance()->letzteSkriptFehler();
        // The error is kept in three parts with " => " in the middle, the same separator as in the
        // message checked above.
        QCOMPARE(f.size(), 3);
        QCOMPARE(f[1], QString(" => "));

        // Verbessert: jetzt laeuft alles, Latin-1 richtig gelesen
        FstDatenbank::schliessen();
        // Only the faulty script is replaced; bevor.sql and after.sql still lie in the folder from
        // the first attempt and run again with it.
        schreibeDatei(o + "/zefroldb.sql", "UPDATE Info SET Wert='m\xfc" "de' WHERE Id=10;\n");
        meldungen.clear();
        FstDatenbank::instance();
        QVERIFY(meldungen.isEmpty());
        QCOMPARE(wert("ZefrolDB", "SELECT Wert FROM Info WHERE Id=10").toString(), QString("müde"));
        QCOMPARE(wert("ZefrolDB", "SELECT Wert FROM Info WHERE Id=11").toString(), QString("nachher"));
        QVERIFY(!QFile::exists(o + "/zefroldb.sql"));
        // Only zefroldb.sql is used up by a successful run. bevor.sql stays, which is why the next
        // opening has to show that it does not run by itself.
        QVERIFY(QFile::exists(o + "/bevor.sql"));

        // Ohne Ausloeser laufen bevor/after nicht noch einmal
        FstDatenbank::schliessen();
        FstDatenbank::instance();
        QCOMPARE(wert("ZefrolDB", "SELECT count(*) FROM Info WHERE Id=10").toInt(), 1);
    }

    void aktualisierung()
    {
        const QString o = umgebung.pfad("update");
        frischOeffnen(o);
        FstDatenbank *db = FstDatenbank::instance();
        // Keine Datei: nichts
        QVERIFY(!db->dbUpdateEinspielen());
        // Dritte Anweisung verboten: nichts eingespielt, Datei bleibt
        schreibeDatei(o + "/dbupdate.sql", "UPDATE Info SET Wert='neu' WHERE Id=1;\n"
                                            "DELETE FROM Kategorie WHERE ID=1;\n"
                                            "ATTACH DATABASE 'x.db' AS x;\n");
        meldungen.clear();
        QVERIFY(!db->dbUpdateEinspielen());
        // The first statement would have changed this value. It was valid, but the third one is
        // forbidden, so nothing of the script may take effect.
        QCOMPARE(db->datenbankStand(), QString("2026.12"));
        QCOMPARE(wert("ZefrolDB", "SELECT count(*) FROM Kategorie WHERE ID=1").toInt(), 1);
        QVERIFY(QFile::exists(o + "/dbupdate.sql"));
        // Here the list begins with the number of the refused statement, counted from 1: the
        // ATTACH is the third. It is followed by ": " in place of the " => " used for a statement
        // that failed while running.
        QCOMPARE(db->letzteSkriptFehler().mid(0, 2), QStringList({"3", ": "}));
        QCOMPARE(meldungen.size(), 1);
        // Gute Aktualisierung
        schreibeDatei(o + "/dbupdate.sql", "UPDATE Info SET Wert='2027.01' WHERE Id=1;\n");
        QVERIFY(db->dbUpdateEinspielen());
        // The new value comes from the same open instance, so the update shows without reopening
        // the database.
        QCOMPARE(db->datenbankStand(), QString("2027.01"));
        QVERIFY(!QFile::exists(o + "/dbupdate.sql"));
    }

    // Fehlt eine Datenbankdatei, wird sie gemeldet und nicht leer angelegt.
    void fehlendeDatei()
    {
        const QString o = umgebung.pfad("leer");
        QDir().mkpath(o);
        FstDatenbank::schliessen();
        // The folder is set by hand because frischOeffnen would copy the files into it.
        global->RDBDir = o;
        meldungen.clear();
        FstDatenbank *db = FstDatenbank::instance();
        // Two files are missing, so two messages are expected.
        QCOMPARE(meldungen.size(), 2);
        QVERIFY(meldungen[0].startsWith("Fehler|"));
        // SQLite by default creates a missing file on opening. An empty one left here would pass
        // for an existing database at the next start.
        QVERIFY(!QFile::exists(o + "/zefrolDB3.glo"));
        QVERIFY(!QFile::exists(o + "/zefrol3.glo"));
        // The instance remains usable without files: lookups give null or empty results.
        QVERIFY(db->datenbankStand().isNull());
        QVERIFY(db->kategorien().isEmpty());
        // The following tests look things up in the open database, so the complete "db" folder has
        // to be back in place.
        frischOeffnen(umgebung.pfad("db"));
    }

    void sortSchluessel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("schluessel");
        // Numbers become hexadecimal with at least four digits, so that comparing text sorts by
        // value. "Typ 9" gives 0009 and "Typ 10" gives 000a, which puts 9 before 10; as plain text
        // "10" would come first.
        QTest::newRow("Typ 9") << "Typ 9" << "Typ 0009";
        QTest::newRow("Typ 10") << "Typ 10" << "Typ 000a";
        // Each number is converted on its own, the characters between them stay: 255 becomes 00ff,
        // 2 becomes 0002.
        QTest::newRow("zwei Zahlen") << "HK 255/2" << "HK 00ff/0002";
        QTest::newRow("Leerraum") << "  A   7 " << "A 0007";
        // 65536 is hexadecimal 10000. Four digits are the minimum width, and a larger number is
        // not cut off.
        QTest::newRow("gross") << "Typ 65536" << "Typ 10000";
    }
    void sortSchluessel()
    {
        QFETCH(QString, name);
        QFETCH(QString, schluessel);
        QCOMPARE(FstItem::sortSchluessel(name), schluessel);
    }

    // Baum eines Herstellers gegen seine Zeilen in der Datenbank
    void baumEntsprichtZeilen()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        const QModelIndex idx = hm->indexVonHersteller("Allgäuer Ofenwerk", Qt::CaseSensitive);
        QVERIFY(idx.isValid());
        FstTypModel *tm = hm->typModel(idx);
        QVERIFY(tm);
        QCOMPARE(tm->headerData(3, Qt::Horizontal).toString(), QString("Allgäuer Ofenwerk"));
        const int id = hm->herstellerId("allgäuer ofenwerk", Qt::CaseInsensitive);
        QVERIFY(id > 0);
        // Jede Wertesatz-Id der Datenbank steht genau einmal im Baum
        QList<int> imBaum;
        tm->wurzel()->sammleWerteIds(imBaum);
        QSqlQuery q(QSqlDatabase::database("ZefrolDB"));
        QVERIFY(q.exec(QString("SELECT WerteId FROM Werte INNER JOIN Geraete ON MirvaId=Geraet WHERE HrstId=%1 "
                               "ORDER BY WerteId").arg(id)));
        QList<int> inDb;
        while (q.next())
            inDb << q.value(0).toInt();
        // The tree delivers the ids in the order of its groups, the query sorted by id. After
        // sorting, an id missing from the tree or hanging in it twice makes the lists differ.
        std::sort(imBaum.begin(), imBaum.end());
        QCOMPARE(imBaum, inDb);
        // Gruppen: Kaminöfen vor Kamineinsätze? Sortiert nach Schluessel
        FstItem *w = tm->wurzel();
        // Comparing neighbours is enough to prove the order of the whole level. Equal keys are
        // allowed.
        for (int i = 1; i < w->anzahlKinder(); ++i)
            QVERIFY(w->child(i - 1)->sortKey.compare(w->child(i)->sortKey, Qt::CaseInsensitive) <= 0);
        // Gruppenknoten fuer "Kaminöfen" mit Holz: Schluessel
        FstItem *k = finde(w, "Kaminöfen");
        QVERIFY(k);
        // The filter key is a chain of marks joined by plus signs. Its start is checked as it
        // stands, the other marks anywhere, as more may lie in between.
        QVERIFY(k->filterSchluessel().startsWith("#mirva+direkt+"));
        QVERIFY(k->filterSchluessel().contains("fbs+match+"));
    }

    void herstellerListe()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        QCOMPARE(hm->data(hm->index(0, 0)).toString(), QString("ZEFROL Datenbank"));
        // Row 0 is a heading: it cannot be selected and has no type model. Code that walks the
        // list has to expect such rows.
        QCOMPARE(hm->flags(hm->index(0, 0)), Qt::NoItemFlags);
        QVERIFY(!hm->typModel(hm->index(0, 0)));
        int kopf2 = -1;
        // The heading with Id -2 begins the second block. Its position separates the two databases
        // in the checks below.
        for (int i = 0; i < hm->rowCount(); ++i)
            if (hm->zeile(i)->Id == -2)
                kopf2 = i;
        QVERIFY(kopf2 > 25);
        // "Thermoflamm" steht in beiden Datenbanken: nur im ersten Block
        int n = 0;
        for (int i = 0; i < hm->rowCount(); ++i)
            if (hm->zeile(i)->Name == "Thermoflamm") {
                ++n;
                QVERIFY(i < kopf2);
            }
        QCOMPARE(n, 1);
        // Sortiert im ersten Block
        for (int i = 2; i < kopf2; ++i)
            QVERIFY(!FstHerstellerModel::herstellerKleiner(hm->zeile(i), hm->zeile(i - 1)));
        // Ohne Suchtext haben alle "match+"
        global->suchBegriffe.clear();
        // The match marks are brought up to date by this call, so it has to follow a change of the
        // search text. The loop below starts at 0, so the headings must carry "match+" too.
        hm->sucheAnwenden();
        for (int i = 0; i < hm->rowCount(); ++i)
            QVERIFY(hm->data(hm->index(i, 0), Qt::UserRole).toString().contains("match+"));
    }

    // Suchtexte mit ', %, _ finden genau, was sie sollen
    void herstellerSuche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("treffer");
        QTest::newRow("Apostroph") << "O'Brien" << QStringList{"Glutwerk"};
        // With % as a wildcard, "100%" would also find the "1000" in the prepared counterexample.
        QTest::newRow("Prozent") << "100%" << QStringList{"Glutwerk"};
        // With _ as a wildcard for one character, "X_1" would also find "X11".
        QTest::newRow("Unterstrich") << "X_1" << QStringList{"Glutwerk"};
        // As a wildcard this would match every device; as a plain character it occurs in just one
        // manufacturer's types.
        QTest::newRow("Prozent allein") << "%" << QStringList{"Glutwerk"};
        QTest::newRow("zwei Woerter") << "o'brien 100%" << QStringList{"Glutwerk"};
        QTest::newRow("nichts") << "gibtsnicht" << QStringList{};
    }
    void herstellerSuche()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, treffer);
        // Ein Geraet mit Sonderzeichen im Typ; "X1" darf "X_1" nicht treffen.
        static bool vorbereitet = false;
        // QtTest calls this function once per data row. The static flag keeps the two changes to a
        // single run.
        if (!vorbereitet) {
            QVERIFY(inDieAuslieferung("UPDATE Geraete SET Typ='O''Brien 100% X_1' WHERE MirvaId=(SELECT "
                                      "min(MirvaId) FROM Geraete WHERE HrstId=6)"));
            // The counterexample: no apostrophe, 1000 for 100% and X11 for X_1. It belongs to
            // another manufacturer, so a wrong hit shows up as a second name in the result.
            QVERIFY(inDieAuslieferung("UPDATE Geraete SET Typ='O Brien 1000 X11' WHERE MirvaId=(SELECT "
                                      "max(MirvaId) FROM Geraete WHERE HrstId=7)"));
            vorbereitet = true;
        }
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        global->suchBegriffe = text;
        hm->sucheAnwenden();
        QStringList gefunden;
        // Headings have no positive Id and are left out, even when they are marked as matching.
        for (int i = 0; i < hm->rowCount(); ++i)
            if (hm->zeile(i)->Id > 0 && hm->zeile(i)->match)
                gefunden << hm->zeile(i)->Name;
        // Reset before the comparison, because a failing QCOMPARE leaves the function at once and
        // the search text would carry over into later tests.
        global->suchBegriffe.clear();
        hm->sucheAnwenden();
        QCOMPARE(gefunden, treffer);
    }

    void filter()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        // Hersteller 8: Kachelofen- und Warmlufteinsaetze
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller("Schwarzwälder Wärmewerk", Qt::CaseSensitive));
        QVERIFY(tm);
        FstTypSortFilterProxyModel proxy;
        proxy.setSourceModel(tm);
        // With recursive filtering, a group would stay visible because of a matching child.
        // Switched off, the filter's own decision for the row counts.
        proxy.setRecursiveFilteringEnabled(false);
        const int alle = proxy.rowCount();
        QVERIFY(alle >= 2);
        proxy.setNurZwlschkh(true);
        // Makes the proxy judge its rows again under the changed setting.
        proxy.invalidate();
        for (int i = 0; i < proxy.rowCount(); ++i) {
            // Rows of the proxy are numbered after filtering, so they have to be mapped back
            // before the source model can name the item.
            const FstItem *it = tm->itemFromIndex(proxy.mapToSource(proxy.index(i, 0)));
            QVERIFY(it->zwlschkh);
        }
        // Clears the previous setting, so that each filter is tested by itself.
        proxy.zuruecksetzen();
        proxy.setNurFestbrennstoff(true);
        proxy.invalidate();
        QCOMPARE(proxy.rowCount(), alle);
        // Suche im Typ: nur passende Wertesaetze bleiben
        proxy.zuruecksetzen();
        global->suchBegriffe = QStringLiteral("WL ");
        // The search text lies in global, where the proxy cannot notice a change; filtering again
        // has to be requested.
        proxy.invalidate();
        QCOMPARE(proxy.rowCount(), 1);   // nur "Warmlufteinsätze"
        global->suchBegriffe.clear();
        proxy.invalidate();
    }

    // Wertesatz laden: Werte wie in der Datenbank, Ergaenzungen wie erwartet
    void ladenKaminofen()
    {
        // The project is a singleton and keeps its type from test to test, so it is set before
        // loading.
        Projekt::instanz()->typ = Projekt::TypDatenbank;
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller("Kaminwerk Sauerland", Qt::CaseSensitive));
        QList<FstItem *> liste;
        tm->wurzel()->sammleWerte(liste, true);
        QVERIFY(!liste.isEmpty());
        FstItem *n = liste.first();
        const Waermeerzeuger we = Waermeerzeuger::ladenAusDatenbank(n);
        QCOMPARE(we.Hersteller, QString("Kaminwerk Sauerland"));
        QVERIFY(we.Mirva);
        QVERIFY(we.geschlossen);
        QCOMPARE(we.BW, 0);
        QSqlQuery q(QSqlDatabase::database("ZefrolDB"));
        // Reads the same row directly, found by the WerteId the object carries. The numbers in
        // q.value() below follow the order of this column list, from QN as 0 to OPT_KAT as 9, so
        // both have to be changed together.
        QVERIFY(q.exec(QString("SELECT QN, QF, M, TW, PW, CO2, ETA, Typ, DHW, OPT_KAT FROM Werte INNER JOIN Geraete "
                               "ON MirvaId=Geraet WHERE WerteId=%1").arg(we.WerteId[0])));
        QVERIFY(q.next());
        QCOMPARE(we.QN[0], q.value(0).toDouble());
        QCOMPARE(we.QF[0], q.value(1).toDouble());
        QCOMPARE(we.Mab[0], q.value(2).toDouble());
        QCOMPARE(we.Tab[0], q.value(3).toDouble());
        QCOMPARE(we.Dp[0], q.value(4).toDouble());
        QCOMPARE(we.CO2[0], q.value(5).toDouble());
        QCOMPARE(we.Eta[0], q.value(6).toDouble());
        QCOMPARE(we.Typ, q.value(7).toString());
        QCOMPARE(we.StutzenAbm1, q.value(8).toDouble());
        QCOMPARE(we.OptKat, q.value(9).toInt());
        // Stimmig: Mab nach der Brennstoffformel (Holz f_m1 6,89, f_m2 0,076)
        const double mab = (6.89 / we.CO2[0] + 0.076) * we.QF[0];
        // Checks that the stored values agree with each other to within 3 percent. For CO2 = 10
        // and QF = 8 the formula gives (0.689 + 0.076) * 8 = 6.12, so Mab would have to lie
        // between about 5.94 and 6.30.
        QVERIFY(qAbs(we.Mab[0] - mab) / mab < 0.03);
        // we is const and still needed for the search in the tree, so pruefen() runs on a copy.
        Waermeerzeuger pruefling = we;
        QVERIFY(!pruefling.pruefen());
        // The way back: the loaded object alone must be enough to find its node again.
        QCOMPARE(tm->indexVonWaermeerzeuger(we).isValid(), true);
    }

    // Pelletofen mit Teillast und Ueberdruck, zugemischtes Geraet
    void ladenTeillastUndZugemischt()
    {
        Projekt::instanz()->typ = Projekt::TypDatenbank;
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller("Gasotherm", Qt::CaseSensitive));
        QList<FstItem *> liste;
        tm->wurzel()->sammleWerte(liste, true);
        QVERIFY(!liste.isEmpty());
        const Waermeerzeuger gas = Waermeerzeuger::ladenAusDatenbank(liste.first());
        QVERIFY(gas.geschlossen && gas.teillast);
        QVERIFY(gas.ueberdruck);
        QVERIFY(gas.Dpu[0] > 0);
        QCOMPARE(gas.Brst, 2);

        // Zugemischte Datenbank: Mab in kg/s gespeichert
        FstTypModel *pm = hm->typModel(hm->indexVonHersteller("Nordlicht Öfen", Qt::CaseSensitive));
        QVERIFY(pm);
        FstItem *k = pm->wurzel()->child(0);
        // In this tree a node on the top level can hold values itself, so no search through groups
        // is needed before loading.
        QVERIFY(k && !k->istMirva && k->haeltWerte);
        const Waermeerzeuger we = Waermeerzeuger::ladenAusDatenbank(k);
        QVERIFY(!we.Mirva);
        QVERIFY(we.geschlossen);
        // Shows that loading converts the unit: a stored 0.006 kg/s has to arrive as 6 g/s. Left
        // unconverted, it would fall far below 1.
        QVERIFY(we.Mab[0] > 1.0 && we.Mab[0] < 20.0);
        QCOMPARE(we.GeraetId, k->value);
        // Gemischter Hersteller: Kopfknoten "Trelkon Datenbank" zuletzt
        FstTypModel *mm = hm->typModel(hm->indexVonHersteller("Thermoflamm", Qt::CaseSensitive));
        FstItem *w = mm->wurzel();
        QCOMPARE(w->child(w->anzahlKinder() - 1)->name, QString("Trelkon Datenbank"));
        QCOMPARE(mm->data(mm->index(w->anzahlKinder() - 1, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::lightGray));
    }

    // Benutzergeraet speichern, neu laden, loeschen; Zeilen der Auslieferung
    // bleiben unberuehrt.
    void benutzerGeraet()
    {
        // A folder of its own, because this test adds rows and checks the first free numbers.
        frischOeffnen(umgebung.pfad("benutzer"));
        Projekt::instanz()->typ = Projekt::TypDatenbank;
        FstDatenbank *db = FstDatenbank::instance();
        FstHerstellerModel *hm = db->herstellerModel();

        // Geaendertes Geraet der Auslieferung: neue Benutzerzeilen
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller("Ofenbau Rhön", Qt::CaseSensitive));
        QList<FstItem *> liste;
        tm->wurzel()->sammleWerte(liste, true);
        Waermeerzeuger we = Waermeerzeuger::ladenAusDatenbank(liste.first());
        // Noted before saving, which replaces the ids in we with those of the new user rows.
        const int altGeraet = we.GeraetId;
        const double altTW = wert("ZefrolDB", QString("SELECT TW FROM Werte WHERE WerteId=%1").arg(we.WerteId[0])).toDouble();
        we.Tab[0] = 333;
        // Apostrophe and percent sign have to survive saving and loading unchanged.
        we.Typ = "Eigenbau 'Spezial' 100%";
        QVERIFY(db->fstSpeichern(&we, true));
        // The first user entry gets exactly the base number. Own rows are told apart from shipped
        // ones by this range, so numbers from the base upward must stay reserved for them.
        QCOMPARE(we.GeraetId, FstDatenbank::geraeteBasis);
        QCOMPARE(we.WerteId[0], FstDatenbank::werteBasis);
        QVERIFY(we.Hand);
        // The limit 100000 keeps the query to shipped rows. The old temperature must still be
        // there and not the 333 set above.
        QCOMPARE(wert("ZefrolDB", QString("SELECT TW FROM Werte WHERE Geraet=%1 AND WerteId<100000").arg(altGeraet)).toDouble(),
                 altTW);
        // Neu geladen: der Baum zeigt das Benutzergeraet
        tm = hm->typModel(hm->indexVonHersteller("Ofenbau Rhön", Qt::CaseSensitive));
        // The model was fetched again after saving. Nodes collected before, such as those in
        // liste, are not used from here on.
        const QModelIndex idx = tm->indexVonWaermeerzeuger(we);
        QVERIFY(idx.isValid());
        FstItem *n = tm->itemFromIndex(idx);
        QVERIFY(n->istBenutzerEintrag());
        const Waermeerzeuger zurueck = Waermeerzeuger::ladenAusDatenbank(n);
        QCOMPARE(zurueck.Typ, we.Typ);
        QCOMPARE(zurueck.Tab[0], 333.0);
        QCOMPARE(zurueck.QN[0], we.QN[0]);
        QCOMPARE(zurueck.Mab[0], we.Mab[0]);
        QVERIFY(zurueck.Hand);
        // Zweites Speichern: dieselben Zeilen
        Waermeerzeuger nochmal = zurueck;
        nochmal.Tab[0] = 300;
        QVERIFY(db->fstSpeichern(&nochmal, true));
        // The device already has a number in the user range, so saving changes its rows in place
        // and makes no further copy.
        QCOMPARE(nochmal.GeraetId, we.GeraetId);
        QCOMPARE(nochmal.WerteId[0], we.WerteId[0]);
        // Loeschen
        tm = hm->typModel(hm->indexVonHersteller("Ofenbau Rhön", Qt::CaseSensitive));
        // Removing the node from the model also deletes its rows from the database, as the two
        // counts below confirm.
        tm->removeItem(tm->indexVonWaermeerzeuger(nochmal));
        QCOMPARE(wert("ZefrolDB", "SELECT count(*) FROM Werte WHERE WerteId>=100000").toInt(), 0);
        QCOMPARE(wert("ZefrolDB", "SELECT count(*) FROM Geraete WHERE MirvaId>=50000").toInt(), 0);
        QVERIFY(!tm->indexVonWaermeerzeuger(nochmal).isValid());

        // Neuer Hersteller: Schluessel 10000, in der Liste einsortiert
        Waermeerzeuger neu;
        neu.Hersteller = "Zz Eigenbau";
        neu.Typ = "Testofen";
        neu.QN[0] = 6;
        neu.geschlossen = true;
        neu.offen = true;
        neu.Afr = 0.2;
        QVERIFY(db->fstSpeichern(&neu, true));
        QCOMPARE(neu.HerstellerId, FstDatenbank::herstellerBasis);
        // A device for both closed and open operation takes two rows of values. The one for open
        // operation is found at index 2 and has the second number of the user range, which was
        // empty again after the deletion.
        QCOMPARE(neu.WerteId[2], FstDatenbank::werteBasis + 1);
        QCOMPARE(wert("ZefrolDB", "SELECT DBOFFEN FROM Werte WHERE WerteId=100001").toInt(), 1);
        QVERIFY(hm->indexVonHersteller("Zz Eigenbau", Qt::CaseSensitive).isValid());
        // Hersteller in anderer Schreibweise wird wiederverwendet
        Waermeerzeuger zweiter = neu;
        // Without an id the manufacturer has to be found by name, and that search ignores upper
        // and lower case.
        zweiter.HerstellerId = 0;
        zweiter.Hersteller = "ZZ EIGENBAU";
        QVERIFY(db->fstSpeichern(&zweiter, true));
        QCOMPARE(zweiter.HerstellerId, neu.HerstellerId);
        // zweiter was copied from neu together with its GeraetId, yet it must become a device of
        // its own and not overwrite the first.
        QVERIFY(zweiter.GeraetId != neu.GeraetId);
        // Ohne eigene Schluessel (Einlesen): Schluessel trotzdem im
        // Benutzerbereich, ohne Kollision mit eigenen
        Waermeerzeuger import = neu;
        import.HerstellerId = 0;
        import.GeraetId = 0;
        import.Hersteller = "Importhersteller";
        import.Hand = false;
        QVERIFY(db->fstSpeichern(&import, false));
        // Even without the own-entry mark, the number comes from the user range, after the highest
        // one in use.
        QVERIFY(import.GeraetId > zweiter.GeraetId);
        QVERIFY(!import.Hand);
        QCOMPARE(wert("ZefrolDB", QString("SELECT Hand FROM Werte WHERE WerteId=%1").arg(import.WerteId[0])).toInt(), 0);
    }

    // Eigene Zeilen eines aelteren Programmstands im Programmordner: die
    // eigene Datei entsteht beim Start und uebernimmt sie, sie stehen einmal
    // in der Liste, lassen sich loeschen, ohne dass die Auslieferung
    // beschrieben wird, und bleiben, wenn eine neue Auslieferung die Datei
    // im Programmordner ersetzt (vorher gingen sie dabei verloren).
    void altbestandUebernommen()
    {
        const QString o = umgebung.pfad("altbestand");
        frischOeffnen(o);
        FstDatenbank::schliessen();
        // The three rows hang together through their numbers: values 100000 belong to device
        // 50000, which belongs to manufacturer 10000. All lie in the user ranges, as an older
        // program would have left them.
        QVERIFY(inDieAuslieferung("INSERT INTO Hersteller(Id, Name, Mirva, Hand) VALUES (10000, 'Altofenbau', 1, 1)"));
        QVERIFY(inDieAuslieferung("INSERT INTO Geraete(MirvaId, HrstId, Typ, Mirva, Hand) "
                                  "VALUES (50000, 10000, 'Alter Ofen', 1, 1)"));
        QVERIFY(inDieAuslieferung("INSERT INTO Werte(WerteId, Geraet, BRST, DBGesch, QN, Hand) "
                                  "VALUES (100000, 50000, 11, 1, 7, 1)"));
        // Makes sure the file is not there yet, so that its presence after instance() proves that
        // opening created it.
        QVERIFY(!QFileInfo::exists(FstDatenbank::eigeneGeraeteDatei()));
        FstDatenbank *db = FstDatenbank::instance();
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
        QVERIFY(QFileInfo::exists(FstDatenbank::eigeneGeraeteDatei()));
        // The row was written to the shipped file and taken over into the own one; it still must
        // appear just once.
        QCOMPARE(wert("ZefrolDB", "SELECT count(*) FROM Geraete WHERE MirvaId=50000").toInt(), 1);
        QCOMPARE(wert("ZefrolDB", "SELECT QN FROM Werte WHERE WerteId=100000").toDouble(), 7.0);

        // Eine neue Auslieferung (ohne die alten eigenen Zeilen): sie bleiben.
        FstDatenbank::schliessen();
        // With the old shipped file gone, the rows found from here on can only come from the
        // user's own file.
        QVERIFY(QFile::remove(o + "/zefrolDB3.glo"));
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/zefrolDB3.glo"), o + "/zefrolDB3.glo"));
        QFile::setPermissions(o + "/zefrolDB3.glo", QFile::ReadOwner | QFile::WriteOwner);
        db = FstDatenbank::instance();
        FstHerstellerModel *hm = db->herstellerModel();
        const QModelIndex h = hm->indexVonHersteller("Altofenbau", Qt::CaseSensitive);
        QVERIFY(h.isValid());
        FstTypModel *tm = hm->typModel(h);
        QList<FstItem *> liste;
        tm->wurzel()->sammleWerte(liste, true);
        QCOMPARE(liste.size(), 1);
        QCOMPARE(Waermeerzeuger::ladenAusDatenbank(liste.first()).QN[0], 7.0);
        // Loeschen trifft die eigene Datei
        Waermeerzeuger we = Waermeerzeuger::ladenAusDatenbank(liste.first());
        // The index is looked up from the loaded object, the same way a caller holding only a
        // Waermeerzeuger would do it.
        tm->removeItem(tm->indexVonWaermeerzeuger(we));
        QCOMPARE(wert("ZefrolDB", "SELECT count(*) FROM Geraete WHERE MirvaId>=50000").toInt(), 0);
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
        // Back to the common folder for the tests that follow.
        frischOeffnen(umgebung.pfad("db"));
    }

    // Das Geraet eines Beispielprojekts als Benutzergeraet gespeichert und
    // aus dem Baum wieder geladen rechnet zu denselben Nachweiswerten.
    void rechnetWieVorher()
    {
        global->RIniDir = programmDaten("ini");
        Projekt *p = Projekt::instanz();
        QString fehler;
        QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler), qPrintable(fehler));
        Berechnung13384 b;
        b.berechnen(0);
        QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join('\n')));
        // Kept aside because the second calculation writes its results into the same schornstein.
        const double v1 = p->schornstein.PZMinusPZe, v2 = p->schornstein.PZMinusPB, v3 = p->schornstein.TiobMinusTg;

        Waermeerzeuger we = p->waermeerzeuger;
        // With both ids at 0 the device is stored as a new user entry and not assigned to a row
        // the project file may refer to.
        we.HerstellerId = 0;
        we.GeraetId = 0;
        QVERIFY(FstDatenbank::instance()->fstSpeichern(&we, true));
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller(we.Hersteller, Qt::CaseSensitive));
        QVERIFY(tm);
        FstItem *n = tm->itemFromIndex(tm->indexVonWaermeerzeuger(we));
        QVERIFY(n);
        const Waermeerzeuger geladen = Waermeerzeuger::ladenAusDatenbank(n);
        // Opened again so that the second calculation starts from the same state as the first, not
        // from what that one left in the project.
        QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler), qPrintable(fehler));
        p->waermeerzeuger = geladen;
        // The device is set in two places: in the project itself and, through this call, in the
        // fireplace data. Both have to carry the loaded one before the calculation.
        p->feuerstaette.uebernehmeWaermeerzeuger(geladen);
        b.berechnen(0);
        QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join('\n')));
        // For doubles QCOMPARE allows a tiny relative difference, so rounding in the last digits
        // does not matter.
        QCOMPARE(p->schornstein.PZMinusPZe, v1);
        QCOMPARE(p->schornstein.PZMinusPB, v2);
        QCOMPARE(p->schornstein.TiobMinusTg, v3);
    }

    // Eigene Feuerraeume stehen im Datenbankordner des Benutzers; die
    // Datenbank im Programmordner wird nur gelesen (nach der Installation ist
    // sie schreibgeschuetzt, das Programm oeffnet sie nur lesend). Eine eigene
    // Zeile eines aelteren Programmstands dort bleibt sichtbar, bis sie
    // geloescht wird.
    void feuerraeume()
    {
        meldungen.clear();
        // Puts an own row, HAND = 1, into the program's database as an older program would have
        // done. Its number 10005 decides the numbers expected below.
        QVERIFY(inDieAuslieferung(
            "INSERT INTO Gkostand(ID,HERSTELLER,TYP,MAB,HAND,FGInfo) VALUES (10005,'Alt','Eigener alter',9,1,99)"));
        FstDatenbank *db = FstDatenbank::instance();
        // The statement has to fail: the connection is read-only, so no code path can change the
        // shipped rows through it.
        QVERIFY(!QSqlQuery(QSqlDatabase::database("ZefrolDB")).exec("DELETE FROM Gkostand WHERE ID=10005"));
        // A snapshot of the rows as one text, compared again at the end to show that nothing in
        // the program folder changed.
        const QString programmDb = wert("ZefrolDB", "SELECT group_concat(ID || TYP || MBS) FROM Gkostand").toString();

        const QList<FeuerraumIndustrie> liste = db->feuerraumTypen();
        QCOMPARE(liste.size(), 20);   // 19 ausgelieferte (einer ist ALT) und der alte eigene
        QCOMPARE(liste.first().FRHersteller, QString("Ofenbau Rhön"));   // ueber HRSTID
        QVERIFY(!QFileInfo::exists(FstDatenbank::eigeneFeuerraeumeDatei()));   // Lesen legt nichts an
        FeuerraumIndustrie fr = liste.first();
        // Noted now because feuerraumTypAendern gives its argument a new ID.
        const int shipped = fr.ID;
        fr.FRTyp = "Mein 'Feuerraum'";
        fr.MBS = 7.5;
        // Aendern einer ausgelieferten Zeile: wird ein eigener Feuerraum
        // hinter dem alten eigenen
        QVERIFY2(db->feuerraumTypAendern(fr), qPrintable(meldungen.join('\n')));
        // 10005 is taken by the old row in the other database, so numbering has to look at both
        // files.
        QCOMPARE(fr.ID, 10006);
        QVERIFY(fr.HAND);
        // The changed entry is stored through the connection to the user's own file.
        QCOMPARE(wert("ZefrolEigeneDB", "SELECT MBS FROM Gkostand WHERE ID=10006").toDouble(), 7.5);
        QCOMPARE(wert("ZefrolEigeneDB", "SELECT TYP FROM Gkostand WHERE ID=10006").toString(), fr.FRTyp);
        bool gefunden = false;
        for (const FeuerraumIndustrie &f : db->feuerraumTypen())
            gefunden = gefunden || (f.ID == 10006 && f.FRTyp == fr.FRTyp && f.HAND);
        QVERIFY(gefunden);
        // Loeschen einer ausgelieferten Zeile: true, Zeile bleibt
        QVERIFY(db->feuerraumTypEntfernen(liste.first()));
        QCOMPARE(db->feuerraumTypen().first().ID, shipped);
        // Der alte eigene verschwindet aus der Liste, der eigene neue auch
        FeuerraumIndustrie alt;
        // Only the ID is set, so removal has to manage with it alone.
        alt.ID = 10005;
        QVERIFY(db->feuerraumTypEntfernen(alt));
        QVERIFY(db->feuerraumTypEntfernen(fr));
        // 20 entries less the old own one leave the 19 shipped. The old row still exists in the
        // read-only database and is merely no longer listed.
        QCOMPARE(db->feuerraumTypen().size(), 19);
        FeuerraumIndustrie neu;
        QVERIFY(db->feuerraumTypNeu(neu));
        // 10006 is free again after the removal above, while 10005 remains occupied in the
        // program's database.
        QCOMPARE(neu.ID, 10006);
        QVERIFY(meldungen.isEmpty());
        // Der Programmordner blieb, wie er war
        QCOMPARE(wert("ZefrolDB", "SELECT group_concat(ID || TYP || MBS) FROM Gkostand").toString(), programmDb);
    }

    void rauchsauger()
    {
        const QList<Rauchsauger> liste = FstDatenbank::instance()->rauchsaugerListe();
        QCOMPARE(liste.size(), 14);   // ohne den Sauger mit LAND 'A'
        QCOMPARE(liste.first().Typ, QString("Injekt 180"));
        QCOMPARE(liste.first().Hersteller, QString("Zugtechnik Rhein"));
        QCOMPARE(liste.first().D, 90.0);
        QVERIFY(liste.first().B < 0);
        // Kennlinie faellt bei Volmax nahe an 0
        const Rauchsauger &r = liste.at(3);
        const double v = r.Volmax;
        // The curve is a cubic in the volume flow. At zero flow just D is left, so D is the
        // pressure at standstill and the measure for the comparison below: for D = 90 the rest at
        // Volmax would have to stay under 9.
        const double p = r.A * v * v * v + r.B * v * v + r.C * v + r.D;
        QVERIFY(qAbs(p) < 0.1 * r.D);
    }

    void beispielSauger_data()
    {
        QTest::addColumn<QString>("datei");
        // Sorted by name, so the rows come in the same order on every system.
        const QDir ordner(QStringLiteral(ZEFROL_EXAMPLES_DIR));
        int mitSauger = 0;
        for (const QString &name : ordner.entryList({QStringLiteral("*.zef")}, QDir::Files, QDir::Name)) {
            // A local project, so that the singleton used by other tests stays untouched.
            Projekt p;
            QVERIFY(p.oeffnen(ordner.filePath(name)));
            const Rauchsauger &r = p.rsAuslegung.gewaehlterRauchsauger;
            // Skips projects without a fan. One whose vorhandenRS is off but which still names a
            // manufacturer or type is tested all the same.
            if (!p.vorhandenRS && r.Hersteller.isEmpty() && r.Typ.isEmpty())
                continue;
            QTest::newRow(qPrintable(name)) << ordner.filePath(name);
            ++mitSauger;
        }
        // Guards against an empty or wrong folder, where the loop would produce no rows and the
        // test would have nothing to check.
        QVERIFY(mitSauger >= 2);
    }

    // Der Sauger jedes Beispiels steht in der ausgelieferten Datenbank, fuer
    // seine Feuerstaette angeboten und mit genau den gespeicherten Werten:
    // die Auswahl zeigt ihn gewaehlt, und Uebernehmen aendert nichts.
    void beispielSauger()
    {
        QFETCH(QString, datei);
        Projekt p;
        QVERIFY(p.oeffnen(datei));
        const Rauchsauger &gespeichert = p.rsAuslegung.gewaehlterRauchsauger;
        const QList<Rauchsauger> liste = FstDatenbank::instance()->rauchsaugerListe();
        // Holds positions in liste, not fans, while k below is a position in angebot. With angebot
        // = {2, 5} and k = 1 the fan meant is liste.at(5).
        const QVector<int> angebot = RauchsaugerWahl::angebot(liste, p.feuerstaette.Brennstoff, p.typ);
        const int k = RauchsaugerWahl::wiederfinden(liste, angebot, gespeichert);
        QVERIFY2(k >= 0, qPrintable(gespeichert.Hersteller + QLatin1Char(' ') + gespeichert.Typ));
        // Compares the written form of both fans, so a difference in any value that is saved shows
        // up.
        QCOMPARE(liste.at(angebot.at(k)).schreiben(), gespeichert.schreiben());
    }
};

// Starts with a QCoreApplication, so the test needs no display. The moc file is included below
// because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(TstFstDatenbank)
#include "tst_fstdatenbank.moc"
