/*
 * Keeps a table of partial areas, works out each area and their signed sum, and supplies the cell
 * editors. leseTeilflaechen turns a text into Teilflaeche objects, FlaechenModel holds them in
 * `liste`, and getFlaechen writes them back as text. Areas are not stored: data() and getSumme()
 * compute them from the dimensions when asked, so a change has to announce the derived cells as
 * well as the edited one. The delegate reads cells through data() and writes them through
 * setData(). Model and delegate each keep their own copy of the unit and must be given the same
 * one.
 */
#include "rechner/flaechenmodel.h"

#include "abgasrechnung/berechnung13384.h"
#include "widgets/combospinwgt.h"
#include "kern/hilfsfunktione.h"
#include "kern/namentabellen.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>

#include <cmath>

namespace {

const QColor grau(235, 235, 235, 127);

double zahl(const QString &s)
{
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// Text that is not a whole decimal number gives 0: "2.5" becomes 0, not 2.
int ganzzahl(const QString &s)
{
    bool ok = false;
    const int i = s.toInt(&ok, 10);
    return ok ? i : 0;
}

} // namespace

// --- Teilflaeche ---

Teilflaeche::Teilflaeche()
    : bezeichnung(QStringLiteral("Fläche")), form(2), a(0.0), b(0.0), h(0.0), anzahl(1.0), abzug(0)
{
}

// Missing fields become 0, because value() returns an empty string past the end of the list.
// "Wand:2:30:40" gives form 2, a 30 and b 40, with h, anzahl and abzug 0. With anzahl 0 the area
// is 0 too, unlike the default constructor, which starts with 1.
Teilflaeche::Teilflaeche(const QString &eintrag)
{
    const QStringList f = eintrag.split(QLatin1Char(':'));
    bezeichnung = f.value(0);
    form = ganzzahl(f.value(1));
    a = zahl(f.value(2));
    b = zahl(f.value(3));
    h = zahl(f.value(4));
    anzahl = zahl(f.value(5));
    abzug = ganzzahl(f.value(6));
}

// Field order and separator must match the constructor that reads an entry. Numbers get a decimal
// point whatever the locale, as zahl() expects when reading.
QString Teilflaeche::toString() const
{
    return QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
        .arg(bezeichnung)
        .arg(form)
        .arg(a, 0, 'g')
        .arg(b, 0, 'g')
        .arg(h, 0, 'g')
        .arg(anzahl, 0, 'g')
        .arg(abzug);
}

// Forms that use B. Display, grey background and the editable flag in FlaechenModel follow this
// answer, so it must agree with what flaeche() reads for the form.
bool Teilflaeche::mitB(int form)
{
    return form == 2 || form == 3 || form == 4 || form == 6;
}

// Forms that use H. Form 6 is in both lists and needs A, B and H, form 5 needs A and H, and forms
// 0 and 1 show neither B nor H.
bool Teilflaeche::mitH(int form)
{
    return form == 5 || form == 6;
}

// The sign from `abzug` is left out here; getSumme() applies it, so the area column shows a
// deduction as a positive number.
double Teilflaeche::flaeche() const
{
    double x = a;
    double y = b;
    if (form == 5) {
        // querschnittBerechnen takes two dimensions, so H goes in the place of B.
        y = h;
    } else if (form == 6) {
        // The mean of the two parallel sides reduces the shape to two dimensions: a 30, b 50 and h
        // 20 are passed on as 40 and 20.
        x = (a + b) / 2.0;
        y = h;
    }
    double dh = 0.0, flaeche = 0.0, umfang = 0.0;
    querschnittBerechnen(form, x, y, &dh, &flaeche, &umfang);
    if (!std::isfinite(flaeche))
        flaeche = 0.0;
    // anzahl may be a fraction: 0.5 counts half of the area, 3 counts it three times.
    return flaeche * anzahl;
}

QList<Teilflaeche> leseTeilflaechen(const QString &text)
{
    QList<Teilflaeche> liste;
    // Empty parts are skipped, so an empty text gives an empty list and a trailing semicolon adds
    // no blank entry.
    for (const QString &teil : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        liste << Teilflaeche(teil);
    return liste;
}

// --- FlaechenModel ---

FlaechenModel::FlaechenModel(const QString &e, QObject *parent)
    : QAbstractItemModel(parent), einheit(e)
{
    // The unit sets the decimals: 2 for areas and 1 for lengths in cm, none in mm, 4 and 3 for any
    // other text. The delegate allows the same number of decimals for lengths when editing.
    if (e == QLatin1String("cm")) {
        flaechenStellen = 2;
        laengenStellen = 1;
    } else if (e == QLatin1String("mm")) {
        flaechenStellen = 0;
        laengenStellen = 0;
    } else {
        flaechenStellen = 4;
        laengenStellen = 3;
    }
}

QModelIndex FlaechenModel::index(int row, int column, const QModelIndex &parent) const
{
    // The table is flat, so an index below a valid parent does not exist. The sum row passes this
    // check, because rowCount() includes it.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex FlaechenModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int FlaechenModel::rowCount(const QModelIndex &parent) const
{
    // One row more than there are areas: three areas give four rows, and an empty list still shows
    // the sum row. Code that accesses `liste` by row must therefore compare with liste.size(), not
    // with rowCount().
    return parent.isValid() ? 0 : liste.size() + 1;
}

int FlaechenModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 8;
}

bool FlaechenModel::hasChildren(const QModelIndex &parent) const
{
    // Only the invisible root has children; a tree view would otherwise offer to expand the rows.
    return !parent.isValid();
}

QVariant FlaechenModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int s = index.column();
    // Shared by the sum row and the normal rows, so that the total lines up with the areas above
    // it.
    const auto ausrichtung = [s]() -> QVariant {
        if (s >= 2 && s <= 6)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (s == 7)
            return int(Qt::AlignCenter);
        return QVariant();
    };
    // This branch has to return for each role, because liste.at() below has no entry for this row.
    if (index.row() == liste.size()) {   // Summenzeile
        switch (role) {
        case Qt::DisplayRole:
            if (s == 0)
                return tr("SUMME");
            if (s == 6)
                return zahlTextKomma(getSumme(), flaechenStellen, 0);
            return QString();
        case Qt::BackgroundRole:
            return QBrush(grau);
        case Qt::TextAlignmentRole:
            return ausrichtung();
        default:
            return QVariant();
        }
    }
    const Teilflaeche &t = liste.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (s) {
        case 0: return t.bezeichnung;
        // The range check guards the access to formNamen, since the form may come from a stored
        // text with any number in it.
        case 1: return t.form >= 0 && t.form < 7 ? formNamen[t.form] : QString();
        case 2: return zahlTextKomma(t.a, laengenStellen, 0);
        // A dimension the form does not use stays blank, but its value is kept in the entry and
        // reappears when the form is changed back.
        case 3: return Teilflaeche::mitB(t.form) ? zahlTextKomma(t.b, laengenStellen, 0) : QString();
        case 4: return Teilflaeche::mitH(t.form) ? zahlTextKomma(t.h, laengenStellen, 0) : QString();
        case 5: return zahlTextKomma(t.anzahl, 3, 0);
        case 6: return zahlTextKomma(t.flaeche(), flaechenStellen, 0);
        case 7: return t.abzug == 1 ? QStringLiteral("-") : QStringLiteral("+");
        default: return QVariant();
        }
    case Qt::EditRole:
        // The form is the one cell whose raw value differs from its text; setEditorData uses it as
        // the combo box index.
        return s == 1 ? QVariant(t.form) : QVariant();
    case Qt::FontRole:
        return s == 7 ? QVariant(QFont(QStringLiteral("Arial"), 14)) : QVariant();
    case Qt::TextAlignmentRole:
        return ausrichtung();
    case Qt::BackgroundRole:
        // Grey marks cells that cannot be typed into: area, sign, and B or H if the form has no
        // use for them. It must match flags().
        if (s == 6 || s == 7 || (s == 3 && !Teilflaeche::mitB(t.form)) || (s == 4 && !Teilflaeche::mitH(t.form)))
            return QBrush(grau);
        return QVariant();
    case Qt::SizeHintRole: {
        const QFontMetrics fm(QApplication::font());
        const int hoehe = fm.lineSpacing() + 10;
        int kopf = 0;
        // A heading can have several lines, so the widest one counts: for "Anzahl/\nAnteil" the
        // two words are measured separately.
        for (const QString &zeile : headerData(s, Qt::Horizontal).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            kopf = qMax(kopf, fm.horizontalAdvance(zeile) + 10);
        int breite;
        if (s == 0)
            breite = qMax(fm.horizontalAdvance(t.bezeichnung) + 20, kopf);
        else if (s == 1)
            breite = qMax(fm.horizontalAdvance(QStringLiteral("quadratisch")) + 20, kopf);
        else if (s <= 6)
            breite = qMax(kopf, 90);
        else
            breite = 10;
        return QSize(breite, hoehe);
    }
    default:
        return QVariant();
    }
}

// The sum row is refused, since it has no entry in `liste`. The role is ignored, so each call is
// taken as an edit.
bool FlaechenModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid() || index.row() >= liste.size())
        return false;
    Teilflaeche &t = liste[index.row()];
    const int r = index.row();
    switch (index.column()) {
    case 0:
        t.bezeichnung = value.toString();
        emit dataChanged(index, index);
        break;
    case 1:
        t.form = value.toInt();
        emit dataChanged(index, index);
        // The area follows from the form, and B and H change between blank and filled, so these
        // cells must be announced besides the edited one.
        emit dataChanged(this->index(r, 5), this->index(r, 6));
        emit dataChanged(this->index(r, 3), this->index(r, 3));
        emit dataChanged(this->index(r, 4), this->index(r, 4));
        summeGeaendert();
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        // A value that is not finite is stored as 0, the same rule zahl() applies when reading a
        // text.
        double d = value.toDouble();
        if (!std::isfinite(d))
            d = 0.0;
        (index.column() == 2 ? t.a : index.column() == 3 ? t.b : index.column() == 4 ? t.h : t.anzahl) = d;
        emit dataChanged(index, index);
        emit dataChanged(this->index(r, 5), this->index(r, 6));
        summeGeaendert();
        break;
    }
    default:
        break;
    }
    return true;
}

void FlaechenModel::summeGeaendert()
{
    // The sum row comes right after the last area, so its row number equals liste.size().
    const QModelIndex summe = index(liste.size(), 6);
    emit dataChanged(summe, summe);
}

QVariant FlaechenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        switch (section) {
        case 0: return tr("Bezeichnung");
        case 1: return tr("Form");
        case 2: return tr("A (%1)").arg(einheit);
        case 3: return tr("B (%1)").arg(einheit);
        case 4: return tr("H (%1)").arg(einheit);
        case 5: return tr("Anzahl/\nAnteil");
        case 6: return tr("Fläche(%1%2)").arg(einheit, QStringLiteral("²"));
        default: return QVariant();
        }
    }
    // Rows are numbered from 1; the last row is the sum and gets no number.
    if (section >= 0 && section < rowCount() - 1)
        return QStringLiteral("%1").arg(section + 1);
    return QVariant();
}

Qt::ItemFlags FlaechenModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // The sum row keeps the basic flags and can be selected but not edited.
    if (!index.isValid() || index.row() >= liste.size())
        return f;
    const int form = liste.at(index.row()).form;
    const int s = index.column();
    if (s == 0 || s == 1 || s == 2 || s == 5 || (s == 3 && Teilflaeche::mitB(form)) || (s == 4 && Teilflaeche::mitH(form)))
        f |= Qt::ItemIsEditable;
    return f;
}

void FlaechenModel::setFlaechen(const QList<Teilflaeche> &neu)
{
    // beginResetModel and endResetModel do not emit dataChanged. With an unchanged number of rows
    // it is sent for the whole table as well, including the sum.
    const int vorher = rowCount();
    beginResetModel();
    liste = neu;
    endResetModel();
    if (rowCount() == vorher)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void FlaechenModel::fuegeFlaecheEin(const Teilflaeche &t, int position)
{
    // A position outside the list means the end. The new area then takes the old row of the sum,
    // which moves down by one.
    if (position < 0 || position > liste.size())
        position = liste.size();
    beginInsertRows(QModelIndex(), position, position);
    liste.insert(position, t);
    endInsertRows();
}

void FlaechenModel::entferneFlaeche(int row)
{
    // This also refuses the row of the sum, which a view can pass as its current row.
    if (row < 0 || row >= liste.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    liste.removeAt(row);
    endRemoveRows();
}

void FlaechenModel::loescheAlle()
{
    beginResetModel();
    liste.clear();
    endResetModel();
}

void FlaechenModel::wechsleAbzug(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= liste.size())
        return;
    Teilflaeche &t = liste[index.row()];
    // Anything other than 1 becomes 1, and 1 becomes 0. Sign and total change but the area itself
    // does not.
    t.abzug = t.abzug == 1 ? 0 : 1;
    emit dataChanged(this->index(index.row(), 6), this->index(index.row(), 7));
    summeGeaendert();
}

double FlaechenModel::getSumme() const
{
    double summe = 0.0;
    for (const Teilflaeche &t : liste)
        summe += t.abzug == 0 ? t.flaeche() : -t.flaeche();
    // Clamped after adding up, so the order of the entries does not matter: 2 minus 5 plus 4 gives
    // 1, while 2 minus 5 alone gives 0.
    return summe < 0.0 || !std::isfinite(summe) ? 0.0 : summe;
}

QString FlaechenModel::getFlaechen() const
{
    // Counterpart of leseTeilflaechen; the sum row is not written.
    QStringList teile;
    for (const Teilflaeche &t : liste)
        teile << t.toString();
    return teile.join(QLatin1Char(';'));
}

// --- FlaechenModelItemDelegate ---

FlaechenModelItemDelegate::FlaechenModelItemDelegate(const QString &e, QObject *parent)
    : ZellenDelegate(parent), einheit(e)
{
    setObjectName(QStringLiteral("FlaechenModelItemDelegate"));
}

QWidget *FlaechenModelItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &index) const
{
    // createEditor is const, but a receiver for signals and an event filter must be non-const
    // objects.
    auto *self = const_cast<FlaechenModelItemDelegate *>(this);
    const int s = index.column();
    if (s == 0) {
        auto *le = new QLineEdit(parent);
        le->installEventFilter(self);
        return le;
    }
    if (s == 1) {
        auto *cb = new QComboBox(parent);
        // Position in the box equals the form number, which setEditorData and setModelData rely
        // on. The loop ends at the first empty name or after eight.
        for (int i = 0; i < 8 && !formNamen[i].isEmpty(); ++i)
            cb->addItem(formNamen[i]);
        // activated fires on a choice by the user, not when setEditorData sets the index from
        // code.
        connect(cb, QOverload<int>::of(&QComboBox::activated), self, &FlaechenModelItemDelegate::valueChanged);
        cb->installEventFilter(self);
        return cb;
    }
    // Area and sign get no editor: the area is computed, and the sign is switched through
    // wechsleAbzug.
    if (s < 2 || s > 5)
        return nullptr;
    auto *csb = new combospinWgt(parent);
    csb->setEinheit(QString());
    csb->setMin(0);
    if (s == 5) {
        csb->setComboWerte(QStringLiteral("0.1:1:0.1;2:10:1"));
        csb->setSpinStep(1);
        csb->setMax(500);
        csb->setMaxDecimals(3);
    } else if (einheit == QLatin1String("cm")) {
        csb->setComboWerte(QStringLiteral("5:100:5;110:200:10"));
        csb->setSpinStep(0.5);
        csb->setMax(1000);
        csb->setMaxDecimals(1);
    } else if (einheit == QLatin1String("mm")) {
        csb->setComboWerte(QStringLiteral("50:1000:50;1100:2000:100"));
        csb->setSpinStep(5);
        csb->setMax(10000);
        csb->setMaxDecimals(0);
    } else {
        csb->setComboWerte(QStringLiteral("0.05:1:0.05;1.1:10:0.1"));
        csb->setSpinStep(0.01);
        csb->setMax(500);
        csb->setMaxDecimals(3);
    }
    csb->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    zahlenfeldAnbinden(csb);
    return csb;
}

void FlaechenModelItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int s = index.column();
    if (auto *csb = qobject_cast<combospinWgt *>(editor)) {
        if (s >= 2 && s <= 5)
            csb->setWert(index.data(Qt::DisplayRole).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    } else if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        if (s == 0)
            le->setText(index.data(Qt::DisplayRole).toString());
    } else if (auto *cb = qobject_cast<QComboBox *>(editor)) {
        if (s == 1)
            cb->setCurrentIndex(index.data(Qt::EditRole).toInt());
    }
}

// Goes through setData() of the model, which stores the value and announces the cells derived from
// it.
void FlaechenModelItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    const int s = index.column();
    if (auto *csb = qobject_cast<combospinWgt *>(editor)) {
        if (s >= 2 && s <= 5)
            model->setData(index, csb->wert(), Qt::EditRole);
    } else if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        if (s == 0)
            model->setData(index, le->text(), Qt::EditRole);
    } else if (auto *cb = qobject_cast<QComboBox *>(editor)) {
        if (s == 1)
            model->setData(index, cb->currentIndex(), Qt::EditRole);
    }
}
