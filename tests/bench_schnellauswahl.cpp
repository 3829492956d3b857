// Laufzeit der Schnellauswahl (kein Test, im Release-Bau): alle Feuerstaetten
// der Massstabsdatenbank (10 000 erzeugte Geraete dazu) laden und den ganzen
// Lauf ueber sie rechnen, verteilt auf alle Kerne, fuer drei Abgasanlagen:
// den Schornstein einer neuen Schnellauswahl, einen Schornstein mit
// Nebenluftvorrichtung und ein Luft-Abgas-System. Das Laden einmal ohne und
// einmal mit 20 eigenen Feuerstaetten (zweite, kleine Datenbank im
// Datenbankordner des Benutzers): die zweite darf es nicht merklich bremsen.
//
//   bench_schnellauswahl            (Ziel: je Lauf hoechstens 2 s)
//   bench_schnellauswahl lauf:las   (nur eine Anlage)
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/schnellauswahl.h"
#include "datenbank/fstdatenbank.h"
#include "fstdb_massstab.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "testumgebung.h"

class BenchSchnellauswahl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void laden_data();
    void laden();
    void lauf_data();
    void lauf();
    void cleanupTestCase();

private:
    TestUmgebung umgebung;
    QList<Waermeerzeuger> alle;
};

void BenchSchnellauswahl::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    Meldung::setzeAnzeige([](Meldung::Art, const QString &t, const QString &x) {
        qWarning("%s: %s", qPrintable(t), qPrintable(x));
    });
    const QString o = umgebung.pfad("db");
    QDir().mkpath(o);
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, o + "/" + n));
        QFile::setPermissions(o + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    FstDbMassstab::skalieren(o + "/zefrolDB3.glo");
    global->RDBDir = o;
    global->WDBDir = umgebung.pfad("benutzer");
    QVERIFY(FstDatenbank::instance());
}

void BenchSchnellauswahl::laden_data()
{
    QTest::addColumn<int>("eigene");
    QTest::newRow("nur Auslieferung") << 0;
    QTest::newRow("mit eigenen") << 20;
}

// Alle Feuerstaetten als Datensaetze (beim Oeffnen des Fensters), der
// schnellste von fuenf Laeufen
void BenchSchnellauswahl::laden()
{
    QFETCH(int, eigene);
    for (int i = 0; i < eigene; ++i) {
        Waermeerzeuger we = alle.at(i * 7);
        we.Hersteller = QStringLiteral("Eigenbau %1").arg(i % 3);
        we.HerstellerId = we.GeraetId = 0;
        for (int &w : we.WerteId)
            w = 0;
        QVERIFY(FstDatenbank::instance()->fstSpeichern(&we, true));
    }
    qint64 besteMs = -1;
    for (int durchgang = 0; durchgang < 5; ++durchgang) {
        QElapsedTimer uhr;
        uhr.start();
        const QList<Waermeerzeuger> liste = Schnellauswahl::alleLaden();
        const qint64 ms = uhr.elapsed();
        if (besteMs < 0 || ms < besteMs)
            besteMs = ms;
        if (eigene == 0)
            alle = liste;
        else
            QVERIFY(liste.size() >= alle.size() + eigene);
    }
    qInfo("%d Feuerstaetten (%d eigene) geladen in %lld ms", int(alle.size()) + eigene, eigene, besteMs);
    QVERIFY(alle.size() > 10000);
}

void BenchSchnellauswahl::lauf_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("einfach") << QString();
    QTest::newRow("nlv") << QStringLiteral("einsatzrohr_nlv.zef");
    QTest::newRow("las") << QStringLiteral("gasgeraet_las.zef");
}

// Der ganze Lauf: alle Feuerstaetten, mit Rueckmeldung wie die Seite sie
// bekommt (Ereignisse werden bearbeitet); der schnellste von drei Laeufen.
void BenchSchnellauswahl::lauf()
{
    QFETCH(QString, datei);
    if (alle.isEmpty())
        alle = Schnellauswahl::alleLaden();
    Projekt vorlage;
    if (datei.isEmpty()) {
        Schnellauswahl::vorgabenSetzen(vorlage);
    } else {
        QString fehler;
        QVERIFY2(vorlage.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler), qPrintable(fehler));
    }
    QVector<int> indizes;
    for (int i = 0; i < alle.size(); ++i)
        indizes << i;
    // Die Anlage rechnet (Eingabepruefung wie im Fenster)
    const QString fehler = Schnellauswahl::eingabeFehler(vorlage, alle, indizes);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    qint64 besteMs = -1;
    int gefunden = 0, geliefert = 0;
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        gefunden = 0;
        QElapsedTimer uhr;
        uhr.start();
        const Schnellauswahl::LaufErgebnis erg = Schnellauswahl::rechnen(
            vorlage, alle, indizes, [&gefunden](const QVector<Schnellauswahl::Ergebnis> &neu, int, int) {
                for (const auto &e : neu)
                    if (e.pruefung.code < 2)
                        ++gefunden;
                QCoreApplication::processEvents();
                return true;
            });
        const qint64 ms = uhr.elapsed();
        geliefert = erg.geliefert;
        if (besteMs < 0 || ms < besteMs)
            besteMs = ms;
    }
    QCOMPARE(geliefert, alle.size());
    qInfo("%s: %d Feuerstaetten auf %d Kernen in %lld ms (%.1f us je Feuerstaette), %d passen",
          datei.isEmpty() ? "Schornstein der Schnellauswahl" : qPrintable(datei), int(alle.size()),
          Schnellauswahl::verfuegbareKerne(), besteMs, 1000.0 * besteMs / alle.size(), gefunden);
}

void BenchSchnellauswahl::cleanupTestCase()
{
    FstDatenbank::schliessen();
}

QTEST_GUILESS_MAIN(BenchSchnellauswahl)
#include "bench_schnellauswahl.moc"
