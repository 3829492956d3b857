// Lesen und Pruefen beschaedigter Projektdateien: Zeit und Speicher muessen
// linear mit der Groesse der Datei wachsen, gleich wie sie gebaut ist. Je
// Art entstehen Dateien von 100 KB, 1 MB und 4 MB (ein gueltiges Beispiel,
// darin das Beschaedigte), die
//  - im Prozess gelesen, ergaenzt und beurteilt werden (Projekt::befunde
//    und eine Abgasrechnung, wie die Konsole), und
//  - einzeln mit "zefrol -t" gerechnet werden: Zeit und hoechster Speicher
//    des Prozesses (ueber /usr/bin/time, wo es das gibt).
// Ausgegeben werden die Zeiten, der Speicher und die Verhaeltnisse 1 MB zu
// 100 KB und 4 MB zu 1 MB (linear: etwa 10 und 4). Ziel: 1 MB in hoechstens
// 2 s und 200 MB.
//
// instruktionenJeByte: die Konsole unter callgrind (ist valgrind da) auf
// kaminofen_edelstahl.zef allein und mit 1 MB nummerierter Abschnitte bzw.
// Formularmarken hinter dem Kopf, einem Schluessel, der sich in der
// Feuerstaette wiederholt, oder vielen verschiedenen Schluesseln (je
// zweimal im Luftverbund, in der Feuerstaette, im Raum und im Abschnitt
// der Zuluftleitung, einmal in der Feuerstaette; kurze je zweimal im
// Abschnitt der Zuluftleitung) oder Einzelwiderstaenden im Verbindungsstueck
// (ueber seiner Anzahl, oder ab "Zeta0" gleich hinter seiner Marke): die
// Instruktionen je Byte, die die Datei mehr hat als das Beispiel (Ziel
// hoechstens 300), und der hoechste Speicher je Byte mehr (Ziel unter 20).
//
//   bench_dateilesen            (Release-Bau)
//   bench_dateilesen instruktionenJeByte
//
// Kein Test der Testsuite.
#include <QtTest>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>


#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "beschaedigtedateien.h"
#include "testumgebung.h"

namespace {

struct KonsolenLauf
{
    double sekunden = 0.0;
    double megabyte = -1.0;   // hoechster Speicher des Prozesses
    int code = -1;
};

// Die Konsole auf einer Datei, als eigener Prozess. Der hoechste Speicher
// kommt von /usr/bin/time: ein Kind, das dieses Programm selbst gabelt,
// zaehlte dessen Seiten (vor dem exec) mit.
KonsolenLauf konsoleLaufen(const QString &pfad)
{
    KonsolenLauf lauf;
    const bool mitTime = QFileInfo::exists(QStringLiteral("/usr/bin/time"));
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer uhr;
    uhr.start();
    if (mitTime)
        p.start(QStringLiteral("/usr/bin/time"),
                {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral(ZEFROL_PROGRAMM), QStringLiteral("-t"), pfad});
    else
        p.start(QStringLiteral(ZEFROL_PROGRAMM), {QStringLiteral("-t"), pfad});
    if (!p.waitForFinished(600000))
        return lauf;
    lauf.sekunden = uhr.nsecsElapsed() / 1e9;
    lauf.code = p.exitCode();
    if (mitTime) {
        const QList<QByteArray> zeilen = p.readAllStandardError().trimmed().split('\n');
        bool ok = false;
        const double kb = zeilen.value(zeilen.size() - 1).toDouble(&ok);
        if (ok)
            lauf.megabyte = kb / 1024.0;
    }
    return lauf;
}

} // namespace

class BenchDateiLesen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lesen_data();
    void lesen();
    void instruktionenJeByte_data();
    void instruktionenJeByte();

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
        const KonsolenLauf lauf = konsoleLaufen(pfad);
        megabyte[g] = lauf.megabyte;
        qInfo("%-22s %5d KB: im Prozess %7.3f s, Konsole %7.3f s, %6.1f MB, Exit %d", qPrintable(art),
              groessen[g] / 1024, sekunden[g], lauf.sekunden, megabyte[g], lauf.code);
    }
    qInfo("%-22s Verhaeltnis 1 MB / 100 KB: %.1f, 4 MB / 1 MB: %.1f", qPrintable(art), sekunden[1] / sekunden[0],
          sekunden[2] / sekunden[1]);
    QVERIFY2(sekunden[1] <= 2.0, "1 MB in hoechstens 2 s");
    QVERIFY2(megabyte[1] <= 200.0, "1 MB in hoechstens 200 MB");
}

void BenchDateiLesen::instruktionenJeByte_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("nummerierte Abschnitte") << QStringLiteral("nummerierte Abschnitte");
    QTest::newRow("TAFData-Marken") << QStringLiteral("TAFData-Marken");
    QTest::newRow("ein Schluessel wiederholt") << QStringLiteral("ein Schluessel wiederholt");
    for (const char *art : {"viele Schluessel zweimal", "Schluessel zweimal in der Feuerstaette",
                            "fremde Schluessel in der Feuerstaette", "Schluessel zweimal im Raum",
                            "Schluessel zweimal im Leitungsabschnitt", "kurze Schluessel zweimal im Leitungsabschnitt",
                            "Einzelwiderstaende ueber der Anzahl", "Einzelwiderstaende vor der Anzahl"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

namespace {

// Instruktionen der Konsole auf einer Datei unter callgrind
qint64 konsoleGezaehlt(const QString &pfad)
{
    QTemporaryDir ordner;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("valgrind"),
            {QStringLiteral("--tool=callgrind"),
             QStringLiteral("--callgrind-out-file=") + ordner.filePath(QStringLiteral("cg.out")),
             QStringLiteral(ZEFROL_PROGRAMM), QStringLiteral("-t"), pfad});
    if (!p.waitForFinished(600000))
        return -1;
    const QString log = QString::fromLocal8Bit(p.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(log);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

void BenchDateiLesen::instruktionenJeByte()
{
    QFETCH(QString, art);
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty())
        QSKIP("ohne valgrind");
    bool ok = false;
    const QString kaminofen = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok);
    QTemporaryDir ordner;
    const QString allein = ordner.filePath(QStringLiteral("allein.zef"));
    const QString gross = ordner.filePath(QStringLiteral("gross.zef"));
    QVERIFY(schreibeTextDatei(allein, kaminofen));
    QVERIFY(schreibeTextDatei(gross, dateiText(kaminofen, art, 1024 * 1024)));
    const qint64 mehr = QFileInfo(gross).size() - QFileInfo(allein).size();
    const qint64 a = konsoleGezaehlt(allein);
    const qint64 g = konsoleGezaehlt(gross);
    QVERIFY(a > 0 && g > 0);
    const double jeByte = double(g - a) / mehr;
    const KonsolenLauf la = konsoleLaufen(allein), lg = konsoleLaufen(gross);
    const double speicherJeByte = 1024.0 * 1024.0 * (lg.megabyte - la.megabyte) / mehr;
    qInfo("%-22s %lld Bytes mehr: %lld statt %lld Instruktionen, %.0f je Byte; %.1f statt %.1f MB, %.1f Byte je Byte",
          qPrintable(art), mehr, g, a, jeByte, lg.megabyte, la.megabyte, speicherJeByte);
    QVERIFY2(jeByte <= 300.0, "hoechstens 300 Instruktionen je Byte");
    if (la.megabyte > 0.0 && lg.megabyte > 0.0)
        QVERIFY2(speicherJeByte <= 14.0, "hoechstens 14 Byte Speicher je Byte");
}

QTEST_GUILESS_MAIN(BenchDateiLesen)
#include "bench_dateilesen.moc"
