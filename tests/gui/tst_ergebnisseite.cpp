// Ergebnisseite der Abgasberechnung: zeigt fuer jedes Beispiel dieselben
// Werte wie der Konsolenmodus "zefrol -t", Urteile, Fehlerfall, Rauchsauger
// und Ueberdruck; die Suche der Feuerraumoeffnung laesst das Projekt stehen.
#include <QtTest>

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>

#include "abgasrechnung/berechnung13384.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/seitenlayout.h"
#include "kern/global.h"
#include "kern/projekt.h"
#include "rahmen/seitenfabrik.h"
#include "konsolenlauf.h"
#include "testumgebung.h"
#include "abgeleiteteprojekte.h"
#include "ergebnis/wgtergebnis13384.h"
#include "datenbank/fstdatenbank.h"
#include "rahmen/urteile.h"

class TstErgebnisseite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wieKonsole_data();
    void wieKonsole();
    void luftversorgungNachgewiesen_data();
    void luftversorgungNachgewiesen();
    void formate_data();
    void formate();
    void rauchsaugerNurDruck_data();
    void rauchsaugerNurDruck();
    void rauchsaugerNichtEinsetzbar();
    void rauchsaugerWieImAusdruck_data();
    void rauchsaugerWieImAusdruck();
    void fehlerfall();
    void systemNichtGeeignet();
    void kreuzSatzNenntBedingungen_data();
    void kreuzSatzNenntBedingungen();
    void kreuzSatzImProjekt();
    void vieleMeldungenEinerArt_data();
    void vieleMeldungenEinerArt();
    void ueberdruck();
    void ueberdruckMitFehler();
    void oeffnungssuche();
    void seitenfabrik();

private:
    void zustand(wgtErgebnis13384 &seite, double pz, double pb, double tiob);
    TestUmgebung umgebung;
};

void TstErgebnisseite::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    QVERIFY(QDir().mkpath(global->WAusdruckDir));
    QVERIFY(QDir().mkpath(umgebung.pfad("abgeleitet")));
    for (const Ableitung &a : rauchsaugerAbleitungen()) {
        const QString fehlt = projektAbleiten(a, umgebung.pfad("abgeleitet"));
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    }
}

void TstErgebnisseite::wieKonsole_data()
{
    QTest::addColumn<QString>("datei");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({ QStringLiteral("*.zef") });
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << d;
}

void TstErgebnisseite::wieKonsole()
{
    QFETCH(QString, datei);
    const QString pfad = QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei;
    // Ein Absturz der Konsole ist ein Fehler, kein Grund zum Ueberspringen
    const KonsolenLauf lauf = konsoleStarten({QStringLiteral("-t"), pfad});
    QVERIFY2(lauf.beendet, qPrintable(lauf.bericht()));
    const QStringList zeilen = QString::fromLatin1(lauf.aus).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(!zeilen.isEmpty(), qPrintable(lauf.bericht()));
    // Exit 0 mit Werten, 4 mit der Fehlerliste
    QCOMPARE(lauf.code, zeilen.first().startsWith(QLatin1String("Fehler")) ? 4 : 0);

    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(pfad, &fehler), qPrintable(fehler));
    berechnung13384.berechnen(0);
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    const QByteArray ordner = qgetenv("ZEFROL_BILDER");
    if (!ordner.isEmpty()) {
        seite.resize(640, 540);
        QCoreApplication::processEvents();
        QImage bild(seite.size(), QImage::Format_RGB32);
        seite.render(&bild);
        bild.save(QString::fromLocal8Bit(ordner) + "/ergebnis_" + datei + ".png");
    }

    if (zeilen.first().startsWith(QLatin1String("Fehler"))) {
        QCOMPARE(seite.tlPZMinusPZe->text(), QStringLiteral("--"));
        QVERIFY(seite.widgetFehler->isVisible());
        return;
    }
    // dieselben Zahlen, auf der Seite mit Dezimalkomma; jede Bedingung, die
    // die Konsole nennt, steht da, erfuellt oder nicht (im Ueberdruck auch
    // P_ZOe − P_B)
    auto komma = [](QString s) { return s.replace(QLatin1Char('.'), QLatin1Char(',')); };
    for (QLabel *l : {seite.tlPZMinusPZe, seite.tlPZMinusPZe1, seite.tlPzMinusPB, seite.tlPzMinusPB1,
                      seite.textLabelDruck2, seite.tlTiobMinusTg, seite.tlTiobMinusTg1})
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
    QCOMPARE(seite.tlPZMinusPZe->text(), komma(zeilen.at(0)));
    QCOMPARE(seite.tlPzMinusPB->text(), komma(zeilen.at(1)));
    QCOMPARE(seite.tlTiobMinusTg->text(), komma(zeilen.at(2)));
    QCOMPARE(seite.tlTirbMinusTg->isVisible(), zeilen.size() > 3);
    if (zeilen.size() > 3)
        QCOMPARE(seite.tlTirbMinusTg->text(), komma(zeilen.at(3)));
    // Urteile passen zu den Zahlen
    auto urteil = [](const QString &zahl) { return zahl.toDouble() >= 0 ? "erfüllt" : "nicht erfüllt"; };
    const Projekt *p = Projekt::instanz();
    const bool saugerHilft = p->vorhandenRS && p->rsAuslegung.Einsetzbar;
    if (!saugerHilft || zeilen.at(0).toDouble() >= 0)
        QCOMPARE(seite.tlPZMinusPZe1->text(), QString::fromUtf8(urteil(zeilen.at(0))));
    QCOMPARE(seite.tlPzMinusPB1->text(), QString::fromUtf8(urteil(zeilen.at(1))));
    QCOMPARE(seite.tlTiobMinusTg1->text(), QString::fromUtf8(urteil(zeilen.at(2))));
    // Die Grenze der Temperaturbedingung heisst wie im Nachweis: beim
    // Grundofen nach DIN EN 15544 ist sie fest (45 °C), kein Taupunkt
    if (p->typ == Projekt::TypGrundofen15544 && !p->schornstein.FUWahl)
        QCOMPARE(seite.tlTiobMinusTgExp->text(), QStringLiteral("(Grenztemperatur an der Mündung)"));
}

void TstErgebnisseite::luftversorgungNachgewiesen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("verbund");   // false: die Zuluft steht in der Druckbedingung
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({QStringLiteral("*.zef")});
    QCOMPARE(dateien.size(), 12);
    for (const QString &d : dateien)
        QTest::newRow(qPrintable(d)) << d << (d != QLatin1String("gasgeraet_las.zef"));
}

// Jedes Beispiel ist ein ganzer Auftrag: seine Verbrennungsluft ist
// nachgewiesen und reicht, im Verbund mit den Raeumen des Aufstellraums
// (Volumen, Gebaeudeart, Zuluft vom Freien), beim Luft-Abgas-System in der
// Druckbedingung.
void TstErgebnisseite::luftversorgungNachgewiesen()
{
    QFETCH(QString, datei);
    QFETCH(bool, verbund);
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(beispielDatei(datei), &fehler), qPrintable(fehler));
    berechnung13384.berechnen(0);
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    QCOMPARE(seite.textLabelLuft->isVisible(), verbund);
    QVERIFY2(!seite.tlLuftHinweis->isVisible(), qPrintable(seite.tlLuftHinweis->text()));
    if (verbund) {
        QCOMPARE(seite.tlLuftverbund1->text(), QStringLiteral("erfüllt"));
    } else {
        QCOMPARE(seite.tlPZMinusPZe1->text(), QStringLiteral("erfüllt"));
        QCOMPARE(seite.tlPzMinusPB1->text(), QStringLiteral("erfüllt"));
    }
}

void TstErgebnisseite::formate_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("druck");
    QTest::addColumn<QString>("temperatur");
    QTest::newRow("0") << 0.0 << "0,00" << "0,00";
    QTest::newRow("-0,01") << -0.01 << "-0,01" << "-0,01";
    QTest::newRow("12345,6") << 12345.6 << "1,2e+04" << "12345,60";
    QTest::newRow("-12345,6") << -12345.6 << "-12345,60" << "-12345,60";
    QTest::newRow("12,345") << 12.345 << "12,35" << "12,35";
}

void TstErgebnisseite::formate()
{
    QFETCH(double, wert);
    QFETCH(QString, druck);
    QFETCH(QString, temperatur);
    QCOMPARE(wgtErgebnis13384::druckText(wert), druck);
    QCOMPARE(wgtErgebnis13384::temperaturText(wert), temperatur);
}

void TstErgebnisseite::zustand(wgtErgebnis13384 &seite, double pz, double pb, double tiob)
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypDatenbank;
    p->fehlerListe.clear();
    p->schornstein.PZMinusPZe = pz;
    p->schornstein.PZMinusPB = pb;
    p->schornstein.TiobMinusTg = tiob;
    p->schornstein.tirbPruefen = false;
    p->schornstein.mintiPruefen = false;
    p->waermeerzeuger.geschlossen = true;
    seite.show();
    seite.showErgebnis();
}

void TstErgebnisseite::rauchsaugerNurDruck_data()
{
    QTest::addColumn<double>("pb");           // P_Z − P_B ohne Sauger
    QTest::addColumn<QString>("urteilPB");
    // P_Z − P_Ze −4 Pa, der Sauger foerdert 10 Pa: mit ihm 6 Pa
    QTest::newRow("beide mit ihm") << -1.0 << "erfüllt mit Rauchsauger";
    // P_Z − P_B −12 Pa: auch mit ihm −2 Pa
    QTest::newRow("P_Z − P_B auch mit ihm nicht") << -12.0 << "nicht erfüllt";
}

// Ein Rauchsauger foerdert das Abgas, gegen Kondensat hilft er nicht; eine
// Druckbedingung ist "erfüllt mit Rauchsauger" nur, wo sein Foerderdruck
// reicht.
void TstErgebnisseite::rauchsaugerNurDruck()
{
    QFETCH(double, pb);
    QFETCH(QString, urteilPB);
    wgtErgebnis13384 seite;
    zustand(seite, -4.0, pb, -2.5);
    Projekt *p = Projekt::instanz();
    p->vorhandenRS = true;
    p->rsAuslegung.Einsetzbar = true;
    p->rsAuslegung.Foerderdruck = 10.0;
    p->rsAuslegung.gewaehlterRauchsauger.Hersteller = QStringLiteral("Saugwerk <GmbH>");
    p->rsAuslegung.gewaehlterRauchsauger.Typ = QStringLiteral("RS 200");
    seite.showErgebnis();
    QVERIFY(seite.pbSauger->isVisible());
    QCOMPARE(seite.tlPZMinusPZe1->text(), QStringLiteral("erfüllt mit Rauchsauger"));
    QCOMPARE(seite.tlPzMinusPB1->text(), urteilPB);
    QCOMPARE(seite.tlTiobMinusTg1->text(), QStringLiteral("nicht erfüllt"));
    QVERIFY(seite.tlTiobMinusTg1->styleSheet().contains(QLatin1String("red")));
    QVERIFY(seite.tlSauger->text().contains(QStringLiteral("'Saugwerk <GmbH>, RS 200'")));
    QCOMPARE(seite.tlSauger->textFormat(), Qt::PlainText);
    // Die Temperatur haelt nicht: die Funktionssicherheit nennt die Seite
    // so wenig wie der Ausdruck
    QVERIFY(!seite.tlSauger->text().contains(QStringLiteral("gewährleistet")));
}

void TstErgebnisseite::rauchsaugerNichtEinsetzbar()
{
    wgtErgebnis13384 seite;
    zustand(seite, -4.0, 2.0, 3.0);
    Projekt *p = Projekt::instanz();
    QVERIFY(seite.tlSauger->text().isEmpty());   // kein Sauger gewaehlt
    p->vorhandenRS = true;
    p->rsAuslegung.Einsetzbar = false;
    seite.showErgebnis();
    QVERIFY(seite.tlSauger->text().contains(QStringLiteral("NICHT einsetzbar")));
    QCOMPARE(seite.tlPZMinusPZe1->text(), QStringLiteral("nicht erfüllt"));

    // Druck erfuellt, Temperatur nicht: kein Saugerknopf, Urteil bleibt
    zustand(seite, 3.0, 2.0, -1.0);
    QVERIFY(!seite.pbSauger->isVisible());
    QCOMPARE(seite.tlTiobMinusTg1->text(), QStringLiteral("nicht erfüllt"));
}

void TstErgebnisseite::rauchsaugerWieImAusdruck_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("urteil");   // der ersten Druckbedingung
    QTest::newRow("wirksam") << beispielDatei("rauchsauger.zef") << "erfüllt mit Rauchsauger";
    // Im Ueberdruck: nicht erforderlich, dann mit 40 m Verbindungsstueck
    // erforderlich und nicht einsetzbar; beide fuer Gas nicht zugelassen
    QTest::newRow("Überdruck, nicht erforderlich")
        << umgebung.pfad("abgeleitet/brennwertkessel_rauchsauger.zef") << "erfüllt";
    QTest::newRow("Überdruck, NICHT einsetzbar")
        << umgebung.pfad("abgeleitet/brennwertkessel_rauchsauger_verfehlt.zef") << "nicht erfüllt";
    // Die Rechnung bleibt stehen: nicht berechnet
    QTest::newRow("nicht berechnet")
        << umgebung.pfad("abgeleitet/rauchsauger_nlv_hoeher_als_lang.zef") << "Ergebnis fehlt!";
}

// Die Seite nennt den Zustand des Rauchsaugers mit denselben Worten,
// derselben Bedingung und Zahl wie der Kurzausdruck, und ihr Urteil ueber
// die Druckbedingung widerspricht ihm nicht.
void TstErgebnisseite::rauchsaugerWieImAusdruck()
{
    QFETCH(QString, datei);
    QFETCH(QString, urteil);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(datei, &fehler), qPrintable(fehler));
    QVERIFY(p->vorhandenRS);
    berechnung13384.berechnen(0);
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    QVERIFY(seite.tlSauger->isVisible());
    QCOMPARE(seite.tlPZMinusPZe1->text(), urteil);

    // Der Zustand, wie der Kurzausdruck ihn druckt (gelesen wie gedruckt)
    QVERIFY(Ausdruck::erzeugeKurzausdruck(*p));
    QString html;
    QVERIFY(SeitenLayout::htmlLesen(Ausdruck::ausgabePfad(Ausdruck::Kurz), &html));
    QTextDocument dok;
    dok.setHtml(html);
    const QStringList zeilen = dok.toPlainText().replace(QChar(QChar::Nbsp), QLatin1Char(' ')).split(QLatin1Char('\n'));
    const int kopf = zeilen.indexOf(QStringLiteral("Rauchsauger"));
    const int zeile = zeilen.indexOf(QStringLiteral("Zustand in der Berechnung"), kopf);
    QVERIFY2(kopf >= 0 && zeile > kopf && zeile + 1 < zeilen.size(), qPrintable(zeilen.join(QLatin1Char('\n'))));
    const QString gedruckt = zeilen.at(zeile + 1).simplified();
    const QString gezeigt = seite.tlSauger->text().replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QVERIFY2(gezeigt.endsWith(QStringLiteral("\nZustand in der Berechnung: ") + gedruckt),
             qPrintable(gezeigt + QStringLiteral(" / ") + gedruckt));
}

// Der Kaminofen (Holz, 280 °C am Stutzen) am Kunststoffrohr T120 ohne
// Rußbrandbestaendigkeit: die Bedingungen gehen auf, das System taugt nach
// seiner Kennzeichnung nicht. Die Seite sagt es mit dem Grund, der Navigator
// kreuzt Schornstein und Ergebnis an; das Beispiel selbst bleibt gruen.
void TstErgebnisseite::systemNichtGeeignet()
{
    FstDatenbank::schliessen();
    const QString ordnerVorher = global->RDBDir;
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    SchAbschnitt &s = p->schAbschnitte[0];
    s.Bauart = 95;
    s.istSystem = true;
    s.Hersteller = QStringLiteral("Kunststoff-Abgas Hanse");
    s.Typ = QStringLiteral("PP Abgasleitung, starr");
    QVERIFY(berechnung13384.berechnen(0));
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    for (QLabel *l : {seite.tlPZMinusPZe1, seite.tlPzMinusPB1, seite.tlTiobMinusTg1})
        QCOMPARE(l->text(), QStringLiteral("erfüllt"));
    QVERIFY(seite.tlEignung1->isVisible());
    QCOMPARE(seite.tlEignung1->text(), QStringLiteral("nicht geeignet"));
    QVERIFY2(seite.tlEignungHinweis->text().startsWith(QStringLiteral(
                 "Schornstein Abschnitt 1: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet: Abgastemperatur "
                 "der Feuerstätte bei Nennwärmeleistung 280 °C über 120 °C (Temperaturklasse T120)")),
             qPrintable(seite.tlEignungHinweis->text()));
    QVERIFY(seite.tlEignungHinweis->text().contains(QStringLiteral("fester Brennstoff (Holz) ohne Rußbrandbeständigkeit (O00)")));
    const Urteile u = Urteile::ermitteln(*p);
    QCOMPARE(u.kategorie(3), 1);   // das Verbindungsstueck ist Stahlrohr
    QCOMPARE(u.kategorie(4), 0);
    QCOMPARE(u.kategorie(5), 0);
    // Die Seite des Ergebnisses sagt, was das Kreuz setzt
    QCOMPARE(u.kreuzSatz(5), QStringLiteral("Druck- und Temperaturbedingungen sind erfüllt; das Kreuz bei "
                                            "„Ergebnis“ im Navigator setzt: Schornstein Abschnitt 1: System "
                                            "nicht geeignet."));
    QCOMPARE(u.kreuzSatz(6), QString());

    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    QVERIFY(berechnung13384.berechnen(0));
    seite.showErgebnis();
    QVERIFY(!seite.tlEignung1->isVisible());
    QCOMPARE(Urteile::ermitteln(*p).kategorie(5), 1);
    QCOMPARE(Urteile::ermitteln(*p).kreuzSatz(5), QString());
    FstDatenbank::schliessen();
    global->RDBDir = ordnerVorher;
}

void TstErgebnisseite::fehlerfall()
{
    wgtErgebnis13384 seite;
    zustand(seite, 1.0, 1.0, 1.0);
    Projekt::instanz()->fehlerListe << QStringLiteral("Schornstein#4#0\nHöhe fehlt\n");
    seite.showErgebnis();
    QCOMPARE(seite.tlPZMinusPZe->text(), QStringLiteral("--"));
    QCOMPARE(seite.tlPZMinusPZe1->text(), QStringLiteral("Ergebnis fehlt!"));
    QCOMPARE(seite.tlTiobMinusTg1->text(), QStringLiteral("Ergebnis fehlt!"));
    QVERIFY(!seite.gbOpt->isVisible());
    QVERIFY(!seite.bgBetriebsweise->isVisible());
    QVERIFY(!seite.tlTirbMinusTg->isVisible());
    QVERIFY(seite.widgetFehler->isVisible());
}

void TstErgebnisseite::kreuzSatzNenntBedingungen_data()
{
    QTest::addColumn<bool>("gerechnet");
    QTest::addColumn<bool>("druck");
    QTest::addColumn<bool>("mitSauger");
    QTest::addColumn<bool>("temperatur");
    QTest::addColumn<int>("luft");         // Schutzziele des Verbunds: 0 nicht erfuellt, 1 erfuellt
    QTest::addColumn<int>("wand");         // Anbauwand: 0 NICHT zulaessig, 1 erfuellt
    QTest::addColumn<QString>("satz");
    const QString wand = QStringLiteral("Temperatur der Anbauwand NICHT zulässig");
    const QString luft = QStringLiteral("Schutzziele des Verbrennungsluftverbunds nicht erfüllt");
    QTest::newRow("alles erfuellt, die Wand nicht")
        << true << true << false << true << 1 << 0
        << "Druck- und Temperaturbedingungen sind erfüllt; das Kreuz bei „Ergebnis“ im Navigator setzt: " + wand + ".";
    // Genau eine der Bedingungen verfehlt: sie steht vorn, die andere als erfuellt
    QTest::newRow("Druck verfehlt, Wand")
        << true << false << false << true << 1 << 0
        << "Die Druckbedingungen sind nicht erfüllt, die Temperaturbedingungen erfüllt; das Kreuz bei „Ergebnis“ "
           "im Navigator setzt außerdem: " + wand + ".";
    QTest::newRow("Temperatur verfehlt, Luft")
        << true << true << false << false << 0 << 1
        << "Die Druckbedingungen sind erfüllt, die Temperaturbedingungen nicht erfüllt; das Kreuz bei „Ergebnis“ "
           "im Navigator setzt außerdem: " + luft + ".";
    QTest::newRow("Druck verfehlt, Luft und Wand")
        << true << false << false << true << 0 << 0
        << "Die Druckbedingungen sind nicht erfüllt, die Temperaturbedingungen erfüllt; das Kreuz bei „Ergebnis“ "
           "im Navigator setzt außerdem: " + luft + "; " + wand + ".";
    QTest::newRow("Druck nur mit dem Rauchsauger, Temperatur verfehlt")
        << true << true << true << false << 1 << 0
        << "Die Druckbedingungen sind mit dem Rauchsauger erfüllt, die Temperaturbedingungen nicht erfüllt; das "
           "Kreuz bei „Ergebnis“ im Navigator setzt außerdem: " + wand + ".";
    QTest::newRow("beide verfehlt")
        << true << false << false << false << 1 << 0
        << "Druck- und Temperaturbedingungen sind nicht erfüllt; das Kreuz bei „Ergebnis“ im Navigator setzt "
           "außerdem: " + wand + ".";
    QTest::newRow("ohne Ergebnis")
        << false << false << false << false << 0 << 1
        << "Die Abgasanlage hat kein Ergebnis; das Kreuz bei „Ergebnis“ im Navigator setzt außerdem: " + luft + ".";
    // Ohne Urteil neben den Bedingungen kein Satz
    QTest::newRow("nur der Druck verfehlt") << true << false << false << true << 1 << 1 << QString();
}

// Der Satz ueber dem Ergebnis sagt, welches Urteil neben Druck- und
// Temperaturbedingungen das Kreuz bei "Ergebnis" setzt, und was mit ihnen
// ist: ist genau eine verfehlt, nennt er sie (ein blosses "außerdem" liess
// offen, wozu), und keine erfuellte steht als verfehlt da.
void TstErgebnisseite::kreuzSatzNenntBedingungen()
{
    QFETCH(bool, gerechnet);
    QFETCH(bool, druck);
    QFETCH(bool, mitSauger);
    QFETCH(bool, temperatur);
    QFETCH(int, luft);
    QFETCH(int, wand);
    QFETCH(QString, satz);
    Urteile u;
    u.gerechnet = gerechnet;
    u.druck = druck;
    u.druckMitSauger = mitSauger;
    u.temperatur = temperatur;
    u.luftverbund = luft;
    if (luft == 0)
        u.luftWort = QStringLiteral("nicht erfüllt");
    u.anbauwand = wand;
    u.anbauwandUrteil.art = wand ? AnbauWandUrteil::Erfuellt : AnbauWandUrteil::NichtZulaessig;
    QCOMPARE(u.kategorie(5), 0);
    QCOMPARE(u.kreuzSatz(5), satz);
}

// Dasselbe an einem Projekt: der Warmluftofen ohne Rauchsauger mit einem
// Schornstein von 9 statt 18 cm (die Konsole: P_Z - P_Ze = -3,43 Pa,
// P_Z - P_B = 6,49 Pa, T_iob - T_g = 55,99 K) und 40 statt 80 mm Daemmung
// vor der Anbauwand (101,9 °C): der Druck verfehlt, die Temperatur nicht,
// daneben die Wand.
void TstErgebnisseite::kreuzSatzImProjekt()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
    p->vorhandenRS = 0;
    p->schAbschnitte[0].Seite1 = 0.09;
    p->anbauWand.DaemmSchichten[0].Dicke = 40.0;
    const Urteile u = Urteile::ermitteln(*p);
    QVERIFY(u.gerechnet);
    QVERIFY(!u.druck);
    QVERIFY(u.temperatur);
    QCOMPARE(u.anbauwand, 0);
    QCOMPARE(u.kategorie(5), 0);
    QCOMPARE(u.kreuzSatz(5), QStringLiteral("Die Druckbedingungen sind nicht erfüllt, die Temperaturbedingungen "
                                            "erfüllt; das Kreuz bei „Ergebnis“ im Navigator setzt außerdem: "
                                            "Temperatur der Anbauwand NICHT zulässig."));
}

void TstErgebnisseite::vieleMeldungenEinerArt_data()
{
    QTest::addColumn<int>("marken");
    QTest::addColumn<QString>("weitere");   // leer: keine solche Zeile
    QTest::newRow("20 Marken") << 20 << QString();
    QTest::newRow("21 Marken") << 21 << QStringLiteral("… und 1 weitere");
    QTest::newRow("100 Marken") << 100 << QStringLiteral("… und 80 weitere");
}

void TstErgebnisseite::vieleMeldungenEinerArt()
{
    // Formularmarken ohne Schluss hinter dem Kopf: die Fehlerliste zeigt wie
    // die Konsole die ersten 20 Meldungen dieser Art, darunter eine Zeile
    // fuer die uebrigen
    QFETCH(int, marken);
    QFETCH(QString, weitere);
    QFile quelle(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"));
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    QByteArray text = quelle.readAll();
    QVERIFY(text.contains("</Projekt>\n"));
    text.replace("</Projekt>\n", "</Projekt>\n" + QByteArray("<TAFData>\n").repeated(marken));
    const QString pfad = umgebung.pfad("marken.zef");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(pfad, &fehler), qPrintable(fehler));
    berechnung13384.berechnen(0);
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    QVERIFY(seite.widgetFehler->isVisible());
    const QStringList zeilen = seite.widgetFehler->textBrowser->toPlainText().split(QLatin1Char('\n'));
    QStringList gezeigt;
    int danach = -1;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).contains(QStringLiteral("»TAFData«"))) {
            gezeigt << zeilen.at(i);
            danach = i + 1;
        }
    QCOMPARE(gezeigt.size(), qMin(marken, 20));
    // die ersten, in der Folge der Datei (der Kopf endet in Zeile 38)
    for (int i = 0; i < gezeigt.size(); ++i)
        QVERIFY2(gezeigt.at(i).contains(QStringLiteral("Zeile %1)").arg(39 + i)), qPrintable(gezeigt.at(i)));
    const QString naechste = zeilen.value(danach);
    QVERIFY2(weitere.isEmpty() ? !naechste.contains(QLatin1String("weitere")) : naechste.trimmed() == weitere,
             qPrintable(naechste));
}

void TstErgebnisseite::ueberdruck()
{
    wgtErgebnis13384 seite;
    QCOMPARE(seite.unterdruck().size(), 5);
    for (QWidget *w : seite.unterdruck())
        QVERIFY(!w->whatsThis().contains(QLatin1String("#Unterdruck#")));
    zustand(seite, 1.0, 1.0, 1.0);
    QVERIFY(seite.tlPzMinusPB->isVisible());
    Projekt::instanz()->waermeerzeuger.ueberdruck = true;
    seite.showErgebnis();
    // Im Ueberdruck steht P_ZOe − P_B wie im Ausdruck da, erfuellt oder nicht
    for (QWidget *w : seite.unterdruck())
        QVERIFY(w->isVisible());
    QVERIFY(seite.textLabelDruck1->text().contains(QLatin1String("ZOe")));
    QCOMPARE(seite.tlPzMinusPB1->text(), QStringLiteral("erfüllt"));
    Projekt::instanz()->schornstein.PZMinusPB = -4.93;
    seite.showErgebnis();
    for (QWidget *w : seite.unterdruck())
        QVERIFY(w->isVisible());
    QVERIFY(seite.textLabelDruck2->text().contains(QLatin1String("ZOe")));
    QCOMPARE(seite.tlPzMinusPB->text(), QStringLiteral("-4,93"));
    QCOMPARE(seite.tlPzMinusPB1->text(), QStringLiteral("nicht erfüllt"));
    Projekt::instanz()->schornstein.PZMinusPB = 1.0;
    // geschlossen und offen: Rahmen mit "&geschlossen" und "&offen"
    Projekt::instanz()->waermeerzeuger.offen = true;
    Projekt::instanz()->waermeerzeuger.BW = 2;
    seite.showErgebnis();
    QVERIFY(seite.bgBetriebsweise->isVisible());
    QCOMPARE(seite.rbGeschlossen->text(), QStringLiteral("&geschlossen"));
    QVERIFY(seite.rbOffen->isChecked());
}

// Die Ueberschriften folgen der Feuerstaette auch, wenn die Rechnung an
// einer Eingabe scheitert: im Ueberdruck "P ZOe", nie "P Z - P Ze"
void TstErgebnisseite::ueberdruckMitFehler()
{
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef"), &fehler),
             qPrintable(fehler));
    Projekt *p = Projekt::instanz();
    QVERIFY(p->typ == Projekt::TypDatenbank && p->waermeerzeuger.ueberdruck);
    p->schAbschnitte[0].Laenge = 9999.0;   // ausserhalb des Bereichs
    berechnung13384.berechnen(0);
    QVERIFY(!p->fehlerListe.isEmpty());
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    QVERIFY(seite.widgetFehler->isVisible());
    QCOMPARE(seite.tlPZMinusPZe1->text(), QStringLiteral("Ergebnis fehlt!"));
    QVERIFY2(seite.textLabelDruck1->text().contains(QLatin1String("ZOe")), qPrintable(seite.textLabelDruck1->text()));
    QVERIFY2(seite.textLabelDruck2->text().contains(QLatin1String("ZOe")), qPrintable(seite.textLabelDruck2->text()));
}

void TstErgebnisseite::oeffnungssuche()
{
    QString fehler;
    QVERIFY2(Projekt::instanz()->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef"), &fehler),
             qPrintable(fehler));
    berechnung13384.berechnen(0);
    Projekt *p = Projekt::instanz();
    const QString vorher = p->alsText();
    const double pz = p->schornstein.PZMinusPZe;
    wgtErgebnis13384 seite;
    seite.show();
    seite.showErgebnis();
    QVERIFY(seite.pbMaxOeffnung->isVisible());
    QVERIFY(seite.tlMaxOeffnung->text().isEmpty());
    seite.pbMaxOeffnung->click();
    QVERIFY2(seite.tlMaxOeffnung->text().contains(QStringLiteral("Feuerraumöffnung")), qPrintable(seite.tlMaxOeffnung->text()));
    QCOMPARE(p->alsText(), vorher);   // Grenzen werden nicht gespeichert
    QCOMPARE(p->schornstein.PZMinusPZe, pz);
    if (seite.tlMaxOeffnung->text().contains(QLatin1String("zwischen"))) {
        QVERIFY(p->offenerKamin.flaecheMin > 0.01);
        QVERIFY(p->offenerKamin.flaecheMax > p->offenerKamin.flaecheMin);
        QSignalSpy spy(&seite, &wgtErgebnis13384::signalKonzeptionAenderung);
        seite.on_tlMaxOeffnung_linkActivated(QStringLiteral("ddd"));
        QCOMPARE(spy.value(0).value(0).toString(), QStringLiteral("OKAM"));
    }
}

void TstErgebnisseite::seitenfabrik()
{
    QVERIFY(SeitenFabrik::gibtEs(QStringLiteral("wgtErgebnis13384")));
    QScopedPointer<QWidget> w(SeitenFabrik::erzeuge(QStringLiteral("wgtErgebnis13384"), nullptr));
    QVERIFY(qobject_cast<wgtErgebnis13384 *>(w.data()));
}

QTEST_MAIN(TstErgebnisseite)
#include "tst_ergebnisseite.moc"
