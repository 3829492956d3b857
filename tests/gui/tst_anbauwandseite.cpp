// Seite "Temperatur an einer Anbauwand": Schichtentabelle und stationaeres
// Ergebnis, genaue Werte beim Nachrechnen, zeitliche Rechnung mit
// Fortschritt und Abbruch, Ausdruck nur mit Rechenergebnis; Zeigen beider
// Seiten der Luftversorgung und der Anbauwand im Hauptfenster aendert das
// Projekt nicht, Eingaben kommen nach Speichern und Oeffnen wieder.
#include <QtTest>

#include <functional>

#include <QFile>
#include <QMenu>
#include <QProgressDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include "anbauwand_baustoffe.h"
#include "aufbau/normbaustoff.h"
#include "ausdruck/ausdruck.h"
#include "datensaetze/anbauwanddaten.h"
#include "datensaetze/luftverbund.h"
#include "gui_umgebung.h"
#include "kern/hilfsfunktione.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/textdatei.h"
#include "kern/wertebereiche.h"
#include "luft/luftverbundmodel.h"
#include "luft/wgtabwtemp.h"
#include "luft/wgtluftverbund.h"
#include "luft/wgtluftversorgung.h"
#include "ausgabe/ppvmainwindow.h"
#include "ausdruck/nachweise.h"
#include "aufbau/aufbaudlg.h"
#include "aufbau/baustoffemodel.h"
#include "ergebnis/wgtergebnis13384.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "widgets/combospinwgt.h"

#include <QTextDocument>

#include <QPointer>

namespace {

using namespace AnbauwandBaustoffe;
enum { Daemmung2 = 107 };

bool nahe(double a, double b, double toleranz)
{
    return std::fabs(a - b) <= toleranz;
}

QString zelle(const QStandardItemModel *m, int zeile, int spalte)
{
    return m->item(zeile, spalte) ? m->item(zeile, spalte)->text().trimmed() : QString();
}

// Ein Ausdruck (UTF-8)
QString utf8Datei(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void quelle(AnbauWandDaten &d, const QStringList &schichten)
{
    d.QuellSchichten.clear();
    for (const QString &s : schichten)
        d.QuellSchichten << AnbauWandSchicht(s);
}

} // namespace

class TstAnbauwandSeite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stationaerWieRechnung();
    void nachrechnenMitGenauenWerten();
    void gleicheEingabenGleicheZahlen();
    void zeitlichAngehaltenUndGanz();
    void ohneDichteMeldungStattEndlosschleife();
    void formUndFelder();
    void andereFormGewaehlt();
    void schichtenDerRechnungSichtbar();
    void aussentemperatur_data();
    void aussentemperatur();

    void ausdruckNurMitErgebnis();
    void zeigenAendertNichts_data();
    void zeigenAendertNichts();
    void rundreiseSpeichernOeffnen();
    void zweiteWeite_data();
    void zweiteWeite();
    void ausdruckOhneSeiteAngeboten();
    void einUrteil_data();
    void einUrteil();
    void vorgabeGibtUrteil();
    void felderInsProjekt_data();
    void felderInsProjekt();
    void dauerAmEndeDesBereichs_data();
    void dauerAmEndeDesBereichs();
    void zweiteWeiteBleibt_data();
    void zweiteWeiteBleibt();
    void programmInsProjekt();

private:
    void festerKatalog();

    TestUmgebung umgebung;
    BaustoffKatalog katalog{QString(), QString()};
};

void TstAnbauwandSeite::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    eintragen(katalog);
    katalog.baustoffe.insert(Daemmung2, baustoff(Daemmung2, "Daemmplatte", 0.03456, 150.0, 1.0));
}

void TstAnbauwandSeite::festerKatalog()
{
    BaustoffKatalog::setzeInstanz(&katalog);
}

void TstAnbauwandSeite::init()
{
    Projekt::instanz()->zuruecksetzen();
    GuiMeldungen::liste().clear();
}

void TstAnbauwandSeite::cleanup()
{
    BaustoffKatalog::setzeInstanz(nullptr);
}

// 50 mm Schamotte (lambda 1) und 50 mm Daemmung (lambda 0,05), innen
// 300 Grad C / 12 W/(m² K), aussen 20 Grad C / 8 W/(m² K): die Zahlen der
// eigenen Tests der Rechnung, 281,457 / 270,331 / 47,815 Grad C.
void TstAnbauwandSeite::stationaerWieRechnung()
{
    festerKatalog();
    AnbauWandDaten &d = Projekt::instanz()->anbauWand;
    quelle(d, {QStringLiteral("Schamotte:50:100"), QStringLiteral("Daemmung:50:101")});
    wgtAbwTemp seite;
    seite.show();
    seite.showDaten();
    const QStandardItemModel *m = seite.schichtenModell();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(zelle(m, 0, wgtAbwTemp::SpalteMaterial), QStringLiteral("Schamotte"));
    QCOMPARE(zelle(m, 0, wgtAbwTemp::SpalteTemp1), QStringLiteral("281,5"));
    QCOMPARE(zelle(m, 0, wgtAbwTemp::SpalteTemp2), QStringLiteral("270,3"));
    QCOMPARE(zelle(m, 1, wgtAbwTemp::SpalteTemp1), QStringLiteral("270,3"));
    QCOMPARE(zelle(m, 1, wgtAbwTemp::SpalteTemp2), QStringLiteral("47,8"));
    QCOMPARE(zelle(m, 1, wgtAbwTemp::SpalteWdW), QStringLiteral("1"));
    QVERIFY(nahe(d.rechenSchichten.at(1).T_r, 47.815, 1e-3));
    QVERIFY(d.ergebnisGueltig);
    QVERIFY(seite.sliderZeit->isHidden());
    // Das blosse Zeigen macht die Anbauwand nicht zum Teil des Projekts.
    QCOMPARE(Projekt::instanz()->anbauWandVorhanden, 0);

    // Die Aussentemperatur kommt gleich ins Projekt und rechnet sofort nach
    seite.csbT_a->changeWert(30.0);
    QCOMPARE(d.T_a, 30.0);
    QCOMPARE(Projekt::instanz()->anbauWandVorhanden, 1);
    QVERIFY(zelle(m, 1, wgtAbwTemp::SpalteTemp2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() > 47.8);
}

// 0 °C und Frost sind Aussentemperaturen (0 galt als "fehlt"); nur ein
// leeres Feld fehlt. Mit 20 °C aussen ist die Aussenseite 47,8 °C warm,
// mit weniger aussen kaelter, aber waermer als die Luft.
void TstAnbauwandSeite::aussentemperatur_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("gerechnet");
    QTest::newRow("0 °C") << "0" << true;
    QTest::newRow("-15 °C") << "-15" << true;
    QTest::newRow("leer") << "" << false;
}

void TstAnbauwandSeite::aussentemperatur()
{
    QFETCH(QString, getippt);
    QFETCH(bool, gerechnet);
    festerKatalog();
    AnbauWandDaten &d = Projekt::instanz()->anbauWand;
    quelle(d, {QStringLiteral("Schamotte:50:100"), QStringLiteral("Daemmung:50:101")});
    wgtAbwTemp seite;
    seite.show();
    QApplication::setActiveWindow(&seite);
    QVERIFY(QTest::qWaitForWindowActive(&seite));
    seite.showDaten();
    QVERIFY(d.ergebnisGueltig);
    combospinWgt *ta = seite.csbT_a;
    ta->textFeld()->setFocus(Qt::MouseFocusReason);
    ta->textFeld()->selectAll();
    QTest::keyClick(ta->textFeld(), Qt::Key_Backspace);
    QTest::keyClicks(ta->textFeld(), getippt);
    QCOMPARE(ta->textFeld()->text(), getippt);   // das Minus bleibt
    QTest::keyClick(ta->textFeld(), Qt::Key_Return);
    seite.csbAlpha_a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&seite, Qt::Key_Return);
    QCOMPARE(d.ergebnisGueltig, gerechnet);
    if (gerechnet) {
        QCOMPARE(d.T_a, getippt.toDouble());
        const double aussen = d.rechenSchichten.at(1).T_r;
        QVERIFY2(aussen > d.T_a && aussen < 47.8, qPrintable(QString::number(aussen)));
        QVERIFY(!seite.lblResultat->text().contains(QStringLiteral("nicht 0")));
        QVERIFY(!ta->istMarkiert());
    } else {
        QVERIFY2(seite.lblResultat->text().contains(QStringLiteral("Temperatur außen fehlt")),
                 qPrintable(seite.lblResultat->text()));
        QVERIFY(ta->istMarkiert());
    }
}

// Ein zweites Nachrechnen nimmt die Werte der ersten Rechnung genau, nicht
// die gerundeten Texte der Tabelle.
void TstAnbauwandSeite::nachrechnenMitGenauenWerten()
{
    festerKatalog();
    AnbauWandDaten &d = Projekt::instanz()->anbauWand;
    quelle(d, {QStringLiteral("Daemmplatte:30:107"), QStringLiteral("Schamotte:60:100")});
    d.sollSek = 3600.0;
    wgtAbwTemp seite;
    seite.showDaten();
    const QStandardItemModel *m = seite.schichtenModell();
    QCOMPARE(zelle(m, 0, wgtAbwTemp::SpalteLambda), QStringLiteral("0,035"));
    QCOMPARE(d.rechenSchichten.at(0).Lambda, 0.03456);
    const double temperatur = d.rechenSchichten.at(1).T_r;
    seite.chkRecalc->setChecked(false);
    QVERIFY(!seite.pbStartCalc->isHidden());
    seite.pbStartCalc->click();
    QVERIFY(d.ergebnisGueltig);
    QCOMPARE(d.rechenSchichten.at(0).Lambda, 0.03456);
    QCOMPARE(d.rechenSchichten.at(1).T_r, temperatur);
    seite.chkRecalc->setChecked(true);
    QVERIFY(seite.pbStartCalc->isHidden());
}

// Dieselbe Wand, eine Stunde bei 500 °C: dieselben Temperaturen, ob vorher
// der Beharrungszustand bei 300 °C oder bei 500 °C gerechnet wurde, und nach
// Speichern und Wiederoeffnen. Die Zahlen der Rechnung selbst belegt
// tst_anbauwandrechnung mit der unabhaengigen Vergleichsrechnung.
void TstAnbauwandSeite::gleicheEingabenGleicheZahlen()
{
    festerKatalog();
    auto temperaturen = [](const QStandardItemModel *m) {
        QStringList t;
        for (int r = 0; r < m->rowCount(); ++r)
            t << zelle(m, r, wgtAbwTemp::SpalteLambda) << zelle(m, r, wgtAbwTemp::SpalteWdW)
              << zelle(m, r, wgtAbwTemp::SpalteTemp1) << zelle(m, r, wgtAbwTemp::SpalteTemp2);
        return t;
    };
    auto eineStunde = [&](double vorherTi) {
        Projekt::instanz()->zuruecksetzen();
        quelle(Projekt::instanz()->anbauWand, {QStringLiteral("SchamotteT:50:108"), QStringLiteral("DaemmungT:40:109")});
        wgtAbwTemp seite;
        seite.showDaten();
        seite.csbT_i->changeWert(vorherTi);   // Beharrungszustand
        seite.csbZeitPunkt->changeWert(60.0);
        seite.csbT_i->changeWert(500.0);
        return temperaturen(seite.schichtenModell());
    };
    const QStringList nach300 = eineStunde(300.0);
    const QStringList nach500 = eineStunde(500.0);
    QCOMPARE(nach300, nach500);
    QCOMPARE(nach500.at(6), QStringLiteral("128,6"));   // Grenze der Schichten, wie gerechnet

    const QString datei = umgebung.pfad(QStringLiteral("gleich.zef"));
    QString fehler;
    QVERIFY2(Projekt::instanz()->speichern(datei, &fehler), qPrintable(fehler));
    Projekt::instanz()->zuruecksetzen();
    QVERIFY(Projekt::instanz()->oeffnen(datei, &fehler));
    wgtAbwTemp wieder;
    wieder.showDaten();
    QCOMPARE(temperaturen(wieder.schichtenModell()), nach500);
}

// 2 mm Stahl, 40 mm Daemmung, 60 mm Schamotte ueber 8 h: angehalten gibt es
// kein Ergebnis und keine alten Temperaturen, ganz gerechnet den Schieber
// mit der Zeit des letzten Profils.
void TstAnbauwandSeite::zeitlichAngehaltenUndGanz()
{
    festerKatalog();
    AnbauWandDaten &d = Projekt::instanz()->anbauWand;
    quelle(d, {QStringLiteral("Stahl:2:102"), QStringLiteral("Daemmung:40:101"), QStringLiteral("Schamotte:60:100")});
    wgtAbwTemp seite;
    seite.show();
    seite.showDaten();
    QVERIFY(d.ergebnisGueltig);   // stationaer
    const QStandardItemModel *m = seite.schichtenModell();
    QVERIFY(!zelle(m, 2, wgtAbwTemp::SpalteTemp2).isEmpty());

    int meldungenFortschritt = 0;
    QTimer::singleShot(0, &seite, [&seite, &meldungenFortschritt]() {
        QProgressDialog *dlg = seite.fortschrittsDialog();
        if (dlg) {
            meldungenFortschritt = dlg->value();
            dlg->cancel();
        }
    });
    seite.csbZeitPunkt->changeWert(480.0);   // 8 h
    QCOMPARE(d.sollSek, 8 * 3600.0);
    QVERIFY(meldungenFortschritt > 0 && meldungenFortschritt < 1000);
    QVERIFY(!seite.fortschrittsDialog());
    QVERIFY(!d.ergebnisGueltig);
    QVERIFY(d.abgebrochen);
    QVERIFY(d.temperaturProfile.isEmpty());
    QCOMPARE(zelle(m, 2, wgtAbwTemp::SpalteTemp2), QString());
    QVERIFY(seite.sliderZeit->isHidden());
    QCOMPARE(seite.labelZeit->text(), d.fehlerText);
    QVERIFY(GuiMeldungen::liste().isEmpty());   // ein Abbruch ist kein Fehler

    // Ganz gerechnet
    seite.pbStartCalc->click();
    QVERIFY(d.ergebnisGueltig);
    QVERIFY(!d.abgebrochen);
    const int n = d.temperaturProfile.size();
    QVERIFY(n > 2);
    QCOMPARE(seite.sliderZeit->maximum(), n - 1);
    QCOMPARE(seite.sliderZeit->value(), n - 1);
    QVERIFY(!seite.sliderZeit->isHidden());
    // Die letzte Rechenzeit liegt hoechstens einen Zeitschritt hinter 8 h.
    QVERIFY(d.profilZeiten.last() >= 8 * 3600.0 && d.profilZeiten.last() < 8 * 3600.0 + d.zeitSchritt);
    QCOMPARE(seite.labelZeit->text(), QStringLiteral("%1 s").arg(d.profilZeiten.last(), 0, 'f', 0));
    emit seite.sliderZeit->sliderMoved(0);
    QCOMPARE(seite.labelZeit->text(), QStringLiteral("0 s"));
    QVERIFY(!zelle(m, 2, wgtAbwTemp::SpalteTemp2).isEmpty());
}

void TstAnbauwandSeite::ohneDichteMeldungStattEndlosschleife()
{
    festerKatalog();
    AnbauWandDaten &d = Projekt::instanz()->anbauWand;
    quelle(d, {QStringLiteral("OhneDichte:50:104")});
    d.sollSek = 600.0;
    wgtAbwTemp seite;
    seite.showDaten();
    QVERIFY(!d.ergebnisGueltig);
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains(QStringLiteral("Dichte")));
    QCOMPARE(zelle(seite.schichtenModell(), 0, wgtAbwTemp::SpalteTemp1), QString());
}

// Querschnitt, lichte Weiten, Dauer in Minuten und das Temperaturprogramm
void TstAnbauwandSeite::formUndFelder()
{
    festerKatalog();
    AnbauWandDaten &d = Projekt::instanz()->anbauWand;
    quelle(d, {QStringLiteral("Schamotte:50:100")});
    d.Form = 3;
    d.d_i = 0.2;
    d.sollSek = 5430.0;
    d.quellProgramm = {qMakePair(30.0, 600.0), qMakePair(60.0, 450.0)};
    wgtAbwTemp seite;
    seite.show();
    seite.showDaten();
    QCOMPARE(seite.cbForm->currentText(), QStringLiteral("rechteckig"));
    QVERIFY(seite.csbAbm1->isVisible());
    QVERIFY(seite.csbAbm2->isVisible());
    QCOMPARE(seite.csbZeitPunkt->wert(), 90.5);   // Minuten, nicht abgeschnitten
    QCOMPARE(d.sollSek, 5430.0);
    QCOMPARE(seite.tableTemperaturen->item(1, 1)->text(), QStringLiteral("450"));

    // Eine Zeile ohne Temperatur wird geleert, die Phasen bleiben
    seite.tableTemperaturen->setItem(2, 0, new QTableWidgetItem(QStringLiteral("30")));
    seite.pbStartCalc->click();
    QCOMPARE(d.quellProgramm.size(), 2);
    QCOMPARE(d.quellProgramm.at(1), qMakePair(60.0, 450.0));
    QCOMPARE(seite.tableTemperaturen->item(2, 0)->text(), QString());

    seite.cbForm->setCurrentIndex(0);
    emit seite.cbForm->activated(0);
    QCOMPARE(d.Form, 0);
    QVERIFY(seite.csbAbm1->isHidden());
    seite.csbZeitPunkt->changeWert(1.5);
    QCOMPARE(d.sollSek, 90.0);
    seite.showDaten();
    QCOMPARE(seite.csbZeitPunkt->wert(), 1.5);
}

// Eine andere Form mit der Tastatur gewaehlt (erst currentIndexChanged,
// dann activated, wie bei der Maus): sie gilt, und ein Projekt ohne
// Anbauwand bekommt seine Anbauwand.
void TstAnbauwandSeite::andereFormGewaehlt()
{
    Projekt *p = Projekt::instanz();
    QCOMPARE(p->anbauWandVorhanden, 0);
    wgtAbwTemp seite;
    seite.show();
    seite.showDaten();
    QCOMPARE(seite.cbForm->currentIndex(), seite.cbForm->findData(p->anbauWand.Form));
    const int neu = seite.cbForm->currentIndex() + 1;
    QTest::keyClick(seite.cbForm, Qt::Key_Down);
    QCOMPARE(seite.cbForm->currentIndex(), neu);
    QCOMPARE(p->anbauWand.Form, seite.cbForm->itemData(neu).toInt());
    QCOMPARE(p->anbauWandVorhanden, 1);
    QVERIFY(p->alsText().contains(QStringLiteral("<AnbauWand>")));
}

// Die Seite zeigt die Schichten, mit denen sie rechnet: Daemmung und Wand
// aus der Datei stehen da (eingegeben werden sie hier nicht), eine leere
// Gruppe nicht.
void TstAnbauwandSeite::schichtenDerRechnungSichtbar()
{
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &fehler), qPrintable(fehler));
    {
        wgtAbwTemp seite;
        seite.show();
        seite.showDaten();
        QCOMPARE(seite.lblQuelleAufbau->text(), QStringLiteral("nicht definiert"));
        QVERIFY(seite.lblDaemmAufbau->isVisible() && seite.lblDaemmAufbauBez->isVisible());
        QCOMPARE(seite.lblDaemmAufbau->text(), QStringLiteral("80 mm Mineralfaser (allgemein)"));
        QVERIFY(seite.lblWandAufbau->isVisible() && seite.lblWandAufbauBez->isVisible());
        QCOMPARE(seite.lblWandAufbau->text(), QStringLiteral("115 mm Vollziegel"));
        // Eingegeben wird hier nur die Quelle
        QVERIFY(seite.pbSchichtenDaemmung->isHidden());
        QVERIFY(seite.pbSchichtenWand->isHidden());
        QCOMPARE(seite.schichtenModell()->rowCount(), 2);
    }
    p->anbauWand.DaemmSchichten.clear();
    wgtAbwTemp seite;
    seite.show();
    seite.showDaten();
    QVERIFY(seite.lblDaemmAufbau->isHidden());
    QVERIFY(seite.lblWandAufbau->isVisible());
}

// Ein Projekt, dessen Anbauwand noch nicht gerechnet ist, wird vor dem
// Ausdruck gerechnet; nach einer angehaltenen Rechnung gibt es keinen.
void TstAnbauwandSeite::ausdruckNurMitErgebnis()
{
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    QDir().mkpath(global->WAusdruckDir);
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &fehler));
    QVERIFY(!p->anbauWand.ergebnisGueltig);
    const double kVorher = p->anbauWand.kWert;

    // Erwartet: dieselbe Wand, direkt gerechnet
    AnbauWandDaten direkt = p->anbauWand;
    QCOMPARE(direkt.rechnenAusGruppen(), 1);
    const double tWand = direkt.maxWandTemperatur();
    QVERIFY(tWand > 30.0);

    QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
    QFile ausgabe(global->WAusdruckDir + QStringLiteral("/abwAusdruck.html"));
    QVERIFY(ausgabe.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ausgabe.readAll());
    // "Höchste Temperatur der Anbauwand" mit der Zahl der Rechnung
    const int stelle = text.indexOf(QStringLiteral("Höchste Temperatur der Anbauwand"));
    QVERIFY(stelle > 0);
    QVERIFY2(text.mid(stelle, 200).contains(zahlTextKomma(tWand, 1, 1)), qPrintable(text.mid(stelle, 200)));
    QVERIFY(!text.contains(QStringLiteral(">0,0<")));
    QVERIFY(Ausdruck::restPlatzhalter(text).isEmpty());
    QCOMPARE(p->anbauWand.kWert, kVorher);   // der Ausdruck aendert das Projekt nicht

    // Angehalten: kein Ausdruck, eine Meldung
    p->anbauWand.ergebnisGueltig = false;
    p->anbauWand.abgebrochen = true;
    p->anbauWand.fehlerText = QStringLiteral("Die Berechnung der Anbauwand wurde abgebrochen.");
    GuiMeldungen::liste().clear();
    QVERIFY(!Ausdruck::erzeugeAnbauwandausdruck(*p));
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains(QStringLiteral("abgebrochen")));
}

void TstAnbauwandSeite::zeigenAendertNichts_data()
{
    QTest::addColumn<QString>("pfad");
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    for (const QString &name : ordner.entryList({"*.zef"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

// Luftversorgung und Anbauwand im Hauptfenster zeigen: Text des Projekts und
// Aenderungskennung bleiben.
void TstAnbauwandSeite::zeigenAendertNichts()
{
    QFETCH(QString, pfad);
    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(pfad));
    const QString vorher = Projekt::instanz()->alsText();
    for (const char *name : {"vlbAction", "abwAction"}) {
        auto *a = fenster->findChild<QAction *>(QLatin1String(name));
        QVERIFY(a);
        if (!a->isEnabled() || !a->isVisible())
            continue;   // Luft-Abgas-System: keine Auswahl der Luftversorgung
        a->trigger();
        QVERIFY(a->isChecked());
    }
    QVERIFY(fenster->seite(QStringLiteral("wgtAbwTemp")));
    const QStringList a = vorher.split('\n'), b = Projekt::instanz()->alsText().split('\n');
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i)) {
            qWarning() << i << a.at(i) << b.at(i);
            break;
        }
    QCOMPARE(Projekt::instanz()->alsText(), vorher);
    QVERIFY(!fenster->istGeaendert());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

// Eingaben auf beiden Seiten, speichern, ein anderes Projekt, wieder oeffnen
void TstAnbauwandSeite::rundreiseSpeichernOeffnen()
{
    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
    fenster->findChild<QAction *>(QStringLiteral("vlbAction"))->trigger();
    auto *versorgung = qobject_cast<wgtLuftversorgung *>(fenster->seite(QStringLiteral("wgtLuftversorgung")));
    QVERIFY(versorgung);
    wgtLuftverbund *lv = versorgung->pWgtLuftverbund;
    LuftverbundModel *m = lv->raumModel();
    QVERIFY(m->setData(m->index(LuftverbundModel::ZeileVolumen, 0), 41.5));
    lv->pbAdd->click();
    QVERIFY(m->setData(m->index(LuftverbundModel::ZeileRaum, 1), QStringLiteral("Diele/Flur")));
    QVERIFY(m->setData(m->index(LuftverbundModel::ZeileVolumen, 1), 18.0));
    lv->cbBauweise->setCurrentIndex(5);
    emit lv->cbBauweise->activated(5);

    fenster->findChild<QAction *>(QStringLiteral("abwAction"))->trigger();
    auto *abw = qobject_cast<wgtAbwTemp *>(fenster->seite(QStringLiteral("wgtAbwTemp")));
    QVERIFY(abw);
    abw->csbT_i->changeWert(350.0);
    abw->csbZeitPunkt->changeWert(1.5);
    QVERIFY(Projekt::instanz()->anbauWandVorhanden);
    QVERIFY(fenster->istGeaendert());

    const QString datei = umgebung.pfad(QStringLiteral("rundreise.zef"));
    QString fehler;
    QVERIFY2(Projekt::instanz()->speichern(datei, &fehler), qPrintable(fehler));
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    fenster->fileNew();
    QVERIFY(fenster->oeffneProjekt(datei));

    // Nach dem Oeffnen sind die Seiten neu
    fenster->findChild<QAction *>(QStringLiteral("vlbAction"))->trigger();
    versorgung = qobject_cast<wgtLuftversorgung *>(fenster->seite(QStringLiteral("wgtLuftversorgung")));
    QVERIFY(versorgung);
    lv = versorgung->pWgtLuftverbund;
    m = lv->raumModel();
    QCOMPARE(m->columnCount(), 2);
    QCOMPARE(m->index(LuftverbundModel::ZeileRaum, 1).data().toString(), QStringLiteral("Diele/Flur"));
    QCOMPARE(m->index(LuftverbundModel::ZeileVolumen, 0).data().toString(), QStringLiteral("41,5"));
    QCOMPARE(lv->cbBauweise->currentIndex(), 5);
    QCOMPARE(lv->csbLuftwechsel->wert(), 0.3);
    fenster->findChild<QAction *>(QStringLiteral("abwAction"))->trigger();
    abw = qobject_cast<wgtAbwTemp *>(fenster->seite(QStringLiteral("wgtAbwTemp")));
    QVERIFY(abw);
    QCOMPARE(abw->csbT_i->wert(), 350.0);
    QCOMPARE(abw->csbZeitPunkt->wert(), 1.5);
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

void TstAnbauwandSeite::zweiteWeite_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("getippt");   // leer: nichts getippt
    QTest::addColumn<QString>("gedruckt");
    QTest::newRow("rechteckig") << 3 << "0,2" << "Form rechteckig, lichte Weite 0,3 m / 0,2 m";
    QTest::newRow("oval") << 4 << "0,185" << "Form oval, lichte Weite 0,3 m / 0,185 m";
    // Eine Datei ohne zweite Weite druckt wie bisher die erste zweimal
    QTest::newRow("aeltere Datei") << 3 << "" << "Form rechteckig, lichte Weite 0,3 m / 0,3 m";
}

// Die zweite lichte Weite einer rechteckigen oder ovalen Quelle, auf der
// Seite getippt, wird mit dem Fenster gespeichert, von der Pruefung der
// Datei gelesen und gedruckt; gerechnet wird wie vorher (sie rechnet nicht
// mit). Zeigen der Seite aendert nichts, auch nicht an einer aelteren Datei.
void TstAnbauwandSeite::zweiteWeite()
{
    QFETCH(int, form);
    QFETCH(QString, getippt);
    QFETCH(QString, gedruckt);
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    QDir().mkpath(global->WAusdruckDir);

    // Das Beispiel mit einer Quelle von 0,3 m, gespeichert wie bisher: ohne
    // zweite Weite
    bool ok = false;
    QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &ok);
    QVERIFY(ok);
    const QString ebene = QStringLiteral("\nd_i=0\nd_i2=0\nForm=0\n");
    QCOMPARE(text.count(ebene), 1);
    text.replace(ebene, QStringLiteral("\nd_i=0.3\nForm=%1\n").arg(form));
    const QString datei = umgebung.pfad(QStringLiteral("zweite_weite_%1.zef").arg(form));
    QVERIFY(schreibeTextDatei(datei, text));
    // Wie "zefrol -t": Ausgabe und Befunde der Pruefung
    const auto konsole = [](const QString &t, QStringList *befunde) {
        Projekt q;
        ProjektWaechter waechter(q);
        QString aus;
        konsolenRechnung(t, &aus);
        for (const wb::Befund &b : q.befunde())
            *befunde << b.pfad + QLatin1Char(' ') + b.schluessel + QStringLiteral(": ") + b.meldung;
        return aus;
    };
    QStringList befundeVorher;
    const QString konsoleVorher = konsole(text, &befundeVorher);
    QVERIFY(!konsoleVorher.isEmpty());

    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(datei));
    Projekt *p = Projekt::instanz();
    const QString geoeffnet = p->alsText();
    auto *abw = seiteUeberAktion<wgtAbwTemp>(fenster.data(), "abwAction", "wgtAbwTemp");
    QVERIFY(abw);
    QVERIFY(abw->csbAbm2->isVisible());
    QCOMPARE(abw->csbAbm2->wert(), 0.3);
    QCOMPARE(p->alsText(), geoeffnet);
    QVERIFY(!fenster->istGeaendert());
    const auto zahlen = [abw]() {
        QStringList z;
        const QStandardItemModel *m = abw->schichtenModell();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < wgtAbwTemp::anzahlSpalten; ++c)
                z << zelle(m, r, c);
        return z << abw->lblResultat->text();
    };
    const QStringList seiteVorher = zahlen();
    QVERIFY(seiteVorher.last().contains(QStringLiteral("°C")));

    if (!getippt.isEmpty()) {
        QApplication::setActiveWindow(fenster);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        combospinWgt *weite2 = abw->csbAbm2;
        weite2->textFeld()->setFocus(Qt::MouseFocusReason);
        weite2->textFeld()->selectAll();
        QTest::keyClick(weite2->textFeld(), Qt::Key_Backspace);
        QTest::keyClicks(weite2->textFeld(), getippt);
        QTest::keyClick(weite2->textFeld(), Qt::Key_Tab);
        QVERIFY(fenster->istGeaendert());
        QCOMPARE(zahlen(), seiteVorher);
    }
    const double erwartet = getippt.isEmpty() ? 0.3 : QString(getippt).replace(',', '.').toDouble();
    QCOMPARE(p->anbauWand.d_i2, erwartet);

    // Mit dem Fenster gespeichert, von der Pruefung gelesen und gerechnet
    QVERIFY(fenster->speichern());
    QVERIFY(!fenster->istGeaendert());
    const QString gespeichert = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    QVERIFY(gespeichert.contains(QStringLiteral("\nd_i2=%1\n").arg(erwartet)));
    QStringList befundeNachher;
    QCOMPARE(konsole(gespeichert, &befundeNachher), konsoleVorher);
    QCOMPARE(befundeNachher, befundeVorher);
    {
        Projekt q;
        ProjektWaechter waechter(q);
        q.lesenText(gespeichert);
        QCOMPARE(q.anbauWand.d_i2, erwartet);
        QCOMPARE(q.anbauWand.d_i, 0.3);
    }

    // Der Ausdruck der Anbauwand nennt beide Weiten
    QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
    QTextDocument wand;
    wand.setHtml(utf8Datei(global->WAusdruckDir + QStringLiteral("/abwAusdruck.html")));
    QVERIFY2(wand.toPlainText().contains(gedruckt), qPrintable(wand.toPlainText()));

    // Noch einmal gezeigt: dieselben Zahlen, nichts geaendert
    QVERIFY(seiteUeberAktion<wgtLuftversorgung>(fenster.data(), "vlbAction", "wgtLuftversorgung"));
    QCOMPARE(seiteUeberAktion<wgtAbwTemp>(fenster.data(), "abwAction", "wgtAbwTemp"), abw);
    QCOMPARE(abw->csbAbm2->wert(), erwartet);
    QCOMPARE(zahlen(), seiteVorher);
    QCOMPARE(p->alsText(), gespeichert);
    QVERIFY(!fenster->istGeaendert());
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

namespace {
// Die Druckvorschau ueber das Druckmenue des Hauptfensters; nullptr, wenn
// das Menue sie nicht anbietet.
ppvMainWindow *vorschauUeberMenue(mwwZefrol *fenster)
{
    emit fenster->ui.filePrintAction->hovered();
    QMenu *menue = fenster->ui.filePrintAction->menu();
    if (!menue)
        return nullptr;
    for (QAction *a : menue->actions())
        if (a->text() == QStringLiteral("Druckvorschau anzeigen"))
            a->trigger();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<ppvMainWindow *>(w))
            if (v->isVisible())
                return v;
    return nullptr;
}
} // namespace

// Der Ausdruck "Anbauwand" steht in der Vorschau, sobald das Projekt eine
// Anbauwand hat, ohne dass ihre Seite gezeigt wurde; auch in einem Projekt,
// das sonst nichts druckbar hat.
void TstAnbauwandSeite::ausdruckOhneSeiteAngeboten()
{
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    QDir().mkpath(global->WAusdruckDir);
    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
    QPointer<ppvMainWindow> vorschau = vorschauUeberMenue(fenster);
    QVERIFY(vorschau);
    QVERIFY(vorschau->actionAnbauwand->isVisible());
    QVERIFY(!fenster->seite(QStringLiteral("wgtAbwTemp")));
    delete vorschau;

    // Ein neues Projekt ohne Feuerstaette: nichts druckbar, keine Anbauwand
    fenster->fileNew();
    QVERIFY(!vorschauUeberMenue(fenster));
    // Eine Eingabe auf der Seite macht die Anbauwand zum Teil des Projekts.
    fenster->findChild<QAction *>(QStringLiteral("abwAction"))->trigger();
    auto *abw = qobject_cast<wgtAbwTemp *>(fenster->seite(QStringLiteral("wgtAbwTemp")));
    QVERIFY(abw);
    abw->csbT_i->changeWert(350.0);
    vorschau = vorschauUeberMenue(fenster);
    QVERIFY(vorschau);
    QVERIFY(vorschau->actionAnbauwand->isVisible());
    QVERIFY(vorschau->actionAnbauwand->isChecked());
    delete vorschau;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

void TstAnbauwandSeite::einUrteil_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("haken");        // Navigator: Luftversorgung und Ergebnis
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("vergleich");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("wandbericht");
    QTest::addColumn<QString>("kreuz");        // Ergebnisseite: was das Kreuz setzt
    // Das Beispiel: 80 mm Mineralfaser vor 115 mm Vollziegel, die Wand 71,5 °C
    QTest::newRow("erfuellt") << "beispiel" << 1 << "erfüllt" << "71,5 °C ≤ 85,0 °C"
                              << "Temperatur der Anbauwand erfüllt: 71,5 °C ≤ 85,0 °C"
                              << "Die Temperaturen der Anbauwand sind zulässig!" << "";
    // 40 statt 80 mm Mineralfaser: die Wand 101,9 °C warm
    QTest::newRow("zu warm") << "zuWarm" << 0 << "NICHT zulässig" << "101,9 °C > 85,0 °C"
                             << "Temperatur der Anbauwand NICHT zulässig: 101,9 °C > 85,0 °C (höchste Temperatur "
                                "der Anbauwand gegen die zulässige)"
                             << "Teile der Anbauwand sind wärmer als zulässig! (101,9 °C > 85,0 °C)"
                             << "Druck- und Temperaturbedingungen sind erfüllt; das Kreuz bei „Ergebnis“ im Navigator "
                                "setzt: Temperatur der Anbauwand NICHT zulässig.";
    // Dieselben Schichten, keine als Anbauwand angegeben (alle als Quelle)
    QTest::newRow("ohne Wandschicht") << "ohneWand" << 0 << "nicht nachgewiesen" << "–"
                                      << "Temperatur der Anbauwand nicht nachgewiesen: keine Schicht ist als "
                                         "Anbauwand angegeben"
                                      << "Keine Schicht ist als Anbauwand angegeben"
                                      << "Druck- und Temperaturbedingungen sind erfüllt; das Kreuz bei „Ergebnis“ im "
                                         "Navigator setzt: Temperatur der Anbauwand nicht nachgewiesen.";
}

// Die Anbauwand hat ein Urteil: Navigator, Ergebnisseite, ihre Seite, Kurz-
// und Langausdruck, ihr eigener Ausdruck und die Nachweise der Erklaerung
// sagen dasselbe, gleich welche Seite zuerst gezeigt wird. Zeigen aendert
// nichts.
void TstAnbauwandSeite::einUrteil()
{
    QFETCH(QString, fall);
    QFETCH(int, haken);
    QFETCH(QString, wort);
    QFETCH(QString, vergleich);
    QFETCH(QString, satz);
    QFETCH(QString, wandbericht);
    QFETCH(QString, kreuz);
    global->WAusdruckDir = umgebung.pfad("ausgabe");
    global->RAusdruckVorlagenDir = programmDaten("ausdruck");
    QDir().mkpath(global->WAusdruckDir);

    // Die Datei des Falls aus dem Beispiel
    Projekt *p = Projekt::instanz();
    QString fehler;
    QVERIFY2(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &fehler), qPrintable(fehler));
    AnbauWandDaten &d = p->anbauWand;
    QCOMPARE(d.DaemmSchichten.size(), 1);
    QCOMPARE(d.WandSchichten.size(), 1);
    if (fall == QLatin1String("zuWarm")) {
        d.DaemmSchichten[0].Dicke = 40.0;
    } else if (fall == QLatin1String("ohneWand")) {
        d.QuellSchichten = d.DaemmSchichten + d.WandSchichten;
        d.DaemmSchichten.clear();
        d.WandSchichten.clear();
    }
    const QString datei = umgebung.pfad(QStringLiteral("anbauwand_%1.zef").arg(fall));
    QVERIFY2(p->speichern(datei, &fehler), qPrintable(fehler));

    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(datei));
    const QString vorher = p->alsText();
    wgtZefrolNavigator *nav = fenster->navigator();
    QCOMPARE(nav->knopf(6)->status, haken);
    QCOMPARE(nav->knopf(5)->status, haken);

    // Die Nachweise der Erklaerung
    const QStringList fehlend = Nachweise::fehlende(*p);
    QCOMPARE(fehlend.contains(satz), !haken);
    QVERIFY2(haken || fehlend.filter(QStringLiteral("Anbauwand")).size() == 1, qPrintable(fehlend.join('\n')));

    // Ergebnisseite: Wert, Wort und, wo sie nicht erfuellt ist, der Satz
    auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
    QVERIFY(erg);
    QVERIFY(erg->tlTWand1->isVisible());
    QCOMPARE(erg->tlTWand1->text(), wort);
    QCOMPARE(erg->tlTWand->text(), haken || fall == QLatin1String("zuWarm") ? vergleich.section(QStringLiteral(" °C"), 0, 0)
                                                                        : QStringLiteral("--"));
    QCOMPARE(erg->tlAnbauwandHinweis->isVisible(), !haken);
    if (!haken)
        QCOMPARE(erg->tlAnbauwandHinweis->text(), satz);
    // und oben, dass das Kreuz bei "Ergebnis" von der Anbauwand kommt
    QCoreApplication::processEvents();
    QCOMPARE(erg->tlKreuzHinweis->isVisible(), !haken);
    QCOMPARE(erg->tlKreuzHinweis->text(), kreuz);

    // Die Luftversorgung sagt es auch, mit dem Satz der Anbauwand
    auto *versorgung = seiteUeberAktion<wgtLuftversorgung>(fenster.data(), "vlbAction", "wgtLuftversorgung");
    QVERIFY(versorgung);
    QCoreApplication::processEvents();
    QCOMPARE(versorgung->lblKreuzHinweis->isVisible(), !haken);
    if (!haken)
        QCOMPARE(versorgung->lblKreuzHinweis->text(),
                 QStringLiteral("Das Kreuz bei „Luftversorgung“ im Navigator setzt die Seite „Temperatur an einer "
                                "Anbauwand“:\n") + satz);

    // Die Seite der Anbauwand sagt dasselbe und zeigt, was sie beurteilt
    auto *abw = seiteUeberAktion<wgtAbwTemp>(fenster.data(), "abwAction", "wgtAbwTemp");
    QVERIFY(abw);
    QVERIFY(abw->gbWand->isVisible());
    QCOMPARE(abw->lblResultat->text(), satz);
    QVERIFY(abw->lblWandHinweis->isVisible());
    QVERIFY(abw->lblWandHinweis->text().contains(QStringLiteral("Spalte „Anbauwand“")));
    QCOMPARE(nav->knopf(6)->status, haken);
    QCOMPARE(nav->knopf(5)->status, haken);

    // Kurz- und Langausdruck: eine Zeile der Ergebnistabelle, wie gelesen
    for (int art : {int(Ausdruck::Kurz), int(Ausdruck::Lang)}) {
        QVERIFY(Ausdruck::erzeuge(*p, art));
        QTextDocument dok;
        dok.setHtml(utf8Datei(global->WAusdruckDir + QLatin1Char('/')
                              + (art == Ausdruck::Kurz ? global->ausgabeKurz : global->ausgabeDetail)));
        const QString text = dok.toPlainText().replace(QChar(QChar::Nbsp), QLatin1Char(' ')).simplified();
        const QString zeile = haken || fall == QLatin1String("zuWarm")
                                  ? QStringLiteral("Temperatur der Anbauwand TWand ≤ Tzul %1 %2").arg(vergleich, wort)
                                  : QStringLiteral("Temperatur der Anbauwand: keine Schicht ist als Anbauwand "
                                                   "angegeben – %1").arg(wort);
        QVERIFY2(text.contains(zeile), qPrintable(zeile + QStringLiteral("\n") + text.mid(text.indexOf("Ergebnis der Bemessung"), 900)));
    }
    // Der Ausdruck der Anbauwand
    QVERIFY(Ausdruck::erzeugeAnbauwandausdruck(*p));
    QTextDocument wand;
    wand.setHtml(utf8Datei(global->WAusdruckDir + QStringLiteral("/abwAusdruck.html")));
    QVERIFY2(wand.toPlainText().contains(wandbericht), qPrintable(wand.toPlainText()));

    QCOMPARE(p->alsText(), vorher);
    QVERIFY(!fenster->istGeaendert());
    delete fenster;
}

// Die erste mitgelieferte Vorgabe des Aufbaus sagt, welche Schicht die
// Anbauwand ist: uebernommen gibt sie ein Urteil mit Temperatur, wie es
// auch die Nachweise nennen.
void TstAnbauwandSeite::vorgabeGibtUrteil()
{
    // Die Vorgaben der Installation im Ordner des Benutzers
    const QString vorgabe = QStringLiteral("vorgabe_FRAnbauwand.ini");
    QFile::remove(global->WIniDir + QLatin1Char('/') + vorgabe);
    QVERIFY(QFile::copy(programmDaten("ini/") + vorgabe, global->WIniDir + QLatin1Char('/') + vorgabe));
    Projekt *p = Projekt::instanz();
    wgtAbwTemp seite;
    seite.show();
    seite.showDaten();
    QVERIFY2(seite.lblResultat->text().startsWith(QStringLiteral("Temperatur der Anbauwand nicht nachgewiesen: ")),
             qPrintable(seite.lblResultat->text()));
    int uebernommen = 0;
    QTimer zu;
    connect(&zu, &QTimer::timeout, &seite, [&uebernommen]() {
        auto *dlg = qobject_cast<AufbauDlg *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        dlg->listViewVorgabe->setCurrentIndex(dlg->vorgaben()->index(0, 0));
        dlg->pbVorgabeUebernehmen->click();
        dlg->pbOk->click();
        ++uebernommen;
    });
    zu.start(10);
    seite.pbSchichtenQuelle->click();
    zu.stop();
    QCOMPARE(uebernommen, 1);
    QCOMPARE(p->anbauWandVorhanden, 1);
    QCOMPARE(p->anbauWand.WandSchichten.size(), 1);
    QCOMPARE(p->anbauWand.WandSchichten.first().Bezeichnung, QStringLiteral("Vollziegel"));
    QCOMPARE(p->anbauWand.QuellSchichten.size(), 2);
    QCOMPARE(seite.lblWandAufbau->text(), QStringLiteral("115 mm Vollziegel"));
    // In der Tabelle ist die Wand angekreuzt
    const QStandardItemModel *m = seite.schichtenModell();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->item(2, wgtAbwTemp::SpalteBereich)->checkState(), Qt::Checked);
    QCOMPARE(m->item(1, wgtAbwTemp::SpalteBereich)->checkState(), Qt::Unchecked);
    const AnbauWandUrteil u = p->anbauWand.urteil();
    QVERIFY(u.art != AnbauWandUrteil::NichtNachgewiesen);
    QVERIFY(u.tWand > p->anbauWand.T_a);
    QCOMPARE(seite.lblResultat->text(), u.satz());
    QVERIFY(seite.lblResultat->text().contains(zahlTextKomma(u.tWand, 1, 1) + QStringLiteral(" °C")));
    const QStringList fehlend = Nachweise::fehlende(*p);
    QCOMPARE(fehlend.contains(u.satz()), !u.erfuellt());
}

namespace {

// Ein Zahlenfeld wie der Anwender: hineinklicken, alles loeschen, tippen,
// mit Tab verlassen
void tippen(combospinWgt *feld, const QString &text)
{
    feld->textFeld()->setFocus(Qt::MouseFocusReason);
    feld->textFeld()->selectAll();
    QTest::keyClick(feld->textFeld(), Qt::Key_Backspace);
    QTest::keyClicks(feld->textFeld(), text);
    QTest::keyClick(feld->textFeld(), Qt::Key_Tab);
}

// Das Feld des Datensatzes, das ein Feld der Seite zeigt
double AnbauWandDaten::*feldDerSeite(const QString &feld)
{
    if (feld == QLatin1String("csbT_a"))
        return &AnbauWandDaten::T_a;
    if (feld == QLatin1String("csbAlpha_i"))
        return &AnbauWandDaten::alpha_i;
    if (feld == QLatin1String("csbAlpha_a"))
        return &AnbauWandDaten::alpha_a;
    return &AnbauWandDaten::T_grenz;
}

// Der Schluessel, unter dem die Datei den Wert eines Felds nennt
QString schluesselDesFelds(const QString &feld)
{
    if (feld == QLatin1String("csbGrenzTemp"))
        return QStringLiteral("T_grenz");
    return feld == QLatin1String("csbT_a") ? QStringLiteral("T_a") : feld.mid(3).toLower();
}

// Eine Kopie eines Beispiels; "kachelofen_mit_wand": der Kachelofen aus
// Mauerwerk mit der Anbauwand des Warmluftofens (80 mm Mineralfaser vor
// 115 mm Vollziegel)
QString beispielKopie(const QString &beispiel, const QString &ziel)
{
    bool ok = false;
    const QString alles = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &ok);
    if (!ok)
        return QString();
    QString text = alles;
    if (beispiel == QLatin1String("kachelofen_mit_wand")) {
        text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_mauerwerk.zef"), &ok);
        const int von = alles.indexOf(QStringLiteral("<AnbauWand>"));
        const int bis = alles.indexOf(QStringLiteral("</AnbauWand>"));
        if (!ok || von < 0 || bis < von || text.contains(QStringLiteral("<AnbauWand>")))
            return QString();
        text += alles.mid(von, bis - von) + QStringLiteral("</AnbauWand>\n");
    }
    return schreibeTextDatei(ziel, text) ? ziel : QString();
}

// Die gespeicherte Datei: sie enthaelt die Zeile, die Pruefung der Datei
// findet an der Anbauwand nichts, und pruefen sieht das Projekt, wie es sie
// liest (ein Fehlschlag darin gilt fuer den Test)
void gespeichertGelesen(const QString &datei, const QString &zeile, const std::function<void(const Projekt &)> &pruefen)
{
    bool ok = false;
    const QString gespeichert = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    QVERIFY2(gespeichert.contains(zeile),
             qPrintable(gespeichert.mid(gespeichert.indexOf(QStringLiteral("<AnbauWand>")), 300)));
    Projekt q;
    ProjektWaechter waechter(q);
    q.lesenText(gespeichert);
    for (const wb::Befund &b : q.befunde())
        QVERIFY2(!b.pfad.contains(QStringLiteral("AnbauWand")), qPrintable(b.schluessel + QStringLiteral(": ") + b.meldung));
    pruefen(q);
}

} // namespace

void TstAnbauwandSeite::felderInsProjekt_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("sofort");      // "Sofort nachrechnen"
    QTest::addColumn<QString>("wort");
    // Die Wand des Beispiels ist bei 300 °C innen, 20 °C aussen, 12 und
    // 8 W/(m² K) 71,5 °C warm. Ihr Anteil an der Temperaturdifferenz:
    // (71,5 - 20) / 280 = 0,18; mit den Widerstaenden 1/12 innen, 1/8
    // aussen und 0,14 m² K/W Ziegel stecken etwa 1,1 m² K/W in der Daemmung.
    // Daraus ueberschlagen (die Zahlen selbst rechnet der Datensatz ohne die
    // Seite nach):
    const QString ja = QStringLiteral("erfüllt"), nein = QStringLiteral("NICHT zulässig");
    const QString w = QStringLiteral("warmluftofen_alles"), k = QStringLiteral("kachelofen_mit_wand");
    // Grenze: die Wand bleibt 71,5 °C warm
    QTest::newRow("Grenze 60 getippt") << w << "csbGrenzTemp" << "60" << 60.0 << false << nein;
    QTest::newRow("Grenze 0") << w << "csbGrenzTemp" << "0" << 0.0 << true << nein;
    QTest::newRow("Grenze 1000") << w << "csbGrenzTemp" << "1000" << 1000.0 << true << ja;
    // aussen 45 °C: 45 + 255 * 0,18 = 92 °C
    QTest::newRow("T_a 45 getippt") << w << "csbT_a" << "45" << 45.0 << false << nein;
    QTest::newRow("T_a -60") << w << "csbT_a" << "-60" << -60.0 << true << ja;
    QTest::newRow("T_a 1000") << w << "csbT_a" << "1000" << 1000.0 << true << nein;
    // innen 0,1 W/(m² K): 10 m² K/W vor der Daemmung, die Wand kaum warm
    QTest::newRow("alpha_i 5 getippt") << w << "csbAlpha_i" << "5" << 5.0 << false << ja;
    QTest::newRow("alpha_i 0,1") << w << "csbAlpha_i" << "0,1" << 0.1 << true << ja;
    QTest::newRow("alpha_i 1000") << w << "csbAlpha_i" << "1000" << 1000.0 << true << ja;
    // aussen 3 W/(m² K): (0,14 + 0,33) / 1,65 = 0,29, also 20 + 280 * 0,29 = 100 °C
    QTest::newRow("alpha_a 3 getippt") << w << "csbAlpha_a" << "3" << 3.0 << false << nein;
    QTest::newRow("alpha_a 0,1") << w << "csbAlpha_a" << "0,1" << 0.1 << true << nein;
    QTest::newRow("alpha_a 1000") << w << "csbAlpha_a" << "1000" << 1000.0 << true << ja;
    // Dieselbe Wand in einem anderen Projekt
    QTest::newRow("Kachelofen Grenze 60") << k << "csbGrenzTemp" << "60" << 60.0 << true << nein;
    QTest::newRow("Kachelofen T_a 45") << k << "csbT_a" << "45" << 45.0 << true << nein;
    QTest::newRow("Kachelofen alpha_i 0,1") << k << "csbAlpha_i" << "0,1" << 0.1 << false << ja;
    QTest::newRow("Kachelofen alpha_a 3") << k << "csbAlpha_a" << "3" << 3.0 << false << nein;
}

// Jedes Feld der Seite kommt, wenn es geaendert wird, ins Projekt: die
// Aenderungskennung steht, Navigator und Ergebnisseite urteilen mit dem
// neuen Wert, die Seite sagt das neue Urteil oder dass sie noch nicht
// nachgerechnet hat, gespeichert liest die Pruefung der Datei den Wert ohne
// Befund, und gerechnet urteilt sie wie der Datensatz mit diesem Wert.
void TstAnbauwandSeite::felderInsProjekt()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(double, wert);
    QFETCH(bool, sofort);
    QFETCH(QString, wort);
    const QString datei = beispielKopie(beispiel, umgebung.pfad(QStringLiteral("felder_%1.zef").arg(beispiel)));
    QVERIFY(!datei.isEmpty());
    double AnbauWandDaten::*glied = feldDerSeite(feld);

    // Erwartet: der Datensatz der Datei mit dem neuen Wert, ohne Seite gerechnet
    AnbauWandUrteil erwartet;
    {
        bool gelesen = false;
        const QString kopie = leseTextDatei(datei, &gelesen);
        QVERIFY(gelesen);
        Projekt q;
        ProjektWaechter waechter(q);
        q.lesenText(kopie);
        QVERIFY(q.anbauWandVorhanden);
        QVERIFY(q.anbauWand.*glied != wert);
        AnbauWandDaten direkt = q.anbauWand;
        direkt.*glied = wert;
        QCOMPARE(direkt.rechnenAusGruppen(), 1);
        erwartet = direkt.urteil();
    }
    QCOMPARE(erwartet.wort(), wort);

    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(datei));
    Projekt *p = Projekt::instanz();
    wgtZefrolNavigator *nav = fenster->navigator();
    const int luftVorher = nav->knopf(6)->status;
    const int ergebnisVorher = nav->knopf(5)->status;
    auto *abw = seiteUeberAktion<wgtAbwTemp>(fenster.data(), "abwAction", "wgtAbwTemp");
    QVERIFY(abw);
    QVERIFY(abw->lblResultat->text().startsWith(QStringLiteral("Temperatur der Anbauwand erfüllt: 71,5 °C")));
    QVERIFY(!fenster->istGeaendert());
    if (!sofort)
        QTest::mouseClick(abw->chkRecalc, Qt::LeftButton, {}, QPoint(4, abw->chkRecalc->height() / 2));
    QCOMPARE(abw->chkRecalc->isChecked(), sofort);
    QCOMPARE(abw->pbStartCalc->isHidden(), sofort);
    QApplication::setActiveWindow(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    auto *eingabe = abw->findChild<combospinWgt *>(feld);
    QVERIFY(eingabe && eingabe->isVisible());
    tippen(eingabe, getippt);
    QCOMPARE(eingabe->wert(), wert);
    QVERIFY(!eingabe->istMarkiert());

    // Im Projekt, und die Seite sagt, was gilt: die neue Grenze gleich, die
    // anderen Felder nach der Rechnung oder, ohne sie, dass sie fehlt
    QCOMPARE(p->anbauWand.*glied, wert);
    QVERIFY(fenster->istGeaendert());
    if (sofort || feld == QLatin1String("csbGrenzTemp")) {
        QCOMPARE(abw->lblResultat->text(), erwartet.satz());
    } else {
        QCOMPARE(abw->lblResultat->text(),
                 QStringLiteral("Temperatur der Anbauwand nicht nachgewiesen: sie ist für diese Angaben nicht "
                                "berechnet"));
        QVERIFY(abw->labelZeit->isVisible());
        QVERIFY(abw->labelZeit->text().contains(QStringLiteral("noch nicht neu berechnet")));
        QCOMPARE(zelle(abw->schichtenModell(), 1, wgtAbwTemp::SpalteTemp1), QString());
    }
    // Der Navigator urteilt mit dem neuen Wert, nie mit dem alten Ergebnis
    const int haken = erwartet.erfuellt() ? 1 : 0;
    QTRY_COMPARE(nav->knopf(6)->status, haken ? luftVorher : 0);
    QCOMPARE(nav->knopf(5)->status, haken ? ergebnisVorher : 0);
    auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
    QVERIFY(erg);
    QCOMPARE(erg->tlTWand1->text(), wort);
    QCOMPARE(erg->tlTWand->text(), zahlTextKomma(erwartet.tWand, 1, 1));
    QCOMPARE(erg->tlTWandExp->text(), QStringLiteral("(höchste, zulässig %1 °C)").arg(zahlTextKomma(erwartet.tGrenz, 1, 1)));

    // Gespeichert, von der Pruefung der Datei gelesen und gerechnet
    QVERIFY(fenster->speichern());
    QVERIFY(!fenster->istGeaendert());
    gespeichertGelesen(datei, QStringLiteral("\n%1=%2\n").arg(schluesselDesFelds(feld), Schluessel::zahlText(wert)),
                       [&](const Projekt &q) {
                           QCOMPARE(q.anbauWand.*glied, wert);
                           QCOMPARE(q.anbauWand.urteilGerechnet().satz(), erwartet.satz());
                       });
    if (QTest::currentTestFailed())
        return;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

void TstAnbauwandSeite::dauerAmEndeDesBereichs_data()
{
    QTest::addColumn<QString>("getippt");      // "auf": ein Schritt nach oben von 166666 min
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<QString>("gezeigt");
    // Die Datei nimmt 0 bis 10 000 000 s mit sechs gueltigen Stellen, das
    // Feld zeigt Minuten mit zwei Nachkommastellen (die Grenze: 166 666,67
    // min). 1,67 * 60 = 100,2 s; 20 000,51 * 60 = 1 200 030,6 s, in der
    // Datei 1,20003e+06 s = 20 000,5 min; 166 666,66 * 60 = 9 999 999,6 s,
    // in der Datei 1e+07 s.
    QTest::newRow("1,67 min") << "1,67" << 100.2 << "1,67";
    QTest::newRow("90,5 min") << "90,5" << 5430.0 << "90,5";
    QTest::newRow("sechs Stellen der Datei") << "20000,51" << 1200030.0 << "20000,5";
    QTest::newRow("knapp unter der Grenze") << "166666,66" << 10000000.0 << "166666,67";
    // Das Feld ersetzt den Wert durch seine Grenze und sagt es
    QTest::newRow("ueber der Grenze") << "166666,67" << 10000000.0 << "max 166667";
    QTest::newRow("Schritt ueber die Grenze") << "auf" << 10000000.0 << "166666,67";
    QTest::newRow("0 min") << "0" << 0.0 << "0";
    QTest::newRow("unter 0") << "-5" << 0.0 << "min  0";
}

// Die Dauer steht in Minuten auf der Seite und in Sekunden im Projekt:
// getippt kommt sie ohne Reste der Umrechnung ins Projekt, am Ende des
// Bereichs nie darueber hinaus; die Datei liest die Pruefung ohne Befund,
// und die Seite zeigt wieder dieselben Minuten.
void TstAnbauwandSeite::dauerAmEndeDesBereichs()
{
    QFETCH(QString, getippt);
    QFETCH(double, sekunden);
    QFETCH(QString, gezeigt);
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
    QCOMPARE(p->anbauWand.sollSek, 0.0);
    wgtAbwTemp seite;
    seite.show();
    QApplication::setActiveWindow(&seite);
    QVERIFY(QTest::qWaitForWindowActive(&seite));
    seite.showDaten();
    // Ohne Sofort-Rechnung: eine Dauer von 115 Tagen rechnet lange
    seite.chkRecalc->setChecked(false);
    combospinWgt *dauer = seite.csbZeitPunkt;
    if (getippt == QLatin1String("auf")) {
        tippen(dauer, QStringLiteral("166666"));
        QCOMPARE(p->anbauWand.sollSek, 166666.0 * 60.0);
        dauer->textFeld()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(dauer->textFeld(), Qt::Key_Up);
        QTRY_VERIFY(p->anbauWand.sollSek != 166666.0 * 60.0);
    } else {
        tippen(dauer, getippt);
    }
    QCOMPARE(p->anbauWand.sollSek, sekunden);
    QCOMPARE(dauer->textFeld()->text(), gezeigt);
    QCOMPARE(p->anbauWandVorhanden, 1);

    const QString datei = umgebung.pfad(QStringLiteral("dauer.zef"));
    QString fehler;
    QVERIFY2(p->speichern(datei, &fehler), qPrintable(fehler));
    gespeichertGelesen(datei, QStringLiteral("\nsollSek=%1\n").arg(Schluessel::zahlText(sekunden)),
                       [&](const Projekt &q) { QCOMPARE(q.anbauWand.sollSek, sekunden); });
    if (QTest::currentTestFailed())
        return;
    // Wieder geoeffnet und gezeigt: dieselben Minuten, das Projekt bleibt
    QVERIFY(p->oeffnen(datei, &fehler));
    const QString geoeffnet = p->alsText();
    wgtAbwTemp wieder;
    wieder.chkRecalc->setChecked(false);
    wieder.showDaten();
    QCOMPARE(wieder.csbZeitPunkt->wert() * 60.0, sekunden);
    QCOMPARE(p->alsText(), geoeffnet);
}

void TstAnbauwandSeite::zweiteWeiteBleibt_data()
{
    QTest::addColumn<bool>("sofort");
    QTest::addColumn<QString>("feld");
    QTest::newRow("sofort, Aussentemperatur") << true << "csbT_a";
    QTest::newRow("sofort, lichte Weite 1") << true << "csbAbm1";
    QTest::newRow("Berechnen, Waermeuebergang aussen") << false << "csbAlpha_a";
    QTest::newRow("Berechnen, Grenze") << false << "csbGrenzTemp";
}

// Die zweite lichte Weite getippt, dann ein anderes Feld der Seite
// geaendert (und gerechnet): die zweite Weite bleibt im Feld, im Projekt
// und in der Datei.
void TstAnbauwandSeite::zweiteWeiteBleibt()
{
    QFETCH(bool, sofort);
    QFETCH(QString, feld);
    bool ok = false;
    QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"), &ok);
    QVERIFY(ok);
    const QString ebene = QStringLiteral("\nd_i=0\nd_i2=0\nForm=0\n");
    QCOMPARE(text.count(ebene), 1);
    text.replace(ebene, QStringLiteral("\nd_i=0.3\nd_i2=0.3\nForm=3\n"));
    const QString datei = umgebung.pfad(QStringLiteral("zweite_weite_bleibt.zef"));
    QVERIFY(schreibeTextDatei(datei, text));

    QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
    fenster->show();
    QVERIFY(fenster->oeffneProjekt(datei));
    Projekt *p = Projekt::instanz();
    auto *abw = seiteUeberAktion<wgtAbwTemp>(fenster.data(), "abwAction", "wgtAbwTemp");
    QVERIFY(abw);
    abw->chkRecalc->setChecked(sofort);
    QApplication::setActiveWindow(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    tippen(abw->csbAbm2, QStringLiteral("0,2"));
    QCOMPARE(p->anbauWand.d_i2, 0.2);
    auto *anderes = abw->findChild<combospinWgt *>(feld);
    QVERIFY(anderes);
    tippen(anderes, QStringLiteral("0,25"));
    if (!sofort)
        abw->pbStartCalc->click();
    QVERIFY(p->anbauWand.ergebnisGueltig);
    QCOMPARE(abw->csbAbm2->wert(), 0.2);
    QCOMPARE(p->anbauWand.d_i2, 0.2);
    QCOMPARE(p->anbauWand.d_i, feld == QLatin1String("csbAbm1") ? 0.25 : 0.3);
    QVERIFY(fenster->speichern());
    const QString gespeichert = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    QVERIFY(gespeichert.contains(QStringLiteral("\nd_i2=0.2\n")));
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    fenster->fileNew();
    QVERIFY(fenster->oeffneProjekt(datei));
    abw = seiteUeberAktion<wgtAbwTemp>(fenster.data(), "abwAction", "wgtAbwTemp");
    QVERIFY(abw);
    QCOMPARE(abw->csbAbm2->wert(), 0.2);
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
}

// Das Temperaturprogramm, in die Tabelle getippt, kommt ohne "Berechnen"
// ins Projekt und in die Datei; eine halb ausgefuellte Zeile bleibt stehen
// (die Seite rechnet dann noch nicht und sagt es), ganz rechnet sie sofort.
void TstAnbauwandSeite::programmInsProjekt()
{
    Projekt *p = Projekt::instanz();
    QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
    QVERIFY(p->anbauWand.quellProgramm.isEmpty());
    wgtAbwTemp seite;
    seite.show();
    QApplication::setActiveWindow(&seite);
    QVERIFY(QTest::qWaitForWindowActive(&seite));
    seite.showDaten();
    QVERIFY(seite.chkRecalc->isChecked());
    QTableWidget *t = seite.tableTemperaturen;
    // F2 oeffnet den Editor der Zelle, Tab uebernimmt und geht weiter
    const auto zelleTippen = [t](const QString &text) {
        QCoreApplication::processEvents();
        QTest::keyClick(t, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    t->setFocus(Qt::MouseFocusReason);
    t->setCurrentCell(0, 0);
    zelleTippen(QStringLiteral("30"));   // die Zeit, dann weiter zur Temperatur
    QVERIFY(t->item(0, 0));
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("30"));
    QVERIFY(p->anbauWand.quellProgramm.isEmpty());
    QVERIFY(!p->anbauWand.ergebnisGueltig);
    QVERIFY(seite.labelZeit->text().contains(QStringLiteral("noch nicht neu berechnet")));
    QCOMPARE(t->currentColumn(), 1);
    zelleTippen(QStringLiteral("450"));
    QCOMPARE(p->anbauWand.quellProgramm, (QList<AnbauWandDaten::ProgrammSchritt>{qMakePair(30.0, 450.0)}));
    QVERIFY(p->anbauWand.ergebnisGueltig);   // sofort nachgerechnet
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("30"));

    const QString datei = umgebung.pfad(QStringLiteral("programm.zef"));
    QString fehler;
    QVERIFY2(p->speichern(datei, &fehler), qPrintable(fehler));
    bool ok = false;
    const QString gespeichert = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    Projekt q;
    ProjektWaechter waechter(q);
    q.lesenText(gespeichert);
    for (const wb::Befund &b : q.befunde())
        QVERIFY2(!b.pfad.contains(QStringLiteral("AnbauWand")), qPrintable(b.schluessel + QStringLiteral(": ") + b.meldung));
    QCOMPARE(q.anbauWand.quellProgramm, (QList<AnbauWandDaten::ProgrammSchritt>{qMakePair(30.0, 450.0)}));
}

QTEST_MAIN(TstAnbauwandSeite)
#include "tst_anbauwandseite.moc"
