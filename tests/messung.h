#ifndef MESSUNG_H
#define MESSUNG_H

#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <algorithm>

// Hilfen der Laufzeitmessungen, die ohne QBENCHMARK selbst messen.

// Median der Messwerte (ms); 0 ohne Messung
inline double messMedian(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Anzahl der Messungen aus den Argumenten ("-n 51"), sonst die Vorgabe;
// mindestens eine
inline int messAnzahl(const QStringList &argumente, const QString &schalter, int vorgabe)
{
    const int i = argumente.indexOf(schalter);
    return qMax(1, i > 0 ? argumente.value(i + 1).toInt() : vorgabe);
}

// Die Messwerte (ms) als Text, "12, 15, 13"
inline QString zahlenListe(const QVector<double> &v)
{
    QStringList t;
    for (double x : v)
        t << QString::number(x, 'f', 0);
    return t.join(QStringLiteral(", "));
}

#endif // MESSUNG_H
