// Laufzeit der Ausdrucke: Langausdruck des groessten Beispiels bauen und als
// A4-Seiten setzen; denselben Ausdruck als PDF schreiben.
//
//   bench_ausdruck -median 11
//   bench_ausdruck -median 11 -ausgabe /tmp/x   (behaelt HTML und PDF)
//
// Kein Test der Testsuite; im Release-Bau laufen lassen.
#include <QtTest>

#include <QPdfWriter>
#include <QTextDocument>

#include "ausdruck/ausdruck.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "ausdruck/seitenlayout.h"
#include "testumgebung.h"

class BenchAusdruck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void langausdruckA4();
    void pdfExport();

private:
    TestUmgebung umgebung;
};

namespace {
QString ausgabeOrdner;
const char *const beispiel = "warmluftofen_alles.zef";   // groesstes Beispiel
}

void BenchAusdruck::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = ausgabeOrdner.isEmpty() ? umgebung.pfad() : ausgabeOrdner;
    QDir().mkpath(global->WAusdruckDir);
    QDir::setSearchPaths(QStringLiteral("ReportImages"), {global->RAusdruckVorlagenDir, global->WAusdruckDir});
    QVERIFY(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel));
    berechnung13384.berechnen(0);
}

void BenchAusdruck::langausdruckA4()
{
    int seiten = 0;
    QBENCHMARK {
        QVERIFY(Ausdruck::erzeugeLangausdruck(*Projekt::instanz()));
        SeitenLayout layout;
        QTextDocument dok;
        layout.ladeHtml(&dok, Ausdruck::ausgabePfad(Ausdruck::Lang));
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter a4(&puffer);
        a4.setResolution(SeitenLayout::bildschirmDpi());
        a4.setPageSize(QPageSize(QPageSize::A4));
        a4.setPageMargins(QMarginsF(0, 0, 0, 0));
        const QRect r = layout.seitenRect(&a4);
        dok.setPageSize(QSizeF(r.width(), r.height()));
        seiten = SeitenLayout::seitenAnzahl(&dok);
    }
    qInfo("Langausdruck: %d Seiten A4", seiten);
}

void BenchAusdruck::pdfExport()
{
    QVERIFY(Ausdruck::erzeugeLangausdruck(*Projekt::instanz()));
    SeitenLayout layout;
    layout.ausdruckName = QStringLiteral("Langausdruck");
    const QString pdf = global->WAusdruckDir + QStringLiteral("/detailAusdruck.pdf");
    QBENCHMARK {
        QVERIFY(layout.schreibePdf(Ausdruck::ausgabePfad(Ausdruck::Lang), pdf));
    }
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList argumente = app.arguments();
    const int i = argumente.indexOf(QStringLiteral("-ausgabe"));
    if (i > 0 && i + 1 < argumente.size()) {
        ausgabeOrdner = argumente[i + 1];
        argumente.removeAt(i + 1);
        argumente.removeAt(i);
    }
    BenchAusdruck bench;
    return QTest::qExec(&bench, argumente);
}

#include "bench_ausdruck.moc"
