// Nachweiswerte der Beispielprojekte gegen unabhaengig gerechnete Werte.
//
// Die erwarteten Zahlen stammen aus tests/referenz/en13384_referenz.py, das
// dieselben Anlagen ohne das Programm nachrechnet (python3
// tests/referenz/en13384_referenz.py). Die Beispiele speichern ihre Werte
// mit sechs gueltigen Stellen; 0,01 Pa bzw. 0,01 K ist die Toleranz.
#include <QtTest>

#include <cmath>

#include "berechnung13384.h"
#include "global.h"
#include "projekt.h"
#include "testumgebung.h"

class TstBeispielwerte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nachweiswerte_data();
    void nachweiswerte();
    void nebenluftvorrichtungGeregelt();

private:
    TestUmgebung umgebung;
};

namespace {

constexpr double toleranz = 0.01;   // Pa bzw. K

bool rechnen(const QString &datei)
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    if (!p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler)) {
        qWarning() << datei << fehler;
        return false;
    }
    const bool ok = berechnung13384.berechnen(0);
    if (!ok)
        qWarning() << datei << p->fehlerListe;
    return ok;
}

} // namespace

void TstBeispielwerte::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TstBeispielwerte::nachweiswerte_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("pzMinusPze");
    QTest::addColumn<double>("pzMinusPb");
    QTest::addColumn<double>("tiobMinusTg");

    // Holz-Kaminofen an doppelwandigem Edelstahlschornstein im Freien;
    // Verbindungsstueck aus Stahl mit temperaturabhaengiger Wand
    QTest::newRow("kaminofen_edelstahl") << "kaminofen_edelstahl.zef" << 16.5276 << 25.6323 << 34.5382;
    // Gas-Brennwertgeraet im Ueberdruck, nass, Luft-Abgas-System senkrecht
    // und waagerecht konzentrisch
    QTest::newRow("gasgeraet_las") << "gasgeraet_las.zef" << 99.3200 << 104.2206 << 1.5053;
    // Oelkessel, Edelstahl-Einsatzrohr mit Luftspalt im Mauerwerk,
    // Nebenluftvorrichtung am Schornsteinfuss; die Suche endet bei PZ = PZe
    QTest::newRow("einsatzrohr_nlv") << "einsatzrohr_nlv.zef" << 0.0009 << 13.9171 << 3.9562;
    // Kachelofeneinsatz am zu niedrigen Schornstein: der Zug reicht nicht
    // (der Rauchsauger aendert die Nachweiswerte nicht)
    QTest::newRow("rauchsauger") << "rauchsauger.zef" << -2.3304 << 8.0463 << 37.2937;
    // warmluftofen_alles rechnet noch ohne Abgaswerte der Feuerstaette
    // (sie kommen aus der Feuerstaettenberechnung) und hat daher keine.
}

void TstBeispielwerte::nachweiswerte()
{
    QFETCH(QString, datei);
    QFETCH(double, pzMinusPze);
    QFETCH(double, pzMinusPb);
    QFETCH(double, tiobMinusTg);

    QVERIFY(rechnen(datei));
    const Schornstein &sch = Projekt::instanz()->schornstein;
    QVERIFY2(std::fabs(sch.PZMinusPZe - pzMinusPze) <= toleranz, qPrintable(QString::number(sch.PZMinusPZe)));
    QVERIFY2(std::fabs(sch.PZMinusPB - pzMinusPb) <= toleranz, qPrintable(QString::number(sch.PZMinusPB)));
    QVERIFY2(std::fabs(sch.TiobMinusTg - tiobMinusTg) <= toleranz, qPrintable(QString::number(sch.TiobMinusTg)));
    // Keines der Beispiele hat eine Kopfdaemmung oder einen kaelteren
    // inneren Abschnitt (so auch die Vergleichsrechnung): Tirb-Tg zaehlt nicht.
    QVERIFY(!sch.tirbPruefen);
    QVERIFY(!sch.mintiPruefen);
}

// Das Einsatzrohr-Beispiel rechnet mit Nebenluft: Gruppe 1 (Index 0) fuer
// DN 130 und der gesuchte Nebenluftmassenstrom der Vergleichsrechnung.
void TstBeispielwerte::nebenluftvorrichtungGeregelt()
{
    QVERIFY(rechnen(QStringLiteral("einsatzrohr_nlv.zef")));
    const Nebenluftvorrichtung &nlv = Projekt::instanz()->nebenluftvorrichtung;
    QVERIFY(nlv.Vorhanden);
    QVERIFY(nlv.Aktiv);
    QCOMPARE(nlv.empfGruppe, 0);
    // 0,00001 kg/s Nebenluft aendern den notwendigen Zug um gut 0,01 Pa.
    QVERIFY2(std::fabs(nlv.mNL - 0.00367079) <= 0.00001, qPrintable(QString::number(nlv.mNL, 'g', 8)));
}

QTEST_GUILESS_MAIN(TstBeispielwerte)
#include "tst_beispielwerte.moc"
