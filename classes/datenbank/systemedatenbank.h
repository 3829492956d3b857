#ifndef SYSTEMEDATENBANK_H
#define SYSTEMEDATENBANK_H

#include <QString>
#include <QVariantList>

class QSqlQuery;

// Abgassysteme der Herstellerdatenbank (Verbindung "PalvaskDB").

// Abfrage mit gebundenen Werten; oeffnet die Verbindung, wenn sie noch zu
// ist. Bei Fehlern eine inaktive Abfrage ohne Zeilen.
QSqlQuery systemAbfrage(const QString &sql, const QVariantList &werte = {});

// Ergaenzt die Querschnittstabelle QUERSCHN einmal je Datenbankdatei um
// WdwInnen, WdwAussen (Waermedurchlasswiderstand von Abgasrohr und
// Zuluftschacht, m²K/W), DickeInnen, DickeAussen (Wanddicken, m) und
// berechnet sie fuer die Querschnitte der Luft-Abgas-Systeme aus den
// Schichten S1..S5 / W1..W5 und den Baustoffkennwerten MATKENNW.
// Material 40 trennt Abgasrohr und Schacht. Alles in einer Transaktion:
// eine abgebrochene Ergaenzung hinterlaesst keine halb gefuellten Spalten
// und wird beim naechsten Mal wiederholt. Die mitgelieferte Datenbank hat
// die Spalten schon; ergaenzt werden nur aeltere Dateien. Einzelne
// unbrauchbare Querschnitte gehen ins Log; false (mit Grund in fehler), wenn
// die Spalten fehlen und nicht angelegt werden koennen (z. B. eine
// schreibgeschuetzte Datei).
bool pruefeQuerschnittTabelle(QString *fehler = nullptr);

// Kennzeichnung (Spalte KLASSI, etwa "T120 H1 W 1 O00 I") des Systems der
// Herstellerdatenbank, das ein Abschnitt als Hersteller und Typ traegt (Typ
// wie die Auswahl ihn bildet: BEZEICHNUN, ", " BEZEICHNUN2). Leer, wenn es
// das System nicht gibt oder die Datenbank nicht offen ist.
QString systemKennzeichnung(const QString &hersteller, const QString &typ);

// Temperaturklasse aus einer Kennzeichnung ("T120 ..." -> 120), 0 ohne.
int temperaturklasseAus(const QString &kennzeichnung);

// Russbrandbestaendigkeit aus einer Kennzeichnung: 1 "G" (russbrandbestaendig,
// etwa "G50"), 0 "O" (nicht, etwa "O00"), -1 ohne Angabe.
int russbrandbestaendigkeitAus(const QString &kennzeichnung);

#endif // SYSTEMEDATENBANK_H
