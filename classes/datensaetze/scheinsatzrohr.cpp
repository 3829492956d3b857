#include "datensaetze/scheinsatzrohr.h"

#include "aufbau/normbaustoff.h"
#include "datensaetze/leitung.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"
#include "kern/wertebereiche.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Spalt zwischen -0,1 mm (ausschliesslich) und 0 zaehlt als 0.
constexpr double spaltToleranzMm = 0.1;

// Laenge ueber/unter dem Schacht in den Ausdruck: Block behalten und fuellen
// oder (paarweise, kuerzester Treffer) herausnehmen.
void schachtTeil(QString &text, double laenge, const QString &daemmung, const char *marke,
                 const char *laengeMarke, const char *daemmungMarke)
{
    if (laenge > 0.0) {
        Vorlage::blockBehalten(text, QLatin1String(marke));
        Vorlage::wertSetzen(text, QLatin1String(laengeMarke), zahlTextKomma(laenge, 2, 0));
        Vorlage::wertSetzen(text, QLatin1String(daemmungMarke),
                            daemmung.isEmpty() ? SchEinsatzrohr::tr("Keine") : aufbauTextHtml(daemmung, QStringLiteral(" + ")));
    } else {
        Vorlage::blockEntfernen(text, QLatin1String(marke), QLatin1String(marke), Vorlage::Paarweise);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// SchERAbschnitt
// ---------------------------------------------------------------------------

SchERAbschnitt::SchERAbschnitt()
    : Form(0)
    , Seite1(0.0)
    , Seite2(0.0)
    , Rauhigkeit(0)
    , Bauart(-1)
    , BauartDicke(0.0)
    , Daemmung(0)
    , DaemmungDicke(0.0)
    , LuftDicke(0.0)
    , istSystem(false)
    , WdW(0.0)
    , WRauhigkeit(0.0)
    , nichtSanieren(false)
    , DaemmungGestopft(false)
{
}

QString SchERAbschnitt::schreiben() const
{
    using namespace Schluessel;
    QString s;
    s += wertZeile("Form", Form);
    s += wertZeile("Seite1", Seite1);
    s += wertZeile("Seite2", Seite2);
    s += wertZeile("Rauhigkeit", Rauhigkeit);
    s += wertZeile("Bauart", Bauart);
    s += wertZeile("BauartDicke", BauartDicke);
    s += wertZeile("BauartBez", Schluessel::textZeile(BauartBez));
    s += wertZeile("Daemmung", Daemmung);
    s += wertZeile("DaemmungDicke", DaemmungDicke);
    s += wertZeile("DaemmungBez", Schluessel::textZeile(DaemmungBez));
    s += wertZeile("LuftDicke", LuftDicke);
    s += wertZeile("istSystem", istSystem);
    s += wertZeile("Hersteller", Schluessel::textZeile(Hersteller));
    s += wertZeile("Typ", Schluessel::textZeile(Typ));
    s += wertZeile("WdW", WdW);
    s += wertZeile("WRauhigkeit", WRauhigkeit);
    s += wertZeile("nichtSanieren", nichtSanieren);
    s += wertZeile("DaemmungGestopft", DaemmungGestopft);
    return s;
}

void SchERAbschnitt::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle w = tabelle(zeilen);

    // Fehlt ein Schluessel oder ist er unlesbar: 0, false oder leer -
    // auch Bauart, die neu -1 ist.
    Form = ganzzahl(w, "Form");
    Seite1 = zahl(w, "Seite1");
    Seite2 = zahl(w, "Seite2");
    Rauhigkeit = ganzzahl(w, "Rauhigkeit");
    Bauart = ganzzahl(w, "Bauart");
    BauartDicke = zahl(w, "BauartDicke");
    BauartBez = Schluessel::demaskiert(w.value(QStringLiteral("BauartBez")));
    Daemmung = ganzzahl(w, "Daemmung");
    DaemmungDicke = zahl(w, "DaemmungDicke");
    DaemmungBez = Schluessel::demaskiert(w.value(QStringLiteral("DaemmungBez")));
    LuftDicke = zahl(w, "LuftDicke");
    istSystem = flag(w, "istSystem");
    Hersteller = Schluessel::demaskiert(w.value(QStringLiteral("Hersteller")));
    Typ = Schluessel::demaskiert(w.value(QStringLiteral("Typ")));
    WdW = zahl(w, "WdW");
    WRauhigkeit = zahl(w, "WRauhigkeit");
    nichtSanieren = flag(w, "nichtSanieren");
    DaemmungGestopft = flag(w, "DaemmungGestopft");
}

bool SchERAbschnitt::pruefen()
{
    fehlerText.clear();
    // Werte ausserhalb ihres Bereichs melden sich mit Wert, statt als fehlend
    if (wb::pruefen(wb::ERBauartDicke, BauartDicke, fehlerText) && BauartDicke == 0.0)
        fehlerText += tr("die Manteldicke fehlt\n");
    if (wb::pruefen(wb::ERDaemmungDicke, DaemmungDicke, fehlerText) && Daemmung > 0 && DaemmungDicke == 0.0)
        fehlerText += tr("die Dicke der Dämmung fehlt\n");
    if (wb::pruefen(wb::ERSeite1, Seite1, fehlerText) && Seite1 == 0.0)
        fehlerText += tr("die lichte Weite 1 fehlt\n");
    if (wb::pruefen(wb::ERSeite2, Seite2, fehlerText) && Form > 1 && Seite2 == 0.0)
        fehlerText += tr("die lichte Weite 2 fehlt\n");
    if (istSystem) {
        wb::pruefen(wb::ERWdW, WdW, fehlerText);
        wb::pruefen(wb::ERWRauhigkeit, WRauhigkeit, fehlerText);
    }
    return !fehlerText.isEmpty();
}

void SchERAbschnitt::ersetzePlatzhalter(QString &text) const
{
    using Vorlage::wertSetzen;
    wertSetzen(text, QStringLiteral("%schERBauart%"),
               istSystem ? Vorlage::htmlText(Hersteller + QStringLiteral(", ") + Typ)
                         : QStringLiteral("%1 %2 </b>mm").arg(Vorlage::htmlText(BauartBez), zahlTextKomma(BauartDicke, 1, 0)));
    wertSetzen(text, QStringLiteral("%schERQuer%"), querschnittTextHtml(Form, Seite1, Seite2));
    wertSetzen(text, QStringLiteral("%schERDaemmung%"),
               Daemmung < 1 ? tr("Nicht vorhanden")
                            : QStringLiteral("%1 %2 </b>mm").arg(Vorlage::htmlText(DaemmungBez),
                                                                 zahlTextKomma(DaemmungDicke, 1, 0)));
    wertSetzen(text, QStringLiteral("%schERLuft%"), QStringLiteral("%1 </b>mm").arg(zahlTextKomma(LuftDicke, 1, 0)));
}

double SchERAbschnitt::spaltZumSchacht(const Leitung &schacht) const
{
    double c = spaltweite(Form, Seite1, Seite2, schacht.Form, schacht.Seite1, schacht.Seite2) * 1000.0 - BauartDicke;
    if (Daemmung > 0 && !DaemmungGestopft)
        c -= DaemmungDicke;
    // auf 1e-6 mm gerundet, damit Binaerreste (0,2 - 0,15 ergibt
    // 0,050000000000000003) nicht ueber die Toleranzgrenze entscheiden
    c = std::round(c * 1e6) / 1e6;
    if (c > -spaltToleranzMm && c < 0.0)
        c = 0.0;
    return c;
}

QString SchERAbschnitt::rohrName() const
{
    return istSystem ? Hersteller + QStringLiteral(", ") + Typ : BauartBez;
}

void SchERAbschnitt::baustoffVorgeben()
{
    if (Bauart >= 0 || istSystem)
        return;
    const NormBaustoff b = BaustoffKatalog::instanz()->baustoff(standardBaustoff);
    if (b.Index != standardBaustoff)
        return;
    Bauart = b.Index;
    BauartBez = b.Bezeichnung;
    BauartDicke = b.StdDicke;
    Rauhigkeit = b.Rauhigkeit;
}

// ---------------------------------------------------------------------------
// SchEinsatzrohr
// ---------------------------------------------------------------------------

void SchEinsatzrohr::abschnitteVorgeben(int von, int anzahl)
{
    const int bis = std::min(alleGleich ? 1 : anzahl, int(abschnitte.size()));
    for (int i = std::max(von, 0); i < bis; ++i) {
        SchERAbschnitt &a = abschnitte[i];
        if (i > 0 && a.Seite1 == 0.0) {
            // das Rohr des ersten, mit allem, was zu seinem Baustoff gehoert
            // (Rauigkeit, System); ob der Abschnitt saniert wird, bleibt
            const bool nichtSanieren = a.nichtSanieren;
            a = abschnitte.at(0);
            a.nichtSanieren = nichtSanieren;
        }
        a.baustoffVorgeben();
    }
}

const SchERAbschnitt *SchEinsatzrohr::rohrIm(int i) const
{
    const int k = alleGleich ? 0 : i;
    if (i < 0 || k >= abschnitte.size())
        return nullptr;
    // Ein Rohr fuer alle kleidet jeden Abschnitt aus (so rechnet die Abgasrechnung)
    return alleGleich || !abschnitte[k].nichtSanieren ? &abschnitte[k] : nullptr;
}

SchEinsatzrohr::SchEinsatzrohr()
    : LaengeUnter(0.0)
    , LaengeUeber(0.0)
    , alleGleich(true)
    , abschnitte(anzahlAbschnitte)
{
}

QString SchEinsatzrohr::schreiben() const
{
    using namespace Schluessel;
    QString s;
    s += wertZeile("LaengeUnter", LaengeUnter);
    s += wertZeile("DaemmungUnter", DaemmungUnter);
    s += wertZeile("LaengeUeber", LaengeUeber);
    s += wertZeile("DaemmungUeber", DaemmungUeber);
    s += wertZeile("alleGleich", alleGleich);
    return s;
}

void SchEinsatzrohr::lesen(const QStringList &zeilen)
{
    using namespace Schluessel;
    const Tabelle w = tabelle(zeilen);

    // Fehlt ein Schluessel oder ist er unlesbar: 0, false oder leer; ein
    // Abschnitt ohne "alleGleich" hat also je Schornsteinabschnitt ein Rohr.
    LaengeUnter = zahl(w, "LaengeUnter");
    DaemmungUnter = w.value(QStringLiteral("DaemmungUnter"));
    LaengeUeber = zahl(w, "LaengeUeber");
    DaemmungUeber = w.value(QStringLiteral("DaemmungUeber"));
    alleGleich = flag(w, "alleGleich");
    // Die Rohrabschnitte liest das Projekt aus "<SCHER%1>"; die Liste
    // behaelt ihre Laenge.
}

bool SchEinsatzrohr::pruefen(const Projekt *projekt)
{
    fehlerText.clear();
    wb::pruefen(wb::ERLaengeUnter, LaengeUnter, fehlerText);
    wb::pruefen(wb::ERLaengeUeber, LaengeUeber, fehlerText);
    if (abschnitte.isEmpty())
        return !fehlerText.isEmpty();
    if (alleGleich) {
        // Ein Rohr fuer alle: dessen Meldungen unveraendert, ohne Rahmen.
        if (abschnitte[0].pruefen())
            fehlerText += abschnitte[0].fehlerText;
        return !fehlerText.isEmpty();
    }
    // Die Zahl der Schornsteinabschnitte kommt aus der Datei: nie ueber die
    // Liste hinaus.
    const int n = std::clamp(Projekt::oder(projekt).anzSchAbsch, 0, int(abschnitte.size()));
    bool fehler = !fehlerText.isEmpty();
    for (int i = 1; i <= n; ++i) {
        SchERAbschnitt &abschnitt = abschnitte[i - 1];
        if (abschnitt.nichtSanieren)
            continue;
        if (!abschnitt.pruefen())
            continue;
        fehler = true;
        QString meldungen = abschnitt.fehlerText.trimmed();
        meldungen.replace(QStringLiteral("\n"), QStringLiteral("<br>-"));
        fehlerText += tr("Abschnitt %1<br>-%2\n").arg(i).arg(meldungen);
    }
    return fehler;
}

bool SchEinsatzrohr::istUnterSchacht() const
{
    return LaengeUnter > 0.05;
}

bool SchEinsatzrohr::istUeberSchacht(const Projekt *lauf) const
{
    const Projekt *projekt = &Projekt::oder(lauf);
    if (!projekt->normVorgaben.Option2012 || abschnitte.isEmpty())
        return LaengeUeber > 0.05;
    // Oberster Rohrabschnitt; anzSchAbsch begrenzt auf die Liste.
    const int oben = alleGleich ? 0 : std::clamp(projekt->anzSchAbsch, 1, int(abschnitte.size())) - 1;
    const SchERAbschnitt &a = abschnitte[oben];
    const double dh = hydraulischerDurchmesser(a.Form, a.Seite1, a.Seite2);
    return LaengeUeber > 3.0 * dh;
}

void SchEinsatzrohr::ersetzePlatzhalter(QString &text) const
{
    schachtTeil(text, LaengeUeber, DaemmungUeber, "%UeberSchachtPruefen%", "%schERLaengeUeber%",
                "%schERDaemmungUeber%");
    schachtTeil(text, LaengeUnter, DaemmungUnter, "%UnterSchachtPruefen%", "%schERLaengeUnter%",
                "%schERDaemmungUnter%");
}
