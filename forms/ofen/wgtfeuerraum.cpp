/*
 * Binds a form to the FeuerraumIndividuell record inside the project singleton; the page holds no
 * copy of the values. An edit is written to the record first, then berechnen() runs the check on
 * berechnungFST and zeigeErgebnisse() writes the results back into the fields. A WertMitFlag pairs
 * a number with fest, which says whether the user entered it, and clicking a label flips that flag
 * and locks or opens the field. grundofen.AuswahlFeuerraum decides whether this record or the
 * manufacturer's firebox applies. After a change of project or language, showDaten() rebuilds the
 * whole page from the record.
 */
#include "ofen/wgtfeuerraum.h"

#include "abgasanlage/katalogmodell.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofen/tuerliste.h"
#include "ofenrechnung/berechnungfst.h"
#include "rechner/dlgflaechenrechner.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/labeleventfilter.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QStyle>

namespace {

// Returns a reference, so an assignment through it changes the project at once; there is no later
// saving step.
FeuerraumIndividuell &handFeuerraum()
{
    return Projekt::instanz()->grundofen.feuerraumIndividuell;
}

const char *const hilfeTROL = "feuerstaette_feuerrraum_go_trol.html";
const char *const hilfeIndustrie = "feuerstaette_feuerrraum_go_industrie.html";

} // namespace

wgtFeuerraum::wgtFeuerraum(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    // Creates the child widgets and connects the on_<object>_<signal> slots by name. Everything
    // below needs the widgets, and renaming one in the form silently cuts off its slot.
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    filter = new labelEventFilter(this);
    for (QLabel *l : {tlBreite, tlTiefe, tlAbbrandzeit, tlLambda, tlHoehe, tlHoeheSeitenwand, tlHoeheGewoelbe, tlQN,
                      tlHeizflaeche})
        filter->addLabel(l, QString(), QString(), true);

    const QIcon info = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    labelInfoDpTuer->setPixmap(info.pixmap(16, 16));
    toolButtonBauart->setIcon(info);

    connect(filter, &labelEventFilter::clicked, this, &wgtFeuerraum::labelClickedSlot);
    // All eleven inputs share one slot that tells them apart by sender(). A field added here also
    // needs its branch in slotWertChanged(), otherwise its number is never stored.
    for (combospinWgt *f : {csbQN, csbHeizflaeche, csbBreite, csbTiefe, csbHoehe, csbHoeheGewoelbe,
                            csbHoeheSeitenwand, csbAbbrandzeit, csbLambda, csbLuftspalt, csbDpTuer})
        connect(f, &combospinWgt::wertChanged, this, &wgtFeuerraum::slotWertChanged);
    // This field does not stand alone with its calculator: the request arrives as rechnerSignal
    // and slotAOFlaechenRechner() opens the dialog and stores the result.
    csbHeizflaeche->eigenerRechner = true;
    connect(csbHeizflaeche, &combospinWgt::rechnerSignal, this, &wgtFeuerraum::slotAOFlaechenRechner);

    // Grenzen der Eingaben wie die Pruefung des Feuerraums
    csbQN->setBereich(wb::bereich(wb::GoQN));
    csbHeizflaeche->setBereich(wb::bereich(wb::GoAktiveOberflaeche));
    csbAbbrandzeit->setBereich(wb::bereich(wb::GoAbbrandzeit));
    csbLambda->setBereich(wb::bereich(wb::GoLambda));
    csbBreite->setBereich(wb::bereich(wb::GoBreite));
    csbTiefe->setBereich(wb::bereich(wb::GoTiefe));
    csbHoehe->setBereich(wb::bereich(wb::GoHoehe));
    csbHoeheSeitenwand->setBereich(QStringLiteral("Grundofen"), QStringLiteral("HoeheSeitenwand"));
    csbHoeheGewoelbe->setBereich(QStringLiteral("Grundofen"), QStringLiteral("HoeheGewoelbe"));
}

// Touches only the field. The flag in the record and the lock state of the label are kept in step
// by the callers.
void wgtFeuerraum::feldFreigeben(combospinWgt *feld, bool frei)
{
    if (frei)
        feld->enable();
    else
        feld->disable();
}

// Order matters: the vault is handled before the calculation because it can turn the height from
// an entry into a derived value, and the radio buttons come last because their slots may calculate
// again.
void wgtFeuerraum::showDaten()
{
    Projekt *p = Projekt::instanz();
    FeuerraumIndividuell &fr = handFeuerraum();

    // 1.
    // Werte, die eine Liste nicht kennt, stehen rot in einer Zusatzzeile
    Katalogmodell::gespeichertZeigen(cbBauart, fr.Bauart, tr("Bauart %1").arg(fr.Bauart), tr("nicht vorgesehen"));
    Katalogmodell::gespeichertZeigen(cbBrennstoff, fr.Brennstoff, tr("Brennstoff %1").arg(fr.Brennstoff),
                                     tr("nicht vorgesehen"));
    csbLuftspalt->setWert(fr.Luftspalt);
    {
        // Without the blocker setChecked() would run on_chbPrallplatte_toggled(), which writes the
        // record and the pressure fields while the page is still being filled.
        const QSignalBlocker sperre(chbPrallplatte);
        chbPrallplatte->setChecked(fr.Prallplatte);
    }
    // The same pair of numbers, 5.0 with the plate and 2.0 without, stands in
    // on_chbPrallplatte_toggled(); both places must change together.
    csbDpBrennraum->setWert(fr.Prallplatte ? 5.0 : 2.0);

    // 2. Eingabefelder nach den Kennungen "vom Benutzer"
    feldFreigeben(csbQN, fr.QN.fest);
    feldFreigeben(csbHeizflaeche, fr.AktiveOberflaeche.fest);
    // A non-empty string means that the area was put together in the area calculator, so the field
    // is shown in its calculator mode.
    csbHeizflaeche->setRechnerModus(!fr.AktiveOberflaecheString.isEmpty());
    feldFreigeben(csbBreite, fr.Breite.fest);
    feldFreigeben(csbTiefe, fr.Tiefe.fest);
    feldFreigeben(csbHoehe, fr.MittlereHoehe.fest);
    feldFreigeben(csbAbbrandzeit, fr.Abbrandzeit.fest);
    feldFreigeben(csbLambda, fr.Lambda.fest);
    feldFreigeben(csbHoeheGewoelbe, fr.HoeheGewoelbe.fest);
    feldFreigeben(csbHoeheSeitenwand, fr.HoeheSeitenwand.fest);
    // The label state is the negation of the flag: with QN.fest true and AktiveOberflaeche.fest
    // false, csbQN is open and tlQN unlocked, while csbHeizflaeche and tlHeizflaeche are locked.
    filter->setGesperrt(tlQN, !fr.QN.fest);
    filter->setGesperrt(tlHeizflaeche, !fr.AktiveOberflaeche.fest);
    filter->setGesperrt(tlBreite, !fr.Breite.fest);
    filter->setGesperrt(tlTiefe, !fr.Tiefe.fest);
    filter->setGesperrt(tlHoehe, !fr.MittlereHoehe.fest);
    filter->setGesperrt(tlAbbrandzeit, !fr.Abbrandzeit.fest);
    filter->setGesperrt(tlLambda, !fr.Lambda.fest);
    filter->setGesperrt(tlHoeheGewoelbe, !fr.HoeheGewoelbe.fest);
    filter->setGesperrt(tlHoeheSeitenwand, !fr.HoeheSeitenwand.fest);

    // 3. Aufteilung der Holzmenge erst ab TR OL 04/2010
    if (p->TROLVersion != 0) {
        tlAufteilung->show();
        cbAufteilung->show();
        Katalogmodell::gespeichertZeigen(cbAufteilung, fr.Aufteilung, tr("Aufteilung %1").arg(fr.Aufteilung),
                                         tr("nicht vorgesehen"));
        // The burning time can be seen only with Aufteilung 0. on_cbAufteilung_activated() applies
        // the same rule when the user changes the selection.
        tlAbbrandzeit->setVisible(fr.Aufteilung == 0);
        csbAbbrandzeit->setVisible(fr.Aufteilung == 0);
    } else {
        tlAufteilung->hide();
        cbAufteilung->hide();
        // For version 0 the burning time is shown whatever Aufteilung holds; the stored value
        // itself stays as it is.
        tlAbbrandzeit->show();
        csbAbbrandzeit->show();
    }

    // 4.
    labelTuer->setText(TuerListe::anzeige(fr.tuer));

    // 5. Gewoelbe, dann die Rechnung. Mit dem Herstellerfeuerraum rechnet
    // niemand den handwerklichen; das Zeigen laesst ihn dann, wie er ist.
    {
        // The toggled slot would calculate in every case, even when the manufacturer's firebox is
        // chosen, so the signal is held back and gewoelbeZeigen() is called directly.
        const QSignalBlocker sperre(chbGewoelbe);
        chbGewoelbe->setChecked(fr.Gewoelbe);
    }
    gewoelbeZeigen(fr.Gewoelbe);
    if (p->grundofen.AuswahlFeuerraum == 0)
        berechnen();
    else
        zeigeErgebnisse();

    // 6.
    wgtVorFrm->bimschvAusblenden();

    // 7.
    if (p->grundofen.AuswahlFeuerraum != 0) {
        // setChecked() emits toggled only if the state changes. If the button was checked already,
        // the slot does not run, so the help page has to be set here as well.
        rbIndustriell->setChecked(true);
        rbIndustriell->setFocus(Qt::OtherFocusReason);
        global->hilfeSeite = QString::fromLatin1(hilfeIndustrie);
    } else {
        rbHandwerklich->setChecked(true);
        rbHandwerklich->setFocus(Qt::OtherFocusReason);
        global->hilfeSeite = QString::fromLatin1(hilfeTROL);
    }
}

void wgtFeuerraum::berechnen()
{
    FeuerraumIndividuell &fr = handFeuerraum();
    // The limit is applied before the check, so the calculation reads the capped number: an
    // entered 60 is stored by slotWertChanged() and becomes 50.0 here, in the record and in the
    // field.
    if (fr.Luftspalt > 50.0) {
        fr.Luftspalt = 50.0;
        csbLuftspalt->setWert(50.0);
    }
    berechnungFST.feuerraumPruefen();
    zeigeErgebnisse();
}

// Shows the record without calculating, so showDaten() can use it while the manufacturer's firebox
// is selected. The fields are filled first, and those without a valid result are emptied
// afterwards.
void wgtFeuerraum::zeigeErgebnisse()
{
    Projekt *p = Projekt::instanz();
    FeuerraumIndividuell &fr = handFeuerraum();
    csbQN->setWert(fr.QN.wert);
    csbHeizflaeche->setWert(fr.AktiveOberflaeche.wert);
    csbAbbrandzeit->setWert(fr.Abbrandzeit.wert);
    csbLambda->setWert(fr.Lambda.wert);
    csbBMenge->setWert(fr.BrennstoffMenge);
    csbBDurchsatz->setWert(p->grundofen.brennstoffDurchsatz());
    csbBreite->setWert(fr.Breite.wert);
    csbTiefe->setWert(fr.Tiefe.wert);
    csbHoehe->setWert(fr.MittlereHoehe.wert);
    csbInnenFlaeche->setWert(fr.InnenFlaeche);
    csbBrennFlaeche->setWert(fr.BrennFlaeche);
    csbRostFlaeche->setWert(fr.RostFlaeche);
    csbAschenKastenV->setWert(fr.AschenKastenV);
    // Without a vault both fields are hidden and may keep old numbers; gewoelbeZeigen() fills them
    // again when the vault is switched on.
    if (fr.Gewoelbe) {
        csbHoeheGewoelbe->setWert(fr.HoeheGewoelbe.wert);
        csbHoeheSeitenwand->setWert(fr.HoeheSeitenwand.wert);
    }
    csbTemp->setWert(fr.Tab);
    csbMab->setWert(fr.Mab);
    csbVLB->setWert(fr.VLB);

    // Mit einer unmoeglichen Eingabe hat die Rechnung nichts ergeben: keine
    // Zahlen, die wie Ergebnisse aussehen, und die Meldung nennt die Eingabe.
    QString eingabe;
    const bool eingabeGut = fr.eingabenPruefen(eingabe, p->grundofen.abbrandzeitGilt());
    if (!eingabeGut) {
        // These nine fields are pure results and are emptied without looking at a flag.
        for (combospinWgt *f : {csbBMenge, csbBDurchsatz, csbInnenFlaeche, csbBrennFlaeche, csbRostFlaeche,
                                csbAschenKastenV, csbTemp, csbMab, csbVLB})
            f->setKeinWert();
        // Dimensions are emptied only if they were derived. With Breite.fest true and Tiefe.fest
        // false, the entered width stays visible for correction and the depth goes blank. Power
        // and active surface follow the same rule below.
        const QList<QPair<combospinWgt *, const WertMitFlag *>> masse = {
            {csbBreite, &fr.Breite}, {csbTiefe, &fr.Tiefe}, {csbHoehe, &fr.MittlereHoehe},
            {csbHoeheGewoelbe, &fr.HoeheGewoelbe}, {csbHoeheSeitenwand, &fr.HoeheSeitenwand}};
        for (const auto &m : masse)
            if (!m.second->fest)
                m.first->setKeinWert();
        if (!fr.QN.fest)
            csbQN->setKeinWert();
        if (!fr.AktiveOberflaeche.fest)
            csbHeizflaeche->setKeinWert();
    }

    // Der Tuerdruckverlust kommt aus den Tuerdaten oder vom Benutzer.
    csbDpTuer->setWert(fr.tuerDruckverlust());
    // The door loss can be typed only if it is not calculated from the door data; the information
    // icon appears in exactly that case.
    feldFreigeben(csbDpTuer, !fr.tuerDruckverlustBerechnet);
    labelInfoDpTuer->setVisible(!fr.tuerDruckverlustBerechnet);
    csbDpFeuerraum->setWert(fr.feuerraumDruckverlust());

    // Messages appear if a power is present or an input is impossible. With QN 0 and otherwise
    // possible inputs the label stays empty, so a page not yet filled in shows no complaints.
    tlFehler->setText(fr.QN.wert > 0.0 || !eingabeGut ? fr.meldungen.join(QLatin1Char('\n')) : QString());
}

// Stores the number in the record and then calculates. The field is found through sender(), so
// this slot has to be reached through a signal and not by a plain call.
void wgtFeuerraum::slotWertChanged(double d)
{
    FeuerraumIndividuell &fr = handFeuerraum();
    QObject *s = sender();
    // A typed number becomes the user's own value. Luftspalt and DpTuer carry no such flag and are
    // stored directly in the branches below.
    auto eingeben = [d](WertMitFlag &w) {
        w.wert = d;
        w.fest = true;
    };
    if (s == csbQN)
        eingeben(fr.QN);
    else if (s == csbHeizflaeche)
        eingeben(fr.AktiveOberflaeche);
    else if (s == csbAbbrandzeit)
        eingeben(fr.Abbrandzeit);
    else if (s == csbLambda)
        eingeben(fr.Lambda);
    else if (s == csbBreite)
        eingeben(fr.Breite);
    else if (s == csbTiefe)
        eingeben(fr.Tiefe);
    else if (s == csbHoehe)
        eingeben(fr.MittlereHoehe);
    else if (s == csbHoeheGewoelbe)
        eingeben(fr.HoeheGewoelbe);
    else if (s == csbHoeheSeitenwand)
        eingeben(fr.HoeheSeitenwand);
    else if (s == csbLuftspalt)
        fr.Luftspalt = d;
    else if (s == csbDpTuer)
        fr.DpTuer = d;
    berechnen();
}

// The parameter is the clicked label as sent by the filter; inside this method it hides
// QObject::sender().
void wgtFeuerraum::labelClickedSlot(QObject *sender)
{
    FeuerraumIndividuell &fr = handFeuerraum();
    // Leistung und aktive Oberflaeche: genau einer der beiden Werte ist
    // eingegeben, der andere berechnet. Kein Neurechnen.
    if (sender == tlQN || sender == tlHeizflaeche) {
        WertMitFlag &geklickt = sender == tlQN ? fr.QN : fr.AktiveOberflaeche;
        WertMitFlag &anderer = sender == tlQN ? fr.AktiveOberflaeche : fr.QN;
        // The old state is read before it is overwritten. With QN entered and the surface derived,
        // a click on tlQN gives alt = true, then QN.fest = false and AktiveOberflaeche.fest =
        // true. The flags differ after a click whatever they were before.
        const bool alt = geklickt.fest;
        geklickt.fest = !alt;
        anderer.fest = alt;
        feldFreigeben(csbQN, fr.QN.fest);
        feldFreigeben(csbHeizflaeche, fr.AktiveOberflaeche.fest);
        filter->setGesperrt(sender == tlQN ? tlHeizflaeche : tlQN, !anderer.fest);
        return;
    }
    WertMitFlag *w = nullptr;
    combospinWgt *feld = nullptr;
    if (sender == tlBreite) {
        w = &fr.Breite;
        feld = csbBreite;
    } else if (sender == tlTiefe) {
        w = &fr.Tiefe;
        feld = csbTiefe;
    } else if (sender == tlHoehe) {
        w = &fr.MittlereHoehe;
        feld = csbHoehe;
    } else if (sender == tlHoeheGewoelbe) {
        w = &fr.HoeheGewoelbe;
        feld = csbHoeheGewoelbe;
    } else if (sender == tlHoeheSeitenwand) {
        w = &fr.HoeheSeitenwand;
        feld = csbHoeheSeitenwand;
    } else if (sender == tlAbbrandzeit) {
        w = &fr.Abbrandzeit;
        feld = csbAbbrandzeit;
    } else if (sender == tlLambda) {
        w = &fr.Lambda;
        feld = csbLambda;
    }
    if (!w)
        return;
    // Opening a field keeps its present number as the starting value and needs no calculation.
    // Giving it back does, because the number is then to be derived from the others.
    w->fest = !w->fest;
    feldFreigeben(feld, w->fest);
    if (!w->fest)
        berechnen();
}

void wgtFeuerraum::on_chbGewoelbe_toggled(bool an)
{
    // Must come before the calculation: it stores the vault flag and can withdraw the entered
    // height, and both belong to the input.
    gewoelbeZeigen(an);
    berechnen();
}

void wgtFeuerraum::gewoelbeZeigen(bool an)
{
    FeuerraumIndividuell &fr = handFeuerraum();
    fr.Gewoelbe = an;
    for (QWidget *w : std::initializer_list<QWidget *>{csbHoeheGewoelbe, tlHoeheGewoelbe, csbHoeheSeitenwand,
                                                       tlHoeheSeitenwand})
        w->setVisible(an);
    if (an) {
        // Mit Gewoelbe ist die Hoehe eine berechnete mittlere Hoehe.
        csbHoeheGewoelbe->setWert(fr.HoeheGewoelbe.wert);
        csbHoeheSeitenwand->setWert(fr.HoeheSeitenwand.wert);
        // With a vault the label is taken out of the filter, so a click can no longer turn the
        // derived mean height into an entry. The flag is cleared as well, so after the vault is
        // removed the height stays locked until its label is clicked.
        filter->removeLabel(tlHoehe);
        fr.MittlereHoehe.fest = false;
        csbHoehe->disable();
        tlHoehe->setText(tr("mittlere Feuerraumhöhe"));
    } else {
        // This also runs for a label that is already registered, as on each showDaten() without a
        // vault. The lock state is set afterwards from the flag.
        filter->addLabel(tlHoehe, QString(), QString(), true);
        feldFreigeben(csbHoehe, fr.MittlereHoehe.fest);
        filter->setGesperrt(tlHoehe, !fr.MittlereHoehe.fest);
        tlHoehe->setText(tr("Feuerraumhöhe"));
    }
}

// activated comes only from a choice by the user, not from setting the index in code, so showing
// the stored value in showDaten() does not lead here. The index itself is the stored code.
void wgtFeuerraum::on_cbAufteilung_activated(int index)
{
    handFeuerraum().Aufteilung = index;
    tlAbbrandzeit->setVisible(index == 0);
    csbAbbrandzeit->setVisible(index == 0);
    berechnen();
}

// Stores the flag before feuerraumDruckverlust() is asked again. Only the two pressure fields are
// refreshed; the firebox check does not run.
void wgtFeuerraum::on_chbPrallplatte_toggled(bool an)
{
    FeuerraumIndividuell &fr = handFeuerraum();
    fr.Prallplatte = an;
    csbDpBrennraum->setWert(an ? 5.0 : 2.0);
    csbDpFeuerraum->setWert(fr.feuerraumDruckverlust());
}

// The type of construction is kept in two records, so both are written before the calculation.
void wgtFeuerraum::on_cbBauart_activated(int was)
{
    handFeuerraum().Bauart = was;
    Projekt::instanz()->nachheizflaeche.Bauart = was;
    berechnen();
}

void wgtFeuerraum::on_cbBrennstoff_activated(int was)
{
    handFeuerraum().Brennstoff = was;
    berechnen();
}

void wgtFeuerraum::on_rbHandwerklich_toggled(bool an)
{
    // Switching the radio buttons fires toggled for both of them; the one being switched off has
    // nothing to do.
    if (!an)
        return;
    Projekt::instanz()->grundofen.AuswahlFeuerraum = 0;
    stackedWidgetArt->setCurrentWidget(pageInd);
    // showDaten() leaves out the calculation while the manufacturer's firebox is chosen, so it is
    // made up for here on the way back.
    berechnen();
    global->hilfeSeite = QString::fromLatin1(hilfeTROL);
}

void wgtFeuerraum::on_rbIndustriell_toggled(bool an)
{
    if (!an)
        return;
    // No calculation follows: the hand-built firebox keeps its last values for a later switch
    // back.
    Projekt::instanz()->grundofen.AuswahlFeuerraum = 1;
    stackedWidgetArt->setCurrentWidget(pageVor);
    global->hilfeSeite = QString::fromLatin1(hilfeIndustrie);
}

void wgtFeuerraum::on_toolButtonTuer_clicked()
{
    QString zeile;
    if (!TuerListe::waehlen(toolButtonTuer, &zeile))
        return;
    FeuerraumTuer &tuer = handFeuerraum().tuer;
    // Here the pressure data of the door are taken over along with the pane; a cancelled selection
    // has returned before this and left the old door in place.
    TuerListe::uebernehmen(zeile, tuer, true);
    labelTuer->setText(TuerListe::anzeige(tuer));
    berechnen();
}

void wgtFeuerraum::slotAOFlaechenRechner()
{
    FeuerraumIndividuell &fr = handFeuerraum();
    dlgFlaechenRechner dlg(fr.AktiveOberflaecheString, this, QStringLiteral("m"));
    if (SeitenDialog::ausfuehren(&dlg) == QDialog::Accepted) {
        // Sum and list of partial areas are stored together, so the calculator opens with the same
        // parts next time. A cancelled dialog leaves the surface, its flag and the list untouched.
        fr.AktiveOberflaeche.wert = dlg.getSumme();
        fr.AktiveOberflaecheString = dlg.getFlaechen();
        fr.AktiveOberflaeche.fest = true;
        berechnen();
    }
    focusNextPrevChild(true);
    csbHeizflaeche->setRechnerModus(!fr.AktiveOberflaecheString.isEmpty());
}

void wgtFeuerraum::on_toolButtonBauart_clicked()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("gkobauart.html"));
}

void wgtFeuerraum::languageChange()
{
    // Die Form setzt auch die Texte zurueck, die die Seite aus dem Projekt
    // bildet (Tuer, Hinweise, Hoehe mit Gewoelbe): neu zeigen.
    retranslateUi(this);
    showDaten();
}

void wgtFeuerraum::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter moves to the next field like Tab, and with Shift to the previous one.
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtFeuerraum::hideEvent(QHideEvent *e)
{
    // Spontaneous events come from the window system, for instance on minimising; the page has not
    // been left then. Otherwise status 0 reports a passed check and 1 a failed one.
    if (!e->spontaneous())
        emit statusChanged(1, Projekt::instanz()->grundofen.pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
