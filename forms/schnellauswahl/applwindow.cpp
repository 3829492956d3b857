/*
 * Runs the window for quick selection projects: it opens, saves, prints and closes what mwidget
 * holds. projektDatei is the state the file actions share; empty means the project has no file
 * yet, and title and saving follow from it. New, open and close first pass through
 * weiterNachFrage, which may save and stops the action if that fails. speichern and speichernUnter
 * call each other, and speichernWiederholt keeps this from going round without end.
 */
#include "schnellauswahl/applwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTextStream>

#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/rueckfrage.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/layoutsaver.h"

applWindow::applWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Resources in a static library are not reliably registered by themselves. This has to come
    // before setupUi, so that resource paths can be resolved while the interface is built.
    Q_INIT_RESOURCE(hauptfenster);
    Q_INIT_RESOURCE(schnellauswahl);
    setupUi(this);
    // The window deletes itself once a close is accepted, so it must be created with new, and
    // plain pointers to it are invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    statusBar();
    setWindowTitle(tr("Schnellauswahl: Unbenannt"));
    // Printing stays off until mwidget reports through druckenErlaubt that it is possible.
    filePrintAction->setEnabled(false);
    installEventFilter(new layoutSaver(this));
    connect(mwidget, &mainWidget::druckenErlaubt, filePrintAction, &QAction::setEnabled);
    // The lambda is needed because showMessage takes a second parameter, the display time, which
    // the signal does not supply.
    connect(mwidget, &mainWidget::showMessage, statusBar(), [this](const QString &t) { statusBar()->showMessage(t); });
    connect(fileNewAction, &QAction::triggered, this, &applWindow::fileNew);
    connect(fileOpenAction, &QAction::triggered, this, &applWindow::fileOpen);
    connect(fileSaveAction, &QAction::triggered, this, &applWindow::fileSave);
    connect(fileSaveAsAction, &QAction::triggered, this, &applWindow::fileSaveAs);
    connect(filePrintAction, &QAction::triggered, this, &applWindow::filePrint);
    connect(fileExitAction, &QAction::triggered, this, &applWindow::fileExit);
    connect(helpContentsAction, &QAction::triggered, this, &applWindow::helpContents);
    connect(helpAboutAction, &QAction::triggered, this, &applWindow::helpAbout);
}

applWindow::~applWindow() = default;

QSize applWindow::sizeHint() const
{
    // Menu, tool bar and status bar take height away from mwidget, so theirs is added. With 22, 40
    // and 22 pixels, rand is 84 and the window asks for 104 more than mwidget.
    const int rand = menuBar()->sizeHint().height() + toolBar->sizeHint().height() + statusBar()->sizeHint().height();
    QSize s = QMainWindow::sizeHint().expandedTo(mwidget->sizeHint() + QSize(20, rand + 20));
    // The screen limit comes last, so it wins over the wishes above: with 1920 x 1040 available,
    // the hint is at most 1904 x 1000.
    if (const QScreen *b = screen())
        s = s.boundedTo(b->availableGeometry().size() - QSize(16, 40));
    return s;
}

void applWindow::languageChange()
{
    // Resets the texts from the form, possibly the title too, so the title with the project name
    // is set again afterwards.
    retranslateUi(this);
    titelSetzen();
}

void applWindow::titelSetzen()
{
    // completeBaseName drops just the last suffix: "haus.alt.vuv" is shown as "haus.alt".
    setWindowTitle(projektDatei.isEmpty() ? tr("Schnellauswahl: Unbenannt")
                                          : tr("Schnellauswahl: %1").arg(QFileInfo(projektDatei).completeBaseName()));
}

QMenu *applWindow::createPopupMenu()
{
    // Without this menu a right click on the tool bar offers no way to hide it.
    return nullptr;
}

// True means the caller may discard the present state: nothing was changed, the user gave up the
// changes, or they have been saved. On false the caller must leave everything as it is.
bool applWindow::weiterNachFrage(Anlass anlass)
{
    if (!mwidget->istGeaendert())
        return true;
    const QString name = projektDatei.isEmpty() ? tr("Unbenannt") : QFileInfo(projektDatei).fileName();
    Rueckfrage::Frage f;
    f.titel = tr("Projekt geändert...");
    f.symbol = QMessageBox::Question;
    // The text is HTML, so a name with & or < has to be escaped to appear as typed.
    const QString kopf = tr("Projekt <b>%1</b> wurde geändert, aber noch nicht gespeichert.<br><br>").arg(name.toHtmlEscaped());
    if (anlass == Schliessen) {
        // Geschlossen wird nur dieses Fenster (aus dem Hauptfenster geoeffnet
        // laeuft das Programm weiter)
        f.text = kopf + tr("Wenn Sie die Schnellauswahl schließen, ohne zu speichern, dann gehen Ihre Änderungen verloren.");
        // The order of the buttons is fixed for all three occasions: 0 discards, 1 cancels, 2
        // saves. The evaluation of the answer below and f.standard depend on it.
        f.knoepfe = {{tr("Schließen,\nohne zu speichern"), QStringLiteral(":/images/dontsaveexit.png"), QMessageBox::DestructiveRole},
                     {tr("Schnellauswahl\nnicht schließen"), QStringLiteral(":/images/dontexit.png"), QMessageBox::RejectRole},
                     {tr("Zuerst speichern,\ndann schließen"), QStringLiteral(":/images/saveexit.png"), QMessageBox::AcceptRole}};
    } else if (anlass == Neu) {
        f.text = kopf + tr("Wenn Sie ein neues Projekt anlegen, ohne zu speichern, dann gehen Ihre Änderungen verloren.");
        f.knoepfe = {{tr("Die Änderungen\nnicht speichern"), QStringLiteral(":/images/dontsavenew.png"), QMessageBox::DestructiveRole},
                     {tr("Kein neues\nProjekt anlegen"), QStringLiteral(":/images/dontnew.png"), QMessageBox::RejectRole},
                     {tr("Zuerst speichern\ndann neues Projekt"), QStringLiteral(":/images/savenew.png"), QMessageBox::AcceptRole}};
    } else {
        f.text = kopf + tr("Wenn Sie ein anderes Projekt öffnen, ohne zu speichern, dann gehen Ihre Änderungen verloren.");
        f.knoepfe = {{tr("Die Änderungen\nnicht speichern"), QStringLiteral(":/images/dontsaveopen.png"), QMessageBox::DestructiveRole},
                     {tr("Projekt öffnen\nabbrechen"), QStringLiteral(":/images/dontopen.png"), QMessageBox::RejectRole},
                     {tr("Zuerst speichern\ndann öffnen"), QStringLiteral(":/images/saveopen.png"), QMessageBox::AcceptRole}};
    }
    f.standard = 2;
    const int antwort = Rueckfrage::stelle(this, f);
    if (antwort == 0)
        return true;
    if (antwort == 2)
        // Nur weiter, wenn die Datei wirklich geschrieben ist: sonst gingen
        // die Aenderungen trotz "Zuerst speichern" verloren.
        return speichern();
    // Cancelling ends here, as does any answer other than 0 and 2.
    return false;
}

void applWindow::closeEvent(QCloseEvent *e)
{
    // ignore() keeps the window open. A running search is stopped after the question, so
    // cancelling does not interrupt it.
    if (!weiterNachFrage(Schliessen)) {
        e->ignore();
        return;
    }
    // Ein laufende Suche endet mit dem Fenster
    if (mwidget->laeuft())
        mwidget->anhalten();
    e->accept();
}

bool applWindow::ladeProjekt(const QString &dateiName)
{
    // Shows the message with the file name in place of %1 and returns false, so each failure can
    // leave the function in one statement. The message from leseSuchkriterien is filled in the
    // same way.
    auto fehler = [this, &dateiName](const QString &text) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), text.arg(dateiName));
        return false;
    };
    // gelesen wie im Hauptfenster (Byte-Order-Mark, Leerraum vor "<Projekt>")
    ProjektDatei stand = ProjektDatei::Gelesen;
    QString text = projektDateiLesen(dateiName, &stand);
    if (stand == ProjektDatei::NichtZuOeffnen)
        return fehler(tr("Datei %1 konnte nicht geöffnet werden!"));
    if (stand == ProjektDatei::FalschesFormat)
        return fehler(tr("Datei %1 hat ein falsches Format!"));
    QTextStream ein(&text, QIODevice::ReadOnly);
    QString meldung;
    if (!mwidget->leseSuchkriterien(ein, &meldung))
        return fehler(meldung);
    // Set after reading has succeeded; after an error, path and title still belong to the previous
    // project.
    projektDatei = dateiName;
    titelSetzen();
    statusBar()->showMessage(tr("Projekt %1 geladen").arg(QFileInfo(dateiName).completeBaseName()), 2000);
    return true;
}

void applWindow::fileSave()
{
    speichern();
}

void applWindow::fileSaveAs()
{
    speichernUnter();
}

bool applWindow::speichern()
{
    // speichernUnter asks for a name and then calls this method again with projektDatei filled.
    if (projektDatei.isEmpty())
        return speichernUnter();
    // Remembered before writing out the criteria, so that the mark can be put back if the file
    // cannot be written. Otherwise a later close might not ask about the changes.
    const bool warGeaendert = mwidget->istGeaendert();
    QString text;
    {
        // The block ends the stream, and with it any buffering, before the text goes to the file.
        QTextStream aus(&text, QIODevice::WriteOnly);
        mwidget->schreibeSuchkriterien(aus);
    }
    // Atomar: misslingt das Schreiben, bleibt die alte Datei ganz.
    if (schreibeTextDatei(projektDatei, text)) {
        statusBar()->showMessage(tr("Projekt %1 gespeichert").arg(QFileInfo(projektDatei).completeBaseName()), 2000);
        titelSetzen();
        return true;
    }
    mwidget->setzeGeaendert(warGeaendert);
    const QString ordner = QFileInfo(projektDatei).absolutePath();
    const QString projekte = QDir(global ? global->WProjektenDir : QString()).absolutePath();
    // In the project folder another name is suggested; anywhere else, the project folder itself.
    if (ordner == projekte)
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("<nobr>Datei <b>«%1»</nobr></b></nobr> kann nicht überschrieben werden!<br><br>Wählen Sie "
                          "bitte einen anderen Dateinamen ein.")
                           .arg(projektDatei.toHtmlEscaped()));
    else
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("<nobr>Datei <b>«%1»</b></nobr> kann nicht überschrieben werden! <br><br>Versuchen Sie es "
                          "bitte das Projekt in Ihren Projektordner zu speichern.")
                           .arg(projektDatei.toHtmlEscaped()));
    // Einmal einen anderen Namen anbieten (keine endlose Folge)
    if (speichernWiederholt)
        return false;
    // Set during the second attempt: if that fails too, the inner call reports it and returns
    // false instead of asking again. Cleared afterwards, so the next save may offer a new name
    // once more.
    speichernWiederholt = true;
    const bool ok = speichernUnter();
    speichernWiederholt = false;
    return ok;
}

bool applWindow::speichernUnter()
{
    QString vorschlag = global ? global->WProjektenDir : QString();
    if (!projektDatei.isEmpty()) {
        // Suggests the project folder with the present name, even if the file was opened from
        // elsewhere.
        vorschlag += QLatin1Char('/') + QFileInfo(projektDatei).completeBaseName();
    } else if (!mwidget->projekt().Bauherr.isEmpty()) {
        // Works on a copy, because remove() changes the string in place. With the Unicode option,
        // umlauts count as letters: "Müller & Sohn" becomes "MüllerSohn", without it the ü would
        // be lost.
        vorschlag += QLatin1Char('/') +
                     QString(mwidget->projekt().Bauherr).remove(QRegularExpression(QStringLiteral("[^\\w]"),
                                                                 QRegularExpression::UseUnicodePropertiesOption));
    }
    QString name = Rueckfrage::speicherName(this, tr("Projekt speichern unter"), vorschlag,
                                            tr("Schnellauswahl Projekt (*.vuv)"));
    if (name.isEmpty())
        return false;
    // Just the last suffix counts: "haus.v2" becomes "haus.v2.vuv".
    if (QFileInfo(name).suffix() != QLatin1String("vuv"))
        name += QStringLiteral(".vuv");
    // Must be set before the call: speichern takes its target from projektDatei and would ask for
    // a name again if it were empty.
    projektDatei = name;
    return speichern();
}

void applWindow::fileOpen()
{
    // Asked before the file dialog, so changes are settled even if the user then picks no file.
    if (!weiterNachFrage(Oeffnen))
        return;
    const QString start = letztesVerzeichnis.isEmpty() ? (global ? global->WProjektenDir : QString())
                                                       : letztesVerzeichnis;
    const QString name = Rueckfrage::oeffnenName(this, tr("Projekt laden"), start, tr("Schnellauswahl Projekt (*.vuv)"));
    if (name.isEmpty())
        return;
    // Kept even if loading fails, so the next attempt starts in the same folder.
    letztesVerzeichnis = QFileInfo(name).absolutePath();
    ladeProjekt(name);
}

void applWindow::fileNew()
{
    if (!weiterNachFrage(Neu))
        return;
    // Cleared so that the next save asks for a name instead of overwriting the previous project,
    // and so that titelSetzen shows "Unbenannt".
    projektDatei.clear();
    mwidget->setVorgaben();
    titelSetzen();
}

void applWindow::filePrint()
{
    mwidget->drucken();
}

void applWindow::fileExit()
{
    // close() leads to closeEvent, so this way out asks about unsaved changes as well.
    close();
}

void applWindow::helpContents()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("schnellauswahl.html"));
}

void applWindow::helpAbout()
{
    QMessageBox box(this);
    // `global` may be null here; a fixed name then stands in, and the version below stays blank.
    box.setWindowTitle(tr("Über %1").arg((global ? global->programmName : QStringLiteral("Zefrol")).toUpper()));
    box.setIconPixmap(QPixmap(QStringLiteral(":/images/schnellauswahl.xpm")));
    box.setText(tr("Programm zur  überschlägigen Ermittlung<br>geeigneter MIRVA Wärmeerzeuger an<br>eingegebene "
                   "Abgasanlagen nach DIN EN 13384-1.<br><br>%1 %2 <br><br>")
                    .arg(tr("Version"), global ? global->version : QString()) +
                tr("Zefrol, Programm für Ofen- und Luftheizungsbauer und Abgasplaner."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
