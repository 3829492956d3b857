#ifndef RECHENKOPIE_H
#define RECHENKOPIE_H

#include "abgasrechnung/berechnung13384.h"
#include "ofenrechnung/berechnungfst.h"
#include "kern/projekt.h"

// Rechnen auf einer Kopie des Projekts: die Optimierungen und die Suche
// nach Feuerstaetten probieren viele Varianten durch, ohne das Projekt des
// Benutzers anzufassen. Die Abgasberechnung laeuft auf der Kopie selbst
// (berechnen(lauf, projekt)); das Projekt, von dem die Kopie stammt, und
// das des Prozesses bleiben dabei unberuehrt, auch bei Stop, Fehler oder
// Abbruch. Nur eine ausdrueckliche Uebernahme aendert das Projekt.
// Jede Kopie rechnet mit eigenen Rechenobjekten: Kopien in verschiedenen
// Threads teilen keinen Zustand.
class Rechenkopie
{
public:
    explicit Rechenkopie(const Projekt &vorlage);
    Rechenkopie(const Rechenkopie &) = delete;
    Rechenkopie &operator=(const Rechenkopie &) = delete;

    // Das Projekt, auf dem gerechnet wird.
    Projekt &projekt() { return kopie; }

    // Ein Lauf nach DIN EN 13384-1 auf der Kopie (optimierungslauf wie
    // Berechnung13384::berechnen()).
    bool berechnen(int optimierungslauf);

    // Die Kopie wieder auf den Stand der Vorlage bringen.
    void zuruecksetzen();

private:
    Projekt vorlage;   // Stand, zu dem zuruecksetzen() zurueckkehrt
    Projekt kopie;     // darauf wird gerechnet
    BerechnungFST fstRechnung;
    Berechnung13384 rechnung{fstRechnung};
};

#endif // RECHENKOPIE_H
