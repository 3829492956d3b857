// Verbrennungsluftverbund: Bilanz je Raum und fuer den Verbund, Schutzziel 1
// (1 m³ Raum je kW Gasfeuerstaette) und 2 (vorhanden >= benoetigt), dazu die
// Platzhalter des Verbundausdrucks.

#include "datensaetze/luftverbund.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <functional>

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/feuerstaette.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/vorlage.h"

namespace {

constexpr double nBezug = 0.4;          // 1/h, Luftwechsel der Tuerkennlinien
constexpr double faktorTuer = 1.6;
constexpr int verbindungTuerMax = 4;    // Arten 0..4 begrenzen den Durchlass
constexpr int verbindungGruppe = 5;     // ab Art 6 ein Raum fuer Schutzziel 1
constexpr int brennstoffGasMax = 5;     // Brennstoffe 0..5 sind Gase
const QString teillast = QStringLiteral("(Teillast)");
const QString umbruch = QStringLiteral("<br>");

// Luftvolumenstrom (m³/h) durch eine Tuer der Art `art` bei einem
// gleichwertigen Raumvolumen e (m³); negativ gibt es nicht.
double tuerDurchlass(int art, double e)
{
    if (art < 0)
        return 0.0;
    double r = 0.0;
    if (e < 10.0) {
        r = 0.25 * e;
    } else {
        const double ln = std::log(e);
        switch (art) {
        case 0:
            r = e <= 55.0 ? 1.731 * ln - 1.886 : 0.477 * ln + 3.146;
            break;
        case 1:
        case 3:
            if (e <= 25.0)
                r = 3.318 * ln - 5.24;
            else if (e <= 35.0)
                r = 5.255 * ln - 11.27;
            else
                r = 8.151 * ln - 21.57;
            break;
        case 2:
        case 4:
            if (e <= 25.0)
                r = 3.462 * ln - 5.573;
            else if (e <= 45.0)
                r = 7.647 * ln - 18.91;
            else if (e <= 90.0)
                r = 12.128 * ln - 36.043;
            else
                r = 14.801 * ln - 47.861;
            break;
        default:
            r = 0.0;
        }
    }
    return r > 0.0 && std::isfinite(r) ? r : 0.0;
}

// Summe der Fensterfalzluefter: die Zahl vor dem ersten '$'
double fensterLuefterMenge(const QString &text)
{
    bool ok = false;
    const double menge = text.section(QLatin1Char('$'), 0, 0).trimmed().toDouble(&ok);
    return ok && std::isfinite(menge) ? menge : 0.0;
}

double endlich(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

// Texte des Benutzers oder der Datenbank im Ausdruck: HTML-maskiert, und
// ein '%' so, dass daraus keine Marke eines spaeteren Schritts wird.
QString htmlText(const QString &text)
{
    return Vorlage::htmlText(text);
}

QString komma(double x, int stellen)
{
    return zahlTextKomma(x, stellen, 0);
}

void setze(QString &text, const char *marke, const QString &wert)
{
    Vorlage::wertSetzen(text, QLatin1String(marke), wert);
}

void bedingt(QString &text, const char *marke, bool behalten, Vorlage::Modus modus = Vorlage::Gierig)
{
    Vorlage::bedingung(text, QLatin1String(marke), behalten, modus);
}

// Wiederholter Block: das Muster zwischen erster und letzter Marke (ohne
// Marken) geht an den Fueller, dessen Ergebnis die ganze Spanne ersetzt.
void wiederholen(QString &text, const QString &marke, const std::function<QString(const QString &)> &fueller)
{
    int anfang = 0, laenge = 0;
    if (!Vorlage::findeBlock(text, marke, marke, Vorlage::Gierig, 0, &anfang, &laenge))
        return;
    QString muster = text.mid(anfang, laenge);
    muster.remove(marke, Qt::CaseSensitive);
    text.replace(anfang, laenge, fueller(muster));
}

QString erfuellt(bool ja)
{
    return ja ? QStringLiteral("erfüllt") : QStringLiteral("NICHT erfüllt");
}

// Zuluftteil eines Raums mit Kanal/Oeffnung (Zuluft 1)
void fuelleZuluftleitung(const Luftleitung &leitung, QString &t)
{
    QString art;
    if (leitung.Art == 1)
        art = QStringLiteral("Zuluftleitung mit %1 Abschnitten").arg(leitung.AnzahlAbschnitte);
    else if (leitung.Art == 2)
        art = QStringLiteral("%1 parallele gleiche Zuluftkanäle").arg(leitung.AnzahlKanaele);
    else
        art = QStringLiteral("Kanal/Öffnung vom Freien");
    setze(t, "%VLZuluft%", art);
    bedingt(t, "%BetaPruefen%", false);
    // Dichte des ersten Abschnitts gilt fuer alle Abschnitte
    setze(t, "%ZLro_luft%", komma(leitung.abschnitte.value(0).ro_luft, 2));
    // Je Abschnitt sein Querschnitt mit der Flaeche aller Kanaele (ganze
    // cm², wie die Vordrucke sie nennen) und seine Laenge
    auto abschnittFuellen = [](QString &kopie, const ZLAbschnitt &ab) {
        const int kanaele = ab.AnzahlKanaele > 0 ? ab.AnzahlKanaele : 1;
        setze(kopie, "%ZLQuerFlaeche%", komma(kanaele * ab.kanalFlaeche() * 10000.0, 0));
        ab.ersetzePlatzhalter(kopie);
    };
    wiederholen(t, QStringLiteral("%ZLAbschnitt%"), [&leitung, &abschnittFuellen](const QString &muster) {
        QString alle;
        if (leitung.Art == 1) {
            const int n = leitung.anzahlInGebrauch();
            for (int i = 0; i < n; ++i) {
                QString kopie = muster;
                setze(kopie, "%ZLAbschnittBez%", QStringLiteral("<u>Zuluftleitung Abschnitt %1</u>").arg(i + 1));
                // ein fehlender Abschnitt erscheint mit den Werten eines neuen
                abschnittFuellen(kopie, leitung.abschnitte.value(i));
                alle += kopie;
            }
        } else {
            QString kopie = muster;
            setze(kopie, "%ZLAbschnittBez%",
                  leitung.Art == 2 ? QStringLiteral("Zuluftkanäle") : QStringLiteral("Zuluftkanal"));
            abschnittFuellen(kopie, leitung.abschnitte.value(0));
            alle = kopie;
        }
        return alle;
    });
}

// Eine Kopie des Raumblocks fuer einen Raum (ohne die Raeume darunter)
void fuelleRaum(const VLRaum &r, QString &t)
{
    setze(t, "%VLBezeichnung%", htmlText(r.Bezeichnung));

    const bool mitVerbindung = !r.istWurzel();
    bedingt(t, "%VerbindungPruefen%", mitVerbindung);
    setze(t, "%VLVerbindung%", mitVerbindung ? vlbVerbindungen.value(r.Verbindung) : QString());

    // Fuer einen Raum, dessen Volumen eingegeben ist, gibt es keine Masse
    bedingt(t, "%VLMassePruefen%", r.Flaeche > 0.0 && r.Hoehe > 0.0);
    setze(t, "%VLFlaeche%", komma(r.Flaeche, 2));
    setze(t, "%VLHoehe%", komma(r.Hoehe, 2));
    setze(t, "%VLVolumen%", komma(r.Volumen, 2));
    setze(t, "%VLKontaktFrei%", r.KontaktFrei != 0 ? QStringLiteral("vorhanden") : QStringLiteral("nicht vorhanden"));

    if (r.Zuluft >= 1 && r.Zuluft <= 4) {
        bedingt(t, "%Zuluft%", true);
        bedingt(t, "%ZuluftkanalPruefen%", r.Zuluft == 1);
        bedingt(t, "%FKSPruefen%", r.Zuluft == 3);
        switch (r.Zuluft) {
        case 1:
            fuelleZuluftleitung(r.luftleitung, t);
            break;
        case 2:
            setze(t, "%VLZuluft%", QStringLiteral("Gebläse vom Freien"));
            break;
        case 3:
            setze(t, "%VLZuluft%", QStringLiteral("Fensterkontaktschalter"));
            setze(t, "%VLFensterBreite%", komma(r.FensterBreite, 3));
            setze(t, "%VLFensterHoehe%", komma(r.FensterHoehe, 3));
            setze(t, "%VLFensterSpalt%", komma(r.FensterSpalt, 3));
            break;
        case 4: {
            // der Text der Fensterfalzluefter ist schon fuer den Ausdruck gebaut
            QString text = vlbZuluftArten.value(4);
            if (!r.FensterLuefterAusdruck.isEmpty())
                text += umbruch + QString(r.FensterLuefterAusdruck).replace(QLatin1Char('%'), QLatin1String("&#37;"));
            setze(t, "%VLZuluft%", text);
            break;
        }
        }
        setze(t, "%VLZuluftMenge%", komma(r.ZuluftMenge, 1));
    } else {
        bedingt(t, "%Zuluft%", false);
    }

    if (r.Abluft > 0) {
        bedingt(t, "%Abluft%", true);
        setze(t, "%VLAbluft%", vlbAbluftArten.value(r.Abluft));
        setze(t, "%VLAbluftmenge%", komma(r.AbluftMenge, 1));
    } else {
        bedingt(t, "%Abluft%", false);
    }

    wiederholen(t, QStringLiteral("%VLzusFst%"), [&r](const QString &muster) {
        QString alle;
        for (const ZusFst &z : r.zusFst) {
            if (z.Art == ZusFst::ArtKeine)
                continue;
            QString kopie = muster;
            z.ersetzePlatzhalter(kopie);
            alle += kopie;
        }
        return alle;
    });

    setze(t, "%VLvorhanden%", komma(r.vorhanden, 1));
    // Der Aufstellraum braucht die Luft der Feuerstaette: ohne ihren Bedarf
    // (ihre Rechnung ist nicht gelaufen) kein Bedarf und keine Bilanz
    const bool mitBedarf = !(r.istWurzel() && r.owner) || r.owner->mitBedarf();
    bedingt(t, "%RaumMitBedarf%", mitBedarf, Vorlage::Paarweise);
    bedingt(t, "%RaumOhneBedarf%", !mitBedarf, Vorlage::Paarweise);
    setze(t, "%VLbenoetigt%", komma(r.benoetigt, 1));
    setze(t, "%VLinfiltration%", komma(r.infiltration, 1));
    // "+" nur vor einem Wert, der nicht als 0 erscheint
    QString bilanz = komma(r.Bilanz, 1);
    if (r.Bilanz > 0.0 && bilanz != QLatin1String("0"))
        bilanz.prepend(QLatin1Char('+'));
    setze(t, "%VLbilanzLVB%", bilanz);

    if (r.Schutzziel1 == 0 || r.Schutzziel1 == 1) {
        bedingt(t, "%GasFeuerstPruefenR%", true);
        const QString muster = r.Schutzziel1 == 1 ? QStringLiteral("erfüllt (%1 m³ notw. &lt; %2 m³ vorh.)")
                                                  : QStringLiteral("NICHT erfüllt (%1 m³ notw. &gt; %2 m³ vorh.)");
        setze(t, "%weSchutzziel1%", muster.arg(komma(r.Schutzziel1Leistung, 1), komma(r.Schutzziel1Volumen, 1)));
    } else {
        bedingt(t, "%GasFeuerstPruefenR%", false);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// VLRaum: Bilanz
// ---------------------------------------------------------------------------

double VLRaum::infiltrationBerechnen() const
{
    if (KontaktFrei == 0)
        return 0.0;
    const double n = owner ? owner->Luftwechsel.wert : 0.0;
    const double vn = Volumen * n;
    if (istWurzel() || Verbindung > verbindungTuerMax)
        return vn;
    // Volumen bei n = 0,4, fuer das die Tuerkennlinie gilt
    const double e = vn / nBezug;
    return std::min(faktorTuer * tuerDurchlass(Verbindung, e), vn);
}

double VLRaum::zuluftUeberTuer(double flow) const
{
    // Fensterfalzluefter ohne Kontakt ins Freie bringen nichts
    if (KontaktFrei == 0 && Zuluft == 4)
        return 0.0;
    // Fensterkontaktschalter: die Abluft zieht ihre Luft ganz durch das Fenster
    if (Zuluft == 3)
        return flow;
    if (istWurzel() || Verbindung > verbindungTuerMax)
        return flow;
    return faktorTuer * tuerDurchlass(Verbindung, flow / nBezug);
}

void VLRaum::schutzziel1Summen(double &volumen, double &leistung, bool aufwaerts) const
{
    // Hinauf zum obersten Raum der Gruppe, dann durch alle Verbindungen der
    // Arten 6 und 7 hinab: jeder Raum der Gruppe zaehlt genau einmal.
    const VLRaum *oben = this;
    if (aufwaerts) {
        while (oben->parent && oben->Verbindung > verbindungGruppe)
            oben = oben->parent;
    }
    QList<const VLRaum *> offen{oben};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        volumen += r->Volumen;
        if (r->istWurzel() && r->owner && r->owner->bfst.GasFeuerst)
            leistung += r->owner->bfst.Leistung;
        for (const ZusFst &z : r->zusFst) {
            if (z.istGas())
                leistung += z.Leistung;
        }
        for (int i = r->children.size() - 1; i >= 0; --i) {
            const VLRaum *k = r->children.at(i);
            if (k->Verbindung > verbindungGruppe)
                offen.append(k);
        }
    }
}

void VLRaum::berechnen()
{
    infiltration = infiltrationBerechnen();
    vorhanden = infiltration;

    switch (Zuluft) {
    case 1:
        // Luftstrom, bei dem die Leitung 4 Pa verliert. Ohne Ergebnis bringt
        // sie nichts: kein alter Wert aus einer frueheren Rechnung.
        if (berechnung13384.luftleitungBerechnen(&luftleitung) && std::isfinite(luftleitung.Volumenstrom)) {
            ZuluftMenge = luftleitung.Volumenstrom;
        } else {
            luftleitung.Volumenstrom = 0.0;
            ZuluftMenge = 0.0;
        }
        break;
    case 2:
        break;   // Geblaese: eingegeben
    case 3:
        if (Abluft > 0 && FensterBreite > 0.0 && FensterHoehe > 0.0) {
            ZuluftMenge = AbluftMenge;
            // noetiger Fensterspalt in m
            FensterSpalt = AbluftMenge > 0.0
                ? 1.5 * (2.0 * (AbluftMenge / 1.6 - 50.0) + 150.0) / ((FensterBreite + FensterHoehe) * 100.0) / 100.0
                : 0.0;
        } else {
            ZuluftMenge = 0.0;
            FensterSpalt = 0.0;
        }
        break;
    case 4:
        ZuluftMenge = fensterLuefterMenge(FensterLuefter);
        break;
    default:
        break;
    }
    if (Zuluft > 0)
        vorhanden += zuluftUeberTuer(ZuluftMenge);

    benoetigt = 0.0;
    Schutzziel1 = -1;
    if (istWurzel() && owner) {
        benoetigt = owner->bfst.LuftBedarf;
        if (owner->bfst.GasFeuerst)
            Schutzziel1 = 0;
    }
    if (Abluft > 0)
        benoetigt += AbluftMenge;
    for (const ZusFst &z : zusFst) {
        if (z.istGas())
            Schutzziel1 = 0;
        benoetigt += z.luftBedarf();
    }

    Schutzziel1Volumen = 0.0;
    Schutzziel1Leistung = 0.0;
    if (Schutzziel1 == 0) {
        schutzziel1Summen(Schutzziel1Volumen, Schutzziel1Leistung, true);
        // 1 m³ Raum je kW
        if (Schutzziel1Volumen >= Schutzziel1Leistung)
            Schutzziel1 = 1;
    }

    Bilanz = vorhanden - benoetigt;
}

void VLRaum::berechnenBaum(bool alle)
{
    QList<VLRaum *> offen{this};
    while (!offen.isEmpty()) {
        VLRaum *r = offen.takeLast();
        // Raeume ohne Gasfeuerstaette behalten ohne `alle` ihr Ergebnis
        if (alle || r->Schutzziel1 == 0 || r->Schutzziel1 == 1)
            r->berechnen();
        else
            r->Bilanz = r->vorhanden - r->benoetigt;
        if (Luftverbund *v = r->owner) {
            v->vorhanden += r->vorhanden;
            v->benoetigt += r->benoetigt;
            if (r->Schutzziel1 == 0)
                v->Schutzziel1 = 0;
            else if (r->Schutzziel1 == 1 && v->Schutzziel1 == -1)
                v->Schutzziel1 = 1;
        }
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
}

// ---------------------------------------------------------------------------
// Luftverbund: Bilanz
// ---------------------------------------------------------------------------

double Luftverbund::bfstLuftbedarf(bool mitWeiteren)
{
    const Feuerstaette &f = Projekt::instanz()->feuerstaette;
    return endlich(mitWeiteren ? f.Luftbedarf2Volllast : f.Luftbedarf1Volllast);
}

void Luftverbund::berechnen(bool neu)
{
    Projekt *p = Projekt::instanz();
    if (neu) {
        const Feuerstaette &f = p->feuerstaette;
        QString text = f.Bezeichnung;
        if (text.endsWith(teillast))
            text.chop(teillast.size());
        text = text.trimmed();
        if (text.endsWith(umbruch))
            text.chop(umbruch.size());
        text.replace(umbruch, QStringLiteral(", "));
        // eine andere Feuerstaette: ihr Luftbedarf gilt wieder. Nach dem
        // Lesen ist die Bezeichnung noch unbekannt: sie gehoert zur
        // gelesenen Eingabe.
        if (text != bfst.Bezeichnung && !m_bfstBedarfGelesen)
            bfstBedarfEdited = false;
        m_bfstBedarfGelesen = false;
        bfst.Bezeichnung = text;
        if (!bfstBedarfEdited)
            bfst.LuftBedarf = bfstLuftbedarf(weitereFST);
        bfst.GasFeuerst = f.QN > 0.0 && f.Brennstoff >= 0 && f.Brennstoff <= brennstoffGasMax;
        // Schutzziel 1 je kW Nennwaermeleistung, im Teillastfall die der Volllast
        bfst.Leistung = p->nennwaermeleistung();
    }

    vorhanden = 0.0;
    benoetigt = 0.0;
    Schutzziel1 = -1;

    bool alle = neu;
    const bool mitWeiteren = m_wurzel->hatZusFstBedarf();
    if (mitWeiteren != weitereFST) {
        weitereFST = mitWeiteren;
        if (!bfstBedarfEdited)
            bfst.LuftBedarf = bfstLuftbedarf(mitWeiteren);
        alle = true;
    }
    if (p->typ == Projekt::TypOffenerKamin)
        p->offenerKamin.weitereFST = weitereFST;

    m_wurzel->berechnenBaum(alle);
    Schutzziel2 = vorhanden >= benoetigt;
}

bool Luftverbund::bedarfBeiNennlast(const Projekt &projekt) const
{
    return projekt.teillastGerechnet() && !bfstBedarfEdited && mitBedarf();
}

int Luftverbund::status()
{
    if (!istAktiv())
        return -1;
    berechnen(true);
    return Schutzziel2 && Schutzziel1 != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Ausdruck
// ---------------------------------------------------------------------------

void ZusFst::ersetzePlatzhalter(QString &block) const
{
    QString name;
    switch (Art) {
    case ArtDatenbank: name = htmlText(Bezeichnung); break;
    case ArtOffenerKamin: name = QStringLiteral("Offener Kamin"); break;
    case ArtKachelofen: name = QStringLiteral("Kachelofen"); break;
    case ArtGas: name = QStringLiteral("Gas Feuerstätte"); break;
    case ArtSonstige: name = QStringLiteral("Sonstige Feuerstätte"); break;
    default: break;
    }
    if (Art >= ArtDatenbank && Art <= ArtSonstige) {
        bedingt(block, "%DBPruefen%", Art == ArtDatenbank || Art == ArtGas || Art == ArtSonstige);
        bedingt(block, "%OKPruefen%", Art == ArtOffenerKamin);
        bedingt(block, "%KOPruefen%", Art == ArtKachelofen);
        setze(block, "%weBezeichnung%", name);
        if (Art == ArtOffenerKamin)
            setze(block, "%weOeffnung%", komma(Oeffnung, 4));
        else if (Art == ArtKachelofen)
            setze(block, "%weOberflaeche%", komma(Oberflaeche, 2));
        else
            setze(block, "%weLeistung%", komma(Leistung, 2));
    }
    setze(block, "%weLuftBedarfzus%", komma(luftBedarf(), 1));
}

QString VLRaum::ersetzePlatzhalter(const QString &block) const
{
    QString ergebnis;
    QList<const VLRaum *> offen{this};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        QString kopie = block;
        fuelleRaum(*r, kopie);
        ergebnis += kopie;
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
    return ergebnis;
}

void Luftverbund::ersetzePlatzhalter(QString &text) const
{
    setze(text, "%bfstBezeichnung%", htmlText(bfst.Bezeichnung));
    // Ohne den Bedarf der Feuerstaette (ihre Rechnung ist nicht gelaufen)
    // weist die Bilanz nichts nach, wie in den Nachweisen: kein Bedarf von
    // 0 m³/h und kein Vergleich mit ihm
    bedingt(text, "%MitBedarf%", mitBedarf(), Vorlage::Paarweise);
    bedingt(text, "%OhneBedarf%", !mitBedarf(), Vorlage::Paarweise);
    setze(text, "%bfstLuftBedarf%", komma(bfst.LuftBedarf, 1));
    // Gerechnet wird die Anlage in Teillast, der Verbund mit dem Bedarf bei
    // Nennlast (ein eingegebener Bedarf ist der des Benutzers)
    setze(text, "%bfstLuftBedarfFall%",
          bedarfBeiNennlast(*Projekt::instanz()) ? QStringLiteral(" (Nennlast)") : QString());
    setze(text, "%LVvorhanden%", komma(vorhanden, 1));
    setze(text, "%LVbenoetigt%", komma(benoetigt, 1));

    if (Schutzziel1 == -1) {
        bedingt(text, "%GasFeuerstPruefen%", false);
    } else {
        bedingt(text, "%GasFeuerstPruefen%", true);
        setze(text, "%LVSchutzziel1%", erfuellt(Schutzziel1 == 1));
    }
    setze(text, "%LVSchutzziel2%",
          mitBedarf() ? erfuellt(Schutzziel2)
                      : QStringLiteral("nicht nachgewiesen (der Verbrennungsluftbedarf der Feuerstätte ist nicht berechnet)"));
    // Das Zeichen zwischen vorhanden und benoetigt folgt dem Urteil
    setze(text, "%LVVergleich%", Schutzziel2 ? QStringLiteral("≥") : QStringLiteral("&lt;"));

    // Haustyp nur, wenn der Luftwechsel daraus kommt
    if (Luftwechsel.fest) {
        bedingt(text, "%HaustypAnzeigen%", false);
    } else {
        bedingt(text, "%HaustypAnzeigen%", true);
        QString haustyp;
        if (Luftwechsel50.fest) {
            haustyp = QStringLiteral("%1, n50=%2 1/h")
                          .arg(Haustyp[3] != 0 ? QStringLiteral("Mehrgeschossig") : QStringLiteral("Eingeschossig"),
                               zahlAnzeige(Luftwechsel50.wert));
        } else {
            haustyp = vlbBauweisenHtml.value(BauweiseNeu);
        }
        setze(text, "%LVHaustyp%", haustyp);
    }
    setze(text, "%LVLuftwechsel%", komma(Luftwechsel.wert, 2));

    const VLRaum *wurzel = m_wurzel;
    const auto raeume = [wurzel](const QString &muster) { return wurzel->ersetzePlatzhalter(muster); };
    wiederholen(text, QStringLiteral("%VLRaumZeile%"), raeume);
    wiederholen(text, QStringLiteral("%VLRaum%"), raeume);
}
