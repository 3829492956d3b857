// Dieselbe Datei, dasselbe Urteil: was die Seiten beim Zeigen nicht mehr
// selbst ableiten oder rechnen, beurteilt die Eingabepruefung, die auch
// "zefrol -t" nimmt. Die kleinen Dateien in tests/data zeigen je einen Fall,
// gerechnet wie von der Konsole (im Prozess); der Rundgang durch das Fenster
// (tests/gui/tst_seitenrundgang.cpp) zeigt mit denselben Dateien, dass
// Ansehen und Speichern das Urteil nicht aendern.
#include <QtTest>

#include "aufbau/normbaustoff.h"
#include "datenbank/fstdatenbank.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "kern/global.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "konsolenumgebung.h"
#include "testumgebung.h"

class TstGleichesUrteil : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void konsole_data();
    void konsole();

private:
    TestUmgebung umgebung;
};

void TstGleichesUrteil::initTestCase()
{
    QVERIFY(wieKonsoleEinrichten(umgebung));
}

void TstGleichesUrteil::konsole_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("ausgabe");        // Anfang der Ausgabe
    QTest::addColumn<QStringList>("genannt");    // steht in der Ausgabe
    QTest::addColumn<QStringList>("nichtGenannt");

    // Winddruck 40 Pa wegen der Lage zum Dach (Fragen 1 bis 3 mit Ja): die
    // Zahlen der unabhaengigen Vergleichsrechnung
    QTest::newRow("Winddruck aus den Antworten")
        << "ref_winddruck.zef" << "-23.47\n-14.37\n34.54\n" << QStringList() << QStringList();
    // Gespeichert "Winddruck zaehlt", die Antworten sagen es nicht (nur
    // Frage 3 mit Ja): die Seite setzte beim Zeigen das Merkmal zurueck
    // (+16,53 statt -23,47 nach dem Speichern). Jetzt ist es ein Fehler, der
    // beides nennt, in Konsole und Fenster.
    QTest::newRow("Winddruck-Merkmal widerspricht den Antworten")
        << "winddruck_widerspruch.zef" << "Fehler in Projekt\nSchornsteinkopf#4#-3\n"
        << QStringList{"»Winddruck wegen der Lage zum Dach« (ja)", "»Höhe über First (h) weniger als 0,4 m«: nein",
                       "kein Winddruck zählt"}
        << QStringList{"istWinddruck1=", "MLage1="};
    // Backofen mit einem Gewoelbe von -0,3 m: die Meldung nennt das Gewoelbe,
    // nicht die Tuer
    QTest::newRow("Backofen, Gewoelbe negativ")
        << "backofen_gewoelbe_negativ.zef" << "Fehler in Projekt\nBackofen#1#6\n"
        << QStringList{"Gewölbehöhe: -0,3 m liegt außerhalb des möglichen Bereichs"}
        << QStringList{"Backraumtürhöhe"};
    // Herd mit einer Kochplatte von -0,35 m²: er schrieb einen negativen
    // Bedarf an Verbrennungsluft
    QTest::newRow("Herd, Kochplatte negativ")
        << "herd_kochplatte_negativ.zef" << "Fehler in Projekt\nHerd#1#7\n"
        << QStringList{"Direkt befeuerte Kochplatte: -0,35 m² liegt außerhalb des möglichen Bereichs"}
        << QStringList{"Nennwärmeleistung"};
}

void TstGleichesUrteil::konsole()
{
    QFETCH(QString, datei);
    QFETCH(QString, ausgabe);
    QFETCH(QStringList, genannt);
    QFETCH(QStringList, nichtGenannt);
    bool ok = false;
    const QString text = leseTextDatei(testDaten(datei), &ok);
    QVERIFY(ok);
    QString aus;
    const int code = konsolenRechnung(text, &aus);
    QCOMPARE(code, ausgabe.startsWith(QLatin1String("Fehler")) ? 4 : 0);
    QVERIFY2(aus.startsWith(ausgabe), qPrintable(aus));
    for (const QString &g : genannt)
        QVERIFY2(aus.contains(g), qPrintable(g + QStringLiteral(" fehlt in: ") + aus));
    for (const QString &g : nichtGenannt)
        QVERIFY2(!aus.contains(g), qPrintable(g + QStringLiteral(" steht in: ") + aus));
}

QTEST_MAIN(TstGleichesUrteil)
#include "tst_gleichesurteil.moc"
