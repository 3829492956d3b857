// Hoehendialog "Auswahl Ort" an der gebauten Hoehendatenbank.
#include "testumgebung.h"

#include "rechner/dlggeohoehe.h"
#include "datenbank/geohoehe.h"
#include "kern/global.h"

#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QtTest>

class TestDlgGeoHoehe : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    static int zeileVon(QSqlQueryModel *m, int plz, const QString &ort)
    {
        while (m->canFetchMore())
            m->fetchMore();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toInt() == plz && m->index(r, 1).data().toString() == ort)
                return r;
        return -1;
    }

private slots:
    void initTestCase()
    {
        global = new Global;
        global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
        QVERIFY(GeoHoehe::oeffnen().isOpen());
    }

    void ersteOeffnung()
    {
        dlgGeoHoehe d;
        QCOMPARE(d.windowTitle(), QString("Auswahl Ort"));
        QVERIFY(d.orte()->rowCount() > 100);
        // nach Ort, dann PLZ sortiert
        QCOMPARE(d.orte()->index(0, 1).data().toString() <= d.orte()->index(1, 1).data().toString(), true);
        QCOMPARE(d.orte()->headerData(0, Qt::Horizontal).toString(), QString("Plz"));
        QVERIFY(d.tableOrte->isColumnHidden(3));
        QVERIFY(d.tableOrte->isColumnHidden(4));
        QCOMPARE(d.tlGH2->text(), QString("?.? m"));
        QVERIFY(!d.pbAccept->isEnabled());
        QVERIFY(d.pbSuchen->isDefault());
        QVERIFY(!d.tlGH1->isEnabled());
    }

    void sucheUndUebernahme()
    {
        dlgGeoHoehe d;
        d.setDefaultSuche("79");
        QCOMPARE(d.leSuche->text(), QString("79"));
        d.pbSuchen->click();
        while (d.orte()->canFetchMore())
            d.orte()->fetchMore();
        QCOMPARE(d.orte()->rowCount(), 133);   // alle 79xxx der Datenbank, ohne Grenze
        const int r = zeileVon(d.orte(), 79194, "Gundelfingen");
        QVERIFY(r >= 0);
        d.tableOrte->selectRow(r);
        QCOMPARE(d.messpunkte()->rowCount(), 10);
        QCOMPARE(d.messpunkte()->index(0, 0).data().toString(), QString("Gundelfingen"));
        QCOMPARE(d.messpunkte()->index(0, 1).data().toString(), QString("0.0 km"));
        QCOMPARE(d.messpunkte()->index(0, 2).data().toString(), QString("235"));
        QCOMPARE(d.messpunkte()->index(1, 2).data().toString(), QString("258"));
        // zwei Punkte: Mittel 246.5, uebernommen 246
        d.tableHoehe->selectionModel()->select(d.messpunkte()->index(0, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d.tableHoehe->selectionModel()->select(d.messpunkte()->index(1, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(d.tlGH2->text(), QString("246.5 m"));
        QCOMPARE(d.hoehe, 246);
        QVERIFY(d.pbAccept->isEnabled());
        QVERIFY(d.pbAccept->isDefault());
        QVERIFY(!d.pbSuchen->isDefault());
        d.pbAccept->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // anderer Ort: Punkte neu, Uebernahme gesperrt
        d.tableOrte->selectRow(zeileVon(d.orte(), 79199, "Kirchzarten"));
        QCOMPARE(d.tlGH2->text(), QString("?.? m"));
        QVERIFY(!d.pbAccept->isEnabled());
        QVERIFY(d.messpunkte()->rowCount() > 0);

        // Doppelklick nimmt genau diesen Punkt
        QMetaObject::invokeMethod(&d, "on_tableHoehe_doubleClicked", Q_ARG(QModelIndex, d.messpunkte()->index(0, 0)));
        QCOMPARE(d.hoehe, int(d.messpunkte()->index(0, 2).data().toDouble()));
    }

    void sucheNachName_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("ersterOrt");
        QTest::newRow("Name") << "Freiburg im" << "Freiburg im Breisgau";
        QTest::newRow("Name mit Zusatz in Klammern") << "Gundelfingen (Breisgau)" << "Gundelfingen";
        QTest::newRow("Apostroph findet nichts, bricht nichts") << "O'Hara" << "";
        QTest::newRow("Prozent woertlich") << "%" << "";
    }

    void sucheNachName()
    {
        QFETCH(QString, suche);
        QFETCH(QString, ersterOrt);
        dlgGeoHoehe d;
        d.leSuche->setText(suche);
        d.pbSuchen->click();
        if (ersterOrt.isEmpty()) {
            QCOMPARE(d.orte()->rowCount(), 0);
        } else {
            QVERIFY(d.orte()->rowCount() > 0);
            QCOMPARE(d.orte()->index(0, 1).data().toString(), ersterOrt);
        }
        d.leSuche->clear();
        d.pbSuchen->click();
        QVERIFY(d.orte()->rowCount() > 100);   // leer: wieder alle
    }

    void abbrechenUndSchliessen()
    {
        dlgGeoHoehe d;
        d.hoehe = 325;
        d.show();
        d.pbReject->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.hoehe, 325);
    }
};

QTEST_MAIN(TestDlgGeoHoehe)
#include "tst_dlggeohoehe.moc"
