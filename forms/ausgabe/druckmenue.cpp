/*
 * Works out which printouts the current project allows and offers them in the print and PDF menus,
 * as a direct PDF, by e-mail and in the preview window. These routes start at druckArtBestimmen,
 * which calculates first and then turns the project's type and error list into a bit mask of
 * kinds. A menu keeps the mask of the moment it was built, so it must be rebuilt after the input
 * changes. druckFstListe and druckBimschv skip the mask and show a file by name.
 */
#include "ausgabe/druckmenue.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <algorithm>

#include "ausdruck/ausdruck.h"
#include "abgasrechnung/berechnung13384.h"
#include "ausgabe/direktdruck.h"
#include "kern/global.h"
#include "ausgabe/ppvmainwindow.h"
#include "kern/projekt.h"

namespace DruckMenue {

namespace {

bool ofenArt(int typ)
{
    return typ == Projekt::TypWarmluftofen || typ == Projekt::TypGrundofen || typ == Projekt::TypBackofen
           || typ == Projekt::TypHerd || typ == Projekt::TypGrundofen15544;
}

// Calculates as a side effect: true means the balance was just computed, false that nothing ran
// because the Verbund is inactive or the chimney is a Luft-Abgas system.
bool luftverbundRechnen(Projekt *p)
{
    if (p->luftverbund.istAktiv() && !Schornstein::istLuftAbgasSystem(p->schornstein.Bauart)) {
        p->luftverbund.berechnen(true);
        return true;
    }
    return false;
}

// Adds FstLang, but only on top of FstKurz and only for ArtDerBerechnung 0 or 1. A TypGrundofen
// with FstKurz and ArtDerBerechnung 1 also gets FstLang; with 2 the mask comes back unchanged.
int detailsRegel(const Projekt *p, int arten)
{
    if (!(arten & Ausdruck::FstKurz))
        return arten;
    const bool schnell = !(p->nachheizflaeche.ArtDerBerechnung == 0 || p->nachheizflaeche.ArtDerBerechnung == 1);
    if (schnell)
        return arten;
    if ((p->typ == Projekt::TypWarmluftofen && !p->waermeerzeuger.keinkz) || p->typ == Projekt::TypGrundofen
        || p->typ == Projekt::TypGrundofen15544)
        arten |= Ausdruck::FstLang;
    return arten;
}

// Steht die eigene Rechnung der Feuerstaette an einer Eingabe? Ihre
// Eintraege in der Fehlerliste tragen die Kategorie 1 ("Herd#1#7").
bool feuerstaetteSteht(const QStringList &fehlerListe)
{
    // Only the first line of an entry counts, and of it the field after the first '#': "Herd#1#7"
    // yields "1" and matches, "Herd#12#7" yields "12" and does not.
    return std::any_of(fehlerListe.cbegin(), fehlerListe.cend(), [](const QString &eintrag) {
        return eintrag.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('#'), 1, 1).trimmed()
               == QLatin1String("1");
    });
}

// Der Verbund nach seiner Rechnung druckbar? Nicht, wenn die eigene
// Rechnung der Feuerstaette stehen geblieben ist und seine Bilanz auf ihrem
// berechneten Luftbedarf ruht: der ist der einer frueheren Rechnung, nicht
// der Angaben von jetzt. Ein eingegebener Bedarf gilt, ebenso keiner (der
// Ausdruck sagt dann, dass der Bedarf fehlt).
bool luftverbundDruckbar(Projekt *p, bool feuerstaetteGestoppt)
{
    if (!luftverbundRechnen(p))
        return false;
    const Luftverbund &lv = p->luftverbund;
    return !feuerstaetteGestoppt || lv.bfstBedarfEdited || !lv.mitBedarf();
}

void wartecursor()
{
    // Override cursors stack, so each call needs its own restoreOverrideCursor; processEvents lets
    // the cursor appear before the calculation blocks the window.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
}

ppvMainWindow *vorschauFenster(QPointer<ppvMainWindow> &vorschau)
{
    // The QPointer turns null when the window is destroyed; the next call then stores a new window
    // in the caller's pointer.
    if (!vorschau)
        vorschau = new ppvMainWindow(nullptr);
    return vorschau;
}

} // namespace

int druckArtBestimmen(bool zeigeFehler, const Seiten &seiten)
{
    Projekt *p = Projekt::instanz();
    int arten = 0;
    if (global && global->trelkonStart) {
        // Uebergabe: die Abgasanlage rechnet das andere Programm
        bool gestoppt = false;
        if (ofenArt(p->typ)) {
            berechnung13384.feuerstaetteFehlerliste();
            gestoppt = feuerstaetteSteht(p->fehlerListe);
            // Any entry blocks FstKurz here, while gestoppt looks only at category 1, so the
            // Verbund can stay printable although FstKurz is not.
            if (p->fehlerListe.isEmpty())
                arten = Ausdruck::FstKurz;
            else if (zeigeFehler && seiten.fstergAction)
                seiten.fstergAction->setChecked(true);
        }
        if (luftverbundDruckbar(p, gestoppt))
            arten |= Ausdruck::Luftverbund;
        return detailsRegel(p, arten);
    }

    // With the result page already selected nothing is recalculated and the existing error list
    // decides. An empty Seiten, as the preview window passes, leads to a calculation here every
    // time.
    if (!seiten.erg13384Action || !seiten.erg13384Action->isChecked())
        berechnung13384.berechnen(0);
    if (p->fehlerListe.isEmpty()) {
        arten = Ausdruck::Kurz | Ausdruck::Lang;
        if (ofenArt(p->typ))
            arten |= Ausdruck::FstKurz;
        if (luftverbundRechnen(p))
            arten |= Ausdruck::Luftverbund;
        return detailsRegel(p, arten);
    }

    // Abgasanlage fehlerhaft: nur die Ausdrucke der Feuerstaette und des
    // Verbunds. Die Fehlerliste bleibt, wie die Rechnung sie hinterlassen
    // hat (Ergebnisseite, Berichte und jeder weitere Aufruf lesen sie).
    const bool gestoppt = feuerstaetteSteht(p->fehlerListe);
    // Entries of other categories do not block the stove's own printout; it is withheld only when
    // its own calculation stopped.
    const bool druckbar = ofenArt(p->typ) && !gestoppt;
    if (druckbar)
        arten = Ausdruck::FstKurz;
    if (luftverbundDruckbar(p, gestoppt)) {
        arten |= Ausdruck::Luftverbund;
    } else if (!druckbar && zeigeFehler && seiten.erg13384Action) {
        seiten.erg13384Action->setChecked(true);
    }
    return detailsRegel(p, arten);
}

QMenu *baueDruckMenu(QWidget *hauptfenster, void (DirektDruck::*aktion)(int), const Seiten &seiten)
{
    auto *menu = new QMenu(hauptfenster);
    const int arten = druckArtBestimmen(false, seiten);
    for (int art : {Ausdruck::Kurz, Ausdruck::Lang, Ausdruck::FstKurz, Ausdruck::FstLang, Ausdruck::Luftverbund}) {
        if (!(arten & art))
            continue;
        QAction *a = menu->addAction(Ausdruck::ausdruckName(art));
        // The menu as context ends the connection together with the menu; art is captured by value
        // because the loop is long over when the click comes.
        QObject::connect(a, &QAction::triggered, menu, [aktion, art](bool) {
            DirektDruck druck;
            (druck.*aktion)(art);
        });
    }
    return menu;
}

void druckMenueErneuern(QWidget *hauptfenster, QAction *filePrintAction, QPointer<ppvMainWindow> &vorschau,
                        const Seiten &seiten)
{
    QMenu *neu = baueDruckMenu(hauptfenster, &DirektDruck::drucken, seiten);
    QMenu *alt = filePrintAction->menu();
    // Der Ausdruck der Anbauwand steht nur in der Vorschau: mit einer
    // Anbauwand gibt es sie immer, auch wenn sonst nichts druckbar ist.
    if (neu->isEmpty() && !Projekt::instanz()->anbauWandVorhanden) {
        filePrintAction->setMenu(nullptr);
        delete neu;
    } else {
        if (!neu->isEmpty())
            neu->addSeparator();
        QAction *v = neu->addAction(QCoreApplication::translate("mwwZefrol", "Druckvorschau anzeigen"));
        // The address is kept, not the window, so a click finds the window of that moment or
        // creates one. The caller's QPointer must outlive the menu.
        QPointer<ppvMainWindow> *zeiger = &vorschau;
        const Seiten s = seiten;
        QObject::connect(v, &QAction::triggered, neu, [zeiger, s](bool) { zeigeVorschau(*zeiger, s); });
        filePrintAction->setMenu(neu);
    }
    // setMenu does not delete the previous menu, which may still be handling an event, hence
    // deleteLater. Without it each rebuild would leave another menu under the main window.
    if (alt && alt != neu)
        alt->deleteLater();
}

void pdfMenueErneuern(QWidget *hauptfenster, QAction *filePdfExportAction, const Seiten &seiten)
{
    QMenu *neu = baueDruckMenu(hauptfenster, &DirektDruck::exportPdf, seiten);
    QMenu *alt = filePdfExportAction->menu();
    if (neu->isEmpty()) {
        filePdfExportAction->setMenu(nullptr);
        delete neu;
    } else {
        filePdfExportAction->setMenu(neu);
    }
    if (alt && alt != neu)
        alt->deleteLater();
}

// Exports a single kind, the first match: Kurz | Lang | FstKurz gives only Kurz. With an empty
// mask nothing is written.
void pdfExport(const Seiten &seiten)
{
    const int arten = druckArtBestimmen(true, seiten);
    DirektDruck druck;
    if (arten & Ausdruck::Kurz)
        druck.exportPdf(Ausdruck::Kurz);
    else if (arten & Ausdruck::FstKurz)
        druck.exportPdf(Ausdruck::FstKurz);
    else if (arten & Ausdruck::Luftverbund)
        druck.exportPdf(Ausdruck::Luftverbund);
}

void eMailSenden(const Seiten &seiten)
{
    const int arten = druckArtBestimmen(true, seiten);
    if (arten != 0) {
        DirektDruck druck;
        druck.sendeEMail(arten);
    }
}

// Only three bits go to the window, which shows Lang along with Kurz and decides on FstLang
// itself. It opens even with an empty mask and then shows the Anbauwand printout or the reason why
// there is none.
void zeigeVorschau(QPointer<ppvMainWindow> &vorschau, const Seiten &seiten)
{
    wartecursor();
    ppvMainWindow *fenster = vorschauFenster(vorschau);
    const int arten = druckArtBestimmen(false, seiten);
    fenster->showReport((arten & Ausdruck::Kurz) != 0, (arten & Ausdruck::FstKurz) != 0,
                        (arten & Ausdruck::Luftverbund) != 0);
    fenster->show();
    QApplication::restoreOverrideCursor();
}

void druckFstListe(QPointer<ppvMainWindow> &vorschau)
{
    wartecursor();
    ppvMainWindow *fenster = vorschauFenster(vorschau);
    // Nothing is calculated here, so the file must already have been written.
    fenster->showReport(pfadVerbinden(global ? global->WAusdruckDir : QString(), QStringLiteral("fstListe.html")));
    // Fuss und PDF-Titel nennen die Liste, nicht den zuvor gezeigten Ausdruck
    fenster->setAusdruckName(QCoreApplication::translate("mwwZefrol", "Feuerstättenliste"));
    fenster->show();
    QApplication::restoreOverrideCursor();
}

void druckBimschv(QPointer<ppvMainWindow> &vorschau)
{
    wartecursor();
    ppvMainWindow *fenster = vorschauFenster(vorschau);
    fenster->showReport(
        pfadVerbinden(global ? global->WAusdruckDir : QString(), QStringLiteral("bimschvAusdruck.html")));
    // showReport with a file name leaves the previous printout's name in place, so it is replaced
    // here.
    fenster->setAusdruckName(QCoreApplication::translate("mwwZefrol", "Ableitbedingungen"));
    fenster->show();
    QApplication::restoreOverrideCursor();
}

} // namespace DruckMenue
