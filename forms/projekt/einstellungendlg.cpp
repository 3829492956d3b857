/*
 * Moves the program settings between global, the controls of the dialog and QSettings. The
 * constructor fills the controls from global; the OK slot goes the other way, first into global
 * and then from there into the stored group, so both hold the same values. Style and font take a
 * different path: they are applied to the running application as soon as they are chosen, and the
 * dialog's own font then carries the choice until OK compares it with the font noted at the start.
 */
#include "projekt/einstellungendlg.h"

#include "kern/global.h"
#include "widgets/hilfeaufruf.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

static void ressourcenLaden() { Q_INIT_RESOURCE(widgets); }

einstellungenDlg::einstellungenDlg(QWidget *parent)
    : QDialog(parent)
{
    ressourcenLaden();
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    pbPfad->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));

    // A value other than 0 or 1 checks neither button here, so the form's own preselection stays.
    // The same holds for AusdrucksBetrachter below.
    if (global->StandardAusdruck == 0)
        rbtKurzAusdruck->setChecked(true);
    else if (global->StandardAusdruck == 1)
        rbtLangAusdruck->setChecked(true);
    chbBildNavigator->setChecked(global->BildNavigator != 0);
    const QStringList stile = QStyleFactory::keys();
    cbStyle->addItems(stile);
    // The stored name must match a key exactly, including case; if it does not, the first style in
    // the list stays selected.
    const int stil = stile.indexOf(global->Style);
    if (stil >= 0)
        cbStyle->setCurrentIndex(stil);
    tlPfad->setText(global->WProjektenDir);
    if (global->AusdrucksBetrachter == 0)
        rbTextual->setChecked(true);
    else if (global->AusdrucksBetrachter == 1)
        rbGraphical->setChecked(true);
    if (global->Zuege3D)
        rbZuege3D->setChecked(true);
    else
        rbZuege2D->setChecked(true);
    chbUpdates->setChecked(global->UpdateSuche);
    chbUseNativeOpenDialog->setChecked(global->UseNativeOpenDialog1);
    // Taken before the user can choose a font, because on_buttonOk_clicked detects a change only
    // by comparing with this text.
    fontAlt = font().toString();
    sbLastOpenMax->setValue(global->lastOpenMax);
    comboBoxPositionWZ->setCurrentIndex(global->positionWeiterZurueck);

    // The on_... slots are connected by name in setupUi; the Cancel button has no such slot and
    // needs this line.
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void einstellungenDlg::languageChange() { retranslateUi(this); }

void einstellungenDlg::schriftAnwenden(const QFont &schrift)
{
    // The sheets are taken off first, the font is set on bare widgets and the sheets are put back
    // afterwards, the application's last. With a sheet in place, a widget would not reliably take
    // over the new application font.
    const QString appBlatt = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    // QPointer, because a widget could be destroyed while the changes of style and font are
    // processed; it then reads as null and is skipped.
    QList<QPair<QPointer<QWidget>, QString>> blaetter;
    const auto alle = QApplication::allWidgets();
    for (QWidget *w : alle)
        if (!w->styleSheet().isEmpty()) {
            blaetter.append({w, w->styleSheet()});
            w->setStyleSheet(QString());
        }
    QApplication::setFont(schrift);
    for (const auto &b : qAsConst(blaetter))
        if (b.first)
            b.first->setStyleSheet(b.second);
    qApp->setStyleSheet(appBlatt);
}

void einstellungenDlg::on_buttonOk_clicked()
{
    global->BildNavigator = chbBildNavigator->isChecked() ? 1 : 0;
    // Only two states are stored: 0 if the short printout is checked, otherwise 1.
    global->StandardAusdruck = rbtKurzAusdruck->isChecked() ? 0 : 1;
    global->projektOrdnerSetzen(tlPfad->text());
    global->AusdrucksBetrachter = rbTextual->isChecked() ? 0 : 1;
    global->Zuege2D = rbZuege2D->isChecked();
    global->Zuege3D = rbZuege3D->isChecked();
    global->UpdateSuche = chbUpdates->isChecked();
    global->UseNativeOpenDialog1 = chbUseNativeOpenDialog->isChecked();
    // on_pbFont_clicked has already set the application font, which this dialog inherits, so
    // font() gives the choice. If the text equals fontAlt, global->Font keeps its old content.
    const QString jetzt = font().toString();
    if (jetzt != fontAlt) {
        global->Font = jetzt;
        schriftAnwenden(font());
    }
    global->lastOpenMax = sbLastOpenMax->value();
    global->Style = cbStyle->currentText();
    global->positionWeiterZurueck = comboBoxPositionWZ->currentIndex();

    QSettings s;
    s.beginGroup(QStringLiteral("Einstellungen"));
    s.setValue(QStringLiteral("BildNavigator"), global->BildNavigator);
    s.setValue(QStringLiteral("StandardAusdruck"), global->StandardAusdruck);
    s.setValue(QStringLiteral("AusdrucksBetrachter"), global->AusdrucksBetrachter);
    // The folder is stored as global holds it after projektOrdnerSetzen, not as the text of the
    // label.
    s.setValue(QStringLiteral("WProjektenDir"), global->WProjektenDir);
    s.setValue(QStringLiteral("Zuege2D"), global->Zuege2D);
    s.setValue(QStringLiteral("Zuege3D"), global->Zuege3D);
    s.setValue(QStringLiteral("UpdateSuche"), global->UpdateSuche);
    s.setValue(QStringLiteral("UseNativeOpenDialog1"), global->UseNativeOpenDialog1);
    s.setValue(QStringLiteral("Font"), global->Font);
    s.setValue(QStringLiteral("lastOpenMax"), global->lastOpenMax);
    s.setValue(QStringLiteral("Style"), global->Style);
    s.setValue(QStringLiteral("positionWeiterZurueck"), global->positionWeiterZurueck);
    s.endGroup();
    // Writes the values out at once instead of leaving that to a later event or the destructor.
    s.sync();
    QDialog::accept();
}

// activated is emitted only for a choice by the user, so preselecting the style in the constructor
// does not switch it.
void einstellungenDlg::on_cbStyle_activated(QString style) { QApplication::setStyle(style); }

void einstellungenDlg::on_pbPfad_clicked()
{
    const QString ordner = QFileDialog::getExistingDirectory(this, tr("Auswahl Projektordner"), tlPfad->text(),
                                                             QFileDialog::ShowDirsOnly);
    // An empty result means that the selection was cancelled; the old folder stays. A new one
    // reaches global only with OK.
    if (!ordner.isEmpty())
        tlPfad->setText(ordner);
}

void einstellungenDlg::on_buttonHelp_clicked() { HilfeAufruf::zeigeSeite(QStringLiteral("einstellungen.html")); }

void einstellungenDlg::on_pbFont_clicked()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, font(), this);
    if (ok)
        schriftAnwenden(f);
}

void einstellungenDlg::keyPressEvent(QKeyEvent *event)
{
    // Return walks through the fields, backwards with Shift, and does not trigger OK. Escape is
    // not passed to QDialog either, so it does not cancel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    event->ignore();
}
