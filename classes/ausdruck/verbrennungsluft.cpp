/*
 * Works out from a project's stored data where the combustion air comes from and how far the
 * supply is proven, then puts the result into words and a form code. ermitteln fills one
 * Versorgung and returns it by value; its text methods read only that object, so they need no
 * project and can be called in any order. urteilText and hinweis build their sentences from the
 * same smaller methods, which keeps the wording alike in both. fehlenderNachweis runs the whole
 * chain for one project, while protokollCode takes a Versorgung that is already filled.
 */
#include "ausdruck/verbrennungsluft.h"

#include <QCoreApplication>
#include <QList>

#include <cmath>

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

namespace Verbrennungsluft {

namespace {

// Free functions have no tr() of their own; this struct lends them one with the translation
// context "Verbrennungsluft". Changing the context name detaches existing translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Verbrennungsluft)
};

// Ein Raum mit eigenen Angaben (Volumen oder Zuluftart), nicht die seiner Kinder
bool eigeneAngaben(const VLRaum *r)
{
    return r->Volumen > 0.0 || r->Zuluft > 0;
}

QString m3h(double x)
{
    return zahlTextKomma(x, 1, 0) + QStringLiteral(" m³/h");
}

// Querschnitt, Kanaele und Laenge einer Leitung so, wie die Vordrucke sie
// drucken (ganze cm², Laenge auf 0,01 m)
void leitungEintragen(Versorgung &v, const ::Luftleitung &leitung)
{
    // The leading :: is needed: inside this namespace Luftleitung is the value of the enum Art and
    // hides the class of the same name.
    const ::Luftleitung::Masse m = leitung.masse();
    // Factor 10000 turns m² into cm². The number goes through its printed text and back, so later
    // comparisons such as oeffnungReicht work on the digits the reader sees.
    v.querschnitt = zahlText(m.flaeche * 10000.0, 0, 0).toDouble();
    v.oeffnungen = m.kanaele;
    v.laenge = zahlText(m.laenge, 2, 0).toDouble();
}

} // namespace

// The first kind of supply that matches wins and returns at once; fields it does not set keep the
// defaults of Versorgung. The device flag and the room volume are set before the first return, so
// every result carries them.
Versorgung ermitteln(const Projekt &p)
{
    Versorgung v;
    v.geraetRaumluftunabhaengig = p.typ == Projekt::TypDatenbank && p.waermeerzeuger.RaumLuftUnabhengig;
    const VLRaum *wurzel = p.luftverbund.wurzel();
    v.raumVolumen = wurzel && std::isfinite(wurzel->Volumen) && wurzel->Volumen > 0.0 ? wurzel->Volumen : 0.0;

    // Reihenfolge wie auf der Seite der Luftversorgung: Luft-Abgas-System,
    // dichte Zuluftleitung, Heizraum, Verbund
    if (Schornstein::istLuftAbgasSystem(p.schornstein.Bauart)) {
        v.art = LuftAbgasSystem;
        v.weg = WegLuftAbgasSystem;
        v.urteil = UeberDruckbedingung;
        v.bezeichnung = Text::tr("Luft-Abgas-System");
        return v;
    }
    if (p.luftleitung.Vorhanden) {
        v.art = Luftleitung;
        v.weg = WegLeitungFest;
        leitungEintragen(v, p.luftleitung);
        v.urteil = UeberDruckbedingung;
        v.bezeichnung = p.luftleitung.Art == 2
                            ? Text::tr("%1 parallele, gleiche Luftkanäle").arg(p.luftleitung.AnzahlKanaele)
                            : Text::tr("Luftleitung zum Verbrennungsluftstutzen");
        return v;
    }
    // Nothing is measured here: the category alone stands for one opening of 150 cm², so a form
    // asking for 150 is met and one asking for 151 is not.
    if (p.umgebung.LuftKategorie != 0) {
        // die Oeffnung, die die Art des Aufstellraums zusagt
        v.art = Heizraum;
        v.weg = WegOeffnung;
        v.querschnitt = 150.0;
        v.oeffnungen = 1;
        v.urteil = UeberDruckbedingung;
        v.bezeichnung = Text::tr("Aufstellraum mit Öffnung mind. 150 cm² ins Freie");
        return v;
    }

    // Verbund: weitere Raeume zaehlen nur mit Angaben
    bool weitere = false;
    if (wurzel) {
        for (const VLRaum *kind : wurzel->children)
            weitere = weitere || kind->hatDaten();
        v.zuluftVomFreien = wurzel->Zuluft == 1;
        // Walks the whole tree with a list as stack, starting at the root so that the Aufstellraum
        // itself counts. The visiting order does not matter, since one matching room is enough to
        // set the flag.
        QList<const VLRaum *> offen{wurzel};
        while (!offen.isEmpty()) {
            const VLRaum *r = offen.takeLast();
            if (eigeneAngaben(r) && r->KontaktFrei != 0)
                v.fensterOderTuerInsFreie = true;
            for (const VLRaum *k : r->children)
                offen.append(k);
        }
    }
    v.art = weitere ? Luftverbund : Aufstellraum;
    v.bezeichnung = weitere ? Text::tr("Luftverbund") : Text::tr("Aufstellraum, raumluftabhängig");
    // Der Weg: mit weiteren Raeumen der Verbund; sonst die Zuluft, die der
    // Aufstellraum vom Freien bekommt (ein Durchlass durch die Aussenwand
    // ist eine Oeffnung, alles Laengere eine Leitung), ohne sie seine
    // eigene Luft
    if (weitere) {
        v.weg = WegVerbund;
    } else if (v.zuluftVomFreien) {
        // wurzel cannot be null here, because zuluftVomFreien only becomes true inside the check
        // of wurzel above.
        leitungEintragen(v, wurzel->luftleitung);
        // The limit is inclusive and tests the unrounded length: one duct of 0.5 m is still an
        // opening and its length is reset to 0, one of 0.6 m is a duct and keeps its length. Two
        // ducts in use are never an opening, however short.
        const bool durchlass = wurzel->luftleitung.anzahlInGebrauch() == 1
                               && wurzel->luftleitung.masse().laenge <= oeffnungLaengeMax;
        v.weg = durchlass ? WegOeffnung : WegLeitung;
        if (durchlass)
            v.laenge = 0.0;
    } else {
        v.weg = WegRaum;
    }
    // Art, Weg and dimensions are already filled at this point, so a result without proof still
    // names its supply.
    if (!wurzel || !wurzel->hatDaten()) {
        v.urteil = OhneNachweis;
        return v;
    }
    const ::Luftverbund &lv = p.luftverbund;
    // ohneBedarf tells this case from missing room data; grund picks its text by it.
    if (!lv.mitBedarf()) {
        v.urteil = OhneNachweis;
        v.ohneBedarf = true;
        return v;
    }
    v.vorhanden = lv.vorhanden;
    v.benoetigt = lv.benoetigt;
    v.bedarfBeiNennlast = lv.bedarfBeiNennlast(p);
    v.schutzziel1Verfehlt = lv.Schutzziel1 == 0;
    // wie der Navigator: beide Schutzziele
    v.urteil = lv.Schutzziel2 && !v.schutzziel1Verfehlt ? Erfuellt : NichtErfuellt;
    return v;
}

bool Versorgung::oeffnungReicht(double erforderlich) const
{
    // Written as !(x > 0) so that NaN is refused as well as zero and negative values.
    if (weg != WegOeffnung || oeffnungen < 1 || oeffnungen > 2 || !(erforderlich > 0.0))
        return false;
    // die gedruckten ganzen cm² zaehlen
    return querschnitt >= erforderlich && querschnitt / oeffnungen >= erforderlich / 2.0;
}

bool Versorgung::leitungMitMassen() const
{
    return (weg == WegLeitung || weg == WegLeitungFest) && querschnitt > 0.0 && laenge > 0.0;
}

QString Versorgung::urteilWort() const
{
    switch (urteil) {
    case Erfuellt: return Text::tr("erfüllt");
    case NichtErfuellt: return Text::tr("NICHT erfüllt");
    case OhneNachweis: return Text::tr("nicht nachgewiesen");
    default: return QString();
    }
}

QString Versorgung::vergleich() const
{
    // Without a balance both figures are still 0, and a comparison of them would read as
    // fulfilled.
    if (urteil != Erfuellt && urteil != NichtErfuellt)
        return QString();
    // Das Zeichen folgt dem Vergleich der Bilanz, nicht den gerundeten Zahlen
    const bool reicht = vorhanden >= benoetigt;
    return m3h(vorhanden) + (reicht ? QStringLiteral(" ≥ ") : QStringLiteral(" < ")) + m3h(benoetigt);
}

QString Versorgung::vergleichWorte() const
{
    return bedarfBeiNennlast ? Text::tr("vorhanden gegen benötigt bei Nennlast")
                             : Text::tr("vorhanden gegen benötigt");
}

QString Versorgung::grund() const
{
    // Only meaningful with OhneNachweis; for any other Urteil it would still name missing room
    // data.
    return ohneBedarf ? Text::tr("der Verbrennungsluftbedarf der Feuerstätte ist nicht berechnet")
                      : Text::tr("keine Raumangaben im Verbrennungsluftverbund");
}

QString Versorgung::urteilText() const
{
    switch (urteil) {
    case Erfuellt:
    case NichtErfuellt: {
        // One arg call with three texts replaces all markers in a single pass, so a percent sign
        // inside an inserted text is not taken for a marker.
        QString s = Text::tr("Luftbilanz (%1) %2: %3").arg(vergleichWorte(), vergleich(), urteilWort());
        if (schutzziel1Verfehlt)
            s += Text::tr("; Schutzziel 1 (Raumvolumen für Gasfeuerstätten) NICHT erfüllt");
        return s;
    }
    case UeberDruckbedingung:
        return Text::tr("Förderdruck der Verbrennungsluft in der Druckbedingung berücksichtigt");
    case OhneNachweis:
        return Text::tr("nicht nachgewiesen: %1").arg(grund());
    }
    return QString();
}

QString Versorgung::hinweis() const
{
    switch (urteil) {
    case NichtErfuellt: {
        QString s = Text::tr("Verbrennungsluftversorgung (%1) NICHT erfüllt: Luftbilanz %2 (%3)")
                        .arg(bezeichnung, vergleich(), vergleichWorte());
        if (schutzziel1Verfehlt)
            s += Text::tr("; Schutzziel 1 (Raumvolumen für Gasfeuerstätten) NICHT erfüllt");
        return s;
    }
    case OhneNachweis:
        return Text::tr("Verbrennungsluftversorgung (%1) nicht nachgewiesen: %2").arg(bezeichnung, grund());
    default:
        return QString();
    }
}

bool mitFeuerstaette(const Projekt &p)
{
    // Both manufacturer and type must be filled in; entries of blanks only count as empty.
    return p.typ != Projekt::TypDatenbank
           || !(p.waermeerzeuger.Hersteller.trimmed().isEmpty() || p.waermeerzeuger.Typ.trimmed().isEmpty());
}

QString fehlenderNachweis(const Projekt &p)
{
    // Has to come first: with no device chosen, ermitteln could report a missing proof for an
    // appliance that does not exist yet.
    if (!mitFeuerstaette(p))
        return QString();
    const Versorgung v = ermitteln(p);
    return v.raumluftunabhaengig() ? QString() : v.hinweis();
}

int protokollCode(const Versorgung &v, int bisher)
{
    switch (v.art) {
    case LuftAbgasSystem:
    case Luftleitung:
        // A stored 4 survives only in this branch. With bisher 4 and a device not marked as
        // independent, an air duct stays 4, while an Aufstellraum living on its own air becomes 0.
        return v.geraetRaumluftunabhaengig || bisher == 4 ? 4 : 3;
    case Heizraum:
    case Aufstellraum:
        return v.weg == WegOeffnung || v.weg == WegLeitung ? 2 : 0;
    case Luftverbund:
        return 1;
    }
    return bisher;
}

} // namespace Verbrennungsluft
