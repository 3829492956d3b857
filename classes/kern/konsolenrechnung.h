#ifndef KONSOLENRECHNUNG_H
#define KONSOLENRECHNUNG_H

// Konsolenmodus "zefrol -t Projektdatei": rechnet die Abgasanlage des
// Projekts nach DIN EN 13384-1 und schreibt die Nachweiswerte (oder die
// Fehlerliste) auf die Standardausgabe, Latin-1.
//
// Rueckgabe (Exit-Code): 0 gerechnet, 1 kein Dateiname, 2 Datei nicht zu
// oeffnen, 3 leer oder falsches Format, 4 Fehler im Projekt.
int runConsoleCalculation(int argc, char *argv[]);

#endif // KONSOLENRECHNUNG_H
