#include "abgasrechnung/rechenkopie.h"

Rechenkopie::Rechenkopie(const Projekt &v)
    : vorlage(v)
{
    // Meldungen des Rauchsaugers wiederholten sich je Variante: die
    // Varianten rechnen ohne ihn (er aendert keinen Nachweiswert).
    vorlage.vorhandenRS = false;
    // Einmal beurteilt: jede Kopie uebernimmt das Urteil, statt es je Lauf
    // neu zu faellen.
    vorlage.befunde();
    kopie = vorlage;
}

bool Rechenkopie::berechnen(int optimierungslauf)
{
    return rechnung.berechnen(optimierungslauf, kopie);
}

void Rechenkopie::zuruecksetzen()
{
    kopie = vorlage;
}
