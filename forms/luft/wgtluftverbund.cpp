/*
 * Page for the combustion air supply of a room with a heating appliance, with the rooms connected
 * to it shown as columns of a table. Input goes either into the project's Luftverbund directly or
 * through the table model. After that berechnen() runs, and showErgebnisse() shows demand, supply
 * and the two verdicts. The selected room is kept as a bare pointer together with the tree state
 * it was noted in, so slots fetch it through aktuellerRaum() and stop on nullptr. Three of the
 * dialog slots share the flag dialogOffen, which keeps a second dialog from opening above the
 * first.
 */
#include "luft/wgtluftverbund.h"
#include "kern/hilfsfunktione.h"

#include "abgasanlage/dlgzuluftleitung.h"
#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/luftleitung.h"
#include "datensaetze/luftverbund.h"
#include "kern/projekt.h"
#include "luft/dlgfensterluefter.h"
#include "luft/dlgvlbfenster.h"
#include "luft/dlgvlbraumvolumen.h"
#include "luft/dlgvlbzusfst.h"
#include "luft/haustypdlg.h"
#include "luft/luftressourcen.h"
#include "luft/luftverbundmodel.h"
#include "rahmen/rueckfrage.h"
#include "rahmen/urteile.h"
#include "widgets/comboboxtablewidget.h"
#include "widgets/labeleventfilter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <cmath>

namespace {

// Fussnoten der Gebaeudearten: je Zeile die Eintraege von vlbFussnoten
// hinter den Zeichen 1), 2) und 3)
const int lvbFussnotenJeBauweise[Luftverbund::anzahlBauweisen][3] = {
    {0, 1, -1}, {0, 1, -1}, {2, 3, 1}, {2, 3, 1}, {2, 3, 1}, {2, 3, 1}, {2, 3, -1},
};

// The row of lvbFussnotenJeBauweise gives the entry for each mark, and -1 leaves the mark out. Row
// 2 holds {2, 3, 1}, so mark 1) is followed by entry 2, mark 2) by entry 3 and mark 3) by entry 1;
// row 0 ends with -1 and gets two marks. The index is not checked here: it must lie in 0 to
// anzahlBauweisen - 1.
QString lvbFussnotenTipp(int bauweise)
{
    static const char *const zeichen[3] = {
        "<b><sup>1)</sup></b>&bull;", "<b><sup>2)</sup></b>&bull;", "<b><sup>3)</sup></b>&bull;",
    };
    QString tipp;
    for (int k = 0; k < 3; ++k) {
        const int n = lvbFussnotenJeBauweise[bauweise][k];
        if (n >= 0)
            tipp += QLatin1String(zeichen[k]) + vlbFussnoten.value(n);
    }
    return tipp;
}

// m³/h mit genau einer Nachkommastelle
QString lvbEinStellig(double x)
{
    return zahlAnzeige(x, 'f', 1);
}

} // namespace

wgtLuftverbund::wgtLuftverbund(QWidget *parent)
    : QWidget(parent), raum(nullptr), raumVerbund(nullptr), raumStand(0)
{
    initLuftRessourcen();
    setupUi(this);
    // Namen des Benutzers nie als Rich Text
    tlB2->setTextFormat(Qt::PlainText);

    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(tlB3, QString(), QString(), true);
    labelFilter->addLabel(tlLuftwechsel, tr("klicken->Eingabe Luftwechsel"), tr("klicken->Auswahl Bauweise"), true);
    connect(labelFilter, &labelEventFilter::clicked, this, &wgtLuftverbund::labelClickedSlot);
    csbLuftwechsel->setBereich(QStringLiteral("Luftverbund"), QStringLiteral("Luftwechsel"));

    // Both verdict labels are made wide enough for the longer text in the current font, so the
    // layout does not jump when the verdict changes.
    const int zielBreite = fontMetrics().horizontalAdvance(tr("NICHT erfüllt")) + 20;
    tlZiel1->setMinimumWidth(zielBreite);
    tlZiel2->setMinimumWidth(zielBreite);

    tableView->horizontalHeader()->setFixedHeight(9);
    tableView->horizontalHeader()->setMinimumSectionSize(100);
    model = new LuftverbundModel(this);
    tableView->setModel(model);
    connect(model, &LuftverbundModel::changed, this, &wgtLuftverbund::showErgebnisse);
    delegate = new LuftverbundItemDelegate(tableView);
    tableView->setItemDelegate(delegate);
    connect(delegate, &LuftverbundItemDelegate::rechnerSignal, this, &wgtLuftverbund::slotRaumvolumen);
    tableView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Must come after setModel(): the view gets a new selection model there, and a connection to
    // the earlier one would stay silent. The lambda drops the previous index, which
    // currentChanged() does not take.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktuell, const QModelIndex &) { currentChanged(aktuell); });

    connect(csbB4, &combospinWgt::wertChanged, this, &wgtLuftverbund::slotWertChanged);
    connect(csbLuftwechsel, &combospinWgt::wertChanged, this, &wgtLuftverbund::slotWertChanged);
    connect(toolButtonBauweise, &QToolButton::clicked, this, [this]() { hausTypDialog(); });

    // Gebaeudeart als Tabelle: Spalte 0 "HaustypN" zeigt die geschlossene
    // Auswahl, Spalte 1 den Text der Art mit den Fussnoten als Tooltip.
    auto *tabelle = new ComboBoxTableWidget(Luftverbund::anzahlBauweisen, 2, this);
    tabelle->horizontalHeader()->hide();
    tabelle->setAlternatingRowColors(true);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setWordWrap(true);
    for (int r = 0; r < Luftverbund::anzahlBauweisen; ++r) {
        tabelle->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Haustyp%1").arg(r + 1)));
        auto *text = new QTableWidgetItem(vlbBauweisen.value(r));
        text->setToolTip(lvbFussnotenTipp(r));
        tabelle->setItem(r, 1, text);
    }
    // Width 0 hides the short name in the opened list only; the item stays in the model, from
    // which the closed box takes its text.
    tabelle->setColumnWidth(0, 0);
    tabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The model has to be set before the view: a QTableWidget insists on its own model, and
    // setView() hands the box's current model to the view.
    cbBauweise->setModel(tabelle->model());
    cbBauweise->setView(tabelle);
}

VLRaum *wgtLuftverbund::aktuellerRaum() const
{
    // Nach einem neuen, gelesenen oder kopierten Projekt (oder einer
    // anderen Aenderung des Baums) zeigt der Zeiger nicht mehr sicher in den
    // Baum: dann gibt es keinen aktuellen Raum, bis eine Zelle gewaehlt wird.
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    // Four conditions must hold together: a room was noted, the Luftverbund is still the same
    // object, its tree state is the noted one, and the model is up to date. If state 4 was noted
    // and the tree is now at 5, the result is nullptr even if the room still exists.
    if (!raum || raumVerbund != &v || raumStand != v.baumStand() || !model->istAktuell())
        return nullptr;
    return raum;
}

void wgtLuftverbund::tabelleAnpassen()
{
    tableView->resizeRowsToContents();
    tableView->resizeColumnsToContents();
}

void wgtLuftverbund::tabelleNeu()
{
    // Refresh first, then measure: row heights and column widths follow from the new contents.
    model->aktualisieren();
    tabelleAnpassen();
}

QString wgtLuftverbund::bauweiseTipp() const
{
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    const QModelIndex text = cbBauweise->model()->index(v.BauweiseNeu, 1);
    QString anzeige = text.data(Qt::DisplayRole).toString();
    // The tooltip is rich text, where a plain line break would count as a space.
    anzeige.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // Both texts go into one arg() call, so a percent sign with a digit in the first is not taken
    // for a placeholder of the second.
    return QStringLiteral("<html>%1<br>%2</html>").arg(anzeige, text.data(Qt::ToolTipRole).toString());
}

// Gebaeudeart bzw. gemessenes n50 in der Auswahl
void wgtLuftverbund::bauweiseAnzeigen()
{
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    // Showing the stored value is not a choice by the user, so the box stays silent until the
    // method returns.
    const QSignalBlocker sperre(cbBauweise);
    cbBauweise->setCurrentIndex(v.BauweiseNeu);
    if (v.Luftwechsel50.fest) {
        // With a fixed n50 the box shows a text that is no list entry. It must be editable before
        // setEditText(), which has no effect without an input line.
        cbBauweise->setEditable(true);
        cbBauweise->setEditText(tr("%1, n50=%2 1/h")
                                    .arg(v.Haustyp[3] != 0 ? tr("Mehrgeschossig") : tr("Eingeschossig"))
                                    .arg(zahlAnzeige(v.Luftwechsel50.wert)));
        cbBauweise->setToolTip(QString());
    } else {
        cbBauweise->setEditable(false);
        cbBauweise->setToolTip(bauweiseTipp());
    }
}

// Loads the whole page from the project. The calculation comes first, because the fields, the
// verdicts and the table below show its results.
void wgtLuftverbund::showDaten()
{
    Projekt *p = Projekt::instanz();
    berechnung13384.feuerstaetteFehlerliste();
    Luftverbund &v = p->luftverbund;
    v.berechnen(true);

    if (v.bfstBedarfEdited)
        csbB4->enable();
    else
        csbB4->disable();
    // The lock is the reverse of the switch: with bfstBedarfEdited set, the field is open and the
    // label is not locked.
    labelFilter->setGesperrt(tlB3, !v.bfstBedarfEdited);

    if (v.Luftwechsel.fest)
        csbLuftwechsel->enable();
    else
        csbLuftwechsel->disable();
    csbLuftwechsel->setWert(v.Luftwechsel.wert);
    labelFilter->setGesperrt(tlLuftwechsel, !v.Luftwechsel.fest);
    // The list is open only if neither the air change nor n50 is fixed. The button for the dialog
    // further down asks for the air change alone, so with a fixed n50 the dialog can still be
    // reached.
    cbBauweise->setEnabled(!v.Luftwechsel.fest && !v.Luftwechsel50.fest);

    csbB4->setWert(v.bfst.LuftBedarf);
    tlB2->setText(v.bfst.Bezeichnung.isEmpty() ? tr("Undefiniert") : v.bfst.Bezeichnung);

    toolButtonBauweise->setEnabled(!v.Luftwechsel.fest);
    bauweiseAnzeigen();

    showErgebnisse();
    tabelleNeu();
    // Comes last, because the index must belong to the refreshed table. The change of the current
    // cell runs currentChanged(), which notes the room and the tree state for aktuellerRaum().
    tableView->setCurrentIndex(model->index(LuftverbundModel::ZeileRaum, 0));
}

// Shows the stored results and calls no berechnen() itself, so a caller that has changed a value
// must calculate beforehand. It also runs on the model's signal changed, that is, after edits in
// the table.
void wgtLuftverbund::showErgebnisse()
{
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    csbB4->setWert(v.bfst.LuftBedarf);
    tabelleAnpassen();
    tlBedarf->setText(lvbEinStellig(v.benoetigt));
    tlVorhanden->setText(lvbEinStellig(v.vorhanden));

    // Three states: 1 is met, 0 is not met, any other value means not applicable. Only the last
    // greys the caption tl1Ziel1 too, so the other two branches clear its style again; otherwise
    // the grey would remain after a change.
    if (v.Schutzziel1 == 1) {
        tlZiel1->setText(tr("erfüllt"));
        tlZiel1->setStyleSheet(QStringLiteral("font-weight: bold; color: darkGreen"));
        tl1Ziel1->setStyleSheet(QString());
    } else if (v.Schutzziel1 == 0) {
        tlZiel1->setText(tr("NICHT erfüllt"));
        tlZiel1->setStyleSheet(QStringLiteral("font-weight: bold; color: darkRed"));
        tl1Ziel1->setStyleSheet(QString());
    } else {
        tlZiel1->setText(tr("entfällt"));
        tlZiel1->setStyleSheet(QStringLiteral("font-weight: bold; color: gray"));
        tl1Ziel1->setStyleSheet(QStringLiteral("color: gray"));
    }
    // Das Urteil der Verbrennungsluftversorgung wie auf der Ergebnisseite
    // und in den Nachweisen: "nicht nachgewiesen" ohne Raumangaben,
    // "erfüllt" oder "nicht erfüllt" nur nach einer Bilanz
    const Urteile::Luft luft = Urteile::luftverbundUrteil(*Projekt::instanz());
    // The sign decides: above 0 green, 0 red, below 0 grey. The wording comes from luft.wort only
    // in the first two cases.
    if (luft.urteil > 0) {
        tlZiel2->setText(luft.wort);
        tlZiel2->setStyleSheet(QStringLiteral("font-weight: bold; color: darkGreen"));
    } else if (luft.urteil == 0) {
        tlZiel2->setText(luft.wort);
        tlZiel2->setStyleSheet(QStringLiteral("font-weight: bold; color: darkRed"));
    } else {
        tlZiel2->setText(tr("entfällt"));
        tlZiel2->setStyleSheet(QStringLiteral("font-weight: bold; color: gray"));
    }
}

// Das Volumen des Aufstellraums unveraendert ueber das Modell schreiben:
// rechnet neu und frischt Tabelle und Ergebnis auf.
void wgtLuftverbund::auffrischenSchreiben()
{
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    model->setData(model->index(LuftverbundModel::ZeileVolumen, 0), v.wurzel()->Volumen, Qt::EditRole);
}

// Each click on one of the two labels switches between own input and derived value. Switching to
// own input only opens the field: the present number stays and nothing is recalculated until
// another one is entered.
void wgtLuftverbund::labelClickedSlot(QObject *sender)
{
    Projekt *p = Projekt::instanz();
    Luftverbund &v = p->luftverbund;
    if (sender == tlB3) {
        v.bfstBedarfEdited = !v.bfstBedarfEdited;
        if (v.bfstBedarfEdited) {
            csbB4->enable();
            return;
        }
        // Back to the derived value: weitereFST decides which of the two full-load demands counts.
        // A demand that is NaN or infinite becomes 0.0, so that it does not spread through the
        // sums.
        const double bedarf =
            v.weitereFST ? p->feuerstaette.Luftbedarf2Volllast : p->feuerstaette.Luftbedarf1Volllast;
        v.bfst.LuftBedarf = std::isfinite(bedarf) ? bedarf : 0.0;
        csbB4->setWert(v.bfst.LuftBedarf);
        csbB4->disable();
        // The root room is calculated before the whole, as in slotWertChanged().
        v.wurzel()->berechnen();
        v.berechnen(false);
        showErgebnisse();
        auffrischenSchreiben();
    } else if (sender == tlLuftwechsel) {
        v.Luftwechsel.fest = !v.Luftwechsel.fest;
        if (v.Luftwechsel.fest)
            csbLuftwechsel->enable();
        else
            csbLuftwechsel->disable();
        cbBauweise->setEnabled(!v.Luftwechsel.fest && !v.Luftwechsel50.fest);
        toolButtonBauweise->setEnabled(!v.Luftwechsel.fest);
        if (v.Luftwechsel.fest)
            return;
        // Setting the same building type again can replace the typed air change. If the number
        // comes out equal, field, results and table already fit and the recalculation is skipped.
        const double alt = v.Luftwechsel.wert;
        v.setBauweise(v.BauweiseNeu);
        if (v.Luftwechsel.wert != alt) {
            csbLuftwechsel->setWert(v.Luftwechsel.wert);
            v.berechnen(true);
            showErgebnisse();
            tabelleNeu();
        }
    }
}

// Serves both number fields and tells them apart by sender(), so it is meant to be run by a
// signal. While there is no current room, nothing is written to the project.
void wgtLuftverbund::slotWertChanged(double wert)
{
    if (!aktuellerRaum())
        return;
    Luftverbund &v = Projekt::instanz()->luftverbund;
    if (sender() == csbB4) {
        v.bfst.LuftBedarf = wert;
        v.wurzel()->berechnen();
        v.berechnen(false);
        auffrischenSchreiben();
    } else if (sender() == csbLuftwechsel) {
        v.Luftwechsel.wert = wert;
        // A typed air change counts as fixed, which is the state labelClickedSlot() switches off
        // again.
        v.Luftwechsel.fest = true;
        v.berechnen(true);
        tabelleNeu();
    }
    showErgebnisse();
}

// Connected by its name in setupUi(), hence no connect() in the constructor. The signal activated
// reports choices by the user, not index changes made by the program.
void wgtLuftverbund::on_cbBauweise_activated(int bw)
{
    if (bw < 0 || bw >= Luftverbund::anzahlBauweisen)
        return;
    Luftverbund &v = Projekt::instanz()->luftverbund;
    // Before everything else, since the building type can change the air change that is shown and
    // used for calculating below.
    v.setBauweise(bw);
    csbLuftwechsel->setWert(v.Luftwechsel.wert);
    v.berechnen(true);
    showErgebnisse();
    tabelleNeu();
    cbBauweise->setToolTip(bauweiseTipp());
}

void wgtLuftverbund::hausTypDialog()
{
    HausTypDlg dlg(this);
    dlg.exec();
    // The return value of exec() is not asked for: however the dialog was closed, the display and
    // the calculation are rebuilt from what the project holds now.
    Luftverbund &v = Projekt::instanz()->luftverbund;
    csbLuftwechsel->setWert(v.Luftwechsel.wert);
    cbBauweise->setEnabled(!v.Luftwechsel50.fest);
    bauweiseAnzeigen();
    v.berechnen(true);
    showErgebnisse();
    model->aktualisieren();
}

void wgtLuftverbund::currentChanged(const QModelIndex &current)
{
    // Column 0 is the room with the appliance, the root of the tree, which cannot be deleted.
    pbDelete->setEnabled(current.isValid() && current.column() > 0);
    // Pointer, Luftverbund and tree state belong together and are noted in one go; aktuellerRaum()
    // compares the last two before it gives out the pointer.
    raum = model->raum(current);
    raumVerbund = &Projekt::instanz()->luftverbund;
    raumStand = raumVerbund->baumStand();
}

void wgtLuftverbund::on_pbAdd_clicked()
{
    if (!aktuellerRaum())
        return;
    // Jeder neue Raum haengt direkt am Aufstellraum.
    VLRaum *neu = Projekt::instanz()->luftverbund.wurzel()->neuerRaum();
    if (!neu)
        return;
    // The new room has a column only after the refresh, so indexVon() must come later. Selecting
    // its cell makes it the current room.
    model->aktualisieren();
    tableView->resizeColumnsToContents();
    tableView->setCurrentIndex(model->indexVon(neu));
}

void wgtLuftverbund::on_pbDelete_clicked()
{
    VLRaum *r = aktuellerRaum();
    if (!r)
        return;
    if (!Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                            tr("Raum %1 wird unwiderruflich gelöscht!\nMit dem Löschen fortfahren?")
                                .arg(r->Bezeichnung),
                            false))
        return;
    Luftverbund &v = Projekt::instanz()->luftverbund;
    // The root has no parent and is left alone here. The noted pointer is cleared before the room
    // goes, so that it never points to a deleted room.
    if (r->parent) {
        raum = nullptr;
        r->parent->loescheRaum(r);
    }
    model->aktualisieren();
    tableView->resizeColumnsToContents();
    tableView->setCurrentIndex(model->index(LuftverbundModel::ZeileRaum, 0));
    v.berechnen(false);
    showErgebnisse();
}

// Handles the rows that are changed by a click rather than by typing. The clicked room must also
// be the current one, because the dialog slots called below work on aktuellerRaum() and not on the
// index.
void wgtLuftverbund::on_tableView_clicked(const QModelIndex &index)
{
    VLRaum *r = model->raum(index);
    if (!r || r != aktuellerRaum())
        return;
    switch (index.row()) {
    case LuftverbundModel::ZeileVerbindung: {
        if (index.column() == 0)
            return;   // der Aufstellraum hat keine Verbindung
        QVector<Rueckfrage::Eintrag> eintraege;
        for (int i = 0; i < vlbVerbindungen.size() && !vlbVerbindungen.at(i).isEmpty(); ++i) {
            // The menu values start at 1, because a result of 0 or less means that nothing was
            // chosen. The second entry returns 2 and is stored as connection 1.
            Rueckfrage::Eintrag e{vlbVerbindungen.at(i), i + 1};
            e.aktiv = i == r->Verbindung;
            eintraege.append(e);
        }
        const QPoint ort = tableView->viewport()->mapToGlobal(tableView->visualRect(index).center());
        const int wahl = Rueckfrage::menuWahl(eintraege, ort);
        if (wahl > 0) {
            model->setData(index, wahl - 1, Qt::EditRole);
            ZellenDelegate::eingabeMelden(index);
        }
        break;
    }
    case LuftverbundModel::ZeileKontaktFrei:
        model->setData(index, r->KontaktFrei == 0 ? 1 : 0, Qt::EditRole);
        break;
    case LuftverbundModel::ZeileZuluftMenge:
        slotPBZuluft();
        // Events keep running while the dialog is open and the tree may have changed, so the room
        // is fetched again instead of using r. Writing the value through the model brings the
        // table up to date with the dialog's result.
        if (VLRaum *noch = aktuellerRaum())
            model->setData(index, noch->ZuluftMenge, Qt::EditRole);
        break;
    case LuftverbundModel::ZeileZusFst:
        slotZusFst();
        if (VLRaum *noch = aktuellerRaum())
            model->setData(index, noch->luftBedarfZusFst(), Qt::EditRole);
        break;
    default:
        break;
    }
}

void wgtLuftverbund::slotPBZuluft()
{
    VLRaum *r = aktuellerRaum();
    if (!r || dialogOffen)
        return;
    // Set back on every way out of the method, including the branch that opens no dialog.
    const QScopedValueRollback<bool> offen(dialogOffen, true);
    switch (r->Zuluft) {
    case 1: {
        // Die Leitung des Raums wird auf einer Kopie bearbeitet und nur mit
        // "Übernehmen" uebernommen.
        Luftleitung kopie = r->luftleitung;
        dlgZuluftleitung dlg(this);
        dlg.setLuftleitung(&kopie);
        if (dlg.exec() == QDialog::Accepted)
            r->luftleitung = kopie;
        break;
    }
    case 3: {
        // Unlike the duct in case 1, this dialog and the next one receive the room itself and not
        // a copy.
        dlgVLBFenster dlg(this);
        dlg.setRaumP(r);
        dlg.exec();
        break;
    }
    case 4: {
        dlgFensterLuefter dlg(this);
        dlg.setRaumP(r);
        dlg.exec();
        break;
    }
    default:
        break;   // Geblaese: der Luftstrom wird in die Tabelle getippt
    }
}

void wgtLuftverbund::slotZusFst()
{
    VLRaum *r = aktuellerRaum();
    // Same flag as for the supply air and volume dialogs, so only one of the three can be open at
    // a time.
    if (!r || dialogOffen)
        return;
    const QScopedValueRollback<bool> offen(dialogOffen, true);
    dlgVLBZusFst dlg(this);
    dlg.setRaumP(r);
    dlg.exec();
}

void wgtLuftverbund::slotRaumvolumen()
{
    // Zwei Anfragen eines Doppelklicks oeffnen einen Dialog: ein zweiter
    // ueber dem ersten brachte mit "Abbrechen" dessen Masse zurueck, und die
    // getippte Hoehe war verloren.
    VLRaum *r = aktuellerRaum();
    if (!r || dialogOffen)
        return;
    const QScopedValueRollback<bool> offen(dialogOffen, true);
    dlgVLBRaumVolumen dlg(this);
    dlg.setRaumP(r);
    dlg.exec();
    // Auch nach "Abbrechen": das wiederhergestellte Volumen rechnet neu.
    volumenSchreiben();
}

// Writes the volume the room already has back through the model, as auffrischenSchreiben() does
// for the root. indexVon() supplies only the column: for a room in column 2 the cell written is
// row ZeileVolumen, column 2.
void wgtLuftverbund::volumenSchreiben()
{
    VLRaum *r = aktuellerRaum();
    if (!r)
        return;
    const QModelIndex zeile0 = model->indexVon(r);
    model->setData(model->index(LuftverbundModel::ZeileVolumen, zeile0.column()), r->Volumen, Qt::EditRole);
}

void wgtLuftverbund::languageChange()
{
    // Puts the texts from the form back into the labels, so the name and the verdicts set at run
    // time must be filled in again afterwards.
    retranslateUi(this);
    const Luftverbund &v = Projekt::instanz()->luftverbund;
    tlB2->setText(v.bfst.Bezeichnung.isEmpty() ? tr("Undefiniert") : v.bfst.Bezeichnung);
    showErgebnisse();
}

// Enter moves to the next field like Tab, and with Shift to the previous one. Other keys are
// ignored here and so passed on to the parent widget.
void wgtLuftverbund::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
