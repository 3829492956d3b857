#include "aufbau/schichtenmodel.h"

#include <cmath>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QSize>
#include <QStringList>

#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"

namespace {

// Dicke und Lambda: hoechstens 6 gueltige Stellen, ohne Nullen am Ende
QString zahlFeld(double x)
{
    return QString::number(x, 'g', 6);
}

// Breiteste Zeile eines (mehrzeiligen) Spaltenkopfs
int kopfBreite(const QFontMetrics &fm, const QString &kopf)
{
    int breite = 0;
    const QStringList zeilen = kopf.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &z : zeilen)
        breite = qMax(breite, fm.horizontalAdvance(z));
    return breite;
}

} // namespace

Schicht::Schicht()
    : Index(-1),
      Dicke(0.0),
      Lambda(-1.0),
      Anbauwand(false)
{
}

QString Schicht::wandMarke()
{
    return QStringLiteral("Anbauwand");
}

Schicht::Schicht(const QString &text)
    : Schicht()
{
    // Felder nach Position zwischen ":"; nach dem fuenften (der Marke der
    // Anbauwand) wird nichts gelesen.
    const QStringList felder = text.split(QLatin1Char(':'));
    Bezeichnung = felder.value(0);
    Dicke = Schluessel::zahlAusText(felder.value(1));      // fehlt/unlesbar: 0
    Index = Schluessel::ganzzahlAusText(felder.value(2));  // fehlt/unlesbar: 0
    const QString lambda = felder.value(3);
    // Leeres oder fehlendes viertes Feld: keine Waermeleitfaehigkeit (-1),
    // unlesbares: 0.
    Lambda = lambda.isEmpty() ? -1.0 : Schluessel::zahlAusText(lambda);
    Anbauwand = felder.value(4).trimmed() == wandMarke();
}

QString Schicht::alsText() const
{
    QString name = Bezeichnung;
    name.replace(QLatin1Char(':'), QLatin1Char(','));
    name.replace(QLatin1Char(';'), QLatin1Char(','));
    QString text = QStringLiteral("%1:%2:%3").arg(name, zahlFeld(Dicke), QString::number(Index));
    if (Lambda != -1.0)
        text += QStringLiteral(":%1").arg(zahlFeld(Lambda));
    if (Anbauwand)
        text += (Lambda != -1.0 ? QStringLiteral(":") : QStringLiteral("::")) + wandMarke();
    return text;
}

QList<Schicht> schichtenAusAufbau(const QString &aufbau)
{
    QList<Schicht> liste;
    const QStringList teile = aufbau.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &teil : teile)
        liste.append(Schicht(teil));
    return liste;
}

SchichtenModel::SchichtenModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

QModelIndex SchichtenModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= liste.size() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex SchichtenModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int SchichtenModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : liste.size();
}

int SchichtenModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return wandSpalte ? 3 : 2;
}

void SchichtenModel::setMitWand(bool mitWand)
{
    if (mitWand == wandSpalte)
        return;
    beginResetModel();
    wandSpalte = mitWand;
    endResetModel();
}

bool SchichtenModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid();
}

QVariant SchichtenModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= liste.size())
        return QVariant();
    const Schicht &s = liste.at(index.row());
    const int spalte = index.column();
    if (spalte == SpalteAnbauwand && wandSpalte) {
        // Ein Kaestchen je Schicht: gehoert sie zur Anbauwand?
        if (role == Qt::CheckStateRole)
            return s.Anbauwand ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::ToolTipRole)
            return tr("Schicht der Anbauwand: an ihrer Fläche zur Wärmequelle wird die Temperatur der "
                      "Anbauwand mit der zulässigen verglichen");
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QVariant();
    }
    if (spalte != 0 && spalte != 1)
        return QVariant();

    switch (role) {
    case Qt::DisplayRole:
        return spalte == 0 ? QVariant(s.Bezeichnung) : QVariant(zahlAnzeige(s.Dicke));
    case Qt::TextAlignmentRole:
        return spalte == 0 ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                           : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::SizeHintRole: {
        // Pixel, mit der Schrift der Anwendung gemessen (die es nur mit
        // einer QGuiApplication gibt)
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QVariant();
        const QFontMetrics fm(QGuiApplication::font());
        const int kopf = kopfBreite(fm, headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString()) + 10;
        const int hoehe = fm.height() + 10;
        if (spalte == 0)
            return QSize(qMax(fm.horizontalAdvance(s.Bezeichnung) + 40, kopf), hoehe);
        return QSize(qMax(kopf, 90), hoehe);
    }
    default:
        return QVariant();
    }
}

bool SchichtenModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= liste.size())
        return false;
    if (index.column() == SpalteAnbauwand && wandSpalte) {
        if (role != Qt::CheckStateRole)
            return false;
        liste[index.row()].Anbauwand = value.toInt() == Qt::Checked;
        emit dataChanged(index, index);
        return true;
    }
    // Sonst ist nur die Dicke editierbar; die Rolle spielt keine Rolle.
    if (index.column() != 1)
        return false;
    bool ok = false;
    const double dicke = value.toDouble(&ok);
    liste[index.row()].Dicke = ok && std::isfinite(dicke) ? dicke : 0.0;
    emit dataChanged(index, index);
    return true;
}

QVariant SchichtenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section == 0)
            return tr("Material");
        if (section == 1)
            return tr("Dicke(mm)");
        if (section == SpalteAnbauwand && wandSpalte)
            return tr("Anbauwand");
        return QVariant();
    }
    return QStringLiteral("%1").arg(section + 1);
}

Qt::ItemFlags SchichtenModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    if (index.column() == 1)
        f |= Qt::ItemIsEditable;
    if (index.column() == SpalteAnbauwand)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void SchichtenModel::setSchichten(const QList<Schicht> &neu)
{
    beginResetModel();
    liste = neu;
    endResetModel();
}

void SchichtenModel::insertSchicht(const Schicht &schicht, int row)
{
    if (row < 0 || row > liste.size())
        row = liste.size();
    beginInsertRows(QModelIndex(), row, row);
    liste.insert(row, schicht);
    endInsertRows();
}

void SchichtenModel::removeSchicht(int row)
{
    if (row < 0 || row >= liste.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    liste.removeAt(row);
    endRemoveRows();
}
