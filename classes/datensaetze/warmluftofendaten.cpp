/*
 * Holds start values for the stove's flue gas record, overwrites them from a section's text lines,
 * and separately limits the project's fuel number to a usable list index.
 */
#include "datensaetze/warmluftofendaten.h"

#include "kern/projekt.h"
#include "kern/schluessel.h"

using namespace Schluessel;

WarmluftofenDaten::WarmluftofenDaten()
    : Mab(0.0), Tab(180.0), DpGesamt(0.0), StutzenForm(1), StutzenAbm1(0.18),
      StutzenAbm2(0.0), ZuluftTemp(75.0), UmluftTemp(20.0), QNachheizGesamt(0.0),
      Oberflaeche(0.0), WLuft(0.75), Zeitko(6.0)
{
}

// The two members not read here keep whatever they held before the call.
void WarmluftofenDaten::lesen(const QStringList &zeilen)
{
    // fehlerText und QNachheizGesamt stehen nicht in der Datei.
    const Tabelle t = tabelle(zeilen);
    Mab = zahl(t, "Mab");
    Tab = zahl(t, "Tab");
    DpGesamt = zahl(t, "DpGesamt");
    StutzenForm = ganzzahl(t, "StutzenForm");
    StutzenAbm1 = zahl(t, "StutzenAbm1");
    StutzenAbm2 = zahl(t, "StutzenAbm2");
    ZuluftTemp = zahl(t, "ZuluftTemp");
    UmluftTemp = zahl(t, "UmluftTemp");
    Oberflaeche = zahl(t, "Oberflaeche");
    WLuft = zahl(t, "WLuft");
    Zeitko = zahl(t, "Zeitko");
    // Only Zeitko falls back to its constructor value; a 0 read for another field stays 0.
    if (Zeitko == 0.0)
        Zeitko = 6.0;
}

int waermeerzeugerBrennstoffIndex(const Projekt *projekt)
{
    // 17 Eintraege hat die feste Brennstoffliste.
    const int brst = Projekt::oder(projekt).waermeerzeuger.Brst;
    // 16 is returned as 16, while 17 or -1 gives 0.
    return brst >= 0 && brst <= 16 ? brst : 0;
}
