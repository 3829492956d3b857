// Laufzeit der Feuerstaettendatenbank (kein Test, im Release-Bau):
// bench_fstdatenbank -median 11
// Massstab: eine Kopie der gebauten Datenbank mit 10 000 Geraeten (hier
// erzeugt), davon 500 bei einem Hersteller.
#include <QtTest>

#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "fstdb_massstab.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"

#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>

// Times opening the database, building and filtering its lists, and loading one set of values, on
// a private enlarged copy. Qt Test runs initTestCase first, the benchmarks in the order of
// declaration, and cleanupTestCase last. They share the database behind FstDatenbank::instance();
// the first two close and reopen it, so later ones fetch their models anew.
class BenchFstDatenbank : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;
    int benchHersteller = 0;

private slots:
    void initTestCase()
    {
        global = new Global;
        // Turns a message into an abort with its text, as nobody could answer a dialog here.
        Meldung::setzeAnzeige([](Meldung::Art, const QString &t, const QString &x) { qFatal("%s: %s", qPrintable(t), qPrintable(x)); });
        const QString o = umgebung.pfad("db");
        QDir().mkpath(o);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, o + "/" + n));
            // The copy takes over the permissions of its source, which may be read-only, but
            // scaling has to write to it.
            QFile::setPermissions(o + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        FstDbMassstab::skalieren(o + "/zefrolDB3.glo");
        global->RDBDir = o;
        Projekt::instanz()->typ = Projekt::TypDatenbank;
        QSqlQuery q(QSqlDatabase::database());
        FstDatenbank::instance();
        // count(*) yields a row even for an empty table, so this shows that the table can be
        // queried, not how many devices it holds.
        QCOMPARE(QSqlQuery("SELECT count(*) FROM Geraete", QSqlDatabase::database("ZefrolDB")).next(), true);
    }

    void oeffnen()
    {
        QBENCHMARK {
            FstDatenbank::schliessen();
            FstDatenbank::instance();
        }
    }

    void herstellerListeBauen()
    {
        // Same cycle as in oeffnen() plus the model, so the difference between the two results is
        // the share of herstellerModel().
        QBENCHMARK {
            FstDatenbank::schliessen();
            FstDatenbank::instance()->herstellerModel();
        }
    }

    // Baum eines Herstellers mit 500 Geraeten
    void baum500()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        const QModelIndex idx = hm->indexVonHersteller("Massstab 07", Qt::CaseSensitive);
        QVERIFY(idx.isValid());
        // Copied outside the measured block, so that only building and destroying the tree model
        // is timed.
        const FstSuchFilter zeile = *hm->zeile(idx.row());
        int knoten = 0;
        QBENCHMARK {
            FstTypModel m(zeile);
            knoten = m.rowCount();
        }
        QVERIFY(knoten > 0);
    }

    // Filter der Herstellerliste (regulaerer Ausdruck auf dem Optionsschluessel)
    void herstellerFiltern()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(hm);
        proxy.setFilterRole(Qt::UserRole);
        int n = 0;
        bool fest = false;
        // The pattern alternates so that each pass has to filter again, and rowCount() makes the
        // proxy build its mapping. After an odd number of passes n belongs to the first pattern,
        // after an even number to the second.
        QBENCHMARK {
            fest = !fest;
            proxy.setFilterRegularExpression(fest ? QStringLiteral("direkt\\+.*fbs\\+.*match\\+")
                                                  : QStringLiteral("mirva\\+.*aktiv\\+"));
            n = proxy.rowCount();
        }
        QVERIFY(n > 0);
    }

    // Einen Wertesatz ins Projekt laden
    void wertesatzLaden()
    {
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        FstTypModel *tm = hm->typModel(hm->indexVonHersteller("Massstab 07", Qt::CaseSensitive));
        QList<FstItem *> liste;
        tm->wurzel()->sammleWerte(liste, true);
        // Also guards the access below: with 500 entries the middle one is index 250.
        QVERIFY(liste.size() > 100);
        FstItem *n = liste.at(liste.size() / 2);
        QBENCHMARK {
            Projekt::instanz()->waermeerzeuger = Waermeerzeuger::ladenAusDatenbank(n);
        }
        QVERIFY(Projekt::instanz()->waermeerzeuger.Mab[0] > 0);
    }

    void cleanupTestCase()
    {
        // Closes the database while umgebung, a member of this object, still exists.
        FstDatenbank::schliessen();
    }
};

QTEST_GUILESS_MAIN(BenchFstDatenbank)
#include "bench_fstdatenbank.moc"
