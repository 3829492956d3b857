// Fuer die Tests der Feuerstaettenauswahl: der erste Knoten mit einem
// Wertesatz (oder mit eigenem Wertesatz) im Baum der Seite.
#pragma once

#include <QAbstractItemModel>
#include <QSortFilterProxyModel>

#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "feuerstaette/wgtauswahlfst.h"

inline QModelIndex ersterWertesatz(wgtAuswahlFst &s, const QModelIndex &eltern = QModelIndex())
{
    QAbstractItemModel *m = s.treeViewTyp->model();
    auto *proxy = static_cast<QSortFilterProxyModel *>(m);
    for (int r = 0; r < m->rowCount(eltern); ++r) {
        const QModelIndex i = m->index(r, 0, eltern);
        FstItem *k = s.typModel()->itemFromIndex(proxy->mapToSource(i));
        if (k && (k->kind == FstItem::ArtWerte || k->haeltWerte))
            return i;
        const QModelIndex t = ersterWertesatz(s, i);
        if (t.isValid())
            return t;
    }
    return QModelIndex();
}
