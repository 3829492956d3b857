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
    QString art(zeile.size(), Qt::Uninitialized);
    QChar *ziel = art.data();
    int n = 0;
    bool ziffer = false;
    for (const QChar c : zeile) {
        if (c.isDigit()) {
            if (!ziffer)
                ziel[n++] = QLatin1Char('#');
            ziffer = true;
        } else {
            ziel[n++] = c;
            ziffer = false;
        }
    }
    art.truncate(n);
    return art;
}

QString weitereText(int n)
{
    return QCoreApplication::translate("Meldung", "… und %1 weitere").arg(n);
}

// Die Zahl einer Zeile "… und N weitere", -1 bei jeder anderen Zeile
int weitereZahl(const QString &zeile)
{
    static const QString muster = weitereText(0);
    const int stelle = muster.indexOf(QLatin1Char('0'));
    const QStringRef vorn = muster.leftRef(stelle), hinten = muster.midRef(stelle + 1);
    if (zeile.size() <= vorn.size() + hinten.size() || !zeile.startsWith(vorn) || !zeile.endsWith(hinten))
        return -1;
    bool ok = false;
    const int n = zeile.midRef(vorn.size(), zeile.size() - vorn.size() - hinten.size()).toInt(&ok);
    return ok && n > 0 ? n : -1;
}

} // namespace

void Meldung::Begrenzung::zaehle(const QString &zeile)
{
    const int weitere = m_vorige.isNull() ? -1 : weitereZahl(zeile);
    if (weitere > 0) {
        int &n = m_anzahl[m_vorige];
        n += weitere;
        m_noetig = m_noetig || n > m_jeArt;
        m_vorige.clear();
        return;
    }
    m_vorige = meldungsArt(QStringRef(&zeile));
    const int n = ++m_anzahl[m_vorige];
    m_noetig = m_noetig || n > m_jeArt;
}

bool Meldung::Begrenzung::zeige(const QString &zeile, QString *weitere)
{
    weitere->clear();
    if (!m_vorige.isNull() && weitereZahl(zeile) > 0) {
        m_vorige.clear();
        return false;   // steht, wo die Art ihre gezeigten Meldungen beendet
    }
    m_vorige = meldungsArt(QStringRef(&zeile));
    int &schon = m_gezeigt[m_vorige];
    if (++schon > m_jeArt)
        return false;
    const int alle = m_anzahl.value(m_vorige);
    if (schon == m_jeArt && alle > m_jeArt)
        *weitere = weitereText(alle - m_jeArt);
    return true;
}

QStringList Meldung::begrenzt(const QStringList &eintraege, int jeArt)
{
    Begrenzung b(jeArt);
    for (const QString &e : eintraege) {
        b.neuerEintrag();
        const QStringList zeilen = e.split(QLatin1Char('\n'));
        for (int i = 1; i < zeilen.size(); ++i)
            if (!zeilen.at(i).isEmpty())
                b.zaehle(zeilen.at(i));
    }
    // Eine schon begrenzte Liste hat eine Art mit mehr als jeArt: auch sie
    // wird neu geschrieben
    if (!b.noetig())
        return eintraege;
    QStringList liste;
    QString weitere;
    for (const QString &e : eintraege) {
        b.neuerEintrag();
        const QStringList zeilen = e.split(QLatin1Char('\n'));
        QString eintrag = zeilen.first();
        bool etwas = zeilen.size() < 2;
        for (int i = 1; i < zeilen.size(); ++i) {
            if (zeilen.at(i).isEmpty()) {
                eintrag += QLatin1Char('\n');
                continue;
            }
            if (!b.zeige(zeilen.at(i), &weitere))
                continue;
            eintrag += QLatin1Char('\n') + zeilen.at(i);
            if (!weitere.isEmpty())
                eintrag += QLatin1Char('\n') + weitere;
            etwas = true;
        }
        if (etwas)
            liste << eintrag;
    }
    return liste;
}
