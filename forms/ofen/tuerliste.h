#ifndef TUERLISTE_H
#define TUERLISTE_H

#include <QString>
#include <QStringList>

#include "datensaetze/zeilenlisten.h"

class QAction;
class QMenu;
class QPoint;
class QToolButton;
class QWidget;

// Die Liste der Feuerraumtueren "gotuere.ini" im INI-Ordner (Aufbau, Spalten
// und Uebernahme in den Tuerdatensatz: datensaetze/zeilenlisten.h). Beide
// Feuerraumseiten zeigen sie als Menue Hersteller -> Typ.
namespace TuerListe {

// "gotuere.ini" im INI-Ordner der Einstellungen
QString pfad();

// Die Tuerzeilen der Datei (zeilenAusText); eine fehlende Datei gibt eine
// leere Liste.
QStringList zeilen(const QString &pfad);

// Das Menue aus den Zeilen: je Hersteller ein Untermenue, je Typ ein
// Eintrag mit der ganzen Zeile als Daten, am Ende "-" ohne Daten.
QMenu *menue(const QStringList &zeilen, QWidget *eltern);

// Zeigt das Tuermenue unten rechts am Knopf und gibt die Wahl zurueck:
// true und die Zeile (leer fuer "-"), false ohne Wahl.
bool waehlen(QToolButton *knopf, QString *zeile);

// Die Menueanzeige selbst; Tests setzen hier eine Wahl ein, die nicht
// blockiert (Rueckgabe: der gewaehlte Eintrag oder nullptr).
extern QAction *(*ausfuehren)(QMenu *menue, const QPoint &ort);

} // namespace TuerListe

#endif // TUERLISTE_H
