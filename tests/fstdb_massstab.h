/*
 * Fills an SQLite file with a reproducible load of makers, devices and value rows. The caller
 * passes the path, and all inserts go through three prepared queries on a separately named
 * connection, inside one transaction. Ids count up from fixed starts, so every run on a file hands
 * out the same ones.
 */
#ifndef FSTDB_MASSSTAB_H
#define FSTDB_MASSSTAB_H

// Massstab der Feuerstaettendatenbank fuer die Benchmarks: eine Kopie der
// gebauten Datenbank bekommt 10 000 Geraete dazu.
#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>

struct FstDbMassstab
{
    // qFatal ends the whole process, whereas a failing QVERIFY only returns from the function it
    // stands in.
    static void ausfuehren(QSqlQuery &q, const QString &sql)
    {
        if (!q.exec(sql))
            qFatal("%s", qPrintable(sql));
    }

    // 10 000 Geraete: 20 Hersteller zu je 500, je Geraet ein bis drei
    // Wertesaetze (geschlossen, Teillast, Speicherbetrieb), zwei Brennstoffe
    // bei jedem fuenften.
    static void skalieren(const QString &datei)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "skalieren");
        db.setDatabaseName(datei);
        QVERIFY(db.open());
        {
            // The queries live in this inner block so that they are gone before the connection is
            // closed and removed.
            QSqlQuery q(db);
            // One transaction for everything; otherwise SQLite would commit each insert on its
            // own, which is far slower.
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
                    // Counted up before use: the devices get 20001 to 30000.
                    ++gid;
                    g.addBindValue(gid);
                    g.addBindValue(hid);
                    g.addBindValue(QString("Typ %1").arg(i));
                    g.addBindValue(QString("Gruppe %1").arg(i % 7));
                    g.addBindValue(QString("Serie %1").arg(i % 13));
                    // QString("") is empty but not null, so it is bound as empty text and not as
                    // NULL.
                    g.addBindValue(i % 4 == 0 ? QString("Variante %1").arg(i % 3) : QString(""));
                    QVERIFY(g.exec());
                    // One to three rows per fuel: i = 5 gives 3 cases for each of 2 fuels, so 6
                    // rows.
                    const int faelle = 1 + i % 3;
                    for (int brst : (i % 5 == 0 ? QList<int>{11, 16} : QList<int>{11})) {
                        for (int f = 0; f < faelle; ++f) {
                            const double qn = 4 + i % 9;
                            w.addBindValue(++wid);
                            w.addBindValue(gid);
                            w.addBindValue(brst);
                            // Exactly one of the three flags is 1 in each row, chosen by f.
                            w.addBindValue(f == 0 ? 1 : 0);
                            w.addBindValue(f == 1 ? 1 : 0);
                            w.addBindValue(f == 2 ? 1 : 0);
                            w.addBindValue(qn);
                            w.addBindValue(qn / 0.8);
                            // The 9 and the 0.8 match the fixed CO2 and ETA in the insert; qn = 4
                            // gives about 4.21.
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
        // Drops the last handle, since removeDatabase expects the connection to be unused.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("skalieren");
    }

};

#endif // FSTDB_MASSSTAB_H
