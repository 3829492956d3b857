#include "kern/wertmitflag.h"

#include "kern/schluessel.h"
#include "kern/wertebereiche.h"

#include <QStringList>

void WertMitFlag::leseWertMitFlag(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char('<'));
    bool ok = false;
    wert = teile.value(0).trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(wert))
        wert = 0.0;
    wert = wb::winzigWieNull(wert);
    // Nur der Teil bis zum zweiten "<" zaehlt, und nur als ganze Zahl.
    const int flag = teile.value(1).trimmed().toInt(&ok, 10);
    fest = ok && flag != 0;
}

QString schreibeWertMitFlag(const WertMitFlag &w)
{
    // Die Zahl wie jede andere der Datei (Schluessel::zahlText), dahinter
    // die Kennung; ein Text, eine Anforderung von Speicher.
    char puffer[40];
    const int n = Schluessel::zahlZeichen(w.wert, puffer);
    puffer[n] = '<';
    puffer[n + 1] = w.fest ? '1' : '0';
    return QString::fromLatin1(puffer, n + 2);
}
