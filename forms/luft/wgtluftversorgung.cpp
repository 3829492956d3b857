/*
 * Chooses how the fireplace gets its combustion air and shows the matching editor. The choice has
 * no field of its own: it follows from luftleitung.Vorhanden and umgebung.LuftKategorie in the
 * project. showDaten() and zustand() test these two in the same order, and the three radio button
 * handlers set them so that this order leads back to the clicked choice. Each handler then
 * switches page and help topic and emits signalKonzeptionAenderung.
 */
#include "luft/wgtluftversorgung.h"

#include "datensaetze/luftleitung.h"
#include "datensaetze/luftverbund.h"
#include "kern/global.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "luft/luftressourcen.h"

#include <QHideEvent>
#include <QKeyEvent>

namespace {

void lvsHilfeSeite(const char *seite)
{
    if (global)
        global->hilfeSeite = QString::fromLatin1(seite);
}

} // namespace

wgtLuftversorgung::wgtLuftversorgung(QWidget *parent)
    : QWidget(parent)
{
    initLuftRessourcen();
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    // Bei der Uebergabe von Trelkon bestimmt das andere Programm die Versorgung.
    if (global && global->trelkonStart)
        frameAuswahl->hide();
    lblKreuzHinweis->hide();
}

void wgtLuftversorgung::setKreuzSatz(const QString &satz)
{
    lblKreuzHinweis->setText(satz);
    lblKreuzHinweis->setVisible(!satz.isEmpty());
}

// Reihenfolge wie ueberall: dichte Leitung vor Heizraum vor Luftverbund
void wgtLuftversorgung::showDaten()
{
    const Projekt *p = Projekt::instanz();
    if (p->luftleitung.Vorhanden) {
        wgtDichteLuftleitung->showLuftleitung();
        // setChecked() does not emit clicked, so showing the data neither runs the handlers below
        // nor reports a change of concept.
        rbDichteLeitung->setChecked(true);
        stackedWidget->setCurrentWidget(pageDichteLuftleitung);
        lvsHilfeSeite("zuluftleitung.html");
    } else if (p->umgebung.LuftKategorie != 0) {
        rbHeizraum->setChecked(true);
        stackedWidget->setCurrentWidget(pageNichts);
        lvsHilfeSeite("luftversorgung_heizraum.html");
    } else {
        rbLuftverbund->setChecked(true);
        pWgtLuftverbund->showDaten();
        stackedWidget->setCurrentWidget(pageLuftverbund);
        lvsHilfeSeite("luftverbund.html");
    }
}

void wgtLuftversorgung::on_rbDichteLeitung_clicked(bool an)
{
    if (!an)
        return;
    // LuftKategorie may keep its old value, because Vorhanden is tested first: with Vorhanden true
    // and LuftKategorie 1 the page still shows the duct.
    Projekt::instanz()->luftleitung.Vorhanden = true;
    stackedWidget->setCurrentWidget(pageDichteLuftleitung);
    wgtDichteLuftleitung->showLuftleitung();
    lvsHilfeSeite("zuluftleitung.html");
    emit signalKonzeptionAenderung(QStringLiteral("ZLL"));
}

void wgtLuftversorgung::on_rbLuftverbund_clicked(bool an)
{
    if (!an)
        return;
    Projekt *p = Projekt::instanz();
    p->luftleitung.Vorhanden = false;
    p->umgebung.LuftKategorie = 0;
    stackedWidget->setCurrentWidget(pageLuftverbund);
    pWgtLuftverbund->showDaten();
    lvsHilfeSeite("luftverbund.html");
    emit signalKonzeptionAenderung(QStringLiteral("ZLL"));
}

void wgtLuftversorgung::on_rbHeizraum_clicked(bool an)
{
    if (!an)
        return;
    Projekt *p = Projekt::instanz();
    p->luftleitung.Vorhanden = false;
    p->umgebung.LuftKategorie = 1;
    stackedWidget->setCurrentWidget(pageNichts);
    lvsHilfeSeite("luftversorgung_heizraum.html");
    emit signalKonzeptionAenderung(QStringLiteral("ZLL"));
}

// pruefen() returns true on an error, hence 0 for true. The Heizraum choice has no input here and
// so counts as complete at once; for the Luftverbund its own status() decides.
int wgtLuftversorgung::zustand()
{
    Projekt *p = Projekt::instanz();
    if (p->luftleitung.Vorhanden)
        return p->luftleitung.pruefen() ? 0 : 1;
    if (p->umgebung.LuftKategorie != 0)
        return 1;
    return p->luftverbund.status();
}

void wgtLuftversorgung::statusMelden()
{
    emit statusChanged(6, zustand());
}

void wgtLuftversorgung::hideEvent(QHideEvent *e)
{
    // Nur wenn das Programm die Seite verlaesst, nicht beim Minimieren
    if (!e->spontaneous())
        statusMelden();
    QWidget::hideEvent(e);
}

void wgtLuftversorgung::languageChange()
{
    retranslateUi(this);
}

// Enter moves to the next field, Shift+Enter to the previous one. Other keys are ignored so that
// they travel on to the parent widget.
void wgtLuftversorgung::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
