// Heizgasrohr des Warmluftofens: Vorgaben, Abschnitt "<WKOHGR1>"/"<WKOHGR2>",
// Leseregeln alter Schluessel, Pruefung und Vergleich.

#include "kern/global.h"
#include "datensaetze/heizgasrohr.h"
#include "testumgebung.h"

#include <QtTest>

#include <cmath>

// Checks the flue pipe record: its presets, its text section with write and read back, the reading
// of old keys, the input check and the comparison. Qt Test calls initTestCase once, which sets the
// global directories before any case runs; after that each case builds its own pipes, so the cases
// don't depend on each other's order. Table-driven cases take whole pipes as test data, and the
// metatype declaration lets addColumn and QFETCH carry the record.
Q_DECLARE_METATYPE(Heizgasrohr)

namespace {

// Cuts a section into the line list that lesen expects. Skipping empty parts drops the piece after
// the final line break, so the size of the result is the number of real key lines.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Name des Katalogeintrags 120 in data/ini/widerstand.ini
const QString bogen120 = QString::fromUtf8("Heizgasrohrbogen 90°");

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per row.
// Renaming only one of the two breaks that link, and QFETCH then finds no data.
class TstHeizgasrohr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void vorgaben_data();
    void vorgaben();
    void vorgabeKurzSchreiben();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void texteZerreissenDenAbschnittNicht();
    void leseregeln_data();
    void leseregeln();
    void alteWiderstaende();
    void lesenLaesstErgebnisse();

    void pruefen_data();
    void pruefen();
    void vergleich_data();
    void vergleich();

private:
    // Built together with the test object, so its path is already there when initTestCase asks for
    // it.
    TestUmgebung umgebung;
};

void TstHeizgasrohr::initTestCase()
{
    // Reading old keys looks up materials and resistances in the ini catalogues, so the directory
    // must be set before the first case. WIniDir points into the test environment instead of the
    // program data.
    global = new Global;
    global->RIniDir = programmDaten(QStringLiteral("ini"));
    global->WIniDir = umgebung.pfad();
}

void TstHeizgasrohr::vorgaben_data()
{
    QTest::addColumn<Heizgasrohr>("rohr");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<QString>("aufbau");
    QTest::addColumn<int>("boegen");

    // Werte aus der Vorgabentabelle des Heizgasrohrs
    QTest::newRow("kurz") << Heizgasrohr::vorgabeKurz() << 0.8 << 0.0 << "Stahl:2:15" << 2;
    QTest::newRow("zweites Rohr") << Heizgasrohr::vorgabeZweitesRohr() << 0.5 << 0.2 << "Stahl:2:15" << 1;
    QTest::newRow("lang") << Heizgasrohr::vorgabeLang() << 2.1 << 1.8 << "Edelstahl:2:20" << 1;
}

void TstHeizgasrohr::vorgaben()
{
    QFETCH(Heizgasrohr, rohr);
    QFETCH(double, laenge);
    QFETCH(double, hoehe);
    QFETCH(QString, aufbau);
    QFETCH(int, boegen);

    QCOMPARE(rohr.form, 0);
    QCOMPARE(rohr.abm1, 0.18);
    QCOMPARE(rohr.abm2, 0.0);
    QCOMPARE(rohr.laenge, laenge);
    QCOMPARE(rohr.hoehe, hoehe);
    QCOMPARE(rohr.aufbau, aufbau);
    QCOMPARE(rohr.rauhigkeit, 0.001);
    QVERIFY(rohr.vorhanden);
    // Checked before the loop, because the loop alone would also pass on an empty list.
    QCOMPARE(rohr.widerstaende.size(), boegen);
    for (const Widerstand &w : rohr.widerstaende) {
        QCOMPARE(w.Index, 120);
        QCOMPARE(w.Bezeichnung, bogen120);
        QCOMPARE(w.Wert, 0.4);
    }
    QCOMPARE(rohr.waermeleistung, 0.0);
    QVERIFY(!rohr.waermeBerechnet);
    QVERIFY(!rohr.druckBerechnet);
}

void TstHeizgasrohr::vorgabeKurzSchreiben()
{
    // Reihenfolge und Zahlenformat des Abschnitts von Hand aufgeschrieben
    const QString soll = QStringLiteral(
            "HgrForm=0\nHgrAbm1=0.18\nHgrAbm2=0\nHgrLaenge=0.8\nHgrHoehe=0\n"
            "HgrAufbau1=Stahl:2:15\nHgrRauhigkeit=0.001\nHgrVorhanden=1\n"
            "ZetaAnzahl=2\nZeta0=120#%1#0.4\nZeta1=120#%1#0.4\n").arg(bogen120);
    // The whole text is compared, so a changed key order, number format or missing final line
    // break fails here. Each resistance is one line of index, name and value separated by "#",
    // numbered from 0, with the count in front.
    QCOMPARE(Heizgasrohr::vorgabeKurz().schreiben(), soll);
}

void TstHeizgasrohr::hinUndZurueck_data()
{
    QTest::addColumn<Heizgasrohr>("rohr");

    // Moves each input field away from the short preset, including a negative height and a
    // two-layer wall whose layers are separated by ";".
    Heizgasrohr eckig = Heizgasrohr::vorgabeKurz();
    eckig.form = 2;
    eckig.abm1 = 0.2;
    eckig.abm2 = 0.15;
    eckig.laenge = 1.23456;   // sechs gueltige Stellen passen in die Datei
    eckig.hoehe = -0.25;
    eckig.rauhigkeit = 0.0015;
    eckig.aufbau = QStringLiteral("Schamotte:30:25;Stahl:2:15");
    QTest::newRow("rechteckig") << eckig;

    // An absent pipe still has to keep its dimensions and form in the file; only the flag says
    // that it is missing.
    Heizgasrohr weg = Heizgasrohr::vorgabeZweitesRohr();
    weg.vorhanden = false;
    weg.form = 3;
    weg.abm2 = 0.1;
    weg.widerstaende.clear();
    QTest::newRow("nicht vorhanden, ohne Widerstaende") << weg;
}

void TstHeizgasrohr::hinUndZurueck()
{
    QFETCH(Heizgasrohr, rohr);

    Heizgasrohr gelesen;
    // Fields are compared one by one because the record's own != treats two absent pipes as equal
    // and would hide lost values in the second row.
    gelesen.lesen(zeilen(rohr.schreiben()));
    QCOMPARE(gelesen.form, rohr.form);
    QCOMPARE(gelesen.abm1, rohr.abm1);
    QCOMPARE(gelesen.abm2, rohr.abm2);
    QCOMPARE(gelesen.laenge, rohr.laenge);
    QCOMPARE(gelesen.hoehe, rohr.hoehe);
    QCOMPARE(gelesen.aufbau, rohr.aufbau);
    QCOMPARE(gelesen.rauhigkeit, rohr.rauhigkeit);
    QCOMPARE(gelesen.vorhanden, rohr.vorhanden);
    QVERIFY(gelesen.widerstaende == rohr.widerstaende);
}

void TstHeizgasrohr::texteZerreissenDenAbschnittNicht()
{
    // Ein Schichtname mit Zeilenumbruch, Tags und "&" darf weder eine neue
    // Zeile noch einen Tag in die Datei bringen.
    Heizgasrohr rohr;
    // The literal "&lt;" checks that "&" is escaped too. If only "<" were replaced, this text
    // would come back as "<".
    rohr.aufbau = QStringLiteral("A</WKOHGR1>\n<Schornstein>&lt;:2:15");
    const QString text = rohr.schreiben();
    QVERIFY(!text.contains(QLatin1Char('<')));
    // Eight fixed keys plus ZetaAnzahl make 9 lines, as this pipe has no resistances. A raw line
    // break in the layer name would make it 10.
    QCOMPARE(zeilen(text).size(), 9);

    Heizgasrohr gelesen;
    gelesen.lesen(zeilen(text));
    // der Zeilenumbruch wird zum Leerzeichen, alles andere kommt zurueck
    QCOMPARE(gelesen.aufbau, QStringLiteral("A</WKOHGR1> <Schornstein>&lt;:2:15"));
}

void TstHeizgasrohr::leseregeln_data()
{
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<QString>("aufbau");
    QTest::addColumn<double>("rauhigkeit");
    QTest::addColumn<bool>("vorhanden");

    QTest::newRow("ohne Rauhigkeit: 0.001")
            << "HgrAbm1=0.2\nHgrVorhanden=1" << 0.2 << "" << 0.001 << true;
    // A key that is present but empty reads as 0; the fallback 0.001 applies only when the key is
    // missing.
    QTest::newRow("Rauhigkeit leer: 0")
            << "HgrRauhigkeit=\nHgrVorhanden=1" << 0.0 << "" << 0.0 << true;
    QTest::newRow("ohne HgrVorhanden: nicht vorhanden")
            << "HgrAbm1=0.2" << 0.2 << "" << 0.001 << false;
    // Numbers in the file use a decimal point. "0,2" doesn't parse and gives 0 rather than 0.2.
    QTest::newRow("Dezimalkomma: 0")
            << "HgrAbm1=0,2\nHgrVorhanden=1" << 0.0 << "" << 0.001 << true;
    // alte Baustoffnummer 1 ist heute 5 (data/ini/baustoffe.ini, IndexAlt=1);
    // die unbekannte 9999 faellt weg
    QTest::newRow("alter Aufbau umgesetzt")
            << "HgrAufbau=Luft:20:1;Nix:5:9999;\nHgrVorhanden=1" << 0.0 << "Luft:20:5" << 0.001 << true;
    // The mere presence of HgrAufbau1 switches the old key off, so the Luft layer isn't taken
    // over.
    QTest::newRow("neuer Aufbau gilt auch leer")
            << "HgrAufbau1=\nHgrAufbau=Luft:20:1\nHgrVorhanden=1" << 0.0 << "" << 0.001 << true;
}

void TstHeizgasrohr::leseregeln()
{
    QFETCH(QString, abschnitt);
    QFETCH(double, abm1);
    QFETCH(QString, aufbau);
    QFETCH(double, rauhigkeit);
    QFETCH(bool, vorhanden);

    // Must be announced before lesen runs. Qt Test also fails the row if the message never comes,
    // so this checks that the dropped layer is reported.
    if (abschnitt.contains(QStringLiteral("9999")))
        QTest::ignoreMessage(QtWarningMsg, "Die Umsetzung von Nix:5:9999 ist fehlgeschlagen!");
    // Starts from a filled pipe (length 2.1, height 1.8, one bend), so the zeros expected below
    // prove that lesen resets missing fields.
    Heizgasrohr rohr = Heizgasrohr::vorgabeLang();
    rohr.lesen(zeilen(abschnitt));
    QCOMPARE(rohr.abm1, abm1);
    QCOMPARE(rohr.aufbau, aufbau);
    QCOMPARE(rohr.rauhigkeit, rauhigkeit);
    QCOMPARE(rohr.vorhanden, vorhanden);
    // was fehlt, ist 0 und nicht die Vorgabe
    QCOMPARE(rohr.laenge, 0.0);
    QCOMPARE(rohr.hoehe, 0.0);
    QVERIFY(rohr.widerstaende.isEmpty());
}

void TstHeizgasrohr::alteWiderstaende()
{
    // Katalognummern "#"-getrennt; das leere Stueck nach dem letzten "#"
    // zaehlt nicht, "HgrWiderstaende" geht vor "ZetaAnzahl".
    Heizgasrohr rohr;
    // Two entries from the old key win over the single Zeta entry with index 7. The old key holds
    // numbers only, so the name checked below has to come from the catalogue.
    rohr.lesen(zeilen(QStringLiteral("HgrWiderstaende=120#120#\nZetaAnzahl=1\nZeta0=7#X#1")));
    QCOMPARE(rohr.widerstaende.size(), 2);
    QCOMPARE(rohr.widerstaende.at(0).Index, 120);
    QCOMPARE(rohr.widerstaende.at(1).Bezeichnung, bogen120);
}

void TstHeizgasrohr::lesenLaesstErgebnisse()
{
    Heizgasrohr rohr;
    rohr.waermeleistung = 850.0;
    rohr.pFV = 1.5;
    rohr.waermeBerechnet = true;
    rohr.ergebnisText = QStringLiteral("1*2*3*4*");
    // The section carries inputs only. Reading replaces those and must leave the result fields,
    // filled beforehand with recognisable values, as they are.
    rohr.lesen(zeilen(Heizgasrohr::vorgabeKurz().schreiben()));
    QCOMPARE(rohr.waermeleistung, 850.0);
    QCOMPARE(rohr.pFV, 1.5);
    QVERIFY(rohr.waermeBerechnet);
    QCOMPARE(rohr.ergebnisText, QStringLiteral("1*2*3*4*"));
}

void TstHeizgasrohr::pruefen_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<double>("abm1");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<QString>("fehler");

    const QString zuHoch = QString::fromUtf8("Die Höhe des Heizgasrohrs kann nicht größer als die Länge sein.\n");
    const QString ohneD = QStringLiteral("Der Durchmesser des Heizgasrohrs fehlt.\n");
    // Both messages are collected in a fixed order: 1.0 m height exceeds 0.8 m length, then the
    // diameter is 0. A diameter of 0 counts as missing and gives no range message as well.
    QTest::newRow("beide Fehler, Hoehe zuerst") << true << 0.0 << 0.8 << 1.0 << zuHoch + ohneD;
    // Only a height greater than the length is an error; 0.8 against 0.8 passes.
    QTest::newRow("Hoehe gleich Laenge") << true << 0.18 << 0.8 << 0.8 << QString();
    QTest::newRow("negative Hoehe") << true << 0.18 << 0.8 << -0.5 << QString();
    // Ein negativer Durchmesser fehlt nicht: er liegt ausserhalb seines Bereichs.
    QTest::newRow("negativer Durchmesser")
        << true << -0.1 << 0.8 << 0.0
        << QString::fromUtf8("Durchmesser/Lichte Weite 1 des Heizgasrohrs: −0,1 m liegt außerhalb des möglichen "
                             "Bereichs (0,05 bis 2 m).\n");
    // Height 0 isn't greater than length 0, so only the range message appears.
    QTest::newRow("Laenge 0") << true << 0.18 << 0.0 << 0.0
                              << QString::fromUtf8("Länge des Heizgasrohrs: 0 m liegt außerhalb des möglichen "
                                                   "Bereichs (0,01 bis 10 m).\n");
    // Same faulty values as in the first row, but an absent pipe isn't checked.
    QTest::newRow("nicht vorhanden") << false << 0.0 << 0.8 << 1.0 << QString();
}

void TstHeizgasrohr::pruefen()
{
    QFETCH(bool, vorhanden);
    QFETCH(double, abm1);
    QFETCH(double, laenge);
    QFETCH(double, hoehe);
    QFETCH(QString, fehler);

    Heizgasrohr rohr;
    // Old text that pruefen has to replace; appending to it would fail every row.
    rohr.fehlerText = QStringLiteral("alt\n");
    rohr.vorhanden = vorhanden;
    rohr.abm1 = abm1;
    rohr.laenge = laenge;
    rohr.hoehe = hoehe;
    // The return value is true when errors were found, not when the input is in order.
    QCOMPARE(rohr.pruefen(), !fehler.isEmpty());
    QCOMPARE(rohr.fehlerText, fehler);
}

void TstHeizgasrohr::vergleich_data()
{
    QTest::addColumn<Heizgasrohr>("a");
    QTest::addColumn<Heizgasrohr>("b");
    QTest::addColumn<bool>("verschieden");

    const Heizgasrohr lang = Heizgasrohr::vorgabeLang();
    Heizgasrohr r;

    // The two absent pipes come from different presets, so length, height and wall differ and
    // still must not count.
    Heizgasrohr wegA = lang;
    wegA.vorhanden = false;
    Heizgasrohr wegB = Heizgasrohr::vorgabeKurz();
    wegB.vorhanden = false;
    QTest::newRow("zwei fehlende Rohre") << wegA << wegB << false;
    QTest::newRow("fehlend und vorhanden") << wegA << lang << true;
    QTest::newRow("gleich") << lang << Heizgasrohr::vorgabeLang() << false;

    // Form, zweite Abmessung und Rauhigkeit sind Eingaben des Benutzers:
    // ein so geaendertes Rohr ist nicht mehr die Vorgabe.
    r = lang; r.form = 1;
    QTest::newRow("Form") << lang << r << true;
    Heizgasrohr eckig = lang;
    eckig.form = 2;
    // r is reused; assigning the base pipe first undoes the previous change, so each row differs
    // in just the fields set on its line.
    r = eckig; r.abm2 = 0.12;
    QTest::newRow("zweite Abmessung, rechteckig") << eckig << r << true;
    r = lang; r.abm2 = 0.12;
    QTest::newRow("zweite Abmessung, rund: ungenutzt") << lang << r << false;
    r = lang; r.rauhigkeit = 0.002;
    QTest::newRow("Rauhigkeit") << lang << r << true;

    r = lang; r.hoehe = 1.7;
    QTest::newRow("Hoehe") << lang << r << true;
    r = lang; r.aufbau = QStringLiteral("Stahl:2:15");
    QTest::newRow("Aufbau") << lang << r << true;
    r = lang; r.widerstaende.append(r.widerstaende.at(0));
    QTest::newRow("Widerstaende") << lang << r << true;
    r = lang; r.waermeleistung = 100.0; r.fehlerText = QStringLiteral("x");
    QTest::newRow("Ergebnisse zaehlen nicht") << lang << r << false;
    // NaN is unequal to itself, so a pipe holding one counts as changed even against its own copy.
    r = lang; r.abm1 = std::nan("");
    QTest::newRow("NaN gegen sich selbst") << r << r << true;
}

void TstHeizgasrohr::vergleich()
{
    QFETCH(Heizgasrohr, a);
    QFETCH(Heizgasrohr, b);
    QFETCH(bool, verschieden);

    // Checked in both directions, since the result must not depend on which pipe stands on the
    // left.
    QCOMPARE(a != b, verschieden);
    QCOMPARE(b != a, verschieden);
}

QTEST_GUILESS_MAIN(TstHeizgasrohr)
#include "tst_heizgasrohr.moc"
