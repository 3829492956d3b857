/*
 * Shows HTML help pages in a text browser window. Callers go through oeffne, which reuses the
 * window noted in global or creates one and notes it there. The browser then drives the rest by
 * signals: a new source updates the title, its history switches the back and forward actions, and
 * a link under the mouse appears in the status bar.
 */
#include "ausgabe/wgthilfe.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

#include "kern/global.h"
#include "widgets/layoutsaver.h"

// A free function, because Q_INIT_RESOURCE declares a global function and must not be used inside
// a namespace.
static void ausdruckBilderLaden()
{
    Q_INIT_RESOURCE(ausdruck);
}

wgtHilfe::wgtHilfe(const QString &seite, const QString &pfad_, QWidget *parent)
    : QMainWindow(parent)
    , pfad(pfad_)
{
    ausdruckBilderLaden();
    setObjectName(QStringLiteral("HilfeWgt"));
    // The window deletes itself on closing. The reference in global must turn null then, since
    // oeffne casts and reuses it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/images/zefrol.xpm")));

    textBrowser = new QTextBrowser(this);
    // Web links go to the system's browser; local pages stay in this window.
    textBrowser->setOpenExternalLinks(true);
    connect(textBrowser, &QTextBrowser::sourceChanged, this, &wgtHilfe::sourceChanged);
    setCentralWidget(textBrowser);
    // Must be set before setSource, which looks up relative names such as "index.html" there.
    if (!pfad.isEmpty() && !textBrowser->searchPaths().contains(pfad))
        textBrowser->setSearchPaths(textBrowser->searchPaths() << pfad);

    const QString start = seite.isEmpty() ? QStringLiteral("index.html") : seite;
    textBrowser->setSource(QUrl(start));
    statusBar()->showMessage(start);
    connect(textBrowser, QOverload<const QUrl &>::of(&QTextBrowser::highlighted), statusBar(),
            [this](const QUrl &ziel) { statusBar()->showMessage(ziel.toString()); });
    resize(550, 600);

    QMenu *datei = menuBar()->addMenu(tr("&Datei"));
    datei->addAction(QIcon(QStringLiteral(":/images/fileprint.png")), tr("&Drucken"), this, &wgtHilfe::print);
    datei->addSeparator();
    datei->addAction(QIcon(QStringLiteral(":/images/exit.png")), tr("&Schließen"), this, &QWidget::close);
    QMenu *gehe = menuBar()->addMenu(tr("&Gehe"));
    aktionZurueck = gehe->addAction(QIcon(QStringLiteral(":/images/undo_1.png")), tr("&Zurück"), textBrowser,
                                    &QTextBrowser::backward);
    aktionZurueck->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    aktionVor = gehe->addAction(QIcon(QStringLiteral(":/images/redo_1.png")), tr("&Vor"), textBrowser,
                                &QTextBrowser::forward);
    aktionVor->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    QAction *index = gehe->addAction(QIcon(QStringLiteral(":/images/home.xpm")), tr("&Index"), this, &wgtHilfe::home);
    QToolBar *leiste = addToolBar(tr("Toolbar"));
    leiste->addAction(aktionZurueck);
    leiste->addAction(aktionVor);
    leiste->addAction(index);

    aktionZurueck->setEnabled(false);
    aktionVor->setEnabled(false);
    connect(textBrowser, &QTextBrowser::backwardAvailable, aktionZurueck, &QAction::setEnabled);
    connect(textBrowser, &QTextBrowser::forwardAvailable, aktionVor, &QAction::setEnabled);
    textBrowser->setFocus();
    // Sets the title for the start page once the window is complete.
    sourceChanged();
    // Lage und Groesse merken (Gruppe "HilfeWgt"); beim ersten Oeffnen die
    // Groesse aus sizeHint, mittig
    installEventFilter(new layoutSaver(this));
}

// Multiplies before dividing, as integer division of 2 / 3 would give 0. A free area of 1920 x
// 1080 yields 1280 x 810; without a screen, 800 x 600 yields 533 x 450.
QSize wgtHilfe::sizeHint() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 800, 600);
    return QSize(r.width() * 2 / 3, r.height() * 3 / 4);
}

void wgtHilfe::zeigeSeite(const QString &seite)
{
    const QString ziel = seite.isEmpty() ? QStringLiteral("index.html") : seite;
    textBrowser->setSource(QUrl(ziel));
    statusBar()->showMessage(ziel);
    // Clears just the minimized bit, so a maximized window stays maximized when it comes back.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    activateWindow();
    raise();
}

// Without global there is no help folder and nowhere to note the window, so each call then opens a
// new one.
wgtHilfe *wgtHilfe::oeffne(const QString &seite)
{
    wgtHilfe *fenster = global ? qobject_cast<wgtHilfe *>(global->hilfeFenster.data()) : nullptr;
    if (fenster) {
        fenster->zeigeSeite(seite);
    } else {
        fenster = new wgtHilfe(seite, global ? global->RHilfeDir5 : QString(), nullptr);
        if (global)
            global->hilfeFenster = fenster;
    }
    fenster->show();
    return fenster;
}

void wgtHilfe::sourceChanged()
{
    // Pages without a title show their path instead.
    QString titel = textBrowser->documentTitle();
    if (titel.isEmpty())
        titel = textBrowser->source().path();
    setWindowTitle(tr("ZEFROL Hilfe: ") + titel);
}

void wgtHilfe::home()
{
    textBrowser->setSource(QUrl(QStringLiteral("index.html")));
}

// Prints the whole page, whatever is selected; cancelling the dialog prints nothing.
void wgtHilfe::print()
{
    QPrinter drucker(QPrinter::ScreenResolution);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() == QDialog::Accepted)
        textBrowser->document()->print(&drucker);
}
