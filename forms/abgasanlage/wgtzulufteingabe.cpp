/*
 * Edits an air supply line section by section and shows the calculated results for the current
 * one. The line is the project's own or one handed in through setLuftleitung; luftleitung() and
 * abschnitt() look it up on each use. Showing runs from showLuftleitung through slotArt to
 * showAbschnitt, which reuses the slots for shape and roughness to arrange the fields. The flag
 * schreiben is false meanwhile, so those slots do not store what they display. User input takes
 * the same slots with schreiben true, and each stored change ends in Berechnung.
 */
#include "abgasanlage/wgtzulufteingabe.h"
#include "kern/hilfsfunktione.h"
#include "abgasanlage/katalogmodell.h"

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/luftleitung.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

// Zahl mit festen Nachkommastellen, Punkt als Dezimalzeichen
QString fest(double d, int stellen)
{
    return zahlAnzeige(d, 'f', stellen);
}

// Luft-Abgas-Systeme (Bauart 2..5) rechnen ihre Zuluft selbst
bool istLAS(const Projekt *p)
{
    return p->schornstein.Bauart >= 2 && p->schornstein.Bauart <= 5;
}

} // namespace

wgtZuluftEingabe::wgtZuluftEingabe(QWidget *parent)
    : QWidget(parent), leitung(nullptr), fremdeLeitung(false), abschnittNr(0), schreiben(true)
{
    Q_INIT_RESOURCE(leitung);
    setupUi(this);
    const std::pair<combospinWgt *, wb::Id> bereiche[] = {
        {csbAbm1, wb::ZLSeite1}, {csbAbm2, wb::ZLSeite2}, {csbAbm1InnenA, wb::ZLSeite1InnenA},
        {csbAbm2InnenA, wb::ZLSeite2InnenA}, {csbLaenge, wb::ZLLaenge}, {csbHoehe, wb::ZLHoehe},
    };
    // Each field gets its permitted range before its signal is connected further down.
    for (const auto &b : bereiche)
        b.first->setBereich(wb::bereich(b.second));

    widgetAnzahl->hide();
    tbAbschnitt3->hide();
    tbAbschnitt4->hide();
    tbAbschnitt5->hide();
    tlAbm2->hide();
    csbAbm2->hide();

    cbRauhigkeit->clear();
    for (int i = 0; i < anzahlRauhigkeiten; ++i)
        cbRauhigkeit->addItem(rauhigkeitBezeichnungen[i]);

    const QFontMetrics fm(font());
    tlRauhigkeit->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("0.0015")) + 4);
    tlAbm1->setMinimumWidth(fm.horizontalAdvance(tr("Außendurchm. Innenrohr")) + 10);
    tlAbm2->setMinimumWidth(fm.horizontalAdvance(tr("Innendurchm. Außenrohr")) + 10);
    sbAnzahlAbsch->setMaximum(Luftleitung::maxAbschnitte);

    // The button ids are the stored values of Art, so showLuftleitung can look up the button by
    // l->Art and slotArt can store the id as it comes.
    artGruppe = new QButtonGroup(this);
    artGruppe->addButton(rbArt0, 0);
    artGruppe->addButton(rbArt1, 1);
    // nennt eine gespeicherte Art ohne Knopf
    labelArtFremd = new QLabel(widgetArt);
    labelArtFremd->setObjectName(QStringLiteral("labelArtFremd"));
    labelArtFremd->setStyleSheet(QStringLiteral("color: red"));
    labelArtFremd->hide();
    vboxArt->addWidget(labelArtFremd);
    abschnittGruppe = new QButtonGroup(this);
    const QList<QToolButton *> knoepfe{ tbAbschnitt1, tbAbschnitt2, tbAbschnitt3, tbAbschnitt4, tbAbschnitt5 };
    // Ids 0 to 4 equal the section index that slotAbschnitt expects.
    for (int i = 0; i < knoepfe.size(); ++i)
        abschnittGruppe->addButton(knoepfe.at(i), i);

    // Die Zahlen des Formulars sind Platzhalter, keine Ergebnisse.
    ergebnisLeeren();

    // nur Widerstaende, die fuer Zuluftleitungen gedacht sind
    pWgtWiderstaende->setFilter(4);

    // The combo boxes are connected through activated, which fires on a user's choice and not on
    // setCurrentIndex; filling them from code therefore stores nothing.
    connect(cbForm, QOverload<int>::of(&QComboBox::activated), this, &wgtZuluftEingabe::slotFormChanged);
    connect(cbFormAussenI, QOverload<int>::of(&QComboBox::activated), this,
            &wgtZuluftEingabe::slotFormChangedAussenI);
    connect(cbFormInnenA, QOverload<int>::of(&QComboBox::activated), this,
            &wgtZuluftEingabe::slotFormChangedInnenA);
    connect(cbRauhigkeit, QOverload<int>::of(&QComboBox::activated), this,
            &wgtZuluftEingabe::slotRauhigkeitActivated);
    for (combospinWgt *f : { csbLaenge, csbHoehe, csbAbm1, csbAbm2, csbAbm1InnenA, csbAbm2InnenA })
        connect(f, &combospinWgt::wertChanged, this, &wgtZuluftEingabe::slotWertChanged);
    connect(abschnittGruppe, &QButtonGroup::idClicked, this,
            &wgtZuluftEingabe::slotAbschnitt);
    connect(sbAnzahlAbsch, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &wgtZuluftEingabe::slotAnzahlAbschnitte);
    connect(artGruppe, &QButtonGroup::idClicked, this, &wgtZuluftEingabe::slotArt);
    connect(pWgtWiderstaende, &wgtWiderstaende::changed, this, &wgtZuluftEingabe::Berechnung);
}

Luftleitung *wgtZuluftEingabe::luftleitung() const
{
    // Die Leitung des Projekts wird jedes Mal geholt: das Projekt des
    // Prozesses kann ersetzt werden, solange die Seite lebt.
    return fremdeLeitung ? leitung : &Projekt::instanz()->luftleitung;
}

// Row of the cross-section list for a shape and a number of parallel channels. Rows 0 to 4 are the
// five shapes with one channel, 4 being the ring. From two channels on there are four rows per
// number, since the ring exists only once: shape 0 with 2 channels gives 0 + 8 - 3 = 5, shape 3
// with 5 channels gives 3 + 20 - 3 = 20.
int wgtZuluftEingabe::querschnittIndex(int form, int kanaele)
{
    if (kanaele <= 1)
        return form;
    return form + 4 * kanaele - 3;
}

// Inverse of querschnittIndex for the shape: row 10 gives (10 - 1) % 4 = 1. Rows up to 4 are the
// shape itself.
int wgtZuluftEingabe::formAusIndex(int index)
{
    return index > 4 ? (index - 1) % 4 : index;
}

// Inverse for the channels: row 10 gives 9 / 4 + 1 = 3 in whole numbers; rows 0 to 4 mean one
// channel.
int wgtZuluftEingabe::kanaeleAusIndex(int index)
{
    return index > 4 ? (index - 1) / 4 + 1 : 1;
}

// Current section of the current line. The index is limited and written back, so an abschnittNr
// out of range is corrected for later calls too. The reference points into the line and should not
// be kept beyond the running call, because the project can be replaced.
ZLAbschnitt &wgtZuluftEingabe::abschnitt()
{
    abschnittNr = qBound(0, abschnittNr, Luftleitung::maxAbschnitte - 1);
    return luftleitung()->abschnitt(abschnittNr);
}

// Switches the page to a line outside the project. Only the pointer is kept, so the caller must
// keep the line alive while the page uses it. Null is ignored and leaves the previous line in
// place; no method here switches back to the project's line.
void wgtZuluftEingabe::setLuftleitung(Luftleitung *l)
{
    if (!l)
        return;
    fremdeLeitung = true;
    leitung = l;
    showLuftleitung();
}

void wgtZuluftEingabe::showLuftleitung()
{
    Luftleitung *l = luftleitung();
    // Off until the whole display is built: slotArt would otherwise store the Art it is given, and
    // the slots for shape and roughness their values.
    schreiben = false;
    // die Fallhoehe spielt nur bei fallender Leitung eine Rolle und wird hier nicht erfragt
    lblHoehe->hide();
    csbHoehe->hide();
    // Art 2 (parallele Kanaele aus alten Projekten) hat keinen Knopf: genannt
    Katalogmodell::gespeichertZeigen({ rbArt0, rbArt1 }, artGruppe->button(l->Art), labelArtFremd,
                                     l->Art == 2 ? tr("Luftleitung aus parallelen Kanälen") : tr("Art %1").arg(l->Art),
                                     tr("auf dieser Seite nicht wählbar"));
    slotArt(l->Art);
    schreiben = true;
}

void wgtZuluftEingabe::abschnittKnoepfe(int anzahl)
{
    tbAbschnitt5->setVisible(anzahl > 4);
    tbAbschnitt4->setVisible(anzahl > 3);
    tbAbschnitt3->setVisible(anzahl > 2);
    tbAbschnitt2->setVisible(anzahl > 1);
}

// Serves both as the slot for the user's choice and as a step of showLuftleitung; only the first
// stores Art. Either way the display returns to the first section.
void wgtZuluftEingabe::slotArt(int art)
{
    Luftleitung *l = luftleitung();
    if (schreiben)
        l->Art = art;
    widgetAnzahl->setVisible(art == 1);
    frameAbschnitt->setVisible(art == 1);

    const QSignalBlocker sperreGruppe(abschnittGruppe);
    // Without this block, setting the spin box would run slotAnzahlAbschnitte, which writes the
    // number regardless of schreiben and jumps to the last section.
    const QSignalBlocker sperreAnzahl(sbAnzahlAbsch);
    abschnittNr = 0;
    if (art == 0) {
        rbArt0->setFocus();
        labelAbschnitt->setText(tr("Eingabe Luftleitung"));
        labelErg->setText(tr("Ergebnis"));
    } else if (art == 1) {
        tlAnzahl->setText(tr("Gesamtzahl der Abschnitte"));
        sbAnzahlAbsch->setMaximum(Luftleitung::maxAbschnitte);
        sbAnzahlAbsch->setValue(l->AnzahlAbschnitte);
        abschnittKnoepfe(l->AnzahlAbschnitte);
        tbAbschnitt1->setChecked(true);
        labelAbschnitt->setText(tr("Eingabe Luftleitung"));
        labelErg->setText(tr("Ergebnis Abschnitt %1 / Gesamt").arg(abschnittNr + 1));
        rbArt1->setFocus();
    }
    showAbschnitt();
}

void wgtZuluftEingabe::slotAnzahlAbschnitte(int nr)
{
    Luftleitung *l = luftleitung();
    if (l->Art == 1) {
        l->AnzahlAbschnitte = nr;
        abschnittKnoepfe(nr);
        // A new number leads to the last section: 3 selects the button with id 2. setChecked emits
        // no idClicked, so slotAbschnitt is called explicitly afterwards.
        if (QAbstractButton *b = abschnittGruppe->button(nr - 1))
            b->setChecked(true);
        slotAbschnitt(nr - 1);
    } else {
        l->AnzahlKanaele = nr;
        Berechnung();
    }
}

void wgtZuluftEingabe::slotAbschnitt(int nr)
{
    abschnittNr = nr;
    labelAbschnitt->setText(tr("Eingabe Luftleitung"));
    labelErg->setText(tr("Ergebnis Abschnitt %1 / Gesamt").arg(nr + 1));
    showAbschnitt();
}

void wgtZuluftEingabe::showAbschnitt()
{
    ZLAbschnitt &ab = abschnitt();
    const QString nichtVorgesehen = tr("für Luftleitungen nicht vorgesehen");

    // Eine Form ausserhalb der Tabelle (fremde Datei) zeigt sich als rund;
    // gespeichert wird erst, wenn der Anwender waehlt.
    // Mehr parallele Kanaele, als die Liste anbietet, werden genannt und markiert.
    const int form = ab.Form >= 0 && ab.Form <= 4 ? ab.Form : 0;
    // A ring always counts as one channel; for the other shapes the number is limited to the 1 to
    // 5 that the list offers.
    const int kanaele = form == 4 ? 1 : qBound(1, ab.AnzahlKanaele, 5);
    const int index = querschnittIndex(form, kanaele);
    // False as soon as a limit above had to step in: shape 1 with 7 channels gives kanaele 5,
    // which differs from 7, so the list is handed -1 and the text "7 X" with the shape's name.
    const bool inListe = form == ab.Form && (form == 4 || kanaele == ab.AnzahlKanaele);
    const QString name = formName(ab.Form).isEmpty() ? tr("Form %1").arg(ab.Form) : formName(ab.Form);
    Katalogmodell::gespeichertZeigen(cbForm, inListe ? index : -1,
                                     ab.AnzahlKanaele > 1 && ab.Form != 4
                                         ? tr("%1 X %2").arg(ab.AnzahlKanaele).arg(name) : name,
                                     nichtVorgesehen);
    {
        // The guard restores the former value, not simply true: called from showLuftleitung,
        // schreiben stays false after the block.
        const QScopedValueRollback<bool> nurZeigen(schreiben, false);
        slotFormChanged(index);
    }

    // Warmluftofen und Geraet aus der Datenbank: der Durchmesser des
    // Luftanschlusses ist die Vorgabe fuer den ersten Abschnitt.
    const Projekt *p = Projekt::instanz();
    // Fills in only an empty diameter of a single round channel, so an entered value is never
    // replaced. The default goes into the section itself and thus into the calculation, not just
    // into the field.
    if (index == 0 && abschnittNr == 0 && ab.Seite1 == 0.0 && (p->typ == 0 || p->typ == 2))
        ab.Seite1 = p->waermeerzeuger.VLuftDH;

    csbAbm1->setWert(ab.Seite1);
    csbAbm2->setWert(ab.Seite2);
    csbAbm1InnenA->setWert(ab.Seite1InnenA);
    csbAbm2InnenA->setWert(ab.Seite2InnenA);
    csbLaenge->setWert(ab.Laenge);
    csbHoehe->setWert(ab.Hoehe);

    // A roughness from the table runs the slot merely to show its number; for one the list cannot
    // show, the text becomes "--".
    if (Katalogmodell::rauhigkeitZeigen(cbRauhigkeit, ab.Rauhigkeit, nichtVorgesehen)) {
        const QScopedValueRollback<bool> nurZeigen(schreiben, false);
        slotRauhigkeitActivated(ab.Rauhigkeit);
    } else {
        tlRauhigkeit->setText(QStringLiteral("--"));
    }

    // Ueber den Abschnitt geholt: die Abschnitte der Leitung koennen im
    // Projekt ersetzt werden, solange die Seite lebt
    pWgtWiderstaende->bindeEinzelWiderstaende([this] { return &abschnitt().einzelWiderstaende; });
    Berechnung();
}

// List row that matches the stored shape and channels, or -1 when the list has none. Shape 2 with
// 3 channels gives 2 + 12 - 3 = 11. The slot compares the chosen row with it, so that a real
// choice replaces a stored value outside the list.
int wgtZuluftEingabe::formGespeichert()
{
    const ZLAbschnitt &ab = abschnitt();
    if (ab.Form < 0 || ab.Form > 4 || (ab.Form != 4 && (ab.AnzahlKanaele < 1 || ab.AnzahlKanaele > 5)))
        return -1;
    return querschnittIndex(ab.Form, ab.Form == 4 ? 1 : ab.AnzahlKanaele);
}

// Eine Zeile, die die Liste schon zeigt, noch einmal gewaehlt: sie gilt schon
void wgtZuluftEingabe::slotFormChanged(int index)
{
    // The sender check separates a user's choice from the direct call in showAbschnitt. That call
    // passes the row already stored and still has to arrange the fields.
    if (sender() == cbForm && Katalogmodell::nurBestaetigt(index, formGespeichert()))
        return;
    // Only the ring has two pipes, so the shape choices and the second pair of measures appear for
    // it alone.
    const bool ring = index == 4;
    for (QWidget *w : std::initializer_list<QWidget *>{ tlFormAussenI, widgetFormAussenI, cbFormAussenI, tlFormInnenA,
                                                        widgetFormInnenA, cbFormInnenA, tlAbm1InnenA, csbAbm1InnenA,
                                                        tlAbm2InnenA, csbAbm2InnenA })
        w->setVisible(ring);

    ZLAbschnitt &ab = abschnitt();
    const int form = formAusIndex(index);
    if (schreiben)
        ab.AnzahlKanaele = kanaeleAusIndex(index);

    switch (form) {
    case 0:
        tlAbm1->setText(tr("Durchmesser"));
        tlAbm2->hide();
        csbAbm2->hide();
        break;
    case 1:
        tlAbm1->setText(tr("lichte Weite 1"));
        tlAbm2->hide();
        csbAbm2->hide();
        break;
    case 2:
    case 3:
        tlAbm1->setText(tr("lichte Weite 1"));
        tlAbm2->setText(tr("lichte Weite 2"));
        tlAbm2->show();
        csbAbm2->show();
        break;
    // Ring: the shapes of both pipes are limited to 0 to 3 and their slots called directly,
    // because setCurrentIndex does not emit activated. They set the labels and the second
    // measures.
    default: {
        const int aussen = qBound(0, ab.FormAussenI, 3);
        const int innen = qBound(0, ab.FormInnenA, 3);
        cbFormAussenI->setCurrentIndex(aussen);
        slotFormChangedAussenI(aussen);
        cbFormInnenA->setCurrentIndex(innen);
        slotFormChangedInnenA(innen);
        break;
    }
    }

    // The shape is stored last, so this calculation is the one that sees the complete new
    // cross-section, including the pipe shapes stored by the nested slots.
    if (schreiben) {
        ab.Form = form;
        Berechnung();
    }
}

// Labels one pipe of the ring and shows its second measure only for shapes 2 and 3; round and
// square need a single measure. The four texts must come in the order given below.
void wgtZuluftEingabe::rohrZeilen(int form, QLabel *l1, QLabel *l2, QWidget *feld2, const QStringList &texte)
{
    // texte: rund, quadratisch, Mass 1, Mass 2
    if (form == 0)
        l1->setText(texte.at(0));
    else if (form == 1)
        l1->setText(texte.at(1));
    else {
        l1->setText(texte.at(2));
        l2->setText(texte.at(3));
    }
    l2->setVisible(form >= 2);
    feld2->setVisible(form >= 2);
}

// In a ring the main fields hold the inner measures of the outer pipe, so this slot relabels
// tlAbm1 and tlAbm2; the inner pipe has its own fields.
void wgtZuluftEingabe::slotFormChangedAussenI(int form)
{
    if (sender() == cbFormAussenI && Katalogmodell::nurBestaetigt(form, abschnitt().FormAussenI))
        return;
    rohrZeilen(form, tlAbm1, tlAbm2, csbAbm2,
               { tr("Innendurchmesser"), tr("Innenmaße"), tr("Innenmaße 1"), tr("Innenmaße 2") });
    if (schreiben) {
        abschnitt().FormAussenI = form;
        Berechnung();
    }
}

void wgtZuluftEingabe::slotFormChangedInnenA(int form)
{
    if (sender() == cbFormInnenA && Katalogmodell::nurBestaetigt(form, abschnitt().FormInnenA))
        return;
    rohrZeilen(form, tlAbm1InnenA, tlAbm2InnenA, csbAbm2InnenA,
               { tr("Außendurchmesser"), tr("Außenmaße"), tr("Außenmaße 1"), tr("Außenmaße 2") });
    if (schreiben) {
        abschnitt().FormInnenA = form;
        Berechnung();
    }
}

void wgtZuluftEingabe::slotRauhigkeitActivated(int pos)
{
    // Protects the access to rauhigkeitWerte below, since pos is used directly as the table index.
    if (pos < 0 || pos >= anzahlRauhigkeiten)
        return;
    if (sender() == cbRauhigkeit && Katalogmodell::nurBestaetigt(pos, abschnitt().Rauhigkeit))
        return;
    if (schreiben) {
        abschnitt().Rauhigkeit = pos;
        Berechnung();
    }
    tlRauhigkeit->setText(zahlAnzeige(rauhigkeitWerte[pos]));
}

// One slot for six fields: sender() decides which value is stored, so it works only through their
// signals. It does not look at schreiben.
void wgtZuluftEingabe::slotWertChanged(double d)
{
    QObject *s = sender();
    ZLAbschnitt &ab = abschnitt();
    if (s == csbLaenge) ab.Laenge = d;
    else if (s == csbHoehe) ab.Hoehe = d;
    else if (s == csbAbm1) ab.Seite1 = d;
    else if (s == csbAbm2) ab.Seite2 = d;
    else if (s == csbAbm1InnenA) ab.Seite1InnenA = d;
    else if (s == csbAbm2InnenA) ab.Seite2InnenA = d;
    Berechnung();
}

void wgtZuluftEingabe::ergebnisLeeren()
{
    const QString leer = QStringLiteral("--");
    tlWluft->setText(leer);
    tlFlaeche->setText(leer);
    tlPB->setText(leer);
    tlLuftmenge->setText(leer);
}

// Recalculates the line and fills the result fields. Every way out without a result clears them,
// so numbers from earlier input never remain beside changed values.
void wgtZuluftEingabe::Berechnung()
{
    Projekt *p = Projekt::instanz();
    // Beim Luft-Abgas-System rechnet die Abgasanlage die Zuluft mit; hier
    // gibt es dann kein eigenes Ergebnis (auch kein altes).
    if (istLAS(p)) {
        ergebnisLeeren();
        return;
    }
    Luftleitung *l = luftleitung();
    // true means incomplete input; the calculation is then not started.
    if (l->pruefen()) {
        ergebnisLeeren();
        return;
    }
    // Die Rechnung der Zuluft bestimmt Beta aus dem Luftbedarf der
    // Feuerstaette neu; die Seite rechnet nur fuer die Anzeige damit, das
    // Projekt behaelt seinen Wert (Zeigen aendert nichts, die ganze Rechnung
    // setzt ihn ohnehin neu).
    const double beta = p->normVorgaben.Beta;
    // A line handed in from outside is calculated by itself, the project's line with the supply
    // air temperature of the surroundings.
    const bool ok = fremdeLeitung ? berechnung13384.luftleitungBerechnen(l)
                                  : berechnung13384.zuluftleitungBerechnen(p->umgebung.Zulufttemperatur);
    // Put back before ok is examined, so a failed calculation leaves Beta unchanged as well.
    p->normVorgaben.Beta = beta;
    if (!ok) {
        ergebnisLeeren();
        return;
    }

    // The calculation leaves its results in the line and its sections, from where they are read
    // here.
    const ZLAbschnitt &ab = abschnitt();
    tlWluft->setText(fest(ab.w_luft, 2));
    tlFlaeche->setText(fest(ab.Flaeche, 4));
    // With several sections the value of the current one stands before the total of the line;
    // otherwise the section's value stands alone.
    if (l->Art == 1)
        tlPB->setText(QStringLiteral("%1 / %2").arg(fest(ab.PB, 2), fest(l->Druckverlust, 2)));
    else
        tlPB->setText(fest(ab.PB, 2));
    // For parallel channels the section's own flow stands before that of the whole line, with two
    // decimals and one.
    if (l->Art == 2)
        tlLuftmenge->setText(QStringLiteral("%1 / %2").arg(fest(ab.Volumenstrom, 2), fest(l->Volumenstrom, 1)));
    else
        tlLuftmenge->setText(fest(l->Volumenstrom, 2));
}

void wgtZuluftEingabe::languageChange()
{
    // Writes the form's texts again, including the placeholder numbers, so the results are cleared
    // afterwards and stay empty until the next Berechnung.
    retranslateUi(this);
    ergebnisLeeren();
}

void wgtZuluftEingabe::keyPressEvent(QKeyEvent *e)
{
    // Enter moves the focus like the Tab key, with Shift backwards; other keys are passed on to
    // the parent.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
