#ifndef BERECHNUNG13384_H
#define BERECHNUNG13384_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <array>

#include "aufbau/normbaustoff.h"
#include "datensaetze/bauart.h"
#include "abgasrechnung/gaszustand.h"
#include "abgasrechnung/abgaseigenschaften.h"
#include "kern/wertebereiche.h"

class Leitung;
class Luftleitung;
class ZLAbschnitt;
class RSAuslegung;
class Waermeerzeuger;

// Querschnitt einer Form (0 rund, 1 quadratisch, 2 rechteckig, 3 oval,
// 4 Ringspalt mit a innen / b aussen, 5 Dreieck, 6 Trapez) in Dh, A, U.
// Seiten in m; b gilt erst ab Form 2. false bei A <= 0 oder negativem
// Ringspalt; eine unbekannte Form hat keinen Querschnitt (alles 0, false).
bool querschnittBerechnen(int form, double a, double b, double *Dh, double *A, double *U);

// Zeta der Querschnittsaenderung von A1 (vorher) auf A2 (nachher) fuer den
// Uebergang art (0 gerade, 1 Konus 90°, 2 Konus 60°, 3 Konus 30°);
// -1 bei unbekannter Art.
double zetaQuerschnittsaenderung(int art, double A1, double A2);

// Stutzen der Feuerstaette des Projekts: DhStutzen, FlaecheStutzen,
// UmfangStutzen aus StutzenForm, StutzenAbm1, StutzenAbm2.
class Feuerstaette;
class Projekt;
class BerechnungFST;
bool stutzenQuerschnitt(Feuerstaette &fst);

// Waermedurchlasswiderstand 1/Lambda eines Schichtaufbaus (m²K/W), ohne
// die beiden Uebergaenge; -1 bei Dh <= 0 oder Lambda <= 0, 0 ohne
// brauchbare Schicht. *temperaturabhaengig wird gesetzt, wenn eine Schicht
// ihre Waermeleitfaehigkeit von ihrem Baustoff berechnen liess.
double waermedurchlasswiderstand(const QString &schichten, double dh, double umfang, int form,
                                 double laenge, double tGas, double tAussen, double alphaI,
                                 double alphaA, bool *temperaturabhaengig);

// Eine Schicht der Wand: Dicke in m und ihr Baustoff aus dem Katalog.
struct Wandschicht
{
    double s;
    NormBaustoff baustoff;
};
using Wandschichten = QVector<Wandschicht>;

// Die brauchbaren Schichten eines Schichttexts ("Name:Dicke mm:Index[:Lambda];..."),
// von innen nach aussen, mit den Baustoffen des Katalogs von jetzt.
Wandschichten wandschichtenLesen(const QString &schichten);
// Wie oben, mit schon gelesenen Schichten.
double waermedurchlasswiderstand(const Wandschichten &wand, double dh, double umfang, int form,
                                 double laenge, double tGas, double tAussen, double alphaI,
                                 double alphaA, bool *temperaturabhaengig);

// Warmluftkanal eines Warmluftofens: thermischer Auftrieb und
// Druckverlust bei gegebenem Volumenstrom.
// projekt: das des Laufs (nullptr: das des Prozesses), fuer den Luftdruck.
bool zuluftkanalBerechnen(ZLAbschnitt *abschnitt, const Projekt *projekt = nullptr);

// Abgasberechnung nach DIN EN 13384-1. Das Objekt des Prozesses
// (berechnung13384) rechnet mit der Feuerstaettenrechnung des Prozesses;
// ein Objekt mit eigener Feuerstaettenrechnung teilt mit keinem anderen
// Zustand und kann in einem eigenen Thread rechnen (Optimierungen). Alle
// Ergebnisse gehen in das Projekt des Laufs.
class Berechnung13384
{
    Q_DECLARE_TR_FUNCTIONS(Berechnung13384)
public:
    Berechnung13384();
    explicit Berechnung13384(BerechnungFST &feuerstaettenRechnung);
    Berechnung13384(const Berechnung13384 &) = delete;
    Berechnung13384 &operator=(const Berechnung13384 &) = delete;

    // Ein vollstaendiger Lauf auf projekt (ohne Angabe das Projekt des
    // Prozesses); optimierungslauf 1 aus den Optimierungen, sonst 0. true
    // nach einem fehlerfreien Lauf; sonst nennt die Fehlerliste des Projekts
    // mindestens einen Grund. Alle Ergebnisse gehen in dieses Projekt.
    bool berechnen(int optimierungslauf, Projekt &projekt);
    bool berechnen(int optimierungslauf);

    // Das Projekt des laufenden Laufs; ausserhalb eines Laufs das des
    // Prozesses (fuer einzelne Schritte aus Seiten und Tests).
    Projekt &projekt() const;

    // Fehlerliste des Projekts; vollstaendig = false prueft nur die
    // Ableitungen, die Einsatzrohr-Passung und die LAS-Schaechte.
    void fehlerlisteErstellen(bool vollstaendig);
    // Die Feuerstaette allein (ihre Seiten): auch ihre Werte der Datei
    // gegen die Tabelle der Wertebereiche; ein Wert ausserhalb rechnet nichts.
    void feuerstaetteFehlerliste();
    QString einsatzrohrPassungText();

    // Vorbereitung der Abschnitte
    void vorbereiten();
    bool vsAbschnittVorbereiten(int i);
    void schornsteinVorbereiten();
    // Anteile der Schornsteinabschnitte aus der Lage des Schornsteins (am
    // Gebaeude, im Freien), in %; im Gebaeude bleiben sie, wie sie sind. Die
    // Rechnung, die Seite des Abschnitts und das Oeffnen leiten sie gleich ab.
    static void anteileNachLage(Projekt &p);
    bool schAbschnittVorbereiten(int j);
    void vsWdwBerechnen(int i, double tGas, double alphaI);
    void schWdwBerechnen(int j, double tGas, double alphaI);
    void kopfdaemmungBerechnen();

    // Ganze Anlage, einmal durchgerechnet; false nur, wenn der LAS-Lauf
    // scheitert.
    bool anlageBerechnen();
    // Ganze Anlagenlaeufe im letzten berechnen() (die Nebenluftsuchen
    // rechnen die Anlage mehrmals)
    int anlagenLaeufe = 0;
    // Stueckrechnungen der LAS-Suchen im letzten berechnen()
    int lasStueckrechnungen = 0;

    // Suche der Nebenluft bei Strömungssicherung bzw. Nebenluftvorrichtung.
    bool stromsicherungBerechnen();
    bool nebenluftvorrichtungBerechnen();

    // Schornstein mit Einsatzrohr: Benutzer- und Rechenabschnitte tauschen.
    void einsatzrohrAbschnitteTauschen();

    // Was ein Lauf mit den Eingaben von projekt nimmt, an einer Kopie
    // bestimmt (projekt bleibt, wie es ist): der Widerstandsbeiwert der
    // Einfuehrung unter Winkel (aus den Querschnitten an der Stelle) und die
    // Gruppe, die die Nebenluftvorrichtung an ihrem Ort empfiehlt. Beim
    // Schornstein mit Einsatzrohr stroemt das Abgas im Rohr: beides nach
    // dessen Rechenabschnitten. So zeigen die Seiten die Werte der Rechnung.
    struct Vorlauf
    {
        bool eintrittGerechnet = false;   // false: die Abschnitte an der Einfuehrung lassen sich nicht vorbereiten
        double eintrittZeta = 0.0;
        int nlvGruppe = 0;
    };
    static Vorlauf vorlauf(const Projekt &projekt);
    // Der Waermedurchlasswiderstand eines Abschnitts von projekt
    // (Verbindungsstueck, Schornstein, Schacht eines Luft-Abgas-Systems),
    // mit dem ein Lauf auf einer Kopie rechnet: den einer Wand aus Schichten
    // oder aus einem Baustoff des Katalogs bestimmt erst die Rechnung aus
    // Querschnitt und Temperaturen. Haelt ein Eingabefehler den Lauf an, und
    // fuer eine Leitung, die nicht zu projekt gehoert, der gespeicherte.
    static double gerechneterWdW(const Projekt &projekt, const Leitung &abschnitt);

    // --- Wand, LAS, Zuluft, Einsatzrohr ---
    void wdwBerechnen(Leitung &leitung, double tGas, double tAussen, double alphaI, double alphaA);
    void lasAbschnittBerechnen(Leitung &abgasLeitung, Leitung &zuluftLeitung, int fall, bool loesen);
    // false nach lasAbschnittBerechnen, wenn eine Wand keinen bestimmbaren
    // Waermedurchlasswiderstand hat (WdW < 0) oder ein Ergebnis nicht endlich ist.
    bool lasAbschnittGueltig() const { return !lasUngueltig; }
    bool lasBerechnen(int fall, int nlvOrt);
    // Fuer Tests: die LAS-Suche entscheidet allein mit der Klammer, als
    // haetten schnelle Suche und gemeinsame Loesung keinen Zustand gefunden
    bool lasNurKlammer = false;
    bool zuluftleitungBerechnen(double tLuft);
    // false auch, wenn die Leitung keinen Abschnitt hat oder 4 Pa nie erreicht.
    bool luftleitungBerechnen(Luftleitung *leitung);
    void einsatzrohrSchichten();
private:
    bool lasUngueltig = false;
    // Fest zwischen den Stuecken eines Teils der LAS-Suche (siehe dort)
    struct LasTeil;
    // lasAbschnittBerechnen mit dem, was im Teil fest ist (teil)
    void lasAbschnittRechnen(Leitung &abgasLeitung, Leitung &zuluftLeitung, int fall, bool loesen, LasTeil &teil);
    // Startwerte der LAS-Suche aus dem letzten gelungenen Fall 0..2 dieses
    // Laufs: die Loesung (Lufttemperatur H am Geraeteende, J am anderen
    // Ende) und je Stueck die Mittel, mit denen es gerechnet wurde, jeweils
    // mit ihren Ableitungen nach H, t_e0 und den Umgebungstemperaturen des
    // waagerechten und senkrechten Teils. Nur innerhalb eines Laufs
    // (berechnen), und jeder beginnt ohne: sein Ergebnis haengt nur vom
    // Projekt ab; ein einzelner Aufruf ausserhalb rechnet ohne Startwerte.
    struct LasStartwerte
    {
        using Ableitung = std::array<double, 4>;
        struct Bezug
        {
            double H;
            double te0;
            double tuW;
            double tuS;
        };
        struct Stueck
        {
            Bezug bezug{};          // Stand, an dem die Ableitungen genommen sind
            double mitteA = 0.0;
            double mitteZ = 0.0;
            Ableitung dA{};
            Ableitung dZ{};
        };
        bool gueltig = false;
        Bezug bezug{};
        double J = 0.0;
        Ableitung dJ{};
        QVector<Stueck> stuecke;
    };
    LasStartwerte lasStart[3];
    int lasStartZuletzt = -1;
    bool lasWarmstart = false;
public:
    // --- Ende Wand, LAS, Zuluft, Einsatzrohr ---

    Gaszustand abgas;               // Abgasstrom, Abschnitt fuer Abschnitt
    Gaszustand zuluft;              // Zuluft eines Luft-Abgas-Systems
    double laengeSchornstein;       // m
    double laengeVerbindungsstueck; // m
    double laengeBisNLV;            // m, Geraet bis Nebenluftvorrichtung

    // Alle Ergebnisse eines gelungenen Laufs endlich
    static bool ergebnisseEndlich(const Projekt &projekt);
    // Die Meldungen der Pruefung der Projektdatei zu den Abschnitten der
    // Feuerstaette, ohne die, die gemeldet schon nennt. Ist eine da, rechnet
    // die Fehlerliste die Feuerstaette nicht; ihre Seiten rechnen ebenso
    // nichts (auch mit einem Wert, den der Datensatz nicht nehmen konnte und
    // anders haelt, etwa "inf" als 0).
    static QStringList feuerstaetteDateiMeldungen(Projekt &projekt, const QString &gemeldet = QString());
    // Die Befunde der Pruefung, die eine Rechnung sperren (ohne die der
    // Formulare), aufgefrischt, wo das Projekt es verlangt.
    static QVector<wb::Befund> rechnungsBefunde(Projekt &projekt);

private:
    BerechnungFST &fstRechnung;     // Feuerstaettenrechnung dieses Objekts
    // Befunde der Pruefung der Projektdatei (wb::dateiPruefen) der letzten
    // Fehlerliste; die Feuerstaette traegt ihre ein, die Liste danach den Rest.
    QVector<wb::Befund> dateiBefunde;
    int dateiEintraege = 0;             // davon Eintraege der Feuerstaette vorn in der Liste
    bool urteilFrisch = false;          // im Lauf: berechnen() hat das Urteil schon aufgefrischt
    bool feuerstaetteGeprueft = false;  // die Feuerstaette selbst ohne Fehler
    // Gelesene Wandschichten je Schichttext: Suchen, Wanditerationen und
    // die Laeufe der Schnellauswahl fragen dieselben Waende immer wieder.
    // Sie gelten, solange der Baustoffkatalog derselbe ist: wandKatalog
    // teilt seine Daten, jede Aenderung am Katalog trennt sie, und der
    // naechste Lauf beginnt leer (Aenderungen gelten sofort).
    QHash<QString, Wandschichten> wandschichten;
    QMap<qint32, NormBaustoff> wandKatalog;
    const Wandschichten &wandImLauf(const QString &schichten);
    // Wand einer Bauart aus einem Baustoff: eine Schicht der Manteldicke,
    // je Bezeichnung, Dicke und Baustoff der Bauart gemerkt (ohne den
    // Schichttext jedes Mal neu zu bilden).
    struct BaustoffWand
    {
        QString bezeichnung;
        double dicke;
        int baustoffIndex;
        Wandschichten wand;
    };
    QVector<BaustoffWand> baustoffWaende;
    const Wandschichten &baustoffWand(const QString &bezeichnung, double dicke, int baustoffIndex);
    void wandKatalogPruefen();
    // Bauart einer Wand: die Wandrechnung fragt dieselben wenigen Bauarten
    // in jeder Iteration. Gesucht wird im Katalog von jetzt; bauartKatalog
    // teilt seine Daten und haelt so die gemerkten Eintraege gueltig.
    QList<Bauart> bauartKatalog;
    std::array<const Bauart *, 4> gemerkteBauarten{};
    int naechsteBauart = 0;
    const Bauart &bauartDerWand(int index);
    Projekt *laufProjekt = nullptr;
    bool laufen(int optimierungslauf);
    // Alle Abschnitte fuer den Lauf vorbereiten (Geometrie, Uebergaenge,
    // Waende, Luft-Abgas-System, Werte am Stutzen); beim Schornstein mit
    // Einsatzrohr sind die Schornsteinabschnitte danach seine
    // Rechenabschnitte (*getauscht). false, wenn einer sich nicht
    // vorbereiten laesst.
    bool abschnitteVorbereiten(bool *getauscht);
    // Der Abschnitt am Ort der Nebenluftvorrichtung (im Lauf: beim
    // Schornstein mit Einsatzrohr ein Rechenabschnitt des Rohres)
    const Leitung *nlvOrt() const;
    // Geraet aus der Datenbank im Ueberdruckbetrieb
    bool ueberdruckGeraet() const;
    // PZe = P_B' + P_W' + Widerstand nach der Vorrichtung, mit den Raendern
    void nlvFoerderdruck(double pwStrich, double widerstandNach);
};

extern Berechnung13384 berechnung13384;

#endif // BERECHNUNG13384_H
