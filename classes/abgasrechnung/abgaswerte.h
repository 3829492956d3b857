#ifndef ABGASWERTE_H
#define ABGASWERTE_H

class Waermeerzeuger;

// Vorgabewerte fuer fehlende Abgaswerte einer Feuerstaette nach
// DIN EN 13384-1 Anhang B, nach Brennstoff und Nennwaermeleistung.
// Betriebsfall 0 geschlossen, 1 Teillast, 2 offen. Ein Wert fehlt, wenn er
// genau 0 ist. Brennstoffe 7 bis 10 (Kerosin, Schweroele) bekommen nichts.

// CO2-Vorgabe des Falls (ueberschreibt CO2 des Falls).
void vorgabeCO2(Waermeerzeuger &we, int fall);

// Alle fehlenden Abgaswerte des Falls ergaenzen.
void abgaswerteErgaenzen(Waermeerzeuger &we, int fall);

// Unterstuetzte Betriebsfaelle und abgeleitete Teillastwerte; fall -1
// setzt die Kennungen aller Faelle neu und ergaenzt jeden unterstuetzten
// Fall, ohne dabei einen fehlenden Foerderdruck zu fuellen.
void betriebsfaelleErgaenzen(Waermeerzeuger &we, int fall);

#endif // ABGASWERTE_H
