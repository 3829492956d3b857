#ifndef WERTEBEREICHE_H
#define WERTEBEREICHE_H

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <cstddef>
#include <limits>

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
struct Wertebereich
{
    int id;
    const char *abschnitt;
    const char *schluessel;
    const char *name;       // Feldname in Meldungen, uebersetzbar im Zusammenhang "Wertebereich"
    double min;
    double max;
    const char *einheit;    // "" fuer eine Zahl ohne Einheit
    double leerWert;
    const char *voraussetzung = "";

    // Endlich, im Bereich (Grenzen eingeschlossen) oder der Merker.
    bool gueltig(double wert) const
    {
        if (!std::isnan(leerWert) && wert == leerWert)
            return true;
        return std::isfinite(wert) && wert >= min && wert <= max;
    }

    // "Die Seite 1 des Querschnitts von -1 m liegt außerhalb des möglichen
    // Bereichs (0,01 bis 5 m)."
    QString meldung(double wert) const;
    // Der uebersetzte Feldname.
    QString feldName() const;
};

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
// vor dem Komma), ab fuenf Stellen vor dem Komma in Dreiergruppen mit
// geschuetztem Leerzeichen, ohne Exponent unter 10^15; nie "inf" oder "nan".
QString zahl(double x);

} // namespace wb

#endif // WERTEBEREICHE_H
