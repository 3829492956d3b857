/*
 * Derives one state for the fan from the pressure results already stored in the project and turns
 * it into text. fuerSauger records each condition with and without the fan's contribution, picks
 * the state and keeps only the conditions that explain it. text then words these through zeichen
 * and wort, so it relies on how each state fills the list. Admissibility is recorded separately:
 * it does not change the state, it only adds a remark to the text.
 */
#include "abgasrechnung/rauchsaugerzustand.h"

#include <QRegularExpression>
#include <QStringList>

#include "datensaetze/rauchsauger.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"

namespace {

bool haelt(double x)
{
    return x >= 0.0;   // NaN haelt nicht
}

QString pa(double x)
{
    // zwei Nachkommastellen wie die Ergebnistabelle
    return zahlTextKomma(x, 2, 2) + QStringLiteral(" Pa");
}

// "a", "a und b", "a, b und c"
QString aufgezaehlt(const QStringList &teile)
{
    if (teile.size() < 2)
        return teile.join(QString());
    // Joins all but the last with commas, then adds the last with "und"; shorter lists have
    // already returned above.
    return QStringList(teile.mid(0, teile.size() - 1)).join(QStringLiteral(", ")) + RauchsaugerZustand::tr(" und ")
           + teile.last();
}

} // namespace

RauchsaugerZustand RauchsaugerZustand::ermitteln(const Projekt &p, bool gerechnet)
{
    // Without a fan in the project the default object stands, whose state is KeinSauger.
    return p.vorhandenRS ? fuerSauger(p, gerechnet) : RauchsaugerZustand();
}

RauchsaugerZustand RauchsaugerZustand::fuerSauger(const Projekt &p, bool gerechnet)
{
    RauchsaugerZustand z;
    const RSAuslegung &rs = p.rsAuslegung;
    z.ueberdruck = p.typ == Projekt::TypDatenbank && p.waermeerzeuger.ueberdruck;
    z.drosselklappe = rs.DrosselKlappe;
    z.zugelassen = rauchsaugerZugelassen(p.feuerstaette.Brennstoff, p.typ, rs.gewaehlterRauchsauger.Einsatz);
    z.einsatzbereich = rauchsaugerEinsatzText(rs.gewaehlterRauchsauger.Einsatz);
    z.arbeitspunktReicht = rs.Einsetzbar;
    // Leaves before any pressure value is read; the condition list stays empty, and text returns
    // the bare word for this state.
    if (!gerechnet) {
        z.art = NichtBerechnet;
        return z;
    }
    // Wie das Urteil die Druckbedingungen zaehlt: der Sauger gibt P_Z − P_Ze
    // seinen Foerderdruck zu, P_Z − P_B nur, wenn sie ihn braucht
    const Schornstein &s = p.schornstein;
    const double zugabe = s.saugerZugabe(p, rs.Einsetzbar);
    Bedingung ze;
    ze.ohne = s.PZMinusPZe;
    ze.mit = s.PZMinusPZe + zugabe;
    // A contribution of 0 means the fan does not count, and mit then equals ohne.
    ze.mitSauger = zugabe != 0.0;
    Bedingung b;
    b.pb = true;
    b.ohne = s.PZMinusPB;
    // The fan is added here only if it already counts in the first condition and this one fails
    // without it. With a contribution of 12 Pa, −5 becomes 7, while a second value of 3 stays 3.
    b.mitSauger = ze.mitSauger && s.PZMinusPB < 0.0;
    b.mit = s.PZMinusPB + (b.mitSauger ? zugabe : 0.0);
    // Tested first, so a counted fan that makes the first condition hold is Wirksam whatever the
    // second does: −4 and −12 with 10 Pa give 6 and −2, and the −2 is still listed.
    if (ze.mitSauger && haelt(ze.mit)) {
        z.art = Wirksam;
        z.bedingungen << ze;
        if (b.mitSauger)
            z.bedingungen << b;
    } else if (haelt(ze.ohne) && haelt(b.ohne)) {
        // Genannt wird die Bedingung, die die Ergebnistabelle immer zeigt
        z.art = NichtErforderlich;
        z.bedingungen << ze;
    } else {
        z.art = NichtEinsetzbar;
        // At least one of the two tests adds an entry: either the counted fan leaves the first
        // condition failing, or nothing is added and a value that failed without it fails here
        // too.
        if (!haelt(ze.mit))
            z.bedingungen << ze;
        if (!haelt(b.mit))
            z.bedingungen << b;
    }
    return z;
}

QString RauchsaugerZustand::wort() const
{
    switch (art) {
    case KeinSauger: break;
    case NichtBerechnet: return tr("nicht berechnet");
    case NichtErforderlich: return tr("nicht erforderlich");
    case Wirksam: return tr("wirksam");
    case NichtEinsetzbar: return tr("erforderlich, NICHT einsetzbar");
    }
    return QString();
}

QString RauchsaugerZustand::zeichen(const Bedingung &b, bool mitSauger, bool html) const
{
    QString t;
    // In overpressure the symbol is the same with or without the fan.
    if (ueberdruck)
        t = b.pb ? QStringLiteral("PZOe − PB") : QStringLiteral("PZOe − PZO");
    else if (mitSauger)
        t = (drosselklappe ? QStringLiteral("PZ + PV − PDK") : QStringLiteral("PZ + PV"))
            + (b.pb ? QStringLiteral(" − PB") : QStringLiteral(" − PZe"));
    else
        t = b.pb ? QStringLiteral("PZ − PB") : QStringLiteral("PZ − PZe");
    if (html) {
        // The word boundaries make the pattern take whole symbols, so PZOe becomes P with the
        // index ZOe, not Z followed by loose letters.
        static const QRegularExpression index(QStringLiteral("\\bP(ZOe|ZO|Ze|Z|V|DK|B)\\b"));
        t.replace(index, QStringLiteral("P<sub>\\1</sub>"));
    }
    return t;
}

QString RauchsaugerZustand::text(bool html) const
{
    if (art == KeinSauger || art == NichtBerechnet)
        return wort();
    auto gleich = [&](const Bedingung &b, bool mitSauger) {
        // Symbol and number are chosen by the same flag, so a value including the fan is not shown
        // under the symbol without it.
        return QStringLiteral("%1 = %2").arg(zeichen(b, mitSauger, html), pa(mitSauger ? b.mit : b.ohne));
    };
    QStringList teile;
    switch (art) {
    case NichtErforderlich: {
        QStringList ohne;
        for (const Bedingung &b : bedingungen)
            ohne << gleich(b, false);
        teile << tr("%1 ohne ihn erfüllt").arg(aufgezaehlt(ohne));
        break;
    }
    case Wirksam: {
        QStringList ohne, mitHaelt, mitNicht;
        for (const Bedingung &b : bedingungen) {
            ohne << gleich(b, false);
            (haelt(b.mit) ? mitHaelt : mitNicht) << gleich(b, true);
        }
        // mitHaelt is not empty here, since Wirksam requires the first condition to hold with the
        // fan.
        QString mit = tr("mit ihm %1 erfüllt").arg(aufgezaehlt(mitHaelt));
        if (!mitNicht.isEmpty())
            mit += tr(", %1 auch mit ihm NICHT erfüllt").arg(aufgezaehlt(mitNicht));
        teile << tr("ohne ihn %1, %2").arg(aufgezaehlt(ohne), mit);
        break;
    }
    case NichtEinsetzbar: {
        QStringList nicht;
        // Uses the flag of each condition, so the number shown is the one that failed.
        for (const Bedingung &b : bedingungen)
            nicht << gleich(b, b.mitSauger);
        teile << tr("%1 NICHT erfüllt").arg(aufgezaehlt(nicht));
        // Warum er sie nicht rettet: die Zulassung steht unten; im
        // Ueberdruck zaehlt die Berechnung keinen Sauger, und P_Z − P_B
        // bekommt ihn nur, wenn auch P_Z − P_Ze ihn braucht
        if (zugelassen) {
            // The order matters: overpressure explains the failure before the operating point is
            // considered. A single entry with pb means the first condition holds without the fan,
            // which is why it was not counted; the default Bedingung supplies that condition's
            // symbol.
            if (ueberdruck)
                teile << tr("im Überdruckbetrieb rechnet die Druckbedingung ohne Rauchsauger");
            else if (bedingungen.size() == 1 && bedingungen.first().pb)
                teile << tr("er zählt nur, wo %1 ohne ihn nicht erfüllt ist")
                             .arg(zeichen(Bedingung(), false, html));
            else if (!arbeitspunktReicht)
                teile << tr("sein Förderdruck oder Volumenstrom im Arbeitspunkt reicht nicht");
        }
        break;
    }
    default:
        break;
    }
    if (!zugelassen)
        teile << tr("für diese Feuerstätte nicht zugelassen: Einsatzbereich %1").arg(einsatzbereich);
    return QStringLiteral("%1 (%2)").arg(wort(), teile.join(QStringLiteral(", ")));
}
