/*
 * Shows the Herd of the current project on an input page and recalculates it after each input. The
 * Herd in Projekt holds the state: showDaten copies it into the widgets, the slots write single
 * inputs back, and both end in berechnen, which reads the Herd and not the widgets. Luftzahl,
 * Anlagenfaktor and Nennleistung carry a flag fest that separates entered from calculated values.
 * The constructor loads no project data, so showDaten has to run before the page shows the
 * project. On hiding, the page reports through statusChanged whether the Herd passes its check.
 */
#include "ofen/wgtherd.h"

#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "rechner/dlgflaechenrechner.h"
#include "widgets/labeleventfilter.h"

#include <QHideEvent>
#include <QKeyEvent>

#include <array>

namespace {

// Fetches the Herd through Projekt::instanz() on each call, so the page keeps no pointer of its
// own to project data.
Herd &herd()
{
    return Projekt::instanz()->herd;
}

// Schnellverfahren der Herdzuege: der Querschnitt nimmt vom ersten zum
// letzten Zug ab (Azanfang, Azende aus der Rostflaeche); einen
// gleichbleibenden Querschnitt Aztat gibt es beim Herd nicht einzugeben.
void herdZuegeEinstellen()
{
    // Runs from showDaten, so merely displaying the page already changes the Nachheizflaeche of
    // the project.
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    if (nhf.ArtDerBerechnung != Nachheizflaeche::Vereinfacht)
        nhf.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    nhf.KonstanterZugQuer = false;
}

// Flaechenfeld der Seite mit seinem Wert (m²) und der Teilflaechenliste
// des Flaechenrechners
struct HerdFlaechenFeld {
    combospinWgt *feld;
    // References into the Herd: assigning to wert or liste changes the project directly, even
    // through a const HerdFlaechenFeld, because const does not extend to what a reference points
    // to.
    double &wert;
    QString &liste;
};

// Single table pairing area field, value and list, shared by showDaten and slotRechner. The rows
// are built per call and must not outlive the Herd passed in.
std::array<HerdFlaechenFeld, 7> herdFlaechenFelder(wgtHerd *s, Herd &h)
{
    return {{{s->csbDirekt, h.FlaechePlatteDirekt, h.FlaechePlatteDirektString},
             {s->csbIndirekt, h.FlaechePlatteIndirekt, h.FlaechePlatteIndirektString},
             {s->csbFRSeite, h.FlaecheFRSeite, h.FlaecheFRSeiteString},
             {s->csbZuegeSeite, h.FlaecheZuegeSeite, h.FlaecheZuegeSeiteString},
             {s->csbFronten, h.FlaecheFronten, h.FlaecheFrontenString},
             {s->csbBackFach, h.FlaecheBackfach, h.FlaecheBackfachString},
             {s->csbHeizFlaeche, h.FlaecheSonst, h.FlaecheSonstString}}};
}

} // namespace

wgtHerd::wgtHerd(QWidget *parent)
    : QWidget(parent)
{
    // Registers the icons and images compiled into the resource file; it has to come before
    // setupUi, which may already load them.
    Q_INIT_RESOURCE(widgets);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    filter = new labelEventFilter(this);
    for (QLabel *l : {lblLambda, lblFaktorAlpha, lblNennLeistung})
        filter->addLabel(l, QString(), QString(), true);
    connect(filter, &labelEventFilter::clicked, this, &wgtHerd::labelClickedSlot);

    // Filling the lists does not trigger the on_..._activated slots, since activated is emitted
    // for user choices only. showDaten needs the entries in place for its findData lookups.
    auswahlListenFuellen();
    const QList<combospinWgt *> flaechen = {csbDirekt, csbIndirekt, csbFRSeite, csbZuegeSeite,
                                            csbFronten, csbBackFach, csbHeizFlaeche};
    for (combospinWgt *f : flaechen) {
        // The calculator request of an area field is answered by slotRechner, which also keeps the
        // list of partial areas.
        f->eigenerRechner = true;
        connect(f, &combospinWgt::rechnerSignal, this, &wgtHerd::slotRechner);
    }
    for (combospinWgt *f : flaechen + QList<combospinWgt *>{csbWasserSchiff, csbKessel, csbFlaecheKessel,
                                                            csbWasserTauscher, csbLambda, csbFaktorAlpha,
                                                            csbNennLeistung})
        connect(f, &combospinWgt::wertChanged, this, &wgtHerd::slotWertChanged);

    // Grenzen der Eingaben wie die Pruefung des Herdes
    csbLambda->setBereich(wb::bereich(wb::HeLambda));
    csbFaktorAlpha->setBereich(wb::bereich(wb::HeAlpha));
    csbNennLeistung->setBereich(wb::bereich(wb::HeNennLeistung));
    // Flaechen und Wasser wie die Pruefung des Herdes
    const std::pair<combospinWgt *, wb::Id> bereiche[] = {
        {csbDirekt, wb::HeFlaechePlatteDirekt}, {csbIndirekt, wb::HeFlaechePlatteIndirekt},
        {csbFRSeite, wb::HeFlaecheFRSeite},     {csbZuegeSeite, wb::HeFlaecheZuegeSeite},
        {csbFronten, wb::HeFlaecheFronten},     {csbBackFach, wb::HeFlaecheBackfach},
        {csbHeizFlaeche, wb::HeFlaecheSonst},   {csbWasserSchiff, wb::HeInhaltWasserschiff},
        {csbWasserTauscher, wb::HeWasserLeistung}, {csbKessel, wb::HeInhaltKessel},
        {csbFlaecheKessel, wb::HeFlaecheKessel}};
    for (const auto &b : bereiche)
        b.first->setBereich(wb::bereich(b.second));
}

void wgtHerd::auswahlListenFuellen()
{
    // Brennstoff und Bauweise tragen ihren Wert als Eintragsdaten.
    cbBrennstoff->clear();
    // The project stores the entry data, not the row: choosing the second row, Braunkohle, stores
    // 16 and not 1.
    cbBrennstoff->addItem(tr("Holz"), 11);
    cbBrennstoff->addItem(tr("Braunkohle"), 16);
    cbBauweise->clear();
    cbBauweise->addItem(tr("leicht"), 0);
    cbBauweise->addItem(tr("mittelschwer"), 1);
}

void wgtHerd::showDaten()
{
    Herd &h = herd();
    // 1.
    herdZuegeEinstellen();
    // 2. Flaechen; aus einer Teilflaechenliste nur ueber den Flaechenrechner
    for (const auto &f : herdFlaechenFelder(this, h)) {
        f.feld->setWert(f.wert);
        // A non-empty list switches the field to calculator mode, so that sum and list stay
        // together.
        f.feld->setRechnerModus(!f.liste.isEmpty());
    }
    // 3.
    // Werte, die eine Liste nicht kennt, stehen rot in einer Zusatzzeile
    Katalogmodell::gespeichertZeigen(cbMaterialDirekt, h.MaterialPlatteDirekt,
                                     tr("Material %1").arg(h.MaterialPlatteDirekt), tr("nicht vorgesehen"));
    Katalogmodell::gespeichertZeigen(cbMaterialIndirekt, h.MaterialPlatteIndirekt,
                                     tr("Material %1").arg(h.MaterialPlatteIndirekt), tr("nicht vorgesehen"));
    // Bauweise goes through findData, whereas the materials use the stored number as row. A stored
    // 1 finds row 1; a stored 7 gives -1 and appears as "Bauweise 7".
    Katalogmodell::gespeichertZeigen(cbBauweise, cbBauweise->findData(h.Bauweise), tr("Bauweise %1").arg(h.Bauweise),
                                     tr("nicht vorgesehen"));
    // 4.
    csbWasserSchiff->setWert(h.InhaltWasserschiff);
    csbWasserTauscher->setWert(h.WasserLeistung);
    csbKessel->setWert(h.InhaltKessel);
    csbFlaecheKessel->setWert(h.FlaecheKessel);
    csbLambda->setWert(h.lambda.wert);
    csbFaktorAlpha->setWert(h.alpha.wert);
    csbNennLeistung->setWert(h.NennLeistung.wert);
    // 5.
    cbBrennstoff->setCurrentIndex(cbBrennstoff->findData(h.Brennstoff));
    // 6.
    chkFlachFeuerung->setChecked(h.FlachFeuerung);
    // setChecked emits stateChanged only if the state really changes. The slot then writes the
    // same value back and calculates early, which is harmless because berechnen takes its input
    // from the Herd.
    chkKesselHerd->setChecked(h.KesselHerd);
    // Set here as well, because the slot does not run when the box already had the right state.
    stwWasser->setCurrentIndex(h.KesselHerd ? 1 : 0);
    // 7.
    const struct {
        const WertMitFlag &w;
        QLabel *label;
        combospinWgt *feld;
    } sperren[] = {{h.lambda, lblLambda, csbLambda},
                   {h.alpha, lblFaktorAlpha, csbFaktorAlpha},
                   {h.NennLeistung, lblNennLeistung, csbNennLeistung}};
    for (const auto &s : sperren) {
        // fest true means entered by the user: field open, label unlocked. fest false means
        // calculated: field closed, label locked.
        if (s.w.fest)
            s.feld->enable();
        else
            s.feld->disable();
        filter->setGesperrt(s.label, !s.w.fest);
    }
    // 8.
    berechnen();
}

void wgtHerd::berechnen()
{
    Herd &h = herd();
    // Erst pruefen, wie die Rechnung es tut: fehlt eine Eingabe oder ist eine
    // unmoeglich, sagt die Seite welche und rechnet nichts daraus. Ebenso mit
    // einem Wert der Datei, den der Herd nicht nehmen konnte.
    const bool eingabeFehler = h.pruefen();
    // Has to follow pruefen(), because the messages already in fehlerText are passed along.
    // pruefen() returns true when there is an error.
    const QStringList datei = Berechnung13384::feuerstaetteDateiMeldungen(*Projekt::instanz(), h.fehlerText);
    const bool fehler = eingabeFehler || !datei.isEmpty();
    tlFehler->setText((h.fehlerText + datei.join(QLatin1Char('\n'))).trimmed());
    if (!fehler)
        berechnungFST.herdBerechnen();
    // If setWert emitted wertChanged here, slotWertChanged would mark the calculated value as
    // entered and call berechnen again.
    csbLambda->setWert(h.lambda.wert);
    csbFaktorAlpha->setWert(h.alpha.wert);
    // An entered Nennleistung stays valid despite an error, since it does not come from the
    // calculation; the two results below depend on an error-free run.
    csbNennLeistung->setWertWenn(!fehler || h.NennLeistung.fest, h.NennLeistung.wert);
    csbRaumHeizLeistung->setWertWenn(!fehler, h.RaumHeizLeistung);
    csbDurchsatz->setWertWenn(!fehler, h.Durchsatz);
}

// Finds the target by sender(), so it works only when called through a signal from one of the
// connected fields.
void wgtHerd::slotWertChanged(double wert)
{
    Herd &h = herd();
    QObject *s = sender();
    // Typing a value also makes it the user's own, without a click on the label.
    auto eingeben = [wert](WertMitFlag &w) {
        w.wert = wert;
        w.fest = true;
    };
    if (s == csbDirekt) h.FlaechePlatteDirekt = wert;
    else if (s == csbIndirekt) h.FlaechePlatteIndirekt = wert;
    else if (s == csbFRSeite) h.FlaecheFRSeite = wert;
    else if (s == csbZuegeSeite) h.FlaecheZuegeSeite = wert;
    else if (s == csbFronten) h.FlaecheFronten = wert;
    else if (s == csbBackFach) h.FlaecheBackfach = wert;
    else if (s == csbHeizFlaeche) h.FlaecheSonst = wert;
    else if (s == csbWasserSchiff) h.InhaltWasserschiff = wert;
    else if (s == csbKessel) h.InhaltKessel = wert;
    else if (s == csbWasserTauscher) h.WasserLeistung = wert;
    else if (s == csbFlaecheKessel) h.FlaecheKessel = wert;
    else if (s == csbLambda) eingeben(h.lambda);
    else if (s == csbFaktorAlpha) eingeben(h.alpha);
    else if (s == csbNennLeistung) eingeben(h.NennLeistung);
    berechnen();
}

void wgtHerd::on_cbMaterialDirekt_activated(int index)
{
    // The row number itself is stored, so reordering the entries in the form would change the
    // meaning of saved projects.
    herd().MaterialPlatteDirekt = index;
    berechnen();
}

void wgtHerd::on_cbMaterialIndirekt_activated(int index)
{
    herd().MaterialPlatteIndirekt = index;
    berechnen();
}

void wgtHerd::on_cbBauweise_activated(int index)
{
    herd().Bauweise = cbBauweise->itemData(index).toInt();
    berechnen();
}

void wgtHerd::on_cbBrennstoff_activated(int index)
{
    herd().Brennstoff = cbBrennstoff->itemData(index).toInt();
    berechnen();
}

void wgtHerd::on_chkKesselHerd_stateChanged(int state)
{
    // Qt reports 0 for unchecked and 2 for checked, hence the comparison with 0.
    herd().KesselHerd = state != 0;
    stwWasser->setCurrentIndex(state > 0 ? 1 : 0);
    berechnen();
}

void wgtHerd::on_chkFlachFeuerung_stateChanged(int state)
{
    herd().FlachFeuerung = state != 0;
    berechnen();
}

// The label arrives as an argument because QObject::sender() would return the filter; the
// parameter hides that method.
void wgtHerd::labelClickedSlot(QObject *sender)
{
    Herd &h = herd();
    WertMitFlag *w = nullptr;
    combospinWgt *feld = nullptr;
    if (sender == lblLambda) {
        w = &h.lambda;
        feld = csbLambda;
    } else if (sender == lblFaktorAlpha) {
        w = &h.alpha;
        feld = csbFaktorAlpha;
    } else if (sender == lblNennLeistung) {
        w = &h.NennLeistung;
        feld = csbNennLeistung;
    }
    if (!w)
        return;
    w->fest = !w->fest;
    if (w->fest) {
        feld->enable();   // der berechnete Wert bleibt als Wert des Benutzers
    } else {
        // Back to calculated: berechnen runs at once so that the entered number does not linger.
        // The other direction leaves the value unchanged and needs no run.
        feld->disable();
        berechnen();
    }
}

void wgtHerd::slotRechner()
{
    Herd &h = herd();
    QObject *s = sender();
    for (const auto &p : herdFlaechenFelder(this, h)) {
        if (p.feld != s)
            continue;
        dlgFlaechenRechner dlg(p.liste, this, QStringLiteral("m"));
        // List and sum are taken over together and only on acceptance; cancelling leaves both as
        // they were.
        if (SeitenDialog::ausfuehren(&dlg) == QDialog::Accepted) {
            p.liste = dlg.getFlaechen();
            p.wert = dlg.getSumme();
            p.feld->setWert(p.wert);
            // An emptied list takes the field out of calculator mode again.
            p.feld->setRechnerModus(!p.liste.isEmpty());
        }
        berechnen();
        focusNextPrevChild(true);
        return;
    }
}

void wgtHerd::languageChange()
{
    // Die Uebersetzung der Form setzt nur Texte; die Eintragsdaten von
    // Brennstoff und Bauweise bringt das Neufuellen zurueck.
    retranslateUi(this);
    // Clearing the lists loses the selection, so it is restored from the Herd below. showDaten
    // then ends in berechnen, which sets the error text anew.
    auswahlListenFuellen();
    const Herd &h = herd();
    cbBrennstoff->setCurrentIndex(cbBrennstoff->findData(h.Brennstoff));
    cbBauweise->setCurrentIndex(cbBauweise->findData(h.Bauweise));
    showDaten();
}

void wgtHerd::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter moves on like Tab, Shift+Enter moves back.
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtHerd::hideEvent(QHideEvent *e)
{
    // Spontaneous events come from the window system, for example on minimising, and are not
    // reported. Otherwise status 0 means errors found and 1 means none.
    if (!e->spontaneous())
        emit statusChanged(1, herd().pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
