// Ein Laptop mit 1366 x 768 Bildpunkten und Taskleiste laesst etwa 1366 x 720
// frei: das Hauptfenster passt nach jeder Seite der Seitentabelle hinein
// (lange Seiten rollen in ihrem Rahmen), ebenso jeder Dialog des Menues.
// Dialoge oeffnen mittig ueber ihrem Fenster, die Schnellauswahl aus dem Menue
// kommt nach vorn.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "luft/dlgvlbraumvolumen.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "schnellauswahl/applwindow.h"
#include "widgets/layoutsaver.h"

namespace {

const QSize laptop(1366, 720);

QString zuGross(const QString &name, const QSize &groesse)
{
    return QStringLiteral("%1: %2 x %3").arg(name).arg(groesse.width()).arg(groesse.height());
}

} // namespace

class TstFenstergroesse : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        global->UpdateSuche = false;
    }

    void hauptfenster_data()
    {
        QTest::addColumn<QString>("datei");
        for (const char *n : {"kachelofen_mauerwerk.zef", "warmluftofen_alles.zef", "grundofen_15544.zef",
                              "offener_kamin.zef", "herd.zef", "backofen.zef", "gasgeraet_las.zef"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    // Nach jeder Seite (auch denen der anderen Arten) bleibt das kleinste
    // Hauptfenster innerhalb des Laptops.
    void hauptfenster()
    {
        QFETCH(QString, datei);
        Projekt::instanz()->zuruecksetzen();
        auto *fenster = new mwwZefrol(nullptr);
        fenster->show();
        QVERIFY(fenster->oeffneProjekt(beispielDatei(datei)));
        QVERIFY2(fenster->minimumSizeHint().boundedTo(laptop) == fenster->minimumSizeHint(),
                 qPrintable(zuGross(QStringLiteral("Start"), fenster->minimumSizeHint())));
        QStringList zuGrosse;
        int gezeigt = 0;
        for (const auto &z : fenster->seitenTabelle()) {
            if (!SeitenFabrik::gibtEs(z.klasse) || !z.aktion->isVisible() || !z.aktion->isEnabled())
                continue;
            z.aktion->setChecked(true);
            if (!z.aktion->isChecked())
                continue;
            ++gezeigt;
            QCoreApplication::processEvents();
            const QSize min = fenster->minimumSizeHint().expandedTo(fenster->minimumSize());
            if (min.boundedTo(laptop) != min)
                zuGrosse << zuGross(z.aktion->objectName(), min);
        }
        QVERIFY(gezeigt > 5);
        QVERIFY2(zuGrosse.isEmpty(), qPrintable(zuGrosse.join(QStringLiteral("; "))));
        // Die Knoepfe zum Blaettern bleiben im Fenster
        fenster->resize(laptop);
        QCoreApplication::processEvents();
        const auto *weiter = fenster->findChild<QWidget *>(QStringLiteral("pbWeiter"));
        QVERIFY(weiter);
        QVERIFY(fenster->rect().contains(QRect(weiter->mapTo(fenster, QPoint(0, 0)), weiter->size())));

        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        QVERIFY(fenster->close());
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Die Fenster und Dialoge der Menues
    void dialoge_data()
    {
        QTest::addColumn<QString>("klasse");
        for (const char *n : {"dlgVorgaben", "einstellungenDlg", "dlgAnwender", "wgtTAF", "wgtAnlage5", "wgtKonfErkl",
                              "wgtAuftrag", "dlgWartung", "dlgAbnahme", "applWindow"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void dialoge()
    {
        QFETCH(QString, klasse);
        Projekt::instanz()->zuruecksetzen();
        QVERIFY(Projekt::instanz()->oeffnen(beispielDatei(QStringLiteral("kachelofen_mauerwerk.zef"))));
        QWidget eltern;
        eltern.resize(1000, 600);
        eltern.show();
        QWidget *w = SeitenFabrik::erzeuge(klasse, &eltern);
        QVERIFY(w);
        w->show();
        QCoreApplication::processEvents();
        const QSize min = w->minimumSizeHint().expandedTo(w->minimumSize());
        QVERIFY2(min.boundedTo(laptop) == min, qPrintable(zuGross(klasse, min)));
        // So geoeffnet, wie es auf den Laptop passt
        w->hide();
        delete w;
    }

    // Beim ersten Oeffnen steht ein Dialog mittig ueber seinem Fenster, nicht
    // in der Ecke des Bildschirms (hier der Raum im Verbrennungsluftverbund).
    void dialogMittig()
    {
        QWidget eltern;
        eltern.setGeometry(120, 60, 560, 480);
        eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eltern));
        VLRaum raum(nullptr, nullptr, QStringLiteral("Wohnen"));
        dlgVLBRaumVolumen dlg(&eltern);
        dlg.setRaumP(&raum);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QPoint abstand = dlg.frameGeometry().center() - eltern.frameGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("Dialog bei %1,%2").arg(dlg.x()).arg(dlg.y())));
        dlg.reject();
    }

    // Ein eigenes Fenster (ohne Elternfenster, wie die Schnellauswahl) steht
    // beim ersten Oeffnen mittig ueber dem Fenster, aus dem es geoeffnet
    // wurde, nicht in der Mitte des Bildschirms.
    void eigenesFensterUeberDemAktiven()
    {
        QWidget haupt;
        haupt.setGeometry(30, 40, 420, 320);
        haupt.show();
        haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QWidget neu;
        neu.setObjectName(QStringLiteral("tstEigenesFenster"));
        auto *l = new QVBoxLayout(&neu);
        l->addWidget(new QLabel(QStringLiteral("Inhalt"), &neu));
        neu.installEventFilter(new layoutSaver(&neu));
        neu.show();
        const QPoint abstand = neu.frameGeometry().center() - haupt.frameGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(QStringLiteral("Fenster bei %1,%2").arg(neu.x()).arg(neu.y())));
    }

    // "Schnellauswahl" im Menue: das neue Fenster ist das aktive.
    void schnellauswahlVorn()
    {
        Projekt::instanz()->zuruecksetzen();
        QScopedPointer<mwwZefrol> fenster(new mwwZefrol(nullptr));
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.data()));
        auto *aktion = fenster->findChild<QAction *>(QStringLiteral("actionSchnellauswahl"));
        QVERIFY(aktion);
        aktion->trigger();
        applWindow *sa = nullptr;
        QTRY_VERIFY((sa = qobject_cast<applWindow *>(QApplication::activeWindow())) != nullptr);
        QVERIFY(sa->isVisible());
        sa->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        QVERIFY(fenster->close());
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    }
};

QTEST_MAIN(TstFenstergroesse)
#include "tst_fenstergroesse.moc"
