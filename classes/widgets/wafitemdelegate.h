#ifndef WAFITEMDELEGATE_H
#define WAFITEMDELEGATE_H

#include <QItemDelegate>

// Editoren der Tabelle der waermeabgebenden Flaechen: Drehfelder fuer
// Zugseiten (0..4) und Abschlussflaechen (0..2), Zahlenfelder fuer Prozent
// und Flaeche; das Flaechenfeld ruft statt des Taschenrechners den
// Flaechenrechner des Dialogs (rechnerSignal).
class WAFItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit WAFItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void rechnerSignal();

protected slots:
    void valueChanged();
    void csbLostFocus();
};

#endif // WAFITEMDELEGATE_H
