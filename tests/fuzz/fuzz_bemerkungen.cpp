// Fuzz-Ziel fuer Bemerkungsdateien "*.bmk" der Projektkenndaten: der
// Klartext der Bemerkungen in einer Zeile, "<br>" fuer jeden Zeilenumbruch.
// Geladen wie auf der Seite (die Bemerkungen gehen ins Projekt, das sich
// nach dem Lesen gleich speichert, siehe Fuzz::projektNachLesenGleich),
// wieder als Datei gespeichert, geladen und noch einmal gespeichert: beide
// Dateien gleich.
#include "fuzz/fuzz_gemeinsam.h"

#include "kern/listendatei.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static Projekt projekt;
    static Projekt wieder;
    static Projekt dazu;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = neu;
        wieder = neu;
        dazu = neu;
    }};
    const QString bemerkungen = BemerkungsDatei::bemerkungen(Fuzz::dateiText(daten, groesse));

    // Ins Projekt wie die Seite: vier und mehr Leerzeilen hintereinander werden eine
    static const QRegularExpression viele(QStringLiteral("\n{5,}"));
    projekt.Bemerkungen = QString(bemerkungen).replace(viele, QStringLiteral("\n\n"));
    if (Fuzz::rundreise())
        Fuzz::projektNachLesenGleich("Bemerkungsdatei: Projekt mit den Bemerkungen weicht nach Speichern und Lesen ab",
                                     projekt.alsText(), wieder, dazu);

    const QString erstes = BemerkungsDatei::text(bemerkungen);
    if (Fuzz::rundreise())
        Fuzz::gleicheDatei("Bemerkungsdatei: Schreiben - Lesen - Schreiben weicht ab", erstes,
                           BemerkungsDatei::text(BemerkungsDatei::bemerkungen(Fuzz::ueberDatei(erstes))));
    return 0;
}
