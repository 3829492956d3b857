#ifndef ZUGITEMDELEGATE_H
#define ZUGITEMDELEGATE_H

#include "widgets/zellendelegate.h"

// Editoren der Zugtabelle (Nachheizflaeche): Auswahllisten fuer Richtung und
// Form, Zahlenfelder mit spaltenweiser Werteliste fuer alle Masse.
class ZugItemDelegate : public ZellenDelegate
{
    Q_OBJECT
public:
    explicit ZugItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

#endif // ZUGITEMDELEGATE_H
