/*
 * Describes a heating appliance with its flue gas values for up to three operating cases, checks
 * it, stores it and prints it. The case in BW selects the array element that most calculations and
 * texts use; fall() and nennFall() turn it into a usable index. lesen() fills the object from
 * key=value lines and schreiben() writes them, while uebernehmeHeizeinsatz() converts the record
 * of older projects into the same fields. In the per-case arrays 0 means not given, which drives
 * the saving, the check and the fallbacks for the air volume flow. A search filter and a compact
 * list entry for appliance lists complete it.
 */
#include "datensaetze/waermeerzeuger.h"
#include "kern/konstanten.h"

#include "datensaetze/heizeinsatz.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/verbrennungsluft.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

#include <cstdio>

namespace {

// Upper bound for Brst in lesen() and brennstoffIndex(). The result is used directly as an index
// into brennstoffNamen, so a change here must go along with that table.
constexpr int anzahlBrennstoffIndizes = 17;   // Brennstoffindex 0..16
constexpr int anzahlStutzenFormen = 7;        // Formcode 0..6

// Brennstoffnummer der alten Brennstoffliste (Schluessel "Brennstoff") ->
// Brennstoffindex; Nummern ausserhalb der Tabelle wie ein fehlender Schluessel: 0.
int brennstoffAusAlterNummer(int n)
{
    // The position is the old number, the entry the index used today: 10 becomes 11 and 14 becomes
    // 12. Several old numbers share one index (2, 4 and 6 all become 0), so the mapping cannot be
    // reversed.
    static const int tabelle[15] = {14, 6, 0, 1, 0, 1, 0, 1, 4, 5, 11, 15, 16, 13, 12};
    return n >= 0 && n < 15 ? tabelle[n] : 0;
}

// Zeilen der Typbezeichnung verdichten: "..." entfaellt, eine Zeile, mit der
// die naechste beginnt, faellt weg, eine Zeile "...xyz" am Ende setzt die
// vorige Zeile fort.
QString verdichteZeilen(const QStringList &felder)
{
    // Empty fields go first, so each line is compared with the next one that has text and no blank
    // lines appear in the result.
    QStringList zeilen;
    for (const QString &f : felder) {
        if (!f.isEmpty())
            zeilen.append(f);
    }
    const QString punkte = QStringLiteral("...");
    int i = 0;
    // The last line has no successor and is never stripped here, so a leading "..." on it survives
    // for the replacement below. After a removal i stays put, because the next line has moved to
    // that position and must be compared with its own successor.
    while (i < zeilen.size() - 1) {
        zeilen[i].remove(punkte);
        const QString s = zeilen[i].trimmed();
        // With "Kamin", "Kamin 50", "...links" the first line goes because the second repeats it,
        // and the second stays. A line that held nothing but dots is empty by now; every text
        // starts with an empty one, so it is dropped too.
        if (zeilen[i + 1].startsWith(s))
            zeilen.removeAt(i);
        else
            ++i;
    }
    QString ergebnis = zeilen.join(QLatin1Char('\n'));
    // Joins the continuation to its predecessor: "Kamin 50" and "...links" become "Kamin 50
    // links". A single line that begins with dots has no line break in front of it and keeps them.
    ergebnis.replace(QStringLiteral("\n..."), QStringLiteral(" "));
    return ergebnis;
}

} // namespace

Waermeerzeuger::Waermeerzeuger()
{
    reset();
}

// Resets numbers, flags and identifiers. Of the texts only TypSound and StutzenListe are emptied;
// names, notes, test data and fehlerText keep their content, so a caller that reuses an object
// must overwrite them itself.
void Waermeerzeuger::reset()
{
    // The same index that uebernehmeHeizeinsatz() uses for wood. lesen() does not fall back to it:
    // a file without a fuel key gives 0.
    Brst = 11;
    for (int i = 0; i < anzahlFaelle; ++i) {
        QN[i] = QF[i] = CO2[i] = Eta[i] = Mab[i] = Tab[i] = Dp[i] = O2[i] = 0.0;
        Dpu[i] = Dpmax[i] = QHE[i] = QW[i] = QFR[i] = VLuft[i] = Beta[i] = 0.0;
        WerteId[i] = 0;
    }
    // pruefen() reports a CO2 content of 0 as missing, so this value lets the open case pass that
    // test without an entry. It is also saved, since schreiben() leaves out only zeros.
    CO2[2] = 1.0;   // offener Betrieb
    Afr = 0.0;
    Breite = Tiefe = SchBreite = SchHoehe = 0.0;
    OptKat = 0;
    FlagR = FlagM = Flag15A = DinPlus = BImSchV = FlagCH = false;
    DinPlus1 = BlaueEngel = EwgBW = FlagAachen = FlagDysseldorf = false;
    TypSound.clear();
    CEZeichen = false;
    RaumLuftUnabhengig = false;
    Hoehe = 0.0;
    Mehrfachbeleg = false;
    Zentralheizung = false;
    Hand = false;
    StutzenForm = 0;
    // Not 0, so a new appliance passes the flue outlet test in pruefen(). The second dimension may
    // stay 0 because form 0 needs only one.
    StutzenAbm1 = 0.15;
    StutzenAbm2 = 0.0;
    geschlossen = true;
    offen = false;
    teillast = false;
    wlo = zwlschkh = wlo2g = hypokauste = false;
    keinkz = false;
    ueberdruck = false;
    Mirva = false;
    MirvaAlt = false;
    HerstellerId = 0;
    GeraetId = 0;
    BW = 0;
    BildId = 0;
    ZuGitter = UlGitterVLB = UlGitterAUL = AbstandHK = AbstandSTB = 0.0;
    StutzenListe.clear();
    VLuftDH = 0.0;
}

int Waermeerzeuger::fall() const
{
    // BW is set directly from several places, so the range is checked at each use; a value such as
    // -1 or 3 selects case 0 instead of reaching outside the arrays.
    return BW >= 0 && BW < anzahlFaelle ? BW : 0;
}

int Waermeerzeuger::nennFall() const
{
    const int c = fall();
    // Maps the cases 0, 1, 2 to 0, 0, 2: part load takes its nominal values from the closed case,
    // and open operation keeps its own.
    return c == 1 ? 0 : c;
}

QString Waermeerzeuger::abgaswerteTripel(int fall) const
{
    // The parameter hides the method of the same name, so BW plays no part here and the caller
    // chooses the case. An invalid number gives the text for case 0.
    const int c = fall >= 0 && fall < anzahlFaelle ? fall : 0;
    // The overpressure flag switches label and value together: Dpu is shown as PWO, otherwise Dp
    // without a label. Both must change as a pair, or the number would carry the wrong meaning.
    return (ueberdruck ? tr("%1 g/s - %2 °C - PWO %3 Pa") : tr("%1 g/s - %2 °C - %3 Pa"))
        .arg(zahlTextKomma(Mab[c], 2, 0), zahlTextKomma(Tab[c], 1, 0), zahlTextKomma(ueberdruck ? Dpu[c] : Dp[c], 2, 0));
}

int Waermeerzeuger::brennstoffIndex() const
{
    // lesen() already limits the index, but Brst can also be assigned from elsewhere, so users of
    // the name tables should go through this method rather than read Brst.
    return Brst >= 0 && Brst < anzahlBrennstoffIndizes ? Brst : 0;
}

// Writes one line per key, in a form that lesen() reads back. HerstellerId, GeraetId, WerteId,
// TypSound, Hand and MirvaAlt are not written, and lesen() does not touch them either, so they
// exist only as long as the object does.
QString Waermeerzeuger::schreiben() const
{
    QString s;
    using Schluessel::wertZeile;
    // Je Art ein eigener Schreiber: der Typ des Felds waehlt die Form.
    auto text = [&s](const char *schluessel, const QString &wert) {
        // Counterpart of the text reader in lesen(), which undoes the masking. A text field
        // written without this step would not match what is unmasked there.
        s += wertZeile(schluessel, Schluessel::textZeile(wert));
    };
    auto ganz = [&s](const char *schluessel, int wert) { s += wertZeile(schluessel, wert); };
    auto zahlZeile = [&s](const char *schluessel, double wert) { s += wertZeile(schluessel, wert); };
    auto flag = [&s](const char *schluessel, bool wert) { s += wertZeile(schluessel, wert); };

    text("Hersteller", Hersteller);
    text("Typ", Typ);
    text("Gruppe", Gruppe);
    text("Untergruppe", Untergruppe);
    text("Variante", Variante);
    text("TypZusatz", TypZusatz);
    text("Ausfuehrung", Ausfuehrung);
    text("Bemerkung", Bemerkung);
    text("ErfassDatum", ErfassDatum);
    // Only the current key is written. A file that had just the old "Brennstoff" number therefore
    // contains the converted index after the next save.
    ganz("Brst", Brst);
    ganz("OptKat", OptKat);

    // Werte je Betriebsfall nur, wenn angegeben (nicht 0); auch ein negativer
    // Wert bleibt stehen: gespeichert wird, was gelesen wurde, und die
    // Eingabepruefung meldet ihn weiter.
    for (int c = 0; c < anzahlFaelle; ++c) {
        // The key is the field name with the case number, for example "QN-0" for the closed case.
        // An omitted zero is read back as 0, so leaving it out loses nothing.
        auto fallWert = [&s, c](const char *name, double wert) {
            if (wert != 0.0)
                s += QStringLiteral("%1-%2=%3\n").arg(QLatin1String(name)).arg(c).arg(Schluessel::zahlText(wert));
        };
        fallWert("QN", QN[c]);
        fallWert("QF", QF[c]);
        fallWert("CO2", CO2[c]);
        fallWert("O2", O2[c]);
        fallWert("Eta", Eta[c]);
        fallWert("Mab", Mab[c]);
        fallWert("Tab", Tab[c]);
        fallWert("Dp", Dp[c]);
        fallWert("Dpu", Dpu[c]);
        fallWert("Dpmax", Dpmax[c]);
        fallWert("QHE", QHE[c]);
        fallWert("QW", QW[c]);
        fallWert("QFR", QFR[c]);
        fallWert("VLuft", VLuft[c]);
        fallWert("Beta", Beta[c]);
    }

    zahlZeile("Afr", Afr);
    ganz("StutzenForm", StutzenForm);
    zahlZeile("StutzenAbm1", StutzenAbm1);
    zahlZeile("StutzenAbm2", StutzenAbm2);
    zahlZeile("Breite", Breite);
    zahlZeile("Tiefe", Tiefe);
    zahlZeile("SchBreite", SchBreite);
    zahlZeile("SchHoehe", SchHoehe);
    flag("FlagR", FlagR);
    flag("FlagM", FlagM);
    flag("Flag15A", Flag15A);
    flag("DinPlus", DinPlus);
    flag("BImSchV", BImSchV);
    flag("FlagCH", FlagCH);
    flag("geschlossen", geschlossen);
    flag("offen", offen);
    flag("teillast", teillast);
    flag("ueberdruck", ueberdruck);
    flag("wlo", wlo);
    flag("zwlschkh", zwlschkh);
    flag("wlo2g", wlo2g);
    flag("hypokauste", hypokauste);
    flag("keinkz", keinkz);
    ganz("BW", BW);
    ganz("BildId", BildId);
    zahlZeile("ZuGitter", ZuGitter);
    zahlZeile("UlGitterVLB", UlGitterVLB);
    zahlZeile("UlGitterAUL", UlGitterAUL);
    zahlZeile("AbstandHK", AbstandHK);
    zahlZeile("AbstandSTB", AbstandSTB);
    flag("DinPlus1", DinPlus1);
    flag("BlaueEngel", BlaueEngel);
    flag("EwgBW", EwgBW);
    flag("FlagAachen", FlagAachen);
    flag("FlagDysseldorf", FlagDysseldorf);
    text("Baujahr", Baujahr);
    text("DinRegNr", DinRegNr);
    text("DINPlusgueltig", DINPlusgueltig);
    text("NormTypPr", NormTypPr);
    flag("CEZeichen", CEZeichen);
    text("PruefJahr", PruefJahr);
    text("PruefStelle", PruefStelle);
    text("PruefStelleNr", PruefStelleNr);
    text("PruefBericht", PruefBericht);
    flag("RaumLuftUnabhengig", RaumLuftUnabhengig);
    zahlZeile("Hoehe", Hoehe);
    flag("Mehrfachbeleg", Mehrfachbeleg);
    flag("Zentralheizung", Zentralheizung);
    flag("Mirva", Mirva);
    text("DIBtZulNr", DIBtZulNr);
    text("DIBtZulgueltig", DIBtZulgueltig);
    text("StutzenListe", StutzenListe);
    zahlZeile("VLuftDH", VLuftDH);
    return s;
}

// Fehlende Schluessel und unlesbare Werte ergeben "", 0 oder false, nicht die
// Vorgaben des Konstruktors ("geschlossen" fehlt -> false).
int Waermeerzeuger::lesen(const QStringList &zeilen)
{
    // All values come from this table, so the order of the lines is free. Every field read below
    // is overwritten even when its key is absent, so nothing of a previously loaded appliance
    // remains in it.
    const Schluessel::Tabelle w = Schluessel::tabelle(zeilen);
    // Texte wie sie gespeichert werden: ein einzelnes "\r" im Wert wird
    // schon beim Lesen ein Blank (sonst waeren "Lina\r8" und "Lina 8" hier
    // zwei Geraete und nach dem Speichern eines).
    auto t = [&w](const char *schluessel) {
        return Schluessel::einzeilig(Schluessel::demaskiert(Schluessel::text(w, schluessel)));
    };
    auto z = [&w](const char *schluessel) { return Schluessel::zahl(w, schluessel); };
    auto g = [&w](const char *schluessel) { return Schluessel::ganzzahl(w, schluessel); };
    auto k = [&w](const char *schluessel) { return Schluessel::flag(w, schluessel); };

    Hersteller = t("Hersteller");
    Typ = t("Typ");
    Gruppe = t("Gruppe");
    Untergruppe = t("Untergruppe");
    Variante = t("Variante");
    TypZusatz = t("TypZusatz");
    Ausfuehrung = t("Ausfuehrung");
    Bemerkung = t("Bemerkung");
    ErfassDatum = t("ErfassDatum");

    // Brennstoffindex; aeltere Dateien haben nur die alte Nummer "Brennstoff".
    // Ein Index ausserhalb 0..16 gilt wie ein fehlender Schluessel: 0.
    if (w.contains(QStringLiteral("Brst")))
        Brst = g("Brst");
    else if (w.contains(QStringLiteral("Brennstoff")))
        Brst = brennstoffAusAlterNummer(g("Brennstoff"));
    else
        Brst = 0;
    // Catches a bad number from "Brst"; the table for old numbers yields nothing outside the
    // range.
    if (Brst < 0 || Brst >= anzahlBrennstoffIndizes)
        Brst = 0;
    OptKat = g("OptKat");

    // Replaces all three cases completely, including the CO2 default for open operation from
    // reset(). A file without "CO2-2" thus leaves 0 there, and pruefen() reports it if that case
    // is selected.
    for (int c = 0; c < anzahlFaelle; ++c) {
        auto fallWert = [&w, c](const char *name) {
            char schluessel[24];   // "QN-0"
            // Must build exactly the key that schreiben() forms. The longest names have five
            // letters, so "Dpmax-2" fits easily; a much longer new name would be cut off and not
            // found.
            std::snprintf(schluessel, sizeof schluessel, "%s-%d", name, c);
            return Schluessel::zahl(w, schluessel);
        };
        QN[c] = fallWert("QN");
        QF[c] = fallWert("QF");
        CO2[c] = fallWert("CO2");
        O2[c] = fallWert("O2");
        Eta[c] = fallWert("Eta");
        Mab[c] = fallWert("Mab");
        Tab[c] = fallWert("Tab");
        Dp[c] = fallWert("Dp");
        Dpu[c] = fallWert("Dpu");
        Dpmax[c] = fallWert("Dpmax");
        QHE[c] = fallWert("QHE");
        QW[c] = fallWert("QW");
        QFR[c] = fallWert("QFR");
        VLuft[c] = fallWert("VLuft");
        Beta[c] = fallWert("Beta");
    }
    // Aeltere Dateien: Luftvolumenstrom geschlossen/Teillast und offen
    if (w.contains(QStringLiteral("V_Luft")))
        VLuft[0] = VLuft[1] = z("V_Luft");
    // The old keys are evaluated after the loop, so they win if a file contains both forms. The
    // next save writes only the per-case keys.
    if (w.contains(QStringLiteral("V_Luft_O")))
        VLuft[2] = z("V_Luft_O");

    Afr = z("Afr");
    // Formcode ausserhalb 0..6 wie ein fehlender Schluessel: 0 (rund)
    StutzenForm = g("StutzenForm");
    // Done before any use, since pruefen() derives from the form whether a second dimension is
    // required.
    if (StutzenForm < 0 || StutzenForm >= anzahlStutzenFormen)
        StutzenForm = 0;
    StutzenAbm1 = z("StutzenAbm1");
    StutzenAbm2 = z("StutzenAbm2");
    Breite = z("Breite");
    Tiefe = z("Tiefe");
    SchBreite = z("SchBreite");
    SchHoehe = z("SchHoehe");
    FlagR = k("FlagR");
    FlagM = k("FlagM");
    Flag15A = k("Flag15A");
    DinPlus = k("DinPlus");
    BImSchV = k("BImSchV");
    FlagCH = k("FlagCH");
    geschlossen = k("geschlossen");
    offen = k("offen");
    teillast = k("teillast");
    ueberdruck = k("ueberdruck");
    wlo = k("wlo");
    zwlschkh = k("zwlschkh");
    wlo2g = k("wlo2g");
    hypokauste = k("hypokauste");
    keinkz = k("keinkz");
    // Betriebsfall ausserhalb 0..2 wie ein fehlender Schluessel: 0 (geschlossen)
    BW = g("BW");
    if (BW < 0 || BW >= anzahlFaelle)
        BW = 0;
    BildId = g("BildId");
    ZuGitter = z("ZuGitter");
    UlGitterVLB = z("UlGitterVLB");
    UlGitterAUL = z("UlGitterAUL");
    AbstandHK = z("AbstandHK");
    AbstandSTB = z("AbstandSTB");
    DinPlus1 = k("DinPlus1");
    BlaueEngel = k("BlaueEngel");
    EwgBW = k("EwgBW");
    FlagAachen = k("FlagAachen");
    FlagDysseldorf = k("FlagDysseldorf");
    Baujahr = t("Baujahr");
    DinRegNr = t("DinRegNr");
    DINPlusgueltig = t("DINPlusgueltig");
    NormTypPr = t("NormTypPr");
    CEZeichen = k("CEZeichen");
    PruefJahr = t("PruefJahr");
    PruefStelle = t("PruefStelle");
    PruefStelleNr = t("PruefStelleNr");
    PruefBericht = t("PruefBericht");
    RaumLuftUnabhengig = k("RaumLuftUnabhengig");
    Hoehe = z("Hoehe");
    Mehrfachbeleg = k("Mehrfachbeleg");
    Zentralheizung = k("Zentralheizung");
    Mirva = k("Mirva");
    DIBtZulNr = t("DIBtZulNr");
    DIBtZulgueltig = t("DIBtZulgueltig");
    StutzenListe = t("StutzenListe");
    VLuftDH = z("VLuftDH");
    // TypSound, Hand, MirvaAlt, WerteId und fehlerText bleiben, wie sie sind.
    return 0;
}

// Nur die erste fehlende Angabe wird gemeldet; die Stutzenweite 2 kann zur
// Stutzenweite 1 hinzukommen. Verglichen wird mit genau 0.
bool Waermeerzeuger::pruefen()
{
    // Returns true when something is missing, not when the data is complete. Only the values of
    // the selected case are tested, so gaps in the other cases go unreported. The message is
    // cleared first, so an old one cannot outlast a successful check.
    const int c = fall();
    fehlerText.clear();
    // Blanks alone count as empty. This comes first because without a chosen appliance the
    // messages about its values would be of no help.
    if (Hersteller.trimmed().isEmpty() || Typ.trimmed().isEmpty()) {
        fehlerText = tr("Keine Auswahl für die Feuerstätte getroffen\n");
        return true;
    }
    if (Mab[c] == 0.0) {
        fehlerText = tr("Abgasmassenstrom fehlt\n");
        return true;
    }
    if (Tab[c] == 0.0) {
        fehlerText = tr("Abgastemperatur fehlt\n");
        return true;
    }
    if (CO2[c] == 0.0) {
        fehlerText = tr("CO2-Gehalt fehlt\n");
        return true;
    }
    bool fehlt = false;
    // No return here, unlike in the tests above, so that a missing second dimension can be added
    // to the same message.
    if (StutzenAbm1 == 0.0) {
        fehlerText = tr("Der Wert für Durchmesser bzw. lichte Weite1 des Abgasstutzens fehlt.\n");
        fehlt = true;
    }
    // Forms 0 and 1 are described by one dimension, so the second is required only from form 2 on.
    // Appending keeps the first message; when both are missing the text has two lines.
    if (StutzenForm > 1 && StutzenAbm2 == 0.0) {
        fehlerText += tr("Die lichte Weite2 des Abgasstutzens fehlt.\n");
        return true;
    }
    return fehlt;
}

// Combustion air demand in m3/h, taken from the first source that has a value: the figure of the
// case, the opening area in open operation, the closed case for part load, and finally the flue
// gas mass flow. The order matters, as each later source is a coarser substitute for the one
// before.
double Waermeerzeuger::luftVolumenstrom(int fall, bool mitWeiteren, const Projekt *projekt) const
{
    if (fall < 0 || fall >= anzahlFaelle)
        fall = 0;
    // A given figure is returned unchanged, so mitWeiteren has no effect on it. The flag counts
    // only for the opening area below, where the velocity is multiplied by 3600 s/h: 0.2 m2 give
    // 108 m3/h with further appliances and 72 m3/h without.
    if (VLuft[fall] > 0)
        return VLuft[fall];
    // Offener Betrieb: Feuerraumoeffnung mal 0,15 bzw. 0,1 m/s
    if (fall == 2 && Afr > 0)
        return Afr * (mitWeiteren ? 540.0 : 360.0);
    // Part load without a figure of its own takes that of the closed case. The mass flow is used
    // only if both are missing.
    if (fall == 1 && VLuft[0] > 0)
        return VLuft[0];
    // Aus dem Abgasmassenstrom: 3,6 x Mab (g/s) ist kg/h; Luftdichte bei 15 Grad C
    const double beta = Beta[fall] > 0 ? Beta[fall] : 0.9;
    // Uses the pressure at the project's site but a fixed 15 °C, so the volume depends on the
    // height and only slightly, through the pressure, on the outdoor temperature.
    const double rhoL15 = Projekt::oder(projekt).umgebung.luftdruck(projekt) / (288.0 * (15.0 + Konst::T0));
    // Written as a negation so that an undefined number is caught along with zero and negative
    // values; the density is the divisor in the next step.
    if (!(rhoL15 > 0))
        return 0.0;
    // Beta turns the flue gas mass into the air mass, with 0.9 when none is given. For 10 g/s and
    // about 1.125 kg/m3: 36 kg/h divided by 1.125 is 32 m3/h, times 0.9 about 28.8 m3/h.
    return 3.6 / rhoL15 * Mab[fall] * beta;
}

// ---------------------------------------------------------------------------
// Texte
// ---------------------------------------------------------------------------

QString Waermeerzeuger::typBezeichnung() const
{
    // The order runs from the general to the specific, which verdichteZeilen() relies on: a line
    // is dropped only if the one directly after it repeats it. The parts are separated by line
    // breaks, and Gruppe is not among them.
    return verdichteZeilen({Untergruppe, Variante, Typ, Ausfuehrung, TypZusatz, Bemerkung});
}

QString Waermeerzeuger::typBezeichnungKurz() const
{
    // Leaves out Untergruppe and Variante, for places where the series is already known. The same
    // condensing applies, so the result can still have several lines.
    return verdichteZeilen({Typ, Ausfuehrung, TypZusatz, Bemerkung});
}

QString Waermeerzeuger::normTypText() const
{
    // Stays empty when neither a standard nor the mark is present; zulassungsBloecke() then
    // removes the whole block from the print.
    QStringList teile;
    if (!NormTypPr.isEmpty())
        teile.append(NormTypPr);
    if (CEZeichen)
        teile.append(QStringLiteral("CE-Zeichen"));
    return teile.join(QStringLiteral(", "));
}

QString Waermeerzeuger::verordnungenText() const
{
    QStringList a;
    // FlagM hides BImSchV, so of the two levels only one is named even if both flags are set. The
    // other approvals are independent and simply add up.
    if (FlagM)
        a.append(tr("BImSchV-2/München"));
    else if (BImSchV)
        a.append(tr("BImSchV-1"));
    if (FlagAachen)
        a.append(tr("Aachen"));
    if (FlagDysseldorf)
        a.append(tr("Düsseldorf"));
    if (Flag15A)
        a.append(tr("Österreich 15a"));
    if (FlagCH)
        a.append(tr("Schweiz LRV"));
    if (EwgBW)
        a.append(tr("EWärmeG BW"));
    if (BlaueEngel)
        a.append(tr("Blaue Engel"));
    const QString liste = a.join(QStringLiteral(", "));

    // The certificate takes precedence over mere conformity in DinPlus1, so at most one DINplus
    // remark appears. The expiry date is tied to the registration number and is not shown without
    // it. The break tag makes the result HTML, so it must not be escaped again.
    if (DinPlus) {
        QString d = tr("DINplus zertifiziert");
        if (!DinRegNr.isEmpty()) {
            d += tr(", Reg.Nr: ") + DinRegNr;
            if (!DINPlusgueltig.isEmpty())
                d += tr(" gültig bis ") + DINPlusgueltig;
        }
        return liste + QStringLiteral("<br>") + d;
    }
    if (DinPlus1)
        return liste + QStringLiteral("<br>") + tr("Entspricht den Anforderungen nach DINplus");
    return liste;
}

QString Waermeerzeuger::zulassungenKurz() const
{
    // Abbreviated variant for narrow places, with the same precedence of FlagM over BImSchV. The
    // Blaue Engel and DINplus are not included, so an empty result does not mean that
    // verordnungenText() is empty as well.
    QStringList a;
    if (FlagM)
        a.append(tr("DE"));
    else if (BImSchV)
        a.append(tr("BImSchV-1"));
    if (FlagAachen)
        a.append(tr("Ac"));
    if (FlagDysseldorf)
        a.append(tr("D"));
    if (Flag15A)
        a.append(tr("A"));
    if (FlagCH)
        a.append(tr("CH"));
    if (EwgBW)
        a.append(tr("EWärmeG BW"));
    return a.join(QStringLiteral(" / "));
}

QString Waermeerzeuger::tooltipHtml() const
{
    auto n = [](double x) { return zahlAnzeige(x); };
    // Goes through brennstoffIndex(), because an unchecked Brst could point outside the name
    // table.
    const QString brennstoff = brennstoffNamen[brennstoffIndex()];
    // An appliance for both modes shows the cases 0 and 2 side by side, whatever BW says. The
    // nominal output appears once and comes from the closed case.
    if (geschlossen && offen) {
        return QStringLiteral(
                   "<html><table><tr><td>Brennstoff</td><td colspan=2><nobr>%1</nobr></td></tr>"
                   "<tr><td>Nennwärmeleistung</td><td colspan=2>%2 kW</td></tr>"
                   "<tr><td/><td>geschlossen</td><td>offen</td></tr>"
                   "<tr><td>Abgasmassenstrom</td><td>%3 g/s</td><td>%4 g/s</td></tr>"
                   "<tr><td>Abgastemperatur</td><td>%5 °C</td><td>%6 °C</td></tr>"
                   "<tr><td>Notw. F&ouml;rderdruck</td><td>%7 Pa</td><td>%8 Pa</td></tr>"
                   "</table></html>")
            .arg(brennstoff, n(QN[0]), n(Mab[0]), n(Mab[2]), n(Tab[0]), n(Tab[2]), n(Dp[0]), n(Dp[2]));
    }
    // With a single mode the selected case decides, so at part load the table shows the part load
    // values.
    const int c = fall();
    return QStringLiteral(
               "<html><table><tr><td>Brennstoff</td><td><nobr>%1</nobr></td></tr>"
               "<tr><td>Nennwärmeleistung</td><td>%2 kW</td></tr>"
               "<tr><td>Abgasmassenstrom</td><td>%3 g/s</td></tr>"
               "<tr><td>Abgastemperatur</td><td>%4 °C</td></tr>"
               "<tr><td>Notw. F&ouml;rderdruck</td><td>%5 Pa</td></tr>"
               "</table></html>")
        .arg(brennstoff, n(QN[c]), n(Mab[c]), n(Tab[c]), n(Dp[c]));
}

// ---------------------------------------------------------------------------
// Ausdrucke
// ---------------------------------------------------------------------------

namespace {

// Zulassungsbloecke, gemeinsam fuer den Kurzausdruck und den Heizeinsatz im
// Warmluftofen-Ausdruck. Ein behaltener Block verliert seine Marken, damit
// sie nicht im Ausdruck stehen bleiben.
void zulassungsBloecke(const Waermeerzeuger &we, QString &text)
{
    // Fetched once, so the text inserted and the decision about its block cannot disagree. The
    // same pattern follows for standard, multiple connection and room-sealed operation: a value is
    // set only where its block is kept.
    const QString verordnungen = we.verordnungenText();
    if (!verordnungen.isEmpty())
        Vorlage::wertSetzen(text, QStringLiteral("%Verordnungen%"), verordnungen);
    Vorlage::bedingung(text, QStringLiteral("%VerordnungenPruefen%"), !verordnungen.isEmpty());

    const QString norm = we.normTypText();
    if (!norm.isEmpty())
        Vorlage::wertSetzen(text, QStringLiteral("%NormTypPr%"), norm);
    Vorlage::bedingung(text, QStringLiteral("%NormTypPruefen%"), !norm.isEmpty());

    if (we.Mehrfachbeleg)
        Vorlage::wertSetzen(text, QStringLiteral("%EignungMehrfachbelegung%"), Waermeerzeuger::tr("ja"));
    Vorlage::bedingung(text, QStringLiteral("%MehrfachbelegungPruefen%"), we.Mehrfachbeleg);

    // Die Zulassung fuer den raumluftunabhaengigen Betrieb nur, wenn die
    // Anlage so betrieben wird (Verbrennungsluft vom Freien an ein so
    // zugelassenes Geraet, wie jedes Dokument die Versorgung nennt); eine
    // Feuerstaette, die ihre Luft aus dem Raum nimmt, laeuft raumluftabhaengig
    const bool unabhaengig =
        we.RaumLuftUnabhengig && Verbrennungsluft::ermitteln(*Projekt::instanz()).raumluftunabhaengig();
    // Without an approval number only its existence is stated. The expiry date belongs to the
    // number and is printed only together with it.
    if (unabhaengig) {
        QString t;
        if (we.DIBtZulNr.isEmpty()) {
            t = Waermeerzeuger::tr("vorhanden");
        } else {
            t = Waermeerzeuger::tr("Zulassungsnummer: ") + we.DIBtZulNr;
            if (!we.DIBtZulgueltig.isEmpty())
                t += Waermeerzeuger::tr(" gültig bis ") + we.DIBtZulgueltig;
        }
        Vorlage::wertSetzen(text, QStringLiteral("%ZulassungRaumluftunabhengig%"), t);
    }
    Vorlage::bedingung(text, QStringLiteral("%RaumluftunabhengigPruefen%"), unabhaengig);
}

// These blocks have different start and end marks, unlike "%QNPruefen%", which serves as both.
// They are shared by the short print and the one for the heating insert, so the templates for both
// must use the same spelling.
const QString ifQF = QStringLiteral("%IfWKOQF%");
const QString endIfQF = QStringLiteral("%EndIfWKOQF%");
const QString ifQHE = QStringLiteral("%IfWKOQHE%");
const QString endIfQHE = QStringLiteral("%EndIfWKOQHE%");

} // namespace

// Prints one output figure at most and removes the blocks of the others. With QN = 0, QF = 9 and
// QHE = 7 only QF remains; if all three are 0, none does. Values are read from the nominal case,
// while the part load figure is added separately.
void Waermeerzeuger::ausdruckKurz(QString &text) const
{
    // Leistung bei Nennwaermeleistung (im Teillastfall die der Volllast):
    // QN, sonst Feuerungswaermeleistung, sonst Anteil des Heizeinsatzes
    const int c = nennFall();
    // Der gerechnete Teillastfall mit seiner kleinsten Waermeleistung
    const bool teillastGerechnet = fall() == 1 && QN[1] > 0;
    // Die Feuerungswaermeleistung ist die der Nennlast; steht daneben ein
    // anderer gerechneter Fall, sagt sie es
    Vorlage::wertSetzen(text, QStringLiteral("%weQFFall%"), c != fall() ? tr(" (Nennlast)") : QString());
    // At part load with QN[0] = 8 and QN[1] = 4 the print shows 8 as the nominal output and 4 as
    // the smallest. In any other case, or without a part load figure, this block is dropped.
    Vorlage::bedingung(text, QStringLiteral("%TeillastPruefen%"), teillastGerechnet, Vorlage::Paarweise);
    if (teillastGerechnet)
        Vorlage::wertSetzen(text, QStringLiteral("%weQNTeillast%"), zahlTextKomma(QN[1], 1, 0));
    if (QN[c] > 0) {
        Vorlage::wertSetzen(text, QStringLiteral("%weQN%"), zahlTextKomma(QN[c], 1, 0));
        Vorlage::blockBehalten(text, QStringLiteral("%QNPruefen%"));
        Vorlage::blockEntfernen(text, ifQF, endIfQF);
        Vorlage::blockEntfernen(text, ifQHE, endIfQHE);
    } else {
        // The same mark opens and closes this block, so it is passed twice.
        Vorlage::blockEntfernen(text, QStringLiteral("%QNPruefen%"), QStringLiteral("%QNPruefen%"));
        if (QF[c] > 0) {
            Vorlage::wertSetzen(text, QStringLiteral("%weQFWL%"), zahlTextKomma(QF[c], 1, 0));
            Vorlage::blockEntfernen(text, ifQHE, endIfQHE);
        } else {
            Vorlage::blockEntfernen(text, ifQF, endIfQF);
            if (QHE[c] > 0)
                Vorlage::wertSetzen(text, QStringLiteral("%weQHE%"), zahlTextKomma(QHE[c], 1, 0));
            else
                Vorlage::blockEntfernen(text, ifQHE, endIfQHE);
        }
    }
    zulassungsBloecke(*this, text);
}

void Waermeerzeuger::ausdruckLang(QString &text) const
{
    // The short print runs first and settles output and approvals; only what the long form has in
    // addition is handled afterwards.
    ausdruckKurz(text);
    const int c = nennFall();
    // Here QF is shown whenever it is given, next to QN as well. In the short print it appears
    // only as a substitute for a missing QN.
    if (QF[c] > 0) {
        Vorlage::blockBehalten(text, QStringLiteral("%QFPruefen%"));
        Vorlage::wertSetzen(text, QStringLiteral("%weQF%"), zahlTextKomma(QF[c], 1, 0));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%QFPruefen%"), QStringLiteral("%QFPruefen%"));
    }
    Vorlage::blockEntfernen(text, QStringLiteral("%WirkungsgradPruefen%"),
                            QStringLiteral("%WirkungsgradPruefen%"));
    Vorlage::wertSetzen(text, QStringLiteral("%weEta%"), zahlTextKomma(Eta[c], 1, 0));
    // An opening area greater than 0 decides about this block, not the flag for open operation or
    // the selected case.
    if (Afr > 0) {
        Vorlage::blockBehalten(text, QStringLiteral("%OffenPruefen%"));
        Vorlage::wertSetzen(text, QStringLiteral("%weAfr%"), zahlTextKomma(Afr, 3, 0));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%OffenPruefen%"), QStringLiteral("%OffenPruefen%"));
    }
}

void Waermeerzeuger::ausdruckAlsHeizeinsatz(QString &text) const
{
    // Takes the selected case itself, not the nominal one as in the other two prints, so that mass
    // flow, temperature and pressure match the case being calculated.
    const int c = fall();
    // Manufacturer and type are free text and are escaped individually, so that characters such as
    // "<" do not break the page while the tag between them stays effective.
    Vorlage::wertSetzen(text, QStringLiteral("%heBezeichnung%"),
                        Vorlage::htmlText(Hersteller) + QStringLiteral("<br>") + Vorlage::htmlText(typBezeichnung(), true));
    Vorlage::wertSetzen(text, QStringLiteral("%heBrennstoff%"), Vorlage::htmlText(Ausdruck::brennstoffText(brennstoffIndex())));
    Vorlage::wertSetzen(text, QStringLiteral("%heMab%"), zahlTextKomma(Mab[c], 2, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%heThe%"), zahlTextKomma(Tab[c], 1, 0));
    Vorlage::wertSetzen(text, QStringLiteral("%heDp%"), zahlTextKomma(Dp[c], 2, 2));
    // mit weiteren Feuerstaetten im Verbrennungsluftverbund der zweite Wert
    const bool mitWeiteren = Projekt::instanz()->luftverbund.weitereFST;
    // Calls with the same case as the lines above, so air demand and flue gas values belong
    // together. If the appliance has no figure, the fallbacks of luftVolumenstrom() supply one.
    Vorlage::wertSetzen(text, QStringLiteral("%heVLB%"), zahlTextKomma(luftVolumenstrom(c, mitWeiteren), 1, 0));
    // QF and QHE are decided separately here, so both, one or neither can appear.
    if (QF[c] > 0)
        Vorlage::wertSetzen(text, QStringLiteral("%heQF%"), zahlTextKomma(QF[c], 1, 0));
    else
        Vorlage::blockEntfernen(text, ifQF, endIfQF);
    if (QHE[c] > 0)
        Vorlage::wertSetzen(text, QStringLiteral("%heQHE%"), zahlTextKomma(QHE[c], 1, 0));
    else
        Vorlage::blockEntfernen(text, ifQHE, endIfQHE);
    // A width or depth of 0 means not given and is printed as dashes, so that no appliance seems
    // to measure 0.
    Vorlage::wertSetzen(text, QStringLiteral("%heBreite%"),
                        Breite > 0 ? zahlTextKomma(Breite, 2, 0) : QStringLiteral("--"));
    Vorlage::wertSetzen(text, QStringLiteral("%heTiefe%"),
                        Tiefe > 0 ? zahlTextKomma(Tiefe, 2, 0) : QStringLiteral("--"));
    Vorlage::wertSetzen(text, QStringLiteral("%heDh%"), querschnittTextHtml(StutzenForm, StutzenAbm1, StutzenAbm2));
    zulassungsBloecke(*this, text);
}

// ---------------------------------------------------------------------------
// Heizeinsatz alter Projektdateien
// ---------------------------------------------------------------------------

void Waermeerzeuger::uebernehmeHeizeinsatz(const Heizeinsatz &he)
{
    // Zahlen und Kennungen auf die Vorgaben, Texte bleiben; danach BW = 0.
    reset();
    // Always case 0 after the reset. The old record knows only one set of values; part load and
    // open operation keep the defaults.
    const int c = BW;
    Hersteller = he.Hersteller;
    Typ = he.Typ;
    // This numbering differs from that of brennstoffAusAlterNummer(): 1 gives 16 here but 6 there,
    // so the two conversions must not be exchanged. Any unknown number becomes wood.
    switch (he.Brennstoff) {
    case 1: Brst = 16; break;   // Braunkohle
    case 2: Brst = 6; break;    // Heizoel EL
    case 3: Brst = 13; break;   // Pellets
    default: Brst = 11; break;  // Holz
    }
    // With Qnmit at 0 the QN field counts as not given, and ausdruckKurz() then falls back to Qf
    // and after that to this value.
    QHE[c] = he.Qnohne;
    QN[c] = he.Qnmit;
    QF[c] = he.Qf;
    Mab[c] = he.Mab;
    Dp[c] = he.Dp;
    Tab[c] = he.The;
    CO2[c] = he.Co2;
    VLuft[c] = he.V_Luft;
    Breite = he.Breite;
    Tiefe = he.Tiefe;
    // The old record has one diameter, so the second dimension remains 0 from the reset, which
    // pruefen() accepts for form 0.
    StutzenAbm1 = he.Dh;   // Form bleibt rund
    FlagR = he.FlagR;
    FlagM = he.FlagM;
    Flag15A = he.Flag15A;
    // Ein alter Einsatz gilt fuer jede Art von Warmluftofen und fuer Hypokausten.
    wlo = zwlschkh = wlo2g = hypokauste = true;
}

// ---------------------------------------------------------------------------
// Herstellerliste und Optimierung
// ---------------------------------------------------------------------------

bool istFestbrennstoff(int brennstoffIndex)
{
    // Both ends are included; 16 is also the last valid fuel index. An index outside the table
    // gives false rather than an error.
    return brennstoffIndex >= 11 && brennstoffIndex <= 16;
}

// The defaults restrict nothing by type of use; only aktiv and match are set, which gives the key
// "#match+aktiv+#".
FstSuchFilter::FstSuchFilter()
    : Mirva(false), Hand(false), Id(0), direkt(false), wlo(false), zwlschkh(false),
      wlo2g(false), hypokauste(false), fbs(false), aktiv(true), match(true)
{
}

// Builds a text from the set flags in a fixed order, so equal flags always give an equal key. Id
// and Hand do not enter into it: two filters that differ only in these have the same key.
QString FstSuchFilter::schluessel() const
{
    QString s = QStringLiteral("#");
    if (Mirva)
        s += QStringLiteral("mirva+");
    if (direkt)
        s += QStringLiteral("direkt+");
    if (wlo)
        s += QStringLiteral("wlo+");
    if (zwlschkh)
        s += QStringLiteral("zwlschkh+");
    if (wlo2g)
        s += QStringLiteral("wlo2g+");
    if (hypokauste)
        s += QStringLiteral("hypokauste+");
    if (fbs)
        s += QStringLiteral("fbs+");
    if (match)
        s += QStringLiteral("match+");
    if (aktiv)
        s += QStringLiteral("aktiv+");
    return s + QStringLiteral("#");
}

WEEintrag::WEEintrag()
    : Brst(0), QN(0.0), Hand(false), Mirva(false)
{
}

// Takes over the output of the selected case, so the entry describes the appliance as it is set at
// that moment and does not follow later changes.
WEEintrag::WEEintrag(const Waermeerzeuger &we)
    : Hersteller(we.Hersteller), Typ(we.typBezeichnung()), Brst(we.Brst),
      QN(we.QN[we.fall()]), Hand(we.Hand), Mirva(we.Mirva)
{
    // The type can have several lines; joined by hyphens it fits on one, as a list entry needs.
    Typ.replace(QLatin1Char('\n'), QLatin1Char('-'));
}

QString WEEintrag::toString() const
{
    // The order of the six fields is the format that fromString() expects. Six significant digits
    // are kept, so 7.1234567 comes back as 7.12346 and no longer compares equal to the original.
    return QStringList{Hersteller, Typ, QString::number(Brst), QString::number(QN, 'g', 6),
                       Hand ? QStringLiteral("1") : QStringLiteral("0"),
                       Mirva ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('#'));
}

void WEEintrag::fromString(const QString &text)
{
    // Splits at every "#", so manufacturer and type must not contain that character. value()
    // returns an empty text for a missing field, which lets a shortened line be read without
    // reaching past the end of the list.
    const QStringList teile = text.split(QLatin1Char('#'));
    Hersteller = teile.value(0);
    Typ = teile.value(1);
    Brst = Schluessel::ganzzahlAusText(teile.value(2));
    QN = Schluessel::zahlAusText(teile.value(3));
    Hand = Schluessel::ganzzahlAusText(teile.value(4)) != 0;
    Mirva = Schluessel::ganzzahlAusText(teile.value(5)) != 0;
}

bool WEEintrag::operator<(const WEEintrag &b) const
{
    // Compares field by field, and a later one counts only if all earlier ones are equal. This
    // sorts by manufacturer first and then by type.
    if (Hersteller != b.Hersteller)
        return Hersteller < b.Hersteller;
    if (Typ != b.Typ)
        return Typ < b.Typ;
    if (Brst != b.Brst)
        return Brst < b.Brst;
    if (QN != b.QN)
        return QN < b.QN;
    // Reached only when the flags differ, so the entry without the flag comes first. Equal entries
    // fall through to false, as sorting requires.
    if (Hand != b.Hand)
        return !Hand;
    if (Mirva != b.Mirva)
        return !Mirva;
    return false;
}

bool WEEintrag::operator==(const WEEintrag &b) const
{
    // Covers the same six fields as operator<, so entries of which neither is smaller are also
    // equal. A new field must be added to both. The output is compared exactly, without tolerance.
    return Hersteller == b.Hersteller && Typ == b.Typ && Brst == b.Brst && QN == b.QN
           && Hand == b.Hand && Mirva == b.Mirva;
}
