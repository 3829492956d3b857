// Rundreise durch die Eingabeseiten der Abgasanlage im echten Hauptfenster:
// Beispiel oeffnen, Seiten ueber ihre Aktionen zeigen, Werte eintippen,
// speichern, neu oeffnen: jede Seite zeigt wieder, was getippt wurde.
#include <QtTest>

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "widgets/combospinwgt.h"
#include "gui_umgebung.h"
#include "rahmen/mwwzefrol.h"
#include "kern/projekt.h"
#include "abgasanlage/wgteinsatzrohr.h"
#include "abgasanlage/wgtlasabschnitt.h"
#include "abgasanlage/wgtleitung.h"
#include "abgasanlage/wgtluftleitung.h"
#include "abgasanlage/wgtnlv.h"
#include "abgasanlage/wgtschkopf.h"
#include "abgasanlage/wgtschornstein.h"
#include "abgasanlage/wgtverbst.h"
#include "abgasanlage/wgtzulufteingabe.h"

#include <QPointer>

namespace {

void waehle(QComboBox *cb, int index)
{
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

} // namespace

class TstSeitenRundreise : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void abgasanlageMitEinsatzrohr();
    void luftAbgasSystem();

private:
    // Seite ueber ihre Aktion zeigen, wie ein Klick im Navigator
    template <class Seite>
    Seite *zeige(const char *aktion, const char *klasse);
    void speichernUndNeuOeffnen();

    TestUmgebung umgebung;
    QPointer<mwwZefrol> fenster;
};

void TstSeitenRundreise::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
}

void TstSeitenRundreise::init()
{
    global->projektDatei.clear();
    Projekt::instanz()->zuruecksetzen();
    fenster = new mwwZefrol(nullptr);
    fenster->show();
}

void TstSeitenRundreise::cleanup()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    if (fenster) {
        Projekt::instanz()->zuruecksetzen();
        delete fenster;
    }
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

template <class Seite>
Seite *TstSeitenRundreise::zeige(const char *aktion, const char *klasse)
{
    return seiteUeberAktion<Seite>(fenster.data(), aktion, klasse);
}

void TstSeitenRundreise::speichernUndNeuOeffnen()
{
    const QString datei = umgebung.pfad(QStringLiteral("rundreise.zef"));
    QString fehler;
    QVERIFY2(Projekt::instanz()->speichern(datei, &fehler), qPrintable(fehler));
    // ein anderes Projekt dazwischen, damit nichts aus dem Speicher kommt
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });   // nicht speichern
    fenster->fileNew();
    QCOMPARE(Projekt::instanz()->luftleitung.abschnitt(0).Laenge, 0.0);
    QVERIFY(fenster->oeffneProjekt(datei));
}

void TstSeitenRundreise::abgasanlageMitEinsatzrohr()
{
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/einsatzrohr_nlv.zef")));

    auto *vs = zeige<wgtVerbSt>("vsAbsch1Action", "wgtVerbSt");
    QVERIFY(vs);
    vs->pWgtLeitung->csbLaenge->changeWert(1.35);
    vs->pWgtLeitung->csbAbm1->changeWert(0.13);

    auto *sch = zeige<wgtSchornstein>("schAbsch1Action", "wgtSchornstein");
    QVERIFY(sch);
    const double laenge = sch->pWgtLeitung->csbLaenge->wert() + 0.75;
    sch->pWgtLeitung->csbLaenge->changeWert(laenge);

    auto *kopf = zeige<wgtSchKopf>("schKopfAction", "wgtSchKopf");
    QVERIFY(kopf);
    const int region = 1 - kopf->cbRegion->currentIndex();
    waehle(kopf->cbRegion, region);

    auto *er = zeige<wgtEinsatzrohr>("erSCHAction", "wgtEinsatzrohr");
    QVERIFY(er);
    er->csbLaengeUeber->changeWert(0.45);

    auto *nlv = zeige<wgtNlv>("nlvSCHAction", "wgtNlv");
    QVERIFY(nlv);
    nlv->csbEinstdr->changeWert(12.5);
    const int gruppe = nlv->cbGruppe->currentIndex() == 2 ? 3 : 2;
    waehle(nlv->cbGruppe, gruppe);

    QVERIFY(fenster->istGeaendert());
    speichernUndNeuOeffnen();

    vs = zeige<wgtVerbSt>("vsAbsch1Action", "wgtVerbSt");
    QVERIFY(vs);
    QCOMPARE(vs->pWgtLeitung->csbLaenge->wert(), 1.35);
    QCOMPARE(vs->pWgtLeitung->csbAbm1->wert(), 0.13);
    sch = zeige<wgtSchornstein>("schAbsch1Action", "wgtSchornstein");
    QVERIFY(sch);
    QCOMPARE(sch->pWgtLeitung->csbLaenge->wert(), laenge);
    kopf = zeige<wgtSchKopf>("schKopfAction", "wgtSchKopf");
    QVERIFY(kopf);
    QCOMPARE(kopf->cbRegion->currentIndex(), region);
    er = zeige<wgtEinsatzrohr>("erSCHAction", "wgtEinsatzrohr");
    QVERIFY(er);
    QCOMPARE(er->csbLaengeUeber->wert(), 0.45);
    nlv = zeige<wgtNlv>("nlvSCHAction", "wgtNlv");
    QVERIFY(nlv);
    QCOMPARE(nlv->csbEinstdr->wert(), 12.5);
    QCOMPARE(nlv->cbGruppe->currentIndex(), gruppe);
    QCOMPARE(nlv->kennlNLV->gruppeIndex(), gruppe);
}

void TstSeitenRundreise::luftAbgasSystem()
{
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef")));
    // Schacht nebeneinander, waagerecht getrennt: dazu gehoert die
    // waagerechte Zuluftleitung
    Projekt::instanz()->schornstein.Bauart = 4;
    fenster->slotKonzeptionAenderung(QStringLiteral("SchER"));

    auto *las = zeige<wgtLASAbschnitt>("actionSenkrechteLuftschacht", "wgtLASAbschnitt");
    QVERIFY(las);
    las->csbAbm1->changeWert(0.25);

    auto *zl = zeige<wgtLuftleitung>("actionWaagerechteLuftleitung", "wgtLuftleitung");
    QVERIFY(zl);
    wgtZuluftEingabe *e = zl->pageLuftleitung;
    e->rbArt1->click();
    e->sbAnzahlAbsch->setValue(3);   // zeigt Abschnitt 3
    waehle(e->cbForm, 5);            // "2 X rund"
    e->csbAbm1->changeWert(0.125);
    e->csbLaenge->changeWert(2.5);
    e->tbAbschnitt1->click();
    e->csbAbm1->changeWert(0.16);
    e->csbLaenge->changeWert(0.8);
    waehle(e->cbRauhigkeit, 2);

    speichernUndNeuOeffnen();
    QCOMPARE(Projekt::instanz()->schornstein.Bauart, 4);

    las = zeige<wgtLASAbschnitt>("actionSenkrechteLuftschacht", "wgtLASAbschnitt");
    QVERIFY(las);
    QCOMPARE(las->csbAbm1->wert(), 0.25);
    zl = zeige<wgtLuftleitung>("actionWaagerechteLuftleitung", "wgtLuftleitung");
    QVERIFY(zl);
    e = zl->pageLuftleitung;
    QVERIFY(e->rbArt1->isChecked());
    QCOMPARE(e->sbAnzahlAbsch->value(), 3);
    QVERIFY(!e->tbAbschnitt3->isHidden());
    QCOMPARE(e->csbAbm1->wert(), 0.16);
    QCOMPARE(e->csbLaenge->wert(), 0.8);
    QCOMPARE(e->cbRauhigkeit->currentIndex(), 2);
    e->tbAbschnitt3->click();
    QCOMPARE(e->cbForm->currentIndex(), 5);
    QCOMPARE(e->csbAbm1->wert(), 0.125);
    QCOMPARE(e->csbLaenge->wert(), 2.5);
}

QTEST_MAIN(TstSeitenRundreise)
#include "tst_seitenrundreise.moc"
