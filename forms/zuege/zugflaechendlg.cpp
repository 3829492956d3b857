/*
 * Edits the heat-emitting surfaces of one flue. setZug loads them into the working list, the table
 * model is pointed at that list, and the buttons, the structure dialog and the area calculator
 * change it there. Only OK writes the list to the flue, after all checks have passed. The choice
 * of a flue to copy from is the exception: it is stored in the flue at once, so reject has to
 * restore the earlier value.
 */
#include "zuege/zugflaechendlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "aufbau/aufbaudlg.h"
#include "ausgabe/wgthilfe.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/waermeabgebendeflaechenmodel.h"
#include "rechner/dlgflaechenrechner.h"
#include "widgets/layoutsaver.h"
#include "widgets/wafitemdelegate.h"

ZugFlaechenDlg::ZugFlaechenDlg(DetailZug *z, QWidget *parent)
    : QDialog(parent),
      zug(nullptr),
      model(nullptr),
      flaechenWieZugVorher(-1)
{
    Q_INIT_RESOURCE(zuege);
    Q_INIT_RESOURCE(widgets);
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    model = new WaermeAbgebendeFlaechenModel(this);
    tableFlaechen->setModel(model);
    tableFlaechen->horizontalHeader()->setStretchLastSection(true);
    auto *delegate = new WAFItemDelegate(tableFlaechen);
    tableFlaechen->setItemDelegate(delegate);
    connect(delegate, &WAFItemDelegate::rechnerSignal, this, &ZugFlaechenDlg::showFlaechenRechner);
    // For the other project types the button keeps the text from the form.
    const int typ = Projekt::instanz()->typ;
    if (typ == Projekt::TypWarmluftofen)
        tbAddRueckFlaeche->setText(tr("neue Fläche zur &Heizkammer"));
    else if (typ == Projekt::TypGrundofen)
        tbAddRueckFlaeche->setText(tr("neue Fläche zur &Anbauwand"));
    installEventFilter(new layoutSaver(this));
    setZug(z);
}

QSize ZugFlaechenDlg::sizeHint() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QDialog::sizeHint();
    const QRect r = s->availableGeometry();
    return QSize(r.width() / 2, r.height() * 2 / 3);
}

void ZugFlaechenDlg::setZug(DetailZug *z)
{
    // A null flue leaves the dialog as it is; after construction that means zug stays null, and
    // the editing slots and OK check for this.
    if (!z)
        return;
    zug = z;
    // Must be saved before the combo box can change it, since reject compares against this value.
    flaechenWieZugVorher = zug->flaechenWieZug;
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    const int k = nhf.indexOf(zug);
    {
        // Filling the box would otherwise call on_cbCopyFromZug_currentIndexChanged with a
        // half-built list.
        const QSignalBlocker sperre(cbCopyFromZug);
        cbCopyFromZug->clear();
        cbCopyFromZug->addItem(QStringLiteral("--"), -1);
        // Only flues before this one are offered, so a flue cannot be chosen as its own source.
        // For the third flue k is 2, and the entries are Zug 1 with data 0 and Zug 2 with data 1.
        for (int i = 0; i < k; ++i)
            cbCopyFromZug->addItem(tr("Zug %1").arg(i + 1), i);
        const int pos = cbCopyFromZug->findData(zug->flaechenWieZug);
        // A stored source that is not among the entries falls back to the first one, "--".
        cbCopyFromZug->setCurrentIndex(pos >= 0 ? pos : 0);
    }
    liste = zug->waermeAbgebendeFlaechen();
    model->setZug(&liste);
    QTimer::singleShot(30, this, &ZugFlaechenDlg::resizeRowsAndCols);
}

void ZugFlaechenDlg::languageChange()
{
    retranslateUi(this);
}

void ZugFlaechenDlg::keyPressEvent(QKeyEvent *e)
{
    // Enter moves the focus on, with Shift back, instead of pressing the dialog's default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    // Other keys do not reach QDialog::keyPressEvent, so its Escape handling does not run from
    // here.
    e->ignore();
}

void ZugFlaechenDlg::closeEvent(QCloseEvent *e)
{
    e->accept();
    // Closing by the window frame takes the same way as Cancel, so the copy source is restored
    // here too.
    reject();
}

void ZugFlaechenDlg::reject()
{
    // Abbrechen nimmt auch die sofort gesetzte Kopiervorlage zurueck: der
    // Zug bleibt, wie er vor dem Dialog war.
    if (zug && zug->flaechenWieZug != flaechenWieZugVorher)
        zug->flaechenWieZug = flaechenWieZugVorher;
    QDialog::reject();
}

void ZugFlaechenDlg::on_pbCancel_clicked()
{
    reject();
}

void ZugFlaechenDlg::on_pbHilfe_clicked()
{
    wgtHilfe::oeffne(QStringLiteral("wkoberechnung.html#wkoflaechen"));
}

void ZugFlaechenDlg::resizeRowsAndCols()
{
    tableFlaechen->resizeColumnsToContents();
    tableFlaechen->resizeRowsToContents();
}

void ZugFlaechenDlg::flaecheAnhaengen(int typ)
{
    if (!zug)
        return;
    liste.append(WaermeAbgebendeFlaeche(zug, typ));
    model->setZug(&liste);
    resizeRowsAndCols();
    // The new row is selected in the column for the sides, ready for input.
    tableFlaechen->setCurrentIndex(model->index(liste.size() - 1, WaermeAbgebendeFlaechenModel::SpalteSeiten));
}

void ZugFlaechenDlg::on_tbAddKachelFlaeche_clicked()
{
    flaecheAnhaengen(WaermeAbgebendeFlaeche::Kachelwand);
}

void ZugFlaechenDlg::on_tbAddRueckFlaeche_clicked()
{
    // Grundofen gets a surface to the adjoining wall; every other project type gets one to the
    // heating chamber.
    flaecheAnhaengen(Projekt::instanz()->typ == Projekt::TypGrundofen ? WaermeAbgebendeFlaeche::Anbauwand
                                                                      : WaermeAbgebendeFlaeche::Heizkammer);
}

void ZugFlaechenDlg::on_tbDeleteFlaeche_clicked()
{
    const QModelIndex i = tableFlaechen->currentIndex();
    if (!zug || !i.isValid() || i.row() >= liste.size())
        return;
    liste.removeAt(i.row());
    model->setZug(&liste);
}

void ZugFlaechenDlg::on_tbDeleteAlleFlaeche_clicked()
{
    if (!zug)
        return;
    liste.clear();
    model->setZug(&liste);
}

void ZugFlaechenDlg::on_cbCopyFromZug_currentIndexChanged(int index)
{
    if (!zug)
        return;
    const int quelle = cbCopyFromZug->itemData(index).toInt();
    if (quelle < 0 || quelle == zug->flaechenWieZug)
        return;
    // The source is set before the surfaces are read again from the flue. The result replaces the
    // working list, including edits not yet confirmed.
    zug->flaechenWieZug = quelle;
    liste = zug->waermeAbgebendeFlaechen();
    model->setZug(&liste);
    resizeRowsAndCols();
}

void ZugFlaechenDlg::on_tableFlaechen_clicked(const QModelIndex &index)
{
    tableFlaechen_activatedOrClicked(index);
}

void ZugFlaechenDlg::on_tableFlaechen_activated(const QModelIndex &index)
{
    tableFlaechen_activatedOrClicked(index);
}

void ZugFlaechenDlg::tableFlaechen_activatedOrClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != WaermeAbgebendeFlaechenModel::SpalteAufbau
        || index.row() >= liste.size())
        return;
    const int row = index.row();
    // The dialog works on this local string, so a cancelled dialog leaves the list unchanged.
    QString aufbau = liste.at(row).aufbau;
    AufbauDlg *dlg = global->aufbauDlg();
    dlg->setArt(13);
    dlg->setAufbau(&aufbau);
    dlg->setVorgabeDatei(liste[row].flaechenTyp().vorgabeDatei);
    // exec runs its own event loop, so the row is checked against the list again before it is
    // used.
    if (dlg->exec() != QDialog::Accepted || row >= liste.size())
        return;
    liste[row].aufbau = aufbau;
    model->setZug(&liste);
    resizeRowsAndCols();
    tableFlaechen->setCurrentIndex(model->index(row, WaermeAbgebendeFlaechenModel::SpalteAufbau));
}

void ZugFlaechenDlg::showFlaechenRechner()
{
    const QModelIndex i = tableFlaechen->currentIndex();
    if (!i.isValid() || i.column() != WaermeAbgebendeFlaechenModel::SpalteFlaeche || i.row() >= liste.size())
        return;
    const int row = i.row();
    dlgFlaechenRechner rechner(liste.at(row).flaecheString, this, QStringLiteral("m"));
    if (rechner.exec() != QDialog::Accepted || row >= liste.size())
        return;
    // The text of the calculation goes straight into the list, while its sum is passed through the
    // model as an ordinary cell edit of the same row.
    liste[row].flaecheString = rechner.getFlaechen();
    model->setData(model->index(row, WaermeAbgebendeFlaechenModel::SpalteFlaeche), rechner.getSumme(), Qt::EditRole);
}

void ZugFlaechenDlg::fehler(const QString &text, int zeile, int spalte)
{
    Meldung::zeige(Meldung::Kritisch, tr("Fehler"), text);
    // Errors that concern the sum of all surfaces pass -1 and leave the current cell where it is.
    if (zeile >= 0)
        tableFlaechen->setCurrentIndex(model->index(zeile, spalte));
}

void ZugFlaechenDlg::on_pbOk_clicked()
{
    if (!zug) {
        accept();
        return;
    }
    double summeProzent = 0.0;
    int summeSeiten = 0, summeDecken = 0;
    for (int i = 0; i < liste.size(); ++i) {
        const WaermeAbgebendeFlaeche &f = liste.at(i);
        // Written as a negation so that a NaN area is refused along with zero and negative ones.
        if (!(f.flaeche() > 0.0)) {
            fehler(tr("Fläche Nr. %1: Die Flächengröße darf nicht 0 sein!").arg(i + 1), i,
                   WaermeAbgebendeFlaechenModel::SpalteSeiten);
            return;
        }
        if (f.aufbau.isEmpty()) {
            fehler(tr("Fläche Nr. %1: Der Flächenaufbau ist noch nicht definiert worden!").arg(i + 1), i,
                   WaermeAbgebendeFlaechenModel::SpalteAufbau);
            return;
        }
        summeProzent += f.prozentDerZugflaeche();
        summeSeiten += f.seiten;
        summeDecken += f.decken;
    }
    // Exactly 100 percent is allowed; 60 and 45 add up to 105 and are refused.
    if (summeProzent > 100.0) {
        fehler(tr("Die Summe der Flächen ist größer als die Gesamt-Zuginnenfläche!"), -1, 0);
        return;
    }
    // The sides are counted over all surfaces together: 2 and 2 pass, 3 and 2 do not.
    if (summeSeiten > 4) {
        fehler(tr("Die Gesamtanzahl der Zugseiten ist größer als 4!"), -1, 0);
        return;
    }
    if (summeDecken > 2) {
        fehler(tr("Die Gesamtanzahl der Zugabschlussflächen ist größer als 2!"), -1, 0);
        return;
    }
    // Reached only when every check has passed; each earlier return leaves the flue's surfaces
    // untouched and the dialog open.
    zug->setFlaechen(liste);
    liste.clear();
    model->setZug(&liste);
    // accept does not pass through reject, so a newly chosen copy source is not reset here.
    accept();
}
