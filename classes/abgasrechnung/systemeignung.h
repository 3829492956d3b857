#ifndef SYSTEMEIGNUNG_H
#define SYSTEMEIGNUNG_H

#include <QString>
#include <QStringList>
#include <QVector>

class Projekt;

// Eignung der Abgassysteme der Hersteller fuer die gerechnete Anlage nach
// ihrer Kennzeichnung (DIN EN 1443, Spalte KLASSI der Systemdatenbank). Ein
// Abschnitt, dessen System die Anlage ausschliesst, traegt keinen Nachweis,
// gleich was Druck- und Temperaturbedingungen ergeben; die Rechnung selbst
// bleibt, wie sie ist. Ausgeschlossen ist ein System, wenn
//  - das Abgas waermer eintritt, als seine Temperaturklasse erlaubt (die
//    hoechste Eintrittstemperatur der Faelle des Laufs),
//  - die Feuerstaette einen festen Brennstoff verfeuert und das System nicht
//    rußbrandbestaendig ist (O),
//  - die Feuerstaette im Ueberdruck arbeitet und das System nur fuer
//    Unterdruck gebaut ist (N1, N2),
//  - die Anlage feucht betrieben wird und das System nur trocken (D).
// Abschnitte ohne System der Datenbank (Bauarten, Schichten, eigene Wand)
// und Teile, die die Kennzeichnung nicht nennt, beurteilt sie nicht.
namespace Systemeignung {

// Ein Abschnitt, dessen System nicht geeignet ist
struct Befund
{
    QString kopf;         // wie in der Fehlerliste: "Einsatzrohr#4#-2", "Schornstein Abschnitt 2#4#1"
    QString system;       // Typ mit Kennzeichnung: "PP Abgasleitung, starr (T120 H1 W 1 O00 I)"
    QStringList gruende;  // je Grund die Klasse und die Zahl, die sie uebersteigt:
                          // "Abgastemperatur am Eintritt 312 °C über 120 °C (Temperaturklasse T120)"

    QString teil() const;        // "Einsatzrohr"
    int kategorie() const;       // der Seite im Navigator (3 Verbindungsstueck, 4 Schornstein)
    // "PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: <Gruende, mit "; ">"
    QString satz() const;
    // Der Satz mit dem Teil davor, wie ihn Dokumente, Listen und Konsole nennen
    QString text() const;
    bool operator==(const Befund &b) const
    {
        return kopf == b.kopf && system == b.system && gruende == b.gruende;
    }
};

// Nach einem gelungenen Lauf auf projekt: je Abschnitt, dessen System die
// Anlage ausschliesst, ein Befund mit jedem Grund; leer, wenn jedes System
// passt. Beim Schornstein mit Einsatzrohr zaehlt das Rohr, wo es den Schacht
// auskleidet, sonst der Schacht.
QVector<Befund> beurteilen(const Projekt &projekt);

// Die Kennzeichnungen der Systeme von projekt lesen (im Thread des
// Programms), bevor Laeufe in anderen Threads sie brauchen.
void vorbereiten(const Projekt &projekt);

} // namespace Systemeignung

#endif // SYSTEMEIGNUNG_H
