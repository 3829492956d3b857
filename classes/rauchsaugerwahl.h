#ifndef RAUCHSAUGERWAHL_H
#define RAUCHSAUGERWAHL_H

#include <QList>
#include <QString>
#include <QVector>

#include "rauchsauger.h"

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

// Abgastemperatur, Volumenstrom und Dichteverhaeltnis an der Muendung
// (Abgastemp, Abgasmenge, DichteVerhaeltnis der Auslegung)
void abgasAnDerMuendung(const Projekt &p, RSAuslegung &rs);
// Zugbedarf in Pa: -(P_Z - P_Ze), mit Drosselklappe um ihren auf die
// Muendung umgerechneten Verlust erhoeht
double zugbedarf(const Projekt &p, const RSAuslegung &rs);

// Foerderdruck des Saugers bei V (m³/h), auf die Abgasdichte umgerechnet
double foerderdruck(const Rauchsauger &r, double V, double dichteVerhaeltnis);

// Einsetzbar wie in der Abgasberechnung: V im Kennlinienbereich, der
// Foerderdruck deckt den Zugbedarf, und der Schornstein braucht den
// Sauger (Zugbedarf >= 0). Bei Zug-Ueberschuss ist kein Sauger einsetzbar.
bool einsetzbar(const Rauchsauger &r, double V, double foerderdruck, double zugbedarf);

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
