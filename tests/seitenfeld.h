#ifndef SEITENFELD_H
#define SEITENFELD_H

#include <QLatin1String>
#include <QWidget>

// Ein Feld der Seite selbst, nicht des eingebetteten Feuerraumkatalogs
// ("wgtVorFrm", der traegt Felder gleichen Namens).
template <class W>
W *seitenFeld(QWidget *seite, const char *name)
{
    const auto alle = seite->findChildren<W *>(QLatin1String(name));
    for (W *w : alle) {
        bool imKatalog = false;
        for (QWidget *e = w->parentWidget(); e && e != seite; e = e->parentWidget())
            imKatalog = imKatalog || e->objectName() == QLatin1String("wgtVorFrm");
        if (!imKatalog)
            return w;
    }
    return nullptr;
}

#endif // SEITENFELD_H
