#pragma once

// Ein gebauter Bericht auf A4-Seiten gelegt wie im Druck (Laufzeitmessungen)

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "ausdruck/seitenlayout.h"

// Die Ausgabe unter pfad als HTML geladen und auf A4 umbrochen; die Zahl der Seiten
inline int a4Seiten(const QString &pfad)
{
    SeitenLayout layout;
    QTextDocument dok;
    layout.ladeHtml(&dok, pfad);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter a4(&puffer);
    a4.setResolution(SeitenLayout::bildschirmDpi());
    a4.setPageSize(QPageSize(QPageSize::A4));
    a4.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QRect r = layout.seitenRect(&a4);
    dok.setPageSize(QSizeF(r.width(), r.height()));
    return SeitenLayout::seitenAnzahl(&dok);
}
