/*
 * Shows a stack of layers as an editable table and lets layers be moved, added and replaced by
 * drag and drop. The model holds the layers, and the view passes changes to it and then mostly
 * refits the column widths. Between drag source and drop target a layer travels as text: alsText()
 * writes it, the Schicht constructor reads it back. A move is a removal at the start of the drag
 * and an insertion in dropEvent, while a red line marks the target row. The delegate supplies the
 * number field for column 1.
 */
#include "aufbau/schichtenview.h"

#include "widgets/combospinwgt.h"
#include "aufbau/schichtenmodel.h"
#include "widgets/widgetressourcen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const char *const mimeBaustoff = "text/baustoff";
const char *const mimeVorgabe = "text/vorgabe";

// Text einer Ablage: UTF-8 bis zum ersten NUL-Byte
QString ablageText(const QByteArray &daten)
{
    // indexOf gives -1 without a NUL, and then the whole array counts; "ab\0cd" gives "ab".
    const int nul = daten.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? daten : daten.left(nul));
}

} // namespace

// ---------------------------------------------------------------------------

SchichtenModelItemDelegate::SchichtenModelItemDelegate(QObject *parent)
    : ZellenDelegate(parent)
{
}

QWidget *SchichtenModelItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &index) const
{
    // No editor for the other columns, so the edit triggers set in the view have an effect in
    // column 1 only.
    if (index.column() != 1)
        return nullptr;
    auto *csb = new combospinWgt(parent);
    csb->setEinheit(QString());
    csb->setComboWerte(QStringLiteral("1:5:0.5;6:20:1;22:34:2;35:200:5"));
    csb->setSpinStep(0.5);
    csb->setMin(0);
    csb->setMax(1500);
    csb->setMaxDecimals(1);
    csb->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    zahlenfeldAnbinden(csb);
    return csb;
}

void SchichtenModelItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *csb = qobject_cast<combospinWgt *>(editor);
    if (!csb || index.column() != 1)
        return;
    csb->setWert(index.model()->data(index, Qt::DisplayRole).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
}

void SchichtenModelItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    auto *csb = qobject_cast<combospinWgt *>(editor);
    if (!csb || index.column() != 1)
        return;
    model->setData(index, csb->wert(), Qt::EditRole);
}

// ---------------------------------------------------------------------------

SchichtenView::SchichtenView(QWidget *parent)
    : QTableView(parent)
{
    initWidgetRessourcen();
    model_ = new SchichtenModel(this);
    setModel(model_);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    delegate = new SchichtenModelItemDelegate(this);
    setItemDelegate(delegate);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAcceptDrops(true);

    // Child of the view itself, not of the viewport, so its position has to be converted in
    // dragMoveEvent.
    einfuegeMarke = new QFrame(this);
    einfuegeMarke->setFrameShape(QFrame::HLine);
    einfuegeMarke->setFixedHeight(2);
    einfuegeMarke->setLineWidth(2);
    einfuegeMarke->setStyleSheet(QStringLiteral("color: red"));
    einfuegeMarke->hide();
}

QString SchichtenView::aufbau() const
{
    QStringList teile;
    // Row order is text order, top row first; an empty table gives an empty string.
    for (const Schicht &s : model_->schichten())
        teile << s.alsText();
    return teile.join(QLatin1Char(';'));
}

void SchichtenView::setAufbau(const QString &aufbau)
{
    model_->setSchichten(schichtenAusAufbau(aufbau));
    resizeColumnsToContents();
}

void SchichtenView::addBaustoff(QString text)
{
    model_->insertSchicht(Schicht(text), -1);
    resizeColumnsToContents();
}

void SchichtenView::addBaustoff(QString bezeichnung, int index)
{
    Schicht s;
    s.Bezeichnung = bezeichnung;
    s.Index = index;
    s.Dicke = 0.0;
    s.Lambda = -1.0;
    model_->insertSchicht(s, -1);
    resizeColumnsToContents();
}

void SchichtenView::clear()
{
    model_->setSchichten(QList<Schicht>());
}

int SchichtenView::zeileBeiHoehe(int y) const
{
    return rowAt(y);
}

void SchichtenView::mousePressEvent(QMouseEvent *e)
{
    // Start point for the distance check in mouseMoveEvent.
    if (e->button() == Qt::LeftButton)
        druckPunkt = e->pos();
    QTableView::mousePressEvent(e);
}

void SchichtenView::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    // Small jitter during a click must not pull a layer out: with a start distance of 10, a move
    // by (6, 3) counts 9 and does nothing, (6, 4) counts 10 and drags.
    if ((e->pos() - druckPunkt).manhattanLength() < QApplication::startDragDistance())
        return;
    const int zeile = rowAt(e->pos().y());
    if (zeile < 0 || zeile >= model_->rowCount())
        return;
    // Take the text before the removal; afterwards this row number belongs to the next layer.
    const QString text = model_->schichten().at(zeile).alsText();
    // Die Schicht verlaesst die Tabelle sofort; wird sie hier wieder
    // abgelegt, kommt sie an der neuen Stelle hinein (Verschieben).
    model_->removeSchicht(zeile);

    auto *daten = new QMimeData;
    daten->setText(text);
    daten->setData(QString::fromLatin1(mimeBaustoff), text.toUtf8());
    // The drag takes ownership of the mime data in setMimeData.
    auto *drag = new QDrag(this);
    drag->setMimeData(daten);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/schicht.xpm")));
    // Blocks until the drag ends; a drop on this table runs dropEvent within this call. The row
    // there counts in the shortened table: with A, B, C and A dragged, C is row 1.
    drag->exec(Qt::MoveAction);
}

void SchichtenView::contextMenuEvent(QContextMenuEvent *e)
{
    const int zeile = rowAt(e->pos().y());
    if (zeile < 0)
        return;
    QMenu menu(this);
    QAction *loeschen = menu.addAction(QIcon(QStringLiteral(":/images/editcut.png")), tr("Löschen"));
    QAction *alle = menu.addAction(QIcon(QStringLiteral(":/images/eraser.png")), tr("Alle löschen"));
    // Gives null when the menu is dismissed, which matches neither action.
    QAction *gewaehlt = menu.exec(e->globalPos());
    if (gewaehlt == loeschen)
        model_->removeSchicht(zeile);
    else if (gewaehlt == alle)
        clear();
}

void SchichtenView::dragEnterEvent(QDragEnterEvent *e)
{
    const QMimeData *d = e->mimeData();
    if (d && (d->hasFormat(QString::fromLatin1(mimeBaustoff)) || d->hasFormat(QString::fromLatin1(mimeVorgabe))))
        e->accept();
    else
        e->ignore();
}

void SchichtenView::dragMoveEvent(QDragMoveEvent *e)
{
    const QMimeData *d = e->mimeData();
    if (!d || !d->hasFormat(QString::fromLatin1(mimeBaustoff)))
        return;   // Vorgabe: die Annahme beim Eintreten gilt weiter
    const int zeile = rowAt(e->pos().y());
    QPoint anker;
    // Same row lookup as in dropEvent: the line sits on the top edge of the row hit, or below the
    // last row when the layer will be appended.
    if (zeile >= 0) {
        anker = visualRect(model_->index(zeile, 0)).topLeft();
    } else if (model_->rowCount() > 0) {
        anker = visualRect(model_->index(model_->rowCount() - 1, 0)).bottomLeft();
    } else {
        anker = QPoint(0, 0);
    }
    // visualRect counts from the viewport, the line from the view, which includes the headers.
    // With the viewport at (40, 24), a row at (0, 30) puts the line at (40, 54).
    anker = viewport()->mapTo(this, anker);
    int breite = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        breite += columnWidth(c);
    einfuegeMarke->setFixedWidth(breite);
    einfuegeMarke->move(anker);
    einfuegeMarke->show();
    einfuegeMarke->raise();
    e->accept();
}

void SchichtenView::dragLeaveEvent(QDragLeaveEvent *)
{
    einfuegeMarke->hide();
}

void SchichtenView::dropEvent(QDropEvent *e)
{
    const QMimeData *d = e->mimeData();
    // Hidden before the early return, since no dragLeaveEvent follows a drop.
    einfuegeMarke->hide();
    if (!d)
        return;
    if (d->hasFormat(QString::fromLatin1(mimeBaustoff))) {
        const Schicht s(ablageText(d->data(QString::fromLatin1(mimeBaustoff))));
        // Below the last row rowAt gives -1, which appends.
        model_->insertSchicht(s, rowAt(e->pos().y()));
        resizeColumnsToContents();
        emit dropedBaustoff(s.Index);
    } else if (d->hasFormat(QString::fromLatin1(mimeVorgabe))) {
        // A Vorgabe replaces the whole stack, wherever it is dropped.
        setAufbau(ablageText(d->data(QString::fromLatin1(mimeVorgabe))));
    }
    // Bewusst nicht angenommen: keine Quelle entfernt, was hier abgelegt wurde.
    e->ignore();
}
