/*
 * Turns the open project into a report file and sends that file to a printer, into a PDF or into
 * mail attachments. erzeugeAusdruck builds the report and leaves its path and names in the
 * members, from which the output methods work. exportPdf builds first, then asks for a name, sets
 * pdfExport and goes through drucken(0), which writes instead of printing. sendeEMail repeats
 * build and PDF writing for each chosen type and hands over the files at the end.
 */
#include "ausgabe/direktdruck.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include "ausdruck/ausdruck.h"
#include "ausdruck/ausdruckeinstellungen.h"
#include "ausgabe/dlgemail.h"
#include "kern/global.h"
#include "ausdruck/mail.h"
#include "kern/meldung.h"
#include "kern/projekt.h"

#include "ui_dlgemail.h"

namespace {

QString standardPdfFrage(const QString &vorschlag)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                        QCoreApplication::translate("DirektDruck", "Ausdruck als PDF exportieren..."),
                                        vorschlag, QCoreApplication::translate("DirektDruck", "PDF Datei (*.pdf)"));
}

// With setFullPage the origin is the corner of the paper, not of the printable area. Must run
// before layout.seitenRect is asked for the page.
void druckerEinrichten(QPrinter &drucker)
{
    drucker.setPageOrientation(Ausdruckeinstellungen::instanz()->hochformat() ? QPageLayout::Portrait
                                                                           : QPageLayout::Landscape);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setFullPage(true);
}

} // namespace

std::function<QString(const QString &)> DirektDruck::pdfNameFragen = standardPdfFrage;

// Only the part after the last dot counts: "plan.v2" becomes "plan.v2.pdf". An empty name would
// become ".pdf", so exportPdf returns before that.
QString mitEndung(const QString &name, const QString &endung)
{
    if (QFileInfo(name).suffix() != endung)
        return name + QLatin1Char('.') + endung;
    return name;
}

DirektDruck::DirektDruck() = default;

// Takes one type at a time; a combined mask such as 3 falls into default and builds nothing. The
// members are set before Ausdruck::erzeuge runs, so after a failure they already name the new
// report.
bool DirektDruck::erzeugeAusdruck(int art)
{
    switch (art) {
    case Ausdruck::Kurz:
    case Ausdruck::Lang:
    case Ausdruck::FstKurz:
    case Ausdruck::FstLang:
    case Ausdruck::Luftverbund:
        break;
    default:
        return true;   // nichts bauen: der zuletzt gebaute Ausdruck bleibt
    }
    ausdruckDatei = Ausdruck::ausgabePfad(art);
    ausdruckName = Ausdruck::ausdruckName(art);
    ausdruckKuerzel = Ausdruck::ausdruckKuerzel(art);
    layout.ausdruckName = ausdruckName;
    return Ausdruck::erzeuge(*Projekt::instanz(), art);
}

void DirektDruck::drucken(int art)
{
    // An empty path means that art 0 was asked for before any report was built.
    if (!erzeugeAusdruck(art) || ausdruckDatei.isEmpty())
        return;
    layout.ausdruckName = ausdruckName;
    if (pdfExport) {
        QString fehler;
        if (!layout.schreibePdf(ausdruckDatei, pdfDatei, &fehler))
            Meldung::zeige(Meldung::Kritisch, QObject::tr("Fehler"),
                           QObject::tr("Datei %1 kann nicht zum Schreiben geöffnet werden!").arg(pdfDatei));
        return;
    }
    QTextDocument dokument;
    layout.ladeHtml(&dokument, ausdruckDatei);
    QPrinter drucker(QPrinter::ScreenResolution);
    druckerEinrichten(drucker);
    const QRect r = layout.seitenRect(&drucker);
    SeitenLayout::seitenEinrichten(&dokument, QSizeF(r.width(), r.height()));
    const int n = SeitenLayout::seitenAnzahl(&dokument);
    QPrintDialog dialog(&drucker, nullptr);
    dialog.setMinMax(1, n);
    dialog.setFromTo(1, n);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stays empty unless a page range was chosen; 2 to 4 gives 2, 3, 4.
    QList<int> seiten;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange)
        for (int i = dialog.fromPage(); i <= dialog.toPage(); ++i)
            seiten << i;
    layout.zeichneSeiten(&drucker, &dokument, seiten);
}

void DirektDruck::exportPdf(int art)
{
    if (!erzeugeAusdruck(art))
        return;
    QString vorschlag = global ? global->ausgabeBasisName() : QString();
    if (!ausdruckKuerzel.isEmpty())
        vorschlag += QLatin1Char('_') + ausdruckKuerzel;
    QString name = pdfNameFragen(vorschlag);
    if (name.isEmpty())
        return;
    pdfDatei = mitEndung(name, QStringLiteral("pdf"));
    // Kein Schreibtest vorab: eine vorhandene Datei wird erst ersetzt, wenn
    // die neue ganz geschrieben ist.
    pdfExport = true;
    // 0 reuses the report built above. pdfExport is reset afterwards, otherwise a later drucken()
    // on this object would write to pdfDatei again.
    drucken(0);
    pdfExport = false;
}

void DirektDruck::sendeEMail(int arten)
{
    dlgEMail dialog(QApplication::activeWindow(), 0);
    struct Zeile {
        int art;
        QCheckBox *box;
    };
    const Zeile zeilen[] = {{Ausdruck::Kurz, dialog.ui->checkBoxKurz},
                            {Ausdruck::Lang, dialog.ui->checkBoxLang},
                            {Ausdruck::FstKurz, dialog.ui->checkBoxFstKurz},
                            {Ausdruck::FstLang, dialog.ui->checkBoxFstLang},
                            {Ausdruck::Luftverbund, dialog.ui->checkBoxLuftverbund}};
    for (const Zeile &z : zeilen)
        z.box->setVisible((arten & z.art) != 0);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    pdfExport = true;
    QStringList pfade, namen;
    for (const Zeile &z : zeilen) {
        // The mask is tested again because a hidden box can still be checked.
        if (!(arten & z.art) || !z.box->isChecked())
            continue;
        if (!erzeugeAusdruck(z.art))
            continue;
        pdfDatei = ausdruckDatei;
        // Anchored at the end, so an "html" in a folder name stays.
        pdfDatei.replace(QRegularExpression(QStringLiteral("html$")), QStringLiteral("pdf"));
        QString fehler;
        layout.ausdruckName = ausdruckName;
        if (!layout.schreibePdf(ausdruckDatei, pdfDatei, &fehler))
            continue;   // kein Anhang, der nicht geschrieben ist
        // Path and attachment name are paired by index; a skipped type must add to neither list.
        pfade << pdfDatei;
        namen << Ausdruck::anhangName(z.art);
    }
    pdfExport = false;
    QApplication::restoreOverrideCursor();
    const QString ergebnis = sendMapiMail(dialog.empfaenger, dialog.betreff, dialog.mailText, pfade, namen);
    if (!ergebnis.isEmpty())
        Meldung::zeige(Meldung::Kritisch, QObject::tr("Fehler"), ergebnis);
}
