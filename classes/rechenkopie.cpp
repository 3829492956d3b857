#include "rechenkopie.h"

#include "berechnung13384.h"

Rechenkopie::Rechenkopie(const Projekt &v)
    : vorlage(v)
{
    // Meldungen des Rauchsaugers wiederholten sich je Variante: die
    // Varianten rechnen ohne ihn (er aendert keinen Nachweiswert).
    vorlage.vorhandenRS = false;
    kopie = vorlage;
}

bool Rechenkopie::berechnen(int optimierungslauf)
{
    return berechnung13384.berechnen(optimierungslauf, kopie);
}

void Rechenkopie::zuruecksetzen()
{
    kopie = vorlage;
}
