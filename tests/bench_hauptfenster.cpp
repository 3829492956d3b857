// Laufzeit des Hauptfensters (kein Test, im Release-Bau):
// bench_hauptfenster [-n 11]
//  - vom Anlegen der Einstellungen bis zum gezeigten Hauptfenster
//  - Oeffnen eines Beispielprojekts bis zur gezeigten ersten Seite
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/mwwzefrol.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "messung.h"
#include "testumgebung.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = messAnzahl(app.arguments(), QStringLiteral("-n"), 11);
    TestUmgebung umgebung;
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) {});
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });

    QVector<double> start;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        global = new Global;
        global->ladeEinstellungen();
        global->RIniDir = programmDaten("ini");
        global->UpdateSuche = false;
        auto *f = new mwwZefrol(nullptr);
        f->show();
        if (!QTest::qWaitForWindowExposed(f))
            qWarning("Fenster nicht gezeigt");
        app.processEvents();
        start << t.nsecsElapsed() / 1e6;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    auto *f = new mwwZefrol(nullptr);
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        qWarning("Fenster nicht gezeigt");
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    QTextStream aus(stdout);
    aus << QStringLiteral("Start bis Hauptfenster gezeigt: Median %1 ms (n=%2)\n").arg(messMedian(start), 0, 'f', 1).arg(n);
    for (const QString &name : ordner.entryList({"*.zef"}, QDir::Files, QDir::Name)) {
        QVector<double> zeiten;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            f->oeffneProjekt(ordner.filePath(name));
            app.processEvents();
            zeiten << t.nsecsElapsed() / 1e6;
        }
        aus << QStringLiteral("Projekt oeffnen, erste Seite gezeigt: %1: Median %2 ms\n")
                   .arg(name, -26)
                   .arg(messMedian(zeiten), 0, 'f', 1);
    }
    f->close();
    return 0;
}
