#ifndef KONSOLENRECHNUNG_H
#define KONSOLENRECHNUNG_H

#include <QStringList>

// Konsolenmodus "zefrol -t Projektdatei": rechnet die Abgasanlage des
// Projekts nach DIN EN 13384-1 und schreibt die Nachweiswerte (oder die
// Fehlerliste) auf die Standardausgabe, Latin-1.
//
// Rueckgabe (Exit-Code): 0 gerechnet, 1 kein Dateiname, 2 Datei nicht zu
// oeffnen, 3 leer oder falsches Format, 4 Fehler im Projekt. Gerechnet heisst
// nicht nachgewiesen: eine Bedingung unter 0 ist verfehlt, und ein System,
// das die Anlage nach seiner Kennzeichnung ausschliesst, steht nach den
// Zahlen als Zeile "Teil: System (Kennzeichnung) nicht geeignet: Grund".
int runConsoleCalculation(int argc, char *argv[]);

// Dasselbe fuer einen schon gelesenen Projekttext: liest ihn in das Projekt
// des Prozesses, ergaenzt die Vorgaben wie das Oeffnen im Fenster, rechnet
// und legt in ausgabe, was die Konsole schreibt. Rueckgabe 0 oder 4.
int konsolenRechnung(const QString &projektText, QString *ausgabe);

class Projekt;

// Was "Trotzdem speichern" schreibt, wenn p eine beschaedigte Datei las:
// das Projekt, wie das Programm es zeigt (ein Schluessel, den die Datei
// zweimal nennt, einmal); von da an gilt der Text als gelesen, gerechnet
// wird wie nach dem Oeffnen,
// und was die Rechnung bestimmt, steht mit darin (ein zweites Speichern
// schriebe nichts anderes). Rechnet in p, ohne Meldungen.
QString gespeichertGerechnet(Projekt &p);

// Ob das Speichern vorher fragt und was die Frage nennt: die Befunde der
// Datei, die eine gespeicherte nicht mehr zeigte, sonst ein Abschnitt, den
// das Programm nicht kennt, oder was die Datei sonst enthaelt und das
// Speichern nicht schriebe (Projekt::speichernLaesstWeg; geoeffnet: der Text
// des Projekts, wie es nach dem Oeffnen dastand). verluste: je Datensatz,
// was gegenueber der Datei verloren ginge oder sich aenderte, verglichen mit
// der Datei, wie sie nach dem Speichern und Rechnen stuende. Ohne Befund
// fragt es nur, wenn davon wirklich etwas wegfiele.
struct Speicherfrage
{
    enum Anlass { Keiner, Befunde, Unbekanntes, Weggelassenes };
    Anlass anlass = Keiner;
    QStringList befunde;
    QStringList verluste;
};
Speicherfrage speicherFrage(Projekt &p, const QString &geoeffnet);

#endif // KONSOLENRECHNUNG_H
