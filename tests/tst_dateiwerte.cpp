// Jede Zahl, die ein Datensatz in Gebrauch aus der Projektdatei liest, hat
// eine Zeile in der Tabelle der Wertebereiche oder ist dort als abgeleitet
// genannt. Erzeugt ueber jedes Beispiel und jede Projektdatei in
// tests/data: je Schluessel die Werte nan, inf, -1, 0 und 1e308, gelesen und
// geprueft wie mit "zefrol -t" (im selben Prozess). Dazu die Anzahlen, die
// mit dem Folgenden nicht stimmen, und Texte, die keine Zahl sind.
#include <QtTest>

#include "aufbau/normbaustoff.h"
#include "datenbank/fstdatenbank.h"
#include "datensaetze/bauart.h"
#include "datensaetze/widerstand.h"
#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"
#include "beschaedigtedateien.h"
#include "konsolenumgebung.h"
#include "testumgebung.h"

class TstDateiwerte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void jederWert_data();
    void jederWert();
    void unlesbar_data();
    void unlesbar();
    void anzahlen_data();
    void anzahlen();
    void speichernWieGelesen_data();
    void speichernWieGelesen();
    void geaendertGiltNeu();
    void beschaedigterAufbau_data();
    void beschaedigterAufbau();
    void ueberzaehligeNachNummer();
    void heileDateien();
    void geschriebenWieGelesen_data();
    void geschriebenWieGelesen();
    void ohneSchlussmarke_data();
    void ohneSchlussmarke();
    void blockZweimal_data();
    void blockZweimal();
    void tabZweimal_data();
    void tabZweimal();
    void zerstoerterText_data();
    void zerstoerterText();
    void kopfNimmtNurEigenes_data();
    void kopfNimmtNurEigenes();
    void steuerzeichenInMarke_data();
    void steuerzeichenInMarke();
    void artDerWandschicht_data();
    void artDerWandschicht();
    void benoetigteAbschnitte_data();
    void benoetigteAbschnitte();
    void verengteZuluftleitung_data();
    void verengteZuluftleitung();

private:
    TestUmgebung umgebung;
};

namespace {

// Die Projektdateien: jedes Beispiel und jede Datei in tests/data, die mit
// "<Projekt>" beginnt (die uebrigen sind Teile fuer die Leser einzelner Abschnitte).
QStringList projektDateien()
{
    QStringList dateien;
    for (const QFileInfo &f : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryInfoList({"*.zef"}, QDir::Files, QDir::Name))
        dateien << f.absoluteFilePath();
    for (const QFileInfo &f : QDir(QStringLiteral(ZEFROL_TESTDATA_DIR)).entryInfoList(QDir::Files, QDir::Name)) {
        bool ok = false;
        if (leseTextDatei(f.absoluteFilePath(), &ok).startsWith(QLatin1String("<Projekt>")) && ok)
            dateien << f.absoluteFilePath();
    }
    return dateien;
}

// Der Text mit dem Wert einer Zeile ersetzt (eine Kennung "<1" bleibt)
QString mitWert(const QString &text, const wb::DateiAbschnitt::Zeile &z, const QString &wert)
{
    const QStringRef alt = text.midRef(z.wertAnfang, z.wertLaenge);
    const int klammer = alt.indexOf(QLatin1Char('<'));
    const int laenge = klammer >= 0 ? klammer : z.wertLaenge;
    return text.left(z.wertAnfang) + wert + text.mid(z.wertAnfang + laenge);
}

// Der Abschnittspfad ohne die Nummern der Abschnitte: ein Muster je Art
QString muster(const QString &pfad)
{
    QString m = pfad;
    m.replace(QRegularExpression(QStringLiteral("(?<=[A-Za-z])\\d+(?=/|$)")), QStringLiteral("#"));
    return m;
}

QString einLauf(const QString &text, int *code)
{
    QString aus;
    *code = konsolenRechnung(text, &aus);
    return aus;
}

} // namespace

void TstDateiwerte::initTestCase()
{
    QVERIFY(wieKonsoleEinrichten(umgebung));
}

void TstDateiwerte::jederWert_data()
{
    QTest::addColumn<QString>("datei");
    for (const QString &d : projektDateien())
        QTest::newRow(qPrintable(QFileInfo(d).fileName())) << d;
}

// Je Datei jeder Schluessel mit einer Zahl, den das Schreiben ausgibt (die
// Abschnitte in Gebrauch); ein Schluessel, der schon in einer frueheren Datei
// unter denselben Bedingungen geprueft wurde, nicht noch einmal.
void TstDateiwerte::jederWert()
{
    QFETCH(QString, datei);
    static QSet<QString> geprueft;
    bool ok = false;
    const QString text = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    int code0 = 0;
    einLauf(text, &code0);
    const QString w0 = Projekt::instanz()->alsText();
    const QString aus0 = einLauf(w0, &code0);
    const wb::DateiBild bild(w0);
    QStringList fehler;
    int faelle = 0;
    for (int ai = 0; ai < bild.abschnitte().size(); ++ai) {
        const wb::DateiAbschnitt &a = bild.abschnitte().at(ai);
        // Die Heizgaszuege haben ihren eigenen Block der Tabelle ("Zuege")
        // mit eigener Pruefung: ihre Schluessel nicht hier
        if (a.pfad.startsWith(QLatin1String("Nachheizflaeche")))
            continue;
        QSet<QString> gesehen;
        for (int k = a.zeilen.size() - 1; k >= 0; --k) {
            const wb::DateiAbschnitt::Zeile &z = a.zeilen.at(k);
            if (gesehen.contains(z.schluessel))
                continue;
            gesehen.insert(z.schluessel);
            bool istZahl = false;
            bild.wertRef(z).toString().section(QLatin1Char('<'), 0, 0).toDouble(&istZahl);
            if (!istZahl)
                continue;
            const char *grund = wb::abgeleitet(a.pfad, z.schluessel);
            if (!grund && wb::zeilenFuer(a.pfad, z.schluessel).isEmpty()) {
                fehler << QStringLiteral("%1 %2: keine Zeile der Tabelle").arg(a.pfad, z.schluessel);
                continue;
            }
            const Wertebereich *zeile0 = wb::geltendeZeile(bild, ai, z.schluessel);
            const QString art = QStringLiteral("%1 %2 %3")
                                    .arg(muster(a.pfad), z.schluessel)
                                    .arg(grund ? -2 : zeile0 ? zeile0 - wb::alle(nullptr) : -1);
            if (geprueft.contains(art))
                continue;
            geprueft.insert(art);
            for (const QString &wert : {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-1"),
                                        QStringLiteral("0"), QStringLiteral("1e308")}) {
                const QString neu = mitWert(w0, z, wert);
                const QString fall = QStringLiteral("%1 %2=%3").arg(a.pfad, z.schluessel, wert);
                const wb::DateiBild neuBild(neu);
                const Wertebereich *b = grund ? nullptr : wb::geltendeZeile(neuBild, ai, z.schluessel);
                // ein Wert, den die Zeile zulaesst (etwa 0 fuer "nicht gesetzt"): nichts zu erwarten
                if (b && wb::textPruefen(*b, wert).isEmpty())
                    continue;
                // Abgeleitet oder nicht in Gebrauch: eine ganze Rechnung je
                // Fall; "nan" (frueher als 0 gelesen) und 1e308 genuegen
                if (!b && wert != QLatin1String("nan") && wert != QLatin1String("1e308"))
                    continue;
                int code = 0;
                const QString aus = einLauf(neu, &code);
                ++faelle;
                if (!b) {
                    // Abgeleitet oder hier nicht in Gebrauch: die Zahlen bleiben
                    if (code != code0 || (code0 == 0 && aus != aus0))
                        fehler << fall + QStringLiteral(": nicht in Gebrauch, aber die Rechnung aendert sich: ")
                                      + aus.simplified().left(200);
                    continue;
                }
                bool zahlOk = false;
                const double x = wert.toDouble(&zahlOk);
                if (wb::nurFormular(a.pfad, z.schluessel)) {
                    // Ein Wert nur fuer Formulare sperrt keine Rechnung; sein
                    // Formular nennt ihn
                    const QString oben = a.pfad.section(QLatin1Char('/'), 0, 0);
                    const QString formular = Projekt::instanz()->formularMeldungen(oben).join(QLatin1Char('\n'));
                    const bool genannt = formular.contains(b->feldName())
                                         && (formular.contains(wert) || (zahlOk && formular.contains(wb::zahl(x))));
                    if (code != code0 || (code0 == 0 && aus != aus0) || !genannt)
                        fehler << fall + QStringLiteral(": nur fuer Formulare, erwartet Exit %1 wie vorher und "
                                                        "\"%2\" in den Meldungen des Formulars, bekommen %3: %4 | %5")
                                             .arg(code0)
                                             .arg(b->feldName())
                                             .arg(code)
                                             .arg(aus.simplified().left(120), formular.left(200));
                    continue;
                }
                const bool nenntWert = aus.contains(wert) || (zahlOk && aus.contains(wb::zahl(x)));
                if (code != 4 || !aus.contains(b->feldName()) || !nenntWert)
                    fehler << fall + QStringLiteral(": erwartet Exit 4 mit \"%1\" und dem Wert, bekommen %2: %3")
                                         .arg(b->feldName())
                                         .arg(code)
                                         .arg(aus.simplified().left(200));
            }
        }
    }
    qInfo("%d Faelle geprueft", faelle);
    QVERIFY2(fehler.isEmpty(), qPrintable(QString::number(fehler.size()) + QStringLiteral(" Faelle:\n")
                                          + fehler.mid(0, 400).join(QLatin1Char('\n'))));
}

namespace {

// Setzt "schluessel=wert" im ersten Abschnitt <abschnitt> (die Zeile muss da sein)
QString gesetzt(QString text, const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    const int a = text.indexOf(QLatin1Char('<') + abschnitt + QStringLiteral(">\n"));
    const int e = text.indexOf(QStringLiteral("</") + abschnitt + QLatin1Char('>'), a);
    const int z = text.indexOf(QLatin1Char('\n') + schluessel + QLatin1Char('='), a);
    if (a < 0 || z < 0 || z > e)
        return QString();
    const int von = z + schluessel.size() + 2;
    return text.replace(von, text.indexOf(QLatin1Char('\n'), von) - von, wert);
}

QString datei(const QString &pfad)
{
    bool ok = false;
    return leseTextDatei(pfad, &ok);
}

} // namespace

void TstDateiwerte::unlesbar_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("nichtGemeldet");
    // Vorher gelesen als 0 und gerechnet (Exit 0): P_Z-P_Ze 11,33 -> 14,33
    QTest::newRow("Herd Tuer nan") << testDaten("herd_tuer_nan.zef") << "" << "" << "nan"
                                   << "Notwendiger Förderdruck für die Türeinheit" << "";
    // 1,88 -> 4,88
    QTest::newRow("Backofen Tuer inf") << testDaten("backofen_tuer_inf.zef") << "" << "" << "inf"
                                       << "Notwendiger Förderdruck für die Türeinheit" << "";
    QTest::newRow("Nebenluft inf") << beispielDatei("einsatzrohr_nlv.zef") << "NLV" << "tNL" << "inf"
                                   << "Temperatur der Nebenluft" << "";
    QTest::newRow("Warmluftofen tL") << beispielDatei("warmluftofen_alles.zef") << "Umgebung" << "tL" << "-inf<0"
                                     << "Außenlufttemperatur (tL)" << "";
    QTest::newRow("Abschnitte -inf") << beispielDatei("kaminofen_edelstahl.zef") << "Projekt" << "anzVSAbsch"
                                     << "-inf" << "Zahl der Abschnitte des Verbindungsstücks" << "";
    QTest::newRow("Option 1e308") << beispielDatei("kaminofen_edelstahl.zef") << "Norm" << "Option2012"
                                  << "1e308" << "Rechnung nach DIN EN 13384-1:2012" << "";
    // Was die Datei sagt, nicht "0 h"
    QTest::newRow("Abbrandzeit nan") << beispielDatei("backofen.zef") << "Backofen" << "Abbrandzeit" << "nan"
                                     << "Abbrandzeit für den Heizvorgang" << "0 h";
    QTest::newRow("Abbrandzeit leer") << beispielDatei("backofen.zef") << "Backofen" << "Abbrandzeit" << ""
                                      << "Abbrandzeit für den Heizvorgang: in der Datei steht kein Wert" << "0 h";
    QTest::newRow("Einsatzrohr Daemmung nan") << beispielDatei("einsatzrohr_nlv.zef") << "SCHER0" << "DaemmungDicke"
                                              << "nan" << "Dicke der Dämmung des Einsatzrohrs" << "";
    QTest::newRow("Stutzen 1,5") << beispielDatei("kaminofen_edelstahl.zef") << "WE" << "StutzenAbm1" << "0,15"
                                 << "Durchmesser bzw. lichte Weite 1 des Abgasstutzens" << "";
    // Die Art liest der Kopf als 0 (den Warmluftofen): vorher fehlte dem
    // Kaminofen dazu "die Luftverteilung der Heizkammer"
    QTest::newRow("Art der Feuerstaette 2.0") << beispielDatei("kaminofen_edelstahl.zef") << "Projekt" << "AuswahlWE"
                                              << "2.0" << "Art der Feuerstätte: »2.0« ist keine ganze Zahl" << "WKOHK";
}

// Kein Text, der keine Zahl ist, wird als 0 gelesen und gerechnet: Exit 4,
// die Meldung nennt das Feld und den Text, wie er in der Datei steht.
void TstDateiwerte::unlesbar()
{
    QFETCH(QString, datei);
    QFETCH(QString, abschnitt);
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    QFETCH(QString, feld);
    QFETCH(QString, nichtGemeldet);
    QString text = ::datei(datei);
    QVERIFY(!text.isEmpty());
    if (!abschnitt.isEmpty())
        text = gesetzt(text, abschnitt, schluessel, wert);
    QVERIFY(!text.isEmpty());
    int code = 0;
    const QString aus = einLauf(text, &code);
    QCOMPARE(code, 4);
    QVERIFY2(aus.contains(feld), qPrintable(aus));
    const QString zahl = wert.section(QLatin1Char('<'), 0, 0);
    QVERIFY2(zahl.isEmpty() || aus.contains(QStringLiteral("»%1«").arg(zahl)) || aus.contains(QStringLiteral("1e+308")),
             qPrintable(aus));
    if (!nichtGemeldet.isEmpty())
        QVERIFY2(!aus.contains(nichtGemeldet), qPrintable(aus));
}

void TstDateiwerte::anzahlen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("gemeldet");
    QTest::addColumn<QStringList>("gespeichert");
    QTest::addColumn<QString>("danach");   // leer: wieder gelesen dieselbe Meldung
    // Vorher: der gelistete Bogen fiel weg (16,53 -> 16,60)
    QTest::newRow("Zeta ueber 2^31") << datei(testDaten("zeta_anzahl_ueber_int.zef"))
                                     << QStringList{"Zahl der Einzelwiderstände des Verbindungsstücks",
                                                    "2147483648", "aufgeführt sind 1"}
                                     << QStringList{"ZetaAnzahl=2147483648\nZeta0=115#Bogen 90"} << QString();
    // Vorher: beide Zeilen fielen beim naechsten Speichern weg
    const QString zwei = gesetzt(datei(beispielDatei("kaminofen_edelstahl.zef")), "VS0", "ZetaAnzahl",
                                 "0\nZeta0=115#Bogen 90°#0.4\nZeta1=117#Bogen 45°#0.2");
    QTest::newRow("Zeta 0 ueber zwei Zeilen") << zwei << QStringList{"»0«", "aufgeführt sind 2"}
                                              << QStringList{"ZetaAnzahl=0\nZeta0=115#Bogen 90°#0.4\nZeta1=117#"}
                                              << QString();
    // Ueber der Anzahl gespeichert (hinter ihr, wie gelesen): jede Nummer
    // einmal, in ihrer Folge, wie weit auseinander und wie durcheinander sie
    // auch stehen
    const QString durcheinander = gesetzt(datei(beispielDatei("kaminofen_edelstahl.zef")), "VS0", "ZetaAnzahl",
                                          "1\nZeta1200=117#a#0.1\nZeta5=118#x#0.3\nZeta900=117#Bogen 45°#0.2\n"
                                          "Zeta5=118#x#0.3\nZeta1200=117#a#0.1");
    QTest::newRow("Zeta 1 ueber vier Nummern durcheinander")
        << durcheinander << QStringList{"»1«", "aufgeführt sind 4"}
        << QStringList{"ZetaAnzahl=1\nZeta5=118#x#0.3\nZeta900=117#Bogen 45°#0.2\nZeta1200=117#a#0.1\n"
                       "Zeta0=115#Bogen 90°#0.4\n"}
        << QString();
    // Vorher: auf fuenf gekuerzt und mit 1,875 m gerechnet (P_Z-P_Ze -4,78)
    QTest::newRow("20 Schornsteinabschnitte") << datei(testDaten("schornstein_20_abschnitte.zef"))
                                             << QStringList{"Zahl der Abschnitte des Schornsteins: 20",
                                                            "(1 bis 5)"}
                                             << QStringList{"anzSchAbsch=20", "<SCH19>\n", "</SCH5>\n<SCH6>"}
                                             << QString();
    // Der fehlende Abschnitt wird nicht leer dazugeschrieben: gespeichert
    // fuehrt die Datei auf, was sie aufgefuehrt hat, und wieder gelesen sagt
    // sie dasselbe (dass der zweite Abschnitt fehlt; die Anzahl, die ihn
    // nennt, sagt es nicht noch einmal)
    QTest::newRow("fehlender Abschnitt") << gesetzt(datei(beispielDatei("kaminofen_edelstahl.zef")), "Projekt",
                                                    "anzSchAbsch", "2")
                                         << QStringList{"der Abschnitt »SCH1« fehlt (der 2. Abschnitt des Schornsteins)",
                                                        "Schornstein Abschnitt 2"}
                                         << QStringList{"anzSchAbsch=2", "</SCH0>\n<Luftleitung>"} << QString();
    // Eine Anzahl ausserhalb ihres Bereichs ist selbst der Schaden: keiner
    // der Abschnitte, die der Kopf daraus macht, fehlt (vorher "der Abschnitt
    // »VS1« fehlt" bis VS4 statt der Anzahl); gespeichert stehen die, die
    // die Datei hat
    QTest::newRow("Verbindungsstueck 2^31-1") << gesetzt(datei(beispielDatei("kaminofen_edelstahl.zef")), "Projekt",
                                                         "anzVSAbsch", "2147483647")
                                              << QStringList{"Projektkenndaten#0#0\nZahl der Abschnitte des "
                                                             "Verbindungsstücks: 2 147 483 647 liegt außerhalb des "
                                                             "möglichen Bereichs (0 bis 5).",
                                                             "!der Abschnitt »VS"}
                                              << QStringList{"anzVSAbsch=2147483647", "</VS0>\n<Schornstein>"} << QString();
    // (mit dem Einsatzrohr, dessen Abschnitte der Schornstein zaehlt: vorher
    // fehlten SCH2 bis SCH4)
    QTest::newRow("Schornstein 7") << gesetzt(datei(beispielDatei("einsatzrohr_nlv.zef")), "Projekt", "anzSchAbsch", "7")
                                   << QStringList{"Zahl der Abschnitte des Schornsteins: 7 liegt außerhalb des möglichen "
                                                  "Bereichs (1 bis 5).",
                                                  "!der Abschnitt »SCH"}
                                   << QStringList{"anzSchAbsch=7", "</SCH1>\n<SchEinsatzrohr>"} << QString();
}

// Eine Anzahl, die mit dem Folgenden nicht stimmt oder ueber dem liegt, was
// das Programm kann, nennt beide Zahlen; nichts, was die Datei auffuehrt,
// faellt beim Speichern weg.
void TstDateiwerte::anzahlen()
{
    QFETCH(QString, text);
    QFETCH(QStringList, gemeldet);
    QFETCH(QStringList, gespeichert);
    QFETCH(QString, danach);
    QVERIFY(!text.isEmpty());
    int code = 0;
    const QString aus = einLauf(text, &code);
    QCOMPARE(code, 4);
    // (mit "!" davor: steht nicht da)
    for (const QString &g : gemeldet)
        if (g.startsWith(QLatin1Char('!')))
            QVERIFY2(!aus.contains(g.mid(1)), qPrintable(g + QStringLiteral(" in: ") + aus));
        else
            QVERIFY2(aus.contains(g), qPrintable(g + QStringLiteral(" fehlt in: ") + aus));
    const QString erst = Projekt::instanz()->alsText();
    for (const QString &g : gespeichert)
        QVERIFY2(erst.contains(g), qPrintable(g));
    // wieder gelesen: dieselbe Meldung (ausser der Anzahl, die nun stimmt), derselbe Text
    const QString aus2 = einLauf(erst, &code);
    QCOMPARE(code, 4);
    if (danach.isEmpty())
        QCOMPARE(aus2, aus);
    else
        QVERIFY2(aus2.contains(danach) && !aus2.contains(QLatin1String("aufgeführt")), qPrintable(aus2));
    const QString dann = Projekt::instanz()->alsText();
    QVERIFY2(erst == dann, qPrintable(textUnterschied(erst, dann)));
}

void TstDateiwerte::speichernWieGelesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("kennung");
    QTest::newRow("nan") << datei(testDaten("herd_tuer_nan.zef")) << "dP_Tuer=nan" << "Herd" << "";
    QTest::newRow("leer") << gesetzt(datei(beispielDatei("backofen.zef")), "Backofen", "Abbrandzeit", "")
                          << "\nAbbrandzeit=\n" << "Backofen" << "";
    // Die Vorgaben des Oeffnens machen aus einer Auswahl ausserhalb ihrer
    // Liste eine gueltige; gespeichert wird, was die Datei sagte.
    QTest::newRow("Region") << gesetzt(datei(beispielDatei("kaminofen_edelstahl.zef")), "Schornstein", "Region", "5")
                            << "\nRegion=5\n" << "Schornstein" << "";
    // Die Feuerstaette schreibt Werte, die 0 sind, gar nicht
    QTest::newRow("fehlt sonst") << gesetzt(datei(beispielDatei("kaminofen_edelstahl.zef")), "WE", "QN-0", "0")
                                 << "QN-0=0\n" << "WE" << "Nennwärmeleistung: 0 kW";
}

// Wie gelesen zurueck: ein Speichern macht aus einem Fehler keinen Wert.
void TstDateiwerte::speichernWieGelesen()
{
    QFETCH(QString, text);
    QFETCH(QString, zeile);
    QFETCH(QString, abschnitt);
    QFETCH(QString, kennung);
    QVERIFY(!text.isEmpty());
    int code = 0;
    const QString aus = einLauf(text, &code);
    QCOMPARE(code, 4);
    if (!kennung.isEmpty())
        QVERIFY2(aus.contains(kennung), qPrintable(aus));
    const QString erst = Projekt::instanz()->alsText();
    QVERIFY2(erst.contains(zeile), qPrintable(erst.mid(erst.indexOf(abschnitt), 2000)));
    const QString aus2 = einLauf(erst, &code);
    QCOMPARE(code, 4);
    QCOMPARE(aus2, aus);
    const QString dann = Projekt::instanz()->alsText();
    QVERIFY2(erst == dann, qPrintable(textUnterschied(erst, dann)));
}

// Ein Wert, den der Anwender nach dem Oeffnen aendert, gilt: das Speichern
// schreibt ihn, die Pruefung nimmt ihn.
void TstDateiwerte::geaendertGiltNeu()
{
    int code = 0;
    einLauf(datei(testDaten("herd_tuer_nan.zef")), &code);
    QCOMPARE(code, 4);
    Projekt *p = Projekt::instanz();
    p->herd.dP_Tuer = 3.0;   // wie die Seite des Herds
    const QString text = p->alsText();
    QVERIFY(text.contains(QLatin1String("\ndP_Tuer=3\n")));
    QVERIFY(!text.contains(QLatin1String("nan")));
    p->fehlerListe.clear();
    QVERIFY2(berechnung13384.berechnen(0), qPrintable(p->fehlerListe.join('\n')));
    const QString zug = QStringLiteral("%1").arg(p->schornstein.PZMinusPZe, 0, 'f', 2);
    // dieselben Zahlen wie das Beispiel, aus dem die Datei entstand
    QString aus;
    QCOMPARE(konsolenRechnung(datei(beispielDatei("herd.zef")), &aus), 0);
    QCOMPARE(zug, aus.section('\n', 0, 0));
}

void TstDateiwerte::beschaedigterAufbau_data()
{
    QTest::addColumn<QByteArray>("datei");
    // Abschnitte, die der Leser anders sieht als die Zeilen: ohne Schluss,
    // mit fremder Schlussmarke, eine Marke mitten in einer Zeile
    QTest::newRow("Projekt ohne Schluss") << QByteArray("<Projekt>\nanzVSAbsch=\n<VS0>\n<Suchkriterien></Suchkriterien>\n");
    QTest::newRow("fremde Schlussmarke")
        << QByteArray("<Projekt>\nanzSchAbsch=<suchkriterien>\n</Projekt>\n<SCH1>\n</Suchkriterien>\n");
    // Ein Abschnitt ueber die Anzahl hinaus, den das Speichern anhaengt
    QTest::newRow("Wagenruecklauf hinter der Marke") << QByteArray("<Projekt>\r\nanzVSAbsch=\r\n</Projekt>\r\n<VS0>\r\r\r\n</VS0>\r\r\n");
}

// Eine beschaedigte Datei speichert sich beim zweiten Mal wie beim ersten:
// kein Block waechst, wandert oder verliert bei jedem Speichern etwas.
void TstDateiwerte::beschaedigterAufbau()
{
    QFETCH(QByteArray, datei);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString quelle = ordner.filePath(QStringLiteral("quelle.zef"));
    QFile f(quelle);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datei);
    f.close();
    QString fehler;
    Projekt erstes;
    QVERIFY2(erstes.oeffnen(quelle, &fehler), qPrintable(fehler));
    const QString eins = ordner.filePath(QStringLiteral("eins.zef"));
    QVERIFY2(erstes.speichern(eins, &fehler), qPrintable(fehler));
    Projekt zweites;
    QVERIFY2(zweites.oeffnen(eins, &fehler), qPrintable(fehler));
    const QString zwei = ordner.filePath(QStringLiteral("zwei.zef"));
    QVERIFY2(zweites.speichern(zwei, &fehler), qPrintable(fehler));
    bool ok = false;
    const QString erstText = leseTextDatei(eins, &ok);
    QVERIFY(ok);
    const QString zweitText = leseTextDatei(zwei, &ok);
    QVERIFY(ok);
    QVERIFY2(erstText == zweitText, qPrintable(textUnterschied(erstText, zweitText)));
}

// Abschnitte ueber die Anzahl hinaus stehen gespeichert nach ihren
// Nummern hinter den letzten ihres Musters, wie sie auch in der Datei standen
void TstDateiwerte::ueberzaehligeNachNummer()
{
    QString text = datei(beispielDatei("kaminofen_edelstahl.zef"));
    const int nach = text.indexOf(QLatin1String("</VS0>\n")) + 7;
    QVERIFY(nach > 7);
    text.insert(nach, QStringLiteral("<VS7>\nLaenge=7\n</VS7>\n<VS5>\nLaenge=5\n</VS5>\n<VS6>\nLaenge=6\n</VS6>\n"));
    int code = 0;
    einLauf(text, &code);
    const QString gespeichert = Projekt::instanz()->alsText();
    const int vs5 = gespeichert.indexOf(QLatin1String("<VS5>\nLaenge=5\n</VS5>\n"));
    const int vs6 = gespeichert.indexOf(QLatin1String("<VS6>\nLaenge=6\n</VS6>\n"));
    const int vs7 = gespeichert.indexOf(QLatin1String("<VS7>\nLaenge=7\n</VS7>\n"));
    QVERIFY2(vs5 > gespeichert.indexOf(QLatin1String("</VS0>")) && vs5 < vs6 && vs6 < vs7, qPrintable(gespeichert));
    // und so gelesen, speichert es sich wieder gleich
    const QString aus = einLauf(gespeichert, &code);
    QCOMPARE(Projekt::instanz()->alsText(), gespeichert);
    Q_UNUSED(aus);
}

// Die Beispiele und Testdateien sind heil: fuer sie gilt das Speichern wie
// gelesen (speichernWieGelesen) weiter.
void TstDateiwerte::heileDateien()
{
    bool ok = false;
    for (const QString &d : projektDateien())
        QVERIFY2(wb::DateiBild(leseTextDatei(d, &ok)).eindeutig(), qPrintable(d));
}

void TstDateiwerte::geschriebenWieGelesen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("alt");       // ersetzt wird das erste Vorkommen
    QTest::addColumn<QString>("neu");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("genannt");
    QTest::addColumn<bool>("aufbau");   // ein Fehler im Aufbau der Datei, nicht in einem Wert
    const QString winddruck = testDaten("ref_winddruck.zef");
    const QString las = beispielDatei("gasgeraet_las.zef");
    const QString kaminofen = beispielDatei("kaminofen_edelstahl.zef");
    // Eine ganze Zahl liest der Datensatz dezimal: "1e0" und "2.0" waren 0 und
    // gingen an der Pruefung vorbei (P_Z - P_B -14,37 -> +0,63; 99,32 -> -27,00)
    QTest::newRow("Region 1e0") << winddruck << "\nRegion=1\n" << "\nRegion=1e0\n" << 4
                                << QStringList{"Region (Küste oder Binnenland)", "»1e0« ist keine ganze Zahl"} << false;
    QTest::newRow("Ueberdruck 1e0") << las << "\nteillast=0\nueberdruck=1\n" << "\nteillast=0\nueberdruck=1e0\n" << 4
                                    << QStringList{"Überdruckbetrieb", "»1e0«"} << false;
    QTest::newRow("Bauart 2.0") << kaminofen << "\nBauart=1\n" << "\nBauart=1.0\n" << 4
                                << QStringList{"Bauart des Verbindungsstücks", "»1.0« ist keine ganze Zahl"} << false;
    QTest::newRow("ganze Zahl mit Leerraum") << kaminofen << "\nBauart=1\n" << "\nBauart= 1 \n" << 0 << QStringList() << false;
    // Was eine Datei zweimal sagt, ist nicht eindeutig
    QTest::newRow("Schluessel zweimal") << kaminofen << "\nLaenge=1.2\n" << "\nLaenge=1.2\nLaenge=12\n" << 4
                                        << QStringList{"Gestreckte Länge", "zweimal", "»1.2«", "»12«"} << false;
    QTest::newRow("Schluessel zweimal gleich") << kaminofen << "\nLaenge=1.2\n" << "\nLaenge=1.2\nLaenge=1.2\n" << 0
                                               << QStringList() << false;
    QTest::newRow("Abschnitt zweimal") << kaminofen << "<Umgebung>\n" << "<Umgebung>\n</Umgebung>\n<Umgebung>\n" << 4
                                       << QStringList{"»Umgebung«", "mehr als einmal"} << true;
    QTest::newRow("zu tief verschachtelt") << kaminofen << "</Luftverbund>\n"
                                           << QString("<VLRaum>\n").repeated(20) + QString("</VLRaum>\n").repeated(20)
                                                  + "</Luftverbund>\n"
                                           << 4 << QStringList{"beschädigt", "»VLRaum«"} << true;
    // Eine lose Formularmarke nimmt den Kopf nicht mit: ein Fehler, der sie nennt
    QTest::newRow("lose Formularmarke") << beispielDatei("grundofen_15544.zef") << "AuswahlWE=6\n"
                                        << "AuswahlWE=6\n<TAFData>\n" << 4 << QStringList{"»TAFData«", "Schlussmarke"} << true;
    // Vorher las das Verbindungsstueck bis zur losen Schlussmarke hinter dem
    // Schornstein und nahm dessen Bauart als seine
    QTest::newRow("lose Schlussmarke") << kaminofen << "</Schornstein>\n" << "</Schornstein>\n</VS0>\n" << 4
                                       << QStringList{"Schlussmarke des Abschnitts »VS0«, der dort nicht offen ist"}
                                       << true;
    // Vertauscht beginnt die Zuluftleitung im Schornsteinabschnitt, der vor
    // ihrer Schlussmarke schliesst: eine Regel fuer jede Marke
    QTest::newRow("Marken vertauscht") << kaminofen << "</SCH0>\n<Luftleitung>\n" << "<Luftleitung>\n</SCH0>\n" << 4
                                       << QStringList{"»Luftleitung« (Zeile 282) hat keine Schlussmarke",
                                                      "Schlussmarke des Abschnitts »Luftleitung«, der dort nicht"}
                                       << true;
}

// Was geprueft wird, ist, was gerechnet wird: ein Wert, den der Datensatz
// anders liest, als er dasteht, und eine Datei, die etwas zweimal sagt,
// werden abgelehnt und genannt; was eindeutig ist, rechnet.
void TstDateiwerte::geschriebenWieGelesen()
{
    QFETCH(QString, datei);
    QFETCH(QString, alt);
    QFETCH(QString, neu);
    QFETCH(int, code);
    QFETCH(QStringList, genannt);
    QFETCH(bool, aufbau);
    QString text = ::datei(datei);
    const int stelle = text.indexOf(alt);
    QVERIFY2(stelle >= 0, qPrintable(alt));
    text.replace(stelle, alt.size(), neu);
    int ist = 0;
    const QString aus = einLauf(text, &ist);
    QVERIFY2(ist == code, qPrintable(aus));
    for (const QString &g : genannt)
        QVERIFY2(aus.contains(g), qPrintable(g + QStringLiteral(" fehlt in: ") + aus));
    // Gespeichert, ohne etwas zu aendern, rechnet die Datei wie vorher (auch
    // ein Schluessel, den sie zweimal nennt, steht wieder zweimal da). Was
    // den Aufbau der Datei betrifft (ein Abschnitt zweimal, zu tief, eine
    // lose Marke), schreibt das Speichern so, wie das Programm es las.
    const QString gespeichert = Projekt::instanz()->alsText();
    if (!aufbau) {
        int wieder = 0;
        QCOMPARE(einLauf(gespeichert, &wieder), aus);
        QCOMPARE(wieder, ist);
    }
    // Der Kopf bleibt gelesen, was auch geschieht
    const QString vorher = ::datei(datei);
    Projekt original;
    original.lesenText(vorher);
    QCOMPARE(Projekt::instanz()->Bezeichnung, original.Bezeichnung);
    QCOMPARE(Projekt::instanz()->Bauherr, original.Bauherr);
}

void TstDateiwerte::ohneSchlussmarke_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zeile");   // wo der Abschnitt beginnt
    // Ohne "</Projekt>": vorher las kein Abschnitt den Kopf, und die Datei
    // rechnete mit falschen Zahlen (einsatzrohr_nlv 7,21 statt 0,00;
    // rauchsauger ohne Rauchsauger) oder meldete nur "Keine Auswahl fuer die
    // Feuerstaette getroffen"
    const QStringList beispiele = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}, QDir::Files, QDir::Name);
    QVERIFY(beispiele.size() >= 10);
    for (const QString &b : beispiele) {
        const QString text = datei(beispielDatei(b));
        QVERIFY(text.startsWith(QLatin1String("<Projekt>\n")));
        QTest::newRow(qPrintable(b + QStringLiteral(" ohne </Projekt>")))
            << QString(text).replace(QStringLiteral("\n</Projekt>\n"), QStringLiteral("\n")) << "Projekt" << 1;
    }
    // Dieselbe Regel fuer jeden anderen Abschnitt, auch verschachtelt: je
    // Name die erste Schlussmarke weg
    for (const char *b : {"warmluftofen_alles.zef", "einsatzrohr_nlv.zef", "rauchsauger.zef"}) {
        const QString text = datei(beispielDatei(QLatin1String(b)));
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        QVector<QPair<QString, int>> offen;
        QSet<QString> weg{QStringLiteral("Projekt")};
        for (int i = 0; i < zeilen.size(); ++i) {
            const QString &z = zeilen.at(i);
            if (!z.startsWith(QLatin1Char('<')) || !z.endsWith(QLatin1Char('>')) || z.contains(QLatin1Char('=')))
                continue;
            if (!z.startsWith(QLatin1String("</"))) {
                offen.append({z.mid(1, z.size() - 2), i + 1});
                continue;
            }
            QVERIFY2(!offen.isEmpty() && QStringLiteral("</%1>").arg(offen.last().first) == z, qPrintable(z));
            const QPair<QString, int> abschnitt = offen.takeLast();
            if (weg.contains(abschnitt.first))
                continue;
            weg.insert(abschnitt.first);
            QStringList ohne = zeilen;
            ohne.removeAt(i);
            QTest::newRow(qPrintable(QStringLiteral("%1 ohne %2").arg(QLatin1String(b), z)))
                << ohne.join(QLatin1Char('\n')) << abschnitt.first << abschnitt.second;
        }
    }
}

// Ein Abschnitt ohne seine Schlussmarke: die Konsole lehnt ab und nennt den
// Abschnitt und die Zeile, in der er beginnt.
void TstDateiwerte::ohneSchlussmarke()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, zeile);
    int code = 0;
    const QString aus = einLauf(text, &code);
    QVERIFY2(code == 4, qPrintable(aus));
    // Die Formulardaten nennen dazu, was sie sind
    const QString was = name == QLatin1String("TAFData") ? QStringLiteral("Technische Angaben, ") : QString();
    QString erwartet = QStringLiteral("»%1« (%2Zeile %3) hat keine Schlussmarke").arg(name, was).arg(zeile);
    // Ohne die letzte Schlussmarke endet die Datei in ihrem Abschnitt
    const QString ende = text.trimmed();
    if (!ende.mid(ende.lastIndexOf(QLatin1Char('\n')) + 1).startsWith(QLatin1String("</")))
        erwartet = QStringLiteral("Die Datei endet in Zeile %1 mitten im Abschnitt »%2«").arg(ende.count(QLatin1Char('\n')) + 1).arg(name);
    QVERIFY2(aus.contains(erwartet), qPrintable(erwartet + QStringLiteral(" fehlt in: ") + aus));
}

void TstDateiwerte::zerstoerterText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("genannt");
    // Eine Zeile ersetzt (Zeilen ab 1)
    auto mitZeile = [](const QString &text, int nr, const QString &zeile) {
        QStringList zeilen = text.split(QLatin1Char('\n'));
        zeilen[nr - 1] = zeile;
        return zeilen.join(QLatin1Char('\n'));
    };
    // Ein Steuerzeichen ist ein Schaden mit seiner Zeile: vorher fiel der
    // Schluessel "F\0orm" still weg (-38,95 statt -36,70), gespeichert stand
    // "Form=0" da
    const QString grundofen = datei(testDaten("ref_grundofen_1500_zuluft.zef"));
    QCOMPARE(grundofen.section(QLatin1Char('\n'), 501, 501), QStringLiteral("Form=1"));
    QTest::newRow("NUL im Schluessel") << mitZeile(grundofen, 502, QStringLiteral("F") + QChar(0) + QStringLiteral("orm=1")) << 4
                                       << QStringList{"Zeile 502 enthält das Steuerzeichen U+0000 (»F[U+0000]orm=1«)"};
    const QString herd = datei(beispielDatei("herd.zef"));
    const int bauherr = herd.leftRef(herd.indexOf(QLatin1String("\nBauherr="))).count(QLatin1Char('\n')) + 2;
    QTest::newRow("Escape im Wert") << mitZeile(herd, bauherr, QStringLiteral("Bauherr=M\x1b[0m")) << 4
                                    << QStringList{QStringLiteral("Zeile %1 enthält das Steuerzeichen U+001B").arg(bauherr)};
    QTest::newRow("DEL im Wert") << mitZeile(herd, bauherr, QStringLiteral("Bauherr=M\x7f")) << 4
                                 << QStringList{QStringLiteral("Zeile %1 enthält das Steuerzeichen U+007F").arg(bauherr)};
    QTest::newRow("Tabulator im Wert") << mitZeile(herd, bauherr, QStringLiteral("Bauherr=M\tN")) << 0 << QStringList();
    // In der Marke eines Abschnitts: vorher "(»«)" (die zitierte Marke galt
    // als Markierung) und der Name mit dem Steuerzeichen als Kopf des Eintrags
    const QString nlv = datei(beispielDatei("einsatzrohr_nlv.zef"));
    const int nlvZeile = nlv.leftRef(nlv.indexOf(QLatin1String("\n<NLV>\n"))).count(QLatin1Char('\n')) + 2;
    QTest::newRow("Steuerzeichen in einer Marke")
        << mitZeile(nlv, nlvZeile, QStringLiteral("<NLV") + QChar(0x15) + QLatin1Char('>')) << 4
        << QStringList{QStringLiteral("Nebenluftvorrichtung#4#-1\nDie Datei ist beschädigt: Zeile %1 enthält das "
                                      "Steuerzeichen U+0015 (»<NLV[U+0015]>«).")
                           .arg(nlvZeile)};
    const int taf = herd.leftRef(herd.indexOf(QLatin1String("<TAFData>\n"))).count(QLatin1Char('\n')) + 1;
    QVERIFY(taf > 1);
    QTest::newRow("Steuerzeichen in den Formulardaten")
        << QString(herd).replace(QLatin1String("<TAFData>\n"), QStringLiteral("<TAFData>\nFeld=a\x01" "b\n")) << 4
        << QStringList{QStringLiteral("Zeile %1 enthält das Steuerzeichen U+0001 (»Feld=a[U+0001]b«)").arg(taf + 1)};
    // Eine abgeschnittene Datei ist mehr als eine fehlende Schlussmarke:
    // vorher nannte die Frage nur "»KonfErkl« hat keine Schlussmarke"
    const QString pizza = datei(testDaten("ref_pizzaofen_oval.zef"));
    QCOMPARE(pizza.section(QLatin1Char('\n'), 295, 295), QStringLiteral("<KonfErkl>"));
    const QString bis300 = pizza.section(QLatin1Char('\n'), 0, 299);
    const QString konfErkl = QStringLiteral("Die Datei endet in Zeile 300 mitten im Abschnitt »KonfErkl«; was danach stand, fehlt.");
    QTest::newRow("abgeschnitten") << bis300 << 4 << QStringList{konfErkl};
    QTest::newRow("abgeschnitten mit Zeilenende") << bis300 + QStringLiteral("\n\n") << 4 << QStringList{konfErkl};
    // im Raum des Luftverbunds: genannt der oberste Abschnitt
    QTest::newRow("abgeschnitten im Raum") << pizza.section(QLatin1Char('\n'), 0, 279) << 4
                                           << QStringList{"endet in Zeile 280 mitten im Abschnitt »Luftverbund«"};
    QTest::newRow("abgeschnitten in den Formulardaten")
        << pizza.section(QLatin1Char('\n'), 0, 492) + QStringLiteral("\nFeld=1\n") << 4
        << QStringList{"endet in Zeile 494 mitten im Abschnitt »TAFData«"};
    // Zwischen zwei Abschnitten abgeschnitten: vorher rechnete der Grundofen
    // ohne seine Zuege (1,26 / 20,45 / 37,80 statt 23,56 / 41,04 / 160,46),
    // das Luft-Abgas-System nannte nur die fehlende lichte Weite
    const QString grafisch = datei(testDaten("ref_grundofen_grafisch.zef"));
    const int konfErklEnde = grafisch.indexOf(QLatin1String("</KonfErkl>\n")) + 12;
    QVERIFY(konfErklEnde > 12 && grafisch.indexOf(QLatin1String("<Nachheizflaeche>")) >= konfErklEnde);
    QTest::newRow("zwischen zwei Abschnitten abgeschnitten, ohne Zuege")
        << grafisch.left(konfErklEnde) << 4
        << QStringList{"Nachheizfläche #1#10\n", "der Abschnitt »Nachheizflaeche« fehlt (die Züge der Nachheizfläche)"};
    const QString las = datei(beispielDatei("gasgeraet_las.zef"));
    QVERIFY(las.contains(QLatin1String("\n<Schornstein>\nEintritt=40\n")) && las.contains(QLatin1String("\nBauart=3\n")));
    QTest::newRow("zwischen zwei Abschnitten abgeschnitten, ohne Schaechte")
        << las.left(las.indexOf(QLatin1String("<LASSenkrecht>\n"))) << 4
        << QStringList{"der Abschnitt »LASSenkrecht« fehlt (der senkrechte Zuluftschacht des Luft-Abgas-Systems)",
                       "der Abschnitt »LASWaagerecht« fehlt (der waagerechte Zuluftschacht des Luft-Abgas-Systems)"};
    // Ein Abschnitt in einem anderen: vorher las der Schornsteinabschnitt
    // die Werte des Verbindungsstuecks darin mit (Bauart, Laenge, Hoehe und
    // der Bogen), das Einsatzrohr Hersteller und Typ der Feuerstaette;
    // gerechnet wurde ohne Meldung
    auto hinein = [](const QString &text, const QString &block, const QString &ziel, bool zielInDenKopf) {
        const int a = text.indexOf(QLatin1Char('<') + block + QStringLiteral(">\n"));
        const int e = text.indexOf(QStringLiteral("</") + block + QStringLiteral(">\n"), a) + block.size() + 4;
        QString ohne = text.left(a) + text.mid(e);
        if (zielInDenKopf) {
            const int za = ohne.indexOf(QLatin1Char('<') + ziel + QStringLiteral(">\n"));
            const int ze = ohne.indexOf(QStringLiteral("</") + ziel + QStringLiteral(">\n"), za) + ziel.size() + 4;
            const QString zielBlock = ohne.mid(za, ze - za);
            ohne.remove(za, ze - za);
            ohne.insert(ohne.indexOf(QLatin1String("</Projekt>\n")), zielBlock);
        }
        const int innen = ohne.indexOf(QLatin1Char('<') + ziel + QStringLiteral(">\n")) + ziel.size() + 3;
        return ohne.insert(innen, text.mid(a, e - a));
    };
    auto zeileVon = [](const QString &text, const QString &marke) {
        return text.leftRef(text.indexOf(marke)).count(QLatin1Char('\n')) + 1;
    };
    const QString kaminofen = datei(beispielDatei("kaminofen_edelstahl.zef"));
    for (const bool imKopf : {false, true}) {
        const QString text = hinein(kaminofen, QStringLiteral("VS0"), QStringLiteral("SCH0"), imKopf);
        QTest::newRow(imKopf ? "Verbindungsstueck im Schornsteinabschnitt im Kopf" : "Verbindungsstueck im Schornsteinabschnitt")
            << text << 4
            << QStringList{"Schornstein Abschnitt 1#4#0\n",
                           QStringLiteral("der Abschnitt »VS0« (Zeile %1) steht im Abschnitt »SCH0« (Zeile %2), wo er nicht "
                                          "hingehört")
                               .arg(zeileVon(text, QStringLiteral("<VS0>\n")))
                               .arg(zeileVon(text, QStringLiteral("<SCH0>\n")))};
    }
    const QString nlvImVS = datei(testDaten("ref_nlv_verbindungsstueck.zef"));
    const QString weImRohr = hinein(nlvImVS, QStringLiteral("WE"), QStringLiteral("SCHER0"), false);
    QTest::newRow("Feuerstaette im Einsatzrohr")
        << weImRohr << 4
        << QStringList{QStringLiteral("der Abschnitt »WE« (Zeile %1) steht im Abschnitt »SCHER0« (Zeile %2), wo er nicht "
                                      "hingehört")
                           .arg(zeileVon(weImRohr, QStringLiteral("<WE>\n")))
                           .arg(zeileVon(weImRohr, QStringLiteral("<SCHER0>\n")))};
    // Ein Schluessel zweimal in einem Abschnitt: die Meldung nennt beide
    // Kopien mit ihrer Zeile, und das Speichern fragt (vorher nur in der
    // Feuerstaette: sonst schrieb es beide Zeilen, und die gespeicherte
    // Kopie blieb abgelehnt)
    const QString kopfDaemmung = datei(testDaten("ref_kopfdaemmung.zef"));
    const int vs0 = zeileVon(kopfDaemmung, QStringLiteral("<VS0>\nBauart=1\n"));
    QTest::newRow("Schluessel zweimal im Verbindungsstueck")
        << QString(kopfDaemmung).replace(QLatin1String("<VS0>\nBauart=1\n"), QLatin1String("<VS0>\nBauart=2\nBauart=1\n")) << 4
        << QStringList{QStringLiteral("(»Bauart«) steht im Abschnitt »VS0« zweimal, mit verschiedenen Werten (»2« in Zeile %1 "
                                      "und »1« in Zeile %2)")
                           .arg(vs0 + 1)
                           .arg(vs0 + 2)};
    // Im Kopf, die zweite Kopie keine ganze Zahl: der Leser nimmt die, die
    // gilt. Vorher galt »4.0«, gelesen als 0: ein Warmluftofen, dem seine
    // Heizkammer fehlte ("der Abschnitt »WKOHK« fehlt")
    QStringList mitZweiterArt = kaminofen.split(QLatin1Char('\n'));
    QCOMPARE(mitZweiterArt.at(1), QStringLiteral("AuswahlWE=2"));
    mitZweiterArt.insert(37, QStringLiteral("AuswahlWE=4.0"));
    QCOMPARE(mitZweiterArt.at(38), QStringLiteral("</Projekt>"));
    QTest::newRow("Art der Feuerstaette zweimal im Kopf, die zweite ungueltig")
        << mitZweiterArt.join(QLatin1Char('\n')) << 4
        << QStringList{"(»AuswahlWE«) steht im Abschnitt »Projekt« zweimal, mit verschiedenen Werten (»2« in Zeile 2 und "
                       "»4.0« in Zeile 38)",
                       "!WKOHK", "!keine ganze Zahl"};
    // Hinter einem Abschnitt zu Ende, so dass nur fehlt, was keine Rechnung
    // braucht (die Formulare): gerechnet wie die ganze Datei; was auf seinen
    // Vorgaben steht, sagt das Oeffnen (endeVorVorgaben). Ohne Zuluftleitung
    // und Verbund rechnet eine Datei dieser Fassung nicht (vorher mit ihren
    // Vorgaben, keine Leitung und kein Raum: 43.69 / 67.07 / 23.40, Exit 0)
    const QString brennwert = datei(beispielDatei("brennwertkessel.zef"));
    const int scher0 = brennwert.indexOf(QLatin1String("</SCHER0>\n")) + 10;
    QTest::newRow("hinter dem Einsatzrohr zu Ende, ohne Zuluftleitung und Raeume")
        << brennwert.left(scher0) << 4
        << QStringList{"Zuluftleitung#6#0\nDie Datei ist beschädigt: der Abschnitt »Luftleitung« fehlt (die "
                       "Zuluftleitung); ohne ihn ist das Projekt nicht zu rechnen.",
                       "der Abschnitt »Luftverbund« fehlt (die Verbrennungsluftversorgung)", "!was danach stand",
                       "!43.69"};
    const int verbund = brennwert.indexOf(QLatin1String("</Luftverbund>\n")) + 15;
    QTest::newRow("hinter dem Verbund zu Ende")
        << brennwert.left(verbund) << 0 << QStringList{"43.69\n67.07\n23.40\n", "!was danach stand"};
    // Fehlt ein Abschnitt, sagt sein Befund es einmal: vorher dazu die
    // Vorgaben seines Datensatzes ("die Bauart fehlt", "die lichte Weite 1
    // fehlt", ...) und die Anzahl ("aufgeführt sind 0")
    const int sch0 = kaminofen.indexOf(QLatin1String("<SCH0>\n"));
    const int sch0Ende = kaminofen.indexOf(QLatin1String("</SCH0>\n")) + 8;
    QTest::newRow("Schornsteinabschnitt fehlt")
        << kaminofen.left(sch0) + kaminofen.mid(sch0Ende) << 4
        << QStringList{"Schornstein Abschnitt 1#4#0\nDie Datei ist beschädigt: der Abschnitt »SCH0« fehlt (der 1. Abschnitt des "
                       "Schornsteins); ohne ihn ist das Projekt nicht zu rechnen.",
                       "!die Bauart fehlt", "!die wirksame Höhe fehlt", "!aufgeführt sind"};
    // Zweimal heisst er wie fehlend, mit den Worten der Seite (vorher nur
    // »SCH0«)
    const QString sch0Zweimal = kaminofen.left(sch0Ende) + kaminofen.mid(sch0, sch0Ende - sch0) + kaminofen.mid(sch0Ende);
    QTest::newRow("Schornsteinabschnitt zweimal")
        << sch0Zweimal << 4
        << QStringList{QStringLiteral("Der Abschnitt »SCH0« steht mehr als einmal in der Datei (der 1. Abschnitt des "
                                      "Schornsteins, zum zweiten Mal in Zeile %1)")
                           .arg(kaminofen.leftRef(sch0Ende).count(QLatin1Char('\n')) + 1)};
}


// Was keine Datei des Programms enthaelt (ein Steuerzeichen) oder ihr fehlt
// (ein abgeschnittenes Ende), lehnt die Konsole mit seiner Zeile ab; das
// Speichern fragt danach (dieselben Spalten und Pruefungen wie blockZweimal).
void TstDateiwerte::zerstoerterText()
{
    blockZweimal();
}

void TstDateiwerte::kopfNimmtNurEigenes_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("genannt");
    // Der Block eines Beispiels aus seinem Platz in den Kopf, vor "</Projekt>"
    // oder (vorn) gleich hinter "<Projekt>"
    auto imKopf = [](const QString &text, const QString &name, bool mitSchluss, bool vorn = false) {
        const QString zu = QStringLiteral("</") + name + QStringLiteral(">\n");
        const int a = text.indexOf(QLatin1Char('<') + name + QStringLiteral(">\n"));
        const int e = text.indexOf(zu, a) + zu.size();
        if (a < 0 || e < a)
            return QString();
        QString block = text.mid(a, e - a);
        if (!mitSchluss)
            block.chop(zu.size());
        const QString ohne = text.left(a) + text.mid(e);
        return QString(ohne).insert(vorn ? int(strlen("<Projekt>\n")) : ohne.indexOf(QLatin1String("</Projekt>\n")), block);
    };
    // Aeltere Dateien haben Abschnitte im Kopf. Vorher galt die Bezeichnung
    // des Raums, der Feuerstaette als die des Projekts ("Aufstellraum",
    // "Thermo AG<br>Condens 24"), ohne Meldung und ohne Frage beim Speichern
    const QString kaminofen = beispielDatei("kaminofen_edelstahl.zef");
    const QString dicht = testDaten("ref_las_nebenliegend_dicht.zef");
    const QString rauchsauger = beispielDatei("rauchsauger.zef");
    QTest::newRow("Luftverbund im Kopf") << kaminofen << imKopf(datei(kaminofen), "Luftverbund", true) << 0 << QString();
    QTest::newRow("Feuerstaette im Kopf") << dicht << imKopf(datei(dicht), "Feuerst", true) << 0 << QString();
    QTest::newRow("Feuerstaette im Kopf, Rauchsauger") << rauchsauger << imKopf(datei(rauchsauger), "Feuerst", true) << 0
                                                       << QString();
    // Ein unbekannter Block (einer neueren Fassung) im Kopf wird uebergangen
    QTest::newRow("unbekannter Block im Kopf")
        << kaminofen
        << datei(kaminofen).replace(QLatin1String("</Projekt>\n"),
                                    QLatin1String("<Neu>\nBezeichnung=Fremd\nBauherr=Fremd\n</Neu>\n</Projekt>\n"))
        << 0 << QString();
    // Ohne Schlussmarke ist nicht zu sagen, was dem Kopf gehoert: abgelehnt
    // mit der Zeile des Blocks, und was der Kopf vor ihm sagt, gilt
    const QString ohneSchluss = imKopf(datei(dicht), "Feuerst", false);
    const int zeile = ohneSchluss.leftRef(ohneSchluss.indexOf(QLatin1String("<Feuerst>\n"))).count(QLatin1Char('\n')) + 1;
    QTest::newRow("Feuerstaette im Kopf ohne Schlussmarke")
        << dicht << ohneSchluss << 4 << QStringLiteral("»Feuerst« (Zeile %1) hat keine Schlussmarke").arg(zeile);
    // Steht er vor den Schluesseln des Kopfs, verloere der Kopf sonst alles
    // (und das Speichern fragte nicht danach)
    QTest::newRow("Luftverbund vor dem Kopf ohne Schlussmarke")
        << kaminofen << imKopf(datei(kaminofen), "Luftverbund", false, true) << 4
        << QStringLiteral("»Luftverbund« (Zeile 2) hat keine Schlussmarke");
}

// Der Kopf nimmt nur seine eigenen Schluessel, nie die eines Blocks darin:
// die aeltere Anordnung liest sich wie die Datei, aus der sie entstand
// (Kopf, Zahlen, gespeicherter Text), und fragt beim Speichern nichts.
void TstDateiwerte::kopfNimmtNurEigenes()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, genannt);
    QVERIFY(!text.isEmpty());
    int originalCode = -1;
    const QString originalAus = einLauf(datei(beispiel), &originalCode);
    Projekt *p = Projekt::instanz();
    const QString kopf = p->kopfSchreiben();
    const QString gespeichert = p->alsText();
    QVERIFY(!p->Bezeichnung.isEmpty());

    int ist = -1;
    const QString aus = einLauf(text, &ist);
    QVERIFY2(ist == code, qPrintable(aus));
    QVERIFY2(aus.contains(genannt), qPrintable(aus));
    QCOMPARE(p->kopfSchreiben(), kopf);
    if (code != 0)
        return;
    QCOMPARE(aus, originalAus);
    QVERIFY(p->verlusteBeimSpeichern().isEmpty());
    const QString jetzt = p->alsText();
    QVERIFY2(jetzt == gespeichert, qPrintable(textUnterschied(gespeichert, jetzt)));
}

void TstDateiwerte::steuerzeichenInMarke_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zeile");
    // Die erste Marke, die so dasteht, mit einem Steuerzeichen darin
    auto mitSteuerzeichen = [](const QString &text, const QString &marke, int *zeile) {
        const int stelle = text.indexOf(QLatin1Char('\n') + marke + QLatin1Char('\n'));
        *zeile = stelle < 0 ? -1 : text.leftRef(stelle).count(QLatin1Char('\n')) + 2;
        return QString(text).replace(stelle + 3, 0, QChar(0x15));
    };
    const struct
    {
        const char *name;
        QString datei;
        const char *marke;
    } faelle[] = {
        {"Marke eines Abschnitts", beispielDatei("einsatzrohr_nlv.zef"), "<NLV>"},
        {"Schlussmarke eines Abschnitts", beispielDatei("einsatzrohr_nlv.zef"), "</NLV>"},
        {"Marke eines Raums", beispielDatei("einsatzrohr_nlv.zef"), "<VLRaum>"},
        {"Marke der Formulardaten", beispielDatei("herd.zef"), "<TAFData>"},
        {"Schlussmarke der Formulardaten", beispielDatei("herd.zef"), "</TAFData>"},
        {"Zuluftleitung einer aelteren Datei", testDaten("projekt_v402.zef"), "<Zuluftltg>"},
    };
    for (const auto &f : faelle) {
        int zeile = 0;
        const QString text = mitSteuerzeichen(datei(f.datei), QLatin1String(f.marke), &zeile);
        QVERIFY2(zeile > 0, f.name);
        QTest::newRow(f.name) << text << zeile;
    }
}

// Eine Marke mit einem Steuerzeichen liest der Leser ohne es: der Schaden
// ist das Steuerzeichen, einmal genannt. Vorher kamen "Schlussmarke ...,
// der dort nicht offen ist" und "hat keine Schlussmarke" dazu, und die
// Formulardaten fehlten gespeichert.
void TstDateiwerte::steuerzeichenInMarke()
{
    QFETCH(QString, text);
    QFETCH(int, zeile);
    int code = 0;
    const QString aus = einLauf(text, &code);
    QCOMPARE(code, 4);
    QVERIFY2(aus.contains(QStringLiteral("Zeile %1 enthält das Steuerzeichen U+0015").arg(zeile)), qPrintable(aus));
    QVERIFY2(aus.count(QStringLiteral("Die Datei ist beschädigt")) == 1, qPrintable(aus));
}

QTEST_GUILESS_MAIN(TstDateiwerte)
#include "tst_dateiwerte.moc"

// Ein Schluessel, den ein Block zweimal schreiben darf ("Tab" im Grundofen:
// Ofenaustritt und Feuerraumaustritt), zweimal mit verschiedenen Werten in
// jedem anderen Block, auch in den Formulardaten (vorher dort kein Befund,
// und gespeichert standen beide Zeilen)
void TstDateiwerte::tabZweimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("zeile");   // der ersten Kopie (ab 1)
    const QString gueltig = datei(testDaten("alle_abschnitte_gueltig.zef"));
    QVERIFY(!gueltig.isEmpty());
    static const QRegularExpression marke(QStringLiteral("(?<=\n|^)<([A-Za-z0-9]+)>\n"));
    QSet<QString> schon;
    for (auto m = marke.globalMatch(gueltig); m.hasNext();) {
        const QRegularExpressionMatch t = m.next();
        const QString block = t.captured(1);
        if (schon.contains(block))
            continue;
        schon.insert(block);
        QTest::newRow(qPrintable(block)) << QString(gueltig).insert(t.capturedEnd(), QLatin1String("Tab=1\nTab=2\n"))
                                         << block << gueltig.leftRef(t.capturedEnd()).count(QLatin1Char('\n')) + 1;
    }
    QVERIFY(schon.contains(QStringLiteral("TAFData")) && schon.contains(QStringLiteral("Grundofen")));
}

void TstDateiwerte::tabZweimal()
{
    QFETCH(QString, text);
    QFETCH(QString, block);
    QFETCH(int, zeile);
    int code = 0;
    const QString aus = einLauf(text, &code);
    const QString befund = QStringLiteral("steht im Abschnitt »%1« zweimal, mit verschiedenen Werten (»1« in Zeile %2 und "
                                          "»2« in Zeile %3)")
                               .arg(block)
                               .arg(zeile)
                               .arg(zeile + 1);
    if (block == QLatin1String("Grundofen")) {
        QVERIFY2(!aus.contains(QStringLiteral("»%1« zweimal").arg(block)), qPrintable(aus));
        return;
    }
    QCOMPARE(code, 4);
    QVERIFY2(aus.contains(befund), qPrintable(befund + QStringLiteral("\nfehlt in:\n") + aus));
}

// Ein Block, den der Leser einmal nimmt, zweimal in seinem Abschnitt: wie
// ein oberster Abschnitt abgelehnt, mit seinem Namen und der Zeile der
// zweiten Kopie, in beiden Reihenfolgen (vorher galt still die erste, und
// vertauscht kam eine andere Meldung). Das Speichern fragt, denn es
// schreibt eine Kopie. Bloecke, die als Liste gelesen werden, bleiben frei.
void TstDateiwerte::blockZweimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("genannt");
    struct Fall
    {
        const char *name;
        QString datei;
        const char *block;
        const char *alt;   // in der zweiten Kopie ersetzt
        const char *neu;
    };
    const QString gueltig = testDaten("alle_abschnitte_gueltig.zef");
    const Fall faelle[] = {
        {"Zuluftleitung global", beispielDatei("kachelofen_mauerwerk.zef"), "ZLGlobal", "Vorhanden=0", "Vorhanden=1"},
        {"Zuluftleitung Abschnitt", beispielDatei("herd.zef"), "ZLAbschnitt", "\nLaenge=", "\nLaenge=3\nalt="},
        {"Aufstellraum", beispielDatei("einsatzrohr_nlv.zef"), "VLRaum", "Bezeichnung=", "Bezeichnung=Zweiter"},
        {"Zuluftleitung eines Raums", gueltig, "VLZuluftLeitung", "\n", "\n"},
        {"Zuluftleitung eines Raums global", gueltig, "VLZuluftLeitung>\\n<ZLGlobal", "\n", "\n"},
        {"weitere Feuerstaette", gueltig, "ZusFst1", "\n", "\n"},
        {"Schicht der Anbauwand", gueltig, "Schicht0", "\n", "\n"},
        {"Schichten der Anbauwand", gueltig, "WandSchichten", "\n", "\n"},
        {"Leitung eines Raums des Warmluftofens", beispielDatei("warmluftofen_alles.zef"), "WKORaumLeitung", "\n", "\n"},
    };
    for (const Fall &f : faelle) {
        const QString text = datei(f.datei);
        // der Block: vom letzten Namen im Muster bis zu seiner Schlussmarke
        const QString name = QString::fromLatin1(f.block).section(QLatin1Char('<'), -1);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<%1>\n.*?</%2>\n").arg(QLatin1String(f.block), name),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(text);
        QVERIFY2(m.hasMatch(), f.name);
        const int anfang = m.capturedStart() + m.captured().lastIndexOf(QLatin1Char('<') + name + QLatin1Char('>'));
        const QString block = text.mid(anfang, m.capturedEnd() - anfang);
        QVERIFY2(block.startsWith(QLatin1Char('<') + name + QLatin1Char('>')), f.name);
        QString anders = block;
        anders.replace(anders.indexOf(QLatin1String(f.alt)), int(strlen(f.alt)), QLatin1String(f.neu));
        // gleiche Kopien in einer Reihenfolge
        for (int reihe = 0; reihe < (qstrcmp(f.alt, f.neu) == 0 ? 1 : 2); ++reihe) {
            const QString doppelt = text.left(anfang) + (reihe == 0 ? block + anders : anders + block) + text.mid(anfang + block.size());
            const int zeile = text.leftRef(anfang).count(QLatin1Char('\n')) + 1 + (reihe == 0 ? block : anders).count(QLatin1Char('\n'));
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(f.name), reihe == 0 ? "geaenderte danach" : "geaenderte davor")))
                << doppelt << 4
                << QStringList{QStringLiteral("»%1« steht mehr als einmal").arg(name),
                               QStringLiteral("zum zweiten Mal in Zeile %1").arg(zeile)};
        }
    }
    // Ein Schluessel zweimal mit verschiedenen Werten in jeder Art Teil eines
    // Abschnitts (vorher rechnete ein Raum mit "Volumen=49" und "Volumen=1"
    // ohne Meldung mit einem davon, haette die Pruefung die Teile
    // uebergangen) und bei Werten, die das Programm ohnehin neu bestimmt, mit
    // einer unlesbaren Kopie (vorher Exit 0, ohne Frage fiel "abc" weg)
    {
        const QString nlv = datei(beispielDatei("einsatzrohr_nlv.zef"));
        const QString warmluft = datei(beispielDatei("warmluftofen_alles.zef"));
        const QString gueltig = datei(testDaten("alle_abschnitte_gueltig.zef"));
        const int raumEnde = nlv.indexOf(QLatin1String("</VLRaum>\n"));
        QVERIFY(raumEnde > 0);
        // eine Zuluftleitung des Raums in der aelteren Form
        const QString mitKanal = QString(nlv).insert(raumEnde, QStringLiteral("<Kanal>\nLaenge=2\n</Kanal>\n"));
        // die neue Zeile steht hinter der ersten Stelle "nach", die andere
        // Kopie gleich davor oder (davor) die naechste dahinter
        const struct
        {
            const char *name;
            QString text;
            const char *nach;
            const char *zeile;
            const char *abschnitt;
            bool davor;
        } teile[] = {
            {"Raum", gueltig, "\nVolumen=49\n", "Volumen=1", "VLRaum", false},
            {"Abschnitt der Zuluftleitung", datei(beispielDatei("kaminofen_edelstahl.zef")), "<ZLAbschnitt>\n",
             "Laenge=2.5", "ZLAbschnitt", true},
            {"weitere Feuerstaette", gueltig, "<ZusFst1>\nArt=2\n", "Art=3", "ZusFst1", false},
            {"Zuluftleitung des Raums in aelterer Form", mitKanal, "<Kanal>\nLaenge=2\n", "Laenge=3", "Kanal", false},
            {"Raum der Heizkammer", warmluft, "<WKORaum>\nBezeichnung=Wohnen\n", "Bezeichnung=Essen", "WKORaum", false},
            {"Vorgaben, Beta unlesbar", nlv, "\nBeta=0.9\n", "Beta=abc", "Norm", false},
            {"Quellschichten, Anzahl unlesbar", warmluft, "<QuellSchichten>\nAnzahl=0\n", "Anzahl=x", "QuellSchichten",
             false},
            {"Daemmschichten, Anzahl unlesbar", warmluft, "<DaemmSchichten>\nAnzahl=1\n", "Anzahl=x", "DaemmSchichten",
             false},
            {"Wandschichten, Anzahl unlesbar", warmluft, "<WandSchichten>\nAnzahl=1\n", "Anzahl=x", "WandSchichten",
             false},
        };
        for (const auto &t : teile) {
            const int stelle = t.text.indexOf(QLatin1String(t.nach));
            QVERIFY2(stelle >= 0, t.name);
            const int neu = stelle + int(strlen(t.nach));
            const QString zeile = QLatin1String(t.zeile);
            const QString schluessel = zeile.section(QLatin1Char('='), 0, 0);
            const QString text = QString(t.text).insert(neu, zeile + QLatin1Char('\n'));
            auto zeileVon = [&text](int stelle) { return text.leftRef(stelle).count(QLatin1Char('\n')) + 1; };
            const int andere = t.davor ? text.indexOf(QLatin1Char('\n') + schluessel + QLatin1Char('='), neu) + 1
                                       : text.lastIndexOf(QLatin1Char('\n') + schluessel + QLatin1Char('='), neu - 2) + 1;
            QVERIFY2(andere > 0, t.name);
            const QString andererWert = text.mid(andere, text.indexOf(QLatin1Char('\n'), andere) - andere).section(QLatin1Char('='), 1);
            const QString ersterWert = t.davor ? zeile.section(QLatin1Char('='), 1) : andererWert;
            const QString zweiterWert = t.davor ? andererWert : zeile.section(QLatin1Char('='), 1);
            QTest::newRow(qPrintable(QStringLiteral("Schluessel zweimal: %1").arg(QLatin1String(t.name))))
                << text << 4
                << QStringList{QStringLiteral("»%1«").arg(schluessel),
                               QStringLiteral("steht im Abschnitt »%1« zweimal, mit verschiedenen Werten (»%2« in Zeile %3 "
                                              "und »%4« in Zeile %5)")
                                   .arg(QLatin1String(t.abschnitt), ersterWert)
                                   .arg(zeileVon(t.davor ? neu : andere))
                                   .arg(zweiterWert)
                                   .arg(zeileVon(t.davor ? andere : neu))};
        }
    }
    // Aeltere Dateien haben Abschnitte im Kopf; der Leser sucht sie in jeder
    // Tiefe. Vorher galt still die letzte Kopie (4,62 / 5,85 / 39,54 statt
    // 8,04 / 8,03 / 32,73), auch bei einer oben und einer im Kopf.
    {
        const QString kamin = datei(beispielDatei("offener_kamin.zef"));
        const int a = kamin.indexOf(QLatin1String("<OFKA>\n"));
        const int e = kamin.indexOf(QLatin1String("</OFKA>\n"), a) + 8;
        const QString ofka = kamin.mid(a, e - a);
        const QString breiter = QString(ofka).replace(QLatin1String("\nBreite=0.8\n"), QLatin1String("\nBreite=1.2\n"));
        QVERIFY(breiter != ofka);
        const QString ohne = kamin.left(a) + kamin.mid(e);
        const int kopfEnde = ohne.indexOf(QLatin1String("</Projekt>\n"));
        auto zeileVon = [](const QString &text, int stelle) { return text.leftRef(stelle).count(QLatin1Char('\n')) + 1; };
        for (int reihe = 0; reihe < 2; ++reihe) {
            const QString erste = reihe == 0 ? ofka : breiter, zweite = reihe == 0 ? breiter : ofka;
            const QString innen = ohne.left(kopfEnde) + erste + zweite + ohne.mid(kopfEnde);
            QTest::newRow(qPrintable(QStringLiteral("OFKA zweimal im Kopf, %1").arg(reihe == 0 ? "geaenderte danach" : "geaenderte davor")))
                << innen << 4
                << QStringList{QStringLiteral("»OFKA« steht mehr als einmal"),
                               QStringLiteral("zum zweiten Mal in Zeile %1").arg(zeileVon(innen, kopfEnde + erste.size()))};
            QString gemischt = kamin;
            gemischt.replace(a, ofka.size(), zweite).insert(kamin.indexOf(QLatin1String("</Projekt>\n")), erste);
            QTest::newRow(qPrintable(QStringLiteral("OFKA im Kopf und oben, %1").arg(reihe == 0 ? "geaenderte oben" : "geaenderte im Kopf")))
                << gemischt << 4
                << QStringList{QStringLiteral("zum zweiten Mal in Zeile %1").arg(zeileVon(gemischt, a + erste.size()))};
        }
        const QString we = datei(testDaten("we_alt.zef"));
        const int w = we.indexOf(QLatin1String("</WE>\n")) + 6;
        const QString weBlock = we.mid(we.indexOf(QLatin1String("<WE>\n")), w - we.indexOf(QLatin1String("<WE>\n")));
        QTest::newRow("WE zweimal im Kopf")
            << we.left(w) + QString(weBlock).replace(QLatin1String("Typ=K 12"), QLatin1String("Typ=K 13")) + we.mid(w) << 4
            << QStringList{QStringLiteral("»WE« steht mehr als einmal"), QStringLiteral("zum zweiten Mal in Zeile %1").arg(zeileVon(we, w))};
    }
    // Ebenso die Formularbloecke, die keine Rechnung liest: oben und im Kopf
    // rechnete die Datei vorher (Exit 0, nur das Speichern fragte), zweimal
    // oben auch. Die Meldung nennt jeden Abschnitt mit den Worten seiner
    // Seite (vorher nur »KonfErkl«, »Luftleitung«)
    {
        const struct
        {
            QString datei;
            const char *block, *alt, *neu, *worte;
        } formulare[] = {{testDaten("ref_einfache_anlage.zef"), "KonfErkl", "BauherrFreieEingabe=0", "BauherrFreieEingabe=1",
                          "die Fachunternehmererklärung"},
                         {beispielDatei("gasgeraet_las.zef"), "BImsSchV", "heizlastDIN12831=0", "heizlastDIN12831=7",
                          "der Nachweis nach der 1. BImSchV"},
                         {testDaten("ref_grundofen_trol2006.zef"), "Luftleitung", "Vorhanden=0", "Vorhanden=1",
                          "die Zuluftleitung"}};
        for (const auto &f : formulare) {
            const QString text = datei(f.datei);
            const QString name = QLatin1String(f.block);
            const int a = text.indexOf(QLatin1Char('<') + name + QStringLiteral(">\n"));
            const int e = text.indexOf(QStringLiteral("</") + name + QStringLiteral(">\n"), a) + name.size() + 4;
            QVERIFY2(a > 0 && e > a, f.block);
            const QString block = text.mid(a, e - a);
            const QString anders = QString(block).replace(QLatin1String(f.alt), QLatin1String(f.neu));
            QVERIFY2(anders != block, f.block);
            const QString imKopf = QString(text).insert(text.indexOf(QLatin1String("</Projekt>\n")), anders);
            QTest::newRow(qPrintable(name + QStringLiteral(" im Kopf und oben")))
                << imKopf << 4
                << QStringList{QStringLiteral("»%1« steht mehr als einmal").arg(name),
                               QStringLiteral("zum zweiten Mal in Zeile %1").arg(imKopf.leftRef(a + anders.size()).count(QLatin1Char('\n')) + 1)};
            QTest::newRow(qPrintable(name + QStringLiteral(" zweimal oben")))
                << QString(text).insert(e, anders) << 4
                << QStringList{QStringLiteral("»%1« steht mehr als einmal in der Datei (%2, zum zweiten Mal in Zeile %3)")
                                   .arg(name, QString::fromUtf8(f.worte))
                                   .arg(text.leftRef(e).count(QLatin1Char('\n')) + 1)};
        }
    }
    // Ein Schornsteinabschnitt ueber die gelesenen hinaus bleibt beim
    // Speichern erhalten: zweimal wird er einmal gespeichert (vorher beide,
    // und das Speichern fragte nicht)
    {
        const QString zwanzig = datei(testDaten("schornstein_20_abschnitte.zef"));
        const int a = zwanzig.indexOf(QLatin1String("<SCH9>\n"));
        const int e = zwanzig.indexOf(QLatin1String("</SCH9>\n"), a) + 8;
        QVERIFY(a > 0 && e > a);
        const QString block = zwanzig.mid(a, e - a);
        QTest::newRow("SCH9 zweimal")
            << zwanzig.left(e) + QString(block).replace(QLatin1String("\nLaenge="), QLatin1String("\nLaenge=7")) + zwanzig.mid(e) << 4
            << QStringList{QStringLiteral("»SCH9« steht mehr als einmal"),
                           QStringLiteral("zum zweiten Mal in Zeile %1").arg(zwanzig.leftRef(e).count(QLatin1Char('\n')) + 1)};
    }
    // Die Zuege aelterer Dateien (bis 4.10) liest der Leser einmal, vom
    // ersten Block bis zur letzten Schlussmarke: vorher rechnete die Datei
    // mit beiden vermengt (Exit 0), zweimal oben wie oben und im Kopf
    {
        const QString alt = datei(beispielDatei("kaminofen_edelstahl.zef"))
                                .replace(QLatin1String("ProgramVersion=5.59"), QLatin1String("ProgramVersion=4.10"));
        QVERIFY(alt.contains(QLatin1String("ProgramVersion=4.10")));
        const QString zug = QStringLiteral("<Zuege1>\n1#1#0.6#0#18#18\n</Zuege1>\n");
        const QString anders = QString(zug).replace(QLatin1String("#0.6#"), QLatin1String("#0.9#"));
        const int zeilen = alt.count(QLatin1Char('\n'));
        QTest::newRow("Zuege1 zweimal") << alt + zug + anders << 4
                                        << QStringList{QStringLiteral("Nachheizfläche #1#10\n"),
                                                       QStringLiteral("»Zuege1« steht mehr als einmal"),
                                                       QStringLiteral("zum zweiten Mal in Zeile %1").arg(zeilen + 4)};
        const QString imKopf = QString(alt).insert(alt.indexOf(QLatin1String("</Projekt>\n")), zug) + anders;
        QTest::newRow("Zuege oben und im Kopf")
            << QString(imKopf).replace(QLatin1String("Zuege1>"), QLatin1String("Zuege>")) << 4
            << QStringList{QStringLiteral("zum zweiten Mal in Zeile %1").arg(zeilen + 4)};
    }
    // Die Schichtgruppen der Anbauwand sucht ihr Leser im ganzen Text: eine
    // im Kopf vermengte er vorher still mit der in der Anbauwand
    {
        const QString gueltig = datei(testDaten("alle_abschnitte_gueltig.zef"));
        const int a = gueltig.indexOf(QLatin1String("<WandSchichten>\n"));
        const int e = gueltig.indexOf(QLatin1String("</WandSchichten>\n"), a) + 17;
        QVERIFY(a > 0 && e > a);
        const QString gruppe = gueltig.mid(a, e - a);
        const QString imKopf = QString(gueltig).insert(gueltig.indexOf(QLatin1String("</Projekt>\n")),
                                                       QString(gruppe).replace(QLatin1String("\nDicke="), QLatin1String("\nDicke=9")));
        const int zweite = imKopf.indexOf(QLatin1String("<WandSchichten>\n"), imKopf.indexOf(QLatin1String("<WandSchichten>\n")) + 1);
        QTest::newRow("Schichten der Anbauwand im Kopf")
            << imKopf << 4
            << QStringList{QStringLiteral("Anbauwand#"), QStringLiteral("»WandSchichten« steht mehr als einmal"),
                           QStringLiteral("zum zweiten Mal in Zeile %1").arg(imKopf.leftRef(zweite).count(QLatin1Char('\n')) + 1)};
    }
    // Einen unbekannten Block (wie ihn eine neuere Fassung schreiben mag)
    // nimmt der Leser nicht: auch zweimal kein Widerspruch
    const QString herd = datei(beispielDatei("herd.zef"));
    const QString fremd = QStringLiteral("<Neu>\nLaenge=9\n<Tiefer>\nX=1\n</Tiefer>\n</Neu>\n");
    QTest::newRow("unbekannter Block zweimal")
        << QString(herd).replace(QLatin1String("<Luftleitung>\n"), QStringLiteral("<Luftleitung>\n") + fremd + fremd)
        << 0 << QStringList();
    // Die Raeume des Luftverbunds sind eine Liste: der erste, dann so viele,
    // wie er Nebenraeume nennt. Ein Block mehr gehoert keinem Raum.
    const QString nlv = datei(beispielDatei("einsatzrohr_nlv.zef"));
    const int raum = nlv.indexOf(QLatin1String("<VLRaum>\n"));
    const int raumEnde = nlv.indexOf(QLatin1String("</VLRaum>\n"), raum) + 10;
    const QString wurzel = nlv.mid(raum, raumEnde - raum);
    const QString kind = QString(wurzel).replace(QLatin1String("Bezeichnung=Aufstellraum"), QLatin1String("Bezeichnung=Flur"));
    const QString mitKind = QString(wurzel).replace(QLatin1String("AnzahlNB=0"), QLatin1String("AnzahlNB=1"));
    QTest::newRow("Raum mit Nebenraum") << nlv.left(raum) + mitKind + kind + nlv.mid(raumEnde) << 0 << QStringList();
    const int dritter = nlv.leftRef(raum).count(QLatin1Char('\n')) + 1 + 2 * wurzel.count(QLatin1Char('\n'));
    QTest::newRow("ein Raum mehr") << nlv.left(raum) + mitKind + kind + kind + nlv.mid(raumEnde) << 4
                                   << QStringList{QStringLiteral("»VLRaum« in Zeile %1 ist ein Raum mehr").arg(dritter)};
    // Nennt ein Raum mehr Nebenraeume, als Bloecke folgen, legte der Leser
    // vorher leere Raeume an, und gespeichert standen sie da
    const int erster = nlv.leftRef(raum).count(QLatin1Char('\n')) + 1;
    QTest::newRow("ein Raum weniger") << nlv.left(raum) + QString(wurzel).replace(QLatin1String("AnzahlNB=0"), QLatin1String("AnzahlNB=3")) + kind + nlv.mid(raumEnde) << 4
                                      << QStringList{QStringLiteral("als die Datei aufführt: es fehlen 2 (zuerst beim Raum in Zeile %1)").arg(erster)};
}

void TstDateiwerte::blockZweimal()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QStringList, genannt);
    int ist = 0;
    const QString aus = einLauf(text, &ist);
    QVERIFY2(ist == code, qPrintable(aus.left(2000)));
    // (mit "!" davor: steht nicht da)
    for (const QString &g : genannt)
        if (g.startsWith(QLatin1Char('!')))
            QVERIFY2(!aus.contains(g.mid(1)), qPrintable(g + QStringLiteral(" in: ") + aus.left(2000)));
        else
            QVERIFY2(aus.contains(g), qPrintable(g + QStringLiteral(" fehlt in: ") + aus.left(2000)));
    // Ein Steuerzeichen steht nur sichtbar zitiert da ("[U+0015]")
    QVERIFY2(wb::steuerzeichenStelle(QStringRef(&aus)) < 0, qPrintable(wb::zitat(aus.left(2000))));
    // Gespeichert steht der Block einmal da: das Speichern fragt danach
    QCOMPARE(Projekt::instanz()->verlusteBeimSpeichern().isEmpty(), code == 0);
    // und erfindet keinen: so viele Raeume wie Bloecke gelesen
    QVERIFY(Projekt::instanz()->alsText().count(QLatin1String("<VLRaum>")) <= qMax(1, text.count(QLatin1String("<VLRaum>"))));
}

namespace {

// Die Anbauwand des Warmluftofen-Beispiels (80 mm Mineralfaser als Daemmung
// vor 115 mm Vollziegel als Wand), die Art jeder Schicht einer Gruppe ersetzt
QString mitSchichtArt(QString text, const QString &gruppe, const QString &art)
{
    const int a = text.indexOf(QStringLiteral("<%1>").arg(gruppe));
    const int e = text.indexOf(QStringLiteral("</%1>").arg(gruppe));
    QString block = text.mid(a, e - a);
    block.replace(QRegularExpression(QStringLiteral("\\nArt=[^\\n]*")), QStringLiteral("\nArt=") + art);
    return text.replace(a, e - a, block);
}

} // namespace

void TstDateiwerte::artDerWandschicht_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    const QString wlo = datei(beispielDatei("warmluftofen_alles.zef"));
    QVERIFY(wlo.contains(QLatin1String("<WandSchichten>")));
    const QString zahlen = QStringLiteral("10.79\n20.71\n15.60\n");
    // So schreibt das Programm eine im Schichtaufbau angekreuzte Schicht der
    // Anbauwand (vorher: "Art der Schicht: 2 liegt außerhalb ...", Exit 4)
    QTest::newRow("Wand 2") << mitSchichtArt(wlo, "WandSchichten", "2") << 0 << zahlen;
    // Aeltere Dateien: die Gruppe macht die Schicht zur Wand
    QTest::newRow("Wand 0") << wlo << 0 << zahlen;
    QTest::newRow("Daemmung 1") << mitSchichtArt(wlo, "DaemmSchichten", "1") << 0 << zahlen;
    QTest::newRow("Wand 3") << mitSchichtArt(wlo, "WandSchichten", "3") << 4
                            << QStringLiteral("Art der Schicht: 3 liegt außerhalb des möglichen Bereichs (0 bis 2).");
    QTest::newRow("Wand -1") << mitSchichtArt(wlo, "WandSchichten", "-1") << 4
                             << QStringLiteral("Art der Schicht: -1 liegt außerhalb des möglichen Bereichs (0 bis 2).");
    // Der Grundofen nach DIN EN 15544 mit dieser Anbauwand rechnet wie ohne
    const QString go = datei(beispielDatei("grundofen_15544.zef"));
    QVERIFY(!go.contains(QLatin1String("<AnbauWand>")));
    const QString wand2 = mitSchichtArt(wlo, "WandSchichten", "2");
    const int a = wand2.indexOf(QLatin1String("<AnbauWand>"));
    const int e = wand2.indexOf(QLatin1String("</AnbauWand>\n")) + 13;
    QTest::newRow("Grundofen, Wand 2") << go + wand2.mid(a, e - a) << 0 << QStringLiteral("5.45\n21.98\n117.90\n");
}

// Eine angekreuzte Schicht der Anbauwand steht mit Art 2 in der Datei: sie
// liest sich, die Abgasanlage rechnet, und die Anbauwand hat ihr Urteil
void TstDateiwerte::artDerWandschicht()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    int ist = 0;
    const QString aus = einLauf(text, &ist);
    QVERIFY2(ist == code, qPrintable(aus.left(2000)));
    QVERIFY2(code == 0 ? aus.startsWith(ausgabe) : aus.contains(ausgabe), qPrintable(aus.left(2000)));
    if (code != 0)
        return;
    const Projekt *p = Projekt::instanz();
    QVERIFY(p->anbauWandVorhanden);
    QCOMPARE(p->anbauWand.WandSchichten.size(), 1);
    const AnbauWandUrteil u = p->anbauWand.urteilGerechnet();
    QCOMPARE(u.art, AnbauWandUrteil::Erfuellt);
    QCOMPARE(u.vergleich(), QStringLiteral("71,5 °C ≤ 85,0 °C"));
}

namespace {

QString fehltMeldung(const QString &name)
{
    return QStringLiteral("Die Datei ist beschädigt: der Abschnitt »%1« fehlt (").arg(name);
}

} // namespace

void TstDateiwerte::benoetigteAbschnitte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ganz");   // die ganze Datei
    QTest::addColumn<QString>("name");   // leer: rechnet wie die ganze Datei
    // Je Art der Feuerstaette, was ihre Rechnung braucht
    struct Fall
    {
        const char *beispiel;
        const char *bloecke;
    };
    const Fall faelle[] = {
        {"warmluftofen_alles.zef",
         "Umgebung,Norm,WE,WKOHGR1,WKOHGR2,WKOHK,VS0,Schornstein,SCH0,Luftleitung,RSA,Luftverbund,Nachheizflaeche"},
        {"kachelofen_mauerwerk.zef", "Grundofen,Nachheizflaeche"},
        {"grundofen_15544.zef", "Grundofen15544,Nachheizflaeche"},
        {"offener_kamin.zef", "OFKA"},
        {"backofen.zef", "Backofen,Nachheizflaeche"},
        {"herd.zef", "Herd,Nachheizflaeche"},
        {"einsatzrohr_nlv.zef", "SCH1,SchEinsatzrohr,SCHER0,NLV"},
        {"gasgeraet_las.zef", "LASSenkrecht,LASWaagerecht"},
    };
    for (const Fall &f : faelle) {
        const QString text = datei(beispielDatei(QLatin1String(f.beispiel)));
        QVERIFY2(text.contains(QLatin1String("\nProgramVersion=5.59\n")), f.beispiel);
        for (const QString &name : QString::fromLatin1(f.bloecke).split(QLatin1Char(','))) {
            const BlockStelle s = blockStelle(text, name);
            QVERIFY2(s.zu > s.auf && s.auf > 0, qPrintable(name));
            QTest::addRow("%s ohne %s", f.beispiel, qPrintable(name)) << text.left(s.auf) + text.mid(s.ende) << text << name;
            QTest::addRow("%s vor %s zu Ende", f.beispiel, qPrintable(name)) << text.left(s.auf) << text << name;
        }
    }
    // Was keine Zahl und kein Urteil aendert, fehlt ohne Befund: die Angaben
    // der Feuerstaette (jede Rechnung setzt sie aus ihrer Quelle), die
    // Anbauwand (geschrieben nur, wo sie benutzt wird), die Formulare, die
    // Zuege und Schaechte, die eine Rechnung dieser Art nicht braucht
    const Fall ohneBefund[] = {
        {"warmluftofen_alles.zef", "Feuerst,AnbauWand,KonfErkl,TAFData,BImsSchV"},
        {"kachelofen_mauerwerk.zef", "Feuerst"},
        {"herd.zef", "Feuerst"},
        {"offener_kamin.zef", "Feuerst,Nachheizflaeche"},
        {"kaminofen_edelstahl.zef", "Feuerst,Nachheizflaeche,LASSenkrecht,LASWaagerecht"},
    };
    for (const Fall &f : ohneBefund) {
        const QString text = datei(beispielDatei(QLatin1String(f.beispiel)));
        for (const QString &name : QString::fromLatin1(f.bloecke).split(QLatin1Char(','))) {
            const BlockStelle s = blockStelle(text, name);
            QVERIFY2(s.zu > s.auf && s.auf > 0, qPrintable(name));
            QTest::addRow("%s ohne %s", f.beispiel, qPrintable(name)) << text.left(s.auf) + text.mid(s.ende) << text
                                                                      << QString();
        }
    }
    // Aeltere Dateien schrieben nicht jeden Abschnitt: ohne Vorgaben,
    // Zuluftleitung und Verbund rechnen sie mit deren Vorgaben wie bisher
    QString aelter = datei(beispielDatei("kaminofen_edelstahl.zef"));
    aelter.replace(QLatin1String("\nProgramVersion=5.59\n"), QLatin1String("\nProgramVersion=5.58\n"));
    QString ohne = aelter;
    for (const char *name : {"Norm", "Luftleitung", "Luftverbund"}) {
        const BlockStelle s = blockStelle(ohne, QLatin1String(name));
        QVERIFY(s.zu > s.auf && s.auf > 0);
        ohne.remove(s.auf, s.ende - s.auf);
    }
    QTest::newRow("5.58 ohne Vorgaben, Zuluftleitung und Verbund") << ohne << aelter << QString();
}

// Jeder Abschnitt, den die Rechnung eines Projekts braucht, herausgenommen
// oder die Datei vor ihm zu Ende: abgelehnt mit seinem Namen, auch was das
// Programm in jedes Projekt schreibt und eine Zahl oder ein Urteil aendert
// (Vorgaben, Zuluftleitung, Verbund, Heizgasrohre: vorher rechnete die Datei
// mit deren Vorgaben, Exit 0)
void TstDateiwerte::benoetigteAbschnitte()
{
    QFETCH(QString, text);
    QFETCH(QString, ganz);
    QFETCH(QString, name);
    int code = 0;
    const QString aus = einLauf(text, &code);
    if (name.isEmpty()) {
        int codeGanz = 0;
        const QString ausGanz = einLauf(ganz, &codeGanz);
        QCOMPARE(codeGanz, 0);
        QCOMPARE(code, 0);
        QCOMPARE(aus, ausGanz);
        return;
    }
    QVERIFY2(code == 4 && aus.contains(fehltMeldung(name)), qPrintable(aus));
}

void TstDateiwerte::verengteZuluftleitung_data()
{
    QTest::addColumn<QString>("text");
    QString ganz = datei(testDaten("ref_zuluftleitung.zef"));
    const BlockStelle leitung = blockStelle(ganz, QStringLiteral("Luftleitung"));
    QVERIFY(leitung.zu > leitung.auf && leitung.auf > 0);
    const QString eng = ganz.mid(leitung.auf, leitung.ende - leitung.auf)
                            .replace(QLatin1String("\nSeite1=0.1\n"), QLatin1String("\nSeite1=0.06\n"))
                            .replace(QLatin1String("\nLaenge=3\n"), QLatin1String("\nLaenge=8\n"));
    QVERIFY(eng.contains(QLatin1String("\nSeite1=0.06\n")) && eng.contains(QLatin1String("\nLaenge=8\n")));
    ganz.replace(leitung.auf, leitung.ende - leitung.auf, eng);
    QTest::newRow("ganz") << ganz;
    QTest::newRow("hinter SCH0 zu Ende") << ganz.left(ganz.indexOf(QLatin1String("</SCH0>\n")) + 8);
    QTest::newRow("ohne Zuluftleitung") << ganz.left(leitung.auf) + ganz.mid(leitung.auf + eng.size());
}

// Die Zuluftleitung verengt (Seite 0,06 m, 8 m lang): die ganze Datei
// verfehlt die Druckbedingung. Ohne die Leitung rechnete die Konsole vorher
// mit keiner ("16.53 25.63 34.54", Exit 0); nun lehnt sie ab und nennt sie.
void TstDateiwerte::verengteZuluftleitung()
{
    QFETCH(QString, text);
    int code = 0;
    const QString aus = einLauf(text, &code);
    if (QByteArray(QTest::currentDataTag()) == "ganz") {
        QCOMPARE(code, 0);
        QVERIFY2(aus.section(QLatin1Char('\n'), 0, 0).toDouble() < 0.0, qPrintable(aus));
        return;
    }
    QCOMPARE(code, 4);
    QVERIFY2(aus.contains(fehltMeldung(QStringLiteral("Luftleitung"))), qPrintable(aus));
    QVERIFY2(!aus.contains(QLatin1String("16.53")), qPrintable(aus));
}
