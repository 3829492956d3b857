// Arbeitspunkt des Rauchsaugers (Abgasventilator an der Muendung) nach
// einem Lauf nach DIN EN 13384-1.
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "kern/meldung.h"
#include "kern/konstanten.h"
#include "kern/projekt.h"
#include "abgasrechnung/rauchsaugerzustand.h"
#include "datensaetze/rauchsauger.h"

namespace {


// Einsatzcodes der Saugerdatenbank
constexpr int einsatzFest = 1;          // feste Brennstoffe
constexpr int einsatzGasOel = 2;        // Gas und Oel
constexpr int einsatzOffenerKamin = 4;  // offener Kamin mit Gas/Oel
constexpr int einsatzFest2 = 9;
constexpr int einsatzGasOel2 = 11;
constexpr int einsatzAlle = 99;

} // namespace

QString rauchsaugerEinsatzText(int einsatz)
{
    switch (einsatz) {
    case einsatzFest:
    case einsatzFest2: return Rauchsauger::tr("feste Brennstoffe");
    case einsatzGasOel:
    case einsatzGasOel2: return Rauchsauger::tr("Gas- und Ölfeuerstätten");
    case einsatzOffenerKamin: return Rauchsauger::tr("offene Kamine mit Gas oder Öl");
    case einsatzAlle: return Rauchsauger::tr("alle Feuerstätten");
    default: return Rauchsauger::tr("ohne Angabe");
    }
}

bool rauchsaugerZugelassen(int brennstoff, int typ, int einsatz)
{
    const bool gasOel = brennstoff >= 0 && brennstoff <= 6;
    const bool fest = brennstoff >= 11 && brennstoff <= 16;
    if (gasOel && typ != Projekt::TypOffenerKamin)
        return einsatz == einsatzGasOel || einsatz == einsatzGasOel2 || einsatz == einsatzAlle;
    if (gasOel)
        return einsatz == einsatzOffenerKamin || einsatz == einsatzAlle;
    if (fest)
        return einsatz == einsatzFest || einsatz == einsatzFest2 || einsatz == einsatzAlle;
    // Brennstoffe 7..10 und unbekannte Indizes: kein Sauger
    return false;
}

void rauchsaugerArbeitspunkt(RSAuslegung &rs, const Projekt *projekt)
{
    const Projekt *p = projekt ? projekt : Projekt::instanz();
    const Feuerstaette &fst = p->feuerstaette;
    const Rauchsauger &sauger = rs.gewaehlterRauchsauger;

    // 1. Einsatzbereich. Ein unpassender Sauger bleibt im Projekt (nicht
    //    still entfernt), gilt als nicht einsetzbar und wird gemeldet. Der Arbeitspunkt wird trotzdem gerechnet, damit der
    //    Bericht keine Werte eines frueheren Laufs zeigt.
    const bool zugelassen = rauchsaugerZugelassen(fst.Brennstoff, p->typ, sauger.Einsatz);

    // 2.-7. Abgas an der Muendung und Zugbedarf (mit Drosselklappe)
    rs.abgasAnDerMuendung(*p);
    rs.Zugbedarf = rs.zugbedarfBerechnen(*p);

    // 8. Foerderdruck des Saugers im Arbeitspunkt, umgerechnet auf die Dichte
    const double V = rs.Abgasmenge;
    rs.Foerderdruck = sauger.foerderdruck(V, rs.DichteVerhaeltnis);

    // 9. Einsetzbar: Volumenstrom im Kennlinienbereich, Druck reicht, und der
    //    Schornstein braucht den Sauger ueberhaupt (Zugbedarf >= 0).
    rs.Einsetzbar = sauger.einsetzbar(V, rs.Foerderdruck, rs.Zugbedarf);

    if (!zugelassen) {
        rs.Einsetzbar = false;
        const QString zusatz = sauger.Zusatz.isEmpty() ? QString()
                                                       : QStringLiteral(" (%1)").arg(sauger.Zusatz);
        Meldung::zeige(Meldung::Warnung, Rauchsauger::tr("Rauchsauger"),
                       Rauchsauger::tr("Der gewählte Rauchsauger »%1 %2%3« ist für diese Feuerstätte nicht "
                          "zugelassen (Einsatzbereich: %4) und damit NICHT einsetzbar!")
                           .arg(sauger.Hersteller, sauger.Typ, zusatz, rauchsaugerEinsatzText(sauger.Einsatz)));
    }
}
