/*
 * Checks NormBaustoff through its public fields, the constructor that parses a text entry,
 * schreiben, toolTip and lambda. An entry text goes into the constructor and the fields are
 * compared, or fields are set by hand and the produced text or number is compared, and the round
 * trip joins both directions. The table-driven tests take their inputs and expected values from
 * the slot of the same name ending in _data. Every test builds its own NormBaustoff objects, so
 * the order of the tests does not matter for them. Expected conductivities are fixed numbers,
 * several with their hand calculation beside them.
 */
#include "aufbau/normbaustoff.h"
#include "testumgebung.h"

#include <QtTest>

// Ein Baustoff: Eintrag lesen und schreiben, Tooltip, Waermeleitfaehigkeit.
class TestNormBaustoff : public QObject
{
    Q_OBJECT

private slots:
    void neuerDatensatz();
    void fehlendeSchluessel();
    void lesen();
    void lambdaUndLambdaBer();
    void schreibenFormat();
    // Qt Test pairs slots by name: it runs this one first to fill the table and then calls
    // schreibenUndLesen once per row. Renaming one of the two without the other breaks the link,
    // and the QFETCH calls then find no data.
    void schreibenUndLesen_data();
    void schreibenUndLesen();
    void toolTip_data();
    void toolTip();
    void lambda_data();
    void lambda();

private:
    // Member of the test object, so it is constructed before the first test function runs and
    // lives until after the last one.
    TestUmgebung umgebung;
};

// Pins the starting values that later tests rely on when they set only some of the fields. For
// Lambda and WDW, -1 stands for "no value given": lambda() then moves on to the next source, as
// the rows of lambda_data show.
void TestNormBaustoff::neuerDatensatz()
{
    const NormBaustoff b;
    QCOMPARE(b.Index, -1);
    QCOMPARE(b.IndexAlt, -1);
    QCOMPARE(b.Rauhigkeit, -1);
    QCOMPARE(b.Lambda, -1.0);
    QCOMPARE(b.Temp, 20.0);
    QCOMPARE(b.WDW, -1.0);
    QCOMPARE(b.StdDicke, 0.0);
    QVERIFY(b.Bezeichnung.isEmpty() && b.LambdaBer.isEmpty());
    QVERIFY(!b.Luft && !b.LuftOffen && !b.Delete && !b.userBaustoff);
}

void TestNormBaustoff::fehlendeSchluessel()
{
    // Ohne "Index", "Rauhigkeit" und "Temp" lesen sich 0, 0 und 0 (nicht die
    // Werte des neuen Datensatzes); ohne jede Leitfaehigkeit eine Warnung.
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Nackt\" 0");
    // The warning is raised while the constructor reads the entry, so the expectation has to be
    // registered before this line. Qt Test also fails the function if an announced message never
    // arrives. The 0 at the end of the text is the index, which has no key here.
    const NormBaustoff b(QStringLiteral("Bezeichnung=Nackt\n"));
    QCOMPARE(b.Bezeichnung, QStringLiteral("Nackt"));
    QCOMPARE(b.Index, 0);
    QCOMPARE(b.Rauhigkeit, 0);
    QCOMPARE(b.Temp, 0.0);
    // These three keep their -1 when the key is missing, unlike Index, Rauhigkeit and Temp above,
    // which drop to 0.
    QCOMPARE(b.IndexAlt, -1);
    QCOMPARE(b.Lambda, -1.0);
    QCOMPARE(b.WDW, -1.0);
    // With no air layer, fixed value, table or WDW to go by, lambda falls back to 1.0.
    QCOMPARE(b.lambda(20, 0.03, 0.2, 0), 1.0);

    // Mit einem Luftschicht-Merker rechnet lambda trotzdem die Luftschicht.
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, weder noch \"Luft\" 3");
    // The air flag does not count as a conductivity when the entry is read, so the warning comes
    // here too, now with index 3.
    const NormBaustoff luft(QStringLiteral("Bezeichnung=Luft\nIndex=3\nLuftOffen=1\n"));
    QVERIFY(luft.LuftOffen);
    // 0.01963 + 0.00706 x 0.04 = 0.0199124. The quadratic term of the formula adds only about 1e-8
    // at this thickness, well inside the tolerance.
    QVERIFY(qAbs(luft.lambda(20, 0.04, 0.2, 0) - 0.0199124) < 1e-6);
}

void TestNormBaustoff::lesen()
{
    // CRLF-Zeilenenden, ein Schluessel mit Leerzeichen vor dem "=", ein
    // wiederholter Schluessel, mehrere Standarddicken, unlesbare Zahlen,
    // die schliessende Marke.
    const QString eintrag = QStringLiteral(
        "Bezeichnung=Schamotte\r\n"
        "LangBezeichnung= Schamottestein (Ofenbau) \r\n"
        "Fabrikat=Hausmarke\r\n"
        "Index=25\r\n"
        "IndexAlt=6\r\n"
        "Lambda=0.9\r\n"
        "Rauhigkeit=5\r\n"
        "Rauhigkeit=4\r\n"
        "Innen=1\r\n"
        "Aussen=0\r\n"
        "EinsatzRohr=2\r\n"
        "HGR=1\r\n"
        "StdDicke=30#50#80\r\n"
        "Daemmung=1\r\n"
        "Dichte=2000\r\n"
        "Kapazitaet=abc\r\n"
        "Emissionsgrad=nan\r\n"
        "Temp =35\r\n"
        "Sanierung=1\r\n"
        "Delete=1\r\n"
        "Luft=0\r\n"
        "WDW=x\r\n"
        "=ohne Schluessel\r\n"
        "</Baustoff>\r\n");
    // The entry ends with a line that has an empty key and with the closing mark. Neither may
    // disturb the fields read before them, which is what the comparisons below establish.
    const NormBaustoff b(eintrag);
    QCOMPARE(b.Bezeichnung, QStringLiteral("Schamotte"));
    // The blanks around the value are cut off, those inside it stay.
    QCOMPARE(b.LangBezeichnung, QStringLiteral("Schamottestein (Ofenbau)"));
    QCOMPARE(b.Fabrikat, QStringLiteral("Hausmarke"));
    QCOMPARE(b.Index, 25);
    QCOMPARE(b.IndexAlt, 6);
    QCOMPARE(b.Lambda, 0.9);
    QCOMPARE(b.Rauhigkeit, 4);             // der letzte Wert gilt
    // EinsatzRohr=2 counts as set: a flag need not be exactly 1.
    QVERIFY(b.Innen && !b.Aussen && b.EinsatzRohr && b.HGR && b.Daemmung);
    QCOMPARE(b.StdDicke, 30.0);            // erste von mehreren Dicken
    QCOMPARE(b.Dichte, 2000.0);
    QCOMPARE(b.Kapazitaet, 0.0);           // keine Zahl
    QCOMPARE(b.Emissionsgrad, 0.0);        // keine endliche Zahl
    QCOMPARE(b.Temp, 0.0);                 // "Temp " ist ein anderer Schluessel
    QVERIFY(b.Sanierung && b.Delete && !b.Luft && !b.LuftOffen && !b.userBaustoff);
    // A missing WDW key would have left -1, as in fehlendeSchluessel. For writing, both mean the
    // same, since the line appears just for values above 0.
    QCOMPARE(b.WDW, 0.0);                  // Schluessel da, Wert unlesbar
}

void TestNormBaustoff::lambdaUndLambdaBer()
{
    // Beide Angaben: das feste Lambda gilt, die Tabelle wird nicht gelesen.
    QTest::ignoreMessage(QtWarningMsg, "Fehler Lambda, sowohl auch \"Beides\" 8");
    const NormBaustoff beides(QStringLiteral("Bezeichnung=Beides\nIndex=8\nLambda=0.35\nLambdaBer=20#0.5;400#0.7\n"));
    QCOMPARE(beides.Lambda, 0.35);
    // The table text is dropped on reading, so the object cannot carry two competing sources. The
    // values for 20 and 800 degC are then not derived either, and lambda20 stays 0.
    QVERIFY(beides.LambdaBer.isEmpty());
    QCOMPARE(beides.lambda20, 0.0);

    // Nur die Tabelle: Kennwerte bei 20 und 800 degC (800 liegt hinter der
    // letzten Stuetzstelle, also deren Wert).
    const NormBaustoff tabelle(QStringLiteral("Bezeichnung=Tabelle\nIndex=9\nLambdaBer=20#0.5;400#0.7\n"));
    QCOMPARE(tabelle.Lambda, -1.0);
    QCOMPARE(tabelle.LambdaBer, QStringLiteral("20#0.5;400#0.7"));
    // 20 degC meets the first point exactly, so its value comes back without interpolation.
    QCOMPARE(tabelle.lambda20, 0.5);
    QCOMPARE(tabelle.lambda800, 0.7);

    // Eine geschlossene Luftschicht mit Tabelle: die Kennwerte kommen aus der
    // Luftschicht-Tafel (20 degC wie 40 degC, 0.03 m: R = 0.153; 800 degC wie
    // 200 degC, 0.01 m: R = 0.050), von Hand: 0.2*ln(0.26/0.2)/0.306 und
    // 0.2*ln(0.22/0.2)/0.1.
    const NormBaustoff luft(QStringLiteral("Bezeichnung=Luft\nIndex=5\nLuft=1\nLambdaBer=20#9\n"));
    // The table alone would give 9 here, so the result shows that the air layer goes before it.
    // The formula is D x ln((D + 2d)/D) / (2R): with D = 0.2 and d = 0.03 the outer diameter is
    // 0.26 and the divisor 2 x 0.153 = 0.306.
    QVERIFY(qAbs(luft.lambda20 - 0.171480) < 1e-6);
    QVERIFY(qAbs(luft.lambda800 - 0.190620) < 1e-6);
}

// Compares the whole text at once, which fixes the order of the keys as well as their spelling. A
// new key in schreiben needs a matching line here.
void TestNormBaustoff::schreibenFormat()
{
    NormBaustoff b;
    b.Bezeichnung = QStringLiteral("Vollziegel");
    b.LangBezeichnung = QStringLiteral("Vollziegel-Mauerwerk");
    b.Index = 50;
    b.Lambda = 0.81;
    b.Rauhigkeit = 8;
    b.Innen = true;
    b.Aussen = true;
    b.StdDicke = 115;
    b.Dichte = 1800;
    b.Kapazitaet = 1;
    b.Emissionsgrad = 0.93;
    // Flags such as EinsatzRohr and an empty Fabrikat are written even when unset, as 0 or as a
    // bare key. IndexAlt, Luft, LuftOffen, Delete, LambdaBer and WDW are left out at their
    // starting values.
    const QString erwartet = QStringLiteral(
        "<Baustoff>\n"
        "Bezeichnung=Vollziegel\n"
        "LangBezeichnung=Vollziegel-Mauerwerk\n"
        "Fabrikat=\n"
        "Index=50\n"
        "Lambda=0.81\n"
        "Rauhigkeit=8\n"
        "Innen=1\n"
        "Aussen=1\n"
        "EinsatzRohr=0\n"
        "StdDicke=115\n"
        "Dichte=1800\n"
        "Daemmung=0\n"
        "HGR=0\n"
        "Kapazitaet=1\n"
        "Emissionsgrad=0.93\n"
        "Temp=20\n"
        "Sanierung=0\n"
        "</Baustoff>\n");
    QCOMPARE(b.schreiben(), erwartet);

    // Sechs gueltige Stellen, Exponent nur wo noetig; WDW nur wenn > 0;
    // Lambda = -1 wird ohne Tabelle geschrieben.
    NormBaustoff z;
    z.Bezeichnung = QStringLiteral("Zahlen");
    z.Dichte = 1234567;
    z.Kapazitaet = 0.0000123456789;
    z.WDW = 0.123456789;
    const QString s = z.schreiben();
    // The line breaks on both sides tie the match to one complete line, so a longer key or extra
    // digits would not slip through.
    QVERIFY(s.contains(QStringLiteral("\nLambda=-1\n")));
    // Seven digits before the decimal point do not fit into six significant ones, so the number is
    // rounded and switches to an exponent. 1800 in the text above stays plain.
    QVERIFY(s.contains(QStringLiteral("\nDichte=1.23457e+06\n")));
    QVERIFY(s.contains(QStringLiteral("\nKapazitaet=1.23457e-05\n")));
    // The closing mark in the pattern also pins WDW as the last key of the entry.
    QVERIFY(s.contains(QStringLiteral("\nWDW=0.123457\n</Baustoff>\n")));
    z.WDW = -1;
    QVERIFY(!z.schreiben().contains(QStringLiteral("WDW")));
}

void TestNormBaustoff::schreibenUndLesen_data()
{
    // The first five columns are set before writing. The last two hold what must come back,
    // because a table next to a fixed Lambda is not written and so returns empty.
    QTest::addColumn<double>("lambdaFest");
    QTest::addColumn<QString>("lambdaBer");
    QTest::addColumn<bool>("luft");
    QTest::addColumn<bool>("luftOffen");
    QTest::addColumn<double>("wdw");
    QTest::addColumn<double>("lambdaGelesen");
    QTest::addColumn<QString>("lambdaBerGelesen");

    QTest::newRow("festes Lambda") << 0.81 << QString() << false << false << -1.0 << 0.81 << QString();
    QTest::newRow("WDW") << -1.0 << QString() << false << false << 0.45 << -1.0 << QString();
    // Eine Temperaturtabelle ueberlebt das Schreiben (ohne "Lambda=-1").
    QTest::newRow("Tabelle") << -1.0 << "20#0.85;800#1.2" << false << false << -1.0 << -1.0 << "20#0.85;800#1.2";
    // Festes Lambda neben einer Tabelle: nur das Lambda wird geschrieben
    // (es haette beim Rechnen ohnehin Vorrang), also keine Warnung beim Lesen.
    QTest::newRow("Lambda vor Tabelle") << 0.5 << "20#0.85" << false << false << -1.0 << 0.5 << QString();
    // In the two air rows the flag must survive together with the table, because the flag decides
    // which formula lambda uses.
    QTest::newRow("geschlossene Luftschicht") << -1.0 << "20#0.17" << true << false << -1.0 << -1.0 << "20#0.17";
    QTest::newRow("offene Luftschicht") << -1.0 << "20#0.02" << false << true << -1.0 << -1.0 << "20#0.02";
}

void TestNormBaustoff::schreibenUndLesen()
{
    QFETCH(double, lambdaFest);
    QFETCH(QString, lambdaBer);
    QFETCH(bool, luft);
    QFETCH(bool, luftOffen);
    QFETCH(double, wdw);
    QFETCH(double, lambdaGelesen);
    QFETCH(QString, lambdaBerGelesen);

    NormBaustoff b;
    b.Bezeichnung = QStringLiteral("Eigener Stoff");
    b.LangBezeichnung = QStringLiteral("Eigener Stoff, lang");
    b.Fabrikat = QStringLiteral("Werk");
    b.Index = 5004;
    // IndexAlt, and Delete further down, are missing from the text in schreibenFormat, where they
    // have their starting values. Set to something else they must be written, or they would be
    // lost here.
    b.IndexAlt = 17;
    b.Rauhigkeit = 5;
    b.Lambda = lambdaFest;
    b.LambdaBer = lambdaBer;
    b.Luft = luft;
    b.LuftOffen = luftOffen;
    b.WDW = wdw;
    b.Innen = true;
    b.HGR = true;
    b.Daemmung = true;
    b.StdDicke = 12.5;
    b.Dichte = 987.654321;
    b.Kapazitaet = 0.84;
    b.Emissionsgrad = 0.9;
    // 35 differs both from the starting value 20 and from the 0 that a missing key gives, so a
    // lost Temp line would show either way.
    b.Temp = 35;
    b.Sanierung = true;
    b.Delete = true;

    const NormBaustoff g(b.schreiben());
    QCOMPARE(g.Bezeichnung, b.Bezeichnung);
    QCOMPARE(g.LangBezeichnung, b.LangBezeichnung);
    QCOMPARE(g.Fabrikat, b.Fabrikat);
    QCOMPARE(g.Index, 5004);
    QCOMPARE(g.IndexAlt, 17);
    QCOMPARE(g.Rauhigkeit, 5);
    QCOMPARE(g.Lambda, lambdaGelesen);
    QCOMPARE(g.LambdaBer, lambdaBerGelesen);
    QCOMPARE(g.Luft, luft);
    QCOMPARE(g.LuftOffen, luftOffen);
    // For rows with -1 no WDW line is written, and the missing key leaves the new object at -1, so
    // the comparison holds there too.
    QCOMPARE(g.WDW, wdw);
    QVERIFY(g.Innen && !g.Aussen && !g.EinsatzRohr && g.HGR && g.Daemmung && g.Sanierung && g.Delete);
    QCOMPARE(g.StdDicke, 12.5);
    QCOMPARE(g.Dichte, 987.654);           // sechs gueltige Stellen
    QCOMPARE(g.Kapazitaet, 0.84);
    QCOMPARE(g.Emissionsgrad, 0.9);
    QCOMPARE(g.Temp, 35.0);
    QVERIFY(!g.userBaustoff);
    // Dieselbe Leitfaehigkeit wie vor dem Schreiben
    QCOMPARE(g.lambda(300, 0.03, 0.2, 0), b.lambda(300, 0.03, 0.2, 0));
}

void TestNormBaustoff::toolTip_data()
{
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<QString>("langBezeichnung");
    QTest::addColumn<double>("lambdaFest");
    QTest::addColumn<double>("l20");
    QTest::addColumn<double>("l800");
    QTest::addColumn<double>("wdw");
    QTest::addColumn<double>("dichte");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("festes Lambda, Kurzname") << "Vollziegel" << "" << 0.81 << 0.0 << 0.0 << -1.0 << 1800.0
        << "Vollziegel<br>&lambda;=0.81&nbsp;W/(mK)<br>&rho;=1800&nbsp;kg/m&#179;";
    // The range from the table uses a decimal comma, while a fixed Lambda and WDW are shown with a
    // point. The expected texts keep this difference.
    QTest::newRow("Tabelle, Langname") << "Schamotte" << "Schamottestein" << -1.0 << 0.85 << 1.2 << -1.0 << 2000.0
        << "Schamottestein<br>&lambda;=0,85-1,2&nbsp;W/(mK)<br>&rho;=2000&nbsp;kg/m&#179;";
    // Conductivities in the range are cut to three significant digits, 0.0000123456 to 1,23E-05,
    // and the density to one decimal, 1.24 to 1,2.
    QTest::newRow("Tabelle, Exponent gross") << "Klein" << "" << -1.0 << 0.0000123456 << 0.5 << -1.0 << 1.24
        << "Klein<br>&lambda;=1,23E-05-0,5&nbsp;W/(mK)<br>&rho;=1,2&nbsp;kg/m&#179;";
    // A positive WDW replaces the conductivity line entirely, although Lambda is 0.04. The blank
    // before the non-breaking space is part of the expected text.
    QTest::newRow("WDW vor Lambda") << "Schale" << "" << 0.04 << 0.0 << 0.0 << 0.45 << 120.0
        << "Schale<br>WDW=0.45 &nbsp;m&#178;K/W<br>&rho;=120&nbsp;kg/m&#179;";
    // The tooltip is HTML, so < and & in a name have to be escaped or they would be taken as
    // markup. A density of 0 still gets its line.
    QTest::newRow("Name maskiert") << "A<B & C" << "" << 1.0 << 0.0 << 0.0 << -1.0 << 0.0
        << "A&lt;B &amp; C<br>&lambda;=1&nbsp;W/(mK)<br>&rho;=0&nbsp;kg/m&#179;";
}

void TestNormBaustoff::toolTip()
{
    QFETCH(QString, bezeichnung);
    QFETCH(QString, langBezeichnung);
    QFETCH(double, lambdaFest);
    QFETCH(double, l20);
    QFETCH(double, l800);
    QFETCH(double, wdw);
    QFETCH(double, dichte);
    QFETCH(QString, erwartet);

    NormBaustoff b;
    b.Bezeichnung = bezeichnung;
    b.LangBezeichnung = langBezeichnung;
    b.Lambda = lambdaFest;
    // Set by hand because no entry is parsed here. LambdaBer stays empty in all rows, so the range
    // is shown on account of Lambda = -1 and not because of the table text.
    b.lambda20 = l20;
    b.lambda800 = l800;
    b.WDW = wdw;
    b.Dichte = dichte;
    QCOMPARE(b.toolTip(), erwartet);
}

void TestNormBaustoff::lambda_data()
{
    QTest::addColumn<bool>("luft");
    QTest::addColumn<bool>("luftOffen");
    QTest::addColumn<double>("lambdaFest");
    QTest::addColumn<QString>("lambdaBer");
    QTest::addColumn<double>("wdw");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("D");
    // The rows use 0 to 3: 1 and 2 raise the result of a closed air layer by 10 %, 0 and 3 leave
    // it alone.
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("erwartet");

    // Geschlossene Luftschicht, Beispiel von Hand: Zeilen 40/100 bei 70 degC
    // geben 0.124 (0.02 m) und 0.127 (0.03 m), bei 0.025 m R = 0.1255;
    // 0.2*ln(0.25/0.2)/0.251 = 0.177804.
    QTest::newRow("Luft 70 degC 25 mm") << true << false << -1.0 << "" << -1.0 << 70.0 << 0.025 << 0.2 << 0 << 0.177804;
    // 0.177804 x 1.1 = 0.195584.
    QTest::newRow("Luft quadratisch +10%") << true << false << -1.0 << "" << -1.0 << 70.0 << 0.025 << 0.2 << 1 << 0.195584;
    QTest::newRow("Luft rechteckig +10%") << true << false << -1.0 << "" << -1.0 << 70.0 << 0.025 << 0.2 << 2 << 0.195584;
    QTest::newRow("Luft oval ohne Faktor") << true << false << -1.0 << "" << -1.0 << 70.0 << 0.025 << 0.2 << 3 << 0.177804;
    // 20 degC wie 40 degC; 0.1 m liest die Tafel bei 0.05 m (R = 0.150), der
    // Logarithmus nimmt 0.1 m: 0.2*ln(0.4/0.2)/0.3.
    QTest::newRow("Luft 20 degC 100 mm") << true << false << -1.0 << "" << -1.0 << 20.0 << 0.1 << 0.2 << 0 << 0.462098;
    QTest::newRow("Luft 40 degC 100 mm") << true << false << -1.0 << "" << -1.0 << 40.0 << 0.1 << 0.2 << 0 << 0.462098;
    // Ueber 200 degC wie 200 degC, 0.01 m: R = 0.050.
    QTest::newRow("Luft 500 degC 10 mm") << true << false << -1.0 << "" << -1.0 << 500.0 << 0.01 << 0.2 << 0 << 0.190620;
    // Zeilen 100/150, Spalten 0.03/0.04: 0.088 und 0.087, bei 0.035 m 0.0875.
    QTest::newRow("Luft 125 degC 35 mm") << true << false << -1.0 << "" << -1.0 << 125.0 << 0.035 << 0.2 << 0 << 0.342977;
    // Ohne Durchmesser die ebene Schicht: d/R = 0.02/0.147.
    QTest::newRow("Luft ohne Durchmesser") << true << false << -1.0 << "" << -1.0 << 40.0 << 0.02 << 0.0 << 0 << 0.136054;
    // Die Luftschicht geht einem festen Lambda vor.
    QTest::newRow("Luft vor Lambda") << true << false << 0.5 << "" << -1.0 << 70.0 << 0.025 << 0.2 << 0 << 0.177804;

    // Offene Luftschicht: 0.01963 + 0.00706*0.04 + 7.21e-6*0.04^2, ohne Formfaktor.
    QTest::newRow("offen") << false << true << -1.0 << "" << -1.0 << 20.0 << 0.04 << 0.2 << 1 << 0.0199124;

    // The fixed value beats both the table and WDW, and temperature, thickness and shape have no
    // influence on it.
    QTest::newRow("festes Lambda ohne Faktor") << false << false << 0.81 << "20#0.1" << 0.3 << 500.0 << 0.1 << 0.2 << 2 << 0.81;

    // Tabelle 20 degC/0.5, 400 degC/0.7
    QTest::newRow("Tabelle unter erster") << false << false << -1.0 << "20#0.5;400#0.7" << -1.0 << 10.0 << 0.03 << 0.2 << 0 << 0.5;
    // 210 degC lies halfway between the points: 0.5 + 0.2 x 190/380 = 0.6.
    QTest::newRow("Tabelle Mitte") << false << false << -1.0 << "20#0.5;400#0.7" << -1.0 << 210.0 << 0.03 << 0.2 << 0 << 0.6;
    QTest::newRow("Tabelle ueber letzter") << false << false << -1.0 << "20#0.5;400#0.7" << -1.0 << 500.0 << 0.03 << 0.2 << 0 << 0.7;
    // A shape factor would make this 0.66; table values are taken without it.
    QTest::newRow("Tabelle ohne Formfaktor") << false << false << -1.0 << "20#0.5;400#0.7" << -1.0 << 210.0 << 0.03 << 0.2 << 1 << 0.6;
    // Nicht sortiert: die erste Stuetzstelle >= t gilt.
    QTest::newRow("unsortiert 10") << false << false << -1.0 << "400#0.7;20#0.5" << -1.0 << 10.0 << 0.03 << 0.2 << 0 << 0.7;
    // No point reaches 500 degC, so the last one in the order of the text applies, here the one
    // for 20 degC.
    QTest::newRow("unsortiert 500") << false << false << -1.0 << "400#0.7;20#0.5" << -1.0 << 500.0 << 0.03 << 0.2 << 0 << 0.5;
    QTest::newRow("Tabelle leere Eintraege") << false << false << -1.0 << ";20#0.5;;400#0.7;" << -1.0 << 210.0 << 0.03 << 0.2 << 0 << 0.6;
    // Zwischen 0.1 und -0.3 bei 50 degC: -0.1, negativ wird 0.
    QTest::newRow("Tabelle negativ wird 0") << false << false << -1.0 << "0#0.1;100#-0.3" << -1.0 << 50.0 << 0.03 << 0.2 << 0 << 0.0;
    // Separators without any point leave the table empty, and the result is the same 1.0 as
    // without a source.
    QTest::newRow("Tabelle nur Trenner") << false << false << -1.0 << ";;" << -1.0 << 50.0 << 0.03 << 0.2 << 0 << 1.0;

    // WDW 0.5: 0.2*ln(0.26/0.2)/1.0; quadratisch +10%; ohne Durchmesser 0.03/0.5.
    QTest::newRow("WDW") << false << false << -1.0 << "" << 0.5 << 20.0 << 0.03 << 0.2 << 0 << 0.0524729;
    QTest::newRow("WDW quadratisch") << false << false << -1.0 << "" << 0.5 << 20.0 << 0.03 << 0.2 << 1 << 0.0577201;
    // A negative diameter is handled like 0 in the air layer row: the layer counts as flat.
    QTest::newRow("WDW ohne Durchmesser") << false << false << -1.0 << "" << 0.5 << 20.0 << 0.03 << -1.0 << 0 << 0.06;
    // Shape 1 is chosen on purpose: the fallback stays 1.0 and does not become 1.1.
    QTest::newRow("ohne Quelle") << false << false << -1.0 << "" << -1.0 << 20.0 << 0.03 << 0.2 << 1 << 1.0;
}

void TestNormBaustoff::lambda()
{
    QFETCH(bool, luft);
    QFETCH(bool, luftOffen);
    QFETCH(double, lambdaFest);
    QFETCH(QString, lambdaBer);
    QFETCH(double, wdw);
    QFETCH(double, t);
    QFETCH(double, d);
    QFETCH(double, D);
    QFETCH(int, form);
    QFETCH(double, erwartet);

    NormBaustoff b;
    b.Luft = luft;
    b.LuftOffen = luftOffen;
    b.Lambda = lambdaFest;
    // Setting the fields directly goes past the constructor, so a fixed Lambda and a table can
    // stand side by side and the precedence inside lambda itself is tested.
    b.LambdaBer = lambdaBer;
    b.WDW = wdw;
    const double ist = b.lambda(t, d, D, form);
    // The expected values are rounded to about six digits, so an absolute tolerance is used.
    // QCOMPARE compares doubles with a far tighter relative one and would reject them. On failure
    // the actual value is printed with ten digits.
    QVERIFY2(qAbs(ist - erwartet) < 1e-6, qPrintable(QString::number(ist, 'g', 10)));
}

// Provides a main with QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestNormBaustoff)
#include "tst_normbaustoff.moc"
