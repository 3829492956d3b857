#ifndef VORLAGE_H
#define VORLAGE_H

#include <QString>

#include <functional>

// Platzhalter in Ausdruckvorlagen.
//
// Ein Wertplatzhalter ist ein Name zwischen Prozentzeichen ("%weQN%"); ein
// Block liegt zwischen einer oeffnenden und einer schliessenden Marke
// ("%TirbPruefen%" ... "%TirbPruefen%", "%DBStart%" ... "%DBEnde%",
// "%IfSignature%" ... "%EndIfSignature%"). Gross-/Kleinschreibung zaehlt.
//
// Gierig (Standard): ein Block reicht von der ersten oeffnenden bis zur
// letzten schliessenden Marke dahinter. Paarweise: von einer oeffnenden bis
// zur naechsten schliessenden Marke, danach geht die Suche dahinter weiter.
namespace Vorlage {

enum Modus { Gierig, Paarweise };

// Jedes Vorkommen der Marke durch den Wert ersetzen.
void wertSetzen(QString &text, const QString &marke, const QString &wert);

// Klartext (Eingabe des Benutzers, Datenbank, Katalog, Suchergebnis) fuer
// einen HTML-Bericht: "<", ">", "&", '"' maskiert und '%' als "&#37;", damit
// daraus keine Marke eines spaeteren Schritts wird. Zeilenumbrueche werden
// mit zeilen = true zu "<br>". Eine Zeile ueber maxZeile Zeichen endet dort
// mit "…": Vorschau und Druck setzen sonst einen Text von Megabytes aus
// einer Datei minutenlang (das Projekt behaelt ihn ganz).
constexpr int maxZeile = 2000;
QString htmlText(const QString &klartext, bool zeilen = false);

// Jede Zeile des Texts mit hoechstens so vielen Zeichen, eine laengere mit
// "…" am Ende.
QString gekuerzt(const QString &text, int hoechstens);

// Jeden Treffer des Blocks (mit Marken) entfernen.
void blockEntfernen(QString &text, const QString &auf, const QString &zu, Modus modus = Gierig);

// Bedingungsblock behalten: nur die Marke entfernen, der Inhalt bleibt.
void blockBehalten(QString &text, const QString &marke);

// Bedingungsblock: behalten (Marken weg) oder samt Inhalt entfernen.
void bedingung(QString &text, const QString &marke, bool behalten, Modus modus = Gierig);

// Den ersten Treffer herausnehmen, vom Fueller bearbeiten lassen und an
// seine Stelle zuruecksetzen (die Marken reisen mit).
void blockFuellen(QString &text, const QString &auf, const QString &zu,
                  const std::function<void(QString &)> &fueller);

// Wiederholter Block: je Element eine Kopie des Blockinhalts (ohne Marken),
// nacheinander vom Fueller mit dem Elementindex gefuellt. Ohne Elemente
// verschwindet der Block; steht die Marke nicht paarweise, bleibt alles.
void blockWiederholen(QString &text, const QString &marke, int anzahl,
                      const std::function<void(QString &, int)> &fueller);

// Position und Laenge des ersten Treffers; false, wenn es keinen gibt.
bool findeBlock(const QString &text, const QString &auf, const QString &zu, Modus modus,
                int von, int *anfang, int *laenge);

} // namespace Vorlage

#endif // VORLAGE_H
