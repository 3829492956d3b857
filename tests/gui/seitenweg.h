// Der Weg des Benutzers ueber die Seiten des Hauptfensters, fuer die
// Rundgaenge: welche Seite er im Projekt erreicht, und wo sich zwei
// Projekttexte unterscheiden.
#pragma once

#include <QString>
#include <QWidget>

#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"

// Zeigt die Seite der Zeile z, wenn der Benutzer sie in einem Projekt der
// Waermeerzeuger-Art typ erreicht (ihre Aktion sichtbar und frei, keine
// Seite einer anderen Art); sonst nullptr.
inline QWidget *erreichbareSeite(mwwZefrol *fenster, const mwwZefrol::SeitenZeile &z, int typ)
{
    if (!SeitenFabrik::gibtEs(z.klasse) || (z.typ >= 0 && z.typ != typ))
        return nullptr;
    if (!z.aktion->isVisible() || !z.aktion->isEnabled())
        return nullptr;
    z.aktion->setChecked(true);
    return z.aktion->isChecked() ? fenster->seite(z.klasse) : nullptr;
}

// Erste abweichende Zeile zweier Projekttexte (fuer die Meldung)
inline QString textAbweichung(const QString &a, const QString &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    const int von = a.lastIndexOf(QLatin1Char('\n'), qMax(0, i - 1)) + 1;
    return QStringLiteral("vorher: %1 | nachher: %2")
        .arg(a.mid(von, a.indexOf(QLatin1Char('\n'), i) - von), b.mid(von, b.indexOf(QLatin1Char('\n'), i) - von));
}
