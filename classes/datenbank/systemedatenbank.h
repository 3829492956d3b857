#ifndef SYSTEMEDATENBANK_H
#define SYSTEMEDATENBANK_H

#include <QChar>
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
// das System nicht gibt oder die Datenbank fehlt. Oeffnet die Datenbank,
// wenn sie noch zu ist (nur im Thread des Programms); ein anderer Thread
// bekommt nur, was systemKennzeichnungenLaden vorher gelesen hat.
QString systemKennzeichnung(const QString &hersteller, const QString &typ);
// Die Kennzeichnungen im Thread des Programms lesen, bevor Laeufe auf
// mehreren Kernen sie brauchen.
void systemKennzeichnungenLaden();

// Die Teile einer Kennzeichnung nach DIN EN 1443 ("T400 N1 D V2 L50050 G50",
// "T120 H1 W 1 O00 I"), die sagen, wofuer ein System taugt; was die
// Kennzeichnung nicht nennt, bleibt leer (0).
struct Kennzeichnung
{
    QString text;               // die ganze Kennzeichnung
    int temperaturklasse = 0;   // °C ("T120")
    QString druckklasse;        // "N1", "N2" Unterdruck, "P1", "P2", "H1", "H2" Ueberdruck
    QChar kondensat;            // 'W' feuchte, 'D' nur trockene Betriebsweise
    QString russbrand;          // "G", "G50" rußbrandbestaendig (mit Abstand), "O", "O00" nicht

    // Hoechster Ueberdruck, fuer den die Druckklasse gebaut ist (Pa): P1, P2
    // bis 200 Pa, H1, H2 bis 5000 Pa; 0 bei N1, N2 (nur Unterdruck) und ohne
    // Druckklasse.
    double ueberdruckGrenze = 0.0;

    static Kennzeichnung lesen(const QString &text);
};

// Die Kennzeichnung des Systems wie systemKennzeichnung, in ihre Teile
// gelesen; nullptr, wenn es das System nicht gibt oder die Datenbank fehlt.
// Gilt, bis die Datenbank geschlossen wird. Sind die Kennzeichnungen
// gelesen, fragt sie ohne neuen Text und ohne die Verbindung: die Eignung
// fragt in jeder Rechnung, meist dieselben Namen wie zuletzt.
const Kennzeichnung *systemKennzeichnungTeile(const QString &hersteller, const QString &typ);

// Temperaturklasse aus einer Kennzeichnung ("T120 ..." -> 120), 0 ohne.
int temperaturklasseAus(const QString &kennzeichnung);

// Russbrandbestaendigkeit aus einer Kennzeichnung: 1 "G" (russbrandbestaendig,
// etwa "G50"), 0 "O" (nicht, etwa "O00"), -1 ohne Angabe.
int russbrandbestaendigkeitAus(const QString &kennzeichnung);

#endif // SYSTEMEDATENBANK_H
