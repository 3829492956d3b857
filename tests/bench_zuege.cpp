// Laufzeit der Zugseiten: eine Aenderung an einer Kette von 40 Zuegen bis
// zur neu gerechneten Ergebnisseite, neuer 2-D-Zeichnung und neuem 3-D-Netz;
// der Neuaufbau des 3-D-Netzes des groessten Beispiels.
//
//   QT_QPA_PLATFORM=offscreen bench_zuege -median 11
//
// Kein Test der Testsuite; im Release-Bau laufen lassen.
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/zuggeometrie.h"
#include "testumgebung.h"
#include "zuege/wgtnhferg.h"
#include "zuege/zuegeglview.h"
#include "zuege/zuegeszene2d.h"

class BenchZuege : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void zugAenderungBisErgebnis();
    void netzGroesstesBeispiel();

private:
    TestUmgebung umgebung;
};

void BenchZuege::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    Meldung::setzeAnzeige([](Meldung::Art, const QString &, const QString &) {});
}

void BenchZuege::zugAenderungBisErgebnis()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef")));
    Nachheizflaeche &nhf = p->nachheizflaeche;
    // Kette auf 40 Zuege verlaengern, ohne Umkehr (kein Versatzmenue)
    const int folge[] = {DetailZug::Rechts, DetailZug::Hinten, DetailZug::Links, DetailZug::Vorne};
    for (int i = 0; nhf.detailZuege.size() < 40; ++i) {
        nhf.addDetailZug(folge[i % 4], DetailZug::Keine, 0);
        nhf.detailZuege.last()->setLaenge(0.3);
    }
    QCOMPARE(nhf.detailZuege.size(), 40);
    wgtNhfErg erg;
    ZuegeSzene2D szene(&nhf);
    ZuegeGLView ansicht(&nhf);
    erg.showDaten();
    const QModelIndex laenge = nhf.index(20, Nachheizflaeche::SpalteLaenge);
    double l = 0.3;
    QBENCHMARK {
        l = l > 0.3 ? 0.3 : 0.35;
        nhf.setData(laenge, l);   // Zeichnung und 3-D-Netz folgen den Signalen
        erg.showDaten();
    }
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    QCOMPARE(ansicht.netz.segmente.size(), 40);
    QCOMPARE(szene.elemente().size(), 40);
}

void BenchZuege::netzGroesstesBeispiel()
{
    // Die laengste Kette unter den Beispielen und den mitgelieferten Saetzen
    QStringList pfade;
    for (const QString &n : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}))
        pfade << QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + n;
    const QDir saetze(programmDaten("Industriell_gefertigte_HGZ"));
    for (const QString &n : saetze.entryList({"*.dud"}))
        pfade << saetze.filePath(n);
    Projekt groesstes;
    for (const QString &pfad : qAsConst(pfade)) {
        Projekt p;
        if (p.oeffnen(pfad) && p.nachheizflaeche.detailZuege.size() > groesstes.nachheizflaeche.detailZuege.size())
            groesstes = p;
    }
    const QList<DetailZug *> &kette = groesstes.nachheizflaeche.detailZuege;
    QVERIFY(kette.size() >= 7);
    Zuege3DNetz netz;
    QBENCHMARK {
        netz.aufbauen(kette);
    }
    QCOMPARE(netz.segmente.isEmpty(), false);
}

QTEST_MAIN(BenchZuege)
#include "bench_zuege.moc"
