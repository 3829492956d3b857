// Hilfeseiten: jede Seite, die das Programm oeffnet, liegt im Hilfeordner
// (mit ihrem Anker), und jeder Verweis zwischen den Seiten fuehrt auf eine
// vorhandene Seite und einen vorhandenen Anker.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "testumgebung.h"

// Tests the help folder from two sides. The data-driven pair goes from a fixed list of names to
// the files, so a missing page or anchor fails its own row. The link check goes from the files
// found on disk to their targets, so it also covers pages that the list does not name. Both use
// the small file helpers further down and keep no state between runs.
class TstHilfeseiten : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these two slots by name: the one ending in _data runs first and fills the
    // table, then seitenVorhanden runs once per row. Renaming one of them alone breaks the pair.
    void seitenVorhanden_data();
    void seitenVorhanden();
    void verweiseFuehrenZuSeiten();
};

namespace {

// The folder name is fixed in this one place, so both tests look at the same pages.
QString hilfeOrdner()
{
    return programmDaten("hilfe5");
}

// A file that cannot be opened and an empty file both come back as an empty string. Callers
// therefore test with isEmpty() and need no separate check for existence.
QString lies(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Plain text search, case-sensitive and with double quotes: for raum the page must contain
// name="raum" or id="raum". The closing quote is part of the search text, so raum2 does not count
// as raum.
bool hatAnker(const QString &text, const QString &anker)
{
    return text.contains(QStringLiteral("name=\"%1\"").arg(anker))
           || text.contains(QStringLiteral("id=\"%1\"").arg(anker));
}

} // namespace

// Die Seitennamen, die Hauptfenster, Seiten und Dialoge oeffnen
// ("flaechenrechner.html" liefert der Flaechenrechner selbst).
void TstHilfeseiten::seitenVorhanden_data()
{
    // Column name and type must match the QFETCH in seitenVorhanden. The rows are named after
    // their value, so a failure names the page at once.
    QTest::addColumn<QString>("seite");
    QTest::newRow("AnforderungenFst.html") << QStringLiteral("AnforderungenFst.html");
    QTest::newRow("EN15544Info.html") << QStringLiteral("EN15544Info.html");
    QTest::newRow("Erweiterung_BImSchV.html") << QStringLiteral("Erweiterung_BImSchV.html");
    QTest::newRow("Was_ist_neu_in_der_aktuellen_Version.html") << QStringLiteral("Was_ist_neu_in_der_aktuellen_Version.html");
    QTest::newRow("abnahmeprotokoll.html") << QStringLiteral("abnahmeprotokoll.html");
    QTest::newRow("anbauwandtemperatur.html") << QStringLiteral("anbauwandtemperatur.html");
    QTest::newRow("anlage5.html") << QStringLiteral("anlage5.html");
    QTest::newRow("anlage7.html") << QStringLiteral("anlage7.html");
    QTest::newRow("anwender.html") << QStringLiteral("anwender.html");
    QTest::newRow("auswahlfst.html") << QStringLiteral("auswahlfst.html");
    QTest::newRow("auswahlhe.html") << QStringLiteral("auswahlhe.html");
    QTest::newRow("auswahlhe_feuerstaette_2_geschosse.html") << QStringLiteral("auswahlhe_feuerstaette_2_geschosse.html");
    QTest::newRow("auftragsprotokoll.html") << QStringLiteral("auftragsprotokoll.html");
    QTest::newRow("backofen.html") << QStringLiteral("backofen.html");
    QTest::newRow("backofenerg.html") << QStringLiteral("backofenerg.html");
    QTest::newRow("datenbank.html") << QStringLiteral("datenbank.html");
    QTest::newRow("drucken.html") << QStringLiteral("drucken.html");
    QTest::newRow("einsatzrohr.html") << QStringLiteral("einsatzrohr.html");
    QTest::newRow("einstellungen.html") << QStringLiteral("einstellungen.html");
    QTest::newRow("einzelschichten.html") << QStringLiteral("einzelschichten.html");
    // Same file as in the row before, now with an anchor. The capital B matters because anchors
    // are compared exactly.
    QTest::newRow("einzelschichten.html#Baustoffneu") << QStringLiteral("einzelschichten.html#Baustoffneu");
    QTest::newRow("ergebnis.html") << QStringLiteral("ergebnis.html");
    QTest::newRow("feuerstaette_feuerrraum_go_15544.html") << QStringLiteral("feuerstaette_feuerrraum_go_15544.html");
    QTest::newRow("feuerstaette_feuerrraum_go_industrie.html") << QStringLiteral("feuerstaette_feuerrraum_go_industrie.html");
    QTest::newRow("feuerstaette_feuerrraum_go_trol.html") << QStringLiteral("feuerstaette_feuerrraum_go_trol.html");
    QTest::newRow("feuerstaette_waermeverteilung_hypokauste.html") << QStringLiteral("feuerstaette_waermeverteilung_hypokauste.html");
    QTest::newRow("formulareditor.html") << QStringLiteral("formulareditor.html");
    QTest::newRow("fsterg.html") << QStringLiteral("fsterg.html");
    QTest::newRow("gkobauart.html") << QStringLiteral("gkobauart.html");
    // This page is listed with anchors only. The part before the # still goes through the full
    // page check, including title and language.
    QTest::newRow("gkoberechnung.html#gkoflaechen") << QStringLiteral("gkoberechnung.html#gkoflaechen");
    QTest::newRow("gkoberechnung.html#gkofrindi") << QStringLiteral("gkoberechnung.html#gkofrindi");
    QTest::newRow("heizgasrohr.html") << QStringLiteral("heizgasrohr.html");
    QTest::newRow("herd.html") << QStringLiteral("herd.html");
    QTest::newRow("herderg.html") << QStringLiteral("herderg.html");
    QTest::newRow("index.html") << QStringLiteral("index.html");
    QTest::newRow("kenndaten.html") << QStringLiteral("kenndaten.html");
    QTest::newRow("konformitaetserklaerung.html") << QStringLiteral("konformitaetserklaerung.html");
    QTest::newRow("luftverbund.html") << QStringLiteral("luftverbund.html");
    QTest::newRow("luftverbund.html#fenster") << QStringLiteral("luftverbund.html#fenster");
    QTest::newRow("luftverbund.html#raum") << QStringLiteral("luftverbund.html#raum");
    QTest::newRow("luftverbund.html#zusfst") << QStringLiteral("luftverbund.html#zusfst");
    QTest::newRow("luftversorgung_heizraum.html") << QStringLiteral("luftversorgung_heizraum.html");
    QTest::newRow("luftverteilung.html") << QStringLiteral("luftverteilung.html");
    QTest::newRow("massnahmen.html#andfst") << QStringLiteral("massnahmen.html#andfst");
    QTest::newRow("massnahmen.html#rauchs") << QStringLiteral("massnahmen.html#rauchs");
    QTest::newRow("muendung.html") << QStringLiteral("muendung.html");
    QTest::newRow("nlv.html") << QStringLiteral("nlv.html");
    QTest::newRow("offenerkamin.html") << QStringLiteral("offenerkamin.html");
    QTest::newRow("schnellauswahl.html") << QStringLiteral("schnellauswahl.html");
    QTest::newRow("schornstein.html") << QStringLiteral("schornstein.html");
    QTest::newRow("schornstein_abschnitte.html") << QStringLiteral("schornstein_abschnitte.html");
    QTest::newRow("senkrechter_Zuluftschacht_LAS_konzentrisch.html") << QStringLiteral("senkrechter_Zuluftschacht_LAS_konzentrisch.html");
    QTest::newRow("senkrechter_Zuluftschacht_LAS_nebenliegend.html") << QStringLiteral("senkrechter_Zuluftschacht_LAS_nebenliegend.html");
    QTest::newRow("systeme.html") << QStringLiteral("systeme.html");
    QTest::newRow("verbindungsstueck.html") << QStringLiteral("verbindungsstueck.html");
    QTest::newRow("vorgaben.html") << QStringLiteral("vorgaben.html");
    QTest::newRow("waagerechte_Luftleitung.html") << QStringLiteral("waagerechte_Luftleitung.html");
    QTest::newRow("waagerechte_Luftleitung_konzentrisch.html") << QStringLiteral("waagerechte_Luftleitung_konzentrisch.html");
    QTest::newRow("wartungsvertrag.html") << QStringLiteral("wartungsvertrag.html");
    QTest::newRow("wkoberechnung.html#wkoflaechen") << QStringLiteral("wkoberechnung.html#wkoflaechen");
    QTest::newRow("wkoquick.html#EingabeZuege") << QStringLiteral("wkoquick.html#EingabeZuege");
    QTest::newRow("zuege.html") << QStringLiteral("zuege.html");
    QTest::newRow("zuege_diagramm.html") << QStringLiteral("zuege_diagramm.html");
    QTest::newRow("zuege_graphisch_15544.html") << QStringLiteral("zuege_graphisch_15544.html");
    QTest::newRow("zuege_tabellarisch.html") << QStringLiteral("zuege_tabellarisch.html");
    QTest::newRow("zuege_tabellarisch_15544.html") << QStringLiteral("zuege_tabellarisch_15544.html");
    QTest::newRow("zuege_vereinfacht.html") << QStringLiteral("zuege_vereinfacht.html");
    QTest::newRow("zuluftleitung.html") << QStringLiteral("zuluftleitung.html");
}

void TstHilfeseiten::seitenVorhanden()
{
    QFETCH(QString, seite);
    // Example: luftverbund.html#raum gives luftverbund.html and raum. Without a # the second part
    // is empty and the anchor check is skipped.
    const QString datei = seite.section(QLatin1Char('#'), 0, 0);
    const QString anker = seite.section(QLatin1Char('#'), 1);
    const QString text = lies(hilfeOrdner() + QLatin1Char('/') + datei);
    // Has to come before the content checks: QVERIFY2 leaves the function on failure, so a missing
    // file is reported by its name and not as a missing title.
    QVERIFY2(!text.isEmpty(), qPrintable(datei));
    // deutscher Titel fuer die Fensterzeile "ZEFROL Hilfe: ..."
    QVERIFY(QRegularExpression(QStringLiteral("<title>[^<]+</title>")).match(text).hasMatch());
    QVERIFY(text.contains(QStringLiteral("lang=\"de\"")));
    if (!anker.isEmpty())
        QVERIFY2(hatAnker(text, anker), qPrintable(seite));
}

// Goes through the pages and, within a page, through its links. The first broken link ends the
// test, so later ones show up only once that one is repaired. The message gives the page and the
// target.
void TstHilfeseiten::verweiseFuehrenZuSeiten()
{
    const QDir ordner(hilfeOrdner());
    // Lists the files directly in the folder; pages in subfolders would not be searched for links.
    const QStringList seiten = ordner.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Guards against an empty pass: with a missing folder the list is empty, the loop would not
    // run and no link could fail.
    QVERIFY(seiten.size() >= 50);
    // Captures what stands between the double quotes, at least one character. The pattern does not
    // look at the tag, so the href of a stylesheet is checked like that of a normal link.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int verweise = 0;
    for (const QString &seite : seiten) {
        auto it = href.globalMatch(lies(ordner.filePath(seite)));
        while (it.hasNext()) {
            const QString ziel = it.next().captured(1);
            // Targets on the web, http and https alike, are left out and not counted. Other
            // targets are taken as file names relative to the help folder.
            if (ziel.startsWith(QLatin1String("http")))
                continue;
            const QString datei = ziel.section(QLatin1Char('#'), 0, 0);
            const QString anker = ziel.section(QLatin1Char('#'), 1);
            // A target such as #raum has no file part and means the page it stands on, so that
            // page itself is searched for the anchor.
            const QString text = lies(ordner.filePath(datei.isEmpty() ? seite : datei));
            QVERIFY2(!text.isEmpty(), qPrintable(seite + " -> " + ziel));
            if (!anker.isEmpty())
                QVERIFY2(hatAnker(text, anker), qPrintable(seite + " -> " + ziel));
            ++verweise;
        }
    }
    // Second guard against an empty pass: if the pages wrote their links in a form the pattern
    // misses, the loop alone would report nothing.
    QVERIFY(verweise > 100);
}

// Builds a main() without an application object, so the helpers called here must work without
// QCoreApplication. The moc file is included because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_APPLESS_MAIN(TstHilfeseiten)
#include "tst_hilfeseiten.moc"
