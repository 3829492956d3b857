/*
 * Checks a model that holds the inputs for a run of flue ducts and is at once the table model for
 * editing them. Two duct lists live side by side, tabular and graphical, and the calculation
 * method decides which one is edited, shown and summed. Most tests build the model from section
 * text or through its add functions, then compare fields, signals or the text written back. Before
 * each test the shared project object is reset, because its type influences table columns and the
 * conversion of old files. Recurring themes are the ownership of ducts and the index by which one
 * duct borrows the surfaces of another.
 */
#include "ofenrechnung/altzug.h"
#include "ofenrechnung/detailzug.h"
#include "datensaetze/gkodaten.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "kern/projekt.h"
#include "ofenrechnung/simplezug.h"
#include "kern/textdatei.h"
#include "testumgebung.h"
#include "datensaetze/wkoaltdaten.h"

#include <QtTest>

#include <cmath>

// Nachheizflaeche: Abschnitt "<Nachheizflaeche>", tiefe Kopie, Zuruecksetzen,
// Umsetzung alter Dateien, berechnete Umlenkungen und Hoehen, Bearbeiten
// der Zuglisten und die Zugtabelle.
class TestNachheizflaeche : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and data row.
    void init();

    void neuesProjektSchreiben();
    void abschnittRundreise();
    void lesenLueckenUndFremdeSchluessel();
    void texteZerreissenDenAbschnittNicht();
    void flaechenRingAusDatei();
    void zuvieleZuegeWerdenBegrenzt();

    void tiefeKopie();
    void zuruecksetzen();

    void uebernehmeSchnellAlt();
    void uebernehmeAltEinfach();
    void uebernehmeDetailZuege();
    void uebernehmeAltGrundofen();
    void umsetzungMitFalscherAnzahl();

    void umlenkungTabellarisch_data();
    void umlenkungTabellarisch();
    void umlenkungGraphisch_data();
    void umlenkungGraphisch();
    void wirksameHoehe();
    void querschnittUndAuslass_data();
    void querschnittUndAuslass();

    void simpleZugEinfuegenUndAnhaengen();
    void detailZugAnlegenUndEinfuegen();
    void detailZugLoeschenNumeriertUm();
    void setStAbm1FolgtNurDerVorgabe();

    void tabelleSpalten_data();
    void tabelleSpalten();
    void tabelleTabellarisch();
    void tabelleGraphisch();

private:
    // The body has to end with a line break, otherwise the closing marker would not stand on a
    // line of its own.
    static QString abschnitt(const QString &rumpf)
    {
        return QStringLiteral("<Nachheizflaeche>\n") + rumpf + QStringLiteral("</Nachheizflaeche>\n");
    }
    // A missing test file yields only a warning and empty text; the comparisons in the calling
    // test then fail, with the warning naming the cause.
    static QString datei(const QString &name)
    {
        bool ok = false;
        const QString text = leseTextDatei(testDaten(name), &ok);
        if (!ok)
            qWarning("Testdatei fehlt: %s", qPrintable(name));
        return text;
    }
    // The readers for old formats take a list of lines, whereas lesen() takes the whole text.
    // Empty lines are dropped.
    static QStringList zeilen(const QString &text) { return text.split('\n', Qt::SkipEmptyParts); }
    // Kette graphischer Zuege aus Bloecken: je Zug Richtung, SubRichtung, Umdrehung
    static QString detailBlock(int richtung, int sub, double umdrehung, int wieZug = -1)
    {
        // The direction codes follow from the tests below: 0 up, 1 down, 2 right, 3 left, 4 front,
        // 5 back; 6 is passed where no offset is wanted. FlaechenWieZug is a zero-based index of
        // the duct whose surfaces are used, -1 means own surfaces. So 0 appears in the table as
        // "Wie Zug 1".
        return QStringLiteral("<DetailZug>\nForm=1\nAbm1=20\nLaenge=1\nRichtung=%1\nSubRichtung=%2\n"
                              "Umdrehung=%3\nFlaechenWieZug=%4\n</DetailZug>\n")
            .arg(richtung).arg(sub).arg(umdrehung).arg(wieZug);
    }
    // Modell mit zwei Tabellen- und drei graphischen Zuegen und lauter
    // Eingaben abseits der Vorgaben.
    static void fuellen(Nachheizflaeche &n);

    TestUmgebung umgebung;
};

void TestNachheizflaeche::init()
{
    // The project is a singleton, so a type set by one test, as in tabelleSpalten(), would
    // otherwise carry over into the next.
    Projekt::instanz()->zuruecksetzen();
    Projekt::instanz()->typ = Projekt::TypWarmluftofen;
}

void TestNachheizflaeche::fuellen(Nachheizflaeche &n)
{
    // The method has to be switched before each group of ducts, because addSimpleZug() and
    // addDetailZug() do nothing under a different method.
    n.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    n.addSimpleZug(true);
    n.addSimpleZug(true);
    n.simpleZuege[0]->art = SimpleZug::Sturzzug;
    n.simpleZuege[1]->setLaenge(1.25);
    // Setting the deflection by hand marks it as fixed; the round trip checks that this mark
    // survives, not just the number.
    n.simpleZuege[1]->setUmlenkungen(135);
    n.simpleZuege[1]->prozentKachelWert = 12.5;

    n.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    // With 0 as last argument the new duct ends up behind the existing ones. The second and third
    // get no surfaces of their own but refer to their predecessor.
    n.addDetailZug(DetailZug::Oben, DetailZug::Keine, 0);
    n.addDetailZug(DetailZug::Rechts, DetailZug::Keine, 0);
    n.addDetailZug(DetailZug::Links, DetailZug::Vorne, 0);
    // A surface keeps a pointer to its duct, here the first one. tiefeKopie() relies on this
    // surface to check that the pointer is redirected in a copy.
    WaermeAbgebendeFlaeche f(n.detailZuege[0], WaermeAbgebendeFlaeche::Kachelwand);
    f.prozent = 40;
    f.aufbau = QStringLiteral("Schamotte:60:25;");
    n.detailZuege[0]->setFlaechen({f});
    n.detailZuege[1]->setUmdrehung(20);
    n.detailZuege[2]->setWirksameHoehe(0.3);

    // Ends on a method that uses neither list. Both must nevertheless be saved, and gesamtLaenge()
    // then returns the entered 6.4 instead of a sum.
    n.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    n.Zugsystem = 1;
    n.DaemmungLuftheizkammer = true;
    n.Bauart = 2;
    n.StAbm1 = 20;
    n.StAbm2 = 22.5;
    n.StProzentKachel = 30;
    n.StProzentRueck = 35;
    n.AufbauRueckwand = QStringLiteral("Schamotte:50:25;");
    n.AufbauKachelwand = QStringLiteral("Kachel:40:205;");
    n.AnteilWabOberflaeche = 2;
    n.AbstandZurVerkleidung = 5;
    n.KonstanterZugQuer = false;
    n.GesamtLaenge = 6.4;
    n.Aztat = 410;
    n.Azanfang = 600;
    n.Azende = 400;
    n.Anzahl90Knick = 1;
    n.Anzahl90Umlenkung = 2;
    n.Anzahl180Wende = 3;
    n.AnzahlTStueck = 4;
    // One entry in this list makes the written section contain ZetaAnzahl=1.
    Widerstand w;
    w.Index = 1000;
    w.Bezeichnung = QStringLiteral("Prallplatte");
    w.Wert = 0.8;
    n.einzelWiderstaende.append(w);
    n.IndustriellGefertigteHGZBezeichnung = QStringLiteral("HGZ 40");
}

// ---------------------------------------------------------------------------
// Abschnitt der Projektdatei
// ---------------------------------------------------------------------------

void TestNachheizflaeche::neuesProjektSchreiben()
{
    // Zeilen und Vorgaben wie fuer ein neues Projekt festgelegt
    const QString erwartet = QString::fromUtf8(
        "ArtDerBerechnung=3\nZugsystem=0\nBauart=1\nDaemmungLuftheizkammer=0\n"
        "StAbm1=18\nStAbm2=18\nStProzentKachel=25\nStProzentRueck=25\n"
        "AufbauRueckwand=Schamotte:40:25;Schamotte:40:25;\n"
        "AufbauKachelwand=Schamotte:60:25;Kachel-ausgefüttert:60:205;\n"
        "AnteilWabOberflaeche=1\nAbstandZurVerkleidung=0\nKonstanterZugQuer=1\n"
        "GesamtLaenge=0\nAztat=0\nAzanfang=0\nAzende=0\n"
        "Anzahl90Knick=0\nAnzahl90Umlenkung=0\nAnzahl180Wende=0\nAnzahlTStueck=0\n"
        "ZetaAnzahl=0\nIndustriellGefertigteHGZBezeichnung=\n");
    Nachheizflaeche n;
    // Compares the complete text, so order, spelling and number format of the keys count as well
    // as the defaults. An empty model writes no duct block at all.
    QCOMPARE(n.schreiben(), erwartet);
    QVERIFY(n.simpleZuege.isEmpty());
    QVERIFY(n.detailZuege.isEmpty());
    QCOMPARE(n.rowCount(), 0);
}

void TestNachheizflaeche::abschnittRundreise()
{
    Nachheizflaeche n;
    // Starts from values that differ from the defaults, so that a key lost in writing or reading
    // shows up instead of being hidden by an equal default.
    fuellen(n);
    const QString rumpf = n.schreiben();
    QVERIFY(rumpf.contains(QStringLiteral("ArtDerBerechnung=2\n")));
    QVERIFY(rumpf.contains(QStringLiteral("StAbm2=22.5\n")));
    QVERIFY(rumpf.contains(QStringLiteral("ZetaAnzahl=1\n")));
    // Die Tabellenzuege vor den graphischen, beide Listen trotz Verfahren 2
    QCOMPARE(rumpf.count(QStringLiteral("<SimpleZug>")), 2);
    QCOMPARE(rumpf.count(QStringLiteral("<DetailZug>")), 3);
    QVERIFY(rumpf.indexOf(QStringLiteral("</SimpleZug>")) < rumpf.indexOf(QStringLiteral("<DetailZug>")));

    Nachheizflaeche m;
    // A foreign section in front and a line behind ensure that the reader has to find its own
    // section within the text.
    m.lesen(QStringLiteral("<KonfErkl>\nx=1\n</KonfErkl>\n") + abschnitt(rumpf) + QStringLiteral("<Ende>\n"));
    // Equal text after write, read, write shows that nothing is lost. It would miss two keys
    // swapped in both directions, which is why single fields are checked as well.
    QCOMPARE(m.schreiben(), rumpf);

    QCOMPARE(m.ArtDerBerechnung, 2);
    QCOMPARE(m.Zugsystem, 1);
    QCOMPARE(m.DaemmungLuftheizkammer, true);
    QCOMPARE(m.StAbm2, 22.5);
    QCOMPARE(m.AufbauKachelwand, QStringLiteral("Kachel:40:205;"));
    QCOMPARE(m.KonstanterZugQuer, false);
    QCOMPARE(m.Azanfang, 600.0);
    QCOMPARE(m.AnzahlTStueck, 4);
    QCOMPARE(m.einzelWiderstaende.count(), 1);
    QCOMPARE(m.einzelWiderstaende.at(0).Bezeichnung, QStringLiteral("Prallplatte"));
    QCOMPARE(m.IndustriellGefertigteHGZBezeichnung, QStringLiteral("HGZ 40"));

    QCOMPARE(m.simpleZuege.size(), 2);
    QCOMPARE(m.simpleZuege[0]->art, int(SimpleZug::Sturzzug));
    QCOMPARE(m.simpleZuege[1]->getLaenge(), 1.25);
    QCOMPARE(m.simpleZuege[1]->prozentKachelWert, 12.5);
    QVERIFY(m.simpleZuege[1]->istUmlenkungenGesetzt());
    QCOMPARE(m.detailZuege.size(), 3);
    QCOMPARE(m.detailZuege[0]->richtung, int(DetailZug::Oben));
    QCOMPARE(m.detailZuege[1]->richtung, int(DetailZug::Rechts));
    QCOMPARE(m.detailZuege[1]->umdrehung, 20.0);
    QCOMPARE(m.detailZuege[2]->subRichtung, int(DetailZug::Vorne));
    // The third duct refers to index 1, its direct predecessor, which in turn refers to the first.
    // The reference is stored as a position, so it holds after reading only if the order of the
    // blocks is kept.
    QCOMPARE(m.detailZuege[2]->flaechenWieZug, 1);
    QCOMPARE(m.detailZuege[0]->flaechen.size(), 1);
    QCOMPARE(m.detailZuege[0]->flaechen[0].prozent, 40.0);
    // Ducts created while reading must belong to the model that reads, since they ask their owner
    // for the method and their neighbours.
    for (BaseZug *z : m.detailZuege)
        QCOMPARE(z->getBesitzer(), &m);
}

void TestNachheizflaeche::lesenLueckenUndFremdeSchluessel()
{
    Nachheizflaeche n;
    // Filling the model first matters: a value left over from before the reading would be visible,
    // because the filled values differ from 0 and from empty.
    fuellen(n);
    n.lesen(datei(QStringLiteral("nhf_luecken.txt")));

    // Nur der erste Abschnitt (Marke in Grossbuchstaben), nichts davor oder danach
    QCOMPARE(n.ArtDerBerechnung, 1);
    QCOMPARE(n.simpleZuege.size(), 0);
    QCOMPARE(n.detailZuege.size(), 2);
    QCOMPARE(n.detailZuege[1]->getAbm1(), 24.0);   // Block mit kleingeschriebener Marke
    // Fehlende und unlesbare Schluessel: 0, false, leer - nicht die Vorgaben
    QCOMPARE(n.StAbm1, 0.0);
    QCOMPARE(n.Zugsystem, 0);
    QCOMPARE(n.Bauart, 0);
    QCOMPARE(n.KonstanterZugQuer, false);
    QCOMPARE(n.AufbauKachelwand, QString());
    QCOMPARE(n.einzelWiderstaende.count(), 0);
    QCOMPARE(n.IndustriellGefertigteHGZBezeichnung, QString());
    // Zwischen erstem <DetailZug> und letztem </DetailZug> stehende Zeilen
    // zaehlen nicht (Aztat=999, StAbm2=99)
    QCOMPARE(n.StAbm2, 20.0);
    QCOMPARE(n.Aztat, 0.0);
    QCOMPARE(n.Azende, 300.0);
    // Ohne Abschnitt bleibt das zurueckgesetzte Modell
    n.lesen(QStringLiteral("<Projekt>\n</Projekt>\n"));
    // Two cases differ here: a section without a key gives 0 for that key, while a text without
    // the section leaves the defaults, such as method 3 and 18 cm.
    QCOMPARE(n.ArtDerBerechnung, 3);
    QCOMPARE(n.StAbm1, 18.0);
    QVERIFY(n.detailZuege.isEmpty());
}

void TestNachheizflaeche::texteZerreissenDenAbschnittNicht()
{
    // Zeilenumbruch wird Leerzeichen, spitze Klammern runde: kein Text
    // kann eine Marke oder einen Schluessel vortaeuschen.
    Nachheizflaeche n;
    n.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    n.addSimpleZug(true);
    // The text imitates a key line and the end marker. If written unchanged, the reader would take
    // 77 for StAbm1 and end the section too early.
    n.IndustriellGefertigteHGZBezeichnung = QStringLiteral("Satz\nStAbm1=77\n</Nachheizflaeche>");
    n.AufbauKachelwand = QStringLiteral("A:1:2;\r\n<SimpleZug>");
    const QString rumpf = n.schreiben();
    // Counting line breaks reveals a text that was written over several lines: the expected sum is
    // 34.
    QCOMPARE(rumpf.count('\n'), 23 + 11);   // 23 Schluesselzeilen und ein Zugblock mit 11 Zeilen

    Nachheizflaeche m;
    m.lesen(abschnitt(rumpf));
    QCOMPARE(m.IndustriellGefertigteHGZBezeichnung, QStringLiteral("Satz StAbm1=77 (/Nachheizflaeche)"));
    // The pair of carriage return and line feed becomes one blank, not two.
    QCOMPARE(m.AufbauKachelwand, QStringLiteral("A:1:2; (SimpleZug)"));
    QCOMPARE(m.StAbm1, 18.0);
    QCOMPARE(m.simpleZuege.size(), 1);
}

void TestNachheizflaeche::flaechenRingAusDatei()
{
    // Zwei Zuege, die gegenseitig auf ihre Flaechen verweisen: Lesen,
    // Tabelle, Pruefwerte und Schreiben enden.
    Nachheizflaeche n;
    n.lesen(datei(QStringLiteral("nhf_ring.txt")));
    QCOMPARE(n.detailZuege.size(), 2);
    QCOMPARE(n.data(n.index(0, Nachheizflaeche::SpalteKachelwand)).toString(), QStringLiteral("Wie Zug 2"));
    QCOMPARE(n.data(n.index(1, Nachheizflaeche::SpalteKachelwand)).toString(), QStringLiteral("Wie Zug 1"));
    // The share is obtained by following the reference to another duct. With two ducts pointing at
    // each other, this has to stop and still give a finite number instead of recursing forever.
    QVERIFY(std::isfinite(n.detailZuege[0]->prozentKachel()));
    QVERIFY(std::isfinite(n.detailZuege[1]->prozentKachel()));
    QVERIFY(!n.data(n.index(0, Nachheizflaeche::SpalteKachelwand), Qt::ToolTipRole).toString().isEmpty());
    // The surfaces stored in the file are kept and written again, although both ducts currently
    // point elsewhere.
    QCOMPARE(n.schreiben().count(QStringLiteral("<WaermeAbgebendeFlaeche>")), 2);
}

void TestNachheizflaeche::zuvieleZuegeWerdenBegrenzt()
{
    // Five more than allowed in each list, so the limit is tested separately for tabular and
    // graphical ducts.
    const int n = Nachheizflaeche::maxZuege + 5;
    QString rumpf = QStringLiteral("ArtDerBerechnung=0\n");
    for (int i = 0; i < n; ++i)
        rumpf += QStringLiteral("<SimpleZug>\nLaenge=1\n</SimpleZug>\n");
    for (int i = 0; i < n; ++i)
        rumpf += QStringLiteral("<DetailZug>\nLaenge=1\n</DetailZug>\n");
    Nachheizflaeche m;
    m.lesen(abschnitt(rumpf));
    QCOMPARE(m.simpleZuege.size(), Nachheizflaeche::maxZuege);
    QCOMPARE(m.detailZuege.size(), Nachheizflaeche::maxZuege);
    // Each duct is 1 m long and method 0 sums the tabular list, so the total equals the limit; the
    // surplus ducts do not contribute.
    QCOMPARE(m.gesamtLaenge(), double(Nachheizflaeche::maxZuege));
}

// ---------------------------------------------------------------------------
// Kopie und Zuruecksetzen
// ---------------------------------------------------------------------------

void TestNachheizflaeche::tiefeKopie()
{
    Nachheizflaeche original;
    fuellen(original);
    // lzMax is a result, not an input. Source and target get different values, so that the check
    // below can tell whether the assignment touched it.
    original.lzMax = 3.5;
    const QString vorher = original.schreiben();

    // Created on the heap so that it can be deleted while the original is still alive.
    auto *kopie = new Nachheizflaeche;
    kopie->lzMax = 1.0;
    *kopie = original;
    QCOMPARE(kopie->schreiben(), vorher);
    // Ergebnisse gehoeren zum letzten Lauf, nicht zu den Eingaben
    QCOMPARE(kopie->lzMax, 1.0);

    // Eigene Zuege, die auf die Kopie zeigen; ihre Flaechen auf die eigenen Zuege
    for (int i = 0; i < original.simpleZuege.size(); ++i) {
        // The pointers must differ: both models delete their ducts, and a shared one would be
        // deleted twice.
        QVERIFY(kopie->simpleZuege[i] != original.simpleZuege[i]);
        QCOMPARE(kopie->simpleZuege[i]->getBesitzer(), kopie);
    }
    for (int i = 0; i < original.detailZuege.size(); ++i) {
        QVERIFY(kopie->detailZuege[i] != original.detailZuege[i]);
        QCOMPARE(kopie->detailZuege[i]->getBesitzer(), kopie);
        // A surface copied member by member would still point to the duct of the original and
        // dangle once that is gone. Each has to point to the copied duct that contains it.
        for (const WaermeAbgebendeFlaeche &f : kopie->detailZuege[i]->flaechen)
            QCOMPARE(f.zug, static_cast<BaseZug *>(kopie->detailZuege[i]));
    }

    // Aenderungen an der Kopie bleiben in der Kopie
    kopie->simpleZuege[0]->setLaenge(9.0);
    kopie->detailZuege[0]->flaechen[0].prozent = 5;
    kopie->einzelWiderstaende.clear();
    kopie->setArtDerBerechnung(Nachheizflaeche::Graphisch);
    kopie->alleZuegeLoeschen();
    QCOMPARE(original.schreiben(), vorher);

    // Zuruecksetzen und Loeschen der Kopie lassen das Original heil
    // (unter dem AddressSanitizer: keine geteilten Zuege)
    kopie->zuruecksetzen();
    delete kopie;
    QCOMPARE(original.schreiben(), vorher);
    // Under the simplified method the length is the entered value, not a sum over ducts.
    QCOMPARE(original.gesamtLaenge(), 6.4);

    // Zuweisung auf sich selbst aendert nichts
    Nachheizflaeche &selbst = original;
    // An assignment that cleared its own ducts before copying would lose everything here, because
    // source and target are the same object.
    original = selbst;
    QCOMPARE(original.schreiben(), vorher);

    // Das Original stirbt zuerst, die Kopie lebt weiter
    Nachheizflaeche zweite;
    {
        Nachheizflaeche quelle;
        fuellen(quelle);
        // The source dies at the end of this block. Everything read from the target afterwards
        // must therefore be its own.
        zweite = quelle;
    }
    zweite.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    QCOMPARE(zweite.gesamtLaenge(), 1.5);   // drei Zuege zu 0,5 m
    // The second duct has no surfaces and refers to index 0. The 40 % thus come from the first
    // duct of the copy, found through the new owner.
    QCOMPARE(zweite.detailZuege[1]->prozentKachel(), 40.0);   // Flaechen wie Zug 1
}

void TestNachheizflaeche::zuruecksetzen()
{
    Nachheizflaeche n;
    fuellen(n);
    n.meldungen = QStringLiteral("alt");
    n.lzMax = 2.0;
    // Attached views need the reset signal to drop their old indexes; exactly one is expected, not
    // one per cleared list.
    QSignalSpy reset(&n, &QAbstractItemModel::modelReset);
    n.zuruecksetzen();
    QCOMPARE(reset.count(), 1);
    Nachheizflaeche neu;
    // Comparing with a new model covers all saved fields at once. Messages and results are not
    // written to the section, so they are checked separately.
    QCOMPARE(n.schreiben(), neu.schreiben());
    QVERIFY(n.simpleZuege.isEmpty());
    QVERIFY(n.detailZuege.isEmpty());
    QCOMPARE(n.IndustriellGefertigteHGZBezeichnung, QString());
    // Auch keine Meldungen und Ergebnisse: die Zuglaenge des
    // Diagrammverfahrens galte sonst im naechsten Projekt
    QCOMPARE(n.meldungen, QString());
    QCOMPARE(n.lzMax, 0.0);
    QCOMPARE(n.gesamtLaenge(), 0.0);
}

// ---------------------------------------------------------------------------
// Umsetzung alter Projektdateien
// ---------------------------------------------------------------------------

void TestNachheizflaeche::uebernehmeSchnellAlt()
{
    WKOFRDaten fr;
    fr.lesen({QStringLiteral("Zugsystem=1")});
    Nachheizflaeche n;
    // Filled beforehand to show that the conversion starts from a reset model: ducts vanish and
    // StAbm1 goes from 20 back to 18.
    fuellen(n);
    n.uebernehmeSchnellAlt(fr);
    QCOMPARE(n.ArtDerBerechnung, int(Nachheizflaeche::Diagramm));
    QCOMPARE(n.Zugsystem, 1);
    QVERIFY(n.simpleZuege.isEmpty());
    QVERIFY(n.detailZuege.isEmpty());
    QCOMPARE(n.StAbm1, 18.0);
}

void TestNachheizflaeche::uebernehmeAltEinfach()
{
    WKOQKDaten qk;
    qk.lesen(zeilen(datei(QStringLiteral("nhf_wkoqk.txt"))));
    Nachheizflaeche n;
    // A value that must not survive: the conversion sets it to 0, and in the tabular method the
    // length comes from the ducts.
    n.GesamtLaenge = 1.0;
    n.uebernehmeAltEinfach(qk);

    // Werte aus nhf_wkoqk.txt
    QCOMPARE(n.ArtDerBerechnung, int(Nachheizflaeche::Tabellarisch));
    QCOMPARE(n.Zugsystem, 1);
    QCOMPARE(n.StAbm1, 20.0);
    QCOMPARE(n.StAbm2, 25.0);
    QCOMPARE(n.StProzentKachel, 30.0);
    QCOMPARE(n.StProzentRueck, 40.0);
    QCOMPARE(n.AufbauRueckwand, QStringLiteral("Schamotte:50:25;"));
    QCOMPARE(n.AufbauKachelwand, QStringLiteral("Schamotte:70:25;Kachel:30:205;"));
    QCOMPARE(n.GesamtLaenge, 0.0);   // die alte Gesamtlaenge wird nicht uebernommen
    QCOMPARE(n.simpleZuege.size(), 2);
    // "2#20#25#1.2#-1.2#90#35#45": Sturzzug, rechteckig, Umlenkung und Hoehe fest
    SimpleZug *z = n.simpleZuege[0];
    QCOMPARE(z->art, int(SimpleZug::Sturzzug));
    QCOMPARE(z->getForm(), 2);
    QCOMPARE(z->getLaenge(), 1.2);
    QCOMPARE(z->umlenkungen(), 90.0);
    QVERIFY(z->istUmlenkungenGesetzt());
    QCOMPARE(z->wirksameHoehe(), -1.2);
    QVERIFY(z->istWirksameHoeheGesetzt());
    QCOMPARE(z->prozentKachel(), 35.0);
    QCOMPARE(z->prozentRueck(), 45.0);
    QCOMPARE(n.simpleZuege[1]->art, int(SimpleZug::Steigezug));
    QCOMPARE(n.simpleZuege[1]->getForm(), 1);
    // The sum of 2.3 m includes the first duct with 1.2 m, which leaves 1.1 m for the second.
    QCOMPARE(n.gesamtLaenge(), 2.3);

    // Ein Abschnitt in derselben Datei hat das letzte Wort
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=3\n")));
    // Reading replaces what the conversion created, so the ducts taken from the old format are
    // gone. The order of calls therefore decides: conversion first, section last.
    QVERIFY(n.simpleZuege.isEmpty());
    QCOMPARE(n.ArtDerBerechnung, 3);
}

void TestNachheizflaeche::uebernehmeDetailZuege()
{
    ZugListe liste;
    liste.altZuegeLesen(zeilen(datei(QStringLiteral("nhf_zuege1.txt"))));
    // Five list entries, but only three ducts result below. Entries and ducts may not be matched
    // by index.
    QCOMPARE(liste.count(), 5);

    Nachheizflaeche n;
    n.uebernehmeDetailZuege(liste);
    QCOMPARE(n.ArtDerBerechnung, int(Nachheizflaeche::Graphisch));
    QCOMPARE(n.detailZuege.size(), 3);

    // Der Eintrag ohne Zug ("0#0#...", nach oben) gibt dem naechsten Zug
    // den Versatz; danach wieder keiner; Richtung 7 wird "keine".
    DetailZug *a = n.detailZuege[0];
    // The duct itself runs left, while its offset "up" comes from the entry without a duct before
    // it. The next duct has no offset again, so it applies once.
    QCOMPARE(a->richtung, int(DetailZug::Links));
    QCOMPARE(a->subRichtung, int(DetailZug::Oben));
    QCOMPARE(n.detailZuege[1]->subRichtung, int(DetailZug::Keine));
    QCOMPARE(n.detailZuege[2]->subRichtung, int(DetailZug::Keine));
    QCOMPARE(n.detailZuege[2]->richtung, int(DetailZug::Unten));

    // "1#3#0.8#1#20#20#<Rueckwand>#<Kachelwand>#90<1#0"
    QCOMPARE(a->getLaenge(), 0.8);
    QCOMPARE(a->getForm(), 1);
    // The suffix "<1" marks a value as fixed by hand. "90<1" is therefore a set deflection, while
    // the plain "0" behind it leaves the height to be calculated.
    QCOMPARE(a->umlenkungen(), 90.0);
    QVERIFY(a->istUmlenkungenGesetzt());
    QVERIFY(!a->istWirksameHoeheGesetzt());
    // Kachelwandflaechen zuerst, die Rueckwand im Warmluftofen als Heizkammer
    QCOMPARE(a->flaechen.size(), 3);
    QCOMPARE(a->flaechen[0].typ, int(WaermeAbgebendeFlaeche::Kachelwand));
    QCOMPARE(a->flaechen[0].prozent, 25.0);
    QCOMPARE(a->flaechen[1].seiten, 2);
    QCOMPARE(a->flaechen[1].decken, 1);
    // The type of the rear surface depends on the project type, which init() sets to the warm-air
    // stove.
    QCOMPARE(a->flaechen[2].typ, int(WaermeAbgebendeFlaeche::Heizkammer));
    QCOMPARE(a->flaechen[2].flaecheEingabe, 1.5);
    // "1#2#1.2#2#20#30###180#0.4<1": Hoehe fest, Umlenkung offen
    QCOMPARE(n.detailZuege[1]->wirksameHoehe(), 0.4);
    QVERIFY(!n.detailZuege[1]->istUmlenkungenGesetzt());
    QVERIFY(n.detailZuege[1]->flaechen.isEmpty());

    // Leere Liste: keine Zuege, Verfahren graphisch
    n.uebernehmeDetailZuege(ZugListe());
    QVERIFY(n.detailZuege.isEmpty());
    QCOMPARE(n.ArtDerBerechnung, int(Nachheizflaeche::Graphisch));
}

void TestNachheizflaeche::uebernehmeAltGrundofen()
{
    GKOFRDaten fr;
    fr.lesen(zeilen(datei(QStringLiteral("nhf_gkofr.txt"))));
    Nachheizflaeche n;
    // Deliberately off the default; the conversion resets the model, and 18 is expected
    // afterwards.
    n.StAbm1 = 40;
    n.uebernehmeAltGrundofen(fr);
    // Diagrammverfahren bleibt; die Zuege warten in der Tabelle
    QCOMPARE(n.ArtDerBerechnung, int(Nachheizflaeche::Diagramm));
    QCOMPARE(n.StAbm1, 18.0);
    QCOMPARE(n.simpleZuege.size(), 3);
    // zuege() gives the ducts of the active method. The diagram method uses none, although three
    // are stored in the tabular list.
    QVERIFY(n.zuege().isEmpty());
    // "2#22#30#1.6#180#1": Sturzzug, rechteckig, je 50 %, nur die Umlenkung fest
    SimpleZug *z = n.simpleZuege[1];
    QCOMPARE(z->art, int(SimpleZug::Sturzzug));
    QCOMPARE(z->getForm(), 2);
    QCOMPARE(z->getAbm2(), 30.0);
    QCOMPARE(z->getLaenge(), 1.6);
    QCOMPARE(z->prozentKachel(), 50.0);
    QCOMPARE(z->prozentRueck(), 50.0);
    QVERIFY(z->istUmlenkungenGesetzt());
    QCOMPARE(z->umlenkungen(), 180.0);
    QVERIFY(!z->istWirksameHoeheGesetzt());
    n.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    // Switching the method is enough to bring the stored ducts into the calculation; they need not
    // be read again.
    QCOMPARE(n.gesamtLaenge(), 4.0);
}

void TestNachheizflaeche::umsetzungMitFalscherAnzahl()
{
    // Anzahl und Liste passen nicht zusammen: nie ueber die Liste hinaus
    WKOQKDaten qk;
    // The count claims 50, the list holds 2. The smaller number has to win, otherwise the
    // conversion would read past the end.
    qk.AnzahlZuege = 50;
    qk.zuege.resize(2);
    GKOFRDaten fr;
    fr.AnzahlZuege = 50;
    fr.zuege.resize(1);
    Nachheizflaeche n;
    n.uebernehmeAltEinfach(qk);
    QCOMPARE(n.simpleZuege.size(), 2);
    n.uebernehmeAltGrundofen(fr);
    QCOMPARE(n.simpleZuege.size(), 1);
    // A negative count means no ducts. The two list entries are still there, so the result comes
    // from the count alone.
    qk.AnzahlZuege = -3;
    n.uebernehmeAltEinfach(qk);
    QVERIFY(n.simpleZuege.isEmpty());
}

// ---------------------------------------------------------------------------
// Berechnete Umlenkung und Hoehe
// ---------------------------------------------------------------------------

void TestNachheizflaeche::umlenkungTabellarisch_data()
{
    // The codes are 0 lying, 1 falling, 2 rising. The value is the deflection at the entry of the
    // last duct: 180 for a reversal such as falling to rising, 90 between lying and vertical, 0
    // when the vertical direction stays the same.
    QTest::addColumn<QList<int>>("arten");
    QTest::addColumn<double>("umlenkung");   // des letzten Zuges, Grad (Tabelle der Arten)

    QTest::newRow("erster liegend") << QList<int>{0} << 90.0;
    QTest::newRow("erster Sturzzug") << QList<int>{1} << 0.0;
    QTest::newRow("liegend nach liegend") << QList<int>{0, 0} << 180.0;
    QTest::newRow("Steige nach Sturz") << QList<int>{1, 2} << 180.0;
    QTest::newRow("Sturz nach Sturz") << QList<int>{1, 1} << 0.0;
    QTest::newRow("Sturz nach liegend") << QList<int>{0, 1} << 90.0;
    QTest::newRow("unbekannte Art") << QList<int>{0, 7} << 0.0;
}

void TestNachheizflaeche::umlenkungTabellarisch()
{
    QFETCH(QList<int>, arten);
    QFETCH(double, umlenkung);
    QString rumpf = QStringLiteral("ArtDerBerechnung=0\n");
    for (int art : arten)
        rumpf += QStringLiteral("<SimpleZug>\nLaenge=1\nArt=%1\n</SimpleZug>\n").arg(art);
    // The blocks contain no deflection, so umlenkungen() has to calculate it from the kind of the
    // duct and its predecessor.
    Nachheizflaeche n;
    n.lesen(abschnitt(rumpf));
    QCOMPARE(n.simpleZuege.last()->umlenkungen(), umlenkung);
}

void TestNachheizflaeche::umlenkungGraphisch_data()
{
    // The rows cover three cases: right angle, same direction and reversal. In a reversal the
    // offset decides the sign of the rotations, and left and right are mirrored. Left with offset
    // to the front gives 180 + 10 - 5 = 185, right with the same offset 180 - 10 + 5 = 175.
    QTest::addColumn<int>("b");      // Richtung des vorherigen Zuges
    QTest::addColumn<double>("P");   // dessen Umdrehung
    QTest::addColumn<int>("r");      // eigene Richtung
    QTest::addColumn<int>("s");      // eigener Versatz
    QTest::addColumn<double>("Z");   // eigene Umdrehung
    QTest::addColumn<double>("umlenkung");

    // Rechtwinklig: 90 + Z - P bzw. 90 - Z + P
    QTest::newRow("links nach vorne") << 4 << 0.0 << 3 << 6 << 10.0 << 100.0;
    QTest::newRow("rechts nach vorne") << 4 << 0.0 << 2 << 6 << 10.0 << 80.0;
    QTest::newRow("vorne nach links") << 3 << 5.0 << 4 << 6 << 0.0 << 95.0;
    QTest::newRow("oben nach rechts") << 2 << 10.0 << 0 << 6 << 0.0 << 90.0;
    // Gleiche Richtung: |P - Z|
    QTest::newRow("gleiche Richtung") << 2 << 20.0 << 2 << 6 << -10.0 << 30.0;
    // Umkehr
    QTest::newRow("Umkehr senkrecht") << 0 << 0.0 << 1 << 2 << 0.0 << 180.0;
    QTest::newRow("Umkehr mit Versatz oben") << 2 << 0.0 << 3 << 0 << 10.0 << 190.0;
    QTest::newRow("Umkehr links Versatz vorne") << 2 << 5.0 << 3 << 4 << 10.0 << 185.0;
    QTest::newRow("Umkehr links Versatz hinten") << 2 << 5.0 << 3 << 5 << 10.0 << 175.0;
    QTest::newRow("Umkehr rechts Versatz vorne") << 3 << 5.0 << 2 << 4 << 10.0 << 175.0;
    QTest::newRow("Umkehr hinten Versatz rechts") << 4 << 0.0 << 5 << 2 << 10.0 << 170.0;
}

void TestNachheizflaeche::umlenkungGraphisch()
{
    QFETCH(int, b);
    QFETCH(double, P);
    QFETCH(int, r);
    QFETCH(int, s);
    QFETCH(double, Z);
    QFETCH(double, umlenkung);
    Nachheizflaeche n;
    // The first duct is written without offset, so only its direction and rotation can influence
    // the second one.
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=1\n") + detailBlock(b, 6, P) + detailBlock(r, s, Z)));
    QCOMPARE(n.detailZuege[1]->umlenkungen(), umlenkung);
    // Erster Zug: Betrag der eigenen Umdrehung
    QCOMPARE(n.detailZuege[0]->umlenkungen(), std::abs(P));
}

void TestNachheizflaeche::wirksameHoehe()
{
    Nachheizflaeche n;
    // Both lists are filled in one section, so the same model can be asked under different
    // methods. The three tabular ducts are falling, rising and lying, the graphical ones go up,
    // down and to the front.
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=0\n"
                                     "<SimpleZug>\nLaenge=1.5\nArt=1\n</SimpleZug>\n"
                                     "<SimpleZug>\nLaenge=1.5\nArt=2\n</SimpleZug>\n"
                                     "<SimpleZug>\nLaenge=1.5\nArt=0\n</SimpleZug>\n")
                      + detailBlock(0, 6, 0) + detailBlock(1, 6, 0) + detailBlock(4, 6, 0)));
    // The sign carries the direction: falling counts negative, rising positive, and a lying duct
    // contributes no height.
    QCOMPARE(n.simpleZuege[0]->wirksameHoehe(), -1.5);
    QCOMPARE(n.simpleZuege[1]->wirksameHoehe(), 1.5);
    QCOMPARE(n.simpleZuege[2]->wirksameHoehe(), 0.0);
    // Die graphischen Zuege rechnen nur im graphischen Verfahren
    QCOMPARE(n.detailZuege[0]->wirksameHoehe(), 0.0);
    // Only the list of the active method is calculated. After the switch the graphical ducts
    // return their height and the tabular ones, which had -1.5 a moment ago, return 0.
    n.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    QCOMPARE(n.detailZuege[0]->wirksameHoehe(), 1.0);
    QCOMPARE(n.detailZuege[1]->wirksameHoehe(), -1.0);
    QCOMPARE(n.detailZuege[2]->wirksameHoehe(), 0.0);
    QCOMPARE(n.simpleZuege[0]->wirksameHoehe(), 0.0);
    n.setArtDerBerechnung(Nachheizflaeche::Diagramm);
    QCOMPARE(n.detailZuege[0]->wirksameHoehe(), 0.0);
    // Under the diagram method neither height nor deflection is derived from the graphical list.
    QCOMPARE(n.detailZuege[0]->umlenkungen(), 0.0);
}

void TestNachheizflaeche::querschnittUndAuslass_data()
{
    // Cross-sections are in cm² and the outlet side in m, hence the division by 100: a constant
    // 225 cm² gives sqrt(225) / 100 = 0.15. A negative area is passed through as cross-section,
    // but the outlet becomes 0 instead of the root of a negative number.
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("konstant");
    QTest::addColumn<double>("aztat");
    QTest::addColumn<double>("azanfang");
    QTest::addColumn<double>("azende");
    QTest::addColumn<double>("azMin");
    QTest::addColumn<double>("azMax");
    QTest::addColumn<double>("querschnitt");   // cm²
    QTest::addColumn<double>("auslass");       // m, Seite des quadratischen Auslasses

    // (600 + 400) / 2 = 500; Auslass sqrt(400) / 100 = 0,2
    QTest::newRow("abnehmend") << 2 << false << 0.0 << 600.0 << 400.0 << 0.0 << 0.0 << 500.0 << 0.2;
    QTest::newRow("konstant") << 2 << true << 225.0 << 600.0 << 400.0 << 0.0 << 0.0 << 225.0 << 0.15;
    QTest::newRow("negativ aus Datei") << 2 << true << -100.0 << 0.0 << 0.0 << 0.0 << 0.0 << -100.0 << 0.0;
    // (sqrt(100) + sqrt(400)) * 0,5 / 100 = 0,15
    QTest::newRow("Diagramm") << 3 << true << 0.0 << 0.0 << 0.0 << 100.0 << 400.0 << 0.0 << 0.15;
}

void TestNachheizflaeche::querschnittUndAuslass()
{
    QFETCH(int, art);
    QFETCH(bool, konstant);
    QFETCH(double, aztat);
    QFETCH(double, azanfang);
    QFETCH(double, azende);
    QFETCH(double, azMin);
    QFETCH(double, azMax);
    QFETCH(double, querschnitt);
    QFETCH(double, auslass);
    Nachheizflaeche n;
    // The method is written directly to the field here, without the setter, because the model
    // contains no ducts and only the formulas are of interest.
    n.ArtDerBerechnung = art;
    n.KonstanterZugQuer = konstant;
    n.Aztat = aztat;
    n.Azanfang = azanfang;
    n.Azende = azende;
    n.azMin = azMin;
    n.azMax = azMax;
    QCOMPARE(n.zugquerschnitt(), querschnitt);
    // Both sides are equal and the shape is 1, because the outlet is assumed square whatever the
    // method.
    QCOMPARE(n.abm1LetzterZug(), auslass);
    QCOMPARE(n.abm2LetzterZug(), auslass);
    QCOMPARE(n.formLetzterZug(), 1);
}

// ---------------------------------------------------------------------------
// Bearbeiten der Zuglisten
// ---------------------------------------------------------------------------

void TestNachheizflaeche::simpleZugEinfuegenUndAnhaengen()
{
    Nachheizflaeche n;
    QSignalSpy laenge(&n, &Nachheizflaeche::gesamtLaengeChanged);
    n.addSimpleZug(true);   // Diagrammverfahren: nichts
    QVERIFY(n.simpleZuege.isEmpty());
    QCOMPARE(laenge.count(), 0);

    n.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    // Discards signals counted so far, so that the following counts refer to the added ducts
    // alone.
    laenge.clear();
    n.StAbm1 = 20;
    n.StAbm2 = 25;
    // The argument true appends, false inserts before the current row. Without a current row there
    // is nothing to insert before, so the first duct is appended and becomes current.
    n.addSimpleZug(false);   // ohne aktuelle Zeile: anhaengen
    QCOMPARE(laenge.count(), 1);
    // Vorgaben 20 und 25 cm: rechteckig 20 x 25, 0,5 m, liegend
    SimpleZug *erster = n.simpleZuege[0];
    // The shape is derived from the defaults: 20 and 25 differ, hence 2 for rectangular. With 20
    // and 20 further below the same code gives 1.
    QCOMPARE(erster->getForm(), 2);
    QCOMPARE(erster->getLaenge(), 0.5);
    QCOMPARE(erster->art, int(SimpleZug::Liegend));
    QCOMPARE(n.auswahl->currentIndex().row(), 0);

    erster->art = SimpleZug::Sturzzug;
    // An appended duct continues the run: after a falling one it is created as rising. A duct
    // inserted in the middle does not look at its neighbours and is lying.
    n.addSimpleZug(true);
    QCOMPARE(laenge.count(), 2);
    QCOMPARE(n.simpleZuege[1]->art, int(SimpleZug::Steigezug));
    QCOMPARE(n.auswahl->currentIndex().row(), 1);

    // Vor der aktuellen Zeile: Zug mit den Vorgaben, ohne Laengensignal
    n.StAbm2 = 20;
    QSignalSpy zeilen(&n, &QAbstractItemModel::rowsInserted);
    // Row 1 is current, so the new duct takes row 1 and the rising one moves to row 2. The current
    // row stays 1 and now means the new duct.
    n.addSimpleZug(false);
    QCOMPARE(laenge.count(), 2);
    QCOMPARE(zeilen.count(), 1);
    QCOMPARE(n.simpleZuege.size(), 3);
    QCOMPARE(n.simpleZuege[1]->getForm(), 1);
    QCOMPARE(n.simpleZuege[1]->art, int(SimpleZug::Liegend));
    QCOMPARE(n.simpleZuege[2]->art, int(SimpleZug::Steigezug));
    QCOMPARE(n.auswahl->currentIndex().row(), 1);

    // Removes the inserted duct, so the rising one is back in row 1.
    n.aktuellenZugLoeschen();
    QCOMPARE(n.simpleZuege.size(), 2);
    QCOMPARE(n.simpleZuege[1]->art, int(SimpleZug::Steigezug));
    n.letztenZugLoeschen();
    QCOMPARE(n.simpleZuege.size(), 1);
    // Two signals came from appending; each of the two deletions adds one.
    QCOMPARE(laenge.count(), 4);
}

void TestNachheizflaeche::detailZugAnlegenUndEinfuegen()
{
    Nachheizflaeche n;
    n.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    n.addDetailZug(DetailZug::Oben, DetailZug::Keine, 0);
    // Erster Zug: 0,5 m, quadratisch 18 cm, eigene Flaechen
    DetailZug *p0 = n.detailZuege[0];
    QCOMPARE(p0->getLaenge(), 0.5);
    QCOMPARE(p0->getForm(), 1);
    QCOMPARE(p0->getAbm1(), 18.0);
    QCOMPARE(p0->flaechenWieZug, -1);
    QCOMPARE(n.aktuellerDetailZug(), p0);

    WaermeAbgebendeFlaeche f(p0, WaermeAbgebendeFlaeche::Kachelwand);
    f.prozent = 30;
    p0->setFlaechen({f});
    // A further duct starts without surfaces and refers to its predecessor, here index 0.
    n.addDetailZug(DetailZug::Rechts, DetailZug::Keine, 0);   // wie Zug 1
    n.addDetailZug(DetailZug::Links, DetailZug::Oben, 0);     // wie Zug 2
    DetailZug *p1 = n.detailZuege[1];
    DetailZug *p2 = n.detailZuege[2];
    // Setting surfaces, even an empty list, ends the reference: the value goes from 1 to -1.
    p2->setFlaechen({});
    QCOMPARE(p1->flaechenWieZug, 0);
    QCOMPARE(p2->flaechenWieZug, -1);
    QCOMPARE(n.aktuellerDetailZug(), p2);

    // Hinter Zug 2: der neue verweist auf Zug 2, der alte Verweis auf Zug 2
    // (Position >= 1) wandert mit
    n.zugAuswaehlen(p1);
    n.addDetailZug(DetailZug::Vorne, DetailZug::Keine, 1);
    QCOMPARE(n.detailZuege.size(), 4);
    QCOMPARE(n.detailZuege[2]->richtung, int(DetailZug::Vorne));
    QCOMPARE(n.detailZuege[2]->flaechenWieZug, 1);
    QCOMPARE(n.aktuellerDetailZug(), n.detailZuege[2]);

    // Vor dem ersten: eigene Flaechen (-1) bleiben, Verweise ruecken nach
    n.zugAuswaehlen(p0);
    // All ducts move back one place, so each stored index has to grow by one to mean the same
    // duct: 0 becomes 1 and 1 becomes 2. The -1 is no position and must not be shifted.
    n.addDetailZug(DetailZug::Unten, DetailZug::Keine, -1);
    QCOMPARE(n.detailZuege.size(), 5);
    QCOMPARE(n.detailZuege[0]->getLaenge(), 0.5);
    QCOMPARE(n.detailZuege[1], p0);
    QCOMPARE(p0->flaechenWieZug, -1);   // hat eigene Flaechen
    QCOMPARE(p1->flaechenWieZug, 1);    // weiter auf p0
    QCOMPARE(n.detailZuege[3]->flaechenWieZug, 2);   // weiter auf p1
    QCOMPARE(p2->flaechenWieZug, -1);
    // Five ducts with the default length of 0.5 m.
    QCOMPARE(n.gesamtLaenge(), 2.5);

    // Vor einem ersten Zug ohne Flaechen: er nimmt die des neuen
    Nachheizflaeche m;
    m.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    m.addDetailZug(DetailZug::Oben, DetailZug::Keine, 0);
    DetailZug *alt = m.detailZuege[0];
    m.addDetailZug(DetailZug::Unten, DetailZug::Keine, -1);
    QCOMPARE(m.detailZuege[1], alt);
    // Here the old first duct has no surfaces yet, so it is turned into a reference to the new
    // duct at index 0. In the case above, p0 had its own surface and stayed independent.
    QCOMPARE(alt->flaechenWieZug, 0);

    // Andere Verfahren: nichts
    m.setArtDerBerechnung(Nachheizflaeche::Tabellarisch);
    m.addDetailZug(DetailZug::Oben, DetailZug::Keine, 0);
    QCOMPARE(m.detailZuege.size(), 2);
}

void TestNachheizflaeche::detailZugLoeschenNumeriertUm()
{
    Nachheizflaeche n;
    // The references before deleting are -1, 0, 1, -1, 3. Removing index 1 leaves -1, 0, -1, 2:
    // the third duct referred to the deleted one and now points to the first, whose surfaces the
    // deleted duct had used itself.
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=1\n") + detailBlock(0, 6, 0, -1)
                      + detailBlock(2, 6, 0, 0) + detailBlock(2, 6, 0, 1) + detailBlock(4, 6, 0, -1)
                      + detailBlock(4, 6, 0, 3)));
    n.zugAuswaehlen(n.detailZuege[1]);
    QSignalSpy entfernt(&n, &QAbstractItemModel::rowsRemoved);
    n.aktuellenZugLoeschen();
    QCOMPARE(entfernt.count(), 1);
    QCOMPARE(n.detailZuege.size(), 4);
    // Verweise hinter der Luecke ruecken um eins vor, eigene bleiben
    QCOMPARE(n.detailZuege[0]->flaechenWieZug, -1);
    QCOMPARE(n.detailZuege[1]->flaechenWieZug, 0);
    QCOMPARE(n.detailZuege[2]->flaechenWieZug, -1);
    QCOMPARE(n.detailZuege[3]->flaechenWieZug, 2);
    // The selection is cleared instead of jumping to a neighbour, so a second delete call without
    // a new selection does nothing.
    QVERIFY(!n.auswahl->currentIndex().isValid());

    // Der erste Zug faellt: der neue erste ohne Flaechen hat eigene
    n.zugAuswaehlen(n.detailZuege[0]);
    n.aktuellenZugLoeschen();
    // It referred to index 0, which is now itself. Since nothing precedes it, the reference has to
    // become -1.
    QCOMPARE(n.detailZuege[0]->flaechenWieZug, -1);

    n.alleZuegeLoeschen();
    QVERIFY(n.detailZuege.isEmpty());
    n.aktuellenZugLoeschen();   // ohne Zeile: nichts
    n.letztenZugLoeschen();
}

void TestNachheizflaeche::setStAbm1FolgtNurDerVorgabe()
{
    Nachheizflaeche n;
    // Three cases for a change from 18 to 20: the first and third duct have the old default as
    // first side and follow it, the second has 25 and counts as entered by hand. The shape is
    // recalculated from both sides afterwards.
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=0\nStAbm1=18\nStAbm2=18\n"
                                     "<SimpleZug>\nForm=1\nAbm1=18\nAbm2=18\n</SimpleZug>\n"
                                     "<SimpleZug>\nForm=2\nAbm1=25\nAbm2=18\n</SimpleZug>\n"
                                     "<SimpleZug>\nForm=2\nAbm1=18\nAbm2=20\n</SimpleZug>\n")));
    n.setStAbm1(20);
    QCOMPARE(n.StAbm1, 20.0);
    // quadratisch 18 -> 20 x 18 wird rechteckig; 25 bleibt; 18 x 20 -> 20 x 20 wird quadratisch
    QCOMPARE(n.simpleZuege[0]->getAbm1(), 20.0);
    QCOMPARE(n.simpleZuege[0]->getForm(), 2);
    QCOMPARE(n.simpleZuege[1]->getAbm1(), 25.0);
    QCOMPARE(n.simpleZuege[2]->getForm(), 1);

    // In anderen Verfahren nur die Vorgabe
    n.setArtDerBerechnung(Nachheizflaeche::Vereinfacht);
    n.setStAbm2(30);
    QCOMPARE(n.StAbm2, 30.0);
    QCOMPARE(n.simpleZuege[0]->getAbm2(), 18.0);
}

// ---------------------------------------------------------------------------
// Zugtabelle
// ---------------------------------------------------------------------------

void TestNachheizflaeche::tabelleSpalten_data()
{
    // The project type decides whether the two columns for the surfaces, 7 and 8, exist and how
    // the last is titled. For the third type there is no column 8, so its heading has to be empty.
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<QString>("wand");

    QTest::newRow("Warmluftofen") << int(Projekt::TypWarmluftofen) << 9 << QStringLiteral("Heizkammer");
    QTest::newRow("Grundofen TR OL") << int(Projekt::TypGrundofen) << 9 << QStringLiteral("Anbauwand");
    QTest::newRow("Grundofen 15544") << int(Projekt::TypGrundofen15544) << 7 << QString();
}

void TestNachheizflaeche::tabelleSpalten()
{
    QFETCH(int, typ);
    QFETCH(int, spalten);
    QFETCH(QString, wand);
    // Set before the model is created, overriding the type chosen by init().
    Projekt::instanz()->typ = typ;
    Nachheizflaeche n;
    QCOMPARE(n.columnCount(), spalten);
    QCOMPARE(n.headerData(8, Qt::Horizontal).toString(), wand);
    QCOMPARE(n.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Zugquerschnitt-Breite"));
    // Row headings count from 1, so section 4 reads "5".
    QCOMPARE(n.headerData(4, Qt::Vertical).toString(), QStringLiteral("5"));
    QCOMPARE(n.headerData(5, Qt::Horizontal).toString(), QString::fromUtf8("Umlenk. (°)"));
    // Column 5 changes its meaning with the method: deflection in the tabular list, additional
    // rotation in the graphical one. The heading has to follow.
    n.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    QCOMPARE(n.headerData(5, Qt::Horizontal).toString(), QString::fromUtf8("zus.\nWinkel (°)"));
}

void TestNachheizflaeche::tabelleTabellarisch()
{
    Nachheizflaeche n;
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=0\n"
                                     "<SimpleZug>\nForm=1\nAbm1=20\nAbm2=30\nLaenge=1\nArt=1\n"
                                     "ProzentKachel=12.34\n</SimpleZug>\n")));
    const QModelIndex abm2 = n.index(0, Nachheizflaeche::SpalteAbm2);
    // The table is flat; a cell has no children, so both the index and the row count below it are
    // empty.
    QVERIFY(!n.index(0, 0, abm2).isValid());
    QCOMPARE(n.rowCount(abm2), 0);
    QCOMPARE(n.data(n.index(0, 0)).toString(), QStringLiteral("Sturzzug"));
    QCOMPARE(n.data(n.index(0, 2)).toString(), QStringLiteral("quadratisch"));
    // The height is not in the block. It is calculated from the falling kind and the length of 1
    // m.
    QCOMPARE(n.data(n.index(0, 6)).toDouble(), -1.0);
    // Quadratisch: h leer, grau, nicht bearbeitbar
    QVERIFY(!n.data(abm2).isValid());
    QCOMPARE(n.data(abm2, Qt::BackgroundRole).value<QBrush>().color(), QColor(235, 235, 235, 127));
    QVERIFY(!(n.flags(abm2) & Qt::ItemIsEditable));
    // The second side is hidden in a square duct but not lost. The edit role still returns 30, and
    // the value reappears once the shape is changed to rectangular.
    QCOMPARE(n.data(abm2, Qt::EditRole).toDouble(), 30.0);
    QVERIFY(n.setData(n.index(0, Nachheizflaeche::SpalteForm), 2));
    QVERIFY(n.flags(abm2) & Qt::ItemIsEditable);
    QCOMPARE(n.data(abm2).toDouble(), 30.0);

    // Anteil mit einer Nachkommastelle; 0 % zeigt "..."
    QCOMPARE(n.data(n.index(0, 7)).toString(), QStringLiteral("12,3 %"));
    QCOMPARE(n.data(n.index(0, 8)).toString(), QStringLiteral("..."));
    // Ein Anteil ueber 100 % bleibt stehen (vorher still verworfen): die
    // Zelle ist rot, ihr Tooltip nennt den Bereich, die Pruefung den Wert.
    QSignalSpy geaendert(&n, &QAbstractItemModel::dataChanged);
    QVERIFY(n.setData(n.index(0, 7), 150));
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(n.simpleZuege[0]->prozentKachelWert, 150.0);
    QCOMPARE(n.data(n.index(0, 7), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    QVERIFY(n.data(n.index(0, 7), Qt::ToolTipRole).toString().contains(QStringLiteral("(0 bis 100 %)")));
    // A return value of true means that the check found something to report; the text is then in
    // meldungen.
    QVERIFY(n.pruefen());
    QVERIFY(n.meldungen.contains(QStringLiteral("Anteil der Kachelwand: 150 %")));
    QVERIFY(n.setData(n.index(0, 8), 40));
    QCOMPARE(n.simpleZuege[0]->prozentRueckWert, 40.0);

    // Art 3 gibt es nicht
    QVERIFY(n.setData(n.index(0, 0), 3));
    QCOMPARE(n.simpleZuege[0]->art, int(SimpleZug::Sturzzug));
    QVERIFY(n.setData(n.index(0, 0), 2));
    // The height was not fixed by hand, so it follows the new kind at once and changes from -1 to
    // 1.
    QCOMPARE(n.data(n.index(0, 6)).toDouble(), 1.0);

    // Umlenkung und Hoehe von Hand: festgehalten
    QVERIFY(n.setData(n.index(0, 5), 45));
    QVERIFY(n.simpleZuege[0]->istUmlenkungenGesetzt());
    QCOMPARE(n.data(n.index(0, 5)).toDouble(), 45.0);
    QSignalSpy laenge(&n, &Nachheizflaeche::gesamtLaengeChanged);
    QVERIFY(n.setData(n.index(0, 1), 2.5));
    QCOMPARE(laenge.count(), 1);
    QCOMPARE(n.gesamtLaenge(), 2.5);
    // An invalid index and a text that gives no finite number are refused with false, and the
    // stored length stays 2.5.
    QVERIFY(!n.setData(QModelIndex(), 1));
    QVERIFY(!n.setData(n.index(0, 1), QStringLiteral("nan")));
    QCOMPARE(n.gesamtLaenge(), 2.5);
}

void TestNachheizflaeche::tabelleGraphisch()
{
    Nachheizflaeche n;
    n.lesen(abschnitt(QStringLiteral("ArtDerBerechnung=1\n") + detailBlock(0, 6, 0) + detailBlock(2, 6, 0, 0)));
    // The first duct goes up, the second to the right. Additional rotation can be entered only for
    // the horizontal one; for the vertical one the cell is locked and has a background of its own.
    const QModelIndex senkrecht = n.index(0, Nachheizflaeche::SpalteUmlenkung);
    const QModelIndex waagerecht = n.index(1, Nachheizflaeche::SpalteUmlenkung);
    QVERIFY(!(n.flags(senkrecht) & Qt::ItemIsEditable));
    QVERIFY(n.data(senkrecht, Qt::BackgroundRole).isValid());
    QVERIFY(n.flags(waagerecht) & Qt::ItemIsEditable);
    QVERIFY(!n.data(waagerecht, Qt::BackgroundRole).isValid());
    // The direction cannot be edited in the graphical method. Neither can the share of a duct that
    // takes its surfaces from another, as it would have no surface to apply to.
    QVERIFY(!(n.flags(n.index(1, 0)) & Qt::ItemIsEditable));
    QVERIFY(!(n.flags(n.index(1, 7)) & Qt::ItemIsEditable));
    QCOMPARE(n.data(n.index(1, 0)).toString(), QStringLiteral("nach Rechts"));
    QCOMPARE(n.data(n.index(1, 7)).toString(), QStringLiteral("Wie Zug 1"));
    QCOMPARE(n.data(n.index(1, 8)).toString(), QStringLiteral("Wie Zug 1"));

    // Spalte 5 ist die zusaetzliche Drehung, nur -45..45 Grad
    QVERIFY(n.setData(waagerecht, 30));
    QCOMPARE(n.data(waagerecht).toDouble(), 30.0);
    // 50 lies outside the range: the call still returns true, but the previous 30 remains.
    QVERIFY(n.setData(waagerecht, 50));
    QCOMPARE(n.detailZuege[1]->umdrehung, 30.0);
    // Although the column is called SpalteUmlenkung, the entry went to the rotation. The
    // deflection stays calculated and is not marked as fixed.
    QVERIFY(!n.detailZuege[1]->istUmlenkungenGesetzt());
    QVERIFY(!n.setData(n.index(1, 7), 10));

    // Auswahl aus der Tabelle markiert den Zug
    n.auswahl->setCurrentIndex(n.index(1, 0), QItemSelectionModel::ClearAndSelect);
    // The mark on the duct follows the current row of the selection model. Moving to another row
    // has to clear the old mark too, so that one duct at most appears selected.
    QVERIFY(n.detailZuege[1]->selektiert);
    n.auswahl->setCurrentIndex(n.index(0, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!n.detailZuege[1]->selektiert);
    QVERIFY(n.detailZuege[0]->selektiert);
}

// No QGuiApplication is needed: the model is used without a view, and QBrush and QColor are plain
// value types.
QTEST_GUILESS_MAIN(TestNachheizflaeche)
#include "tst_nachheizflaeche.moc"
