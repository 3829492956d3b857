#ifndef FSTTYPITEMDELEGATE_H
#define FSTTYPITEMDELEGATE_H

#include <QStyledItemDelegate>

class QTreeView;

// Zeilenhoehen im Feuerstaettenbaum: Wertesatzzeilen umbrechen ihren Text
// auf die Breite der Ansicht; jede Zeile bekommt etwas Luft.
class FstTypItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FstTypItemDelegate(QTreeView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTreeView *ansicht;
};

#endif // FSTTYPITEMDELEGATE_H
