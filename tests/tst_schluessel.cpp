#include "kern/schluessel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

// Abfragen der Projekttabellen mit dem Schluessel als Literal: sie teilen
// einen Puffer je Thread, also muss jede Abfrage genau ihren Schluessel
// finden, gleich welche Abfrage davor stand (laengerer, kuerzerer oder
// Schluessel mit Umlaut), und dasselbe liefern wie mit einem QString.
class TstSchluessel : public QObject
{
    Q_OBJECT

private slots:
    void literalWieText();
    void zahlWieQt();
    void zeileAnhaengen();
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

// Zahlen werden ohne QString::number geschrieben (schneller, ohne
// Spracheinstellung); die Datei muss Zeichen fuer Zeichen gleich bleiben.
void TstSchluessel::zahlWieQt()
{
    QVector<double> werte = {0.0, -0.0, 1.0, -1.0, 0.1, 0.25, 1.5e-5, 1e-4, 9.99999e-5, 0.000123456789,
                             123456.5, 999999.5, 1e6, 1234567.0, 1e21, 1.7976931348623157e308,
                             4.9e-324, 2.2250738585072014e-308, 0.18, 230.0, 1.0 / 3.0, -2.5e-7,
                             -123456.5, 12345.25, 1234.125, 0.0001234565};
    // Zufallswerte ueber alle Groessenordnungen, fest gesaet
    QRandomGenerator zufall(4711);
    for (int i = 0; i < 200000; ++i) {
        const double m = zufall.generateDouble() * 10.0;
        const int e = zufall.bounded(-30, 30);
        werte << (zufall.bounded(2) ? -1.0 : 1.0) * m * std::pow(10.0, e);
        // auch Werte genau auf der Rundungsgrenze der sechsten Stelle
        werte << std::round(m * 1e6) / 1e6 + 5e-7;
    }
    werte << qInf() << -qInf() << qQNaN();
    for (double x : werte) {
        if (Schluessel::zahlText(x) != QString::number(x, 'g', 6))
            QFAIL(qPrintable(QStringLiteral("%1: %2 statt %3").arg(x, 0, 'g', 17)
                                 .arg(Schluessel::zahlText(x), QString::number(x, 'g', 6))));
    }
}

// "s += wertZeile(...)" und die Zeile als QString sind dasselbe.
void TstSchluessel::zeileAnhaengen()
{
    QString s = QStringLiteral("<A>\n");
    s += Schluessel::wertZeile("Text", QStringLiteral("a b"));
    s += Schluessel::wertZeile("Zahl", 0.18);
    s += Schluessel::wertZeile("Ganz", -42);
    s += Schluessel::wertZeile("Flag", true);
    s += Schluessel::wertZeile("Paar", WertMitFlag{4.0, true});
    QCOMPARE(s, QStringLiteral("<A>\nText=a b\nZahl=0.18\nGanz=-42\nFlag=1\nPaar=4<1\n"));
    const QString zeile = Schluessel::wertZeile("Zahl", 1e6);
    QCOMPARE(zeile, QStringLiteral("Zahl=1e+06\n"));
}

QTEST_GUILESS_MAIN(TstSchluessel)
#include "tst_schluessel.moc"
