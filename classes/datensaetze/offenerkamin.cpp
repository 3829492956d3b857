/*
 * Stores the data of an open fireplace, converts it to and from key=value lines, checks it for
 * gaps and fills the printout templates. The rechne flags tell derived values from typed-in ones;
 * they are saved with the values, and some of them steer the checks and the printed text. Choice
 * indexes used for table access are limited when read and again before the access, because the
 * fields are public and can be set without lesen. ausdruckLang builds on ausdruckKurz and adds the
 * geometry of the opening.
 */
#include "datensaetze/offenerkamin.h"

#include <QCoreApplication>

#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"

namespace {

// Ausserhalb von 0..anzahl-1 gilt die erste Wahl.
int begrenzt(int index, int anzahl) { return index >= 0 && index < anzahl ? index : 0; }

// Brst -> gemeinsamer Brennstoffindex
const int brstBrennstoffIndex[OffenerKamin::anzahlBrst] = {
    11,   // Holz (23,1% Feuchte)
    12,   // Holz (33,3% Feuchte)
    15,   // Steinkohle (Anthrazit)
    16,   // Braunkohle
    14,   // Koks
    13,   // Pellets
    1,    // Erdgas L ohne Gebläse
    3,    // Erdgas H ohne Gebläse
    5,    // Flüssiggas ohne Gebläse
};

// Schluessel "Brennstoff" alter Dateien (0..7) -> Brst
const int altBrennstoffBrst[8] = { 0, 2, 3, 4, 6, 6, 6, 8 };

} // namespace

// The position is the value of ArtOeffnung, and there must be anzahlArtOeffnung entries, since
// ausdruckLang limits the index by that constant before calling at().
const QStringList OffenerKamin::artOeffnungTexte = {
    QStringLiteral("einseitig"),
    QStringLiteral("zweiseitig über Eck"),
    QStringLiteral("dreiseitig"),
    QStringLiteral("allseitig"),
    QStringLiteral("zweiseitig als Tunnel"),
};

// A new fireplace has its rechne flags set but no opening yet, so pruefen reports a gap until
// flaecheOeffnung is positive. Tab, CO2 and StutzenAbm1 start above 0, the value that counts as
// missing there.
OffenerKamin::OffenerKamin()
    : Breite(0.0),
      Tiefe(0.0),
      Hoehe(0.0),
      Hoehe1(0.0),
      ArtOeffnung(0),
      FormOeffnung(0),
      FormBoden(0),
      flaecheOeffnung(0.0),
      Brst(0),
      Mab(0.0),
      Tab(80.0),
      Dp(0.0),
      Vlb(0.0),
      weitereFST(false),
      CO2(1.0),
      StutzenForm(0),
      StutzenAbm1(0.2),
      StutzenAbm2(0.0),
      querschnittStutzen(0.0),
      rechneFlaeche(true),
      rechneMab(true),
      rechneTab(true),
      rechneDp(true),
      rechneCO2(true),
      rechneVlb(true),
      HoeherAlsBreit(false),
      flaecheMin(0.0),
      flaecheMax(0.0)
{
}

QString OffenerKamin::schreiben() const
{
    using namespace Schluessel;
    QString s;
    s += wertZeile("Breite", Breite);
    s += wertZeile("Tiefe", Tiefe);
    s += wertZeile("Hoehe", Hoehe);
    s += wertZeile("ArtOeffnung", ArtOeffnung);
    s += wertZeile("FormOeffnung", FormOeffnung);
    s += wertZeile("FormBoden", FormBoden);
    s += wertZeile("flaecheOeffnung", flaecheOeffnung);
    s += wertZeile("rechneFlaeche", rechneFlaeche);
    s += wertZeile("Mab", Mab);
    s += wertZeile("rechneMab", rechneMab);
    s += wertZeile("Tab", Tab);
    s += wertZeile("rechneTab", rechneTab);
    s += wertZeile("Dp", Dp);
    s += wertZeile("rechneDp", rechneDp);
    s += wertZeile("CO2", CO2);
    s += wertZeile("rechneCO2", rechneCO2);
    s += wertZeile("Vlb", Vlb);
    s += wertZeile("rechneVlb", rechneVlb);
    s += wertZeile("weitereFST", weitereFST);
    s += wertZeile("Brst", Brst);
    s += wertZeile("StutzenForm", StutzenForm);
    s += wertZeile("StutzenAbm1", StutzenAbm1);
    s += wertZeile("StutzenAbm2", StutzenAbm2);
    s += wertZeile("HoeherAlsBreit", HoeherAlsBreit);
    s += wertZeile("Hersteller", Schluessel::textZeile(Hersteller));
    // The types share one line, joined by '#', and lesen splits at the same character; a type name
    // must therefore not contain it, or it would come back as two entries.
    s += wertZeile("TypenList", textZeileJeZeichen(TypenList.join(QLatin1Char('#'))));
    // Stich des Rundbogens: am Ende, aeltere Programme ueberlesen ihn.
    // Ohne ihn wuerde die Oeffnungsflaeche nach dem Wiederoeffnen kleiner.
    s += wertZeile("Hoehe1", Hoehe1);
    return s;
}

void OffenerKamin::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle w = tabelle(zeilen);

    // Fehlende oder unlesbare Werte: 0 / false / leer (nicht der Vorgabewert)
    Breite = zahl(w, QStringLiteral("Breite"));
    Tiefe = zahl(w, QStringLiteral("Tiefe"));
    Hoehe = zahl(w, QStringLiteral("Hoehe"));
    Hoehe1 = zahl(w, QStringLiteral("Hoehe1"));   // fehlt in alten Dateien: 0
    // Unbekannte Oeffnungsart aus der Datei: einseitig
    ArtOeffnung = begrenzt(ganzzahl(w, QStringLiteral("ArtOeffnung")), anzahlArtOeffnung);
    // Both forms are taken over without a limit, as ausdruckLang only compares them with 0: any
    // other value prints as the round variant.
    FormOeffnung = ganzzahl(w, QStringLiteral("FormOeffnung"));
    FormBoden = ganzzahl(w, QStringLiteral("FormBoden"));
    flaecheOeffnung = zahl(w, QStringLiteral("flaecheOeffnung"));
    rechneFlaeche = flag(w, QStringLiteral("rechneFlaeche"));
    Mab = zahl(w, QStringLiteral("Mab"));
    rechneMab = flag(w, QStringLiteral("rechneMab"));
    Tab = zahl(w, QStringLiteral("Tab"));
    rechneTab = flag(w, QStringLiteral("rechneTab"));
    Dp = zahl(w, QStringLiteral("Dp"));
    rechneDp = flag(w, QStringLiteral("rechneDp"));
    CO2 = zahl(w, QStringLiteral("CO2"));
    rechneCO2 = flag(w, QStringLiteral("rechneCO2"));
    Vlb = zahl(w, QStringLiteral("Vlb"));
    rechneVlb = flag(w, QStringLiteral("rechneVlb"));
    weitereFST = flag(w, QStringLiteral("weitereFST"));

    // Brst; aeltere Dateien kennen nur "Brennstoff" mit eigener Zaehlung.
    // Werte ausserhalb der Tabellen gelten als Holz (Wahl 0).
    if (w.contains(QStringLiteral("Brst"))) {
        Brst = begrenzt(ganzzahl(w, QStringLiteral("Brst")), anzahlBrst);
    } else {
        // The old codes 0 to 7 go through the table: Brennstoff 5 becomes Brst 6, for which
        // brennstoffIndex then returns 1. With neither key present the code is 0 and so is Brst.
        const int alt = begrenzt(ganzzahl(w, QStringLiteral("Brennstoff")), 8);
        Brst = altBrennstoffBrst[alt];
    }

    // Stutzen ist rund, quadratisch, rechteckig oder oval; sonst rund
    StutzenForm = begrenzt(ganzzahl(w, QStringLiteral("StutzenForm")), 4);
    StutzenAbm1 = zahl(w, QStringLiteral("StutzenAbm1"));
    StutzenAbm2 = zahl(w, QStringLiteral("StutzenAbm2"));
    HoeherAlsBreit = flag(w, QStringLiteral("HoeherAlsBreit"));
    Hersteller = Schluessel::demaskiert(w.value(QStringLiteral("Hersteller")));
    // Leere Teile bleiben: ein fehlender Wert ergibt einen leeren Eintrag.
    TypenList = Schluessel::demaskiert(w.value(QStringLiteral("TypenList"))).split(QLatin1Char('#'));
}

// Returns true when something is missing or out of range, not when all is well. fehlerText is
// rebuilt on each call and gathers the messages, so several gaps can be shown at once.
bool OffenerKamin::pruefen()
{
    fehlerText.clear();
    bool fehlt = false;
    // Die Masse der Oeffnung, wenn aus ihnen gerechnet wird: eine negative
    // Breite ergaebe sonst eine negative Flaeche und "fehlt".
    if (rechneFlaeche) {
        // The call stands left of || so that it runs even after an earlier failure and can add its
        // message; with fehlt first, the short circuit would skip it.
        fehlt = !wb::pruefen(wb::OkBreite, Breite, fehlerText) || fehlt;
        fehlt = !wb::pruefen(wb::OkHoehe, Hoehe, fehlerText) || fehlt;
        fehlt = !wb::pruefen(wb::OkTiefe, Tiefe, fehlerText) || fehlt;
    }
    // Taken only if the dimensions passed, so a bad width is not reported a second time as a
    // missing opening. Without an area the exhaust values are not checked at all.
    if (!fehlt && flaecheOeffnung <= 0.0) {
        // Ohne Oeffnung sind die Abgaswerte ohnehin nicht zu bestimmen
        fehlerText = tr("Die Feuerraumöffnung fehlt\n");
        fehlt = true;
    } else if (!fehlt) {
        if (Mab == 0.0) {
            fehlerText += tr("Abgasmassenstrom fehlt\n");
            fehlt = true;
        }
        if (Tab == 0.0) {
            fehlerText += tr("Abgastemperatur fehlt\n");
            fehlt = true;
        }
        // 0 heisst "fehlt" wie beim Waermeerzeuger; andere Werte prueft die
        // Rechnung gegen den Bereich der Tabelle
        if (CO2 == 0.0) {
            fehlerText += tr("CO2-Gehalt fehlt\n");
            fehlt = true;
        }
    }
    // Checked regardless of the result above, so gaps in the opening and in the connector appear
    // in the same text. The range check is left to values other than 0, which avoids two messages
    // for one gap.
    if (StutzenAbm1 == 0.0) {
        fehlerText += tr("Stutzen Durchmesser/Lichte Weite 1 fehlt\n");
        fehlt = true;
    } else {
        fehlt = !wb::pruefen(wb::OkStutzenAbm1, StutzenAbm1, fehlerText) || fehlt;
    }
    // Round (0) and square (1) need one dimension; rectangular (2) and oval (3) need the second as
    // well.
    if (StutzenForm >= 2) {
        if (StutzenAbm2 == 0.0) {
            fehlerText += tr("Stutzen Lichte Weite 2 fehlt\n");
            fehlt = true;
        } else {
            fehlt = !wb::pruefen(wb::OkStutzenAbm2, StutzenAbm2, fehlerText) || fehlt;
        }
    }
    return fehlt;
}

int OffenerKamin::brennstoffIndex() const
{
    // Brst 5 gives 13; an index such as 9 or -1 would leave the table, so it counts as 0 and gives
    // 11.
    return brstBrennstoffIndex[begrenzt(Brst, anzahlBrst)];
}

void OffenerKamin::ausdruckKurz(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%okflaecheOeffnung%"), zahlTextKomma(flaecheOeffnung, 4, 0));

    // Bemerkung, welche Abgaswerte der Benutzer eingegeben hat
    const bool alleBerechnet = rechneMab && rechneTab && rechneDp;
    // Only mass flow, temperature and draught count here; a typed-in CO2 or combustion air value
    // does not bring up the remark.
    Vorlage::bedingung(text, QStringLiteral("%OKBemerk%"), !alleBerechnet);
    if (!alleBerechnet) {
        QStringList eingaben;
        if (!rechneMab)
            eingaben << tr("Abgasmassenstrom");
        if (!rechneTab)
            eingaben << tr("Abgastemperatur");
        if (!rechneDp)
            eingaben << tr("Notw. Förderdruck");
        // At least one entry exists, since alleBerechnet is false. Mass flow and draught typed in
        // give "Abgasmassenstrom,Notw. Förderdruck sind Benutzereingaben."; a single entry takes
        // the singular wording.
        const QString bemerkung = eingaben.size() == 1
                ? eingaben.first() + tr(" ist Benutzereingabe.")
                : eingaben.join(QLatin1Char(',')) + tr(" sind Benutzereingaben.");
        Vorlage::wertSetzen(text, QStringLiteral("%UserChangedText%"), bemerkung);
    }

    // Gasbrenner
    const bool mitBrenner = !Hersteller.isEmpty() && !TypenList.isEmpty();
    // After lesen TypenList has at least one entry, even if that is empty, because split keeps
    // empty parts; the manufacturer then decides whether the block stays.
    Vorlage::bedingung(text, QStringLiteral("%OKBrennerTypPruefen%"), mitBrenner);
    if (mitBrenner)
        Vorlage::wertSetzen(text, QStringLiteral("%okBrennerTyp%"),
                            Hersteller + QStringLiteral("<br>") + TypenList.join(QStringLiteral(" + ")));
}

void OffenerKamin::ausdruckLang(QString &text) const
{
    ausdruckKurz(text);

    Vorlage::bedingung(text, QStringLiteral("%OKrecheFlaeche%"), rechneFlaeche);
    // A typed-in area is not derived from the dimensions, so opening type and measures are left
    // out and only the short part is filled.
    if (!rechneFlaeche)
        return;
    Vorlage::wertSetzen(text, QStringLiteral("%okArtOeffnung%"),
                        artOeffnungTexte.at(begrenzt(ArtOeffnung, anzahlArtOeffnung)));

    // One of the two blocks goes and the other stays, so Breite and Hoehe are set in either
    // branch. Tiefe and FormBoden are printed only in the multi-sided block, the arch only in the
    // one-sided.
    if (ArtOeffnung == 0) {
        Vorlage::bedingung(text, QStringLiteral("%OKMehrseitig%"), false);
        Vorlage::bedingung(text, QStringLiteral("%OKEinseitig%"), true);
        Vorlage::wertSetzen(text, QStringLiteral("%okBreite%"), zahlTextKomma(Breite, 2, 0));
        Vorlage::wertSetzen(text, QStringLiteral("%okHoehe%"), zahlTextKomma(Hoehe, 2, 0));
        if (FormOeffnung != 0) {
            Vorlage::bedingung(text, QStringLiteral("%RundOeffnPruefen%"), true);
            Vorlage::wertSetzen(text, QStringLiteral("%okFormOeffnung%"), tr("Rundbogen"));
            Vorlage::wertSetzen(text, QStringLiteral("%okHoehe1%"), zahlTextKomma(Hoehe1, 2, 0));
        } else {
            Vorlage::bedingung(text, QStringLiteral("%RundOeffnPruefen%"), false);
            Vorlage::wertSetzen(text, QStringLiteral("%okFormOeffnung%"), tr("rechteckig"));
        }
    } else {
        Vorlage::bedingung(text, QStringLiteral("%OKEinseitig%"), false);
        Vorlage::bedingung(text, QStringLiteral("%OKMehrseitig%"), true);
        Vorlage::wertSetzen(text, QStringLiteral("%okBreite%"), zahlTextKomma(Breite, 2, 0));
        Vorlage::wertSetzen(text, QStringLiteral("%okTiefe%"), zahlTextKomma(Tiefe, 2, 0));
        Vorlage::wertSetzen(text, QStringLiteral("%okHoehe%"), zahlTextKomma(Hoehe, 2, 0));
        Vorlage::wertSetzen(text, QStringLiteral("%okFormBoden%"),
                            FormBoden != 0 ? tr("rund/oval") : tr("rechteckig"));
    }
}
