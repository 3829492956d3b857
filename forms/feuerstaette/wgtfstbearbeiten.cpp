/*
 * Edits the project's heat generator in a form that works directly on Projekt::waermeerzeuger. The
 * numbers of the operating case on display and the fuel are written as soon as they change, while
 * texts, flags and socket data wait for werteUebernehmen, which therefore has to run before the
 * record is checked or shown again. eingabenPruefen completes and checks the cases and passes the
 * result to the project's feuerstaette; after that the record is either saved to the database or
 * kept for this project only. The constructor copies generator and feuerstaette, and
 * sicherungZurueck puts both back on discard. execDialog wraps the editor in a modal dialog and
 * turns the outcome into a return value.
 */
#include "feuerstaette/wgtfstbearbeiten.h"
#include "kern/hilfsfunktione.h"

#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QVBoxLayout>

#include "abgasrechnung/abgaseigenschaften.h"
#include "abgasrechnung/abgaswerte.h"
#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "widgets/layoutsaver.h"
#include "widgets/rollbereich.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"
#include "kern/wertebereiche.h"
#include "rahmen/rueckfrage.h"

namespace {

// A function-local static is built on first use, so setzeDialogLauf can be called early without
// depending on the start-up order of globals. Until then it holds an empty function.
wgtFstBearbeiten::DialogLauf &dialogLauf()
{
    static wgtFstBearbeiten::DialogLauf lauf;
    return lauf;
}

// Hands out a reference, so each write through it changes the project at once. Undoing relies on
// the copies taken in the constructor.
Waermeerzeuger &projektWE()
{
    return Projekt::instanz()->waermeerzeuger;
}

// typ 2 is the device from the database, as the page for choosing the kind sets it.
bool geraeteProjekt()
{
    return Projekt::instanz()->typ == 2;
}

// Gliederung "Gruppe / Untergruppe / Variante / Ausfuehrung" ohne leere Teile
QString gliederungText(const QStringList &teile)
{
    // {"A", "", "B", ""} becomes "A / B"; four empty parts give the word for none.
    QStringList l;
    for (const QString &t : teile)
        if (!t.isEmpty())
            l << t;
    return l.isEmpty() ? wgtFstBearbeiten::tr("keine") : l.join(QStringLiteral(" / "));
}

// Hoechster CO2-Gehalt des Brennstoffs nach DIN EN 13384-1 (Prozent)
double co2Grenze(const Waermeerzeuger &we)
{
    // Depends on the fuel now in the record, so choosing another fuel also moves the limit that
    // eingabenPruefen applies.
    return brennstoffKoeffizienten[we.brennstoffIndex()][0];
}

} // namespace

wgtFstBearbeiten::wgtFstBearbeiten(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(hauptfenster);
    setupUi(this);
    dateEditRLUBis->setLocale(QLocale(QLocale::German, QLocale::Germany));   // Kalender deutsch
    pbBerechnen->setIcon(QIcon(QStringLiteral(":/images/rechner.png")));
    pbVerwerfen->setIcon(QIcon(QStringLiteral(":/images/cancel.png")));
    pbSpeichern->setIcon(QIcon(QStringLiteral(":/images/filesave_1.png")));
    pbUebernehmen->setIcon(QIcon(QStringLiteral(":/images/apply.png")));

    // All seven fields share one slot, which tells them apart by sender(). A field added here also
    // needs a branch in slotChanged.
    for (combospinWgt *f : {csbQN, csbQF, csbCo2, csbMab, csbDp, csbTab, csbVLB})
        connect(f, &combospinWgt::wertChanged, this, &wgtFstBearbeiten::slotChanged);
    // Grenzen wie die Eingabepruefung der Rechnung (das Feld des Foerderdrucks
    // zeigt auch den Ueberdruck, beide haben denselben Bereich)
    csbMab->setBereich(wb::bereich(wb::FstMab));
    csbTab->setBereich(wb::bereich(wb::FstTab));
    csbDp->setBereich(wb::bereich(wb::FstDp));
    csbAbm1->setBereich(wb::bereich(wb::FstStutzenAbm1));
    csbAbm2->setBereich(wb::bereich(wb::FstStutzenAbm2));
    csbCo2->setBereich(QStringLiteral("WE"), QStringLiteral("CO2-0"));
    // Der Luftvolumenstrom ist freiwillig (ohne ihn rechnet das Programm ihn
    // aus dem Abgas): nur die Grenzen seiner Zeile
    csbVLB->setGrenzen(QStringLiteral("WE"), QStringLiteral("VLuft-0"));

    // The position in the box is the fuel index itself: on_cbBrennstoff_activated stores it in
    // Brst unchanged. Sorting the box or putting an entry in front would shift the fuels.
    for (int i = 0; i < anzahlBrennstoffe(); ++i)
        cbBrennstoff->addItem(brennstoffNamen[i]);

    // Here the key travels as item data, not as the position. This first entry with key 0 is also
    // the fallback for unknown categories and the only entry when there is no database.
    cbKategorie->addItem(tr("unbekannt"), 0);
    FstDatenbank *db = FstDatenbank::instance();
    if (db) {
        const QMap<int, QString> kat = db->kategorien();
        for (auto it = kat.cbegin(); it != kat.cend(); ++it)
            cbKategorie->addItem(it.value(), it.key());
        comboBoxNormTypPr->addItems(db->normTypen());
    }

    // The same eight widgets are listed in on_toolButtonGliederung_clicked; both lists have to
    // stay alike, or a widget remains hidden or visible for good.
    for (QWidget *w : {static_cast<QWidget *>(leGruppe), static_cast<QWidget *>(tlGruppe),
                       static_cast<QWidget *>(leUntergruppe), static_cast<QWidget *>(tlUntergruppe),
                       static_cast<QWidget *>(leVariante), static_cast<QWidget *>(tlVariante),
                       static_cast<QWidget *>(leAusfuehrung), static_cast<QWidget *>(tlAusfuehrung)})
        w->hide();

    // Taken before any input can reach the project, so the copies hold the state to return to.
    // They are not renewed later, not even by a switch of the operating case. One editor therefore
    // covers one round of editing.
    sicherung = projektWE();
    sicherungFst = Projekt::instanz()->feuerstaette;
}

wgtFstBearbeiten::~wgtFstBearbeiten() = default;

void wgtFstBearbeiten::languageChange()
{
    retranslateUi(this);
}

// Return moves to the next field and Shift+Return to the previous one. Accepting the key keeps it
// from the surrounding QDialog, where it could press the default button. Other keys are passed on,
// so Escape still closes the dialog.
void wgtFstBearbeiten::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();
}

// ------------------------------------------------------------------ Anzeige

void wgtFstBearbeiten::werteAnzeigen()
{
    const Waermeerzeuger &we = projektWE();
    const bool geraete = geraeteProjekt();
    // Index of the current operating case in the value arrays. The fields show just this one case,
    // so a change of case needs a new call of this method.
    const int c = we.fall();

    stackedWidgetBW->setCurrentIndex(geraete ? 0 : 1);
    pbBerechnen->setVisible(geraete);

    leHersteller->setText(we.Hersteller);
    leTyp->setText(we.Typ);
    leGruppe->setText(we.Gruppe);
    leUntergruppe->setText(we.Untergruppe);
    leVariante->setText(we.Variante);
    leAusfuehrung->setText(we.Ausfuehrung);
    labelGliederung->setText(gliederungText({we.Gruppe, we.Untergruppe, we.Variante, we.Ausfuehrung}));
    leBemerkung->setText(we.Bemerkung);

    csbMab->setWert(we.Mab[c]);
    csbTab->setWert(we.Tab[c]);
    csbCo2->setWert(we.CO2[c]);
    // Provisional for some cases: bwPruefen at the end replaces it with the opening area or the
    // share of the heating insert.
    csbQN->setWert(we.QN[c]);
    csbQF->setWert(we.QF[c]);
    csbVLB->setWert(we.luftVolumenstrom(c, false));
    // Overpressure appears with a minus sign: a stored Dpu of 5 shows as -5. slotChanged reverses
    // this.
    csbDp->setWert(we.ueberdruck ? -we.Dpu[c] : we.Dp[c]);

    for (QWidget *w : {static_cast<QWidget *>(lbBreite), static_cast<QWidget *>(csbBreite),
                       static_cast<QWidget *>(lbTiefe), static_cast<QWidget *>(csbTiefe)})
        w->setVisible(!geraete);
    if (!geraete) {
        csbBreite->setWert(we.Breite);
        csbTiefe->setWert(we.Tiefe);
    }

    // An index outside the list shows the first fuel but leaves Brst alone, because
    // setCurrentIndex does not emit activated.
    cbBrennstoff->setCurrentIndex(we.Brst >= 0 && we.Brst < cbBrennstoff->count() ? we.Brst : 0);
    const int k = cbKategorie->findData(we.OptKat);
    // A category the box does not know shows as the first entry, and werteUebernehmen then stores
    // its key 0.
    cbKategorie->setCurrentIndex(k >= 0 ? k : 0);

    chbVD->setChecked(we.FlagDysseldorf);
    chbVM->setChecked(we.FlagM);
    chbVA->setChecked(we.Flag15A);
    chbDinPlusZ->setChecked(we.DinPlus);
    chbVSchweiz->setChecked(we.FlagCH);
    chbBEngel->setChecked(we.BlaueEngel);
    chbEwgBW->setChecked(we.EwgBW);
    chbVAachen->setChecked(we.FlagAachen);
    checkBoxWlo->setChecked(we.wlo);
    checkBoxZwlschkh->setChecked(we.zwlschkh);
    checkBoxWlo2g->setChecked(we.wlo2g);
    checkBoxHypokauste->setChecked(we.hypokauste);
    // The box means the opposite of keinkz; werteUebernehmen and on_checkBoxKeramisch_clicked
    // invert it in the same way.
    checkBoxKeramisch->setChecked(!we.keinkz);

    // Has to come before the dimensions: a changed index runs
    // on_cbStutzenForm_currentIndexChanged, which clears the second field for forms 0 and 1.
    cbStutzenForm->setCurrentIndex(we.StutzenForm);
    csbAbm1->setWert(we.StutzenAbm1);
    if (we.StutzenForm >= 2)
        csbAbm2->setWert(we.StutzenAbm2);

    comboBoxNormTypPr->setEditText(we.NormTypPr);
    checkBoxCE->setChecked(we.CEZeichen);
    checkBoxRLU->setChecked(we.RaumLuftUnabhengig);
    lineEditRLUNummer->setText(we.DIBtZulNr);
    lineEditRLUNummer->setEnabled(we.RaumLuftUnabhengig);
    QDate bis = QDate::fromString(we.DIBtZulgueltig, QStringLiteral("dd.MM.yyyy"));
    // An empty or unreadable date becomes a proposal one year from today. It reaches the record
    // only if the box for RaumLuftUnabhengig is checked when the values are taken over.
    if (!bis.isValid())
        bis = QDate::currentDate().addYears(1);
    dateEditRLUBis->setDate(bis);
    dateEditRLUBis->setEnabled(we.RaumLuftUnabhengig);

    checkBoxMehrfach->setChecked(we.Mehrfachbeleg);
    // Ohne (bekannte) Klasse bleibt die Auswahl leer, sonst schriebe das
    // Uebernehmen "A++" in den Datensatz.
    comboBoxEKlasse->setCurrentIndex(comboBoxEKlasse->findText(we.TypSound));

    bwPruefen();
    leHersteller->setFocus();
}

// Fits the case buttons and the first number field to the record. That field has three meanings:
// opening area Afr for case 2, QN for device projects or with keinkz, otherwise QHE. slotChanged
// makes the same choice when writing, so the two must be changed together, or a number lands in
// the wrong member.
void wgtFstBearbeiten::bwPruefen()
{
    const Waermeerzeuger &we = projektWE();
    chbOffen->setChecked(we.offen);
    rbBW1->setText(we.offen ? tr("geschlossen") : tr("Volllast"));
    rbBW2->setText(we.offen ? tr("offen") : tr("Teillast"));

    // Ein ungueltiger Fall waehlt keinen der beiden Knoepfe.
    rbBW1->setAutoExclusive(false);
    rbBW2->setAutoExclusive(false);
    rbBW1->setChecked(we.BW == 0);
    // The second button stands for two cases, partial load (1) and open operation (2); its text,
    // set above, tells which one is meant.
    rbBW2->setChecked(we.BW == 1 || we.BW == 2);
    rbBW1->setAutoExclusive(true);
    rbBW2->setAutoExclusive(true);

    if (we.BW == 2) {
        lbQN->setText(tr("Feuerraumöffnung"));
        csbQN->setEinheit(QStringLiteral("m²"));
        csbQN->setComboWerte(QStringLiteral("0.1:1:0.05"));
        csbQN->setSpinStep(0.05);
        csbQN->setMin(0);
        csbQN->setMax(5);
        csbQN->setMaxDecimals(4);
        csbQN->setWert(we.Afr);
    } else if (geraeteProjekt() || we.keinkz) {
        // No value is set in this branch, since werteAnzeigen has already filled the field with QN
        // before calling.
        lbQN->setText(tr("Nennwärmeleistung"));
        csbQN->setEinheit(QStringLiteral("kW"));
        csbQN->setComboWerte(QStringLiteral("2:20:1;30:50:5"));
        csbQN->setSpinStep(0.5);
        csbQN->setMin(0);
        csbQN->setMax(5000);
        csbQN->setMaxDecimals(2);
    } else {
        lbQN->setText(tr("Leistungsanteil des Heizeinsatzes Q<sub>HE</sub>"));
        csbQN->setEinheit(QStringLiteral("kW"));
        csbQN->setComboWerte(QStringLiteral("2:20:1;30:50:5"));
        csbQN->setSpinStep(0.5);
        csbQN->setMin(0);
        csbQN->setMax(100);
        csbQN->setMaxDecimals(2);
        csbQN->setWert(we.QHE[we.fall()]);
    }
}

// ---------------------------------------------------------------- Eingaben

void wgtFstBearbeiten::slotChanged(double x)
{
    Waermeerzeuger &we = projektWE();
    const int c = we.fall();
    // sender() is valid only during a signal call. Called directly, it returns null, no branch
    // matches and the value is lost.
    const QObject *s = sender();
    if (s == csbQN) {
        if (we.BW == 2)
            we.Afr = x;
        else if (geraeteProjekt() || we.keinkz)
            we.QN[c] = x;
        else
            we.QHE[c] = x;
    } else if (s == csbQF) {
        we.QF[c] = x;
    } else if (s == csbCo2) {
        we.CO2[c] = x;
    } else if (s == csbMab) {
        we.Mab[c] = x;
    } else if (s == csbTab) {
        we.Tab[c] = x;
    } else if (s == csbVLB) {
        we.VLuft[c] = x;
    } else if (s == csbDp) {
        // Negativer Foerderdruck: das Geraet arbeitet mit Ueberdruck.
        we.ueberdruck = x < 0;
        // Just one of the two pressures of a case is nonzero: -4 gives Dpu 4 and Dp 0, while 6
        // gives Dp 6 and Dpu 0.
        if (x < 0) {
            we.Dpu[c] = -x;
            we.Dp[c] = 0;
        } else {
            we.Dp[c] = x;
            we.Dpu[c] = 0;
        }
    }
}

// Collects the fields that have no slot writing them at once. Callers run it before they check the
// record or call werteAnzeigen, which refills the fields from the record and would otherwise wipe
// what was typed.
void wgtFstBearbeiten::werteUebernehmen()
{
    Waermeerzeuger &we = projektWE();
    we.Hersteller = leHersteller->text().trimmed();
    we.Typ = leTyp->text().trimmed();
    we.Bemerkung = leBemerkung->text().trimmed();
    we.Gruppe = leGruppe->text().trimmed();
    we.Untergruppe = leUntergruppe->text().trimmed();
    we.Variante = leVariante->text().trimmed();
    we.Ausfuehrung = leAusfuehrung->text().trimmed();

    we.StutzenForm = cbStutzenForm->currentIndex();
    we.StutzenAbm1 = csbAbm1->wert();
    // Forms 0 and 1 have a single dimension, so the second is stored as 0 whatever the hidden
    // field holds.
    we.StutzenAbm2 = we.StutzenForm <= 1 ? 0.0 : csbAbm2->wert();
    // From here on the record describes only the one socket entered in these fields.
    we.StutzenListe.clear();

    we.OptKat = cbKategorie->currentData().toInt();

    we.FlagDysseldorf = chbVD->isChecked();
    we.FlagM = chbVM->isChecked();
    we.Flag15A = chbVA->isChecked();
    we.DinPlus = chbDinPlusZ->isChecked();
    we.FlagCH = chbVSchweiz->isChecked();
    we.BlaueEngel = chbBEngel->isChecked();
    we.EwgBW = chbEwgBW->isChecked();
    we.FlagAachen = chbVAachen->isChecked();
    we.wlo = checkBoxWlo->isChecked();
    we.zwlschkh = checkBoxZwlschkh->isChecked();
    we.wlo2g = checkBoxWlo2g->isChecked();
    we.hypokauste = checkBoxHypokauste->isChecked();
    we.keinkz = !checkBoxKeramisch->isChecked();

    // In device projects these two fields are hidden and werteAnzeigen does not fill them; reading
    // them would overwrite the stored sizes.
    if (!geraeteProjekt()) {
        we.Breite = csbBreite->wert();
        we.Tiefe = csbTiefe->wert();
    }

    we.NormTypPr = comboBoxNormTypPr->currentText();
    we.CEZeichen = checkBoxCE->isChecked();
    we.RaumLuftUnabhengig = checkBoxRLU->isChecked();
    // With the box unchecked, number and date keep their earlier values in the record.
    if (we.RaumLuftUnabhengig) {
        we.DIBtZulNr = lineEditRLUNummer->text();
        we.DIBtZulgueltig = dateEditRLUBis->date().toString(QStringLiteral("dd.MM.yyyy"));
    }
    we.Mehrfachbeleg = checkBoxMehrfach->isChecked();
    we.TypSound = comboBoxEKlasse->currentText();
}

void wgtFstBearbeiten::on_rbBW1_clicked(bool an)
{
    // Ein Klick auf den gesetzten Knopf bestaetigt nur
    if (!an || projektWE().BW == 0)
        return;
    // The order matters: first save the typed fields, then switch the case, then load the numbers
    // of the new case.
    werteUebernehmen();
    projektWE().BW = 0;
    werteAnzeigen();
}

void wgtFstBearbeiten::on_rbBW2_clicked(bool an)
{
    // Cases 1 and 2 both belong to this button, so either counts as already chosen.
    if (!an || projektWE().BW == 1 || projektWE().BW == 2)
        return;
    werteUebernehmen();
    projektWE().BW = chbOffen->isChecked() ? 2 : 1;
    werteAnzeigen();
}

void wgtFstBearbeiten::on_chbOffen_clicked(bool an)
{
    Waermeerzeuger &we = projektWE();
    we.offen = an;
    if (an) {
        we.BW = 2;
        rbBW2->click();
    } else {
        we.BW = 0;
        rbBW1->click();
    }
    bwPruefen();
}

void wgtFstBearbeiten::on_checkBoxKeramisch_clicked(bool b)
{
    projektWE().keinkz = !b;
    lbQN->setText(b ? tr("Leistungsanteil des Heizeinsatzes Q<sub>HE</sub>") : tr("Nennwärmeleistung"));
}

// Runs on a user's choice and also when werteAnzeigen sets a different form. Forms 0 and 1 use one
// dimension, 2 and 3 use two.
void wgtFstBearbeiten::on_cbStutzenForm_currentIndexChanged(int form)
{
    switch (form) {
    case 0:
    case 1:
        qlAbm1->setText(form == 0 ? tr("Stutzen Durchmesser") : tr("Stutzen lichte Weite"));
        qlAbm2->hide();
        csbAbm2->hide();
        // The second dimension goes with its field. After a return to form 2 or 3 it has to be
        // entered again, because eingabenPruefen rejects a 0 there.
        csbAbm2->clear();
        break;
    case 2:
    case 3:
        qlAbm1->setText(tr("Stutzen lichte Weite 1"));
        qlAbm2->show();
        csbAbm2->show();
        break;
    // Reached with -1 when the box has no selection; labels and fields stay as they are.
    default:
        break;
    }
}

// activated comes only from a choice by the user, so filling the box in werteAnzeigen does not
// write the fuel back.
void wgtFstBearbeiten::on_cbBrennstoff_activated(int index)
{
    projektWE().Brst = index;
}

void wgtFstBearbeiten::gliederungZeigen()
{
    // Built from the edit fields, not from the record, so it also shows input that has not been
    // taken over yet.
    labelGliederung->setText(gliederungText(
        {leGruppe->text().trimmed(), leUntergruppe->text().trimmed(), leVariante->text().trimmed(),
         leAusfuehrung->text().trimmed()}));
}

void wgtFstBearbeiten::on_toolButtonGliederung_clicked()
{
    // The arrow itself is the state: down means closed, up means open. There is no separate flag
    // to keep in step.
    const bool oeffnen = toolButtonGliederung->arrowType() == Qt::DownArrow;
    toolButtonGliederung->setArrowType(oeffnen ? Qt::UpArrow : Qt::DownArrow);
    for (QWidget *w : {static_cast<QWidget *>(leGruppe), static_cast<QWidget *>(tlGruppe),
                       static_cast<QWidget *>(leUntergruppe), static_cast<QWidget *>(tlUntergruppe),
                       static_cast<QWidget *>(leVariante), static_cast<QWidget *>(tlVariante),
                       static_cast<QWidget *>(leAusfuehrung), static_cast<QWidget *>(tlAusfuehrung)})
        w->setVisible(oeffnen);
    // Offen verschwindet die Zusammenfassung in der Fensterfarbe.
    labelGliederung->setForegroundRole(oeffnen ? QPalette::Window : QPalette::WindowText);
    // Closing writes the four parts to the record at once, so the summary and the project agree
    // without waiting for werteUebernehmen.
    if (!oeffnen) {
        Waermeerzeuger &we = projektWE();
        we.Gruppe = leGruppe->text().trimmed();
        we.Untergruppe = leUntergruppe->text().trimmed();
        we.Variante = leVariante->text().trimmed();
        we.Ausfuehrung = leAusfuehrung->text().trimmed();
        gliederungZeigen();
    }
}

// ------------------------------------------------- Pruefung, Vervollstaendigung

bool wgtFstBearbeiten::fehlerAn(const QString &text, QAbstractButton *fall, QWidget *feld)
{
    // The click on the case button switches to the case with the error and reloads the fields
    // through werteAnzeigen, which puts the focus on the manufacturer. The focus on the faulty
    // field therefore has to be set last. Both pointers may be null, and the fixed result false
    // lets callers return this call directly.
    Meldung::zeige(Meldung::Kritisch, tr("Fehler"), text);
    if (fall)
        fall->click();
    if (feld)
        feld->setFocus();
    return false;
}

// Works on the record, not on the fields, so werteUebernehmen has to run first. It handles the
// cases in the order 0, 2, 1, lets device projects fill gaps from the known values and stops at
// the first error. Anything completed up to then stays in the record, but feuerstaette is written
// only after all checks have passed.
bool wgtFstBearbeiten::eingabenPruefen()
{
    Projekt *p = Projekt::instanz();
    Waermeerzeuger &we = p->waermeerzeuger;
    const bool geraete = p->typ == 2;
    const QString nichtMoeglich = tr("\nSpeichern bzw. Übernehmen ist nicht möglich.");
    const QString zusatz = geraete ? (we.offen ? tr("geschlossen") : tr("Volllast")) : QString();

    if (we.Hersteller.isEmpty())
        return fehlerAn(tr("Das Feld Hersteller muss ausgefüllt sein.") + nichtMoeglich, nullptr, leHersteller);
    if (we.Typ.isEmpty())
        return fehlerAn(tr("Das Feld Typ muss ausgefüllt sein.") + nichtMoeglich, nullptr, leTyp);

    // A device that is not open has to have case 0, so empty fields there end in an error below.
    // An open device may leave it out: with all three values 0 the whole block is skipped.
    we.geschlossen = we.QN[0] > 0 || we.Mab[0] > 0 || we.Tab[0] != 0 || !we.offen;
    if (we.geschlossen) {
        // Remembers the draught before the completion call, which may fill it in. Otherwise the
        // question further down would not appear for an empty field.
        const double dp = we.Dp[0];
        if (geraete)
            betriebsfaelleErgaenzen(we, 0);
        // Den Foerderdruck rechnet erst die Rueckfrage unten.
        if (dp == 0)
            we.Dp[0] = 0;
        if (we.Mab[0] == 0)
            return fehlerAn(tr("Der Wert für den Abgasmassenstrom %1 fehlt.").arg(zusatz) + nichtMoeglich, rbBW1,
                            csbMab);
        if (we.Tab[0] == 0)
            return fehlerAn(tr("Der Wert für die Abgastemperatur %1 fehlt.").arg(zusatz) + nichtMoeglich, rbBW1,
                            csbTab);
        if (we.CO2[0] == 0)
            return fehlerAn(tr("Der Wert für den CO2-Gehalt %1 fehlt.").arg(zusatz) + nichtMoeglich, rbBW1, csbCo2);
        if (we.CO2[0] > co2Grenze(we))
            return fehlerAn(tr("Der maximale Wert für den CO2-Gehalt %1\nist überschritten worden.")
                                .arg(zahlAnzeige(co2Grenze(we))),
                            rbBW1, csbCo2);
        // The question comes up only if the draught is missing and an output is known. Declining
        // is not an error: the check goes on with 0.
        if (we.Dp[0] == 0 && we.QN[0] > 0
            && Rueckfrage::jaNein(this, tr("Abfrage"),
                                  tr("Der Wert für den Förderdruck %1 fehlt.\nFörderdruck berechnen?").arg(zusatz),
                                  true))
            betriebsfaelleErgaenzen(we, 0);
    }

    if (we.offen) {
        if (geraete)
            betriebsfaelleErgaenzen(we, 2);
        if (we.Afr == 0)
            return fehlerAn(tr("Der Wert für die Feuerraumöffnung fehlt."), rbBW2, csbQN);
        if (we.Tab[2] == 0)
            return fehlerAn(tr("Der Wert für die Abgastemperatur (offen) fehlt.") + nichtMoeglich, rbBW2, csbTab);
        if (we.Mab[2] == 0)
            return fehlerAn(tr("Der Wert für den Abgasmassenstrom (offen) fehlt.") + nichtMoeglich, rbBW2, csbMab);
        if (we.CO2[2] == 0)
            return fehlerAn(tr("Der Wert für den CO2-Gehalt (offen) fehlt.") + nichtMoeglich, rbBW2, csbCo2);
        // Offen betriebene Geraete haben keine Teillast.
        we.QN[1] = 0;
        // With QN, Mab and Tab of case 1 at 0, the test for teillast below is false and its block
        // is skipped.
        we.Mab[1] = 0;
        we.Tab[1] = 0;
    }

    // Partial load is optional: it counts as present once one of the three values is entered, and
    // then the others are required too.
    we.teillast = we.QN[1] > 0 || we.Mab[1] > 0 || we.Tab[1] != 0;
    if (we.teillast) {
        const double dp = we.Dp[1];
        if (geraete)
            betriebsfaelleErgaenzen(we, 1);
        if (dp == 0)
            we.Dp[1] = 0;
        // With 8 kW at full load, 4 kW passes and 8 kW is rejected. Without a full load output
        // there is nothing to compare with.
        if (we.QN[1] >= we.QN[0] && we.QN[0] > 0)
            return fehlerAn(tr("Der Wert für die Nennwärmeleistung Teillast darf nicht größer \nals der Wert für "
                               "die Nennwärmeleistung Volllast sein.")
                                + nichtMoeglich,
                            rbBW2, csbQN);
        if (we.Mab[1] == 0)
            return fehlerAn(tr("Der Wert für den Abgasmassenstrom Teillast fehlt.") + nichtMoeglich, rbBW2, csbMab);
        if (we.Tab[1] == 0)
            return fehlerAn(tr("Der Wert für die Abgastemperatur Teillast fehlt.") + nichtMoeglich, rbBW2, csbTab);
        if (we.CO2[1] == 0)
            return fehlerAn(tr("Der Wert für den CO2-Gehalt Teillast fehlt.") + nichtMoeglich, rbBW2, csbCo2);
        if (we.CO2[1] > co2Grenze(we))
            return fehlerAn(tr("Der maximale Wert für den CO2-Gehalt Teillast\nist überschritten worden."), rbBW2,
                            csbCo2);
        // Asks only if full load has a draught, unlike the question above, which depends on the
        // output.
        if (we.Dp[1] == 0 && we.Dp[0] > 0
            && Rueckfrage::jaNein(this, tr("Abfrage"),
                                  tr("Der Wert für den Förderdruck Teillast fehlt.\nFörderdruck berechnen?"), true))
            betriebsfaelleErgaenzen(we, 1);
    }

    if ((we.StutzenForm == 0 || we.StutzenForm == 1) && we.StutzenAbm1 == 0)
        return fehlerAn(tr("Der Wert für Durchmesser bzw. lichte Weite des Abgasstutzens fehlt.") + nichtMoeglich,
                        nullptr, csbAbm1);
    if ((we.StutzenForm == 2 || we.StutzenForm == 3) && (we.StutzenAbm1 == 0 || we.StutzenAbm2 == 0))
        return fehlerAn(tr("Der Abgasstutzen ist nicht vollständig definiert.") + nichtMoeglich, nullptr, csbAbm1);

    // Warm air stoves only: a missing share of the heating insert is set to 40 percent of QF, so a
    // QF of 10 gives 4. An entered value stays.
    if (p->typ == 0 && we.QHE[0] == 0)
        we.QHE[0] = 0.4 * we.QF[0];

    // Comes after the last possible error and after QHE is filled, so feuerstaette receives only a
    // completed record. stutzenQuerschnitt then works on that result.
    p->feuerstaette.uebernehmeWaermeerzeuger(we, p);
    stutzenQuerschnitt(p->feuerstaette);

    // A device with values for closed and open operation ends up on the closed case, one with open
    // values only on case 2.
    we.BW = we.geschlossen ? 0 : (we.offen ? 2 : 1);
    return true;
}

void wgtFstBearbeiten::on_pbBerechnen_clicked()
{
    werteUebernehmen();
    Waermeerzeuger &we = projektWE();
    // Completes without checking. Unlike in eingabenPruefen, a device that is not open does not
    // count here by itself: with nothing entered, case 0 is simply left out.
    we.geschlossen = we.QN[0] > 0 || we.Mab[0] > 0 || we.Tab[0] != 0;
    if (we.geschlossen)
        betriebsfaelleErgaenzen(we, 0);
    if (we.offen)
        betriebsfaelleErgaenzen(we, 2);
    we.teillast = we.QN[1] > 0 || we.Mab[1] > 0 || we.Tab[1] != 0;
    if (we.teillast)
        betriebsfaelleErgaenzen(we, 1);
    werteAnzeigen();
}

// --------------------------------------------- Speichern, Uebernehmen, Verwerfen

void wgtFstBearbeiten::on_pbSpeichern_clicked()
{
    werteUebernehmen();
    if (!eingabenPruefen())
        return;
    Waermeerzeuger &we = projektWE();
    // Copied after the check but before the ids change. A failed save thus gets back its old ids
    // and the old Hand flag, while the input and the completed values remain.
    const Waermeerzeuger vorher = we;

    // Welche Zeilen der Datensatz ersetzt: Kennung 0 legt eine neue an.
    if (we.Hersteller != sicherung.Hersteller) {
        we.HerstellerId = 0;
    } else if (!we.Mirva) {
        we.GeraetId = 0;
    } else if (!we.Hand) {
        // The first matching rule decides. A new manufacturer name clears HerstellerId, and a
        // record without Mirva clears GeraetId. With Mirva but without Hand, a new type or
        // breakdown clears GeraetId, while a changed temperature alone clears just the WerteId
        // entries and so adds values under the same device. With both flags set and the same
        // manufacturer, the ids all stay and the existing rows are replaced.
        if (we.Typ != sicherung.Typ || we.Gruppe != sicherung.Gruppe || we.Untergruppe != sicherung.Untergruppe
            || we.Variante != sicherung.Variante || we.Ausfuehrung != sicherung.Ausfuehrung)
            we.GeraetId = 0;
        else
            for (int &w : we.WerteId)
                w = 0;
    }
    // Set only now, because the rules above read the old flag.
    we.Hand = true;

    FstDatenbank *db = FstDatenbank::instance();
    if (!db || !db->fstSpeichern(&we, true)) {
        // Den Grund hat die Datenbank gemeldet; der Dialog bleibt offen.
        we = vorher;
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"),
                       tr("Die Feuerstätte wurde nicht in der Datenbank gespeichert.\n"
                          "Mit „Übernehmen“ gilt sie nur für dieses Projekt."));
        // The check may have completed values and changed the current case, so the fields are
        // loaded again.
        werteAnzeigen();
        return;
    }
    // Set before the signal, so receivers already see the outcome. execDialog reads it after
    // closing to tell saving from taking over.
    ende = Ende::Gespeichert;
    emit gespeichert();
}

void wgtFstBearbeiten::on_pbUebernehmen_clicked()
{
    werteUebernehmen();
    if (!eingabenPruefen())
        return;
    // This path leaves the database, the ids and the Hand flag alone and stamps the record with
    // today's date.
    projektWE().ErfassDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    ende = Ende::Uebernommen;
    emit uebernohmen();
}

// Both objects have to go back together, because eingabenPruefen may already have carried the
// edited values into feuerstaette, for example before a save that failed.
void wgtFstBearbeiten::sicherungZurueck()
{
    Projekt *p = Projekt::instanz();
    p->waermeerzeuger = sicherung;
    p->feuerstaette = sicherungFst;
}

void wgtFstBearbeiten::on_pbVerwerfen_clicked()
{
    sicherungZurueck();
    ende = Ende::Verworfen;
    emit verworfen();
}

// ------------------------------------------------------------------ Dialog

void wgtFstBearbeiten::setzeDialogLauf(DialogLauf lauf)
{
    // The function replaces dlg.exec() in later calls of execDialog until another one is set; an
    // empty one brings exec() back.
    dialogLauf() = std::move(lauf);
}

// Returns 1 if the record was saved or taken over, otherwise 0 with the project as it was before.
// The optional nurUebernommen separates the two successes: it is true only for taking over without
// a database save and stays false on cancel.
int wgtFstBearbeiten::execDialog(QWidget *parent, bool *nurUebernommen)
{
    if (nurUebernommen)
        *nurUebernommen = false;
    QDialog dlg(parent);
    dlg.setModal(true);
    dlg.setSizeGripEnabled(true);
    dlg.setWindowFlags(dlg.windowFlags() | Qt::WindowMaximizeButtonHint);
    dlg.setObjectName(QStringLiteral("FstBearbeitenDlg"));
    dlg.setWindowTitle(tr("Feuerstätte bearbeiten/anlegen"));
    // Creating the editor takes the backup copies, so it has to happen before anything changes the
    // record.
    auto *editor = new wgtFstBearbeiten;
    auto *layout = new QVBoxLayout(&dlg);
    layout->setContentsMargins(0, 0, 0, 0);
    // Die Eingaben rollen, wo der Bildschirm kleiner ist als der Editor; die
    // Knoepfe darunter bleiben immer im Blick.
    editor->vbHaupt->removeWidget(editor->frameSave);
    layout->addWidget(new rollBereich(editor, Qt::Horizontal | Qt::Vertical, &dlg), 1);
    layout->addWidget(editor->frameSave);
    const QMargins rand = editor->vbHaupt->contentsMargins();
    // The buttons now sit outside the editor's own layout, so they get its side and bottom margins
    // to stay in line with the input fields.
    editor->frameSave->setContentsMargins(rand.left(), 0, rand.right(), rand.bottom());
    editor->werteAnzeigen();
    // Saving and taking over both close the dialog as accepted; only ende tells them apart.
    connect(editor, &wgtFstBearbeiten::gespeichert, &dlg, &QDialog::accept);
    connect(editor, &wgtFstBearbeiten::uebernohmen, &dlg, &QDialog::accept);
    connect(editor, &wgtFstBearbeiten::verworfen, &dlg, &QDialog::reject);
    dlg.installEventFilter(new layoutSaver(&dlg));

    // A function that was set receives the dialog and the editor, and its return value is treated
    // like that of exec().
    const int ergebnis = dialogLauf() ? dialogLauf()(dlg, *editor) : dlg.exec();
    // Accepted alone is not enough: unless ende says saved or taken over, the result counts as a
    // discard.
    const Ende ende = editor->ende;
    // Escape oder Schliessen ohne Speichern/Uebernehmen verwirft wie "Verwerfen":
    // halbe Eingaben bleiben nicht im Projekt.
    if (ergebnis != QDialog::Accepted || (ende != Ende::Gespeichert && ende != Ende::Uebernommen)) {
        // on_pbVerwerfen_clicked has already restored the project; closing the window or pressing
        // Escape has not.
        if (ende != Ende::Verworfen)
            editor->sicherungZurueck();
        return 0;
    }
    if (nurUebernommen)
        *nurUebernommen = ende == Ende::Uebernommen;
    return 1;
}
