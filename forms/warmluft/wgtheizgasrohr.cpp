/*
 * Edits the project's two flue pipe records with one set of code: a pipe number, 1 or 2, selects
 * the widgets through felder and the record through rohr. showDaten copies the records into the
 * widgets; after that the slots write each change straight back, so the page holds no copy of its
 * own. Without ceramic flues (keinkz) only record 2 is shown. When the program hides the page,
 * hideEvent checks the pipes and reports the outcome with statusChanged.
 */
#include "warmluft/wgtheizgasrohr.h"

#include "abgasanlage/katalogmodell.h"
#include "datensaetze/heizgasrohr.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

#include <QHideEvent>
#include <QKeyEvent>

namespace {
// Schichtaufbau-Dialog: Verwendung Heizgasrohr
constexpr int aufbauHeizgasrohr = 5;
// Einzelwiderstaende des Katalogs fuer Heizgasrohre
constexpr int filterHeizgasrohr = 5;

QString heizgasrohrAufbauText(const QString &aufbau)
{
    const QString text = aufbauText(aufbau, QStringLiteral("\n"));
    return text.isEmpty() ? wgtHeizgasrohr::tr("nicht definiert") : text;
}
} // namespace

wgtHeizgasrohr::wgtHeizgasrohr(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    Q_INIT_RESOURCE(widgets);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    for (wgtWiderstaende *w : { pWgtWiderstaende1, pWgtWiderstaende2 }) {
        w->setFilter(filterHeizgasrohr);
        w->tlSum->show();
        w->tlSumZeta->show();
    }
    // One slot serves these eight fields and tells them apart by sender(), so a new field needs an
    // entry here and a branch in slotWertChanged.
    for (combospinWgt *f : { csbAbm1HGR1, csbAbm2HGR1, csbHGR1Laenge, csbHGR1Hoehe,
                             csbAbm1HGR2, csbAbm2HGR2, csbHGR2Laenge, csbHGR2Hoehe })
        connect(f, &combospinWgt::wertChanged, this, &wgtHeizgasrohr::slotWertChanged);
    // Grenzen wie die Pruefung des Heizgasrohrs
    for (int nummer : {1, 2}) {
        const RohrFelder f = felder(nummer);
        f.abm1->setBereich(wb::bereich(wb::HgrAbm1));
        f.abm2->setBereich(wb::bereich(wb::HgrAbm2));
        f.laenge->setBereich(wb::bereich(wb::HgrLaenge));
        f.hoehe->setBereich(wb::bereich(wb::HgrHoehe));
    }
}

// Any number other than 1 yields pipe 2. The values must follow the member order of RohrFelder:
// neighbours often share a type, so a swap would still compile.
wgtHeizgasrohr::RohrFelder wgtHeizgasrohr::felder(int nummer)
{
    if (nummer == 1)
        return { rbHGR1Vorhanden, rbHGR1NichtVorhanden, gbHGR1, tlHGR1Aufbau, cbFormHGR1, tlAbm1HGR1,
                 csbAbm1HGR1, tlAbm2HGR1, csbAbm2HGR1, csbHGR1Laenge, csbHGR1Hoehe, pWgtWiderstaende1 };
    return { rbHGR2Vorhanden, rbHGR2NichtVorhanden, gbHGR2, tlHGR2Aufbau, cbFormHGR2, tlAbm1HGR2,
             csbAbm1HGR2, tlAbm2HGR2, csbAbm2HGR2, csbHGR2Laenge, csbHGR2Hoehe, pWgtWiderstaende2 };
}

Heizgasrohr &wgtHeizgasrohr::rohr(int nummer)
{
    Projekt *p = Projekt::instanz();
    return nummer == 1 ? p->heizgasrohr1 : p->heizgasrohr2;
}

void wgtHeizgasrohr::showDaten()
{
    // Ein Einsatz ohne keramische Zuege ("keinkz") hat nur ein Rohr: den
    // zweiten Datensatz, hier ohne Nummer.
    if (Projekt::instanz()->waermeerzeuger.keinkz) {
        gbHGREins->hide();
        labelHGR2->setText(tr("Heizgasrohr"));
    } else {
        gbHGREins->show();
        labelHGR2->setText(tr("Heizgasrohr 2"));
        rohrZeigen(1);
    }
    rohrZeigen(2);
}

void wgtHeizgasrohr::rohrZeigen(int nummer)
{
    const Heizgasrohr &r = rohr(nummer);
    const RohrFelder f = felder(nummer);
    // setChecked does not emit clicked, so showing the state does not run the slots that write it.
    if (r.vorhanden)
        f.vorhanden->setChecked(true);
    else
        f.nichtVorhanden->setChecked(true);
    {
        // Nur zeigen: die Auswahl schreibt hier nichts zurueck (auch keine
        // Form ausserhalb der Liste als -1).
        const QSignalBlocker sperre(f.form);
        // With four entries in the list, form 3 selects the last one, while form 4 gives -1 and
        // the record keeps its 4.
        f.form->setCurrentIndex(r.form >= 0 && r.form < f.form->count() ? r.form : -1);
    }
    // The blocked signal does not reach the slot that otherwise sets the labels, so they are set
    // here, from the stored form.
    formBeschriften(nummer, r.form);
    f.abm1->setWert(r.abm1);
    f.abm2->setWert(r.abm2);
    f.laenge->setWert(r.laenge);
    f.hoehe->setWert(r.hoehe);
    f.aufbau->setText(heizgasrohrAufbauText(r.aufbau));
    // The editor gets a function instead of a pointer, so the record is looked up in the project
    // at each call.
    f.widerstaende->bindeEinzelWiderstaende([nummer] { return &rohr(nummer).widerstaende; });
    f.gruppe->setVisible(r.vorhanden);
    f.widerstaende->setEnabled(r.vorhanden);
}

// Forms 0 and 1 need one dimension, 2 and 3 need two. Hiding the second field leaves abm2 in the
// record, so the value is still there when the form changes back. For other values, such as -1,
// labels and visibility stay as they were.
void wgtHeizgasrohr::formBeschriften(int nummer, int form)
{
    const RohrFelder f = felder(nummer);
    switch (form) {
    case 0:
        f.abm1Label->setText(tr("Durchmesser"));
        f.abm2Label->hide();
        f.abm2->hide();
        break;
    case 1:
        f.abm1Label->setText(tr("lichte Weite"));
        f.abm2Label->hide();
        f.abm2->hide();
        break;
    case 2:
    case 3:
        f.abm1Label->setText(tr("lichte Weite 1"));
        f.abm2Label->show();
        f.abm2->show();
        break;
    default:
        break;
    }
}

void wgtHeizgasrohr::on_cbFormHGR1_currentIndexChanged(int index)
{
    rohr(1).form = index;
    formBeschriften(1, index);
}

void wgtHeizgasrohr::on_cbFormHGR2_currentIndexChanged(int index)
{
    rohr(2).form = index;
    formBeschriften(2, index);
}

// Switching a pipe off only clears its flag; dimensions, layers and resistances stay in the record
// for when it is switched on again.
void wgtHeizgasrohr::vorhandenSetzen(int nummer, bool an)
{
    rohr(nummer).vorhanden = an;
    const RohrFelder f = felder(nummer);
    f.gruppe->setVisible(an);
    // Der Widerstandseditor bleibt sichtbar, nur gesperrt.
    f.widerstaende->setEnabled(an);
}

void wgtHeizgasrohr::on_rbHGR1Vorhanden_clicked(bool)
{
    vorhandenSetzen(1, true);
}

void wgtHeizgasrohr::on_rbHGR1NichtVorhanden_clicked(bool)
{
    vorhandenSetzen(1, false);
}

void wgtHeizgasrohr::on_rbHGR2Vorhanden_clicked(bool)
{
    vorhandenSetzen(2, true);
}

void wgtHeizgasrohr::on_rbHGR2NichtVorhanden_clicked(bool)
{
    vorhandenSetzen(2, false);
}

void wgtHeizgasrohr::aufbauBearbeiten(int nummer)
{
    // The dialog works on a copy, so the record stays as it was if the dialog returns false.
    QString kopie = rohr(nummer).aufbau;
    if (!SeitenDialog::schichtenBearbeiten(aufbauHeizgasrohr, &kopie))
        return;
    rohr(nummer).aufbau = kopie;
    felder(nummer).aufbau->setText(heizgasrohrAufbauText(kopie));
}

void wgtHeizgasrohr::on_pbHGR1Aufbau_clicked()
{
    aufbauBearbeiten(1);
}

void wgtHeizgasrohr::on_pbHGR2Aufbau_clicked()
{
    aufbauBearbeiten(2);
}

void wgtHeizgasrohr::slotWertChanged(double d)
{
    QObject *s = sender();
    Projekt *p = Projekt::instanz();
    Heizgasrohr &r1 = p->heizgasrohr1;
    Heizgasrohr &r2 = p->heizgasrohr2;
    if (s == csbAbm1HGR1)
        r1.abm1 = d;
    else if (s == csbAbm2HGR1)
        r1.abm2 = d;
    else if (s == csbHGR1Laenge)
        r1.laenge = d;
    else if (s == csbHGR1Hoehe)
        r1.hoehe = d;
    else if (s == csbAbm1HGR2)
        r2.abm1 = d;
    else if (s == csbAbm2HGR2)
        r2.abm2 = d;
    else if (s == csbHGR2Laenge)
        r2.laenge = d;
    else if (s == csbHGR2Hoehe)
        r2.hoehe = d;
}

void wgtHeizgasrohr::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtHeizgasrohr::hideEvent(QHideEvent *e)
{
    // Spontaneous hide events come from the window system, for example on minimising, and do not
    // mean that the user has left the page.
    if (!e->spontaneous()) {
        // Bei "keinkz" ist Rohr 1 verborgen und wird nicht gerechnet: es
        // darf die Seite nicht als unvollstaendig melden.
        Projekt *p = Projekt::instanz();
        // A true result of pruefen counts as incomplete, hence the negation. If pipe 1 fails, pipe
        // 2 is no longer checked and status 0 is sent; with keinkz pipe 1 is skipped and pipe 2
        // alone decides.
        bool gut = p->waermeerzeuger.keinkz || !p->heizgasrohr1.pruefen();
        if (gut)
            gut = !p->heizgasrohr2.pruefen();
        emit statusChanged(1, gut ? 1 : 0);
    }
    QWidget::hideEvent(e);
}

void wgtHeizgasrohr::languageChange()
{
    retranslateUi(this);
}
