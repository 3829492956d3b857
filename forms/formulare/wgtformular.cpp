/*
 * Shows a form inside a modal dialog and sends it to the printer, the preview, a PDF file or an
 * e-mail. formularDialog() builds the dialog around a form supplied by the caller, fills it and
 * saves it once; hiding it saves again, and the destructor then closes the before/after comparison
 * begun there. Each output goes through dokumentBauen(), which saves the fields first and then
 * turns the HTML of the derived class into a text document, so printer, preview and PDF share one
 * drawing path. The four page margins are shared by these paths and are changed by the preview.
 */
#include "formulare/wgtformular.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QShortcut>
#include <QSpacerItem>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ausdruck/mail.h"
#include "ausdruck/seitenlayout.h"
#include "ausgabe/dlgemail.h"
#include "formulare/formulardruck.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/rueckfrage.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/layoutsaver.h"

namespace {

// Uebersetzt im Zusammenhang der Formularklasse selbst ("wgtTAF",
// "wgtAnlage5"), wie es deren tr() taete.
QString wgtFormularText(const QObject *formular, const char *text)
{
    // metaObject() is virtual, so a call from this base class still finds the context of the
    // derived form. A text used here must therefore be translated in the context of every derived
    // form; without a translation the source text appears.
    return formular->metaObject()->tr(text, nullptr);
}

} // namespace

wgtFormular::wgtFormular(const Ausgabe &ausgabe, QWidget *parent)
    : QWidget(parent), randLinks(15), randOben(15), randRechts(12), randUnten(15), formularAusgabe(ausgabe)
{
    // Margins are in millimetres and come from the same group that previewFinished() writes to, so
    // a form starts with what the last preview left.
    const FormularDruck::Raender r = FormularDruck::leseRaender(formularAusgabe.randGruppe);
    randLinks = r.links;
    randRechts = r.rechts;
    randOben = r.oben;
    randUnten = r.unten;
}

wgtFormular::~wgtFormular()
{
    // Der Dialog ist zu (das Verbergen hat gespeichert): ohne Eingabe gilt
    // wieder der Stand vor dem Oeffnen.
    unveraendert.abschliessen();
}

QSize wgtFormular::sizeHint() const
{
    // The parent decides which screen counts, so on several monitors the size fits the one the
    // form opens on. Without any screen the plain QWidget hint has to do.
    const QScreen *schirm = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return QWidget::sizeHint();
    return groesseAuf(schirm->availableGeometry());
}

QSize wgtFormular::groesseAuf(const QRect &frei) const
{
    // Two thirds of the width and three quarters of the height: 1920 x 1040 free pixels give 1280
    // x 780. If the fields need 1400, the result is 1400 x 780, as only the width follows the
    // content.
    QSize groesse((2 * frei.width()) / 3, (3 * frei.height()) / 4);
    // Mindestens so breit, wie die Felder des Formulars es wollen (mit dem
    // senkrechten Rollbalken der langen Seite), damit keine Beschriftung
    // abgeschnitten wird und kein waagerechter Rollbalken erscheint.
    const auto *flaeche = findChild<const QScrollArea *>();
    if (flaeche && flaeche->widget()) {
        // Gemessen mit Stil und Schriften (fette Beschriftungen) und mit den
        // Texten, die nach dem Aufbau der Form kamen: vor dem ersten Zeigen
        // halten die Layouts noch die Masse vom Aufbau.
        QWidget *inhalt = flaeche->widget();
        // Polishing applies style and fonts, and updateGeometry() then makes the layouts drop
        // their cached sizes. Both must come before the sizeHint() below, or it would return the
        // old measure.
        inhalt->ensurePolished();
        const auto kinder = inhalt->findChildren<QWidget *>();
        for (QWidget *w : kinder)
            w->updateGeometry();
        const QMargins rand = layout() ? layout()->contentsMargins() : QMargins();
        const int breite = inhalt->sizeHint().width() + 2 * flaeche->frameWidth()
                           + flaeche->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flaeche)
                           + rand.left() + rand.right();
        groesse.setWidth(std::max(groesse.width(), breite));
    }
    // The limit comes last, so the screen wins over the width the fields ask for.
    return groesse.boundedTo(frei.size());
}

void wgtFormular::hideEvent(QHideEvent *e)
{
    // Closing the dialog by any route hides the form, so the fields are stored here without a
    // separate save button. The destructor counts on this having happened.
    speichereWerte();
    QWidget::hideEvent(e);
}

void wgtFormular::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return wie Tab: weiter zum naechsten Feld, der Dialog sieht die Taste nie
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, e->modifiers(), QString(), false, 1);
        // Only keys the focused field did not consume arrive here. sendEvent() works
        // synchronously, so the event may live on the stack; the modifiers travel along.
        QApplication::sendEvent(tabBereich, &tab);
        e->accept();
        return;
    }
    // Ignored keys go on to the parent, which keeps Escape working in the dialog.
    e->ignore();
}

// ---------------------------------------------------------------------------
// Ausgabe
// ---------------------------------------------------------------------------

void wgtFormular::dokumentBauen(QTextDocument *dokument)
{
    // Without this step, input made since the last save could be absent from the output.
    speichereWerte();
    // Bilder wie "signature.png" liegen im Ausgabeordner
    if (global && !global->WAusdruckDir.isEmpty())
        dokument->setMetaInformation(QTextDocument::DocumentUrl,
                                     QUrl::fromLocalFile(global->WAusdruckDir + QLatin1Char('/')).toString());
    // Schmale Spalten ("Art der Feuerstaette") teilen kein Wort
    SeitenLayout::nurZwischenWoertern(dokument);
    dokument->setHtml(ausdruckHtml());
    dokument->setDefaultFont(FormularDruck::druckSchrift());
}

void wgtFormular::zeichneAuf(QPagedPaintDevice *geraet, const QList<int> &seiten)
{
    // The document is built anew for each output and thus shows the current fields. An empty page
    // list stands for the whole form.
    QTextDocument dokument;
    dokumentBauen(&dokument);
    FormularDruck::zeichne(geraet, &dokument, {randLinks, randOben, randRechts, randUnten}, seiten,
                           formularAusgabe.verkleinern);
}

int wgtFormular::seitenAnzahl(QPagedPaintDevice *geraet)
{
    QTextDocument dokument;
    dokumentBauen(&dokument);
    // Margins and scaling must be the same as in zeichneAuf(), otherwise the count would not match
    // the printed pages.
    return FormularDruck::seitenAnzahl(geraet, &dokument, {randLinks, randOben, randRechts, randUnten},
                                       formularAusgabe.verkleinern);
}

void wgtFormular::print(QPrinter *printer, QList<int> seiten)
{
    zeichneAuf(printer, seiten);
}

void wgtFormular::printPreview(QPrinter *printer)
{
    // The preview asks for a repaint whenever its page settings change, so this can run many times
    // per dialog, saving the fields each time.
    print(printer, QList<int>());
}

void wgtFormular::print()
{
    QPrinter drucker(QPrinter::ScreenResolution);
    // Der Bereich nennt die Seiten, die der Druck wirklich hat.
    const int anzahl = qMax(1, seitenAnzahl(&drucker));
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(wgtFormularText(this, "Drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The count was raised to at least 1 above, so the range stays valid even if no page was
    // counted.
    dialog.setMinMax(1, anzahl);
    dialog.setFromTo(1, anzahl);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stays empty when everything is to be printed. Choosing pages 2 to 3 gives the list 2, 3.
    QList<int> seiten;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange)
        for (int i = dialog.fromPage(); i <= dialog.toPage(); ++i)
            seiten << i;
    print(&drucker, seiten);
}

void wgtFormular::preview()
{
    speichereWerte();
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    // Paper size and orientation are set first, because Qt checks margins against the current
    // page.
    drucker.setPageMargins(QMarginsF(randLinks, randOben, randRechts, randUnten), QPageLayout::Millimeter);
    QPrintPreviewDialog dialog(&drucker, this);
    // eigener Name: Lage und Groesse getrennt von anderen Fenstern gemerkt
    dialog.setObjectName(formularAusgabe.vorschauName);
    dialog.installEventFilter(new layoutSaver(&dialog));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &wgtFormular::printPreview);
    // finished comes however the dialog is closed, so changed margins are kept even without a
    // confirmation. Dialog and printer still exist at that moment.
    connect(&dialog, &QDialog::finished, this, &wgtFormular::previewFinished);
    FormularDruck::vorschauEinrichten(&dialog);
    dialog.exec();
}

void wgtFormular::previewFinished()
{
    // Works only as a slot: on a direct call sender() is null and nothing changes.
    auto *dialog = qobject_cast<QPrintPreviewDialog *>(sender());
    if (!dialog || !dialog->printer())
        return;
    const QMarginsF m = dialog->printer()->pageLayout().margins(QPageLayout::Millimeter);
    randLinks = m.left();
    randOben = m.top();
    randRechts = m.right();
    randUnten = m.bottom();
    FormularDruck::schreibeRaender(formularAusgabe.randGruppe, {randLinks, randOben, randRechts, randUnten});
}

bool wgtFormular::pdfSchreiben(const QString &pfad)
{
    return FormularDruck::schreibePdf(pfad, [this](QPagedPaintDevice *geraet) { zeichneAuf(geraet, {}); });
}

void wgtFormular::export2Pdf()
{
    // Without the global object the suggestion is empty and the user has to enter a name.
    const QString vorschlag = global ? global->ausgabeBasisName() + formularAusgabe.dateiZusatz : QString();
    pdfDatei = Rueckfrage::speicherName(this, wgtFormularText(this, "Formular als PDF exportieren..."), vorschlag,
                                        wgtFormularText(this, "PDF Datei (*.pdf)"));
    if (pdfDatei.isEmpty())
        return;
    pdfDatei = FormularDruck::mitPdfEndung(pdfDatei);
    if (!pdfSchreiben(pdfDatei))
        Meldung::zeige(Meldung::Kritisch, wgtFormularText(this, "Fehler"),
                       wgtFormularText(this, "Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(pdfDatei));
}

void wgtFormular::email()
{
    dlgEMail dialog(this, formularAusgabe.mailArt);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Each override cursor needs its own restore, so every way out below has to call it, including
    // the failed write.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // No file dialog here: base name "haus" and suffix "_a5" would give "haus_a5.pdf".
    pdfDatei = (global ? global->ausgabeBasisName() : QString()) + formularAusgabe.dateiZusatz
               + QStringLiteral(".pdf");
    if (!pdfSchreiben(pdfDatei)) {
        QApplication::restoreOverrideCursor();
        Meldung::zeige(Meldung::Kritisch, wgtFormularText(this, "Fehler"),
                       wgtFormularText(this, "Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(pdfDatei));
        return;
    }
    // Paths and names belong together by position, so an attachment must be added to both lists.
    QStringList pfade{pdfDatei};
    QStringList namen{wgtFormularText(this, formularAusgabe.anhangName)};
    if (mitKurzausdruck())
        FormularDruck::kurzausdruckAnhaengen(&pfade, &namen);
    QApplication::restoreOverrideCursor();
    const QString fehler = sendMapiMail(dialog.empfaenger, dialog.betreff, dialog.mailText, pfade, namen);
    if (!fehler.isEmpty())
        Meldung::zeige(Meldung::Kritisch, wgtFormularText(this, "Fehler"), fehler);
}

// ---------------------------------------------------------------------------
// Dialog
// ---------------------------------------------------------------------------

QDialog *wgtFormular::formularDialog(QWidget *parent, const DialogAngaben &angaben,
                                     const std::function<wgtFormular *()> &erzeuge)
{
    // Must run before the first icon is loaded. The macro cannot be used inside a namespace.
    Q_INIT_RESOURCE(ausdruck);
    Q_INIT_RESOURCE(hauptfenster);
    auto *dialog = new QDialog(parent);
    dialog->setModal(true);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setSizeGripEnabled(true);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowMaximizeButtonHint);
    dialog->setObjectName(QLatin1String(angaben.name));

    wgtFormular *form = erzeuge();
    dialog->setWindowTitle(form->windowTitle());
    auto *layout = new QVBoxLayout;
    layout->addWidget(form);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto knopf = [&](const char *text, const char *symbol, const char *name) {
        auto *b = new QPushButton(QIcon(QLatin1String(symbol)), wgtFormularText(form, text), dialog);
        b->setObjectName(QLatin1String(name));
        // Otherwise Return could trigger a button.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    if (mapiAvailable())
        connect(knopf("Per E-&Mail versenden", ":/images/mail_new3.png", "pbEMail"), &QPushButton::clicked, form,
                &wgtFormular::email);
    connect(knopf("Als &PDF exportieren", ":/images/kpdf.png", "pbPdf"), &QPushButton::clicked, form,
            &wgtFormular::export2Pdf);
    connect(knopf("Druck&vorschau", ":/images/vorschauPrint.png", "pbVorschau"), &QPushButton::clicked, form,
            &wgtFormular::preview);
    // print() is overloaded, and the empty QOverload picks the version without arguments, which
    // asks for printer and pages.
    connect(knopf("&Drucken", ":/images/fileprint.png", "pbDrucken"), &QPushButton::clicked, form,
            QOverload<>::of(&wgtFormular::print));
    connect(knopf("&Schließen", ":/images/apply.png", "pbSchliessen"), &QPushButton::clicked, dialog,
            &QDialog::accept);
    layout->addLayout(knoepfe);
    // F1: die Hilfe des Formulars (das Hauptfenster ist solange gesperrt)
    const QString hilfe = QLatin1String(angaben.hilfeSeite);
    // The page name is captured by value, since angaben may be gone by the time F1 is pressed.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), dialog), &QShortcut::activated, dialog,
            [hilfe] { HilfeAufruf::zeigeSeite(hilfe); });

    // Fuellen und einmal speichern: so steht das Projekt mit den
    // unveraenderten Feldern da; schliesst der Benutzer ohne Eingabe, gilt
    // wieder der Stand von vorher.
    form->unveraendert.vorher();
    form->fuelleImDialog();
    form->speichereWerte();
    // The order is binding: vorher() before the first write, gezeigt() after filling and saving,
    // abschliessen() in the destructor.
    form->unveraendert.gezeigt();
    form->setFocus(Qt::OtherFocusReason);
    // Now at the latest the form becomes a child of the dialog and is deleted with it. The size
    // computed below also needs this layout.
    dialog->setLayout(layout);
    if (angaben.groesseVomFormular) {
        // Das Formular mit den Raendern und Knoepfen des Dialogs, soweit
        // der Bildschirm reicht
        QSize groesse = dialog->sizeHint();
        if (const QScreen *schirm = parent ? parent->screen() : QGuiApplication::primaryScreen())
            groesse = groesse.boundedTo(schirm->availableGeometry().size());
        dialog->resize(groesse);
    }
    dialog->installEventFilter(new layoutSaver(dialog));
    return dialog;
}

int wgtFormular::dialogAusfuehren(QDialog *dialog)
{
    // Takes over the dialog: the pointer is invalid afterwards. exec() returns with the form
    // hidden and saved, and only then does delete run the form's destructor.
    const int ergebnis = dialog->exec();
    delete dialog;
    return ergebnis;
}
