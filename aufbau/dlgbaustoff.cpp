#include "aufbau/dlgbaustoff.h"

#include "kern/hilfsfunktione.h"
#include "widgets/hilfeaufruf.h"
#include "widgets/layoutsaver.h"
#include "kern/meldung.h"
#include "kern/namentabellen.h"
#include "kern/wertebereiche.h"
#include "aufbau/normbaustoff.h"
#include "widgets/widgetressourcen.h"

#include <QKeyEvent>

dlgBaustoff::dlgBaustoff(QWidget *parent)
    : QDialog(parent), pBaustoff(nullptr)
{
    initWidgetRessourcen();
    setupUi(this);
    setWindowModality(Qt::WindowModal);

    cbRauhigkeit->clear();
    for (int i = 0; i < anzahlRauhigkeiten; ++i)
        cbRauhigkeit->addItem(rauhigkeitBezeichnungen[i]);
    cbRauhigkeit->addItem(QString());
    tlRauhigkeit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.0015")) + 4);

    // Die Leitfaehigkeit steht mit dem Baustoff in den Schichten des Projekts
    if (const Wertebereich *b = wb::zeilenFuer(QStringLiteral("Schicht1"), QStringLiteral("Lambda")).value(0))
        csbLambda->setMax(b->max);

    auto *saver = new layoutSaver(this);
    installEventFilter(saver);

    connect(buttonOk, &QPushButton::clicked, this, &dlgBaustoff::slotOk);
    connect(pbHilfe, &QPushButton::clicked, this, &dlgBaustoff::slotHilfe);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbRauhigkeit, QOverload<int>::of(&QComboBox::activated), this, &dlgBaustoff::slotRauhigkeitActivated);
}

void dlgBaustoff::slotRauhigkeitActivated(int pos)
{
    if (pos >= 0 && pos < anzahlRauhigkeiten)
        tlRauhigkeit->setText(zahlAnzeige(rauhigkeitWerte[pos]));
    else
        tlRauhigkeit->setText(QStringLiteral("--"));
}

void dlgBaustoff::setPBaustoff(NormBaustoff *p)
{
    pBaustoff = p;
    if (!p)
        return;
    lineEditFabrikat->setText(p->Fabrikat);
    lineEditFabrikat->setCursorPosition(0);
    leBez->setText(p->Bezeichnung);
    leBez->setCursorPosition(0);
    leBezLang->setText(p->LangBezeichnung);
    leBezLang->setCursorPosition(0);
    if (p->Lambda > 0.0)
        csbLambda->setWert(p->Lambda);
    if (p->Dichte > 0.0)
        csbDichte->setWert(p->Dichte);
    if (p->Kapazitaet > 0.0)
        csbKap->setWert(p->Kapazitaet);
    if (p->Rauhigkeit >= 0 && p->Rauhigkeit < anzahlRauhigkeiten) {
        cbRauhigkeit->setCurrentIndex(p->Rauhigkeit);
        slotRauhigkeitActivated(p->Rauhigkeit);
    } else {
        cbRauhigkeit->setCurrentIndex(anzahlRauhigkeiten);
        tlRauhigkeit->setText(QStringLiteral("--"));
    }
    chbDaemm->setChecked(p->Daemmung);
}

void dlgBaustoff::fehler(const QString &text, QWidget *fokus)
{
    Meldung::zeige(Meldung::Kritisch, tr("Fehler"), text);
    if (fokus)
        fokus->setFocus(Qt::OtherFocusReason);
}

void dlgBaustoff::slotOk()
{
    if (!pBaustoff) {
        reject();
        return;
    }
    const QString name = leBez->text().trimmed();
    if (name.isEmpty()) {
        fehler(tr("Die Bezeichnung des Baustoffs fehlt!"), leBez);
        return;
    }
    // ":" und ";" trennen die Felder eines Schichtaufbaus; ein solcher Name
    // liesse sich dort nicht mehr lesen.
    if (name.contains(QLatin1Char(':')) || name.contains(QLatin1Char(';'))) {
        fehler(tr("Die Bezeichnung des Baustoffs darf weder \":\" noch \";\" enthalten!"), leBez);
        return;
    }
    BaustoffKatalog *katalog = BaustoffKatalog::instanz();
    const int vorhanden = katalog->indexVon(name);
    if (vorhanden >= 0 && katalog->baustoffe.contains(vorhanden)
        && katalog->baustoffe.value(vorhanden).Bezeichnung == name && vorhanden != pBaustoff->Index) {
        fehler(tr("Ein Baustoff mit dieser Bezeichnung ist bereits vorhanden!"), leBez);
        return;
    }
    if (!(csbLambda->wert() > 0.0)) {
        fehler(tr("Die Wärmeleitfähigkeit des Baustoffs fehlt!"), csbLambda);
        return;
    }
    if (!(csbDichte->wert() > 0.0)) {
        fehler(tr("Die Dichte des Baustoffs fehlt!"), csbDichte);
        return;
    }
    if (!(csbKap->wert() > 0.0)) {
        fehler(tr("Spezifische Wärmekapazität des Baustoffs fehlt!"), csbKap);
        return;
    }
    pBaustoff->Bezeichnung = name;
    pBaustoff->LangBezeichnung = leBezLang->text();
    pBaustoff->Fabrikat = lineEditFabrikat->text().trimmed();
    pBaustoff->Lambda = csbLambda->wert();
    pBaustoff->Dichte = csbDichte->wert();
    pBaustoff->Kapazitaet = csbKap->wert();
    const int pos = cbRauhigkeit->currentIndex();
    const bool rohr = pos >= 0 && pos < anzahlRauhigkeiten;
    pBaustoff->Rauhigkeit = rohr ? pos : -1;
    pBaustoff->Innen = rohr;
    pBaustoff->Aussen = true;
    pBaustoff->Daemmung = chbDaemm->isChecked();
    accept();
}

void dlgBaustoff::slotHilfe()
{
    HilfeAufruf::zeigeSeite(QStringLiteral("einzelschichten.html#Baustoffneu"));
}

void dlgBaustoff::languageChange()
{
    retranslateUi(this);
}

void dlgBaustoff::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    e->ignore();   // auch Escape: der Dialog schliesst sich nicht
}
