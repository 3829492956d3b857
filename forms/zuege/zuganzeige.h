#ifndef ZUGANZEIGE_H
#define ZUGANZEIGE_H

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"
#include "ofenrechnung/nachheizflaeche.h"

// Gemeinsame Anzeigen der Seiten, die die Zuege im Schnell- oder
// Diagrammverfahren zeigen (Zugseiten, Ergebnisseiten von Herd und
// Backofen). Die Felder tragen in allen Formen dieselben Objektnamen.

// Anzahl der Umlenkungen und T-Stuecke in die Drehfelder
template <class Seite>
void zugUmlenkungenZeigen(Seite *s, const Nachheizflaeche &nhf)
{
    s->sb90Knick->setValue(nhf.Anzahl90Knick);
    s->sb90Umlenkung->setValue(nhf.Anzahl90Umlenkung);
    s->sb180Wende->setValue(nhf.Anzahl180Wende);
    s->sbTStueck->setValue(nhf.AnzahlTStueck);
}

// Druckverluste der Umlenkungen, T-Stuecke und der Reibung (Pa) aus der
// letzten Widerstandsrechnung
template <class Seite>
void zugWiderstaendeZeigen(Seite *s, const Nachheizflaeche &nhf)
{
    s->csbDp90Knick->setWert(nhf.druckverlust90Knick);
    s->csbDp90Umlenkung->setWert(nhf.druckverlust90Umlenkung);
    s->csbDp180Wende->setWert(nhf.druckverlust180Wende);
    s->csbDpTStueck->setWert(nhf.druckverlustTStueck);
    s->csbDpReibung->setWert(nhf.druckverlustReibung);
}

// Die Zuege neu rechnen (ueber die Fehlerliste der Feuerstaette). Fehlt
// etwas, zeigt die Seite die Fehlerliste und das Ergebnis ist false.
template <class Seite>
bool zuegeRechnenOderFehlerZeigen(Seite *s)
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.berechnet = false;
    berechnung13384.feuerstaetteFehlerliste();
    if (!nhf.berechnet) {
        s->stackedWidget->setCurrentWidget(s->pageFehler);
        s->widgetFehler->showFehler(p->fehlerListe);
        return false;
    }
    s->stackedWidget->setCurrentWidget(s->pageOk);
    return true;
}

#endif // ZUGANZEIGE_H
