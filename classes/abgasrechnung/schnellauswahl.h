#ifndef SCHNELLAUSWAHL_H
#define SCHNELLAUSWAHL_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <future>

#include "abgasrechnung/fstoptimierung.h"
#include "datensaetze/waermeerzeuger.h"

class Projekt;

// Schnellauswahl: ein Schornstein wird einmal beschrieben, und jede
// Feuerstaette der Datenbank, die zu den Suchkriterien passt, wird dagegen
// nach DIN EN 13384-1 gerechnet. Hier steht alles ohne Oberflaeche: Suche in
// der Datenbank, Filter der Kandidaten, der Lauf auf Kopien des Projekts
// (ueber alle Kerne verteilt), die Datei "*.vuv" und der Ausdruck.
namespace Schnellauswahl {

// --- Neue Schnellauswahl ---

// Das Projekt einer neuen Schnellauswahl: zurueckgesetzt, Verbindungsstueck
// aus Stahlrohr (1 m lang, 0,5 m hoch, zwei Boegen), Schornstein mit 0,18 m
// lichter Weite und 5 m Hoehe in der ersten Bauart, die die Auswahl der
// Seite anbietet, wenn seine eigene dort nicht steht.
void vorgabenSetzen(Projekt &p);
// Die Bauarten, die die Seite fuer den Schornstein anbietet (Index 0 und
// mehr ausser 90, Ueberschriften mit -1), in Katalogfolge.
QList<int> schornsteinBauarten();
// Eine Bauart in den ersten Schornsteinabschnitt; false, wenn der Katalog
// sie nicht kennt oder sie keine eigenen Werte hat (System, Rauigkeit < 0).
bool schornsteinBauartSetzen(Projekt &p, int bauart);

// --- Suche ---

// Bedingung jeder Suche: der Wertesatz hat einen Betriebsfall.
QString basisBedingung();
// Die Bedingung der Datenbanksuche: Basisbedingung, dann je Kriterium
// " AND ..." (Kategorie-ID > 0, Brennstoff >= 0, Leistung in kW > 0).
QString filterKlausel(int kategorieId, int brennstoff, int von, int bis);

struct Kategorie
{
    int id = 0;
    QString bezeichnung;
};
// Kategorien mit mindestens einem Wertesatz der Basisbedingung, in der
// Reihenfolge der Datenbank. Ohne Datenbank leer.
QList<Kategorie> kategorien();

// Hersteller, ihre Typen und deren Wertesaetze fuer den Suchbaum
struct BaumTyp
{
    int mirvaId = 0;
    QString text;               // Typ, " ", Variante
    QStringList wertesaetze;    // Bemerkung je Wertesatz
};
struct BaumHersteller
{
    int id = 0;
    QString name;
    QList<BaumTyp> typen;
};
// Nach Namen geordnet, Typen nach Typ, Wertesaetze nach Bemerkung. Ohne
// mitTypen nur die Hersteller (eine Abfrage, die Typen bleiben leer): das
// Fenster fuellt einen Zweig erst, wenn er aufgeklappt wird (baumTypen).
QList<BaumHersteller> baum(const QString &klausel, bool mitTypen = true);
// Die Typen eines Herstellers mit ihren Wertesaetzen (zwei Abfragen)
QList<BaumTyp> baumTypen(const QString &klausel, int hersteller);

// Alle Feuerstaetten, die die Schnellauswahl rechnen kann
// (Waermeerzeuger::alleAusDatenbank). Mit eigeneVerbindung ueber eigene
// Verbindungen zur Datenbank, auch im aufrufenden Thread: so laedt auch ein
// Thread, dem die Verbindung der Datenbank nicht gehoert; vorher muss der
// Thread der Datenbank FstDatenbank::dibtGueltigkeit einmal gerufen haben.
// Mit gueltigem spaeter laedt einer der Threads erst, wenn spaeter erfuellt
// ist (der Thread der Oberflaeche hat bis dahin selbst zu tun und belegt
// einen Kern); wer dann auf das Ergebnis wartet, muss es vorher erfuellen.
QList<Waermeerzeuger> alleLaden(bool eigeneVerbindung = false,
                                std::shared_future<void> spaeter = std::shared_future<void>());

struct Kriterien
{
    QString hersteller;          // genau dieser Hersteller; leer: alle
    bool bevorzugt = false;      // nur Eintraege der bevorzugten Liste
    QStringList bevorzugteListe; // "Hersteller#Typ"
    int kategorieId = 0;         // > 0: OptKat muss gleich sein
    int brennstoff = -1;         // >= 0: Brst muss gleich sein
    int von = 0;                 // kW, > 0: QN geschlossen nicht darunter
    int bis = 0;                 // kW, > 0: QN geschlossen nicht darueber
};
bool passt(const Waermeerzeuger &we, const Kriterien &k);
QList<Waermeerzeuger> filtern(const QList<Waermeerzeuger> &alle, const Kriterien &k);

// --- Bevorzugte Liste "bvwe.lst" (Hersteller#Typ je Zeile, Windows-1252) ---
QStringList bevorzugteLesen(const QString &pfad);
bool bevorzugteSchreiben(const QString &pfad, const QStringList &liste, QString *fehler = nullptr);

// --- Lauf ---

// Eingaben pruefen: die Probe (eine Feuerstaette der Datenbank) auf einer
// Kopie rechnen. Leer, wenn Abgasanlage und Standort rechnen; sonst die
// Meldungszeilen des ersten Fehlers, der nicht die Feuerstaette betrifft
// (ein Fehler nur in den Werten der Probe haelt die Suche nicht auf).
QString eingabeFehler(const Projekt &vorlage, const Waermeerzeuger &probe);
// Die Abgasanlage pruefen, nicht eine beliebige Feuerstaette: die
// Kandidaten (kandidaten[i] fuer i aus indizes, leer: alle) werden der Reihe
// nach als Probe gerechnet, bis einer ohne Fehler der Anlage rechnet; dann
// leer. Was nur an einer Feuerstaette liegt (ihr Stutzen passt nicht in den
// Zuluftschacht, ihre Werte fehlen), haelt die Suche nicht auf, es steht in
// ihrer Zeile. Rechnet keiner, die Meldung des ersten Kandidaten.
QString eingabeFehler(const Projekt &vorlage, const QList<Waermeerzeuger> &kandidaten, const QVector<int> &indizes);

// Kerne, auf denen der Prozess rechnen darf (die Affinitaet zaehlt, etwa
// unter "taskset"), mindestens einer
int verfuegbareKerne();

struct Ergebnis
{
    int index = -1;                     // Position in der Kandidatenliste
    FstOptimierung::Pruefung pruefung;  // Urteil und Werte
};

// Meldung aus dem Lauf im aufrufenden Thread: die neu fertigen Ergebnisse
// in der Reihenfolge der Kandidaten, wie viele fertig sind und wie viele es
// werden. Rueckgabe false haelt an. Sie kommt alle 20 ms und am Ende.
using Rueckmeldung = std::function<bool(const QVector<Ergebnis> &neu, int fertig, int gesamt)>;

struct LaufErgebnis
{
    bool angehalten = false;
    int geliefert = 0;     // gemeldete Ergebnisse
    int gerechnet = 0;     // gerechnete Kandidaten
    int fertigBeimHalt = -1; // beim Anhalten schon gerechnet; danach rechnet
                             // jeder Thread hoechstens seinen laufenden zu Ende
};

// Rechnet kandidaten[i] fuer jedes i aus indizes gegen die Abgasanlage der
// Vorlage, verteilt auf arbeiter Threads (0: alle verfuegbaren Kerne), jeder mit eigener
// Rechenkopie. Die Vorlage bleibt unberuehrt; ihre Art der Waermeerzeugung
// wird in den Kopien die Feuerstaette aus der Datenbank.
LaufErgebnis rechnen(const Projekt &vorlage, const QList<Waermeerzeuger> &kandidaten,
                     const QVector<int> &indizes, const Rueckmeldung &rueckmeldung, int arbeiter = 0);

// Eintraege der Typenliste, je Kandidat einer: der Typ (mit
// mitHersteller "Hersteller, Typ"); tragen verschiedene Wertesaetze
// denselben Namen, steht dahinter, was sie unterscheidet (Brennstoff,
// Leistung, sonst die Bemerkung des Wertesatzes).
QStringList typEintraege(const QList<Waermeerzeuger> &liste, bool mitHersteller);
// Kennung eines Wertesatzes (Wertesaetze der Betriebsfaelle und Brennstoff)
QString satzSchluessel(const Waermeerzeuger &we);

// Texte einer Ergebniszeile
QString leistungText(const Waermeerzeuger &we);     // QN des eigenen Betriebsfalls, "12,5"
QString brennstoffText(int brst);                   // "Holz (23,1% Feuchte)" -> "Holz"
QString urteilText(int bewertung);                  // Urteil 0 bis 3 in Worten ("erfüllt", ...)

// --- Datei "*.vuv": Projekttext, dann der Block der Suchkriterien ---

struct Suchblock
{
    int kategorie = 0;       // SKKat: Position in der Kategorieauswahl
    int hersteller = 0;      // SKHer: Position in der Herstellerauswahl
    QString herstellerText;  // SKHerT
    int brennstoff = -1;     // SKBrenn
    int von = 0;             // SKVon, kW
    int bis = 0;             // SKBis, kW
    bool nurErfuellte = true; // SKENCheck
};
QString suchblockText(const Suchblock &b);

// Prueft den Text einer Datei, bevor etwas uebernommen wird. false mit
// einer Meldung fuer den Benutzer (%1 ist der Dateiname), wenn die erste
// Zeile nicht mit "<Projekt>" beginnt, der Text Nullzeichen enthaelt oder der
// Block der Suchkriterien fehlt, nicht geschlossen ist oder einen
// unbrauchbaren Wert traegt. Ein fehlender Schluessel gilt als 0 (SKHerT
// leer): Dateien aelterer Fassungen haben nicht jeden.
bool dateiPruefen(const QString &text, Suchblock *block, QString *meldung);

// --- Ausdruck "schnellauswahl.xml" ---

struct DruckZeile
{
    int bewertung = 2;   // 0 gruen, 1 gelb, 3 (nicht berechnet) grau, sonst rot
    QString hersteller, typ, qn, brennstoff, pz, pb, tiob, bemerkung;
};
struct DruckKriterien
{
    QString kategorie, hersteller, brennstoff, nennleistung;
    // Aussenlufttemperatur der Temperaturbedingung an der Muendung, °C
    // (temperaturMuendung); ohne sie faellt ihre Zeile weg
    bool mitTuo = false;
    double tuo = 0.0;
};
// Die Aussenlufttemperatur der Temperaturbedingung an der Muendung, mit der
// ein Lauf die Abgasanlage der Vorlage rechnet. Sie haengt nur von Standort,
// Schornstein und Betriebsweise ab, nicht von der Feuerstaette; gerechnet
// wird auf einer Kopie mit der ersten der Proben (hoechstens fuenf), die sich
// ohne Fehler rechnen laesst. false, wenn keine das tut.
bool temperaturMuendung(const Projekt &vorlage, const QList<Waermeerzeuger> &proben, double *tuo);
// "%SKNenn%": "keine Einschränkungen", wenn beide Grenzen unter 1 kW
// liegen, sonst die gezeigten Texte der beiden Felder mit " bis ".
QString nennleistungText(int von, int bis, const QString &vonText, const QString &bisText);
// Fuellt die Vorlage: Kopf, Grundlage ("%Norm13384%"), Standort und
// Aussentemperaturen ("%SKTuo%", Block "%SKTuoPruefen%"), Schornstein und
// sein erster Abschnitt, Suchkriterien, dann der Zeilenblock "%TabRow%" ...
// "%TabRow%" einmal je Zeile mit dem Urteil in Worten ("%Urteil%"). Jeder
// Text wird genau einmal HTML-maskiert; ein "%" in einem Wert wird nicht
// noch einmal ersetzt.
QString druckSeite(const Projekt &projekt, const QString &vorlage, const DruckKriterien &kriterien,
                   const QList<DruckZeile> &zeilen);

} // namespace Schnellauswahl

#endif // SCHNELLAUSWAHL_H
