#ifndef PROTOKOLLVORLAGE_H
#define PROTOKOLLVORLAGE_H

#include <QFont>
#include <QPoint>
#include <QSizeF>
#include <QString>

class KonfErklDaten;
class Projekt;
class QPagedPaintDevice;
class QTextDocument;

// Die vier Protokolle fuer den Bauherrn (Fachunternehmererklaerung,
// Auftrags-, Wartungs- und Abnahmeprotokoll): Vorlagen lesen, Ankreuzfelder,
// Fuellen der Dollar-Vorlagen von Wartung und Abnahme, Zeichnen auf Drucker
// und PDF. Die Prozent-Vorlagen fuellt KonfErklDaten::ersetzePlatzhalter.
namespace ProtokollVorlage {

// Erklaerung, Auftrag und Wartung sind so kodiert, wie ihr HTML sagt
// (Byte-Order-Mark oder meta charset, sonst ISO-8859-1); die Abnahme immer
// UTF-8.
enum class Kodierung { AusHtml, Utf8 };

// false, wenn die Datei nicht zu oeffnen ist (text bleibt dann leer).
bool lesen(const QString &pfad, Kodierung kodierung, QString *text);

// Zeichen fuer ein angekreuztes und ein leeres Feld: ein Kaestchen mit bzw.
// ohne Kreuz, groesser und mit Serifen; eine Vorlage kann eigene zwischen
// "<CodeSelected>" ... "</CodeSelected>" und "<CodeUnselected>" ...
// "</CodeUnselected>" festlegen (die Festlegung bleibt im Text).
struct Markierung
{
    QString gewaehlt;
    QString leer;
};
Markierung markierung(const QString &vorlage);
QString standardGewaehlt();
QString standardLeer();

// Ein Wert aus Projekt, Firmendaten oder Eingabe fuer die Vorlage: fuer HTML
// maskiert, "%" und "$" als Zeichenreferenz, damit kein Wert zu einer Marke
// eines spaeteren Schritts wird; zeilen: Zeilenumbrueche als "<br>".
QString wert(const QString &klartext, bool zeilen = false);

// Blockmarken, die gefuellte Bloecke stehen lassen ("%IfTrippleWert%",
// "%WohnsitzPruefen%", "%MitMangeln%", ...), aus dem fertigen Text nehmen.
void blockMarkenEntfernen(QString &text);

// Schrift der Protokolle: die der Ausdruckeinstellungen, wenn sie sich
// lesen laesst, sonst Arial 10 pt.
QFont druckSchrift();

// Die neun Feuerstaetten-Kreuze von Wartung und Abnahme in der Reihenfolge
// des Dialogs (0 Warmluftofen ... 7 Backofen, 8 Kaminofen); -1 keines.
constexpr int anzahlGeraeteKreuze = 9;
constexpr int kaminofenKreuz = 8;
// AnlageArt des Kreuzes 0..7 (das Kreuz Kaminofen setzt ArtWE 4); gehoert
// die bisherige AnlageArt zu diesem Kreuz (ein Tischherd unter "Herd"),
// bleibt sie.
int anlageArtVonKreuz(int kreuz, int bisher = -1);
// Das Kreuz, das der Dialog fuer den Datensatz zeigt: Kaminofen, wenn ArtWE
// 4 ist, sonst das Kreuz, unter das die AnlageArt faellt (alle Herde unter
// "Herd", offene Kamine und Heizkamin unter "Offener Kamin, Heizkamin",
// beide Backoefen unter "Backofen"); -1, wenn keines passt.
int geraeteKreuz(const KonfErklDaten &k);
// Was Wartung und Abnahme als Anlage nennen: die eingegebene Anlagenart,
// sonst die Art aus dem Protokolldatensatz, sonst die Art der Feuerstaette
// des Projekts (bei einem Geraet aus der Datenbank seine Kategorie), sonst
// "Feuerstätte für" und der Brennstoff.
QString anlagenBezeichnung(const KonfErklDaten &k, const Projekt &p);
// Zeile "Fabrikationsnummer, Typ, Leistung" des Wartungsvertrags: eine
// Linie fuer die Nummer, der Typ (ohne Typ die Bezeichnung der Anlage) und
// die Leistung des Protokolls in kW ("Nr. ____, Typ Lina 8,
// Nennwärmeleistung 8 kW"). Bleibt die Rechnung eines gesetzten Ofens
// stehen (Nachweise::feuerstaetteGerechnet), steht keine Leistung da, nur
// die des Heizeinsatzes nach Typpruefung, so genannt.
QString fabrikationsnummerTypLeistung(const KonfErklDaten &k, const Projekt &p);

// Brennstoff-Kreuze der Abnahme, die am Brennstoffindex haengen (Bits)
enum BrennstoffKreuz { Heizoel = 1, Holzscheite = 2, Erdgas = 4, Fluessiggas = 8, Pellets = 16 };
// Die Kreuze, die der Dialog zeigt: die gespeicherten des Protokolls, ohne
// sie das Kreuz des Brennstoffindex
int brennstoffKreuze(const KonfErklDaten &k);

// Wartungsvertrag "wartung.html" und Abnahmeprotokoll "abnahme.html" fuellen
// (ohne Lesen): eigene Platzhalter, restliche "$check...$" als leere Felder,
// "$FontFamily$", Unterschrift. geraet ist das angekreuzte Feuerstaetten-Kreuz
// (geraeteKreuz), brennstoffe die Brennstoff-Kreuze der Abnahme.
void fuelleWartung(QString &text, const KonfErklDaten &k, const Projekt &p, int geraet);
void fuelleAbnahme(QString &text, const KonfErklDaten &k, const Projekt &p, int geraet, int brennstoffe);

// Ein Protokoll auf genau eine Seite: A4 hochkant, 1,2 cm Rand seitlich und
// 0,5 cm oben und unten (versatz, rumpf in Geraetepunkten); die Grundschrift
// wird in Schritten von 0,5 pt bis 6 pt kleiner, bis der Text auf eine Seite
// passt (Schriftgroessen, die die Vorlage festlegt, bleiben). Erst bei 6 pt
// fliesst er auf weitere Seiten. Das Geraet ist eingerichtet (A4, ganze
// Seite). Zeilen brechen wie in jedem Ausdruck nur zwischen Woertern.
// Rueckgabe: Zahl der Seiten, 0 wenn nicht zu zeichnen war.
int aufEineSeite(QPagedPaintDevice *geraet, const QString &html, QFont schrift);

// Das Dokument in seiner eigenen Seitenteilung auf das eingerichtete Geraet
// (Raender vom Geraet), ohne Kopf- und Fusszeile, Umbruch nur zwischen
// Woertern. Rueckgabe: Seitenzahl.
int seitenweise(QPagedPaintDevice *geraet, const QString &html);

// Bilder "ReportImages:name.png" der gefuellten Vorlage (Unterschrift) als
// eingebettete Daten, damit Textdokument, Editor und PDF sie finden.
QString mitBildern(const QString &html);

} // namespace ProtokollVorlage

#endif // PROTOKOLLVORLAGE_H
