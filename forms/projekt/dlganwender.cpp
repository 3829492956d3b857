/*
 * Dialog for the user's address data and a signature picture. The constructor copies the stored
 * values into the line edits and into two members for the signature; changes stay there until
 * on_PBAnwenden_clicked writes them to anwender, global and the settings, so cancelling discards
 * them. The signature handlers change the members and then call zeigeUnterschrift, which brings
 * picture, button and height controls in line with them.
 */
#include "projekt/dlganwender.h"
#include "widgets/layoutsaver.h"
#include "ui_dlganwender.h"

#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QSettings>

#include "kern/global.h"
#include "ausgabe/wgthilfe.h"

namespace {

QString standardBildFrage(QWidget *eltern, const QString &filter)
{
    return QFileDialog::getOpenFileName(eltern, dlgAnwender::tr("Open File"), QString(), filter);
}

} // namespace

// Shared by all instances and replaceable at run time. A replacement gets the parent and the
// filter and returns a path, or an empty text for no file.
std::function<QString(QWidget *, const QString &)> dlgAnwender::bildFragen = standardBildFrage;

dlgAnwender::dlgAnwender(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dlgAnwender)
{
    Q_INIT_RESOURCE(ausdruck);
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    ui->LEAnwender1->setText(anwender::Anwender1);
    ui->LEAnwender2->setText(anwender::Anwender2);
    ui->LEStrasse->setText(anwender::Strasse);
    ui->LEPLZOrt->setText(anwender::PLZOrt);
    ui->LETel->setText(anwender::Tel);
    ui->LEFax->setText(anwender::Fax);
    ui->LEMobil->setText(anwender::Mobil);
    ui->LEMail->setText(anwender::Email);
    if (!parent) {
        // Erster Start: nur "Übernehmen"
        ui->PBAbbruch->hide();
        ui->PBHilfe->hide();
    } else {
        installEventFilter(new layoutSaver(this));
    }
    // Auch beim ersten Start die gespeicherte Unterschrift zeigen: sonst
    // wuerde "Übernehmen" sie leer zurueckschreiben.
    if (global) {
        unterschriftDatei = global->SignatureFile;
        unterschriftHoehe = global->SignatureHeight;
    }
    zeigeUnterschrift();
}

dlgAnwender::~dlgAnwender()
{
    delete ui;
}

void dlgAnwender::languageChange()
{
    ui->retranslateUi(this);
}

// Loads the file again on each call, so a change of height scales the original and not an already
// scaled picture. An empty path or an unreadable file resets both members, and applying then
// stores no signature.
void dlgAnwender::zeigeUnterschrift()
{
    if (!unterschriftDatei.isEmpty()) {
        const QPixmap bild(unterschriftDatei);
        if (!bild.isNull()) {
            // 0 stands for "no height chosen yet": the picture's own height is taken, held within
            // the limits of the spin box.
            if (unterschriftHoehe <= 0)
                unterschriftHoehe = qBound(ui->spinBoxSignatureHeight->minimum(), bild.height(),
                                           ui->spinBoxSignatureHeight->maximum());
            // The width follows in proportion: 400 x 200 at height 50 becomes 100 x 50.
            const QPixmap klein = bild.scaledToHeight(unterschriftHoehe, Qt::FastTransformation);
            ui->pushButtonSignature->setIcon(klein);
            ui->pushButtonSignature->setIconSize(klein.size());
            ui->pushButtonSignature->setText(QString());
            // Without the blocker, setValue could call this method again through
            // on_spinBoxSignatureHeight_valueChanged.
            const QSignalBlocker sperre(ui->spinBoxSignatureHeight);
            ui->spinBoxSignatureHeight->setValue(unterschriftHoehe);
            ui->labelSignatureHeight->setVisible(true);
            ui->spinBoxSignatureHeight->setVisible(true);
            ui->toolButtonSignatureDelete->setVisible(true);
            return;
        }
    }
    unterschriftDatei.clear();
    unterschriftHoehe = 0;
    ui->pushButtonSignature->setIcon(QIcon());
    ui->pushButtonSignature->setText(QStringLiteral("..."));
    ui->labelSignatureHeight->setVisible(false);
    ui->spinBoxSignatureHeight->setVisible(false);
    ui->toolButtonSignatureDelete->setVisible(false);
}

void dlgAnwender::on_PBAnwenden_clicked()
{
    anwender::Anwender1 = ui->LEAnwender1->text();
    anwender::Anwender2 = ui->LEAnwender2->text();
    anwender::PLZOrt = ui->LEPLZOrt->text();
    anwender::Strasse = ui->LEStrasse->text();
    anwender::Tel = ui->LETel->text();
    anwender::Fax = ui->LEFax->text();
    anwender::Mobil = ui->LEMobil->text();
    anwender::Email = ui->LEMail->text();
    if (global) {
        // Takes no arguments, so the anwender fields have to be set before this call.
        global->speichereAnwender();
        global->SignatureFile = unterschriftDatei;
        global->SignatureHeight = unterschriftHoehe;
    }
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.beginGroup(QStringLiteral("Einstellungen"));
    // An empty path is written as well, so a deleted signature does not return from the old
    // setting.
    s.setValue(QStringLiteral("SignatureFile"), unterschriftDatei);
    s.setValue(QStringLiteral("SignatureHeight"), unterschriftHoehe);
    s.endGroup();
    accept();
}

void dlgAnwender::on_PBAbbruch_clicked()
{
    reject();
}

void dlgAnwender::on_PBHilfe_clicked()
{
    wgtHilfe::oeffne(QStringLiteral("anwender.html"));
}

void dlgAnwender::on_pushButtonSignature_clicked()
{
    // The filter is built from the formats Qt can read here: png and jpg give "Images (*.png
    // *.jpg)".
    QStringList muster;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        muster << QStringLiteral("*.%1").arg(QString::fromLatin1(format));
    const QString filter = muster.isEmpty() ? tr("Images (*.png *.xpm *.jpg)") : tr("Images (%1)").arg(muster.join(' '));
    unterschriftDatei = bildFragen(this, filter);
    // Makes zeigeUnterschrift start from the height of the new picture instead of keeping that of
    // the previous one.
    unterschriftHoehe = 0;
    zeigeUnterschrift();
}

void dlgAnwender::on_spinBoxSignatureHeight_valueChanged(int hoehe)
{
    unterschriftHoehe = hoehe;
    zeigeUnterschrift();
}

void dlgAnwender::on_toolButtonSignatureDelete_clicked()
{
    // The height needs no reset here, since zeigeUnterschrift clears it when the path is empty.
    unterschriftDatei.clear();
    zeigeUnterschrift();
}

// Enter moves the focus instead of pressing the default button. QDialog's own handler is not
// called, so its treatment of Escape does not apply either.
void dlgAnwender::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
