// Schichtaufbau-Dialog: Schichtentabelle, Pruefung je Aufbauart, Vorgaben,
// zuletzt verwendete Baustoffe, Baustoff-Dialog.
#include "gui_umgebung.h"
#include "testumgebung.h"

#include "aufbau/aufbaudlg.h"
#include "aufbau/baustoffemodel.h"
#include "aufbau/dlgbaustoff.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "aufbau/normbaustoff.h"
#include "rahmen/rueckfrage.h"
#include "aufbau/schichtenmodel.h"
#include "aufbau/schichtenview.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "rahmen/mwwzefrol.h"
#include "rahmen/wgtzefrolnavigator.h"

#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList meldungen;
void merkeMeldung(Meldung::Art, const QString &titel, const QString &text)
{
    meldungen << titel + ": " + text;
}

// Schluessel der Gruppe "Einstellungen"
struct Einstellungen
{
    QSettings s{QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName()};
    QString k(const QString &schluessel) { return "Einstellungen/" + schluessel; }
    void remove(const QString &schluessel) { s.remove(k(schluessel)); }
    void setValue(const QString &schluessel, const QVariant &v) { s.setValue(k(schluessel), v); }
    QVariant value(const QString &schluessel) { return s.value(k(schluessel)); }
};
Einstellungen einstellungen() { return {}; }

} // namespace

class TestAufbauDlg : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    AufbauDlg *dlg() { return global->aufbauDlg(); }

    // die mitgelieferten Vorgaben in den beschreibbaren Ordner
    void vorgabenKopieren()
    {
        for (const QString &f : QDir(programmDaten("ini")).entryList({"schichten*.ini", "vorgabe_*.ini"})) {
            QFile::remove(global->WIniDir + "/" + f);
            QVERIFY(QFile::copy(programmDaten("ini/" + f), global->WIniDir + "/" + f));
        }
    }

private slots:
    void initTestCase()
    {
        global = new Global;
        global->RIniDir = programmDaten("ini");
        global->WIniDir = umgebung.pfad("ini");
        QDir().mkpath(global->WIniDir);
        Meldung::setzeAnzeige(merkeMeldung);
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &) { return 0; });
        QVERIFY(BaustoffKatalog::instanz()->baustoffe.size() > 10);
        vorgabenKopieren();
    }

    void init()
    {
        meldungen.clear();
    }

    // --- Schichtentabelle ---

    void tabelleHinUndZurueck_data()
    {
        QTest::addColumn<QString>("aufbau");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("drei Felder") << "Stahl:2:5" << "Stahl:2:5";
        QTest::newRow("mit Lambda") << "Daemmung:40:5001:0.035" << "Daemmung:40:5001:0.035";
        QTest::newRow("Doppelpunkt am Ende") << "Stahl:2:5:" << "Stahl:2:5";
        QTest::newRow("ohne Doppelpunkt") << "Stahl" << "Stahl:0:0";
        QTest::newRow("Komma in der Dicke") << "Stahl:2,5:15" << "Stahl:0:15";
        QTest::newRow("Nullen am Ende") << "A:12.50:1;B:100.0:2;C:0:3" << "A:12.5:1;B:100:2;C:0:3";
        QTest::newRow("Semikolons zuviel") << ";A:1:1;;B:2:2;" << "A:1:1;B:2:2";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("Marke der Anbauwand") << "A:1:1;Wand:115:50::Anbauwand" << "A:1:1;Wand:115:50::Anbauwand";
        QTest::newRow("Marke mit Lambda") << "Eigen:40:5001:0.035:Anbauwand" << "Eigen:40:5001:0.035:Anbauwand";
        QTest::newRow("fremdes fuenftes Feld") << "Wand:115:50::Wand" << "Wand:115:50";
    }

    void tabelleHinUndZurueck()
    {
        QFETCH(QString, aufbau);
        QFETCH(QString, zurueck);
        SchichtenView v;
        v.setAufbau(aufbau);
        QCOMPARE(v.aufbau(), zurueck);
    }

    void addBaustoffMitIndex()
    {
        SchichtenView v;
        v.addBaustoff("Schamotte", 17);
        QCOMPARE(v.aufbau(), QString("Schamotte:0:17"));
        QCOMPARE(v.model()->index(0, 1).data().toString(), QString("0"));
    }

    void ablegen()
    {
        SchichtenView v;
        v.resize(300, 300);
        v.show();
        v.setAufbau("A:1:1;B:2:2");
        QSignalSpy spy(&v, &SchichtenView::dropedBaustoff);
        const auto lege = [&](const QString &format, const QString &text, int y) {
            QMimeData daten;
            daten.setData(format, text.toUtf8());
            // wie beim echten Ziehen: erst Eintreten (setzt das Ziel), dann Ablegen
            QDragEnterEvent rein(QPoint(5, y), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(v.viewport(), &rein);
            if (!rein.isAccepted())
                return true;
            QDragMoveEvent bewegen(QPoint(5, y), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(v.viewport(), &bewegen);
            if (format == "text/baustoff" && !v.marke()->isVisible())
                return true;
            QDropEvent e(QPointF(5, y), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(v.viewport(), &e);
            return e.isAccepted();
        };
        const int y0 = v.visualRect(v.model()->index(0, 0)).center().y();
        QVERIFY(!lege("text/baustoff", "Neu:30:25:0.5", y0));   // nie angenommen
        QCOMPARE(v.aufbau(), QString("Neu:30:25:0.5;A:1:1;B:2:2"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 25);
        lege("text/baustoff", "Ende:5:6", 290);   // unter der letzten Zeile
        QCOMPARE(v.aufbau(), QString("Neu:30:25:0.5;A:1:1;B:2:2;Ende:5:6"));
        lege("text/vorgabe", "X:1:1;Y:2:2", y0);
        QCOMPARE(v.aufbau(), QString("X:1:1;Y:2:2"));
        QCOMPARE(spy.count(), 2);
        lege("text/vorgabe", "", y0);
        QCOMPARE(v.aufbau(), QString());
    }

    void dickenEditor()
    {
        SchichtenView v;
        v.setAufbau("Schamotte:30:25");
        QWidget *w = v.itemDelegate()->createEditor(v.viewport(), QStyleOptionViewItem(), v.model()->index(0, 1));
        auto *csb = qobject_cast<combospinWgt *>(w);
        QVERIFY(csb);
        QCOMPARE(csb->max(), 1500.0);
        QCOMPARE(csb->maxDecimals(), 1);
        const QStringList liste = combospinWgt::werteListeEintraege(csb->comboWerte());
        QCOMPARE(liste.first(), QString("1"));
        QVERIFY(liste.contains("4,5") && liste.contains("34") && !liste.contains("36"));
        QCOMPARE(liste.last(), QString("200"));
        v.itemDelegate()->setEditorData(csb, v.model()->index(0, 1));
        QCOMPARE(csb->wert(), 30.0);
        csb->changeWert(42.5);   // wie eine Auswahl des Anwenders
        v.itemDelegate()->setModelData(csb, v.model(), v.model()->index(0, 1));
        QCOMPARE(v.aufbau(), QString("Schamotte:42.5:25"));
        QVERIFY(!v.itemDelegate()->createEditor(v.viewport(), QStyleOptionViewItem(), v.model()->index(0, 0)));
        delete w;
    }

    // --- Pruefung je Art ---

    void pruefung_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("aufbau");
        QTest::addColumn<QString>("meldung");   // leer: gilt
        const QString innen = "Die innerste Schicht kann nicht %1 sein!";
        const QString aussen = "Die äußerste Schicht kann nicht %1 sein!";
        const QString luft = "Auswahl der Luftschicht (offen) ist nur\nfür die Dämmung im Kopfbereich erlaubt!";
        const QString keine = "Sie haben noch keine Schicht definiert!";
        const QString dicke = "Die Dicke für die Schicht %1 fehlt!";
        QTest::newRow("leer Art 0") << 0 << "" << keine;
        QTest::newRow("leer Art 8 erlaubt") << 8 << "" << "";
        for (int art : {0, 1, 3, 4, 5, 6, 7, 11, 12, 13})
            QTest::newRow(qPrintable(QString("Porenbeton innen Art %1").arg(art)))
                << art << "Porenbeton:100:70;Vollziegel:115:50" << innen.arg("Porenbeton");
        for (int art : {2, 8, 9, 10})
            QTest::newRow(qPrintable(QString("Porenbeton innen Art %1").arg(art)))
                << art << "Porenbeton:100:70;Vollziegel:115:50" << "";
        for (int art : {0, 1, 2, 3, 8, 10, 13})
            QTest::newRow(qPrintable(QString("Schamotte aussen Art %1").arg(art)))
                << art << "Stahl:2:15;Schamotte:30:25" << aussen.arg("Schamotte");
        QTest::newRow("Schamotte aussen Art 9") << 9 << "Stahl:2:15;Schamotte:30:25" << "";
        QTest::newRow("eine Schicht innen und aussen") << 0 << "Schamotte:30:25" << aussen.arg("Schamotte");
        for (int art : {0, 1, 9, 10})
            QTest::newRow(qPrintable(QString("offene Luft Art %1").arg(art)))
                << art << "Stahl:2:15;offene Luftschicht:30:6;Stahl:2:15" << luft;
        for (int art : {2, 3, 8})
            QTest::newRow(qPrintable(QString("offene Luft Art %1").arg(art)))
                << art << "Stahl:2:15;offene Luftschicht:30:6;Stahl:2:15" << "";
        QTest::newRow("Dicke 0") << 0 << "Stahl:0:15" << dicke.arg("Stahl");
        QTest::newRow("Dicke mit Komma") << 0 << "Stahl:2,5:15" << dicke.arg("Stahl");
        QTest::newRow("Dicke nan") << 0 << "Stahl:nan:15" << dicke.arg("Stahl");
        QTest::newRow("unbekannter Baustoff nur Dicke") << 0 << "Phantasie:3:4711" << "";
        QTest::newRow("unbekannter Baustoff ohne Dicke") << 0 << "Phantasie:0:4711" << dicke.arg("Phantasie");
        // Neben einer Anbauwand liegt die Wand aussen
        QTest::newRow("Anbauwand aussen")
            << 3 << "Schamotte:50:25;Mineralfaser (allgemein):50:185;Vollziegel:115:50::Anbauwand;Kalkputz:15:91::Anbauwand"
            << "";
        QTest::newRow("Anbauwand nicht aussen")
            << 3 << "Schamotte:50:25;Vollziegel:115:50::Anbauwand;Kalkputz:15:91"
            << "Die Schichten der Anbauwand müssen außen liegen: auf Vollziegel (Anbauwand) folgt Kalkputz, das "
               "nicht zur Anbauwand gehört!";
    }

    void pruefung()
    {
        QFETCH(int, art);
        QFETCH(QString, aufbau);
        QFETCH(QString, meldung);
        dlg()->setArt(art);
        QString text = aufbau;
        const bool ok = dlg()->pruefeAufbau(text);
        QCOMPARE(ok, meldung.isEmpty());
        if (!ok) {
            QCOMPARE(meldungen, QStringList{"Fehler: " + meldung});
            QCOMPARE(text, aufbau);   // unveraendert
        }
    }

    void eigenerBaustoffTraegtLambda()
    {
        NormBaustoff b;
        b.Bezeichnung = "Testdämmung";
        b.Lambda = 0.035;
        b.Dichte = 100;
        b.Kapazitaet = 0.8;
        b.Innen = true;
        b.Aussen = true;
        QVERIFY(BaustoffKatalog::instanz()->einfuegen(b));
        QVERIFY(b.Index > 4999);
        dlg()->setArt(9);
        QString text = QString("Testdämmung:40:%1;Kalkputz:15:91").arg(b.Index);
        QVERIFY(dlg()->pruefeAufbau(text));
        QCOMPARE(text, QString("Testdämmung:40:%1:0.035;Kalkputz:15:91").arg(b.Index));
        // als Anbauwand behaelt die Schicht ihre Marke
        dlg()->setArt(3);
        text = QString("Schamotte:50:25;Testdämmung:40:%1::Anbauwand").arg(b.Index);
        QVERIFY(dlg()->pruefeAufbau(text));
        QCOMPARE(text, QString("Schamotte:50:25;Testdämmung:40:%1:0.035:Anbauwand").arg(b.Index));
        QVERIFY(BaustoffKatalog::instanz()->entfernen(b.Index));
    }

    // --- Dialog ---

    void okUndAbbrechen()
    {
        AufbauDlg *d = dlg();
        d->setArt(0);
        QCOMPARE(d->windowTitle(), QString("Definition Einzelschichten Verbindungsstück"));
        QString s = "Edelstahl:1:20;Mineralfaser-Dämmschale:30:186;Leichtbeton-Mantelstein:60:66";
        d->setAufbau(&s);
        QCOMPARE(d->schichtenWgt->model()->rowCount(), 3);
        d->schichtenWgt->schichtenModel()->removeSchicht(2);
        d->show();
        // Escape und Return schliessen nicht
        QTest::keyClick(d, Qt::Key_Escape);
        QTest::keyClick(d, Qt::Key_Return);
        QVERIFY(d->isVisible());
        d->pbCancel->click();
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(s, QString("Edelstahl:1:20;Mineralfaser-Dämmschale:30:186;Leichtbeton-Mantelstein:60:66"));

        d->setAufbau(&s);
        d->schichtenWgt->addBaustoff("Kalkputz:15:91");
        d->show();
        d->pbOk->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(s, QString("Edelstahl:1:20;Mineralfaser-Dämmschale:30:186;Leichtbeton-Mantelstein:60:66;"
                            "Kalkputz:15:91"));

        // Fehler: bleibt offen, Text unveraendert
        QString leer;
        d->setAufbau(&leer);
        d->show();
        d->pbOk->click();
        QVERIFY(d->isVisible());
        QCOMPARE(meldungen.size(), 1);
        d->hide();
        QCOMPARE(global->aufbauDlg(), d);   // ein Dialog je Programm
    }

    // Beim Aufbau neben einer Anbauwand kreuzt die Spalte "Anbauwand" die
    // Schichten der Wand an, und "Übernehmen" gibt die Marke weiter; die
    // Aufbauten anderer Arten haben die Spalte nicht.
    void anbauwandSpalte()
    {
        AufbauDlg *d = dlg();
        QAbstractItemModel *m = d->schichtenWgt->model();
        d->setArt(0);
        QCOMPARE(m->columnCount(), 2);
        d->setArt(3);
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QString("Anbauwand"));
        QString s = "Schamotte:50:25;geschlossene Luftschicht:20:5;Vollziegel:115:50";
        d->setAufbau(&s);
        QCOMPARE(m->index(2, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(m->flags(m->index(2, 2)) & Qt::ItemIsUserCheckable);
        QVERIFY(m->setData(m->index(2, 2), Qt::Checked, Qt::CheckStateRole));
        d->show();
        d->pbOk->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(s, QString("Schamotte:50:25;geschlossene Luftschicht:20:5;Vollziegel:115:50::Anbauwand"));
        d->setAufbau(&s);
        QCOMPARE(m->index(2, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m->index(1, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        d->setArt(0);
        QCOMPARE(m->columnCount(), 2);
    }

    // Jede mitgelieferte Vorgabe neben einer Anbauwand sagt, welche ihrer
    // Schichten die Wand ist (die aeusserste), und die Liste zeigt es.
    void anbauwandVorgabenNennenWand()
    {
        dlg()->setArt(3);
        const SchichtVorgabeModel *v = dlg()->vorgaben();
        QVERIFY(v->rowCount() >= 3);
        for (int r = 0; r < v->rowCount(); ++r) {
            const QString aufbau = v->index(r, 0).data(AufbauRolle::Eintrag).toString();
            const QList<Schicht> schichten = schichtenAusAufbau(aufbau);
            QVERIFY2(schichten.size() >= 2 && schichten.last().Anbauwand && !schichten.first().Anbauwand,
                     qPrintable(aufbau));
            QVERIFY2(v->index(r, 0).data().toString().endsWith(" (Anbauwand)"),
                     qPrintable(v->index(r, 0).data().toString()));
        }
    }

    // Abbrechen aendert nichts, von welcher Seite der Dialog auch kommt:
    // Bauart, Schichten und Aenderungskennung des Projekts bleiben; auch
    // die gewaehlte Bauart "Einzelschichten", deren Dialog abgebrochen wird,
    // gilt nicht.
    void abbrechenAendertNichts_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("knopf");   // oder die Liste der Bauarten
        QTest::addColumn<QString>("eintrag");  // in der Liste gewaehlt
        const QString bsp = ZEFROL_EXAMPLES_DIR "/";
        const QString daten = ZEFROL_TESTDATA_DIR "/";
        QTest::newRow("Schornstein, Knopf neben Bauart")
            << bsp + "grundofen_15544.zef" << "schAbsch1Action" << "wgtSchornstein" << "pbEinzelschichten" << "";
        QTest::newRow("Schornstein, Bauart Einzelschichten")
            << bsp + "grundofen_15544.zef" << "schAbsch1Action" << "wgtSchornstein" << "cbBauart" << "Einzelschichten";
        QTest::newRow("Verbindungsstueck")
            << bsp + "kaminofen_edelstahl.zef" << "vsAbsch1Action" << "wgtVerbSt" << "pbEinzelschichten" << "";
        QTest::newRow("Luft-Abgas-System")
            << bsp + "gasgeraet_las.zef" << "actionSenkrechteLuftschacht" << "wgtLASAbschnitt" << "pbEinzelschichten" << "";
        QTest::newRow("Einsatzrohr") << bsp + "einsatzrohr_nlv.zef" << "erSCHAction" << "wgtEinsatzrohr"
                                     << "pbDammungUeber" << "";
        QTest::newRow("Kopfdaemmung") << daten + "ref_kopfdaemmung.zef" << "schKopfAction" << "wgtSchKopf"
                                      << "pbSchichten" << "";
        QTest::newRow("Anbauwand") << bsp + "warmluftofen_alles.zef" << "abwAction" << "wgtAbwTemp"
                                   << "pbSchichtenQuelle" << "";
        QTest::newRow("Heizgasrohr") << bsp + "warmluftofen_alles.zef" << "hgr1Action" << "wgtHeizgasrohr"
                                     << "pbHGR1Aufbau" << "";
        QTest::newRow("Heizkammer der Zuege") << daten + "ref_grundofen_tabellarisch.zef" << "zugAction"
                                              << "wgtZuege" << "pbRueckwand" << "";
        QTest::newRow("Backflaeche") << bsp + "backofen.zef" << "weBackofenAction" << "wgtBackofen"
                                     << "pbAufbauFlaeche" << "";
        // Das System eines Herstellers: sein Dialog abgebrochen
        QTest::newRow("Schornstein, Knopf Datenbank")
            << bsp + "grundofen_15544.zef" << "schAbsch1Action" << "wgtSchornstein" << "pbDatenbank" << "";
        QTest::newRow("Schornstein, Bauart System")
            << bsp + "grundofen_15544.zef" << "schAbsch1Action" << "wgtSchornstein" << "cbBauart" << "System";
        QTest::newRow("Luft-Abgas-System, Bauart System")
            << bsp + "gasgeraet_las.zef" << "actionSenkrechteLuftschacht" << "wgtLASAbschnitt" << "cbBauart"
            << "System";
    }

    void abbrechenAendertNichts()
    {
        QFETCH(QString, datei);
        QFETCH(QString, aktion);
        QFETCH(QString, seite);
        QFETCH(QString, knopf);
        QFETCH(QString, eintrag);
        global->RImagesDir = programmDaten("images4");
        global->WProjektenDir = umgebung.pfad("projekte");
        QPointer<mwwZefrol> fenster = new mwwZefrol(nullptr);
        fenster->show();
        QVERIFY(fenster->oeffneProjekt(datei));
        QWidget *s = seiteUeberAktion<QWidget>(fenster.data(), qPrintable(aktion), qPrintable(seite));
        QVERIFY(s);
        const QString vorher = Projekt::instanz()->alsText();
        QVERIFY(!fenster->istGeaendert());
        auto haken = [&fenster]() {
            QList<int> h;
            for (int k : {0, 1, 3, 4, 5, 6})
                h << (fenster->navigator()->knopf(k) ? fenster->navigator()->knopf(k)->status : -2);
            return h;
        };
        fenster->urteileAuffrischen();
        const QList<int> hakenVorher = haken();

        // Der Dialog wird abgebrochen, sobald er offen ist
        int abgebrochen = 0;
        QTimer abbrechen;
        connect(&abbrechen, &QTimer::timeout, this, [&abgebrochen]() {
            // der Schichtaufbau oder die Auswahl eines Systems
            QWidget *d = QApplication::activeModalWidget();
            auto *knopf = d ? d->findChild<QAbstractButton *>(QStringLiteral("pbCancel")) : nullptr;
            if (knopf && knopf->isVisible()) {
                ++abgebrochen;
                knopf->click();
            }
        });
        abbrechen.start(10);
        if (knopf == QLatin1String("cbBauart")) {
            auto *bauart = s->findChild<QComboBox *>(knopf);
            QVERIFY(bauart && bauart->isVisible());
            const QString gezeigt = bauart->currentText();
            const int zeile = bauart->findText(eintrag, Qt::MatchStartsWith);
            QVERIFY(zeile >= 0 && zeile != bauart->currentIndex());
            bauart->setCurrentIndex(zeile);
            emit bauart->activated(zeile);
            QCOMPARE(bauart->currentText(), gezeigt);   // die Liste zeigt wieder die Bauart der Wand
        } else {
            auto *k = s->findChild<QAbstractButton *>(knopf);
            QVERIFY(k && k->isVisible() && k->isEnabled());
            k->click();
        }
        abbrechen.stop();
        QCOMPARE(abgebrochen, 1);
        fenster->urteileAuffrischen();
        QCoreApplication::processEvents();
        const QString nachher = Projekt::instanz()->alsText();
        QVERIFY2(nachher == vorher, qPrintable(textUnterschied(vorher, nachher)));
        QVERIFY(!fenster->istGeaendert());
        QCOMPARE(haken(), hakenVorher);
        delete fenster;
    }

    void artBestimmtDateiUndHilfe_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("hilfe");
        QTest::newRow("0") << 0 << "schichten5.ini" << "einzelschichten.html";
        QTest::newRow("2") << 2 << "schichtendaemmung.ini" << "einzelschichten.html";
        QTest::newRow("3") << 3 << "vorgabe_FRAnbauwand.ini" << "gkoberechnung.html#gkofrindi";
        QTest::newRow("6") << 6 << "vorgabe_Heizkammer.ini" << "wkoquick.html#EingabeZuege";
        QTest::newRow("10") << 10 << "schichtenanbauwand.ini" << "einzelschichten.html";
        QTest::newRow("12") << 12 << "vorgabe_BackOfen.ini" << "einzelschichten.html";
    }

    void artBestimmtDateiUndHilfe()
    {
        QFETCH(int, art);
        QFETCH(QString, datei);
        QFETCH(QString, hilfe);
        dlg()->setArt(art);
        QCOMPARE(dlg()->vorgabeDateiPfad(), global->WIniDir + "/" + datei);
        QCOMPARE(dlg()->hilfeSeite(), hilfe);
        QVERIFY(dlg()->vorgaben()->rowCount() > 0);
    }

    void art13BehaeltVorgaben()
    {
        dlg()->setArt(7);
        const QString vorher = dlg()->vorgabeDateiPfad();
        dlg()->setArt(13);
        QCOMPARE(dlg()->windowTitle(), QString("Wärmeabgebende Oberflächen"));
        QCOMPARE(dlg()->vorgabeDateiPfad(), vorher);
        dlg()->setVorgabeDatei("vorgabe_Anbauwand.ini");
        QCOMPARE(dlg()->vorgaben()->rowCount(), 3);
    }

    // Jede mitgelieferte Vorgabe besteht nur aus Baustoffen des Katalogs und
    // besteht die Pruefung jeder Art, die ihre Datei benutzt.
    void mitgelieferteVorgaben_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QList<int>>("arten");
        QTest::newRow("schichten5") << "schichten5.ini" << QList<int>{0, 1};
        QTest::newRow("schichtendaemmung") << "schichtendaemmung.ini" << QList<int>{2, 8};
        QTest::newRow("schichtenhgr") << "schichtenhgr.ini" << QList<int>{5};
        QTest::newRow("schichtenanbauwand") << "schichtenanbauwand.ini" << QList<int>{10};
        QTest::newRow("FRAnbauwand") << "vorgabe_FRAnbauwand.ini" << QList<int>{3};
        QTest::newRow("FRKachelwand") << "vorgabe_FRKachelwand.ini" << QList<int>{4};
        QTest::newRow("Heizkammer") << "vorgabe_Heizkammer.ini" << QList<int>{6, 13};
        QTest::newRow("Kachelwand") << "vorgabe_Kachelwand.ini" << QList<int>{7, 13};
        QTest::newRow("BackOfen") << "vorgabe_BackOfen.ini" << QList<int>{11, 12};
        QTest::newRow("Anbauwand") << "vorgabe_Anbauwand.ini" << QList<int>{13};
    }

    void mitgelieferteVorgaben()
    {
        QFETCH(QString, datei);
        QFETCH(QList<int>, arten);
        bool ok = false;
        const QString text = leseTextDatei(programmDaten("ini/" + datei), &ok);
        QVERIFY(ok);
        QStringList zeilen = text.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.takeFirst(), QString("#Version 5.59"));
        QVERIFY(zeilen.size() >= 3);
        const BaustoffKatalog *k = BaustoffKatalog::instanz();
        for (const QString &z : zeilen) {
            for (const Schicht &s : schichtenAusAufbau(z)) {
                QVERIFY2(k->baustoffe.contains(s.Index), qPrintable(z));
                QCOMPARE(k->baustoffe.value(s.Index).Bezeichnung, s.Bezeichnung);
                QVERIFY(!k->baustoffe.value(s.Index).Delete);
                QVERIFY(s.Dicke > 0);
            }
            for (int art : arten) {
                if (art == 13)
                    dlg()->setArt(13);
                else
                    dlg()->setArt(art);
                QString t = z;
                QVERIFY2(dlg()->pruefeAufbau(t), qPrintable(QString("Art %1: %2 %3").arg(art).arg(z, meldungen.join(""))));
                QCOMPARE(t, z);
            }
        }
    }

    void vorgabeSpeichernUndAltesFormat()
    {
        AufbauDlg *d = dlg();
        d->setArt(5);
        const int vorher = d->vorgaben()->rowCount();
        QString s;
        d->setAufbau(&s);
        d->schichtenWgt->setAufbau("Stahl:5:15");
        d->pbVorgabeSpeichern->click();
        QCOMPARE(d->vorgaben()->rowCount(), vorher + 1);
        bool ok = false;
        QString text = leseTextDatei(global->WIniDir + "/schichtenhgr.ini", &ok);
        QVERIFY(text.startsWith("#Version 5.59\n"));
        QVERIFY(text.endsWith("\nStahl:5:15\n"));
        // schon vorhanden: nichts Neues, Datei bleibt
        QFile::remove(global->WIniDir + "/schichtenhgr.ini");
        d->pbVorgabeSpeichern->click();
        QVERIFY(!QFile::exists(global->WIniDir + "/schichtenhgr.ini"));
        QCOMPARE(d->vorgaben()->item(vorher)->text(), QString("5 mm  Stahl"));

        // altes Format ohne Versionszeile, doppelte Zeile: einmal gezeigt
        QVERIFY(schreibeTextDatei(global->WIniDir + "/schichtenhgr.ini", "Stahl:3:15\n\nStahl:3:15\n"));
        d->setArt(5);
        QCOMPARE(d->vorgaben()->rowCount(), 1);
        d->schichtenWgt->setAufbau("Gusseisen:8:16");
        d->pbVorgabeSpeichern->click();
        text = leseTextDatei(global->WIniDir + "/schichtenhgr.ini", &ok);
        QCOMPARE(text.split('\n', Qt::SkipEmptyParts).first(), QString("#Version 5.59"));
        QCOMPARE(text.split('\n', Qt::SkipEmptyParts).size(), 3);

        // Vorgabe uebernehmen ersetzt die Tabelle
        d->listViewVorgabe->setCurrentIndex(d->vorgaben()->index(1, 0));
        d->pbVorgabeUebernehmen->click();
        QCOMPARE(d->schichtenWgt->aufbau(), QString("Gusseisen:8:16"));
    }

    // Ohne eigene Datei die Vorgaben der Installation, ohne beide keine;
    // eine eigene Datei gilt, auch wenn der Benutzer alles geloescht hat.
    void fehlendeVorgabedatei()
    {
        QFile::remove(global->WIniDir + "/vorgabe_BackOfen.ini");
        dlg()->setArt(11);
        QCOMPARE(dlg()->vorgaben()->rowCount(), 3);   // data/ini/vorgabe_BackOfen.ini
        QVERIFY(!QFile::exists(global->WIniDir + "/vorgabe_BackOfen.ini"));

        QVERIFY(schreibeTextDatei(global->WIniDir + "/vorgabe_BackOfen.ini", "#Version 5.59\n"));
        dlg()->setArt(11);
        QCOMPARE(dlg()->vorgaben()->rowCount(), 0);

        QFile::remove(global->WIniDir + "/vorgabe_BackOfen.ini");
        const QString installation = global->RIniDir;
        global->RIniDir = umgebung.pfad("keineinstallation");
        dlg()->setArt(11);
        global->RIniDir = installation;
        QCOMPARE(dlg()->vorgaben()->rowCount(), 0);
    }

    // Ein neuer Benutzer: Einstellungen und eigene Ordner frisch (erster
    // Start), die Installation schreibgeschuetzt. Jede Art zeigt die
    // mitgelieferten Vorgaben; eine gespeicherte Vorgabe landet im Ordner
    // des Benutzers, die Datei der Installation bleibt, wie sie ist.
    void neuerBenutzerSiehtVorgaben_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("datei");
        const char *dateien[] = {"schichten5.ini", "schichten5.ini", "schichtendaemmung.ini",
                                 "vorgabe_FRAnbauwand.ini", "vorgabe_FRKachelwand.ini", "schichtenhgr.ini",
                                 "vorgabe_Heizkammer.ini", "vorgabe_Kachelwand.ini", "schichtendaemmung.ini",
                                 "schichtendaemmung.ini", "schichtenanbauwand.ini", "vorgabe_BackOfen.ini",
                                 "vorgabe_BackOfen.ini"};
        for (int art = 0; art <= 12; ++art)
            QTest::addRow("Art %d", art) << art << QString(dateien[art]);
    }

    void neuerBenutzerSiehtVorgaben()
    {
        QFETCH(int, art);
        QFETCH(QString, datei);
        const QString alterSchreibOrdner = global->WIniDir;
        const QString alterLeseOrdner = global->RIniDir;
        const QByteArray alteDaten = qgetenv("XDG_DATA_HOME");

        // Installation: die mitgelieferte Datei, nur lesbar
        QTemporaryDir installation;
        const QString installiert = installation.path() + "/" + datei;
        QVERIFY(QFile::copy(programmDaten("ini/" + datei), installiert));
        QVERIFY(QFile::setPermissions(installiert, QFile::ReadOwner | QFile::ReadUser));
        QFile f(installiert);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray vorher = f.readAll();
        f.close();
        // die Zeilen der Datei ohne die Versionszeile
        QStringList mitgeliefert = leseTextDatei(installiert).remove('\r').split('\n', Qt::SkipEmptyParts);
        QVERIFY(mitgeliefert.takeFirst().startsWith("#Version"));
        QVERIFY(mitgeliefert.size() >= 3);

        QTemporaryDir benutzer;
        qputenv("XDG_DATA_HOME", QFile::encodeName(benutzer.path() + "/daten"));
        {
            QSettings system(QSettings::NativeFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
            system.setValue("Einstellungen/RIniDir", installation.path());
        }
        global->ladeEinstellungen();
        const QString eigene = global->WIniDir + "/" + datei;
        const bool frisch = !QFileInfo::exists(global->WIniDir);
        const bool angelegt = global->benutzerOrdnerAnlegen();

        dlg()->setArt(art);
        const int gezeigt = dlg()->vorgaben()->rowCount();
        const QString ziel = dlg()->vorgabeDateiPfad();
        // eine neue Vorgabe: die erste mitgelieferte mit dickerer innerster Schicht
        QStringList felder = mitgeliefert.first().split(';').first().split(':');
        felder[1] = QString::number(felder[1].toDouble() + 7);
        QString neu = mitgeliefert.first();
        neu.replace(0, neu.indexOf(';') < 0 ? neu.size() : neu.indexOf(';'), felder.join(':'));
        QString s;
        dlg()->setAufbau(&s);
        dlg()->schichtenWgt->setAufbau(neu);
        dlg()->pbVorgabeSpeichern->click();
        bool ok = false;
        const QString gespeichert = leseTextDatei(eigene, &ok);

        {
            QSettings system(QSettings::NativeFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
            system.remove("Einstellungen/RIniDir");
        }
        qputenv("XDG_DATA_HOME", alteDaten);
        global->WIniDir = alterSchreibOrdner;
        global->RIniDir = alterLeseOrdner;

        QVERIFY(frisch);
        QVERIFY(angelegt);
        QCOMPARE(gezeigt, mitgeliefert.size());
        QCOMPARE(ziel, eigene);
        QVERIFY2(ok, qPrintable(meldungen.join('\n')));
        QCOMPARE(gespeichert.split('\n', Qt::SkipEmptyParts), QStringList{"#Version 5.59"} + mitgeliefert + QStringList{neu});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
    }

    // --- zuletzt verwendet ---

    void zuletztVerwendet()
    {
        AufbauDlg *d = dlg();
        einstellungen().remove("lastUsedBstList");
        einstellungen().setValue("lastUsedBstListMax", 3);
        const QList<int> vorher = d->lastUsed();
        for (int i : vorher)
            Q_UNUSED(i);
        d->appendToLastUsedList(15);
        d->appendToLastUsedList(20);
        d->appendToLastUsedList(15);   // zweimal: einmal, am Ende
        QCOMPARE(d->lastUsed().mid(d->lastUsed().size() - 2), (QList<int>{20, 15}));
        QCOMPARE(d->lastUsed().count(15), 1);
        d->appendToLastUsedList(25);
        d->appendToLastUsedList(50);
        d->appendToLastUsedList(4711);   // kein Baustoff: nichts
        QVERIFY(!d->lastUsed().contains(4711));
        while (d->lastUsed().size() > 3)
            d->appendToLastUsedList(50);
        QCOMPARE(d->lastUsed(), (QList<int>{15, 25, 50}));
        QCOMPARE(einstellungen().value("lastUsedBstList").toList().size(), 3);
        // die Ansicht zeigt genau diese, in Namensreihenfolge
        QStringList namen;
        for (int r = 0; r < d->zuletztVerwendet()->rowCount(); ++r)
            namen << d->zuletztVerwendet()->index(r, 0).data().toString();
        QCOMPARE(namen, (QStringList{"Schamotte", "Stahl", "Vollziegel"}));
        // Baustoff aus der Liste uebernehmen
        QString s;
        d->setAufbau(&s);
        const QModelIndex stahl = d->baustoffListe()->sucheIndex(15);
        emit d->listViewBaustoffe->activated(stahl);
        QCOMPARE(d->schichtenWgt->aufbau(), QString("Stahl:2:15"));
        QCOMPARE(d->lastUsed().last(), 15);
        einstellungen().remove("lastUsedBstListMax");
    }

    void bearbeitenNurFuerEigene()
    {
        AufbauDlg *d = dlg();
        d->listViewBaustoffe->setCurrentIndex(d->baustoffListe()->sucheIndex(25));
        QVERIFY(!d->tbEdit->isEnabled());
        QVERIFY(!d->tbCut->isEnabled());
    }

    // --- Baustoff-Dialog ---

    void baustoffDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("dichte");
        QTest::addColumn<double>("kap");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("nur Leerzeichen") << "   " << 0.1 << 100.0 << 1.0 << "Die Bezeichnung des Baustoffs fehlt!";
        QTest::newRow("Doppelpunkt") << "A:B" << 0.1 << 100.0 << 1.0
                                     << "Die Bezeichnung des Baustoffs darf weder \":\" noch \";\" enthalten!";
        QTest::newRow("Semikolon") << "A;B" << 0.1 << 100.0 << 1.0
                                   << "Die Bezeichnung des Baustoffs darf weder \":\" noch \";\" enthalten!";
        QTest::newRow("vorhandener Name") << "Schamotte" << 0.1 << 100.0 << 1.0
                                          << "Ein Baustoff mit dieser Bezeichnung ist bereits vorhanden!";
        QTest::newRow("lambda zuerst") << "Neu" << 0.0 << 0.0 << 0.0 << "Die Wärmeleitfähigkeit des Baustoffs fehlt!";
        QTest::newRow("Dichte") << "Neu" << 0.1 << 0.0 << 0.0 << "Die Dichte des Baustoffs fehlt!";
        QTest::newRow("Kapazitaet") << "Neu" << 0.1 << 100.0 << 0.0
                                    << "Spezifische Wärmekapazität des Baustoffs fehlt!";
        QTest::newRow("Gross/klein ist ein anderer Name") << "schamotte" << 0.1 << 100.0 << 1.0 << "";
    }

    void baustoffDialog()
    {
        QFETCH(QString, name);
        QFETCH(double, lambda);
        QFETCH(double, dichte);
        QFETCH(double, kap);
        QFETCH(QString, meldung);
        NormBaustoff b;
        dlgBaustoff d;
        d.setPBaustoff(&b);
        QCOMPARE(d.tlRauhigkeit->text(), QString("--"));
        QCOMPARE(d.csbLambda->textFeld()->text(), QString());   // lambda -1 bleibt leer
        d.leBez->setText(name);
        d.csbLambda->setWert(lambda);
        d.csbDichte->setWert(dichte);
        d.csbKap->setWert(kap);
        d.buttonOk->click();
        if (meldung.isEmpty()) {
            QVERIFY(meldungen.isEmpty());
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(b.Bezeichnung, name);
            QCOMPARE(b.Rauhigkeit, -1);
            QVERIFY(!b.Innen);
            QVERIFY(b.Aussen);
        } else {
            QCOMPARE(meldungen, QStringList{"Fehler: " + meldung});
            QCOMPARE(b.Bezeichnung, QString());   // nichts geschrieben
        }
    }

    void baustoffDialogSchreibt()
    {
        NormBaustoff b = BaustoffKatalog::instanz()->baustoff(25);   // Schamotte bearbeiten
        b.Rauhigkeit = 4;
        dlgBaustoff d;
        d.setPBaustoff(&b);
        QCOMPARE(d.cbRauhigkeit->currentIndex(), 4);
        QCOMPARE(d.tlRauhigkeit->text(), QString("0,0015"));
        d.lineEditFabrikat->setText("  Werk  ");
        d.leBezLang->setText("  lang  ");
        d.csbLambda->setWert(0.9);
        d.csbDichte->setWert(2000);
        d.csbKap->setWert(0.9);
        d.chbDaemm->setChecked(true);
        d.show();
        QTest::keyClick(d.leBez, Qt::Key_Return);   // Fokus weiter, kein OK
        QVERIFY(d.isVisible());
        d.buttonOk->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(b.Bezeichnung, QString("Schamotte"));   // eigener Name passt
        QCOMPARE(b.Fabrikat, QString("Werk"));
        QCOMPARE(b.LangBezeichnung, QString("  lang  "));
        QCOMPARE(b.Rauhigkeit, 4);
        QVERIFY(b.Innen);
        QVERIFY(b.Daemmung);
        QCOMPARE(b.Lambda, 0.9);
    }
};

QTEST_MAIN(TestAufbauDlg)
#include "tst_aufbaudlg.moc"
