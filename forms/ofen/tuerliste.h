#ifndef TUERLISTE_H
#define TUERLISTE_H

#include <QString>
#include <QStringList>

class FeuerraumTuer;
class QAction;
class QMenu;
class QPoint;
class QToolButton;
class QWidget;

// Die Liste der Feuerraumtueren "gotuere.ini" im INI-Ordner: Textdatei mit
// einer Kopfzeile, dann je Tuer eine Zeile mit Tabulator-getrennten Spalten
// (1 Hersteller, 2 Typ, 8 und 9 Glasbreite und -hoehe in mm, 16 Druck-
// kennlinie, 17 groesste Fuellmenge in kg, 18 spezifischer Druckverlust).
// Beide Feuerraumseiten zeigen sie als Menue Hersteller -> Typ.
namespace TuerListe {

// "gotuere.ini" im INI-Ordner der Einstellungen
QString pfad();

// Die Tuerzeilen: leere Zeilen und die Kopfzeile fallen weg, der Rest ist
// nach Zeichencode sortiert. Eine fehlende Datei gibt eine leere Liste.
QStringList zeilen(const QString &pfad);

// Das Menue aus den Zeilen: je Hersteller ein Untermenue, je Typ ein
// Eintrag mit der ganzen Zeile als Daten, am Ende "-" ohne Daten.
QMenu *menue(const QStringList &zeilen, QWidget *eltern);

// Spalte n (ab 1) als Text; fehlt sie, leer.
QString spalte(const QString &zeile, int n);
// Spalte n als Zahl nach den Regeln des C-Gebietsschemas; alles andere 0.
double zahl(const QString &zeile, int n);

// Zeigt das Tuermenue unten rechts am Knopf und gibt die Wahl zurueck:
// true und die Zeile (leer fuer "-"), false ohne Wahl.
bool waehlen(QToolButton *knopf, QString *zeile);

// Die Menueanzeige selbst; Tests setzen hier eine Wahl ein, die nicht
// blockiert (Rueckgabe: der gewaehlte Eintrag oder nullptr).
extern QAction *(*ausfuehren)(QMenu *menue, const QPoint &ort);

// Tuerdaten einer Zeile (oder "-" bei leerer Zeile) in den Tuerdatensatz.
// mitDruck: auch Kennlinie, Fuellmenge und spezifischer Druckverlust (die
// Seite nach TR OL); sonst bleiben diese drei, wie sie sind.
void uebernehmen(const QString &zeile, FeuerraumTuer &tuer, bool mitDruck);

// Anzeige der gewaehlten Tuer: "Hersteller\nTyp" oder "-".
QString anzeige(const FeuerraumTuer &tuer);

} // namespace TuerListe

#endif // TUERLISTE_H
