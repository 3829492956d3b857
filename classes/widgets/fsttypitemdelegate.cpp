/*
 * Works out row heights for a tree view. Rows that carry values get the height of their
 * word-wrapped name, other rows the base height, both plus 6 pixels.
 */
#include "widgets/fsttypitemdelegate.h"

#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTreeView>

FstTypItemDelegate::FstTypItemDelegate(QTreeView *view)
    : QStyledItemDelegate(view), ansicht(view)
{
}

QSize FstTypItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize basis = QStyledItemDelegate::sizeHint(option, index);
    if (!index.isValid() || !index.model())
        return basis;
    // Ueber Qt::UserRole + 1 kommt auch ein Proxy-Index an den Modellindex.
    const QModelIndex quelle = index.data(Qt::UserRole + 1).toModelIndex();
    // The cast gives null for an invalid index or a different model; such rows fall back to the
    // base height.
    const auto *modell = qobject_cast<const FstTypModel *>(quelle.model());
    const FstItem *item = modell ? modell->itemFromIndex(quelle) : nullptr;
    if (!item || !ansicht)
        return QSize(basis.width(), basis.height() + 6);
    if (item->kind != FstItem::ArtWerte && !item->haeltWerte)
        return QSize(basis.width(), basis.height() + 6);
    // Each level costs one indentation: viewport 400, slider 10, level 2 at 20 pixels leave 350.
    // The lower limit of 20 keeps the wrapping width positive in a very narrow view.
    const int breite = ansicht->viewport()->width() - ansicht->style()->pixelMetric(QStyle::PM_SliderThickness)
                       - item->ebene() * ansicht->indentation();
    const QRect r = QFontMetrics(QApplication::font())
                        .boundingRect(QRect(0, 0, qMax(breite, 20), 150), Qt::TextWordWrap, item->name);
    return QSize(r.width(), r.height() + 6);
}
