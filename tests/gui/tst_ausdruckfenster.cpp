// Vorschaufenster, Direktdruck, Seiteneinrichtung, Hilfefenster und
// E-Mail-Dialog, offscreen ueber ihre Widgets.
#include <functional>

#include <QtTest>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTextBrowser>

#include "ausdruckregeln.h"
#include "konsoleimprozess.h"
#include "messung.h"
#include "pdftext.h"
#include "ausdruck/ausdruck.h"
#include "ausdruck/ausdruckeinstellungen.h"
#include "ausdruck/mail.h"
#include "ausdruck/nachweise.h"
#include "abgasrechnung/berechnung13384.h"
#include "ausgabe/direktdruck.h"
#include "ausgabe/dlgemail.h"
#include "ausgabe/druckmenue.h"
#include "kern/global.h"
#include "kern/hilfsfunktione.h"
#include "kern/meldung.h"
#include "ausgabe/ppvmainwindow.h"
#include "ausgabe/ppvsetup.h"
#include "ausdruck/seitenlayout.h"
#include "kern/projekt.h"
#include "kern/vorlage.h"
#include "testumgebung.h"
#include "widgets/hilfeaufruf.h"
#include "ausgabe/wgthilfe.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QTextDocumentFragment>

// Widgets der Formulare ueber ihren Objektnamen
template <typename T>
T *kind(QObject *fenster, const char *name)
{
    T *w = fenster->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("Widget %s fehlt", name);
    return w;
}

class TstAusdruckfenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void betrachterAusEinstellung_data();
    void betrachterAusEinstellung();
    void berichtsartenUndSeitenansicht();
    void alleArtenImBlick();
    void ueberlangerTextGekuerzt();
    void langeListeImHintergrund();
    void pdfAusDerSeitenansicht();
    void langerDruckOhneStillstand();
    void dateiNachNamen();
    void pdfUndHtmlAusDemFenster();
    void direktDruckBautArt();
    void direktPdfErsetztNichtVorher();
    void seiteneinrichtung();
    void hilfefensterOeffnetJedeSeite();
    void hilfeAufrufNutztDasHilfefenster();
    void eMailDialog();
    void abgelehnteAbgasanlageOhneUrteil_data();
    void abgelehnteAbgasanlageOhneUrteil();
    void vorschauLeisteRechnetNeu();
    void vorschauDrucktDenStandVonJetzt_data();
    void vorschauDrucktDenStandVonJetzt();
    void geheilteAbgasanlageWiederAngeboten_data();
    void geheilteAbgasanlageWiederAngeboten();
    void eigeneRechnungGestoppt_data();
    void eigeneRechnungGestoppt();

private:
    static bool rechne(const QString &beispiel);
    TestUmgebung umgebung;
};

namespace {
QStringList meldungen;
void merkeMeldung(Meldung::Art, const QString &titel, const QString &text)
{
    meldungen << titel + ": " + text;
}
} // namespace

bool TstAusdruckfenster::rechne(const QString &beispiel)
{
    Projekt *p = Projekt::instanz();
    if (!p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel))
        return false;
    global->projektDatei = QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel;
    berechnung13384.berechnen(0);
    return true;
}

void TstAusdruckfenster::initTestCase()
{
    global = new Global;
    global->RIniDir = programmDaten("ini");
    global->RHilfeDir5 = programmDaten("hilfe5");
    global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
    QDir().mkpath(umgebung.pfad("ausgabe"));
    Meldung::setzeAnzeige(merkeMeldung);
}

void TstAusdruckfenster::init()
{
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    global->AusdrucksBetrachter = 0;
    global->StandardAusdruck = 0;
    QDir::setSearchPaths(QStringLiteral("ReportImages"), {global->RAusdruckVorlagenDir, global->WAusdruckDir});
    meldungen.clear();
    Ausdruckeinstellungen::instanz()->laden();
}

void TstAusdruckfenster::betrachterAusEinstellung_data()
{
    QTest::addColumn<int>("betrachter");
    QTest::addColumn<bool>("seiten");
    QTest::addColumn<bool>("printGewaehlt");
    QTest::addColumn<bool>("htmlGewaehlt");
    QTest::newRow("Text") << 0 << false << false << true;
    QTest::newRow("Seiten") << 1 << true << true << false;
    QTest::newRow("unbekannt") << 2 << false << false << false;
}

void TstAusdruckfenster::betrachterAusEinstellung()
{
    QFETCH(int, betrachter);
    QFETCH(bool, seiten);
    QFETCH(bool, printGewaehlt);
    QFETCH(bool, htmlGewaehlt);
    global->AusdrucksBetrachter = betrachter;
    ppvMainWindow w;
    QCOMPARE(w.stackedWidget->currentWidget() == w.pageVorschau, seiten);
    QCOMPARE(w.actionVorschauPrint->isChecked(), printGewaehlt);
    QCOMPARE(w.actionVorschauHtml->isChecked(), htmlGewaehlt);
}

// In ihrer ersten Groesse auf dem Laptop (2/3 x 3/4 von 1366 x 768, also
// 910 x 576) zeigt die Vorschau jede angebotene Art als Knopf, keine hinter
// dem Ueberlauf "»" der Leiste.
void TstAusdruckfenster::alleArtenImBlick()
{
    QVERIFY(rechne("warmluftofen_alles.zef"));
    QVERIFY(Projekt::instanz()->anbauWandVorhanden != 0);
    ppvMainWindow w;
    w.showReport(true, true, true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(910, 576);   // (der Testbildschirm ist kleiner als der Laptop)
    QCoreApplication::processEvents();
    QCOMPARE(w.width(), 910);
    QStringList verborgen;
    int angeboten = 0;
    for (QAction *a : w.toolBarAuswahl->actions()) {
        if (!a->isVisible())
            continue;
        ++angeboten;
        QWidget *knopf = w.toolBarAuswahl->widgetForAction(a);
        if (!knopf || !knopf->isVisible())
            verborgen << a->text();
    }
    QCOMPARE(angeboten, 6);
    QVERIFY2(verborgen.isEmpty(), qPrintable(verborgen.join(QStringLiteral(", "))));
    QCOMPARE(w.actionLuftverbund->toolTip(), QStringLiteral("Verbrennungsluftverbund"));
}

void TstAusdruckfenster::berichtsartenUndSeitenansicht()
{
    QVERIFY(rechne("kachelofen_mauerwerk.zef"));
    global->StandardAusdruck = 1;
    ppvMainWindow w;
    w.showReport(true, true, false);
    // Langausdruck nach der Einstellung, Feuerstaette mit Details (TR OL)
    QVERIFY(w.actionLangausdruck->isChecked());
    QCOMPARE(w.ausdruckName(), QStringLiteral("Langausdruck"));
    QCOMPARE(w.ausdruckKuerzel, QStringLiteral("lang"));
    QVERIFY(w.actionFeuerstaette->isVisible());
    QCOMPARE(w.actionFeuerstaetteLang->isVisible(),
             Projekt::instanz()->nachheizflaeche.ArtDerBerechnung <= 1);
    QVERIFY(!w.actionLuftverbund->isVisible());
    QVERIFY(w.textBrowser->toPlainText().contains("Ergebnis der Bemessung"));

    // nur Feuerstaette: Kurz wird gewaehlt, auch wenn Details gewaehlt waren
    w.actionFeuerstaetteLang->setChecked(true);
    w.showReport(false, true, false);
    QVERIFY(w.actionFeuerstaette->isChecked());
    QCOMPARE(w.ausdruckKuerzel, QStringLiteral("TROL"));

    // Seitenansicht: Seiten untereinander, 30 Pixel Abstand, Seitennummer
    w.actionKurzausdruck->setVisible(true);
    w.actionKurzausdruck->trigger();
    w.actionVorschauPrint->trigger();
    QVERIFY(w.stackedWidget->currentWidget() == w.pageVorschau);
    QList<QGraphicsItem *> seiten = w.seitenSzene()->items(Qt::AscendingOrder);
    QVERIFY(!seiten.isEmpty());
    std::sort(seiten.begin(), seiten.end(), [](QGraphicsItem *a, QGraphicsItem *b) { return a->pos().y() < b->pos().y(); });
    const qreal hoehe = seiten.first()->boundingRect().height();
    for (int i = 0; i < seiten.size(); ++i) {
        QCOMPARE(seiten[i]->data(0).toInt(), i + 1);
        QCOMPARE(seiten[i]->pos().y(), i * (hoehe + 30));
    }
    w.resize(800, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.aktuelleSeite(), 1);
}

// Ein Projektname von 5 MB ohne Leerzeichen (aus einer Datei): Vorschau und
// Seitenansicht stehen in Sekunden statt nach Minuten, der Name endet im
// Ausdruck mit "…", das Projekt behaelt ihn ganz.
void TstAusdruckfenster::ueberlangerTextGekuerzt()
{
    QVERIFY(rechne("kaminofen_edelstahl.zef"));
    Projekt *p = Projekt::instanz();
    const QString name(5 * 1024 * 1024, QLatin1Char('X'));
    p->Bezeichnung = name;
    Rechenuhr uhr;   // Rechenzeit: die Frist haengt nicht an der Last der Maschine
    ppvMainWindow w;
    w.showReport(true, false, false);
    w.actionVorschauPrint->trigger();
    QVERIFY(w.stackedWidget->currentWidget() == w.pageVorschau);
    QVERIFY(!w.seitenSzene()->items().isEmpty());
    QVERIFY2(uhr.elapsed() < 30000, qPrintable(QString::number(uhr.elapsed())));
    const QString text = w.textBrowser->toPlainText();
    QVERIFY(text.contains(QString(Vorlage::maxZeile, QLatin1Char('X')) + QChar(0x2026)));
    QVERIFY(!text.contains(QString(Vorlage::maxZeile + 1, QLatin1Char('X'))));
    QCOMPARE(p->Bezeichnung, name);
}

// Ein langer Ausdruck (ueber 1 MB HTML): eine Liste mit zeilen Zeilen; ein
// Kommentar macht die Datei gross, ohne das Setzen lang zu machen
QString langeListe(const TestUmgebung &umgebung, int zeilen)
{
    QString html = QStringLiteral("<html><body><!-- %1 --><h2>Geprüfte Feuerstätten</h2>"
                                  "<table border=\"1\" cellspacing=\"0\">"
                                  "<thead><tr><th>Nr.</th><th>Hersteller</th><th>Bemerkung</th></tr></thead>")
                       .arg(QString(1024 * 1024, QLatin1Char('x')));
    for (int i = 0; i < zeilen; ++i)
        html += QStringLiteral("<tr><td>%1</td><td>Hersteller %2 mit einem langen Namen</td>"
                               "<td>eine Bemerkung, die in ihrer Spalte umbricht: Zeile %1.</td></tr>")
                    .arg(i)
                    .arg(i % 17);
    html += QStringLiteral("</table><p>Ende der Liste</p></body></html>");
    const QString datei = umgebung.pfad("ausgabe/schnellauswahl.html");
    if (!Ausdruck::ausgabeSchreiben(datei, html) || QFileInfo(datei).size() <= 1024 * 1024)
        return QString();
    return datei;
}

// Einen langen Ausdruck liest und setzt das Fenster in einem eigenen Thread:
// es steht sofort und zeigt den Anfang der Liste mit dem Hinweis, dass
// weitere Zeilen geladen werden, dann den ganzen Text (jede Zeile einmal, in
// ihrer Folge) und alle Seiten, so viele, wie der Druck hat. Ein Ergebnis,
// das erst kommt, wenn schon ein anderer Ausdruck gezeigt wird, bleibt liegen.
void TstAusdruckfenster::langeListeImHintergrund()
{
    const QString datei = langeListe(umgebung, 300);
    QVERIFY(!datei.isEmpty());

    ppvMainWindow w;
    w.showReport(datei);
    const QString anfang = w.textBrowser->toPlainText();
    QVERIFY(anfang.contains(QStringLiteral("Zeile 99.")));
    QVERIFY(!anfang.contains(QStringLiteral("Zeile 100.")));
    QVERIFY(anfang.endsWith(QStringLiteral("Weitere Zeilen werden geladen …")));
    QTRY_VERIFY_WITH_TIMEOUT(w.textBrowser->toPlainText().contains(QStringLiteral("Zeile 299.")), 60000);
    const QString ganz = w.textBrowser->toPlainText();
    QVERIFY(!ganz.contains(QStringLiteral("geladen")));
    // der Anfang ist nicht mehr im Speicher, nur der ganze Text
    auto dokumente = [&w] {
        return w.textBrowser->findChildren<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    QTRY_COMPARE(dokumente(), 1);
    w.showReport(datei);
    QTRY_VERIFY_WITH_TIMEOUT(!w.textBrowser->toPlainText().contains(QStringLiteral("geladen")), 60000);
    QTRY_COMPARE(dokumente(), 1);
    QVERIFY(ganz.endsWith(QStringLiteral("Ende der Liste")));
    int ab = 0;
    for (int i = 0; i < 300; ++i) {
        const QString zeile = QStringLiteral("Zeile %1.").arg(i);
        const int bei = ganz.indexOf(zeile, ab);
        QVERIFY2(bei >= ab && ganz.indexOf(zeile, bei + 1) < 0, qPrintable(zeile));
        ab = bei;
    }

    w.actionVorschauPrint->trigger();
    QCOMPARE(w.seitenAnzahl(), 0);   // noch beim Setzen
    QTRY_VERIFY_WITH_TIMEOUT(w.seitenAnzahl() > 0, 60000);
    // so viele Seiten wie der Druck
    SeitenLayout layout;
    QTextDocument dok;
    QPdfWriter pdf(umgebung.pfad("ausgabe/zaehlen.pdf"));
    pdf.setResolution(SeitenLayout::bildschirmDpi());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QRect r = layout.seitenRect(&pdf);
    QVERIFY(layout.ladeHtml(&dok, datei, QSizeF(r.width(), r.height())));
    SeitenLayout::seitenEinrichten(&dok, QSizeF(r.width(), r.height()));
    QCOMPARE(w.seitenAnzahl(), SeitenLayout::seitenAnzahl(&dok));
    QVERIFY(w.seitenAnzahl() > 5);
    QCOMPARE(w.seitenSzene()->items().size(), w.seitenAnzahl());
    // Den Inhalt einer Seite zeichnet der Thread, wenn die Seite zu sehen
    // ist; Kopf und Fuss stehen gleich da, der Text danach.
    auto schwarz = [&w](int nr, bool inhalt) {
        QGraphicsItem *seite = nullptr;
        for (QGraphicsItem *i : w.seitenSzene()->items())
            if (i->data(0).toInt() == nr)
                seite = i;
        const QRectF r = seite->sceneBoundingRect();
        QImage bild(r.size().toSize(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        w.seitenSzene()->render(&p, QRectF(QPointF(0, 0), r.size()), r);
        p.end();
        // Mitte des Blatts (Inhalt) oder unterstes Fuenftel (Fuss)
        const int von = inhalt ? bild.height() / 3 : bild.height() * 9 / 10;
        const int bis = inhalt ? bild.height() * 2 / 3 : bild.height();
        int n = 0;
        for (int y = von; y < bis; ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += qGray(bild.pixel(x, y)) < 128;
        return n;
    };
    QVERIFY(schwarz(3, false) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(schwarz(3, true) > 0, 30000);

    // Neu setzen und gleich einen kurzen Ausdruck zeigen: die lange Liste
    // kommt nicht mehr in die Seitenansicht
    w.baueSeitenvorschau();
    QFile kurz(umgebung.pfad("ausgabe/kurz.html"));
    QVERIFY(kurz.open(QIODevice::WriteOnly));
    kurz.write("<html><body><p>Kurz</p></body></html>");
    kurz.close();
    w.showReport(umgebung.pfad("ausgabe/kurz.html"));
    QCOMPARE(w.seitenAnzahl(), 1);
    QTest::qWait(2000);
    QCOMPARE(w.seitenAnzahl(), 1);
}

// Das PDF eines langen Ausdrucks, dessen Seitenansicht schon gesetzt ist,
// zeichnet ihr Thread aus ihrem Dokument: dieselben Seiten wie die Ansicht.
// Ist die Datei inzwischen neu geschrieben, kommt das PDF aus der neuen.
void TstAusdruckfenster::pdfAusDerSeitenansicht()
{
    const QString datei = langeListe(umgebung, 300);
    QVERIFY(!datei.isEmpty());
    ppvMainWindow w;
    w.actionVorschauPrint->trigger();
    w.showReport(datei);
    QTRY_VERIFY_WITH_TIMEOUT(w.seitenAnzahl() > 5, 60000);
    const QString pdf = umgebung.pfad("ausgabe/liste.pdf");
    QVERIFY(w.exportPdf(datei, pdf));
    QCOMPARE(pdfSeiten(pdf), w.seitenAnzahl());

    // kuerzer neu geschrieben, die Ansicht bleibt stehen
    const int vorher = w.seitenAnzahl();
    QVERIFY(!langeListe(umgebung, 100).isEmpty());
    const QString neu = umgebung.pfad("ausgabe/neu.pdf");
    SeitenLayout layout;
    QVERIFY(layout.schreibePdf(datei, neu));
    QVERIFY(pdfSeiten(neu) < vorher);
    QVERIFY(w.exportPdf(datei, pdf));
    QCOMPARE(pdfSeiten(pdf), pdfSeiten(neu));
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

// Handelt im Druckdialog, sobald er offen ist (davor kann der Fortschritt
// des Setzens offen sein)
void imDruckdialog(std::function<void(QPrintDialog *)> tun)
{
    QTimer::singleShot(10, [tun] {
        if (auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()))
            tun(d);
        else
            imDruckdialog(tun);
    });
}

// Ein langer Ausdruck wird ohne Stillstand gedruckt: aus der Textansicht
// setzt ein Thread die Seiten (das Fenster nimmt dabei Ereignisse an), der
// Druckdialog bietet alle Seiten an, und der Druck hat so viele Seiten wie
// das PDF. Aus der gesetzten Seitenansicht ebenso.
void TstAusdruckfenster::langerDruckOhneStillstand()
{
    const QString datei = langeListe(umgebung, 300);
    QVERIFY(!datei.isEmpty());
    const QString pdf = umgebung.pfad("ausgabe/liste.pdf");
    SeitenLayout layout;
    QVERIFY(layout.schreibePdf(datei, pdf));
    const int seiten = pdfSeiten(pdf);
    QVERIFY(seiten > 5);

    ppvMainWindow w;
    w.showReport(datei);
    for (bool seitenansicht : {false, true}) {
        if (seitenansicht) {
            w.actionVorschauPrint->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(w.seitenAnzahl() > 0, 60000);
        }
        const QString druck = umgebung.pfad(QStringLiteral("ausgabe/druck%1.pdf").arg(seitenansicht));
        int angeboten = -1;
        int ereignisse = 0, vorDemDialog = -1;
        imDruckdialog([&](QPrintDialog *d) {
            vorDemDialog = ereignisse;
            angeboten = d->maxPage();
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(druck);
            d->done(QDialog::Accepted);
        });
        QTimer zaehler;
        connect(&zaehler, &QTimer::timeout, [&ereignisse] { ++ereignisse; });
        zaehler.start(20);
        w.on_filePrintAction_triggered();
        zaehler.stop();
        QCOMPARE(angeboten, seiten);
        QCOMPARE(pdfSeiten(druck), seiten);
        // waehrend der Thread setzt, laufen die Uhren des Fensters weiter
        if (!seitenansicht)
            QVERIFY2(vorDemDialog >= 1, qPrintable(QString::number(vorDemDialog)));
    }
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

void TstAusdruckfenster::dateiNachNamen()
{
    QFile f(umgebung.pfad("ausgabe/bimschvAusdruck.html"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>Ableitbedingungen der Feuerstätte</p></body></html>");
    f.close();
    ppvMainWindow w;
    w.showReport(true, false, false);
    w.showReport(umgebung.pfad("ausgabe/bimschvAusdruck.html"));
    QCOMPARE(w.ausdruckKuerzel, QStringLiteral("bimschv"));
    for (QAction *a : {w.actionKurzausdruck, w.actionLangausdruck, w.actionFeuerstaette, w.actionAnbauwand})
        QVERIFY(!a->isVisible());
    QVERIFY(w.textBrowser->toPlainText().contains("Ableitbedingungen"));
    w.showReport(QString());   // leer: nichts
    QCOMPARE(w.ausdruckDatei, umgebung.pfad("ausgabe/bimschvAusdruck.html"));

    // Die Feuerstaettenliste nennt sich im Fuss und im PDF-Titel selbst,
    // nicht wie der Ausdruck, der vorher zu sehen war
    QFile liste(umgebung.pfad("ausgabe/fstListe.html"));
    QVERIFY(liste.open(QIODevice::WriteOnly));
    liste.write("<html><body><p>Geprüfte Feuerstätten</p></body></html>");
    liste.close();
    QPointer<ppvMainWindow> vorschau;
    DruckMenue::druckFstListe(vorschau);
    QVERIFY(vorschau);
    QCOMPARE(vorschau->ausdruckName(), QStringLiteral("Feuerstättenliste"));
    QCOMPARE(vorschau->ausdruckDatei, umgebung.pfad("ausgabe/fstListe.html"));
    delete vorschau;
}

void TstAusdruckfenster::pdfUndHtmlAusDemFenster()
{
    QVERIFY(rechne("kaminofen_edelstahl.zef"));
    ppvMainWindow w;
    w.showReport(true, false, false);
    QString vorschlag;
    ppvMainWindow::dateiFragen = [&](QWidget *, const QString &, const QString &v, const QString &) {
        vorschlag = v;
        return umgebung.pfad("export/bericht.PDF");
    };
    QDir().mkpath(umgebung.pfad("export"));
    w.on_fileExportAction_triggered();
    // Vorschlag: Projektdatei ohne Endung, "_" und Kurzname
    QVERIFY(vorschlag.endsWith("kaminofen_edelstahl_kurz"));
    QFile pdf(umgebung.pfad("export/bericht.PDF.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QCOMPARE(w.ausdruckDatei, Ausdruck::ausgabePfad(Ausdruck::Kurz));

    ppvMainWindow::dateiFragen = [&](QWidget *, const QString &, const QString &, const QString &) {
        return umgebung.pfad("export/bericht");
    };
    w.on_fileSaveAsAction_triggered();
    QVERIFY(QFile::exists(umgebung.pfad("export/bericht.html")));
    // Abbruch im Dateidialog schreibt nichts
    ppvMainWindow::dateiFragen = [](QWidget *, const QString &, const QString &, const QString &) { return QString(); };
    w.on_fileExportAction_triggered();
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

void TstAusdruckfenster::direktDruckBautArt()
{
    QVERIFY(rechne("herd.zef"));
    DirektDruck d;
    QVERIFY(d.erzeugeAusdruck(Ausdruck::FstKurz));
    QCOMPARE(d.ausdruckName, QStringLiteral("Feuerstätte(Kurz)"));
    QCOMPARE(d.ausdruckKuerzel, QStringLiteral("TROL"));
    QCOMPARE(d.ausdruckDatei, umgebung.pfad("ausgabe/fstAusdruckKurz.html"));
    QVERIFY(QFile::exists(d.ausdruckDatei));
    // keine einzelne Art: nichts gebaut, nichts geaendert
    QVERIFY(d.erzeugeAusdruck(3));
    QVERIFY(d.erzeugeAusdruck(0));
    QCOMPARE(d.ausdruckName, QStringLiteral("Feuerstätte(Kurz)"));
}

// Eine vorhandene PDF-Datei bleibt, wenn der Ausdruck nicht gebaut werden kann.
void TstAusdruckfenster::direktPdfErsetztNichtVorher()
{
    QVERIFY(rechne("kaminofen_edelstahl.zef"));
    const QString ziel = umgebung.pfad("alt.pdf");
    {
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-alt");
    }
    DirektDruck::pdfNameFragen = [&](const QString &) { return ziel; };
    global->RAusdruckVorlagenDir = umgebung.pfad("keineVorlagen");
    DirektDruck d;
    d.exportPdf(Ausdruck::Lang);
    QFile alt(ziel);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QCOMPARE(alt.readAll(), QByteArray("%PDF-alt"));
    alt.close();
    QCOMPARE(meldungen.size(), 1);   // die Meldung des Bauers

    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    DirektDruck d2;
    d2.exportPdf(Ausdruck::Lang);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QVERIFY(alt.readAll().size() > 1000);
}

void TstAusdruckfenster::seiteneinrichtung()
{
    Ausdruckeinstellungen *e = Ausdruckeinstellungen::instanz();
    {
        ppvSetup d;
        QCOMPARE(kind<QDoubleSpinBox>(&d, "csbLinks")->value(), 1.0);
        QCOMPARE(kind<QDoubleSpinBox>(&d, "csbOben")->value(), 0.8);
        QVERIFY(kind<QRadioButton>(&d, "rbHoch")->isChecked());
        QVERIFY(!kind<QCheckBox>(&d, "checkBoxKopfzeile1")->isChecked());
        QVERIFY(kind<QCheckBox>(&d, "checkBoxEMail")->isChecked());
        // Abbrechen laesst alles
        kind<QDoubleSpinBox>(&d, "csbLinks")->setValue(2.5);
        kind<QRadioButton>(&d, "rbQuer")->setChecked(true);
        kind<QPushButton>(&d, "pbAbbruch")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(e->LM, 1.0);
        QCOMPARE(e->Orientation, 1);
    }
    {
        ppvSetup d;
        kind<QDoubleSpinBox>(&d, "csbLinks")->setValue(2.5);
        kind<QRadioButton>(&d, "rbQuer")->setChecked(true);
        kind<QCheckBox>(&d, "checkBoxKopfzeile1")->setChecked(true);
        d.setzeSchrift(QFont("Arial", 12, QFont::Bold).toString());
        QCOMPARE(kind<QPushButton>(&d, "pbFont")->text(), QFont("Arial", 12).family() + ", 12");
        kind<QPushButton>(&d, "pbOk")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e->LM, 2.5);
        QCOMPARE(e->Orientation, 0);
        QVERIFY(!e->FirstPageHeader);
        // Return springt weiter, schliesst nicht
        ppvSetup d2;
        d2.show();
        kind<QCheckBox>(&d2, "checkBoxTelefon")->setFocus();
        QTest::keyClick(&d2, Qt::Key_Return);
        QVERIFY(d2.isVisible());
        QTest::keyClick(&d2, Qt::Key_Escape);
        QVERIFY(d2.isVisible());
    }
    // "Übernehmen" speichert nicht
    e->laden();
    QCOMPARE(e->LM, 1.0);
    {
        ppvSetup d;
        kind<QDoubleSpinBox>(&d, "csbRechts")->setValue(1.75);
        kind<QPushButton>(&d, "pbSpeichern")->click();
        QCOMPARE(meldungen.last(), QStringLiteral("Speichern: Einstellungen wurden gespeichert"));
    }
    e->laden();
    QCOMPARE(e->RM, 1.75);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
    s.remove("Ausdruckeinstellungen");
}

void TstAusdruckfenster::hilfefensterOeffnetJedeSeite()
{
    wgtHilfe *h = wgtHilfe::oeffne(QString());
    QVERIFY(h);
    QCOMPARE(global->hilfeFenster.data(), h);
    QCOMPARE(h->browser()->source().toString(), QStringLiteral("index.html"));
    QVERIFY(h->windowTitle().startsWith("ZEFROL Hilfe: "));
    QVERIFY(!h->zurueckAktion()->isEnabled());
    // jede Seite des Hilfeordners laedt mit Titel
    const QStringList seiten = QDir(global->RHilfeDir5).entryList({"*.html"});
    for (const QString &seite : seiten) {
        QCOMPARE(wgtHilfe::oeffne(seite), h);
        QVERIFY2(!h->browser()->toPlainText().isEmpty(), qPrintable(seite));
        QVERIFY2(!h->browser()->documentTitle().isEmpty(), qPrintable(seite));
    }
    QVERIFY(h->zurueckAktion()->isEnabled());
    wgtHilfe::oeffne("luftverbund.html#raum");
    QCOMPARE(h->windowTitle(), QStringLiteral("ZEFROL Hilfe: Verbrennungsluftverbund"));
    h->home();
    QCOMPARE(h->browser()->source().toString(), QStringLiteral("index.html"));
    h->close();
    QTRY_VERIFY(global->hilfeFenster.isNull());
    wgtHilfe *neu = wgtHilfe::oeffne("drucken.html");
    QVERIFY(!neu->zurueckAktion()->isEnabled());
    neu->close();
}

// Dialoge, Seiten und Hauptfenster zeigen die Hilfe auf demselben Weg: im
// einen Hilfefenster, nie mit Pfaden ausserhalb des Hilfeordners.
void TstAusdruckfenster::hilfeAufrufNutztDasHilfefenster()
{
    meldungen.clear();
    HilfeAufruf::zeigeSeite(QStringLiteral("vorgaben.html"));
    auto *h = qobject_cast<wgtHilfe *>(global->hilfeFenster.data());
    QVERIFY(h);
    QCOMPARE(h->browser()->source().toString(), QStringLiteral("vorgaben.html"));
    HilfeAufruf::zeigeSeite(QStringLiteral("massnahmen.html#rauchs"));
    QCOMPARE(global->hilfeFenster.data(), h);
    QCOMPARE(h->browser()->source().toString(), QStringLiteral("massnahmen.html#rauchs"));
    HilfeAufruf::zeigeSeite(QStringLiteral("../ini/bauart.ini"));
    HilfeAufruf::zeigeSeite(QStringLiteral("/etc/passwd"));
    QCOMPARE(h->browser()->source().toString(), QStringLiteral("massnahmen.html#rauchs"));
    QVERIFY(meldungen.isEmpty());
    HilfeAufruf::zeigeSeite(QStringLiteral("gibtesnicht.html"));
    QCOMPARE(meldungen.size(), 1);
    QVERIFY(meldungen.first().contains(QStringLiteral("gibtesnicht.html")));
    h->close();
    QTRY_VERIFY(global->hilfeFenster.isNull());
}

void TstAusdruckfenster::eMailDialog()
{
    Projekt *p = Projekt::instanz();
    p->zuruecksetzen();
    p->EmpfEmail = QStringLiteral("bsf@example.org");
    p->Email = QStringLiteral("bauherr@example.org");
    p->Bauherr = QStringLiteral("Familie Huber");
    anwender::Anwender1 = QStringLiteral("Ofenbau Meier $BVName");
    {
        dlgEMail d(nullptr, 0);
        QCOMPARE(kind<QLineEdit>(&d, "lineEditAn")->text(), QStringLiteral("bsf@example.org"));
        QCOMPARE(kind<QLineEdit>(&d, "lineEditBetreff")->text(), QStringLiteral("Schornsteinberechnung"));
        QVERIFY(!kind<QGroupBox>(&d, "groupBoxListe")->isHidden());
        QVERIFY(kind<QCheckBox>(&d, "checkBoxKurz")->isChecked());
        // Kurz und Lang schliessen einander aus
        kind<QCheckBox>(&d, "checkBoxLang")->click();
        QVERIFY(!kind<QCheckBox>(&d, "checkBoxKurz")->isChecked());
        kind<QCheckBox>(&d, "checkBoxFstKurz")->click();
        kind<QCheckBox>(&d, "checkBoxFstLang")->click();
        QVERIFY(!kind<QCheckBox>(&d, "checkBoxFstKurz")->isChecked());
        // leerer Empfaenger: Meldung, Dialog bleibt, nichts gespeichert
        kind<QLineEdit>(&d, "lineEditAn")->setText("   ");
        kind<QPushButton>(&d, "pbStarten")->click();
        QCOMPARE(meldungen.last(), QStringLiteral("Fehler: Die E-Mail Adresse des Empfängers fehlt!"));
        QCOMPARE(d.result(), int(QDialog::Rejected));
        kind<QLineEdit>(&d, "lineEditAn")->setText(" bsf@example.org ");
        kind<QPlainTextEdit>(&d, "plainTextEdit")->setPlainText("Guten Tag,\n$AnwName1 schickt die Berechnung. $Unbekannt");
        kind<QPushButton>(&d, "pbStarten")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.empfaenger, QStringLiteral("bsf@example.org"));
        // ein Firmenwert mit spaeterem Platzhalter wird weiter ersetzt
        QCOMPARE(d.mailText, QStringLiteral("Guten Tag,\nOfenbau Meier Familie Huber schickt die Berechnung. $Unbekannt"));
    }
    {
        // der Text kommt mit seinen Zeilen und unaufgeloest zurueck
        dlgEMail d(nullptr, 0);
        QCOMPARE(kind<QPlainTextEdit>(&d, "plainTextEdit")->toPlainText(), QStringLiteral("Guten Tag,\n$AnwName1 schickt die Berechnung. $Unbekannt"));
        QVERIFY(d.empfList.contains("bsf@example.org"));
    }
    {
        // Art 2 (Auftrag): Adresse des Bauherrn, eigene Schluessel, keine Liste
        dlgEMail d(nullptr, 2);
        QCOMPARE(d.artKey, QStringLiteral("Auftrag"));
        QCOMPARE(kind<QLineEdit>(&d, "lineEditAn")->text(), QStringLiteral("bauherr@example.org"));
        QCOMPARE(kind<QLineEdit>(&d, "lineEditBetreff")->text(), QStringLiteral("Auftragsprotokoll"));
        QVERIFY(kind<QGroupBox>(&d, "groupBoxListe")->isHidden());
        QCOMPARE(kind<QPlainTextEdit>(&d, "plainTextEdit")->toPlainText(), QString());
    }
    anwender::Anwender1.clear();
}

namespace {

const int berichtArten[] = {Ausdruck::Kurz, Ausdruck::Lang, Ausdruck::FstKurz, Ausdruck::FstLang,
                            Ausdruck::Luftverbund};

// Jede Zeile eines Ausdrucks im Ausgabeordner, die ueber eine Druck- oder
// Temperaturbedingung urteilt ("erfüllt", auch "NICHT erfüllt"), mit dem
// Namen des Ausdrucks
QStringList abgasUrteile()
{
    static const QRegularExpression zeile(QStringLiteral("<tr\\b.*?</tr>"),
                                          QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bedingung(QStringLiteral("(Druck|Temperatur)bedingung"));
    QStringList urteile;
    for (int art : berichtArten) {
        QFile f(Ausdruck::ausgabePfad(art));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        auto it = zeile.globalMatch(html);
        while (it.hasNext()) {
            const QString text = QTextDocumentFragment::fromHtml(QStringLiteral("<table>") + it.next().captured(0)
                                                                 + QStringLiteral("</table>"))
                                     .toPlainText()
                                     .simplified();
            if (text.contains(bedingung) && text.contains(QStringLiteral("erfüllt")))
                urteile << Ausdruck::ausdruckName(art) + QStringLiteral(": ") + text;
        }
    }
    return urteile;
}

void ausgabenLoeschen()
{
    for (int art : berichtArten)
        QFile::remove(Ausdruck::ausgabePfad(art));
}

// Handelt in einem modalen Dialog der Art T, sobald er offen ist, solange
// es das Objekt solange gibt: geht der Dialog nicht auf (nichts zu senden),
// wartet es nicht in einen spaeteren hinein
template <typename T>
void imDialog(std::function<void(T *)> tun, QObject *solange)
{
    QTimer::singleShot(10, solange, [tun, solange] {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget()))
            tun(d);
        else
            imDialog<T>(tun, solange);
    });
}

// senden oeffnet den E-Mail-Dialog: darin jede angebotene Art ankreuzen und
// verschicken. Die angebotenen Arten.
QStringList eMailMitAllem(const std::function<void()> &senden)
{
    QStringList angeboten;
    QObject warten;   // gewartet wird nur, solange senden laeuft
    imDialog<dlgEMail>([&angeboten](dlgEMail *d) {
        for (QCheckBox *box : kind<QGroupBox>(d, "groupBoxListe")->findChildren<QCheckBox *>()) {
            if (box->isHidden())
                continue;
            angeboten << box->text().remove(QLatin1Char('&'));
            box->setChecked(true);
        }
        kind<QLineEdit>(d, "lineEditAn")->setText(QStringLiteral("bsf@example.org"));
        kind<QPushButton>(d, "pbStarten")->click();
    }, &warten);
    senden();
    return angeboten;
}

} // namespace

namespace {

// Wie die Rechnung der Abgasanlage in abgelehnteAbgasanlageOhneUrteil
// stehen bleibt
enum Stopp { HoeherAlsLang, DoppelterAbschnitt, LaengeAusserhalb };

} // namespace

// Bleibt die Rechnung der Abgasanlage eines Beispiels stehen (wirksame Hoehe
// groesser als die Laenge, ein Abschnitt zweimal in der Datei, eine Laenge,
// die die Pruefung der Werte ablehnt), urteilt kein Ausdruck ueber ihre
// Bedingungen, auf keinem Weg und in keiner Folge: Druckmenue mit seinen
// Eintraegen, PDF-Menue, PDF-Knopf, E-Mail, Vorschau mit jeder Art ihrer
// Leiste und ihrer E-Mail. Kurz- und Langausdruck bietet keiner an; gebaut
// sagen sie "nicht geführt" und nennen keine Zahl, die erst die Rechnung
// bildet, als gerechnet (AusdruckRegeln::nichtGefuehrtVerstoesse), auch
// nicht die einer frueheren Rechnung. Die Fehlerliste des Projekts bleibt,
// wie die Rechnung sie hinterliess; die Ergebnisseite ist dabei offen (das
// Menue rechnet dann nicht neu).
void TstAusdruckfenster::abgelehnteAbgasanlageOhneUrteil_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("stopp");
    QTest::addColumn<bool>("vorschauZuerst");
    for (const QString &b : QDir(QStringLiteral(ZEFROL_EXAMPLES_DIR)).entryList({QStringLiteral("*.zef")})) {
        QTest::newRow(qPrintable(b + QStringLiteral(", Menue zuerst"))) << b << int(HoeherAlsLang) << false;
        QTest::newRow(qPrintable(b + QStringLiteral(", doppelter Abschnitt, Vorschau zuerst")))
            << b << int(DoppelterAbschnitt) << true;
        QTest::newRow(qPrintable(b + QStringLiteral(", Wertebereich, Menue zuerst"))) << b << int(LaengeAusserhalb) << false;
    }
}

void TstAusdruckfenster::abgelehnteAbgasanlageOhneUrteil()
{
    QFETCH(QString, beispiel);
    QFETCH(int, stopp);
    QFETCH(bool, vorschauZuerst);
    Projekt *p = Projekt::instanz();
    if (stopp == DoppelterAbschnitt) {
        // Der erste Schornsteinabschnitt steht zweimal in der Datei
        QFile quelle(beispielDatei(beispiel));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        QByteArray text = quelle.readAll();
        const int anfang = text.indexOf("<SCH0>");
        const int ende = text.indexOf("</SCH0>", anfang);
        QVERIFY(anfang >= 0 && ende > anfang);
        const int zeilenende = text.indexOf('\n', ende) + 1;
        text.insert(zeilenende, text.mid(anfang, zeilenende - anfang));
        const QString datei = umgebung.pfad("doppelt.zef");
        QFile ziel(datei);
        QVERIFY(ziel.open(QIODevice::WriteOnly));
        ziel.write(text);
        ziel.close();
        QVERIFY(p->oeffnen(datei));
        global->projektDatei = datei;
        berechnung13384.berechnen(0);
    } else {
        // Nach einer Rechnung: ihre Werte stehen noch im Projekt
        QVERIFY(rechne(beispiel));
        if (stopp == HoeherAlsLang)
            p->schAbschnitte[0].Hoehe = p->schAbschnitte[0].Laenge + 11.0;
        else
            p->schAbschnitte[0].Laenge = 250.0;
        berechnung13384.berechnen(0);
    }
    const QStringList fehler = p->fehlerListe;
    QVERIFY(!fehler.isEmpty());
    QVERIFY2(stopp != LaengeAusserhalb || fehler.first().contains(QStringLiteral("außerhalb")), qPrintable(fehler.first()));
    // Die Feuerstaette eines Ofens mit eigener Rechnung rechnet weiter
    const bool ofen = p->typ == Projekt::TypWarmluftofen || p->typ == Projekt::TypGrundofen
                      || p->typ == Projekt::TypHerd || p->typ == Projekt::TypGrundofen15544
                      || p->typ == Projekt::TypBackofen;

    QAction ergebnisseite, ofenseite;
    ergebnisseite.setCheckable(true);
    ergebnisseite.setChecked(true);
    ofenseite.setCheckable(true);
    DruckMenue::Seiten seiten;
    seiten.erg13384Action = &ergebnisseite;
    seiten.fstergAction = &ofenseite;
    QWidget hauptfenster;
    QAction druckAktion(&hauptfenster), pdfAktion(&hauptfenster);
    QPointer<ppvMainWindow> vorschau;
    const QString pdf = umgebung.pfad("ausgabe/abgelehnt.pdf");
    DirektDruck::pdfNameFragen = [pdf](const QString &) { return pdf; };
    const QStringList abgas = {Ausdruck::ausdruckName(Ausdruck::Kurz), Ausdruck::ausdruckName(Ausdruck::Lang)};
    // Kein Urteil, weder Kurz- noch Langausdruck angeboten, die Feuerstaette
    // schon (ihre Rechnung laeuft), die Fehlerliste wie vorher
    auto pruefen = [&](const QString &weg, const QStringList &angeboten, bool feuerstaette) {
        const QStringList urteile = abgasUrteile();
        QVERIFY2(urteile.isEmpty(), qPrintable(weg + QStringLiteral(": ") + urteile.join(QLatin1Char('\n'))));
        for (const QString &a : abgas)
            QVERIFY2(!angeboten.contains(a), qPrintable(weg + QStringLiteral(" bietet ") + a + QStringLiteral(" an")));
        QVERIFY2(!feuerstaette || angeboten.contains(Ausdruck::ausdruckName(Ausdruck::FstKurz)),
                 qPrintable(weg + QStringLiteral(": ") + angeboten.join(QStringLiteral(", "))));
        QVERIFY2(p->fehlerListe == fehler, qPrintable(weg + QStringLiteral(": ") + p->fehlerListe.join('\n')));
    };

    auto menues = [&] {
        // Druckmenue und jeder seiner Eintraege (Druckdialog abgebrochen)
        ausgabenLoeschen();
        DruckMenue::druckMenueErneuern(&hauptfenster, &druckAktion, vorschau, seiten);
        QStringList angeboten;
        if (QMenu *m = druckAktion.menu()) {
            for (QAction *a : m->actions()) {
                if (a->isSeparator() || a->text() == QStringLiteral("Druckvorschau anzeigen"))
                    continue;
                angeboten << a->text();
                imDruckdialog([](QPrintDialog *d) { d->done(QDialog::Rejected); });
                a->trigger();
            }
        }
        pruefen(QStringLiteral("Druckmenü"), angeboten, ofen);
        if (QTest::currentTestFailed())
            return;
        // PDF-Menue, PDF-Knopf
        ausgabenLoeschen();
        angeboten.clear();
        DruckMenue::pdfMenueErneuern(&hauptfenster, &pdfAktion, seiten);
        if (QMenu *m = pdfAktion.menu()) {
            for (QAction *a : m->actions()) {
                angeboten << a->text();
                a->trigger();
            }
        }
        DruckMenue::pdfExport(seiten);
        pruefen(QStringLiteral("PDF"), angeboten, ofen);
        if (QTest::currentTestFailed())
            return;
        // E-Mail
        ausgabenLoeschen();
        angeboten = eMailMitAllem([&] { DruckMenue::eMailSenden(seiten); });
        pruefen(QStringLiteral("E-Mail"), angeboten, ofen);
    };
    auto vorschauZeigen = [&] {
        ausgabenLoeschen();
        DruckMenue::zeigeVorschau(vorschau, seiten);
        QVERIFY(vorschau);
        QStringList angeboten;
        for (QAction *a : vorschau->toolBarAuswahl->actions()) {
            if (!a->isVisible() || a == vorschau->actionAnbauwand)
                continue;
            angeboten << a->text();
            a->trigger();
        }
        pruefen(QStringLiteral("Vorschau"), angeboten, ofen);
        if (QTest::currentTestFailed())
            return;
        ausgabenLoeschen();
        angeboten = eMailMitAllem([&] { vorschau->on_actionEMailSend_triggered(); });
        pruefen(QStringLiteral("E-Mail der Vorschau"), angeboten, ofen);
    };
    // E-Mail ohne Mailprogramm (die Anhaenge landen im Ordner)
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(umgebung.pfad("leer")));
    const auto aufraeumen = qScopeGuard([&] {
        qputenv("PATH", pfad);
        delete vorschau;
    });
    if (vorschauZuerst)
        vorschauZeigen();
    if (!QTest::currentTestFailed())
        menues();
    if (!vorschauZuerst && !QTest::currentTestFailed())
        vorschauZeigen();
    if (QTest::currentTestFailed())
        return;

    // Wer sie trotzdem baut, bekommt kein Urteil, sondern den Grund, und
    // keine Zahl, die erst die Rechnung bildet. Die Regel erkennt die
    // stehen gebliebene Rechnung an den Zeilen, die "zefrol -t" schreibt:
    // "Fehler in Projekt", dann der erste Eintrag der Fehlerliste.
    QMap<QString, QStringList> texte;
    texte.insert(QStringLiteral("konsole"),
                 QStringList{QStringLiteral("Fehler in Projekt")}
                     + fehler.first().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    for (int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)}) {
        ausgabenLoeschen();
        QVERIFY(Ausdruck::erzeuge(*p, art));
        pruefen(Ausdruck::ausdruckName(art), {}, false);
        QFile f(Ausdruck::ausgabePfad(art));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        const QString text = QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
        QVERIFY2(text.contains(QStringLiteral("Nachweis der Abgasanlage nach DIN EN 13384-1 nicht geführt: ")),
                 qPrintable(Ausdruck::ausdruckName(art)));
        QStringList zeilen;
        AusdruckRegeln::verstoesse(html, AusdruckRegeln::Seiten, {}, &zeilen);
        texte.insert(art == Ausdruck::Kurz ? QStringLiteral("kurz") : QStringLiteral("lang"), zeilen);
    }
    const QStringList verstoesse = AusdruckRegeln::nichtGefuehrtVerstoesse(texte);
    QVERIFY2(verstoesse.isEmpty(), qPrintable(verstoesse.join(QLatin1Char('\n'))));
}

// Die Leiste einer offenen Vorschau baut nach den Angaben von jetzt, auch
// wenn sich das Projekt geaendert hat, seit sie ihre Arten anbot: mit der
// neuen Hoehe die Zahlen ihrer Rechnung (nicht die der Rechnung beim
// Oeffnen), nach einer Hoehe, die die Rechnung ablehnt, nur noch die
// Feuerstaette und ohne sie keinen Ausdruck mehr.
void TstAusdruckfenster::vorschauLeisteRechnetNeu()
{
    QVERIFY(rechne("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    QPointer<ppvMainWindow> vorschau;
    DruckMenue::zeigeVorschau(vorschau, DruckMenue::Seiten());
    QVERIFY(vorschau);
    std::unique_ptr<ppvMainWindow> fenster(vorschau.data());
    QVERIFY(fenster->actionLangausdruck->isVisible());

    p->schAbschnitte[0].Hoehe = 6.0;
    const auto kopie = Nachweise::gerechneteKopie(*p);
    QVERIFY(kopie);
    const QString zahl = zahlTextKomma(kopie->schornstein.PZMinusPZe, 2, 2).replace(QLatin1Char('-'), QChar(0x2212));
    QVERIFY(std::fabs(kopie->schornstein.PZMinusPZe - p->schornstein.PZMinusPZe) > 0.5);
    fenster->actionLangausdruck->trigger();
    QVERIFY(fenster->actionLangausdruck->isChecked());
    const QString lang = fenster->textBrowser->toPlainText();
    QVERIFY2(lang.contains(QStringLiteral("Gestreckte Länge / wirksame Höhe\n9,00 m / 6,00 m")), qPrintable(lang));
    QVERIFY2(lang.contains(QStringLiteral("Druckbedingung PZ − PZe ≥ 0\n") + zahl + QStringLiteral(" Pa")),
             qPrintable(zahl));

    p->schAbschnitte[0].Hoehe = p->schAbschnitte[0].Laenge + 11.0;
    fenster->actionKurzausdruck->trigger();
    QVERIFY(!fenster->actionKurzausdruck->isVisible());
    QVERIFY(!fenster->actionLangausdruck->isVisible());
    QVERIFY(fenster->actionFeuerstaette->isChecked());
    QCOMPARE(fenster->ausdruckDatei, Ausdruck::ausgabePfad(Ausdruck::FstKurz));

    // Ein Luft-Abgas-System (ohne Verbund) ohne eigene Rechnung der
    // Feuerstaette: nichts mehr druckbar
    QVERIFY(rechne("gasgeraet_las.zef"));
    fenster->showReport(true, false, false);
    QVERIFY(fenster->actionKurzausdruck->isChecked());
    p->schAbschnitte[0].Hoehe = p->schAbschnitte[0].Laenge + 11.0;
    fenster->actionLangausdruck->trigger();
    QVERIFY(!fenster->actionLangausdruck->isVisible());
    QVERIFY(fenster->ausdruckDatei.isEmpty());
    QVERIFY2(fenster->textBrowser->toPlainText().startsWith(QStringLiteral("Mit den Angaben von jetzt gibt es keinen Ausdruck")),
             qPrintable(fenster->textBrowser->toPlainText()));
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

namespace {

// Wie sich das Projekt aendert, waehrend die Vorschau offen ist
enum Aenderung { Weite025, HoeheUeberLaenge, WeiteNull };
// Die Wege aus der offenen Vorschau
enum Ausweg { PdfExport, Drucken, SpeichernUnter, EMailVersand };

void aendern(Projekt *p, int aenderung)
{
    // Die lichte Weite des quadratischen Abschnitts wie die Seite sie setzt
    // (Seite1); die Seite rechnet danach seine Widerstaende, das
    // Hauptfenster sein Urteil
    SchAbschnitt &a = p->schAbschnitte[0];
    QCOMPARE(a.Form, 1);
    switch (aenderung) {
    case Weite025: a.Seite1 = 0.25; break;
    case HoeheUeberLaenge: a.Hoehe = a.Laenge + 11.0; break;
    case WeiteNull: a.Seite1 = 0.0; break;
    }
    berechnung13384.berechnen(0);
}

// Die Zahl hinter einer Bedingung im Text eines Ausdrucks ("PZ − PB ≥ 0
// (Unterdruck im Aufstellraum)", dann "20,45 Pa erfüllt"), leer ohne sie
QString zahlNach(const QString &text, const QString &bedingung)
{
    const QRegularExpression muster(QRegularExpression::escape(bedingung)
                                    + QStringLiteral("\\s*≥\\s*0[^\\n]*\\s+([−-]?\\d+,\\d\\d) (Pa|K)"));
    const QRegularExpressionMatch m = muster.match(text);
    return m.hasMatch() ? m.captured(1).replace(QChar(0x2212), QLatin1Char('-')) : QString();
}

// Jedes Urteil ueber eine Druck- oder Temperaturbedingung in einem Text
// ("Druckbedingung PZ − PZe ≥ 0", dann "1,26 Pa erfüllt")
QStringList bedingungsUrteile(const QString &text)
{
    static const QRegularExpression urteil(
        QStringLiteral("(Druck|Temperatur)bedingung [^\\n]*≥\\s*0[^\\n]*\\s+[−-]?\\d+,\\d\\d (Pa|K)\\s+(NICHT\\s+)?erfüllt"));
    QStringList gefunden;
    auto it = urteil.globalMatch(text);
    while (it.hasNext())
        gefunden << it.next().captured(0);
    return gefunden;
}

} // namespace

// Die Vorschau bleibt offen, waehrend sich das Projekt aendert (eine andere
// lichte Weite, eine Hoehe, die die Rechnung ablehnt, eine Weite 0); dann
// druckt jeder Weg aus ihr (PDF Export, Drucken in eine Datei, Speichern
// unter, E-Mail) das Projekt, wie es jetzt ist: die Zahlen der Bedingungen
// sind die der Konsole fuer das gespeicherte Projekt, und wo die Rechnung
// stehen bleibt, urteilt kein Ausdruck ueber die Bedingungen; es kommt der
// Ausdruck der Feuerstaette, die weiter rechnet. Das Hinsehen aendert den
// Projekttext nicht.
void TstAusdruckfenster::vorschauDrucktDenStandVonJetzt_data()
{
    QTest::addColumn<int>("aenderung");
    QTest::addColumn<int>("weg");
    const char *aenderungen[] = {"Weite 0,25", "Hoehe ueber der Laenge", "Weite 0"};
    const char *wege[] = {"PDF Export", "Drucken", "Speichern unter", "E-Mail"};
    for (int a : {Weite025, HoeheUeberLaenge, WeiteNull})
        for (int w : {PdfExport, Drucken, SpeichernUnter, EMailVersand})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(aenderungen[a]), QLatin1String(wege[w]))))
                << a << w;
}

void TstAusdruckfenster::vorschauDrucktDenStandVonJetzt()
{
    QFETCH(int, aenderung);
    QFETCH(int, weg);
    if (PdfText::programm().isEmpty())
        QSKIP("pdftotext fehlt");
    QVERIFY(rechne("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    QPointer<ppvMainWindow> vorschau;
    DruckMenue::zeigeVorschau(vorschau, DruckMenue::Seiten());
    QVERIFY(vorschau);
    std::unique_ptr<ppvMainWindow> fenster(vorschau.data());
    QVERIFY(fenster->actionKurzausdruck->isChecked());
    QVERIFY(fenster->textBrowser->toPlainText().contains(QStringLiteral("1,26")));

    aendern(p, aenderung);
    if (QTest::currentTestFailed())
        return;
    const QString projektText = p->alsText();
    const QString ordner = umgebung.pfad(QStringLiteral("jetzt"));
    QDir(ordner).removeRecursively();
    QVERIFY(QDir().mkpath(ordner));
    const QString ziel = ordner + QStringLiteral("/ausdruck");
    ppvMainWindow::dateiFragen = [&](QWidget *, const QString &, const QString &, const QString &) { return ziel; };
    QStringList texte;   // was gedruckt ist, je Datei
    auto pdfLesen = [&texte](const QString &pdf) {
        QString text;
        QVERIFY2(PdfText::lesen(pdf, text, {}), qPrintable(text));
        texte << text;
    };
    switch (weg) {
    case PdfExport:
        fenster->on_fileExportAction_triggered();
        pdfLesen(ziel + QStringLiteral(".pdf"));
        break;
    case Drucken:
        imDruckdialog([&](QPrintDialog *d) {
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(ziel + QStringLiteral(".pdf"));
            d->done(QDialog::Accepted);
        });
        fenster->on_filePrintAction_triggered();
        pdfLesen(ziel + QStringLiteral(".pdf"));
        break;
    case SpeichernUnter: {
        fenster->on_fileSaveAsAction_triggered();
        QFile html(ziel + QStringLiteral(".html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        texte << QTextDocumentFragment::fromHtml(QString::fromUtf8(html.readAll())).toPlainText();
        break;
    }
    case EMailVersand: {
        // ohne Mailprogramm: die Anhaenge liegen im Ordner
        Mail::setzeAblageOrdner(ordner + QStringLiteral("/mail"));
        const QByteArray pfad = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(umgebung.pfad("leer")));
        const QStringList angeboten = eMailMitAllem([&] { fenster->on_actionEMailSend_triggered(); });
        qputenv("PATH", pfad);
        Mail::setzeAblageOrdner(QString());
        QVERIFY(!angeboten.isEmpty());
        for (const QString &pdf : QDir(ordner + QStringLiteral("/mail")).entryList({QStringLiteral("*.pdf")}))
            pdfLesen(ordner + QStringLiteral("/mail/") + pdf);
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!texte.isEmpty());
    QVERIFY2(p->alsText() == projektText, qPrintable(textUnterschied(projektText, p->alsText())));

    // Das gespeicherte Projekt in der Konsole
    const QString datei = ordner + QStringLiteral("/projekt.zef");
    QVERIFY(p->speichern(datei));
    int code = 0;
    const QStringList konsole = konsoleImProzess(datei, &code).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(code == 0, aenderung == Weite025);
    const QString alle = texte.join(QStringLiteral("\n----\n"));
    if (code == 0) {
        QVERIFY(konsole.size() >= 3);
        // jede Zahl einer Bedingung, die gedruckt ist, ist die der Konsole
        // (die Weite 0,2 m des Oeffnens gab 1,26 / 20,45 / 37,80)
        const QString bedingungen[] = {QStringLiteral("PZ − PZe"), QStringLiteral("PZ − PB"),
                                       QStringLiteral("Tiob − Tg")};
        int gedruckt = 0;
        for (const QString &text : texte) {
            for (int i = 0; i < 3; ++i) {
                const QString zahl = zahlNach(text, bedingungen[i]);
                if (zahl.isEmpty())
                    continue;
                ++gedruckt;
                QCOMPARE(zahl, QString(konsole.at(i)).replace(QLatin1Char('.'), QLatin1Char(',')));
            }
        }
        QVERIFY2(gedruckt >= 3, qPrintable(alle));
        QVERIFY2(alle.contains(QStringLiteral("0,25")), qPrintable(alle));
    } else {
        QCOMPARE(konsole.value(0), QStringLiteral("Fehler in Projekt"));
        const QStringList urteile = bedingungsUrteile(alle);
        QVERIFY2(urteile.isEmpty(), qPrintable(urteile.join(QLatin1Char('\n'))));
        // die Feuerstaette rechnet weiter: ihr Ausdruck ist gedruckt, die
        // Leiste bietet die Abgasanlage nicht mehr an
        QVERIFY(!fenster->actionKurzausdruck->isVisible());
        QVERIFY(fenster->actionFeuerstaette->isVisible());
        if (weg != EMailVersand)
            QCOMPARE(fenster->ausdruckDatei, Ausdruck::ausgabePfad(Ausdruck::FstKurz));
    }
    meldungen.removeAll(QStringLiteral("Fehler: ") + QStringLiteral("Es wurde kein E-Mail-Programm gefunden (xdg-email).\n"
                                                                   "Die E-Mail wurde nicht verschickt. Anhänge und Text liegen im Ordner\n")
                        + QDir::toNativeSeparators(QFileInfo(ordner + QStringLiteral("/mail")).absoluteFilePath()));
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

// Eine Abgasanlage, die die Rechnung ablehnt (wirksame Hoehe ueber der
// Laenge), wird bei offener Vorschau geheilt: der naechste Griff in die
// Vorschau (ein Reiter, PDF Export, das Fenster nach vorn) bietet Kurz- und
// Langausdruck wieder an; der Reiter, der gewaehlt ist, bleibt es.
// Umgekehrt verliert eine Abgasanlage, die abgelehnt wird, ihre Reiter.
void TstAusdruckfenster::geheilteAbgasanlageWiederAngeboten_data()
{
    QTest::addColumn<QString>("griff");
    QTest::addColumn<bool>("geheilt");
    for (bool geheilt : {true, false}) {
        const QString wie = geheilt ? QStringLiteral("geheilt, ") : QStringLiteral("abgelehnt, ");
        for (const char *griff : {"Reiter", "PDF Export", "nach vorn"})
            QTest::newRow(qPrintable(wie + QLatin1String(griff))) << QString::fromLatin1(griff) << geheilt;
    }
}

void TstAusdruckfenster::geheilteAbgasanlageWiederAngeboten()
{
    QFETCH(QString, griff);
    QFETCH(bool, geheilt);
    QVERIFY(rechne("kachelofen_mauerwerk.zef"));
    Projekt *p = Projekt::instanz();
    const double hoehe = p->schAbschnitte[0].Hoehe;
    if (geheilt) {
        p->schAbschnitte[0].Hoehe = p->schAbschnitte[0].Laenge + 11.0;
        berechnung13384.berechnen(0);
    }
    QPointer<ppvMainWindow> vorschau;
    DruckMenue::zeigeVorschau(vorschau, DruckMenue::Seiten());
    QVERIFY(vorschau);
    std::unique_ptr<ppvMainWindow> fenster(vorschau.data());
    QCOMPARE(fenster->actionKurzausdruck->isVisible(), !geheilt);
    QVERIFY(fenster->actionFeuerstaette->isVisible());
    // der Reiter der Feuerstaette ist gewaehlt
    fenster->actionFeuerstaette->trigger();
    QVERIFY(fenster->actionFeuerstaette->isChecked());

    p->schAbschnitte[0].Hoehe = geheilt ? hoehe : p->schAbschnitte[0].Laenge + 11.0;
    const QString projektText = p->alsText();
    if (griff == QLatin1String("Reiter")) {
        fenster->actionFeuerstaette->trigger();
    } else if (griff == QLatin1String("PDF Export")) {
        const QString pdf = umgebung.pfad("ausgabe/geheilt.pdf");
        ppvMainWindow::dateiFragen = [&](QWidget *, const QString &, const QString &, const QString &) { return pdf; };
        fenster->on_fileExportAction_triggered();
        QVERIFY(QFile::exists(pdf));
    } else {
        // (der Testbildschirm hat keine Fensterverwaltung: das Programm
        // wechselt das aktive Fenster selbst)
        QWidget anderes;
        anderes.show();
        QApplication::setActiveWindow(&anderes);
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(fenster->isActiveWindow());
    }
    QTRY_COMPARE(fenster->actionKurzausdruck->isVisible(), geheilt);
    QCOMPARE(fenster->actionLangausdruck->isVisible(), geheilt);
    QVERIFY(fenster->actionFeuerstaette->isChecked());
    QCOMPARE(fenster->ausdruckDatei, Ausdruck::ausgabePfad(Ausdruck::FstKurz));
    QCOMPARE(p->alsText(), projektText);
    // der Kurzausdruck urteilt nach den Angaben von jetzt
    if (geheilt) {
        fenster->actionKurzausdruck->trigger();
        QVERIFY(fenster->actionKurzausdruck->isChecked());
        QVERIFY2(fenster->textBrowser->toPlainText().contains(QStringLiteral("1,26")),
                 qPrintable(fenster->textBrowser->toPlainText()));
    }
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

// Bleibt die eigene Rechnung der Feuerstaette an ihren Angaben stehen (ein
// Herd mit einer Kochplatte von -0,35 m², ein Backofen mit einem Gewoelbe
// von -0,3 m), bieten Druckmenue und Vorschau weder die Abgasanlage noch
// die Feuerstaette an, und den Verbund nur, wo seine Bilanz nicht auf dem
// Luftbedarf einer frueheren Rechnung ruht (27,9 m³/h des Herds mit 0,35 m²,
// 128,5 m³/h des Backofens mit 0,3 m), etwa mit einem eingegebenen Bedarf.
// Ohne Angebot zeigt die Vorschau, warum, und exportiert
// nichts. Fehlerliste und Projekttext bleiben.
void TstAusdruckfenster::eigeneRechnungGestoppt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("fall");
    QTest::addColumn<bool>("verbund");      // der Verbund wird angeboten
    QTest::addColumn<QString>("alterBedarf");   // der Luftbedarf der frueheren Rechnung
    QTest::newRow("Herd, Kochplatte negativ") << beispielDatei("herd.zef") << "Kochplatte" << false << "27,9";
    QTest::newRow("Herd, Kochplatte negativ, Bedarf eingegeben")
        << beispielDatei("herd.zef") << "Kochplatte, eingegeben" << true << QString();
    QTest::newRow("Backofen, Gewoelbe negativ") << beispielDatei("backofen.zef") << "Gewoelbe" << false << "128,5";
    QTest::newRow("Herd aus der Datei, ohne Verbund")
        << testDaten("herd_kochplatte_negativ.zef") << QString() << false << QString();
}

void TstAusdruckfenster::eigeneRechnungGestoppt()
{
    QFETCH(QString, datei);
    QFETCH(QString, fall);
    QFETCH(bool, verbund);
    QFETCH(QString, alterBedarf);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(datei));
    global->projektDatei = datei;
    // wie das Hauptfenster nach dem Oeffnen
    berechnung13384.berechnen(0);
    p->luftverbund.berechnen(true);
    if (!fall.isEmpty()) {
        QVERIFY(p->fehlerListe.isEmpty());
        QVERIFY(p->luftverbund.istAktiv());
    }
    if (fall.startsWith(QLatin1String("Kochplatte"))) {
        p->herd.FlaechePlatteDirekt = -0.35;
        if (fall.endsWith(QLatin1String("eingegeben"))) {
            // der Bedarf, den der Benutzer auf der Seite des Verbunds eingab
            p->luftverbund.bfstBedarfEdited = true;
            p->luftverbund.bfst.LuftBedarf = 24.5;
        }
    } else if (fall == QLatin1String("Gewoelbe")) {
        p->backofen.GewoelbeHoehe = -0.3;
    }
    berechnung13384.berechnen(0);
    p->luftverbund.berechnen(true);
    const QStringList fehler = p->fehlerListe;
    QVERIFY(!fehler.isEmpty());
    QVERIFY2(fehler.first().section(QLatin1Char('#'), 1, 1) == QLatin1String("1"), qPrintable(fehler.first()));
    const QString projektText = p->alsText();
    const QStringList erwartet = verbund ? QStringList{Ausdruck::ausdruckName(Ausdruck::Luftverbund)} : QStringList();

    // Druckmenue
    QWidget hauptfenster;
    QAction druckAktion(&hauptfenster);
    QPointer<ppvMainWindow> vorschau;
    DruckMenue::druckMenueErneuern(&hauptfenster, &druckAktion, vorschau, DruckMenue::Seiten());
    QStringList angeboten;
    if (QMenu *m = druckAktion.menu()) {
        for (QAction *a : m->actions())
            if (!a->isSeparator() && a->text() != QStringLiteral("Druckvorschau anzeigen"))
                angeboten << a->text();
    }
    QCOMPARE(angeboten, erwartet);
    QCOMPARE(druckAktion.menu() != nullptr, verbund);

    // Vorschau
    DruckMenue::zeigeVorschau(vorschau, DruckMenue::Seiten());
    QVERIFY(vorschau);
    std::unique_ptr<ppvMainWindow> fenster(vorschau.data());
    angeboten.clear();
    for (QAction *a : fenster->toolBarAuswahl->actions())
        if (a->isVisible() && a != fenster->actionAnbauwand)
            angeboten << a->text();
    QCOMPARE(angeboten, erwartet);
    const QString text = fenster->textBrowser->toPlainText();
    if (verbund) {
        QCOMPARE(fenster->ausdruckDatei, Ausdruck::ausgabePfad(Ausdruck::Luftverbund));
        QVERIFY2(text.contains(QStringLiteral("24,5 m³/h")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("27,9")), qPrintable(text));
    } else {
        QVERIFY(fenster->ausdruckDatei.isEmpty());
        QVERIFY2(text.startsWith(QStringLiteral("Mit den Angaben von jetzt gibt es keinen Ausdruck")), qPrintable(text));
        bool gefragt = false;
        ppvMainWindow::dateiFragen = [&](QWidget *, const QString &, const QString &, const QString &) {
            gefragt = true;
            return umgebung.pfad("ausgabe/gestoppt.pdf");
        };
        fenster->on_fileExportAction_triggered();
        QVERIFY(!gefragt);
        QVERIFY(!QFile::exists(umgebung.pfad("ausgabe/gestoppt.pdf")));
    }
    if (!alterBedarf.isEmpty())
        QVERIFY2(!text.contains(alterBedarf), qPrintable(text));
    QCOMPARE(p->fehlerListe, fehler);
    QVERIFY2(p->alsText() == projektText, qPrintable(textUnterschied(projektText, p->alsText())));
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
}

QTEST_MAIN(TstAusdruckfenster)
#include "tst_ausdruckfenster.moc"
