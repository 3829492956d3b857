#ifndef URTEILE_H
#define URTEILE_H

#include <QSet>
#include <QString>
#include <QStringList>

#include "datensaetze/anbauwanddaten.h"

class Projekt;

// Die Urteile, die der Navigator und die Ergebnisseite zeigen, aus dem
// Stand eines Projekts: ein Lauf der Abgasberechnung und die Bilanz des
// Verbrennungsluftverbunds auf einer Kopie (das Projekt bleibt, wie es ist,
// und die Meldungen des Laufs schweigen). Jeder Eintrag der Fehlerliste
// nennt seine Kategorie ("Teil#Kategorie#Index").
struct Urteile
{
    // Kategorien des Navigators mit einem Eintrag der Fehlerliste
    QSet<int> fehlerIn;
    // Kategorien mit einem Abschnitt, dessen System nach seiner
    // Kennzeichnung nicht geeignet ist
    QSet<int> nichtGeeignetIn;
    bool gerechnet = false;     // die Abgasrechnung lief ohne Fehler
    bool druck = false;         // Druckbedingungen erfuellt (auch mit einsetzbarem Rauchsauger)
    bool druckMitSauger = false;  // erfuellt nur mit dem einsetzbaren Rauchsauger
    bool temperatur = false;    // Temperaturbedingungen erfuellt
    // Schutzziele des Verbunds: -1 nicht in Gebrauch (Zuluftleitung,
    // Heizraum, Luft-Abgas-System, raumluftunabhaengig oder noch keine
    // Feuerstaette), 0 nicht erfuellt oder ohne Raumangaben nicht
    // nachgewiesen, 1 erfuellt
    int luftverbund = -1;
    // Temperatur der Anbauwand (AnbauWandDaten::urteilGerechnet): -1 ohne
    // Anbauwand, 0 NICHT zulaessig oder nicht nachgewiesen, 1 erfuellt
    int anbauwand = -1;
    AnbauWandUrteil anbauwandUrteil;   // mit Anbauwand
    QString luftWort;                  // "nicht erfüllt", "nicht nachgewiesen" (luftverbund 0)
    QStringList ungeeigneteTeile;      // "Einsatzrohr", je Abschnitt mit ungeeignetem System
    bool feuerstaetteGewaehlt = false;
    // Eine Feuerstaette, deren Verbrennungsluft zu versorgen ist
    // (Verbrennungsluft::mitFeuerstaette): ohne sie weist die Luftversorgung
    // nichts nach
    bool mitFeuerstaette = false;

    static Urteile ermitteln(const Projekt &projekt);
    // Die Schutzziele des Verbrennungsluftverbunds allein (wie
    // Luftverbund::status, auf einer Kopie; 0 auch fuer eine
    // raumluftabhaengige Feuerstaette ohne Raumangaben im Verbund), dazu,
    // wo sie nicht nachgewiesen ist, der Satz, den die Nachweise drucken
    // (Verbrennungsluft::fehlenderNachweis), und das Wort des Urteils:
    // "nicht nachgewiesen" ohne Raumangaben, "nicht erfüllt", wo die
    // Bilanz verfehlt ist.
    struct Luft
    {
        int urteil = -1;
        QString wort;
        QString satz;
    };
    static Luft luftverbundUrteil(const Projekt &projekt);

    // Urteil einer Kategorie des Navigators: 1 Haken, 0 Kreuz, -1 keines.
    // Das Ergebnis (5) ist erfuellt, wenn gerechnet wurde und jeder
    // Nachweis haelt, auch der der Verbrennungsluft und der Anbauwand, und
    // jedes System der Hersteller geeignet ist; die Anbauwand steht unter
    // der Luftversorgung (6).
    int kategorie(int nummer) const;

    // Der Satz, mit dem die Seite einer Kategorie sagt, welches Urteil
    // ausser den Bedingungen der Abgasanlage ihr Kreuz setzt; leer, wo
    // keines es tut. Ergebnis (5): vorn, wie es um Druck- und
    // Temperaturbedingungen steht, dann Verbrennungsluft, Anbauwand,
    // ungeeignete Systeme ("Druck- und Temperaturbedingungen sind erfüllt;
    // das Kreuz bei „Ergebnis“ im Navigator setzt: Temperatur der Anbauwand
    // nicht nachgewiesen.", "Die Druckbedingungen sind nicht erfüllt, die
    // Temperaturbedingungen erfüllt; das Kreuz bei „Ergebnis“ im Navigator
    // setzt außerdem: …"). Luftversorgung (6): die Anbauwand, die unter ihr
    // steht, mit ihrem Satz (ihr Verbund zeigt sein Urteil selbst).
    QString kreuzSatz(int nummer) const;
};

#endif // URTEILE_H
