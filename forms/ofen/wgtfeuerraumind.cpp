/*
 * Offers manufactured fireboxes in a tree of makers and types and lets the user choose, add,
 * change and delete them. The chosen entry is copied into the project's feuerraumIndustrie, which
 * is then edited in place, while sicherung keeps the state before an edit for going back. modus
 * steers the page: 0 nothing chosen, 1 a maker, 2 a firebox, 3 a new entry, 4 editing. setModus()
 * locks and resets the widgets and werteAnzeigen() fills them, in this order. Tree rows refer to
 * feuerraumListe by index, so entries there are appended or replaced but not removed.
 */
#include "ofen/wgtfeuerraumind.h"
#include "kern/hilfsfunktione.h"

#include "abgasanlage/katalogmodell.h"
#include "datenbank/fstdatenbank.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "ofen/dlglairechner.h"
#include "rahmen/rueckfrage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMap>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>

namespace {

FeuerraumIndustrie &projektFeuerraum()
{
    return Projekt::instanz()->grundofen.feuerraumIndustrie;
}

// Datenrollen der Katalogzeilen im Baum
constexpr int rolleIndex = Qt::UserRole;       // Stelle in feuerraumListe
constexpr int rolleHand = Qt::UserRole + 1;    // eigener Feuerraum

// Only marked for translation here; tr() looks the text up on each use, so a change of language
// takes effect without building these strings again.
const char *const textQuerschnitt = QT_TRANSLATE_NOOP("wgtFeuerraumInd", "freier Querschnitt\nVerbrennungsluftöffnung");
const char *const textDurchmesser = QT_TRANSLATE_NOOP("wgtFeuerraumInd", "externer\nVerbrennungsluftanschluss-Ø");

} // namespace

// ---------------------------------------------------------------------------
// FRTypItemDelegate
// ---------------------------------------------------------------------------

FRTypItemDelegate::FRTypItemDelegate(QTreeWidget *b)
    : QStyledItemDelegate(b), baum(b)
{
}

// Gives a row the height its text needs when wrapped to the width of the tree, so long type names
// are not cut off.
QSize FRTypItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model() || !baum)
        return QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // With a viewport of 200 pixels, a slider of 16 and an indentation of 20, 164 pixels remain
    // for the text. A very narrow tree could give zero or less, which qMax() below raises to 1.
    const int breite = baum->viewport()->width() - baum->style()->pixelMetric(QStyle::PM_SliderThickness)
                       - baum->indentation();
    const QRect r = QFontMetrics(QApplication::font())
                        .boundingRect(QRect(0, 0, qMax(1, breite), 150), Qt::TextWordWrap, text);
    // The 6 extra pixels are spacing between rows: wrapped text 28 pixels high gives a row of 34.
    return QSize(r.width(), r.height() + 6);
}

// ---------------------------------------------------------------------------
// wgtFeuerraumInd
// ---------------------------------------------------------------------------

wgtFeuerraumInd::wgtFeuerraumInd(QWidget *parent)
    : QWidget(parent), modus(0)
{
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(auswahlfst);
    Q_INIT_RESOURCE(leitung);
    Q_INIT_RESOURCE(hauptfenster);
    setupUi(this);
    splitter->setChildrenCollapsible(false);
    treeWidget->setItemDelegateForColumn(0, new FRTypItemDelegate(treeWidget));

    // Der Katalog wird einmal gelesen; eigene Zeilen kommen spaeter dazu.
    if (FstDatenbank *db = FstDatenbank::instance())
        feuerraumListe = db->feuerraumTypen();
    // Maps a maker to its group row. value() returns a null pointer for an unknown maker, and the
    // group is then created: the makers A, B, A give two groups, with two types under A.
    QMap<QString, QTreeWidgetItem *> gruppen;
    const QIcon eigen(QStringLiteral(":/images/bearbeitet.png"));
    for (int i = 0; i < feuerraumListe.size(); ++i) {
        const FeuerraumIndustrie &fr = feuerraumListe.at(i);
        QTreeWidgetItem *gruppe = gruppen.value(fr.FRHersteller);
        if (!gruppe) {
            gruppe = new QTreeWidgetItem(treeWidget, QStringList(fr.FRHersteller));
            gruppen.insert(fr.FRHersteller, gruppe);
        }
        auto *kind = new QTreeWidgetItem(gruppe, QStringList(fr.FRTyp));
        // The row remembers the place in the list and not its own position, because sorting moves
        // the rows afterwards while the list keeps its order.
        kind->setData(0, rolleIndex, i);
        kind->setData(0, rolleHand, fr.HAND);
        if (fr.HAND)
            kind->setIcon(0, eigen);
    }
    treeWidget->sortItems(0, Qt::AscendingOrder);
    connect(treeWidget, &QTreeWidget::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            treeWidget->setExpanded(index, !treeWidget->isExpanded(index));
    });

    // Die Abmessungen reisen mit dem Katalogeintrag, werden aber nicht gezeigt.
    for (QWidget *w : std::initializer_list<QWidget *>{tlBreite, csbBreite, tlTiefe, csbTiefe, tlHoehe, csbHoehe,
                                                       tlFGBreite, csbFGBreite, tlFGHoehe, csbFGHoehe})
        w->hide();
    // setModus() reads the project's firebox, so the project has to be reachable when this page is
    // built.
    setModus(0);
}

// The fields that setModus() clears, locks and opens together. Both variants of the air opening
// and the hidden dimensions belong to them, so no old number survives when a new entry is started.
QList<combospinWgt *> wgtFeuerraumInd::eingaben() const
{
    return {csbMab, csbTab, csbDp, csbQF, csbBs, csbVLB, csbVlo_A, csbVlo_D,
            csbBreite, csbTiefe, csbHoehe, csbFGBreite, csbFGHoehe};
}

void wgtFeuerraumInd::bimschvAusblenden()
{
    widgetBImSchV->hide();
}

// With signals let through, an emptied selection reaches on_treeWidget_itemSelectionChanged(),
// which resets the project's firebox. Pass true whenever that firebox has to stay. The former
// blocking state is put back afterwards, so the call can be nested.
void wgtFeuerraumInd::auswahlLoeschen(bool signaleSperren)
{
    const bool vorher = treeWidget->blockSignals(signaleSperren);
    treeWidget->clearSelection();
    treeWidget->setCurrentItem(nullptr);
    treeWidget->blockSignals(vorher);
}

// Brings the widgets into the state of a mode. Modes 0 to 2 only display, 3 and 4 edit. For mode 2
// the project's firebox must already be in place, because its HAND flag decides whether deleting
// is offered.
void wgtFeuerraumInd::setModus(int m)
{
    modus = m;
    FeuerraumIndustrie &fr = projektFeuerraum();
    if (m <= 2) {
        // The lower the mode, the more is emptied: 0 clears maker, type and values, 1 keeps the
        // maker, and 2 clears nothing because werteAnzeigen() follows.
        if (m == 0)
            tlHersteller->clear();
        if (m <= 1) {
            for (combospinWgt *c : eingaben())
                c->clear();
            tlTyp->clear();
        }
        treeWidget->setEnabled(true);
        frameEdit->show();
        tbNeuesTyp->setEnabled(true);
        tbTypBearbeiten->setEnabled(true);
        tbTypEntfernen->setEnabled(fr.HAND && m == 2);
        frameSave->hide();
        for (combospinWgt *c : eingaben())
            c->disable();
        // werteAnzeigen() may have replaced this caption with the one for the mean nominal output,
        // so it is put back on each change of mode.
        textLabelQF->setText(tr("Feuerungswärmeleistung"));
        stackedWidgetHersteller->setCurrentWidget(pageHerstellerDisplay);
        stackedWidgetTyp->setCurrentWidget(pageTypDisplay);
        labelVlo->setText(tr(textDurchmesser));
        stackedWidgetVlo->setCurrentWidget(pageVlo_D);
        return;
    }
    if (m == 3) {
        // Neu: der bisherige Feuerraum bleibt als Sicherung, damit
        // "Verwerfen" ihn zurueckbringt.
        sicherung = fr;
        fr = FeuerraumIndustrie();
        for (combospinWgt *c : eingaben())
            c->clear();
        leTyp->clear();
        // Signals stay blocked: the selection handler would otherwise switch to mode 0 in the
        // middle of this change.
        auswahlLoeschen(true);
        leHersteller->setFocus(Qt::OtherFocusReason);
        labelVlo->setText(tr(textDurchmesser));
        stackedWidgetVlo->setCurrentWidget(pageVlo_D);
    }
    // During an edit no other row can be selected, which would overwrite the record being edited.
    treeWidget->setEnabled(false);
    frameEdit->hide();
    frameSave->show();
    for (combospinWgt *c : eingaben())
        c->enable();
    textLabelQF->setText(tr("Feuerungswärmeleistung"));
    // Mode 3 has already made its backup before emptying the record. Doing it again here for both
    // modes would replace that backup with the empty firebox.
    if (m == 4)
        sicherung = fr;
    stackedWidgetHersteller->setCurrentWidget(pageHerstellerEdit);
    stackedWidgetTyp->setCurrentWidget(pageTypEdit);
}

// Fills the display from the project's firebox. setModus(2) has to run before, since it resets the
// caption that may be changed here.
void wgtFeuerraumInd::werteAnzeigen()
{
    const FeuerraumIndustrie &fr = projektFeuerraum();
    tlHersteller->setText(fr.FRHersteller);
    tlTyp->setText(fr.FRTyp.trimmed());
    csbMab->setWert(fr.FRMab);
    csbTab->setWert(fr.FRTab);
    csbDp->setWert(fr.FRDp);
    // If there is no firing output, the mean nominal output takes its place under its own caption:
    // FRQF 0 and FRQN 4.5 show 4.5 with the changed text. If both are missing the field stays
    // empty.
    if (fr.FRQF != 0.0) {
        csbQF->setWert(fr.FRQF);
    } else if (fr.FRQN > 0.0) {
        textLabelQF->setText(tr("mittlere Nennwärmeleistung\nbezogen auf die Nennheizzeit"));
        csbQF->setWert(fr.FRQN);
    } else {
        csbQF->clear();
    }
    if (fr.FRBs > 0.0)
        csbBs->setWert(fr.FRBs);
    else
        csbBs->clear();
    csbVLB->setWert(fr.verbrennungsluftVolumenstrom());
    csbBreite->setWert(fr.FRBreite);
    csbTiefe->setWert(fr.FRTiefe);
    csbHoehe->setWert(fr.FRHoehe);
    csbFGBreite->setWert(fr.FRFGBreite);
    csbFGHoehe->setWert(fr.FRFGHoehe);
    // The hint compares with FRQF, so without that value the whole area is hidden.
    if (fr.FRQF > 0.0) {
        widgetBImSchV->show();
        bimschvPruefen();
    } else {
        widgetBImSchV->hide();
    }
    // One number serves two meanings, told apart by its size: 180 is shown as a cross-section,
    // 0.125 as a diameter. Exactly 1.0 still counts as a diameter, and 0 gives an empty
    // cross-section field.
    if (fr.FRVlo > 1.0) {
        csbVlo_A->setWert(fr.FRVlo);
        labelVlo->setText(tr(textQuerschnitt));
        stackedWidgetVlo->setCurrentWidget(pageVlo_A);
    } else if (fr.FRVlo != 0.0) {
        csbVlo_D->setWert(fr.FRVlo);
        labelVlo->setText(tr(textDurchmesser));
        stackedWidgetVlo->setCurrentWidget(pageVlo_D);
    } else {
        csbVlo_A->clear();
        labelVlo->setText(tr(textQuerschnitt));
        stackedWidgetVlo->setCurrentWidget(pageVlo_A);
    }
}

// Copies the edit fields into the project's firebox. csbVLB is left out because it may show a
// derived flow; an entered one has been stored by on_csbVLB_wertChanged().
void wgtFeuerraumInd::werteUebernehmen()
{
    FeuerraumIndustrie &fr = projektFeuerraum();
    // simplified() trims the ends and reduces inner white space to single blanks, so a name of
    // blanks counts as empty and stray blanks do not defeat the search for duplicates when saving.
    fr.FRHersteller = leHersteller->text().simplified();
    tlHersteller->setText(fr.FRHersteller);
    fr.FRTyp = leTyp->text().simplified();
    tlTyp->setText(fr.FRTyp);
    fr.FRMab = csbMab->wert();
    fr.FRTab = csbTab->wert();
    fr.FRDp = csbDp->wert();
    fr.FRQF = csbQF->wert();
    fr.FRBs = csbBs->wert();
    // Only the visible page counts; the field on the hidden one may still hold an older number.
    fr.FRVlo = stackedWidgetVlo->currentWidget() == pageVlo_A ? csbVlo_A->wert() : csbVlo_D->wert();
    fr.FRBreite = csbBreite->wert();
    fr.FRTiefe = csbTiefe->wert();
    fr.FRHoehe = csbHoehe->wert();
    fr.FRFGBreite = csbFGBreite->wert();
    fr.FRFGHoehe = csbFGHoehe->wert();
}

void wgtFeuerraumInd::languageChange()
{
    retranslateUi(this);
    // In mode 2 the captions depend on the values and have to be set again after the
    // retranslation. While editing, the entries must not be overwritten from the record.
    if (modus == 2)
        werteAnzeigen();
}

void wgtFeuerraumInd::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    // An empty type name means that no firebox is chosen; a maker alone does not count as one.
    const FeuerraumIndustrie &fr = projektFeuerraum();
    if (!fr.FRTyp.isEmpty()) {
        // Ein Feuerraum aus der Projektdatei steht nicht im Baum: die Auswahl
        // geht ohne Auswahlbehandlung weg, damit er bleibt.
        if (fr.ID == -1) {
            auswahlLoeschen(true);
            treeWidget->collapseAll();
        }
        setModus(2);
        werteAnzeigen();
    } else {
        // If a row was still selected, the handler now runs and clears the project's firebox as
        // well. Without a selection no signal comes, which is why mode 0 is set explicitly below.
        auswahlLoeschen(false);
        treeWidget->collapseAll();
        setModus(0);
    }
    treeWidget->setFocus(Qt::OtherFocusReason);
}

void wgtFeuerraumInd::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous()) {
        // Leaving the page during an edit discards it like on_pbVerwerfen_clicked(). This has to
        // happen before pruefen(), which would otherwise judge the half-finished entries.
        if (modus > 2) {
            projektFeuerraum() = sicherung;
            if (projektFeuerraum().FRTyp.isEmpty()) {
                setModus(0);
            } else {
                setModus(2);
                werteAnzeigen();
            }
        }
        emit statusChanged(1, Projekt::instanz()->grundofen.pruefen() ? 0 : 1);
    }
    QWidget::hideEvent(e);
}

void wgtFeuerraumInd::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

// --- Auswahl im Katalog ---

void wgtFeuerraumInd::on_treeWidget_itemSelectionChanged()
{
    // The selection determines the project's firebox: nothing selected empties it, a type copies
    // its list entry, and a maker leaves only the maker's name.
    const QList<QTreeWidgetItem *> auswahl = treeWidget->selectedItems();
    FeuerraumIndustrie &fr = projektFeuerraum();
    if (auswahl.isEmpty()) {
        fr = FeuerraumIndustrie();
        setModus(0);
        return;
    }
    QTreeWidgetItem *item = auswahl.first();
    if (item->parent()) {
        // The entry is copied before setModus(2), because that call reads HAND from the project to
        // decide about the delete button.
        const int i = item->data(0, rolleIndex).toInt();
        if (i >= 0 && i < feuerraumListe.size())
            fr = feuerraumListe.at(i);
        setModus(2);
        werteAnzeigen();
        return;
    }
    // A row without a parent is a maker. The record then has a maker but no type, so it is still
    // treated as not chosen when the page is shown again.
    setModus(1);
    fr = FeuerraumIndustrie();
    fr.FRHersteller = item->text(0);
    leHersteller->setText(item->text(0));
    tlHersteller->setText(item->text(0));
}

void wgtFeuerraumInd::bimschvPruefen()
{
    const Projekt *p = Projekt::instanz();
    const double q = p->bimschv.maxNennwaermeleistung();
    // Written as a negation so that a value that is not a number ends here too. Without a usable
    // limit there is nothing to compare and the hint disappears.
    if (!(q > 0.0)) {
        tlBImSchVInfo->hide();
        return;
    }
    tlBImSchVInfo->show();
    const QString qText = zahlAnzeige(q);
    // Equality still counts as kept: with a limit of 8, an output of 7.5 or 8 gives the green text
    // and 8.2 the red one.
    if (q >= p->grundofen.feuerraumIndustrie.FRQF) {
        tlBImSchVInfo->setText(QStringLiteral("Die Feuerungswärmeleistung des von Ihnen gewählten "
                                              "Grundofenfeuerraums entspricht der maximalen, an den Wärmebedarf "
                                              "des Aufstellraumes angepassten, Nennwärmeleistung der Feuerung "
                                              "(%1 kW)")
                                   .arg(qText));
        tlBImSchVInfo->setStyleSheet(QStringLiteral("color: green"));
    } else {
        tlBImSchVInfo->setText(QStringLiteral("Mit dem von Ihnen gewählten Grundofenfeuerraum wird die "
                                              "maximale, an den Wärmebedarf des Aufstellraumes angepassten, "
                                              "Nennwärmeleistung der Feuerung (%1 kW), überschritten")
                                   .arg(qText));
        tlBImSchVInfo->setStyleSheet(QStringLiteral("color: red"));
    }
}

// --- Eigene Feuerraeume ---

void wgtFeuerraumInd::on_tbNeuesTyp_clicked()
{
    // The new entry starts with the maker on display, so a further type can be added without
    // typing the name again.
    const QString hersteller = tlHersteller->text();
    setModus(3);
    leHersteller->setText(hersteller);
    widgetBImSchV->hide();
}

void wgtFeuerraumInd::on_tbTypBearbeiten_clicked()
{
    // setModus(4) opens the text fields but does not fill them, so this is done first. The number
    // fields still hold the values shown in mode 2.
    leHersteller->setText(tlHersteller->text());
    leTyp->setText(tlTyp->text());
    setModus(4);
}

// The fuel mass is stored first, then the air flow is shown anew from the record. This happens
// only while FRVLB is 0; a flow entered by the user is not replaced.
void wgtFeuerraumInd::on_csbBs_wertChanged(double v)
{
    FeuerraumIndustrie &fr = projektFeuerraum();
    fr.FRBs = v;
    if (fr.FRVLB == 0.0)
        csbVLB->setWert(fr.verbrennungsluftVolumenstrom());
}

void wgtFeuerraumInd::on_csbVLB_wertChanged(double v)
{
    projektFeuerraum().FRVLB = v;
}

bool wgtFeuerraumInd::eingabenPruefen()
{
    // The entries reach the project before they are checked. If the check fails the edit stays
    // open, and sicherung still allows the way back to the former state.
    werteUebernehmen();
    const FeuerraumIndustrie &fr = projektFeuerraum();
    if (fr.FRHersteller.isEmpty() || fr.FRTyp.isEmpty()) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Die Felder Hersteller und Typ müssen ausgefüllt sein.\nSpeichern ist nicht möglich."));
        return false;
    }
    // Exactly 0 counts as not filled in. The first gap found is reported and gets the focus.
    if (fr.FRMab == 0.0) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Der Wert für den Abgasmassenstrom fehlt.\nSpeichern ist nicht möglich"));
        csbMab->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (fr.FRTab == 0.0) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Der Wert für die Abgastemperatur fehlt.\n Speichern ist nicht möglich"));
        csbTab->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void wgtFeuerraumInd::on_pbUebernehmen_clicked()
{
    if (!eingabenPruefen())
        return;
    // Takes the entries for this project only; the database and the list keep their old state.
    setModus(2);
    werteAnzeigen();
    // The edited values no longer belong to a row. The selection goes without a signal, because
    // the handler would empty the record just taken over.
    auswahlLoeschen(true);
}

void wgtFeuerraumInd::on_pbVerwerfen_clicked()
{
    // The backup comes back before the mode is set, since both the choice of mode and the delete
    // button depend on the restored record.
    projektFeuerraum() = sicherung;
    if (projektFeuerraum().FRTyp.isEmpty()) {
        setModus(0);
    } else {
        setModus(2);
        werteAnzeigen();
    }
}

void wgtFeuerraumInd::on_pbSpeichern_clicked()
{
    if (!eingabenPruefen())
        return;
    FeuerraumIndustrie &fr = projektFeuerraum();
    // These three marks are changed for saving and are needed again if the database refuses.
    const bool handVorher = fr.HAND;
    const bool altVorher = fr.ALT;
    const int idVorher = fr.ID;
    fr.HAND = true;
    fr.ALT = false;

    // Upper and lower case make no difference, so a firebox entered under "muster" joins an
    // existing group "Muster". The search ends at the first match.
    QTreeWidgetItem *gruppe = nullptr;
    for (int i = 0; i < treeWidget->topLevelItemCount() && !gruppe; ++i)
        if (treeWidget->topLevelItem(i)->text(0).compare(fr.FRHersteller, Qt::CaseInsensitive) == 0)
            gruppe = treeWidget->topLevelItem(i);
    // Only an entry of the user's own can be updated. If a supplied row has the same name, a
    // second row is created beside it.
    QTreeWidgetItem *doppelt = nullptr;
    if (gruppe) {
        for (int i = 0; i < gruppe->childCount() && !doppelt; ++i) {
            QTreeWidgetItem *k = gruppe->child(i);
            if (!k->data(0, rolleHand).toBool())
                continue;   // nur eigene Feuerraeume zaehlen als derselbe
            if (k->text(0).compare(fr.FRTyp, Qt::CaseInsensitive) == 0)
                doppelt = k;
        }
    }

    FstDatenbank *db = FstDatenbank::instance();
    QTreeWidgetItem *gespeichert = nullptr;
    bool ok = false;
    if (doppelt) {
        if (!Rueckfrage::jaNein(this, tr("Zefrol"),
                                tr("Es existiert bereits ein Datensatz mit diesem Hersteller und Typ.\n"
                                   "Sollen die Daten aktualisiert werden?"),
                                true))
            return;   // Bearbeitung bleibt offen
        const int i = doppelt->data(0, rolleIndex).toInt();
        if (i >= 0 && i < feuerraumListe.size()) {
            // The record takes over the ID of the existing entry, so that the update is aimed at
            // that one.
            fr.ID = feuerraumListe.at(i).ID;
            // Without a database the right side is not evaluated and ok stays false, which leads
            // to the failure branch below. The list is changed only after success and so stays in
            // step with the database.
            ok = db && db->feuerraumTypAendern(fr);
            if (ok) {
                feuerraumListe[i] = fr;
                gespeichert = doppelt;
            }
        }
    } else {
        ok = db && db->feuerraumTypNeu(fr);
        if (ok) {
            if (!gruppe)
                gruppe = new QTreeWidgetItem(treeWidget, QStringList(fr.FRHersteller));
            auto *kind = new QTreeWidgetItem(gruppe, QStringList(fr.FRTyp));
            // The size before appending is the index the entry is about to get: with 12 entries
            // the row stores 12, and append() then fills place 12. Appending first would make the
            // row point past the end.
            kind->setData(0, rolleIndex, feuerraumListe.size());
            kind->setData(0, rolleHand, true);
            kind->setIcon(0, QIcon(QStringLiteral(":/images/bearbeitet.png")));
            feuerraumListe.append(fr);
            gespeichert = kind;
        }
    }
    if (!ok) {
        // Die Eingaben gelten fuer diese Berechnung, wie die Meldung sagt:
        // die Bearbeitung schliesst wie nach "Uebernehmen", damit das
        // Verlassen der Seite sie nicht verwirft. Als eigener Feuerraum
        // gilt er erst nach gelungenem Speichern.
        fr.HAND = handVorher;
        fr.ALT = altVorher;
        fr.ID = idVorher;
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Das Speichern des Feuerraumes in der Datenbank\nwar leider nicht erfolgreich!\n"
                          "Die geänderten/eingegebenen Daten werden für dieseBerechnung übernommen."));
        setModus(2);
        werteAnzeigen();
        return;
    }
    // Gespeichert: die Zeile wird die aktuelle und waehlt (ueber die
    // Auswahlbehandlung) den gespeicherten Eintrag ins Projekt.
    setModus(2);
    werteAnzeigen();
    // The list must be up to date by now, because the handler copies the entry from there. If the
    // row was selected all along, as after changing an own entry, no signal comes and the project
    // already holds the saved values.
    treeWidget->setCurrentItem(gespeichert);
    treeWidget->scrollToItem(gespeichert, QAbstractItemView::PositionAtCenter);
    setModus(2);
    werteAnzeigen();
}

void wgtFeuerraumInd::on_tbTypEntfernen_clicked()
{
    QTreeWidgetItem *item = treeWidget->currentItem();
    // Makers cannot be deleted as a whole; their row goes with the last type.
    if (!item || !item->parent())
        return;
    const FeuerraumIndustrie &fr = projektFeuerraum();
    // Nur der Feuerraum, den das Projekt zeigt: Datenbankzeile und Baumzeile
    // muessen dieselben sein.
    const int i = item->data(0, rolleIndex).toInt();
    if (i < 0 || i >= feuerraumListe.size() || feuerraumListe.at(i).ID != fr.ID)
        return;
    if (!Rueckfrage::jaNein(this, tr("Zefrol"),
                            tr("Soll der gewählte Datensatz wirklich\nunwiderruflich gelöscht werden?"), false))
        return;
    FstDatenbank *db = FstDatenbank::instance();
    if (!db || !db->feuerraumTypEntfernen(fr)) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Das Entfernen des Feuerraumes aus der Datenbank\nist leider fehlgeschlagen!"));
        return;
    }
    QTreeWidgetItem *gruppe = item->parent();
    // Deleting the selected row changes the selection, and the handler would then empty the
    // project's firebox or load another one.
    const bool vorher = treeWidget->blockSignals(true);
    // The entry in feuerraumListe stays. Taking out place 3 would move all later ones forward, and
    // a row holding index 4 would then show what had been entry 5.
    delete item;
    if (gruppe->childCount() == 0)
        delete gruppe;
    treeWidget->clearSelection();
    treeWidget->setCurrentItem(nullptr);
    treeWidget->blockSignals(vorher);
    // Die Werte bleiben im Projekt; eine Katalogzeile sind sie nicht mehr.
    FeuerraumIndustrie &projekt = projektFeuerraum();
    // With ID -1 showEvent() treats the firebox like one from a project file and keeps it. HAND
    // has to be cleared before setModus(2), so that deleting is no longer offered.
    projekt.ID = -1;
    projekt.HAND = false;
    setModus(2);
    werteAnzeigen();
}

// --- Kontextmenue und Leistungsrechner ---

void wgtFeuerraumInd::on_treeWidget_customContextMenuRequested(QPoint pos)
{
    // The numbers are the codes handled by the switch below and have to match it. Deleting is
    // added only for own entries; any other code, such as 0, does nothing.
    QVector<Rueckfrage::Eintrag> eintraege{{tr("Typ einfügen"), 1}};
    QTreeWidgetItem *item = treeWidget->currentItem();
    if (item && item->parent()) {
        eintraege.append({QString(), 0});
        eintraege.append({tr("Typ bearbeiten"), 2});
        if (item->data(0, rolleHand).toBool())
            eintraege.append({tr("Typ löschen"), 3});
    }
    switch (Rueckfrage::menuWahl(eintraege, treeWidget->viewport()->mapToGlobal(pos))) {
    case 1: on_tbNeuesTyp_clicked(); break;
    case 2: on_tbTypBearbeiten_clicked(); break;
    case 3: on_tbTypEntfernen_clicked(); break;
    default: break;
    }
}

void wgtFeuerraumInd::on_tbLAIRechner_clicked()
{
    dlgLAIRechner dlg(this);
    dlg.showDaten();
    SeitenDialog::ausfuehren(&dlg);
    // Checked again however the dialog was closed, because the limit is read from the project each
    // time.
    bimschvPruefen();
}
