#include "kern/schluessel.h"

#include <QtTest>

// Abfragen der Projekttabellen mit dem Schluessel als Literal: sie teilen
// einen Puffer je Thread, also muss jede Abfrage genau ihren Schluessel
// finden, gleich welche Abfrage davor stand (laengerer, kuerzerer oder
// Schluessel mit Umlaut), und dasselbe liefern wie mit einem QString.
class TstSchluessel : public QObject
{
    Q_OBJECT

private slots:
    void literalWieText();
};

void TstSchluessel::literalWieText()
{
    const Schluessel::Tabelle t = Schluessel::tabelle(
        { QStringLiteral("Seite10=7"), QStringLiteral("Seite1= 2.5 "), QStringLiteral("Höhe=3"),
          QStringLiteral("Flag=1"), QStringLiteral("Paar=4<1"), QStringLiteral("Text=a b") });

    // Reihenfolge mit Absicht: kuerzer nach laenger, laenger nach kuerzer,
    // ASCII nach Umlaut; erwartet wie in der Tabelle oben (fehlt: 0).
    QCOMPARE(Schluessel::zahl(t, "Seite10"), 7.0);
    QCOMPARE(Schluessel::zahl(t, "Seite1"), 2.5);
    QCOMPARE(Schluessel::zahl(t, "Seite10"), 7.0);
    QCOMPARE(Schluessel::zahl(t, "Höhe"), 3.0);
    QCOMPARE(Schluessel::zahl(t, "Seite1"), 2.5);
    QCOMPARE(Schluessel::zahl(t, "Seite"), 0.0);
    QVERIFY(!Schluessel::enthaelt(t, "Seite"));
    QVERIFY(Schluessel::enthaelt(t, "Höhe"));
    QCOMPARE(Schluessel::ganzzahl(t, "Seite10"), 7);
    QVERIFY(Schluessel::flag(t, "Flag"));
    QVERIFY(!Schluessel::flag(t, "Fla"));
    QCOMPARE(Schluessel::text(t, "Text"), QStringLiteral("a b"));

    const WertMitFlag p = Schluessel::paar(t, "Paar");
    const WertMitFlag q = Schluessel::paar(t, QStringLiteral("Paar"));
    QCOMPARE(p.wert, 4.0);
    QVERIFY(p.fest);
    QCOMPARE(p.wert, q.wert);
    QCOMPARE(p.fest, q.fest);
    WertMitFlag bleibt{9.0, false};
    Schluessel::paarWennWert(t, "Fehlt", bleibt);
    QCOMPARE(bleibt.wert, 9.0);
    Schluessel::paarWennWert(t, "Paar", bleibt);
    QCOMPARE(bleibt.wert, q.wert);
}

QTEST_GUILESS_MAIN(TstSchluessel)
#include "tst_schluessel.moc"
