/*
 * Supplies the cell editors of a table and carries values between editor and model. The column
 * number alone selects the editor: spin boxes in 1 and 2, number fields in 3 and 4. createEditor,
 * setEditorData and setModelData must therefore agree on this assignment, since a failed cast
 * silently transfers nothing.
 */
#include "widgets/wafitemdelegate.h"

#include <QSpinBox>

#include "widgets/combospinwgt.h"

WAFItemDelegate::WAFItemDelegate(QObject *parent)
    : ZellenDelegate(parent)
{
}

QWidget *WAFItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    // createEditor is const, but the event filter and the connections need a non-const object.
    auto *self = const_cast<WAFItemDelegate *>(this);
    switch (index.column()) {
    case 1:
    case 2: {
        auto *sb = new QSpinBox(parent);
        // Column 1 accepts 0 to 4, column 2 accepts 0 to 2.
        sb->setRange(0, index.column() == 1 ? 4 : 2);
        sb->setAlignment(Qt::AlignRight);
        sb->installEventFilter(self);
        connect(sb, QOverload<int>::of(&QSpinBox::valueChanged), self, &WAFItemDelegate::valueChanged);
        return sb;
    }
    case 3:
    case 4: {
        auto *csb = new combospinWgt(parent);
        csb->setMin(0);
        if (index.column() == 3) {
            csb->setComboWerte(QStringLiteral("0:100:5"));
            csb->setSpinStep(1);
            csb->setMax(100);
            csb->setMaxDecimals(1);
        } else {
            csb->setMax(20);
            csb->setMaxDecimals(4);
            csb->eigenerRechner = true;
            connect(csb, &combospinWgt::rechnerSignal, self, &WAFItemDelegate::rechnerSignal);
        }
        zahlenfeldAnbinden(csb);
        return csb;
    }
    default:
        // Other columns get no editor and so cannot be edited through this delegate.
        return nullptr;
    }
}

void WAFItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    const QVariant d = index.model()->data(index, Qt::EditRole);
    if (index.column() == 1 || index.column() == 2) {
        if (auto *sb = qobject_cast<QSpinBox *>(editor)) {
            // Without the blocker, loading the model value would emit valueChanged as if the user
            // had changed it.
            const QSignalBlocker sperre(sb);
            sb->setValue(d.toInt());
        }
    } else if (index.column() == 3 || index.column() == 4) {
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            csb->setWert(d.toDouble());
    }
}

void WAFItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!index.isValid() || !model)
        return;
    if (index.column() == 1 || index.column() == 2) {
        if (auto *sb = qobject_cast<QSpinBox *>(editor))
            model->setData(index, sb->value(), Qt::EditRole);
    } else if (index.column() == 3 || index.column() == 4) {
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            model->setData(index, csb->wert(), Qt::EditRole);
    }
}

void WAFItemDelegate::csbLostFocus()
{
    // The sender is the editor that lost the focus; a call that does not come from a widget's
    // signal does nothing.
    if (auto *w = qobject_cast<QWidget *>(sender()))
        emit closeEditor(w);
}
