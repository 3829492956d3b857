/*
 * Edits the project's Grundofen15544 record through a form, in a cycle of storing an input,
 * running feuerraum15544Pruefen() and showing the outcome. Width, depth and height depend on one
 * another: once width and depth are both entered, the height is withdrawn as an input and its
 * label stops reacting to clicks. berechnen() restores this rule before each check, so slots only
 * set their value and call it. The door is shown apart from the results by tuerZeigen(), and on
 * hiding the page reports whether the record passes its check.
 */
#include "ofen/wgtfeuerraum15544.h"

#include "abgasanlage/katalogmodell.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofen/tuerliste.h"
#include "ofenrechnung/berechnungfst.h"
#include "rechner/dlgflaechenrechner.h"
#include "widgets/labeleventfilter.h"

#include <QHideEvent>
#include <QKeyEvent>

namespace {

Grundofen15544 &grundofen15544()
{
    return Projekt::instanz()->grundofen15544;
}

} // namespace

wgtFeuerraum15544::wgtFeuerraum15544(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    // Nur der handwerklich erstellte Brennraum wird angeboten.
    frameAuswahlFRTyp->hide();
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    filter = new labelEventFilter(this);
    // Only the three dimensions can be switched between entered and derived by a click. QN has a
    // flag too, but no label here that takes it back.
    for (QLabel *l : {tlBreite, tlTiefe, tlHoehe})
        filter->addLabel(l, QString(), QString(), true);
    connect(filter, &labelEventFilter::clicked, this, &wgtFeuerraum15544::labelClickedSlot);

    csbGSFlaeche->eigenerRechner = true;
    for (combospinWgt *f : {csbQN, csbBreite, csbTiefe, csbHoehe, csbSpeicherdauer, csbGSFlaeche})
        connect(f, &combospinWgt::wertChanged, this, &wgtFeuerraum15544::slotWertChanged);
    connect(csbGSFlaeche, &combospinWgt::rechnerSignal, this, &wgtFeuerraum15544::slotRechner);

    // Grenzen der Eingaben wie die Pruefung des Brennraums
    csbQN->setBereich(wb::bereich(wb::G15QN));
    csbSpeicherdauer->setBereich(wb::bereich(wb::G15Speicherdauer));
    csbBreite->setBereich(wb::bereich(wb::G15Breite));
    csbTiefe->setBereich(wb::bereich(wb::G15Tiefe));
    csbHoehe->setBereich(wb::bereich(wb::G15Hoehe));
    csbGSFlaeche->setBereich(QStringLiteral("Grundofen15544"), QStringLiteral("GSFlaecheWert"));
}

void wgtFeuerraum15544::showDaten()
{
    Grundofen15544 &g = grundofen15544();
    // 1.-2.
    if (g.QN.fest)
        csbQN->enable();
    else
        csbQN->disable();
    // Field, label and flag are kept side by side so that one loop sets the field and the lock
    // state of the label from the same flag.
    const QList<QPair<combospinWgt *, QPair<QLabel *, const WertMitFlag *>>> masse = {
        {csbBreite, {tlBreite, &g.Breite}}, {csbTiefe, {tlTiefe, &g.Tiefe}}, {csbHoehe, {tlHoehe, &g.Hoehe}}};
    for (const auto &m : masse) {
        if (m.second.second->fest)
            m.first->enable();
        else
            m.first->disable();
        filter->setGesperrt(m.second.first, !m.second.second->fest);
    }
    // 3. rechnet
    {
        // The signal is held back and the slot called by hand, so the calculation runs once here
        // whether or not the check mark changes. The gap flag shown next is already in the record
        // and is therefore included.
        const QSignalBlocker sperre(chbOval);
        chbOval->setChecked(g.Oval);
        on_chbOval_toggled(g.Oval);
    }
    // 4.
    {
        const QSignalBlocker sperre(chbLuftspalt);
        chbLuftspalt->setChecked(g.Luftspalt);
    }
    // 5.
    tuerZeigen();
}

void wgtFeuerraum15544::hoeheGesperrtHalten()
{
    // Hoechstens zwei der drei Masse sind Eingaben: mit Breite und Tiefe
    // folgt die Hoehe aus der Innenflaeche.
    Grundofen15544 &g = grundofen15544();
    const bool beide = g.Breite.fest && g.Tiefe.fest;
    // Asking for the registration first makes repeated calls harmless. If width and depth become
    // entered, the height loses its flag and its label is removed. If the width is given back, the
    // label returns, but the height stays derived until it is clicked.
    if (filter->istRegistriert(tlHoehe) && beide) {
        g.Hoehe.fest = false;
        csbHoehe->disable();
        filter->removeLabel(tlHoehe);
    } else if (!filter->istRegistriert(tlHoehe) && !beide) {
        filter->addLabel(tlHoehe, QString(), QString(), true);
    }
}

void wgtFeuerraum15544::berechnen()
{
    // Has to come first, so that the check finds the height already withdrawn when width and depth
    // are entered.
    hoeheGesperrtHalten();
    berechnungFST.feuerraum15544Pruefen();
    zeigeErgebnisse();
}

void wgtFeuerraum15544::zeigeErgebnisse()
{
    const Grundofen15544 &g = grundofen15544();
    csbQN->setWert(g.QN.wert);
    csbSpeicherdauer->setWert(g.Speicherdauer);
    csbBMenge->setWert(g.brennstoffMasse());
    csbBMengeMin->setWert(g.brennstoffMasseMin());
    csbBDurchsatz->setWert(g.brennstoffUmsatz());
    csbBreite->setWert(g.Breite.wert);
    csbTiefe->setWert(g.Tiefe.wert);
    csbHoehe->setWert(g.Hoehe.wert);
    csbInnenFlaeche->setWert(g.innenflaeche);
    csbBrennFlaeche->setWert(g.grundflaeche);
    // A constant of the class, not a result of the inputs; it is still emptied below when an input
    // is impossible.
    csbTemp->setWert(Grundofen15544::abgasTemperaturBrennraum);
    csbMab->setWert(g.abgasMassenstrom());
    csbVLB->setWert(g.verbrennungsluftBedarf());
    // The sign is turned for display: a stored -3 appears as 3.
    csbDpBrennraum->setWert(-g.dpFeuer);
    csbLzmin->setWert(g.mindestZuglaenge());
    // Mit einer unmoeglichen Eingabe hat die Rechnung nichts ergeben: keine
    // Zahlen, die wie Ergebnisse aussehen (die Meldung nennt die Eingabe).
    QString eingabe;
    if (!g.eingabenPruefen(eingabe)) {
        for (combospinWgt *f : {csbBMenge, csbBMengeMin, csbBDurchsatz, csbInnenFlaeche, csbBrennFlaeche, csbTemp,
                                csbMab, csbVLB, csbDpBrennraum, csbLzmin})
            f->setKeinWert();
        // An entered dimension stays visible so that it can be corrected; only derived ones are
        // emptied.
        for (const auto &m : {qMakePair(csbBreite, &g.Breite), qMakePair(csbTiefe, &g.Tiefe),
                              qMakePair(csbHoehe, &g.Hoehe)})
            if (!m.second->fest)
                m.first->setKeinWert();
    }
    // Auch eine fehlende Leistung ist eine Meldung (sie nennt das Feld).
    tlFehler->setText(g.fehlerListe.join(QLatin1Char('\n')));
}

// Power and dimensions become entries of the user by being typed. Storage time and glass area have
// no flag and only take the number.
void wgtFeuerraum15544::slotWertChanged(double d)
{
    Grundofen15544 &g = grundofen15544();
    QObject *s = sender();
    if (s == csbQN) {
        g.QN.wert = d;
        g.QN.fest = true;
    } else if (s == csbSpeicherdauer) {
        g.Speicherdauer = d;
    } else if (s == csbBreite) {
        g.Breite.wert = d;
        g.Breite.fest = true;
    } else if (s == csbTiefe) {
        g.Tiefe.wert = d;
        g.Tiefe.fest = true;
    } else if (s == csbHoehe) {
        g.Hoehe.wert = d;
        g.Hoehe.fest = true;
    } else if (s == csbGSFlaeche) {
        g.tuer.GSFlaecheWert = d;
    }
    berechnen();
}

void wgtFeuerraum15544::labelClickedSlot(QObject *sender)
{
    Grundofen15544 &g = grundofen15544();
    if (sender == tlBreite || sender == tlTiefe) {
        WertMitFlag &w = sender == tlBreite ? g.Breite : g.Tiefe;
        const WertMitFlag &anderer = sender == tlBreite ? g.Tiefe : g.Breite;
        combospinWgt *feld = sender == tlBreite ? csbBreite : csbTiefe;
        w.fest = !w.fest;
        if (w.fest) {
            feld->enable();
            // If width and height were entered and the depth is opened, the height gives way at
            // once, leaving width and depth as the two entries. hoeheGesperrtHalten() then finds
            // the label removed and has nothing more to do.
            if (anderer.fest) {
                g.Hoehe.fest = false;
                csbHoehe->disable();
                filter->removeLabel(tlHoehe);
                berechnen();
            } else if (sender == tlTiefe) {
                berechnen();
            }
        } else {
            feld->disable();
            // Besides deriving the value anew, this call registers the height label again if both
            // flags had been set before.
            berechnen();
        }
    } else if (sender == tlHoehe) {
        // The label reacts only while it is registered, so width and depth are not both entered at
        // this point and the height makes at most the second entry.
        g.Hoehe.fest = !g.Hoehe.fest;
        if (g.Hoehe.fest) {
            csbHoehe->enable();
        } else {
            csbHoehe->disable();
            berechnen();
        }
    }
}

void wgtFeuerraum15544::on_chbOval_toggled(bool an)
{
    grundofen15544().Oval = an;
    berechnen();
}

void wgtFeuerraum15544::on_chbLuftspalt_toggled(bool an)
{
    grundofen15544().Luftspalt = an;
    berechnen();
}

void wgtFeuerraum15544::on_rbHandwerklich_toggled(bool an)
{
    if (!an)
        return;
    // This choice is stored in grundofen, not in grundofen15544, and is the same field that
    // wgtFeuerraum reads.
    Projekt::instanz()->grundofen.AuswahlFeuerraum = 0;
    stackedWidgetArt->setCurrentWidget(pageInd);
}

void wgtFeuerraum15544::on_rbIndustriell_toggled(bool an)
{
    if (!an)
        return;
    Projekt::instanz()->grundofen.AuswahlFeuerraum = 1;
    stackedWidgetArt->setCurrentWidget(pageVor);
}

// --- Feuerraumtuer und Glasscheibe ---

void wgtFeuerraum15544::tuerZeigen()
{
    // The glass area is locked only if a door with a manufacturer is chosen and its area is
    // calculated; otherwise it can be typed. glasFlaeche() is shown instead of the stored
    // GSFlaecheWert because it covers both cases.
    const FeuerraumTuer &tuer = grundofen15544().tuer;
    labelTuer->setText(TuerListe::anzeige(tuer));
    if (!tuer.TuerHersteller.isEmpty() && tuer.rechneFlaeche)
        csbGSFlaeche->disable();
    else
        csbGSFlaeche->enable();
    csbGSFlaeche->setWert(tuer.glasFlaeche());
    csbGSFlaeche->setRechnerModus(!tuer.GSFlaecheString.isEmpty());
}

void wgtFeuerraum15544::on_toolButtonTuer_clicked()
{
    QString zeile;
    if (!TuerListe::waehlen(toolButtonTuer, &zeile))
        return;
    // Die Druckdaten der Tuer gehoeren zur Seite nach TR OL; hier nur die Scheibe.
    TuerListe::uebernehmen(zeile, grundofen15544().tuer, false);
    tuerZeigen();
    berechnen();
}

void wgtFeuerraum15544::slotRechner()
{
    FeuerraumTuer &tuer = grundofen15544().tuer;
    // A calculated glass area must not be replaced by the calculator, so the request ends before
    // the dialog opens.
    if (tuer.rechneFlaeche)
        return;
    // The calculator works in cm here, while the active surface on the page wgtFeuerraum uses m.
    dlgFlaechenRechner dlg(tuer.GSFlaecheString, this, QStringLiteral("cm"));
    if (SeitenDialog::ausfuehren(&dlg) == QDialog::Accepted) {
        tuer.GSFlaecheString = dlg.getFlaechen();
        tuer.GSFlaecheWert = dlg.getSumme();
        tuer.rechneFlaeche = false;
        csbGSFlaeche->setWert(tuer.GSFlaecheWert);
    }
    berechnen();
    focusNextPrevChild(true);
    csbGSFlaeche->setRechnerModus(!tuer.GSFlaecheString.isEmpty());
}

void wgtFeuerraum15544::languageChange()
{
    retranslateUi(this);
    // Needed after the retranslation because the door text comes from the project; it also
    // calculates again through on_chbOval_toggled().
    showDaten();
}

void wgtFeuerraum15544::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtFeuerraum15544::hideEvent(QHideEvent *e)
{
    // Minimising the window also hides the page, but as a spontaneous event, and must not report a
    // status.
    if (!e->spontaneous()) {
        // Fehlertext erst aus den Meldungen der letzten Brennraumpruefung,
        // dann die Zuege dazu (sonst haeuften sich alte Meldungen an).
        Grundofen15544 &g = grundofen15544();
        g.fehlerText();
        emit statusChanged(1, g.pruefen() ? 0 : 1);
    }
    QWidget::hideEvent(e);
}
