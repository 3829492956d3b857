#include "datensaetze/herd.h"

#include "ausdruck/ausdruck.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"
#include "ofenrechnung/basezug.h"
#include "ofenrechnung/nachheizflaeche.h"

#include <cmath>

namespace {

// Bereich "von bis bis" eines Zugquerschnitts in cm², ±10 %
QString querschnittBereich(double querschnitt)
{
    return zahlTextKomma(0.9 * querschnitt, 0, 0) + QStringLiteral(" bis ")
            + zahlTextKomma(1.1 * querschnitt, 0, 0);
}

// Gebauter Querschnitt des ersten oder letzten Zuges in cm², wie ihn die
// Zugrechnung nennt; negativ, wenn sie keinen nennt
double zugQuerschnitt(const Nachheizflaeche &n, bool erster)
{
    if (n.ArtDerBerechnung == Nachheizflaeche::Vereinfacht)
        return n.KonstanterZugQuer ? n.Aztat : (erster ? n.Azanfang : n.Azende);
    const QList<BaseZug *> zuege = n.zuege();
    if (zuege.isEmpty())
        return -1.0;
    const double a = (erster ? zuege.first() : zuege.last())->querschnittsflaeche();
    return std::isfinite(a) ? a * 10000.0 : -1.0;
}

// Gebauter Wert gegen den geforderten Bereich, so verglichen, wie beide
// gedruckt stehen (ganze cm²): "308 cm²: erfüllt"
QString bereichUrteil(double von, double bis, double gebaut)
{
    const long long v = std::llround(von), b = std::llround(bis), g = std::llround(gebaut);
    return zahlTextKomma(gebaut, 0, 0) + QStringLiteral(" cm²: ")
           + (g >= v && g <= b ? Herd::tr("erfüllt") : Herd::tr("NICHT erfüllt"));
}

} // namespace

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

QString Herd::schreiben() const
{
    using namespace Schluessel;
    QString s;
    s += wertZeile("MaterialPlatteDirekt", MaterialPlatteDirekt);
    s += wertZeile("MaterialPlatteIndirekt", MaterialPlatteIndirekt);
    s += wertZeile("FlaechePlatteDirekt", FlaechePlatteDirekt);
    s += wertZeile("FlaechePlatteIndirekt", FlaechePlatteIndirekt);
    s += wertZeile("FlaecheFRSeite", FlaecheFRSeite);
    s += wertZeile("FlaecheZuegeSeite", FlaecheZuegeSeite);
    s += wertZeile("FlaecheFronten", FlaecheFronten);
    s += wertZeile("FlaecheBackfach", FlaecheBackfach);
    s += wertZeile("FlaecheSonst", FlaecheSonst);
    s += wertZeile("FlaechePlatteDirektString", textZeileJeZeichen(FlaechePlatteDirektString));
    s += wertZeile("FlaechePlatteIndirektString", textZeileJeZeichen(FlaechePlatteIndirektString));
    s += wertZeile("FlaecheFRSeiteString", textZeileJeZeichen(FlaecheFRSeiteString));
    s += wertZeile("FlaecheZuegeSeiteString", textZeileJeZeichen(FlaecheZuegeSeiteString));
    s += wertZeile("FlaecheFrontenString", textZeileJeZeichen(FlaecheFrontenString));
    s += wertZeile("FlaecheBackfachString", textZeileJeZeichen(FlaecheBackfachString));
    s += wertZeile("FlaecheSonstString", textZeileJeZeichen(FlaecheSonstString));
    s += wertZeile("Bauweise", Bauweise);
    s += wertZeile("InhaltWasserschiff", InhaltWasserschiff);
    s += wertZeile("InhaltKessel", InhaltKessel);
    s += wertZeile("WasserLeistung", WasserLeistung);
    s += wertZeile("Brennstoff", Brennstoff);
    s += wertZeile("lambda", lambda);
    s += wertZeile("alpha", alpha);
    s += wertZeile("FlachFeuerung", FlachFeuerung);
    s += wertZeile("NennLeistung", NennLeistung);
    s += wertZeile("RaumHeizLeistung", RaumHeizLeistung);
    s += wertZeile("Durchsatz", Durchsatz);
    s += wertZeile("Mab", Mab);
    s += wertZeile("vlb", vlb);
    s += wertZeile("MinFlaecheRost", MinFlaecheRost);
    s += wertZeile("MaxFlaecheRost", MaxFlaecheRost);
    s += wertZeile("FlaecheRost", FlaecheRost);
    s += wertZeile("QuerschnittErsterZug", QuerschnittErsterZug);
    s += wertZeile("QuerschnittLetzterZug", QuerschnittLetzterZug);
    s += wertZeile("eta", eta);
    s += wertZeile("KesselHerd", KesselHerd);
    s += wertZeile("FlaecheKessel", FlaecheKessel);
    s += wertZeile("dP_Brennraum", dP_Brennraum);
    s += wertZeile("dP_Tuer", dP_Tuer);
    s += wertZeile("DpGesamt", DpGesamt);
    s += wertZeile("T_Fr", T_Fr);
    s += wertZeile("Tab", Tab);
    s += wertZeile("StutzenForm", StutzenForm);
    s += wertZeile("StutzenAbm1", StutzenAbm1);
    s += wertZeile("StutzenAbm2", StutzenAbm2);
    return s;
}

void Herd::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle w = tabelle(zeilen);

    // Fehlende oder unlesbare Werte: 0 / false / leer / Kennung geloescht,
    // nicht der Vorgabewert (fehlendes "lambda" ergibt 0).
    MaterialPlatteDirekt = ganzzahl(w, QStringLiteral("MaterialPlatteDirekt"));
    MaterialPlatteIndirekt = ganzzahl(w, QStringLiteral("MaterialPlatteIndirekt"));
    FlaechePlatteDirekt = zahl(w, QStringLiteral("FlaechePlatteDirekt"));
    FlaechePlatteIndirekt = zahl(w, QStringLiteral("FlaechePlatteIndirekt"));
    FlaecheFRSeite = zahl(w, QStringLiteral("FlaecheFRSeite"));
    FlaecheZuegeSeite = zahl(w, QStringLiteral("FlaecheZuegeSeite"));
    FlaecheFronten = zahl(w, QStringLiteral("FlaecheFronten"));
    FlaecheBackfach = zahl(w, QStringLiteral("FlaecheBackfach"));
    FlaecheSonst = zahl(w, QStringLiteral("FlaecheSonst"));
    FlaechePlatteDirektString = Schluessel::demaskiert(w.value(QStringLiteral("FlaechePlatteDirektString")));
    FlaechePlatteIndirektString = Schluessel::demaskiert(w.value(QStringLiteral("FlaechePlatteIndirektString")));
    FlaecheFRSeiteString = Schluessel::demaskiert(w.value(QStringLiteral("FlaecheFRSeiteString")));
    FlaecheZuegeSeiteString = Schluessel::demaskiert(w.value(QStringLiteral("FlaecheZuegeSeiteString")));
    FlaecheFrontenString = Schluessel::demaskiert(w.value(QStringLiteral("FlaecheFrontenString")));
    FlaecheBackfachString = Schluessel::demaskiert(w.value(QStringLiteral("FlaecheBackfachString")));
    FlaecheSonstString = Schluessel::demaskiert(w.value(QStringLiteral("FlaecheSonstString")));
    Bauweise = ganzzahl(w, QStringLiteral("Bauweise"));
    InhaltWasserschiff = zahl(w, QStringLiteral("InhaltWasserschiff"));
    InhaltKessel = zahl(w, QStringLiteral("InhaltKessel"));
    WasserLeistung = zahl(w, QStringLiteral("WasserLeistung"));
    // Brennstoffindex: ausserhalb der Brennstofftabelle wie unlesbar, also 0
    Brennstoff = ganzzahl(w, QStringLiteral("Brennstoff"));
    if (Brennstoff < 0 || Brennstoff >= anzahlBrennstoffe())
        Brennstoff = 0;
    lambda = paar(w, QStringLiteral("lambda"));
    alpha = paar(w, QStringLiteral("alpha"));
    FlachFeuerung = flag(w, QStringLiteral("FlachFeuerung"));
    NennLeistung = paar(w, QStringLiteral("NennLeistung"));
    RaumHeizLeistung = zahl(w, QStringLiteral("RaumHeizLeistung"));
    Durchsatz = zahl(w, QStringLiteral("Durchsatz"));
    Mab = zahl(w, QStringLiteral("Mab"));
    vlb = zahl(w, QStringLiteral("vlb"));
    MinFlaecheRost = zahl(w, QStringLiteral("MinFlaecheRost"));
    MaxFlaecheRost = zahl(w, QStringLiteral("MaxFlaecheRost"));
    FlaecheRost = paar(w, QStringLiteral("FlaecheRost"));
    QuerschnittErsterZug = zahl(w, QStringLiteral("QuerschnittErsterZug"));
    QuerschnittLetzterZug = zahl(w, QStringLiteral("QuerschnittLetzterZug"));
    eta = zahl(w, QStringLiteral("eta"));
    KesselHerd = flag(w, QStringLiteral("KesselHerd"));
    FlaecheKessel = zahl(w, QStringLiteral("FlaecheKessel"));
    dP_Brennraum = zahl(w, QStringLiteral("dP_Brennraum"));
    dP_Tuer = zahl(w, QStringLiteral("dP_Tuer"));
    DpGesamt = zahl(w, QStringLiteral("DpGesamt"));
    T_Fr = zahl(w, QStringLiteral("T_Fr"));
    Tab = zahl(w, QStringLiteral("Tab"));
    // Stutzen ist rund, quadratisch, rechteckig oder oval; sonst rund
    StutzenForm = ganzzahl(w, QStringLiteral("StutzenForm"));
    if (StutzenForm < 0 || StutzenForm > 3)
        StutzenForm = 0;
    StutzenAbm1 = zahl(w, QStringLiteral("StutzenAbm1"));
    StutzenAbm2 = zahl(w, QStringLiteral("StutzenAbm2"));
}

double Herd::nennLeistungAusFlaechen() const
{
    // kW je m²: Kochplatten nach Material, Seiten, Fronten und Backfach,
    // weitere Flaechen nach der Bauweise; dazu das Wasser
    double q = FlaechePlatteDirekt * (MaterialPlatteDirekt == 1 ? 7.8 : 8.0)
               + FlaechePlatteIndirekt * (MaterialPlatteIndirekt == 1 ? 5.0 : 6.5) + 0.8 * FlaecheFRSeite
               + 0.5 * FlaecheZuegeSeite + 3.6 * FlaecheFronten + 3.6 * FlaecheBackfach
               + FlaecheSonst * (Bauweise != 0 ? 0.6 : 0.8);
    if (KesselHerd)
        q += 0.08 * InhaltKessel;
    else
        q += 0.06 * InhaltWasserschiff + 1.2 * WasserLeistung;
    return q;
}

bool Herd::pruefen()
{
    fehlerText.clear();
    // Die Flaechen und das Wasser ergeben Nenn- und Raumheizleistung: eine
    // unmoegliche Angabe nennt ihr Bereich, und aus ihr entsteht keine Leistung.
    bool eingabenMoeglich = true;
    const struct
    {
        wb::Id id;
        double wert;
        bool zaehlt;
    } eingaben[] = {{wb::HeFlaechePlatteDirekt, FlaechePlatteDirekt, true},
                    {wb::HeFlaechePlatteIndirekt, FlaechePlatteIndirekt, true},
                    {wb::HeFlaecheFRSeite, FlaecheFRSeite, true},
                    {wb::HeFlaecheZuegeSeite, FlaecheZuegeSeite, true},
                    {wb::HeFlaecheFronten, FlaecheFronten, true},
                    {wb::HeFlaecheBackfach, FlaecheBackfach, true},
                    {wb::HeFlaecheSonst, FlaecheSonst, true},
                    {wb::HeInhaltWasserschiff, InhaltWasserschiff, !KesselHerd},
                    {wb::HeWasserLeistung, WasserLeistung, !KesselHerd},
                    {wb::HeInhaltKessel, InhaltKessel, KesselHerd},
                    {wb::HeFlaecheKessel, FlaecheKessel, KesselHerd}};
    for (const auto &e : eingaben)
        if (e.zaehlt && !wb::pruefen(e.id, e.wert, fehlerText))
            eingabenMoeglich = false;
    // Geurteilt wird ueber die Leistung, mit der gerechnet wird: die
    // eingegebene oder die aus den Flaechen (nicht die zuletzt gespeicherte).
    if (NennLeistung.fest || eingabenMoeglich) {
        const double leistung = NennLeistung.fest ? NennLeistung.wert : nennLeistungAusFlaechen();
        if (leistung >= 0.0 && leistung < 1.0)
            fehlerText += tr("die notwendige Leistung des Herdes fehlt.\n");
        else
            wb::pruefen(wb::HeNennLeistung, leistung, fehlerText);
    }
    if (lambda.wert >= 0.0 && lambda.wert <= 1.0)
        fehlerText += tr("die Luftüberschusszahl muss größer als 1 sein.\n");
    else
        wb::pruefen(wb::HeLambda, lambda.wert, fehlerText);
    // Der Anlagenfaktor teilt den Durchsatz; berechnet ist er immer 0,8.
    if (alpha.fest)
        wb::pruefen(wb::HeAlpha, alpha.wert, fehlerText);
    if (StutzenAbm1 == 0.0)
        fehlerText += tr("Durchmesser/Lichte Weite 1 der Abgasauslassöffnung fehlt\n");
    else
        wb::pruefen(wb::HeStutzenAbm1, StutzenAbm1, fehlerText);
    if (StutzenForm > 1) {
        if (StutzenAbm2 == 0.0)
            fehlerText += tr("Lichte Weite 2 der Abgasauslassöffnung fehlt\n");
        else
            wb::pruefen(wb::HeStutzenAbm2, StutzenAbm2, fehlerText);
    }
    return !fehlerText.isEmpty();
}

void Herd::ausdruckKurz(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%weQN%"), zahlTextKomma(NennLeistung.wert, 1, 0));
}

void Herd::ausdruckLang(QString &text) const
{
    ausdruckKurz(text);
}

void Herd::ausdruckFst(QString &text) const
{
    using Vorlage::wertSetzen;
    wertSetzen(text, QStringLiteral("%heBezeichnung%"), KesselHerd ? tr("Kesselherd") : tr("Herd"));
    wertSetzen(text, QStringLiteral("%heNennLeistung%"), zahlTextKomma(NennLeistung.wert, 1, 0));
    wertSetzen(text, QStringLiteral("%heRaumHeizLeistung%"), zahlTextKomma(RaumHeizLeistung, 1, 0));
    // Brennstoffindex ausserhalb der Tabelle: leerer Name
    wertSetzen(text, QStringLiteral("%heBrennstoff%"),
               Vorlage::htmlText(Ausdruck::brennstoffText(Brennstoff)) + (FlachFeuerung ? tr(", FlachFeuerung") : QString()));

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
    QString bauweise;
    if (FlaecheSonst > 0.0)
        bauweise = Bauweise != 0 ? tr(", mittelschwere Bauweise") : tr(", leichte Bauweise");
    wertSetzen(text, QStringLiteral("%heFlaecheSonstBauweise%"), bauweise);

    // Kessel oder Wasserschiff
    if (KesselHerd) {
        Vorlage::blockEntfernen(text, QStringLiteral("%ElseKesselHerd%"), QStringLiteral("%EndElseKesselHerd%"));
        wertSetzen(text, QStringLiteral("%heInhaltKessel%"), zahlTextKomma(InhaltKessel, 1, 0));
        wertSetzen(text, QStringLiteral("%heFlaecheKessel%"), zahlTextKomma(FlaecheKessel, 4, 0));
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%IfKesselHerd%"), QStringLiteral("%EndIfKesselHerd%"));
        wertSetzen(text, QStringLiteral("%heInhaltWasserschiff%"), zahlTextKomma(InhaltWasserschiff, 1, 0));
        wertSetzen(text, QStringLiteral("%heWasserLeistung%"), zahlTextKomma(WasserLeistung, 1, 0));
    }

    wertSetzen(text, QStringLiteral("%heLambda%"), zahlTextKomma(lambda.wert, 2, 0));
    wertSetzen(text, QStringLiteral("%heAlpha%"), zahlTextKomma(alpha.wert, 2, 0));
    wertSetzen(text, QStringLiteral("%heDurchsatz%"), zahlTextKomma(Durchsatz, 1, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheRost%"),
               zahlTextKomma(MinFlaecheRost, 0, 0) + QStringLiteral(" bis ") + zahlTextKomma(MaxFlaecheRost, 0, 0));
    wertSetzen(text, QStringLiteral("%heFlaecheRostTat%"), zahlTextKomma(FlaecheRost.wert, 0, 0));
    wertSetzen(text, QStringLiteral("%heQuerschnittErsterZug%"), querschnittBereich(QuerschnittErsterZug));
    wertSetzen(text, QStringLiteral("%heQuerschnittLetzterZug%"), querschnittBereich(QuerschnittLetzterZug));

    // Zuege aus der Nachheizflaeche des Projekts, immer
    const Nachheizflaeche &zuege = Projekt::instanz()->nachheizflaeche;

    // Geforderte Bereiche gegen das Gebaute, mit Urteil
    wertSetzen(text, QStringLiteral("%heRostUrteil%"),
               bereichUrteil(MinFlaecheRost, MaxFlaecheRost, FlaecheRost.wert));
    const double erster = zugQuerschnitt(zuege, true);
    const double letzter = zugQuerschnitt(zuege, false);
    Vorlage::bedingung(text, QStringLiteral("%HeErsterZugPruefen%"), erster > 0.0, Vorlage::Paarweise);
    Vorlage::bedingung(text, QStringLiteral("%HeLetzterZugPruefen%"), letzter > 0.0, Vorlage::Paarweise);
    wertSetzen(text, QStringLiteral("%heErsterZugUrteil%"),
               bereichUrteil(0.9 * QuerschnittErsterZug, 1.1 * QuerschnittErsterZug, erster));
    wertSetzen(text, QStringLiteral("%heLetzterZugUrteil%"),
               bereichUrteil(0.9 * QuerschnittLetzterZug, 1.1 * QuerschnittLetzterZug, letzter));
    // Einen mittleren Querschnitt gibt es nur, wo die Zugrechnung ihn bildet
    Vorlage::bedingung(text, QStringLiteral("%HeZugQuerPruefen%"), zuege.Aztat > 0.0, Vorlage::Paarweise);
    wertSetzen(text, QStringLiteral("%heMittlZugQuerschnitt%"), zahlTextKomma(zuege.Aztat, 0, 0));
    wertSetzen(text, QStringLiteral("%heGesamtZugLaenge%"), zahlTextKomma(zuege.gesamtLaenge(), 2, 2));
    wertSetzen(text, QStringLiteral("%heAnzahl90Knick%"), QString::number(zuege.Anzahl90Knick));
    wertSetzen(text, QStringLiteral("%heDp90Knick%"), zahlTextKomma(zuege.druckverlust90Knick, 2, 2));
    wertSetzen(text, QStringLiteral("%heAnzahl90Umlenkung%"), QString::number(zuege.Anzahl90Umlenkung));
    wertSetzen(text, QStringLiteral("%heDp90Umlenkung%"), zahlTextKomma(zuege.druckverlust90Umlenkung, 2, 2));
    wertSetzen(text, QStringLiteral("%heAnzahl180Wende%"), QString::number(zuege.Anzahl180Wende));
    wertSetzen(text, QStringLiteral("%heDp180Wende%"), zahlTextKomma(zuege.druckverlust180Wende, 2, 2));
    wertSetzen(text, QStringLiteral("%heAnzahlTStueck%"), QString::number(zuege.AnzahlTStueck));
    wertSetzen(text, QStringLiteral("%heDpTStueck%"), zahlTextKomma(zuege.druckverlustTStueck, 2, 2));
    wertSetzen(text, QStringLiteral("%heDpReibung%"), zahlTextKomma(zuege.druckverlustReibung, 2, 2));
    wertSetzen(text, QStringLiteral("%heDpZuege%"), zahlTextKomma(zuege.dpZuege, 2, 2));

    wertSetzen(text, QStringLiteral("%heDpBrennraum%"), zahlTextKomma(dP_Brennraum, 2, 2));
    wertSetzen(text, QStringLiteral("%heDpTuer%"), zahlTextKomma(dP_Tuer, 2, 2));
    wertSetzen(text, QStringLiteral("%heVLB%"), zahlTextKomma(vlb, 1, 0));
    wertSetzen(text, QStringLiteral("%wgkoMab%"), zahlTextKomma(Mab, 2, 0));
    wertSetzen(text, QStringLiteral("%wgkoTab%"), zahlTextKomma(Tab, 1, 0));
    wertSetzen(text, QStringLiteral("%wgkoDpGesamt%"), zahlTextKomma(DpGesamt, 2, 2));
    wertSetzen(text, QStringLiteral("%heStutzen%"), querschnittTextHtml(StutzenForm, StutzenAbm1, StutzenAbm2));
}
