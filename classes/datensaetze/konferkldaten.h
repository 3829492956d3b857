#ifndef KONFERKLDATEN_H
#define KONFERKLDATEN_H

#include <QDate>
#include <QString>
#include <QStringList>

class Projekt;

// Eingaben der vier Protokolle (Konformitaetserklaerung des Fachunternehmers,
// Auftragsprotokoll, Wartungsvertrag, Abnahmeprotokoll). Ein Datensatz je
// Projekt, Abschnitt "<KonfErkl>". Die Felder tragen die Namen ihrer
// Schluessel; die mit "nicht gespeichert" stehen nicht in der Datei.
// Die Felder [3] gehen nach Bauteil: 0 Wand, 1 Boden, 2 Decke.
class KonfErklDaten
{
public:
    static constexpr int anzahlBauteile = 3;
    // Lueftungsanlagen (LAArten) und Bodenaufbauten, je ein eigenes Kreuz
    static constexpr int anzahlLAArten = 5;
    static constexpr int anzahlBodenaufbauten = 4;

    KonfErklDaten();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    // Baujahr zum Anzeigen und Drucken: vor 1950 das laufende Jahr.
    int baujahr() const;

    // Die Abgasanlage des Projekts fuer Erklaerung und Auftrag (projekt:
    // ohne Angabe das des Prozesses). Die Hoehe (m) ist die Summe der
    // Schornsteinabschnitte, mit Einsatzrohr samt seinen Teilen unter und
    // ueber dem Schacht; ist sie 0, gilt die von Hand eingegebene und
    // AAManuell wird gesetzt. Der Querschnitt haengt von AAManuell ab:
    // erst die Hoehe, dann der Querschnitt. Die Bauart ist die des ersten
    // Abschnitts (ohne Bauart "Bauart fehlt"), beim Luft-Abgas-System mit
    // dem Luftschacht dahinter.
    double abgasanlageHoehe(const Projekt *projekt = nullptr);
    QString abgasanlageBauart(const Projekt *projekt = nullptr) const;
    QString abgasanlageQuerschnitt(const Projekt *projekt = nullptr) const;   // HTML
    // Temperaturklasse der Abgasanlage (°C, 0 ohne Angabe): die eingegebene,
    // sonst die Kennzeichnung des gewaehlten Systems im ersten Abschnitt
    // (Herstellerdatenbank). Nie ein Vorgabewert.
    int temperaturklasse(const Projekt *projekt = nullptr) const;
    // Wert der Seite uebernehmen; nur ein anderer Wert als der gezeigte
    // (temperaturklasse) gilt als Eingabe.
    void temperaturklasseSetzen(int wert, const Projekt *projekt = nullptr);

    // Fuellt die Vorlagen "konferkl.html" und "auftrag.html" ("%%Name%%",
    // Ankreuzfelder "%%check...%%", Bloecke "%If...%"/"%EndIf...%" und
    // "%...Pruefen%"). Werte werden fuer HTML maskiert; Blockmarken stehen
    // danach nicht mehr im Text.
    void ersetzePlatzhalter(QString &text, const Projekt *projekt = nullptr);

    QString Bauherr1;              // Name
    QString Bauherr2;              // Anschrift
    QString Bauherr3;              // Telefon, Fax, Mobil
    QString Bauherr4;              // Standort, leer = Anschrift
    bool BauherrFreieEingabe;      // Bauherrzeilen frei eingegeben (nur dann gespeichert)
    QString Unternehmer1;
    QString Unternehmer2;
    QString Unternehmer3;
    QString Bemerkungen;           // mehrzeilig
    int AnlageArt;                 // -1 keine
    bool AnlageNeu;
    bool AnlageAlt;
    int Baujahr;                   // wie eingegeben, -1 keines
    int Brennstoff;                // 0..16, 11 Holz
    int ArtWE;                     // -1 keine
    QString FabrikatWE;
    QString TypWE;
    double QNWE;                   // kW
    double DurchsatzWE;            // kg/h
    QString DinEnNrWE;
    bool ZuegeMetallisch;
    bool ZuegeKeramisch;
    bool Wasser;
    int Luftversorgung;            // -1 keine
    bool LAVorhanden;
    bool LANichtVorhanden;
    bool UEVorhanden;
    bool UENichtVorhanden;
    QString FabrikatUE;
    QString TypUE;
    QString ArtUE;
    QString UENachweis;
    double UESollwert;             // Pa
    // Bits: 1 Vormauerung, 2 Referenz-, 4 Ersatzdaemmstoff, 8 Hinterlueftung,
    // 16 Mindestabstand
    int SchutzArtNeu[anzahlBauteile];
    QString FabrikatDS[anzahlBauteile];
    QString TypDS[anzahlBauteile];
    QString SchichtenDS[anzahlBauteile];   // Schichtaufbau
    bool istSchichtenDS[anzahlBauteile];
    double DickeDS[anzahlBauteile];        // cm
    bool AABestehend;
    bool AANeu;
    bool AAEinschalig;
    bool AAMehrschalig;
    bool AAMineralisch;
    bool AAMetallisch;
    int AATemperaturklasse;        // °C, gilt nur mit AATemperaturklasseEingabe
    bool AATemperaturklasseEingabe; // Temperaturklasse vom Anwender eingegeben
    bool AABauartEingabe;
    QString AABauart;
    QString textSonstigerBauart;
    QString textSonstigerWE;
    QString trippleWert;           // Abgaswertetripel als ein Text
    bool trippleWertVorhanden;     // nicht gespeichert
    bool istNennwaermeleistung;    // nicht gespeichert; false: QNWE ist Feuerungswaermeleistung
    int HeizlastArt;               // -1 keine
    double Heizlast;               // kW
    int FstVerkleidung;            // Bits: 1 Kacheln, 2 Putz, 4 beides, 8 Sitzbank
    int Aufstellraum;              // -1 keiner
    double ARGroesse;              // m2
    bool LAGeplant;
    // 0 kontrollierte Wohnungslueftung, 1 WC-Abluft, 2 Dunstabzugshaube,
    // 3 Abluft Waeschetrockner, 4 andere (LAAndereString)
    bool LAArten[anzahlLAArten];
    QString LAAndereString;
    QString AAQuerschnittManuell;  // nicht gespeichert
    double AAHoeheManuell;         // m, nicht gespeichert
    bool AAManuell;                // nicht gespeichert
    bool PSVorhanden;
    bool PSNichtVorhanden;
    bool PSAnschlussJa;
    bool PSAnschlussNein;
    double PSGroesse;              // Liter
    // 0 Betondecke, 1 schwimmender Estrich, 2 Fussbodenheizung,
    // 3 Holzbalkendecke
    bool Bodenaufbauten[anzahlBodenaufbauten];
    bool ElektroWandVorhanden;
    bool ElektroWandNichtVorhanden;
    bool ElektroBodenVorhanden;
    bool ElektroBodenNichtVorhanden;
    QString Anlagenart;
    QString Sonstiges;
    int WartungenJahr;
    int JahreGesamt;
    QDate VertragVom;
    QDate VertragBis;
    QDate Zahltag;                 // nur Tag und Monat zaehlen
    double MwstSatz;               // %
    double PauschalNetto;
    double StundenNetto;
    bool Pauschal;
    double MaxEntf;                // km
    double KmSatz;
    bool Braunkohlenbrikett;
    bool Holzpresslinge;
    bool Strom;
    bool WTLuft;
    // Brennstoff-Kreuze des Abnahmeprotokolls, wie der Benutzer sie gesetzt
    // hat (Bits wie ProtokollVorlage::BrennstoffKreuz); -1: noch keine
    // gesetzt, dann zeigt das Protokoll das Kreuz des Brennstoffindex.
    int AbnahmeBrennstoffe;
    QDate UebergabeAm;
    QDate Frist;
    QString Maengeln;              // mehrzeilig
    QString Uebergabe;             // mehrzeilig
};

#endif // KONFERKLDATEN_H
