// Laufzeiten der Seiten Luftverbund und Anbauwand (kein Test, im Release-Bau):
// bench_luft -median 11
//  - eine Aenderung in der Raumtabelle eines Verbunds mit 30 Raeumen bis zur
//    neuen Bilanz auf der Seite (Neuberechnung, Tabelle, Ergebnisfelder)
//  - die zeitliche Rechnung der Anbauwand ueber 8 h auf der Seite, mit
//    Fortschrittsmeldungen (2 mm Stahl, 40 mm Mineralfaser, 115 mm Vollziegel)
#include <QApplication>
#include <QTest>

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/anbauwanddaten.h"
#include "datensaetze/luftverbund.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "luft/luftverbundmodel.h"
#include "luft/wgtabwtemp.h"
#include "luft/wgtluftverbund.h"
#include "rahmen/rueckfrage.h"
#include "testumgebung.h"

class BenchLuft : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase();
    void raumtabelle30Raeume();
    void anbauwandZeitlich8h();
};

void BenchLuft::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad("ini");
    global->RImagesDir = programmDaten("images4");
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) {});
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
}

// Ein Verbund wie ein Mehrfamilienhaus: 29 Raeume am Aufstellraum, jeder mit
// Volumen, ein Teil mit Dunstabzug und Fensterkontakt, einige mit Gas
void BenchLuft::raumtabelle30Raeume()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &fehler));
    Luftverbund &v = p->luftverbund;
    v.zuruecksetzen();
    v.wurzel()->Volumen = 45.0;
    for (int i = 1; i < 30; ++i) {
        VLRaum *r = v.wurzel()->neuerRaum();
        r->Bezeichnung = QStringLiteral("Raum %1").arg(i);
        r->Volumen = 20.0 + i;
        r->Verbindung = i % 8;
        if (i % 5 == 0) {
            r->Abluft = 1;
            r->AbluftMenge = 250.0;
            r->Zuluft = 3;
            r->FensterBreite = 1.0;
            r->FensterHoehe = 1.3;
        }
        if (i % 7 == 0) {
            r->zusFst[0].Art = ZusFst::ArtGas;
            r->zusFst[0].Leistung = 11.0;
        }
    }
    QCOMPARE(v.anzahlRaeume(), 30);

    wgtLuftverbund seite;
    seite.resize(1200, 700);
    seite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seite));
    seite.showDaten();
    LuftverbundModel *m = seite.raumModel();
    QCOMPARE(m->columnCount(), 30);
    QCoreApplication::processEvents();

    double volumen = 30.0;
    QBENCHMARK {
        volumen = volumen == 30.0 ? 31.5 : 30.0;
        m->setData(m->index(LuftverbundModel::ZeileVolumen, 15), volumen, Qt::EditRole);
        QCoreApplication::processEvents();   // Tabelle und Ergebnis neu gemalt
    }
    QCOMPARE(seite.tlVorhanden->text(), QString::number(v.vorhanden, 'f', 1));
}

void BenchLuft::anbauwandZeitlich8h()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    AnbauWandDaten &d = p->anbauWand;
    d.QuellSchichten << AnbauWandSchicht(QStringLiteral("Stahl:2:15"));
    d.DaemmSchichten << AnbauWandSchicht(QStringLiteral("Mineralfaser (allgemein):40:185"));
    d.WandSchichten << AnbauWandSchicht(QStringLiteral("Vollziegel:115:50"));
    d.T_i = 300.0;
    d.T_a = 20.0;
    d.sollSek = 8 * 3600.0;

    wgtAbwTemp seite;
    seite.resize(1100, 700);
    seite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seite));
    seite.showDaten();
    QVERIFY(d.ergebnisGueltig);
    QVERIFY(d.schrittAnzahl > 100000);

    QBENCHMARK {
        seite.recalc();
    }
    QVERIFY(d.ergebnisGueltig);
    QVERIFY(!seite.sliderZeit->isHidden());
}

QTEST_MAIN(BenchLuft)
#include "bench_luft.moc"
