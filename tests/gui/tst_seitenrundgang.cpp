// Rauchtest: jedes Beispielprojekt oeffnen und jede vorhandene Seite der
// Seitentabelle zeigen. Seiten, die spaeter dazukommen, laufen ueber die
// Seitentabelle von selbst mit.
#include <QtTest>

#include "gui_umgebung.h"
#include "rahmen/mwwzefrol.h"
#include "kern/projekt.h"
#include "rahmen/seitenfabrik.h"
#include "rahmen/wgtzefrolnavigator.h"

class TstSeitenrundgang : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rundgang_data();
    void rundgang();

private:
    TestUmgebung umgebung;
};

void TstSeitenrundgang::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
}

void TstSeitenrundgang::rundgang_data()
{
    QTest::addColumn<QString>("pfad");
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    for (const QString &name : ordner.entryList({"*.zef"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

void TstSeitenrundgang::rundgang()
{
    QFETCH(QString, pfad);
    Projekt::instanz()->zuruecksetzen();
    auto *fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(pfad));
    int gezeigt = 0;
    for (const auto &z : fenster->seitenTabelle()) {
        if (!SeitenFabrik::gibtEs(z.klasse))
            continue;
        int index = z.index;
        if (index == -100) {
            const QString name = z.aktion->objectName();
            index = name.mid(name.indexOf(QRegularExpression("[0-9]")), 1).toInt() - 1;
        }
        fenster->categorySelected(z.kat, index);
        if (!z.aktion->isChecked())
            continue;   // Luftschaechte je nach Schornsteinart
        QVERIFY2(fenster->seite(z.klasse), qPrintable(z.klasse));
        QCOMPARE(fenster->ui.mainStack->currentWidget(), fenster->seite(z.klasse));
        ++gezeigt;
    }
    for (int k : {0, 1, 3, 4, 5, 6}) {
        const int st = fenster->navigator()->knopf(k)->status;
        QVERIFY(st >= -1 && st <= 1);
    }
    fenster->navigator()->updateBild();
    qInfo("%d Seiten gezeigt", gezeigt);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    QVERIFY(fenster->close());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TstSeitenrundgang)
#include "tst_seitenrundgang.moc"
