// Laufzeit der Ausdrucke: Langausdruck des groessten Beispiels bauen und als
// A4-Seiten setzen; denselben Ausdruck als PDF schreiben. Dazu die
// Seiteneinrichtung einer Liste (Ausdruck der Schnellauswahl) mit 50 bis
// 1000 Zeilen: wie die Zeit mit der Zahl der Zeilen waechst (eine Zeile,
// die auf zwei Seiten stuende, geht auf die naechste).
//
//   bench_ausdruck -median 11
//   bench_ausdruck -median 11 -ausgabe /tmp/x   (behaelt HTML und PDF)
//   bench_ausdruck liste                        (nur die Listen)
//
// Kein Test der Testsuite; im Release-Bau laufen lassen.
#include <QtTest>

#include <QElapsedTimer>
#include <QImage>
#include <QPdfWriter>
#include <QTextDocument>

#include "ausdruck/ausdruck.h"
#include "ausdruck/listensatz.h"
#include "abgasrechnung/schnellauswahl.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "ausdruck/seitenlayout.h"
#include "a4seiten.h"
#include "messung.h"
#include "testumgebung.h"

class BenchAusdruck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void langausdruckA4();
    void pdfExport();
    void liste();

private:
    TestUmgebung umgebung;
};

namespace {
QString ausgabeOrdner;
int listenMessungen = 3;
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
        seiten = a4Seiten(Ausdruck::ausgabePfad(Ausdruck::Lang));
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

namespace {

// Der Ausdruck der Schnellauswahl mit n erfundenen Zeilen verschiedener
// Hoehe (lange Typen, Bemerkungen ueber mehrere Zeilen, zwei Werte je Zelle)
QString schnellauswahlListe(int n)
{
    QString vorlage;
    if (!Ausdruck::vorlageLesen(programmDaten("ausdruck/schnellauswahl.xml"), &vorlage))
        return QString();
    Projekt p;
    Schnellauswahl::vorgabenSetzen(p);
    Schnellauswahl::DruckKriterien k{QStringLiteral("Alle"), QStringLiteral("Alle"), QStringLiteral("Alle"),
                                     QStringLiteral("keine Einschränkungen")};
    QList<Schnellauswahl::DruckZeile> zeilen;
    for (int i = 0; i < n; ++i) {
        Schnellauswahl::DruckZeile z;
        z.bewertung = i % 3;
        z.hersteller = QStringLiteral("Hersteller %1 GmbH").arg(i % 37);
        z.typ = QStringLiteral("Typ %1%2").arg(i).arg(i % 7 == 0 ? QStringLiteral(" mit langer Bezeichnung und Variante")
                                                                 : QString());
        z.qn = QStringLiteral("%1,0").arg(5 + i % 20);
        z.brennstoff = i % 4 ? QStringLiteral("Scheitholz") : QStringLiteral("Holzpellets");
        z.pz = QStringLiteral("%1,%2\n%3,1").arg(i % 30).arg(i % 10).arg(i % 13);
        z.pb = QStringLiteral("%1,5").arg(i % 17);
        z.tiob = QStringLiteral("%1,2").arg(i % 40);
        if (i % 5 == 0)
            z.bemerkung = QStringLiteral("Die Feuerstätte passt nur mit einem Adapter; Stutzen größer als der Querschnitt");
        zeilen << z;
    }
    return Schnellauswahl::druckSeite(p, vorlage, k, zeilen);
}

} // namespace

// Seiteneinrichtung einer Liste: die Zeit waechst hoechstens etwas mehr als
// die Zahl der Zeilen (1000 Zeilen hoechstens 5 x 200 Zeilen)
void BenchAusdruck::liste()
{
    const int n = listenMessungen;
    QImage a4(794, 1123, QImage::Format_RGB32);
    a4.setDotsPerMeterX(qRound(SeitenLayout::bildschirmDpi() / 0.0254));
    a4.setDotsPerMeterY(qRound(SeitenLayout::bildschirmDpi() / 0.0254));
    QMap<int, double> zeit;
    QMap<int, double> wieProgramm;   // wie Seitenansicht und PDF: lange Listen ohne das ganze Dokument
    for (int zeilen : {50, 100, 200, 500, 1000}) {
        const QString html = schnellauswahlListe(zeilen);
        QVERIFY(!html.isEmpty());
        QVector<double> ms;
        int seiten = 0;
        for (int i = 0; i < n; ++i) {
            SeitenLayout layout;
            QTextDocument dok;
            // wie jeder Ausdruck: Zeilen brechen nur zwischen Woertern
            SeitenLayout::nurZwischenWoertern(&dok);
            dok.setHtml(html);
            dok.setDefaultFont(layout.schrift);
            const QRect r = layout.seitenRect(&a4);
            QElapsedTimer uhr;
            uhr.start();
            SeitenLayout::seitenEinrichten(&dok, QSizeF(r.width(), r.height()));
            ms << uhr.nsecsElapsed() / 1e6;
            seiten = SeitenLayout::seitenAnzahl(&dok);
        }
        zeit[zeilen] = messMedian(ms);
        qInfo("Liste mit %4d Zeilen, %3d Seiten: Seiteneinrichtung Median %.0f ms (von %s ms)", zeilen, seiten,
              zeit[zeilen], qPrintable(zahlenListe(ms)));
        // Seitenansicht, Druck und PDF setzen eine lange Liste ohne das ganze
        // Dokument (dieselben Seiten)
        QVector<double> satzMs;
        for (int i = 0; i < n; ++i) {
            SeitenLayout layout;
            const QRect r = layout.seitenRect(&a4);
            ListenSatz satz(layout.schrift);
            QElapsedTimer uhr;
            uhr.start();
            if (!satz.setzen(html, QSizeF(r.width(), r.height())))
                break;
            satzMs << uhr.nsecsElapsed() / 1e6;
            QCOMPARE(satz.anzahl(), seiten);
        }
        wieProgramm[zeilen] = satzMs.isEmpty() ? zeit[zeilen] : messMedian(satzMs);
        if (!satzMs.isEmpty())
            qInfo("Liste mit %4d Zeilen: Seiten ohne das ganze Dokument Median %.0f ms (von %s ms)", zeilen,
                  wieProgramm[zeilen], qPrintable(zahlenListe(satzMs)));
    }
    qInfo("1000 Zeilen brauchen das %.1f-fache von 200 Zeilen (Seiteneinrichtung des ganzen Dokuments); so wie "
          "Seitenansicht, Druck und PDF die Seiten setzen, das %.1f-fache",
          zeit[1000] / zeit[200], wieProgramm[1000] / wieProgramm[200]);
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
    // "-n 3": Messungen je Liste (die uebrigen Argumente sind die von Qt Test)
    const int n = argumente.indexOf(QStringLiteral("-n"));
    if (n > 0 && n + 1 < argumente.size()) {
        listenMessungen = qMax(1, argumente[n + 1].toInt());
        argumente.removeAt(n + 1);
        argumente.removeAt(n);
    }
    BenchAusdruck bench;
    return QTest::qExec(&bench, argumente);
}

#include "bench_ausdruck.moc"
