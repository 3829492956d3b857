#ifndef AUSDRUCK_H
#define AUSDRUCK_H

#include <QString>

class Projekt;

// Die Ausdrucke eines Projekts: Vorlage aus dem Vorlagenordner lesen, vom
// Projekt und seinen Datensaetzen fuellen lassen, als HTML in den
// Ausgabeordner schreiben.
//
// Geschrieben wird atomar (QSaveFile): misslingt ein Ausdruck (Vorlage,
// Zusatzdatei oder Ausgabe nicht zu oeffnen), bleibt der Ausdruck des
// letzten Laufs ganz erhalten und der Aufrufer bekommt false, nachdem die
// Meldung "Datei %1 konnte nicht geöffnet werden!" gezeigt wurde.
namespace Ausdruck {

// Ausdruckarten (Bitmenge, wie sie Hauptfenster und Druckbefehle nennen)
enum Art { Kurz = 1, Lang = 2, FstKurz = 4, FstLang = 8, Luftverbund = 16 };

// Kopf des Projekts (Bauherr, Standort, Wohnsitz, Bemerkungen, Bearbeiter,
// Firmenanschrift, Empfaenger). Werte werden fuer HTML maskiert.
void ersetzeKopfPlatzhalter(const Projekt &projekt, QString &text);

// Verbrennungsluftversorgung "%VLVersorgung%" (Luft-Abgas-System,
// Luftleitung, Aufstellraum mit Oeffnung ins Freie, Aufstellraum oder
// Luftverbund) mit ihrem Urteil "%VLUrteil%" und, wenn die Luft aus dem
// Aufstellraum oder dem Verbund kommt, der Zeile der Ergebnistabelle
// (Block "%VLErgebnisPruefen%" mit "%VLErgebnisBez%", "%VLVergleich%",
// "%VLUrteilWort%"). Abgeleitet wie in allen Dokumenten
// (Verbrennungsluft::ermitteln).
void ersetzeVersorgungPlatzhalter(const Projekt &projekt, QString &text);

// Grundlagen und Betriebsfall: "%Norm13384%" (DIN EN 13384-1 mit oder ohne
// die Ueberarbeitung von 2012, wie die Vorgaben des Projekts sagen),
// "%NormFeuerstaette%" (TR OL mit Stand oder DIN EN 15544; Block
// "%NormFeuerstaettePruefen%"), "%Betriebsfall%" (der gerechnete Fall) und
// "%BetriebsfallHinweis%" (weitere Faelle des Geraets, nicht gerechnet;
// Block "%BetriebsfallHinweisPruefen%"), "%PZeZerlegung%" (P_Ze aus P_W,
// P_FV und P_B, wie der Lauf ihn gebildet hat; Block "%PZeZerlegungPruefen%"),
// "%PZPBBez%" (die zweite Druckbedingung mit dem, was sie abzieht) und
// "%PZPBTeile%" (beim Luft-Abgas-System P_H + P_R der Luftseite des
// senkrechten Luftschachts; Block "%PZPBTeilePruefen%").
void ersetzeGrundlagePlatzhalter(const Projekt &projekt, QString &text);

// Die zusaetzlichen Bauteile der Abgasanlage, wie die letzte Rechnung sie
// zaehlt: Einbauort der Nebenluftvorrichtung ("hinter Feuerstätte"), ihr
// Zustand ("wirksam" oder "geschlossen"; leer ohne Vorrichtung), der
// Zustand der Stroemungssicherung ("wirksam", "ohne Nebenluft", auch neben
// einer Nebenluftvorrichtung, mit der sie Nebenluft zieht; im Ueberdruck
// "nicht berücksichtigt"; leer ohne sie), der
// Zustand des Rauchsaugers mit der Bedingung, die ihn entscheidet
// (RauchsaugerZustand, Klartext; leer ohne Sauger) und beide in einem Satz
// (Klartext) fuer die bestaetigenden Dokumente: "Zusätzliche Bauteile in
// der Berechnung: Nebenluftvorrichtung (hinter Feuerstätte, Gruppe 1 nach
// DIN 4795) geschlossen; Strömungssicherung wirksam; Rauchsauger
// Zugtechnik RS 250 (EC) wirksam (…).";
// leer ohne beide. Ist die Abgasanlage nicht gerechnet (gerechnet false),
// steht jedes Bauteil als "nicht berechnet" da: "Zusätzliche Bauteile der
// Abgasanlage: … nicht berechnet; … nicht berechnet." Nennt der Satz davor
// schon die Bedingungen, die ein wirksamer Sauger rettet
// (saugerBedingungGenannt), steht er nur mit "wirksam".
QString nlvOrt(const Projekt &projekt);
QString nlvZustand(const Projekt &projekt);
QString stromsichZustand(const Projekt &projekt);
QString saugerZustand(const Projekt &projekt);
QString bauteileSatz(const Projekt &projekt, bool gerechnet, bool saugerBedingungGenannt = false);

// Neben der Druckbedingung, die ein Rauchsauger rettet, halten die
// Temperaturbedingungen, die Eignung der Systeme nach ihrer Kennzeichnung
// und die Verbrennungsluftversorgung: erst dann ist
// mit ihm die Funktionssicherheit der Abgasanlage gewaehrleistet
bool uebrigeNachweise(const Projekt &projekt);

// Die ganze Anlage fuer den Kurzausdruck (und andere Vorlagen, die die
// Anlage kurz beschreiben).
void ersetzePlatzhalter(Projekt &projekt, QString &text);

// Die ganze Anlage mit allen Rechenwerten (Langausdruck). Zeichnet das
// Rauchsauger-Kennlinienbild "RSKennl.png" in den Ausgabeordner.
void ersetzePlatzhalterLang(Projekt &projekt, QString &text);

// Heizquellen-Ausdruck ohne Rahmen (Kopf, Hoehe, TROL, Arten); detailVorlage
// ist der Text der Zusatzdatei "wkogkoErgAus.xml" (leer ohne Details).
void ersetzeFeuerstaettenPlatzhalter(Projekt &projekt, QString &text, bool details,
                                     const QString &detailVorlage);

// Unterschriftbild: "signature.png" in den Ausgabeordner, oder den Block
// "%IfSignature%" ... "%EndIfSignature%" entfernen.
void fuegeUnterschriftEin(QString &text);

// Ob die Abgasanlage fuer die Berichte ein Ergebnis hat: die Rechnung mit
// den Angaben von jetzt (an einer Kopie, Nachweise) und die, deren Werte im
// Projekt stehen (ohne Eintrag in der Fehlerliste). Ohne Ergebnis urteilt
// kein Bericht ueber ihre Bedingungen und nennt keine Zahl, die erst ihre
// Rechnung bildet, als gerechnet: Kurz- und Langausdruck sagen "nicht
// geführt", die Fueller der Abschnitte und des Schornsteins nennen ihre
// Rechenwerte "nicht berechnet" oder nicht.
bool abgasGerechnet(const Projekt &projekt);

// Foerderdruck fuer die Verbrennungsluft "%GdFoerderdruckZuluft%" ohne
// Ergebnis der Abgasanlage (gerechnet false): die Vorgabe, mit der die
// Rechnung rechnet (Aufstellraum, Verbund, Heizraum), beim Luft-Abgas-System
// und mit Zuluftleitung, wo erst die Rechnung ihn bildet, "nicht berechnet"
// (samt Einheit "%GdFoerderdruckZuluft% Pa"). Vor Umgebung::ersetzePlatzhalter
// zu rufen; mit Ergebnis setzt diese den der Rechnung.
void ersetzeFoerderdruckZuluft(const Projekt &projekt, QString &text, bool gerechnet);

// Die Berichte; true, wenn die Ausgabe geschrieben wurde.
bool erzeugeKurzausdruck(Projekt &projekt);
bool erzeugeLangausdruck(Projekt &projekt);
bool erzeugeFeuerstaettenausdruck(Projekt &projekt, bool details);
bool erzeugeLuftverbundausdruck(Projekt &projekt);
bool erzeugeAnbauwandausdruck(Projekt &projekt);

// Bericht einer Art (1, 2, 4, 8, 16) bauen; andere Werte: false.
bool erzeuge(Projekt &projekt, int art);
// Name der Ausgabedatei einer Art (ohne Ordner), Name im Seitenfuss,
// Kurzname fuer Dateinamen, Name des Anhangs einer E-Mail.
QString ausgabeName(int art);
QString ausdruckName(int art);
QString ausdruckKuerzel(int art);
QString anhangName(int art);
// Voller Pfad der Ausgabe einer Art im Ausgabeordner.
QString ausgabePfad(int art);

// Gefuellte Bloecke lassen ihre Art- und Bedingungsmarken stehen
// ("%DBStart%", "%IfHeizkammer%", "%WohnsitzPruefen%"); vor dem Schreiben
// werden diese Strukturmarken entfernt. Wertplatzhalter bleiben stehen.
// Ebenso verschwinden HTML-Kommentare (Qts Rich Text verschluckt hinter
// "<!---->" den Rest des Dokuments), leere Ueberschriften und Absaetze und
// Tabellenzeilen aus Beschriftung und leerem Wert.
void strukturMarkenEntfernen(QString &text);

// Platzhalter, die nach dem Fuellen noch im Text stehen ("%name%").
QStringList restPlatzhalter(const QString &text);

// Name eines Brennstoffs im Ausdruck (Klartext): Holz mit der Grundlage
// seiner Feuchte, damit sie mit anderen Angaben vergleichbar ist (der
// Wassergehalt, bezogen auf die feuchte Masse), und jedes "%" mit
// Leerzeichen davor; leer fuer einen Index ausserhalb der Tabelle.
QString brennstoffText(int index);

// Breite und Tiefe eines Feuerraums (cm) fuer den Ausdruck, mit so vielen
// Nachkommastellen (hoechstens drei), dass sie nachgerechnet die gedruckte
// Grundflaeche (ganze cm²) ergeben: "42,97 / 42,97" zu "1846", nicht
// "43 / 43". Die Form (rechteckig, oval) steckt im Verhaeltnis der Flaeche
// zu Breite mal Tiefe.
void feuerraumMasse(double breite, double tiefe, double flaeche, QString *b, QString *t);

// Satz jedes gefuellten Ausdrucks: ein Bindestrich vor einer Ziffer, der
// kein Wortteil ist ("-2,33 Pa", "(-15 °C)"), wird das Minuszeichen "−";
// "13384-1", "Z-7.1" oder ein Datum "2026-12-14" bleiben. Nur im Text,
// nicht in Tags, Stilen und Kommentaren. Ausgabe, Optimierung, Protokolle
// und Formulare setzen jeden Ausdruck so, damit jede Zahl dasselbe Minus
// traegt wie die Formeln. Dazu bleibt jede Zahl bei ihrer Einheit: das
// Leerzeichen zwischen ihnen ("9,83 Pa", "8 m", "25 %", auch "34,4 </b>mm")
// wird ein geschuetztes, so bricht keine Zeile zwischen Zahl und Einheit.
// Ein Wert ab 1000 bekommt geschuetzte Leerzeichen zwischen seinen
// Tausendergruppen ("1 579 cm²", "Re = 12 793"); Jahre, Postleitzahlen,
// Kenn- und Normnummern bleiben.
void minuszeichen(QString &html);

// Ausdruck als eigenstaendige HTML-Datei: Bilder "ReportImages:name.png"
// (Name aus Wortzeichen, ".png" klein) werden aus dem Ausgabe-, sonst dem
// Vorlagenordner gelesen und als data-URI eingebettet; nicht gefundene
// bleiben, wie sie sind.
QString bilderEinbetten(const QString &html);
// Quelle lesen, einbetten, Ziel atomar schreiben. false mit fehler, wenn
// die Quelle nicht zu lesen oder das Ziel nicht zu schreiben ist; dann
// bleibt ein vorhandenes Ziel unveraendert.
bool alsHtmlSpeichern(const QString &quelle, const QString &ziel, QString *fehler = nullptr);

// Vorlage lesen, fuellen, Ausgabe atomar schreiben (gesetzt wie
// minuszeichen); false mit Meldung, wenn eine Datei nicht zu oeffnen ist.
bool vorlageLesen(const QString &pfad, QString *text);
bool ausgabeSchreiben(const QString &pfad, const QString &text);

} // namespace Ausdruck

#endif // AUSDRUCK_H
