#include "ausgabe/pdfschreiben.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <climits>
#include <memory>

#include "ausdruck/seitenlayout.h"

bool pdfSchreiben(QWidget *eltern, const SeitenLayout &layout, const QString &htmlDatei, const QString &pdfDatei,
                  QString *fehler, bool *abgebrochen)
{
    // Was der Thread braucht, gehoert ihm: eine Kopie der Seiteneinrichtung;
    // Seite und Seitenzahl liest der Dialog ueber die Zaehler.
    struct Lauf
    {
        SeitenLayout layout;
        std::atomic<int> seite{0};
        std::atomic<int> anzahl{0};
        std::atomic<bool> abbrechen{false};
        bool ok = false;
        QString fehler;
    };
    auto lauf = std::make_shared<Lauf>();
    lauf->layout = layout;
    std::unique_ptr<QThread> thread(QThread::create([lauf, htmlDatei, pdfDatei] {
        lauf->ok = lauf->layout.schreibePdf(htmlDatei, pdfDatei, &lauf->fehler, [&](int seite, int anzahl) {
            lauf->seite = seite;
            lauf->anzahl = anzahl;
            return !lauf->abbrechen.load();
        });
    }));

    QProgressDialog dialog(QCoreApplication::translate("pdfSchreiben", "Die Seiten werden gesetzt …"),
                           QCoreApplication::translate("pdfSchreiben", "Abbrechen"), 0, 0, eltern);
    dialog.setWindowTitle(QCoreApplication::translate("pdfSchreiben", "PDF schreiben"));
    // Das Projekt bleibt, wie es ist, bis das PDF steht: alle Fenster gesperrt
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(INT_MAX);   // gezeigt wird er unten
    QObject::connect(&dialog, &QProgressDialog::canceled, [lauf] { lauf->abbrechen = true; });
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, &dialog, [&dialog, lauf] {
        const int anzahl = lauf->anzahl;
        if (anzahl <= 0 || lauf->abbrechen)
            return;
        dialog.setMaximum(anzahl);
        dialog.setValue(qBound(0, lauf->seite.load() - 1, anzahl));
        dialog.setLabelText(
            QCoreApplication::translate("pdfSchreiben", "Seite %1 von %2").arg(lauf->seite.load()).arg(anzahl));
    });

    bool fertig = false;
    QEventLoop schleife;
    QObject::connect(thread.get(), &QThread::finished, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    // Den ersten Augenblick ohne Eingaben (ein kurzer Ausdruck ist dann schon
    // fertig), danach mit dem Dialog.
    QTimer::singleShot(400, &schleife, [&] { schleife.exit(1); });
    thread->start();
    if (schleife.exec(QEventLoop::ExcludeUserInputEvents) == 1 && !fertig) {
        dialog.show();
        blick.start(100);
        if (!fertig)
            schleife.exec();
    }
    thread->wait();
    blick.stop();
    if (fehler)
        *fehler = lauf->fehler;
    if (abgebrochen)
        *abgebrochen = !lauf->ok && lauf->abbrechen;
    return lauf->ok;
}
