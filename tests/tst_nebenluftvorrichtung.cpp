// Nebenluftvorrichtung: Abschnitt "<NLV>", Ergebnisse loeschen, Platzhalter
#include <QtTest>

#include "datensaetze/nebenluftvorrichtung.h"
#include "testumgebung.h"

// Exercises one draught-regulator record: writing it as key=value lines, reading it back, clearing
// its results and filling its placeholders into text. Reading replaces the stored inputs,
// including those whose key is absent, whereas results that have no key keep their value until
// ergebnisseLoeschen() resets them. The placeholder tests cover the long form and the short form,
// which replaces fewer marks. The tests build their own records, so they share no record state and
// do not depend on their order.
class TstNebenluftvorrichtung : public QObject
{
    Q_OBJECT
private slots:
    void schreibenVorgabe();
    void rundreise();
    void lesenFehlendeSchluessel();
    void lesenAusserhalb_data();
    void lesenAusserhalb();
    void ergebnisseLoeschen();
    void platzhalterLang_data();
    void platzhalterLang();
    void platzhalterKurz();

private:
    // As a member it is constructed before the first test runs and lives until the last one has
    // finished.
    TestUmgebung testUmgebung;
};

namespace {

QStringList zeilen(const QString &text)
{
    // The written text ends with a line break, which would otherwise add an empty last line to the
    // list handed to lesen().
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

void TstNebenluftvorrichtung::schreibenVorgabe()
{
    // Pins the order of the keys as well as the defaults. H2O and mab do not appear, so neither
    // survives a write and read.
    QCOMPARE(Nebenluftvorrichtung().schreiben(),
             QStringLiteral("Vorhanden=0\nGruppe=0\nempfGruppe=0\nGruppeSetzen=1\nAktiv=0\nPos=0\n"
                            "tNL=15\nrelFeuchte=60\nmNL=0\na0min=10\na0=0\nUnterhalb=0\n"));
}

void TstNebenluftvorrichtung::rundreise()
{
    Nebenluftvorrichtung a;
    a.Vorhanden = true;
    a.Gruppe = 3;
    a.empfGruppe = 4;
    a.GruppeSetzen = false;
    a.Aktiv = true;
    a.Pos = 2;
    a.tNL = 18.5;
    a.relFeuchte = 55.25;
    a.mNL = 0.0123456789;
    a.a0min = 12;
    a.a0 = 14.5;
    a.Unterhalb = true;
    const QString text = a.schreiben();
    // The line breaks on both sides pin the whole line: 0.0123456789 must come out as 0.0123457,
    // with no further digits.
    QVERIFY(text.contains(QStringLiteral("\nmNL=0.0123457\n")));   // sechs Stellen

    Nebenluftvorrichtung b;
    b.lesen(zeilen(text));
    // Compares the texts, not the mNL fields: b holds the rounded 0.0123457 while a still has the
    // longer value, yet both write the same line.
    QCOMPARE(b.schreiben(), text);
    QCOMPARE(b.Gruppe, 3);
    QCOMPARE(b.Pos, 2);
    QVERIFY(b.Unterhalb);
}

// Jeder Schluessel wird gesetzt: fehlt er, gilt 0 bzw. false, auch wo die
// Vorgabe anders ist. H2O steht nach dem Lesen immer auf 1,1.
void TstNebenluftvorrichtung::lesenFehlendeSchluessel()
{
    Nebenluftvorrichtung n;
    // Set to something other than 1.1, so the check below shows that lesen() really overwrites it.
    n.H2O = 2.3;
    n.mab = 0.02;   // Ergebnis ohne Schluessel: bleibt
    // "abc" is no number and "inf" is no finite one; both end up as 0, just like the missing tNL,
    // whose default would be 15.
    n.lesen({QStringLiteral("Vorhanden=1"), QStringLiteral("relFeuchte=abc"), QStringLiteral("a0min=inf"),
             QStringLiteral("Gruppe=2")});
    QVERIFY(n.Vorhanden);
    QVERIFY(!n.GruppeSetzen);
    QCOMPARE(n.tNL, 0.0);
    QCOMPARE(n.relFeuchte, 0.0);
    QCOMPARE(n.a0min, 0.0);
    QCOMPARE(n.Gruppe, 2);
    QCOMPARE(n.H2O, 1.1);
    QCOMPARE(n.mab, 0.02);
}

// Gruppen 0..5 und Einbauort 0..4 zeigen in Tabellen und Abschnitte: was
// eine Datei ausserhalb bringt, gilt als 0.
void TstNebenluftvorrichtung::lesenAusserhalb_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<int>("empf");
    QTest::addColumn<int>("pos");
    // The upper limits themselves are still accepted: 5 for both groups, 4 for the position.
    QTest::newRow("hoechste Werte") << "Gruppe=5\nempfGruppe=5\nPos=4" << 5 << 5 << 4;
    // An invalid group falls back to 0 on its own; the valid empfGruppe and Pos in the same text
    // are kept.
    QTest::newRow("Gruppe 6") << "Gruppe=6\nempfGruppe=5\nPos=1" << 0 << 5 << 1;
    QTest::newRow("negativ") << "Gruppe=-1\nempfGruppe=-3\nPos=-1" << 0 << 0 << 0;
    // 99999999999 does not fit into a 32-bit int, while 2147483647 just does but exceeds the limit
    // of 5. Both routes must lead to 0.
    QTest::newRow("riesig") << "Gruppe=99999999999\nempfGruppe=2147483647\nPos=5" << 0 << 0 << 0;
}

void TstNebenluftvorrichtung::lesenAusserhalb()
{
    QFETCH(QString, zeile);
    Nebenluftvorrichtung n;
    n.lesen(zeilen(zeile));
    // QTEST compares with the column named in the string, so no separate QFETCH is needed for the
    // expected value.
    QTEST(n.Gruppe, "gruppe");
    QTEST(n.empfGruppe, "empf");
    QTEST(n.Pos, "pos");
}

void TstNebenluftvorrichtung::ergebnisseLoeschen()
{
    Nebenluftvorrichtung n;
    n.Vorhanden = true;
    n.Gruppe = 4;
    n.Aktiv = true;
    n.Pos = 1;
    n.tNL = 10;
    n.relFeuchte = 70;
    n.a0min = 8;
    n.H2O = 1.4;
    // Pointers let the same list fill the results and check them afterwards. A new result field
    // has to be added here, or its reset goes untested. H2O is left out on purpose: it counts as
    // an input and must keep its 1.4.
    double *ergebnisse[] = {&n.mab, &n.mNL, &n.mNLmax, &n.mM, &n.cpNL, &n.gaskon, &n.tM, &n.wM,
                            &n.roM, &n.CO2M, &n.H2OM, &n.zeta, &n.a0, &n.PNL, &n.PBNL, &n.PFV1,
                            &n.PFV2, &n.pDynM};
    // A value other than 0 is needed first, otherwise the check for 0 would also pass if nothing
    // were cleared.
    for (double *e : ergebnisse)
        *e = 3.5;
    n.ergebnisseLoeschen();
    for (double *e : ergebnisse)
        QCOMPARE(*e, 0.0);
    QVERIFY(n.Vorhanden);
    QVERIFY(n.Aktiv);
    QCOMPARE(n.Gruppe, 4);
    QCOMPARE(n.Pos, 1);
    QCOMPARE(n.tNL, 10.0);
    QCOMPARE(n.relFeuchte, 70.0);
    QCOMPARE(n.a0min, 8.0);
    QCOMPARE(n.H2O, 1.4);
}

void TstNebenluftvorrichtung::platzhalterLang_data()
{
    QTest::addColumn<QString>("marke");
    QTest::addColumn<QString>("erwartet");
    // Massenstroeme in kg/s, im Ausdruck g/s
    QTest::newRow("Gruppe 5 -> 6") << "%nlvGruppe%" << "6";
    // 0.0123 kg/s times 1000 gives 12.3, printed with a decimal comma and without a trailing zero.
    QTest::newRow("mNL 0,0123 kg/s") << "%nlvmNL%" << "12,3";
    // 12.346 g/s is rounded to two places, giving 12,35.
    QTest::newRow("mab 0,012346 kg/s") << "%nlvmab%" << "12,35";
    QTest::newRow("wM 2,5 m/s") << "%nlvwM%" << "2,5";
    QTest::newRow("roM drei Stellen") << "%nlvroM%" << "0,879";
    QTest::newRow("cpNL eine Stelle") << "%nlvcpNL%" << "1006,4";
    QTest::newRow("tM zwei Stellen") << "%nlvtM%" << "123,46";
    QTest::newRow("H2O Vorgabe") << "%nlvH2O%" << "1,1";
    QTest::newRow("a0min Vorgabe") << "%nlva0min%" << "10";
    QTest::newRow("PFV2 negativ") << "%nlvPFV2%" << "-2,5";
    // A mark without a replacement stays in the text as it is, even though the field holds 7.
    QTest::newRow("pDynM hat keinen") << "%nlvpDynM%" << "%nlvpDynM%";
}

void TstNebenluftvorrichtung::platzhalterLang()
{
    QFETCH(QString, marke);
    Nebenluftvorrichtung n;
    n.Gruppe = 5;
    n.mNL = 0.0123;
    n.mab = 0.012346;
    n.wM = 2.5;
    n.roM = 0.87912;
    n.cpNL = 1006.42;
    n.tM = 123.456;
    n.PFV2 = -2.5;
    n.pDynM = 7;
    // The mark appears twice to show that replacement does not stop at the first hit.
    QString text = marke + QStringLiteral("|") + marke;
    n.ersetzePlatzhalterLang(text);
    QFETCH(QString, erwartet);
    QCOMPARE(text, erwartet + QStringLiteral("|") + erwartet);
}

void TstNebenluftvorrichtung::platzhalterKurz()
{
    Nebenluftvorrichtung n;
    QString text = QStringLiteral("Gruppe %nlvGruppe%, a0 %nlva0%");
    n.ersetzePlatzhalter(text);
    // The group is printed one higher than stored, so the default 0 becomes 1. The short form
    // leaves %nlva0% untouched.
    QCOMPARE(text, QStringLiteral("Gruppe 1, a0 %nlva0%"));
}

QTEST_GUILESS_MAIN(TstNebenluftvorrichtung)
#include "tst_nebenluftvorrichtung.moc"
