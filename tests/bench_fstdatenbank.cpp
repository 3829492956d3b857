// Laufzeit der Feuerstaettendatenbank (kein Test, im Release-Bau):
// bench_fstdatenbank -median 11
// Massstab: eine Kopie der gebauten Datenbank mit 10 000 Geraeten (hier
// erzeugt), davon 500 bei einem Hersteller.
#include <QtTest>

#include "fstdatenbank.h"
#include "fstherstellermodel.h"
#include "fsttypitem.h"
#include "fsttypmodel.h"
#include "global.h"
#include "meldung.h"
#include "projekt.h"
#include "testumgebung.h"
#include "waermeerzeuger.h"

#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>

class BenchFstDatenbank : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;
    int benchHersteller = 0;

    static void ausfuehren(QSqlQuery &q, const QString &sql)
    {
        if (!q.exec(sql))
            qFatal("%s", qPrintable(sql));
    }

    // 10 000 Geraete: 20 Hersteller zu je 500, je Geraet ein bis drei
    // Wertesaetze (geschlossen, Teillast, Speicherbetrieb), zwei Brennstoffe
    // bei jedem fuenften.
    void skalieren(const QString &datei)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "skalieren");
        db.setDatabaseName(datei);
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            ausfuehren(q, "BEGIN");
            QSqlQuery h(db), g(db), w(db);
            h.prepare("INSERT INTO Hersteller(Id, Name, Mirva, Hand) VALUES (?,?,1,0)");
            g.prepare("INSERT INTO Geraete(MirvaId, HrstId, Typ, Typ1, Typ2, Variante, Mirva, QFORM, DHW) "
                      "VALUES (?,?,?,?,?,?,1,0,0.15)");
            w.prepare("INSERT INTO Werte(WerteId, Geraet, BRST, DBGesch, DBTeilLast, WLO, OPT_KAT, QN, QF, M, TW, PW, "
                      "ETA, CO2, ERFASSDAT) VALUES (?,?,?,?,?,?,1,?,?,?,?,12,80,9,'01.02.2024')");
            int gid = 20000, wid = 40000;
            for (int hi = 0; hi < 20; ++hi) {
                const int hid = 1000 + hi;
                h.addBindValue(hid);
                h.addBindValue(QString("Massstab %1").arg(hi, 2, 10, QChar('0')));
                QVERIFY(h.exec());
                for (int i = 0; i < 500; ++i) {
                    ++gid;
                    g.addBindValue(gid);
                    g.addBindValue(hid);
                    g.addBindValue(QString("Typ %1").arg(i));
                    g.addBindValue(QString("Gruppe %1").arg(i % 7));
                    g.addBindValue(QString("Serie %1").arg(i % 13));
                    g.addBindValue(i % 4 == 0 ? QString("Variante %1").arg(i % 3) : QString(""));
                    QVERIFY(g.exec());
                    const int faelle = 1 + i % 3;
                    for (int brst : (i % 5 == 0 ? QList<int>{11, 16} : QList<int>{11})) {
                        for (int f = 0; f < faelle; ++f) {
                            const double qn = 4 + i % 9;
                            w.addBindValue(++wid);
                            w.addBindValue(gid);
                            w.addBindValue(brst);
                            w.addBindValue(f == 0 ? 1 : 0);
                            w.addBindValue(f == 1 ? 1 : 0);
                            w.addBindValue(f == 2 ? 1 : 0);
                            w.addBindValue(qn);
                            w.addBindValue(qn / 0.8);
                            w.addBindValue((6.89 / 9 + 0.076) * qn / 0.8);
                            w.addBindValue(280);
                            QVERIFY(w.exec());
                        }
                    }
                }
            }
            ausfuehren(q, "COMMIT");
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("skalieren");
    }

private slots:
    void initTestCase()
    {
        global = new Global;
        Meldung::setzeAnzeige([](Meldung::Art, const QString &t, const QString &x) { qFatal("%s: %s", qPrintable(t), qPrintable(x)); });
        const QString o = umgebung.pfad("db");
        QDir().mkpath(o);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, o + "/" + n));
            QFile::setPermissions(o + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        skalieren(o + "/zefrolDB3.glo");
        global->RDBDir = o;
        Projekt::instanz()->typ = Projekt::TypDatenbank;
        QSqlQuery q(QSqlDatabase::database());
        FstDatenbank::instance();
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
        QVERIFY(liste.size() > 100);
        FstItem *n = liste.at(liste.size() / 2);
        QBENCHMARK {
            Projekt::instanz()->waermeerzeuger = Waermeerzeuger::ladenAusDatenbank(n);
        }
        QVERIFY(Projekt::instanz()->waermeerzeuger.Mab[0] > 0);
    }

    void cleanupTestCase()
    {
        FstDatenbank::schliessen();
    }
};

QTEST_GUILESS_MAIN(BenchFstDatenbank)
#include "bench_fstdatenbank.moc"
