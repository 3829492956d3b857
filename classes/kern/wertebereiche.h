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
// abschnitt/schluessel: wo der Wert in der Projektdatei steht ("VS#" und
// "SCH#" stehen fuer VS0..VS4 und SCH0..SCH4, "WKOHGR#" fuer die beiden
// Heizgasrohre WKOHGR1 und WKOHGR2); der Test der Bereiche
// verstellt ueber sie je Zeile einen Wert in einer Kopie eines Beispiels.
// leerWert: ein gespeicherter Merker ("nicht gesetzt", etwa 0 oder -1), der
// ausserhalb des Bereichs liegen darf; NaN, wo es keinen gibt.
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
    // Normvorgaben
    // Feuerstaette: Abgaswerte der Waermeerzeugung
    FstDp,
    FstDpu,
    // Druecke des Aufstellraums
    NormPBLvb,
    NormPBHzr,
    // Leitungen (Verbindungsstueck, Schornstein, Einsatzrohr)
    LeitungLaenge,
    // Nebenluftvorrichtung, Rauchsauger, Luft-Abgas-System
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
    HeNennLeistung,
    HeAlpha,
    HeLambda,
    HeStutzenAbm1,
    HeStutzenAbm2,
    HgrAbm1,
    HgrAbm2,
    HgrLaenge,
    HgrHoehe,
    LaiHeizlast,
    AbwTi,
    AbwTa,
    WkoProzentQL,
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

// Zahl fuer Meldungen: deutsches Komma, hoechstens sechs gueltige Stellen,
// nie "inf" oder "nan".
QString zahl(double x);

} // namespace wb

#endif // WERTEBEREICHE_H
