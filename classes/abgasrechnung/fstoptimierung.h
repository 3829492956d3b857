#ifndef FSTOPTIMIERUNG_H
#define FSTOPTIMIERUNG_H

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>

#include "abgasrechnung/systemeignung.h"
#include "datensaetze/waermeerzeuger.h"

class Projekt;
class Rechenkopie;
class RSAuslegung;

// Optimierung der Feuerstaette: Feuerstaetten der Datenbank (Kandidaten)
// werden gegen die Abgasanlage des Projekts gerechnet. Die Rechnung laeuft
// auf einer Kopie des Projekts; das Projekt des Benutzers aendert erst die
// Uebernahme eines Kandidaten.
namespace FstOptimierung {

// Hoechstzahl der Kandidaten einer Liste
constexpr int maxAnzahl = 500;

using Kandidaten = QMap<WEEintrag, Waermeerzeuger>;

// Schluessel eines Kandidaten als Text fuer die Tabellenzeile. "#" trennt
// die Felder; ein "#" oder "%" in Hersteller oder Typ wird maskiert, damit
// der Schluessel unversehrt zurueckkommt.
QString schluesselText(const WEEintrag &e);
WEEintrag schluesselAusText(const QString &text);

// Urteil einer Pruefung: 0 alles erfuellt, 1 in einem der beiden
// Betriebsfaelle, 2 nicht erfuellt, 3 nicht berechnet (keiner ihrer Laeufe
// ist aufgegangen: es gibt nichts, was erfuellt oder verfehlt waere)
enum Urteil { Erfuellt = 0, EinFallErfuellt = 1, NichtErfuellt = 2, NichtBerechnet = 3 };
// Das Urteil in Worten, wie Listen und Ausdrucke es nennen
QString urteilText(int code);
// Die Bemerkung einer Zeile im Ausdruck, der das Urteil in Worten daneben
// druckt: steht dort "nicht berechnet", nennt die Bemerkung nur den Grund
QString druckBemerkung(int code, const QString &bemerkung);

// Ergebnis eines Kandidaten (Tabellenspalten 3 bis 7 und Urteil)
struct Pruefung
{
    int code = NichtErfuellt;   // Urteil
    QString pz;           // P_Z - P_Ze (Pa), bei geschlossen + offen zwei Zeilen; mit
                          // Rauchsauger, wo er die Bedingung traegt, P_Z + P_V - P_Ze
    QString pb;           // P_Z - P_B (Pa), ebenso
    QString tiob;         // T_iob - T_g (K)
    QString tirb;         // T_irb - T_g (K), leer wenn nicht geprueft
    QString bemerkung;    // "", "offen" oder "geschlossen\noffen", dazu je Zeile der Grund
                          // eines nicht berechneten Laufs, ein System, das nach
                          // seiner Kennzeichnung nicht geeignet ist, oder Zug und P_Ze einer
                          // verfehlten Druckbedingung (im Ueberdruck P_ZOe und P_ZO),
                          // was der Rauchsauger beitraegt,
                          // und ob Teillast nicht beurteilt ist
    bool tirbGeprueft = false;   // in einem der Laeufe zaehlte T_irb
    bool teillastOffen = false;  // die Feuerstaette hat Teillastwerte, gerechnet ist sie nicht
    bool mitRauchsauger = false; // eine Druckbedingung gilt nur mit dem Rauchsauger
    // Die Feuerstaette arbeitet im Ueberdruck: pz haelt P_ZOe - P_ZO, pb
    // P_ZOe - P_B
    bool ueberdruck = false;
    // Je Zeile von pz (pb): die Zahl haelt den Foerderdruck P_V des
    // Rauchsaugers (P_Z + P_V - P_Ze bzw. P_Z + P_V - P_B)
    QVector<bool> pzMitSauger, pbMitSauger;
    bool drosselklappe = false;   // P_V zaehlt ohne den Verlust der Drosselklappe P_DK
    // Die Laeufe, die aufgegangen sind, mit den Systemen, die die
    // Kennzeichnung fuer diese Feuerstaette ausschliesst (die Liste sagt,
    // wenn sie jede ausschliesst)
    Systemeignung::Ausschluss eignung;
};

// Die Zahlen von pz (pb: von pb) so, wie Liste und Ausdruck sie zeigen:
// unter den Koepfen der Spalten "PZ − PZe" und "PZ − PB"; haelt eine Zahl
// anderes, steht vor ihr, was sie haelt: im Ueberdruck "PZOe − PZO: 3,10",
// "PZOe − PB: 40,20", mit dem Foerderdruck des Rauchsaugers
// "PZ + PV − PZe: 0,39" (mit Drosselklappe "PZ + PV − PDK − PZe: ...")
QString druckSpalte(const Pruefung &pruefung, bool pb);
// Der Kopf der Spalte von druckSpalte (pb: der zweiten) nach den Zeilen
// darunter: "Pz-Pze (Pa)", nur im Ueberdruck wie seine Zellen
// "PZOe − PZO (Pa)", mit beiden Arten "Pz-Pze / PZOe − PZO (Pa)"
QString druckKopf(bool pb, bool unterdruck, bool ueberdruck);
// Die Betriebsweise der Abgasanlage, fuer die jede Zeile einer Liste gilt
// (Feuerstaettenliste, Schnellauswahl), wie ihr Fenster sie waehlt:
// "trocken" oder "feucht". Unter- oder Ueberdruck haengt von jeder
// Feuerstaette der Liste ab.
QString betriebsweise(const Projekt &p);

// Hat die Feuerstaette Werte fuer Teillast, die die Pruefung nicht rechnet?
// Sie rechnet den eigenen Betriebsfall und bei geschlossenem und offenem
// Betrieb beide, Teillast nur, wenn das der eigene Fall ist.
bool teillastNichtGerechnet(const Waermeerzeuger &we);
// Bemerkung einer Zeile dazu
QString teillastHinweis();

// Einen Kandidaten pruefen: die Kopie wird auf ihre Vorlage zurueckgesetzt,
// der Kandidat eingesetzt und gerechnet (bei geschlossenem und offenem
// Betrieb zweimal). So haengt kein Ergebnis von der Reihenfolge ab.
// rauchsauger: der Rauchsauger des Projekts (nullptr: keiner). Er gilt
// wie im Projekt: wo er fuer den Kandidaten einsetzbar ist, traegt sein
// Foerderdruck P_V im Arbeitspunkt die Druckbedingungen (nicht die
// Temperaturbedingungen).
Pruefung pruefen(Rechenkopie &kopie, const Waermeerzeuger &kandidat, const RSAuslegung *rauchsauger = nullptr);

// Nennwaermeleistung (im Teillastfall die der Volllast), "12,5"
QString leistungText(const Waermeerzeuger &we);
// Brennstoffname bis vor " (": "Holz (23,1% Feuchte)" -> "Holz"
QString brennstoffKurz(int brst);

// Suchkriterien des Filters
struct Kriterien
{
    QString typText;        // muss in der Typbezeichnung vorkommen
    int kategorie = 0;      // > 0: OptKat muss gleich sein
    int von = 0;            // kW, > 0: QN nicht darunter
    int bis = 0;            // kW, > 0: QN nicht darueber
    int brennstoff = -1;    // >= 0: Brst muss gleich sein
    bool duesseldorf = false, muenchen = false, oesterreich = false, dinPlus = false,
         schweiz = false, ewgBW = false, aachen = false;
};
bool kriterienErfuellt(const Waermeerzeuger &we, const Kriterien &k);

// --- Listendateien "*.lst" ---
// Zeile 1 die Zahl der Eintraege, dann je Eintrag "<WE%1>", die Felder wie
// im Projekt, "</WE%1>". Windows-1252, atomar geschrieben.
QString listeText(const Kandidaten &liste);
bool listeSchreiben(const QString &pfad, const Kandidaten &liste, QString *fehler = nullptr);

struct GeleseneListe
{
    QList<Waermeerzeuger> eintraege;   // in Dateireihenfolge, ohne Wiederholungen
    int angegeben = 0;                 // Zahl in der ersten Zeile
    int doppelt = 0;                   // uebersprungene Wiederholungen
    int fehlend = 0;                   // angegebene, aber fehlende Bloecke
    QString meldung;                   // Hinweis an den Benutzer, leer wenn alles glatt ging
};
GeleseneListe listeAusText(const QString &text);

// --- Ausdruck ---
struct DruckZeile
{
    int code = NichtErfuellt;
    QString hersteller, typ, qn, brennstoff, pz, pb, tiob, tirb, bemerkung;
};
// Die Zeile des Ausdrucks zu einer geprueften Feuerstaette: Texte wie in der
// Tabelle der Optimierung
DruckZeile druckZeile(const Waermeerzeuger &we, const Pruefung &pr);
// Fuellt die Vorlage: "%FSZeile%"-Block je Zeile ("%Urteil%" das Urteil in
// Worten, "%QN%" und "%Brennstoff%" wie die Tabelle, damit ein Typ mit zwei
// Brennstoffen zweimal erkennbar ist), "%TirbSpalte%"-Teile nur bei
// tirbSpalte. Alle Texte werden HTML-maskiert.
QString druckText(QString vorlage, const QList<DruckZeile> &zeilen, bool nurPositiv,
                  bool tirbSpalte);
// Die ganze Seite: Kopf des Projekts (wie in den anderen Ausdrucken),
// Randbedingungen (Standort, Beiwerte, Verbrennungsluft), dann die Zeilen
// wie druckText. Strukturmarken gefuellter Bloecke werden entfernt; kein
// Platzhalter der Vorlage bleibt stehen.
QString druckSeite(const Projekt &projekt, QString vorlage, const QList<DruckZeile> &zeilen,
                   bool nurPositiv, bool tirbSpalte);

} // namespace FstOptimierung

#endif // FSTOPTIMIERUNG_H
