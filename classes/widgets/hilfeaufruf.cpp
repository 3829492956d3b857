#include "hilfeaufruf.h"

#include "global.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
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
    const QString datei = seite.section(QLatin1Char('#'), 0, 0);
    const QString anker = seite.section(QLatin1Char('#'), 1);
    // Nur Dateien im Hilfeordner, keine Pfade von aussen
    if (datei.isEmpty() || datei.contains(QLatin1Char('/')) || datei.contains(QLatin1String("..")))
        return;
    const QString pfad = global->RHilfeDir5 + QLatin1Char('/') + datei;
    if (!QFileInfo::exists(pfad))
        return;
    QUrl url = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath());
    if (!anker.isEmpty())
        url.setFragment(anker);
    QDesktopServices::openUrl(url);
}

void HilfeAufruf::setzeAnzeige(Anzeige anzeige)
{
    eingesetzt = anzeige;
}
