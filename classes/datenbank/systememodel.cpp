/*
 * Presents flue systems to Qt views as a tree of two levels, manufacturers on top and their
 * systems beneath. The list hersteller gives the order of the top rows, while the map systeme
 * holds the records under the manufacturer's name. An index carries nothing but numbers, so access
 * by index goes through systemZeile, which checks the bounds and returns the record. Inserting and
 * sorting send no signals and therefore belong between beginResetModel and endResetModel; removal
 * announces its rows itself. Showing a row or searching for one may load or change its
 * Ausfuehrung.
 */
#include "datenbank/systememodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>

#include <algorithm>

SystemeModel::SystemeModel(QObject *parent, bool mitAusf)
    : QAbstractItemModel(parent), mitAusfuehrung(mitAusf)
{
}

QModelIndex SystemeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!parent.isValid())
        return createIndex(row, column, quintptr(-1));
    // A system row carries the row of its manufacturer: the third system of the second
    // manufacturer gets row 2 and number 1. This is a position, not an identity, so it holds only
    // while the order of hersteller stays the same.
    return createIndex(row, column, quintptr(parent.row()));
}

QModelIndex SystemeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == quintptr(-1))
        return QModelIndex();
    // Number 1 leads back to manufacturer row 1. The parent lies in column 0 whatever the column
    // of the child, as Qt expects of tree models.
    return createIndex(int(index.internalId()), 0, quintptr(-1));
}

int SystemeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return hersteller.size();
    if (parent.internalId() == quintptr(-1)) {
        if (parent.row() < 0 || parent.row() >= hersteller.size())
            return 0;
        // value() yields an empty list for an unknown name, so the count is 0 and the map gains no
        // entry.
        return systeme.value(hersteller.at(parent.row())).size();
    }
    return 0;
}

int SystemeModel::columnCount(const QModelIndex &) const
{
    return 4;
}

const SystemeItem *SystemeModel::systemZeile(const QModelIndex &index) const
{
    if (!istSystem(index))
        return nullptr;
    const int h = int(index.internalId());
    if (h < 0 || h >= hersteller.size())
        return nullptr;
    auto it = systeme.constFind(hersteller.at(h));
    if (it == systeme.constEnd() || index.row() >= it->size())
        return nullptr;
    // The pointer leads into the stored list, not to a copy, and is good until that list next
    // changes.
    return &it->at(index.row());
}

QVariant SystemeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (istHersteller(index)) {
        if (index.row() < 0 || index.row() >= hersteller.size())
            return QVariant();
        const QString name = hersteller.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? QVariant(name) : QVariant();
        case Qt::UserRole: {
            QStringList marken;
            if (bevorzugt.contains(name))
                marken << QStringLiteral("#Bevorzugt");
            const QList<SystemeItem> liste = systeme.value(name);
            // One LAS system is enough to mark the manufacturer, so a filter on "#LAS" can keep
            // the parent of a matching system. With both marks the text is "#Bevorzugt;#LAS".
            if (std::any_of(liste.cbegin(), liste.cend(), [](const SystemeItem &s) { return s.hasLAS; }))
                marken << QStringLiteral("#LAS");
            return marken.join(QLatin1Char(';'));
        }
        case Qt::FontRole: {
            QFont f = QGuiApplication::font();
            if (index.column() == 0 && nurBenutzer.value(name)) {
                f.setUnderline(true);
                f.setItalic(true);
            }
            return f;
        }
        default:
            return QVariant();
        }
    }

    const SystemeItem *s = systemZeile(index);
    if (!s)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return s->Typ;
        case 1:
            // Die Ausfuehrungen liest der Datensatz beim ersten Zeigen nach
            return QStringLiteral("  ") + const_cast<SystemeItem *>(s)->ausfuehrungText();
        case 2:
            // Only a LAS with a shaft has an outer value to show, for example "0.03 / 0.05"; other
            // systems show the inner one alone.
            if (s->istLASMitSchacht())
                return QStringLiteral("%1 / %2").arg(SystemeItem::zahl(s->Dicke), SystemeItem::zahl(s->DickeA));
            return SystemeItem::zahl(s->Dicke);
        case 3:
            if (s->istLASMitSchacht())
                return QStringLiteral("%1 / %2").arg(SystemeItem::zahl(s->WdW), SystemeItem::zahl(s->WdWA));
            return SystemeItem::zahl(s->WdW);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        if (index.column() == 0)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (index.column() >= 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::DecorationRole:
        if (index.column() != 0)
            return QVariant();
        // The pair must be tested before the single flags, otherwise a system with both would get
        // the icon for FU.
        if (s->FU && s->Ueberdruck)
            return QIcon(QStringLiteral(":/images/fupue.xpm"));
        if (s->FU)
            return QIcon(QStringLiteral(":/images/fu.xpm"));
        if (s->Ueberdruck)
            return QIcon(QStringLiteral(":/images/pue.xpm"));
        return QIcon(QStringLiteral(":/images/nofupue.xpm"));
    case Qt::UserRole: {
        QStringList marken;
        if (s->hasLAS)
            marken << QStringLiteral("#LAS");
        // The marks stand in another order here than on a manufacturer row, so a filter has to
        // search for a mark and not compare the whole text.
        if (bevorzugt.contains(s->Hersteller))
            marken << QStringLiteral("#Bevorzugt");
        return marken.join(QLatin1Char(';'));
    }
    case Qt::ForegroundRole:
        if (index.column() == 1)
            return QBrush(QColor(Qt::blue));
        return QVariant();
    case Qt::ToolTipRole:
        if (index.column() != 0)
            return QVariant();
        if (s->Beschreibung.isEmpty())
            return s->Typ;
        return s->Typ + QLatin1Char('\n') + s->Beschreibung;
    case Qt::FontRole: {
        QFont f = QGuiApplication::font();
        if (index.column() == 0 && s->benutzer) {
            f.setUnderline(true);
            f.setItalic(true);
        }
        return f;
    }
    default:
        return QVariant();
    }
}

QVariant SystemeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Hersteller/Typ");
    case 1:
        return tr("Ausführung");
    case 2:
        // The heading follows lasArt, while each cell decides by its own record whether it shows
        // two values.
        return lasArt > 0 ? tr("Wangendicke innen/außen (m)") : tr("Wangendicke (m)");
    case 3:
        return lasArt > 0 ? tr("Wdw. innen/außen (m²K/W)") : tr("Wdw. (m²K/W)");
    default:
        return QVariant();
    }
}

SystemeItem &SystemeModel::system(const QModelIndex &index)
{
    if (const SystemeItem *s = systemZeile(index))
        return const_cast<SystemeItem &>(*s);
    // leer is one shared record: what is written to it is still there for the next caller. Ask
    // istSystem before changing the result.
    return leer;
}

QString SystemeModel::herstellerName(const QModelIndex &index) const
{
    if (istHersteller(index))
        return index.row() < hersteller.size() ? hersteller.at(index.row()) : QString();
    const SystemeItem *s = systemZeile(index);
    return s ? s->Hersteller : QString();
}

bool SystemeModel::istSystem(const QModelIndex &index) const
{
    return index.isValid() && index.model() && index.internalId() != quintptr(-1);
}

bool SystemeModel::istHersteller(const QModelIndex &index) const
{
    return index.isValid() && index.model() && index.internalId() == quintptr(-1);
}

SystemeItem *SystemeModel::findeSystem(const QString &h, const QString &typ)
{
    if (!hersteller.contains(h))
        return nullptr;
    auto it = systeme.find(h);
    if (it == systeme.end())
        return nullptr;
    // The first exact match wins, including case. The pointer is good until the list of this
    // manufacturer changes.
    for (SystemeItem &s : *it)
        if (s.Typ == typ)
            return &s;
    return nullptr;
}

void SystemeModel::fuegeSystemEin(const SystemeItem &s)
{
    if (!hersteller.contains(s.Hersteller)) {
        hersteller.append(s.Hersteller);
        // Starting with true lets the AND below take over the flag of the first system; a single
        // system with benutzer false then turns it false, and later insertions leave it so.
        nurBenutzer[s.Hersteller] = true;
    }
    systeme[s.Hersteller].append(s);
    nurBenutzer[s.Hersteller] = nurBenutzer.value(s.Hersteller) && s.benutzer;
}

void SystemeModel::entferneSystem(const QModelIndex &index)
{
    if (!systemZeile(index))
        return;
    const int m = int(index.internalId());
    // The name is copied because it is still needed as the key after the rows have begun to go.
    const QString name = hersteller.at(m);
    const QModelIndex eltern = createIndex(m, 0, quintptr(-1));
    beginRemoveRows(eltern, index.row(), index.row());
    systeme[name].removeAt(index.row());
    endRemoveRows();
    // A manufacturer without systems does not stay in the tree. Its row is announced separately,
    // after the removal of the child is complete.
    if (systeme.value(name).isEmpty()) {
        beginRemoveRows(QModelIndex(), m, m);
        systeme.remove(name);
        hersteller.removeAt(m);
        endRemoveRows();
    }
}

void SystemeModel::sortiere()
{
    auto kleiner = [](const QString &a, const QString &b) {
        // Lower case on both sides puts "abc" and "ABC" on a par; the order among such equals is
        // not fixed, since std::sort is not stable.
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    };
    std::sort(hersteller.begin(), hersteller.end(), kleiner);
    for (auto it = systeme.begin(); it != systeme.end(); ++it)
        std::sort(it->begin(), it->end(),
                  [&kleiner](const SystemeItem &a, const SystemeItem &b) { return kleiner(a.Typ, b.Typ); });
}

QModelIndex SystemeModel::indexVon(const SystemeItem &suche)
{
    const int m = hersteller.indexOf(suche.Hersteller);
    if (m < 0)
        return QModelIndex();
    QList<SystemeItem> &liste = systeme[suche.Hersteller];
    for (int r = 0; r < liste.size(); ++r) {
        SystemeItem &s = liste[r];
        if (s.Typ != suche.Typ || s.Rauhigkeit != suche.Rauhigkeit)
            continue;
        // Once a record has Ausfuehrungen, Typ and Rauhigkeit decide alone, and with
        // mitAusfuehrung the record found takes over the Ausfuehrung of the one searched for.
        // Without any, WdW and Dicke must match exactly too.
        if (!s.getAusfuehrung().isEmpty()) {
            if (mitAusfuehrung)
                s.uebernehmeAusfuehrung(suche);
        } else if (s.WdW != suche.WdW || s.Dicke != suche.Dicke) {
            continue;
        }
        return index(r, 0, createIndex(m, 0, quintptr(-1)));
    }
    return QModelIndex();
}
