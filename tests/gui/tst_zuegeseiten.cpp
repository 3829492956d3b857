// Seiten der Zuege: Verfahrensseite, vereinfachtes und Diagrammverfahren,
// Tabelle, graphische Eingabe (Zeichnung, 3-D-Ansicht oder ihr Hinweis,
// Zugsaetze), Flaechendialog und Ergebnisseite mit ihrer Vorlage. Die
// Ergebnisse der Seiten werden mit einer Rechnung desselben Projekts ohne
// Seiten verglichen.
//
// Mit ZEFROL_BILDER=<Ordner> legt der Test Bilder der Seiten dort ab.
#include <QtTest>

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "datensaetze/waermeerzeuger.h"
#include "gui_umgebung.h"
#include "konsolenlauf.h"
#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/hgzsaetze.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/simplezug.h"
#include "ofenrechnung/waermeabgebendeflaechenmodel.h"
#include "kern/hilfsfunktione.h"
#include "kern/textdatei.h"
#include "ofenrechnung/zuggeometrie.h"
#include "rahmen/mwwzefrol.h"
#include "zuege/wgtnhferg.h"
#include "widgets/combospinwgt.h"
#include "zuege/wgtzuege.h"
#include "zuege/wgtzuegeeinfach.h"
#include "zuege/wgtzuegegraphisch.h"
#include "zuege/wgtzuegetabellarisch.h"
#include "zuege/zuegeglview.h"
#include "zuege/zuegeszene2d.h"
#include "zuege/zugflaechendlg.h"

namespace {

// Returns before touching the widget unless the variable names a folder, so an ordinary run is not
// affected. With a folder the widget is resized and stays shown for the rest of the test.
void bildAblegen(QWidget *w, const QString &name)
{
    const QString ordner = qEnvironmentVariable("ZEFROL_BILDER");
    if (ordner.isEmpty())
        return;
    w->resize(1280, 860);
    w->show();
    QTest::qWait(300);   // nur fuer Bilder: die 3-D-Ansicht zeichnet verzoegert
    // The folder has to exist already, as saving a pixmap creates no directories.
    w->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Refills the one project of the process. The reset comes first so that nothing of the previous
// test remains. The project object stays where it is: ungueltigeEingabenZeigenFehlerliste() goes
// on using its reference to nachheizflaeche after a second call.
void oeffne(const QString &name)
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + name, &fehler), qPrintable(fehler));
}

// Rechnung desselben Projekts ohne Seiten (das Projekt des Prozesses bleibt)
Projekt direktGerechnet(const Projekt &vorlage)
{
    // The calculation takes no project as an argument, so the guard has to be set up after the
    // copy is made and before the calculation runs. Callers compare the results in the returned
    // copy with what a page shows.
    Projekt kopie(vorlage);
    ProjektWaechter waechter(kopie);
    berechnung13384.feuerstaetteFehlerliste();
    return kopie;
}

// Text, wie ihn der Textbrowser zeigt
QString sichtbar(const QString &html)
{
    // Going through a QTextDocument drops tags and HTML comments, so a marker that sits inside a
    // comment does not count as visible.
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

// The text of a result row is stored as HTML under Qt::UserRole in column 0. A percent sign left
// in the visible text counts as a template marker that nobody replaced, so the rows checked here
// may not show a real percent sign either.
void keinPlatzhalter(QTreeWidgetItem *item)
{
    const QString text = sichtbar(item->data(0, Qt::UserRole).toString());
    QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(item->text(0) + QStringLiteral(": ") + text));
    // Searches for the three letters anywhere, also inside a word: "einander" contains them.
    // Visible template text has to do without such words.
    QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.isEmpty(), qPrintable(item->text(0)));
    for (int i = 0; i < item->childCount(); ++i)
        keinPlatzhalter(item->child(i));
}

// Die Felder halten den Wert ungerundet; gezeigt wird er mit ihren Stellen.
#define NAHE(ist, soll) \
    QVERIFY2(std::abs((ist) - (soll)) <= 1e-9 * std::max(1.0, std::abs(soll)), \
             qPrintable(QString::number(ist, 'g', 12) + QStringLiteral(" statt ") + QString::number(soll, 'g', 12)))

// Die Beispiele sind ohne Rechnung gespeichert; die erste Rechnung traegt
// die abgeleiteten Werte der Feuerstaette ein. Danach darf Zeigen nichts
// mehr aendern.
QString textNachRechnung()
{
    // Called for the values it enters in the project. The text taken afterwards is the state that
    // showing a page must leave unchanged.
    berechnung13384.feuerstaetteFehlerliste();
    return Projekt::instanz()->alsText();
}

} // namespace

// Qt Test runs the private slots in the order in which they are declared and feeds a function from
// the slot of the same name with _data. The tests share one project and one set of global
// settings, and init() does not reset these, so a test that needs a project opens or resets it
// itself.
class TstZuegeseiten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void verfahrensseite();
    void vereinfacht();
    void vereinfachtLaengeErsetzt_data();
    void vereinfachtLaengeErsetzt();
    void vereinfachtAusserhalbMarkiert();
    void querschnittListe();
    void vereinfachtAustrittstemperatur_data();
    void vereinfachtAustrittstemperatur();
    void diagramm();
    void diagrammAusserhalbDerDiagramme_data();
    void diagrammAusserhalbDerDiagramme();
    void tabellarischGegenDirekteRechnung();
    void tabellarisch15544();
    void graphischSzeneUndModell();
    void graphischVersatzmenue();
    void dreiDAnsichtOderHinweis();
    void dreiDAnsichtZeigtDenGanzenSatz_data();
    void dreiDAnsichtZeigtDenGanzenSatz();
    void knoepfeMitTextOderBild();
    void flaechendialogAbbrechenStelltWiederHer();
    void flaechendialogPruefungen();
    void ergebnisseiteGrundofen15544();
    void ergebnisseiteWarmluftofen();
    void ergebnisseiteEinsatzAusDatenbank();
    void ergebnisVorlageBloecke();
    void zugsaetze();
    void ungueltigeEingabenZeigenFehlerliste();
    void zugZellenGeprueft_data();
    void zugZellenGeprueft();
    void zugAenderungErreichtSchornsteinUndKonsole();
    void hauptfenster();

private:
    TestUmgebung umgebung;
    // Entries of the last menu, stored by the responder from init() and by the one in zugsaetze().
    // Since init() clears it, an empty list means that no menu has come up in the current test.
    QVector<Rueckfrage::Eintrag> letztesMenue;
};

void TstZuegeseiten::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    // zugsaetze() points this at an empty folder for its last check and sets it back afterwards.
    global->Pfad = programmDaten("");
    global->Zuege3D = true;
}

// Runs before each test function and before each data row. A responder that a test installs for
// itself therefore lasts only until the next row or test.
void TstZuegeseiten::init()
{
    GuiMeldungen::liste().clear();
    letztesMenue.clear();
    // Notes what was offered and returns 0, which counts as a cancelled menu:
    // graphischVersatzmenue() expects that nothing is created then.
    Rueckfrage::setzeMenuBeantworter([this](const QVector<Rueckfrage::Eintrag> &e) {
        letztesMenue = e;
        return 0;
    });
    // -1 is the index of no button, so a question about deleting leaves things as they are, as
    // tabellarischGegenDirekteRechnung() checks.
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

void TstZuegeseiten::verfahrensseite()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypGrundofen;
    // The diagram method is what a reset project starts with; the checks on the buttons that
    // follow build on it.
    QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, int(Nachheizflaeche::Diagramm));
    wgtZuege seite;
    seite.show();
    seite.showDaten();
    QVERIFY(seite.rbDiagramm->isChecked());
    QCOMPARE(seite.stackedWidgetWas->currentWidget(), seite.pageDiagramm);

    // Wechsel auf die Tabelle: Verfahren 0; leere Liste meldet "unvollstaendig"
    QSignalSpy status(&seite, &wgtZuege::statusChanged);
    seite.rbQuick->setChecked(true);
    QCOMPARE(p->nachheizflaeche.ArtDerBerechnung, int(Nachheizflaeche::Tabellarisch));
    QCOMPARE(seite.stackedWidgetWas->currentWidget(), seite.pageTabellarisch);
    seite.hide();
    // The spy was set up before the switch, so this single signal is the total for switching to
    // the table and hiding the page.
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 1);
    QCOMPARE(status.at(0).at(1).toInt(), 0);

    // Grundofen nach DIN EN 15544 im graphischen Verfahren
    p->typ = Projekt::TypGrundofen15544;
    // Type and method are changed while the page is hidden, so it falls to showDaten() to bring
    // buttons and stacked page into line with the project.
    p->nachheizflaeche.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    // isVisible() is true only if the parents are shown as well, so the page has to be shown
    // before the buttons are checked.
    seite.show();
    seite.showDaten();
    QVERIFY(seite.rbDetail->isChecked());
    QVERIFY(!seite.rbEinfach->isVisible());
    QVERIFY(!seite.rbDiagramm->isVisible());
    QVERIFY(seite.rbQuick->isVisible());
    QCOMPARE(seite.stackedWidgetWas->currentWidget(), seite.pageGraphisch);
}

void TstZuegeseiten::vereinfacht()
{
    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    // Taken after a calculation. Compared with the text as loaded, the test would fail on derived
    // values that the first calculation enters.
    const QString vorher = textNachRechnung();
    wgtZuege seite;
    seite.showDaten();
    QCOMPARE(p->alsText(), vorher);   // Zeigen aendert nichts
    // setChecked() emits toggled() but not clicked(), so the page has to react to the change of
    // state and not to a mouse click.
    seite.rbEinfach->setChecked(true);
    wgtZuegeEinfach *e = seite.widgetZuegeEinfach;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    QCOMPARE(nhf.ArtDerBerechnung, int(Nachheizflaeche::Vereinfacht));

    e->csbLztat->changeWert(4.5);
    QCOMPARE(nhf.GesamtLaenge, 4.5);
    e->csbAztat->changeWert(289.0);
    QCOMPARE(nhf.Aztat, 289.0);
    // The field holds the area in cm² and the label names the side of a square of that size: the
    // root of 289 is 17.
    QCOMPARE(e->labelAztat->text(), QStringLiteral("ca. 17,0 x 17,0 cm"));
    QCOMPARE(e->stackedWidget->currentWidget(), e->pageOk);
    // The copy is taken after both changes, so page and direct calculation start from the same
    // length and cross-section.
    const Projekt direkt = direktGerechnet(*p);
    NAHE(e->csbLzmin->wert(), direkt.nachheizflaeche.lzMin);
    NAHE(e->csbTEin->wert(), direkt.nachheizflaeche.tEin);

    // Zaehler: speichert und zeigt den neuen Druckverlust sofort
    e->sb90Knick->setValue(2);
    QCOMPARE(nhf.Anzahl90Knick, 2);
    // Without this check the comparison in the next line would also pass if both sides were 0.
    QVERIFY(nhf.druckverlust90Knick > 0.0);
    NAHE(e->csbDp90Knick->wert(), nhf.druckverlust90Knick);

    // abnehmender Querschnitt
    e->rbAbnehmend->click();
    QVERIFY(!nhf.KonstanterZugQuer);
    QCOMPARE(e->stackedWidgetQuer->currentWidget(), e->pageAbnehmend);
    bildAblegen(&seite, QStringLiteral("zuege_vereinfacht"));
}

// Die tatsaechliche Laenge hat hoechstens 40 m und kein Minus: 1000 wird
// sichtbar 40, -3 sichtbar 0 (nicht still 3), und die Marke bleibt, wenn
// die Seite wieder gezeigt wird.
void TstZuegeseiten::vereinfachtLaengeErsetzt_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("laenge");
    QTest::newRow("1000 m") << "1000" << "max 40" << 40.0;
    // The two blanks in the expected text belong to it.
    QTest::newRow("negativ") << "-3" << "min  0" << 0.0;
}

void TstZuegeseiten::vereinfachtLaengeErsetzt()
{
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    QFETCH(double, laenge);
    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    wgtZuege seite;
    seite.resize(1200, 850);
    seite.show();
    // Typing and moving the focus work as for a user only in an active window.
    QApplication::setActiveWindow(&seite);
    QVERIFY(QTest::qWaitForWindowActive(&seite));
    seite.showDaten();
    seite.rbEinfach->setChecked(true);
    combospinWgt *l = seite.widgetZuegeEinfach->csbLztat;
    l->textFeld()->setFocus(Qt::MouseFocusReason);
    l->textFeld()->selectAll();
    QTest::keyClicks(l->textFeld(), getippt);
    // While typing, the text stays as entered even if it is out of range. It is replaced only when
    // the field is left.
    QCOMPARE(l->textFeld()->text(), getippt);
    // Moving the focus to another widget ends the entry, and with it the limit takes effect: 1000
    // is stored as 40 and -3 as 0.
    seite.rbEinfach->setFocus(Qt::TabFocusReason);
    QCOMPARE(nhf.GesamtLaenge, laenge);
    QCOMPARE(l->textFeld()->text(), text);
    QVERIFY(l->istMarkiert());
    seite.showDaten();   // die Seite wieder gezeigt: der Hinweis bleibt
    QCOMPARE(l->textFeld()->text(), text);
    QVERIFY(l->istMarkiert());
}

// Wie die Fehlerliste der Ergebnisseite: eine Laenge oder ein Querschnitt
// ausserhalb des Bereichs, den die Seite zeigt, ist auf der Seite markiert.
void TstZuegeseiten::vereinfachtAusserhalbMarkiert()
{
    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    wgtZuege seite;
    seite.showDaten();
    seite.rbEinfach->setChecked(true);
    wgtZuegeEinfach *e = seite.widgetZuegeEinfach;
    // The limits are results of the calculation, so they are read only after this change has gone
    // through the page.
    e->csbLztat->changeWert(5.0);
    const double mitte = (nhf.lzMin + nhf.lzMax) / 2.0;
    e->csbLztat->changeWert(mitte);
    // Read after the length has been set to the middle, so that the limits for the cross-section
    // belong to this length.
    e->csbAztat->changeWert((nhf.azMin + nhf.azMax) / 2.0);
    QVERIFY(!e->csbLztat->istMarkiert());
    QVERIFY(!e->csbAztat->istMarkiert());

    e->csbLztat->changeWert(nhf.lzMax + 1.0);
    // A length out of range marks the field but leaves the result page in place; it does not lead
    // to the error page.
    QCOMPARE(e->stackedWidget->currentWidget(), e->pageOk);
    QVERIFY(e->csbLztat->istMarkiert());
    QVERIFY(e->csbLztat->textFeld()->toolTip().startsWith(
        QStringLiteral("Die tatsächliche Zuglänge liegt nicht im erlaubten Bereich")));
    // Going back to the earlier value has to remove the mark again, so a mark is not kept beyond
    // its cause.
    e->csbLztat->changeWert(mitte);
    QVERIFY(!e->csbLztat->istMarkiert());

    e->csbAztat->changeWert(2.0 * nhf.azMax);
    QVERIFY(e->csbAztat->istMarkiert());
    QVERIFY(e->csbAztat->textFeld()->toolTip().startsWith(
        QStringLiteral("Der tatsächliche Zugquerschnitt liegt nicht im erlaubten Bereich")));
    // The same sentence has to stand in the messages of the project, so that field and error list
    // do not tell different stories.
    QVERIFY2(nhf.meldungen.contains(QStringLiteral("Der tatsächliche Zugquerschnitt liegt nicht im erlaubten "
                                                   "Bereich")),
             qPrintable(nhf.meldungen));
}

void TstZuegeseiten::querschnittListe()
{
    // 200 bis 300 cm²: Seiten von 14,2 cm (ceil(141,4)) bis 17,3 cm (floor(173,2))
    const QStringList l = wgtZuegeEinfach::querschnittListe(200, 300).split(QLatin1Char(';'));
    // Sides from 14.2 to 17.3 cm in steps of 0.1 cm give 173 - 142 + 1 = 32 entries.
    QCOMPARE(l.size(), 32);
    // 14.2 squared is 201.64 and appears as 202; at the other end 17.3 squared is 299.29 and
    // appears as 299.
    QCOMPARE(l.first(), QStringLiteral("202 (ca. 14,2x14,2 cm)"));
    QCOMPARE(l.last(), QStringLiteral("299 (ca. 17,3x17,3 cm)"));
    // The root of 226 is 15.03 and that of 227 is 15.07. Rounded inwards to 0.1 cm the range would
    // run from 15.1 down to 15.0, so no side fits.
    QVERIFY(wgtZuegeEinfach::querschnittListe(226, 227).isEmpty());
    // A limit that is not a number has to give an empty list as well.
    QVERIFY(wgtZuegeEinfach::querschnittListe(std::nan(""), 5).isEmpty());
}

void TstZuegeseiten::vereinfachtAustrittstemperatur_data()
{
    QTest::addColumn<double>("laenge");          // m
    QTest::addColumn<double>("querschnitt");     // cm²
    QTest::addColumn<double>("tAus");            // °C, vereinfacht
    QTest::addColumn<QString>("ausfuehrlich");   // °C, wie der Hinweis sie nennt; leer: kein Hinweis

    // kachelofen_mauerwerk.zef (6 kW, 47,53 g/s, 650 °C, mittelschwer);
    // Zahlen aus ofen_gemauert.py: die Datei im vereinfachten Verfahren und
    // mit quadratischen Zuegen von hoechstens 1 m im tabellarischen
    QTest::newRow("7 m, 500 cm²: 107,6 K darueber") << 7.0 << 500.0 << 521.141793 << "413,5";
    // Lies just under the limit of 100 K: the other method gives about 443.6 °C here. The empty
    // last column means that no hint is expected, so the two rows enclose the limit.
    QTest::newRow("6 m, 428 cm²: 95,2 K darueber") << 6.0 << 428.0 << 538.747295 << QString();
}

// Die Austrittstemperatur des vereinfachten Verfahrens steht auf der Seite;
// liegt sie mehr als 100 K ueber der des ausfuehrlichen Verfahrens fuer
// dieselbe Laenge und denselben Querschnitt, steht rot ein Hinweis darunter.
void TstZuegeseiten::vereinfachtAustrittstemperatur()
{
    QFETCH(double, laenge);
    QFETCH(double, querschnitt);
    QFETCH(double, tAus);
    QFETCH(QString, ausfuehrlich);

    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    wgtZuege seite;
    seite.showDaten();
    seite.rbEinfach->setChecked(true);
    wgtZuegeEinfach *e = seite.widgetZuegeEinfach;
    e->csbLztat->changeWert(laenge);
    e->csbAztat->changeWert(querschnitt);
    QCOMPARE(e->stackedWidget->currentWidget(), e->pageOk);
    // The expected values are given to six decimals, hence an absolute tolerance instead of the
    // relative one of NAHE.
    QVERIFY(qAbs(e->csbTAus->wert() - tAus) < 5e-6);
    QCOMPARE(e->csbTAus->textFeld()->text(), zahlAnzeige(tAus, 'f', 1));
    QVERIFY(e->labelTAus->isVisibleTo(e));
    // isVisibleTo() tells whether the label would be seen if the page were shown. The page is
    // never shown in this test, so isVisible() would be false in both cases.
    QCOMPARE(e->labelTAusHinweis->isVisibleTo(e), !ausfuehrlich.isEmpty());
    if (!ausfuehrlich.isEmpty()) {
        const QString text = e->labelTAusHinweis->text();
        // The hint has to name both temperatures: the one on the page and the one of the detailed
        // method for the same length and cross-section.
        QVERIFY2(text.contains(zahlTextKomma(tAus, 0, 1) + QStringLiteral(" °C")), qPrintable(text));
        QVERIFY2(text.contains(ausfuehrlich + QStringLiteral(" °C")), qPrintable(text));
    }
    // Die Temperatur der Tabelle bleibt die der Feuerstaette.
    NAHE(Projekt::instanz()->feuerstaette.Tab, e->csbTAus->wert());
}

void TstZuegeseiten::diagramm()
{
    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    wgtZuege seite;
    seite.showDaten();
    wgtZuegeDiagramm *d = seite.widgetZuegeDiagramm;
    QCOMPARE(seite.stackedWidgetWas->currentWidget(), seite.pageDiagramm);
    QCOMPARE(d->stackedWidget->currentWidget(), d->pageOk);
    QCOMPARE(d->labelErg->text(), QStringLiteral("Ergebnisse bei Zugsystem 1"));
    d->rbSystem1->click();
    // The project counts the systems from 0 and the label counts from 1, so the value 1 belongs to
    // "Zugsystem 2".
    QCOMPARE(p->nachheizflaeche.Zugsystem, 1);
    QCOMPARE(d->labelErg->text(), QStringLiteral("Ergebnisse bei Zugsystem 2"));
    // Calculated after the switch, so the copy carries the second system too.
    const Projekt direkt = direktGerechnet(*p);
    NAHE(d->csbLzmax->wert(), direkt.nachheizflaeche.lzMax);
    NAHE(d->csbDpZuege->wert(), direkt.nachheizflaeche.dpZuege);
    bildAblegen(&seite, QStringLiteral("zuege_diagramm"));
}

void TstZuegeseiten::diagrammAusserhalbDerDiagramme_data()
{
    QTest::addColumn<double>("leistung");   // kW
    QTest::addColumn<QString>("massenstrom");

    // kachelofen_mauerwerk.zef: 6 kW geben 47,53 g/s (die Diagramme reichen
    // bis 25 g/s), 3 kW die Haelfte; 650 °C liegen im Bereich von 04/2010.
    QTest::newRow("6 kW, 47,53 g/s") << 6.0 << "47,53";
    // Half of 47.53 is about 23.8 and lies below 25, so the empty text stands for no notice.
    QTest::newRow("3 kW, 23,8 g/s") << 3.0 << QString();
}

// Ausserhalb der Diagramme sind Laenge, Querschnitt und Bypass nur
// fortgeschrieben: die Seite sagt es unter den Ergebnissen.
void TstZuegeseiten::diagrammAusserhalbDerDiagramme()
{
    QFETCH(double, leistung);
    QFETCH(QString, massenstrom);

    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    // Set before the page is shown, because showDaten() is to calculate with this output. The mass
    // flow follows from it, and that decides about the notice.
    p->grundofen.feuerraumIndividuell.QN = WertMitFlag{leistung, true};
    wgtZuege seite;
    seite.showDaten();
    wgtZuegeDiagramm *d = seite.widgetZuegeDiagramm;
    QCOMPARE(d->stackedWidget->currentWidget(), d->pageOk);
    // Outside the diagrams the page still gives a length; the notice comes on top of the results
    // and does not replace them.
    QVERIFY(d->csbLzmax->wert() > 0.0);
    QCOMPARE(d->labelBereich->isVisibleTo(d), !massenstrom.isEmpty());
    if (!massenstrom.isEmpty()) {
        QCOMPARE(d->labelBereich->text(),
                 QString::fromUtf8("Der Abgasmassenstrom (%1 g/s) liegt außerhalb des Bereichs der Diagramme "
                                   "(5 bis 25 g/s). Maximale Zuglänge, Förderdruck, Zugquerschnitte und "
                                   "Bypass sind über die Diagramme hinaus linear extrapoliert.")
                     .arg(massenstrom));
    }
}

void TstZuegeseiten::tabellarischGegenDirekteRechnung()
{
    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    wgtZuege seite;
    seite.showDaten();
    seite.rbQuick->setChecked(true);
    wgtZuegeTabellarisch *t = seite.widgetZuegeTabellarisch;
    for (int i = 0; i < 4; ++i)
        t->pbNeuerZugAppend->click();
    QCOMPARE(nhf.rowCount(), 4);
    const double laengen[] = {1.2, 1.0, 1.0, 0.8};
    for (int i = 0; i < 4; ++i)
        QVERIFY(nhf.setData(nhf.index(i, Nachheizflaeche::SpalteLaenge), laengen[i]));
    // 1.2 + 1.0 + 1.0 + 0.8 = 4.0. The total has to follow changes made through the model, not
    // just those made by the buttons.
    QCOMPARE(t->csbGesamtLaenge->wert(), 4.0);
    // zweiten Zug loeschen
    nhf.auswahl->setCurrentIndex(nhf.index(1, 0), QItemSelectionModel::ClearAndSelect);
    t->pbDeleteCurrentQuick->click();
    QCOMPARE(nhf.rowCount(), 3);
    // The second Zug was 1.0 m long: 4.0 - 1.0 = 3.0.
    QCOMPARE(t->csbGesamtLaenge->wert(), 3.0);
    // alle loeschen: Nein aendert nichts
    t->pbDeleteAllQuick->click();
    // The question was answered by the responder from init() with -1, which is not Yes.
    QCOMPARE(nhf.rowCount(), 3);

    wgtNhfErg erg;
    erg.showDaten();
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    const Projekt direkt = direktGerechnet(*p);
    // Checked before the numbers, since two calculations that both failed could agree as well.
    QVERIFY(direkt.fehlerListe.isEmpty());
    NAHE(erg.csbDpZuege->wert(), direkt.nachheizflaeche.dpZuege);
    // The project holds this value a thousand times as large as the field shows it.
    NAHE(erg.csbQZuege->wert(), direkt.nachheizflaeche.qGesamt / 1000.0);
    NAHE(erg.csbTab->wert(), direkt.feuerstaette.Tab);
    QCOMPARE(erg.csbGesamtLaenge->wert(), 3.0);
    bildAblegen(&seite, QStringLiteral("zuege_tabellarisch"));
}

void TstZuegeseiten::tabellarisch15544()
{
    // Grundofen nach DIN EN 15544 tabellarisch: sieben Zuege wie im
    // graphischen Beispiel (6,1 m), gerechnet wie ohne Seiten
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    wgtZuege seite;
    seite.showDaten();
    seite.rbQuick->setChecked(true);
    wgtZuegeTabellarisch *t = seite.widgetZuegeTabellarisch;
    // These fields depend on the type of the stove: under DIN EN 15544 the group with mean
    // dimensions is gone, whereas the minimum length is shown.
    QVERIFY(!t->gbMittlereAbmessungen->isVisibleTo(t));
    QVERIFY(t->csbLzmin->isVisibleTo(t));
    QCOMPARE(nhf.columnCount(), 7);
    const double laengen[] = {0.5, 1.1, 1.0, 0.4, 1.0, 1.1, 1.0};
    // A new Zug is appended at the end, so rowCount() - 1 always addresses the one just added.
    // Length and width are both set before the next one follows.
    for (double l : laengen) {
        t->pbNeuerZugAppend->click();
        QVERIFY(nhf.setData(nhf.index(nhf.rowCount() - 1, Nachheizflaeche::SpalteLaenge), l));
        QVERIFY(nhf.setData(nhf.index(nhf.rowCount() - 1, Nachheizflaeche::SpalteAbm1), 20.0));
    }
    // 0.5 + 1.1 + 1.0 + 0.4 + 1.0 + 1.1 + 1.0 = 6.1. The summands have no exact binary form, hence
    // the tolerance.
    NAHE(t->csbGesamtLaenge->wert(), 6.1);
    wgtNhfErg erg;
    erg.showDaten();
    const Projekt direkt = direktGerechnet(*p);
    QVERIFY2(direkt.fehlerListe.isEmpty(), qPrintable(direkt.fehlerListe.join('\n')));
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    NAHE(erg.csbDpZuege->wert(), direkt.nachheizflaeche.dpZuege);
    NAHE(erg.csbTab->wert(), direkt.feuerstaette.Tab);
    // One top-level row for each Zug; unlike in ergebnisseiteWarmluftofen(), no rows for pipes are
    // added.
    QCOMPARE(erg.treeWidgetErg->topLevelItemCount(), 7);
    // Das graphische Verfahren behaelt seine Zuege
    QCOMPARE(nhf.detailZuege.size(), 7);
}

void TstZuegeseiten::graphischSzeneUndModell()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Projekt *p = Projekt::instanz();
    Nachheizflaeche &nhf = p->nachheizflaeche;
    wgtZuege seite;
    seite.showDaten();
    wgtZuegeGraphisch *g = seite.widgetZuegeGraphisch;
    QCOMPARE(seite.stackedWidgetWas->currentWidget(), seite.pageGraphisch);
    ZuegeSzene2D *szene = g->szene2D();
    QCOMPARE(szene->elemente().size(), 7);
    QVERIFY(!g->widgetHGZIndustriell->isVisibleTo(g));
    QVERIFY(g->csbLzmin->isVisibleTo(g));

    // Auswahl in der Tabelle -> Zeichnung; Klick auf die Zeichnung -> Tabelle
    nhf.zugAuswaehlen(nhf.detailZuege.at(2));
    // Table and drawing share one selection. This direction goes from the model to the drawing,
    // the next two lines go the other way.
    QVERIFY(szene->elemente().at(2)->isSelected());
    szene->elemente().at(4)->setSelected(true);
    QCOMPARE(nhf.auswahl->currentIndex().row(), 4);

    // Ziehen aendert die Laenge, das Rad dreht den liegenden Zug
    szene->laengeSetzen(1, 1.5);
    // The new length has to reach the Zug itself and the table column. In the drawing 1.5 m
    // correspond to 150 units, which is where the end of the bar is looked for below.
    QCOMPARE(nhf.detailZuege.at(1)->laenge, 1.5);
    QCOMPARE(nhf.data(nhf.index(1, Nachheizflaeche::SpalteLaenge)).toDouble(), 1.5);
    // 6.1 - 1.1 + 1.5 = 6.5.
    QCOMPARE(g->csbGesamtLaenge->wert(), 6.5);
    szene->drehungSetzen(1, 30.0);
    QCOMPARE(nhf.detailZuege.at(1)->umdrehung, 30.0);
    // Rechts gedreht um 30 Grad: 349 + 59 sin 30 = 378,5 Grad
    QVERIFY(std::abs(szene->elemente().at(1)->rotation() - 378.5) < 1e-6);
    // Der naechste Balken beginnt am neuen Ende des gezogenen
    QVERIFY((szene->elemente().at(2)->pos() - szene->elemente().at(1)->mapToScene(QPointF(150, 0))).manhattanLength()
            < 1e-6);
    // Without OpenGL there is no 3-D view and glView() is null; then the drawing alone is checked.
    if (g->glView()) {
        QCOMPARE(g->glView()->netz.segmente.size(), 7);
    }

    // Letzten loeschen (der vorletzte laeuft nach links), dann ueber das
    // Kreuz nach oben anhaengen: keine Umkehr, kein Menue
    g->pbDeleteLastZugDetail->click();
    QCOMPARE(nhf.detailZuege.size(), 6);
    g->richtungsKreuz->ui.pbOben->click();
    QCOMPARE(nhf.detailZuege.size(), 7);
    QCOMPARE(nhf.detailZuege.last()->richtung, int(DetailZug::Oben));
    // Continuing upwards is not a reversal of direction, so no offset is needed and none may be
    // stored.
    QCOMPARE(nhf.detailZuege.last()->subRichtung, int(DetailZug::Keine));
    // init() emptied the list, so this shows that no menu came up anywhere in this test.
    QVERIFY(letztesMenue.isEmpty());
    QCOMPARE(szene->elemente().size(), 7);
    bildAblegen(&seite, QStringLiteral("zuege_graphisch"));
    // The slot is called directly to bring up the flat drawing for the second picture.
    g->on_tb2D_clicked();
    bildAblegen(&seite, QStringLiteral("zuege_graphisch_2d"));
}

void TstZuegeseiten::graphischVersatzmenue()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->typ = Projekt::TypGrundofen;
    Nachheizflaeche &nhf = p->nachheizflaeche;
    nhf.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    wgtZuegeGraphisch g;
    g.showDaten();
    g.addZug(DetailZug::Oben);
    // Unten nach Oben: Menue ohne Titel, abgebrochen -> nichts angelegt
    g.addZug(DetailZug::Unten);
    // The responder from init() returned 0. A cancelled menu must leave the list as it was.
    QCOMPARE(nhf.detailZuege.size(), 1);
    QStringList texte;
    for (const auto &e : qAsConst(letztesMenue))
        texte << e.text;
    // The order matters beyond this check: the next responder picks entry 2, which has to be
    // "Unten-Rechts".
    QCOMPARE(texte, QStringList({"Unten-Hinten", "Unten-Vorne", "Unten-Rechts", "Unten-Links"}));
    // jetzt "Unten-Rechts" waehlen: Versatz nach rechts, ein Versatzbalken mehr
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &e) { return e.at(2).wert; });
    g.addZug(DetailZug::Unten);
    QCOMPARE(nhf.detailZuege.size(), 2);
    QCOMPARE(nhf.detailZuege.last()->subRichtung, int(DetailZug::Rechts));
    // Two Zuege but three bars, because the offset gets a bar of its own. It stands at position 1,
    // between the two, and is marked as zweites.
    QCOMPARE(g.szene2D()->elemente().size(), 3);
    QVERIFY(g.szene2D()->elemente().at(1)->zweites);
    // Ohne ausgewaehlten Zug fuegt Umschalt nichts ein
    nhf.auswahl->clear();
    // Nothing is compared right here. A Zug inserted by mistake would show up further down, where
    // deleting one of two has to leave exactly one.
    QTest::keyPress(&g, Qt::Key_Shift);
    QTest::keyRelease(&g, Qt::Key_Shift);
    // ersten Zug loeschen: der neue erste verliert den Versatz ohne Menue
    nhf.zugAuswaehlen(nhf.detailZuege.first());
    g.on_pbDeleteCurrentDetail_clicked();
    QCOMPARE(nhf.detailZuege.size(), 1);
    // An offset describes the way from the Zug before. The remaining one has none before it any
    // more, so its offset has to be cleared.
    QCOMPARE(nhf.detailZuege.first()->subRichtung, int(DetailZug::Keine));
}

void TstZuegeseiten::dreiDAnsichtOderHinweis()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    wgtZuegeGraphisch g;
    g.showDaten();
    g.createGLWindow();
    // Both branches are valid outcomes; which one runs depends on the machine, so each has its own
    // checks.
    if (ZuegeGLView::openGLVerfuegbar()) {
        QVERIFY(g.glView());
        QCOMPARE(g.swDarstellung->currentWidget(), g.page3D);
        ZuegeGLView *v = g.glView();
        QCOMPARE(v->netz.segmente.size(), 7);
        // Winkel in 1/16 Grad, 0..5760
        v->setXRotation(-1);
        // Angles wrap around at a full turn of 5760: -1 becomes 5760 - 1 = 5759.
        QCOMPARE(v->xRotation(), 5759);
        v->setXRotation(11600);
        // Several turns are taken off at once: 11600 - 2 * 5760 = 80.
        QCOMPARE(v->xRotation(), 80);
        QSignalSpy y(v, &ZuegeGLView::yRotationChanged);
        // Setting the angle that is already there must not send a signal.
        v->setYRotation(v->yRotation());
        QCOMPARE(y.count(), 0);
        v->kameraStandard();
        // Exactly one signal, which also shows that the standard position has another y angle than
        // the one held before.
        QCOMPARE(y.count(), 1);
        // 240 sixteenths are 15 degrees.
        QCOMPARE(v->xRotation(), 240);
    } else {
        // Ohne OpenGL: Hinweis statt Absturz, die 2-D-Zeichnung bleibt
        QVERIFY(!g.glView());
        QVERIFY(g.glHinweis());
        QVERIFY(g.glHinweis()->text().contains(QStringLiteral("OpenGL")));
        // The hint takes the place of the 3-D view on the same page, so the page is current even
        // without OpenGL.
        QCOMPARE(g.swDarstellung->currentWidget(), g.page3D);
        g.on_tb2D_clicked();
        QCOMPARE(g.swDarstellung->currentWidget(), g.page2D);
        QCOMPARE(g.szene2D()->elemente().size(), 7);
    }
}

// Creates one row for each file in the folder, so a set added there is tested without a change
// here. zugsaetze() counts the sets in the same folder, though, and has to be adapted then.
void TstZuegeseiten::dreiDAnsichtZeigtDenGanzenSatz_data()
{
    QTest::addColumn<QString>("datei");
    const QDir ordner(programmDaten("Industriell_gefertigte_HGZ"));
    for (const QString &name : ordner.entryList({QStringLiteral("*.dud")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

// Wie auch immer der Benutzer die Ansicht dreht: die acht Ecken des Rahmens
// aller Zuege liegen im Bild (x und y der Bildkoordinaten in -1..1) und
// zwischen vorderer und hinterer Schnittebene (z in -1..1).
void TstZuegeseiten::dreiDAnsichtZeigtDenGanzenSatz()
{
    QFETCH(QString, datei);
    const QString text = leseTextDatei(datei);
    // The block is cut out of the file and read on its own, so this test leaves the project of the
    // process alone. Of several blocks the first one is used.
    const QStringList bloecke = getBereiche(text, QStringLiteral("<Nachheizflaeche>"), QStringLiteral("</Nachheizflaeche>"));
    QVERIFY(!bloecke.isEmpty());
    Nachheizflaeche nhf;
    nhf.lesen(bloecke.first());
    // Also makes sure that there is something to build the net from before its first segment is
    // read.
    QVERIFY(nhf.detailZuege.size() >= 3);
    Zuege3DNetz netz;
    netz.aufbauen(nhf.detailZuege);
    // Each segment gives two opposite corners. ecke2 is taken as the low one and ecke1 as the high
    // one, so the box around all Zuege grows from the minimum of the first and the maximum of the
    // second.
    QVector3D klein = netz.segmente.first().ecke2, gross = netz.segmente.first().ecke1;
    for (const ZugSegment3D &s : qAsConst(netz.segmente))
        for (int k = 0; k < 3; ++k) {
            klein[k] = std::min(klein[k], s.ecke2[k]);
            gross[k] = std::max(gross[k], s.ecke1[k]);
        }
    const QMatrix4x4 projektion = ZuegeGLView::projektion();
    // Largest distance from the centre of the image, in x or y, over all positions. The check at
    // the end wants more than 0.6, since a view that shrinks everything would pass the other
    // conditions easily.
    double weitester = 0.0;
    // Winkel in 1/16 Grad: alle 15 Grad um jede Achse, dazu die Grundstellung
    QVector<int> winkel;
    // 240 sixteenths are 15 degrees, so the loop gives 24 angles from 0 to 5520.
    for (int w = 0; w < 5760; w += 240)
        winkel << w;
    // The full turn of 5760 is the upper end of the range and is not reached by the loop. With
    // both additions there are 26 angles for x and for y, and with four for z 26 * 26 * 4 = 2704
    // positions.
    winkel << 240 << 5760;
    for (int x : qAsConst(winkel))
        for (int y : qAsConst(winkel))
            for (int z : {0, 720, 1440, 2160}) {
                // Matrices apply from right to left: the scene is turned and placed first and
                // projected after that. The last argument stays at 1.0 for all positions.
                const QMatrix4x4 m = projektion * ZuegeGLView::szene(netz, x, y, z, 1.0);
                for (int ecke = 0; ecke < 8; ++ecke) {
                    // The three bits of ecke choose between low and high for x, y and z. Corner 5,
                    // binary 101, is high in x, low in y and high in z.
                    const QVector3D punkt(ecke & 1 ? gross.x() : klein.x(), ecke & 2 ? gross.y() : klein.y(),
                                          ecke & 4 ? gross.z() : klein.z());
                    // map() also divides by the fourth coordinate, so the result can be compared
                    // with the limits of -1 and 1 directly.
                    const QVector3D bild = m.map(punkt);
                    // z is left out, as depth says nothing about how much of the image is filled.
                    weitester = std::max({weitester, double(std::abs(bild.x())), double(std::abs(bild.y()))});
                    QVERIFY2(std::abs(bild.x()) <= 1.0f && std::abs(bild.y()) <= 1.0f && std::abs(bild.z()) <= 1.0f,
                             qPrintable(QStringLiteral("Ecke %1 bei %2/%3/%4: %5 %6 %7")
                                            .arg(ecke).arg(x / 16.0).arg(y / 16.0).arg(z / 16.0)
                                            .arg(bild.x()).arg(bild.y()).arg(bild.z())));
                }
            }
    // Nicht beliebig klein: schraeg gesehen fuellt der Satz den Grossteil des Bildes
    QVERIFY2(weitester > 0.6, qPrintable(QString::number(weitester)));
}

// Die Knoepfe der Zugseiten und des Flaechendialogs zeigen ihre Bilder (die
// Bilddatei der Zuege wird geladen); die beiden "neuer Zug" unterscheidet
// ihr Tooltip: anhaengen oder vor dem gewaehlten einfuegen.
void TstZuegeseiten::knoepfeMitTextOderBild()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    {
        // The inner block ends the page before the project is opened again, so the page does not
        // live on while the Zuege it shows are replaced.
        wgtZuege seite;
        seite.resize(1200, 800);
        seite.show();
        seite.showDaten();
        QCOMPARE(seite.stackedWidgetWas->currentWidget(), seite.pageGraphisch);
        seite.widgetZuegeGraphisch->on_tb2D_clicked();
        QCOMPARE(knoepfeOhneGesicht(&seite), QStringList());
        QVERIFY(hatBild(seite.widgetZuegeGraphisch->tb3D->icon()));
        seite.rbQuick->setChecked(true);
        wgtZuegeTabellarisch *t = seite.widgetZuegeTabellarisch;
        // Asked again after the switch, because the page now shows a different set of buttons.
        QCOMPARE(knoepfeOhneGesicht(&seite), QStringList());
        QVERIFY(hatBild(t->pbNeuerZugAppend->icon()) && hatBild(t->pbNeuerZugInsert->icon()));
        // With equal texts the tooltip has to tell the two buttons apart, hence the two checks
        // that follow.
        QCOMPARE(t->pbNeuerZugAppend->text(), t->pbNeuerZugInsert->text());
        QVERIFY(!t->pbNeuerZugAppend->toolTip().isEmpty());
        QVERIFY(t->pbNeuerZugAppend->toolTip() != t->pbNeuerZugInsert->toolTip());
    }
    oeffne(QStringLiteral("grundofen_15544.zef"));
    ZugFlaechenDlg dlg(Projekt::instanz()->nachheizflaeche.detailZuege.at(0), nullptr);
    dlg.show();
    QCOMPARE(knoepfeOhneGesicht(&dlg), QStringList());
    QVERIFY(hatBild(dlg.tbAddKachelFlaeche->icon()));
}

void TstZuegeseiten::flaechendialogAbbrechenStelltWiederHer()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    DetailZug *zug = nhf.detailZuege.at(2);
    // Kept separately from the project text, so that a failure names this field directly.
    const int vorherWie = zug->flaechenWieZug;
    // Covers the rest of the project as well: the surface added further down would show up in this
    // text if cancelling left it behind.
    const QString vorher = textNachRechnung();
    ZugFlaechenDlg dlg(zug, nullptr);
    QStringList eintraege;
    for (int i = 0; i < dlg.cbCopyFromZug->count(); ++i)
        eintraege << dlg.cbCopyFromZug->itemText(i);
    // A Zug can take its surfaces only from one before it. For the third that means two choices
    // plus the entry for none, and for the first, in flaechendialogPruefungen(), that entry alone.
    QCOMPARE(eintraege, QStringList({"--", "Zug 1", "Zug 2"}));
    dlg.cbCopyFromZug->setCurrentIndex(1);
    // The list has "--" at position 0, so position 1 is the first Zug, which the project counts as
    // 0. The choice is written to the Zug at once, before OK, and therefore cancelling has to take
    // it back.
    QCOMPARE(zug->flaechenWieZug, 0);
    dlg.tbAddKachelFlaeche->click();
    dlg.pbCancel->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(zug->flaechenWieZug, vorherWie);
    QCOMPARE(Projekt::instanz()->alsText(), vorher);
}

// The checks behind OK run in a fixed order: size, layers, then the sum. Each click stops at the
// first failure, so the test repairs one thing at a time and looks at the newest message.
void TstZuegeseiten::flaechendialogPruefungen()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    DetailZug *zug = nhf.detailZuege.at(0);
    ZugFlaechenDlg dlg(zug, nullptr);
    QCOMPARE(dlg.cbCopyFromZug->count(), 1);
    dlg.tbDeleteAlleFlaeche->click();
    dlg.tbAddKachelFlaeche->click();
    dlg.tbAddRueckFlaeche->click();
    WaermeAbgebendeFlaechenModel *m = dlg.modell();
    QCOMPARE(m->rowCount(), 2);
    dlg.pbOk->click();
    QCOMPARE(GuiMeldungen::liste().last(), QStringLiteral("Fehler: Fläche Nr. 1: Die Flächengröße darf nicht 0 sein!"));
    // Column 3 holds the share in percent; 60 + 60 = 120 is too much on purpose.
    m->setData(m->index(0, 3), 60.0);
    m->setData(m->index(1, 3), 60.0);
    dlg.pbOk->click();
    // The missing layers are reported although the sum is already too large, which pins down the
    // order of the checks.
    QCOMPARE(GuiMeldungen::liste().last(),
             QStringLiteral("Fehler: Fläche Nr. 1: Der Flächenaufbau ist noch nicht definiert worden!"));
    // arbeitsListe() gives access to the dialog's own list, so the layers can be set without the
    // dialog that a user would go through.
    dlg.arbeitsListe()[0].aufbau = QStringLiteral("Schamotte:30:25;Ofenkachel:30:200");
    dlg.arbeitsListe()[1].aufbau = QStringLiteral("Schamotte:30:25;Leichtbeton-Mantelstein:50:66");
    dlg.pbOk->click();
    QCOMPARE(GuiMeldungen::liste().last(),
             QStringLiteral("Fehler: Die Summe der Flächen ist größer als die Gesamt-Zuginnenfläche!"));
    // The result is still 0, so a failed check has not accepted the dialog.
    QVERIFY(!dlg.result());
    // 50 + 50 = 100 is the limit itself and has to be accepted.
    m->setData(m->index(0, 3), 50.0);
    m->setData(m->index(1, 3), 50.0);
    bildAblegen(&dlg, QStringLiteral("zuege_flaechen"));
    dlg.pbOk->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Now the surfaces have reached the Zug, with the changed shares and not the earlier 60.
    QCOMPARE(zug->waermeAbgebendeFlaechen().size(), 2);
    QCOMPARE(zug->waermeAbgebendeFlaechen().at(0).prozent, 50.0);
}

void TstZuegeseiten::ergebnisseiteGrundofen15544()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Projekt *p = Projekt::instanz();
    const QString vorher = textNachRechnung();
    wgtNhfErg erg;
    // Set before showDaten(), so that the rows are built with the details from the start.
    erg.checkBoxDetail->setChecked(true);
    erg.showDaten();
    QCOMPARE(p->alsText(), vorher);
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    // For this type the page shows the efficiency in place of the heat output of the Zuege.
    QVERIFY(!erg.csbQZuege->isVisibleTo(&erg));
    QVERIFY(erg.csbEta->isVisibleTo(&erg));
    const Projekt direkt = direktGerechnet(*p);
    NAHE(erg.csbEta->wert(), direkt.grundofen15544.wirkungsgrad);
    NAHE(erg.csbDpZuege->wert(), direkt.nachheizflaeche.dpZuege);
    QCOMPARE(erg.treeWidgetErg->topLevelItemCount(), 7);
    // The rows are numbered from 1, so the one at position 1 starts with "2. ".
    QCOMPARE(erg.treeWidgetErg->topLevelItem(1)->text(0).left(3), QStringLiteral("2. "));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(erg.treeWidgetErg->topLevelItem(i)->childCount(), 0);
        keinPlatzhalter(erg.treeWidgetErg->topLevelItem(i));
    }
    // Die Waerme, die das Abgas im Zug abgibt, m c_p (t_ein - t_aus):
    // ofen_unabhaengig.py nennt fuer den ersten Zug 2785,341 W.
    erg.treeWidgetErg->setCurrentItem(erg.treeWidgetErg->topLevelItem(0));
    QVERIFY2(erg.textBrowserErg->toPlainText().contains(QString::fromUtf8("Wärmeabgabe: 2785,3 W")),
             qPrintable(erg.textBrowserErg->toPlainText()));
    // Zeile 2 bleibt nach erneutem Zeigen die aktuelle
    erg.treeWidgetErg->setCurrentItem(erg.treeWidgetErg->topLevelItem(1));
    erg.showDaten();
    // The row is fetched again from the tree instead of being kept in a pointer, because showing
    // the page may replace the items.
    QCOMPARE(erg.treeWidgetErg->currentItem(), erg.treeWidgetErg->topLevelItem(1));
    QVERIFY(erg.textBrowserErg->toPlainText().contains(QStringLiteral("Wirksame Höhe")));
    bildAblegen(&erg, QStringLiteral("zuege_ergebnis_15544"));
}

void TstZuegeseiten::ergebnisseiteWarmluftofen()
{
    oeffne(QStringLiteral("warmluftofen_alles.zef"));
    Projekt *p = Projekt::instanz();
    wgtNhfErg erg;
    erg.checkBoxDetail->setChecked(true);
    erg.showDaten();
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    QStringList zeilen;
    for (int i = 0; i < erg.treeWidgetErg->topLevelItemCount(); ++i) {
        zeilen << erg.treeWidgetErg->topLevelItem(i)->text(0);
        // Checks the children too, since the function calls itself for them.
        keinPlatzhalter(erg.treeWidgetErg->topLevelItem(i));
    }
    QCOMPARE(zeilen.first(), QStringLiteral("Heizgasrohr1"));
    // Two pipes plus one row for each Zug, less one if the second pipe is absent. Four Zuege give
    // six rows with it and five without it.
    QCOMPARE(zeilen.size(), 2 + p->nachheizflaeche.simpleZuege.size()
                                - (p->heizgasrohr2.vorhanden ? 0 : 1));
    // Druck und Waerme der Rohre kommen zu denen der Zuege
    const Projekt direkt = direktGerechnet(*p);
    // The second pipe is added only if it is present; its stored value would otherwise spoil the
    // expected sum.
    const double d = direkt.nachheizflaeche.dpZuege + direkt.heizgasrohr1.pFV
                     + (direkt.heizgasrohr2.vorhanden ? direkt.heizgasrohr2.pFV : 0.0);
    NAHE(erg.csbDpZuege->wert(), d);
    bildAblegen(&erg, QStringLiteral("zuege_ergebnis_warmluft"));
}

// Ein Warmlufteinsatz aus der Feuerstaettendatenbank: die Datenbank haelt
// die Abstaende in mm (100 zur Heizkammerwand, 50 zum Strahlungsschirm),
// die Seite zeigt sie in cm; Breite und Tiefe hat jeder Warmlufteinsatz.
void TstZuegeseiten::ergebnisseiteEinsatzAusDatenbank()
{
    // An instance that is already open would keep its old folder, so it is closed before the path
    // is changed.
    FstDatenbank::schliessen();
    const QString ordner = umgebung.pfad(QStringLiteral("db"));
    QDir().mkpath(ordner);
    for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
        const QString ziel = ordner + QLatin1Char('/') + QLatin1String(n);
        // QFile::copy() does not overwrite, so a file left from an earlier call has to go first.
        QFile::remove(ziel);
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + QLatin1String(n), ziel));
        // The copy takes over the permissions of its source, so a write-protected original would
        // give a read-only database.
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Has to be set before instance() is called, which opens the database from this folder.
    global->RDBDir = ordner;
    QVERIFY(FstDatenbank::instance());

    oeffne(QStringLiteral("warmluftofen_alles.zef"));
    Projekt *p = Projekt::instanz();
    p->wkoRaumModel.Auswahl = 0;   // Heizkammer nach Herstellerangaben
    // Der erste Wertesatz eines Warmlufteinsatzes ("WL ...") fuer den Warmluftofen
    QSqlQuery q(QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung)));
    // The joins supply the maker and type to the record found, as the models below are searched by
    // these. The order together with the limit of one makes the choice the same on each run.
    QVERIFY(q.exec(QStringLiteral("SELECT Werte.WerteId, Hersteller.Name, Geraete.Typ FROM Werte INNER JOIN "
                                  "Geraete ON Geraete.MirvaId = Werte.Geraet INNER JOIN Hersteller ON "
                                  "Hersteller.Id = Geraete.HrstId WHERE Werte.WLO <> 0 AND Geraete.Typ LIKE "
                                  "'WL %' ORDER BY Werte.WerteId LIMIT 1")));
    QVERIFY(q.next());
    const int werteId = q.value(0).toInt();
    const QString hersteller = q.value(1).toString();
    const QString typ = q.value(2).toString();
    FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
    FstTypModel *tm = hm->typModel(hm->indexVonHersteller(hersteller, Qt::CaseSensitive));
    QVERIFY(tm);
    // From the type model of this maker the record is looked up by its key, so that it passes
    // through the same tree as when a user selects it.
    FstItem *item = tm->wurzel()->findeWerte(werteId);
    QVERIFY(item);
    const Waermeerzeuger einsatz = Waermeerzeuger::ladenAusDatenbank(item);
    // Confirms that query and model led to the same device before its dimensions are used.
    QCOMPARE(einsatz.Typ, typ);
    QVERIFY(einsatz.Breite > 0.0 && einsatz.Tiefe > 0.0);
    // Replaces the one from the example before the page is created, so that the calculation behind
    // showDaten() sees it.
    p->waermeerzeuger = einsatz;

    wgtNhfErg erg;
    erg.showDaten();
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    QVERIFY(erg.frameHeizkammer->isVisibleTo(&erg));
    QCOMPARE(erg.stackedWidgetHeizkammer->currentWidget(), erg.pageHersteller);
    QVERIFY(erg.csbAbstandHK->isVisibleTo(&erg));
    // 100 mm in the database are 10 cm on the page.
    QCOMPARE(erg.csbAbstandHK->wert(), 10.0);
    QCOMPARE(erg.csbAbstandHK->textFeld()->text(), QStringLiteral("10"));
    QVERIFY(erg.csbAbstandSTB->isVisibleTo(&erg));
    // 50 mm become 5 cm in the same way.
    QCOMPARE(erg.csbAbstandSTB->wert(), 5.0);
    // Die Heizkammer rechnet ihren Abstand mit dem Umfang des Einsatzes.
    QVERIFY2(!p->wkoRaumModel.Warnung.contains(QStringLiteral("Heizeinsatzes")),
             qPrintable(p->wkoRaumModel.Warnung));
    FstDatenbank::schliessen();
}

void TstZuegeseiten::ergebnisVorlageBloecke()
{
    wgtNhfErg erg;
    // die mitgelieferte Vorlage hat alle fuenf Bloecke
    for (const QString *b : {&erg.zugVorlage, &erg.zug15544Vorlage, &erg.hgrVorlage, &erg.flaecheVorlage,
                             &erg.schichtVorlage})
        QVERIFY(!b->isEmpty());
    // "%Zug%" vor "%Zug15544%", ein dritter "%Zug%" wird nicht gelesen
    erg.vorlageSetzen(QStringLiteral("%Zug%A%Zug%x%Zug%%Zug15544%B%Zug15544%%Schicht%[%wleit%|%t_innen%|%t_aussen%]%Schicht%"));
    // The first pair of markers delimits the block, so only the text between them is kept.
    QCOMPARE(erg.zugVorlage, QStringLiteral("A"));
    QCOMPARE(erg.zug15544Vorlage, QStringLiteral("B"));
    // A block whose markers are absent from the new template becomes empty; it does not keep the
    // text of the template before.
    QVERIFY(erg.hgrVorlage.isEmpty());
    // Owns the rows added below and deletes them when the test ends.
    QTreeWidgetItem wurzel;
    // Layers are separated by semicolons and their fields by colons. The semicolon at the end must
    // not create a fourth row, and missing fields or fields that are not numbers count as 0.
    erg.addSchichten(QStringLiteral("Schamotte:40:0.9:300.46:120;Putz:2.5:0.7:x;Riese:2000000;"), &wurzel);
    QCOMPARE(wurzel.childCount(), 3);
    QCOMPARE(wurzel.child(0)->text(0), QStringLiteral("Schamotte"));
    QCOMPARE(wurzel.child(0)->text(1), QStringLiteral("40"));
    QCOMPARE(wurzel.child(0)->text(2), QStringLiteral("mm"));
    // The first value gets two decimals and the temperatures get one: 0.9 becomes 0,90 and 300.46
    // becomes 300,5.
    QCOMPARE(wurzel.child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("[0,90|300,5|120,0]"));
    QCOMPARE(wurzel.child(1)->text(1), QStringLiteral("2,5"));
    // The x is not a number and the last field is absent, so both temperatures appear as 0,0.
    QCOMPARE(wurzel.child(1)->data(0, Qt::UserRole).toString(), QStringLiteral("[0,70|0,0|0,0]"));
    // Large numbers go over to the exponent form, here for 2000000.
    QCOMPARE(wurzel.child(2)->text(1), QStringLiteral("2e+06"));

    // Rohrblock: beim vereinfachten Verfahren faellt die Strecke vom ersten
    // "%IfQuickOrDetail%" bis zum letzten "%EndIfQuickOrDetail%" weg.
    erg.vorlageSetzen(QStringLiteral("%HGR%a%IfQuickOrDetail%b%IfQuickOrDetail%c%EndIfQuickOrDetail%"
                                     "d%EndIfQuickOrDetail%e[%wdk%|%psi_rauh%]%HGR%"));
    // hgrText() depends on the method stored in the project, so the project is reset and the
    // method is set before each call.
    Projekt::instanz()->zuruecksetzen();
    Heizgasrohr rohr;
    rohr.ergebnisText = QStringLiteral("1.2*x");
    Projekt::instanz()->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    // From the first opening marker to the last closing one b, c and d fall away, leaving a and e.
    // If the span ended at the first closing marker, the d would remain.
    QCOMPARE(erg.hgrText(rohr), QStringLiteral("ae[0,00|%psi_rauh%]"));
    Projekt::instanz()->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Tabellarisch;
    // In the other methods only the markers go, the inner one included, and the text between them
    // stays.
    QCOMPARE(erg.hgrText(rohr), QStringLiteral("abcde[0,00|%psi_rauh%]"));

    // Marken in Kommentaren wie in der mitgelieferten Vorlage: kein leerer
    // Kommentar bleibt stehen (Qt verschluckte dahinter den Rest der Seite).
    erg.vorlageSetzen(QStringLiteral("%HGR%a<!--%IfQuickOrDetail%-->b<!--%EndIfQuickOrDetail%-->c%HGR%"));
    // The comment signs around the markers have to disappear with them, so the result is the bare
    // text.
    QCOMPARE(erg.hgrText(rohr), QStringLiteral("abc"));
    Projekt::instanz()->nachheizflaeche.ArtDerBerechnung = Nachheizflaeche::Vereinfacht;
    // Here the markers, their comment signs and the b between them go in one piece.
    QCOMPARE(erg.hgrText(rohr), QStringLiteral("ac"));
}

void TstZuegeseiten::zugsaetze()
{
    // Mitgelieferte Saetze
    const QList<HGZSatz> saetze = HGZSaetze::ausOrdner(programmDaten("Industriell_gefertigte_HGZ"));
    QCOMPARE(saetze.size(), 4);
    QCOMPARE(saetze.first().name, QStringLiteral("Keramotherm HGZ 3-Zug 18x18"));

    // Eigener Ordner: Satz ohne Bezeichnung (die einer Feuerstaette im Kopf
    // ist nicht seine), Datei mit Tabellenzuegen, Unsinn
    QDir ordner(umgebung.pfad("hgz"));
    // Creates the folder itself, since writing a file does not.
    ordner.mkpath(QStringLiteral("."));
    QString text = leseTextDatei(programmDaten("Industriell_gefertigte_HGZ/Keramotherm_HGZ_3_Zug_180.dud"));
    // Empties the name of the set and puts a block with a name of its own behind it, to show that
    // this other name is not picked up.
    text.replace(QStringLiteral("Bezeichnung=Keramotherm HGZ 3-Zug 18x18"),
                 QStringLiteral("Bezeichnung=\n<Feuerst>\nBezeichnung=Kaminofen\n</Feuerst>"));
    QVERIFY(schreibeTextDatei(ordner.filePath(QStringLiteral("Firma_Typ_A.dud")), text));
    QVERIFY(QFile::copy(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"),
                        ordner.filePath(QStringLiteral("Tabelle.dud"))));
    // Bytes that form no project at all have to be passed over like the file with the wrong kind
    // of Zuege.
    QVERIFY(schreibeTextDatei(ordner.filePath(QStringLiteral("kaputt.dud")), QStringLiteral("\x01\x02 kein Projekt")));
    QStringList uebergangen;
    const QList<HGZSatz> eigene = HGZSaetze::ausOrdner(ordner.path(), &uebergangen);
    QCOMPARE(eigene.size(), 1);
    // A set without a name is called after its file. Underscores turn into blanks and the
    // extension stays.
    QCOMPARE(eigene.first().name, QStringLiteral("Firma Typ A.dud"));
    // The skipped files come sorted without regard to case; otherwise the capital T would stand
    // before the small k.
    QCOMPARE(uebergangen, QStringList({"kaputt.dud", "Tabelle.dud"}));

    // Uebernehmen ueber das Menue: Gruppe "Ofenbau-Kraft", Eintrag "Zugmodul L4 25x16"
    oeffne(QStringLiteral("kachelofen_mauerwerk.zef"));
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    nhf.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    wgtZuegeGraphisch g;
    g.showDaten();
    // Looks for the entry by its text, so that the position in the menu does not matter, and
    // returns 0 like a cancelled menu if it is not there.
    Rueckfrage::setzeMenuBeantworter([this](const QVector<Rueckfrage::Eintrag> &e) {
        letztesMenue = e;
        for (const auto &x : e)
            if (x.text == QStringLiteral("Zugmodul L4 25x16"))
                return x.wert;
        return 0;
    });
    g.tbAuswahlIndustriellGefertigteHGZ->click();
    QCOMPARE(letztesMenue.first().text, QStringLiteral("Keramotherm"));
    // A group heading carries the value 0, the same as a cancelled menu, so it cannot select a
    // set.
    QCOMPARE(letztesMenue.first().wert, 0);
    QCOMPARE(nhf.detailZuege.size(), 5);
    QCOMPARE(nhf.IndustriellGefertigteHGZBezeichnung, QStringLiteral("Ofenbau-Kraft Zugmodul L4 25x16"));
    // The delete button is visible as long as a set has been taken over, and it is gone again
    // after deleting.
    QVERIFY(g.tbDeleteHGZ->isVisibleTo(&g));
    // The drawing has to follow the change that came through the menu: five Zuege, five bars.
    QCOMPARE(g.szene2D()->elemente().size(), 5);
    // Die Feuerstaette rechnet mit dem Satz
    wgtNhfErg erg;
    erg.showDaten();
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageOk);
    QCOMPARE(erg.csbGesamtLaenge->wert(), 4.1);
    // Loeschen (nach Ja) entfernt Zuege und Namen
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    g.tbDeleteHGZ->click();
    // The responder set just before returned 0, the index of Yes, so this time the deletion goes
    // through.
    QCOMPARE(nhf.detailZuege.size(), 0);
    QVERIFY(nhf.IndustriellGefertigteHGZBezeichnung.isEmpty());
    QVERIFY(!g.tbDeleteHGZ->isVisibleTo(&g));

    // Leerer Ordner: Hinweis
    global->Pfad = umgebung.pfad("leer") + QLatin1Char('/');
    g.tbAuswahlIndustriellGefertigteHGZ->click();
    QCOMPARE(GuiMeldungen::liste().last(),
             QStringLiteral("Zefrol: Auswahl HGZ: Industriell gefertigte HGZ-Liste ist leer."));
    // initTestCase() sets the path only once for all tests, so it is put back here.
    global->Pfad = programmDaten("");
}

void TstZuegeseiten::ungueltigeEingabenZeigenFehlerliste()
{
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // Laenge 0 und Querschnitt 0: Fehlerliste statt Ergebnis
    QVERIFY(nhf.setData(nhf.index(2, Nachheizflaeche::SpalteLaenge), 0.0));
    // Two different faults in two rows, so that the list has to cope with more than one.
    QVERIFY(nhf.setData(nhf.index(3, Nachheizflaeche::SpalteAbm1), 0.0));
    wgtNhfErg erg;
    erg.showDaten();
    // The page must not show numbers from an earlier calculation when the input cannot be
    // calculated.
    QCOMPARE(erg.stackedWidget->currentWidget(), erg.pageFehler);
    const QString liste = Projekt::instanz()->fehlerListe.join(QLatin1Char('\n'));
    QVERIFY2(liste.contains(QStringLiteral("Die Länge des Zuges fehlt (0 m, möglich sind 0,01 bis 20 m).")), qPrintable(liste));

    // 200 Zuege: die Seiten bleiben bedienbar, keine Zahl ist NaN
    oeffne(QStringLiteral("grundofen_15544.zef"));
    wgtZuegeGraphisch g;
    g.showDaten();
    // The two directions are at right angles, so none of the added Zuege reverses the one before
    // it. A reversal would bring up the offset menu, and the reply 0 from init() would then add
    // nothing.
    for (int i = 0; i < 193; ++i)
        g.addZug(i % 2 ? DetailZug::Rechts : DetailZug::Hinten);
    // 7 from the example and 193 added. nhf is still valid here because the project was refilled
    // in place.
    QCOMPARE(nhf.detailZuege.size(), 200);
    QVERIFY(std::isfinite(g.csbGesamtLaenge->wert()));
    erg.showDaten();
    // Both outcomes are allowed: finite results, or an error page with a list that gives reasons.
    // What is ruled out is an error page without any.
    if (erg.stackedWidget->currentWidget() == erg.pageOk) {
        QVERIFY(std::isfinite(erg.csbDpZuege->wert()));
        QVERIFY(std::isfinite(erg.csbTab->wert()));
    } else {
        QVERIFY(!Projekt::instanz()->fehlerListe.isEmpty());
    }
}

// Jede Zahl einer Zugzeile wird beim Tippen beurteilt (tabellarisch und
// graphisch): leer, 0, -5, 99 999 999 und "12,5". Was nicht passt, macht
// die Zelle rot (der Tooltip nennt Feld und Bereich), die Seite nennt Zug und
// Feld, die Pruefung vor der Rechnung ebenso, jede mit der Zahl, wie sie
// getippt wurde, und die Zelle zeigt sie ganz. Vorher nahm die Tabelle jede
// Laenge; "Die Länge des Zuges fehlt." kam auch bei -5, 99999999 hiess
// "100 000 000 cm" und stand als "1000000…" in der Zelle, eine getippte 0
// fehlte ohne Zahl.
void TstZuegeseiten::zugZellenGeprueft_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("rot");
    QTest::addColumn<QString>("genannt");   // die Zeile "Zug 1: ..." der Seite; leer: keine
    QTest::addColumn<double>("wert");       // in der Zelle; NaN: nicht verglichen
    const QString laenge = QStringLiteral("Länge des Zuges: "), breite = QStringLiteral("Breite des Zugquerschnitts (b): ");
    const QString hoehe = QStringLiteral("Wirksame Höhe des Zuges: "), groesser = QStringLiteral("Die wirksame Höhe des Zuges ist größer als die Zuglänge.");
    const QString kachel = QStringLiteral("Anteil der Kachelwand: ");
    const struct
    {
        const char *name;
        const char *beispiel;
    } arten[] = {{"tabellarisch", "warmluftofen_alles.zef"}, {"graphisch", "grundofen_15544.zef"}};
    // Eine riesige Zahl bleibt, wie getippt (die Datei hielte 1e+08; abgelehnt
    // ist sie so wie so)
    const double riesig = 99999999.0;
    // Turns the blanks between the groups of digits into non-breaking ones, since just these are
    // followed by a 9. The last blank stays an ordinary one and separates the number from the unit
    // appended later.
    const QString neunen = QStringLiteral("99 999 999 ").replace(QStringLiteral(" 9"), QString(QChar(QChar::Nbsp)) + QLatin1Char('9'));
    const QString fehlt = QStringLiteral("Die Länge des Zuges fehlt (0 m, möglich sind 0,01 bis 20 m).");
    // Each case is added once for each method, with the example file that uses it.
    for (const auto &a : arten) {
        auto zeile = [&](const char *fall, int spalte, const char *getippt, bool rot, const QString &genannt,
                         double wert) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(a.name), QLatin1String(fall))))
                << QString::fromLatin1(a.beispiel) << spalte << QString::fromLatin1(getippt) << rot << genannt
                << wert;
        };
        const int L = Nachheizflaeche::SpalteLaenge, B = Nachheizflaeche::SpalteAbm1,
                  H = Nachheizflaeche::SpalteHoehe;
        // An emptied cell and a typed 0 are the same to the model, so both expect the message that
        // names 0 m.
        zeile("Laenge leer", L, "", true, fehlt, 0.0);
        zeile("Laenge 0", L, "0", true, fehlt, 0.0);
        // Only the beginning of the message is given here. It ends in a blank, which the test
        // trims where it looks at the tooltip.
        zeile("Laenge -5", L, "-5", true, laenge, -5.0);
        zeile("Laenge riesig", L, "99999999", true, laenge + neunen + QLatin1Char('m'), riesig);
        zeile("Laenge 12,5", L, "12,5", false, QString(), 12.5);
        zeile("b leer", B, "", true, breite, 0.0);
        zeile("b 0", B, "0", true, breite, 0.0);
        zeile("b -5", B, "-5", true, breite, -5.0);
        zeile("b riesig", B, "99999999", true, breite + neunen + QStringLiteral("cm"), riesig);
        zeile("b 12,5", B, "12,5", false, QString(), 12.5);
        // 0 wie gespeichert sperrt die wirksame Hoehe nicht: sie bleibt gerechnet
        zeile("Hoehe leer", H, "", false, QString(), qQNaN());
        // NaN switches off the comparison of the cell, because the model shows a calculated height
        // here and not the 0 that was typed.
        zeile("Hoehe 0", H, "0", false, QString(), qQNaN());
        zeile("Hoehe -5", H, "-5", false, groesser, -5.0);   // moeglich, aber laenger als der Zug
        zeile("Hoehe riesig", H, "99999999", true, hoehe + neunen + QLatin1Char('m'), riesig);
        // The number is possible in itself, so the cell is not red. The page still names the Zug,
        // because the height is larger than its length.
        zeile("Hoehe 12,5", H, "12,5", false, groesser, 12.5);
        // The column for the tiled wall is tried only in the table method.
        if (QByteArray(a.name) == "tabellarisch") {
            const int K = Nachheizflaeche::SpalteKachelwand;
            zeile("Kachelwand leer", K, "", false, QString(), 0.0);
            zeile("Kachelwand -5", K, "-5", true, kachel, -5.0);
            zeile("Kachelwand riesig", K, "99999999", true, kachel + neunen + QLatin1Char('%'), riesig);
            zeile("Kachelwand 12,5", K, "12,5", false, QString(), 12.5);
        }
    }
}

void TstZuegeseiten::zugZellenGeprueft()
{
    QFETCH(QString, beispiel);
    QFETCH(int, spalte);
    QFETCH(QString, getippt);
    QFETCH(bool, rot);
    QFETCH(QString, genannt);
    QFETCH(double, wert);
    oeffne(beispiel);
    Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
    // pruefen() returns true if something is wrong. The example has to start without faults, or
    // later messages could not be put down to the typed value.
    QVERIFY(!nhf.pruefen());
    wgtZuege seite;
    seite.resize(1200, 800);
    seite.show();
    seite.showDaten();
    QApplication::setActiveWindow(&seite);
    QVERIFY(QTest::qWaitForWindowActive(&seite));
    // The example file decides the method, and with it which table and which label are looked at
    // from here on.
    const bool tabellarisch = nhf.ArtDerBerechnung == Nachheizflaeche::Tabellarisch;
    QTableView *tabelle = tabellarisch ? seite.widgetZuegeTabellarisch->tableView
                                       : seite.widgetZuegeGraphisch->tableView;
    QLabel *fehler = tabellarisch ? seite.widgetZuegeTabellarisch->labelZugFehler
                                  : seite.widgetZuegeGraphisch->labelZugFehler;
    QVERIFY(!fehler->isVisible());

    // In die Zelle von Zug 1 tippen und sie verlassen, wie der Anwender
    const QModelIndex zelle = nhf.index(0, spalte);
    tabelle->setCurrentIndex(zelle);
    tabelle->edit(zelle);
    // While a cell is being edited, its editor is a child of the viewport. Exactly this type is
    // searched for, so the test also fails if another editor opens.
    auto *editor = tabelle->viewport()->findChild<combospinWgt *>();
    QVERIFY(editor);
    QLineEdit *e = editor->textFeld();
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    // Empties the selected text. Rows with an empty input type nothing afterwards, so without this
    // key the old number would stay.
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, getippt);
    // Sent by hand with the reason Tab, so that the entry ends in the same way on any platform.
    // sendEvent() returns after it is handled, and the following call lets queued work finish.
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &weg);
    QCoreApplication::processEvents();

    if (!qIsNaN(wert)) {
        QCOMPARE(nhf.data(zelle, Qt::EditRole).toDouble(), wert);
        // ganz in der Zelle, wie die Tabelle eine Zahl schreibt (15 Stellen)
        const QString text = QLocale().toString(wert, 'g', 15);
        // The column has to be wide enough for the whole number plus 6 pixels, or the view would
        // cut it off with an ellipsis.
        QVERIFY2(tabelle->fontMetrics().horizontalAdvance(text) + 6 <= tabelle->columnWidth(spalte),
                 qPrintable(QStringLiteral("»%1« in %2 Pixeln").arg(text).arg(tabelle->columnWidth(spalte))));
    }
    const QVariant farbe = nhf.data(zelle, Qt::BackgroundRole);
    // A cell without a background yields an empty QVariant; canConvert() is false for it, and it
    // counts as not red.
    QCOMPARE(farbe.canConvert<QBrush>() && farbe.value<QBrush>().color() == Qt::red, rot);
    if (rot) {
        const QString tipp = nhf.data(zelle, Qt::ToolTipRole).toString();
        QVERIFY2(tipp.contains(genannt.trimmed()), qPrintable(tipp));
        // The tooltip has to help: it either names the range with "bis" or says that the value is
        // absent.
        QVERIFY2(tipp.contains(QStringLiteral(" bis ")) || tipp.contains(QStringLiteral("fehlt")), qPrintable(tipp));
    }
    // Die Seite nennt Zug und Feld, die Pruefung vor der Rechnung ebenso.
    if (genannt.isEmpty()) {
        // Searches for the mark of Zug 1 only, so other text in the label would not disturb the
        // test.
        QVERIFY2(!fehler->text().contains(QStringLiteral("Zug 1:")), qPrintable(fehler->text()));
        QVERIFY2(!nhf.pruefen(), qPrintable(nhf.meldungen));
    } else {
        QVERIFY(fehler->isVisible());
        QVERIFY2(fehler->text().contains(QStringLiteral("Zug 1: ") + genannt), qPrintable(fehler->text()));
        // What the page complains about must also stop the calculation, with the same wording in
        // the messages.
        QVERIFY(nhf.pruefen());
        QVERIFY2(nhf.meldungen.contains(QStringLiteral("Zug 1: <ul><li>")) && nhf.meldungen.contains(genannt),
                 qPrintable(nhf.meldungen));
        // Die Pruefung des Projekttexts (Fehlerliste des Fensters, die
        // Konsole nach dem Speichern) nennt dieselbe Zahl, wo sie den Zug
        // prueft (die Zeilen der Zugtabelle)
        Projekt *p = Projekt::instanz();
        // The findings are renewed first, since they would otherwise describe the project before
        // the input.
        p->pruefungAuffrischen();
        // Cuts the message down to the name of the field with its colon. A message without a colon
        // is kept whole and gets one at the end, so nothing matches it.
        const QString feld = genannt.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':');
        int gleich = 0;
        for (const wb::Befund &b : p->befunde())
            if (b.meldung.startsWith(feld)) {
                // If a finding speaks about this field, it has to give the number in the same
                // form, digit groups and unit included.
                QVERIFY2(b.meldung.startsWith(genannt), qPrintable(b.meldung));
                ++gleich;
            }
        // A match is demanded only where one is certain to be expected: in the table method with
        // the huge number. In the other cases it is enough that no finding differs.
        QVERIFY(gleich > 0 || !tabellarisch || !genannt.contains(QStringLiteral("999")));
    }
}

void TstZuegeseiten::zugAenderungErreichtSchornsteinUndKonsole()
{
    // Ein laengerer Zug kuehlt das Abgas weiter ab: die Abgastemperatur am
    // Stutzen sinkt, der Schornsteinnachweis aendert sich, und zefrol -t
    // rechnet aus der gespeicherten Datei dieselben Nachweiswerte.
    oeffne(QStringLiteral("grundofen_15544.zef"));
    Projekt *p = Projekt::instanz();
    berechnung13384.berechnen(0);
    // Kept as plain numbers, because the later calculations write into the same project.
    const double tabVorher = p->feuerstaette.Tab;
    const double pzVorher = p->schornstein.PZMinusPZe;
    wgtZuegeGraphisch g;
    g.showDaten();
    // Uses the function behind dragging, so the change takes the same way as in the drawing.
    g.szene2D()->laengeSetzen(1, 2.5);   // 1,1 m -> 2,5 m, durch Ziehen in der Zeichnung
    wgtNhfErg erg;
    erg.showDaten();
    // At least 1 K lower, so that rounding alone cannot pass for an effect.
    QVERIFY(erg.csbTab->wert() < tabVorher - 1.0);
    // Calculated again for the chimney values, which are compared with the first run here and with
    // the console below.
    berechnung13384.berechnen(0);
    QVERIFY(p->fehlerListe.isEmpty());
    QVERIFY(p->schornstein.PZMinusPZe != pzVorher);
    const QString pfad = umgebung.pfad("geaendert.zef");
    // Saved after the change, so the console works from the file alone and also shows that the new
    // length was written.
    QVERIFY(p->speichern(pfad));
    // Ein Absturz der Konsole ist ein Fehler, kein Grund zum Ueberspringen
    const KonsolenLauf lauf = konsoleStarten({QStringLiteral("-t"), pfad});
    QVERIFY2(lauf.beendet, qPrintable(lauf.bericht()));
    // Checked apart from the normal end above: the process may finish properly and still report a
    // failure.
    QVERIFY2(lauf.code == 0, qPrintable(lauf.bericht()));
    const QStringList zeilen = QString::fromLatin1(lauf.aus).split('\n', Qt::SkipEmptyParts);
    // Makes sure that the line at position 2 exists before it is read.
    QVERIFY2(zeilen.size() >= 3, qPrintable(lauf.bericht()));
    // QString::number() writes a decimal point whatever the locale, as this comparison with the
    // console output requires.
    QCOMPARE(zeilen.at(0), QString::number(p->schornstein.PZMinusPZe, 'f', 2));
    QCOMPARE(zeilen.at(2), QString::number(p->schornstein.TiobMinusTg, 'f', 2));
}

void TstZuegeseiten::hauptfenster()
{
    // Die Seiten kommen ueber die Seitenfabrik; ihre Aktionen sind bedienbar.
    Projekt::instanz()->zuruecksetzen();
    // Created without a parent, so the test has to delete it itself at the end.
    auto *fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef")));
    QVERIFY(fenster->ui.zugAction->isEnabled());
    QVERIFY(fenster->ui.fstergAction->isEnabled());
    // This choice has to lead to the page of the Zuege; the checked action and the current widget
    // confirm it from two sides.
    fenster->categorySelected(1, 10);
    QVERIFY(fenster->ui.zugAction->isChecked());
    // The cast gives null if the page was not created or has another type, hence the check before
    // its members are used.
    auto *zuege = qobject_cast<wgtZuege *>(fenster->seite(QStringLiteral("wgtZuege")));
    QVERIFY(zuege);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), zuege);
    QCOMPARE(zuege->stackedWidgetWas->currentWidget(), zuege->pageGraphisch);
    // The help page follows both the method and the type of the stove, as its name shows.
    QCOMPARE(global->hilfeSeite, QStringLiteral("zuege_graphisch_15544.html"));
    bildAblegen(fenster, QStringLiteral("hauptfenster_zuege"));
    // Checking the action is enough to switch pages; the result page is then looked up by name
    // like the first one.
    fenster->ui.fstergAction->setChecked(true);
    QVERIFY(qobject_cast<wgtNhfErg *>(fenster->seite(QStringLiteral("wgtNhfErg"))));
    bildAblegen(fenster, QStringLiteral("hauptfenster_ergebnis"));
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 1; });   // nicht speichern
    // The reply has to be installed before this call, since closing may ask whether to save.
    fenster->close();
    delete fenster;
}

// Supplies main() with a QApplication for the pages; the moc output included below belongs to the
// class defined in this source file.
QTEST_MAIN(TstZuegeseiten)
#include "tst_zuegeseiten.moc"
