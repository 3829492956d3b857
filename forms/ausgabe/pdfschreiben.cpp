/*
 * Runs long output in a worker thread while a local event loop keeps the window alive.
 * pdfSchreiben wraps the writing of a PDF as such a job; imHintergrund starts it, shows a progress
 * dialog if it takes longer than 400 ms, and returns its result. Worker and window share one Lauf
 * object: page numbers go one way, the cancel flag the other.
 */
#include "ausgabe/pdfschreiben.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <climits>
#include <memory>

#include "ausdruck/seitenlayout.h"

bool pdfSchreiben(QWidget *eltern, const SeitenLayout &layout, const QString &htmlDatei, const QString &pdfDatei,
                  QString *fehler, bool *abgebrochen, QObject *arbeiter,
                  const std::function<QTextDocument *()> &eingerichtet)
{
    // Was der Thread braucht, gehoert ihm: eine Kopie der Seiteneinrichtung
    // und der Text des Fehlers, den das Fenster danach liest
    auto kopie = std::make_shared<SeitenLayout>(layout);
    auto grund = std::make_shared<QString>();
    const bool ok = imHintergrund(
        eltern, QCoreApplication::translate("pdfSchreiben", "PDF schreiben"), arbeiter,
        [kopie, grund, htmlDatei, pdfDatei, eingerichtet](const SeitenLayout::Fortschritt &fortschritt) {
            // eingerichtet is called inside the job, in the worker's thread, because the document
            // it delivers belongs to that thread.
            return kopie->schreibePdf(htmlDatei, pdfDatei, grund.get(), fortschritt,
                                      eingerichtet ? eingerichtet() : nullptr);
        },
        abgebrochen);
    if (fehler)
        *fehler = *grund;
    return ok;
}

bool imHintergrund(QWidget *eltern, const QString &titel, QObject *arbeiter,
                   const std::function<bool(const SeitenLayout::Fortschritt &)> &arbeit, bool *abgebrochen)
{
    // Seite und Seitenzahl liest der Dialog ueber die Zaehler.
    struct Lauf
    {
        std::atomic<int> seite{0};
        std::atomic<int> anzahl{0};
        std::atomic<bool> abbrechen{false};
        // Needs no atomic: it is written before the completion event is posted and read after that
        // event has arrived.
        bool ok = false;
        bool fertig = false;              // nur im Fenster gelesen und gesetzt
        QPointer<QEventLoop> schleife;
    };
    auto lauf = std::make_shared<Lauf>();
    auto imThread = [lauf, arbeit] {
        lauf->ok = arbeit([&](int seite, int anzahl) {
            lauf->seite = seite;
            lauf->anzahl = anzahl;
            return !lauf->abbrechen.load();
        });
        // fertig melden, im Fenster
        QMetaObject::invokeMethod(qApp, [lauf] {
            lauf->fertig = true;
            if (lauf->schleife)
                lauf->schleife->quit();
        });
    };
    std::unique_ptr<QThread> thread;
    if (!arbeiter)
        thread.reset(QThread::create(imThread));

    QProgressDialog dialog(QCoreApplication::translate("pdfSchreiben", "Die Seiten werden gesetzt …"),
                           QCoreApplication::translate("pdfSchreiben", "Abbrechen"), 0, 0, eltern);
    dialog.setWindowTitle(titel);
    // Das Projekt bleibt, wie es ist, bis die Ausgabe steht: alle Fenster gesperrt
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(INT_MAX);   // gezeigt wird er unten
    // Cancelling only sets a flag; the job learns of it at its next progress report, which then
    // returns false.
    QObject::connect(&dialog, &QProgressDialog::canceled, [lauf] { lauf->abbrechen = true; });
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, &dialog, [&dialog, lauf] {
        const int anzahl = lauf->anzahl;
        if (anzahl <= 0 || lauf->abbrechen)
            return;
        dialog.setMaximum(anzahl);
        // Pages are reported before they are drawn: at page 3 of 10 two are done, so the value is
        // 2.
        dialog.setValue(qBound(0, lauf->seite.load() - 1, anzahl));
        dialog.setLabelText(
            QCoreApplication::translate("pdfSchreiben", "Seite %1 von %2").arg(lauf->seite.load()).arg(anzahl));
    });

    QEventLoop schleife;
    lauf->schleife = &schleife;
    // Den ersten Augenblick ohne Eingaben (eine kurze Ausgabe ist dann schon
    // fertig), danach mit dem Dialog.
    QTimer::singleShot(400, &schleife, [&] { schleife.exit(1); });
    if (thread)
        thread->start();
    else
        QMetaObject::invokeMethod(arbeiter, imThread);
    // exec returns 1 on the timeout and 0 on quit. fertig is tested first because an arbeiter
    // living in this very thread runs the job directly; its quit came before exec, and the loop
    // would wait out the 400 ms for nothing.
    if (!lauf->fertig && schleife.exec(QEventLoop::ExcludeUserInputEvents) == 1 && !lauf->fertig) {
        dialog.show();
        blick.start(100);
        if (!lauf->fertig)
            schleife.exec();
    }
    // The completion event is posted before the thread has ended, and a QThread must not be
    // destroyed while it is running.
    if (thread)
        thread->wait();
    blick.stop();
    // A click too late to stop the job does not count: ok is true then, and abgebrochen becomes
    // false.
    if (abgebrochen)
        *abgebrochen = !lauf->ok && lauf->abbrechen;
    return lauf->ok;
}
