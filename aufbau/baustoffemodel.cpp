#include "aufbau/baustoffemodel.h"

#include "aufbau/normbaustoff.h"
#include "aufbau/schichtenmodel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMimeData>

BaustoffeModel::BaustoffeModel(QObject *parent)
    : QStandardItemModel(0, 1, parent), maxBreite(50)
{
}

QVariant BaustoffeModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::SizeHintRole && index.isValid())
        return QSize(maxBreite, QFontMetrics(QApplication::font()).lineSpacing() + 6);
    return QStandardItemModel::data(index, role);
}

QStringList BaustoffeModel::mimeTypes() const
{
    return QStandardItemModel::mimeTypes() << QStringLiteral("text/baustoff");
}

QMimeData *BaustoffeModel::mimeData(const QModelIndexList &indexes) const
{
    QMimeData *d = QStandardItemModel::mimeData(indexes);
    if (d && !indexes.isEmpty())
        d->setData(QStringLiteral("text/baustoff"), indexes.first().data(AufbauRolle::Eintrag).toString().toUtf8());
    return d;
}

bool BaustoffeModel::addBaustoff(const NormBaustoff &b)
{
    const int zeile = rowCount();
    if (!insertRow(zeile))
        return false;
    const QModelIndex i = index(zeile, 0);
    setData(i, b.Bezeichnung, Qt::DisplayRole);
    const double dicke = b.StdDicke < 0.0 ? 0.0 : b.StdDicke;
    setData(i, QStringLiteral("%1:%2:%3").arg(b.Bezeichnung, QString::number(dicke, 'g', 6)).arg(b.Index),
            AufbauRolle::Eintrag);
    setData(i, b.toolTip(), Qt::ToolTipRole);
    if (b.userBaustoff) {
        QFont f = QApplication::font();
        f.setUnderline(true);
        f.setItalic(true);
        setData(i, f, Qt::FontRole);
    }
    const int breite = QFontMetrics(QApplication::font()).horizontalAdvance(b.Bezeichnung) + 40;
    maxBreite = qMax(maxBreite, breite);
    return true;
}

QModelIndex BaustoffeModel::sucheIndex(int idx) const
{
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex i = index(r, 0);
        const QStringList felder = i.data(AufbauRolle::Eintrag).toString().split(QLatin1Char(':'));
        bool ok = false;
        if (felder.size() >= 3 && felder.at(2).toInt(&ok) == idx && ok)
            return i;
    }
    return QModelIndex();
}

QModelIndex BaustoffeModel::sucheEintrag(const NormBaustoff &b) const
{
    const QString gesucht = QStringLiteral("%1:0:%2").arg(b.Bezeichnung).arg(b.Index);
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex i = index(r, 0);
        if (i.data(AufbauRolle::Eintrag).toString() == gesucht)
            return i;
    }
    return QModelIndex();
}

// ---------------------------------------------------------------------------

SchichtVorgabeModel::SchichtVorgabeModel(QObject *parent)
    : QStandardItemModel(0, 1, parent)
{
}

QStringList SchichtVorgabeModel::mimeTypes() const
{
    return QStandardItemModel::mimeTypes() << QStringLiteral("text/vorgabe");
}

QMimeData *SchichtVorgabeModel::mimeData(const QModelIndexList &indexes) const
{
    QMimeData *d = QStandardItemModel::mimeData(indexes);
    if (d && !indexes.isEmpty())
        d->setData(QStringLiteral("text/vorgabe"), indexes.first().data(AufbauRolle::Eintrag).toString().toUtf8());
    return d;
}

bool SchichtVorgabeModel::addVorgabe(const QString &aufbau)
{
    for (int r = 0; r < rowCount(); ++r)
        if (index(r, 0).data(AufbauRolle::Eintrag).toString() == aufbau)
            return false;
    QString anzeige;
    const QStringList teile = aufbau.split(QLatin1Char(';'));
    for (const QString &teil : teile) {
        if (!anzeige.isEmpty())
            anzeige += QLatin1Char('\n');
        anzeige += teil.section(QLatin1Char(':'), 1, 1) + QStringLiteral(" mm  ") + teil.section(QLatin1Char(':'), 0, 0);
        // Die Schichten der Anbauwand sind in der Vorgabe zu erkennen
        if (Schicht(teil).Anbauwand)
            anzeige += tr(" (Anbauwand)");
    }
    const int zeile = rowCount();
    if (!insertRow(zeile))
        return false;
    setData(index(zeile, 0), aufbau, AufbauRolle::Eintrag);
    setData(index(zeile, 0), anzeige, Qt::DisplayRole);
    return true;
}
