/*
 * Calculates the highest permitted output while the user types. Each input slot writes one field
 * of the copy from laiDaten() and calls neuRechnen(), which alone sets the message, the OK button
 * and the result. The copy is static and outlives the dialog, so showDaten() has to run before
 * each use; otherwise the values of the last use are still in it.
 */
#include "ofen/dlglairechner.h"

#include "ui_dlglairechner.h"

#include "datensaetze/bimschvdaten.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/labeleventfilter.h"

#include <QKeyEvent>

BImSchVDaten &dlgLAIRechner::laiDaten()
{
    static BImSchVDaten daten;
    return daten;
}

dlgLAIRechner::dlgLAIRechner(QWidget *parent)
    : QDialog(parent), ui(new Ui_dlgLAIRechner)
{
    Q_INIT_RESOURCE(widgets);
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    ui->cbYear->addItems(BImSchVDaten::baujahrNamen());
    ui->cbRaum->addItems(BImSchVDaten::raumgroesseNamen());
    filter = new labelEventFilter(this);
    filter->addLabel(ui->tlOder, tr("Eingabe Heizlast"), tr("Auswahl Baujahr/Raumgröße"), true);
    connect(filter, &labelEventFilter::clicked, this, &dlgLAIRechner::labelClickedSlot);
    ui->csbHeizlast->setBereich(wb::bereich(wb::LaiHeizlast));
}

dlgLAIRechner::~dlgLAIRechner()
{
    delete ui;
}

void dlgLAIRechner::showDaten()
{
    BImSchVDaten &d = laiDaten();
    d = Projekt::instanz()->bimschv;
    ui->csbHeizlast->setWert(d.heizlastDIN12831);
    // Indizes aus der Datei nur innerhalb der Listen (die Tabelle liest sonst
    // ausserhalb ihrer Grenzen)
    ui->cbYear->setCurrentIndex(qBound(0, d.baujahrIndex, ui->cbYear->count() - 1));
    ui->cbRaum->setCurrentIndex(qBound(0, d.raumgroesseIndex, ui->cbRaum->count() - 1));
    setzeFreigaben();
    neuRechnen();
}

// Enables exactly one of the two groups of inputs: the heat load, or year and room size.
void dlgLAIRechner::setzeFreigaben()
{
    const bool h = laiDaten().isHeizlastAngabe;
    ui->csbHeizlast->setEnabled(h);
    ui->tlHeizlast->setEnabled(h);
    ui->cbYear->setEnabled(!h);
    ui->tlYear->setEnabled(!h);
    ui->cbRaum->setEnabled(!h);
    ui->tlRaum->setEnabled(!h);
    filter->setGesperrt(ui->tlOder, !h);
}

void dlgLAIRechner::neuRechnen()
{
    const BImSchVDaten &d = laiDaten();
    // Eine Heizlast ausserhalb ihres Bereichs (10^8 kW) ergibt keine
    // Hoechstleistung, sondern eine Meldung; uebernommen wird sie nicht.
    QString meldung;
    // The heat load is checked only while it is the chosen input. With year and room size chosen
    // the message stays empty, and an out-of-range heat load left in the copy does not block OK.
    if (d.isHeizlastAngabe)
        wb::pruefen(wb::LaiHeizlast, d.heizlastDIN12831, meldung);
    ui->tlFehler->setText(meldung.trimmed());
    ui->pbOk->setEnabled(meldung.isEmpty());
    ui->csbMax->setWertWenn(meldung.isEmpty(), d.maxNennwaermeleistung());
}

void dlgLAIRechner::on_csbHeizlast_wertChanged(double d)
{
    laiDaten().heizlastDIN12831 = d;
    neuRechnen();
}

void dlgLAIRechner::on_cbYear_activated(int index)
{
    laiDaten().baujahrIndex = index;
    neuRechnen();
}

void dlgLAIRechner::on_cbRaum_activated(int index)
{
    laiDaten().raumgroesseIndex = index;
    neuRechnen();
}

void dlgLAIRechner::labelClickedSlot(QObject *sender)
{
    if (sender != ui->tlOder)
        return;
    BImSchVDaten &d = laiDaten();
    // Only the flag flips. Heat load, year and room size all stay in the copy, so switching back
    // finds the earlier input again.
    d.isHeizlastAngabe = !d.isHeizlastAngabe;
    setzeFreigaben();
    neuRechnen();
}

void dlgLAIRechner::on_pbOk_clicked()
{
    Projekt::instanz()->bimschv = laiDaten();
    accept();
}

// The project stays untouched. The edited values remain in the static copy until showDaten()
// overwrites them.
void dlgLAIRechner::on_pbCancel_clicked()
{
    reject();
}

void dlgLAIRechner::on_pbHelp_clicked()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("Erweiterung_BImSchV.html"));
}

// QDialog::keyPressEvent is not called, so an Enter arriving here triggers no default button but
// moves the focus, backwards with Shift. Escape is not turned into reject() here either.
void dlgLAIRechner::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}
