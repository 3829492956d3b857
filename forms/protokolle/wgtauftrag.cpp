/*
 * Shows and saves the order protocol page and sends it to printer, PDF or mail. zeigeEingaben
 * copies Projekt::instanz()->konfErkl into the widgets and speichereEingaben copies them back;
 * both use the same checkbox tables, so a code means the same box in either direction. Printing,
 * PDF export and mail all end in drucken, which saves first and then fills the template, so the
 * output matches the screen. The PDF path travels in the member pdfDatei, which must be set before
 * drucken(true) runs. The toggled slots keep the ventilation block in step, both on clicks and
 * while a record is being shown.
 */
#include "protokolle/wgtauftrag.h"

#include <QDialog>
#include <QPrinter>

#include "ausdruck/protokollvorlage.h"
#include "datensaetze/konferkldaten.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "protokolle/protokollausgabe.h"
#include "protokolle/protokollseite.h"
#include "protokolle/protokollzwilling.h"
#include "widgets/labeleventfilter.h"
#include "widgets/wheeleventeater.h"

namespace {

using ProtokollSeite::Kreuze;

// The codes have a gap: 14 has no box on this page. A record holding 14, which the sister page can
// set, shows no cross here and keeps its 14 on saving, because kreuzCode returns the old code when
// nothing is ticked. New kinds need a code unused on both pages.
Kreuze auftragAnlageArten(Ui::wgtAuftrag *ui)
{
    return {{ui->checkBoxGrundofen, 0}, {ui->checkBoxWarmluftofen, 1}, {ui->checkBoxWarmluftschwerkraft, 2},
            {ui->checkBox2Geschosse, 3}, {ui->checkBoxTischherd, 4}, {ui->checkBoxDurchheizherd, 5},
            {ui->checkBoxAufsatzherd, 6}, {ui->checkBoxKesselherd, 7}, {ui->checkBoxOffenerKaminA, 8},
            {ui->checkBoxOffenerKamin, 9}, {ui->checkBoxSpeicherbackofen, 10}, {ui->checkBoxPizzaofen, 11},
            {ui->checkBoxHypokauste, 12}, {ui->checkBoxFlaechenHeizung, 15}, {ui->checkBoxHeizkamin, 16},
            {ui->checkBoxSonstigerBauart, 13}};
}

// These codes go to k.HeizlastArt; with no box ticked the former one stays.
Kreuze auftragHeizlast(Ui::wgtAuftrag *ui)
{
    return {{ui->checkBoxHeizlastTROL, 0}, {ui->checkBoxHeizlastEN, 1}, {ui->checkBoxHeizlastVereinbart, 2}};
}

Kreuze auftragRaum(Ui::wgtAuftrag *ui)
{
    return {{ui->checkBoxWohnzimmer, 0}, {ui->checkBoxEsszimmer, 1}, {ui->checkBoxKueche, 2},
            {ui->checkBoxSonstigerRaum, 3}};
}

// Bit oder Index je Kreuz: Verkleidung (Bits 1, 2, 4, 8), Lueftungsanlagen
// und Bodenaufbauten (je ein eigenes Kreuz)
QList<QAbstractButton *> auftragVerkleidung(Ui::wgtAuftrag *ui)
{
    // The position is the bit number: checkBoxBeides is bit 2, value 4. It is a bit of its own and
    // not the sum of Kacheln and Putz, which would be 3.
    return {ui->checkBoxKacheln, ui->checkBoxPutz, ui->checkBoxBeides, ui->checkBoxSitzbank};
}

QList<QAbstractButton *> auftragLAArten(Ui::wgtAuftrag *ui)
{
    // The position is the index into k.LAArten. The loops run to the length of this list, so that
    // array needs at least as many elements.
    return {ui->checkBoxWohnungsLueftung, ui->checkBoxWCAbluft, ui->checkBoxDunstabzugshaube,
            ui->checkBoxWaeschetrockner, ui->checkBoxLAAndere};
}

QList<QAbstractButton *> auftragBoden(Ui::wgtAuftrag *ui)
{
    // The position is the index into k.Bodenaufbauten, with the same demand on its size.
    return {ui->checkBoxBodenBeton, ui->checkBoxBodenEstrich, ui->checkBoxBodenFBH, ui->checkBoxHolzdecke};
}

} // namespace

wgtAuftrag::wgtAuftrag(QWidget *parent)
    : ZwillingsSeite(parent)
{
    // Registers the resource collection explicitly, which Qt requires when the resources come from
    // a static library.
    Q_INIT_RESOURCE(ausdruck);
    setupUi(this);
    // The form's widgets exist only after setupUi, so this and everything below has to follow it.
    eingabeInhalt = scrollAreaWidgetContents;
    // Grenzen der Zahlen wie die Pruefung der Projektdatei
    ProtokollSeite::grenzenSetzen(combospinHeizlast, "Heizlast");
    ProtokollSeite::grenzenSetzen(combospinPufferspeicher, "PSGroesse");
    ProtokollSeite::grenzenSetzen(combospinRaum, "ARGroesse");
    labelFilter = new labelEventFilter(this);
    // labelBauart is not registered here: abgasanlageZeigen does so on each display, because its
    // tooltip depends on AABauartEingabe.
    labelFilter->addLabel(labelBauherr, tr("klicken->Sperre aufheben"), tr("klicken->Projektkenndaten übernehmen"),
                          true);
    connect(labelFilter, &labelEventFilter::clicked, this, &wgtAuftrag::labelClickedSlot);
    ProtokollSeite::brennstoffeFuellen(comboBoxBrennstoff);
    // The contractor is display only on this page; kopfSpeichern reads the lines back as they were
    // shown.
    for (QLineEdit *e : {leUnternehmer1, leUnternehmer2, leUnternehmer3})
        e->setEnabled(false);
    lineEditLAAndere->hide();
    // The block has to start hidden, since toggled fires only on a change: a box that is unticked
    // and stays unticked would never hide it.
    widgetLueftungsanlage->hide();
    widgetWasser->hide();
    // The list type is spelled out because the pointers have different classes, from which no
    // common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{spinBoxAATemperaturklasse, comboBoxBrennstoff, comboBoxQuerschnitt})
        w->installEventFilter(new wheelEventEater(w));
}

wgtAuftrag::~wgtAuftrag() = default;

QDialog *wgtAuftrag::erzeugeDialog(QWidget *parent)
{
    auto *seite = new wgtAuftrag;
    ProtokollAusgabe::SeitenKnoepfe knoepfe;
    // The button functions hold the bare page pointer, so they may run only while the page lives.
    // It is created without a parent and handed to seitenDialog below.
    knoepfe.email = [seite]() { seite->email(); };
    knoepfe.pdf = [seite]() { seite->export2Pdf(); };
    knoepfe.drucken = [seite]() { seite->print(); };
    return ProtokollAusgabe::seitenDialog(
        parent, "wgtAuftrag", QStringLiteral("AuftragDlg"), tr("Protokoll Auftrag"), seite, seite->scrollArea, knoepfe,
        [seite]() {
            // Saving straight after showing brings the record in line with the widgets: a number
            // that a field has cut to its limit is stored with that limit, even if the user
            // changes nothing.
            seite->zeigeEingaben();
            seite->speichereEingaben();
        },
        QStringLiteral("auftragsprotokoll.html"));
}

int wgtAuftrag::execDialog(QWidget *parent)
{
    return ProtokollAusgabe::dialogAusfuehren(erzeugeDialog(parent));
}

void wgtAuftrag::zeigeEingaben()
{
    Projekt *p = Projekt::instanz();
    // Has to come before the first widget is filled, so that whatever is preset in the record is
    // also displayed.
    p->protokollVorbelegen();
    KonfErklDaten &k = p->konfErkl;
    using ProtokollSeite::kreuzSetzen;

    ProtokollZwilling::kopfZeigen(this, labelFilter, p, k);
    ProtokollSeite::kreuzZeigen(auftragAnlageArten(this), k.AnlageArt);
    kreuzSetzen(checkBoxNeuanlage, k.AnlageNeu);
    kreuzSetzen(checkBoxAltanlage, k.AnlageAlt);
    ProtokollSeite::brennstoffZeigen(comboBoxBrennstoff, k.Brennstoff);
    ProtokollSeite::kreuzZeigen(auftragHeizlast(this), k.HeizlastArt);
    ProtokollZwilling::wertZeigen(combospinHeizlast, k.Heizlast);
    ProtokollSeite::kreuzZeigen(ProtokollZwilling::artenWE(this), k.ArtWE);
    const QList<QAbstractButton *> verkleidung = auftragVerkleidung(this);
    // An FstVerkleidung of 9 is 1 + 8 and ticks Kacheln and Sitzbank.
    for (int bit = 0; bit < verkleidung.size(); ++bit)
        kreuzSetzen(verkleidung[bit], (k.FstVerkleidung & (1 << bit)) != 0);
    checkBoxZuegeKeramisch->setChecked(k.ZuegeKeramisch);
    checkBoxZuegeMetallisch->setChecked(k.ZuegeMetallisch);
    checkBoxWasser->setChecked(k.Wasser);
    ProtokollSeite::kreuzZeigen(auftragRaum(this), k.Aufstellraum);
    ProtokollZwilling::wertZeigen(combospinRaum, k.ARGroesse);
    ProtokollSeite::kreuzZeigen(ProtokollZwilling::luft(this), k.Luftversorgung);
    // "geplant" zuerst: die Kreuze vorhanden/nicht vorhanden zeigen die
    // Liste der Anlagen nach ihm.
    checkBoxLAGeplant->setChecked(k.LAGeplant);
    kreuzSetzen(checkBoxLAVorhanden, k.LAVorhanden);
    kreuzSetzen(checkBoxLANichtVorhanden, k.LANichtVorhanden);
    const QList<QAbstractButton *> laArten = auftragLAArten(this);
    for (int i = 0; i < laArten.size(); ++i)
        laArten[i]->setChecked(k.LAArten[i]);
    lineEditLAAndere->setText(k.LAAndereString);
    // The sister page shows the same two fields as present and not present, so a tick made here
    // appears there as well.
    kreuzSetzen(checkBoxUENotwendig, k.UEVorhanden);
    kreuzSetzen(checkBoxUENichtNotwendig, k.UENichtVorhanden);
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i)
        ProtokollZwilling::schutzZeigen(this, k, i);
    kreuzSetzen(checkBoxAABestehend, k.AABestehend);
    kreuzSetzen(checkBoxAANeu, k.AANeu);
    kreuzSetzen(checkBoxAAEinschalig, k.AAEinschalig);
    kreuzSetzen(checkBoxAAMehrschalig, k.AAMehrschalig);
    kreuzSetzen(checkBoxAAMineralisch, k.AAMineralisch);
    kreuzSetzen(checkBoxAAMetallisch, k.AAMetallisch);
    spinBoxAATemperaturklasse->setValue(k.temperaturklasse(p));
    // The page class is named explicitly because it occurs only in Seite::tr and cannot be
    // deduced; it supplies the translation context.
    ProtokollZwilling::abgasanlageZeigen<wgtAuftrag>(this, labelFilter, p, k);
    kreuzSetzen(checkBoxWasserVorhanden, k.PSVorhanden);
    kreuzSetzen(checkBoxWasserNichtVorhanden, k.PSNichtVorhanden);
    kreuzSetzen(checkBoxAnschlussJa, k.PSAnschlussJa);
    kreuzSetzen(checkBoxAnschlussNein, k.PSAnschlussNein);
    ProtokollZwilling::wertZeigen(combospinPufferspeicher, k.PSGroesse);
    const QList<QAbstractButton *> boden = auftragBoden(this);
    for (int i = 0; i < boden.size(); ++i)
        kreuzSetzen(boden[i], k.Bodenaufbauten[i]);
    kreuzSetzen(checkBoxElektroWandVorhanden, k.ElektroWandVorhanden);
    kreuzSetzen(checkBoxElektroWandNichtVorhanden, k.ElektroWandNichtVorhanden);
    kreuzSetzen(checkBoxElektroBodenVorhanden, k.ElektroBodenVorhanden);
    kreuzSetzen(checkBoxElektroBodenNichtVorhanden, k.ElektroBodenNichtVorhanden);
    leSonstigerBauart->setText(k.textSonstigerBauart);
    leSonstigerWE->setText(k.textSonstigerWE);
}

void wgtAuftrag::speichereEingaben()
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    ProtokollZwilling::kopfSpeichern(this, k);
    // With no box ticked the old code stays, so a kind that has no box on this page survives
    // saving.
    k.AnlageArt = ProtokollSeite::kreuzCode(auftragAnlageArten(this), k.AnlageArt);
    k.AnlageNeu = checkBoxNeuanlage->isChecked();
    k.AnlageAlt = checkBoxAltanlage->isChecked();
    // Here an empty selection is stored as 0, unlike the crosses, which keep their former code.
    k.Brennstoff = ProtokollSeite::brennstoffIndex(comboBoxBrennstoff);
    k.HeizlastArt = ProtokollSeite::kreuzCode(auftragHeizlast(this), k.HeizlastArt);
    k.Heizlast = combospinHeizlast->wert();
    k.ArtWE = ProtokollSeite::kreuzCode(ProtokollZwilling::artenWE(this), k.ArtWE);
    const QList<QAbstractButton *> verkleidung = auftragVerkleidung(this);
    // Rebuilt from zero, since the loop only sets bits: Putz and Sitzbank give 2 | 8 = 10.
    k.FstVerkleidung = 0;
    for (int bit = 0; bit < verkleidung.size(); ++bit)
        if (verkleidung[bit]->isChecked())
            k.FstVerkleidung |= 1 << bit;
    k.ZuegeKeramisch = checkBoxZuegeKeramisch->isChecked();
    k.ZuegeMetallisch = checkBoxZuegeMetallisch->isChecked();
    k.Wasser = checkBoxWasser->isChecked();
    k.Aufstellraum = ProtokollSeite::kreuzCode(auftragRaum(this), k.Aufstellraum);
    k.ARGroesse = combospinRaum->wert();
    k.Luftversorgung = ProtokollSeite::kreuzCode(ProtokollZwilling::luft(this), k.Luftversorgung);
    k.LAVorhanden = checkBoxLAVorhanden->isChecked();
    k.LANichtVorhanden = checkBoxLANichtVorhanden->isChecked();
    k.LAGeplant = checkBoxLAGeplant->isChecked();
    // Jede Lueftungsanlage fuer sich (mehrere zugleich moeglich)
    const QList<QAbstractButton *> laArten = auftragLAArten(this);
    for (int i = 0; i < laArten.size(); ++i)
        k.LAArten[i] = laArten[i]->isChecked();
    k.LAAndereString = lineEditLAAndere->text();
    k.UEVorhanden = checkBoxUENotwendig->isChecked();
    k.UENichtVorhanden = checkBoxUENichtNotwendig->isChecked();
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i)
        ProtokollZwilling::schutzSpeichern(this, k, i);
    ProtokollZwilling::abgasanlageSpeichern(this, k);
    k.PSVorhanden = checkBoxWasserVorhanden->isChecked();
    k.PSNichtVorhanden = checkBoxWasserNichtVorhanden->isChecked();
    k.PSAnschlussJa = checkBoxAnschlussJa->isChecked();
    k.PSAnschlussNein = checkBoxAnschlussNein->isChecked();
    k.PSGroesse = combospinPufferspeicher->wert();
    // Betondecke/Estrich schliessen sich aus, Fussbodenheizung und
    // Holzbalkendecke kommen jeweils dazu: jedes Kreuz fuer sich
    const QList<QAbstractButton *> boden = auftragBoden(this);
    for (int i = 0; i < boden.size(); ++i)
        k.Bodenaufbauten[i] = boden[i]->isChecked();
    k.ElektroWandVorhanden = checkBoxElektroWandVorhanden->isChecked();
    k.ElektroWandNichtVorhanden = checkBoxElektroWandNichtVorhanden->isChecked();
    k.ElektroBodenVorhanden = checkBoxElektroBodenVorhanden->isChecked();
    k.ElektroBodenNichtVorhanden = checkBoxElektroBodenNichtVorhanden->isChecked();
    k.textSonstigerBauart = leSonstigerBauart->text();
    k.textSonstigerWE = leSonstigerWE->text();
}

void wgtAuftrag::languageChange()
{
    retranslateUi(this);
}

void wgtAuftrag::on_checkBoxLAVorhanden_toggled(bool checked)
{
    // The two boxes drive each other. Ticking this one unticks the other, whose slot sets this one
    // again; that changes nothing, emits no signal and ends the chain.
    checkBoxLANichtVorhanden->setChecked(!checked);
    checkBoxLAGeplant->setVisible(!checked);
    // Must stay last: the other box's slot, run from within setChecked above, sets the visibility
    // by checkBoxLAGeplant alone and would hide the list of an existing system.
    widgetLueftungsanlage->setVisible(checked || checkBoxLAGeplant->isChecked());
}

void wgtAuftrag::on_checkBoxLANichtVorhanden_toggled(bool checked)
{
    checkBoxLAVorhanden->setChecked(!checked);
    // Planning is a question only while no system is present, so the box appears together with
    // this tick; from then on it alone decides whether the list is visible.
    checkBoxLAGeplant->setVisible(checked);
    widgetLueftungsanlage->setVisible(checkBoxLAGeplant->isChecked());
}

void wgtAuftrag::on_checkBoxLAGeplant_toggled(bool checked)
{
    // While a record is shown this runs before the two presence boxes are set, whose slots can
    // still change the result.
    widgetLueftungsanlage->setVisible(checked);
}

void wgtAuftrag::labelClickedSlot(QObject *sender)
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    if (sender == labelBauherr) {
        ProtokollZwilling::bauherrUmschalten(this, p, k);
    } else if (sender == labelBauart) {
        // Nur umschalten; der Text wird beim Speichern uebernommen.
        k.AABauartEingabe = !k.AABauartEingabe;
        // Both widgets have held the same text since the last display, so swapping their
        // visibility is enough.
        leBauart->setVisible(k.AABauartEingabe);
        tlBauart->setVisible(!k.AABauartEingabe);
    }
}

bool wgtAuftrag::drucken(bool pdf)
{
    // The template is filled from stored data and not from the widgets. Without this call the
    // output would lack the latest input.
    speichereEingaben();
    QString html;
    if (!ProtokollAusgabe::seitenVorlage(QStringLiteral("/auftrag.html"), &html))
        return false;
    const QFont schrift = ProtokollVorlage::druckSchrift();
    // The caller must have put the target into pdfDatei. The lambda passes on the result of
    // aufEineSeite, where a value above 0 means that something was drawn.
    if (pdf)
        return ProtokollAusgabe::pdfSchreiben(this, pdfDatei, {}, [&](QPagedPaintDevice *g) {
            return ProtokollVorlage::aufEineSeite(g, html, schrift);
        });
    QPrinter drucker(QPrinter::ScreenResolution);
    // Set before the dialog opens, so it starts with portrait A4 and the user's choices there
    // remain in force.
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    // Puts the origin at the corner of the paper instead of the printable area.
    drucker.setFullPage(true);
    if (!ProtokollAusgabe::druckDialog(&drucker, this, false))
        return false;
    return ProtokollVorlage::aufEineSeite(&drucker, html, schrift) > 0;
}

void wgtAuftrag::print(bool pdf)
{
    // The result is dropped here. email calls drucken directly because it has to pass the result
    // on.
    drucken(pdf);
}

void wgtAuftrag::print()
{
    drucken(false);
}

void wgtAuftrag::export2Pdf()
{
    // print(true) takes the path from this member, so it has to be set first. An empty name ends
    // the export without output.
    pdfDatei = ProtokollAusgabe::pdfNameFragen(this, global->ausgabeBasisName() + QStringLiteral("-Auftrag"));
    if (pdfDatei.isEmpty())
        return;
    print(true);
}

void wgtAuftrag::email()
{
    const QString pfad = ProtokollAusgabe::mailPdfPfad(QStringLiteral("-Auftrag.pdf"));
    // The PDF is written only when emailSenden calls the lambda, and its result tells whether
    // there is a file to attach. The path is captured by value, so it does not depend on this
    // function's local variable.
    ProtokollAusgabe::emailSenden(this, 2, pfad, tr("Auftragsprotokoll.pdf"), [this, pfad]() {
        pdfDatei = pfad;
        return drucken(true);
    });
}
