// Das Projekt und seine Datei (*.zef)
#include <QtTest>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"
#include "testumgebung.h"
#include "kern/textdatei.h"
#include "ofenrechnung/berechnungfst.h"

namespace {

const QStringList oberAbschnitte = {
    "Projekt", "Umgebung", "Norm", "Feuerst", "WE", "WKOHGR1", "WKOHGR2", "WKOHK", "Grundofen",
    "OFKA", "Backofen", "Herd", "Grundofen15544", "VS0", "VS1", "VS2", "VS3", "VS4", "Schornstein",
    "SCH0", "SCH1", "SCH2", "SCH3", "SCH4", "SchEinsatzrohr", "SCHER0", "SCHER1", "SCHER2",
    "SCHER3", "SCHER4", "Luftleitung", "NLV", "AnbauWand", "RSA", "Luftverbund", "KonfErkl",
    "Nachheizflaeche", "LASSenkrecht", "LASWaagerecht", "TAFData", "BImsSchV"};

// Die Folge der Abschnitte einer Projektdatei (nur die obersten Marken).
QStringList abschnittFolge(const QString &text)
{
    QStringList folge;
    for (const QString &zeile : text.split('\n')) {
        if (zeile.startsWith('<') && zeile.endsWith('>') && !zeile.startsWith("</")) {
            const QString name = zeile.mid(1, zeile.size() - 2);
            if (oberAbschnitte.contains(name))
                folge << name;
        }
    }
    return folge;
}

QString kopf(const QString &zeilen)
{
    return "<Projekt>\n" + zeilen + "</Projekt>\n";
}

// Die Schluesseltabelle einer Projektdatei: "Pfad|Schluessel" -> Wert. Der
// Pfad nennt die Bloecke von aussen nach innen, ein Block, der im selben
// Block mehrmals vorkommt, mit seiner Nummer ("Luftverbund/VLRaum#2/ZusFst1").
// Eine Zeile ohne "=" zaehlt mit ihrem ganzen Text als Schluessel, ein
// Schluessel, der im selben Block wiederkehrt, mit "#n".
QMap<QString, QString> schluesselTabelle(const QString &text)
{
    QMap<QString, QString> tabelle;
    QStringList pfad;
    QList<QMap<QString, int>> gezaehlt{{}};
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        const bool marke = zeile.size() >= 3 && zeile.startsWith(QLatin1Char('<')) && zeile.endsWith(QLatin1Char('>'))
                           && !zeile.contains(QLatin1Char('='));
        if (marke && zeile.at(1) == QLatin1Char('/')) {
            if (!pfad.isEmpty()) {
                pfad.removeLast();
                gezaehlt.removeLast();
            }
            continue;
        }
        if (marke) {
            const QString name = zeile.mid(1, zeile.size() - 2);
            const int n = gezaehlt.last()[name]++;
            pfad << (n == 0 ? name : name + QLatin1Char('#') + QString::number(n));
            gezaehlt.append(QMap<QString, int>());
            continue;
        }
        if (pfad.isEmpty() || zeile.isEmpty())
            continue;
        const int gleich = zeile.indexOf(QLatin1Char('='));
        const QString schluessel = gleich < 0 ? zeile : zeile.left(gleich);
        const QString wert = gleich < 0 ? QString() : zeile.mid(gleich + 1);
        const int n = gezaehlt.last()[QLatin1Char('=') + schluessel]++;
        tabelle.insert(pfad.join(QLatin1Char('/')) + QLatin1Char('|') + schluessel
                           + (n == 0 ? QString() : QLatin1Char('#') + QString::number(n)),
                       wert);
    }
    return tabelle;
}

// Die Eintraege eines obersten Abschnitts
QMap<QString, QString> abschnittTabelle(const QMap<QString, QString> &tabelle, const QString &abschnitt)
{
    QMap<QString, QString> teil;
    for (auto it = tabelle.cbegin(); it != tabelle.cend(); ++it) {
        if (it.key().startsWith(abschnitt + QLatin1Char('|')) || it.key().startsWith(abschnitt + QLatin1Char('/'))
            || it.key().startsWith(abschnitt + QLatin1Char('#')))
            teil.insert(it.key(), it.value());
    }
    return teil;
}

// Was in soll und ist verschieden ist, je Schluessel eine Zeile
QStringList unterschiede(const QMap<QString, QString> &soll, const QMap<QString, QString> &ist)
{
    QStringList liste;
    for (auto it = soll.cbegin(); it != soll.cend(); ++it) {
        if (!ist.contains(it.key()))
            liste << QStringLiteral("fehlt %1 (%2)").arg(it.key(), it.value());
        else if (ist.value(it.key()) != it.value())
            liste << QStringLiteral("%1: %2 statt %3").arg(it.key(), ist.value(it.key()), it.value());
    }
    for (auto it = ist.cbegin(); it != ist.cend(); ++it) {
        if (!soll.contains(it.key()))
            liste << QStringLiteral("neu %1=%2").arg(it.key(), it.value());
    }
    return liste;
}

// Die Abschnitte, die nur eine Projektart schreibt
const QStringList abschnitteEinerArt = {"WKOHGR1", "WKOHGR2", "WKOHK", "Grundofen", "OFKA",
                                        "Backofen", "Herd", "Grundofen15544"};

} // namespace

class TstProjekt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void neuesProjekt();
    void neuesProjektAbschnittsfolge();
    void hinUndZurueck();
    void tafDatenBleibtEinBlock();
    void tafDatenHaeltKeinenAbschnitt_data();
    void tafDatenHaeltKeinenAbschnitt();
    void abschnittszahlenBegrenzt_data();
    void abschnittszahlenBegrenzt();
    void nurBenutzteAbschnitteGelesen();
    void versionsregel_data();
    void versionsregel();
    void fehlendeKopfschluessel();
    void bemerkungenMehrzeilig();
    void zeilenumbruchInKopftextZerreisstDateiNicht();
    void andereSchreibweiseDerMarken();
    void crlfWieLf();
    void crlfBeispielOeffnenUndSpeichern_data();
    void crlfBeispielOeffnenUndSpeichern();
    void geaendert();
    void kopieUnabhaengig();
    void raumluftabhaengig_data();
    void raumluftabhaengig();
    void pfadVerbinden_data();
    void pfadVerbinden();
    void speichernUndOeffnen();
    void speichernMisslingtLaesstAlteDatei();
    void oeffnenFalschesFormat();
    void oeffnenMitByteOrderMark_data();
    void oeffnenMitByteOrderMark();
    void alteZuluftleitung();
    void zuluftleitungAb408();
    void verlegteZuluftleitungBleibt();
    void lesenAendertDasOffeneProjektNicht();
    void heizkammerOhneKanalblock();
    void texteMitUmbruchUndMarken_data();
    void texteMitUmbruchUndMarken();
    void kennungenBegrenzt();
    void nebenluftOrtUnbekannt_data();
    void nebenluftOrtUnbekannt();
    void meldungenJeArtBegrenzt_data();
    void meldungenJeArtBegrenzt();
    void jederAbschnittHinUndZurueck_data();
    void jederAbschnittHinUndZurueck();
    void jederAbschnittGeschrieben();

private:
    TestUmgebung umgebung;
};

void TstProjekt::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->StandartGeoHoehe = 410.0;
}

void TstProjekt::neuesProjekt()
{
    Projekt p;
    QCOMPARE(p.typ, 2);
    QCOMPARE(p.anzVSAbsch, 1);
    QCOMPARE(p.anzSchAbsch, 1);
    QCOMPARE(p.vsAbschnitte.size(), 5);
    QCOMPARE(p.schAbschnitte.size(), 7);
    QCOMPARE(p.erAbschnitteRechnung.size(), 7);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(p.vsAbschnitte.at(i).nummer, i);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(p.schAbschnitte.at(i).nummer, i);
    QCOMPARE(p.HosenWinkelIndex, 2);
    QVERIFY(p.StandortGleichWohnsitz);
    QCOMPARE(p.TROLVersion, 1);
    QCOMPARE(p.trolVersionText(), QString("TROL 04/2010"));
    QCOMPARE(p.Datum, QDate::currentDate().toString("dd.MM.yyyy"));
    QVERIFY(p.Bezeichnung.isEmpty() && p.Bauherr.isEmpty() && p.Bemerkungen.isEmpty());
    // Die Hoehe des Standorts kommt aus den Einstellungen
    QCOMPARE(p.umgebung.GeoHoehe, 410.0);
    // Luft-Abgas-Schacht: senkrecht quadratisch in Betonformstuecken
    QCOMPARE(p.lasSenkrecht.art, int(Leitung::ArtLASSenkrecht));
    QCOMPARE(p.lasSenkrecht.Form, 1);
    QCOMPARE(p.lasSenkrecht.Rauhigkeit, 7);
    QCOMPARE(p.lasWaagerecht.art, int(Leitung::ArtLASWaagerecht));
}

void TstProjekt::neuesProjektAbschnittsfolge()
{
    Projekt p;
    const QString text = p.alsText();
    QVERIFY(text.startsWith("<Projekt>\n"));
    const QStringList erwartet = {"Projekt", "Umgebung", "Norm", "Feuerst", "WE", "VS0",
                                  "Schornstein", "SCH0", "Luftleitung", "Luftverbund",
                                  "KonfErkl", "Nachheizflaeche", "LASSenkrecht",
                                  "LASWaagerecht", "TAFData", "BImsSchV"};
    QCOMPARE(abschnittFolge(text), erwartet);
    QVERIFY(!text.contains("TROLVersion="));
    QVERIFY(text.contains("<TAFData>\n</TAFData>\n"));
    QVERIFY(text.contains("ProgramVersion=5.59\n"));
    QVERIFY(!text.contains('\r'));
}

void TstProjekt::hinUndZurueck()
{
    Projekt p;
    p.typ = Projekt::TypOffenerKamin;
    p.anzVSAbsch = 2;
    p.anzSchAbsch = 3;
    p.vorhandenNLV = 1;
    p.TROLVersion = 0;
    p.Bezeichnung = "Kachelofen Müller";
    p.Bauherr = "Familie Groß";
    p.StandortGleichWohnsitz = false;
    p.StrasseWohnsitz = "Weg 1";
    p.optAbmMax = 0.25;
    p.tafDaten = "AAHoehe=7.5";
    p.schornstein.Bauart = 1;
    p.schEinsatzrohr.alleGleich = false;
    const QString text = p.alsText();
    QVERIFY(text.contains("TROLVersion=0\n"));
    QCOMPARE(abschnittFolge(text),
             QStringList({"Projekt", "Umgebung", "Norm", "Feuerst", "OFKA", "VS0", "VS1",
                          "Schornstein", "SCH0", "SCH1", "SCH2", "SchEinsatzrohr", "SCHER0",
                          "SCHER1", "SCHER2", "Luftleitung", "NLV", "Luftverbund",
                          "KonfErkl", "Nachheizflaeche", "LASSenkrecht", "LASWaagerecht",
                          "TAFData", "BImsSchV"}));

    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.alsText(), text);
    QCOMPARE(q.Bezeichnung, p.Bezeichnung);
    QCOMPARE(q.version, 559u);
}

void TstProjekt::tafDatenBleibtEinBlock()
{
    Projekt p;
    p.tafDaten = "CheckF90=1\nAAHoehe=7.5";
    QString text = p.alsText();
    for (int runde = 0; runde < 3; ++runde) {
        Projekt q;
        q.lesenText(text);
        text = q.alsText();
    }
    QCOMPARE(text.count("<TAFData>"), 1);
    QCOMPARE(text.count("</TAFData>"), 1);
    QVERIFY(text.contains("<TAFData>\nCheckF90=1\nAAHoehe=7.5\n</TAFData>\n"));
}

void TstProjekt::tafDatenHaeltKeinenAbschnitt_data()
{
    // Eine Datei wird so beschaedigt, dass Marken im Formularblock stehen
    // oder er an falscher Stelle beginnt. Der Block reicht von seiner Marke
    // bis zu seiner Schlussmarke, haelt nach dem Speichern keinen anderen
    // Abschnitt (die Datei wuchs sonst auf das Doppelte, und beim naechsten
    // Lesen gewannen die alten Werte), und sein Inhalt beendet keinen
    // anderen Abschnitt. Eine Marke ohne ihre Schlussmarke (vor der
    // naechsten Marke) nimmt nichts: sie ist ein Fehler der Datei, und was
    // ihr folgt, gehoert nicht den Formulardaten (vertauscht mit "<WE>"
    // nahm sie sonst dessen Zeilen).
    Projekt p;
    p.Bauherr = "Alt";
    p.waermeerzeuger.Tab[0] = 210;
    p.tafDaten = "CheckF90=1\nAAHoehe=7.5";
    const QString gut = p.alsText();
    const QString tafBlock = "<TAFData>\nCheckF90=1\nAAHoehe=7.5\n</TAFData>\n";
    QVERIFY(gut.contains(tafBlock));
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("taf");        // Rumpf nach dem Speichern
    QTest::addColumn<bool>("weGelesen");     // Abgastemperatur 210 aus "<WE>"
    QTest::addColumn<bool>("markeOhneSchluss");   // ein Fehler der Datei, der die Formularmarke nennt
    QTest::newRow("heil") << gut << "CheckF90=1\nAAHoehe=7.5\n" << true << false;
    // Die klein geschriebene schliesst den Block; die eigentliche
    // Schlussmarke steht danach ohne ihren Abschnitt: ein Fehler der Datei
    QTest::newRow("Schlussmarke klein im Block")
        << QString(gut).replace("AAHoehe=7.5\n", "AAHoehe=7.5\n</tafdata>\nCheckX=2\n")
        << "CheckF90=1\nAAHoehe=7.5\n" << true << true;
    QTest::newRow("loses <TAFData> vor <WE>") << QString(gut).replace("<WE>\n", "<TAFData>\n<WE>\n")
                                              << "CheckF90=1\nAAHoehe=7.5\n" << true << true;
    QTest::newRow("<WE> und <TAFData> vertauscht")
        << QString(gut).replace("<WE>\n", "<X>\n").replace("<TAFData>\n", "<WE>\n").replace("<X>\n", "<TAFData>\n")
        << "" << false << true;
    QTest::newRow("Block ohne Schluss") << QString(gut).replace("</TAFData>\n", "") << "" << true << true;
    QTest::newRow("Marken mitten im Wert")
        << QString(gut).replace("AAHoehe=7.5", "AAHoehe=</Projekt><TAFData>7.5</tafdata>")
        << "CheckF90=1\nAAHoehe=</Projekt>7.5</tafdata>\n" << true << false;
    // Eine lose Marke im Kopf nahm den Kopf als Formulardaten: Bauherr,
    // Anschrift und Datum fehlten, und Speichern machte es dauerhaft.
    // Ein ganzer Block mit unbekanntem Namen (wie ihn eine neuere Fassung
    // schreiben mag) wird uebergangen: keine Meldung, und die Werte danach
    // bleiben Formulardaten (vorher fehlte die Schlussmarke, und Speichern
    // liess sie weg)
    QTest::newRow("unbekannter Block darin")
        << QString(gut).replace("<TAFData>\n", "<TAFData>\n<Neu>\nCheckF90=0\n<Tiefer>\nX=1\n</Tiefer>\n</Neu>\n")
        << "CheckF90=1\nAAHoehe=7.5\n" << true << false;
    QTest::newRow("unbekannter Block ohne Schluss")
        << QString(gut).replace("<TAFData>\n", "<TAFData>\n<Neu>\nX=1\n") << "" << true << true;
    QTest::newRow("lose Marke im Kopf") << QString(gut).replace("<Projekt>\n", "<Projekt>\n<TAFData>\n")
                                        << "CheckF90=1\nAAHoehe=7.5\n" << true << true;
}

void TstProjekt::tafDatenHaeltKeinenAbschnitt()
{
    QFETCH(QString, datei);
    QFETCH(QString, taf);
    QFETCH(bool, weGelesen);
    QFETCH(bool, markeOhneSchluss);
    Projekt q;
    q.lesenText(datei);
    QCOMPARE(q.Bauherr, QString("Alt"));
    QCOMPARE(q.waermeerzeuger.Tab[0] == 210, weGelesen);
    bool genannt = false;
    for (const wb::Befund &b : q.befunde())
        genannt = genannt || (!b.formular && b.meldung.contains("»TAFData«") && b.meldung.contains("Schlussmarke"));
    QCOMPARE(genannt, markeOhneSchluss);
    const QString geschrieben = q.alsText();
    QStringList folge = abschnittFolge(geschrieben);
    QCOMPARE(folge.removeDuplicates(), 0);
    QCOMPARE(geschrieben.count("<TAFData>"), 1);
    QCOMPARE(geschrieben.count("</TAFData>"), 1);
    const int a = geschrieben.indexOf("<TAFData>\n") + 10;
    QCOMPARE(geschrieben.mid(a, geschrieben.indexOf("</TAFData>") - a), taf);
    // und so bleibt es
    Projekt r;
    r.lesenText(geschrieben);
    QCOMPARE(r.alsText(), geschrieben);
}

// Die Datensaetze begrenzen die Zahl der Abschnitte. Gespeichert bleibt,
// was die Datei sagt: eine Anzahl, die sie nennt, und nur die Abschnitte,
// die sie auffuehrt (hier keine); fehlt die Anzahl, schreibt das Projekt
// seine. Wieder gelesen gilt dieselbe Begrenzung. Erst eine geaenderte
// Anzahl schreibt ihre Abschnitte; die, die eine gueltige Anzahl der Datei
// nennt und die ihr fehlen, stehen auf Vorgaben, die niemand eingab: sie
// fehlen gespeichert weiter (vsFehlt, schFehlt), bis der Benutzer sie
// eingibt.
void TstProjekt::abschnittszahlenBegrenzt_data()
{
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<int>("vs");
    QTest::addColumn<int>("sch");
    QTest::addColumn<int>("vsFehlt");
    QTest::addColumn<int>("schFehlt");
    QTest::newRow("7 VS werden 5") << "anzVSAbsch=7\nanzSchAbsch=2\n" << 5 << 2 << 0 << 2;
    QTest::newRow("0 SCH wird 1") << "anzVSAbsch=1\nanzSchAbsch=0\n" << 1 << 1 << 1 << 0;
    QTest::newRow("-3 SCH wird 1") << "anzSchAbsch=-3\n" << 0 << 1 << 0 << 0;
    QTest::newRow("0 VS bleibt 0") << "anzVSAbsch=0\nanzSchAbsch=9\n" << 0 << 5 << 0 << 0;
    QTest::newRow("negativ VS wird 0") << "anzVSAbsch=-2\n" << 0 << 1 << 0 << 1;
    QTest::newRow("riesig") << "anzVSAbsch=99999999999\nanzSchAbsch=2147483647\n" << 0 << 5 << 0 << 0;
}

void TstProjekt::abschnittszahlenBegrenzt()
{
    QFETCH(QString, zeilen);
    QFETCH(int, vs);
    QFETCH(int, sch);
    QFETCH(int, vsFehlt);
    QFETCH(int, schFehlt);
    const QRegularExpression vsMarke("^<VS\\d>$", QRegularExpression::MultilineOption);
    const QRegularExpression schMarke("^<SCH\\d>$", QRegularExpression::MultilineOption);
    Projekt p;
    p.lesenText(kopf(zeilen));
    QCOMPARE(p.anzVSAbsch, vs);
    QCOMPARE(p.anzSchAbsch, sch);
    const QString text = p.alsText();
    QCOMPARE(text.count(vsMarke), 0);
    QCOMPARE(text.count(schMarke), 0);
    for (const QString &zeile : zeilen.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(text.contains("\n" + zeile + "\n"), qPrintable(zeile));
    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.anzVSAbsch, vs);
    QCOMPARE(q.anzSchAbsch, sch);
    QCOMPARE(q.alsText(), text);

    q.anzVSAbsch = 3;
    q.anzSchAbsch = 4;
    const QString geaendert = q.alsText();
    QCOMPARE(geaendert.count(vsMarke), 3 - vsFehlt);
    QCOMPARE(geaendert.count(schMarke), 4 - schFehlt);
    QVERIFY(geaendert.contains("\nanzVSAbsch=3\nanzSchAbsch=4\n"));
}

void TstProjekt::nurBenutzteAbschnitteGelesen()
{
    Projekt p;
    p.lesenText(kopf("anzVSAbsch=2\n") + "<VS0>\nLaenge=1.5\n</VS0>\n<VS1>\nLaenge=2.5\n</VS1>\n"
                + "<VS2>\nLaenge=3.5\n</VS2>\n");
    QCOMPARE(p.vsAbschnitte.at(0).Laenge, 1.5);
    QCOMPARE(p.vsAbschnitte.at(1).Laenge, 2.5);
    QCOMPARE(p.vsAbschnitte.at(2).Laenge, VSAbschnitt().Laenge);
    QCOMPARE(p.vsAbschnitte.at(2).nummer, 2);
}

void TstProjekt::versionsregel_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<uint>("version");
    QTest::newRow("fehlt: 4.02") << "Bezeichnung=x\n" << 402u;
    QTest::newRow("leer: 4.02") << "ProgramVersion=\n" << 402u;
    QTest::newRow("unlesbar") << "ProgramVersion=x.y\n" << 0u;
    QTest::newRow("5.59") << "ProgramVersion=5.59\n" << 559u;
    QTest::newRow("5.6") << "ProgramVersion=5.6\n" << 560u;
    QTest::newRow("5") << "ProgramVersion=5\n" << 500u;
    QTest::newRow("laenger bleibt") << "ProgramVersion=5.5.1\n" << 551u;
}

void TstProjekt::versionsregel()
{
    QFETCH(QString, zeile);
    QFETCH(uint, version);
    Projekt p;
    p.lesenText(kopf(zeile));
    QCOMPARE(p.version, version);
}

void TstProjekt::fehlendeKopfschluessel()
{
    Projekt p;
    p.HosenWinkelIndex = 4;
    p.StandortGleichWohnsitz = false;
    p.TROLVersion = 0;
    p.typ = 5;
    p.lesenText(kopf("Bezeichnung=x\n"));
    QCOMPARE(p.HosenWinkelIndex, 2);
    QVERIFY(p.StandortGleichWohnsitz);
    QCOMPARE(p.TROLVersion, 1);
    QCOMPARE(p.typ, 0);   // "AuswahlWE" fehlt: 0
    QCOMPARE(p.anzahlZLL, 2);
    QVERIFY(!p.VSGleichStutzen);
}

void TstProjekt::bemerkungenMehrzeilig()
{
    Projekt p;
    p.Bemerkungen = "Zeile eins\nZeile zwei";
    const QString text = p.alsText();
    QVERIFY(text.contains("Bemerkungen=Zeile eins<br>Zeile zwei\n"));
    Projekt q;
    q.lesenText(text);
    QCOMPARE(q.Bemerkungen, p.Bemerkungen);
}

void TstProjekt::zeilenumbruchInKopftextZerreisstDateiNicht()
{
    Projekt p;
    p.Bauherr = "Meier\nAuswahlWE=5";
    p.Bezeichnung = "Ofen\r\n</Projekt><Umgebung>";
    p.Bemerkungen = "Marke <Umgebung>\nGeoHoehe=9999\n&lt; bleibt, <br> auch";
    p.umgebung.GeoHoehe = 512;
    Projekt q;
    q.lesenText(p.alsText());
    QCOMPARE(q.typ, 2);
    QCOMPARE(q.Bauherr, QString("Meier AuswahlWE=5"));
    QCOMPARE(q.Bezeichnung, QString("Ofen </Projekt><Umgebung>"));
    QCOMPARE(q.Bemerkungen, p.Bemerkungen);
    QCOMPARE(q.umgebung.GeoHoehe, 512.0);
}

void TstProjekt::andereSchreibweiseDerMarken()
{
    // Klein geschriebene Marken werden gefunden, aber nicht entfernt: sie
    // kommen als Zeilen ohne "=" beim Datensatz an und stoeren nicht.
    Projekt p;
    p.lesenText(kopf("anzSchAbsch=1\n") + "<umgebung>\nGeoHoehe=512\n</umgebung>\n");
    QCOMPARE(p.umgebung.GeoHoehe, 512.0);
}

void TstProjekt::crlfWieLf()
{
    Projekt p;
    p.Bezeichnung = "Haus";
    p.anzVSAbsch = 2;
    const QString lf = p.alsText();
    QByteArray crlf = lf.toLatin1();
    crlf.replace("\n", "\r\n");
    const QString pfad = umgebung.pfad(QStringLiteral("crlf_haus.zef"));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(crlf), crlf.size());
    }
    Projekt q;
    QString fehler;
    QVERIFY2(q.oeffnen(pfad, &fehler), qPrintable(fehler));
    QCOMPARE(q.alsText(), lf);
}

// Ein Beispiel mit Windows-Zeilenenden, wie es der Anwender oeffnet
// (Projekt::oeffnen, nicht lesen), und wieder gespeichert: Byte fuer Byte
// die Datei mit "\n".
void TstProjekt::crlfBeispielOeffnenUndSpeichern_data()
{
    QTest::addColumn<QString>("name");
    const QStringList dateien = QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({"*.zef"}, QDir::Files, QDir::Name);
    QVERIFY(dateien.size() >= 4);
    for (const QString &name : dateien)
        QTest::newRow(qPrintable(name)) << name;
}

void TstProjekt::crlfBeispielOeffnenUndSpeichern()
{
    QFETCH(QString, name);
    QFile lfDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + name);
    QVERIFY(lfDatei.open(QIODevice::ReadOnly));
    const QByteArray lf = lfDatei.readAll();
    QVERIFY(!lf.contains('\r'));
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    const QString crlfPfad = umgebung.pfad(QStringLiteral("crlf_") + name);
    {
        QFile f(crlfPfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(crlf), crlf.size());
    }

    Projekt p;
    QString fehler;
    QVERIFY2(p.oeffnen(crlfPfad, &fehler), qPrintable(fehler));
    const QString gespeichertPfad = umgebung.pfad(QStringLiteral("gespeichert_") + name);
    QVERIFY2(p.speichern(gespeichertPfad, &fehler), qPrintable(fehler));
    QFile g(gespeichertPfad);
    QVERIFY(g.open(QIODevice::ReadOnly));
    const QByteArray gespeichert = g.readAll();

    // Die erste abweichende Zeile nennen (ein "\r" sichtbar), nicht zwei
    // ganze Dateien
    const QList<QByteArray> soll = lf.split('\n');
    const QList<QByteArray> ist = gespeichert.split('\n');
    const auto zeile = [](const QByteArray &z) { return QString::fromLatin1(z).replace('\r', QLatin1String("\\r")); };
    for (int i = 0; i < qMin(soll.size(), ist.size()); ++i)
        QVERIFY2(ist.at(i) == soll.at(i),
                 qPrintable(QStringLiteral("Zeile %1 nach Oeffnen mit CR/LF und Speichern: \"%2\", in der Datei: \"%3\"")
                                .arg(i + 1)
                                .arg(zeile(ist.at(i)), zeile(soll.at(i)))));
    QCOMPARE(ist.size(), soll.size());
}

void TstProjekt::geaendert()
{
    Projekt p;
    const QString gespeichert = p.alsText();
    QVERIFY(!p.istGeaendert(gespeichert));
    p.fehlerListe << "Druckbedingung nicht erfüllt";
    QVERIFY(!p.istGeaendert(gespeichert));
    p.Bemerkungen = "x";
    QVERIFY(p.istGeaendert(gespeichert));
}

void TstProjekt::kopieUnabhaengig()
{
    Projekt p;
    p.Bezeichnung = "Original";
    p.vsAbschnitte[0].Laenge = 1.25;
    const QString vorher = p.alsText();

    Projekt kopie;
    kopie = p;
    QCOMPARE(kopie.alsText(), vorher);
    kopie.vsAbschnitte[0].Laenge = 9;
    kopie.Bezeichnung = "Kopie";
    QCOMPARE(p.alsText(), vorher);

    p = kopie;
    p = Projekt(p);
    QCOMPARE(p.Bezeichnung, QString("Kopie"));
}

void TstProjekt::raumluftabhaengig_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<int>("luftKategorie");
    QTest::addColumn<bool>("zuluftleitung");
    QTest::addColumn<bool>("erwartet");
    QTest::newRow("Einsatzrohr, Kategorie 0, keine Leitung") << 1 << 0 << false << true;
    QTest::newRow("LAS-Bauart 4") << 4 << 0 << false << false;
    QTest::newRow("Zuluftleitung") << 0 << 0 << true << false;
    QTest::newRow("Kategorie 1") << 0 << 1 << false << false;
}

void TstProjekt::raumluftabhaengig()
{
    QFETCH(int, bauart);
    QFETCH(int, luftKategorie);
    QFETCH(bool, zuluftleitung);
    QFETCH(bool, erwartet);
    Projekt p;
    p.schornstein.Bauart = bauart;
    p.umgebung.LuftKategorie = luftKategorie;
    p.luftleitung.Vorhanden = zuluftleitung;
    QCOMPARE(p.raumluftabhaengig(), erwartet);
}

void TstProjekt::pfadVerbinden_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("leer") << "" << "a.html" << "a.html";
    QTest::newRow("Ordner") << "aus" << "a.html" << "aus/a.html";
    QTest::newRow("Schraegstrich bleibt") << "aus/" << "a.html" << "aus//a.html";
}

void TstProjekt::pfadVerbinden()
{
    QFETCH(QString, ordner);
    QFETCH(QString, name);
    QFETCH(QString, erwartet);
    QCOMPARE(::pfadVerbinden(ordner, name), erwartet);
}

void TstProjekt::speichernUndOeffnen()
{
    Projekt p;
    p.Bezeichnung = "Wohnhaus Süd";
    const QString pfad = umgebung.pfad("wohnhaus.zef");
    QString fehler;
    QVERIFY2(p.speichern(pfad, &fehler), qPrintable(fehler));
    // Windows-1252: das "ü" ist ein Byte
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Bezeichnung=Wohnhaus S\xfc" "d\n"));
    Projekt q;
    QVERIFY(q.oeffnen(pfad, &fehler));
    QCOMPARE(q.Bezeichnung, p.Bezeichnung);
    QCOMPARE(q.alsText(), p.alsText());
}

void TstProjekt::speichernMisslingtLaesstAlteDatei()
{
    const QString ordner = umgebung.pfad("schreibgeschuetzt");
    QVERIFY(QDir().mkpath(ordner));
    const QString pfad = ordner + "/alt.zef";
    QVERIFY(schreibeTextDatei(pfad, "<Projekt>\nBezeichnung=alt\n</Projekt>\n"));
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner);
    Projekt p;
    p.Bezeichnung = "neu";
    QString fehler;
    const bool ok = p.speichern(pfad, &fehler);
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ok) {   // als root ist der Ordner trotzdem beschreibbar
        QVERIFY(fehler.contains("konnte nicht gespeichert werden"));
        QCOMPARE(leseTextDatei(pfad), QString("<Projekt>\nBezeichnung=alt\n</Projekt>\n"));
    }

    // Auch als root: ein fehlender Ordner wird gemeldet, nicht als Erfolg
    // verbucht, und nichts wird angelegt.
    QVERIFY(!p.speichern(umgebung.pfad("gibtsnicht/x.zef"), &fehler));
    QVERIFY(!QFileInfo::exists(umgebung.pfad("gibtsnicht")));
}

void TstProjekt::oeffnenFalschesFormat()
{
    const QString pfad = umgebung.pfad("falsch.zef");
    QVERIFY(schreibeTextDatei(pfad, "Hallo\n<Projekt>\n</Projekt>\n"));
    Projekt p;
    p.Bezeichnung = "bleibt";
    QString fehler;
    QVERIFY(!p.oeffnen(pfad, &fehler));
    QCOMPARE(fehler, QString("Datei %1 hat ein falsches Format!").arg(pfad));
    QCOMPARE(p.Bezeichnung, QString("bleibt"));
    QVERIFY(!p.oeffnen(umgebung.pfad("fehlt.zef"), &fehler));
}

void TstProjekt::oeffnenMitByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("ohne");
    QTest::addColumn<QByteArray>("mit");   // dieselbe Datei mit Byte-Order-Mark
    QFile herd(QStringLiteral(ZEFROL_EXAMPLES_DIR "/herd.zef"));
    QVERIFY(herd.open(QIODevice::ReadOnly));
    const QByteArray beispiel = herd.readAll();
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("Beispiel") << beispiel << bom + beispiel;
    // Wie viele Windows-Editoren speichern: dazu CR/LF. Die Raeume des
    // Warmluftofens behielten ein "\r" im Namen, wo es bliebe.
    QFile warmluft(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"));
    QVERIFY(warmluft.open(QIODevice::ReadOnly));
    const QByteArray lf = warmluft.readAll();
    QVERIFY(!lf.contains('\r'));
    QTest::newRow("Warmluftofen, CR/LF") << lf << bom + QByteArray(lf).replace("\n", "\r\n");
    // Der Rest als UTF-8 (wie der Editor ihn schrieb), sonst Windows-1252
    const QByteArray kopf("<Projekt>\nBauherr=M\xFCller\n</Projekt>\n");
    QTest::newRow("UTF-8") << kopf << bom + QByteArray("<Projekt>\nBauherr=M\xC3\xBCller\n</Projekt>\n");
    QTest::newRow("Windows-1252") << kopf << bom + kopf;
}

void TstProjekt::oeffnenMitByteOrderMark()
{
    QFETCH(QByteArray, ohne);
    QFETCH(QByteArray, mit);
    auto oeffnen = [this](const QByteArray &inhalt, Projekt &p) {
        const QString pfad = umgebung.pfad("bom.zef");
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
            return false;
        f.close();
        QString fehler;
        return p.oeffnen(pfad, &fehler);
    };
    Projekt a, b;
    QVERIFY(oeffnen(ohne, a));
    QVERIFY(oeffnen(mit, b));
    QCOMPARE(b.alsText(), a.alsText());
    QCOMPARE(b.befunde().size(), a.befunde().size());

    // Dieselben Zahlen (oder dieselben Fehler), wie nach dem Oeffnen gerechnet
    const auto zahlen = [](Projekt &p) {
        const Meldung::Stille still;
        p.vorgabenErgaenzen();
        BerechnungFST fst;
        Berechnung13384 rechnung(fst);
        rechnung.berechnen(0, p);
        const Schornstein &s = p.schornstein;
        return p.fehlerListe.join(QLatin1Char('\n'))
               + QStringLiteral("|%1|%2|%3").arg(s.PZMinusPZe).arg(s.PZMinusPB).arg(s.TiobMinusTg);
    };
    QCOMPARE(zahlen(b), zahlen(a));

    // Gespeichert wird die gewoehnliche Form: ohne Byte-Order-Mark, LF
    const auto gespeichert = [this](Projekt &p) {
        const QString pfad = umgebung.pfad("gespeichert.zef");
        QFile f(pfad);
        return p.speichern(pfad) && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray normal = gespeichert(a);
    QVERIFY(!normal.isEmpty() && !normal.contains('\r') && normal.startsWith("<Projekt>\n"));
    QCOMPARE(gespeichert(b), normal);
}

void TstProjekt::alteZuluftleitung()
{
    // Datei der Version 4.02: die Zuluftleitung steht im Kopf, die Abschnitte
    // in "<Zuluftltg>" und "<Zuluftltg1>"
    Projekt p;
    p.lesenText(kopf("ProgramVersion=4.02\nvorhandenZLL=2\nartZLL=1\n")
                + "<Zuluftltg>\nLaenge=3\n</Zuluftltg>\n<Zuluftltg1>\nLaenge=4.5\n</Zuluftltg1>\n"
                + "<Luftleitung>\n<ZLGlobal>\nVorhanden=0\n</ZLGlobal>\n</Luftleitung>\n");
    QVERIFY(p.luftleitung.Vorhanden);
    QCOMPARE(p.luftleitung.Art, 1);
    QCOMPARE(p.luftleitung.AnzahlAbschnitte, 2);
    QCOMPARE(p.luftleitung.AnzahlKanaele, 2);
    QCOMPARE(p.luftleitung.abschnitt(0).Laenge, 3.0);
    QCOMPARE(p.luftleitung.abschnitt(1).Laenge, 4.5);

    // Parallele Kanaele: jeder Abschnitt uebernimmt die Kanalzahl
    Projekt q;
    q.lesenText(kopf("vorhandenZLL=1\nartZLL=2\nanzahlZLL=3\n") + "<Zuluftltg>\nLaenge=2\n</Zuluftltg>\n");
    QCOMPARE(q.luftleitung.abschnitt(0).AnzahlKanaele, 3);

    // Keine Leitung im Kopf: keine Leitung
    Projekt r;
    r.lesenText(kopf("ProgramVersion=4.07\n") + "<Zuluftltg>\nLaenge=2\n</Zuluftltg>\n");
    QVERIFY(!r.luftleitung.Vorhanden);
}

void TstProjekt::zuluftleitungAb408()
{
    Projekt p;
    p.luftleitung.Vorhanden = true;
    p.luftleitung.abschnitt(0).Laenge = 6;
    const QString text = p.alsText();
    Projekt q;
    q.lesenText(text);
    QVERIFY(q.luftleitung.Vorhanden);
    QCOMPARE(q.luftleitung.abschnitt(0).Laenge, 6.0);

    // Ab 4.08 gelten die alten Kopfschluessel nicht mehr
    QString mitAlt = text;
    mitAlt.replace("ProgramVersion=5.59", "ProgramVersion=4.08\nvorhandenZLL=0");
    Projekt r;
    r.lesenText(mitAlt);
    QVERIFY(r.luftleitung.Vorhanden);
}

void TstProjekt::verlegteZuluftleitungBleibt()
{
    // Vor 4.06 gehoerte die Zuluftleitung dem Projekt; sie wandert in den
    // Aufstellraum des Verbunds. Nach Speichern und Wiederoeffnen ist sie noch da.
    const QString alt = kopf("ProgramVersion=4.05\nvorhandenZLL=1\nartZLL=0\n")
                        + "<Zuluftltg>\nLaenge=3\nSeite1=0.12\n</Zuluftltg>\n"
                        + "<Luftverbund>\n<VLRaum>\nBezeichnung=Aufstellraum\nVolumen=40\n</VLRaum>\n</Luftverbund>\n";
    Projekt p;
    p.lesenText(alt);
    QVERIFY(!p.luftleitung.Vorhanden);
    VLRaum *raum = p.luftverbund.wurzel();
    QCOMPARE(raum->Zuluft, 1);
    QCOMPARE(raum->luftleitung.abschnitt(0).Laenge, 3.0);

    const QString pfad = umgebung.pfad("verlegt.zef");
    QVERIFY(p.speichern(pfad));
    Projekt q;
    QVERIFY(q.oeffnen(pfad));
    QCOMPARE(q.luftverbund.wurzel()->Zuluft, 1);
    QVERIFY(q.luftverbund.wurzel()->luftleitung.Vorhanden);
    QCOMPARE(q.luftverbund.wurzel()->luftleitung.abschnitt(0).Laenge, 3.0);
    QCOMPARE(q.luftverbund.wurzel()->luftleitung.abschnitt(0).Seite1, 0.12);
}

void TstProjekt::lesenAendertDasOffeneProjektNicht()
{
    // Der alte Schluessel "Zulufttemperatur" in Leitungen, Verbundraeumen und
    // Heizkammern: eine Vorschau oder ein Import liest in ein zweites Projekt
    // und laesst das offene unberuehrt.
    Projekt *offen = Projekt::instanz();
    offen->zuruecksetzen();
    offen->umgebung.Zulufttemperatur = 7.0;
    const QString text = kopf("ProgramVersion=5.59\n")
        + "<Luftleitung>\n<ZLGlobal>\nVorhanden=1\nArt=0\n</ZLGlobal>\n<ZLAbschnitt>\nLaenge=2\nZulufttemperatur=-12\n</ZLAbschnitt>\n</Luftleitung>\n"
        + "<Luftverbund>\n<VLRaum>\nBezeichnung=Aufstellraum\nVolumen=40\nZuluft=1\n<VLZuluftLeitung>\n<ZLGlobal>\nVorhanden=1\n</ZLGlobal>\n<ZLAbschnitt>\nLaenge=1\nZulufttemperatur=-13\n</ZLAbschnitt>\n</VLZuluftLeitung>\n</VLRaum>\n</Luftverbund>\n";
    Projekt zweites;
    zweites.lesenText(text);
    QCOMPARE(offen->umgebung.Zulufttemperatur, 7.0);
    // Die Leitung des Projekts liefert den Wert an dessen eigene Umgebung.
    QCOMPARE(zweites.umgebung.Zulufttemperatur, -12.0);
}

void TstProjekt::heizkammerOhneKanalblock()
{
    // Ein Raum der Heizkammer ohne "<WKORaumLeitung>": leerer Kanal, nicht
    // der eines neuen Raums (0,2 m, ein Widerstand).
    WKORaum r;
    r.lesen(QStringLiteral("<WKORaum>\nBezeichnung=Wohnen\nQBedarf=2\n</WKORaum>\n"));
    QCOMPARE(r.Bezeichnung, QStringLiteral("Wohnen"));
    QCOMPARE(r.RaumLeitung.Seite1, 0.0);
    QCOMPARE(r.RaumLeitung.Laenge, 0.0);
    QCOMPARE(r.RaumLeitung.einzelWiderstaende.size(), 0);
}

void TstProjekt::texteMitUmbruchUndMarken_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Umbruch mit Schluessel") << QStringLiteral("Haube\nBauart=1");
    QTest::newRow("schliessende Marke") << QStringLiteral("</Projekt>");
    QTest::newRow("Marke eines Abschnitts") << QStringLiteral("<Schornstein>x</SCH0>");
}

void TstProjekt::texteMitUmbruchUndMarken()
{
    // Texte von Schornstein, Einsatzrohr, Grundofen und offenem Kamin
    // zerreissen die Datei nicht und kommen gleich zurueck.
    QFETCH(QString, text);
    const QString einzeilig = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto gleich = [&](const QString &zurueck) { return zurueck == text || zurueck == einzeilig; };
    auto hinUndZurueck = [](Projekt &p, Projekt &q) {
        q.lesenText(p.alsText());
        Projekt r;
        r.lesenText(q.alsText());
        return r.alsText() == q.alsText();
    };

    Projekt p;
    p.Bezeichnung = QStringLiteral("Anlage");
    p.typ = Projekt::TypGrundofen;
    p.schornstein.Bauart = Schornstein::BauartEinsatzrohr;
    p.schornstein.MZetaBez = text;
    QVERIFY(!p.schEinsatzrohr.abschnitte.isEmpty());
    p.schEinsatzrohr.abschnitte[0].Hersteller = text;
    p.schEinsatzrohr.abschnitte[0].Typ = text;
    p.grundofen.feuerraumIndustrie.FRHersteller = text;
    Projekt q;
    QVERIFY(hinUndZurueck(p, q));
    QCOMPARE(q.Bezeichnung, QStringLiteral("Anlage"));
    QCOMPARE(q.typ, int(Projekt::TypGrundofen));
    QCOMPARE(q.schornstein.Bauart, int(Schornstein::BauartEinsatzrohr));
    QVERIFY2(gleich(q.schornstein.MZetaBez), qPrintable(q.schornstein.MZetaBez));
    QVERIFY(gleich(q.schEinsatzrohr.abschnitte.value(0).Hersteller));
    QVERIFY(gleich(q.schEinsatzrohr.abschnitte.value(0).Typ));
    QVERIFY(gleich(q.grundofen.feuerraumIndustrie.FRHersteller));

    Projekt k;
    k.Bezeichnung = QStringLiteral("Kamin");
    k.typ = Projekt::TypOffenerKamin;
    k.offenerKamin.Hersteller = text;
    Projekt l;
    QVERIFY(hinUndZurueck(k, l));
    QCOMPARE(l.Bezeichnung, QStringLiteral("Kamin"));
    QVERIFY2(gleich(l.offenerKamin.Hersteller), qPrintable(l.offenerKamin.Hersteller));
}

void TstProjekt::kennungenBegrenzt()
{
    // Von Hand verdorbene Kennungen: jede auf ihre Tabelle begrenzt
    Projekt p;
    p.lesenText(kopf("ProgramVersion=5.59\nvorhandenNLV=7\nTROLVersion=9\n")
                + "<VS0>\nUebergang=7\n</VS0>\n"
                + "<Nachheizflaeche>\nBauart=5\nAnteilWabOberflaeche=-1\nAbstandZurVerkleidung=12\n</Nachheizflaeche>\n");
    QCOMPARE(p.vorhandenNLV, 0);
    QCOMPARE(p.TROLVersion, 1);
    QCOMPARE(p.vsAbschnitte[0].Uebergang, 0);
    QVERIFY(p.nachheizflaeche.Bauart >= 0 && p.nachheizflaeche.Bauart <= 2);
    QVERIFY(p.nachheizflaeche.AnteilWabOberflaeche >= 0 && p.nachheizflaeche.AnteilWabOberflaeche <= 2);
    QVERIFY(p.nachheizflaeche.AbstandZurVerkleidung >= 0 && p.nachheizflaeche.AbstandZurVerkleidung <= 7);
}

void TstProjekt::nebenluftOrtUnbekannt_data()
{
    QTest::addColumn<QString>("ort");
    QTest::addColumn<int>("vorhandenImAbschnitt");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("7, vorhanden") << "7" << 1 << 1;
    QTest::newRow("-3, vorhanden") << "-3" << 1 << 1;
    QTest::newRow("7, nicht vorhanden") << "7" << 0 << 0;
    QTest::newRow("0, vorhanden") << "0" << 1 << 0;   // "keine" bleibt keine
    QTest::newRow("2, vorhanden") << "2" << 1 << 2;
}

// Ein Ort der Nebenluftvorrichtung ausserhalb der Tabelle: Kopf und
// Abschnitt sagen danach dasselbe, und das erste Lesen gibt schon, was jedes
// weitere gibt.
void TstProjekt::nebenluftOrtUnbekannt()
{
    QFETCH(QString, ort);
    QFETCH(int, vorhandenImAbschnitt);
    QFETCH(int, erwartet);
    Projekt p;
    p.lesenText(kopf("ProgramVersion=5.59\nAuswahlWE=2\nanzVSAbsch=1\nvorhandenNLV=" + ort + "\n")
                + QStringLiteral("<NLV>\nVorhanden=%1\nGruppe=2\nPos=0\n</NLV>\n").arg(vorhandenImAbschnitt));
    QCOMPARE(p.vorhandenNLV, erwartet);
    QCOMPARE(p.nebenluftvorrichtung.Vorhanden, erwartet > 0);
    if (erwartet > 0)
        QCOMPARE(p.nebenluftvorrichtung.Gruppe, 2);
    const QString erstes = p.alsText();
    QCOMPARE(erstes.contains("<NLV>"), erwartet > 0);
    Projekt q;
    q.lesenText(erstes);
    QCOMPARE(q.vorhandenNLV, erwartet);
    QCOMPARE(q.alsText(), erstes);
}

// Die Grenze von 20 Meldungen gilt je Art: 21 einer Art und eine andere -
// die andere bleibt stehen (ob davor, danach oder in einem eigenen
// Eintrag), die 21. der vielen wird zu "… und 1 weitere".
void TstProjekt::meldungenJeArtBegrenzt_data()
{
    QTest::addColumn<QStringList>("eintraege");
    QStringList viele;
    for (int i = 1; i <= 21; ++i)
        viele << QStringLiteral("Der Wert in Zeile %1 fehlt.").arg(i);
    const QString kopf = QStringLiteral("Projekt#6#0");
    const QString andere = QStringLiteral("Der Abschnitt »Norm« hat keine Schlussmarke.");
    QTest::newRow("andere danach") << QStringList{kopf + "\n" + viele.join("\n") + "\n" + andere};
    QTest::newRow("andere davor") << QStringList{kopf + "\n" + andere + "\n" + viele.join("\n")};
    QTest::newRow("andere im eigenen Eintrag")
        << QStringList{kopf + "\n" + viele.join("\n"), QStringLiteral("Normvorgaben#6#0\n") + andere};
}

void TstProjekt::meldungenJeArtBegrenzt()
{
    QFETCH(QStringList, eintraege);
    const QString text = Meldung::begrenzt(eintraege).join("\n");
    QVERIFY2(text.contains("»Norm« hat keine Schlussmarke"), qPrintable(text));
    QVERIFY2(text.contains("Zeile 20 fehlt") && !text.contains("Zeile 21 fehlt"), qPrintable(text));
    QVERIFY2(text.contains("und 1 weitere"), qPrintable(text));
}

// tests/data/alle_abschnitte.zef haelt jeden Abschnitt, den das Programm
// schreibt, mit seinen verschachtelten Bloecken (Heizkammer mit Raeumen,
// Anbauwand mit allen drei Schichtgruppen und Quellprogramm, Einsatzrohr je
// Schornsteinabschnitt, Zuluftleitung aus zwei Abschnitten, Verbundraeume
// mit Zusatzfeuerstaette und eigener Zuluftleitung, Zuege beider Verfahren,
// Formulardaten). Die Werte liegen neben den Vorgaben eines neuen Projekts,
// wo es eine andere gibt, damit ein Schluessel, den Lesen oder Schreiben
// verliert, als andere Zahl auffaellt. Die Datei selbst steht fuer die
// Projektart 0; jede Zeile setzt eine andere und schreibt, was dazugehoert.
void TstProjekt::jederAbschnittHinUndZurueck_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("eigene");   // Abschnitte nur dieser Art
    QTest::newRow("Warmluftofen") << int(Projekt::TypWarmluftofen) << QStringList{"WKOHGR1", "WKOHGR2", "WKOHK"};
    QTest::newRow("Grundofen TR OL") << int(Projekt::TypGrundofen) << QStringList{"Grundofen"};
    QTest::newRow("Geraet aus der Datenbank") << int(Projekt::TypDatenbank) << QStringList();
    QTest::newRow("offener Kamin") << int(Projekt::TypOffenerKamin) << QStringList{"OFKA"};
    QTest::newRow("Backofen") << int(Projekt::TypBackofen) << QStringList{"Backofen"};
    QTest::newRow("Herd") << int(Projekt::TypHerd) << QStringList{"Herd"};
    QTest::newRow("Grundofen DIN EN 15544") << int(Projekt::TypGrundofen15544) << QStringList{"Grundofen15544"};
}

// Gelesen, geschrieben und wieder gelesen: jeder Abschnitt kommt mit jedem
// Schluessel und Wert zurueck, und die Projektart schreibt genau ihre
// Abschnitte und alle gemeinsamen.
void TstProjekt::jederAbschnittHinUndZurueck()
{
    QFETCH(int, typ);
    QFETCH(QStringList, eigene);
    bool ok = false;
    const QString datei = leseTextDatei(testDaten("alle_abschnitte.zef"), &ok);
    QVERIFY(ok);
    QMap<QString, QString> soll = schluesselTabelle(datei);
    QVERIFY(soll.contains("Projekt|AuswahlWE"));
    soll["Projekt|AuswahlWE"] = QString::number(typ);

    QStringList erwarteteAbschnitte;
    for (const QString &name : abschnittFolge(datei)) {
        if (!abschnitteEinerArt.contains(name) || eigene.contains(name))
            erwarteteAbschnitte << name;
    }

    Projekt p;
    p.lesenText(datei);
    p.typ = typ;
    const QString geschrieben = p.alsText();
    // Ein fehlender oder ueberzaehliger Abschnitt mit seinem Namen, dann die Folge
    const QStringList folge = abschnittFolge(geschrieben);
    QStringList fehlt, zuViel;
    for (const QString &name : erwarteteAbschnitte) {
        if (!folge.contains(name))
            fehlt << name;
    }
    for (const QString &name : folge) {
        if (!erwarteteAbschnitte.contains(name))
            zuViel << name;
    }
    QVERIFY2(fehlt.isEmpty() && zuViel.isEmpty(),
             qPrintable("nicht geschrieben: " + fehlt.join(", ") + "; nicht erwartet: " + zuViel.join(", ")));
    QCOMPARE(folge, erwarteteAbschnitte);
    const QMap<QString, QString> ist = schluesselTabelle(geschrieben);
    for (const QString &abschnitt : erwarteteAbschnitte) {
        const QStringList u = unterschiede(abschnittTabelle(soll, abschnitt), abschnittTabelle(ist, abschnitt));
        QVERIFY2(u.isEmpty(), qPrintable(abschnitt + ":\n" + u.mid(0, 20).join('\n')));
    }

    // Und das Geschriebene wieder gelesen gibt dasselbe
    Projekt q;
    q.lesenText(geschrieben);
    const QStringList u = unterschiede(ist, schluesselTabelle(q.alsText()));
    QVERIFY2(u.isEmpty(), qPrintable(u.mid(0, 20).join('\n')));
    QCOMPARE(q.alsText(), geschrieben);
}

// Die Datei haelt jeden Abschnitt, den das Programm kennt (und nur die),
// und jeder Schluessel hat einen anderen Wert als in einem neuen Projekt,
// ausser denen, die den Aufbau der Datei bestimmen (Projektart, Zahl der
// Abschnitte und Bloecke, welche Abschnitte geschrieben werden).
void TstProjekt::jederAbschnittGeschrieben()
{
    bool ok = false;
    const QString datei = leseTextDatei(testDaten("alle_abschnitte.zef"), &ok);
    QVERIFY(ok);
    QStringList erwartet = oberAbschnitte;
    // Verbindungsstueck drei, Schornstein und Einsatzrohr zwei Abschnitte
    for (const QString &ohne : {"VS3", "VS4", "SCH2", "SCH3", "SCH4", "SCHER2", "SCHER3", "SCHER4"})
        erwartet.removeAll(ohne);
    QCOMPARE(abschnittFolge(datei), erwartet);

    const QStringList aufbau = {"Projekt|AuswahlWE", "Projekt|anzVSAbsch", "Projekt|anzSchAbsch",
                                "Projekt|vorhandenNLV", "Projekt|vorhandenRS", "Projekt|ProgramVersion",
                                "Schornstein|Bauart", "SchEinsatzrohr|alleGleich",
                                "Luftleitung/ZLGlobal|AnzahlAbschnitte", "Luftverbund/VLRaum|Zuluft",
                                "WKOHGR1|ZetaAnzahl", "WKOHGR2|ZetaAnzahl", "WKOHK/WKORaum/WKORaumLeitung|ZetaAnzahl"};
    const QMap<QString, QString> soll = schluesselTabelle(datei);
    QStringList wieNeu;
    for (const QString &abschnitt : erwartet) {
        Projekt neu;
        const int art = abschnitteEinerArt.indexOf(abschnitt);
        neu.typ = art < 0 ? Projekt::TypWarmluftofen : QList<int>{0, 0, 0, 1, 3, 4, 5, 6}.at(art);
        neu.anzVSAbsch = 3;
        neu.anzSchAbsch = 2;
        neu.vorhandenNLV = 1;
        neu.vorhandenRS = true;
        neu.anbauWandVorhanden = 1;
        neu.schornstein.Bauart = Schornstein::BauartEinsatzrohr;
        neu.schEinsatzrohr.alleGleich = false;
        const QMap<QString, QString> vorgabe = schluesselTabelle(neu.alsText());
        const QMap<QString, QString> hier = abschnittTabelle(soll, abschnitt);
        for (auto it = hier.cbegin(); it != hier.cend(); ++it) {
            if (vorgabe.contains(it.key()) && vorgabe.value(it.key()) == it.value() && !aufbau.contains(it.key()))
                wieNeu << it.key() + QLatin1Char('=') + it.value();
        }
    }
    QVERIFY2(wieNeu.isEmpty(), qPrintable(wieNeu.join('\n')));
}

QTEST_GUILESS_MAIN(TstProjekt)
#include "tst_projekt.moc"
