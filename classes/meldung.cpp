/*
 * Passes each message to the function held in aktuelleAnzeige; while none is set, it logs
 * Information through qInfo and other kinds through qWarning.
 */
#include "meldung.h"

#include <QDebug>

namespace {
Meldung::Anzeige aktuelleAnzeige = nullptr;
}

void Meldung::zeige(Art art, const QString &titel, const QString &text)
{
    if (aktuelleAnzeige) {
        aktuelleAnzeige(art, titel, text);
        return;
    }
    if (art == Information)
        qInfo().noquote() << titel << ":" << text;
    else
        qWarning().noquote() << titel << ":" << text;
}

void Meldung::setzeAnzeige(Anzeige anzeige)
{
    aktuelleAnzeige = anzeige;
}
