/*
 * Keeps the coefficients and options of the standard for a project, saves and restores them as
 * key=value lines, and puts three of them into the printouts. Many are pairs of a number and the
 * flag fest, which marks a value changed by the user and decides whether the short printout shows
 * it. Reading overwrites only what the text supplies, so the constructor's defaults survive gaps,
 * except for Beta. The safety factor shown as SE depends on the global project, not just on this
 * object.
 */
#include "datensaetze/normvorgaben.h"

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/vorlage.h"

namespace {

// Kennung wie Schluessel::paarWennWert: nur setzen, wenn die Zeile einen
// Wert traegt; sonst bleibt die bisherige.
void flagWennWert(const Schluessel::Tabelle &werte, const QString &schluessel, bool &feld)
{
    const QString wert = werte.value(schluessel);
    // The text is tested, not the number, so a stored 0 still switches the option off, while a
    // missing or blank entry keeps it.
    if (!wert.isEmpty())
        feld = Schluessel::ganzzahlAusText(wert) != 0;
}

QString beiwertText(double x)
{
    return zahlTextKomma(x, 1, 0);
}

} // namespace

NormVorgaben::NormVorgaben()
    : SE{1.5, false},
      SEUeberdruck{1.2, false},
      SEUeberwacht{1.2, false},
      SEMaxUnterdruck{1.0, false},
      SH{0.5, false},
      SEB{1.2, false},
      Beta(0.9),
      PBLvb{4.0, false},
      PBHzr{3.0, false},
      Option25(true),
      Option2012(true),
      maxTempAnbau{85.0, false},
      SEZug{1.5, false}
{
}

// Needs an existing Projekt::instanz(), since it is dereferenced at once. Both conditions must
// hold, so a device with overpressure that does not come from the database is still shown with SE.
// The result refers to a member and stays valid only as long as this object.
const WertMitFlag &NormVorgaben::angezeigtesSE() const
{
    const Projekt *projekt = Projekt::instanz();
    if (projekt->typ == Projekt::TypDatenbank && projekt->waermeerzeuger.ueberdruck)
        return SEUeberdruck;
    return SE;
}

QString NormVorgaben::schreiben() const
{
    QString s;
    s += QStringLiteral("SE=%1\n").arg(schreibeWertMitFlag(SE));
    s += QStringLiteral("SEUeberdruck=%1\n").arg(schreibeWertMitFlag(SEUeberdruck));
    s += QStringLiteral("SEUeberwacht=%1\n").arg(schreibeWertMitFlag(SEUeberwacht));
    s += QStringLiteral("SEMaxUnterdruck=%1\n").arg(schreibeWertMitFlag(SEMaxUnterdruck));
    s += QStringLiteral("SH=%1\n").arg(schreibeWertMitFlag(SH));
    s += QStringLiteral("SEB=%1\n").arg(schreibeWertMitFlag(SEB));
    s += QStringLiteral("Beta=%1\n").arg(Schluessel::zahlText(Beta));
    s += QStringLiteral("PBLvb=%1\n").arg(schreibeWertMitFlag(PBLvb));
    s += QStringLiteral("PBHzr=%1\n").arg(schreibeWertMitFlag(PBHzr));
    s += QStringLiteral("Option25=%1\n").arg(Option25 ? 1 : 0);
    s += QStringLiteral("Option2012=%1\n").arg(Option2012 ? 1 : 0);
    s += QStringLiteral("maxTempAnbau=%1\n").arg(schreibeWertMitFlag(maxTempAnbau));
    s += QStringLiteral("SEZug=%1\n").arg(schreibeWertMitFlag(SEZug));
    return s;
}

// Call it on a freshly constructed object when absent keys should mean the defaults: on a used one
// the earlier values would remain. The return value is 0 in every case.
int NormVorgaben::lesen(const QStringList &lines)
{
    using namespace Schluessel;
    const Tabelle werte = tabelle(lines);

    paarWennWert(werte, QStringLiteral("SE"), SE);
    paarWennWert(werte, QStringLiteral("SEUeberdruck"), SEUeberdruck);
    paarWennWert(werte, QStringLiteral("SEUeberwacht"), SEUeberwacht);
    paarWennWert(werte, QStringLiteral("SEMaxUnterdruck"), SEMaxUnterdruck);
    paarWennWert(werte, QStringLiteral("SH"), SH);
    paarWennWert(werte, QStringLiteral("SEB"), SEB);
    // Immer gesetzt: ohne Zeile 0 (jeder Rechenlauf setzt ihn ohnehin auf 0,9).
    Beta = zahl(werte, QStringLiteral("Beta"));
    paarWennWert(werte, QStringLiteral("PBLvb"), PBLvb);
    paarWennWert(werte, QStringLiteral("PBHzr"), PBHzr);
    flagWennWert(werte, QStringLiteral("Option25"), Option25);
    flagWennWert(werte, QStringLiteral("Option2012"), Option2012);
    paarWennWert(werte, QStringLiteral("maxTempAnbau"), maxTempAnbau);
    paarWennWert(werte, QStringLiteral("SEZug"), SEZug);
    return 0;
}

// Kurzausdruck: ein Beiwert erscheint nur, wenn der Benutzer ihn geaendert
// hat; sonst faellt sein Block weg, und ohne jeden geaenderten Beiwert auch
// der umgebende "%GDPruefen%"-Block. Stehende Marken bleiben im Text.
// Jeder Block wird paarweise geschnitten, damit Text zwischen zwei Bloecken
// gleichen Namens erhalten bleibt.
void NormVorgaben::ersetzePlatzhalter(QString &text) const
{
    bool ersetzt = false;

    const WertMitFlag &se = angezeigtesSE();
    if (se.fest) {
        Vorlage::wertSetzen(text, QStringLiteral("%GdSE%"), beiwertText(se.wert));
        ersetzt = true;
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%SEPruefen%"), QStringLiteral("%SEPruefen%"), Vorlage::Paarweise);
    }

    if (SH.fest) {
        Vorlage::wertSetzen(text, QStringLiteral("%GdSH%"), beiwertText(SH.wert));
        ersetzt = true;
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%SHPruefen%"), QStringLiteral("%SHPruefen%"), Vorlage::Paarweise);
    }

    if (SEB.fest) {
        Vorlage::wertSetzen(text, QStringLiteral("%GdSEB%"), beiwertText(SEB.wert));
        ersetzt = true;
    } else {
        Vorlage::blockEntfernen(text, QStringLiteral("%SEBPruefen%"), QStringLiteral("%SEBPruefen%"), Vorlage::Paarweise);
    }

    // Runs last because it needs the outcome of all three checks. With only SH changed, the SE and
    // SEB blocks are gone, but the enclosing block stays to hold the SH value.
    if (!ersetzt)
        Vorlage::blockEntfernen(text, QStringLiteral("%GDPruefen%"), QStringLiteral("%GDPruefen%"), Vorlage::Paarweise);
}

// Sets the three values whether changed or not, so no block is cut here.
void NormVorgaben::ersetzePlatzhalterLang(QString &text) const
{
    Vorlage::wertSetzen(text, QStringLiteral("%GdSE%"), beiwertText(angezeigtesSE().wert));
    Vorlage::wertSetzen(text, QStringLiteral("%GdSH%"), beiwertText(SH.wert));
    Vorlage::wertSetzen(text, QStringLiteral("%GdSEB%"), beiwertText(SEB.wert));
}
