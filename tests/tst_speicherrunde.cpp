// Beschaedigte Dateien, trotzdem gespeichert: was das Speichern schreibt,
// liest sich so zurueck. Geoeffnet wird wie im Fenster (Lesen, Vorgaben,
// Rechnung, Luftverbund), gespeichert wie nach "Trotzdem speichern"
// (gespeichertGerechnet, dasselbe wie das Fenster); die gespeicherte Datei
// wieder geoeffnet fragt nichts, und ein zweites Speichern schreibt
// dieselben Bytes.
#include <QtTest>

#include "beschaedigtedateien.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/speicherverlust.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"
#include "konsolenumgebung.h"
#include "testumgebung.h"

class TstSpeicherrunde : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void beschaedigtGespeichert_data();
    void beschaedigtGespeichert();
    void zweimalGespeichert_data();
    void zweimalGespeichert();
    void jederDatensatz_data();
    void jederDatensatz();
    void nurWasVerlorenGeht_data();
    void nurWasVerlorenGeht();
    void frageNennt_data();
    void frageNennt();
    void andereArten();
    void jedeDatei_data();
    void jedeDatei();
    void teilOhneSchlussmarke_data();
    void teilOhneSchlussmarke();
    void endeVorVorgaben_data();
    void endeVorVorgaben();
    void fehlendTrotzdemGespeichert_data();
    void fehlendTrotzdemGespeichert();
    void anzahlGespeichert_data();
    void anzahlGespeichert();

private:
    TestUmgebung umgebung;
};

namespace {

QString datei(const QString &pfad)
{
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    return ok ? text : QString();
}

// Wie das Fenster eine Datei oeffnet
void oeffnen(const QString &text)
{
    QString aus;
    konsolenRechnung(text, &aus);
    Projekt::instanz()->luftverbund.berechnen(true);
}

// Der Text bis vor die Zeile (ab 1): die Datei endet dort
QString abgeschnitten(const QString &text, int zeile)
{
    int stelle = 0;
    for (int i = 1; i < zeile && stelle >= 0; ++i)
        stelle = text.indexOf(QLatin1Char('\n'), stelle) + 1;
    return text.left(stelle);
}

// Die Zeile (ab 1) der Stelle im Text, wie die Frage sie nennt
int zeileDer(const QString &text, int stelle)
{
    return text.leftRef(stelle).count(QLatin1Char('\n')) + 1;
}

// Der erste Block namens name noch einmal dahinter, in der Kopie ersetzt
// alt durch neu
QString zweimal(const QString &text, const QString &name, const QString &alt = QString(),
                const QString &neu = QString())
{
    const BlockStelle s = blockStelle(text, name);
    if (s.zu < 0)
        return text;
    QString kopie = text.mid(s.auf, s.ende - s.auf);
    if (!alt.isEmpty())
        kopie.replace(alt, neu);
    return text.left(s.ende) + kopie + text.mid(s.ende);
}

// Der erste Block namens name in den Kopf gleich hinter "<Projekt>", ohne
// seine Schlussmarke
QString vornImKopfOhneSchluss(const QString &text, const QString &name)
{
    const BlockStelle s = blockStelle(text, name);
    if (s.zu < 0)
        return text;
    const QString block = text.mid(s.auf, s.zu - s.auf);
    return QString(text).remove(s.auf, s.ende - s.auf).insert(int(strlen("<Projekt>\n")), block);
}

// Der erste Block namens name, geaendert, noch einmal im Kopf vor "</Projekt>"
QString auchImKopf(const QString &text, const QString &name, const QString &alt, const QString &neu)
{
    const BlockStelle s = blockStelle(text, name);
    if (s.zu < 0)
        return text;
    return QString(text).insert(text.indexOf(QLatin1String("</Projekt>\n")),
                                text.mid(s.auf, s.ende - s.auf).replace(alt, neu));
}

// Hinter dem letzten Abschnitt des Schornsteins noch einer, eine Kopie des
// ersten mit der Nummer nr
QString mitSchornsteinabschnitt(const QString &text, int nr)
{
    const BlockStelle erster = blockStelle(text, QStringLiteral("SCH0"));
    const BlockStelle letzter = blockStelle(text, QStringLiteral("SCH%1").arg(nr - 1));
    if (erster.zu < 0 || letzter.zu < 0)
        return text;
    const QString kopie = text.mid(erster.auf, erster.ende - erster.auf).replace(QLatin1String("SCH0>"),
                                                                                 QStringLiteral("SCH%1>").arg(nr));
    return text.left(letzter.ende) + kopie + text.mid(letzter.ende);
}

// Im n-ten Block namens name (ab 0) die Einzelwiderstaende durch
// "ZetaAnzahl=0" und eine Zeile "Zeta0=0.5" darueber hinaus ersetzt; mit
// mitZeile false ohne sie (so steht er nach "Trotzdem speichern" da)
QString zetaUeberAnzahl(const QString &text, const QString &name, int n, bool mitZeile = true)
{
    int auf = -1;
    for (int i = 0; i <= n; ++i)
        auf = text.indexOf(QStringLiteral("<%1>\n").arg(name), auf + 1);
    const int zu = text.indexOf(QStringLiteral("</%1>\n").arg(name), auf);
    if (auf < 0 || zu < 0)
        return text;
    QStringList zeilen = text.mid(auf, zu - auf).split(QLatin1Char('\n'));
    static const QRegularExpression eintrag(QStringLiteral("^Zeta\\d+="));
    for (int i = zeilen.size() - 1; i >= 0; --i) {
        if (zeilen.at(i).contains(eintrag))
            zeilen.removeAt(i);
        else if (zeilen.at(i).startsWith(QLatin1String("ZetaAnzahl=")))
            zeilen[i] = mitZeile ? QStringLiteral("ZetaAnzahl=0\nZeta0=0.5") : QStringLiteral("ZetaAnzahl=0");
    }
    return text.left(auf) + zeilen.join(QLatin1Char('\n')) + text.mid(zu);
}

// Ein Beispiel als Datei der Fassung 4.10 mit Zuegen, einmal oben und einmal
// (geaendert) im Kopf
QString aeltereMitZuegen(QString text)
{
    text.replace(QLatin1String("ProgramVersion=5.59"), QLatin1String("ProgramVersion=4.10"));
    const QString zug = QStringLiteral("<Zuege1>\n1#1#0.6#0#18#18\n</Zuege1>\n");
    return text.insert(text.indexOf(QLatin1String("</Projekt>\n")), zug)
           + QString(zug).replace(QLatin1String("#0.6#"), QLatin1String("#0.9#"));
}

} // namespace

void TstSpeicherrunde::initTestCase()
{
    QVERIFY(wieKonsoleEinrichten(umgebung));
}

// (ein Schaden, dessen Stelle ein Beispiel nicht hat, laesst es aus)
static void rundeZeile(const QString &name, const QString &basis, const QString &text)
{
    if (text != basis)
        QTest::newRow(qPrintable(name)) << text;
}

// Jedes Beispiel mit jeder Art Schaden der Zeitmessungen (zwei Haelften
// des Rundlaufs, damit keine unter den Sanitizern lange braucht)
void TstSpeicherrunde::beschaedigtGespeichert_data()
{
    QTest::addColumn<QString>("text");
    const QStringList beispiele = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}, QDir::Files, QDir::Name);
    for (const QString &name : beispiele) {
        const QString text = datei(beispielDatei(name));
        QVERIFY2(!text.isEmpty(), qPrintable(name));
        for (const char *art : beschaedigteArten)
            rundeZeile(name.chopped(4) + QLatin1Char(' ') + QLatin1String(art), text,
                       dateiText(text, QLatin1String(art), 2000));
    }
}

void TstSpeicherrunde::beschaedigtGespeichert()
{
    zweimalGespeichert();
}

void TstSpeicherrunde::zweimalGespeichert_data()
{
    QTest::addColumn<QString>("text");
    const auto zeile = rundeZeile;
    const QStringList beispiele = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}, QDir::Files, QDir::Name);
    // die Abschnitte der kleinen Schaeden reihum: jeder an vier Beispielen
    const char *const abschnitte[] = {"Projekt", "Schornstein", "Luftverbund"};
    int reihum = 0;
    for (const QString &name : beispiele) {
        const QString text = datei(beispielDatei(name));
        QVERIFY2(!text.isEmpty(), qPrintable(name));
        const QString kurz = name.chopped(4) + QLatin1Char(' ');
        const QLatin1String abschnitt(abschnitte[reihum++ % 3]);
        for (const char *art : abschnittSchaeden)
            zeile(kurz + abschnitt + QLatin1Char(' ') + QLatin1String(art), text,
                  abschnittBeschaedigt(text, abschnitt, QLatin1String(art)));
        zeile(kurz + QStringLiteral("abgeschnitten"), text, abgeschnitten(text, text.count(QLatin1Char('\n')) / 2));
        zeile(kurz + QStringLiteral("Schornstein zweimal"), text, zweimal(text, QStringLiteral("Schornstein")));
    }
    // Eine weitere Feuerstaette zweimal, die Kopie mit einer Art ausserhalb
    // der Liste: vorher schrieb das Speichern "Art=0", und das zweite
    // Speichern liess den ganzen Block weg
    const QString gueltig = datei(testDaten("alle_abschnitte_gueltig.zef"));
    for (const char *art : {"Art=7", "Art=0", "Art=x", "Art=1"})
        zeile(QStringLiteral("ZusFst1 zweimal, Kopie mit ") + QLatin1String(art), gueltig,
              zweimal(gueltig, QStringLiteral("ZusFst1"), QStringLiteral("Art=2"), QLatin1String(art)));
    zeile(QStringLiteral("ZusFst1 mit Art=7"), gueltig,
          QString(gueltig).replace(QStringLiteral("<ZusFst1>\nArt=2\n"), QStringLiteral("<ZusFst1>\nArt=7\n")));
    const QString zwanzig = datei(testDaten("schornstein_20_abschnitte.zef"));
    zeile(QStringLiteral("SCH9 zweimal"), zwanzig, zweimal(zwanzig, QStringLiteral("SCH9")));
    zeile(QStringLiteral("SCH2 zweimal"), zwanzig, zweimal(zwanzig, QStringLiteral("SCH2")));
    // Ein Abschnitt ueber dem fuenften im Kopf (die aeltere Folge): vorher
    // fehlte er gespeichert, einmal ohne Frage, zweimal mit beiden Fassungen
    // ("aufgeführt sind 19")
    zeile(QStringLiteral("SCH11 im Kopf"), zwanzig, imKopf(zwanzig, QStringLiteral("SCH11"), 1));
    zeile(QStringLiteral("SCH11 zweimal im Kopf"), zwanzig, imKopf(zwanzig, QStringLiteral("SCH11"), 2));
    const QString pizza = datei(testDaten("ref_pizzaofen_oval.zef"));
    zeile(QStringLiteral("Pizzaofen bis Zeile 300"), pizza, abgeschnitten(pizza, 300));
    // Steuerzeichen: ein NUL im Schluessel (die Form von Zug 2), ein ESC in
    // einem Wert, ein DEL in einer Marke
    const QString zuluft = datei(testDaten("ref_grundofen_1500_zuluft.zef"));
    QStringList zeilen = zuluft.split(QLatin1Char('\n'));
    QVERIFY(zeilen.size() > 502 && zeilen.at(501).startsWith(QLatin1String("Form=")));
    zeilen[501].insert(1, QChar(0));
    zeile(QStringLiteral("NUL im Schluessel"), zuluft, zeilen.join(QLatin1Char('\n')));
    zeile(QStringLiteral("ESC im Wert"), gueltig,
          QString(gueltig).replace(QStringLiteral("\nArt=2\n"), QStringLiteral("\nArt=2") + QChar(0x1b) + QStringLiteral("\n")));
    zeile(QStringLiteral("DEL in einer Marke"), gueltig,
          QString(gueltig).replace(QStringLiteral("<ZusFst1>"), QStringLiteral("<ZusF") + QChar(0x7f) + QStringLiteral("st1>")));
    // Aeltere Anordnung: ein Block zweimal im Kopf, einer oben und einer im Kopf
    const QString kamin = datei(beispielDatei("offener_kamin.zef"));
    const int a = kamin.indexOf(QLatin1String("<OFKA>\n"));
    const int e = kamin.indexOf(QLatin1String("</OFKA>\n"), a) + 8;
    QVERIFY(a > 0 && e > a);
    const QString ofka = kamin.mid(a, e - a);
    const QString breiter = QString(ofka).replace(QLatin1String("\nBreite=0.8\n"), QLatin1String("\nBreite=1.2\n"));
    QVERIFY(breiter != ofka);
    const QString ohne = kamin.left(a) + kamin.mid(e);
    const int kopfEnde = ohne.indexOf(QLatin1String("</Projekt>\n"));
    zeile(QStringLiteral("OFKA zweimal im Kopf"), kamin, ohne.left(kopfEnde) + ofka + breiter + ohne.mid(kopfEnde));
    zeile(QStringLiteral("OFKA oben und im Kopf"), kamin,
          QString(kamin).replace(a, ofka.size(), breiter).insert(kamin.indexOf(QLatin1String("</Projekt>\n")), ofka));
    // Ein Schluessel zweimal in der Feuerstaette, deren Werte jede Rechnung
    // setzt: vorher galt er nach der ersten Rechnung als entschieden, das
    // Speichern fragte nicht, und die gespeicherte Datei rechnete, wo das
    // Fenster vorher ablehnte
    zeile(QStringLiteral("Typ zweimal in der Feuerstaette"), kamin,
          QString(kamin).replace(QLatin1String("\nTyp4TAF=nach TROL 04/2010\n"),
                                 QLatin1String("\nTyp4TAF=nach TROL 04/2010\nTyp4TAF=Kamin X\n")));
    // Ein Abschnitt, den das Programm nicht kennt, in einer Datei ohne
    // Befund, oben und im Kopf: vorher fiel er ohne Frage weg
    const QString zukunft = QStringLiteral("<Zukunft1>\nNeu1=1\n</Zukunft1>\n");
    const QString glastuer = datei(beispielDatei("kachelofen_glastuer.zef"));
    zeile(QStringLiteral("unbekannter Abschnitt oben"), glastuer, glastuer + zukunft);
    zeile(QStringLiteral("unbekannter Abschnitt im Kopf"), glastuer,
          QString(glastuer).insert(glastuer.indexOf(QLatin1String("</Projekt>\n")), zukunft));
    // Ein Schluessel zweimal mit verschiedenen Werten, in jeder Art Block
    // (zuerst in den Beispielen, die uebrigen in der Datei mit allen): vorher
    // fragte das Speichern nur in der Feuerstaette, im Backofen, im
    // Grundofen, im Herd, im offenen Kamin und im Kopf; sonst schrieb es
    // beide Zeilen, und die gespeicherte Datei blieb abgelehnt
    QSet<QString> schonGedoppelt;
    static const QRegularExpression marke(QStringLiteral("\n<([A-Za-z0-9]+)>\n([^<=\n]+)=([^\n]*)\n"));
    QStringList mitDoppeltem;
    for (const QString &name : beispiele)
        mitDoppeltem << beispielDatei(name);
    mitDoppeltem << testDaten("ref_grundofen_grafisch.zef") << testDaten("alle_abschnitte_gueltig.zef");
    for (const QString &pfad : qAsConst(mitDoppeltem)) {
        const QString text = datei(pfad);
        for (auto m = marke.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch t = m.next();
            // je Art einmal ("VS0" fuer alle Abschnitte des Verbindungsstuecks)
            const QString art = t.captured(1).remove(QRegularExpression(QStringLiteral("\\d+$")));
            if (art == QLatin1String("TAFData") || schonGedoppelt.contains(art))
                continue;
            schonGedoppelt.insert(art);
            const QString doppelt = QStringLiteral("%1=%2\n").arg(t.captured(2), t.captured(3) + QLatin1Char('9'));
            zeile(QFileInfo(pfad).completeBaseName() + QStringLiteral(", Schluessel zweimal in ") + t.captured(1), text,
                  QString(text).insert(t.capturedEnd(), doppelt));
        }
    }
    // Abgeschnitten zwischen zwei Abschnitten: vorher stand gespeichert
    // "anzVSAbsch=1" und "anzSchAbsch=1" ohne "<VS0>" und "<SCH0>" da (und
    // "SCH1 fehlt"), und die Datei war beim naechsten Oeffnen so beschaedigt
    const QString brennwert = datei(beispielDatei("brennwertkessel.zef"));
    for (const char *nach : {"</Umgebung>\n", "</SCHER0>\n"})
        zeile(QStringLiteral("brennwertkessel nach ") + QLatin1String(nach).trimmed(), brennwert,
              brennwert.left(brennwert.indexOf(QLatin1String(nach)) + int(strlen(nach))));
    const QString nlv = datei(beispielDatei("einsatzrohr_nlv.zef"));
    zeile(QStringLiteral("einsatzrohr_nlv nach </SCH0>"), nlv, nlv.left(nlv.indexOf(QLatin1String("</SCH0>\n")) + 8));
    // Mit allem, was die Rechnung braucht, hinter der Zuluftleitung zu Ende
    const QString kaminofen = datei(beispielDatei("kaminofen_edelstahl.zef"));
    zeile(QStringLiteral("kaminofen_edelstahl nach </Luftleitung>"), kaminofen,
          kaminofen.left(kaminofen.indexOf(QLatin1String("</Luftleitung>\n")) + 15));
    // Ein Schornsteinabschnitt ueber der Anzahl: vorher stand er gespeichert
    // wie gelesen da, und die gespeicherte Datei blieb abgelehnt ("die Datei
    // gibt »1« an, aufgeführt sind 2"), nach jedem Speichern
    zeile(QStringLiteral("offener_kamin mit SCH1 ueber der Anzahl"), kamin, mitSchornsteinabschnitt(kamin, 1));
    const QString minti = datei(testDaten("ref_minti.zef"));
    zeile(QStringLiteral("ref_minti mit SCH2 ueber der Anzahl"), minti, mitSchornsteinabschnitt(minti, 2));
}

void TstSpeicherrunde::zweimalGespeichert()
{
    QFETCH(QString, text);
    Projekt *p = Projekt::instanz();
    oeffnen(text);
    const QString geoeffnet = p->alsText();
    // wie das Fenster: es fragt bei Befunden, und bei Unbekanntem oder dem,
    // was das Speichern sonst nicht schriebe, wenn davon etwas wegfiele
    const bool gefragt = speicherFrage(*p, geoeffnet).anlass != Speicherfrage::Keiner;
    // gespeichert wird, wie das Programm es zeigt (ein Schluessel, den die
    // Datei zweimal nennt, einmal)
    Projekt gezeigt(*p);
    gezeigt.doppelteEntscheiden();
    const QString erstes = gefragt ? gespeichertGerechnet(*p) : p->alsText();
    // Fragt es nicht, faellt nichts weg, was die Frage nennen wuerde (vorher
    // ohne Frage ein Abschnitt, den das Programm nicht kennt, oder die
    // Einzelwiderstaende ueber der hoechsten Zahl)
    if (!gefragt) {
        const QStringList weg = speicherVerluste(text, erstes);
        QVERIFY2(weg.isEmpty(), qPrintable(weg.join(QLatin1Char('\n'))));
    }
    // Was die Rechnung nach dem Speichern bestimmt, nennt die Frage nie:
    // gegen das Projekt, wie es geoeffnet war, verliert die Datei nichts
    // (vorher etwa Laenge und Hoehe der Schaechte eines Luft-Abgas-Systems)
    if (gefragt) {
        const QStringList gerechnet = speicherVerluste(gezeigt.alsText(), erstes);
        QVERIFY2(gerechnet.isEmpty(), qPrintable(gerechnet.join(QLatin1Char('\n'))));
    }
    // Das Fenster nach dem Speichern urteilt wie die gespeicherte Datei,
    // wieder geoeffnet (die Zeilen einer Meldung stehen dort anders)
    static const QRegularExpression zeileNr(QStringLiteral("Zeile \\d+"));
    const QString fenster = p->fehlerListe.join(QLatin1Char('\n')).replace(zeileNr, QStringLiteral("Zeile"));
    oeffnen(erstes);
    const QString wieder = p->fehlerListe.join(QLatin1Char('\n')).replace(zeileNr, QStringLiteral("Zeile"));
    QVERIFY2(fenster == wieder, qPrintable(textUnterschied(fenster, wieder)));
    // Gespeichert ist der Aufbau heil: kein Schluessel zweimal, kein
    // Abschnitt, den die Anzahlen nennen und der fehlt. Nur ein Abschnitt,
    // den die Rechnung braucht und der Datei fehlte, fehlt weiter (seine
    // Vorgaben gab niemand ein): gespeichert steht er nicht da, und das
    // Speichern fragt weiter nach ihm
    static const QRegularExpression fehlt(QStringLiteral("der Abschnitt »([^«]+)« fehlt \\("));
    const QStringList frage = p->verlusteBeimSpeichern();
    for (const QString &f : frage) {
        const QRegularExpressionMatch m = fehlt.match(f);
        QVERIFY2(m.hasMatch(), qPrintable(frage.join(QLatin1Char('\n'))));
        QVERIFY2(!erstes.contains(QLatin1Char('<') + m.captured(1) + QStringLiteral(">\n")), qPrintable(f));
    }
    QVERIFY2(p->dateiBeschaedigt() == !frage.isEmpty(), qPrintable(wieder));
    const QString zweites = p->alsText();
    if (!frage.isEmpty()) {
        // (eine abgelehnte Kopie rechnet nach dem Oeffnen weniger als das
        // Projekt, das sie speicherte: verschieden sein duerfen nur Werte,
        // die jede Rechnung neu bestimmt)
        const QStringList anders = speicherVerluste(erstes, zweites) + speicherVerluste(zweites, erstes);
        QVERIFY2(anders.isEmpty(), qPrintable(anders.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(erstes == zweites, qPrintable(textUnterschied(erstes, zweites)));
}

void TstSpeicherrunde::jederDatensatz_data()
{
    QTest::addColumn<QString>("marke");
    QTest::addColumn<QString>("zeile");
    const char *const faelle[][2] = {
        {"Umgebung", "Berechnungsvorgaben"},
        {"Norm", "Berechnungsvorgaben"},
        {"Feuerst", "Feuerstätte"},
        {"WE", "Feuerstätte"},
        {"OFKA", "Offener Kamin"},
        {"Grundofen", "Grundofen"},
        {"Grundofen15544", "Grundofen"},
        {"Backofen", "Backofen"},
        {"Herd", "Herd"},
        {"WKOHGR1", "Heizgasrohr 1"},
        {"WKOHGR2", "Heizgasrohr 2"},
        {"Nachheizflaeche", "Nachheizfläche"},
        {"WKOHK", "Luftverteilung der Heizkammer"},
        {"VS0", "Verbindungsstück: 1. Abschnitt"},
        {"VS4", "Verbindungsstück: 5. Abschnitt"},
        {"Schornstein", "Schornstein"},
        {"SCH0", "Schornstein: 1. Abschnitt"},
        {"SCH9", "Schornstein: 10. Abschnitt"},
        {"SchEinsatzrohr", "Einsatzrohr"},
        {"SCHER1", "Einsatzrohr: 2. Abschnitt"},
        {"NLV", "Nebenluftvorrichtung"},
        {"LASSenkrecht", "Senkrechter Abschnitt des Zuluftschachtes"},
        {"LASWaagerecht", "Waagerechter Abschnitt des Zuluftschachtes"},
        {"Luftleitung", "Zuluftleitung"},
        {"Luftverbund", "Verbrennungsluftversorgung"},
        {"Anbauwand", "Anbauwand"},
        {"RSA", "Rauchsauger"},
        {"KonfErkl", "Formular: Fachunternehmererklärung"},
        {"BImsSchV", "Nachweis nach der 1. BImSchV"},
        {"TAFData", "Formular: TAF-Blatt"},
    };
    for (const auto &f : faelle)
        QTest::newRow(f[0]) << QString::fromLatin1(f[0]) << QString::fromUtf8(f[1]);
}

// Jeder Datensatz, den die gespeicherte Datei nicht mehr hat, steht in der
// Frage, mit dem Namen seiner Seite; hinter ihm ein Abschnitt, der bleibt
void TstSpeicherrunde::jederDatensatz()
{
    QFETCH(QString, marke);
    QFETCH(QString, zeile);
    const QString bleibt = QStringLiteral("<Projekt>\nBauherr=Maier\n</Projekt>\n");
    const QString datei = bleibt + QStringLiteral("<%1>\nWert=1\n<Teil>\nX=2\n</Teil>\n</%1>\n").arg(marke);
    QCOMPARE(speicherVerluste(datei, bleibt), QStringList{zeile});
}

void TstSpeicherrunde::nurWasVerlorenGeht_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("geschrieben");
    QTest::addColumn<QStringList>("verluste");
    // Vorher genannt: Werte, die jede Rechnung aus der Geometrie oder dem
    // Wertblatt neu setzt, und Felder, die nur von leer zu einem Wert gehen
    QTest::newRow("Backofen aus der Geometrie")
        << "<Backofen>\nBackFlaeche=1.2\nGewoelbeDicke=0.1\nSpeichermasse=800\n</Backofen>\n"
        << "<Backofen>\nBackFlaeche=0.9\nGewoelbeDicke=0.12\nSpeichermasse=650\n</Backofen>\n" << QStringList();
    QTest::newRow("Feuerstaette aus der Ofenrechnung")
        << "<Feuerst>\nBezeichnung=\nArt=unbekannt\nHersteller=\nTyp4TAF=\n</Feuerst>\n"
        << "<Feuerst>\nBezeichnung=Grundofen\nArt=Grundofen\nHersteller=individuell\nTyp4TAF=TR OL\n</Feuerst>\n"
        << QStringList();
    // Gleiche Kopien eines Schluessels sind kein Verlust (vorher "Nachheizfläche:
    // Verfahren der Berechnung der Züge", und das Fenster fragte)
    QTest::newRow("gleiche Kopien") << "<Nachheizflaeche>\nArtDerBerechnung=3\nArtDerBerechnung=3\n</Nachheizflaeche>\n"
                                    << "<Nachheizflaeche>\nArtDerBerechnung=3\n</Nachheizflaeche>\n" << QStringList();
    QTest::newRow("von leer zu einem Wert") << "<Herd>\nBemerkung=\n</Herd>\n" << "<Herd>\nBemerkung=Herd\n</Herd>\n"
                                            << QStringList();
    // Die Anteile eines Schornsteins im Freien setzt jede Rechnung; liegt er
    // im Gebaeude, sind sie Eingaben
    const QString anteile = QStringLiteral("<Schornstein>\nLage=%1\n</Schornstein>\n<SCH0>\nAnteileFrei=%2\n</SCH0>\n");
    QTest::newRow("Anteile im Freien") << anteile.arg(1).arg(40) << anteile.arg(1).arg(62.5) << QStringList();
    QTest::newRow("Anteile im Gebaeude") << anteile.arg(0).arg(40) << anteile.arg(0).arg(62.5)
                                         << QStringList{"Schornstein, 1. Abschnitt: Anteil im Freien"};
    // Der Waermedurchlasswiderstand einer Wand aus dem Katalog setzt jede
    // Rechnung, der eines Systems ist Eingabe
    const QString wand = QStringLiteral("<VS0>\nBauart=%1\nistSystem=%2\nWdW=%3\n</VS0>\n");
    QTest::newRow("Wand aus dem Katalog") << wand.arg(3).arg(0).arg(0.12) << wand.arg(3).arg(0).arg(0.2) << QStringList();
    QTest::newRow("Wand eines Systems") << wand.arg(95).arg(1).arg(0.12) << wand.arg(95).arg(1).arg(0.2)
                                        << QStringList{"Verbindungsstück, 1. Abschnitt: Wärmedurchlasswiderstand der Wand"};
    // Die Waermeleistung des Feuerraums rechnet die Heizkammer, bis der
    // Benutzer sie festhaelt
    const QString qfr = QStringLiteral("<WKOHK>\nQFR=%1\n</WKOHK>\n");
    QTest::newRow("Feuerraum gerechnet") << qfr.arg("5<0") << qfr.arg("7.2<0") << QStringList();
    QTest::newRow("Feuerraum festgehalten") << qfr.arg("5<1") << qfr.arg("7.2<1")
                                            << QStringList{"Luftverteilung der Heizkammer: Wärmeleistung des Feuerraums"};
    // Ein Schluessel zweimal, gezeigt der letzte, der zugleich der erste
    // ist: einmal geschrieben fehlt der mittlere
    QTest::newRow("gezeigter Wert ist der erste")
        << "<VS0>\nLaenge=6\nLaenge=1.2\nLaenge=6\n</VS0>\n" << "<VS0>\nLaenge=6\n</VS0>\n"
        << QStringList{"Verbindungsstück, 1. Abschnitt: Gestreckte Länge"};
    // Seitennamen statt Marken der Datei; von einer weiteren Fassung, die
    // gespeichert eine wird, nur was sie dort nicht behaelt
    QTest::newRow("Zuluftleitung zweimal")
        << "<Luftleitung>\n<ZLGlobal>\nVorhanden=0\n</ZLGlobal>\n<ZLGlobal>\nVorhanden=1\n</ZLGlobal>\n</Luftleitung>\n"
        << "<Luftleitung>\n<ZLGlobal>\nVorhanden=0\n</ZLGlobal>\n</Luftleitung>\n"
        << QStringList{"Zuluftleitung, weitere Fassung ab Zeile 5: Zuluftleitung vorhanden"};
    QTest::newRow("weitere Feuerstaette eines Raums")
        << "<Luftverbund>\n<VLRaum>\nName=A\n</VLRaum>\n<VLRaum>\nName=B\n<ZusFst1>\nArt=2\n</ZusFst1>\n"
           "</VLRaum>\n</Luftverbund>\n"
        << "<Luftverbund>\n<VLRaum>\nName=A\n</VLRaum>\n<VLRaum>\nName=B\n<ZusFst1>\nArt=7\n</ZusFst1>\n"
           "</VLRaum>\n</Luftverbund>\n"
        << QStringList{"Verbrennungsluftversorgung, 2. Raum, 2. weitere Feuerstätte: Art der weiteren Feuerstätte"};
    // Die Zuluftmenge eines Raums mit Leitung, Fensterkontaktschalter oder
    // Fensterfalzluefter und der Spalt am Fenster rechnet der Verbund jedes
    // Mal, die Menge eines Geblaeses ist Eingabe (vorher hiess die Menge
    // aus der Leitung verloren, 1 -> 71068,2 m³/h)
    const QString raum = QStringLiteral("<Luftverbund>\n<VLRaum>\nZuluft=%1\nZuluftMenge=%2\nFensterSpalt=%3\n"
                                        "</VLRaum>\n</Luftverbund>\n");
    QTest::newRow("Zuluftmenge aus der Leitung") << raum.arg(1).arg(1).arg(0) << raum.arg(1).arg(71068.2).arg(0)
                                                 << QStringList();
    QTest::newRow("Zuluftmenge am Fensterkontakt") << raum.arg(3).arg(1).arg(1) << raum.arg(3).arg(400).arg(0.0375)
                                                   << QStringList();
    QTest::newRow("Zuluftmenge des Geblaeses") << raum.arg(2).arg(100).arg(0) << raum.arg(2).arg(0).arg(0)
                                               << QStringList{"Verbrennungsluftversorgung, 1. Raum: Zuluftmenge"};
    // Eine gestopfte Daemmung des Einsatzrohrs fuellt den Spalt, den jede
    // Pruefung misst; eine Daemmschale hat ihre eingegebene Dicke
    const QString rohr = QStringLiteral("<SCHER0>\nDaemmung=186\nDaemmungGestopft=%1\nDaemmungDicke=%2\n</SCHER0>\n");
    QTest::newRow("Daemmung gestopft") << rohr.arg(1).arg(1) << rohr.arg(1).arg(0) << QStringList();
    QTest::newRow("Daemmschale") << rohr.arg(0).arg(30) << rohr.arg(0).arg(20)
                                 << QStringList{"Einsatzrohr, 1. Abschnitt: Dicke der Dämmung des Einsatzrohrs"};
    // Eine Datei, die mitten in einem Abschnitt endet: was das Speichern
    // hinter ihm schreibt, hatte sie nicht
    QTest::newRow("abgeschnitten")
        << "<Projekt>\nBauherr=M\n</Projekt>\n<SCH0>\nLaenge=1\n</SCH0>\n<Schornstein>\nLage=0\n"
        << "<Projekt>\nBauherr=M\n</Projekt>\n<SCH0>\nLaenge=1\n</SCH0>\n<Schornstein>\nLage=0\n</Schornstein>\n"
           "<SCH1>\nLaenge=0\n</SCH1>\n<TAFData>\nA=\n</TAFData>\n"
        << QStringList{"Schornstein, 2. Abschnitt: fehlt, die Datei endet vorher",
                       "Formular: TAF-Blatt, fehlt, die Datei endet vorher"};
    // Fehlt ein Datensatz ganz, nennt ihn die Zeile allein, auch wenn der
    // Kopf ein Feld seiner Seite aendert
    QTest::newRow("Datensatz ganz weg")
        << "<Projekt>\nvorhandenNLV=2\n</Projekt>\n<NLV>\nX=1\n</NLV>\n" << "<Projekt>\nvorhandenNLV=0\n</Projekt>\n"
        << QStringList{"Nebenluftvorrichtung"};
    // Die aeltere Folge: Datensaetze im Kopf, gespeichert dahinter
    QTest::newRow("im Kopf zweimal")
        << "<Projekt>\nBauherr=M\n<OFKA>\nBreite=0.8\n</OFKA>\n<OFKA>\nBreite=1.2\n</OFKA>\n</Projekt>\n"
        << "<Projekt>\nBauherr=M\n</Projekt>\n<OFKA>\nBreite=0.8\n</OFKA>\n"
        << QStringList{"Offener Kamin, weitere Fassung ab Zeile 6: Breite der Feuerraumöffnung"};
    // Was das Lesen aelterer Dateien umsetzt, geht nicht verloren (vorher
    // "Projektkenndaten", "WKOHE", "Zuege"); was das Programm nicht kennt,
    // nennt seine Zeile statt eines Namens der Datei
    QTest::newRow("aeltere Abschnitte und Schluessel")
        << "<Projekt>\nvorhandenZLL=1\nWasWKO=3\n</Projekt>\n<WKOHE>\nTyp=HE\n</WKOHE>\n<Zuege>\nZ=1\n</Zuege>\n"
        << "<Projekt>\nBauherr=\n</Projekt>\n" << QStringList();
    QTest::newRow("unbekannte Abschnitte")
        << "<Projekt>\nBauherr=M\n<Alt>\nX=1\n</Alt>\n</Projekt>\n<Fremd>\nA=1\n<Innen>\nB=2\n</Innen>\n</Fremd>\n"
        << "<Projekt>\nBauherr=M\n</Projekt>\n" << QStringList{"Unbekannter Abschnitt: ab Zeile 3, ab Zeile 7"};
    // Jeder Verlust einmal: ein fehlender Raum samt seiner weiteren
    // Feuerstaette (vorher "2. Raum, 2. Raum, 1. weitere Feuerstätte")
    QTest::newRow("Raum fehlt samt Inhalt")
        << "<Luftverbund>\n<VLRaum>\nName=A\n</VLRaum>\n<VLRaum>\nName=B\n<ZusFst0>\nArt=2\n</ZusFst0>\n"
           "</VLRaum>\n</Luftverbund>\n"
        << "<Luftverbund>\n<VLRaum>\nName=A\n</VLRaum>\n</Luftverbund>\n"
        << QStringList{"Verbrennungsluftversorgung: 2. Raum"};
    // Der Kopf, wie ihn der Leser nimmt: hinter einem Block darin geht er
    // weiter (vorher verglich die Frage dort nichts mehr), und was hinter
    // einem Block ohne Schlussmarke steht, vergleicht er, nicht der Block
    // (vorher "Verbrennungsluftversorgung" fuer den Bauherrn)
    QTest::newRow("Kopf hinter einem Block darin")
        << "<Projekt>\nBauherr=M\n<OFKA>\nBreite=0.8\n</OFKA>\nBezeichnung=Alt\n</Projekt>\n"
        << "<Projekt>\nBauherr=M\nBezeichnung=Neu\n</Projekt>\n<OFKA>\nBreite=0.8\n</OFKA>\n"
        << QStringList{"Projektkenndaten: Bezeichnung"};
    QTest::newRow("Block ohne Schlussmarke vorn im Kopf")
        << "<Projekt>\n<Luftverbund>\nBauweiseNeu=3\nBauherr=M\n</Projekt>\n"
        << "<Projekt>\nBauherr=M\n</Projekt>\n<Luftverbund>\nBauweiseNeu=3\n</Luftverbund>\n" << QStringList();
    // Was jede Rechnung aus einem anderen Abschnitt nimmt: die Schaechte
    // eines Luft-Abgas-Systems vom Abschnitt darin (vorher Laenge, Hoehe,
    // Einzelwiderstaende und Aussenmasse), der erste Abschnitt des
    // Verbindungsstuecks vom Abgasstutzen, die Luft vor der Kopfdaemmung.
    // Hat der Benutzer es selbst gesetzt, ist es Eingabe.
    const QString las = QStringLiteral("<Schornstein>\nBauart=2\n</Schornstein>\n<LASSenkrecht>\nLaenge=%1\nHoehe=%1\n"
                                       "ZetaAnzahl=%2\nSeite1InnenA=%3\nisFormChanged=%4\nSeite1=%5\n</LASSenkrecht>\n");
    QTest::newRow("Schacht eines Luft-Abgas-Systems")
        << las.arg(0).arg(0).arg(0).arg(0).arg(0.2) << las.arg(12).arg(1).arg(0.084).arg(0).arg(0.25)
        << QStringList{"Senkrechter Abschnitt des Zuluftschachtes: Seite 1 des senkrechten Zuluftschachts"};
    QTest::newRow("Abgasrohr im Schacht vom Benutzer")
        << las.arg(12).arg(1).arg(0.1).arg(1).arg(0.2) << las.arg(12).arg(1).arg(0.084).arg(1).arg(0.2)
        << QStringList{"Senkrechter Abschnitt des Zuluftschachtes: Außenmaß 1 der Abgasleitung im senkrechten Zuluftschacht"};
    const QString stutzen = QStringLiteral("<Projekt>\nAuswahlWE=2\nVSGleichStutzen=%1\n</Projekt>\n<VS0>\nSeite1=%2\n</VS0>\n");
    QTest::newRow("Verbindungsstueck wie der Stutzen") << stutzen.arg(1).arg(0.15) << stutzen.arg(1).arg(0.13) << QStringList();
    QTest::newRow("Verbindungsstueck eigen") << stutzen.arg(0).arg(0.15) << stutzen.arg(0).arg(0.13)
                                             << QStringList{"Verbindungsstück, 1. Abschnitt: Seite 1 des Querschnitts"};
    const QString kopfDaemmung = QStringLiteral("<Schornstein>\ntur=%1\nturUser=%2\n</Schornstein>\n");
    QTest::newRow("Luft vor der Kopfdaemmung gerechnet") << kopfDaemmung.arg(0).arg(0) << kopfDaemmung.arg(20).arg(0)
                                                         << QStringList();
    QTest::newRow("Luft vor der Kopfdaemmung eingegeben")
        << kopfDaemmung.arg(0).arg(1) << kopfDaemmung.arg(20).arg(1)
        << QStringList{"Schornstein: Lufttemperatur vor der Kopfdämmung"};
    // Aeltere Abschnitte, die das Lesen bei dieser Fassung nicht umsetzt
    // (vorher galten sie immer als umgesetzt): eine neuere Datei, ein
    // Abschnitt der Zuluftleitung ueber die Zahl des Kopfs, Zuege ohne
    // Zugverfahren
    QTest::newRow("Zuluftleitung einer neueren Datei")
        << "<Projekt>\nProgramVersion=5.59\nvorhandenZLL=1\n</Projekt>\n<Zuluftltg>\nLaenge=3\n</Zuluftltg>\n"
        << "<Projekt>\nProgramVersion=5.59\n</Projekt>\n" << QStringList{"Zuluftleitung: ältere Form ab Zeile 5"};
    QTest::newRow("Zuege einer neueren Datei")
        << "<Projekt>\nProgramVersion=4.11\nAuswahlWE=1\nWasGKO=5\n</Projekt>\n<Zuege1>\n1#1#0.6#0#18#18\n</Zuege1>\n"
        << "<Projekt>\nProgramVersion=5.59\nAuswahlWE=1\n</Projekt>\n" << QStringList{"Nachheizfläche: ältere Form ab Zeile 6"};
    QTest::newRow("aeltere Abschnitte, nicht umgesetzt")
        << "<Projekt>\nProgramVersion=4.02\nvorhandenZLL=1\n</Projekt>\n<Zuluftltg>\nLaenge=3\n</Zuluftltg>\n"
           "<Zuluftltg1>\nLaenge=4\n</Zuluftltg1>\n<Zuege>\n1#1\n</Zuege>\n"
        << "<Projekt>\nProgramVersion=5.59\n</Projekt>\n"
        << QStringList{"Zuluftleitung: ältere Form ab Zeile 8", "Nachheizfläche: ältere Form ab Zeile 11"};
    QTest::newRow("Aufbau im Kopf") << "<Projekt>\nanzSchAbsch=2\nFoo=1\n</Projekt>\n"
                                    << "<Projekt>\nanzSchAbsch=1\nFoo=2\n</Projekt>\n"
                                    << QStringList{"Schornstein Allgemein: Zahl der Abschnitte des Schornsteins",
                                                   "Projektkenndaten"};
    // Flaeche, Abgasmassenstrom, Foerderdruck und Luftbedarf rechnet der
    // offene Kamin jedes Mal neu, wo der Benutzer sie nicht eingibt (vorher
    // "Offener Kamin: Abgasmassenstrom, Notwendiger Förderdruck,
    // Verbrennungsluftbedarf"); ist er nicht die Feuerstaette, rechnet ihn keiner
    const QString kamin = QStringLiteral("<Projekt>\nAuswahlWE=%1\n</Projekt>\n<OFKA>\nflaecheOeffnung=%2\n"
                                         "rechneFlaeche=1\nMab=%2\nrechneMab=1\nDp=%2\nrechneDp=%3\nVlb=%2\n"
                                         "rechneVlb=1\n</OFKA>\n");
    QTest::newRow("offener Kamin gerechnet") << kamin.arg(3).arg(1).arg(1) << kamin.arg(3).arg(2).arg(1) << QStringList();
    QTest::newRow("offener Kamin, Förderdruck eingegeben")
        << kamin.arg(3).arg(1).arg(0) << kamin.arg(3).arg(2).arg(0)
        << QStringList{"Offener Kamin: Notwendiger Förderdruck"};
    // ob weitere Feuerstaetten im Verbund sind, bestimmt der Verbund (vorher
    // nannte ofka_alt.zef "Weitere Feuerstätten im Verbund")
    QTest::newRow("offener Kamin, weitere Feuerstätten")
        << "<Projekt>\nAuswahlWE=3\n</Projekt>\n<OFKA>\nweitereFST=1\n</OFKA>\n"
        << "<Projekt>\nAuswahlWE=3\n</Projekt>\n<OFKA>\nweitereFST=0\n</OFKA>\n" << QStringList();
    QTest::newRow("offener Kamin, nicht die Feuerstätte")
        << kamin.arg(1).arg(1).arg(1) << kamin.arg(1).arg(2).arg(1)
        << QStringList{"Offener Kamin: Fläche der Feuerraumöffnung, Abgasmassenstrom, Notwendiger Förderdruck, "
                       "Verbrennungsluftbedarf"};
    // Die Masse des Brennraums nach DIN EN 15544, die der Benutzer nicht
    // festhaelt, rechnet jede Pruefung neu (vorher nannte jede beschaedigte
    // Datei des ovalen Grundofens "Brennraumbreite, Brennraumtiefe,
    // Brennraumhöhe"); festgehalten sind sie Eingabe
    const QString brennraum = QStringLiteral("<Projekt>\nAuswahlWE=6\n</Projekt>\n<Grundofen15544>\nBreite=%1<0\n"
                                             "Tiefe=%1<0\nHoehe=%2<1\n</Grundofen15544>\n");
    QTest::newRow("Brennraum nach DIN EN 15544")
        << brennraum.arg(42.9).arg(75.2) << brennraum.arg(48.5).arg(84.8) << QStringList{"Grundofen: Brennraumhöhe"};
    // Ebenso die Nennwaermeleistung des Herdes aus seinen Flaechen (vorher
    // nannte ein Herd zweimal mit anderem Werkstoff der Platte sie in beiden
    // Fassungen verloren)
    const QString herd = QStringLiteral("<Projekt>\nAuswahlWE=5\n</Projekt>\n<Herd>\nNennLeistung=%1<%2\n</Herd>\n");
    QTest::newRow("Herd rechnet seine Leistung") << herd.arg(5.32).arg(0) << herd.arg(5.25).arg(0) << QStringList();
    QTest::newRow("Herd, Leistung eingegeben") << herd.arg(5.32).arg(1) << herd.arg(5.25).arg(1)
                                               << QStringList{"Herd: Nennwärmeleistung"};
    // Eine weitere Fassung, die der Leser mit der ersten als eine nimmt (die
    // spaetere Zeile gilt): verloren ist, was gespeichert nicht dasteht, hier
    // der Wert der ersten (vorher "weitere Fassung ab Zeile 5", die gespeichert steht)
    QTest::newRow("Block zweimal, gespeichert die zweite")
        << "<KonfErkl>\nPauschal=1\nStrom=1\n</KonfErkl>\n<KonfErkl>\nPauschal=0\nStrom=1\n</KonfErkl>\n"
        << "<KonfErkl>\nPauschal=0\nStrom=1\n</KonfErkl>\n"
        << QStringList{"Formular: Fachunternehmererklärung, erste Fassung ab Zeile 1, Wartung zum Pauschalpreis"};
    // Ein Block, den sein Abschnitt nicht kennt, mit seiner Zeile (vorher
    // "Offener Kamin", als fehlte der ganze Datensatz)
    QTest::newRow("unbekannter Block in einem Abschnitt")
        << "<OFKA>\nBreite=1\n<Zukunft1>\nNeu1=1\n</Zukunft1>\n</OFKA>\n<TAFData>\n<Fremd>\nA=1\n</Fremd>\n</TAFData>\n"
        << "<OFKA>\nBreite=1\n</OFKA>\n<TAFData>\n</TAFData>\n"
        << QStringList{"Unbekannter Abschnitt: ab Zeile 3, ab Zeile 8"};
    // Formulardaten ohne Schlussmarke vorn im Kopf: der Leser laesst die
    // Marke allein weg, die Zeilen danach liest der Kopf (vorher
    // "Formular: TAF-Blatt", und die Bezeichnung, die wegfaellt, nicht)
    QTest::newRow("Formulardaten ohne Schlussmarke vorn im Kopf")
        << "<Projekt>\n<TAFData>\nBezeichnung=Formular\nBezeichnung=Haus\n</Projekt>\n<TAFData>\nF=1\n</TAFData>\n"
        << "<Projekt>\nBezeichnung=Haus\n</Projekt>\n<TAFData>\nF=1\n</TAFData>\n"
        << QStringList{"Projektkenndaten: Bezeichnung"};
}

// Die Frage nennt, was der Benutzer verliert, in den Worten der Seiten
void TstSpeicherrunde::nurWasVerlorenGeht()
{
    QFETCH(QString, datei);
    QFETCH(QString, geschrieben);
    QFETCH(QStringList, verluste);
    QCOMPARE(speicherVerluste(datei, geschrieben), verluste);
}

void TstSpeicherrunde::frageNennt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");   // Zeilen, die die Frage nennt
    QTest::addColumn<bool>("genau");           // und keine anderen
    QTest::addColumn<QString>("bleibt");       // steht so in der gespeicherten Datei
    // Ein Schornsteinabschnitt ueber der Anzahl: das Speichern fragt (vorher
    // nicht), gespeichert steht die Anzahl, wie die Datei sie angibt, ohne
    // ihn; die Frage nennt ihn
    const QString ofka = datei(beispielDatei("offener_kamin.zef"));
    QTest::newRow("Schornsteinabschnitt ueber der Anzahl")
        << mitSchornsteinabschnitt(ofka, 1) << QStringList{"Schornstein: 2. Abschnitt"} << true << "\nanzSchAbsch=1\n";
    QTest::newRow("dritter Schornsteinabschnitt ueber der Anzahl")
        << mitSchornsteinabschnitt(datei(testDaten("ref_minti.zef")), 2) << QStringList{"Schornstein: 3. Abschnitt"} << true
        << "\nanzSchAbsch=2\n";
    // Abgeschnitten in der Fachunternehmererklaerung: vorher nannte die
    // Frage nur die fehlende Schlussmarke, und gespeichert ergab sich ein
    // glaubhafter Nachweis. Die Zuege, die die Rechnung braucht, schreibt
    // das Speichern nicht (der Befund nennt sie weiter), was dahinter auf
    // seinen Vorgaben steht, nennt die Frage
    const QString pizza = datei(testDaten("ref_pizzaofen_oval.zef"));
    QVERIFY(pizza.contains(QLatin1String("\n<KonfErkl>\n")));
    QTest::newRow("abgeschnitten") << abgeschnitten(pizza, 300)
                                   << QStringList{"Senkrechter Abschnitt des Zuluftschachtes: fehlt, die Datei endet vorher",
                                                  "Nachweis nach der 1. BImSchV: fehlt, die Datei endet vorher"}
                                   << false << QString();
    // Ein Abschnitt ueber dem fuenften zweimal in einer Datei mit 20
    // Abschnitten: vorher fragte das Speichern nicht und behielt beide, dann
    // nannte die Frage die Laenge der weiteren Fassung und behielt alle 20
    // (die Datei blieb abgelehnt, "20 liegt außerhalb des möglichen
    // Bereichs"). Gespeichert stehen fuenf Abschnitte, so viele, wie das
    // Programm kennt; die Frage nennt die Anzahl und die Abschnitte darueber
    // (ein Teil davon, die weitere Fassung, nicht noch einmal)
    const QString zwanzig = datei(testDaten("schornstein_20_abschnitte.zef"));
    const QString sch9 = zweimal(zwanzig, QStringLiteral("SCH9"), QStringLiteral("\nLaenge=0.375\n"),
                                 QStringLiteral("\nLaenge=2.5\n"));
    auto ueberFuenf = [](const QList<int> &folge) {
        QStringList teile;
        for (int nr : folge)
            teile << QStringLiteral("%1. Abschnitt").arg(nr);
        return QStringList{QStringLiteral("Schornstein Allgemein: Zahl der Abschnitte des Schornsteins"),
                           QStringLiteral("Schornstein: %1, und 3 weitere").arg(teile.join(QStringLiteral(", ")))};
    };
    QTest::newRow("SCH9 zweimal") << sch9 << ueberFuenf({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) << true
                                  << "\nanzSchAbsch=5\n";
    // Dasselbe im Kopf (die aeltere Folge): vorher "12. Abschnitt,
    // 12. Abschnitt, weitere Fassung ab Zeile 74", und gespeichert fehlten
    // beide; dann nichts, und gespeichert standen alle 20. Der im Kopf steht
    // vorn
    const QString sch11 = imKopf(zwanzig, QStringLiteral("SCH11"), 2);
    QCOMPARE(sch11.section(QLatin1Char('\n'), 73, 73), QStringLiteral("<SCH11>"));
    QTest::newRow("SCH11 zweimal im Kopf") << sch11 << ueberFuenf({12, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}) << true
                                           << "\nanzSchAbsch=5\n";
    // Ein Steuerzeichen in einer Marke: gelesen wird sie ohne, also geht
    // nichts verloren (das Steuerzeichen nennt der Befund). Vorher stand der
    // Name der Datei in der Liste ("NLV" mit dem Steuerzeichen)
    const QString nlv = datei(beispielDatei("einsatzrohr_nlv.zef"));
    QTest::newRow("Steuerzeichen in der Marke der Nebenluftvorrichtung")
        << QString(nlv).replace(QLatin1String("<NLV>\n"), QStringLiteral("<NLV") + QChar(0x15) + QStringLiteral(">\n"))
        << QStringList() << true << QString();
    // Eine vollstaendige aeltere Datei endet nicht vorher, und was das
    // Lesen umsetzt, geht nicht verloren: vorher "WKOHE", "Zuluftltg",
    // "Projektkenndaten" und fuenfmal "…: fehlt, die Datei endet vorher"
    const QString alt = datei(testDaten("projekt_v402.zef"));
    QVERIFY(alt.contains(QLatin1String("\n<Zuluftltg>\n")) && alt.contains(QLatin1String("\n</Zuluftltg>\n")));
    QTest::newRow("aeltere Datei, Steuerzeichen in einer Marke")
        << QString(alt).replace(QLatin1String("<Zuluftltg>\n"), QStringLiteral("<Zuluft") + QChar(0x15) + QStringLiteral("ltg>\n"))
        << QStringList() << true << QString();
    QTest::newRow("aeltere Datei, eine Schlussmarke fehlt")
        << QString(alt).remove(QLatin1String("</Zuluftltg>\n")) << QStringList() << true << QString();
    // Ein Block, den kein Leser kennt, in einem Abschnitt, den nur aeltere
    // Dateien haben: vorher fiel er ohne Frage weg (oben und im Kopf fragte
    // das Speichern schon)
    for (const char *aelter : {"WKOHE", "Zuluftltg"}) {
        const QString schluss = QStringLiteral("</%1>\n").arg(QLatin1String(aelter));
        QVERIFY(alt.contains(schluss));
        const QString mitNeu = QString(alt).insert(alt.indexOf(schluss), QStringLiteral("<Neu>\nX=1\n</Neu>\n"));
        QTest::newRow(qPrintable(QStringLiteral("aeltere Datei, unbekannter Block in %1").arg(QLatin1String(aelter))))
            << mitNeu << QStringList{QStringLiteral("Unbekannter Abschnitt: ab Zeile %1").arg(zeileDer(mitNeu, mitNeu.indexOf(QLatin1String("<Neu>"))))}
            << true << QString();
    }
    // Ein Formularblock oben und im Kopf: vorher dazu die Werte, die jede
    // Rechnung den Schaechten des Luft-Abgas-Systems gibt ("Gestreckte
    // Länge des senkrechten Zuluftschachts", ...)
    const QString gas = datei(beispielDatei("gasgeraet_las.zef"));
    const QString bimschv = auchImKopf(gas, QStringLiteral("BImsSchV"), QStringLiteral("\nheizlastDIN12831=0\n"),
                                       QStringLiteral("\nheizlastDIN12831=7\n"));
    const int unten = zeileDer(bimschv, bimschv.lastIndexOf(QLatin1String("<BImsSchV>")));
    // Der Leser nimmt die Fassungen nacheinander, die spaetere Zeile gilt:
    // gespeichert steht die Fassung oben. Vorher nannte die Frage sie
    // verloren ("weitere Fassung ab Zeile ...")
    const int imKopfZeile = zeileDer(bimschv, bimschv.indexOf(QLatin1String("<BImsSchV>")));
    QVERIFY(imKopfZeile < unten);
    QTest::newRow("BImsSchV oben und im Kopf")
        << bimschv
        << QStringList{QStringLiteral("Nachweis nach der 1. BImSchV, erste Fassung ab Zeile %1: Heizlast des Aufstellraumes")
                           .arg(imKopfZeile)}
        << true << "<BImsSchV>\nheizlastDIN12831=0\n";
    // Ein Block ohne Schlussmarke vorn im Kopf: was dahinter steht, liest
    // der Kopf; der Luftverbund selbst bleibt ungelesen, und die Frage nennt
    // die Masse des Wohnzimmers, die mit ihm verloren gehen, nichts sonst.
    // Vorher "Verbrennungsluftversorgung" (die Schluessel des Kopfs galten
    // als seine)
    QTest::newRow("Luftverbund vorn im Kopf ohne Schlussmarke")
        << vornImKopfOhneSchluss(datei(beispielDatei("kaminofen_edelstahl.zef")), QStringLiteral("Luftverbund"))
        << QStringList{QStringLiteral("Verbrennungsluftversorgung, 1. Raum: »Bezeichnung«, Raumvolumen, Länge des "
                                      "Raums, Breite des Raums, Grundfläche des Raums, Grundfläche eingegeben, Höhe "
                                      "des Raums")}
        << true << QString();
    // Zuege einer neueren Datei liest der Leser nicht: gespeichert fehlen
    // sie (vorher nicht genannt, und zweimal rechnete die Datei)
    const QString neuere = aeltereMitZuegen(datei(beispielDatei("kaminofen_edelstahl.zef")))
                               .replace(QLatin1String("ProgramVersion=4.10"), QLatin1String("ProgramVersion=5.59"));
    const int zugKopf = zeileDer(neuere, neuere.indexOf(QLatin1String("<Zuege1>")));
    const int zugUnten = zeileDer(neuere, neuere.lastIndexOf(QLatin1String("<Zuege1>")));
    QTest::newRow("Zuege einer neueren Datei, oben und im Kopf")
        << neuere
        << QStringList{QStringLiteral("Nachheizfläche: ältere Form ab Zeile %1, ältere Form ab Zeile %2").arg(zugKopf).arg(zugUnten)}
        << true << QString();
    // Die Marke der Formulardaten mit einem Steuerzeichen liest der Leser
    // ohne: vorher fehlte das Formular gespeichert ("Formular: TAF-Blatt")
    const QString herd = datei(beispielDatei("herd.zef"));
    QTest::newRow("Steuerzeichen in der Marke der Formulardaten")
        << QString(herd).replace(QLatin1String("<TAFData>\n"), QStringLiteral("<TAF") + QChar(0x15) + QStringLiteral("Data>\nFeld=1\n"))
        << QStringList() << true << QString();
    // Eine Schichtgruppe der Anbauwand auch im Kopf: ihr Leser sucht sie im
    // ganzen Text. Vorher "Unbekannter Abschnitt: ab Zeile ..."
    const QString gueltig = datei(testDaten("alle_abschnitte_gueltig.zef"));
    QTest::newRow("Schichtgruppe der Anbauwand im Kopf")
        << auchImKopf(gueltig, QStringLiteral("WandSchichten"), QStringLiteral("\nDicke="), QStringLiteral("\nDicke=9"))
        << QStringList{"Anbauwand, 1. Schicht: Dicke der Schicht"} << false << QString();
    // Die Waermeleistung des Feuerraums und die Anteile der Raeume, die der
    // Benutzer nicht festgelegt hat, rechnet die Heizkammer jedes Mal neu:
    // sie gehen nicht verloren
    const QString warmluft = datei(beispielDatei("warmluftofen_alles.zef"));
    QVERIFY(warmluft.contains(QLatin1String("\nQFR=0<0\n")) && warmluft.contains(QLatin1String("\nProzentQL=0<0\n")));
    QTest::newRow("Heizkammer rechnet ihre Anteile")
        << QString(warmluft).replace(QLatin1String("<Norm>\n"), QStringLiteral("<No") + QChar(0x15) + QStringLiteral("rm>\n"))
        << QStringList() << true << QString();
    // Vorher nur "ZusFst1: Art der weiteren Feuerstätte"; dann "weitere
    // Fassung ab Zeile ..." verloren, obwohl gespeichert ihre Art steht
    const QString zusFst = zweimal(gueltig, QStringLiteral("ZusFst1"), QStringLiteral("Art=2"), QStringLiteral("Art=7"));
    const int ersteZusFst = zeileDer(zusFst, zusFst.indexOf(QLatin1String("<ZusFst1>")));
    QTest::newRow("ZusFst1 zweimal")
        << zusFst
        << QStringList{QStringLiteral("Verbrennungsluftversorgung, 2. Raum, 2. weitere Feuerstätte, erste Fassung ab "
                                      "Zeile %1: Art der weiteren Feuerstätte")
                           .arg(ersteZusFst)}
        << false << "<ZusFst1>\nArt=7\n";
    // Eine Schichtgruppe der Anbauwand zweimal, die Dicke der zweiten
    // gespeichert (der Leser nimmt die Fassungen nacheinander, die spaetere
    // Zeile gilt): verloren ist die Dicke der ersten. Vorher hiess die
    // zweite "Eintrag ab Zeile 472" verloren (das Beispiel daemmt mit 80 mm)
    QVERIFY(warmluft.contains(QLatin1String("<DaemmSchichten>\nAnzahl=1\n<Schicht0>\nIndex=185\nBezeichnung=Mineralfaser "
                                            "(allgemein)\nDicke=80\n")));
    const QString daemm = zweimal(warmluft, QStringLiteral("DaemmSchichten"), QStringLiteral("\nDicke=80\n"),
                                  QStringLiteral("\nDicke=999\n"));
    const int ersteDaemm = zeileDer(daemm, daemm.indexOf(QLatin1String("<DaemmSchichten>")));
    QTest::newRow("Daemmschichten zweimal")
        << daemm
        << QStringList{QStringLiteral("Anbauwand, erste Fassung ab Zeile %1, 1. Schicht: Dicke der Schicht").arg(ersteDaemm)}
        << true << "<DaemmSchichten>\nAnzahl=1\n<Schicht0>\nIndex=185\nBezeichnung=Mineralfaser (allgemein)\nDicke=999\n";
    // Erklaerung und Ableitbedingungen zweimal hintereinander: gleich
    // verlieren sie nichts (vorher "weitere Fassung ab Zeile ..." verloren,
    // gespeichert stand genau sie); eine andere Wahl in der zweiten gilt
    // gespeichert, die der ersten geht verloren; ein Wert ausserhalb seines
    // Bereichs in der zweiten liest sich 0: beide gehen verloren, beide genannt
    const QString trol = datei(testDaten("ref_grundofen_trol2006.zef"));
    const QString las = datei(testDaten("ref_las_nebenliegend_dicht.zef"));
    QVERIFY(trol.contains(QLatin1String("\nPauschal=1\n")));
    const int erklaerung = zeileDer(trol, trol.indexOf(QLatin1String("<KonfErkl>")));
    // die Kopie gleich hinter der Schlussmarke
    const int weitere = trol.leftRef(trol.indexOf(QLatin1String("</KonfErkl>"))).count(QLatin1Char('\n')) + 2;
    QTest::newRow("Erklaerung zweimal gleich") << zweimal(trol, QStringLiteral("KonfErkl")) << QStringList() << true
                                               << "\nPauschal=1\n";
    QTest::newRow("Ableitbedingungen zweimal gleich")
        << zweimal(las, QStringLiteral("BImsSchV")) << QStringList() << true << "<BImsSchV>\nheizlastDIN12831=";
    QTest::newRow("Erklaerung zweimal, die zweite anders")
        << zweimal(trol, QStringLiteral("KonfErkl"), QStringLiteral("\nPauschal=1\n"), QStringLiteral("\nPauschal=0\n"))
        << QStringList{QStringLiteral("Formular: Fachunternehmererklärung, erste Fassung ab Zeile %1, Wartung zum "
                                      "Pauschalpreis")
                           .arg(erklaerung)}
        << true << "\nPauschal=0\n";
    QTest::newRow("Erklaerung zweimal, die zweite unlesbar")
        << zweimal(trol, QStringLiteral("KonfErkl"), QStringLiteral("\nPauschal=1\n"), QStringLiteral("\nPauschal=x\n"))
        << QStringList{QStringLiteral("Formular: Fachunternehmererklärung, erste Fassung ab Zeile %1, Wartung zum "
                                      "Pauschalpreis")
                           .arg(erklaerung),
                       QStringLiteral("Formular: Fachunternehmererklärung, weitere Fassung ab Zeile %1, Wartung zum "
                                      "Pauschalpreis")
                           .arg(weitere)}
        << true << "\nPauschal=0\n";
    // Was jede Rechnung des offenen Kamins setzt, nennt die Frage nicht
    // (vorher "Offener Kamin: Abgasmassenstrom, Notwendiger Förderdruck,
    // Verbrennungsluftbedarf")
    const QString offenerKamin = datei(beispielDatei("offener_kamin.zef"));
    QTest::newRow("offener Kamin mit Steuerzeichen")
        << QString(offenerKamin).replace(QLatin1String("<Norm>\n"), QStringLiteral("<No") + QChar(0x15) + QStringLiteral("rm>\n"))
        << QStringList() << true << QString();
    // Ein Abschnitt, den das Programm nicht kennt, in einer Datei ohne
    // Befund: vorher fiel er beim ersten Speichern ohne Frage weg
    const QString kachelofen = datei(beispielDatei("kachelofen_glastuer.zef"));
    const QString zukunft = QStringLiteral("<Zukunft1>\nNeu1=1\n</Zukunft1>\n");
    QTest::newRow("unbekannter Abschnitt oben")
        << kachelofen + zukunft
        << QStringList{QStringLiteral("Unbekannter Abschnitt: ab Zeile %1").arg(kachelofen.count(QLatin1Char('\n')) + 1)}
        << true << QString();
    // Ein oberster Abschnitt mit einer Nummer, die er nicht hat: den liest
    // kein Datensatz, er ist so unbekannt wie ein fremder Name
    QTest::newRow("Umgebung mit Nummer oben")
        << kachelofen + QStringLiteral("<Umgebung2>\nGeoHoehe=500\n</Umgebung2>\n")
        << QStringList{QStringLiteral("Unbekannter Abschnitt: ab Zeile %1").arg(kachelofen.count(QLatin1Char('\n')) + 1)}
        << true << QString();
    // In einem Abschnitt mit seiner Zeile (dieser Datei fehlen dazu Umgebung
    // und Schornstein: ein Befund, die Frage kommt ohnehin)
    const QString rundbogen = datei(testDaten("ofka_rundbogen.zef"));
    const int ofkaEnde = rundbogen.indexOf(QLatin1String("</OFKA>\n"));
    QVERIFY(ofkaEnde > 0);
    QTest::newRow("unbekannter Abschnitt im offenen Kamin")
        << QString(rundbogen).insert(ofkaEnde, zukunft)
        << QStringList{QStringLiteral("Unbekannter Abschnitt: ab Zeile %1").arg(rundbogen.leftRef(ofkaEnde).count(QLatin1Char('\n')) + 1)}
        << true << QString();
    // Formulardaten ohne Schlussmarke vorn im Kopf: die Zeilen danach liest
    // der Kopf, die Bezeichnung zweimal. Gespeichert wird, was das Programm
    // zeigt, die Bezeichnung einmal (vorher blieb die zweite Zeile im Kopf,
    // die gespeicherte Datei lehnte das Programm weiter ab, und die Frage
    // nannte "Formular: TAF-Blatt"; dann nur "Projektkenndaten: Bezeichnung")
    QTest::newRow("Formulardaten ohne Schlussmarke vorn im Kopf")
        << QString(kachelofen).replace(QLatin1String("<Projekt>\n"), QLatin1String("<Projekt>\n<TAFData>\nBezeichnung=Formular\n"))
        << QStringList{"»Bezeichnung« im Abschnitt »Projekt«: gespeichert wird »Kachelofen mit Sichtfenster« aus Zeile 13, "
                       "»Formular« aus Zeile 3 fällt weg"}
        << true
        << "\nVSGleichStutzen=1\nBezeichnung=Kachelofen mit Sichtfenster\nBauherr=";
    // Ein Schluessel zweimal: die Frage nennt, welcher Wert gespeichert
    // dasteht und welcher wegfaellt, je mit seiner Zeile. Vorher sagte sie
    // in der Feuerstaette "Was die Datei sonst enthält, bleibt erhalten",
    // im Kopf nur "Feuerstättenart: Art der Feuerstätte", und gespeichert
    // stand dort die Kopie, die keine ganze Zahl ist
    // (die Zeile als Zeile nr, ab 1)
    auto mitZeile = [](const QString &text, int nr, const QString &zeile) {
        QStringList zeilen = text.split(QLatin1Char('\n'));
        zeilen.insert(nr - 1, zeile);
        return zeilen.join(QLatin1Char('\n'));
    };
    QCOMPARE(las.section(QLatin1Char('\n'), 96, 96), QStringLiteral("Typ4TAF=Condens 24"));
    QTest::newRow("Typ zweimal in der Feuerstaette")
        << mitZeile(las, 98, QStringLiteral("Typ4TAF=Zweitwert"))
        << QStringList{"»Typ4TAF« im Abschnitt »Feuerst«: gespeichert wird »Condens 24« aus Zeile 97, »Zweitwert« aus "
                       "Zeile 98 fällt weg"}
        << true << "\nTyp4TAF=Condens 24\n";
    const QString kaminofen = datei(beispielDatei("kaminofen_edelstahl.zef"));
    QCOMPARE(kaminofen.section(QLatin1Char('\n'), 1, 1), QStringLiteral("AuswahlWE=2"));
    QTest::newRow("Art der Feuerstaette zweimal im Kopf, die zweite keine ganze Zahl")
        << mitZeile(kaminofen, 38, QStringLiteral("AuswahlWE=4.0"))
        << QStringList{"Art der Feuerstätte (»AuswahlWE«) im Abschnitt »Projekt«: gespeichert wird »2« aus Zeile 2, "
                       "»4.0« aus Zeile 38 fällt weg"}
        << true << "\nAuswahlWE=2\n";
    const QString kopfDaemmung = datei(testDaten("ref_kopfdaemmung.zef"));
    const int bauart = zeileDer(kopfDaemmung, kopfDaemmung.indexOf(QLatin1String("<VS0>\nBauart=1\n"))) + 1;
    QTest::newRow("Bauart zweimal im Verbindungsstueck")
        << QString(kopfDaemmung).replace(QLatin1String("<VS0>\nBauart=1\n"), QLatin1String("<VS0>\nBauart=2\nBauart=1\n"))
        << QStringList{QStringLiteral("Bauart des Verbindungsstücks (»Bauart«) im Abschnitt »VS0«: gespeichert wird »1« aus "
                                      "Zeile %1, »2« aus Zeile %2 fällt weg")
                           .arg(bauart + 1)
                           .arg(bauart)}
        << true << "<VS0>\nBauart=1\n";
    // Ein Wert, den jede Rechnung neu bestimmt, zweimal, eine Kopie
    // unlesbar, dazu dieselbe Zahl noch einmal: vorher fragte das Speichern
    // nicht, und "abc" fiel ohne ein Wort weg; eine gleiche Kopie geht nicht
    // verloren (vorher auch »0.9« aus der ersten Zeile genannt)
    QVERIFY(nlv.contains(QLatin1String("<Norm>\n")) && nlv.count(QLatin1String("\nBeta=0.9\n")) == 1);
    const QString beta = QString(nlv).replace(QLatin1String("<Norm>\n"), QLatin1String("<Norm>\nBeta=0.9\nBeta=abc\n"));
    const int betaZeile = zeileDer(beta, beta.indexOf(QLatin1String("\nBeta=abc\n")) + 1);
    QTest::newRow("Beta zweimal, eine Kopie unlesbar")
        << beta
        << QStringList{QStringLiteral("»Beta« im Abschnitt »Norm«: gespeichert wird »0.9« aus Zeile %1, »abc« aus Zeile "
                                      "%2 fällt weg")
                           .arg(zeileDer(beta, beta.lastIndexOf(QLatin1String("\nBeta=0.9\n")) + 1))
                           .arg(betaZeile)}
        << true << "\nBeta=0.9\n";
    // Ein Teil ohne Schlussmarke endet vor dem naechsten Block neben ihm,
    // wie der Leser ihn nimmt; ein oberster Abschnitt in einem anderen, wo
    // er nicht hingehoert, wird oben gespeichert, und der Abschnitt darum
    // geht hinter ihm weiter. Beide Male steht gespeichert, was das Original
    // gespeichert haette: vorher "Unbekannter Abschnitt: ab Zeile 315" bzw.
    // "ab Zeile 290, ab Zeile 296"
    const QString mauerwerk = datei(beispielDatei("kachelofen_mauerwerk.zef"));
    QCOMPARE(mauerwerk.count(QLatin1String("</ZLGlobal>\n")), 2);
    const int zlGlobal = mauerwerk.indexOf(QLatin1String("</ZLGlobal>\n"));
    QTest::newRow("ZLGlobal der Zuluftleitung ohne Schlussmarke")
        << QString(mauerwerk).remove(zlGlobal, 12) << QStringList() << true << QString();
    QTest::newRow("ZLGlobal der Zuluftleitung eines Raums ohne Schlussmarke")
        << QString(mauerwerk).remove(mauerwerk.lastIndexOf(QLatin1String("</ZLGlobal>\n")), 12) << QStringList() << true
        << QString();
    const BlockStelle verbund = blockStelle(trol, QStringLiteral("Luftverbund"));
    QVERIFY(verbund.zu > 0);
    const QString ohneVerbund = trol.left(verbund.auf) + trol.mid(verbund.ende);
    const int leitung = ohneVerbund.indexOf(QLatin1String("<Luftleitung>\n")) + 14;
    QTest::newRow("Luftverbund in der Zuluftleitung")
        << QString(ohneVerbund).insert(leitung, trol.mid(verbund.auf, verbund.ende - verbund.auf)) << QStringList()
        << true << QString();
}

// Was die Frage vor "Trotzdem speichern" gegenueber der Datei nennt (die
// Liste, die das Fenster zeigt)
void TstSpeicherrunde::frageNennt()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QFETCH(bool, genau);
    QFETCH(QString, bleibt);
    oeffnen(text);
    Projekt *p = Projekt::instanz();
    // das Fenster fragt (eine Datei ohne Befund, wenn Unbekanntes wegfiele)
    QVERIFY(!p->verlusteBeimSpeichern().isEmpty() || p->unbekannteAbschnitte());
    Projekt kopie(*p);
    const QString gespeichert = gespeichertGerechnet(kopie);
    const QStringList verluste = p->verlusteGegenDatei(gespeichert);
    if (genau)
        QVERIFY2(verluste == zeilen, qPrintable(verluste.join(QLatin1Char('\n'))));
    for (const QString &z : zeilen)
        QVERIFY2(verluste.contains(z), qPrintable(z + QStringLiteral("\nfehlt in:\n") + verluste.join(QLatin1Char('\n'))));
    // nichts, was jede Rechnung neu setzt, und kein Abschnitt des Programms
    // als unbekannter
    for (const QString &v : verluste)
        QVERIFY2(!v.contains(QStringLiteral("Anteil im Freien")) && !v.startsWith(QStringLiteral("Feuerstätte:"))
                     && !v.contains(QStringLiteral("Backfläche"))
                     && (!v.startsWith(QStringLiteral("Unbekannter Abschnitt")) || zeilen.contains(v)),
                 qPrintable(v));
    // Was die Frage nicht verloren nennt, steht gespeichert da (einmal)
    if (!bleibt.isEmpty())
        QVERIFY2(gespeichert.count(bleibt) == 1, qPrintable(bleibt + QStringLiteral("\nnicht einmal in:\n") + gespeichert));
}

// Eine Datei ohne Befund mit den Bloecken der anderen Oefen: das Speichern
// schreibt nur den der gewaehlten Art und fragt vorher, mit den Namen ihrer
// Seiten; was jede Rechnung bestimmt (Zuluftmenge aus der Leitung, Dicke der
// gestopften Daemmung), nennt es nicht. Vorher fielen die Bloecke ohne Frage
// weg. Ebenso nach dem Wechsel der Art.
void TstSpeicherrunde::andereArten()
{
    Projekt *p = Projekt::instanz();
    oeffnen(datei(testDaten("alle_abschnitte_gueltig.zef")));
    QVERIFY(p->verlusteBeimSpeichern().isEmpty() && !p->unbekannteAbschnitte());
    const Speicherfrage frage = speicherFrage(*p, p->alsText());
    QVERIFY(frage.anlass == Speicherfrage::Weggelassenes);
    QCOMPARE(frage.verluste, (QStringList{"Grundofen", "Offener Kamin", "Backofen", "Herd"}));
    // "Trotzdem speichern": danach fragt nichts mehr
    const QString gespeichert = gespeichertGerechnet(*p);
    QVERIFY(speicherFrage(*p, gespeichert).anlass == Speicherfrage::Keiner);
    QVERIFY(!gespeichert.contains(QLatin1String("<Grundofen>")));

    oeffnen(datei(testDaten("ref_grundofen_oval.zef")));
    const QString geoeffnet = p->alsText();
    QVERIFY(speicherFrage(*p, geoeffnet).anlass == Speicherfrage::Keiner);
    p->typ = Projekt::TypHerd;
    const Speicherfrage wechsel = speicherFrage(*p, geoeffnet);
    QVERIFY(wechsel.anlass == Speicherfrage::Weggelassenes);
    QVERIFY2(wechsel.verluste.contains(QStringLiteral("Grundofen")), qPrintable(wechsel.verluste.join(QLatin1Char('\n'))));

    // Ein Schluessel, den das Programm nicht kennt, in der Feuerstaette
    // (vorher fiel er ohne Frage weg: sie galt als ganz gerechnet) und in
    // einem Abschnitt (vorher ohne den Schluessel genannt): wie er dasteht
    const QString kaminofen = datei(beispielDatei("kaminofen_edelstahl.zef"));
    const QVector<QPair<QString, QString>> fremde = {{"<Feuerst>\n", "Feuerstätte: »Fremdschluessel«"},
                                                     {"<VS0>\n", "Verbindungsstück, 1. Abschnitt: »Fremdschluessel«"}};
    for (const auto &wo : fremde) {
        QString text = kaminofen;
        text.insert(text.indexOf(wo.first) + wo.first.size(), QStringLiteral("Fremdschluessel=5\n"));
        oeffnen(text);
        const Speicherfrage fremd = speicherFrage(*p, p->alsText());
        QVERIFY2(fremd.anlass == Speicherfrage::Weggelassenes, qPrintable(wo.first));
        QCOMPARE(fremd.verluste, QStringList{wo.second});
        QVERIFY(speicherFrage(*p, gespeichertGerechnet(*p)).anlass == Speicherfrage::Keiner);
    }
}

void TstSpeicherrunde::jedeDatei_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("fragt");
    // die Bloecke aller Oefen in einer Datei: das Speichern fragt
    const QStringList fragen = {QStringLiteral("alle_abschnitte.zef"), QStringLiteral("alle_abschnitte_gueltig.zef")};
    for (const QString &ordner : {QStringLiteral(ZEFROL_EXAMPLES_DIR), QStringLiteral(ZEFROL_TESTDATA_DIR)})
        for (const QString &name : QDir(ordner).entryList({"*.zef"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << ordner + QLatin1Char('/') + name << fragen.contains(name);
}

// Jedes Beispiel und jede Datei der Tests ohne Befund, gespeichert, wie sie
// geoeffnet ist: ohne Frage geht nichts verloren, was die Frage nennen
// wuerde (was jede Rechnung neu bestimmt, nennt sie nicht), und gefragt wird
// nur, wo etwas wegfiele
void TstSpeicherrunde::jedeDatei()
{
    QFETCH(QString, pfad);
    QFETCH(bool, fragt);
    const QString text = datei(pfad);
    QVERIFY(!text.isEmpty());
    Projekt *p = Projekt::instanz();
    oeffnen(text);
    if (!p->verlusteBeimSpeichern().isEmpty())
        return;   // beschaedigt: die Frage nennt, was wegfaellt (beschaedigtGespeichert)
    const QString geoeffnet = p->alsText();
    const Speicherfrage frage = speicherFrage(*p, geoeffnet);
    QVERIFY2((frage.anlass != Speicherfrage::Keiner) == fragt, qPrintable(frage.verluste.join(QLatin1Char('\n'))));
    if (!fragt) {
        const QStringList weg = speicherVerluste(text, geoeffnet);
        QVERIFY2(weg.isEmpty(), qPrintable(weg.join(QLatin1Char('\n'))));
    }
}

void TstSpeicherrunde::teilOhneSchlussmarke_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("teil");
    const QString gas = datei(beispielDatei("gasgeraet_las.zef"));
    const QString gueltig = datei(testDaten("alle_abschnitte_gueltig.zef"));
    const QString warmluft = datei(beispielDatei("warmluftofen_alles.zef"));
    const QString kachelofen = datei(beispielDatei("kachelofen_glastuer.zef"));
    QTest::newRow("VLRaum") << gas << "VLRaum";
    for (const char *teil : {"ZusFst1", "VLZuluftLeitung", "ZLGlobal", "ZLAbschnitt0", "ZLAbschnitt", "Schicht0",
                             "QuellSchichten", "WKORaum", "WKORaumLeitung"})
        QTest::newRow(teil) << gueltig << teil;
    QTest::newRow("SimpleZug") << warmluft << "SimpleZug";
    QTest::newRow("DetailZug") << kachelofen << "DetailZug";
    // oberste Abschnitte: sie enden vor dem naechsten (vorher las sie kein
    // Datensatz: "die gestreckte Länge fehlt", Seite1 0,13 -> 0, der Kopf
    // ganz auf seinen Vorgaben)
    QTest::newRow("VS0") << datei(beispielDatei("kachelofen_mauerwerk.zef")) << "VS0";
    QTest::newRow("SCHER0") << datei(beispielDatei("einsatzrohr_nlv.zef")) << "SCHER0";
    QTest::newRow("Projekt") << datei(beispielDatei("kaminofen_edelstahl.zef")) << "Projekt";
    QTest::newRow("Luftleitung") << gueltig << "Luftleitung";
}

// Ein Teil, den sein Datensatz selbst zerlegt, oder ein oberster Abschnitt
// ohne Schlussmarke: die Datei ist beschaedigt, aber er behaelt seine Werte
// (vorher etwa ein Raum "Bezeichnung=" mit Grundfläche eingegeben 0 statt
// "Aufstellraum", 1)
void TstSpeicherrunde::teilOhneSchlussmarke()
{
    QFETCH(QString, text);
    QFETCH(QString, teil);
    Projekt *p = Projekt::instanz();
    p->lesenText(text);
    const QString gesund = p->alsText();
    const QString ohne = abschnittBeschaedigt(text, teil, QStringLiteral("ohne Schlussmarke"));
    QVERIFY(ohne != text);
    p->lesenText(ohne);
    QVERIFY(!p->verlusteBeimSpeichern().isEmpty());
    const QString gelesen = p->alsText();
    QVERIFY2(gelesen == gesund, qPrintable(textUnterschied(gesund, gelesen)));
}

void TstSpeicherrunde::endeVorVorgaben_data()
{
    QTest::addColumn<QString>("voll");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");
    // Die Datei bis hinter die Schlussmarke eines Abschnitts
    auto bisHinter = [](const QString &text, const QString &name) {
        const QString zu = QStringLiteral("</") + name + QStringLiteral(">\n");
        return text.left(text.indexOf(zu) + zu.size());
    };
    const QString kaminofen = datei(beispielDatei("kaminofen_edelstahl.zef"));
    const QString brennwert = datei(beispielDatei("brennwertkessel.zef"));
    const QString mauerwerk = datei(beispielDatei("kachelofen_mauerwerk.zef"));
    // Mit allem, was die Rechnung braucht: gerechnet wie die ganze Datei,
    // genannt einmal, was auf seinen Vorgaben steht (die Formulare)
    QTest::newRow("Kaminofen hinter dem Verbund")
        << kaminofen << bisHinter(kaminofen, QStringLiteral("Luftverbund"))
        << "Die Datei endet hinter dem Abschnitt »Luftverbund«. Was das Programm dahinter speichert, hat sie nicht; "
           "auf ihren Vorgaben stehen: Formular: Fachunternehmererklärung; Formular: TAF-Blatt; Nachweis nach der "
           "1. BImSchV.";
    // Ohne Verbund, ohne Zuluftleitung rechnet eine Datei dieser Fassung
    // nicht (vorher mit ihren Vorgaben: keine Leitung, kein Raum)
    QTest::newRow("Kaminofen hinter der Zuluftleitung")
        << kaminofen << bisHinter(kaminofen, QStringLiteral("Luftleitung")) << QString();
    QTest::newRow("Brennwertkessel hinter dem Einsatzrohr")
        << brennwert << bisHinter(brennwert, QStringLiteral("SCHER0")) << QString();
    // die Schaechte eines Luft-Abgas-Systems sind fuer den Grundofen keine Angabe
    QTest::newRow("Grundofen hinter den Zuegen")
        << mauerwerk << bisHinter(mauerwerk, QStringLiteral("Nachheizflaeche"))
        << "Die Datei endet hinter dem Abschnitt »Nachheizflaeche«. Was das Programm dahinter speichert, hat sie "
           "nicht; auf ihren Vorgaben stehen: Formular: TAF-Blatt; Nachweis nach der 1. BImSchV.";
    // ohne die Zuege rechnet er nicht: das sagt der Befund, kein Hinweis
    QTest::newRow("Grundofen ohne Zuege") << mauerwerk << bisHinter(mauerwerk, QStringLiteral("KonfErkl")) << QString();
    QTest::newRow("ganze Datei") << kaminofen << kaminofen << QString();
}

// Eine Datei, die hinter einem Abschnitt endet: hat sie alles, was ihre
// Rechnung braucht, rechnet sie wie die ganze, und das Oeffnen nennt, was
// auf seinen Vorgaben steht; das Speichern fragt nicht, und die gespeicherte
// Datei hat alles (kein Hinweis mehr, dieselben Zahlen)
void TstSpeicherrunde::endeVorVorgaben()
{
    QFETCH(QString, voll);
    QFETCH(QString, text);
    QFETCH(QString, hinweis);
    Projekt *p = Projekt::instanz();
    QString zahlen;
    QCOMPARE(konsolenRechnung(voll, &zahlen), 0);
    QString aus;
    const int code = konsolenRechnung(text, &aus);
    QCOMPARE(p->dateiEndeHinweis(), hinweis);
    if (hinweis.isEmpty()) {
        QVERIFY(text == voll || code == 4);
        return;
    }
    QVERIFY2(!aus.contains(QStringLiteral("was danach stand")), qPrintable(aus));
    QCOMPARE(aus, zahlen);
    QCOMPARE(code, 0);
    oeffnen(text);
    QVERIFY(speicherFrage(*p, p->alsText()).anlass == Speicherfrage::Keiner);
    const QString gespeichert = p->alsText();
    p->gespeichertAls(gespeichert);
    QVERIFY(p->dateiEndeHinweis().isEmpty());
    QCOMPARE(konsolenRechnung(gespeichert, &aus), 0);
    QCOMPARE(aus, zahlen);
    QVERIFY(p->dateiEndeHinweis().isEmpty());
}

void TstSpeicherrunde::fehlendTrotzdemGespeichert_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("wo");   // 0 davor zu Ende, 1 herausgenommen, 2 mitten darin zu Ende
    QTest::newRow("Herd vor den Zuegen zu Ende") << "herd.zef" << "Nachheizflaeche" << 0;
    QTest::newRow("Herd ohne Zuege") << "herd.zef" << "Nachheizflaeche" << 1;
    QTest::newRow("Kaminofen ohne Zuluftleitung") << "kaminofen_edelstahl.zef" << "Luftleitung" << 1;
    QTest::newRow("Brennwertkessel ohne Einsatzrohr") << "brennwertkessel.zef" << "SchEinsatzrohr" << 1;
    QTest::newRow("Warmluftofen ohne Heizgasrohr 2") << "warmluftofen_alles.zef" << "WKOHGR2" << 1;
    QTest::newRow("Kaminofen ohne Vorgaben") << "kaminofen_edelstahl.zef" << "Norm" << 1;
    QTest::newRow("Kaminofen ohne Verbund") << "kaminofen_edelstahl.zef" << "Luftverbund" << 1;
    // (ihre Rechnung setzt Werte darin, auch wenn sie abgelehnt wird)
    QTest::newRow("offener Kamin ohne seinen Abschnitt") << "offener_kamin.zef" << "OFKA" << 1;
    QTest::newRow("Grundofen ohne Feuerraum") << "kachelofen_mauerwerk.zef" << "Grundofen" << 1;
    QTest::newRow("Backofen ohne seinen Abschnitt") << "backofen.zef" << "Backofen" << 1;
    QTest::newRow("Herd ohne seinen Abschnitt") << "herd.zef" << "Herd" << 1;
    // (endet die Datei mitten im Verbindungsstueck, fehlt auch der Schornstein)
    QTest::newRow("Kaminofen mitten im Verbindungsstueck zu Ende") << "kaminofen_edelstahl.zef" << "Schornstein" << 2;
}

// Eine Datei, der ein Abschnitt fehlt, den die Rechnung braucht, trotzdem
// gespeichert: vorher schrieb das Speichern seine Vorgaben, und die Kopie
// rechnete fuer immer ohne ein Wort mit ihnen (Herd ohne Zuege 14.52 statt
// 11.33). Nun fehlt er gespeichert weiter, die Kopie nennt ihn, jedes
// Speichern fragt; erst was der Benutzer eingibt, steht da, und dann rechnet
// sie (mit den Zuegen der ganzen Datei wie die ganze Datei).
void TstSpeicherrunde::fehlendTrotzdemGespeichert()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, name);
    QFETCH(int, wo);
    const QString ganz = datei(beispielDatei(beispiel));
    const BlockStelle s = blockStelle(ganz, name);
    QVERIFY(s.zu > s.auf && s.auf > 0);
    const QString text = wo == 0   ? ganz.left(s.auf)
                         : wo == 1 ? ganz.left(s.auf) + ganz.mid(s.ende)
                                   : ganz.left(ganz.indexOf(QLatin1String("\nLaenge="), ganz.indexOf(QLatin1String("<VS0>\n"))));
    const QString meldung = QStringLiteral("Die Datei ist beschädigt: der Abschnitt »%1« fehlt (").arg(name);
    Projekt *p = Projekt::instanz();
    QString zahlen, aus;
    QCOMPARE(konsolenRechnung(ganz, &zahlen), 0);
    Projekt voll(*p);
    QCOMPARE(konsolenRechnung(text, &aus), 4);
    if (wo != 2)
        QVERIFY2(aus.contains(meldung), qPrintable(aus));
    oeffnen(text);
    Speicherfrage frage = speicherFrage(*p, p->alsText());
    QCOMPARE(frage.anlass, Speicherfrage::Befunde);
    const QString ohneKopf = meldung.mid(int(strlen("Die Datei ist beschädigt: ")));
    QVERIFY2(frage.befunde.join(QLatin1Char('\n')).contains(ohneKopf), qPrintable(frage.befunde.join(QLatin1Char('\n'))));
    // "Trotzdem speichern", dann noch einmal speichern und wieder oeffnen
    QString gespeichert = gespeichertGerechnet(*p);
    QVERIFY2(!gespeichert.contains(QLatin1Char('<') + name + QStringLiteral(">\n")), qPrintable(gespeichert));
    for (int runde = 0; runde < 2; ++runde) {
        QCOMPARE(konsolenRechnung(gespeichert, &aus), 4);
        QVERIFY2(aus.contains(meldung), qPrintable(aus));
        oeffnen(gespeichert);
        QVERIFY(p->dateiBeschaedigt());
        frage = speicherFrage(*p, p->alsText());
        QCOMPARE(frage.anlass, Speicherfrage::Befunde);
        QVERIFY2(frage.befunde.join(QLatin1Char('\n')).contains(ohneKopf), qPrintable(frage.befunde.join(QLatin1Char('\n'))));
        const QString wieder = gespeichertGerechnet(*p);
        QVERIFY2(wieder == gespeichert, qPrintable(textUnterschied(gespeichert, wieder)));
    }
    // (was das Programm selbst setzt, Vorgaben, Rechnung, Verbund, ist keine
    // Eingabe: gespeichert fehlt er weiter)
    QCOMPARE(p->alsText(), gespeichert);
    // Der Benutzer gibt ihn auf seiner Seite ein, wie die ganze Datei ihn
    // hat (die Seite meldet jedes Feld, auch eines, das den gezeigten Wert
    // bestaetigt: die Werte der ganzen Datei koennen seine Vorgaben sein):
    // er steht gespeichert da, das Speichern fragt nicht, und die Kopie
    // rechnet wie die ganze Datei
    QString feld = name;
    if (name == QLatin1String("Nachheizflaeche"))
        p->nachheizflaeche = voll.nachheizflaeche;
    else if (name == QLatin1String("Luftleitung"))
        p->luftleitung = voll.luftleitung, feld = QStringLiteral("ZLAbschnitt*");
    else if (name == QLatin1String("SchEinsatzrohr"))
        p->schEinsatzrohr = voll.schEinsatzrohr;
    else if (name == QLatin1String("WKOHGR2"))
        p->heizgasrohr2 = voll.heizgasrohr2, feld = QStringLiteral("WKOHGR#");
    else if (name == QLatin1String("Norm"))
        p->normVorgaben = voll.normVorgaben;
    else if (name == QLatin1String("Luftverbund"))
        p->luftverbund = voll.luftverbund;
    else if (name == QLatin1String("OFKA"))
        p->offenerKamin = voll.offenerKamin;
    else
        return;
    p->wertEingegeben(feld, QStringLiteral("Laenge"), name == QLatin1String("WKOHGR2") ? 2 : -1);
    const QString eingegeben = p->alsText();
    QVERIFY(eingegeben.contains(QLatin1Char('<') + name + QStringLiteral(">\n")));
    QVERIFY(!p->dateiBeschaedigt());
    QCOMPARE(speicherFrage(*p, eingegeben).anlass, Speicherfrage::Keiner);
    p->gespeichertAls(eingegeben);
    QVERIFY(!p->dateiBeschaedigt());
    QCOMPARE(konsolenRechnung(eingegeben, &aus), 0);
    QCOMPARE(aus, zahlen);
}

void TstSpeicherrunde::anzahlGespeichert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("befund");         // nennt die Frage
    QTest::addColumn<QStringList>("verluste");   // ... und nur das
    QTest::addColumn<QString>("wie");            // gespeichert steht dasselbe wie diese Datei
    // Ein Einzelwiderstand ueber der Anzahl: vorher schrieb "Trotzdem
    // speichern" "Zeta0=0##0" neben "ZetaAnzahl=0", und die Kopie blieb
    // abgelehnt. Er faellt weg, die Anzahl bleibt, wie die Datei sie angibt.
    const QString warmluft = datei(beispielDatei("warmluftofen_alles.zef"));
    const QString nlv = datei(beispielDatei("einsatzrohr_nlv.zef"));
    const struct
    {
        const QString &text;
        const char *block;
        const char *feld;
        const char *datensatz;
    } zeta[] = {
        {warmluft, "SCH0", "Schornsteins", "Schornstein, 1. Abschnitt"},
        {warmluft, "VS0", "Verbindungsstücks", "Verbindungsstück, 1. Abschnitt"},
        {warmluft, "WKOHGR2", "Heizgasrohrs", "Heizgasrohr 2"},
        {warmluft, "WKORaumLeitung", "Warmluftkanals", "Luftverteilung der Heizkammer, 1. Raum, Zuluftleitung"},
        {nlv, "SCH1", "Schornsteins", "Schornstein, 2. Abschnitt"},
    };
    for (const auto &z : zeta) {
        const QString text = zetaUeberAnzahl(z.text, QLatin1String(z.block), 0);
        QVERIFY2(text != z.text, z.block);
        QTest::newRow(qPrintable(QStringLiteral("Zeta0 ueber ZetaAnzahl=0 in %1").arg(QLatin1String(z.block))))
            << text
            << QStringLiteral("Zahl der Einzelwiderstände des %1: die Datei gibt »0« an, aufgeführt sind 1.")
                   .arg(QString::fromUtf8(z.feld))
            << QStringList{QStringLiteral("%1: 1. Einzelwiderstand").arg(QString::fromUtf8(z.datensatz))}
            << zetaUeberAnzahl(z.text, QLatin1String(z.block), 0, false);
    }
    // Eine Anzahl ausserhalb ihres Bereichs: vorher fragte das Speichern
    // nicht und schrieb sie zurueck. Gespeichert steht, was die Datei
    // auffuehrt (ein Abschnitt, ein Einzelwiderstand)
    const QString kaminofen = datei(beispielDatei("kaminofen_edelstahl.zef"));
    QVERIFY(kaminofen.contains(QLatin1String("\nanzVSAbsch=1\nanzSchAbsch=1\n")));
    const QString bogen = QStringLiteral("\nZetaAnzahl=1\nZeta0=115#Bogen 90°#0.4\n");
    QVERIFY(kaminofen.count(bogen) == 1 && kaminofen.indexOf(bogen) < kaminofen.indexOf(QLatin1String("</VS0>")));
    QTest::newRow("anzSchAbsch=2147483647")
        << QString(kaminofen).replace(QLatin1String("\nanzSchAbsch=1\n"), QLatin1String("\nanzSchAbsch=2147483647\n"))
        << QStringLiteral("Zahl der Abschnitte des Schornsteins: %1 liegt außerhalb des möglichen Bereichs (1 bis 5).")
               .arg(wb::zahl(2147483647))
        << QStringList{"Schornstein Allgemein: Zahl der Abschnitte des Schornsteins"} << kaminofen;
    QTest::newRow("anzVSAbsch=abc")
        << QString(kaminofen).replace(QLatin1String("\nanzVSAbsch=1\n"), QLatin1String("\nanzVSAbsch=abc\n"))
        << "Zahl der Abschnitte des Verbindungsstücks: »abc« ist keine gültige Zahl (möglich 0 bis 5)."
        << QStringList{"Verbindungsstück: Zahl der Abschnitte des Verbindungsstücks"} << kaminofen;
    QTest::newRow("ZetaAnzahl=1001")
        << QString(kaminofen).replace(bogen, QString(bogen).replace(QLatin1String("=1\n"), QLatin1String("=1001\n")))
        << "Zahl der Einzelwiderstände des Verbindungsstücks: 1001 liegt außerhalb des möglichen Bereichs (0 bis 1000)."
        << QStringList{"Verbindungsstück, 1. Abschnitt: Zahl der Einzelwiderstände des Verbindungsstücks"} << kaminofen;
    // Weniger Einzelwiderstaende, als die Anzahl nennt: gespeichert stehen
    // die, die die Datei auffuehrt (vorher die Anzahl wie gelesen, fuer immer)
    QTest::newRow("ZetaAnzahl=2 vor einer Zeile")
        << QString(kaminofen).replace(bogen, QString(bogen).replace(QLatin1String("=1\n"), QLatin1String("=2\n")))
        << "Zahl der Einzelwiderstände des Verbindungsstücks: die Datei gibt »2« an, aufgeführt sind 1."
        << QStringList{"Verbindungsstück, 1. Abschnitt: Zahl der Einzelwiderstände des Verbindungsstücks"} << kaminofen;
    // Eine Anzahl zweimal, die geltende mit einem Abschnitt ueber sie hinaus:
    // gespeichert steht sie einmal, ohne ihn
    const QString kamin = datei(beispielDatei("offener_kamin.zef"));
    QCOMPARE(kamin.section(QLatin1Char('\n'), 3, 3), QStringLiteral("anzSchAbsch=1"));
    QTest::newRow("anzSchAbsch zweimal, SCH1 ueber der geltenden")
        << QString(mitSchornsteinabschnitt(kamin, 1)).replace(QLatin1String("\nanzSchAbsch=1\n"),
                                                              QLatin1String("\nanzSchAbsch=2\nanzSchAbsch=1\n"))
        << "(»anzSchAbsch«) steht im Abschnitt »Projekt« zweimal, mit verschiedenen Werten (»2« in Zeile 4 und »1« in "
           "Zeile 5)"
        << QStringList{"Schornstein: 2. Abschnitt",
                       "Zahl der Abschnitte des Schornsteins (»anzSchAbsch«) im Abschnitt »Projekt«: gespeichert wird "
                       "»1« aus Zeile 5, »2« aus Zeile 4 fällt weg"}
        << kamin;
    const int zetaZeile = kaminofen.leftRef(kaminofen.indexOf(bogen)).count(QLatin1Char('\n')) + 2;
    QTest::newRow("ZetaAnzahl zweimal, Zeta0 ueber der geltenden")
        << QString(kaminofen).replace(bogen, QStringLiteral("\nZetaAnzahl=1\nZetaAnzahl=0\nZeta0=115#Bogen 90°#0.4\n"))
        << QStringLiteral("(»ZetaAnzahl«) steht im Abschnitt »VS0« zweimal, mit verschiedenen Werten (»1« in Zeile %1 und "
                          "»0« in Zeile %2)")
               .arg(zetaZeile)
               .arg(zetaZeile + 1)
        << QStringList{"Verbindungsstück, 1. Abschnitt: 1. Einzelwiderstand",
                       QStringLiteral("Zahl der Einzelwiderstände des Verbindungsstücks (»ZetaAnzahl«) im Abschnitt »VS0«: "
                                      "gespeichert wird »0« aus Zeile %1, »1« aus Zeile %2 fällt weg")
                           .arg(zetaZeile + 1)
                           .arg(zetaZeile)}
        << QString(kaminofen).replace(bogen, QStringLiteral("\nZetaAnzahl=0\n"));
    // Ein Schluessel zweimal in den Formulardaten: vorher kein Befund, keine
    // Frage, und gespeichert standen beide Zeilen. Es bleibt die letzte, die
    // die Formulare lesen
    QVERIFY(kaminofen.contains(QLatin1String("\n<TAFData>\n</TAFData>\n")));
    const int taf = kaminofen.leftRef(kaminofen.indexOf(QLatin1String("\n<TAFData>\n"))).count(QLatin1Char('\n')) + 3;
    QTest::newRow("Schluessel zweimal in den Formulardaten")
        << QString(kaminofen).replace(QLatin1String("\n<TAFData>\n"), QLatin1String("\n<TAFData>\nAAHoehe=7.5\nAAHoehe=12.25\n"))
        << QStringLiteral("»AAHoehe« steht im Abschnitt »TAFData« zweimal, mit verschiedenen Werten (»7.5« in Zeile %1 und "
                          "»12.25« in Zeile %2)")
               .arg(taf)
               .arg(taf + 1)
        << QStringList{QStringLiteral("»AAHoehe« im Abschnitt »TAFData«: gespeichert wird »12.25« aus Zeile %1, »7.5« aus "
                                      "Zeile %2 fällt weg")
                           .arg(taf + 1)
                           .arg(taf)}
        << QString(kaminofen).replace(QLatin1String("\n<TAFData>\n"), QLatin1String("\n<TAFData>\nAAHoehe=12.25\n"));
}

// Jeder Befund ueber eine Anzahl (und ein Schluessel zweimal in den
// Formulardaten) hat einen Ausweg: das Speichern fragt und nennt, was sich
// aendert; nach "Trotzdem speichern" steht da, was die Frage sagt (dieselben
// Bytes wie die Datei, die das so angibt), die Kopie rechnet wie diese und
// fragt nichts mehr
void TstSpeicherrunde::anzahlGespeichert()
{
    QFETCH(QString, text);
    QFETCH(QString, befund);
    QFETCH(QStringList, verluste);
    QFETCH(QString, wie);
    Projekt *p = Projekt::instanz();
    QString ausWie;
    const int codeWie = konsolenRechnung(wie, &ausWie);
    oeffnen(wie);
    const QString erwartet = p->alsText();
    oeffnen(text);
    const Speicherfrage frage = speicherFrage(*p, p->alsText());
    QVERIFY2(frage.anlass == Speicherfrage::Befunde, qPrintable(p->fehlerListe.join(QLatin1Char('\n'))));
    QVERIFY2(frage.befunde.join(QLatin1Char('\n')).contains(befund), qPrintable(frage.befunde.join(QLatin1Char('\n'))));
    QVERIFY2(frage.verluste == verluste, qPrintable(frage.verluste.join(QLatin1Char('\n'))));
    const QString gespeichert = gespeichertGerechnet(*p);
    QVERIFY2(gespeichert == erwartet, qPrintable(textUnterschied(erwartet, gespeichert)));
    QString aus;
    QCOMPARE(konsolenRechnung(gespeichert, &aus), codeWie);
    QCOMPARE(aus, ausWie);
    oeffnen(gespeichert);
    QVERIFY(speicherFrage(*p, p->alsText()).anlass == Speicherfrage::Keiner);
}

QTEST_GUILESS_MAIN(TstSpeicherrunde)
#include "tst_speicherrunde.moc"
