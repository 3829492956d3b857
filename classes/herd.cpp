/*
 * Keeps the data of a kitchen range, both inputs and results, stores it as key=value lines and
 * fills the placeholders of the printouts. schreiben and lesen are counterparts: they share the
 * key names, and lesen first collects the lines in a table, so their order does not matter.
 * pruefen examines the few inputs that must be present and leaves its messages in fehlerText. The
 * printing methods change the passed text in place and use the stored values as they are, so
 * results have to be up to date before they are called.
 */
#include "herd.h"

#include <QMap>

#include "hilfsfunktione.h"
#include "namentabellen.h"
#include "vorlage.h"

namespace {

// Schluessel bis zum ersten "=" (ungetrimmt), Wert der getrimmte Rest;
// eine spaetere Zeile mit demselben Schluessel gewinnt.
QMap<QString, QString> zeilenTabelle(const QStringList &zeilen)
{
    QMap<QString, QString> werte;
    for (const QString &zeile : zeilen) {
        // Only the first "=" separates, so a value may contain more of them:
        // "FlaecheSonstString=a=b" gives the value "a=b". A line without "=" becomes a key with an
        // empty value.
        const int gleich = zeile.indexOf(QLatin1Char('='));
        const QString schluessel = gleich < 0 ? zeile : zeile.left(gleich);
        // A blank line or one that starts with "=" has no key and is dropped.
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

int ganzzahl(const QString &wert)
{
    bool ok = false;
    // Only whole decimal numbers count: "2" gives 2, while "2.0" fails and gives 0.
    const int i = wert.toInt(&ok, 10);
    return ok ? i : 0;
}

// Any whole number other than 0 counts as set. Text such as "true" is not a number and therefore
// reads as false.
bool kennung(const QString &wert) { return ganzzahl(wert) != 0; }

// Fehlender Schluessel: leerer Text, also 0 mit geloeschter Kennung
WertMitFlag wertMitFlag(const QString &wert)
{
    WertMitFlag w;
    w.leseWertMitFlag(wert);
    return w;
}

// Zeilenumbrueche wuerden den Abschnitt zerreissen.
QString einzeilig(QString text)
{
    // Each character is replaced on its own, so "\r\n" becomes two spaces. Spaces at the ends of
    // the text do not survive a round trip, since zeilenTabelle trims the values.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString zahlWert(double x) { return QString::number(x, 'g', 6); }

// Bereich "von bis bis" eines Zugquerschnitts in cm², ±10 %
QString querschnittBereich(double querschnitt)
{
    // The bounds are derived from the stored value at print time: 200 cm² gives 180 and 220.
    return zahlTextKomma(0.9 * querschnitt, 0, 0) + QStringLiteral(" bis ")
            + zahlTextKomma(1.1 * querschnitt, 0, 0);
}

} // namespace

// Starting values of a new range. The air ratio 2.8 and the round outlet of 0.16 already satisfy
// pruefen, but the nominal output of 0 does not, so a new record is reported as incomplete until
// an output is set. These values apply to new records only; lesen does not fall back on them.
Herd::Herd()
    : MaterialPlatteDirekt(0),
      MaterialPlatteIndirekt(0),
      FlaechePlatteDirekt(0.0),
      FlaechePlatteIndirekt(0.0),
      FlaecheFRSeite(0.0),
      FlaecheZuegeSeite(0.0),
      FlaecheFronten(0.0),
      FlaecheBackfach(0.0),
      FlaecheSonst(0.0),
      Bauweise(0),
      InhaltWasserschiff(0.0),
      InhaltKessel(0.0),
      WasserLeistung(0.0),
      Brennstoff(11),
      lambda{2.8, false},
      alpha{0.8, false},
      FlachFeuerung(false),
      NennLeistung{0.0, false},
      Durchsatz(0.0),
      Mab(0.0),
      vlb(0.0),
      MinFlaecheRost(0.0),
      MaxFlaecheRost(0.0),
      FlaecheRost{0.0, false},
      QuerschnittErsterZug(0.0),
      QuerschnittLetzterZug(0.0),
      eta(0.0),
      KesselHerd(false),
      FlaecheKessel(0.0),
      RaumHeizLeistung(0.0),
      dP_Brennraum(1.0),
      dP_Tuer(3.0),
      DpGesamt(0.0),
      T_Fr(0.0),
      Tab(0.0),
      StutzenForm(0),
      StutzenAbm1(0.16),
      StutzenAbm2(0.0)
{
}

Herd::~Herd() = default;

// Saves results such as Durchsatz, Mab and DpGesamt along with the inputs, so a record that was
// read can be printed with its last results. The messages of pruefen are not saved. A new field
// needs the same key here and in lesen, otherwise it comes back as 0, false or empty.
QString Herd::schreiben() const
{
    QString s;
    // Adds one "key=value" line to s, which is captured by reference. The value must not contain a
    // line break, so free text goes through einzeilig first.
    auto zeile = [&s](const char *schluessel, const QString &wert) {
        s += QLatin1String(schluessel) + QLatin1Char('=') + wert + QLatin1Char('\n');
    };
    // Writes the digits that kennung reads back.
    auto kenn = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    zeile("MaterialPlatteDirekt", QString::number(MaterialPlatteDirekt));
    zeile("MaterialPlatteIndirekt", QString::number(MaterialPlatteIndirekt));
    zeile("FlaechePlatteDirekt", zahlWert(FlaechePlatteDirekt));
    zeile("FlaechePlatteIndirekt", zahlWert(FlaechePlatteIndirekt));
    zeile("FlaecheFRSeite", zahlWert(FlaecheFRSeite));
    zeile("FlaecheZuegeSeite", zahlWert(FlaecheZuegeSeite));
    zeile("FlaecheFronten", zahlWert(FlaecheFronten));
    zeile("FlaecheBackfach", zahlWert(FlaecheBackfach));
    zeile("FlaecheSonst", zahlWert(FlaecheSonst));
    zeile("FlaechePlatteDirektString", einzeilig(FlaechePlatteDirektString));
    zeile("FlaechePlatteIndirektString", einzeilig(FlaechePlatteIndirektString));
    zeile("FlaecheFRSeiteString", einzeilig(FlaecheFRSeiteString));
    zeile("FlaecheZuegeSeiteString", einzeilig(FlaecheZuegeSeiteString));
    zeile("FlaecheFrontenString", einzeilig(FlaecheFrontenString));
    zeile("FlaecheBackfachString", einzeilig(FlaecheBackfachString));
    zeile("FlaecheSonstString", einzeilig(FlaecheSonstString));
    zeile("Bauweise", QString::number(Bauweise));
    zeile("InhaltWasserschiff", zahlWert(InhaltWasserschiff));
    zeile("InhaltKessel", zahlWert(InhaltKessel));
    zeile("WasserLeistung", zahlWert(WasserLeistung));
    zeile("Brennstoff", QString::number(Brennstoff));
    // Value and fixed flag share one line; wertMitFlag takes them apart again in lesen.
    zeile("lambda", schreibeWertMitFlag(lambda));
    zeile("alpha", schreibeWertMitFlag(alpha));
    zeile("FlachFeuerung", kenn(FlachFeuerung));
    zeile("NennLeistung", schreibeWertMitFlag(NennLeistung));
    zeile("RaumHeizLeistung", zahlWert(RaumHeizLeistung));
    zeile("Durchsatz", zahlWert(Durchsatz));
    zeile("Mab", zahlWert(Mab));
    zeile("vlb", zahlWert(vlb));
    zeile("MinFlaecheRost", zahlWert(MinFlaecheRost));
    zeile("MaxFlaecheRost", zahlWert(MaxFlaecheRost));
    zeile("FlaecheRost", schreibeWertMitFlag(FlaecheRost));
    zeile("QuerschnittErsterZug", zahlWert(QuerschnittErsterZug));
    zeile("QuerschnittLetzterZug", zahlWert(QuerschnittLetzterZug));
    zeile("eta", zahlWert(eta));
    zeile("KesselHerd", kenn(KesselHerd));
    zeile("FlaecheKessel", zahlWert(FlaecheKessel));
    zeile("dP_Brennraum", zahlWert(dP_Brennraum));
    zeile("dP_Tuer", zahlWert(dP_Tuer));
    zeile("DpGesamt", zahlWert(DpGesamt));
    zeile("T_Fr", zahlWert(T_Fr));
    zeile("Tab", zahlWert(Tab));
    zeile("StutzenForm", QString::number(StutzenForm));
    zeile("StutzenAbm1", zahlWert(StutzenAbm1));
    zeile("StutzenAbm2", zahlWert(StutzenAbm2));
    return s;
}

void Herd::lesen(const QStringList &zeilen)
{
    // Every stored field is assigned below, whether or not its key is in the table, so nothing of
    // the previous content remains when an existing record is read again.
    const QMap<QString, QString> w = zeilenTabelle(zeilen);

    // Fehlende oder unlesbare Werte: 0 / false / leer / Kennung geloescht,
    // nicht der Vorgabewert (fehlendes "lambda" ergibt 0).
    MaterialPlatteDirekt = ganzzahl(w.value(QStringLiteral("MaterialPlatteDirekt")));
    MaterialPlatteIndirekt = ganzzahl(w.value(QStringLiteral("MaterialPlatteIndirekt")));
    FlaechePlatteDirekt = zahl(w.value(QStringLiteral("FlaechePlatteDirekt")));
    FlaechePlatteIndirekt = zahl(w.value(QStringLiteral("FlaechePlatteIndirekt")));
    FlaecheFRSeite = zahl(w.value(QStringLiteral("FlaecheFRSeite")));
    FlaecheZuegeSeite = zahl(w.value(QStringLiteral("FlaecheZuegeSeite")));
    FlaecheFronten = zahl(w.value(QStringLiteral("FlaecheFronten")));
    FlaecheBackfach = zahl(w.value(QStringLiteral("FlaecheBackfach")));
    FlaecheSonst = zahl(w.value(QStringLiteral("FlaecheSonst")));
    FlaechePlatteDirektString = w.value(QStringLiteral("FlaechePlatteDirektString"));
    FlaechePlatteIndirektString = w.value(QStringLiteral("FlaechePlatteIndirektString"));
    FlaecheFRSeiteString = w.value(QStringLiteral("FlaecheFRSeiteString"));
    FlaecheZuegeSeiteString = w.value(QStringLiteral("FlaecheZuegeSeiteString"));
    FlaecheFrontenString = w.value(QStringLiteral("FlaecheFrontenString"));
    FlaecheBackfachString = w.value(QStringLiteral("FlaecheBackfachString"));
    FlaecheSonstString = w.value(QStringLiteral("FlaecheSonstString"));
    Bauweise = ganzzahl(w.value(QStringLiteral("Bauweise")));
    InhaltWasserschiff = zahl(w.value(QStringLiteral("InhaltWasserschiff")));
    InhaltKessel = zahl(w.value(QStringLiteral("InhaltKessel")));
    WasserLeistung = zahl(w.value(QStringLiteral("WasserLeistung")));
    // Brennstoffindex: ausserhalb der Brennstofftabelle wie unlesbar, also 0
    Brennstoff = ganzzahl(w.value(QStringLiteral("Brennstoff")));
    // Valid indices run from 0 to anzahlBrennstoffe() - 1. A missing key also ends at 0 and not at
    // the 11 of a new record.
    if (Brennstoff < 0 || Brennstoff >= anzahlBrennstoffe())
        Brennstoff = 0;
    lambda = wertMitFlag(w.value(QStringLiteral("lambda")));
    alpha = wertMitFlag(w.value(QStringLiteral("alpha")));
    FlachFeuerung = kennung(w.value(QStringLiteral("FlachFeuerung")));
    NennLeistung = wertMitFlag(w.value(QStringLiteral("NennLeistung")));
    RaumHeizLeistung = zahl(w.value(QStringLiteral("RaumHeizLeistung")));
    Durchsatz = zahl(w.value(QStringLiteral("Durchsatz")));
    Mab = zahl(w.value(QStringLiteral("Mab")));
    vlb = zahl(w.value(QStringLiteral("vlb")));
    MinFlaecheRost = zahl(w.value(QStringLiteral("MinFlaecheRost")));
    MaxFlaecheRost = zahl(w.value(QStringLiteral("MaxFlaecheRost")));
    FlaecheRost = wertMitFlag(w.value(QStringLiteral("FlaecheRost")));
    QuerschnittErsterZug = zahl(w.value(QStringLiteral("QuerschnittErsterZug")));
    QuerschnittLetzterZug = zahl(w.value(QStringLiteral("QuerschnittLetzterZug")));
    eta = zahl(w.value(QStringLiteral("eta")));
    KesselHerd = kennung(w.value(QStringLiteral("KesselHerd")));
    FlaecheKessel = zahl(w.value(QStringLiteral("FlaecheKessel")));
    dP_Brennraum = zahl(w.value(QStringLiteral("dP_Brennraum")));
    dP_Tuer = zahl(w.value(QStringLiteral("dP_Tuer")));
    DpGesamt = zahl(w.value(QStringLiteral("DpGesamt")));
    T_Fr = zahl(w.value(QStringLiteral("T_Fr")));
    Tab = zahl(w.value(QStringLiteral("Tab")));
    // Stutzen ist rund, quadratisch, rechteckig oder oval; sonst rund
    StutzenForm = ganzzahl(w.value(QStringLiteral("StutzenForm")));
    // The form 3 is kept, while 4 or -1 becomes 0. pruefen and the outlet text of the printout
    // rely on this code to decide how the dimensions are used.
    if (StutzenForm < 0 || StutzenForm > 3)
        StutzenForm = 0;
    StutzenAbm1 = zahl(w.value(QStringLiteral("StutzenAbm1")));
    StutzenAbm2 = zahl(w.value(QStringLiteral("StutzenAbm2")));
}

// Returns true when something is wrong. All checks run, so fehlerText can hold several messages at
// once, one per line.
bool Herd::pruefen()
{
    // Die fest-Kennungen spielen hier keine Rolle.
    fehlerText.clear();
    // An output of exactly 1.0 passes, 0.9 is reported.
    if (NennLeistung.wert < 1.0)
        fehlerText += tr("die notwendige Leistung des Herdes fehlt.\n");
    // Exactly 1.0 is rejected as well. A record read without "lambda" holds 0 and is caught here.
    if (lambda.wert <= 1.0)
        fehlerText += tr("die Luftüberschusszahl muss größer 1 sein.\n");
    // The exact comparison with 0 works because zahl returns precisely 0.0 for missing or
    // unreadable text. Negative values are not reported.
    if (StutzenAbm1 == 0.0)
        fehlerText += tr("Durchmesser/Lichte Weite 1 der Abgasauslassöffnung fehlt\n");
    // Round and square outlets (0 and 1) are described by the first dimension alone; only
    // rectangular and oval ones (2 and 3) need the second.
    if (StutzenForm > 1 && StutzenAbm2 == 0.0)
        fehlerText += tr("Lichte Weite 2 der Abgasauslassöffnung fehlt\n");
    // The collected text doubles as the result, so a new check only has to append its message.
    return !fehlerText.isEmpty();
}

// Sets a single placeholder, the nominal output, and leaves the rest of the text to the caller.
void Herd::ausdruckKurz(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%weQN%"), zahlTextKomma(NennLeistung.wert, 1, 0));
}

void Herd::ausdruckLang(QString &text) const
{
    // The long printout needs no more data of the range than the short one.
    ausdruckKurz(text);
}

// Fills the detailed printout from the stored fields. Apart from the two cross-section ranges
// nothing is calculated here, so values that are out of date are printed as they stand.
void Herd::ausdruckFst(QString &text) const
{
    using Vorlage::wertSetzen;
    wertSetzen(text, QStringLiteral("%heBezeichnung%"), KesselHerd ? tr("Kesselherd") : tr("Herd"));
    wertSetzen(text, QStringLiteral("%heNennLeistung%"), zahlTextKomma(NennLeistung.wert, 1, 0));
    wertSetzen(text, QStringLiteral("%heRaumHeizLeistung%"), zahlTextKomma(RaumHeizLeistung, 1, 0));
    // Brennstoffindex ausserhalb der Tabelle: leerer Name
    wertSetzen(text, QStringLiteral("%heBrennstoff%"),
               brennstoffName(Brennstoff) + (FlachFeuerung ? tr(", FlachFeuerung") : QString()));

    // Returns the material as an addition to the area, with its own leading comma. Without an area
    // it returns an empty text, so no material is named for a plate that does not exist. Code 0
    // stands for metal, any other code for ceramic glass.
    auto material = [](double flaeche, int code) {
        if (flaeche <= 0.0)
            return QString();
        return code != 0 ? tr(", aus Keramikglas") : tr(", aus Metall");
    };
    wertSetzen(text, QStringLiteral("%heFlaechePlatteDirekt%"), zahlTextKomma(FlaechePlatteDirekt, 4, 0));
    wertSetzen(text, QStringLiteral("%heMaterialPlatteDirekt%"),
               material(FlaechePlatteDirekt, MaterialPlatteDirekt));
    wertSetzen(text, QStringLiteral("%heFlaechePlatteIndirekt%"), zahlTextKomma(FlaechePlatteIndirekt, 4, 0));
    wertSetzen(text, QStringLiteral("%heMaterialPlatteIndirekt%"),
               material(FlaechePlatteIndirekt, MaterialPlatteIndirekt));
    wertSetzen(text, QStringLiteral("%heFlaecheFRSeite%"), zahlTextKomma(FlaecheFRSeite, 4, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheZuegeSeite%"), zahlTextKomma(FlaecheZuegeSeite, 4, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheFronten%"), zahlTextKomma(FlaecheFronten, 4, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheBackfach%"), zahlTextKomma(FlaecheBackfach, 4, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheSonst%"), zahlTextKomma(FlaecheSonst, 4, 0));
    // Follows the same pattern as the plates: without a remaining area the text stays empty, and
    // the placeholder is still set so that it receives this empty value. Bauweise 0 means light,
    // any other value medium-heavy.
    QString bauweise;
    if (FlaecheSonst > 0.0)
        bauweise = Bauweise != 0 ? tr(", mittelschwere Bauweise") : tr(", leichte Bauweise");
    wertSetzen(text, QStringLiteral("%heFlaecheSonstBauweise%"), bauweise);

    // Kessel oder Wasserschiff
    if (KesselHerd) {
        // The template holds a block for each variant. The one that does not apply is removed
        // first, then only the placeholders of the remaining variant are set.
        Vorlage::blockEntfernen(text, QStringLiteral("%ElseKesselHerd%"), QStringLiteral("%EndElseKesselHerd%"));
        wertSetzen(text, QStringLiteral("%heInhaltKessel%"), zahlTextKomma(InhaltKessel, 1, 0));
        wertSetzen(text, QStringLiteral("%heFlaecheKessel%"), zahlTextKomma(FlaecheKessel, 4, 0));
    } else {
        // Without a boiler it is the other way round: the boiler block goes, and the water tank
        // supplies its content and output.
        Vorlage::blockEntfernen(text, QStringLiteral("%IfKesselHerd%"), QStringLiteral("%EndIfKesselHerd%"));
        wertSetzen(text, QStringLiteral("%heInhaltWasserschiff%"), zahlTextKomma(InhaltWasserschiff, 1, 0));
        wertSetzen(text, QStringLiteral("%heWasserLeistung%"), zahlTextKomma(WasserLeistung, 1, 0));
    }

    wertSetzen(text, QStringLiteral("%heLambda%"), zahlTextKomma(lambda.wert, 2, 0));
    wertSetzen(text, QStringLiteral("%heAlpha%"), zahlTextKomma(alpha.wert, 2, 0));
    wertSetzen(text, QStringLiteral("%heDurchsatz%"), zahlTextKomma(Durchsatz, 1, 0));
    // Prints the permitted range of the grate area from the stored minimum and maximum. The area
    // actually chosen follows under its own placeholder.
    wertSetzen(text, QStringLiteral("%heFlaecheRost%"),
               zahlTextKomma(MinFlaecheRost, 0, 0) + QStringLiteral(" bis ") + zahlTextKomma(MaxFlaecheRost, 0, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheRostTat%"), zahlTextKomma(FlaecheRost.wert, 0, 0));
    // The stored cross-sections are single values; the print shows the range of 10 % on either
    // side of each.
    wertSetzen(text, QStringLiteral("%heQuerschnittErsterZug%"), querschnittBereich(QuerschnittErsterZug));
    wertSetzen(text, QStringLiteral("%heQuerschnittLetzterZug%"), querschnittBereich(QuerschnittLetzterZug));

    // Zuege ("%heMittlZugQuerschnitt%" bis "%heDpZuege%"): mittlerer
    // Querschnitt, Gesamtlaenge, Formstuecke und Druckverluste kommen aus der
    // Nachheizflaeche des Projekts; sie kommt mit der Ofenberechnung.

    wertSetzen(text, QStringLiteral("%heDpBrennraum%"), zahlTextKomma(dP_Brennraum, 2, 0));
    wertSetzen(text, QStringLiteral("%heDpTuer%"), zahlTextKomma(dP_Tuer, 2, 0));
    wertSetzen(text, QStringLiteral("%heVLB%"), zahlTextKomma(vlb, 1, 0));
    // These three placeholders begin with "wgko" instead of "he". The names have to match the
    // template text exactly, so they cannot be renamed here alone.
    wertSetzen(text, QStringLiteral("%wgkoMab%"), zahlTextKomma(Mab, 1, 0));
    wertSetzen(text, QStringLiteral("%wgkoTab%"), zahlTextKomma(Tab, 1, 0));
    wertSetzen(text, QStringLiteral("%wgkoDpGesamt%"), zahlTextKomma(DpGesamt, 2, 0));
    // After lesen the form lies between 0 and 3. The second dimension is passed along for every
    // form, although pruefen demands it only for forms above 1.
    wertSetzen(text, QStringLiteral("%heStutzen%"), querschnittTextHtml(StutzenForm, StutzenAbm1, StutzenAbm2));
}
