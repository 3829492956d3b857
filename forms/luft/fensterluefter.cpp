/*
 * Keeps a table of window ventilators, filled from a supplied catalogue file and a user file, and
 * provides the editors for its cells. The constructor reads both files into liste, with zeileVonId
 * as the lookup from id to row beside it, and pushes naechsteId past the ids it meets and past the
 * counter kept in QSettings. Edits run from the delegate's setModelData into setData, which checks
 * them and informs the views through dataChanged. Nothing reaches the disk until speichern writes
 * the user entries and the id counter.
 */
#include "luft/fensterluefter.h"

#include "kern/global.h"
#include "kern/textdatei.h"
#include "widgets/combospinwgt.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QSpinBox>

#include <climits>
#include <cmath>

namespace {

const QString flSettingsGruppe = QStringLiteral("dlgFensterLuefter");
const QString flSettingsNaechsteId = QStringLiteral("naechsteId");

// With an empty folder the bare name is returned, which resolves against the working directory;
// joining would give "/name" in the root directory instead.
QString flOrdnerDatei(const QString &ordner, const QString &name)
{
    return ordner.isEmpty() ? name : ordner + QLatin1Char('/') + name;
}

// QSettings can be neither copied nor moved. Returning it by value works because C++17 builds the
// object directly in the caller's variable.
QSettings flEinstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

} // namespace

// ---------------------------------------------------------------------------
// FensterLuefterModel
// ---------------------------------------------------------------------------

FensterLuefterModel::FensterLuefterModel(QObject *parent)
    : QAbstractTableModel(parent), naechsteId(ersteBenutzerId)
{
    // The order matters: catalogue rows come first in the table, and for an id found in both files
    // the lookup ends up at the row of the user file.
    dateiLesen(katalogDatei());
    dateiLesen(benutzerDatei());
    // Hoechste je vergebene Id dieser Installation, auch wenn ihr System
    // inzwischen entfernt ist
    QSettings s = flEinstellungen();
    s.beginGroup(flSettingsGruppe);
    // The setting holds the next free id, while idBelegt expects a used one, hence the minus 1. A
    // stored 1205 becomes idBelegt(1204), which lifts naechsteId to 1205 unless it is already
    // higher.
    idBelegt(s.value(flSettingsNaechsteId, ersteBenutzerId).toInt() - 1);
}

QString FensterLuefterModel::katalogDatei()
{
    return flOrdnerDatei(global ? global->RIniDir : QString(), QStringLiteral("fensterluefter.ini"));
}

QString FensterLuefterModel::benutzerDatei()
{
    return flOrdnerDatei(global ? global->WIniDir : QString(), QStringLiteral("userfensterluefter.ini"));
}

// Appends to liste without clearing it, so both files can be read in turn. If an id occurs twice,
// both rows stay in the table, but zeileVonId points to the later one.
void FensterLuefterModel::dateiLesen(const QString &pfad)
{
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    if (!ok)
        return;   // fehlt die Datei, bleibt die Tabelle kuerzer
    for (const FensterLuefterTyp &t : FensterLuefterListe::ausText(text)) {
        liste.append(t);
        zeileVonId.insert(t.Id, liste.size() - 1);
        idBelegt(t.Id);
    }
}

// The counter can rise but not fall, so calls may come in any order. The limit at INT_MAX avoids a
// signed overflow in id + 1.
void FensterLuefterModel::idBelegt(int id)
{
    if (id >= naechsteId)
        naechsteId = id < INT_MAX ? id + 1 : INT_MAX;
}

// Rebuilt completely, because removing a row moves the rows behind it up by one and their stored
// numbers would be wrong.
void FensterLuefterModel::indexNeu()
{
    zeileVonId.clear();
    for (int i = 0; i < liste.size(); ++i)
        zeileVonId.insert(liste.at(i).Id, i);
}

int FensterLuefterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : liste.size();
}

int FensterLuefterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

// DisplayRole and EditRole share the raw values, so editors receive numbers and not formatted
// text. UserRole returns the id in whichever column it is asked for.
QVariant FensterLuefterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= liste.size())
        return QVariant();
    const FensterLuefterTyp &t = liste.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0: return t.Typ;
        case 1: return t.Konfiguration;
        case 2: return t.Luftvolumenstrom;
        case 3: return t.Anzahl;
        default: return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int((index.column() >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (t.Anzahl > 0)   // gewaehlte Systeme heben sich ab
            return QGuiApplication::palette().brush(QPalette::AlternateBase);
        return QVariant();
    case Qt::UserRole:
        return t.Id;
    default:
        return QVariant();
    }
}

// Returns false and leaves the entry as it was when the value is unusable. The flags are not
// consulted here, which setAnzahl relies on when it sets the count of a catalogue row.
bool FensterLuefterModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= liste.size())
        return false;
    FensterLuefterTyp &t = liste[index.row()];
    switch (index.column()) {
    case 0:
        t.Typ = FensterLuefterListe::einzeilig(value.toString());
        break;
    case 1:
        t.Konfiguration = FensterLuefterListe::einzeilig(value.toString());
        break;
    case 2: {
        bool ok = false;
        const double x = value.toDouble(&ok);
        // The isfinite test is needed because NaN would pass the comparison x < 0.0.
        if (!ok || !std::isfinite(x) || x < 0.0)
            return false;
        t.Luftvolumenstrom = x;
        break;
    }
    case 3: {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < 0)
            return false;
        t.Anzahl = n;
        // die Hervorhebung gilt der ganzen Zeile
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 3));
        return true;
    }
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant FensterLuefterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case 0: return tr("Typ");
        case 1: return tr("Konfiguration");
        case 2: return tr("Luftvolumenstrom m³/h");
        case 3: return tr("Anzahl der Fenster");
        default: break;
        }
    }
    if (orientation == Qt::Vertical && role == Qt::ForegroundRole && section >= 0 && section < liste.size()
        && liste.at(section).Id >= ersteBenutzerId)
        return QColor(Qt::blue);   // eigene Systeme
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FensterLuefterModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // In catalogue rows just the count can be edited; rows with an id from ersteBenutzerId on are
    // editable in all four columns.
    if (!index.isValid() || index.row() >= liste.size())
        return f;
    if (index.column() == 3 || liste.at(index.row()).Id >= ersteBenutzerId)
        f |= Qt::ItemIsEditable;
    return f;
}

// An unknown id is skipped silently, for example when a room names a system that has since been
// removed. Going through setData keeps the check for negative counts and the repainting of the
// row.
void FensterLuefterModel::setAnzahl(int id, int anzahl)
{
    const auto it = zeileVonId.constFind(id);
    if (it == zeileVonId.cend())
        return;
    setData(index(*it, 3), anzahl, Qt::EditRole);
}

QList<FensterLuefterTyp> FensterLuefterModel::gewaehlteTypen() const
{
    QList<FensterLuefterTyp> gewaehlt;
    for (const FensterLuefterTyp &t : liste)
        if (t.Anzahl > 0)
            gewaehlt.append(t);
    return gewaehlt;
}

// Takes the id and marks it as used at once: with naechsteId at 1205 the new row gets 1205 and the
// next one 1206. The row goes to the end, so existing row numbers stay valid.
void FensterLuefterModel::neuerTyp()
{
    FensterLuefterTyp t;
    t.Id = naechsteId;
    idBelegt(t.Id);
    beginInsertRows(QModelIndex(), liste.size(), liste.size());
    liste.append(t);
    zeileVonId.insert(t.Id, liste.size() - 1);
    endInsertRows();
}

void FensterLuefterModel::entferneTyp(int row)
{
    if (row < 0 || row >= liste.size())
        return;
    // Die Id bleibt vergeben: ein Raum, der sie nennt, bekaeme sonst ein
    // fremdes System.
    beginRemoveRows(QModelIndex(), row, row);
    // The lookup is renewed before endRemoveRows, because views react to that call and may query
    // the model at once.
    liste.removeAt(row);
    indexNeu();
    endRemoveRows();
}

// The counter is stored before the file is written and regardless of the outcome, so ids already
// handed out stay used even if writing fails. The result and fehler speak for the text file alone.
bool FensterLuefterModel::speichern(QString *fehler)
{
    const QString text = FensterLuefterListe::benutzerText(liste);
    QSettings s = flEinstellungen();
    s.beginGroup(flSettingsGruppe);
    s.setValue(flSettingsNaechsteId, naechsteId);

    const QString pfad = benutzerDatei();
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    return schreibeTextDatei(pfad, text, fehler);
}

// ---------------------------------------------------------------------------
// FensterLuefterDelegate
// ---------------------------------------------------------------------------

FensterLuefterDelegate::FensterLuefterDelegate(QObject *parent)
    : ZellenDelegate(parent)
{
}

QWidget *FensterLuefterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    // createEditor is const in Qt's interface, but the event filter and the connection need a
    // non-const receiver.
    auto *ich = const_cast<FensterLuefterDelegate *>(this);
    if (index.column() == 2) {
        auto *csb = zahlenfeld(parent, QStringLiteral("0:1.6:0.1;1.8:10:0.2"), 0.05, 0.0, 200.0, 2);
        zahlenfeldAnbinden(csb);
        return csb;
    }
    if (index.column() == 3) {
        // A QSpinBox without an explicit range runs from 0 to 99, so it cannot deliver the
        // negative counts that setData refuses.
        auto *sb = new QSpinBox(parent);
        sb->installEventFilter(ich);
        connect(sb, QOverload<int>::of(&QSpinBox::valueChanged), ich, &FensterLuefterDelegate::valueChanged);
        return sb;
    }
    return QItemDelegate::createEditor(parent, option, index);
}

void FensterLuefterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() == 2) {
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            csb->setWert(index.data(Qt::EditRole).toDouble());
        return;
    }
    if (index.column() == 3) {
        if (auto *sb = qobject_cast<QSpinBox *>(editor)) {
            // Without the blocker, loading the stored count would fire valueChanged and look like
            // input by the user.
            const QSignalBlocker sperre(sb);
            sb->setValue(index.data(Qt::EditRole).toInt());
        }
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

// The result of setData is ignored: a refused value leaves the model at its old one. Typ and
// Konfiguration take the standard path of QItemDelegate.
void FensterLuefterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    if (index.column() == 2) {
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            model->setData(index, csb->wert(), Qt::EditRole);
        return;
    }
    if (index.column() == 3) {
        if (auto *sb = qobject_cast<QSpinBox *>(editor))
            model->setData(index, sb->value(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}
