// Rauchsauger und Rauchsaugerauslegung: Abschnitt "<RSA>", Kopien
#include <QtTest>

#include "kern/hilfsfunktione.h"
#include "datensaetze/rauchsauger.h"
#include "testumgebung.h"

// Checks how a Rauchsauger and the RSAuslegung around it turn into key=value text and back. The
// tests fill an object, let schreiben() produce the text, cut it into lines and give these to
// lesen() of a second object. Mostly the texts of both objects are compared, so the written
// precision counts and not the last bit of a double. Fields that never reach the text have to be
// compared one by one. Each test builds its own objects, so the order of the tests does not
// matter.
class TstRauchsauger : public QObject
{
    Q_OBJECT
private slots:
    void schreibenVorgabe();
    void rundreise();
    void lesenFehlendeSchluessel();
    void texteMitMarken_data();
    void texteMitMarken();
    void kopie();

private:
    TestUmgebung testUmgebung;
};

namespace {

// Drops empty parts, because the text ends with a newline and would otherwise give an empty last
// line.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Sets all 13 written fields to values other than the defaults, so a key lost on writing or
// reading shows up. Id, Nr and Markiert stay at their defaults, as the text does not carry them.
Rauchsauger sauger()
{
    Rauchsauger r;
    r.Hersteller = QStringLiteral("Exodraft");
    r.Typ = QStringLiteral("RS 200");
    r.Zusatz = QStringLiteral("EC");
    r.Volmin = 50;
    r.Volmax = 950.5;
    // Nine significant digits on purpose: the text keeps six, and rundreise() looks for the
    // rounded -1.23457e-07.
    r.A = -1.23456789e-07;
    r.B = 2.5e-05;
    r.C = -0.0125;
    r.D = 85.25;
    r.Omega = 1400;
    r.Einsatz = 9;
    r.Picname = QStringLiteral("rs200.bmp");
    r.Land = QStringLiteral("D");
    return r;
}

} // namespace

// Der gewaehlte Sauger steht mit seinen 13 Zeilen vorn, dann die Werte des
// Arbeitspunkts; ZugVerlust ist 25 Pa.
void TstRauchsauger::schreibenVorgabe()
{
    // Written out as a literal, since names and order of the keys are the file format. The
    // variable hides the function sauger() within this test.
    const QString sauger = QStringLiteral(
        "Hersteller=\nTyp=\nZusatz=\nVolmin=0\nVolmax=0\nA=0\nB=0\nC=0\nD=0\nOmega=0\nEinsatz=0\n"
        "Picname=\nLand=\n");
    QCOMPARE(Rauchsauger().schreiben(), sauger);
    QCOMPARE(RSAuslegung().schreiben(),
             sauger
                 + QStringLiteral("empfohlen=\nEinsetzbar=0\nDrosselKlappe=0\nZugVerlust=25\n"
                                  "Abgastemp=0\nAbgasmenge=0\nZugbedarf=0\nMaxVolumenstrom=0\n"
                                  "Foerderdruck=0\n"));
    // These three are missing from the text above, so their defaults can only be seen on the
    // object.
    const Rauchsauger r;
    QCOMPARE(r.Id, -1);
    QCOMPARE(r.Nr, 0);
    QVERIFY(!r.Markiert);
}

void TstRauchsauger::rundreise()
{
    RSAuslegung a;
    a.gewaehlterRauchsauger = sauger();
    a.empfohlen = QStringLiteral("RS 160");
    a.Einsetzbar = true;
    a.DrosselKlappe = true;
    a.ZugVerlust = 12.5;
    a.Abgastemp = 180.25;
    a.Abgasmenge = 412.345678;
    a.Zugbedarf = 14.5;
    a.MaxVolumenstrom = 900;
    a.Foerderdruck = 33.75;
    const QString text = a.schreiben();
    QVERIFY(text.startsWith(QStringLiteral("Hersteller=Exodraft\nTyp=RS 200\nZusatz=EC\n")));
    QVERIFY(text.contains(QStringLiteral("\nA=-1.23457e-07\n")));   // sechs Stellen
    QVERIFY(text.contains(QStringLiteral("\nEinsetzbar=1\n")));
    QVERIFY(text.contains(QStringLiteral("\nAbgasmenge=412.346\n")));

    // Nur im Speicher: bleibt beim Lesen, wie es ist.
    RSAuslegung b;
    // Values that differ from the defaults, otherwise a lesen() that resets these fields would go
    // unnoticed.
    b.empfohlenerRauchsauger.Typ = QStringLiteral("empfohlen");
    b.DichteVerhaeltnis = 0.8;
    b.gewaehlterRauchsauger.Id = 17;
    b.lesen(zeilen(text));
    // Compares text, not fields: A comes back as -1.23457e-07, which is no longer the number set
    // in sauger() but is written the same way again.
    QCOMPARE(b.schreiben(), text);
    QCOMPARE(b.gewaehlterRauchsauger.Einsatz, 9);
    QCOMPARE(b.gewaehlterRauchsauger.D, 85.25);
    QVERIFY(b.Einsetzbar);
    QVERIFY(b.DrosselKlappe);
    QCOMPARE(b.ZugVerlust, 12.5);
    QCOMPARE(b.empfohlenerRauchsauger.Typ, QStringLiteral("empfohlen"));
    QCOMPARE(b.DichteVerhaeltnis, 0.8);
    QCOMPARE(b.gewaehlterRauchsauger.Id, 17);

    // Der Sauger allein liest nur seine Schluessel.
    Rauchsauger r;
    // Gets the whole text, so the lines from "empfohlen" onwards have to be passed over without
    // effect.
    r.lesen(zeilen(text));
    QCOMPARE(r.schreiben(), sauger().schreiben());
}

// Fehlt ein Schluessel, gilt 0, false oder leer - auch fuer ZugVerlust,
// dessen Vorgabe 25 ist. Einsatz ist eine ganze Zahl, Flags nur als Zahl.
void TstRauchsauger::lesenFehlendeSchluessel()
{
    RSAuslegung a;
    // Filled beforehand: a missing key must overwrite the old value, so Hersteller goes from
    // "Exodraft" to empty and D from 85.25 to 0.
    a.gewaehlterRauchsauger = sauger();
    a.empfohlen = QStringLiteral("alt");
    // One odd form per line: "2.0" is no integer and gives 0, blanks around 800 are ignored,
    // "true" counts as false, 2 as true, nan becomes 0, and a line without a key does nothing.
    a.lesen({QStringLiteral("Typ=Injekt 180"), QStringLiteral("Einsatz=2.0"),
             QStringLiteral("Volmax= 800 "), QStringLiteral("Einsetzbar=true"),
             QStringLiteral("DrosselKlappe=2"), QStringLiteral("Abgastemp=nan"),
             QStringLiteral("=ohne Schluessel")});
    QCOMPARE(a.ZugVerlust, 0.0);
    QVERIFY(a.empfohlen.isEmpty());
    QVERIFY(a.gewaehlterRauchsauger.Hersteller.isEmpty());
    QCOMPARE(a.gewaehlterRauchsauger.Typ, QStringLiteral("Injekt 180"));
    QCOMPARE(a.gewaehlterRauchsauger.Einsatz, 0);
    QCOMPARE(a.gewaehlterRauchsauger.Volmax, 800.0);
    QCOMPARE(a.gewaehlterRauchsauger.D, 0.0);
    QVERIFY(!a.Einsetzbar);
    QVERIFY(a.DrosselKlappe);
    QCOMPARE(a.Abgastemp, 0.0);
}

// Texte aus der Datenbank oder der Datei duerfen den Abschnitt nicht
// zerlegen und kommen unveraendert zurueck (Zeilenumbrueche als Leerzeichen).
void TstRauchsauger::texteMitMarken_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("zurueck");
    QTest::newRow("Schlussmarke") << "RS </RSA> 1" << "RS </RSA> 1";
    QTest::newRow("fremde Marke") << "<AnbauWand>" << "<AnbauWand>";
    QTest::newRow("Und-Zeichen") << "A & B" << "A & B";
    // Already looks masked. It survives only if the ampersand itself is masked on writing and
    // unmasked exactly once on reading.
    QTest::newRow("wie maskiert") << "&lt;x&gt; &amp;" << "&lt;x&gt; &amp;";
    QTest::newRow("Zeilenumbruch") << "RS\n200" << "RS 200";
}

void TstRauchsauger::texteMitMarken()
{
    QFETCH(QString, typ);
    RSAuslegung a;
    a.gewaehlterRauchsauger.Typ = typ;
    a.gewaehlterRauchsauger.Hersteller = typ;
    a.empfohlen = typ;
    // A second section follows, so the cut must end at the closing mark of the first one.
    const QString datei = QStringLiteral("<RSA>\n") + a.schreiben()
                          + QStringLiteral("</RSA>\n<BImsSchV>\nx=1\n</BImsSchV>\n");
    // In the row "Schlussmarke" three fields contain the mark; unmasked, the count would be 4
    // instead of 1.
    QCOMPARE(datei.count(QStringLiteral("</RSA>")), 1);
    QCOMPARE(datei.count(QStringLiteral("<AnbauWand>")), 0);

    RSAuslegung b;
    b.lesen(getBereich(datei, QStringLiteral("<RSA>"), QStringLiteral("</RSA>")));
    QTEST(b.gewaehlterRauchsauger.Typ, "zurueck");
    QTEST(b.gewaehlterRauchsauger.Hersteller, "zurueck");
    QTEST(b.empfohlen, "zurueck");
    // ZugVerlust comes after the texts, and a lost line would give 0 here, not the default.
    QCOMPARE(b.ZugVerlust, 25.0);   // die Zeilen danach wurden gelesen
}

void TstRauchsauger::kopie()
{
    RSAuslegung a;
    a.gewaehlterRauchsauger = sauger();
    a.empfohlenerRauchsauger = sauger();
    const QString vorher = a.schreiben();

    RSAuslegung b(a);
    b.gewaehlterRauchsauger.Typ = QStringLiteral("anders");
    b.empfohlenerRauchsauger.Volmax = 1;
    b.Einsetzbar = true;
    QCOMPARE(a.schreiben(), vorher);
    // The recommended Rauchsauger is not part of the text, so the comparison above cannot cover
    // it.
    QCOMPARE(a.empfohlenerRauchsauger.Volmax, 950.5);

    // Zuruecksetzen wie beim Abwaehlen: der Vorgabesauger
    b = a;
    b.gewaehlterRauchsauger = Rauchsauger();
    QCOMPARE(b.gewaehlterRauchsauger.Id, -1);
    QCOMPARE(a.gewaehlterRauchsauger.Typ, QStringLiteral("RS 200"));
    b = RSAuslegung();
    QCOMPARE(b.schreiben(), RSAuslegung().schreiben());
}

QTEST_GUILESS_MAIN(TstRauchsauger)
#include "tst_rauchsauger.moc"
