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

    KonfErklDaten();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    // Baujahr zum Anzeigen und Drucken: vor 1950 das laufende Jahr.
    int baujahr() const;

    // Hoehe der Abgasanlage in m: Summe der wirksamen Hoehen der
    // Schornsteinabschnitte, beim Schornstein mit Einsatzrohr dazu die
    // Rohrlaengen ueber und unter dem Schacht; ist die Summe 0, die von Hand
    // eingegebene Hoehe (AAManuell sagt dann ja). projekt: ohne Angabe das
    // des Prozesses.
    double abgasanlageHoehe(const Projekt *projekt = nullptr);

    // Bauart und Querschnitt der Abgasanlage und das Fuellen der Vorlagen
    // kommen mit den Protokollseiten dazu.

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
    int AATemperaturklasse;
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
    int LAArt;                     // -1 keine
    QString LAAndereString;
    QString AAQuerschnittManuell;  // nicht gespeichert
    double AAHoeheManuell;         // m, nicht gespeichert
    bool AAManuell;                // nicht gespeichert
    bool PSVorhanden;
    bool PSNichtVorhanden;
    bool PSAnschlussJa;
    bool PSAnschlussNein;
    double PSGroesse;              // Liter
    int Bodenaufbau;               // -1 keiner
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
    QDate UebergabeAm;
    QDate Frist;
    QString Maengeln;              // mehrzeilig
    QString Uebergabe;             // mehrzeilig
};

#endif // KONFERKLDATEN_H
