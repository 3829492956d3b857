// Lesen und Pruefen beschaedigter Projektdateien: Zeit und Speicher muessen
// linear mit der Groesse der Datei wachsen, gleich wie sie gebaut ist. Je
// Art entstehen Dateien von 100 KB, 1 MB und 4 MB (ein gueltiges Beispiel,
// darin das Beschaedigte), die
//  - im Prozess gelesen, ergaenzt und beurteilt werden (Projekt::befunde
//    und eine Abgasrechnung, wie die Konsole), und
//  - einzeln mit "zefrol -t" gerechnet werden: Zeit und hoechster Speicher
//    des Prozesses (ru_maxrss ueber wait4).
// Ausgegeben werden die Zeiten, der Speicher und die Verhaeltnisse 1 MB zu
// 100 KB und 4 MB zu 1 MB (linear: etwa 10 und 4). Ziel: 1 MB in hoechstens
// 2 s und 200 MB.
//
//   bench_dateilesen            (Release-Bau)
//
// Kein Test der Testsuite.
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "beschaedigtedateien.h"
#include "testumgebung.h"

class BenchDateiLesen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lesen_data();
    void lesen();

private:
    TestUmgebung umgebung;
    QString beispiel;
};

void BenchDateiLesen::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    bool ok = false;
    beispiel = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &ok);
    QVERIFY(ok);
}

void BenchDateiLesen::lesen_data()
{
    QTest::addColumn<QString>("art");
    for (const char *art : beschaedigteArten)
        QTest::newRow(art) << QString::fromLatin1(art);
}

void BenchDateiLesen::lesen()
{
    QFETCH(QString, art);
    QVERIFY(beispiel.contains(QLatin1String("</Luftverbund>")));
    double sekunden[3] = {};
    double megabyte[3] = {};
    const int groessen[3] = {100 * 1024, 1024 * 1024, 4 * 1024 * 1024};
    for (int g = 0; g < 3; ++g) {
        const QString text = dateiText(beispiel, art, groessen[g]);
        // im Prozess: lesen, ergaenzen, beurteilen, rechnen
        QElapsedTimer uhr;
        uhr.start();
        {
            Projekt p;
            p.lesenText(text);
            p.vorgabenErgaenzen();
            p.befunde();
            berechnung13384.berechnen(0, p);
        }
        sekunden[g] = uhr.nsecsElapsed() / 1e9;
        // die Konsole: ein eigener Prozess, sein hoechster Speicher
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("kaputt.zef"));
        QVERIFY(schreibeTextDatei(pfad, text));
        const QByteArray programm = QByteArrayLiteral(ZEFROL_PROGRAMM);
        const QByteArray datei = pfad.toLocal8Bit();
        QElapsedTimer konsole;
        konsole.start();
        const pid_t kind = fork();
        if (kind == 0) {
            const int nichts = ::open("/dev/null", O_WRONLY);
            dup2(nichts, 1);
            dup2(nichts, 2);
            execl(programm.constData(), programm.constData(), "-t", datei.constData(), nullptr);
            _exit(127);
        }
        int status = 0;
        rusage verbrauch{};
        wait4(kind, &status, 0, &verbrauch);
        megabyte[g] = verbrauch.ru_maxrss / 1024.0;
        qInfo("%-22s %5d KB: im Prozess %7.3f s, Konsole %7.3f s, %6.1f MB, Exit %d", qPrintable(art),
              groessen[g] / 1024, sekunden[g], konsole.nsecsElapsed() / 1e9, megabyte[g],
              WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    qInfo("%-22s Verhaeltnis 1 MB / 100 KB: %.1f, 4 MB / 1 MB: %.1f", qPrintable(art), sekunden[1] / sekunden[0],
          sekunden[2] / sekunden[1]);
    QVERIFY2(sekunden[1] <= 2.0, "1 MB in hoechstens 2 s");
    QVERIFY2(megabyte[1] <= 200.0, "1 MB in hoechstens 200 MB");
}

QTEST_GUILESS_MAIN(BenchDateiLesen)
#include "bench_dateilesen.moc"
