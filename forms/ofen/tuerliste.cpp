/*
 * Turns the tab-separated door list into a two-level menu and hands back the chosen line.
 * waehlen() runs the whole path: read the file, build the menu, show it through ausfuehren, take
 * the line from the action's data.
 */
#include "ofen/tuerliste.h"

#include "kern/global.h"
#include "kern/textdatei.h"

#include <QMenu>
#include <QToolButton>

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
    return ok ? zeilenAusText(text) : QStringList();
}

QMenu *menue(const QStringList &zeilen, QWidget *eltern)
{
    auto *m = new QMenu(eltern);
    QMenu *gruppe = nullptr;
    QString gruppenName;
    QString letzterTyp;
    for (const QString &z : zeilen) {
        const QString name = z.section(QLatin1Char('\t'), 0, 0);
        // Compares with the previous line only, so the lines of one manufacturer must stand
        // together: A, A, B, A gives three submenus, A, B and A.
        if (!gruppe || name != gruppenName) {
            gruppe = m->addMenu(menueText(name));
            gruppenName = name;
            letzterTyp.clear();
        }
        const QString typ = spalte(z, 2);
        // Of neighbouring lines with the same type the first one wins. The reset per submenu lets
        // the same type appear again under the next manufacturer.
        if (typ == letzterTyp)
            continue;
        letzterTyp = typ;
        QAction *a = gruppe->addAction(menueText(typ));
        a->setData(z);
    }
    m->addAction(QStringLiteral("-"));
    return m;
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
    // The action belongs to the menu, so its data has to be read before this.
    delete m;
    return gewaehlt;
}

} // namespace TuerListe
