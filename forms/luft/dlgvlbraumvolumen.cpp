#include "luft/dlgvlbraumvolumen.h"

#include "kern/hilfsfunktione.h"
#include "luft/luftressourcen.h"
#include "rechner/dlgflaechenrechner.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/labeleventfilter.h"
#include "widgets/layoutsaver.h"

#include <QKeyEvent>

#include <cmath>

dlgVLBRaumVolumen::dlgVLBRaumVolumen(QWidget *parent)
    : QDialog(parent), raum(nullptr), sicherung(nullptr, nullptr, QStringLiteral("Raum...")),
      masseUngueltig(false)
{
    initLuftRessourcen();
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    installEventFilter(new layoutSaver(this));
    labelFilter = new labelEventFilter(this);
    labelFilter->addLabel(tlFlaeche, QString(), QString(), true);
    tlFlaeche->setToolTip(tr("klicken->Fläche eingeben"));
    connect(labelFilter, &labelEventFilter::clicked, this, [this](QObject *) { flaecheEingabe(); });
    csbFlaeche->disable();
    csbVolumen->disable();
    // Rechnerwuensche des Flaechenfelds (Doppelklick) oeffnen den Flaechenrechner
    csbFlaeche->eigenerRechner = true;
    for (combospinWgt *f : {csbBreite, csbLaenge, csbFlaeche, csbHoehe, csbVolumen})
        connect(f, &combospinWgt::wertChanged, this, &dlgVLBRaumVolumen::slotWertChanged);
    connect(buttonOk, &QPushButton::clicked, this, &dlgVLBRaumVolumen::slotOk);
    connect(pbHilfe, &QPushButton::clicked, this, &dlgVLBRaumVolumen::slotHilfe);
    connect(buttonCancel, &QPushButton::clicked, this, &dlgVLBRaumVolumen::slotAbbruch);
    connect(csbFlaeche, &combospinWgt::rechnerSignal, this, &dlgVLBRaumVolumen::slotRechner);
}

void dlgVLBRaumVolumen::setRaumP(VLRaum *r)
{
    raum = r;
    if (!r)
        return;
    // Sicherung vor allem anderen: "Abbrechen" bringt die Masse zurueck,
    // wie sie vor dem Oeffnen waren.
    sicherung.Breite = r->Breite;
    sicherung.Laenge = r->Laenge;
    sicherung.Hoehe = r->Hoehe;
    sicherung.Flaeche = r->Flaeche;
    sicherung.Volumen = r->Volumen;
    sicherung.FlaecheEingabe = r->FlaecheEingabe;

    const double ausMassen = r->FlaecheEingabe ? r->Flaeche * r->Hoehe : (r->Breite * r->Laenge) * r->Hoehe;
    masseUngueltig = vergleicheGerundet(ausMassen, r->Volumen, 1) != 0;

    setWindowTitle(tr("Raumvolumen ermitteln: %1").arg(r->Bezeichnung));
    const bool eingabe = masseUngueltig ? false : r->FlaecheEingabe;
    csbFlaeche->setWert(masseUngueltig ? 0.0 : r->Flaeche);
    csbHoehe->setWert(masseUngueltig ? 0.0 : r->Hoehe);
    csbVolumen->setWert(r->Volumen);
    if (eingabe) {
        csbFlaeche->enable();
        csbBreite->clear();
        csbLaenge->clear();
        csbBreite->disable();
        csbLaenge->disable();
        tlFlaeche->setToolTip(tr("klicken->Breite, Länge eingeben"));
        csbFlaeche->setRechnerModus(!r->FlaecheString.isEmpty());
    } else {
        csbBreite->enable();
        csbBreite->setWert(masseUngueltig ? 0.0 : r->Breite);
        csbLaenge->enable();
        csbLaenge->setWert(masseUngueltig ? 0.0 : r->Laenge);
        csbFlaeche->disable();
        tlFlaeche->setToolTip(tr("klicken->Fläche eingeben"));
    }
}

// Die nicht passenden Masse im Raum verwerfen (erst bei der ersten Eingabe)
void dlgVLBRaumVolumen::masseVerwerfen()
{
    if (!masseUngueltig || !raum)
        return;
    masseUngueltig = false;
    raum->Breite = 0.0;
    raum->Laenge = 0.0;
    raum->Hoehe = 0.0;
    raum->Flaeche = 0.0;
    raum->FlaecheEingabe = false;
}

void dlgVLBRaumVolumen::showErgebnisse()
{
    if (!raum)
        return;
    if (raum->FlaecheEingabe) {
        raum->Volumen = raum->Flaeche * raum->Hoehe;
    } else {
        raum->Flaeche = raum->Breite * raum->Laenge;
        csbFlaeche->setWert(raum->Flaeche);
        raum->Volumen = raum->Hoehe * raum->Flaeche;
    }
    csbVolumen->setWert(raum->Volumen);
}

void dlgVLBRaumVolumen::slotWertChanged(double wert)
{
    if (!raum || !std::isfinite(wert))
        return;
    masseVerwerfen();
    const QObject *s = sender();
    if (s == csbBreite)
        raum->Breite = wert;
    else if (s == csbLaenge)
        raum->Laenge = wert;
    else if (s == csbFlaeche)
        raum->Flaeche = wert;
    else if (s == csbHoehe)
        raum->Hoehe = wert;
    else if (s == csbVolumen)
        raum->Volumen = wert;
    showErgebnisse();
}

void dlgVLBRaumVolumen::flaecheEingabe()
{
    if (!raum)
        return;
    masseVerwerfen();
    raum->FlaecheEingabe = !raum->FlaecheEingabe;
    if (!raum->FlaecheEingabe) {
        raum->Flaeche = raum->Breite * raum->Laenge;
        csbFlaeche->setWert(raum->Flaeche);
        raum->Volumen = raum->Flaeche * raum->Hoehe;
        csbVolumen->setWert(raum->Volumen);
        csbBreite->enable();
        csbBreite->setWert(raum->Breite);
        csbLaenge->enable();
        csbLaenge->setWert(raum->Laenge);
        csbFlaeche->setRechnerModus(false);
        csbFlaeche->disable();
        tlFlaeche->setToolTip(tr("klicken->Fläche eingeben"));
    } else {
        // Breite und Laenge bleiben im Raum, nur die Felder sind leer.
        csbBreite->clear();
        csbLaenge->clear();
        csbBreite->disable();
        csbLaenge->disable();
        csbFlaeche->enable();
        csbFlaeche->setRechnerModus(!raum->FlaecheString.isEmpty());
        tlFlaeche->setToolTip(tr("klicken->Breite, Länge eingeben"));
    }
}

void dlgVLBRaumVolumen::slotRechner()
{
    if (!raum)
        return;
    dlgFlaechenRechner rechner(raum->FlaecheString, this, QStringLiteral("m"));
    if (rechner.exec() == QDialog::Accepted) {
        masseVerwerfen();
        const double summe = rechner.getSumme();
        if (std::isfinite(summe)) {
            csbFlaeche->setWert(summe);
            raum->Flaeche = summe;
            raum->FlaecheString = rechner.getFlaechen();
            showErgebnisse();
            csbHoehe->setFocus();
        }
    }
    csbFlaeche->setRechnerModus(!raum->FlaecheString.isEmpty());
}

void dlgVLBRaumVolumen::slotOk()
{
    accept();
}

void dlgVLBRaumVolumen::slotAbbruch()
{
    if (raum) {
        raum->Breite = sicherung.Breite;
        raum->Laenge = sicherung.Laenge;
        raum->Hoehe = sicherung.Hoehe;
        raum->Flaeche = sicherung.Flaeche;
        raum->Volumen = sicherung.Volumen;
        raum->FlaecheEingabe = sicherung.FlaecheEingabe;
    }
    reject();
}

void dlgVLBRaumVolumen::slotHilfe()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("luftverbund.html#raum"));
}

void dlgVLBRaumVolumen::languageChange()
{
    retranslateUi(this);
}

void dlgVLBRaumVolumen::showEvent(QShowEvent *)
{
    // Nicht ueber dem Elternfenster zentrieren: die Lage kommt vom layoutSaver.
}

void dlgVLBRaumVolumen::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
