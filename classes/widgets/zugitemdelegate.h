#ifndef ZUGITEMDELEGATE_H
#define ZUGITEMDELEGATE_H

#include <QItemDelegate>

// Editoren der Zugtabelle (Nachheizflaeche): Auswahllisten fuer Richtung und
// Form, Zahlenfelder mit spaltenweiser Werteliste fuer alle Masse.
class ZugItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ZugItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected slots:
    void valueChanged();
    void csbLostFocus();
};

#endif // ZUGITEMDELEGATE_H
