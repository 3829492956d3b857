// Dialog "Berechnungsvorgaben": Sperren der Beschriftungen, Arbeitskopien,
// Uebernehmen und Abbrechen, erste Seite nach dem Schornstein.
#include "gui_umgebung.h"

#include "projekt/dlgvorgaben.h"
#include "widgets/labeleventfilter.h"
#include "kern/projekt.h"

#include <QtTest>

// Drives the real dialog dlgVorgaben against the shared Projekt singleton and checks what it
// shows, what it locks and what it writes back. A test sets project values first, then builds the
// dialog, because the dialog shows the values the project held at that time. Clicks on the labels
// toggle the lock of a field, and pbOk or pbAbbruch decides whether the edits reach the project. A
// stored value is a pair: wert is the number, fest is true for a value of the user's own and false
// for the locked default.
class TestVorgaben : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    // The event goes straight to the label, so this also works for a label on a stack page that is
    // not showing.
    static void klick(QLabel *l)
    {
        QTest::mouseClick(l, Qt::LeftButton);
    }

private slots:
    void initTestCase() { guiGlobalAnlegen(umgebung); }
    // Qt Test calls this before each test function and each data row. The project is a singleton,
    // so values set by one test would otherwise leak into the next.
    void init() { Projekt::instanz()->zuruecksetzen(); }

    void neuesProjekt()
    {
        dlgVorgaben d;
        QCOMPARE(d.csbSE->wert(), 1.5);
        QCOMPARE(d.csbSEB->wert(), 1.2);
        QCOMPARE(d.csbSEZug->wert(), 1.5);
        QCOMPARE(d.csbSH->wert(), 0.5);
        QCOMPARE(d.csbtL->wert(), 15.0);
        QCOMPARE(d.csbtuh_gle->wert(), 20.0);
        QCOMPARE(d.csbtub_geg->wert(), 0.0);
        QVERIFY(d.csbSE->readOnly());
        QVERIFY(d.csbtul_geg_5M->readOnly());
        // The supply air temperature has no lock: the project stores it as a plain number without
        // a fest flag, so the field is open from the start.
        QVERIFY(!d.csbZulufttemperatur->readOnly());
        QCOMPARE(d.csbZulufttemperatur->wert(), 15.0);
        QCOMPARE(d.tlSE->toolTip(), QString("klicken->Sperre aufheben"));
        QVERIFY(d.chbOption25->isChecked() && d.chbOption2012->isChecked());
        QCOMPARE(d.cbTROLStand->currentText(), QString("TROL 04/2010"));
        // The dialog is never shown here, so isVisible() would be false for any child. isHidden()
        // tells whether the widget was hidden explicitly.
        QVERIFY(d.csbMaxTempAnbau->isHidden() && d.lblMaxTempAnbau->isHidden());
        QCOMPARE(d.stackedWidget->currentIndex(), 0);
        // Unterpunkte bleiben eingerueckt, auch als Sperrschalter
        QCOMPARE(d.tltuo_feucht->indent(), d.lbl_page_2_10->indent());
        QVERIFY(d.tltuu_geg_5M->indent() > 0);
        QCOMPARE(d.tlSE->indent(), 0);
    }

    void entsperrenUndUebernehmen()
    {
        dlgVorgaben d;
        d.show();
        klick(d.tlSE);   // frei, Vorgabe bleibt als eigener Wert
        QVERIFY(!d.csbSE->readOnly());
        QCOMPARE(d.tlSE->toolTip(), QString("klicken->Vorgabe nach DIN EN 13384-1"));
        klick(d.tltuu_gle_5P);   // auf einer nicht gezeigten Seite
        d.csbtuu_gle_5P->changeWert(-5);
        emit d.csbtuu_gle_5P->wertChanged(-5);
        // Only the signal is sent, the field itself is not touched: the dialog must store the
        // argument of wertChanged, here 10.
        emit d.csbZulufttemperatur->wertChanged(10);
        d.pbOk->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const Projekt *p = Projekt::instanz();
        QCOMPARE(p->normVorgaben.SE.wert, 1.5);
        // Unlocking alone is already a decision: the number is still 1.5, but fest turns true and
        // the value is written as "1.5<1" instead of "1.5<0".
        QVERIFY(p->normVorgaben.SE.fest);
        QCOMPARE(p->umgebung.tuu_gle_5P.wert, -5.0);
        QVERIFY(p->umgebung.tuu_gle_5P.fest);
        QCOMPARE(p->umgebung.Zulufttemperatur, 10.0);
        QVERIFY(p->normVorgaben.schreiben().contains("SE=1.5<1"));
    }

    void zurueckAufVorgabe()
    {
        Projekt *p = Projekt::instanz();
        p->normVorgaben.SE = {1.8, true};
        p->umgebung.tub = {17, false};   // gesperrt, aber anderer Wert
        dlgVorgaben d;
        d.show();
        QCOMPARE(d.csbSE->wert(), 1.8);
        QCOMPARE(d.csbtub->wert(), 17.0);
        klick(d.tlSE);
        QCOMPARE(d.csbSE->wert(), 1.5);   // Vorgabe der Norm, nicht der alte Wert
        QVERIFY(d.csbSE->readOnly());
        // tub starts locked at 17. The first click unlocks it, the second locks it again and
        // fetches the default 15.
        klick(d.tltub);
        klick(d.tltub);   // zweimal: gesperrt mit Vorgabe
        QCOMPARE(d.csbtub->wert(), 15.0);
        d.pbOk->click();
        QCOMPARE(schreibeWertMitFlag(p->normVorgaben.SE), QString("1.5<0"));
        QCOMPARE(p->umgebung.tub.wert, 15.0);
        QVERIFY(!p->umgebung.tub.fest);
    }

    void abbrechen()
    {
        Projekt *p = Projekt::instanz();
        // The written text of both records serves as a snapshot, so a change to any field they
        // write would show up in the comparison after cancelling.
        const QString vorher = p->normVorgaben.schreiben() + p->umgebung.schreiben();
        dlgVorgaben d;
        d.show();
        klick(d.tlSH);
        emit d.csbSH->wertChanged(0.8);
        d.cbTROLStand->setCurrentIndex(0);
        d.chbOption25->setChecked(false);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());   // Escape schliesst nicht
        d.pbAbbruch->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(p->normVorgaben.schreiben() + p->umgebung.schreiben(), vorher);
        QCOMPARE(p->TROLVersion, 1);
    }

    void ersteSeite_data()
    {
        QTest::addColumn<int>("bauart");
        QTest::addColumn<int>("hinterlueftung");
        QTest::addColumn<int>("seite");
        // With Bauart 1 the first page follows Hinterlueftung (2 gives page 2, 1 gives page 1).
        // With Bauart 0 it is page 0, even though Hinterlueftung is 2.
        QTest::newRow("Einsatzrohr Gegenstrom") << 1 << 2 << 2;
        QTest::newRow("Einsatzrohr Gleichstrom") << 1 << 1 << 1;
        QTest::newRow("herkoemmlich") << 0 << 2 << 0;
    }
    void ersteSeite()
    {
        QFETCH(int, bauart);
        QFETCH(int, hinterlueftung);
        QFETCH(int, seite);
        Projekt *p = Projekt::instanz();
        p->schornstein.Bauart = bauart;
        p->schornstein.Hinterlueftung = hinterlueftung;
        dlgVorgaben d;
        QCOMPARE(d.cbAuswahl->currentIndex(), seite);
        QCOMPARE(d.stackedWidget->currentIndex(), seite);
        // Picks a different page, for example (2 + 1) % 3 = 0. Turning pages is only navigation
        // and must not write back to the chimney.
        d.cbAuswahl->setCurrentIndex((seite + 1) % 3);
        QCOMPARE(p->schornstein.Hinterlueftung, hinterlueftung);
    }

    // Grundofen nach EN 15544: gesperrt rechnet die Anlage mit 0 Grad C
    // Aussenluft, der Dialog zeigt aber den gespeicherten Wert und schreibt
    // ihn nie mit 0 ueber; wird die Sperre aufgehoben, gilt der gezeigte Wert.
    void aussenluftGrundofen15544()
    {
        Projekt *p = Projekt::instanz();
        p->typ = Projekt::TypGrundofen15544;
        p->umgebung.tLVorgabe = {12.5, false};
        {
            // The inner block destroys the first dialog before the second one is built on the
            // stored result.
            dlgVorgaben d;
            d.show();
            QCOMPARE(d.csbtL->wert(), 12.5);
            QVERIFY(d.csbtL->readOnly());
            QVERIFY(!d.csbtL->toolTip().isEmpty());
            d.pbOk->click();
        }
        QCOMPARE(p->umgebung.tLVorgabe.wert, 12.5);
        QVERIFY(!p->umgebung.tLVorgabe.fest);
        QCOMPARE(p->umgebung.tL(), 0.0);   // die Rechnung wie gehabt

        dlgVorgaben d;
        d.show();
        klick(d.tltL);
        QVERIFY(!d.csbtL->readOnly());
        QVERIFY(d.csbtL->toolTip().isEmpty());
        d.pbOk->click();
        QVERIFY(p->umgebung.tLVorgabe.fest);
        QCOMPARE(p->umgebung.tL(), 12.5);
    }

    // Zurueck auf gesperrt: die Vorgabe 15 Grad C wird gespeichert und gezeigt.
    void aussenluftWiederGesperrt()
    {
        Projekt *p = Projekt::instanz();
        p->typ = Projekt::TypGrundofen15544;
        p->umgebung.tLVorgabe = {-5, true};
        dlgVorgaben d;
        d.show();
        QCOMPARE(d.csbtL->wert(), -5.0);
        klick(d.tltL);
        QCOMPARE(d.csbtL->wert(), 15.0);
        d.pbOk->click();
        QCOMPARE(p->umgebung.tLVorgabe.wert, 15.0);
        QVERIFY(!p->umgebung.tLVorgabe.fest);
        QCOMPARE(p->umgebung.tL(), 0.0);
    }

    // Eine Vorgabe aus dem Dialog wirkt in der Rechnung wie ein direkt
    // gesetzter Wert: Luftdichte bei -10 Grad C Aussenluft.
    void vorgabeWirktInDerRechnung()
    {
        Projekt *p = Projekt::instanz();
        // A free-standing record with the same input, calculated without project or dialog, gives
        // the expected density.
        Umgebung direkt;
        direkt.tLVorgabe = {-10, true};
        const double vorher = p->umgebung.luftdichte();
        dlgVorgaben d;
        d.show();
        klick(d.tltL);
        emit d.csbtL->wertChanged(-10);
        d.pbOk->click();
        QCOMPARE(p->umgebung.luftdichte(), direkt.luftdichte());
        // Colder air is denser, so the density must rise. This rules out that both sides merely
        // kept the old value.
        QVERIFY(p->umgebung.luftdichte() > vorher);
    }

    void returnWandertWeiter()
    {
        dlgVorgaben d;
        d.show();
        // Keyboard focus needs a window that is really on screen and active; without this wait
        // focusWidget() could still be null.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
        d.chbOption2012->setFocus();
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.cbTROLStand));
        QTest::keyClick(&d, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.chbOption2012));
    }
};

QTEST_MAIN(TestVorgaben)
#include "tst_vorgaben.moc"
