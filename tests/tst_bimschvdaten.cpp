// Ableitbedingungen und LAI-Rechner: Abschnitt "<BImsSchV>", hoechste
// Nennwaermeleistung, Gebaeudebreite
#include <QtTest>

#include "datensaetze/bimschvdaten.h"
#include "kern/hilfsfunktione.h"
#include "testumgebung.h"

// Checks BImSchVDaten, which derives a nominal heat output either from a heat load or from a table
// with three indices, and a building width from the roof shape. The slots ending in _data supply
// rows to the slot of the same name, which fetches the columns by name. The remaining slots set
// fields directly or feed key=value lines to lesen(), then compare fields, computed results or the
// text from schreiben(). Every test function builds its own BImSchVDaten, so no slot depends on
// another having run.
class TstBImSchVDaten : public QObject
{
    Q_OBJECT
private slots:
    void maxNennwaermeleistung_data();
    void maxNennwaermeleistung();
    void indexAusserhalb();
    void dachbreite_data();
    void dachbreite();
    void rundreise();
    void fehlendeSchluessel();
    void verdorbeneDatei();
    void listen();

private:
    // No slot refers to this member; it takes effect through its construction, before the first
    // slot runs, and lives as long as the test object.
    TestUmgebung testUmgebung;
};

namespace {

QStringList zeilen(const QString &text)
{
    // schreiben() ends its text with a newline, which would otherwise yield an empty last entry.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Erwartete Werte aus der LAI-Tabelle bzw. Heizlast * 24 / Teiler
// (Teiler 2, 4, 5, 6 je Feuerstaettenart).
void TstBImSchVDaten::maxNennwaermeleistung_data()
{
    // Each row below streams its values in the order of these columns, and the types must match
    // those in QFETCH.
    QTest::addColumn<bool>("heizlastAngabe");
    QTest::addColumn<double>("heizlast");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("baujahr");
    QTest::addColumn<int>("raum");
    QTest::addColumn<double>("qn");

    // With a heat load given, 0 * 24 / 2 = 0 applies; the same indices without one give 27 in the
    // next row.
    QTest::newRow("Vorgabe: Heizlast 0") << true << 0.0 << 0 << 0 << 0 << 0.0;
    QTest::newRow("Klassen: Art 0, vor 1982, bis 20 m2") << false << 0.0 << 0 << 0 << 0 << 27.0;
    QTest::newRow("Art 0, vor 1982, bis 60 m2: nicht erfasst") << false << 0.0 << 0 << 0 << 4 << 0.0;
    QTest::newRow("Art 1, 1983 - 1994, bis 50 m2") << false << 0.0 << 1 << 1 << 3 << 15.0;
    QTest::newRow("Art 2, 1995 - 2006, bis 60 m2") << false << 0.0 << 2 << 2 << 4 << 12.5;
    QTest::newRow("Art 3, ab 2007, bis 40 m2") << false << 0.0 << 3 << 3 << 2 << 7.0;
    QTest::newRow("Art 0, ab 2007, bis 30 m2") << false << 0.0 << 0 << 3 << 1 << 17.0;
    // 2.5 * 24 / 2 = 30. Year 3 and room 4 differ from the rows below, since neither index enters
    // this calculation.
    QTest::newRow("Heizlast 2,5 kW, Art 0") << true << 2.5 << 0 << 3 << 4 << 30.0;
    QTest::newRow("Heizlast 2,5 kW, Art 1") << true << 2.5 << 1 << 0 << 0 << 15.0;
    QTest::newRow("Heizlast 2,5 kW, Art 2") << true << 2.5 << 2 << 0 << 0 << 12.0;
    QTest::newRow("Heizlast 2,5 kW, Art 3") << true << 2.5 << 3 << 0 << 0 << 10.0;
}

void TstBImSchVDaten::maxNennwaermeleistung()
{
    BImSchVDaten d;
    QFETCH(bool, heizlastAngabe);
    QFETCH(double, heizlast);
    d.isHeizlastAngabe = heizlastAngabe;
    d.heizlastDIN12831 = heizlast;
    QFETCH(int, art);
    QFETCH(int, baujahr);
    QFETCH(int, raum);
    d.feuerstettenartIndex = art;
    d.baujahrIndex = baujahr;
    d.raumgroesseIndex = raum;
    QTEST(d.maxNennwaermeleistung(), "qn");
}

// Von aussen gesetzte Indizes ausserhalb der Tabelle: 0 kW statt eines
// Griffs neben die Tabelle.
void TstBImSchVDaten::indexAusserhalb()
{
    BImSchVDaten d;
    d.isHeizlastAngabe = false;
    d.baujahrIndex = 4;
    QCOMPARE(d.maxNennwaermeleistung(), 0.0);
    // Each index is put back to 0 before the next is broken, so every 0 kW stems from one bad
    // index; all three at 0 would give 27.
    d.baujahrIndex = 0;
    d.raumgroesseIndex = -1;
    QCOMPARE(d.maxNennwaermeleistung(), 0.0);
    d.raumgroesseIndex = 0;
    d.feuerstettenartIndex = 4;
    QCOMPARE(d.maxNennwaermeleistung(), 0.0);
    // The heat load path also uses feuerstettenartIndex, to pick the divisor. The load is not
    // zero, so the result 0 can only come from the rejected index 4.
    d.isHeizlastAngabe = true;
    d.heizlastDIN12831 = 2.5;
    QCOMPARE(d.maxNennwaermeleistung(), 0.0);
}

void TstBImSchVDaten::dachbreite_data()
{
    QTest::addColumn<int>("dachform");
    QTest::addColumn<double>("breite");
    // Each side spans 3 + 1 = 4 m, hence 8 m in total.
    QTest::newRow("symmetrisches Satteldach") << 0 << 8.0;
    QTest::newRow("Flachdach") << 1 << 8.0;
    // Schornsteinseite w = 4 m mit 30°, Gegenseite 20°, Traufen gleich hoch:
    // b = 4 * (1 + tan 30° / tan 20°) = 4 * (1 + 0.577350 / 0.363970) = 10.34503 m
    QTest::newRow("asymmetrisches Satteldach") << 2 << 10.345027;
    QTest::newRow("Pultdach") << 3 << 4.0;
}

void TstBImSchVDaten::dachbreite()
{
    QFETCH(int, dachform);
    // The slopes of 30 and 20 degrees are defaults too, so changing any of these defaults shifts
    // the expected widths.
    BImSchVDaten d;   // Traufe 3 m, First 1 m
    d.setDachform(dachform);
    QFETCH(double, breite);
    // The expected width is rounded to six decimals, too coarse for the tight relative tolerance
    // of QCOMPARE.
    QVERIFY2(qAbs(d.dachbreite() - breite) < 1e-5, qPrintable(QString::number(d.dachbreite(), 'f', 6)));
}

void TstBImSchVDaten::rundreise()
{
    BImSchVDaten a;
    // Pins key names, their order and the defaults.
    QCOMPARE(a.schreiben(),
             QStringLiteral("heizlastDIN12831=0\nbaujahrIndex=0\nraumgroesseIndex=0\nfeuerstettenartIndex=0\n"
                            "isHeizlastAngabe=1\nAB_QN=10\nAB_Dachneigung=30\nAB_Dachneigung1=20\n"
                            "AB_AbstandTraufe=3\nAB_AbstandFrist=1\nAB_AbstandDach=2\nAB_NeuAb2022=1\n"
                            "AB_AbstandBedingung=0\nZVSKPasus=0\nDachform=0\n"));
    // Every value set from here on differs from its default, so a key dropped in writing or
    // reading shows up in the comparison.
    a.heizlastDIN12831 = 3.25;
    a.baujahrIndex = 3;
    a.raumgroesseIndex = 4;
    a.feuerstettenartIndex = 2;
    a.isHeizlastAngabe = false;
    a.setQN(14.9);
    a.setDachneigung(35);
    a.setDachneigung1(15);
    a.setAbstandTraufe(4.5);
    a.setAbstandFrist(0.75);
    a.setAbstandDach(1.2);
    a.setNeuAb2022(false);
    a.setAbstandBedingung(true);
    a.setZVSKPasus(true);
    a.setDachform(3);
    BImSchVDaten b;
    b.lesen(zeilen(a.schreiben()));
    QCOMPARE(b.schreiben(), a.schreiben());
    // Jede Dachneigung in ihr eigenes Feld
    QCOMPARE(b.getDachneigung(), 35.0);
    QCOMPARE(b.getDachneigung1(), 15.0);
}

// Ohne die AB_-Schluessel bleiben die Vorgaben; die LAI-Schluessel werden
// immer gesetzt, ein fehlendes isHeizlastAngabe also false.
void TstBImSchVDaten::fehlendeSchluessel()
{
    BImSchVDaten d;
    d.lesen({QStringLiteral("heizlastDIN12831=1.5"), QStringLiteral("baujahrIndex=2")});
    QCOMPARE(d.heizlastDIN12831, 1.5);
    QCOMPARE(d.baujahrIndex, 2);
    QVERIFY(!d.isHeizlastAngabe);
    QCOMPARE(d.getQN(), 10.0);
    QCOMPARE(d.getDachneigung(), 30.0);
    QCOMPARE(d.getDachneigung1(), 20.0);
    QCOMPARE(d.getAbstandTraufe(), 3.0);
    QCOMPARE(d.getAbstandFrist(), 1.0);
    QCOMPARE(d.getAbstandDach(), 2.0);
    QVERIFY(d.getNeuAb2022());
    QVERIFY(!d.getAbstandBedingung());
    QVERIFY(!d.getZVSKPasus());
    QCOMPARE(d.getDachform(), 0);

    // Reading again into the same object must clear 1.5 and 2 from the previous call.
    d.lesen({});
    QCOMPARE(d.heizlastDIN12831, 0.0);
    QCOMPARE(d.baujahrIndex, 0);
}

// Indizes ausserhalb der Listen gelten beim Lesen als 0; unlesbare Zahlen 0.
void TstBImSchVDaten::verdorbeneDatei()
{
    QFile datei(testDaten(QStringLiteral("bimschv_verdorben.txt")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList z = getBereich(QString::fromLatin1(datei.readAll()),
                                     QStringLiteral("<BImsSchV>"), QStringLiteral("</BImsSchV>"));
    BImSchVDaten d;
    // Set to 2 first, so that the 0 expected below proves the key was read and not merely left at
    // its default.
    d.setDachform(2);
    d.lesen(z);
    QCOMPARE(d.heizlastDIN12831, 2.5);
    QCOMPARE(d.baujahrIndex, 0);
    QCOMPARE(d.raumgroesseIndex, 0);
    QCOMPARE(d.feuerstettenartIndex, 0);
    QVERIFY(!d.isHeizlastAngabe);           // "ja" ist keine Zahl
    // A key that is present but unreadable gives 0, whereas a missing one keeps the default 10.
    QCOMPARE(d.getQN(), 0.0);               // "nan"
    QCOMPARE(d.getDachneigung(), 35.0);
    QCOMPARE(d.getDachneigung1(), 15.0);
    QCOMPARE(d.getDachform(), 0);           // 9 gibt es nicht
    // The heat load of 2.5 was read but stays unused because isHeizlastAngabe is false; otherwise
    // the result would be 30.
    QCOMPARE(d.maxNennwaermeleistung(), 27.0);   // Art 0, vor 1982, bis 20 m2
}

// Die Listen passen zu den Indexbereichen; Texte und Teiler wie im Rechner.
void TstBImSchVDaten::listen()
{
    QCOMPARE(BImSchVDaten::feuerstaettenartNamen().size(), BImSchVDaten::anzahlFeuerstaettenarten);
    QCOMPARE(BImSchVDaten::baujahrNamen().size(), BImSchVDaten::anzahlBaujahre);
    QCOMPARE(BImSchVDaten::raumgroesseNamen().size(), BImSchVDaten::anzahlRaumgroessen);
    // The position is the feuerstettenartIndex: index 2 divides by 5, so 2.5 kW gives 60 / 5 = 12.
    QCOMPARE(BImSchVDaten::teiler(), QList<double>({2.0, 4.0, 5.0, 6.0}));
    QCOMPARE(BImSchVDaten::baujahrNamen().first(), QStringLiteral("vor 1982"));
    QCOMPARE(BImSchVDaten::raumgroesseNamen().last(), QStringLiteral("bis 60 m²"));
    QCOMPARE(BImSchVDaten::feuerstaettenartNamen().at(1), QStringLiteral("Kamin- und Kachelofeneinsätze (DIN EN 13229)"));
}

QTEST_GUILESS_MAIN(TstBImSchVDaten)
#include "tst_bimschvdaten.moc"
