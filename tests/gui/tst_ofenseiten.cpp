// Die Seiten der gesetzten Feuerstaetten im echten Hauptfenster: Feuerraum
// nach TR OL und nach DIN EN 15544, offener Kamin, Herd und Backofen mit
// ihren Ergebnisseiten. Jede Seite wird ueber ihre Aktion gezeigt, wie der
// Benutzer sie erreicht.
//
// Die Zahlen der Beispiele sind die, die die Tests der Ofenrechnung selbst
// festhalten (tst_ofenhandwerte, tst_ofenbeispiele: unabhaengige
// Vergleichsrechnungen nach TR OL, DIN EN 15544 und DIN EN 13384-1). Nach
// einer Aenderung auf einer Seite wird gegen eine direkte Rechnung derselben
// Aenderung an einer Kopie des Projekts verglichen.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <functional>

#include "abgasanlage/katalogmodell.h"
#include "abgasrechnung/berechnung13384.h"
#include "gui_umgebung.h"
#include "seitenfeld.h"
#include "kern/projekt.h"
#include "ofen/wgtbackofen.h"
#include "ofen/wgtbackofenerg.h"
#include "ofen/wgtfeuerraum.h"
#include "ofen/wgtfeuerraum15544.h"
#include "ofen/wgtherd.h"
#include "ofen/wgtherderg.h"
#include "ofen/wgtoffenerkamin.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/seitenfabrik.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "warmluft/wgtheizgasrohr.h"
#include "widgets/combospinwgt.h"
#include "zuege/wgtzuege.h"
#include "zuege/wgtzuegeeinfach.h"

namespace {

#define GLEICH(ist, soll, tol)                                                                            \
    QVERIFY2(std::fabs((ist) - (soll)) <= (tol),                                                          \
             qPrintable(QStringLiteral(#ist " = %1, erwartet %2").arg((ist), 0, 'f', 6).arg((soll), 0, 'f', 6)))

// Zahlen, die kein Wert sind, in einem Projekttext
bool hatUngueltigeZahl(const QString &text)
{
    static const QRegularExpression muster(QStringLiteral("[=<:;]\\s*[-+]?(nan|inf)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return text.contains(muster);
}

// Eine Eingabe wie getippt: Text ersetzen, Feld verlassen.
void tippe(combospinWgt *feld, const QString &text)
{
    QLineEdit *e = feld->textFeld();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &weg);
}

// Eine Aenderung auf der Seite und dieselbe Aenderung am Datensatz einer
// Projektkopie; dann die angezeigten Werte gegen die Kopie.
struct Aenderung
{
    const char *datei;
    const char *aktion;
    const char *klasse;
    const char *feld;
    double wert;
    std::function<void(Projekt &)> direkt;
    // Feldname -> Wert in der direkt gerechneten Kopie
    QList<QPair<const char *, std::function<double(const Projekt &)>>> vergleich;
};

const QList<Aenderung> &aenderungen()
{
    static const QList<Aenderung> liste = {
        {"kachelofen_mauerwerk.zef", "weGkoAction", "wgtFeuerraum", "csbBreite", 46.0,
         [](Projekt &p) { p.grundofen.feuerraumIndividuell.Breite = {46.0, true}; },
         {{"csbTiefe", [](const Projekt &p) { return p.grundofen.feuerraumIndividuell.Tiefe.wert; }},
          {"csbHoehe", [](const Projekt &p) { return p.grundofen.feuerraumIndividuell.MittlereHoehe.wert; }},
          {"csbInnenFlaeche", [](const Projekt &p) { return p.grundofen.feuerraumIndividuell.InnenFlaeche; }},
          {"csbMab", [](const Projekt &p) { return p.grundofen.feuerraumIndividuell.Mab; }}}},
        {"grundofen_15544.zef", "weGko15544Action", "wgtFeuerraum15544", "csbBreite", 48.0,
         [](Projekt &p) { p.grundofen15544.Breite = {48.0, true}; },
         {{"csbTiefe", [](const Projekt &p) { return p.grundofen15544.Tiefe.wert; }},
          {"csbHoehe", [](const Projekt &p) { return p.grundofen15544.Hoehe.wert; }},
          {"csbBrennFlaeche", [](const Projekt &p) { return p.grundofen15544.grundflaeche; }},
          {"csbDpBrennraum", [](const Projekt &p) { return -p.grundofen15544.dpFeuer; }}}},
        {"offener_kamin.zef", "weOKAction", "wgtOffenerKamin", "csbBreite", 0.95,
         [](Projekt &p) { p.offenerKamin.Breite = 0.95; },
         {{"csbFeuer", [](const Projekt &p) { return p.offenerKamin.flaecheOeffnung; }},
          {"csbMab", [](const Projekt &p) { return p.offenerKamin.Mab; }},
          {"csbDp", [](const Projekt &p) { return p.offenerKamin.Dp; }},
          {"csbVLB", [](const Projekt &p) { return p.offenerKamin.Vlb; }}}},
        {"herd.zef", "weHerdAction", "wgtHerd", "csbDirekt", 0.5,
         [](Projekt &p) { p.herd.FlaechePlatteDirekt = 0.5; },
         {{"csbNennLeistung", [](const Projekt &p) { return p.herd.NennLeistung.wert; }},
          {"csbRaumHeizLeistung", [](const Projekt &p) { return p.herd.RaumHeizLeistung; }},
          {"csbDurchsatz", [](const Projekt &p) { return p.herd.Durchsatz; }}}},
        {"herd.zef", "herdergAction", "wgtHerdErg", "csbFlaecheRostTat", 420.0,
         [](Projekt &p) { p.herd.FlaecheRost = {420.0, true}; },
         {{"csbAztat", [](const Projekt &p) { return p.nachheizflaeche.zugquerschnitt(); }},
          {"csbDp90Knick", [](const Projekt &p) { return p.nachheizflaeche.druckverlust90Knick; }},
          {"csbDp", [](const Projekt &p) { return p.herd.DpGesamt; }}}},
        {"backofen.zef", "weBackofenAction", "wgtBackofen", "csbBreite", 0.9,
         [](Projekt &p) { p.backofen.Breite = 0.9; },
         {{"csbSpeichermasse", [](const Projekt &p) { return p.backofen.Speichermasse; }},
          {"csbDurchsatz", [](const Projekt &p) { return p.backofen.Durchsatz; }}}},
        {"backofen.zef", "backofenergAction", "wgtBackofenErg", "csbLztat", 1.4,
         [](Projekt &p) { p.nachheizflaeche.GesamtLaenge = 1.4; },
         {{"csbDpReibung", [](const Projekt &p) { return p.nachheizflaeche.druckverlustReibung; }},
          {"csbDp", [](const Projekt &p) { return p.backofen.DpGesamt; }},
          {"csbMab", [](const Projekt &p) { return p.backofen.Mab; }}}},
    };
    return liste;
}

// Jede Seite der Oefen mit einem passenden Beispiel: Datei, Aktion, Klasse
void ofenSeitenZeilen()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("klasse");
    QTest::newRow("TR OL") << "kachelofen_mauerwerk.zef" << "weGkoAction" << "wgtFeuerraum";
    QTest::newRow("DIN EN 15544") << "grundofen_15544.zef" << "weGko15544Action" << "wgtFeuerraum15544";
    QTest::newRow("offener Kamin") << "offener_kamin.zef" << "weOKAction" << "wgtOffenerKamin";
    QTest::newRow("Herd") << "herd.zef" << "weHerdAction" << "wgtHerd";
    QTest::newRow("Herd Ergebnis") << "herd.zef" << "herdergAction" << "wgtHerdErg";
    QTest::newRow("Backofen") << "backofen.zef" << "weBackofenAction" << "wgtBackofen";
    QTest::newRow("Backofen Ergebnis") << "backofen.zef" << "backofenergAction" << "wgtBackofenErg";
}

} // namespace

class TstOfenseiten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void seitenAusDerFabrik();
    void zeigenAendertNichts_data();
    void zeigenAendertNichts();
    void grundofenTROL();
    void grundofen15544();
    void offenerKamin();
    void herd();
    void backofen();
    void unmoeglicherWertRechnetNicht_data();
    void unmoeglicherWertRechnetNicht();
    void aenderungWieDirekteRechnung_data();
    void aenderungWieDirekteRechnung();
    void rundreise();
    void schlechteEingaben_data();
    void schlechteEingaben();
    void statusImNavigator();
    void navigatorSchlechtesteSeite_data();
    void navigatorSchlechtesteSeite();
    void oeffnungsbereichVonDerErgebnisseite();

private:
    template <class Seite>
    Seite *zeige(const char *aktion, const char *klasse);
    void oeffne(const char *datei);

    TestUmgebung umgebung;
    QPointer<mwwZefrol> fenster;
};

// Ein Hauptfenster fuer alle Faelle (wie beim Benutzer bleiben die Seiten
// stehen); jeder Fall beginnt mit einem neuen Projekt.
void TstOfenseiten::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    // Flaechenrechner und Schichtdialog: abbrechen, nichts blockiert
    SeitenDialog::ausfuehren = [](QDialog *) { return 0; };
    fenster = new mwwZefrol(nullptr);
    fenster->resize(1200, 900);
    fenster->show();
}

void TstOfenseiten::cleanupTestCase()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    Projekt::instanz()->zuruecksetzen();
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

void TstOfenseiten::init()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });   // nicht speichern
    fenster->fileNew();
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    global->projektDatei.clear();
}

void TstOfenseiten::cleanup()
{
}

template <class Seite>
Seite *TstOfenseiten::zeige(const char *aktion, const char *klasse)
{
    return seiteUeberAktion<Seite>(fenster.data(), aktion, klasse);
}

void TstOfenseiten::oeffne(const char *datei)
{
    QVERIFY(fenster->oeffneProjekt(beispielDatei(QLatin1String(datei))));
}

void TstOfenseiten::seitenAusDerFabrik()
{
    const QList<QPair<const char *, int>> seiten = {
        {"wgtFeuerraum", Projekt::TypGrundofen}, {"wgtFeuerraum15544", Projekt::TypGrundofen15544},
        {"wgtOffenerKamin", Projekt::TypOffenerKamin}, {"wgtHerd", Projekt::TypHerd},
        {"wgtHerdErg", Projekt::TypHerd}, {"wgtBackofen", Projekt::TypBackofen},
        {"wgtBackofenErg", Projekt::TypBackofen}};
    for (const auto &seite : seiten) {
        const char *klasse = seite.first;
        QVERIFY2(SeitenFabrik::gibtEs(QLatin1String(klasse)), klasse);
        // Die Aktion der Seite steht fuer ihre Art im Navigator und ist frei.
        Projekt::instanz()->typ = seite.second;
        fenster->auswahlFstChanged();
        bool gefunden = false;
        for (const auto &z : fenster->seitenTabelle())
            if (z.klasse == QLatin1String(klasse)) {
                QVERIFY2(z.aktion->isVisible() && z.aktion->isEnabled(), klasse);
                gefunden = true;
            }
        QVERIFY2(gefunden, klasse);
    }
}

void TstOfenseiten::zeigenAendertNichts_data()
{
    ofenSeitenZeilen();
}

// Zeigen und Verlassen einer Seite aendert weder den Projekttext noch die
// Aenderungsmarke (beide Seiten eines Herds bzw. Backofens nacheinander).
void TstOfenseiten::zeigenAendertNichts()
{
    QFETCH(QString, datei);
    QFETCH(QString, aktion);
    QFETCH(QString, klasse);
    QVERIFY(fenster->oeffneProjekt(beispielDatei(datei)));
    const QString vorher = fenster->gespeicherterStand();
    QVERIFY(zeige<QWidget>(qPrintable(aktion), qPrintable(klasse)));
    QVERIFY2(Projekt::instanz()->alsText() == vorher, qPrintable(textUnterschied(vorher, Projekt::instanz()->alsText())));
    // Die andere Seite derselben Feuerstaette, dann zurueck
    for (const auto &z : fenster->seitenTabelle()) {
        if (z.typ < 0 && z.kat == 1 && z.aktion->isVisible() && z.aktion->isEnabled() && z.klasse != klasse
            && (z.klasse == QLatin1String("wgtHerdErg") || z.klasse == QLatin1String("wgtBackofenErg")
                || z.klasse == QLatin1String("wgtHerd") || z.klasse == QLatin1String("wgtBackofen")))
            z.aktion->trigger();
    }
    QVERIFY(zeige<QWidget>(qPrintable(aktion), qPrintable(klasse)));
    fenster->ui.kenndatenAction->trigger();
    QVERIFY2(Projekt::instanz()->alsText() == vorher, qPrintable(textUnterschied(vorher, Projekt::instanz()->alsText())));
    QVERIFY(!fenster->istGeaendert());
}

// Grundofen nach TR OL (kachelofen_mauerwerk.zef, mittelschwer, 6 kW, Holz):
// Brennstoffmenge 8 x 6 / (0,76 x 4,0) = 15,789 kg, Durchsatz / 1,4 h
// = 11,278 kg/h, Abgas 47,533 g/s (tst_ofenhandwerte), Tuer 6 Pa + Feuerraum
// 2 Pa = 8 Pa.
void TstOfenseiten::grundofenTROL()
{
    oeffne("kachelofen_mauerwerk.zef");
    auto *s = zeige<wgtFeuerraum>("weGkoAction", "wgtFeuerraum");
    QVERIFY(s);
    QVERIFY(s->rbHandwerklich->isChecked());
    QCOMPARE(s->stackedWidgetArt->currentWidget(), s->pageInd);
    GLEICH(s->csbQN->wert(), 6.0, 0.0);
    GLEICH(s->csbHeizflaeche->wert(), 8.0, 1e-9);
    GLEICH(s->csbBMenge->wert(), 15.789474, 5e-6);
    GLEICH(s->csbBDurchsatz->wert(), 11.278195, 5e-6);
    GLEICH(s->csbMab->wert(), 47.53287, 5e-5);
    GLEICH(s->csbTemp->wert(), 650.0, 0.0);
    GLEICH(s->csbDpTuer->wert(), 6.0, 0.0);
    GLEICH(s->csbDpFeuerraum->wert(), 8.0, 0.0);
    // Boden aus 140 B cm² (quadratisch), keine Regel verletzt
    GLEICH(s->csbBreite->wert() * s->csbTiefe->wert(), 140.0 * 11.278195, 0.01);
    QCOMPARE(s->tlFehler->text(), QString());
    QCOMPARE(global->hilfeSeite, QStringLiteral("feuerstaette_feuerrraum_go_trol.html"));
    QCOMPARE(s->cbBauart->currentIndex(), 1);
}

// DIN EN 15544 (grundofen_15544.zef, 6 kW, 10 h, 325 m): m_B = 18,4615 kg,
// Breite = Tiefe = 42,97 cm, Hoehe 75,19 cm, Ruhedruck 6,61 Pa
// (tst_ofenbeispiele); Abgas 3,5 m_B g/s, Luft 0,78 m_B x 4 x 2,95 m³/h,
// Mindestzuglaenge 1,3 sqrt(m_B).
void TstOfenseiten::grundofen15544()
{
    oeffne("grundofen_15544.zef");
    auto *s = zeige<wgtFeuerraum15544>("weGko15544Action", "wgtFeuerraum15544");
    QVERIFY(s);
    const double mB = 6.0 * 10.0 / 3.25;
    QVERIFY(s->frameAuswahlFRTyp->isHidden());
    GLEICH(s->csbBMenge->wert(), mB, 1e-9);
    GLEICH(s->csbBMengeMin->wert(), 0.5 * mB, 1e-9);
    GLEICH(s->csbBDurchsatz->wert(), 0.78 * mB, 1e-9);
    GLEICH(s->csbBreite->wert(), 42.9669, 5e-4);
    GLEICH(s->csbTiefe->wert(), 42.9669, 5e-4);
    GLEICH(s->csbHoehe->wert(), 75.1921, 5e-4);
    GLEICH(s->csbDpBrennraum->wert(), 6.6108, 5e-4);
    GLEICH(s->csbMab->wert(), 3.5 * mB, 1e-9);
    GLEICH(s->csbVLB->wert(), 0.78 * mB * 4.0 * 2.95, 1e-9);
    GLEICH(s->csbTemp->wert(), 550.0, 0.0);
    GLEICH(s->csbLzmin->wert(), 1.3 * std::sqrt(mB), 1e-9);
    QCOMPARE(s->tlFehler->text(), QString());
    QCOMPARE(s->labelTuer->text(), QStringLiteral("-"));
}

// Offener Kamin 0,8 x 0,6 m einseitig: 0,48 m² x 139 = 66,72 g/s, Luft
// 0,48 x 360 = 172,8 m³/h, Foerderdruck 0,931 Pa am Stutzen 0,25 m
// quadratisch (tst_ofenbeispiele).
void TstOfenseiten::offenerKamin()
{
    oeffne("offener_kamin.zef");
    auto *s = zeige<wgtOffenerKamin>("weOKAction", "wgtOffenerKamin");
    QVERIFY(s);
    QCOMPARE(s->cbOeffnung->currentText(), QStringLiteral("einseitig"));
    QCOMPARE(s->cbOeffnung->currentData().toInt(), 0);
    GLEICH(s->csbFeuer->wert(), 0.48, 1e-12);
    GLEICH(s->csbMab->wert(), 66.72, 1e-9);
    GLEICH(s->csbVLB->wert(), 172.8, 1e-9);
    GLEICH(s->csbDp->wert(), 0.931276, 1e-6);
    GLEICH(s->csbTab->wert(), 80.0, 0.0);
    QCOMPARE(s->tlAbm1->text(), QStringLiteral("lichte Weite"));
    QVERIFY(s->csbAbm2->isHidden());
    QVERIFY(!s->pixLabel1->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(s->tlWarningTROL->text(), QString());
    // Holz: keine Gasbrenner
    QVERIFY(s->cbHersteller->isHidden());
}

// Herd (herd.zef): Nennleistung aus den Flaechen 5,32 kW, Durchsatz
// 2,2167 kg/h, Rost (280 + 490) / 2 = 385 cm², Zuege 308 und 154 cm², im
// Mittel 231 cm², notwendiger Foerderdruck 7,20 Pa (tst_ofenhandwerte).
void TstOfenseiten::herd()
{
    oeffne("herd.zef");
    auto *s = zeige<wgtHerd>("weHerdAction", "wgtHerd");
    QVERIFY(s);
    GLEICH(s->csbNennLeistung->wert(), 5.32, 5e-9);
    GLEICH(s->csbRaumHeizLeistung->wert(), 3.315, 5e-9);
    GLEICH(s->csbDurchsatz->wert(), 2.216667, 5e-7);
    QVERIFY(s->csbNennLeistung->readOnly());
    QCOMPARE(s->cbBrennstoff->currentData().toInt(), 11);
    auto *e = zeige<wgtHerdErg>("herdergAction", "wgtHerdErg");
    QVERIFY(e);
    QCOMPARE(e->csbFlaecheRost->textFeld()->text(), QStringLiteral("280 bis 490"));
    GLEICH(e->csbFlaecheRostTat->wert(), 385.0, 5e-9);
    QCOMPARE(e->csbErsterZug->textFeld()->text(), QStringLiteral("277 bis 339"));
    QCOMPARE(e->csbLetzterZug->textFeld()->text(), QStringLiteral("139 bis 169"));
    GLEICH(e->csbAztat->wert(), 231.0, 5e-9);
    GLEICH(e->csbDp90Knick->wert(), 0.967304, 5e-6);
    GLEICH(e->csbDp180Wende->wert(), 0.728234, 5e-6);
    GLEICH(e->csbDpReibung->wert(), 1.504263, 5e-6);
    GLEICH(e->csbDp->wert(), 7.199801, 5e-6);
    GLEICH(e->csbMab->wert(), 9.342321, 5e-7);
    GLEICH(e->csbTab->wert(), 180.0, 0.0);
    QCOMPARE(e->sb90Knick->value(), Projekt::instanz()->nachheizflaeche.Anzahl90Knick);
    // Nach der Eingabeseite wieder gleich: beide Seiten rechnen mit dem
    // abnehmenden Zugquerschnitt des Herds.
    QVERIFY(zeige<wgtHerd>("weHerdAction", "wgtHerd"));
    QVERIFY(!Projekt::instanz()->nachheizflaeche.KonstanterZugQuer);
    GLEICH(Projekt::instanz()->herd.DpGesamt, 7.199801, 5e-6);
}

// Speicherbackofen (backofen.zef): Speichermasse 1386,72 kg, Gewoelbe
// 16,5 cm, Durchsatz 10,198 kg/h, Abgas 42,98 g/s, Luft 128,49 m³/h,
// notwendiger Foerderdruck 22,45 Pa (tst_ofenhandwerte).
void TstOfenseiten::backofen()
{
    oeffne("backofen.zef");
    auto *s = zeige<wgtBackofen>("weBackofenAction", "wgtBackofen");
    QVERIFY(s);
    QVERIFY(s->rbSpeicher->isChecked());
    QVERIFY(s->rbBerechnen->isChecked());
    GLEICH(s->csbSpeichermasse->wert(), 1386.716359, 5e-6);
    GLEICH(s->csbGewDicke->wert(), 16.5, 5e-9);
    GLEICH(s->csbDurchsatz->wert(), 10.197955, 5e-6);
    QVERIFY(s->chbDaemmung->isChecked());
    QVERIFY(!s->chbDaemmung->isEnabled());
    QCOMPARE(s->csbGewDicke->comboWerte(), QStringLiteral("10:30:1"));
    auto *e = zeige<wgtBackofenErg>("backofenergAction", "wgtBackofenErg");
    QVERIFY(e);
    GLEICH(e->csbMab->wert(), 42.980106, 5e-6);
    GLEICH(e->csbLuftbedarf->wert(), 128.494234, 5e-6);
    GLEICH(e->csbDp->wert(), 22.45, 5e-6);
    GLEICH(e->csbTab->wert(), 240.0, 0.0);
    GLEICH(e->csbAztat->wert(), 400.0, 0.0);
}

// Ein unmoeglicher Wert aus der Datei: die Seite nennt ihn wie "zefrol -t"
// (Feld, Wert, Bereich) und rechnet nichts daraus - kein Durchsatz, kein
// Abgas, keine Luftmenge, und das Projekt bleibt, wie es geoeffnet wurde
// (das Gewoelbe von -0,3 m machte aus 1386,72 kg Speichermasse 917,6 kg, die
// Kochplatte von -0,35 m² einen negativen Bedarf an Verbrennungsluft).
void TstOfenseiten::unmoeglicherWertRechnetNicht_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("eingabe");      // Aktion und Klasse der Eingabeseite
    QTest::addColumn<QString>("ergebnis");     // Aktion und Klasse der Ergebnisseite
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("keinWert"); // Felder ohne Ergebnis
    QTest::newRow("Backofen, Gewoelbe -0,3 m")
        << "backofen_gewoelbe_negativ.zef" << "weBackofenAction wgtBackofen" << "backofenergAction wgtBackofenErg"
        << "Gewölbehöhe: −0,3 m liegt außerhalb des möglichen Bereichs (0 bis 2 m)."
        << QStringList{"csbDurchsatz", "csbMab", "csbLuftbedarf"};
    QTest::newRow("Herd, Kochplatte -0,35 m²")
        << "herd_kochplatte_negativ.zef" << "weHerdAction wgtHerd" << "herdergAction wgtHerdErg"
        << "Direkt befeuerte Kochplatte: −0,35 m² liegt außerhalb des möglichen Bereichs (0 bis 5 m²)."
        << QStringList{"csbDurchsatz", "csbRaumHeizLeistung", "csbMab", "csbLuftbedarf"};
}

void TstOfenseiten::unmoeglicherWertRechnetNicht()
{
    QFETCH(QString, datei);
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    QFETCH(QString, meldung);
    QFETCH(QStringList, keinWert);
    QVERIFY(fenster->oeffneProjekt(testDaten(datei)));
    const QString vorher = Projekt::instanz()->alsText();
    QStringList ohneWert;
    for (const QString &seite : {eingabe, ergebnis}) {
        const QStringList a = seite.split(QLatin1Char(' '));
        QWidget *s = zeige<QWidget>(qPrintable(a[0]), qPrintable(a[1]));
        QVERIFY(s);
        if (seite == eingabe) {
            auto *fehler = s->findChild<QLabel *>(QStringLiteral("tlFehler"));
            QVERIFY(fehler);
            QVERIFY2(fehler->text().contains(meldung), qPrintable(fehler->text()));
            QVERIFY2(!fehler->text().contains(QStringLiteral("Backraumtürhöhe")), qPrintable(fehler->text()));
        }
        for (const QString &name : keinWert)
            if (auto *f = s->findChild<combospinWgt *>(name); f && f->textFeld()->text() == QStringLiteral("\u2013"))
                ohneWert << name;
    }
    ohneWert.sort();
    keinWert.sort();
    QCOMPARE(ohneWert, keinWert);
    QVERIFY2(Projekt::instanz()->alsText() == vorher, qPrintable(textUnterschied(vorher, Projekt::instanz()->alsText())));
    QVERIFY(!fenster->istGeaendert());
}

void TstOfenseiten::aenderungWieDirekteRechnung_data()
{
    QTest::addColumn<int>("nr");
    for (int i = 0; i < aenderungen().size(); ++i)
        QTest::addRow("%s %s", aenderungen().at(i).klasse, aenderungen().at(i).feld) << i;
}

// Eine Masseingabe ueber das Feld gibt dieselben Werte wie die direkte
// Rechnung derselben Aenderung, und die Abgaswerte erreichen die
// Schornsteinberechnung unveraendert.
void TstOfenseiten::aenderungWieDirekteRechnung()
{
    QFETCH(int, nr);
    const Aenderung &a = aenderungen().at(nr);
    oeffne(a.datei);
    Projekt kopie(*Projekt::instanz());
    QWidget *s = zeige<QWidget>(a.aktion, a.klasse);
    QVERIFY(s);
    auto *feld = seitenFeld<combospinWgt>(s, a.feld);
    QVERIFY(feld);
    const double vorher = feld->wert();
    feld->changeWert(a.wert);
    QVERIFY(fenster->istGeaendert());

    a.direkt(kopie);
    QVERIFY(berechnung13384.berechnen(0, kopie));
    bool anders = false;
    for (const auto &v : a.vergleich) {
        auto *w = seitenFeld<combospinWgt>(s, v.first);
        QVERIFY2(w, v.first);
        const double soll = v.second(kopie);
        QVERIFY2(std::fabs(w->wert() - soll) <= 1e-9 * qMax(1.0, std::fabs(soll)),
                 qPrintable(QStringLiteral("%1: %2 statt %3").arg(QLatin1String(v.first)).arg(w->wert()).arg(soll)));
        anders = anders || std::fabs(w->wert()) > 0.0;
    }
    QVERIFY(anders);
    QVERIFY(vorher != a.wert);

    // Die Schornsteinrechnung sieht dieselben Abgaswerte.
    QVERIFY(berechnung13384.berechnen(0));
    const Projekt *p = Projekt::instanz();
    GLEICH(p->feuerstaette.Mab, kopie.feuerstaette.Mab, 1e-12);
    GLEICH(p->feuerstaette.Tab, kopie.feuerstaette.Tab, 1e-9);
    GLEICH(p->feuerstaette.Dp, kopie.feuerstaette.Dp, 1e-9);
    GLEICH(p->schornstein.PZMinusPZe, kopie.schornstein.PZMinusPZe, 1e-9);
}

// Werte tippen, speichern, ein anderes Projekt, wieder oeffnen: jede Seite
// zeigt, was getippt wurde.
void TstOfenseiten::rundreise()
{
    const QString datei = umgebung.pfad(QStringLiteral("ofen_rundreise.zef"));
    auto speichernUndNeu = [&]() {
        QString fehler;
        QVERIFY2(Projekt::instanz()->speichern(datei, &fehler), qPrintable(fehler));
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        fenster->fileNew();
        QVERIFY(fenster->oeffneProjekt(datei));
    };

    // Grundofen nach DIN EN 15544
    oeffne("grundofen_15544.zef");
    auto *g = zeige<wgtFeuerraum15544>("weGko15544Action", "wgtFeuerraum15544");
    QVERIFY(g);
    tippe(g->csbSpeicherdauer, QStringLiteral("12"));
    g->chbOval->click();
    g->chbLuftspalt->click();
    speichernUndNeu();
    g = zeige<wgtFeuerraum15544>("weGko15544Action", "wgtFeuerraum15544");
    QVERIFY(g);
    GLEICH(g->csbSpeicherdauer->wert(), 12.0, 0.0);
    QVERIFY(g->chbOval->isChecked());
    QVERIFY(g->chbLuftspalt->isChecked());
    GLEICH(g->csbLzmin->wert(), 1.5 * std::sqrt(6.0 * 12.0 / 3.25), 1e-9);

    // Offener Kamin: Tiefe und eine eingegebene Abgastemperatur
    oeffne("offener_kamin.zef");
    auto *k = zeige<wgtOffenerKamin>("weOKAction", "wgtOffenerKamin");
    QVERIFY(k);
    tippe(k->csbTiefe, QStringLiteral("0.5"));
    QTest::mouseClick(k->tlTab, Qt::LeftButton);
    QVERIFY(!k->csbTab->readOnly());
    tippe(k->csbTab, QStringLiteral("95"));
    speichernUndNeu();
    k = zeige<wgtOffenerKamin>("weOKAction", "wgtOffenerKamin");
    QVERIFY(k);
    GLEICH(k->csbTiefe->wert(), 0.5, 0.0);
    GLEICH(k->csbTab->wert(), 95.0, 0.0);
    QVERIFY(!k->csbTab->readOnly());

    // Herd: Brennstoff, Zuege, Stutzen
    oeffne("herd.zef");
    auto *h = zeige<wgtHerd>("weHerdAction", "wgtHerd");
    QVERIFY(h);
    h->cbBrennstoff->setCurrentIndex(1);
    emit h->cbBrennstoff->activated(1);
    tippe(h->csbIndirekt, QStringLiteral("0.2"));
    auto *he = zeige<wgtHerdErg>("herdergAction", "wgtHerdErg");
    QVERIFY(he);
    he->sb90Umlenkung->setValue(3);
    tippe(he->csbDruckVerlustTuer, QStringLiteral("4"));
    he->cbStutzenForm->setCurrentIndex(2);
    tippe(he->csbAbm2, QStringLiteral("0.12"));
    speichernUndNeu();
    h = zeige<wgtHerd>("weHerdAction", "wgtHerd");
    QVERIFY(h);
    QCOMPARE(h->cbBrennstoff->currentData().toInt(), 16);
    GLEICH(h->csbIndirekt->wert(), 0.2, 0.0);
    GLEICH(h->csbLambda->wert(), 2.0, 0.0);   // Braunkohle
    he = zeige<wgtHerdErg>("herdergAction", "wgtHerdErg");
    QVERIFY(he);
    QCOMPARE(he->sb90Umlenkung->value(), 3);
    GLEICH(he->csbDruckVerlustTuer->wert(), 4.0, 0.0);
    QCOMPARE(he->cbStutzenForm->currentIndex(), 2);
    QVERIFY(!he->csbAbm2->isHidden());
    GLEICH(he->csbAbm2->wert(), 0.12, 0.0);

    // Backofen: Pizzaofen, Backraumtemperatur, Zuege
    oeffne("backofen.zef");
    auto *b = zeige<wgtBackofen>("weBackofenAction", "wgtBackofen");
    QVERIFY(b);
    b->rbPizza->click();
    tippe(b->csbBackraumTemp, QStringLiteral("280"));
    auto *be = zeige<wgtBackofenErg>("backofenergAction", "wgtBackofenErg");
    QVERIFY(be);
    tippe(be->csbLztat, QStringLiteral("0.8"));
    be->sb180Wende->setValue(2);
    speichernUndNeu();
    b = zeige<wgtBackofen>("weBackofenAction", "wgtBackofen");
    QVERIFY(b);
    QVERIFY(b->rbPizza->isChecked());
    QVERIFY(!b->csbBackraumTemp->isHidden());
    GLEICH(b->csbBackraumTemp->wert(), 280.0, 0.0);
    QCOMPARE(b->csbGewDicke->comboWerte(), QStringLiteral("4:12:0.5"));
    be = zeige<wgtBackofenErg>("backofenergAction", "wgtBackofenErg");
    QVERIFY(be);
    GLEICH(be->csbLztat->wert(), 0.8, 0.0);
    QCOMPARE(be->sb180Wende->value(), 2);

    // Grundofen nach TR OL: Abstand zum Ofenmantel, Prallplatte
    oeffne("kachelofen_mauerwerk.zef");
    auto *t = zeige<wgtFeuerraum>("weGkoAction", "wgtFeuerraum");
    QVERIFY(t);
    tippe(t->csbLuftspalt, QStringLiteral("4"));
    t->chbPrallplatte->click();
    speichernUndNeu();
    t = zeige<wgtFeuerraum>("weGkoAction", "wgtFeuerraum");
    QVERIFY(t);
    GLEICH(t->csbLuftspalt->wert(), 4.0, 0.0);
    QVERIFY(t->chbPrallplatte->isChecked());
    GLEICH(t->csbDpBrennraum->wert(), 5.0, 0.0);
    // 0,75 kW/m² um 4 x 1,5 % gemindert: 6 kW / 0,705 = 8,51 m²
    GLEICH(t->csbHeizflaeche->wert(), 6.0 / (0.75 * (1.0 - 0.06)), 1e-9);
}

void TstOfenseiten::schlechteEingaben_data()
{
    ofenSeitenZeilen();
}

// Leer, negativ, riesig, Text in jedem freien Zahlenfeld: kein
// Absturz, kein NaN oder Unendlich im Projekt, jedes Feld zeigt danach eine
// Zahl innerhalb seiner Grenzen oder ist rot (ein Feld mit Wertebereich gibt
// den Wert weiter, die Rechnung nennt ihn).
void TstOfenseiten::schlechteEingaben()
{
    QFETCH(QString, datei);
    QFETCH(QString, aktion);
    QFETCH(QString, klasse);
    QVERIFY(fenster->oeffneProjekt(beispielDatei(datei)));
    // Erst alle Eingaben offen machen (gesperrte Werte ueber ihre Beschriftung)
    QWidget *s = zeige<QWidget>(qPrintable(aktion), qPrintable(klasse));
    QVERIFY(s);
    const auto felder = s->findChildren<combospinWgt *>();
    int getippt = 0;
    for (const QString &eingabe : {QStringLiteral(""), QStringLiteral("-5"), QStringLiteral("99999999999999"),
                                   QStringLiteral("abc")}) {
        for (combospinWgt *f : felder) {
            if (f->readOnly() || !f->isVisibleTo(s))
                continue;
            tippe(f, eingabe);
            ++getippt;
            QVERIFY2((f->wert() >= f->min() && f->wert() <= f->max()) || (f->bereich() && f->istMarkiert()),
                     qPrintable(f->objectName()));
        }
        const QString text = Projekt::instanz()->alsText();
        QVERIFY2(!hatUngueltigeZahl(text), qPrintable(eingabe));
        // Die Rechnung laeuft weiter und meldet Fehlendes, statt zu rechnen.
        berechnung13384.berechnen(0);
    }
    QVERIFY(getippt > 0);
}

// Beim Verlassen melden die Seiten die Feuerstaette an den Navigator:
// vollstaendig (1) fuer die Beispiele, unvollstaendig (0) fuer einen
// neuen Herd (Nennleistung unter 1 kW).
void TstOfenseiten::statusImNavigator()
{
    oeffne("herd.zef");
    QVERIFY(zeige<wgtHerdErg>("herdergAction", "wgtHerdErg"));
    fenster->ui.kenndatenAction->trigger();
    QCOMPARE(fenster->navigator()->knopf(1)->status, 1);

    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    fenster->fileNew();
    // Die Art waehlt der Benutzer auf der Seite der Feuerstaettenart.
    Projekt::instanz()->typ = Projekt::TypHerd;
    fenster->auswahlFstChanged();
    auto *h = zeige<wgtHerd>("weHerdAction", "wgtHerd");
    QVERIFY(h);
    QCOMPARE(Projekt::instanz()->typ, int(Projekt::TypHerd));
    fenster->ui.kenndatenAction->trigger();
    QCOMPARE(fenster->navigator()->knopf(1)->status, 0);

    oeffne("offener_kamin.zef");
    QVERIFY(zeige<wgtOffenerKamin>("weOKAction", "wgtOffenerKamin"));
    fenster->ui.kenndatenAction->trigger();
    QCOMPARE(fenster->navigator()->knopf(1)->status, 1);
}

// Der Status der Feuerstaette ist der der ganzen Rechnung, nicht der
// zuletzt verborgenen Seite: die Zugseite prueft nur die Zuege und meldete
// einen Grundofen von 0 kW, einen Zugquerschnitt ausserhalb seines Bereichs
// und ein Heizgasrohr, das hoeher steigt als es lang ist, als richtig.
void TstOfenseiten::navigatorSchlechtesteSeite_data()
{
    QTest::addColumn<int>("fall");
    QTest::addColumn<int>("status");
    QTest::newRow("Grundofen unveraendert") << 0 << 1;
    QTest::newRow("Grundofen 0 kW") << 1 << 0;
    QTest::newRow("Zugquerschnitt ausserhalb") << 2 << 0;
    QTest::newRow("Heizgasrohr 1 wirksame Hoehe 5 m") << 3 << 0;
}

void TstOfenseiten::navigatorSchlechtesteSeite()
{
    QFETCH(int, fall);
    QFETCH(int, status);
    if (fall == 3) {
        oeffne("warmluftofen_alles.zef");
        auto *r = zeige<wgtHeizgasrohr>("hgr1Action", "wgtHeizgasrohr");
        QVERIFY(r);
        r->csbHGR1Hoehe->changeWert(5.0);   // Laenge 1,8 m
    } else {
        oeffne("kachelofen_mauerwerk.zef");
        auto *f = zeige<wgtFeuerraum>("weGkoAction", "wgtFeuerraum");
        QVERIFY(f);
        if (fall == 1)
            f->csbQN->changeWert(0.0);
    }
    auto *z = zeige<wgtZuege>("zugAction", "wgtZuege");
    QVERIFY(z);
    if (fall == 2) {
        z->rbEinfach->setChecked(true);
        wgtZuegeEinfach *e = z->widgetZuegeEinfach;
        const Nachheizflaeche &nhf = Projekt::instanz()->nachheizflaeche;
        e->csbLztat->changeWert((nhf.lzMin + nhf.lzMax) / 2.0);
        e->csbAztat->changeWert(3.0 * nhf.azMax);
    }
    fenster->ui.kenndatenAction->trigger();
    QCOMPARE(fenster->navigator()->knopf(1)->status, status);
}

// Der Verweis der Ergebnisseite ("OKAM") zeigt die Kaminseite mit dem
// zulaessigen Bereich der Oeffnungsflaeche.
void TstOfenseiten::oeffnungsbereichVonDerErgebnisseite()
{
    oeffne("offener_kamin.zef");
    OffenerKamin &k = Projekt::instanz()->offenerKamin;
    k.flaecheMin = 0.0;
    k.flaecheMax = 0.52;
    fenster->slotKonzeptionAenderung(QStringLiteral("OKAM"));
    auto *s = qobject_cast<wgtOffenerKamin *>(fenster->ui.mainStack->currentWidget());
    QVERIFY(s);
    QVERIFY(fenster->ui.weOKAction->isChecked());
    QVERIFY(!s->labelBereich->isHidden());
    QCOMPARE(s->labelBereich->text(), QStringLiteral("Die maximale Feuerraumöffnung beträgt <b>0,5200</b> m²"));
    QCOMPARE(global->hilfeSeite, QStringLiteral("offenerkamin.html"));
}

QTEST_MAIN(TstOfenseiten)
#include "tst_ofenseiten.moc"
