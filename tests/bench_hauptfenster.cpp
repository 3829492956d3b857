// Laufzeit des Hauptfensters (kein Test, im Release-Bau):
//   taskset -c 0,1 bench_hauptfenster [-n 11] [datei.zef ...]
//  - vom Start des Prozesses bis zum bedienbaren Hauptfenster: je Messung ein
//    eigener Prozess (erster Bau im Prozess mit Schriften, Stil, Datenbanken
//    und Katalogen), mit den Ordnern des Programms wie beim Start aus dem
//    Bauordner (Datenbanken, Kataloge, Vorlagen neben dem Programm)
//  - ein weiteres Hauptfenster im selben Prozess
//  - Oeffnen eines Beispielprojekts (oder der genannten Dateien) bis zur
//    gezeigten ersten Seite
//  - dieselbe Datei im Oeffnen-Dialog gewaehlt bis zur gezeigten Vorschau
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/mwwzefrol.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "messung.h"
#include "testumgebung.h"

namespace {

// Die Einstellungen, die das Programm aus dem Bauordner liest: sein Ordner
// (darin Datenbanken, Kataloge, Vorlagen, Hilfe), keine Suche nach
// Aktualisierungen, keine Firmendaten-Abfrage.
void programmOrdnerEinstellen()
{
    QSettings system(QSettings::NativeFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
    system.setValue(QStringLiteral("Pfad"), QStringLiteral(ZEFROL_DB_DIR));
    QSettings benutzer;
    benutzer.setValue(QStringLiteral("Einstellungen/UpdateSuche"), false);
}

mwwZefrol *fensterZeigen(QApplication &app)
{
    global = new Global;
    programmOrdnerEinstellen();
    global->ladeEinstellungen();
    auto *f = new mwwZefrol(nullptr);
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        qWarning("Fenster nicht gezeigt");
    app.processEvents();
    return f;
}

// Ein Prozess, der das Hauptfenster zeigt und "bereit" meldet
int kind(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestUmgebung umgebung;
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &text) {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
    });
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    mwwZefrol *f = fensterZeigen(app);
    if (global->startFehler)
        std::fprintf(stderr, "Startfehler: %s\n", qPrintable(global->startFehlerText));
    std::printf("bereit\n");
    std::fflush(stdout);
    f->close();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "-kind") == 0)
        return kind(argc, argv);
    QApplication app(argc, argv);
    const int n = messAnzahl(app.arguments(), QStringLiteral("-n"), 11);
    QTextStream aus(stdout);

    // Vom Start des Prozesses bis "bereit"
    QVector<double> start;
    for (int i = 0; i < n; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-kind")});
        while (p.state() != QProcess::NotRunning && !p.canReadLine())
            p.waitForReadyRead(10000);
        if (!p.readLine().startsWith("bereit"))
            qWarning("Prozess ohne Hauptfenster");
        start << t.nsecsElapsed() / 1e6;
        p.waitForFinished(30000);
    }
    aus << QStringLiteral("Prozessstart bis Hauptfenster bedienbar: Median %1 ms (von %2 ms)\n")
               .arg(messMedian(start), 0, 'f', 0)
               .arg(zahlenListe(start));
    aus.flush();

    TestUmgebung umgebung;
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) {});
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    // Ein erstes Fenster, dann die weiteren im selben Prozess
    fensterZeigen(app)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVector<double> weitere;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        mwwZefrol *f = fensterZeigen(app);
        weitere << t.nsecsElapsed() / 1e6;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    aus << QStringLiteral("Weiteres Hauptfenster im Prozess: Median %1 ms\n").arg(messMedian(weitere), 0, 'f', 1);

    mwwZefrol *f = fensterZeigen(app);
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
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
