#ifndef LUFTVERBUND_H
#define LUFTVERBUND_H

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

#include "datensaetze/luftleitung.h"
#include "kern/wertmitflag.h"

class Luftverbund;
class Projekt;
class Umgebung;

// Auswahltabellen des Verbrennungsluftverbunds; der leere Eintrag am Ende
// schliesst jede Liste ab und wird nie angezeigt.
extern const QStringList vlbVerbindungen;   // Index = VLRaum::Verbindung
extern const QStringList vlbZuluftArten;    // Index = VLRaum::Zuluft
extern const QStringList vlbAbluftArten;    // Index = VLRaum::Abluft
extern const QStringList vlbBauweisen;      // Index = Luftverbund::BauweiseNeu, mit Fussnotenzeichen
extern const QStringList vlbBauweisenHtml;  // dieselben fuer den Ausdruck
extern const QStringList vlbFussnoten;      // Erklaerungen hinter den Fussnotenzeichen

// Eine weitere Feuerstaette im Verbund (drei Plaetze je Raum); der Verbund
// fuehrt die eigene Feuerstaette des Projekts als `bfst` im selben Satz.
class ZusFst
{
public:
    // Art
    enum { ArtKeine = 0, ArtDatenbank = 1, ArtOffenerKamin = 2, ArtKachelofen = 3,
           ArtGas = 4, ArtSonstige = 5 };
    static constexpr int anzahlArten = 6;

    // m³/h, nach Art; Art 0 und unbekannte Arten brauchen nichts
    double luftBedarf() const;
    // Gasfeuerstaette aus der Datenbank (mit GasFeuerst) oder Art 4
    bool istGas() const;

    // die zehn Schluesselzeilen (ohne Tags)
    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    // Eine Kopie des Ausdruckblocks einer weiteren Feuerstaette fuellen
    void ersetzePlatzhalter(QString &block) const;

    int Art = ArtKeine;
    QString Bezeichnung;
    QString Hersteller;         // Art 1
    QString Typ;                // Art 1
    int bw = 0;                 // Betriebsweise des Datenbankgeraets 0..2
    double Leistung = 0.0;      // kW, Nennwaermeleistung (Arten 1, 4, 5)
    double Oeffnung = 0.0;      // m², Feuerraumoeffnung (Art 2)
    double Oberflaeche = 0.0;   // m², Ofenoberflaeche (Art 3)
    bool GasFeuerst = false;    // Datenbankgeraet verbrennt Gas
    double LuftBedarf = 0.0;    // m³/h, aus der Datenbank (Art 1)
    // Die Datei nannte eine Art ausserhalb der Liste ("nan", "-1", "7"): der
    // Platz gilt als frei, sein Block bleibt aber beim Schreiben, damit die
    // Pruefung der Datei die Art nennt und das Speichern ihren Text behaelt.
    // Eine im Dialog gewaehlte Art loescht die Kennung.
    bool artUnbekannt = false;
    // ihr Text, wie er dastand: so geschrieben, liest sich der Block wieder
    // mit unbekannter Art (als "0" geschrieben fiele er beim naechsten
    // Speichern weg)
    QString artText;
};

// Ein Raum des Verbunds. Der Raum besitzt seine Kinder (children), die
// Wurzel gehoert dem Luftverbund. Raeume werden nie kopiert, damit kein
// Teilbaum zwei Besitzer bekommt: Sicherungskopien der Dialoge nehmen mit
// werteUebernehmen() nur die Werte, der Luftverbund kopiert den Baum tief.
class VLRaum
{
public:
    static constexpr int anzahlZusFst = 3;

    VLRaum(Luftverbund *owner, VLRaum *parent, const QString &name);
    ~VLRaum();
    VLRaum(const VLRaum &) = delete;
    VLRaum &operator=(const VLRaum &) = delete;

    // Neues Kind "Raum..." mit der Hoehe dieses Raums, hinten angehaengt.
    // nullptr, wenn der Verbund schon Luftverbund::maxRaeume Raeume hat oder
    // das Kind tiefer als Luftverbund::maxTiefe laege.
    VLRaum *neuerRaum();
    // Nimmt das Kind aus children und zerstoert es mit seinem Teilbaum.
    void loescheRaum(VLRaum *kind);

    // Alle gespeicherten Werte, Zuluftleitung, weitere Feuerstaetten und
    // Ergebnisse eines anderen Raums; Baum (owner, parent, children) bleibt.
    void werteUebernehmen(const VLRaum &andere);

    bool istWurzel() const { return parent == nullptr; }
    // Tiefe im Baum, die Wurzel hat 0
    int tiefe() const;

    // Dieser Raum oder ein Nachfahre hat ein Volumen oder eine Zuluftart.
    bool hatDaten() const;
    // Dieser Raum oder ein Nachfahre hat eine weitere Feuerstaette mit Luftbedarf.
    bool hatZusFstBedarf() const;
    // m³/h, Summe der positiven Luftbedarfe der weiteren Feuerstaetten
    double luftBedarfZusFst() const;
    // Tooltip der Zeile "weitere Feuerstaetten" (Rich Text, Namen maskiert)
    QString textZusFst() const;

    // --- Verbrennungsluftbilanz ---
    // m³/h Infiltrationsluft, die aus diesem Raum in den Verbund kommt
    // (das gespeicherte Ergebnis steht in `infiltration`)
    double infiltrationBerechnen() const;
    // m³/h der eigenen Zuluft (flow), die durch die Tuer zum Verbund kommt
    double zuluftUeberTuer(double flow) const;
    // Raumvolumen (m³) und Gasleistung (kW) der Gruppe dieses Raums, die
    // durch Oeffnungen 2x150 cm² oder offene Durchgaenge verbunden ist
    void schutzziel1Summen(double &volumen, double &leistung, bool aufwaerts) const;
    // Ergebnisse dieses Raums
    void berechnen();
    // Ergebnisse des Teilbaums (alle = false: nur Raeume mit Gasfeuerstaette
    // neu) und deren Summen im Verbund
    void berechnenBaum(bool alle);

    // Ausdruck: der Block fuer diesen Raum, dann fuer jeden Raum darunter
    // (Vorordnung), jeder aus demselben ungefuellten Block
    QString ersetzePlatzhalter(const QString &block) const;

    // Block dieses Raums und die Bloecke aller Nachfahren in Vorordnung
    QString schreiben() const;
    // Liest den ersten Block in diesen Raum, nimmt ihn aus der Liste und
    // baut die Kinder aus den folgenden Bloecken auf (ohne Rekursion, Zahl
    // und Tiefe begrenzt).
    void lesen(QStringList &bloecke);

    // Baum
    QList<VLRaum *> children;   // eigene Kinder, in der Reihenfolge des Anlegens
    Luftverbund *owner;
    VLRaum *parent;             // der Raum, in den dieser Raum sich oeffnet

    QString Bezeichnung;
    int Verbindung;             // Tuer/Oeffnung zum parent, Index in vlbVerbindungen
    double Volumen;             // m³
    double Laenge;              // m
    double Breite;              // m
    double Flaeche;             // m²
    bool FlaecheEingabe;        // true: Flaeche eingegeben, sonst Laenge x Breite
    QString FlaecheString;      // Teilflaechen des Flaechenrechners
    double Hoehe;               // m
    int KontaktFrei;            // 1: Fenster oder Tuer ins Freie
    int Zuluft;                 // Index in vlbZuluftArten
    double FensterBreite;       // m
    double FensterHoehe;        // m
    double FensterSpalt;        // m, noetiger Fensterspalt (Fensterkontaktschalter)
    double FensterQuer;         // m²
    double FensterWLuft;        // m/s, Luftgeschwindigkeit im Fensterspalt
    QString FensterLuefter;     // "Summe m³/h$Id#Anzahl$..." der Fensterfalzluefter
    QString FensterLuefterAusdruck;
    double ZuluftMenge;         // m³/h
    int Abluft;                 // Index in vlbAbluftArten
    double AbluftMenge;         // m³/h
    // Ergebnisse, gespeichert
    double vorhanden;           // m³/h
    double benoetigt;           // m³/h
    double infiltration;        // m³/h
    int Schutzziel1;            // -1 keine Gasfeuerstaette, 0 nicht erfuellt, 1 erfuellt

    Luftleitung luftleitung;    // Zuluftleitung des Raums (bei Zuluft 1)
    std::array<ZusFst, anzahlZusFst> zusFst;

    // Ergebnisse, nicht gespeichert
    double Bilanz;              // m³/h, vorhanden - benoetigt
    double Schutzziel1Volumen;  // m³
    double Schutzziel1Leistung; // kW

private:
    friend class Luftverbund;
    void loescheKinder();
    void setzeVorgaben(const QString &name);
    // Block dieses einen Raums ohne die Nachfahren
    QString schreibeBlock() const;
    // Liest einen Block in diesen Raum und liefert dessen AnzahlNB
    int leseBlock(QString block);
};

// Der Verbrennungsluftverbund des Projekts: Raumbaum ab dem Aufstellraum,
// Gebaeudeart und Luftwechsel, Summen der letzten Bilanz.
class Luftverbund
{
public:
    // Grenzen fuer den Baum; ein Projekt aus der Datei wird dahinter abgeschnitten.
    static constexpr int maxRaeume = 1000;
    static constexpr int maxTiefe = 100;   // Tiefe der Wurzel = 0
    static constexpr int anzahlBauweisen = 7;

    Luftverbund();
    Luftverbund(const Luftverbund &andere);
    Luftverbund &operator=(const Luftverbund &andere);
    ~Luftverbund();

    // Neues Projekt: nur der Aufstellraum, Gebaeudeart 3, nichts vom
    // vorigen Projekt (auch nicht bfst, n50 oder Haustyp).
    void zuruecksetzen();

    // Gebaeudeart 0..6 mit ihrem Luftwechsel (bzw. aus gemessenem n50)
    void setBauweise(int index);

    // Der Verbund ist die Luftversorgung (weder Zuluftleitung noch Heizraum)
    // und ein Raum hat ein Volumen oder eine Zuluftart.
    bool istAktiv() const;

    // Bilanz aller Raeume; neu = true nimmt vorher die Feuerstaette des
    // Projekts neu als bfst.
    void berechnen(bool neu);
    // Fuer den Navigator: -1 Verbund nicht in Gebrauch, sonst nach einer
    // Berechnung 1 (Schutzziele erfuellt) oder 0.
    int status();
    // Der Verbrennungsluftbedarf der eigenen Feuerstaette ist bekannt
    // (berechnet oder eingegeben). Ohne ihn, etwa wenn die Rechnung der
    // Feuerstaette stehen geblieben ist, bilanziert der Verbund nur die Luft
    // der anderen und weist nichts nach.
    bool mitBedarf() const { return bfst.LuftBedarf > 0.0; }
    // Rechnet das Projekt den Teillastfall, ist der berechnete Bedarf der
    // Feuerstaette der bei Nennlast (ihr groesster); die Dokumente sagen es
    // neben ihm. Ein eingegebener Bedarf ist der des Benutzers.
    bool bedarfBeiNennlast(const Projekt &projekt) const;

    // Platzhalter des Verbundausdrucks im ganzen Text
    void ersetzePlatzhalter(QString &text) const;

    // Alte Dateien (vor 4.06): eine vorhandene Zuluftleitung des Projekts
    // gehoert dem Aufstellraum, wenn der Verbund benutzt wird; die des
    // Projekts wird dann zurueckgesetzt. true, wenn verschoben wurde.
    bool uebernehmeProjektLuftleitung(Luftleitung &projektLeitung, const Umgebung &umgebung);

    // Rumpf des Abschnitts "<Luftverbund>" (ohne dessen Tags)
    QString schreiben() const;
    // Nichtleere Zeilen des Abschnitts, Tags entfernt
    void lesen(const QStringList &zeilen);

    // Der Aufstellraum. Derselbe Zeiger fuer die ganze Lebensdauer des
    // Verbunds; zuruecksetzen, lesen und Zuweisung setzen ihn neu auf.
    VLRaum *wurzel() const { return m_wurzel; }
    // Zahl aller Raeume des Baums
    int anzahlRaeume() const;
    // Steigt bei jeder Aenderung der Baumform (zuruecksetzen, lesen,
    // Zuweisung, neuerRaum, loescheRaum). Wer VLRaum-Zeiger unterhalb der
    // Wurzel haelt, muss sie nach einer Aenderung neu holen.
    quint64 baumStand() const { return m_baumStand; }
    bool enthaelt(const VLRaum *raum) const;

    ZusFst bfst;                // die eigene Feuerstaette des Projekts
    bool bfstBedarfEdited;      // Luftbedarf von bfst vom Benutzer eingegeben; der Wert
                                // steht dann als "bfstBedarf" in der Datei
    double vorhanden;           // m³/h
    double benoetigt;           // m³/h
    int Schutzziel1;            // -1 keine Gasfeuerstaette, 0 ein Raum nicht erfuellt, 1 alle erfuellt
    bool Schutzziel2;           // vorhanden >= benoetigt
    bool weitereFST;            // weitere Feuerstaetten mit Luftbedarf im Verbund
    int BauweiseNeu;            // Index in vlbBauweisen
    WertMitFlag Luftwechsel;    // 1/h, fest = vom Benutzer eingegeben
    WertMitFlag Luftwechsel50;  // 1/h, n50; fest = gemessener Wert liegt vor
    std::array<int, 4> Haustyp; // Antworten des Haustyp-Dialogs

private:
    friend class VLRaum;
    void baumGeaendert() { ++m_baumStand; }
    void kopiereBaum(const VLRaum *quelle);
    // Luftbedarf der Feuerstaette des Projekts: mit weiteren Feuerstaetten
    // im Verbund der zweite Wert
    static double bfstLuftbedarf(bool mitWeiteren);

    VLRaum *m_wurzel;
    quint64 m_baumStand;
    // Der eingegebene Luftbedarf kam aus der Datei; die Bezeichnung von bfst
    // steht nicht darin. Die naechste Berechnung mit neu uebernimmt die
    // Bezeichnung der Feuerstaette, ohne die Eingabe zu verwerfen.
    bool m_bfstBedarfGelesen;
};

#endif // LUFTVERBUND_H
