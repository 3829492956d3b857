// Fuer die Zeitmessungen mit Fenstern: keine Meldungsfenster, jede Rueckfrage
// mit der ersten Antwort, Einstellungen und Programmdaten wie beim Start.
#pragma once

#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/rueckfrage.h"
#include "testumgebung.h"

inline void benchFensterEinrichten()
{
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) {});
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    global = new Global;
    global->ladeEinstellungen();
    global->RIniDir = programmDaten("ini");
}
