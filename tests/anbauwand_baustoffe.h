#ifndef ANBAUWAND_BAUSTOFFE_H
#define ANBAUWAND_BAUSTOFFE_H

// Baustoffe mit festen Werten fuer die Tests der Anbauwand, damit die Zahlen
// von Hand nachzurechnen sind. Schamotte und Daemmung haben dieselbe
// Temperaturleitfaehigkeit a = lambda/(rho cp) = 5e-7 m2/s.

#include "aufbau/normbaustoff.h"

#include <QString>

namespace AnbauwandBaustoffe {

enum {
    Schamotte = 100,     // lambda 1.0, rho 2000, cp 1 kJ/(kg K)
    Daemmung = 101,      // lambda 0.05, rho 100, cp 1
    Stahl = 102,         // lambda 50, rho 7850, cp 0.46
    OhneDichte = 104,    // lambda 1.0, rho 0
    SchamotteT = 108,    // lambda von der Temperatur abhaengig, rho 2000, cp 1
    DaemmungT = 109,     // lambda von der Temperatur abhaengig, rho 100, cp 1
};

inline NormBaustoff baustoff(int index, const QString &name, double lambda, double dichte, double kapazitaet)
{
    NormBaustoff b;
    b.Index = index;
    b.Bezeichnung = name;
    b.Lambda = lambda;
    b.Dichte = dichte;
    b.Kapazitaet = kapazitaet;
    return b;
}

// Die Baustoffe oben in den Katalog; was ein Test sonst braucht, legt er dazu.
inline void eintragen(BaustoffKatalog &katalog)
{
    katalog.baustoffe.insert(Schamotte, baustoff(Schamotte, "Schamotte", 1.0, 2000.0, 1.0));
    katalog.baustoffe.insert(Daemmung, baustoff(Daemmung, "Daemmung", 0.05, 100.0, 1.0));
    katalog.baustoffe.insert(Stahl, baustoff(Stahl, "Stahl", 50.0, 7850.0, 0.46));
    katalog.baustoffe.insert(OhneDichte, baustoff(OhneDichte, "OhneDichte", 1.0, 0.0, 1.0));
    NormBaustoff schamotteT = baustoff(SchamotteT, "SchamotteT", -1.0, 2000.0, 1.0);
    schamotteT.LambdaBer = QStringLiteral("20#0.85;200#0.95;400#1.05;600#1.13");
    katalog.baustoffe.insert(SchamotteT, schamotteT);
    NormBaustoff daemmungT = baustoff(DaemmungT, "DaemmungT", -1.0, 100.0, 1.0);
    daemmungT.LambdaBer = QStringLiteral("20#0.04;200#0.06;400#0.09;600#0.12");
    katalog.baustoffe.insert(DaemmungT, daemmungT);
}

} // namespace AnbauwandBaustoffe

#endif
