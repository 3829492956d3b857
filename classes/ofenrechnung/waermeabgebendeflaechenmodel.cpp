/*
 * Presents a borrowed list of surfaces as a flat table and writes edits straight into it. A size
 * cell is open only while the size is not given in another way, and setData() upholds this by
 * zeroing the fields of the other ways whenever it stores a value. The percentage and area columns
 * show converted values as well, so one edit refreshes several columns. The list pointer refers
 * either to the caller's list or to the model's own empty one, which is why no method tests it for
 * null. Rows added to or removed from the list elsewhere are not announced to views; setZug() does
 * that by resetting the model.
 */
#include "ofenrechnung/waermeabgebendeflaechenmodel.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

#include "kern/hilfsfunktione.h"

namespace {

// The order must match the column enum, since the column number is the index. The macro only marks
// the texts for translation; flaechenKopf() looks them up at each call and must use the same
// context name.
const char *const flaechenKoepfe[] = {
    QT_TRANSLATE_NOOP("WaermeAbgebendeFlaechenModel", "Art der Fläche"),
    QT_TRANSLATE_NOOP("WaermeAbgebendeFlaechenModel", "Zugseiten"),
    QT_TRANSLATE_NOOP("WaermeAbgebendeFlaechenModel", "Zugabschluss-\nflächen"),
    QT_TRANSLATE_NOOP("WaermeAbgebendeFlaechenModel", "Prozent der\nZuginnenfläche (%)"),
    QT_TRANSLATE_NOOP("WaermeAbgebendeFlaechenModel", "Flächen-\ngröße (m²)"),
    QT_TRANSLATE_NOOP("WaermeAbgebendeFlaechenModel", "Aufbau der\nFläche"),
};

QString flaechenKopf(int spalte)
{
    // There is no range check here: headerData() tests the section first, and index() creates only
    // columns that exist.
    return QCoreApplication::translate("WaermeAbgebendeFlaechenModel", flaechenKoepfe[spalte]);
}

} // namespace

WaermeAbgebendeFlaechenModel::WaermeAbgebendeFlaechenModel(QObject *parent)
    : QAbstractItemModel(parent),
      flaechen(&leer)
{
}

void WaermeAbgebendeFlaechenModel::setZug(QList<WaermeAbgebendeFlaeche> *liste)
{
    // The swap has to lie between begin and end of the reset, so that views drop indexes into the
    // old list. Passing nullptr switches to the empty list, which lets a caller detach the model
    // before its own list is destroyed.
    beginResetModel();
    flaechen = liste ? liste : &leer;
    endResetModel();
}

QModelIndex WaermeAbgebendeFlaechenModel::index(int row, int column, const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent yields no index, just as rowCount() and
    // columnCount() then return 0.
    if (parent.isValid() || row < 0 || row >= flaechen->size() || column < 0 || column >= AnzahlSpalten)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex WaermeAbgebendeFlaechenModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int WaermeAbgebendeFlaechenModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : flaechen->size();
}

int WaermeAbgebendeFlaechenModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : AnzahlSpalten;
}

bool WaermeAbgebendeFlaechenModel::editierbar(int row, int column) const
{
    if (row < 0 || row >= flaechen->size())
        return false;
    const WaermeAbgebendeFlaeche &f = flaechen->at(row);
    // Zero counts as not given. With all four fields 0 every size cell is open; with prozent at 25
    // only the percentage is, and it has to go back to 0 before sides can be entered. Sides and
    // end faces do not lock each other, because they add up.
    switch (column) {
    case SpalteSeiten:
    case SpalteDecken:
        return f.flaecheEingabe == 0.0 && f.prozent == 0.0;
    case SpalteProzent:
        return f.flaecheEingabe == 0.0 && f.seiten == 0 && f.decken == 0;
    case SpalteFlaeche:
        return f.prozent == 0.0 && f.seiten == 0 && f.decken == 0;
    default:
        return false;
    }
}

QVariant WaermeAbgebendeFlaechenModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= flaechen->size())
        return QVariant();
    // The reference is not const because flaechenTyp() may rewrite the kind of the surface. Merely
    // displaying the first column can therefore change the list, going by the project type of the
    // process, as no project is passed.
    WaermeAbgebendeFlaeche &f = (*flaechen)[index.row()];
    const int spalte = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (spalte) {
        case SpalteArt:
            return f.flaechenTyp().bezeichnung;
        case SpalteSeiten:
            return f.seiten;
        case SpalteDecken:
            return f.decken;
        case SpalteProzent: {
            // The editor gets the unrounded number, the display a formatted text in which a value
            // that is not finite appears as 0.
            const double p = f.prozentDerZugflaeche();
            return role == Qt::EditRole ? QVariant(p) : QVariant(zahlText(std::isfinite(p) ? p : 0.0, 0, 1));
        }
        case SpalteFlaeche: {
            const double a = f.flaeche();
            return role == Qt::EditRole ? QVariant(a) : QVariant(zahlText(std::isfinite(a) ? a : 0.0, 0, 4));
        }
        case SpalteAufbau:
            return aufbauText(f.aufbau, QStringLiteral("\n"));
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        if (spalte == SpalteArt || spalte == SpalteAufbau)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Only locked size cells are greyed. The kind and build-up columns are never editable and
        // keep the normal background.
        if (spalte >= SpalteSeiten && spalte <= SpalteFlaeche && !editierbar(index.row(), spalte))
            return QBrush(QColor(235, 235, 235, 127));
        return QVariant();
    case Qt::SizeHintRole: {
        // Schriftmasse gibt es nur mit einer GUI-Anwendung.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QVariant();
        const QFontMetrics fm(QGuiApplication::font());
        int kopf = 0;
        // Headings can span several lines, so the longest single line sets the width.
        for (const QString &zeile : flaechenKopf(spalte).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            kopf = std::max(kopf, fm.horizontalAdvance(zeile));
        kopf += 10;
        switch (spalte) {
        case SpalteArt:
            return QSize(std::max(kopf, fm.horizontalAdvance(QStringLiteral("Kachelwand")) + 15), fm.height());
        case SpalteSeiten:
        case SpalteDecken:
        case SpalteProzent:
            return QSize(std::max(kopf, 80), fm.height());
        case SpalteFlaeche:
            return QSize(std::max(kopf, 90), fm.height());
        case SpalteAufbau: {
            int breite = 0, hoehe = 0;
            // The height grows with the number of layers shown: three lines of 15 pixels without
            // leading need 3 * 15 + 5 = 50. The heading width is not considered in this column.
            for (const QString &zeile : aufbauText(f.aufbau, QStringLiteral("\n")).split(QLatin1Char('\n'))) {
                breite = std::max(breite, fm.horizontalAdvance(zeile));
                hoehe += fm.leading() + fm.height();
            }
            return QSize(breite + 10, hoehe + 5);
        }
        default:
            return QVariant();
        }
    }
    default:
        return QVariant();
    }
}

bool WaermeAbgebendeFlaechenModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid() || index.row() >= flaechen->size())
        return false;
    WaermeAbgebendeFlaeche &f = (*flaechen)[index.row()];
    const int row = index.row();
    int ersteSpalte = SpalteProzent;
    switch (index.column()) {
    case SpalteSeiten:
        // Counts outside the range are pulled to its limit, so 7 becomes 4, and text that is not a
        // number becomes 0. The end faces are left alone, since both counts together form one
        // size.
        f.seiten = std::clamp(value.toInt(), 0, 4);
        f.flaecheEingabe = 0.0;
        f.prozent = 0.0;
        break;
    case SpalteDecken:
        f.decken = std::clamp(value.toInt(), 0, 2);
        f.flaecheEingabe = 0.0;
        f.prozent = 0.0;
        break;
    case SpalteProzent: {
        // Der Prozentwert bleibt so, wie er eingegeben wurde (12,5 % sind
        // 12,5 % der Zuginnenflaeche, nicht 12 %).
        const double p = value.toDouble();
        // Unlike the counts, a percentage out of range is refused: 120 returns false and leaves
        // the surface untouched, because the test precedes every assignment. NaN needs its own
        // test, as it would pass both comparisons.
        if (!std::isfinite(p) || p < 0.0 || p > 100.0)
            return false;
        f.prozent = p;
        f.decken = 0;
        f.seiten = 0;
        f.flaecheEingabe = 0.0;
        ersteSpalte = SpalteSeiten;
        break;
    }
    case SpalteFlaeche: {
        const double a = value.toDouble();
        if (!std::isfinite(a) || a < 0.0)
            return false;
        // Entering 0 leaves all four size fields at 0, which opens every size cell of the row
        // again.
        f.flaecheEingabe = a;
        f.decken = 0;
        f.seiten = 0;
        f.prozent = 0.0;
        ersteSpalte = SpalteSeiten;
        break;
    }
    default:
        return false;
    }
    // All four size columns need a refresh, because the converted values and the grey background
    // depend on the edit. After a percentage or an area this signal covers columns 1 to 4; after
    // sides or end faces it covers 3 and 4, and the second signal adds 1 and 2.
    emit dataChanged(this->index(row, ersteSpalte), this->index(row, SpalteFlaeche));
    if (ersteSpalte == SpalteProzent)
        emit dataChanged(this->index(row, SpalteSeiten), this->index(row, SpalteDecken));
    return true;
}

QVariant WaermeAbgebendeFlaechenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < AnzahlSpalten ? QVariant(flaechenKopf(section)) : QVariant();
    // Vertical headers number the rows from 1.
    return section + 1;
}

Qt::ItemFlags WaermeAbgebendeFlaechenModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // The flag is worked out from the current entries on each call, so the same cell can open or
    // close after an edit in its row.
    if (index.isValid() && editierbar(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}
