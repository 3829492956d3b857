/*
 * Narrows a fan list to the admissible entries, rates each at the operating point and finds a
 * stored fan again. The functions are linked by positions: angebot yields indices into liste, and
 * status and wiederfinden return positions within that offer, so all of them need the same
 * unchanged list.
 */
#include "abgasrechnung/rauchsaugerwahl.h"

#include <algorithm>


namespace RauchsaugerWahl {

QString schluessel(const Rauchsauger &r)
{
    // The separator keeps the field borders: without it "AB" + "C" and "A" + "BC" would give the
    // same key.
    return r.Hersteller.trimmed() + QLatin1Char('\x1f') + r.Typ.trimmed() + QLatin1Char('\x1f')
           + r.Zusatz.trimmed();
}

bool gleich(const Rauchsauger &a, const Rauchsauger &b)
{
    return schluessel(a) == schluessel(b);
}

QVector<int> angebot(const QList<Rauchsauger> &liste, int brennstoff, int typ)
{
    QVector<int> idx;
    for (int i = 0; i < liste.size(); ++i)
        if (rauchsaugerZugelassen(brennstoff, typ, liste.at(i).Einsatz))
            idx.append(i);
    // wie der Baum: Hersteller, darunter die Typen, nach Text aufsteigend
    std::stable_sort(idx.begin(), idx.end(), [&liste](int a, int b) {
        const Rauchsauger &ra = liste.at(a), &rb = liste.at(b);
        const int h = ra.Hersteller.compare(rb.Hersteller);
        if (h != 0)
            return h < 0;
        return ra.Typ.compare(rb.Typ) < 0;
    });
    // Entries with equal manufacturer and type keep their list order, because the sort is stable.
    return idx;
}

QVector<Status> status(const QList<Rauchsauger> &liste, const QVector<int> &angebot, double V,
                       double dichteVerhaeltnis, double z, int *empfohlen)
{
    QVector<Status> erg;
    erg.reserve(angebot.size());
    // Negative means no candidate yet; only positive pressures can replace it.
    double best = -1.0;
    int bestPos = -1;
    for (int k = 0; k < angebot.size(); ++k) {
        const Rauchsauger &r = liste.at(angebot.at(k));
        const double pf = r.foerderdruck(V, dichteVerhaeltnis);
        Status s;
        s.index = angebot.at(k);
        s.druck = pf > 0.0 ? pf : 0.0;
        s.einsetzbar = r.einsetzbar(V, pf, z);
        // Strictly smaller, so the first of equals stays: 80, 50, 50 Pa recommends position 1.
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
    if (gespeichert.Typ.isEmpty() && gespeichert.Hersteller.isEmpty())
        return -1;
    const QString s = schluessel(gespeichert);
    int treffer = -1;
    for (int k = 0; k < angebot.size(); ++k)
        if (schluessel(liste.at(angebot.at(k))) == s)
            treffer = k;
    // The loop runs on after a hit, so the last match wins.
    return treffer;
}

} // namespace RauchsaugerWahl
