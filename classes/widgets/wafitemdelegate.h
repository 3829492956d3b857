#ifndef WAFITEMDELEGATE_H
#define WAFITEMDELEGATE_H

#include "widgets/zellendelegate.h"

// Editoren der Tabelle der waermeabgebenden Flaechen: Drehfelder fuer
// Zugseiten (0..4) und Abschlussflaechen (0..2), Zahlenfelder fuer Prozent
// und Flaeche; das Flaechenfeld ruft statt des Taschenrechners den
// Flaechenrechner des Dialogs (rechnerSignal).
class WAFItemDelegate : public ZellenDelegate
{
    Q_OBJECT
public:
    explicit WAFItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void rechnerSignal();

public slots:
    // Verlassen schliesst nur; jede Aenderung ist schon uebernommen
    void csbLostFocus() override;
};

#endif // WAFITEMDELEGATE_H
