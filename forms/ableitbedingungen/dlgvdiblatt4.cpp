/*
 * Runs an input dialog for the roof outlet of a chimney: it takes roof shape, angles, distances
 * and heat output, and shows a verdict for each condition beside a sketch. The constructor copies
 * the project's data into daten, brings most of the values into their field ranges, fills the
 * widgets and then connects the handlers. A change stores its value in daten where a member exists
 * for it and calls calculateAndRedraw(), which passes the inputs to berechne() and distributes the
 * result to fields, verdicts and sketch. The text of condition 4 has its own path through
 * calculateBediengung4(), because it depends on output and installation date alone. Accepting the
 * dialog copies daten back into the project.
 */
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "ui_dlgvdiblatt4.h"

#include "widgets/labelclickemiter.h"
#include "widgets/layoutsaver.h"
#include "kern/projekt.h"
#include "abgasrechnung/rechenkopie.h"
#include "widgets/widgetressourcen.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QtGlobal>

#include <cmath>

using namespace Ableitbedingungen;

namespace {

// These must stay bare CSS declarations without a selector: ergebnisZeilen() reads them back with
// styleSheet() and puts them into the style attribute of a table cell on the printed sheet.
const char *const stilErfuellt = "font-weight:bold; color: darkGreen";
const char *const stilNichtErfuellt = "font-weight:bold; color: red";

void urteil(QLabel *label, bool erfuellt)
{
    label->setText(erfuellt ? QStringLiteral("erfüllt") : QStringLiteral("nicht erfüllt"));
    label->setStyleSheet(QLatin1String(erfuellt ? stilErfuellt : stilNichtErfuellt));
}

} // namespace

dlgVDIBlatt4::dlgVDIBlatt4(QWidget *parent)
    : QDialog(parent), ui(new Ui::dlgVDIBlatt4), scene(nullptr)
{
    Q_INIT_RESOURCE(ausdruck);
    initWidgetRessourcen();
    // setupUi() also connects the on_<widget>_<signal> slots by name, so those slots can run from
    // here on, before daten is loaded and the scene exists.
    ui->setupUi(this);
    // "Druckvorschau" bleibt sichtbar: nur ueber ihn erreicht man das Blatt.
    setWindowModality(Qt::WindowModal);
    installEventFilter(new layoutSaver(this));
    // Beschriftungen mit Tiefstellung in einer Zeile: umbrochen wird die
    // zweite Zeile sonst abgeschnitten.
    const int beschriftungBreite =
        fontMetrics().horizontalAdvance(QStringLiteral("horizontaler Abstand von der Traufe At")) + 10;
    for (QLabel *l : { ui->labelAbstandFrist, ui->labelAbstandTraufe, ui->labelHoeheUeberFirst })
        l->setMinimumWidth(beschriftungBreite);
    ui->csbQN->setBereich(QStringLiteral("BImsSchV"), QStringLiteral("AB_QN"));

    daten = Projekt::instanz()->bimschv;
    // Werte aus der Datei in die Bereiche der Felder: eine Neigung von 0
    // oder darunter auf der anderen Dachseite gaebe beim naechsten Oeffnen
    // eine andere Gebaeudebreite (und andere Urteile).
    auto begrenzt = [](double wert, const combospinWgt *feld) {
        // NaN and infinity become the lower limit, since comparisons with NaN are false and qBound
        // gives no dependable result for it. If a field ranged from 5 to 60, a stored 0 would
        // become 5, 75 would become 60 and NaN would become 5.
        return std::isfinite(wert) ? qBound(feld->min(), wert, feld->max()) : feld->min();
    };
    daten.AB_Dachneigung = begrenzt(daten.AB_Dachneigung, ui->csbDachneigung);
    daten.AB_Dachneigung1 = begrenzt(daten.AB_Dachneigung1, ui->csbDachneigung1);
    daten.AB_AbstandFrist = begrenzt(daten.AB_AbstandFrist, ui->csbAbstandFrist);
    daten.AB_AbstandDach = begrenzt(daten.AB_AbstandDach, ui->csbAbstandDach);
    if (!std::isfinite(daten.AB_AbstandTraufe))
        daten.AB_AbstandTraufe = 0.0;

    // setWert meldet nichts; die Handler werden erst unten verbunden.
    ui->csbDachneigung->setWert(daten.AB_Dachneigung);
    ui->csbDachneigung1->setWert(daten.AB_Dachneigung1);
    ui->csbAbstandTraufe->setWert(daten.AB_AbstandTraufe);
    // The building width has no member of its own that this dialog writes. It is derived from
    // daten by dachbreite(), so the slopes and distances have to be limited before this call.
    ui->csbBreite->setWert(begrenzt(daten.dachbreite(), ui->csbBreite));
    ui->csbAbstandTraufe->setReadOnly(true);   // folgt aus Breite und A_f
    ui->csbAbstandFrist->setWert(daten.AB_AbstandFrist);
    ui->csbAbstandDach->setWert(daten.AB_AbstandDach);

    ui->checkBoxBed4->setChecked(daten.AB_AbstandBedingung);
    ui->checkBoxZVSK->setChecked(daten.ZVSKPasus);
    // setChecked() does not emit clicked(), so the slot is called by hand to give the verdict of
    // condition 4 its first text and colour.
    on_checkBoxBed4_clicked();

    {
        // Adding the first entry moves the current index from -1 to 0 and would emit
        // currentIndexChanged. The slot would then overwrite daten.Dachform with 0 before the
        // stored shape is selected, and would start a redraw while scene is still null.
        const QSignalBlocker sperre(ui->comboBoxDachForm);
        const QStringList formen = { tr("Symmetrisches Satteldach"), tr("Flachdach"),
                                     tr("Asymmetrisches Satteldach"), tr("Pultdach") };
        // The position in the list becomes the item data and is what daten.Dachform stores.
        // Reordering the texts would therefore change the meaning of saved projects.
        for (int i = 0; i < formen.size(); ++i)
            ui->comboBoxDachForm->addItem(QIcon(), formen.at(i), i);
    }

    // Ein Klick auf den Satz der Bedingung 4 setzt den Haken wie ein Klick aufs Kaestchen.
    auto *klick = new labelClickEmiter(ui->labelBed4Besch);
    ui->labelBed4Besch->installEventFilter(klick);
    connect(klick, &labelClickEmiter::clicked, ui->checkBoxBed4, &QAbstractButton::click);

    scene = new QGraphicsScene(this);
    ui->gvHaus->setScene(scene);

    connect(ui->csbDachneigung, &combospinWgt::wertChanged, this, [this](double d) {
        daten.AB_Dachneigung = d;
        calculateAndRedraw();
    });
    connect(ui->csbDachneigung1, &combospinWgt::wertChanged, this, [this](double d) {
        daten.AB_Dachneigung1 = d;
        calculateAndRedraw();
    });
    connect(ui->csbAbstandTraufe, &combospinWgt::wertChanged, this, [this](double d) {
        daten.AB_AbstandTraufe = d;
        calculateAndRedraw();
    });
    connect(ui->csbAbstandFrist, &combospinWgt::wertChanged, this, [this](double d) {
        daten.AB_AbstandFrist = d;
        calculateAndRedraw();
    });
    // Nothing is stored here directly: calculateAndRedraw() reads the width from the field, and
    // the eaves distance that results goes into daten.
    connect(ui->csbBreite, &combospinWgt::wertChanged, this, [this](double) { calculateAndRedraw(); });
    connect(ui->csbAbstandDach, &combospinWgt::wertChanged, this, [this](double d) {
        daten.AB_AbstandDach = d;
        calculateAndRedraw();
    });
    // The output enters both the main calculation and the radius and height of condition 4, so
    // both are refreshed. daten must be set first, because calculateAndRedraw() takes the output
    // from there and not from the field.
    connect(ui->csbQN, &combospinWgt::wertChanged, this, [this](double d) {
        daten.AB_QN = d;
        calculateAndRedraw();
        calculateBediengung4();
    });
    connect(ui->checkBoxZVSK, &QAbstractButton::clicked, this, [this](bool) {
        daten.ZVSKPasus = ui->checkBoxZVSK->isChecked();
        calculateAndRedraw();
    });

    // setChecked ruft die Slots der Knoepfe nicht.
    if (daten.AB_NeuAb2022)
        ui->radioButtonNeu->setChecked(true);
    else
        ui->radioButtonAlt->setChecked(true);

    // Die Leistung der Feuerstaette geht vor, wenn es eine gibt: die, die
    // jedes andere Dokument nennt (beim Warmluftofen die des Ofens, nicht
    // die des Heizeinsatzes), aus einer Rechnung auf einer Kopie; das Projekt
    // bleibt, wie es ist.
    leistung = nennwaermeleistung();
    // leistung is kept beyond the constructor: the printed sheet compares the field with it, to
    // tell whether the output comes from the fireplace or was entered here. Without a positive
    // value the output stored in the project stays in use.
    const double qnFeuerstaette = leistung.kW;
    if (qnFeuerstaette > 0.0)
        daten.AB_QN = qnFeuerstaette;
    ui->csbQN->setWert(daten.AB_QN);

    // Dachform waehlen; bleibt der Index 0, kommt kein Signal.
    ui->comboBoxDachForm->setCurrentIndex(ui->comboBoxDachForm->findData(daten.Dachform));
    // The list already stands at index 0 after filling, so selecting shape 0 changes nothing and
    // the first calculation must be started by hand. An unknown stored shape gives -1 from
    // findData(); that is a change, so the slot runs through the signal and falls back to shape 0.
    if (ui->comboBoxDachForm->currentIndex() == 0)
        on_comboBoxDachForm_currentIndexChanged(0);
}

dlgVDIBlatt4::~dlgVDIBlatt4()
{
    // The scene has the dialog as its QObject parent and is deleted with it; the ui structure has
    // no parent and must be freed here.
    delete ui;
}

void dlgVDIBlatt4::on_pbOk_clicked()
{
    // The whole structure is replaced, so members without a field here return with the values they
    // had when the dialog opened.
    Projekt::instanz()->bimschv = daten;
    accept();
}

void dlgVDIBlatt4::on_pbCancel_clicked()
{
    reject();
}

void dlgVDIBlatt4::on_radioButtonNeu_clicked()
{
    // The member serves for saving; both calculations below read the state of the radio button
    // itself.
    daten.AB_NeuAb2022 = true;
    calculateAndRedraw();
    calculateBediengung4();
}

void dlgVDIBlatt4::on_radioButtonAlt_clicked()
{
    daten.AB_NeuAb2022 = false;
    calculateAndRedraw();
    calculateBediengung4();
}

void dlgVDIBlatt4::on_comboBoxDachForm_currentIndexChanged(int index)
{
    const int form = ui->comboBoxDachForm->currentData().toInt();   // keine Auswahl: 0
    daten.Dachform = form;
    // Hidden fields keep their values and are still handed to berechne(). Visibility also decides
    // what gets printed, since eingabeZeilen() skips hidden rows.
    ui->labelDachneigung->setVisible(form != Flachdach);
    ui->csbDachneigung->setVisible(form != Flachdach);
    ui->labelDachneigung->setText(tr("Winkel der Dachneigung<b> &alpha;%1 </b>")
                                      .arg(form == AsymSatteldach ? QStringLiteral("<sub>2</sub>") : QString()));
    ui->labelDachneigung1->setVisible(form == AsymSatteldach);
    ui->csbDachneigung1->setVisible(form == AsymSatteldach);
    calculateAndRedraw();
}

// Central step after an input change: collect inputs, calculate once, then show everything from
// that single result, so that fields, sketch and verdicts agree. It sets fields through setWert(),
// which emits nothing; otherwise the handler of the eaves distance would call this method again.
void dlgVDIBlatt4::calculateAndRedraw()
{
    // 1. Eingaben aus den Feldern
    ui->checkBoxZVSK->hide();   // zaehlt, wird aber nicht angeboten
    Eingaben e;
    e.neu = ui->radioButtonNeu->isChecked();
    e.dachform = ui->comboBoxDachForm->currentData().toInt();
    e.alpha = ui->csbDachneigung->wert();
    e.alpha1 = ui->csbDachneigung1->wert();
    e.b = ui->csbBreite->wert();
    e.Af = ui->csbAbstandFrist->wert();
    e.Hud = ui->csbAbstandDach->wert();
    e.zvsk = ui->checkBoxZVSK->isChecked();
    e.QN = daten.AB_QN;
    const Ergebnis r = berechne(e);

    // 2. - 4. Abstand von der Traufe und Hoehe ueber First
    ui->csbAbstandTraufe->setWert(r.At);
    // Saving the calculated distance is what preserves an edited width, as the width itself is not
    // written to daten.
    daten.AB_AbstandTraufe = r.At;
    ui->csbHoeheUeberFirst->setWert(r.Huf);

    // 5. - 7. Skizze mit Grenzlinien und Zone
    zeichneHaus(e, r);

    // 8. Urteile und Zeilen
    for (QWidget *w : std::initializer_list<QWidget *>{ ui->labelAbstandTraufe, ui->csbAbstandTraufe,
                                                         ui->labelAbstandFrist, ui->csbAbstandFrist,
                                                         ui->labelHoeheUeberFirst, ui->csbHoeheUeberFirst })
        w->setVisible(r.abstaendeSichtbar);
    urteil(ui->labelBed1, r.bed1);
    urteil(ui->labelBed2, r.bed2);
    urteil(ui->labelBed3, r.bed3);
    for (QWidget *w : std::initializer_list<QWidget *>{ ui->labelBed1Bez, ui->labelBed1, ui->labelBed2Bez,
                                                         ui->labelBed2 })
        w->setVisible(r.firstnahSichtbar);

    // Two cases below share this extra row, so it is first hidden and cleared of its tooltips.
    // Otherwise the row of a previously chosen roof shape would remain visible.
    ui->labelZusatz->hide();
    ui->csbZusatz->hide();
    ui->labelZusatz->setToolTip(QString());
    ui->csbZusatz->setToolTip(QString());
    if (r.zusatz == AbstandSenkrecht || r.zusatz == AbstandWaagerecht) {
        const bool senkrecht = r.zusatz == AbstandSenkrecht;
        ui->labelZusatz->show();
        ui->csbZusatz->show();
        ui->labelBed3Bez->setText(
            senkrecht ? tr("überragt den First um mindestens 40 Zentimeter oder ist von der Dachfläche "
                           "mindestens 1 m entfernt")
                      : tr("überragt den First um mindestens 40 Zentimeter oder hat einen horizontalen "
                           "Abstand von der Dachfläche von  mindestens 2,3 m"));
        ui->labelZusatz->setText(senkrecht ? tr("Entfernung von der Dachfläche")
                                           : tr("horizontaler Abstand von der Dachfläche"));
        ui->csbZusatz->setWert(r.zusatzWert);
    } else {
        ui->labelBed3Bez->setText(tr("überragt den First um mindestens 40 Zentimeter"));
    }

    ui->labelBedVDIBez->hide();
    ui->labelBedVDI->hide();
    ui->lineVDI->hide();
    // This comes after the distance case and reuses its row, so label and value set here win if
    // both apply.
    if (r.vdiSichtbar) {
        const QString tip = QStringLiteral("Mindesthöhe für den ungestörten Abtransport der Abgase mit der "
                                           "freien Luftströmung");
        ui->labelZusatz->show();
        ui->csbZusatz->show();
        ui->lineVDI->show();
        ui->labelZusatz->setText(tr("Mindesthöhe über Dach nach VDI"));
        ui->labelZusatz->setToolTip(tip);
        ui->csbZusatz->setToolTip(tip);
        ui->csbZusatz->setWert(r.zusatzWert);
        ui->labelBedVDIBez->show();
        ui->labelBedVDI->show();
        urteil(ui->labelBedVDI, r.bedVDI);
    }
}

void dlgVDIBlatt4::calculateBediengung4()
{
    // This fills in the wording only. Whether the condition is met is not calculated but confirmed
    // with the check box.
    const Umkreis u = bedingung4(ui->csbQN->wert(), ui->radioButtonNeu->isChecked());
    ui->labelBed4Besch->setText(tr("überragt in einem Umkreis von <b>%1</b> Metern die Oberkanten der "
                                   "Lüftungsöffnungen, Fenster und Türen um mindestens <b>%2</b> Meter")
                                    .arg(u.radius)
                                    .arg(u.hoehe));
}

void dlgVDIBlatt4::on_checkBoxBed4_clicked()
{
    daten.AB_AbstandBedingung = ui->checkBoxBed4->isChecked();
    urteil(ui->labelBed4, daten.AB_AbstandBedingung);
}

void dlgVDIBlatt4::updateViewToFit()
{
    // The scene is null until the constructor creates it, and a resize event may not rely on it
    // before then.
    if (scene)
        ui->gvHaus->fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
}

void dlgVDIBlatt4::keyPressEvent(QKeyEvent *e)
{
    // Return/Enter: naechstes Feld (mit Umschalt das vorige); Escape schliesst nicht.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    // Other keys are not passed to QDialog::keyPressEvent(), which would reject the dialog on
    // Escape.
    e->ignore();
}

void dlgVDIBlatt4::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    updateViewToFit();
}

void dlgVDIBlatt4::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The constructor does not fill in the text of condition 4, so it gets its numbers here, once
    // output and date have been set.
    calculateBediengung4();
    // Nicht kleiner als vorgeschlagen, aber nie groesser als der freie Platz
    // des Bildschirms (mit Rand und Titelleiste): die Skizze passt sich an.
    QSize kleinste = sizeHint();
    // boundedTo() takes the smaller value in each dimension. With 1366 x 728 pixels available the
    // limit is 1350 x 688, so a hint of 1400 x 600 becomes 1350 x 600.
    if (const QScreen *s = screen())
        kleinste = kleinste.boundedTo(s->availableGeometry().size() - QSize(16, 40));
    setMinimumSize(kleinste.expandedTo(minimumSizeHint()));
}

Nachweise::Leistung dlgVDIBlatt4::nennwaermeleistung()
{
    Projekt *p = Projekt::instanz();
    Nachweise::Leistung l = Nachweise::nennwaermeleistung(*p);
    if (p->gesperrt(QString()))
        return l;   // eine abgelehnte Datei rechnet nicht; was sie nennt, gilt
    Rechenkopie kopie(*p);
    kopie.berechnen(0);
    const Nachweise::Leistung gerechnet = Nachweise::nennwaermeleistung(kopie.projekt());
    // The stored value is the fallback when the calculation yields no positive output: stored 8
    // and calculated 0 give 8, stored 8 and calculated 7.4 give 7.4. Value and basis are returned
    // together, so the printed explanation matches the number.
    return gerechnet.kW > 0.0 ? gerechnet : l;
}
