/*
 * Templates that carry one protocol record to and from the widgets of two pages whose Ui classes
 * use the same object names. The tables of (checkbox, code) pairs feed ProtokollSeite::kreuzZeigen
 * and kreuzCode, so one table serves display and saving alike. Flags in the record steer the rest:
 * BauherrFreieEingabe decides whether the owner lines are read back, AAManuell and AABauartEingabe
 * decide which flue widgets can be edited. Saving the flue height depends on the read-only state
 * set while showing, so a page has to be shown before it is saved.
 */
#ifndef PROTOKOLLZWILLING_H
#define PROTOKOLLZWILLING_H

#include <QAbstractButton>
#include <QList>

#include "datensaetze/konferkldaten.h"
#include "kern/projekt.h"
#include "protokolle/protokollseite.h"
#include "widgets/combospinwgt.h"
#include "widgets/labeleventfilter.h"

// Gemeinsames der Zwillingsseiten Fachunternehmererklaerung und
// Auftragsprotokoll: beide haben dieselben Felder fuer Bauherr,
// Fachunternehmer, Bemerkungen, Waermeerzeuger, Verbrennungsluft, Schutz
// der Bauteile und Abgasanlage (gleiche Objektnamen), im selben
// Protokolldatensatz.
namespace ProtokollZwilling {

// Eine Zahl zeigen; 0 oder weniger: leeres Feld
inline void wertZeigen(combospinWgt *feld, double wert)
{
    // NaN fails this comparison too and so also leaves the field empty.
    if (wert > 0)
        feld->setWert(wert);
    else
        feld->clear();
}

// The codes are what the record stores, so they must not be renumbered. The order matters only
// when reading: the last ticked box wins, so checkBoxSonstigerWE (code 5) beats
// checkBoxFeuerraumbausatz (code 6) if both are ticked.
template <class Ui>
ProtokollSeite::Kreuze artenWE(Ui *ui)
{
    return {{ui->checkBoxHeizeinsatz, 0}, {ui->checkBoxKamineinsatz, 1}, {ui->checkBoxKaminkassette, 2},
            {ui->checkBoxHerdteil, 3},    {ui->checkBoxKaminofen, 4},    {ui->checkBoxFeuerraumbausatz, 6},
            {ui->checkBoxSonstigerWE, 5}};
}

// Position and code happen to agree here, but it is the code that ends up in k.Luftversorgung.
template <class Ui>
ProtokollSeite::Kreuze luft(Ui *ui)
{
    return {{ui->checkBoxRaumluft, 0}, {ui->checkBoxLuftverbund, 1}, {ui->checkBoxLuftleitungRaum, 2},
            {ui->checkBoxLuftleitungFest, 3}, {ui->checkBoxNoRaumluft, 4}};
}

// Schutzmassnahmen eines Bauteils (0 Wand, 1 Boden, 2 Decke), Bits 1, 2,
// 4, 8, 16
template <class Ui>
QList<QAbstractButton *> schutz(Ui *ui, int teil)
{
    // One row per measure, one column per building part. Swapping rows would change the meaning of
    // the bits already stored in SchutzArtNeu.
    const QList<QAbstractButton *> alle = {
        ui->checkBoxVormauerung1,    ui->checkBoxVormauerung2,    ui->checkBoxVormauerung3,
        ui->checkBoxReferenz1,       ui->checkBoxReferenz2,       ui->checkBoxReferenz3,
        ui->checkBoxErsatz1,         ui->checkBoxErsatz2,         ui->checkBoxErsatz3,
        ui->checkBoxHinterlueftung1, ui->checkBoxHinterlueftung2, ui->checkBoxHinterlueftung3,
        ui->checkBoxMindesabstand1,  ui->checkBoxMindesabstand2,  ui->checkBoxMindesabstand3};
    QList<QAbstractButton *> teilKreuze;
    // Bit 1 of the ceiling (teil 2) is index 1 * 3 + 2 = 5, checkBoxReferenz3. teil must be 0 to
    // 2: with 3 the last bit would reach index 15, one past the end.
    for (int bit = 0; bit < 5; ++bit)
        teilKreuze << alle[bit * 3 + teil];
    return teilKreuze;
}

template <class Ui>
void schutzZeigen(Ui *ui, const KonfErklDaten &k, int teil)
{
    const QList<QAbstractButton *> kreuze = schutz(ui, teil);
    // A stored value of 5 has bits 0 and 2 set and ticks Vormauerung and Ersatz of this part.
    for (int bit = 0; bit < kreuze.size(); ++bit)
        kreuze[bit]->setChecked((k.SchutzArtNeu[teil] & (1 << bit)) != 0);
}

template <class Ui>
void schutzSpeichern(Ui *ui, KonfErklDaten &k, int teil)
{
    const QList<QAbstractButton *> kreuze = schutz(ui, teil);
    // The loop only adds bits, so without this reset an unticked measure would stay set from the
    // previous save.
    k.SchutzArtNeu[teil] = 0;
    for (int bit = 0; bit < kreuze.size(); ++bit)
        if (kreuze[bit]->isChecked())
            k.SchutzArtNeu[teil] |= 1 << bit;
}

template <class Ui>
void bauherrZeilen(Ui *ui, const KonfErklDaten &k)
{
    ui->leBauherr1->setText(k.Bauherr1);
    ui->leBauherr2->setText(k.Bauherr2);
    ui->leBauherr3->setText(k.Bauherr3);
    ui->leBauherr4->setText(k.Bauherr4);
}

// Bauherr (gesperrt: aus den Kenndaten), Fachunternehmer und Bemerkungen
template <class Ui>
void kopfZeigen(Ui *ui, labelEventFilter *filter, const Projekt *p, const KonfErklDaten &k)
{
    // Free input means not locked, hence the negation. The label and the four lines must always
    // change together.
    filter->setGesperrt(ui->labelBauherr, !k.BauherrFreieEingabe);
    for (QLineEdit *e : {ui->leBauherr1, ui->leBauherr2, ui->leBauherr3, ui->leBauherr4})
        e->setEnabled(k.BauherrFreieEingabe);
    bauherrZeilen(ui, k);
    // The fourth line is needed only when site and residence differ. Its text is set even while
    // hidden, so kopfSpeichern still reads the right value.
    ui->tlBauherr4->setVisible(!p->StandortGleichWohnsitz);
    ui->leBauherr4->setVisible(!p->StandortGleichWohnsitz);
    ui->leUnternehmer1->setText(k.Unternehmer1);
    ui->leUnternehmer2->setText(k.Unternehmer2);
    ui->leUnternehmer3->setText(k.Unternehmer3);
    ui->teBemerkungen->setText(k.Bemerkungen);
}

template <class Ui>
void kopfSpeichern(Ui *ui, KonfErklDaten &k)
{
    // While locked, the lines merely display project data, so there is nothing of the user's to
    // take over.
    if (k.BauherrFreieEingabe) {
        k.Bauherr1 = ui->leBauherr1->text();
        k.Bauherr2 = ui->leBauherr2->text();
        k.Bauherr3 = ui->leBauherr3->text();
        k.Bauherr4 = ui->leBauherr4->text();
    }
    k.Unternehmer1 = ui->leUnternehmer1->text();
    k.Unternehmer2 = ui->leUnternehmer2->text();
    k.Unternehmer3 = ui->leUnternehmer3->text();
    k.Bemerkungen = ProtokollSeite::bemerkungen(ui->teBemerkungen);
}

// Klick auf "Bauherr": Sperre umschalten; gesperrt weichen die
// eingegebenen Zeilen den Kenndaten des Projekts.
template <class Ui>
void bauherrUmschalten(Ui *ui, Projekt *p, KonfErklDaten &k)
{
    k.BauherrFreieEingabe = !k.BauherrFreieEingabe;
    for (QLineEdit *e : {ui->leBauherr1, ui->leBauherr2, ui->leBauherr3, ui->leBauherr4})
        e->setEnabled(k.BauherrFreieEingabe);
    // k has to be the record inside p: the project is updated first, and only then are the lines
    // read from k again.
    if (!k.BauherrFreieEingabe) {
        p->kenndatenUebernehmen();
        bauherrZeilen(ui, k);
    }
}

// Hoehe, Querschnitt und Bauart der Abgasanlage. Seite: die Klasse der
// Seite (fuer die Texte).
template <class Seite, class Ui>
void abgasanlageZeigen(Ui *ui, labelEventFilter *filter, const Projekt *p, KonfErklDaten &k)
{
    // Die Hoehe zuerst: sie entscheidet, ob Hoehe und Querschnitt von Hand gelten.
    wertZeigen(ui->combospinAAHoehe, k.abgasanlageHoehe(p));
    ui->comboBoxQuerschnitt->setVisible(k.AAManuell);
    ui->labelQuerschnitt->setVisible(!k.AAManuell);
    if (k.AAManuell)
        ui->comboBoxQuerschnitt->setEditText(k.AAQuerschnittManuell);
    else
        ui->labelQuerschnitt->setText(k.abgasanlageQuerschnitt(p));
    // abgasanlageSpeichern asks for this read-only state, not for AAManuell, when it decides
    // whether to write height and cross-section back.
    ui->combospinAAHoehe->setReadOnly(!k.AAManuell);
    // Both widgets get the same text, so a later click on the label can switch between them by
    // visibility alone.
    const QString bauart = k.abgasanlageBauart(p);
    ui->tlBauart->setText(bauart);
    ui->leBauart->setText(bauart);
    ui->leBauart->setVisible(k.AABauartEingabe);
    ui->tlBauart->setVisible(!k.AABauartEingabe);
    // Der Tooltip nennt immer, was der naechste Klick tut.
    if (k.AABauartEingabe)
        filter->addLabel(ui->labelBauart, Seite::tr("klicken->Projektdaten übernehmen"),
                         Seite::tr("klicken->Sperre aufheben"), true);
    else
        filter->addLabel(ui->labelBauart, Seite::tr("klicken->Sperre aufheben"),
                         Seite::tr("klicken->Projektdaten übernehmen"), true);
}

template <class Ui>
void abgasanlageSpeichern(Ui *ui, KonfErklDaten &k)
{
    k.AABestehend = ui->checkBoxAABestehend->isChecked();
    k.AANeu = ui->checkBoxAANeu->isChecked();
    k.AAEinschalig = ui->checkBoxAAEinschalig->isChecked();
    k.AAMehrschalig = ui->checkBoxAAMehrschalig->isChecked();
    k.AAMineralisch = ui->checkBoxAAMineralisch->isChecked();
    k.AAMetallisch = ui->checkBoxAAMetallisch->isChecked();
    k.temperaturklasseSetzen(ui->spinBoxAATemperaturklasse->value());
    // A calculated height must not be stored as a manual one, so the manual values are touched
    // only while the field is editable.
    if (!ui->combospinAAHoehe->readOnly()) {
        k.AAHoeheManuell = ui->combospinAAHoehe->wert();
        k.AAQuerschnittManuell = ui->comboBoxQuerschnitt->currentText();
    }
    // Outside free input the hidden line edit only mirrors the displayed text and must not
    // overwrite the user's own entry.
    if (k.AABauartEingabe)
        k.AABauart = ui->leBauart->text();
}

} // namespace ProtokollZwilling

#endif // PROTOKOLLZWILLING_H
