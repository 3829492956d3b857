/*
 * Edits one flue system record in place. The constructor sorts widgets into groups by markers in
 * their help text, then fills the fields and the list from the record. Each list row carries its
 * cross-section as a '#'-separated string under datenRolle, and the visible row text is derived
 * from it. Choosing a row unpacks the string into the fields; a change to a size, wall or form
 * field goes back into the current row's string, and the list is sorted again. Saving checks the
 * fields, collects the strings into the record and accepts. Signals are blocked during filling, so
 * that it does not count as editing.
 */
#include "abgasanlage/dlgsystembearbeiten.h"
#include "ui_dlgsystembearbeiten.h"

#include "datensaetze/bauart.h"
#include "kern/global.h"
#include "widgets/layoutsaver.h"
#include "kern/namentabellen.h"
#include "kern/wertebereiche.h"
#include "rahmen/rueckfrage.h"
#include "datenbank/systemeitem.h"

#include <QMenu>
#include <QSignalBlocker>

#include <cmath>
#include <vector>

namespace {

const char *const lasMarke = "#LAS#";
const char *const ausfMarke = "#AUS#";
constexpr int datenRolle = Qt::UserRole;   // 256: die Ausfuehrung

} // namespace

// Keeps only the pointer s, so the record must outlive the dialog. The order matters: groups
// first, then the field values, the menus, the list, and the change connections last.
dlgSystemBearbeiten::dlgSystemBearbeiten(SystemeItem *s, QWidget *parent)
    : QDialog(parent), ui(new Ui::dlgSystemBearbeiten), system(s)
{
    // Resources that are linked in from a static library must be registered by hand, and before
    // setupUi() loads icons from them.
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(leitung);
    Q_INIT_RESOURCE(hauptfenster);
    ui->setupUi(this);
    installEventFilter(new layoutSaver(this));

    // Gruppen nach der Marke im "Was ist das"-Text: LAS (nur beim
    // Luft-Abgas-System), AUS (nur bei gewaehlter Ausfuehrung)
    const QList<QWidget *> kinder = findChildren<QWidget *>();
    // A widget with both markers lands in both groups and then needs a Luft-Abgas-System as well
    // as a chosen row to be visible. The markers are cut out so that the user never reads them in
    // the help text.
    for (QWidget *w : kinder) {
        QString text = w->whatsThis();
        if (text.contains(QLatin1String(lasMarke))) {
            lasGruppe.append(w);
            text.remove(QLatin1String(lasMarke));
            w->hide();
        }
        if (text.contains(QLatin1String(ausfMarke))) {
            ausfGruppe.append(w);
            text.remove(QLatin1String(ausfMarke));
            w->hide();
        }
        w->setWhatsThis(text);
    }
    bauartKategorie = 1;

    {
        const QList<combospinWgt *> felder = findChildren<combospinWgt *>();
        // The blockers live until the end of this block, so setWert() below does not announce the
        // loaded values as changes.
        std::vector<QSignalBlocker> sperren;
        for (combospinWgt *f : felder)
            sperren.emplace_back(f);
        ui->leHersteller->setText(system->Hersteller);
        ui->leTyp->setText(system->Typ);
        ui->csbWangendicke->setWert(system->Dicke);
        ui->csbWdW->setWert(system->WdW);
        ui->csbRauigkeit->setWert(system->Rauhigkeit);
        ui->checkBoxFU->setChecked(system->FU);
        ui->checkBoxUeberdruck->setChecked(system->Ueberdruck);
        if (system->lasAnsicht) {
            // click() instead of setChecked(), because only a click runs
            // on_radioButtonJaLAS_clicked(), which shows the shaft widgets and sets hasLAS. It
            // needs lasGruppe to be filled already.
            ui->radioButtonJaLAS->click();
            if (system->istLASMitSchacht()) {
                ui->csbWangendickeSchacht->setWert(system->DickeA);
                ui->csbWdWSchacht->setWert(system->WdWA);
                ui->csbRauigkeitSchacht->setWert(system->RauhigkeitA);
                ui->csbRauigkeitAussen->setWert(system->RauhigkeitIA);
            }
        } else {
            ui->labelLAS->hide();
            ui->widgetLASAbfrage->hide();
        }
    }

    // Rauigkeiten der Kanalwerkstoffe
    auto *rauMenu = new QMenu(this);
    for (int i = 0; i < anzahlRauhigkeiten; ++i)
        rauMenu->addAction(rauhigkeitBezeichnungen[i])->setData(QString::number(rauhigkeitWerte[i], 'g', 6));
    for (combospinWgt *f : {ui->csbRauigkeit, ui->csbRauigkeitSchacht, ui->csbRauigkeitAussen})
        f->setGleichsetzenMenu(rauMenu);

    // Waermedurchlasswiderstaende der Bauarten des Katalogs (Schornstein)
    auto *bauartMenu = new QMenu(this);
    const QList<Bauart> bauarten = BauartKatalog::instanz()->liste(1);
    for (const Bauart &b : bauarten) {
        // Group headings (negative index) and entries without a usable resistance offer nothing to
        // copy. NaN needs its own test, since NaN < 0.0 is false.
        if (b.Index < 0 || std::isnan(b.WDW) || b.WDW < 0.0)
            continue;
        QAction *a = bauartMenu->addAction(b.Bezeichnung);
        a->setData(QString::number(b.WDW, 'g', 6));
        if (!b.pixmap.isEmpty() && global)
            a->setIcon(QIcon(global->RImagesDir + QLatin1Char('/') + b.pixmap));
    }
    ui->csbWdW->setGleichsetzenMenu(bauartMenu);
    ui->csbWdWSchacht->setGleichsetzenMenu(bauartMenu);
    // Uebernommen wird der Widerstand in die Wand des Abschnitts: dieselben
    // Grenzen wie dort (0 fuer ein duennes Metallrohr bleibt erlaubt)
    for (combospinWgt *f : {ui->csbWdW, ui->csbWdWSchacht})
        f->setGrenzen(wb::bereich(wb::SchWdW));

    {
        // No row is current after filling, so the cross-section widgets stay hidden until the user
        // picks one.
        const QSignalBlocker sperre(ui->listWidget);
        const QStringList ausf = system->getAusfuehrung();
        for (const QString &a : ausf) {
            auto *z = new QListWidgetItem(ui->listWidget);
            zeileSetzen(z, a);
        }
        ui->listWidget->sortItems();
        ui->listWidget->setCurrentItem(nullptr);
    }

    // Connected last, so nothing the constructor sets reaches slotWertChanged(). The roughness
    // fields are not connected: they belong to the whole system and are read on saving.
    for (combospinWgt *f : {ui->csbAbm1_1, ui->csbAbm1_2, ui->csbAbm2_1, ui->csbAbm2_2, ui->csbWangendicke,
                            ui->csbWangendickeSchacht, ui->csbWdW, ui->csbWdWSchacht})
        connect(f, &combospinWgt::wertChanged, this, &dlgSystemBearbeiten::slotWertChanged);
}

// The Ui class is only forward declared in the header, so the delete has to stand here, where its
// full type is known.
dlgSystemBearbeiten::~dlgSystemBearbeiten()
{
    delete ui;
}

// Sets string and row text together. The string is what counts, as saving reads nothing else from
// the row; the text comes from a scratch SystemeItem that parses the string.
void dlgSystemBearbeiten::zeileSetzen(QListWidgetItem *zeile, const QString &ausfuehrung)
{
    SystemeItem s;
    s.setNachladen(false);
    s.setAusfuehrung(ausfuehrung);
    zeile->setText(s.ausfuehrungText());
    zeile->setData(datenRolle, ausfuehrung);
}

// Sorting can move the edited row. It is made current again with signals blocked, otherwise
// on_listWidget_currentItemChanged() could refill the fields while the user is typing in one.
void dlgSystemBearbeiten::sortieren(QListWidgetItem *aktuell)
{
    const QSignalBlocker sperre(ui->listWidget);
    ui->listWidget->sortItems();
    if (aktuell)
        ui->listWidget->setCurrentItem(aktuell);
}

// Sets labels and second width field for one column. Both columns share the labels, so the shaft
// call passes the pipe's form as andere, while the pipe call passes -1 for "no other". Example:
// pipe form 0 and shaft form 1 first give "Durchmesser", then the shaft call (1, 0, true) turns it
// into "Durchmesser/lichte Weite". Forms 2 and 3 need two widths. Any other value, such as -1,
// leaves the first label as it is.
void dlgSystemBearbeiten::formAnwenden(int form, int andere, bool schacht)
{
    QWidget *zweites = schacht ? static_cast<QWidget *>(ui->csbAbm2_2) : ui->csbAbm1_2;
    switch (form) {
    case 0:
        ui->tlAbm1->setText(andere <= 0 ? tr("Durchmesser") : tr("lichte Weite/Durchmesser"));
        ui->tlAbm2->hide();
        zweites->hide();
        break;
    case 1:
        ui->tlAbm1->setText(andere != 0 ? tr("lichte Weite") : tr("Durchmesser/lichte Weite"));
        ui->tlAbm2->hide();
        zweites->hide();
        break;
    case 2:
    case 3:
        ui->tlAbm1->setText(andere != 0 ? tr("lichte Weite 1") : tr("Durchmesser/lichte Weite 1"));
        ui->tlAbm2->show();
        zweites->show();
        break;
    default:
        break;
    }
    // Die gemeinsame Beschriftung der zweiten Weite bleibt sichtbar, solange
    // eine der beiden Spalten sie braucht.
    if (!ui->csbAbm1_2->isHidden() || (!ui->widget->isHidden() && !ui->csbAbm2_2->isHidden()))
        ui->tlAbm2->show();
}

// Unpacks the chosen row into the fields. The pipe column comes first, because the shaft call of
// formAnwenden() then replaces the shared label with the combined wording.
void dlgSystemBearbeiten::on_listWidget_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    if (!current)
        return;
    // Widgets that also belong to the shaft group stay hidden unless the system is a
    // Luft-Abgas-System.
    for (QWidget *w : qAsConst(ausfGruppe))
        if (system->hasLAS || !lasGruppe.contains(w))
            w->show();
    SystemeItem a;
    a.setNachladen(false);
    a.setAusfuehrung(current->data(datenRolle).toString());

    const QList<combospinWgt *> felder = findChildren<combospinWgt *>();
    // Without the blockers the first setWert() would run slotWertChanged(), which writes to the
    // row that is already current and sorts the list in the middle of filling.
    std::vector<QSignalBlocker> sperren;
    for (combospinWgt *f : felder)
        sperren.emplace_back(f);
    const QSignalBlocker s1(ui->cbForm1);
    const QSignalBlocker s2(ui->cbForm2);

    // The form number is also the index in the combo box; on_cbForm1_activated() relies on this
    // when it writes the index back.
    ui->cbForm1->setCurrentIndex(a.QFORM);
    ui->csbAbm1_1->setWert(a.WEITE1);
    if (a.QFORM > 1)
        ui->csbAbm1_2->setWert(a.WEITE2);
    formAnwenden(a.QFORM, -1, false);
    // isHidden() asks for an explicit hide(), so the test also works before the dialog itself is
    // on screen.
    if (!ui->widget->isHidden()) {
        ui->cbForm2->setCurrentIndex(a.QFORM_S);
        formAnwenden(a.QFORM_S, a.QFORM, true);
        ui->csbAbm2_1->setWert(a.W1_S);
        if (a.QFORM_S > 1)
            ui->csbAbm2_2->setWert(a.W2_S);
        // A negative QFORM_S means the row has no shaft form; the four wall fields then show 0.
        ui->csbWangendicke->setWert(a.QFORM_S >= 0 ? a.Dicke : 0.0);
        ui->csbWangendickeSchacht->setWert(a.QFORM_S >= 0 ? a.DickeA : 0.0);
        ui->csbWdW->setWert(a.QFORM_S >= 0 ? a.WdW : 0.0);
        ui->csbWdWSchacht->setWert(a.QFORM_S >= 0 ? a.WdWA : 0.0);
    }
}

// Writes one changed field back into the current row. The sending field decides the position in
// the string; positions 0 and 3 hold the forms and belong to the two combo box slots. Example:
// 0.18 in csbAbm1_1 turns "0#0.15#0" into "0#0.18#0".
void dlgSystemBearbeiten::slotWertChanged(double d)
{
    QListWidgetItem *z = ui->listWidget->currentItem();
    if (!z)
        return;
    int stelle = -1;
    QObject *f = sender();
    if (f == ui->csbAbm1_1)
        stelle = 1;
    else if (f == ui->csbAbm1_2)
        stelle = 2;
    else if (f == ui->csbAbm2_1)
        stelle = 4;
    else if (f == ui->csbAbm2_2)
        stelle = 5;
    else if (f == ui->csbWangendicke)
        stelle = 6;
    else if (f == ui->csbWangendickeSchacht)
        stelle = 7;
    else if (f == ui->csbWdW)
        stelle = 8;
    else if (f == ui->csbWdWSchacht)
        stelle = 9;
    // A row without shaft has three parts, so positions 4 to 9 are skipped there and the string
    // keeps its length. QString::number() writes a decimal point in every locale, with up to six
    // significant digits.
    QStringList teile = z->data(datenRolle).toString().split(QLatin1Char('#'));
    if (stelle >= 0 && teile.size() > stelle)
        teile[stelle] = QString::number(d);
    zeileSetzen(z, teile.join(QLatin1Char('#')));
    sortieren(z);
}

// activated() comes only from a choice by the user, not from setCurrentIndex(), so filling the
// fields does not lead here.
void dlgSystemBearbeiten::on_cbForm1_activated(int index)
{
    QListWidgetItem *z = ui->listWidget->currentItem();
    if (!z)
        return;
    QStringList teile = z->data(datenRolle).toString().split(QLatin1Char('#'));
    if (!teile.isEmpty())
        teile[0] = QString::number(index);
    zeileSetzen(z, teile.join(QLatin1Char('#')));
    SystemeItem a;
    a.setNachladen(false);
    a.setAusfuehrung(z->data(datenRolle).toString());
    formAnwenden(a.QFORM, -1, false);
    // The second width field was not filled while the row had a one-width form, so it now gets the
    // value the row holds. This shows stored data and must not be written back as a change.
    if (a.QFORM > 1) {
        const QSignalBlocker sperre(ui->csbAbm1_2);
        ui->csbAbm1_2->setWert(a.WEITE2);
    }
    sortieren(z);
}

// The shaft form is part 3 of the string. A row with only three parts stays unchanged.
void dlgSystemBearbeiten::on_cbForm2_activated(int index)
{
    QListWidgetItem *z = ui->listWidget->currentItem();
    if (!z)
        return;
    QStringList teile = z->data(datenRolle).toString().split(QLatin1Char('#'));
    if (teile.size() > 3)
        teile[3] = QString::number(index);
    zeileSetzen(z, teile.join(QLatin1Char('#')));
    SystemeItem a;
    a.setNachladen(false);
    a.setAusfuehrung(z->data(datenRolle).toString());
    formAnwenden(a.QFORM_S, a.QFORM, true);
    sortieren(z);
}

// A new row starts as a copy of the current row, or of the last one if none is current, so similar
// sizes need few edits.
void dlgSystemBearbeiten::on_tbAddAusf_clicked()
{
    QListWidget *l = ui->listWidget;
    QListWidgetItem *vorlage = l->currentItem();
    if (!vorlage && l->count() > 0)
        vorlage = l->item(l->count() - 1);
    auto *neu = new QListWidgetItem;
    if (vorlage) {
        neu->setText(vorlage->text());
        neu->setData(datenRolle, vorlage->data(datenRolle));
    } else {
        // Start values for an empty list, in the order slotWertChanged() uses: pipe form 0 with
        // width 0.15, and for a Luft-Abgas-System also shaft form 1 with width 0.28, wall
        // thicknesses 0.03 and 0.05, resistances 0.4 and 0.12.
        zeileSetzen(neu, system->hasLAS ? QStringLiteral("0#0.15#0#1#0.28#0#0.03#0.05#0.4#0.12")
                                        : QStringLiteral("0#0.15#0"));
    }
    {
        const QSignalBlocker sperre(l);
        l->addItem(neu);
        l->sortItems();
    }
    l->clearSelection();
    // Runs outside the blocker on purpose: the change of the current row is what shows and fills
    // the fields.
    l->setCurrentItem(neu);
    neu->setSelected(true);
}

void dlgSystemBearbeiten::on_tbDeleteAusf_clicked()
{
    // Entfernt die gewaehlte Ausfuehrung; die folgende (sonst die vorige)
    // wird gewaehlt, ohne Ausfuehrung verschwinden die Querschnittsfelder.
    QListWidget *l = ui->listWidget;
    const int zeile = l->currentRow();
    if (zeile < 0)
        return;
    {
        const QSignalBlocker sperre(l);
        // takeItem() hands ownership to the caller, so the item must be deleted here.
        delete l->takeItem(zeile);
        // Qt may already have made a neighbour current while signals were blocked. Clearing it
        // makes setCurrentRow() below a real change that refills the fields.
        l->setCurrentItem(nullptr);
    }
    if (l->count() > 0) {
        // Example: deleting row 2 of three leaves two rows, and qMin(2, 1) selects row 1.
        l->setCurrentRow(qMin(zeile, l->count() - 1));
    } else {
        for (QWidget *w : qAsConst(ausfGruppe))
            w->hide();
    }
}

// Shows the shaft widgets; those that also depend on a row wait until one is current.
void dlgSystemBearbeiten::on_radioButtonJaLAS_clicked()
{
    const bool aktuell = ui->listWidget->currentItem() != nullptr;
    for (QWidget *w : qAsConst(lasGruppe))
        if (aktuell || !ausfGruppe.contains(w))
            w->show();
    // Must be set before the refill below, which reads hasLAS to decide what to show.
    system->hasLAS = true;
    if (aktuell)
        on_listWidget_currentItemChanged(ui->listWidget->currentItem(), nullptr);
}

// Only hides the widgets. The shaft parts in the row strings remain and appear again after
// switching back.
void dlgSystemBearbeiten::on_radioButtonNeinLAS_clicked()
{
    for (QWidget *w : qAsConst(lasGruppe))
        w->hide();
    system->hasLAS = false;
}

// Shows the message first and then moves the focus to the field that needs input. The result is
// always false.
bool dlgSystemBearbeiten::fehler(const QString &text, QWidget *feld)
{
    Rueckfrage::Frage f;
    f.titel = tr("Fehler");
    f.text = text;
    f.symbol = QMessageBox::Critical;
    f.knoepfe = {{tr("OK"), QString(), QMessageBox::AcceptRole}};
    f.standard = 0;
    Rueckfrage::stelle(this, f);
    feld->setFocus();
    return false;
}

// Takes over and checks field by field. The first empty name or zero value reports its field and
// returns, so the dialog stays open; accept() is reached only when every check has passed.
void dlgSystemBearbeiten::on_pbSpeichern_clicked()
{
    system->Hersteller = ui->leHersteller->text().trimmed();
    if (system->Hersteller.isEmpty()) {
        fehler(tr("Das Feld Hersteller muss ausgefüllt sein.\nSpeichern ist nicht möglich."), ui->leHersteller);
        return;
    }
    system->Typ = ui->leTyp->text().trimmed();
    if (system->Typ.isEmpty()) {
        fehler(tr("Das Feld Typ muss ausgefüllt sein.\nSpeichern ist nicht möglich."), ui->leTyp);
        return;
    }
    // There is no space between %1 and "fehlt", so each insert brings its own trailing space, and
    // an empty insert still reads correctly.
    const QString manteldicke = tr("Der Wert für die Manteldicke %1fehlt.\nSpeichern ist nicht möglich.");
    const QString innen = tr("Der Wert für die mittlere Innenrauigkeit %1fehlt.\nSpeichern ist nicht möglich.");
    QString zusatz = system->istLASMitSchacht() ? tr("der Abgasleitung ") : QString();
    system->Dicke = ui->csbWangendicke->wert();
    if (system->Dicke == 0.0) {
        fehler(manteldicke.arg(zusatz), ui->csbWangendicke);
        return;
    }
    // Not checked against 0, because a thin metal pipe may have no resistance.
    system->WdW = ui->csbWdW->wert();
    system->Rauhigkeit = ui->csbRauigkeit->wert();
    if (system->Rauhigkeit == 0.0) {
        fehler(innen.arg(zusatz), ui->csbRauigkeit);
        return;
    }
    system->FU = ui->checkBoxFU->isChecked();
    system->Ueberdruck = ui->checkBoxUeberdruck->isChecked();
    if (system->istLASMitSchacht()) {
        system->RauhigkeitIA = ui->csbRauigkeitAussen->wert();
        if (system->RauhigkeitIA == 0.0) {
            fehler(tr("Der Wert für die mittlere Außenrauigkeit %1fehlt.\nSpeichern ist nicht möglich.").arg(zusatz),
                   ui->csbRauigkeitAussen);
            return;
        }
        zusatz = tr("des Zuluftschachtes ");
        system->DickeA = ui->csbWangendickeSchacht->wert();
        if (system->DickeA == 0.0) {
            fehler(manteldicke.arg(zusatz), ui->csbWangendickeSchacht);
            return;
        }
        system->WdWA = ui->csbWdWSchacht->wert();
        system->RauhigkeitA = ui->csbRauigkeitSchacht->wert();
        if (system->RauhigkeitA == 0.0) {
            fehler(innen.arg(zusatz), ui->csbRauigkeitSchacht);
            return;
        }
    }
    // Read from datenRolle, not from the visible text, and in the sorted order of the list. An
    // empty list is accepted.
    QStringList ausf;
    for (int i = 0; i < ui->listWidget->count(); ++i)
        ausf.append(ui->listWidget->item(i)->data(datenRolle).toString());
    system->ausfuehrungen = ausf;
    // The current row also becomes the record's active cross-section; without one this step is
    // skipped.
    if (QListWidgetItem *z = ui->listWidget->currentItem())
        system->setAusfuehrung(z->data(datenRolle).toString());
    accept();
}

void dlgSystemBearbeiten::on_pbVerwerfen_clicked()
{
    reject();
}
