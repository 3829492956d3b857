/*
 * Keeps the data of an open fireplace, stores them as lines of key=value, checks them for gaps and
 * fills them into print templates. schreiben and lesen are counterparts joined by the key names
 * alone, so a new field needs the same key in both. Numbers from a file pass through zahl,
 * ganzzahl, kennung or begrenzt, which turn unreadable input into 0, false or the first choice.
 * pruefen then reports zeros in the required fields as missing. ausdruckLang builds on
 * ausdruckKurz, and both change the passed text in place.
 */
#include "offenerkamin.h"

#include <QCoreApplication>
#include <QMap>

#include "hilfsfunktione.h"
#include "vorlage.h"

namespace {

// Schluessel bis zum ersten "=" (ungetrimmt), Wert der getrimmte Rest;
// eine spaetere Zeile mit demselben Schluessel gewinnt.
QMap<QString, QString> zeilenTabelle(const QStringList &zeilen)
{
    QMap<QString, QString> werte;
    for (const QString &zeile : zeilen) {
        const int gleich = zeile.indexOf(QLatin1Char('='));
        // A line without "=" becomes a key with an empty value, and one that starts with "=" is
        // dropped. Further "=" signs stay in the value: "Hersteller=A=B" gives "A=B". A blank
        // before the sign belongs to the key, so "Mab =5" is not found as "Mab".
        const QString schluessel = gleich < 0 ? zeile : zeile.left(gleich);
        if (schluessel.isEmpty())
            continue;
        werte.insert(schluessel, gleich < 0 ? QString() : zeile.mid(gleich + 1).trimmed());
    }
    return werte;
}

// Fehlt der Schluessel oder ist der Wert keine (endliche) Zahl: 0
double zahl(const QString &wert)
{
    bool ok = false;
    const double x = wert.toDouble(&ok);
    return ok && qIsFinite(x) ? x : 0.0;
}

// Whole decimal numbers only: "2.0" is not one and gives 0.
int ganzzahl(const QString &wert)
{
    bool ok = false;
    const int i = wert.toInt(&ok, 10);
    return ok ? i : 0;
}

// Any whole number except 0 means true; words such as "true" give false.
bool kennung(const QString &wert) { return ganzzahl(wert) != 0; }

// Ausserhalb von 0..anzahl-1 gilt die erste Wahl.
int begrenzt(int index, int anzahl) { return index >= 0 && index < anzahl ? index : 0; }

// Zeilenumbrueche wuerden den Abschnitt zerreissen.
QString einzeilig(QString text)
{
    // Without this, a name like "A", line break, "Mab=5" would come back as two lines, and the
    // second would overwrite Mab on reading.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Six significant digits with a decimal point, as zahl expects: 1234.567 is stored as 1234.57, so
// a value may come back slightly rounded.
QString zahlWert(double x) { return QString::number(x, 'g', 6); }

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

// ArtOeffnung is the index into this list and is stored in files as a number. The order must
// therefore stay, with "einseitig" first, since ausdruckLang treats 0 as one-sided. The number of
// entries has to match anzahlArtOeffnung.
const QStringList OffenerKamin::artOeffnungTexte = {
    QStringLiteral("einseitig"),
    QStringLiteral("zweiseitig über Eck"),
    QStringLiteral("dreiseitig"),
    QStringLiteral("allseitig"),
    QStringLiteral("zweiseitig als Tunnel"),
};

// The defaults hold for a new object only; lesen replaces them with 0 or false where a key is
// absent. A new fireplace has no opening area yet, so pruefen reports it as incomplete.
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

// querschnittStutzen, flaecheMin and flaecheMax are not stored, and lesen leaves them as they are.
// The order of the lines does not matter to lesen, which looks values up by key.
QString OffenerKamin::schreiben() const
{
    QString s;
    auto zeile = [&s](const char *schluessel, const QString &wert) {
        s += QLatin1String(schluessel) + QLatin1Char('=') + wert + QLatin1Char('\n');
    };
    auto kenn = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    zeile("Breite", zahlWert(Breite));
    zeile("Tiefe", zahlWert(Tiefe));
    zeile("Hoehe", zahlWert(Hoehe));
    zeile("ArtOeffnung", QString::number(ArtOeffnung));
    zeile("FormOeffnung", QString::number(FormOeffnung));
    zeile("FormBoden", QString::number(FormBoden));
    zeile("flaecheOeffnung", zahlWert(flaecheOeffnung));
    zeile("rechneFlaeche", kenn(rechneFlaeche));
    zeile("Mab", zahlWert(Mab));
    zeile("rechneMab", kenn(rechneMab));
    zeile("Tab", zahlWert(Tab));
    zeile("rechneTab", kenn(rechneTab));
    zeile("Dp", zahlWert(Dp));
    zeile("rechneDp", kenn(rechneDp));
    zeile("CO2", zahlWert(CO2));
    zeile("rechneCO2", kenn(rechneCO2));
    zeile("Vlb", zahlWert(Vlb));
    zeile("rechneVlb", kenn(rechneVlb));
    zeile("weitereFST", kenn(weitereFST));
    zeile("Brst", QString::number(Brst));
    zeile("StutzenForm", QString::number(StutzenForm));
    zeile("StutzenAbm1", zahlWert(StutzenAbm1));
    zeile("StutzenAbm2", zahlWert(StutzenAbm2));
    zeile("HoeherAlsBreit", kenn(HoeherAlsBreit));
    zeile("Hersteller", einzeilig(Hersteller));
    // "#" separates the types, so a type name must not contain it, or lesen would split it in two.
    zeile("TypenList", einzeilig(TypenList.join(QLatin1Char('#'))));
    // Stich des Rundbogens: am Ende, aeltere Programme ueberlesen ihn.
    // Ohne ihn wuerde die Oeffnungsflaeche nach dem Wiederoeffnen kleiner.
    zeile("Hoehe1", zahlWert(Hoehe1));
    return s;
}

void OffenerKamin::lesen(const QStringList &zeilen)
{
    const QMap<QString, QString> w = zeilenTabelle(zeilen);

    // Fehlende oder unlesbare Werte: 0 / false / leer (nicht der Vorgabewert)
    Breite = zahl(w.value(QStringLiteral("Breite")));
    Tiefe = zahl(w.value(QStringLiteral("Tiefe")));
    Hoehe = zahl(w.value(QStringLiteral("Hoehe")));
    Hoehe1 = zahl(w.value(QStringLiteral("Hoehe1")));   // fehlt in alten Dateien: 0
    // Unbekannte Oeffnungsart aus der Datei: einseitig
    ArtOeffnung = begrenzt(ganzzahl(w.value(QStringLiteral("ArtOeffnung"))), anzahlArtOeffnung);
    // Not limited to a range, because the printout merely distinguishes 0 from other values; the
    // same goes for FormBoden.
    FormOeffnung = ganzzahl(w.value(QStringLiteral("FormOeffnung")));
    FormBoden = ganzzahl(w.value(QStringLiteral("FormBoden")));
    flaecheOeffnung = zahl(w.value(QStringLiteral("flaecheOeffnung")));
    rechneFlaeche = kennung(w.value(QStringLiteral("rechneFlaeche")));
    Mab = zahl(w.value(QStringLiteral("Mab")));
    rechneMab = kennung(w.value(QStringLiteral("rechneMab")));
    Tab = zahl(w.value(QStringLiteral("Tab")));
    rechneTab = kennung(w.value(QStringLiteral("rechneTab")));
    Dp = zahl(w.value(QStringLiteral("Dp")));
    rechneDp = kennung(w.value(QStringLiteral("rechneDp")));
    CO2 = zahl(w.value(QStringLiteral("CO2")));
    rechneCO2 = kennung(w.value(QStringLiteral("rechneCO2")));
    Vlb = zahl(w.value(QStringLiteral("Vlb")));
    rechneVlb = kennung(w.value(QStringLiteral("rechneVlb")));
    weitereFST = kennung(w.value(QStringLiteral("weitereFST")));

    // Brst; aeltere Dateien kennen nur "Brennstoff" mit eigener Zaehlung.
    // Werte ausserhalb der Tabellen gelten als Holz (Wahl 0).
    if (w.contains(QStringLiteral("Brst"))) {
        // Once the key Brst exists it decides, even with an unreadable value, which gives 0;
        // "Brennstoff" is then ignored.
        Brst = begrenzt(ganzzahl(w.value(QStringLiteral("Brst"))), anzahlBrst);
    } else {
        // The 8 is the length of altBrennstoffBrst. An old value of 5 becomes Brst 6, for which
        // brennstoffIndex returns 1.
        const int alt = begrenzt(ganzzahl(w.value(QStringLiteral("Brennstoff"))), 8);
        Brst = altBrennstoffBrst[alt];
    }

    // Stutzen ist rund, quadratisch, rechteckig oder oval; sonst rund
    StutzenForm = begrenzt(ganzzahl(w.value(QStringLiteral("StutzenForm"))), 4);
    StutzenAbm1 = zahl(w.value(QStringLiteral("StutzenAbm1")));
    StutzenAbm2 = zahl(w.value(QStringLiteral("StutzenAbm2")));
    HoeherAlsBreit = kennung(w.value(QStringLiteral("HoeherAlsBreit")));
    Hersteller = w.value(QStringLiteral("Hersteller"));
    // Leere Teile bleiben: ein fehlender Wert ergibt einen leeren Eintrag.
    TypenList = w.value(QStringLiteral("TypenList")).split(QLatin1Char('#'));
}

// Returns true when something is missing, not when the data are complete. fehlerText is rebuilt on
// each call and collects one line per gap, so the user sees them together.
bool OffenerKamin::pruefen()
{
    fehlerText.clear();
    bool fehlt = false;
    if (flaecheOeffnung <= 0.0) {
        // Ohne Oeffnung sind die Abgaswerte ohnehin nicht zu bestimmen
        fehlerText = tr("Die Feuerraumöffnung fehlt\n");
        fehlt = true;
    } else {
        // 0 stands for "not given", which is also what lesen stores for an absent or unreadable
        // value.
        if (Mab == 0.0) {
            fehlerText += tr("Abgasmassenstrom fehlt\n");
            fehlt = true;
        }
        if (Tab == 0.0) {
            fehlerText += tr("Abgastemperatur fehlt\n");
            fehlt = true;
        }
    }
    if (StutzenAbm1 == 0.0) {
        fehlerText += tr("Stutzen Durchmesser/Lichte Weite 1 fehlt\n");
        fehlt = true;
    }
    // Forms 2 and 3, rectangular and oval, have two widths; round and square need the first one
    // alone.
    if (StutzenForm >= 2 && StutzenAbm2 == 0.0) {
        fehlerText += tr("Stutzen Lichte Weite 2 fehlt\n");
        fehlt = true;
    }
    return fehlt;
}

// A Brst outside the table falls back to entry 0 and so returns 11, instead of reading past the
// end.
int OffenerKamin::brennstoffIndex() const
{
    return brstBrennstoffIndex[begrenzt(Brst, anzahlBrst)];
}

// Fills the part shared by both printouts. The conditions are set for true and false alike, while
// the values that belong to them are set for true only.
void OffenerKamin::ausdruckKurz(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%okflaecheOeffnung%"), zahlTextKomma(flaecheOeffnung, 4, 0));

    // Bemerkung, welche Abgaswerte der Benutzer eingegeben hat
    const bool alleBerechnet = rechneMab && rechneTab && rechneDp;
    Vorlage::bedingung(text, QStringLiteral("%OKBemerk%"), !alleBerechnet);
    if (!alleBerechnet) {
        QStringList eingaben;
        if (!rechneMab)
            eingaben << tr("Abgasmassenstrom");
        if (!rechneTab)
            eingaben << tr("Abgastemperatur");
        if (!rechneDp)
            eingaben << tr("Notw. Förderdruck");
        // eingaben holds at least one entry here, as one of the three flags is false. Tab alone
        // gives "Abgastemperatur ist Benutzereingabe."; two or three entries are joined by commas
        // and take the plural.
        const QString bemerkung = eingaben.size() == 1
                ? eingaben.first() + tr(" ist Benutzereingabe.")
                : eingaben.join(QLatin1Char(',')) + tr(" sind Benutzereingaben.");
        Vorlage::wertSetzen(text, QStringLiteral("%UserChangedText%"), bemerkung);
    }

    // Gasbrenner
    const bool mitBrenner = !Hersteller.isEmpty() && !TypenList.isEmpty();
    // After lesen, TypenList has at least one entry, if only an empty one, so in that case
    // Hersteller alone decides. Types "A" and "B" are printed as "A + B" below the manufacturer.
    Vorlage::bedingung(text, QStringLiteral("%OKBrennerTypPruefen%"), mitBrenner);
    if (mitBrenner)
        Vorlage::wertSetzen(text, QStringLiteral("%okBrennerTyp%"),
                            Hersteller + QStringLiteral("<br>") + TypenList.join(QStringLiteral(" + ")));
}

// The short part comes first and is filled in either way. The dimensions follow only if the area
// was calculated; for an area entered by hand the method ends after setting the condition.
void OffenerKamin::ausdruckLang(QString &text) const
{
    ausdruckKurz(text);

    Vorlage::bedingung(text, QStringLiteral("%OKrecheFlaeche%"), rechneFlaeche);
    if (!rechneFlaeche)
        return;
    Vorlage::wertSetzen(text, QStringLiteral("%okArtOeffnung%"),
                        artOeffnungTexte.at(begrenzt(ArtOeffnung, anzahlArtOeffnung)));

    // The two conditions exclude each other and are both set in either branch. One-sided openings
    // print width, height and the shape of the opening, with Hoehe1 for the arch only; the others
    // print the depth and the shape of the floor instead.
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
