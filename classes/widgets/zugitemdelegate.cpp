/*
 * Builds, fills and reads the editors for columns 0 to 8 of the table. Columns 0 and 2 get a combo
 * box, the others a number field whose value list, step and range depend on the column.
 * createEditor wires each editor to the slots of ZellenDelegate, so a change in the open editor is
 * committed at once through setModelData.
 */
#include "widgets/zugitemdelegate.h"

#include "widgets/combospinwgt.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/namentabellen.h"
#include "kern/wertebereiche.h"

#include <QComboBox>

ZugItemDelegate::ZugItemDelegate(QObject *parent)
    : ZellenDelegate(parent)
{
}

QWidget *ZugItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    auto *self = const_cast<ZugItemDelegate *>(this);
    const int s = index.column();
    if (s == 0 || s == 2) {
        auto *cb = new QComboBox(parent);
        if (s == 0)
            cb->addItems({tr("liegender Zug"), tr("Sturzzug"), tr("Steigezug")});
        else
            for (int i = 0; i < 4; ++i)
                cb->addItem(formNamen[i]);
        cb->installEventFilter(self);
        // activated fires only when the user picks an entry, so setCurrentIndex in setEditorData
        // does not trigger a commit.
        connect(cb, QOverload<int>::of(&QComboBox::activated), self, &ZugItemDelegate::valueChanged);
        return cb;
    }
    if (s < 0 || s > 8)
        return nullptr;

    // Die Masse mit ihrer Zeile der Wertebereiche: das Feld ersetzt einen
    // Wert ausserhalb nicht, es zeigt ihn rot, und die Zelle nennt den Bereich.
    QString werte;
    double schritt = 0, min = 0, max = 0;
    int stellen = 0;
    // wb::Anzahl stands for "no range row"; only the rotation case of column 5 keeps it and sets
    // min and max itself.
    wb::Id bereich = wb::Anzahl;
    switch (s) {
    case 1: werte = QStringLiteral("0:1.6:0.1;1.8:3:0.2"); schritt = 0.05; stellen = 2; bereich = wb::ZugLaenge; break;
    case 3: werte = QStringLiteral("10:30:1"); schritt = 0.5; stellen = 1; bereich = wb::ZugAbm1; break;
    case 4: werte = QStringLiteral("10:30:1"); schritt = 0.5; stellen = 1; bereich = wb::ZugAbm2; break;
    case 5: {
        // The same column holds two different quantities, so the model decides which list applies.
        // With any other model type the cast gives null and the second list is used.
        const auto *nhf = qobject_cast<const Nachheizflaeche *>(index.model());
        if (nhf && nhf->ArtDerBerechnung == 1) {
            // Drehung eines waagerechten Zuges: die Zeichnung nimmt nur
            // -45..45 Grad, ein Wert darueber wird sichtbar ersetzt.
            werte = QStringLiteral("-45:45:5"); schritt = 1; min = -45; max = 45; stellen = 1;
        } else {
            // Umlenkungen: 90 Grad und Vielfache ("180 (2x90°)" ...)
            QStringList l{QStringLiteral("90")};
            // n = 2 gives "180 (2x90°)" and n = 14 gives "1260 (14x90°)"; the plain 90 is already
            // in the list.
            for (int n = 2; n <= 14; ++n)
                l << QStringLiteral("%1 (%2x90°)").arg(n * 90).arg(n);
            werte = l.join(QLatin1Char(';'));
            schritt = 15; stellen = 1; bereich = wb::ZugUmlenkungen;
        }
        break;
    }
    case 6: werte = QStringLiteral("-1.6:1.6:0.1;1.8:3:0.2"); schritt = 0.05; stellen = 2; bereich = wb::ZugHoehe; break;
    case 7: werte = QStringLiteral("0:100:5"); schritt = 1; stellen = 1; bereich = wb::ZugProzentKachel; break;
    default: werte = QStringLiteral("0:100:5"); schritt = 1; stellen = 1; bereich = wb::ZugProzentRueck; break;   // 8
    }
    auto *csb = zahlenfeld(parent, werte, schritt, min, max, stellen);
    if (bereich != wb::Anzahl)
        csb->setBereich(wb::bereich(bereich));
    zahlenfeldAnbinden(csb);
    return csb;
}

void ZugItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model() || index.column() < 0 || index.column() > 8)
        return;
    const QVariant d = index.model()->data(index, Qt::EditRole);
    if (auto *cb = qobject_cast<QComboBox *>(editor)) {
        // Column 0 delivers its text, which must equal an entry from createEditor exactly; an
        // unknown text gives -1 and leaves the box without a selection. Column 2 delivers the
        // index itself.
        if (index.column() == 0)
            cb->setCurrentIndex(cb->findText(d.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        else
            cb->setCurrentIndex(d.toInt());
    } else if (auto *csb = qobject_cast<combospinWgt *>(editor)) {
        csb->setWert(d.toDouble());
    }
}

void ZugItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!index.isValid() || !model || index.column() < 0 || index.column() > 8)
        return;
    // Both combo columns write the index, so the model has to accept a number in column 0 although
    // it hands out text there.
    if (auto *cb = qobject_cast<QComboBox *>(editor))
        model->setData(index, cb->currentIndex(), Qt::EditRole);
    else if (auto *csb = qobject_cast<combospinWgt *>(editor))
        model->setData(index, csb->wert(), Qt::EditRole);
}
