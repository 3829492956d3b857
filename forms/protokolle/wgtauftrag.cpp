#include "protokolle/wgtauftrag.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ausdruck/mail.h"
#include "ausdruck/protokollvorlage.h"
#include "datensaetze/konferkldaten.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "protokolle/protokollausgabe.h"
#include "protokolle/protokollseite.h"
#include "widgets/labeleventfilter.h"
#include "widgets/layoutsaver.h"
#include "widgets/wheeleventeater.h"

namespace {

using ProtokollSeite::Kreuze;

Kreuze auftragAnlageArten(Ui::wgtAuftrag *ui)
{
    return {{ui->checkBoxGrundofen, 0}, {ui->checkBoxWarmluftofen, 1}, {ui->checkBoxWarmluftschwerkraft, 2},
            {ui->checkBox2Geschosse, 3}, {ui->checkBoxTischherd, 4}, {ui->checkBoxDurchheizherd, 5},
            {ui->checkBoxAufsatzherd, 6}, {ui->checkBoxKesselherd, 7}, {ui->checkBoxOffenerKaminA, 8},
            {ui->checkBoxOffenerKamin, 9}, {ui->checkBoxSpeicherbackofen, 10}, {ui->checkBoxPizzaofen, 11},
            {ui->checkBoxHypokauste, 12}, {ui->checkBoxFlaechenHeizung, 15}, {ui->checkBoxHeizkamin, 16},
            {ui->checkBoxSonstigerBauart, 13}};
}

Kreuze auftragArtenWE(Ui::wgtAuftrag *ui)
{
    return {{ui->checkBoxHeizeinsatz, 0}, {ui->checkBoxKamineinsatz, 1}, {ui->checkBoxKaminkassette, 2},
            {ui->checkBoxHerdteil, 3},    {ui->checkBoxKaminofen, 4},    {ui->checkBoxFeuerraumbausatz, 6},
            {ui->checkBoxSonstigerWE, 5}};
}

Kreuze auftragLuft(Ui::wgtAuftrag *ui)
{
    return {{ui->checkBoxRaumluft, 0}, {ui->checkBoxLuftverbund, 1}, {ui->checkBoxLuftleitungRaum, 2},
            {ui->checkBoxLuftleitungFest, 3}, {ui->checkBoxNoRaumluft, 4}};
}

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
    return {ui->checkBoxKacheln, ui->checkBoxPutz, ui->checkBoxBeides, ui->checkBoxSitzbank};
}

QList<QAbstractButton *> auftragLAArten(Ui::wgtAuftrag *ui)
{
    return {ui->checkBoxWohnungsLueftung, ui->checkBoxWCAbluft, ui->checkBoxDunstabzugshaube,
            ui->checkBoxWaeschetrockner, ui->checkBoxLAAndere};
}

QList<QAbstractButton *> auftragBoden(Ui::wgtAuftrag *ui)
{
    return {ui->checkBoxBodenBeton, ui->checkBoxBodenEstrich, ui->checkBoxBodenFBH, ui->checkBoxHolzdecke};
}

QList<QAbstractButton *> auftragSchutz(Ui::wgtAuftrag *ui, int teil)
{
    const QList<QAbstractButton *> alle = {
        ui->checkBoxVormauerung1,    ui->checkBoxVormauerung2,    ui->checkBoxVormauerung3,
        ui->checkBoxReferenz1,       ui->checkBoxReferenz2,       ui->checkBoxReferenz3,
        ui->checkBoxErsatz1,         ui->checkBoxErsatz2,         ui->checkBoxErsatz3,
        ui->checkBoxHinterlueftung1, ui->checkBoxHinterlueftung2, ui->checkBoxHinterlueftung3,
        ui->checkBoxMindesabstand1,  ui->checkBoxMindesabstand2,  ui->checkBoxMindesabstand3};
    QList<QAbstractButton *> teilKreuze;
    for (int bit = 0; bit < 5; ++bit)
        teilKreuze << alle[bit * 3 + teil];
    return teilKreuze;
}

void auftragWert(combospinWgt *feld, double wert)
{
    if (wert > 0)
        feld->setWert(wert);
    else
        feld->clear();
}

} // namespace

wgtAuftrag::wgtAuftrag(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(ausdruck);
    setupUi(this);
    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(labelBauherr, tr("klicken->Sperre aufheben"), tr("klicken->Projektkenndaten übernehmen"),
                          true);
    connect(labelFilter, &labelEventFilter::clicked, this, &wgtAuftrag::labelClickedSlot);
    ProtokollSeite::brennstoffeFuellen(comboBoxBrennstoff);
    for (QLineEdit *e : {leUnternehmer1, leUnternehmer2, leUnternehmer3})
        e->setEnabled(false);
    lineEditLAAndere->hide();
    widgetLueftungsanlage->hide();
    widgetWasser->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{spinBoxAATemperaturklasse, comboBoxBrennstoff, comboBoxQuerschnitt})
        w->installEventFilter(new wheelEventEater(w));
}

wgtAuftrag::~wgtAuftrag() = default;

QDialog *wgtAuftrag::erzeugeDialog(QWidget *parent)
{
    auto *dialog = new ProtokollAusgabe::SeitenRahmen(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setSizeGripEnabled(true);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowMaximizeButtonHint);
    dialog->setObjectName(QStringLiteral("AuftragDlg"));
    dialog->setWindowTitle(tr("Protokoll Auftrag"));

    auto *seite = new wgtAuftrag;
    dialog->flaeche = seite->scrollArea;
    auto *layout = new QVBoxLayout;
    layout->addWidget(seite);
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    auto knopf = [&](const QString &name, const QString &text, const char *bild) {
        auto *k = new QPushButton(QIcon(QLatin1String(bild)), text, dialog);
        k->setObjectName(name);
        k->setAutoDefault(false);
        zeile->addWidget(k);
        return k;
    };
    if (mapiAvailable())
        connect(knopf(QStringLiteral("pbEmail"), tr("Per E-&Mail versenden"), ":/images/mail_new3.png"),
                &QPushButton::clicked, seite, &wgtAuftrag::email);
    connect(knopf(QStringLiteral("pbPdf"), tr("Als &PDF exportieren"), ":/images/kpdf.png"), &QPushButton::clicked,
            seite, &wgtAuftrag::export2Pdf);
    connect(knopf(QStringLiteral("pbDrucken"), tr("&Drucken"), ":/images/fileprint.png"), &QPushButton::clicked,
            seite, qOverload<>(&wgtAuftrag::print));
    connect(knopf(QStringLiteral("pbSchliessen"), tr("&Schliessen"), ":/images/apply.png"), &QPushButton::clicked,
            dialog, &QDialog::accept);
    layout->addLayout(zeile);

    dialog->unveraendert.vorher();
    seite->zeigeEingaben();
    seite->speichereEingaben();
    dialog->unveraendert.gezeigt();
    dialog->setLayout(layout);
    dialog->installEventFilter(new layoutSaver(dialog));
    ProtokollAusgabe::hilfeTaste(dialog, QStringLiteral("auftragsprotokoll.html"));
    return dialog;
}

int wgtAuftrag::execDialog(QWidget *parent)
{
    QDialog *dialog = erzeugeDialog(parent);
    const int ergebnis = dialog->exec();
    delete dialog;
    return ergebnis;
}

QSize wgtAuftrag::sizeHint() const
{
    const QWidget *bezug = parentWidget() ? parentWidget() : this;
    const QScreen *schirm = bezug->screen();
    if (!schirm)
        return QWidget::sizeHint();
    const QRect frei = schirm->availableGeometry();
    return QSize(frei.width() * 2 / 3, frei.height() * 3 / 4);
}

void wgtAuftrag::zeigeEingaben()
{
    Projekt *p = Projekt::instanz();
    p->protokollVorbelegen();
    KonfErklDaten &k = p->konfErkl;
    using ProtokollSeite::kreuzSetzen;

    labelFilter->setGesperrt(labelBauherr, !k.BauherrFreieEingabe);
    for (QLineEdit *e : {leBauherr1, leBauherr2, leBauherr3, leBauherr4})
        e->setEnabled(k.BauherrFreieEingabe);
    leBauherr1->setText(k.Bauherr1);
    leBauherr2->setText(k.Bauherr2);
    leBauherr3->setText(k.Bauherr3);
    leBauherr4->setText(k.Bauherr4);
    tlBauherr4->setVisible(!p->StandortGleichWohnsitz);
    leBauherr4->setVisible(!p->StandortGleichWohnsitz);
    leUnternehmer1->setText(k.Unternehmer1);
    leUnternehmer2->setText(k.Unternehmer2);
    leUnternehmer3->setText(k.Unternehmer3);
    teBemerkungen->setText(k.Bemerkungen);
    ProtokollSeite::kreuzZeigen(auftragAnlageArten(this), k.AnlageArt);
    kreuzSetzen(checkBoxNeuanlage, k.AnlageNeu);
    kreuzSetzen(checkBoxAltanlage, k.AnlageAlt);
    ProtokollSeite::brennstoffZeigen(comboBoxBrennstoff, k.Brennstoff);
    ProtokollSeite::kreuzZeigen(auftragHeizlast(this), k.HeizlastArt);
    auftragWert(combospinHeizlast, k.Heizlast);
    ProtokollSeite::kreuzZeigen(auftragArtenWE(this), k.ArtWE);
    const QList<QAbstractButton *> verkleidung = auftragVerkleidung(this);
    for (int bit = 0; bit < verkleidung.size(); ++bit)
        kreuzSetzen(verkleidung[bit], (k.FstVerkleidung & (1 << bit)) != 0);
    checkBoxZuegeKeramisch->setChecked(k.ZuegeKeramisch);
    checkBoxZuegeMetallisch->setChecked(k.ZuegeMetallisch);
    checkBoxWasser->setChecked(k.Wasser);
    ProtokollSeite::kreuzZeigen(auftragRaum(this), k.Aufstellraum);
    auftragWert(combospinRaum, k.ARGroesse);
    ProtokollSeite::kreuzZeigen(auftragLuft(this), k.Luftversorgung);
    // "geplant" zuerst: die Kreuze vorhanden/nicht vorhanden zeigen die
    // Liste der Anlagen nach ihm.
    checkBoxLAGeplant->setChecked(k.LAGeplant);
    kreuzSetzen(checkBoxLAVorhanden, k.LAVorhanden);
    kreuzSetzen(checkBoxLANichtVorhanden, k.LANichtVorhanden);
    const QList<QAbstractButton *> laArten = auftragLAArten(this);
    for (int i = 0; i < laArten.size(); ++i)
        laArten[i]->setChecked(k.LAArten[i]);
    lineEditLAAndere->setText(k.LAAndereString);
    kreuzSetzen(checkBoxUENotwendig, k.UEVorhanden);
    kreuzSetzen(checkBoxUENichtNotwendig, k.UENichtVorhanden);
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        const QList<QAbstractButton *> schutz = auftragSchutz(this, i);
        for (int bit = 0; bit < schutz.size(); ++bit)
            schutz[bit]->setChecked((k.SchutzArtNeu[i] & (1 << bit)) != 0);
    }
    kreuzSetzen(checkBoxAABestehend, k.AABestehend);
    kreuzSetzen(checkBoxAANeu, k.AANeu);
    kreuzSetzen(checkBoxAAEinschalig, k.AAEinschalig);
    kreuzSetzen(checkBoxAAMehrschalig, k.AAMehrschalig);
    kreuzSetzen(checkBoxAAMineralisch, k.AAMineralisch);
    kreuzSetzen(checkBoxAAMetallisch, k.AAMetallisch);
    spinBoxAATemperaturklasse->setValue(k.AATemperaturklasse);
    auftragWert(combospinAAHoehe, k.abgasanlageHoehe(p));
    comboBoxQuerschnitt->setVisible(k.AAManuell);
    labelQuerschnitt->setVisible(!k.AAManuell);
    if (k.AAManuell)
        comboBoxQuerschnitt->setEditText(k.AAQuerschnittManuell);
    else
        labelQuerschnitt->setText(k.abgasanlageQuerschnitt(p));
    combospinAAHoehe->setReadOnly(!k.AAManuell);
    const QString bauart = k.abgasanlageBauart(p);
    tlBauart->setText(bauart);
    leBauart->setText(bauart);
    leBauart->setVisible(k.AABauartEingabe);
    tlBauart->setVisible(!k.AABauartEingabe);
    if (k.AABauartEingabe)
        labelFilter->addLabel(labelBauart, tr("klicken->Projektdaten übernehmen"), tr("klicken->Sperre aufheben"), true);
    else
        labelFilter->addLabel(labelBauart, tr("klicken->Sperre aufheben"), tr("klicken->Projektdaten übernehmen"), true);
    kreuzSetzen(checkBoxWasserVorhanden, k.PSVorhanden);
    kreuzSetzen(checkBoxWasserNichtVorhanden, k.PSNichtVorhanden);
    kreuzSetzen(checkBoxAnschlussJa, k.PSAnschlussJa);
    kreuzSetzen(checkBoxAnschlussNein, k.PSAnschlussNein);
    auftragWert(combospinPufferspeicher, k.PSGroesse);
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
    if (k.BauherrFreieEingabe) {
        k.Bauherr1 = leBauherr1->text();
        k.Bauherr2 = leBauherr2->text();
        k.Bauherr3 = leBauherr3->text();
        k.Bauherr4 = leBauherr4->text();
    }
    k.Unternehmer1 = leUnternehmer1->text();
    k.Unternehmer2 = leUnternehmer2->text();
    k.Unternehmer3 = leUnternehmer3->text();
    k.Bemerkungen = ProtokollSeite::bemerkungen(teBemerkungen);
    k.AnlageArt = ProtokollSeite::kreuzCode(auftragAnlageArten(this), k.AnlageArt);
    k.AnlageNeu = checkBoxNeuanlage->isChecked();
    k.AnlageAlt = checkBoxAltanlage->isChecked();
    k.Brennstoff = ProtokollSeite::brennstoffIndex(comboBoxBrennstoff);
    k.HeizlastArt = ProtokollSeite::kreuzCode(auftragHeizlast(this), k.HeizlastArt);
    k.Heizlast = combospinHeizlast->wert();
    k.ArtWE = ProtokollSeite::kreuzCode(auftragArtenWE(this), k.ArtWE);
    const QList<QAbstractButton *> verkleidung = auftragVerkleidung(this);
    k.FstVerkleidung = 0;
    for (int bit = 0; bit < verkleidung.size(); ++bit)
        if (verkleidung[bit]->isChecked())
            k.FstVerkleidung |= 1 << bit;
    k.ZuegeKeramisch = checkBoxZuegeKeramisch->isChecked();
    k.ZuegeMetallisch = checkBoxZuegeMetallisch->isChecked();
    k.Wasser = checkBoxWasser->isChecked();
    k.Aufstellraum = ProtokollSeite::kreuzCode(auftragRaum(this), k.Aufstellraum);
    k.ARGroesse = combospinRaum->wert();
    k.Luftversorgung = ProtokollSeite::kreuzCode(auftragLuft(this), k.Luftversorgung);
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
    for (int i = 0; i < KonfErklDaten::anzahlBauteile; ++i) {
        const QList<QAbstractButton *> schutz = auftragSchutz(this, i);
        k.SchutzArtNeu[i] = 0;
        for (int bit = 0; bit < schutz.size(); ++bit)
            if (schutz[bit]->isChecked())
                k.SchutzArtNeu[i] |= 1 << bit;
    }
    k.AABestehend = checkBoxAABestehend->isChecked();
    k.AANeu = checkBoxAANeu->isChecked();
    k.AAEinschalig = checkBoxAAEinschalig->isChecked();
    k.AAMehrschalig = checkBoxAAMehrschalig->isChecked();
    k.AAMineralisch = checkBoxAAMineralisch->isChecked();
    k.AAMetallisch = checkBoxAAMetallisch->isChecked();
    k.AATemperaturklasse = spinBoxAATemperaturklasse->value();
    if (!combospinAAHoehe->readOnly()) {
        k.AAHoeheManuell = combospinAAHoehe->wert();
        k.AAQuerschnittManuell = comboBoxQuerschnitt->currentText();
    }
    if (k.AABauartEingabe)
        k.AABauart = leBauart->text();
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

void wgtAuftrag::hideEvent(QHideEvent *e)
{
    speichereEingaben();
    QWidget::hideEvent(e);
}

void wgtAuftrag::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, e->modifiers());
        QApplication::sendEvent(scrollAreaWidgetContents, &tab);
        return;
    }
    e->ignore();
}

void wgtAuftrag::languageChange()
{
    retranslateUi(this);
}

void wgtAuftrag::on_checkBoxLAVorhanden_toggled(bool checked)
{
    checkBoxLANichtVorhanden->setChecked(!checked);
    checkBoxLAGeplant->setVisible(!checked);
    widgetLueftungsanlage->setVisible(checked || checkBoxLAGeplant->isChecked());
}

void wgtAuftrag::on_checkBoxLANichtVorhanden_toggled(bool checked)
{
    checkBoxLAVorhanden->setChecked(!checked);
    checkBoxLAGeplant->setVisible(checked);
    widgetLueftungsanlage->setVisible(checkBoxLAGeplant->isChecked());
}

void wgtAuftrag::on_checkBoxLAGeplant_toggled(bool checked)
{
    widgetLueftungsanlage->setVisible(checked);
}

void wgtAuftrag::labelClickedSlot(QObject *sender)
{
    Projekt *p = Projekt::instanz();
    KonfErklDaten &k = p->konfErkl;
    if (sender == labelBauherr) {
        k.BauherrFreieEingabe = !k.BauherrFreieEingabe;
        for (QLineEdit *e : {leBauherr1, leBauherr2, leBauherr3, leBauherr4})
            e->setEnabled(k.BauherrFreieEingabe);
        if (!k.BauherrFreieEingabe) {
            p->kenndatenUebernehmen();
            leBauherr1->setText(k.Bauherr1);
            leBauherr2->setText(k.Bauherr2);
            leBauherr3->setText(k.Bauherr3);
            leBauherr4->setText(k.Bauherr4);
        }
    } else if (sender == labelBauart) {
        // Nur umschalten; der Text wird beim Speichern uebernommen.
        k.AABauartEingabe = !k.AABauartEingabe;
        leBauart->setVisible(k.AABauartEingabe);
        tlBauart->setVisible(!k.AABauartEingabe);
    }
}

bool wgtAuftrag::drucken(bool pdf)
{
    speichereEingaben();
    const QString pfad = global->RAusdruckVorlagenDir + QStringLiteral("/auftrag.html");
    QString html;
    if (!ProtokollVorlage::lesen(pfad, ProtokollVorlage::Kodierung::AusHtml, &html)) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei '%1' konnte nicht geöffnet werden!").arg(pfad));
        return false;
    }
    Projekt::instanz()->konfErkl.ersetzePlatzhalter(html);
    const QFont schrift = ProtokollVorlage::druckSchrift();
    if (pdf)
        return ProtokollAusgabe::pdfSchreiben(this, pdfDatei, {}, [&](QPagedPaintDevice *g) {
            return ProtokollVorlage::aufEineSeite(g, html, schrift);
        });
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setFullPage(true);
    if (!ProtokollAusgabe::druckDialog(&drucker, this, false))
        return false;
    return ProtokollVorlage::aufEineSeite(&drucker, html, schrift) > 0;
}

void wgtAuftrag::print(bool pdf)
{
    drucken(pdf);
}

void wgtAuftrag::print()
{
    drucken(false);
}

void wgtAuftrag::export2Pdf()
{
    pdfDatei = ProtokollAusgabe::pdfNameFragen(this, global->ausgabeBasisName() + QStringLiteral("-Auftrag"));
    if (pdfDatei.isEmpty())
        return;
    print(true);
}

void wgtAuftrag::email()
{
    const QString pfad = ProtokollAusgabe::mailPdfPfad(QStringLiteral("-Auftrag.pdf"));
    ProtokollAusgabe::emailSenden(this, 2, pfad, tr("Auftragsprotokoll.pdf"), [this, pfad]() {
        pdfDatei = pfad;
        return drucken(true);
    });
}
