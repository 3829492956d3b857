/*
 * Runs a rich text editor window for HTML and ODF documents. The constructor builds menus,
 * toolbars and signal connections once; after that the formatting slots pass a small char format
 * to formatAnwenden, while currentCharFormatChanged and cursorPositionChanged carry the state back
 * from the text to the controls. The modified flag of the document is shared by loading, saving
 * and closing: it drives the save action, the title mark and the question in fragenSpeichern. A
 * caller sets textZiel and the text, shows the window and finds the edited HTML in the target
 * after closing.
 */
#include "ausgabe/textedit.h"
#include "widgets/layoutsaver.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTextDocument>
#include <QTextBlock>
#include <QPrinter>
#include <QSettings>
#include <QTextCodec>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include "kern/global.h"
#include "ausgabe/wgthilfe.h"

namespace {

const QString rsrcPath = QStringLiteral(":/images/win");

// The function-local static is built on first use, so the order in which global objects start does
// not matter. The QPointer turns null if the window is ever deleted, and instanz then creates a
// new one instead of returning a dangling pointer.
QPointer<TextEdit> &editorFenster()
{
    static QPointer<TextEdit> fenster;
    return fenster;
}

// Returns an empty string on cancel, which fileSaveAs takes as a refusal. The filter does not
// guarantee a suffix; fileSaveAs adds that itself.
QString standardSpeichernUnter(QWidget *eltern, const QString &vorschlag)
{
    return QFileDialog::getSaveFileName(eltern, TextEdit::tr("Speichern unter..."), vorschlag,
                                        TextEdit::tr("HTML-Dateien (*.htm *.html);;ODF Dateien (*.odt);;Alle Dateien (*)"));
}

} // namespace

std::function<QString(QWidget *, const QString &)> TextEdit::speichernUnterFragen = standardSpeichernUnter;

// Creates the window on the first call and hands out the same one later, still hidden: showing it
// is up to the caller. It has no parent, so no other window deletes it along with itself.
TextEdit *TextEdit::instanz()
{
    if (!editorFenster())
        editorFenster() = new TextEdit(nullptr);
    return editorFenster();
}

TextEdit::TextEdit(QWidget *parent)
    : QMainWindow(parent)
{
    // Registers the resource collection by hand, because a linker may drop it when it sits in a
    // static library. It has to run before the icons below are loaded.
    Q_INIT_RESOURCE(ausdruck);
    setObjectName(QStringLiteral("TextEdit"));   // Gruppe der gemerkten Fensterlage
    installEventFilter(new layoutSaver(this));
    // Modality blocks input to the other windows, but show() still returns at once. The result
    // therefore travels through textZiel at closing time and not through a return value.
    setWindowModality(Qt::ApplicationModal);
    // Created before the menus, since undo, redo, cut, copy and paste connect directly to its
    // slots.
    textEdit = new QTextEdit(this);

    // Datei
    QToolBar *tb = addToolBar(tr("Dateiaktionen"));
    QMenu *menu = menuBar()->addMenu(tr("&Datei"));
    QAction *a = menu->addAction(QIcon(rsrcPath + "/filenew.png"), tr("&Neu"), this, &TextEdit::fileNew);
    a->setShortcut(QKeySequence::New);
    tb->addAction(a);
    a = menu->addAction(QIcon(rsrcPath + "/fileopen.png"), tr("Ö&ffnen..."), this, &TextEdit::fileOpen);
    a->setShortcut(QKeySequence::Open);
    tb->addAction(a);
    menu->addSeparator();
    actionSave = menu->addAction(QIcon(rsrcPath + "/filesave.png"), tr("&Speichern"), this, &TextEdit::fileSave);
    actionSave->setShortcut(QKeySequence::Save);
    actionSave->setEnabled(false);
    tb->addAction(actionSave);
    menu->addAction(tr("Speichern &unter..."), this, &TextEdit::fileSaveAs);
    menu->addSeparator();
    a = menu->addAction(QIcon(rsrcPath + "/fileprint.png"), tr("&Drucken..."), this, &TextEdit::filePrint);
    a->setShortcut(QKeySequence::Print);
    tb->addAction(a);
    menu->addAction(QIcon(rsrcPath + "/fileprint.png"), tr("Sei&tenansicht..."), this, &TextEdit::filePrintPreview);
    a = menu->addAction(QIcon(rsrcPath + "/exportpdf.png"), tr("Exportieren als &PDF..."), this, &TextEdit::filePrintPdf);
    a->setShortcut(Qt::CTRL | Qt::Key_D);
    tb->addAction(a);
    menu->addSeparator();
    a = menu->addAction(tr("&Beenden"), this, &QWidget::close);
    a->setShortcut(Qt::CTRL | Qt::Key_Q);

    // Bearbeiten
    tb = addToolBar(tr("Editaktionen"));
    menu = menuBar()->addMenu(tr("&Bearbeiten"));
    actionUndo = menu->addAction(QIcon(rsrcPath + "/editundo.png"), tr("Rü&ckgängig"), textEdit, &QTextEdit::undo);
    actionUndo->setShortcut(QKeySequence::Undo);
    tb->addAction(actionUndo);
    actionRedo = menu->addAction(QIcon(rsrcPath + "/editredo.png"), tr("Wiederherste&llen"), textEdit, &QTextEdit::redo);
    actionRedo->setShortcut(QKeySequence::Redo);
    tb->addAction(actionRedo);
    menu->addSeparator();
    actionCut = menu->addAction(QIcon(rsrcPath + "/editcut.png"), tr("&Ausschneiden"), textEdit, &QTextEdit::cut);
    actionCut->setShortcut(QKeySequence::Cut);
    tb->addAction(actionCut);
    actionCopy = menu->addAction(QIcon(rsrcPath + "/editcopy.png"), tr("&Kopieren"), textEdit, &QTextEdit::copy);
    actionCopy->setShortcut(QKeySequence::Copy);
    tb->addAction(actionCopy);
    actionPaste = menu->addAction(QIcon(rsrcPath + "/editpaste.png"), tr("E&infügen"), textEdit, &QTextEdit::paste);
    actionPaste->setShortcut(QKeySequence::Paste);
    tb->addAction(actionPaste);

    // Format
    tb = addToolBar(tr("Formataktionen"));
    menu = menuBar()->addMenu(tr("&Format"));
    actionTextBold = menu->addAction(QIcon(rsrcPath + "/textbold.png"), tr("F&ett"), this, &TextEdit::textBold);
    actionTextBold->setShortcut(Qt::CTRL | Qt::Key_B);
    QFont fett;
    fett.setBold(true);
    actionTextBold->setFont(fett);
    actionTextBold->setCheckable(true);
    tb->addAction(actionTextBold);
    actionTextItalic = menu->addAction(QIcon(rsrcPath + "/textitalic.png"), tr("&Kursiv"), this, &TextEdit::textItalic);
    actionTextItalic->setShortcut(Qt::CTRL | Qt::Key_I);
    QFont kursiv;
    kursiv.setItalic(true);
    actionTextItalic->setFont(kursiv);
    actionTextItalic->setCheckable(true);
    tb->addAction(actionTextItalic);
    actionTextUnderline = menu->addAction(QIcon(rsrcPath + "/textunder.png"), tr("&Unterstrichen"), this,
                                          &TextEdit::textUnderline);
    actionTextUnderline->setShortcut(Qt::CTRL | Qt::Key_U);
    QFont unter;
    unter.setUnderline(true);
    actionTextUnderline->setFont(unter);
    actionTextUnderline->setCheckable(true);
    tb->addAction(actionTextUnderline);
    menu->addSeparator();
    // The group is exclusive, so checking one alignment unchecks the others. Its triggered signal
    // comes from user action and not from setChecked, which lets cursorPositionChanged update the
    // buttons without calling textAlign.
    auto *ausrichtung = new QActionGroup(this);
    connect(ausrichtung, &QActionGroup::triggered, this, &TextEdit::textAlign);
    // Passing the group as parent also inserts the action into it, so no addAction is needed.
    auto ausricht = [&](const char *icon, const QString &text, int taste) {
        QAction *x = new QAction(QIcon(rsrcPath + icon), text, ausrichtung);
        x->setShortcut(Qt::CTRL | taste);
        x->setCheckable(true);
        return x;
    };
    // The order of creation is the order in the toolbar and menu. Right-to-left layouts mirror the
    // toolbar, so creating "right" first there keeps the left button on the left of the screen.
    if (QApplication::isLeftToRight()) {
        actionAlignLeft = ausricht("/textleft.png", tr("&Linksbündig"), Qt::Key_L);
        actionAlignCenter = ausricht("/textcenter.png", tr("&Zentriert"), Qt::Key_E);
        actionAlignRight = ausricht("/textright.png", tr("&Rechtsbündig"), Qt::Key_R);
    } else {
        actionAlignRight = ausricht("/textright.png", tr("&Rechtsbündig"), Qt::Key_R);
        actionAlignCenter = ausricht("/textcenter.png", tr("&Zentriert"), Qt::Key_E);
        actionAlignLeft = ausricht("/textleft.png", tr("&Linksbündig"), Qt::Key_L);
    }
    actionAlignJustify = ausricht("/textjustify.png", tr("&Blocksatz"), Qt::Key_J);
    tb->addActions(ausrichtung->actions());
    menu->addActions(ausrichtung->actions());
    menu->addSeparator();
    QPixmap pix(16, 16);
    pix.fill(Qt::black);
    actionTextColor = menu->addAction(pix, tr("F&arbe..."), this, &TextEdit::textColor);
    tb->addAction(actionTextColor);

    // Built by hand so that the allowed areas are set before it is added; the break puts it on a
    // row of its own.
    tb = new QToolBar(tr("Formataktionen"), this);
    tb->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(tb);
    comboStyle = new QComboBox(tb);
    // The order of the entries is a contract with textStyle: index 0 leaves the list, 1 to 6 pick
    // stile[index - 1]. Entry 4 (1,2,3...) gives stile[3], ListDecimal. Reorder both together.
    comboStyle->addItems({tr("Standard"), tr("Aufzählungsliste (Scheibe)"), tr("Aufzählungsliste  (Kreis)"),
                          tr("Aufzählungsliste  (Rechteck)"), tr("Nummerierte Liste (1,2,3...)"),
                          tr("Nummerierte Liste (a,b,c...)"), tr("Nummerierte Liste (A,B,C...)")});
    tb->addWidget(comboStyle);
    // activated and textActivated report a choice by the user, not a setCurrentIndex from code.
    // That keeps currentCharFormatChanged from formatting the text when it merely updates the
    // boxes.
    connect(comboStyle, QOverload<int>::of(&QComboBox::activated), this, &TextEdit::textStyle);
    comboFont = new QFontComboBox(tb);
    tb->addWidget(comboFont);
    connect(comboFont, &QComboBox::textActivated, this, &TextEdit::textFamily);
    comboSize = new QComboBox(tb);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    // Editable, so sizes outside the standard list can be typed; textSize checks the input.
    comboSize->setEditable(true);
    for (int groesse : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(groesse));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
    tb->addWidget(comboSize);
    connect(comboSize, &QComboBox::textActivated, this, &TextEdit::textSize);

    menuBar()->addAction(tr("&Hilfe"), this, &TextEdit::about);

    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &TextEdit::currentCharFormatChanged);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    setCentralWidget(textEdit);
    textEdit->setFocus();
    // Needs textEdit and actionSave, so it comes after both exist. The next two calls bring the
    // controls in line with the empty text, for which no signal has arrived yet.
    setzeDateiname(QString());
    currentCharFormatChanged(textEdit->currentCharFormat());
    cursorPositionChanged();

    // These connections hang on this one document object. clear, setHtml and setPlainText keep it;
    // replacing it with setDocument would cut them off.
    QTextDocument *dok = textEdit->document();
    connect(dok, &QTextDocument::modificationChanged, actionSave, &QAction::setEnabled);
    connect(dok, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(dok, &QTextDocument::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(dok, &QTextDocument::redoAvailable, actionRedo, &QAction::setEnabled);
    // The signals report changes only, so the starting state is copied once by hand.
    setWindowModified(dok->isModified());
    actionSave->setEnabled(dok->isModified());
    actionUndo->setEnabled(dok->isUndoAvailable());
    actionRedo->setEnabled(dok->isRedoAvailable());
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    connect(textEdit, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(textEdit, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TextEdit::clipboardDataChanged);
    clipboardDataChanged();

    // The margins are read here once, in millimetres, and a window that already exists keeps its
    // values. A missing key falls back to 15, 15, 12 and 15.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.beginGroup(QStringLiteral("ProtokollWartungEinstellungen"));
    randLinks = s.value(QStringLiteral("LM"), 15.0).toDouble();
    randOben = s.value(QStringLiteral("TM"), 15.0).toDouble();
    randRechts = s.value(QStringLiteral("RM"), 12.0).toDouble();
    randUnten = s.value(QStringLiteral("BM"), 15.0).toDouble();
    // Asks nothing here, because setzeDateiname has just cleared the modified flag.
    fileNew();
}

// Replaces the content without asking about changes. With the name emptied, the next save goes
// through "Speichern unter" and cannot overwrite the file edited before.
void TextEdit::setzeText(const QString &html)
{
    textEdit->setHtml(html);
    setzeDateiname(QString());
}

// Marks the document as unmodified, so the content must be loaded first: text set afterwards would
// count as a change. An empty name means a document without a file.
void TextEdit::setzeDateiname(const QString &name)
{
    // Sent before the member changes: a receiver that calls dateiname() still gets the old name
    // and should use the argument.
    emit fileNameChanged(name);
    dateiName = name;
    textEdit->document()->setModified(false);
    // clear() setzt die Marke still zurueck; die Aktion folgt hier ausdruecklich
    actionSave->setEnabled(false);
    const QString gezeigt = name.isEmpty() ? tr("unbenannt") : QFileInfo(name).fileName();
    // Qt shows [*] as a star while the window is marked as modified and hides it otherwise.
    // "/tmp/brief.html" becomes "brief.html - Rich Text".
    setWindowTitle(tr("%1[*] - %2").arg(gezeigt, tr("Rich Text")));
    setWindowModified(false);
}

// Returns true when the caller may go on and drop the current text. On Save the result of fileSave
// counts, so a cancelled file dialog or a failed write also holds the caller back.
bool TextEdit::fragenSpeichern()
{
    if (!textEdit->document()->isModified())
        return true;
    // Names starting with ":/" are Qt resources, which are read-only, so there is nothing to save
    // back.
    if (dateiName.startsWith(QLatin1String(":/")))
        return true;
    // With a target set, closeEvent delivers the text, so no file has to be offered.
    if (textZiel)
        return true;
    const auto antwort = QMessageBox::warning(
        this, tr("Formular-Editor"), tr("Das Dokument wurde geändert.\nSollen die Änderungen gespeichert werden?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
    if (antwort == QMessageBox::Save)
        return fileSave();
    return antwort == QMessageBox::Discard;
}

// A refused close leaves the window open and the target untouched. Otherwise the flag is cleared,
// because the window lives on hidden and discarded changes would raise the question again at its
// next use. The string behind textZiel must still exist at this moment.
void TextEdit::closeEvent(QCloseEvent *e)
{
    if (!fragenSpeichern()) {
        e->ignore();
        return;
    }
    textEdit->document()->setModified(false);
    e->accept();
    if (textZiel)
        *textZiel = textEdit->toHtml();
}

void TextEdit::fileNew()
{
    if (fragenSpeichern()) {
        textEdit->clear();
        setzeDateiname(QString());
    }
}

// Returns false and leaves the editor as it was if the file is missing or cannot be opened. The
// name is set last, so that loading the text does not count as a change.
bool TextEdit::ladeDatei(const QString &name)
{
    QFile datei(name);
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray daten = datei.readAll();
    // Takes the encoding from a byte order mark or the charset given in the HTML head, and UTF-8
    // if neither is there.
    QTextCodec *codec = QTextCodec::codecForHtml(daten, QTextCodec::codecForName("UTF-8"));
    const QString text = codec->toUnicode(daten);
    // A guess from the beginning of the text. Plain text is decoded again from the raw bytes with
    // the encoding of the system, not with the codec found above.
    if (Qt::mightBeRichText(text))
        textEdit->setHtml(text);
    else
        textEdit->setPlainText(QString::fromLocal8Bit(daten.constData()));
    setzeDateiname(name);
    return true;
}

void TextEdit::fileOpen()
{
    // absolutePath cuts off the last part of the base name: "/daten/p1" opens the dialog in
    // "/daten".
    const QString start = QFileInfo(global ? global->ausgabeBasisName() : QString()).absolutePath();
    const QString name = QFileDialog::getOpenFileName(this, tr("Datei öffnen..."), start,
                                                      tr("HTML-Dateien (*.htm *.html);;Alle Dateien (*)"));
    if (!name.isEmpty())
        ladeDatei(name);
}

// The writer has no format set and goes by the suffix of the name. fileSave and fileSaveAs call
// each other, but this ends after one round, because fileSaveAs sets a non-empty name before it
// calls back.
bool TextEdit::fileSave()
{
    if (dateiName.isEmpty())
        return fileSaveAs();
    QTextDocumentWriter schreiber(dateiName);
    const bool ok = schreiber.write(textEdit->document());
    // nur ein gelungenes Schreiben nimmt die Aenderungsmarke weg
    if (ok)
        textEdit->document()->setModified(false);
    return ok;
}

// Returns false on cancel, with name and flag unchanged. Once a name is chosen it stays set, even
// if writing fails.
bool TextEdit::fileSaveAs()
{
    QString name = speichernUnterFragen(this, global ? global->ausgabeBasisName() : QString());
    if (name.isEmpty())
        return false;
    // Compared in lower case, so "Brief.ODT" stays as it is, while "brief.txt" becomes
    // "brief.txt.html". Without a known suffix the writer could not choose a format.
    const QString klein = name.toLower();
    if (!(klein.endsWith(QLatin1String(".odt")) || klein.endsWith(QLatin1String(".htm"))
          || klein.endsWith(QLatin1String(".html"))))
        name += QStringLiteral(".html");
    // Remembered because setzeDateiname clears the flag before anything is written. After a failed
    // write it is restored, which also enables the save action and the title mark again.
    const bool warGeaendert = textEdit->document()->isModified();
    setzeDateiname(name);
    const bool ok = fileSave();
    if (!ok)
        textEdit->document()->setModified(warGeaendert);
    return ok;
}

// Shared by printing, preview and PDF, so the three use the same margins. QMarginsF expects left,
// top, right, bottom.
void TextEdit::druckerRaender(QPrinter &drucker) const
{
    drucker.setPageMargins(QMarginsF(randLinks, randOben, randRechts, randUnten), QPageLayout::Millimeter);
}

void TextEdit::filePrint()
{
    QPrinter drucker(QPrinter::HighResolution);
    druckerRaender(drucker);
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(tr("Drucken"));
    // Offers "selection" in the dialog when there is one; QTextEdit::print then follows the range
    // chosen by the user.
    if (textEdit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        textEdit->print(&drucker);
}

void TextEdit::filePrintPreview()
{
    QPrinter drucker(QPrinter::HighResolution);
    druckerRaender(drucker);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setObjectName(QStringLiteral("TextEditVorschau"));
    vorschau.installEventFilter(new layoutSaver(&vorschau));
    // paintRequested may come several times, for instance after a change of the page format, and
    // printPreview lays the text out anew for the printer passed to it.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, &TextEdit::printPreview);
    vorschau.exec();
}

void TextEdit::printPreview(QPrinter *printer)
{
    textEdit->print(printer);
}

void TextEdit::filePrintPdf()
{
    QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Exportieren als PDF"), QString(), QStringLiteral("*.pdf"));
    if (name.isEmpty())
        return;
    // "bericht" becomes "bericht.pdf"; a name that has a suffix stays as typed. The PDF format is
    // therefore set explicitly below and does not depend on the name.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QPrinter drucker(QPrinter::HighResolution);
    druckerRaender(drucker);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(name);
    // Prints through the document and not the editor, so a selection plays no part.
    textEdit->document()->print(&drucker);
}

// Merging changes just the properties set in the format, so each slot passes one and the rest of
// the formatting survives. Without a selection the word under the cursor is formatted; the cursor
// is a copy, so that word does not get selected on screen. The second merge makes text typed next
// take the format too.
void TextEdit::formatAnwenden(const QTextCharFormat &format)
{
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    textEdit->mergeCurrentCharFormat(format);
}

void TextEdit::textBold()
{
    // A checkable action switches before it sends triggered, so isChecked is already the wanted
    // new state. The same holds for underline and italic.
    QTextCharFormat fmt;
    // aus "Fett" wird normale Schrift (50), nicht die duennste (0)
    fmt.setFontWeight(actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    formatAnwenden(fmt);
}

void TextEdit::textUnderline()
{
    QTextCharFormat fmt;
    fmt.setFontUnderline(actionTextUnderline->isChecked());
    formatAnwenden(fmt);
}

void TextEdit::textItalic()
{
    QTextCharFormat fmt;
    fmt.setFontItalic(actionTextItalic->isChecked());
    formatAnwenden(fmt);
}

void TextEdit::textFamily(const QString &f)
{
    QTextCharFormat fmt;
    fmt.setFontFamily(f);
    formatAnwenden(fmt);
}

void TextEdit::textSize(const QString &p)
{
    bool ok = false;
    const double groesse = p.toDouble(&ok);
    if (ok && groesse > 0) {
        QTextCharFormat fmt;
        fmt.setFontPointSize(groesse);
        formatAnwenden(fmt);
    }
}

// Index 0 takes the paragraphs out of their lists, 1 to 6 put them into one, other values do
// nothing. Each path is bracketed as one edit block, so a single undo reverts it.
void TextEdit::textStyle(int styleIndex)
{
    QTextCursor cursor = textEdit->textCursor();
    if (styleIndex == 0) {
        // "Standard": jeden Absatz der Auswahl aus seiner Liste nehmen (ein
        // zusammengefuehrtes Blockformat mit Objektindex -1 aendert nichts)
        const QTextDocument *doc = textEdit->document();
        QTextBlock block = doc->findBlock(cursor.selectionStart());
        // The last block is included in the loop. If the selection lies within one paragraph,
        // first and last are the same and the loop runs once.
        const QTextBlock letzter = doc->findBlock(cursor.selectionEnd());
        cursor.beginEditBlock();
        while (block.isValid()) {
            if (QTextList *liste = block.textList()) {
                liste->remove(block);
                // Einzug der Liste nicht als Absatzeinzug stehen lassen
                QTextCursor c(block);
                // Read after the removal, when the format no longer refers to the list; an earlier
                // copy would put the paragraph back into it.
                QTextBlockFormat f = block.blockFormat();
                f.setIndent(0);
                c.setBlockFormat(f);
            }
            if (block == letzter)
                break;
            block = block.next();
        }
        cursor.endEditBlock();
        return;
    }
    static const QTextListFormat::Style stile[] = {QTextListFormat::ListDisc,       QTextListFormat::ListCircle,
                                                    QTextListFormat::ListSquare,     QTextListFormat::ListDecimal,
                                                    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha};
    if (styleIndex < 1 || styleIndex > 6)
        return;
    cursor.beginEditBlock();
    // Within a list the old format is kept and just the style changes, so the depth stays.
    // Otherwise the indent moves from the paragraph to the list, one step deeper: indent 2 gives
    // list indent 3 and paragraph indent 0. Leaving it on both would add up.
    QTextBlockFormat blockFmt = cursor.blockFormat();
    QTextListFormat listFmt;
    if (cursor.currentList()) {
        listFmt = cursor.currentList()->format();
    } else {
        listFmt.setIndent(blockFmt.indent() + 1);
        blockFmt.setIndent(0);
        cursor.setBlockFormat(blockFmt);
    }
    listFmt.setStyle(stile[styleIndex - 1]);
    cursor.createList(listFmt);
    cursor.endEditBlock();
}

void TextEdit::textColor()
{
    const QColor c = QColorDialog::getColor(textEdit->textColor(), this);
    // An invalid colour means the dialog was cancelled.
    if (!c.isValid())
        return;
    QTextCharFormat fmt;
    fmt.setForeground(c);
    formatAnwenden(fmt);
    farbeZeigen(c);
}

// AlignAbsolute keeps left on the left in right-to-left paragraphs too, where Qt would otherwise
// swap the sides.
void TextEdit::textAlign(QAction *a)
{
    if (a == actionAlignLeft)
        textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (a == actionAlignCenter)
        textEdit->setAlignment(Qt::AlignHCenter);
    else if (a == actionAlignRight)
        textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (a == actionAlignJustify)
        textEdit->setAlignment(Qt::AlignJustify);
}

// QFontInfo gives the family really in use, which may differ from the requested one. A family or
// size missing from the list yields index -1, no selection. Weights above normal, such as
// demi-bold, count as bold. setChecked does not send triggered, so the formatting slots are not
// called back.
void TextEdit::currentCharFormatChanged(const QTextCharFormat &format)
{
    const QFont f = format.font();
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(f).family()));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(int(f.pointSize()))));
    actionTextBold->setChecked(f.weight() > QFont::Normal);
    actionTextItalic->setChecked(f.italic());
    actionTextUnderline->setChecked(f.underline());
    farbeZeigen(format.foreground().color());
}

void TextEdit::farbeZeigen(const QColor &c)
{
    QPixmap pix(16, 16);
    pix.fill(c);
    actionTextColor->setIcon(pix);
}

// Tests single bits and not equality, because the value may carry AlignAbsolute as well.
void TextEdit::cursorPositionChanged()
{
    const Qt::Alignment a = textEdit->alignment();
    if (a & Qt::AlignLeft)
        actionAlignLeft->setChecked(true);
    else if (a & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (a & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (a & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
}

// Content without text, such as a picture alone, leaves pasting disabled, and so does an empty
// string.
void TextEdit::clipboardDataChanged()
{
    const QMimeData *md = QApplication::clipboard()->mimeData();
    actionPaste->setEnabled(md && md->hasText() && !md->text().isEmpty());
}

void TextEdit::about()
{
    wgtHilfe::oeffne(QStringLiteral("formulareditor.html"));
}
