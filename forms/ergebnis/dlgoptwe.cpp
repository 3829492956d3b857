/*
 * Tests heat generators from the database or a list file against the flue of the current project
 * and can put one of them into the project. weListe holds the candidates by key, and each table
 * row carries that key as text in its first column, which links the two. New rows are appended,
 * tested on a Rechenkopie of projektKopie, then counted and fitted. While laeuft is set, accepting
 * and closing are only noted in nachLauf and carried out when the run ends. The project itself
 * changes only in on_pbOk_clicked().
 */
#include "ergebnis/dlgoptwe.h"
#include "widgets/layoutsaver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTextCodec>
#include <QTextStream>
#include <QWindow>

#include <algorithm>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/labeleventfilter.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "abgasrechnung/rechenkopie.h"
#include "kern/textdatei.h"

#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"

namespace {

// The order is the column order. SpPz to SpBemerkung must stay adjacent, because zeilePruefen()
// fills them as SpPz + k with k from 0 to 4; SpAnzahl must stay last, as it gives the column count
// of 9.
enum Spalte { SpHersteller, SpTyp, SpQN, SpPz, SpPb, SpTiob, SpTirb, SpBemerkung, SpBrennstoff, SpAnzahl };
constexpr int rolleSchluessel = Qt::UserRole;      // Spalte 0: Schluessel als Text
constexpr int rolleCode = Qt::UserRole + 1;        // Spalte 0: Urteil 0 bis 3 (FstOptimierung::Urteil)
constexpr int rolleUeberdruck = Qt::UserRole + 2;  // Spalte 0: im Ueberdruck gerechnet
// Same number as rolleSchluessel, but on another column, so the two do not collide.
constexpr int rolleSchritt = Qt::UserRole;         // Spalte 1: Nummer des Hinzufuegens
constexpr int rechtsMittig = Qt::AlignRight | Qt::AlignVCenter;   // 130

const char *const gruppeEinstellungen = "Einstellungen";

QIcon symbol(int code)
{
    switch (code) {
    case FstOptimierung::Erfuellt: return QIcon(QStringLiteral(":/images/rsok.png"));
    case FstOptimierung::EinFallErfuellt: return QIcon(QStringLiteral(":/images/rsok1.png"));
    // nicht berechnet: weder gut noch schlecht, der Punkt grau
    case FstOptimierung::NichtBerechnet:
        // Building the disabled pixmap makes Qt grey the icon out, so no separate image is needed.
        return QIcon(QIcon(QStringLiteral(":/images/rsnotok1.png")).pixmap(16, QIcon::Disabled));
    default: return QIcon(QStringLiteral(":/images/rsnotok1.png"));
    }
}

} // namespace

dlgOptWE::dlgOptWE(QWidget *parent)
    : QDialog(parent)
{
    Q_INIT_RESOURCE(hauptfenster);
    Q_INIT_RESOURCE(massnahmen);
    setupUi(this);
    // Lage und Groesse merken; beim ersten Oeffnen startGroesse()
    installEventFilter(new layoutSaver(this));
    setWindowModality(Qt::WindowModal);

    frameVO->hide();
    auto *filter = new labelEventFilter(this);
    filter->addLabel(labelVO, tr("Die Liste der Verordnungen anzeigen"), tr("Die Liste der Verordnungen verstecken"),
                     true);
    connect(filter, &labelEventFilter::clicked, this, [this]() { frameVO->setVisible(!frameVO->isVisible()); });

    tableErg->setColumnCount(SpAnzahl);
    tableErg->setHorizontalHeaderLabels({ tr("Hersteller"), tr("Typ"), tr("QN (kW)"), tr("Pz-Pze (Pa)"),
                                          tr("Pz-PB (Pa)"), tr("Tiob-Tg (K)"), tr("Tirb-Tg (K)"), tr("Bemerkung"),
                                          tr("Brennstoff") });
    tableErg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lange Namen brechen nicht um (eine Zeile je Feuerstaette bleibt eine
    // Zeile hoch): sie enden mit "…", ganz stehen sie im Tooltip
    tableErg->setWordWrap(false);
    tableErg->setTextElideMode(Qt::ElideRight);
    tableErg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    undoSchritt = 0;
    // These buttons are enabled again by the slots once there is a selection, a type list or a row
    // they can work on.
    for (QPushButton *b : { pbUndo, pbAdd, pbFilter, pbCut, pbSave })
        b->setEnabled(false);

    // kriterien() reads index 0 as "no restriction" and index i as fuel i - 1, so the names must
    // come after one entry that is already in the box.
    for (int i = 0; i <= 16; ++i)
        cbBrennstoff->addItem(brennstoffNamen[i]);

    projektKopie = *Projekt::instanz();

    // Key 0 belongs to the entry without restriction; the categories from the database follow with
    // their own keys.
    cbKategorie->addItem(tr("Alle"), 0);
    // The type proxy gets no source model yet; that happens when a manufacturer is selected.
    typProxy = new QSortFilterProxyModel(this);
    typProxy->setDynamicSortFilter(true);
    typProxy->setFilterRole(Qt::UserRole);
    treeViewTyp->setModel(typProxy);
    treeViewTyp->setIconSize(QSize(8, 8));
    treeViewTyp->header()->hide();
    herstellerProxy = new QSortFilterProxyModel(this);
    herstellerProxy->setDynamicSortFilter(true);
    herstellerProxy->setFilterRole(Qt::UserRole);
    const QMap<int, QString> kat = FstDatenbank::instance()->kategorien();
    for (auto it = kat.cbegin(); it != kat.cend(); ++it)
        cbKategorie->addItem(it.value(), it.key());
    herstellerProxy->setSourceModel(FstDatenbank::instance()->herstellerModel());
    listViewHersteller->setModel(herstellerProxy);

    QSettings s;
    s.beginGroup(QLatin1String(gruppeEinstellungen));
    {
        // Without the blocker setChecked() would run the stateChanged slot, which writes the value
        // just read back into the settings.
        const QSignalBlocker sperre(checkBoxMirva);
        checkBoxMirva->setChecked(s.value(QStringLiteral("NurMirvaBeimOpt"), false).toBool());
    }
    nurPositiv = s.value(QStringLiteral("NurPositivBeimOpt"), false).toBool();
    // No blocker is needed here: the slot hangs on clicked, which setChecked() does not emit.
    checkBoxPositiv->setChecked(nurPositiv);
    // Hidden rows would leave gaps in the row numbers, so the numbers are shown only while the
    // full list is visible.
    tableErg->verticalHeader()->setVisible(!nurPositiv);
    // Has to be called by hand, since the signal that would otherwise set the filters was blocked
    // above.
    optionFilter();

    connect(tableErg, &QTableWidget::itemDoubleClicked, this, &dlgOptWE::on_pbOk_clicked);
    // setModel() creates the selection model, so these connections must come after it. Changing
    // the source model inside the proxy later keeps the view's selection model and with it the
    // connection.
    connect(treeViewTyp->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &dlgOptWE::treeViewTyp_selectionChanged);
    connect(listViewHersteller->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &dlgOptWE::listViewHersteller_selectionChanged);
    anzahlZeigen();
}

dlgOptWE::~dlgOptWE() = default;

// Takes the screen of the parent window, so the size fits the monitor the program is on. Without a
// screen 1024 x 768 is assumed, which gives 682 x 672.
QSize dlgOptWE::sizeHint() const
{
    const QWidget *bezug = parentWidget() ? parentWidget() : this;
    QScreen *bild = bezug->screen();
    const QRect r = bild ? bild->availableGeometry() : QRect(0, 0, 1024, 768);
    return startGroesse(r.size());
}

// Multiplies before dividing, so the integer division loses less than a pixel: 1920 x 1080 becomes
// 1280 x 945.
QSize dlgOptWE::startGroesse(const QSize &frei)
{
    // 2/3 der Breite, fast die ganze Hoehe: die Ergebnisliste braucht Zeilen
    // (der Rahmen des Fensters kommt noch dazu)
    return QSize(frei.width() * 2 / 3, frei.height() * 7 / 8);
}

void dlgOptWE::languageChange()
{
    retranslateUi(this);
}

// Filters both views by the marks in the UserRole text of their entries. With the box checked,
// "mirva+" must appear before "direkt+" in that text; otherwise "direkt+" alone is enough.
void dlgOptWE::optionFilter()
{
    const QString muster = checkBoxMirva->isChecked() ? QStringLiteral(".*mirva\\+.*direkt\\+.*")
                                                      : QStringLiteral(".*direkt\\+.*");
    typProxy->setFilterRegExp(QRegExp(muster));
    herstellerProxy->setFilterRegExp(QRegExp(muster));
}

void dlgOptWE::on_checkBoxMirva_stateChanged(int)
{
    QSettings s;
    s.beginGroup(QLatin1String(gruppeEinstellungen));
    s.setValue(QStringLiteral("NurMirvaBeimOpt"), checkBoxMirva->isChecked());
    optionFilter();
}

// The project may have changed since the constructor or the last showing, so the copy is renewed
// and rows already in the list are tested again before the window appears.
void dlgOptWE::showEvent(QShowEvent *e)
{
    projektKopie = *Projekt::instanz();
    slotBerechnen();
    QDialog::showEvent(e);
}

// --- Pruefen der Zeilen ---

void dlgOptWE::zeilenPruefen(const QList<int> &zeilen)
{
    // A second run must not start inside a running one. In that case, and for an empty list, only
    // the counter is refreshed.
    if (laeuft || zeilen.isEmpty()) {
        anzahlZeigen();
        return;
    }
    laeuft = true;
    {
        // The inner block ends the life of the Rechenkopie before a postponed accept recalculates
        // the project. One copy serves the whole run.
        Rechenkopie kopie(projektKopie);
        for (int row : zeilen) {
            zeilePruefen(kopie, row);
            if (nachLauf)
                break;
        }
    }
    laeuft = false;
    anzahlZeigen();
    // Carries out what was asked for during the run: 1 is accept, 2 is reject. laeuft must be
    // false by now, otherwise both slots would only note the request again.
    if (nachLauf == 1)
        on_pbOk_clicked();
    else if (nachLauf == 2)
        reject();
}

// Tests the candidate of one row and writes verdict, icon and the five result columns. Rows
// without a key item, or whose key is no longer in weListe, are left as they are.
void dlgOptWE::zeilePruefen(Rechenkopie &kopie, int row)
{
    QTableWidgetItem *it0 = tableErg->item(row, SpHersteller);
    if (!it0)
        return;
    const WEEintrag e = FstOptimierung::schluesselAusText(it0->data(rolleSchluessel).toString());
    const auto kandidat = weListe.constFind(e);
    if (kandidat == weListe.cend())
        return;
    // Mit dem Rauchsauger des Projekts, wie das Projekt selbst rechnet
    const FstOptimierung::Pruefung erg = FstOptimierung::pruefen(
        kopie, kandidat.value(), projektKopie.vorhandenRS ? &projektKopie.rsAuslegung : nullptr);
    // Kept under the same key text as the row, so that anzahlZeigen() can collect the suitability
    // of the rows present.
    eignungen.insert(it0->data(rolleSchluessel).toString(), erg.eignung);
    it0->setIcon(symbol(erg.code));
    it0->setData(rolleCode, erg.code);
    it0->setData(rolleUeberdruck, erg.ueberdruck);
    // The order must match the columns from SpPz on: k = 0 goes to column 3, k = 4 to column 7.
    const QString texte[] = { FstOptimierung::druckSpalte(erg, false), FstOptimierung::druckSpalte(erg, true),
                              erg.tiob, erg.tirb, erg.bemerkung };
    for (int k = 0; k < 5; ++k) {
        const int spalte = SpPz + k;
        QTableWidgetItem *it = tableErg->item(row, spalte);
        // Items are created at the first test and reused later, so a repeated test only replaces
        // the text.
        if (!it) {
            it = new QTableWidgetItem;
            if (spalte <= SpTirb)
                it->setTextAlignment(rechtsMittig);
            tableErg->setItem(row, spalte, it);
        }
        it->setText(texte[k]);
        if (spalte == SpBemerkung)
            it->setToolTip(texte[k]);
    }
    // With the filter on, rows with any verdict other than 0 are hidden, including those that
    // fulfil only one case. They stay in the table and in weListe.
    tableErg->setRowHidden(row, nurPositiv && erg.code != 0);
}

// Tests a single row by way of the normal run, so the guard and the postponed requests apply here
// too.
void dlgOptWE::berechnen(int row)
{
    zeilenPruefen({ row });
}

void dlgOptWE::slotBerechnen()
{
    QList<int> alle;
    for (int r = 0; r < tableErg->rowCount(); ++r)
        alle.append(r);
    zeilenPruefen(alle);
    einpassen();
}

// Shows how many rows have verdict 0 out of all rows, hidden ones included: 3 good ones among 12
// give "(3 von 12)". It also joins the suitability of the tested rows to find out whether the
// marking rules out all of them.
void dlgOptWE::anzahlZeigen()
{
    const int n = tableErg->rowCount();
    labelKennzeichnung->hide();
    if (n == 0) {
        labelAnzahl->clear();
        return;
    }
    int gut = 0;
    Systemeignung::Ausschluss eignung;
    for (int r = 0; r < n; ++r) {
        const QTableWidgetItem *it0 = tableErg->item(r, SpHersteller);
        // Rows not tested yet must be skipped: a missing value would convert to 0 and count as
        // fulfilled.
        if (!it0 || !it0->data(rolleCode).isValid())
            continue;
        if (it0->data(rolleCode).toInt() == 0)
            ++gut;
        eignung.dazu(eignungen.value(it0->data(rolleSchluessel).toString()));
    }
    labelAnzahl->setText(tr("(%1 von %2)").arg(gut).arg(n));
    // Schliesst die Kennzeichnung jede gerechnete Feuerstaette aus, hilft
    // keine andere der Liste: das steht unter ihr, mit dem Grund
    const QStringList gruende = eignung.gruende();
    if (!gruende.isEmpty()) {
        labelKennzeichnung->setText(tr("Keine Feuerstätte erfüllt: die Kennzeichnung schließt jede gerechnete aus.")
                                    + QLatin1Char('\n') + gruende.join(QLatin1Char('\n')));
        labelKennzeichnung->show();
    }
}

void dlgOptWE::einpassen()
{
    tableErg->resizeColumnsToContents();
    // Namen und Bemerkung hoechstens so breit, dass die Zahlen daneben
    // Platz haben
    const int zeichen = tableErg->fontMetrics().averageCharWidth();
    // The limits are counted in average characters: at 7 pixels per character the manufacturer
    // column ends at 24 * 7 = 168 pixels. Narrower columns keep their width.
    for (const auto &breite : {qMakePair(int(SpHersteller), 24), qMakePair(int(SpTyp), 30),
                               qMakePair(int(SpBemerkung), 40)})
        if (tableErg->columnWidth(breite.first) > breite.second * zeichen)
            tableErg->setColumnWidth(breite.first, breite.second * zeichen);
    // Jede Zeile so hoch wie ihre Zahlen (eine Textzeile je Betriebsfall),
    // nie nach der Laenge eines Namens
    const QFontMetrics fm = tableErg->fontMetrics();
    const int mehr = fm.lineSpacing();
    // Returns the largest number of text lines among the given cells of a row. A text with one
    // line break counts as two lines, and missing items as one.
    auto textzeilen = [this](int r, std::initializer_list<int> spalten) {
        int zeilen = 1;
        for (int sp : spalten)
            if (const QTableWidgetItem *it = tableErg->item(r, sp))
                zeilen = std::max(zeilen, int(it->text().count(QLatin1Char('\n'))) + 1);
        return zeilen;
    };
    // Hoehe einer Textzeile: wie die Tabelle eine Zeile ganz aus einer
    // Textzeile misst
    int eine = fm.height() + 3;
    // Looks for the first row that has one text line in all columns and lets the view measure it.
    // If there is none, the estimate from the font height stays in use.
    for (int r = 0; r < tableErg->rowCount(); ++r)
        if (textzeilen(r, {SpHersteller, SpTyp, SpQN, SpPz, SpPb, SpTiob, SpTirb, SpBemerkung, SpBrennstoff}) == 1) {
            // The cast is needed because QTableView declares sizeHintForRow() protected, while it
            // is public in the base class.
            eine = static_cast<const QAbstractItemView *>(tableErg)->sizeHintForRow(r);
            break;
        }
    // Only the number columns decide the height: with 20 pixels for one line and a spacing of 15,
    // a row with two cases becomes 35 pixels high.
    for (int r = 0; r < tableErg->rowCount(); ++r)
        tableErg->setRowHeight(r, eine + (textzeilen(r, {SpPz, SpPb, SpTiob, SpTirb}) - 1) * mehr);
    // Die Koepfe der Druckspalten wie ihre Zellen (im Ueberdruck "PZOe − PZO")
    bool unter = false, ueber = false;
    // Finds out which kinds of pressure operation occur among the tested rows, because the
    // headings have to cover both if the list is mixed.
    for (int r = 0; r < tableErg->rowCount(); ++r)
        if (const QTableWidgetItem *it0 = tableErg->item(r, SpHersteller))
            if (it0->data(rolleUeberdruck).isValid())
                (it0->data(rolleUeberdruck).toBool() ? ueber : unter) = true;
    // While no row has been tested both flags are false, and unter || !ueber then selects the
    // normal heading.
    for (int sp : {SpPz, SpPb})
        if (QTableWidgetItem *kopf = tableErg->horizontalHeaderItem(sp))
            kopf->setText(FstOptimierung::druckKopf(sp == SpPb, unter || !ueber, ueber));
}

// --- Kandidaten hinzufuegen ---

int dlgOptWE::zeileAnhaengen(const WEEintrag &e, const Waermeerzeuger &we, int schritt)
{
    // Fills only the columns that are known without a calculation; the results come from
    // zeilePruefen(). The caller must also put the candidate into weListe under the same key e, or
    // the row will not be tested.
    const int row = tableErg->rowCount();
    tableErg->insertRow(row);
    auto *it0 = new QTableWidgetItem(we.Hersteller);
    it0->setData(rolleSchluessel, FstOptimierung::schluesselText(e));
    it0->setToolTip(we.Hersteller);   // die Spalte kann schmaler sein als der Name
    tableErg->setItem(row, SpHersteller, it0);
    auto *it1 = new QTableWidgetItem(we.typBezeichnung());
    it1->setToolTip(we.typBezeichnung());
    // The step number ties the row to the action that added it, and on_pbUndo_clicked() searches
    // for it.
    it1->setData(rolleSchritt, schritt);
    tableErg->setItem(row, SpTyp, it1);
    auto *it2 = new QTableWidgetItem(FstOptimierung::leistungText(we));
    it2->setTextAlignment(rechtsMittig);
    tableErg->setItem(row, SpQN, it2);
    tableErg->setItem(row, SpBrennstoff, new QTableWidgetItem(FstOptimierung::brennstoffKurz(we.Brst)));
    return row;
}

void dlgOptWE::grenzeMelden()
{
    Meldung::zeige(Meldung::Information, tr("Achtung"),
                   tr("Es können maximal %1 Feuerstätten ausgewählt werden!").arg(maxAnzahl));
}

// Adds the candidates that are new and meet the criteria, tests each one at once and returns how
// many were added. A null k means no criteria. At maxAnzahl entries it reports the limit and
// stops.
int dlgOptWE::kandidatenHinzufuegen(const QList<Waermeerzeuger> &liste, const FstOptimierung::Kriterien *k)
{
    if (weListe.size() >= maxAnzahl) {
        grenzeMelden();
        return 0;
    }
    // Events are processed further down, so the add buttons can be clicked during a run; such
    // clicks have no effect.
    if (laeuft)
        return 0;
    const int vorher = tableErg->rowCount();
    int anzahl = 0;
    laeuft = true;
    {
        Rechenkopie kopie(projektKopie);
        for (const Waermeerzeuger &we : liste) {
            if (k && !FstOptimierung::kriterienErfuellt(we, *k))
                continue;
            const WEEintrag e(we);
            // A candidate whose key is already in the list gets no second row.
            if (!weListe.contains(e)) {
                weListe.insert(e, we);
                // The step rises once per call and only if something is really added, so one undo
                // removes the whole group.
                if (anzahl == 0)
                    ++undoSchritt;
                ++anzahl;
                const int row = zeileAnhaengen(e, we, undoSchritt);
                zeilePruefen(kopie, row);
                pbUndo->setEnabled(true);
                pbSave->setEnabled(true);
                // Shows the new row immediately and lets clicks on accept or cancel in, which then
                // set nachLauf.
                QCoreApplication::processEvents();
            }
            if (weListe.size() >= maxAnzahl) {
                grenzeMelden();
                break;
            }
            // The current candidate is finished first, so a row is not left behind untested when
            // the user leaves early.
            if (nachLauf)
                break;
        }
    }
    laeuft = false;
    anzahlZeigen();
    if (anzahl > 0) {
        einpassen();
        // On the first filling the view stays at the top; later additions are scrolled into view,
        // because they are at the end.
        if (vorher > 0)
            tableErg->scrollToBottom();
    } else if (!nachLauf) {
        // Left out if the user ended the run, since the dialog is about to close then.
        Meldung::zeige(Meldung::Warnung, tr("Achtung"), tr("Keine neue Feuerstätte wurde hinzugefügt."));
    }
    if (nachLauf == 1)
        on_pbOk_clicked();
    else if (nachLauf == 2)
        reject();
    return anzahl;
}

// Loads the data of the given tree nodes and passes them on as candidates, with the criteria from
// the input fields if mitKriterien is set. Nodes that hold no values are skipped.
int dlgOptWE::knotenHinzufuegen(const QList<FstItem *> &knoten, bool mitKriterien)
{
    QList<Waermeerzeuger> liste;
    // The nodes may come from several selected tree entries; an entry reached twice is loaded from
    // the database only once.
    QSet<FstItem *> gesehen;
    for (FstItem *item : knoten) {
        if (!item || gesehen.contains(item))
            continue;
        gesehen.insert(item);
        if (item->kind != FstItem::ArtWerte && !item->haeltWerte)
            continue;
        liste.append(Waermeerzeuger::ladenAusDatenbank(item));
    }
    const FstOptimierung::Kriterien k = kriterien();
    return kandidatenHinzufuegen(liste, mitKriterien ? &k : nullptr);
}

FstOptimierung::Kriterien dlgOptWE::kriterien() const
{
    FstOptimierung::Kriterien k;
    k.typText = leTyp->text();
    k.kategorie = cbKategorie->currentData().toInt();
    k.von = sbVon->value();
    k.bis = sbBis->value();
    // Index 0 gives -1 for any fuel, index 1 gives fuel 0, and so on.
    k.brennstoff = cbBrennstoff->currentIndex() > 0 ? cbBrennstoff->currentIndex() - 1 : -1;
    k.duesseldorf = chbVD->isChecked();
    k.muenchen = chbVM->isChecked();
    k.oesterreich = chbVA->isChecked();
    k.dinPlus = chbDinPlus->isChecked();
    k.schweiz = chbVSchweiz->isChecked();
    k.ewgBW = chbEwgBW->isChecked();
    k.aachen = chbVAachen->isChecked();
    return k;
}

void dlgOptWE::on_pbAdd_clicked()
{
    if (weListe.size() >= maxAnzahl) {
        grenzeMelden();
        return;
    }
    if (!typModel)
        return;
    QList<FstItem *> knoten;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QModelIndexList auswahl = treeViewTyp->selectionModel()->selectedIndexes();
    // The view works with proxy indexes, which must be mapped to the source before typModel can
    // resolve them.
    for (const QModelIndex &i : auswahl)
        if (FstItem *item = typModel->itemFromIndex(typProxy->mapToSource(i)))
            item->sammleWerte(knoten, checkBoxMirva->isChecked());
    // The normal cursor is back before candidates are added, as that step can open message
    // windows.
    QApplication::restoreOverrideCursor();
    // Entries selected by hand are added without looking at the filter criteria.
    knotenHinzufuegen(knoten, false);
}

// Goes through the whole type tree of the selected manufacturer, starting at the root, and lets
// the criteria decide. The selection in the tree plays no part here.
void dlgOptWE::on_pbFilter_clicked()
{
    if (!typModel)
        return;
    if (weListe.size() >= maxAnzahl) {
        grenzeMelden();
        return;
    }
    QList<FstItem *> knoten;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (FstItem *wurzel = typModel->wurzel())
        wurzel->sammleWerte(knoten, checkBoxMirva->isChecked());
    QApplication::restoreOverrideCursor();
    knotenHinzufuegen(knoten, true);
}

void dlgOptWE::on_cbKategorie_activated(int)
{
    // Die Kategorie wird beim Filtern gelesen.
}

void dlgOptWE::listViewHersteller_selectionChanged(QItemSelection)
{
    pbFilter->setEnabled(false);
    // The old model is detached from the proxy before typModel is cleared, so the view does not go
    // on showing types of a manufacturer that is no longer selected. With an empty selection it
    // stays that way.
    typProxy->setSourceModel(nullptr);
    typModel = nullptr;
    const QModelIndexList auswahl = listViewHersteller->selectionModel()->selectedIndexes();
    if (auswahl.isEmpty())
        return;
    const QSignalBlocker sperre(listViewHersteller);
    const QModelIndex quelle = herstellerProxy->mapToSource(auswahl.first());
    typModel = FstDatenbank::instance()->herstellerModel()->typModel(quelle);
    typProxy->setSourceModel(typModel);
    // typModel can be null here as well; the filter button then remains disabled.
    pbFilter->setEnabled(typModel != nullptr);
}

void dlgOptWE::treeViewTyp_selectionChanged(QItemSelection)
{
    pbAdd->setEnabled(false);
    const QModelIndexList auswahl = treeViewTyp->selectionModel()->selectedIndexes();
    if (auswahl.isEmpty() || !typModel)
        return;
    // Only the first selected entry is checked; the button is enabled if it leads to a node of the
    // model.
    pbAdd->setEnabled(typModel->itemFromIndex(typProxy->mapToSource(auswahl.first())) != nullptr);
}

void dlgOptWE::on_treeViewTyp_activated(QModelIndex index)
{
    if (!typModel)
        return;
    FstItem *item = typModel->itemFromIndex(typProxy->mapToSource(index));
    // Activating an entry that holds values adds it directly. For mere group nodes nothing happens
    // here.
    if (item && (item->kind == FstItem::ArtWerte || item->haeltWerte))
        on_pbAdd_clicked();
}

void dlgOptWE::on_treeViewTyp_expanded(QModelIndex index)
{
    if (index.isValid())
        treeViewTyp->setCurrentIndex(index);
}

// --- Liste bearbeiten ---

void dlgOptWE::zeileEntfernen(int row)
{
    // The key has to be read before the row goes, since it is stored in it. The entry in eignungen
    // stays, but anzahlZeigen() looks up only keys of rows still in the table.
    if (QTableWidgetItem *it0 = tableErg->item(row, SpHersteller))
        weListe.remove(FstOptimierung::schluesselAusText(it0->data(rolleSchluessel).toString()));
    tableErg->removeRow(row);
}

void dlgOptWE::on_checkBoxPositiv_clicked(bool checked)
{
    nurPositiv = checked;
    QSettings s;
    s.beginGroup(QLatin1String(gruppeEinstellungen));
    s.setValue(QStringLiteral("NurPositivBeimOpt"), nurPositiv);
    tableErg->verticalHeader()->setVisible(!nurPositiv);
    for (int r = 0; r < tableErg->rowCount(); ++r) {
        const QTableWidgetItem *it0 = tableErg->item(r, SpHersteller);
        // A row without a verdict converts to 0 and therefore stays visible. No new calculation is
        // needed, because the verdicts are stored in the rows.
        tableErg->setRowHidden(r, nurPositiv && it0 && it0->data(rolleCode).toInt() > 0);
    }
}

void dlgOptWE::on_tableErg_itemSelectionChanged()
{
    const bool gewaehlt = !tableErg->selectedItems().isEmpty();
    pbCut->setEnabled(gewaehlt);
    pbOk->setEnabled(gewaehlt);
}

// Takes back the most recent group of additions that still has rows in the list.
void dlgOptWE::on_pbUndo_clicked()
{
    bool entfernt = false;
    // Steps whose rows were all deleted by hand are passed over: if step 3 has no rows left, the
    // loop goes on to step 2 and removes that one. Rows from a file carry -1 and never match.
    while (undoSchritt > 0 && !entfernt) {
        // Runs from the bottom up, because removing a row shifts the ones below it.
        for (int r = tableErg->rowCount() - 1; r >= 0; --r) {
            const QTableWidgetItem *it1 = tableErg->item(r, SpTyp);
            if (it1 && it1->data(rolleSchritt).toInt() == undoSchritt) {
                zeileEntfernen(r);
                entfernt = true;
            }
        }
        --undoSchritt;
    }
    if (entfernt) {
        anzahlZeigen();
        einpassen();
    }
    pbUndo->setEnabled(undoSchritt > 0);
    pbSave->setEnabled(tableErg->rowCount() > 0);
}

// Returns each selected row once, although the selection lists every cell. The order is that of
// the selected cells and not necessarily ascending.
QList<int> dlgOptWE::ausgewaehlteZeilen() const
{
    QList<int> zeilen;
    const QList<QTableWidgetItem *> items = tableErg->selectedItems();
    for (const QTableWidgetItem *it : items)
        if (!zeilen.contains(it->row()))
            zeilen.append(it->row());
    return zeilen;
}

void dlgOptWE::on_pbCut_clicked()
{
    QList<int> zeilen = ausgewaehlteZeilen();
    // Highest row first, so the remaining numbers stay valid: with rows 2 and 5, removing 2 first
    // would turn 5 into 4.
    std::sort(zeilen.begin(), zeilen.end(), std::greater<int>());
    for (int r : qAsConst(zeilen))
        zeileEntfernen(r);
    anzahlZeigen();
    einpassen();
    pbCut->setEnabled(false);
    pbSave->setEnabled(tableErg->rowCount() > 0);
}

// --- Uebernehmen und Verlassen ---

void dlgOptWE::on_pbOk_clicked()
{
    // Reached by the button, by a double click in the table and from the end of a run. During a
    // run it is only noted, since the table and weListe are still being filled.
    if (laeuft) {
        nachLauf = 1;   // nach dem laufenden Rechnen
        return;
    }
    nachLauf = 0;
    // Without a current row, or with a key missing from weListe, the dialog closes and the project
    // keeps its heat generator.
    const int row = tableErg->currentRow();
    const QTableWidgetItem *it0 = row >= 0 ? tableErg->item(row, SpHersteller) : nullptr;
    if (it0) {
        const WEEintrag e = FstOptimierung::schluesselAusText(it0->data(rolleSchluessel).toString());
        const auto kandidat = weListe.constFind(e);
        if (kandidat != weListe.cend()) {
            // Nur die Feuerstaette wechselt; alles andere (auch ein
            // Rauchsauger) bleibt, wie es im Projekt steht.
            Projekt *p = Projekt::instanz();
            p->waermeerzeuger = kandidat.value();
            berechnung13384.berechnen(0);
            // Keeps the copy in step with the project, so later tests start from the new state.
            projektKopie = *p;
        }
    }
    accept();
}

// Cancel during a run must wait too, as the loop still uses the table and the copy; it ends after
// the row in progress and then calls this again.
void dlgOptWE::reject()
{
    if (laeuft) {
        nachLauf = 2;
        return;
    }
    nachLauf = 0;
    // Gerechnet wurde nur auf Kopien: das Projekt ist, wie es war.
    QDialog::reject();
}

void dlgOptWE::on_pbCancel_clicked()
{
    reject();
}

// The window's close button takes the same route: the event is refused while a run is active, and
// reject() closes the dialog afterwards.
void dlgOptWE::closeEvent(QCloseEvent *e)
{
    if (laeuft) {
        nachLauf = 2;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void dlgOptWE::on_pbHelp_clicked()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("massnahmen.html#andfst"));
}

// --- Listendateien ---

bool dlgOptWE::listeSpeichern(const QString &pfad)
{
    QString name = pfad;
    // A name without the ending gets it appended: "liste" becomes "liste.lst".
    if (QFileInfo(name).suffix() != QLatin1String("lst"))
        name += QStringLiteral(".lst");
    // Remembered before writing, so the next file dialog starts at this name even if saving fails.
    listenDatei = name;
    QString fehler;
    if (FstOptimierung::listeSchreiben(name, weListe, &fehler))
        return true;
    const QString projekte = global ? QDir(global->WProjektenDir).absolutePath() : QString();
    // The advice depends on the folder: inside the project folder another name is suggested,
    // elsewhere the project folder itself.
    const bool imProjektordner = QFileInfo(name).absolutePath() == projekte;
    const QString anzeige = name.toHtmlEscaped();
    Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                   imProjektordner
                       ? tr("<nobr>Datei <b>«%1»</b></nobr> kann nicht überschrieben werden!<br><br>Geben Sie "
                            "bitte einen anderen Dateinamen ein.")
                             .arg(anzeige)
                       : tr("<nobr>Datei <b>«%1»</b></nobr> kann nicht überschrieben werden!<br><br>Versuchen Sie es "
                            "bitte, die Liste in Ihren Projektordner zu speichern.")
                             .arg(anzeige));
    return false;
}

void dlgOptWE::on_pbSave_clicked()
{
    QString start = global ? global->WProjektenDir : QString();
    if (!listenDatei.isEmpty()) {
        const QFileInfo fi(listenDatei);
        // The name is offered without its ending, which listeSpeichern() adds again.
        start = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName();
    }
    const QString name = QFileDialog::getSaveFileName(this, tr("Feuerstättenliste speichern"), start,
                                                      tr("Feuerstättenliste (*.lst)"));
    if (!name.isEmpty())
        listeSpeichern(name);
}

// Replaces the list with the contents of a file and tests all its entries. If the file cannot be
// read, the present list stays as it is and false is returned.
bool dlgOptWE::listeLaden(const QString &pfad)
{
    listenDatei = pfad;
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    if (!ok) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(pfad));
        return false;
    }
    // Table and weListe must be emptied together, since each row refers to an entry by its key.
    tableErg->setRowCount(0);
    weListe.clear();
    const FstOptimierung::GeleseneListe gelesen = FstOptimierung::listeAusText(text);
    QList<int> neu;
    for (const Waermeerzeuger &we : gelesen.eintraege) {
        const WEEintrag e(we);
        weListe.insert(e, we);
        // Step -1 keeps loaded rows out of undo, which only looks for steps above 0.
        neu.append(zeileAnhaengen(e, we, -1));
    }
    // Tested in one run after all rows exist, unlike single additions, which are tested one by
    // one.
    zeilenPruefen(neu);
    tableErg->scrollToTop();
    einpassen();
    pbUndo->setEnabled(false);
    // The old steps belonged to rows that are gone, so counting starts afresh.
    undoSchritt = 0;
    pbSave->setEnabled(tableErg->rowCount() > 0);
    if (!gelesen.meldung.isEmpty())
        Meldung::zeige(Meldung::Information, tr("Feuerstättenliste"), gelesen.meldung);
    return true;
}

void dlgOptWE::on_pbLoad_clicked()
{
    if (tableErg->rowCount() > 0
        && QMessageBox::question(this, QStringLiteral("Zefrol"), tr("Soll die vorhandene Liste überschrieben werden?"),
                                 QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::No)
        return;
    const QString start = !listenDatei.isEmpty() ? QFileInfo(listenDatei).absolutePath()
                                                 : (global ? global->WProjektenDir : QString());
    const QString name = QFileDialog::getOpenFileName(this, tr("Feuerstättenliste laden"), start,
                                                      tr("Feuerstättenliste (*.lst);;Alle Dateien (*.*)"));
    if (!name.isEmpty())
        listeLaden(name);
}

// --- Ausdruck ---

bool dlgOptWE::druckDateiSchreiben(const QString &vorlagePfad, const QString &ausgabePfad)
{
    // Ausdruckvorlagen sind UTF-8 (als Windows-1252 gelesen stuende
    // "FeuerstÃ¤tten" im Ausdruck).
    QString text;
    // The template is read first, so a missing one ends the method before the output is touched.
    QFile vorlage(vorlagePfad);
    const bool ok = vorlage.open(QIODevice::ReadOnly | QIODevice::Text);
    if (ok) {
        QTextStream ein(&vorlage);
        ein.setCodec("UTF-8");
        text = ein.readAll();
    }
    if (!ok) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(vorlagePfad));
        return false;
    }

    QList<int> zeilen = ausgewaehlteZeilen();
    // A single selected row does not count as a choice for printing; the whole list is taken then,
    // or with the filter on only the rows with verdict 0. From two selected rows on, just those
    // are printed.
    if (zeilen.size() < 2) {
        zeilen.clear();
        for (int r = 0; r < tableErg->rowCount(); ++r) {
            const QTableWidgetItem *it0 = tableErg->item(r, SpHersteller);
            if (!nurPositiv || (it0 && it0->data(rolleCode).toInt() == 0))
                zeilen.append(r);
        }
    }
    QList<FstOptimierung::DruckZeile> druck;
    bool tirb = false;
    auto zelle = [this](int r, int c) {
        const QTableWidgetItem *it = tableErg->item(r, c);
        return it ? it->text() : QString();
    };
    for (int r : qAsConst(zeilen)) {
        FstOptimierung::DruckZeile z;
        const QTableWidgetItem *it0 = tableErg->item(r, SpHersteller);
        // A row without a key item gets code 2, because 0 would print it as fulfilled.
        z.code = it0 ? it0->data(rolleCode).toInt() : 2;
        z.hersteller = zelle(r, SpHersteller);
        z.typ = zelle(r, SpTyp);
        z.qn = zelle(r, SpQN);
        z.brennstoff = zelle(r, SpBrennstoff);
        z.pz = zelle(r, SpPz);
        z.pb = zelle(r, SpPb);
        z.tiob = zelle(r, SpTiob);
        z.tirb = zelle(r, SpTirb);
        z.bemerkung = zelle(r, SpBemerkung);
        // Becomes true as soon as one printed row has a Tirb value; druckSeite() receives it for
        // the page as a whole.
        tirb = tirb || !z.tirb.isEmpty();
        druck.append(z);
    }
    // Kopf und Randbedingungen des Projekts, dann die Zeilen
    text = FstOptimierung::druckSeite(projektKopie, text, druck, nurPositiv, tirb);

    // QSaveFile writes to a temporary file and replaces the target only in commit(), so after a
    // failure the previous output is still there.
    QSaveFile aus(ausgabePfad);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Text)) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(ausgabePfad));
        return false;
    }
    aus.write(text.toUtf8());
    // Errors from write() surface here as well, which is why its return value is not checked
    // above.
    if (!aus.commit()) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(ausgabePfad));
        return false;
    }
    return true;
}

void dlgOptWE::on_pbPrint_clicked()
{
    if (tableErg->rowCount() == 0) {
        Meldung::zeige(Meldung::Warnung, tr("Leere Auswahl"), tr("Zuerst eine oder mehrere Feuerstätten auswählen."));
        return;
    }
    const QString vorlage = QDir(global ? global->RAusdruckVorlagenDir : QString()).filePath(QStringLiteral("fstListeVorlage5.xml"));
    const QString ausgabe = QDir(global ? global->WAusdruckDir : QString()).filePath(QStringLiteral("fstListe.html"));
    // The signal goes out only after the file is complete, so a receiver can open it straight
    // away.
    if (druckDateiSchreiben(vorlage, ausgabe))
        emit druckFstListe();
}
