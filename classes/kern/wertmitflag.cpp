#include "kern/wertmitflag.h"

#include <QStringList>

void WertMitFlag::leseWertMitFlag(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char('<'));
    bool ok = false;
    wert = teile.value(0).trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(wert))
        wert = 0.0;
    // Nur der Teil bis zum zweiten "<" zaehlt, und nur als ganze Zahl.
    const int flag = teile.value(1).trimmed().toInt(&ok, 10);
    fest = ok && flag != 0;
}

QString schreibeWertMitFlag(const WertMitFlag &w)
{
    QString text = QString::number(w.wert, 'g', 6);
    text += QLatin1String(w.fest ? "<1" : "<0");
    return text;
}
