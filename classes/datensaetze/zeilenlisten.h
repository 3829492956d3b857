#ifndef ZEILENLISTEN_H
#define ZEILENLISTEN_H

#include <QList>
#include <QString>
#include <QStringList>

class FeuerraumTuer;

// Listen des INI-Ordners, eine Zeile je Eintrag (Windows-1252; den Text
// liefert leseTextDatei, "\r\n" ist dann schon "\n"): die Feuerraumtueren
// "gotuere.ini", die Gasbrenner "Gasbrenner.ini", die Fensterfalzluefter
// "fensterluefter.ini"/"userfensterluefter.ini", die eigenen Daemmstoffe
// "dsliste.ini" und die Ueberwachungseinrichtungen "ueliste.ini". Hier steht nur, was aus dem Text wird und was wieder Text
// wird; Menues, Tabellen und Dateipfade gehoeren den Seiten.

// --- Feuerraumtueren "gotuere.ini" ---
// Eine Kopfzeile, dann je Tuer eine Zeile mit Tabulator-getrennten Spalten
// (1 Hersteller, 2 Typ, 8 und 9 Glasbreite und -hoehe in mm, 16 Druck-
// kennlinie, 17 groesste Fuellmenge in kg, 18 spezifischer Druckverlust).
namespace TuerListe {

// Die Tuerzeilen: ein "\r" am Zeilenende faellt weg, leere Zeilen und die
// Kopfzeile fallen weg, der Rest ist nach Zeichencode sortiert.
QStringList zeilenAusText(const QString &text);

// Spalte n (ab 1) als Text ohne Leerraum rundum; fehlt sie, leer.
QString spalte(const QString &zeile, int n);
// Spalte n als Zahl nach den Regeln des C-Gebietsschemas; alles andere 0.
double zahl(const QString &zeile, int n);

// Tuerdaten einer Zeile (oder "-" bei leerer Zeile) in den Tuerdatensatz.
// mitDruck: auch Kennlinie, Fuellmenge und spezifischer Druckverlust (die
// Seite nach TR OL); sonst bleiben diese drei, wie sie sind.
void uebernehmen(const QString &zeile, FeuerraumTuer &tuer, bool mitDruck);

// Anzeige der gewaehlten Tuer: "Hersteller\nTyp" oder "-".
QString anzeige(const FeuerraumTuer &tuer);

} // namespace TuerListe

// --- Gasbrenner "Gasbrenner.ini" ---
// Eine Kopfzeile mit den Spaltennamen (gross oder klein geschrieben), dann
// je Brenner eine Zeile mit Tabulator-getrennten Spalten; gebraucht werden
// "BRST", "NAME", "TYP 3" und "TYP".
namespace BrennerListe {

struct Eintrag
{
    QString hersteller;   // Spalte "NAME"
    QString typ;          // "TYP 3" + ", " + "TYP"
};   // beide ohne Leerraum rundum

// Die Brenner fuer einen Brennstoff in der Reihenfolge der Datei. Leere
// Zeilen und Zeilen mit einer anderen Spaltenzahl als der Kopf zaehlen
// nicht; ein Brenner mit Brennstoffangabe nur, wenn der Name des
// Brennstoffs sie enthaelt (ohne Ruecksicht auf Gross- und Kleinschreibung).
QList<Eintrag> eintraege(const QString &text, const QString &brennstoff);

} // namespace BrennerListe

// --- Fensterfalzluefter ---
// Je Zeile Id, Typ, Konfiguration und Luftvolumenstrom durch Tabulatoren
// getrennt; "fensterluefter.ini" wird mitgeliefert und nur gelesen,
// "userfensterluefter.ini" haelt die eigenen Systeme.

// Ein Fensterfalzluefter-System des Katalogs: Luftvolumenstrom je Fenster
// und wie viele Fenster des Raums es tragen.
struct FensterLuefterTyp
{
    int Id = 0;                     // Katalog unter 1000, eigene Systeme ab 1000
    QString Typ;
    QString Konfiguration;
    double Luftvolumenstrom = 0.0;  // m³/h je Fenster
    int Anzahl = 0;                 // Fenster im Raum; nie in einer Katalogdatei
};

namespace FensterLuefterListe {

constexpr int ersteBenutzerId = 1000;

// Die Systeme einer Katalogdatei. Leere Zeilen fallen weg, leere Felder
// bleiben an ihrer Stelle; eine unlesbare Id ist 0, ein unlesbarer,
// negativer oder nicht endlicher Luftvolumenstrom 0.
QList<FensterLuefterTyp> ausText(const QString &text);

// Die eigenen Systeme (Id ab ersteBenutzerId) als Text der Benutzerdatei.
QString benutzerText(const QList<FensterLuefterTyp> &liste);

// Ein Tabulator oder Zeilenumbruch im Namen braeche die Zeile der Datei:
// jeder wird ein Leerzeichen.
QString einzeilig(QString text);

} // namespace FensterLuefterListe

// --- Eigene Daemmstoffe "dsliste.ini" ---
// Je Zeile ein Eintrag: Fabrikat, U+0001, Typ.
namespace DaemmstoffListe {

QChar trenner();   // U+0001 zwischen Fabrikat und Typ

// Die Eintraege ohne "\r" am Ende; leere Zeilen zaehlen nicht.
QStringList ausText(const QString &text);
// Jeder Eintrag mit "\n" dahinter.
QString text(const QStringList &eintraege);

} // namespace DaemmstoffListe

// --- Ueberwachungseinrichtungen "ueliste.ini" der Fachunternehmererklaerung ---
// Eine Kopfzeile, dann je Geraet eine Zeile mit Tabulator-getrennten
// Spalten: 0 Fabrikat, 1 Typ, 2 Ueberwachungsart, 3 Einstellbereich,
// 4 Schaltausgang, 5 bauaufsichtlicher Nachweis.
namespace UeberwachungsListe {

// Die Geraetezeilen: leere Zeilen und die Kopfzeile fallen weg, der Rest
// ist nach Zeichencode sortiert (das Menue gruppiert nach dem Fabrikat).
QStringList zeilenAusText(const QString &text);

// Was die Seite aus einer gewaehlten Zeile uebernimmt; fehlende Spalten
// sind leer.
struct Eintrag
{
    QString fabrikat;   // Spalte 0, zugleich die Gruppe des Menues
    QString typ;        // Spalte 1, der Eintrag im Menue
    QString art;        // Spalte 2
    QString nachweis;   // Spalte 5
};
Eintrag eintrag(const QString &zeile);

} // namespace UeberwachungsListe

#endif // ZEILENLISTEN_H
