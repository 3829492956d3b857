// Laufzeit der Optimierungen:
//  - Querschnitt und Hoehe ueber das groesste Gitter (51 Querschnitte x 201
//    Hoehen = 10251 Punkte) fuer jedes Beispielprojekt, das rechnet, mit
//    Fortschrittsmeldung je Prozent;
//  - Pruefung von 500 Feuerstaetten (Abwandlungen des Kaminofens, ein Teil
//    mit geschlossenem und offenem Betrieb) gegen dieselbe Abgasanlage.
//
//   bench_optimierung            (Release-Bau; Ziel: je Lauf hoechstens 1 s)
//   ZEFROL_BENCH_ARBEITER=1 bench_optimierung querschnittHoehe:gasgeraet_las.zef
//
// Kein Test der Testsuite.
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/fstoptimierung.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "abgasrechnung/querschnittoptimierung.h"
#include "abgasrechnung/rechenkopie.h"
#include "testumgebung.h"

class BenchOptimierung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before querschnittHoehe() and runs that once per row. The row is named
    // after the file, which is what allows a single example to be picked on the command line.
    void querschnittHoehe_data();
    void querschnittHoehe();
    void feuerstaetten();

private:
    TestUmgebung umgebung;
};

void BenchOptimierung::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
}

void BenchOptimierung::querschnittHoehe_data()
{
    QTest::addColumn<QString>("datei");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({ QStringLiteral("*.zef") });
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << d;
}

void BenchOptimierung::querschnittHoehe()
{
    QFETCH(QString, datei);
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler),
             qPrintable(fehler));
    // QSKIP leaves only the current row; the remaining examples still run.
    if (!berechnung13384.berechnen(0))
        QSKIP("Das Beispiel rechnet nicht nach DIN EN 13384-1 (Ofen ohne Abgaswerte)");
    const Projekt &p = *Projekt::instanz();
    // Text of the project before the run; compared again afterwards to show that the optimisation
    // left the open project unchanged.
    const QString vorher = Projekt(p).alsText();

    // groesstes Gitter: 0,25 m in 0,005-m-Schritten, 10 m in 0,05-m-Schritten
    QHOptBereich b;
    // The upper limits are derived from the clamped lower ones, so the spans stay 0.25 m and 10 m
    // and the grid keeps its size. A start value of 0.18 gives 0.08 to 0.33; 0.12 would give 0.02,
    // is raised to 0.05 and ends at 0.30.
    b.dmin = std::max(0.05, QHOptimierung::startAbm(p) - 0.1);
    b.dmax = b.dmin + 0.25;
    b.hmin = std::max(1.0, QHOptimierung::startHoehe(p) - 5.0);
    b.hmax = b.hmin + 10.0;
    b.abm2 = QHOptimierung::startAbm2(p);

    int meldungen = 0;
    QElapsedTimer uhr;
    uhr.start();
    // ZEFROL_BENCH_ARBEITER=n: mit n Threads (sonst so viele wie Kerne)
    const int arbeiter = qEnvironmentVariableIntValue("ZEFROL_BENCH_ARBEITER");
    const QHOptErgebnis erg = QHOptimierung::rechnen(
        p, b,
        [&meldungen](int) {
            ++meldungen;
            // Event handling in the progress callback is part of the measured time.
            QCoreApplication::processEvents();
            return true;
        },
        arbeiter);
    const qint64 ms = uhr.elapsed();
    // Both ends of each range count: 0.25 / 0.005 = 50 steps give 51 points, 10 / 0.05 = 200 steps
    // give 201.
    QCOMPARE(erg.gitterpunkte, 51 * 201);
    QVERIFY(Projekt(*Projekt::instanz()).alsText() == vorher);
    qInfo("%s: %d Gitterpunkte, %d Rechenlaeufe, %lld ms (%.1f us je Lauf), Band %s",
          qPrintable(datei), erg.gitterpunkte, erg.rechenlaeufe, ms,
          erg.rechenlaeufe ? 1000.0 * ms / erg.rechenlaeufe : 0.0, erg.punkte.isEmpty() ? "leer" : "gefunden");
}

void BenchOptimierung::feuerstaetten()
{
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler),
             qPrintable(fehler));
    QVERIFY(berechnung13384.berechnen(0));
    const Projekt &p = *Projekt::instanz();
    QCOMPARE(p.typ, int(Projekt::TypDatenbank));

    FstOptimierung::Kandidaten liste;
    // Runs until the list holds enough entries, not for a fixed number of passes. Typ contains i,
    // so no two candidates share the same name.
    for (int i = 0; liste.size() < FstOptimierung::maxAnzahl; ++i) {
        Waermeerzeuger we = p.waermeerzeuger;
        we.Hersteller = QStringLiteral("Hersteller %1").arg(i % 20);
        we.Typ = QStringLiteral("Typ %1").arg(i);
        // 4.0 to 13.75 in steps of 0.25, repeating after 40 candidates.
        we.QN[0] = 4.0 + (i % 40) * 0.25;
        // Scales the mass flow in proportion to the output: with 8.0 in the project and 6.0 here
        // it becomes 0.75 times the original. The lower bound of 1.0 keeps the divisor away from
        // zero.
        we.Mab[0] = p.waermeerzeuger.Mab[0] * we.QN[0] / std::max(p.waermeerzeuger.QN[0], 1.0);
        we.Tab[0] = 200.0 + (i % 15) * 10.0;
        if (i % 5 == 0) {   // Kamin mit Tuer: geschlossen und offen
            we.offen = true;
            // Index 2 takes the values for open operation, derived from index 0: more flow, cooler
            // and with less CO2. For i = 5, Tab is 250 closed and 190 open.
            we.QN[2] = we.QN[0];
            we.Mab[2] = we.Mab[0] * 1.8;
            we.Tab[2] = we.Tab[0] - 60.0;
            we.CO2[2] = we.CO2[0] * 0.6;
        }
        liste.insert(WEEintrag(we), we);
    }

    QElapsedTimer uhr;
    uhr.start();
    int erfuellt = 0;
    {
        // One working copy serves all candidates, so its creation is paid for once. The block ends
        // before the clock is read, which puts its destruction into the measured time as well.
        Rechenkopie kopie(p);
        // qAsConst keeps the range-for from detaching the implicitly shared container.
        for (const Waermeerzeuger &we : qAsConst(liste)) {
            if (FstOptimierung::pruefen(kopie, we).code == 0)
                ++erfuellt;
            QCoreApplication::processEvents();
        }
    }
    const qint64 ms = uhr.elapsed();
    qInfo("%d Feuerstaetten geprueft in %lld ms, %d erfuellen alles", liste.size(), ms, erfuellt);
}

QTEST_GUILESS_MAIN(BenchOptimierung)
#include "bench_optimierung.moc"
