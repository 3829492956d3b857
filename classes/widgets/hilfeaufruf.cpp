/*
 * Opens a help page by name. A display function that has been set takes over completely; otherwise
 * the name is checked, and a missing file leads to a message instead of the help window.
 */
#include "widgets/hilfeaufruf.h"

#include "kern/global.h"
#include "kern/meldung.h"
#include "ausgabe/wgthilfe.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// While this is null, the normal help window is used.
HilfeAufruf::Anzeige eingesetzt = nullptr;
}

void HilfeAufruf::zeigeSeite(const QString &seite)
{
    if (eingesetzt) {
        eingesetzt(seite);
        return;
    }
    if (!global)
        return;
    const QString ziel = seite.isEmpty() ? QStringLiteral("index.html") : seite;
    // Only the part before "#" is checked as a file; the anchor stays in ziel for opening. A bare
    // "#anker" leaves an empty name and shows nothing.
    const QString datei = ziel.section(QLatin1Char('#'), 0, 0);
    // Nur Dateien im Hilfeordner, keine Pfade von aussen
    if (datei.isEmpty() || datei.contains(QLatin1Char('/')) || datei.contains(QLatin1Char('\\'))
        || datei.contains(QLatin1String("..")))
        return;
    if (!QFileInfo::exists(global->RHilfeDir5 + QLatin1Char('/') + datei)) {
        Meldung::zeige(Meldung::Information, QCoreApplication::translate("HilfeAufruf", "Hilfe"),
                       QCoreApplication::translate("HilfeAufruf",
                                                   "Zu dieser Seite gibt es noch keine Hilfe (%1).")
                           .arg(datei));
        return;
    }
    wgtHilfe::oeffne(ziel);
}

void HilfeAufruf::setzeAnzeige(Anzeige anzeige)
{
    eingesetzt = anzeige;
}
