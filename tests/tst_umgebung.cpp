// Umgebungsdaten: Luftdruck und -dichten, Aussenlufttemperatur, Abschnitt
// "<Umgebung>" und Platzhalter der Ausdrucke
#include <QtTest>

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/umgebung.h"

// Checks the ambient air record Umgebung: the pressure and densities it computes, the text lines
// it writes and reads back, and the placeholders it fills in printouts. Calculation and
// placeholder tests work on the record inside the shared Projekt singleton, because the project
// type helps decide which air temperature counts; init() therefore resets that singleton first.
// Reading and writing tests use local records and compare values and flags after lesen() or the
// exact text from schreiben(). Table-driven tests take their inputs and expected results from the
// matching _data slot.
class TstUmgebung : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // QtTest pairs a table with its test by name: luftdruck_data() fills the rows, then
    // luftdruck() runs once per row. Renaming one of the two without the other breaks the link.
    void luftdruck_data();
    void luftdruck();
    void dichteEinerKopie();
    void unterAbsolutNull();
    void platzhalter_data();
    void platzhalter();
    void schreibenVorgabe();
    void rundreise();
    void tLZeile_data();
    void tLZeile();
    void fehlendeSchluessel();
    void verdorbeneDatei();

private:
    // Held as a member so that it is constructed before the first test slot runs and lives until
    // the last one has finished.
    TestUmgebung testUmgebung;
};

// QtTest calls this before each test function and again before each data row, so a type, height or
// tL set by one row cannot leak into the next.
void TstUmgebung::init()
{
    Projekt::instanz()->zuruecksetzen();
    Projekt::instanz()->umgebung.GeoHoehe = 325.0;
}

// Handrechnung: pL = 97000 exp(-9,81 z / ((t + 273,15) 288)),
// rho = pL / (288 (t + 273,15)), rho0 = pL / (288 * 273,15).
void TstUmgebung::luftdruck_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<double>("geoHoehe");
    QTest::addColumn<double>("tLWert");
    QTest::addColumn<bool>("tLFest");
    QTest::addColumn<double>("tL");
    QTest::addColumn<double>("pL");
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("rho0");
    QTest::addColumn<double>("pLMaxZug");

    QTest::newRow("Vorgabe, Datenbankgeraet")
        << int(Projekt::TypDatenbank) << 325.0 << 15.0 << false << 15.0
        << 93344.08 << 1.1248 << 1.1866 << 92928.25;
    // At height 0 the exponent is 0 and the factor exp(0) is 1, so pressure equals the reference
    // 97000 at any temperature, including the -15 degrees of the maximum draught case.
    QTest::newRow("Meereshoehe 0: Bezugsdruck")
        << int(Projekt::TypDatenbank) << 0.0 << 15.0 << false << 15.0
        << 97000.0 << 1.16885 << 1.23304 << 97000.0;
    // The stored 15 is not marked as fixed, so this type calculates with 0 degrees. Both densities
    // then divide by 288 * 273.15 and come out equal at 1.18407.
    QTest::newRow("Grundofen EN 15544 ohne Vorgabe: 0 Grad C")
        << int(Projekt::TypGrundofen15544) << 325.0 << 15.0 << false << 0.0
        << 93147.35 << 1.18407 << 1.18407 << 92928.25;
    // Once the flag is set, the stored 12 degrees apply to this type too. The next row expects the
    // same numbers for the database type, so the type no longer matters.
    QTest::newRow("Grundofen EN 15544, tL festgelegt")
        << int(Projekt::TypGrundofen15544) << 325.0 << 12.0 << true << 12.0
        << 93306.35 << 1.13618 << 1.18609 << 92928.25;
    QTest::newRow("Datenbankgeraet, tL festgelegt")
        << int(Projekt::TypDatenbank) << 325.0 << 12.0 << true << 12.0
        << 93306.35 << 1.13618 << 1.18609 << 92928.25;
}

void TstUmgebung::luftdruck()
{
    QFETCH(int, typ);
    QFETCH(double, geoHoehe);
    QFETCH(double, tLWert);
    QFETCH(bool, tLFest);
    Projekt *p = Projekt::instanz();
    p->typ = typ;
    Umgebung &u = p->umgebung;
    u.GeoHoehe = geoHoehe;
    u.tLVorgabe = WertMitFlag{tLWert, tLFest};

    QTEST(u.tL(), "tL");
    QFETCH(double, pL);
    QFETCH(double, rho);
    QFETCH(double, rho0);
    QFETCH(double, pLMaxZug);
    // The tolerance is half a unit of the second decimal, the precision of the hand-calculated
    // pressures; the densities below allow half a unit of the fourth. On failure the message shows
    // the computed value with more digits.
    QVERIFY2(qAbs(u.luftdruck() - pL) < 0.005, qPrintable(QString::number(u.luftdruck(), 'f', 4)));
    QVERIFY2(qAbs(u.luftdichte() - rho) < 0.00005, qPrintable(QString::number(u.luftdichte(), 'f', 6)));
    QVERIFY2(qAbs(u.luftdichte0() - rho0) < 0.00005, qPrintable(QString::number(u.luftdichte0(), 'f', 6)));
    // Der Fall maximalen Zugs nimmt tL4PzMax (-15 Grad C), gleich welche Art.
    QVERIFY(qAbs(u.luftdruckTL4PzMax() - pLMaxZug) < 0.005);
    if (geoHoehe == 0.0)
        QCOMPARE(u.luftdruck(), 97000.0);
}

// Eine Kopie (Vorgabendialog, Projektkopie) rechnet mit ihrer eigenen Hoehe,
// nicht mit der des Projekts.
void TstUmgebung::dichteEinerKopie()
{
    Umgebung kopie = Projekt::instanz()->umgebung;   // 325 m
    // Only the copy changes height; the project stays at 325 m. If the density took its height
    // from the project, the result would be about 1.1248 instead of 1.16885.
    kopie.GeoHoehe = 0.0;
    // 97000 / (288 * 288,15) und 97000 / (288 * 273,15)
    QVERIFY(qAbs(kopie.luftdichte() - 1.16885) < 0.00005);
    QVERIFY(qAbs(kopie.luftdichte0() - 1.23304) < 0.00005);
}

void TstUmgebung::unterAbsolutNull()
{
    Umgebung u;
    // At -273.15 degrees the absolute temperature is 0, so the plain formula would divide by zero
    // and the density would become 0/0. At -400 it would even be negative. The results only have
    // to stay finite here; no particular value is required.
    u.lesen({QStringLiteral("GeoHoehe=325"), QStringLiteral("tL=-273.15<1"),
             QStringLiteral("tL4PzMax=-400<0")});
    QCOMPARE(u.tL(), -273.15);
    QVERIFY(qIsFinite(u.luftdruck()));
    QVERIFY(qIsFinite(u.luftdichte()));
    QVERIFY(qIsFinite(u.luftdichte0()));
    QVERIFY(qIsFinite(u.luftdruckTL4PzMax()));
}

void TstUmgebung::platzhalter_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("tLZeile");
    QTest::addColumn<bool>("lang");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("lang, Vorgabe") << int(Projekt::TypDatenbank) << QString() << true
                                   << "325|4,00|93344,08|1,125|1,187|15|15";
    // The short variant replaces height, supply draught and tL but leaves the pressure and density
    // placeholders in the text literally.
    QTest::newRow("kurz laesst Druck und Dichten stehen") << int(Projekt::TypDatenbank) << QString() << false
                                   << "325|4,00|%GdPL%|%GdroL%|%GdroLNebenluft%|15|15";
    QTest::newRow("EN 15544: tL 0") << int(Projekt::TypGrundofen15544) << QString() << false
                                   << "325|4,00|%GdPL%|%GdroL%|%GdroLNebenluft%|0|0";
    // 15,26 mit hoechstens einer Nachkommastelle
    QTest::newRow("tL 15,26 festgelegt") << int(Projekt::TypDatenbank) << "tL=15.26<1" << false
                                   << "325|4,00|%GdPL%|%GdroL%|%GdroLNebenluft%|15,3|15,3";
}

void TstUmgebung::platzhalter()
{
    QFETCH(int, typ);
    QFETCH(QString, tLZeile);
    QFETCH(bool, lang);
    Projekt *p = Projekt::instanz();
    p->typ = typ;
    Umgebung &u = p->umgebung;
    if (!tLZeile.isEmpty()) {
        // The tL line is appended to the complete written record because lesen() sets the plain
        // values to 0 when their lines are missing; alone, it would lose the height of 325. The
        // appended line wins over the earlier tL line.
        QStringList zeilen = u.schreiben().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        zeilen.append(tLZeile);
        u.lesen(zeilen);
    }
    // %GdtL% appears twice to show that every occurrence is replaced, not just the first.
    QString text = QStringLiteral("%GdGeoHoehe%|%GdFoerderdruckZuluft%|%GdPL%|%GdroL%|%GdroLNebenluft%|%GdtL%|%GdtL%");
    if (lang)
        u.ersetzePlatzhalterLang(text);
    else
        u.ersetzePlatzhalter(text);
    QTEST(text, "erwartet");
}

void TstUmgebung::schreibenVorgabe()
{
    // Fixes the key order and the format: four plain values without a flag, then value<flag lines.
    // Whole numbers appear without decimals, and each line, including the last, ends in a newline.
    const QString erwartet = QStringLiteral(
        "GeoHoehe=325\nFoerderdruckZuluft=4\nLuftKategorie=0\nZulufttemperatur=15\n"
        "tL=15<0\ntL4PzMax=-15<0\n"
        "tuo_feucht=-15<0\ntuo_trocken=0<0\ntub=15<0\ntuh=20<0\ntuu=0<0\n"
        "tuo_gle_feucht5P=-15<0\ntuo_gle_trocken=0<0\ntub_gle=15<0\ntuh_gle=20<0\n"
        "tul_gle_5M=15<0\ntuu_gle_5M=15<0\ntuu_gle_5P=0<0\n"
        "tuo_geg_feucht=-15<0\ntuo_geg_trocken=0<0\ntub_geg=0<0\ntuh_geg=0<0\n"
        "tul_geg_5M=0<0\ntuu_geg_5M=0<0\n");
    QCOMPARE(Umgebung().schreiben(), erwartet);
}

// Jedes Feld mit einem anderen Wert als seiner Vorgabe: nach Schreiben und
// Lesen in einen neuen Datensatz steht alles wieder da.
void TstUmgebung::rundreise()
{
    Umgebung a;
    a.GeoHoehe = 512.5;
    a.FoerderdruckZuluft = 2.75;
    a.LuftKategorie = 1;
    a.Zulufttemperatur = -3.5;
    a.tLVorgabe = {15.26, true};
    // Each flagged field gets its own value, from 1.25 upwards in steps of 1, so two keys swapped
    // between writing and reading would show up. A new flagged field has to be added here to be
    // covered.
    WertMitFlag *felder[] = {&a.tL4PzMax, &a.tuo_feucht, &a.tuo_trocken, &a.tub, &a.tuh, &a.tuu,
                             &a.tuo_gle_feucht5P, &a.tuo_gle_trocken, &a.tub_gle, &a.tuh_gle,
                             &a.tul_gle_5M, &a.tuu_gle_5M, &a.tuu_gle_5P, &a.tuo_geg_feucht,
                             &a.tuo_geg_trocken, &a.tub_geg, &a.tuh_geg, &a.tul_geg_5M, &a.tuu_geg_5M};
    double w = 1.25;
    for (WertMitFlag *f : felder) {
        *f = {w, true};
        w += 1.0;
    }
    a.tuh = {22.0, true};

    const QString text = a.schreiben();
    // The newlines on both sides pin down the whole line, so a longer key or extra digits would
    // not match.
    QVERIFY(text.contains(QStringLiteral("\ntuh=22<1\n")));
    QVERIFY(text.contains(QStringLiteral("\ntL=15.26<1\n")));

    Umgebung b;
    b.lesen(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    QCOMPARE(b.schreiben(), text);
    // Comparing the texts alone would miss a value already written wrongly, so some members are
    // also checked against the numbers set above.
    QCOMPARE(b.tuh.wert, 22.0);
    QVERIFY(b.tuh.fest);
    QCOMPARE(b.tLVorgabe.wert, 15.26);
}

void TstUmgebung::tLZeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("fest");
    // Ausgangswert vor dem Lesen: 7 festgelegt
    QTest::newRow("ohne < : Flag aus") << "tL=12" << 12.0 << false;
    // An empty value leaves both number and flag untouched, whereas text that is not a number, as
    // in "tL=warm<1", gives 0 and still takes over the flag.
    QTest::newRow("leer: bleibt") << "tL=" << 7.0 << true;
    QTest::newRow("nur Leerzeichen: bleibt") << "tL=   " << 7.0 << true;
    QTest::newRow("mit Flag") << "tL=12<1" << 12.0 << true;
    QTest::newRow("keine Zahl: 0") << "tL=warm<1" << 0.0 << true;
    // The key must match in full; tLx merely starts with tL and is ignored.
    QTest::newRow("Schluessel fehlt: bleibt") << "tLx=3<0" << 7.0 << true;
}

void TstUmgebung::tLZeile()
{
    QFETCH(QString, zeile);
    Umgebung u;
    u.tLVorgabe = {7.0, true};
    u.lesen({zeile});
    QTEST(u.tLVorgabe.wert, "wert");
    QTEST(u.tLVorgabe.fest, "fest");
}

// Die vier einfachen Werte werden immer gesetzt: fehlt die Zeile, gilt 0,
// nicht die Vorgabe; die Werte mit Flag bleiben stehen.
void TstUmgebung::fehlendeSchluessel()
{
    Umgebung u;
    // 1 and 22 differ from the defaults 0 and 20. That separates the plain value being reset to 0
    // from the flagged value being kept, rather than returned to its default.
    u.LuftKategorie = 1;
    u.tuh = {22.0, true};
    u.lesen({QStringLiteral("tub=17<1")});
    QCOMPARE(u.GeoHoehe, 0.0);
    QCOMPARE(u.FoerderdruckZuluft, 0.0);
    QCOMPARE(u.Zulufttemperatur, 0.0);
    QCOMPARE(u.LuftKategorie, 0);
    QCOMPARE(u.tub.wert, 17.0);
    QCOMPARE(u.tuh.wert, 22.0);
    QVERIFY(u.tuh.fest);
    QCOMPARE(u.tLVorgabe.wert, 15.0);
    QCOMPARE(u.tuo_feucht.wert, -15.0);
    // An empty list returns 0 and leaves flagged values as they were, so tub still holds the 17
    // read before.
    QCOMPARE(u.lesen({}), 0);
    QCOMPARE(u.tub.wert, 17.0);
}

// Von Hand verdorbener Abschnitt mit CRLF: unlesbare Zahlen werden 0, nichts
// wird NaN, Schluessel sind gross-/kleinschreibungs- und leerzeichengenau,
// die spaetere Zeile gewinnt.
void TstUmgebung::verdorbeneDatei()
{
    QFile datei(testDaten(QStringLiteral("umgebung_verdorben.txt")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(datei.readAll());
    const QStringList zeilen = getBereich(text, QStringLiteral("<Umgebung>"), QStringLiteral("</Umgebung>"));
    // An empty section would also leave 0 in the plain values and the default 15 in tL, so several
    // checks below would pass without anything having been read.
    QVERIFY(!zeilen.isEmpty());

    Umgebung u;
    u.lesen(zeilen);
    // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at 0, so these
    // checks demand exactly 0.
    QCOMPARE(u.GeoHoehe, 0.0);               // "abc"
    QCOMPARE(u.FoerderdruckZuluft, 0.0);     // "nan"
    QCOMPARE(u.LuftKategorie, 0);            // "1.5" ist keine ganze Zahl
    QCOMPARE(u.Zulufttemperatur, 0.0);       // "inf"
    QCOMPARE(u.tLVorgabe.wert, 15.0);        // "tL=" laesst die Vorgabe
    QVERIFY(!u.tLVorgabe.fest);
    QCOMPARE(u.tL4PzMax.wert, -20.0);
    QVERIFY(u.tL4PzMax.fest);
    QCOMPARE(u.tuh.wert, 22.0);              // "TUH" ist ein anderer Schluessel
    // The default of tuu is already 0 with the flag off, so it is the set flag that proves the
    // line was read.
    QCOMPARE(u.tuu.wert, 0.0);
    QVERIFY(u.tuu.fest);
    QCOMPARE(u.tub.wert, 15.0);              // "tub " mit Leerzeichen ist ein anderer Schluessel
    QCOMPARE(u.tuh_gle.wert, 18.0);          // nur bis zum zweiten "<"
    QVERIFY(!u.tuh_gle.fest);
    QCOMPARE(u.tuo_feucht.wert, -10.0);      // die spaetere Zeile gewinnt
    QVERIFY(!u.tuo_feucht.fest);
    QVERIFY(qIsFinite(u.luftdruck()));
}

// Runs the tests with a QCoreApplication, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TstUmgebung)
#include "tst_umgebung.moc"
