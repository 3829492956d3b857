#ifndef MESSUNG_H
#define MESSUNG_H

#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <ctime>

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

// Rechenzeit des ganzen Prozesses (alle Threads) in ms. Fristen in Tests
// messen sie statt der Uhrzeit: auf einer belasteten Maschine wartet ein
// Test ein Vielfaches auf den Prozessor, rechnet aber kaum laenger.
inline qint64 rechenzeitMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Misst die Rechenzeit ab dem Anlegen, wie QElapsedTimer die Uhrzeit
class Rechenuhr
{
public:
    Rechenuhr() : anfang(rechenzeitMs()) {}
    qint64 elapsed() const { return rechenzeitMs() - anfang; }
    qint64 restart()
    {
        const qint64 jetzt = rechenzeitMs();
        const qint64 d = jetzt - anfang;
        anfang = jetzt;
        return d;
    }

private:
    qint64 anfang;
};

#endif // MESSUNG_H
