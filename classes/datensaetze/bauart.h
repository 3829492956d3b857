#ifndef BAUART_H
#define BAUART_H

#include <QList>
#include <QString>

// Eine Bauart der Wand eines Abgasleitungsabschnitts (Verbindungsstueck,
// Schornstein, Einsatzrohr) aus dem Katalog "bauart.ini".
// Index 90: Wand aus Einzelschichten, Index 95: System aus der Herstellerdatenbank.
class Bauart
{
public:
    Bauart();
    // Aus dem Text eines "<Bauart>"-Stuecks des Katalogs.
    explicit Bauart(const QString &katalogStueck);

    int Index;             // Nummer der Bauart; -1 Ueberschrift, -2 leer
    QString Bezeichnung;
    QString pixmap;        // Bilddatei im Bilderordner
    double WDW;            // Waermedurchlasswiderstand der Wand in m²K/W; -1: keiner
    double Wangendicke;    // Wanddicke in m
    int Rauhigkeit;        // Zeile der Kanalwerkstoff-Tabelle; negativ: keine
    bool VST;              // fuer Verbindungsstuecke
    bool SCH;              // fuer Schornsteine
    bool FU;               // feuchteunempfindlich
    bool Ueberdruck;       // fuer Ueberdruck geeignet
    bool Einsatzrohr;      // fuer Einsatzrohre
    bool Baustoff;         // Wand aus einem Baustoff des Baustoffkatalogs
    int BaustoffIndex;     // Nummer dieses Baustoffs (nur mit Baustoff)
};

// Der Katalog der Bauarten aus "bauart.ini". Einer je Prozess.
class BauartKatalog
{
public:
    // Der eine Katalog des Programms; beim ersten Aufruf angelegt und geladen.
    static BauartKatalog *instanz();

    // Leerer Katalog fuer RIniDir + "/bauart.ini".
    BauartKatalog();
    // Leerer Katalog fuer eine beliebige Datei (Tests, andere Kataloge).
    explicit BauartKatalog(const QString &pfad);

    // Haengt die Eintraege der Datei an. Fehlt die Datei, wird das als
    // Startfehler gemeldet und false geliefert; die Liste bleibt dann wie sie war.
    bool laden();

    // Bauarten fuer 0 Verbindungsstueck, 1 Schornstein, 2 Einsatzrohr, in
    // Katalogreihenfolge; jeder andere Wert: leere Liste.
    QList<Bauart> liste(int verwendung) const;
    // Dasselbe; mit rohrImSchacht bietet die Liste der Schornsteine (1)
    // auch die Rohre der Verbindungsstuecke an, die fuer Ueberdruck geeignet
    // sind: im Schacht eines Luft-Abgas-Systems oder einer Abgasleitung im
    // Ueberdruck liegt das Abgasrohr selbst (etwa PP bei Brennwertgeraeten).
    QList<Bauart> liste(int verwendung, bool rohrImSchacht) const;

    // Erster Eintrag mit diesem Index bzw. genau diesem Namen (Gross- und
    // Kleinschreibung zaehlt), sonst ein leerer Eintrag (Index -2). Die
    // Referenz gilt, bis der Katalog neu geladen wird (die Rechnung fragt je
    // Abschnitt und Iteration: keine Kopie).
    const Bauart &bauart(int index) const;
    const Bauart &bauart(const QString &bezeichnung) const;

    const QList<Bauart> &eintraege() const { return katalog; }
    QString pfad() const { return dateiPfad; }

private:
    QList<Bauart> katalog;
    QString dateiPfad;
};

#endif // BAUART_H
