#pragma once
// Kataloge und Datenbanken wie fuer "zefrol -t", die Datenbanken als Kopien
// in der Umgebung des Tests.
#include "aufbau/normbaustoff.h"
#include "datenbank/fstdatenbank.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "kern/global.h"
#include "testumgebung.h"

inline bool wieKonsoleEinrichten(const TestUmgebung &u)
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    const QString ordner = datenbankenKopieren(u, {"zefrolDB3.glo", "zefrol3.glo"});
    if (ordner.isEmpty())
        return false;
    global->RDBDir = ordner;
    if (!FstDatenbank::instance())
        return false;
    WiderstandKatalog::instanz();
    BauartKatalog::instanz();
    BaustoffKatalog::instanz();
    return !global->startFehler;
}
