// Dialog der Ableitbedingungen: Oeffnen auf einem Beispiel, Eingaben ueber
// die Felder, Urteile, Uebernehmen/Abbrechen, Dachformen, Wiederoeffnen,
// Skizze und Druckblatt.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "widgets/combospinwgt.h"
#include "ableitbedingungen/dlgvdiblatt4.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "kern/vorlage.h"
#include "dlgvdiblatt4_form.h"

#include <cmath>
#include <memory>

namespace {

// isVisibleTo() tells whether the widget would appear if the dialog were shown, so visibility can
// be checked on a dialog that never gets show(). isVisible() would be false for its children until
// then.
bool sichtbar(const QWidget *w, const QWidget *dlg)
{
    return w->isVisibleTo(dlg);
}

// Neues Projekt ohne Feuerstaette: Satteldach 30°, A_t 3 m, A_f 1 m
// (b = 8 m), H_üd 2 m, 10 kW, errichtet nach 2021.
void grundProjekt()
{
    // The project is a singleton shared by the whole test program, so it is reset rather than
    // created. With QN at 0 the dialog takes its output from bimschv.AB_QN; a value such as the 8
    // kW of the stove example would take precedence over it.
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->feuerstaette.QN = 0.0;
}

} // namespace

// Drives the dialog through its real widgets and compares three places: the fields on screen, the
// dialog's working copy and the project. The project may change only through pbOk. Tests that need
// other starting values set them in the project before constructing the dialog, because the
// constructor reads them.
class TestDlgVDIBlatt4 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void oeffnenAufBeispiel();
    void leistungWieDieDokumente();
    void eingabenUndUrteile();
    void altanlage();
    void dachformen_data();
    void dachformen();
    void unbekannteDachform();
    void asymmetrischWiederoeffnen();
    void werteAusDerDateiBegrenzt_data();
    void werteAusDerDateiBegrenzt();
    void bedingung4PerKlick();
    void tasten();
    void skizze_data();
    void skizze();
    void druckblatt();
    void druckblattFlachdachAlt();
    void druckblattOhneVorlage();

private:
    // Created once in initTestCase() and kept until the test object is destroyed, since the output
    // directory and the files saved by the tests lie under its paths.
    std::unique_ptr<TestUmgebung> umgebung;
};

// Runs once before all tests. The output directory is created here because the print tests read
// the generated HTML and PNG back from it.
void TestDlgVDIBlatt4::initTestCase()
{
    umgebung.reset(new TestUmgebung);
    guiGlobalAnlegen(*umgebung);
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung->pfad("ausgabe");
    QDir().mkpath(global->WAusdruckDir);
}

// QtTest calls this before each test function and also before each data row. The project and the
// message list outlive a single test, and the print tests compare the exact content of the list,
// so both must start fresh.
void TestDlgVDIBlatt4::init()
{
    grundProjekt();
    GuiMeldungen::liste().clear();
}

void TestDlgVDIBlatt4::oeffnenAufBeispiel()
{
    // Kaminofen mit 8 kW: die Leistung der Feuerstaette geht vor, aber
    // erst "Übernehmen" schreibt sie ins Projekt.
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"))));
    QCOMPARE(p->feuerstaette.QN, 8.0);
    // Differs from the 8 kW of the stove on purpose: the field showing 8 proves which source wins,
    // and the stored 10 turning into 8 proves that OK has written.
    p->bimschv.AB_QN = 10.0;
    // Taken after AB_QN is set, so that the comparison below covers only what the dialog does. The
    // dialog sits in its own block and is destroyed before that comparison, which therefore
    // includes its destructor.
    const QString vorher = p->alsText();
    {
        dlgVDIBlatt4 dlg;
        QCOMPARE(dlg.form()->csbQN->wert(), 8.0);
        QVERIFY(!dlg.szene()->items().isEmpty());   // Skizze schon gezeichnet
        QCOMPARE(dlg.form()->labelBed3->text(), QStringLiteral("erfüllt"));
        // A real edit is needed here; without one, Cancel would have nothing to discard and the
        // text comparison would prove nothing.
        dlg.form()->csbAbstandDach->changeWert(0.3);
        dlg.form()->pbCancel->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QCOMPARE(p->alsText(), vorher);
    {
        dlgVDIBlatt4 dlg;
        dlg.form()->pbOk->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // No field was edited in the second dialog, so OK alone replaces the stored 10 by the 8 kW
    // shown.
    QCOMPARE(p->bimschv.AB_QN, 8.0);
}

// Der Warmluftofen nennt in jedem Dokument die Leistung des Ofens (Heizeinsatz
// QHE und Nachheizflaeche), nicht die des Heizeinsatzes allein: das Blatt
// auch, mit ihrer Grundlage, gleich ob schon gerechnet wurde; eine eigene
// Angabe sagt, dass sie eine ist.
void TestDlgVDIBlatt4::leistungWieDieDokumente()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(beispielDatei(QStringLiteral("warmluftofen_alles.zef"))));
    const QString vorher = p->alsText();
    const QString html = global->WAusdruckDir + QStringLiteral("/bimschvAusdruck.html");
    // Prints through the preview button and returns the sheet as text. The old file is removed
    // first, so a print that writes nothing yields an empty string instead of the sheet from the
    // previous call.
    auto blatt = [&html](dlgVDIBlatt4 &dlg) {
        QFile::remove(html);
        dlg.form()->pushButtonVorschau->click();
        QFile f(html);
        // gelesen wie vom Leser: das geschuetzte Leerzeichen zwischen Zahl
        // und Einheit ist ein Leerzeichen
        return f.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(f.readAll()).replace(QChar(QChar::Nbsp), QLatin1Char(' '))
                   : QString();
    };
    dlgVDIBlatt4 dlg;
    // 6 kW plus 1.3 kW gives 7.3 kW. Comparing the rounded tenfold value, 73, allows for further
    // decimals in the computed output.
    QCOMPARE(qRound(dlg.form()->csbQN->wert() * 10.0), 73);
    QString text = blatt(dlg);
    QVERIFY2(text.contains(QStringLiteral("<b>7,3 kW</b> (Heizeinsatz QHE 6 kW + Heizgasrohre und Nachheizfläche 1,3 kW).")),
             qPrintable(text.mid(text.indexOf(QStringLiteral("Nennwärmeleistung")), 200)));
    // A value that departs from the computed 7.3 kW must be marked on the sheet as entered here,
    // while the computed value and its sum are still named.
    dlg.form()->csbQN->changeWert(12.0);
    text = blatt(dlg);
    QVERIFY2(text.contains(QStringLiteral("<b>12 kW</b> (hier eingegeben; Nennwärmeleistung der Feuerstätte 7,3 kW: "
                                          "Heizeinsatz QHE 6 kW + Heizgasrohre und Nachheizfläche 1,3 kW).")),
             qPrintable(text.mid(text.indexOf(QStringLiteral("Nennwärmeleistung")), 200)));
    // Two previews and one edit, but no OK: the project text must be the same as at the start.
    QCOMPARE(p->alsText(), vorher);
}

void TestDlgVDIBlatt4::eingabenUndUrteile()
{
    Projekt *p = Projekt::instanz();
    p->bimschv.heizlastDIN12831 = 7.5;   // Feld des anderen Rechners reist mit
    dlgVDIBlatt4 dlg;
    Ui::dlgVDIBlatt4 *ui = dlg.form();
    // The width is derived from the stored distances: 2 * (A_t + A_f) = 2 * (3 + 1) = 8 m.
    QCOMPARE(ui->csbBreite->wert(), 8.0);
    // H_üf = 2 - tan30 = 1,4226; H_VDI = 1,5547 -> 1,56
    QVERIFY(qAbs(ui->csbHoeheUeberFirst->wert() - 1.42265) < 1e-4);
    // The minimum height is rounded up to whole centimetres; ordinary rounding of 1.5547 would
    // give 1.55.
    QCOMPARE(ui->csbZusatz->wert(), 1.56);
    // richtig geschrieben (das Blatt druckt diese Beschriftung)
    QCOMPARE(ui->labelZusatz->text(), QStringLiteral("Mindesthöhe über Dach nach VDI"));
    for (QLabel *l : { ui->labelBed1, ui->labelBed2, ui->labelBed3, ui->labelBedVDI }) {
        QCOMPARE(l->text(), QStringLiteral("erfüllt"));
        QCOMPARE(l->styleSheet(), QStringLiteral("font-weight:bold; color: darkGreen"));
    }
    // Condition 4 is not computed from the roof geometry but confirmed by a tick, so it starts as
    // not met although the other four pass.
    QCOMPARE(ui->labelBed4->text(), QStringLiteral("nicht erfüllt"));
    QVERIFY(ui->checkBoxZVSK->isHidden());

    // 0,5 m ueber Dach: H_üf = 0,5 - 0,577 < 0,4
    ui->csbAbstandDach->changeWert(0.5);
    QCOMPARE(ui->labelBed3->text(), QStringLiteral("nicht erfüllt"));
    QCOMPARE(ui->labelBed3->styleSheet(), QStringLiteral("font-weight:bold; color: red"));
    QCOMPARE(ui->labelBedVDI->text(), QStringLiteral("nicht erfüllt"));
    // Breite 10 m: A_t = 5 - 1 = 4 m, ins Feld und in die Arbeitskopie
    ui->csbBreite->changeWert(10.0);
    QCOMPARE(ui->csbAbstandTraufe->wert(), 4.0);
    QCOMPARE(dlg.arbeitskopie().AB_AbstandTraufe, 4.0);
    // 120 kW: Umkreis 19 m, 3 m ueber den Oeffnungen
    ui->csbQN->changeWert(120.0);
    // The radius starts at 15 m and grows by 2 m for each further 50 kW begun above 50 kW: 120 kW
    // is 70 kW above, two steps, hence 15 + 2 * 2 = 19 m.
    QVERIFY(ui->labelBed4Besch->text().contains(QStringLiteral("<b>19</b> Metern")));
    QVERIFY(ui->labelBed4Besch->text().contains(QStringLiteral("<b>3</b> Meter")));
    QCOMPARE(p->bimschv.AB_AbstandDach, 2.0);   // Projekt erst nach OK

    ui->pbOk->click();
    QCOMPARE(p->bimschv.AB_AbstandDach, 0.5);
    QCOMPARE(p->bimschv.AB_AbstandTraufe, 4.0);
    QCOMPARE(p->bimschv.AB_QN, 120.0);
    QCOMPARE(p->bimschv.heizlastDIN12831, 7.5);
    // dachbreite() works from the stored distances, so it confirms that A_t and A_f fit together
    // after OK: 2 * (4 + 1) = 10 m.
    QCOMPARE(p->bimschv.dachbreite(), 10.0);
}

void TestDlgVDIBlatt4::altanlage()
{
    Projekt *p = Projekt::instanz();
    // Large enough for the upper limit to matter: 900 kW above 50 kW makes 18 steps, so 15 + 18 *
    // 2 = 51 m, which is limited to 50 m for new installations.
    p->bimschv.AB_QN = 950.0;
    dlgVDIBlatt4 dlg;
    Ui::dlgVDIBlatt4 *ui = dlg.form();
    dlg.show();   // der Satz der Bedingung 4 entsteht beim Zeigen
    QVERIFY(ui->labelBed4Besch->text().contains(QStringLiteral("<b>50</b> Metern")));
    QVERIFY(sichtbar(ui->labelBed1Bez, &dlg));
    QTest::mouseClick(ui->radioButtonAlt, Qt::LeftButton);
    QVERIFY(!dlg.arbeitskopie().AB_NeuAb2022);
    // Altanlage: Umkreis ungekappt, 1 m; keine firstnahen Bedingungen, kein VDI
    QVERIFY(ui->labelBed4Besch->text().contains(QStringLiteral("<b>51</b> Metern")));
    QVERIFY(ui->labelBed4Besch->text().contains(QStringLiteral("<b>1</b> Meter")));
    QVERIFY(!sichtbar(ui->labelBed1Bez, &dlg));
    QVERIFY(!sichtbar(ui->labelBedVDIBez, &dlg));
    QVERIFY(!sichtbar(ui->csbZusatz, &dlg));
    // 25°, A_f 3 m, H_üd 1,2 m: H_üf < 0,4, waagerechter Abstand 1,2 / tan25 = 2,57 m
    ui->csbDachneigung->changeWert(25.0);
    ui->csbAbstandFrist->changeWert(3.0);
    ui->csbAbstandDach->changeWert(1.2);
    // The same field serves two purposes: for new installations it holds the VDI minimum height,
    // here the horizontal distance. Its label has to change along with it, which the next check
    // covers.
    QVERIFY(sichtbar(ui->csbZusatz, &dlg));
    QCOMPARE(ui->labelZusatz->text(), QStringLiteral("horizontaler Abstand von der Dachfläche"));
    QCOMPARE(ui->csbZusatz->wert(), 1.2 / std::tan(25.0 * M_PI / 180.0));
    QCOMPARE(ui->labelBed3->text(), QStringLiteral("erfüllt"));
    QVERIFY(ui->labelBed3Bez->text().contains(QStringLiteral("2,3 m")));
}

// One row per roof shape. The number is both the value stored in Dachform and the index in the
// combo box, so the order of the list entries must match it.
void TestDlgVDIBlatt4::dachformen_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("zeile1");   // alpha1
    QTest::addColumn<bool>("zeile3");   // alpha
    QTest::addColumn<QString>("beschriftung3");
    QTest::newRow("Satteldach") << 0 << false << true << QStringLiteral("Winkel der Dachneigung<b> &alpha; </b>");
    // A flat roof hides both angle rows. The caption is still checked, as it must stay in the
    // plain form while hidden.
    QTest::newRow("Flachdach") << 1 << false << false << QStringLiteral("Winkel der Dachneigung<b> &alpha; </b>");
    // Only with two different slopes does the second angle need an index, so the caption of the
    // alpha row changes to alpha 2 here.
    QTest::newRow("asymmetrisch") << 2 << true << true
                                  << QStringLiteral("Winkel der Dachneigung<b> &alpha;<sub>2</sub> </b>");
    QTest::newRow("Pultdach") << 3 << false << true << QStringLiteral("Winkel der Dachneigung<b> &alpha; </b>");
}

void TestDlgVDIBlatt4::dachformen()
{
    QFETCH(int, form);
    Projekt::instanz()->bimschv.Dachform = form;
    dlgVDIBlatt4 dlg;
    Ui::dlgVDIBlatt4 *ui = dlg.form();
    QCOMPARE(ui->comboBoxDachForm->currentIndex(), form);
    // QTEST compares with the named column of the current data row, so these columns need no
    // QFETCH.
    QTEST(sichtbar(ui->labelDachneigung1, &dlg), "zeile1");
    QTEST(sichtbar(ui->csbDachneigung1, &dlg), "zeile1");
    QTEST(sichtbar(ui->labelDachneigung, &dlg), "zeile3");
    QTEST(sichtbar(ui->csbDachneigung, &dlg), "zeile3");
    QTEST(ui->labelDachneigung->text(), "beschriftung3");
    // Wechsel ueber die Liste speichert die Form in der Arbeitskopie
    ui->comboBoxDachForm->setCurrentIndex((form + 1) % 4);
    QCOMPARE(dlg.arbeitskopie().Dachform, (form + 1) % 4);
}

void TestDlgVDIBlatt4::unbekannteDachform()
{
    // 7 lies outside the known shapes 0 to 3. The list then shows no selection, while the working
    // copy falls back to 0 so that the calculation has a valid shape.
    Projekt::instanz()->bimschv.Dachform = 7;
    dlgVDIBlatt4 dlg;
    QCOMPARE(dlg.form()->comboBoxDachForm->currentIndex(), -1);
    QCOMPARE(dlg.arbeitskopie().Dachform, 0);
    QCOMPARE(dlg.form()->csbAbstandTraufe->wert(), 3.0);   // gerechnet wie Satteldach
}

void TestDlgVDIBlatt4::asymmetrischWiederoeffnen()
{
    // Gespeichert werden nur A_t und A_f; die Breite muss beim naechsten
    // Oeffnen wieder dieselbe sein.
    Projekt *p = Projekt::instanz();
    p->bimschv.Dachform = 2;
    // Must differ from the 30° of the other side, otherwise the ridge would lie in the middle and
    // a symmetric split would pass as well.
    p->bimschv.AB_Dachneigung1 = 45.0;
    {
        dlgVDIBlatt4 dlg;
        // The ridge has one height seen from both sides, which fixes the split: 6.34 * tan30 and
        // 3.66 * tan45 both give 3.66 m. A_t is what remains of the 6.34 m after subtracting A_f =
        // 1 m.
        dlg.form()->csbBreite->changeWert(10.0);
        dlg.form()->pbOk->click();
    }
    // w = 10 * q / (q + 1), q = tan45 / tan30 = 1,732: A_t = 6,340 - 1
    QVERIFY(qAbs(p->bimschv.AB_AbstandTraufe - 5.33975) < 1e-4);
    const QString datei = umgebung->pfad("asym.zef");
    QVERIFY(p->speichern(datei));
    // Reset between saving and opening, so that the values checked afterwards can only come from
    // the file.
    p->zuruecksetzen();
    QVERIFY(p->oeffnen(datei));
    QCOMPARE(p->bimschv.Dachform, 2);
    {
        dlgVDIBlatt4 dlg;
        // A_t steht gerundet in der Datei
        QVERIFY2(qAbs(dlg.form()->csbBreite->wert() - 10.0) < 1e-4,
                 qPrintable(QString::number(dlg.form()->csbBreite->wert())));
        // H_üf depends on H_üd, A_f and alpha but not on the width, so it keeps the value 2 -
        // tan30 from the basic project.
        QVERIFY(qAbs(dlg.form()->csbHoeheUeberFirst->wert() - 1.42265) < 1e-4);
    }
}

void TestDlgVDIBlatt4::werteAusDerDateiBegrenzt_data()
{
    // Werte aus der Datei ausserhalb der Felder werden beim Oeffnen auf den
    // Bereich des Felds gesetzt; die Breite ist dann bei jedem weiteren
    // Oeffnen dieselbe (alpha1 = 0 gab 0 m, ein negatives alpha1 die doppelte
    // Breite je Oeffnen).
    QTest::addColumn<int>("dachform");
    // The key does double duty: it forms the line that is read into the data and selects the field
    // whose value is checked.
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("begrenzt");
    // The alpha1 rows use shape 2 because alpha1 enters the width only on the asymmetric roof.
    QTest::newRow("alpha1 0") << 2 << "AB_Dachneigung1" << 0.0 << 1.0;
    QTest::newRow("alpha1 negativ") << 2 << "AB_Dachneigung1" << -20.0 << 1.0;
    QTest::newRow("alpha 120") << 0 << "AB_Dachneigung" << 120.0 << 80.0;
    QTest::newRow("alpha negativ") << 3 << "AB_Dachneigung" << -5.0 << 1.0;
    QTest::newRow("A_f negativ") << 0 << "AB_AbstandFrist" << -3.0 << 0.0;
    QTest::newRow("H_ued negativ") << 0 << "AB_AbstandDach" << -1.0 << 0.0;
}

// Opens the dialog three times with a save in between. The first round shows that the raw value is
// limited, the later ones that the limited value and the width stay put.
void TestDlgVDIBlatt4::werteAusDerDateiBegrenzt()
{
    QFETCH(int, dachform);
    QFETCH(QString, schluessel);
    QFETCH(double, wert);
    QFETCH(double, begrenzt);
    Projekt *p = Projekt::instanz();
    BImSchVDaten &d = p->bimschv;
    d.Dachform = dachform;
    // The value enters as a "key=value" line, the same way as from a project file, and so bypasses
    // the limits of the input fields.
    d.lesen({schluessel + QLatin1Char('=') + QString::number(wert)});
    QList<double> breiten;
    for (int runde = 0; runde < 3; ++runde) {
        dlgVDIBlatt4 dlg;
        Ui::dlgVDIBlatt4 *ui = dlg.form();
        const QHash<QString, combospinWgt *> felder{{"AB_Dachneigung", ui->csbDachneigung},
                                                    {"AB_Dachneigung1", ui->csbDachneigung1},
                                                    {"AB_AbstandFrist", ui->csbAbstandFrist},
                                                    {"AB_AbstandDach", ui->csbAbstandDach}};
        QCOMPARE(felder.value(schluessel)->wert(), begrenzt);
        // Checks all four fields, including those that the current row did not touch.
        for (combospinWgt *f : felder)
            QVERIFY(f->wert() >= f->min() && f->wert() <= f->max());
        breiten << ui->csbBreite->wert();
        QVERIFY(breiten.last() >= 1.0);
        // OK carries the limited values into the project data; without it the next round would
        // start from the raw value again.
        ui->pbOk->click();
        // Speichern und Lesen wie in der Datei
        d.lesen(d.schreiben().split(QLatin1Char('\n')));
    }
    // The tolerance leaves room for the rounding of distances when they are written as text.
    // Growth from one opening to the next, such as a doubling, lies far outside it.
    QVERIFY2(qAbs(breiten.at(1) - breiten.at(0)) < 1e-3 && qAbs(breiten.at(2) - breiten.at(0)) < 1e-3,
             qPrintable(QStringLiteral("%1 %2 %3").arg(breiten.at(0)).arg(breiten.at(1)).arg(breiten.at(2))));
}

void TestDlgVDIBlatt4::bedingung4PerKlick()
{
    dlgVDIBlatt4 dlg;
    Ui::dlgVDIBlatt4 *ui = dlg.form();
    // A press on the description is enough to set the tick; no release is sent. The tick, the
    // working copy and the verdict must then agree.
    QTest::mousePress(ui->labelBed4Besch, Qt::LeftButton);
    QVERIFY(ui->checkBoxBed4->isChecked());
    QVERIFY(dlg.arbeitskopie().AB_AbstandBedingung);
    QCOMPARE(ui->labelBed4->text(), QStringLiteral("erfüllt"));
    ui->checkBoxBed4->click();
    QVERIFY(!dlg.arbeitskopie().AB_AbstandBedingung);
    QCOMPARE(ui->labelBed4->text(), QStringLiteral("nicht erfüllt"));
}

void TestDlgVDIBlatt4::tasten()
{
    dlgVDIBlatt4 dlg;
    dlg.show();
    // Keyboard focus needs a window that is really on screen, so the key events wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Escape would normally reject a QDialog; here it must leave the dialog open so that entries
    // are not lost by accident.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
    dlg.form()->radioButtonNeu->setFocus();
    QVERIFY(dlg.form()->radioButtonNeu->hasFocus());
    QTest::keyClick(dlg.form()->radioButtonNeu, Qt::Key_Return);
    QVERIFY(!dlg.form()->radioButtonNeu->hasFocus());
    // Return moves the focus forward and Shift+Return back. The key goes to whatever widget has
    // the focus now, so the test does not depend on which one follows in the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(dlg.form()->radioButtonNeu->hasFocus());
    // Die Skizze bleibt ganz im Bild
    dlg.resize(1300, 900);
    // The visible area in scene coordinates. It must contain the whole scene rectangle after the
    // resize; the margin of one unit in the next check absorbs rounding of the view transform.
    const QRectF sichtbarInSzene =
        dlg.form()->gvHaus->mapToScene(dlg.form()->gvHaus->viewport()->rect()).boundingRect();
    QVERIFY(sichtbarInSzene.adjusted(-1, -1, 1, 1).contains(dlg.szene()->sceneRect()));
}

// Extreme shapes for the drawing: almost flat, very steep, a chimney ending at roof level or far
// from the ridge. The two flat roof rows differ only in the installation date, which decides on
// the boundary lines.
void TestDlgVDIBlatt4::skizze_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("neu");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("alpha1");
    QTest::addColumn<double>("Af");
    QTest::addColumn<double>("Hud");
    QTest::newRow("Flachdach alt") << 1 << false << 30.0 << 20.0 << 1.0 << 1.5;
    QTest::newRow("Flachdach neu") << 1 << true << 30.0 << 20.0 << 1.0 << 1.5;
    QTest::newRow("80° neu") << 0 << true << 80.0 << 20.0 << 1.0 << 2.0;
    QTest::newRow("1° alt") << 0 << false << 1.0 << 20.0 << 1.0 << 0.0;
    QTest::newRow("vor der Traufe") << 0 << true << 30.0 << 20.0 << 9.0 << 0.03;
    // The 0° is raised to 1° when the dialog opens, as the test of limited values shows, so the
    // drawing never has to divide by tan 0.
    QTest::newRow("asymmetrisch Gegenseite 0°") << 2 << true << 45.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("Pultdach 5° neu") << 3 << true << 5.0 << 20.0 << 2.0 << 1.0;
}

void TestDlgVDIBlatt4::skizze()
{
    QFETCH(int, form);
    QFETCH(bool, neu);
    QFETCH(double, alpha);
    QFETCH(double, alpha1);
    QFETCH(double, Af);
    QFETCH(double, Hud);
    BImSchVDaten &d = Projekt::instanz()->bimschv;
    d.Dachform = form;
    d.AB_NeuAb2022 = neu;
    d.AB_Dachneigung = alpha;
    d.AB_Dachneigung1 = alpha1;
    d.AB_AbstandFrist = Af;
    d.AB_AbstandDach = Hud;
    dlgVDIBlatt4 dlg;
    const QRectF r = dlg.szene()->sceneRect();
    QVERIFY(r.isValid());
    // isValid() already rejects NaN and sizes of zero or less, but an infinite width or height
    // would pass it.
    QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    // Grenzlinien und Zone (mit Tooltip) nur fuer Anlagen nach 2021
    int grenzen = 0;
    for (QGraphicsItem *item : dlg.szene()->items())
        if (!item->toolTip().isEmpty())
            ++grenzen;
    // Works in both directions: new installations need at least one item with a tooltip, old ones
    // must have none. A tooltip on any other item of the sketch would break this count.
    QCOMPARE(grenzen > 0, neu);
    QImage bild(200, 200, QImage::Format_ARGB32);
    QPainter maler(&bild);
    // Makes the items paint themselves, so their drawing code runs for each extreme shape. The
    // resulting pixels are not compared.
    dlg.szene()->render(&maler);
}

// Compares fragments of the HTML literally, including spaces and line breaks. A change to a
// caption in the form or to the row layout therefore has to be repeated here.
void TestDlgVDIBlatt4::druckblatt()
{
    const QString html = global->WAusdruckDir + QStringLiteral("/bimschvAusdruck.html");
    const QString png = global->WAusdruckDir + QStringLiteral("/bimschvhaus.png");
    // Files from an earlier print would let the checks below pass without a new one.
    QFile::remove(html);
    QFile::remove(png);
    Projekt::instanz()->bimschv.Dachform = 2;
    Projekt::instanz()->bimschv.AB_AbstandFrist = 1.5;
    dlgVDIBlatt4 dlg;
    QVERIFY(!dlg.form()->pushButtonVorschau->isHidden());
    QSignalSpy druck(&dlg, &dlgVDIBlatt4::druckBimschv);
    dlg.form()->pushButtonVorschau->click();
    QCOMPARE(druck.count(), 1);
    QVERIFY(GuiMeldungen::liste().isEmpty());

    QFile f(html);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll()).replace(QChar(QChar::Nbsp), QLatin1Char(' '));   // wie vom Leser gelesen
    // Placeholders still present in the output would mean that the template was copied without
    // being filled in.
    QVERIFY(!text.contains(QStringLiteral("%DataRows%")));
    QVERIFY(!text.contains(QStringLiteral("%ErgRows%")));
    QVERIFY(!text.contains(QStringLiteral("%weQN%")));
    QVERIFY(text.contains(QStringLiteral("<b>10 kW</b>")));
    QVERIFY(text.contains(
        QStringLiteral("Die Feuerungsanlage ist nach dem 31. Dezember 2021 errichtet worden")));
    // die Dachform mit ihrem Wert, nicht leer
    QVERIFY(text.contains(QStringLiteral("<tr>\n<td>Dachform:</td><td><b>")
                          + Vorlage::htmlText(dlg.form()->comboBoxDachForm->currentText()) + QStringLiteral("</b></td></tr>\n")));
    // The row takes its caption from the form label, markup and the double space included, and its
    // value from the basic data: 20° for alpha 1 and 30° for alpha 2.
    QVERIFY(text.contains(QStringLiteral("<td>Winkel der Dachneigung<b> &alpha;<sub>1</sub>  </b>:</td><td><b>20</b> °</td>")));
    QVERIFY(text.contains(QStringLiteral("<td>Winkel der Dachneigung<b> &alpha;<sub>2</sub> </b>:</td><td><b>30</b> °</td>")));
    QVERIFY(text.contains(QStringLiteral("<b>A<sub>f</sub></b>:</td><td><b>1,5</b> m</td>")));
    // A_f = 1.5 m is smaller than A_t = 3 m, so this condition is met and printed in the same
    // green as in the dialog.
    QVERIFY(text.contains(QStringLiteral("<tr>\n<td>horizontaler Abstand vom First kleiner als horizontaler Abstand "
                                         "von der Traufe:</td><td style=\"font-weight:bold; color: darkGreen\">"
                                         "erfüllt</td></tr>\n")));
    QVERIFY(text.contains(QStringLiteral("Luftströmung erreicht:</td>")));
    // Bedingung 4 ohne Haken: nicht bestaetigt statt "nicht erfuellt"
    QVERIFY(text.contains(QStringLiteral("<td style=\"font-weight:bold\">vom Planer nicht bestätigt</td></tr>\n")));
    QVERIFY(text.contains(QStringLiteral("ReportImages:bimschvhaus.png")));

    const QImage bild(png);
    QCOMPARE(bild.width(), 500);
    const QRectF r = dlg.szene()->sceneRect();
    // The picture is always 500 pixels wide and its height follows the proportions of the scene.
    // The cast cuts off decimals, so 375.6 becomes 375; rounding here would be off by one for such
    // sizes.
    QCOMPARE(bild.height(), int(500.0 * r.height() / r.width()));
}

// The sheet follows the dialog: rows hidden for a flat roof or an old installation must be absent
// from the print, while H_üd remains.
void TestDlgVDIBlatt4::druckblattFlachdachAlt()
{
    Projekt::instanz()->bimschv.Dachform = 1;
    Projekt::instanz()->bimschv.AB_NeuAb2022 = false;
    dlgVDIBlatt4 dlg;
    dlg.form()->pushButtonVorschau->click();
    // der Ausdruck ist UTF-8, gelesen wie vom Leser (geschuetztes Leerzeichen
    // zwischen Zahl und Einheit als Leerzeichen)
    QFile f(global->WAusdruckDir + QStringLiteral("/bimschvAusdruck.html"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll()).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QVERIFY(!text.contains(QStringLiteral("Winkel der Dachneigung")));
    QVERIFY(!text.contains(QStringLiteral("Abstand vom First <b>")));      // Zeilen A_f, A_t, H_üf verborgen
    QVERIFY(!text.contains(QStringLiteral("Luftströmung erreicht")));     // keine VDI-Zeile
    QVERIFY(text.contains(QStringLiteral("<b>2</b> m")));                 // H_üd
    QVERIFY(text.contains(QStringLiteral("vor dem 1. Januar 2022 errichtet und nach dem 1. Januar 2022 wesentlich")));
}

// If the template cannot be opened, printing must stop before it touches anything: no signal, one
// message, and the previous sheet and picture left as they were.
void TestDlgVDIBlatt4::druckblattOhneVorlage()
{
    const QString html = global->WAusdruckDir + QStringLiteral("/bimschvAusdruck.html");
    const QString png = global->WAusdruckDir + QStringLiteral("/bimschvhaus.png");
    {
        dlgVDIBlatt4 dlg;
        dlg.form()->pushButtonVorschau->click();   // ein Blatt von vorher
    }
    const QString alt = leseTextDatei(html);
    const QDateTime altBild = QFileInfo(png).lastModified();
    // init() does not restore this path, so it is saved here. It is put back before the first
    // check, because a failing QCOMPARE leaves the function at once and later tests would run
    // without templates.
    const QString vorlagen = global->RAusdruckVorlagenDir;
    global->RAusdruckVorlagenDir = umgebung->pfad("keineVorlagen");
    // Gives the new sheet a different content from the old one; otherwise an overwritten file
    // could look unchanged in the text comparison.
    Projekt::instanz()->bimschv.AB_AbstandDach = 0.2;
    dlgVDIBlatt4 dlg;
    QSignalSpy druck(&dlg, &dlgVDIBlatt4::druckBimschv);
    dlg.form()->pushButtonVorschau->click();
    global->RAusdruckVorlagenDir = vorlagen;
    QCOMPARE(druck.count(), 0);
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QCOMPARE(GuiMeldungen::liste().first(),
             QStringLiteral("Fehler: Datei %1/bimschvAusdruckVorlage.xml konnte nicht geöffnet werden!")
                 .arg(umgebung->pfad("keineVorlagen")));
    QCOMPARE(leseTextDatei(html), alt);
    // The picture is compared by its modification time, which also reveals a rewrite with
    // identical content.
    QCOMPARE(QFileInfo(png).lastModified(), altBild);
}

// Supplies main() with a QApplication, which widgets require. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDlgVDIBlatt4)
#include "tst_dlgvdiblatt4.moc"
