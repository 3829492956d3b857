// Die Tabelle der Wertebereiche treibt die Eingabepruefung: je Zeile ein Wert
// unter und ueber dem Bereich in einer Kopie eines Beispiels gibt wie
// "zefrol -t" den Exit 4 und eine Meldung, die Feld und Wert nennt; die
// Grenzen selbst gelten noch. Eine neue Zeile ist damit schon geprueft.
// Dazu: Speichern schreibt, was gelesen wurde, auch wenn es unplausibel ist.
#include <QtTest>

#include "aufbau/normbaustoff.h"
#include "datenbank/fstdatenbank.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "kern/global.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"
#include "konsolenumgebung.h"
#include "testumgebung.h"

class TstWertebereiche : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ausserhalb_data();
    void ausserhalb();
    void grenzenGelten_data();
    void grenzenGelten();
    void speichernWieGelesen_data();
    void speichernWieGelesen();
    void grenzenFest_data();
    void grenzenFest();

private:
    TestUmgebung umgebung;
};

namespace {

// Das Beispiel, in dem die Rechnung die Werte eines Abschnitts liest
QString beispielZu(const QString &abschnitt)
{
    if (abschnitt == QLatin1String("NLV") || abschnitt == QLatin1String("SchEinsatzrohr")
        || abschnitt == QLatin1String("SCHER#"))
        return beispielDatei(QStringLiteral("einsatzrohr_nlv.zef"));
    if (abschnitt.startsWith(QLatin1String("LAS")))
        return beispielDatei(QStringLiteral("gasgeraet_las.zef"));
    if (abschnitt.startsWith(QLatin1String("ZLAbschnitt")))
        return testDaten(QStringLiteral("ref_zuluftleitung.zef"));
    // Die Oefen: jede Art in ihrem Beispiel
    if (abschnitt == QLatin1String("Grundofen"))
        return beispielDatei(QStringLiteral("kachelofen_mauerwerk.zef"));
    if (abschnitt == QLatin1String("Grundofen15544"))
        return beispielDatei(QStringLiteral("grundofen_15544.zef"));
    if (abschnitt == QLatin1String("OFKA"))
        return beispielDatei(QStringLiteral("offener_kamin.zef"));
    if (abschnitt == QLatin1String("Backofen"))
        return beispielDatei(QStringLiteral("backofen.zef"));
    if (abschnitt == QLatin1String("Herd"))
        return beispielDatei(QStringLiteral("herd.zef"));
    if (abschnitt == QLatin1String("WKOHGR#"))
        return beispielDatei(QStringLiteral("warmluftofen_alles.zef"));
    // Zuege: tabellarisch im Warmluftofen, graphisch im Grundofen nach DIN EN 15544
    if (abschnitt == QLatin1String("SimpleZug"))
        return beispielDatei(QStringLiteral("warmluftofen_alles.zef"));
    if (abschnitt == QLatin1String("DetailZug"))
        return beispielDatei(QStringLiteral("grundofen_15544.zef"));
    return beispielDatei(QStringLiteral("kaminofen_edelstahl.zef"));
}

bool ofenAbschnitt(const QString &abschnitt)
{
    static const QStringList oefen = {QStringLiteral("Grundofen"), QStringLiteral("Grundofen15544"),
                                      QStringLiteral("OFKA"), QStringLiteral("Backofen"), QStringLiteral("Herd"),
                                      QStringLiteral("SimpleZug"), QStringLiteral("DetailZug")};
    return oefen.contains(abschnitt);
}

// Werte, die die Konsolenrechnung nicht liest (Hoechstleistungsrechner,
// Anbauwand, Raumtabelle der Heizkammer): ihre Seiten pruefen sie.
bool nichtInDerKonsole(const QString &abschnitt)
{
    return abschnitt == QLatin1String("BImsSchV") || abschnitt == QLatin1String("AnbauWand")
        || abschnitt == QLatin1String("WKORaum");
}

// Setzt "schluessel=wert" im ersten Abschnitt <abschnitt> ("#" ist der
// erste, also 0); fehlt die Zeile, kommt sie gleich hinter die Marke.
bool setzen(QString &text, QString abschnitt, const QString &schluessel, QString wert)
{
    // Die Heizgasrohre zaehlen ab 1; "*" (Nummer oder keine): der ohne Nummer
    abschnitt.replace(QLatin1Char('#'), abschnitt.startsWith(QLatin1String("WKOHGR")) ? QLatin1Char('1') : QLatin1Char('0'));
    abschnitt.remove(QLatin1Char('*'));
    const QString auf = QLatin1Char('<') + abschnitt + QStringLiteral(">\n");
    const int a = text.indexOf(auf);
    const int e = text.indexOf(QStringLiteral("</") + abschnitt + QLatin1Char('>'), a);
    if (a < 0 || e < 0)
        return false;
    const QString zeile = QLatin1Char('\n') + schluessel + QLatin1Char('=');
    const int z = text.indexOf(zeile, a + auf.size() - 1);
    if (z >= 0 && z < e) {
        const int ende = text.indexOf(QLatin1Char('\n'), z + 1);
        // Ein Ofenwert mit Kennung ("QN=6<1") wird als Eingabe des Anwenders gesetzt.
        if (ofenAbschnitt(abschnitt) && !wert.contains(QLatin1Char('<'))
            && text.midRef(z, ende - z).contains(QLatin1Char('<')))
            wert += QStringLiteral("<1");
        text.replace(z + zeile.size(), ende - z - zeile.size(), wert);
    } else {
        text.insert(a + auf.size(), schluessel + QLatin1Char('=') + wert + QLatin1Char('\n'));
    }
    return true;
}

// Kopie des Beispiels der Zeile mit ihren Voraussetzungen und dem Wert
QString abgewandelt(const Wertebereich &b, double wert)
{
    bool ok = false;
    QString text = leseTextDatei(beispielZu(QLatin1String(b.abschnitt)), &ok);
    if (!ok)
        return QString();
    // Die erste der Moeglichkeiten ("A;B|C"), mit dem ersten Wert einer
    // Liste; "Nr" (die Nummer des Abschnitts), "fest" (die Kennung des Werts,
    // die setzen gibt) und "!=" stellt schon das Beispiel.
    const QStringList voraus =
        QString::fromUtf8(b.voraussetzung).section(QLatin1Char('|'), 0, 0).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &v : voraus) {
        if (v.contains(QLatin1String("!=")) || v.startsWith(QLatin1String("Nr=")) || v.startsWith(QLatin1String("fest=")))
            continue;
        // "Abschnitt:Schluessel=Wert" oder im Abschnitt der Zeile
        const QString links = v.section(QLatin1Char('='), 0, 0);
        const QString abschnitt = links.contains(QLatin1Char(':')) ? links.section(QLatin1Char(':'), 0, 0)
                                                                   : QLatin1String(b.abschnitt);
        if (!setzen(text, abschnitt, links.section(QLatin1Char(':'), -1),
                    v.section(QLatin1Char('='), 1).section(QLatin1Char(','), 0, 0)))
            return QString();
    }
    if (!setzen(text, QLatin1String(b.abschnitt), QLatin1String(b.schluessel), QString::number(wert, 'g', 17)))
        return QString();
    return text;
}

// Keine Zahl mit mehr als zwoelf Ziffern, kein "inf" oder "nan"
bool lesbar(const QString &ausgabe)
{
    static const QRegularExpression muster(QStringLiteral("\\d{13}|(?<![A-Za-z])(inf|nan)(?![A-Za-z])"),
                                           QRegularExpression::CaseInsensitiveOption);
    return !muster.match(ausgabe).hasMatch();
}

// Die Zeilen mit Konstante (Eingabefelder und Datensaetze); die uebrigen
// prueft tst_dateiwerte ueber die Projektdateien. Zeilen von Abschnitten,
// die die Konsole nicht rechnet (Anbauwand, Heizlast, Raumtabelle), pruefen
// ihre Seiten und Rechnungen.
void zeilenAlsFaelle()
{
    QTest::addColumn<int>("id");
    const Wertebereich *zeilen = wb::alle(nullptr);
    for (std::size_t i = 0; i < std::size_t(wb::Anzahl); ++i)
        if (!nichtInDerKonsole(QLatin1String(zeilen[i].abschnitt)))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(zeilen[i].abschnitt),
                                                              QLatin1String(zeilen[i].schluessel))))
            << zeilen[i].id;
}

} // namespace

void TstWertebereiche::initTestCase()
{
    QVERIFY(wieKonsoleEinrichten(umgebung));

    // Die Beispiele selbst rechnen: eine Meldung kommt nur vom verstellten Wert.
    QString aus;
    for (const char *abschnitt : {"Umgebung", "NLV", "LASSenkrecht", "ZLAbschnitt"}) {
        bool ok = false;
        const QString text = leseTextDatei(beispielZu(QLatin1String(abschnitt)), &ok);
        QVERIFY(ok);
        QVERIFY2(konsolenRechnung(text, &aus) == 0, qPrintable(aus));
    }
}

void TstWertebereiche::ausserhalb_data()
{
    zeilenAlsFaelle();
}

void TstWertebereiche::ausserhalb()
{
    QFETCH(int, id);
    const Wertebereich &b = wb::bereich(wb::Id(id));
    const double spanne = b.max - b.min;
    for (const double wert : {b.min - spanne - 1.0, b.max + spanne + 1.0}) {
        QVERIFY(!b.gueltig(wert));
        const QString text = abgewandelt(b, wert);
        QVERIFY2(!text.isEmpty(), "Abschnitt fehlt im Beispiel");
        QString aus;
        QCOMPARE(konsolenRechnung(text, &aus), 4);
        // Die Konsole schreibt Klartext: das geschuetzte Leerzeichen der
        // Zifferngruppen als Leerzeichen
        const QString meldung = b.meldung(wert).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
        QVERIFY2(aus.contains(meldung), qPrintable(meldung + QStringLiteral(" fehlt in: ") + aus));
        QVERIFY2(lesbar(aus), qPrintable(aus));
    }
}

void TstWertebereiche::grenzenGelten_data()
{
    zeilenAlsFaelle();
}

// Die Grenzen gehoeren zum Bereich: dort meldet sich der Wert nicht als
// unplausibel (andere Pruefungen, etwa "fehlt" bei 0 oder der Bereich eines
// Werts, der aus ihm folgt wie die Nennwaermeleistung eines Herdes mit 50 m²
// Fronten, duerfen anschlagen).
void TstWertebereiche::grenzenGelten()
{
    QFETCH(int, id);
    const Wertebereich &b = wb::bereich(wb::Id(id));
    for (const double wert : {b.min, b.max}) {
        const QString text = abgewandelt(b, wert);
        QVERIFY(!text.isEmpty());
        QString aus;
        const int code = konsolenRechnung(text, &aus);
        QVERIFY2(code == 0 || code == 4, qPrintable(aus));
        QVERIFY2(!aus.contains(b.meldung(wert)), qPrintable(aus));
        QVERIFY2(lesbar(aus), qPrintable(aus));
    }
}

void TstWertebereiche::speichernWieGelesen_data()
{
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("gemeldet");
    // Vorher schrieb das Speichern den negativen Wert nicht mehr in <WE>,
    // und beim naechsten Oeffnen fehlte der CO2-Gehalt statt unplausibel zu sein.
    QTest::newRow("CO2 negativ") << "WE" << "CO2-0=-1" << "Der CO2-Gehalt von -1 %";
    QTest::newRow("Foerderdruck negativ") << "WE" << "Dp-0=-7000" << "-7000 Pa";
    // Einfache Genauigkeit: 1e39 wurde "inf" und danach 0.
    QTest::newRow("tur 1e39") << "Schornstein" << "tur=1e39\nturUser=1" << "Lufttemperatur vor der Kopfdämmung";
}

// Oeffnen und rechnen, speichern, wieder oeffnen, speichern: beide Male
// derselbe Text, derselbe Fehler, nie "inf".
void TstWertebereiche::speichernWieGelesen()
{
    QFETCH(QString, abschnitt);
    QFETCH(QString, zeile);
    QFETCH(QString, gemeldet);
    bool ok = false;
    QString text = leseTextDatei(beispielDatei("kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok);
    for (const QString &z : zeile.split('\n'))
        QVERIFY(setzen(text, abschnitt, z.section('=', 0, 0), z.section('=', 1)));
    QString aus;
    QCOMPARE(konsolenRechnung(text, &aus), 4);
    QVERIFY2(aus.contains(gemeldet), qPrintable(aus));
    const QString erst = Projekt::instanz()->alsText();
    QCOMPARE(konsolenRechnung(erst, &aus), 4);
    QVERIFY2(aus.contains(gemeldet), qPrintable(aus));
    const QString dann = Projekt::instanz()->alsText();
    QVERIFY2(erst == dann, qPrintable(textUnterschied(erst, dann)));
    QVERIFY(lesbar(erst));
}

void TstWertebereiche::grenzenFest_data()
{
    // Die Grenzen der Zeilen, die eine Rechnung vor einer unmoeglichen Zahl
    // schuetzen, hier von Hand: die uebrigen Tests nehmen sie aus der
    // Tabelle und gingen mit einer erweiterten Zeile mit. Masse, die
    // groesser als 0 sein muessen, Sicherheitszahlen, Temperaturen.
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Sicherheitszahlen und Korrekturfaktor nach DIN EN 13384-1 (Feld der Vorgaben)
    QTest::newRow("SE") << "Norm" << "SE" << 1.0 << 2.0;
    QTest::newRow("SE Ueberdruck") << "Norm" << "SEUeberdruck" << 1.0 << 2.0;
    QTest::newRow("SH") << "Norm" << "SH" << 0.5 << 1.0;
    QTest::newRow("SEB") << "Norm" << "SEB" << 1.0 << 1.5;
    QTest::newRow("SE Zug") << "Norm" << "SEZug" << 1.0 << 2.0;
    // Temperaturen
    QTest::newRow("tL") << "Umgebung" << "tL" << -30.0 << 30.0;
    QTest::newRow("tuo feucht") << "Umgebung" << "tuo_feucht" << -30.0 << 30.0;
    QTest::newRow("Abgastemperatur") << "WE" << "Tab-0" << 0.0 << 1000.0;
    QTest::newRow("Nebenluft") << "NLV" << "tNL" << 0.0 << 30.0;
    QTest::newRow("Backraum") << "Backofen" << "BackraumTemp" << 100.0 << 400.0;
    QTest::newRow("Zuluft Heizkammer") << "WKOHK" << "ZuluftTemp" << 20.0 << 250.0;
    QTest::newRow("Umluft Heizkammer") << "WKOHK" << "UmluftTemp" << 5.0 << 40.0;
    QTest::newRow("Anbauwand innen") << "AnbauWand" << "T_i" << -60.0 << 1500.0;
    // Masse, Mengen, Zahlen, die nicht 0 oder negativ sein koennen
    QTest::newRow("Stutzen") << "WE" << "StutzenAbm1" << 0.04 << 2.0;
    QTest::newRow("Schornstein Seite 1") << "SCH0" << "Seite1" << 0.0 << 2.0;
    QTest::newRow("Schornstein Laenge") << "SCH0" << "Laenge" << 0.0 << 200.0;
    QTest::newRow("Schornstein Hoehe") << "SCH0" << "Hoehe" << 0.0 << 200.0;
    QTest::newRow("Rauigkeit") << "SCH0" << "WRauhigkeit" << 0.0 << 1.0;
    QTest::newRow("Abschnitte") << "Projekt" << "anzSchAbsch" << 1.0 << 5.0;
    QTest::newRow("Kanaele Zuluft") << "ZLAbschnitt" << "AnzahlKanaele" << 1.0 << 100.0;
    QTest::newRow("Warmluftkanal") << "WKORaumLeitung" << "Seite1" << 0.01 << 4.0;
    QTest::newRow("Heizgasrohr") << "WKOHGR1" << "HgrAbm1" << 0.05 << 2.0;
    QTest::newRow("Heizgasrohr Laenge") << "WKOHGR1" << "HgrLaenge" << 0.01 << 10.0;
    QTest::newRow("Luft Heizkammer") << "WKOHK" << "WLuft" << 0.1 << 2.0;
    QTest::newRow("Backflaeche Breite") << "Backofen" << "Breite" << 0.01 << 50.0;
    QTest::newRow("Backraumtuer") << "Backofen" << "TuerHoehe" << 0.01 << 2.0;
    QTest::newRow("Gewoelbedicke") << "Backofen" << "GewoelbeDicke" << 1.0 << 100.0;
    QTest::newRow("Schicht") << "Backofen" << "AufbauGewoelbe" << 0.1 << 2000.0;
    QTest::newRow("Abbrandzeit") << "Backofen" << "Abbrandzeit" << 0.1 << 3.0;
    QTest::newRow("Luftueberschuss") << "Backofen" << "Lambda" << 1.2 << 3.5;
    QTest::newRow("Offener Kamin") << "OFKA" << "Breite" << 0.01 << 5.0;
    QTest::newRow("Feuerraum") << "Grundofen" << "Breite" << 1.0 << 500.0;
    QTest::newRow("Leistung Grundofen") << "Grundofen" << "QN" << 0.5 << 50.0;
    QTest::newRow("Leistung Herd") << "Herd" << "NennLeistung" << 1.0 << 100.0;
    QTest::newRow("Leistung Geraet") << "WE" << "QN-0" << 0.1 << 500000.0;
    QTest::newRow("Rauchsauger") << "RSA" << "Volmax" << 1.0 << 100000.0;
}

// Eine Zeile, die weiter wird, faellt hier auf; die Grenzen selbst gelten.
void TstWertebereiche::grenzenFest()
{
    QFETCH(QString, abschnitt);
    QFETCH(QString, schluessel);
    QFETCH(double, min);
    QFETCH(double, max);
    const QVector<const Wertebereich *> zeilen = wb::zeilenFuer(abschnitt, schluessel);
    QVERIFY2(!zeilen.isEmpty(), "keine Zeile");
    const Wertebereich &b = *zeilen.first();
    QCOMPARE(b.min, min);
    QCOMPARE(b.max, max);
    const double schritt = std::max(std::fabs(min), std::fabs(max)) * 1e-6 + 1e-9;
    QVERIFY(!b.gueltig(min - schritt) || b.leerWert == min - schritt);
    QVERIFY(!b.gueltig(max + schritt));
}

QTEST_GUILESS_MAIN(TstWertebereiche)
#include "tst_wertebereiche.moc"
