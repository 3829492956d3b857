// Arbeitspunkt des Rauchsaugers (Abgasventilator an der Muendung) nach
// einem Lauf nach DIN EN 13384-1.
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "meldung.h"
#include "konstanten.h"
#include "projekt.h"
#include "rauchsauger.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Rauchsauger", text);
}

using Konst::T0;     // K
constexpr double t20 = 293.15;    // K, Bezug der Saugerkennlinie (Abgas 20 Grad C)

// Einsatzcodes der Saugerdatenbank
constexpr int einsatzFest = 1;          // feste Brennstoffe
constexpr int einsatzGasOel = 2;        // Gas und Oel
constexpr int einsatzOffenerKamin = 4;  // offener Kamin mit Gas/Oel
constexpr int einsatzFest2 = 9;
constexpr int einsatzGasOel2 = 11;
constexpr int einsatzAlle = 99;

} // namespace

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
    const Schornstein &sch = p->schornstein;
    const Rauchsauger &sauger = rs.gewaehlterRauchsauger;

    // 1. Einsatzbereich. Ein unpassender Sauger bleibt im Projekt (nicht
    //    still entfernt), gilt als nicht einsetzbar und wird gemeldet. Der Arbeitspunkt wird trotzdem gerechnet, damit der
    //    Bericht keine Werte eines frueheren Laufs zeigt.
    const bool zugelassen = rauchsaugerZugelassen(fst.Brennstoff, p->typ, sauger.Einsatz);

    // 2.-5. Abgas an der Muendung
    rs.Abgastemp = sch.tob;
    const double pL = p->umgebung.luftdruck(p);           // Pa
    const double R = fst.gaskonstanteAmStutzen;          // J/(kg K)
    const double ro = pL / ((rs.Abgastemp + T0) * R);    // kg/m³ am Sauger
    const double ro20 = pL / (R * t20);                  // dasselbe Abgas bei 20 Grad C
    if (std::isfinite(ro) && ro > 0.0 && std::isfinite(ro20) && ro20 > 0.0) {
        rs.Abgasmenge = fst.Mab * 3600.0 / ro;           // m³/h
        rs.DichteVerhaeltnis = ro / ro20;
    } else {
        rs.Abgasmenge = 0.0;
        rs.DichteVerhaeltnis = 0.0;
    }

    // 6. Zugbedarf: was dem Schornstein an Druck fehlt
    rs.Zugbedarf = -sch.PZMinusPZe;

    // 7. Drosselklappe: ihr Verlust, umgerechnet vom Eintritt (erstes
    //    Verbindungsstueck bzw. Stutzen) auf die Muendung. Die Vorlage nimmt
    //    im Zaehler die Innenwandtemperatur tiob, nicht tob.
    if (rs.DrosselKlappe) {
        double A_1 = fst.FlaecheStutzen;
        double t_1 = fst.Tab;
        if (p->anzVSAbsch > 0 && !p->vsAbschnitte.isEmpty()) {
            const VSAbschnitt &vs = p->vsAbschnitte.at(0);
            A_1 = vs.Flaeche;
            t_1 = vs.gas[0].t_mitt;
        }
        double A_n = 0.0;
        const int n = std::min(p->anzSchAbsch, static_cast<int>(p->schAbschnitte.size()));
        if (n > 0)
            A_n = p->schAbschnitte.at(n - 1).Flaeche;
        double v = 1.0;
        if (A_n > 0.0 && t_1 + T0 > 0.0)
            v = ((sch.tiob + T0) * A_1) / (A_n * (t_1 + T0));
        rs.Zugbedarf += v * rs.ZugVerlust;
    }

    // 8. Foerderdruck des Saugers im Arbeitspunkt, umgerechnet auf die Dichte
    const double V = rs.Abgasmenge;
    rs.Foerderdruck = (sauger.A * V * V * V + sauger.B * V * V + sauger.C * V + sauger.D)
                      * rs.DichteVerhaeltnis;

    // 9. Einsetzbar: Volumenstrom im Kennlinienbereich, Druck reicht, und der
    //    Schornstein braucht den Sauger ueberhaupt (Zugbedarf >= 0).
    rs.Einsetzbar = V <= sauger.Volmax && rs.Foerderdruck >= rs.Zugbedarf && rs.Zugbedarf >= 0.0;

    if (!zugelassen) {
        rs.Einsetzbar = false;
        const QString zusatz = sauger.Zusatz.isEmpty() ? QString()
                                                       : QStringLiteral(" (%1)").arg(sauger.Zusatz);
        Meldung::zeige(Meldung::Warnung, tr("Rauchsauger"),
                       tr("Der gewählte Rauchsauger '%1,%2%3' ist für diese Feuerstätte nicht "
                          "zugelassen (Einsatzbereich %4) und damit NICHT einsetzbar!")
                           .arg(sauger.Hersteller, sauger.Typ, zusatz,
                                QString::number(sauger.Einsatz)));
    }
}
