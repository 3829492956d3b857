/*
 * Builds the main window and steers which form its page stack shows. A table of rows ties each
 * page action to a page class, a navigator category and index, a help page and a way to refresh.
 * Navigator clicks, the Weiter and Zurueck buttons and links in error lists change pages by
 * checking an action, whose toggled signal brings the page up. Pages are created on first use,
 * kept by class name and reached through signals and slots looked up by name. They share the state
 * in Projekt::instanz() and global. Dialogs, printing, help, font size and the update search are
 * started from here as well.
 */
#include "rahmen/mwwzefrol.h"
#include "rahmen/formularhinweis.h"

#include "ausgabe/ppvmainwindow.h"
#include "ausgabe/wgthilfe.h"

#include "rahmen/anlagebild.h"
#include "datensaetze/bauart.h"
#include "abgasrechnung/berechnung13384.h"
#include "rahmen/dlgausgabe.h"
#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "widgets/hilfeaufruf.h"
#include "kern/meldung.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "rahmen/seitenfabrik.h"
#include "ergebnis/wgtausgabefehler.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "rahmen/zefrolsplash.h"
#include "rahmen/zefrolupdate.h"
#include "datensaetze/widerstand.h"
#include "widgets/combospinwgt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplashScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// Looks the signal up in the meta object after bringing the signature into Qt's normal form, so
// spacing does not matter. verbindeSeite asks this before its string-based connects, because
// connecting to a signal that does not exist fails with a Qt warning.
bool hatSignal(QObject *o, const char *signatur)
{
    return o->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signatur).constData()) >= 0;
}

bool hatMethode(QObject *o, const char *signatur)
{
    return o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signatur).constData()) >= 0;
}

// Calls a method without arguments by name, since the factory hands out pages as plain QWidget. A
// null object or a missing method is passed over silently. The method must be a slot or
// Q_INVOKABLE, and name and signatur must denote the same one: the first is called, the second is
// only checked.
void rufe(QObject *o, const char *name, const char *signatur)
{
    if (o && hatMethode(o, signatur))
        QMetaObject::invokeMethod(o, name);
}

// As rufe, for one int argument. The signature has to say int as well, because Q_ARG matches
// parameter types exactly.
void rufeMitInt(QObject *o, const char *name, const char *signatur, int wert)
{
    if (o && hatMethode(o, signatur))
        QMetaObject::invokeMethod(o, name, Q_ARG(int, wert));
}

// Jede uebernommene Eingabe der Seite (Zahlenfeld, Auswahl, Knopf,
// Textfeld, Tabellenzelle) ruft melden auf: einmal je Ereignisrunde und
// danach, so hat die Seite den Wert schon in ihren Datensatz geschrieben.
void beiEingabe(QWidget *seite, const std::function<void()> &melden)
{
    // Starting a running timer only restarts it, so several signals in one event round end in a
    // single call of melden. The page is both parent of the timer and context of the connection,
    // so no call can arrive after the page is gone.
    auto *takt = new QTimer(seite);
    takt->setSingleShot(true);
    takt->setInterval(0);
    QObject::connect(takt, &QTimer::timeout, seite, melden);
    const auto start = [takt]() { takt->start(); };
    // findChildren sees the fields that exist at this moment. A field that a page creates later
    // has to be connected on its own.
    for (combospinWgt *f : seite->findChildren<combospinWgt *>())
        QObject::connect(f, &combospinWgt::wertChanged, takt, start);
    // activated reports a choice made by the user and not a setCurrentIndex in code, so filling
    // the box does not start the timer.
    for (QComboBox *c : seite->findChildren<QComboBox *>())
        QObject::connect(c, QOverload<int>::of(&QComboBox::activated), takt, start);
    for (QAbstractButton *b : seite->findChildren<QAbstractButton *>())
        QObject::connect(b, &QAbstractButton::clicked, takt, start);
    for (QAbstractSpinBox *b : seite->findChildren<QAbstractSpinBox *>())
        QObject::connect(b, &QAbstractSpinBox::editingFinished, takt, start);
    for (QLineEdit *e : seite->findChildren<QLineEdit *>()) {
        // die Textfelder der Zahlenfelder, Drehfelder und Auswahlen melden schon
        QWidget *eltern = e->parentWidget();
        if (!qobject_cast<combospinWgt *>(eltern) && !qobject_cast<QAbstractSpinBox *>(eltern)
            && !qobject_cast<QComboBox *>(eltern))
            QObject::connect(e, &QLineEdit::editingFinished, takt, start);
    }
    // The change signal belongs to the model, not to the view. A view without a model is skipped,
    // and a model set later is not followed.
    for (QAbstractItemView *v : seite->findChildren<QAbstractItemView *>())
        if (v->model())
            QObject::connect(v->model(), &QAbstractItemModel::dataChanged, takt, start);
}


// Fortschritt langer Datenbankarbeiten: das Fortschrittsfenster liest die
// Zaehler von Global selbst; hier wird es nur gezeigt und entfernt.
QPointer<zefrolSplash> fortschrittsFenster;

// Callback for the device database: art 0 opens the progress window, art 2 removes it, and other
// values only let pending events run so that the window can repaint.
void fortschrittAnzeigen(int art, const QString &text, int, int)
{
    if (art == 0) {
        // Other splash screens are closed so that only the progress window remains. allWidgets
        // returns a list of its own, so closing widgets does not disturb the loop.
        const auto alle = QApplication::allWidgets();
        for (QWidget *w : alle)
            if (qobject_cast<QSplashScreen *>(w) && w != fortschrittsFenster)
                w->close();
        // Deleting a null pointer does nothing, so this covers the first start as well as a second
        // start that was not preceded by an end.
        delete fortschrittsFenster;
        fortschrittsFenster = new zefrolSplash(text);
        fortschrittsFenster->show();
    } else if (art == 2) {
        if (fortschrittsFenster) {
            fortschrittsFenster->hide();
            delete fortschrittsFenster;
        }
        return;
    }
    // The database work blocks the event loop; without this call the window would stay unpainted.
    // Pending user input is delivered here too, so slots can run in the middle of the work.
    QCoreApplication::processEvents();
}

} // namespace

// Sets up actions, message log, navigator, page table and catalogues, then begins a new project.
// With global->trelkonStart the window runs in handover mode: categories 3, 4 and 5 are left out,
// category 6 is shortened, the exit action leads back and no update search takes place.
mwwZefrol::mwwZefrol(QWidget *parent)
    : QMainWindow(parent)
{
    // Qt needs these calls when resources are linked from a static library. They come before
    // setupUi, so that icons the form takes from them can be found.
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(schnellauswahl);
    Q_INIT_RESOURCE(zuege);
    Q_INIT_RESOURCE(hauptfenster);
    ui.setupUi(this);
    // Closing the window deletes it, so it must be created with new. The destructor then stores
    // the geometry.
    setAttribute(Qt::WA_DeleteOnClose);
    // Die Urteile des Navigators: einmal je Ereignisrunde, und erst nach
    // einem modalen Dialog, der das Projekt noch aendert
    urteilTakt = new QTimer(this);
    urteilTakt->setSingleShot(true);
    connect(urteilTakt, &QTimer::timeout, this, &mwwZefrol::urteileAuffrischen);
    Projekt *p = Projekt::instanz();
    // Die Seiten aendern die Werte dieses Projekts: jede Rechnung frischt
    // zuerst das Urteil der Pruefung auf (geprueft wird nur, was sich
    // seither geaendert hat).
    p->setPruefungBeiRechnung(true);
    const bool uebergabe = global->trelkonStart;

    // Statuszeile
    auto *status = new QLabel(tr("%1 %2   Zefrol - freie Software für Ofen- und Abgasanlagenbauer")
                                  .arg(tr("Programm Version"), global->version),
                              this);
    statusBar()->addWidget(status, 1);

    connect(ui.vsAbschCutAction, &QAction::triggered, this, &mwwZefrol::slotCutVSAbschnitt);
    connect(ui.vsAbschNeuAction, &QAction::triggered, this, &mwwZefrol::slotNeuVSAbschnitt);
    connect(ui.helpAboutAction, &QAction::triggered, this, &mwwZefrol::helpAbout);
    connect(ui.helpContentsAction, &QAction::triggered, this, &mwwZefrol::helpContents);
    connect(ui.fileExitAction, &QAction::triggered, this, &mwwZefrol::fileExit);
    connect(ui.filePrintAction, &QAction::triggered, this, &mwwZefrol::filePrint);
    connect(ui.fileSaveAsAction, &QAction::triggered, this, &mwwZefrol::fileSaveAs);
    connect(ui.fileSaveAction, &QAction::triggered, this, &mwwZefrol::fileSave);
    connect(ui.fileOpenAction, &QAction::triggered, this, &mwwZefrol::fileOpen);
    connect(ui.fileNewAction, &QAction::triggered, this, &mwwZefrol::fileNew);
    connect(ui.schAbschCutAction, &QAction::triggered, this, &mwwZefrol::slotCutSchAbschnitt);
    connect(ui.schAbschNeuAction, &QAction::triggered, this, &mwwZefrol::slotNeuSchAbschnitt);
    connect(ui.einstellungenAction, &QAction::triggered, this, &mwwZefrol::slotEinstellungen);
    connect(ui.pbWeiter, &QPushButton::clicked, this, &mwwZefrol::slotWeiter);
    connect(ui.pbZuerueck, &QPushButton::clicked, this, &mwwZefrol::slotZuerueck);
    connect(ui.anwenderAction, &QAction::triggered, this, &mwwZefrol::slotAnwenderAngaben);
    connect(ui.vorgabenAction, &QAction::triggered, this, &mwwZefrol::slotBerechnungsvorgaben);
    connect(ui.actionWeiter, &QAction::triggered, this, &mwwZefrol::slotWeiter);
    connect(ui.actionZurueck, &QAction::triggered, this, &mwwZefrol::slotZuerueck);

    // Protokollfenster und Meldungsbehandlung
    protokollFenster = new dlgAusgabe(this);
    // The previous handler is kept because the destructor has to put it back.
    alterHandler = qInstallMessageHandler(logMessageHandler);

    auto *kurz = new QShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_F10), this);
    kurz->setContext(Qt::WindowShortcut);
    connect(kurz, &QShortcut::activated, protokollFenster.data(), &QWidget::show);
    kurz = new QShortcut(QKeySequence(Qt::Key_F1), this);
    kurz->setContext(Qt::WindowShortcut);
    connect(kurz, &QShortcut::activated, this, &mwwZefrol::helpContex);
    kurz = new QShortcut(QKeySequence(Qt::Key_F9), this);
    kurz->setContext(Qt::WindowShortcut);
    connect(kurz, &QShortcut::activated, this, &mwwZefrol::saveToBild);

    connect(ui.actionSchrift_verkleinern, &QAction::triggered, this, &mwwZefrol::schriftKleiner);
    connect(ui.actionSchrift_vergroessern, &QAction::triggered, this, &mwwZefrol::schriftGroesser);

    setWindowIcon(QPixmap(tr(":/images/zefrol.xpm")));
    // Der Seitenrahmen rollt nur, wo die gezeigte Seite mehr Platz braucht
    // (die verborgenen verlangen keinen), und jede Seite beginnt oben.
    connect(ui.mainStack, &QStackedWidget::currentChanged, this, [this]() {
        static const char *eigene = "zefrolGroessenpolitik";
        QWidget *vorn = ui.mainStack->currentWidget();
        for (int i = 0; i < ui.mainStack->count(); ++i) {
            QWidget *s = ui.mainStack->widget(i);
            // The page's own size policy is stored once, before it is overwritten for the first
            // time. Without the check, a page already set to Ignored would have that value stored
            // as its own and would no longer claim its space when shown again.
            if (!s->property(eigene).isValid())
                s->setProperty(eigene, QVariant::fromValue(s->sizePolicy()));
            s->setSizePolicy(s == vorn ? s->property(eigene).value<QSizePolicy>()
                                       : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
        }
        ui.seitenRahmen->verticalScrollBar()->setValue(0);
        ui.seitenRahmen->horizontalScrollBar()->setValue(0);
    });
    ui.mainStack->setCurrentWidget(ui.pageNichts);

    // A click opens the menu at once instead of triggering the action. widgetForAction returns
    // null for an action that is not in the toolbar, hence the check.
    for (QAction *a : {ui.filePdfExportAction, ui.filePrintAction})
        if (auto *b = qobject_cast<QToolButton *>(ui.toolBar->widgetForAction(a)))
            b->setPopupMode(QToolButton::InstantPopup);


    // Navigator
    auto *dock = new QDockWidget(tr("Navigator"), this);
    dock->setObjectName(QStringLiteral("dockNavigator"));
    // DockWidgetClosable is left out on purpose of the feature set, so the user can move or detach
    // the navigator but not close it.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    nav = new wgtZefrolNavigator(dock, uebergabe);
    dock->setWidget(nav);
    dock->show();

    // Exclusive, so checking one page action unchecks the one before. The group also fixes the
    // order for Weiter and Zurueck: it is the order in which the kategorieAnlegen calls below add
    // their actions.
    seitenGruppe = new QActionGroup(this);
    seitenGruppe->setExclusive(true);

    vsAbschnittActions = {ui.vsAbsch1Action, ui.vsAbsch2Action, ui.vsAbsch3Action,
                          ui.vsAbsch4Action, ui.vsAbsch5Action};
    schAbschnittActions = {ui.schAbsch1Action, ui.schAbsch2Action, ui.schAbsch3Action,
                           ui.schAbsch4Action, ui.schAbsch5Action};

    kategorieAnlegen(0, tr("Projekt"), {ui.kenndatenAction}, 0, nullptr, nullptr, true);
    kategorieAnlegen(1, tr("Feuerstätte"),
                     {ui.auswahlFstAction, ui.weDBAction, ui.weOKAction, ui.weWkoAction,
                      ui.weGkoAction, ui.weGko15544Action, ui.weBackofenAction, ui.weHerdAction,
                      ui.hgr1Action, ui.zugAction, ui.fstergAction, ui.wlvAction,
                      ui.herdergAction, ui.backofenergAction},
                     0, nullptr, nullptr, false);
    if (!uebergabe) {
        kategorieAnlegen(3, tr("Verbindungsstück"), vsAbschnittActions + QList<QAction *>{ui.nlvVSAction},
                         0, ui.vsAbschNeuAction, ui.vsAbschCutAction, false);
        kategorieAnlegen(4, tr("Schornstein"),
                         QList<QAction *>{ui.schAllgemeinAction} + schAbschnittActions
                             + QList<QAction *>{ui.erSCHAction, ui.nlvSCHAction, ui.schKopfAction},
                         -4, ui.schAbschNeuAction, ui.schAbschCutAction, false);
        // Die Anbauwand gehoert zur Aufstellung der Feuerstaette: dort, bei
        // der Luftversorgung, sucht sie der Ofenbauer.
        kategorieAnlegen(6, tr("Luftversorgung"),
                         {ui.vlbAction, ui.actionSenkrechteLuftschacht,
                          ui.actionWaagerechteLuftschacht, ui.actionWaagerechteLuftleitung, ui.abwAction},
                         0, nullptr, nullptr, false);
        // Added after category 6 despite its smaller number, so that Weiter reaches the result
        // page last.
        kategorieAnlegen(5, tr("Ergebnis"), {ui.erg13384Action}, 0, nullptr, nullptr, false);
    } else {
        kategorieAnlegen(6, tr("Luftversorgung"), {ui.vlbAction, ui.abwAction}, 0, nullptr, nullptr, false);
    }

    // Needs the finished panels and buttons, so it comes after the last kategorieAnlegen. Panels
    // 120, 180 and 150 wide give breite 180: each button becomes at least 180 wide and the dock at
    // least 190.
    int breite = 0;
    for (QToolBar *t : qAsConst(panels))
        breite = qMax(breite, t->sizeHint().width());
    dock->setMinimumWidth(breite + 10);
    for (QWidget *w : qAsConst(kategorieKnoepfe))
        w->setMinimumWidth(breite);

    connect(nav, &wgtZefrolNavigator::selected, this, &mwwZefrol::categorySelected);

    // Weiter/Zurueck
    if (global->mausFilter) {
        ui.frameBlaettern->installEventFilter(global->mausFilter);
        connect(global->mausFilter, &mouseEventFilter::toLeft, this, &mwwZefrol::mouseToLeft);
        connect(global->mausFilter, &mouseEventFilter::toRight, this, &mwwZefrol::mouseToRight);
    }
    // The form file already holds the bar at position 0. With that setting blaetternPositionieren
    // returns at once; with another it moves the bar from there.
    blaetternPosition = 0;
    blaetternPositionieren();

    // Fenstergroesse und -lage wie beim letzten Mal
    {
        QSettings s;
        const QByteArray lage = s.value(QStringLiteral("Fenster/mwwZefrol")).toByteArray();
        // restoreGeometry returns false for data it cannot read, and the window is then sized as
        // on a first start.
        if (lage.isEmpty() || !restoreGeometry(lage)) {
            // Erster Start: die Seiten rollen in ihrem Rahmen, das Fenster
            // nimmt, was der Bildschirm (ohne Rahmen und Leiste) hergibt.
            QSize groesse = sizeHint().expandedTo(QSize(1400, 950));
            if (const QScreen *s = screen())
                groesse = groesse.boundedTo(s->availableGeometry().size() - QSize(16, 40));
            // On a free area of 1366 by 768, sizeHint gives 1024 by 576, the minimum raises it to
            // 1400 by 950, and the screen limits it to 1350 by 728.
            resize(groesse);
        }
    }

    // Comes after the two section lists are filled, because each of their actions gets a row of
    // its own.
    zeileAufbauen();
    // Jede Seitenaktion zeigt ihre Seite; gibt es die Seite noch nicht,
    // bleibt die Aktion gesperrt.
    for (const SeitenZeile &z : qAsConst(zeilen)) {
        connect(z.aktion, &QAction::toggled, this, &mwwZefrol::seitenAktionUmgeschaltet,
                Qt::UniqueConnection);
        z.aktion->setEnabled(SeitenFabrik::gibtEs(z.klasse));
    }

    if (uebergabe) {
        ui.fileExitAction->setText(tr("Zurück zu Trelkon"));
        ui.fileExitAction->setIconText(tr("Zurück zu Trelkon"));
        ui.fileExitAction->setIcon(QIcon());
        ui.toolBar->setStyleSheet(QStringLiteral("QToolButton { color: red; font: bold; }"));
        auto *trenner = new QAction(this);
        trenner->setSeparator(true);
        ui.toolBar->insertAction(ui.fileNewAction, ui.fileExitAction);
        ui.toolBar->insertAction(ui.fileNewAction, trenner);
    }
    // Jede Seite entsteht, wenn sie zum ersten Mal gezeigt wird (seiteHolen):
    // die Seitentabelle nennt sie schon, der Start baut nur die erste.

    // Kataloge und Geraetedatenbank (fehlt eine Datei oder der SQLite-
    // Treiber, meldet main den Startfehler); abgefragt wird sie erst von den
    // Seiten, die sie zeigen.
    WiderstandKatalog::instanz();
    BauartKatalog::instanz();
    FstDatenbank::instance();

    gespeicherterText = p->alsText();
    fileNew();

    nav->setBildNavigator(global->BildNavigator);
    // Runs from the event loop, so the picture is not drawn in the middle of the construction.
    if (global->BildNavigator != 0)
        QTimer::singleShot(0, nav, &wgtZefrolNavigator::updateBild);

    lastOpenGroup = new QActionGroup(this);
    lastOpenGroup->setExclusive(false);
    // lastOpenActions is built in the order of global->lastOpenList. slotEinstellungen relies on
    // this when it shortens both lists from the end.
    for (const QString &eintrag : qAsConst(global->lastOpenList)) {
        auto *a = new QAction(eintrag, lastOpenGroup);
        lastOpenActions.append(a);
        connect(a, &QAction::triggered, this, &mwwZefrol::lastOpenSelect);
    }
    lastOpenMenu = new QMenu(tr("Zuletzt geöffnet"), this);
    ui.fileMenu->insertMenu(ui.fileSaveAction, lastOpenMenu);
    lastOpenMenu->addActions(lastOpenGroup->actions());

    ui.actionSupport->setVisible(supportVorhanden());
    FstDatenbank::setzeFortschrittAnzeige(fortschrittAnzeigen);
    update = new ZefrolUpdate(this);
    // Die Datenbank-Aktualisierung laeuft ueber den eingeschraenkten
    // Skriptlaeufer der Geraetedatenbank (eine Transaktion).
    update->geraeteDatenbankVerwenden();
    // Three cases: in handover mode there is no search, with the automatic search switched off the
    // menu entry offers it, and with it switched on the entry is hidden and the search starts
    // right here.
    if (uebergabe) {
        ui.actionUpdatesSuchen->setVisible(false);
    } else if (!global->UpdateSuche) {
        ui.actionUpdatesSuchen->setVisible(true);
    } else {
        ui.actionUpdatesSuchen->setVisible(false);
        sucheUpdates();
    }
}

// Stores the geometry under the key the constructor reads. The old message handler returns before
// the child widgets are destroyed, so messages from their destruction no longer pass through
// logMessageHandler.
mwwZefrol::~mwwZefrol()
{
    if (global && global->aufbauDialog)
        if (auto *w = qobject_cast<QWidget *>(global->aufbauDialog.data()))
            w->close();
    QSettings().setValue(QStringLiteral("Fenster/mwwZefrol"), saveGeometry());
    qInstallMessageHandler(alterHandler);
}

// Creates a vertical toolbar as the navigator panel of one category and adds its actions to the
// menu, the main toolbar and that panel. The row for adding and removing sections appears only if
// both neu and weg are given. erste leaves out the menu separator that would otherwise stand
// before the first group.
QToolBar *mwwZefrol::kategorieAnlegen(int nummer, const QString &titel, const QList<QAction *> &aktionen,
                                      int index, QAction *neu, QAction *weg, bool erste)
{
    auto *panel = new QToolBar;
    panel->setOrientation(Qt::Vertical);
    panel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    nav->addCategory(nummer, titel, panel, index);
    if (!erste)
        ui.editMenu->addSeparator();
    ui.toolBar->addSeparator();
    seitenAktionenEinfuegen(panel, aktionen);
    if (neu && weg) {
        auto *linie = new QFrame;
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Raised);
        linie->setLineWidth(1);
        linie->setMidLineWidth(2);
        panel->addWidget(linie);
        auto *zeile = new QToolBar;
        zeile->setOrientation(Qt::Horizontal);
        // Takes up the free width, so the two buttons sit at the right edge.
        auto *dehnen = new QWidget;
        dehnen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        zeile->addWidget(dehnen);
        zeile->addAction(neu);
        zeile->addAction(weg);
        panel->addWidget(zeile);
        // Takes up the free height below, so the button row stays directly under the page buttons.
        auto *ende = new QWidget;
        ende->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        panel->addWidget(ende);
    }
    panels.append(panel);
    return panel;
}

// The same QAction goes into the menu, the toolbar and the panel, so its checked, enabled and
// visible states agree in all three places. Adding it to seitenGruppe appends it to the browsing
// order. The buttons are remembered so that the constructor can give them a common width.
void mwwZefrol::seitenAktionenEinfuegen(QToolBar *panel, const QList<QAction *> &aktionen)
{
    for (QAction *a : aktionen) {
        ui.editMenu->addAction(a);
        ui.toolBar->addAction(a);
        panel->addAction(a);
        if (QWidget *knopf = panel->widgetForAction(a))
            kategorieKnoepfe.append(knopf);
        seitenGruppe->addAction(a);
    }
}

// Fills the table that drives seiteZeigen. A typ of 0 or more is written to the project when the
// page opens, while -1 leaves the project's type alone. Index -100 means that the index is the
// position of the action in its section list. Rows may share a class and then share one page
// object: weDBAction and weWkoAction both use wgtAuswahlFst, with typ 2 and 0.
void mwwZefrol::zeileAufbauen()
{
    using Z = SeitenZeile;
    auto z = [this](QAction *a, const char *klasse, int kat, int index, const char *hilfe, int typ,
                    Z::Auffrischen auf, bool status, bool aenderung, int art = -1) {
        zeilen.append(Z{a, QString::fromLatin1(klasse), kat, index, QString::fromUtf8(hilfe), typ, auf,
                        status, aenderung, art});
    };
    z(ui.kenndatenAction, "wgtKenndaten", 0, 0, "kenndaten.html", -1, Z::ShowDaten, false, false);
    z(ui.auswahlFstAction, "wgtAuswahlFstArt", 1, 0, "auswahlfst.html", -1, Z::Aktualisieren, false, false);
    z(ui.weDBAction, "wgtAuswahlFst", 1, 0, "datenbank.html", 2, Z::Keine, true, false);
    z(ui.weWkoAction, "wgtAuswahlFst", 1, 0, "auswahlhe.html", 0, Z::Keine, true, false);
    z(ui.weGkoAction, "wgtFeuerraum", 1, 0, "", 1, Z::ShowDaten, true, false);
    z(ui.weGko15544Action, "wgtFeuerraum15544", 1, 0, "feuerstaette_feuerrraum_go_15544.html", 6,
      Z::ShowDaten, true, false);
    z(ui.weBackofenAction, "wgtBackofen", 1, 0, "backofen.html", 4, Z::ShowDaten, true, false);
    z(ui.weHerdAction, "wgtHerd", 1, 0, "herd.html", 5, Z::ShowDaten, true, false);
    z(ui.weOKAction, "wgtOffenerKamin", 1, 0, "offenerkamin.html", 3, Z::ShowDaten, true, false);
    z(ui.hgr1Action, "wgtHeizgasrohr", 1, 0, "heizgasrohr.html", -1, Z::ShowDaten, true, false);
    z(ui.zugAction, "wgtZuege", 1, 0, "", -1, Z::ShowDaten, true, false);
    z(ui.fstergAction, "wgtNhfErg", 1, 0, "fsterg.html", -1, Z::ShowDaten, false, false);
    z(ui.wlvAction, "wgtWkoHeizkammer", 1, 0, "luftverteilung.html", -1, Z::Aktualisieren, false, false);
    z(ui.herdergAction, "wgtHerdErg", 1, 0, "herderg.html", -1, Z::ShowDaten, true, false);
    z(ui.backofenergAction, "wgtBackofenErg", 1, 0, "backofenerg.html", -1, Z::ShowDaten, true, false);
    for (QAction *a : qAsConst(vsAbschnittActions))
        z(a, "wgtVerbSt", 3, -100, "verbindungsstueck.html", -1, Z::SetAbschnitt, true, true);
    z(ui.nlvVSAction, "wgtNlv", 3, -1, "nlv.html", -1, Z::ShowDaten, false, false);
    z(ui.schAllgemeinAction, "wgtSchAllgemein", 4, -4, "schornstein.html", -1, Z::ShowDaten, true, true);
    for (QAction *a : qAsConst(schAbschnittActions))
        z(a, "wgtSchornstein", 4, -100, "schornstein_abschnitte.html", -1, Z::SetAbschnitt, true, false);
    z(ui.erSCHAction, "wgtEinsatzrohr", 4, -2, "einsatzrohr.html", -1, Z::ShowDaten, true, false);
    z(ui.nlvSCHAction, "wgtNlv", 4, -1, "nlv.html", -1, Z::ShowDaten, false, false);
    z(ui.schKopfAction, "wgtSchKopf", 4, -3, "muendung.html", -1, Z::ShowDaten, false, false);
    z(ui.erg13384Action, "wgtErgebnis13384", 5, 0, "ergebnis.html", -1, Z::ShowErgebnis, false, true);
    z(ui.vlbAction, "wgtLuftversorgung", 6, 0, "", -1, Z::ShowDaten, true, true);
    // Both shaft rows use the same page object. The last number, 4 or 5, is passed to
    // setArtDerLeitung before each refresh and tells the page which of the two is meant.
    z(ui.actionSenkrechteLuftschacht, "wgtLASAbschnitt", 6, 0, "", -1, Z::ShowDaten, false, false, 4);
    z(ui.actionWaagerechteLuftschacht, "wgtLASAbschnitt", 6, 1, "", -1, Z::ShowDaten, false, false, 5);
    z(ui.actionWaagerechteLuftleitung, "wgtLuftleitung", 6, 1, "", -1, Z::ShowDaten, false, false);
    z(ui.abwAction, "wgtAbwTemp", 6, 2, "anbauwandtemperatur.html", -1, Z::ShowDaten, false, false);
}

// Returns null if the action has no row. The pointer leads into zeilen and is valid only as long
// as that list is not changed.
const mwwZefrol::SeitenZeile *mwwZefrol::zeileZu(QAction *a) const
{
    for (const SeitenZeile &z : zeilen)
        if (z.aktion == a)
            return &z;
    return nullptr;
}

// Connects a new page to the window by the signals it turns out to have. seiteHolen calls this
// once per created page, with the flags of all rows of its class combined.
void mwwZefrol::verbindeSeite(QWidget *s, const SeitenZeile &z)
{
    if (z.status && hatSignal(s, "statusChanged(int,int)"))
        connect(s, SIGNAL(statusChanged(int,int)), this, SLOT(seitenStatus(int,int)));
    // Die Haken und Kreuze folgen jeder Eingabe, nicht erst dem Verlassen
    // der Seite, und jeder Seite: der Navigator urteilt ueber das ganze
    // Projekt. Geteilte Seiten nur einmal.
    if (!s->property("statusBeiEingabe").toBool()) {
        s->setProperty("statusBeiEingabe", true);
        beiEingabe(s, [this, s]() {
            if (s->isVisible())
                urteileAuffrischen();   // verlassen: das hat die Seite schon gemeldet
        });
        // Eine Eingabe entscheidet einen Wert, den die Datei zweimal nennt,
        // auch wenn sie den gezeigten Wert bestaetigt
        for (combospinWgt *f : s->findChildren<combospinWgt *>())
            connect(f, &combospinWgt::wertChanged, s, [f, s]() {
                // A field without a range reports nothing. The section number is read when the
                // signal arrives, not when it is connected, because one page serves several
                // sections: on the third section the property holds 2. Pages without the property
                // pass -1.
                if (const Wertebereich *b = f->bereich()) {
                    const QVariant nr = s->property("zefrolAbschnitt");
                    Projekt::instanz()->wertEingegeben(QString::fromLatin1(b->abschnitt),
                                                       QString::fromLatin1(b->schluessel),
                                                       nr.isValid() ? nr.toInt() : -1);
                    Projekt::instanz()->wertGetippt(*b, nr.isValid() ? nr.toInt() : -1, f->wert());
                }
            });
    }
    if (z.aenderung && hatSignal(s, "signalKonzeptionAenderung(QString)"))
        connect(s, SIGNAL(signalKonzeptionAenderung(QString)), this, SLOT(slotKonzeptionAenderung(QString)));
    // From here on a signal is connected whenever the page has it; the table has flags only for
    // the status and the change of concept.
    if (hatSignal(s, "selectionChanged()"))
        connect(s, SIGNAL(selectionChanged()), this, SLOT(auswahlFstChanged()));
    // The page itself decides whether the action is visible. Hidden actions are skipped by Weiter
    // and Zurueck.
    if (hatSignal(s, "zuegeAnzeigen(bool)"))
        connect(s, SIGNAL(zuegeAnzeigen(bool)), ui.zugAction, SLOT(setVisible(bool)));
    if (hatSignal(s, "heizkammerNachTROL(bool)"))
        connect(s, SIGNAL(heizkammerNachTROL(bool)), ui.wlvAction, SLOT(setVisible(bool)));
    if (hatSignal(s, "posChanged()"))
        connect(s, SIGNAL(posChanged()), nav, SLOT(updateBild()));
    if (hatSignal(s, "druckBimschv()"))
        connect(s, SIGNAL(druckBimschv()), this, SLOT(druckBimschv()));
    if (hatSignal(s, "druckFstListe()"))
        connect(s, SIGNAL(druckFstListe()), this, SLOT(druckFstListe()));
    // Eingebettete Fehlerlisten fuehren zur fehlerhaften Seite.
    const auto listen = s->findChildren<wgtAusgabeFehler *>();
    for (wgtAusgabeFehler *f : listen)
        connect(f, &wgtAusgabeFehler::gehe, this, &mwwZefrol::slotElementSelected, Qt::UniqueConnection);
}

// Returns the page of a row and creates it on first use. An entry whose page was deleted elsewhere
// reads as null, and the page is built anew. The result is null if the factory cannot supply the
// class.
QWidget *mwwZefrol::seiteHolen(const SeitenZeile &z)
{
    if (QWidget *s = seiten.value(z.klasse))
        return s;
    QWidget *s = SeitenFabrik::erzeuge(z.klasse, nullptr);
    if (!s)
        return nullptr;
    // The stack becomes the parent and owner of the page; seiten only keeps a pointer for finding
    // it.
    ui.mainStack->addWidget(s);
    seiten.insert(z.klasse, s);
    // Geteilte Seiten: die Verbindungen aller Zeilen dieser Klasse
    bool status = false, aenderung = false;
    // A shared page is connected only once, by whichever row is opened first. Combining the flags
    // of all its rows makes the result independent of that order.
    for (const SeitenZeile &y : qAsConst(zeilen))
        if (y.klasse == z.klasse) {
            status = status || y.status;
            aenderung = aenderung || y.aenderung;
        }
    SeitenZeile v = z;
    v.status = status;
    v.aenderung = aenderung;
    verbindeSeite(s, v);
    return s;
}

void mwwZefrol::seitenVerwerfen()
{
    // Jede Seite fuehrt eigenen Stand (Tabellen, Ueberschriften, Urteile,
    // Dialoge mit ihren Listen), der zum vorigen Projekt gehoert: ein anderes
    // Projekt beginnt wie beim Start des Programms mit neuen Seiten.
    ui.mainStack->setCurrentWidget(ui.pageNichts);
    kreuzSaetze.clear();
    // Works on a copy and empties the list first, so that code running while pages are destroyed
    // finds no half-removed page in it. The pages are deleted at once and not through deleteLater,
    // so this must not be called from a signal of one of them.
    const auto alle = seiten;
    seiten.clear();
    for (const QPointer<QWidget> &s : alle) {
        if (!s)
            continue;
        ui.mainStack->removeWidget(s);
        delete s.data();
    }
}

// Passes the stored sentence of categories 5 and 6 to the pages that display it. It looks in
// seiten and does not call seiteHolen, so no page is created for this; a page created later gets
// its sentence from seiteZeigen. A category without an entry passes an empty string.
void mwwZefrol::kreuzSaetzeZeigen()
{
    const struct
    {
        const char *klasse;
        int kategorie;
    } mitKreuz[] = {{"wgtErgebnis13384", 5}, {"wgtLuftversorgung", 6}};
    for (const auto &k : mitKreuz) {
        QWidget *s = seiten.value(QLatin1String(k.klasse));
        if (s && hatMethode(s, "setKreuzSatz(QString)"))
            QMetaObject::invokeMethod(s, "setKreuzSatz", Q_ARG(QString, kreuzSaetze.value(k.kategorie)));
    }
}

// The exclusive group also reports the action that loses its check mark, and that call is dropped.
// The action is taken from sender(), so this slot works only when it is reached through a signal.
void mwwZefrol::seitenAktionUmgeschaltet(bool an)
{
    if (!an)
        return;
    auto *a = qobject_cast<QAction *>(sender());
    const SeitenZeile *z = a ? zeileZu(a) : nullptr;
    if (z)
        seiteZeigen(*z, a);
}

// Opens a page: resolve the index, write the type to the project, run the calculation the page
// depends on, fetch and refresh the page, then bring help, navigator and browse buttons into line.
// The calculation has to stay ahead of the refresh, because the page would otherwise show the
// previous results.
void mwwZefrol::seiteZeigen(const SeitenZeile &z, QAction *aktion)
{
    Projekt *p = Projekt::instanz();
    int index = z.index;
    // For section pages the index comes from the action: vsAbsch3Action stands at position 2 of
    // its list and gives 2. An action that is not in the list opens nothing.
    if (index == -100) {
        const QList<QAction *> &liste = z.kat == 3 ? vsAbschnittActions : schAbschnittActions;
        index = liste.indexOf(aktion);
        if (index < 0)
            return;
    }
    // Opening such a page changes the project: weGkoAction, for example, sets typ to 1.
    if (z.typ >= 0)
        p->typ = z.typ;
    if (z.aktion == ui.erg13384Action) {
        berechnung13384.berechnen(0);
        nav->updateBild();
        urteileAuffrischen();
    } else if (z.aktion == ui.vlbAction) {
        berechnung13384.feuerstaetteFehlerliste();
    }
    QWidget *s = seiteHolen(z);
    if (s) {
        ui.mainStack->setCurrentWidget(s);
        // Must come before the refresh below, which is to use the new kind already.
        if (z.artDerLeitung >= 0)
            rufeMitInt(s, "setArtDerLeitung", "setArtDerLeitung(int)", z.artDerLeitung);
        switch (z.auffrischen) {
        case SeitenZeile::ShowDaten:
            rufe(s, "showDaten", "showDaten()");
            break;
        case SeitenZeile::Aktualisieren:
            rufe(s, "aktualisieren", "aktualisieren()");
            break;
        case SeitenZeile::SetAbschnitt:
            // Set before setAbschnitt, so that a field reporting a value while the page loads is
            // already assigned to the new section.
            s->setProperty("zefrolAbschnitt", index);
            rufeMitInt(s, "setAbschnitt", "setAbschnitt(int)", index);
            break;
        case SeitenZeile::ShowErgebnis:
            rufe(s, "showErgebnis", "showErgebnis()");
            break;
        case SeitenZeile::Keine:
            break;
        }
        kreuzSaetzeZeigen();
    } else {
        ui.mainStack->setCurrentWidget(ui.pageNichts);
    }
    QString hilfe = z.hilfe;
    // For these two values of Art the pages have a more specific help text than their row names.
    if (z.aktion == ui.weWkoAction && p->wkoRaumModel.Art == 3)
        hilfe = QStringLiteral("auswahlhe_feuerstaette_2_geschosse.html");
    else if (z.aktion == ui.wlvAction && p->wkoRaumModel.Art == 2)
        hilfe = QStringLiteral("feuerstaette_waermeverteilung_hypokauste.html");
    // With an empty name the help page set earlier stays in force for F1.
    if (!hilfe.isEmpty())
        global->hilfeSeite = hilfe;
    nav->showCategory(z.kat, index, false);
    navigationAktualisieren();
}

// Translates an entry of the navigator into a page action and checks it; the toggled signal then
// leads to seiteZeigen. An action that is already checked sends no signal, so choosing the current
// page again normally does nothing.
void mwwZefrol::categorySelected(int was, int index)
{
    Projekt *p = Projekt::instanz();
    auto pruefe = [](QAction *a) { a->setChecked(true); };
    switch (was) {
    case 0:
        // The action can still be checked while the empty page is in front, for instance after
        // seitenVerwerfen. Checking it again would send no signal, so the page is shown directly.
        if (ui.kenndatenAction->isChecked()) {
            if (const SeitenZeile *z = zeileZu(ui.kenndatenAction))
                seiteZeigen(*z, ui.kenndatenAction);
        } else {
            pruefe(ui.kenndatenAction);
        }
        return;
    case 1: {
        // Index 0 and numbers without a case lead to the selection page. These numbers are entries
        // of the navigator and not the index column of the table, which is 0 in every row of
        // category 1.
        QAction *a = ui.auswahlFstAction;
        switch (index) {
        case 1: a = ui.weDBAction; break;
        case 2: a = ui.weOKAction; break;
        case 3: a = ui.weWkoAction; break;
        case 4: a = ui.weGkoAction; break;
        case 5: a = ui.weGko15544Action; break;
        case 6: a = ui.weBackofenAction; break;
        case 7: a = ui.weHerdAction; break;
        case 8:
        case 9: a = ui.hgr1Action; break;
        case 10: a = ui.zugAction; break;
        case 11: a = ui.wlvAction; break;
        case 12: a = ui.herdergAction; break;
        case 13: a = ui.backofenergAction; break;
        default: break;
        }
        pruefe(a);
        return;
    }
    case 3:
        // -1 is the page behind the sections, and 0 to 4 are the five sections. Any other number
        // is ignored.
        if (index == -1)
            pruefe(ui.nlvVSAction);
        else if (index >= 0 && index < vsAbschnittActions.size())
            pruefe(vsAbschnittActions[index]);
        return;
    case 4:
        // The negative numbers are the same as in the index column of the table, and 0 to 4 are
        // the sections.
        if (index == -4)
            pruefe(ui.schAllgemeinAction);
        else if (index == -3)
            pruefe(ui.schKopfAction);
        else if (index == -2)
            pruefe(ui.erSCHAction);
        else if (index == -1)
            pruefe(ui.nlvSCHAction);
        else if (index >= 0 && index < schAbschnittActions.size())
            pruefe(schAbschnittActions[index]);
        return;
    case 5:
        pruefe(ui.erg13384Action);
        return;
    case 6: {
        if (index == 2) {
            pruefe(ui.abwAction);
            return;
        }
        // Without a combined air and flue system, all entries except 2 lead to the general air
        // supply page. Otherwise the index and the Bauart decide.
        const int b = p->schornstein.Bauart;
        if (!Schornstein::istLuftAbgasSystem(b)) {
            pruefe(ui.vlbAction);
            return;
        }
        // The conditions exclude one another, so at most one action gets checked. With index 1 and
        // Bauart 3 it is the horizontal shaft, with index 1 and a Bauart other than 3 or 5 the
        // horizontal duct.
        ui.actionSenkrechteLuftschacht->setChecked(index == 0);
        const bool konzentrisch = b == 3 || b == 5;
        ui.actionWaagerechteLuftschacht->setChecked(index == 1 && konzentrisch);
        ui.actionWaagerechteLuftleitung->setChecked(index == 1 && !konzentrisch);
        return;
    }
    default:
        ui.mainStack->setCurrentWidget(ui.pageNichts);
        return;
    }
}

// Jump made by code: selects the entry in the navigator and then takes the same path as a click on
// it.
void mwwZefrol::kategorieWaehlen(int kat, int index)
{
    nav->showCategory(kat, index, false);
    categorySelected(kat, index);
}

// Target of the links in error lists. Most pairs name a page, but two are handled apart: category
// 0 with index 1 opens the dialog of the calculation defaults, and category 8 with index 0 changes
// the project before it shows the air supply.
void mwwZefrol::slotElementSelected(int kat, int index)
{
    // Verweis der Fehlerliste auf die Berechnungsvorgaben: der Dialog, in
    // dem sie stehen (uebernommen rechnet die Ergebnisseite neu)
    if (kat == 0 && index == 1) {
        slotBerechnungsvorgaben();
        return;
    }
    if (kat != 8) {
        kategorieWaehlen(kat, index);
        return;
    }
    if (index != 0)
        return;
    Projekt *p = Projekt::instanz();
    // Called while the old Bauart is still in place; the next line overwrites it. The page is
    // chosen last, because categorySelected picks it by the new Bauart.
    p->luftleitung.uebernehmeLAS();
    p->schornstein.Bauart = 0;
    slotKonzeptionAenderung(QStringLiteral("SchER"));
    kategorieWaehlen(6, 0);
}

// Shows each browse button only if a visible and enabled action lies in its direction. With the
// current page at position 1, positions 2 and 3 hidden and position 4 usable, Weiter is shown. If
// no action is checked, both buttons disappear. A label takes the place of a hidden button.
void mwwZefrol::navigationAktualisieren()
{
    const QList<QAction *> folge = seitenGruppe->actions();
    QAction *an = seitenGruppe->checkedAction();
    const int pos = an ? folge.indexOf(an) : -1;
    bool vor = false, zurueck = false;
    if (pos >= 0) {
        for (int i = pos + 1; i < folge.size() && !vor; ++i)
            vor = folge[i]->isVisible() && folge[i]->isEnabled();
        for (int i = pos - 1; i >= 0 && !zurueck; --i)
            zurueck = folge[i]->isVisible() && folge[i]->isEnabled();
    }
    ui.pbZuerueck->setVisible(zurueck);
    ui.labelFuerZueruck->setVisible(!zurueck);
    ui.pbWeiter->setVisible(vor);
    ui.labelFuerWeiter->setVisible(!vor);
}

// Checks the next usable action, and its toggled signal shows the page. The test is the same as in
// navigationAktualisieren; if one changes, the other must follow, or a visible button would lead
// nowhere.
void mwwZefrol::slotWeiter()
{
    const QList<QAction *> folge = seitenGruppe->actions();
    QAction *an = seitenGruppe->checkedAction();
    if (!an)
        return;
    for (int i = folge.indexOf(an) + 1; i < folge.size(); ++i)
        if (folge[i]->isVisible() && folge[i]->isEnabled()) {
            folge[i]->setChecked(true);
            return;
        }
}

// Mirror image of slotWeiter. From position 0 the loop starts at -1 and ends without doing
// anything.
void mwwZefrol::slotZuerueck()
{
    const QList<QAction *> folge = seitenGruppe->actions();
    QAction *an = seitenGruppe->checkedAction();
    if (!an)
        return;
    for (int i = folge.indexOf(an) - 1; i >= 0; --i)
        if (folge[i]->isVisible() && folge[i]->isEnabled()) {
            folge[i]->setChecked(true);
            return;
        }
}

// Moving the focus first makes a text field that is being edited finish its input, so the value is
// taken over before the page changes.
void mwwZefrol::mouseToRight()
{
    ui.pbWeiter->setFocus(Qt::OtherFocusReason);
    slotWeiter();
}

void mwwZefrol::mouseToLeft()
{
    ui.pbZuerueck->setFocus(Qt::OtherFocusReason);
    slotZuerueck();
}

// Moves the bar with the browse buttons. Positions 0 and 2 are below the pages, 1 and 3 above
// them, and 4 is in the toolbar; 0, 1 and 4 put the buttons to the right, 2 and 3 to the left. The
// bar is first taken out of its old place, which is why blaetternPosition must match where it
// really is.
void mwwZefrol::blaetternPositionieren()
{
    // Settings outside the range are brought to its ends: 7 counts as 4 and -1 as 0.
    const int pos = qBound(0, global->positionWeiterZurueck, 4);
    if (pos == blaetternPosition)
        return;
    // In der Werkzeugleiste steht die Leiste in einem eigenen Behaelter,
    // damit beim Herausnehmen nur dieser mit seiner Aktion geht.
    if (blaetternPosition <= 3) {
        ui.mainVLayout->removeWidget(ui.frameBlaettern);
    } else if (QAction *a = ui.toolBar->findChild<QAction *>(QStringLiteral("aktionBlaettern"))) {
        // The bar has to leave the container first. Deleting the toolbar action also deletes the
        // container with everything still inside it.
        ui.frameBlaettern->setParent(ui.widgetContents);
        ui.toolBar->removeAction(a);
        delete a;
    }
    if (pos == 0 || pos == 2) {
        ui.frameBlaettern->setParent(ui.widgetContents);
        ui.mainVLayout->addWidget(ui.frameBlaettern);
    } else if (pos == 1 || pos == 3) {
        ui.frameBlaettern->setParent(ui.widgetContents);
        ui.mainVLayout->insertWidget(0, ui.frameBlaettern);
    } else {
        auto *behaelter = new QWidget;
        auto *l = new QHBoxLayout(behaelter);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(ui.frameBlaettern);
        QAction *a = ui.toolBar->addWidget(behaelter);
        // By this name the next call finds the action when the bar leaves the toolbar again.
        a->setObjectName(QStringLiteral("aktionBlaettern"));
    }
    const bool rechts = pos == 0 || pos == 1 || pos == 4;
    // The stretching spacer pushes the buttons to the opposite side, so exactly one of the two may
    // expand.
    ui.spacerLinks->changeSize(30, 20, rechts ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                               QSizePolicy::Minimum);
    ui.spacerRechts->changeSize(30, 20, rechts ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                QSizePolicy::Minimum);
    // A layout does not notice changeSize on its spacers by itself; it recalculates only after
    // being invalidated.
    ui.hboxLayout->invalidate();
    ui.mainVLayout->invalidate();
    // setParent hides a widget, so the bar has to be shown again after each move.
    ui.frameBlaettern->show();
    blaetternPosition = pos;
}

// Three quarters of the free screen area. Without any screen it assumes 1024 by 768 and returns
// 768 by 576.
QSize mwwZefrol::sizeHint() const
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSize(3 * r.width() / 4, 3 * r.height() / 4);
}

// Shows both buttons briefly to read their widths. The labels get these as minimum widths, so the
// bar does not shift when a label replaces a button. navigationAktualisieren then hides what does
// not apply.
void mwwZefrol::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ui.pbWeiter->setVisible(true);
    ui.pbZuerueck->setVisible(true);
    ui.labelFuerWeiter->setMinimumWidth(ui.pbWeiter->width());
    ui.labelFuerZueruck->setMinimumWidth(ui.pbZuerueck->width());
    navigationAktualisieren();
}

void mwwZefrol::languageChange()
{
    ui.retranslateUi(this);
}

void mwwZefrol::fileExit()
{
    close();
}

// Does nothing outside handover mode. The project is opened from the event loop, so the caller can
// finish its start-up first.
void mwwZefrol::setzeUebergabeProjekt(const QString &name)
{
    if (!global->trelkonStart)
        return;
    uebergabeProjekt = name;
    QTimer::singleShot(0, this, &mwwZefrol::show4Vorlan);
}

// --- Schrift ---

void mwwZefrol::schriftKleiner() { schriftAendern(-1); }
void mwwZefrol::schriftGroesser() { schriftAendern(1); }

// Changes the font size of the whole application by one step and stores the font in the settings.
void mwwZefrol::schriftAendern(int schritt)
{
    const QString blatt = qApp->styleSheet();
    QFont f = font();
    int neu;
    // A font has its size either in pixels or in points; pixelSize() is -1 when it was set in
    // points. The step is applied in the unit in use, and the size never falls below 1.
    if (f.pixelSize() <= 0) {
        neu = f.pointSize() + schritt;
        f.setPointSize(qMax(1, neu));
    } else {
        neu = f.pixelSize() + schritt;
        f.setPixelSize(qMax(1, neu));
    }
    if (schritt < 0)
        ui.actionSchrift_verkleinern->setEnabled(neu > 4);
    // In Qt a style sheet takes precedence over a font that is set in code. The widgets' own
    // sheets are therefore taken off while the font changes and put back afterwards. The QPointer
    // covers a widget that disappears in between.
    QList<QPair<QPointer<QWidget>, QString>> blaetter;
    const auto alle = QApplication::allWidgets();
    for (QWidget *w : alle)
        if (!w->styleSheet().isEmpty()) {
            blaetter.append({w, w->styleSheet()});
            w->setStyleSheet(QString());
        }
    QApplication::setFont(f);
    for (const auto &b : qAsConst(blaetter))
        if (b.first)
            b.first->setStyleSheet(b.second);
    qApp->setStyleSheet(blatt);
    global->Font = f.toString();
    QSettings s;
    s.beginGroup(QStringLiteral("Einstellungen"));
    s.setValue(QStringLiteral("Font"), global->Font);
}

void mwwZefrol::saveToBild()
{
    // Taken before the file dialog opens, so the picture shows the window as it was when F9 was
    // pressed.
    const QPixmap bild = grab();
    bildName = Rueckfrage::speicherName(this, tr("Speichern unter"), bildName,
                                        tr("Images (*.png *.gif *.jpg *.bmp *.ppm)"));
    // QPixmap::save chooses the format by the suffix, so a name ending in ".png" gives a PNG file.
    if (!bildName.isEmpty())
        bild.save(bildName);
}

// --- Hilfe, Dialoge ---

void mwwZefrol::zeigeHilfe(const QString &seite)
{
    HilfeAufruf::zeigeSeite(seite);
}

void mwwZefrol::helpContents() { zeigeHilfe(QStringLiteral("index.html")); }
void mwwZefrol::on_helpNewsAction_triggered()
{
    zeigeHilfe(QStringLiteral("Was_ist_neu_in_der_aktuellen_Version.html"));
}
// Bound to F1; seiteZeigen sets the page name whenever a page with its own help opens.
void mwwZefrol::helpContex() { zeigeHilfe(global->hilfeSeite); }

// Creates a form by class name and runs it modally, with the check messages for its values shown
// inside. An empty formular means that no messages are looked up. If the factory supplies nothing,
// no dialog appears.
void mwwZefrol::dialogAusfuehren(const QString &klasse, const QString &formular)
{
    // Die Werte aus der Datei, wie sie dastehen: das Formular belegt beim
    // Oeffnen vor (und stellt beim Schliessen ohne Eingabe wieder her)
    const QStringList hinweise = formular.isEmpty() ? QStringList()
                                                    : Projekt::instanz()->formularMeldungen(formular);
    QWidget *w = SeitenFabrik::erzeuge(klasse, this);
    if (!w)
        return;
    if (auto *d = qobject_cast<QDialog *>(w)) {
        formularHinweiseZeigen(d, hinweise);
        d->exec();
        delete d;
        return;
    }
    // Ein Formular ohne eigenen Dialog bekommt einen Rahmen mit "Schliessen".
    QDialog rahmen(this);
    rahmen.setWindowTitle(w->windowTitle());
    auto *l = new QVBoxLayout(&rahmen);
    // The frame becomes the parent and lives on the stack, so the form is destroyed with it when
    // this method ends.
    w->setParent(&rahmen);
    l->addWidget(w);
    // Needs the layout of the frame and inserts at its top, so the hint appears above the form
    // although it is added later.
    formularHinweiseZeigen(&rahmen, hinweise);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &rahmen);
    connect(knoepfe, &QDialogButtonBox::rejected, &rahmen, &QDialog::reject);
    l->addWidget(knoepfe);
    rahmen.exec();
}

void mwwZefrol::on_actionKonfErkl_triggered() { dialogAusfuehren(QStringLiteral("wgtKonfErkl"), QStringLiteral("KonfErkl")); }
void mwwZefrol::on_actionAuftrag_triggered() { dialogAusfuehren(QStringLiteral("wgtAuftrag"), QStringLiteral("KonfErkl")); }
void mwwZefrol::on_actionWartung_triggered() { dialogAusfuehren(QStringLiteral("dlgWartung"), QStringLiteral("KonfErkl")); }
void mwwZefrol::on_actionAbnahme_triggered() { dialogAusfuehren(QStringLiteral("dlgAbnahme"), QStringLiteral("KonfErkl")); }
void mwwZefrol::on_actionTAF_triggered() { dialogAusfuehren(QStringLiteral("wgtTAF"), QStringLiteral("TAFData")); }
void mwwZefrol::on_actionAnlage5_triggered() { dialogAusfuehren(QStringLiteral("wgtAnlage5"), QStringLiteral("TAFData")); }
void mwwZefrol::slotAnwenderAngaben() { dialogAusfuehren(QStringLiteral("dlgAnwender")); }

// Schnellauswahl im eigenen Fenster, mit eigenem Projekt: das offene
// Projekt bleibt unberuehrt.
void mwwZefrol::on_actionSchnellauswahl_triggered()
{
    if (QWidget *w = SeitenFabrik::erzeuge(QStringLiteral("applWindow"), nullptr)) {
        // The window has no parent, so it frees itself when closed and does not belong to the main
        // window.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Vorn: der Benutzer arbeitet jetzt dort weiter (beim ersten Oeffnen
        // steht es mittig ueber dem Hauptfenster, danach, wo er es liess)
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void mwwZefrol::slotEinstellungen()
{
    // The old values are kept so that after the dialog only a real change has consequences.
    const int bild = global->BildNavigator;
    const int max = global->lastOpenMax;
    QWidget *w = SeitenFabrik::erzeuge(QStringLiteral("einstellungenDlg"), this);
    auto *d = qobject_cast<QDialog *>(w);
    if (!d) {
        delete w;
        return;
    }
    const int ergebnis = d->exec();
    delete d;
    if (ergebnis != QDialog::Accepted)
        return;
    if (global->BildNavigator != bild)
        nav->setBildNavigator(global->BildNavigator);
    // Shortens both lists from the end: going from 8 to 5 with 8 entries drops the last three. A
    // negative limit counts as 0. Deleting a QAction also takes it out of its menu and group.
    if (global->lastOpenMax < max) {
        while (global->lastOpenList.size() > qMax(0, global->lastOpenMax))
            global->lastOpenList.removeLast();
        while (lastOpenActions.size() > qMax(0, global->lastOpenMax))
            delete lastOpenActions.takeLast();
    }
    zuletztAktualisieren();   // ein neuer Projektordner macht Eintraege absolut
    blaetternPositionieren();
}

// Runs the dialog of the calculation defaults and, if it is accepted, refreshes the page in front
// where that page is named below. Hidden pages need nothing here, because seiteZeigen refreshes
// them when they are opened.
void mwwZefrol::slotBerechnungsvorgaben()
{
    QWidget *w = SeitenFabrik::erzeuge(QStringLiteral("dlgVorgaben"), this);
    auto *d = qobject_cast<QDialog *>(w);
    if (!d) {
        delete w;
        return;
    }
    const int ergebnis = d->exec();
    delete d;
    if (ergebnis != QDialog::Accepted)
        return;
    // Only looks up existing pages and creates none. The pages share one stack, so at most one is
    // visible and the chain below can stop at the first match.
    auto sichtbar = [this](const char *k) -> QWidget * {
        QWidget *s = seiten.value(QString::fromLatin1(k));
        return s && s->isVisible() ? s : nullptr;
    };
    urteileBald();
    if (QWidget *s = sichtbar("wgtErgebnis13384")) {
        // Calculates before the refresh, in the same order as seiteZeigen.
        berechnung13384.berechnen(0);
        rufe(s, "showErgebnis", "showErgebnis()");
    } else if (QWidget *s = sichtbar("wgtLuftversorgung")) {
        rufe(s, "showDaten", "showDaten()");
    } else if (QWidget *s = sichtbar("wgtNhfErg")) {
        rufe(s, "showDaten", "showDaten()");
    } else if (QWidget *s = sichtbar("wgtZuege")) {
        rufe(s, "showDaten", "showDaten()");
    } else if (QWidget *s = sichtbar("wgtAuswahlFstArt")) {
        rufe(s, "aktualisieren", "aktualisieren()");
    } else if (QWidget *s = sichtbar("wgtFeuerraum")) {
        rufe(s, "showDaten", "showDaten()");
    }
}

void mwwZefrol::helpAbout()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("Über %1").arg(global->programmName.toUpper()));
    // Set explicitly so that the <br> tags in the text act as line breaks.
    box.setTextFormat(Qt::RichText);
    box.setText(tr("Programm zur  Berechnung von Abgasanlagen<br>nach DIN EN 13384-1<br>%1 %2 <br>"
                   "Datenbank-Stand %3<br><br>")
                    .arg(tr("Programm Version"), global->version, FstDatenbank::instance()->datenbankStand())
                + tr("Zefrol - freie Software für Ofen- und Abgasanlagenbauer"));
    box.setIconPixmap(QPixmap(QStringLiteral(":/images/zefrol1.xpm")));
    box.exec();
}

// True if the configured path names an existing, executable file. It asks the file system on each
// call, so the answer can change while the program runs.
bool mwwZefrol::supportVorhanden()
{
    const QFileInfo programm(global->SupportProgramm);
    return !global->SupportProgramm.isEmpty() && programm.isFile() && programm.isExecutable();
}

// Tests again at the click, because the file may have vanished since the constructor set the
// visibility of the entry. A missing program and a failed start lead to the same warning.
void mwwZefrol::on_actionSupport_triggered()
{
    // Fernwartung: nur ein eingestelltes Programm, ohne Shell und ohne
    // Argumente gestartet, im Programmordner; Zefrol wartet nicht darauf.
    if (!supportVorhanden()
        || !QProcess::startDetached(global->SupportProgramm, QStringList(), global->Pfad))
        Meldung::zeige(Meldung::Warnung, tr("Fehler"), tr("Support Programm konnte nicht gestartet werden"));
}

// --- Ausdrucke ---

DruckMenue::Seiten mwwZefrol::druckSeiten() const
{
    // A small set of pointers made afresh for each call; the actions themselves still belong to
    // the window.
    DruckMenue::Seiten s;
    s.erg13384Action = ui.erg13384Action;
    s.fstergAction = ui.fstergAction;
    return s;
}

// Die Eintraege des Druckmenues waehlen die Ausdrucke; die Aktion selbst
// rechnet nur und zeigt, wenn nichts druckbar ist, die Fehlerliste.
void mwwZefrol::filePrint() { DruckMenue::druckArtBestimmen(true, druckSeiten()); }
// Renews the menu while the mouse is over the action, before a click opens it, so the entries can
// follow the current state of the project.
void mwwZefrol::on_filePrintAction_hovered()
{
    DruckMenue::druckMenueErneuern(this, ui.filePrintAction, vorschau, druckSeiten());
}
void mwwZefrol::on_filePdfExportAction_hovered()
{
    DruckMenue::pdfMenueErneuern(this, ui.filePdfExportAction, druckSeiten());
}
void mwwZefrol::on_filePdfExportAction_triggered() { DruckMenue::pdfExport(druckSeiten()); }
void mwwZefrol::on_actionEMailSend_triggered() { DruckMenue::eMailSenden(druckSeiten()); }
void mwwZefrol::druckFstListe() { DruckMenue::druckFstListe(vorschau); }
void mwwZefrol::druckBimschv() { DruckMenue::druckBimschv(vorschau); }

// The flag separates the two ways in: false for the search at program start, true when the user
// asks for it from the menu.
void mwwZefrol::sucheUpdates()
{
    update->sucheUpdates(false);
}

void mwwZefrol::on_actionUpdatesSuchen_triggered()
{
    update->sucheUpdates(true);
}
