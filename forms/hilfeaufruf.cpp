#include "hilfeaufruf.h"

#include <QDesktopServices>
#include <QDir>
#include <QMetaObject>
#include <QUrl>
#include <QWidget>

#include "global.h"

void hilfeZeigen(const QString &seite)
{
    if (global && global->hilfeFenster) {
        QObject *fenster = global->hilfeFenster.data();
        if (QMetaObject::invokeMethod(fenster, "zeigeSeite", Q_ARG(QString, seite))) {
            if (QWidget *w = qobject_cast<QWidget *>(fenster))
                w->show();
            return;
        }
    }
    const QString ordner = global ? global->RHilfeDir5 : QString();
    const int anker = seite.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(ordner).filePath(anker < 0 ? seite : seite.left(anker)));
    if (anker >= 0)
        url.setFragment(seite.mid(anker + 1));
    QDesktopServices::openUrl(url);
}
