/*
 * Tests free helper functions that cut marked blocks out of project text, interpolate, format and
 * compare numbers, compute cross-sections, evaluate polynomials and describe layer structures.
 * Most tests are pairs: a _data slot fills a table with inputs and expected values, and the slot
 * of the same name runs once per row, fetching the columns by name and type. The test slots carry
 * the names of the functions they call, so the calls need the leading :: to reach the free
 * function. Computed doubles mostly go through nahe with an absolute tolerance, while texts and
 * lists must match exactly.
 */
#include "kern/hilfsfunktione.h"
#include "testumgebung.h"

#include <QtTest>

#include <cmath>

using Schluessel = QMap<QString, QString>;

namespace {
// Written out here so that the expected areas and perimeters do not depend on a constant from the
// tested code.
const double PI = 3.141592653589793;

// The tolerance is absolute and the limit itself still passes. A NaN on either side gives false,
// because a comparison with NaN is false, so an invalid result cannot slip through as close.
bool nahe(double a, double b, double toleranz = 1e-12)
{
    return std::fabs(a - b) <= toleranz;
}
} // namespace

// Die erwarteten Werte sind von Hand aus den Regeln der Hilfsfunktionen
// abgeleitet (Blockgrenzen, Rundung, Geometrieformeln).
class TstHilfsfunktione : public QObject
{
    Q_OBJECT

private slots:
    void getBereich_data();
    void getBereich();
    // Has no _data partner and therefore runs once, with a text it builds itself.
    void getBereichGrosserText();
    void getBereiche_data();
    void getBereiche();
    void getBereichMap_data();
    void getBereichMap();

    void interpoliere_data();
    void interpoliere();
    void spaltweite_data();
    void spaltweite();
    void hydraulischerDurchmesser_data();
    void hydraulischerDurchmesser();
    void zahlText_data();
    void zahlText();
    void zahlTextGegliedert_data();
    void zahlTextGegliedert();
    void querschnittText_data();
    void querschnittText();
    void vergleicheGerundet_data();
    void vergleicheGerundet();
    void polynom_data();
    void polynom();
    void polynomAbleitung();

    void aufbauText_data();
    void aufbauText();

private:
    // As a member it is built with the test object, before the first test slot, and lives until
    // the last one has run.
    TestUmgebung umgebung;
};

// --- Markierte Textbloecke -------------------------------------------------

void TstHilfsfunktione::getBereich_data()
{
    // The expected lines show the rule of getBereich: take the text from the first opening to the
    // last closing tag, delete the tags, split at line feeds and drop empty pieces. Nothing is
    // trimmed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("zeilen");

    QTest::newRow("ein Block")
        << "<Umgebung>\nA=1\nB=2\n</Umgebung>\n" << "<Umgebung>" << "</Umgebung>"
        << QStringList{"A=1", "B=2"};
    // Gierig: vom ersten oeffnenden bis zum letzten schliessenden Tag, die
    // Zeile zwischen den Bloecken gehoert dazu.
    QTest::newRow("zwei Bloecke gierig")
        << "<Norm>\nA=1\n</Norm>\nX=9\n<Norm>\nB=2\n</Norm>\n" << "<Norm>" << "</Norm>"
        << QStringList{"A=1", "X=9", "B=2"};
    // Gefunden ohne Ruecksicht auf Schreibweise, geloescht nur genau geschrieben.
    QTest::newRow("Tags klein geschrieben")
        << "<norm>\nA=1\n</norm>\n" << "<Norm>" << "</Norm>"
        << QStringList{"<norm>", "A=1", "</norm>"};
    // Without a closing tag there is no block at all; the text up to the end is not returned as a
    // partial result.
    QTest::newRow("schliessendes Tag fehlt")
        << "<Norm>\nA=1\n" << "<Norm>" << "</Norm>" << QStringList{};
    // A closing tag counts only behind the opening one. Here it stands in front, so the result is
    // empty although both tags occur.
    QTest::newRow("schliessendes Tag nur davor")
        << "</Norm>\n<Norm>\nA=1\n" << "<Norm>" << "</Norm>" << QStringList{};
    QTest::newRow("kein Block") << "A=1\n" << "<Norm>" << "</Norm>" << QStringList{};
    QTest::newRow("leerer Text") << "" << "<Norm>" << "</Norm>" << QStringList{};
    // Between the tags there is just a line feed. The split yields empty pieces, and these are
    // dropped.
    QTest::newRow("leerer Block") << "<Norm>\n</Norm>" << "<Norm>" << "</Norm>" << QStringList{};
    // CRLF: das "\r" hinter dem oeffnenden Tag wird eine eigene Zeile, die
    // anderen Zeilen behalten ihr "\r".
    QTest::newRow("CRLF bleibt")
        << "<Norm>\r\nA=1\r\n</Norm>\r\n" << "<Norm>" << "</Norm>"
        << QStringList{"\r", "A=1\r"};
    // Dropped is what has no character at all. The line of two spaces stays, and so does the space
    // behind "A = 1 ".
    QTest::newRow("Leerzeichenzeilen bleiben, leere Zeilen nicht")
        << "<Norm>\n  \n\nA = 1 \n\n</Norm>" << "<Norm>" << "</Norm>"
        << QStringList{"  ", "A = 1 "};
    // Tags need no line of their own. Text outside them on the same line does not belong to the
    // block.
    QTest::newRow("Tags mitten in der Zeile")
        << "vorher<Norm>A=1</Norm>nachher" << "<Norm>" << "</Norm>" << QStringList{"A=1"};
    // Verschachtelte Bloecke anderer Tags bleiben mit ihren Tags erhalten.
    QTest::newRow("verschachtelt")
        << "<Projekt>\nV=5\n<Norm>\nA=1\n</Norm>\n</Projekt>\n" << "<Projekt>" << "</Projekt>"
        << QStringList{"V=5", "<Norm>", "A=1", "</Norm>"};
    // The first closing tag stands in front of c, but the block runs to the last one, so c still
    // belongs. Deleting both kinds of tag leaves a, b and c on separate lines.
    QTest::newRow("gleiche Tags im Block werden alle geloescht")
        << "<N>a\n<N>b\n</N>c\n</N>" << "<N>" << "</N>" << QStringList{"a", "b", "c"};
    // Erst geloescht wird das oeffnende Tag, dann das schliessende: was
    // dabei zusammenrueckt, ist danach auch weg.
    QTest::newRow("Tag entsteht erst beim Loeschen")
        << "<N>a</<N>N>b\n</N>" << "<N>" << "</N>" << QStringList{"ab"};
    // The block ends at the second closing tag, so the first lies inside and is deleted too. A
    // search that stopped at the first would give the same line here.
    QTest::newRow("schliessendes Tag doppelt am Ende")
        << "<N>\na\n</N></N>" << "<N>" << "</N>" << QStringList{"a"};
    // Fuer das Verzeichnis der Marken: "<" ohne ">" dahinter, eine Marke
    // hinter einem offenen "<", ein Zeichen, das klein wie ein Buchstabe der
    // Marke ist (Kelvin-Zeichen -> k), Marken mit ">" (im Text gesucht).
    QTest::newRow("spitze Klammer ohne Ende davor")
        << "a<b\n<<N>\nx=1\n<</N>\n<" << "<N>" << "</N>" << QStringList{"x=1", "<"};
    // The search ignores case, and the Kelvin sign folds to k, so the block is found. Deleting
    // compares exactly, so the opening tag stays behind as a line while the closing one goes.
    QTest::newRow("Kelvin-Zeichen in der Marke")
        << QString::fromUtf8("<\u212A>\nx=1\n</k>") << "<k>" << "</k>"
        << QStringList{QString::fromUtf8("<\u212A>"), "x=1"};
    // The name itself contains a ">". Reading a tag up to the first ">" would yield just <a>,
    // which is not the tag asked for.
    QTest::newRow("Marke mit > im Namen")
        << "<a>b>\nx=1\n</a>b>" << "<a>b>" << "</a>b>" << QStringList{"x=1"};
}

void TstHilfsfunktione::getBereich()
{
    QFETCH(QString, text);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QStringList, zeilen);
    QCOMPARE(::getBereich(text, open, close), zeilen);
    // Ueber das Verzeichnis der Marken (so liest das Projekt) dasselbe
    const MarkenVerzeichnis verzeichnis(text);
    // Both overloads are held to the same rows, so a change to one of them that shifts an edge
    // case fails here.
    QCOMPARE(::getBereich(verzeichnis, open, close), zeilen);
}

void TstHilfsfunktione::getBereichGrosserText()
{
    // Ein Projekt von gut einem halben MB: der Abschnitt am Ende wird
    // gefunden, ein fehlender Abschnitt ergibt nichts.
    QString text;
    // A block has 37 characters plus the digits of i, 828,890 in total, so the size check below
    // passes with room to spare.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("<Leitung>\nName=Abschnitt %1\n</Leitung>\n").arg(i);
    // Stands behind the 20000 other blocks, so a search that gives up early in a long text would
    // miss it.
    text += QStringLiteral("<Umgebung>\nTu=15\n</Umgebung>\n");
    QVERIFY(text.size() > 500000);

    QCOMPARE(::getBereich(text, "<Umgebung>", "</Umgebung>"), QStringList{"Tu=15"});
    const MarkenVerzeichnis verzeichnis(text);
    QCOMPARE(::getBereich(verzeichnis, "<Umgebung>", "</Umgebung>"), QStringList{"Tu=15"});
    QCOMPARE(::getBereich(verzeichnis, "<Leitung>", "</Leitung>").size(), 20000);
    QCOMPARE(::getBereich(text, "<Zuluft>", "</Zuluft>"), QStringList{});
    // Gierig ueber alle Leitungen: je Block eine Zeile, die Tags fallen weg.
    const QStringList alle = ::getBereich(text, "<Leitung>", "</Leitung>");
    QCOMPARE(alle.size(), 20000);
    QCOMPARE(alle.first(), QStringLiteral("Name=Abschnitt 0"));
    QCOMPARE(alle.last(), QStringLiteral("Name=Abschnitt 19999"));
    // The same number as above for another reason: here there are 20000 separate blocks, there it
    // was one large block with 20000 lines.
    QCOMPARE(::getBereiche(text, "<Leitung>", "</Leitung>").size(), 20000);
}

void TstHilfsfunktione::getBereiche_data()
{
    // In contrast to getBereich, a block ends at the first closing tag and keeps its tags and line
    // feeds. The search goes on behind that tag. In the nested row the first block is therefore
    // <N><N>a</N>, the left-over </N> is passed over, and <N>b</N> follows.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("bloecke");

    // X=9 lies between the blocks and is lost, while getBereich returns it for the same text.
    QTest::newRow("zwei Bloecke einzeln")
        << "<Norm>\nA=1\n</Norm>\nX=9\n<Norm>\nB=2\n</Norm>\n" << "<Norm>" << "</Norm>"
        << QStringList{"<Norm>\nA=1\n</Norm>", "<Norm>\nB=2\n</Norm>"};
    QTest::newRow("kein Block") << "A=1\n" << "<Norm>" << "</Norm>" << QStringList{};
    // An opening tag without an end adds nothing, but the complete block before it is kept.
    QTest::newRow("letzter Block ohne Ende")
        << "<Norm>A</Norm><Norm>B" << "<Norm>" << "</Norm>" << QStringList{"<Norm>A</Norm>"};
    QTest::newRow("andere Schreibweise, Tags bleiben")
        << "<norm>A</NORM>" << "<Norm>" << "</Norm>" << QStringList{"<norm>A</NORM>"};
    // Minimal: jeder Block endet am ersten schliessenden Tag.
    QTest::newRow("verschachtelt minimal")
        << "<N><N>a</N></N><N>b</N>" << "<N>" << "</N>"
        << QStringList{"<N><N>a</N>", "<N>b</N>"};
    // Two empty tags give no block here, whereas getBereichMap takes the whole text in that case.
    QTest::newRow("zwei leere Tags") << "A=1\n" << "" << "" << QStringList{};
}

void TstHilfsfunktione::getBereiche()
{
    QFETCH(QString, text);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QStringList, bloecke);
    QCOMPARE(::getBereiche(text, open, close), bloecke);
}

void TstHilfsfunktione::getBereichMap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<Schluessel>("werte");

    // Stops at the first closing tag, so neither X nor B gets into the map. Here getBereichMap
    // differs from the greedy getBereich.
    QTest::newRow("nur der erste Block")
        << "<Norm>\nA=1\n</Norm>\nX=9\n<Norm>\nB=2\n</Norm>\n" << "<Norm>" << "</Norm>"
        << Schluessel{{"A", "1"}};
    // A line is split at its first "=", so Formel keeps a=b as its value. A line without "="
    // becomes a key with an empty value, a line with an empty key is dropped, and spaces stay on
    // both sides.
    QTest::newRow("Sonderfaelle der Zeilen")
        << "<ZLGlobal>\nFormel=a=b\nBezeichnung=\n=verloren\nohneGleich\n A = 1 \n</ZLGlobal>"
        << "<ZLGlobal>" << "</ZLGlobal>"
        << Schluessel{{"Formel", "a=b"}, {"Bezeichnung", ""}, {"ohneGleich", ""}, {" A ", " 1 "}};
    QTest::newRow("spaeterer Schluessel gewinnt")
        << "<N>\nA=1\nA=2\n</N>" << "<N>" << "</N>" << Schluessel{{"A", "2"}};
    // The "\r" behind the opening tag forms a line of its own and so becomes a key with an empty
    // value.
    QTest::newRow("CRLF bleibt im Wert")
        << "<N>\r\nA=1\r\n</N>" << "<N>" << "</N>" << Schluessel{{"\r", ""}, {"A", "1\r"}};
    // Found regardless of case but deleted only when written exactly, as in getBereich. The tags
    // that stay behind contain no "=" and end up as keys.
    QTest::newRow("Tags klein geschrieben werden Schluessel")
        << "<norm>\nA=1\n</norm>" << "<Norm>" << "</Norm>"
        << Schluessel{{"<norm>", ""}, {"A", "1"}, {"</norm>", ""}};
    QTest::newRow("schliessendes Tag fehlt")
        << "<Norm>\nA=1\n" << "<Norm>" << "</Norm>" << Schluessel{};
    // This is how a text without any tags is read as one block.
    QTest::newRow("ohne Tags der ganze Text")
        << "B=2\nA=1\n" << "" << "" << Schluessel{{"A", "1"}, {"B", "2"}};
    // The tags of the outer block need not be named. X and Y lie outside the inner block and are
    // left out.
    QTest::newRow("innerer Block")
        << "<ZuluftLeitung>\nX=1\n<ZLGlobal>\nG=2\n</ZLGlobal>\nY=3\n</ZuluftLeitung>\n"
        << "<ZLGlobal>" << "</ZLGlobal>" << Schluessel{{"G", "2"}};
}

void TstHilfsfunktione::getBereichMap()
{
    QFETCH(QString, text);
    QFETCH(QString, open);
    QFETCH(QString, close);
    // The alias is needed here: QFETCH is a macro, and the comma in QMap<QString, QString> would
    // split its argument.
    QFETCH(Schluessel, werte);
    QCOMPARE(::getBereichMap(text, open, close), werte);
}

// --- Zahlen und Querschnitte ----------------------------------------------

void TstHilfsfunktione::interpoliere_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("y");

    // 1 + (15 - 10) * (3 - 1) / (20 - 10) = 2.
    QTest::newRow("Mitte") << 15.0 << 10.0 << 1.0 << 20.0 << 3.0 << 2.0;
    // No clamping to the end points: 1 + (0 - 10) * 0.2 = -1.
    QTest::newRow("unterhalb weiter auf der Geraden") << 0.0 << 10.0 << 1.0 << 20.0 << 3.0 << -1.0;
    QTest::newRow("oberhalb weiter auf der Geraden") << 30.0 << 10.0 << 1.0 << 20.0 << 3.0 << 5.0;
    QTest::newRow("fallend") << 2.0 << 1.0 << 10.0 << 3.0 << 6.0 << 8.0;
    // With x1 equal to x2 the slope would be a division by zero, so y1 is returned whatever x is.
    QTest::newRow("gleiche Stuetzstellen: erster Wert") << 7.0 << 5.0 << 4.0 << 5.0 << 9.0 << 4.0;
}

void TstHilfsfunktione::interpoliere()
{
    QFETCH(double, x);
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(double, y);
    const double ergebnis = ::interpoliere(x, x1, y1, x2, y2);
    // 17 significant digits identify a double uniquely, so the message also shows differences just
    // above the tolerance.
    QVERIFY2(nahe(ergebnis, y), qPrintable(QString::number(ergebnis, 'g', 17)));
}

void TstHilfsfunktione::spaltweite_data()
{
    // fi, ai, bi describe the inner cross-section and fo, ao, bo the outer one. The form codes are
    // 0 round, 1 square, 2 rectangular and 3 oval. The gap is half the difference of the two
    // decisive dimensions: (0.25 - 0.15) / 2 = 0.05 for round in round.
    QTest::addColumn<int>("fi");
    QTest::addColumn<double>("ai");
    QTest::addColumn<double>("bi");
    QTest::addColumn<int>("fo");
    QTest::addColumn<double>("ao");
    QTest::addColumn<double>("bo");
    QTest::addColumn<double>("spalt");

    QTest::newRow("rund in rund") << 0 << 0.15 << 0.0 << 0 << 0.25 << 0.0 << 0.05;
    QTest::newRow("quadratisch in rund: Diagonale")
        << 1 << 0.1 << 0.0 << 0 << 0.2 << 0.0 << (0.2 - 0.1 * std::sqrt(2.0)) / 2;
    QTest::newRow("rund in quadratisch") << 0 << 0.15 << 0.0 << 1 << 0.2 << 0.0 << 0.025;
    QTest::newRow("rund in rechteckig: kleinere Seite") << 0 << 0.15 << 0.0 << 2 << 0.2 << 0.3 << 0.025;
    // The corners touch first, so the diagonal counts: the root of 0.09 + 0.16 is 0.5, and (0.6 -
    // 0.5) / 2 = 0.05.
    QTest::newRow("rechteckig in rund: Diagonale") << 2 << 0.3 << 0.4 << 0 << 0.6 << 0.0 << 0.05;
    QTest::newRow("oval in rund: groessere Achse") << 3 << 0.1 << 0.2 << 0 << 0.3 << 0.0 << 0.05;
    QTest::newRow("rechteckig in quadratisch: groessere Seite") << 2 << 0.1 << 0.2 << 1 << 0.3 << 0.0 << 0.05;
    // The short sides are compared with each other, and so are the long ones: 0.1 with 0.2 and 0.2
    // with 0.3, both giving 0.05. Comparing a with a and b with b would give 0.1 and 0.
    QTest::newRow("rechteckig in rechteckig") << 2 << 0.1 << 0.2 << 2 << 0.3 << 0.2 << 0.05;
    QTest::newRow("rechteckig in rechteckig gedreht") << 2 << 0.2 << 0.1 << 2 << 0.2 << 0.3 << 0.05;
    // A negative gap is returned as it is and not cut to 0, so the caller can see by how much the
    // inner part is too large.
    QTest::newRow("passt nicht") << 0 << 0.3 << 0.0 << 0 << 0.2 << 0.0 << -0.05;
}

void TstHilfsfunktione::spaltweite()
{
    QFETCH(int, fi);
    QFETCH(double, ai);
    QFETCH(double, bi);
    QFETCH(int, fo);
    QFETCH(double, ao);
    QFETCH(double, bo);
    QFETCH(double, spalt);
    const double ergebnis = ::spaltweite(fi, ai, bi, fo, ao, bo);
    QVERIFY2(nahe(ergebnis, spalt), qPrintable(QString::number(ergebnis, 'g', 17)));
}

void TstHilfsfunktione::hydraulischerDurchmesser_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("dh");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<double>("umfang");   // -1: bleibt ungeschrieben

    QTest::newRow("rund") << 0 << 0.2 << 0.0 << 0.2 << true << PI * 0.01 << PI * 0.2;
    QTest::newRow("quadratisch") << 1 << 0.2 << 0.0 << 0.2 << true << 0.04 << 0.8;
    // A = 0.02 and U = 0.6, so 4A/U = 0.08 / 0.6 = 0.4 / 3.
    QTest::newRow("rechteckig") << 2 << 0.2 << 0.1 << 0.4 / 3 << true << 0.02 << 0.6;
    // A = pi*0.02/4, U = pi*0.3/2, 4A/U = 0.02/0.15
    QTest::newRow("oval") << 3 << 0.2 << 0.1 << 0.4 / 3 << true << PI * 0.005 << PI * 0.15;
    // Ringspalt: 4A/U = (b^2 - a^2)/(a + b) = b - a
    QTest::newRow("Ringspalt") << 4 << 0.1 << 0.2 << 0.1 << true << PI * 0.0075 << PI * 0.3;
    // On failure the diameter is 0 and the area is still written, but the perimeter is left alone.
    // A caller must look at ok before using the perimeter.
    QTest::newRow("Ringspalt innen groesser") << 4 << 0.2 << 0.1 << 0.0 << false << 0.0 << -1.0;
    QTest::newRow("rund ohne Durchmesser") << 0 << 0.0 << 0.0 << 0.0 << false << 0.0 << -1.0;
    QTest::newRow("rechteckig ohne Seite b") << 2 << 0.2 << 0.0 << 0.0 << false << 0.0 << -1.0;
    QTest::newRow("unbekannte Form") << 7 << 0.2 << 0.1 << 0.0 << false << 0.0 << -1.0;
    // The perimeter 2 * (0.1 - 0.1) is 0 and would be the divisor. The area -0.01 has already been
    // written by then.
    QTest::newRow("Seiten heben sich auf") << 2 << 0.1 << -0.1 << 0.0 << false << -0.01 << -1.0;
}

void TstHilfsfunktione::hydraulischerDurchmesser()
{
    QFETCH(int, form);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, dh);
    QFETCH(bool, ok);
    QFETCH(double, flaeche);
    QFETCH(double, umfang);

    // Starts with the opposite of the expected value, so the test fails if the function does not
    // write ok. The -1 below serves the same purpose: the area must replace it, and in the failure
    // rows the perimeter must not.
    bool okIst = !ok;
    double flaecheIst = -1.0;
    double umfangIst = -1.0;
    const double dhIst = ::hydraulischerDurchmesser(form, a, b, &okIst, &flaecheIst, &umfangIst);
    QVERIFY2(nahe(dhIst, dh), qPrintable(QString::number(dhIst, 'g', 17)));
    QCOMPARE(okIst, ok);
    QVERIFY2(nahe(flaecheIst, flaeche), qPrintable(QString::number(flaecheIst, 'g', 17)));
    QVERIFY2(nahe(umfangIst, umfang), qPrintable(QString::number(umfangIst, 'g', 17)));

    // Ohne Ausgabeargumente dasselbe Ergebnis.
    QVERIFY(nahe(::hydraulischerDurchmesser(form, a, b), dh));
}

void TstHilfsfunktione::zahlText_data()
{
    // p and q bound the number of decimals, in either order, and negative values count as 0. The
    // number is rounded to the larger bound, then trailing zeros are removed down to the smaller
    // one.
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QString>("komma");

    QTest::newRow("2.5 bis 3 Stellen") << 2.5 << 0 << 3 << "2.5" << "2,5";
    QTest::newRow("2.0 ohne Nachkommastellen") << 2.0 << 0 << 3 << "2" << "2";
    QTest::newRow("Nullen vor dem Komma bleiben") << 10.0 << 0 << 2 << "10" << "10";
    QTest::newRow("mindestens zwei Stellen") << 1.0 << 2 << 2 << "1.00" << "1,00";
    // The bounds 3 and 1 act like 1 and 3: 2.000 loses two zeros and keeps one.
    QTest::newRow("Grenzen vertauscht") << 2.0 << 3 << 1 << "2.0" << "2,0";
    QTest::newRow("Grenzen richtig herum") << 2.0 << 1 << 3 << "2.0" << "2,0";
    QTest::newRow("negative Anzahl wie 0") << 1.26 << -2 << 1 << "1.3" << "1,3";
    QTest::newRow("beide negativ") << 7.6 << -1 << -3 << "8" << "8";
    QTest::newRow("drei Stellen") << 0.125 << 3 << 0 << "0.125" << "0,125";
    QTest::newRow("keine Tausendertrennung") << 1234.5 << 1 << 0 << "1234.5" << "1234,5";
    QTest::newRow("gerundet") << 3.14159 << 0 << 3 << "3.142" << "3,142";
    // Rounding comes first: 2.0004 becomes 2.000, and then the zeros go.
    QTest::newRow("Rundung ergibt Nullen") << 2.0004 << 0 << 3 << "2" << "2";
    QTest::newRow("negativ") << -1.5 << 0 << 2 << "-1.5" << "-1,5";
    QTest::newRow("negativ gross") << -12345.678 << 0 << 1 << "-12345.7" << "-12345,7";
    // Ein zu null gerundeter negativer Wert zeigt kein Minuszeichen.
    QTest::newRow("fast null negativ") << -0.0001 << 2 << 2 << "0.00" << "0,00";
    QTest::newRow("fast null negativ ohne Stellen") << -0.004 << 0 << 2 << "0" << "0";
    QTest::newRow("minus null") << -0.0 << 0 << 1 << "0" << "0";
    // Werte aus verdorbenen Dateien: keine Zeile aus 40 Ziffern, kein "inf"
    QTest::newRow("zwoelf Stellen") << 999999999999.0 << 0 << 2 << "999999999999" << "999999999999";
    QTest::newRow("1e39") << 1e39 << 0 << 3 << "1e+39" << "1e+39";
    // Too large for fixed notation, so the required two decimals no longer apply. The comma
    // variant still replaces the point in the mantissa.
    QTest::newRow("-1.5e12") << -1.5e12 << 2 << 2 << "-1.5e+12" << "-1,5e+12";
    QTest::newRow("unendlich") << -qInf() << 0 << 1 << "minus unendlich" << "minus unendlich";
    QTest::newRow("keine Zahl") << qQNaN() << 0 << 1 << "keine Zahl" << "keine Zahl";
}

void TstHilfsfunktione::zahlText()
{
    QFETCH(double, x);
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(QString, punkt);
    QFETCH(QString, komma);
    QCOMPARE(::zahlText(x, p, q), punkt);
    QCOMPARE(::zahlTextKomma(x, p, q), komma);
}

void TstHilfsfunktione::zahlTextGegliedert_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("text");
    // ab 1000 Dreiergruppen vor dem Komma, mit geschuetztem Leerzeichen
    QTest::newRow("unter 1000") << 999.94 << 1 << 1 << "999,9";
    QTest::newRow("1000") << 1000.0 << 0 << 0 << "1\u00a0000";
    QTest::newRow("mit Nachkomma") << 1234.5 << 1 << 1 << "1\u00a0234,5";
    // Groups are counted from the decimal comma to the left, and the minus sign does not count as
    // a digit.
    QTest::newRow("negativ") << -12345.678 << 0 << 1 << "-12\u00a0345,7";
    QTest::newRow("sieben Stellen") << 1234567.0 << 0 << 0 << "1\u00a0234\u00a0567";
    // keine Zahl in Festkomma: bleibt, wie zahlTextKomma sie schreibt
    QTest::newRow("1e39") << 1e39 << 0 << 3 << "1e+39";
    QTest::newRow("keine Zahl") << qQNaN() << 0 << 1 << "keine Zahl";
}

void TstHilfsfunktione::zahlTextGegliedert()
{
    QFETCH(double, x);
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(QString, text);
    QCOMPARE(::zahlTextGegliedert(x, p, q), text);
}

void TstHilfsfunktione::querschnittText_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    // The multiplication sign is built from its code point, so the expected text does not depend
    // on the encoding of this source file.
    const QString mal(QChar(0x00D7));
    QTest::newRow("rund") << 0 << 0.15 << 0.0 << "<b>rund 0,15</b> m" << "rund 0,15 m";
    QTest::newRow("quadratisch") << 1 << 0.2 << 0.0 << "<b>quadratisch 0,2</b> m" << "quadratisch 0,2 m";
    // The QString around the sum fixes its type to that of the column; a concatenation may
    // otherwise have a type of its own.
    QTest::newRow("rechteckig")
        << 2 << 0.2 << 0.15 << QString("<b>rechteckig 0,2 " + mal + " 0,15</b> m")
        << QString("rechteckig 0,2 " + mal + " 0,15 m");
    QTest::newRow("oval")
        << 3 << 0.3 << 0.25 << QString("<b>oval 0,3 " + mal + " 0,25</b> m")
        << QString("oval 0,3 " + mal + " 0,25 m");
    QTest::newRow("Ringspalt") << 4 << 0.1 << 0.2 << "<b>Ringspalt 0,1 / 0,2</b> m" << "Ringspalt 0,1 / 0,2 m";
    QTest::newRow("hoechstens drei Stellen") << 0 << 0.12345 << 0.0 << "<b>rund 0,123</b> m" << "rund 0,123 m";
    QTest::newRow("ganze Meter") << 0 << 1.0 << 0.0 << "<b>rund 1</b> m" << "rund 1 m";
    // Form codes outside 0 to 4 give an empty text in both variants, even with usable dimensions.
    QTest::newRow("Dreieck unbekannt") << 5 << 0.2 << 0.1 << "" << "";
    QTest::newRow("negative Form") << -1 << 0.2 << 0.1 << "" << "";
}

void TstHilfsfunktione::querschnittText()
{
    QFETCH(int, form);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(::querschnittTextHtml(form, a, b), html);
    QCOMPARE(::querschnittText(form, a, b), text);
}

void TstHilfsfunktione::vergleicheGerundet_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("ergebnis");

    // 1.004 becomes 1.00 on two places and counts as equal; with three places, further down, the
    // same pair gives 1.
    QTest::newRow("gleich auf zwei Stellen") << 1.004 << 1.0 << 2 << 0;
    QTest::newRow("kleiner") << 1.0 << 1.01 << 2 << -1;
    QTest::newRow("groesser") << 1.01 << 1.0 << 2 << 1;
    QTest::newRow("auf drei Stellen verschieden") << 1.004 << 1.0 << 3 << 1;
    QTest::newRow("ohne Stellen gleich") << 2.4 << 2.2 << 0 << 0;
    QTest::newRow("negativ kleiner") << -2.0 << -1.0 << 1 << -1;
    // Rounding gives minus zero on one side and zero on the other, which must not count as a
    // difference.
    QTest::newRow("um null herum gleich") << -0.001 << 0.001 << 2 << 0;
    QTest::newRow("negative Stellenzahl wie 0") << 2.4 << 2.2 << -1 << 0;
}

void TstHilfsfunktione::vergleicheGerundet()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, n);
    QFETCH(int, ergebnis);
    QCOMPARE(::vergleicheGerundet(a, b, n), ergebnis);
}

void TstHilfsfunktione::polynom_data()
{
    QTest::addColumn<QList<double>>("c");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<bool>("unten");
    QTest::addColumn<bool>("oben");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // p(x) = x^4 - 2x^3 + 3x - 5, p'(x) = 4x^3 - 6x^2 + 3 (von Hand):
    // p(4) = 135, p'(4) = 163, p(12) = 17311, p'(12) = 6051, p(5) = 385, p(2) = 1
    const QList<double> p4{1.0, -2.0, 0.0, 3.0, -5.0};
    QTest::newRow("im Bereich") << p4 << 4.0 << 12.0 << true << true << 5.0 << 385.0;
    QTest::newRow("am unteren Rand") << p4 << 4.0 << 12.0 << true << true << 4.0 << 135.0;
    // Below xMin the value follows the tangent at 4: 135 + 163 * (2 - 4) = -191, whereas the
    // polynomial itself gives 1 at 2.
    QTest::newRow("unterhalb Tangente") << p4 << 4.0 << 12.0 << true << true << 2.0 << 135.0 - 2 * 163.0;
    QTest::newRow("oberhalb Tangente") << p4 << 4.0 << 12.0 << true << true << 13.0 << 17311.0 + 6051.0;
    QTest::newRow("unterhalb ohne Tangente") << p4 << 4.0 << 12.0 << false << true << 2.0 << 1.0;
    QTest::newRow("oberhalb ohne Tangente") << p4 << 4.0 << 12.0 << true << false << 13.0
                                            << 28561.0 - 4394.0 + 39.0 - 5.0;
    QTest::newRow("keine Koeffizienten") << QList<double>{} << 4.0 << 12.0 << true << true << 2.0 << 0.0;
    // The slope of a constant is 0, so the tangent below xMin stays at 7.5.
    QTest::newRow("Konstante ueberall") << QList<double>{7.5} << 4.0 << 12.0 << true << true << 2.0 << 7.5;
    // Vertauschter Bereich: die Tangente am Rand beruht auf dem Polynom selbst,
    // die beiden Fortsetzungen rufen sich nicht endlos gegenseitig auf.
    QTest::newRow("Bereich vertauscht") << p4 << 12.0 << 4.0 << true << true << 2.0
                                        << 17311.0 + 6051.0 * (2.0 - 12.0);
}

void TstHilfsfunktione::polynom()
{
    QFETCH(QList<double>, c);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(bool, unten);
    QFETCH(bool, oben);
    QFETCH(double, x);
    QFETCH(double, y);

    Polynom p;
    p.koeffizienten = c;
    p.xMin = xMin;
    p.xMax = xMax;
    p.linearUnten = unten;
    p.linearOben = oben;
    const double ergebnis = p.wert(x);
    // The default of 1e-12 is too tight here: the largest result is about -43199, where
    // neighbouring doubles lie some 7e-12 apart.
    QVERIFY2(nahe(ergebnis, y, 1e-9), qPrintable(QString::number(ergebnis, 'g', 17)));
}

void TstHilfsfunktione::polynomAbleitung()
{
    Polynom p;
    // Highest power first, so the missing x^2 needs its 0.0; without it the other terms would
    // shift by one power.
    p.koeffizienten = {1.0, -2.0, 0.0, 3.0, -5.0};
    p.xMin = 4.0;
    p.xMax = 12.0;
    p.linearUnten = true;
    p.linearOben = true;

    const Polynom d = p.ableitung();
    // The extra parentheses keep the commas of the list from being taken as separators between
    // macro arguments.
    QCOMPARE(d.koeffizienten, (QList<double>{4.0, -6.0, 0.0, 3.0}));
    // The derivative must not inherit the tangent continuation: the check at 2.0, below xMin,
    // expects the value of the cubic itself.
    QVERIFY(!d.linearUnten);
    QVERIFY(!d.linearOben);
    // Ohne Tangentenfortsetzung: p'(2) = 32 - 24 + 3
    QCOMPARE(d.wert(2.0), 11.0);

    Polynom konstante;
    konstante.koeffizienten = {3.0};
    // The derivative of a constant has no coefficients left, and a polynomial without coefficients
    // evaluates to 0.
    QVERIFY(konstante.ableitung().koeffizienten.isEmpty());
    QCOMPARE(konstante.ableitung().wert(5.0), 0.0);
}

// --- Schichtaufbauten ------------------------------------------------------

void TstHilfsfunktione::aufbauText_data()
{
    // Layers are separated by ";", their fields by ":", with the name first and the thickness
    // second. The plain text takes the thickness as written and changes the point to a comma,
    // while the HTML variant reads it as a number and shows at most one decimal: 12.34 becomes
    // 12,34 and 12,3.
    QTest::addColumn<QString>("aufbau");
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    QTest::newRow("leer") << "" << " + " << "nicht definiert" << "nicht definiert";
    QTest::newRow("nur Trennzeichen") << ";;;" << " + " << "nicht definiert" << "nicht definiert";
    // The HTML piece closes bold before mm and opens it again behind it, so it belongs inside text
    // that is already bold.
    QTest::newRow("Dicke 50.0")
        << "Schamotte:50.0:12" << " + " << "50,0 mm Schamotte" << "50 </b>mm<b> Schamotte";
    QTest::newRow("Dicke 12.34 mit Lambda")
        << "Mineralwolle:12.34:5001:0.04" << " + " << "12,34 mm Mineralwolle"
        << "12,3 </b>mm<b> Mineralwolle";
    // The separator is inserted exactly as passed, without added spaces.
    QTest::newRow("zwei Schichten, Trenner ohne Leerzeichen")
        << "A:30:1;B:40.5:2" << "+" << "30 mm A+40,5 mm B"
        << "30 </b>mm<b> A+40,5 </b>mm<b> B";
    QTest::newRow("Trenner wie im Bericht")
        << "A:30:1;B:40:2" << " +" << "30 mm A +40 mm B" << "30 </b>mm<b> A +40 </b>mm<b> B";
    QTest::newRow("Zeilenumbruch als Trenner")
        << "A:30:1;B:40:2" << "\n" << "30 mm A\n40 mm B" << "30 </b>mm<b> A\n40 </b>mm<b> B";
    // Empty pieces are skipped before joining, so no separator stands at the ends or twice in a
    // row.
    QTest::newRow("leere Stuecke uebersprungen")
        << ";A:30:1;;B:40:2;" << "|" << "30 mm A|40 mm B" << "30 </b>mm<b> A|40 </b>mm<b> B";
    // Without a colon the whole piece is the name and the thickness is empty. The plain text then
    // starts with a space, while the HTML variant shows 0.
    QTest::newRow("Schicht ohne Doppelpunkt") << "Luft" << "+" << " mm Luft" << "0 </b>mm<b> Luft";
    QTest::newRow("Dicke nicht lesbar") << "A:abc:1" << "+" << "abc mm A" << "0 </b>mm<b> A";
}

void TstHilfsfunktione::aufbauText()
{
    QFETCH(QString, aufbau);
    QFETCH(QString, trenner);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(::aufbauText(aufbau, trenner), text);
    QCOMPARE(::aufbauTextHtml(aufbau, trenner), html);
}

// Runs with a QCoreApplication but without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstHilfsfunktione)
#include "tst_hilfsfunktione.moc"
