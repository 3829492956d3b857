/*
 * Holds the fixed text tables behind small stored numbers, where the row is the code, and turns
 * such a number back into text. Two kinds of table exist: some have a length constant, others end
 * with an empty string that a counting loop looks for. The lookup functions check the index
 * against the matching length first and return an empty string when it lies outside.
 */
#include "kern/namentabellen.h"

const QString trolVersionNamen[anzahlTrolVersionen] = {
    QStringLiteral("TROL 2006"),
    QStringLiteral("TROL 04/2010"),
};

// Row n here belongs to row n of rauhigkeitWerte, so rows must be inserted or moved in both tables
// together.
const QString rauhigkeitBezeichnungen[anzahlRauhigkeiten] = {
    QStringLiteral("Geschweißte Stahlrohre/Edelstahlrohre"),
    QStringLiteral("Glas"),
    QStringLiteral("Kunststoff"),
    QStringLiteral("Aluminium"),
    QStringLiteral("Keramikinnenrohre"),
    QStringLiteral("Schamotteformsteine"),
    QStringLiteral("Blechkanäle gefalzt"),
    QStringLiteral("Betonformstücke"),
    QStringLiteral("Gemauerte Kanäle"),
    QStringLiteral("Alu-Flexrohr/Gewellte Rohre"),
    QStringLiteral("Sonulan Luftkanäle"),
};

// m
const double rauhigkeitWerte[anzahlRauhigkeiten] = {
    0.001,    // Geschweisste Stahlrohre/Edelstahlrohre
    0.001,    // Glas
    0.001,    // Kunststoff
    0.001,    // Aluminium
    0.0015,   // Keramikinnenrohre
    0.002,    // Schamotteformsteine
    0.002,    // Blechkanaele gefalzt
    0.003,    // Betonformstuecke
    0.005,    // Gemauerte Kanaele
    0.005,    // Alu-Flexrohr/Gewellte Rohre
    0.0002,   // Sonulan Luftkanaele
};

const QString formNamen[8] = {
    QStringLiteral("rund"),
    QStringLiteral("quadratisch"),
    QStringLiteral("rechteckig"),
    QStringLiteral("oval"),
    QStringLiteral("Ringspalt"),
    QStringLiteral("Dreieck"),
    QStringLiteral("Trapez"),
    QString(),
};

const QString brennstoffNamen[18] = {
    QStringLiteral("Erdgas L mit Gebläse"),
    QStringLiteral("Erdgas L ohne Gebläse"),
    QStringLiteral("Erdgas H mit Gebläse"),
    QStringLiteral("Erdgas H ohne Gebläse"),
    QStringLiteral("Flüssiggas mit Gebläse"),
    QStringLiteral("Flüssiggas ohne Gebläse"),
    QStringLiteral("Heizöl EL"),
    QStringLiteral("Kerosin"),
    QStringLiteral("Schweröl <4% S"),
    QStringLiteral("Schweröl <2% S"),
    QStringLiteral("Schweröl <1% S"),
    QStringLiteral("Holz (23,1% Feuchte)"),
    QStringLiteral("Holz (33,3% Feuchte)"),
    QStringLiteral("Pellets"),
    QStringLiteral("Koks"),
    QStringLiteral("Steinkohle (Anthrazit)"),
    QStringLiteral("Braunkohle"),
    QString(),
};

// The number after "#" is the row in brennstoffNamen, not the position here: "Pellets#13" stands
// second but means brennstoffNamen[13]. Reordering brennstoffNamen makes these numbers wrong.
const QString brennstoffAuswahl[18] = {
    QStringLiteral("Holz (23,1% Feuchte)#11"),
    QStringLiteral("Pellets#13"),
    QStringLiteral("Braunkohle#16"),
    QStringLiteral("Steinkohle (Anthrazit)#15"),
    QStringLiteral("Heizöl EL#6"),
    QStringLiteral("Erdgas L mit Gebläse#0"),
    QStringLiteral("Erdgas L ohne Gebläse#1"),
    QStringLiteral("Erdgas H mit Gebläse#2"),
    QStringLiteral("Erdgas H ohne Gebläse#3"),
    QStringLiteral("Flüssiggas mit Gebläse#4"),
    QStringLiteral("Flüssiggas ohne Gebläse#5"),
    QStringLiteral("Kerosin#7"),
    QStringLiteral("Schweröl <4% S#8"),
    QStringLiteral("Schweröl <2% S#9"),
    QStringLiteral("Schweröl <1% S#10"),
    QStringLiteral("Holz (33,3% Feuchte)#12"),
    QStringLiteral("Koks#14"),
    QString(),
};

// Needs a table with an empty entry, since nothing else stops the loop. An empty text in the
// middle would hide all rows after it.
int anzahlBisEndmarke(const QString *tabelle)
{
    int n = 0;
    while (!tabelle[n].isEmpty())
        ++n;
    return n;
}

int anzahlFormen()
{
    return anzahlBisEndmarke(formNamen);
}

int anzahlBrennstoffe()
{
    return anzahlBisEndmarke(brennstoffNamen);
}

QString trolVersionName(int index)
{
    return index >= 0 && index < anzahlTrolVersionen ? trolVersionNamen[index] : QString();
}

QString formName(int index)
{
    // The end mark counts as outside: with seven forms, index 6 gives "Trapez", while 7 and -1
    // give an empty string. The range test runs first, so the array is not read with a bad index.
    return index >= 0 && index < anzahlFormen() ? formNamen[index] : QString();
}

QString brennstoffName(int index)
{
    return index >= 0 && index < anzahlBrennstoffe() ? brennstoffNamen[index] : QString();
}
