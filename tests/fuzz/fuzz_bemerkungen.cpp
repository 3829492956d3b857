// Fuzz-Ziel fuer Bemerkungsdateien "*.bmk" der Projektkenndaten: der
// Klartext der Bemerkungen in einer Zeile, "<br>" fuer jeden Zeilenumbruch.
// Geladen wie auf der Seite (die Bemerkungen gehen ins Projekt, das
// gespeichert, gelesen und noch einmal gespeichert wird), wieder als Datei
// gespeichert, geladen und noch einmal gespeichert: beide Dateien gleich.
#include "fuzz/fuzz_gemeinsam.h"

#include "kern/listendatei.h"
#include "kern/projekt.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static Projekt projekt;
    static Projekt wieder;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = neu;
        wieder = neu;
    }};
    const QString bemerkungen = BemerkungsDatei::bemerkungen(Fuzz::dateiText(daten, groesse));

    // Ins Projekt wie die Seite: vier und mehr Leerzeilen hintereinander werden eine
    static const QRegularExpression viele(QStringLiteral("\n{5,}"));
    projekt.Bemerkungen = QString(bemerkungen).replace(viele, QStringLiteral("\n\n"));
    const QString projektText = projekt.alsText();
    if (Fuzz::rundreise()) {
        wieder.lesenText(Fuzz::ueberDatei(projektText));
        Fuzz::gleicheDatei("Bemerkungsdatei: Projekt mit den Bemerkungen weicht nach Speichern und Lesen ab",
                           projektText, wieder.alsText());
    }

    const QString erstes = BemerkungsDatei::text(bemerkungen);
    if (Fuzz::rundreise())
        Fuzz::gleicheDatei("Bemerkungsdatei: Schreiben - Lesen - Schreiben weicht ab", erstes,
                           BemerkungsDatei::text(BemerkungsDatei::bemerkungen(Fuzz::ueberDatei(erstes))));
    return 0;
}
