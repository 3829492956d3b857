/*
 * Edits the shared print settings in a dialog. The constructor copies them from the
 * Ausdruckeinstellungen instance into the widgets, and nothing flows back until OK or Speichern
 * calls uebernehmeWerte, so cancelling leaves the instance as it was. Both buttons change the
 * instance and close the dialog, but just Speichern also calls its speichern().
 */
#include "ausgabe/ppvsetup.h"
#include "widgets/layoutsaver.h"
#include "ui_ppvsetup.h"

#include <QFontDialog>
#include <QKeyEvent>

#include "ausdruck/ausdruckeinstellungen.h"
#include "kern/meldung.h"

ppvSetup::ppvSetup(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ppvSetup)
{
    Q_INIT_RESOURCE(ausdruck);
    ui->setupUi(this);
    const Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    ui->csbLinks->setValue(e->LM);
    ui->csbRechts->setValue(e->RM);
    ui->csbOben->setValue(e->TM);
    ui->csbUnten->setValue(e->BM);
    setzeSchrift(e->Font);
    // 1 means portrait; any other value shows as landscape and is written back as 0.
    ui->rbHoch->setChecked(e->Orientation == 1);
    ui->rbQuer->setChecked(e->Orientation != 1);
    // The checkbox has the opposite sense of FirstPageHeader, so uebernehmeWerte must negate it
    // again.
    ui->checkBoxKopfzeile1->setChecked(!e->FirstPageHeader);
    ui->checkBoxTelefon->setChecked(e->PrintTel);
    ui->checkBoxFax->setChecked(e->PrintFax);
    ui->checkBoxMobil->setChecked(e->PrintMobil);
    ui->checkBoxEMail->setChecked(e->PrintEMail);
    connect(ui->pbAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    installEventFilter(new layoutSaver(this));
}

ppvSetup::~ppvSetup()
{
    delete ui;
}

// Keeps the full description in font, because the button shows just family and size. Empty or
// unparsable input becomes the default, labelled "Arial, 10".
void ppvSetup::setzeSchrift(const QString &beschreibung)
{
    font = beschreibung;
    QFont f;
    if (font.isEmpty() || !f.fromString(font)) {
        // keine lesbare Schrift gewaehlt: die Vorgabe der Ausdrucke
        f = QFont(QStringLiteral("Arial"), 10);
        font = f.toString();
    }
    ui->pbFont->setText(QStringLiteral("%1, %2").arg(f.family()).arg(f.pointSize()));
}

void ppvSetup::uebernehmeWerte()
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    e->LM = ui->csbLinks->value();
    e->RM = ui->csbRechts->value();
    e->TM = ui->csbOben->value();
    e->BM = ui->csbUnten->value();
    e->Orientation = ui->rbHoch->isChecked() ? 1 : 0;
    e->Font = font;
    e->FirstPageHeader = !ui->checkBoxKopfzeile1->isChecked();
    e->PrintTel = ui->checkBoxTelefon->isChecked();
    e->PrintFax = ui->checkBoxFax->isChecked();
    e->PrintMobil = ui->checkBoxMobil->isChecked();
    e->PrintEMail = ui->checkBoxEMail->isChecked();
}

void ppvSetup::languageChange()
{
    ui->retranslateUi(this);
}

void ppvSetup::on_pbOk_clicked()
{
    uebernehmeWerte();
    accept();
}

void ppvSetup::on_pbFont_clicked()
{
    // Starts from the stored string; if the font dialog is cancelled, ok stays false and font is
    // unchanged.
    QFont f;
    f.fromString(font);
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, f, this);
    if (ok)
        setzeSchrift(neu.toString());
}

void ppvSetup::on_pbSpeichern_clicked()
{
    uebernehmeWerte();
    Ausdruckeinstellungen::instanz()->speichern();
    Meldung::zeige(Meldung::Information, tr("Speichern"), tr("Einstellungen wurden gespeichert"));
    accept();
}

void ppvSetup::keyPressEvent(QKeyEvent *e)
{
    // Return/Enter springen weiter (mit Umschalt zurueck), Escape schliesst nicht
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    // QDialog::keyPressEvent is deliberately not called, since it would turn Escape into reject().
    e->ignore();
}
