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
//  - die Feuerstaette waermeres Abgas liefert, als seine Temperaturklasse
//    erlaubt (abgastemperatur: bei Nennwaermeleistung, vor der Luft einer
//    Nebenluftvorrichtung oder Stroemungssicherung; gleich ob der Lauf
//    Teillast rechnet),
//  - die Feuerstaette einen festen Brennstoff verfeuert und das System nicht
//    rußbrandbestaendig ist (O),
//  - die Feuerstaette im Ueberdruck arbeitet und das System nur fuer
//    Unterdruck gebaut ist (N1, N2),
//  - die Rechnung im Abschnitt einen hoeheren Ueberdruck ergibt, als seine
//    Druckklasse traegt (P1, P2 bis 200 Pa, H1, H2 bis 5000 Pa),
//  - die Anlage feucht betrieben wird und das System nur trocken (D).
// Abschnitte ohne System der Datenbank (Bauarten, Schichten, eigene Wand)
// und Teile, die die Kennzeichnung nicht nennt, beurteilt sie nicht.
namespace Systemeignung {

// Ein Abschnitt, dessen System nicht geeignet ist
struct Befund
{
    QString kopf;         // wie in der Fehlerliste: "Einsatzrohr#4#-2", "Schornstein Abschnitt 2#4#1"
    QString system;       // Typ mit Kennzeichnung: "PP Abgasleitung, starr (T120 H1 W 1 O00 I)"
    QStringList gruende;  // je Grund die Klasse und die Zahl, die sie uebersteigt: "Abgastemperatur
                          // der Feuerstätte bei Nennwärmeleistung 160 °C über 120 °C (Temperaturklasse T120)"
    QStringList arten;    // dieselben Gruende ohne die Zahl des Laufs: "Abgastemperatur über 120 °C
                          // (Temperaturklasse T120)"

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

// Das waermste Abgas, das die Feuerstaette von projekt in die Anlage gibt
// (°C), gegen das die Temperaturklasse zaehlt: bei einer Feuerstaette der
// Datenbank ihre Abgastemperatur bei Nennwaermeleistung (im Teillastfall die
// der Volllast; hat sie einen geschlossenen und einen offenen Betrieb, die
// hoehere), sonst die Temperatur am Austritt, die ihre eigene Rechnung
// ergibt. *fall (wenn gegeben): der Betriebsfall der Feuerstaette der
// Datenbank, aus dem sie stammt, sonst -1.
double abgastemperatur(const Projekt &projekt, int *fall = nullptr);

// Schliesst die Kennzeichnung jeden gerechneten Fall aus (die Punkte einer
// Optimierung, die Laeufe der Feuerstaetten einer Liste)? Die Laeufe kommen
// in der Folge, in der sie gerechnet sind; gesammelt wird, was die Meldung
// braucht, nicht jeder Befund.
class Ausschluss
{
public:
    // Ein Lauf mit Ergebnis und seinen Befunden (leer: jedes System geeignet)
    void lauf(const QVector<Befund> &befunde);
    // Die Laeufe von a dazu, als kaemen sie nach denen hier
    void dazu(const Ausschluss &a);
    // Mindestens ein Lauf, und in jedem schliesst ein System die Anlage aus
    bool jeder() const { return laeufe > 0 && ausgeschlossen == laeufe; }
    // Wenn jeder ausschliesst, die Gruende, je Abschnitt und System eine
    // Zeile: haben alle Laeufe dieselben Befunde, ihre Saetze mit den Zahlen
    // (Befund::text), sonst die Arten der Gruende aller Laeufe; sonst leer.
    QStringList gruende() const;

    int laeufe = 0;
    int ausgeschlossen = 0;

private:
    QVector<Befund> erste;     // die Befunde des ersten ausschliessenden Laufs
    bool gleich = true;        // jeder ausschliessende Lauf hat diese Befunde
    QVector<Befund> arten;     // je Abschnitt und System die Arten aller Laeufe
    void artenDazu(const QVector<Befund> &befunde);
};

// Die Kennzeichnungen der Systeme von projekt lesen (im Thread des
// Programms), bevor Laeufe in anderen Threads sie brauchen.
void vorbereiten(const Projekt &projekt);

} // namespace Systemeignung

#endif // SYSTEMEIGNUNG_H
