#pragma once

// Eine Rechnung wie "zefrol -t" fuer Tests, die Laeufe ueber viele
// Feuerstaetten mit der eigenen Rechnung eines Projekts vergleichen.

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"

// Projekttext lesen und rechnen: P_Z - P_Ze, P_Z - P_B, T_iob - T_g (und
// T_irb - T_g, wo geprueft) mit Komma und zwei Stellen, zuletzt "ja"/"nein"
// (ja: jede Bedingung erfuellt und jedes System nach seiner Kennzeichnung geeignet).
// Leer, wenn das Projekt Fehler hat. Das Projekt des Prozesses bleibt.
inline QStringList konsolenWerte(const QString &projektText)
{
    Projekt eigenes;
    ProjektWaechter waechter(eigenes);
    Projekt::instanz()->lesenText(projektText);
    berechnung13384.berechnen(0);
    const Projekt &p = *Projekt::instanz();
    if (!p.fehlerListe.isEmpty())
        return {};
    const Schornstein &s = p.schornstein;
    auto komma = [](double x) { return QString::number(x, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); };
    QStringList werte;
    for (double x : {s.PZMinusPZe, s.PZMinusPB, s.TiobMinusTg})
        werte << komma(x);
    if (s.tirbPruefen || s.mintiPruefen)
        werte << komma(s.TirbMinusTg);
    werte << (s.druckBedingungErfuellt() && s.temperaturBedingungErfuellt() && s.systemeGeeignet()
                  ? QStringLiteral("ja")
                  : QStringLiteral("nein"));
    return werte;
}

// "-0,00" und "0,00" sind derselbe Wert.
inline QString ohneMinusNull(QString s)
{
    return s == QLatin1String("-0,00") ? QStringLiteral("0,00") : s;
}
