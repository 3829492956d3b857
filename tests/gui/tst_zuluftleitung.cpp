// Zuluftleitung: der Editor (Querschnitt, Abschnitte, Ergebnis), die Seite
// "waagerechte Luftleitung" und der Dialog fuer die Leitung eines Raums.
#include <QtTest>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

#include "widgets/combospinwgt.h"
#include "abgasanlage/dlgzuluftleitung.h"
#include "gui_umgebung.h"
#include "kern/hilfsfunktione.h"
#include "datensaetze/luftleitung.h"
#include "kern/projekt.h"
#include "rahmen/seitenfabrik.h"
#include "abgasanlage/wgtluftleitung.h"
#include "abgasanlage/wgtzulufteingabe.h"

#include <memory>

namespace {

// Eine Feuerstaette, die 30 m³/h Verbrennungsluft braucht (Dichte wie die
// Zuluft, also genau 30 m³/h durch die Leitung).
void luftbedarf30(Projekt *p)
{
    p->feuerstaette.Mab = 0.012;
    p->feuerstaette.Luftbedarf1 = 30.0;
    p->feuerstaette.luftbedarfNorm = false;
}

void waehle(QComboBox *cb, int index)
{
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

} // namespace

class TstZuluftleitung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void neueLeitung();
    void vorgabeDurchmesser_data();
    void vorgabeDurchmesser();
    void querschnittIndex();
    void mehrereKanaele();
    void ringspalt();
    void abschnitte();
    void ergebnis();
    void paralleleKanaeleAusDatei();
    void luftAbgasSystemRechnetNicht();
    void tasten();
    void zeigenSchreibtNichts();
    void raumleitung();

    void seite();
    void seiteStatus();
    void lesenLuftAbgasSystem_data();
    void lesenLuftAbgasSystem();

    void dialogOhneLeitung();
    void dialogFehlerliste();
    void dialogUebernimmt();

private:
    TestUmgebung umgebung;
};

void TstZuluftleitung::initTestCase()
{
    guiGlobalAnlegen(umgebung);
}

void TstZuluftleitung::init()
{
    Projekt::instanz()->zuruecksetzen();
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

void TstZuluftleitung::neueLeitung()
{
    wgtZuluftEingabe w;
    w.showLuftleitung();
    QVERIFY(w.rbArt0->isChecked());
    QVERIFY(w.widgetAnzahl->isHidden());
    QVERIFY(w.frameAbschnitt->isHidden());
    QCOMPARE(w.cbForm->currentText(), QStringLiteral("rund"));
    QCOMPARE(w.tlAbm1->text(), QStringLiteral("Durchmesser"));
    QVERIFY(w.csbAbm2->isHidden());
    QVERIFY(w.csbAbm1InnenA->isHidden());
    QCOMPARE(w.cbRauhigkeit->count(), 11);
    QCOMPARE(w.cbRauhigkeit->currentText(), QStringLiteral("Alu-Flexrohr/Gewellte Rohre"));
    QCOMPARE(w.tlRauhigkeit->text(), QStringLiteral("0,005"));
    QCOMPARE(w.labelErg->text(), QStringLiteral("Ergebnis"));
    QVERIFY(w.lblHoehe->isHidden() && w.csbHoehe->isHidden());
    // gestreckte Laenge 0: kein Ergebnis
    for (QLabel *l : { w.tlWluft, w.tlFlaeche, w.tlPB, w.tlLuftmenge })
        QCOMPARE(l->text(), QStringLiteral("--"));
    // Werkstoffe: die Zeile ist der gespeicherte Index
    waehle(w.cbRauhigkeit, 10);
    QCOMPARE(Projekt::instanz()->luftleitung.abschnitt(0).Rauhigkeit, 10);
    QCOMPARE(w.tlRauhigkeit->text(), QStringLiteral("0,0002"));
}

void TstZuluftleitung::vorgabeDurchmesser_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<double>("erwartet");
    QTest::newRow("Warmluftofen") << 0 << 0.15;
    QTest::newRow("Datenbank") << 2 << 0.15;
    QTest::newRow("Grundofen") << 1 << 0.0;
}

void TstZuluftleitung::vorgabeDurchmesser()
{
    QFETCH(int, typ);
    QFETCH(double, erwartet);
    Projekt *p = Projekt::instanz();
    p->typ = typ;
    p->waermeerzeuger.VLuftDH = 0.15;
    wgtZuluftEingabe w;
    w.showLuftleitung();
    QCOMPARE(p->luftleitung.abschnitt(0).Seite1, erwartet);
    QCOMPARE(w.csbAbm1->wert(), erwartet);
    // ein getippter Wert bleibt beim naechsten Zeigen
    w.csbAbm1->changeWert(0.2);
    w.showLuftleitung();
    QCOMPARE(p->luftleitung.abschnitt(0).Seite1, 0.2);
}

void TstZuluftleitung::querschnittIndex()
{
    // Index -> Form und Kanalzahl -> derselbe Index, fuer alle 21 Eintraege
    for (int i = 0; i <= 20; ++i) {
        const int form = wgtZuluftEingabe::formAusIndex(i);
        const int n = wgtZuluftEingabe::kanaeleAusIndex(i);
        QVERIFY(form >= 0 && form <= 4);
        QVERIFY(n >= 1 && n <= 5);
        QCOMPARE(wgtZuluftEingabe::querschnittIndex(form, n), i);
    }
    QCOMPARE(wgtZuluftEingabe::formAusIndex(8), 3);   // "2 X oval"
    QCOMPARE(wgtZuluftEingabe::kanaeleAusIndex(8), 2);
    QCOMPARE(wgtZuluftEingabe::formAusIndex(20), 3);  // "5 X oval"
    QCOMPARE(wgtZuluftEingabe::kanaeleAusIndex(20), 5);
}

void TstZuluftleitung::mehrereKanaele()
{
    Projekt *p = Projekt::instanz();
    wgtZuluftEingabe w;
    w.showLuftleitung();
    QCOMPARE(w.cbForm->itemText(13), QStringLiteral("4 X rund"));
    waehle(w.cbForm, 13);
    const ZLAbschnitt &ab = p->luftleitung.abschnitt(0);
    QCOMPARE(ab.Form, 0);
    QCOMPARE(ab.AnzahlKanaele, 4);
    w.cbForm->setCurrentIndex(0);
    w.showLuftleitung();
    QCOMPARE(w.cbForm->currentIndex(), 13);
    waehle(w.cbForm, 3);
    QCOMPARE(ab.Form, 3);
    QCOMPARE(ab.AnzahlKanaele, 1);
    QVERIFY(!w.csbAbm2->isHidden());
    QCOMPARE(w.tlAbm2->text(), QStringLiteral("lichte Weite 2"));
    // Werte ausserhalb der Tabellen (fremde Datei): kein Absturz; genannt
    // und markiert, nicht die naechste Zeile, und nichts geaendert
    ZLAbschnitt &roh = p->luftleitung.abschnitt(0);
    roh.Form = 9;
    roh.AnzahlKanaele = 12;
    roh.Rauhigkeit = 40;
    w.showLuftleitung();
    QCOMPARE(w.cbForm->currentText(), QStringLiteral("12 X Form 9 – für Luftleitungen nicht vorgesehen"));
    QCOMPARE(w.cbRauhigkeit->currentText(),
             QStringLiteral("Nr. 40 (nicht im Katalog) – für Luftleitungen nicht vorgesehen"));
    QCOMPARE(roh.Form, 9);
    QCOMPARE(roh.AnzahlKanaele, 12);
    QCOMPARE(roh.Rauhigkeit, 40);
    // die Wahl des Anwenders gilt, die markierte Zeile faellt beim naechsten Zeigen weg
    waehle(w.cbForm, 17);
    QCOMPARE(roh.Form, 0);
    QCOMPARE(roh.AnzahlKanaele, 5);
    w.showLuftleitung();
    QCOMPARE(w.cbForm->currentIndex(), 17);   // "5 X rund"
    QCOMPARE(w.cbForm->count(), 21);
}

void TstZuluftleitung::ringspalt()
{
    Projekt *p = Projekt::instanz();
    ZLAbschnitt &ab = p->luftleitung.abschnitt(0);
    ab.FormAussenI = 2;
    ab.FormInnenA = 0;
    wgtZuluftEingabe w;
    w.showLuftleitung();
    QVERIFY(w.csbAbm1InnenA->isHidden());
    waehle(w.cbForm, 4);
    QCOMPARE(ab.Form, 4);
    QVERIFY(!w.cbFormAussenI->isHidden() && !w.csbAbm1InnenA->isHidden());
    QCOMPARE(w.cbFormAussenI->currentIndex(), 2);
    QCOMPARE(w.tlAbm1->text(), QStringLiteral("Innenmaße 1"));
    QCOMPARE(w.tlAbm2->text(), QStringLiteral("Innenmaße 2"));
    QVERIFY(!w.csbAbm2->isHidden());
    QCOMPARE(w.tlAbm1InnenA->text(), QStringLiteral("Außendurchmesser"));
    QVERIFY(w.csbAbm2InnenA->isHidden());
    // Innenrohr rechteckig: zweite Zeile erscheint, Form steht im Abschnitt
    waehle(w.cbFormInnenA, 2);
    QCOMPARE(ab.FormInnenA, 2);
    QCOMPARE(w.tlAbm2InnenA->text(), QStringLiteral("Außenmaße 2"));
    QVERIFY(!w.csbAbm2InnenA->isHidden());
    w.csbAbm2InnenA->changeWert(0.08);
    QCOMPARE(ab.Seite2InnenA, 0.08);
    waehle(w.cbFormAussenI, 0);
    QCOMPARE(ab.FormAussenI, 0);
    QCOMPARE(w.tlAbm1->text(), QStringLiteral("Innendurchmesser"));
    QVERIFY(w.csbAbm2->isHidden());
}

void TstZuluftleitung::abschnitte()
{
    Projekt *p = Projekt::instanz();
    Luftleitung &l = p->luftleitung;
    l.AnzahlAbschnitte = 3;
    wgtZuluftEingabe w;
    w.showLuftleitung();
    w.rbArt1->click();
    QCOMPARE(l.Art, 1);
    QVERIFY(!w.widgetAnzahl->isHidden() && !w.frameAbschnitt->isHidden());
    QCOMPARE(w.tlAnzahl->text(), QStringLiteral("Gesamtzahl der Abschnitte"));
    QCOMPARE(w.sbAnzahlAbsch->value(), 3);
    QVERIFY(!w.tbAbschnitt3->isHidden());
    QVERIFY(w.tbAbschnitt4->isHidden() && w.tbAbschnitt5->isHidden());
    QVERIFY(w.tbAbschnitt1->isChecked());
    QCOMPARE(w.labelErg->text(), QStringLiteral("Ergebnis Abschnitt 1 / Gesamt"));
    w.tbAbschnitt3->click();
    QCOMPARE(w.aktuellerAbschnitt(), 2);
    QCOMPARE(w.labelErg->text(), QStringLiteral("Ergebnis Abschnitt 3 / Gesamt"));
    w.csbLaenge->changeWert(1.5);
    QCOMPARE(l.abschnitt(2).Laenge, 1.5);
    QCOMPARE(l.abschnitt(0).Laenge, 0.0);
    // mehr Abschnitte: der letzte wird gezeigt und mit Vorgaben angelegt
    l.abschnitte.remove(4);
    w.sbAnzahlAbsch->setValue(5);
    QCOMPARE(l.AnzahlAbschnitte, 5);
    QVERIFY(w.tbAbschnitt5->isChecked());
    QCOMPARE(w.aktuellerAbschnitt(), 4);
    QVERIFY(l.abschnitte.contains(4));
    QCOMPARE(l.abschnitte.value(4).Rauhigkeit, 9);
    // zurueck zu einem Abschnitt
    w.rbArt0->click();
    QCOMPARE(l.Art, 0);
    QCOMPARE(w.aktuellerAbschnitt(), 0);
    QVERIFY(w.frameAbschnitt->isHidden());
}

void TstZuluftleitung::ergebnis()
{
    // Rund, 100 mm, 2 m: A = pi/4 * 0,01 = 0,007854 m², 30 m³/h
    Projekt *p = Projekt::instanz();
    luftbedarf30(p);
    wgtZuluftEingabe w;
    w.showLuftleitung();
    w.csbAbm1->changeWert(0.1);
    w.csbLaenge->changeWert(2.0);
    Luftleitung &l = p->luftleitung;
    QCOMPARE(w.tlFlaeche->text(), QStringLiteral("0,0079"));
    QCOMPARE(w.tlLuftmenge->text(), QStringLiteral("30,00"));
    QCOMPARE(w.tlWluft->text(), zahlAnzeige(30.0 / 3600.0 / 0.0078539816, 'f', 2));   // 1.06
    QCOMPARE(w.tlPB->text(), zahlAnzeige(l.abschnitt(0).PB, 'f', 2));
    QVERIFY(l.abschnitt(0).PB > 0.0);

    // zwei Abschnitte: PB des Abschnitts / PB der Leitung
    w.rbArt1->click();
    w.tbAbschnitt2->click();
    w.csbAbm1->changeWert(0.08);
    w.csbLaenge->changeWert(1.0);
    const ZLAbschnitt &zwei = l.abschnitt(1);
    QCOMPARE(w.tlPB->text(), QStringLiteral("%1 / %2").arg(zahlAnzeige(zwei.PB, 'f', 2),
                                                            zahlAnzeige(l.Druckverlust, 'f', 2)));
    QVERIFY(l.Druckverlust > zwei.PB);
    QCOMPARE(w.tlFlaeche->text(), QStringLiteral("0,0050"));
    // Einzelwiderstand: jede Aenderung rechnet neu
    const double vorher = l.Druckverlust;
    Widerstand bogen;
    bogen.Bezeichnung = QStringLiteral("Bogen 90°");
    bogen.Index = 5;
    bogen.Wert = 1.2;
    w.pWgtWiderstaende->fuegeHinzu(bogen);
    QCOMPARE(zwei.einzelWiderstaende.eintraege().size(), 1);
    QVERIFY(l.Druckverlust > vorher);
    // Mit ZEFROL_SEITENBILDER=<Ordner> ein Bild des Editors zum Ansehen
    const QString ordner = qEnvironmentVariable("ZEFROL_SEITENBILDER");
    if (!ordner.isEmpty()) {
        w.resize(900, 560);
        waehle(w.cbForm, 4);
        w.grab().save(ordner + QStringLiteral("/wgtZuluftEingabe.png"));
        waehle(w.cbForm, 0);
    }

    // Laenge 0: kein Ergebnis
    w.csbLaenge->changeWert(0.0);
    for (QLabel *lab : { w.tlWluft, w.tlFlaeche, w.tlPB, w.tlLuftmenge })
        QCOMPARE(lab->text(), QStringLiteral("--"));
}

void TstZuluftleitung::paralleleKanaeleAusDatei()
{
    Projekt *p = Projekt::instanz();
    luftbedarf30(p);
    Luftleitung &l = p->luftleitung;
    l.lesen(QStringLiteral("<ZLGlobal>\nVorhanden=1\nArt=2\nAnzahlAbschnitte=2\nAnzahlKanaele=2\n</ZLGlobal>\n"
                           "<ZLAbschnitt>\nForm=0\nSeite1=0.1\nLaenge=2\nRauhigkeit=9\n</ZLAbschnitt>\n"));
    wgtZuluftEingabe w;
    w.showLuftleitung();
    QVERIFY(!w.rbArt0->isChecked() && !w.rbArt1->isChecked());
    QVERIFY(w.widgetAnzahl->isHidden() && w.frameAbschnitt->isHidden());
    QCOMPARE(w.cbForm->currentIndex(), 5);   // "2 X rund"
    QCOMPARE(l.Art, 2);
    QCOMPARE(w.tlLuftmenge->text(), QStringLiteral("15,00 / 30,0"));
}

void TstZuluftleitung::luftAbgasSystemRechnetNicht()
{
    Projekt *p = Projekt::instanz();
    luftbedarf30(p);
    wgtZuluftEingabe w;
    QCOMPARE(w.tlFlaeche->text(), QStringLiteral("--"));   // nicht "0.0255" aus dem Formular
    w.showLuftleitung();
    w.csbAbm1->changeWert(0.1);
    w.csbLaenge->changeWert(1.0);
    QCOMPARE(w.tlFlaeche->text(), QStringLiteral("0,0079"));
    p->luftleitung.abschnitt(0).ergebnisseZuruecksetzen();
    p->schornstein.Bauart = 3;
    w.showLuftleitung();
    w.csbAbm1->changeWert(0.1);
    w.csbLaenge->changeWert(2.0);
    QCOMPARE(p->luftleitung.abschnitt(0).Laenge, 2.0);
    // kein Ergebnis: weder die Platzhalter des Formulars noch ein altes
    for (QLabel *l : { w.tlWluft, w.tlFlaeche, w.tlPB, w.tlLuftmenge })
        QCOMPARE(l->text(), QStringLiteral("--"));
    QVERIFY(p->luftleitung.abschnitt(0).PB == 0.0);
}

void TstZuluftleitung::tasten()
{
    wgtZuluftEingabe w;
    w.showLuftleitung();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.cbForm->setFocus();
    QCoreApplication::processEvents();
    QWidget *vorher = QApplication::focusWidget();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    QVERIFY(QApplication::focusWidget() != vorher);
    QKeyEvent zurueck(QEvent::KeyPress, Qt::Key_Enter, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&w, &zurueck);
    QCOMPARE(QApplication::focusWidget(), vorher);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &esc);
    QVERIFY(!esc.isAccepted());   // geht weiter an den Gastgeber
}

void TstZuluftleitung::zeigenSchreibtNichts()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
    p->luftleitung.abschnitt(0).Seite1 = 0.125;   // keine Vorgabe noetig
    const QString vorher = p->alsText();
    wgtZuluftEingabe w;
    w.showLuftleitung();
    w.showLuftleitung();
    QCOMPARE(p->alsText(), vorher);
}

void TstZuluftleitung::raumleitung()
{
    // Leitung eines Raums: Luftmenge bei 4 Pa, das Projekt bleibt unberuehrt
    Projekt *p = Projekt::instanz();
    Luftleitung raum;
    raum.Art = 1;
    raum.AnzahlAbschnitte = 2;
    for (int i = 0; i < 2; ++i) {
        raum.abschnitt(i).Seite1 = 0.125;
        raum.abschnitt(i).Laenge = 3.0;
    }
    const QString projektVorher = p->alsText();
    wgtZuluftEingabe w;
    w.setLuftleitung(&raum);
    QCOMPARE(w.luftleitung(), &raum);
    QVERIFY(w.tlPB->text().endsWith(QStringLiteral(" / 4,00")));
    QVERIFY(raum.Volumenstrom > 0.0);
    QCOMPARE(w.tlLuftmenge->text(), zahlAnzeige(raum.Volumenstrom, 'f', 2));
    w.csbLaenge->changeWert(6.0);
    QCOMPARE(raum.abschnitt(0).Laenge, 6.0);
    QCOMPARE(p->alsText(), projektVorher);
}

void TstZuluftleitung::seite()
{
    QVERIFY(SeitenFabrik::gibtEs(QStringLiteral("wgtLuftleitung")));
    std::unique_ptr<QWidget> w(SeitenFabrik::erzeuge(QStringLiteral("wgtLuftleitung"), nullptr));
    auto *s = qobject_cast<wgtLuftleitung *>(w.get());
    QVERIFY(s);
    Projekt *p = Projekt::instanz();
    luftbedarf30(p);
    QVERIFY(!p->luftleitung.Vorhanden);
    QCOMPARE(s->labelAbschnitt->text(), QStringLiteral("Eingabe des waagerechten Abschnitts der Zuluftleitung"));
    QCOMPARE(s->pageLuftleitung->mainFrame->frameShape(), QFrame::NoFrame);
    // Zeigen schreibt nichts: ob die Leitung da ist, sagen Datei und Bauart
    const QString vorher = p->alsText();
    QMetaObject::invokeMethod(s, "showDaten");
    s->show();
    QVERIFY(!p->luftleitung.Vorhanden);
    QCOMPARE(p->alsText(), vorher);
    QCOMPARE(global->hilfeSeite, QStringLiteral("waagerechte_Luftleitung.html"));
    // das Ergebnisfeld bleibt verborgen, was auch gerechnet wird
    s->pageLuftleitung->csbAbm1->changeWert(0.1);
    s->pageLuftleitung->csbLaenge->changeWert(2.0);
    QVERIFY(!s->pageLuftleitung->widgetErgebnis->isVisible());
    QCOMPARE(p->luftleitung.abschnitt(0).Laenge, 2.0);
}

void TstZuluftleitung::seiteStatus()
{
    QWidget fenster;
    auto *s = new wgtLuftleitung(&fenster);
    QSignalSpy status(s, &wgtLuftleitung::statusChanged);
    s->showDaten();
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // vom Fenstersystem verborgen (Minimieren): keine Meldung
    fenster.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QCOMPARE(status.count(), 0);
    fenster.setWindowState(Qt::WindowNoState);
    fenster.show();
    QCoreApplication::processEvents();
    s->hide();   // Seitenwechsel, Leitung unvollstaendig
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0), (QVariantList{ 6, 0 }));
    s->show();
    s->pageLuftleitung->csbAbm1->changeWert(0.1);
    s->pageLuftleitung->csbLaenge->changeWert(2.0);
    s->hide();
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1), (QVariantList{ 6, 1 }));
}

void TstZuluftleitung::dialogOhneLeitung()
{
    dlgZuluftleitung d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Dimensionierung der Zuluftleitung"));
    d.open();
    d.slotOk();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
}

void TstZuluftleitung::dialogFehlerliste()
{
    QCOMPARE(dlgZuluftleitung::fehlerListe(QString()), QStringLiteral("<h4>Fehlerliste</h4>"));
    QCOMPARE(dlgZuluftleitung::fehlerListe(QStringLiteral("a\n\nb\n")),
             QStringLiteral("<h4>Fehlerliste</h4><ul><li>a</li><li>b</li></ul>"));

    // zwei unvollstaendige Abschnitte: eine Liste, der Dialog bleibt offen
    Luftleitung kopie;
    kopie.Art = 1;
    kopie.AnzahlAbschnitte = 2;
    QStringList fragen;
    Rueckfrage::setzeFrageBeantworter([&fragen](const Rueckfrage::Frage &f) {
        fragen << f.titel + QLatin1Char('|') + f.text;
        return 0;
    });
    dlgZuluftleitung d;
    d.setLuftleitung(&kopie);
    d.open();
    d.slotOk();
    QCOMPARE(fragen.size(), 1);
    QVERIFY(fragen.at(0).startsWith(QStringLiteral("Fehler|<h4>Fehlerliste</h4><ul><li>")));
    QVERIFY(fragen.at(0).contains(QStringLiteral("Abschnitt 1")));
    QVERIFY(fragen.at(0).contains(QStringLiteral("Abschnitt 2")));
    QVERIFY(d.isVisible());
    // Abbrechen laesst die Leitung des Raums, wie sie war (der Aufrufer
    // uebernimmt die Kopie nicht)
    d.wgtZuluftEingabe1->csbLaenge->changeWert(2.0);
    d.buttonCancel->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void TstZuluftleitung::dialogUebernimmt()
{
    Luftleitung kopie;
    kopie.abschnitt(0).Seite1 = 0.1;
    dlgZuluftleitung d;
    d.setLuftleitung(&kopie);
    d.open();
    QCOMPARE(d.wgtZuluftEingabe1->luftleitung(), &kopie);
    d.wgtZuluftEingabe1->csbLaenge->changeWert(2.0);
    QCOMPARE(kopie.abschnitt(0).Laenge, 2.0);
    d.buttonOk->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Die waagerechte Zuluftleitung eines Luft-Abgas-Systems mit getrennter
// waagerechter Zuluft (Bauart 2 und 4) ist da, auch wo die Datei das nicht
// sagt (Schluessel oder Abschnitt fehlen); was die Datei sagt, gilt, auch in
// einem Block ohne Schlussmarke (er behaelt seine Werte).
void TstZuluftleitung::lesenLuftAbgasSystem_data()
{
    QTest::addColumn<int>("bauart");
    QTest::addColumn<QString>("leitung");
    QTest::addColumn<bool>("vorhanden");
    const QString ohneSchluessel = QStringLiteral("<Luftleitung>\n<ZLGlobal>\nArt=0\n</ZLGlobal>\n</Luftleitung>\n");
    const QString null = QStringLiteral("<Luftleitung>\n<ZLGlobal>\nVorhanden=0\nArt=0\n</ZLGlobal>\n</Luftleitung>\n");
    const QString ohneSchluss = QStringLiteral("<Luftleitung>\n<ZLGlobal>\nVorhanden=0\nArt=0\n</Luftleitung>\n");
    QTest::newRow("nebeneinander ohne Schluessel") << 4 << ohneSchluessel << true;
    QTest::newRow("konzentrisch ohne Abschnitt") << 2 << QString() << true;
    QTest::newRow("nebeneinander ohne Schlussmarke") << 4 << ohneSchluss << false;
    QTest::newRow("nebeneinander Vorhanden=0") << 4 << null << false;
    QTest::newRow("Schornstein ohne Schluessel") << 0 << ohneSchluessel << false;
    QTest::newRow("waagerecht konzentrisch ohne Abschnitt") << 5 << QString() << false;
}

void TstZuluftleitung::lesenLuftAbgasSystem()
{
    QFETCH(int, bauart);
    QFETCH(QString, leitung);
    QFETCH(bool, vorhanden);
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = bauart;
    QString text = p->alsText();
    const int a = text.indexOf(QStringLiteral("<Luftleitung>"));
    const int b = text.indexOf(QStringLiteral("</Luftleitung>\n"));
    QVERIFY(a > 0 && b > a);
    text.replace(a, b + 15 - a, leitung);
    p->lesenText(text);
    QCOMPARE(p->schornstein.Bauart, bauart);
    QCOMPARE(p->luftleitung.Vorhanden, vorhanden);
}

QTEST_MAIN(TstZuluftleitung)
#include "tst_zuluftleitung.moc"
