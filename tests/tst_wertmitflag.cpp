// Festhaltbare Werte "Wert<Flag" in der Projektdatei
#include <QtTest>

#include "kern/wertmitflag.h"

// Checks the text form "value<flag" in both directions. Qt Test runs lesen and schreiben once per
// row of the table filled by the matching _data slot, and columns are fetched by name and type.
// lesen covers malformed input; schreiben checks the exact text and then reads it back.
class TstWertMitFlag : public QObject
{
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
    void schreiben_data();
    void schreiben();
};

void TstWertMitFlag::lesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("fest");
    QTest::newRow("frei") << "2.8<0" << 2.8 << false;
    QTest::newRow("fest") << "4<1" << 4.0 << true;
    QTest::newRow("ohne Flag") << "12.5" << 12.5 << false;
    QTest::newRow("nur Flag") << "<1" << 0.0 << true;
    QTest::newRow("leer (Schluessel fehlt)") << "" << 0.0 << false;
    QTest::newRow("Flag 2 zaehlt") << "3<2" << 3.0 << true;
    // The flag must parse as a whole number; "1.0" does not, so it counts as not set while the 3
    // is kept.
    QTest::newRow("Flag keine ganze Zahl") << "3<1.0" << 3.0 << false;
    QTest::newRow("nur bis zum zweiten <") << "3<1<0" << 3.0 << true;
    // Value and flag are parsed independently: "3,5" fails and gives 0, yet the flag still counts.
    QTest::newRow("Komma ist kein Dezimalzeichen") << "3,5<1" << 0.0 << true;
    QTest::newRow("Leerzeichen") << " 7.5 < 1 " << 7.5 << true;
    QTest::newRow("nan wird 0") << "nan<0" << 0.0 << false;
    QTest::newRow("unter der kleinsten normalen Zahl wird 0") << "1e-320<1" << 0.0 << true;
    QTest::newRow("klein, aber normal, bleibt") << "1e-13<0" << 1e-13 << false;
}

void TstWertMitFlag::lesen()
{
    QFETCH(QString, text);
    QFETCH(double, wert);
    QFETCH(bool, fest);
    // Both fields start out wrong, so a read that leaves either one untouched fails, even for
    // empty text.
    WertMitFlag w{99.0, !fest};
    w.leseWertMitFlag(text);
    // gegen 0 vergleicht QCOMPARE unscharf (1e-13 gaelte als 0)
    if (wert == 0.0)
        QVERIFY2(w.wert == 0.0, qPrintable(QString::number(w.wert, 'g', 17)));
    else
        QCOMPARE(w.wert, wert);
    QCOMPARE(w.fest, fest);
}

void TstWertMitFlag::schreiben_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("fest");
    QTest::addColumn<QString>("text");
    // Separate from "wert" because six significant digits lose precision: 0.123456789 comes back
    // as 0.123457.
    QTest::addColumn<double>("zurueck");
    QTest::newRow("sechs Stellen") << 0.123456789 << true << "0.123457<1" << 0.123457;
    QTest::newRow("eine Million") << 1e6 << false << "1e+06<0" << 1e6;
    QTest::newRow("12,5 fest") << 12.5 << true << "12.5<1" << 12.5;
}

void TstWertMitFlag::schreiben()
{
    QFETCH(double, wert);
    QFETCH(bool, fest);
    QFETCH(QString, text);
    QFETCH(double, zurueck);
    QCOMPARE(schreibeWertMitFlag(WertMitFlag{wert, fest}), text);
    WertMitFlag w{0.0, !fest};
    // Reached only if the written text equalled this one, so it closes the round trip.
    w.leseWertMitFlag(text);
    QCOMPARE(w.wert, zurueck);
    QCOMPARE(w.fest, fest);
}

QTEST_GUILESS_MAIN(TstWertMitFlag)
#include "tst_wertmitflag.moc"
