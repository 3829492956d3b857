#include "rechenkopie.h"

#include "berechnung13384.h"

Rechenkopie::Rechenkopie(const Projekt &v)
    : sicherung(*Projekt::instanz()), vorlage(v)
{
    // Die Kopie liegt fuer die Dauer der Rechnung im prozessweiten Projekt,
    // das die Berechnung liest; alles, was sie schreibt, landet dort.
    // Meldungen des Rauchsaugers wiederholen sich je Variante: die
    // Varianten rechnen ohne ihn (er aendert keinen Nachweiswert).
    vorlage.vorhandenRS = false;
    *Projekt::instanz() = vorlage;
}

Rechenkopie::~Rechenkopie()
{
    *Projekt::instanz() = sicherung;
}

Projekt &Rechenkopie::projekt()
{
    return *Projekt::instanz();
}

bool Rechenkopie::berechnen(int optimierungslauf)
{
    return berechnung13384.berechnen(optimierungslauf);
}

void Rechenkopie::zuruecksetzen()
{
    *Projekt::instanz() = vorlage;
}
