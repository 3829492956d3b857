#include "rahmen/urteile.h"

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/verbrennungsluft.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "ofenrechnung/berechnungfst.h"

namespace {

// Kategorie aus dem Kopf eines Eintrags ("Teil#Kategorie#Index"); die
// Zuluftleitung eines Luft-Abgas-Systems (8) gehoert zur Luftversorgung.
int kategorieDes(const QString &eintrag)
{
    const QStringList kopf = eintrag.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('#'));
    if (kopf.size() < 3)
        return -1;
    bool ok = false;
    const int k = kopf.at(1).trimmed().toInt(&ok);
    if (!ok)
        return -1;
    return k == 8 ? 6 : k;
}

// Urteil der Verbrennungsluft auf der gerechneten Kopie: die Schutzziele
// des Verbunds (-1, wo er nicht die Luftversorgung ist). Steht eine
// raumluftabhaengige Feuerstaette im Verbund ohne Raumangaben, fehlt ihr
// Nachweis: das ist kein "ohne Urteil", sondern nicht erfuellt, wie es
// Seite und Nachweise sagen.
int luftUrteil(Projekt &kopie)
{
    const int status = kopie.luftverbund.status();
    if (status < 0 && !Verbrennungsluft::fehlenderNachweis(kopie).isEmpty())
        return 0;
    // Eine Bilanz ohne den Bedarf der Feuerstaette weist nichts nach, wie
    // in den Nachweisen
    if (status > 0 && Verbrennungsluft::ermitteln(kopie).urteil == Verbrennungsluft::OhneNachweis)
        return 0;
    return status;
}

// Das Wort des Urteils der Verbrennungsluft, wo sie nicht erfuellt ist:
// "nicht nachgewiesen" ohne Raumangaben, sonst "nicht erfüllt"
QString luftWortNicht(Projekt &kopie)
{
    const Verbrennungsluft::Versorgung v = Verbrennungsluft::ermitteln(kopie);
    return v.urteil == Verbrennungsluft::OhneNachweis ? v.urteilWort() : QStringLiteral("nicht erfüllt");
}

} // namespace

Urteile Urteile::ermitteln(const Projekt &projekt)
{
    Urteile u;
    const Meldung::Stille still;   // gemeldet wird im Lauf der Seite, nicht hier
    Projekt kopie(projekt);
    // Auch was ueber das Projekt des Prozesses rechnet (Verbund, Feuerraeume)
    // rechnet auf der Kopie.
    ProjektWaechter waechter(kopie);
    BerechnungFST fstRechnung;
    Berechnung13384 rechnung(fstRechnung);
    u.gerechnet = rechnung.berechnen(0, kopie);
    for (const QString &eintrag : qAsConst(kopie.fehlerListe)) {
        const int k = kategorieDes(eintrag);
        if (k >= 0)
            u.fehlerIn.insert(k);
    }
    if (u.gerechnet) {
        const Schornstein &s = kopie.schornstein;
        u.druck = s.druckBedingungErfuellt() || (kopie.vorhandenRS && kopie.rsAuslegung.Einsetzbar);
        u.druckMitSauger = u.druck && !s.druckBedingungErfuellt();
        u.temperatur = s.temperaturBedingungErfuellt();
        for (const Systemeignung::Befund &b : s.nichtGeeignet) {
            u.nichtGeeignetIn.insert(b.kategorie());
            if (!u.ungeeigneteTeile.contains(b.teil()))
                u.ungeeigneteTeile << b.teil();
        }
    }
    u.luftverbund = luftUrteil(kopie);
    if (u.luftverbund == 0)
        u.luftWort = luftWortNicht(kopie);
    if (kopie.anbauWandVorhanden) {
        u.anbauwandUrteil = kopie.anbauWand.urteilGerechnet();
        u.anbauwand = u.anbauwandUrteil.erfuellt() ? 1 : 0;
    }
    u.feuerstaetteGewaehlt = kopie.typ >= Projekt::TypWarmluftofen && kopie.typ <= Projekt::TypGrundofen15544;
    u.mitFeuerstaette = Verbrennungsluft::mitFeuerstaette(kopie);
    return u;
}

Urteile::Luft Urteile::luftverbundUrteil(const Projekt &projekt)
{
    const Meldung::Stille still;
    Projekt kopie(projekt);
    ProjektWaechter waechter(kopie);
    Luft luft;
    luft.urteil = luftUrteil(kopie);
    if (luft.urteil > 0) {
        luft.wort = QStringLiteral("erfüllt");
    } else if (luft.urteil == 0) {
        luft.wort = luftWortNicht(kopie);
        luft.satz = Verbrennungsluft::fehlenderNachweis(kopie);
    }
    return luft;
}

int Urteile::kategorie(int nummer) const
{
    switch (nummer) {
    case 5:
        return gerechnet && druck && temperatur && nichtGeeignetIn.isEmpty() && luftverbund != 0 && anbauwand != 0
                   ? 1
                   : 0;
    case 1:
        if (fehlerIn.contains(1))
            return 0;
        return feuerstaetteGewaehlt ? 1 : -1;
    case 6:
        // Der Verbund zaehlt mit seinen Schutzzielen; Zuluftleitung, Heizraum
        // und Luft-Abgas-System mit ihrer Pruefung (Fehlerliste). Ohne
        // Feuerstaette ist kein Bedarf gedeckt: kein Haken.
        if (fehlerIn.contains(6) || luftverbund == 0 || anbauwand == 0)
            return 0;
        return mitFeuerstaette ? 1 : -1;
    default:
        return fehlerIn.contains(nummer) || nichtGeeignetIn.contains(nummer) ? 0 : 1;
    }
}

QString Urteile::kreuzSatz(int nummer) const
{
    if (kategorie(nummer) != 0)
        return QString();
    QStringList urteile;
    if (nummer == 5) {
        if (luftverbund == 0)
            urteile << QStringLiteral("Schutzziele des Verbrennungsluftverbunds %1").arg(luftWort);
        if (anbauwand == 0)
            urteile << QStringLiteral("Temperatur der Anbauwand %1").arg(anbauwandUrteil.wort());
        for (const QString &teil : ungeeigneteTeile)
            urteile << QStringLiteral("%1: System nicht geeignet").arg(teil);
        if (urteile.isEmpty())
            return QString();
        // Vorn, wie es um die Bedingungen der Abgasanlage steht: ein
        // "außerdem" allein sagt nicht, was sonst das Kreuz setzt, und eine
        // erfuellte Bedingung steht nicht unter den nicht erfuellten.
        const auto wort = [](bool erfuellt) {
            return erfuellt ? QStringLiteral("erfüllt") : QStringLiteral("nicht erfüllt");
        };
        QString bedingungen;
        if (!gerechnet)
            bedingungen = QStringLiteral("Die Abgasanlage hat kein Ergebnis");
        else if (druck == temperatur && !druckMitSauger)
            bedingungen = QStringLiteral("Druck- und Temperaturbedingungen sind %1").arg(wort(druck));
        else
            bedingungen = QStringLiteral("Die Druckbedingungen sind %1, die Temperaturbedingungen %2")
                              .arg(druckMitSauger ? QStringLiteral("mit dem Rauchsauger erfüllt") : wort(druck),
                                   wort(temperatur));
        const bool nurDiese = gerechnet && druck && temperatur;
        return QStringLiteral("%1; das Kreuz bei „Ergebnis“ im Navigator setzt%2: %3.")
            .arg(bedingungen, nurDiese ? QString() : QStringLiteral(" außerdem"), urteile.join(QStringLiteral("; ")));
    }
    if (nummer == 6 && anbauwand == 0) {
        return QStringLiteral("Das Kreuz bei „Luftversorgung“ im Navigator setzt die Seite „Temperatur an einer "
                              "Anbauwand“:\n%1").arg(anbauwandUrteil.satz());
    }
    return QString();
}
