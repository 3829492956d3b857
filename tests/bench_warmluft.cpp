// Laufzeit der Seite Warmluftverteilung (kein Test, im Release-Bau):
// QT_QPA_PLATFORM=offscreen bench_warmluft [-median 51]
// Eine Eingabe in der Raumtabelle (wie der Editor sie uebernimmt: setData
// am Modell) bis zur neu gerechneten und neu gezeichneten Seite, fuer 20
// Raeume je Heizungsart; bei der Schwerkraftheizung mit 20 Warmluftleitungen,
// beide Heizgasrohre vorhanden.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>

#include <algorithm>

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/wkoraummodel.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "messung.h"
#include "benchfenster.h"
#include "testumgebung.h"
#include "warmluft/wgtwkoheizkammer.h"

// Prints its timings without judging them: the exit code is 1 only if the example project cannot
// be opened.
int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin; it also replaces
    // a value set in the calling shell.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = messAnzahl(app.arguments(), QStringLiteral("-median"), 51);
    TestUmgebung umgebung;
    benchFensterEinrichten();

    Projekt *p = Projekt::instanz();
    QString fehler;
    if (!p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &fehler)) {
        qCritical("%s", qPrintable(fehler));
        return 1;
    }
    WKORaumModel &m = p->wkoRaumModel;
    m.Auswahl = 1;
    while (m.raeume.size() < 20)
        m.neuerRaum();
    // The differing periods give the rooms a mix of values, some areas staying zero: room 7 gets
    // 0.3, 0.05, width 0.8, 2 strands and length 2.25. These writes bypass setData.
    for (int r = 0; r < m.raeume.size(); ++r) {
        m.raeume[r].FlaecheQKW = 0.1 * (r % 4);
        m.raeume[r].FlaecheQKF = 0.05 * (r % 3);
        m.raeume[r].Breite = 0.6 + 0.1 * (r % 5);   // Hypokauste
        m.raeume[r].AnzahlStraenge = 1 + r % 3;
        m.raeume[r].RaumLeitung.Laenge = 2.0 + 0.25 * (r % 6);
        m.raeume[r].RaumLeitung.Hoehe = 2.0;
    }
    berechnung13384.berechnen(0);

    wgtWkoHeizkammer seite;
    seite.resize(1200, 800);
    seite.show();
    // A missing expose event only warns; the measurement goes on.
    if (!QTest::qWaitForWindowExposed(&seite))
        qWarning("Fenster nicht gezeigt");

    QTextStream aus(stdout);
    const char *namen[] = { "Warmluftofen", "Schwerkraftheizung", "Hypokauste" };
    for (int art = 0; art <= 2; ++art) {
        m.setArt(art);
        seite.aktualisieren();
        // Handles events left over from switching the type before the clock starts, so they do not
        // count towards the first entry.
        app.processEvents();
        QVector<double> zeiten;
        for (int k = 0; k < n; ++k) {
            // Anteil (Arten 0, 1) bzw. Bereichbreite (Hypokauste) eines Raums
            const QModelIndex zelle = m.index(k % 19, 3);
            // Rows repeat after 19 entries, values after 20 or 30, so a cell never gets the value
            // of its previous round: row 0 gets 2.0 at k=0 and 3.9 at k=19.
            const double wert = art == 2 ? 0.5 + 0.01 * (k % 30) : 2.0 + 0.1 * (k % 20);
            QElapsedTimer t;
            t.start();
            m.setData(zelle, wert, Qt::EditRole);
            // repaint() draws at once, whereas update() would only queue the drawing and leave it
            // outside the measured time.
            seite.repaint();
            // Nanoseconds divided by 1e6 keep the fractions of a millisecond that elapsed() would
            // drop.
            zeiten << t.nsecsElapsed() / 1e6;
        }
        aus << QStringLiteral("%1, 20 Raeume: Eingabe bis neu gezeichnete Seite Median %2 ms, max %3 ms (n=%4)\n")
                   .arg(QLatin1String(namen[art]))
                   .arg(messMedian(zeiten), 0, 'f', 2)
                   .arg(*std::max_element(zeiten.begin(), zeiten.end()), 0, 'f', 2)
                   .arg(n);
    }
    return 0;
}
