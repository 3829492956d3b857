// Die Tabelle der Wertebereiche treibt die Eingabepruefung: je Zeile ein Wert
// unter und ueber dem Bereich in einer Kopie eines Beispiels gibt wie
// "zefrol -t" den Exit 4 und eine Meldung, die Feld und Wert nennt; die
// Grenzen selbst gelten noch. Eine neue Zeile ist damit schon geprueft.
// Dazu: Speichern schreibt, was gelesen wurde, auch wenn es unplausibel ist;
// jede Zeile steht mit Einheit und Grenzen in einer gepruefen Liste
// (tests/data/wertebereiche.txt), so ist eine geaenderte Grenze eine bewusste
// Aenderung des Tests.
#include <QtTest>

#include <algorithm>
#include <cmath>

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
#include "dateizeile.h"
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
    void verzeichnet();
    void zuegeUnlesbar_data();
    void zuegeUnlesbar();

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
bool setzen(QString &text, QString abschnitt, const QString &schluessel, const QString &wert)
{
    // Die Heizgasrohre zaehlen ab 1; "*" (Nummer oder keine): der ohne Nummer
    abschnitt.replace(QLatin1Char('#'), abschnitt.startsWith(QLatin1String("WKOHGR")) ? QLatin1Char('1') : QLatin1Char('0'));
    abschnitt.remove(QLatin1Char('*'));
    // Ein Ofenwert mit Kennung ("QN=6<1") wird als Eingabe des Anwenders gesetzt.
    return dateizeileSetzen(text, abschnitt, schluessel, wert, ofenAbschnitt(abschnitt));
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
        // Die Konsole schreibt Klartext in Latin-1: das geschuetzte Leerzeichen
        // der Zifferngruppen als Leerzeichen, das Minuszeichen als "-"
        const QString meldung =
            b.meldung(wert).replace(QChar(QChar::Nbsp), QLatin1Char(' ')).replace(QChar(0x2212), QLatin1Char('-'));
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
    QTest::newRow("CO2 negativ") << "WE" << "CO2-0=-1" << "CO2-Gehalt|-1 %";
    QTest::newRow("Foerderdruck negativ") << "WE" << "Dp-0=-7000" << "-7000 Pa";
    // Unter der kleinsten normalen Zahl gilt wie 0: vorher rechnete
    // "CO2-0=1e-320", wo "CO2-0=0" abgelehnt wird
    QTest::newRow("CO2 1e-320") << "WE" << "CO2-0=1e-320" << "CO2-Gehalt fehlt";
    // Normal, aber kein Abgas hat so wenig CO2: vorher rechnete "1e-300"
    // (16,13 / 25,25 / 69,97); ebenso kein Abgasstrom
    QTest::newRow("CO2 1e-300") << "WE" << "CO2-0=1e-300" << "CO2-Gehalt|»1e-300«";
    QTest::newRow("Abgasmassenstrom 1e-9") << "WE" << "Mab-0=1e-9" << "Abgasmassenstrom|0,000000001 g/s";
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
    // Alle Teile von gemeldet ("Feld|Wert") stehen in der Ausgabe
    const auto gemeldetIn = [&gemeldet](const QString &aus) {
        const QStringList teile = gemeldet.split(QLatin1Char('|'));
        return std::all_of(teile.cbegin(), teile.cend(), [&aus](const QString &t) { return aus.contains(t); });
    };
    QString aus;
    QCOMPARE(konsolenRechnung(text, &aus), 4);
    QVERIFY2(gemeldetIn(aus), qPrintable(aus));
    const QString erst = Projekt::instanz()->alsText();
    QCOMPARE(konsolenRechnung(erst, &aus), 4);
    QVERIFY2(gemeldetIn(aus), qPrintable(aus));
    const QString dann = Projekt::instanz()->alsText();
    QVERIFY2(erst == dann, qPrintable(textUnterschied(erst, dann)));
    QVERIFY(lesbar(erst));
}

namespace {

QString zahlText(double x)
{
    return std::isnan(x) ? QString() : QString::number(x, 'g', 17);
}

const char *artName(Wertebereich::Art art)
{
    return art == Wertebereich::Ganz ? "Ganz" : art == Wertebereich::Schichten ? "Schichten" : "Zahl";
}

} // namespace

// Jede Zeile der Tabelle gegen die gepruefte Liste: Einheit, Grenzen, Merker
// und Art; jede Zeile der Liste hat ihre Zeile in der Tabelle. Die Meldung
// nennt Abschnitt, Schluessel und was sich geaendert hat. Dazu die Raender:
// die Grenzen gelten, knapp dahinter nicht (ausser dem Merker).
void TstWertebereiche::verzeichnet()
{
    QFile datei(testDaten(QStringLiteral("wertebereiche.txt")));
    QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString liste = QString::fromUtf8(datei.readAll());
    struct Eintrag
    {
        QStringList felder;
        bool gefunden = false;
    };
    QHash<QString, Eintrag> eintraege;
    for (const QString &zeile : liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = zeile.split(QLatin1Char('\t'));
        QVERIFY2(f.size() == 8, qPrintable(QStringLiteral("Zeile der Liste mit %1 Spalten: %2").arg(f.size()).arg(zeile)));
        const QString kennung = f.mid(0, 3).join(QLatin1Char('\t'));
        QVERIFY2(!eintraege.contains(kennung), qPrintable(QStringLiteral("doppelt in der Liste: ") + zeile));
        eintraege.insert(kennung, {f.mid(3), false});
    }

    QStringList fehler;
    std::size_t anzahl = 0;
    const Wertebereich *zeilen = wb::alle(&anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Wertebereich &b = zeilen[i];
        const QString name = QStringLiteral("%1 %2%3")
                                 .arg(QLatin1String(b.abschnitt), QLatin1String(b.schluessel),
                                      *b.voraussetzung ? QStringLiteral(" (") + QLatin1String(b.voraussetzung)
                                                             + QLatin1Char(')')
                                                       : QString());
        const QString kennung = QStringList{QLatin1String(b.abschnitt), QLatin1String(b.schluessel),
                                            QLatin1String(b.voraussetzung)}
                                    .join(QLatin1Char('\t'));
        auto it = eintraege.find(kennung);
        if (it == eintraege.end()) {
            fehler << name + QStringLiteral(": fehlt in tests/data/wertebereiche.txt");
            continue;
        }
        it->gefunden = true;
        const QStringList &soll = it->felder;
        const auto vergleiche = [&](const char *was, const QString &ist, const QString &erwartet) {
            if (ist != erwartet)
                fehler << QStringLiteral("%1: %2 %3 statt %4 wie in tests/data/wertebereiche.txt")
                              .arg(name, QLatin1String(was), ist, erwartet);
        };
        const auto vergleicheZahl = [&](const char *was, double ist, const QString &erwartet) {
            bool zahlOk = false;
            const double e = erwartet.toDouble(&zahlOk);
            const bool gleich = erwartet.isEmpty() ? std::isnan(ist) : (zahlOk && e == ist);
            if (!gleich)
                vergleiche(was, zahlText(ist).isEmpty() ? QStringLiteral("keiner") : zahlText(ist),
                           erwartet.isEmpty() ? QStringLiteral("keiner") : erwartet);
        };
        vergleicheZahl("min", b.min, soll.at(0));
        vergleicheZahl("max", b.max, soll.at(1));
        vergleiche("Einheit", QStringLiteral("»%1«").arg(QString::fromUtf8(b.einheit)),
                   QStringLiteral("»%1«").arg(soll.at(2)));
        vergleicheZahl("Merker", b.leerWert, soll.at(3));
        vergleiche("Art", QLatin1String(artName(b.art)), soll.at(4));

        const double schritt = std::max(std::fabs(b.min), std::fabs(b.max)) * 1e-6 + 1e-9;
        if (!b.gueltig(b.min) || !b.gueltig(b.max))
            fehler << name + QStringLiteral(": eine Grenze gilt nicht");
        if (b.gueltig(b.min - schritt) && b.leerWert != b.min - schritt)
            fehler << name + QStringLiteral(": gilt unter dem kleinsten Wert");
        if (b.gueltig(b.max + schritt))
            fehler << name + QStringLiteral(": gilt ueber dem groessten Wert");
    }
    for (auto it = eintraege.cbegin(); it != eintraege.cend(); ++it)
        if (!it->gefunden)
            fehler << QString(it.key()).replace(QLatin1Char('\t'), QLatin1Char(' '))
                          + QStringLiteral(": steht in tests/data/wertebereiche.txt, aber nicht in der Tabelle");
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void TstWertebereiche::zuegeUnlesbar_data()
{
    // Die Zahlen der Nachheizflaeche, mit denen die Ofenrechnungen die Zuege
    // rechnen, und der Wirkungsgrad des Herds: vorher gingen "nan", "inf", "2abc", "2,4" und ein leerer Wert
    // als 0 in die Rechnung (backofen.zef mit Aztat=400abc: P_Z - P_Ze 1,88
    // statt 16,33).
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("vorher");   // "Schluessel=Wert", die den Wert in Gebrauch bringen
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("feld");
    const QString nhf = QStringLiteral("Nachheizflaeche");
    // Backofen: Verfahren, Laenge, Querschnitt und Widerstaende; die Meldung
    // nennt das Feld wie die Ergebnisseite des Backofens (ohne Beschriftung
    // dort wie die Tabelle)
    const char *const backofen[][2] = {{"ArtDerBerechnung", ""},
                                       {"GesamtLaenge", "Gesamt Zuglänge"},
                                       {"Aztat", "Mittl. Zugquerschnitt"},
                                       {"Anzahl90Knick", "Rechtwinklige Umlenkung (90°-Knick)"},
                                       {"Anzahl90Umlenkung", "Runde 90°-Umlenkung"},
                                       {"Anzahl180Wende", "Eckige 180°-Wende"},
                                       {"AnzahlTStueck", "T-Stück bzw. Zugteilung oder Prallplatte"}};
    for (const auto &k : backofen) {
        const QString schluessel = QLatin1String(k[0]);
        const QVector<const Wertebereich *> z = wb::zeilenFuer(nhf, schluessel);
        QVERIFY2(!z.isEmpty(), k[0]);
        QTest::newRow(qPrintable(QStringLiteral("Backofen ") + schluessel))
            << "backofen.zef" << nhf << "" << schluessel << (*k[1] ? QString::fromUtf8(k[1]) : z.first()->feldName());
    }
    const auto zeile = [](const char *beispiel, const char *abschnitt, const char *vorher, const char *schluessel) {
        const QVector<const Wertebereich *> z = wb::zeilenFuer(QLatin1String(abschnitt), QLatin1String(schluessel));
        QVERIFY2(!z.isEmpty(), schluessel);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(abschnitt), QLatin1String(schluessel))))
            << beispiel << abschnitt << vorher << schluessel << z.first()->feldName();
    };
    // Grundofen: Diagrammverfahren, vereinfachtes Verfahren
    zeile("kachelofen_mauerwerk.zef", "Nachheizflaeche", "", "Zugsystem");
    zeile("kachelofen_mauerwerk.zef", "Nachheizflaeche", "ArtDerBerechnung=2", "AnteilWabOberflaeche");
    zeile("kachelofen_mauerwerk.zef", "Nachheizflaeche", "ArtDerBerechnung=2", "AbstandZurVerkleidung");
    // Zuege der Tabelle (Warmluftofen) und der Zeichnung (Grundofen nach DIN EN 15544)
    zeile("warmluftofen_alles.zef", "SimpleZug", "", "Art");
    zeile("warmluftofen_alles.zef", "SimpleZug", "", "Form");
    zeile("grundofen_15544.zef", "DetailZug", "", "Form");
    zeile("grundofen_15544.zef", "DetailZug", "", "Richtung");
    // Wirkungsgrad des Herds
    zeile("herd.zef", "Herd", "", "eta");
}

// Kein Text, der keine Zahl ist, und keine leere Angabe geht als 0 in die
// Rechnung: Exit 4, die Meldung nennt das Feld.
void TstWertebereiche::zuegeUnlesbar()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, abschnitt);
    QFETCH(QString, vorher);
    QFETCH(QString, schluessel);
    QFETCH(QString, feld);
    bool ok = false;
    QString basis = leseTextDatei(beispielDatei(beispiel), &ok);
    QVERIFY(ok);
    if (!vorher.isEmpty())
        QVERIFY(setzen(basis, abschnitt, vorher.section(QLatin1Char('='), 0, 0), vorher.section(QLatin1Char('='), 1)));
    // Leer gilt wie 0, wo 0 "nicht gesetzt" heisst (der Herd rechnet dann
    // mit seinem eigenen Wirkungsgrad)
    const QVector<const Wertebereich *> zeilen = wb::zeilenFuer(abschnitt, schluessel);
    QVERIFY(!zeilen.isEmpty());
    const bool leerGilt = zeilen.first()->leerWert == 0.0;
    for (const char *wert : {"nan", "inf", "2abc", "2,4", ""}) {
        if (leerGilt && !*wert)
            continue;
        QString text = basis;
        QVERIFY(setzen(text, abschnitt, schluessel, QLatin1String(wert)));
        QString aus;
        QVERIFY2(konsolenRechnung(text, &aus) == 4 && aus.contains(feld),
                 qPrintable(QStringLiteral("%1=%2: %3").arg(schluessel, QLatin1String(wert), aus)));
    }
}

QTEST_GUILESS_MAIN(TstWertebereiche)
#include "tst_wertebereiche.moc"
