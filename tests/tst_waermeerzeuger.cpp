// Feuerstaette aus der Datenbank: Abschnitt "<WE>", Pruefung, Luftvolumenstrom,
// Texte, Ausdruckwerte, alter Heizeinsatz, Listeneintraege und Tooltip.
#include <QtTest>

#include "datensaetze/heizeinsatz.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/waermeerzeuger.h"

#include <functional>

using Aenderung = std::function<void(Waermeerzeuger &)>;
Q_DECLARE_METATYPE(Aenderung)

namespace {

QString dateiText(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Ein Geraet, das die Pruefung besteht.
Waermeerzeuger vollstaendig()
{
    Waermeerzeuger we;
    we.Hersteller = QStringLiteral("Ofenbau");
    we.Typ = QStringLiteral("K 8");
    we.Mab[0] = 6.5;
    we.Tab[0] = 280;
    we.CO2[0] = 9;
    return we;
}

int zeilenMitPraefix(const QString &text, const QString &praefix)
{
    int n = 0;
    for (const QString &z : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (z.startsWith(praefix))
            ++n;
    return n;
}

} // namespace

class TstWaermeerzeuger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void vorgaben();
    void resetBehaeltTexte();
    void schreibenOhneFallwerte();
    void rundreise();
    void fehlendeSchluessel();
    void nichtGespeicherteFelderBleiben();
    void alteDatei();
    void alterBrennstoff_data();
    void alterBrennstoff();
    void unlesbareWerteUndIndizes();

    void pruefen_data();
    void pruefen();

    void luftVolumenstrom_data();
    void luftVolumenstrom();

    void typBezeichnung_data();
    void typBezeichnung();
    void typBezeichnungKurz();
    void normTypText_data();
    void normTypText();
    void verordnungen_data();
    void verordnungen();

    void ausdruckKurzLeistung_data();
    void ausdruckKurzLeistung();
    void ausdruckZulassungen();
    void ausdruckLang();
    void ausdruckAlsHeizeinsatz();

    void heizeinsatz_data();
    void heizeinsatz();
    void heizeinsatzUeberschreibtWE();

    void festbrennstoff_data();
    void festbrennstoff();
    void suchSchluessel();
    void weEintrag();
    void weEintragTextform();
    void weEintragOrdnung();
    void tooltip();

private:
    TestUmgebung umgebung;
};

void TstWaermeerzeuger::initTestCase()
{
    // Standorthoehe 0 m: Luftdruck genau 97000 Pa, unabhaengig von tL
    Projekt::instanz()->umgebung.GeoHoehe = 0.0;
}

void TstWaermeerzeuger::vorgaben()
{
    const Waermeerzeuger we;
    QCOMPARE(we.Brst, 11);
    QCOMPARE(we.CO2[0], 0.0);
    QCOMPARE(we.CO2[1], 0.0);
    QCOMPARE(we.CO2[2], 1.0);
    QCOMPARE(we.StutzenAbm1, 0.15);
    QCOMPARE(we.StutzenForm, 0);
    QVERIFY(we.geschlossen);
    QVERIFY(!we.offen && !we.teillast);
    QCOMPARE(we.BW, 0);
    QVERIFY(we.Hersteller.isEmpty());
}

void TstWaermeerzeuger::resetBehaeltTexte()
{
    Waermeerzeuger we = vollstaendig();
    we.Bemerkung = QStringLiteral("bleibt");
    we.TypSound = QStringLiteral("A+");
    we.StutzenListe = QStringLiteral("150;180");
    we.BW = 2;
    we.offen = true;
    we.reset();
    QCOMPARE(we.Hersteller, QStringLiteral("Ofenbau"));
    QCOMPARE(we.Bemerkung, QStringLiteral("bleibt"));
    QVERIFY(we.TypSound.isEmpty());
    QVERIFY(we.StutzenListe.isEmpty());
    QCOMPARE(we.Mab[0], 0.0);
    QCOMPARE(we.BW, 0);
    QVERIFY(!we.offen);
}

void TstWaermeerzeuger::schreibenOhneFallwerte()
{
    Waermeerzeuger we;
    we.QN[0] = 0.0;   // nicht angegeben: wird nicht geschrieben
    we.QN[1] = -2;    // unplausibel, aber gelesen: wird wieder geschrieben
    const QString s = we.schreiben();
    const QStringList zeilen = s.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 64 + 2);   // 64 feste Zeilen, von den Fallwerten nur QN-1=-2 und CO2-2=1
    QVERIFY(s.endsWith(QLatin1Char('\n')));
    QCOMPARE(zeilen.first(), QStringLiteral("Hersteller="));
    QCOMPARE(zeilen.at(9), QStringLiteral("Brst=11"));
    QCOMPARE(zeilen.at(11), QStringLiteral("QN-1=-2"));
    QCOMPARE(zeilen.at(12), QStringLiteral("CO2-2=1"));
    QCOMPARE(zeilen.at(13), QStringLiteral("Afr=0"));
    QCOMPARE(zeilen.last(), QStringLiteral("VLuftDH=0"));
    QVERIFY(!s.contains(QStringLiteral("QN-0")));
    QVERIFY(s.contains(QStringLiteral("\nStutzenAbm1=0.15\n")));
    QVERIFY(s.contains(QStringLiteral("\ngeschlossen=1\noffen=0\n")));
}

void TstWaermeerzeuger::rundreise()
{
    Waermeerzeuger we = vollstaendig();
    we.Gruppe = QStringLiteral("Kaminoefen");
    we.Untergruppe = QStringLiteral("Serie K");
    we.Variante = QStringLiteral("Stahl");
    we.TypZusatz = QStringLiteral("Z");
    we.Ausfuehrung = QStringLiteral("Glastür");
    we.Bemerkung = QStringLiteral("bei QN am Abgasstutzen");
    we.ErfassDatum = QStringLiteral("01.02.2020");
    we.Brst = 13;
    we.OptKat = 4;
    for (int c = 0; c < 3; ++c) {
        we.QN[c] = 8.5 + c;
        we.QF[c] = 10 + c;
        we.CO2[c] = 9 + c;
        we.O2[c] = 11 + c;
        we.Eta[c] = 80 + c;
        we.Mab[c] = 6.25 + c;
        we.Tab[c] = 280 + c;
        we.Dp[c] = 12 + c;
        we.Dpu[c] = 20 + c;
        we.Dpmax[c] = 30 + c;
        we.QHE[c] = 3 + c;
        we.QW[c] = 4 + c;
        we.QFR[c] = 5 + c;
        we.VLuft[c] = 40 + c;
        we.Beta[c] = 0.8 + c;
    }
    we.Afr = 0.123456789;   // sechs Stellen: 0.123457
    we.StutzenForm = 2;
    we.StutzenAbm1 = 0.2;
    we.StutzenAbm2 = 0.1;
    we.Breite = 0.6;
    we.Tiefe = 0.5;
    we.SchBreite = 1;
    we.SchHoehe = 2;
    we.FlagR = we.FlagM = we.Flag15A = we.DinPlus = we.BImSchV = we.FlagCH = true;
    we.geschlossen = we.offen = we.teillast = we.ueberdruck = true;
    we.wlo = we.zwlschkh = we.wlo2g = we.hypokauste = we.keinkz = true;
    we.BW = 1;
    we.BildId = 77;
    we.ZuGitter = 1.5;
    we.UlGitterVLB = 2.5;
    we.UlGitterAUL = 3.5;
    we.AbstandHK = 4.5;
    we.AbstandSTB = 5.5;
    we.DinPlus1 = we.BlaueEngel = we.EwgBW = we.FlagAachen = we.FlagDysseldorf = true;
    we.Baujahr = QStringLiteral("2019");
    we.DinRegNr = QStringLiteral("7F123");
    we.DINPlusgueltig = QStringLiteral("2025");
    we.NormTypPr = QStringLiteral("EN 13240");
    we.CEZeichen = true;
    we.PruefJahr = QStringLiteral("2018");
    we.PruefStelle = QStringLiteral("RRF");
    we.PruefStelleNr = QStringLiteral("1625");
    we.PruefBericht = QStringLiteral("RRF-40 18 1234");
    we.RaumLuftUnabhengig = true;
    we.DIBtZulNr = QStringLiteral("Z-43.12-345");
    we.DIBtZulgueltig = QStringLiteral("2030");
    we.Hoehe = 1.1;
    we.Mehrfachbeleg = we.Zentralheizung = we.Mirva = true;
    we.StutzenListe = QStringLiteral("150;180");
    we.VLuftDH = 33;

    const QString text = we.schreiben();
    QCOMPARE(zeilenMitPraefix(text, QString()), 64 + 45);
    Waermeerzeuger zurueck;
    QCOMPARE(zurueck.lesen(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)), 0);
    QCOMPARE(zurueck.schreiben(), text);
    QCOMPARE(zurueck.Afr, 0.123457);
    QCOMPARE(zurueck.Beta[2], 2.8);
    QCOMPARE(zurueck.Ausfuehrung, QStringLiteral("Glastür"));
    QCOMPARE(zurueck.BW, 1);
    QVERIFY(zurueck.keinkz && zurueck.Mirva && zurueck.RaumLuftUnabhengig);
}

void TstWaermeerzeuger::fehlendeSchluessel()
{
    Waermeerzeuger we;
    we.lesen({QStringLiteral("Hersteller=H")});
    QCOMPARE(we.Hersteller, QStringLiteral("H"));
    QVERIFY(!we.geschlossen);         // nicht die Vorgabe true
    QCOMPARE(we.Brst, 0);             // nicht die Vorgabe 11
    QCOMPARE(we.StutzenAbm1, 0.0);    // nicht 0.15
    QCOMPARE(we.CO2[2], 0.0);         // nicht 1
}

void TstWaermeerzeuger::nichtGespeicherteFelderBleiben()
{
    Waermeerzeuger we;
    we.TypSound = QStringLiteral("A+");
    we.Hand = true;
    we.MirvaAlt = true;
    we.WerteId[2] = 17;
    we.fehlerText = QStringLiteral("alt\n");
    we.lesen(vollstaendig().schreiben().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    QCOMPARE(we.TypSound, QStringLiteral("A+"));
    QVERIFY(we.Hand);
    QVERIFY(we.MirvaAlt);
    QCOMPARE(we.WerteId[2], 17);
    QCOMPARE(we.fehlerText, QStringLiteral("alt\n"));
}

void TstWaermeerzeuger::alteDatei()
{
    // Datei mit CRLF, alter Brennstoffnummer und V_Luft/V_Luft_O
    const QStringList zeilen = getBereich(dateiText(QStringLiteral("we_alt.zef")),
                                          QStringLiteral("<WE>"), QStringLiteral("</WE>"));
    QVERIFY(!zeilen.isEmpty());
    Waermeerzeuger we;
    we.lesen(zeilen);
    QCOMPARE(we.Hersteller, QStringLiteral("Ofenbau Alt"));
    QCOMPARE(we.Brst, 11);            // alte Nummer 10: Holz 23,1 %
    QCOMPARE(we.VLuft[0], 90.0);      // V_Luft ersetzt VLuft-0
    QCOMPARE(we.VLuft[1], 90.0);
    QCOMPARE(we.VLuft[2], 150.0);
    QCOMPARE(we.Mab[0], 7.5);
    QCOMPARE(we.BW, 2);
    QVERIFY(we.geschlossen && we.offen);
}

void TstWaermeerzeuger::alterBrennstoff_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("brst");
    QTest::newRow("alt 0 Koks") << QStringList{"Brennstoff=0"} << 14;
    QTest::newRow("alt 1 Heizoel") << QStringList{"Brennstoff=1"} << 6;
    QTest::newRow("alt 8 Fluessiggas") << QStringList{"Brennstoff=8"} << 4;
    QTest::newRow("alt 13 Pellets") << QStringList{"Brennstoff=13"} << 13;
    QTest::newRow("alt 14 Holz 33 %") << QStringList{"Brennstoff=14"} << 12;
    QTest::newRow("alt 15 ausserhalb") << QStringList{"Brennstoff=15"} << 0;
    QTest::newRow("alt -1 ausserhalb") << QStringList{"Brennstoff=-1"} << 0;
    QTest::newRow("Brst vor alter Nummer") << QStringList{"Brennstoff=10", "Brst=6"} << 6;
    QTest::newRow("keiner") << QStringList{"Typ=X"} << 0;
    QTest::newRow("Brst 16") << QStringList{"Brst=16"} << 16;
    QTest::newRow("Brst 17 ausserhalb") << QStringList{"Brst=17"} << 0;
}

void TstWaermeerzeuger::alterBrennstoff()
{
    QFETCH(QStringList, zeilen);
    QFETCH(int, brst);
    Waermeerzeuger we;
    we.lesen(zeilen);
    QCOMPARE(we.Brst, brst);
}

void TstWaermeerzeuger::unlesbareWerteUndIndizes()
{
    const QStringList zeilen = getBereich(dateiText(QStringLiteral("we_kaputt.txt")),
                                          QStringLiteral("<WE>"), QStringLiteral("</WE>"));
    QVERIFY(!zeilen.isEmpty());
    Waermeerzeuger we;
    we.lesen(zeilen);
    QCOMPARE(we.Brst, 0);          // -3: ausserhalb 0..16
    QCOMPARE(we.BW, 0);            // 7: kein Betriebsfall
    QCOMPARE(we.StutzenForm, 0);   // 42: keine Querschnittsform
    QCOMPARE(we.StutzenAbm1, 0.0); // Komma ist kein Dezimalzeichen
    QCOMPARE(we.QN[0], 0.0);       // nan
    QCOMPARE(we.Mab[0], 0.0);      // inf
    QCOMPARE(we.Tab[0], 0.0);
    QCOMPARE(we.Dp[0], 0.0);
    QCOMPARE(we.CO2[0], 0.0);      // Ueberlauf
    QCOMPARE(we.Eta[0], 80.0);     // spaetere Zeile gewinnt
    QVERIFY(!we.geschlossen);      // "ja" ist keine ganze Zahl
    QVERIFY(we.offen);             // 2 ist nicht 0
    QCOMPARE(we.OptKat, 0);

    // Auch ein von aussen gesetzter Betriebsfall indiziert nichts ausserhalb
    we.BW = 9;
    we.Brst = 40;
    QCOMPARE(we.fall(), 0);
    QCOMPARE(we.brennstoffIndex(), 0);
    we.pruefen();
    QString text = QStringLiteral("%heBrennstoff%|%weQN%");
    we.ausdruckAlsHeizeinsatz(text);
    QVERIFY(text.startsWith(QStringLiteral("Erdgas L mit Gebläse|")));
    QCOMPARE(we.luftVolumenstrom(5, false), we.luftVolumenstrom(0, false));
}

void TstWaermeerzeuger::pruefen_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<QString>("text");

    const QString keineAuswahl = QStringLiteral("Keine Auswahl für die Feuerstätte getroffen\n");
    const QString weite1 = QStringLiteral("Der Wert für Durchmesser bzw. lichte Weite1 des Abgasstutzens fehlt.\n");
    const QString weite2 = QStringLiteral("Die lichte Weite2 des Abgasstutzens fehlt.\n");

    QTest::newRow("vollstaendig") << Aenderung([](Waermeerzeuger &) {}) << false << QString();
    QTest::newRow("Hersteller nur Leerzeichen")
        << Aenderung([](Waermeerzeuger &w) { w.Hersteller = QStringLiteral("  "); }) << true << keineAuswahl;
    QTest::newRow("Typ leer") << Aenderung([](Waermeerzeuger &w) { w.Typ.clear(); }) << true << keineAuswahl;
    QTest::newRow("nur die erste Angabe")
        << Aenderung([](Waermeerzeuger &w) { w.Mab[0] = 0; w.Tab[0] = 0; w.StutzenAbm1 = 0; })
        << true << QStringLiteral("Abgasmassenstrom fehlt\n");
    QTest::newRow("Mab negativ besteht") << Aenderung([](Waermeerzeuger &w) { w.Mab[0] = -1; }) << false << QString();
    QTest::newRow("Abgastemperatur") << Aenderung([](Waermeerzeuger &w) { w.Tab[0] = 0; })
                                     << true << QStringLiteral("Abgastemperatur fehlt\n");
    QTest::newRow("CO2") << Aenderung([](Waermeerzeuger &w) { w.CO2[0] = 0; })
                         << true << QStringLiteral("CO2-Gehalt fehlt\n");
    QTest::newRow("Betriebsfall offen zaehlt")
        << Aenderung([](Waermeerzeuger &w) { w.BW = 2; w.Mab[2] = 9; w.Tab[2] = 200; w.CO2[2] = 0; })
        << true << QStringLiteral("CO2-Gehalt fehlt\n");
    QTest::newRow("Weite1") << Aenderung([](Waermeerzeuger &w) { w.StutzenAbm1 = 0; }) << true << weite1;
    QTest::newRow("Weite1 und Weite2 rechteckig")
        << Aenderung([](Waermeerzeuger &w) { w.StutzenAbm1 = 0; w.StutzenForm = 2; w.StutzenAbm2 = 0; })
        << true << weite1 + weite2;
    QTest::newRow("Weite2 oval") << Aenderung([](Waermeerzeuger &w) { w.StutzenForm = 3; w.StutzenAbm2 = 0; })
                                 << true << weite2;
    QTest::newRow("quadratisch ohne Weite2")
        << Aenderung([](Waermeerzeuger &w) { w.StutzenForm = 1; w.StutzenAbm2 = 0; }) << false << QString();
}

void TstWaermeerzeuger::pruefen()
{
    QFETCH(Aenderung, aenderung);
    QFETCH(bool, fehler);
    QFETCH(QString, text);
    Waermeerzeuger we = vollstaendig();
    we.fehlerText = QStringLiteral("vom letzten Mal\n");
    aenderung(we);
    QCOMPARE(we.pruefen(), fehler);
    QCOMPARE(we.fehlerText, text);
}

void TstWaermeerzeuger::luftVolumenstrom_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<int>("fall");
    QTest::addColumn<bool>("mitWeiteren");
    QTest::addColumn<double>("erwartet");

    // Luftdichte bei 15 Grad C und 97000 Pa: 97000 / (288 x 288,15)
    const double rho15 = 97000.0 / (288.0 * 288.15);

    QTest::newRow("VLuft angegeben") << Aenderung([](Waermeerzeuger &w) { w.VLuft[0] = 55; w.Mab[0] = 10; })
                                     << 0 << true << 55.0;
    QTest::newRow("offen, Afr 0,2 mit weiteren") << Aenderung([](Waermeerzeuger &w) { w.Afr = 0.2; })
                                                 << 2 << true << 108.0;
    QTest::newRow("offen, Afr 0,2 allein") << Aenderung([](Waermeerzeuger &w) { w.Afr = 0.2; })
                                           << 2 << false << 72.0;
    QTest::newRow("Teillast aus geschlossen")
        << Aenderung([](Waermeerzeuger &w) { w.VLuft[0] = 90; w.Mab[1] = 4; }) << 1 << false << 90.0;
    QTest::newRow("aus Mab, Beta 0 -> 0,9") << Aenderung([](Waermeerzeuger &w) { w.Mab[0] = 10; })
                                            << 0 << false << 3.6 / rho15 * 10 * 0.9;
    QTest::newRow("aus Mab, Beta 1,2") << Aenderung([](Waermeerzeuger &w) { w.Mab[0] = 10; w.Beta[0] = 1.2; })
                                       << 0 << true << 3.6 / rho15 * 10 * 1.2;
    QTest::newRow("geschlossen: Afr zaehlt nicht")
        << Aenderung([](Waermeerzeuger &w) { w.Afr = 0.2; w.Mab[0] = 10; }) << 0 << true
        << 3.6 / rho15 * 10 * 0.9;
}

void TstWaermeerzeuger::luftVolumenstrom()
{
    QFETCH(Aenderung, aenderung);
    QFETCH(int, fall);
    QFETCH(bool, mitWeiteren);
    QFETCH(double, erwartet);
    Waermeerzeuger we;
    aenderung(we);
    QVERIFY(qAbs(we.luftVolumenstrom(fall, mitWeiteren) - erwartet) < 1e-9);
}

void TstWaermeerzeuger::typBezeichnung_data()
{
    QTest::addColumn<QStringList>("felder");   // Untergruppe, Variante, Typ, Ausfuehrung, TypZusatz, Bemerkung
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Wiederholung und Fortsetzung")
        << QStringList{"ABC 12", "", "ABC 12 W", "", "", "...Glastür"} << "ABC 12 W Glastür";
    QTest::newRow("Punkte mitten in der Liste")
        << QStringList{"Serie A", "...B", "...C", "", "", ""} << "Serie A\nB C";
    QTest::newRow("nur Punkte oder Leerzeichen entfallen")
        << QStringList{"...", "  ", "Typ 1", "", "", ""} << "Typ 1";
    QTest::newRow("eine Zeile") << QStringList{"", "", "K 8", "", "", ""} << "K 8";
    QTest::newRow("sechs Zeilen")
        << QStringList{"U", "V", "T", "A", "Z", "B"} << "U\nV\nT\nA\nZ\nB";
    QTest::newRow("Gross-/Kleinschreibung zaehlt")
        << QStringList{"abc", "", "ABC 1", "", "", ""} << "abc\nABC 1";
}

void TstWaermeerzeuger::typBezeichnung()
{
    QFETCH(QStringList, felder);
    QFETCH(QString, erwartet);
    Waermeerzeuger we;
    we.Gruppe = QStringLiteral("Gruppe nimmt nicht teil");
    we.Untergruppe = felder.at(0);
    we.Variante = felder.at(1);
    we.Typ = felder.at(2);
    we.Ausfuehrung = felder.at(3);
    we.TypZusatz = felder.at(4);
    we.Bemerkung = felder.at(5);
    QCOMPARE(we.typBezeichnung(), erwartet);
}

void TstWaermeerzeuger::typBezeichnungKurz()
{
    Waermeerzeuger we;
    we.Untergruppe = QStringLiteral("Serie");
    we.Variante = QStringLiteral("V");
    we.Typ = QStringLiteral("K 8");
    we.Ausfuehrung = QStringLiteral("K 8 Stahl");
    we.TypZusatz = QStringLiteral("Z");
    QCOMPARE(we.typBezeichnungKurz(), QStringLiteral("K 8 Stahl\nZ"));
}

void TstWaermeerzeuger::normTypText_data()
{
    QTest::addColumn<QString>("norm");
    QTest::addColumn<bool>("ce");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("keins") << "" << false << "";
    QTest::newRow("nur CE") << "" << true << "CE-Zeichen";
    QTest::newRow("nur Norm") << "EN 13240" << false << "EN 13240";
    QTest::newRow("beides") << "EN 13240" << true << "EN 13240, CE-Zeichen";
}

void TstWaermeerzeuger::normTypText()
{
    QFETCH(QString, norm);
    QFETCH(bool, ce);
    QFETCH(QString, erwartet);
    Waermeerzeuger we;
    we.NormTypPr = norm;
    we.CEZeichen = ce;
    QCOMPARE(we.normTypText(), erwartet);
}

void TstWaermeerzeuger::verordnungen_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("kurz");
    QTest::newRow("keine") << Aenderung([](Waermeerzeuger &) {}) << "" << "";
    QTest::newRow("Muenchen verdraengt BImSchV-1")
        << Aenderung([](Waermeerzeuger &w) { w.FlagM = true; w.BImSchV = true; })
        << "BImSchV-2/München" << "DE";
    QTest::newRow("alle in Reihenfolge")
        << Aenderung([](Waermeerzeuger &w) {
               w.BImSchV = w.FlagAachen = w.FlagDysseldorf = w.Flag15A = w.FlagCH = w.EwgBW = w.BlaueEngel = true;
           })
        << "BImSchV-1, Aachen, Düsseldorf, Österreich 15a, Schweiz LRV, EWärmeG BW, Blaue Engel"
        << "BImSchV-1 / Ac / D / A / CH / EWärmeG BW";
    QTest::newRow("DINplus ohne Nummer: kein Datum")
        << Aenderung([](Waermeerzeuger &w) { w.DinPlus = true; w.DINPlusgueltig = QStringLiteral("2025"); })
        << "<br>DINplus zertifiziert" << "";
    QTest::newRow("DINplus mit Nummer und Datum")
        << Aenderung([](Waermeerzeuger &w) {
               w.Flag15A = true;
               w.DinPlus = true;
               w.DinRegNr = QStringLiteral("7F1");
               w.DINPlusgueltig = QStringLiteral("2025");
           })
        << "Österreich 15a<br>DINplus zertifiziert, Reg.Nr: 7F1 gültig bis 2025" << "A";
    QTest::newRow("entspricht DINplus")
        << Aenderung([](Waermeerzeuger &w) { w.FlagCH = true; w.DinPlus1 = true; })
        << "Schweiz LRV<br>Entspricht den Anforderungen nach DINplus" << "CH";
}

void TstWaermeerzeuger::verordnungen()
{
    QFETCH(Aenderung, aenderung);
    QFETCH(QString, lang);
    QFETCH(QString, kurz);
    Waermeerzeuger we;
    aenderung(we);
    QCOMPARE(we.verordnungenText(), lang);
    QCOMPARE(we.zulassungenKurz(), kurz);
}

void TstWaermeerzeuger::ausdruckKurzLeistung_data()
{
    QTest::addColumn<double>("qn");
    QTest::addColumn<double>("qf");
    QTest::addColumn<double>("qhe");
    QTest::addColumn<QString>("erwartet");
    // Vorlage: "[%QNPruefen%QN %weQN%%QNPruefen%|%IfWKOQF%QF %weQFWL%%EndIfWKOQF%|%IfWKOQHE%QHE %weQHE%%EndIfWKOQHE%]
    // %TeillastPruefen%TL %weQNTeillast%%TeillastPruefen%"
    QTest::newRow("QN") << 8.26 << 10.0 << 3.0 << "[QN 8,3||]";
    QTest::newRow("QF") << 0.0 << 10.04 << 3.0 << "[|%IfWKOQF%QF 10%EndIfWKOQF%|]";
    QTest::newRow("QHE") << 0.0 << 0.0 << 3.0 << "[||%IfWKOQHE%QHE 3%EndIfWKOQHE%]";
    QTest::newRow("nichts") << 0.0 << 0.0 << 0.0 << "[||]";
}

// Die Leistung bei Nennwaermeleistung (QN, sonst QF, sonst QHE); gerechnet
// im Teillastfall die der Volllast, die Teillast als kleinste
// Waermeleistung in ihrer eigenen Zeile, nie als QN
void TstWaermeerzeuger::ausdruckKurzLeistung()
{
    QFETCH(double, qn);
    QFETCH(double, qf);
    QFETCH(double, qhe);
    QFETCH(QString, erwartet);
    const QString vorlage = QStringLiteral("[%QNPruefen%QN %weQN%%QNPruefen%|%IfWKOQF%QF %weQFWL%%EndIfWKOQF%|"
                                           "%IfWKOQHE%QHE %weQHE%%EndIfWKOQHE%]"
                                           "%TeillastPruefen% TL %weQNTeillast%%TeillastPruefen%");
    Waermeerzeuger we;
    we.QN[0] = qn;
    we.QF[0] = qf;
    we.QHE[0] = qhe;
    QString text = vorlage;
    we.ausdruckKurz(text);
    QCOMPARE(text, erwartet);

    we.BW = 1;
    we.QN[1] = 2.5;
    we.QF[1] = 2.8;
    we.QHE[1] = 1.0;
    text = vorlage;
    we.ausdruckKurz(text);
    QCOMPARE(text, erwartet + QStringLiteral(" TL 2,5"));
}

void TstWaermeerzeuger::ausdruckZulassungen()
{
    const QString vorlage = QStringLiteral(
        "%VerordnungenPruefen%V:%Verordnungen%%VerordnungenPruefen%"
        "%NormTypPruefen%N:%NormTypPr%%NormTypPruefen%"
        "%MehrfachbelegungPruefen%M:%EignungMehrfachbelegung%%MehrfachbelegungPruefen%"
        "%RaumluftunabhengigPruefen%R:%ZulassungRaumluftunabhengig%%RaumluftunabhengigPruefen%");

    Waermeerzeuger we;
    we.QN[0] = 5;
    QString ohne = vorlage;
    we.ausdruckKurz(ohne);
    QCOMPARE(ohne, QString());

    we.FlagAachen = true;
    we.CEZeichen = true;
    we.Mehrfachbeleg = true;
    we.RaumLuftUnabhengig = true;
    we.DIBtZulgueltig = QStringLiteral("2030");   // ohne Nummer: kein Datum
    // Die Zulassung fuer den raumluftunabhaengigen Betrieb nur bei einer so
    // betriebenen Anlage: Luft aus dem Aufstellraum, dann von draussen
    // ueber eine Zuluftleitung an das so zugelassene Geraet
    Projekt &p = *Projekt::instanz();
    const Projekt vorher = p;
    p.typ = Projekt::TypDatenbank;
    p.waermeerzeuger.RaumLuftUnabhengig = true;
    p.luftleitung.Vorhanden = false;
    QString raumluft = vorlage;
    we.ausdruckKurz(raumluft);
    QCOMPARE(raumluft, QStringLiteral("V:AachenN:CE-ZeichenM:ja"));
    p.luftleitung.Vorhanden = true;
    QString mit = vorlage;
    we.ausdruckKurz(mit);
    QCOMPARE(mit, QStringLiteral("V:AachenN:CE-ZeichenM:jaR:vorhanden"));

    we.DIBtZulNr = QStringLiteral("Z-43.1");
    QString nummer = QStringLiteral("%ZulassungRaumluftunabhengig%");
    we.ausdruckKurz(nummer);
    QCOMPARE(nummer, QStringLiteral("Zulassungsnummer: Z-43.1 gültig bis 2030"));
    p = vorher;
}

void TstWaermeerzeuger::ausdruckLang()
{
    const QString vorlage = QStringLiteral(
        "%QFPruefen%QF %weQF%%QFPruefen%|%WirkungsgradPruefen%W%WirkungsgradPruefen%Eta %weEta%|"
        "%OffenPruefen%Afr %weAfr%%OffenPruefen%");
    Waermeerzeuger we;
    we.QN[0] = 8;
    we.QF[0] = 9.96;
    we.Eta[0] = 78.46;
    we.Afr = 0.12345;
    QString text = vorlage;
    we.ausdruckLang(text);
    QCOMPARE(text, QStringLiteral("QF 10|Eta 78,5|Afr 0,123"));

    we.QF[0] = 0;
    we.Afr = 0;
    text = vorlage;
    we.ausdruckLang(text);
    QCOMPARE(text, QStringLiteral("|Eta 78,5|"));
}

void TstWaermeerzeuger::ausdruckAlsHeizeinsatz()
{
    Waermeerzeuger we;
    we.Hersteller = QStringLiteral("M");
    we.Untergruppe = QStringLiteral("Serie");
    we.Typ = QStringLiteral("HE 2");
    we.Brst = 13;
    we.BW = 2;
    we.Mab[2] = 12.34;
    we.Tab[2] = 301.26;
    we.Dp[2] = 11.96;
    we.VLuft[2] = 80.04;
    we.QF[2] = 0;
    we.QHE[2] = 4.56;
    we.Tiefe = 0.456;
    we.StutzenForm = 0;
    we.StutzenAbm1 = 0.18;
    QString text = QStringLiteral(
        "%heBezeichnung%|%heBrennstoff%|%heMab%|%heThe%|%heDp%|%heVLB%|"
        "%IfWKOQF%%heQF%%EndIfWKOQF%|%IfWKOQHE%%heQHE%%EndIfWKOQHE%|%heBreite%|%heTiefe%|%heDh%");
    we.ausdruckAlsHeizeinsatz(text);
    QCOMPARE(text, QStringLiteral("M<br>Serie<br>HE 2|Pellets|12,34|301,3|11,96|80|"
                                  "|%IfWKOQHE%4,6%EndIfWKOQHE%|--|0,46|<b>rund 0,18</b> m"));
}

void TstWaermeerzeuger::heizeinsatz_data()
{
    QTest::addColumn<int>("alt");
    QTest::addColumn<int>("brst");
    QTest::newRow("Braunkohle") << 1 << 16;
    QTest::newRow("Heizoel") << 2 << 6;
    QTest::newRow("Pellets") << 3 << 13;
    QTest::newRow("0 Holz") << 0 << 11;
    QTest::newRow("4 Holz") << 4 << 11;
}

void TstWaermeerzeuger::heizeinsatz()
{
    QFETCH(int, alt);
    QFETCH(int, brst);
    Heizeinsatz he;
    he.Brennstoff = alt;
    Waermeerzeuger we;
    we.uebernehmeHeizeinsatz(he);
    QCOMPARE(we.Brst, brst);
}

void TstWaermeerzeuger::heizeinsatzUeberschreibtWE()
{
    Waermeerzeuger we = vollstaendig();
    we.Gruppe = QStringLiteral("aus WE");
    we.Bemerkung = QStringLiteral("bleibt");
    we.BW = 2;
    we.offen = true;
    we.Mab[2] = 33;
    we.StutzenForm = 2;
    we.StutzenListe = QStringLiteral("150");

    Heizeinsatz he;
    he.Hersteller = QStringLiteral("Alt");
    he.Typ = QStringLiteral("HE 1");
    he.Qnohne = 4;
    he.Qnmit = 9;
    he.Qf = 12;
    he.Mab = 8.5;
    he.Dp = 11;
    he.The = 310;
    he.Co2 = 8;
    he.V_Luft = 40;
    he.Breite = 0.5;
    he.Tiefe = 0.4;
    he.Dh = 0.18;
    he.Ahf = 1.7;
    he.FlagM = true;
    we.uebernehmeHeizeinsatz(he);

    QCOMPARE(we.Hersteller, QStringLiteral("Alt"));
    QCOMPARE(we.Typ, QStringLiteral("HE 1"));
    QCOMPARE(we.Gruppe, QStringLiteral("aus WE"));
    QCOMPARE(we.Bemerkung, QStringLiteral("bleibt"));
    QVERIFY(we.StutzenListe.isEmpty());
    QCOMPARE(we.BW, 0);
    QCOMPARE(we.QN[0], 9.0);
    QCOMPARE(we.QHE[0], 4.0);
    QCOMPARE(we.QF[0], 12.0);
    QCOMPARE(we.Mab[0], 8.5);
    QCOMPARE(we.Dp[0], 11.0);
    QCOMPARE(we.Tab[0], 310.0);
    QCOMPARE(we.CO2[0], 8.0);
    QCOMPARE(we.VLuft[0], 40.0);
    QCOMPARE(we.Mab[2], 0.0);
    QCOMPARE(we.CO2[2], 1.0);
    QCOMPARE(we.StutzenForm, 0);
    QCOMPARE(we.StutzenAbm1, 0.18);
    QCOMPARE(we.Breite, 0.5);
    QVERIFY(we.FlagM && !we.FlagR && !we.Flag15A);
    QVERIFY(we.wlo && we.zwlschkh && we.wlo2g && we.hypokauste);
    QVERIFY(we.geschlossen && !we.offen);
}

void TstWaermeerzeuger::festbrennstoff_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fest");
    QTest::newRow("10 Schweroel") << 10 << false;
    QTest::newRow("11 Holz") << 11 << true;
    QTest::newRow("16 Braunkohle") << 16 << true;
    QTest::newRow("17") << 17 << false;
    QTest::newRow("-1") << -1 << false;
}

void TstWaermeerzeuger::festbrennstoff()
{
    QFETCH(int, index);
    QFETCH(bool, fest);
    QCOMPARE(istFestbrennstoff(index), fest);
}

void TstWaermeerzeuger::suchSchluessel()
{
    FstSuchFilter neu;
    QCOMPARE(neu.schluessel(), QStringLiteral("#match+aktiv+#"));

    FstSuchFilter f;
    f.match = false;
    f.Mirva = true;
    f.wlo = true;
    QCOMPARE(f.schluessel(), QStringLiteral("#mirva+wlo+aktiv+#"));

    f.aktiv = false;
    f.Mirva = f.wlo = false;
    QCOMPARE(f.schluessel(), QStringLiteral("##"));

    FstSuchFilter alle;
    alle.Mirva = alle.Hand = alle.direkt = alle.wlo = alle.zwlschkh = alle.wlo2g = alle.hypokauste = alle.fbs = true;
    QCOMPARE(alle.schluessel(),
             QStringLiteral("#mirva+direkt+wlo+zwlschkh+wlo2g+hypokauste+fbs+match+aktiv+#"));
}

void TstWaermeerzeuger::weEintrag()
{
    Waermeerzeuger we;
    we.Hersteller = QStringLiteral("M");
    we.Untergruppe = QStringLiteral("Serie");
    we.Typ = QStringLiteral("K 8");
    we.Brst = 12;
    we.BW = 2;
    we.QN[2] = 8.5;
    we.Mirva = true;
    const WEEintrag e(we);
    QCOMPARE(e.Hersteller, QStringLiteral("M"));
    QCOMPARE(e.Typ, QStringLiteral("Serie-K 8"));
    QCOMPARE(e.Brst, 12);
    QCOMPARE(e.QN, 8.5);
    QVERIFY(!e.Hand);
    QVERIFY(e.Mirva);
    QCOMPARE(e.toString(), QStringLiteral("M#Serie-K 8#12#8.5#0#1"));
}

void TstWaermeerzeuger::weEintragTextform()
{
    WEEintrag e;
    e.Hersteller = QStringLiteral("M");
    e.Typ = QStringLiteral("K 8");
    e.Brst = 11;
    e.QN = 8.5;
    QCOMPARE(e.toString(), QStringLiteral("M#K 8#11#8.5#0#0"));
    WEEintrag zurueck;
    zurueck.fromString(e.toString());
    QVERIFY(zurueck == e);

    // Mehr als sechs Stellen: 12.3457 kommt zurueck, der Schluessel ist ein anderer
    e.QN = 12.34567;
    zurueck.fromString(e.toString());
    QCOMPARE(zurueck.QN, 12.3457);
    QMap<WEEintrag, int> karte;
    karte.insert(e, 1);
    QVERIFY(!karte.contains(zurueck));

    // "#" im Text verschiebt die Teile
    e.QN = 8.5;
    e.Typ = QStringLiteral("K#8");
    zurueck.fromString(e.toString());
    QVERIFY(!(zurueck == e));
    QCOMPARE(zurueck.Typ, QStringLiteral("K"));

    // Fehlende Teile: leer, 0, false
    zurueck.fromString(QStringLiteral("nur Hersteller"));
    QCOMPARE(zurueck.Hersteller, QStringLiteral("nur Hersteller"));
    QVERIFY(zurueck.Typ.isEmpty());
    QCOMPARE(zurueck.Brst, 0);
    QCOMPARE(zurueck.QN, 0.0);
    QVERIFY(!zurueck.Hand && !zurueck.Mirva);
}

void TstWaermeerzeuger::weEintragOrdnung()
{
    WEEintrag a;
    a.Hersteller = QStringLiteral("M");
    a.Typ = QStringLiteral("K");
    WEEintrag b = a;
    b.Mirva = true;
    QVERIFY(a < b);
    QVERIFY(!(b < a));

    WEEintrag c = b;
    c.Hand = true;       // Hand vor Mirva
    c.Mirva = false;
    QVERIFY(b < c);

    WEEintrag d = a;
    d.QN = 5;
    d.Mirva = true;
    WEEintrag e2 = a;
    e2.QN = 6;           // QN vor Hand und Mirva
    QVERIFY(d < e2);

    WEEintrag f = a;
    f.Hersteller = QStringLiteral("a");   // Zeichencode: "M" < "a"
    f.Typ = QStringLiteral("A");
    QVERIFY(a < f);

    QMap<WEEintrag, int> karte;
    karte.insert(a, 1);
    karte.insert(b, 2);
    QCOMPARE(karte.size(), 2);
    QCOMPARE(karte.value(b), 2);
}

void TstWaermeerzeuger::tooltip()
{
    Waermeerzeuger we;
    we.Brst = 20;          // ausserhalb: Name des Brennstoffs 0
    we.geschlossen = false;
    we.offen = true;
    we.BW = 2;
    we.QN[2] = 7.5;
    we.Mab[2] = 12.5;
    we.Tab[2] = 250;
    we.Dp[2] = 10;
    QCOMPARE(we.tooltipHtml(),
             QStringLiteral("<html><table><tr><td>Brennstoff</td><td><nobr>Erdgas L mit Gebläse</nobr></td></tr>"
                            "<tr><td>Nennwärmeleistung</td><td>7,5 kW</td></tr>"
                            "<tr><td>Abgasmassenstrom</td><td>12,5 g/s</td></tr>"
                            "<tr><td>Abgastemperatur</td><td>250 °C</td></tr>"
                            "<tr><td>Notw. F&ouml;rderdruck</td><td>10 Pa</td></tr></table></html>"));

    we.geschlossen = true;
    we.Brst = 11;
    we.QN[0] = 8;
    we.Mab[0] = 6.25;
    we.Tab[0] = 300;
    we.Dp[0] = 12;
    QCOMPARE(we.tooltipHtml(),
             QStringLiteral("<html><table><tr><td>Brennstoff</td><td colspan=2><nobr>Holz (23,1% Feuchte)</nobr></td></tr>"
                            "<tr><td>Nennwärmeleistung</td><td colspan=2>8 kW</td></tr>"
                            "<tr><td/><td>geschlossen</td><td>offen</td></tr>"
                            "<tr><td>Abgasmassenstrom</td><td>6,25 g/s</td><td>12,5 g/s</td></tr>"
                            "<tr><td>Abgastemperatur</td><td>300 °C</td><td>250 °C</td></tr>"
                            "<tr><td>Notw. F&ouml;rderdruck</td><td>12 Pa</td><td>10 Pa</td></tr></table></html>"));
}

QTEST_GUILESS_MAIN(TstWaermeerzeuger)
#include "tst_waermeerzeuger.moc"
