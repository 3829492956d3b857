// Hoehendialog "Auswahl Ort" an der gebauten Hoehendatenbank, geoeffnet
// von den Knoepfen neben dem Hoehenfeld der Projektkenndaten und der
// Schnellauswahl.
#include "gui_umgebung.h"

#include "datenbank/fstdatenbank.h"
#include "datenbank/geohoehe.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "projekt/wgtkenndaten.h"
#include "rahmen/mwwzefrol.h"
#include "rechner/dlggeohoehe.h"
#include "schnellauswahl/mainwidget.h"

#include <QPointer>
#include <QTimer>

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

    // Im offenen Hoehendialog: Orte mit 79 suchen, Gundelfingen waehlen,
    // dann die Messpunkte `punkte` (Zeilen) waehlen und uebernehmen; ohne
    // Punkte abbrechen. Haelt den Dialog und seinen Suchtext beim Oeffnen fest.
    static void imDialog(const QList<int> &punkte, QPointer<dlgGeoHoehe> *gesehen, QString *sucheBeimOeffnen)
    {
        QTimer::singleShot(0, [punkte, gesehen, sucheBeimOeffnen]() {
            auto *d = qobject_cast<dlgGeoHoehe *>(QApplication::activeModalWidget());
            if (!d)
                return;   // der Test merkt es am fehlenden Dialog
            *gesehen = d;
            *sucheBeimOeffnen = d->leSuche->text();
            if (punkte.isEmpty()) {
                d->pbReject->click();
                return;
            }
            d->leSuche->setText(QStringLiteral("79"));
            d->pbSuchen->click();
            d->tableOrte->selectRow(zeileVon(d->orte(), 79194, QStringLiteral("Gundelfingen")));
            for (int r : punkte)
                d->tableHoehe->selectionModel()->select(d->messpunkte()->index(r, 0),
                                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
            d->pbAccept->click();
        });
    }

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        global->UpdateSuche = false;
        // Eine eigene Kopie der Datenbanken: die Schnellauswahl oeffnet auch
        // die Feuerstaettendatenbank.
        const QString ordner = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo", "ghoehe3.sdb"});
        QVERIFY(!ordner.isEmpty());
        global->RDBDir = ordner;
        QVERIFY(GeoHoehe::oeffnen().isOpen());
    }

    // Gundelfingen: die naechsten Messpunkte 235 m und 258 m (siehe
    // sucheUndUebernahme). Ein Punkt, das Mittel zweier (246,5 m, genommen
    // 246), dieselbe Hoehe wie bisher (das Projekt bleibt unveraendert),
    // Abbrechen.
    void vonDenSeiten_data()
    {
        QTest::addColumn<bool>("schnellauswahl");
        QTest::addColumn<double>("vorher");
        QTest::addColumn<QList<int>>("punkte");
        QTest::addColumn<double>("nachher");
        QTest::newRow("Kenndaten, ein Punkt") << false << 300.0 << QList<int>{0} << 235.0;
        QTest::newRow("Kenndaten, Mittel zweier") << false << 300.0 << QList<int>{0, 1} << 246.0;
        QTest::newRow("Kenndaten, dieselbe Hoehe") << false << 235.0 << QList<int>{0} << 235.0;
        QTest::newRow("Kenndaten, abgebrochen") << false << 300.0 << QList<int>{} << 300.0;
        QTest::newRow("Schnellauswahl, Mittel zweier") << true << 300.0 << QList<int>{0, 1} << 246.0;
        QTest::newRow("Schnellauswahl, dieselbe Hoehe") << true << 246.0 << QList<int>{0, 1} << 246.0;
    }

    void vonDenSeiten()
    {
        QFETCH(bool, schnellauswahl);
        QFETCH(double, vorher);
        QFETCH(QList<int>, punkte);
        QFETCH(double, nachher);
        const bool aendert = vorher != nachher;

        QPointer<dlgGeoHoehe> gesehen;
        QString suche;
        if (schnellauswahl) {
            mainWidget seite;
            seite.projekt().umgebung.GeoHoehe = vorher;
            seite.csbGeoHoehe->setWert(vorher);
            seite.setzeGeaendert(false);
            imDialog(punkte, &gesehen, &suche);
            seite.tbGeoHoehe->click();
            QVERIFY(gesehen);
            QCOMPARE(seite.projekt().umgebung.GeoHoehe, nachher);
            QCOMPARE(seite.csbGeoHoehe->wert(), nachher);
            QCOMPARE(seite.istGeaendert(), aendert);
            return;
        }

        QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
        fenster->show();
        QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
        auto *kenndaten = seiteUeberAktion<wgtKenndaten>(fenster.data(), "kenndatenAction", "wgtKenndaten");
        QVERIFY(kenndaten);
        kenndaten->ui.csbGeoHoehe->changeWert(vorher);   // wie getippt
        QCOMPARE(Projekt::instanz()->umgebung.GeoHoehe, vorher);
        const QString stand = Projekt::instanz()->alsText();
        imDialog(punkte, &gesehen, &suche);
        kenndaten->ui.tbGeoHoehe->click();
        QVERIFY(gesehen);
        QCOMPARE(Projekt::instanz()->umgebung.GeoHoehe, nachher);
        QCOMPARE(kenndaten->ui.csbGeoHoehe->wert(), nachher);
        QCOMPARE(Projekt::instanz()->alsText() != stand, aendert);

        // Ein zweiter Klick oeffnet denselben Dialog mit seiner Suche wieder.
        const QPointer<dlgGeoHoehe> erster = gesehen;
        imDialog({}, &gesehen, &suche);
        kenndaten->ui.tbGeoHoehe->click();
        QCOMPARE(gesehen.data(), erster.data());
        // (abgebrochen: die Suche nach dem Standort der Seite, 94072 Bad Füssing)
        QCOMPARE(suche, punkte.isEmpty() ? QStringLiteral("94072") : QStringLiteral("79"));
        QCOMPARE(Projekt::instanz()->umgebung.GeoHoehe, nachher);
        delete fenster;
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

    // Eine Postleitzahl mit fuehrender Null steht fuenfstellig da, wie im
    // Standort des Projekts (vorher "7639")
    void plzFuenfstellig()
    {
        dlgGeoHoehe d;
        d.setDefaultSuche("07639");
        d.pbSuchen->click();
        const int r = zeileVon(d.orte(), 7639, "Bad Klosterlausnitz");
        QVERIFY(r >= 0);
        QCOMPARE(d.orte()->index(r, 0).data().toString(), QString("07639"));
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
        QCOMPARE(d.messpunkte()->index(0, 1).data().toString(), QString("0,0 km"));
        QCOMPARE(d.messpunkte()->index(0, 2).data().toString(), QString("235"));
        QCOMPARE(d.messpunkte()->index(1, 2).data().toString(), QString("258"));
        // zwei Punkte: Mittel 246.5, uebernommen 246
        d.tableHoehe->selectionModel()->select(d.messpunkte()->index(0, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d.tableHoehe->selectionModel()->select(d.messpunkte()->index(1, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(d.tlGH2->text(), QString("246,5 m"));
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

    // "Höhe suchen" nimmt den Standort, den die Seite schon nennt: die Suche
    // nach seiner Postleitzahl steht, der eindeutige Ort ist gewaehlt, seine
    // Messpunkte stehen mit ganzer Spalte "Geod. Höhe" da. Ein anderer
    // Standort sucht beim naechsten Oeffnen neu.
    void standortDerSeite()
    {
        QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
        fenster->show();
        QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
        QCOMPARE(Projekt::instanz()->PLZOrt, QStringLiteral("94072 Bad Füssing"));
        auto *kenndaten = seiteUeberAktion<wgtKenndaten>(fenster.data(), "kenndatenAction", "wgtKenndaten");
        QVERIFY(kenndaten);
        QString suche, ort;
        int messpunkte = -1;
        bool spalteGanz = false;
        auto ansehen = [&]() {
            QTimer::singleShot(0, [&]() {
                auto *d = qobject_cast<dlgGeoHoehe *>(QApplication::activeModalWidget());
                if (!d)
                    return;
                suche = d->leSuche->text();
                const QModelIndexList zeilen = d->tableOrte->selectionModel()->selectedRows();
                ort = zeilen.size() == 1 ? zeilen.first().siblingAtColumn(1).data().toString() : QString();
                messpunkte = d->messpunkte()->rowCount();
                const int rechts = d->tableHoehe->columnViewportPosition(2) + d->tableHoehe->columnWidth(2);
                spalteGanz = rechts <= d->tableHoehe->viewport()->width();
                d->pbReject->click();
            });
        };
        ansehen();
        kenndaten->ui.tbGeoHoehe->click();
        QCOMPARE(suche, QStringLiteral("94072"));
        QCOMPARE(ort, QStringLiteral("Bad Füssing"));
        QVERIFY(messpunkte > 0);
        QVERIFY(spalteGanz);

        Projekt::instanz()->PLZOrt = QStringLiteral("Gundelfingen");
        ansehen();
        kenndaten->ui.tbGeoHoehe->click();
        QCOMPARE(suche, QStringLiteral("Gundelfingen"));
        delete fenster;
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
