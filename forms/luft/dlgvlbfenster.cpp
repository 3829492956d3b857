#include "luft/dlgvlbfenster.h"

#include "kern/global.h"
#include "luft/luftressourcen.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/layoutsaver.h"

#include <QKeyEvent>
#include <QPixmap>

dlgVLBFenster::dlgVLBFenster(QWidget *parent)
    : QDialog(parent), raum(nullptr), sicherung(nullptr, nullptr, QStringLiteral("Raum..."))
{
    initLuftRessourcen();
    setupUi(this);
    setWindowModality(Qt::WindowModal);
    installEventFilter(new layoutSaver(this));
    csbQuer->disable();
    csbZuluft->disable();
    // Bild aus dem Bilderordner; fehlt es, bleibt das Feld leer.
    const QPixmap bild((global ? global->RImagesDir : QString()) + QStringLiteral("/vlbFenster.png"));
    if (!bild.isNull())
        pixLabel->setPixmap(bild);
    connect(buttonOk, &QPushButton::clicked, this, &dlgVLBFenster::slotOk);
    connect(pbHilfe, &QPushButton::clicked, this, &dlgVLBFenster::slotHilfe);
    connect(buttonCancel, &QPushButton::clicked, this, &dlgVLBFenster::slotAbbruch);
    for (combospinWgt *f : {csbBreite, csbHoehe, csbSpalt, csbWLuft})
        connect(f, &combospinWgt::wertChanged, this, &dlgVLBFenster::Berechnen);
    pbHilfe->hide();
    beschriftungen();
    csbSpalt->disable();
    csbWLuft->disable();
}

void dlgVLBFenster::beschriftungen()
{
    tlSpalt->setText(tr("Erforderlicher Fensterspalt (s)"));
    tlWLuft->setText(tr("Luftgeschwindigkeit an der Öffnung"));
}

void dlgVLBFenster::setRaumP(VLRaum *r)
{
    if (!r)
        return;
    sicherung.FensterBreite = r->FensterBreite;
    sicherung.FensterHoehe = r->FensterHoehe;
    sicherung.FensterSpalt = r->FensterSpalt;
    sicherung.FensterQuer = r->FensterQuer;
    sicherung.FensterWLuft = r->FensterWLuft;
    sicherung.ZuluftMenge = r->ZuluftMenge;
    raum = r;
    csbBreite->setWert(r->FensterBreite);
    csbHoehe->setWert(r->FensterHoehe);
    csbSpalt->setWert(r->FensterSpalt);
    csbQuer->setWert(r->FensterQuer);
    csbWLuft->setWert(r->FensterWLuft);
    csbZuluft->setWert(r->ZuluftMenge);
    Berechnen();
}

void dlgVLBFenster::Berechnen()
{
    if (!raum)
        return;
    raum->FensterHoehe = csbHoehe->wert();
    raum->FensterBreite = csbBreite->wert();
    // Fensterkontaktschalter: Luftmenge = Abluft, Spalt aus b + h
    raum->berechnen();
    csbSpalt->setWert(raum->FensterSpalt);
    csbZuluft->setWert(raum->ZuluftMenge);
    raum->FensterQuer = (raum->FensterBreite + raum->FensterHoehe) * raum->FensterSpalt;
    csbQuer->setWert(raum->FensterQuer);
    // m/s; ohne Oeffnung keine Geschwindigkeit
    raum->FensterWLuft = raum->FensterQuer > 0.0 ? raum->ZuluftMenge / raum->FensterQuer / 3600.0 : 0.0;
    csbWLuft->setWert(raum->FensterWLuft);
}

void dlgVLBFenster::slotOk()
{
    accept();
}

void dlgVLBFenster::slotAbbruch()
{
    if (raum) {
        raum->FensterBreite = sicherung.FensterBreite;
        raum->FensterHoehe = sicherung.FensterHoehe;
        raum->FensterSpalt = sicherung.FensterSpalt;
        raum->FensterQuer = sicherung.FensterQuer;
        raum->FensterWLuft = sicherung.FensterWLuft;
        raum->ZuluftMenge = sicherung.ZuluftMenge;
    }
    reject();
}

void dlgVLBFenster::slotHilfe()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("luftverbund.html#fenster"));
}

void dlgVLBFenster::languageChange()
{
    retranslateUi(this);
}

void dlgVLBFenster::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    e->ignore();
}
