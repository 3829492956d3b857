#ifndef RECHENKOPIE_H
#define RECHENKOPIE_H

#include "projekt.h"

// Rechnen auf einer Kopie des Projekts: die Optimierungen und die Suche
// nach Feuerstaetten probieren viele Varianten durch, ohne das Projekt des
// Benutzers anzufassen. Was auch geschieht (Stop, Fehler, Abbruch), das
// Projekt, von dem die Kopie stammt, ist danach genau wie vorher; nur eine
// ausdrueckliche Uebernahme aendert es.
//
// Die Abgasberechnung arbeitet auf dem prozessweiten Projekt. Die Kopie
// wird deshalb fuer ihre Lebensdauer dort eingesetzt und das vorige
// Projekt am Ende (auf jedem Weg) zurueckgeschrieben.
class Rechenkopie
{
public:
    explicit Rechenkopie(const Projekt &vorlage);
    ~Rechenkopie();
    Rechenkopie(const Rechenkopie &) = delete;
    Rechenkopie &operator=(const Rechenkopie &) = delete;

    // Das Projekt, auf dem gerechnet wird.
    Projekt &projekt();

    // Ein Lauf nach DIN EN 13384-1 (optimierungslauf wie berechnen()).
    bool berechnen(int optimierungslauf);

    // Die Kopie wieder auf den Stand der Vorlage bringen.
    void zuruecksetzen();

private:
    Projekt sicherung;   // das prozessweite Projekt vor der Kopie
    Projekt vorlage;     // Stand, zu dem zuruecksetzen() zurueckkehrt
};

#endif // RECHENKOPIE_H
