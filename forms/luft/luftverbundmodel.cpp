/*
 * Presents the rooms of the combustion air network as a table turned on its side: a column is a
 * room, a row is a property, and column 0 is the root. raeume holds pointers into the project's
 * tree, so access goes through raum(), which hands out nothing once the tree has changed and
 * queues a rebuild instead. Edits run from the delegate's editors through setData into the VLRaum;
 * raumGeaendert then recalculates the room and the network and informs the views. A new room name
 * skips the calculation.
 */
#include "luft/luftverbundmodel.h"

#include "datensaetze/luftverbund.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "luft/luftressourcen.h"
#include "widgets/combospinwgt.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Entry i is the title of row i, so the order has to follow the row constants of the model. The
// macro merely marks the texts for translation; headerData translates them when asked, which lets
// a change of language take effect.
const char *const lvbZeilenTitel[LuftverbundModel::anzahlZeilen] = {
    QT_TRANSLATE_NOOP("LuftverbundModel", "Raum"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Verbindung zum\nVerbrennungsluftverbund"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Fenster/Tür ins Freie"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Raumvolumen (m³)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Luftvolumenstrom\ndurch Infiltration (m³/h)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Zuluft vom Freien"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Zuluftvolumenstrom (m³/h)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Verfügbarer Luftvolumenstrom (m³/h)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Abluft ins Freie"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Abluftvolumenstrom (m³/h)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Zusätzliche Feuerstätten (m³/h)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Benötigter Luftvolumenstrom (m³/h)"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Raumbilanz"),
    QT_TRANSLATE_NOOP("LuftverbundModel", "Schadgasverdünnung"),
};

// Bilder der Tuerarten (Index = Verbindung)
const char *const lvbTuerBilder[] = {
    ":/images/TuerMitDiechtungUngekuerzt48.png",
    ":/images/TuerMitDiechtungGekuerzt48.png",
    ":/images/TuerMitDiechtungGekuerzt148.png",
    ":/images/TuerOhneDiechtungUngekuerzt48.png",
    ":/images/TuerOhneDiechtungGekuerzt48.png",
    ":/images/TuerMit150Oeffnung48.png",
    ":/images/TuerMit2X150Oeffnung48.png",
    ":/images/TuerNichtVorhanden48.png",
};
// Upper limit for Verbindung as an index into the pictures; a plain array has no bounds check of
// its own.
constexpr int lvbAnzahlTuerBilder = int(sizeof(lvbTuerBilder) / sizeof(lvbTuerBilder[0]));

// Zahl mit 0 oder 1 Nachkommastelle, Dezimalkomma
QString lvbEineStelle(double x)
{
    return zahlTextKomma(x, 1, 0);
}

// Auswahltexte bis zum leeren Abschlusseintrag
int lvbAnzahlArten(const QStringList &liste)
{
    // A list of "a", "b" and an empty entry counts 2. Without an empty entry the whole list
    // counts.
    const int n = liste.indexOf(QString());
    return n < 0 ? liste.size() : n;
}

// Mengen aus der Tabelle: endlich und nicht negativ
bool lvbMengeLesen(const QVariant &v, double &wert)
{
    // On failure wert stays untouched, so setData can pass a field of the room directly. NaN would
    // slip through x < 0.0, hence isfinite.
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok || !std::isfinite(x) || x < 0.0)
        return false;
    wert = x;
    return true;
}

// Accepts 0 to anzahl - 1 and leaves wert alone otherwise. This also turns away the -1 that a
// combo box reports when nothing is selected.
bool lvbAuswahlLesen(const QVariant &v, int anzahl, int &wert)
{
    bool ok = false;
    const int x = v.toInt(&ok);
    if (!ok || x < 0 || x >= anzahl)
        return false;
    wert = x;
    return true;
}

// Volumen aus Raummassen (Laenge x Breite oder Flaeche, mal Hoehe)?
bool lvbVolumenAusMassen(const VLRaum *r)
{
    // Written as a negated comparison so that NaN counts as missing too.
    if (!(r->Hoehe > 0.0))
        return false;
    if (r->FlaecheEingabe)
        return r->Flaeche > 0.0;
    return r->Breite > 0.0 && r->Laenge > 0.0;
}

// Schluessel der Datei zu den Zeilen, in die der Anwender etwas eingibt
const char *lvbSchluessel(int zeile)
{
    // Rows with calculated values, and the row of the additional fireplaces, have no single key
    // and yield nullptr; data() then returns an empty value for DateiwertRolle.
    switch (zeile) {
    case LuftverbundModel::ZeileRaum: return "Bezeichnung";
    case LuftverbundModel::ZeileVerbindung: return "Verbindung";
    case LuftverbundModel::ZeileKontaktFrei: return "KontaktFrei";
    case LuftverbundModel::ZeileVolumen: return "Volumen";
    case LuftverbundModel::ZeileZuluft: return "Zuluft";
    case LuftverbundModel::ZeileZuluftMenge: return "ZuluftMenge";
    case LuftverbundModel::ZeileAbluft: return "Abluft";
    case LuftverbundModel::ZeileAbluftMenge: return "AbluftMenge";
    default: return nullptr;
    }
}

// Der wievielte Block "<VLRaum>" der Datei: die Raeume stehen in Vorordnung
int lvbBlockNummer(const VLRaum *raum)
{
    // Walks the tree with a stack of its own; the children are pushed in reverse so that the first
    // child is taken next. For a root with children A and B, and C below A, the numbers are root
    // 0, A 1, C 2, B 3. The columns run level by level (root, A, B, C), so a column number cannot
    // stand in for the block number. A root must exist, which holds for rooms obtained through
    // raum().
    int n = 0;
    QList<const VLRaum *> offen{Projekt::instanz()->luftverbund.wurzel()};
    while (!offen.isEmpty()) {
        const VLRaum *r = offen.takeLast();
        if (r == raum)
            return n;
        ++n;
        for (int i = r->children.size() - 1; i >= 0; --i)
            offen.append(r->children.at(i));
    }
    return -1;
}

} // namespace

// ---------------------------------------------------------------------------
// LuftverbundModel
// ---------------------------------------------------------------------------

LuftverbundModel::LuftverbundModel(QObject *parent)
    : QAbstractItemModel(parent), verbund(nullptr), stand(0), erneuerungAngefordert(false)
{
    initLuftRessourcen();   // Bilder der Tueren und Fenster
    listeAufbauen();
}

// Sends no signals, so once views are attached it has to run inside a model reset, as
// aktualisieren does. The project's address and stamp are recorded before the test for a missing
// root, so that an empty network also counts as current and does not ask for rebuilds.
void LuftverbundModel::listeAufbauen()
{
    raeume.clear();
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    verbund = &v;
    stand = v.baumStand();
    erneuerungAngefordert = false;
    if (!v.wurzel())
        return;
    // Ebene fuer Ebene: erst alle Kinder der Wurzel, dann deren Kinder
    raeume.append(v.wurzel());
    // The list grows while it is being walked, therefore size() is read anew in each pass. With
    // children A and B, pass 0 appends both, pass 1 appends the children of A, pass 2 those of B.
    for (int i = 0; i < raeume.size(); ++i)
        raeume += raeume.at(i)->children;
}

// A full reset, because rooms may have been added, removed or moved. Existing indexes become
// invalid, and views lose their selection and current cell.
void LuftverbundModel::aktualisieren()
{
    beginResetModel();
    listeAufbauen();
    endResetModel();
}

// The address is compared as well as the stamp, since the tree of another project could happen to
// carry the same stamp.
bool LuftverbundModel::istAktuell() const
{
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    return verbund == &v && v.baumStand() == stand;
}

// Called from within data() and flags(), possibly while a view is painting, where a reset would
// pull the model from under it. The queued call delays it until control is back in the event loop.
// The flag keeps many cells from queuing many resets; listeAufbauen clears it. The slot is found
// by its name as text, so renaming aktualisieren means changing the string too.
void LuftverbundModel::erneuernAnfordern() const
{
    if (erneuerungAngefordert)
        return;
    erneuerungAngefordert = true;
    QMetaObject::invokeMethod(const_cast<LuftverbundModel *>(this), "aktualisieren", Qt::QueuedConnection);
}

// The one place that turns an index into a room. After a change of the tree the stored pointers
// may refer to deleted rooms, so they are not touched and nullptr is returned until the rebuild
// has run. Callers have to expect nullptr even for an index that looks valid.
VLRaum *LuftverbundModel::raum(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.column() < 0 || index.column() >= raeume.size())
        return nullptr;
    if (!istAktuell()) {
        erneuernAnfordern();
        return nullptr;
    }
    return raeume.at(index.column());
}

// Returns the cell in the name row of the room's column. While the list is out of date the result
// is an invalid index, and unlike raum() no rebuild is requested.
QModelIndex LuftverbundModel::indexVon(const VLRaum *r) const
{
    if (!r || !istAktuell())
        return QModelIndex();
    // The const_cast merely satisfies the element type of the list; the pointer is compared, not
    // written through.
    const int spalte = raeume.indexOf(const_cast<VLRaum *>(r));
    return spalte < 0 ? QModelIndex() : createIndex(ZeileRaum, spalte);
}

QModelIndex LuftverbundModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= anzahlZeilen || column < 0 || column >= raeume.size())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex LuftverbundModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LuftverbundModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : anzahlZeilen;
}

// Reports the old number of columns until a pending rebuild has run. The cells stay empty in the
// meantime, since raum() returns nullptr for them.
int LuftverbundModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : raeume.size();
}

QVariant LuftverbundModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < anzahlZeilen)
        return tr(lvbZeilenTitel[section]);
    return QVariant();
}

QVariant LuftverbundModel::data(const QModelIndex &index, int role) const
{
    const VLRaum *r = raum(index);
    if (!r)
        return QVariant();
    const int zeile = index.row();
    const bool wurzel = index.column() == 0;

    switch (role) {
    case Qt::DisplayRole:
        switch (zeile) {
        case ZeileRaum: return r->Bezeichnung;
        case ZeileVolumen: return lvbEineStelle(r->Volumen);
        case ZeileInfiltration: return lvbEineStelle(r->infiltration);
        case ZeileVorhanden: return lvbEineStelle(r->vorhanden);
        case ZeileBenoetigt: return lvbEineStelle(r->benoetigt);
        // value() returns an empty text for an index outside the list, so an unexpected kind
        // leaves the cell blank instead of ending in an invalid access.
        case ZeileZuluft: return vlbZuluftArten.value(r->Zuluft);
        case ZeileAbluft: return vlbAbluftArten.value(r->Abluft);
        case ZeileZuluftMenge:
            if (r->Zuluft == 0)
                return QString();
            // Kinds 1 and 4 without an amount, and kind 3 without a window area, still lack their
            // input, so the cell asks for a click. Kind 2 is typed directly into the cell and
            // therefore shows its 0.
            if (((r->Zuluft == 1 || r->Zuluft == 4) && r->ZuluftMenge == 0.0)
                || (r->Zuluft == 3 && r->FensterBreite * r->FensterHoehe == 0.0))
                return tr("Klicken für Eingabe");
            return lvbEineStelle(r->ZuluftMenge);
        case ZeileAbluftMenge:
            return r->Abluft > 0 ? lvbEineStelle(r->AbluftMenge) : QString();
        case ZeileZusFst: {
            const double bedarf = r->luftBedarfZusFst();
            return bedarf != 0.0 ? lvbEineStelle(bedarf) : QStringLiteral("-");
        }
        case ZeileBilanz:
            // The sign moves into the wording: -12.5 reads as a shortfall of 12,5 m³/h. Exactly 0
            // counts as a surplus, the same limit as for the colour in ForegroundRole.
            if (r->Bilanz >= 0.0)
                return tr("Überschuss: %1 m³/h").arg(lvbEineStelle(r->Bilanz));
            return tr("Fehlmenge: %1 m³/h").arg(lvbEineStelle(-r->Bilanz));
        case ZeileSchutzziel1: {
            const QString kw = zahlAnzeige(r->Schutzziel1Leistung);
            const QString m3 = zahlAnzeige(r->Schutzziel1Volumen);
            // Three states: 0 is not fulfilled, 1 is fulfilled, other values mean not applicable.
            // ForegroundRole uses the same split for red, green and grey.
            if (r->Schutzziel1 == 0)
                return tr("NICHT erfüllt (%1kW>%2m³)").arg(kw, m3);
            if (r->Schutzziel1 == 1)
                return tr("erfüllt (%1kW<=%2m³)").arg(kw, m3);
            return tr("entfällt");
        }
        default:
            return QVariant();
        }

    case Qt::DecorationRole:
        // The root is the network's starting point and has no door leading to a parent, so its
        // cell stays without a picture.
        if (zeile == ZeileVerbindung && !wurzel && r->Verbindung >= 0 && r->Verbindung < lvbAnzahlTuerBilder)
            return QPixmap(QString::fromLatin1(lvbTuerBilder[r->Verbindung]));
        if (zeile == ZeileKontaktFrei)
            return QPixmap(r->KontaktFrei ? QStringLiteral(":/images/FensterVorhanden.png")
                                          : QStringLiteral(":/images/FensterNichtVorhanden.png"));
        return QVariant();

    case Qt::EditRole:
        // The name has no EditRole value here; the delegate's setEditorData fetches it through
        // DisplayRole.
        switch (zeile) {
        case ZeileVolumen: return r->Volumen;
        case ZeileZuluft: return r->Zuluft;
        case ZeileZuluftMenge: return r->ZuluftMenge;
        case ZeileAbluft: return r->Abluft;
        case ZeileAbluftMenge: return r->AbluftMenge;
        default: return QVariant();
        }

    case Qt::ToolTipRole:
        if (zeile == ZeileVerbindung && !wurzel)
            return vlbVerbindungen.value(r->Verbindung);
        if (zeile == ZeileKontaktFrei)
            return r->KontaktFrei ? tr("vorhanden") : tr("nicht vorhanden");
        if (zeile == ZeileZusFst)
            return r->textZusFst();
        return QVariant();

    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);

    case Qt::BackgroundRole: {
        // Shading marks cells that take no input: calculated rows, the door of the root, and
        // amounts whose kind is 0 and which therefore do not apply.
        const bool schattiert = (zeile == ZeileVerbindung && wurzel) || zeile == ZeileInfiltration
                                || zeile == ZeileVorhanden || zeile == ZeileBenoetigt || zeile == ZeileBilanz
                                || zeile == ZeileSchutzziel1 || (zeile == ZeileZuluftMenge && r->Zuluft == 0)
                                || (zeile == ZeileAbluftMenge && r->Abluft == 0);
        if (schattiert)
            return QGuiApplication::palette().brush(QPalette::AlternateBase);
        return QVariant();
    }

    case Qt::ForegroundRole:
        switch (zeile) {
        case ZeileVolumen:
        case ZeileZuluft:
        case ZeileZuluftMenge:
        case ZeileAbluft:
        case ZeileAbluftMenge:
        case ZeileZusFst:
            return QColor(Qt::blue);
        case ZeileBilanz:
            return QColor(r->Bilanz >= 0.0 ? Qt::darkGreen : Qt::darkRed);
        case ZeileSchutzziel1:
            if (r->Schutzziel1 == 0)
                return QColor(Qt::darkRed);
            if (r->Schutzziel1 == 1)
                return QColor(Qt::darkGreen);
            return QColor(Qt::gray);
        default:
            return QVariant();
        }

    case Qt::SizeHintRole: {
        const QFontMetrics fm(QApplication::font());
        // A long balance text sets the common base width of the columns. Longer contents are
        // widened by the delegate's sizeHint.
        const int breite = fm.horizontalAdvance(QStringLiteral("Überschuss: 99999.9 m³/h"));
        if (zeile == ZeileVerbindung)
            return QSize(breite, 52);
        if (zeile == ZeileKontaktFrei)
            return QSize(breite, 30);
        return QSize(breite, fm.height());
    }

    case Qt::UserRole:
        // Tells the delegate whether the volume follows from the room's dimensions; createEditor
        // then puts the field into calculator mode.
        if (zeile == ZeileVolumen)
            return lvbVolumenAusMassen(r);
        return QVariant();

    case Projekt::DateiwertRolle: {
        // The result names the place of the value in the project file, for example VLRaum[2] and
        // Volumen. The number comes from the file's order of the blocks and not from the column.
        const char *schluessel = lvbSchluessel(zeile);
        const int block = lvbBlockNummer(r);
        if (!schluessel || block < 0)
            return QVariant();
        return QStringList{QStringLiteral("VLRaum[%1]").arg(block), QLatin1String(schluessel)};
    }

    default:
        return QVariant();
    }
}

// Door, window and additional fireplaces are accepted by setData but get no edit flag, so views
// open no editor for them and the change has to come from elsewhere.
Qt::ItemFlags LuftverbundModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    const VLRaum *r = raum(index);
    if (!r)
        return f;
    switch (index.row()) {
    case ZeileRaum:
    case ZeileVolumen:
    case ZeileZuluft:
    case ZeileAbluft:
        f |= Qt::ItemIsEditable;
        break;
    case ZeileZuluftMenge:
        // For the other kinds the amount is not typed into the cell, so no editor may open there.
        if (r->Zuluft == 2)   // Geblaese: der Luftstrom wird eingetippt
            f |= Qt::ItemIsEditable;
        break;
    case ZeileAbluftMenge:
        if (r->Abluft > 0)
            f |= Qt::ItemIsEditable;
        break;
    default:
        break;
    }
    return f;
}

// Returns true once the value has been taken over; a refused value leaves the room unchanged and
// triggers no calculation. The role is ignored, and the edit flags are not checked, so callers may
// also set amounts whose cell is not editable.
bool LuftverbundModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    VLRaum *r = raum(index);
    if (!r)
        return false;
    switch (index.row()) {
    case ZeileRaum:
        // Nur der Name: keine Neuberechnung
        r->Bezeichnung = value.toString();
        emit dataChanged(index, index);
        return true;
    case ZeileVerbindung: {
        int v = 0;
        if (!lvbAuswahlLesen(value, lvbAnzahlArten(vlbVerbindungen), v))
            return false;
        r->Verbindung = v;
        break;
    }
    case ZeileKontaktFrei: {
        bool ok = false;
        const int v = value.toInt(&ok);
        if (!ok)
            return false;
        // Any number other than 0 is stored as 1, so the field holds just these two values.
        r->KontaktFrei = v != 0 ? 1 : 0;
        break;
    }
    case ZeileVolumen:
        if (!lvbMengeLesen(value, r->Volumen))
            return false;
        break;
    case ZeileZuluftMenge:
        if (!lvbMengeLesen(value, r->ZuluftMenge))
            return false;
        break;
    case ZeileAbluftMenge:
        if (!lvbMengeLesen(value, r->AbluftMenge))
            return false;
        break;
    case ZeileZusFst:
        break;   // nichts zu speichern, nur neu rechnen
    case ZeileZuluft: {
        int v = 0;
        if (!lvbAuswahlLesen(value, lvbAnzahlArten(vlbZuluftArten), v))
            return false;
        r->Zuluft = v;
        // For these two kinds an amount left over from the previous kind must not remain: 0 has no
        // supply air, and with 2 the user types a new figure. For other kinds the stored amount is
        // left alone at this point.
        if (v == 0 || v == 2)
            r->ZuluftMenge = 0.0;
        raumGeaendert(index);
        // raumGeaendert reports the edited cell and the results, but not the amount row. Its text,
        // shading and edit flag depend on the kind just chosen, so it needs a signal of its own.
        const QModelIndex menge = createIndex(ZeileZuluftMenge, index.column());
        emit dataChanged(menge, menge);
        return true;
    }
    case ZeileAbluft: {
        int v = 0;
        if (!lvbAuswahlLesen(value, lvbAnzahlArten(vlbAbluftArten), v))
            return false;
        r->Abluft = v;
        // Without exhaust air the amount must not go on counting. Changing between kinds above 0
        // keeps the figure already entered.
        if (v == 0)
            r->AbluftMenge = 0.0;
        raumGeaendert(index);
        const QModelIndex menge = createIndex(ZeileAbluftMenge, index.column());
        emit dataChanged(menge, menge);
        return true;
    }
    default:
        return false;
    }
    raumGeaendert(index);
    return true;
}

// The room is calculated first, then the whole network, and the signals follow after both, so that
// views fetch finished figures. The dataChanged signals cover the column of the edited room;
// changed() informs listeners outside the table.
void LuftverbundModel::raumGeaendert(const QModelIndex &index)
{
    VLRaum *r = raum(index);
    if (!r)
        return;
    r->berechnen();
    Projekt::instanz()->luftverbund.berechnen(false);
    const int c = index.column();
    emit dataChanged(index, index);
    emit dataChanged(createIndex(ZeileVorhanden, c), createIndex(ZeileVorhanden, c));
    // The range runs down the column, so the exhaust and fireplace rows lying between the two are
    // refreshed as well.
    emit dataChanged(createIndex(ZeileVorhanden, c), createIndex(ZeileBenoetigt, c));
    emit dataChanged(createIndex(ZeileBilanz, c), createIndex(ZeileBilanz, c));
    emit dataChanged(createIndex(ZeileSchutzziel1, c), createIndex(ZeileSchutzziel1, c));
    emit changed();
}

// ---------------------------------------------------------------------------
// LuftverbundItemDelegate
// ---------------------------------------------------------------------------

LuftverbundItemDelegate::LuftverbundItemDelegate(QObject *parent)
    : ZellenDelegate(parent)
{
}

// Rows without a case return nullptr, which means no editor opens. The view owns the editor
// through parent, so the delegate keeps no pointer to it and finds it again through sender().
QWidget *LuftverbundItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                               const QModelIndex &index) const
{
    auto *ich = const_cast<LuftverbundItemDelegate *>(this);
    switch (index.row()) {
    case LuftverbundModel::ZeileRaum: {
        auto *cb = new QComboBox(parent);
        cb->setEditable(true);
        cb->addItems({tr("Wohnen"), tr("Essen"), tr("Diele/Flur"), tr("Küche"), tr("Bad"), tr("Schlafen"),
                      tr("Kind")});
        // The names are suggestions and other text may be typed. NoInsert keeps Enter from adding
        // such text to the list.
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->installEventFilter(ich);
        connect(cb, QOverload<int>::of(&QComboBox::activated), ich, &LuftverbundItemDelegate::valueChanged);
        // Fires with each change of the text, while activated above covers a choice from the list.
        connect(cb, &QComboBox::editTextChanged, ich, &LuftverbundItemDelegate::valueChanged);
        return cb;
    }
    case LuftverbundModel::ZeileVolumen: {
        auto *csb = new combospinWgt(parent);
        csb->setComboWerte(QStringLiteral("10:200:5"));
        csb->setMin(0.0);
        csb->setMax(10000.0);
        csb->setMaxDecimals(1);
        // Rechnerknopf und Doppelklick fragen den Raumvolumen-Dialog der Seite
        csb->eigenerRechner = true;
        csb->installEventFilter(ich);
        connect(csb, &combospinWgt::wertChanged, ich, &LuftverbundItemDelegate::valueChanged);
        // Queued because emitRechnerSignal closes the editor that sends the signal; the editor
        // should first finish its own handling of the click.
        connect(csb, &combospinWgt::rechnerSignal, ich, &LuftverbundItemDelegate::emitRechnerSignal,
                Qt::QueuedConnection);
        // Ein Volumen aus den Raummassen aendert nur der Dialog
        if (index.data(Qt::UserRole).toBool())
            csb->setRechnerModus(true);
        return csb;
    }
    case LuftverbundModel::ZeileZuluft:
    case LuftverbundModel::ZeileAbluft: {
        auto *cb = new QComboBox(parent);
        const QStringList &arten =
            index.row() == LuftverbundModel::ZeileZuluft ? vlbZuluftArten : vlbAbluftArten;
        // Stopping at the empty entry keeps the combo index equal to the kind's number and within
        // the limit that lvbAnzahlArten gives setData.
        for (const QString &a : arten) {
            if (a.isEmpty())
                break;
            cb->addItem(a);
        }
        cb->installEventFilter(ich);
        connect(cb, QOverload<int>::of(&QComboBox::activated), ich, &LuftverbundItemDelegate::valueChanged);
        return cb;
    }
    case LuftverbundModel::ZeileZuluftMenge:
    case LuftverbundModel::ZeileAbluftMenge: {
        auto *csb = new combospinWgt(parent);
        csb->setComboWerte(QStringLiteral("1:10:1;15:50:5;60:200:10;250:800:50"));
        csb->setSpinStep(1.0);
        // The lower limit of 0 matches lvbMengeLesen, which refuses negative amounts.
        csb->setMin(0.0);
        csb->setMax(100000.0);
        csb->setMaxDecimals(1);
        csb->installEventFilter(ich);
        connect(csb, &combospinWgt::wertChanged, ich, &LuftverbundItemDelegate::valueChanged);
        return csb;
    }
    default:
        return nullptr;
    }
}

// The casts guard against an editor of another type, which is then left as it is.
void LuftverbundItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    switch (index.row()) {
    case LuftverbundModel::ZeileRaum:
        if (auto *cb = qobject_cast<QComboBox *>(editor)) {
            // setEditText would otherwise fire editTextChanged, and loading the name would pass
            // for input by the user.
            const QSignalBlocker sperre(cb);
            cb->setEditText(index.data(Qt::DisplayRole).toString());
        }
        break;
    case LuftverbundModel::ZeileVolumen:
    case LuftverbundModel::ZeileZuluftMenge:
    case LuftverbundModel::ZeileAbluftMenge:
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            csb->setWert(index.data(Qt::EditRole).toDouble());
        break;
    case LuftverbundModel::ZeileZuluft:
    case LuftverbundModel::ZeileAbluft:
        if (auto *cb = qobject_cast<QComboBox *>(editor)) {
            // Keeps the loading of the stored kind from sending change signals to connected
            // receivers.
            const QSignalBlocker sperre(cb);
            cb->setCurrentIndex(index.data(Qt::EditRole).toInt());
        }
        break;
    default:
        break;
    }
}

// Reads the value by row in the same way as setEditorData filled it. Checking is left to the
// model, whose result is not looked at: refused input is dropped and the stored value stays.
void LuftverbundItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    switch (index.row()) {
    case LuftverbundModel::ZeileRaum:
        if (auto *cb = qobject_cast<QComboBox *>(editor))
            model->setData(index, cb->currentText(), Qt::EditRole);
        break;
    case LuftverbundModel::ZeileVolumen:
    case LuftverbundModel::ZeileZuluftMenge:
    case LuftverbundModel::ZeileAbluftMenge:
        if (auto *csb = qobject_cast<combospinWgt *>(editor))
            model->setData(index, csb->wert(), Qt::EditRole);
        break;
    case LuftverbundModel::ZeileZuluft:
    case LuftverbundModel::ZeileAbluft:
        if (auto *cb = qobject_cast<QComboBox *>(editor))
            model->setData(index, cb->currentIndex(), Qt::EditRole);
        break;
    default:
        break;
    }
}

QSize LuftverbundItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Das Urteil mit seinen Zahlen ("NICHT erfüllt (24kW>20m³)") oder ein
    // langer Raumname wird nie gekuerzt: "NICHT" muss zu lesen sein.
    QSize groesse = ZellenDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const QWidget *ansicht = option.widget;
        const QStyle *stil = ansicht ? ansicht->style() : QApplication::style();
        // Margin per side, taken from the style, plus one pixel. With a style margin of 2 it is 3,
        // so a text 150 pixels wide needs 150 + 2 x 3 + 2 = 158. The larger of this and the base
        // class's width is used, so the cell is not made narrower.
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ansicht) + 1;
        groesse.setWidth(std::max(groesse.width(), option.fontMetrics.horizontalAdvance(text) + 2 * rand + 2));
    }
    return groesse;
}

bool LuftverbundItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                          const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The event type is tested first, because the cast to QMouseEvent is valid just for mouse
    // events.
    if (event->type() == QEvent::MouseButtonDblClick && index.row() == LuftverbundModel::ZeileVolumen
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Wie der Rechnerwunsch des Editors: nach dem Klick, nicht mitten in ihm
        QMetaObject::invokeMethod(this, &LuftverbundItemDelegate::rechnerSignal, Qt::QueuedConnection);
        // Reporting the event as handled keeps the base class from processing the same double
        // click again.
        return true;
    }
    return ZellenDelegate::editorEvent(event, model, option, index);
}

// Must run as a slot: sender() is the editor that lost focus. In a direct call it would be null
// and nothing would be closed.
void LuftverbundItemDelegate::csbLostFocus()
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        emit closeEditor(editor);
}

// Asks the view to close the editor before passing the request on, so that the receiver does not
// work beside an open field with the old volume. The signal carries no index; the receiver has to
// know the cell concerned, for instance from the view's current index.
void LuftverbundItemDelegate::emitRechnerSignal()
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        emit closeEditor(editor);
    emit rechnerSignal();
}
