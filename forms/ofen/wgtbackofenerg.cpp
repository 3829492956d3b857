#include "ofen/wgtbackofenerg.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofen/ofenstutzen.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "zuege/zuganzeige.h"

#include <QHideEvent>
#include <QKeyEvent>

wgtBackofenErg::wgtBackofenErg(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    for (combospinWgt *f : {csbAbm1, csbAbm2, csbLztat, csbAztat, csbDpTuer, csbDpBackraum})
        connect(f, &combospinWgt::wertChanged, this, &wgtBackofenErg::slotWertChanged);
    csbAbm1->setBereich(wb::bereich(wb::BoStutzenAbm1));
    csbAbm2->setBereich(wb::bereich(wb::BoStutzenAbm2));
    // Die Eingaben der Seite mit den Grenzen der Pruefung der Datei
    csbDpTuer->setBereich(QStringLiteral("Backofen"), QStringLiteral("DpTuer"));
    csbDpBackraum->setBereich(QStringLiteral("Backofen"), QStringLiteral("DpBackraum"));
    csbLztat->setBereich(QStringLiteral("Nachheizflaeche"), QStringLiteral("GesamtLaenge"));
    csbAztat->setBereich(QStringLiteral("Nachheizflaeche"), QStringLiteral("Aztat"));
}

void wgtBackofenErg::showDaten()
{
    Projekt *p = Projekt::instanz();
    Backofen &b = p->backofen;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // 1. Schnellverfahren mit gleichbleibendem Querschnitt
    if (nhf.ArtDerBerechnung != Nachheizflaeche::Vereinfacht)
        nhf.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    nhf.KonstanterZugQuer = true;
    // 2. Die Sichtbarkeit der zweiten Weite auch, wenn die Form schon gewaehlt war
    on_cbStutzenForm_currentIndexChanged(ofenStutzenFormWaehlen(this, b.StutzenForm));
    // 3.-5.
    csbAbm1->setWert(b.StutzenAbm1);
    csbAbm2->setWert(b.StutzenAbm2);
    csbLztat->setWert(nhf.gesamtLaenge());
    csbAztat->setWert(nhf.Aztat);
    csbDpTuer->setWert(b.DpTuer);
    csbDpBackraum->setWert(b.DpBackraum);
    // 6.
    zugUmlenkungenZeigen(this, nhf);
    // 7.
    berechnen();
}

void wgtBackofenErg::berechnen()
{
    Backofen &b = Projekt::instanz()->backofen;
    // Fehlt eine Eingabe oder ist eine unmoeglich, rechnet die Seite nichts
    // und zeigt kein Abgas, das wie gerechnet aussieht.
    const bool fehler = b.pruefen() || !Berechnung13384::feuerstaetteDateiMeldungen(*Projekt::instanz()).isEmpty();
    if (!fehler)
        berechnungFST.backofenBerechnen();
    csbTab->setWertWenn(!fehler, b.Tab);
    csbMab->setWertWenn(!fehler, b.Mab);
    csbLuftbedarf->setWertWenn(!fehler, b.VLB);
    widerstaendeBerechnen();
}

void wgtBackofenErg::widerstaendeBerechnen()
{
    // Die Zugverluste folgen aus dem Abgasmassenstrom, den das Projekt hat
    // (mit einem Fehler der Eingaben der zuletzt gerechnete, nie einer aus
    // dem unmoeglichen Wert). Einen Wert der Datei, den der Backofen nicht
    // nehmen konnte (die Tuer mit "inf", gelesen als 0), nimmt auch der
    // Druckverlust nicht: ohne ihn bleibt alles, wie es war.
    Projekt *p = Projekt::instanz();
    const bool datei = !Berechnung13384::feuerstaetteDateiMeldungen(*p).isEmpty();
    if (!datei)
        berechnungFST.backofenZugWiderstand();
    zugWiderstaendeZeigen(this, p->nachheizflaeche);
    csbDruckVerlustZuege->setWert(p->nachheizflaeche.dpZuege);
    csbDp->setWertWenn(!datei, p->backofen.DpGesamt);
}

void wgtBackofenErg::slotWertChanged(double wert)
{
    Projekt *p = Projekt::instanz();
    Backofen &b = p->backofen;
    QObject *s = sender();
    if (s == csbAbm1) b.StutzenAbm1 = wert;
    else if (s == csbAbm2) b.StutzenAbm2 = wert;
    else if (s == csbLztat) p->nachheizflaeche.GesamtLaenge = wert;
    else if (s == csbAztat) p->nachheizflaeche.Aztat = wert;
    else if (s == csbDpTuer) b.DpTuer = wert;
    else if (s == csbDpBackraum) b.DpBackraum = wert;
    berechnen();
}

void wgtBackofenErg::on_cbStutzenForm_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    Projekt::instanz()->backofen.StutzenForm = index;
    ofenStutzenWeiteZeigen(this, index);
}

void wgtBackofenErg::on_sb90Knick_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.Anzahl90Knick = n;
    widerstaendeBerechnen();
}

void wgtBackofenErg::on_sb90Umlenkung_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.Anzahl90Umlenkung = n;
    widerstaendeBerechnen();
}

void wgtBackofenErg::on_sb180Wende_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.Anzahl180Wende = n;
    widerstaendeBerechnen();
}

void wgtBackofenErg::on_sbTStueck_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.AnzahlTStueck = n;
    widerstaendeBerechnen();
}

void wgtBackofenErg::languageChange()
{
    retranslateUi(this);
    showDaten();
}

void wgtBackofenErg::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtBackofenErg::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        emit statusChanged(1, Projekt::instanz()->backofen.pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
