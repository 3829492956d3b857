#include "ofen/tuerliste.h"

#include "datensaetze/grundofen.h"
#include "kern/global.h"
#include "kern/textdatei.h"

#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include <cmath>

namespace TuerListe {

namespace {

// Ein "&" im Namen ist Text, kein Tastenkuerzel des Menues.
QString menueText(QString t)
{
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QAction *menueZeigen(QMenu *menue, const QPoint &ort)
{
    return menue->exec(ort);
}

} // namespace

QAction *(*ausfuehren)(QMenu *menue, const QPoint &ort) = menueZeigen;

QString pfad()
{
    return (global ? global->RIniDir : QString()) + QStringLiteral("/gotuere.ini");
}

QStringList zeilen(const QString &pfad)
{
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    QStringList liste;
    if (!ok)
        return liste;
    const QStringList alle = text.split(QLatin1Char('\n'));
    for (QString z : alle) {
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
        if (!z.isEmpty())
            liste.append(z);
    }
    if (!liste.isEmpty())
        liste.removeFirst();   // Kopfzeile
    liste.sort(Qt::CaseSensitive);
    return liste;
}

QMenu *menue(const QStringList &zeilen, QWidget *eltern)
{
    auto *m = new QMenu(eltern);
    QMenu *gruppe = nullptr;
    QString gruppenName;
    QString letzterTyp;
    for (const QString &z : zeilen) {
        const QString name = z.section(QLatin1Char('\t'), 0, 0);
        if (!gruppe || name != gruppenName) {
            gruppe = m->addMenu(menueText(name));
            gruppenName = name;
            letzterTyp.clear();
        }
        const QString typ = spalte(z, 2);
        if (typ == letzterTyp)
            continue;
        letzterTyp = typ;
        QAction *a = gruppe->addAction(menueText(typ));
        a->setData(z);
    }
    m->addAction(QStringLiteral("-"));
    return m;
}

QString spalte(const QString &zeile, int n)
{
    if (n < 1)
        return QString();
    const QStringList felder = zeile.split(QLatin1Char('\t'));
    return felder.value(n - 1);
}

double zahl(const QString &zeile, int n)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(spalte(zeile, n).trimmed(), &ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

bool waehlen(QToolButton *knopf, QString *zeile)
{
    const QStringList liste = zeilen(TuerListe::pfad());
    QMenu *m = menue(liste, knopf);
    const QPoint ort = knopf->mapToGlobal(QPoint(knopf->width() - 1, knopf->height() - 1));
    QAction *a = ausfuehren(m, ort);
    bool gewaehlt = false;
    if (a) {
        gewaehlt = true;
        *zeile = a->data().toString();
    }
    delete m;
    return gewaehlt;
}

void uebernehmen(const QString &zeile, FeuerraumTuer &tuer, bool mitDruck)
{
    // Glasflaechenliste und eingegebene Glasflaeche bleiben in jedem Fall.
    if (zeile.isEmpty()) {
        tuer.TuerHersteller.clear();
        tuer.TuerTyp.clear();
        tuer.TuerGSBreite = 0.0;
        tuer.TuerGSHoehe = 0.0;
        tuer.rechneFlaeche = false;
        if (mitDruck) {
            tuer.PTuer.clear();
            tuer.MaxBrennstoffmenge = 0.0;
            tuer.PSpez = 0.0;
        }
        return;
    }
    tuer.TuerHersteller = spalte(zeile, 1);
    tuer.TuerTyp = spalte(zeile, 2);
    tuer.TuerGSBreite = zahl(zeile, 8);
    tuer.TuerGSHoehe = zahl(zeile, 9);
    tuer.rechneFlaeche = tuer.TuerGSBreite > 0.0 && tuer.TuerGSHoehe > 0.0;
    if (mitDruck) {
        tuer.PTuer = spalte(zeile, 16);
        tuer.MaxBrennstoffmenge = zahl(zeile, 17);
        // Der spezifische Druckverlust steht auch mit Dezimalkomma in der Liste.
        QString spez = spalte(zeile, 18);
        spez.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double x = QLocale::c().toDouble(spez.trimmed(), &ok);
        tuer.PSpez = ok && std::isfinite(x) ? x : 0.0;
    }
}

QString anzeige(const FeuerraumTuer &tuer)
{
    if (tuer.TuerHersteller.isEmpty())
        return QStringLiteral("-");
    return tuer.TuerHersteller + QLatin1Char('\n') + tuer.TuerTyp;
}

} // namespace TuerListe
