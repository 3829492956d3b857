#ifndef WERTEBEREICHE_H
#define WERTEBEREICHE_H

#include <QCoreApplication>
#include <QHash>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <limits>

namespace wb {

// Eine Zahl, die nicht 0 ist, aber unter der kleinsten normalen
// Gleitkommazahl liegt (etwa "1e-320"), ist keine Angabe, mit der sich
// rechnen liesse: sie gilt wie 0 - wo 0 abgelehnt wird oder "nicht
// gesetzt" heisst, auch sie. Jede Zahl aus einer Datei oder einem Feld geht
// beim Lesen und beim Urteil hier durch.
inline double winzigWieNull(double x)
{
    return std::fpclassify(x) == FP_SUBNORMAL ? 0.0 : x;
}

} // namespace wb

// Der plausible Bereich jeder Zahl, die eine Rechnung aus dem Projekt liest.
// Eine Zeile je Wert: das Eingabefeld der Seite nimmt Grenzen und Einheit von
// hier (bereichSetzen in widgets/combospinwgt.h), die Eingabepruefung der
// Rechnung urteilt mit derselben Zeile. Ein Wert aus einer Datei wird so
// genau wie ein getippter beurteilt: ausserhalb des Bereichs ist er ein
// Fehlereintrag, der Feld und Wert nennt, nie ein Ergebnis.
//
// abschnitt/schluessel: wo der Wert in der Projektdatei steht ("VS#",
// "SCH#" und "SCHER#" stehen fuer die nummerierten Abschnitte, "WKOHGR#"
// fuer die beiden Heizgasrohre WKOHGR1 und WKOHGR2, "WE" mit "-0" fuer den
// geschlossenen Betrieb); der Test der Bereiche verstellt ueber sie je Zeile
// einen Wert in einer Kopie eines Beispiels.
// leerWert: ein gespeicherter Merker ("nicht gesetzt", etwa 0 oder -1), der
// ausserhalb des Bereichs liegen darf; NaN, wo es keinen gibt.
// voraussetzung: Zeilen der Datei ("Schluessel=Wert", mit ";" getrennt),
// unter denen die Rechnung den Wert liest; sie stehen im selben Abschnitt,
// wenn nicht "Abschnitt:" davor steht. Leer, wenn sie ihn immer liest.
//
// art: Zahl, ganze Zahl (Anzahl, Auswahl aus einer Liste, Kennung 0/1) oder
// eine Schichtliste "Name:Dicke:...;..." (geprueft wird die Dicke).
// zaehlt: bei einer Anzahl, was sie zaehlt: Zeilen im selben Abschnitt
// ("Zeta#") oder Abschnitte neben ihm ("<VS#>"); stimmt sie mit dem, was in
// der Datei folgt, nicht ueberein, nennt die Pruefung beide Zahlen.
//
// Zeilen mit einer Konstanten (wb::Id) nehmen auch Eingabefelder und
// Datensaetze; die Zeilen dahinter (id wb::NurDatei) prueft nur die
// Pruefung der Datei (wb::dateiPruefen).
struct Wertebereich
{
    enum Art : unsigned char { Zahl, Ganz, Schichten };

    int id;
    const char *abschnitt;
    const char *schluessel;
    const char *name;       // Feldname in Meldungen, uebersetzbar im Zusammenhang "Wertebereich"
    double min;
    double max;
    const char *einheit;    // "" fuer eine Zahl ohne Einheit
    double leerWert;
    const char *voraussetzung = "";
    Art art = Zahl;
    const char *zaehlt = "";

    // Endlich, im Bereich (Grenzen eingeschlossen) oder der Merker; eine
    // ganze Zahl ohne Nachkommastellen.
    bool gueltig(double wert) const
    {
        wert = wb::winzigWieNull(wert);
        if (!std::isnan(leerWert) && wert == leerWert)
            return true;
        if (art == Ganz && std::isfinite(wert) && wert != std::floor(wert))
            return false;
        return std::isfinite(wert) && wert >= min && wert <= max;
    }

    // "Die Seite 1 des Querschnitts von -1 m liegt außerhalb des möglichen
    // Bereichs (0,01 bis 5 m)."
    QString meldung(double wert) const;
    // Der uebersetzte Feldname.
    QString feldName() const;
};

class Dateistruktur;

namespace wb {

constexpr double keinMerker = std::numeric_limits<double>::quiet_NaN();

// Eine Konstante je Zeile; die Reihenfolge ist die der Tabelle in
// wertebereiche.cpp (ein static_assert dort prueft sie). Neue Werte kommen
// in ihren Bereich.
enum Id : int {
    // Umgebung
    GeoHoehe,
    UmgTL,
    UmgTL4PzMax,
    UmgZulufttemperatur,
    UmgTuoFeucht,
    UmgTuoTrocken,
    UmgTub,
    UmgTuh,
    UmgTuu,
    UmgTuoGleFeucht5P,
    UmgTuoGleTrocken,
    UmgTubGle,
    UmgTuhGle,
    UmgTulGle5M,
    UmgTuuGle5M,
    UmgTuuGle5P,
    UmgTuoGegFeucht,
    UmgTuoGegTrocken,
    UmgTubGeg,
    UmgTuhGeg,
    UmgTulGeg5M,
    UmgTuuGeg5M,
    // Normvorgaben
    NormSE,
    NormSEUeberdruck,
    NormSH,
    NormSEB,
    NormSEZug,
    NormMaxTempAnbau,
    // Feuerstaette: Abgaswerte der Waermeerzeugung
    FstMab,
    FstTab,
    FstDp,
    FstDpu,
    FstStutzenAbm1,
    FstStutzenAbm2,
    // Druecke des Aufstellraums
    NormPBLvb,
    NormPBHzr,
    // Leitungen (Verbindungsstueck, Schornstein, Einsatzrohr)
    VSSeite1,
    VSSeite2,
    VSLaenge,
    VSHoehe,
    VSMantelDicke,
    VSWdW,
    VSWRauhigkeit,
    VSAnteileFrei,
    VSAnteileKalt,
    VSAnteileWarm,
    SchSeite1,
    SchSeite2,
    SchLaenge,
    SchHoehe,
    SchMantelDicke,
    SchWdW,
    SchWRauhigkeit,
    SchAnteileFrei,
    SchAnteileKalt,
    SchAnteileWarm,
    AnteileFreiProzent,
    AnteileKaltProzent,
    AnteileWarmProzent,
    SchWinkel,
    SchAntUeberTraufe,
    SchDaemmungLaenge,
    SchTur,
    SchMZetaWert,
    ERLaengeUnter,
    ERLaengeUeber,
    ERSeite1,
    ERSeite2,
    ERBauartDicke,
    ERDaemmungDicke,
    ERWdW,
    ERWRauhigkeit,
    // Nebenluftvorrichtung, Rauchsauger, Luft-Abgas-System
    NlvTNL,
    NlvRelFeuchte,
    NlvA0min,
    LasSenkSeite1,
    LasSenkSeite2,
    LasSenkMantelDicke,
    LasSenkWdW,
    LasSenkSeite1InnenA,
    LasSenkSeite2InnenA,
    LasSenkZwischenLaenge,
    LasWaagSeite1,
    LasWaagSeite2,
    LasWaagMantelDicke,
    LasWaagWdW,
    LasWaagSeite1InnenA,
    LasWaagSeite2InnenA,
    // Zuluftleitung
    ZLSeite1,
    ZLSeite2,
    ZLSeite1InnenA,
    ZLSeite2InnenA,
    ZLLaenge,
    ZLHoehe,
    // Ofen: Feuerraum, Zuege, Herd, Backofen, Warmluftofen, offener Kamin
    GoQN,
    GoAktiveOberflaeche,
    GoAbbrandzeit,
    GoLambda,
    GoBreite,
    GoTiefe,
    GoHoehe,
    G15QN,
    G15Speicherdauer,
    G15Breite,
    G15Tiefe,
    G15Hoehe,
    OkBreite,
    OkHoehe,
    OkTiefe,
    OkStutzenAbm1,
    OkStutzenAbm2,
    BoAbbrandzeit,
    BoBackraumTemp,
    BoLambda,
    BoBreite,
    BoTiefe,
    BoSpeichermasse,
    BoGewoelbeDicke,
    BoBackFlaeche,
    BoStutzenAbm1,
    BoStutzenAbm2,
    BoSeitenwandHoehe,
    BoGewoelbeHoehe,
    HeNennLeistung,
    HeAlpha,
    HeLambda,
    HeStutzenAbm1,
    HeStutzenAbm2,
    HeFlaechePlatteDirekt,
    HeFlaechePlatteIndirekt,
    HeFlaecheFRSeite,
    HeFlaecheZuegeSeite,
    HeFlaecheFronten,
    HeFlaecheBackfach,
    HeFlaecheSonst,
    HeInhaltWasserschiff,
    HeWasserLeistung,
    HeInhaltKessel,
    HeFlaecheKessel,
    HgrAbm1,
    HgrAbm2,
    HgrLaenge,
    HgrHoehe,
    LaiHeizlast,
    AbwTi,
    AbwTa,
    WkoProzentQL,
    // Zuege der Nachheizflaeche (tabellarisch und graphisch)
    ZugLaenge,
    ZugAbm1,
    ZugAbm2,
    ZugHoehe,
    ZugUmlenkungen,
    ZugProzentKachel,
    ZugProzentRueck,
    ZugUmdrehung,
    Anzahl
};

// Die Zeile zu einer Konstanten.
const Wertebereich &bereich(Id id);
// Alle Zeilen (fuer Tests, die die Tabelle abgehen).
const Wertebereich *alle(std::size_t *anzahl);

// Prueft einen Wert; ausserhalb des Bereichs haengt er die Meldung an
// fehlerText an (mit Zeilenumbruch, wie die pruefen()-Methoden der
// Datensaetze) und gibt false zurueck.
bool pruefen(Id id, double wert, QString &fehlerText);

// Zahl fuer Meldungen: deutsches Komma, sechs gueltige Stellen (jede Stelle
// vor dem Komma; eine Zahl mit hoechstens 15 gueltigen Stellen, wie man sie
// tippt, ganz), ab fuenf Stellen vor dem Komma in Dreiergruppen mit
// geschuetztem Leerzeichen, ohne Exponent unter 10^15, negativ mit dem
// Minuszeichen "−"; nie "inf" oder "nan".
QString zahl(double x);

// Die id der Zeilen, die keine Konstante haben
constexpr int NurDatei = -1;

// ---------------------------------------------------------------------------
// Die Werte einer Projektdatei gegen die Tabelle

// Ein Abschnitt eines Projekttexts: seine Marke, die umgebenden Marken und
// die Zeilen "Schluessel=Wert" (Schluessel bis zum ersten "=", ungetrimmt;
// Wert getrimmt; die letzte Zeile eines Schluessels gilt).
struct DateiAbschnitt
{
    struct Zeile
    {
        QString schluessel;
        int wertAnfang;   // Position des Werts im Text
        int wertLaenge;
    };
    QString name;      // Marke ohne Klammern: "VS0", "ZLAbschnitt"
    QString pfad;      // mit den umgebenden Marken: "Luftleitung/ZLAbschnitt"
    QString kennung;   // eindeutig im Text: "Luftleitung[0]/ZLAbschnitt[1]"
    QStringList marken;   // der Pfad Marke fuer Marke
    int eltern = -1;
    int nummer = 0;    // Ziffern am Ende der Marke (VS3: 3), sonst die wievielte ihres Namens
    int anfang = 0;    // Position der Marke im Text
    int ende = 0;      // Position der Schlussmarke (hinter dem letzten Wert)
    QVector<Zeile> zeilen;
    // Index der geltenden Zeile des Schluessels, -1 wenn er fehlt
    int zeile(const QString &schluessel) const;
    mutable QHash<QString, int> verzeichnis;   // zeile() in langen oder oft gefragten Abschnitten
    // ... und die Merkmale seiner Schluessel (Laenge, erstes und letztes
    // Zeichen): ein Schluessel, den der Abschnitt nicht hat, meist ohne Suche
    mutable quint64 merkmale[4] = {};
    mutable int fragen = 0;
};

// Ein Projekttext in Abschnitte zerlegt (Marken paarweise, auch verschachtelt).
class DateiBild
{
public:
    explicit DateiBild(const QString &text);
    const QString &text() const { return m_text; }
    const QVector<DateiAbschnitt> &abschnitte() const { return m_abschnitte; }
    // Der Wert einer Zeile; da: ob es sie gibt
    QString wert(int abschnitt, const QString &schluessel, bool *da = nullptr) const;
    QStringRef wertRef(const DateiAbschnitt::Zeile &z) const { return m_text.midRef(z.wertAnfang, z.wertLaenge); }
    // Erster Abschnitt, dessen Pfad auf muster endet ("#": Ziffern), -1 wenn keiner
    int finde(const QString &muster) const;
    // Der Abschnitt mit dieser Kennung (DateiAbschnitt::kennung), -1 wenn keiner
    int findeKennung(const QString &kennung) const;
    // Ob der Leser des Projekts (erste Marke bis letzte Schlussmarke, auch
    // mitten in einer Zeile) dieselben Abschnitte sieht: jede Marke auf
    // eigener Zeile, jeder Abschnitt mit seiner eigenen Schlussmarke
    // geschlossen, keine Schlussmarke ohne Abschnitt, kein Name einer Marke
    // noch einmal in einem Wert.
    bool eindeutig() const;
    // Wie viele Abschnitte diesen Namen tragen, gleich wo
    int anzahlMitNamen(const QString &name) const;
    // Stelle der ersten Marke tiefer als maxTiefe, -1 wenn keine
    int zuTief() const { return m_zuTief; }

private:
    QString m_text;
    QVector<DateiAbschnitt> m_abschnitte;
    mutable bool m_eindeutig = true;
    mutable bool m_namenGeprueft = false;
    QHash<QString, int> m_markenZeilen;   // Marken auf eigener Zeile je Name ("vs0", "/vs0")
    int m_zuTief = -1;
    mutable QHash<QString, int> m_gefunden;   // finde(muster)
    mutable QHash<QString, int> m_kennungen;  // findeKennung, klein geschrieben
    mutable QString m_letzteKennung;          // ... und die zuletzt gefragte
    mutable int m_letzterAbschnitt = -1;
    mutable QHash<QString, int> m_namen;      // anzahlMitNamen, klein geschrieben
};

// Alle Zeilen der Tabelle zu einem Schluessel in einem Abschnitt, ohne ihre
// Voraussetzungen; die erste, deren Voraussetzungen gelten (sonst nullptr:
// der Wert ist hier nicht in Gebrauch).
QVector<const Wertebereich *> zeilenFuer(const QString &pfad, const QString &schluessel);
// ... mit dem Pfad Marke fuer Marke (DateiAbschnitt::marken)
QVector<const Wertebereich *> zeilenFuer(const QStringList &marken, const QString &schluessel);
// Ob die Tabelle Zeilen zu einem Schluessel haben kann (ohne Speicher
// anzulegen; false: sicher keine, zeilenFuer gaebe nichts)
bool vielleichtInTabelle(const QStringRef &schluessel);
const Wertebereich *geltendeZeile(const DateiBild &bild, int abschnitt, const QString &schluessel);

// Abgeleitete Werte: beim Lesen oder vor jeder Rechnung aus anderen neu
// bestimmt, gespeichert wird der neue Wert; der Grund, sonst nullptr.
const char *abgeleitet(const QString &pfad, const QString &schluessel);

// Was eine Zeile ueber einen Text aus der Datei sagt: leer, wenn er gilt,
// sonst die Meldung (mit dem Text, wie er dasteht, und dem Bereich).
QString textPruefen(const Wertebereich &b, const QString &text);

// Werte der Datei, die ein Datensatz nicht so nehmen konnte, wie sie
// dastehen ("nan", "inf", leer, eine ganze Zahl ueber 2^31, eine Auswahl
// ausserhalb ihrer Liste, eine Anzahl, die mit dem Folgenden nicht
// stimmt). Das Speichern schreibt sie zurueck, wie sie gelesen wurden,
// solange der Wert seither nicht geaendert wurde; die Pruefung meldet sie.
// Was eine Anzahl ueber das Gelesene hinaus mitbringt (selten: ein
// Dateiwert ohne es legt nichts dafuer an)
struct DateiwertZusatz : QSharedData
{
    // Abschnitte ueber die groesste Anzahl hinaus, wie gelesen (oder die
    // Zeilen "Zeta%1" ueber "ZetaAnzahl": dann hinter der Anzahl)
    QString anhang;
    QString anhangNach;   // hinter den letzten Abschnitt dieses Musters ("SCH#")
    // Abschnitte, die die Datensaetze zur Anzahl schreiben, die die Datei
    // aber nicht auffuehrt (Kennung und Block, wie nach dem Lesen
    // geschrieben): das Speichern laesst sie weg, solange sie so bleiben.
    QStringList ohneKennung;
    QStringList ohneBlock;
    // Dateiwert::gelesenAls, stand, gezaehlt
    QString gelesenAls;
    QString stand;
    int gezaehlt = -1;
};

struct Dateiwert
{
    QString kennung;      // DateiAbschnitt::kennung
    QString schluessel;
    QString text;         // wie in der Datei
    // Wo die (letzte) Zeile des Schluessels in der Datei stand: Zeilen, die
    // das Schreiben am Ende ihres Abschnitts ergaenzt, in dieser Folge
    int stelle = -1;
    // ... und die Kopie, die der Leser nahm (die wievielte in text, ab 0)
    int gilt = -1;
    bool fehlte = false;  // der Datensatz schrieb die Zeile gar nicht
    // Wie ihn der Datensatz nach dem Lesen schrieb (leer: gar nicht)
    const QString &gelesenAls() const { return zusatz().gelesenAls; }
    void setzeGelesenAls(const QString &wert);
    // Ein Schluessel, den die Datei mehrmals nennt: der Wert nach dem
    // letzten Schritt des Programms (Lesen, Vorgaben, Rechnung). Aendert
    // ihn danach eine Eingabe, hat der Benutzer entschieden.
    const QString &stand() const { return zusatz().stand; }
    void setzeStand(const QString &wert);
    // Bei einer Anzahl: was die Datei wirklich auffuehrt (sonst -1)
    int gezaehlt() const { return zusatz().gezaehlt; }
    void setzeGezaehlt(int n);
    // (eine Datei kann Zehntausende Dateiwerte haben, meist doppelte
    // Schluessel, die kein Datensatz schreibt: was nicht jeder braucht, steht
    // im Zusatz, nur wo es ihn gibt; zusatz() ist sonst leer)
    const DateiwertZusatz &zusatz() const;
    DateiwertZusatz &zusatzAendern();

private:
    QSharedDataPointer<DateiwertZusatz> m_zusatz;
};
using Dateiwerte = QVector<Dateiwert>;

// Nach dem Lesen: datei, wie sie gelesen wurde, geschrieben, wie die
// Datensaetze sie danach schreiben. dateiwerteNoetig ist die schnelle
// Vorpruefung (nur dann ist das Schreiben zum Vergleich noetig).
bool dateiwerteNoetig(const Dateistruktur &datei);
Dateiwerte dateiwerteMerken(const Dateistruktur &datei, const QString &geschrieben);
// Nach den Vorgaben, die das Oeffnen ergaenzt (Projekt::vorgabenErgaenzen):
// sie gehoeren zum Lesen, was sie aus einem Wert machen, gilt als gelesen.
void dateiwerteAuffrischen(Dateiwerte &werte, const QString &geschrieben);
// Beim Schreiben: die Texte der Datei zurueck, wo der Wert unveraendert ist.
QString dateiwerteEinsetzen(const QString &text, const Dateiwerte &werte);

// Ein Fund der Pruefung: Abschnitt, Schluessel, Meldung. ersetzt: die
// Meldung, die der Datensatz fuer denselben Wert gaebe (er sieht statt des
// Texts, was er daraus gelesen hat); sie entfaellt.
struct Befund
{
    QString abschnitt;   // oberste Marke: "VS2", "Luftleitung"
    int nummer = 0;      // ihre Nummer
    QString pfad;
    QString schluessel;
    QString meldung;
    QString ersetzt;
    // Ein Wert, den keine Rechnung liest (Formulare, Erklaerungen, Masse
    // fuer Berichte): sein Formular nennt ihn, keine Rechnung sperrt er.
    bool formular = false;
    // Die Nummer des Unterabschnitts (der wievielte Zug einer
    // Nachheizflaeche, ab 0); -1 im obersten Abschnitt
    int teilNummer = -1;
    // Ein Schluessel zweimal: der Abschnitt (DateiAbschnitt::kennung)
    QString kennung;
    // Der ganze Abschnitt fehlt der Datei: was eine Pruefung an den
    // Vorgaben seines Datensatzes findet, sagt nichts darueber hinaus
    bool abschnittFehlt = false;
};

// Jeder Wert des Projekttexts mit einer Zeile, deren Voraussetzungen gelten,
// gegen seinen Bereich; dazu Anzahlen, die mit dem Folgenden nicht stimmen.
// projektText ohne die Dateiwerte: wo einer gilt (wie dateiwerteEinsetzen
// ihn einsetzt), urteilt die Pruefung ueber seinen Text.
QVector<Befund> dateiPruefen(const QString &projektText, const Dateiwerte &werte);

// Die Meldung einer Datei, die in Zeile zeile mitten im Abschnitt name endet
QString abgeschnittenMeldung(const QString &name, int zeile);
// Die Stelle des ersten Steuerzeichens ausser Tabulator, Wagenruecklauf und
// Zeilenvorschub in einer Zeile (-1: keines) und die Meldung dazu (leer: keines)
int steuerzeichenStelle(const QStringRef &zeile);
QString steuerzeichenMeldung(const QStringRef &zeile, int zeilenNr);
// Der Text ohne diese Steuerzeichen (so schreibt das Programm eine Datei)
QString ohneSteuerzeichen(const QString &text);
// Ein Schluessel, den die Datei in einem Abschnitt mit verschiedenen Werten
// mehrmals nennt: die Datensaetze schreiben ihn einmal; gespeichert werden
// wieder alle Zeilen, wie gelesen (als Dateiwert), solange der Wert seither
// nicht geaendert wurde - die Datei bleibt so abgelehnt wie vorher.
void doppelteMerken(Dateiwerte &werte, const Dateistruktur &datei, const QString &geschrieben);
// Ob ein Schluessel in einem Abschnitt zweimal dastehen darf: der Abschnitt
// schreibt ihn so (sein Datensatz liest beide Zeilen). Auch einen Wert, den
// das Programm ohnehin neu bestimmt, schreibt es einmal: zwei verschiedene
// Kopien davon sind ein Befund wie bei jedem Schluessel (sonst fiele eine
// beim Speichern ohne Frage weg). Je Abschnitt einmal angelegt (eine Datei
// kann darin Zehntausende Schluessel zweimal haben).
class DoppeltErlaubt
{
public:
    // abschnitt: sein Name
    explicit DoppeltErlaubt(const QString &abschnitt);
    bool operator()(const QString &schluessel) const;
    bool operator()(const QStringRef &schluessel) const;

private:
    QVector<const char *> m_schluessel;   // die der Abschnitt zweimal schreibt
};
// Ob jede Zeile der Tabelle zu einem Schluessel in einem Abschnitt (pfad
// wie DateiAbschnitt::pfad; zeilen: zeilenFuer) den Text zulaesst (ohne Zeile: ja)
bool textGiltIn(const QString &pfad, const QString &schluessel, const QStringRef &text);
bool textGiltFuer(const QVector<const Wertebereich *> &zeilen, const QStringRef &text);
// Von den Werten eines Schluessels, den ein Abschnitt mehrmals nennt, der,
// den der Leser nimmt: der letzte, den textGiltIn zulaesst, sonst der letzte
int geltendeKopie(const QString &pfad, const QString &schluessel, const QVector<QStringRef> &werte);
// Der Pfad einer Kennung ("Luftleitung[0]/ZLAbschnitt[1]": "Luftleitung/ZLAbschnitt")
QString kennungsPfad(const QString &kennung);
// Der Text eines Dateiwerts, wie das Lesen ihn nimmt: bei einem Schluessel,
// den die Datei mehrmals nennt (doppelteMerken), die geltende Kopie
QString geltenderText(const Dateiwert &d);
// Ziffern am Ende ("VS12": 12), -1 ohne
int nummerAmEnde(const QString &name);

// Ob ein Wert nur in Formularen und Berichten gebraucht wird (pfad wie
// DateiAbschnitt::pfad); zu welchem, sagt formularName.
bool nurFormular(const QString &pfad, const QString &schluessel);
QString formularName(const QString &pfad);

// Ein Text der Datei fuer eine Meldung: hoechstens die ersten 40 Zeichen,
// danach "..." und die Zahl aller Zeichen; Zeichen, die man nicht sieht
// (Steuerzeichen, Ersatzzeichen), mit ihrem Code ("[U+009D]").
QString zitat(const QString &text);

// Tiefer verschachtelt ist keine Projektdatei; ein tieferer Abschnitt
// beschaedigt sie (die Pruefung bleibt so linear in der Groesse der Datei).
constexpr int maxTiefe = 12;

// Ein oberster Abschnitt, den der Leser des Projekts kennt (die Nummer am
// Ende zaehlt nicht: "VS3" ist einer, ebenso "TAFData")
bool obersterAbschnitt(QStringRef name);

} // namespace wb

#endif // WERTEBEREICHE_H
