/*
 * Edits the open fireplace held in the project: handlers write a changed input straight into the
 * OffenerKamin record, and where other values depend on it they run Berechnung, which recalculates
 * the record and copies results back into the fields. A flag per value in the record decides
 * whether it is calculated or typed; clicking the value's label flips it. showDaten fills the page
 * by calling some of the slots that also serve the user, so several slots check sender() to tell
 * the two apart. The gas burner boxes form a chain from fuel to manufacturer to three types, where
 * each step sets up the next. When the page is hidden, the record is handed to feuerstaette and a
 * status is emitted.
 */
#include "ofen/wgtoffenerkamin.h"

#include "abgasanlage/katalogmodell.h"

#include "datensaetze/zeilenlisten.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "kern/textdatei.h"
#include "ofenrechnung/berechnungfst.h"
#include "widgets/labeleventfilter.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QPixmap>

namespace {

// Gives a reference into the project, so an assignment through it changes the project data at
// once; the page holds no copy that could be discarded.
OffenerKamin &kamin()
{
    return Projekt::instanz()->offenerKamin;
}

// Reihenfolge der Oeffnungsarten in der Auswahl (Eintragsdaten = ArtOeffnung)
const int kaminArtFolge[] = {0, 1, 4, 2, 3};

// Position des ersten Eintrags mit genau diesem Text; sonst 0 ("-").
// Zeile eines gespeicherten Herstellers oder Typs: "-" (Zeile 0) fuer keinen,
// -1 fuer einen, den die Brennerliste nicht (mehr) fuehrt
int kaminEintrag(const QComboBox *cb, const QString &text)
{
    if (text.isEmpty())
        return 0;
    // (die Zusatzzeile traegt den Vermerk im Text und passt nie)
    const int i = cb->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A hit in row 0 counts as not found too, because that row is the placeholder: a name in row 3
    // gives 3, a stored text "-" gives -1.
    return i > 0 ? i : -1;
}

// Den gespeicherten Hersteller oder Typ zeigen; einer, den die Liste nicht
// fuehrt, steht rot in einer Zusatzzeile. Die gezeigte Zeile.
int kaminZeigen(QComboBox *cb, const QString &text)
{
    // Callers pass the returned row on to the currentIndexChanged handler themselves; without the
    // blocker that handler would also run in the middle of the update.
    const QSignalBlocker sperre(cb);
    // The extra row of an earlier call has to go before kaminEintrag searches the box, so that the
    // row found belongs to the list as it stands now.
    Katalogmodell::zusatzEntfernen(cb);
    Katalogmodell::gespeichertZeigen(cb, kaminEintrag(cb, text), text,
                                     QCoreApplication::translate("wgtOffenerKamin", "nicht in der Brennerliste"));
    return cb->currentIndex();
}

// Der Text von "Gasbrenner.ini" (fehlt die Datei, leer)
QString brennerText()
{
    return leseTextDatei((global ? global->RIniDir : QString()) + QStringLiteral("/Gasbrenner.ini"));
}

} // namespace

wgtOffenerKamin::wgtOffenerKamin(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(leitung);
    // setupUi also connects the slots named on_<object>_<signal>, which is why the burner slots
    // have no connect here. Renaming such a widget or slot silently cuts the connection.
    setupUi(this);
    oeffnungsArtenFuellen();
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);

    filter = new labelEventFilter(this);
    for (QLabel *l : {tlTab, tlMab, tlDp, tlCO2, tlFeuer, tlVLB})
        filter->addLabel(l, QString(), QString(), true);
    connect(filter, &labelEventFilter::clicked, this, &wgtOffenerKamin::labelClickedSlot);

    // sizeHint() does not respect the maximum width, so the smaller of the two is the real button
    // width: a hint of 40 with a maximum of 25 gives 25. The spacers then take up as much room as
    // a button.
    const int plusBreite = qMin(tbTyp1->sizeHint().width(), tbTyp1->maximumWidth());
    labelSpacer1->setFixedWidth(plusBreite);
    labelSpacer2->setFixedWidth(plusBreite);

    // activated is emitted for a choice by the user, not for setCurrentIndex. Code that sets these
    // boxes must therefore call the slot itself where its effects are wanted, as showDaten does.
    connect(cbOeffnung, QOverload<int>::of(&QComboBox::activated), this, &wgtOffenerKamin::slotOeffnungChanged);
    connect(cbStutzenForm, QOverload<int>::of(&QComboBox::activated), this, &wgtOffenerKamin::slotFormChanged);
    connect(cbFormOeffnung, QOverload<int>::of(&QComboBox::activated), this, &wgtOffenerKamin::slotFormOeffnung);
    connect(cbFormBoden, QOverload<int>::of(&QComboBox::activated), this, &wgtOffenerKamin::slotFormBoden);
    // One slot serves all these fields and finds the field through sender(). A field added here
    // needs its own branch there, otherwise its value is not stored and just a recalculation
    // follows.
    for (combospinWgt *f : {csbBreite, csbHoehe, csbHoehe1, csbTiefe, csbAbm1, csbAbm2, csbFeuer, csbTab, csbMab,
                            csbDp, csbCO2, csbVLB})
        connect(f, &combospinWgt::wertChanged, this, &wgtOffenerKamin::slotWertChanged);
    // clicked stays silent on setChecked; with toggled, the setChecked in Berechnung could call
    // slotHoeherAlsBreit and through it Berechnung again.
    connect(chbWeitereFST, &QCheckBox::clicked, this, &wgtOffenerKamin::slotWeitereFST);
    connect(chbHAlsB, &QCheckBox::clicked, this, &wgtOffenerKamin::slotHoeherAlsBreit);

    // Grenzen der Masse wie die Pruefung des offenen Kamins
    csbBreite->setBereich(wb::bereich(wb::OkBreite));
    csbHoehe->setBereich(wb::bereich(wb::OkHoehe));
    csbTiefe->setBereich(wb::bereich(wb::OkTiefe));
    csbAbm1->setBereich(wb::bereich(wb::OkStutzenAbm1));
    csbAbm2->setBereich(wb::bereich(wb::OkStutzenAbm2));
    // Die eingegebene Oeffnung und der eingegebene CO2-Gehalt ebenso
    csbFeuer->setBereich(QStringLiteral("OFKA"), QStringLiteral("flaecheOeffnung"));
    csbCO2->setBereich(QStringLiteral("OFKA"), QStringLiteral("CO2"));
}

// The kind is kept as item data because rows and kinds differ: row 2 holds kind 4, row 3 holds
// kind 2. Read itemData or use findData, never the row itself. clear() also drops the selection,
// so the caller has to select again.
void wgtOffenerKamin::oeffnungsArtenFuellen()
{
    cbOeffnung->clear();
    for (int art : kaminArtFolge)
        cbOeffnung->addItem(OffenerKamin::artOeffnungTexte.value(art), art);
}

// Brings the whole page in line with the record. Step 1 can already run Berechnung through the
// shape slots, so the results are put into the fields later, in step 5, when the record is up to
// date.
void wgtOffenerKamin::showDaten()
{
    OffenerKamin &k = kamin();
    // 1. Werte, die eine Liste nicht kennt, stehen rot in einer Zusatzzeile
    const int pos = cbOeffnung->findData(k.ArtOeffnung);
    if (Katalogmodell::gespeichertZeigen(cbOeffnung, pos, tr("Öffnung %1").arg(k.ArtOeffnung), tr("nicht vorgesehen")))
        slotOeffnungChanged(pos);
    // 2.
    Katalogmodell::formZeigen(cbStutzenForm, k.StutzenForm, tr("für den Abgasstutzen nicht vorgesehen"));
    csbAbm1->setWert(k.StutzenAbm1);
    csbAbm2->setWert(k.StutzenAbm2);
    // Called directly, so sender() is not cbStutzenForm and the unchanged form is not dismissed as
    // a mere confirmation; the label text and the visibility of the second width are set in any
    // case.
    slotFormChanged(k.StutzenForm);
    // 3.
    filter->setGesperrt(tlFeuer, k.rechneFlaeche);
    if (k.rechneFlaeche)
        csbFeuer->disable();
    else
        csbFeuer->enable();
    // The box is an input just while the area is typed. When the area is calculated from the
    // dimensions, Berechnung sets the box from the record.
    chbHAlsB->setEnabled(!k.rechneFlaeche);
    setGeometrieEnabled(k.rechneFlaeche);
    // 4.
    const struct {
        QLabel *label;
        combospinWgt *feld;
        bool rechne;
    } werte[] = {{tlMab, csbMab, k.rechneMab}, {tlTab, csbTab, k.rechneTab}, {tlDp, csbDp, k.rechneDp},
                 {tlCO2, csbCO2, k.rechneCO2}, {tlVLB, csbVLB, k.rechneVlb}};
    // Lock state of the label and enabled state of the field come from the same flag, so the two
    // cannot drift apart: calculated means locked and disabled.
    for (const auto &w : werte) {
        filter->setGesperrt(w.label, w.rechne);
        if (w.rechne)
            w.feld->disable();
        else
            w.feld->enable();
    }
    // 5.
    csbFeuer->setWert(k.flaecheOeffnung);
    csbMab->setWert(k.Mab);
    csbTab->setWert(k.Tab);
    dpZeigen();
    csbCO2->setWert(k.CO2);
    csbVLB->setWert(k.Vlb);
    chbWeitereFST->setChecked(k.weitereFST);
    // 6. ein Brennstoff, den die Liste nicht kennt, steht rot in einer Zusatzzeile
    Katalogmodell::gespeichertZeigen(cbBrennstoff, k.Brst, tr("Brennstoff %1").arg(k.Brst), tr("nicht vorgesehen"));
    brennerZeigen(k.Brst);
    // 7.
    chbHAlsB->setChecked(k.HoeherAlsBreit);
    cbOeffnung->setFocus(Qt::OtherFocusReason);
    chbWeitereFST->hide();
    // The range belongs to an earlier search and may not fit the data shown now;
    // zeigeOeffnungsbereich brings it back.
    labelBereich->hide();
}

// The dimensions count as input while the area is calculated from them, so callers pass
// rechneFlaeche. The list type is spelled out because labels, boxes and fields have different
// pointer types, from which no common type can be deduced.
void wgtOffenerKamin::setGeometrieEnabled(bool an)
{
    for (QWidget *w : std::initializer_list<QWidget *>{tlOeffnung, cbOeffnung, tlFormOeffnung, cbFormOeffnung,
                                                       tlFormBoden, cbFormBoden, tlBreite, csbBreite, tlHoehe,
                                                       csbHoehe, tlHoehe1, csbHoehe1, tlTiefe, csbTiefe, pixLabel1})
        w->setEnabled(an);
}

// datei has to start with a slash, as it is appended directly to the directory. A picture that
// cannot be loaded gives a null pixmap and empties the label, so the picture of the previous shape
// does not remain.
void wgtOffenerKamin::bildZeigen(const char *datei)
{
    const QString pfad = (global ? global->RImagesDir : QString()) + QLatin1String(datei);
    pixLabel1->setPixmap(QPixmap(pfad));
}

void wgtOffenerKamin::slotOeffnungChanged(int pos)
{
    OffenerKamin &k = kamin();
    // Row -1 or a row without data yields an invalid QVariant; the record then keeps its kind
    // instead of falling to 0 through toInt().
    const QVariant art = cbOeffnung->itemData(pos);
    if (!art.isValid())
        return;
    // Die gezeigte Art noch einmal gewaehlt: sie gilt schon
    if (sender() == cbOeffnung && Katalogmodell::nurBestaetigt(pos, cbOeffnung->findData(k.ArtOeffnung)))
        return;
    k.ArtOeffnung = art.toInt();
    // Kinds 0 and 4 are described by the shape of the opening, the others by the shape of the
    // floor, so one of the two boxes is visible at a time. Both shapes stay in the record when the
    // kind changes.
    if (k.ArtOeffnung == 0 || k.ArtOeffnung == 4) {
        tlFormOeffnung->show();
        cbFormOeffnung->show();
        tlFormBoden->hide();
        cbFormBoden->hide();
        // The shape slot ends in Berechnung itself. If it is skipped, the stored shape stays
        // untouched, and Berechnung is called here so that the new kind still takes effect.
        if (Katalogmodell::gespeichertZeigen(cbFormOeffnung, k.FormOeffnung, tr("Form %1").arg(k.FormOeffnung),
                                             tr("nicht vorgesehen")))
            slotFormOeffnung(k.FormOeffnung);
        else
            Berechnung();
    } else {
        tlFormBoden->show();
        cbFormBoden->show();
        tlFormOeffnung->hide();
        cbFormOeffnung->hide();
        // The second height belongs to the opening shapes other than 0, and slotFormBoden does not
        // touch it, so it has to be hidden here.
        tlHoehe1->hide();
        csbHoehe1->hide();
        if (Katalogmodell::gespeichertZeigen(cbFormBoden, k.FormBoden, tr("Form %1").arg(k.FormBoden),
                                             tr("nicht vorgesehen")))
            slotFormBoden(k.FormBoden);
        else
            Berechnung();
    }
}

void wgtOffenerKamin::slotFormOeffnung(int pos)
{
    OffenerKamin &k = kamin();
    // slotOeffnungChanged passes the shape that is already stored. Without the sender() test that
    // call would look like a confirmation, and picture, fields and calculation would not follow
    // the new kind.
    if (sender() == cbFormOeffnung && Katalogmodell::nurBestaetigt(pos, k.FormOeffnung))
        return;
    k.FormOeffnung = pos;
    if (pos == 0) {
        bildZeigen("/offkamore.xpm");
        tlHoehe1->hide();
        csbHoehe1->hide();
    } else {
        bildZeigen("/offkamob.xpm");
        tlHoehe1->show();
        csbHoehe1->show();
        csbHoehe1->setWert(k.Hoehe1);
    }
    // showDaten does not fill width, height and depth itself; it relies on this slot and on
    // slotFormBoden to do so.
    csbBreite->setWert(k.Breite);
    csbHoehe->setWert(k.Hoehe);
    csbTiefe->setWert(k.Tiefe);
    Berechnung();
}

void wgtOffenerKamin::slotFormBoden(int pos)
{
    OffenerKamin &k = kamin();
    if (sender() == cbFormBoden && Katalogmodell::nurBestaetigt(pos, k.FormBoden))
        return;
    k.FormBoden = pos;
    const bool rund = pos != 0;
    // The picture depends on kind and floor together: kind 2 with floor shape 1 loads
    // offkamb3ru.xpm, with shape 0 offkamb3re.xpm.
    switch (k.ArtOeffnung) {
    case 1: bildZeigen(rund ? "/offkamb2ru.xpm" : "/offkamb2re.xpm"); break;
    case 2: bildZeigen(rund ? "/offkamb3ru.xpm" : "/offkamb3re.xpm"); break;
    case 3: bildZeigen(rund ? "/offkamb4ru.xpm" : "/offkamb4re.xpm"); break;
    default: break;
    }
    csbBreite->setWert(k.Breite);
    csbTiefe->setWert(k.Tiefe);
    csbHoehe->setWert(k.Hoehe);
    Berechnung();
}

// Forms 0 and 1 need one width, 2 and 3 need two. Any other number leaves label and visibility as
// they were but is still stored.
void wgtOffenerKamin::slotFormChanged(int form)
{
    Projekt *p = Projekt::instanz();
    if (sender() == cbStutzenForm && Katalogmodell::nurBestaetigt(form, p->offenerKamin.StutzenForm))
        return;
    switch (form) {
    case 0: tlAbm1->setText(tr("Durchmesser")); break;
    case 1: tlAbm1->setText(tr("lichte Weite")); break;
    case 2:
    case 3: tlAbm1->setText(tr("lichte Weite 1")); break;
    default: break;
    }
    if (form == 0 || form == 1) {
        tlAbm2->hide();
        csbAbm2->hide();
    } else if (form == 2 || form == 3) {
        tlAbm2->show();
        csbAbm2->show();
    }
    p->offenerKamin.StutzenForm = form;
    // Form and widths of the outlet are written to feuerstaette as well, here and in
    // slotWertChanged, without waiting for the takeover in hideEvent.
    p->feuerstaette.StutzenForm = form;
    // Gerechnet wird erst mit der naechsten Eingabe; bis der Stutzen
    // vollstaendig ist, zeigt der berechnete Foerderdruck keine Zahl.
    dpZeigen();
}

void wgtOffenerKamin::dpZeigen()
{
    const OffenerKamin &k = kamin();
    // Berechnet wird der Foerderdruck aus dem Stutzenquerschnitt: solange
    // eine Weite fehlt, gibt es ihn nicht (eine 0 saehe gerechnet aus).
    const bool stutzenVollstaendig = k.StutzenAbm1 > 0.0 && (k.StutzenForm < 2 || k.StutzenAbm2 > 0.0);
    // A typed draught is shown in any case. For a calculated one, form 0 with width 200 is
    // complete, while form 2 with 200 and 0 is not and shows no number.
    csbDp->setWertWenn(!k.rechneDp || stutzenVollstaendig, k.Dp);
}

// Opening and outlet sizes fall through to the Berechnung at the end. Branches that return early
// belong to values which at most affect the draught.
void wgtOffenerKamin::slotWertChanged(double d)
{
    Projekt *p = Projekt::instanz();
    OffenerKamin &k = p->offenerKamin;
    QObject *s = sender();
    if (s == csbBreite) {
        k.Breite = d;
    } else if (s == csbHoehe) {
        k.Hoehe = d;
    } else if (s == csbTiefe) {
        k.Tiefe = d;
    } else if (s == csbHoehe1) {
        k.Hoehe1 = d;
    } else if (s == csbAbm1) {
        k.StutzenAbm1 = d;
        p->feuerstaette.StutzenAbm1 = d;
    } else if (s == csbAbm2) {
        k.StutzenAbm2 = d;
        p->feuerstaette.StutzenAbm2 = d;
    } else if (s == csbFeuer) {
        k.flaecheOeffnung = d;
    } else if (s == csbTab || s == csbMab) {
        (s == csbTab ? k.Tab : k.Mab) = d;
        // Der Foerderdruck haengt nur an Temperatur und Massenstrom.
        if (k.rechneDp)
            Berechnung();
        return;
    } else if (s == csbDp) {
        // Draught, CO2 and combustion air are stored as typed; no recalculation follows from them
        // here.
        k.Dp = d;
        return;
    } else if (s == csbCO2) {
        k.CO2 = d;
        return;
    } else if (s == csbVLB) {
        k.Vlb = d;
        return;
    }
    Berechnung();
}

// The calculation works on the record; afterwards just the fields flagged as calculated are
// refreshed, so that what the user types is not overwritten in the field. Tab and CO2 are not
// refreshed here, because labelClickedSlot puts in their preset values itself.
void wgtOffenerKamin::Berechnung()
{
    berechnungFST.offenerKaminPruefen();
    const OffenerKamin &k = kamin();
    if (k.rechneFlaeche) {
        csbFeuer->setWert(k.flaecheOeffnung);
        chbHAlsB->setChecked(k.HoeherAlsBreit);
    }
    if (k.rechneMab)
        csbMab->setWert(k.Mab);
    if (k.rechneDp)
        dpZeigen();
    if (k.rechneVlb)
        csbVLB->setWert(k.Vlb);
    // One message per line; an empty list also clears the messages of the previous run.
    tlWarningTROL->setText(k.meldungen.join(QLatin1Char('\n')));
}

// The parameter is the clicked label and hides QObject::sender(). Each branch flips its flag
// first, because Berechnung reads the flags to decide which fields it refreshes. Switching to
// typed keeps the last number as the starting value.
void wgtOffenerKamin::labelClickedSlot(QObject *sender)
{
    OffenerKamin &k = kamin();
    if (sender == tlFeuer) {
        k.rechneFlaeche = !k.rechneFlaeche;
        setGeometrieEnabled(k.rechneFlaeche);
        chbHAlsB->setEnabled(!k.rechneFlaeche);
        if (k.rechneFlaeche) {
            csbFeuer->disable();
            Berechnung();
        } else {
            csbFeuer->enable();
        }
    } else if (sender == tlMab) {
        k.rechneMab = !k.rechneMab;
        if (k.rechneMab) {
            csbMab->disable();
            Berechnung();
        } else {
            csbMab->enable();
        }
    } else if (sender == tlTab) {
        k.rechneTab = !k.rechneTab;
        if (k.rechneTab) {
            csbTab->disable();
            // For this value "calculated" means the preset 80.0, not a result of Berechnung; the
            // CO2 branch does the same with 1.0.
            k.Tab = 80.0;
            csbTab->setWert(k.Tab);
        } else {
            csbTab->enable();
        }
    } else if (sender == tlDp) {
        k.rechneDp = !k.rechneDp;
        if (k.rechneDp) {
            csbDp->disable();
            Berechnung();
        } else {
            csbDp->enable();
            // While the outlet was incomplete the field showed no number, so the stored value has
            // to be put in when typing begins.
            csbDp->setWert(k.Dp);
        }
    } else if (sender == tlCO2) {
        k.rechneCO2 = !k.rechneCO2;
        if (k.rechneCO2) {
            csbCO2->disable();
            k.CO2 = 1.0;
            csbCO2->setWert(k.CO2);
        } else {
            csbCO2->enable();
        }
    } else if (sender == tlVLB) {
        k.rechneVlb = !k.rechneVlb;
        if (k.rechneVlb) {
            csbVLB->disable();
            Berechnung();
        } else {
            csbVLB->enable();
        }
    }
}

// Reached by a click, which is possible just while the area is typed, since the box is disabled
// otherwise.
void wgtOffenerKamin::slotHoeherAlsBreit()
{
    kamin().HoeherAlsBreit = chbHAlsB->isChecked();
    Berechnung();
}

void wgtOffenerKamin::slotWeitereFST()
{
    Projekt *p = Projekt::instanz();
    OffenerKamin &k = p->offenerKamin;
    k.weitereFST = chbWeitereFST->isChecked();
    p->luftverbund.weitereFST = true;
    if (k.rechneVlb) {
        // The air requirement is proportional to the opening area: 0.5 gives 180 with the factor
        // 360 and 270 with 540. A typed value is left alone.
        k.Vlb = k.flaecheOeffnung * (k.weitereFST ? 540.0 : 360.0);
        csbVLB->setWert(k.Vlb);
    }
}

void wgtOffenerKamin::zeigeOeffnungsbereich()
{
    const OffenerKamin &k = kamin();
    // A lower limit of 0 means there is none, so the text names just the maximum. Both limits must
    // already be in the record when this is called.
    if (k.flaecheMin > 0.0)
        labelBereich->setText(tr("Die Feuerraumöffnung muss zwischen <b>%1</b> m² und <b>%2</b> m² liegen")
                                  .arg(zahlTextKomma(k.flaecheMin, 4, 4), zahlTextKomma(k.flaecheMax, 4, 4)));
    else
        labelBereich->setText(tr("Die maximale Feuerraumöffnung beträgt <b>%1</b> m²")
                                  .arg(zahlTextKomma(k.flaecheMax, 4, 4)));
    labelBereich->show();
}

// --- Brennstoff und Gasbrenner ---

void wgtOffenerKamin::on_cbBrennstoff_activated(int br)
{
    OffenerKamin &k = kamin();
    // Der gezeigte Brennstoff noch einmal gewaehlt: Brenner und Typen bleiben
    if (Katalogmodell::nurBestaetigt(br, k.Brst))
        return;
    // Here the row itself is the stored number, unlike the opening kind with its item data;
    // reordering the entries would change the meaning of stored projects.
    k.Brst = br;
    brennerZeigen(br);
}

// Hersteller und Typen der Gasbrenner fuer den Brennstoff der Zeile br;
// gezeigt sind die gespeicherten. Ohne Brenner fuer den Brennstoff (auch
// ohne Brennerliste) gibt es keinen Hersteller und keine Typen.
void wgtOffenerKamin::brennerZeigen(int br)
{
    OffenerKamin &k = kamin();
    // Each clear() and addItem() below can change the current row and would start the chain of
    // handlers on half-filled boxes.
    const QSignalBlocker s1(cbHersteller), s2(cbTyp), s3(cbTyp1), s4(cbTyp2);
    cbHersteller->clear();
    cbTyp->clear();
    cbTyp1->clear();
    cbTyp2->clear();

    // Duplicates are recognised by comparison with the previous entry alone, so equal names must
    // follow one another. A/x, A/x, A/y, B/x gives the manufacturers A, B and the types x, y, x,
    // because a new manufacturer resets the last type.
    QString letzterHersteller;
    QString letzterTyp;
    for (const BrennerListe::Eintrag &e : BrennerListe::eintraege(brennerText(), cbBrennstoff->itemText(br))) {
        const QString &hersteller = e.hersteller;
        if (hersteller != letzterHersteller) {
            if (cbHersteller->count() == 0)
                cbHersteller->addItem(QStringLiteral("-"));
            cbHersteller->addItem(hersteller);
            letzterHersteller = hersteller;
            letzterTyp.clear();
        }
        const QString &typ = e.typ;
        if (typ != letzterTyp) {
            if (cbTyp->count() == 0)
                for (QComboBox *cb : {cbTyp, cbTyp1, cbTyp2})
                    cb->addItem(QStringLiteral("-"));
            // All three boxes get the same rows; the plus buttons rely on this when they carry a
            // row number from one box to the next.
            for (QComboBox *cb : {cbTyp, cbTyp1, cbTyp2})
                cb->addItem(typ);
            letzterTyp = typ;
        }
    }

    if (cbHersteller->count() == 0) {
        for (QWidget *w : std::initializer_list<QWidget *>{tlHersteller, cbHersteller, widgetTyp, widgetTyp1,
                                                           widgetTyp2, labelSpacer1})
            w->hide();
        // The stored choice is deleted, not just hidden: after a later change to a fuel with
        // burners the selection starts at "-".
        k.Hersteller.clear();
        k.TypenList.clear();
        return;
    }
    tlHersteller->show();
    cbHersteller->show();
    // Signals are still blocked here, so the handler is called by hand with the row actually
    // shown; from there the chain runs on through the type boxes.
    on_cbHersteller_currentIndexChanged(kaminZeigen(cbHersteller, k.Hersteller));
}

void wgtOffenerKamin::on_cbHersteller_activated(int index)
{
    // Der gezeigte Hersteller noch einmal gewaehlt: er gilt schon
    if (Katalogmodell::nurBestaetigt(index, kaminEintrag(cbHersteller, kamin().Hersteller)))
        return;
    // The name is stored, not the row, so the choice can be found again when the burner list
    // changes; "-" is stored as an empty text.
    kamin().Hersteller = index < 1 ? QString() : cbHersteller->itemText(index);
}

void wgtOffenerKamin::on_cbHersteller_currentIndexChanged(int index)
{
    if (index == 0) {
        widgetTyp->hide();
        widgetTyp1->hide();
        widgetTyp2->hide();
        labelSpacer1->hide();
        return;
    }
    if (index < 0)
        return;   // Liste wird neu aufgebaut
    widgetTyp->show();
    on_cbTyp_currentIndexChanged(kaminZeigen(cbTyp, kamin().TypenList.value(0)));
}

// Sets up the row of the second type from the stored list. With one stored type a is 0: the second
// row is hidden and the plus button is enabled. With two it is visible and the button disabled.
void wgtOffenerKamin::on_cbTyp_currentIndexChanged(int index)
{
    tbTyp->setVisible(index > 0);
    labelSpacer1->setVisible(index > 0);
    const int a = kaminZeigen(cbTyp1, kamin().TypenList.value(1));
    tbTyp->setEnabled(a == 0);
    widgetTyp1->setVisible(a > 0 && index > 0);
    on_cbTyp1_currentIndexChanged(a);
}

// Same pattern one level down; the third row is the last, so the chain ends here.
void wgtOffenerKamin::on_cbTyp1_currentIndexChanged(int index)
{
    const int a = kaminZeigen(cbTyp2, kamin().TypenList.value(2));
    tbTyp1->setEnabled(a == 0);
    widgetTyp2->setVisible(index > 0 && a > 0);
}

// Die Wahl in Zeile k baut die Typenliste aus den Zeilen 1 bis k neu;
// danach folgen die Zeilen darunter der neuen Liste.
// Ein gezeigter Typ, noch einmal gewaehlt, bestaetigt nur: die Typen
// dahinter bleiben. Die Zeilen davor stehen in der Typenliste (auch ein Typ,
// den die Brennerliste nicht fuehrt).
void wgtOffenerKamin::on_cbTyp_activated(int index)
{
    QStringList &liste = kamin().TypenList;
    if (Katalogmodell::nurBestaetigt(index, kaminEintrag(cbTyp, liste.value(0))))
        return;
    liste.clear();
    if (index > 0)
        liste.append(cbTyp->itemText(index));
    // Qt emits currentIndexChanged before activated, so the automatic call still saw the old
    // types. This second call shows the rows after the list has been cut.
    on_cbTyp_currentIndexChanged(index);
}

void wgtOffenerKamin::on_cbTyp1_activated(int index)
{
    QStringList &liste = kamin().TypenList;
    // on_tbTyp_clicked calls this slot too; the sender is then the button, and its choice is to be
    // taken over without the confirmation test.
    if (sender() == cbTyp1 && Katalogmodell::nurBestaetigt(index, kaminEintrag(cbTyp1, liste.value(1))))
        return;
    // Keeps the first type and drops the rest: from x, y, z the choice w makes x, w.
    liste = liste.mid(0, 1);
    if (index > 0) {
        liste.append(cbTyp1->itemText(index));
        on_cbTyp1_currentIndexChanged(index);
    } else {
        tbTyp->setEnabled(true);
        widgetTyp1->hide();
    }
}

void wgtOffenerKamin::on_cbTyp2_activated(int index)
{
    QStringList &liste = kamin().TypenList;
    if (sender() == cbTyp2 && Katalogmodell::nurBestaetigt(index, kaminEintrag(cbTyp2, liste.value(2))))
        return;
    liste = liste.mid(0, 2);
    if (index > 0) {
        liste.append(cbTyp2->itemText(index));
    } else {
        tbTyp1->setEnabled(true);
        widgetTyp2->hide();
    }
}

// Adds a second burner, preset to the type of the first. The box is set with signals blocked,
// because its handler should run after on_cbTyp1_activated has extended the list.
void wgtOffenerKamin::on_tbTyp_clicked()
{
    tbTyp->setEnabled(false);
    const int pos = cbTyp->currentIndex();
    {
        const QSignalBlocker sperre(cbTyp1);
        cbTyp1->setCurrentIndex(pos);
    }
    on_cbTyp1_activated(pos);
    tbTyp1->setEnabled(true);
    // on_cbTyp1_activated can hide this row but does not show it, so that is done here.
    widgetTyp1->show();
}

void wgtOffenerKamin::on_tbTyp1_clicked()
{
    tbTyp1->setEnabled(false);
    const int pos = cbTyp1->currentIndex();
    {
        const QSignalBlocker sperre(cbTyp2);
        cbTyp2->setCurrentIndex(pos);
    }
    on_cbTyp2_activated(pos);
    widgetTyp2->show();
}

void wgtOffenerKamin::languageChange()
{
    // Die Form bringt vier Oeffnungsarten ohne Daten mit; die Seite braucht
    // die fuenf mit ihrer Art als Eintragsdaten.
    const int art = kamin().ArtOeffnung;
    retranslateUi(this);
    // Has to follow retranslateUi, which writes the texts of the form back into the box.
    oeffnungsArtenFuellen();
    const int pos = cbOeffnung->findData(art);
    if (pos >= 0)
        cbOeffnung->setCurrentIndex(pos);
    showDaten();
}

// Enter moves the focus on like Tab, with Shift backwards; other keys are left to the parent
// widget.
void wgtOffenerKamin::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

void wgtOffenerKamin::hideEvent(QHideEvent *e)
{
    // Spontaneous hide events come from the window system, for instance on minimising. The
    // takeover and the status, 0 if pruefen() returns true and 1 otherwise, are meant for leaving
    // the page.
    if (!e->spontaneous()) {
        Projekt *p = Projekt::instanz();
        p->feuerstaette.uebernehmeOffenerKamin(p->offenerKamin, p);
        emit statusChanged(1, p->offenerKamin.pruefen() ? 0 : 1);
    }
    QWidget::hideEvent(e);
}
