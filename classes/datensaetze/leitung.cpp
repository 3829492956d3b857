/*
 * Models one section of a flue gas or combustion air path: its entered geometry and wall, its file
 * form, its plausibility check and its part of the report. Reading first picks the relevant lines,
 * fills the input fields from them and then clears the calculated values, so results have to be
 * computed again after each load. The cross-section methods turn form and widths into hydraulic
 * diameters, areas and perimeters. For an annular gap the contour and roughness of the inner pipe
 * are copied in from another section beforehand. The report methods replace placeholders in a
 * template and mark values that exist only after a calculation.
 */
#include "datensaetze/leitung.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "aufbau/normbaustoff.h"
#include "datensaetze/bauart.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"

namespace {

// Rauigkeit einer Zeile der Kanalwerkstoff-Tabelle; ein Index aus der Datei
// ausserhalb der Tabelle gilt als der Standardwerkstoff.
double tabellenRauhigkeit(int index)
{
    // The index may come unchecked from a file through lesen, so it is bounded here, right before
    // the table access. Callers can therefore pass Rauhigkeit or RauhigkeitInnenA as stored.
    if (index < 0 || index >= anzahlRauhigkeiten)
        index = standardRauhigkeitIndex;
    return rauhigkeitWerte[index];
}

// The last argument 0 sets no minimum number of decimals, whereas the lengths in the report pass 2
// there to keep texts like "8,00".
QString n(double x, int stellen)
{
    return zahlTextKomma(x, stellen, 0);
}

} // namespace

Leitung::Leitung()
    : art(ArtVerbindungsstueck),
      nummer(0),
      Bauart(0),
      Form(0),
      Seite1(0.0),
      Seite2(0.0),
      Laenge(0.0),
      Hoehe(0.0),
      Rauhigkeit(0),
      WRauhigkeit(0.0),
      WdW(0.0),
      MantelDicke(0.0),
      Uebergang(0),
      AnteileFrei(0.0),
      AnteileKalt(0.0),
      AnteileWarm(0.0),
      anteilAufstellraum(0.0),
      AnteileProzent(false),
      istEinzelSchichten(false),
      istSystem(false),
      FormInnenA(0),
      Seite1InnenA(0.0),
      Seite2InnenA(0.0),
      RauhigkeitInnenA(0),
      WRauhigkeitInnenA(0.0),
      ZwischenLaenge(0.0),
      isFormChanged(false),
      isRauigkeitChanged(false),
      istInnenSystem(false),
      istWdWZungeGleichSchacht(true),
      istSystemInLuftSchacht(false),
      aeltereWand(false),
      zetaUebergang(0.0),
      Dh(0.0),
      DhA(0.0),
      Flaeche(0.0),
      Umfang(0.0),
      DhI(0.0),
      DhInnenA(0.0),
      FlaecheInnenA(0.0),
      UmfangIA(0.0),
      tub(15.0f),
      tuh(20.0f),
      tul(0.0f),
      tuu(0.0f),
      tu(15.0f),
      AlphaAussen(0.0),
      rauhigkeitVorgegeben(false),
      wdwTemperaturabhaengig(false),
      bezugslaenge(0.0)
{
    // The initialiser list does not name gas, tud and druecke; this call brings them to their
    // start values too.
    ergebnisseZuruecksetzen();
}

// Touches calculated values only. Dh and DhA are left alone on purpose of order: they are stored
// in the file, and lesen calls this method after it has read them.
void Leitung::ergebnisseZuruecksetzen()
{
    zetaUebergang = 0.0;
    Flaeche = 0.0;
    Umfang = 0.0;
    DhI = 0.0;
    DhInnenA = 0.0;
    FlaecheInnenA = 0.0;
    UmfangIA = 0.0;
    AlphaAussen = 0.0;
    // Ambient temperatures in °C that hold until a calculation sets them; the same numbers stand
    // in the constructor's list and have to stay equal to these.
    tub = 15.0f;
    tuh = 20.0f;
    tul = 0.0f;
    tuu = 0.0f;
    tu = 15.0f;
    for (Gaszustand &g : gas)
        g.zuruecksetzen();
    for (double &t : tud)
        t = 0.0;
    for (double &p : druecke)
        p = 0.0;
}

// Writes the input fields plus Dh and DhA as key lines. Every key written here must also be known
// to gelesen and read in lesen, otherwise the value is lost on the next load.
QString Leitung::schreiben() const
{
    using namespace Schluessel;
    // Texte (Schichtaufbau, Hersteller, Typ) stehen in einer Zeile; hier
    // wird jedes "\r" und "\n" fuer sich ein Blank. Spitze Klammern werden
    // maskiert: ein "</WE>" im Typ beendete sonst beim Lesen einen frueheren
    // Abschnitt.
    QString s;
    // Eine eigene Wand bleibt, wie die aeltere Datei sie fuehrte: ohne
    // Bauart (eine "Bauart=0" fehlte beim naechsten Lesen)
    if (!hatEigeneWand())
        s += wertZeile("Bauart", Bauart);
    s += wertZeile("Form", Form);
    s += wertZeile("Seite1", Seite1);
    s += wertZeile("Seite2", Seite2);
    s += wertZeile("Dh", Dh);
    s += wertZeile("DhA", DhA);
    s += wertZeile("Laenge", Laenge);
    s += wertZeile("Hoehe", Hoehe);
    s += wertZeile("Rauhigkeit", Rauhigkeit);
    s += wertZeile("WRauhigkeit", WRauhigkeit);
    s += wertZeile("WdW", WdW);
    // Written under the newer key only. A line "Wange" would make lesen set aeltereWand and so let
    // a section without a Bauart pass as an own wall.
    s += wertZeile("MantelDicke", MantelDicke);
    s += wertZeile("Uebergang", Uebergang);
    s += wertZeile("AnteileFrei", AnteileFrei);
    s += wertZeile("AnteileKalt", AnteileKalt);
    s += wertZeile("AnteileWarm", AnteileWarm);
    // Belongs to the three shares above: without it 50 could mean 50 % or 50 m.
    s += wertZeile("AnteileProzent", AnteileProzent);
    // The individual resistances contribute their own numbered lines, which gelesen recognises by
    // number and not through its list of names.
    s += einzelWiderstaende.schreiben();
    s += wertZeile("istEinzelSchichten", istEinzelSchichten);
    s += wertZeile("EinzelSchichten", textZeileJeZeichen(EinzelSchichten));
    s += wertZeile("istSystem", istSystem);
    s += wertZeile("Hersteller", textZeileJeZeichen(Hersteller));
    s += wertZeile("Typ", textZeileJeZeichen(Typ));
    s += wertZeile("FormInnenA", FormInnenA);
    s += wertZeile("Seite1InnenA", Seite1InnenA);
    s += wertZeile("Seite2InnenA", Seite2InnenA);
    s += wertZeile("RauhigkeitInnenA", RauhigkeitInnenA);
    s += wertZeile("WRauhigkeitInnenA", WRauhigkeitInnenA);
    s += wertZeile("ZwischenLaenge", ZwischenLaenge);
    s += wertZeile("isFormChanged", isFormChanged);
    s += wertZeile("isRauigkeitChanged", isRauigkeitChanged);
    s += wertZeile("istInnenSystem", istInnenSystem);
    s += wertZeile("istWdWZungeGleichSchacht", istWdWZungeGleichSchacht);
    s += wertZeile("istSystemInLuftSchacht", istSystemInLuftSchacht);
    return s;
}

// Returns the indices of the lines that lesen evaluates: first the known keys in file order, then
// the individual resistances by ascending number, at most maxAnzahl of them. A second pass over
// the lines is made only if numbers from maxAnzahl upwards occur and places are still free.
QVector<int> Leitung::gelesen(const QVector<QStringRef> &zeilen)
{
    // A key missing from this list never reaches the table in lesen and reads there as 0, empty or
    // false. "Wange" and the keys ending in M are listed for older files, although schreiben does
    // not produce them.
    static const Schluessel::Auswahl namen(
        {"Bauart", "Form", "Seite1", "Seite2", "Dh", "DhA", "Laenge", "Hoehe", "Rauhigkeit", "WRauhigkeit", "WdW",
         "MantelDicke", "Wange", "AnteileFrei", "AnteileKalt", "AnteileWarm", "AnteileFreiM", "AnteileKaltM",
         "AnteileWarmM", "AnteileProzent", "Uebergang", "istEinzelSchichten", "EinzelSchichten", "istSystem",
         "Hersteller", "Typ", "RauhigkeitInnenA", "WRauhigkeitInnenA", "FormInnenA", "Seite1InnenA", "Seite2InnenA",
         "ZwischenLaenge", "isFormChanged", "isRauigkeitChanged", "istInnenSystem", "istWdWZungeGleichSchacht",
         "istSystemInLuftSchacht", "ZetaAnzahl"});
    // Von den Einzelwiderstaenden je Nummer unter maxAnzahl ihre letzte
    // Zeile, in einem Feld nach der Nummer (ohne zu sortieren: gleich, wie
    // viele es sind und wie sie stehen)
    constexpr int grenze = EinzelWiderstaende::maxAnzahl;
    QVector<int> liste;
    QVector<int> unten;
    int untenAnzahl = 0;
    bool oben = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringRef &z = zeilen.at(i);
        // The position is -1 without an equals sign and 0 with an empty key; both cases are
        // skipped.
        const int gleich = z.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            continue;   // ohne Schluessel zaehlt die Zeile nicht
        const int nummer = EinzelWiderstaende::nummer(z.left(gleich));
        if (nummer >= grenze) {
            // Only noted for now, because how many places are left is known once all lines have
            // been seen.
            oben = true;
        } else if (nummer >= 0) {
            // The array is created with the first resistance, so a section without any costs no
            // allocation and the loop further down runs over nothing.
            if (unten.isEmpty())
                unten.fill(-1, grenze);
            // Must run before the entry is overwritten, since -1 marks a number not seen yet. If
            // number 3 occurs twice, it counts once and its later line stays.
            untenAnzahl += unten.at(nummer) < 0 ? 1 : 0;
            unten[nummer] = i;   // eine spaetere Zeile derselben Nummer gilt
        } else if (namen(z.left(gleich))) {
            liste.append(i);
        }
    }
    for (int zeile : qAsConst(unten))
        if (zeile >= 0)
            liste.append(zeile);
    // Nummern ab maxAnzahl nur, wo darunter weniger stehen: die kleinsten,
    // die noch fehlen, je mit ihrer letzten Zeile (die Auswahl bleibt so
    // klein wie das, was fehlt)
    const int fehlen = grenze - untenAnzahl;
    // Without high numbers, or with all places taken by low ones, the list is already complete.
    if (!oben || fehlen <= 0)
        return liste;
    // Ordered by number, so the last entry is the largest and the first to be dropped.
    std::map<int, int> auswahl;   // Nummer -> letzte Zeile
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringRef &z = zeilen.at(i);
        const int gleich = z.indexOf(QLatin1Char('='));
        const int nummer = gleich > 0 ? EinzelWiderstaende::nummer(z.left(gleich)) : -1;
        // Also skips the -1 of lines that hold no resistance.
        if (nummer < grenze)
            continue;
        if (int(auswahl.size()) < fehlen) {
            // While places are free every number is accepted; a repeated one replaces its line
            // without using another place.
            auswahl[nummer] = i;
        } else if (nummer <= auswahl.rbegin()->first) {
            // Example with two free places and the numbers maxAnzahl+5, +1, +3: the first two fill
            // the map, +3 is smaller than +5, goes in, and +5 is dropped. Once the map is full its
            // largest number never grows, so a dropped number cannot come back with an outdated
            // line.
            auswahl[nummer] = i;
            if (int(auswahl.size()) > fehlen)
                auswahl.erase(std::prev(auswahl.end()));
        }
    }
    for (const auto &eintrag : auswahl)
        liste.append(eintrag.second);
    return liste;
}

// Replaces the input fields by the values in the lines and always returns 0. Range checks are left
// to pruefen; only Uebergang is limited to its four values at once.
int Leitung::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    // Zeilen ohne "=" zaehlen hier nicht: sie setzten sonst Schluessel wie
    // "Wange" und zaehlten bei der Obergrenze der Einzelwiderstaende mit.
    QVector<QStringRef> alle;
    alle.reserve(zeilen.size());
    // The references point into the strings of the caller's list, so they must not outlive it;
    // here they are used up within the call.
    for (const QString &z : zeilen)
        alle.append(QStringRef(&z));
    QStringList genommen;
    for (int i : gelesen(alle))
        genommen.append(zeilen.at(i));
    const Tabelle m = tabelleNurMitGleich(genommen);

    // Fehlende Schluessel ergeben 0, leeren Text oder falsch.
    Bauart = ganzzahl(m, "Bauart");
    Form = ganzzahl(m, "Form");
    Seite1 = zahl(m, "Seite1");
    Seite2 = zahl(m, "Seite2");
    Dh = zahl(m, "Dh");
    DhA = zahl(m, "DhA");
    Laenge = zahl(m, "Laenge");
    Hoehe = zahl(m, "Hoehe");
    Rauhigkeit = ganzzahl(m, "Rauhigkeit");
    WRauhigkeit = zahl(m, "WRauhigkeit");
    WdW = zahl(m, "WdW");
    MantelDicke = zahl(m, "MantelDicke");
    // Aeltere Dateien: Wanddicke hiess "Wange".
    if (m.contains(QStringLiteral("Wange")))
        MantelDicke = zahl(m, "Wange");
    // Eine Bauart nennen erst neuere Dateien; in aelteren war der
    // Widerstand die Wand (hatEigeneWand).
    aeltereWand = !m.contains(QStringLiteral("Bauart")) || m.contains(QStringLiteral("Wange"));

    AnteileFrei = zahl(m, "AnteileFrei");
    AnteileKalt = zahl(m, "AnteileKalt");
    AnteileWarm = zahl(m, "AnteileWarm");
    // The presence of this key marks the older format with two sets of shares. Laenge has to be
    // read before this block, as metres are converted with it.
    if (m.contains(QStringLiteral("AnteileFreiM"))) {
        // Aeltere Dateien: Anteile in Prozent und zusaetzlich in Metern.
        const double fm = zahl(m, "AnteileFreiM");
        const double km = zahl(m, "AnteileKaltM");
        const double wm = zahl(m, "AnteileWarmM");
        // One percentage above 0 is enough to treat the section as entered in percent; the metre
        // values then serve only to fill percentages that are 0.
        if (AnteileFrei > 0.0 || AnteileKalt > 0.0 || AnteileWarm > 0.0) {
            AnteileProzent = true;
            // Guards the divisions; without a length the missing percentages stay 0. Example:
            // length 8 m, cold share 0 % but 2 m gives 2 / 8 * 100 = 25 %.
            if (Laenge > 0.0) {
                if (AnteileFrei == 0.0 && fm > 0.0)
                    AnteileFrei = fm / Laenge * 100.0;
                if (AnteileKalt == 0.0 && km > 0.0)
                    AnteileKalt = km / Laenge * 100.0;
                if (AnteileWarm == 0.0 && wm > 0.0)
                    AnteileWarm = wm / Laenge * 100.0;
            }
        } else {
            // All percentages are 0, so the metre values become the shares, even if they are 0 as
            // well.
            AnteileFrei = fm;
            AnteileKalt = km;
            AnteileWarm = wm;
            AnteileProzent = false;
        }
    } else {
        AnteileProzent = flag(m, "AnteileProzent");
    }

    // 0 gerade, 1..3 Konus 90°/60°/30°; Unbekanntes gilt als gerade.
    Uebergang = index(m, QStringLiteral("Uebergang"), 4, 0);
    // Gets the table built from the selected lines, so it sees no more than maxAnzahl different
    // resistances.
    einzelWiderstaende.lesen(m);

    istEinzelSchichten = flag(m, "istEinzelSchichten");
    // Undoes the masking of angle brackets from schreiben; the same goes for Hersteller and Typ.
    EinzelSchichten = demaskiert(m.value(QStringLiteral("EinzelSchichten")));
    istSystem = flag(m, "istSystem");
    Hersteller = demaskiert(m.value(QStringLiteral("Hersteller")));
    Typ = demaskiert(m.value(QStringLiteral("Typ")));
    RauhigkeitInnenA = ganzzahl(m, "RauhigkeitInnenA");
    WRauhigkeitInnenA = zahl(m, "WRauhigkeitInnenA");
    FormInnenA = ganzzahl(m, "FormInnenA");
    Seite1InnenA = zahl(m, "Seite1InnenA");
    Seite2InnenA = zahl(m, "Seite2InnenA");
    ZwischenLaenge = zahl(m, "ZwischenLaenge");
    isFormChanged = flag(m, "isFormChanged");
    isRauigkeitChanged = flag(m, "isRauigkeitChanged");
    istInnenSystem = flag(m, "istInnenSystem");
    // Fehlt der Schluessel, bleibt die Kennung wie sie war.
    if (m.contains(QStringLiteral("istWdWZungeGleichSchacht")))
        istWdWZungeGleichSchacht = flag(m, "istWdWZungeGleichSchacht");
    istSystemInLuftSchacht = flag(m, "istSystemInLuftSchacht");

    // Results of an earlier calculation do not belong to the newly read input. Dh and DhA keep the
    // values from the file until querschnittBerechnen sets them.
    ergebnisseZuruecksetzen();
    return 0;
}

// Returns true if something is wrong, not if all is well. The messages are collected in
// fehlerText, one per line, so that the user sees all of them at once.
bool Leitung::pruefen(const Projekt *projekt)
{
    // All later checks append, so messages from a previous call would otherwise remain and keep
    // the result true.
    fehlerText.clear();

    // Bei nebenliegenden bzw. getrennt gefuehrten LAS-Teilen hat der
    // Schacht keine eigene Wand und kein System zu pruefen.
    const int schBauart = Projekt::oder(projekt).schornstein.Bauart;
    bool wandPruefen = true;
    if (art == ArtLASSenkrecht && (schBauart == 4 || schBauart == 5))
        wandPruefen = false;
    if (art == ArtLASWaagerecht && (schBauart == 4 || schBauart == 2))
        wandPruefen = false;

    // Wertebereiche der Art; Anzahl: die Art hat den Wert nicht
    const Bereiche b = bereiche(art);
    // false, wenn der Wert ausserhalb seines Bereichs liegt (dann mit Meldung)
    auto imBereich = [this](wb::Id id, double wert) {
        // A value the section type does not have counts as in range, so the calling conditions
        // need no special case; otherwise wb::pruefen adds its own message to fehlerText.
        return id == wb::Anzahl || wb::pruefen(id, wert, fehlerText);
    };

    if (wandPruefen) {
        if (istSystem && (Hersteller.isEmpty() || Typ.isEmpty()))
            fehlerText += tr("Auswahl aus der Datenbank fehlerhaft\n");
        if (istEinzelSchichten && EinzelSchichten.isEmpty())
            fehlerText += tr("Auswahl Einzelschichten fehlerhaft\n");
        if (bauartFehlt())
            fehlerText += tr("die Bauart fehlt\n");
        // The test for 0 comes after the range test, so a value out of range gets one message and
        // not a second one about being missing. The widths below follow the same pattern.
        if (imBereich(b.mantelDicke, MantelDicke) && MantelDicke == 0.0)
            fehlerText += tr("die Manteldicke fehlt\n");
        if (istSystem) {
            // sonst rechnet der Lauf sie aus Bauart oder Schichten neu
            imBereich(b.wdw, WdW);
            imBereich(b.wRauhigkeit, WRauhigkeit);
        }
    }
    if (imBereich(b.seite1, Seite1) && Seite1 == 0.0)
        fehlerText += tr("die lichte Weite 1 fehlt\n");
    // The second width is required only for forms above 1; its range is checked for every form.
    if (imBereich(b.seite2, Seite2) && Form > 1 && Seite2 == 0.0)
        fehlerText += tr("die lichte Weite 2 fehlt\n");
    // Without a manual change these widths are derived from the inner pipe in
    // innenrohrUebernehmen, so only entered ones are checked.
    if (isFormChanged) {
        imBereich(b.seite1InnenA, Seite1InnenA);
        imBereich(b.seite2InnenA, Seite2InnenA);
    }
    imBereich(b.zwischenLaenge, ZwischenLaenge);

    if (art != ArtLASSenkrecht && art != ArtLASWaagerecht) {
        const bool laengeOk = imBereich(b.laenge, Laenge);
        const bool hoeheOk = imBereich(b.hoehe, Hoehe);
        // Anteile in % oder in m (dann bis zur groessten Laenge der Art)
        const wb::Id frei = AnteileProzent ? wb::AnteileFreiProzent : b.anteileFrei;
        const wb::Id kalt = AnteileProzent ? wb::AnteileKaltProzent : b.anteileKalt;
        const wb::Id warm = AnteileProzent ? wb::AnteileWarmProzent : b.anteileWarm;
        bool anteileOk = imBereich(frei, AnteileFrei);
        // The range call stands before the previous result. The other way round, the short-circuit
        // would suppress the messages for the cold and warm share as soon as one share was wrong.
        anteileOk = imBereich(kalt, AnteileKalt) && anteileOk;
        anteileOk = imBereich(warm, AnteileWarm) && anteileOk;
        // All four parts must have the same unit, metres or percent, depending on AnteileProzent.
        // The part in the installation room counts although it has no range of its own.
        const double summe = AnteileFrei + AnteileKalt + AnteileWarm + anteilAufstellraum;
        // The height is compared by its absolute value, because a falling section has a negative
        // one: with length 2 m a height of -3 m is rejected just like +3 m.
        if (Laenge == 0.0)
            fehlerText += tr("die gestreckte Länge fehlt\n");
        else if (laengeOk && hoeheOk && std::fabs(Hoehe) > Laenge)
            fehlerText += tr("die wirksame Höhe ist größer als die gestreckte Länge\n");
        if (!laengeOk || !anteileOk) {
            // eine Summe aus Werten ausserhalb ihres Bereichs sagt nichts
        } else if (AnteileProzent) {
            if (summe > 100.0)
                fehlerText += tr("die Summe der Anteile ist größer als 100 %\n");
        } else if (summe - Laenge > 0.0001) {
            // The tolerance of 0.0001 m absorbs binary rounding: 0.1 + 0.2 is slightly more than
            // 0.3 and must not fail against a length of 0.3 m.
            fehlerText += tr("die Summe der Anteile ist größer als die gestreckte Länge\n");
        }
    }
    return !fehlerText.isEmpty();
}

// Maps a section type to the range of each field. The entries are assigned by position, so their
// order must follow the members of Bereiche: widths, length, height, wall, the three shares, inner
// contour, intermediate length.
Leitung::Bereiche Leitung::bereiche(ArtDerLeitung art)
{
    constexpr wb::Id keiner = wb::Anzahl;
    switch (art) {
    case ArtSchornstein:
        return {wb::SchSeite1, wb::SchSeite2, wb::SchLaenge, wb::SchHoehe, wb::SchMantelDicke, wb::SchWdW,
                wb::SchWRauhigkeit, wb::SchAnteileFrei, wb::SchAnteileKalt, wb::SchAnteileWarm, keiner, keiner,
                keiner};
    case ArtVerbindungsstueck:
        return {wb::VSSeite1, wb::VSSeite2, wb::VSLaenge, wb::VSHoehe, wb::VSMantelDicke, wb::VSWdW,
                wb::VSWRauhigkeit, wb::VSAnteileFrei, wb::VSAnteileKalt, wb::VSAnteileWarm, keiner, keiner, keiner};
    case ArtLASSenkrecht:
        return {wb::LasSenkSeite1, wb::LasSenkSeite2, keiner, keiner, wb::LasSenkMantelDicke, wb::LasSenkWdW,
                keiner, keiner, keiner, keiner, wb::LasSenkSeite1InnenA, wb::LasSenkSeite2InnenA,
                wb::LasSenkZwischenLaenge};
    case ArtLASWaagerecht:
        return {wb::LasWaagSeite1, wb::LasWaagSeite2, keiner, keiner, wb::LasWaagMantelDicke, wb::LasWaagWdW,
                keiner, keiner, keiner, keiner, wb::LasWaagSeite1InnenA, wb::LasWaagSeite2InnenA, keiner};
    }
    // Reached only by a value outside the four types; no range is checked then.
    return {keiner, keiner, keiner, keiner, keiner, keiner, keiner, keiner, keiner, keiner, keiner, keiner, keiner};
}

// The transition resistance is a result and is 0 before a calculation, so until then the sum
// covers the entered resistances alone. Negative values are not added.
double Leitung::summeZeta() const
{
    double summe = einzelWiderstaende.summeZeta();
    if (zetaUebergang > 0.0)
        summe += zetaUebergang;
    return summe;
}

double Leitung::rauhigkeit() const
{
    // A system or a preset roughness brings its own number; in all other cases the table row
    // decides. With layers, Rauhigkeit must therefore already hold the index found by
    // rauhigkeitIndex.
    const double eigene = (istSystem || rauhigkeitVorgegeben) ? WRauhigkeit
                                                              : tabellenRauhigkeit(Rauhigkeit);
    if (art != ArtLASSenkrecht && art != ArtLASWaagerecht)
        return eigene;
    // Ringspalt: es zaehlt die rauere der beiden Flaechen.
    const double innen = istInnenSystem ? WRauhigkeitInnenA : tabellenRauhigkeit(RauhigkeitInnenA);
    // Example: 0.002 on the inner pipe and 0.005 on the shaft wall give 0.005.
    return innen > eigene ? innen : eigene;
}

// Roughness that this section, as inner pipe, presents to the annular gap around it. If a system
// states no separate outer value, the one of its inside is used.
double Leitung::wertRauhigkeitInnenA() const
{
    if (istSystem && WRauhigkeitInnenA > 0.0)
        return WRauhigkeitInnenA;
    return WRauhigkeit;
}

// Table row for the inner surface of this section, used by innenrohrUebernehmen on the inner pipe.
// The last branch may return an index outside the table, which tabellenRauhigkeit catches.
int Leitung::rauhigkeitIndex() const
{
    if (istEinzelSchichten) {
        // Die Innenflaeche ist die erste Schicht: Schichtaufbauten laufen von
        // innen nach aussen (so rechnet auch der Waermedurchlasswiderstand).
        const QStringList schichten = EinzelSchichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A text that is empty or consists only of semicolons yields no layer; taking the first
        // one would then be an invalid access.
        if (schichten.isEmpty())
            return standardRauhigkeitIndex;
        const NormBaustoff b = BaustoffKatalog::instanz()->baustoffAusSchicht(schichten.first());
        // A negative index means that the material brings no roughness.
        return b.Rauhigkeit >= 0 ? b.Rauhigkeit : standardRauhigkeitIndex;
    }
    // A system has no table row; its number travels separately through wertRauhigkeitInnenA.
    if (istSystem)
        return standardRauhigkeitIndex;
    return Rauhigkeit;
}

// True for a section from an older file whose thermal resistance alone describes the wall. Example
// with WdW 0.12: without a line "Bauart" it is an own wall, with "Bauart=0" and no "Wange" it is a
// missing Bauart.
bool Leitung::hatEigeneWand() const
{
    return aeltereWand && Bauart <= 0 && !istEinzelSchichten && !istSystem && WdW > 0.0;
}

// Applies to every new section too, as the constructor starts with Bauart 0; it ends with the
// choice of a Bauart, layers or a system.
bool Leitung::bauartFehlt() const
{
    return Bauart <= 0 && !istEinzelSchichten && !istSystem && !hatEigeneWand();
}

// Layers and systems are not considered here, so callers have to sort those out first. The two
// tests before the catalogue keep indices of 0 or less from being looked up.
QString Leitung::bauartName() const
{
    if (hatEigeneWand())
        return tr("eigene Wand, Wärmedurchlasswiderstand %1 m²K/W").arg(n(WdW, 3));
    if (bauartFehlt())
        return tr("Bauart fehlt");
    return BauartKatalog::instanz()->bauart(Bauart).Bezeichnung;
}

// Plain text version of the wall; the order layers, system, Bauart is the same as in
// ersetzeEingabePlatzhalter and should stay so. Chimneys show metres, other sections millimetres:
// 0.002 becomes 2 mm.
QString Leitung::wandText() const
{
    if (istEinzelSchichten)
        return aufbauText(EinzelSchichten, QStringLiteral(" + "));
    if (istSystem)
        return Hersteller + QStringLiteral(", ") + Typ;
    if (bauartFehlt())
        return bauartName();
    if (art == ArtSchornstein)
        return tr("%1, Wangendicke %2 m").arg(bauartName(), n(MantelDicke, 3));
    return tr("%1, Manteldicke %2 mm").arg(bauartName(), n(MantelDicke * 1000.0, 1));
}

// Takes resistance and thickness from the catalogue row and drops the system data. The index
// Bauart is not set here; the caller must do that, or bauartName would name a different wall. The
// leading colons pick the type, since the member of the same name hides it.
void Leitung::katalogwandUebernehmen(const ::Bauart &zeile)
{
    istEinzelSchichten = false;
    istSystem = false;
    WdW = zeile.WDW;
    MantelDicke = zeile.Wangendicke;
    Hersteller.clear();
    Typ.clear();
}

// Not a mere query: with layers it also overwrites MantelDicke with their sum, and methods such as
// querschnittBerechnen rely on that value. Without layers the entered thickness is returned
// unchanged.
double Leitung::dickeEinzelschichten()
{
    if (!istEinzelSchichten)
        return MantelDicke;
    double summeMm = 0.0;
    const QStringList schichten = EinzelSchichten.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &schicht : schichten) {
        bool ok = false;
        // The second field between colons is the thickness in mm. Layers of 120 and 30 give 150 mm
        // and thus 0.15 m.
        const double dicke = schicht.section(QLatin1Char(':'), 1, 1).toDouble(&ok);
        if (ok && std::isfinite(dicke))
            summeMm += dicke;
    }
    MantelDicke = summeMm / 1000.0;
    return MantelDicke;
}

// Copies the outside of the inner pipe into this section as the inner boundary of the annular gap.
// For a pipe made of layers, dickeEinzelschichten has to run first so that its wall thickness is
// right.
void Leitung::innenrohrUebernehmen(const Leitung &rohr)
{
    // Form and roughness have separate flags, so a manual entry for one is kept while the other
    // still follows the pipe.
    if (!isFormChanged) {
        FormInnenA = rohr.Form;
        // The wall counts on both sides: a width of 0.15 m with a wall of 0.002 m gives 0.154 m
        // outside.
        Seite1InnenA = rohr.Seite1 + 2.0 * rohr.MantelDicke;
        Seite2InnenA = rohr.Seite2 + 2.0 * rohr.MantelDicke;
    }
    if (!isRauigkeitChanged) {
        istInnenSystem = rohr.istSystem;
        RauhigkeitInnenA = rohr.rauhigkeitIndex();
        WRauhigkeitInnenA = rohr.wertRauhigkeitInnenA();
    }
}

// A gap of exactly 0 counts as not fitting as well. The answer is only as current as the last
// innenrohrUebernehmen.
bool Leitung::innenrohrPasstNicht() const
{
    return spaltweite(FormInnenA, Seite1InnenA, Seite2InnenA, Form, Seite1, Seite2) <= 0.0;
}

// Unknown numbers give an empty text; lesen admits only 0 to 3.
QString Leitung::uebergangName(int uebergang)
{
    switch (uebergang) {
    case 0: return QStringLiteral("gerader");
    case 1: return QStringLiteral("Konus 90°");
    case 2: return QStringLiteral("Konus 60°");
    case 3: return QStringLiteral("Konus 30°");
    default: return QString();
    }
}

// Fills the placeholders that can be answered from the input alone. With gerechnet false,
// resistances and temperatures that only a calculation supplies are left out or named as not
// calculated.
void Leitung::ersetzeEingabePlatzhalter(QString &text, bool gerechnet) const
{
    const Projekt *projekt = Projekt::instanz();

    QString bauartText;
    if (istEinzelSchichten) {
        bauartText = aufbauTextHtml(EinzelSchichten, QStringLiteral(" + "));
    } else if (istSystem) {
        bauartText = Vorlage::htmlText(Hersteller + QStringLiteral(", ") + Typ);
    } else {
        // Escaped before the thickness is appended, because the text below carries a closing bold
        // tag that must remain a tag. It ends bold type opened in the template, so that the unit
        // appears in normal type.
        const QString name = Vorlage::htmlText(bauartName());
        if (bauartFehlt())
            bauartText = name;
        else if (art == ArtSchornstein)
            bauartText = QStringLiteral("%1, Wangendicke %2 </b>m").arg(name, n(MantelDicke, 3));
        else
            bauartText = QStringLiteral("%1, Manteldicke %2</b> mm").arg(name, n(MantelDicke * 1000.0, 1));
    }
    Vorlage::wertSetzen(text, QStringLiteral("%ltgBauart%"), bauartText);

    // Hinter einem Hosenstueck laufen zwei gleiche Strange.
    QString prefix;
    // The first connecting section, number 0, lies before the split and stays single; with a
    // split, section 1 and the chimney get the "2 x".
    if (projekt->vorhandenHosen && projekt->anzVSAbsch > 1
        && (art == ArtSchornstein || (art == ArtVerbindungsstueck && nummer > 0)))
        prefix = QStringLiteral("<b>2 x </b> ");
    Vorlage::wertSetzen(text, QStringLiteral("%ltgQuer%"), prefix + querschnittTextHtml(Form, Seite1, Seite2));
    // Die Aussenkontur des inneren Rohrs gibt es nur beim Ringspalt.
    Vorlage::wertSetzen(text, QStringLiteral("%ltgQuerInnenA%"),
                        Form == 4 ? querschnittTextHtml(FormInnenA, Seite1InnenA, Seite2InnenA)
                                  : QString());
    // Laenge und Hoehe mit zwei Nachkommastellen: "8,00 m / 8,00 m" liest
    // auch ein Textauszug des PDF nicht als "8m/8m"
    Vorlage::wertSetzen(text, QStringLiteral("%ltgLaenge%"), zahlTextKomma(Laenge, 2, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgHoehe%"), zahlTextKomma(Hoehe, 2, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgZwischenLaenge%"), zahlTextKomma(ZwischenLaenge, 2, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%istWdWZungeGleichSchacht%"),
                        istWdWZungeGleichSchacht
                            ? tr("zwischen Abgasschacht und Zuluftschacht ist gleich dem der Schachtaußenwände")
                            : tr("zwischen Abgasschacht und Zuluftschacht ist NICHT gleich dem der Schachtaußenwände"));

    // Widerstaende: Uebergang, Einzelwiderstaende, beim Schornstein Eintritt
    // und Muendung. Uebergang und Einfuehrung bildet die Rechnung, die
    // Widerstaende des Luftschachts stellt sie aus denen des Schornsteins
    // und dem Lufteintritt zusammen: ohne Ergebnis fehlt der Uebergang, die
    // Einfuehrung ist nicht berechnet, der Luftschacht ebenso.
    const bool luftschacht = art == ArtLASSenkrecht || art == ArtLASWaagerecht;
    QString r;
    if (gerechnet && zetaUebergang > 0.0) {
        if (art == ArtLASWaagerecht)
            r = QStringLiteral("Einf&uuml;hrungswiderstand (%1)").arg(n(zetaUebergang, 3));
        else
            r = QStringLiteral("Übergang am Eintritt: %1 (%2)").arg(uebergangName(Uebergang), n(zetaUebergang, 3));
    }
    // Only this part is escaped. The rest of r already contains HTML entities, which a second
    // escaping would show as raw text.
    const QString w = Vorlage::htmlText(einzelWiderstaende.text());
    if (!r.isEmpty() && !w.isEmpty())
        r += QStringLiteral("; ");
    r += w;
    if (art == ArtSchornstein) {
        const Schornstein &sch = projekt->schornstein;
        // The entry belongs to the first chimney section and the outlet below to the last. With a
        // single section, number 0 is both, and both resistances appear.
        if (nummer == 0 && (sch.EintrittZeta > 0.0 || !gerechnet)) {
            if (!r.isEmpty())
                r += QStringLiteral("; ");
            r += QStringLiteral("Einf&uuml;hrungswiderstand (%1)")
                     .arg(gerechnet ? n(sch.EintrittZeta, 3) : tr("nicht berechnet"));
        }
        if (nummer == projekt->anzSchAbsch - 1 && sch.MZetaWert > 0.0) {
            if (!r.isEmpty())
                r += QStringLiteral("; ");
            r += QStringLiteral("M&uuml;ndungswiderstand (%1)").arg(n(sch.MZetaWert, 2));
        }
    }
    // Replaces everything collected so far for the air shaft, including its entered resistances.
    if (!gerechnet && luftschacht)
        r = tr("nicht berechnet");
    Vorlage::wertSetzen(text, QStringLiteral("%ltgEinzelWiderstaende%"), r.isEmpty() ? QStringLiteral("Keine") : r);

    // Anteile der Laenge in den Temperaturzonen, in m oder in Prozent der
    // Laenge (dann sagt es die Beschriftung)
    const QString einheit = AnteileProzent ? QStringLiteral(" %") : QStringLiteral(" m");
    Vorlage::wertSetzen(text, QStringLiteral("%ltgAnteileBez%"),
                        AnteileProzent ? QStringLiteral("Lage (Anteil der Länge je Umgebung)")
                                       : QStringLiteral("Lage (Länge je Umgebung)"));
    // One decimal for percent, two for metres; the lambda below uses it together with the matching
    // unit.
    const int stellen = AnteileProzent ? 1 : 2;
    // Die Temperatur jeder Umgebung setzt die Rechnung (nach Lage,
    // Hinterlueftung und Laenge im Freien), ebenso den Rest im Aufstellraum:
    // ohne Ergebnis nur die Laengen der Eingabe
    QStringList anteile;
    auto anteil = [&](double wert, const QString &bereich, float temperatur) {
        anteile.append(gerechnet ? QStringLiteral("<b>%1</b>%2 %3 (<b>%4</b> °C)")
                                       .arg(n(wert, stellen), einheit, bereich, n(temperatur, 1))
                                 : QStringLiteral("<b>%1</b>%2 %3").arg(n(wert, stellen), einheit, bereich));
    };
    // Each environment has its own temperature: tul outdoors, tuu cold, tuh warm, tub installation
    // room. Environments without a share get no line.
    if (AnteileFrei > 0.0)
        anteil(AnteileFrei, QStringLiteral("Freibereich"), tul);
    if (AnteileKalt > 0.0)
        anteil(AnteileKalt, QStringLiteral("Kaltbereich"), tuu);
    if (AnteileWarm > 0.0)
        anteil(AnteileWarm, QStringLiteral("Warmbereich"), tuh);
    // The remainder is calculated, so rounding can leave a tiny rest; below 0.005 m it would be
    // printed as 0 m.
    if (gerechnet && anteilAufstellraum >= 0.005)
        anteil(anteilAufstellraum, QStringLiteral("belüfteter Aufstellraum"), tub);
    Vorlage::wertSetzen(text, QStringLiteral("%ltgAnteilePruefen%"), QString());
    Vorlage::wertSetzen(text, QStringLiteral("%ltgAnteile%"), anteile.join(QStringLiteral("<br>")));
}

// Fills the placeholders of a section in the report, first those of the input, then the results.
// The order matters: a placeholder once replaced is no longer found by later calls.
void Leitung::ersetzePlatzhalter(QString &text, bool gerechnet) const
{
    ersetzeEingabePlatzhalter(text, gerechnet);
    // Die Summe zaehlt Uebergang und Einfuehrung mit, den Widerstand der
    // Wand rechnet der Lauf aus Schichten und Temperaturen
    if (!gerechnet) {
        // Has to stand before the general replacements below, which would otherwise insert
        // numbers. The second pattern includes the unit, so that no "m²K/W" is left behind the
        // words.
        Vorlage::wertSetzen(text, QStringLiteral("%ltgSumZeta%"), tr("nicht berechnet"));
        Vorlage::wertSetzen(text, QStringLiteral("%ltgWdW% m²K/W"), tr("nicht berechnet"));
    }

    // Inneres Rohr nur beim Ringspalt; sonst stuende dort 0 m
    Vorlage::bedingung(text, QStringLiteral("%RingspaltPruefen%"), Form == 4, Vorlage::Paarweise);
    // Calls the method and not the field, so an annular gap shows the rougher of its two surfaces.
    Vorlage::wertSetzen(text, QStringLiteral("%ltgRauhigkeit%"), n(rauhigkeit(), 4));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgWdW%"), n(WdW, 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgDh%"), n(Dh, 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgDhI%"), n(DhI, 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgDhA%"), n(DhA, 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgFlaeche%"), n(Flaeche, 4));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgUmfang%"), n(Umfang, 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgUmfangIA%"), n(UmfangIA, 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgSumZeta%"), n(summeZeta(), 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgtub%"), n(tub, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgtuh%"), n(tuh, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgtul%"), n(tul, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgtuu%"), n(tuu, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgtu%"), n(tu, 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgtud%"), n(tud[FallDruck], 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgAlphaAussen%"), n(AlphaAussen, 3));

    // Ergebnisbloecke der Druck- (0) und der Temperaturbedingung (1); der
    // Kaltluftfall erscheint im Bericht nicht.
    for (int fall = FallDruck; fall <= FallTemperatur; ++fall) {
        const Gaszustand &g = gas[fall];
        auto setze = [&](const char *muster, double wert, int stellen) {
            // The case number completes the name: "%ltgro_ab%1%" becomes "%ltgro_ab0%" for the
            // pressure condition and "%ltgro_ab1%" for the temperature condition.
            Vorlage::wertSetzen(text, QString::fromLatin1(muster).arg(fall), n(wert, stellen));
        };
        setze("%ltgro_ab%1%", g.ro_ab, 3);
        setze("%ltgw_ab%1%", g.w_ab, 3);
        // Scaled because of the few decimals: a viscosity of 0.00002 would print as 0 and appears
        // as 20. The conductivity below is multiplied by 1000 for the same reason.
        setze("%ltgdyn_vis%1%", g.dyn_vis * 1.0e6, 2);
        setze("%ltgreynolds%1%", g.reynolds, 2);
        setze("%ltglambda_gas%1%", g.lambda_gas * 1000.0, 2);
        setze("%ltgw_kap%1%", g.w_kap, 1);
        setze("%ltgprandl%1%", g.prandl, 3);
        setze("%ltgnusselt%1%", g.nusselt, 2);
        setze("%ltgalpha_i%1%", g.alpha_i, 3);
        setze("%ltgw_koeff%1%", g.w_koeff, 3);
        setze("%ltgabkuehl%1%", g.abkuehl, 3);
        setze("%ltgpsi_rauh%1%", g.psi_rauh, 4);
        setze("%ltgpsi_glatt%1%", g.psi_glatt, 4);
        setze("%ltgt_mitt%1%", g.t_mitt, 2);
        setze("%ltgt_aus%1%", g.t_aus, 2);
        setze("%ltgt_ein%1%", g.t_ein, 2);
    }

    // The pressures are shown for the pressure condition only, hence placeholders without a case
    // number.
    Vorlage::wertSetzen(text, QStringLiteral("%ltgPG%"), n(druck(DruckPG, FallDruck), 3));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgPE%"), n(druck(DruckPE, FallDruck), 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgPH%"), n(druck(DruckPH, FallDruck), 2));
    Vorlage::wertSetzen(text, QStringLiteral("%ltgPR%"), n(druck(DruckPR, FallDruck), 2));
    // Massenstrom in g/s
    Vorlage::wertSetzen(text, QStringLiteral("%ltgMab%"), n(gas[FallDruck].mab * 1000.0, 2));
}

// With these defaults a new section passes the checks for width and wall thickness, but pruefen
// still asks for length and Bauart. They do not apply to loaded sections, where lesen turns
// missing keys into 0.
VSAbschnitt::VSAbschnitt()
    : Leitung(),
      PFV(0.0)
{
    art = ArtVerbindungsstueck;
    Rauhigkeit = 0;
    WdW = 0.0;
    MantelDicke = 0.002;   // 2 mm Rohrwand
    Seite1 = 0.15;         // rundes Rohr 150 mm
    ergebnisseZuruecksetzen();
}

// The base class handles the shared placeholders; only the one for PFV is added here.
void VSAbschnitt::ersetzePlatzhalter(QString &text, bool gerechnet) const
{
    Leitung::ersetzePlatzhalter(text, gerechnet);
    Vorlage::wertSetzen(text, QStringLiteral("%vsPFV%"), n(PFV, 2));
}

// Rechengroessen der Abgasberechnung

bool Leitung::querschnittBerechnen()
{
    // The leading colons reach the free function, which the member of the same name hides. If it
    // reports failure, DhA is not updated.
    if (!::querschnittBerechnen(Form, Seite1, Seite2, &Dh, &Flaeche, &Umfang))
        return false;
    // Outer diameter from the inner one plus the wall on both sides, for example 0.15 + 2 * 0.002
    // = 0.154 m. MantelDicke must be final before this call.
    DhA = Dh + 2.0 * MantelDicke;
    return true;
}

// Does the same for the outer contour of the inner pipe and so needs the values from
// innenrohrUebernehmen or a manual entry. The caller has to evaluate the result, as a failure
// leaves no other trace here.
bool Leitung::querschnittAussenBerechnen()
{
    return ::querschnittBerechnen(FormInnenA, Seite1InnenA, Seite2InnenA, &DhInnenA, &FlaecheInnenA,
                                  &UmfangIA);
}

// Ende Rechengroessen der Abgasberechnung
