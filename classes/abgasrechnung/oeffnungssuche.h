#ifndef OEFFNUNGSSUCHE_H
#define OEFFNUNGSSUCHE_H

class Projekt;

// Suche der zulaessigen Feuerraumoeffnung eines offenen Kamins: die
// groesste Oeffnungsflaeche zwischen 0,01 und 5 m², bei der Druck- und
// Temperaturbedingung nach DIN EN 13384-1 erfuellt sind, dann die
// kleinste. Gerechnet wird auf einer Kopie; das Projekt bleibt unberuehrt.
struct OeffnungsErgebnis
{
    bool gefunden = false;   // eine zulaessige Oeffnung gibt es
    double amin = 0.0;       // m², 0: keine untere Grenze
    double amax = 0.0;       // m²
    int laeufe = 0;
};

OeffnungsErgebnis oeffnungSuchen(const Projekt &vorlage);

#endif // OEFFNUNGSSUCHE_H
