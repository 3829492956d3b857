#ifndef ZUGANZEIGE_H
#define ZUGANZEIGE_H

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"
#include "ofenrechnung/nachheizflaeche.h"

#include <QTableView>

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

// Die Fehler der Zuege unter der Zugtabelle, je Zeile Zug, Feld, Wert und
// Bereich; verborgen, solange alle Zuege in Ordnung sind.
template <class Seite>
void zugFehlerZeigen(Seite *s, Nachheizflaeche &nhf)
{
    const QStringList fehler = nhf.zugFehler();
    s->labelZugFehler->setText(fehler.join(QLatin1Char('\n')));
    s->labelZugFehler->setVisible(!fehler.isEmpty());
}

// Die Fehlerzeilen folgen jeder Aenderung der Zugtabelle (Zelle, neue oder
// geloeschte Zuege); eine verborgene Seite zeigt sie beim naechsten showDaten.
template <class Seite>
void zugFehlerAnbinden(Seite *s, Nachheizflaeche &nhf)
{
    const auto zeigen = [s, &nhf]() {
        if (s->isVisible())
            zugFehlerZeigen(s, nhf);
    };
    QObject::connect(&nhf, &QAbstractItemModel::dataChanged, s, zeigen);
    QObject::connect(&nhf, &QAbstractItemModel::modelReset, s, zeigen);
    QObject::connect(&nhf, &QAbstractItemModel::rowsInserted, s, zeigen);
    QObject::connect(&nhf, &QAbstractItemModel::rowsRemoved, s, zeigen);
}

// Eine Zelle zeigt ihre Zahl ganz: wird sie nach einer Eingabe breiter als
// ihre Spalte (eine getippte 99999999), waechst die Spalte mit.
inline void zellenBreiteAnbinden(QTableView *tabelle, Nachheizflaeche &nhf)
{
    QObject::connect(&nhf, &QAbstractItemModel::dataChanged, tabelle,
                     [tabelle](const QModelIndex &von, const QModelIndex &bis) {
                         if (!tabelle->isVisible())
                             return;
                         // (in QTableView geschuetzt, in QAbstractItemView oeffentlich)
                         const QAbstractItemView *ansicht = tabelle;
                         for (int spalte = von.column(); spalte <= bis.column(); ++spalte)
                             if (ansicht->sizeHintForColumn(spalte) > tabelle->columnWidth(spalte))
                                 tabelle->resizeColumnToContents(spalte);
                     });
}

#endif // ZUGANZEIGE_H
