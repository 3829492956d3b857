// Das Zahlenfeld jeder Eingabeseite: Tippen mit Komma und Punkt, Bereich,
// Werteliste, Auf/Ab, Escape, Rechner-Anfragen.
#include "testumgebung.h"

#include "kern/wertebereiche.h"
#include "widgets/combospinwgt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// The tests drive the field from outside, through its text field, buttons and list, and check the
// shown text, the stored value, the red marking and the number of wertChanged signals. Typing is
// not reported until the focus leaves the field, so many tests use Fenster, call tippen and then
// verlassen, and compare afterwards. Tests that need no focus change create a bare combospinWgt.
// Spies are created after the start value is set wherever that value must not be counted.
class TestCombospinWgt : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    // Ein Fenster mit dem Feld und einem zweiten Eingabefeld, das den Fokus
    // uebernehmen kann (so wird beim Verlassen uebernommen).
    struct Fenster
    {
        // Held by value, the window owns both inputs as their parent and deletes them with itself;
        // feld and anderes must not be deleted separately.
        QWidget w;
        combospinWgt *feld;
        QLineEdit *anderes;
        Fenster()
        {
            auto *l = new QVBoxLayout(&w);
            feld = new combospinWgt(&w);
            anderes = new QLineEdit(&w);
            l->addWidget(feld);
            l->addWidget(anderes);
            l->addStretch();
            w.resize(300, 400);
            w.show();
            // Focus changes take effect reliably only in an active window. If activation fails
            // there is just a warning, and checks that depend on focus may fail later in the test.
            QApplication::setActiveWindow(&w);
            if (!QTest::qWaitForWindowActive(&w))
                qWarning("Fenster nicht aktiv");
        }
        // Selecting the old text makes the first key replace it. With an empty string no key is
        // sent and the old text stays selected, so callers must press Backspace themselves to
        // clear the field.
        void tippen(const QString &text)
        {
            feld->textFeld()->setFocus(Qt::MouseFocusReason);
            feld->textFeld()->selectAll();
            QTest::keyClicks(feld->textFeld(), text);
        }
        void verlassen() { anderes->setFocus(Qt::TabFocusReason); }
        // wie eine Seite, die das Feld per Programm in den Fokus setzt
        void aktivieren()
        {
            // Moving the focus away first guarantees a real focus-in on the next line, even if the
            // text field already had the focus.
            anderes->setFocus(Qt::TabFocusReason);
            feld->textFeld()->setFocus(Qt::OtherFocusReason);
        }
    };

private slots:
    void setWertZeigtGerundetOhneSignal_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.46 mit 10 Stellen") << 2.46 << 10 << "2,46";
        // Only the text is rounded: the field shows 2,5 while wert() still returns 2.46.
        QTest::newRow("2.46 mit 1 Stelle") << 2.46 << 1 << "2,5";
        QTest::newRow("ganze Zahl ohne Punkt") << 10.0 << 10 << "10";
        QTest::newRow("null") << 0.0 << 10 << "0";
        QTest::newRow("negativ") << -1.25 << 2 << "-1,25";
        QTest::newRow("NaN zeigt 0") << qQNaN() << 10 << "0";
    }

    void setWertZeigtGerundetOhneSignal()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, text);
        combospinWgt feld;
        feld.setMaxDecimals(stellen);
        // The spy exists before setWert, so a signal sent by the setter would be caught. Pages can
        // therefore show a value without triggering their own change handling.
        QSignalSpy spy(&feld, &combospinWgt::wertChanged);
        feld.setWert(wert);
        QCOMPARE(feld.textFeld()->text(), text);
        QCOMPARE(spy.count(), 0);
        // NaN is the one input that is not stored as passed: the field holds 0 instead.
        if (qIsNaN(wert))
            QCOMPARE(feld.wert(), 0.0);
        else
            QCOMPARE(feld.wert(), wert);   // der Wert bleibt ungerundet
    }

    void tippenUndVerlassen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("Komma bleibt") << "1,25" << 0.0 << 100.0 << "1,25" << 1.25 << true;
        QTest::newRow("Punkt wird Komma") << "3.5" << 0.0 << 100.0 << "3,5" << 3.5 << true;
        QTest::newRow("nur Komma und Ziffer") << ",5" << 0.0 << 100.0 << "0,5" << 0.5 << true;
        QTest::newRow("leer ergibt 0") << "" << 0.0 << 100.0 << "0" << 0.0 << true;
        // A value outside the limits is replaced by the limit. 3 with min 5 gives the value 5, the
        // text "min  5" with two spaces, and istGueltig() false.
        QTest::newRow("unter min") << "3" << 5.0 << 100.0 << "min  5" << 5.0 << false;
        QTest::newRow("ueber max") << "25" << 0.0 << 20.0 << "max 20" << 20.0 << false;
        // The x never reaches the text, so the input is a plain valid 4 and nothing gets marked.
        QTest::newRow("Buchstaben nach Ziffer") << "4x" << 0.0 << 100.0 << "4" << 4.0 << true;
        QTest::newRow("Exponent") << "1e3" << 0.0 << 100000.0 << "1000" << 1000.0 << true;
        // The limit in the marker text is written in short form, 100000000 as 1e+08, while the
        // value itself stays exact.
        QTest::newRow("riesige Zahl") << "99999999999999999999" << 0.0 << 100000000.0 << "max 1e+08"
                                      << 100000000.0 << false;
        // Das Minus wird nicht still verschluckt (aus -4 wurde 4): sichtbar ersetzt
        QTest::newRow("Minus bei min 0 abgewiesen") << "-4" << 0.0 << 100.0 << "min  0" << 0.0 << false;
        QTest::newRow("Minus bei negativem min") << "-4" << -10.0 << 100.0 << "-4" << -4.0 << true;
        // unter der kleinsten normalen Zahl: genau 0, wie aus der Datei
        QTest::newRow("1e-320 wird 0") << "1e-320" << 0.0 << 100.0 << "0" << 0.0 << true;
    }

    void tippenUndVerlassen()
    {
        QFETCH(QString, eingabe);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, text);
        QFETCH(double, wert);
        QFETCH(bool, gueltig);
        Fenster f;
        f.feld->setMin(min);
        f.feld->setMax(max);
        // 7 lies within the limits of each row and is the expected result of none, so a field that
        // failed to take over the input would be noticed.
        f.feld->setWert(7);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        QSignalSpy verloren(f.feld, &combospinWgt::focusLost);
        f.tippen(eingabe);
        // Backspace deletes the text that tippen left selected; without it the 7 would still be
        // there when the focus leaves.
        if (eingabe.isEmpty())
            QTest::keyClick(f.feld->textFeld(), Qt::Key_Backspace);
        QCOMPARE(spy.count(), 0);   // Tippen allein meldet nichts
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), text);
        // gegen 0 vergleicht QCOMPARE unscharf: 0 heisst hier genau 0
        if (wert == 0.0)
            QVERIFY2(f.feld->wert() == 0.0, qPrintable(QString::number(f.feld->wert(), 'g', 17)));
        else
            QCOMPARE(f.feld->wert(), wert);
        QCOMPARE(f.feld->istGueltig(), gueltig);
        // A replaced value is reported too, exactly once, and the signal carries the replacement:
        // 25 with max 20 sends 20.
        QCOMPARE(spy.count(), 1);
        if (wert == 0.0)
            QVERIFY(spy.at(0).at(0).toDouble() == 0.0);
        else
            QCOMPARE(spy.at(0).at(0).toDouble(), wert);
        QCOMPARE(verloren.count(), 1);
        QVERIFY(std::isfinite(f.feld->wert()));
    }

    void keineZahlWirdNichtAngenommen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("Buchstaben") << "abc";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        QTest::newRow("Leerzeichen") << "   ";
    }

    // Input without a number restores the old 7 and sends no signal. This differs from a field
    // that was emptied, which becomes 0 and is reported in tippenUndVerlassen.
    void keineZahlWirdNichtAngenommen()
    {
        QFETCH(QString, eingabe);
        Fenster f;
        f.feld->setWert(7);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        f.tippen(eingabe);
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), QString("7"));
        QCOMPARE(f.feld->wert(), 7.0);
        QCOMPARE(spy.count(), 0);
    }

    void kommaWaehrendDesTippens()
    {
        Fenster f;
        f.tippen("1,2");
        QCOMPARE(f.feld->textFeld()->text(), QString("1,2"));
        // tippen selects the old text first, so the comma stands alone here. It is no number yet,
        // but as the focus has not left the field, nothing may be corrected or restored.
        f.tippen(",");
        QCOMPARE(f.feld->textFeld()->text(), QString(","));   // halbe Eingabe bleibt stehen
    }

    void unterMinRotUndZurueck()
    {
        Fenster f;
        f.feld->setMin(5);
        f.feld->setSpinStep(1);
        f.tippen("3");
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), QString("min  5"));
        QCOMPARE(f.feld->textFeld()->palette().color(QPalette::Base), QColor(Qt::red));
        // The replaced value is the lower limit itself, so there is no step left downwards.
        QVERIFY(!f.feld->knopfAb()->isEnabled());
        // erneut hineinklicken zeigt die blanke Zahl zum Bearbeiten; rot
        // bleibt das Feld, bis der Wert geaendert ist
        QTest::mouseClick(f.feld->textFeld(), Qt::LeftButton);
        QCOMPARE(f.feld->textFeld()->text(), QString("5"));
        QVERIFY(f.feld->knopfAuf()->isVisible());
        QCOMPARE(f.feld->textFeld()->palette().color(QPalette::Base), QColor(Qt::red));
        // Leaving without a change brings back the marker text: looking at the field does not
        // count as correcting it. Only the new value 6 removes the red.
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), QString("min  5"));
        f.tippen("6");
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), QString("6"));
        QVERIFY(f.feld->textFeld()->palette().color(QPalette::Base) != QColor(Qt::red));
    }

    // Eine Seite zeigt nach dem Rechnen den Wert wieder an (setWert): der
    // ersetzte Wert bleibt markiert, bis der Anwender ihn aendert; ein anderer
    // Wert aus dem Datensatz hebt die Markierung auf.
    void ersetzterWertBleibtMarkiert()
    {
        Fenster f;
        f.feld->setMax(50);
        f.feld->setEinheit(QStringLiteral("kW"));
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        f.tippen("60");
        f.verlassen();
        QCOMPARE(spy.last().at(0).toDouble(), 50.0);
        // The same 50 comes back from the page and must not clear the marking, otherwise the user
        // would never see that 60 was replaced. The different value 12 below does clear it,
        // together with the tooltip.
        f.feld->setWert(50.0);   // die Seite nach dem Rechnen
        QCOMPARE(f.feld->textFeld()->text(), QString("max 50"));
        QVERIFY(f.feld->istMarkiert());
        QVERIFY2(f.feld->textFeld()->toolTip().contains(QStringLiteral("0 bis 50 kW")),
                 qPrintable(f.feld->textFeld()->toolTip()));
        f.feld->setWert(12.0);
        QCOMPARE(f.feld->textFeld()->text(), QString("12"));
        QVERIFY(!f.feld->istMarkiert());
        QVERIFY(f.feld->textFeld()->toolTip().isEmpty());
    }

    // Ein Feld mit einer Zeile der Wertebereiche ersetzt nichts: es gibt den
    // Wert weiter (die Rechnung nennt ihn) und ist rot, solange er nicht passt.
    void feldMitWertebereich_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("markiert");
        // Abbrandzeit des Backofens: 0,1 bis 6 h
        QTest::newRow("im Bereich") << "1.5" << "1,5" << 1.5 << false;
        QTest::newRow("Grenze") << "3" << "3" << 3.0 << false;
        QTest::newRow("negativ bleibt negativ") << "-5" << "-5" << -5.0 << true;
        // 0 lies below the lower limit of 0.1, so the field is marked, but the value stays 0 and
        // is not raised to the limit.
        QTest::newRow("0") << "0" << "0" << 0.0 << true;
        // An emptied field reports 0 but keeps its empty text. With setMin and setMax instead of a
        // Bereich, the same input shows "0".
        QTest::newRow("geleert bleibt leer") << "" << "" << 0.0 << true;
        QTest::newRow("riesig") << "100000" << "100000" << 100000.0 << true;
    }

    void feldMitWertebereich()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(double, wert);
        QFETCH(bool, markiert);
        Fenster f;
        f.feld->setMaxDecimals(1);
        f.feld->setBereich(wb::bereich(wb::BoAbbrandzeit));
        // 1.2 is inside the range, so the field starts unmarked, and it differs from each expected
        // result, so each row really changes the value.
        f.feld->setWert(1.2);
        QVERIFY(!f.feld->istMarkiert());
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        f.tippen(eingabe);
        if (eingabe.isEmpty())
            QTest::keyClick(f.feld->textFeld(), Qt::Key_Backspace);
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), text);
        QCOMPARE(f.feld->wert(), wert);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), wert);
        QCOMPARE(f.feld->istMarkiert(), markiert);
        // Both sides are bool: the row must be red exactly when it is marked, so a field that is
        // red without reason fails too. The next line checks the tooltip of the text field the
        // same way.
        QCOMPARE(f.feld->textFeld()->palette().color(QPalette::Base) == QColor(Qt::red), markiert);
        QCOMPARE(f.feld->textFeld()->toolTip().contains(QStringLiteral("Abbrandzeit für den Heizvorgang")), markiert);
        // The allowed range stands in the tooltip of the field itself whether or not the value
        // fits; the tooltip of the inner text field names the problem.
        QVERIFY(f.feld->toolTip().contains(QStringLiteral("0,1 bis 6 h")));
        // Die Seite zeigt den Datensatz wieder: die Markierung bleibt.
        f.feld->setWert(wert);
        QCOMPARE(f.feld->istMarkiert(), markiert);
        // For the emptied row, setWert(0) has just been called. The field must still count as
        // empty and not turn into an entered 0.
        QCOMPARE(f.feld->istLeer(), eingabe.isEmpty());
    }

    // Ein Ergebnis, das es nicht gibt: ein Strich, keine 0
    void keinWert()
    {
        combospinWgt feld;
        feld.setBereich(wb::bereich(wb::BoAbbrandzeit));
        // wert() returns 0 here, which is outside 0.1 to 6, yet the field must not be marked: a
        // missing result is not a wrong input. The next setWert replaces the dash.
        feld.setKeinWert();
        QCOMPARE(feld.textFeld()->text(), QStringLiteral("\u2013"));
        QCOMPARE(feld.wert(), 0.0);
        QVERIFY(!feld.istMarkiert());
        feld.setWert(2.0);
        QCOMPARE(feld.textFeld()->text(), QStringLiteral("2"));
    }

    void nachkommastellenWerdenBeimVerlassenGerundet()
    {
        Fenster f;
        f.feld->setMaxDecimals(2);
        f.tippen("1.23");
        // The key is sent directly, because tippen would select the text and replace it. So the 9
        // really arrives as a third decimal behind 1,23.
        QTest::keyClicks(f.feld->textFeld(), "9");   // dritte Stelle weist der Pruefer ab
        f.verlassen();
        QCOMPARE(f.feld->textFeld()->text(), QString("1,23"));
        QCOMPARE(f.feld->wert(), 1.23);
    }

    void spinSchritte()
    {
        Fenster f;
        f.feld->setMax(100);
        f.feld->setSpinStep(0.5);
        f.feld->setWert(99.8);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        // 99.8 + 0.5 would be 100.3, so the step stops at max 100. The text is "100,0" because
        // stepping shows as many decimals as the step has. At the limit the up button is disabled.
        f.feld->knopfAuf()->click();
        QCOMPARE(f.feld->textFeld()->text(), QString("100,0"));
        QCOMPARE(f.feld->wert(), 100.0);
        QVERIFY(!f.feld->knopfAuf()->isEnabled());
        QCOMPARE(spy.count(), 1);
        f.feld->knopfAb()->click();
        QCOMPARE(f.feld->wert(), 99.5);
        QVERIFY(f.feld->knopfAuf()->isEnabled());
        // bis zum unteren Ende und nicht darueber hinaus
        f.feld->setMin(99);
        // From 99.5 one step of 0.5 lands exactly on the new min 99, which disables the down
        // button.
        f.feld->knopfAb()->click();
        QCOMPARE(f.feld->wert(), 99.0);
        QVERIFY(!f.feld->knopfAb()->isEnabled());
    }

    void pfeiltasteUndRad()
    {
        Fenster f;
        f.feld->setSpinStep(1);
        f.feld->setWert(4);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        f.feld->textFeld()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.feld->textFeld(), Qt::Key_Up);
        // QTRY waits for the signal, so the test also holds if the step is reported after a delay.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(f.feld->wert(), 5.0);
        // An angle delta of -120 is one wheel notch towards the user and must lower the value by
        // one step, from 5 back to 4.
        QWheelEvent rad(QPointF(5, 5), f.feld->textFeld()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.feld->textFeld(), &rad);
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(f.feld->wert(), 4.0);
    }

    void werteliste_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QStringList>("eintraege");
        // Parts are separated by semicolons; a part of the form start:end:step is expanded
        // including its end, so 30:50:5 gives 30, 35, 40, 45 and 50.
        QTest::newRow("zwei Bereiche") << "5:20:1;30:50:5"
                                       << QStringList{"5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                                      "15", "16", "17", "18", "19", "20", "30", "35", "40",
                                                      "45", "50"};
        // 0.1 has no exact binary form, so a running sum can end slightly beside 1.6. The end
        // value must be listed all the same.
        QTest::newRow("Zehntel mit Endwert trotz Rundung")
            << "0:1.6:0.1;1.8:3:0.2"
            << QStringList{"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1", "1,1", "1,2",
                           "1,3", "1,4", "1,5", "1,6", "1,8", "2", "2,2", "2,4", "2,6", "2,8", "3"};
        // Text without colons is taken over literally, comment included, and the empty part
        // between the two semicolons gives no entry.
        QTest::newRow("Einzeleintraege mit Kommentar") << "90;180 (2x90°);;270 (3x90°)"
                                                        << QStringList{"90", "180 (2x90°)", "270 (3x90°)"};
        QTest::newRow("zwei Teile ergeben nichts") << "1:2" << QStringList();
        QTest::newRow("vier Teile ergeben nichts") << "1:2:3:4" << QStringList();
        // A step of 0 would never reach the end, so the part must give nothing instead of looping.
        QTest::newRow("Schritt 0 endet nicht endlos") << "1:5:0" << QStringList();
        QTest::newRow("negativer Schritt") << "5:1:-1" << QStringList();
        // An unusable part is skipped without discarding the rest: the 7 after it is still listed.
        QTest::newRow("keine Zahl") << "a:b:c;7" << QStringList{"7"};
        QTest::newRow("negative Werte") << "-1:1:0.5" << QStringList{"-1", "-0,5", "0", "0,5", "1"};
    }

    void werteliste()
    {
        QFETCH(QString, definition);
        QFETCH(QStringList, eintraege);
        QCOMPARE(combospinWgt::werteListeEintraege(definition), eintraege);
    }

    void auswahlAusDerListe()
    {
        Fenster f;
        f.feld->setComboWerte("90;180 (2x90°);270 (3x90°)");
        // The limit has to admit the list values; otherwise a chosen 270 could be replaced by max.
        f.feld->setMax(5000);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        f.aktivieren();
        QVERIFY(f.feld->knopfListe()->isVisible());
        f.feld->knopfListe()->click();
        QListWidget *liste = f.feld->liste();
        QVERIFY(liste);
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->count(), 3);
        QCOMPARE(liste->width(), f.feld->width());
        // unter dem Feld
        QCOMPARE(liste->y(), f.feld->mapTo(&f.w, QPoint(0, 0)).y() + f.feld->height());
        // The signal is emitted directly, so no mouse position is needed. Row 1 is "180 (2x90°)";
        // only the number goes into the field, not the comment.
        emit liste->itemClicked(liste->item(1));
        QCOMPARE(f.feld->textFeld()->text(), QString("180"));
        QCOMPARE(f.feld->wert(), 180.0);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!liste->isVisible());
        // Leertaste oeffnet die Liste wieder, Pfeil ab und Return waehlen
        QTest::keyClick(f.feld->textFeld(), Qt::Key_Space);
        QTRY_VERIFY(liste->isVisible());
        QCOMPARE(f.feld->textFeld()->text(), QString("180"));   // die Leertaste wird nicht getippt
        // The row is set directly in place of the arrow key. Return goes to the text field, which
        // therefore has to pass it on to the open list.
        liste->setCurrentRow(2);
        QTest::keyClick(f.feld->textFeld(), Qt::Key_Return);
        QCOMPARE(f.feld->wert(), 270.0);
        QCOMPARE(spy.count(), 2);
    }

    void escapeStelltZurueck()
    {
        Fenster f;
        f.feld->setWert(12.5);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        f.tippen("99");
        // The event is built by hand because its accepted state has to be read after delivery,
        // which QTest::keyClick does not allow.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f.feld->textFeld(), &esc);
        QVERIFY(!esc.isAccepted());   // der Dialog sieht Escape auch
        QCOMPARE(f.feld->textFeld()->text(), QString("12,5"));
        // Escape reports the restored 12.5 even though the value never changed. Leaving the field
        // afterwards must not report it a second time.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 12.5);
        f.verlassen();
        QCOMPARE(spy.count(), 1);   // nichts mehr zu uebernehmen
    }

    void setWertOrClear()
    {
        combospinWgt feld;
        feld.setWertOrClear(3);
        QCOMPARE(feld.textFeld()->text(), QString("3"));
        // Here 0 means an empty text, unlike setWert(0), which shows "0"; wert() returns 0 in both
        // cases.
        feld.setWertOrClear(0);
        QCOMPARE(feld.textFeld()->text(), QString());
        QCOMPARE(feld.wert(), 0.0);
    }

    void eigenerRechner()
    {
        Fenster f;
        // With this flag the field reports the request through rechnerSignal. The equals key, the
        // button and a double click must each send it exactly once.
        f.feld->eigenerRechner = true;
        QSignalSpy rechner(f.feld, &combospinWgt::rechnerSignal);
        f.aktivieren();
        QVERIFY(f.feld->knopfRechner()->isVisible());
        QTest::keyClick(f.feld->textFeld(), Qt::Key_Equal);
        QCOMPARE(rechner.count(), 1);
        f.feld->knopfRechner()->click();
        QCOMPARE(rechner.count(), 2);
        QTest::mouseDClick(f.feld->textFeld(), Qt::LeftButton);
        QCOMPARE(rechner.count(), 3);
    }

    void rechnerModus()
    {
        Fenster f;
        f.feld->setWert(2);
        f.feld->setRechnerModus(true);
        QSignalSpy rechner(f.feld, &combospinWgt::rechnerSignal);
        f.feld->textFeld()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.feld->textFeld(), Qt::Key_5);
        // The spy is already running when the field gets the focus, so only a lower bound is
        // checked. What matters is that the 5 asks for the calculator and is not typed.
        QVERIFY(rechner.count() >= 1);
        QCOMPARE(f.feld->textFeld()->text(), QString("2"));
    }

    void gesperrtUndFrei()
    {
        Fenster f;
        f.feld->setSpinStep(1);
        f.feld->setWert(4);
        // Locking works through read-only state, window colour and focus policy instead of
        // setEnabled(false). Neither typing nor clicking may change the value or bring up the
        // buttons, and enable() must restore colour and focus policy.
        f.feld->disable();
        QVERIFY(f.feld->readOnly());
        QVERIFY(f.feld->isEnabled());   // nie wirklich abgeschaltet
        QCOMPARE(f.feld->textFeld()->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Window));
        QCOMPARE(f.feld->focusPolicy(), Qt::NoFocus);
        QSignalSpy spy(f.feld, &combospinWgt::wertChanged);
        QTest::keyClicks(f.feld->textFeld(), "9");
        QCOMPARE(f.feld->textFeld()->text(), QString("4"));
        QTest::mouseClick(f.feld->textFeld(), Qt::LeftButton);
        QVERIFY(!f.feld->knopfAuf()->isVisible());
        QCOMPARE(spy.count(), 0);
        f.feld->enable();
        QVERIFY(!f.feld->readOnly());
        QCOMPARE(f.feld->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(f.feld->textFeld()->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
    }

    void fTasten()
    {
        Fenster f;
        QSignalSpy spy(f.feld, &combospinWgt::FKeySignal);
        f.feld->textFeld()->setFocus();
        QTest::keyClick(f.feld->textFeld(), Qt::Key_F7);
        QCOMPARE(spy.count(), 1);
        // The signal passes the Qt key code as its first argument, so one signal can serve several
        // function keys.
        QCOMPARE(spy.at(0).at(0).toInt(), int(Qt::Key_F7));
    }

    void einheit()
    {
        combospinWgt feld;
        feld.setEinheit("mm");
        // The label puts a space in front of the unit to keep it apart from the field.
        QCOMPARE(feld.labelEinheit()->text(), QString(" mm"));
        QVERIFY(!feld.labelEinheit()->isHidden());
        QVERIFY(feld.labelEinheit()->minimumWidth() >= 40);
        feld.setEinheit("#");
        QCOMPARE(feld.labelEinheit()->text(), QString(" mm"));   // Platzhalter aendert den Text nicht
        feld.setEinheit(QString());
        // This field is never shown, so isVisible() would be false in any case. isHidden() tells
        // whether the label itself was hidden, here by the empty unit.
        QVERIFY(feld.labelEinheit()->isHidden());
    }

    void spinStellen_data()
    {
        QTest::addColumn<double>("schritt");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.05") << 0.05 << 1.0 << "1,05";
        // 1.4 + 1 = 2.4, shown as "2" because a step of 1 has no decimals. In the next row 1.24 +
        // 0.5 = 1.74 is shown with one decimal as 1,7.
        QTest::newRow("1") << 1.0 << 1.4 << "2";
        QTest::newRow("0.5 von 1.24") << 0.5 << 1.24 << "1,7";
    }

    void spinStellen()
    {
        QFETCH(double, schritt);
        QFETCH(double, start);
        QFETCH(QString, text);
        combospinWgt feld;
        feld.setSpinStep(schritt);
        feld.setWert(start);
        // The button reacts without focus or a visible window, so the bare widget is enough.
        feld.knopfAuf()->click();
        QCOMPARE(feld.textFeld()->text(), text);
    }
};

// This macro supplies main() for a program of its own. The moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCombospinWgt)
#include "tst_combospinwgt.moc"
