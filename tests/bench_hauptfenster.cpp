// Laufzeit des Hauptfensters (kein Test, im Release-Bau):
// bench_hauptfenster [-n 11] [datei.zef ...]
//  - vom Anlegen der Einstellungen bis zum gezeigten Hauptfenster
//  - Oeffnen eines Beispielprojekts (oder der genannten Dateien) bis zur
//    gezeigten ersten Seite
//  - dieselbe Datei im Oeffnen-Dialog gewaehlt bis zur gezeigten Vorschau
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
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
    // Dateien aus den Argumenten (alles ausser "-n" und seiner Zahl), sonst die Beispiele
    QStringList dateien;
    const QStringList argumente = app.arguments().mid(1);
    for (int i = 0; i < argumente.size(); ++i) {
        if (argumente.at(i) == QLatin1String("-n"))
            ++i;
        else
            dateien << QFileInfo(argumente.at(i)).absoluteFilePath();
    }
    if (dateien.isEmpty())
        for (const QString &name : ordner.entryList({"*.zef"}, QDir::Files, QDir::Name))
            dateien << ordner.filePath(name);
    for (const QString &pfad : qAsConst(dateien)) {
        const QString name = QFileInfo(pfad).fileName();
        QVector<double> zeiten;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            f->oeffneProjekt(pfad);
            app.processEvents();
            zeiten << t.nsecsElapsed() / 1e6;
        }
        aus << QStringLiteral("Projekt oeffnen, erste Seite gezeigt: %1: Median %2 ms\n")
                   .arg(name, -26)
                   .arg(messMedian(zeiten), 0, 'f', 1);
    }
    QScopedPointer<QFileDialog> dialog(mwwZefrol::oeffnenDialog(f, QFileInfo(dateien.first()).path()));
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.data()))
        qWarning("Dialog nicht gezeigt");
    for (const QString &pfad : qAsConst(dateien)) {
        QVector<double> zeiten;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            emit dialog->currentChanged(pfad);
            app.processEvents();
            zeiten << t.nsecsElapsed() / 1e6;
            emit dialog->currentChanged(QString());
            app.processEvents();
        }
        aus << QStringLiteral("Im Oeffnen-Dialog gewaehlt, Vorschau gezeigt: %1: Median %2 ms\n")
                   .arg(QFileInfo(pfad).fileName(), -26)
                   .arg(messMedian(zeiten), 0, 'f', 1);
    }
    dialog->close();
    f->close();
    return 0;
}
