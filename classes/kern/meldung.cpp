#include "kern/meldung.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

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
