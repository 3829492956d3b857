/*
 * Switches between four sizing pages and keeps the chosen method in the project. showDaten()
 * checks the radio button that belongs to ArtDerBerechnung, and the toggled slot of that button
 * stores the method, raises its page and fills it. If the button is already checked no toggle
 * follows, so showDaten() fills the page directly. Hiding the page reports the outcome of
 * pruefen().
 */
#include "zuege/wgtzuege.h"

#include <QKeyEvent>

#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "ofenrechnung/nachheizflaeche.h"

wgtZuege::wgtZuege(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
}

void wgtZuege::languageChange()
{
    retranslateUi(this);
}

void wgtZuege::showDaten()
{
    Projekt *p = Projekt::instanz();
    // Ein Grundofen nach DIN EN 15544 wird nur ausfuehrlich bemessen.
    const bool mitEinfachen = p->typ != Projekt::TypGrundofen15544;
    rbDiagramm->setVisible(mitEinfachen);
    rbEinfach->setVisible(mitEinfachen);

    QRadioButton *knopf = nullptr;
    switch (p->nachheizflaeche.ArtDerBerechnung) {
    case Nachheizflaeche::Tabellarisch: knopf = rbQuick; break;
    case Nachheizflaeche::Graphisch: knopf = rbDetail; break;
    case Nachheizflaeche::Vereinfacht: knopf = rbEinfach; break;
    case Nachheizflaeche::Diagramm: knopf = rbDiagramm; break;
    // For an unknown method the page stays as it is; below this point knopf is never null.
    default: return;
    }
    if (!knopf->isChecked()) {
        // Returning here avoids filling the page twice.
        knopf->setChecked(true);   // der Slot des Knopfs zeigt die Seite
        return;
    }
    if (knopf == rbQuick)
        widgetZuegeTabellarisch->showDaten();
    else if (knopf == rbDetail)
        widgetZuegeGraphisch->showDaten();
    else if (knopf == rbEinfach)
        widgetZuegeEinfach->showDaten();
    else
        widgetZuegeDiagramm->showDaten();
}

void wgtZuege::on_rbQuick_toggled(bool on)
{
    // toggled() also fires for the button being switched off, which must not store its own method.
    if (!on)
        return;
    // Store the method first, so that the page already finds it when it loads. The other three
    // slots keep the same order.
    Projekt::instanz()->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    stackedWidgetWas->setCurrentWidget(pageTabellarisch);
    widgetZuegeTabellarisch->showDaten();
}

void wgtZuege::on_rbDetail_toggled(bool on)
{
    if (!on)
        return;
    Projekt::instanz()->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    stackedWidgetWas->setCurrentWidget(pageGraphisch);
    widgetZuegeGraphisch->showDaten();
}

void wgtZuege::on_rbEinfach_toggled(bool on)
{
    if (!on)
        return;
    Projekt::instanz()->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    stackedWidgetWas->setCurrentWidget(pageEinfach);
    widgetZuegeEinfach->showDaten();
}

void wgtZuege::on_rbDiagramm_toggled(bool on)
{
    if (!on)
        return;
    Projekt::instanz()->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Diagramm);
    stackedWidgetWas->setCurrentWidget(pageDiagramm);
    widgetZuegeDiagramm->showDaten();
}

void wgtZuege::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter moves on to the next field, Shift+Enter to the previous one.
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    // Unhandled keys are passed on to the parent widget.
    e->ignore();
}

void wgtZuege::hideEvent(QHideEvent *e)
{
    // Status 0 means that the check passed, 1 that it failed.
    emit statusChanged(1, Projekt::instanz()->nachheizflaeche.pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
