// Die Beispielprojekte und eine Datei einer aelteren Programmversion
#include <QtTest>

#include "kern/global.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "kern/textdatei.h"

class TstBeispiele : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void neuesProjektHinUndZurueck();
    void alteDateiWirdAktuellesProjekt();
    void kopieTeiltNichts();

private:
    TestUmgebung umgebung;
};

void TstBeispiele::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
}

void TstBeispiele::hinUndZurueck_data()
{
    QTest::addColumn<QString>("pfad");
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    const QStringList dateien = ordner.entryList({"*.zef"}, QDir::Files, QDir::Name);
    QVERIFY(dateien.size() >= 4);
    for (const QString &name : dateien)
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

// Lesen und wieder Schreiben ergibt denselben Text wie die Datei.
void TstBeispiele::hinUndZurueck()
{
    QFETCH(QString, pfad);
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    QVERIFY(ok);
    Projekt p;
    QString fehler;
    QVERIFY2(p.oeffnen(pfad, &fehler), qPrintable(fehler));
    QCOMPARE(p.alsText(), text);
}

void TstBeispiele::neuesProjektHinUndZurueck()
{
    Projekt p;
    const QString text = p.alsText();
    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.alsText(), text);
}

void TstBeispiele::alteDateiWirdAktuellesProjekt()
{
    // Von Hand nach den Regeln der Version 4.02 geschrieben: ohne
    // ProgramVersion, Zuluftleitung im Kopf, Heizeinsatz "<WKOHE>", CRLF
    Projekt p;
    QString fehler;
    QVERIFY2(p.oeffnen(testDaten("projekt_v402.zef"), &fehler), qPrintable(fehler));
    QCOMPARE(p.version, 402u);
    QCOMPARE(p.Bezeichnung, QString("Altbau Weißenburg"));
    QCOMPARE(p.umgebung.GeoHoehe, 420.0);
    QCOMPARE(p.vsAbschnitte.at(0).Seite1, 0.16);
    QVERIFY(p.luftleitung.Vorhanden);
    QCOMPARE(p.luftleitung.AnzahlAbschnitte, 2);
    QCOMPARE(p.luftleitung.abschnitt(1).Laenge, 4.5);
    QCOMPARE(p.waermeerzeuger.Hersteller, QString("Einsatzbau"));

    // Gespeichert wird es als aktuelles Projekt
    const QString neu = p.alsText();
    QVERIFY(neu.contains("ProgramVersion=5.59\n"));
    QVERIFY(!neu.contains("Zuluftltg"));
    QVERIFY(!neu.contains("WKOHE"));
    QVERIFY(!neu.contains("vorhandenZLL"));
    Projekt q;
    q.lesenText(neu);
    QCOMPARE(q.alsText(), neu);
    QVERIFY(q.luftleitung.Vorhanden);
    QCOMPARE(q.luftleitung.abschnitt(1).Laenge, 4.5);
}

// Die Geraeteoptimierung stellt eine gesicherte Kopie wieder her: Kopie und
// Original duerfen sich keine Zuege, Raeume oder Schichten teilen.
void TstBeispiele::kopieTeiltNichts()
{
    Projekt original;
    QString fehler;
    QVERIFY2(original.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &fehler),
             qPrintable(fehler));
    const QString vorher = original.alsText();
    {
        Projekt kopie(original);
        QCOMPARE(kopie.alsText(), vorher);
        kopie.luftverbund.wurzel()->children.first()->Bezeichnung = "Diele";
        kopie.wkoRaumModel.raeume[0].Bezeichnung = "Kueche";
        kopie.nachheizflaeche.addSimpleZug(true);
        kopie.anbauWand.WandSchichten.clear();
        QVERIFY(kopie.alsText() != vorher);
        QCOMPARE(original.alsText(), vorher);

        // und zurueck: die Wiederherstellung gibt genau das Original
        Projekt gesichert;
        gesichert = original;
        kopie = gesichert;
        QCOMPARE(kopie.alsText(), vorher);
    }
    // Die Kopie ist zerstoert, das Original lebt weiter
    QCOMPARE(original.alsText(), vorher);
}

QTEST_GUILESS_MAIN(TstBeispiele)
#include "tst_beispiele.moc"
