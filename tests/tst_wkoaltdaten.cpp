// Warmluftofen-Abschnitte aelterer Dateien: "<WKOFR>", "<WKOBR>", "<WKOQK>"
// und "<Warmluftofen>" mit ihren Leseregeln und dem Brennstoffindex.

#include "kern/global.h"
#include "datensaetze/heizgasrohr.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "datensaetze/warmluftofendaten.h"
#include "datensaetze/wkoaltdaten.h"
#include "datensaetze/wkoraummodel.h"

#include <QtTest>

namespace {

// Checks how the record types for the older stove sections fill themselves from "key=value" lines,
// mostly by calling lesen() on a fresh object and comparing its fields. The lines come from inline
// text split by zeilen() or from a data file read by fixture(). Several rules are tested with
// tables: a slot ending in _data fills the rows, and the slot of the same name runs once for each
// row. Some tests also hand lesen() a second object, a pipe or a heating chamber, which the same
// lines may fill. initTestCase() sets the directories in the shared global object before the tests
// start.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A file that can't be opened gives an empty list, not an error, so qkAbschnitt() checks for that
// before it reads. Text mode turns CR LF into LF, which keeps a stray CR from sticking to the last
// value of a line.
QStringList fixture(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return zeilen(QString::fromUtf8(f.readAll()));
}

} // namespace

// Qt Test finds its tests through the meta-object, so a new test must be declared under private
// slots to be run.
class TstWkoAltDaten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void vorgaben();

    void warmluftofenNurTab();
    void warmluftofenLeseregeln_data();
    void warmluftofenLeseregeln();
    void brennstoffIndex_data();
    void brennstoffIndex();

    void qkZug_data();
    void qkZug();
    void qkAbschnitt();
    void qkZahlDerZuege_data();
    void qkZahlDerZuege();
    void qkAufbauten_data();
    void qkAufbauten();
    void qkKopie();

    void brLeseregeln();
    void brOhneRohrwerte();

    void frOhneRaeume();
    void frMitRaeumen();

private:
    // Its path is stored in global->WIniDir and stays in use for the whole run, so the object is a
    // member and not a local of initTestCase().
    TestUmgebung umgebung;
};

void TstWkoAltDaten::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten(QStringLiteral("ini"));
    global->WIniDir = umgebung.pfad();
}

// No lesen() runs here, so these are the values of objects that were never read. They don't act as
// a fallback while reading: a missing key gives 0, as warmluftofenNurTab() shows.
void TstWkoAltDaten::vorgaben()
{
    // Vorgaben aus den Tabellen der drei Datensaetze und der Abgaswerte
    const WKOFRDaten fr;
    QCOMPARE(fr.Zugsystem, 0);
    QCOMPARE(fr.Tab, 180.0);
    QCOMPARE(fr.StutzenForm, 0);
    QCOMPARE(fr.StutzenAbm1, 0.145);

    const WKOBRDaten br;
    QCOMPARE(br.Tab, 180.0);
    QCOMPARE(br.StutzenForm, 1);
    QCOMPARE(br.StutzenAbm1, 0.18);
    QCOMPARE(br.ZuluftTemp, 75.0);
    QCOMPARE(br.UmluftTemp, 20.0);
    QCOMPARE(br.WLuft, 0.75);
    QCOMPARE(br.Zeitko, 6.0);

    const WKOQKDaten qk;
    // A flue system of -1 marks the unread state here, whereas WKOFRDaten above starts with 0.
    QCOMPARE(qk.Zugsystem, -1);
    QCOMPARE(qk.AnzahlZuege, 0);
    QVERIFY(qk.zuege.isEmpty());
    QCOMPARE(qk.AufbauHeizkammer, QStringLiteral("Schamotte:40:25;Schamotte:40:25;"));
    QCOMPARE(qk.AufbauKachelwand, QString::fromUtf8("Schamotte:60:25;Kachel-ausgefüttert:60:205;"));
    QCOMPARE(qk.StAbmA, 18.0);
    QCOMPARE(qk.StAbmB, 18.0);
    QCOMPARE(qk.StProzentKachel, 25.0);
    QCOMPARE(qk.StProzentRueck, 25.0);
    QCOMPARE(qk.Zeitko, 6.0);

    const WarmluftofenDaten w;
    QCOMPARE(w.Mab, 0.0);
    QCOMPARE(w.Tab, 180.0);
    QCOMPARE(w.StutzenForm, 1);
    QCOMPARE(w.StutzenAbm1, 0.18);
    QCOMPARE(w.ZuluftTemp, 75.0);
    QCOMPARE(w.UmluftTemp, 20.0);
    QCOMPARE(w.WLuft, 0.75);
    QCOMPARE(w.Zeitko, 6.0);
    QCOMPARE(w.QNachheizGesamt, 0.0);
}

void TstWkoAltDaten::warmluftofenNurTab()
{
    // Jedes Feld mit Schluessel wird gesetzt: fehlende lesen 0, nicht die
    // Vorgabe; Zeitko 0 wird 6. fehlerText und QNachheizGesamt bleiben.
    WarmluftofenDaten w;
    // Both fields get values that differ from those of a new object, so a lesen() that reset them
    // would be noticed.
    w.fehlerText = QStringLiteral("alt");
    w.QNachheizGesamt = 1234.0;
    w.lesen({QStringLiteral("Tab=200")});
    QCOMPARE(w.Tab, 200.0);
    QCOMPARE(w.Zeitko, 6.0);
    QCOMPARE(w.Mab, 0.0);
    QCOMPARE(w.DpGesamt, 0.0);
    // A new object has 1 here and 0.18 in StutzenAbm1, so the zeros prove that the fields were
    // overwritten and not skipped.
    QCOMPARE(w.StutzenForm, 0);
    QCOMPARE(w.StutzenAbm1, 0.0);
    QCOMPARE(w.StutzenAbm2, 0.0);
    QCOMPARE(w.ZuluftTemp, 0.0);
    QCOMPARE(w.UmluftTemp, 0.0);
    QCOMPARE(w.Oberflaeche, 0.0);
    QCOMPARE(w.WLuft, 0.0);
    QCOMPARE(w.fehlerText, QStringLiteral("alt"));
    QCOMPARE(w.QNachheizGesamt, 1234.0);
}

void TstWkoAltDaten::warmluftofenLeseregeln_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<double>("tab");
    QTest::addColumn<int>("stutzenForm");
    QTest::addColumn<double>("zeitko");

    // "1.0" isn't accepted as a whole number, so StutzenForm gets 0 and not 1. Zeitko is missing,
    // reads 0 and is then raised to 6.
    QTest::newRow("ganze Zahl mit Punkt liest 0") << "StutzenForm=1.0\nTab=190" << 190.0 << 0 << 6.0;
    // The first line has an empty key before its first "=", so its 5 never reaches Tab. The second
    // shows that blanks around a value do no harm.
    QTest::newRow("Zeile mit = am Anfang uebersprungen") << "=Tab=5\nTab= 150 " << 150.0 << 0 << 6.0;
    QTest::newRow("Schluessel ohne =") << "Tab" << 0.0 << 0 << 6.0;
    QTest::newRow("spaetere Zeile gilt") << "Tab=100\nTab=120\nStutzenForm=2" << 120.0 << 2 << 6.0;
    // The key is compared with its trailing blank, so "Tab " doesn't match "Tab" and Tab reads 0.
    // The next line is still read as usual.
    QTest::newRow("Schluessel mit Leerzeichen zaehlt nicht") << "Tab =100\nZeitko=3" << 0.0 << 0 << 3.0;
    QTest::newRow("nan liest 0") << "Tab=nan\nZeitko=inf" << 0.0 << 0 << 6.0;
}

void TstWkoAltDaten::warmluftofenLeseregeln()
{
    QFETCH(QString, block);
    QFETCH(double, tab);
    QFETCH(int, stutzenForm);
    QFETCH(double, zeitko);

    WarmluftofenDaten w;
    w.lesen(zeilen(block));
    QCOMPARE(w.Tab, tab);
    QCOMPARE(w.StutzenForm, stutzenForm);
    QCOMPARE(w.Zeitko, zeitko);
}

void TstWkoAltDaten::brennstoffIndex_data()
{
    QTest::addColumn<int>("brst");
    QTest::addColumn<int>("index");

    // die feste Brennstoffliste hat 17 Eintraege, 0 bis 16
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("0") << 0 << 0;
    // 17 is the first number past the end of the list and -1 the first below it. Both fall back to
    // entry 0, so the result can be used as an index.
    QTest::newRow("17") << 17 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TstWkoAltDaten::brennstoffIndex()
{
    QFETCH(int, brst);
    QFETCH(int, index);

    // waermeerzeugerBrennstoffIndex() takes no argument and follows the shared project instance,
    // so the number has to be set there. It stays set after the test.
    Projekt::instanz()->waermeerzeuger.Brst = brst;
    QCOMPARE(waermeerzeugerBrennstoffIndex(), index);
}

void TstWkoAltDaten::qkZug_data()
{
    // The parts are separated by "#" and found by position. Counted from 0, Art is part 0, AbmB 2,
    // Hoehe 4, Umlenkungen 5 and ProzentRueck 7.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("abmB");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<int>("umlenkungen");
    QTest::addColumn<double>("prozentRueck");

    // die Hoehe steht vor den Umlenkungen
    QTest::newRow("vollstaendig") << "1#20#25#1.5#1.2#90#30#20" << 1 << 25.0 << 1.2 << 90 << 20.0;
    // Parts missing at the end read 0, so a shortened line is valid: here parts 4 to 7 are absent.
    QTest::newRow("verkuerzt") << "2#18#19#2" << 2 << 19.0 << 0.0 << 0 << 0.0;
    // Parts 8 and 9 are ignored and don't shift the others: Hoehe is still part 4 with the value
    // 4.
    QTest::newRow("ueberzaehlige Teile") << "3#1#2#3#4#5#6#7#8#9" << 3 << 2.0 << 4.0 << 5 << 7.0;
    QTest::newRow("leer") << "" << 0 << 0.0 << 0.0 << 0 << 0.0;
    QTest::newRow("Art mit Punkt") << "1.0#1#2" << 0 << 2.0 << 0.0 << 0 << 0.0;
}

void TstWkoAltDaten::qkZug()
{
    QFETCH(QString, text);
    QFETCH(int, art);
    QFETCH(double, abmB);
    QFETCH(double, hoehe);
    QFETCH(int, umlenkungen);
    QFETCH(double, prozentRueck);

    WKOQKZug zug;
    zug.lesen(text);
    QCOMPARE(zug.Art, art);
    QCOMPARE(zug.AbmB, abmB);
    QCOMPARE(zug.Hoehe, hoehe);
    QCOMPARE(zug.Umlenkungen, umlenkungen);
    QCOMPARE(zug.ProzentRueck, prozentRueck);
}

void TstWkoAltDaten::qkAbschnitt()
{
    // Erwartete Werte aus tests/data/wko_qk_alt.txt abgelesen
    const QStringList block = fixture(QStringLiteral("wko_qk_alt.txt"));
    // Without this check a missing data file would show up as a row of wrong values further down.
    QVERIFY(!block.isEmpty());
    // die unbekannte alte Nummer 9999 faellt mit einer Warnung weg
    QTest::ignoreMessage(QtWarningMsg, "Die Umsetzung von Nix:5:9999 ist fehlgeschlagen!");
    WKOQKDaten qk;
    Heizgasrohr rohr1 = Heizgasrohr::vorgabeKurz();
    // The old material numbers are converted inside this call, so the expected warning has to be
    // registered before it. The pipe is optional: other tests call lesen() with the lines alone.
    qk.lesen(block, &rohr1);

    QCOMPARE(qk.Zugsystem, 4);
    QCOMPARE(qk.AnzahlZuege, 2);
    QCOMPARE(qk.zuege.size(), 2);
    const WKOQKZug &z0 = qk.zuege.at(0);
    QCOMPARE(z0.Art, 1);
    QCOMPARE(z0.AbmA, 20.0);
    QCOMPARE(z0.AbmB, 20.0);
    QCOMPARE(z0.Laenge, 1.5);
    QCOMPARE(z0.Hoehe, 1.2);
    QCOMPARE(z0.Umlenkungen, 90);
    QCOMPARE(z0.ProzentKachel, 30.0);
    QCOMPARE(z0.ProzentRueck, 20.0);
    const WKOQKZug &z1 = qk.zuege.at(1);
    QCOMPARE(z1.Art, 3);
    QCOMPARE(z1.AbmB, 25.0);
    QCOMPARE(z1.Laenge, 2.0);
    QCOMPARE(z1.Hoehe, 0.0);

    QCOMPARE(qk.StAbmA, 20.0);
    QCOMPARE(qk.StAbmB, 22.0);
    QCOMPARE(qk.StProzentKachel, 30.0);
    QCOMPARE(qk.StProzentRueck, 35.0);
    // WKOBRDaten-Teil samt der Gesamtlaenge, die nur "<WKOQK>" kennt
    QCOMPARE(qk.GesamtLaenge, 3.5);
    QCOMPARE(qk.Mab, 12.5);
    QCOMPARE(qk.Tab, 210.0);
    QCOMPARE(qk.Zeitko, 6.0);
    QCOMPARE(qk.ZuluftTemp, 0.0);
    // alte Baustoffnummer 1 ist heute 5 (data/ini/baustoffe.ini)
    QCOMPARE(qk.AufbauHeizkammer, QStringLiteral("Luft:20:5"));
    QCOMPARE(qk.AufbauKachelwand, QStringLiteral("Schamotte:60:25"));

    // das erste Heizgasrohr aus demselben Block
    QCOMPARE(rohr1.abm1, 0.15);
    QCOMPARE(rohr1.laenge, 0.9);
    QCOMPARE(rohr1.hoehe, 0.3);
    QCOMPARE(rohr1.rauhigkeit, 0.001);
    QVERIFY(rohr1.vorhanden);
    QVERIFY(rohr1.widerstaende.isEmpty());
}

void TstWkoAltDaten::qkZahlDerZuege_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("eintraege");

    // AnzahlZuege keeps the -1 while the list stays empty, so the number can't be taken as the
    // length of zuege.
    QTest::newRow("-1: keine Zuege, Zahl bleibt") << "AnzahlZuege=-1\nZug0=1#2#3" << -1 << 0;
    // The number decides how many flues are read, so a Zug0 line without it has no effect.
    QTest::newRow("fehlt: keine Zuege") << "Zug0=1#2#3" << 0 << 0;
    QTest::newRow("Zeile fehlt: Zug aus Nullen") << "AnzahlZuege=2\nZug0=2#10#10" << 2 << 2;
    // eine verdorbene Zahl darf keinen riesigen Speicher anlegen
    QTest::newRow("riesig: begrenzt") << "AnzahlZuege=2000000000" << WKOQKDaten::maxZuege << WKOQKDaten::maxZuege;
    // This number doesn't fit into an int and reads 0. The 2000000000 above does fit and is
    // therefore cut to maxZuege.
    QTest::newRow("Ueberlauf: 0") << "AnzahlZuege=99999999999" << 0 << 0;
}

void TstWkoAltDaten::qkZahlDerZuege()
{
    QFETCH(QString, block);
    QFETCH(int, anzahl);
    QFETCH(int, eintraege);

    WKOQKDaten qk;
    qk.zuege.append(WKOQKZug());   // Reste eines frueheren Lesens
    qk.lesen(zeilen(block));
    QCOMPARE(qk.AnzahlZuege, anzahl);
    QCOMPARE(qk.zuege.size(), eintraege);
    if (eintraege == 2) {
        QCOMPARE(qk.zuege.at(0).Art, 2);
        QCOMPARE(qk.zuege.at(1).Art, 0);
        QCOMPARE(qk.zuege.at(1).AbmA, 0.0);
    }
}

void TstWkoAltDaten::qkAufbauten_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("heizkammer");

    // The presence of AufbauHeizkammer1 decides, not its content: though empty, it wins over the
    // filled old key.
    QTest::newRow("neuer Schluessel leer") << "AufbauHeizkammer1=\nAufbauHeizkammer=Luft:20:1" << "";
    // Text under the new key is taken over unchanged, material number 1 included. Under the old
    // numbering in qkAbschnitt() a 1 becomes 5.
    QTest::newRow("neuer Schluessel") << "AufbauHeizkammer1=Luft:20:1" << "Luft:20:1";
    QTest::newRow("keiner von beiden") << "Zugsystem=1" << "";
}

void TstWkoAltDaten::qkAufbauten()
{
    QFETCH(QString, block);
    QFETCH(QString, heizkammer);

    WKOQKDaten qk;
    qk.lesen(zeilen(block));
    QCOMPARE(qk.AufbauHeizkammer, heizkammer);
    // No row has a key for the tiled wall, so its layers end up empty too and the preset text is
    // gone.
    QCOMPARE(qk.AufbauKachelwand, QString());
}

void TstWkoAltDaten::qkKopie()
{
    // An ignored message counts for one occurrence in the running test, so it is registered again
    // here. If the warning failed to come, the test would fail.
    QTest::ignoreMessage(QtWarningMsg, "Die Umsetzung von Nix:5:9999 ist fehlgeschlagen!");
    WKOQKDaten qk;
    qk.lesen(fixture(QStringLiteral("wko_qk_alt.txt")));
    WKOQKDaten kopie = qk;
    // One change goes into a list entry and one into a plain field, so the source would reveal
    // sharing in either place.
    kopie.zuege[0].AbmA = 99.0;
    kopie.Zeitko = 3.0;
    QCOMPARE(qk.zuege.at(0).AbmA, 20.0);
    QCOMPARE(qk.Zeitko, 6.0);
    QCOMPARE(kopie.zuege.at(1).AbmB, 25.0);
}

void TstWkoAltDaten::brLeseregeln()
{
    WKOBRDaten br;
    // 4 differs from the 7 in the block, so a reader that took up the key would be noticed.
    br.GesamtLaenge = 4.0;
    br.lesen(zeilen(QStringLiteral("Mab=9.5\nStutzenForm=2\nZuluftTemp=80\nWLuft=1.1\nZeitko=0\nGesamtLaenge=7")));
    QCOMPARE(br.Mab, 9.5);
    QCOMPARE(br.StutzenForm, 2);
    QCOMPARE(br.ZuluftTemp, 80.0);
    QCOMPARE(br.WLuft, 1.1);
    QCOMPARE(br.Zeitko, 6.0);
    // fehlende Schluessel lesen 0
    QCOMPARE(br.Tab, 0.0);
    QCOMPARE(br.StutzenAbm1, 0.0);
    QCOMPARE(br.UmluftTemp, 0.0);
    // "<WKOBR>" traegt keine Gesamtlaenge
    QCOMPARE(br.GesamtLaenge, 4.0);
}

void TstWkoAltDaten::brOhneRohrwerte()
{
    // Ein "<WKOBR>"-Block ohne Rohrschluessel macht Rohr 1 zu einem nicht
    // vorhandenen Rohr mit Nullmassen und Rauhigkeit 0.001.
    Heizgasrohr rohr1 = Heizgasrohr::vorgabeKurz();
    WKOBRDaten br;
    br.lesen(zeilen(QStringLiteral("Mab=9.5\nTab=170")), &rohr1);
    // The pipe is overwritten even though the block says nothing about it; with pipe values, as in
    // qkAbschnitt(), vorhanden is true.
    QVERIFY(!rohr1.vorhanden);
    QCOMPARE(rohr1.abm1, 0.0);
    QCOMPARE(rohr1.laenge, 0.0);
    QCOMPARE(rohr1.rauhigkeit, 0.001);
    QVERIFY(rohr1.widerstaende.isEmpty());
}

void TstWkoAltDaten::frOhneRaeume()
{
    WKORaumModel heizkammer;
    heizkammer.ZuluftTemp = 60.0;
    heizkammer.neuerRaum();
    WKOFRDaten fr;
    // The block has ZuluftTemp=90 but no AnzahlRaume, so the chamber keeps its 60 and both rooms,
    // the one it starts with and the added one.
    fr.lesen(zeilen(QStringLiteral("Zugsystem=7\nStutzenAbm1=0.16\nZuluftTemp=90")), &heizkammer);
    QCOMPARE(fr.Zugsystem, 7);
    QCOMPARE(fr.StutzenAbm1, 0.16);
    QCOMPARE(fr.Tab, 0.0);
    QCOMPARE(heizkammer.ZuluftTemp, 60.0);
    QCOMPARE(heizkammer.raeume.size(), 2);
}

void TstWkoAltDaten::frMitRaeumen()
{
    // Mit "AnzahlRaume" (auch 0) fuellen dieselben Zeilen die Heizkammer:
    // die Raeume werden ersetzt, fehlende Werte lesen 0.
    WKORaumModel heizkammer;
    heizkammer.neuerRaum();
    WKOFRDaten fr;
    fr.lesen(zeilen(QStringLiteral("Zugsystem=2\nAnzahlRaume=0\nUmluftTemp=18")), &heizkammer);
    QCOMPARE(fr.Zugsystem, 2);
    QVERIFY(heizkammer.raeume.isEmpty());
    QCOMPARE(heizkammer.UmluftTemp, 18.0);
    QCOMPARE(heizkammer.ZuluftTemp, 0.0);
    QCOMPARE(heizkammer.Auswahl, 0);

    // "100<1" joins the share and its lock flag. There is no Auswahl key, so the selection is
    // derived: one room with a wall area of 1.5 gives 1.
    fr.lesen(zeilen(QStringLiteral("AnzahlRaume=1\nRaum0=Bad#1.5#0#0#0#0#0#100<1#2")), &heizkammer);
    QCOMPARE(heizkammer.raeume.size(), 1);
    QCOMPARE(heizkammer.raeume.at(0).Bezeichnung, QStringLiteral("Bad"));
    QCOMPARE(heizkammer.Auswahl, 1);
}

// Builds a main() without a GUI application. The .moc file has to be included below because the
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TstWkoAltDaten)
#include "tst_wkoaltdaten.moc"
