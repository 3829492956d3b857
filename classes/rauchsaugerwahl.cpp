/*
 * Chooses a fan for the calculated flue system. abgasAnDerMuendung supplies volume flow and
 * density ratio, zugbedarf the pressure to be covered, and both use results already stored in the
 * project. angebot filters and sorts the fan list into indices; status rates these at the
 * operating point and wiederfinden looks up the stored fan among them. Indices refer to liste, but
 * the recommended and the found fan are positions in angebot.
 */
#include "rauchsaugerwahl.h"

#include <algorithm>
#include <cmath>

#include "projekt.h"

namespace {

constexpr double T0 = 273.15;    // K
constexpr double t20 = 293.15;   // K, Bezug der Saugerkennlinie

} // namespace

namespace RauchsaugerWahl {

// The separator keeps field boundaries apart: "AB" with "C" differs from "A" with "BC". Outer
// spaces do not matter, upper and lower case do.
QString schluessel(const Rauchsauger &r)
{
    return r.Hersteller.trimmed() + QLatin1Char('\x1f') + r.Typ.trimmed() + QLatin1Char('\x1f')
           + r.Zusatz.trimmed();
}

bool gleich(const Rauchsauger &a, const Rauchsauger &b)
{
    return schluessel(a) == schluessel(b);
}

void abgasAnDerMuendung(const Projekt &p, RSAuslegung &rs)
{
    const Feuerstaette &fst = p.feuerstaette;
    rs.Abgastemp = p.schornstein.tob;
    const double pL = p.umgebung.luftdruck();
    const double R = fst.gaskonstanteAmStutzen;
    // Ideal gas law. Pressure and gas constant cancel in the ratio: at 100 °C it is 293.15 /
    // 373.15, about 0.786.
    const double ro = pL / ((rs.Abgastemp + T0) * R);
    const double ro20 = pL / (R * t20);
    // Catches a zero gas constant or missing pressure; volume flow and ratio then become 0 instead
    // of infinite or NaN.
    if (std::isfinite(ro) && ro > 0.0 && std::isfinite(ro20) && ro20 > 0.0) {
        rs.Abgasmenge = fst.Mab * 3600.0 / ro;
        rs.DichteVerhaeltnis = ro / ro20;
    } else {
        rs.Abgasmenge = 0.0;
        rs.DichteVerhaeltnis = 0.0;
    }
}

double zugbedarf(const Projekt &p, const RSAuslegung &rs)
{
    // A shortfall of -12 Pa becomes a demand of 12 Pa. With damper, equal areas, 300 K at the
    // mouth wall and 400 K in the connecting piece, f is 0.75 and a ZugVerlust of 25 adds 18.75,
    // giving 30.75 Pa.
    double z = -p.schornstein.PZMinusPZe;
    if (rs.DrosselKlappe) {
        const Feuerstaette &fst = p.feuerstaette;
        double A_1 = fst.FlaecheStutzen;
        double t_1 = fst.Tab;
        // The first connecting section takes the place of the appliance outlet when there is one.
        if (p.anzVSAbsch > 0 && !p.vsAbschnitte.isEmpty()) {
            A_1 = p.vsAbschnitte.at(0).Flaeche;
            t_1 = p.vsAbschnitte.at(0).gas[0].t_mitt;
        }
        const int n = std::min(p.anzSchAbsch, static_cast<int>(p.schAbschnitte.size()));
        const double A_sch = n > 0 ? p.schAbschnitte.at(n - 1).Flaeche : 0.0;
        double f = 1.0;
        // Im Zaehler die Innenwandtemperatur an der Muendung, wie in der
        // Abgasberechnung
        if (A_sch > 0.0 && t_1 + T0 > 0.0)
            f = ((p.schornstein.tiob + T0) * A_1) / ((t_1 + T0) * A_sch);
        z += f * rs.ZugVerlust;
    }
    return z;
}

double foerderdruck(const Rauchsauger &r, double V, double dichteVerhaeltnis)
{
    return (r.A * V * V * V + r.B * V * V + r.C * V + r.D) * dichteVerhaeltnis;
}

bool einsetzbar(const Rauchsauger &r, double V, double pf, double z)
{
    // The limits themselves still count as usable. A fan with Volmax 0 drops out at any positive
    // volume flow.
    return V <= r.Volmax && pf >= z && z >= 0.0;
}

QVector<int> angebot(const QList<Rauchsauger> &liste, int brennstoff, int typ)
{
    QVector<int> idx;
    for (int i = 0; i < liste.size(); ++i)
        if (rauchsaugerZugelassen(brennstoff, typ, liste.at(i).Einsatz))
            idx.append(i);
    // wie der Baum: Hersteller, darunter die Typen, nach Text aufsteigend
    std::stable_sort(idx.begin(), idx.end(), [&liste](int a, int b) {
        // Fans that differ only in Zusatz compare as equal; the stable sort leaves them in list
        // order.
        const Rauchsauger &ra = liste.at(a), &rb = liste.at(b);
        const int h = ra.Hersteller.compare(rb.Hersteller);
        if (h != 0)
            return h < 0;
        return ra.Typ.compare(rb.Typ) < 0;
    });
    return idx;
}

QVector<Status> status(const QList<Rauchsauger> &liste, const QVector<int> &angebot, double V,
                       double dichteVerhaeltnis, double z, int *empfohlen)
{
    QVector<Status> erg;
    erg.reserve(angebot.size());
    // Negative means nothing found yet. With usable pressures 80, 60 and 60 the result is position
    // 1, since an equal value does not replace the earlier one.
    double best = -1.0;
    int bestPos = -1;
    for (int k = 0; k < angebot.size(); ++k) {
        const Rauchsauger &r = liste.at(angebot.at(k));
        const double pf = foerderdruck(r, V, dichteVerhaeltnis);
        Status s;
        s.index = angebot.at(k);
        s.druck = pf > 0.0 ? pf : 0.0;
        // Tested with the unclamped pressure; the 0 in druck is for the status value only.
        s.einsetzbar = einsetzbar(r, V, pf, z);
        if (s.einsetzbar && pf > 0.0 && (pf < best || best < 0.0)) {
            best = pf;
            bestPos = k;
        }
        erg.append(s);
    }
    if (empfohlen)
        *empfohlen = bestPos;
    return erg;
}

int wiederfinden(const QList<Rauchsauger> &liste, const QVector<int> &angebot, const Rauchsauger &gespeichert)
{
    // Without type and manufacturer nothing was stored, and a list entry with blank names must not
    // match it.
    if (gespeichert.Typ.isEmpty() && gespeichert.Hersteller.isEmpty())
        return -1;
    const QString s = schluessel(gespeichert);
    int treffer = -1;
    for (int k = 0; k < angebot.size(); ++k)
        if (schluessel(liste.at(angebot.at(k))) == s)
            treffer = k;
    return treffer;
}

} // namespace RauchsaugerWahl
