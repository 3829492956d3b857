// Konsolenmodus "zefrol -t Projektdatei": Ausgabe und Exit-Codes, ohne
// Bildschirm
#include <QtTest>

#include "testumgebung.h"

namespace {

struct Lauf
{
    int code = -1;
    QByteArray aus;
    QByteArray fehler;
};

Lauf starte(const QStringList &argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove("DISPLAY");
    umgebung.remove("QT_QPA_PLATFORM");   // der Konsolenmodus braucht keinen
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(ZEFROL_PROGRAMM), argumente);
    Lauf l;
    if (!prozess.waitForFinished(60000))
        return l;
    l.code = prozess.exitCode();
    l.aus = prozess.readAllStandardOutput();
    l.fehler = prozess.readAllStandardError();
    return l;
}

} // namespace

class TstKonsole : public QObject
{
    Q_OBJECT
private slots:
    void ohneDateiname();
    void ersteZeile_data();
    void ersteZeile();
    void dateiFehlt();
    void beispielRechnet_data();
    void beispielRechnet();
    void fehlerImProjekt();
    void nichtEndlicheWerte_data();
    void nichtEndlicheWerte();
    void unplausibleWerte_data();
    void unplausibleWerte();
    void abschnittOhneBauart_data();
    void abschnittOhneBauart();
    void systemNichtGeeignet();
    void co2Gehalt_data();
    void co2Gehalt();
    void meldungenNichtInDenStroemen();
    void indexAusserhalbDerTabelle_data();
    void indexAusserhalbDerTabelle();
    void unmoeglicherOfen_data();
    void unmoeglicherOfen();
    void werteDerVergleichsrechnung_data();
    void werteDerVergleichsrechnung();
    void katalogFehlt_data();
    void katalogFehlt();
    void vieleMeldungenEinerArt();

private:
    TestUmgebung umgebung;
};

void TstKonsole::ohneDateiname()
{
    const Lauf l = starte({"-t"});
    QCOMPARE(l.code, 1);
    QCOMPARE(l.aus, QByteArray("zefrol Version 5.59\nrun: zefrol -t ZefrolProjektdatei\n"));
}

void TstKonsole::ersteZeile_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("code");
    QTest::newRow("leer") << QByteArray() << 3;
    QTest::newRow("klein geschrieben") << QByteArray("<projekt>\n</projekt>\n") << 3;
    QTest::newRow("Byte-Order-Mark vor anderem") << QByteArray("\xef\xbb\xbf[Einstellungen]\n") << 3;
    // Leerzeichen vorn werden entfernt; das leere Projekt hat Eingabefehler
    QTest::newRow("Leerzeichen vorn") << QByteArray("   <Projekt>\n</Projekt>\n") << 4;
    // Eine UTF-8-Byte-Order-Mark (wie manche Editoren sie schreiben) gehoert
    // nicht zum Text: vorher "falsches Format"
    QTest::newRow("Byte-Order-Mark") << QByteArray("\xef\xbb\xbf<Projekt>\n</Projekt>\n") << 4;
}

void TstKonsole::ersteZeile()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, code);
    const QString pfad = umgebung.pfad("erste.zef");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
    f.close();
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, code);
    if (code == 3)
        QCOMPARE(l.aus, QString("Datei %1 hat ein falsches Format!\n").arg(pfad).toLatin1());
    QVERIFY(l.fehler.isEmpty() || !l.fehler.contains("ERROR"));
}

void TstKonsole::dateiFehlt()
{
    const QString pfad = umgebung.pfad("gibtsnicht.zef");
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, 2);
    // Latin-1: das "ö" ist ein Byte
    QCOMPARE(l.aus, QByteArray("Datei ") + pfad.toUtf8() + QByteArray(" konnte nicht ge\xf6" "ffnet werden!\n"));
}

void TstKonsole::beispielRechnet_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("Kaminofen") << "kaminofen_edelstahl.zef";
    QTest::newRow("Einsatzrohr und Nebenluftvorrichtung") << "einsatzrohr_nlv.zef";
    QTest::newRow("Grundofen TR OL") << "kachelofen_mauerwerk.zef";
    QTest::newRow("Offener Kamin") << "offener_kamin.zef";
    QTest::newRow("Warmluftofen") << "warmluftofen_alles.zef";
    QTest::newRow("Rauchsauger") << "rauchsauger.zef";
    QTest::newRow("Gasgeraet am Luft-Abgas-System") << "gasgeraet_las.zef";
    QTest::newRow("Grundofen DIN EN 15544") << "grundofen_15544.zef";
    QTest::newRow("Herd") << "herd.zef";
    QTest::newRow("Backofen") << "backofen.zef";
}

void TstKonsole::beispielRechnet()
{
    QFETCH(QString, datei);
    const Lauf l = starte({"-t", QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei, "zweite.zef"});
    QVERIFY2(l.code == 0, l.aus.constData());
    // Meldungen des Programms gehen im Konsolenmodus auf keinen Strom
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    const QList<QByteArray> zeilen = l.aus.split('\n');
    QVERIFY(l.aus.endsWith('\n'));
    QVERIFY(zeilen.size() == 4 || zeilen.size() == 5);   // drei oder vier Werte
    const QRegularExpression zahl("^-?\\d+\\.\\d\\d$");
    for (int i = 0; i < zeilen.size() - 1; ++i)
        QVERIFY2(zahl.match(QString::fromLatin1(zeilen.at(i))).hasMatch(), zeilen.at(i).constData());
    // Nur die Werte, nichts im Fehlerstrom
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
}

namespace {

// Ein Beispiel mit ersetzten Zeilen als Datei im Testordner
QString abgewandelt(const QString &ordner, const QString &beispiel, const QList<QPair<QByteArray, QByteArray>> &ersatz,
                    const QString &name)
{
    QFile f(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = f.readAll();
    for (const auto &e : ersatz) {
        if (!text.contains(e.first))
            return QString();
        text.replace(e.first, e.second);
    }
    const QString pfad = ordner + QLatin1Char('/') + name;
    QFile aus(pfad);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    aus.write(text);
    return pfad;
}

} // namespace

void TstKonsole::nichtEndlicheWerte_data()
{
    // Grosse, aber endliche Eingaben: kein "nan"/"inf" als Ergebnis mit 0,
    // sondern ein Fehlereintrag mit 4. Ein Einzelwiderstand "nan" gilt 0.
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<int>("code");
    QTest::newRow("Abgastemperatur 1e308") << QByteArray("\nTab-0=280\n") << QByteArray("\nTab-0=1e308\n") << 4;
    QTest::newRow("CO2 1e308") << QByteArray("\nCO2-0=9.5\n") << QByteArray("\nCO2-0=1e308\n") << 4;
    QTest::newRow("Massenstrom 1e308") << QByteArray("\nMab-0=6.8\n") << QByteArray("\nMab-0=1e308\n") << 4;
    QTest::newRow("Zeta nan") << QByteArray("#0.4\n") << QByteArray("#nan\n") << 0;
    QTest::newRow("Zeta inf") << QByteArray("#0.4\n") << QByteArray("#inf\n") << 0;
}

void TstKonsole::nichtEndlicheWerte()
{
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(int, code);
    const QString pfad = abgewandelt(umgebung.pfad(), QStringLiteral("kaminofen_edelstahl.zef"), {{alt, neu}},
                                     QStringLiteral("nicht_endlich.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, code);
    const QByteArray klein = l.aus.toLower();
    QVERIFY2(!klein.contains("nan") && !klein.contains("inf"), l.aus.constData());
    if (code == 4)
        QVERIFY2(l.aus.startsWith("Fehler in Projekt\n") && l.aus.size() > 20, l.aus.constData());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
}

void TstKonsole::unplausibleWerte_data()
{
    // Werte ausserhalb ihres physikalischen Bereichs: ein Fehlereintrag, der
    // den Wert nennt, und Exit 4 statt eines Ergebnisses (ein CO2-Gehalt von
    // -1 % ergab T_iob - T_g = 79 K, ein Ueberdruck von 2^31 Pa "erfuellt").
    // Hoechster CO2-Gehalt fuer Holz (Brennstoff 11): 20,3 %.
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<QByteArray>("genannt");
    QTest::newRow("CO2 negativ") << QByteArray("\nCO2-0=9.5\n") << QByteArray("\nCO2-0=-1\n") << QByteArray("-1 %");
    QTest::newRow("CO2 ueber dem Hoechstwert") << QByteArray("\nCO2-0=9.5\n") << QByteArray("\nCO2-0=30\n")
                                              << QByteArray("30 %");
    QTest::newRow("Massenstrom negativ") << QByteArray("\nMab-0=6.8\n") << QByteArray("\nMab-0=-6.8\n")
                                         << QByteArray("-6,8 g/s");
    // Eine Zahl, die jemand tippen koennte, ohne Exponent, in Dreiergruppen
    QTest::newRow("Foerderdruck 2^31") << QByteArray("\nDp-0=12\n") << QByteArray("\nDp-0=2147483648\n")
                                       << QByteArray("2 147 483 648 Pa");
    QTest::newRow("Massenstrom 10^8") << QByteArray("\nMab-0=6.8\n") << QByteArray("\nMab-0=100000000\n")
                                      << QByteArray("100 000 000 g/s");
    QTest::newRow("Luftverbund negativ") << QByteArray("\nPBLvb=4<0\n") << QByteArray("\nPBLvb=-8<0\n")
                                         << QByteArray("-8 Pa");
    QTest::newRow("Laenge negativ") << QByteArray("\nLaenge=1.2\n") << QByteArray("\nLaenge=-1.2\n")
                                    << QByteArray("-1,2 m");
    // Die Grenze des Verbindungsstuecks hier fest, nicht aus der Tabelle:
    // 150 m sind keines
    QTest::newRow("Laenge 150 m") << QByteArray("\nLaenge=1.2\n") << QByteArray("\nLaenge=150\n")
                                  << QByteArray("150 m");
}

void TstKonsole::unplausibleWerte()
{
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(QByteArray, genannt);
    const QString pfad = abgewandelt(umgebung.pfad(), QStringLiteral("kaminofen_edelstahl.zef"), {{alt, neu}},
                                     QStringLiteral("unplausibel.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, 4);
    QVERIFY2(l.aus.startsWith("Fehler in Projekt\n") && l.aus.contains(genannt), l.aus.constData());
}

void TstKonsole::abschnittOhneBauart_data()
{
    // Ein Abschnitt ohne Bauart, Schichten und System rechnete mit den Werten
    // seines Konstruktors (kaminofen_edelstahl.zef: 49,31 statt 34,54 K,
    // "erfuellt"): jetzt ein Fehler, der Abschnitt und Bauart nennt. Eine
    // aeltere Datei ohne Zeile "Bauart" gibt ihren Widerstand als Wand an
    // und rechnet wie zuvor (hier die Werte der Bauart 21: dieselben Zahlen).
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("ausgabe");   // Exit 4: der Abschnitt, dessen Bauart fehlt
    QTest::newRow("erster Abschnitt") << "kaminofen_edelstahl.zef" << QByteArray("<SCH0>\nBauart=21\n")
                                      << QByteArray("<SCH0>\nBauart=0\n") << 4 << QByteArray("Schornstein Abschnitt 1");
    QTest::newRow("zweiter Abschnitt") << "einsatzrohr_nlv.zef" << QByteArray("<SCH1>\nBauart=14\n")
                                       << QByteArray("<SCH1>\nBauart=0\n") << 4 << QByteArray("Schornstein Abschnitt 2");
    // Das Verbindungsstueck ebenso: mit dem Widerstand seines Konstruktors
    // (0,65 m²K/W) rechnete es 17,91 / 26,96 / 41,02 statt mit dem Stahlrohr
    // 16,53 / 25,63 / 34,54 (Konsole) und bewiese aus einer Wand, die
    // niemand gewaehlt hat. Ohne Widerstand gaebe das Oeffnen die Vorgabe.
    QTest::newRow("Verbindungsstueck") << "kaminofen_edelstahl.zef"
                                       << QByteArray("<VS0>\nBauart=1\nForm=0\nSeite1=0.15\nSeite2=0\nDh=0\nDhA=0\n"
                                                     "Laenge=1.2\nHoehe=0.6\nRauhigkeit=0\nWRauhigkeit=0\nWdW=0\n")
                                       << QByteArray("<VS0>\nBauart=0\nForm=0\nSeite1=0.15\nSeite2=0\nDh=0\nDhA=0\n"
                                                     "Laenge=1.2\nHoehe=0.6\nRauhigkeit=0\nWRauhigkeit=0\nWdW=0.65\n")
                                       << 4 << QByteArray("Verbindungsst\xfc" "ck Abschnitt 1");
    QTest::newRow("aeltere Datei, eigene Wand") << "kaminofen_edelstahl.zef" << QByteArray("<SCH0>\nBauart=21\n")
                                                << QByteArray("<SCH0>\n") << 0 << QByteArray("16.53\n25.63\n34.54\n");
}

void TstKonsole::abschnittOhneBauart()
{
    QFETCH(QString, beispiel);
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(int, code);
    QFETCH(QByteArray, ausgabe);
    const QString pfad = abgewandelt(umgebung.pfad(), beispiel, {{alt, neu}}, QStringLiteral("ohne_bauart.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    // Gerechnet, wo die Bauart fehlt: die Zahlen aus einer Wand, die niemand
    // gewaehlt hat
    QVERIFY2(l.code == code, qPrintable(QStringLiteral("Exit %1 statt %2 (%3):\n%4")
                                            .arg(l.code)
                                            .arg(code)
                                            .arg(code == 0 ? QStringLiteral("eigene Wand nicht gerechnet")
                                                           : QString::fromLatin1(ausgabe)
                                                                 + QStringLiteral(" ohne Bauart gerechnet"),
                                                 QString::fromLatin1(l.aus))));
    if (code == 0) {
        QCOMPARE(l.aus, ausgabe);
        return;
    }
    // der Eintrag des Abschnitts meldet die Bauart, kein anderer
    const QString text = QString::fromLatin1(l.aus);
    const QRegularExpression eintrag(QRegularExpression::escape(QString::fromLatin1(ausgabe))
                                     + QStringLiteral("\\b[^\\n]*\\ndie Bauart fehlt\\n?"));
    QVERIFY2(l.aus.startsWith("Fehler in Projekt\n") && eintrag.match(text).hasMatch(), l.aus.constData());
    QCOMPARE(l.aus.count("die Bauart fehlt"), 1);
}

// Ein System der Hersteller, das die Anlage nach seiner Kennzeichnung
// ausschliesst (der Kaminofen mit Holz und 280 °C am Stutzen am
// Kunststoffrohr T120 ohne Rußbrandbestaendigkeit): gerechnet ist es (Exit 0,
// die Zahlen wie sonst), nachgewiesen nicht. Nach den Zahlen steht der
// Abschnitt mit System, Kennzeichnung und jedem Grund.
void TstKonsole::systemNichtGeeignet()
{
    const QByteArray ohne("ZetaAnzahl=0\nistEinzelSchichten=0\nEinzelSchichten=\nistSystem=0\nHersteller=\nTyp=\n"
                          "FormInnenA=0\nSeite1InnenA=0\nSeite2InnenA=0\nRauhigkeitInnenA=0\nWRauhigkeitInnenA=0\n"
                          "ZwischenLaenge=0\nisFormChanged=0\nisRauigkeitChanged=0\nistInnenSystem=0\n"
                          "istWdWZungeGleichSchacht=1\nistSystemInLuftSchacht=0\n</SCH0>");
    QByteArray mit = ohne;
    mit.replace("istSystem=0\nHersteller=\nTyp=\n",
                "istSystem=1\nHersteller=Kunststoff-Abgas Hanse\nTyp=PP Abgasleitung, starr\n");
    const QString pfad = abgewandelt(umgebung.pfad(), QStringLiteral("kaminofen_edelstahl.zef"), {{ohne, mit}},
                                     QStringLiteral("kaminofen_pp.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QVERIFY2(l.code == 0, l.aus.constData());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    const QStringList zeilen = QString::fromLatin1(l.aus).split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 5);   // drei Werte, der Befund, das Ende
    const QRegularExpression zahl(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(zahl.match(zeilen.at(i)).hasMatch(), qPrintable(zeilen.at(i)));
    const QRegularExpression befund(QStringLiteral(
        "^Schornstein Abschnitt 1: PP Abgasleitung, starr \\(T120 H1 W 1 O00 I\\) nicht geeignet: Abgastemperatur der "
        "Feuerstätte bei Nennwärmeleistung 280 °C über 120 °C \\(Temperaturklasse T120\\); fester Brennstoff "
        "\\(Holz\\) ohne Rußbrandbeständigkeit \\(O00\\)$"));
    QVERIFY2(befund.match(zeilen.at(3)).hasMatch(), qPrintable(zeilen.at(3)));
}

void TstKonsole::co2Gehalt_data()
{
    // Eine Regel je Wert: 0 fehlt, sonst gilt ein Bereich, beim offenen Kamin
    // derselbe wie bei der Feuerstaette (vorher sagte der Kamin fuer 0 "liegt
    // ausserhalb ... (ueber 0 bis 20,5 %)", seine Zeile nannte 0,5 bis 100 %).
    // Die Grenze steht hier fest, nicht aus der Tabelle: 0,2 % hat kein Abgas.
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");
    QTest::addColumn<QByteArray>("genannt");
    const QByteArray kamin("\nCO2=1\nrechneCO2=1\n");
    QTest::newRow("Kamin 0") << "offener_kamin.zef" << kamin << QByteArray("\nCO2=0\nrechneCO2=1\n")
                             << QByteArray("CO2-Gehalt fehlt");
    QTest::newRow("Kamin 0,2 %") << "offener_kamin.zef" << kamin << QByteArray("\nCO2=0.2\nrechneCO2=1\n")
                                 << QByteArray("0,2 % liegt au\xdf" "erhalb des m\xf6glichen Bereichs (0,5 bis 20,6 %)");
    QTest::newRow("Kamin 30 %") << "offener_kamin.zef" << kamin << QByteArray("\nCO2=30\nrechneCO2=1\n")
                                << QByteArray("30 % liegt au\xdf" "erhalb des m\xf6glichen Bereichs (0,5 bis 20,6 %)");
    QTest::newRow("Feuerstaette 0,2 %") << "kaminofen_edelstahl.zef" << QByteArray("\nCO2-0=9.5\n") << QByteArray("\nCO2-0=0.2\n")
                                        << QByteArray("0,2 % liegt au\xdf" "erhalb des m\xf6glichen Bereichs (0,5 bis 20,6 %)");
}

void TstKonsole::co2Gehalt()
{
    QFETCH(QString, beispiel);
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(QByteArray, genannt);
    const QString pfad = abgewandelt(umgebung.pfad(), beispiel, {{alt, neu}}, QStringLiteral("co2.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, 4);
    QVERIFY2(l.aus.contains(genannt), l.aus.constData());
    // und kein anderer Bereich dazu
    QVERIFY2(!l.aus.contains("\xfc" "ber 0 bis") && !l.aus.contains("bis 100 %"), l.aus.constData());
}

void TstKonsole::meldungenNichtInDenStroemen()
{
    // Ein Rauchsauger ausserhalb seines Einsatzbereichs meldet sich ueber den
    // Melder; die Konsole schreibt das in keinen Strom. Sie rechnet die
    // Anlage wie mit einsetzbarem Sauger: die Zahlen von rauchsauger.zef
    // (en13384_unabhaengig.py), der Zug reicht nicht (erste Zeile negativ).
    const QString pfad = abgewandelt(umgebung.pfad(), QStringLiteral("rauchsauger.zef"),
                                     {{QByteArray("\nEinsatz=1\n"), QByteArray("\nEinsatz=0\n")}},
                                     QStringLiteral("sauger_falsch.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    QCOMPARE(l.code, 0);
    QCOMPARE(l.aus, QByteArray("-2.33\n8.05\n37.29\n"));
}

void TstKonsole::indexAusserhalbDerTabelle_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("genannt");
    // Von Hand verdorbene Kennungen ausserhalb ihrer Auswahl: frueher als
    // gerader Uebergang bzw. als Nebenluft im Verbindungsstueck gerechnet
    // (16.53 / 25.63 / 34.54 und 0.00 / 13.40 / 4.97, Exit 0)
    QTest::newRow("Uebergang 7") << QStringLiteral(ZEFROL_TESTDATA_DIR "/uebergang_unbekannt.zef")
                                 << QByteArray("bergang am Eintritt des Verbindungsst\xfc" "cks: 7 liegt au\xdf" "erhalb des "
                                               "m\xf6glichen Bereichs (0 bis 3).");
    QTest::newRow("vorhandenNLV 7") << QStringLiteral(ZEFROL_TESTDATA_DIR "/nlv_ort_unbekannt.zef")
                                    << QByteArray("Ort der Nebenluftvorrichtung: 7 liegt au\xdf" "erhalb des m\xf6glichen "
                                                  "Bereichs (0 bis 2).");
    // Ein gespeichertes Merkmal, das seinen Antworten widerspricht: die
    // Meldung nennt Angabe und Frage mit dem Text der Seite, in
    // Anfuehrungszeichen, die Latin-1 hat (\xbb \xab), keinen Schluessel der Datei
    QTest::newRow("Winddruck-Merkmal") << QStringLiteral(ZEFROL_TESTDATA_DIR "/winddruck_widerspruch.zef")
                                       << QByteArray("Die gespeicherte Angabe \xbbWinddruck wegen der Lage zum Dach\xab "
                                                     "(ja) widerspricht den Antworten zur Lage der M\xfc" "ndung "
                                                     "(\xbbH\xf6he \xfc" "ber First (h) weniger als 0,4 m\xab: nein)");
}

void TstKonsole::indexAusserhalbDerTabelle()
{
    // Eine Auswahl ausserhalb ihrer Liste ist ein Fehler, der Feld, Wert und
    // Bereich nennt (Code 4), kein Ergebnis; nichts im Fehlerstrom.
    QFETCH(QString, datei);
    QFETCH(QByteArray, genannt);
    const Lauf l = starte({"-t", datei});
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    QCOMPARE(l.code, 4);
    QVERIFY2(l.aus.startsWith("Fehler in Projekt\n") && l.aus.contains(genannt), l.aus.constData());
    // Latin-1 kennt jedes Zeichen der Meldung: kein "?" an Stelle eines
    // Zeichens, kein "Schluessel=Wert"
    QVERIFY2(!l.aus.contains('?'), l.aus.constData());
    QVERIFY2(!QRegularExpression(QStringLiteral("\\b[A-Za-z]+[0-9]*=\\d")).match(QString::fromLatin1(l.aus)).hasMatch(),
             l.aus.constData());
}

void TstKonsole::fehlerImProjekt()
{
    // Ein neues Projekt ohne Geraetedaten: die Fehlerliste kommt, keine Werte
    const QString pfad = umgebung.pfad("unvollstaendig.zef");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<Projekt>\nAuswahlWE=2\nanzVSAbsch=1\nanzSchAbsch=1\n</Projekt>\n");
    f.close();
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, 4);
    QVERIFY(l.aus.startsWith("Fehler in Projekt\n"));
    QVERIFY(l.aus.size() > int(qstrlen("Fehler in Projekt\n")));
    // die letzte Meldung endet mit ihrer Zeile wie jede Ausgabe der Konsole
    QVERIFY(l.aus.endsWith('\n'));
}

// Ein unmoeglicher Ofen: der Fehler kommt und nennt, was nicht stimmt,
// keine Werte (Code 4). Brennraum nach DIN EN 15544 aus grundofen_15544.zef
// (6 kW, 10 h, m_B = 18,46 kg): Mindesthoehe m_B + 25 = 43,5 cm; mit Breite
// und Tiefe eingegeben ist H = (900 m_B - 2 A) / U, bei 80 x 80 cm 11,9 cm,
// bei 100 x 100 cm -8,5 cm, bei 500 x 30 cm -12,6 cm (von Hand).
void TstKonsole::unmoeglicherOfen_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QByteArray>("abschnitt");
    QTest::addColumn<QList<QByteArray>>("zeilen");   // "Schluessel=Wert" ersetzt die Zeile
    QTest::addColumn<QByteArray>("genannt");
    const QByteArray g15 = "Grundofen15544";
    QTest::newRow("Brennraum festgesetzt zu niedrig")
        << "grundofen_15544.zef" << g15 << QList<QByteArray>{"Hoehe=30<1"} << QByteArray("Grundofen Feuerraum");
    QTest::newRow("Brennraum 80 x 80") << "grundofen_15544.zef" << g15
                                       << QList<QByteArray>{"Breite=80<1", "Tiefe=80<1"}
                                       << QByteArray("Mindesth\xf6he (43,5 cm)");
    QTest::newRow("Brennraum 100 x 100") << "grundofen_15544.zef" << g15
                                         << QList<QByteArray>{"Breite=100<1", "Tiefe=100<1"}
                                         << QByteArray("Mindesth\xf6he (43,5 cm)");
    QTest::newRow("Brennraum 500 x 30") << "grundofen_15544.zef" << g15
                                        << QList<QByteArray>{"Breite=500<1", "Tiefe=30<1"}
                                        << QByteArray("Mindesth\xf6he (43,5 cm)");
    // Eine Tuer fuer hoechstens 10 kg je Auflage vor einem Feuerraum mit mehr
    // Fuellmenge: beim ersten Lauf gemeldet, nicht erst beim zweiten
    QTest::newRow("Tuer zu klein") << "kachelofen_mauerwerk.zef" << QByteArray("Grundofen")
                                   << QList<QByteArray>{"TuerHersteller=Muster", "TuerTyp=FT 10", "PTuer=4",
                                                        "MaxBrennstoffmenge=1"}
                                   << QByteArray("Die Feuerraumt\xfcr Muster, FT 10 ist f\xfcr Grund\xf6" "fen bis 1 kg "
                                                 "F\xfcllmenge geeignet.");
    QTest::newRow("Backofen ohne Abbrandzeit") << "backofen.zef" << QByteArray("Backofen")
                                               << QList<QByteArray>{"Abbrandzeit="}
                                               << QByteArray("Abbrandzeit f\xfcr den Heizvorgang");
    QTest::newRow("Backofen Abbrandzeit 0") << "backofen.zef" << QByteArray("Backofen")
                                            << QList<QByteArray>{"Abbrandzeit=0"}
                                            << QByteArray("Abbrandzeit f\xfcr den Heizvorgang");
    QTest::newRow("Herd Anlagenfaktor 0") << "herd.zef" << QByteArray("Herd") << QList<QByteArray>{"alpha=0<1"}
                                          << QByteArray("Anlagentechnischer Faktor");
    QTest::newRow("Herd Anlagenfaktor leer") << "herd.zef" << QByteArray("Herd") << QList<QByteArray>{"alpha=<1"}
                                             << QByteArray("Anlagentechnischer Faktor");
    QTest::newRow("TR OL Abbrandzeit 0") << "kachelofen_mauerwerk.zef" << QByteArray("Grundofen")
                                         << QList<QByteArray>{"Abbrandzeit=0<1"} << QByteArray("Abbrandzeit: 0 h");
    // Die Meldungen eines Zuges stehen in der Fehlerliste des Fensters als
    // Liste; die Konsole schreibt sie als Zeilen mit "- "
    QTest::newRow("Zug zu klein und ohne Laenge")
        << "grundofen_15544.zef" << QByteArray("DetailZug") << QList<QByteArray>{"Abm1=3", "Laenge=0"}
        << QByteArray("\nZug 1:\n- Die L\xe4nge des Zuges fehlt (0 m, m\xf6glich sind 0,01 bis 20 m).\n"
                      "- Breite des Zugquerschnitts (b): 3 cm liegt au\xdf" "erhalb des m\xf6glichen Bereichs (5 bis 150 cm).");
}

void TstKonsole::unmoeglicherOfen()
{
    QFETCH(QString, beispiel);
    QFETCH(QByteArray, abschnitt);
    QFETCH(QList<QByteArray>, zeilen);
    QFETCH(QByteArray, genannt);
    QFile quelle(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel);
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    QByteArray text = quelle.readAll();
    const int block = text.indexOf("<" + abschnitt + ">");
    QVERIFY(block >= 0);
    for (const QByteArray &zeile : zeilen) {
        const QByteArray schluessel = "\n" + zeile.left(zeile.indexOf('=') + 1);
        const int anfang = text.indexOf(schluessel, block);
        QVERIFY2(anfang > 0, schluessel.constData());
        const int ende = text.indexOf('\n', anfang + 1);
        text.replace(anfang, ende - anfang, "\n" + zeile);
    }
    const QString pfad = umgebung.pfad("unmoeglich.zef");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, 4);
    QVERIFY2(l.aus.startsWith("Fehler in Projekt\n"), l.aus.constData());
    QVERIFY2(l.aus.contains(genannt), l.aus.constData());
    // Klartext: keine Markierung der Fehlerliste, keine doppelten Leerzeichen
    static const QRegularExpression markierung(QStringLiteral("<[A-Za-z/]|&[a-z]+;|  "));
    QVERIFY2(!QString::fromLatin1(l.aus).contains(markierung), l.aus.constData());
}

// Die gedruckten Zeilen, wie sie die unabhaengige Vergleichsrechnung
// (tests/referenz/en13384_unabhaengig.py) ergibt: zwei Nachkommastellen,
// ein negativer Wert mit Minuszeichen, die vierte Zeile nur mit gedaemmtem
// Kopf oder kaelterem inneren Abschnitt
void TstKonsole::werteDerVergleichsrechnung_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("ausgabe");
    QTest::newRow("Kaminofen") << QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")
                               << QByteArray("16.53\n25.63\n34.54\n");
    QTest::newRow("erster Wert negativ") << QStringLiteral(ZEFROL_EXAMPLES_DIR "/rauchsauger.zef")
                                         << QByteArray("-2.33\n8.05\n37.29\n");
    QTest::newRow("Winddruck, zwei Werte negativ") << testDaten("ref_winddruck.zef")
                                                   << QByteArray("-23.47\n-14.37\n34.54\n");
    QTest::newRow("Kopfdaemmung, vierte Zeile") << testDaten("ref_kopfdaemmung.zef")
                                                << QByteArray("16.64\n25.74\n69.91\n60.21\n");
    QTest::newRow("kaeltester Abschnitt, vierte Zeile negativ") << testDaten("ref_minti.zef")
                                                                << QByteArray("14.77\n23.87\n49.16\n-20.11\n");
}

void TstKonsole::werteDerVergleichsrechnung()
{
    QFETCH(QString, datei);
    QFETCH(QByteArray, ausgabe);
    const Lauf l = starte({"-t", datei});
    QCOMPARE(l.code, 0);
    QCOMPARE(l.aus, ausgabe);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
}

// Fehlt ein Katalog neben dem Programm, rechnet die Konsole nicht, sondern
// meldet den Fehler (Code 4). Das Programm samt Datenordnern wird dazu in
// einen temporaeren Ordner kopiert und der Katalog dort entfernt.
void TstKonsole::katalogFehlt_data()
{
    QTest::addColumn<QString>("katalog");
    QTest::newRow("Einzelwiderstaende") << "widerstand.ini";
    QTest::newRow("Bauarten") << "bauart.ini";
}

void TstKonsole::katalogFehlt()
{
    QFETCH(QString, katalog);
    const QString ziel = umgebung.pfad(QStringLiteral("prog_") + QString(katalog).remove(QLatin1String(".ini")));
    QVERIFY(QDir().mkpath(ziel + "/ini"));
    const QFileInfo programm(QStringLiteral(ZEFROL_PROGRAMM));
    QVERIFY(QFile::copy(programm.absoluteFilePath(), ziel + "/zefrol"));
    QFile::setPermissions(ziel + "/zefrol", QFile::permissions(programm.absoluteFilePath()));
    const QDir ini(programm.absolutePath() + "/ini");
    for (const QString &name : ini.entryList(QDir::Files)) {
        if (name != katalog)
            QVERIFY(QFile::copy(ini.filePath(name), ziel + "/ini/" + name));
    }
    QProcess prozess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    prozess.setProcessEnvironment(env);
    prozess.start(ziel + "/zefrol", {"-t", QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")});
    QVERIFY(prozess.waitForFinished(60000));
    const QByteArray aus = prozess.readAllStandardOutput();
    QCOMPARE(prozess.exitCode(), 4);
    QVERIFY2(aus.startsWith("Fehler in Projekt\n"), aus.constData());
    QVERIFY2(aus.contains(katalog.toLatin1()), aus.constData());
    QVERIFY2(prozess.readAllStandardError().isEmpty(), "Fehlerstrom nicht leer");
}

QTEST_GUILESS_MAIN(TstKonsole)
#include "tst_konsole.moc"

void TstKonsole::vieleMeldungenEinerArt()
{
    // 100 Formularmarken ohne Schluss hinter dem Kopf: jede ist ein Fehler
    // der Datei, gezeigt werden die ersten 20 (die Zeilen 39 bis 58 des
    // Beispiels, das mit 38 Zeilen Kopf beginnt), dann eine Zeile fuer die
    // uebrigen 80 (Latin-1 hat kein "…")
    QByteArray marken;
    for (int i = 0; i < 100; ++i)
        marken += "<TAFData>\n";
    const QString pfad = abgewandelt(umgebung.pfad(), QStringLiteral("warmluftofen_alles.zef"),
                                     {{QByteArray("</Projekt>\n"), QByteArray("</Projekt>\n") + marken}},
                                     QStringLiteral("marken.zef"));
    QVERIFY(!pfad.isEmpty());
    const Lauf l = starte({"-t", pfad});
    QCOMPARE(l.code, 4);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    QStringList zeilen;
    for (const QByteArray &z : l.aus.split('\n'))
        if (z.contains("TAFData"))
            zeilen << QString::fromLatin1(z);
    QCOMPARE(zeilen.size(), 20);
    for (int i = 0; i < 20; ++i)
        QVERIFY2(zeilen.at(i).contains(QStringLiteral("(Technische Angaben, Zeile %1)").arg(39 + i)),
                 qPrintable(zeilen.at(i)));
    const QByteArray rest = l.aus.mid(l.aus.indexOf(zeilen.last().toLatin1()) + zeilen.last().size());
    QVERIFY2(rest.startsWith("\n... und 80 weitere"), l.aus.constData());
}
