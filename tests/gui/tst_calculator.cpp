// Der Taschenrechner des Zahlenfeldes: Punkt vor Strich, Fehleranzeige,
// Speicher, Uebernehmen. Erwartete Anzeigen von Hand gerechnet, 6 Stellen.
#include "testumgebung.h"

#include "widgets/calculator.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Tastenfolge als Liste der Tastenaufschriften: "C" "AC" "MS" ... oder Ziffern
void druecke(Calculator &r, const QStringList &tasten)
{
    // A failed QVERIFY2 normally returns from this helper alone: the remaining keys are skipped,
    // but the calling test goes on to its own comparison.
    for (const QString &t : tasten) {
        Button *b = r.taste(t);
        QVERIFY2(b, qPrintable("keine Taste " + t));
        b->click();
    }
}

const QString plus = "+";
// Keys are looked up by their label, so these constants must match the characters on the buttons:
// Unicode signs, not the ASCII characters - * /.
const QString minus = QString(QChar(0x2212));
const QString mal = QString(QChar(0x00D7));
const QString durch = QString(QChar(0x00F7));
const QString wurzel = QString(QChar(0x221A));
const QString vz = QString(QChar(0x00B1));
const QString piTaste = QString(QChar(0x03A0));

} // namespace

// Two table-driven tests press keys through druecke, one comparing the display, the other the
// double handed back to the caller. Two more tests cover closing without taking over and operation
// by keyboard.
class TestCalculator : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    void rechnen_data()
    {
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("Punkt vor Strich") << QStringList{"2", plus, "3", mal, "4", "="} << "14";
        // Equal operators run from the left: (9 - 3) - 1 = 5, whereas 9 - (3 - 1) would give 7.
        QTest::newRow("Minus") << QStringList{"9", minus, "3", minus, "1", "="} << "5";
        QTest::newRow("Drittel") << QStringList{"1", "0", durch, "3", "="} << "3,33333";
        // After "=" the calculation goes on with the rounded display: 3.33333 * 3 = 9.99999. The
        // next row has no "=" in between and keeps the full quotient, hence 10.
        QTest::newRow("Drittel wieder mal 3 aus der Anzeige")
            << QStringList{"1", "0", durch, "3", "=", mal, "3", "="} << "9,99999";
        QTest::newRow("Kette behaelt volle Genauigkeit") << QStringList{"1", "0", durch, "3", mal, "3", "="} << "10";
        QTest::newRow("durch 0") << QStringList{"8", durch, "0", "="} << "####";
        QTest::newRow("nach Fehler weiter") << QStringList{"8", durch, "0", "=", "4", plus, "1", "="} << "5";
        QTest::newRow("Wurzel") << QStringList{"9", wurzel} << "3";
        QTest::newRow("Wurzel negativ") << QStringList{"9", vz, wurzel} << "####";
        QTest::newRow("Kehrwert von 0") << QStringList{"0", "1/x"} << "####";
        QTest::newRow("Quadrat") << QStringList{"1", "2", "x²"} << "144";
        QTest::newRow("Nullen") << QStringList{"0", "0", "0"} << "0";
        QTest::newRow("Komma") << QStringList{",", "5"} << "0,5";
        QTest::newRow("zweites Komma") << QStringList{"1", ",", "5", ",", "2"} << "1,52";
        QTest::newRow("Speicher") << QStringList{"5", "MS", "AC", "MR"} << "5";
        // The 2 after MS starts a new entry instead of making 52; M+ then adds it to the stored 5.
        QTest::newRow("Speicher plus") << QStringList{"5", "MS", "2", "M+", "MR"} << "7";
        QTest::newRow("Speicher loeschen") << QStringList{"5", "MS", "MC", "MR"} << "0";
        // A digit typed after pi is appended to the shown 3,14159. After an operator, as in the
        // next row, it replaces pi.
        QTest::newRow("Pi bleibt offen") << QStringList{"1", piTaste, "2"} << "3,141592";
        QTest::newRow("Pi nach Operator") << QStringList{"1", plus, piTaste, "2"} << "2";
        QTest::newRow("Vorzeichen auf 0") << QStringList{vz} << "0";
        QTest::newRow("Vorzeichen zweimal") << QStringList{"5", vz, vz} << "5";
        QTest::newRow("Vorzeichen") << QStringList{"5", vz} << "-5";
        // The split yields 18 single keys "7"; digits beyond the 15th are ignored.
        QTest::newRow("15 Zeichen") << QString(18, '7').split("", Qt::SkipEmptyParts) << QString(15, '7');
        // 10^10 squared twice is 10^40, which the display can only show with an exponent.
        QTest::newRow("sehr gross") << QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "x²", "x²"}
                                    << "1e+40";
        // C drops the 7 but keeps the pending "4 +", so 4 + 2 = 6.
        QTest::newRow("C loescht nur die Eingabe") << QStringList{"4", plus, "7", "C", "2", "="} << "6";
    }

    void rechnen()
    {
        QFETCH(QStringList, tasten);
        QFETCH(QString, anzeige);
        Calculator r(nullptr);
        druecke(r, tasten);
        QCOMPARE(r.anzeigeText(), anzeige);
    }

    void uebernehmen_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("anzeigeStart");
        QTest::addColumn<double>("ergebnis");
        QTest::newRow("Eingabe ersetzt den Startwert") << 2.5 << QStringList{"7"} << "2,5" << 7.0;
        // Without a key press the displayed value is still what gets written back, so 12.34567
        // becomes 12.3457.
        QTest::newRow("sechs Stellen") << 12.34567 << QStringList() << "12,3457" << 12.3457;
        // Taking over does not evaluate the pending addition: the 3 on display is written, not 5.
        QTest::newRow("offene Addition bleibt offen") << 0.0 << QStringList{"2", plus, "3"} << "0" << 3.0;
        QTest::newRow("mit Gleich") << 0.0 << QStringList{"2", plus, "3", "="} << "0" << 5.0;
        QTest::newRow("Fehler gibt 0") << 1.0 << QStringList{"0", "1/x"} << "1" << 0.0;
    }

    void uebernehmen()
    {
        QFETCH(double, start);
        QFETCH(QStringList, tasten);
        QFETCH(QString, anzeigeStart);
        QFETCH(double, ergebnis);
        // The calculator writes through this pointer, so wert has to outlive r.
        double wert = start;
        Calculator r(&wert);
        QCOMPARE(r.anzeigeText(), anzeigeStart);
        druecke(r, tasten);
        druecke(r, {tr("Übernehmen")});
        QCOMPARE(r.result(), int(QDialog::Accepted));
        QCOMPARE(wert, ergebnis);
    }

    void schliessenSchreibtNichts()
    {
        double wert = 4;
        Calculator r(&wert);
        r.show();
        druecke(r, {"9"});
        r.reject();
        QCOMPARE(r.result(), int(QDialog::Rejected));
        QCOMPARE(wert, 4.0);
    }

    void tastatur()
    {
        double wert = 0;
        Calculator r(&wert);
        r.show();
        QApplication::setActiveWindow(&r);
        // The keys go to the dialog itself, not to a button, so it should be active first. The
        // QTRY checks below keep the event loop running until the result appears.
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QTest::keyClicks(&r, "6*7");
        QTest::keyClick(&r, Qt::Key_Equal);
        QTRY_COMPARE(r.anzeigeText(), QString("42"));
        QTest::keyClick(&r, Qt::Key_Return);
        QTRY_COMPARE(r.result(), int(QDialog::Accepted));
        QCOMPARE(wert, 42.0);
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
