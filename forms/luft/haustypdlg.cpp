/*
 * Determines the air change rate n of a dwelling from four answers or from a measured n50. The
 * slots of the radio buttons write their answer into Haustyp of the project's Luftverbund and call
 * berechneLuftwechsel, which derives building class, n50 and n and refreshes both number fields.
 * The constructor replays the stored answers as clicks, so loading and user input take the same
 * path. The dialog keeps no copy of the data, so a change stands however the dialog is closed.
 */
#include "luft/haustypdlg.h"
#include "ui_haustypdlg.h"

#include "datensaetze/luftverbund.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "luft/luftressourcen.h"
#include "widgets/labeleventfilter.h"
#include "widgets/layoutsaver.h"

#include <QKeyEvent>

namespace {

// Luftwechsel n (1/h) je Gebaeudeart 0..6
const double htdLuftwechsel[Luftverbund::anzahlBauweisen] = {0.13, 0.15, 0.19, 0.22, 0.26, 0.30, 0.40};
// n aus gemessenem n50: n = n50 x 0,1857 x (0,8 mehrgeschossig, 0,7 eingeschossig)
constexpr double htdFaktorN50 = 0.1857;

Luftverbund &htdVerbund()
{
    return Projekt::instanz()->luftverbund;
}

} // namespace

HausTypDlg::HausTypDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::HausTypDlg)
{
    // Has to come before setupUi, so that images named in the form can be found in the resources.
    initLuftRessourcen();
    ui->setupUi(this);
    ui->combospinn50->setBereich(QStringLiteral("Luftverbund"), QStringLiteral("Luftwechsel50"));

    const Luftverbund &v = htdVerbund();
    ui->combospinn50->setWert(v.Luftwechsel50.wert);
    if (v.Luftwechsel50.fest)
        ui->combospinn50->enable();
    else
        ui->combospinn50->disable();
    ui->combospinn->disable();
    gruppenFreigeben(!v.Luftwechsel50.fest);

    // Die gespeicherten Antworten noch einmal "anklicken"; jeder Klick
    // rechnet. Gesperrte Knoepfe nehmen keinen Klick an.
    const std::array<int, 4> h = v.Haustyp;
    // h is a copy on purpose, as the clicks write to v.Haustyp while it is being read. With a
    // stored {1, 0, 0, 0} the first click already sets Haustyp[1] to 1; the later click on
    // radioButtonVent has no effect because vor2002 has disabled that button.
    if (h[0] == 1)
        ui->radioButtonVor2002Ein->click();
    else if (h[0] == 2)
        ui->radioButtonVor2002Mehr->click();
    else
        ui->radioButtonAb2002->click();
    if (h[1] == 1)
        ui->radioButtonFrei->click();
    else
        ui->radioButtonVent->click();
    if (h[2] == 1)
        ui->radioButtonOhne->click();
    else
        ui->radioButtonMit->click();
    if (h[3] == 1)
        ui->radioButtonMehr->click();
    else
        ui->radioButtonEin->click();
    // Mit gemessenem n50 nimmt kein Knopf der oberen Gruppen einen Klick an:
    // n folgt dann den gespeicherten Antworten.
    berechneLuftwechsel();

    // Connected after the replay, so that nothing the constructor puts into the fields can reach
    // n50Eingegeben and mark n50 as measured.
    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(ui->labeln50, QString(), QString(), !htdVerbund().Luftwechsel50.fest);
    connect(labelFilter, &labelEventFilter::clicked, this, [this](QObject *) { n50Geklickt(); });
    connect(ui->combospinn50, &combospinWgt::wertChanged, this, &HausTypDlg::n50Eingegeben);
    installEventFilter(new layoutSaver(this));
}

HausTypDlg::~HausTypDlg()
{
    delete ui;
}

// frameEinheit is left out: the number of storeys still counts with a measured n50, where it
// selects the factor 0.8 or 0.7.
void HausTypDlg::gruppenFreigeben(bool frei)
{
    ui->frame1->setEnabled(frei);
    ui->frame2->setEnabled(frei);
    ui->frameAenderungen->setEnabled(frei);
}

// The click on radioButtonFrei already calculates once, still with the old Haustyp[0]. The
// calculation at the end, after the assignment, is the one that counts.
void HausTypDlg::vor2002(int gebaeude)
{
    ui->frameAenderungen->show();
    ui->radioButtonVent->setEnabled(false);
    // vor 2002 immer freie Lueftung
    ui->radioButtonFrei->click();
    htdVerbund().Haustyp[0] = gebaeude;
    berechneLuftwechsel();
}

void HausTypDlg::on_radioButtonVor2002Ein_clicked()
{
    vor2002(1);
}

void HausTypDlg::on_radioButtonVor2002Mehr_clicked()
{
    vor2002(2);
}

// The answer on airtightness stays stored in Haustyp[2] while its frame is hidden; the class for
// h[0] == 0 does not depend on it.
void HausTypDlg::on_radioButtonAb2002_clicked()
{
    ui->frameAenderungen->hide();
    ui->radioButtonVent->setEnabled(true);
    htdVerbund().Haustyp[0] = 0;
    berechneLuftwechsel();
}

void HausTypDlg::on_radioButtonVent_clicked()
{
    htdVerbund().Haustyp[1] = 0;
    berechneLuftwechsel();
}

void HausTypDlg::on_radioButtonFrei_clicked()
{
    htdVerbund().Haustyp[1] = 1;
    berechneLuftwechsel();
}

void HausTypDlg::on_radioButtonMit_clicked()
{
    ui->frameEinheit->show();
    htdVerbund().Haustyp[2] = 0;
    berechneLuftwechsel();
}

// For buildings before 2002 this answer leads to class 6, whatever the number of storeys.
void HausTypDlg::on_radioButtonOhne_clicked()
{
    ui->frameEinheit->hide();
    htdVerbund().Haustyp[2] = 1;
    berechneLuftwechsel();
}

void HausTypDlg::on_radioButtonEin_clicked()
{
    htdVerbund().Haustyp[3] = 0;
    berechneLuftwechsel();
}

void HausTypDlg::on_radioButtonMehr_clicked()
{
    htdVerbund().Haustyp[3] = 1;
    berechneLuftwechsel();
}

// Switching back to the class value discards the measured one, since berechneLuftwechsel then
// overwrites Luftwechsel50.wert.
void HausTypDlg::n50Geklickt()
{
    Luftverbund &v = htdVerbund();
    v.Luftwechsel50.fest = !v.Luftwechsel50.fest;
    if (v.Luftwechsel50.fest)
        ui->combospinn50->enable();
    else
        ui->combospinn50->disable();
    gruppenFreigeben(!v.Luftwechsel50.fest);
    // Zurueck zum n50 der Gebaeudeart; ein gemessener Wert rechnet erst,
    // wenn er eingegeben wird.
    if (!v.Luftwechsel50.fest)
        berechneLuftwechsel();
}

void HausTypDlg::n50Eingegeben(double wert)
{
    Luftverbund &v = htdVerbund();
    v.Luftwechsel50.wert = wert;
    v.Luftwechsel50.fest = true;
    berechneLuftwechsel();
}

// Starts from the least airtight case, class 6 with n50 = 3.0, and improves it where the answers
// allow. Haustyp {2, 1, 0, 1} gives class 3, n50 = 1.5 and n = 0.22. The two fest flags act
// separately: a measured n50 is kept as entered, a fixed n is not overwritten, and the class is
// stored in either case.
void HausTypDlg::berechneLuftwechsel()
{
    Luftverbund &v = htdVerbund();
    const std::array<int, 4> &h = v.Haustyp;
    const bool gemessen = v.Luftwechsel50.fest;
    const bool nFest = v.Luftwechsel.fest;
    double n50 = v.Luftwechsel50.wert;

    if (!gemessen)
        n50 = 3.0;
    int klasse = 6;
    if (h[0] == 0) {
        if (h[1] == 0) {
            if (!gemessen)
                n50 = 1.0;
            klasse = h[3] == 0 ? 0 : 1;
        } else if (h[1] == 1) {
            if (!gemessen)
                n50 = 1.5;
            klasse = h[3] == 0 ? 2 : 3;
        }
    }
    if (h[0] == 2 && h[1] == 1 && h[2] == 0) {
        if (!gemessen)
            n50 = 1.5;
        klasse = h[3] == 0 ? 2 : 3;
    }
    if (h[0] == 1 && h[1] == 1 && h[2] == 0) {
        if (!gemessen)
            n50 = 2.0;
        klasse = h[3] == 0 ? 4 : 5;
    }
    v.BauweiseNeu = klasse;

    if (gemessen) {
        // Example: n50 = 2.0 with several storeys gives 2.0 x 0.1857 x 0.8 = 0.297, rounded to
        // 0.30; with one storey it gives 0.26. These match the table entries of classes 5 and 4,
        // so a measured value equal to the class value leaves n unchanged there.
        const double f = h[3] != 0 ? 0.8 : 0.7;
        // auf zwei Nachkommastellen
        const double x = zahlText(n50 * htdFaktorN50 * f, 2, 0).toDouble();
        if (!nFest)
            v.Luftwechsel.wert = x;
    } else {
        v.Luftwechsel50.wert = n50;
        ui->combospinn50->setWert(n50);
        if (!nFest)
            v.Luftwechsel.wert = htdLuftwechsel[klasse];
    }
    ui->combospinn->setWert(v.Luftwechsel.wert);
}

// Return and Enter move the focus on, with Shift backwards, instead of pressing a default button.
// Other keys, Escape included, are not passed to QDialog::keyPressEvent.
void HausTypDlg::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
