// Laufzeit der Ofenrechnung: ein ganzer Lauf des Grundofens nach
// DIN EN 15544 aus dem Beispiel (Brennraum und sieben Zuege im graphischen
// Verfahren) und eine zeitliche Anbauwandrechnung ueber 8 Stunden, deren
// 2 mm Stahl den Zeitschritt klein macht.
//
//   bench_ofen -median 11
//
// Kein Test der Testsuite; im Release-Bau laufen lassen.
#include <QtTest>

#include <algorithm>

#include "datensaetze/anbauwanddaten.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

class BenchOfen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void grundofen15544();
    void anbauwandZeitlich();

private:
    TestUmgebung umgebung;
};

namespace {

AnbauWandSchicht schicht(const QString &text, int art)
{
    AnbauWandSchicht s(text);
    s.Art = art;
    return s;
}

} // namespace

void BenchOfen::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

// Fehlerliste der Feuerstaette wie vor jeder Abgasberechnung: Pruefung der
// Zuege, Brennraum, Zuglauf und Uebergabe an die Feuerstaette.
void BenchOfen::grundofen15544()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef"), &fehler),
             qPrintable(fehler));
    QCOMPARE(p->typ, int(Projekt::TypGrundofen15544));
    QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, int(Nachheizflaeche::Graphisch));
    QVERIFY(p->nachheizflaeche.detailZuege.size() >= 5);

    berechnung13384.feuerstaetteFehlerliste();
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join('\n')));

    bool ok = true;
    QBENCHMARK {
        berechnung13384.feuerstaetteFehlerliste();
        ok = p->fehlerListe.isEmpty() && p->nachheizflaeche.berechnet && ok;
    }
    QVERIFY(ok);
    QVERIFY(p->feuerstaette.Tab > 20.0 && p->feuerstaette.Tab < 550.0);
}

// 2 mm Stahl, 40 mm Mineralfaser, 115 mm Vollziegel; 300 Grad C ueber 8 h:
// rund 215000 Zeitschritte zu 0,134 s ueber 452 Knoten
void BenchOfen::anbauwandZeitlich()
{
    AnbauWandDaten vorlage;
    vorlage.QuellSchichten << schicht(QStringLiteral("Stahl:2:15"), 0);
    vorlage.DaemmSchichten << schicht(QStringLiteral("Mineralfaser (allgemein):40:185"), 1);
    vorlage.WandSchichten << schicht(QStringLiteral("Vollziegel:115:50"), 2);
    vorlage.rechenSchichten = vorlage.QuellSchichten + vorlage.DaemmSchichten + vorlage.WandSchichten;
    vorlage.T_i = 300.0;
    vorlage.T_a = 20.0;
    vorlage.sollSek = 8 * 3600.0;

    {
        AnbauWandDaten w = vorlage;
        QCOMPARE(w.berechnen(), 1);
        QVERIFY(w.schrittAnzahl > 100000);
        // Jeder Durchgang rechnet die ganzen 8 h, bis die Leitfaehigkeiten
        // zu den Temperaturen passen.
        qInfo("Durchgaenge: %d", w.durchgaenge);
    }

    int ergebnis = 1;
    QBENCHMARK {
        AnbauWandDaten w = vorlage;
        ergebnis = std::min(ergebnis, w.berechnen());
    }
    QCOMPARE(ergebnis, 1);
}

QTEST_GUILESS_MAIN(BenchOfen)
#include "bench_ofen.moc"
