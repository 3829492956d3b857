// Einzelwiderstaende: Eintragstext im Projekt, Liste eines Abschnitts,
// Katalog "widerstand.ini" mit Orten, Hosenstueck und Formulartext.

#include "kern/global.h"
#include "testumgebung.h"
#include "datensaetze/widerstand.h"

#include <QSet>
#include <QtTest>

namespace {

Widerstand eintrag(int index, const QString &name, double wert)
{
    Widerstand w;
    w.Index = index;
    w.Bezeichnung = name;
    w.Wert = wert;
    return w;
}

QList<int> indizes(const QList<Widerstand> &liste)
{
    QList<int> n;
    for (const Widerstand &w : liste)
        n << w.Index;
    return n;
}

} // namespace

class TstWiderstand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void eintragSchreiben_data();
    void eintragSchreiben();
    void eintragHinUndZurueck_data();
    void eintragHinUndZurueck();
    void eintragLesen_data();
    void eintragLesen();
    void zeilenumbruchImNamen();
    void vergleich_data();
    void vergleich();

    void listeSchreibenUndLesen();
    void listeLesenFehlendeUndUeberzaehligeZeilen();
    void listeLesenAnzahlBegrenzt_data();
    void listeLesenAnzahlBegrenzt();
    void listeTextUndSumme();
    void listeEntfernen();
    void listeVergleich();

    void katalogLaden();
    void katalogOrte_data();
    void katalogOrte();
    void katalogOhneVst();
    void katalogFehlt();
    void hosenstueck_data();
    void hosenstueck();
    void listenText();
    void instanz();

    void mitgelieferterKatalog();
    void mitgelieferteNummern_data();
    void mitgelieferteNummern();

private:
    TestUmgebung umgebung;
};

// Das Einstellungsobjekt lebt wie im Programm bis zum Prozessende.
void TstWiderstand::initTestCase()
{
    global = new Global;
}

void TstWiderstand::init()
{
    global->startFehler = false;
    global->startFehlerText.clear();
}

// ------------------------------------------------------------ ein Eintrag

// Erwartet: "Index#Bezeichnung#Wert", Wert mit hoechstens sechs gueltigen
// Ziffern im allgemeinen Zahlenformat.
void TstWiderstand::eintragSchreiben_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("Bogen") << 12 << QStringLiteral("Bogen 90°") << 0.35 << QStringLiteral("12#Bogen 90°#0.35");
    QTest::newRow("sechs Ziffern") << 1000 << QStringLiteral("Eigen") << 1.23456789 << QStringLiteral("1000#Eigen#1.23457");
    QTest::newRow("sehr klein") << 1000 << QStringLiteral("x") << 0.0000001 << QStringLiteral("1000#x#1e-07");
    QTest::newRow("sehr gross") << 1000 << QStringLiteral("x") << 1234567.0 << QStringLiteral("1000#x#1.23457e+06");
    QTest::newRow("leer") << -2 << QString() << 0.0 << QStringLiteral("-2##0");
}

void TstWiderstand::eintragSchreiben()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, wert);
    QFETCH(QString, text);
    QCOMPARE(eintrag(index, name, wert).schreiben(), text);
}

// Ein Name mit "#" kam frueher verschoben zurueck (Wert aus dem Namensrest);
// der Wert steht jetzt immer im letzten Feld.
void TstWiderstand::eintragHinUndZurueck_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("wert");
    QTest::newRow("Umlaute") << 541 << QStringLiteral("Hosenstück 45°") << 0.7;
    QTest::newRow("leerer Name") << 1000 << QString() << 2.5;
    QTest::newRow("ein #") << 1000 << QStringLiteral("Klappe #2") << 0.5;
    QTest::newRow("mehrere #") << 1000 << QStringLiteral("#A##B#") << 3.0;
    QTest::newRow("nur #") << 1000 << QStringLiteral("#") << 0.125;
}

void TstWiderstand::eintragHinUndZurueck()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, wert);
    Widerstand w;
    w.lesen(eintrag(index, name, wert).schreiben());
    QCOMPARE(w.Index, index);
    QCOMPARE(w.Bezeichnung, name);
    QCOMPARE(w.Wert, wert);
}

// Eintraege wie sie in bestehenden Projektdateien stehen (auch kaputte).
void TstWiderstand::eintragLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("wert");
    QTest::newRow("drei Felder") << QStringLiteral("40#Einführung#1.2") << 40 << QStringLiteral("Einführung") << 1.2;
    QTest::newRow("ohne Wert") << QStringLiteral("5#Bogen") << 5 << QStringLiteral("Bogen") << 0.0;
    QTest::newRow("nur Index") << QStringLiteral("7") << 7 << QString() << 0.0;
    QTest::newRow("leer") << QString() << 0 << QString() << 0.0;
    QTest::newRow("kaputte Zahlen") << QStringLiteral("x#Name#1,5") << 0 << QStringLiteral("Name") << 0.0;
    QTest::newRow("Exponent") << QStringLiteral("1000#klein#1e-07") << 1000 << QStringLiteral("klein") << 1e-07;
}

void TstWiderstand::eintragLesen()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, wert);
    Widerstand w = eintrag(99, QStringLiteral("alt"), 9.0);
    w.lesen(text);
    QCOMPARE(w.Index, index);
    QCOMPARE(w.Bezeichnung, name);
    QCOMPARE(w.Wert, wert);
}

// Ein Zeilenumbruch im Namen darf keine zweite Zeile in die Projektdatei schreiben.
void TstWiderstand::zeilenumbruchImNamen()
{
    const QString text = eintrag(1000, QStringLiteral("Zeile1\nZeile2\r\n"), 1.0).schreiben();
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QCOMPARE(text, QStringLiteral("1000#Zeile1 Zeile2  #1"));
}

void TstWiderstand::vergleich_data()
{
    QTest::addColumn<int>("index1");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<double>("wert1");
    QTest::addColumn<int>("index2");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<double>("wert2");
    QTest::addColumn<bool>("verschieden");
    QTest::newRow("anderer Index") << 12 << "a" << 0.5 << 13 << "a" << 0.5 << true;
    QTest::newRow("Katalog gleicher Index") << 12 << "a" << 0.5 << 12 << "b" << 0.9 << false;
    QTest::newRow("eigen gleicher Wert") << 1000 << "a" << 0.5 << 1000 << "a" << 0.5 << false;
    QTest::newRow("eigen anderer Wert") << 1000 << "a" << 0.5 << 1000 << "a" << 0.50001 << true;
    QTest::newRow("eigen Schreibweise") << 1000 << "Klappe" << 0.5 << 1000 << "klappe" << 0.5 << true;
}

void TstWiderstand::vergleich()
{
    QFETCH(int, index1);
    QFETCH(QString, name1);
    QFETCH(double, wert1);
    QFETCH(int, index2);
    QFETCH(QString, name2);
    QFETCH(double, wert2);
    QFETCH(bool, verschieden);
    const Widerstand a = eintrag(index1, name1, wert1);
    const Widerstand b = eintrag(index2, name2, wert2);
    QCOMPARE(a != b, verschieden);
    QCOMPARE(b != a, verschieden);
}

// ------------------------------------------------------ Liste eines Abschnitts

void TstWiderstand::listeSchreibenUndLesen()
{
    EinzelWiderstaende leer;
    QCOMPARE(leer.schreiben(), QStringLiteral("ZetaAnzahl=0\n"));

    EinzelWiderstaende e;
    e.append(eintrag(115, QStringLiteral("Bogen 90°"), 0.4));
    e.append(eintrag(1000, QStringLiteral("Klappe #2"), 1.5));
    QCOMPARE(e.schreiben(), QStringLiteral("ZetaAnzahl=2\n"
                                           "Zeta0=115#Bogen 90°#0.4\n"
                                           "Zeta1=1000#Klappe #2#1.5\n"));

    // Zurueck ueber die Schluesseltabelle des Abschnitts
    QMap<QString, QString> werte;
    werte.insert(QStringLiteral("Laenge"), QStringLiteral("2"));
    werte.insert(QStringLiteral("ZetaAnzahl"), QStringLiteral("2"));
    werte.insert(QStringLiteral("Zeta0"), QStringLiteral("115#Bogen 90°#0.4"));
    werte.insert(QStringLiteral("Zeta1"), QStringLiteral("1000#Klappe #2#1.5"));
    EinzelWiderstaende g;
    g.append(eintrag(1, QStringLiteral("vorher"), 1.0));
    g.lesen(werte);
    QCOMPARE(g.count(), 2);
    QVERIFY(!(g != e));
    QCOMPARE(g.at(1).Bezeichnung, QStringLiteral("Klappe #2"));
    QCOMPARE(g.at(1).Wert, 1.5);

    QMap<QString, QString> null;
    null.insert(QStringLiteral("ZetaAnzahl"), QStringLiteral("0"));
    g.lesen(null);
    QVERIFY(g.isEmpty());
}

void TstWiderstand::listeLesenFehlendeUndUeberzaehligeZeilen()
{
    // Jede Zeile "Zeta<n>" ist ein Eintrag, in der Reihenfolge der Nummern,
    // so viele, wie "ZetaAnzahl" nennt (die Anzahl, die nicht stimmt, meldet
    // die Pruefung der Datei, das Speichern behaelt die Zeilen darueber, bis
    // der Benutzer entscheidet); ohne Anzahl alle.
    QMap<QString, QString> werte;
    werte.insert(QStringLiteral("Laenge"), QStringLiteral("2"));
    werte.insert(QStringLiteral("Hoehe"), QStringLiteral("1"));
    werte.insert(QStringLiteral("ZetaAnzahl"), QStringLiteral("2"));
    werte.insert(QStringLiteral("Zeta1"), QStringLiteral("12#Bogen#0.3"));
    werte.insert(QStringLiteral("Zeta10"), QStringLiteral("14#weit hinten#1"));
    werte.insert(QStringLiteral("Zeta2"), QStringLiteral("13#zu viel#9"));
    werte.insert(QStringLiteral("Zeta02"), QStringLiteral("15#keine Nummer#5"));
    EinzelWiderstaende e;
    e.lesen(werte);
    QCOMPARE(e.count(), 2);
    QCOMPARE(e.at(0).Index, 12);
    QCOMPARE(e.at(1).Index, 13);
    QCOMPARE(e.summeZeta(), 9.3);

    // Ausserhalb der Liste: leerer Eintrag
    QCOMPARE(e.at(2).Index, -2);
    QCOMPARE(e.at(-1).Index, -2);

    // Ohne "ZetaAnzahl" alle (ohne "Zeta02")
    werte.remove(QStringLiteral("ZetaAnzahl"));
    e.lesen(werte);
    QCOMPARE(e.count(), 3);
    QCOMPARE(e.at(2).Index, 14);
    QCOMPARE(e.summeZeta(), 10.3);
}

// Die Anzahl kommt aus einer Datei: sie legt nichts an; eine, die gilt (0
// bis 1000), nimmt so viele Zeilen, eine ausserhalb sagt nichts darueber:
// dann alle, die da sind, nie mehr als 1000.
void TstWiderstand::listeLesenAnzahlBegrenzt_data()
{
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<int>("zeilen");   // Zeta-Zeilen neben "ZetaAnzahl"
    QTest::addColumn<int>("erwartet");
    QTest::newRow("negativ") << QStringLiteral("-5") << 3 << 3;
    QTest::newRow("keine Zahl") << QStringLiteral("drei") << 3 << 3;
    QTest::newRow("riesig") << QStringLiteral("2000000000") << 3 << 3;
    QTest::newRow("ueber int") << QStringLiteral("99999999999") << 3 << 3;
    QTest::newRow("0 ueber zwei Zeilen") << QStringLiteral("0") << 2 << 0;
    QTest::newRow("1 ueber zwei Zeilen") << QStringLiteral("1") << 2 << 1;
    QTest::newRow("1500 Zeilen") << QStringLiteral("1500") << 1500 << 1000;
}

void TstWiderstand::listeLesenAnzahlBegrenzt()
{
    QFETCH(QString, anzahl);
    QFETCH(int, zeilen);
    QFETCH(int, erwartet);
    QMap<QString, QString> werte;
    werte.insert(QStringLiteral("ZetaAnzahl"), anzahl);
    for (int i = 0; i < zeilen; ++i)
        werte.insert(QStringLiteral("Zeta%1").arg(i), QStringLiteral("12#Bogen#0.1"));
    EinzelWiderstaende e;
    e.lesen(werte);
    QCOMPARE(e.count(), erwartet);
}

void TstWiderstand::listeTextUndSumme()
{
    EinzelWiderstaende e;
    QCOMPARE(e.text(), QString());
    QCOMPARE(e.summeZeta(), 0.0);
    e.append(eintrag(115, QStringLiteral("Bogen 90°"), 0.35));
    e.append(eintrag(1000, QStringLiteral("Klappe"), 1.5));
    e.append(eintrag(30, QStringLiteral("T-Stück 90°"), 2.0));
    // Werte mit Komma, hoechstens zwei Nachkommastellen, ohne Nullen am Ende
    QCOMPARE(e.text(), QStringLiteral("Bogen 90° (0,35); Klappe (1,5); T-Stück 90° (2)"));
    QCOMPARE(e.summeZeta(), 0.35 + 1.5 + 2.0);
}

void TstWiderstand::listeEntfernen()
{
    auto liste = [] {
        EinzelWiderstaende e;
        for (int i = 0; i < 4; ++i)
            e.append(eintrag(10 + i, QString(), 0.0));
        return e;
    };
    EinzelWiderstaende e = liste();
    e.entferne({ 3, 1 });   // hoechste Position zuerst
    QCOMPARE(indizes(e.eintraege()), (QList<int>{ 10, 12 }));

    // Positionen werden nicht sortiert: nach dem Entfernen von 0 ruecken alle
    // auf, Position 3 liegt dann ausserhalb und wird uebergangen.
    e = liste();
    e.entferne({ 0, 3 });
    QCOMPARE(indizes(e.eintraege()), (QList<int>{ 11, 12, 13 }));

    e = liste();
    e.entferneZeilen({ -1, 4, 2 });
    QCOMPARE(indizes(e.eintraege()), (QList<int>{ 10, 11, 13 }));
}

void TstWiderstand::listeVergleich()
{
    EinzelWiderstaende a;
    a.append(eintrag(12, QStringLiteral("a"), 0.3));
    EinzelWiderstaende b = a;
    QVERIFY(!(a != b));
    b[0].Bezeichnung = QStringLiteral("anders");   // Katalogeintrag: nur der Index zaehlt
    QVERIFY(!(a != b));
    b.append(eintrag(12, QStringLiteral("a"), 0.3));
    QVERIFY(a != b);
    a.append(eintrag(1000, QStringLiteral("a"), 0.3));
    QVERIFY(a != b);
}

// ---------------------------------------------------------------- Katalog

// Die Testdatei hat Text ausserhalb der Bloecke, einen Gruppenkopf, einen
// Schluessel mit Leerzeichen davor, doppelte Schluessel, kaputte Zahlen, zwei
// Eintraege mit Index 12 und am Ende einen Block ohne "</Widerstand>".
void TstWiderstand::katalogLaden()
{
    WiderstandKatalog k(testDaten("widerstand_katalog/widerstand.ini"));
    QVERIFY(k.laden());
    QVERIFY(!global->startFehler);
    QCOMPARE(indizes(k.eintraege()), (QList<int>{ -1, 12, 541, 40, 12, 0 }));

    const Widerstand kopf = k.eintraege().at(0);
    QCOMPARE(kopf.Bezeichnung, QStringLiteral("Bögen"));
    QCOMPARE(kopf.ToolTipBild, QStringLiteral("tip.png"));
    QVERIFY(kopf.Open);

    const Widerstand bogen = k.widerstand(12);   // der erste von zweien
    QCOMPARE(bogen.Bezeichnung, QStringLiteral("Bogen 90°"));
    QCOMPARE(bogen.Pixmap, QStringLiteral("bogen90.png"));
    QCOMPARE(bogen.Wert, 0.35);                  // Leerzeichen um den Wert fallen weg
    QVERIFY(bogen.fuerVST);
    QVERIFY(bogen.fuerSCH);                      // 2 ist "ja"
    QVERIFY(!bogen.fuerZLL);
    QVERIFY(!bogen.Open);

    const Widerstand hosen = k.widerstand(541);
    QCOMPARE(hosen.Bezeichnung, QStringLiteral("Hosenstück"));
    QVERIFY(!hosen.fuerVST);                     // " fuerVST" ist ein anderer Schluessel

    const Widerstand einf = k.widerstand(40);
    QCOMPARE(einf.Wert, 0.0);                    // "1,5" ist keine Zahl
    QVERIFY(!einf.fuerVST);                      // die spaetere Zeile gilt
    QVERIFY(einf.fuerSCHEinfuehrung);

    const Widerstand kaputt = k.eintraege().at(5);
    QCOMPARE(kaputt.Bezeichnung, QStringLiteral("Kaputte Nummer"));
    QVERIFY(!kaputt.fuerZLL);

    QCOMPARE(k.widerstand(77).Index, -2);        // Block ohne Ende zaehlt nicht
    const Widerstand fehlt = k.widerstand(999);
    QCOMPARE(fehlt.Index, -2);
    QVERIFY(fehlt.Bezeichnung.isEmpty());
    QVERIFY(fehlt.Pixmap.isEmpty());
}

void TstWiderstand::katalogOrte_data()
{
    QTest::addColumn<int>("ort");
    QTest::addColumn<QList<int>>("erwartet");
    QTest::newRow("0 VST mit Kopf") << 0 << QList<int>{ -1, 12 };
    QTest::newRow("1 SCH") << 1 << QList<int>{ -1, 12 };
    QTest::newRow("2 Einfuehrung") << 2 << QList<int>{ 40 };
    QTest::newRow("3 Muendung") << 3 << QList<int>{ 12 };
    QTest::newRow("4 ZLL") << 4 << QList<int>{ 12 };
    QTest::newRow("5 HGR") << 5 << QList<int>{ 12 };
    QTest::newRow("6 keine Auswahl") << 6 << QList<int>{};
    QTest::newRow("7 LAS") << 7 << QList<int>{ 12 };
    QTest::newRow("8") << 8 << QList<int>{};
    QTest::newRow("-1") << -1 << QList<int>{};
}

void TstWiderstand::katalogOrte()
{
    QFETCH(int, ort);
    QFETCH(QList<int>, erwartet);
    WiderstandKatalog k(testDaten("widerstand_katalog/widerstand.ini"));
    QVERIFY(k.laden());
    QCOMPARE(indizes(k.liste(ort)), erwartet);
}

void TstWiderstand::katalogOhneVst()
{
    WiderstandKatalog k(testDaten("widerstand_ohne_vst.ini"));
    QVERIFY(k.laden());
    QVERIFY(k.liste(0).isEmpty());
    QCOMPARE(k.liste(1).size(), 1);
}

void TstWiderstand::katalogFehlt()
{
    const QString pfad = umgebung.pfad(QStringLiteral("gibtsnicht/widerstand.ini"));
    WiderstandKatalog k(pfad);
    QVERIFY(!k.laden());
    QVERIFY(global->startFehler);
    QCOMPARE(global->startFehlerText, QStringLiteral("Datei %1 wurde nicht gefunden\n").arg(pfad));
    QVERIFY(k.eintraege().isEmpty());
    QCOMPARE(k.widerstand(541).Index, -2);

    // Der Standardpfad liegt im Katalogordner der Einstellungen.
    global->RIniDir = umgebung.pfad(QStringLiteral("leer"));
    QCOMPARE(WiderstandKatalog().pfad(), umgebung.pfad(QStringLiteral("leer/widerstand.ini")));
}

// Winkel und zeta des Hosenstuecks je Winkelindex: 10°/0.1, 30°/0.3,
// 45°/0.7, 60°/1.0, 90°/1.4; alles andere 45°/0.7.
void TstWiderstand::hosenstueck_data()
{
    QTest::addColumn<int>("winkelIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("wert");
    QTest::newRow("0") << 0 << QStringLiteral("Hosenstück 10°") << 0.1;
    QTest::newRow("2 neues Projekt") << 2 << QStringLiteral("Hosenstück 45°") << 0.7;
    QTest::newRow("3") << 3 << QStringLiteral("Hosenstück 60°") << 1.0;
    QTest::newRow("4") << 4 << QStringLiteral("Hosenstück 90°") << 1.4;
    QTest::newRow("7 ausserhalb") << 7 << QStringLiteral("Hosenstück 45°") << 0.7;
    QTest::newRow("-1 ausserhalb") << -1 << QStringLiteral("Hosenstück 45°") << 0.7;
}

void TstWiderstand::hosenstueck()
{
    QFETCH(int, winkelIndex);
    QFETCH(QString, name);
    QFETCH(double, wert);
    WiderstandKatalog k(testDaten("widerstand_katalog/widerstand.ini"));
    QVERIFY(k.laden());
    const Widerstand h = k.hosenstueck(winkelIndex);
    QCOMPARE(h.Index, 541);
    QCOMPARE(h.Bezeichnung, name);
    QCOMPARE(h.Wert, wert);
    // Der Katalogeintrag selbst bleibt unveraendert.
    QCOMPARE(k.widerstand(541).Bezeichnung, QStringLiteral("Hosenstück"));
}

void TstWiderstand::listenText()
{
    EinzelWiderstaende e;
    e.append(eintrag(22, QStringLiteral("90° 3 Segmentbogen"), 0.5));
    e.append(eintrag(115, QStringLiteral("Bogen 90°"), 0.4));
    e.append(eintrag(22, QStringLiteral("90° 3 Segmentbogen"), 0.5));
    // "9" (0x39) sortiert vor "B" (0x42)
    QCOMPARE(widerstandsListeText(e), QStringLiteral("2 x 90° 3-Segmentbogen; Bogen 90°"));

    // Sortierung nach Code-Einheiten: Grossbuchstaben vor Kleinbuchstaben
    QList<Widerstand> l{ eintrag(1, QStringLiteral("bogen"), 0), eintrag(2, QStringLiteral("T-Stück"), 0),
                         eintrag(3, QStringLiteral("Bogen"), 0) };
    QCOMPARE(widerstandsListeText(l), QStringLiteral("Bogen; T-Stück; bogen"));
    QCOMPARE(widerstandsListeText(QList<Widerstand>()), QString());
}

// Der eine Katalog des Programms liest beim ersten Aufruf die Datei im
// Katalogordner und wird danach nicht neu gelesen.
void TstWiderstand::instanz()
{
    global->RIniDir = testDaten("widerstand_katalog");
    WiderstandKatalog *k = WiderstandKatalog::instanz();
    QVERIFY(k);
    QCOMPARE(k->pfad(), testDaten("widerstand_katalog/widerstand.ini"));
    QCOMPARE(k->eintraege().size(), 6);
    global->RIniDir = umgebung.pfad();
    QCOMPARE(WiderstandKatalog::instanz(), k);
    QCOMPARE(k->eintraege().size(), 6);
    QVERIFY(!global->startFehler);
}

// ------------------------------------------------- mitgelieferter Katalog

// Pruefungen an den Daten: jeder Eintrag hat einen Namen, Nummern >= 0 gibt
// es nur einmal, Werte liegen in 0..5000 (Grenze der Eingabe), ein
// Gruppenkopf steht an keinem Ort ohne folgende Eintraege, die Auswahl der
// Einfuehrung (ohne Gruppenkoepfe) hat keinen Kopf, und ein neuer
// Schornstein findet als erste Muendungszeile einen waehlbaren Eintrag.
void TstWiderstand::mitgelieferterKatalog()
{
    WiderstandKatalog k(programmDaten("ini/widerstand.ini"));
    QVERIFY(k.laden());
    QVERIFY(!global->startFehler);
    QVERIFY(k.eintraege().size() > 40);

    QSet<int> nummern;
    for (const Widerstand &w : k.eintraege()) {
        QVERIFY2(!w.Bezeichnung.isEmpty(), qPrintable(QString::number(w.Index)));
        QVERIFY2(w.Index >= -1, qPrintable(w.Bezeichnung));
        QVERIFY2(w.Wert >= 0.0 && w.Wert <= 5000.0, qPrintable(w.Bezeichnung));
        if (w.Index >= 0) {
            QVERIFY2(!nummern.contains(w.Index), qPrintable(QString::number(w.Index)));
            nummern.insert(w.Index);
            QVERIFY2(!w.Pixmap.isEmpty(), qPrintable(w.Bezeichnung));
        }
    }

    for (int ort : { 0, 1, 3, 4, 5, 7 }) {
        const QList<Widerstand> l = k.liste(ort);
        QVERIFY(!l.isEmpty());
        for (int i = 0; i < l.size(); ++i) {
            if (l.at(i).Index == -1) {
                QVERIFY2(i + 1 < l.size() && l.at(i + 1).Index >= 0,
                         qPrintable(QStringLiteral("Ort %1: leere Gruppe %2").arg(ort).arg(l.at(i).Bezeichnung)));
            }
        }
    }
    for (const Widerstand &w : k.liste(2))
        QVERIFY(w.Index >= 0);

    const QList<Widerstand> muendung = k.liste(3);
    QVERIFY(muendung.first().Index >= 0);
    QCOMPARE(muendung.first().Wert, 0.0);

    // Windows-1252: Umlaute und Gradzeichen kommen richtig an
    QCOMPARE(k.widerstand(115).Bezeichnung, QStringLiteral("Bogen 90°"));
    QCOMPARE(k.widerstand(541).Bezeichnung, QStringLiteral("Hosenstück"));
    QCOMPARE(k.hosenstueck(1).Bezeichnung, QStringLiteral("Hosenstück 30°"));
}

// Nummern, auf die sich das Programm verlaesst, und wo sie angeboten werden
// muessen (-: nirgends, das Programm setzt sie selbst ein).
void TstWiderstand::mitgelieferteNummern_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("orte");
    QTest::newRow("40 Einfuehrung unter Winkel") << 40 << QList<int>{ 2 };
    QTest::newRow("100 Aufsatz") << 100 << QList<int>{ 3 };
    QTest::newRow("101 Windkat") << 101 << QList<int>{ 3 };
    QTest::newRow("105 Aufsatz") << 105 << QList<int>{ 3 };
    QTest::newRow("115 Bogen 90") << 115 << QList<int>{ 0, 4 };
    QTest::newRow("120 Heizgasrohr") << 120 << QList<int>{ 5 };
    QTest::newRow("541 Hosenstueck") << 541 << QList<int>{};
    QTest::newRow("550 LAS-Lufteintritt") << 550 << QList<int>{ 7 };
    QTest::newRow("553 Gitter") << 553 << QList<int>{};
    QTest::newRow("1000 eigener") << 1000 << QList<int>{ 0, 1, 3, 4, 5 };
}

void TstWiderstand::mitgelieferteNummern()
{
    QFETCH(int, index);
    QFETCH(QList<int>, orte);
    WiderstandKatalog k(programmDaten("ini/widerstand.ini"));
    QVERIFY(k.laden());
    QCOMPARE(k.widerstand(index).Index, index);
    for (int ort : orte)
        QVERIFY2(indizes(k.liste(ort)).contains(index), qPrintable(QString::number(ort)));
}

QTEST_GUILESS_MAIN(TstWiderstand)
#include "tst_widerstand.moc"
