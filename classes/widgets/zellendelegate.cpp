/*
 * Carries values from open cell editors into the model and tells the project which cells the user
 * typed in. updateEditorGeometry stores the cell in the editor as a property; the slots find their
 * editor through sender(), and eingabeMelden reads the property back. A field from zahlenfeld
 * reaches the slots only after zahlenfeldAnbinden.
 */
#include "widgets/zellendelegate.h"

#include "kern/projekt.h"
#include "widgets/combospinwgt.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Die Zelle eines Editors (updateEditorGeometry haelt sie fest)
const char *const zellenIndex = "zellenIndex";

} // namespace

ZellenDelegate::ZellenDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void ZellenDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    editor->setGeometry(option.rect);
    // A persistent index follows its row when the model inserts or removes rows, while a plain
    // QModelIndex kept in the editor could go stale.
    editor->setProperty(zellenIndex, QVariant::fromValue(QPersistentModelIndex(index)));
}

void ZellenDelegate::eingabeMelden(const QModelIndex &index)
{
    // An invalid index yields an empty list, so nothing is reported; only exactly two strings
    // count.
    const QStringList stelle = index.data(Projekt::DateiwertRolle).toStringList();
    if (stelle.size() == 2)
        Projekt::instanz()->wertEingegeben(stelle.at(0), stelle.at(1));
}

void ZellenDelegate::eingabeMelden(const QWidget *editor)
{
    if (editor)
        eingabeMelden(QModelIndex(editor->property(zellenIndex).value<QPersistentModelIndex>()));
}

bool ZellenDelegate::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Die Eingabetaste uebernimmt den Wert eines Zahlenfelds ueber den
    // Delegate, nicht ueber wertChanged (zeigt das Feld danach den Wert
    // des Modells, gilt er nicht mehr als getippt): getippt ist es eine
    // Eingabe, auch mit dem Wert, den die Zelle zeigte.
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        auto *csb = qobject_cast<combospinWgt *>(objekt);
        // Checked before the base class handles the key, because committing may reset the modified
        // flag.
        if (csb && (taste == Qt::Key_Return || taste == Qt::Key_Enter) && csb->textFeld()->isModified())
            eingabeMelden(csb);
    }
    return QItemDelegate::eventFilter(objekt, ereignis);
}

void ZellenDelegate::valueChanged()
{
    if (auto *w = qobject_cast<QWidget *>(sender())) {
        // Commit first, so the value is handed over before the input is reported.
        emit commitData(w);
        eingabeMelden(w);
    }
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
    // createEditor is const, but event filter and connections need a non-const receiver.
    auto *ich = const_cast<ZellenDelegate *>(this);
    csb->installEventFilter(ich);
    connect(csb, &combospinWgt::wertChanged, ich, &ZellenDelegate::valueChanged);
    connect(csb, &combospinWgt::focusLost, ich, &ZellenDelegate::csbLostFocus);
}
