// Das Hauptfenster: Aufbau, Seitenwahl, Weiter/Zurueck, Dateibefehle mit
// Rueckfrage, Abschnitte, Fehlerliste, Anpassung der Aktionen ans Projekt.
#include <QtTest>

#include "messung.h"
#include "abgasrechnung/berechnung13384.h"
#include "gui_umgebung.h"
#include "konsoleimprozess.h"
#include "wertesatzknoten.h"
#include "konsolenlauf.h"
#include "dateizeile.h"
#include "rahmen/mwwzefrol.h"
#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "rahmen/seitenfabrik.h"
#include "kern/textdatei.h"
#include "kern/vorlage.h"
#include "ergebnis/wgtausgabefehler.h"
#include "ausgabe/wgtpreviewbase.h"
#include "ausdruck/verbrennungsluft.h"
#include "feuerstaette/wgtauswahlfstart.h"
#include "rahmen/wgtzefrolnavigator.h"
#include "ofenrechnung/basezug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "widgets/combospinwgt.h"
#include "kern/speicherverlust.h"
#include "abgasanlage/katalogmodell.h"
#include "abgasanlage/wgtnlv.h"
#include "datensaetze/bauart.h"
#include "aufbau/normbaustoff.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "ergebnis/wgtergebnis13384.h"
#include "feuerstaette/wgtauswahlfst.h"
#include "luft/wgtluftverbund.h"
#include "luft/wgtluftversorgung.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTableView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

class TstHauptfenster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aufbau();
    void kategorieWaehlen_data();
    void kategorieWaehlen();
    void weiterUndZurueck();
    void beispieleOeffnen_data();
    void beispieleOeffnen();
    void artDerFeuerstaetteNachOeffnen_data();
    void artDerFeuerstaetteNachOeffnen();
    void falschesFormatLaesstProjekt_data();
    void falschesFormatLaesstProjekt();
    void speichernUnterUndZuletzt();
    void gespeichertWiederGerechnet_data();
    void gespeichertWiederGerechnet();
    void neuWieGespeichertUndGeoeffnet();
    void neueArtWieGespeichertUndGeoeffnet_data();
    void neueArtWieGespeichertUndGeoeffnet();
    void neuOhneRechnungDesVorigen_data();
    void neuOhneRechnungDesVorigen();
    void luftversorgungNachDerRechnung();
    void zuerstSpeichern_data();
    void zuerstSpeichern();
    void schliessenFragt();
    void speichernMisslingt();
    void vsAbschnitteAnlegenUndLoeschen();
    void schAbschnitteUndEinsatzrohr();
    void neueAbschnitteMitBauart_data();
    void neueAbschnitteMitBauart();
    void konzeptionAenderung();
    void fehlerlisteVerweise();
    void fehlerlisteOhneEintraege();
    void elementSelectedZuluft();
    void elementSelectedVorgaben();
    void oeffnenDialogZeigtVorschau();
    void vorschauWieGeoeffnet_data();
    void vorschauWieGeoeffnet();
    void langeZeileGekuerztGezeigt();
    void langeZeileSchnell_data();
    void langeZeileSchnell();
    void hakenFolgtDerEingabe_data();
    void hakenFolgtDerEingabe();
    void navigatorUrteilt_data();
    void navigatorUrteilt();
    void beschaedigtSpeichern_data();
    void beschaedigtSpeichern();
    void seiteNachTrotzdemSpeichern_data();
    void seiteNachTrotzdemSpeichern();
    void speicherVerlusteVergleich_data();
    void speicherVerlusteVergleich();
    void speicherfrageNenntVerluste_data();
    void speicherfrageNenntVerluste();
    void wiederGeoeffnetGespeichert();
    void endeVorVorgabenGenannt();
    void fehlenderAbschnittEingegeben();
    void gezeigterWertEntscheidet_data();
    void gezeigterWertEntscheidet();
    void nichtsVomVorigenProjekt_data();
    void nichtsVomVorigenProjekt();
    void seitenNachNeuUndOeffnenNeu_data();
    void seitenNachNeuUndOeffnenNeu();
    void aktionenNachLuftAbgasSystem_data();
    void aktionenNachLuftAbgasSystem();
    void ofenMeldungFuehrtZurSeite_data();
    void ofenMeldungFuehrtZurSeite();

private:
    TestUmgebung umgebung;
    QPointer<mwwZefrol> fenster;
    QAction *aktion(const char *name) { return fenster->findChild<QAction *>(QLatin1String(name)); }
    void einsatzrohrAnlegen(bool weitererAbschnitt);
};

void TstHauptfenster::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
}

void TstHauptfenster::init()
{
    GuiMeldungen::liste().clear();
    global->projektDatei.clear();
    Projekt::instanz()->zuruecksetzen();
    fenster = new mwwZefrol(nullptr);
}

void TstHauptfenster::cleanup()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    if (fenster) {
        Projekt::instanz()->zuruecksetzen();
        delete fenster;
    }
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 0; });
}

void TstHauptfenster::aufbau()
{
    QCOMPARE(fenster->windowTitle(), QStringLiteral("ZEFROL: Unbenannt"));
    QVERIFY(!fenster->istGeaendert());
    wgtZefrolNavigator *nav = fenster->navigator();
    for (int k : {0, 1, 3, 4, 5, 6})
        QVERIFY2(nav->knopf(k), qPrintable(QString::number(k)));
    QVERIFY(!nav->knopf(2) && !nav->knopf(7));
    QCOMPARE(nav->knopf(4)->index, -4);
    // Jede Seitenaktion hat genau eine Zeile; gesperrt, solange es ihre
    // Seite nicht gibt (eine vorhandene Seite kann der Projektstand sperren).
    for (const auto &z : fenster->seitenTabelle()) {
        if (!SeitenFabrik::gibtEs(z.klasse))
            QVERIFY2(!z.aktion->isEnabled(), qPrintable(z.klasse));
        QVERIFY(z.aktion->isCheckable());
    }
    QCOMPARE(fenster->seitenTabelle().size(), 36);
    // Beim Start steht nur die erste Seite; jede andere entsteht, wenn sie
    // zum ersten Mal gezeigt wird (der Start bleibt kurz).
    for (const auto &z : fenster->seitenTabelle())
        QCOMPARE(fenster->seite(z.klasse) != nullptr, z.klasse == QLatin1String("wgtKenndaten"));
    // Drucken, PDF und E-Mail sind angeschlossen
    QVERIFY(aktion("filePrintAction")->isEnabled());
    QVERIFY(aktion("filePdfExportAction")->isEnabled());
    QVERIFY(!aktion("vsAbschCutAction")->isEnabled());
    QCOMPARE(aktion("vsAbschCutAction")->text(), QStringLiteral("Abschnitt löschen"));
    QVERIFY(fenster->findChild<QMenu *>()->title().size() > 0);
    QVERIFY(fenster->createPopupMenu() == nullptr);
    // Das Menue "Zuletzt geoeffnet" steht vor "Speichern"
    const QList<QAction *> datei = fenster->ui.fileMenu->actions();
    const int speichern = datei.indexOf(aktion("fileSaveAction"));
    QVERIFY(speichern > 0);
    QVERIFY(datei[speichern - 1]->menu());
    QCOMPARE(datei[speichern - 1]->menu()->title(), QStringLiteral("Zuletzt geöffnet"));
    QVERIFY(!aktion("actionUpdatesSuchen")->isVisible() == false);
}

void TstHauptfenster::kategorieWaehlen_data()
{
    QTest::addColumn<int>("kat");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("aktion");
    QTest::newRow("projekt") << 0 << 5 << "kenndatenAction";
    QTest::newRow("fst db") << 1 << 1 << "weDBAction";
    QTest::newRow("fst 9") << 1 << 9 << "hgr1Action";
    QTest::newRow("fst herd ergebnis") << 1 << 12 << "herdergAction";
    QTest::newRow("fst backofen ergebnis") << 1 << 13 << "backofenergAction";
    QTest::newRow("fst 14") << 1 << 14 << "auswahlFstAction";
    QTest::newRow("fst -1") << 1 << -1 << "auswahlFstAction";
    QTest::newRow("vs nlv") << 3 << -1 << "nlvVSAction";
    QTest::newRow("vs 4 versteckt") << 3 << 4 << "vsAbsch5Action";
    QTest::newRow("sch allg") << 4 << -4 << "schAllgemeinAction";
    QTest::newRow("sch kopf") << 4 << -3 << "schKopfAction";
    QTest::newRow("sch er") << 4 << -2 << "erSCHAction";
    QTest::newRow("sch 2") << 4 << 2 << "schAbsch3Action";
    QTest::newRow("ergebnis") << 5 << 3 << "erg13384Action";
    QTest::newRow("luft") << 6 << 1 << "vlbAction";
}

void TstHauptfenster::kategorieWaehlen()
{
    QFETCH(int, kat);
    QFETCH(int, index);
    QFETCH(QString, aktion);
    fenster->categorySelected(kat, index);
    QAction *a = fenster->findChild<QAction *>(aktion);
    QVERIFY(a);
    QVERIFY(a->isChecked());
}

void TstHauptfenster::weiterUndZurueck()
{
    // Ausser der Reihe: ungueltige Indizes aendern nichts, Kategorie 2 zeigt
    // die leere Seite.
    fenster->categorySelected(3, 1);
    fenster->categorySelected(3, 5);
    QVERIFY(aktion("vsAbsch2Action")->isChecked());
    fenster->categorySelected(2, 0);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), fenster->ui.pageNichts);

    // Weiter und Zurueck gehen nur ueber sichtbare und freigegebene Aktionen:
    // hier sind es genau vier, vsAbsch1 ist die letzte.
    for (const auto &z : fenster->seitenTabelle())
        z.aktion->setEnabled(false);
    for (const char *n : {"kenndatenAction", "auswahlFstAction", "weDBAction", "vsAbsch1Action"})
        aktion(n)->setEnabled(true);
    // Die Ergebnisseite gibt es: hier soll vsAbsch1 die letzte Seite sein.
    aktion("erg13384Action")->setEnabled(false);
    fenster->show();
    fenster->categorySelected(0, 0);
    fenster->slotWeiter();
    QVERIFY(aktion("auswahlFstAction")->isChecked());
    fenster->slotWeiter();
    QVERIFY(aktion("weDBAction")->isChecked());
    fenster->slotWeiter();
    QVERIFY(aktion("vsAbsch1Action")->isChecked());
    QVERIFY(fenster->ui.pbZuerueck->isVisible());
    QVERIFY(!fenster->ui.pbWeiter->isVisible());
    QVERIFY(fenster->ui.labelFuerWeiter->isVisible());
    fenster->slotWeiter();   // letzte Seite: nichts
    QVERIFY(aktion("vsAbsch1Action")->isChecked());
    fenster->mouseToLeft();
    QVERIFY(aktion("weDBAction")->isChecked());
    QCOMPARE(Projekt::instanz()->typ, 2);
    QCOMPARE(global->hilfeSeite, QStringLiteral("datenbank.html"));
    fenster->slotZuerueck();
    fenster->slotZuerueck();
    QVERIFY(aktion("kenndatenAction")->isChecked());
    QVERIFY(!fenster->ui.pbZuerueck->isVisible());

    // Leiste in die Werkzeugleiste und zurueck
    global->positionWeiterZurueck = 4;
    fenster->blaetternPositionieren();
    QVERIFY(fenster->ui.toolBar->isAncestorOf(fenster->ui.frameBlaettern));
    global->positionWeiterZurueck = 0;
    fenster->blaetternPositionieren();
    QCOMPARE(fenster->ui.mainVLayout->indexOf(fenster->ui.frameBlaettern), 1);
}

void TstHauptfenster::beispieleOeffnen_data()
{
    QTest::addColumn<QString>("pfad");
    const QDir ordner(ZEFROL_EXAMPLES_DIR);
    for (const QString &name : ordner.entryList({"*.zef"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

void TstHauptfenster::beispieleOeffnen()
{
    QFETCH(QString, pfad);
    QVERIFY(fenster->oeffneProjekt(pfad));
    Projekt *p = Projekt::instanz();
    QCOMPARE(fenster->windowTitle(), QStringLiteral("ZEFROL: ") + QFileInfo(pfad).completeBaseName());
    QVERIFY(!fenster->istGeaendert());
    QCOMPARE(global->projektDatei, pfad);
    for (int i = 1; i < 5; ++i) {
        QCOMPARE(fenster->findChild<QAction *>(QStringLiteral("vsAbsch%1Action").arg(i + 1))->isVisible(),
                 i < p->anzVSAbsch);
        QCOMPARE(fenster->findChild<QAction *>(QStringLiteral("schAbsch%1Action").arg(i + 1))->isVisible(),
                 i < p->anzSchAbsch);
    }
    QCOMPARE(aktion("nlvVSAction")->isVisible(), p->vorhandenNLV == 1);
    QCOMPARE(aktion("nlvSCHAction")->isVisible(), p->vorhandenNLV == 2);
    QCOMPARE(aktion("erSCHAction")->isVisible(), p->schornstein.Bauart == 1);
    QCOMPARE(aktion("weDBAction")->isVisible(), p->typ == 2);
    QCOMPARE(aktion("vlbAction")->isVisible(), !Schornstein::istLuftAbgasSystem(p->schornstein.Bauart));
    QVERIFY(aktion("kenndatenAction")->isChecked());
    // Jede Kategorie mit Seiten laesst sich waehlen, ohne dass etwas bricht;
    // Anschauen aendert weder den Projekttext noch die Aenderungsmarke.
    const QString textVorher = p->alsText();
    for (const auto &z : fenster->seitenTabelle()) {
        fenster->categorySelected(z.kat, z.index == -100 ? 0 : z.index);
        QVERIFY2(!fenster->istGeaendert(), qPrintable(QStringLiteral("geaendert nach Kategorie %1/%2").arg(z.kat).arg(z.index)));
    }
    QCOMPARE(p->alsText(), textVorher);
    // Das Anlagenbild zeichnet das Projekt
    fenster->navigator()->updateBild();
    QVERIFY(GuiMeldungen::liste().join("").indexOf("Fehler") < 0);
}

void TstHauptfenster::artDerFeuerstaetteNachOeffnen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("knopf");   // AuswahlWE der Datei -> Knopf der Seite
    QTest::newRow("Datenbank (2)") << "kaminofen_edelstahl.zef" << "rbDatenbank";
    QTest::newRow("Grundofen TROL (1)") << "kachelofen_mauerwerk.zef" << "rbGrundofen";
    QTest::newRow("Grundofen 15544 (6)") << "grundofen_15544.zef" << "rbGrundofen15544";
    QTest::newRow("Herd (5)") << "herd.zef" << "rbHerd";
    QTest::newRow("Backofen (4)") << "backofen.zef" << "rbBackofen";
    QTest::newRow("Warmluftofen (0)") << "warmluftofen_alles.zef" << "rbWarmluftofen";
}

// Nach dem Oeffnen einer Datei zeigt die Seite "Feuerstaettenart" die Art
// des Projekts (das Hauptfenster ruft ihr aktualisieren()).
void TstHauptfenster::artDerFeuerstaetteNachOeffnen()
{
    QFETCH(QString, datei);
    QFETCH(QString, knopf);
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + datei));
    const QString gespeichert = Projekt::instanz()->alsText();
    aktion("auswahlFstAction")->trigger();
    auto *seite = fenster->findChild<wgtAuswahlFstArt *>();
    QVERIFY(seite);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), static_cast<QWidget *>(seite));
    QStringList gesetzt;
    for (QRadioButton *r : seite->findChildren<QRadioButton *>())
        if (r->isChecked())
            gesetzt << r->objectName();
    QCOMPARE(gesetzt, QStringList{knopf});
    QCOMPARE(Projekt::instanz()->alsText(), gespeichert);
}

void TstHauptfenster::falschesFormatLaesstProjekt_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("ok");
    QTest::newRow("leer") << QByteArray() << false;
    QTest::newRow("klein") << QByteArray("<projekt>\nTyp=1\n") << false;
    QTest::newRow("bom vor anderem") << QByteArray("\xEF\xBB\xBF[Einstellungen]\n") << false;
    QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF<Projekt>\n</Projekt>\n") << true;
    QTest::newRow("anderes") << QByteArray("[Einstellungen]\n") << false;
    QTest::newRow("leerzeichen") << QByteArray("   <Projekt>  \n</Projekt>\n") << true;
}

void TstHauptfenster::falschesFormatLaesstProjekt()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, ok);
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/herd.zef")));
    const QString vorher = Projekt::instanz()->alsText();
    const QString titel = fenster->windowTitle();
    const QString pfad = umgebung.pfad("kaputt.zef");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    GuiMeldungen::liste().clear();
    QCOMPARE(fenster->oeffneProjekt(pfad), ok);
    if (!ok) {
        QCOMPARE(Projekt::instanz()->alsText(), vorher);
        QCOMPARE(fenster->windowTitle(), titel);
        QCOMPARE(GuiMeldungen::liste(),
                 QStringList{QStringLiteral("Fehler: Datei %1 hat ein falsches Format!").arg(pfad)});
    }
    GuiMeldungen::liste().clear();
    QVERIFY(!fenster->oeffneProjekt(umgebung.pfad("gibtsnicht.zef")));
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains("konnte nicht geöffnet werden!"));
}

void TstHauptfenster::luftversorgungNachDerRechnung()
{
    // Warmluftofen im Luftverbund: der Bedarf an Verbrennungsluft kommt erst
    // aus der Rechnung der Feuerstaette. Beurteilt vor ihr galt der Bedarf 0
    // als gedeckt, und gespeichert wurde dieser Bedarf 0. Der Wohnraum des
    // Beispiels halb so gross (30 statt 60 m³): 30 m³ x 0,4 1/h und der Flur
    // reichen nicht mehr.
    QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef"));
    QCOMPARE(text.count(QStringLiteral("\nVolumen=60\n")), 1);
    const QString pfad = global->WProjektenDir + QStringLiteral("/warmluftofen_kleiner_raum.zef");
    QVERIFY(schreibeTextDatei(pfad, text.replace(QStringLiteral("\nVolumen=60\n"), QStringLiteral("\nVolumen=30\n"))));
    QVERIFY(fenster->oeffneProjekt(pfad));
    Projekt *p = Projekt::instanz();
    QVERIFY(p->luftverbund.istAktiv());
    // Vergleich: derselbe Bedarf aus einer Rechnung des Projekts von Hand
    Projekt q;
    QVERIFY(q.oeffnen(pfad));
    {
        ProjektWaechter w(q);
        QVERIFY(berechnung13384.berechnen(0));
        q.luftverbund.berechnen(true);
    }
    QVERIFY(q.luftverbund.benoetigt > q.luftverbund.vorhanden);
    QCOMPARE(p->luftverbund.benoetigt, q.luftverbund.benoetigt);
    QCOMPARE(fenster->navigator()->knopf(6)->status, 0);
    QVERIFY(!fenster->istGeaendert());
    // Gespeichert und wieder gelesen bleibt der Bedarf.
    const QString datei = global->WProjektenDir + QStringLiteral("/luft.zef");
    QVERIFY(p->speichern(datei));
    Projekt r;
    QVERIFY(r.oeffnen(datei));
    QVERIFY(qAbs(r.luftverbund.benoetigt - q.luftverbund.benoetigt) < 1e-3);   // 6 Stellen in der Datei
}

void TstHauptfenster::speichernUnterUndZuletzt()
{
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/herd.zef")));
    Projekt::instanz()->Bezeichnung = QStringLiteral("Herd, Küche 2");
    QVERIFY(fenster->istGeaendert());
    global->projektDatei.clear();
    QString vorgeschlagen;
    Rueckfrage::setzeDateiBeantworter([&](const QString &titel, const QString &vorschlag) {
        vorgeschlagen = vorschlag;
        return titel == QStringLiteral("Projekt speichern unter") ? global->WProjektenDir + "/kueche" : QString();
    });
    fenster->fileSave();
    QCOMPARE(vorgeschlagen, global->WProjektenDir + "/HerdKüche2");
    const QString datei = global->WProjektenDir + "/kueche.zef";
    QCOMPARE(global->projektDatei, datei);
    QVERIFY(!fenster->istGeaendert());
    QCOMPARE(fenster->windowTitle(), QStringLiteral("ZEFROL: kueche"));
    bool ok = false;
    QCOMPARE(leseTextDatei(datei, &ok), Projekt::instanz()->alsText());
    QVERIFY(ok);
    // Zuletzt geoeffnet: relativ zum Projektordner, ohne Endung
    QCOMPARE(global->lastOpenList.value(0), QStringLiteral("kueche"));
    fenster->fileNew();
    QCOMPARE(Projekt::instanz()->Bezeichnung, QString());
    // Ein Klick in der Liste oeffnet die Datei wieder
    QMenu *zuletzt = nullptr;
    for (QAction *a : fenster->ui.fileMenu->actions())
        if (a->menu())
            zuletzt = a->menu();
    QVERIFY(zuletzt);
    QAction *eintrag = nullptr;
    for (QAction *a : zuletzt->actions())
        if (a->text() == QLatin1String("kueche"))
            eintrag = a;
    QVERIFY(eintrag);
    eintrag->trigger();
    QCOMPARE(Projekt::instanz()->Bezeichnung, QStringLiteral("Herd, Küche 2"));
    QCOMPARE(global->projektDatei, datei);
}

void TstHauptfenster::gespeichertWiederGerechnet_data()
{
    // Was "zefrol -t" druckt (P_Z - P_Ze, P_Z - P_B, T_iob - T_g): die Zahlen
    // der unabhaengigen Vergleichsrechnungen in tests/referenz
    // (en13384_unabhaengig.py, ofen_gemauert.py, ofen_unabhaengig.py)
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QByteArray>("werte");
    QTest::newRow("Kaminofen") << "kaminofen_edelstahl.zef" << QByteArray("16.53\n25.63\n34.54\n");
    QTest::newRow("Einsatzrohr mit Nebenluft") << "einsatzrohr_nlv.zef" << QByteArray("0.00\n13.92\n3.96\n");
    QTest::newRow("Luft-Abgas-System") << "gasgeraet_las.zef" << QByteArray("99.33\n104.22\n1.49\n");
    QTest::newRow("Rauchsauger") << "rauchsauger.zef" << QByteArray("-2.33\n8.05\n37.29\n");
    QTest::newRow("Grundofen TR OL") << "kachelofen_mauerwerk.zef" << QByteArray("1.26\n20.45\n37.80\n");
    QTest::newRow("Grundofen DIN EN 15544") << "grundofen_15544.zef" << QByteArray("5.45\n21.98\n117.90\n");
    QTest::newRow("Herd") << "herd.zef" << QByteArray("11.33\n17.15\n21.16\n");
    QTest::newRow("Backofen") << "backofen.zef" << QByteArray("1.88\n23.20\n112.95\n");
    QTest::newRow("Warmluftofen") << "warmluftofen_alles.zef" << QByteArray("10.79\n20.71\n15.60\n");
    QTest::newRow("Offener Kamin") << "offener_kamin.zef" << QByteArray("8.04\n8.03\n32.73\n");
}

// Ein Beispiel im Fenster oeffnen, jede Seite zeigen, ueber "Speichern
// unter" sichern, neu oeffnen: die Rechnung im Fenster und "zefrol -t" auf
// der gesicherten Datei ergeben dieselben festen Zahlen wie das Beispiel.
void TstHauptfenster::gespeichertWiederGerechnet()
{
    QFETCH(QString, beispiel);
    QFETCH(QByteArray, werte);
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel));
    for (const auto &z : fenster->seitenTabelle())
        fenster->categorySelected(z.kat, z.index == -100 ? 0 : z.index);
    const QString datei = global->WProjektenDir + "/wieder_" + beispiel;
    QFile::remove(datei);
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return datei; });
    fenster->fileSaveAs();
    QCOMPARE(global->projektDatei, datei);
    QVERIFY(QFileInfo::exists(datei));

    fenster->fileNew();
    QVERIFY(fenster->oeffneProjekt(datei));
    QVERIFY(!fenster->istGeaendert());
    QVERIFY(berechnung13384.berechnen(0));
    const Projekt *p = Projekt::instanz();
    QVERIFY2(p->fehlerListe.isEmpty(), qPrintable(p->fehlerListe.join('\n')));
    const Schornstein &s = p->schornstein;
    QByteArray gerechnet;
    for (double x : {s.PZMinusPZe, s.PZMinusPB, s.TiobMinusTg})
        gerechnet += QByteArray::number(x, 'f', 2) + '\n';
    QCOMPARE(gerechnet, werte);

    const KonsolenLauf lauf = konsoleStarten({QStringLiteral("-t"), datei});
    QVERIFY2(lauf.beendet && lauf.code == 0, qPrintable(lauf.bericht()));
    QCOMPARE(lauf.aus, werte);
    QVERIFY2(lauf.fehler.isEmpty(), lauf.fehler.constData());
}

// Datei > Neu gibt ein Projekt mit allen Vorgaben: gespeichert und wieder
// geoeffnet ist es dasselbe (ergaenzte erst das Oeffnen sie, rechnete das
// neue Projekt anders als seine Datei), und nichts gilt als geaendert.
void TstHauptfenster::neuWieGespeichertUndGeoeffnet()
{
    fenster->fileNew();
    QVERIFY(!fenster->istGeaendert());
    const QString neu = Projekt::instanz()->alsText();
    {
        // Neu hat die Vorgaben schon ergaenzt: ein zweites Mal aendert nichts
        // (das Oeffnen unten ergaenzt sie wieder und saehe es nicht)
        Projekt nochmal(*Projekt::instanz());
        nochmal.abschnitteVorgeben(0, 0);
        nochmal.vorgabenErgaenzen();
        QVERIFY2(nochmal.alsText() == neu, qPrintable(textUnterschied(neu, nochmal.alsText())));
    }
    const QString datei = global->WProjektenDir + "/neu_gespeichert.zef";
    QFile::remove(datei);
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return datei; });
    fenster->fileSaveAs();
    QVERIFY(QFileInfo::exists(datei));
    fenster->fileNew();
    QVERIFY(fenster->oeffneProjekt(datei));
    const QString geoeffnet = Projekt::instanz()->alsText();
    QVERIFY2(geoeffnet == neu, qPrintable(QStringLiteral("Neues Projekt gespeichert und geöffnet ist ein anderes: ")
                                          + textUnterschied(neu, geoeffnet)));
    QVERIFY(!fenster->istGeaendert());
}

void TstHauptfenster::neueArtWieGespeichertUndGeoeffnet_data()
{
    QTest::addColumn<QString>("vorher");   // zuerst gewaehlt; leer: gleich die Art
    QTest::addColumn<QString>("knopf");
    // jede Art, die die Seite "Art der Waermeerzeugung" anbietet
    QTest::newRow("Datenbank") << "" << "rbDatenbank";
    QTest::newRow("Grundofen DIN EN 15544") << "" << "rbGrundofen15544";
    QTest::newRow("Warmluftofen") << "" << "rbWarmluftofen";
    QTest::newRow("Warmluftschwerkraftheizung") << "" << "rbWarmluftschwerkraft";
    QTest::newRow("zwei Geschosse") << "" << "rbWarmluftZweiGeschosse";
    QTest::newRow("Hypokauste") << "" << "rbHypokauste";
    QTest::newRow("Grundofen") << "" << "rbGrundofen";
    QTest::newRow("Offener Kamin") << "" << "rbOffenerKamin";
    QTest::newRow("Herd") << "" << "rbHerd";
    QTest::newRow("Backofen") << "" << "rbBackofen";
    // umentschieden: der Backofen mit gleichbleibendem Querschnitt der Zuege,
    // der Herd mit dem Stutzen des Kamins als Verbindungsstueck
    QTest::newRow("Backofen nach Herd") << "rbHerd" << "rbBackofen";
    QTest::newRow("Herd nach offenem Kamin") << "rbOffenerKamin" << "rbHerd";
}

namespace {

QString gerechneteZahlen(const Projekt &p);

QByteArray dateiBytes(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Datei > Neu, eine Art gewaehlt, gespeichert: wieder geoeffnet ist es
// dasselbe Projekt. Was das Oeffnen ergaenzt oder ableitet (das Verfahren
// der Zuege von Herd und Backofen, die Feuerstaette des offenen Kamins, die
// Masse des Brennraums, der Querschnitt der Heizkammer), hat schon das neue
// Projekt; das naechste Speichern fragt nichts und schreibt dieselben Bytes,
// und die Konsole rechnet die Datei wie das Fenster das neue Projekt.
void TstHauptfenster::neueArtWieGespeichertUndGeoeffnet()
{
    QFETCH(QString, vorher);
    QFETCH(QString, knopf);
    fenster->fileNew();
    auto *seite = seiteUeberAktion<wgtAuswahlFstArt>(fenster.data(), "auswahlFstAction", "wgtAuswahlFstArt");
    QVERIFY(seite);
    for (const QString &name : {vorher, knopf}) {
        if (name.isEmpty())
            continue;
        auto *rb = seite->findChild<QRadioButton *>(name);
        QVERIFY(rb && rb->isVisibleTo(seite));
        rb->click();
        QVERIFY(rb->isChecked());
    }
    Projekt *p = Projekt::instanz();
    const QString neu = p->alsText();

    const QString datei = global->WProjektenDir + QStringLiteral("/neue_art.zef");
    QFile::remove(datei);
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return datei; });
    QStringList fragen;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &f) {
        fragen << f.titel;
        return 0;
    });
    fenster->fileSaveAs();
    QCOMPARE(fragen, QStringList());
    const QByteArray zuerst = dateiBytes(datei);
    QVERIFY(!zuerst.isEmpty());

    // Was das Fenster fuer das neue Projekt rechnet (nach dem Speichern: die
    // Rechnung leitet selbst ab, was sie braucht)
    QVERIFY(seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384"));
    const QStringList fensterFehler = p->fehlerListe;
    const QString fensterWerte = gerechneteZahlen(*p);

    fenster->fileNew();   // (die Rechnung hat das Projekt geaendert: nicht speichern)
    fragen.clear();
    QVERIFY(fenster->oeffneProjekt(datei));
    const QString geoeffnet = p->alsText();
    QVERIFY2(geoeffnet == neu, qPrintable(QStringLiteral("wieder geoeffnet ein anderes Projekt: ")
                                          + textUnterschied(neu, geoeffnet)));
    QVERIFY(!fenster->istGeaendert());
    fenster->fileSave();
    QCOMPARE(fragen, QStringList());
    const QByteArray wieder = dateiBytes(datei);
    QVERIFY2(wieder == zuerst, qPrintable(textUnterschied(QString::fromUtf8(zuerst), QString::fromUtf8(wieder))));

    // Die Konsole rechnet die Datei wie das Fenster das neue Projekt
    int code = -1;
    const QString konsole = konsoleImProzess(datei, &code);
    QCOMPARE(code, fensterFehler.isEmpty() ? 0 : 4);
    if (code == 0) {
        QCOMPARE(konsole, fensterWerte);
    } else {
        Projekt gelesen;
        ProjektWaechter waechter(gelesen);
        gelesen.lesenText(leseTextDatei(datei));
        gelesen.vorgabenErgaenzen();
        berechnung13384.berechnen(0);
        QCOMPARE(gelesen.fehlerListe, fensterFehler);
    }
}

void TstHauptfenster::neuOhneRechnungDesVorigen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("zwischenLaenge");   // des senkrechten Schachts; leer: wie in der Datei
    QTest::newRow("Fehlerliste") << testDaten("herd_kochplatte_negativ.zef") << QString();
    QTest::newRow("Luft-Abgas-System mit Zwischenstueck") << testDaten("ref_las_nebenliegend.zef") << "1";
}

// Datei > Neu nach einem gerechneten Projekt: seine Fehlerliste und die
// Ergebnisse seines Luft-Abgas-Systems sind fort, wie in einem neuen Fenster
void TstHauptfenster::neuOhneRechnungDesVorigen()
{
    QFETCH(QString, datei);
    QFETCH(QString, zwischenLaenge);
    if (!zwischenLaenge.isEmpty()) {
        QString text = leseTextDatei(datei);
        QVERIFY(dateizeileSetzen(text, QStringLiteral("LASSenkrecht"), QStringLiteral("ZwischenLaenge"), zwischenLaenge));
        datei = global->WProjektenDir + QStringLiteral("/mit_zwischenstueck.zef");
        QVERIFY(schreibeTextDatei(datei, text));
    }
    const QString platzhalter = QStringLiteral("%ltgt_ein%|%ltgt_aus%|%ltgPG%|%ltgreynolds%|%ltgDh%");
    auto ergebnisse = [&platzhalter](const Leitung &l) {
        QString t = platzhalter;
        l.ersetzePlatzhalter(t);
        return l.schreiben() + t;
    };
    fenster->fileNew();
    Projekt *p = Projekt::instanz();
    const QStringList fehlerNeu = p->fehlerListe;
    const QString lasNeu = ergebnisse(p->lasRechnung);

    QVERIFY(fenster->oeffneProjekt(datei));
    QVERIFY(seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384"));
    // das vorige Projekt hinterliesse etwas
    QVERIFY(p->fehlerListe != fehlerNeu || ergebnisse(p->lasRechnung) != lasNeu);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    fenster->fileNew();
    QCOMPARE(p->fehlerListe, fehlerNeu);
    QCOMPARE(ergebnisse(p->lasRechnung), lasNeu);
}

void TstHauptfenster::zuerstSpeichern_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("speicherName");
    QTest::addColumn<bool>("neuesProjekt");
    QTest::newRow("nicht speichern") << 0 << QString() << true;
    QTest::newRow("abbrechen") << 1 << QString() << false;
    QTest::newRow("speichern abgebrochen") << 2 << QString() << false;
    QTest::newRow("speichern") << 2 << QStringLiteral("gesichert") << true;
    QTest::newRow("fenster zu") << -1 << QString() << true;
}

void TstHauptfenster::zuerstSpeichern()
{
    QFETCH(int, antwort);
    QFETCH(QString, speicherName);
    QFETCH(bool, neuesProjekt);
    Projekt::instanz()->Bezeichnung = QStringLiteral("Geaendert");
    QString titel;
    QStringList knoepfe;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &f) {
        titel = f.titel;
        for (const auto &k : f.knoepfe)
            knoepfe << k.text;
        return antwort;
    });
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) {
        return speicherName.isEmpty() ? QString() : global->WProjektenDir + "/" + speicherName;
    });
    fenster->fileNew();
    QCOMPARE(titel, QStringLiteral("Projekt geändert..."));
    QCOMPARE(knoepfe, (QStringList{"Die Änderungen\nnicht speichern", "Kein neues\nProjekt anlegen",
                                   "Zuerst speichern\ndann neues Projekt"}));
    QCOMPARE(Projekt::instanz()->Bezeichnung.isEmpty(), neuesProjekt);
    if (!speicherName.isEmpty())
        QVERIFY(QFileInfo::exists(global->WProjektenDir + "/" + speicherName + ".zef"));
}

void TstHauptfenster::schliessenFragt()
{
    Projekt::instanz()->Bezeichnung = QStringLiteral("Geaendert");
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 1; });
    fenster->show();
    QVERIFY(!fenster->close());
    QVERIFY(fenster);
    QCOMPARE(Projekt::instanz()->Bezeichnung, QStringLiteral("Geaendert"));
    // Nicht geaendert: keine Frage
    int fragen = 0;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &) { return ++fragen, 1; });
    fenster->fileNew();   // Antwort 1: kein neues Projekt
    QCOMPARE(fragen, 1);
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &) { return ++fragen, 0; });
    fenster->fileNew();
    QCOMPARE(fragen, 2);
    fenster->fileNew();
    QCOMPARE(fragen, 2);
}

void TstHauptfenster::speichernMisslingt()
{
    Projekt::instanz()->Bezeichnung = QStringLiteral("Geaendert");
    const QString gespeichert = fenster->gespeicherterStand();
    global->projektDatei = umgebung.pfad("gibtsnicht/ordner/projekt.zef");
    int dialoge = 0;
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return ++dialoge, QString(); });
    QVERIFY(!fenster->speichern());
    QCOMPARE(dialoge, 1);
    QCOMPARE(fenster->gespeicherterStand(), gespeichert);
    QVERIFY(fenster->istGeaendert());
    QCOMPARE(GuiMeldungen::liste().size(), 1);
    QVERIFY(GuiMeldungen::liste().first().contains("kann nicht überschrieben werden"));
    QCOMPARE(global->projektDatei, umgebung.pfad("gibtsnicht/ordner/projekt.zef"));
}

void TstHauptfenster::vsAbschnitteAnlegenUndLoeschen()
{
    Projekt *p = Projekt::instanz();
    QCOMPARE(p->anzVSAbsch, 1);
    fenster->slotNeuVSAbschnitt();
    fenster->slotNeuVSAbschnitt();
    QCOMPARE(p->anzVSAbsch, 3);
    QVERIFY(aktion("vsAbsch3Action")->isVisible());
    QVERIFY(aktion("vsAbsch3Action")->isChecked());
    QVERIFY(aktion("vsAbschCutAction")->isEnabled());
    for (int i = 0; i < 3; ++i)
        p->vsAbschnitte[i].Laenge = i + 1;
    p->vorhandenNLV = 1;
    p->nebenluftvorrichtung.Pos = 2;
    QVector<Rueckfrage::Eintrag> angeboten;
    Rueckfrage::setzeMenuBeantworter([&](const QVector<Rueckfrage::Eintrag> &e) {
        angeboten = e;
        return 2;
    });
    fenster->slotCutVSAbschnitt();
    QCOMPARE(angeboten.size(), 7);
    QCOMPARE(angeboten.first().text, QStringLiteral("Welchen Abschnitt löschen?"));
    QCOMPARE(angeboten.last().text, QStringLiteral("Nichts löschen"));
    QCOMPARE(p->anzVSAbsch, 2);
    QCOMPARE(p->vsAbschnitte[0].Laenge, 1.0);
    QCOMPARE(p->vsAbschnitte[1].Laenge, 3.0);
    QCOMPARE(p->vsAbschnitte[2].Laenge, VSAbschnitt().Laenge);
    QVERIFY(!aktion("vsAbsch3Action")->isVisible());
    // Die Nebenluftvorrichtung bleibt an ihrem Abschnitt (vorher 3, jetzt 2).
    QCOMPARE(p->nebenluftvorrichtung.Pos, 1);
    QVERIFY(aktion("vsAbsch1Action")->isChecked());
    // Sass sie auf dem geloeschten Abschnitt, kommt sie an den ersten.
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 2; });
    fenster->slotCutVSAbschnitt();
    QCOMPARE(p->nebenluftvorrichtung.Pos, 0);
    QCOMPARE(p->anzVSAbsch, 1);
    QVERIFY(!aktion("vsAbschCutAction")->isEnabled());
    // "Nichts loeschen" und Ueberschrift aendern nichts
    for (int w : {-2, 0, 7}) {
        Rueckfrage::setzeMenuBeantworter([w](const QVector<Rueckfrage::Eintrag> &) { return w; });
        fenster->slotCutVSAbschnitt();
        QCOMPARE(p->anzVSAbsch, 1);
    }
    for (int i = 0; i < 6; ++i)
        fenster->slotNeuVSAbschnitt();
    QCOMPARE(p->anzVSAbsch, 5);
    QVERIFY(!aktion("vsAbschNeuAction")->isEnabled());
}

void TstHauptfenster::schAbschnitteUndEinsatzrohr()
{
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 1;
    fenster->aktionenAbgleichen(false);
    QVERIFY(aktion("schAbschCutAction")->isEnabled());
    QCOMPARE(aktion("schAbsch1Action")->text(), QStringLiteral("Schacht Abschnitt 1"));
    QVector<Rueckfrage::Eintrag> angeboten;
    Rueckfrage::setzeMenuBeantworter([&](const QVector<Rueckfrage::Eintrag> &e) {
        angeboten = e;
        return -1;
    });
    fenster->slotCutSchAbschnitt();
    QCOMPARE(angeboten.size(), 5);   // Ueberschrift, Trenner, Einsatzrohr, Trenner, Nichts
    QCOMPARE(angeboten[2].text, QStringLiteral("Einsatzrohr"));
    QCOMPARE(p->schornstein.Bauart, 0);
    QVERIFY(!aktion("schAbschCutAction")->isEnabled());
    QVERIFY(!aktion("erSCHAction")->isVisible());

    for (int i = 0; i < 4; ++i)
        fenster->slotNeuSchAbschnitt();
    QCOMPARE(p->anzSchAbsch, 5);
    QVERIFY(!aktion("schAbschNeuAction")->isEnabled());
    p->vorhandenNLV = 2;
    p->nebenluftvorrichtung.Pos = 4;
    p->schAbschnitte[4].Hoehe = 5;
    Rueckfrage::setzeMenuBeantworter([](const QVector<Rueckfrage::Eintrag> &) { return 1; });
    fenster->slotCutSchAbschnitt();
    QCOMPARE(p->anzSchAbsch, 4);
    QCOMPARE(p->schAbschnitte[3].Hoehe, 5.0);
    QCOMPARE(p->nebenluftvorrichtung.Pos, 3);
    QVERIFY(aktion("schAbschNeuAction")->isEnabled());
    QVERIFY(!aktion("schAbsch5Action")->isVisible());
    QVERIFY(aktion("schAbsch1Action")->isChecked());
}

void TstHauptfenster::neueAbschnitteMitBauart_data()
{
    // Jeder Weg, auf dem ein Abschnitt entsteht: er hat von Anfang an seine
    // Bauart samt Werten, seine Seite zeigt sie, und das Zeigen schreibt
    // nichts (vorher hatte er keine: leeres Feld, gerechnet mit 0,65 m²K/W)
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("seite");   // Aktion der Seite des Abschnitts
    QTest::newRow("neues Projekt, Schornstein") << "neu" << "SCH0" << "schAbsch1Action";
    QTest::newRow("neues Projekt, Verbindungsstueck") << "neu" << "VS0" << "vsAbsch1Action";
    QTest::newRow("Zahl der Schornsteinabschnitte") << "zahlSch" << "SCH1" << "schAbsch2Action";
    QTest::newRow("Schornsteinabschnitt hinzufuegen") << "neuSch" << "SCH1" << "schAbsch2Action";
    QTest::newRow("Zahl der Verbindungsstuecke") << "zahlVS" << "VS1" << "vsAbsch2Action";
    QTest::newRow("Verbindungsstueck hinzufuegen") << "neuVS" << "VS1" << "vsAbsch2Action";
    QTest::newRow("Luft-Abgas-System, senkrechter Schacht") << "las" << "LASSenkrecht" << "actionSenkrechteLuftschacht";
    QTest::newRow("Luft-Abgas-System, waagerechter Schacht") << "las" << "LASWaagerecht" << "actionWaagerechteLuftschacht";
    // Die Rohrabschnitte eines Einsatzrohrs: mit ihrem Baustoff, ein weiterer
    // (nicht alle gleich) mit den Daten des ersten; die Seite zeigt sie nur
    QTest::newRow("Schornstein mit Einsatzrohr") << "einsatzrohr" << "SCHER0" << "erSCHAction";
    QTest::newRow("Einsatzrohr, weiterer Abschnitt") << "einsatzrohrAbschnitt" << "SCHER2" << "erSCHAction";
}

void TstHauptfenster::neueAbschnitteMitBauart()
{
    QFETCH(QString, weg);
    QFETCH(QString, abschnitt);
    QFETCH(QString, seite);
    Projekt *p = Projekt::instanz();
    auto seiteZeigen = [this](const char *a) {
        aktion(a)->setChecked(true);
        return fenster->ui.mainStack->currentWidget();
    };
    if (weg == QLatin1String("zahlSch")) {
        auto *box = seiteZeigen("schAllgemeinAction")->findChild<QComboBox *>(QStringLiteral("cbSchAbsch"));
        QVERIFY(box);
        box->setCurrentIndex(1);
        emit box->activated(1);
    } else if (weg == QLatin1String("zahlVS")) {
        auto *box = seiteZeigen("vsAbsch1Action")->findChild<QComboBox *>(QStringLiteral("cbVSAbsch"));
        QVERIFY(box);
        box->setCurrentIndex(2);
    } else if (weg == QLatin1String("neuSch")) {
        aktion("schAbschNeuAction")->trigger();
    } else if (weg == QLatin1String("neuVS")) {
        aktion("vsAbschNeuAction")->trigger();
    } else if (weg == QLatin1String("las")) {
        auto *knopf = seiteZeigen("schAllgemeinAction")->findChild<QAbstractButton *>(QStringLiteral("rbLAS2"));
        QVERIFY(knopf);
        knopf->click();
        QCOMPARE(p->schornstein.Bauart, 3);
    } else if (weg.startsWith(QLatin1String("einsatzrohr"))) {
        einsatzrohrAnlegen(weg == QLatin1String("einsatzrohrAbschnitt"));
        if (QTest::currentTestFailed())
            return;
        const int nr = abschnitt.right(1).toInt();
        const SchERAbschnitt &a = p->schEinsatzrohr.abschnitte.at(nr);
        const NormBaustoff b = BaustoffKatalog::instanz()->baustoff(SchERAbschnitt::standardBaustoff);
        QCOMPARE(a.Bauart, b.Index);
        QCOMPARE(a.BauartBez, b.Bezeichnung);
        if (nr > 0)
            QCOMPARE(a.Seite1, p->schEinsatzrohr.abschnitte.at(0).Seite1);
        const QString vorher = p->alsText();
        seiteZeigen("kenndatenAction");
        QWidget *s = seiteZeigen(qPrintable(seite));
        auto *liste = s->findChild<QListWidget *>(QStringLiteral("listWidget"));
        QVERIFY(liste);
        if (nr > 0)
            liste->setCurrentRow(nr);   // den Abschnitt ansehen
        auto *bauart = s->findChild<QComboBox *>(QStringLiteral("cbBauart"));
        QVERIFY(bauart);
        QCOMPARE(bauart->currentText(), b.Bezeichnung);
        QVERIFY(!Katalogmodell::hatZusatz(bauart));
        QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));
        return;
    }
    const QMap<QString, const Leitung *> abschnitte{
        {QStringLiteral("SCH0"), &p->schAbschnitte[0]}, {QStringLiteral("SCH1"), &p->schAbschnitte[1]},
        {QStringLiteral("VS0"), &p->vsAbschnitte[0]},   {QStringLiteral("VS1"), &p->vsAbschnitte[1]},
        {QStringLiteral("LASSenkrecht"), &p->lasSenkrecht}, {QStringLiteral("LASWaagerecht"), &p->lasWaagerecht}};
    const Leitung &l = *abschnitte.value(abschnitt);
    QVERIFY2(l.Bauart > 0 && !l.bauartFehlt(), qPrintable(l.schreiben()));
    const Bauart &b = BauartKatalog::instanz()->bauart(l.Bauart);
    if (l.Bauart != Leitung::bauartSchichten) {
        QCOMPARE(l.WdW, b.WDW);
        QCOMPARE(l.MantelDicke, b.Wangendicke);
    }

    const QString vorher = p->alsText();
    seiteZeigen("kenndatenAction");
    QWidget *s = seiteZeigen(qPrintable(seite));
    auto *bauart = s->findChild<QComboBox *>(QStringLiteral("cbBauart"));
    QVERIFY(bauart && bauart->isVisibleTo(s));
    QCOMPARE(bauart->currentText(), b.Bezeichnung);
    QVERIFY(!Katalogmodell::hatZusatz(bauart));
    QVERIFY2(p->alsText() == vorher, qPrintable(textUnterschied(vorher, p->alsText())));
}

void TstHauptfenster::einsatzrohrAnlegen(bool weitererAbschnitt)
{
    // Wie der Anwender: Schornstein mit Einsatzrohr waehlen; fuer einen
    // weiteren Rohrabschnitt das Rohr eingeben, zwei Abschnitte, "nicht alle
    // gleich", dann einen dritten Schornsteinabschnitt
    Projekt *p = Projekt::instanz();
    auto seiteZeigen = [this](const char *a) {
        aktion(a)->setChecked(true);
        return fenster->ui.mainStack->currentWidget();
    };
    QWidget *allgemein = seiteZeigen("schAllgemeinAction");
    auto *knopf = allgemein->findChild<QAbstractButton *>(QStringLiteral("rbEinsatzrohr"));
    auto *anzahl = allgemein->findChild<QComboBox *>(QStringLiteral("cbSchAbsch"));
    QVERIFY(knopf && anzahl);
    knopf->click();
    QCOMPARE(p->schornstein.Bauart, 1);
    if (!weitererAbschnitt)
        return;
    anzahl->setCurrentIndex(1);
    emit anzahl->activated(1);
    QWidget *rohr = seiteZeigen("erSCHAction");
    auto *weite = rohr->findChild<combospinWgt *>(QStringLiteral("csbAbm1"));
    auto *nein = rohr->findChild<QAbstractButton *>(QStringLiteral("radioButtonNein"));
    QVERIFY(weite && nein);
    weite->changeWert(0.15);
    const auto frage = SeitenDialog::frage;
    SeitenDialog::frage = [](QWidget *, const QString &, const QString &) { return true; };
    nein->click();
    SeitenDialog::frage = frage;
    QVERIFY(!p->schEinsatzrohr.alleGleich);
    seiteZeigen("schAllgemeinAction");
    anzahl->setCurrentIndex(2);
    emit anzahl->activated(2);
    QCOMPARE(p->anzSchAbsch, 3);
}

void TstHauptfenster::konzeptionAenderung()
{
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 3;
    fenster->slotKonzeptionAenderung(QStringLiteral("SchER"));
    QVERIFY(aktion("actionWaagerechteLuftschacht")->isVisible());
    QVERIFY(!aktion("vlbAction")->isVisible());
    fenster->slotNeuVSAbschnitt();   // zwei Abschnitte: nicht mehr konzentrisch
    QCOMPARE(p->schornstein.Bauart, 2);
    QVERIFY(aktion("actionWaagerechteLuftleitung")->isVisible());
    QVERIFY(!aktion("actionWaagerechteLuftschacht")->isVisible());
    QCOMPARE(aktion("schAbsch2Action")->text(), QStringLiteral("Abschnitt 2"));
    p->schornstein.Bauart = 0;
    p->umgebung.LuftKategorie = 1;
    fenster->slotKonzeptionAenderung(QStringLiteral("SchER"));
    QCOMPARE(aktion("vlbAction")->text(), QStringLiteral("Heizraum"));
    p->luftleitung.Vorhanden = true;
    fenster->slotKonzeptionAenderung(QStringLiteral("ZLL"));
    QCOMPARE(aktion("vlbAction")->text(), QStringLiteral("Luftleitung"));
    p->vorhandenNLV = 2;
    fenster->slotKonzeptionAenderung(QStringLiteral("NLV"));
    QVERIFY(aktion("nlvSCHAction")->isVisible());
    QVERIFY(!aktion("nlvVSAction")->isVisible());
    fenster->slotKonzeptionAenderung(QStringLiteral("unbekannt"));
    // Heizquelle: sichtbare Aktionen nach der Art
    p->typ = 0;
    p->waermeerzeuger.keinkz = true;
    fenster->auswahlFstChanged();
    QVERIFY(aktion("weWkoAction")->isVisible());
    QVERIFY(aktion("hgr1Action")->isVisible());
    QVERIFY(!aktion("zugAction")->isVisible());
    QVERIFY(!aktion("weDBAction")->isVisible());
    // Neues Projekt: alles zurueck
    fenster->fileNew();
    QCOMPARE(aktion("vlbAction")->text(), QStringLiteral("Luftverbund"));
    QVERIFY(aktion("vlbAction")->isVisible());
    QCOMPARE(fenster->navigator()->knopf(1)->status, -1);
}

void TstHauptfenster::fehlerlisteVerweise()
{
    wgtAusgabeFehler liste;
    QSignalSpy gehe(&liste, &wgtAusgabeFehler::gehe);
    liste.showFehler({QStringLiteral("Feuerstätte#1#1\nAbgastemperatur fehlt\n"),
                      QStringLiteral("Verbindungsstück Abschnitt 2#3#1\nLänge fehlt\nHöhe fehlt\n"),
                      QStringLiteral("Nur ein Hinweis\n"), QStringLiteral("\n")});
    QCOMPARE(liste.stackedWidget->currentWidget(), liste.pageFehler);
    // Die Verweise so anklicken, wie der Browser sie weitergibt.
    QStringList verweise;
    QTextDocument *doc = liste.textBrowser->document();
    for (QTextBlock b = doc->begin(); b != doc->end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                verweise << it.fragment().charFormat().anchorHref();
    QCOMPARE(verweise.size(), 2);
    const QString text = liste.textBrowser->toPlainText();
    QVERIFY(text.contains("Fehlerliste"));
    QVERIFY(text.contains("Abgastemperatur fehlt"));
    QVERIFY(text.contains("Nur ein Hinweis"));
    for (const QString &v : verweise)
        emit liste.textBrowser->anchorClicked(QUrl(v));
    QCOMPARE(gehe.size(), 2);
    QCOMPARE(gehe[0], (QList<QVariant>{1, 1}));
    QCOMPARE(gehe[1], (QList<QVariant>{3, 1}));
    int kat = -5, index = -5;
    wgtAusgabeFehler::verweisLesen("Kaputt#x", &kat, &index);
    QCOMPARE(kat, 0);
    QCOMPARE(index, 0);

    // Verbunden mit dem Hauptfenster oeffnet der Verweis die Seite.
    connect(&liste, &wgtAusgabeFehler::gehe, fenster.data(), &mwwZefrol::slotElementSelected);
    emit liste.textBrowser->anchorClicked(QUrl(verweise[1]));
    QVERIFY(aktion("vsAbsch2Action")->isChecked());
    QCOMPARE(fenster->navigator()->aktuellePanel(), fenster->navigator()->findChildren<QToolBar *>().isEmpty()
                                                        ? nullptr
                                                        : fenster->navigator()->aktuellePanel());
}

void TstHauptfenster::fehlerlisteOhneEintraege()
{
    wgtAusgabeFehler liste;
    liste.showFehler({QStringLiteral("Feuerstätte#1#1\n")});
    QCOMPARE(liste.stackedWidget->currentWidget(), liste.pageFehler);
    liste.showFehler({});
    QCOMPARE(liste.stackedWidget->currentWidget(), liste.pageNoFehler);
    liste.showFehler({QStringLiteral("\n"), QString()});
    QCOMPARE(liste.stackedWidget->currentWidget(), liste.pageNoFehler);
}

void TstHauptfenster::elementSelectedZuluft()
{
    Projekt *p = Projekt::instanz();
    p->schornstein.Bauart = 2;
    fenster->slotElementSelected(8, 1);
    QCOMPARE(p->schornstein.Bauart, 2);
    fenster->slotElementSelected(8, 0);
    QCOMPARE(p->schornstein.Bauart, 0);
    QVERIFY(p->luftleitung.Vorhanden);
    QVERIFY(aktion("vlbAction")->isChecked());
    QVERIFY(aktion("vlbAction")->isVisible());
    fenster->slotElementSelected(2, 0);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), fenster->ui.pageNichts);
}

// Der Verweis der Fehlerliste auf die Berechnungsvorgaben (0, 1) oeffnet
// ihren Dialog; abgebrochen bleibt das Projekt, wie es war.
void TstHauptfenster::elementSelectedVorgaben()
{
    Projekt *p = Projekt::instanz();
    p->normVorgaben.SE.wert = -1.0;
    const QString vorher = p->alsText();
    QString dialog;
    QTimer zu;
    connect(&zu, &QTimer::timeout, [&dialog] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialog = QString::fromLatin1(d->metaObject()->className());
            d->reject();
        }
    });
    zu.start(20);
    fenster->slotElementSelected(0, 1);
    QCOMPARE(dialog, QStringLiteral("dlgVorgaben"));
    QCOMPARE(p->alsText(), vorher);
}

// Der programmeigene Oeffnen-Dialog zeigt das Projekt unter dem Cursor in
// seiner letzten Zeile; das offene Projekt bleibt dabei unberuehrt.
void TstHauptfenster::oeffnenDialogZeigtVorschau()
{
    const QString vorher = Projekt::instanz()->alsText();
    QScopedPointer<QFileDialog> d(mwwZefrol::oeffnenDialog(fenster, QStringLiteral(ZEFROL_EXAMPLES_DIR)));
    QCOMPARE(d->objectName(), QStringLiteral("OpenDialog"));
    auto *vorschau = d->findChild<wgtPreviewBase *>();
    QVERIFY(vorschau);
    auto *g = qobject_cast<QGridLayout *>(d->layout());
    QVERIFY(g);
    int zeile = -1, spalte = -1, zeilen = 0, spalten = 0;
    g->getItemPosition(g->indexOf(vorschau), &zeile, &spalte, &zeilen, &spalten);
    QCOMPARE(zeile, g->rowCount() - 1);
    QCOMPARE(spalten, g->columnCount());
    emit d->currentChanged(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"));
    QVERIFY(!vorschau->bezeichnung().isEmpty());
    QVERIFY(vorschau->hatBild());
    QCOMPARE(Projekt::instanz()->alsText(), vorher);
}

void TstHauptfenster::vorschauWieGeoeffnet_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    bool ok = false;
    const QString beispiel = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok && beispiel.contains(QStringLiteral("Schäfer")));
    // Wie ein Editor sie speichert: vorher "unbekanntes Dateiformat"
    QTest::newRow("UTF-8 mit Byte-Order-Mark, CR/LF")
        << QByteArray("\xEF\xBB\xBF") + QString(beispiel).replace(QLatin1String("\n"), QLatin1String("\r\n")).toUtf8();
    // Leerraum vor "<Projekt>": vorher ohne Bild
    QTest::newRow("Leerraum vor dem Kopf") << QByteArray("  ") + beispiel.toLatin1();
}

// Die Vorschau liest jede Datei, die das Programm oeffnet, wie es sie
// oeffnet: Bezeichnung, Datum und Bauherr, wie die Projektkenndaten sie
// danach zeigen, und das Bild der Anlage.
void TstHauptfenster::vorschauWieGeoeffnet()
{
    QFETCH(QByteArray, inhalt);
    const QString pfad = umgebung.pfad("vorschau.zef");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
    f.close();
    QScopedPointer<QFileDialog> d(mwwZefrol::oeffnenDialog(fenster, umgebung.pfad("")));
    auto *vorschau = d->findChild<wgtPreviewBase *>();
    QVERIFY(vorschau);
    emit d->currentChanged(pfad);
    QVERIFY(fenster->oeffneProjekt(pfad));
    const Projekt *p = Projekt::instanz();
    QVERIFY(p->Bauherr.contains(QStringLiteral("Schäfer")));
    QCOMPARE(vorschau->bezeichnung(), p->Bezeichnung);
    QCOMPARE(vorschau->datum(), p->Datum);
    QCOMPARE(vorschau->bauherr(), QStringList({p->Bauherr, p->Strasse, p->PLZOrt}).join(QStringLiteral(", ")));
    QVERIFY(vorschau->hatBild());
}

namespace {

// Eine Eingabe wie getippt: Feld leeren, tippen, verlassen; danach laufen
// die Ereignisse (die Seite bleibt offen).
void tippen(QLineEdit *e, const QString &text)
{
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &weg);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void tippen(combospinWgt *feld, const QString &text)
{
    tippen(feld->textFeld(), text);
}

// Die laengste Zeile, die ein Widget unter oben zeigt (Beschriftungen,
// Eingabefelder, Textfelder, Knoepfe, Listenfelder); wo sagt, in welchem.
int laengsteZeile(QWidget *oben, QString *wo)
{
    int laengste = 0;
    QList<QWidget *> alle = oben->findChildren<QWidget *>();
    alle.prepend(oben);
    for (QWidget *w : qAsConst(alle)) {
        QStringList texte;
        if (auto *l = qobject_cast<QLabel *>(w))
            texte << l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            texte << e->text();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            texte << t->toPlainText();
        else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            texte << t->toPlainText();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texte << b->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            texte << c->currentText();
        if (auto *sb = qobject_cast<QAbstractSpinBox *>(w))
            texte << sb->specialValueText() << sb->text();
        for (const QString &t : qAsConst(texte))
            for (const QStringRef &zeile : t.splitRef(QLatin1Char('\n')))
                if (zeile.size() > laengste) {
                    laengste = zeile.size();
                    *wo = w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
                }
    }
    return laengste;
}

} // namespace

// Eine beschaedigte Datei mit einer Zeile von Megabytes (ein Name) oeffnete
// sich minutenlang: Vorschau und Seiten setzten den ganzen Text in ihre
// Beschriftungen und Felder, und jedes Messen und Zeichnen legte ihn neu
// aus. Jetzt zeigt kein Widget mehr als Vorlage::maxZeile Zeichen je Zeile
// (der Rest als "…"), egal wie lang die Zeile ist; das Projekt behaelt den
// ganzen Text und speichert ihn. Die Zeile hier ist 100 000 Zeichen lang:
// lang genug, dass jedes ungekuerzte Widget auffaellt, kurz genug fuer die
// Sanitizer.
void TstHauptfenster::langeZeileGekuerztGezeigt()
{
    const QString lang = QStringLiteral("Wohnzimmer ").repeated(9091) + QStringLiteral("Ende");
    QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"));
    for (const char *schluessel : {"Bezeichnung", "Bauherr", "PLZOrt", "Datum", "Bemerkungen", "Bearbeiter", "EmpfName1"}) {
        const QRegularExpression zeile(QStringLiteral("(?m)^%1=.*$").arg(QLatin1String(schluessel)));
        QVERIFY2(text.contains(zeile), schluessel);
        text.replace(zeile, QLatin1String(schluessel) + QLatin1Char('=') + lang);
    }
    const QString pfad = umgebung.pfad("lange_zeile.zef");
    QVERIFY(schreibeTextDatei(pfad, text));
    const QString gekuerzt = lang.left(Vorlage::maxZeile) + QChar(0x2026);
    QString wo;

    // Vorschau im Oeffnen-Dialog
    QScopedPointer<QFileDialog> d(mwwZefrol::oeffnenDialog(fenster, umgebung.pfad("")));
    auto *vorschau = d->findChild<wgtPreviewBase *>();
    QVERIFY(vorschau);
    emit d->currentChanged(pfad);
    QCOMPARE(vorschau->bezeichnung(), gekuerzt);
    QVERIFY2(laengsteZeile(vorschau, &wo) <= Vorlage::maxZeile + 1, qPrintable(wo));

    // Fenster: erste Seite und jede andere, die sich waehlen laesst
    QVERIFY(fenster->oeffneProjekt(pfad));
    Projekt *p = Projekt::instanz();
    QCOMPARE(p->Bezeichnung, lang);
    QCOMPARE(fenster->findChild<QLineEdit *>(QStringLiteral("leBezeichnung"))->text(), gekuerzt);
    QVERIFY2(laengsteZeile(fenster, &wo) <= Vorlage::maxZeile + 1, qPrintable(wo));
    const QString nachOeffnen = p->alsText();
    for (const auto &z : fenster->seitenTabelle()) {
        fenster->categorySelected(z.kat, z.index == -100 ? 0 : z.index);
        QVERIFY2(laengsteZeile(fenster, &wo) <= Vorlage::maxZeile + 1,
                 qPrintable(QStringLiteral("Kategorie %1/%2: %3").arg(z.kat).arg(z.index).arg(wo)));
    }
    // Das Projekt behaelt die ganzen Texte, Zeigen aendert nichts, und
    // gespeichert wird die ganze Zeile.
    QVERIFY(!fenster->istGeaendert());
    QCOMPARE(p->alsText(), nachOeffnen);
    global->projektDatei = umgebung.pfad("lange_zeile_gespeichert.zef");
    QVERIFY(fenster->speichern());
    QVERIFY(leseTextDatei(global->projektDatei).contains(QStringLiteral("\nBauherr=") + lang + QLatin1Char('\n')));
}

// Eine beschaedigte Datei mit einer Zeile von 5 MB im Projektkopf, wie sie
// vorkam: Vorschau im Oeffnen-Dialog, Oeffnen und alle Seiten in
// je einer grosszuegigen Frist. Im Release-Bau auf 2 Kernen dauern Vorschau
// und Oeffnen je unter 1 s, im Testbau mit den Sanitizern je unter 4 s
// (auf einer stark belasteten Maschine); vorher brauchte allein die
// Vorschau im Release-Bau 13-17 s (im Testbau ueber 30 s), das Oeffnen mit
// langen Bemerkungen 11 s. Die Frist faengt ein Widget, das
// die ganze Zeile wieder auslegt, und ein Lesen oder Schreiben, das
// quadratisch in der Zeilenlaenge wird, ohne auf einer belasteten Maschine
// zu wackeln.
void TstHauptfenster::langeZeileSchnell_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::newRow("Bezeichnung (Vorschau)") << QStringLiteral("Bezeichnung");
    QTest::newRow("Bemerkungen (Textfeld)") << QStringLiteral("Bemerkungen");
}

void TstHauptfenster::langeZeileSchnell()
{
    QFETCH(QString, schluessel);
    constexpr int laenge = 5 * 1024 * 1024;
    constexpr qint64 fristMs = 20000;   // je Schritt
    const QString lang = QStringLiteral("Wohnzimmer ").repeated(laenge / 11 + 1).left(laenge);
    QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"));
    // Nur die Zeile des Projektkopfs (die erste mit dem Schluessel)
    const QRegularExpressionMatch treffer = QRegularExpression(QStringLiteral("(?m)^%1=.*$").arg(schluessel)).match(text);
    QVERIFY(treffer.hasMatch());
    text.replace(treffer.capturedStart(), treffer.capturedLength(), schluessel + QLatin1Char('=') + lang);
    const QString pfad = umgebung.pfad("fuenf_mb.zef");
    QVERIFY(schreibeTextDatei(pfad, text));

    Rechenuhr uhr;   // Rechenzeit: die Frist haengt nicht an der Last der Maschine
    // Gezeigt: erst ein sichtbares Widget misst und zeichnet seinen Text
    QScopedPointer<QFileDialog> d(mwwZefrol::oeffnenDialog(fenster, umgebung.pfad("")));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.data()));
    uhr.restart();
    emit d->currentChanged(pfad);
    QCoreApplication::processEvents();
    const qint64 vorschau = uhr.restart();
    d->close();
    QVERIFY(fenster->oeffneProjekt(pfad));
    QCoreApplication::processEvents();
    const qint64 oeffnen = uhr.restart();
    qint64 seiten = 0;
    qint64 langsamste = 0;
    QString welche;
    for (const auto &z : fenster->seitenTabelle()) {
        fenster->categorySelected(z.kat, z.index == -100 ? 0 : z.index);
        QCoreApplication::processEvents();
        const qint64 t = uhr.restart();
        seiten += t;
        if (t > langsamste) {
            langsamste = t;
            welche = z.klasse;
        }
    }
    const QString zeiten = QStringLiteral("Vorschau %1 ms, Oeffnen %2 ms, alle Seiten %3 ms (langsamste %4: %5 ms)")
                               .arg(vorschau).arg(oeffnen).arg(seiten).arg(welche).arg(langsamste);
    QVERIFY2(vorschau < fristMs && oeffnen < fristMs && seiten < fristMs, qPrintable(zeiten));
    QCOMPARE(Projekt::instanz()->alsText().size() > laenge, true);
    QVERIFY(!fenster->istGeaendert());
}

// Der Haken im Navigator folgt der uebernommenen Eingabe, nicht erst dem
// Verlassen der Seite: mit Q_N -5 auf der Feuerraumseite wird die
// Waermeerzeugung rot, solange die Seite offen ist, und wieder gruen, wenn
// der Wert passt. Ebenso eine Zelle der Zugtabelle.
void TstHauptfenster::hakenFolgtDerEingabe_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QString>("feld");   // Zahlenfeld der Seite; leer: Laenge von Zug 1 in der Tabelle
    QTest::addColumn<QString>("falsch");
    QTest::newRow("Feuerraum Q_N") << "kachelofen_mauerwerk.zef" << "weGkoAction" << "wgtFeuerraum" << "csbQN" << "-5";
    QTest::newRow("Zuglaenge") << "grundofen_15544.zef" << "zugAction" << "wgtZuege" << "" << "-5";
}

void TstHauptfenster::hakenFolgtDerEingabe()
{
    QFETCH(QString, beispiel);
    QFETCH(QString, aktion);
    QFETCH(QString, klasse);
    QFETCH(QString, feld);
    QFETCH(QString, falsch);
    QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel));
    fenster->show();
    QAction *a = this->aktion(qPrintable(aktion));
    QVERIFY(a && a->isEnabled());
    a->trigger();
    QWidget *seite = fenster->seite(klasse);
    QVERIFY(seite && fenster->ui.mainStack->currentWidget() == seite);
    navigatorButton *haken = fenster->navigator()->knopf(1);

    // Eine Eingabe wie getippt; danach laufen die Ereignisse, die Seite bleibt offen.
    auto eingeben = [&](const QString &text) {
        QLineEdit *e = nullptr;
        if (!feld.isEmpty()) {
            e = seite->findChild<combospinWgt *>(feld)->textFeld();
        } else {
            QTableView *tabelle = nullptr;   // die des gezeigten Verfahrens
            const auto alle = seite->findChildren<QTableView *>(QStringLiteral("tableView"));
            for (QTableView *t : alle)
                if (t->isVisible())
                    tabelle = t;
            QVERIFY(tabelle);
            const QModelIndex zelle = tabelle->model()->index(0, Nachheizflaeche::SpalteLaenge);
            tabelle->setCurrentIndex(zelle);
            tabelle->edit(zelle);
            e = tabelle->viewport()->findChild<combospinWgt *>()->textFeld();
        }
        tippen(e, text);
    };
    QString richtig;
    if (!feld.isEmpty())
        richtig = seite->findChild<combospinWgt *>(feld)->textFeld()->text();
    else
        richtig = QString::number(Projekt::instanz()->nachheizflaeche.zuege().first()->getLaenge());

    eingeben(falsch);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), seite);
    QCOMPARE(haken->status, 0);
    eingeben(richtig);
    QCOMPARE(haken->status, 1);
}

// Der Navigator urteilt ueber den Stand des Projekts, nach jeder
// uebernommenen Eingabe und ohne die Seite zu verlassen: Luftversorgung
// "NICHT erfuellt" nach dem getippten Bedarf, eine Feuerstaette aus der
// Datenbank gleich mit Haken, ein neues Projekt mit Kreuzen, wo die
// Ergebnisseite Fehler nennt, eine falsche Nebenluftvorrichtung am
// Schornstein. Ein ortsfest gesetzter Grundofen im Verbund ohne
// Raumangaben hat keinen Nachweis seiner Verbrennungsluft: Kreuz, wie Seite
// und Kurzausdruck "NICHT erfüllt" sagen, und kein Haken am Ergebnis; beim
// Luft-Abgas-System steht die Luft in der Druckbedingung. Kategorien:
// 1 Feuerstaette, 3 Verbindungsstueck, 4 Schornstein, 5 Ergebnis,
// 6 Luftversorgung.
void TstHauptfenster::navigatorUrteilt_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("Luftverbund nach dem getippten Bedarf") << "luft";
    QTest::newRow("Feuerstaette aus der Datenbank gewaehlt") << "datenbank";
    QTest::newRow("neues Projekt, Ergebnisseite") << "neu";
    QTest::newRow("Nebenluftvorrichtung am Schornstein falsch") << "nlv";
    QTest::newRow("Grundofen, Luftversorgung nicht bearbeitet") << "ohneRaum";
    QTest::newRow("Luft-Abgas-System") << "las";
}

void TstHauptfenster::navigatorUrteilt()
{
    QFETCH(QString, fall);
    wgtZefrolNavigator *nav = fenster->navigator();
    fenster->show();
    Projekt *p = Projekt::instanz();
    auto status = [nav](int k) { return nav->knopf(k)->status; };

    if (fall == QLatin1String("luft")) {
        QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/warmluftofen_alles.zef")));
        auto *seite = seiteUeberAktion<wgtLuftversorgung>(fenster.data(), "vlbAction", "wgtLuftversorgung");
        QVERIFY(seite);
        wgtLuftverbund *lv = seite->pWgtLuftverbund;
        if (!p->luftverbund.bfstBedarfEdited)
            QMetaObject::invokeMethod(lv, "labelClickedSlot", Q_ARG(QObject *, lv->tlB3));
        QVERIFY(p->luftverbund.bfstBedarfEdited);
        // Ein kleiner Bedarf ist gedeckt, ein grosser nicht: Seite, Navigator
        // und Ergebnis sagen dasselbe
        tippen(lv->csbB4, QStringLiteral("1"));
        QCOMPARE(lv->tlZiel2->text(), QStringLiteral("erfüllt"));
        QCOMPARE(status(6), 1);
        tippen(lv->csbB4, QStringLiteral("5000"));
        QCOMPARE(fenster->ui.mainStack->currentWidget(), seite);
        QCOMPARE(lv->tlZiel2->text(), QStringLiteral("nicht erfüllt"));
        QCOMPARE(status(6), 0);
        QCOMPARE(status(5), 0);
        auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
        QVERIFY(erg);
        QVERIFY(erg->tlLuftverbund1->isVisible());
        QCOMPARE(erg->tlLuftverbund1->text(), QStringLiteral("nicht erfüllt"));
        // darunter der Satz der Nachweise
        QCOMPARE(erg->tlLuftHinweis->text(), Verbrennungsluft::fehlenderNachweis(*p));
        QVERIFY2(erg->tlLuftHinweis->text().startsWith(
                     QStringLiteral("Verbrennungsluftversorgung (Luftverbund) NICHT erfüllt: Luftbilanz")),
                 qPrintable(erg->tlLuftHinweis->text()));
        QCOMPARE(status(6), 0);
        QCOMPARE(status(5), 0);
    } else if (fall == QLatin1String("datenbank")) {
        FstDatenbank::schliessen();
        const QString ordner = datenbankenKopieren(umgebung, {"zefrolDB3.glo", "zefrol3.glo"});
        QVERIFY(!ordner.isEmpty());
        global->RDBDir = ordner;
        QVERIFY(FstDatenbank::instance());
        fenster->fileNew();
        auto *seite = seiteUeberAktion<wgtAuswahlFst>(fenster.data(), "weDBAction", "wgtAuswahlFst");
        QVERIFY(seite);
        QCOMPARE(p->typ, int(Projekt::TypDatenbank));
        fenster->urteileAuffrischen();
        QCOMPARE(status(1), 0);   // noch keine Feuerstaette
        // Ein Hersteller mit einem Wertesatz, wie der Benutzer ihn anklickt
        QAbstractItemModel *hersteller = seite->listViewHersteller->model();
        QModelIndex w;
        for (int r = 0; r < hersteller->rowCount() && !w.isValid(); ++r) {
            seite->listViewHersteller->setCurrentIndex(hersteller->index(r, 0));
            QCoreApplication::processEvents();
            if (seite->typModel())
                w = ersterWertesatz(*seite);
        }
        QVERIFY(w.isValid());
        seite->treeViewTyp->setCurrentIndex(w);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(fenster->ui.mainStack->currentWidget(), seite);
        QVERIFY(!p->waermeerzeuger.Hersteller.isEmpty());
        QCOMPARE(status(1), 1);
    } else if (fall == QLatin1String("neu")) {
        fenster->fileNew();
        for (int k : {0, 1, 3, 4, 5, 6})
            QCOMPARE(status(k), -1);   // beurteilt wird ab der ersten Eingabe
        auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
        QVERIFY(erg);
        const QString liste = p->fehlerListe.join(QLatin1Char('|'));
        QVERIFY2(liste.contains(QStringLiteral("#3#")) && liste.contains(QStringLiteral("#4#")), qPrintable(liste));
        QCOMPARE(status(3), 0);
        QCOMPARE(status(4), 0);
        QCOMPARE(status(5), 0);
        // Ohne Feuerstaette hat die Luftversorgung keinen Bedarf zu decken:
        // nichts ist nachgewiesen, also kein Haken (vorher gruen)
        QCOMPARE(status(6), -1);
    } else if (fall == QLatin1String("nlv")) {
        QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/einsatzrohr_nlv.zef")));
        QCOMPARE(status(4), 1);
        auto *seite = seiteUeberAktion<wgtNlv>(fenster.data(), "nlvSCHAction", "wgtNlv");
        QVERIFY(seite);
        tippen(seite->csbrelF, QStringLiteral("150"));
        QCOMPARE(p->nebenluftvorrichtung.relFeuchte, 150.0);
        QCOMPARE(status(4), 0);
        QCOMPARE(status(3), 1);
        QCOMPARE(status(5), 0);
        auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
        QVERIFY(erg);
        QVERIFY(p->fehlerListe.join(QLatin1Char('|')).contains(QStringLiteral("Nebenluftvorrichtung#4#")));
        QCOMPARE(status(4), 0);
    } else if (fall == QLatin1String("ohneRaum")) {
        // Feuerraum, Zuege, Verbindungsstueck und Schornstein stehen, die
        // Abgasanlage haelt; im Verbund hat kein Raum Angaben (die
        // Wohnkueche des Beispiels ohne Volumen und Zuluft)
        QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/grundofen_15544.zef"));
        QCOMPARE(text.count(QStringLiteral("\nVolumen=81.25\n")), 1);
        QCOMPARE(text.count(QStringLiteral("\nZuluft=1\n")), 1);
        text.replace(QStringLiteral("\nVolumen=81.25\n"), QStringLiteral("\nVolumen=0\n"))
            .replace(QStringLiteral("\nZuluft=1\n"), QStringLiteral("\nZuluft=0\n"));
        const QString ohneRaum = global->WProjektenDir + QStringLiteral("/grundofen_ohne_raum.zef");
        QVERIFY(schreibeTextDatei(ohneRaum, text));
        QVERIFY(fenster->oeffneProjekt(ohneRaum));
        QCOMPARE(p->typ, int(Projekt::TypGrundofen15544));
        QVERIFY(!p->luftverbund.wurzel()->hatDaten());
        QCOMPARE(status(6), 0);
        QCOMPARE(status(5), 0);
        QCOMPARE(status(4), 1);
        QVERIFY(!fenster->istGeaendert());
        auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
        QVERIFY(erg);
        QVERIFY(erg->tlLuftverbund1->isVisible());
        // Nichts eingegeben ist nicht nachgewiesen, wie die Nachweise sagen
        QCOMPARE(erg->tlLuftverbund1->text(), QStringLiteral("nicht nachgewiesen"));
        QVERIFY(erg->tlLuftHinweis->isVisible());
        QCOMPARE(erg->tlLuftHinweis->text(),
                 QStringLiteral("Verbrennungsluftversorgung (Aufstellraum, raumluftabhängig) nicht nachgewiesen: "
                                "keine Raumangaben im Verbrennungsluftverbund"));
        QCOMPARE(status(6), 0);
        QCOMPARE(status(5), 0);
        auto *seite = seiteUeberAktion<wgtLuftversorgung>(fenster.data(), "vlbAction", "wgtLuftversorgung");
        QVERIFY(seite);
        // Die Seite sagt dasselbe
        QCOMPARE(seite->pWgtLuftverbund->tlZiel2->text(), QStringLiteral("nicht nachgewiesen"));
        QCOMPARE(status(6), 0);
        QVERIFY(!fenster->istGeaendert());
    } else if (fall == QLatin1String("las")) {
        QVERIFY(fenster->oeffneProjekt(QStringLiteral(ZEFROL_EXAMPLES_DIR "/gasgeraet_las.zef")));
        QVERIFY(Schornstein::istLuftAbgasSystem(p->schornstein.Bauart));
        QCOMPARE(status(6), 1);
        QCOMPARE(status(5), 1);
    }
}

namespace {

QString gerechneteZahlen(const Projekt &p);

// Was das Fenster rechnet, wie die Konsole es druckt; leer, wenn es nicht rechnet
QString fensterZahlen()
{
    berechnung13384.berechnen(0);
    return gerechneteZahlen(*Projekt::instanz());
}

// tests/data/ref_zuluftleitung.zef mit verengter Zuluftleitung (Seite 0,06 m
// statt 0,1 m, 8 m statt 3 m lang): die Druckbedingung ist verfehlt
QString verengteZuluftleitung()
{
    bool ok = false;
    QString text = leseTextDatei(QStringLiteral(ZEFROL_TESTDATA_DIR "/ref_zuluftleitung.zef"), &ok);
    const int a = text.indexOf("<ZLAbschnitt>\n");
    const int e = text.indexOf("</ZLAbschnitt>\n", a);
    if (!ok || a < 0 || e < a)
        return QString();
    const QString eng = text.mid(a, e - a).replace("\nSeite1=0.1\n", "\nSeite1=0.06\n").replace("\nLaenge=3\n", "\nLaenge=8\n");
    return text.replace(a, e - a, eng);
}

} // namespace

void TstHauptfenster::beschaedigtSpeichern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("fragt");     // ob das Speichern fragt, was wegfaellt
    QTest::addColumn<int>("antwort");    // 0 trotzdem speichern, 1 nicht speichern, 2 nicht, dann eingeben
    QTest::addColumn<int>("code");       // was die Konsole zur Datei sagt (0: sie rechnet)
    bool ok = false;
    const QString kaminofen = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok);
    const int a = kaminofen.indexOf("<VS0>\n");
    const int e = kaminofen.indexOf("</VS0>\n") + 7;
    QVERIFY(a > 0 && e > a);
    const QString vs0 = kaminofen.mid(a, e - a);
    QVERIFY(vs0.contains("\nLaenge=1.2\n"));
    // Vorher: nach dem Speichern rechnete das Fenster mit Laenge 6 ("6,00 Pa
    // erfuellt"), die gespeicherte Datei hatte beide Zeilen und die Konsole
    // lehnte sie ab; dann speicherte es ohne Frage beide Zeilen, und die
    // Kopie blieb fuer immer abgelehnt. Nach "Nicht speichern" entscheidet
    // die Eingabe
    QTest::newRow("Schluessel zweimal") << QString(kaminofen).replace("\nLaenge=1.2\n", "\nLaenge=1.2\nLaenge=6\n")
                                        << "zweimal" << true << 2 << 4;
    bool gelesen = false;
    const QString kopfDaemmung = leseTextDatei(QStringLiteral(ZEFROL_TESTDATA_DIR "/ref_kopfdaemmung.zef"), &gelesen);
    QVERIFY(gelesen && kopfDaemmung.contains("<VS0>\nBauart=1\n"));
    QTest::newRow("Schluessel zweimal im Verbindungsstueck, trotzdem gespeichert")
        << QString(kopfDaemmung).replace("<VS0>\nBauart=1\n", "<VS0>\nBauart=2\nBauart=1\n")
        << "(»Bauart«) steht im Abschnitt »VS0« zweimal, mit verschiedenen Werten (»2« in Zeile ... und »1« in Zeile ...)"
        << true << 0 << 4;
    // Vorher: gespeichert stand ein VS0 mit Laenge 6 da, der Abschnitt mit
    // 1,2 m war verloren, und die Kopie rechnete (6,00 / 15,76 / 5,19)
    const QString zweiVS0 = QString(kaminofen).insert(e, QString(vs0).replace("\nLaenge=1.2\n", "\nLaenge=6\n"));
    QTest::newRow("Abschnitt zweimal, nicht gespeichert") << zweiVS0 << "mehr als einmal" << true << 1 << 4;
    QTest::newRow("Abschnitt zweimal, trotzdem gespeichert") << zweiVS0 << "mehr als einmal" << true << 0 << 4;
    // Ein Formularblock oben und, geaendert, im Kopf: vorher rechneten
    // Konsole und Fenster, nur das Speichern fragte
    auto formularImKopf = [&kaminofen](const QString &name, const QString &alt, const QString &neu) {
        const int a = kaminofen.indexOf("<" + name + ">\n");
        const int e = kaminofen.indexOf("</" + name + ">\n", a) + name.size() + 4;
        const QString block = kaminofen.mid(a, e - a);
        return QString(kaminofen).insert(kaminofen.indexOf("</Projekt>\n"), QString(block).replace(alt, neu));
    };
    const QString konfErkl = formularImKopf("KonfErkl", "\nBauherrFreieEingabe=0\n", "\nBauherrFreieEingabe=1\n");
    const QString bimschv = formularImKopf("BImsSchV", "\nheizlastDIN12831=0\n", "\nheizlastDIN12831=7\n");
    QVERIFY(konfErkl.count("<KonfErkl>") == 2 && bimschv.count("heizlastDIN12831=7") == 1);
    QTest::newRow("Erklaerung oben und im Kopf, nicht gespeichert")
        << konfErkl << "»KonfErkl« steht mehr als einmal in der Datei (die Fachunternehmererklärung, zum zweiten Mal in Zeile ...)" << true << 1 << 4;
    QTest::newRow("Ableitbedingungen oben und im Kopf, trotzdem gespeichert")
        << bimschv << "»BImsSchV« steht mehr als einmal in der Datei (der Nachweis nach der 1. BImSchV, zum zweiten Mal in "
                     "Zeile ...)" << true << 0 << 4;
    // Die Zuege einer aelteren Datei oben und im Kopf: vorher rechneten
    // Konsole und Fenster mit beiden vermengt, und das Speichern fragte nicht
    QString aeltere = QString(kaminofen).replace("ProgramVersion=5.59", "ProgramVersion=4.10");
    QVERIFY(aeltere != kaminofen);
    aeltere.insert(aeltere.indexOf("</Projekt>\n"), "<Zuege1>\n1#1#0.6#0#18#18\n</Zuege1>\n");
    QTest::newRow("Zuege oben und im Kopf, trotzdem gespeichert")
        << aeltere + "<Zuege1>\n1#1#0.9#0#18#18\n</Zuege1>\n"
        << "»Zuege1« steht mehr als einmal in der Datei (die Züge der Nachheizfläche in älterer Form, zum zweiten Mal in "
           "Zeile ...)" << true << 0 << 4;
    // Ein Wert, den jede Rechnung neu bestimmt, mit einer unlesbaren Kopie:
    // vorher rechneten Konsole und Fenster, und "abc" fiel ohne Frage weg
    QVERIFY(kaminofen.contains("<Norm>\n"));
    QTest::newRow("Beta zweimal, eine Kopie unlesbar, trotzdem gespeichert")
        << QString(kaminofen).replace("<Norm>\n", "<Norm>\nBeta=0.9\nBeta=abc\n")
        << "»Beta« steht im Abschnitt »Norm« zweimal" << true << 0 << 4;
    // Ein Schluessel zweimal mit demselben Wert verliert nichts: vorher
    // rechnete die Konsole, und das Fenster fragte "Angaben der Datei
    // verwerfen?" mit dem Verfahren der Zuege, das es behielt
    const QString trol = leseTextDatei(QStringLiteral(ZEFROL_TESTDATA_DIR "/ref_grundofen_trol2006.zef"), &ok);
    QVERIFY(ok && trol.count("\nArtDerBerechnung=3\n") == 1);
    QTest::newRow("gleicher Schluessel zweimal")
        << QString(trol).replace("\nArtDerBerechnung=3\n", "\nArtDerBerechnung=3\nArtDerBerechnung=3\n") << QString()
        << false << 0 << 0;
    // Vorher: ohne Meldung geoeffnet, ohne Rauchsauger gerechnet, und
    // gespeichert war der Kopf leer
    const QString rauchsauger = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/rauchsauger.zef"), &ok);
    QVERIFY(ok);
    QTest::newRow("ohne </Projekt>") << QString(rauchsauger).replace("\n</Projekt>\n", "\n")
                                     << "»Projekt« (Zeile ...) hat keine Schlussmarke" << true << 0 << 4;
    // Ein Steuerzeichen in einer Marke, sichtbar zitiert: vorher zeigten
    // Konsole und Fehlerliste "(»«)" (die Marke galt als Markierung)
    const QString nlv = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/einsatzrohr_nlv.zef"), &ok);
    QVERIFY(ok && nlv.contains("\n<NLV>\n"));
    QTest::newRow("Steuerzeichen in einer Marke")
        << QString(nlv).replace("\n<NLV>\n", QStringLiteral("\n<NLV") + QChar(0x15) + QStringLiteral(">\n"))
        << "U+0015 (»<NLV[U+0015]>«)" << true << 0 << 4;
    // Ein Schluessel zweimal in der Feuerstaette: vorher lehnte die Konsole
    // ab, das Fenster rechnete ("erfuellt"), markierte den offenen Kamin als
    // geaendert und speichere ohne Frage (das zweite Speichern schrieb
    // anderes: Dh 0 -> 0,25)
    const QString kamin = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef"), &ok);
    QVERIFY(ok && kamin.contains("\nTyp4TAF=nach TROL 04/2010\n") && kamin.contains("\nHersteller=Individuell\n"));
    QTest::newRow("Typ zweimal in der Feuerstaette, trotzdem gespeichert")
        << QString(kamin).replace("\nTyp4TAF=nach TROL 04/2010\n", "\nTyp4TAF=nach TROL 04/2010\nTyp4TAF=Kamin X\n")
        << "»Typ4TAF« steht im Abschnitt »Feuerst« zweimal" << true << 0 << 4;
    const QString glastuer = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kachelofen_glastuer.zef"), &ok);
    const int feuerst = glastuer.indexOf("<Feuerst>\n");
    QVERIFY(ok && feuerst > 0);
    QTest::newRow("Hersteller zweimal in der Feuerstaette, nicht gespeichert")
        << QString(glastuer).insert(feuerst + 10, "Hersteller=Firma Y\n")
        << "»Hersteller« steht im Abschnitt »Feuerst« zweimal" << true << 1 << 4;
    // Ein Abschnitt in einem anderen: vorher rechnete der Schornstein mit
    // den Werten des Verbindungsstuecks darin, ohne Meldung und Frage
    const QString ohneVS0 = kaminofen.left(a) + kaminofen.mid(e);
    const int sch0 = ohneVS0.indexOf("<SCH0>\n") + 7;
    QTest::newRow("Verbindungsstueck im Schornsteinabschnitt, trotzdem gespeichert")
        << QString(ohneVS0).insert(sch0, vs0)
        << "»VS0« (Zeile ...) steht im Abschnitt »SCH0« (Zeile ...), wo er nicht hingehört" << true << 0 << 4;
    // Zwischen zwei Abschnitten abgeschnitten: vorher rechnete der Grundofen
    // ohne Zuege, und gespeichert galt die leere Nachheizflaeche
    const QString grafisch = leseTextDatei(QStringLiteral(ZEFROL_TESTDATA_DIR "/ref_grundofen_grafisch.zef"), &ok);
    QVERIFY(ok && grafisch.contains("</KonfErkl>\n"));
    QTest::newRow("ohne Zuege, nicht gespeichert")
        << grafisch.left(grafisch.indexOf("</KonfErkl>\n") + 12) << "»Nachheizflaeche« fehlt" << true << 1 << 4;
    // Hinter der Umgebung abgeschnitten: vorher stand gespeichert
    // "anzVSAbsch=1" und "anzSchAbsch=1" ohne "<VS0>" und "<SCH0>" da, und
    // die Kopie war so beschaedigt wie das Original
    const QString brennwert = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/brennwertkessel.zef"), &ok);
    QVERIFY(ok && brennwert.contains("</Umgebung>\n"));
    QTest::newRow("hinter der Umgebung abgeschnitten, trotzdem gespeichert")
        << brennwert.left(brennwert.indexOf("</Umgebung>\n") + 12) << "Abschnitt »SCH0« fehlt" << true << 0 << 4;
    // Mit allem, was die Rechnung braucht, hinter dem Verbund zu Ende:
    // Konsole und Fenster rechnen, das Speichern fragt nicht
    QTest::newRow("hinter dem Verbund zu Ende")
        << kaminofen.left(kaminofen.indexOf("</Luftverbund>\n") + 15) << QString() << false << 0 << 0;
    // Ohne die Zuluftleitung, die das Programm immer schreibt: vorher rechnete
    // die Datei ohne Leitung ("16,53 Pa erfüllt", wo die ganze mit der
    // verengten Leitung -2,48 Pa verfehlt); trotzdem gespeichert fehlt sie
    // weiter, und die Kopie wird abgelehnt wie das Original
    const QString verengt = verengteZuluftleitung();
    QVERIFY(verengt.contains("</SCH0>\n"));
    QTest::newRow("verengte Zuluftleitung hinter SCH0 zu Ende, trotzdem gespeichert")
        << verengt.left(verengt.indexOf("</SCH0>\n") + 8) << "»Luftleitung« fehlt (die Zuluftleitung)" << true << 0 << 4;
    const int leitung = verengt.indexOf("<Luftleitung>\n");
    const int leitungEnde = verengt.indexOf("</Luftleitung>\n") + 15;
    QTest::newRow("verengte Zuluftleitung herausgenommen, nicht gespeichert")
        << verengt.left(leitung) + verengt.mid(leitungEnde) << "»Luftleitung« fehlt (die Zuluftleitung)" << true << 1 << 4;
    // Ein Abschnitt ohne Schlussmarke behaelt seine Werte: die gespeicherte
    // Kopie rechnet (vorher "die gestreckte Länge fehlt")
    QTest::newRow("Verbindungsstueck ohne Schlussmarke, trotzdem gespeichert")
        << QString(kaminofen).remove("</VS0>\n") << "»VS0« (Zeile ...) hat keine Schlussmarke" << true << 0 << 4;
    // Ein Schornsteinabschnitt ueber der Anzahl: das Speichern fragt, und
    // die Kopie hat die Anzahl, wie die Datei sie angibt, ohne ihn (vorher
    // ohne Frage wie gelesen gespeichert, und die Kopie blieb abgelehnt)
    const int kaminSch0 = kamin.indexOf("<SCH0>\n");
    const int kaminSch0Ende = kamin.indexOf("</SCH0>\n") + 8;
    QVERIFY(kaminSch0 > 0 && kaminSch0Ende > kaminSch0);
    QTest::newRow("Schornsteinabschnitt ueber der Anzahl, trotzdem gespeichert")
        << QString(kamin).insert(kaminSch0Ende, kamin.mid(kaminSch0, kaminSch0Ende - kaminSch0).replace("SCH0>", "SCH1>"))
        << "Zahl der Abschnitte des Schornsteins: die Datei gibt »1« an, aufgeführt sind 2." << true << 0 << 4;
    // Ein Einzelwiderstand ueber der Anzahl, eine Anzahl ausserhalb ihres
    // Bereichs, ein Schluessel zweimal in den Formulardaten: das Speichern
    // fragt, und die Kopie liest sich ohne Befund (vorher schrieb es
    // "Zeta0=0##0" neben "ZetaAnzahl=0" bzw. ohne Frage alles wie gelesen,
    // und die Kopie blieb abgelehnt)
    const QString bogen = QStringLiteral("\nZetaAnzahl=1\nZeta0=115#Bogen 90°#0.4\n");
    QVERIFY(kaminofen.count(bogen) == 1);
    QTest::newRow("Einzelwiderstand ueber der Anzahl, trotzdem gespeichert")
        << QString(kaminofen).replace(bogen, "\nZetaAnzahl=0\nZeta0=0.5\n")
        << "Zahl der Einzelwiderstände des Verbindungsstücks: die Datei gibt »0« an, aufgeführt sind 1." << true << 0 << 4;
    QVERIFY(kaminofen.contains("\nanzSchAbsch=1\n") && kaminofen.contains("\n<TAFData>\n"));
    QTest::newRow("Zahl der Abschnitte ausserhalb, trotzdem gespeichert")
        << QString(kaminofen).replace("\nanzSchAbsch=1\n", "\nanzSchAbsch=2147483647\n")
        << "Zahl der Abschnitte des Schornsteins: 2 147 483 647 liegt außerhalb des möglichen Bereichs (1 bis 5)." << true
        << 0 << 4;
    QTest::newRow("Schluessel zweimal in den Formulardaten, trotzdem gespeichert")
        << QString(kaminofen).replace("\n<TAFData>\n", "\n<TAFData>\nAAHoehe=7.5\nAAHoehe=12.25\n")
        << "»AAHoehe« steht im Abschnitt »TAFData« zweimal, mit verschiedenen Werten (»7.5« in Zeile ... und »12.25« in "
           "Zeile ...)"
        << true << 0 << 4;
    // Ein Abschnitt, den das Programm nicht kennt, in einer Datei ohne
    // Befund, oben und im offenen Kamin: Konsole und Fenster rechnen, das
    // Speichern fragt, bevor er wegfaellt (vorher ohne ein Wort)
    const QString zukunft = QStringLiteral("<Zukunft1>\nNeu1=1\n</Zukunft1>\n");
    QTest::newRow("unbekannter Abschnitt oben, trotzdem gespeichert")
        << glastuer + zukunft << "Unbekannter Abschnitt: ab Zeile ..." << true << 0 << 0;
    QVERIFY(kamin.contains("</OFKA>\n"));
    QTest::newRow("unbekannter Abschnitt im offenen Kamin, nicht gespeichert")
        << QString(kamin).insert(kamin.indexOf("</OFKA>\n"), zukunft) << "Unbekannter Abschnitt: ab Zeile ..." << true << 1
        << 0;
    QTest::newRow("unbekannter Abschnitt im offenen Kamin, trotzdem gespeichert")
        << QString(kamin).insert(kamin.indexOf("</OFKA>\n"), zukunft) << "Unbekannter Abschnitt: ab Zeile ..." << true << 0
        << 0;
    // Eine Datei ohne Befund mit den Bloecken der anderen Oefen: geschrieben
    // wird nur der des Warmluftofens, das Speichern fragt vorher (vorher
    // fielen Grundofen, offener Kamin, Backofen und Herd ohne ein Wort weg)
    const QString gueltig = leseTextDatei(QStringLiteral(ZEFROL_TESTDATA_DIR "/alle_abschnitte_gueltig.zef"), &ok);
    QVERIFY(ok && gueltig.contains("\n<Grundofen>\n"));
    for (int nein : {0, 1})
        QTest::newRow(nein ? "Bloecke der anderen Oefen, nicht gespeichert" : "Bloecke der anderen Oefen, trotzdem gespeichert")
            << gueltig << "Angaben, die das Programm für dieses Projekt nicht speichert" << true << nein << 0;
    // Formulardaten ohne Schlussmarke vorn im Kopf, die Bezeichnung darin:
    // vorher stand sie gespeichert zweimal im Kopf, und Konsole und Fenster
    // lehnten die gespeicherte Datei weiter ab
    QTest::newRow("Formulardaten ohne Schlussmarke im Kopf, trotzdem gespeichert")
        << QString(glastuer).replace("<Projekt>\n", "<Projekt>\n<TAFData>\nBezeichnung=Formular\n")
        << "»Bezeichnung« steht im Abschnitt »Projekt« zweimal" << true << 0 << 4;
}

// Was das Lesen im Text der Datei fand, entscheidet der Benutzer, nicht das
// Speichern: solange der Wert nicht geaendert ist, rechnet das Fenster
// nichts, was die Konsole ablehnt, und die gespeicherte Kopie wird wie das
// Original abgelehnt - oder das Speichern fragt und nennt, was wegfaellt.
// Ueber die gespeicherte Datei urteilen Fenster und Konsole gleich.
void TstHauptfenster::beschaedigtSpeichern()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QFETCH(bool, fragt);
    QFETCH(int, antwort);
    QFETCH(int, code);
    const QString original = global->WProjektenDir + "/beschaedigt.zef";
    QVERIFY(schreibeTextDatei(original, text));
    int code0 = 0;
    const QString aus0 = konsoleImProzess(original, &code0);
    QCOMPARE(code0, code);
    static const QRegularExpression nummer(QStringLiteral("Zeile \\d+"));
    QVERIFY(fenster->oeffneProjekt(original));
    // Anschauen aendert nichts, auch keine Seite einer beschaedigten Datei
    for (const auto &z : fenster->seitenTabelle()) {
        fenster->categorySelected(z.kat, z.index == -100 ? 0 : z.index);
        QVERIFY2(!fenster->istGeaendert(), qPrintable(QStringLiteral("geaendert nach Kategorie %1/%2").arg(z.kat).arg(z.index)));
    }
    if (code == 0) {
        // Ohne Befund rechnen Konsole und Fenster gleich
        QCOMPARE(fensterZahlen(), aus0);
        QVERIFY(!fenster->istGeaendert());
    } else {
        QVERIFY2(aus0.contains(meldung), qPrintable(aus0));
        QCOMPARE(fensterZahlen(), QString());
        // die Fehlerliste, wie das Fenster sie zeigt
        wgtAusgabeFehler liste;
        liste.showFehler(Projekt::instanz()->fehlerListe);
        const QString fehlerliste = liste.textBrowser->toPlainText().replace(nummer, QStringLiteral("Zeile ..."));
        QVERIFY2(fehlerliste.contains(meldung), qPrintable(fehlerliste));
    }

    const QString kopie = global->WProjektenDir + "/beschaedigt_kopie.zef";
    QFile::remove(kopie);
    QStringList fragen;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &f) {
        fragen << f.text;
        return antwort;
    });
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return kopie; });
    fenster->fileSaveAs();
    QCOMPARE(fragen.size(), fragt ? 1 : 0);
    if (fragt) {
        const QString frage = QTextDocumentFragment::fromHtml(fragen.first()).toPlainText();
        QVERIFY2(QString(frage).replace(nummer, QStringLiteral("Zeile ...")).contains(meldung), qPrintable(frage));
        // Saetze stehen getrennt ("… bleibt erhalten. Danach rechnet …")
        static const QRegularExpression zusammen(QStringLiteral("[a-zäöüß][.:][A-ZÄÖÜ]"));
        QVERIFY2(!frage.contains(zusammen), qPrintable(frage));
    }
    if (antwort != 0 && fragt) {
        // Nicht gespeichert: nichts geschrieben, und das Fenster urteilt wie vorher
        QVERIFY(!QFileInfo::exists(kopie));
        QCOMPARE(fensterZahlen(), code == 0 ? aus0 : QString());
        if (antwort == 1)
            return;
        // Der Benutzer gibt die Laenge ein: das Urteil folgt dem Projekt, wie
        // es nun ist (die Zahlen des Beispiels, wie in
        // gespeichertWiederGerechnet), und das Speichern fragt nichts mehr
        Projekt::instanz()->vsAbschnitte[0].Laenge = 1.2;
        const QByteArray beispiel("16.53\n25.63\n34.54\n");
        QCOMPARE(fensterZahlen().toLatin1(), beispiel);
        fenster->fileSaveAs();
        QCOMPARE(fragen.size(), 1);
        int code1 = 0;
        QCOMPARE(konsoleImProzess(kopie, &code1).toLatin1(), beispiel);
        QCOMPARE(code1, 0);
        return;
    }
    QVERIFY(QFileInfo::exists(kopie));
    int code1 = 0;
    const QString aus1 = konsoleImProzess(kopie, &code1);
    if (!fragt) {
        // Nichts fiel weg: die Kopie wird abgelehnt wie das Original
        QCOMPARE(code1, code0);
        QCOMPARE(aus1, aus0);
    }
    QCOMPARE(fensterZahlen(), code1 == 0 ? aus1 : QString());
    if (fragt) {
        // Gespeichert ist, was das Fenster zeigt: ein zweites Speichern fragt
        // nichts mehr und schreibt dieselben Bytes, auch nach dem Oeffnen der
        // Kopie. Nur was die Rechnung braucht und der Datei fehlte, fehlt
        // weiter (seine Vorgaben gab niemand ein): die Kopie nennt es, und
        // jedes Speichern fragt wieder
        const bool fehltWeiter = aus1.contains(QStringLiteral("« fehlt ("));
        bool gelesen = false;
        const QString gespeichert = leseTextDatei(kopie, &gelesen);
        QVERIFY(gelesen);
        QVERIFY2(!gespeichert.contains(QStringLiteral("Zukunft1")) && gespeichert.count("\nBezeichnung=Formular\n") == 0
                     && !gespeichert.contains(QStringLiteral("<Grundofen>")),
                 qPrintable(gespeichert));
        fenster->fileSave();
        QCOMPARE(fragen.size(), fehltWeiter ? 2 : 1);
        const QString zweites = leseTextDatei(kopie, &gelesen);
        QVERIFY2(gelesen && gespeichert == zweites, qPrintable(textUnterschied(gespeichert, zweites)));
        QVERIFY(fenster->oeffneProjekt(kopie));
        QVERIFY(!fenster->istGeaendert());
        // und ihr Aufbau ist heil: kein Schluessel zweimal, kein Abschnitt,
        // den die Anzahlen nennen und der fehlt (ausser einem, den niemand eingab)
        QVERIFY2(Projekt::instanz()->dateiBeschaedigt() == fehltWeiter, qPrintable(aus1));
        fenster->fileSave();
        QCOMPARE(fragen.size(), fehltWeiter ? 3 : 1);
        QCOMPARE(leseTextDatei(kopie, &gelesen), gespeichert);
        if (fehltWeiter)
            QVERIFY2(QTextDocumentFragment::fromHtml(fragen.last()).toPlainText().contains(meldung),
                     qPrintable(fragen.last()));
    }
}

namespace {

// Was eine Seite zeigt: Beschriftungen, Felder, Auswahlen und Texte, die zu
// sehen sind, in der Folge ihres Aufbaus
QString seitenInhalt(QWidget *seite)
{
    QStringList zeilen;
    for (QWidget *w : seite->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(seite))
            continue;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            text = e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            text = c->currentText();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            text = t->toPlainText();
        else
            continue;
        zeilen << w->parentWidget()->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char('=') + text;
    }
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

void TstHauptfenster::seiteNachTrotzdemSpeichern_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("klasse");
    QTest::newRow("Ergebnis") << "erg13384Action" << "wgtErgebnis13384";
    QTest::newRow("Schornstein, 1. Abschnitt") << "schAbsch1Action" << "wgtSchornstein";
}

// Nach "Trotzdem speichern" zeigt die Seite, auf der der Benutzer steht,
// sofort das gespeicherte Projekt: dasselbe wie nach dem Oeffnen der
// gespeicherten Datei (vorher blieben auf der Ergebnisseite "Ergebnis
// fehlt!" und die alte Fehlerliste, bis man die Seite wechselte)
void TstHauptfenster::seiteNachTrotzdemSpeichern()
{
    QFETCH(QString, aktion);
    QFETCH(QString, klasse);
    bool ok = false;
    const QString kamin = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/offener_kamin.zef"), &ok);
    QVERIFY(ok && kamin.contains("\nTyp4TAF=nach TROL 04/2010\n"));
    const QString datei = global->WProjektenDir + "/typ_zweimal.zef";
    QVERIFY(schreibeTextDatei(datei, QString(kamin).replace("\nTyp4TAF=nach TROL 04/2010\n",
                                                            "\nTyp4TAF=nach TROL 04/2010\nTyp4TAF=Kamin X\n")));
    QVERIFY(fenster->oeffneProjekt(datei));
    QWidget *seite = seiteUeberAktion<QWidget>(fenster.data(), aktion.toLatin1().constData(), klasse.toLatin1().constData());
    QVERIFY(seite);
    const QString vorher = seitenInhalt(seite);
    if (klasse == QLatin1String("wgtErgebnis13384"))
        QVERIFY2(vorher.contains(QStringLiteral("Ergebnis fehlt!")), qPrintable(vorher));

    int fragen = 0;
    Rueckfrage::setzeFrageBeantworter([&fragen](const Rueckfrage::Frage &) {
        ++fragen;
        return 0;   // Trotzdem speichern
    });
    fenster->fileSave();
    QCOMPARE(fragen, 1);
    QCOMPARE(fenster->ui.mainStack->currentWidget(), seite);
    const QString gezeigt = seitenInhalt(seite);
    if (klasse == QLatin1String("wgtErgebnis13384")) {
        // die Zahlen des Beispiels (tst_ofenbeispiele, gegen die unabhaengige
        // Rechnung des offenen Kamins)
        for (const char *zahl : {"8,04", "8,03", "32,73"})
            QVERIFY2(gezeigt.contains(QLatin1String(zahl)), qPrintable(gezeigt));
        QVERIFY2(!gezeigt.contains(QStringLiteral("Ergebnis fehlt!")), qPrintable(gezeigt));
    }
    QVERIFY(fenster->oeffneProjekt(datei));
    QWidget *neu = seiteUeberAktion<QWidget>(fenster.data(), aktion.toLatin1().constData(), klasse.toLatin1().constData());
    QVERIFY(neu);
    const QString geoeffnet = seitenInhalt(neu);
    QVERIFY2(gezeigt == geoeffnet, qPrintable(textUnterschied(geoeffnet, gezeigt)));
    QVERIFY(!fenster->istGeaendert());
}

void TstHauptfenster::speicherVerlusteVergleich_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("geschrieben");
    QTest::addColumn<QStringList>("verluste");
    QTest::newRow("Zahl anders geschrieben") << "<VS0>\nLaenge=1.20\n</VS0>\n"
                                             << "<VS0>\nLaenge=1.2\n</VS0>\n" << QStringList();
    QTest::newRow("von der Rechnung bestimmt") << "<VS0>\nDh=0.15\n</VS0>\n"
                                               << "<VS0>\nDh=0\n</VS0>\n" << QStringList();
    QTest::newRow("Wert anders") << "<VS0>\nLaenge=1.2\nFoo=1\n</VS0>\n<VS1>\nLaenge=2\n</VS1>\n"
                                 << "<VS0>\nLaenge=6\n</VS0>\n<VS1>\nLaenge=2\n</VS1>\n"
                                 << QStringList{"Verbindungsstück, 1. Abschnitt: Gestreckte Länge"};
    QTest::newRow("leerer Wert fehlt") << "<Schornstein>\nFoo=\n</Schornstein>\n<NLV>\nBar=\n</NLV>\n"
                                       << "<Schornstein>\n</Schornstein>\n" << QStringList();
    QTest::newRow("Abschnitt zweimal") << "<VS0>\nLaenge=1.2\n</VS0>\n<VS0>\nLaenge=6\n</VS0>\n"
                                       << "<VS0>\nLaenge=1.2\n</VS0>\n"
                                       << QStringList{"Verbindungsstück, 1. Abschnitt, weitere Fassung ab Zeile 4: Gestreckte Länge"};
    QTest::newRow("Unterabschnitt fehlt")
        << "<Luftleitung>\n<ZLAbschnitt>\nLaenge=1\n</ZLAbschnitt>\n<ZLAbschnitt>\nLaenge=2\n</ZLAbschnitt>\n"
           "</Luftleitung>\n"
        << "<Luftleitung>\n<ZLAbschnitt>\nLaenge=1\n</ZLAbschnitt>\n</Luftleitung>\n"
        << QStringList{"Zuluftleitung: 2. Abschnitt"};
    QTest::newRow("ganzer Abschnitt mit Unterabschnitten")
        << "<Luftverbund>\n<VLRaum>\nName=Flur\n</VLRaum>\n</Luftverbund>\n<SCH1>\nLaenge=3\n</SCH1>\n"
        << QString() << QStringList{"Verbrennungsluftversorgung", "Schornstein: 2. Abschnitt"};
    // Ein Kopf ohne Schlussmarke reicht bis zum naechsten Abschnitt
    QTest::newRow("Kopf ohne Schlussmarke")
        << "<Projekt>\nBauherr=Maier\nStrasse=Weg 1\nanzSchAbsch=2\n<Umgebung>\nGeoHoehe=300\n</Umgebung>\n"
        << "<Projekt>\nBauherr=\nanzSchAbsch=1\n</Projekt>\n<Umgebung>\nGeoHoehe=300\n</Umgebung>\n"
        << QStringList{"Projektkenndaten: Bauherr, Straße", "Schornstein Allgemein: Zahl der Abschnitte des Schornsteins"};
}

// Was eine gespeicherte Datei gegenueber der auf dem Datentraeger verliert,
// je Datensatz in den Worten der Seiten
void TstHauptfenster::speicherVerlusteVergleich()
{
    QFETCH(QString, datei);
    QFETCH(QString, geschrieben);
    QFETCH(QStringList, verluste);
    QCOMPARE(speicherVerluste(datei, geschrieben), verluste);
}

// Eine Datei mit allem, was ihre Rechnung braucht, die hinter dem Verbund
// endet: das Oeffnen sagt einmal, was auf seinen Vorgaben steht (die
// Formulare), und das Fenster rechnet; gespeichert hat sie alles, und ihr
// Oeffnen sagt nichts mehr
void TstHauptfenster::endeVorVorgabenGenannt()
{
    bool ok = false;
    const QString kaminofen = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok && kaminofen.contains("</Luftverbund>\n"));
    const QString datei = global->WProjektenDir + "/bis_zum_verbund.zef";
    QVERIFY(schreibeTextDatei(datei, kaminofen.left(kaminofen.indexOf("</Luftverbund>\n") + 15)));
    QVERIFY(fenster->oeffneProjekt(datei));
    // (die Hinweise: die Testumgebung hat keine Feuerstaettendatenbank)
    auto hinweise = [] { return GuiMeldungen::liste().filter(QRegularExpression(QStringLiteral("^Hinweis: "))); };
    const QStringList hinweis{
        "Hinweis: Die Datei endet hinter dem Abschnitt »Luftverbund«. Was das Programm dahinter speichert, hat sie "
        "nicht; auf ihren Vorgaben stehen: Formular: Fachunternehmererklärung; Formular: TAF-Blatt; Nachweis nach der "
        "1. BImSchV."};
    QCOMPARE(hinweise(), hinweis);
    const QString zahlen = QStringLiteral("16.53\n25.63\n34.54\n");
    QCOMPARE(fensterZahlen(), zahlen);
    QCOMPARE(hinweise(), hinweis);
    int fragen = 0;
    Rueckfrage::setzeFrageBeantworter([&fragen](const Rueckfrage::Frage &) { return ++fragen, 0; });
    fenster->fileSave();
    QCOMPARE(fragen, 0);
    QVERIFY(leseTextDatei(datei, &ok).contains("\n</BImsSchV>\n"));
    GuiMeldungen::liste().clear();
    QVERIFY(fenster->oeffneProjekt(datei));
    QVERIFY2(hinweise().isEmpty(), qPrintable(hinweise().join('\n')));
    QCOMPARE(fensterZahlen(), zahlen);
}

// Ein Abschnitt, den die Rechnung braucht, fehlt der Datei. Die verengte
// Zuluftleitung hinter SCH0 abgeschnitten: vorher zeigte das Fenster
// "16,53 Pa erfüllt" und einen Hinweis auf ihre Vorgaben; nun nennt es die
// fehlende Leitung, und das Ergebnis sagt nichts erfuellt. Der Herd vor den
// Zuegen abgeschnitten, trotzdem gespeichert: vorher rechnete die Kopie
// ohne ein Wort mit den Vorgaben der Zuege (14,52 Pa); nun nennt sie sie
// weiter, bis der Benutzer die Zuglaenge eingibt: dann
// stehen sie gespeichert da, und Fenster und Konsole rechnen.
void TstHauptfenster::fehlenderAbschnittEingegeben()
{
    fenster->show();
    auto fehlerliste = [] {
        wgtAusgabeFehler liste;
        liste.showFehler(Projekt::instanz()->fehlerListe);
        return liste.textBrowser->toPlainText();
    };
    const QString verengt = verengteZuluftleitung();
    QVERIFY(verengt.contains("</SCH0>\n"));
    const QString ohneLeitung = global->WProjektenDir + "/ohne_zuluftleitung.zef";
    QVERIFY(schreibeTextDatei(ohneLeitung, verengt.left(verengt.indexOf("</SCH0>\n") + 8)));
    QVERIFY(fenster->oeffneProjekt(ohneLeitung));
    QVERIFY2(GuiMeldungen::liste().filter(QStringLiteral("Vorgaben")).isEmpty(), qPrintable(GuiMeldungen::liste().join('\n')));
    QCOMPARE(fensterZahlen(), QString());
    QVERIFY2(fehlerliste().contains("Der Abschnitt »Luftleitung« fehlt (die Zuluftleitung)")
                 || fehlerliste().contains("der Abschnitt »Luftleitung« fehlt (die Zuluftleitung)"),
             qPrintable(fehlerliste()));
    auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
    QVERIFY(erg);
    const QString ergebnis = seitenInhalt(erg);
    QVERIFY2(!ergebnis.contains(QStringLiteral("erfüllt")) && !ergebnis.contains(QStringLiteral("16,53")),
             qPrintable(ergebnis));
    QCOMPARE(fenster->navigator()->knopf(5)->status, 0);

    bool ok = false;
    const QString herd = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/herd.zef"), &ok);
    QVERIFY(ok && herd.contains("\n<Nachheizflaeche>\n"));
    const QString original = global->WProjektenDir + "/herd_ohne_zuege.zef";
    const QString kopie = global->WProjektenDir + "/herd_ohne_zuege_kopie.zef";
    QVERIFY(schreibeTextDatei(original, herd.left(herd.indexOf("<Nachheizflaeche>\n"))));
    QFile::remove(kopie);
    QVERIFY(fenster->oeffneProjekt(original));
    const QString meldung = QStringLiteral("»Nachheizflaeche« fehlt (die Züge der Nachheizfläche)");
    QVERIFY2(fehlerliste().contains(meldung), qPrintable(fehlerliste()));
    QStringList fragen;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &f) {
        fragen << QTextDocumentFragment::fromHtml(f.text).toPlainText();
        return 0;   // trotzdem speichern
    });
    Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return kopie; });
    fenster->fileSaveAs();
    QCOMPARE(fragen.size(), 1);
    QVERIFY2(fragen.first().contains(meldung), qPrintable(fragen.first()));
    QVERIFY(!leseTextDatei(kopie, &ok).contains("<Nachheizflaeche>"));
    int code = 0;
    QString aus = konsoleImProzess(kopie, &code);
    QCOMPARE(code, 4);
    QVERIFY2(aus.contains(meldung), qPrintable(aus));
    QVERIFY(fenster->oeffneProjekt(kopie));
    QCOMPARE(fensterZahlen(), QString());
    QVERIFY2(fehlerliste().contains(meldung), qPrintable(fehlerliste()));
    // Anschauen ist keine Eingabe (die Zuglaenge des Herds steht auf seiner
    // Ergebnisseite)
    auto *zuege = seiteUeberAktion<QWidget>(fenster.data(), "herdergAction", "wgtHerdErg");
    QVERIFY(zuege);
    QVERIFY(!fenster->istGeaendert());
    fenster->fileSave();
    QCOMPARE(fragen.size(), 2);
    QVERIFY(!leseTextDatei(kopie, &ok).contains("<Nachheizflaeche>"));
    // Die Zuglaenge der ganzen Datei eingegeben: nun gelten die Zuege
    auto *laenge = zuege->findChild<combospinWgt *>(QStringLiteral("csbLztat"));
    QVERIFY(laenge && laenge->isVisible());
    tippen(laenge, QStringLiteral("2.4"));
    QVERIFY(fenster->istGeaendert());
    fenster->fileSave();
    QCOMPARE(fragen.size(), 2);
    const QString gespeichert = leseTextDatei(kopie, &ok);
    QVERIFY2(gespeichert.contains("\n<Nachheizflaeche>\n") && gespeichert.contains("\nGesamtLaenge=2.4\n"),
             qPrintable(gespeichert));
    aus = konsoleImProzess(kopie, &code);
    QCOMPARE(code, 0);
    QCOMPARE(fensterZahlen(), aus);
    QVERIFY(fenster->oeffneProjekt(kopie));
    QVERIFY(!Projekt::instanz()->dateiBeschaedigt());
    QCOMPARE(fensterZahlen(), aus);
}

void TstHauptfenster::speicherfrageNenntVerluste_data()
{
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QStringList>("verluste");   // Zeilen der Liste, die die Frage nennen muss
    // Der Kopf ohne Schlussmarke endet vor dem ersten Abschnitt und behaelt
    // seine Werte: nichts geht verloren. Ganz vorher nannte die Frage nur
    // "»Projekt« (Zeile 1) hat keine Schlussmarke", und gespeichert waren
    // Bauherr, Anschrift und Bearbeiter leer und das Datum von heute; dann
    // nannte sie "Projektkenndaten: Bezeichnung, Bauherr, ..." als verloren
    QTest::newRow("Kopf ohne Schlussmarke")
        << "kaminofen_edelstahl.zef" << QStringList{"Was die Datei sonst enthält, bleibt erhalten."};
    // ... ebenso der zweite Schornsteinabschnitt und die Nebenluftvorrichtung
    // (vorher verloren)
    QTest::newRow("Kopf ohne Schlussmarke, zwei Abschnitte und Nebenluft")
        << "einsatzrohr_nlv.zef" << QStringList{"Was die Datei sonst enthält, bleibt erhalten."};
}

// Die Frage vor dem Speichern einer beschaedigten Datei nennt je Datensatz,
// was gegenueber der Datei verloren geht; "Trotzdem speichern" schreibt eine
// Datei, die ein zweites Speichern nicht mehr aendert, und der Navigator
// urteilt sofort ueber das gespeicherte Projekt.
void TstHauptfenster::speicherfrageNenntVerluste()
{
    QFETCH(QString, beispiel);
    QFETCH(QStringList, verluste);
    bool ok = false;
    const QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + beispiel, &ok);
    QVERIFY(ok && text.contains("\n</Projekt>\n"));
    const QString datei = global->WProjektenDir + "/ohne_kopfende.zef";
    QVERIFY(schreibeTextDatei(datei, QString(text).replace("\n</Projekt>\n", "\n")));
    QVERIFY(fenster->oeffneProjekt(datei));
    QCOMPARE(fensterZahlen(), QString());

    QStringList fragen;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &f) {
        fragen << f.text;
        return 0;   // trotzdem speichern
    });
    fenster->fileSave();
    QCOMPARE(fragen.size(), 1);
    for (const QString &v : qAsConst(verluste))
        QVERIFY2(fragen.first().contains(v), qPrintable(v + "\n" + fragen.first()));
    // Die Ueberschrift einmal, nicht noch in jeder Zeile
    QCOMPARE(fragen.first().count(QStringLiteral("Die Datei ist beschädigt")), 1);
    // Keine Zeile ueber Werte, die jede Rechnung neu bestimmt
    QVERIFY2(!fragen.first().contains("Durchmesser"), qPrintable(fragen.first()));

    // Ein Speichern, eine Datei: ein zweites schreibt dasselbe
    const QString erstes = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    QVERIFY(!fenster->istGeaendert());
    fenster->fileSave();
    QCOMPARE(fragen.size(), 1);
    const QString zweites = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    QCOMPARE(erstes, zweites);

    // Der Navigator zeigt schon das Urteil ueber die gespeicherte Datei
    wgtZefrolNavigator *nav = fenster->navigator();
    QVector<int> nachSpeichern;
    for (int k : {0, 1, 3, 4, 5, 6})
        nachSpeichern << nav->knopf(k)->status;
    QVERIFY(fenster->oeffneProjekt(datei));
    fenster->urteileAuffrischen();
    QVector<int> nachOeffnen;
    for (int k : {0, 1, 3, 4, 5, 6})
        nachOeffnen << nav->knopf(k)->status;
    QCOMPARE(nachSpeichern, nachOeffnen);
}

// "Trotzdem speichern", die Datei wieder geoeffnet und gespeichert: keine
// Frage, dieselben Bytes (die Faelle ueber alle Schaeden rechnet
// tst_speicherrunde ohne Fenster). Vorher schrieb das erste Speichern die
// weitere Feuerstaette mit "Art=0", und das zweite liess sie weg.
void TstHauptfenster::wiederGeoeffnetGespeichert()
{
    bool ok = false;
    QString text = leseTextDatei(QStringLiteral(ZEFROL_TESTDATA_DIR "/alle_abschnitte_gueltig.zef"), &ok);
    const int a = text.indexOf("<ZusFst1>\n");
    const int b = text.indexOf("</ZusFst1>\n", a) + 11;
    QVERIFY(ok && a > 0 && b > a);
    text.insert(b, text.mid(a, b - a).replace("\nArt=2\n", "\nArt=7\n"));
    const QString datei = global->WProjektenDir + "/zusfst_zweimal.zef";
    QVERIFY(schreibeTextDatei(datei, text));
    QVERIFY(fenster->oeffneProjekt(datei));
    QStringList fragen;
    Rueckfrage::setzeFrageBeantworter([&](const Rueckfrage::Frage &f) {
        fragen << f.text;
        return 0;   // trotzdem speichern
    });
    fenster->fileSave();
    QCOMPARE(fragen.size(), 1);
    // gespeichert steht die Art der zweiten Fassung: verloren ist die der
    // ersten (vorher hiess die zweite verloren)
    QVERIFY2(fragen.first().contains(QStringLiteral("2. weitere Feuerstätte, erste Fassung ab Zeile"))
                 && !fragen.first().contains(QStringLiteral("weitere Fassung ab Zeile")),
             qPrintable(fragen.first()));
    const QString erstes = leseTextDatei(datei, &ok);
    QVERIFY(ok && erstes.contains("<ZusFst1>\nArt=7\nBezeichnung=Gastherme\n"));
    QVERIFY(fenster->oeffneProjekt(datei));
    fenster->fileSave();
    QCOMPARE(fragen.size(), 1);
    const QString zweites = leseTextDatei(datei, &ok);
    QVERIFY(ok);
    QVERIFY2(erstes == zweites, qPrintable(textUnterschied(erstes, zweites)));
}

void TstHauptfenster::gezeigterWertEntscheidet_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("zahlen");   // leer: nicht verglichen
    QTest::addColumn<bool>("erster");      // die Laenge ist der erste Dateiwert
    QTest::newRow("der andere Wert") << "1,2" << "16.53\n25.63\n34.54\n" << false;
    // Vorher: 6 stand im Feld, und sie zu tippen entsperrte nichts
    QTest::newRow("der gezeigte Wert") << "6" << QString() << false;
    QTest::newRow("der gezeigte Wert, erster Dateiwert") << "6" << QString() << true;
}

// Ein Schluessel zweimal: jede Eingabe in sein Feld entscheidet, auch die
// des Werts, den das Feld zeigt.
void TstHauptfenster::gezeigterWertEntscheidet()
{
    QFETCH(QString, getippt);
    QFETCH(QString, zahlen);
    QFETCH(bool, erster);
    bool ok = false;
    QString text = leseTextDatei(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &ok);
    QVERIFY(ok && text.contains("\nLaenge=1.2\n"));
    if (erster)
        text = nurDoppelteMerken(text);
    const QString datei = global->WProjektenDir + "/laenge_zweimal.zef";
    QVERIFY(schreibeTextDatei(datei, text.replace("\nLaenge=1.2\n", "\nLaenge=1.2\nLaenge=6\n")));
    QVERIFY(fenster->oeffneProjekt(datei));
    if (erster)
        QCOMPARE(Projekt::instanz()->dateiwerte.first().schluessel, QStringLiteral("Laenge"));
    QCOMPARE(fensterZahlen(), QString());

    fenster->categorySelected(3, 0);
    combospinWgt *laenge = nullptr;
    for (combospinWgt *f : fenster->seite(QStringLiteral("wgtVerbSt"))->findChildren<combospinWgt *>())
        if (f->bereich() && f->bereich()->id == wb::VSLaenge)
            laenge = f;
    QVERIFY(laenge);
    QCOMPARE(laenge->wert(), 6.0);
    tippen(laenge, getippt);
    const QString gerechnet = fensterZahlen();
    QVERIFY2(!gerechnet.isEmpty(), qPrintable(Projekt::instanz()->fehlerListe.join('\n')));
    if (!zahlen.isEmpty())
        QCOMPARE(gerechnet, zahlen);
    // Gespeichert wird die Laenge einmal, ohne Frage
    const QString vs0 = Projekt::instanz()->alsText().section("<VS0>", 1).section("</VS0>", 0, 0);
    QCOMPARE(vs0.count("\nLaenge="), 1);
    QVERIFY(Projekt::instanz()->verlusteBeimSpeichern().isEmpty());
}

namespace {

// Was der Benutzer nach dem Oeffnen eines Projekts sieht, knapp: die Urteile
// und Seitenaktionen des Navigators, die Ergebnisseite (jede sichtbare
// Beschriftung und jeder sichtbare Knopf), die Fehlerliste und der Text des
// Projekts.
QString projektBild(mwwZefrol *fenster)
{
    QString bild;
    wgtZefrolNavigator *nav = fenster->navigator();
    auto urteile = [&]() {
        for (int k : {0, 1, 3, 4, 5, 6})
            bild += QString::number(nav->knopf(k)->status) + QLatin1Char(' ');
        bild += QLatin1Char('\n');
    };
    urteile();
    for (const auto &z : fenster->seitenTabelle())
        bild += z.aktion->objectName() + QLatin1Char('=') + QString::number(z.aktion->isVisible())
                + QString::number(z.aktion->isEnabled()) + z.aktion->text() + QLatin1Char('\n');
    auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster, "erg13384Action", "wgtErgebnis13384");
    if (!erg)
        return QStringLiteral("keine Ergebnisseite");
    urteile();
    for (QLabel *l : erg->findChildren<QLabel *>())
        if (l->isVisibleTo(erg) && !l->objectName().isEmpty())
            bild += l->objectName() + QLatin1Char('=') + l->text() + QLatin1Char('\n');
    for (QAbstractButton *b : erg->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(erg))
            bild += b->objectName() + QLatin1Char('=') + b->text() + QLatin1Char('\n');
    const Projekt *p = Projekt::instanz();
    return bild + p->fehlerListe.join(QLatin1Char('\n')) + QStringLiteral("\n--\n") + Projekt(*p).alsText();
}

// Die Zahlen, wie "zefrol -t" sie druckt, aus der letzten Rechnung des
// Fensters; leer, wenn sie Fehler fand
QString gerechneteZahlen(const Projekt &p)
{
    if (!p.fehlerListe.isEmpty())
        return QString();
    const Schornstein &s = p.schornstein;
    QString zahlen;
    for (double x : {s.PZMinusPZe, s.PZMinusPB, s.TiobMinusTg})
        zahlen += QString::number(x, 'f', 2) + QLatin1Char('\n');
    if (s.tirbPruefen || s.mintiPruefen)
        zahlen += QString::number(s.TirbMinusTg, 'f', 2) + QLatin1Char('\n');
    return zahlen;
}

} // namespace

void TstHauptfenster::nichtsVomVorigenProjekt_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QStringList>("vorher");   // Beispiele, nach denen sie geoeffnet wird
    // Jede Datei nach jedem Beispiel dauerte unter den Sanitizern Minuten.
    // Jede kommt nach dem Beispiel der anderen Art, das am meisten
    // hinterlassen kann: nach einem gesetzten Ofen der Brennwertkessel aus
    // der Datenbank (im Ueberdruck: andere Ueberschriften und Zeilen der
    // Ergebnisseite, Eisbildung statt Taupunkt), nach einem Geraet aus der
    // Datenbank das reichste Projekt (jeder Abschnitt mit Inhalt: Raeume,
    // Heizgasrohre, Zuege, Anbauwand, Rauchsauger, Verbund mit Raeumen).
    auto vorher = [](const QString &text) {
        return QStringList{text.contains(QStringLiteral("\nAuswahlWE=2\n")) ? QStringLiteral("warmluftofen_alles.zef")
                                                                            : QStringLiteral("brennwertkessel.zef")};
    };
    QStringList pfade;
    for (const QString &name : QDir(ZEFROL_EXAMPLES_DIR).entryList({"*.zef"}, QDir::Files, QDir::Name))
        pfade << beispielDatei(name);
    for (const QString &name : QDir(ZEFROL_TESTDATA_DIR).entryList({"*.zef"}, QDir::Files, QDir::Name))
        pfade << testDaten(name);
    for (const QString &pfad : qAsConst(pfade)) {
        bool ok = false;
        const QString text = leseTextDatei(pfad, &ok);
        QVERIFY(ok);
        // Was das Fenster gar nicht oeffnet, prueft falschesFormatLaesstProjekt
        if (!text.trimmed().startsWith(QLatin1String("<Projekt>")))
            continue;
        QTest::newRow(qPrintable(QFileInfo(pfad).fileName())) << pfad << vorher(text);
    }

    // Dateien, denen ein Abschnitt fehlt (aeltere Fassung, von Hand
    // bearbeitet): er hat die Vorgaben seines Datensatzes. Jede kommt
    // zusaetzlich nach einem Beispiel, das den Abschnitt mit Inhalt hat.
    struct Fall
    {
        QString datei;
        QString abschnitt;
        QString nach;
    };
    const QVector<Fall> faelle = {
        // ohne Zuege: vorher rechnete das Fenster mit der Zuglaenge des
        // vorigen Kachelofens (-22,08 / -7,42 / 365,90 statt "Ergebnis fehlt!")
        {testDaten("ref_grundofen_1500_zuluft.zef"), "Nachheizflaeche", "kachelofen_mauerwerk.zef"},
        {beispielDatei("kachelofen_glastuer.zef"), "Grundofen15544", "grundofen_15544.zef"},
        {beispielDatei("kaminofen_edelstahl.zef"), "WE", "rauchsauger.zef"},
        {beispielDatei("rauchsauger.zef"), "RSA", "warmluftofen_alles.zef"},
        {testDaten("ref_nlv_verbindungsstueck.zef"), "NLV", "einsatzrohr_nlv.zef"},
        {beispielDatei("einsatzrohr_nlv.zef"), "SchEinsatzrohr", "einsatzrohr_nlv.zef"},
        {beispielDatei("herd.zef"), "Luftleitung", "einsatzrohr_nlv.zef"},
        {beispielDatei("grundofen_15544.zef"), "Luftverbund", "warmluftofen_alles.zef"},
        {beispielDatei("backofen.zef"), "Umgebung", "gasgeraet_las.zef"},
    };
    const QString ordner = umgebung.pfad("ohne_abschnitt");
    QDir().mkpath(ordner);
    for (const Fall &f : faelle) {
        bool ok = false;
        const QString text = leseTextDatei(f.datei, &ok);
        QVERIFY(ok);
        const QString anfang = QLatin1Char('<') + f.abschnitt + QStringLiteral(">\n");
        const QString ende = QStringLiteral("</") + f.abschnitt + QStringLiteral(">\n");
        const int a = text.indexOf(anfang);
        const int e = text.indexOf(ende, a);
        QVERIFY2(a > 0 && e > a && text.indexOf(anfang, e) < 0, qPrintable(f.datei + " " + f.abschnitt));
        const QString name = QFileInfo(f.datei).completeBaseName() + QStringLiteral("_ohne_") + f.abschnitt
                             + QStringLiteral(".zef");
        const QString pfad = ordner + QLatin1Char('/') + name;
        QVERIFY(schreibeTextDatei(pfad, QString(text).remove(a, e + ende.size() - a)));
        QTest::newRow(qPrintable(name)) << pfad << vorher(text) + QStringList{f.nach};
    }
}

// Oeffnen und Neu beginnen mit einem sauberen Projekt, wie ein frischer
// Start: eine Datei nach einem anderen Projekt (geoeffnet, gerechnet,
// Ergebnisseite gezeigt, dann Neu) zeigt dieselbe Ergebnisseite, dieselbe
// Fehlerliste, denselben Navigator und denselben Projekttext wie allein im
// frischen Fenster; Fenster und Konsole urteilen gleich.
void TstHauptfenster::nichtsVomVorigenProjekt()
{
    QFETCH(QString, pfad);
    QFETCH(QStringList, vorher);
    QVERIFY(fenster->oeffneProjekt(pfad));
    const QString allein = projektBild(fenster);
    int code = 0;
    const QString konsole = konsoleImProzess(pfad, &code);
    QCOMPARE(gerechneteZahlen(*Projekt::instanz()), code == 0 ? konsole : QString());
    QCOMPARE(code == 4, !Projekt::instanz()->fehlerListe.isEmpty());
    for (const QString &name : vorher) {
        QVERIFY(fenster->oeffneProjekt(beispielDatei(name)));
        QVERIFY(seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384"));
        fenster->fileNew();
        QVERIFY(fenster->oeffneProjekt(pfad));
        const QString danach = projektBild(fenster);
        if (danach != allein) {
            // die Zeilen, die nur eines der beiden Bilder hat
            QStringList a = allein.split('\n'), d = danach.split('\n');
            for (int i = a.size() - 1; i >= 0; --i)
                if (d.removeOne(a.at(i)))
                    a.removeAt(i);
            QFAIL(qPrintable(QStringLiteral("nach %1\nallein:\n  %2\ndanach:\n  %3")
                                 .arg(name, a.join("\n  "), d.join("\n  "))
                                 .left(4000)));
        }
    }
}

void TstHauptfenster::seitenNachNeuUndOeffnenNeu_data()
{
    QTest::addColumn<bool>("oeffnen");
    QTest::newRow("Datei → Neu") << false;
    QTest::newRow("Datei → Öffnen") << true;
}

// Jede Seite gehoert zu ihrem Projekt: nach Neu und nach Oeffnen ist eine
// vorher gezeigte Seite weg, gezeigt wird eine neue.
void TstHauptfenster::seitenNachNeuUndOeffnenNeu()
{
    QFETCH(bool, oeffnen);
    QVERIFY(fenster->oeffneProjekt(beispielDatei("kaminofen_edelstahl.zef")));
    QPointer<QWidget> ergebnis =
        seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
    QPointer<QWidget> kenndaten = fenster->seite(QStringLiteral("wgtKenndaten"));
    QVERIFY(ergebnis);
    QVERIFY(kenndaten || seiteUeberAktion<QWidget>(fenster.data(), "kenndatenAction", "wgtKenndaten"));
    kenndaten = fenster->seite(QStringLiteral("wgtKenndaten"));
    QVERIFY(kenndaten);
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    if (oeffnen)
        QVERIFY(fenster->oeffneProjekt(beispielDatei("rauchsauger.zef")));
    else
        fenster->fileNew();
    QVERIFY(ergebnis.isNull());
    QVERIFY(kenndaten.isNull());
    QVERIFY(seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384"));
}

void TstHauptfenster::aktionenNachLuftAbgasSystem_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("danach");
    QTest::newRow("Luftleitung, dann konzentrisch")
        << testDaten("ref_las_nebenliegend.zef") << beispielDatei("gasgeraet_las.zef");
    QTest::newRow("Luftleitung, dann Kaminofen")
        << testDaten("ref_las_nebenliegend.zef") << beispielDatei("kaminofen_edelstahl.zef");
    QTest::newRow("konzentrisch, dann Luftleitung")
        << beispielDatei("gasgeraet_las.zef") << testDaten("ref_las_nebenliegend.zef");
}

// Navigator und Menues folgen dem jetzigen Projekt, auch in Aktionen, die
// es versteckt: nach einem Luft-Abgas-System (dessen Seiten ihre Bauart
// gemeldet haben) wie allein geoeffnet
void TstHauptfenster::aktionenNachLuftAbgasSystem()
{
    QFETCH(QString, vorher);
    QFETCH(QString, danach);
    auto aktionen = [this]() {
        QStringList zeilen;
        for (const auto &z : fenster->seitenTabelle())
            zeilen << z.aktion->objectName() + QLatin1Char('=') + QString::number(z.aktion->isVisible())
                          + z.aktion->text() + QLatin1Char(' ') + z.aktion->iconText();
        return zeilen;
    };
    QVERIFY(fenster->oeffneProjekt(danach));
    const QStringList allein = aktionen();
    for (bool neu : {false, true}) {
        QVERIFY(fenster->oeffneProjekt(vorher));
        fenster->slotKonzeptionAenderung(QStringLiteral("SchER"));   // wie die Seite des Schornsteins
        if (neu)
            fenster->fileNew();
        QVERIFY(fenster->oeffneProjekt(danach));
        QCOMPARE(aktionen(), allein);
    }
}

void TstHauptfenster::ofenMeldungFuehrtZurSeite_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("aktionName");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Herd, Zuglaenge") << "herd.zef" << "herdergAction" << "wgtHerdErg" << "csbLztat" << "99999"
                                     << "Gesamt Zuglänge: 99 999 m";
    QTest::newRow("Herd, Zuglaenge mit Komma") << "herd.zef" << "herdergAction" << "wgtHerdErg" << "csbLztat"
                                               << "999999,99" << "Gesamt Zuglänge: 999 999,99 m";
    QTest::newRow("Herd, Rost") << "herd.zef" << "herdergAction" << "wgtHerdErg" << "csbFlaecheRostTat"
                                << "9999999" << "Gewählte Rostfläche: 9 999 999 cm²";
    QTest::newRow("Backofen, Zuglaenge") << "backofen.zef" << "backofenergAction" << "wgtBackofenErg" << "csbLztat"
                                         << "1234567,5" << "Gesamt Zuglänge: 1 234 567,5 m";
}

// Eine abgelehnte Eingabe auf der Ergebnisseite von Herd oder Backofen: die
// Fehlerliste nennt das Feld wie seine Beschriftung und die Zahl, wie sie
// getippt ist; ihr Verweis fuehrt zu dieser Seite des Navigators (eine Seite
// der Nachheizflaeche hat das Projekt nicht).
void TstHauptfenster::ofenMeldungFuehrtZurSeite()
{
    QFETCH(QString, datei);
    QFETCH(QString, aktionName);
    QFETCH(QString, klasse);
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    QVERIFY(fenster->oeffneProjekt(beispielDatei(datei)));
    Projekt::instanz()->herd.FlaecheRost.fest = true;   // sonst ist der Rost gerechnet, nicht eingegeben
    QWidget *seite = seiteUeberAktion<QWidget>(fenster.data(), qPrintable(aktionName), qPrintable(klasse));
    QVERIFY(seite);
    auto *f = seite->findChild<combospinWgt *>(feld);
    QVERIFY(f && f->isEnabled());
    tippen(f, getippt);
    auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster.data(), "erg13384Action", "wgtErgebnis13384");
    QVERIFY(erg);
    const QString text = erg->widgetFehler->textBrowser->toPlainText().replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QVERIFY2(text.contains(meldung), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Nachheizfläche")), qPrintable(text));
    QString verweis;
    QTextDocument *doc = erg->widgetFehler->textBrowser->document();
    for (QTextBlock b = doc->begin(); b != doc->end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() && it.fragment().text() == aktion(qPrintable(aktionName))->text())
                verweis = it.fragment().charFormat().anchorHref();
    QVERIFY2(!verweis.isEmpty(), qPrintable(text));
    emit erg->widgetFehler->textBrowser->anchorClicked(QUrl(verweis));
    QVERIFY(aktion(qPrintable(aktionName))->isChecked() && aktion(qPrintable(aktionName))->isVisible());
    QCOMPARE(fenster->ui.mainStack->currentWidget(), fenster->seite(klasse));
}

QTEST_MAIN(TstHauptfenster)
#include "tst_hauptfenster.moc"
