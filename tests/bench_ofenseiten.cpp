// Laufzeit der Ofenseiten (kein Test, im Release-Bau):
// bench_ofenseiten [-n 51]
// Je Ofenbeispiel die Seite im Hauptfenster zeigen, dann ein Mass im Feld
// aendern (wie getippt: wertChanged) bis das neue Ergebnis gezeichnet ist
// (Ereignisse abgearbeitet, Seite neu gemalt). Median und Hoechstwert in ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

#include "abgasanlage/katalogmodell.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/rueckfrage.h"
#include "messung.h"
#include "seitenfeld.h"
#include "benchfenster.h"
#include "testumgebung.h"
#include "widgets/combospinwgt.h"

namespace {

// One measured case: the example project to load, the object name of the QAction that opens the
// page, the page's class name, the field on it and two values to enter in turn. The names are only
// resolved at run time, so renaming an action, page or field breaks a case without a compile
// error.
struct Fall
{
    const char *datei;
    const char *aktion;
    const char *klasse;
    const char *feld;
    double a, b;   // abwechselnd eingegeben
};

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is constructed, since Qt picks the platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = messAnzahl(app.arguments(), QStringLiteral("-n"), 51);
    TestUmgebung umgebung;
    benchFensterEinrichten();
    // Replaces running a dialog by an immediate 0, so that none waits for input during the run.
    SeitenDialog::ausfuehren = [](QDialog *) { return 0; };
    global->RImagesDir = programmDaten("images4");
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    global->UpdateSuche = false;

    auto *f = new mwwZefrol(nullptr);
    f->resize(1400, 900);
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        qWarning("Fenster nicht gezeigt");

    const Fall faelle[] = {
        {"kachelofen_mauerwerk.zef", "weGkoAction", "wgtFeuerraum", "csbBreite", 38.0, 44.0},
        {"grundofen_15544.zef", "weGko15544Action", "wgtFeuerraum15544", "csbBreite", 40.0, 46.0},
        {"offener_kamin.zef", "weOKAction", "wgtOffenerKamin", "csbBreite", 0.8, 0.9},
        {"herd.zef", "weHerdAction", "wgtHerd", "csbDirekt", 0.35, 0.45},
        {"herd.zef", "herdergAction", "wgtHerdErg", "csbLztat", 2.4, 2.8},
        {"backofen.zef", "weBackofenAction", "wgtBackofen", "csbBreite", 0.8, 0.9},
        {"backofen.zef", "backofenergAction", "wgtBackofenErg", "csbLztat", 0.6, 0.8},
    };
    QTextStream aus(stdout);
    for (const Fall &fall : faelle) {
        f->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + QLatin1String(fall.datei));
        app.processEvents();
        auto *a = f->findChild<QAction *>(QLatin1String(fall.aktion));
        a->trigger();
        app.processEvents();
        // The page is looked up only after the action was triggered and its events were handled.
        QWidget *seite = f->seite(QLatin1String(fall.klasse));
        combospinWgt *feld = seite ? seitenFeld<combospinWgt>(seite, fall.feld) : nullptr;
        if (!feld) {
            aus << "Seite oder Feld fehlt: " << fall.klasse << " " << fall.feld << "\n";
            return 1;
        }
        QVector<double> zeiten;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            // Even passes enter a, odd ones b: for the first case 38.0, 44.0, 38.0 and so on. Two
            // passes in a row thus never enter the same value, and each one is a real change.
            feld->changeWert(i % 2 ? fall.b : fall.a);
            app.processEvents();
            // repaint() paints at once, while update() would only queue the painting and could
            // leave it outside the measured time.
            seite->repaint();
            // Dividing by a double keeps the fractions of a millisecond: 2500000 ns become 2.5 ms.
            zeiten << t.nsecsElapsed() / 1e6;
        }
        aus << QStringLiteral("%1 %2 (%3): Median %4 ms, hoechstens %5 ms\n")
                   .arg(QLatin1String(fall.klasse), -18)
                   .arg(QLatin1String(fall.feld), -10)
                   .arg(QLatin1String(fall.datei))
                   .arg(messMedian(zeiten), 0, 'f', 2)
                   .arg(*std::max_element(zeiten.begin(), zeiten.end()), 0, 'f', 2);
    }
    // Set before close(), so that a question asked while closing is answered with 1.
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 1; });
    f->close();
    return 0;
}
