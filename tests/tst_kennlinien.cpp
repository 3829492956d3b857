// Kennlinien-Diagramme: Achsteilungen, Gruppen der Nebenluftvorrichtung,
// und jedes Diagramm auf ein Bild gezeichnet fuer normale, leere und
// extreme Daten (kein Absturz, keine Endlosschleife).
//
// Mit ZEFROL_BILDER=<Ordner> werden die Bilder dort als PNG abgelegt.
#include <QtTest>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "abgasrechnung/kennlinien.h"
#include "datensaetze/nebenluftvorrichtung.h"
#include "datensaetze/rauchsauger.h"

// Feeds the scale, group and drawing functions of four diagrams with fixed input and checks what
// comes back. QtTest runs a test slot once per row of the slot with the same name plus _data, so
// the two names must change together. Calculations are compared with expected numbers, while
// drawings go onto a white off-screen image that is saved on request and in some cases searched
// for coloured pixels. The geometry returned by one drawing is also fed into the conversion from
// pixels back to values. The tests share no state, so their order does not matter.
class TstKennlinien : public QObject
{
    Q_OBJECT
private slots:
    void abwTeilung_data();
    void abwTeilung();
    void rsSkalen_data();
    void rsSkalen();
    void nlvGruppen_data();
    void nlvGruppen();
    void nlvEmpfehlung_data();
    void nlvEmpfehlung();
    void abwZeichnen_data();
    void abwZeichnen();
    void abwNichtKonvex();
    void optZeichnen_data();
    void optZeichnen();
    void optZeigerWerte();
    void rsZeichnen_data();
    void rsZeichnen();
    void nlvZeichnen_data();
    void nlvZeichnen();
};

namespace {

QImage leeresBild(int w = 500, int h = 300)
{
    // A new QImage has undefined pixels, so the fill is needed before hatFarbe or rotePunkte can
    // say anything about what was drawn.
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

void ablegen(const QImage &bild, const QString &name)
{
    const QByteArray ordner = qgetenv("ZEFROL_BILDER");
    // An unset or empty variable means nothing is written. The result of save is dropped, so a
    // folder that does not exist does not fail a test.
    if (!ordner.isEmpty())
        bild.save(QString::fromLocal8Bit(ordner) + "/" + name + ".png");
}

// Grey, black and white have three equal channels and do not count, so axes and text in those
// shades leave the result false. The search stops at the first pixel whose channels differ.
bool hatFarbe(const QImage &bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return true;
        }
    return false;
}

int rotePunkte(const QImage &bild, const QRect &r)
{
    int n = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <= here:
    // a 9 x 9 field gives 81 pixels.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // White fails on green and blue, black fails on red, so only clearly reddish pixels
            // are counted.
            if (c.red() > 150 && c.green() < 150 && c.blue() < 150)
                ++n;
        }
    return n;
}

} // namespace

void TstKennlinien::abwTeilung_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("schritt");
    QTest::addColumn<int>("n");
    // Beispiele der Teilungsregel (Schritt 10 je angefangene 100, halbiert
    // bis mehr als drei Schritte)
    QTest::newRow("80") << 80.0 << 10.0 << 8;
    // Three hundreds are begun, so the step is 3 * 10 = 30, and 280 / 30 = 9.3 leaves 9 whole
    // steps.
    QTest::newRow("280") << 280.0 << 30.0 << 9;
    // Step 10 would give exactly 3 steps, which is not more than three, so it is halved to 5 and
    // gives 6.
    QTest::newRow("30") << 30.0 << 5.0 << 6;
    QTest::newRow("15") << 15.0 << 2.5 << 4;
    QTest::newRow("10") << 10.0 << 2.5 << 4;
    // unter 10: Schritte 1, 2, 2,5, 5 mal Zehnerpotenz, hoechstens 10 Schritte
    QTest::newRow("5") << 5.0 << 0.5 << 10;
    // Step 0.5 would give 19 steps, over the limit of 10, so 1 is taken, with 9 whole steps.
    QTest::newRow("9,9") << 9.9 << 1.0 << 9;
    // 0.025 would need 12 steps, so 0.05 with 6 steps is the finest one allowed.
    QTest::newRow("0,3") << 0.3 << 0.05 << 6;
    QTest::newRow("1e-9") << 1e-9 << 1e-10 << 10;
}

void TstKennlinien::abwTeilung()
{
    QFETCH(double, d);
    QFETCH(double, schritt);
    QFETCH(int, n);
    double s = 0;
    int k = 0;
    kennlAbwTeilung(d, &s, &k);
    // The tolerance is relative to the step. A fixed one of 1e-12 would accept an error of one
    // percent in the row with step 1e-10.
    QVERIFY2(std::abs(s - schritt) <= 1e-12 * schritt, qPrintable(QString::number(s)));
    QCOMPARE(k, n);
}

void TstKennlinien::rsSkalen_data()
{
    QTest::addColumn<bool>("druck");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("schritt");
    QTest::addColumn<double>("ende");
    // In every row the end is five steps. 10 already moves on to the scale up to 25, while 9.9
    // stays on the one up to 10, so the end of a scale is not reached by the value itself.
    QTest::newRow("Druck 10") << true << 10.0 << 5.0 << 25.0;
    QTest::newRow("Druck 9,9") << true << 9.9 << 2.0 << 10.0;
    QTest::newRow("Druck unter 5") << true << 4.0 << 1.0 << 5.0;
    // The scale stops growing at 2500, so a value of 1e9 lies far beyond its end.
    QTest::newRow("Druck riesig") << true << 1e9 << 500.0 << 2500.0;
    // NaN must fall back to the smallest scale, the same one that 4.0 gets. A comparison with NaN
    // is false, so reordering the conditions in the scale function can change this row.
    QTest::newRow("Druck NaN") << true << std::numeric_limits<double>::quiet_NaN() << 1.0 << 5.0;
    QTest::newRow("Menge 3000") << false << 3000.0 << 750.0 << 3750.0;
    QTest::newRow("Menge 0") << false << 0.0 << 5.0 << 25.0;
    QTest::newRow("Menge riesig") << false << 1e9 << 2500.0 << 12500.0;
}

void TstKennlinien::rsSkalen()
{
    QFETCH(bool, druck);
    QFETCH(double, wert);
    QFETCH(double, schritt);
    QFETCH(double, ende);
    double s = 0, e = 0;
    if (druck)
        kennlRSDruckSkala(wert, &s, &e);
    else
        kennlRSMengenSkala(wert, &s, &e);
    QCOMPARE(s, schritt);
    QCOMPARE(e, ende);
}

void TstKennlinien::nlvGruppen_data()
{
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<double>("dp");
    QTest::addColumn<double>("volumenstrom");   // m³/h bei 1,2 kg/m³
    // Hand gerechnet aus dp = a1 m + a2 m²
    QTest::newRow("Gruppe 1, 40 Pa") << 0 << 40.0 << 50.0;
    QTest::newRow("Gruppe 2, 40 Pa") << 1 << 40.0 << 100.0;
    QTest::newRow("Gruppe 6, 40 Pa") << 5 << 40.0 << 480.4;
    QTest::newRow("Gruppe 6, 2 Pa") << 5 << 2.0 << 75.3;
    QTest::newRow("Gruppe 1, 2 Pa") << 0 << 2.0 << 8.2;
}

void TstKennlinien::nlvGruppen()
{
    QFETCH(int, gruppe);
    QFETCH(double, dp);
    QFETCH(double, volumenstrom);
    const double v = Nebenluftvorrichtung::massenstrom(gruppe, dp) * 3600.0 / 1.2;
    // The expected values are rounded to one decimal place, so half a unit of that place is the
    // tolerance.
    QVERIFY2(std::abs(v - volumenstrom) < 0.05, qPrintable(QString::number(v)));
    // An index beyond the groups must give exactly 0 and not read past the coefficients. The check
    // does not depend on the row and simply runs with each.
    QCOMPARE(Nebenluftvorrichtung::massenstrom(7, 10.0), 0.0);
}

void TstKennlinien::nlvEmpfehlung_data()
{
    QTest::addColumn<double>("flaeche");
    QTest::addColumn<int>("gruppe");
    // The limits do not all behave alike: 0.016 and 0.050 still get the lower group, but 0.022,
    // 0.030 and 0.040 already the higher one. Using the same comparison throughout would break
    // some of these rows.
    QTest::newRow("0,016 noch Gruppe 1") << 0.016 << 0;
    QTest::newRow("0,02") << 0.02 << 1;
    QTest::newRow("0,022 schon ueber der Grenze") << 0.022 << 2;
    QTest::newRow("0,030 schon ueber der Grenze") << 0.030 << 3;
    QTest::newRow("0,040 schon ueber der Grenze") << 0.040 << 4;
    QTest::newRow("0,050 noch Gruppe 5") << 0.050 << 4;
    QTest::newRow("0,06") << 0.06 << 5;
}

void TstKennlinien::nlvEmpfehlung()
{
    QFETCH(double, flaeche);
    QFETCH(int, gruppe);
    QCOMPARE(Nebenluftvorrichtung::gruppeNachFlaeche(flaeche), gruppe);
    // die Empfehlung der Abgasberechnung bei gut gedaemmter Wand ist dieselbe
    QCOMPARE(Nebenluftvorrichtung::empfohleneGruppe(flaeche, 1.0), gruppe);
}

void TstKennlinien::abwZeichnen_data()
{
    QTest::addColumn<double>("minY");
    QTest::addColumn<double>("maxY");
    QTest::addColumn<QString>("punkte");
    QTest::addColumn<bool>("ergebnis");
    // Points are separated by #, each with x, y and a text divided by semicolons. The text may be
    // empty, as at the first point.
    const QString wand = "#0;65;#40;52;Putz#160;21;Beton#";
    QTest::newRow("Wand") << 10.0 << 90.0 << wand << true;
    QTest::newRow("leer") << 20.0 << 300.0 << QString() << true;
    QTest::newRow("y zwischen 0 und 10") << 0.0 << 7.0 << "#0;6;#50;3;Holz#" << true;
    QTest::newRow("y negativ") << -40.0 << -5.0 << "#0;-10;#80;-30;Schaum#" << true;
    QTest::newRow("y riesig") << -1e300 << 1e300 << wand << true;
    // The range is only 1e-12 wide, so steps added to values near 1 are close to the resolution of
    // a double. Here a loop over the scale could fail to advance.
    QTest::newRow("y winzig") << 1.0 << 1.0 + 1e-12 << wand << true;
    QTest::newRow("y leer") << 40.0 << 40.0 << wand << false;
    QTest::newRow("y unendlich") << 0.0 << std::numeric_limits<double>::infinity() << wand << false;
    // Letters, missing fields, an overflowing number and nan in the points must not make the
    // drawing fail: the axis range is valid, so true is expected.
    QTest::newRow("Unsinn im Text") << 0.0 << 100.0 << "#a;b;c#;;#1e999;nan;x###" << true;
}

void TstKennlinien::abwZeichnen()
{
    QFETCH(double, minY);
    QFETCH(double, maxY);
    QFETCH(QString, punkte);
    QFETCH(bool, ergebnis);
    KennlAbwDaten d;
    d.minX = 0;
    d.maxX = 200;
    d.minY = maxY;   // vertauscht: wird getauscht
    d.maxY = minY;
    d.punkte = punkte;
    d.xLevelAn = d.yLevelAn = true;
    d.xLevel = 100;
    // With an infinite maxY the level becomes infinite as well, so that row tests both at once.
    d.yLevel = (minY + maxY) / 2;
    QImage bild = leeresBild();
    // The painter is declared after the image and therefore destroyed first, even when a failing
    // QCOMPARE leaves the function early.
    QPainter p(&bild);
    QCOMPARE(zeichneKennlAbw(p, d), ergebnis);
    p.end();
    // The drawing puts swapped limits right in the caller's own data, so d is checked after the
    // call. Rejected or empty ranges are left out.
    if (ergebnis && minY != maxY)
        QVERIFY(d.minY < d.maxY);
    ablegen(bild, QStringLiteral("abw_") + QTest::currentDataTag());
}

// Eine V-foermige Kurve: die konvexe Huelle wuerde die Kerbe fuellen.
void TstKennlinien::abwNichtKonvex()
{
    KennlAbwDaten d;
    d.minX = 0;
    d.maxX = 100;
    d.minY = 0;
    d.maxY = 100;
    d.punkte = "#0;100;#50;10;#100;100;#";
    QImage bild = leeresBild(400, 300);
    double xf = 0, yf = 0;
    int x0 = 0, y0 = 0;
    {
        // The inner block ends the painter before the image is saved and its pixels are read.
        QPainter p(&bild);
        QVERIFY(zeichneKennlAbw(p, d, &xf, &yf));
        // Nullpunkt des Diagramms wie beim Zeichnen aus den Schriftmassen
        const QFontMetrics fm = p.fontMetrics();
        const QRect rS = fm.boundingRect(QStringLiteral("S m"));
        const QRect rA = fm.boundingRect(QStringLiteral("100"));
        const int hS = rS.bottom() - rS.top(), wA = rA.right() - rA.left(), hA = rA.bottom() - rA.top();
        // This repeats the margins used by the drawing, including the constant 11. If they change
        // there, they must change here too, or the fields below sample the wrong spot.
        x0 = hS + wA + 11;
        y0 = bild.height() - hA - hS - 11;
    }
    ablegen(bild, QStringLiteral("abw_v"));
    // Mitte der Kerbe (x 50, y 70) liegt ausserhalb, unten links (x 20, y 20) innerhalb
    auto feld = [&](double x, double y) {
        // Image rows count downwards, so y is subtracted from the origin while x is added.
        const int px = int(x0 + x * xf), py = int(y0 - y * yf);
        return QRect(px - 4, py - 4, 9, 9);
    };
    // At x 50 the curve is at 10, so y 70 is above it, though below the hull edge at 100. A single
    // red pixel here would mean the notch was filled.
    QCOMPARE(rotePunkte(bild, feld(50, 70)), 0);
    // At x 20 the curve is at 100 - 90 * 20 / 50 = 64, so y 20 is well inside the filled area.
    QVERIFY(rotePunkte(bild, feld(20, 20)) > 0);
}

void TstKennlinien::optZeichnen_data()
{
    QTest::addColumn<double>("dmin");
    QTest::addColumn<double>("dmax");
    QTest::addColumn<double>("hmin");
    QTest::addColumn<double>("hmax");
    QTest::addColumn<QString>("punkte");
    // The points run around the outline: along the lower edge from 0.13 to 0.3, then back along
    // the upper edge. Sorting them by the first number would destroy the band.
    QTest::newRow("Band") << 0.12 << 0.3 << 3.0 << 10.0
                          << "0.13;5#0.15;4#0.2;3.5#0.3;3#0.3;10#0.2;9#0.15;7#0.13;5.5#";
    QTest::newRow("leer") << 0.12 << 0.3 << 3.0 << 10.0 << QString();
    QTest::newRow("ein Querschnitt") << 0.2 << 0.2 << 3.0 << 10.0 << "0.2;4#0.2;8#";
    QTest::newRow("ein Punkt") << 0.2 << 0.2 << 6.0 << 6.0 << "0.2;6#0.2;6#";
    QTest::newRow("riesig") << -1e300 << 1e300 << 0.0 << 1e12 << "1e299;5e11#";
    QTest::newRow("Unsinn") << 0.1 << 0.2 << 1.0 << 2.0 << "x;y#;#nan;inf#";
}

void TstKennlinien::optZeichnen()
{
    KennlOptDaten d;
    QFETCH(double, dmin);
    QFETCH(double, dmax);
    QFETCH(double, hmin);
    QFETCH(double, hmax);
    QFETCH(QString, punkte);
    d.dmin = dmin;
    d.dmax = dmax;
    d.hmin = hmin;
    d.hmax = hmax;
    d.punkte = punkte;
    QImage bild = leeresBild(420, 320);
    QPainter p(&bild);
    const KennlOptGeometrie g = zeichneKennlOpt(p, d);
    p.end();
    ablegen(bild, QStringLiteral("opt_") + QTest::currentDataTag());
    // The tag is a plain char pointer. Wrapping it in QByteArray compares the text and not the
    // addresses.
    if (QByteArray(QTest::currentDataTag()) == "Band")
        QVERIFY(hatFarbe(bild));
    // Without a range in d there is nothing to spread out, so the plot area must shrink to at most
    // one unit of width.
    if (dmax <= dmin)
        QVERIFY(g.diagramm.width() <= 1);
}

void TstKennlinien::optZeigerWerte()
{
    KennlOptDaten d;
    QImage bild = leeresBild(420, 320);
    QPainter p(&bild);
    // The reverse conversion needs the geometry of this very drawing, so the diagram is drawn
    // first, here with the default data.
    const KennlOptGeometrie g = zeichneKennlOpt(p, d);
    double abm = 0, h = 0;
    QVERIFY(kennlOptWerte(d, g, g.diagramm.left(), g.diagramm.bottom(), &abm, &h));
    QCOMPARE(abm, d.dmin);
    QCOMPARE(h, d.hmin);
    // The opposite corner may miss the maximum slightly because of whole pixels, hence the margins
    // of 0.01 and 0.1.
    QVERIFY(kennlOptWerte(d, g, g.diagramm.right(), g.diagramm.top(), &abm, &h));
    QVERIFY(abm > d.dmax - 0.01 && h > d.hmax - 0.1);
    // One pixel left of the plot area must be refused rather than extrapolated.
    QVERIFY(!kennlOptWerte(d, g, g.diagramm.left() - 1, g.diagramm.bottom(), &abm, &h));
}

void TstKennlinien::rsZeichnen_data()
{
    QTest::addColumn<double>("menge");
    QTest::addColumn<double>("zugbedarf");
    QTest::addColumn<bool>("zweiSauger");
    QTest::newRow("Arbeitspunkt mit Saugern") << 120.0 << 18.0 << true;
    QTest::newRow("leer") << 0.0 << 0.0 << false;
    QTest::newRow("Zugueberschuss") << 120.0 << -5.0 << true;
    QTest::newRow("riesig") << 1e9 << 1e9 << true;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << std::numeric_limits<double>::quiet_NaN()
                         << true;
}

void TstKennlinien::rsZeichnen()
{
    QFETCH(double, menge);
    QFETCH(double, zugbedarf);
    QFETCH(bool, zweiSauger);
    RSAuslegung rs;
    rs.Abgasmenge = menge;
    rs.Zugbedarf = zugbedarf;
    rs.DichteVerhaeltnis = 0.6;
    if (zweiSauger) {
        Rauchsauger a;
        a.Hersteller = "A";
        a.Typ = "RS 160";
        a.Volmin = 20;
        a.Volmax = 400;
        a.D = 120;
        a.C = -0.1;
        a.B = -0.0004;
        rs.empfohlenerRauchsauger = a;
        // The second device differs from the first in Typ, Volmax and D; the other values are
        // carried over from a.
        a.Typ = "RS 250";
        a.Volmax = 700;
        a.D = 200;
        rs.gewaehlterRauchsauger = a;
    }
    QImage bild = leeresBild(450, 320);
    QPainter p(&bild);
    zeichneKennlRS(p, rs);
    p.end();
    ablegen(bild, QStringLiteral("rs_") + QTest::currentDataTag());
    // Colour is demanded only in the two rows with quantity 120. The empty, huge and NaN rows
    // merely have to return, and NaN == 120.0 is false, so that row is skipped by itself.
    if (zweiSauger && menge == 120.0)
        QVERIFY(hatFarbe(bild));
}

void TstKennlinien::nlvZeichnen_data()
{
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<double>("mNL");
    QTest::newRow("Gruppe 3 mit Arbeitspunkt") << 2 << true << 0.03;
    QTest::newRow("Gruppe 6 ohne") << 5 << false << 0.0;
    QTest::newRow("Arbeitspunkt ueber 500") << 0 << true << 1.0;
    // Index 9 and an infinite flow together: the drawing has to cope with both, and no colour is
    // expected.
    QTest::newRow("Gruppe ausserhalb") << 9 << true << std::numeric_limits<double>::infinity();
    QTest::newRow("Gruppe negativ") << -1 << false << 0.0;
}

void TstKennlinien::nlvZeichnen()
{
    QFETCH(int, gruppe);
    QFETCH(bool, aktiv);
    QFETCH(double, mNL);
    Nebenluftvorrichtung nlv;
    nlv.Aktiv = aktiv;
    nlv.mNL = mNL;
    nlv.a0 = 12.0;
    QImage bild = leeresBild(400, 300);
    QPainter p(&bild);
    zeichneKennlNLV(p, gruppe, nlv);
    p.end();
    ablegen(bild, QStringLiteral("nlv_") + QTest::currentDataTag());
    // Only indices 0 to 5 name a group, so 9 and -1 have to return without any demand on the
    // picture.
    if (gruppe >= 0 && gruppe < 6)
        QVERIFY(hatFarbe(bild));
}

// Fonts and text drawing need a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(TstKennlinien)
#include "tst_kennlinien.moc"
