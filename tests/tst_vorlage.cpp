// Platzhalter und Bloecke in Ausdruckvorlagen
#include <QtTest>

#include "kern/vorlage.h"

class TstVorlage : public QObject
{
    Q_OBJECT
private slots:
    void bedingungsblock_data();
    void bedingungsblock();
    void artblockGierig();
    void wiederholterBlock_data();
    void wiederholterBlock();
    void blockFuellenBehaeltMarken();
    void wertSetzen();
};

void TstVorlage::bedingungsblock_data()
{
    QTest::addColumn<bool>("behalten");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("erwartet");
    // a, Block X mit 1, b, Block X mit 2, c
    QTest::newRow("gierig entfernt alles zwischen erster und letzter Marke")
        << false << int(Vorlage::Gierig) << "ac";
    QTest::newRow("paarweise entfernt jeden Block fuer sich")
        << false << int(Vorlage::Paarweise) << "abc";
    QTest::newRow("behalten entfernt nur die Marken") << true << int(Vorlage::Gierig) << "a1b2c";
}

void TstVorlage::bedingungsblock()
{
    QFETCH(bool, behalten);
    QFETCH(int, modus);
    QFETCH(QString, erwartet);
    QString text = "a%X%1%X%b%X%2%X%c";
    Vorlage::bedingung(text, "%X%", behalten, Vorlage::Modus(modus));
    QCOMPARE(text, erwartet);
}

void TstVorlage::artblockGierig()
{
    QString text = "<p>\n%DBStart%Zeile 1\nZeile 2\n%DBEnde%\n</p>";
    Vorlage::blockEntfernen(text, "%DBStart%", "%DBEnde%");
    QCOMPARE(text, QString("<p>\n\n</p>"));

    // Andere Schreibweise wird nicht erkannt
    QString anders = "x%dbstart%y%DBEnde%z";
    Vorlage::blockEntfernen(anders, "%DBStart%", "%DBEnde%");
    QCOMPARE(anders, QString("x%dbstart%y%DBEnde%z"));

    // Zweimal vorhanden: der Text dazwischen geht mit
    QString doppelt = "a%DBStart%1%DBEnde%b%DBStart%2%DBEnde%c";
    Vorlage::blockEntfernen(doppelt, "%DBStart%", "%DBEnde%");
    QCOMPARE(doppelt, QString("ac"));

    // Einzelne Marke ohne Partner: nichts passiert
    QString einzeln = "a%DBStart%b";
    Vorlage::blockEntfernen(einzeln, "%DBStart%", "%DBEnde%");
    QCOMPARE(einzeln, QString("a%DBStart%b"));
}

void TstVorlage::wiederholterBlock_data()
{
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("keine Elemente") << "A%abs%[%nr%]%abs%B" << 0 << "AB";
    QTest::newRow("drei Elemente") << "A%abs%[%nr%]%abs%B" << 3 << "A[0][1][2]B";
    QTest::newRow("Marke nur einmal") << "A%abs%[%nr%]B" << 3 << "A%abs%[%nr%]B";
}

void TstVorlage::wiederholterBlock()
{
    QFETCH(QString, vorlage);
    QFETCH(int, anzahl);
    QFETCH(QString, erwartet);
    Vorlage::blockWiederholen(vorlage, "%abs%", anzahl, [](QString &kopie, int i) {
        Vorlage::wertSetzen(kopie, "%nr%", QString::number(i));
    });
    QCOMPARE(vorlage, erwartet);
}

void TstVorlage::blockFuellenBehaeltMarken()
{
    QString text = "x%OKStart%%wert%%OKEnde%y%wert%";
    Vorlage::blockFuellen(text, "%OKStart%", "%OKEnde%",
                          [](QString &kopie) { Vorlage::wertSetzen(kopie, "%wert%", "7"); });
    // Nur die Kopie wird gefuellt, die Marken bleiben stehen
    QCOMPARE(text, QString("x%OKStart%7%OKEnde%y%wert%"));
}

void TstVorlage::wertSetzen()
{
    QString text = "%weQN% kW, %weQN% kW, %WEQN%";
    Vorlage::wertSetzen(text, "%weQN%", "<b>8</b>");
    QCOMPARE(text, QString("<b>8</b> kW, <b>8</b> kW, %WEQN%"));
}

QTEST_GUILESS_MAIN(TstVorlage)
#include "tst_vorlage.moc"
