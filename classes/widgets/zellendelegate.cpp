#include "widgets/zellendelegate.h"

#include "widgets/combospinwgt.h"

ZellenDelegate::ZellenDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void ZellenDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void ZellenDelegate::valueChanged()
{
    if (auto *w = qobject_cast<QWidget *>(sender()))
        emit commitData(w);
}

void ZellenDelegate::csbLostFocus()
{
    if (auto *w = qobject_cast<QWidget *>(sender())) {
        emit commitData(w);
        emit closeEditor(w);
    }
}

combospinWgt *ZellenDelegate::zahlenfeld(QWidget *eltern, const QString &werte, double schritt, double min,
                                         double max, int stellen)
{
    auto *csb = new combospinWgt(eltern);
    csb->setComboWerte(werte);
    csb->setSpinStep(schritt);
    csb->setMin(min);
    csb->setMax(max);
    csb->setMaxDecimals(stellen);
    return csb;
}

void ZellenDelegate::zahlenfeldAnbinden(combospinWgt *csb) const
{
    auto *ich = const_cast<ZellenDelegate *>(this);
    csb->installEventFilter(ich);
    connect(csb, &combospinWgt::wertChanged, ich, &ZellenDelegate::valueChanged);
    connect(csb, &combospinWgt::focusLost, ich, &ZellenDelegate::csbLostFocus);
}
