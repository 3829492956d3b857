// Laufzeit einer ganzen Abgasberechnung (berechnen(0)) je Beispielprojekt
// und fuer einen Schornstein aus 3 bzw. 5 gleichen Abschnitten derselben
// Gesamthoehe: der Aufwand waechst mit der Zahl der Abschnitte. Dazu
// (verhaeltnisse) die Zeit je Lauf mit Nebenluftvorrichtung und mit
// Luft-Abgas-System im Verhaeltnis zum einfachen Lauf (Ziel: hoechstens 5).
//
//   bench_berechnung13384 -median 21
//   bench_berechnung13384 verhaeltnisse
//
// Kein Test der Testsuite; im Release-Bau laufen lassen.
#include <QtTest>

#include <algorithm>
#include <limits>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"

class BenchBerechnung13384 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void berechnen_data();
    void berechnen();
    void verhaeltnisse();

private:
    TestUmgebung umgebung;
};

namespace {

// Kaminofen 8 kW (Holz), 1 m Stahlrohr, darueber ein Keramikschornstein
// von 9 m in gleich langen Abschnitten; der oberste steht im Freien.
void schornsteinAusAbschnitten(int anzahl)
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypDatenbank;
    Waermeerzeuger &we = p->waermeerzeuger;
    we.Hersteller = QStringLiteral("Musterofen GmbH");
    we.Typ = QStringLiteral("Lina 8");
    we.Brst = 11;
    we.QN[0] = 8.0;
    we.Mab[0] = 6.8;
    we.Tab[0] = 280.0;
    we.Dp[0] = 12.0;
    we.CO2[0] = 9.5;
    we.geschlossen = true;
    we.StutzenForm = 0;
    we.StutzenAbm1 = 0.15;
    p->feuerstaette.uebernehmeWaermeerzeuger(we);

    VSAbschnitt &vs = p->vsAbschnitte[0];
    vs.Bauart = 1;
    vs.Form = 0;
    vs.Seite1 = 0.15;
    vs.Laenge = 1.0;
    vs.Hoehe = 0.5;
    vs.MantelDicke = 0.002;
    vs.AnteileWarm = 1.0;

    p->anzSchAbsch = anzahl;
    const double laenge = 9.0 / anzahl;
    for (int k = 0; k < anzahl; ++k) {
        SchAbschnitt &s = p->schAbschnitte[k];
        s.Bauart = 10;
        s.Form = 0;
        s.Seite1 = 0.15;
        s.Laenge = laenge;
        s.Hoehe = laenge;
        s.WdW = 0.45;
        s.MantelDicke = 0.09;
        s.Rauhigkeit = 4;
        if (k == anzahl - 1)
            s.AnteileFrei = laenge;
        else
            s.AnteileWarm = laenge;
    }
}

} // namespace

void BenchBerechnung13384::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
}

void BenchBerechnung13384::berechnen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("abschnitte");
    // Beispiele, die rechnen (warmluftofen_alles hat noch keine Abgaswerte)
    for (const char *name : { "kaminofen_edelstahl.zef", "gasgeraet_las.zef", "einsatzrohr_nlv.zef",
                              "rauchsauger.zef" })
        QTest::newRow(name) << QString::fromLatin1(name) << 0;
    QTest::newRow("3 Abschnitte") << QString() << 3;
    QTest::newRow("5 Abschnitte") << QString() << 5;
}

void BenchBerechnung13384::berechnen()
{
    QFETCH(QString, datei);
    QFETCH(int, abschnitte);
    if (datei.isEmpty()) {
        schornsteinAusAbschnitten(abschnitte);
    } else {
        QString fehler;
        QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler),
                 qPrintable(fehler));
    }
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(Projekt::instanz()->fehlerListe.join('\n')));

    bool ok = true;
    QBENCHMARK {
        ok = berechnung13384.berechnen(0) && ok;
    }
    QVERIFY(ok);
}

// Drei Projekte abwechselnd in Durchgaengen von je etwa 50 ms; je Projekt
// zaehlt der schnellste Durchgang (die Rechnung ist deterministisch, langsamere
// Durchgaenge messen nur die Last der Maschine).
void BenchBerechnung13384::verhaeltnisse()
{
    struct Fall {
        const char *name;
        const char *datei;
        Projekt projekt;
        int laeufe = 1;
        double bestUs = 0.0;
    };
    Fall faelle[] = { { "einfacher Lauf", "kaminofen_edelstahl.zef", {} },
                      { "Nebenluftvorrichtung", "einsatzrohr_nlv.zef", {} },
                      { "Luft-Abgas-System", "gasgeraet_las.zef", {} } };
    for (Fall &f : faelle) {
        QString fehler;
        QVERIFY2(f.projekt.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + QLatin1String(f.datei), &fehler),
                 qPrintable(fehler));
        QVERIFY2(berechnung13384.berechnen(0, f.projekt), f.datei);
        // Laeufe je Durchgang: etwa 50 ms
        QElapsedTimer uhr;
        uhr.start();
        int n = 0;
        while (uhr.nsecsElapsed() < 20000000) {
            berechnung13384.berechnen(0, f.projekt);
            ++n;
        }
        f.laeufe = std::max(1, int(n * 50e6 / double(uhr.nsecsElapsed())));
        f.bestUs = std::numeric_limits<double>::infinity();
    }
    for (int durchgang = 0; durchgang < 15; ++durchgang) {
        for (Fall &f : faelle) {
            QElapsedTimer uhr;
            uhr.start();
            bool ok = true;
            for (int k = 0; k < f.laeufe; ++k)
                ok = berechnung13384.berechnen(0, f.projekt) && ok;
            QVERIFY(ok);
            f.bestUs = std::min(f.bestUs, uhr.nsecsElapsed() / 1000.0 / f.laeufe);
        }
    }
    const double einfach = faelle[0].bestUs;
    for (Fall &f : faelle) {
        // Ganze Anlagenlaeufe und Stueckrechnungen der LAS-Suchen je Rechnung
        berechnung13384.berechnen(0, f.projekt);
        qInfo("%-22s %-26s %9.1f us je Lauf  %6.1f x einfacher Lauf  (%d Anlagenlaeufe, %d LAS-Stueckrechnungen)",
              f.name, f.datei, f.bestUs, f.bestUs / einfach, berechnung13384.anlagenLaeufe,
              berechnung13384.lasStueckrechnungen);
    }
}

QTEST_GUILESS_MAIN(BenchBerechnung13384)
#include "bench_berechnung13384.moc"
