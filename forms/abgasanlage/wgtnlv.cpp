#include "abgasanlage/wgtnlv.h"

#include "abgasanlage/katalogmodell.h"
#include "kern/hilfsfunktione.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

wgtNlv::wgtNlv(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    csbbeta->disable();
    csbTempNL->setBereich(wb::bereich(wb::NlvTNL));
    csbrelF->setBereich(wb::bereich(wb::NlvRelFeuchte));
    csbEinstdr->setBereich(wb::bereich(wb::NlvA0min));
    connect(cbGruppe, QOverload<int>::of(&QComboBox::activated), this, &wgtNlv::slotGruppeAuswahl);
    for (combospinWgt *f : { csbbeta, csbTempNL, csbEinstdr, csbrelF })
        connect(f, &combospinWgt::wertChanged, this, &wgtNlv::slotWertChanged);
    connect(cbPosNLV, QOverload<int>::of(&QComboBox::activated), this, &wgtNlv::slotPosChanged);
}

void wgtNlv::showDaten()
{
    Projekt *p = Projekt::instanz();
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    const QScopedValueRollback<bool> zeigen(zeigt, true);

    // 1.
    csbTempNL->setWert(nlv.tNL);
    csbrelF->setWert(nlv.relFeuchte);
    csbEinstdr->setWert(nlv.a0min);
    csbbeta->setWert(p->normVorgaben.Beta);

    // 2. Orte, die die Abschnitte zulassen
    const bool imSchornstein = p->vorhandenNLV == 2;
    cbPosNLV->clear();
    if (imSchornstein) {
        cbPosNLV->addItem(tr("Abgasanlage unterhalb der Abgaseinführung"));
        cbPosNLV->addItem(tr("Abgasanlage oberhalb der Abgaseinführung"));
        for (int k = 2; k <= p->anzSchAbsch; ++k)
            cbPosNLV->addItem(tr("zwischen Abschnitt %1 und %2 Abgasanlage").arg(k - 1).arg(k));
    } else {
        cbPosNLV->addItem(tr("hinter Feuerstätte"));
        for (int k = 1; k <= p->anzVSAbsch - 1; ++k)
            cbPosNLV->addItem(tr("zwischen Abschnitt %1 und %2 Verbindungsstück").arg(k).arg(k + 1));
    }

    // 3. gespeicherter Ort -> Eintrag; ein Ort, den die Abschnitte nicht
    // (mehr) haben, wird genannt und markiert, bis der Anwender waehlt
    const int index = posGespeichert();
    const QString ort = imSchornstein
                            ? tr("zwischen Abschnitt %1 und %2 Abgasanlage").arg(nlv.Pos).arg(nlv.Pos + 1)
                            : tr("zwischen Abschnitt %1 und %2 Verbindungsstück").arg(nlv.Pos).arg(nlv.Pos + 1);
    Katalogmodell::gespeichertZeigen(cbPosNLV, index, nlv.Pos < 0 ? tr("Ort %1").arg(nlv.Pos) : ort,
                                     tr("Abschnitt fehlt"));

    // 4.-6.
    slotPosChanged(imSchornstein ? (nlv.Pos >= 1 ? nlv.Pos + 1 : (nlv.Unterhalb ? 0 : 1)) : nlv.Pos);
    if (!nlv.GruppeSetzen) {
        const int gr = gruppeGespeichert();
        cbGruppe->setCurrentIndex(gr);
        slotGruppeAuswahl(gr);
    }
    cbPosNLV->setFocus(Qt::OtherFocusReason);
}

int wgtNlv::posGespeichert() const
{
    const Projekt *p = Projekt::instanz();
    const Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    if (nlv.Pos < 0)
        return -1;
    int index = nlv.Pos;
    if (p->vorhandenNLV == 2)
        index = nlv.Pos >= 1 ? nlv.Pos + 1 : (nlv.Unterhalb ? 0 : 1);
    const int eintraege = cbPosNLV->count() - (Katalogmodell::hatZusatz(cbPosNLV) ? 1 : 0);
    return index < eintraege ? index : -1;
}

int wgtNlv::gruppeGespeichert() const
{
    const Nebenluftvorrichtung &nlv = Projekt::instanz()->nebenluftvorrichtung;
    // (eine Gruppe ausserhalb der Tafel nimmt die Rechnung als die naechste)
    return nlv.GruppeSetzen ? empfohlen : qBound(0, nlv.Gruppe, Nebenluftvorrichtung::anzahlGruppen - 1);
}

void wgtNlv::slotPosChanged(int pos)
{
    Projekt *p = Projekt::instanz();
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    if (pos < 0)
        return;
    // Der gezeigte Ort noch einmal gewaehlt: er gilt schon, die Empfehlung
    // bleibt, wie sie ist
    if (!zeigt && Katalogmodell::nurBestaetigt(pos, posGespeichert()))
        return;

    // 1.-2.
    if (p->vorhandenNLV == 2) {
        const bool unterhalb = pos == 0;
        if (!unterhalb)
            --pos;
        if (!zeigt)
            nlv.Unterhalb = unterhalb;
    }
    if (!zeigt)
        nlv.Pos = pos;
    emit posChanged();

    // 3.-6. Die Gruppe, die die Rechnung an diesem Ort nimmt: nach Querschnitt
    // und Wand des Abschnitts, durch den das Abgas dort stroemt (beim
    // Schornstein mit Einsatzrohr das Rohr, nicht der Schacht)
    const int i = Berechnung13384::vorlauf(*p).nlvGruppe;
    empfohlen = i;
    if (!zeigt)
        nlv.empfGruppe = i;
    tlEmpfGruppe->setText(tr("Gruppe %1").arg(i + 1));
    if (nlv.GruppeSetzen) {
        if (!zeigt)
            nlv.Gruppe = i;
        cbGruppe->setCurrentIndex(i);
        slotGruppeAuswahl(i);
    }
}

void wgtNlv::slotGruppeAuswahl(int gr)
{
    if (gr < 0 || gr >= Nebenluftvorrichtung::anzahlGruppen)
        return;
    Nebenluftvorrichtung &nlv = Projekt::instanz()->nebenluftvorrichtung;
    if (!zeigt && sender() == cbGruppe && Katalogmodell::nurBestaetigt(gr, gruppeGespeichert()))
        return;
    if (!zeigt) {
        nlv.Gruppe = gr;
        nlv.GruppeSetzen = gr == nlv.empfGruppe;
    }
    tla1->setText(zahlAnzeige(Nebenluftvorrichtung::kennwertA1(gr)));
    tla2->setText(zahlAnzeige(Nebenluftvorrichtung::kennwertA2(gr)));
    // Kennlinie der Gruppe neu zeichnen
    kennlNLV->setGruppe(gr);
}

void wgtNlv::slotWertChanged(double d)
{
    Projekt *p = Projekt::instanz();
    Nebenluftvorrichtung &nlv = p->nebenluftvorrichtung;
    QObject *s = sender();
    if (s == csbTempNL) nlv.tNL = d;
    else if (s == csbrelF) nlv.relFeuchte = d;
    else if (s == csbbeta) p->normVorgaben.Beta = d;
    else if (s == csbEinstdr) nlv.a0min = d;
}

void wgtNlv::languageChange()
{
    retranslateUi(this);
}

void wgtNlv::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}
