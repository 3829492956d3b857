// Rahmen des Programms: Navigator, Anlagenbild, Protokollfenster,
// Fortschrittsfenster, Uebergabe an Trelkon, Start des Programms.
#include <QtTest>

#include "rahmen/anlagebild.h"
#include "rahmen/dlgausgabe.h"
#include "gui_umgebung.h"
#include "rahmen/mwwzefrol.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/uebergabe.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "rahmen/zefrolsplash.h"

#include <QGraphicsScene>
#include <QProcess>
#include <QStandardPaths>
#include <QToolBar>

// Tests the program frame in two ways: most slots build the navigator, the picture, the log
// window, the progress window or the main window in this process and inspect them, while the three
// start slots run the built program as a child process and judge exit code, output and files. The
// in-process tests share the object behind global, the single Projekt instance and the list of
// collected messages. initTestCase must have created global before init or any test touches it,
// and init puts the shared values back before each test.
class TstRahmen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void navigatorKnoepfe();
    void navigatorBildEinUndAus();
    void bildElementeUndAuswahl();
    // Qt Test does not run a slot ending in _data as a test; it calls it to fill the table and
    // then runs the slot of the same name once per row, with init before every row.
    void bildGeometrie_data();
    void bildGeometrie();
    void bildVerdorbeneMasse_data();
    void bildVerdorbeneMasse();
    void bildPixmap();
    void bildTropfenNenntGrenze_data();
    void bildTropfenNenntGrenze();
    void protokollZeileOhneKontext();
    void protokollSpeichern();
    void fortschritt();
    void allgemeinIni();
    void transferDatei();
    void uebergabeStartUndSchluss();
    void uebergabeTransferNichtSchreibbar();
    void uebergabeFehlerhafteFeuerstaette();
    void uebergabeNameGeprueft();
    void startAnwender();
    void startOhneKatalog();
    void startKonsoleUnveraendert();

private:
    QProcessEnvironment programmUmgebung(const QString &home);
    // Kept as a member so that its folder paths stay usable for the whole run; the file answerers
    // in protokollSpeichern reach it through this.
    TestUmgebung umgebung;
};

void TstRahmen::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    // Test mode must be off, because QStandardPaths ignores XDG_DATA_HOME while it is on. With
    // both lines, data files written by this process go below the test folder and not into the
    // home of whoever runs the tests.
    qputenv("XDG_DATA_HOME", umgebung.pfad("daten").toUtf8());
    QStandardPaths::setTestModeEnabled(false);
}

void TstRahmen::init()
{
    GuiMeldungen::liste().clear();
    Projekt::instanz()->zuruecksetzen();
    // A failing QVERIFY returns from its function at once, so the reset at the end of a hand-over
    // test can be skipped; this line stops the flag from reaching the next test. The answerers of
    // Rueckfrage and the progress counters are not reset here, so tests that change them must do
    // it themselves.
    global->trelkonStart = false;
    global->projektDatei.clear();
}

void TstRahmen::navigatorKnoepfe()
{
    wgtZefrolNavigator nav(nullptr, false);
    auto *p0 = new QToolBar;
    auto *p1 = new QToolBar;
    nav.addCategory(0, "Projekt", p0, 0);
    nav.addCategory(4, "Schornstein", p1, -4);
    // isVisible on a widget is true only if its parents are shown too, so without this call the
    // checks on the tool bars below could not succeed.
    nav.show();
    QSignalSpy gewaehlt(&nav, &wgtZefrolNavigator::selected);
    QTest::mouseClick(nav.knopf(4), Qt::LeftButton);
    QCOMPARE(gewaehlt.size(), 1);
    // The second value of the signal is the last argument given to addCategory, so category 4
    // reports the pair 4 and -4.
    QCOMPARE(gewaehlt[0], (QList<QVariant>{4, -4}));
    QVERIFY(p1->isVisible());
    QVERIFY(!p0->isVisible());
    QVERIFY(nav.knopf(4)->ausgewaehlt);
    QTest::mouseClick(nav.knopf(4), Qt::LeftButton);   // offene Kategorie: nichts
    QCOMPARE(gewaehlt.size(), 1);
    // With false as the last argument the category changes without a signal; the count stays at 1
    // although the visible bar changes.
    nav.showCategory(0, 0, false);
    QCOMPARE(gewaehlt.size(), 1);
    QVERIFY(p0->isVisible() && !p1->isVisible());
    nav.showCategory(7, 0, false);   // keine Kategorie 7
    QVERIFY(p0->isVisible());
    nav.setStatus(4, 1);
    QCOMPARE(nav.knopf(4)->status, 1);
    nav.setStatus(4, 0);
    QCOMPARE(nav.knopf(4)->status, 0);
    // No category 2 was added, so this call has to pass without harm; there is no button whose
    // status could be compared.
    nav.setStatus(2, 1);
    nav.setKategorieSichtbar(4, false);
    QVERIFY(!nav.knopf(4)->isVisible());
    // Alles offen: die Leisten bleiben sichtbar
    wgtZefrolNavigator offen(nullptr, true);
    auto *q0 = new QToolBar;
    auto *q1 = new QToolBar;
    offen.addCategory(0, "Projekt", q0, 0);
    offen.addCategory(1, "Feuerstätte", q1, 0);
    offen.show();
    QTest::mouseClick(offen.knopf(1), Qt::LeftButton);
    QVERIFY(q0->isVisible() && q1->isVisible());
    // Die Form des Knopfs: a = 4H/3, b = a/2
    nav.knopf(0)->resize(150, 30);
    // Rendering into an image runs the paint code at a known size. At a height of 30 the formula
    // gives a = 40 and b = 20.
    QImage bild(150, 30, QImage::Format_ARGB32);
    nav.knopf(0)->render(&bild);
    QVERIFY(!bild.isNull());
}

void TstRahmen::navigatorBildEinUndAus()
{
    wgtZefrolNavigator nav(nullptr, false);
    nav.setBildNavigator(1);
    nav.setBildNavigator(1);
    QVERIFY(nav.bild());
    nav.setBildNavigator(0);
    QVERIFY(!nav.bild());
    nav.setBildNavigator(1);
    // Switching on twice must not add a second separator, and switching off must take the first
    // one away. findChildren also finds hidden children, so a line that was merely hidden would
    // make the count 2.
    int linien = 0;
    for (QFrame *f : nav.findChildren<QFrame *>())
        if (f->frameShape() == QFrame::HLine)
            ++linien;
    QCOMPARE(linien, 1);
}

void TstRahmen::bildElementeUndAuswahl()
{
    Projekt p;
    p.anzVSAbsch = 2;
    p.anzSchAbsch = 3;
    AnlageBild bild(nullptr, &p);
    bild.resize(200, 200);
    bild.aktualisieren();
    QSignalSpy gewaehlt(&bild, &AnlageBild::selected);
    bild.setSelected(4, 2);
    QCOMPARE(gewaehlt.size(), 1);
    QCOMPARE(gewaehlt[0], (QList<QVariant>{4, 2}));
    QCOMPARE(bild.aktuellesElement, bild.elementeSCH[2]);
    bild.setSelected(6, 1);   // gewoehnlicher Schornstein ohne Zuluftleitung
    // A pair without a matching element sends no signal, yet it still clears the earlier
    // selection. Both halves matter: the count stays at 1, while aktuellesElement becomes null and
    // section 2 loses its mark.
    QCOMPARE(gewaehlt.size(), 1);
    QVERIFY(!bild.aktuellesElement);
    QVERIFY(!bild.elementeSCH[2]->isSelected());
    bild.setSelected(4, -2);
    QVERIFY(!bild.aktuellesElement);
    bild.setSelected(3, 1);
    QCOMPARE(gewaehlt.last(), (QList<QVariant>{3, 1}));
    // Ein Mausklick auf das Element meldet sein Paar
    bild.show();
    bild.aktualisieren();
    const QPointF mitte = bild.elementeSCH[1]->sceneBoundingRect().center();
    // A QGraphicsView receives mouse events through its viewport, so the click goes there and the
    // scene point is first mapped to view coordinates. The centre is taken after the redraw, so it
    // belongs to the layout now on screen.
    QTest::mouseClick(bild.viewport(), Qt::LeftButton, {}, bild.mapFromScene(mitte));
    QCOMPARE(gewaehlt.last(), (QList<QVariant>{4, 1}));
}

void TstRahmen::bildVerdorbeneMasse_data()
{
    // Riesige oder nicht endliche Masse aus einer verdorbenen Datei: das
    // Bild darf seltsam aussehen, die Rechnung in int laeuft aber nicht ueber
    // (unter dem UB-Sanitizer brach das Oeffnen sonst ab).
    QTest::addColumn<QString>("feld");
    QTest::addColumn<double>("wert");
    // 2^31 is 2147483648, one more than the largest 32-bit int, and converting such a double to
    // int is undefined behaviour. The row with 1e300 is finite but far beyond that, and the
    // infinite length can turn into NaN in later sums.
    QTest::newRow("Stutzen 2^31") << "StutzenAbm1" << 2147483648.0;
    QTest::newRow("Dh Verbindungsstueck 2^31") << "VS.Dh" << 2147483648.0;
    QTest::newRow("Dh Schornstein 2^31") << "SCH.Dh" << 2147483648.0;
    QTest::newRow("Hoehe Schornstein 1e300") << "SCH.Hoehe" << 1e300;
    QTest::newRow("Laenge Verbindungsstueck unendlich") << "VS.Laenge" << qInf();
    QTest::newRow("LAS-Schacht 2^31") << "LAS.Seite1" << 2147483648.0;
    QTest::newRow("Kopfdaemmung 2^31") << "DaemmungLaenge" << 2147483648.0;
}

void TstRahmen::bildVerdorbeneMasse()
{
    QFETCH(QString, feld);
    QFETCH(double, wert);
    // Start from plausible dimensions and spoil just one quantity per row, so a failure points to
    // that quantity. The texts in feld are only keys for the chain of comparisons below; a new row
    // needs a branch there, or it would test the healthy project.
    Projekt p;
    p.anzVSAbsch = 2;
    p.anzSchAbsch = 2;
    p.feuerstaette.StutzenForm = 0;
    p.feuerstaette.StutzenAbm1 = 0.15;
    for (int i = 0; i < 2; ++i) {
        p.vsAbschnitte[i].Laenge = 1.0;
        p.vsAbschnitte[i].Hoehe = 0.5;
        p.vsAbschnitte[i].Dh = 0.15;
        p.schAbschnitte[i].Laenge = 4.0;
        p.schAbschnitte[i].Hoehe = 4.0;
        p.schAbschnitte[i].Dh = 0.2;
    }
    // The air shaft is drawn only for this construction type, so the LAS row needs 3 for its
    // spoilt side to reach the drawing; the other rows use an ordinary chimney.
    p.schornstein.Bauart = feld.startsWith("LAS") ? 3 : 0;
    if (feld == "StutzenAbm1")
        p.feuerstaette.StutzenAbm1 = wert;
    else if (feld == "VS.Dh")
        p.vsAbschnitte[0].Dh = wert;
    else if (feld == "SCH.Dh")
        p.schAbschnitte[1].Dh = wert;
    else if (feld == "SCH.Hoehe")
        p.schAbschnitte[0].Hoehe = p.schAbschnitte[0].Laenge = wert;
    else if (feld == "VS.Laenge")
        p.vsAbschnitte[1].Laenge = wert;
    else if (feld == "LAS.Seite1")
        p.lasSenkrecht.Seite1 = p.lasWaagerecht.Seite1 = wert;
    else if (feld == "DaemmungLaenge") {
        // The length is set together with a kind and a thickness, so that the row describes a
        // chimney with insulation and not just a stray number.
        p.schornstein.DaemmungLaenge = wert;
        p.schornstein.DaemmungArt = 1;
        p.schornstein.daemmDicke = 0.05;
    }
    AnlageBild bild(nullptr, &p);
    bild.resize(200, 200);
    bild.aktualisieren();
    const QRectF r = bild.sceneRect();
    QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    // The bound 1e8 lies about twenty times below the int limit of roughly 2.1e9, which leaves
    // room for later sums in int. NaN in left or top fails here too, since every comparison with
    // NaN is false.
    QVERIFY2(qAbs(r.left()) < 1e8 && qAbs(r.top()) < 1e8 && r.width() < 1e8 && r.height() < 1e8,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
}

// Der Tropfen an der Muendung nennt die Grenze, die die Temperaturbedingung
// verfehlt, wie Ergebnis und Nachweis (vorher immer "Taupunkt")
void TstRahmen::bildTropfenNenntGrenze_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("feucht");
    QTest::addColumn<QString>("tip");
    QTest::newRow("trocken") << int(Projekt::TypDatenbank) << false << "Taupunkt an der Mündung";
    QTest::newRow("feucht") << int(Projekt::TypDatenbank) << true << "Eisbildung an der Mündung";
    // feucht is false as in the first row, so only the project type can cause the different text.
    QTest::newRow("DIN EN 15544") << int(Projekt::TypGrundofen15544) << false
                                  << "Grenze 100 °C nach DIN EN 15544 an der Mündung";
}

void TstRahmen::bildTropfenNenntGrenze()
{
    QFETCH(int, typ);
    QFETCH(bool, feucht);
    QFETCH(QString, tip);
    Projekt p;
    p.typ = typ;
    p.schornstein.FUWahl = feucht;
    p.schornstein.tg = 100.0;
    // A difference of -3 means the limit tg is missed by 3, here 97 against 100, and that is what
    // makes the drop appear.
    p.schornstein.TiobMinusTg = -3.0;
    AnlageBild bild(nullptr, &p);
    bild.resize(200, 200);
    bild.setSelected(5, 0);
    bild.aktualisieren();
    // For a graphics item isVisible reports the flag of the item and its parents, not whether a
    // window is on screen. That is why the picture need not be shown here or in bildGeometrie.
    QVERIFY(bild.taupunktMuendung->isVisible());
    QCOMPARE(bild.taupunktMuendung->toolTip(), tip);
}

void TstRahmen::bildGeometrie_data()
{
    // The number picks the branch of the switch in bildGeometrie, so a new row needs a case with
    // the same number.
    QTest::addColumn<int>("fall");
    QTest::newRow("ohne Verbindungsstueck") << 0;
    QTest::newRow("Laenge 0") << 1;
    QTest::newRow("Hoehe 0 im Schornstein") << 2;
    QTest::newRow("niedriger Schornstein") << 3;
    QTest::newRow("Hosenstueck") << 4;
    QTest::newRow("Stutzen ungueltig") << 5;
    QTest::newRow("Luft-Abgas konzentrisch") << 6;
    QTest::newRow("Rundung gerade") << 7;
}

void TstRahmen::bildGeometrie()
{
    QFETCH(int, fall);
    Projekt p;
    p.feuerstaette.StutzenForm = 0;
    p.feuerstaette.StutzenAbm1 = 0.15;
    // The picture keeps the pointer and reads the project anew in aktualisieren. Each case can
    // therefore change p after construction, but must call aktualisieren before it looks at a
    // polygon. p is declared first and so outlives the picture.
    AnlageBild bild(nullptr, &p);
    switch (fall) {
    case 0: {
        p.anzVSAbsch = 0;
        p.anzSchAbsch = 1;
        p.schAbschnitte[0].Dh = 0.2;
        p.schAbschnitte[0].Hoehe = 5;
        p.schAbschnitte[0].Laenge = 5;
        bild.aktualisieren();
        // Achse bei 90 + t/2, Fuss 30 unter der Unterkante des Stutzens
        const QRectF r = bild.elementeSCH[0]->polygon().boundingRect();
        QCOMPARE(r.left(), 90.0);
        // A diameter of 0.2 becomes 20 units at 100 per metre and is drawn 20 to each side of the
        // axis, giving a width of 40. With the left edge at 90 the axis lies at 110.
        QCOMPARE(r.width(), 40.0);
        const double yc = 125 - 30 / 2;   // outH = 30
        // In the scene y grows upwards, so top() of the rectangle is the foot of the chimney. yc
        // is 125 - 15 = 110, the lower edge of the outlet 95, and the foot 65.
        QCOMPARE(r.top(), yc - 30 / 2 - 30);
        break;
    }
    case 1: {
        p.anzVSAbsch = 2;
        p.vsAbschnitte[0].Laenge = 0;
        p.vsAbschnitte[1].Laenge = 0;
        bild.aktualisieren();
        // A length of 0 must not give an empty polygon: the first section falls back to a width of
        // 100, the second to 30.
        QCOMPARE(bild.elementeVS[0]->polygon().boundingRect().width(), 100.0);
        QCOMPARE(bild.elementeVS[1]->polygon().boundingRect().width(), 30.0);
        break;
    }
    case 2: {
        p.anzVSAbsch = 0;
        p.anzSchAbsch = 2;
        bild.aktualisieren();
        const QRectF r0 = bild.elementeSCH[0]->polygon().boundingRect();
        const QRectF r1 = bild.elementeSCH[1]->polygon().boundingRect();
        // No height is set in this case, so the defaults of a new project apply. The first section
        // ends at y = 510, which is 400 above the entry line at 110, and the second adds a fixed
        // 100.
        QCOMPARE(r0.bottom() - 110, 400.0);   // erster: 400 ueber der Eintrittslinie
        QCOMPARE(r1.height(), 100.0);
        break;
    }
    case 3: {
        p.anzVSAbsch = 0;
        p.anzSchAbsch = 1;
        p.schAbschnitte[0].Hoehe = 0.5;
        p.schAbschnitte[0].Laenge = 0.5;
        bild.aktualisieren();
        // 0.5 m werden wie 1.5 m gezeichnet
        QCOMPARE(bild.elementeSCH[0]->polygon().boundingRect().bottom(), 110.0 + 150);
        break;
    }
    case 4: {
        p.anzVSAbsch = 2;
        p.vorhandenHosen = true;
        bild.aktualisieren();
        QVERIFY(bild.hosenVS[1]->isVisible());
        QVERIFY(bild.hosenSCH[0]->isVisible());
        QCOMPARE(bild.elementeVS[0]->polygon().size(), 9);
        // vorhandenHosen stays true on purpose: with a single connecting section the fork must
        // vanish anyway, and the polygon must return from 9 points to the plain 4 instead of
        // keeping its old shape.
        p.anzVSAbsch = 1;
        bild.aktualisieren();
        QVERIFY(!bild.hosenSCH[0]->isVisible());
        QCOMPARE(bild.elementeVS[0]->polygon().size(), 4);
        break;
    }
    case 5: {
        p.feuerstaette.StutzenAbm1 = 0;
        p.anzVSAbsch = 0;
        bild.aktualisieren();
        // Oeffnung 30 Einheiten hoch
        const QPolygonF f = bild.elementFeuerstaette->polygon();
        // An outlet size of 0 is replaced by an opening of 30 units, the same height that 0.15
        // gives in case 0. Its lower edge is therefore 125 - 30 = 95.
        QCOMPARE(f[4], QPointF(85, 95));
        break;
    }
    case 6: {
        p.schornstein.Bauart = 3;
        bild.aktualisieren();
        QVERIFY(bild.elementLASSenkrecht->isVisible());
        QVERIFY(bild.elementLASWaagerecht->isVisible());
        QSignalSpy gewaehlt(&bild, &AnlageBild::selected);
        // The same call clears the selection in bildElementeUndAuswahl, where the chimney is an
        // ordinary one; with type 3 the element exists and is picked.
        bild.setSelected(6, 1);
        QCOMPARE(bild.aktuellesElement, bild.elementLASWaagerecht);
        break;
    }
    case 7: {
        // 100 * 0.125 = 12.5: zur geraden Zahl gerundet (12), Breite 24
        p.anzVSAbsch = 1;
        p.vsAbschnitte[0].Dh = 0.125;
        p.vsAbschnitte[0].Laenge = 1;
        bild.aktualisieren();
        // This value tells the rounding rules apart: rounding halves up would give 13 and a height
        // of 26. For 13.5 below both rules give 14, so that step alone would prove nothing.
        QCOMPARE(bild.elementeVS[0]->polygon().boundingRect().height(), 24.0);
        p.vsAbschnitte[0].Dh = 0.135;   // 13.5 -> 14
        bild.aktualisieren();
        QCOMPARE(bild.elementeVS[0]->polygon().boundingRect().height(), 28.0);
        break;
    }
    }
    QVERIFY(bild.elementFeuerstaette->isVisible());
}

void TstRahmen::bildPixmap()
{
    Projekt p;
    AnlageBild bild(nullptr, &p);
    const QPixmap vorschau = bild.toPixmap(75, 100);   // nie gezeigt: zeichnet selbst
    QCOMPARE(vorschau.size(), QSize(75, 100));
    const QImage b = vorschau.toImage();
    // Look for one pixel with much red and little green. White fails on green and black on red, so
    // an empty or plain background cannot pass. Both loops stop at the first hit.
    bool farbig = false;
    for (int y = 0; y < b.height() && !farbig; ++y)
        for (int x = 0; x < b.width() && !farbig; ++x)
            farbig = qRed(b.pixel(x, y)) > 100 && qGreen(b.pixel(x, y)) < 80;
    QVERIFY(farbig);   // die Feuerstaette ist zu sehen
    QCOMPARE(bild.toImage(20, 20).size(), QSize(20, 20));
}

void TstRahmen::protokollZeileOhneKontext()
{
    QMessageLogContext leer;
    QCOMPARE(protokollZeile(leer, "Hallo"), QStringLiteral("File: , Line: 0: Hallo"));
    QMessageLogContext mit("datei.cpp", 12, "f()", "kat");
    QCOMPARE(protokollZeile(mit, "x"), QStringLiteral("File: datei.cpp, Line: 12: x"));
    dlgAusgabe fenster;
    protokollFenster = &fenster;
    // The handler is called directly and not installed, so the output of Qt Test itself stays as
    // it is. A warning is added to the window without opening it; an info message is dropped.
    logMessageHandler(QtWarningMsg, leer, "Warnung ohne Ort");
    logMessageHandler(QtInfoMsg, leer, "Info wird ignoriert");
    QVERIFY(fenster.tbOutput->toPlainText().contains("File: , Line: 0: Warnung ohne Ort"));
    QVERIFY(!fenster.tbOutput->toPlainText().contains("Info wird"));
    QVERIFY(!fenster.isVisible());
    // The window lives on the stack of this function, so the global pointer must be cleared before
    // it is destroyed; a later message would otherwise be written into a dead object.
    protokollFenster = nullptr;
}

void TstRahmen::protokollSpeichern()
{
    QCOMPARE(dlgAusgabe::mitLogEndung("a"), QStringLiteral("a.log"));
    QCOMPARE(dlgAusgabe::mitLogEndung("a.log"), QStringLiteral("a.log"));
    // The ending is compared with regard to case, so .LOG does not count as .log and a second
    // ending is added.
    QCOMPARE(dlgAusgabe::mitLogEndung("a.LOG"), QStringLiteral("a.LOG.log"));
    dlgAusgabe fenster;
    fenster.append("erste Zeile");
    // The answerer stands in for the file dialog. It returns a name without ending, while the text
    // is read back from prot.log, so save has to add the ending itself.
    Rueckfrage::setzeDateiBeantworter([this](const QString &, const QString &) { return umgebung.pfad("prot"); });
    fenster.save();
    fenster.append("zweite");
    fenster.save();
    bool ok = false;
    const QString text = leseTextDatei(umgebung.pfad("prot.log"), &ok);
    QVERIFY(ok);
    QVERIFY(text.contains("erste Zeile") && text.contains("zweite"));
    Rueckfrage::setzeDateiBeantworter([this](const QString &, const QString &) {
        return umgebung.pfad("fehlt/ordner/prot.log");
    });
    fenster.save();
    // init emptied the list, so exactly one entry also shows that the two earlier saves raised no
    // message.
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().startsWith("Speichern: Konnte Datei"));
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
}

void TstRahmen::fortschritt()
{
    global->fortschrittGesamt = 50;
    global->fortschrittSchritt = 0;
    // The window deletes itself when it is done, and a QPointer becomes null at that moment; a
    // plain pointer would be left dangling.
    QPointer<zefrolSplash> s = new zefrolSplash("Datenbank aktualisieren...");
    s->show();
    QVERIFY(s->labelInfo->isVisible());
    QTest::qWait(30);
    // A value of 4 percent corresponds to 2 of 50 steps although the test set 0: the count moves
    // on while qWait runs the event loop.
    QCOMPARE(s->progressBar->value(), 4);
    // From 48 the same advance of 2 reaches 50 of 50, which is the point where the window closes.
    global->fortschrittSchritt = 48;
    QTRY_VERIFY_WITH_TIMEOUT(!s, 2000);   // bei 100 % schliesst es sich selbst

    global->fortschrittGesamt = 1;   // 200 %: der Balken bleibt stehen
    global->fortschrittSchritt = 0;
    s = new zefrolSplash(QString());
    s->show();
    QVERIFY(!s->labelInfo->isVisible());
    QTest::qWait(120);
    QVERIFY(s);
    QCOMPARE(s->progressBar->value(), 0);
    // With a total of 1 the advance of 2 jumps from 0 to 200 percent and never meets 100. The
    // window therefore stays alive and has to be deleted here.
    delete s;
    global->fortschrittGesamt = 0;
}

void TstRahmen::allgemeinIni()
{
    const QString pfad = umgebung.pfad("allgemein.ini");
    // PLZ stands in two sections with different values, so mixing up site and recipient would
    // show. The file has no entry for Bearbeiter, and the value set beforehand must survive the
    // reading.
    QVERIFY(schreibeTextDatei(pfad, "[Projekt]\nPNr=P-17\n[Standort]\nName1=Meier\nPLZ=12345\nOrt=Ofenstadt\n"
                                    "GEO=keine\n[Empfaenger]\nPLZ=99999\n"));
    Projekt p;
    p.Bearbeiter = "Alt";
    Uebergabe::leseAllgemein(&p, pfad);
    QCOMPARE(p.Bezeichnung, QStringLiteral("P-17"));
    QCOMPARE(p.Bearbeiter, QStringLiteral("Alt"));
    QCOMPARE(p.PLZOrt, QStringLiteral("12345 Ofenstadt"));
    QCOMPARE(p.Bauherr, QStringLiteral("Meier "));   // Leerzeichen auch ohne "Name2"
    QCOMPARE(p.EmpfPLZOrt, QStringLiteral("99999 "));
    QCOMPARE(p.umgebung.GeoHoehe, 0.0);
}

void TstRahmen::transferDatei()
{
    Projekt *p = Projekt::instanz();
    p->typ = Projekt::TypOffenerKamin;
    p->feuerstaette.Hersteller = "Hafner";
    p->feuerstaette.Typ = "Kamin<br>Modell 2";
    p->feuerstaette.StutzenForm = 3;
    p->feuerstaette.Mab = 0.0123456;
    const QString t = Uebergabe::transferText(p);
    const QStringList zeilen = t.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.value(0), QStringLiteral("[WRZ]"));
    QCOMPARE(zeilen.value(1), QStringLiteral("Hersteller=Hafner"));
    // An ini value must fit on one line, so the line break tag in the type name becomes a blank.
    QCOMPARE(zeilen.value(2), QStringLiteral("Typ=Kamin Modell 2"));
    // The outlet form is written with another numbering than in the project: 3 becomes 2 here.
    QVERIFY(zeilen.contains("QForm=2"));
    QVERIFY(zeilen.contains("m=0.0123"));
    QVERIFY(zeilen.contains("Pwmax=0"));
    QVERIFY(!t.contains("[TL]"));
    // The count includes the section heading and skips empty parts, so a closing line break does
    // not matter. A key added to or dropped from the file has to change this number.
    QCOMPARE(zeilen.size(), 17);
}

void TstRahmen::uebergabeStartUndSchluss()
{
    // The flag must be set before the main window is built, since the missing button 3 and the
    // changed exit action are checked right after the constructor.
    global->trelkonStart = true;
    QDir().mkpath(Uebergabe::ordner());
    // An old file has to go first, or its mere existence after closing would prove nothing.
    QFile::remove(Uebergabe::datei("transfer.ini"));
    QFile::copy(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef"), Uebergabe::datei("trelkon.zef"));
    const QStringList zuletzt = global->lastOpenList;
    auto *f = new mwwZefrol(nullptr);
    QPointer<mwwZefrol> fenster = f;
    QVERIFY(!f->navigator()->knopf(3));
    QCOMPARE(f->ui.toolBar->actions().first(), f->ui.fileExitAction);
    QCOMPARE(f->ui.fileExitAction->text(), QStringLiteral("Zurück zu Trelkon"));
    f->setzeUebergabeProjekt(QString());
    f->show();
    // The project is loaded only once the event loop runs, so the title is polled. Afterwards the
    // list of recent projects must be unchanged and the project must not count as modified.
    QTRY_COMPARE(f->windowTitle(), QStringLiteral("ZEFROL: trelkon"));
    QCOMPARE(global->lastOpenList, zuletzt);
    QVERIFY(f->ui.weOKAction->isChecked());
    QVERIFY(!f->istGeaendert());
    f->languageChange();
    // languageChange sets all texts anew, so the action then carries its ordinary label and no
    // longer the one given for the hand-over.
    QCOMPARE(f->ui.fileExitAction->text(), QStringLiteral("B&eenden"));
    QVERIFY(f->close());
    QVERIFY(QFile::exists(Uebergabe::datei("transfer.ini")));
    bool ok = false;
    QVERIFY(leseTextDatei(Uebergabe::datei("transfer.ini"), &ok).startsWith("[WRZ]\nHersteller="));
    QVERIFY(leseTextDatei(Uebergabe::datei("trelkon.zef"), &ok).startsWith("<Projekt>"));
    // The window is deleted some time after close has returned, so the pointer is polled while
    // events are processed.
    QTRY_VERIFY(!fenster);
    global->trelkonStart = false;
}

void TstRahmen::uebergabeTransferNichtSchreibbar()
{
    global->trelkonStart = true;
    QDir().mkpath(Uebergabe::ordner());
    QFile::remove(Uebergabe::datei("trelkon.zef"));
    // "transfer.ini" als Ordner: nicht zu schreiben
    QFile::remove(Uebergabe::datei("transfer.ini"));
    QDir().mkpath(Uebergabe::datei("transfer.ini"));
    auto *f = new mwwZefrol(nullptr);
    Projekt::instanz()->typ = Projekt::TypOffenerKamin;
    QVERIFY(QFile::copy(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef"), umgebung.pfad("ok.zef")));
    QVERIFY(f->oeffneProjekt(umgebung.pfad("ok.zef")));
    f->show();
    QVERIFY(!f->close());   // das Fenster bleibt offen, nichts geht verloren
    QVERIFY(GuiMeldungen::liste().join("\n").contains("transfer.ini konnte nicht"));
    // The project was opened from ok.zef, so a trelkon.zef could only come from the hand-over;
    // after a failed transfer file it must not be there.
    QVERIFY(!QFile::exists(Uebergabe::datei("trelkon.zef")));
    // With the obstacle gone the second close succeeds, so the earlier failure does not stick to
    // the window. Later tests also need the name free for a real file.
    QDir(Uebergabe::datei("transfer.ini")).removeRecursively();
    QVERIFY(f->close());
    global->trelkonStart = false;
}

void TstRahmen::uebergabeFehlerhafteFeuerstaette()
{
    global->trelkonStart = true;
    QDir().mkpath(Uebergabe::ordner());
    // Lay out an outdated transfer file, so that its absence at the end shows it was removed and
    // not merely never written.
    QVERIFY(schreibeTextDatei(Uebergabe::datei("transfer.ini"), "[WRZ]\nHersteller=alt\n"));
    auto *f = new mwwZefrol(nullptr);
    Projekt::instanz()->typ = Projekt::TypDatenbank;   // ohne Geraet: fehlerhaft
    f->show();
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 1; });   // Nein
    QVERIFY(!f->close());
    // Answering no keeps the window open and switches to the view of the fireplace, where the
    // fault can be corrected.
    QVERIFY(f->ui.fstergAction->isChecked());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });   // Ja
    QVERIFY(f->close());
    // Eine alte "transfer.ini" bleibt nicht als aktuell liegen.
    QVERIFY(!QFile::exists(Uebergabe::datei("transfer.ini")));
    QVERIFY(QFile::exists(Uebergabe::datei("trelkon.zef")));
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    global->trelkonStart = false;
}

void TstRahmen::uebergabeNameGeprueft()
{
    // Letters, digits and an underscore pass. Names with a slash, a backslash or steps to the
    // parent folder are refused, since as part of a path they would lead out of the intended
    // folder.
    QVERIFY(Uebergabe::projektNameGueltig("Kunde_17"));
    QVERIFY(!Uebergabe::projektNameGueltig("../../etc/passwd"));
    QVERIFY(!Uebergabe::projektNameGueltig("ordner/datei"));
    QVERIFY(!Uebergabe::projektNameGueltig("C:\\x"));
    QVERIFY(!Uebergabe::projektNameGueltig(""));
}

// Builds on the environment of the test process and replaces the home and XDG paths, so that the
// child neither reads nor changes real user settings. The offscreen platform lets it run without a
// display.
QProcessEnvironment TstRahmen::programmUmgebung(const QString &home)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("HOME", home);
    e.insert("XDG_CONFIG_HOME", home + "/.config");
    e.insert("XDG_CONFIG_DIRS", home + "/xdg");
    e.insert("XDG_DATA_HOME", home + "/.local/share");
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("ZEFROL_MELDUNGEN_PROTOKOLL", "1");
    // Hier zaehlt der Exit-Code des Programms, nicht seine Lecksuche.
    e.insert("ASAN_OPTIONS", "detect_leaks=0");
    return e;
}

void TstRahmen::startAnwender()
{
    const QString home = umgebung.pfad("home_anwender");
    QDir().mkpath(home);
    QProcess p;
    p.setProcessEnvironment(programmUmgebung(home));
    p.start(ZEFROL_PROGRAMM, {"anwender"});
    // waitForFinished also returns false if the program could not be started; the generous 90
    // seconds leave time for slow, instrumented builds.
    QVERIFY(p.waitForFinished(90000));
    QCOMPARE(p.exitCode(), 0);
    bool ok = false;
    const QString text = leseTextDatei(home + "/.local/share/Zefrol/Anwender.dat", &ok);
    QVERIFY(ok);
    QVERIFY(text.startsWith("[Anwender]\nName1="));
    QVERIFY(text.contains("DatPfad="));
    // Nicht schreibbar (der Ordner ist eine Datei): Exit-Code 1
    const QString home2 = umgebung.pfad("home_anwender2");
    QDir().mkpath(home2 + "/.local/share");
    // A plain file occupies the name of the data folder, so neither the folder nor Anwender.dat
    // inside it can be created, whatever rights the user has.
    QVERIFY(schreibeTextDatei(home2 + "/.local/share/Zefrol", "keine Ordner"));
    p.setProcessEnvironment(programmUmgebung(home2));
    p.start(ZEFROL_PROGRAMM, {"ANWENDER"});
    QVERIFY(p.waitForFinished(90000));
    QCOMPARE(p.exitCode(), 1);
}

void TstRahmen::startOhneKatalog()
{
    const QString home = umgebung.pfad("home_katalog");
    QDir().mkpath(home + "/xdg/Mirva");
    // The folder named in the settings exists but is empty, so what fails is the search for the
    // file in it and not the path.
    QDir().mkpath(home + "/leer");
    QVERIFY(schreibeTextDatei(home + "/xdg/Mirva/zefrol.conf",
                              "[Einstellungen]\nRIniDir=" + home + "/leer\n"));
    // kein Firmendaten-Dialog vor der Fehlermeldung
    QDir().mkpath(home + "/.config/Mirva");
    QVERIFY(schreibeTextDatei(home + "/.config/Mirva/zefrol.conf",
                              "[Einstellungen]\nshowAnwenderDialog=false\n"));
    QProcess p;
    p.setProcessEnvironment(programmUmgebung(home));
    p.start(ZEFROL_PROGRAMM, QStringList());
    QVERIFY(p.waitForFinished(90000));
    // The exit code is only valid after a normal end, so a crash has to be ruled out before it is
    // compared.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("wurde nicht gefunden"));
}

void TstRahmen::startKonsoleUnveraendert()
{
    QProcess p;
    p.setProcessEnvironment(programmUmgebung(umgebung.pfad("home_konsole")));
    p.start(ZEFROL_PROGRAMM, {"-t"});
    QVERIFY(p.waitForFinished(90000));
    // The option needs a project file; without one the program prints its usage on standard output
    // and ends with 1.
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardOutput().contains("run: zefrol -t ZefrolProjektdatei"));
}

QTEST_MAIN(TstRahmen)
#include "tst_rahmen.moc"
