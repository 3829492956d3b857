/*
 * Shows the project's Nachheizflaeche directly as the table's model, so edits in cells need no
 * copying back. Buttons and the two default dimensions call methods of that object, and its length
 * signal updates the total. showDaten fills the fields outside the table and has to run whenever
 * the project data were replaced. The wall build-ups go through a dialog and are stored only when
 * it is accepted.
 */
#include "zuege/wgtzuegetabellarisch.h"

#include <QKeyEvent>

#include "aufbau/aufbaudlg.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "rahmen/rueckfrage.h"
#include "widgets/zugitemdelegate.h"
#include "zuege/zuganzeige.h"

wgtZuegeTabellarisch::wgtZuegeTabellarisch(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(zuege);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    tableView->setModel(&nhf);
    tableView->setItemDelegate(new ZugItemDelegate(tableView));
    tableView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Has to follow setModel, which installs a fresh selection model. The shared one makes "delete
    // current" act on the row marked here, as on the graphical page.
    tableView->setSelectionModel(nhf.auswahl);
    connect(&nhf, &Nachheizflaeche::gesamtLaengeChanged, this, &wgtZuegeTabellarisch::updateGesamtZuglaenge);
    connect(csbAbm1, &combospinWgt::wertChanged, this, &wgtZuegeTabellarisch::slotWertChanged);
    connect(csbAbm2, &combospinWgt::wertChanged, this, &wgtZuegeTabellarisch::slotWertChanged);
    // Die Vorgabe geht an jeden Zug, der sie noch traegt: dieselben Grenzen
    // wie die Masse einer Zeile der Tabelle
    csbAbm1->setBereich(wb::bereich(wb::ZugAbm1));
    csbAbm2->setBereich(wb::bereich(wb::ZugAbm2));
    zugFehlerAnbinden(this, nhf);
    zellenBreiteAnbinden(tableView, nhf);
}

void wgtZuegeTabellarisch::languageChange()
{
    retranslateUi(this);
}

void wgtZuegeTabellarisch::showDaten()
{
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // The minimum length is for EN 15544 stoves, the mean dimensions are for the other types, so
    // one of the two is visible at a time.
    const bool en15544 = p->typ == Projekt::TypGrundofen15544;
    gbMittlereAbmessungen->setVisible(!en15544);
    csbLzmin->setVisible(en15544);
    labelLzmin->setVisible(en15544);
    csbLzmin->setWert(p->grundofen15544.mindestZuglaenge());
    csbAbm1->setWert(nhf.StAbm1);
    csbAbm2->setWert(nhf.StAbm2);
    pbKachelwand->setText(aufbauText(nhf.getAufbauKachelwand(), QStringLiteral("\n")));
    pbRueckwand->setText(aufbauText(nhf.getAufbauRueckwand(), QStringLiteral("\n")));
    // Cleared before the refresh, so that no index from the earlier state stays selected.
    nhf.auswahl->clear();
    nhf.aktualisieren();
    tableView->resizeColumnsToContents();
    zugFehlerZeigen(this, nhf);
    if (global)
        global->hilfeSeite = en15544 ? QStringLiteral("zuege_tabellarisch_15544.html")
                                     : QStringLiteral("zuege_tabellarisch.html");
}

void wgtZuegeTabellarisch::updateGesamtZuglaenge()
{
    csbGesamtLaenge->setWert(Projekt::instanz()->nachheizflaeche.gesamtLaenge());
}

void wgtZuegeTabellarisch::slotWertChanged(double d)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // Both fields share this slot and sender() tells them apart. It therefore works only through a
    // signal; a direct call finds no matching sender and changes nothing.
    if (sender() == csbAbm1)
        nhf.setStAbm1(d);
    else if (sender() == csbAbm2)
        nhf.setStAbm2(d);
}

void wgtZuegeTabellarisch::on_pbNeuerZugAppend_clicked()
{
    // The argument selects the place: true appends the run, false inserts it. The columns are then
    // widened, as the new row may hold longer texts.
    Projekt::instanz()->nachheizflaeche.addSimpleZug(true);
    tableView->resizeColumnsToContents();
}

void wgtZuegeTabellarisch::on_pbNeuerZugInsert_clicked()
{
    Projekt::instanz()->nachheizflaeche.addSimpleZug(false);
    tableView->resizeColumnsToContents();
}

void wgtZuegeTabellarisch::on_pbDeleteLastZugQuick_clicked()
{
    Projekt::instanz()->nachheizflaeche.letztenZugLoeschen();
}

void wgtZuegeTabellarisch::on_pbDeleteCurrentQuick_clicked()
{
    Projekt::instanz()->nachheizflaeche.aktuellenZugLoeschen();
}

void wgtZuegeTabellarisch::on_pbDeleteAllQuick_clicked()
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    if (nhf.rowCount() <= 0)
        return;
    if (Rueckfrage::jaNein(this, tr("Löschen bestätigen"),
                           tr("Alle Züge werden unwiderruflich gelöscht!\nMit dem Löschen fortfahren?"), false))
        nhf.alleZuegeLoeschen();
}

void wgtZuegeTabellarisch::wandAufbau(bool rueckwand)
{
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    AufbauDlg *dlg = global->aufbauDlg();
    dlg->setArt(rueckwand ? 6 : 7);
    // The dialog is handed the address of a local copy, which has to live until exec() returns.
    // After a cancel the copy is dropped and the project keeps its build-up; after acceptance it
    // goes to the same wall it was read from, and the button text follows.
    QString aufbau = rueckwand ? nhf.getAufbauRueckwand() : nhf.getAufbauKachelwand();
    dlg->setAufbau(&aufbau);
    if (dlg->exec() != QDialog::Accepted)
        return;
    if (rueckwand) {
        nhf.AufbauRueckwand = aufbau;
        pbRueckwand->setText(aufbauText(aufbau, QStringLiteral("\n")));
    } else {
        nhf.AufbauKachelwand = aufbau;
        pbKachelwand->setText(aufbauText(aufbau, QStringLiteral("\n")));
    }
}

void wgtZuegeTabellarisch::on_pbKachelwand_clicked()
{
    wandAufbau(false);
}

void wgtZuegeTabellarisch::on_pbRueckwand_clicked()
{
    wandAufbau(true);
}

void wgtZuegeTabellarisch::keyPressEvent(QKeyEvent *e)
{
    // Return and Enter step through the fields like Tab, backwards with Shift; other keys are
    // passed to the parent.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
