// Flaechenrechner: gespeichertes Textformat hin und zurueck, Flaechen der
// sieben Formen (von Hand gerechnet), Summe, Anzeige je Einheit, Dialog.
#include "testumgebung.h"

#include "widgets/combospinwgt.h"
#include "rechner/dlgflaechenrechner.h"
#include "rechner/flaechenmodel.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "rahmen/rueckfrage.h"

#include <QtTest>

namespace {
QStringList meldungen;
void merke(Meldung::Art, const QString &titel, const QString &text) { meldungen << titel + ": " + text; }
int antwort = 0;
QStringList fragen;
}

class TestFlaechenRechner : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    void initTestCase()
    {
        global = new Global;
        Meldung::setzeAnzeige(merke);
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &f) {
            fragen << f.titel + ": " + f.text;
            return antwort;
        });
    }

    void init()
    {
        meldungen.clear();
        fragen.clear();
    }

    void textHinUndZurueck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("Beispiel") << "Fläche:2:1.2:0.8:0:1:0;Tür:2:0.6:0.4:0:1:1"
                                  << "Fläche:2:1.2:0.8:0:1:0;Tür:2:0.6:0.4:0:1:1";
        QTest::newRow("grosse Zahl") << "A:1:1500000:0:0:1:0" << "A:1:1.5e+06:0:0:1:0";
        QTest::newRow("sechs Stellen") << "A:1:1.23456789:0:0:1:0" << "A:1:1.23457:0:0:1:0";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("nur Semikolon") << ";" << "";
        QTest::newRow("fehlende Felder") << "Rest:2:1" << "Rest:2:1:0:0:0:0";
        QTest::newRow("Unlesbares wird 0") << "X:zwei:1,5:abc:nan:1:ja" << "X:0:0:0:0:1:0";
        QTest::newRow("Doppelpunkt im Namen verschiebt") << "A:B:2:1:1:0:1:0" << "A:0:2:1:1:0:1";
    }

    void textHinUndZurueck()
    {
        QFETCH(QString, text);
        QFETCH(QString, zurueck);
        FlaechenModel m("m");
        m.setFlaechen(leseTeilflaechen(text));
        QCOMPARE(m.getFlaechen(), zurueck);
    }

    void formen_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<double>("flaeche");
        const double pi = 3.141592653589793;
        QTest::newRow("rund") << "r:0:2:9:9:1:0" << pi;                    // pi/4 * 2^2
        QTest::newRow("quadratisch") << "q:1:3:9:9:1:0" << 9.0;
        QTest::newRow("rechteckig mal 2") << "e:2:1.2:0.8:9:2:0" << 1.92;
        QTest::newRow("oval") << "o:3:2:4:9:1:0" << 2 * pi;
        QTest::newRow("Ringspalt") << "g:4:2:4:9:1:0" << 3 * pi;          // pi/4*(16-4)
        QTest::newRow("Ringspalt verkehrt") << "g:4:4:2:9:1:0" << 0.0;
        QTest::newRow("Dreieck") << "d:5:3:9:2:1:0" << 3.0;
        QTest::newRow("Trapez") << "t:6:2:4:3:1:0" << 9.0;               // (2+4)/2*3
        QTest::newRow("Anteil halb") << "e:2:2:2:0:0.5:0" << 2.0;
    }

    void formen()
    {
        QFETCH(QString, eintrag);
        QFETCH(double, flaeche);
        QCOMPARE(Teilflaeche(eintrag).flaeche(), flaeche);
    }

    void summeNieNegativ()
    {
        FlaechenModel m("m");
        m.setFlaechen(leseTeilflaechen("A:2:1:1:0:1:0;B:2:2:2:0:1:1"));
        QCOMPARE(m.getSumme(), 0.0);
        QCOMPARE(m.index(2, 6).data().toString(), QString("0"));
        m.wechsleAbzug(m.index(1, 7));
        QCOMPARE(m.getSumme(), 5.0);
        QCOMPARE(m.index(1, 7).data().toString(), QString("+"));
    }

    void anzeigeUndFormwechsel()
    {
        FlaechenModel m("cm");
        m.setFlaechen(leseTeilflaechen("Glas:2:12.26:30:7:1:0"));
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("A (cm)"));
        QCOMPARE(m.headerData(6, Qt::Horizontal).toString(), QString("Fläche(cm²)"));
        QCOMPARE(m.index(0, 2).data().toString(), QString("12,3"));   // eine Stelle bei cm
        QCOMPARE(m.index(0, 4).data().toString(), QString());          // H gilt fuer Rechtecke nicht
        QVERIFY(!(m.flags(m.index(0, 4)) & Qt::ItemIsEditable));
        QVERIFY(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);
        QCOMPARE(m.index(0, 6).data().toString(), QString("367,8"));
        // auf rund: B grau und leer, Flaeche pi/4*A^2, B bleibt im Text
        QVERIFY(m.setData(m.index(0, 1), 0));
        QCOMPARE(m.index(0, 3).data().toString(), QString());
        QVERIFY(!(m.flags(m.index(0, 3)) & Qt::ItemIsEditable));
        QVERIFY(m.index(0, 3).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m.flaechen().at(0).flaeche(), 3.141592653589793 / 4 * 12.26 * 12.26);
        QCOMPARE(m.getFlaechen(), QString("Glas:0:12.26:30:7:1:0"));
        // Summenzeile
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.index(1, 0).data().toString(), QString("SUMME"));
        QVERIFY(!m.setData(m.index(1, 2), 5.0));
        QVERIFY(!m.headerData(1, Qt::Vertical).isValid());
        QCOMPARE(m.headerData(0, Qt::Vertical).toString(), QString("1"));
        // andere Einheit verhaelt sich wie m
        FlaechenModel z("Zoll");
        QCOMPARE(z.headerData(3, Qt::Horizontal).toString(), QString("B (Zoll)"));
    }

    void editoren_data()
    {
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("stellen");
        QTest::newRow("m") << "m" << 500.0 << 3;
        QTest::newRow("cm") << "cm" << 1000.0 << 1;
        QTest::newRow("mm") << "mm" << 10000.0 << 0;
    }

    void editoren()
    {
        QFETCH(QString, einheit);
        QFETCH(double, max);
        QFETCH(int, stellen);
        dlgFlaechenRechner d("", nullptr, einheit);
        auto *w = d.tableView->itemDelegate()->createEditor(d.tableView->viewport(), QStyleOptionViewItem(),
                                                            d.modell()->index(0, 2));
        auto *csb = qobject_cast<combospinWgt *>(w);
        QVERIFY(csb);
        QCOMPARE(csb->max(), max);
        QCOMPARE(csb->maxDecimals(), stellen);
        csb->changeWert(2);
        d.tableView->itemDelegate()->setModelData(csb, d.modell(), d.modell()->index(0, 2));
        QCOMPARE(d.modell()->flaechen().at(0).a, 2.0);
        delete w;
        QVERIFY(!d.tableView->itemDelegate()->createEditor(d.tableView->viewport(), QStyleOptionViewItem(),
                                                           d.modell()->index(0, 6)));
    }

    void dialogLeerUndLoeschen()
    {
        dlgFlaechenRechner d(";", nullptr, "m");
        QCOMPARE(d.modell()->rowCount(), 2);
        QCOMPARE(d.modell()->index(0, 0).data().toString(), QString("Fläche"));
        QCOMPARE(d.modell()->index(0, 1).data().toString(), QString("rechteckig"));
        QCOMPARE(d.modell()->index(0, 5).data().toString(), QString("1"));
        QCOMPARE(d.modell()->index(0, 7).data().toString(), QString("+"));
        QCOMPARE(d.getFlaechen(), QString("Fläche:2:0:0:0:1:0"));

        // Vorzeichen per Klick in Spalte 7
        QMetaObject::invokeMethod(&d, "on_tableView_clicked", Q_ARG(QModelIndex, d.modell()->index(0, 7)));
        QCOMPARE(d.modell()->flaechen().at(0).abzug, 1);

        // Loeschen ohne Auswahl: Hinweis
        d.tableView->setCurrentIndex(QModelIndex());
        d.pbDeleteCurrent->click();
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(meldungen.first().startsWith("Keine Auswahl: "));
        // mit Auswahl, Nein
        d.tableView->setCurrentIndex(d.modell()->index(0, 0));
        antwort = 1;
        d.pbDeleteCurrent->click();
        QCOMPARE(fragen.last(), QString("Löschen bestätigen: Fläche Fläche wird unwiderruflich gelöscht!\n"
                                        "Mit dem Löschen fortfahren?"));
        QCOMPARE(d.modell()->flaechen().size(), 1);
        antwort = 0;
        d.pbNeueFlaeche->click();
        d.pbDeleteAll->click();
        QCOMPARE(d.getFlaechen(), QString());
        QCOMPARE(d.getSumme(), 0.0);
        d.pbDeleteAll->click();   // auch leer wird gefragt
        QCOMPARE(fragen.size(), 3);
    }
};

QTEST_MAIN(TestFlaechenRechner)
#include "tst_flaechenrechner.moc"
