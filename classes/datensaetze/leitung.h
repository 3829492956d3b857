#ifndef LEITUNG_H
#define LEITUNG_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "abgasrechnung/gaszustand.h"
#include "datensaetze/widerstand.h"
#include "kern/wertebereiche.h"

// Ein gerader Abschnitt der Abgasanlage mit einem Querschnitt und einem
// Wandaufbau: Verbindungsstueck (VS), Schornsteinabschnitt (SCH) oder der
// Schacht einer Luft-Abgas-Anlage (LAS, senkrecht oder waagerecht).
// Laengen und Abmessungen in m, Rauigkeiten in m, Waermedurchlass-
// widerstand in m²K/W, Temperaturen in °C, Druecke in Pa.
//
// Die Ergebnisfelder schreibt die Abgasberechnung; sie werden nie
// gespeichert und nach jedem Lesen zurueckgesetzt.
class Projekt;

class Bauart;

class Leitung
{
    Q_DECLARE_TR_FUNCTIONS(QObject)   // Kontext der vorhandenen Uebersetzungen
public:
    // Bauart "Einzelschichten" und die Schichten eines neuen Luft-Abgas-
    // Schachts (Keramikrohr mit Mineralfaser)
    static constexpr int bauartSchichten = 90;
    static constexpr const char *lasStandardSchichten =
        "Keramik (allgemein):8:40;Mineralfaser (allgemein):25:185;";

    enum ArtDerLeitung {
        ArtSchornstein = 0,        // SchAbschnitt
        ArtVerbindungsstueck = 1,  // VSAbschnitt, auch jede neue Leitung
        ArtLASSenkrecht = 4,       // Ringspalt Zuluftschacht / Abgasrohr, senkrecht
        ArtLASWaagerecht = 5       // dasselbe waagerecht
    };

    // Ergebnisbloecke `gas`, `tud`: 0 Druckbedingung, 1 Temperaturbedingung,
    // 2 Kaltluftfall (groesster Zug).
    enum { FallDruck = 0, FallTemperatur = 1, FallKaltluft = 2, anzahlFaelle = 3 };

    // Druecke in `druecke`: je Groesse zwei Eintraege (Fall 0, Fall 1),
    // Reihenfolge PG, PE, PH, PR, PD. Zugriff ueber druck(groesse, fall).
    enum Druck { DruckPG = 0, DruckPE = 1, DruckPH = 2, DruckPR = 3, DruckPD = 4 };
    static constexpr int anzahlDruecke = 10;

    // Uebergang am Eintritt: 0 gerade, 1 Konus 90°, 2 Konus 60°, 3 Konus 30°
    static constexpr int anzahlUebergaenge = 4;

    Leitung();

    void ergebnisseZuruecksetzen();

    QString schreiben() const;
    int lesen(const QStringList &zeilen);
    // Die Zeilen, die lesen nimmt (Index in zeilen): die mit einem
    // Schluessel, den es liest (auch die Anzahl der Einzelwiderstaende), in
    // ihrer Folge, dahinter von den Einzelwiderstaenden die, die
    // EinzelWiderstaende::lesen nehmen kann (die maxAnzahl kleinsten
    // Nummern, je die letzte Zeile) nach der Nummer. Ihre Tabelle gibt
    // dieselben Werte wie die aller Zeilen, ohne fuer die uebrigen etwas
    // anzulegen (ein Abschnitt einer beschaedigten Datei kann Zehntausende
    // Einzelwiderstaende haben).
    static QVector<int> gelesen(const QVector<QStringRef> &zeilen);
    // projekt: das des Laufs (nullptr: das des Prozesses). Werte ausserhalb
    // ihres Bereichs (kern/wertebereiche.h, je Art) melden sich mit Wert.
    bool pruefen(const Projekt *projekt = nullptr);

    // Die Zeilen der Wertebereiche einer Art; wb::Anzahl, wo die Art den
    // Wert nicht hat. Auch die Eingabefelder der Seiten nehmen sie.
    struct Bereiche
    {
        wb::Id seite1, seite2, laenge, hoehe, mantelDicke, wdw, wRauhigkeit;
        wb::Id anteileFrei, anteileKalt, anteileWarm;   // in m
        wb::Id seite1InnenA, seite2InnenA, zwischenLaenge;
    };
    static Bereiche bereiche(ArtDerLeitung art);
    // Die Marken "%ltg...%" eines Berichts. gerechnet false: die Abgasanlage
    // hat kein Ergebnis (ihre Rechnung ist stehen geblieben); was erst ihre
    // Rechnung bildet, steht dann nicht als Zahl da: kein Uebergang am
    // Eintritt unter den Einzelwiderstaenden, der Einfuehrungswiderstand
    // "nicht berechnet" (die Widerstaende des Luftschachts eines
    // Luft-Abgas-Systems stellt erst die Rechnung zusammen: ganz "nicht
    // berechnet"), die Lage ohne die Temperaturen der Umgebung und ohne
    // den Rest im Aufstellraum, Summe der Widerstandsbeiwerte und
    // Waermedurchlasswiderstand "nicht berechnet".
    void ersetzeEingabePlatzhalter(QString &text, bool gerechnet = true) const;
    void ersetzePlatzhalter(QString &text, bool gerechnet = true) const;

    double summeZeta() const;
    bool innenrohrPasstNicht() const;
    double rauhigkeit() const;
    double wertRauhigkeitInnenA() const;
    double dickeEinzelschichten();
    // Wand aus einer Katalogzeile: deren Waermedurchlasswiderstand und Dicke,
    // keine Schichten, kein System, kein Hersteller. Bauart und Rauigkeit
    // setzt der Aufrufer.
    void katalogwandUebernehmen(const ::Bauart &zeile);
    int rauhigkeitIndex() const;

    // Wand aus dem Waermedurchlasswiderstand WdW allein, wie aeltere Dateien
    // sie fuehren: ihr Abschnitt nennt keine Bauart (oder noch die
    // Wanddicke "Wange"), hat aber einen Widerstand und weder Schichten
    // noch System.
    bool hatEigeneWand() const;
    // Weder Bauart noch Schichten, System oder eigene Wand: gerechnet wuerde
    // mit Werten, die niemand gewaehlt hat (ein neuer Schornsteinabschnitt
    // hat WdW 0,65 aus dem Konstruktor).
    bool bauartFehlt() const;
    // Name der Wand fuer Ausdrucke: die Bauart des Katalogs, bei eigener
    // Wand ihr Widerstand, ohne Bauart "Bauart fehlt"; eine Nummer, die der
    // Katalog nicht kennt, gibt einen leeren Namen.
    QString bauartName() const;
    // Die Wand als Klartext, wie der Ausdruck sie unter "Bauart" nennt:
    // Schichten mit " + ", System "Hersteller, Typ", sonst bauartName() mit
    // der Wangendicke (Schornstein, m) oder Manteldicke (mm); ohne Bauart
    // "Bauart fehlt".
    QString wandText() const;

    // Rechengroessen der Abgasberechnung
    // Querschnitt aus Form, Seite1, Seite2 in Dh, Flaeche, Umfang; dann
    // DhA = Dh + 2 MantelDicke. false, wenn sich keiner bilden laesst.
    bool querschnittBerechnen();
    // Abgasrohr im Ringspalt (FormInnenA, Seite1InnenA, Seite2InnenA) in
    // DhInnenA, FlaecheInnenA, UmfangIA.
    bool querschnittAussenBerechnen();
    // Zuluftschacht mit Ringspalt: Aussenkontur und Rauigkeit des
    // Abgasrohrs (Abschnitt rohr), soweit der Anwender sie nicht selbst
    // angegeben hat (isFormChanged, isRauigkeitChanged)
    void innenrohrUebernehmen(const Leitung &rohr);
    // Ende Rechengroessen der Abgasberechnung

    double &druck(Druck groesse, int fall) { return druecke[2 * groesse + fall]; }
    double druck(Druck groesse, int fall) const { return druecke[2 * groesse + fall]; }

    // Name des Uebergangs am Eintritt; ausserhalb 0..3 leer.
    static QString uebergangName(int uebergang);

    QString fehlerText;
    ArtDerLeitung art;
    int nummer;                     // Position in der Liste des Projekts, ab 0
    int Bauart;                     // Index im Bauartkatalog; 95 System aus der Datenbank
    int Form;                       // Querschnittsform 0..4
    double Seite1;                  // lichte Weite 1 (Durchmesser bei rund)
    double Seite2;                  // lichte Weite 2 (ab Form 2)
    double Laenge;                  // gestreckte Laenge
    double Hoehe;                   // wirksame Hoehe
    int Rauhigkeit;                 // Kanalwerkstoff-Index der Innenflaeche
    double WRauhigkeit;             // Rauigkeit bei System / vorgegebener Rauigkeit
    double WdW;                     // Waermedurchlasswiderstand der Wand
    double MantelDicke;             // Wanddicke
    EinzelWiderstaende einzelWiderstaende;
    int Uebergang;                  // 0..3, siehe oben
    double AnteileFrei;             // im Freien
    double AnteileKalt;             // in unbeheizten Raeumen
    double AnteileWarm;             // in beheizten Raeumen
    double anteilAufstellraum;      // Rest im belueftenen Aufstellraum; nicht gespeichert
    bool AnteileProzent;            // Anteile in % von Laenge statt in m
    bool istEinzelSchichten;        // Wand als Schichtaufbau
    QString EinzelSchichten;        // "Name:Dicke[mm]:Baustoff;..."
    bool istSystem;                 // System aus der Herstellerdatenbank
    QString Hersteller;
    QString Typ;
    int FormInnenA;                 // Ringspalt: Aussenkontur des Abgasrohrs, Form 0..3
    double Seite1InnenA;
    double Seite2InnenA;
    int RauhigkeitInnenA;           // Kanalwerkstoff-Index der Rohraussenflaeche
    double WRauhigkeitInnenA;       // deren Rauigkeit bei istInnenSystem
    double ZwischenLaenge;          // LAS: Abstand Abgaseintritt - Zuluftaustritt
    bool isFormChanged;             // Rohrkontur vom Benutzer eingegeben
    bool isRauigkeitChanged;        // Rohrrauigkeit vom Benutzer eingegeben
    bool istInnenSystem;
    bool istWdWZungeGleichSchacht;  // Zunge zwischen den Schaechten wie Aussenwand
    bool istSystemInLuftSchacht;    // Abschnitt und LAS-Schacht als ein System gewaehlt
    // Aus einer aelteren Datei gelesen (ohne Zeile "Bauart" oder mit
    // "Wange"): ohne Bauart gilt WdW als Wand (hatEigeneWand). Kein eigener
    // Schluessel: geschrieben wird eine solche Wand wieder ohne "Bauart".
    bool aeltereWand;

    // Ergebnisse
    double zetaUebergang;
    double Dh;                      // hydraulischer Durchmesser; gespeichert
    double DhA;                     // Dh + 2 * MantelDicke; gespeichert
    double Flaeche;                 // m²
    double Umfang;
    double DhI;
    double DhInnenA;
    double FlaecheInnenA;
    double UmfangIA;
    float tub;                      // belueftener Aufstellraum
    float tuh;                      // Warmbereich
    float tul;                      // Freibereich
    float tuu;                      // Kaltbereich
    float tu;                       // Bezugs-Umgebungstemperatur
    double AlphaAussen;             // W/(m²K)
    bool rauhigkeitVorgegeben;      // WRauhigkeit gilt auch ohne System; nicht gespeichert
    Gaszustand gas[anzahlFaelle];
    double tud[anzahlFaelle];
    double druecke[anzahlDruecke];

    // Rechengroessen der Abgasberechnung; nicht gespeichert
    bool wdwTemperaturabhaengig;    // WdW haengt von der Gastemperatur ab
    double bezugslaenge;            // m, Bezugslaenge des Einlaufs (L_tot)
    // Rechenabschnitt eines Schornsteins mit Einsatzrohr: der Abschnitt des
    // Rohrs (SchEinsatzrohr::abschnitte), in dem das Abgas stroemt, und der
    // Schornsteinabschnitt, in dem er liegt; -1 ohne Rohr bzw. unter oder
    // ueber dem Schacht
    int einsatzrohrAbschnitt = -1;
    int schachtAbschnitt = -1;
    // Ende Rechengroessen der Abgasberechnung
};

// Abschnitt des Verbindungsstuecks: Stahlrohr rund 150 mm, Wand 2 mm.
class VSAbschnitt : public Leitung
{
public:
    VSAbschnitt();

    void ersetzePlatzhalter(QString &text, bool gerechnet = true) const;

    double PFV;                     // wirksamer Druckwiderstand dieses Abschnitts, Pa
};

#endif // LEITUNG_H
