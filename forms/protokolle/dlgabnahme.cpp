/*
 * Fills the acceptance protocol dialog from the project's konfErkl record, writes the entries back
 * and produces the printable HTML. The constructor turns stored values into ticks, dates and
 * texts, and speichereEingaben goes the other way. Appliance ticks are handled as a position in
 * one fixed list, fuels as a bit set plus separate flags. erzeugeHtml reads the appliance and bit
 * set ticks from the widgets but passes the record for the rest, so other entries must be saved
 * first to appear. On a click, the slots clear the fuels that do not go with the clicked one.
 */
#include "protokolle/dlgabnahme.h"

#include "ausdruck/protokollvorlage.h"
#include "datensaetze/konferkldaten.h"
#include "kern/projekt.h"

namespace {

const ProtokollAusgabe::DialogArt abnahmeArt = {
    "/abnahme.html", QT_TRANSLATE_NOOP("ProtokollAusgabe", "Das Formular 'Protokoll Abnahme' wurde nicht gefunden!"),
    true, "-Abnahme", QT_TRANSLATE_NOOP("ProtokollAusgabe", "Abnahmeprotokoll.pdf"), 3};

// The position in this list is the appliance number, from 0 for Warmluftofen to 8 for Kaminofen.
// The constructor indexes it with the result of geraeteKreuz, so a changed order would tick the
// wrong box.
QList<QCheckBox *> abnahmeKreuze(Ui::dlgAbnahme *ui)
{
    return {ui->checkBoxWarmluftofen, ui->checkBoxWarmluftschwerkraft, ui->checkBox2Geschosse,
            ui->checkBoxFlaechenHeizung, ui->checkBoxGrundofen, ui->checkBoxOffenerKaminA,
            ui->checkBoxDurchheizherd, ui->checkBoxSpeicherbackofen, ui->checkBoxKaminofen};
}

void abnahmeLoeschen(std::initializer_list<QCheckBox *> kreuze)
{
    // setChecked emits no clicked(), so clearing a box does not start that box's own slot and the
    // clearing does not spread.
    for (QCheckBox *k : kreuze)
        k->setChecked(false);
}

} // namespace

dlgAbnahme::dlgAbnahme(QWidget *parent)
    : ProtokollDialog(parent)
{
    setupUi(this);
    einrichten(abnahmeArt);

    Projekt *p = Projekt::instanz();
    const KonfErklDaten &k = p->konfErkl;
    const int kreuz = ProtokollVorlage::geraeteKreuz(k);
    if (kreuz >= 0)
        abnahmeKreuze(this)[kreuz]->setChecked(true);

    // setChecked loest kein clicked() aus: gespeicherte Kombinationen
    // erscheinen, wie sie sind.
    const int brennstoffe = ProtokollVorlage::brennstoffKreuze(k);
    checkBoxHeizoel->setChecked((brennstoffe & ProtokollVorlage::Heizoel) != 0);
    checkBoxHolzscheite->setChecked((brennstoffe & ProtokollVorlage::Holzscheite) != 0);
    checkBoxErdgas->setChecked((brennstoffe & ProtokollVorlage::Erdgas) != 0);
    checkBoxFluessiggas->setChecked((brennstoffe & ProtokollVorlage::Fluessiggas) != 0);
    checkBoxPellets->setChecked((brennstoffe & ProtokollVorlage::Pellets) != 0);
    // A derived tick is saved like a real one: with kreuz 0 and WTLuft false the box opens ticked,
    // and speichereEingaben stores true unless the user clears it.
    checkBoxStrom->setChecked(k.Strom);
    // Beim Warmluftofen ist der Waermetraeger die Luft
    checkBoxLuft->setChecked(k.WTLuft || kreuz == 0 || kreuz == 1);
    checkBoxWasser->setChecked(k.Wasser);
    checkBoxHolzpresslinge->setChecked(k.Holzpresslinge);
    checkBoxBraunkohle->setChecked(k.Braunkohlenbrikett);

    const QDate heute = QDate::currentDate();
    dateEditUebergabe->setDate(k.UebergabeAm.isValid() ? k.UebergabeAm : heute);
    // Frist ohne Vorgabe: Ende des naechsten Monats
    const QDate naechster = heute.addMonths(1);
    // addMonths limits the day to the length of the target month, so 31 January still leads to the
    // end of February, and 15 March gives 30 April.
    dateEditFrist->setDate(k.Frist.isValid() ? k.Frist
                                             : QDate(naechster.year(), naechster.month(), naechster.daysInMonth()));
    textEditMaengeln->setPlainText(k.Maengeln);
    textEditUebergabe->setPlainText(k.Uebergabe);

    fertigstellen(pushButtonEmail, QStringLiteral("abnahmeprotokoll.html"));
}

int dlgAbnahme::geraetKreuz() const
{
    // The cast is needed because the list helper takes a non-const form pointer; the boxes are
    // only read here.
    return erstesKreuz(abnahmeKreuze(const_cast<dlgAbnahme *>(this)));
}

int dlgAbnahme::brennstoffKreuze() const
{
    // Same bits that the constructor tests with &. Strom, Holzpresslinge and Braunkohle have no
    // bit here and are stored as flags of their own.
    int b = 0;
    if (checkBoxHeizoel->isChecked())
        b |= ProtokollVorlage::Heizoel;
    if (checkBoxHolzscheite->isChecked())
        b |= ProtokollVorlage::Holzscheite;
    if (checkBoxErdgas->isChecked())
        b |= ProtokollVorlage::Erdgas;
    if (checkBoxFluessiggas->isChecked())
        b |= ProtokollVorlage::Fluessiggas;
    if (checkBoxPellets->isChecked())
        b |= ProtokollVorlage::Pellets;
    return b;
}

void dlgAbnahme::speichereEingaben()
{
    KonfErklDaten &k = Projekt::instanz()->konfErkl;
    const int kreuz = geraetKreuz();
    // Kaminofen is recorded in ArtWE and leaves AnlageArt alone; the other appliances change
    // AnlageArt only. Without a tick (negative number) both keep their values.
    if (kreuz == ProtokollVorlage::kaminofenKreuz)
        k.ArtWE = 4;
    else if (kreuz >= 0)
        k.AnlageArt = ProtokollVorlage::anlageArtVonKreuz(kreuz, k.AnlageArt);
    // Brennstoffindex: ein spaeteres Kreuz ueberstimmt ein frueheres; Erdgas
    // und Fluessiggas behalten ihre genaue Sorte.
    if (checkBoxHeizoel->isChecked())
        k.Brennstoff = 6;
    if (checkBoxHolzscheite->isChecked())
        k.Brennstoff = 11;
    // Index 0 to 3 counts as Erdgas already, so a stored 2 stays 2, while 11 becomes 3.
    if (checkBoxErdgas->isChecked() && !(k.Brennstoff >= 0 && k.Brennstoff <= 3))
        k.Brennstoff = 3;
    // Erdgas and Fluessiggas may both be ticked: a stored 2 passes the line above unchanged and
    // then becomes 5 here.
    if (checkBoxFluessiggas->isChecked() && k.Brennstoff != 4 && k.Brennstoff != 5)
        k.Brennstoff = 5;
    if (checkBoxPellets->isChecked())
        k.Brennstoff = 13;
    // Die Kreuze selbst, auch keines: beim naechsten Oeffnen und im Ausdruck
    // stehen sie, wie der Benutzer sie gesetzt hat (der Index allein kennt
    // "kein Kreuz" nicht, und das Vorbelegen setzt ihn neu).
    k.AbnahmeBrennstoffe = brennstoffKreuze();
    k.Strom = checkBoxStrom->isChecked();
    k.WTLuft = checkBoxLuft->isChecked();
    k.Wasser = checkBoxWasser->isChecked();
    k.Holzpresslinge = checkBoxHolzpresslinge->isChecked();
    k.Braunkohlenbrikett = checkBoxBraunkohle->isChecked();
    // A date proposed by the constructor is stored too, so the next opening shows that date and no
    // longer one worked out from the current day.
    k.UebergabeAm = dateEditUebergabe->date();
    k.Frist = dateEditFrist->date();
    k.Maengeln = textEditMaengeln->toPlainText();
    k.Uebergabe = textEditUebergabe->toPlainText();
}

QString dlgAbnahme::erzeugeHtml()
{
    Projekt *p = Projekt::instanz();
    const int kreuz = geraetKreuz();
    const int brennstoffe = brennstoffKreuze();
    // The lambda holds references to local variables and is valid only while this call runs.
    return ausgabe->erzeugeHtml(
        [&](QString &text) { ProtokollVorlage::fuelleAbnahme(text, p->konfErkl, *p, kreuz, brennstoffe); });
}

// Brennstoffe, die sich nicht vertragen, loescht ein Klick (auch ein Klick,
// der das eigene Kreuz loescht).
void dlgAbnahme::on_checkBoxHeizoel_clicked()
{
    // Qt connects these slots by their names in setupUi, so renaming a box or a slot cuts the
    // connection without a build error.
    abnahmeLoeschen({checkBoxHolzscheite, checkBoxErdgas, checkBoxFluessiggas, checkBoxPellets, checkBoxStrom,
                     checkBoxHolzpresslinge, checkBoxBraunkohle});
}

void dlgAbnahme::on_checkBoxStrom_clicked()
{
    abnahmeLoeschen({checkBoxHeizoel, checkBoxHolzscheite, checkBoxErdgas, checkBoxFluessiggas, checkBoxPellets,
                     checkBoxHolzpresslinge, checkBoxBraunkohle});
}

void dlgAbnahme::on_checkBoxErdgas_clicked()
{
    // Fluessiggas is left out on purpose of the list: both gases share this slot's rule and may
    // stand together.
    abnahmeLoeschen({checkBoxHeizoel, checkBoxHolzscheite, checkBoxPellets, checkBoxStrom, checkBoxHolzpresslinge,
                     checkBoxBraunkohle});
}

void dlgAbnahme::on_checkBoxFluessiggas_clicked()
{
    on_checkBoxErdgas_clicked();
}

void dlgAbnahme::on_checkBoxPellets_clicked()
{
    // Holzpresslinge is the one fuel that may stay beside Pellets.
    abnahmeLoeschen({checkBoxHeizoel, checkBoxHolzscheite, checkBoxErdgas, checkBoxFluessiggas, checkBoxStrom,
                     checkBoxBraunkohle});
}

void dlgAbnahme::on_checkBoxHolzpresslinge_clicked()
{
    abnahmeLoeschen({checkBoxHeizoel, checkBoxErdgas, checkBoxFluessiggas, checkBoxStrom});
}

void dlgAbnahme::on_checkBoxBraunkohle_clicked()
{
    // Holzscheite and Holzpresslinge keep their ticks, so these solid fuels can be combined with
    // Braunkohle.
    abnahmeLoeschen({checkBoxHeizoel, checkBoxErdgas, checkBoxFluessiggas, checkBoxStrom, checkBoxPellets});
}

void dlgAbnahme::on_checkBoxHolzscheite_clicked()
{
    on_checkBoxBraunkohle_clicked();
}
