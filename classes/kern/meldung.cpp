#include "kern/meldung.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<Meldung::Anzeige> aktuelleAnzeige{nullptr};
thread_local int stilleTiefe = 0;

bool imHauptthread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}
}

Meldung::Stille::Stille() { ++stilleTiefe; }
Meldung::Stille::~Stille() { --stilleTiefe; }

void Meldung::zeige(Art art, const QString &titel, const QString &text)
{
    if (stilleTiefe > 0)
        return;
    const Anzeige anzeige = aktuelleAnzeige.load();
    if (anzeige && imHauptthread()) {
        anzeige(art, titel, text);
        return;
    }
    if (art == Information)
        qInfo().noquote() << titel << ":" << text;
    else
        qWarning().noquote() << titel << ":" << text;
}

void Meldung::setzeAnzeige(Anzeige anzeige)
{
    aktuelleAnzeige = anzeige;
}

namespace {

// Die Art einer Meldung: jede Folge von Ziffern gilt als eine "#"
QString meldungsArt(const QStringRef &zeile)
{
    QString art;
    art.reserve(zeile.size());
    bool ziffer = false;
    for (const QChar c : zeile) {
        if (c.isDigit()) {
            if (!ziffer)
                art += QLatin1Char('#');
            ziffer = true;
        } else {
            art += c;
            ziffer = false;
        }
    }
    return art;
}

} // namespace

QStringList Meldung::begrenzt(const QStringList &eintraege, int jeArt)
{
    // Erst zaehlen (die Zahl der weiteren steht hinter der letzten gezeigten),
    // dann zeigen
    QHash<QString, int> anzahl;
    for (const QString &e : eintraege) {
        const QVector<QStringRef> zeilen = e.splitRef(QLatin1Char('\n'));
        for (int i = 1; i < zeilen.size(); ++i)
            if (!zeilen.at(i).isEmpty())
                ++anzahl[meldungsArt(zeilen.at(i))];
    }
    if (std::none_of(anzahl.cbegin(), anzahl.cend(), [jeArt](int n) { return n > jeArt; }))
        return eintraege;
    QHash<QString, int> gezeigt;
    QStringList liste;
    for (const QString &e : eintraege) {
        const QVector<QStringRef> zeilen = e.splitRef(QLatin1Char('\n'));
        if (zeilen.size() < 2) {
            liste << e;
            continue;
        }
        QString eintrag = zeilen.first().toString();
        bool etwas = false;
        for (int i = 1; i < zeilen.size(); ++i) {
            if (zeilen.at(i).isEmpty()) {
                eintrag += QLatin1Char('\n');
                continue;
            }
            const QString art = meldungsArt(zeilen.at(i));
            int &schon = gezeigt[art];
            if (++schon > jeArt)
                continue;
            eintrag += QLatin1Char('\n');
            eintrag += zeilen.at(i);
            etwas = true;
            const int alle = anzahl.value(art);
            if (schon == jeArt && alle > jeArt)
                eintrag += QLatin1Char('\n')
                           + QCoreApplication::translate("Meldung", "… und %1 weitere").arg(alle - jeArt);
        }
        if (etwas)
            liste << eintrag;
    }
    return liste;
}
