/*
 * Edits a list of single resistances with their zeta values. setFilter builds a catalogue tree
 * inside the combo box, and hinzufuegenAusKatalog copies the chosen entry through fuegeHinzu into
 * the table and the bound list. Table row and list position always have to match, because
 * itemChanged and the delete functions use one number for both. While aktiv is false, changes to
 * the table are not written back to the list. After a change to the list, changed() is emitted and
 * the sum is shown anew.
 */
#include "widgets/wgtwiderstaende.h"
#include "kern/hilfsfunktione.h"

#include "kern/global.h"
#include "rahmen/rueckfrage.h"
#include "widgets/widgetressourcen.h"

#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Holds an entry's position in katalogAuswahl. The row in the tree would not do, as it starts
// again at 0 under each group.
const int positionRolle = Qt::UserRole + 1;

QString zetaText(double d)
{
    return zahlAnzeige(d);
}

} // namespace

wgtWiderstaende::wgtWiderstaende(QWidget *parent, int art)
    : QWidget(parent), aktiv(true)
{
    initWidgetRessourcen();
    setupUi(this);

    katalogModel = new QStandardItemModel(0, 1, this);
    comboBox->setModel(katalogModel);
    comboBox->setInsertPolicy(QComboBox::NoInsert);

    katalogBaum = new QTreeView;
    comboBox->setView(katalogBaum);   // die Combobox uebernimmt die Ansicht
    katalogBaum->header()->hide();
    katalogBaum->setIndentation(10);
    katalogBaum->setStyleSheet(QStringLiteral("QTreeView::branch:!has-children{ border-image: url(tt) 0 }"));
    connect(katalogBaum, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        // Klick auf eine Gruppe klappt sie auf oder zu
        if (!index.isValid())
            return;
        if (katalogBaum->isExpanded(index))
            katalogBaum->collapse(index);
        else
            katalogBaum->expand(index);
    });

    // Only now, because setFilter expands groups and needs the tree view to be attached to the
    // model.
    setFilter(art);

    listenModel = new QStandardItemModel(0, 2, this);
    listenModel->setHorizontalHeaderLabels({tr("Bezeichnung"), tr("Zeta-Wert")});
    tableView->setModel(listenModel);
    tableView->verticalHeader()->hide();
    tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    connect(listenModel, &QStandardItemModel::itemChanged, this, &wgtWiderstaende::itemChanged);
}

QIcon wgtWiderstaende::bild(const QString &datei) const
{
    if (datei.isEmpty() || !global)
        return QIcon();
    const QString pfad = global->RImagesDir + QLatin1Char('/') + datei;
    // A missing image file gives an empty icon, just like an empty name.
    return QFileInfo::exists(pfad) ? QIcon(pfad) : QIcon();
}

void wgtWiderstaende::setFilter(int art)
{
    katalogModel->clear();
    auto *leer = new QStandardItem(QString());
    // -1 marks the blank first row as no catalogue entry, so choosing it adds nothing.
    leer->setData(-1, positionRolle);
    katalogModel->appendRow(leer);

    katalogAuswahl = WiderstandKatalog::instanz()->liste(art);
    QStandardItem *gruppe = nullptr;
    QList<QStandardItem *> offen;
    for (int p = 0; p < katalogAuswahl.size(); ++p) {
        const Widerstand &w = katalogAuswahl.at(p);
        // The flat list becomes a tree of two levels. Index >= 0 is an entry and goes under the
        // last heading, or to the top level if there was none yet. Index -1 is a heading and
        // starts a new group. Other negative values are left out. For the indices -1, 5, 7, -1, 9
        // the result is one group with two entries and one with a single entry.
        if (w.Index >= 0) {
            auto *item = new QStandardItem(w.Bezeichnung);
            item->setData(p, positionRolle);
            item->setEditable(false);
            if (!w.Pixmap.isEmpty())
                item->setIcon(bild(w.Pixmap));
            if (gruppe)
                gruppe->appendRow(item);
            else
                katalogModel->appendRow(item);
        } else if (w.Index == -1) {
            auto *item = new QStandardItem(w.Bezeichnung);
            item->setData(p, positionRolle);
            item->setEditable(false);
            item->setSelectable(false);
            item->setBackground(palette().brush(QPalette::Midlight));
            item->setForeground(QBrush(Qt::red));
            if (!w.ToolTipBild.isEmpty() && global)
                item->setToolTip(QStringLiteral("<html><img src=\"%1\"</html")
                                     .arg(global->RImagesDir + QLatin1Char('/') + w.ToolTipBild));
            katalogModel->appendRow(item);
            gruppe = item;
            if (w.Open)
                offen << item;
        }
    }
    for (QStandardItem *g : offen)
        katalogBaum->expand(g->index());
}

void wgtWiderstaende::setEinzelWiderstaende(EinzelWiderstaende *liste)
{
    // The pointer is only captured, not copied, so the list has to live as long as the binding.
    // Null removes the binding.
    if (liste)
        bindeEinzelWiderstaende([liste] { return liste; });
    else
        bindeEinzelWiderstaende(nullptr);
}

void wgtWiderstaende::bindeEinzelWiderstaende(std::function<EinzelWiderstaende *()> quelle)
{
    // With aktiv off, fuegeHinzu only fills the table. Otherwise each loaded entry would be
    // appended to the list a second time and reported as a change.
    aktiv = false;
    listenQuelle = std::move(quelle);
    listenModel->removeRows(0, listenModel->rowCount());
    if (EinzelWiderstaende *liste = gebundeneListe()) {
        const QList<Widerstand> kopie = liste->eintraege();
        for (const Widerstand &w : kopie)
            fuegeHinzu(w);
    }
    zeigeSumme();
    // The current index counts relative to the root index, so the root is reset before row 0 can
    // mean the blank entry.
    comboBox->setRootModelIndex(QModelIndex());
    comboBox->setCurrentIndex(0);
    katalogBaum->setCurrentIndex(katalogModel->index(0, 0));
    pbWiderAdd->setEnabled(false);
    aktiv = true;
}

void wgtWiderstaende::fuegeHinzu(const Widerstand &w)
{
    auto *name = new QStandardItem(w.Bezeichnung);
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const Widerstand ausKatalog = WiderstandKatalog::instanz()->widerstand(w.Index);
    if (ausKatalog.Index != -2 && !ausKatalog.Pixmap.isEmpty())
        name->setIcon(bild(ausKatalog.Pixmap));
    auto *wert = new QStandardItem(zetaText(w.Wert));
    wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only entries with index 1000 may have their name and value edited; all others keep the
    // catalogue's data.
    const bool eigener = w.Index == 1000;
    name->setEditable(eigener);
    wert->setEditable(eigener);

    // Zeile erst vollstaendig einfuegen, dann an die Liste haengen: itemChanged
    // soll waehrenddessen keinen Eintrag aendern.
    const bool warAktiv = aktiv;
    aktiv = false;
    const int zeile = listenModel->rowCount();
    listenModel->insertRow(zeile, QList<QStandardItem *>{name, wert});
    aktiv = warAktiv;
    tableView->resizeRowToContents(zeile);

    EinzelWiderstaende *widerstaende = aktiv ? gebundeneListe() : nullptr;
    if (!widerstaende)
        return;
    // Both sides append at the end, which keeps row number and list position equal.
    widerstaende->append(w);
    // An entry of the user's own opens its name editor at once. changed() and the new sum follow
    // only when itemChanged receives the value.
    if (eigener) {
        const QModelIndex idx = listenModel->index(zeile, 0);
        tableView->setCurrentIndex(idx);
        tableView->edit(idx);
    } else {
        emit changed();
        zeigeSumme();
    }
}

void wgtWiderstaende::hinzufuegenAusKatalog()
{
    const QModelIndex aktuell = katalogBaum->currentIndex();
    bool ok = false;
    const int p = aktuell.isValid() ? aktuell.data(positionRolle).toInt(&ok) : -1;
    // The blank row fails on p < 0 and a heading on its negative Index. Both switch the add button
    // off, and the next valid choice switches it on again.
    if (!ok || p < 0 || p >= katalogAuswahl.size() || katalogAuswahl.at(p).Index < 0) {
        pbWiderAdd->setEnabled(false);
        return;
    }
    pbWiderAdd->setEnabled(true);
    const Widerstand &k = katalogAuswahl.at(p);
    Widerstand w;
    w.Index = k.Index;
    w.Bezeichnung = k.Bezeichnung;
    w.Wert = k.Wert;
    fuegeHinzu(w);
}

void wgtWiderstaende::on_comboBox_activated(int)
{
    // The row passed by the signal counts only within a group and is therefore ignored; the
    // current index of the tree decides.
    hinzufuegenAusKatalog();
}

void wgtWiderstaende::on_pbWiderAdd_clicked()
{
    hinzufuegenAusKatalog();
}

void wgtWiderstaende::itemChanged(QStandardItem *item)
{
    EinzelWiderstaende *widerstaende = aktiv ? gebundeneListe() : nullptr;
    // Entries from the catalogue are not editable and end here, even if their item changes.
    if (!item || !item->isEditable() || !widerstaende)
        return;
    const int zeile = item->row();
    if (zeile < 0 || zeile >= widerstaende->size())
        return;
    Widerstand &w = (*widerstaende)[zeile];
    if (item->column() == 0) {
        w.Bezeichnung = item->text();
        // Den Wert-Editor erst oeffnen, wenn der Namens-Editor fertig
        // uebergeben hat und geschlossen ist (wir stecken noch in seinem commit).
        const QPersistentModelIndex wertIndex(listenModel->index(zeile, 1));
        // The persistent index becomes invalid if the row is deleted before the timer fires, and
        // then no editor is opened.
        QTimer::singleShot(0, this, [this, wertIndex] {
            if (!wertIndex.isValid())
                return;
            tableView->setCurrentIndex(wertIndex);
            tableView->edit(wertIndex);
        });
    } else if (item->column() == 1) {
        QString text = item->text();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        double d = text.trimmed().toDouble(&ok);
        // Unreadable or non-finite input and values outside 0 to 5000 count as 0. "1,5" becomes
        // 1.5, while "abc", "-2" and "6000" become 0.
        if (!ok || !std::isfinite(d) || d < 0.0 || d > 5000.0)
            d = 0.0;
        w.Wert = d;
        if (item->text() != zetaText(d))
            item->setText(zetaText(d));   // kommt hierher zurueck und meldet dort
        emit changed();
        zeigeSumme();
    }
}

void wgtWiderstaende::on_pbWiderCut_clicked()
{
    QList<int> zeilen;
    {
        // A selected row can supply an index for each of its two columns, but may be deleted only
        // once.
        QSet<int> gesehen;
        const QModelIndexList auswahl = tableView->selectionModel()
            ? tableView->selectionModel()->selectedIndexes() : QModelIndexList();
        for (const QModelIndex &i : auswahl)
            if (!gesehen.contains(i.row())) {
                gesehen.insert(i.row());
                zeilen << i.row();
            }
    }
    // Delete from the bottom up, so that the remaining numbers stay correct: with rows 1 and 3,
    // row 3 goes first and row 1 has not moved.
    std::sort(zeilen.begin(), zeilen.end(), std::greater<int>());
    if (!zeilen.isEmpty()) {
        for (int z : zeilen)
            listenModel->removeRow(z);
        if (EinzelWiderstaende *widerstaende = gebundeneListe()) {
            widerstaende->entferneZeilen(zeilen);
            emit changed();
            zeigeSumme();
        }
        return;
    }
    // Without a selection the button applies to the whole list, but only after confirmation and
    // not when the table is already empty.
    if (listenModel->rowCount() == 0)
        return;
    if (!Rueckfrage::jaNein(this, tr("Widerstände löschen"),
                            tr("Sie haben nichts ausgewählt.\nAlle Widerstände löschen?"), false))
        return;
    listenModel->removeRows(0, listenModel->rowCount());
    if (EinzelWiderstaende *widerstaende = gebundeneListe()) {
        widerstaende->clear();
        emit changed();
        zeigeSumme();
    }
}

void wgtWiderstaende::entferneIndex(int index)
{
    EinzelWiderstaende *widerstaende = gebundeneListe();
    if (!widerstaende)
        return;
    QList<int> zeilen;
    // Running backwards collects the rows in descending order, so removing one does not shift
    // those still to come.
    for (int i = widerstaende->size() - 1; i >= 0; --i)
        if (widerstaende->at(i).Index == index)
            zeilen << i;
    for (int z : zeilen)
        listenModel->removeRow(z);
    widerstaende->entferneZeilen(zeilen);
    emit changed();
    zeigeSumme();
}

void wgtWiderstaende::zeigeSumme()
{
    const EinzelWiderstaende *widerstaende = gebundeneListe();
    // Without a bound list the sum is shown as zero.
    const double summe = widerstaende ? widerstaende->summeZeta() : 0.0;
    tlSumZeta->setText(zahlAnzeige(summe, 'f', 3));
}

int zeigeWiderstaendeDialog(int art, EinzelWiderstaende *liste, bool summeZeigen, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setModal(true);
    auto *layout = new QVBoxLayout(&dialog);
    auto *editor = new wgtWiderstaende(&dialog, art);
    layout->addWidget(editor);
    auto *unten = new QHBoxLayout;
    unten->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *ok = new QPushButton(QObject::tr("Ok"), &dialog);
    unten->addWidget(ok);
    layout->addLayout(unten);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    editor->setEinzelWiderstaende(liste);
    editor->tlSum->setVisible(summeZeigen);
    editor->tlSumZeta->setVisible(summeZeigen);
    // The editor works directly on liste. Closing the dialog without Ok therefore does not undo
    // any edits; the return value only tells how it was closed.
    return dialog.exec();
}
