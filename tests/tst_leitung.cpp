// Abschnitt der Abgasanlage (Leitung, VSAbschnitt): Abschnitt in der
// Projektdatei, abgeleitete Werte, Pruefung und Berichtsplatzhalter.

#include "aufbau/normbaustoff.h"
#include "kern/global.h"
#include "datensaetze/bauart.h"
#include "datensaetze/leitung.h"
#include "datensaetze/schornstein.h"
#include "kern/dateistruktur.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "testumgebung.h"

#include <QFile>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file. A caller has to
// check for that, as rundlauf() does, or it would compare nothing with nothing.
QString datei(const QString &name)
{
    QFile f(testDaten(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Zeilen eines Abschnitts wie die Projektdatei sie uebergibt: ohne Leerzeilen.
QStringList zeilen(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Kurzform fuer Tabellen: "Laenge=3;Hoehe=-3.5"
QStringList kurz(const QString &text)
{
    // The semicolon separates the entries, so no value in such a short form may contain one. A
    // layer list with several layers does, which is why platzhalterBauart() sets it by hand.
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

Widerstand widerstand(const QString &name, double zeta)
{
    Widerstand w;
    w.Index = 1000;
    w.Bezeichnung = name;
    w.Wert = zeta;
    return w;
}

} // namespace

// Each test builds its own Leitung, mostly by passing key lines to lesen(), and checks either the
// fields, the text from schreiben() or the replaced placeholders. Some results also depend on the
// shared Projekt::instanz(), on the material catalogue set up in initTestCase() and on the Bauart
// catalogue; init() puts the project back before each run.
class TstLeitung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void neuerVSAbschnittSchreiben();
    void zahlenMitSechsStellen();
    void rundlauf();
    void schluesseltabelle();
    void fehlendeSchluessel();
    void unlesbareWerte_data();
    void unlesbareWerte();
    void alteWange();
    void alteAnteile_data();
    void alteAnteile();
    void zeilenumbruchImText();
    void einzelwiderstaendeAuswahl_data();
    void einzelwiderstaendeAuswahl();

    void pruefen_data();
    void pruefen();
    void summeZeta();
    void rauhigkeit_data();
    void rauhigkeit();
    void rauhigkeitIndex();
    void wertRauhigkeitInnenA();
    void dickeEinzelschichten();
    void innenrohrPasstNicht_data();
    void innenrohrPasstNicht();
    void eigeneWandAelterDateien();

    void neueAbschnitteMitBauart_data();
    void neueAbschnitteMitBauart();
    void vorgabenNurFuerNeueAbschnitte();

    void platzhalterBauart_data();
    void platzhalterBauart();
    void platzhalterQuerschnittHosen_data();
    void platzhalterQuerschnittHosen();
    void platzhalterWiderstaende_data();
    void platzhalterWiderstaende();
    void platzhalterAnteile_data();
    void platzhalterAnteile();
    void platzhalterAufstellraumSchwelle();
    void platzhalterEingabe();
    void platzhalterVorBerechnung();
    void platzhalterErgebnisse();

    void cleanupTestCase();

private:
    // As a member it is constructed together with the test object, before initTestCase() runs, and
    // it lasts until after cleanupTestCase().
    TestUmgebung umgebung;
    // Owned by this class: created in initTestCase(), registered as the shared instance and
    // deleted in cleanupTestCase().
    BaustoffKatalog *baustoffe = nullptr;
};

void TstLeitung::initTestCase()
{
    global = new Global;
    // Set once before the first test. The Bauart numbers and names that later tests expect, such
    // as 1 for Mauerwerk and 2 for Stahlrohr, belong to this test folder, so changing its contents
    // means changing those expectations too.
    global->RIniDir = testDaten("leitung_bauart");

    // Baustoffe nur fuer die Rauigkeit der innersten Schicht.
    baustoffe = new BaustoffKatalog(QString(), QString());
    // Three materials are enough for rauhigkeitIndex(): two with different roughness numbers, 2
    // and 5, so that a mix-up of the layers shows, and one with -1, which stands for no entry.
    // Their keys 20, 21 and 22 are the third field in the layer texts of that test.
    NormBaustoff putz;
    putz.Index = 20;
    putz.Bezeichnung = QStringLiteral("Putz");
    putz.Rauhigkeit = 2;
    baustoffe->baustoffe.insert(putz.Index, putz);
    NormBaustoff schamotte;
    schamotte.Index = 21;
    schamotte.Bezeichnung = QStringLiteral("Schamotte");
    schamotte.Rauhigkeit = 5;
    baustoffe->baustoffe.insert(schamotte.Index, schamotte);
    NormBaustoff ohne;
    ohne.Index = 22;
    ohne.Bezeichnung = QStringLiteral("Ohne Rauigkeit");
    ohne.Rauhigkeit = -1;
    baustoffe->baustoffe.insert(ohne.Index, ohne);
    // The catalogue is registered only after it has been filled, so whoever asks for the shared
    // instance finds the three materials in it.
    BaustoffKatalog::setzeInstanz(baustoffe);
}

void TstLeitung::cleanupTestCase()
{
    // The shared pointer is cleared before the object is deleted. In the other order it would
    // point to freed memory for a moment.
    BaustoffKatalog::setzeInstanz(nullptr);
    delete baustoffe;
}

void TstLeitung::init()
{
    // Qt Test calls init() before each test function and before each data row. Tests change the
    // chimney's Bauart, the number of sections and other values in the shared project; without
    // this reset one row would influence the next.
    Projekt::instanz()->zuruecksetzen();
}

// --------------------------------------------------------- Projektdatei

void TstLeitung::neuerVSAbschnittSchreiben()
{
    // Reihenfolge der Schluessel und Werte eines neuen Verbindungsstuecks:
    // rundes Rohr 150 mm, 2 mm Wand, Zunge wie Schachtwand.
    const QString erwartet = QStringLiteral(
        "Bauart=0\nForm=0\nSeite1=0.15\nSeite2=0\nDh=0\nDhA=0\nLaenge=0\nHoehe=0\n"
        "Rauhigkeit=0\nWRauhigkeit=0\nWdW=0\nMantelDicke=0.002\nUebergang=0\n"
        "AnteileFrei=0\nAnteileKalt=0\nAnteileWarm=0\nAnteileProzent=0\nZetaAnzahl=0\n"
        "istEinzelSchichten=0\nEinzelSchichten=\nistSystem=0\nHersteller=\nTyp=\n"
        "FormInnenA=0\nSeite1InnenA=0\nSeite2InnenA=0\nRauhigkeitInnenA=0\n"
        "WRauhigkeitInnenA=0\nZwischenLaenge=0\nisFormChanged=0\nisRauigkeitChanged=0\n"
        "istInnenSystem=0\nistWdWZungeGleichSchacht=1\nistSystemInLuftSchacht=0\n");
    const VSAbschnitt vs;
    // The whole text is compared, so the order of the keys counts as well as their values. A new
    // key in schreiben() has to be added here and to the line count of 34 in
    // zeilenumbruchImText().
    QCOMPARE(vs.schreiben(), erwartet);
    QCOMPARE(int(vs.art), int(Leitung::ArtVerbindungsstueck));
}

void TstLeitung::zahlenMitSechsStellen()
{
    Leitung l;
    // Numbers are written with six significant digits, not six decimals: 0.1234567 becomes
    // 0.123457 and 1234567 becomes 1.23457e+06, while 0.00015 needs no exponent. What goes beyond
    // that is lost when a project is saved.
    l.Seite1 = 0.1234567;
    l.Laenge = 1234567.0;
    l.WRauhigkeit = 0.00015;
    const QString s = l.schreiben();
    // The line break in front of the key belongs to the search. Without it, Laenge would also
    // match at the end of ZwischenLaenge, and Rauhigkeit at the end of WRauhigkeit.
    QVERIFY(s.contains(QLatin1String("\nSeite1=0.123457\n")));
    QVERIFY(s.contains(QLatin1String("\nLaenge=1.23457e+06\n")));
    QVERIFY(s.contains(QLatin1String("\nWRauhigkeit=0.00015\n")));
}

void TstLeitung::rundlauf()
{
    const QString text = datei("leitung_abschnitt.txt");
    // datei() returns an empty text if the file is missing. The check stops the test here with a
    // clear cause rather than at the comparison of the written text.
    QVERIFY(!text.isEmpty());

    Leitung l;
    // These five values are not part of the section text: the kind, the number, the message, the
    // share in the installation room and the mark for a given roughness. They are set to unusual
    // values so that it shows if lesen() touches them.
    l.art = Leitung::ArtLASSenkrecht;
    l.nummer = 2;
    l.fehlerText = QStringLiteral("alt\n");
    l.anteilAufstellraum = 0.7;
    l.rauhigkeitVorgegeben = true;
    // Ergebnisse einer frueheren Berechnung
    l.zetaUebergang = 0.4;
    // Leftovers of an earlier calculation, each different from its reset value. lesen() must clear
    // them, because results of the old input next to newly read input would look like a valid
    // calculation.
    l.Flaeche = 0.03;
    l.tub = 3.0f;
    l.tuh = 4.0f;
    l.AlphaAussen = 8.0;
    l.gas[Leitung::FallKaltluft].t_aus = 99.0;
    l.gas[Leitung::FallDruck].brennstoff = 12;
    l.tud[1] = 5.0;
    // druck() returns a reference to the entry for one kind of pressure and one case, so it can
    // stand on the left of an assignment. The same call reads the value back further down.
    l.druck(Leitung::DruckPR, 1) = 6.0;

    QCOMPARE(l.lesen(zeilen(text)), 0);
    // Reading and writing again must give the file text exactly. This holds only because the file
    // already has the key order and the number format of schreiben(); an edited test file has to
    // keep to both.
    QCOMPARE(l.schreiben(), text);

    QCOMPARE(l.einzelWiderstaende.count(), 2);
    QCOMPARE(l.einzelWiderstaende.at(1).Bezeichnung, QStringLiteral("Eigener Widerstand"));
    QCOMPARE(l.Hersteller, QStringLiteral("Muster & Söhne"));
    QCOMPARE(l.istWdWZungeGleichSchacht, false);

    // Nach dem Lesen: Ergebnisse zurueckgesetzt, Rest unberuehrt.
    QCOMPARE(l.zetaUebergang, 0.0);
    QCOMPARE(l.Flaeche, 0.0);
    // Resetting does not mean zero for these two: tub goes back to 15 and tuh to 20. The report
    // before a calculation shows the same values, see platzhalterVorBerechnung().
    QCOMPARE(l.tub, 15.0f);
    QCOMPARE(l.tuh, 20.0f);
    QCOMPARE(l.AlphaAussen, 0.0);
    QCOMPARE(l.gas[Leitung::FallKaltluft].t_aus, 0.0);
    QCOMPARE(l.gas[Leitung::FallDruck].brennstoff, 0);
    QCOMPARE(l.tud[1], 0.0);
    QCOMPARE(l.druck(Leitung::DruckPR, 1), 0.0);
    QCOMPARE(int(l.art), int(Leitung::ArtLASSenkrecht));
    QCOMPARE(l.nummer, 2);
    QCOMPARE(l.fehlerText, QStringLiteral("alt\n"));
    QCOMPARE(l.anteilAufstellraum, 0.7);
    QCOMPARE(l.rauhigkeitVorgegeben, true);
    QCOMPARE(l.Dh, 0.222222);   // gespeichert, kein Ergebnis

    // Eine Kopie traegt alles mit, Ergebnisse eingeschlossen.
    l.gas[Leitung::FallTemperatur].t_mitt = 77.0;
    l.druck(Leitung::DruckPG, 0) = 1.5;
    // The copy is made after two results have been set again, so equal text alone is not enough:
    // schreiben() leaves results out, and they are compared one by one.
    const Leitung kopie = l;
    QCOMPARE(kopie.schreiben(), text);
    QCOMPARE(kopie.gas[Leitung::FallTemperatur].t_mitt, 77.0);
    QCOMPARE(kopie.druck(Leitung::DruckPG, 0), 1.5);
    QCOMPARE(kopie.fehlerText, l.fehlerText);
}

void TstLeitung::schluesseltabelle()
{
    // Schluessel bis zum ersten "=", Wert ohne Leerraum am Rand, spaetere
    // Zeilen gewinnen, Zeilen ohne Schluessel und fremde Schluessel zaehlen nicht.
    Leitung l;
    // The first equals sign ends the key, so the type keeps its own one and becomes A=B, trimmed
    // at both ends. Laenge stands there twice and the later 3 wins. Tests such as pruefen() build
    // on this when they append a changed value to a complete section.
    l.lesen({QStringLiteral("Typ=  A=B  "), QStringLiteral("Laenge=2"), QStringLiteral("Laenge=3"),
             QStringLiteral("=5"), QStringLiteral("Unbekannt=7"), QStringLiteral("ohne Gleichheitszeichen")});
    QCOMPARE(l.Typ, QStringLiteral("A=B"));
    QCOMPARE(l.Laenge, 3.0);
}

void TstLeitung::fehlendeSchluessel()
{
    // The fields first get values that differ from zero and empty. Only so can the test tell
    // whether lesen() resets a missing key or merely leaves the field alone.
    Leitung l;
    l.Bauart = 5;
    l.MantelDicke = 0.3;
    l.istSystem = true;
    l.Hersteller = QStringLiteral("X");
    l.istWdWZungeGleichSchacht = false;
    l.einzelWiderstaende.append(widerstand(QStringLiteral("Bogen"), 0.4));

    l.lesen({QStringLiteral("Form=2")});
    QCOMPARE(l.Form, 2);
    // A missing key counts as zero, false or empty, and not as the value from the constructor.
    // MantelDicke shows the difference: a new connecting piece has 0.002, but without its line the
    // value read is 0.
    QCOMPARE(l.Bauart, 0);
    QCOMPARE(l.MantelDicke, 0.0);
    QCOMPARE(l.istSystem, false);
    QCOMPARE(l.Hersteller, QString());
    QVERIFY(l.einzelWiderstaende.isEmpty());
    // Die Zunge bleibt, wie sie war, solange ihr Schluessel fehlt.
    QCOMPARE(l.istWdWZungeGleichSchacht, false);

    l.lesen({QStringLiteral("istWdWZungeGleichSchacht=1")});
    QCOMPARE(l.istWdWZungeGleichSchacht, true);
}

void TstLeitung::unlesbareWerte_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("seite1");
    QTest::addColumn<int>("bauart");
    QTest::addColumn<bool>("system");

    // Qt's own number conversion accepts nan and inf, so these need a check of their own. One such
    // value in a width would spread through each calculation that uses it; the reader turns it
    // into 0.
    QTest::newRow("nan") << "Seite1=nan" << 0.0 << 0 << false;
    QTest::newRow("inf") << "Seite1=inf" << 0.0 << 0 << false;
    QTest::newRow("-inf") << "Seite1=-inf" << 0.0 << 0 << false;
    QTest::newRow("Dezimalkomma") << "Seite1=0,15" << 0.0 << 0 << false;
    QTest::newRow("Text") << "Seite1=abc" << 0.0 << 0 << false;
    QTest::newRow("Leerraum") << "Seite1= 0.15 " << 0.15 << 0 << false;
    // A whole number is expected here, so 4.0 is rejected and not shortened to 4, and a value too
    // large for an int becomes 0 as well. Bauart 95 passes unchanged.
    QTest::newRow("Bauart mit Nachkomma") << "Bauart=4.0" << 0.0 << 0 << false;
    QTest::newRow("Bauart zu gross") << "Bauart=99999999999" << 0.0 << 0 << false;
    QTest::newRow("Bauart 95") << "Bauart=95" << 0.0 << 95 << false;
    // A flag is read as a number and is set when that number is not zero. The word true is no
    // number and gives false, while 2 and -1 both give true.
    QTest::newRow("Kennung true") << "istSystem=true" << 0.0 << 0 << false;
    QTest::newRow("Kennung 2") << "istSystem=2" << 0.0 << 0 << true;
    QTest::newRow("Kennung -1") << "istSystem=-1" << 0.0 << 0 << true;
}

void TstLeitung::unlesbareWerte()
{
    QFETCH(QString, zeile);
    QFETCH(double, seite1);
    QFETCH(int, bauart);
    QFETCH(bool, system);

    Leitung l;
    // The starting values match none of the expected results for the two numbers, so a 0
    // afterwards really comes from lesen(). Each row passes a single line, and the two fields it
    // does not name must fall back to zero or false.
    l.Seite1 = 9.0;
    l.Bauart = 9;
    l.istSystem = true;
    l.lesen({zeile});
    QCOMPARE(l.Seite1, seite1);
    QCOMPARE(l.Bauart, bauart);
    QCOMPARE(l.istSystem, system);
}

void TstLeitung::alteWange()
{
    Leitung l;
    // When the older key Wange is present, it decides the thickness. It wins although MantelDicke
    // stands after it, so the usual rule that the later line counts applies only to lines with the
    // same key.
    l.lesen(kurz("Wange=0.05;MantelDicke=0.1"));
    QCOMPARE(l.MantelDicke, 0.05);
}

void TstLeitung::alteAnteile_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<bool>("prozent");
    QTest::addColumn<double>("frei");
    QTest::addColumn<double>("kalt");
    QTest::addColumn<double>("warm");

    // 1 m von 4 m sind 25 %.
    QTest::newRow("Prozent, Meter ergaenzen")
        << "Laenge=4;AnteileFrei=0;AnteileKalt=25;AnteileFreiM=1" << true << 25.0 << 25.0 << 0.0;
    // With metre values alone the shares are taken as metres, and the percent mark is ignored even
    // though it is set to 1 in the same text.
    QTest::newRow("nur Meter")
        << "AnteileFreiM=1;AnteileKaltM=2;AnteileWarmM=0;AnteileProzent=1" << false << 1.0 << 2.0 << 0.0;
    // Without a length there is nothing to divide by. The metre value is then dropped and the
    // share stays 0, rather than becoming infinite; the 25 % that were given remain.
    QTest::newRow("Prozent ohne Laenge")
        << "Laenge=0;AnteileKalt=25;AnteileFreiM=1" << true << 0.0 << 25.0 << 0.0;
    // Without any of the older metre keys the mark AnteileProzent alone decides the unit, and the
    // value is taken over as it stands.
    QTest::newRow("heutiges Format")
        << "Laenge=4;AnteileFrei=30;AnteileProzent=1" << true << 30.0 << 0.0 << 0.0;
}

void TstLeitung::alteAnteile()
{
    QFETCH(QString, koerper);
    QFETCH(bool, prozent);
    QFETCH(double, frei);
    QFETCH(double, kalt);
    QFETCH(double, warm);

    Leitung l;
    l.lesen(kurz(koerper));
    QCOMPARE(l.AnteileProzent, prozent);
    QCOMPARE(l.AnteileFrei, frei);
    QCOMPARE(l.AnteileKalt, kalt);
    QCOMPARE(l.AnteileWarm, warm);
}

void TstLeitung::zeilenumbruchImText()
{
    // Ein Zeilenumbruch im Typ darf keine weiteren Schluessel oder ein
    // Abschnittsende in die Datei schreiben.
    Leitung l;
    l.Typ = QStringLiteral("LAS\n</VS0>\nBauart=5");
    l.Hersteller = QStringLiteral("A\r\nB");
    const QString s = l.schreiben();
    // There are 34 keys when no single resistances are present, one line each. A line break that
    // slipped through from a text value would raise the count.
    QCOMPARE(s.count(QLatin1Char('\n')), 34);
    QVERIFY(!s.contains(QLatin1String("\n</VS0>")));

    Leitung gelesen;
    gelesen.lesen(zeilen(s));
    QCOMPARE(gelesen.Bauart, 0);
    // Each line break character becomes one space. The section end and the Bauart line hidden in
    // the type stay part of the text, and Bauart itself remains 0. In the maker, carriage return
    // and line feed are two characters and leave two spaces.
    QCOMPARE(gelesen.Typ, QStringLiteral("LAS </VS0> Bauart=5"));
    QCOMPARE(gelesen.Hersteller, QStringLiteral("A  B"));
}

void TstLeitung::einzelwiderstaendeAuswahl_data()
{
    // Zeilen "Zeta<n>=1000#<Name>#0.1": gelesen werden die maxAnzahl (1000)
    // kleinsten Nummern, jede einmal mit ihrer letzten Zeile, in der Folge
    // der Nummern, davon so viele, wie "ZetaAnzahl" nennt
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QStringList>("namen");   // "Stelle=Name"
    const auto zeta = [](int nr, const QString &name) {
        return QStringLiteral("Zeta%1=1000#%2#0.1").arg(nr).arg(name);
    };
    // Zeta01 is not taken as number 1: a leading zero makes the key a foreign one, and its line is
    // skipped. The four others are sorted by number, so 1, 3, 5, 9 end up at positions 0 to 3.
    QTest::newRow("durcheinander, ohne Anzahl")
        << QStringList{zeta(5, "e"), zeta(3, "c"), QStringLiteral("Zeta01=1000#keine#0.1"), zeta(9, "i"), zeta(1, "a")}
        << 4 << QStringList{"0=a", "1=c", "2=e", "3=i"};
    // Sorting comes before the count is applied. With a count of 2 the entries 1 and 3 remain,
    // although number 5 is the first in the text, and it does not matter that the count itself
    // comes only after that line.
    QTest::newRow("durcheinander, Anzahl 2")
        << QStringList{zeta(5, "e"), QStringLiteral("ZetaAnzahl=2"), zeta(3, "c"), zeta(9, "i"), zeta(1, "a")} << 2
        << QStringList{"0=a", "1=c"};
    QTest::newRow("doppelt: die letzte Zeile")
        << QStringList{zeta(1, "a"), zeta(0, "x"), zeta(1, "b"), zeta(0, "y"), zeta(1, "c")} << 2
        << QStringList{"0=y", "1=c"};
    QTest::newRow("weit auseinander")
        << QStringList{zeta(1200, "m"), zeta(5, "e"), zeta(900, "n"), zeta(1200, "o"), zeta(70000, "p")} << 4
        << QStringList{"0=e", "1=n", "2=o", "3=p"};
    // mehr als 1000 Nummern unter 1000 und darueber: 0 bis 999
    QStringList voll;
    // Numbers 1100 down to 0 are 1101 entries, 101 more than fit. The smallest come last, so a
    // reader that stopped after the first 1000 lines would keep the wrong ones. Number 7 appears
    // once more at the end and must replace the earlier line without using up a second place.
    for (int nr = 1100; nr >= 0; --nr)
        voll << zeta(nr, QStringLiteral("z%1").arg(nr));
    voll << zeta(7, "spaeter") << zeta(5000, "hinten");
    QTest::newRow("ueber 1000 Nummern") << voll << 1000
                                        << QStringList{"0=z0", "7=spaeter", "8=z8", "999=z999"};
    // unter 1000 nur zwei: dazu die 998 kleinsten darueber (1000 bis 1997),
    // auch wenn sie absteigend stehen und eine spaeter noch einmal
    QStringList oben;
    for (int nr = 3000; nr >= 1000; --nr)
        oben << zeta(nr, QStringLiteral("z%1").arg(nr));
    oben << zeta(3, "z3") << zeta(1500, "wieder") << zeta(2500, "zu weit") << zeta(0, "z0");
    // Numbers 0 and 3 take the first two places, and 998 more are filled from 1000 upwards, the
    // last being 1997. Number 1500 therefore stands at 2 + 500 = 502 and shows its later name,
    // while 2500 is beyond the limit even with its second line.
    QTest::newRow("Nummern ueber 1000 fuellen auf")
        << oben << 1000
        << QStringList{"0=z0", "1=z3", "2=z1000", "502=wieder", "999=z1997"};
}

// Welche Zeilen eine Leitung nimmt, haengt nicht davon ab, wie viele es
// sind und wie sie stehen; aus einer Datei gelesen dieselben wie aus allen
// Zeilen ihres Abschnitts.
void TstLeitung::einzelwiderstaendeAuswahl()
{
    QFETCH(QStringList, zeilen);
    QFETCH(int, anzahl);
    QFETCH(QStringList, namen);
    Leitung l;
    l.lesen(QStringList{QStringLiteral("Laenge=1")} + zeilen);
    QCOMPARE(l.einzelWiderstaende.count(), anzahl);
    // Each name entry is a position and a text joined by an equals sign. Only chosen positions are
    // compared, mainly the ones at the edges; the count above covers the total.
    for (const QString &n : namen)
        QCOMPARE(l.einzelWiderstaende.at(n.section(QLatin1Char('='), 0, 0).toInt()).Bezeichnung,
                 n.section(QLatin1Char('='), 1));

    // im Verbindungsstueck eines Beispiels (statt seiner Anzahl und seines Bogens)
    bool ok = false;
    QString text = leseTextDatei(beispielDatei("kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok);
    const int vs = text.indexOf(QLatin1String("<VS0>\n"));
    const int von = text.indexOf(QLatin1String("ZetaAnzahl=1\nZeta0="), vs);
    // If the sample file no longer had this passage, the replacement would change nothing or the
    // wrong place. The check makes the test fail here, before the text is altered.
    QVERIFY(vs >= 0 && von > vs);
    // The inner search finds the end of the count line, the outer one the end of the resistance
    // line after it. Adding 1 moves past that line break, so exactly these two lines are replaced
    // and the following key starts cleanly on its own line.
    const int bis = text.indexOf(QLatin1Char('\n'), text.indexOf(QLatin1Char('\n'), von) + 1) + 1;
    text.replace(von, bis - von, zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Leitung alle;
    // Two ways must lead to the same list: here one Leitung gets the lines of the section
    // directly, below a project reads the whole file text. If the project selects lines on its
    // own, it has to follow the same rules as lesen().
    alle.lesen(Dateistruktur(text).zeilen(QStringLiteral("VS0")));
    Projekt p;
    p.lesenText(text);
    QCOMPARE(p.vsAbschnitte.value(0).einzelWiderstaende.count(), alle.einzelWiderstaende.count());
    QVERIFY(p.vsAbschnitte.value(0).einzelWiderstaende == alle.einzelWiderstaende);
}

// --------------------------------------------------------- Pruefung, abgeleitete Werte

void TstLeitung::pruefen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("schBauart");
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<double>("aufstellraum");
    QTest::addColumn<QString>("meldungen");

    // Ein vollstaendiges Verbindungsstueck; jede Zeile aendert es.
    const QString masse = QStringLiteral("Seite1=0.15;MantelDicke=0.002;Laenge=3;Hoehe=1;");
    // The rows append their change to this text. That works because a later line with the same key
    // replaces the earlier one: with Laenge=0 at the end, the length of 3 in front no longer
    // counts.
    const QString gut = QStringLiteral("Bauart=2;") + masse;

    QTest::newRow("vollstaendig") << 1 << 0 << gut << 0.0 << "";
    // The height may be negative, and its amount is what is compared with the length: 3.5 against
    // 3 is reported, 3 against 3 is not.
    QTest::newRow("Hoehe ueber Laenge") << 1 << 0 << gut + "Hoehe=-3.5" << 0.0
                                        << "die wirksame Höhe ist größer als die gestreckte Länge\n";
    QTest::newRow("Hoehe gleich Laenge") << 1 << 0 << gut + "Hoehe=-3" << 0.0 << "";
    // Without a length only the missing length is reported. The height of 5 is greater than 0 too,
    // but a second message would only repeat the same cause.
    QTest::newRow("Laenge fehlt") << 1 << 0 << gut + "Laenge=0;Hoehe=5" << 0.0
                                  << "die gestreckte Länge fehlt\n";
    // A small excess is tolerated so that rounded entries do not raise a message: 3.00005 m
    // against 3 m passes, 3.001 m does not. The share in the installation room is added to the sum
    // as well, as the row with 1 + 1 + 1.001 shows.
    QTest::newRow("Meter knapp ueber Laenge") << 1 << 0 << gut + "AnteileFrei=1;AnteileKalt=1;AnteileWarm=1.00005"
                                              << 0.0 << "";
    QTest::newRow("Meter ueber Laenge") << 1 << 0 << gut + "AnteileFrei=1;AnteileKalt=1;AnteileWarm=1.001"
                                        << 0.0 << "die Summe der Anteile ist größer als die gestreckte Länge\n";
    QTest::newRow("Aufstellraum zaehlt mit") << 1 << 0 << gut + "AnteileFrei=1;AnteileKalt=1" << 1.001
                                             << "die Summe der Anteile ist größer als die gestreckte Länge\n";
    QTest::newRow("Prozent genau 100") << 1 << 0
                                       << gut + "AnteileProzent=1;AnteileFrei=50;AnteileKalt=25;AnteileWarm=25"
                                       << 0.0 << "";
    QTest::newRow("Prozent ueber 100") << 1 << 0
                                       << gut + "AnteileProzent=1;AnteileFrei=50;AnteileKalt=25;AnteileWarm=25.1"
                                       << 0.0 << "die Summe der Anteile ist größer als 100 %\n";
    // Form 0 is round and needs only the first width. Form 2 is rectangular, so a second width of
    // 0 counts as missing there.
    QTest::newRow("rund ohne Weite 2") << 1 << 0 << gut + "Form=0;Seite2=0" << 0.0 << "";
    QTest::newRow("rechteckig ohne Weite 2") << 1 << 0 << gut + "Form=2;Seite2=0" << 0.0
                                             << "die lichte Weite 2 fehlt\n";
    QTest::newRow("Weite 1 fehlt") << 1 << 0 << gut + "Seite1=0" << 0.0 << "die lichte Weite 1 fehlt\n";
    QTest::newRow("Manteldicke fehlt") << 1 << 0 << gut + "MantelDicke=0" << 0.0 << "die Manteldicke fehlt\n";
    QTest::newRow("System ohne Typ") << 1 << 0 << gut + "istSystem=1;Hersteller=X" << 0.0
                                     << "Auswahl aus der Datenbank fehlerhaft\n";
    QTest::newRow("Schichten leer") << 1 << 0 << gut + "istEinzelSchichten=1" << 0.0
                                    << "Auswahl Einzelschichten fehlerhaft\n";
    // Ohne Bauart haette die Rechnung nur den Widerstand des Konstruktors
    // (Schornsteinabschnitt 0,65); eine aeltere Datei ohne Zeile "Bauart"
    // (oder mit "Wange") gibt ihren Widerstand als Wand an.
    QTest::newRow("Bauart fehlt") << 0 << 0 << gut + "Bauart=0;WdW=0.65" << 0.0 << "die Bauart fehlt\n";
    // Dasselbe am Verbindungsstueck: sonst rechnete kaminofen_edelstahl.zef
    // mit einer Wand, die niemand gewaehlt hat, statt mit dem Stahlrohr
    QTest::newRow("Verbindungsstueck ohne Bauart") << 1 << 0 << gut + "Bauart=0;WdW=0.65" << 0.0
                                                   << "die Bauart fehlt\n";
    // Bauart 0 is accepted when the wall comes from layers. Only one layer is given, because a
    // semicolon between layers would be split by kurz().
    QTest::newRow("Bauart 0 mit Schichten") << 0 << 0 << gut + "Bauart=0;istEinzelSchichten=1;EinzelSchichten=Putz:10:20"
                                            << 0.0 << "";
    // This text has no Bauart line at all, and that is what marks the older format, so the
    // resistance counts as the wall. With an explicit Bauart=0 and the same resistance, as in a
    // row above, the Bauart is reported missing.
    QTest::newRow("aeltere Datei, eigene Wand") << 0 << 0 << masse + "WdW=0.65" << 0.0 << "";
    QTest::newRow("aeltere Datei mit Wange") << 0 << 0 << gut + "Bauart=0;Wange=0.1;WdW=0.3" << 0.0 << "";
    QTest::newRow("aeltere Datei ohne Widerstand") << 0 << 0 << masse << 0.0 << "die Bauart fehlt\n";
    // The messages come in a fixed order, one per line, and the first does not stop the rest. A
    // missing Bauart is not added here, since the wall is meant to come from a system or from
    // layers.
    QTest::newRow("Reihenfolge") << 1 << 0 << "Form=3;istSystem=1;istEinzelSchichten=1" << 0.0
                                 << "Auswahl aus der Datenbank fehlerhaft\nAuswahl Einzelschichten fehlerhaft\n"
                                    "die Manteldicke fehlt\ndie lichte Weite 1 fehlt\ndie lichte Weite 2 fehlt\n"
                                    "die gestreckte Länge fehlt\n";
    // Luft-Abgas-Schaechte: keine Laengen und Anteile; Wand und System nur,
    // wenn die Teile nicht nebeneinander bzw. getrennt liegen.
    QTest::newRow("LAS senkrecht nebenliegend") << 4 << 4 << "Seite1=0.2;istSystem=1" << 0.0 << "";
    QTest::newRow("LAS senkrecht nebenliegend 5") << 4 << 5 << "Seite1=0.2" << 0.0 << "";
    // For a vertical air and flue shaft the chimney's Bauart decides whether the wall is checked:
    // with 2 it is, with 4 or 5 it is not. The missing length is reported in neither case.
    QTest::newRow("LAS senkrecht konzentrisch") << 4 << 2 << "Bauart=2;Seite1=0.2" << 0.0 << "die Manteldicke fehlt\n";
    QTest::newRow("LAS waagerecht getrennt 2") << 5 << 2 << "Seite1=0.2" << 0.0 << "";
    QTest::newRow("LAS waagerecht getrennt 4") << 5 << 4 << "Seite1=0.2" << 0.0 << "";
    QTest::newRow("LAS waagerecht konzentrisch") << 5 << 5 << "Bauart=2;Seite1=0.2" << 0.0 << "die Manteldicke fehlt\n";
    // The exception for Bauart 4 depends on the kind of section as well. An ordinary chimney
    // section with the same number needs both its wall thickness and its length.
    QTest::newRow("Schornstein Bauart 4") << 0 << 4 << "Bauart=2;Seite1=0.2" << 0.0
                                          << "die Manteldicke fehlt\ndie gestreckte Länge fehlt\n";
}

void TstLeitung::pruefen()
{
    QFETCH(int, art);
    QFETCH(int, schBauart);
    QFETCH(QString, koerper);
    QFETCH(double, aufstellraum);
    QFETCH(QString, meldungen);

    // pruefen() takes the chimney's Bauart from the shared project and not from the section, so it
    // has to be set there first.
    Projekt::instanz()->schornstein.Bauart = schBauart;
    Leitung l;
    l.art = Leitung::ArtDerLeitung(art);
    l.lesen(kurz(koerper));
    // The share in the installation room is not read from the section lines and is therefore set
    // separately. The old message is there to show that pruefen() replaces the text and does not
    // append to it.
    l.anteilAufstellraum = aufstellraum;
    l.fehlerText = QStringLiteral("alte Meldung\n");
    const Leitung vorher = l;

    // die Meldung zuerst: sie sagt, was durchgeht
    const bool fehler = l.pruefen();
    QCOMPARE(l.fehlerText, meldungen);
    QCOMPARE(fehler, !meldungen.isEmpty());
    // Checking must not alter the input. The copy taken before the call is compared as text, so a
    // value that was corrected on the side would be noticed.
    QCOMPARE(l.schreiben(), vorher.schreiben());
}

void TstLeitung::summeZeta()
{
    Leitung l;
    l.einzelWiderstaende.append(widerstand(QStringLiteral("A"), 0.5));
    l.einzelWiderstaende.append(widerstand(QStringLiteral("B"), 1.2));
    l.zetaUebergang = -0.1;   // negativer Uebergang zaehlt nicht
    // 0.5 and 1.2 give 1.7; the -0.1 is treated as 0 and not subtracted. With a transition of 0.3
    // the sum is 2.0, compared with a small tolerance because these decimals have no exact binary
    // form.
    QCOMPARE(l.summeZeta(), 1.7);
    l.zetaUebergang = 0.3;
    QVERIFY(qAbs(l.summeZeta() - 2.0) < 1e-12);
}

void TstLeitung::rauhigkeit_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<bool>("vorgegeben");
    QTest::addColumn<double>("erwartet");

    // Tabellenwerte: 0 Stahl 0.001, 7 Beton 0.003, 8 gemauert 0.005,
    // 9 Flexrohr 0.005 (Standard), 10 Sonulan 0.0002.
    QTest::newRow("VS Tabelle") << 1 << "Rauhigkeit=7" << false << 0.003;
    // For a system the table number is ignored and the stored value 0.0007 is used. The row after
    // it shows the same for a value marked as given, without a system.
    QTest::newRow("VS System") << 1 << "Rauhigkeit=7;istSystem=1;WRauhigkeit=0.0007" << false << 0.0007;
    QTest::newRow("VS vorgegeben") << 1 << "Rauhigkeit=8;WRauhigkeit=0.0004" << true << 0.0004;
    // A connecting piece does not look at the inner pipe: its number 9 would mean 0.005, yet the
    // result stays at 0.001.
    QTest::newRow("VS ohne Innenrohr") << 1 << "Rauhigkeit=0;RauhigkeitInnenA=9" << false << 0.001;
    // Air and flue shafts have two surfaces, and the rougher one counts: of 0.005 and 0.0002 the
    // result is 0.005. With an inner system its own value takes part in the comparison instead of
    // the table value, here 0.007.
    QTest::newRow("LAS Schacht rauer") << 4 << "Rauhigkeit=9;RauhigkeitInnenA=10" << false << 0.005;
    QTest::newRow("LAS Innensystem") << 4 << "Rauhigkeit=9;RauhigkeitInnenA=10;istInnenSystem=1;WRauhigkeitInnenA=0.007"
                                     << false << 0.007;
    QTest::newRow("LAS waagerecht Rohr rauer") << 5 << "Rauhigkeit=0;RauhigkeitInnenA=8" << false << 0.005;
    // Numbers outside the table, too large or negative, give the standard value 0.005 and never
    // read past its ends. The same holds for the number of the inner pipe.
    QTest::newRow("Index zu gross") << 1 << "Rauhigkeit=11" << false << 0.005;
    QTest::newRow("Index negativ") << 1 << "Rauhigkeit=-1" << false << 0.005;
    QTest::newRow("Innenindex zu gross") << 4 << "Rauhigkeit=10;RauhigkeitInnenA=99" << false << 0.005;
}

void TstLeitung::rauhigkeit()
{
    QFETCH(int, art);
    QFETCH(QString, koerper);
    QFETCH(bool, vorgegeben);
    QFETCH(double, erwartet);

    Leitung l;
    l.art = Leitung::ArtDerLeitung(art);
    l.lesen(kurz(koerper));
    // Set after reading, because the mark is not stored in the section text and lesen() does not
    // touch it.
    l.rauhigkeitVorgegeben = vorgegeben;
    QCOMPARE(l.rauhigkeit(), erwartet);
}

void TstLeitung::rauhigkeitIndex()
{
    Leitung l;
    l.Rauhigkeit = 7;
    QCOMPARE(l.rauhigkeitIndex(), 7);
    l.istSystem = true;
    QCOMPARE(l.rauhigkeitIndex(), 9);

    // Aus Schichten: der Baustoff der innersten Schicht, die im
    // Schichtaufbau zuerst steht (innen nach aussen).
    l.istEinzelSchichten = true;
    // From here on both marks are set, for a system and for layers. The layers take precedence, as
    // the next results show; while the layer text is still empty, the standard number 9 is
    // returned.
    QCOMPARE(l.rauhigkeitIndex(), 9);
    // The third field of a layer is the key of its material. Schamotte comes first with key 21 and
    // gives roughness 5; with the order reversed below, Putz decides with 2.
    l.EinzelSchichten = QStringLiteral("Schamotte:50:21;Putz:15:20;");
    QCOMPARE(l.rauhigkeitIndex(), 5);
    l.EinzelSchichten = QStringLiteral("Putz:15:20;Schamotte:50:21");
    QCOMPARE(l.rauhigkeitIndex(), 2);
    // A first layer whose material has -1, or whose key is unknown, leads to the standard number
    // 9. The search does not move on to the Putz behind it, because that layer does not touch the
    // flue gas.
    l.EinzelSchichten = QStringLiteral("Ohne Rauigkeit:10:22;Putz:15:20");
    QCOMPARE(l.rauhigkeitIndex(), 9);
    l.EinzelSchichten = QStringLiteral("Unbekannt:10:4711;Putz:15:20");
    QCOMPARE(l.rauhigkeitIndex(), 9);
}

void TstLeitung::wertRauhigkeitInnenA()
{
    Leitung l;
    l.WRauhigkeit = 0.001;
    l.WRauhigkeitInnenA = 0.0008;
    // Without a system the inner value is ignored, although it is set. With a system it counts
    // only if it is greater than 0; otherwise WRauhigkeit steps in again, so no roughness of 0
    // reaches the calculation.
    QCOMPARE(l.wertRauhigkeitInnenA(), 0.001);
    l.istSystem = true;
    QCOMPARE(l.wertRauhigkeitInnenA(), 0.0008);
    l.WRauhigkeitInnenA = 0.0;
    QCOMPARE(l.wertRauhigkeitInnenA(), 0.001);
}

void TstLeitung::dickeEinzelschichten()
{
    Leitung l;
    l.MantelDicke = 0.3;
    l.EinzelSchichten = QStringLiteral("Ziegel:115:10;Daemmung:40:20");
    QCOMPARE(l.dickeEinzelschichten(), 0.3);   // ohne Schichtkennung unveraendert

    // With the mark set, the call does more than compute: it also stores the sum in MantelDicke
    // and so overwrites the 0.3. Code that needs the earlier thickness has to keep it before
    // calling.
    l.istEinzelSchichten = true;
    QVERIFY(qAbs(l.dickeEinzelschichten() - 0.155) < 1e-12);   // (115 + 40) mm
    QVERIFY(qAbs(l.MantelDicke - 0.155) < 1e-12);

    // A thickness that is no number, or is nan, counts as 0 and does not spoil the sum. Of the
    // three layers only the 40 mm remain, which makes 0.04 m.
    l.EinzelSchichten = QStringLiteral("Ziegel:abc:10;Daemmung:40:20;Luft:nan:3");
    QVERIFY(qAbs(l.dickeEinzelschichten() - 0.04) < 1e-12);

    // With the mark set but no layers, the result is 0 and not the last thickness. pruefen() can
    // then report the empty layers.
    l.EinzelSchichten.clear();
    QCOMPARE(l.dickeEinzelschichten(), 0.0);
    QCOMPARE(l.MantelDicke, 0.0);
}

void TstLeitung::innenrohrPasstNicht_data()
{
    QTest::addColumn<int>("formInnen");
    QTest::addColumn<double>("innen");
    QTest::addColumn<bool>("passtNicht");

    // Schacht rund 0.15 m
    QTest::newRow("rund 0.10") << 0 << 0.10 << false;
    QTest::newRow("rund gleich gross") << 0 << 0.15 << true;
    // A square pipe is measured by its diagonal, since its corners touch the round shaft first. A
    // side of 0.10 gives 0.141 and fits into 0.15, a side of 0.11 gives 0.156 and does not. A pipe
    // of exactly the shaft's size does not fit either.
    QTest::newRow("quadratisch 0.10, Diagonale 0.141") << 1 << 0.10 << false;
    QTest::newRow("quadratisch 0.11, Diagonale 0.156") << 1 << 0.11 << true;
}

void TstLeitung::innenrohrPasstNicht()
{
    QFETCH(int, formInnen);
    QFETCH(double, innen);
    QFETCH(bool, passtNicht);

    Leitung l;
    l.Form = 0;
    l.Seite1 = 0.15;
    l.FormInnenA = formInnen;
    l.Seite1InnenA = innen;
    QCOMPARE(l.innenrohrPasstNicht(), passtNicht);
}

void TstLeitung::eigeneWandAelterDateien()
{
    // Eine aeltere Datei nennt keine Bauart: ihr Widerstand ist die Wand.
    // Gespeichert bleibt das so (ohne Zeile "Bauart"), sonst fehlte beim
    // naechsten Oeffnen die Bauart.
    Leitung alt;
    alt.lesen(kurz("WdW=0.3;MantelDicke=0.1"));
    QVERIFY(alt.hatEigeneWand());
    QVERIFY(!alt.bauartFehlt());
    const QString geschrieben = alt.schreiben();
    // Leaving the line out is what carries the information. If Bauart=0 were written, the next
    // reading would see a newer file with no Bauart chosen, and the resistance of 0.3 would no
    // longer count as a wall.
    QVERIFY2(!geschrieben.contains(QLatin1String("Bauart=")), qPrintable(geschrieben));
    Leitung wieder;
    wieder.lesen(zeilen(geschrieben));
    QVERIFY(wieder.hatEigeneWand());
    QCOMPARE(wieder.WdW, 0.3);
    // Waehlt der Anwender eine Bauart, gilt sie und wird geschrieben.
    wieder.Bauart = 1;
    // The own wall is not a fixed mark that has to be cleared by hand: once a Bauart is set,
    // hatEigeneWand() is false, and the Bauart line is written again as the first line.
    QVERIFY(!wieder.hatEigeneWand());
    QVERIFY(wieder.schreiben().startsWith(QLatin1String("Bauart=1\n")));

    // Ein neuer Schornsteinabschnitt, gespeichert und wieder gelesen, ist
    // keine eigene Wand: seine 0,65 hat niemand gewaehlt.
    Leitung neu;
    // A new section writes its Bauart=0 line, and this separates it from an older file with the
    // same 0.65. The resistance is read back but not taken for a choice, so the Bauart is reported
    // missing.
    neu.lesen(zeilen(SchAbschnitt().schreiben()));
    QCOMPARE(neu.WdW, 0.65);
    QVERIFY(!neu.hatEigeneWand());
    QVERIFY(neu.bauartFehlt());
}

// --------------------------------------------------------- Vorgaben neuer Abschnitte

void TstLeitung::neueAbschnitteMitBauart_data()
{
    // Testkatalog: Verbindungsstueck 2 Stahlrohr, 3 Kunststoffrohr (auch im
    // Ueberdruck), Schornstein 1 Mauerwerk, 4 "Mauerwerk ab 11,5 cm Dicke"
    // (wie im mitgelieferten Katalog), 90 Einzelschichten
    QTest::addColumn<int>("schBauart");
    QTest::addColumn<bool>("ueberdruck");
    // The first and the second chimney section can have different defaults, so each has its own
    // column. With an insert pipe, for example, the first gets 4 and the one after it 1.
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("weiterer");
    QTest::newRow("herkoemmlich") << 0 << false << 1 << 1;
    QTest::newRow("mit Einsatzrohr") << 1 << false << 4 << 1;
    QTest::newRow("Luft-Abgas-System 2") << 2 << false << 90 << 3;
    QTest::newRow("Luft-Abgas-System 3") << 3 << false << 90 << 3;
    QTest::newRow("Luft-Abgas-System 4") << 4 << false << 3 << 3;
    QTest::newRow("Ueberdruck") << 0 << true << 3 << 3;
}

void TstLeitung::neueAbschnitteMitBauart()
{
    // Jeder Abschnitt, den das Programm anlegt, hat von Anfang an seine
    // Bauart samt Werten: die des neuen Projekts und jeder hinzukommende.
    QFETCH(int, schBauart);
    QFETCH(bool, ueberdruck);
    QFETCH(int, erster);
    QFETCH(int, weiterer);
    Projekt p;
    p.schornstein.Bauart = schBauart;
    p.typ = ueberdruck ? Projekt::TypDatenbank : Projekt::TypGrundofen;
    p.waermeerzeuger.ueberdruck = ueberdruck;
    // The chimney's Bauart, the project type and the overpressure mark are set before the sections
    // receive their defaults, because those defaults differ by exactly these settings. The further
    // sections are then added through the setters that the program also uses.
    p.abschnitteVorgeben(0, 0);
    p.setzeAnzahlSchAbschnitte(2);
    p.setzeAnzahlVSAbschnitte(2);

    const BauartKatalog *k = BauartKatalog::instanz();
    // Compares a section with its catalogue entry: number, resistance, thickness and roughness,
    // with neither layers nor a system. The numbers must be equal without tolerance, as they are
    // taken over and not calculated.
    auto wieKatalog = [k](const Leitung &l, int bauart) {
        const Bauart &b = k->bauart(bauart);
        return l.Bauart == bauart && l.WdW == b.WDW && l.MantelDicke == b.Wangendicke && l.Rauhigkeit == b.Rauhigkeit
               && !l.istEinzelSchichten && !l.istSystem;
    };
    const SchAbschnitt &s0 = p.schAbschnitte[0];
    // Bauart 90 has its wall from layers and not from the catalogue. The standard layers add up to
    // 33 mm, and the resistance is -1 here, so the comparison with a catalogue entry would not
    // fit.
    if (erster == Leitung::bauartSchichten) {
        QCOMPARE(s0.Bauart, erster);
        QVERIFY(s0.istEinzelSchichten);
        QCOMPARE(s0.EinzelSchichten, QLatin1String(Leitung::lasStandardSchichten));
        QCOMPARE(s0.MantelDicke, 0.033);
        QCOMPARE(s0.WdW, -1.0);
    } else {
        QVERIFY2(wieKatalog(s0, erster), qPrintable(s0.schreiben()));
    }
    QVERIFY2(wieKatalog(p.schAbschnitte[1], weiterer), qPrintable(p.schAbschnitte[1].schreiben()));
    for (int i : {0, 1})
        QVERIFY2(wieKatalog(p.vsAbschnitte[i], 2), qPrintable(p.vsAbschnitte[i].schreiben()));
    // The two addresses have different types, so both are cast to the common base; otherwise the
    // compiler could not find one type for the list in braces.
    for (const Leitung *l : {static_cast<const Leitung *>(&s0), static_cast<const Leitung *>(&p.vsAbschnitte[0])})
        QVERIFY(!l->bauartFehlt());
}

void TstLeitung::vorgabenNurFuerNeueAbschnitte()
{
    // Was die Datei hat, bleibt: ein Abschnitt ohne Bauart meldet sich in
    // der Rechnung (auch wenn ein weiterer hinzukommt), die eigene Wand einer
    // aelteren Datei rechnet weiter; ein zurueckgenommener Abschnitt kommt
    // mit seinen Werten wieder.
    Projekt p;
    p.anzSchAbsch = 2;
    // The two sections differ in a single point: the first names Bauart 0, the second has no such
    // line. Adding defaults must leave both as they are, the first reported as missing and the
    // second with its own wall.
    p.schAbschnitte[0].lesen(kurz("Bauart=0;WdW=0.65;MantelDicke=0.1"));
    p.schAbschnitte[1].lesen(kurz("WdW=0.4;MantelDicke=0.2"));
    p.vorgabenErgaenzen();
    QVERIFY(p.schAbschnitte[0].bauartFehlt());
    QVERIFY(p.schAbschnitte[1].hatEigeneWand());
    QCOMPARE(p.schAbschnitte[1].WdW, 0.4);

    p.setzeAnzahlSchAbschnitte(1);
    // Going from 2 sections to 1 and then to 3 shows both cases. Section 1 was only hidden and
    // returns with its own wall, while section 2 is new and receives the default Bauart 1.
    p.setzeAnzahlSchAbschnitte(3);
    QVERIFY(p.schAbschnitte[0].bauartFehlt());
    QVERIFY(p.schAbschnitte[1].hatEigeneWand());
    QCOMPARE(p.schAbschnitte[2].Bauart, 1);

    // Ohne jede Angabe zur Wand (auch ohne Widerstand) ergaenzt das Oeffnen
    // die Vorgabe, wie bisher
    Projekt leer;
    leer.schAbschnitte[0].lesen(kurz("Seite1=0.2"));
    leer.vorgabenErgaenzen();
    QCOMPARE(leer.schAbschnitte[0].Bauart, 1);
}

// --------------------------------------------------------- Berichtsplatzhalter

void TstLeitung::platzhalterBauart_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<QString>("erwartet");

    // Bauarten der Testdatei: 1 Mauerwerk, 2 Stahlrohr
    QTest::newRow("Schornstein Mauerwerk") << 0 << "Bauart=1;MantelDicke=0.115"
                                           << "Mauerwerk, Wangendicke 0,115 </b>m";
    // The unit depends on the kind of section: chimneys show the thickness in metres, the others
    // in millimetres, so 0.002 becomes 2. The value closes the bold type before the unit, because
    // the report sets the placeholder in bold.
    QTest::newRow("VS Stahlrohr") << 1 << "Bauart=2;MantelDicke=0.002" << "Stahlrohr, Manteldicke 2</b> mm";
    QTest::newRow("LAS Stahlrohr") << 4 << "Bauart=2;MantelDicke=0.0015" << "Stahlrohr, Manteldicke 1,5</b> mm";
    // A number that is not in the catalogue gives an empty name and the rest of the text still
    // appears. Bauart 0 is treated differently and produces the words for a missing Bauart.
    QTest::newRow("unbekannte Bauart") << 1 << "Bauart=77;MantelDicke=0.002" << ", Manteldicke 2</b> mm";
    // Ohne Bauart kein leeres "Bauart: , Wangendicke 0,1 m"
    QTest::newRow("Bauart fehlt") << 0 << "Bauart=0;WdW=0.65;MantelDicke=0.1" << "Bauart fehlt";
    QTest::newRow("Verbindungsstueck ohne Bauart") << 1 << "Bauart=0;WdW=0.65;MantelDicke=0.002" << "Bauart fehlt";
    QTest::newRow("eigene Wand einer aelteren Datei")
        << 0 << "WdW=0.65;MantelDicke=0.1" << "eigene Wand, Wärmedurchlasswiderstand 0,65 m²K/W, Wangendicke 0,1 </b>m";
    QTest::newRow("System") << 1 << "Bauart=95;istSystem=1;Hersteller=Muster;Typ=EW 150" << "Muster, EW 150";
    // Both marks are set, and the layers win over the system, in the same order of precedence as
    // for the roughness number.
    QTest::newRow("Schichten vor System")
        << 1 << "istSystem=1;Hersteller=Muster;Typ=EW;istEinzelSchichten=1;EinzelSchichten=Ziegel:115:10;Daemmung:40:20"
        << "115 </b>mm<b> Ziegel + 40 </b>mm<b> Daemmung";
}

void TstLeitung::platzhalterBauart()
{
    QFETCH(int, art);
    QFETCH(QString, koerper);
    QFETCH(QString, erwartet);

    Leitung l;
    l.art = Leitung::ArtDerLeitung(art);
    // Der Schichtaufbau enthaelt selbst ";": als eine Zeile nachlesen.
    const QString schluessel = QStringLiteral(";EinzelSchichten=");
    const int schichten = koerper.indexOf(schluessel);
    // Everything after the key is taken as its value, so the layers have to be the last entry in
    // such a row. The entries before them go through kurz() as usual.
    if (schichten >= 0) {
        l.lesen(kurz(koerper.left(schichten)));
        l.EinzelSchichten = koerper.mid(schichten + schluessel.size());
    } else {
        l.lesen(kurz(koerper));
    }
    // The placeholder stands in the text twice, once in bold and once plain. Both places must be
    // filled, which would fail if only the first hit were replaced.
    QString text = QStringLiteral("<b>%ltgBauart%</b>|%ltgBauart%");
    l.ersetzeEingabePlatzhalter(text);
    QCOMPARE(text, "<b>" + erwartet + "</b>|" + erwartet);
}

void TstLeitung::platzhalterQuerschnittHosen_data()
{
    QTest::addColumn<bool>("hosen");
    QTest::addColumn<int>("anzVS");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("doppelt");

    QTest::newRow("Hosen, erstes VS") << true << 2 << 1 << 0 << false;
    // With a breeches piece and two connecting pieces, the doubled cross-section is expected for
    // the second piece and for the chimney, not for the first piece. With a single connecting
    // piece or for an air and flue shaft the prefix is left out.
    QTest::newRow("Hosen, zweites VS") << true << 2 << 1 << 1 << true;
    QTest::newRow("Hosen, Schornstein") << true << 2 << 0 << 0 << true;
    QTest::newRow("Hosen, ein VS") << true << 1 << 0 << 0 << false;
    QTest::newRow("ohne Hosen") << false << 2 << 1 << 1 << false;
    QTest::newRow("Hosen, LAS") << true << 2 << 4 << 1 << false;
}

void TstLeitung::platzhalterQuerschnittHosen()
{
    QFETCH(bool, hosen);
    QFETCH(int, anzVS);
    QFETCH(int, art);
    QFETCH(int, nummer);
    QFETCH(bool, doppelt);

    // Whether a breeches piece exists and how many connecting pieces there are belongs to the
    // project. The section itself supplies only its kind and its number.
    Projekt::instanz()->vorhandenHosen = hosen;
    Projekt::instanz()->anzVSAbsch = anzVS;
    VSAbschnitt l;
    l.art = Leitung::ArtDerLeitung(art);
    l.nummer = nummer;
    l.FormInnenA = 2;
    l.Seite1InnenA = 0.1;
    l.Seite2InnenA = 0.12;
    QString text = QStringLiteral("%ltgQuer%|%ltgQuerInnenA%");
    l.ersetzeEingabePlatzhalter(text);
    const QString vorsatz = doppelt ? QStringLiteral("<b>2 x </b> ") : QString();
    // ohne Ringspalt gibt es kein inneres Rohr: nichts statt "rund 0 m"
    QCOMPARE(text, vorsatz + QStringLiteral("<b>rund 0,15</b> m|"));

    l.Form = 4;
    l.Seite2 = 0.25;
    // The text is built anew because the first call has replaced its placeholders in place. With
    // form 4, the annular gap, both widths appear and the inner pipe is named as well; before, its
    // sizes were set but not shown.
    text = QStringLiteral("%ltgQuer%|%ltgQuerInnenA%");
    l.ersetzeEingabePlatzhalter(text);
    const QString innen = QStringLiteral("<b>rechteckig 0,1 ") + QChar(0x00D7) + QStringLiteral(" 0,12</b> m");
    QCOMPARE(text, vorsatz + QStringLiteral("<b>Ringspalt 0,15 / 0,25</b> m|") + innen);
}

void TstLeitung::platzhalterWiderstaende_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("anzSch");
    QTest::addColumn<int>("uebergang");
    QTest::addColumn<double>("zetaUebergang");
    QTest::addColumn<bool>("bogen");   // ein Einzelwiderstand "Bogen" 0.4
    QTest::addColumn<QString>("erwartet");

    // Schornstein im Projekt: Einfuehrung 0.3, Muendung 1.0
    QTest::newRow("keine") << 1 << 0 << 1 << 0 << 0.0 << false << "Keine";
    QTest::newRow("Konus 60") << 1 << 0 << 1 << 2 << 0.25 << false << "Übergang am Eintritt: Konus 60° (0,25)";
    // The parts are joined by a semicolon, the transition first and the single resistances after
    // it. A negative transition is left out of the list, just as summeZeta() does not count it.
    QTest::newRow("Uebergang und Bogen") << 1 << 0 << 1 << 0 << 0.125 << true
                                         << "Übergang am Eintritt: gerader (0,125); Bogen (0,4)";
    QTest::newRow("negativer Uebergang") << 1 << 0 << 1 << 1 << -0.2 << true << "Bogen (0,4)";
    QTest::newRow("LAS waagerecht") << 5 << 0 << 1 << 3 << 0.5 << false << "Einf&uuml;hrungswiderstand (0,5)";
    // For a transition number outside the known ones the name stays empty, but the value is still
    // shown, so nothing that enters the sum disappears from the report.
    QTest::newRow("Uebergang ausserhalb") << 1 << 0 << 1 << 9 << 0.2 << false << "Übergang am Eintritt:  (0,2)";
    QTest::newRow("VS ohne Schornsteinwerte") << 1 << 0 << 1 << 0 << 0.0 << true << "Bogen (0,4)";
    // A single chimney section is the lowest and the highest at once and shows both the inlet and
    // the outlet resistance. With three sections they are split between numbers 0 and 2, and
    // number 1 shows neither.
    QTest::newRow("einziger Schornsteinabschnitt")
        << 0 << 0 << 1 << 0 << 0.0 << true
        << "Bogen (0,4); Einf&uuml;hrungswiderstand (0,3); M&uuml;ndungswiderstand (1)";
    QTest::newRow("unterster von drei") << 0 << 0 << 3 << 0 << 0.0 << false << "Einf&uuml;hrungswiderstand (0,3)";
    QTest::newRow("mittlerer von drei") << 0 << 1 << 3 << 0 << 0.0 << true << "Bogen (0,4)";
    QTest::newRow("oberster von drei") << 0 << 2 << 3 << 0 << 0.0 << false << "M&uuml;ndungswiderstand (1)";
}

void TstLeitung::platzhalterWiderstaende()
{
    QFETCH(int, art);
    QFETCH(int, nummer);
    QFETCH(int, anzSch);
    QFETCH(int, uebergang);
    QFETCH(double, zetaUebergang);
    QFETCH(bool, bogen);
    QFETCH(QString, erwartet);

    Projekt *p = Projekt::instanz();
    // The number of sections tells the last one from the others, and the two chimney resistances
    // come from the project too. They are set in the rows for connecting pieces as well and must
    // not appear there.
    p->anzSchAbsch = anzSch;
    p->schornstein.EintrittZeta = 0.3;
    p->schornstein.MZetaWert = 1.0;

    Leitung l;
    l.art = Leitung::ArtDerLeitung(art);
    l.nummer = nummer;
    l.Uebergang = uebergang;
    l.zetaUebergang = zetaUebergang;
    if (bogen)
        l.einzelWiderstaende.append(widerstand(QStringLiteral("Bogen"), 0.4));
    QString text = QStringLiteral("%ltgEinzelWiderstaende%");
    l.ersetzeEingabePlatzhalter(text);
    QCOMPARE(text, erwartet);
}

void TstLeitung::platzhalterAnteile_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<double>("aufstellraum");
    QTest::addColumn<QString>("erwartet");

    // Temperaturen: tul -15, tuu 5, tuh 20, tub 15
    QTest::newRow("Meter frei und warm")
        << "AnteileFrei=1.5;AnteileWarm=2.25" << 0.0
        << "<b>1,5</b> m Freibereich (<b>-15</b> °C)<br><b>2,25</b> m Warmbereich (<b>20</b> °C)";
    // Percentages are shown with one decimal, 33.33 as 33,3. Only shares greater than zero appear,
    // so a section without shares leaves the place empty.
    QTest::newRow("Prozent kalt") << "AnteileProzent=1;AnteileKalt=33.33" << 0.0
                                  << "Lage (Anteil der Länge je Umgebung)|<b>33,3</b> % Kaltbereich (<b>5</b> °C)";
    QTest::newRow("alle vier")
        << "AnteileFrei=1;AnteileKalt=0.5;AnteileWarm=0.25" << 0.75
        << "<b>1</b> m Freibereich (<b>-15</b> °C)<br><b>0,5</b> m Kaltbereich (<b>5</b> °C)<br>"
           "<b>0,25</b> m Warmbereich (<b>20</b> °C)<br><b>0,75</b> m belüfteter Aufstellraum (<b>15</b> °C)";
    QTest::newRow("keine") << "" << 0.0 << "";
}

void TstLeitung::platzhalterAnteile()
{
    QFETCH(QString, koerper);
    QFETCH(double, aufstellraum);
    QFETCH(QString, erwartet);

    Leitung l;
    l.lesen(kurz(koerper));
    l.anteilAufstellraum = aufstellraum;
    // Only two of the four temperatures are set. The other two in the expected texts, 20 for the
    // warm area and 15 for the ventilated room, are the reset values of a new section.
    l.tul = -15.0f;
    l.tuu = 5.0f;
    // In Prozent sagt die Beschriftung, dass es Anteile sind
    const bool prozent = koerper.contains(QStringLiteral("AnteileProzent=1"));
    QString text = prozent ? QStringLiteral("[%ltgAnteilePruefen%]%ltgAnteileBez%|%ltgAnteile%")
                           : QStringLiteral("[%ltgAnteilePruefen%]%ltgAnteile%");
    l.ersetzeEingabePlatzhalter(text);
    // The brackets make the placeholder for the check visible: it must be replaced by nothing here
    // and not be left standing in the report.
    QCOMPARE(text, "[]" + erwartet);
}

void TstLeitung::platzhalterAufstellraumSchwelle()
{
    Leitung l;
    // Shares are shown in metres with two decimals at most, so 0.004 would appear as 0. The line
    // is therefore left out below 0.005 and shown from that value on.
    l.anteilAufstellraum = 0.004;
    QString text = QStringLiteral("%ltgAnteile%");
    l.ersetzeEingabePlatzhalter(text);
    QCOMPARE(text, QString());

    l.anteilAufstellraum = 0.005;
    text = QStringLiteral("%ltgAnteile%");
    l.ersetzeEingabePlatzhalter(text);
    QVERIFY2(text.contains(QStringLiteral("belüfteter Aufstellraum")), qPrintable(text));
}

void TstLeitung::platzhalterEingabe()
{
    Leitung l;
    l.Laenge = 2.5;
    l.Hoehe = -1.25;
    l.ZwischenLaenge = 0.754;
    // Length, height and intermediate length keep two decimals here: 2.5 becomes 2,50 and 0.754
    // becomes 0,75. In the results further down, zeros at the end are dropped instead. A negative
    // height keeps its sign.
    QString text = QStringLiteral("%ltgLaenge%|%ltgHoehe%|%ltgZwischenLaenge%|%istWdWZungeGleichSchacht%");
    l.ersetzeEingabePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("2,50|-1,25|0,75|zwischen Abgasschacht und Zuluftschacht ist gleich dem "
                                  "der Schachtaußenwände"));

    l.istWdWZungeGleichSchacht = false;
    text = QStringLiteral("%istWdWZungeGleichSchacht%");
    l.ersetzeEingabePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("zwischen Abgasschacht und Zuluftschacht ist NICHT gleich dem der "
                                  "Schachtaußenwände"));
}

void TstLeitung::platzhalterVorBerechnung()
{
    // Vor einer Berechnung stehen die Ruecksetzwerte im Bericht.
    VSAbschnitt vs;
    // This goes through ersetzePlatzhalter(), which also fills in results. The test makes sure
    // that an uncalculated section shows defined numbers: 20 and 15 for the preset temperatures
    // and 0 for pressures and flow.
    QString text = QStringLiteral("%ltgtuh%|%ltgtub%|%ltgtu%|%ltgtul%|%ltgPG%|%ltgMab%|%ltgt_aus0%|%vsPFV%");
    vs.ersetzePlatzhalter(text);
    QCOMPARE(text, QStringLiteral("20|15|15|0|0|0|0|0"));
}

void TstLeitung::platzhalterErgebnisse()
{
    VSAbschnitt vs;
    vs.Rauhigkeit = 4;   // Keramik 0.0015 m
    vs.WdW = 0.1234;
    vs.Dh = 0.15;
    vs.DhI = 0.1;
    vs.DhA = 0.154;
    vs.Flaeche = 0.017671;
    vs.Umfang = 0.4712;
    vs.UmfangIA = 0.31416;
    // The sum in the report combines this 0.4 with the transition of 0.15 and appears as 0,55.
    vs.einzelWiderstaende.append(widerstand(QStringLiteral("Bogen"), 0.4));
    vs.zetaUebergang = 0.15;
    vs.tub = 12.5f;
    vs.tuh = 21.0f;
    vs.tul = -10.0f;
    vs.tuu = 5.0f;
    vs.tu = 15.25f;
    vs.tud[Leitung::FallDruck] = 12.3456;
    // A decoy: the report shows the value of the pressure case, 12,35. If the cases were swapped,
    // the 99 would appear. The 9.0 for PE in the temperature case serves the same purpose.
    vs.tud[Leitung::FallTemperatur] = 99.0;
    vs.AlphaAussen = 8.0;

    // The input values use basic units, while some report values are scaled: the viscosity by a
    // million, the conductivity and the mass flow by a thousand. Most numbers have more digits
    // than the report shows, so the rounding is tested along with the scaling.
    Gaszustand &d = vs.gas[Leitung::FallDruck];
    d.ro_ab = 0.81234;
    d.w_ab = 2.5;
    d.dyn_vis = 2.5e-5;        // 25 × 10^-6 Pa s
    d.reynolds = 12345.678;
    d.lambda_gas = 0.0345;     // 34,5 mW/(m K)
    d.w_kap = 1100.04;
    d.prandl = 0.7123;
    d.nusselt = 45.678;
    d.alpha_i = 6.5432;
    d.w_koeff = 3.2109;
    d.abkuehl = 0.1234;
    d.psi_rauh = 0.03456;
    d.psi_glatt = 0.02501;
    d.t_mitt = 180.126;
    d.t_aus = 160.5;
    d.t_ein = 200.0;
    d.mab = 0.0123;            // 12,3 g/s
    vs.gas[Leitung::FallTemperatur].t_aus = 80.126;
    vs.gas[Leitung::FallTemperatur].t_ein = 90.0;
    // The cold air case has a value as well, yet its placeholder must stay in the text untouched.
    // So the reason it is not replaced cannot be an empty result.
    vs.gas[Leitung::FallKaltluft].t_aus = 55.0;

    // PG is shown with three decimals and the other pressures with two: 1.2346 becomes 1,235, but
    // 3.456 becomes 3,46.
    vs.druck(Leitung::DruckPG, Leitung::FallDruck) = 1.2346;
    vs.druck(Leitung::DruckPE, Leitung::FallDruck) = 3.456;
    vs.druck(Leitung::DruckPH, Leitung::FallDruck) = 20.5;
    vs.druck(Leitung::DruckPR, Leitung::FallDruck) = 5.126;
    vs.druck(Leitung::DruckPE, Leitung::FallTemperatur) = 9.0;
    vs.PFV = 4.567;

    QString text = QStringLiteral(
        "%ltgRauhigkeit%|%ltgWdW%|%ltgDh%|%ltgDhI%|%ltgDhA%|%ltgFlaeche%|%ltgUmfang%|%ltgUmfangIA%|"
        "%ltgSumZeta%|%ltgtub%|%ltgtuh%|%ltgtul%|%ltgtuu%|%ltgtu%|%ltgtud%|%ltgAlphaAussen%\n"
        "%ltgro_ab0%|%ltgw_ab0%|%ltgdyn_vis0%|%ltgreynolds0%|%ltglambda_gas0%|%ltgw_kap0%|%ltgprandl0%|"
        "%ltgnusselt0%|%ltgalpha_i0%|%ltgw_koeff0%|%ltgabkuehl0%|%ltgpsi_rauh0%|%ltgpsi_glatt0%|"
        "%ltgt_mitt0%|%ltgt_aus0%|%ltgt_ein0%\n"
        "%ltgt_aus1%|%ltgt_ein1%|%ltgt_aus2%\n"
        "%ltgPG%|%ltgPE%|%ltgPH%|%ltgPR%|%ltgMab%|%vsPFV%");
    vs.ersetzePlatzhalter(text);

    // Werte von Hand auf die Stellen des Berichts gerundet, Nullen am Ende weg.
    const QStringList erwartet = {
        "0,0015|0,123|0,15|0,1|0,154|0,0177|0,471|0,314|0,55|12,5|21|-10|5|15,25|12,35|8",
        "0,812|2,5|25|12345,68|34,5|1100|0,712|45,68|6,543|3,211|0,123|0,0346|0,025|180,13|160,5|200",
        // Kaltluftfall (Block 2) steht nicht im Bericht.
        "80,13|90|%ltgt_aus2%",
        "1,235|3,46|20,5|5,13|12,3|4,57",
    };
    // The comparison goes line by line, so a failure shows only the block concerned. The number of
    // lines is checked first, since at() must not be called beyond the end.
    const QStringList ist = text.split(QLatin1Char('\n'));
    QCOMPARE(ist.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i)
        QCOMPARE(ist.at(i), erwartet.at(i));
}

// These tests draw nothing and need no fonts, so a core application without a GUI is enough and
// they also run where no display exists.
QTEST_GUILESS_MAIN(TstLeitung)
#include "tst_leitung.moc"
