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

#endif // SYSTEMEDATENBANK_H
