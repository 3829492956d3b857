#ifndef RAUCHSAUGERWAHL_H
#define RAUCHSAUGERWAHL_H

#include <QList>
#include <QString>
#include <QVector>

#include "datensaetze/rauchsauger.h"

class Projekt;

// Auswahl eines Rauchsaugers (Abgasventilator an der Muendung) aus der
// Datenbank fuer die Abgasanlage des Projekts, nach einem Lauf nach
// DIN EN 13384-1.
namespace RauchsaugerWahl {

// Schluessel eines Saugers in der Datenbank: Hersteller, Typ und Zusatz.
// Ein gespeicherter Sauger wird damit wiedergefunden (der Typ allein ist
// bei verschiedenen Herstellern nicht eindeutig).
QString schluessel(const Rauchsauger &r);
bool gleich(const Rauchsauger &a, const Rauchsauger &b);

// Abgas an der Muendung, Zugbedarf, Foerderdruck und Einsetzbarkeit
// rechnet die Abgasberechnung selbst (RSAuslegung::abgasAnDerMuendung,
// RSAuslegung::zugbedarfBerechnen, Rauchsauger::foerderdruck,
// Rauchsauger::einsetzbar); die Auswahl nimmt dieselben Funktionen.

// Die Sauger, die der Brennstoff und die Art der Feuerstaette zulassen,
// als Indizes in liste, sortiert nach Hersteller und Typ (Reihenfolge des
// Auswahlbaums).
QVector<int> angebot(const QList<Rauchsauger> &liste, int brennstoff, int typ);

struct Status
{
    int index = -1;          // in der Saugerliste
    double druck = 0.0;      // Foerderdruck im Arbeitspunkt, Pa, nie unter 0
    bool einsetzbar = false;
};

// Status je angebotenem Sauger (in der Reihenfolge von angebot) und der
// empfohlene: der einsetzbare mit dem kleinsten positiven Foerderdruck
// (bei Gleichstand der erste). *empfohlen: Position in der Rueckgabe oder -1.
QVector<Status> status(const QList<Rauchsauger> &liste, const QVector<int> &angebot, double V,
                       double dichteVerhaeltnis, double zugbedarf, int *empfohlen);

// Position des gespeicherten Saugers in angebot (nach schluessel), -1 wenn
// er nicht (mehr) angeboten wird; bei mehreren Treffern der letzte.
int wiederfinden(const QList<Rauchsauger> &liste, const QVector<int> &angebot, const Rauchsauger &gespeichert);

} // namespace RauchsaugerWahl

#endif // RAUCHSAUGERWAHL_H
