// Dialoge der Massnahmen: Optimierung von Querschnitt und Hoehe,
// Feuerstaetten-Optimierung und Rauchsaugerwahl. Verlassen ohne Uebernahme
// laesst das Projekt genau wie vorher (Projekttext verglichen).
#include <QtTest>

#include <QApplication>
#include <QPainter>
#include <QTreeWidget>

#include "ausdruck/ausdruck.h"
#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "ergebnis/dlgopt.h"
#include "ergebnis/dlgoptwe.h"
#include "ergebnis/dlgrauchsauger.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "abgasrechnung/querschnittoptimierung.h"
#include "testumgebung.h"
#include "kern/textdatei.h"
#include "ergebnis/kennlopt.h"

namespace {
// Mit ZEFROL_BILDER=<Ordner> legt der Test Bilder der Dialoge dort ab.
void ablegen(QWidget *w, const QString &name)
{
    // qgetenv gives an empty array both for an unset and for an empty variable, so a normal test
    // run ends here and writes no pictures.
    const QByteArray ordner = qgetenv("ZEFROL_BILDER");
    if (ordner.isEmpty())
        return;
    // Pending layout and resize events have to be delivered first, otherwise the picture could
    // show the widget in an unfinished arrangement.
    QCoreApplication::processEvents();
    QImage bild(w->size(), QImage::Format_RGB32);
    w->render(&bild);
    bild.save(QString::fromLocal8Bit(ordner) + "/" + name + ".png");
}

// Der Bereich des Laufs, so wie ihn der Dialog aus dem Projekt liest
void bereichSetzen(Projekt *p, double abmMin, double abmMax, double hoeheMin, double hoeheMax)
{
    // The limits are project fields and thus change the project itself. Tests that compare the
    // project text therefore call this before they take the reference text.
    p->optAbmMin = abmMin;
    p->optAbmMax = abmMax;
    p->optHoeheMin = hoeheMin;
    p->optHoeheMax = hoeheMax;
}

// Shared by the whole file because merken is a plain function without an object to store into.
// init empties it before each test.
QStringList meldungen;
// Stores a message as "title: text", so that tests can search for a phrase with contains. The kind
// of message is dropped.
void merken(Meldung::Art, const QString &titel, const QString &text)
{
    meldungen << titel + ": " + text;
}
} // namespace

// QtTest runs the private slots in the order of declaration and calls a slot once per row if a
// _data slot of the same name exists. All tests work on the one project from Projekt::instanz(),
// so each loads its own example first and does not depend on what an earlier test left behind.
class TstMassnahmen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void optAbbrechenLaesstProjekt();
    void optStop();
    void optDoppelklickWaehrendLauf();
    void optUebernehmen();
    void optSchliessenLaesstProjekt_data();
    void optSchliessenLaesstProjekt();
    void optMeldungAmBereichsrand_data();
    void optMeldungAmBereichsrand();
    void optNichtBerechnet();
    void optDiagrammAchsenUndAnlage();
    void optDiagrammTitelFrei_data();
    void optDiagrammTitelFrei();
    void weEscapeLaesstProjekt();
    void weListeZeigtAchtZeilen_data();
    void weListeZeigtAchtZeilen();
    void weUebernahmeBehaeltSauger();
    void weListeUndDruck();
    void weUndoUndAusschneiden();
    void kennzeichnungSchliesstAllesAus();
    void saugerWiederfindenUndUebernehmen();
    void saugerZugUeberschuss();
    void saugerNichtInDatenbank_data();
    void saugerNichtInDatenbank();
    void saugerNichtZugelassen();

private:
    // The helpers stand outside the slots section, because QtTest would otherwise run a slot
    // without parameters as a test of its own.
    void laden(const QString &datei);
    QList<Waermeerzeuger> kandidaten(int n, int brennstoff = 11);
    TestUmgebung umgebung;
};

// Runs once before all tests. The paths in global and the message function have to be in place
// before the first example is loaded and the first dialog is built.
void TstMassnahmen::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->WProjektenDir = umgebung.pfad();
    Meldung::setzeAnzeige(merken);
}

// QtTest calls this before each test function and also before each data row, so checks on
// meldungen see only what the current run has reported.
void TstMassnahmen::init()
{
    meldungen.clear();
}

// Opens an example and calculates it. A failing QVERIFY leaves only this function: the test counts
// as failed, but the caller goes on with its next line.
void TstMassnahmen::laden(const QString &datei)
{
    QString fehler;
    // The macro has to be a string literal, since it is joined with "/" at compile time.
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, &fehler), qPrintable(fehler));
    // Tests read calculated values such as schornstein.PZMinusPZe straight after loading, so one
    // calculation belongs to loading.
    QVERIFY(berechnung13384.berechnen(0));
}

// Derives n different appliances from the one in the loaded project, so laden has to come first.
// Example for n = 4: the manufacturers are #0, #1, #2, #0, the types Typ 0 to Typ 3 and QN[0] is
// 5, 6, 7, 8. Everything not set here stays as in the project.
QList<Waermeerzeuger> TstMassnahmen::kandidaten(int n, int brennstoff)
{
    QList<Waermeerzeuger> liste;
    const Waermeerzeuger basis = Projekt::instanz()->waermeerzeuger;
    for (int i = 0; i < n; ++i) {
        Waermeerzeuger we = basis;
        we.Hersteller = QStringLiteral("Hersteller #%1").arg(i % 3);
        we.Typ = QStringLiteral("Typ %1").arg(i);
        we.QN[0] = 5.0 + i;
        // The mass flow grows in proportion to the output: a candidate with twice the QN[0] of the
        // base gets twice its Mab[0]. The base must have a QN[0] other than zero.
        we.Mab[0] = basis.Mab[0] * we.QN[0] / basis.QN[0];
        // The tests use 11 for wood and 2 for natural gas.
        we.Brst = brennstoff;
        liste << we;
    }
    return liste;
}

// Die Bereichsgrenzen gehoeren zum Projekt (der Lauf speichert sie); hier
// stehen sie schon vorher so im Projekt, also darf sich nichts aendern.
void TstMassnahmen::optAbbrechenLaesstProjekt()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    bereichSetzen(p, 0.12, 0.2, 5.0, 9.0);
    // Taken after the limits are set, so that they are already part of the reference text.
    const QString vorher = p->alsText();
    dlgOpt dlg;
    // The call returns only when the run has ended, so the result can be read on the next line.
    // The dialog need not be shown for this.
    dlg.berechnen();
    QVERIFY(!dlg.punkteText().isEmpty());
    QVERIFY(dlg.tlErg->text().contains(QStringLiteral("Der minimale Durchmesser")));
    // gleiches Ergebnis wie der Kern auf demselben Gitter
    const QHOptErgebnis e = QHOptimierung::rechnen(*p, QHOptBereich{ 0.12, 0.2, 5.0, 9.0, 0.0 });
    // Dialog and direct call start from the same four limits, so a difference here means that the
    // dialog builds another range or changes the points afterwards.
    QCOMPARE(dlg.punkteText(), e.punkte);
    QCOMPARE(dlg.minAbmWert(), e.minAbm);
    dlg.show();
    ablegen(&dlg, QStringLiteral("dlgopt"));
    dlg.pbClose->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(p->alsText(), vorher);
    QTest::keyClick(&dlg, Qt::Key_Escape);   // Escape schliesst nicht und aendert nichts
    QCOMPARE(p->alsText(), vorher);
}

// A stopped run must leave no partial result: no points, no result text, the button for
// calculating back in place and the project untouched.
void TstMassnahmen::optStop()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    bereichSetzen(p, 0.1, 0.3, 3.0, 12.0);
    const QString vorher = p->alsText();
    dlgOpt dlg;
    // isVisible is true only if the window itself is shown too, so the checks on tlErg and
    // pbBerechnen below need this line.
    dlg.show();
    // The timer is queued before berechnen starts and can fire only while events are being
    // processed. The click therefore reaches the dialog during a run and not before it. Without
    // event processing inside the run, Stop would have no effect.
    QTimer::singleShot(0, &dlg, [&dlg]() { dlg.pbStop->click(); });
    dlg.berechnen();
    QVERIFY(dlg.punkteText().isEmpty());
    QVERIFY(!dlg.tlErg->isVisible());
    QVERIFY(dlg.pbBerechnen->isVisible());
    QCOMPARE(p->alsText(), vorher);
}

// A point picked in the diagram during a run is accepted at once and ends the dialog. The run
// still on the stack must not write its own trial values over it when it returns.
void TstMassnahmen::optDoppelklickWaehrendLauf()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    bereichSetzen(p, 0.1, 0.3, 3.0, 12.0);
    dlgOpt dlg;
    dlg.show();
    // The signal is emitted directly, with diameter 0.17 m and height 6.5 m, so the test needs no
    // mouse position in the diagram.
    QTimer::singleShot(0, &dlg, [&dlg]() { emit dlg.kennlOpt1->selected(0.17, 6.5); });
    dlg.berechnen();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The dialog changes the last section in use, found through the count anzSchAbsch and not
    // through the size of the container.
    const SchAbschnitt &s = p->schAbschnitte[p->anzSchAbsch - 1];
    QCOMPARE(s.Seite1, 0.17);   // nicht vom Lauf ueberschrieben
    QCOMPARE(s.Hoehe, 6.5);
    // The length has to follow the height, otherwise the section would keep the length from before
    // the acceptance.
    QCOMPARE(s.Laenge, 6.5);
}

// pbOkh accepts the point of least height. The diameter that goes with it is abmBeiMinHoeheWert,
// which need not be the smallest diameter of the whole range.
void TstMassnahmen::optUebernehmen()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    bereichSetzen(p, 0.12, 0.2, 5.0, 9.0);
    dlgOpt dlg;
    dlg.berechnen();
    // The dialog is not shown here, so isVisible would be false in any case. isVisibleTo asks
    // whether the button would appear if the dialog were shown.
    QVERIFY(dlg.pbOkh->isVisibleTo(&dlg));
    dlg.pbOkh->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const SchAbschnitt &s = p->schAbschnitte[p->anzSchAbsch - 1];
    QCOMPARE(s.Hoehe, dlg.minHoeheWert());
    QCOMPARE(s.Seite1, dlg.abmBeiMinHoeheWert());
    // Checks the project as it now stands, so the accepted pair has to meet the conditions as a
    // real installation and not only as a point in the result list.
    QVERIFY(QHOptimierung::erfuellt(*p));
}

void TstMassnahmen::optSchliessenLaesstProjekt_data()
{
    QTest::addColumn<QString>("datei");
    // The values select branches in the test: "grenzen" changes the limits and runs again, "stop"
    // interrupts the run and closes the window, and "schliessen" takes neither branch and ends
    // with pbClose.
    QTest::addColumn<QString>("weg");   // wie der Dialog verlassen wird
    QTest::newRow("Kaminofen, Lauf beim Oeffnen, Schliessen") << QStringLiteral("kaminofen_edelstahl.zef") << "schliessen";
    QTest::newRow("Kaminofen, eigene Grenzen, Schliessen") << QStringLiteral("kaminofen_edelstahl.zef") << "grenzen";
    QTest::newRow("Kaminofen, Stop, Fensterknopf") << QStringLiteral("kaminofen_edelstahl.zef") << "stop";
    QTest::newRow("Einsatzrohr, Lauf beim Oeffnen, Schliessen") << QStringLiteral("einsatzrohr_nlv.zef") << "schliessen";
}

// Die Beispiele haben keine gespeicherten Grenzen (optAbmMin=0 ...): ein
// Lauf, der nichts uebernimmt, laesst den Projekttext wie er war, also auch
// keine Frage nach dem Speichern. Erst die Uebernahme schreibt die Grenzen.
void TstMassnahmen::optSchliessenLaesstProjekt()
{
    QFETCH(QString, datei);
    QFETCH(QString, weg);
    laden(datei);
    Projekt *p = Projekt::instanz();
    // Precondition for the test: if the example had stored limits, the zero checks further down
    // would prove nothing.
    QCOMPARE(p->optAbmMin, 0.0);
    const QString gespeichert = p->alsText();
    dlgOpt dlg;
    dlg.show();
    if (weg == QLatin1String("grenzen")) {
        // 4.0 as minimum and 3.0 as maximum are the wrong way round. After the run the field for
        // the minimum has to show 3.0, so the sorted values also go back into the fields.
        dlg.csbHoeheMin->changeWert(4.0);
        dlg.csbHoeheMax->changeWert(3.0);   // vertauscht: der Lauf ordnet sie
        dlg.berechnen();
        QCOMPARE(dlg.csbHoeheMin->wert(), 3.0);
    } else if (weg == QLatin1String("stop")) {
        // Only queued here. The click takes place in processEvents below, together with the run
        // that starts on opening.
        QTimer::singleShot(0, &dlg, [&dlg]() { dlg.pbStop->click(); });
    }
    QCoreApplication::processEvents();   // der Lauf beim Oeffnen
    // The dialog is to be left at rest. With a run still active, the checks below would test an
    // interruption instead of a plain close.
    QVERIFY(!dlg.laeuftGerade());
    if (weg == QLatin1String("stop"))
        dlg.close();
    else
        dlg.pbClose->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(p->optAbmMin, 0.0);
    QCOMPARE(p->optHoeheMax, 0.0);
    QCOMPARE(p->alsText(), gespeichert);
    // The same comparison in the form that the question about saving relies on: text from before
    // against the present state.
    QVERIFY(!p->istGeaendert(gespeichert));

    // Die Uebernahme schreibt Punkt und Grenzen
    dlgOpt zweiter;
    // This dialog is neither shown nor run. The limits in the project can therefore only come from
    // the fields at the moment of acceptance.
    zweiter.csbAbmMin->changeWert(0.1);
    zweiter.csbAbmMax->changeWert(0.2);
    zweiter.csbHoeheMin->changeWert(5.0);
    zweiter.csbHoeheMax->changeWert(9.0);
    // Called directly with a point inside the limits, 0.15 m between 0.1 and 0.2 and 7 m between 5
    // and 9.
    zweiter.slotUebernehmen(0.15, 7.0);
    QCOMPARE(zweiter.result(), int(QDialog::Accepted));
    QCOMPARE(p->optAbmMin, 0.1);
    QCOMPARE(p->optAbmMax, 0.2);
    QCOMPARE(p->optHoeheMin, 5.0);
    QCOMPARE(p->optHoeheMax, 9.0);
}

void TstMassnahmen::optMeldungAmBereichsrand_data()
{
    // Kaminofen am Edelstahlschornstein: die Anlage selbst (Durchmesser d0,
    // Hoehe h0) erfuellt alle Bedingungen, 4 cm Durchmesser und 1 m Hoehe
    // erfuellen den Zug nicht.
    QTest::addColumn<double>("dminFaktor");   // untere Grenze als Vielfaches von d0 (0: 0,04 m)
    // A factor of 1.0 puts the lower limit exactly on the value of the installation, and 0.0
    // stands for the fixed small value, since a limit of zero times d0 would be no usable size.
    QTest::addColumn<double>("hminFaktor");   // ... von h0 (0: 1 m)
    QTest::addColumn<bool>("dAmRand");
    QTest::addColumn<bool>("hAmRand");
    // The lower limits already meet the conditions, so the true minimum may lie below the range
    // and the message has to say "oder weniger".
    QTest::newRow("beide Grenzen erfuellt") << 1.0 << 1.0 << true << true;
    QTest::newRow("beide Grenzen nicht erfuellt") << 0.0 << 0.0 << false << false;
    // The two messages are independent of each other: the height sits on its limit while the
    // diameter is found inside the range.
    QTest::newRow("nur Hoehe am Rand") << 0.0 << 1.0 << false << true;
}

void TstMassnahmen::optMeldungAmBereichsrand()
{
    QFETCH(double, dminFaktor);
    QFETCH(double, hminFaktor);
    QFETCH(bool, dAmRand);
    QFETCH(bool, hAmRand);
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    // Taken before the fields are changed, as d0 and h0 are the reference for all four limits.
    const double d0 = QHOptimierung::startAbm(*p), h0 = QHOptimierung::startHoehe(*p);
    dlgOpt dlg;
    dlg.csbAbmMin->changeWert(dminFaktor > 0 ? d0 * dminFaktor : 0.04);
    // The upper limits lie above the installation, by 2 cm and 1 m. The installation, which meets
    // the conditions, thus lies inside the range and a solution exists in every row.
    dlg.csbAbmMax->changeWert(d0 + 0.02);
    dlg.csbHoeheMin->changeWert(hminFaktor > 0 ? h0 * hminFaktor : 1.0);
    dlg.csbHoeheMax->changeWert(h0 + 1.0);
    dlg.berechnen();
    QVERIFY(!dlg.punkteText().isEmpty());
    // The result text consists of two paragraphs, the diameter first and the height second. The
    // checks below depend on this order.
    const QStringList zeilen = dlg.tlErg->text().split(QStringLiteral("<br><br>"));
    QCOMPARE(zeilen.size(), 2);
    QVERIFY(zeilen[0].contains(QStringLiteral("Der minimale Durchmesser")));
    // Comparing two truth values tests both directions: the phrase has to be there at the edge and
    // has to be absent inside the range.
    QCOMPARE(zeilen[0].contains(QStringLiteral("oder weniger")), dAmRand);
    QCOMPARE(zeilen[0].contains(QStringLiteral("untere Grenze des Bereichs")), dAmRand);
    QVERIFY(zeilen[1].contains(QStringLiteral("Die minimale Schornsteinhöhe")));
    QCOMPARE(zeilen[1].contains(QStringLiteral("oder weniger")), hAmRand);
    // At the edge the minimum found is the limit itself. Otherwise it must be strictly greater,
    // because the limit was tried and failed.
    if (dAmRand)
        QCOMPARE(dlg.minAbmWert(), dlg.csbAbmMin->wert());
    else
        QVERIFY(dlg.minAbmWert() > dlg.csbAbmMin->wert());
}

// Laesst sich kein Punkt des Bereichs rechnen (gasgeraet_las.zef: eine
// Abgasleitung von 0,25 bis 0,3 m passt in keinen Zuluftschacht von
// 0,2 m), ist nichts erfuellt oder verfehlt: die Meldung sagt "nicht
// berechnet" mit dem Grund, nicht "keine Lösung".
void TstMassnahmen::optNichtBerechnet()
{
    laden(QStringLiteral("gasgeraet_las.zef"));
    Projekt *p = Projekt::instanz();
    bereichSetzen(p, 0.25, 0.3, 5.0, 9.0);
    // The calculation is called directly first, so that its reason can be compared with the text
    // of the dialog below.
    const QHOptErgebnis e = QHOptimierung::rechnen(*p, QHOptBereich{ 0.25, 0.3, 5.0, 9.0, 0.0 });
    // No points alone could also mean that nothing was tried. The count of runs shows that points
    // were tried, and aufgegangen shows that none of them could be calculated.
    QVERIFY(e.punkte.isEmpty() && e.rechenlaeufe > 0);
    QCOMPARE(e.aufgegangen, 0);
    QVERIFY2(e.grund.startsWith(QStringLiteral("Senkrechter Abschnitt der Abgasleitung passt nicht in den senkrechten "
                                                "Abschnitt des Zuluftschachtes")),
             qPrintable(e.grund));
    dlgOpt dlg;
    dlg.berechnen();
    // The label holds HTML, so the reason appears there in escaped form and has to be escaped for
    // the comparison as well.
    QVERIFY2(dlg.tlErg->text().contains(QStringLiteral("Nicht berechnet, kein Punkt des Bereichs lässt sich rechnen: ")
                                        + e.grund.toHtmlEscaped()),
             qPrintable(dlg.tlErg->text()));
    QVERIFY(!dlg.tlErg->text().contains(QStringLiteral("keine Lösung")));
    dlg.show();
    ablegen(&dlg, QStringLiteral("dlgopt_nicht_berechnet"));

    // Mit Abgaswerten geht jeder Punkt auf, und es gibt keinen Grund
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    // p still refers to the one project, which now holds the example loaded just before. The
    // counts have to be equal: each point tried could be calculated.
    const QHOptErgebnis heil = QHOptimierung::rechnen(*p, QHOptBereich{ 0.12, 0.2, 5.0, 9.0, 0.0 });
    QCOMPARE(heil.aufgegangen, heil.rechenlaeufe);
    QVERIFY(heil.grund.isEmpty());
}

// Das Diagramm: Zwischenwerte der festen Teilung an beiden Achsen, die
// Anlage des Projekts als Kreis, die Legende unter dem Diagramm.
void TstMassnahmen::optDiagrammAchsenUndAnlage()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    const double d0 = QHOptimierung::startAbm(*p), h0 = QHOptimierung::startHoehe(*p);
    dlgOpt dlg;
    // The space decides which axis values are drawn, so the size is fixed before the dialog is
    // shown.
    dlg.resize(900, 700);
    dlg.csbAbmMin->changeWert(0.1);
    dlg.csbAbmMax->changeWert(0.2);
    dlg.csbHoeheMin->changeWert(3.0);
    dlg.csbHoeheMax->changeWert(12.0);
    dlg.show();
    dlg.berechnen();
    ablegen(&dlg, QStringLiteral("dlgopt_achsen"));
    const KennlOptGeometrie &g = dlg.kennlOpt1->zeichnung();
    // 0,1 m Bereich in hoechstens 5 Teilen: Schritt 0,02 m; 9 m: Schritt 2 m
    auto gerundet = [](const QVector<double> &werte) {
        // Six significant digits remove the rounding noise of the added steps, so that a value
        // like 0.12000000000000001 becomes 0.12.
        QStringList t;
        for (double w : werte)
            t << QString::number(w, 'g', 6);
        return t.join(QLatin1Char(' '));
    };
    // Werte, die zu nah an einer Bereichsgrenze stuenden, bleiben weg (je
    // nach Schrift und Groesse z. B. 4 m neben 3 m)
    QVERIFY2(QStringLiteral("0.12 0.14 0.16 0.18").contains(gerundet(g.teilungD)), qPrintable(gerundet(g.teilungD)));
    // endsWith allows values to be missing only at the lower end: "6 8 10" passes, "4 6 8" does
    // not.
    QVERIFY2(QStringLiteral("4 6 8 10").endsWith(gerundet(g.teilungH)), qPrintable(gerundet(g.teilungH)));
    // An empty text would pass both comparisons above, so a minimum number of values is required
    // as well.
    QVERIFY(g.teilungD.size() >= 3 && g.teilungH.size() >= 3);
    // Precondition for the circle: an installation outside the chosen range could not lie inside
    // the diagram.
    QVERIFY(d0 >= 0.1 && d0 <= 0.2 && h0 >= 3.0 && h0 <= 12.0);
    QVERIFY(g.diagramm.contains(g.aktuell));
    const QImage bild = dlg.kennlOpt1->grab().toImage();
    // The sample point lies 4 pixels to the right of the centre, where the outline of the circle
    // runs. A lightness below 80 of 255 counts as dark.
    QCOMPARE(bild.pixelColor(g.aktuell + QPoint(4, 0)).lightness() < 80, true);   // Kreisrand
    const QString legende = dlg.tlLegende->text();
    for (const char *t : {"erfüllt", "minimaler Durchmesser", "minimale Höhe", "Anlage im Projekt"})
        QVERIFY2(legende.contains(QString::fromUtf8(t)), t);
}

void TstMassnahmen::optDiagrammTitelFrei_data()
{
    QTest::addColumn<double>("hmin");
    QTest::addColumn<double>("hmax");
    // Font size in points, 0 keeps the font of the application. A larger font widens the labels
    // and thus tests whether the title moves away with them.
    QTest::addColumn<int>("punkte");
    QTest::newRow("6 bis 7 m (6,25 ... 6,75)") << 6.0 << 7.0 << 0;
    QTest::newRow("3 bis 10 m") << 3.0 << 10.0 << 0;
    QTest::newRow("0,5 bis 1,5 m") << 0.5 << 1.5 << 0;
    QTest::newRow("9,5 bis 10,5 m, 14 pt") << 9.5 << 10.5 << 14;
}

// Die Titel der Achsen decken keine Beschriftung: gezeichnet mit und ohne
// Titel, liegt kein Punkt der Beschriftung in den Spalten (Zeilen), die der
// Titel der Hoehen (der Querschnitte) belegt.
void TstMassnahmen::optDiagrammTitelFrei()
{
    QFETCH(double, hmin);
    QFETCH(double, hmax);
    QFETCH(int, punkte);
    KennlOptDaten d;
    d.dmin = 0.1;
    d.dmax = 0.25;
    d.hmin = hmin;
    d.hmax = hmax;
    QFont schrift = QApplication::font();
    if (punkte > 0)
        schrift.setPointSize(punkte);
    // Draws the diagram on a white picture of fixed size. The geometry is handed out only if a
    // pointer is given, as the second drawing does not need it.
    auto zeichnen = [&](const KennlOptDaten &daten, KennlOptGeometrie *g) {
        QImage bild(520, 420, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setFont(schrift);
        p.setBackground(Qt::white);
        const KennlOptGeometrie geo = zeichneKennlOpt(p, daten);
        if (g)
            *g = geo;
        return bild;
    };
    // The threshold of 160 also takes in the grey edge pixels of smoothed letters, not only the
    // black core.
    auto dunkel = [](const QImage &b, int x, int y) { return b.pixelColor(x, y).lightness() < 160; };
    KennlOptGeometrie g;
    const QImage mit = zeichnen(d, &g);
    KennlOptDaten ohneTitel = d;
    // Only the titles differ between the two drawings. Labels and diagram must keep their places,
    // since each differing pixel is taken as part of a title.
    ohneTitel.xTitel.clear();
    ohneTitel.yTitel.clear();
    const QImage ohne = zeichnen(ohneTitel, nullptr);
    QVERIFY(!g.teilungH.isEmpty());

    // Links der Achse: Spalten des Hoehentitels, Punkte der Beschriftung
    const int achse = g.diagramm.left() - 31;
    QSet<int> titelSpalten;
    int beschriftung = 0;
    for (int x = 0; x < achse; ++x)
        for (int y = 0; y < mit.height(); ++y) {
            // A pixel that differs between the two pictures belongs to the title, and its whole
            // column then counts as occupied by it.
            if (mit.pixel(x, y) != ohne.pixel(x, y))
                titelSpalten.insert(x);
            if (dunkel(ohne, x, y))
                ++beschriftung;
        }
    // Both checks keep the test from passing for nothing: without a title or without labels in
    // this strip there could be no overlap to find.
    QVERIFY(!titelSpalten.isEmpty());
    QVERIFY(beschriftung > 0);
    QStringList gedeckt;
    // Looks through the full height of each title column, not just beside the title. A label that
    // reaches into such a column anywhere counts as covered.
    for (int x : qAsConst(titelSpalten))
        for (int y = 0; y < ohne.height(); ++y)
            if (dunkel(ohne, x, y))
                gedeckt << QStringLiteral("(%1, %2)").arg(x).arg(y);
    // Only the first five positions go into the message, since one covered label would give dozens
    // of pixels.
    QVERIFY2(gedeckt.isEmpty(), qPrintable(QStringLiteral("Hoehentitel deckt Beschriftung: ") + gedeckt.mid(0, 5).join(QLatin1Char(' '))));

    // Unter der Achse: Zeilen des Querschnittstitels
    const int unten = g.diagramm.bottom() + 31;
    QSet<int> titelZeilen;
    for (int y = unten + 1; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y))
                titelZeilen.insert(y);
    QVERIFY(!titelZeilen.isEmpty());
    // The same check turned by a quarter: rows instead of columns. Here the first dark pixel ends
    // the test.
    for (int y : qAsConst(titelZeilen))
        for (int x = 0; x < ohne.width(); ++x)
            QVERIFY2(!dunkel(ohne, x, y), qPrintable(QStringLiteral("Querschnittstitel deckt Beschriftung bei (%1, %2)").arg(x).arg(y)));
}

void TstMassnahmen::weEscapeLaesstProjekt()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    const QString vorher = p->alsText();
    dlgOptWE dlg;
    dlg.show();
    // The return value is the number of newly added candidates. All 20 differ in type, so none is
    // dropped.
    QCOMPARE(dlg.kandidatenHinzufuegen(kandidaten(20)), 20);
    QCOMPARE(dlg.tableErg->rowCount(), 20);
    QCOMPARE(p->alsText(), vorher);
    // Escape ends this dialog as Rejected, unlike in dlgOpt, where it has no effect.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(p->alsText(), vorher);
    // erneut zeigen: alle Zeilen werden gegen die aktuelle Anlage gerechnet
    p->schAbschnitte[p->anzSchAbsch - 1].Seite1 = 0.08;
    // A new reference text, because the line before has changed the diameter in the project on
    // purpose. Recalculating the rows must leave exactly this state.
    const QString geaendert = p->alsText();
    dlg.show();
    QCOMPARE(p->alsText(), geaendert);
    QVERIFY(dlg.labelAnzahl->text().startsWith(QStringLiteral("(")));
}

void TstMassnahmen::weListeZeigtAchtZeilen_data()
{
    QTest::addColumn<QSize>("frei");
    QTest::addColumn<bool>("langeNamen");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << false;
    QTest::newRow("1366 x 720 (mit Leiste)") << QSize(1366, 720) << false;
    QTest::newRow("1366 x 768, lange Namen") << QSize(1366, 768) << true;
    QTest::newRow("1366 x 720, lange Namen") << QSize(1366, 720) << true;
}

// Beim ersten Oeffnen auf einem Laptop zeigt die Ergebnisliste mindestens
// acht Feuerstaetten ganz, und der Dialog passt samt Rahmen auf den Platz.
void TstMassnahmen::weListeZeigtAchtZeilen()
{
    QFETCH(QSize, frei);
    QFETCH(bool, langeNamen);
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    const QSize start = dlgOptWE::startGroesse(frei);
    // Leaves 16 pixels in width and 40 in height for frame and title bar. At 1366 x 720 the dialog
    // may thus be at most 1350 x 680.
    QVERIFY(start.width() + 16 <= frei.width() && start.height() + 40 <= frei.height());
    dlgOptWE dlg;
    dlg.show();
    // Eleven rows are more than the eight required, so the list cannot pass just by being short.
    QList<Waermeerzeuger> liste = kandidaten(11);
    // Typnamen der Datenbank sind oft lang, mit Leerzeichen zum Umbrechen
    if (langeNamen)
        for (int i = 0; i < liste.size(); ++i) {
            liste[i].Hersteller = QStringLiteral("Ofenbau Müller & Söhne Kamin- und Kachelofenwerkstätten GmbH %1").arg(i);
            liste[i].Typ = QStringLiteral("Kaminofen mit Speicher und Wassertasche Modell Panorama Dreiseitig %1 "
                                          "Ausführung Stahl schwarz mit Specksteinverkleidung").arg(i);
        }
    QCOMPARE(dlg.kandidatenHinzufuegen(liste), 11);
    // Set after filling, so that long names already act on the minimum size of the dialog when it
    // is resized.
    dlg.resize(start);
    QCoreApplication::processEvents();
    // boundedTo takes the smaller value in each direction. The result equals the size of the
    // dialog only if it exceeds the start size in neither, that is, if no content has forced it
    // wider or higher.
    QVERIFY2(dlg.size().boundedTo(start) == dlg.size(),
             qPrintable(QStringLiteral("%1 x %2").arg(dlg.width()).arg(dlg.height())));
    const QRect sicht = dlg.tableErg->viewport()->rect();
    int ganz = 0;
    // contains demands the whole rectangle, so a row cut off at the lower edge does not count. One
    // cell per row is enough, because all cells of a row share its height.
    for (int r = 0; r < dlg.tableErg->rowCount(); ++r)
        if (sicht.contains(dlg.tableErg->visualRect(dlg.tableErg->model()->index(r, 0))))
            ++ganz;
    ablegen(&dlg, QStringLiteral("dlgoptwe_%1").arg(frei.height()));
    QVERIFY2(ganz >= 8, qPrintable(QStringLiteral("%1 Zeilen ganz sichtbar, Liste %2 px hoch")
                                       .arg(ganz)
                                       .arg(dlg.tableErg->height())));
    // Ein gekuerzter Name steht ganz im Tooltip
    for (int sp : {0, 1}) {
        const QTableWidgetItem *it = dlg.tableErg->item(0, sp);
        QCOMPARE(it->toolTip(), it->text());
    }
}

// Die Uebernahme tauscht nur die Feuerstaette: der Rauchsauger bleibt, auch
// wenn vorher Kandidaten gerechnet wurden, fuer die er nicht zugelassen ist.
void TstMassnahmen::weUebernahmeBehaeltSauger()
{
    laden(QStringLiteral("rauchsauger.zef"));
    Projekt *p = Projekt::instanz();
    QVERIFY(p->vorhandenRS);
    // The fan is compared as written text, which covers all the fields it writes and not just its
    // name.
    const QString sauger = p->rsAuslegung.gewaehlterRauchsauger.schreiben();
    dlgOptWE dlg;
    dlg.show();
    QList<Waermeerzeuger> liste = kandidaten(2, 2);   // Erdgas: Sauger nicht zugelassen
    // Three are made and only the last is kept, Typ 2. The types in the list are thus Typ 0, 1 and
    // 2, and none is refused as already present.
    liste << kandidaten(3, 11).mid(2);                // Holz
    liste.last().Hersteller = QStringLiteral("Ofen#Bau");
    QCOMPARE(dlg.kandidatenHinzufuegen(liste), 3);
    QVERIFY(meldungen.isEmpty());   // keine Meldung je Kandidat
    // The rows stand in the order of adding, so row 2 is the wood stove.
    dlg.tableErg->setCurrentCell(2, 0);
    QCOMPARE(dlg.tableErg->item(2, 0)->text(), QStringLiteral("Ofen#Bau"));
    // click does nothing on a disabled button. The test is about what acceptance changes, so the
    // button is enabled regardless of the result for this row.
    dlg.pbOk->setEnabled(true);
    dlg.pbOk->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(p->waermeerzeuger.Hersteller, QStringLiteral("Ofen#Bau"));
    QVERIFY(p->vorhandenRS);
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.schreiben(), sauger);
}

void TstMassnahmen::weListeUndDruck()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    dlgOptWE dlg;
    dlg.show();
    QList<Waermeerzeuger> liste = kandidaten(4);
    // Contains umlauts and the characters that HTML has to escape. The name has to survive both
    // the list file and the printout.
    liste[1].Hersteller = QStringLiteral("Öfen <&> Söhne");
    dlg.kandidatenHinzufuegen(liste);
    const QString pfad = umgebung.pfad("auswahl");
    // The path has no extension. The dialog appends ".lst" and reports the full name through
    // listenDateiName.
    QVERIFY(dlg.listeSpeichern(pfad));
    QCOMPARE(dlg.listenDateiName(), pfad + ".lst");
    QVERIFY(QFile::exists(pfad + ".lst"));

    dlgOptWE zweiter;
    zweiter.show();
    QVERIFY(zweiter.listeLaden(pfad + ".lst"));
    QCOMPARE(zweiter.tableErg->rowCount(), 4);
    ablegen(&zweiter, QStringLiteral("dlgoptwe"));
    // Loading is no step that can be undone, so a freshly loaded list starts at 0 with the button
    // disabled.
    QCOMPARE(zweiter.undoStufe(), 0);
    QVERIFY(!zweiter.pbUndo->isEnabled());
    // Compares the keys of all candidates, which also shows that none was lost or renamed by
    // writing and reading.
    QCOMPARE(zweiter.kandidaten().keys(), dlg.kandidaten().keys());

    QVERIFY(!zweiter.listeLaden(umgebung.pfad("gibtsnicht.lst")));
    QVERIFY(meldungen.last().contains(QStringLiteral("konnte nicht geöffnet werden")));

    const QString aus = umgebung.pfad("fstListe.html");
    // Fills the template and writes the result to a file, which is then read back as UTF-8, the
    // way a reader of the page would get it.
    QVERIFY(zweiter.druckDateiSchreiben(programmDaten("ausdruck/fstListeVorlage5.xml"), aus));
    QFile f(aus);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QVERIFY(html.contains(QStringLiteral("Öfen &lt;&amp;&gt; Söhne")));
    QVERIFY(!html.contains(QStringLiteral("%FSZeile%")));
    QVERIFY(!html.contains(QStringLiteral("%Nr%")));
    // Kopf und Randbedingungen sind gefuellt: keine Marke bleibt stehen
    QVERIFY2(Ausdruck::restPlatzhalter(html).isEmpty(), qPrintable(Ausdruck::restPlatzhalter(html).join(' ')));
    QVERIFY(html.contains(Projekt::instanz()->Bezeichnung.toHtmlEscaped()));
    // The fourth row carries the number 4. The cell may be marked green or not, as that depends on
    // the result of this candidate.
    QVERIFY(html.contains(QStringLiteral("<td class=\"green\">4</td>")) || html.contains(QStringLiteral(">4</td>")));
    // die Vorlage ist UTF-8 gelesen: keine verdrehten Umlaute
    QVERIFY(html.contains(QStringLiteral("Geprüfte Feuerstätten")));
    // This character appears when UTF-8 is read one byte at a time: "ü" consists of the bytes C3
    // BC and would become "Ã¼".
    QVERIFY(!html.contains(QStringLiteral("Ã")));
}

void TstMassnahmen::weUndoUndAusschneiden()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    dlgOptWE dlg;
    dlg.show();
    const QList<Waermeerzeuger> alle = kandidaten(6);
    dlg.kandidatenHinzufuegen(alle.mid(0, 3));
    // Each adding call forms one undo step, whatever the number of candidates in it: two calls
    // with three each give level 2.
    dlg.kandidatenHinzufuegen(alle.mid(3, 3));
    QCOMPARE(dlg.undoStufe(), 2);
    QCOMPARE(dlg.kandidatenHinzufuegen(alle.mid(0, 2)), 0);   // schon alle da
    QVERIFY(meldungen.last().contains(QStringLiteral("Keine neue Feuerstätte")));
    // die Zeilen des zweiten Schritts ausschneiden, dann rueckgaengig:
    // der erste Schritt geht
    dlg.tableErg->clearSelection();
    // Rows 3 to 5 are those of the second call. They are selected out of order, because each
    // removal shifts the rows below it and the cut must not depend on the order of selection.
    for (int r : { 3, 5, 4 })
        dlg.tableErg->selectionModel()->select(dlg.tableErg->model()->index(r, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(dlg.pbCut->isEnabled());
    dlg.pbCut->click();
    QCOMPARE(dlg.tableErg->rowCount(), 3);
    QCOMPARE(dlg.kandidaten().size(), 3);
    // All candidates of the second step are gone, so one undo has to skip it and take back the
    // first: 6 rows, 3 after the cut, 0 after the undo. An emptied step left in place would make
    // this click appear to do nothing.
    dlg.pbUndo->click();
    QCOMPARE(dlg.tableErg->rowCount(), 0);
    QCOMPARE(dlg.kandidaten().size(), 0);
    QCOMPARE(dlg.undoStufe(), 0);
    QVERIFY(!dlg.pbUndo->isEnabled());
}

namespace {
// Builds a fan with the fields the tests need. The other fields keep their defaults.
Rauchsauger fan(const QString &hersteller, const QString &typ, double volmax, double d)
{
    Rauchsauger r;
    r.Hersteller = hersteller;
    r.Typ = typ;
    r.Volmax = volmax;
    r.D = d;
    // Chosen so that d + C * volmax is zero: for 400 and 2000, C is -0.2.
    r.C = -d / volmax;
    // With this value the fan is admitted for the wood stove of the example. saugerNichtZugelassen
    // sets another value to get the opposite.
    r.Einsatz = 99;
    return r;
}
} // namespace

// Am Kunststoffrohr (T120, nicht rußbrandbestaendig) hilft dem Kaminofen
// (Holz, 280 °C) weder ein anderer Querschnitt noch eine andere Hoehe noch
// ein anderer Holzofen: Optimierung und Liste sagen das mit dem Grund.
void TstMassnahmen::kennzeichnungSchliesstAllesAus()
{
    // Die Kennzeichnungen stehen in der Datenbank der Systeme: nur hier
    const QString ohne = global->RDBDir;
    // An open database would still belong to the old folder, so it is closed before the path
    // changes. The way back below keeps the same order.
    FstDatenbank::schliessen();
    global->RDBDir = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo"});
    QVERIFY(!global->RDBDir.isEmpty());
    // QVERIFY and QCOMPARE leave the function early when they fail. The guard restores the path in
    // that case too, so the tests after this one do not work with the copied databases.
    const auto zurueck = qScopeGuard([ohne] {
        FstDatenbank::schliessen();
        global->RDBDir = ohne;
    });
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    SchAbschnitt &sch = p->schAbschnitte[0];
    sch.Bauart = 95;
    sch.istSystem = true;
    sch.istEinzelSchichten = false;
    sch.Hersteller = QStringLiteral("Kunststoff-Abgas Hanse");
    sch.Typ = QStringLiteral("PP Abgasleitung, starr");
    bereichSetzen(p, 0.14, 0.16, 4.0, 6.0);
    const QString vorher = p->alsText();
    // Both grounds for exclusion have to appear, with their numbers: 280 °C is above the 120 °C of
    // class T120, and wood needs a resistance that O00 does not have.
    const QString grund = QStringLiteral("Schornstein Abschnitt 1: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht "
                                         "geeignet: Abgastemperatur der Feuerstätte bei Nennwärmeleistung 280 °C über "
                                         "120 °C (Temperaturklasse T120); fester Brennstoff (Holz) ohne "
                                         "Rußbrandbeständigkeit (O00)");
    {
        // The block ends the life of this dialog before the project text is compared, so its
        // clean-up is covered by the comparison.
        dlgOpt dlg;
        dlg.berechnen();
        QVERIFY(dlg.punkteText().isEmpty());
        QVERIFY2(dlg.tlErg->text().contains(QStringLiteral("Es wurde keine Lösung gefunden: an jedem Punkt des "
                                                            "Bereichs schließt die Kennzeichnung ein System aus.<br>")
                                             + grund.toHtmlEscaped()),
                 qPrintable(dlg.tlErg->text()));
        dlg.show();
        ablegen(&dlg, QStringLiteral("dlgopt_kennzeichnung"));
    }
    QCOMPARE(p->alsText(), vorher);

    dlgOptWE dlg;
    dlg.show();
    // isHidden looks only at the label itself, whether or not its parents are on the screen.
    QVERIFY(dlg.labelKennzeichnung->isHidden());
    QCOMPARE(dlg.kandidatenHinzufuegen(kandidaten(3)), 3);
    QVERIFY(!dlg.labelKennzeichnung->isHidden());
    QCOMPARE(dlg.labelKennzeichnung->text(),
             QStringLiteral("Keine Feuerstätte erfüllt: die Kennzeichnung schließt jede gerechnete aus.\n") + grund);
    ablegen(&dlg, QStringLiteral("dlgoptwe_kennzeichnung"));
    // Eine Gastherme mit 100 °C taugt fuer das Rohr: dann steht es nicht da
    Waermeerzeuger gas = kandidaten(1, 2).first();
    // kandidaten(1, 2) again gives Typ 0 of Hersteller #0, which is already in the list. The new
    // type makes it an entry of its own.
    gas.Typ = QStringLiteral("Therme");
    gas.Tab[0] = 100.0;
    // 100 °C stays below the 120 °C of the pipe and the fuel is gas. One suitable candidate is
    // enough, because the label speaks of all that were calculated.
    QCOMPARE(dlg.kandidatenHinzufuegen({gas}), 1);
    QVERIFY(dlg.labelKennzeichnung->isHidden());
    QCOMPARE(p->alsText(), vorher);
}

void TstMassnahmen::saugerWiederfindenUndUebernehmen()
{
    laden(QStringLiteral("rauchsauger.zef"));
    Projekt *p = Projekt::instanz();
    // Precondition: a negative value means that draught is lacking, so a fan has something to do
    // here.
    QVERIFY(p->schornstein.PZMinusPZe < 0);
    // Two fans share the type and differ only in manufacturer. The third, with a volume of 5, is
    // too small for any use here.
    const QList<Rauchsauger> liste = { fan("Erster", "RS 200", 2000, 400), fan("Zweiter", "RS 200", 2000, 400),
                                       fan("Erster", "RS 90", 5, 10) };
    p->rsAuslegung.gewaehlterRauchsauger = liste.at(0);   // der Erste, nicht der spaetere gleichen Typs
    dlgRauchsauger dlg(liste, nullptr);
    QTreeWidgetItem *z = dlg.treeWidget->currentItem();
    QVERIFY(z);
    // The tree has the manufacturers at the top and the types below, so the manufacturer is read
    // from the parent row.
    QCOMPARE(z->parent()->text(0), QStringLiteral("Erster"));
    QCOMPARE(z->text(0), QStringLiteral("RS 200"));
    QVERIFY(dlg.buttonOk->isEnabled());
    QVERIFY(dlg.tlInfo->text().startsWith(QStringLiteral("Einsetzbar")));
    dlg.show();
    ablegen(&dlg, QStringLiteral("dlgrauchsauger"));
    dlg.buttonOk->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(p->vorhandenRS);
    QVERIFY(p->rsAuslegung.Einsetzbar);
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.Hersteller, QStringLiteral("Erster"));

    // zu kleiner Sauger: nicht zu uebernehmen
    dlgRauchsauger zwei(liste, nullptr);
    QTreeWidgetItem *klein = zwei.zeileFuer(liste.at(2));
    QVERIFY(klein);
    zwei.treeWidget->setCurrentItem(klein);
    QVERIFY(!zwei.buttonOk->isEnabled());
    QVERIFY(zwei.tlInfo->text().contains(QStringLiteral("Volumenstrom")));
    // buttonCancel is more than a way out: it takes the fan accepted by the first dialog out of
    // the project.
    zwei.buttonCancel->click();
    QVERIFY(!p->vorhandenRS);
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.Typ, QString());
}

// Wie die Abgasberechnung: hat der Schornstein Zug uebrig, ist kein Sauger
// einsetzbar.
void TstMassnahmen::saugerZugUeberschuss()
{
    laden(QStringLiteral("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    QVERIFY(p->schornstein.PZMinusPZe > 0);
    const QList<Rauchsauger> liste = { fan("Erster", "RS 200", 2000, 400) };
    dlgRauchsauger dlg(liste, nullptr);
    QTreeWidgetItem *z = dlg.zeileFuer(liste.at(0));
    QVERIFY(z);
    dlg.treeWidget->setCurrentItem(z);
    QVERIFY(!dlg.buttonOk->isEnabled());
    // The row carries its suitability in this data role, and 0 means not usable.
    QCOMPARE(z->data(0, Qt::UserRole + 2).toInt(), 0);
    QVERIFY(dlg.tlInfo->text().startsWith(QStringLiteral("NICHT")));
    // With surplus draught the dialog must not recommend a fan either.
    QVERIFY(p->rsAuslegung.empfohlenerRauchsauger.Typ.isEmpty());
}

void TstMassnahmen::saugerNichtInDatenbank_data()
{
    QTest::addColumn<QString>("weg");
    // Set only for the two ways that have to restore the project, since they must also take back a
    // change made inside the dialog.
    QTest::addColumn<bool>("drossel");   // vorher "Mit Drosselklappe" gewaehlt
    QTest::newRow("Fenster schliessen") << "schliessen" << true;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("Weiter OHNE Rauchsauger") << "ohne" << false;
    QTest::newRow("Übernehmen") << "uebernehmen" << false;
}

// Der Sauger des Beispiels (Zugtechnik RS 250 EC) fehlt in dieser Liste:
// er steht als eigene rote Zeile unter seinem Hersteller und ist gewaehlt.
// Schliessen und Escape lassen das Projekt, wie es war (auch was im Dialog
// schon umgestellt war), nur "Weiter OHNE Rauchsauger" nimmt ihn heraus.
void TstMassnahmen::saugerNichtInDatenbank()
{
    QFETCH(QString, weg);
    QFETCH(bool, drossel);
    laden(QStringLiteral("rauchsauger.zef"));
    Projekt *p = Projekt::instanz();
    QVERIFY(p->vorhandenRS);
    // A copy, not a reference: the project changes while the dialog is open.
    const Rauchsauger gespeichert = p->rsAuslegung.gewaehlterRauchsauger;
    QCOMPARE(gespeichert.Typ, QStringLiteral("RS 250"));
    const QString text = p->alsText();

    // One entry shares only the manufacturer with the stored fan, the other only the type. Neither
    // may be taken for it, because both have to match.
    const QList<Rauchsauger> liste = { fan("Zugtechnik", "RS 300", 3000, 400), fan("Anders", "RS 250", 2000, 400) };
    dlgRauchsauger dlg(liste, nullptr);
    dlg.show();
    QTreeWidgetItem *z = dlg.gespeicherteZeile();
    QVERIFY(z);
    QCOMPARE(dlg.zeileFuer(gespeichert), z);
    QCOMPARE(dlg.treeWidget->currentItem(), z);
    QVERIFY(z->isSelected());
    QCOMPARE(z->parent()->text(0), QStringLiteral("Zugtechnik"));
    QCOMPARE(z->parent()->indexOfChild(z), 0);   // vor RS 300
    QCOMPARE(z->text(0), QStringLiteral("RS 250 – nicht in der Datenbank"));
    QCOMPARE(z->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(dlg.tlTyp->text(), QStringLiteral("RS 250 EC"));
    QVERIFY(dlg.buttonOk->isEnabled());   // reicht, wie im Beispiel uebernommen
    // Building the dialog and preselecting the row must not yet change the stored fan.
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.schreiben(), gespeichert.schreiben());
    ablegen(&dlg, QStringLiteral("dlgrauchsauger_gespeichert"));

    if (drossel) {
        dlg.rbMit->click();
        // The choice goes into the project at once and not on acceptance. Closing therefore has to
        // restore the earlier state actively.
        QVERIFY(p->rsAuslegung.DrosselKlappe);
    }
    if (weg == QLatin1String("schliessen"))
        QVERIFY(dlg.close());
    else if (weg == QLatin1String("escape"))
        QTest::keyClick(&dlg, Qt::Key_Escape);
    else if (weg == QLatin1String("ohne"))
        dlg.buttonCancel->click();
    else
        dlg.buttonOk->click();
    QVERIFY(!dlg.isVisible());

    if (weg == QLatin1String("ohne")) {
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!p->vorhandenRS);
        QVERIFY(p->rsAuslegung.gewaehlterRauchsauger.Typ.isEmpty());
        // The checks below apply to the ways that keep the fan.
        return;
    }
    QVERIFY(p->vorhandenRS);
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.schreiben(), gespeichert.schreiben());
    if (weg == QLatin1String("uebernehmen")) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(p->rsAuslegung.Einsetzbar);
    } else {
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // The full text also covers the throttle setting that was changed above.
        QCOMPARE(p->alsText(), text);
        QVERIFY(!p->istGeaendert(text));
    }
}

// Ein gespeicherter Sauger, den die Datenbank hat, aber nicht fuer diese
// Feuerstaette (Gas und Oel an einem Holzofen): eigene Zeile, nicht
// einsetzbar wie in der Abgasberechnung, und der Grund steht da.
void TstMassnahmen::saugerNichtZugelassen()
{
    laden(QStringLiteral("rauchsauger.zef"));
    Projekt *p = Projekt::instanz();
    Rauchsauger gas = fan("Zugtechnik", "RS 200", 2000, 400);
    gas.Einsatz = 2;
    // Stored before the reference text is taken, so that the text already contains the fan that is
    // not admitted.
    p->rsAuslegung.gewaehlterRauchsauger = gas;
    const QString text = p->alsText();
    dlgRauchsauger dlg({ gas, fan("Zugtechnik", "RS 100", 2000, 400) }, nullptr);
    dlg.show();
    QTreeWidgetItem *z = dlg.gespeicherteZeile();
    QVERIFY(z);
    QCOMPARE(dlg.treeWidget->currentItem(), z);
    QCOMPARE(z->text(0), QStringLiteral("RS 200 – für diese Feuerstätte nicht zugelassen"));
    // The extra row is sorted in by type and not put at the top or the end: RS 100 comes first,
    // then RS 200.
    QCOMPARE(z->parent()->indexOfChild(z), 1);   // nach RS 100
    QCOMPARE(z->data(0, Qt::UserRole + 2).toInt(), 0);
    QVERIFY(!dlg.buttonOk->isEnabled());
    QVERIFY(dlg.tlInfo->text().contains(QStringLiteral("nicht zugelassen")));
    // Der zugelassene daneben reicht und ist waehlbar, der gespeicherte wieder auch
    dlg.treeWidget->setCurrentItem(dlg.zeileFuer(fan("Zugtechnik", "RS 100", 0, 0)));
    // The row was found with a fan whose volume and pressure are 0, so the search goes by
    // manufacturer and type and not by the curve.
    QVERIFY(dlg.buttonOk->isEnabled());
    dlg.treeWidget->setCurrentItem(z);
    QVERIFY(!dlg.buttonOk->isEnabled());
    // After switching to RS 100 and back, the project has to hold the stored fan again with all
    // its written values.
    QCOMPARE(p->rsAuslegung.gewaehlterRauchsauger.schreiben(), gas.schreiben());
    QVERIFY(dlg.close());
    QCOMPARE(p->alsText(), text);
}

// Creates the QApplication that the dialogs need and runs the tests. The included moc file below
// is required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstMassnahmen)
#include "tst_massnahmen.moc"
