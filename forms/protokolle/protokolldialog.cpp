/*
 * Gives the contract and acceptance dialogs their common life cycle and button actions. A subclass
 * calls einrichten after building its widgets and fertigstellen at the end of its constructor;
 * einrichten creates the output object that the slots use. The slots save the inputs into the
 * project before erzeugeHtml builds the document from it. Preview, editor and successful print or
 * export close the dialog, while mail leaves it open.
 */
#include "protokolle/protokolldialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include "ausdruck/mail.h"
#include "kern/projekt.h"
#include "widgets/layoutsaver.h"

ProtokollDialog::ProtokollDialog(QWidget *parent)
    : QDialog(parent)
{
    // Registers the resources explicitly, as Qt needs when they sit in a static library. The macro
    // must not be used inside a namespace.
    Q_INIT_RESOURCE(ausdruck);
    Q_INIT_RESOURCE(widgets);
}

// The subclass part is already destroyed here, so speichereEingaben can't be called any more;
// inputs must have been saved by then.
ProtokollDialog::~ProtokollDialog()
{
    unveraendert.abschliessen();
}

void ProtokollDialog::einrichten(const ProtokollAusgabe::DialogArt &art)
{
    // Daten und Kalender deutsch, wie im Ausdruck, unabhaengig von der
    // Sprache des Systems
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    setWindowModality(Qt::WindowModal);
    ausgabe = std::make_unique<ProtokollAusgabe::DialogAusgabe>(this, art);
    // Must come before protokollVorbelegen, or the preset values would count as the old state.
    unveraendert.vorher();
    Projekt::instanz()->protokollVorbelegen();
}

void ProtokollDialog::fertigstellen(QPushButton *email, const QString &hilfe)
{
    email->setVisible(mapiAvailable());
    installEventFilter(new layoutSaver(this));
    ProtokollAusgabe::hilfeTaste(this, hilfe);
    // The first save may itself change the record, so the reference for "unchanged" is taken after
    // it.
    speichereEingaben();
    unveraendert.gezeigt();
}

// The index follows the list order: with boxes 2 and 5 checked the result is 2.
int ProtokollDialog::erstesKreuz(const QList<QCheckBox *> &kreuze)
{
    for (int i = 0; i < kreuze.size(); ++i)
        if (kreuze[i]->isChecked())
            return i;
    return -1;
}

void ProtokollDialog::reject()
{
    speichereEingaben();
    QDialog::reject();
}

// Enter moves to the next field and Shift+Enter back. The base class is not called, so Enter
// presses no default button and Escape does not close the dialog.
void ProtokollDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    // Alle anderen Tasten (auch Escape) bleiben unbehandelt.
    e->ignore();
}

void ProtokollDialog::on_pushButtonEnde_clicked()
{
    speichereEingaben();
    accept();
}

void ProtokollDialog::on_pushButtonVorschau_clicked()
{
    speichereEingaben();
    // Checks for the template before opening the preview, which would otherwise show nothing.
    if (erzeugeHtml().isEmpty())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    ausgabe->druckerEinrichten(&drucker);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.installEventFilter(new layoutSaver(&vorschau));
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, &ProtokollDialog::printPreview);
    connect(&vorschau, &QPrintPreviewDialog::accepted, this, &ProtokollDialog::accept);
    connect(&vorschau, &QPrintPreviewDialog::finished, this, &ProtokollDialog::previewFinished);
    if (auto *w = vorschau.findChild<QPrintPreviewWidget *>())
        w->setZoomMode(QPrintPreviewWidget::FitToWidth);
    vorschau.exec();
}

// Runs at each repaint request, for example after a margin change, and builds the HTML anew from
// the saved inputs.
void ProtokollDialog::printPreview(QPrinter *printer)
{
    ausgabe->zeichne(printer, erzeugeHtml());
}

// finished arrives however the preview is closed, so its margins are kept and this dialog closes
// too. sender() is set just during a signal call, so a direct call would store no margins.
void ProtokollDialog::previewFinished()
{
    if (auto *vorschau = qobject_cast<QPrintPreviewDialog *>(sender()))
        ausgabe->raenderUebernehmen(vorschau->printer());
    accept();
}

void ProtokollDialog::on_pushButtonPrint_clicked()
{
    speichereEingaben();
    const QString html = erzeugeHtml();
    if (html.isEmpty())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    ausgabe->druckerEinrichten(&drucker);
    if (!ProtokollAusgabe::druckDialog(&drucker, this, false))
        return;
    ausgabe->zeichne(&drucker, html);
    accept();
}

void ProtokollDialog::on_pushButtonExport_clicked()
{
    // The inputs are saved inside the callback, after the file name is chosen. On cancel or
    // failure the dialog stays open.
    if (ausgabe->exportieren([this]() {
            speichereEingaben();
            return erzeugeHtml();
        }))
        accept();
}

void ProtokollDialog::on_pushButtonEmail_clicked()
{
    ausgabe->emailSenden([this]() {
        speichereEingaben();
        return erzeugeHtml();
    });
}

void ProtokollDialog::on_pushButtonBearbeiten_clicked()
{
    speichereEingaben();
    const QString html = erzeugeHtml();
    if (html.isEmpty())
        return;
    ausgabe->bearbeiten(html);
    accept();
}
