// Ableitbedingungen der Muendung: Bedingungen 1-4 des §19 1. BImSchV, Regel
// fuer Altanlagen, Mindesthoehe nach VDI 3781 Blatt 4, Dachformen.
// Die erwarteten Werte sind von Hand nachgerechnet (tan 20° = 0,363970,
// tan 30° = 0,577350, tan 15° = 0,267949).
#include <QtTest>

#include "ofenrechnung/ableitbedingungen.h"
#include "datensaetze/bimschvdaten.h"
#include "kern/wertebereiche.h"

using namespace Ableitbedingungen;

// Each test slot with a _data partner runs once per row of that table, and QtTest finds the
// partner by its name, so the two have to be renamed together. The slots share no state: each run
// builds its own Eingaben, calls berechne() or a table function directly, and compares the result
// with values worked out by hand. A row can therefore be added or run alone without touching the
// others.
class TstAbleitbedingungen : public QObject
{
    Q_OBJECT
private slots:
    void urteile_data();
    void urteile();
    void zoneVDI_data();
    void zoneVDI();
    void zoneGekuerzt();
    void zonenTabellen_data();
    void zonenTabellen();
    void bedingung4_data();
    void bedingung4();
    void breiteRundreise_data();
    void breiteRundreise();
    void ungueltigNieErfuellt_data();
    void ungueltigNieErfuellt();
};

namespace {

// Sets only the fields that the tables have in common. alpha1, QN and zvsk keep the defaults of
// Eingaben, so a test that depends on one of them must set it afterwards and before berechne().
// Angles are in degrees, lengths in metres.
Eingaben eingaben(bool neu, int form, double alpha, double b, double Af, double Hud)
{
    Eingaben e;
    e.neu = neu;
    e.dachform = form;
    e.alpha = alpha;
    e.b = b;
    e.Af = Af;
    e.Hud = Hud;
    return e;
}

// The limit is absolute and strict. The default 1e-4 suits expected values written with five
// decimals. A NaN result makes the comparison false, so it fails the test instead of slipping
// through.
bool nah(double a, double b, double tol = 1e-4)
{
    return qAbs(a - b) < tol;
}

} // namespace

// The expected At follows from the width: half of b minus Af for the symmetric and the flat roof
// (8 / 2 - 1 = 3), the whole b minus Af for the Pultdach (6 - 2 = 4). When a row's b or Af
// changes, At, Huf and the signs have to be worked out again.
void TstAbleitbedingungen::urteile_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("Af");
    QTest::addColumn<double>("Hud");
    QTest::addColumn<bool>("zvsk");
    QTest::addColumn<double>("At");
    QTest::addColumn<double>("Huf");
    // The signs in the rows fit these comparisons: the first is + when At is greater than Af, the
    // second when Huf is greater than Af, the third when Huf reaches 0.4 m. In the first row 3 >
    // 1, 1.42 > 1 and 1.42 >= 0.4 give "+++". For an old installation below 0.4 m the third sign
    // depends on the distance to the roof surface instead.
    QTest::addColumn<QString>("bed");        // Bedingungen 1, 2, 3 als "+"/"-"
    QTest::addColumn<bool>("firstnah");      // Bedingungen 1 und 2 sichtbar
    QTest::addColumn<bool>("abstaende");     // Zeilen A_t, A_f, H_üf sichtbar
    QTest::addColumn<int>("zusatz");
    QTest::addColumn<double>("zusatzWert");

    // H_üf = 3 tan30 + 2 - 4 tan30 = 2 - 0,57735; H_VDI = 1,5547 -> 1,56
    QTest::newRow("Satteldach 30° neu") << true << 0 << 30.0 << 8.0 << 1.0 << 2.0 << false << 3.0 << 1.42265
                                        << "+++" << true << true << int(MindesthoeheVDI) << 1.56;
    // fiktiver First: H_üf = 1,5 - 5 tan20
    QTest::newRow("Flachdach neu") << true << 1 << 30.0 << 10.0 << 0.0 << 1.5 << false << 5.0 << -0.31985
                                   << "+--" << false << true << int(MindesthoeheVDI) << 2.22;
    // ohne fiktiven First: H_üf = H_üd, keine Abstandszeilen
    QTest::newRow("Flachdach alt") << false << 1 << 30.0 << 10.0 << 0.0 << 1.5 << false << 5.0 << 1.5 << "+++"
                                   << false << false << int(KeinZusatz) << 0.0;
    // A_t = A_f: Bedingung 1 nicht erfuellt
    QTest::newRow("A_t gleich A_f") << true << 0 << 30.0 << 4.0 << 1.0 << 2.0 << false << 1.0 << 1.42265
                                    << "-++" << true << true << int(MindesthoeheVDI) << 1.56;
    // H_üf = 1,4 - 1 * tan45 ist genau 0,4 (gerechnet 0,39999...)
    QTest::newRow("H_üf genau 0,4") << false << 0 << 45.0 << 8.0 << 1.0 << 1.4 << false << 3.0 << 0.4 << "+-+"
                                    << false << true << int(KeinZusatz) << 0.0;
    // Altanlage 20°: H_üf = 1,2 - 3 tan20 = 0,108 < 0,4; 1,2 cos20 = 1,128 >= 1 m
    QTest::newRow("alt 20° senkrecht erfuellt") << false << 0 << 20.0 << 8.0 << 3.0 << 1.2 << false << 1.0
                                                << 0.10809 << "--+" << false << true << int(AbstandSenkrecht)
                                                << 1.12763;
    // Counterpart to the row above with 20 cm less height: 1.0 * cos20 = 0.93969 stays under 1 m.
    // Huf = 1.0 - 3 tan20 = -0.09191 does not help either, so the third sign turns to minus.
    QTest::newRow("alt 20° senkrecht zu wenig") << false << 0 << 20.0 << 8.0 << 3.0 << 1.0 << false << 1.0
                                                << -0.09191 << "---" << false << true << int(AbstandSenkrecht)
                                                << 0.93969;
    // Altanlage 25°: 1,2 / tan25 = 2,573 >= 2,3 m
    QTest::newRow("alt 25° waagerecht erfuellt") << false << 0 << 25.0 << 8.0 << 3.0 << 1.2 << false << 1.0
                                                 << -0.19892 << "--+" << false << true
                                                 << int(AbstandWaagerecht) << 2.57341;
    // With 1.0 m the horizontal distance is 1.0 / tan25 = 2.14451, short of 2.3 m. Together with
    // the 20° rows this pins down which of the two distances applies on either side of the change
    // of rule.
    QTest::newRow("alt 25° waagerecht zu wenig") << false << 0 << 25.0 << 8.0 << 3.0 << 1.0 << false << 1.0
                                                 << -0.39892 << "---" << false << true
                                                 << int(AbstandWaagerecht) << 2.14451;
    // 15° neu: fiktiver First, H_üf = 3 tan15 + 1,5 - 4 tan20
    QTest::newRow("Satteldach 15° neu") << true << 0 << 15.0 << 8.0 << 1.0 << 1.5 << false << 3.0 << 0.84797
                                        << "+-+" << true << true << int(MindesthoeheVDI) << 1.42;
    // Same roof as the row before, only zvsk is set. Huf, the signs and the additional height stay
    // as they were; the one expected difference is that the lines for conditions 1 and 2
    // disappear.
    QTest::newRow("Satteldach 15° neu, ZVSHK") << true << 0 << 15.0 << 8.0 << 1.0 << 1.5 << true << 3.0
                                               << 0.84797 << "+-+" << false << true << int(MindesthoeheVDI)
                                               << 1.42;
    // The old installation is measured against the real ridge, not the fictitious one: Huf = 1.5 -
    // 1 * tan15 = 1.23205 instead of 0.84797. That lifts it above Af = 1, so the second sign is
    // plus here and minus for the new installation.
    QTest::newRow("Satteldach 15° alt") << false << 0 << 15.0 << 8.0 << 1.0 << 1.5 << false << 3.0 << 1.23205
                                        << "+++" << false << true << int(KeinZusatz) << 0.0;
    // Pultdach: First an der hohen Kante, H_üf = 1,5 - 2 tan15
    QTest::newRow("Pultdach 15° neu") << true << 3 << 15.0 << 6.0 << 2.0 << 1.5 << false << 4.0 << 0.96410
                                      << "+-+" << true << true << int(MindesthoeheVDI) << 1.76;
    // Schornstein vor der Traufe (A_t < 0): Fuss auf Traufhoehe
    QTest::newRow("ausserhalb der Traufe") << true << 0 << 30.0 << 8.0 << 5.0 << 6.0 << false << -1.0
                                           << 3.69060 << "--+" << true << true << int(MindesthoeheVDI) << 4.91;
}

// Runs one row through berechne() and checks numbers, verdicts and visibility together, because
// the visibility flags change with the same inputs as the verdicts. The numeric checks pass the
// actual value as message, since nah() yields only a bool and a failure would otherwise show no
// figure.
void TstAbleitbedingungen::urteile()
{
    QFETCH(bool, neu);
    QFETCH(int, form);
    QFETCH(double, alpha);
    QFETCH(double, b);
    QFETCH(double, Af);
    QFETCH(double, Hud);
    QFETCH(bool, zvsk);
    Eingaben e = eingaben(neu, form, alpha, b, Af, Hud);
    e.zvsk = zvsk;
    const Ergebnis r = berechne(e);

    QFETCH(double, At);
    QFETCH(double, Huf);
    QVERIFY2(nah(r.At, At), qPrintable(QString::number(r.At)));
    QVERIFY2(nah(r.Huf, Huf), qPrintable(QString::number(r.Huf, 'g', 12)));
    QFETCH(QString, bed);
    // Joining the three verdicts into one text lets a single comparison show which of them differ.
    // The first part has to be a QString: adding plain char values would give an integer sum, not
    // a text.
    const QString ist = QString(r.bed1 ? '+' : '-') + (r.bed2 ? '+' : '-') + (r.bed3 ? '+' : '-');
    QCOMPARE(ist, bed);
    QTEST(r.firstnahSichtbar, "firstnah");
    QTEST(r.abstaendeSichtbar, "abstaende");
    // The cast is needed because QTEST compares with the column in the type of its first argument,
    // and the column "zusatz" was declared as int.
    QTEST(int(r.zusatz), "zusatz");
    QFETCH(double, zusatzWert);
    QVERIFY2(nah(r.zusatzWert, zusatzWert), qPrintable(QString::number(r.zusatzWert, 'g', 12)));
    // There is no column for this flag: over the whole table it must equal neu, whatever the roof
    // shape and whether or not zvsk is set.
    QCOMPARE(r.vdiSichtbar, neu);
}

// In these rows the minimum height adds up as hR + z + the rise of the roof from the chimney to
// the ridge. For the first row that is 57.735 + 40 + 100 tan30 = 155.470 cm, hence HVDI 1.55470 m.
// hR and hZ are counted from the ridge upwards, which is why the 15° row subtracts 400 tan15.
void TstAbleitbedingungen::zoneVDI_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("alpha1");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("Af");
    QTest::addColumn<double>("Hud");
    QTest::addColumn<double>("QN");
    QTest::addColumn<double>("hR");     // cm
    QTest::addColumn<double>("hZ");     // cm
    QTest::addColumn<double>("LZ");     // cm
    QTest::addColumn<double>("HVDI");   // m
    QTest::addColumn<bool>("erreicht");

    // delta 0, f 0,70, z 40: hR = 100 tan30, hZ = 0,7 * 400 tan30, LZ = hZ / tan30
    QTest::newRow("Satteldach 30°") << 0 << 30.0 << 20.0 << 8.0 << 1.0 << 2.0 << 10.0 << 57.735 << 161.658
                                    << 280.0 << 1.55470 << true;
    // H_VDI 1,5547 ungerundet: 1,555 m reicht, obwohl das Feld 1,56 zeigt
    QTest::newRow("knapp ueber H_VDI") << 0 << 30.0 << 20.0 << 8.0 << 1.0 << 1.555 << 10.0 << 57.735 << 161.658
                                       << 280.0 << 1.55470 << true;
    // 1.554 m is 0.7 mm short of 1.55470 m. With the row before it this encloses the limit from
    // both sides; a comparison with the rounded 1.56 would reject both rows.
    QTest::newRow("knapp unter H_VDI") << 0 << 30.0 << 20.0 << 8.0 << 1.0 << 1.554 << 10.0 << 57.735 << 161.658
                                       << 280.0 << 1.55470 << false;
    // 400 kW noch z = 40, 1000 kW z = 300
    QTest::newRow("400 kW") << 0 << 30.0 << 20.0 << 8.0 << 1.0 << 2.0 << 400.0 << 57.735 << 161.658 << 280.0
                            << 1.55470 << true;
    // The power changes z alone, so hR, hZ and LZ are the same as at 400 kW. The height grows by
    // 260 cm: 57.735 + 300 + 57.735 = 415.470 cm.
    QTest::newRow("1000 kW") << 0 << 30.0 << 20.0 << 8.0 << 1.0 << 2.0 << 1000.0 << 57.735 << 161.658 << 280.0
                             << 4.15470 << false;
    // unter 20°: hR = 500 tan20 - 400 tan15, hZ = (1 + 0,85 * 15/20) * 400 tan20 - 400 tan15
    QTest::newRow("Satteldach 15°") << 0 << 15.0 << 20.0 << 8.0 << 1.0 << 1.5 << 10.0 << 74.805 << 131.221
                                    << 255.0 << 1.41600 << true;
    // asymmetrisch 30°/45°: w = 10 * q / (q + 1), q = tan45 / tan30; theta 45: delta 10, f 0,5
    QTest::newRow("asymmetrisch 30°/45°") << 2 << 30.0 << 45.0 << 10.0 << 1.0 << 2.0 << 10.0 << 70.021
                                          << 183.013 << 261.369 << 1.67756 << true;
    // Pultdach 15°: h0 = 5/20 * 300 tan20, Gerade bis (300, 300 tan20)
    QTest::newRow("Pultdach 15°") << 3 << 15.0 << 20.0 << 6.0 << 2.0 << 1.5 << 10.0 << 81.893 << 109.191 << 300.0
                                  << 1.75483 << false;
    // Flachdach: fiktiver First 500 tan20 ueber der Traufe
    QTest::newRow("Flachdach") << 1 << 30.0 << 20.0 << 10.0 << 0.0 << 1.5 << 10.0 << 181.985 << 181.985 << 0.0
                               << 2.21985 << false;
}

// Checks the geometry of the zone in unrounded values and, at the end, the rounded figure for
// display: 1.55470 becomes ceil(155.470) / 100 = 1.56. The verdict bedVDI has to come from the
// unrounded height, so the two must not be merged.
void TstAbleitbedingungen::zoneVDI()
{
    QFETCH(int, form);
    QFETCH(double, alpha);
    QFETCH(double, alpha1);
    QFETCH(double, b);
    QFETCH(double, Af);
    QFETCH(double, Hud);
    QFETCH(double, QN);
    Eingaben e = eingaben(true, form, alpha, b, Af, Hud);
    e.alpha1 = alpha1;
    e.QN = QN;
    const Ergebnis r = berechne(e);
    QFETCH(double, hR);
    QFETCH(double, hZ);
    QFETCH(double, LZ);
    QFETCH(double, HVDI);
    // hR, hZ and LZ are centimetres with three decimals in the table, so the limit is 1e-3 rather
    // than the default of nah().
    QVERIFY2(nah(r.hR, hR, 1e-3), qPrintable(QString::number(r.hR, 'g', 10)));
    QVERIFY2(nah(r.hZ, hZ, 1e-3), qPrintable(QString::number(r.hZ, 'g', 10)));
    QVERIFY2(nah(r.LZ, LZ, 1e-3), qPrintable(QString::number(r.LZ, 'g', 10)));
    // HVDI is in metres, so 1e-5 means the same 1e-3 cm as above.
    QVERIFY2(nah(r.HVDI, HVDI, 1e-5), qPrintable(QString::number(r.HVDI, 'g', 10)));
    QTEST(r.bedVDI, "erreicht");
    // A shortened zone would report a smaller hZ and LZ than the formulas beside the rows give. In
    // the first row 280 cm stays well under W + 100 = 500 cm.
    QVERIFY(!r.zoneGekuerzt);
    // Angezeigt wird auf ganze Zentimeter aufgerundet.
    QCOMPARE(r.zusatzWert, std::ceil(HVDI * 100.0) / 100.0);
}

void TstAbleitbedingungen::zoneGekuerzt()
{
    // 60°/19°: die flache Gegenseite laesst die Zone weit ueber die Traufe
    // reichen (LZ = 0,85 * 19/20 * (B - W) = 673,6 cm > W + 100 = 265,8 cm).
    // Gekuerzt wird nur fuer die Zeichnung; die Mindesthoehe bleibt.
    Eingaben e = eingaben(true, AsymSatteldach, 60.0, 10.0, 1.0, 3.0);
    // The flat side has to be set after eingaben(), which knows only alpha. With 60° and 19° the
    // ridge lies at W = 10 * tan19 / (tan60 + tan19) = 1.65831 m, which gives the limit of 265.831
    // cm.
    e.alpha1 = 19.0;
    const Ergebnis r = berechne(e);
    QVERIFY(r.zoneGekuerzt);
    QVERIFY2(nah(r.LZ, 265.831, 1e-3), qPrintable(QString::number(r.LZ)));
    // The height shrinks in proportion to the length: the full zone reaches about 261.55 cm at
    // 673.59 cm, and 261.55 * 265.831 / 673.59 = 103.22. The slope of the drawn line is thus kept.
    QVERIFY2(nah(r.hZ, 103.221, 1e-3), qPrintable(QString::number(r.hZ)));
    QVERIFY2(nah(r.hReq, 92.782, 1e-3), qPrintable(QString::number(r.hReq)));   // hR 52,782 + 40
    // 92.782 cm plus the rise of 100 tan60 = 173.205 cm gives 265.987 cm. Both parts come from the
    // zone before shortening, so a cut drawing must not lower the demanded height.
    QVERIFY2(nah(r.HVDI, 2.65987, 1e-5), qPrintable(QString::number(r.HVDI)));
}

// Rows between the support points check the linear interpolation. 37.5° lies halfway between 30°
// and 45°: delta = (0 + 10) / 2 = 5 and f = (0.70 + 0.50) / 2 = 0.60. 52.5° already has the mean
// of the 45° and 70° values although it is not their midpoint, so the end values must be reached
// before 70°.
void TstAbleitbedingungen::zonenTabellen_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("f");
    QTest::newRow("10°") << 10.0 << 0.0 << 0.85;
    QTest::newRow("25°") << 25.0 << 0.0 << 0.775;
    QTest::newRow("30°") << 30.0 << 0.0 << 0.70;
    QTest::newRow("37,5°") << 37.5 << 5.0 << 0.60;
    QTest::newRow("45°") << 45.0 << 10.0 << 0.50;
    QTest::newRow("52,5°") << 52.5 << 15.0 << 0.475;
    QTest::newRow("70°") << 70.0 << 20.0 << 0.45;
}

// Calls the two table functions without a roof around them, so an error in the table shows here
// apart from the geometry in zoneVDI(). The values are exact, hence the narrow limit of 1e-9.
void TstAbleitbedingungen::zonenTabellen()
{
    QFETCH(double, theta);
    QFETCH(double, delta);
    QFETCH(double, f);
    QVERIFY(nah(zonenWinkelMinderung(theta), delta, 1e-9));
    QVERIFY(nah(zonenHoehenFaktor(theta), f, 1e-9));
}

// The radius starts at 15 and grows by 2 for each further 50 kW begun: 50.1 kW already gives 17,
// and 400 kW gives 15 + 7 * 2 = 29. The rows at 50 and 50.1 kW hold the boundary, where the full
// step still belongs to the lower value.
void TstAbleitbedingungen::bedingung4_data()
{
    QTest::addColumn<double>("QN");
    QTest::addColumn<bool>("neu");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("50 kW") << 50.0 << true << 15 << 1;
    QTest::newRow("50,1 kW") << 50.1 << true << 17 << 2;
    QTest::newRow("100 kW") << 100.0 << true << 17 << 2;
    QTest::newRow("150 kW") << 150.0 << true << 19 << 3;
    QTest::newRow("400 kW") << 400.0 << true << 29 << 4;
    QTest::newRow("700 kW (41 -> 40)") << 700.0 << true << 40 << 5;
    QTest::newRow("950 kW (51 -> 50)") << 950.0 << true << 50 << 5;
    // For an old installation neither the reduction from 51 to 50 nor the graded height applies:
    // the radius stays 15 + 18 * 2 = 51 and the height 1.
    QTest::newRow("950 kW alt") << 950.0 << false << 51 << 1;
    QTest::newRow("0 kW") << 0.0 << true << 15 << 1;
}

void TstAbleitbedingungen::bedingung4()
{
    QFETCH(double, QN);
    QFETCH(bool, neu);
    // The namespace has to be written out: inside this slot the plain name would find the test's
    // own bedingung4(), which takes no arguments, in spite of the using directive.
    const Umkreis u = Ableitbedingungen::bedingung4(QN, neu);
    QTEST(u.radius, "radius");
    QTEST(u.hoehe, "hoehe");
}

void TstAbleitbedingungen::breiteRundreise_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("alpha1");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("Af");
    QTest::newRow("symmetrisch") << 0 << 30.0 << 20.0 << 8.0 << 1.0;
    QTest::newRow("Flachdach") << 1 << 30.0 << 20.0 << 12.5 << 1.0;
    QTest::newRow("asymmetrisch 30/45") << 2 << 30.0 << 45.0 << 10.0 << 1.0;
    QTest::newRow("asymmetrisch 40/15") << 2 << 40.0 << 15.0 << 9.3 << 1.0;
    QTest::newRow("Pultdach") << 3 << 20.0 << 20.0 << 6.0 << 1.0;
    // Der Schornstein jenseits der Traufe: A_t = w - A_f negativ
    // (w = 3 m, A_t = -2 m), bis fast zum groessten A_f (w = 0,5 m bzw.
    // w = 0,003 m auf der flachen Seite des asymmetrischen Dachs)
    QTest::newRow("jenseits der Traufe") << 0 << 30.0 << 20.0 << 6.0 << 5.0;
    // At = 0.5 - 1000 = -999.5 here. The width must be recovered from the small difference between
    // two large numbers, so this row also watches the loss of digits.
    QTest::newRow("groesster Abstand zum First") << 0 << 30.0 << 20.0 << 1.0 << 1000.0;
    QTest::newRow("asymmetrisch 80/1, groesster Abstand") << 2 << 80.0 << 1.0 << 1.0 << 1000.0;
}

void TstAbleitbedingungen::breiteRundreise()
{
    // Gespeichert werden nur A_t und A_f; beim Wiederoeffnen muss daraus
    // dieselbe Gebaeudebreite werden (auch beim asymmetrischen Dach), und
    // die Pruefung der Datei nimmt, was das Blatt gerechnet hat (auch ein
    // negatives A_t).
    QFETCH(int, form);
    QFETCH(double, alpha);
    QFETCH(double, alpha1);
    QFETCH(double, b);
    QFETCH(double, Af);
    Eingaben e = eingaben(true, form, alpha, b, Af, 2.0);
    e.alpha1 = alpha1;
    const Ergebnis r = berechne(e);
    // Only form, angles and the two distances are handed over, never b itself; otherwise the
    // comparison below would prove nothing. For 30°/45° the way back is w = 5.340 + 1 = 6.340 and
    // b = w * (1 + tan30 / tan45) = 10.
    BImSchVDaten d;
    d.setDachform(form);
    d.setDachneigung(alpha);
    d.setDachneigung1(alpha1);
    d.setAbstandFrist(Af);
    d.setAbstandTraufe(r.At);
    // 1e-9 leaves room for rounding even in the 80/1 row, where an error of about 1e-13 in At + Af
    // is magnified by b / w, roughly 326.
    QVERIFY2(nah(d.dachbreite(), b, 1e-9), qPrintable(QString::number(d.dachbreite(), 'g', 12)));
    QStringList befunde;
    for (const wb::Befund &f : wb::dateiPruefen(QStringLiteral("<BImsSchV>\n%1</BImsSchV>\n").arg(d.schreiben()), {}))
        befunde << f.schluessel + QStringLiteral(": ") + f.meldung;
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
}

void TstAbleitbedingungen::ungueltigNieErfuellt_data()
{
    // Eingaben ausserhalb der Geometrie eines Dachs: keine Bedingung gilt als
    // erfuellt (eine Neigung von 120 Grad gab rechnerisch eine negative
    // noetige Hoehe und damit "erfuellt"). Hohe Muendung, damit jede
    // Bedingung bei gueltigen Eingaben erfuellt waere.
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("alpha1");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("Af");
    QTest::addColumn<bool>("gueltig");
    // Control row: it shows that a height of 30 m does fulfil the conditions on an ordinary roof,
    // so the failures in the other rows come from the rejected input and not from the height.
    QTest::newRow("gueltig") << int(Satteldach) << 30.0 << 20.0 << 8.0 << 1.0 << true;
    QTest::newRow("Neigung 90") << int(Satteldach) << 90.0 << 20.0 << 8.0 << 1.0 << false;
    QTest::newRow("Neigung 120") << int(Satteldach) << 120.0 << 20.0 << 8.0 << 1.0 << false;
    QTest::newRow("Neigung negativ") << int(Pultdach) << -10.0 << 20.0 << 8.0 << 1.0 << false;
    QTest::newRow("Breite 0") << int(Satteldach) << 30.0 << 20.0 << 0.0 << 1.0 << false;
    QTest::newRow("Breite negativ") << int(Satteldach) << 30.0 << 20.0 << -8.0 << 1.0 << false;
    QTest::newRow("A_f negativ") << int(Satteldach) << 30.0 << 20.0 << 8.0 << -3.0 << false;
    // alpha1 is judged for the asymmetric roof here; the remaining rows carry a harmless 20° so
    // that their result depends on the value named in the title.
    QTest::newRow("asymmetrisch alpha1 0") << int(AsymSatteldach) << 30.0 << 0.0 << 8.0 << 1.0 << false;
    QTest::newRow("asymmetrisch alpha1 95") << int(AsymSatteldach) << 30.0 << 95.0 << 8.0 << 1.0 << false;
    // A flat roof has no slope to judge, so the 120° that makes a Satteldach invalid must be
    // ignored.
    QTest::newRow("Flachdach ohne Neigung") << int(Flachdach) << 120.0 << 20.0 << 8.0 << 1.0 << true;
}

void TstAbleitbedingungen::ungueltigNieErfuellt()
{
    QFETCH(int, form);
    QFETCH(double, alpha);
    QFETCH(double, alpha1);
    QFETCH(double, b);
    QFETCH(double, Af);
    QFETCH(bool, gueltig);
    Eingaben e = eingaben(true, form, alpha, b, Af, 30.0);
    e.alpha1 = alpha1;
    const Ergebnis r = berechne(e);
    QCOMPARE(r.eingabenGueltig, gueltig);
    // For valid input just condition 3 and the VDI height are demanded. For invalid input the four
    // verdicts must all be false, whatever the arithmetic would have produced.
    if (gueltig) {
        QVERIFY(r.bed3 && r.bedVDI);
    } else {
        QVERIFY(!r.bed1 && !r.bed2 && !r.bed3 && !r.bedVDI);
    }
}

// Starts the tests without an application object, which is enough for pure calculation. The moc
// file has to be included after it because the class with Q_OBJECT is declared in this .cpp and
// not in a header.
QTEST_APPLESS_MAIN(TstAbleitbedingungen)
#include "tst_ableitbedingungen.moc"
