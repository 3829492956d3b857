#include "warmluft/wkoraumitemdelegate.h"

#include "datensaetze/wkoraummodel.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "widgets/combospinwgt.h"

#include <QComboBox>

namespace {

// Der Wert, mit dem ein Zahleneditor geoeffnet wurde (setEditorData)
const char *const wkoStartwert = "wkoStartwert";

bool wkoEditorSpalte(int spalte)
{
    return spalte == 1 || spalte == 2 || spalte == 3 || spalte == 4 || spalte == 9 || spalte == 10;
}

} // namespace

WKORaumItemDelegate::WKORaumItemDelegate(QObject *parent)
    : ZellenDelegate(parent)
{
}

QWidget *WKORaumItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    auto *self = const_cast<WKORaumItemDelegate *>(this);
    const int spalte = index.column();
    if (spalte == 0) {
        auto *cb = new QComboBox(parent);
        cb->setEditable(true);
        // Getippte Namen gelten nur fuer den Raum, die Liste bleibt.
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->addItems({ tr("Wohnen"), tr("Essen"), tr("Diele/Flur"), tr("Küche"), tr("Bad"), tr("Schlafen"),
                       tr("Kind") });
        cb->installEventFilter(self);
        connect(cb, QOverload<int>::of(&QComboBox::activated), self, &WKORaumItemDelegate::valueChanged);
        connect(cb, &QComboBox::editTextChanged, self, &WKORaumItemDelegate::valueChanged);
        return cb;
    }
    if (!wkoEditorSpalte(spalte))
        return nullptr;

    // Die Art wird beim Anlegen des Editors gelesen.
    const bool hyp = Projekt::instanz()->wkoRaumModel.Art == WKORaumModel::ArtHypokauste;
    combospinWgt *csb = nullptr;
    bool flaechenRechner = false;
    switch (spalte) {
    case 1:
        if (hyp) {
            csb = zahlenfeld(parent, QStringLiteral("0:5:0.1"), 0.01, 0, 100, 2);   // kW
        } else {
            csb = zahlenfeld(parent, QString(), 0, 0, 100, 4);                     // m²
            flaechenRechner = true;
        }
        break;
    case 2:
        if (hyp)
            return nullptr;
        csb = zahlenfeld(parent, QString(), 0, 0, 100, 4);                         // m²
        flaechenRechner = true;
        break;
    case 3:
        csb = hyp ? zahlenfeld(parent, QStringLiteral("0:6:0.5"), 0.1, 0, 30, 2)     // Breite, m
                  : zahlenfeld(parent, QStringLiteral("0:100:5"), 0.1, 0, 100, 1);  // %
        // Der Anteil wird nicht still auf 100 gesetzt: das Modell weist einen
        // Wert ueber 100 % mit einer Meldung ab.
        if (!hyp)
            csb->setBereich(wb::bereich(wb::WkoProzentQL));
        break;
    case 4:
        if (!hyp)
            return nullptr;
        csb = zahlenfeld(parent, QString(), 1, 1, 15, 0);                          // Straenge
        break;
    case 9:
        csb = zahlenfeld(parent, QStringLiteral("0:2000:100"), 5, 0, 10000, 0);   // mm
        break;
    case 10:
        csb = zahlenfeld(parent, QStringLiteral("0:500:50"), 5, 0, 10000, 0);     // mm
        break;
    default:
        return nullptr;
    }
    zahlenfeldAnbinden(csb);
    if (flaechenRechner) {
        csb->eigenerRechner = true;
        connect(csb, &combospinWgt::rechnerSignal, self, &WKORaumItemDelegate::rechnerAngefordert);
    }
    return csb;
}

void WKORaumItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    const QVariant d = index.model()->data(index, Qt::DisplayRole);
    const int spalte = index.column();
    if (spalte == 0) {
        if (auto *cb = qobject_cast<QComboBox *>(editor)) {
            // Gleicher Text: nicht neu setzen, sonst springt die Schreibmarke
            // beim Tippen ans Ende.
            // Ohne Signal: Oeffnen ist keine Eingabe.
            if (cb->currentText() != d.toString()) {
                const QSignalBlocker sperre(cb);
                cb->setEditText(d.toString());
            }
        }
    } else if (wkoEditorSpalte(spalte)) {
        if (auto *csb = qobject_cast<combospinWgt *>(editor)) {
            csb->setWert(QString(d.toString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
            csb->setProperty(wkoStartwert, csb->wert());
        }
    }
}

void WKORaumItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!index.isValid() || !model)
        return;
    const int spalte = index.column();
    if (spalte == 0) {
        if (auto *cb = qobject_cast<QComboBox *>(editor))
            model->setData(index, cb->currentText(), Qt::EditRole);
    } else if (wkoEditorSpalte(spalte)) {
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            model->setData(index, csb->wert(), Qt::EditRole);
    }
}

void WKORaumItemDelegate::valueChanged()
{
    if (auto *w = qobject_cast<QWidget *>(sender())) {
        emit commitData(w);
        eingabeMelden(w);
        // Uebernommen: Verlassen schreibt denselben Wert nicht noch einmal.
        if (auto *csb = qobject_cast<combospinWgt *>(w))
            csb->setProperty(wkoStartwert, csb->wert());
    }
}

void WKORaumItemDelegate::csbLostFocus()
{
    auto *w = qobject_cast<QWidget *>(sender());
    if (!w)
        return;
    // Jede Aenderung ist schon mit wertChanged uebernommen. Ein Editor, der
    // nur durchlaufen wurde, schreibt nichts: sonst sperrte schon das
    // Durchklicken den Anteil eines Raums (und rundete ihn auf die Anzeige).
    const auto *csb = qobject_cast<combospinWgt *>(w);
    const QVariant start = w->property(wkoStartwert);
    if (!csb || !start.isValid() || csb->wert() != start.toDouble())
        emit commitData(w);
    emit closeEditor(w, QAbstractItemDelegate::NoHint);
}

void WKORaumItemDelegate::rechnerAngefordert()
{
    // Der Flaechenrechner setzt die Flaeche selbst; ein offener Editor
    // schriebe beim Schliessen seinen alten Wert darueber. Darum wird er
    // vorher ohne Uebernahme geschlossen (getippte Werte sind schon
    // uebernommen).
    if (auto *w = qobject_cast<QWidget *>(sender()))
        emit closeEditor(w, QAbstractItemDelegate::NoHint);
    emit rechnerSignal();
}
