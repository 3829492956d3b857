// Bauartkatalog "bauart.ini": Lesen der Stuecke, Verwendungen, Suche nach
// Nummer und Name, fehlende Datei und der mitgelieferte Katalog.

#include "datensaetze/bauart.h"
#include "kern/global.h"
#include "kern/namentabellen.h"
#include "testumgebung.h"

#include <QSet>
#include <QtTest>

namespace {

QList<int> indizes(const QList<Bauart> &liste)
{
    QList<int> n;
    for (const Bauart &b : liste)
        n << b.Index;
    return n;
}

} // namespace

class TstBauart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void katalogLaden();
    void verwendungen_data();
    void verwendungen();
    void sucheNachNummerUndName();
    void katalogFehlt();
    void instanz();
    void mitgelieferterKatalog();
    void rohreImSchacht();

private:
    TestUmgebung umgebung;
};

// Das Einstellungsobjekt lebt wie im Programm bis zum Prozessende.
void TstBauart::initTestCase()
{
    global = new Global;
}

void TstBauart::init()
{
    global->startFehler = false;
    global->startFehlerText.clear();
}

// Die Testdatei beginnt mit einem Zeilenumbruch vor dem ersten "<Bauart>",
// hat zwei Eintraege mit Index 7, einen Schluessel mit Leerzeichen davor,
// kaputte Zahlen, "Baustoff" ohne "BaustoffIndex" und umgekehrt, und nach dem
// letzten "</Bauart>" noch eine Zeile "Rauhigkeit=3".
void TstBauart::katalogLaden()
{
    BauartKatalog k(testDaten("bauart_katalog/bauart.ini"));
    QVERIFY(k.laden());
    QVERIFY(!global->startFehler);
    QCOMPARE(indizes(k.eintraege()), (QList<int>{ 0, 7, 7, 12, 13, 90 }));

    // Der Zeilenumbruch vor dem ersten Tag wird ein eigener, leerer Eintrag.
    const Bauart vorn = k.eintraege().at(0);
    QVERIFY(vorn.Bezeichnung.isEmpty());
    QVERIFY(!vorn.VST && !vorn.SCH && !vorn.FU && !vorn.Ueberdruck && !vorn.Einsatzrohr && !vorn.Baustoff);
    QCOMPARE(vorn.WDW, -1.0);

    const Bauart voll = k.eintraege().at(1);
    QCOMPARE(voll.Bezeichnung, QStringLiteral("Schamotte-Formstein"));
    QCOMPARE(voll.pixmap, QStringLiteral("schamotte.png"));
    QCOMPARE(voll.WDW, 0.25);
    QCOMPARE(voll.Wangendicke, 0.05);
    QCOMPARE(voll.Rauhigkeit, 5);
    QVERIFY(voll.VST && voll.SCH && voll.FU && voll.Ueberdruck);
    QVERIFY(!voll.Einsatzrohr);
    QVERIFY(voll.Baustoff);
    QCOMPARE(voll.BaustoffIndex, 25);

    // Ohne "WDW" (" WDW" ist ein anderer Schluessel): -1; "Baustoff" ohne
    // "BaustoffIndex": Baustoff Nummer 0.
    const Bauart rohr = k.eintraege().at(3);
    QCOMPARE(rohr.WDW, -1.0);
    QVERIFY(rohr.Baustoff);
    QCOMPARE(rohr.BaustoffIndex, 0);
    QVERIFY(rohr.Einsatzrohr);

    // Kaputte Zahlen lesen sich als 0; "BaustoffIndex" ohne "Baustoff" zaehlt nicht.
    const Bauart kaputt = k.eintraege().at(4);
    QCOMPARE(kaputt.Bezeichnung, QStringLiteral("Wärmedämmung kaputt"));
    QCOMPARE(kaputt.WDW, 0.0);
    QCOMPARE(kaputt.Wangendicke, 0.0);
    QCOMPARE(kaputt.Rauhigkeit, 0);
    QVERIFY(!kaputt.Baustoff);
    QCOMPARE(kaputt.BaustoffIndex, 0);

    // Die Zeile hinter dem letzten "</Bauart>" gehoert zum letzten Eintrag.
    QCOMPARE(k.bauart(90).Rauhigkeit, 3);
}

void TstBauart::verwendungen_data()
{
    QTest::addColumn<int>("verwendung");
    QTest::addColumn<QList<int>>("erwartet");
    QTest::newRow("0 Verbindungsstueck") << 0 << QList<int>{ 7, 90 };
    QTest::newRow("1 Schornstein") << 1 << QList<int>{ 7, 7 };
    QTest::newRow("2 Einsatzrohr") << 2 << QList<int>{ 12 };
    QTest::newRow("3") << 3 << QList<int>{};
    QTest::newRow("-1") << -1 << QList<int>{};
}

void TstBauart::verwendungen()
{
    QFETCH(int, verwendung);
    QFETCH(QList<int>, erwartet);
    BauartKatalog k(testDaten("bauart_katalog/bauart.ini"));
    QVERIFY(k.laden());
    QCOMPARE(indizes(k.liste(verwendung)), erwartet);
}

void TstBauart::sucheNachNummerUndName()
{
    BauartKatalog k(testDaten("bauart_katalog/bauart.ini"));
    QVERIFY(k.laden());
    QCOMPARE(k.bauart(7).Bezeichnung, QStringLiteral("Schamotte-Formstein"));   // der erste
    QCOMPARE(k.bauart(QStringLiteral("Zweite Sieben")).Index, 7);
    QCOMPARE(k.bauart(QStringLiteral("Zweite Sieben")).SCH, true);
    QCOMPARE(k.bauart(QStringLiteral("zweite sieben")).Index, -2);
    QCOMPARE(k.bauart(QStringLiteral("Wärmedämmung kaputt")).Index, 13);

    const Bauart fehlt = k.bauart(999);
    QCOMPARE(fehlt.Index, -2);
    QVERIFY(fehlt.Bezeichnung.isEmpty());
    QVERIFY(fehlt.pixmap.isEmpty());
    QCOMPARE(fehlt.WDW, -1.0);
}

void TstBauart::katalogFehlt()
{
    const QString pfad = umgebung.pfad(QStringLiteral("gibtsnicht/bauart.ini"));
    BauartKatalog k(pfad);
    QVERIFY(!k.laden());
    QVERIFY(global->startFehler);
    QCOMPARE(global->startFehlerText, QStringLiteral("Datei %1 wurde nicht gefunden\n").arg(pfad));
    QVERIFY(k.eintraege().isEmpty());
    QCOMPARE(k.bauart(90).Index, -2);

    global->RIniDir = umgebung.pfad(QStringLiteral("leer"));
    QCOMPARE(BauartKatalog().pfad(), umgebung.pfad(QStringLiteral("leer/bauart.ini")));
}

void TstBauart::instanz()
{
    global->RIniDir = testDaten("bauart_katalog");
    BauartKatalog *k = BauartKatalog::instanz();
    QVERIFY(k);
    QCOMPARE(k->pfad(), testDaten("bauart_katalog/bauart.ini"));
    QCOMPARE(k->eintraege().size(), 6);
    global->RIniDir = umgebung.pfad();
    QCOMPARE(BauartKatalog::instanz(), k);
    QCOMPARE(k->eintraege().size(), 6);
    QVERIFY(!global->startFehler);
}

// Pruefungen an den Daten, jeweils mit dem Grund:
// - 90 (Einzelschichten) und 95 (System) gibt es, beide ohne Rauigkeit;
// - kein Eintrag 0: Text vor dem ersten "<Bauart>" wuerde einer, und ein
//   Abschnitt ohne Bauart (0) faende ihn;
// - die erste Zeile der Verbindungsstueck- und der Schornsteinliste ist die
//   Vorgabe fuer neue Abschnitte und muss feste Werte haben;
// - Vorgaben der Eingabeseiten: "Betonkanal" (Schornstein), "Edelstahl"
//   (Verbindungsstueck), "Mauerwerk ab 11" (Schornstein mit Einsatzrohr);
// - Rauigkeiten nur aus den zehn Zeilen, die die Abgasseiten anbieten;
// - Baustoffnummern nur aus dem mitgelieferten Baustoffkatalog, Namen ohne
//   ":" und ";" (sie werden zu einer Schicht "Name:Dicke:Nummer").
void TstBauart::mitgelieferterKatalog()
{
    BauartKatalog k(programmDaten("ini/bauart.ini"));
    QVERIFY(k.laden());
    QVERIFY(!global->startFehler);

    QCOMPARE(k.bauart(90).Rauhigkeit, -1);
    QCOMPARE(k.bauart(95).Rauhigkeit, -1);
    QVERIFY(k.bauart(90).VST && k.bauart(90).SCH);
    QVERIFY(k.bauart(95).VST && k.bauart(95).SCH);
    QCOMPARE(k.bauart(0).Index, -2);

    const QSet<int> baustoffe{ 15, 20, 25, 40, 185, 205 };
    QSet<int> nummern;
    for (const Bauart &b : k.eintraege()) {
        QVERIFY2(!b.Bezeichnung.isEmpty(), qPrintable(QString::number(b.Index)));
        QVERIFY2(b.Index == -1 || b.Index > 0, qPrintable(b.Bezeichnung));
        if (b.Index < 0)
            continue;
        QVERIFY2(!nummern.contains(b.Index), qPrintable(QString::number(b.Index)));
        nummern.insert(b.Index);
        QVERIFY2(b.Rauhigkeit >= -1 && b.Rauhigkeit < anzahlRauhigkeiten - 1, qPrintable(b.Bezeichnung));
        QVERIFY2(b.VST || b.SCH || b.Einsatzrohr, qPrintable(b.Bezeichnung));
        if (b.Rauhigkeit >= 0) {
            QVERIFY2(b.Wangendicke > 0.0, qPrintable(b.Bezeichnung));
            QVERIFY2(b.WDW >= 0.0 || b.Baustoff, qPrintable(b.Bezeichnung));
        }
        if (b.Baustoff) {
            QVERIFY2(baustoffe.contains(b.BaustoffIndex), qPrintable(b.Bezeichnung));
            QVERIFY2(!b.Bezeichnung.contains(QLatin1Char(':')) && !b.Bezeichnung.contains(QLatin1Char(';')),
                     qPrintable(b.Bezeichnung));
        }
    }

    for (int verwendung : { 0, 1, 2 }) {
        const QList<Bauart> l = k.liste(verwendung);
        QVERIFY(!l.isEmpty());
        QVERIFY(l.first().Index > 0);
        QVERIFY(l.first().Rauhigkeit >= 0);
    }

    auto ersteMit = [](const QList<Bauart> &l, const QString &anfang) {
        for (const Bauart &b : l) {
            if (b.Bezeichnung.startsWith(anfang, Qt::CaseInsensitive))
                return b;
        }
        return Bauart();
    };
    QVERIFY(ersteMit(k.liste(1), QStringLiteral("Betonkanal")).Rauhigkeit >= 0);
    QVERIFY(ersteMit(k.liste(1), QStringLiteral("Mauerwerk ab 11")).Rauhigkeit >= 0);
    QVERIFY(ersteMit(k.liste(0), QStringLiteral("Edelstahl")).Rauhigkeit >= 0);

    // Windows-1252: Umlaute kommen richtig an
    QCOMPARE(k.bauart(10).Bezeichnung, QStringLiteral("Keramik-Dreischalenschornstein, 30 mm Dämmung"));
}

void TstBauart::rohreImSchacht()
{
    // Liegt das Abgasrohr im Schacht (Luft-Abgas-System, Brennwertgeraet im
    // Ueberdruck), bietet die Schornsteinliste auch die Rohre fuer
    // Ueberdruck an: das PP-Rohr der Beispiele und das einwandige
    // Edelstahlrohr, vor den Schornsteinen wie im Katalog; ein Rohr nicht
    // fuer Ueberdruck und die Einsatzrohre nicht
    BauartKatalog k(programmDaten("ini/bauart.ini"));
    QVERIFY(k.laden());
    const QList<int> schacht = indizes(k.liste(1, true));
    const QList<int> schornstein = indizes(k.liste(1));
    QCOMPARE(schacht.mid(0, 2), (QList<int>{2, 4}));
    QCOMPARE(schacht.mid(2), schornstein);
    QVERIFY(!schornstein.contains(4));
    QCOMPARE(indizes(k.liste(0, true)), indizes(k.liste(0)));
}

QTEST_GUILESS_MAIN(TstBauart)
#include "tst_bauart.moc"
