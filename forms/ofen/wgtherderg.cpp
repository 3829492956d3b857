#include "ofen/wgtherderg.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "ofen/ofenstutzen.h"
#include "ofenrechnung/berechnungfst.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "widgets/labeleventfilter.h"
#include "zuege/zuganzeige.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Bereich "von bis" ganzzahlig in das Textfeld einer Anzeige, leer ohne Wert
void herdBereichZeigen(combospinWgt *feld, double von, double bis, bool vorhanden)
{
    if (vorhanden)
        feld->textFeld()->setText(QStringLiteral("%1 bis %2").arg(QString::number(von, 'f', 0),
                                                                   QString::number(bis, 'f', 0)));
    else
        feld->clear();
}

} // namespace

wgtHerdErg::wgtHerdErg(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    filter = new labelEventFilter(this);
    filter->addLabel(lblFlaecheRost, QString(), QString(), true);
    connect(filter, &labelEventFilter::clicked, this, &wgtHerdErg::labelClickedSlot);
    for (combospinWgt *f : {csbFlaecheRostTat, csbLztat, csbDruckVerlustBrennraum, csbDruckVerlustTuer, csbAbm1,
                            csbAbm2})
        connect(f, &combospinWgt::wertChanged, this, &wgtHerdErg::slotWertChanged);
    csbAbm1->setBereich(wb::bereich(wb::HeStutzenAbm1));
    csbAbm2->setBereich(wb::bereich(wb::HeStutzenAbm2));
    // Die Eingaben der Seite nehmen die Grenzen, mit denen die Pruefung der
    // Datei sie beurteilt: ein Wert darueber wird im Feld rot, nicht erst
    // als "–" in jedem Ergebnis mit dem Grund auf einer anderen Seite.
    csbDruckVerlustBrennraum->setBereich(QStringLiteral("Herd"), QStringLiteral("dP_Brennraum"));
    csbDruckVerlustTuer->setBereich(QStringLiteral("Herd"), QStringLiteral("dP_Tuer"));
    csbFlaecheRostTat->setBereich(QStringLiteral("Herd"), QStringLiteral("FlaecheRost"));
    csbLztat->setBereich(QStringLiteral("Nachheizflaeche"), QStringLiteral("GesamtLaenge"));
}

void wgtHerdErg::showDaten()
{
    Projekt *p = Projekt::instanz();
    Herd &h = p->herd;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // 1. Schnellverfahren, Querschnitt vom ersten zum letzten Zug abnehmend
    if (nhf.ArtDerBerechnung != Nachheizflaeche::Vereinfacht)
        nhf.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    nhf.KonstanterZugQuer = false;
    // 2.
    csbDruckVerlustBrennraum->setWert(h.dP_Brennraum);
    csbDruckVerlustTuer->setWert(h.dP_Tuer);
    csbLztat->setWert(nhf.gesamtLaenge());
    // 3.
    if (h.FlaecheRost.fest)
        csbFlaecheRostTat->enable();
    else
        csbFlaecheRostTat->disable();
    filter->setGesperrt(lblFlaecheRost, !h.FlaecheRost.fest);
    // 4.
    zugUmlenkungenZeigen(this, nhf);
    // 5. Die Sichtbarkeit der zweiten Weite auch, wenn die Form schon gewaehlt war
    on_cbStutzenForm_currentIndexChanged(ofenStutzenFormWaehlen(this, h.StutzenForm));
    // 6.
    csbAbm1->setWert(h.StutzenAbm1);
    csbAbm2->setWert(h.StutzenAbm2);
    // 7.
    berechnen();
}

void wgtHerdErg::berechnen()
{
    Projekt *p = Projekt::instanz();
    Herd &h = p->herd;
    // Fehlt eine Eingabe oder ist eine unmoeglich, rechnet die Seite nichts
    // und zeigt kein Abgas, das wie gerechnet aussieht.
    const bool fehler = h.pruefen() || !Berechnung13384::feuerstaetteDateiMeldungen(*p).isEmpty();
    if (!fehler)
        berechnungFST.herdBerechnen();
    csbTab->setWertWenn(!fehler, h.Tab);
    csbMab->setWertWenn(!fehler, h.Mab);
    csbLuftbedarf->setWertWenn(!fehler, h.vlb);
    herdBereichZeigen(csbFlaecheRost, h.MinFlaecheRost, h.MaxFlaecheRost, h.MaxFlaecheRost > 0.0);
    // Die gerechnete Rostflaeche gibt es nur mit einer Rechnung; die
    // eingegebene bleibt stehen
    csbFlaecheRostTat->setWertWenn(!fehler || h.FlaecheRost.fest, h.FlaecheRost.wert);
    herdBereichZeigen(csbErsterZug, 0.9 * h.QuerschnittErsterZug, 1.1 * h.QuerschnittErsterZug,
                      h.QuerschnittErsterZug > 0.0);
    herdBereichZeigen(csbLetzterZug, 0.9 * h.QuerschnittLetzterZug, 1.1 * h.QuerschnittLetzterZug,
                      h.QuerschnittLetzterZug > 0.0);
    const double az = p->nachheizflaeche.zugquerschnitt();
    if (az > 0.0)
        csbAztat->setWert(az);
    else
        csbAztat->clear();
    widerstaendeBerechnen();
}

void wgtHerdErg::widerstaendeBerechnen()
{
    // Die Zugverluste folgen aus dem Abgasmassenstrom, den das Projekt hat
    // (mit einem Fehler der Eingaben der zuletzt gerechnete, nie einer aus
    // dem unmoeglichen Wert). Einen Wert der Datei, den der Herd nicht
    // nehmen konnte (die Tuer mit "nan", gelesen als 0), nimmt auch der
    // Druckverlust nicht: ohne ihn bleibt alles, wie es war.
    Projekt *p = Projekt::instanz();
    const bool datei = !Berechnung13384::feuerstaetteDateiMeldungen(*p).isEmpty();
    if (!datei)
        berechnungFST.herdZugWiderstand();
    zugWiderstaendeZeigen(this, p->nachheizflaeche);
    csbDruckVerlustZuege->setWert(p->nachheizflaeche.dpZuege);
    csbDp->setWertWenn(!datei, p->herd.DpGesamt);
}

void wgtHerdErg::slotWertChanged(double wert)
{
    Projekt *p = Projekt::instanz();
    Herd &h = p->herd;
    QObject *s = sender();
    if (s == csbFlaecheRostTat) {
        h.FlaecheRost.wert = wert;
        h.FlaecheRost.fest = true;
    } else if (s == csbLztat) {
        p->nachheizflaeche.GesamtLaenge = wert;
    } else if (s == csbDruckVerlustBrennraum) {
        h.dP_Brennraum = wert;
    } else if (s == csbDruckVerlustTuer) {
        h.dP_Tuer = wert;
    } else if (s == csbAbm1) {
        h.StutzenAbm1 = wert;
    } else if (s == csbAbm2) {
        h.StutzenAbm2 = wert;
    }
    berechnen();
}

void wgtHerdErg::labelClickedSlot(QObject *sender)
{
    if (sender != lblFlaecheRost)
        return;
    WertMitFlag &rost = Projekt::instanz()->herd.FlaecheRost;
    rost.fest = !rost.fest;
    if (rost.fest) {
        csbFlaecheRostTat->enable();
    } else {
        csbFlaecheRostTat->disable();
        berechnen();
    }
}

void wgtHerdErg::on_sb90Knick_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.Anzahl90Knick = n;
    widerstaendeBerechnen();
}

void wgtHerdErg::on_sb90Umlenkung_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.Anzahl90Umlenkung = n;
    widerstaendeBerechnen();
}

void wgtHerdErg::on_sb180Wende_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.Anzahl180Wende = n;
    widerstaendeBerechnen();
}

void wgtHerdErg::on_sbTStueck_valueChanged(int n)
{
    Projekt::instanz()->nachheizflaeche.AnzahlTStueck = n;
    widerstaendeBerechnen();
}

void wgtHerdErg::on_cbStutzenForm_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    Projekt::instanz()->herd.StutzenForm = index;
    ofenStutzenWeiteZeigen(this, index);
}

void wgtHerdErg::languageChange()
{
    retranslateUi(this);
    showDaten();
}

void wgtHerdErg::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtHerdErg::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        emit statusChanged(1, Projekt::instanz()->herd.pruefen() ? 0 : 1);
    QWidget::hideEvent(e);
}
