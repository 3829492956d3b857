/*
 * Holds the inputs of a flue gas pipe, supplies three preset pipes and moves the inputs to and
 * from key=value lines. lesen turns the lines into a table, and lesenWerte fills the record from
 * it, choosing between current and older keys. pruefen collects messages in fehlerText, while
 * operator!= tells whether two pipes differ in their inputs. A pipe whose vorhanden is false is
 * neither checked nor compared in detail.
 */
#include "heizgasrohr.h"

#include "hilfsfunktione.h"
#include "schluessel.h"

using namespace Schluessel;

namespace {

// Texte im Abschnitt: einzeilig, "&" und "<" maskiert, damit kein Name
// einen Abschnitts-Tag vortaeuscht.
QString textSchreiben(const QString &text)
{
    QString s = einzeilig(text);
    // The ampersand has to be masked first. In the other order "<" would become "&lt;" and then
    // "&amp;lt;", which textLesen would turn back into "&lt;" only.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return s;
}

QString textLesen(QString text)
{
    // Undoes the masking in reverse order. A name that really contains "&lt;" is stored as
    // "&amp;lt;"; decoding the ampersand first would turn it into "<".
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Katalogeintrag 120 der Einzelwiderstaende, n-mal
EinzelWiderstaende widerstaende120(int n)
{
    EinzelWiderstaende e;
    for (int i = 0; i < n; ++i)
        e.append(WiderstandKatalog::instanz()->widerstand(120));
    return e;
}

// Unterschiedlich, wenn nicht genau gleich; NaN ist immer unterschiedlich.
bool verschieden(double a, double b)
{
    return !(a == b);
}

} // namespace

Heizgasrohr::Heizgasrohr()
    : form(0), abm1(0.0), abm2(0.0), laenge(0.0), hoehe(0.0), rauhigkeit(0.001),
      vorhanden(true), waermeleistung(0.0), pG(0.0), pE(0.0), pH(0.0), pR(0.0),
      pFV(0.0), waermeBerechnet(false), druckBerechnet(false)
{
}

Heizgasrohr Heizgasrohr::vorgabeKurz()
{
    Heizgasrohr r;
    r.abm1 = 0.18;
    r.laenge = 0.8;
    r.hoehe = 0.0;
    r.aufbau = QStringLiteral("Stahl:2:15");
    r.widerstaende = widerstaende120(2);
    return r;
}

Heizgasrohr Heizgasrohr::vorgabeZweitesRohr()
{
    Heizgasrohr r;
    r.abm1 = 0.18;
    r.laenge = 0.5;
    r.hoehe = 0.2;
    r.aufbau = QStringLiteral("Stahl:2:15");
    r.widerstaende = widerstaende120(1);
    return r;
}

Heizgasrohr Heizgasrohr::vorgabeLang()
{
    Heizgasrohr r;
    r.abm1 = 0.18;
    r.laenge = 2.1;
    r.hoehe = 1.8;
    r.aufbau = QStringLiteral("Edelstahl:2:20");
    r.widerstaende = widerstaende120(1);
    return r;
}

// Writes the inputs only. Heat output, pressure values and the two calculation flags are not part
// of the text.
QString Heizgasrohr::schreiben() const
{
    QString s;
    s += QStringLiteral("HgrForm=%1\n").arg(form);
    s += QStringLiteral("HgrAbm1=%1\n").arg(zahlText(abm1));
    s += QStringLiteral("HgrAbm2=%1\n").arg(zahlText(abm2));
    s += QStringLiteral("HgrLaenge=%1\n").arg(zahlText(laenge));
    s += QStringLiteral("HgrHoehe=%1\n").arg(zahlText(hoehe));
    s += QStringLiteral("HgrAufbau1=%1\n").arg(textSchreiben(aufbau));
    s += QStringLiteral("HgrRauhigkeit=%1\n").arg(zahlText(rauhigkeit));
    s += QStringLiteral("HgrVorhanden=%1\n").arg(vorhanden ? 1 : 0);
    s += widerstaende.schreiben();
    return s;
}

void Heizgasrohr::lesen(const QStringList &zeilen)
{
    lesenWerte(tabelle(zeilen));
}

void Heizgasrohr::lesenWerte(const QMap<QString, QString> &werte)
{
    form = ganzzahl(werte, "HgrForm");
    abm1 = zahl(werte, "HgrAbm1");
    abm2 = zahl(werte, "HgrAbm2");
    laenge = zahl(werte, "HgrLaenge");
    hoehe = zahl(werte, "HgrHoehe");
    // Der neue Schluessel gilt auch leer; sonst der alte mit den alten
    // Baustoffnummern.
    if (werte.contains(QStringLiteral("HgrAufbau1")))
        aufbau = textLesen(text(werte, "HgrAufbau1"));
    else
        aufbau = AufbauAlt2Neu(text(werte, "HgrAufbau"));
    // fehlt der Schluessel: 0.001
    rauhigkeit = werte.contains(QStringLiteral("HgrRauhigkeit"))
            ? zahl(werte, "HgrRauhigkeit") : 0.001;
    // The older key takes precedence when it is present; otherwise the list reads its own keys
    // from the same table.
    if (werte.contains(QStringLiteral("HgrWiderstaende"))) {
        // alte Dateien: nur die Katalognummern, "#"-getrennt
        widerstaende.clear();
        // Empty parts are skipped, so "120##120#" yields two entries.
        const QStringList nummern = text(werte, "HgrWiderstaende")
                .split(QLatin1Char('#'), Qt::SkipEmptyParts);
        for (const QString &nr : nummern) {
            // Numbers beyond maxAnzahl are dropped without a message.
            if (widerstaende.size() >= EinzelWiderstaende::maxAnzahl)
                break;
            widerstaende.append(WiderstandKatalog::instanz()->widerstand(ganzzahlAusText(nr)));
        }
    } else {
        widerstaende.lesen(werte);
    }
    // fehlt der Schluessel, ist das Rohr nicht vorhanden
    vorhanden = flag(werte, "HgrVorhanden");
}

// Returns true when an error was found. An absent pipe counts as free of errors, whatever its
// dimensions hold.
bool Heizgasrohr::pruefen()
{
    fehlerText.clear();
    if (!vorhanden)
        return false;
    bool fehler = false;
    // Equality passes, as in a vertical pipe whose length is all height.
    if (hoehe > laenge) {
        fehlerText += tr("Die Höhe des Heizgasrohrs kann nicht größer als die Länge sein.\n");
        fehler = true;
    }
    if (abm1 <= 0.0) {
        fehlerText += tr("Der Durchmesser des Heizgasrohrs fehlt.\n");
        fehler = true;
    }
    return fehler;
}

bool Heizgasrohr::operator!=(const Heizgasrohr &r) const
{
    if (vorhanden != r.vorhanden)
        return true;
    // Both pipes are absent here, so leftover dimensions do not count as a difference.
    if (!vorhanden)
        return false;
    // Form, zweite Abmessung und Rauhigkeit gehoeren mit zur Eingabe; die
    // zweite Abmessung zaehlt nur, wo die Form sie braucht (rechteckig, oval).
    const bool mitAbm2 = form == 2 || form == 3;
    // Testing this pipe's form alone is enough for mitAbm2, because pipes of different form are
    // already unequal. Calculated results are left out of the comparison.
    return form != r.form
            || verschieden(abm1, r.abm1)
            || (mitAbm2 && verschieden(abm2, r.abm2))
            || verschieden(laenge, r.laenge)
            || verschieden(hoehe, r.hoehe)
            || verschieden(rauhigkeit, r.rauhigkeit)
            || aufbau != r.aufbau
            || widerstaende != r.widerstaende;
}
