// Rauchsauger: Einsatzbereich, Arbeitspunkt nach einem Lauf,
// Berichtsplatzhalter und Kennliniendiagramm
#include <QtTest>

#include <QGuiApplication>
#include <QImage>

#include <cmath>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "datensaetze/rauchsauger.h"
#include "testumgebung.h"

// Checks the Rauchsauger from the permitted use through the operating point to the report texts
// and the curve diagram. Most calculation tests put the results of a run into the process-wide
// Projekt by hand, call rauchsaugerArbeitspunkt() and compare with numbers worked out on paper;
// others let berechnung13384 do a real run on an example project. Report and diagram tests mostly
// need just an RSAuslegung with its fields set. The shared state is the Projekt, the Global object
// and the list of shown messages; init() resets the Projekt and the list, so tests do not build on
// each other.
class TstRauchsaugerAuslegung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void einsatzbereich_data();
    void einsatzbereich();
    void arbeitspunktVonHand();
    void drosselklappe_data();
    void drosselklappe();
    void einsetzbar_data();
    void einsetzbar();
    void zwanzigGradAnDerMuendung();
    void unpassenderSaugerBleibtUndWirdGemeldet();
    void offenerKaminMitGas();
    void berechnenMitSauger();
    void gescheiterterLaufLaesstArbeitspunktStehen();
    void beispielprojekt();

    void typPlatzhalter_data();
    void typPlatzhalter();
    void saugerPlatzhalter();
    void eignungsSatz();
    void berichtWerte();
    void drosselklappenBlock();
    void texteWerdenMaskiert();

    void achsen_data();
    void achsen();
    void bildWirdGeschrieben();
    void bildOhneAnlagenkennlinie();
    void bildOhneSaugerkennlinie();
    void bildMitUnsinnigenWerten();

private:
    // Supplies the directory that WIniDir points to and into which the diagram tests write their
    // pictures.
    TestUmgebung umgebung;
};

namespace {

// Collects what Meldung would have shown. The tests count the entries, so init() has to empty the
// list before each test function and each data row.
QStringList gezeigt;

// Stands in for the display and joins kind, title and text with '|', so a test can check kind and
// title together as a prefix.
void merke(Meldung::Art art, const QString &titel, const QString &text)
{
    gezeigt.append(QString::number(art) + QLatin1Char('|') + titel + QLatin1Char('|') + text);
}

// Absolute tolerance, limit included. If a value is NaN the comparison is false, so a NaN result
// fails the test.
bool nahe(double ist, double soll, double tol)
{
    return std::fabs(ist - soll) <= tol;
}

// A macro, so that a failed check leaves the calling test function and is reported at its line,
// with the expression and twelve digits. Both values appear twice in it, so pass expressions
// without side effects.
#define NAHE(ist, soll, tol)                                                                       \
    QVERIFY2(nahe((ist), (soll), (tol)),                                                           \
             qPrintable(QStringLiteral(#ist " = %1, soll %2").arg((ist), 0, 'g', 12).arg((soll), 0, 'g', 12)))

// Ein Sauger mit einer Kennlinie, die sich von Hand nachrechnen laesst:
// p(V) = 1e-7 V³ - 5e-4 V² - 0,01 V + 100 (Pa, V in m³/h, Abgas 20 °C)
Rauchsauger sauger()
{
    Rauchsauger r;
    r.Hersteller = QStringLiteral("Zugtechnik");
    r.Typ = QStringLiteral("RS 200");
    r.Zusatz = QStringLiteral("EC");
    r.Volmin = 50;
    r.Volmax = 400;
    r.A = 1e-7;
    r.B = -5e-4;
    r.C = -0.01;
    r.D = 100;
    // Matches Brennstoff 11 in laufVonHand(). Tests for a mismatch change either this value or the
    // fuel.
    r.Einsatz = 1;      // feste Brennstoffe
    // Differs from the default -1, so a Rauchsauger that was silently replaced can be recognised.
    r.Id = 17;
    return r;
}

// Ergebnisse eines Laufs, von Hand gesetzt: Holzfeuerung, Standorthoehe 0
// (pL = 97000 Pa), R = 300 J/(kg K), Mab = 0,0485 kg/s,
// tob = 126,85 °C (400 K), PZ - PZe = -12,5 Pa.
//
// Von Hand: rho = 97000 / (400 · 300) = 0,808333 kg/m³;
// Abgasmenge = 0,0485 · 3600 / 0,808333 = 174,6 / 0,808333 = 216,0 m³/h;
// DichteVerhaeltnis = 293,15 / 400 = 0,732875; Zugbedarf = 12,5 Pa;
// p(216) = 1,0077696 - 23,328 - 2,16 + 100 = 75,5197696 Pa;
// Foerderdruck = 75,5197696 · 0,732875 = 55,3465511 Pa.
void laufVonHand()
{
    // Works on the process-wide Projekt, because rauchsaugerArbeitspunkt() is handed only the
    // RSAuslegung and takes temperatures, flows and areas from there.
    Projekt *p = Projekt::instanz();
    // Has to come first, since it would wipe the values set below. For the same reason tests
    // change single values only after calling laufVonHand().
    p->zuruecksetzen();
    p->typ = Projekt::TypDatenbank;
    p->umgebung.GeoHoehe = 0.0;
    Feuerstaette &fst = p->feuerstaette;
    fst.Brennstoff = 11;
    fst.gaskonstanteAmStutzen = 300.0;
    fst.Mab = 0.0485;
    // 600 K. It matters only without a connecting piece, when the throttle flap is calculated with
    // the stub and its 0.03 m².
    fst.Tab = 326.85;
    fst.FlaecheStutzen = 0.03;
    p->schornstein.tob = 126.85;
    // 350 K at the inner wall of the mouth; with the 500 K of the connecting piece below, the flap
    // calculation gives round numbers.
    p->schornstein.tiob = 76.85;
    // Negative means that draught is missing; the sign is turned for Zugbedarf, which becomes
    // +12.5 Pa.
    p->schornstein.PZMinusPZe = -12.5;
    p->anzVSAbsch = 1;
    p->vsAbschnitte[0].Flaeche = 0.02;
    p->vsAbschnitte[0].gas[0].t_mitt = 226.85;
    p->anzSchAbsch = 1;
    p->schAbschnitte[0].Flaeche = 0.04;
    p->vorhandenRS = true;
    // A new object, so DrosselKlappe is off and ZugVerlust is 25 again, whatever an earlier test
    // left behind.
    p->rsAuslegung = RSAuslegung();
    p->rsAuslegung.gewaehlterRauchsauger = sauger();
}

// Kept as a product: the rounded 55.3465511 is about 5e-8 too small, which would blur the row
// "Druck genau" in einsetzbar_data().
const double foerderdruckVonHand = 75.5197696 * 0.732875;

// Masks the alpha byte and wants the exact colour, so blended pixels at the edge of a line do not
// count.
bool istFarbe(QRgb px, Qt::GlobalColor farbe)
{
    return (px & 0xffffff) == (QColor(farbe).rgb() & 0xffffff);
}

// Pixel der Farbe rechts der Legendenmuster (x > 22), also im Diagramm
int zaehleFarbe(const QImage &bild, Qt::GlobalColor farbe)
{
    // Leaves out x < 22, because the legend samples at x 5 to 20 would count as a curve even when
    // none is drawn.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 22; x < bild.width(); ++x)
            if (istFarbe(bild.pixel(x, y), farbe))
                ++n;
    return n;
}

} // namespace

void TstRauchsaugerAuslegung::initTestCase()
{
    // The calculation and Projekt rely on this global object, so it has to exist before the first
    // test.
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WIniDir = umgebung.pfad();
    // From here on messages land in the list, where tests can count them, and no window is needed.
    Meldung::setzeAnzeige(merke);
}

void TstRauchsaugerAuslegung::cleanupTestCase()
{
    // Takes merke() out again, so nothing is added to the list after the last test.
    Meldung::setzeAnzeige(nullptr);
}

void TstRauchsaugerAuslegung::init()
{
    // QtTest calls this before each data row as well, so the rows of a table do not influence each
    // other through the process-wide Projekt.
    Projekt::instanz()->zuruecksetzen();
    gezeigt.clear();
}

// --- Einsatzbereich --------------------------------

void TstRauchsaugerAuslegung::einsatzbereich_data()
{
    // The rows probe the edges of the fuel ranges: 6 and 16 are still accepted, while 7, 10, -1
    // and 17 are refused. Einsatz 99 fits gas, oil and solid fuels but does not help with a fuel
    // outside these ranges.
    QTest::addColumn<int>("brennstoff");
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("einsatz");
    QTest::addColumn<bool>("zugelassen");

    const int db = Projekt::TypDatenbank;
    const int ok = Projekt::TypOffenerKamin;
    QTest::newRow("Erdgas, Geraet, 2") << 0 << db << 2 << true;
    QTest::newRow("Heizoel, Geraet, 11") << 6 << db << 11 << true;
    QTest::newRow("Gas, Geraet, 99") << 3 << db << 99 << true;
    QTest::newRow("Gas, Geraet, 4 nicht") << 0 << db << 4 << false;
    QTest::newRow("Gas, Geraet, 1 nicht") << 0 << db << 1 << false;
    QTest::newRow("Gas, offener Kamin, 4") << 0 << ok << 4 << true;
    QTest::newRow("Gas, offener Kamin, 99") << 2 << ok << 99 << true;
    // The same Einsatz 2 is accepted for gas at an ordinary appliance, so for gas the project type
    // decides too. Solid fuels accept 1 at an appliance and 9 at an open fireplace.
    QTest::newRow("Gas, offener Kamin, 2 nicht") << 0 << ok << 2 << false;
    QTest::newRow("Holz, Geraet, 1") << 11 << db << 1 << true;
    QTest::newRow("Holz, offener Kamin, 9") << 11 << ok << 9 << true;
    QTest::newRow("Kohle 16, 99") << 16 << db << 99 << true;
    QTest::newRow("Holz, Geraet, 2 nicht") << 11 << db << 2 << false;
    QTest::newRow("Holz, 0 nicht") << 11 << db << 0 << false;
    QTest::newRow("Brennstoff 7, 99 nicht") << 7 << db << 99 << false;
    QTest::newRow("Brennstoff 10, 1 nicht") << 10 << db << 1 << false;
    QTest::newRow("Brennstoff -1 nicht") << -1 << db << 99 << false;
    QTest::newRow("Brennstoff 17 nicht") << 17 << db << 99 << false;
}

void TstRauchsaugerAuslegung::einsatzbereich()
{
    QFETCH(int, brennstoff);
    QFETCH(int, typ);
    QFETCH(int, einsatz);
    QFETCH(bool, zugelassen);
    QCOMPARE(rauchsaugerZugelassen(brennstoff, typ, einsatz), zugelassen);
}

// --- Arbeitspunkt --------------------------------------------------------

void TstRauchsaugerAuslegung::arbeitspunktVonHand()
{
    laufVonHand();
    Projekt *p = Projekt::instanz();
    // Checks the premise first: all numbers worked out by hand start from 97000 Pa, and a
    // different pressure would make every later failure misleading.
    NAHE(p->umgebung.luftdruck(), 97000.0, 1e-9);
    RSAuslegung &rs = p->rsAuslegung;
    // Gets the RSAuslegung of the project itself by reference and writes the results into it.
    rauchsaugerArbeitspunkt(rs);

    NAHE(rs.Abgastemp, 126.85, 1e-12);
    NAHE(rs.Abgasmenge, 216.0, 1e-9);
    NAHE(rs.DichteVerhaeltnis, 0.732875, 1e-12);
    NAHE(rs.Zugbedarf, 12.5, 1e-12);
    NAHE(rs.Foerderdruck, foerderdruckVonHand, 1e-9);
    // Compares with the plain number as well, so a slip in the constant foerderdruckVonHand would
    // also be noticed.
    NAHE(rs.Foerderdruck, 55.3465511, 1e-6);
    // Both limits hold: 216 m³/h is below Volmax 400, and 55.35 Pa is more than the 12.5 Pa
    // needed.
    QVERIFY(rs.Einsetzbar);
    QVERIFY(p->vorhandenRS);
    QVERIFY(gezeigt.isEmpty());
}

void TstRauchsaugerAuslegung::drosselklappe_data()
{
    // The flap adds v · ZugVerlust to the 12.5 Pa that are missing anyway, for example 0.35 · 25 =
    // 8.75. With A_n = 0 the formula would divide by zero; v = 1 then charges the full loss, 12.5
    // + 25 = 37.5.
    QTest::addColumn<int>("anzVS");
    QTest::addColumn<double>("An");
    QTest::addColumn<double>("zugbedarf");

    // v = ((tiob + 273,15) · A_1) / (A_n · (t_1 + 273,15)), ZugVerlust 25 Pa
    // mit Verbindungsstueck: v = 350 · 0,02 / (0,04 · 500) = 0,35 -> 12,5 + 8,75
    QTest::newRow("mit Verbindungsstueck") << 1 << 0.04 << 21.25;
    // ohne: Stutzen 0,03 m², Tab 600 K: v = 350 · 0,03 / (0,04 · 600) = 0,4375
    QTest::newRow("ohne Verbindungsstueck, Stutzen") << 0 << 0.04 << 12.5 + 10.9375;
    // A_n = 0: v = 1
    QTest::newRow("Muendung ohne Flaeche") << 1 << 0.0 << 37.5;
}

void TstRauchsaugerAuslegung::drosselklappe()
{
    QFETCH(int, anzVS);
    QFETCH(double, An);
    QFETCH(double, zugbedarf);
    laufVonHand();
    Projekt *p = Projekt::instanz();
    p->anzVSAbsch = anzVS;
    // Area of the mouth, taken from the topmost section; the project has just one here.
    p->schAbschnitte[0].Flaeche = An;
    RSAuslegung &rs = p->rsAuslegung;
    rs.DrosselKlappe = true;
    // The table is calculated with 25 Pa, so a changed default should fail here and not in the
    // results.
    QCOMPARE(rs.ZugVerlust, 25.0);
    rauchsaugerArbeitspunkt(rs);
    NAHE(rs.Zugbedarf, zugbedarf, 1e-9);
    // The flap raises the demand only; what the Rauchsauger delivers stays the same as without it.
    NAHE(rs.Foerderdruck, foerderdruckVonHand, 1e-9);
    // 55.35 Pa covers all three demands of the table, the largest being 37.5 Pa, so the flag is
    // true in each row.
    QCOMPARE(rs.Einsetzbar, foerderdruckVonHand >= zugbedarf);
}

void TstRauchsaugerAuslegung::einsetzbar_data()
{
    // Three conditions have to hold together: Abgasmenge up to Volmax, Foerderdruck at least
    // Zugbedarf, and Zugbedarf not negative. The rows sit on and beyond each limit.
    QTest::addColumn<double>("pzMinusPze");
    QTest::addColumn<double>("volmax");
    QTest::addColumn<bool>("einsetzbar");

    QTest::newRow("Druck reicht") << -12.5 << 400.0 << true;
    QTest::newRow("Volmax genau getroffen") << -12.5 << 216.0 << true;
    QTest::newRow("ueber Volmax") << -12.5 << 200.0 << false;
    // Demand 60 Pa against 55.35 Pa delivered.
    QTest::newRow("Druck reicht nicht") << -60.0 << 400.0 << false;
    // Demand and delivery are the same number, so this row holds only as long as the limit itself
    // counts as sufficient.
    QTest::newRow("Druck genau") << -foerderdruckVonHand << 400.0 << true;
    // Der Schornstein zieht ohne Sauger: Zugbedarf -3 Pa, nicht einsetzbar
    QTest::newRow("Zugbedarf negativ") << 3.0 << 400.0 << false;
    // Zero still counts as usable, in contrast to the -3 Pa of the row before.
    QTest::newRow("Zugbedarf null") << 0.0 << 400.0 << true;
}

void TstRauchsaugerAuslegung::einsetzbar()
{
    QFETCH(double, pzMinusPze);
    QFETCH(double, volmax);
    QFETCH(bool, einsetzbar);
    laufVonHand();
    Projekt *p = Projekt::instanz();
    // Changes only the pressure; the flow stays at 216 m³/h and the delivered pressure at 55.35
    // Pa, so each row isolates one condition.
    p->schornstein.PZMinusPZe = pzMinusPze;
    p->rsAuslegung.gewaehlterRauchsauger.Volmax = volmax;
    rauchsaugerArbeitspunkt(p->rsAuslegung);
    QCOMPARE(p->rsAuslegung.Einsetzbar, einsetzbar);
}

void TstRauchsaugerAuslegung::zwanzigGradAnDerMuendung()
{
    // 20 °C an der Muendung: Dichteverhaeltnis 1, Kennlinie unveraendert.
    // V = 0,0485 · 3600 · 293,15 · 300 / 97000 = 158,301 m³/h
    laufVonHand();
    Projekt *p = Projekt::instanz();
    // 20 + 273.15 = 293.15 K is the reference temperature of the curve, so the ratio 293.15 /
    // 293.15 is 1.
    p->schornstein.tob = 20.0;
    RSAuslegung &rs = p->rsAuslegung;
    rauchsaugerArbeitspunkt(rs);
    NAHE(rs.DichteVerhaeltnis, 1.0, 1e-12);
    NAHE(rs.Abgasmenge, 158.301, 1e-9);
    const double V = 158.301;
    // Writes the curve out again without a density factor; a factor applied twice or wrongly would
    // show here only if it differs from 1.
    NAHE(rs.Foerderdruck, 1e-7 * V * V * V - 5e-4 * V * V - 0.01 * V + 100.0, 1e-9);
    NAHE(rs.Foerderdruck, 86.2840764, 1e-6);
}

void TstRauchsaugerAuslegung::unpassenderSaugerBleibtUndWirdGemeldet()
{
    // Holzfeuerung mit einem Sauger fuer Gas und Oel (Einsatz 2): er bleibt
    // im Projekt (nicht still entfernt), gilt als nicht
    // einsetzbar (obwohl der Druck reichte) und wird gemeldet.
    laufVonHand();
    Projekt *p = Projekt::instanz();
    RSAuslegung &rs = p->rsAuslegung;
    rs.gewaehlterRauchsauger.Einsatz = 2;
    // Set to true beforehand, so the check below proves that the call clears the flag and does not
    // merely leave it alone.
    rs.Einsetzbar = true;
    rauchsaugerArbeitspunkt(rs);

    // From here on: the choice itself must be untouched. Removing it would change the user's
    // project without a word.
    QVERIFY(p->vorhandenRS);
    QCOMPARE(rs.gewaehlterRauchsauger.Hersteller, QStringLiteral("Zugtechnik"));
    QCOMPARE(rs.gewaehlterRauchsauger.Typ, QStringLiteral("RS 200"));
    QCOMPARE(rs.gewaehlterRauchsauger.Id, 17);
    QCOMPARE(rs.gewaehlterRauchsauger.Einsatz, 2);
    QVERIFY(!rs.Einsetzbar);
    // Der Arbeitspunkt ist trotzdem der dieses Laufs
    NAHE(rs.Abgasmenge, 216.0, 1e-9);
    NAHE(rs.Foerderdruck, foerderdruckVonHand, 1e-9);

    // Exactly one message per call, not one for each condition that fails.
    QCOMPARE(gezeigt.size(), 1);
    // Prefix in the form that merke() builds: kind, title, then the text.
    QVERIFY(gezeigt.first().startsWith(QString::number(Meldung::Warnung) + QStringLiteral("|Rauchsauger|")));
    // Hersteller und Typ in Anfuehrungszeichen, die Latin-1 hat, der
    // Einsatzbereich in Worten statt seiner Nummer
    QVERIFY(gezeigt.first().contains(QStringLiteral("»Zugtechnik RS 200 (EC)«")));
    QVERIFY(gezeigt.first().contains(QStringLiteral("(Einsatzbereich: Gas- und Ölfeuerstätten)")));
    QVERIFY(gezeigt.first().contains(QStringLiteral("NICHT einsetzbar")));

    // Der Sauger wird weiter gespeichert, als nicht einsetzbar
    const QString text = p->alsText();
    // The section opens with the lines of the chosen Rauchsauger, so it is still there after
    // saving.
    QVERIFY(text.contains(QStringLiteral("<RSA>\nHersteller=Zugtechnik\nTyp=RS 200\n")));
    QVERIFY(text.contains(QStringLiteral("\nEinsetzbar=0\n")));

    // Der Bericht sagt es auch
    QString bericht = QStringLiteral("%RSGText%");
    // The second argument is true, yet the sentence says it is not usable: Einsetzbar decides
    // first.
    rs.berichtText(bericht, true);
    QCOMPARE(bericht, QStringLiteral("Der gewählte Rauchsauger 'Zugtechnik,RS 200 (EC)' ist NICHT einsetzbar!"));
}

void TstRauchsaugerAuslegung::offenerKaminMitGas()
{
    laufVonHand();
    Projekt *p = Projekt::instanz();
    p->feuerstaette.Brennstoff = 0;
    // For gas, Einsatz 4 is permitted only at an open fireplace, so the project type alone tips
    // the result in this test.
    p->rsAuslegung.gewaehlterRauchsauger.Einsatz = 4;
    p->typ = Projekt::TypOffenerKamin;
    rauchsaugerArbeitspunkt(p->rsAuslegung);
    QVERIFY(p->rsAuslegung.Einsetzbar);
    QVERIFY(gezeigt.isEmpty());

    // Derselbe Sauger an einem Gasgeraet einer anderen Art
    p->typ = Projekt::TypDatenbank;
    // Same flow and same pressure as before, so only the changed type can clear the flag. The
    // first call reported nothing, hence one message in total below.
    rauchsaugerArbeitspunkt(p->rsAuslegung);
    QVERIFY(!p->rsAuslegung.Einsetzbar);
    QVERIFY(p->vorhandenRS);
    QCOMPARE(gezeigt.size(), 1);
}

void TstRauchsaugerAuslegung::berechnenMitSauger()
{
    // Das Beispiel Kaminofen (Holz) mit einem Sauger fuer feste Brennstoffe:
    // nach dem Lauf traegt die Auslegung die Werte an der Muendung.
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler),
             qPrintable(fehler));
    p->vorhandenRS = true;
    // Replaces whatever the file brought along; the results checked below can only come from this
    // run.
    p->rsAuslegung = RSAuslegung();
    p->rsAuslegung.gewaehlterRauchsauger = sauger();
    // The run itself has to update the operating point at its end; rauchsaugerArbeitspunkt() is
    // not called here.
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));

    const Schornstein &sch = p->schornstein;
    const Feuerstaette &fst = p->feuerstaette;
    const RSAuslegung &rs = p->rsAuslegung;
    QCOMPARE(rs.Abgastemp, sch.tob);
    QCOMPARE(rs.Zugbedarf, -sch.PZMinusPZe);
    // The density is worked out again from the values of the run, because an example project has
    // no numbers calculated by hand.
    const double rho = p->umgebung.luftdruck() / ((sch.tob + 273.15) * fst.gaskonstanteAmStutzen);
    NAHE(rs.Abgasmenge, fst.Mab * 3600.0 / rho, 1e-9);
    NAHE(rs.DichteVerhaeltnis, 293.15 / (sch.tob + 273.15), 1e-12);
    const double V = rs.Abgasmenge;
    NAHE(rs.Foerderdruck, (1e-7 * V * V * V - 5e-4 * V * V - 0.01 * V + 100.0) * rs.DichteVerhaeltnis, 1e-9);
    // Builds the expected flag from the same three conditions. 400 is the Volmax from sauger(),
    // and the type of Rauchsauger fits the wood fire.
    QCOMPARE(rs.Einsetzbar, V <= 400.0 && rs.Foerderdruck >= rs.Zugbedarf && rs.Zugbedarf >= 0.0);
    QVERIFY(p->vorhandenRS);
}

void TstRauchsaugerAuslegung::gescheiterterLaufLaesstArbeitspunktStehen()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    p->vorhandenRS = true;
    p->rsAuslegung.gewaehlterRauchsauger = sauger();
    // A temperature no run can produce, below absolute zero, so any write to the field would be
    // noticed.
    p->rsAuslegung.Abgastemp = -999.0;
    p->rsAuslegung.Einsetzbar = true;
    // The input check refuses a connecting piece of zero length, so the run ends before there are
    // results.
    p->vsAbschnitte[0].Laenge = 0.0;     // Eingabefehler
    QVERIFY(!berechnung13384.berechnen(0));
    QVERIFY(!p->fehlerListe.isEmpty());
    // Old values stay as they are when a run fails; they are neither cleared nor half overwritten.
    QCOMPARE(p->rsAuslegung.Abgastemp, -999.0);
    QVERIFY(p->rsAuslegung.Einsetzbar);
}

void TstRauchsaugerAuslegung::beispielprojekt()
{
    // examples/rauchsauger.zef: Kachelofeneinsatz an einem zu niedrigen
    // Schornstein; ohne Sauger fehlt Zug, der gewaehlte Sauger reicht.
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/rauchsauger.zef"), &fehler), qPrintable(fehler));
    QVERIFY(p->vorhandenRS);
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.Typ, QStringLiteral("RS 250"));
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    const RSAuslegung &rs = p->rsAuslegung;
    // Only for the test log, so a later failure can be judged by the numbers; nothing is checked
    // here.
    qInfo() << "PZ-PZe" << p->schornstein.PZMinusPZe << "tob" << rs.Abgastemp << "V" << rs.Abgasmenge
            << "Zugbedarf" << rs.Zugbedarf << "Foerderdruck" << rs.Foerderdruck;
    // The premise of the example: if the chimney drew enough by itself, the checks below would say
    // nothing about the Rauchsauger.
    QVERIFY(p->schornstein.PZMinusPZe < 0.0);
    QVERIFY(rs.Zugbedarf > 0.0);
    QVERIFY(rs.Foerderdruck >= rs.Zugbedarf);
    QVERIFY(rs.Einsetzbar);
    QVERIFY(gezeigt.isEmpty());
}

// --- Berichtsplatzhalter -------------------------------------

void TstRauchsaugerAuslegung::typPlatzhalter_data()
{
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("erwartet");
    // The marker appears twice, so every occurrence has to be replaced. Without Zusatz the blank
    // and the brackets disappear too.
    QTest::newRow("mit Zusatz") << "EC" << "Typ: RS 200 (EC), RS 200 (EC)";
    QTest::newRow("ohne Zusatz") << "" << "Typ: RS 200, RS 200";
}

void TstRauchsaugerAuslegung::typPlatzhalter()
{
    QFETCH(QString, zusatz);
    QFETCH(QString, erwartet);
    Rauchsauger r = sauger();
    r.Zusatz = zusatz;
    QString text = QStringLiteral("Typ: %RSGTyp%, %RSGTyp%");
    // Replaces only the type marker within the text passed in; ersetzePlatzhalter() also handles
    // maker and Volmax.
    r.ersetzeTypPlatzhalter(text);
    QCOMPARE(text, erwartet);

    // Gross-/Kleinschreibung zaehlt; die anderen Marken bleiben
    text = QStringLiteral("%rsgtyp% %RSGHersteller%");
    r.ersetzeTypPlatzhalter(text);
    QCOMPARE(text, QStringLiteral("%rsgtyp% %RSGHersteller%"));
}

void TstRauchsaugerAuslegung::saugerPlatzhalter()
{
    Rauchsauger r = sauger();
    QString text = QStringLiteral("%RSGHersteller% %RSGTyp% bis %RSMaxVolumenstrom% m³/h");
    r.ersetzePlatzhalter(text);
    // Volmax 400 appears without decimals: trailing zeros are dropped, and 123.456 below is
    // rounded to 123,46.
    QCOMPARE(text, QStringLiteral("Zugtechnik RS 200 (EC) bis 400 m³/h"));

    // 0 bis 2 Nachkommastellen mit Komma
    r.Volmax = 950.5;
    text = QStringLiteral("%RSMaxVolumenstrom%");
    r.ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("950,5"));
    r.Volmax = 123.456;
    text = QStringLiteral("%RSMaxVolumenstrom%");
    r.ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("123,46"));
}

void TstRauchsaugerAuslegung::eignungsSatz()
{
    RSAuslegung rs;
    rs.gewaehlterRauchsauger = sauger();
    // Set by hand; the sentence depends on the stored flag and no operating point is calculated
    // here.
    rs.Einsetzbar = true;
    QString text = QStringLiteral("[%RSGTyp%] %RSGText%");
    rs.berichtText(text, true);
    QCOMPARE(text, QStringLiteral("[RS 200 (EC)] Nach Herstellerangaben ist bei Einbau eines Rauchsaugers "
                                  "Typ 'Zugtechnik,RS 200 (EC)' die Funktionssicherheit der Abgasanlage "
                                  "gewährleistet!"));

    // Die Funktionssicherheit der ganzen Anlage nennt das Urteil nur, wenn
    // jeder andere Nachweis des Dokuments haelt
    text = QStringLiteral("%RSGUrteil%");
    rs.berichtText(text, true);
    QCOMPARE(text, QStringLiteral("einsetzbar; die Funktionssicherheit der Abgasanlage ist damit gewährleistet"));
    text = QStringLiteral("%RSGUrteil%");
    // False says that another proof of the document failed, so the sentence may vouch for the
    // pressure condition only.
    rs.berichtText(text, false);
    QVERIFY2(text.startsWith(QStringLiteral("einsetzbar; die Druckbedingung ist damit erfüllt"))
                 && !text.contains(QStringLiteral("gewährleistet")),
             qPrintable(text));

    rs.Einsetzbar = false;
    // An empty Zusatz must also leave no empty brackets in the sentence.
    rs.gewaehlterRauchsauger.Zusatz.clear();
    text = QStringLiteral("%RSGText%");
    rs.berichtText(text, true);
    QCOMPARE(text, QStringLiteral("Der gewählte Rauchsauger 'Zugtechnik,RS 200' ist NICHT einsetzbar!"));
}

void TstRauchsaugerAuslegung::berichtWerte()
{
    RSAuslegung rs;
    rs.gewaehlterRauchsauger = sauger();
    rs.Abgastemp = 126.84;
    rs.Abgasmenge = 216.0;
    rs.Zugbedarf = 12.5;
    rs.Foerderdruck = 55.3465511;
    rs.Einsetzbar = true;
    QString text = QStringLiteral(
        "%RSGHersteller%|%RSGTyp%|%RSMaxVolumenstrom%|%RSAbgastemp%|%RSAbgasmenge%|%RSZugbedarf%|"
        "%RSFoerderdruck%|%RSGText%");
    // Fills all markers of the Rauchsauger in one call, including the sentence. The flow limit
    // stays "400", whereas 12.5 Pa becomes "12,50".
    rs.berichtWerte(text, true);
    // Menge mit einer, Druecke mit zwei Stellen wie Diagramm und Ergebnis
    QCOMPARE(text, QStringLiteral("Zugtechnik|RS 200 (EC)|400|126,8|216,0|12,50|55,35|Nach Herstellerangaben "
                                  "ist bei Einbau eines Rauchsaugers Typ 'Zugtechnik,RS 200 (EC)' die "
                                  "Funktionssicherheit der Abgasanlage gewährleistet!"));
}

void TstRauchsaugerAuslegung::drosselklappenBlock()
{
    // The same marker stands before and after the block. Without a flap everything between goes as
    // well, with a flap only the two markers go. The block contains a line break, so the search
    // must reach across lines.
    const QString vorlage = QStringLiteral(
        "<p>Zugbedarf %RSZugbedarf% Pa</p>\n%DrosselklappePruefen%<p>Drosselklappe\n"
        "Verlust %RSDrosselKlappe% Pa</p>\n%DrosselklappePruefen%<p>Ende</p>");
    RSAuslegung rs;
    rs.gewaehlterRauchsauger = sauger();
    rs.Zugbedarf = 21.25;

    // A copy, because berichtWerte() changes its argument and the template is needed a second
    // time.
    QString ohne = vorlage;
    rs.berichtWerte(ohne, true);
    QCOMPARE(ohne, QStringLiteral("<p>Zugbedarf 21,25 Pa</p>\n<p>Ende</p>"));

    rs.DrosselKlappe = true;
    // 12.345 tests the rounding to two decimals; the expected text has 12,35.
    rs.ZugVerlust = 12.345;
    QString mit = vorlage;
    rs.berichtWerte(mit, true);
    QCOMPARE(mit, QStringLiteral("<p>Zugbedarf 21,25 Pa</p>\n<p>Drosselklappe\nVerlust 12,35 Pa</p>\n"
                                 "<p>Ende</p>"));
}

void TstRauchsaugerAuslegung::texteWerdenMaskiert()
{
    // Hersteller- und Typtexte kommen aus der Datenbank oder von Hand in
    // einen HTML-Ausdruck: maskiert, und ein Text, der wie ein Platzhalter
    // aussieht, wird nicht noch einmal ersetzt.
    RSAuslegung rs;
    rs.gewaehlterRauchsauger.Hersteller = QStringLiteral("Müller & Söhne <b>");
    // If the markers were replaced one after the other over the whole text, this type would turn
    // into the maker's name.
    rs.gewaehlterRauchsauger.Typ = QStringLiteral("%RSGHersteller%");
    rs.gewaehlterRauchsauger.Zusatz = QStringLiteral("\"x\"");
    QString text = QStringLiteral("%RSGTyp%/%RSGHersteller%/%RSGText%");
    rs.berichtWerte(text, true);
    QCOMPARE(text, QStringLiteral("%RSGHersteller% (&quot;x&quot;)/Müller &amp; Söhne &lt;b&gt;/Der gewählte "
                                  "Rauchsauger 'Müller &amp; Söhne &lt;b&gt;,%RSGHersteller% (&quot;x&quot;)' "
                                  "ist NICHT einsetzbar!"));

    // The same values through the other two entry points, since each of them replaces markers on
    // its own account.
    text = QStringLiteral("%RSGTyp% %RSGText%");
    rs.berichtText(text, true);
    // The maker's "<b>" is part of the sentence, so a raw '<' would mean that masking was left
    // out.
    QVERIFY(!text.contains(QLatin1Char('<')));
    QVERIFY(text.startsWith(QStringLiteral("%RSGHersteller% (&quot;x&quot;) Der")));

    text = QStringLiteral("%RSGTyp%");
    rs.gewaehlterRauchsauger.ersetzeTypPlatzhalter(text);
    QCOMPARE(text, QStringLiteral("%RSGHersteller% (&quot;x&quot;)"));
}

// --- Diagramm -------------------------------------------------------------

void TstRauchsaugerAuslegung::achsen_data()
{
    // Each axis ends after five steps. For a target of 180 a step of 25 reaches only 125, so 50 is
    // taken and the axis ends at 250. For 1.05 a step of 0.2 ends at 1.0, just short, so it
    // becomes 0.25 and 1.25.
    QTest::addColumn<double>("zugbedarf");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("abgasmenge");
    QTest::addColumn<double>("volmax");
    QTest::addColumn<double>("pEnde");
    QTest::addColumn<double>("pSchritt");
    QTest::addColumn<double>("vEnde");
    QTest::addColumn<double>("vSchritt");

    // Dichteverhaeltnis 0,5 und ein Sauger mit A = B = C = 0: er liefert
    // ueberall D/2. Von Hand: die Mengenachse reicht bis zum doppelten
    // Arbeitspunkt, die Druckachse bis max(1,5 Zugbedarf, 1,2 D/2); der
    // Schritt ist die kleinste Stufe 1, 2, 2,5, 5 mal 10^k mit 5 Schritten
    // ueber dem Ziel.
    // 2 * 900 = 1800: 250 (1250) reicht nicht, 500 (2500); max(180, 60) = 180: 50 (250)
    QTest::newRow("Arbeitspunkt 900 m³/h") << 120.0 << 100.0 << 900.0 << 500.0 << 250.0 << 50.0 << 2500.0 << 500.0;
    // 200 m³/h: 50 (250); max(15, 12) = 15: 5 (25)
    QTest::newRow("klein") << 10.0 << 20.0 << 100.0 << 200.0 << 25.0 << 5.0 << 250.0 << 50.0;
    // max(15, 1,2 * 150 = 180): 50 (250)
    QTest::newRow("Sauger bestimmt Druck") << 10.0 << 300.0 << 100.0 << 250.0 << 250.0 << 50.0 << 250.0 << 50.0;
    // Arbeitspunkt 22 m³/h mit 0,7 Pa: 44 m³/h: 10 (50); 1,05 Pa: 0,25 (1,25)
    QTest::newRow("kleiner Arbeitspunkt") << 0.7 << 0.0 << 22.0 << 0.0 << 1.25 << 0.25 << 50.0 << 10.0;
    // 40000 m³/h: 10000 (50000); 7500 Pa: 2000 (10000)
    QTest::newRow("sehr gross") << 5000.0 << 0.0 << 20000.0 << 0.0 << 10000.0 << 2000.0 << 50000.0 << 10000.0;
    // ohne Zugbedarf und ohne Sauger die Vorgaben 25 Pa und 250 m³/h
    QTest::newRow("negativ") << -30.0 << 0.0 << 0.0 << 0.0 << 25.0 << 5.0 << 250.0 << 50.0;
    // NaN in all inputs must lead to the same default axes as missing values, otherwise the
    // drawing would get NaN as a scale.
    QTest::newRow("NaN") << qQNaN() << qQNaN() << qQNaN() << qQNaN() << 25.0 << 5.0 << 250.0 << 50.0;
}

void TstRauchsaugerAuslegung::achsen()
{
    QFETCH(double, zugbedarf);
    QFETCH(double, D);
    QFETCH(double, abgasmenge);
    QFETCH(double, volmax);
    RSAuslegung rs;
    rs.Zugbedarf = zugbedarf;
    // Halves the curve, so D = 300 delivers 150 Pa, which is the value the pressure axis has to
    // cover.
    rs.DichteVerhaeltnis = 0.5;
    rs.gewaehlterRauchsauger.D = D;
    rs.Abgasmenge = abgasmenge;
    rs.gewaehlterRauchsauger.Volmax = volmax;
    double pEnde = 0, pSchritt = 0, vEnde = 0, vSchritt = 0;
    rs.diagrammAchsen(&pEnde, &pSchritt, &vEnde, &vSchritt);
    QTEST(pEnde, "pEnde");
    QTEST(pSchritt, "pSchritt");
    QTEST(vEnde, "vEnde");
    QTEST(vSchritt, "vSchritt");
}

void TstRauchsaugerAuslegung::bildWirdGeschrieben()
{
    laufVonHand();
    RSAuslegung &rs = Projekt::instanz()->rsAuslegung;
    rauchsaugerArbeitspunkt(rs);
    const QString datei = umgebung.pfad("RSKennl.png");
    QVERIFY(rs.kennlinieBild(datei, "PNG", 350, 300));

    QImage bild;
    QVERIFY(bild.load(datei, "PNG"));
    QCOMPARE(bild.size(), QSize(350, 300));
    // weisser Grund, schwarze Achsen und Texte, rote Anlagen- und blaue
    // Saugerkennlinie im Diagramm
    QCOMPARE(bild.pixel(349, 0) & 0xffffff, QColor(Qt::white).rgb() & 0xffffff);
    // Lower limits only: the exact number of pixels depends on the font and on how the lines are
    // drawn.
    QVERIFY(zaehleFarbe(bild, Qt::black) > 100);
    QVERIFY(zaehleFarbe(bild, Qt::red) > 50);
    QVERIFY(zaehleFarbe(bild, Qt::blue) > 50);
    // die Legendenmuster links unten (x 5 bis 20), die letzte Zeile endet
    // 5 Pixel ueber dem unteren Rand
    bool rot = false, blau = false, unterRand = false;
    // Starts at y 200, as the legend lies in the lower part of the picture.
    for (int y = 200; y < 300; ++y)
        for (int x = 5; x <= 20; ++x) {
            rot = rot || istFarbe(bild.pixel(x, y), Qt::red);
            blau = blau || istFarbe(bild.pixel(x, y), Qt::blue);
            // The last four rows, 296 to 299, must stay white, so the legend is not cut off at the
            // edge.
            unterRand = unterRand || (y >= 296 && !istFarbe(bild.pixel(x, y), Qt::white));
        }
    QVERIFY(rot);
    QVERIFY(blau);
    QVERIFY(!unterRand);

    // Texte sind geschrieben: die Legende rechts der Muster und "Druck (Pa)"
    // senkrecht am linken Rand
    int legende = 0, druck = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 350; ++x) {
            // Red and blue have to be excluded by name: qGray gives about 87 for pure red and 39
            // for pure blue, so both would pass as dark text.
            const bool schrift = qGray(bild.pixel(x, y)) < 128 && !istFarbe(bild.pixel(x, y), Qt::red)
                                 && !istFarbe(bild.pixel(x, y), Qt::blue);
            if (schrift && x > 25 && y > 230)
                ++legende;
            if (schrift && x < 20 && y > 20 && y < 180)
                ++druck;
        }
    // Shows the count on failure, which tells missing fonts (close to 0) from a shifted text.
    QVERIFY2(legende > 100, qPrintable(QString::number(legende)));
    QVERIFY2(druck > 20, qPrintable(QString::number(druck)));
}

void TstRauchsaugerAuslegung::bildOhneAnlagenkennlinie()
{
    // Zugbedarf 0 oder negativ: keine Anlagenkennlinie, kein Kreuz
    laufVonHand();
    Projekt *p = Projekt::instanz();
    // Turns into a Zugbedarf of -4 Pa: the chimney has draught to spare.
    p->schornstein.PZMinusPZe = 4.0;
    RSAuslegung &rs = p->rsAuslegung;
    rauchsaugerArbeitspunkt(rs);
    QVERIFY(rs.Zugbedarf < 0.0);
    const QString datei = umgebung.pfad("ohne.png");
    QVERIFY(rs.kennlinieBild(datei, "PNG", 350, 300));
    QImage bild(datei);
    QCOMPARE(bild.size(), QSize(350, 300));
    // Counts only from x 22 on, so a red sample in the legend would not disturb this check.
    QCOMPARE(zaehleFarbe(bild, Qt::red), 0);
    QVERIFY(zaehleFarbe(bild, Qt::blue) > 50);
}

void TstRauchsaugerAuslegung::bildOhneSaugerkennlinie()
{
    laufVonHand();
    RSAuslegung &rs = Projekt::instanz()->rsAuslegung;
    rauchsaugerArbeitspunkt(rs);
    // Set after the operating point was calculated, so only the drawing sees a Rauchsauger without
    // a flow range.
    rs.gewaehlterRauchsauger.Volmax = 0.0;
    const QString datei = umgebung.pfad("ohnesauger.png");
    QVERIFY(rs.kennlinieBild(datei, "PNG", 350, 300));
    QImage bild(datei);
    QCOMPARE(zaehleFarbe(bild, Qt::blue), 0);
    // The demand of 12.5 Pa is still there, so the red curve must not vanish along with the blue
    // one.
    QVERIFY(zaehleFarbe(bild, Qt::red) > 50);
}

void TstRauchsaugerAuslegung::bildMitUnsinnigenWerten()
{
    // Kein Wert laesst das Zeichnen haengen oder abstuerzen.
    const double werte[] = { qQNaN(), qInf(), -qInf(), 1e300, -1e300, 0.0, 5.0 };
    int n = 0;
    // Puts the same value into curve, flow limit, demand and density ratio at once; only
    // Abgasmenge stays sensible. 1e300 overflows to infinity as soon as it is cubed, and 5.0 is
    // the ordinary case for comparison.
    for (double x : werte) {
        RSAuslegung rs;
        rs.gewaehlterRauchsauger = sauger();
        rs.gewaehlterRauchsauger.A = x;
        rs.gewaehlterRauchsauger.Volmax = x;
        rs.Zugbedarf = x;
        rs.Abgasmenge = 5.0;
        rs.DichteVerhaeltnis = x;
        // A separate file for each round, so a picture from the previous round cannot satisfy the
        // size check.
        const QString datei = umgebung.pfad(QStringLiteral("unsinn%1.png").arg(n++));
        QVERIFY(rs.kennlinieBild(datei, "PNG", 350, 300));
        QCOMPARE(QImage(datei).size(), QSize(350, 300));
    }
}

// Das Diagramm braucht Schriften, also eine QGuiApplication mit dem
// offscreen-Plugin (das Plugin "minimal" bringt unter Debian keine Schriften
// mit). Das offscreen-Plugin von Qt 5.15 gibt beim Beenden seinen
// Bildschirm nicht frei: nur diese Lecks, alle beim Anlegen der
// Plattform entstanden, nimmt der Leckpruefer hier aus. Dafuer braucht er
// vollstaendige Aufrufstapel (Qt ist ohne Rahmenzeiger gebaut).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QGuiApplicationPrivate::createPlatformIntegration\n";
}
// The sanitizer runtime calls this by name at startup, before main(); in a build without it nobody
// does.
extern "C" const char *__asan_default_options()
{
    // Walks the full stack at each allocation, which is slower. The quick way needs frame pointers
    // and could stop inside Qt before it reaches the function named above, and the exception would
    // not match.
    return "fast_unwind_on_malloc=0";
}

// Written out instead of using a QTEST macro, because the platform has to be chosen before the
// application object exists.
int main(int argc, char *argv[])
{
    // Must come before the QGuiApplication, which loads the platform plugin in its constructor. It
    // also overrides a value set in the shell, so the test runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstRauchsaugerAuslegung t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rauchsaugerauslegung.moc"
