// Namentabellen: Kanalwerkstoffe mit Rauigkeit, Querschnittsformen,
// Brennstoffe und die Brennstoffauswahl der Schnellauswahl.

#include "kern/namentabellen.h"
#include "testumgebung.h"

#include <QSet>
#include <QtTest>

// Checks the fixed name tables against literal expected values: duct materials with their
// roughness, cross-section shapes, fuels and the quick-selection list. Some tests read the arrays
// directly, which works only for valid indices, while the last one goes through the lookup
// functions that also accept indices outside the table. The selection list is tied to the fuel
// names by the number in its entries, so the two tables have to change together. Qt Test fills the
// rows from the slot ending in _data before it runs the slot of the same name once per row.
class TstNamentabellen : public QObject
{
    Q_OBJECT

private slots:
    void rauhigkeiten_data();
    void rauhigkeiten();
    void rauhigkeitAuswahl();
    void formenBisEndmarke();
    void brennstoffe();
    void brennstoffAuswahlPasstZuNamen();
    void namenAusserhalbDerTabelle();
};

// Erwartete Zeilen: die Tabelle der Kanalwerkstoffe mit mittlerer Rauigkeit
// in m, wie das Programm sie festlegt.
void TstNamentabellen::rauhigkeiten_data()
{
    // Column names and types have to match the QFETCH calls in rauhigkeiten(), otherwise the fetch
    // aborts the test.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("rauigkeit");
    QTest::newRow("0 Stahl") << 0 << QStringLiteral("Geschweißte Stahlrohre/Edelstahlrohre") << 0.001;
    QTest::newRow("4 Keramik") << 4 << QStringLiteral("Keramikinnenrohre") << 0.0015;
    QTest::newRow("6 gefalzt") << 6 << QStringLiteral("Blechkanäle gefalzt") << 0.002;
    QTest::newRow("7 Beton") << 7 << QStringLiteral("Betonformstücke") << 0.003;
    QTest::newRow("9 Standard Flexrohr") << 9 << QStringLiteral("Alu-Flexrohr/Gewellte Rohre") << 0.005;
    QTest::newRow("10 Sonulan") << 10 << QStringLiteral("Sonulan Luftkanäle") << 0.0002;
}

void TstNamentabellen::rauhigkeiten()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, rauigkeit);
    // Name and value sit in two parallel arrays, so one index must hit the matching line in both:
    // 9 gives the Flexrohr name and 0.005.
    QCOMPARE(rauhigkeitBezeichnungen[index], name);
    QCOMPARE(rauhigkeitWerte[index], rauigkeit);
}

void TstNamentabellen::rauhigkeitAuswahl()
{
    QCOMPARE(anzahlRauhigkeiten, 11);
    QCOMPARE(standardRauhigkeitIndex, 9);
    // Abgasleitungen bieten die ersten zehn Zeilen an, die letzte ist das Flexrohr.
    QStringList abgas;
    // Stopping one short of the count leaves out index 10, Sonulan, so the list ends with index 9,
    // which is also the default index.
    for (int i = 0; i < anzahlRauhigkeiten - 1; ++i)
        abgas << rauhigkeitBezeichnungen[i];
    QCOMPARE(abgas.size(), 10);
    QCOMPARE(abgas.last(), QStringLiteral("Alu-Flexrohr/Gewellte Rohre"));
    for (int i = 0; i < anzahlRauhigkeiten; ++i) {
        QVERIFY(!rauhigkeitBezeichnungen[i].isEmpty());
        QVERIFY(rauhigkeitWerte[i] > 0.0);
    }
}

void TstNamentabellen::formenBisEndmarke()
{
    QStringList formen;
    // The shape table ends with an empty string, which stops the loop. Without that end mark it
    // would read past the array.
    for (int i = 0; !formNamen[i].isEmpty(); ++i)
        formen << formNamen[i];
    QCOMPARE(formen, (QStringList{ "rund", "quadratisch", "rechteckig", "oval",
                                   "Ringspalt", "Dreieck", "Trapez" }));
    QCOMPARE(anzahlFormen(), 7);
}

void TstNamentabellen::brennstoffe()
{
    QCOMPARE(anzahlBrennstoffe(), 17);
    QCOMPARE(brennstoffNamen[0], QStringLiteral("Erdgas L mit Gebläse"));
    QCOMPARE(brennstoffNamen[4], QStringLiteral("Flüssiggas mit Gebläse"));
    QCOMPARE(brennstoffNamen[8], QStringLiteral("Schweröl <4% S"));
    QCOMPARE(brennstoffNamen[11], QStringLiteral("Holz (23,1% Feuchte)"));
    QCOMPARE(brennstoffNamen[16], QStringLiteral("Braunkohle"));
    QCOMPARE(trolVersionNamen[0], QStringLiteral("TROL 2006"));
    QCOMPARE(trolVersionNamen[1], QStringLiteral("TROL 04/2010"));
}

// Die Schnellauswahl zeigt den Text vor "#" und nimmt die Zahl dahinter als
// Brennstoffindex: jeder Eintrag muss zum Namen dieses Index passen, und
// jeder Brennstoff kommt genau einmal vor.
void TstNamentabellen::brennstoffAuswahlPasstZuNamen()
{
    QSet<int> gesehen;
    int n = 0;
    // n is declared outside the loop because its final value is the entry count checked below.
    for (; !brennstoffAuswahl[n].isEmpty(); ++n) {
        const QStringList teile = brennstoffAuswahl[n].split(QLatin1Char('#'));
        // Guards the access to teile.at(1): "Koks#14" splits into "Koks" and "14", and an entry
        // without "#" would give one part only.
        QCOMPARE(teile.size(), 2);
        bool ok = false;
        const int index = teile.at(1).toInt(&ok, 10);
        QVERIFY(ok);
        // The range check must come before the index is used on brennstoffNamen, which has 17
        // entries, 0 to 16.
        QVERIFY(index >= 0 && index < 17);
        QCOMPARE(teile.at(0), brennstoffNamen[index]);
        QVERIFY(!gesehen.contains(index));
        gesehen.insert(index);
    }
    // With 17 entries, no index repeated and each within 0 to 16, no fuel can be missing.
    QCOMPARE(n, 17);
    QCOMPARE(brennstoffAuswahl[0], QStringLiteral("Holz (23,1% Feuchte)#11"));
    QCOMPARE(brennstoffAuswahl[16], QStringLiteral("Koks#14"));
}

void TstNamentabellen::namenAusserhalbDerTabelle()
{
    QCOMPARE(brennstoffName(13), QStringLiteral("Pellets"));
    // 17 is the first index behind the last fuel and -1 lies before the first. Both must give an
    // empty name instead of reading outside the array; 7 for shapes and 2 for TROL versions test
    // the same upper edge.
    QCOMPARE(brennstoffName(17), QString());
    QCOMPARE(brennstoffName(-1), QString());
    QCOMPARE(formName(4), QStringLiteral("Ringspalt"));
    QCOMPARE(formName(7), QString());
    QCOMPARE(trolVersionName(1), QStringLiteral("TROL 04/2010"));
    QCOMPARE(trolVersionName(2), QString());
}

QTEST_GUILESS_MAIN(TstNamentabellen)
#include "tst_namentabellen.moc"
