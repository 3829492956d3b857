/*
 * Shows the kind of heat generator stored in the project as one checked radio button and writes a
 * clicked kind straight back. The state lives in the Projekt singleton: typ names the kind, and
 * for typ 0 wkoRaumModel.Art names the variant. aktualisieren reads both into the buttons. The
 * click slots go through einfacheArt or warmluft, which call artGewaehlt after a change and emit
 * selectionChanged even if nothing changed.
 */
#include "feuerstaette/wgtauswahlfstart.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>
#include <QUrl>

#include "kern/global.h"
#include "widgets/hilfeaufruf.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"

wgtAuswahlFstArt::wgtAuswahlFstArt(QWidget *parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(hauptfenster);
    Q_INIT_RESOURCE(auswahlfst);
    setupUi(this);
    if (global && global->mausFilter)
        installEventFilter(global->mausFilter);
    toolButton15544->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    if (global && global->trelkonStart)
        rbOffenerKamin->hide();

    // QFont::pixelSize returns -1 for a font sized in points, so the sheet has to pick the
    // matching unit. A 10 pt application font gives 12pt for the buttons.
    QString css = QStringLiteral("QRadioButton {padding: 5px} QRadioButton::indicator {width: 20; height: 20} ");
    const QFont af = QApplication::font();
    if (font().pixelSize() > 0)
        css += QStringLiteral(" QRadioButton {font-size: %1px}").arg(af.pixelSize() + 2);
    else
        css += QStringLiteral(" QRadioButton {font-size: %1pt}").arg(af.pointSize() + 2);
    setStyleSheet(css);
}

void wgtAuswahlFstArt::languageChange()
{
    retranslateUi(this);
}

void wgtAuswahlFstArt::aktualisieren()
{
    Projekt *p = Projekt::instanz();
    const QString neu = QStringLiteral("<u>%1</u>").arg(p->trolVersionText());
    QString t = labelTROL->text();
    // The new text carries the <u> tags again, so the next call finds the place once more.
    t.replace(QRegularExpression(QStringLiteral("<u>.*</u>")), neu);
    labelTROL->setText(t);

    const int typ = p->typ;
    const int art = p->wkoRaumModel.Art;
    // At most one condition holds. An Art outside 0 to 3 with typ 0, or an unlisted typ, leaves
    // all buttons unchecked and gesetzt null.
    const QList<QPair<QRadioButton *, bool>> knoepfe = {
        {rbDatenbank, typ == 2},
        {rbWarmluftofen, typ == 0 && art == 0},
        {rbWarmluftschwerkraft, typ == 0 && art == 1},
        {rbWarmluftZweiGeschosse, typ == 0 && art == 3},
        {rbHypokauste, typ == 0 && art == 2},
        {rbGrundofen, typ == 1},
        {rbGrundofen15544, typ == 6},
        {rbOffenerKamin, typ == 3},
        {rbHerd, typ == 5},
        {rbBackofen, typ == 4},
    };
    // Die Knoepfe sind exklusiv: erst alle loesen, dann den einen setzen.
    for (const auto &k : knoepfe)
        k.first->setAutoExclusive(false);
    QRadioButton *gesetzt = nullptr;
    for (const auto &k : knoepfe) {
        // setChecked emits toggled but not clicked, so showing the state does not run the click
        // slots and writes nothing to the project.
        k.first->setChecked(k.second);
        if (k.second)
            gesetzt = k.first;
    }
    for (const auto &k : knoepfe)
        k.first->setAutoExclusive(true);
    if (gesetzt)
        gesetzt->setFocus(Qt::OtherFocusReason);
}

void wgtAuswahlFstArt::einfacheArt(int typ)
{
    Projekt *p = Projekt::instanz();
    // Eine andere Art: das Projekt steht, wie das Oeffnen seiner Datei es
    // stellte (noch einmal geklickt bleibt es, wie es ist)
    if (p->typ != typ) {
        p->typ = typ;
        p->artGewaehlt();
    }
    emit selectionChanged();
}

void wgtAuswahlFstArt::warmluft(int heizungsArt)
{
    Projekt *p = Projekt::instanz();
    // Der gesetzte Knopf noch einmal: die Art bleibt, mit Heizgasrohr und
    // Raeumen, wie sie ist; gemeldet wird der Klick trotzdem
    if (p->typ == 0 && p->wkoRaumModel.Art == heizungsArt) {
        emit selectionChanged();
        return;
    }
    // Only coming from another kind starts with an empty heat generator; changing between the warm
    // air variants keeps the current one.
    if (p->typ != 0)
        p->waermeerzeuger = Waermeerzeuger();
    p->typ = 0;
    p->wkoRaumModel.setArt(heizungsArt);
    // Heizgasrohr 1: die Vorgabe der anderen Bauform wird getauscht, ein vom
    // Benutzer bearbeitetes Rohr bleibt.
    const Heizgasrohr kurz = Heizgasrohr::vorgabeKurz();
    const Heizgasrohr lang = Heizgasrohr::vorgabeLang();
    // Going from variant 0 to 3 turns an untouched short default into the long one, and going back
    // restores the short one. Variants 0, 1 and 2 share the short default.
    if (heizungsArt == 3) {
        if (!(p->heizgasrohr1 != kurz))
            p->heizgasrohr1 = lang;
    } else if (!(p->heizgasrohr1 != lang)) {
        p->heizgasrohr1 = kurz;
    }
    // Die Bilanz der Heizkammer mit diesem Rohr, wie beim Oeffnen
    p->artGewaehlt();
    emit selectionChanged();
}

// setupUi connects the on_ slots by object name, so renaming a button in the form or a slot here
// breaks the link without a compile error.
void wgtAuswahlFstArt::on_rbDatenbank_clicked(bool an)
{
    if (!an)
        return;
    Projekt *p = Projekt::instanz();
    // Has to be tested before einfacheArt sets typ to 2. A second click finds typ 2 and keeps the
    // chosen device.
    if (p->typ != 2)
        p->waermeerzeuger = Waermeerzeuger();
    einfacheArt(2);
}

void wgtAuswahlFstArt::on_rbWarmluftofen_clicked(bool an)
{
    if (an)
        warmluft(0);
}

void wgtAuswahlFstArt::on_rbWarmluftschwerkraft_clicked(bool an)
{
    if (an)
        warmluft(1);
}

void wgtAuswahlFstArt::on_rbWarmluftZweiGeschosse_clicked(bool an)
{
    if (an)
        warmluft(3);
}

void wgtAuswahlFstArt::on_rbHypokauste_clicked(bool an)
{
    if (an)
        warmluft(2);
}

void wgtAuswahlFstArt::on_rbGrundofen_clicked(bool an)
{
    if (an)
        einfacheArt(1);
}

void wgtAuswahlFstArt::on_rbGrundofen15544_clicked(bool an)
{
    if (!an)
        return;
    // (noch einmal geklickt bleibt das Verfahren der Zuege, wie es ist)
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // Coming from another kind, methods 0 and 1 stay and any other value becomes 1, before
    // einfacheArt calls artGewaehlt.
    if (Projekt::instanz()->typ != 6 && nhf.ArtDerBerechnung != 0 && nhf.ArtDerBerechnung != 1)
        nhf.setArtDerBerechnung(1);
    einfacheArt(6);
}

void wgtAuswahlFstArt::on_rbOffenerKamin_clicked(bool an)
{
    if (an)
        einfacheArt(3);
}

void wgtAuswahlFstArt::on_rbHerd_clicked(bool an)
{
    if (an)
        einfacheArt(5);
}

void wgtAuswahlFstArt::on_rbBackofen_clicked(bool an)
{
    if (an)
        einfacheArt(4);
}

void wgtAuswahlFstArt::on_toolButton15544_clicked()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("EN15544Info.html"));
}
