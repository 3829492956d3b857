// Beschaedigte Projektdateien im Fenster (kein Test, im Release-Bau):
// bench_dateiseiten [-mb 1] [-beispiel warmluftofen_alles.zef] [-art "TAFData-Marken"]
// Je Art (wie bench_dateilesen) eine Datei von 1 MB ueber den Oeffnen-Weg
// des Hauptfensters laden, jede Seite zeigen, die der Benutzer fuer das
// Projekt erreicht, jedes der sechs Formulare ansehen und schliessen und
// jeden Bericht (kurz, lang, Feuerstaette kurz und lang, Luftverbund) bauen
// und auf A4-Seiten legen. Gemessen wird je Seite und Formular vom Klick bis
// alles abgearbeitet und gemalt ist; ausgegeben das Oeffnen und die
// langsamste Seite, das langsamste Formular und der langsamste Bericht je
// Art. Ziel: jedes davon in hoechstens 0,5 s.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "ausdruck/ausdruck.h"
#include "a4seiten.h"
#include "beschaedigtedateien.h"
#include "gui/formularansehen.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/rueckfrage.h"
#include "rahmen/seitenfabrik.h"
#include "messung.h"
#include "benchfenster.h"
#include "testumgebung.h"

// Each round writes one damaged file, opens it in a single main window that lives for the whole
// run, and then drives pages, forms and reports from the project just loaded. All steps share one
// pattern: start the clock, trigger the action, work off the pending events (or lay out the
// report), and keep the largest time. These maxima flow into schlimmste, which carries over from
// one kind of damage to the next and decides the exit code. The paths in global must be set before
// the window is created.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int mb = messAnzahl(app.arguments(), QStringLiteral("-mb"), 1);
    TestUmgebung umgebung;
    benchFensterEinrichten();
    global->RImagesDir = programmDaten("images4");
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    global->UpdateSuche = false;
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad(QStringLiteral("ausdrucke"));
    QDir().mkpath(global->WAusdruckDir);
    // A file name with the prefix ReportImages: is looked up in these folders in order, the
    // templates first and then the output folder.
    QDir::setSearchPaths(QStringLiteral("ReportImages"), {global->RAusdruckVorlagenDir, global->WAusdruckDir});

    const QStringList argumente = app.arguments();
    const int b = argumente.indexOf(QStringLiteral("-beispiel"));
    // Index 0 is the program name, so only b > 0 counts as found, and b + 1 must still lie inside
    // the list. With "-beispiel" as the last argument the default name is used.
    const QString name = b > 0 && b + 1 < argumente.size() ? argumente.at(b + 1) : QStringLiteral("warmluftofen_alles.zef");
    bool ok = false;
    const QString beispiel = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + name, &ok);
    if (!ok || !beispiel.contains(QLatin1String("</Luftverbund>")))
        qFatal("Beispiel nicht lesbar oder ohne Luftverbund");
    std::printf("%s\n", qPrintable(name));
    const int a = argumente.indexOf(QStringLiteral("-art"));
    const QString nurArt = a > 0 && a + 1 < argumente.size() ? argumente.at(a + 1) : QString();

    auto *f = new mwwZefrol(nullptr);
    f->resize(1366, 768);
    f->show();
    if (!QTest::qWaitForWindowExposed(f))
        qWarning("Fenster nicht gezeigt");
    QTemporaryDir ordner;
    double schlimmste = 0.0;
    for (const char *art : beschaedigteArten) {
        if (!nurArt.isEmpty() && nurArt != QLatin1String(art))
            continue;
        const QString pfad = ordner.filePath(QStringLiteral("kaputt.zef"));
        // Each round overwrites the same file. Building and writing the text happens before the
        // clock starts, so it is not part of the opening time.
        if (!schreibeTextDatei(pfad, dateiText(beispiel, QString::fromLatin1(art), mb * 1024 * 1024)))
            qFatal("nicht geschrieben");
        QElapsedTimer uhr;
        uhr.start();
        const bool geoeffnet = f->oeffneProjekt(pfad);
        // Showing the project posts events such as repaints; without working them off here, their
        // cost would land in the first page instead.
        QCoreApplication::processEvents();
        const double oeffnen = uhr.nsecsElapsed() / 1e9;
        if (!geoeffnet) {
            std::printf("%-22s %d MB: nicht geoeffnet (%.3f s)\n", art, mb, oeffnen);
            // A refused file gets its own line of output, but its time does not enter schlimmste.
            continue;
        }
        const int typ = Projekt::instanz()->typ;
        double seiteMax = 0.0, formularMax = 0.0;
        QString seiteName, formularName;
        int seiten = 0;
        for (const auto &z : f->seitenTabelle()) {
            // A negative typ in the table stands for every project type. For a project with typ 2,
            // rows with 2 or -1 pass and a row with 1 is skipped, as are pages whose action is
            // hidden or disabled.
            if (!SeitenFabrik::gibtEs(z.klasse) || (z.typ >= 0 && z.typ != typ) || !z.aktion->isVisible()
                || !z.aktion->isEnabled())
                continue;
            uhr.restart();
            // setChecked signals only on a change, so an action that is already checked adds just
            // the event processing.
            z.aktion->setChecked(true);
            QCoreApplication::processEvents();
            const double t = uhr.nsecsElapsed() / 1e9;
            ++seiten;
            if (t > seiteMax) {
                seiteMax = t;
                seiteName = z.klasse;
            }
        }
        for (const FormularZeile &z : formulare) {
            // Looked up by object name below the main window; a form whose action is missing or
            // disabled for this project is left out.
            auto *a = f->findChild<QAction *>(QLatin1String(z.aktion));
            if (!a || !a->isEnabled())
                continue;
            QString hinweis;
            uhr.restart();
            formularAnsehen(a, &hinweis);
            QCoreApplication::processEvents();
            const double t = uhr.nsecsElapsed() / 1e9;
            if (t > formularMax) {
                formularMax = t;
                formularName = QLatin1String(z.dialog);
            }
        }
        // Jeder Bericht gebaut und auf A4-Seiten gelegt wie im Druck
        double berichtMax = 0.0;
        int berichtArt = 0, berichte = 0;
        for (const int bericht : {Ausdruck::Kurz, Ausdruck::Lang, Ausdruck::FstKurz, Ausdruck::FstLang,
                                  Ausdruck::Luftverbund}) {
            uhr.restart();
            // Only reports that were produced are counted and laid out, yet the time below is
            // taken either way, so a failed attempt can still be the slowest.
            if (Ausdruck::erzeuge(*Projekt::instanz(), bericht)) {
                ++berichte;
                a4Seiten(Ausdruck::ausgabePfad(bericht));
            }
            const double t = uhr.nsecsElapsed() / 1e9;
            if (t > berichtMax) {
                berichtMax = t;
                berichtArt = bericht;
            }
        }
        std::printf("%-22s %d MB: Oeffnen %.3f s, %d Seiten, langsamste %.3f s (%s), Formulare bis %.3f s (%s), "
                    "%d Berichte bis %.3f s (%s)\n",
                    art, mb, oeffnen, seiten, seiteMax, qPrintable(seiteName), formularMax, qPrintable(formularName),
                    berichte, berichtMax, qPrintable(Ausdruck::ausdruckKuerzel(berichtArt)));
        // Piped output is buffered in blocks; flushing shows each result at once and keeps it if a
        // later file ends the program.
        std::fflush(stdout);
        schlimmste = std::max({schlimmste, oeffnen, seiteMax, formularMax, berichtMax});
    }
    std::printf("Langsamstes Oeffnen, Seite, Formular oder Bericht: %.3f s (Ziel hoechstens 0,5 s)\n", schlimmste);
    // Installed before close() so that a question raised while closing is answered with 0 instead
    // of waiting for a user.
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    f->close();
    delete f;
    // For example, a slowest step of 0.48 s returns 0 and one of 0.62 s returns 1, so a script can
    // check the target.
    return schlimmste <= 0.5 ? 0 : 1;
}
