/*
 * Shows a tree of FstItem nodes to Qt views as a single-column model and narrows it through a
 * filter proxy. The model owns the tree; an index carries a raw node pointer, and the invalid
 * index stands for the root. The tree may therefore change only between the begin and end calls in
 * neuLaden and removeItem. The proxy turns a source row back into its node and tests flags and
 * search on it; changed flags take effect once the filter is invalidated.
 */
#include "datenbank/fsttypmodel.h"

#include "datenbank/fsttypitem.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>

// The caller owns the returned root. Constructor and neuLaden both build through here, so a tree
// is loaded before it is installed.
FstItem *FstTypModel::neueWurzel(const FstSuchFilter &hersteller)
{
    FstItem *r = new FstItem(hersteller.Name, hersteller.Id, FstItem::ArtHersteller, nullptr);
    r->istMirva = hersteller.Mirva;
    r->childCount();   // laedt den ganzen Baum
    return r;
}

FstTypModel::FstTypModel(const FstSuchFilter &hersteller, QObject *parent)
    : QAbstractItemModel(parent), root(neueWurzel(hersteller))
{
}

FstTypModel::~FstTypModel()
{
    delete root;
}

void FstTypModel::neuLaden(const FstSuchFilter &hersteller)
{
    // Erst fertig bauen, dann tauschen: waehrend des Ladens laufen Ereignisse,
    // und die Ansichten sehen bis zum Tausch den alten, vollstaendigen Baum.
    FstItem *neu = neueWurzel(hersteller);
    beginResetModel();
    // Existing indexes point into the old tree, so it may be destroyed only after the views know
    // of the reset.
    delete root;
    root = neu;
    endResetModel();
}

QModelIndex FstTypModel::index(int row, int column, const QModelIndex &parent) const
{
    FstItem *p = parent.isValid() ? itemFromIndex(parent) : root;
    FstItem *c = p ? p->child(row) : nullptr;
    return c ? createIndex(row, column, c) : QModelIndex();
}

QModelIndex FstTypModel::parent(const QModelIndex &index) const
{
    FstItem *i = itemFromIndex(index);
    FstItem *p = i ? i->parentItem() : nullptr;
    // Top-level nodes report an invalid parent, which index() and rowCount() map back to the root.
    if (!p || p == root)
        return QModelIndex();
    return createIndex(p->row(), 0, p);
}

int FstTypModel::rowCount(const QModelIndex &parent) const
{
    // By Qt convention only column 0 has children; an invalid parent has column -1 and passes.
    if (parent.column() > 0)
        return 0;
    FstItem *p = parent.isValid() ? itemFromIndex(parent) : root;
    return p ? p->childCount() : 0;
}

int FstTypModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant FstTypModel::data(const QModelIndex &index, int role) const
{
    FstItem *i = itemFromIndex(index);
    if (!i)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return i->name;
    case Qt::FontRole: {
        QFont f = QGuiApplication::font();
        if (i->kind == FstItem::ArtTrelkon) {
            f.setWeight(QFont::Bold);
        } else if (i->benutzerEintrag) {
            f.setUnderline(true);
            f.setStyle(QFont::StyleOblique);
        }
        return f;
    }
    case Qt::BackgroundRole:
        if (i->kind == FstItem::ArtTrelkon)
            return QColor(Qt::lightGray);
        return QVariant();
    case Qt::ForegroundRole:
        return QColor(i->istMirva ? Qt::darkBlue : Qt::darkGreen);
    case Qt::UserRole:
        return i->filterSchluessel();
    case Qt::UserRole + 1:
        // A proxy forwards this role to its source, so a view on the proxy receives the source
        // index that removeItem needs.
        return QVariant::fromValue(index);
    default:
        return QVariant();
    }
}

QVariant FstTypModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return root->name;
    return QVariant();
}

Qt::ItemFlags FstTypModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

FstItem *FstTypModel::itemFromIndex(const QModelIndex &index) const
{
    // A proxy index belongs to another model and yields null here; its internal pointer is no
    // FstItem.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<FstItem *>(index.internalPointer());
}

void FstTypModel::removeItem(const QModelIndex &index)
{
    FstItem *i = itemFromIndex(index);
    if (!i)
        return;
    FstItem *p = i->parentItem();
    // An only child takes its parent with it, so no empty group stays behind. If a Typ with
    // siblings holds one Variante with one Wertesatz, removing the Wertesatz climbs twice and
    // deletes the Typ.
    if (p && p != root && p->anzahlKinder() == 1) {
        removeItem(index.parent());
        return;
    }
    beginRemoveRows(index.parent(), index.row(), index.row());
    i->loeschen();
    endRemoveRows();
}

QModelIndex FstTypModel::indexVonWaermeerzeuger(const Waermeerzeuger &we) const
{
    FstItem *n = root->findeWerte(we.WerteId[we.fall()]);
    if (!n)
        return QModelIndex();
    QList<int> zeilen;
    // Rows are collected upwards but prepended, so the next loop can descend: 2, 0, 1 means row 2
    // below the root, its child 0, then that node's child 1.
    for (FstItem *i = n; i && i != root; i = i->parentItem())
        zeilen.prepend(i->row());
    QModelIndex idx;
    for (int r : qAsConst(zeilen))
        idx = index(r, 0, idx);
    return idx;
}

// ---------------------------------------------------------------------------

FstTypSortFilterProxyModel::FstTypSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void FstTypSortFilterProxyModel::zuruecksetzen()
{
    nurDirekt = nurWlo = nurZwlschkh = nurWlo2g = nurHypokauste = nurMirva = nurFestbrennstoff =
        nurZulassungIndvZug = false;
}

bool FstTypSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *m = qobject_cast<const FstTypModel *>(sourceModel());
    if (!m)
        return true;
    const FstItem *i = m->itemFromIndex(m->index(sourceRow, 0, sourceParent));
    if (!i)
        return true;
    // A flag that is off excludes nothing; nurMirva demands aktiv as well as istMirva.
    if ((nurDirekt && !i->direkt) || (nurWlo && !i->wlo) || (nurZwlschkh && !i->zwlschkh)
        || (nurWlo2g && !i->wlo2g) || (nurHypokauste && !i->hypokauste) || (nurMirva && !(i->istMirva && i->aktiv))
        || (nurFestbrennstoff && !i->fbs) || (nurZulassungIndvZug && !i->zulassungIndvZug))
        return false;
    return i->passtZurSuche();
}
