// Einlesen von Feuerstaetten aus Projektdateien: Dateiliste (Reihenfolge,
// Verknuepfungsschleife), Gliederung aus den Ordnernamen, Speichern in einer
// Kopie der mitgelieferten Datenbank, Protokoll fuer Dateien, die nicht
// passen (andere Art, kaputt, unvollstaendig). Das offene Projekt bleibt.
#include <QtTest>

#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fstimport.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "testumgebung.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Filled by merke for each message shown while it is installed; einlesen clears the list first and
// later requires it to be empty.
QStringList meldungen;
void merke(Meldung::Art, const QString &titel, const QString &text)
{
    meldungen << titel + QLatin1Char('|') + text;
}

// Creates missing parent folders first. QVERIFY in a helper only leaves the helper: the test is
// marked as failed, but the caller runs on.
void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// An example that cannot be opened yields an empty array rather than an error, so callers must
// check the content where it matters.
QByteArray beispiel(const char *name)
{
    QFile f(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Depth first: a child is compared before its own subtree is searched, and the first match wins.
// The name of p itself is not compared; nullptr means not found.
FstItem *finde(FstItem *p, const QString &name)
{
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

// Qt Test runs the slots in the order of their declaration, after initTestCase. All of them share
// the folder tree below baum and the database copy; only einlesen adds devices, so its expected
// rows assume a fresh copy.
class TstFstImport : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;
    QString baum;

private slots:
    void initTestCase()
    {
        global = new Global;
        global->RIniDir = programmDaten("ini");
        Meldung::setzeAnzeige(merke);
        const QString db = umgebung.pfad("db");
        QDir().mkpath(db);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, db + "/" + n));
            // QFile::copy takes over the permissions of the source. Without this, a
            // write-protected source would give a copy that the import cannot write to.
            QFile::setPermissions(db + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        // Must be set before the first call of instance() in the next line, which needs the folder
        // of the copies.
        global->RDBDir = db;
        QVERIFY(FstDatenbank::instance());

        // Ordnerbaum mit Projekten, einer Schleife ueber eine Verknuepfung
        // und Dateien, die nicht passen
        baum = umgebung.pfad("baum");
        const QByteArray kaminofen = beispiel("kaminofen_edelstahl.zef");
        // Guards the replacement for ohneTab.zef further down: if the text were absent, replace
        // would change nothing and the file would count as a good device. It also catches an
        // unreadable example.
        QVERIFY(kaminofen.contains("Tab-0=280"));
        schreibe(baum + "/a_kaminofen.zef", kaminofen);
        schreibe(baum + "/B/gas.zef", beispiel("gasgeraet_las.zef"));
        schreibe(baum + "/c_kachelofen.zef", beispiel("kachelofen_mauerwerk.zef"));
        schreibe(baum + "/G1/G2/T3/x.zef", kaminofen);
        schreibe(baum + "/Kamin_+_Ofen/k.zef", kaminofen);
        schreibe(baum + "/1/2/3/4/5/tief.zef", kaminofen);
        // The explicit length is needed because the data begins with a zero byte, at which a plain
        // C string would end.
        QByteArray kaputt("\x00\xff\xfe<WE>\nHersteller=\x01\x02\n<\n=\n", 24);
        // The cast keeps the low 8 bits, e.g. i = 7 gives 259 and thus byte 3. As 37 is odd, the
        // 200 bytes are all different.
        for (int i = 0; i < 200; ++i)
            kaputt += char(i * 37);
        schreibe(baum + "/kaputt.zef", kaputt);
        schreibe(baum + "/ohneTab.zef", QByteArray(kaminofen).replace("Tab-0=280", "Tab-0=0"));
        // Der Schluessel des gerechneten Betriebsfalls unlesbar: das Geraet
        // waere ohne seine Werte gespeichert und in der Auswahl nicht zu finden
        QVERIFY(kaminofen.contains("\ngeschlossen=1\n"));
        schreibe(baum + "/ohneBetriebsfall.zef",
                 QByteArray(kaminofen).replace("\ngeschlossen=1\n", "\ngeschlossen=1:ueberdruck=1\n"));
        schreibe(baum + "/notiz.txt", "kein Projekt");
        QDir().mkpath(baum + "/leer");
        QVERIFY(QFile::link(baum, baum + "/G1/zurueck"));
        // A second way to B: gas.zef can be reached through both folders but must be listed once.
        QVERIFY(QFile::link(baum + "/B", baum + "/Kamin_+_Ofen/nochmalB"));
    }
    void cleanupTestCase()
    {
        FstDatenbank::schliessen();
        Meldung::setzeAnzeige(nullptr);
    }

    // Tiefe zuerst, Ordner und Dateien einer Ebene gemeinsam nach Namen;
    // jeder Ordner nur einmal, auch ueber Verknuepfungen.
    void dateiListe()
    {
        QStringList rel;
        for (const QString &d : FstImport::dateiListe(baum + "/"))
            rel << QDir(baum).relativeFilePath(d);
        // Case is ignored in the order: B stands between a and c, and Kamin_+_Ofen before kaputt.
        // notiz.txt is absent, and neither link adds an entry.
        QCOMPARE(rel, QStringList({"1/2/3/4/5/tief.zef", "a_kaminofen.zef", "B/gas.zef", "c_kachelofen.zef",
                                   "G1/G2/T3/x.zef", "Kamin_+_Ofen/k.zef", "kaputt.zef", "ohneBetriebsfall.zef", "ohneTab.zef"}));
        QVERIFY(FstImport::dateiListe(baum + "/leer").isEmpty());
        QVERIFY(FstImport::dateiListe(umgebung.pfad("gibtsnicht")).isEmpty());
        // Von G1 aus fuehrt "zurueck" einmal durch den ganzen Baum; G1 und B
        // kommen dabei kein zweites Mal dran.
        const QStringList ab = FstImport::dateiListe(baum + "/G1");
        // x.zef comes first, then the other eight files through the link, which makes nine again.
        QCOMPARE(ab.size(), 9);
        QCOMPARE(ab.first(), baum + "/G1/G2/T3/x.zef");
        QCOMPARE(ab.filter("x.zef").size(), 1);
        QCOMPARE(ab.filter("gas.zef").size(), 1);
    }

    void gliederung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("direkt") << "/p/f.zef" << "/p" << QStringList();
        QTest::newRow("Schraegstrich am Ende") << "/p/a/f.zef" << "/p/" << QStringList({"a"});
        // "_+_" in a folder name stands for a slash, which a folder name cannot contain itself.
        QTest::newRow("_+_") << "/p/Kamin_+_Ofen/f.zef" << "/p" << QStringList({"Kamin/Ofen"});
        // Only the leading path is cut off; a deeper folder that is also called p stays in the
        // result.
        QTest::newRow("Ordnername wie der gewaehlte") << "/p/x/p/y/f.zef" << "/p" << QStringList({"x", "p", "y"});
    }
    void gliederung()
    {
        QFETCH(QString, datei);
        QFETCH(QString, ordner);
        QFETCH(QStringList, namen);
        QCOMPARE(FstImport::gliederung(datei, ordner), namen);
    }

    void einlesen()
    {
        Projekt *offen = Projekt::instanz();
        offen->zuruecksetzen();
        // Type and name are set to recognisable values, so that an import working in the open
        // project would show up in the comparisons below.
        offen->typ = Projekt::TypGrundofen;
        offen->Bezeichnung = "Offenes Projekt";
        meldungen.clear();

        // Leerer Ordner: nichts gespeichert, nichts protokolliert
        const FstImport::Ergebnis leer = FstImport::einlesen(baum + "/leer");
        QCOMPARE(leer.gespeichert, 0);
        QVERIFY(leer.protokoll.isEmpty());

        const FstImport::Ergebnis e = FstImport::einlesen(baum);
        QCOMPARE(e.dateien, 9);
        // Nine files: four are refused and five stored. The protocol also has five entries,
        // because tief.zef is stored in spite of its note about too many folders.
        QCOMPARE(e.gespeichert, 5);
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
        QCOMPARE(e.protokoll.size(), 5);
        QCOMPARE(e.protokoll.at(0), QString::fromUtf8("Max 4 Unterteilungen können berücksichtigt werden "
                                                      "(\"1\", \"2\", \"3\", \"4\", \"5\")"));
        QCOMPARE(e.protokoll.at(1), QString::fromUtf8("Kein DB Feuerstätte <- \"%1/c_kachelofen.zef\"").arg(baum));
        // Only the beginning is compared; the reason in brackets is left open for this file.
        QVERIFY2(e.protokoll.at(2).startsWith(QString::fromUtf8("Fehlerhafte Feuerstätte <- \"%1/kaputt.zef\" (").arg(baum)),
                 qPrintable(e.protokoll.at(2)));
        QCOMPARE(e.protokoll.at(3),
                 QString::fromUtf8("Fehlerhafte Feuerstätte <- \"%1/ohneBetriebsfall.zef\" (Betriebsfall \"geschlossen\" nicht gesetzt)")
                     .arg(baum));
        QCOMPARE(e.protokoll.at(4),
                 QString::fromUtf8("Fehlerhafte Feuerstätte <- \"%1/ohneTab.zef\" (Abgastemperatur fehlt)").arg(baum));

        // Das offene Projekt ist unberuehrt
        QCOMPARE(Projekt::instanz(), offen);
        QCOMPARE(offen->typ, int(Projekt::TypGrundofen));
        QCOMPARE(offen->Bezeichnung, QString("Offenes Projekt"));
        // Empty since zuruecksetzen; a device loaded into the open project would have left its
        // manufacturer here.
        QVERIFY(offen->waermeerzeuger.Hersteller.isEmpty());

        // Gespeichert in Dateireihenfolge mit der Gliederung der Ordner;
        // Schluessel im Benutzerbereich, nicht als Handeingabe
        QSqlQuery q(QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung), false));
        QVERIFY(q.exec("SELECT TYP, TYP1, TYP2, TYP3, Variante, HAND FROM Geraete WHERE MirvaId>=50000 ORDER BY MirvaId"));
        QStringList zeilen;
        while (q.next())
            zeilen << QStringList({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                   q.value(3).toString(), q.value(4).toString(), q.value(5).toString()})
                          .join('|');
        QCOMPARE(zeilen.size(), 5);
        // From three folders on, the third goes to TYP, the first two to TYP1 and TYP2, a fourth
        // to TYP3, and the device name moves to Variante. For 1/2/3/4/5 the fifth is dropped.
        QCOMPARE(zeilen.at(0), QString("3|1|2|4|Lina 8|0"));
        // Without folders the device name itself stands in TYP; with one folder, as in the last
        // row, that folder goes to TYP1.
        QCOMPARE(zeilen.at(1), QString("Lina 8|||||0"));
        QVERIFY2(zeilen.at(2).contains("|B||||0"), qPrintable(zeilen.at(2)));
        QCOMPARE(zeilen.at(3), QString("T3|G1|G2||Lina 8|0"));
        QCOMPARE(zeilen.at(4), QString("Lina 8|Kamin/Ofen||||0"));
        QVERIFY(q.exec("SELECT count(*) FROM Werte WHERE WerteId>=100000") && q.next());
        // A lower bound only: at least one row of values for each of the five stored devices.
        QVERIFY(q.value(0).toInt() >= 5);

        // Der Hersteller steht in der Liste, das Geraet unter seiner Gruppe
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        const QModelIndex h = hm->indexVonHersteller("Musterofen GmbH", Qt::CaseSensitive);
        QVERIFY(h.isValid());
        FstTypModel *tm = hm->typModel(h);
        QVERIFY(tm);
        // The search starts at the root of the manufacturer's tree. The single folder must appear
        // as a group of the first level, with the slash already in its name.
        FstItem *gruppe = finde(tm->wurzel(), "Kamin/Ofen");
        QVERIFY(gruppe);
        QCOMPARE(gruppe->kind, int(FstItem::ArtTyp1));
    }
};

QTEST_MAIN(TstFstImport)
#include "tst_fstimport.moc"
