/*
 * Binds the project's WKORaumModel to a page of number fields and a room table. Input runs in a
 * circle: a slot writes the value into the model and calls berechnen, and the model's signal
 * berechnet starts showWerte, which copies the results into the fields. aktualisieren has to run
 * when the page is opened, because it decides which fields are editable or visible before it
 * calculates. Some table columns open a dialog for their data, which then also goes through
 * berechnen.
 */
#include "warmluft/wgtwkoheizkammer.h"

#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/wkoraummodel.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "rechner/dlgflaechenrechner.h"
#include "warmluft/dlgzuluftkanal.h"
#include "warmluft/wkoraumitemdelegate.h"
#include "widgets/labeleventfilter.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
// Spalte der Warmluftleitung in der Raumtabelle der Schwerkraftheizung
constexpr int spalteLuftleitung = 6;
}

wgtWkoHeizkammer::wgtWkoHeizkammer(QWidget *parent)
    : QWidget(parent), labelFilter(nullptr), delegate(nullptr)
{
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(warmluft);
    // 1.
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    tlWarning->clear();

    // 2.
    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(tlFrontplatte, QString(), QString(), true);

    // 3.
    for (const QString &aufbau : WKOWandAufbauten())
        comboBoxMaterial->addItem(aufbau.section(QLatin1Char('#'), 0, 0));

    // 4. Die Eingaben pruefen mit ihren Zeilen der Wertebereiche: ein Wert
    // ausserhalb bleibt stehen, rot, und die Fehlerliste nennt ihn (sonst
    // ersetzte das Feld ihn still durch seine Grenze)
    const std::pair<combospinWgt *, const char *> bereiche[] = {
        { csbQFr, "QFR" }, { csbQZus, "QZus" }, { csbQHgz, "QHGZEingabe" }, { csbZuluft, "ZuluftTemp" },
        { csbUmluft, "UmluftTemp" }, { csbWLuft, "WLuft" }, { csbSichtscheibengroesse, "Sichtscheibengroesse" } };
    // The string names the range row, not the widget: csbQHgz is checked as QHGZEingabe, the
    // member that slotWertChanged fills from it.
    for (const auto &b : bereiche)
        b.first->setBereich(QStringLiteral("WKOHK"), QLatin1String(b.second));
    connect(labelFilter, &labelEventFilter::clicked, this, &wgtWkoHeizkammer::labelClickedSlot);
    for (combospinWgt *f : { csbQFr, csbQZus, csbQHgz, csbZuluft, csbUmluft, csbWLuft, csbSichtscheibengroesse })
        connect(f, &combospinWgt::wertChanged, this, &wgtWkoHeizkammer::slotWertChanged);
    // Signal and table are bound once, to the model that exists now, while the slots fetch
    // modell() anew on each call. Both mean the same data only as long as the project keeps this
    // model object.
    connect(&modell(), &WKORaumModel::berechnet, this, &wgtWkoHeizkammer::showWerte);

    // 5.
    tableView->setModel(&modell());
    // setItemDelegate does not take ownership, so the table, as parent, deletes the delegate.
    delegate = new WKORaumItemDelegate(tableView);
    tableView->setItemDelegate(delegate);
    connect(delegate, &WKORaumItemDelegate::rechnerSignal, this, &wgtWkoHeizkammer::showFlaechenRechner);
    // Editoren oeffnen nur auf eine Handlung des Benutzers (Doppelklick,
    // Klick in die gewaehlte Zelle, Tippen, F2): ein Wechsel der aktuellen
    // Zelle allein oeffnet keinen, sonst stuende schon beim Zeigen der Seite
    // ein Editor im Namen des ersten Raums (die Tabelle bekommt den Fokus).
    tableView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                               | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    QTimer::singleShot(50, tableView, &QTableView::resizeColumnsToContents);
    QTimer::singleShot(50, tableView, &QTableView::resizeRowsToContents);
}

WKORaumModel &wgtWkoHeizkammer::modell() const
{
    return Projekt::instanz()->wkoRaumModel;
}

void wgtWkoHeizkammer::aktualisieren()
{
    Projekt *p = Projekt::instanz();
    WKORaumModel &m = modell();
    const Waermeerzeuger &we = p->waermeerzeuger;
    // c picks the entry for the current case from the arrays of the appliance, such as QFR and QW;
    // m.QFR is a separate single value.
    const int c = we.fall();

    // 1.
    csbZuluft->setWert(m.ZuluftTemp);
    csbUmluft->setWert(m.UmluftTemp);
    csbWLuft->setWert(m.WLuft);

    // 2. Einsatz, Heizgasrohre und Heizkammer neu rechnen, soweit die
    // Eingaben der Feuerstaette vollstaendig sind.
    berechnung13384.feuerstaetteFehlerliste();

    // 3., 4. Strahlung der Front: gibt der Einsatz sie an, ist sie fest.
    labelFilter->removeLabel(tlFrontplatte);
    if (we.QFR[c] > 0.0) {
        csbQFr->disable();
        csbSichtscheibengroesse->hide();
        tlSichtscheibengroesse->hide();
    } else {
        labelFilter->addLabel(tlFrontplatte, QString(), QString(), true);
        if (m.QFRGesperrt)
            csbQFr->enable();
        else
            csbQFr->disable();
        // The two flags run opposite ways: QFRGesperrt true means that the user's value stands and
        // the field is open, so the label is then set to not locked.
        labelFilter->setGesperrt(tlFrontplatte, !m.QFRGesperrt);
        // Mit Breite und Hoehe der Sichtscheibe rechnet das Programm die Groesse.
        if (we.SchBreite != 0.0 && we.SchHoehe != 0.0)
            csbSichtscheibengroesse->disable();
        else
            csbSichtscheibengroesse->enable();
        csbSichtscheibengroesse->show();
        tlSichtscheibengroesse->show();
    }

    // 5. Wasserseitige Leistung des Einsatzes
    if (we.QW[c] > 0.0)
        csbQZus->disable();
    else
        csbQZus->enable();

    // 6. Heizgaszuege nach vereinfachtem oder Diagrammverfahren: der Anwender
    // nennt ihre Leistung.
    const int verfahren = p->nachheizflaeche.ArtDerBerechnung;
    if (verfahren == Nachheizflaeche::Vereinfacht || verfahren == Nachheizflaeche::Diagramm)
        csbQHgz->enable();
    else
        csbQHgz->disable();

    // 7.
    const bool hyp = m.Art == WKORaumModel::ArtHypokauste;
    stackedWidget->setCurrentIndex(hyp ? 1 : 0);
    labelInfo1->setVisible(!hyp);
    labelInfo2->setVisible(!hyp);
    labelMaterial->setVisible(hyp);
    comboBoxMaterial->setVisible(hyp);
    labelMinFlaeche->setVisible(hyp);
    csbMinFlaeche->setVisible(hyp);
    // Setting the index in code does not emit activated, so the choice is not written back and no
    // extra calculation starts.
    comboBoxMaterial->setCurrentIndex(m.AuswahlHypokaustenWand);

    // 8.
    m.berechnen();
    tableView->setFocus();
}

// Runs on berechnet and only reads the model; calling berechnen from here would raise the signal
// again without end.
void wgtWkoHeizkammer::showWerte()
{
    Projekt *p = Projekt::instanz();
    const WKORaumModel &m = modell();
    const Waermeerzeuger &we = p->waermeerzeuger;
    const int c = we.fall();
    const Heizgasrohr &rohr1 = p->heizgasrohr1;
    const Heizgasrohr &rohr2 = p->heizgasrohr2;

    // 1.
    const bool mitRohr1 = !we.keinkz && rohr1.vorhanden;
    // Pipe 1 counts only with ceramic flues, even if its record still says vorhanden.
    tlQHgr1->setVisible(mitRohr1);
    csbQHgr1->setVisible(mitRohr1);
    tlQHgr2->setVisible(rohr2.vorhanden);
    csbQHgr2->setVisible(rohr2.vorhanden);
    tlQHgz->setVisible(!we.keinkz);
    csbQHgz->setVisible(!we.keinkz);
    tlQKWSpec->setVisible(!we.keinkz);
    csbQKWSpec->setVisible(!we.keinkz);

    // 2. Ohne keramische Zuege zaehlt die Nennwaermeleistung des Einsatzes
    // (mit Heizgasrohren und metallischen Zuegen).
    if (we.keinkz && (we.QN[c] > 0.0 || we.QHE[c] == 0.0)) {
        // Taken without ceramic flues unless QHE alone is given. QN 8 shows 8 here; QN 0 with QHE
        // 5 goes to the other branch and shows 5; with both 0 this branch shows 0.
        tlQHe->setText(tr("Q<sub>N</sub>: Nennwärmeleistung des Heiz-/Kamineinsatzes"));
        tlQHe->setToolTip(tr("<html>Nennwärmeleistung des Heiz- oder Kamineinsatzes nach Angabe des "
                             "Herstellers, einschließlich (falls vorhanden) der Heizgasrohr 1 und 2 sowie "
                             "der metallischen Heizgaszüge</html>"));
        csbQHe->setWert(we.QN[c]);
        tlQHgr2->setText(tr("Q<sub>HGR</sub>: Leistungsabgabe des Heizgasrohres"));
    } else {
        tlQHe->setText(tr("Q<sub>HE</sub>: Leistungsanteil des Heiz-/Kamineinsatzes"));
        tlQHe->setToolTip(tr("<html>Leistung des Heiz- oder Kamineinsatzes nach Angabe des Herstellers "
                             "oder gemäß Berechnung ohne Heizgaszüge und ohne Heizgasrohre</html>"));
        csbQHe->setWert(we.QHE[c]);
        csbQKWSpec->setWert(m.FaktorHGZ);
        tlQHgr2->setText(tr("Q<sub>HGR2</sub>: Leistungsabgabe des Heizgasrohres2"));
    }

    // 3.
    // Nichts, was aus einem abgewiesenen Wert folgt: "–" statt einer Zahl
    csbSichtscheibengroesse->setWert(m.Sichtscheibengroesse);
    // The flags in grundlage tell whether the results built on them hold: ql for QL and
    // HypMinFlaeche, verteilung for HKQuer and HKAbstand. A new result field needs the flag of the
    // inputs it depends on.
    csbQFr->setWertWenn(m.grundlage.qfr, m.QFR);
    csbQZus->setWert(m.QZus);
    // A pipe switched off keeps its record, so the flag decides and 0 is shown. For a pipe that is
    // present, 2500 in the record becomes 2.5 in the field.
    csbQHgr1->setWert(rohr1.vorhanden ? rohr1.waermeleistung / 1000.0 : 0.0);
    csbQHgr2->setWert(rohr2.vorhanden ? rohr2.waermeleistung / 1000.0 : 0.0);
    csbQZul->setWertWenn(m.grundlage.ql, m.QL);
    csbQKF->setWert(m.summeQKF());
    csbQHgz->setWert(m.QHGZ);
    csbHKQuer->setWertWenn(m.grundlage.verteilung, m.HKQuer);
    // Ohne Breite oder Tiefe des Einsatzes kein Abstand (Warnung sagt es)
    if (WKORaumModel::einsatzMasseVorhanden(we))
        csbHKAbstand->setWertWenn(m.grundlage.verteilung, m.HKAbstand);
    else
        csbHKAbstand->clear();
    csbQKFSpec->setWert(m.FaktorHK);

    // 4.
    tlWarning->setText(m.Warnung);
    tlWarning->setVisible(!m.Warnung.isEmpty());

    // 5.
    if (m.Art == WKORaumModel::ArtHypokauste)
        csbMinFlaeche->setWertWenn(m.grundlage.ql, m.HypMinFlaeche);

    // 6.
    tabelleEinpassen();
}

void wgtWkoHeizkammer::tabelleEinpassen()
{
    tableView->resizeColumnsToContents();
    tableView->resizeRowsToContents();
}

void wgtWkoHeizkammer::slotWertChanged(double d)
{
    WKORaumModel &m = modell();
    QObject *s = sender();
    if (s == csbZuluft) {
        m.ZuluftTemp = d;
    } else if (s == csbUmluft) {
        m.UmluftTemp = d;
    } else if (s == csbQFr) {
        m.QFR = d;
        // Marks QFR as the user's own value. Without the flag the next aktualisieren would disable
        // the field again.
        m.QFRGesperrt = true;
    } else if (s == csbQZus) {
        m.QZus = d;
    } else if (s == csbQHgz) {
        // The input goes to QHGZEingabe while showWerte reads QHGZ, so the typed number reaches
        // the display only by way of berechnen.
        m.QHGZEingabe = d;
    } else if (s == csbWLuft) {
        m.WLuft = d;
    } else if (s == csbSichtscheibengroesse) {
        m.Sichtscheibengroesse = d;
    }
    m.berechnen();
}

void wgtWkoHeizkammer::labelClickedSlot(QObject *o)
{
    if (o != tlFrontplatte)
        return;
    WKORaumModel &m = modell();
    m.QFRGesperrt = !m.QFRGesperrt;
    if (m.QFRGesperrt) {
        // Der Anwender gibt Q_FR ein; der gezeigte Wert bleibt bis dahin.
        csbQFr->enable();
    } else {
        // Leaving manual entry calculates at once, so that showWerte refreshes the field. In the
        // other direction no input has changed yet, so there is nothing to calculate.
        csbQFr->disable();
        m.berechnen();
    }
}

// i is the position in WKOWandAufbauten, because the constructor fills the list in that order.
// Reordering the wall types would therefore change what a stored index means.
void wgtWkoHeizkammer::on_comboBoxMaterial_activated(int i)
{
    modell().AuswahlHypokaustenWand = i;
    modell().berechnen();
}

void wgtWkoHeizkammer::on_pbNeuerZug_clicked()
{
    modell().neuerRaum();
    modell().berechnen();
}

void wgtWkoHeizkammer::on_pbDeleteCurrent_clicked()
{
    WKORaumModel &m = modell();
    // Der letzte Raum bleibt.
    if (m.rowCount() <= 1)
        return;
    // The current cell decides, not the selection. Without one the index is invalid, and the slot
    // ends before the question is asked.
    const QModelIndex i = tableView->currentIndex();
    const WKORaum *r = i.isValid() ? m.raum(i) : nullptr;
    if (!r)
        return;
    if (!Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                            tr("Raum %1 wird unwiderruflich gelöscht!\nMit dem Löschen fortfahren?")
                                .arg(r->Bezeichnung),
                            false))
        return;
    m.raumLoeschen(i);
}

void wgtWkoHeizkammer::on_pbDeleteAll_clicked()
{
    WKORaumModel &m = modell();
    // Unlike the single delete, this also goes ahead with exactly one room.
    if (m.rowCount() < 1)
        return;
    if (!Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                            tr("Alle Räume werden unwiderruflich gelöscht!\nMit dem Löschen fortfahren?"), false))
        return;
    m.alleRaeumeLoeschen();
}

// Common target of activated and clicked. Only column 6 with gravity heating gets past the check;
// other cells return without a calculation.
void wgtWkoHeizkammer::tableView_activatedOrClicked(QModelIndex i)
{
    WKORaumModel &m = modell();
    if (m.Art != WKORaumModel::ArtSchwerkraft || i.row() < 0 || i.column() != spalteLuftleitung || !i.model())
        return;
    // The dialog keeps the address of RaumLeitung until it closes, so the model must not remove or
    // move rooms in the meantime.
    WKORaum *r = m.raum(i);
    if (!r)
        return;
    // Der Dialog bearbeitet den Kanal des Raums selbst; gerechnet wird
    // danach, wie auch immer er geschlossen wurde.
    dlgZuluftKanal dlg(&r->RaumLeitung, this);
    SeitenDialog::ausfuehren(&dlg);
    m.berechnen();
}

void wgtWkoHeizkammer::on_tableView_activated(QModelIndex i)
{
    tableView_activatedOrClicked(i);
}

void wgtWkoHeizkammer::on_tableView_clicked(QModelIndex i)
{
    tableView_activatedOrClicked(i);
}

void wgtWkoHeizkammer::on_tableView_doubleClicked(QModelIndex i)
{
    WKORaumModel &m = modell();
    if (!i.isValid() || m.Art == WKORaumModel::ArtHypokauste || (i.column() != 1 && i.column() != 2))
        return;
    WKORaum *r = m.raum(i);
    if (!r)
        return;
    // Column 1 leads to FlaecheQKW, column 2 to FlaecheQKF. Text and sum are stored together, and
    // only on Accepted, so that the calculator opens next time with the entries that gave the
    // area.
    const bool heizgaszug = i.column() == 1;
    dlgFlaechenRechner dlg(heizgaszug ? r->FlaecheQKWString : r->FlaecheQKFString, this, QStringLiteral("m"));
    if (SeitenDialog::ausfuehren(&dlg) != QDialog::Accepted)
        return;
    // Der Raum kann sich waehrend des Dialogs nicht aendern (modal).
    if (heizgaszug) {
        r->FlaecheQKWString = dlg.getFlaechen();
        r->FlaecheQKW = dlg.getSumme();
    } else {
        r->FlaecheQKFString = dlg.getFlaechen();
        r->FlaecheQKF = dlg.getSumme();
    }
    m.berechnen();
}

// The signal carries no index, so this relies on the current cell still being the one whose editor
// asked.
void wgtWkoHeizkammer::showFlaechenRechner()
{
    on_tableView_doubleClicked(tableView->currentIndex());
}

// Keys that the focused child has already used do not arrive here. Enter moves to the next field,
// Shift+Enter to the previous one, and other keys pass on to the parent.
void wgtWkoHeizkammer::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtWkoHeizkammer::languageChange()
{
    retranslateUi(this);
}
