/*
 * Takes a filled form to a printer, a PDF file, a mail attachment or the rich text editor, and
 * builds the windows around form pages. DialogAusgabe reads a template, lets a callback fill it
 * and hands the HTML to zeichne; empty HTML counts as 0 pages, on which pdfSchreiben discards its
 * output. The PDF and mail paths get the HTML from callbacks, so it is built late, once the output
 * file is open. UnveraendertLassen copies project values and relies on the call order vorher,
 * gezeigt, abschliessen. Margins pass from one dialog to the next through QSettings.
 */
#include "protokolle/protokollausgabe.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QShortcut>
#include <QTemporaryDir>

#include <memory>

#include "ausdruck/mail.h"
#include "ausdruck/protokollvorlage.h"
#include "ausgabe/textedit.h"
#include "ausgabe/dlgemail.h"
#include "ausgabe/wgthilfe.h"
#include "ausdruck/seitenlayout.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "widgets/layoutsaver.h"

namespace {

// Blocks until the user decides. With seiteEins the limits and the preselected range are both 1 to
// 1, and the options for selection, page size and current page are switched off, so page 1 is what
// the dialog offers.
bool protokollDruckDialog(QPrinter *drucker, QWidget *eltern, bool seiteEins)
{
    QPrintDialog dialog(drucker, eltern);
    dialog.setWindowTitle(QCoreApplication::translate("ProtokollAusgabe", "Drucken"));
    if (seiteEins) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setMinMax(1, 1);
        dialog.setFromTo(1, 1);
    }
    return dialog.exec() == QDialog::Accepted;
}

// Ordner der E-Mail-Anhaenge: je Benutzer (nur fuer ihn lesbar), fuer die
// Laufzeit des Programms
QTemporaryDir *protokollMailOrdner()
{
    // The static pointer owns the folder: QTemporaryDir deletes it with its contents when the
    // pointer is destroyed at program end. Callers must not delete the returned pointer. If
    // creating the folder failed, the next call tries again with a new object.
    static std::unique_ptr<QTemporaryDir> ordner;
    if (!ordner || !ordner->isValid())
        ordner = std::make_unique<QTemporaryDir>();
    return ordner.get();
}

} // namespace

namespace ProtokollAusgabe {

// Callers go through this variable rather than the function above, so a replacement takes effect
// at the next print without a dialog opening.
std::function<bool(QPrinter *, QWidget *, bool)> druckDialog = protokollDruckDialog;

QString pdfNameFragen(QWidget *eltern, const QString &vorschlag)
{
    // An empty name means the user cancelled. It has to be caught before the suffix check, which
    // would otherwise turn it into the file name ".pdf".
    QString name = Rueckfrage::speicherName(
        eltern, QCoreApplication::translate("ProtokollAusgabe", "Formular als PDF exportieren..."), vorschlag,
        QCoreApplication::translate("ProtokollAusgabe", "PDF Datei (*.pdf)"));
    if (name.isEmpty())
        return QString();
    // Nur genau "pdf" gilt als Endung; "PDF" bekommt ".pdf" dazu.
    if (QFileInfo(name).suffix() != QLatin1String("pdf"))
        name += QStringLiteral(".pdf");
    return name;
}

// Writes through QSaveFile, so the data goes to a temporary file and replaces the target at
// commit. Each early return leaves an existing target as it was. zeichnen runs synchronously
// inside this call, so callers may capture their locals by reference.
bool pdfSchreiben(QWidget *eltern, const QString &pfad, const PdfEinrichtung &e,
                  const std::function<int(QPagedPaintDevice *)> &zeichnen)
{
    Q_UNUSED(eltern)
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        Meldung::zeige(Meldung::Kritisch, QCoreApplication::translate("ProtokollAusgabe", "Fehler"),
                       QCoreApplication::translate("ProtokollAusgabe", "Datei %1 kann nicht zum Schreiben geöffnet werden!")
                           .arg(pfad));
        return false;
    }
    int seiten = 0;
    {
        // The inner block ends the writer's life before commit or cancelWriting, so nothing can
        // still write to datei once its fate is decided.
        QPdfWriter pdf(&datei);
        // wie ein Drucker in Bildschirm- bzw. hoher Aufloesung
        pdf.setResolution(e.hoheAufloesung ? 1200 : SeitenLayout::bildschirmDpi());
        pdf.setCreator(QStringLiteral("Zefrol"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(e.links, e.oben, e.rechts, e.unten), QPageLayout::Millimeter));
        seiten = zeichnen(&pdf);
    }
    // No pages means there was no document, for example because the template was missing and
    // zeichne returned 0. No message here, since erzeugeHtml has already shown one.
    if (seiten <= 0) {
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        Meldung::zeige(Meldung::Kritisch, QCoreApplication::translate("ProtokollAusgabe", "Fehler"),
                       QCoreApplication::translate("ProtokollAusgabe", "Datei %1 kann nicht zum Schreiben geöffnet werden!")
                           .arg(pfad));
        return false;
    }
    return true;
}

QString mailPdfPfad(const QString &endung)
{
    // fileName drops the directory part, so the result stays inside the temporary folder: a base
    // name of "/home/x/Haus5" and the ending "-Wartung.pdf" give "Haus5-Wartung.pdf" there. The
    // same project and ending give the same path again, so a second mail overwrites the first PDF.
    QString stamm = QFileInfo(global ? global->ausgabeBasisName() : QStringLiteral("unbenannt")).fileName();
    if (stamm.isEmpty())
        stamm = QStringLiteral("unbenannt");
    return protokollMailOrdner()->filePath(stamm + endung);
}

// The PDF is created after the mail dialog is accepted, so cancelling costs nothing and leaves no
// file. pfad must be the path that erstellen writes to, because it is attached without a further
// check.
void emailSenden(QWidget *eltern, int art, const QString &pfad, const QString &anzeigeName,
                 const std::function<bool()> &erstellen)
{
    dlgEMail dialog(eltern, art);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the closed dialog disappear and the wait cursor show before erstellen blocks the event
    // loop.
    QCoreApplication::processEvents();
    const bool da = erstellen();
    // Must stay ahead of the return below: override cursors are stacked, and a missing restore
    // would leave the wait cursor on for the whole application.
    QApplication::restoreOverrideCursor();
    // Ohne Anhang keine E-Mail: die Meldung zum Grund ist schon erschienen.
    if (!da)
        return;
    // An empty return value means success; otherwise it is the text shown to the user.
    const QString fehler = sendMapiMail(dialog.empfaenger, dialog.betreff, dialog.mailText, {pfad}, {anzeigeName});
    if (!fehler.isEmpty())
        Meldung::zeige(Meldung::Kritisch, QCoreApplication::translate("ProtokollAusgabe", "Fehler"), fehler);
}

void hilfeTaste(QWidget *fenster, const QString &seite)
{
    auto *taste = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    // WindowShortcut makes F1 work whichever input field of the window has the focus. The shortcut
    // is a child of fenster and goes away with it.
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, fenster, [seite]() { wgtHilfe::oeffne(seite); });
}

// Adds to the window's own hint just what the scroll area's hint lacks. Example: hint 800x600,
// area hint 400x300, content with frame 700x500 gives 1100x800. On a free screen of 1920x1040 the
// limit is 1728x936, so this size stands; a content height of 1000 would give 1300 and be cut to
// 936, with the scroll bar width added.
QSize fensterGroesse(const QWidget *fenster, const QScrollArea *flaeche, const QSize &hinweis)
{
    const QWidget *inhalt = flaeche ? flaeche->widget() : nullptr;
    if (!inhalt)
        return hinweis;
    // Die Flaeche schlaegt hoechstens einen Ausschnitt vor; um den Rest wachsen
    const int rahmen = 2 * flaeche->frameWidth();
    const QSize noetig = inhalt->sizeHint() + QSize(rahmen, rahmen);
    const QSize vorschlag = flaeche->sizeHint();
    QSize groesse = hinweis + QSize(qMax(0, noetig.width() - vorschlag.width()),
                                    qMax(0, noetig.height() - vorschlag.height()));
    const QScreen *schirm = fenster->screen();
    if (!schirm)
        return groesse;
    const QRect frei = schirm->availableGeometry();
    const QSize grenze(frei.width() * 9 / 10, frei.height() * 9 / 10);
    // Bleibt ein senkrechter Rollbalken, braucht er seine Breite dazu
    if (groesse.height() > grenze.height())
        groesse.rwidth() += flaeche->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flaeche);
    return groesse.boundedTo(grenze);
}

// Joins the watched values into one string for comparison. Each value that abschliessen restores
// must also appear here; otherwise a user's change to that value alone would go unnoticed and be
// rolled back.
QString UnveraendertLassen::stand()
{
    const Projekt *p = Projekt::instanz();
    const Waermeerzeuger &we = p->waermeerzeuger;
    return QStringList{p->konfErkl.schreiben(), we.PruefJahr, we.PruefStelle, we.PruefStelleNr, we.PruefBericht,
                       p->tafDaten, p->Email}
        .join(QLatin1Char('\n'));
}

// Has to run before any value is preset, since this copy is what abschliessen brings back.
// Clearing aktiv means that without a later gezeigt nothing is restored.
void UnveraendertLassen::vorher()
{
    const Projekt *p = Projekt::instanz();
    const Waermeerzeuger &we = p->waermeerzeuger;
    datensatz = p->konfErkl;
    pruefung[0] = we.PruefJahr;
    pruefung[1] = we.PruefStelle;
    pruefung[2] = we.PruefStelleNr;
    pruefung[3] = we.PruefBericht;
    tafDaten = p->tafDaten;
    email = p->Email;
    aktiv = false;
}

// Call this after the inputs have been saved once, so that the reference already contains whatever
// that first save changes in the project.
void UnveraendertLassen::gezeigt()
{
    gezeigtStand = stand();
    aktiv = true;
}

// Restores the copy when the current state equals the one from gezeigt. One differing value, such
// as a new Email, keeps the whole current state, preset values included. After a restore aktiv is
// false, so a second call does nothing.
void UnveraendertLassen::abschliessen()
{
    if (!aktiv || stand() != gezeigtStand)
        return;
    aktiv = false;
    Projekt *p = Projekt::instanz();
    Waermeerzeuger &we = p->waermeerzeuger;
    p->konfErkl = datensatz;
    we.PruefJahr = pruefung[0];
    we.PruefStelle = pruefung[1];
    we.PruefStelleNr = pruefung[2];
    we.PruefBericht = pruefung[3];
    p->tafDaten = tafDaten;
    p->Email = email;
}

QSize SeitenRahmen::sizeHint() const
{
    return fensterGroesse(this, flaeche, QDialog::sizeHint());
}

// Loads the margins, with 15 mm left, top and bottom and 12 mm right as defaults. Copying art
// copies just its char pointers, so the strings must outlive this object; string literals do.
DialogAusgabe::DialogAusgabe(QDialog *d, const DialogArt &a)
    : dialog(d)
    , art(a)
{
    QSettings s;
    s.beginGroup(QStringLiteral("ProtokollWartungEinstellungen"));
    links = s.value(QStringLiteral("LM"), 15.0).toDouble();
    oben = s.value(QStringLiteral("TM"), 15.0).toDouble();
    rechts = s.value(QStringLiteral("RM"), 12.0).toDouble();
    unten = s.value(QStringLiteral("BM"), 15.0).toDouble();
}

// fuellen changes the text in place and is skipped when the template can't be read. Callers take
// an empty result as "no output" and need no message of their own. global must be set by then.
QString DialogAusgabe::erzeugeHtml(const std::function<void(QString &)> &fuellen) const
{
    QString text;
    const QString pfad = global->RAusdruckVorlagenDir + QLatin1String(art.vorlage);
    if (!ProtokollVorlage::lesen(pfad, art.immerUtf8 ? ProtokollVorlage::Kodierung::Utf8
                                                     : ProtokollVorlage::Kodierung::AusHtml,
                                 &text)) {
        Meldung::zeige(Meldung::Information, QCoreApplication::translate("ProtokollAusgabe", "Fehler"),
                       QCoreApplication::translate("ProtokollAusgabe", art.fehlt));
        return QString();
    }
    fuellen(text);
    return text;
}

void DialogAusgabe::druckerEinrichten(QPrinter *drucker) const
{
    drucker->setPageMargins(QMarginsF(links, oben, rechts, unten), QPageLayout::Millimeter);
}

// Updates the members as well as the settings, so a later PDF or print from this object uses the
// new margins too. The keys must match those read in the constructor.
void DialogAusgabe::raenderUebernehmen(const QPrinter *drucker)
{
    const QMarginsF r = drucker->pageLayout().margins(QPageLayout::Millimeter);
    links = r.left();
    oben = r.top();
    rechts = r.right();
    unten = r.bottom();
    QSettings s;
    s.beginGroup(QStringLiteral("ProtokollWartungEinstellungen"));
    s.setValue(QStringLiteral("LM"), links);
    s.setValue(QStringLiteral("RM"), rechts);
    s.setValue(QStringLiteral("TM"), oben);
    s.setValue(QStringLiteral("BM"), unten);
}

// Returns the number of pages; pdfSchreiben relies on 0 for an empty document.
int DialogAusgabe::zeichne(QPagedPaintDevice *geraet, const QString &html) const
{
    if (html.isEmpty())
        return 0;
    return ProtokollVorlage::seitenweise(geraet, html);
}

PdfEinrichtung DialogAusgabe::pdfEinrichtung() const
{
    PdfEinrichtung e;
    e.hoheAufloesung = true;
    e.links = links;
    e.oben = oben;
    e.rechts = rechts;
    e.unten = unten;
    return e;
}

// html is called from inside pdfSchreiben, after the name is chosen and the file is open. If the
// user cancels, it is not called at all.
bool DialogAusgabe::exportieren(const std::function<QString()> &html)
{
    const QString name = pdfNameFragen(dialog, (global ? global->ausgabeBasisName() : QString())
                                                   + QLatin1String(art.endung));
    if (name.isEmpty())
        return false;
    return pdfSchreiben(dialog, name, pdfEinrichtung(), [&](QPagedPaintDevice *g) { return zeichne(g, html()); });
}

void DialogAusgabe::emailSenden(const std::function<QString()> &html)
{
    const QString pfad = mailPdfPfad(QLatin1String(art.endung) + QStringLiteral(".pdf"));
    // The namespace must be spelled out, because the member of the same name hides the free
    // function.
    ProtokollAusgabe::emailSenden(dialog, art.mailArt, pfad, QCoreApplication::translate("ProtokollAusgabe", art.anhang),
                                  [&]() {
                                      return pdfSchreiben(dialog, pfad, pdfEinrichtung(),
                                                          [&](QPagedPaintDevice *g) { return zeichne(g, html()); });
                                  });
}

void DialogAusgabe::bearbeiten(const QString &html) const
{
    TextEdit *editor = TextEdit::instanz();
    // Die Aenderungen im Editor fliessen nicht ins Protokoll zurueck.
    editor->setzeText(ProtokollVorlage::mitBildern(html));
    // The editor may already be open behind other windows, so showing it is not enough; it is also
    // activated and raised.
    editor->show();
    editor->activateWindow();
    editor->raise();
}

// Returns a heap object that the caller runs and deletes, for instance with dialogAusfuehren. The
// project is rolled back, if nothing was changed, in the destructor of SeitenRahmen.
SeitenRahmen *seitenDialog(QWidget *parent, const char *kontext, const QString &name, const QString &titel,
                           QWidget *seite, QScrollArea *flaeche, const SeitenKnoepfe &knoepfe,
                           const std::function<void()> &zeigen, const QString &hilfe)
{
    auto *dialog = new SeitenRahmen(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setSizeGripEnabled(true);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowMaximizeButtonHint);
    dialog->setObjectName(name);
    dialog->setWindowTitle(titel);

    dialog->flaeche = flaeche;
    auto *layout = new QVBoxLayout;
    layout->addWidget(seite);
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    auto knopf = [&](const QString &knopfName, const char *text, const char *bild) {
        auto *k = new QPushButton(QIcon(QLatin1String(bild)), QCoreApplication::translate(kontext, text), dialog);
        k->setObjectName(knopfName);
        // In a QDialog push buttons are auto-default, so without this the Enter key in an input
        // field could trigger one of them.
        k->setAutoDefault(false);
        zeile->addWidget(k);
        return k;
    };
    auto verbinden = [&](const QString &knopfName, const char *text, const char *bild,
                         const std::function<void()> &aktion) {
        // An empty std::function would throw when called, so no button is created for it. Using
        // seite as context ends the connection when the page is destroyed.
        if (aktion)
            QObject::connect(knopf(knopfName, text, bild), &QPushButton::clicked, seite, [aktion]() { aktion(); });
    };
    if (mapiAvailable())
        verbinden(QStringLiteral("pbEmail"), QT_TR_NOOP("Per E-&Mail versenden"),
                  ":/images/mail_new3.png", knoepfe.email);
    verbinden(QStringLiteral("pbPdf"), QT_TR_NOOP("Als &PDF exportieren"), ":/images/kpdf.png",
              knoepfe.pdf);
    verbinden(QStringLiteral("pbVorschau"), QT_TR_NOOP("Druck&vorschau"),
              ":/images/vorschauPrint.png", knoepfe.vorschau);
    verbinden(QStringLiteral("pbDrucken"), QT_TR_NOOP("&Drucken"), ":/images/fileprint.png",
              knoepfe.drucken);
    QObject::connect(knopf(QStringLiteral("pbSchliessen"), QT_TR_NOOP("&Schließen"),
                           ":/images/apply.png"),
                     &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addLayout(zeile);

    // The order matters: copy the project, let zeigen preset and save, then take the reference.
    // With vorher after zeigen, merely looking at the page would change the project.
    dialog->unveraendert.vorher();
    zeigen();
    dialog->unveraendert.gezeigt();
    dialog->setLayout(layout);
    dialog->installEventFilter(new layoutSaver(dialog));
    hilfeTaste(dialog, hilfe);
    return dialog;
}

// The pointer is invalid afterwards, so results must be read from the project or the return value.
// The dialog must come from new.
int dialogAusfuehren(QDialog *dialog)
{
    const int ergebnis = dialog->exec();
    delete dialog;
    return ergebnis;
}

// Measures the parent's screen if there is a parent, otherwise the page's own. A free area of
// 1920x1040 gives 1280x780.
QSize seitenGroesse(const QWidget *seite)
{
    const QWidget *bezug = seite->parentWidget() ? seite->parentWidget() : seite;
    const QScreen *schirm = bezug->screen();
    if (!schirm)
        return QSize();
    const QRect frei = schirm->availableGeometry();
    return QSize(frei.width() * 2 / 3, frei.height() * 3 / 4);
}

bool seitenVorlage(const QString &datei, QString *html)
{
    const QString pfad = global->RAusdruckVorlagenDir + datei;
    if (!ProtokollVorlage::lesen(pfad, ProtokollVorlage::Kodierung::AusHtml, html)) {
        // Ohne Vorlage gibt es nichts zu drucken: Meldung statt leerer Seite.
        Meldung::zeige(Meldung::Kritisch, QCoreApplication::translate("ProtokollAusgabe", "Fehler"),
                       QCoreApplication::translate("ProtokollAusgabe", "Datei '%1' konnte nicht geöffnet werden!")
                           .arg(pfad));
        return false;
    }
    // Fills the placeholders from the project's current record, so inputs must be saved there
    // before this call.
    Projekt::instanz()->konfErkl.ersetzePlatzhalter(*html);
    return true;
}

} // namespace ProtokollAusgabe
