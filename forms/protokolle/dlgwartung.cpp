/*
 * Runs the maintenance contract dialog: it loads konfErkl into the widgets, keeps start, end and
 * number of years in step, switches between flat price and hourly rate, and writes everything
 * back. Prices have a second store in QSettings, which supplies proposals for values that are 0 in
 * the record and is updated on saving. The date slots change each other's widgets and therefore
 * block signals while doing so. The price choice goes into the record at the click, the other
 * inputs only in speichereEingaben. erzeugeHtml fills the template from the record and the
 * appliance tick in the dialog.
 */
#include "protokolle/dlgwartung.h"

#include <QSettings>

#include "ausdruck/protokollvorlage.h"
#include "datensaetze/konferkldaten.h"
#include "kern/projekt.h"
#include "protokolle/protokollseite.h"
#include "widgets/labeleventfilter.h"

namespace {

const ProtokollAusgabe::DialogArt wartungArt = {
    "/wartung.html", QT_TRANSLATE_NOOP("ProtokollAusgabe", "Das Formular 'Protokoll Wartung' wurde nicht gefunden!"),
    false, "-Wartung", QT_TRANSLATE_NOOP("ProtokollAusgabe", "Wartungsprotokoll.pdf"), 4};

// Die Preisfelder und ihre Vorschlaege in "ProtokollWartungEinstellungen"
struct WartungPreis
{
    const char *schluessel;
    // Pointer to member, so one table drives both the loading in the constructor and the saving in
    // speichereEingaben. A new price needs a row here as well as its widget lines.
    double KonfErklDaten::*feld;
    double vorgabe;
};
const WartungPreis wartungPreise[] = {{"MwstSatz", &KonfErklDaten::MwstSatz, 19.0},
                                      {"StundenNetto", &KonfErklDaten::StundenNetto, 0.0},
                                      {"PauschalNetto", &KonfErklDaten::PauschalNetto, 0.0},
                                      {"MaxEntf", &KonfErklDaten::MaxEntf, 0.0},
                                      {"KmSatz", &KonfErklDaten::KmSatz, 0.0}};

QList<QCheckBox *> wartungKreuze(Ui::dlgWartung *ui)
{
    // Reihenfolge der Feuerstaetten-Kreuze (ProtokollVorlage::geraeteKreuz)
    return {ui->checkBoxWarmluftofen, ui->checkBoxWarmluftschwerkraft, ui->checkBox2Geschosse,
            ui->checkBoxFlaechenHeizung, ui->checkBoxGrundofen, ui->checkBoxOffenerKaminA,
            ui->checkBoxDurchheizherd, ui->checkBoxSpeicherbackofen, ui->checkBoxKaminofen};
}

} // namespace

dlgWartung::dlgWartung(QWidget *parent)
    : ProtokollDialog(parent)
{
    setupUi(this);
    ProtokollSeite::grenzenSetzen(combospinMaxEntf, "MaxEntf");
    einrichten(wartungArt);

    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    lineEditAnlageart->setText(k.Anlagenart);
    // Leer gelassen druckt das Protokoll die Art aus dem Projekt
    KonfErklDaten ohneEingabe = k;
    // Cleared in a copy, so that anlagenBezeichnung returns the name used without an entry while
    // the text in the project stays untouched.
    ohneEingabe.Anlagenart.clear();
    lineEditAnlageart->setPlaceholderText(ProtokollVorlage::anlagenBezeichnung(ohneEingabe, *p));
    lineEditFabrikat->setText(k.FabrikatWE);
    lineEditTyp->setText(k.TypWE);
    lineEditSonstiges->setText(k.Sonstiges);
    // Das Kreuz Kaminofen kommt zuletzt und gewinnt so ueber das der AnlageArt.
    const QList<QCheckBox *> kreuze = wartungKreuze(this);
    const int kreuz = ProtokollVorlage::geraeteKreuz(k);
    if (kreuz >= 0)
        kreuze[kreuz]->setChecked(true);

    spinBoxProJahr->setValue(k.WartungenJahr);
    const int jahr = QDate::currentDate().year();
    {
        // Without the blockers, setting the years or the start would run the slots below and
        // replace a stored VertragBis with a calculated end. The braces end the blocking right
        // after the three values.
        const QSignalBlocker b1(spinBoxJahre), b2(dateEditVom), b3(dateEditBis);
        spinBoxJahre->setValue(k.JahreGesamt);
        dateEditVom->setDate(k.VertragVom.isValid() ? k.VertragVom : QDate(jahr, 1, 1));
        dateEditBis->setDate(k.VertragBis.isValid() ? k.VertragBis : QDate(jahr, 12, 31));
    }
    if (k.Zahltag.isValid())
        dateEditZahltag->setDate(k.Zahltag);

    // Preise, die im Datensatz 0 sind, kommen aus dem letzten Vertrag.
    QSettings s;
    s.beginGroup(QStringLiteral("ProtokollWartungEinstellungen"));
    // This writes to the record itself, so merely opening the dialog can change it, and it must
    // come before the setWert calls. A MwstSatz of 0 with nothing in the settings becomes 19; a
    // StundenNetto of 0 with 55 saved becomes 55.
    for (const WartungPreis &preis : wartungPreise)
        if (k.*preis.feld == 0.0)
            k.*preis.feld = s.value(QLatin1String(preis.schluessel), preis.vorgabe).toDouble();
    combospinMwst->setWert(k.MwstSatz);
    combospinPauschal->setWert(k.PauschalNetto);
    combospinStundensatz->setWert(k.StundenNetto);
    combospinMaxEntf->setWert(k.MaxEntf);
    combospinKmSatz->setWert(k.KmSatz);

    // Nur die Beschriftung des nicht gewaehlten Preises ist anklickbar.
    labelFilter = new labelEventFilter(this);
    if (k.Pauschal)
        labelFilter->addLabel(labelStunden, tr("klicken->Eingabe Stundenverrechnungssatz"), QString(), true);
    else
        labelFilter->addLabel(labelPauschal, tr("klicken->Eingabe Pauschalpreis"), QString(), true);
    preiseFreigeben();
    connect(labelFilter, &labelEventFilter::clicked, this, &dlgWartung::labelClickedSlot);

    fertigstellen(pushButtonEmail, QStringLiteral("wartungsvertrag.html"));
}

void dlgWartung::preiseFreigeben()
{
    // Exactly one of the two price fields is enabled, and the record decides which, so Pauschal
    // must be set before this is called.
    const bool pauschal = Projekt::instanz()->konfErkl.Pauschal;
    combospinPauschal->setEnabled(pauschal);
    combospinStundensatz->setEnabled(!pauschal);
}

void dlgWartung::labelClickedSlot(QObject *sender)
{
    KonfErklDaten &k = Projekt::instanz()->konfErkl;
    // The clicked label loses its link and the other one gets it, so the next click can only
    // switch back. Any other sender leaves the choice as it is.
    if (sender == labelStunden) {
        labelFilter->removeLabel(labelStunden);
        labelFilter->addLabel(labelPauschal, tr("klicken->Eingabe Pauschalpreis"), QString(), true);
        k.Pauschal = false;
    } else if (sender == labelPauschal) {
        labelFilter->removeLabel(labelPauschal);
        labelFilter->addLabel(labelStunden, tr("klicken->Eingabe Stundenverrechnungssatz"), QString(), true);
        k.Pauschal = true;
    }
    preiseFreigeben();
}

void dlgWartung::on_spinBoxJahre_valueChanged(int jahre)
{
    const QSignalBlocker b(dateEditBis);
    // The last day belongs to the contract: start 1 January 2024 and 1 year give 1 January 2025,
    // less one day 31 December 2024.
    dateEditBis->setDate(dateEditVom->date().addYears(jahre).addDays(-1));
}

void dlgWartung::on_dateEditVom_dateChanged(const QDate &datum)
{
    // The end set here must not reach on_dateEditBis_dateChanged, which would work out the number
    // of years anew.
    const QSignalBlocker b(dateEditBis);
    dateEditBis->setDate(datum.addYears(spinBoxJahre->value()).addDays(-1));
    // The end lies at least one day after the start: a start on 1 March allows 2 March at the
    // earliest.
    dateEditBis->setMinimumDate(datum.addDays(1));
}

void dlgWartung::on_dateEditBis_dateChanged(const QDate &datum)
{
    // Kleinste Zahl ganzer Jahre, nach denen der Vertrag ueber das Ende reicht
    int jahre = 99;
    // A started year counts in full. From 1 January 2024, an end on 31 December 2024 gives 1, but
    // 1 January 2025 gives 2, because the date reached after one year must be later than the end.
    // If no n up to 98 fits, 99 remains.
    for (int n = 1; n <= 98; ++n)
        if (dateEditVom->date().addYears(n) > datum) {
            jahre = n;
            break;
        }
    // Keeps the end the user picked: with 15 March 2025 in that example the years become 2, and
    // the unblocked slot would move the end to 31 December 2025.
    const QSignalBlocker b(spinBoxJahre);
    spinBoxJahre->setValue(jahre);
}

int dlgWartung::geraetKreuz() const
{
    return erstesKreuz(wartungKreuze(const_cast<dlgWartung *>(this)));
}

QSize dlgWartung::sizeHint() const
{
    // The base class is named explicitly, since a plain sizeHint() would call this method again.
    return ProtokollAusgabe::fensterGroesse(this, scrollArea, QDialog::sizeHint());
}

void dlgWartung::speichereEingaben()
{
    KonfErklDaten &k = Projekt::instanz()->konfErkl;
    const int kreuz = geraetKreuz();
    if (kreuz == ProtokollVorlage::kaminofenKreuz)
        k.ArtWE = 4;
    else if (kreuz >= 0)
        k.AnlageArt = ProtokollVorlage::anlageArtVonKreuz(kreuz, k.AnlageArt);
    // An empty text is stored as empty, and the placeholder then appears again at the next
    // opening.
    k.Anlagenart = lineEditAnlageart->text();
    k.FabrikatWE = lineEditFabrikat->text();
    k.TypWE = lineEditTyp->text();
    k.Sonstiges = lineEditSonstiges->text();
    k.WartungenJahr = spinBoxProJahr->value();
    k.JahreGesamt = spinBoxJahre->value();
    k.VertragVom = dateEditVom->date();
    k.VertragBis = dateEditBis->date();
    k.Zahltag = dateEditZahltag->date();
    k.MwstSatz = combospinMwst->wert();
    // Both prices are stored, including the one in the disabled field, so switching back later
    // finds the old amount. Pauschal is missing here because labelClickedSlot has already set it.
    k.PauschalNetto = combospinPauschal->wert();
    k.StundenNetto = combospinStundensatz->wert();
    k.MaxEntf = combospinMaxEntf->wert();
    k.KmSatz = combospinKmSatz->wert();
    // Vorschlaege fuer den naechsten Vertrag; eine 0 ueberschreibt keinen.
    QSettings s;
    s.beginGroup(QStringLiteral("ProtokollWartungEinstellungen"));
    // Reads the prices from the record, so it has to follow the assignments above.
    for (const WartungPreis &preis : wartungPreise)
        if (k.*preis.feld > 0)
            s.setValue(QLatin1String(preis.schluessel), k.*preis.feld);
}

QString dlgWartung::erzeugeHtml()
{
    Projekt *p = Projekt::instanz();
    const int kreuz = geraetKreuz();
    // Only the appliance comes from the widgets; texts, dates and prices come from konfErkl and
    // show what was last stored there.
    return ausgabe->erzeugeHtml(
        [&](QString &text) { ProtokollVorlage::fuelleWartung(text, p->konfErkl, *p, kreuz); });
}
