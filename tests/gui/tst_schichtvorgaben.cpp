// Jede mitgelieferte Vorgabe jedes Schichtaufbaus, wie der Benutzer sie
// nimmt: in der Liste doppelt angeklickt, beim Aufbau neben einer Anbauwand
// die Spalte "Anbauwand" wie vorgegeben, leer oder ganz angekreuzt,
// "Übernehmen". Das Fenster rechnet ohne Fehler; gespeichert liest
// "zefrol -t" die Datei durch die Pruefung ihrer Werte und rechnet dieselben
// Zahlen. Die Anbauwand aendert die Zahlen der Abgasanlage nicht, und wieder
// geoeffnet zeigt das Fenster sie und dasselbe Urteil der Anbauwand. Eine
// Vorgabe, die nicht rechnet, steht mit ihrer Meldung in der Tabelle: lehnt
// der Dialog sie ab, bekommt das Projekt nichts, sonst sagen Fenster und
// Konsole dasselbe.
#include <QtTest>

#include <QAbstractButton>
#include <QFileInfo>
#include <QListView>
#include <QPointer>
#include <QTimer>

#include "aufbau/aufbaudlg.h"
#include "aufbau/baustoffemodel.h"
#include "aufbau/schichtenmodel.h"
#include "aufbau/schichtenview.h"
#include "datensaetze/anbauwanddaten.h"
#include "ergebnis/wgtergebnis13384.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "konsoleimprozess.h"
#include "ofenrechnung/detailzug.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "ofenrechnung/waermeabgebendeflaechenmodel.h"
#include "protokolle/wgtkonferkl.h"
#include "rahmen/mwwzefrol.h"
#include "testumgebung.h"
#include "zuege/zugflaechendlg.h"

namespace {

// Was der offene Schichtaufbau mit einer Vorgabe tun soll, und was geschah
struct Uebernahme
{
    int nummer = 0;        // Zeile der Vorgabe
    QString marke;         // "" wie vorgegeben, "keine", "alle"
    int vorgaben = -1;     // so viele zeigte der Dialog
    int art = -1;          // seine Art
    QStringList dateien;   // die Dateien der Vorgaben, die er zeigte
    int erledigt = 0;
    QString aufbau;        // wie er ihn uebernahm
    QString fehler;
};

// Bedient den Schichtaufbau, sobald er offen ist
void bedienen(Uebernahme &u)
{
    auto *dlg = qobject_cast<AufbauDlg *>(QApplication::activeModalWidget());
    if (!dlg || !dlg->isVisible())
        return;
    ++u.erledigt;
    u.art = dlg->art();
    const QString datei = QFileInfo(dlg->vorgabeDateiPfad()).fileName();
    if (!u.dateien.contains(datei))
        u.dateien << datei;
    u.vorgaben = dlg->vorgaben()->rowCount();
    if (u.nummer >= u.vorgaben) {
        dlg->pbCancel->click();
        return;
    }
    const QModelIndex vorgabe = dlg->vorgaben()->index(u.nummer, 0);
    dlg->listViewVorgabe->setCurrentIndex(vorgabe);
    emit dlg->listViewVorgabe->activated(vorgabe);
    SchichtenModel *m = dlg->schichtenWgt->schichtenModel();
    if (!u.marke.isEmpty()) {
        if (!m->mitWand()) {
            u.fehler = QStringLiteral("keine Spalte Anbauwand");
            dlg->pbCancel->click();
            return;
        }
        for (int r = 0; r < m->rowCount(); ++r)
            m->setData(m->index(r, SchichtenModel::SpalteAnbauwand),
                       u.marke == QLatin1String("alle") ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    u.aufbau = dlg->schichtenWgt->aufbau();
    GuiMeldungen::liste().clear();
    dlg->pbOk->click();
    if (dlg->isVisible()) {
        u.fehler = GuiMeldungen::liste().join(QLatin1Char('\n'));
        dlg->pbCancel->click();
    }
}

// Die Zahlen der Ergebnisseite, wie "zefrol -t" sie schreibt
QString zahlenDerSeite(mwwZefrol *fenster, QString *fehlt)
{
    auto *erg = seiteUeberAktion<wgtErgebnis13384>(fenster, "erg13384Action", "wgtErgebnis13384");
    if (!erg)
        return QStringLiteral("keine Ergebnisseite");
    if (!Projekt::instanz()->fehlerListe.isEmpty())
        *fehlt = Projekt::instanz()->fehlerListe.join(QLatin1Char('\n'));
    QStringList zahlen;
    for (QLabel *l : {erg->tlPZMinusPZe, erg->tlPzMinusPB, erg->tlTiobMinusTg})
        zahlen << l->text().replace(QLatin1Char(','), QLatin1Char('.'));
    return zahlen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

class TstSchichtvorgaben : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void uebernommenGespeichertGerechnet_data();
    void uebernommenGespeichertGerechnet();

private:
    // Oeffnet den Schichtaufbau der Zeile so, wie der Benutzer ihn erreicht
    bool aufbauOeffnen(const QString &knopf);

    TestUmgebung umgebung;
    QPointer<mwwZefrol> fenster;
    QWidget *seite = nullptr;
    int flaeche = 0;   // die waermeabgebende Flaeche: 0 Kachelwand, 1 Rueckwand
};

void TstSchichtvorgaben::initTestCase()
{
    guiGlobalAnlegen(umgebung);
    global->UpdateSuche = false;
    // Die Vorgaben der Installation: der Benutzer hat keine eigenen
    QVERIFY(QDir(global->WIniDir).entryList({"schichten*.ini", "vorgabe_*.ini"}).isEmpty());
}

void TstSchichtvorgaben::init()
{
    Projekt::instanz()->zuruecksetzen();
    GuiMeldungen::liste().clear();
}

void TstSchichtvorgaben::cleanup()
{
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
    delete fenster;
    Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return -1; });
    Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
}

bool TstSchichtvorgaben::aufbauOeffnen(const QString &knopf)
{
    if (knopf == QLatin1String("Flaeche")) {
        // Der erste Zug bekommt eine Flaeche, die Kachelwand oder die
        // Rueckwand, mit der Haelfte seiner Zugflaeche; ihr Aufbau kommt
        // ueber die Spalte "Aufbau"
        if (flaeche > 1)
            return false;
        ZugFlaechenDlg dlg(Projekt::instanz()->nachheizflaeche.detailZug(0), fenster);
        dlg.show();
        dlg.tbDeleteAlleFlaeche->click();
        (flaeche == 0 ? dlg.tbAddKachelFlaeche : dlg.tbAddRueckFlaeche)->click();
        WaermeAbgebendeFlaechenModel *m = dlg.modell();
        emit dlg.tableFlaechen->clicked(m->index(0, WaermeAbgebendeFlaechenModel::SpalteAufbau));
        m->setData(m->index(0, WaermeAbgebendeFlaechenModel::SpalteProzent), 50.0);
        dlg.pbOk->click();
        return dlg.result() == QDialog::Accepted;
    }
    if (knopf == QLatin1String("Daemmschutz")) {
        // Die Konformitaetserklaerung: Daemmschutz zur Wand ueber den Schichtaufbau
        wgtKonfErkl erkl;
        erkl.zeigeEingaben();
        if (!erkl.checkBoxErsatz1->isChecked())
            erkl.checkBoxErsatz1->click();
        wgtKonfErkl::menuZeigen = [](QMenu *menu, const QPoint &) -> QAction * {
            for (QAction *a : menu->actions())
                if (a->text() == QStringLiteral("Eingabe über Schichtendialog"))
                    return a;
            return nullptr;
        };
        erkl.tbDSWand->click();
        return true;
    }
    auto *k = seite ? seite->findChild<QAbstractButton *>(knopf) : nullptr;
    if (!k || !k->isVisible() || !k->isEnabled())
        return false;
    k->click();
    return true;
}

void TstSchichtvorgaben::uebernommenGespeichertGerechnet_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("marke");
    // Vorgaben, die nicht rechnen ("Aufbau" TAB "Meldung"): die Meldung des
    // Dialogs, der sie ablehnt, oder die der Rechnung
    QTest::addColumn<QStringList>("abweichend");
    QTest::addColumn<QStringList>("dateien");
    const QString bsp = QStringLiteral(ZEFROL_EXAMPLES_DIR "/");
    const QString daten = QStringLiteral(ZEFROL_TESTDATA_DIR "/");
    QTest::newRow("Verbindungsstueck") << bsp + "kaminofen_edelstahl.zef" << "vsAbsch1Action" << "wgtVerbSt"
                                       << "pbEinzelschichten" << 0 << "" << QStringList() << QStringList{"schichten5.ini"};
    QTest::newRow("Schornstein") << bsp + "grundofen_15544.zef" << "schAbsch1Action" << "wgtSchornstein"
                                 << "pbEinzelschichten" << 1 << "" << QStringList() << QStringList{"schichten5.ini"};
    QTest::newRow("Luft-Abgas-System") << bsp + "gasgeraet_las.zef" << "actionSenkrechteLuftschacht"
                                       << "wgtLASAbschnitt" << "pbEinzelschichten" << 1 << "" << QStringList() << QStringList{"schichten5.ini"};
    QTest::newRow("Kopfdaemmung") << daten + "ref_kopfdaemmung.zef" << "schKopfAction" << "wgtSchKopf"
                                  << "pbSchichten" << 2 << "" << QStringList() << QStringList{"schichtendaemmung.ini"};
    // Die Anbauwand: die Wand angekreuzt, wie die Vorgabe sie nennt, keine
    // Schicht und alle
    for (const QString &ofen : {QStringLiteral("warmluftofen_alles.zef"), QStringLiteral("grundofen_15544.zef")})
        for (const QString &marke : {QString(), QStringLiteral("keine"), QStringLiteral("alle")})
            QTest::newRow(qPrintable(QStringLiteral("Anbauwand %1 %2").arg(ofen, marke.isEmpty() ? "wie vorgegeben" : marke)))
                << bsp + ofen << "abwAction" << "wgtAbwTemp" << "pbSchichtenQuelle" << 3 << marke << QStringList()
                << QStringList{"vorgabe_FRAnbauwand.ini"};
    QTest::newRow("Heizgasrohr") << bsp + "warmluftofen_alles.zef" << "hgr1Action" << "wgtHeizgasrohr"
                                 << "pbHGR1Aufbau" << 5 << "" << QStringList() << QStringList{"schichtenhgr.ini"};
    QTest::newRow("Rueckwand der Zuege") << daten + "ref_grundofen_tabellarisch.zef" << "zugAction" << "wgtZuege"
                                         << "pbRueckwand" << 6 << "" << QStringList() << QStringList{"vorgabe_Heizkammer.ini"};
    QTest::newRow("Kachelwand der Zuege") << daten + "ref_grundofen_tabellarisch.zef" << "zugAction" << "wgtZuege"
                                          << "pbKachelwand" << 7 << "" << QStringList() << QStringList{"vorgabe_Kachelwand.ini"};
    QTest::newRow("Einsatzrohr ueber dem Schacht") << bsp + "einsatzrohr_nlv.zef" << "erSCHAction" << "wgtEinsatzrohr"
                                                   << "pbDammungUeber" << 8 << "" << QStringList() << QStringList{"schichtendaemmung.ini"};
    QTest::newRow("Einsatzrohr unter dem Schacht") << bsp + "einsatzrohr_nlv.zef" << "erSCHAction" << "wgtEinsatzrohr"
                                                   << "pbDammungUnter" << 8 << "" << QStringList() << QStringList{"schichtendaemmung.ini"};
    QTest::newRow("Daemmschutz der Erklaerung") << bsp + "kachelofen_glastuer.zef" << "" << "" << "Daemmschutz" << 9
                                                << ""
                                                // Die offene Luftschicht gehoert nur zur Kopfdaemmung
                                                << QStringList{"offene Luftschicht:30:6;Mineralfaser (allgemein):40:185;"
                                                               "Kalkzementputz:15:90\tAuswahl der Luftschicht (offen) "
                                                               "ist nur\nfür die Dämmung im Kopfbereich erlaubt!"}
                                                << QStringList{"schichtendaemmung.ini"};
    QTest::newRow("Backflaeche") << bsp + "backofen.zef" << "weBackofenAction" << "wgtBackofen"
                                 << "pbAufbauFlaeche" << 11 << "" << QStringList() << QStringList{"vorgabe_BackOfen.ini"};
    QTest::newRow("Gewoelbe") << bsp + "backofen.zef" << "weBackofenAction" << "wgtBackofen"
                              << "pbAufbauGewoelbe" << 12 << "" << QStringList() << QStringList{"vorgabe_BackOfen.ini"};
    QTest::newRow("Stirnwaende") << bsp + "backofen.zef" << "weBackofenAction" << "wgtBackofen"
                                 << "pbAufbauStirn" << 12 << "" << QStringList() << QStringList{"vorgabe_BackOfen.ini"};
    // Kachelwand und Heizkammer, beim Grundofen nach TR OL die Anbauwand
    QTest::newRow("Flaeche eines Zugs 15544") << bsp + "grundofen_15544.zef" << "zugAction" << "wgtZuege"
                                              << "Flaeche" << 13 << "" << QStringList()
                                              << QStringList{"vorgabe_Kachelwand.ini", "vorgabe_Heizkammer.ini"};
    QTest::newRow("Flaeche eines Zugs TR OL") << daten + "ref_grundofen_grafisch.zef" << "zugAction" << "wgtZuege"
                                              << "Flaeche" << 13 << "" << QStringList()
                                              << QStringList{"vorgabe_Kachelwand.ini", "vorgabe_Anbauwand.ini"};
}

void TstSchichtvorgaben::uebernommenGespeichertGerechnet()
{
    QFETCH(QString, datei);
    QFETCH(QString, aktion);
    QFETCH(QString, klasse);
    QFETCH(QString, knopf);
    QFETCH(int, art);
    QFETCH(QString, marke);
    QFETCH(QStringList, abweichend);
    QFETCH(QStringList, dateien);
    const bool anbauwand = art == AufbauDlg::artAnbauwand;
    fenster = new mwwZefrol(nullptr);
    fenster->show();
    Uebernahme u;
    QTimer takt;
    connect(&takt, &QTimer::timeout, this, [&u]() { bedienen(u); });
    int gerechnet = 0;
    // Je Flaeche des Zugs ihre Vorgaben, sonst eine Runde
    for (flaeche = 0; flaeche < 10; ++flaeche) {
        int vorgaben = 0;
        for (u.nummer = 0; u.nummer == 0 || u.nummer < vorgaben; ++u.nummer) {
            const QString vorher = QStringLiteral("%1 Vorgabe %2 Flaeche %3").arg(QTest::currentDataTag()).arg(u.nummer).arg(flaeche);
            QVERIFY2(fenster->oeffneProjekt(datei), qPrintable(vorher));
            QString fehlt;
            const QString zahlenVorher = zahlenDerSeite(fenster, &fehlt);
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
            if (!aktion.isEmpty()) {
                seite = seiteUeberAktion<QWidget>(fenster.data(), qPrintable(aktion), qPrintable(klasse));
                QVERIFY2(seite, qPrintable(vorher));
            }
            u.erledigt = 0;
            u.vorgaben = -1;
            u.fehler.clear();
            u.marke = marke;
            takt.start(10);
            const bool offen = aufbauOeffnen(knopf);
            takt.stop();
            if (!offen && knopf == QLatin1String("Flaeche") && u.nummer == 0 && flaeche > 0)
                break;   // keine Flaeche mehr
            QVERIFY2(offen, qPrintable(vorher));
            QCOMPARE(u.erledigt, 1);
            QCOMPARE(u.art, art);
            vorgaben = u.vorgaben;
            QVERIFY2(vorgaben >= 3, qPrintable(vorher));
            QString erwartet;
            for (const QString &a : abweichend)
                if (a.section(QLatin1Char('\t'), 0, 0) == u.aufbau)
                    erwartet = a.section(QLatin1Char('\t'), 1);
            const QString was = vorher + QStringLiteral(": ") + u.aufbau + QStringLiteral("\n");
            if (!u.fehler.isEmpty()) {
                // Abgelehnt: der Dialog sagt warum, und das Projekt bekommt nichts
                QVERIFY2(!erwartet.isEmpty() && u.fehler.contains(erwartet), qPrintable(was + u.fehler));
                QVERIFY(!Projekt::instanz()->alsText().contains(u.aufbau));
                continue;
            }
            QVERIFY(fenster->istGeaendert());

            // Im Fenster gerechnet
            const QString zahlen = zahlenDerSeite(fenster, &fehlt);
            if (!erwartet.isEmpty()) {
                // Was die Seite sagt, sagt auch "zefrol -t" mit der gespeicherten Datei
                QVERIFY2(fehlt.contains(erwartet), qPrintable(was + fehlt));
                const QString pfad = umgebung.pfad(QStringLiteral("abweichend_%1.zef").arg(u.nummer));
                Rueckfrage::setzeDateiBeantworter([pfad](const QString &, const QString &) { return pfad; });
                QVERIFY(fenster->speichernUnter());
                int code = -1;
                const QString konsole = konsoleImProzess(pfad, &code);
                QVERIFY2(code == 4 && konsole.contains(erwartet), qPrintable(was + konsole));
                continue;
            }
            QVERIFY2(fehlt.isEmpty(), qPrintable(was + fehlt));
            if (anbauwand || art == 9)
                QCOMPARE(zahlen, zahlenVorher);
            const Projekt *p = Projekt::instanz();
            QString urteil;
            if (anbauwand) {
                const AnbauWandUrteil w = p->anbauWand.urteilGerechnet();
                QCOMPARE(w.art == AnbauWandUrteil::NichtNachgewiesen, marke == QLatin1String("keine"));
                if (marke == QLatin1String("keine"))
                    QCOMPARE(w.grund, QStringLiteral("keine Schicht ist als Anbauwand angegeben"));
                else
                    QVERIFY2(w.tWand > p->anbauWand.T_a, qPrintable(w.satz()));
                QCOMPARE(p->anbauWand.WandSchichten.isEmpty(), marke == QLatin1String("keine"));
                QCOMPARE(p->anbauWand.QuellSchichten.isEmpty(), marke == QLatin1String("alle"));
                urteil = w.satz();
            }

            // Gespeichert, wie das Fenster speichert, durch die Pruefung der
            // Datei gelesen und gerechnet
            const QString pfad = umgebung.pfad(QStringLiteral("vorgabe_%1_%2.zef").arg(u.nummer).arg(flaeche));
            Rueckfrage::setzeDateiBeantworter([pfad](const QString &, const QString &) { return pfad; });
            QVERIFY2(fenster->speichernUnter(), qPrintable(vorher));
            QVERIFY(!fenster->istGeaendert());
            int code = -1;
            const QString konsole = konsoleImProzess(pfad, &code);
            QVERIFY2(code == 0, qPrintable(vorher + QStringLiteral(": ") + u.aufbau + QStringLiteral("\n") + konsole));
            QVERIFY2(konsole.startsWith(zahlen), qPrintable(vorher + QStringLiteral("\nFenster:\n") + zahlen + QStringLiteral("Konsole:\n") + konsole));

            // Die Anbauwand wieder geoeffnet: dieselben Zahlen und dasselbe
            // Urteil (die uebrigen liest die Konsole wie das Oeffnen)
            if (anbauwand) {
                QVERIFY(fenster->oeffneProjekt(pfad));
                QCOMPARE(zahlenDerSeite(fenster, &fehlt), zahlen);
                QVERIFY(fehlt.isEmpty());
                QCOMPARE(Projekt::instanz()->anbauWand.urteilGerechnet().satz(), urteil);
            }
            ++gerechnet;
        }
        if (knopf != QLatin1String("Flaeche"))
            break;
    }
    QVERIFY(gerechnet >= 3);
    QCOMPARE(u.dateien, dateien);
}

QTEST_MAIN(TstSchichtvorgaben)
#include "tst_schichtvorgaben.moc"
