// Seite der Waermeerzeugerart: Art und Heizungsart ins Projekt, was beim
// Wechsel geleert wird, Heizgasrohr-Vorgaben, Anzeige des Projektzustands.
#include <QSignalSpy>
#include <QtTest>

#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "feuerstaette/wgtauswahlfstart.h"

// Clicks through the radio buttons that choose the kind of heat generator and checks what each
// click writes into the shared project. Each test resets the single Projekt instance through
// neuesProjekt(), builds its own page, clicks, and reads the project fields back. Tests that set
// project fields by hand call aktualisieren() before they look at buttons or labels. Clicks within
// one test build on each other, so their order matters.
class TestWgtAuswahlFstArt : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

    // Hands out the same instance on each call, freshly reset, so that a data row does not start
    // from what the row before it left behind.
    Projekt *neuesProjekt()
    {
        Projekt *p = Projekt::instanz();
        p->zuruecksetzen();
        return p;
    }

private slots:
    void initTestCase() { guiGlobalAnlegen(umgebung); }

    // Jeder Knopf setzt seine Art (und beim Warmluftofen die Heizungsart)
    void art_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("heizungsArt");
        // A -1 in the last column means the row says nothing about the heating kind; art()
        // compares wkoRaumModel.Art from 0 upwards, which covers the four rows with typ 0.
        QTest::newRow("Datenbank") << "rbDatenbank" << 2 << -1;
        QTest::newRow("15544") << "rbGrundofen15544" << 6 << -1;
        QTest::newRow("Warmluftofen") << "rbWarmluftofen" << 0 << 0;
        QTest::newRow("Schwerkraft") << "rbWarmluftschwerkraft" << 0 << 1;
        QTest::newRow("Zwei Geschosse") << "rbWarmluftZweiGeschosse" << 0 << 3;
        QTest::newRow("Hypokauste") << "rbHypokauste" << 0 << 2;
        QTest::newRow("Grundofen") << "rbGrundofen" << 1 << -1;
        QTest::newRow("Offener Kamin") << "rbOffenerKamin" << 3 << -1;
        QTest::newRow("Herd") << "rbHerd" << 5 << -1;
        QTest::newRow("Backofen") << "rbBackofen" << 4 << -1;
    }
    void art()
    {
        QFETCH(QString, knopf);
        QFETCH(int, typ);
        QFETCH(int, heizungsArt);
        Projekt *p = neuesProjekt();
        // Starts from a different type than the expected one, so the click has to change
        // something: a row expecting 1 starts from 5, the others start from 1.
        p->typ = typ == 1 ? 5 : 1;
        wgtAuswahlFstArt seite;
        QSignalSpy spy(&seite, &wgtAuswahlFstArt::selectionChanged);
        // The lookup goes by object name, so the first column must match the names in the form
        // exactly.
        auto *rb = seite.findChild<QRadioButton *>(knopf);
        QVERIFY(rb);
        rb->click();
        QCOMPARE(p->typ, typ);
        if (heizungsArt >= 0)
            QCOMPARE(p->wkoRaumModel.Art, heizungsArt);
        QCOMPARE(spy.count(), 1);
        // auch ein zweiter Klick auf den gesetzten Knopf meldet sich
        rb->click();
        QCOMPARE(spy.count(), 2);
        // Anzeige: genau dieser Knopf ist gesetzt
        seite.aktualisieren();
        // All radio buttons of the page are compared, so a second checked button fails just like a
        // missing one.
        const auto knoepfe = seite.findChildren<QRadioButton *>();
        for (QRadioButton *k : knoepfe)
            QCOMPARE(k->isChecked(), k == rb);
    }

    void geraetBleibtOderWirdGeleert()
    {
        Projekt *p = neuesProjekt();
        wgtAuswahlFstArt seite;
        // With typ already 2, the click on the database button is no change of type, and the
        // device has to survive it.
        p->typ = 2;
        p->waermeerzeuger.Hersteller = "X";
        seite.rbDatenbank->click();
        QCOMPARE(p->waermeerzeuger.Hersteller, QString("X"));
        // Wechsel zum Warmluftofen leert, Wechsel unter den Warmluftarten nicht
        seite.rbWarmluftofen->click();
        QVERIFY(p->waermeerzeuger.Hersteller.isEmpty());
        // The previous click emptied the field, so a new marker is needed. The next two clicks
        // stay within typ 0 and change just the heating kind, to 2 and then to 1.
        p->waermeerzeuger.Hersteller = "Y";
        seite.rbHypokauste->click();
        seite.rbWarmluftschwerkraft->click();
        QCOMPARE(p->waermeerzeuger.Hersteller, QString("Y"));
        // Grundofen laesst das Geraet, der Weg zurueck zur Datenbank leert es
        seite.rbGrundofen->click();
        QCOMPARE(p->waermeerzeuger.Hersteller, QString("Y"));
        seite.rbDatenbank->click();
        QVERIFY(p->waermeerzeuger.Hersteller.isEmpty());
        // ein Aufruf mit false aendert nichts
        QSignalSpy spy(&seite, &wgtAuswahlFstArt::selectionChanged);
        // The slot is called by name with false, as for a button being switched off. typ must stay
        // at the 2 set by the last click, and the new spy must stay at 0.
        QMetaObject::invokeMethod(&seite, "on_rbGrundofen_clicked", Q_ARG(bool, false));
        QCOMPARE(p->typ, 2);
        QCOMPARE(spy.count(), 0);
    }

    void heizgasrohrVorgaben()
    {
        Projekt *p = neuesProjekt();
        wgtAuswahlFstArt seite;
        p->heizgasrohr1 = Heizgasrohr::vorgabeKurz();
        seite.rbWarmluftofen->click();
        seite.rbWarmluftZweiGeschosse->click();
        QVERIFY(p->heizgasrohr1 == Heizgasrohr::vorgabeLang());
        seite.rbHypokauste->click();
        QVERIFY(p->heizgasrohr1 == Heizgasrohr::vorgabeKurz());
        // ein bearbeitetes Rohr bleibt
        p->heizgasrohr1.laenge = 3.3;
        seite.rbWarmluftZweiGeschosse->click();
        QCOMPARE(p->heizgasrohr1.laenge, 3.3);
        seite.rbWarmluftofen->click();
        QCOMPARE(p->heizgasrohr1.laenge, 3.3);
    }

    // Ein zweiter Klick auf den gesetzten Knopf meldet sich, aendert aber
    // nichts: das lange Heizgasrohr eines Warmluftofens und ein vereinfachtes
    // Verfahren der Zuege eines Grundofens nach EN 15544 bleiben
    void nochmalGeklickt()
    {
        Projekt *p = neuesProjekt();
        wgtAuswahlFstArt seite;
        p->typ = 0;
        p->wkoRaumModel.setArt(0);
        p->heizgasrohr1 = Heizgasrohr::vorgabeLang();
        // Brings the buttons in line with the fields set above; otherwise the click would be a
        // real change instead of a repeated one.
        seite.aktualisieren();
        QSignalSpy spy(&seite, &wgtAuswahlFstArt::selectionChanged);
        QVERIFY(seite.rbWarmluftofen->isChecked());
        seite.rbWarmluftofen->click();
        QCOMPARE(spy.count(), 1);
        QVERIFY(p->heizgasrohr1 == Heizgasrohr::vorgabeLang());

        p->typ = 6;
        p->nachheizflaeche.setArtDerBerechnung(2);
        seite.aktualisieren();
        QVERIFY(seite.rbGrundofen15544->isChecked());
        // Comparing the whole project as text also catches side effects in fields the test does
        // not name.
        const QString vorher = p->alsText();
        seite.rbGrundofen15544->click();
        // The spy still counts the click from the first half, hence 2.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, 2);
        QCOMPARE(p->alsText(), vorher);
    }

    void verfahren15544_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::newRow("0 bleibt") << 0 << 0;
        QTest::newRow("1 bleibt") << 1 << 1;
        QTest::newRow("2 wird 1") << 2 << 1;
        QTest::newRow("3 wird 1") << 3 << 1;
    }
    void verfahren15544()
    {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        Projekt *p = neuesProjekt();
        wgtAuswahlFstArt seite;
        p->nachheizflaeche.setArtDerBerechnung(vorher);
        seite.rbGrundofen->click();
        // The check in between shows that the masonry heater button leaves the value alone, so the
        // drop from 2 or 3 to 1 comes from the EN 15544 button.
        QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, vorher);
        seite.rbGrundofen15544->click();
        QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, nachher);
    }

    void ueberschriftUndUebergabe()
    {
        Projekt *p = neuesProjekt();
        wgtAuswahlFstArt seite;
        p->TROLVersion = 0;
        seite.aktualisieren();
        QVERIFY(seite.labelTROL->text().endsWith("<u>TROL 2006</u>"));
        p->TROLVersion = 1;
        seite.aktualisieren();
        QVERIFY(seite.labelTROL->text().endsWith("<u>TROL 04/2010</u>"));
        QVERIFY(!seite.labelTROL->text().contains("TROL 2006"));

        // Uebergabe an Trelkon: kein offener Kamin, gesetzt wird er trotzdem
        global->trelkonStart = true;
        // The flag is true just while this page is constructed, so hiding the button must be
        // decided in the constructor. Resetting it at once keeps it from reaching pages built
        // later.
        wgtAuswahlFstArt uebergabe;
        global->trelkonStart = false;
        // isVisible() is false for each child of a window that is not shown, so without show() the
        // next check would prove nothing.
        uebergabe.show();
        QVERIFY(!uebergabe.rbOffenerKamin->isVisible());
        p->typ = 3;
        uebergabe.aktualisieren();
        QVERIFY(uebergabe.rbOffenerKamin->isChecked());
        QVERIFY(!uebergabe.rbDatenbank->isChecked());
    }
};

QTEST_MAIN(TestWgtAuswahlFstArt)
#include "tst_wgtauswahlfstart.moc"
