/*
 * Lets the user choose the project's heating appliance from a manufacturer list and a type tree,
 * each shown through a filtering proxy. Picking a manufacturer loads its type model into the tree;
 * picking a node that holds values copies the device into the project, and werteAnzeigen() then
 * fills the value sheet and passes the device on to p->feuerstaette. The project kind, the check
 * boxes and the search text in global decide what both lists show. While showEvent() restores the
 * selection, the flag zeigt holds back these project writes. vorlageWE follows the selection as
 * the template for a new own entry.
 */
#include "feuerstaette/wgtauswahlfst.h"

#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QRegExp>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QStyle>

#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fstimport.h"
#include "datenbank/fsttypitem.h"
#include "widgets/fsttypitemdelegate.h"
#include "datenbank/fsttypmodel.h"
#include "kern/global.h"
#include "widgets/hilfeaufruf.h"
#include "kern/hilfsfunktione.h"
#include "widgets/labeleventfilter.h"
#include "widgets/rollbereich.h"
#include "kern/mouseeventfilter.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "rahmen/rueckfrage.h"
#include "feuerstaette/wgtauswahlfstart.h"
#include "feuerstaette/wgtfstbearbeiten.h"

namespace {

// Optionen der Seite stehen im Benutzerbereich, Gruppe "Einstellungen".
// Die Seite haelt dafuer ein eigenes QSettings: ein Wert ist sofort fuer
// jedes QSettings des Programms gesetzt, auf die Platte schreibt Qt
// gesammelt, sobald die Ereignisschleife frei ist (spaetestens beim
// Schliessen der Seite). Ein eigenes QSettings je Wert schriebe bei jeder
// Suche die Datei mit fdatasync neu, und das kostet auf einer belasteten
// Platte mehr als die ganze Suche.
void speichere(QSettings *s, const QString &schluessel, const QVariant &wert)
{
    s->setValue(QStringLiteral("Einstellungen/") + schluessel, wert);
}

// QT_TRANSLATE_NOOP only marks the text for translation; the constructor translates it later with
// tr(). The context given here therefore has to equal the class name, otherwise tr() would not
// find the translation.
const char *const tipNurTyp =
    QT_TRANSLATE_NOOP("wgtAuswahlFst", "Es wird nur in der Typbezeichnung gesucht.<br><b>Klicken</b>, um in der "
                                       "Gesamtbezeichnung (Gliederung+Typbezeichnung+Kenndatenbezeichnung) zu suchen.");
const char *const tipGesamt =
    QT_TRANSLATE_NOOP("wgtAuswahlFst", "Es wird in der Gesamtbezeichnung (Gliederung+Typbezeichnung+"
                                       "Kenndatenbezeichnung) gesucht.<br><b>Klicken</b>, um nur in der "
                                       "Typbezeichnung zu suchen.");

// Reads a number with either decimal sign: "0,18" and "0.18" both give 0.18. Anything unreadable
// gives 0.0, including an empty text and "1.234,5", which turns into "1.234.5". Callers cannot
// tell such a failure from a real zero.
double zahl(const QString &t)
{
    bool ok = false;
    const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

// Shows the wait cursor for as long as the object lives, so every return path restores it. Qt
// stacks override cursors, so nested use is fine as long as each set has its restore, which the
// destructor guarantees.
struct WarteCursor
{
    WarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

wgtAuswahlFst::wgtAuswahlFst(QWidget *parent)
    : QWidget(parent)
{
    // Resources that sit in a static library are registered explicitly, and before setupUi(),
    // which may already load icons from them.
    Q_INIT_RESOURCE(hauptfenster);
    Q_INIT_RESOURCE(auswahlfst);
    setupUi(this);
    // Die Angaben zur gewaehlten Feuerstaette rollen, wo der Bildschirm
    // niedrig ist; "Neu" und "Bearbeiten" darunter bleiben im Blick.
    auto *rolle = new rollBereich(nullptr, Qt::Vertical, widgetRechts);
    // replaceWidget() hands back the layout item that held the old widget, and the caller owns it.
    // The delete frees only that item; frame itself lives on and moves into the scroll area on the
    // next line.
    delete layoutRechts->replaceWidget(frame, rolle);
    rolle->setWidget(frame);
    csbMab->setBereich(wb::bereich(wb::FstMab));
    csbTab->setBereich(wb::bereich(wb::FstTab));
    csbDp->setBereich(wb::bereich(wb::FstDp));
    stackedWidgetStutzen->setCurrentWidget(pageStutzenCombo);
    werteLeeren();
    if (global->mausFilter)
        installEventFilter(global->mausFilter);
    toolButtonVHilfe->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    tbSuche->hide();
    toolButtonClearSearch->hide();
    tbImport->setVisible(global->entwicklerModus);
    tbReload->setVisible(global->entwicklerModus);
    tbNeuesTyp->setDefaultAction(actionNeu);
    tbTypEntfernen->setDefaultAction(actionEntfernen);
    tbTypBearbeiten->setDefaultAction(actionBearbeiten);
    // A default action gives its tool button text, icon and trigger, but not its visibility. That
    // is why action and button are shown and hidden in pairs throughout the page; changing one
    // alone would leave the context menu and the button bar disagreeing.
    actionEntfernen->setVisible(false);
    tbTypEntfernen->hide();

    auto *completer = new QCompleter(this);
    suchbegriffModel = new QStringListModel(this);
    einstellungen = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mirva"),
                                  QStringLiteral("zefrol"), this);
    {
        QSettings &s = *einstellungen;
        s.beginGroup(QStringLiteral("Einstellungen"));
        suchbegriffModel->setStringList(s.value(QStringLiteral("searchPatternsWE")).toStringList());
        // Restoring a stored tick would otherwise fire the stateChanged handlers. They call
        // filterSetzen(), which uses typProxy and herstellerProxy, and both are created only
        // further down.
        const QSignalBlocker b1(checkBoxMirva), b2(checkBoxFestbrennstoff), b3(checkBoxIndvZug);
        checkBoxMirva->setChecked(s.value(QStringLiteral("NurMirva"), false).toBool());
        checkBoxFestbrennstoff->setChecked(s.value(QStringLiteral("NurFestbrennstoff"), false).toBool());
        checkBoxIndvZug->setChecked(s.value(QStringLiteral("NurZulassungIndvZug"), false).toBool());
        // The group must be closed again because speichere() puts the group name in front of the
        // key itself. With the group left open, values would land one level deeper than they are
        // read here.
        s.endGroup();
    }
    // The completer works on the same model that invalidateSearch() refills, so a new search term
    // is offered as a suggestion at once.
    completer->setModel(suchbegriffModel);
    lineEditSuche->setCompleter(completer);
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &wgtAuswahlFst::invalidateSearch);
    connect(lineEditSuche, &QLineEdit::returnPressed, this, &wgtAuswahlFst::invalidateSearch);

    typProxy = new FstTypSortFilterProxyModel(this);
    typProxy->zuruecksetzen();
    treeViewTyp->setModel(typProxy);
    treeViewTyp->setIconSize(QSize(8, 8));
    // A view does not take ownership of its delegate; the tree as parent is what deletes it.
    treeViewTyp->setItemDelegate(new FstTypItemDelegate(treeViewTyp));

    herstellerProxy = new QSortFilterProxyModel(this);
    herstellerProxy->setDynamicSortFilter(true);
    {
        // The pointer stays empty unless trelkonStart is set. Otherwise the cursor lasts to the
        // end of the block and so covers fetching the manufacturer model.
        std::unique_ptr<WarteCursor> warten;
        if (global->trelkonStart)
            warten.reset(new WarteCursor);
        herstellerProxy->setSourceModel(FstDatenbank::instance()->herstellerModel());
    }
    // The filter does not test the visible name but the text under UserRole, in which
    // filterSetzen() looks for its tags.
    herstellerProxy->setFilterRole(Qt::UserRole);
    listViewHersteller->setModel(herstellerProxy);

    tlTyp->setMinimumHeight(6 * fontMetrics().lineSpacing() + 5);
    // Mehrzeilige Werte (Typ, Pruefnorm) beginnen oben neben ihrer Beschriftung.
    for (QLabel *l : {tlHersteller, tlKategorie, tlTyp, tlBrennstoff, labelErfassdatum, tlVerordnungen, tlPruefung,
                      anzeigeMehrfachbelegung, tlRaumluftunabhengig, anzeigeEKlasse})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the type pane may shrink to nothing. herstellerListeHervorheben() relies on this when
    // it sets that pane's size to 0.
    splitterHerTyp->setCollapsible(0, false);
    splitterHerTyp->setCollapsible(1, true);
    splitterToInhalt->setCollapsible(0, false);
    splitterToInhalt->setCollapsible(1, false);

    // setModel() gives a view a new selection model, so these connections have to come after both
    // setModel() calls. A later setModel() on either view would silently cut them off; changing
    // the proxy's source model does not.
    connect(treeViewTyp->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &wgtAuswahlFst::treeViewTyp_selectionChanged);
    connect(listViewHersteller->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &wgtAuswahlFst::listViewHersteller_selectionChanged);
    connect(lineEditSuche, &QWidget::customContextMenuRequested, this, &wgtAuswahlFst::suchfeldMenue);

    suchLabelFilter = new labelEventFilter(this);
    labelSearchPatterns->setText(global->WENurTypBezSuche ? tr("Typbezeichnung") : tr("Gesamtbezeichnung"));
    suchLabelFilter->addLabel(labelSearchPatterns, tr(tipNurTyp), tr(tipGesamt), true);
    // The search mode is taken from global here, not read from the settings object, although
    // suchModusSetzen() stores it there. Label text and label state must start from the same flag,
    // as each click simply inverts it.
    suchLabelFilter->setGesperrt(labelSearchPatterns, global->WENurTypBezSuche);
    connect(suchLabelFilter, &labelEventFilter::clicked, this, &wgtAuswahlFst::suchModusUmschalten);
}

wgtAuswahlFst::~wgtAuswahlFst() = default;

void wgtAuswahlFst::languageChange()
{
    retranslateUi(this);
}

// Return and Enter move the focus like Tab, with Shift backwards. Other keys are ignored
// explicitly so that the parent widget still gets them.
void wgtAuswahlFst::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}

// Resets widgets only. The project's device stays as it is; whoever wants it gone clears
// p->waermeerzeuger as well, as on_actionEntfernen_triggered() does.
void wgtAuswahlFst::werteLeeren()
{
    tlHersteller->setText(QString());
    tlTyp->clear();
    for (combospinWgt *c : {csbMab, csbTab, csbCo2, csbQN, csbVLB, csbDp})
        c->clear();
    tlDp->setText(tr("notwendiger Förderdruck"));
    lbQN->setText(tr("Nennwärmeleistung"));
    // werteAnzeigen() may have left this field as an area in m² with maximum 5 and four decimals,
    // so unit, limits and decimals go back to those for a power.
    csbQN->setEinheit(QStringLiteral("kW"));
    csbQN->setComboWerte(QString());
    csbQN->setSpinStep(0);
    csbQN->setMin(0);
    csbQN->setMax(5000);
    csbQN->setMaxDecimals(2);
    tlBW->hide();
    rbBW1->hide();
    rbBW2->hide();
    tlBrennstoff->clear();
    stackedWidgetStutzen->setCurrentWidget(pageStutzenLabel);
    tlKategorie->clear();
    tlStutzen->clear();
    tlVerordnungen->clear();
    toolButtonVHilfe->hide();
    labelBild->clear();
    labelErfassdatum->clear();
    labelDatum->setText(tr("Zuletzt geändert am"));
    tlPruefung->clear();
    for (QWidget *w : {static_cast<QWidget *>(labelMehrfachbelegung), static_cast<QWidget *>(anzeigeMehrfachbelegung),
                       static_cast<QWidget *>(tlRaumluftunabhengig), static_cast<QWidget *>(labelRaumluft),
                       static_cast<QWidget *>(labelEKlasse), static_cast<QWidget *>(anzeigeEKlasse)})
        w->hide();
}

void wgtAuswahlFst::on_toolButtonVHilfe_clicked()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("AnforderungenFst.html"));
}

// ---------------------------------------------------------------- Filter

QString wgtAuswahlFst::herstellerFilter() const
{
    // Returns the whole pattern last built by filterSetzen(), with the # at both ends; it is empty
    // before the first call.
    return herstellerProxy->filterRegExp().pattern();
}

// Applies one set of criteria to both lists: as a tag pattern for the manufacturers and as
// switches on the type proxy. With project kind 0, room model 3 and solid fuel ticked, the pattern
// becomes #.*wlo2g\+.*fbs\+.*match\+.*# . It fits only if the tags stand in this order in the
// manufacturer's text, so reordering the steps below changes what is found.
void wgtAuswahlFst::filterSetzen()
{
    // Apart from the one for checkBoxIndvZug, the setters below are only ever called with true. A
    // box that has been unticked therefore drops out of the type filter solely through this reset.
    typProxy->zuruecksetzen();
    Projekt *p = Projekt::instanz();
    QString ausdruck;
    if (p->typ != 0) {
        ausdruck = QStringLiteral(".*direkt\\+.*");
        typProxy->setNurDirekt(true);
    } else {
        switch (p->wkoRaumModel.Art) {
        case 1:
            ausdruck = QStringLiteral(".*zwlschkh\\+.*");
            typProxy->setNurZwlschkh(true);
            break;
        case 3:
            ausdruck = QStringLiteral(".*wlo2g\\+.*");
            typProxy->setNurWlo2g(true);
            break;
        case 2:
            ausdruck = QStringLiteral(".*hypokauste\\+.*");
            typProxy->setNurHypokauste(true);
            break;
        default:
            ausdruck = QStringLiteral(".*wlo\\+.*");
            typProxy->setNurWlo(true);
            break;
        }
        // This criterion narrows only the type tree and has no tag in the manufacturer pattern. It
        // is applied for project kind 0 alone, the same kind for which showEvent() shows the check
        // box.
        typProxy->setNurZulassungIndvZug(checkBoxIndvZug->isChecked());
    }
    if (checkBoxFestbrennstoff->isChecked()) {
        ausdruck += QStringLiteral("fbs\\+.*");
        typProxy->setNurFestbrennstoff(true);
    }
    ausdruck += QStringLiteral("match\\+.*");
    if (checkBoxMirva->isChecked()) {
        ausdruck.prepend(QStringLiteral(".*mirva\\+"));
        ausdruck += QStringLiteral("aktiv\\+.*");
        typProxy->setNurMirva(true);
    }
    ausdruck = QLatin1Char('#') + ausdruck + QLatin1Char('#');
    herstellerProxy->setFilterRegExp(QRegExp(ausdruck, Qt::CaseSensitive, QRegExp::RegExp));
    // setFilterRegExp() refilters the manufacturer list by itself. The type proxy is refiltered
    // here explicitly, once all of its criteria are in place.
    typProxy->invalidateFilter();
}

void wgtAuswahlFst::on_checkBoxMirva_stateChanged(int)
{
    filterSetzen();
    speichere(einstellungen, QStringLiteral("NurMirva"), checkBoxMirva->isChecked());
}

void wgtAuswahlFst::on_checkBoxFestbrennstoff_stateChanged(int)
{
    filterSetzen();
    speichere(einstellungen, QStringLiteral("NurFestbrennstoff"), checkBoxFestbrennstoff->isChecked());
}

void wgtAuswahlFst::on_checkBoxIndvZug_stateChanged(int)
{
    filterSetzen();
    speichere(einstellungen, QStringLiteral("NurZulassungIndvZug"), checkBoxIndvZug->isChecked());
}

// Refiltering shifts the rows, so the current entry of each list is brought back into view. A list
// without a current entry keeps its position.
void wgtAuswahlFst::anzeigenZentriert()
{
    if (listViewHersteller->currentIndex().isValid())
        listViewHersteller->scrollTo(listViewHersteller->currentIndex(), QAbstractItemView::PositionAtCenter);
    if (treeViewTyp->currentIndex().isValid())
        treeViewTyp->scrollTo(treeViewTyp->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// Runs the search with the text in the field. The order matters: sucheAnwenden() is given no text,
// so global->suchBegriffe must be set first, and the proxies are re-evaluated only after the
// manufacturer model has applied it. An empty text is valid and lifts the search; it merely does
// not enter the history.
void wgtAuswahlFst::invalidateSearch()
{
    const QString text = lineEditSuche->text().trimmed();
    global->suchBegriffe = text;
    WarteCursor warten;
    toolButtonClearSearch->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        QStringList liste = suchbegriffModel->stringList();
        // Removing the term before putting it in front keeps the history free of duplicates with
        // the latest term first: searching "a" with the history b, a gives a, b.
        liste.removeAll(text);
        liste.prepend(text);
        suchbegriffModel->setStringList(liste);
        speichere(einstellungen, QStringLiteral("searchPatternsWE"), liste);
    }
    FstDatenbank::instance()->herstellerModel()->sucheAnwenden();
    herstellerProxy->invalidate();
    typProxy->invalidateFilter();
    anzeigenZentriert();
}

// Goes through the same steps as invalidateSearch() with an empty text. Clearing the field does
// not start a search by itself, because the constructor connects only Return and a chosen
// completion to one.
void wgtAuswahlFst::on_toolButtonClearSearch_clicked()
{
    WarteCursor warten;
    global->suchBegriffe.clear();
    lineEditSuche->clear();
    toolButtonClearSearch->hide();
    FstDatenbank::instance()->herstellerModel()->sucheAnwenden();
    herstellerProxy->invalidate();
    typProxy->invalidateFilter();
    anzeigenZentriert();
}

// The flag is set before the search is repeated, so that the repeat already runs in the new mode.
// Without an active term there is nothing to repeat. invalidateSearch() reads the field again, so
// text typed since the last search takes effect here too.
void wgtAuswahlFst::suchModusSetzen(bool nurTyp)
{
    global->WENurTypBezSuche = nurTyp;
    labelSearchPatterns->setText(nurTyp ? tr("Typbezeichnung") : tr("Gesamtbezeichnung"));
    if (!global->suchBegriffe.isEmpty())
        invalidateSearch();
    speichere(einstellungen, QStringLiteral("WENurTypBezSuche"), nurTyp);
}

void wgtAuswahlFst::suchModusUmschalten()
{
    // Der Filter hat Zustand und Tooltip des Labels schon umgeschaltet.
    suchModusSetzen(!global->WENurTypBezSuche);
}

void wgtAuswahlFst::suchfeldMenue(const QPoint &pos)
{
    // The caller owns the standard menu, hence the delete at the end. The added entry is a child
    // of the menu and goes with it, so it must not be used after that.
    QMenu *menu = lineEditSuche->createStandardContextMenu();
    menu->setToolTipsVisible(true);
    auto *eintrag = new QAction(tr("Nur in der Typbezeichnung suchen?"), menu);
    eintrag->setToolTip(
        tr("Sonst wird in der Gesamtbezeichnung (Gliederung+Typbezeichnung+Kenndatenbezeichnung) gesucht"));
    eintrag->setCheckable(true);
    eintrag->setChecked(global->WENurTypBezSuche);
    // insertAction() appends when given a null action, which covers an empty standard menu; only
    // the separator needs its own check.
    QAction *erste = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    menu->insertAction(erste, eintrag);
    if (erste)
        menu->insertSeparator(erste);
    if (menu->exec(lineEditSuche->mapToGlobal(pos)) == eintrag) {
        const bool neu = !global->WENurTypBezSuche;
        // A click on the label switches the label filter's state by itself, but this menu bypasses
        // the label. The state is therefore set by hand, otherwise the next click on the label
        // would start from the old one.
        suchLabelFilter->setGesperrt(labelSearchPatterns, neu);
        suchModusSetzen(neu);
    }
    delete menu;
}

// ------------------------------------------------- Hersteller und Baum

void wgtAuswahlFst::listViewHersteller_selectionChanged(const QItemSelection &auswahl)
{
    actionEntfernen->setVisible(false);
    tbTypEntfernen->hide();
    vorlageWE = Waermeerzeuger();
    // The tree is emptied before anything new is loaded. If no manufacturer is selected, no types
    // stay on display and aktTypModel remains null, which the other methods check before they use
    // it.
    typProxy->setSourceModel(nullptr);
    aktTypModel = nullptr;
    if (auswahl.indexes().isEmpty())
        return;
    const QModelIndex index = auswahl.indexes().first();
    {
        const QSignalBlocker block(listViewHersteller);
        WarteCursor warten;
        const QModelIndex quelle = herstellerProxy->mapToSource(index);
        aktTypModel = FstDatenbank::instance()->herstellerModel()->typModel(quelle);
        typProxy->setSourceModel(aktTypModel);
        typenListeHervorheben();
    }
    // The template gets the manufacturer straight away, so that a new entry starts with the right
    // name even if no type has been selected.
    vorlageWE.Hersteller = index.data(Qt::DisplayRole).toString();
    treeViewTyp->setColumnWidth(0, 250);
}

// Runs the selection handler again for the unchanged selection, which requests the type model
// anew. The flag is raised only around this call, so later selections load as usual.
void wgtAuswahlFst::on_tbReload_clicked()
{
    FstHerstellerModel *m = FstDatenbank::instance()->herstellerModel();
    m->neuLadenErzwingen = true;
    listViewHersteller_selectionChanged(listViewHersteller->selectionModel()->selection());
    m->neuLadenErzwingen = false;
}

void wgtAuswahlFst::typenListeHervorheben()
{
    if (!aktTypModel)
        return;
    // A size of 0 means the type pane was folded away. Opening it takes room from the manufacturer
    // list, so only then is the current manufacturer centred again. QSplitter treats 200 and 500
    // as shares: 1400 pixels become roughly 400 and 1000.
    const int alt = splitterHerTyp->sizes().value(1);
    splitterHerTyp->setSizes({200, 500});
    if (alt == 0 && listViewHersteller->currentIndex().isValid())
        listViewHersteller->scrollTo(listViewHersteller->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void wgtAuswahlFst::herstellerListeHervorheben()
{
    splitterHerTyp->setSizes({200, 0});
    if (treeViewTyp->currentIndex().isValid())
        treeViewTyp->scrollTo(treeViewTyp->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// A click anywhere on a row opens or closes its node, not just one on the branch sign. Opening
// leads on to on_treeViewTyp_expanded().
void wgtAuswahlFst::on_treeViewTyp_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    treeViewTyp->setExpanded(index, !treeViewTyp->isExpanded(index));
}

// Makes a newly opened node the current one, which also selects it. Example: C is current and lies
// in B, which lies in A. If A opens, the walk upwards from C meets B, then A, and C stays current.
void wgtAuswahlFst::on_treeViewTyp_expanded(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Oeffnet die Ansicht einen Vorfahren, um den aktuellen Knoten zu
    // zeigen (scrollTo), bleibt der aktuelle Knoten: ein Wechsel mitten in
    // scrollTo liesse die Ansicht mit einem ungueltigen Index weiterlaufen.
    for (QModelIndex i = treeViewTyp->currentIndex().parent(); i.isValid(); i = i.parent())
        if (i == index)
            return;
    treeViewTyp->setCurrentIndex(index);
}

// ------------------------------------------------------------- Uebernahme

void wgtAuswahlFst::treeViewTyp_selectionChanged(const QItemSelection &auswahl)
{
    // Deleting is offered only for the user's own entries. Both controls are hidden first, so that
    // an early return below cannot leave them visible for a node that is no longer selected.
    actionEntfernen->setVisible(false);
    tbTypEntfernen->hide();
    if (auswahl.indexes().isEmpty() || !aktTypModel)
        return;
    typenListeHervorheben();
    // The selection holds indexes of the proxy, while itemFromIndex() belongs to the source model,
    // so the index has to be mapped first.
    const QModelIndex quelle = typProxy->mapToSource(auswahl.indexes().first());
    FstItem *knoten = aktTypModel->itemFromIndex(quelle);
    if (!knoten)
        return;
    const bool eigen = knoten->istBenutzerEintrag();
    actionEntfernen->setVisible(eigen);
    tbTypEntfernen->setVisible(eigen);

    Projekt *p = Projekt::instanz();
    // The project's device may differ from its database entry, for example after it was edited and
    // only taken over. Loading it from the node while the page is being shown would overwrite
    // those values.
    if (zeigt) {
        // Beim Zeigen waehlt die Seite nur das Geraet des Projekts aus.
        vorlageWE = Waermeerzeuger::ladenAusDatenbank(knoten);
        return;
    }
    // Only nodes that carry values replace the project's device. Any other node, such as a group,
    // just becomes the template, and the project keeps its device.
    if (knoten->kind == FstItem::ArtWerte || knoten->haeltWerte) {
        p->waermeerzeuger = Waermeerzeuger::ladenAusDatenbank(knoten);
        werteAnzeigen();
        const Waermeerzeuger &we = p->waermeerzeuger;
        // Only these five fields pass from the chosen device to the template. Hersteller and the
        // rest keep what the manufacturer list or an earlier node put there.
        vorlageWE.Typ = we.Typ;
        vorlageWE.TypZusatz = we.TypZusatz;
        vorlageWE.Ausfuehrung = we.Ausfuehrung;
        vorlageWE.Brst = we.Brst;
        vorlageWE.OptKat = we.OptKat;
        zuluftNachfuehren();
        if (p->typ == 0) {
            stutzenInHeizgasrohre();
            p->wkoRaumModel.QZus = 0;
        }
        // Die gewaehlte Feuerstaette gilt gleich, nicht erst beim Verlassen
        emit statusChanged(1, p->waermeerzeuger.pruefen() ? 0 : 1);
    } else {
        vorlageWE = Waermeerzeuger::ladenAusDatenbank(knoten);
    }
}

// Carries the appliance's air connection diameter over to one section of the project's air duct.
// Nothing happens if the appliance gives no positive diameter.
void wgtAuswahlFst::zuluftNachfuehren()
{
    Projekt *p = Projekt::instanz();
    const Waermeerzeuger &we = p->waermeerzeuger;
    const int bauart = p->schornstein.Bauart;
    Luftleitung &ll = p->luftleitung;
    if (!(we.VLuftDH > 0))
        return;
    // Bauart 2 and 4 always go on, 3 and 5 never do, and any other value only if an air duct is
    // marked as present.
    if (!(bauart == 4 || bauart == 2 || (ll.Vorhanden && bauart != 5 && bauart != 3)))
        return;
    // Bei mehreren Abschnitten der letzte, sonst der erste; nie unter 0.
    const int n = ll.Art == 1 ? qMax(0, ll.AnzahlAbschnitte - 1) : 0;
    // With Art 1 and three sections this is index 2, with none it is index 0. The reference points
    // into the project, so the assignment below changes the duct directly, and only for a section
    // of Form 0.
    ZLAbschnitt &ab = ll.abschnitt(n);
    if (ab.Form == 0)
        ab.Seite1 = we.VLuftDH;
}

// Copies the appliance's connection size to the first flue pipe that exists. With keinkz set, pipe
// 1 is dropped and pipe 2 takes the size; otherwise pipe 1 takes it and pipe 2 falls back to form
// 0 with 0.18, replacing whatever was entered there.
void wgtAuswahlFst::stutzenInHeizgasrohre()
{
    Projekt *p = Projekt::instanz();
    const Waermeerzeuger &we = p->waermeerzeuger;
    p->heizgasrohr1.vorhanden = !we.keinkz;
    emit zuegeAnzeigen(!we.keinkz);
    if (we.keinkz) {
        p->heizgasrohr2.form = we.StutzenForm;
        p->heizgasrohr2.abm1 = we.StutzenAbm1;
        p->heizgasrohr2.abm2 = we.StutzenAbm2;
    } else {
        p->heizgasrohr1.form = we.StutzenForm;
        p->heizgasrohr1.abm1 = we.StutzenAbm1;
        p->heizgasrohr1.abm2 = we.StutzenAbm2;
        p->heizgasrohr2.form = 0;
        p->heizgasrohr2.abm1 = 0.18;
        p->heizgasrohr2.abm2 = 0;
    }
}

// The first button means closed or full load, depending on the labels werteAnzeigen() has given
// the pair; in both cases BW becomes 0 and the sheet is refilled.
void wgtAuswahlFst::on_rbBW1_clicked(bool an)
{
    if (!an)
        return;
    Projekt::instanz()->waermeerzeuger.BW = 0;
    werteAnzeigen();
}

void wgtAuswahlFst::on_rbBW2_clicked(bool an)
{
    if (!an)
        return;
    Waermeerzeuger &we = Projekt::instanz()->waermeerzeuger;
    we.BW = we.offen ? 2 : 1;
    werteAnzeigen();
}

void wgtAuswahlFst::showEvent(QShowEvent *e)
{
    // Spontaneous events come from the window system, for instance when a minimised window
    // returns. The page was not left in that case, so filters and selection stay untouched.
    if (!e->spontaneous()) {
        Projekt *p = Projekt::instanz();
        geaendert = false;
        zeigt = true;
        checkBoxIndvZug->setVisible(p->typ == 0);
        actionBearbeiten->setVisible(false);
        tbTypBearbeiten->hide();
        if (p->waermeerzeuger.Hersteller.isEmpty()) {
            listViewHersteller->clearSelection();
            herstellerListeHervorheben();
            listViewHersteller->setFocus();
            listViewHersteller->scrollToTop();
        }
        // The name is remembered rather than the index, because filtering shifts rows and can
        // remove the current one.
        const QString vorher = listViewHersteller->currentIndex().data().toString();
        filterSetzen();
        lineEditSuche->setText(global->suchBegriffe);
        invalidateSearch();
        const QString jetzt = listViewHersteller->currentIndex().data().toString();
        const QString &hersteller = p->waermeerzeuger.Hersteller;
        // An unchanged name means the filters left the current row alone, so the project's
        // manufacturer can be looked up and made current. If it is unknown or filtered out, the
        // mapped index is invalid and the list is shown without a selection. A changed name means
        // the former row has gone, and the entry that took its place is not a choice of the user.
        if (jetzt == vorher) {
            if (!hersteller.isEmpty() && hersteller != jetzt) {
                FstHerstellerModel *m = FstDatenbank::instance()->herstellerModel();
                const QModelIndex i = herstellerProxy->mapFromSource(m->indexVonHersteller(hersteller, Qt::CaseInsensitive));
                if (i.isValid()) {
                    listViewHersteller->setCurrentIndex(i);
                } else {
                    listViewHersteller->clearSelection();
                    herstellerListeHervorheben();
                    listViewHersteller->scrollToTop();
                }
            }
        } else {
            listViewHersteller->clearSelection();
            herstellerListeHervorheben();
            listViewHersteller->setFocus();
            listViewHersteller->scrollToTop();
        }
        werteAnzeigen();
        // The flag must fall before the reload below. With it still set,
        // treeViewTyp_selectionChanged() would fill only the template and leave the project's
        // device as it was.
        zeigt = false;
        // Eine neu gewaehlte Art laedt das Geraet mit ihren Vorgaben neu.
        if (letzteProjektArt >= 0 && letzteProjektArt != p->typ && treeViewTyp->currentIndex().isValid())
            treeViewTyp_selectionChanged(treeViewTyp->selectionModel()->selection());
        treeViewTyp->setFocus();
        letzteProjektArt = p->typ;
    }
    QWidget::showEvent(e);
}

void wgtAuswahlFst::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous()) {
        Projekt *p = Projekt::instanz();
        // geaendert is set by werteAnzeigen() outside showEvent() and by a new choice of
        // connection. The status is reported even without a change; its second value is 0 if
        // pruefen() succeeds and 1 otherwise.
        if (geaendert)
            p->feuerstaette.uebernehmeWaermeerzeuger(p->waermeerzeuger);
        emit statusChanged(1, p->waermeerzeuger.pruefen() ? 0 : 1);
    }
    QWidget::hideEvent(e);
}

// -------------------------------------------------------------- Wertblatt

QList<wgtAuswahlFst::Stutzen> wgtAuswahlFst::stutzenListe(const QString &text)
{
    // Entries are separated by #, an optional description follows $, and the numbers are separated
    // by semicolons. "0;0,18;0$hinten#0,15" gives two entries: form 0 with a = 0.18, b = 0 and the
    // description "hinten", then form 0 with a = 0.15 and no description. Empty entries are
    // skipped.
    QList<Stutzen> liste;
    const QStringList eintraege = text.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    for (const QString &e : eintraege) {
        Stutzen s;
        const int dollar = e.indexOf(QLatin1Char('$'));
        const QString vorn = dollar < 0 ? e : e.left(dollar);
        s.beschreibung = dollar < 0 ? QString() : e.mid(dollar + 1);
        s.teile = vorn.split(QLatin1Char(';'));
        // split() returns at least one part even for an empty text, so teile[0] always exists. A
        // single part is the measure itself; a form number is expected only from two parts on.
        const int n = s.teile.size();
        s.form = n >= 2 ? int(zahl(s.teile[0])) : 0;
        s.a = zahl(n >= 2 ? s.teile[1] : s.teile[0]);
        s.b = n >= 3 ? zahl(s.teile[2]) : 0.0;
        liste.append(s);
    }
    return liste;
}

// Refills the whole value sheet from the project's device. It is more than a display: outside
// showEvent() it ends by marking the page as changed and handing the device to p->feuerstaette. A
// device without a manufacturer counts as none and only clears the sheet.
void wgtAuswahlFst::werteAnzeigen()
{
    Projekt *p = Projekt::instanz();
    Waermeerzeuger &we = p->waermeerzeuger;
    if (we.Hersteller.isEmpty()) {
        werteLeeren();
        return;
    }
    // m picks the set of values for the operating case in all the arrays below: 0 is closed or
    // full load, 1 part load, 2 open.
    const int m = we.fall();
    tlHersteller->setText(we.Hersteller);
    QString typ = we.typBezeichnung();
    if (we.MirvaAlt)
        typ += tr("\n(Nicht mehr im Mirva - Sortiment)");
    tlTyp->setText(typ);

    // Bild des Geraets; fehlt die Datei, steht dort nur seine Nummer.
    if (we.BildId < 1) {
        labelBild->clear();
    } else {
        const QPixmap bild(global->RImagesDir + QStringLiteral("/Bild%1_scaled.png").arg(we.BildId));
        if (!bild.isNull())
            labelBild->setPixmap(bild);
        else
            labelBild->setText(QStringLiteral("Bild%1").arg(we.BildId));
    }

    if (we.Mirva) {
        labelErfassdatum->setText(we.ErfassDatum);
        labelDatum->setText(tr("Zuletzt geändert am"));
    } else {
        // Titles and values are added in step, so the first title belongs to the first value. A
        // missing item drops out of both lists and leaves no stray comma.
        QStringList titel, werte;
        if (!we.Baujahr.isEmpty()) {
            titel << tr("Baujahr");
            werte << we.Baujahr;
        }
        if (!we.ErfassDatum.isEmpty()) {
            titel << tr("Erfassdatum");
            werte << we.ErfassDatum;
        }
        labelDatum->setText(titel.join(QStringLiteral(", ")));
        labelErfassdatum->setText(werte.join(QStringLiteral(", ")));
    }

    // Editing is offered only if the current operating case has a positive Mab, so switching the
    // case can show or hide the button.
    const bool bearbeitbar = we.Mab[m] > 0;
    actionBearbeiten->setVisible(bearbeitbar);
    tbTypBearbeiten->setVisible(bearbeitbar);

    csbMab->setWert(we.Mab[m]);
    csbTab->setWert(we.Tab[m]);
    csbCo2->setWert(we.CO2[m]);
    csbVLB->setWert(we.luftVolumenstrom(m, false));
    // The same field shows two different quantities, so value and label have to change together:
    // Dpu as available draught with ueberdruck set, otherwise Dp as required draught.
    if (we.ueberdruck) {
        csbDp->setWert(we.Dpu[m]);
        tlDp->setText(tr("verfügbarer Förderdruck"));
    } else {
        csbDp->setWert(we.Dp[m]);
        tlDp->setText(tr("notwendiger Förderdruck"));
    }

    csbQN->setComboWerte(QString());
    csbQN->setSpinStep(0);
    csbQN->setMin(0);
    // In the open case the power field shows the area of the firebox opening instead. Unit,
    // maximum and decimals are set before the value, so that the value meets the limits that
    // belong to it.
    if (m == 2) {
        lbQN->setText(tr("Feuerraumöffnung"));
        csbQN->setEinheit(QStringLiteral("m²"));
        csbQN->setMax(5);
        csbQN->setMaxDecimals(4);
        csbQN->setWertOrClear(we.Afr);
    } else {
        csbQN->setEinheit(QStringLiteral("kW"));
        csbQN->setMax(5000);
        csbQN->setMaxDecimals(2);
        // Project kinds other than 0 prefer QN and use QF only if QN is not positive: QN 0 with QF
        // 9 shows 9 as Feuerungswärmeleistung. For kind 0, QN counts only with keinkz; next comes
        // QHE if QF is 0, and otherwise QF. The label has to follow the branch, as it alone tells
        // which power is meant.
        if (p->typ != 0) {
            if (!(we.QN[m] > 0) && we.QF[m] != 0) {
                lbQN->setText(tr("Feuerungswärmeleistung"));
                csbQN->setWert(we.QF[m]);
            } else {
                lbQN->setText(tr("Nennwärmeleistung"));
                csbQN->setWert(we.QN[m]);
            }
        } else if (we.keinkz && we.QN[m] > 0) {
            lbQN->setText(tr("Nennwärmeleistung"));
            csbQN->setWert(we.QN[m]);
        } else if (we.QF[m] == 0 && we.QHE[m] > 0) {
            lbQN->setText(tr("Leistungsanteil des Heizeinsatzes Q<sub>HE</sub>"));
            csbQN->setWert(we.QHE[m]);
        } else {
            lbQN->setText(tr("Feuerungswärmeleistung"));
            csbQN->setWertOrClear(we.QF[m]);
        }
    }

    tlBrennstoff->setText(brennstoffName(we.brennstoffIndex()));
    tlKategorie->setText(FstDatenbank::instance()->kategorien().value(we.OptKat));

    const QString aktuell = querschnittText(we.StutzenForm, we.StutzenAbm1, we.StutzenAbm2);
    if (!we.StutzenListe.isEmpty()) {
        stackedWidgetStutzen->setCurrentWidget(pageStutzenCombo);
        comboBoxStutzen->clear();
        for (const Stutzen &s : stutzenListe(we.StutzenListe)) {
            const QString q = querschnittText(s.form, s.a, s.b);
            comboBoxStutzen->addItem(s.beschreibung.isEmpty() ? q : s.beschreibung + QStringLiteral(": ") + q);
            const int i = comboBoxStutzen->count() - 1;
            // Each entry carries two data items: the raw parts, which
            // on_comboBoxStutzen_activated() reads, and the formatted cross-section, by which the
            // current one is found below.
            comboBoxStutzen->setItemData(i, s.teile, Qt::UserRole);
            comboBoxStutzen->setItemData(i, q, Qt::UserRole + 1);
        }
        // Comparing formatted texts avoids comparing floating-point numbers. If two entries share
        // a cross-section the first is shown; without a match findData() returns -1 and no entry
        // is selected. Setting the index here does not emit activated(), so nothing is written
        // back.
        comboBoxStutzen->setCurrentIndex(comboBoxStutzen->findData(aktuell, Qt::UserRole + 1, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        stackedWidgetStutzen->setCurrentWidget(pageStutzenLabel);
        tlStutzen->setText(aktuell);
    }

    tlVerordnungen->setText(we.zulassungenKurz());
    // Escaping has to come first; the other way round, the inserted line breaks would be escaped
    // too and appear as text.
    tlVerordnungen->setToolTip(we.verordnungenText().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    toolButtonVHilfe->setVisible(!tlVerordnungen->text().isEmpty());
    labelEKlasse->setVisible(!we.TypSound.isEmpty());
    anzeigeEKlasse->setVisible(!we.TypSound.isEmpty());
    anzeigeEKlasse->setText(we.TypSound);
    tlPruefung->setText(we.normTypText());
    // The label column keeps the width of labelRaumluft even when that label is hidden below, so
    // the values do not jump sideways between devices.
    labelHerst->setMinimumWidth(labelRaumluft->sizeHint().width());

    labelMehrfachbelegung->setVisible(we.Mehrfachbeleg);
    anzeigeMehrfachbelegung->setVisible(we.Mehrfachbeleg);
    anzeigeMehrfachbelegung->setText(we.Mehrfachbeleg ? tr("ja") : QString());

    if (we.RaumLuftUnabhengig) {
        labelRaumluft->show();
        tlRaumluftunabhengig->show();
        QString t = tr("vorhanden");
        if (!we.DIBtZulNr.isEmpty()) {
            t = tr("Zulassungsnummer: ") + we.DIBtZulNr;
            if (!we.DIBtZulgueltig.isEmpty())
                t += tr(" gültig bis ") + we.DIBtZulgueltig;
        }
        tlRaumluftunabhengig->setText(t);
    } else {
        labelRaumluft->hide();
        tlRaumluftunabhengig->hide();
    }

    const bool geschlossenOffen = p->typ == 2 && we.geschlossen && we.offen && !global->trelkonStart;
    const bool vollTeil = p->typ == 2 && we.geschlossen && we.teillast;
    // Both choices share the same two radio buttons, and closed/open takes precedence over
    // full/part load.
    const bool wahl = geschlossenOffen || vollTeil;
    tlBW->setVisible(wahl);
    rbBW1->setVisible(wahl);
    rbBW2->setVisible(wahl);
    if (geschlossenOffen) {
        rbBW1->setText(tr("geschlossen"));
        rbBW2->setText(tr("offen"));
        // setChecked() does not emit clicked(), so ticking the buttons here does not call
        // on_rbBW1_clicked() or on_rbBW2_clicked(), which would run this method again.
        rbBW1->setChecked(m == 0);
        rbBW2->setChecked(m == 2);
    } else if (vollTeil) {
        rbBW1->setText(tr("Volllast"));
        rbBW2->setText(tr("Teillast"));
        rbBW1->setChecked(m == 0);
        rbBW2->setChecked(m == 1);
    }

    if (!zeigt) {
        geaendert = true;
        p->feuerstaette.uebernehmeWaermeerzeuger(we);
    }
}

// Reads the parts by the same rule as stutzenListe(): a single part is the measure with form 0.
// The choice goes to the device, to p->feuerstaette and, for project kind 0, to the flue pipe that
// adjoins the appliance, so that all of them hold the same size.
void wgtAuswahlFst::on_comboBoxStutzen_activated(int index)
{
    const QStringList teile = comboBoxStutzen->itemData(index, Qt::UserRole).toStringList();
    const int form = teile.size() < 2 ? 0 : int(zahl(teile.value(0)));
    const double a = zahl(teile.size() < 2 ? teile.value(0) : teile.value(1));
    const double b = teile.size() > 2 ? zahl(teile.value(2)) : 0.0;
    Projekt *p = Projekt::instanz();
    Waermeerzeuger &we = p->waermeerzeuger;
    we.StutzenForm = form;
    we.StutzenAbm1 = a;
    we.StutzenAbm2 = b;
    p->feuerstaette.StutzenForm = form;
    p->feuerstaette.StutzenAbm1 = a;
    p->feuerstaette.StutzenAbm2 = b;
    geaendert = true;
    if (p->typ == 0) {
        Heizgasrohr &r = we.keinkz ? p->heizgasrohr2 : p->heizgasrohr1;
        r.form = form;
        r.abm1 = a;
        r.abm2 = b;
    }
}

// ------------------------------------------------- eigene Feuerstaetten

// Hersteller des Projektgeraets in der Liste waehlen (laedt dessen Baum)
void wgtAuswahlFst::herstellerDesProjektsWaehlen()
{
    const Waermeerzeuger &we = Projekt::instanz()->waermeerzeuger;
    // A manufacturer hidden by the filter gives an invalid index, and the list then stays as it
    // is. One that is already current is not set again, which leaves its loaded tree alone.
    const QModelIndex h = herstellerProxy->mapFromSource(
        FstDatenbank::instance()->herstellerModel()->indexVonHersteller(we.Hersteller, Qt::CaseInsensitive));
    if (h.isValid() && h != listViewHersteller->currentIndex())
        listViewHersteller->setCurrentIndex(h);
}

// Wertesatz des Projektgeraets im Baum waehlen; true, wenn dadurch ein
// anderer Knoten aktuell wurde (dann hat die Auswahl ihn neu geladen).
bool wgtAuswahlFst::wertesatzDesProjektsWaehlen()
{
    if (!aktTypModel)
        return false;
    const QModelIndex t = typProxy->mapFromSource(aktTypModel->indexVonWaermeerzeuger(Projekt::instanz()->waermeerzeuger));
    if (!t.isValid() || t == treeViewTyp->currentIndex())
        return false;
    // Scrolling comes first because it can open ancestors, and on_treeViewTyp_expanded() may then
    // make one of them current. Setting the index last ensures that the wanted entry ends up
    // selected.
    treeViewTyp->scrollTo(t, QAbstractItemView::PositionAtCenter);
    treeViewTyp->setCurrentIndex(t);
    return true;
}

// Neue eigene Feuerstaette: der Editor beginnt mit der Vorlage (Hersteller,
// Gruppen, zuletzt gewaehlter Typ); verworfen bleibt das alte Geraet.
void wgtAuswahlFst::on_actionNeu_triggered()
{
    Projekt *p = Projekt::instanz();
    const Waermeerzeuger kopie = p->waermeerzeuger;
    // The editor is given no device, so the template stands in the project while the dialog is
    // open. Any result other than 1 puts the complete former device back.
    p->waermeerzeuger = vorlageWE;
    p->waermeerzeuger.Mirva = true;
    bool nurUebernommen = false;
    if (wgtFstBearbeiten::execDialog(this, &nurUebernommen) != 1) {
        p->waermeerzeuger = kopie;
        return;
    }
    werteAnzeigen();
    herstellerDesProjektsWaehlen();
    // Eine nur uebernommene Feuerstaette steht so nicht in der Datenbank:
    // eine Auswahl im Baum wuerde sie mit dem Datenbankstand ueberschreiben.
    if (!nurUebernommen)
        wertesatzDesProjektsWaehlen();
}

void wgtAuswahlFst::on_actionBearbeiten_triggered()
{
    bool nurUebernommen = false;
    if (wgtFstBearbeiten::execDialog(this, &nurUebernommen) != 1)
        return;
    werteAnzeigen();
    herstellerDesProjektsWaehlen();
    if (!aktTypModel)
        return;
    // If another node was selected, its handler has already loaded the device and, for project
    // kind 0, set the flue pipes. In the remaining cases the pipes are matched to the edited
    // device here.
    if (!nurUebernommen && wertesatzDesProjektsWaehlen())
        return;
    Projekt *p = Projekt::instanz();
    if (p->typ == 0)
        stutzenInHeizgasrohre();
}

void wgtAuswahlFst::on_actionEntfernen_triggered()
{
    if (!aktTypModel || !treeViewTyp->currentIndex().isValid())
        return;
    const QModelIndex quelle = typProxy->mapToSource(treeViewTyp->currentIndex());
    // The index must belong to the type model now in use, because removeItem() is called on that
    // model.
    if (!quelle.isValid() || quelle.model() != aktTypModel)
        return;
    Rueckfrage::Frage f;
    f.titel = QStringLiteral("Zefrol");
    f.text = tr("Soll der gewählte Datensatz wirklich\nunwiderruflich gelöscht werden?");
    // The answer is the position in this list: only 0, "Ja", goes on to delete, while the default
    // is position 1, "Nein".
    f.knoepfe = {{tr("Ja"), QString(), QMessageBox::YesRole}, {tr("Nein"), QString(), QMessageBox::NoRole}};
    f.standard = 1;
    if (Rueckfrage::stelle(this, f) != 0)
        return;
    // Project and template are cleared before the row goes. Removing it can move the tree's
    // selection to a neighbour, which loads that device into the project; clearing afterwards
    // would wipe it again.
    Projekt::instanz()->waermeerzeuger = Waermeerzeuger();
    vorlageWE = Waermeerzeuger();
    werteLeeren();
    aktTypModel->removeItem(quelle);
    // A manufacturer without any types left is removed as well, and the page returns to the bare
    // manufacturer list. removeHersteller() works on the source model, hence the mapped index.
    if (aktTypModel->rowCount() == 0) {
        if (listViewHersteller->currentIndex().isValid())
            FstDatenbank::instance()->herstellerModel()->removeHersteller(
                herstellerProxy->mapToSource(listViewHersteller->currentIndex()));
        listViewHersteller->clearSelection();
        herstellerListeHervorheben();
        listViewHersteller->setFocus();
        listViewHersteller->scrollToTop();
    }
}

// Offers only the actions visible at the moment, so the menu follows the same conditions as the
// buttons. A click beside the entries opens no menu.
void wgtAuswahlFst::on_treeViewTyp_customContextMenuRequested(const QPoint &pos)
{
    if (!treeViewTyp->indexAt(pos).isValid())
        return;
    QMenu menu(this);
    for (QAction *a : {actionNeu, actionBearbeiten, actionEntfernen})
        if (a->isVisible())
            menu.addAction(a);
    menu.exec(treeViewTyp->viewport()->mapToGlobal(pos));
}

// Feuerstaetten aus einem Ordnerbaum von Projektdateien in die eigene
// Datenbank einpflegen (nur mit Entwicklerordnern sichtbar). Probleme stehen
// im Protokollfenster; die Listen der Seite bleiben, wie sie sind.
void wgtAuswahlFst::on_tbImport_clicked()
{
    const QString ordner = Rueckfrage::ordnerName(this, QString(), QString());
    if (ordner.isEmpty())
        return;
    // The wait cursor starts only after the folder has been chosen, so the folder dialog keeps its
    // normal pointer.
    WarteCursor warten;
    FstImport::einlesen(ordner);
}
