/*
 * Turns the "#"-separated lines of an old duct list into AltZug values and keeps them in order.
 * altZuegeLesen hands each accepted line to ausZeile, which passes the first eight fields to the
 * constructor and then fills the two value/flag pairs through leseWertFlag.
 */
#include "ofenrechnung/altzug.h"

#include "kern/schluessel.h"

// Direction 6 lies outside 0..5, so a default entry has none.
AltZug::AltZug()
    : AltZug(false, 6, 0.0, 0, 0.0, 0.0, QString(), QString())
{
}

AltZug::AltZug(bool aktiv, int richtung, double laenge, int form, double abm1, double abm2,
               const QString &flaechenRueckwand, const QString &flaechenKachelwand)
    : umlenkungenWert(0.0), umlenkungenGesetzt(false), hoeheWert(0.0), hoeheGesetzt(false),
      richtung(richtung), laenge(laenge), form(form), abm1(abm1), abm2(abm2), aktiv(aktiv),
      flaechenKachelwand(flaechenKachelwand), flaechenRueckwand(flaechenRueckwand)
{
}

namespace {

// "Wert<Flag": nur wenn der Abschnitt nicht leer ist; ohne "<" bleibt der Wert offen.
void leseWertFlag(const QString &abschnitt, double &wert, bool &gesetzt)
{
    if (abschnitt.isEmpty())
        return;
    // "90<1" gives 90 and true; a plain "90" leaves the flag part empty and so false.
    wert = Schluessel::zahlAusText(abschnitt.section(QLatin1Char('<'), 0, 0));
    gesetzt = Schluessel::ganzzahlAusText(abschnitt.section(QLatin1Char('<'), 1)) != 0;
}

} // namespace

AltZug AltZug::ausZeile(const QString &zeile)
{
    using Schluessel::ganzzahlAusText;
    using Schluessel::zahlAusText;
    const QChar t = QLatin1Char('#');
    // section() returns an empty string past the last field, so short lines are accepted; a
    // missing direction then becomes 0, a real direction, not 6.
    AltZug z(ganzzahlAusText(zeile.section(t, 0, 0)) != 0,
             ganzzahlAusText(zeile.section(t, 1, 1)),
             zahlAusText(zeile.section(t, 2, 2)),
             ganzzahlAusText(zeile.section(t, 3, 3)),
             zahlAusText(zeile.section(t, 4, 4)),
             zahlAusText(zeile.section(t, 5, 5)),
             zeile.section(t, 6, 6),
             zeile.section(t, 7, 7));
    leseWertFlag(zeile.section(t, 8, 8), z.umlenkungenWert, z.umlenkungenGesetzt);
    leseWertFlag(zeile.section(t, 9, 9), z.hoeheWert, z.hoeheGesetzt);
    return z;
}

void ZugListe::altZuegeLesen(const QStringList &zeilen)
{
    liste.clear();
    for (const QString &zeile : zeilen) {
        if (zeile.trimmed().isEmpty())
            continue;
        // Tested after the blank-line skip, so blank lines don't use up the limit; further entries
        // are dropped silently.
        if (liste.size() >= maxZuege)
            break;
        liste.append(AltZug::ausZeile(zeile));
    }
}
