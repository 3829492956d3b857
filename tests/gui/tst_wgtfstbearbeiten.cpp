// Editor eigener Feuerstaetten: Anzeige je Projektart und Betriebsfall,
// Eingaben in den Datensatz, Pruefung und Vervollstaendigung (Tabelle),
// Speichern/Uebernehmen/Verwerfen, Escape, ein misslungenes Speichern und der
// ganze Weg neu -> speichern -> in der Auswahl finden -> aendern -> loeschen
// auf einer Kopie der mitgelieferten Datenbank.
#include <QCryptographicHash>
#include <QDialog>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "abgasrechnung/schnellauswahl.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "feuerstaette/wgtauswahlfst.h"
#include "feuerstaette/wgtfstbearbeiten.h"

namespace {

// The answer callback from initTestCase() reads these two values when a question comes up, so a
// test picks its answer by assigning here before the click. neuesProjekt() does not reset them; a
// test that depends on an answer sets it itself.
int antwortZefrol = 1;    // Loeschfrage: 0 Ja, 1 Nein
int antwortAbfrage = 0;   // Foerderdruckfrage: 0 Ja, 1 Nein
// Counts the questions titled "Abfrage" and goes back to 0 with each neuesProjekt().
int anzahlAbfragen = 0;

// Vollstaendige Feuerstaette im Geraeteprojekt (Holz, geschlossen)
Waermeerzeuger ofen()
{
    // The arrays are indexed by operating case, the same number as in BW: 0 full load, 1 partial
    // load, 2 open operation. Just case 0 is filled here. The record passes the check as it stands
    // (row "vollstaendig"), so other tests take it and spoil single fields.
    Waermeerzeuger we;
    we.Hersteller = "Eigenbau";
    we.Typ = "Probe 1";
    we.Brst = 11;
    we.QN[0] = 8;
    we.Mab[0] = 7;
    we.Tab[0] = 260;
    we.CO2[0] = 9;
    we.Dp[0] = 12;
    we.StutzenForm = 0;
    we.StutzenAbm1 = 0.15;
    we.BW = 0;
    return we;
}

int zahl(const QString &sql, const QVariantList &werte)
{
    // Returns the first column of the first row, or -1 when there is no row to read. A count(*)
    // query gives a row even for an empty table, so 0 and -1 stay distinct.
    QSqlQuery q = FstDatenbank::abfrage(FstDatenbank::zefrolVerbindung, sql, werte);
    return q.next() ? q.value(0).toInt() : -1;
}

QString letzteMeldung()
{
    return GuiMeldungen::liste().isEmpty() ? QString() : GuiMeldungen::liste().last();
}

} // namespace

// Tests the editor alone and together with the selection page, against a database copy below the
// test environment's folder. In place of a modal dialog, setzeDialogLauf() installs a callback
// that operates the widgets and returns the dialog result to execDialog(). These callbacks capture
// local variables by reference, so each test removes its callback with nullptr before those locals
// go out of scope. Project, message list and question counter are shared and are reset by
// neuesProjekt().
class TestWgtFstBearbeiten : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

    // Kopie der mitgelieferten Datenbanken als Programmordner, ohne eigene
    // Feuerstaetten; nurLesen: Ordner und Dateien schreibgeschuetzt wie nach
    // einer Installation (root uebergeht das; das Programm oeffnet die
    // Auslieferung aber ohnehin nur lesend).
    void frischeDatenbank(bool nurLesen = false)
    {
        // The connections must be closed before the files under them are exchanged, or they would
        // go on working with the old ones.
        FstDatenbank::schliessen();
        const QString ordner = umgebung.pfad("db");
        QDir().mkpath(ordner);
        // An earlier call with nurLesen may have left the folder read-only, and then neither
        // removing nor copying a file would work in it.
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(ordner + "/" + n);
            // QFile::copy() does not overwrite an existing file, hence the remove() before it. The
            // copy takes over the permissions of its source, so they are set explicitly
            // afterwards.
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
            QFile::setPermissions(ordner + "/" + n,
                                  nurLesen ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
        }
        // The folder is locked last, because no file could be created in it afterwards. The
        // execute right stays, since without it the files inside could not be reached.
        if (nurLesen)
            QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner);
        // Both paths must be set before the next lines: the file with the user's own devices lies
        // under WDBDir, and instance() opens the database. Tests that bend WDBDir get it back by
        // calling this function again.
        global->RDBDir = ordner;
        global->WDBDir = umgebung.pfad("benutzer/db");
        QFile::remove(FstDatenbank::eigeneGeraeteDatei());
        QVERIFY(FstDatenbank::instance());
    }

    // Returns an empty array when the file cannot be opened.
    static QByteArray pruefsumme(const QString &datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }

    // Copies the given device into the reset project and clears search terms, messages and
    // question counter. Tests may therefore compare the message list as a whole. Without a second
    // argument the project starts with an empty device.
    Projekt *neuesProjekt(int typ, const Waermeerzeuger &we = Waermeerzeuger())
    {
        Projekt *p = Projekt::instanz();
        p->zuruecksetzen();
        p->typ = typ;
        p->waermeerzeuger = we;
        global->suchBegriffe.clear();
        GuiMeldungen::liste().clear();
        anzahlAbfragen = 0;
        return p;
    }

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        // Stands in for the user. Questions are told apart by their title alone: "Abfrage" is the
        // draught question and is counted, "Zefrol" is the question before deleting, and other
        // titles get -1.
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &f) {
            if (f.titel == QLatin1String("Abfrage")) {
                ++anzahlAbfragen;
                return antwortAbfrage;
            }
            return f.titel == QLatin1String("Zefrol") ? antwortZefrol : -1;
        });
        // This copy serves the tests that follow; those that need a fresh or a write-protected one
        // call the function themselves.
        frischeDatenbank();
    }
    void cleanupTestCase()
    {
        wgtFstBearbeiten::setzeDialogLauf(nullptr);
        FstDatenbank::schliessen();
    }

    // Anzeige je Projektart; Anzeigen aendert den Datensatz nicht.
    void anzeige_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<int>("bw");
        QTest::addColumn<bool>("keinkz");
        QTest::addColumn<QString>("bw1");
        QTest::addColumn<QString>("ersterWert");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("wert");
        // The last three columns describe the first input field, which changes its meaning: heat
        // output here, the fire opening when open, and the share QHE for warm air with keinkz off.
        QTest::newRow("Geraet Volllast") << 2 << false << 0 << true << "Volllast" << "Nennwärmeleistung" << 5000.0 << 8.0;
        QTest::newRow("Geraet offen") << 2 << true << 2 << true << "geschlossen" << "Feuerraumöffnung" << 5.0 << 0.35;
        QTest::newRow("Warmluft QHE") << 0 << false << 0 << false << "Volllast"
                                      << "Leistungsanteil des Heizeinsatzes Q<sub>HE</sub>" << 100.0 << 3.5;
        QTest::newRow("Warmluft ohne NHF") << 0 << false << 0 << true << "Volllast" << "Nennwärmeleistung" << 5000.0
                                           << 8.0;
    }
    void anzeige()
    {
        QFETCH(int, typ);
        QFETCH(bool, offen);
        QFETCH(int, bw);
        QFETCH(bool, keinkz);
        // The three candidates for the first field get different values (QN 8, Afr 0.35, QHE 3.5),
        // so the number shown tells which of them the editor picked.
        Waermeerzeuger we = ofen();
        we.offen = offen;
        we.BW = bw;
        we.keinkz = keinkz;
        we.Afr = 0.35;
        we.QHE[0] = 3.5;
        we.Gruppe = "Kaminöfen";
        // Contains markup on purpose: the label must show the tags as typed, which is why its text
        // format is checked for PlainText below.
        we.Variante = "<b>fett</b>";
        // Cannot be read as a date. The date field then falls back to today plus one year, while
        // the record has to keep the original text.
        we.DIBtZulgueltig = "kein Datum";
        Projekt *p = neuesProjekt(typ, we);
        // The record as text, taken before the editor exists, so that any write during display
        // shows up in the comparison.
        const QString vorher = p->waermeerzeuger.schreiben();

        wgtFstBearbeiten ed;
        ed.werteAnzeigen();
        QCOMPARE(p->waermeerzeuger.schreiben(), vorher);
        QCOMPARE(ed.stackedWidgetBW->currentIndex(), typ == 2 ? 0 : 1);
        // The editor is not shown in this test, so isVisible() would be false for all its
        // children; isVisibleTo() asks whether they would appear along with it.
        QCOMPARE(ed.pbBerechnen->isVisibleTo(&ed), typ == 2);
        QCOMPARE(ed.csbBreite->isVisibleTo(&ed), typ != 2);
        QTEST(ed.rbBW1->text(), "bw1");
        QCOMPARE(ed.rbBW1->isChecked(), bw == 0);
        // Open operation has BW 2 and shares the second button with partial load, so that button
        // is checked for both cases.
        QCOMPARE(ed.rbBW2->isChecked(), bw != 0);
        QTEST(ed.lbQN->text(), "ersterWert");
        QTEST(ed.csbQN->max(), "max");
        QTEST(ed.csbQN->wert(), "wert");
        QCOMPARE(ed.labelGliederung->text(), QString("Kaminöfen / <b>fett</b>"));
        QCOMPARE(ed.labelGliederung->textFormat(), Qt::PlainText);
        QCOMPARE(ed.cbBrennstoff->currentIndex(), 11);
        QCOMPARE(ed.cbKategorie->currentIndex(), 0);
        QCOMPARE(ed.dateEditRLUBis->date(), QDate::currentDate().addYears(1));
        // With form 0 one dimension describes the flue outlet, so the second field is hidden.
        QVERIFY(!ed.csbAbm2->isVisibleTo(&ed));
    }

    // Return springt zum naechsten Feld statt einen Knopf auszuloesen,
    // Umschalt+Return zurueck.
    void tasten()
    {
        neuesProjekt(2, ofen());
        wgtFstBearbeiten ed;
        ed.werteAnzeigen();
        ed.show();
        // Qt reports a focus widget just for the active window, so the focus checks need
        // activation and the wait after it.
        QApplication::setActiveWindow(&ed);
        QVERIFY(QTest::qWaitForWindowActive(&ed));
        ed.leHersteller->setFocus();
        // Would catch Return triggering the save button instead of moving the focus.
        QSignalSpy gespeichert(&ed, &wgtFstBearbeiten::gespeichert);
        QTest::keyClick(ed.leHersteller, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ed.leTyp);
        QTest::keyClick(ed.leTyp, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ed.leHersteller);
        QCOMPARE(gespeichert.count(), 0);
    }

    // Eingaben landen im Fall BW; Fallwechsel behalten alles.
    void eingaben()
    {
        Projekt *p = neuesProjekt(2, ofen());
        // A reference to the record the editor works on; what the editor writes can be read here
        // without fetching it again.
        Waermeerzeuger &we = p->waermeerzeuger;
        // Gives the later steps something to lose: a rectangular outlet with a second dimension,
        // and room-air independence with number and date.
        we.StutzenForm = 2;
        we.StutzenAbm2 = 0.2;
        we.RaumLuftUnabhengig = true;
        we.DIBtZulNr = "Z-43.12-345";
        we.DIBtZulgueltig = "31.12.2030";
        wgtFstBearbeiten ed;
        ed.werteAnzeigen();

        // changeWert() carries the entry straight into the record, at the index of the current
        // case, here Tab[0].
        ed.csbTab->changeWert(240);
        QCOMPARE(we.Tab[0], 240.0);
        ed.rbBW2->click();
        QCOMPARE(we.BW, 1);
        // Partial load has no temperature yet, so the field must show 0 and not keep the 240 of
        // full load.
        QCOMPARE(ed.csbTab->wert(), 0.0);
        ed.csbTab->changeWert(170);
        ed.rbBW1->click();
        QCOMPARE(ed.csbTab->wert(), 240.0);
        QCOMPARE(we.Tab[1], 170.0);

        // The sign decides where the value goes. -15 sets ueberdruck, is stored as positive 15 in
        // Dpu[0] and clears Dp[0]; the display turns it back into -15. A positive entry reverses
        // all of this.
        ed.csbDp->changeWert(-15);
        QVERIFY(we.ueberdruck);
        QCOMPARE(we.Dpu[0], 15.0);
        QCOMPARE(we.Dp[0], 0.0);
        ed.werteAnzeigen();
        QCOMPARE(ed.csbDp->wert(), -15.0);
        ed.csbDp->changeWert(12);
        QVERIFY(!we.ueberdruck);
        QCOMPARE(we.Dp[0], 12.0);
        QCOMPARE(we.Dpu[0], 0.0);

        // Opening switches to case 2 and turns the first field into the fire opening, so 0.4 ends
        // up in Afr. Closing leads back to case 0, and the second button is named partial load
        // again.
        ed.chbOffen->click();
        QVERIFY(we.offen);
        QCOMPARE(we.BW, 2);
        QCOMPARE(ed.lbQN->text(), QString("Feuerraumöffnung"));
        QCOMPARE(ed.rbBW2->text(), QString("offen"));
        ed.csbQN->changeWert(0.4);
        QCOMPARE(we.Afr, 0.4);
        ed.chbOffen->click();
        QCOMPARE(we.BW, 0);
        QCOMPARE(ed.rbBW2->text(), QString("Teillast"));

        // These inputs are checked after werteUebernehmen(): the name loses its outer spaces, and
        // form 0 sets the second dimension to 0 so that no stale 0.2 stays in the record.
        ed.leHersteller->setText("  Ofenbau Süd  ");
        ed.cbStutzenForm->setCurrentIndex(0);
        QVERIFY(!ed.csbAbm2->isVisibleTo(&ed));
        // With the box cleared, number and date are not taken from the fields. The old approval
        // data stays although the line now reads "anders".
        ed.checkBoxRLU->setChecked(false);
        ed.lineEditRLUNummer->setText("anders");
        ed.werteUebernehmen();
        QCOMPARE(we.Hersteller, QString("Ofenbau Süd"));
        QCOMPARE(we.StutzenForm, 0);
        QCOMPARE(we.StutzenAbm2, 0.0);
        QVERIFY(!we.RaumLuftUnabhengig);
        QCOMPARE(we.DIBtZulNr, QString("Z-43.12-345"));
        QCOMPARE(we.DIBtZulgueltig, QString("31.12.2030"));
        QVERIFY(we.TypSound.isEmpty());   // keine Effizienzklasse erfunden

        // Gliederung zuklappen uebernimmt die vier Texte
        ed.toolButtonGliederung->click();
        QVERIFY(ed.leGruppe->isVisibleTo(&ed));
        ed.leGruppe->setText(" Heizkamine ");
        // The second click closes the section and stores the trimmed text. As no variant is set,
        // the label shows the group alone, without the slash seen in anzeige().
        ed.toolButtonGliederung->click();
        QCOMPARE(we.Gruppe, QString("Heizkamine"));
        QCOMPARE(ed.labelGliederung->text(), QString("Heizkamine"));
    }

    // Der gesetzte Knopf eines Betriebsfalls noch einmal geklickt bestaetigt
    // nur: nichts aus den Feldern geht in den Datensatz (auch nicht das Leeren
    // der Stutzenliste aus der Datenbank)
    void betriebsfallNochmal()
    {
        // Runs for both buttons, because each must recognise a click on its own case as a mere
        // confirmation.
        for (int bw : {0, 1}) {
            Waermeerzeuger w = ofen();
            w.BW = bw;
            // Two outlets, as a database device may bring them; an unwanted transfer from the
            // fields would empty this list.
            w.StutzenListe = QStringLiteral("0:0.15;0:0.18");
            Projekt *p = neuesProjekt(2, w);
            wgtFstBearbeiten ed;
            ed.werteAnzeigen();
            // Taken after werteAnzeigen(), so a difference can come from the click alone.
            const QString vorher = p->alsText();
            (bw == 0 ? ed.rbBW1 : ed.rbBW2)->click();
            QCOMPARE(p->alsText(), vorher);
        }
    }

    // Pruefung und Vervollstaendigung auf einer Tabelle von Eingaben
    void pruefen_data()
    {
        QTest::addColumn<int>("typ");
        // For array fields the last digit is the index: "CO20=20.6" sets CO2[0] to 20.6, "CO21=21"
        // sets CO2[1] to 21.
        QTest::addColumn<QString>("aenderung");   // "Feld=Wert;..."
        QTest::addColumn<int>("antwort");         // Foerderdruckfrage 0 Ja, 1 Nein
        QTest::addColumn<QString>("meldung");     // leer: Pruefung besteht
        QTest::addColumn<int>("bw");              // BW danach
        QTest::addColumn<QString>("danach");      // "Feld=Wert" oder "Feld>0"

        // Appended to those messages that carry this closing sentence. The CO2 limit and the
        // missing fire opening come without it, so their rows leave it out.
        const QString nm = "\nSpeichern bzw. Übernehmen ist nicht möglich.";
        QTest::newRow("vollstaendig") << 2 << "" << 0 << "" << 0 << "Dp0=12";
        QTest::newRow("ohne Hersteller") << 2 << "Hersteller=" << 0
                                         << "Das Feld Hersteller muss ausgefüllt sein." + nm << 0 << "";
        QTest::newRow("ohne Typ") << 2 << "Typ=" << 0 << "Das Feld Typ muss ausgefüllt sein." + nm << 0 << "";
        QTest::newRow("leer Geraet") << 2 << "QN0=0;Mab0=0;Tab0=0;CO20=0" << 0
                                     << "Der Wert für den Abgasmassenstrom Volllast fehlt." + nm << 0 << "";
        // Warm air has no case name in the message, which leaves two spaces in a row. The
        // comparison is exact, so both must stay.
        QTest::newRow("leer Warmluft") << 0 << "QN0=0;Mab0=0;Tab0=0;CO20=0" << 0
                                       << "Der Wert für den Abgasmassenstrom  fehlt." + nm << 0 << "";
        QTest::newRow("Masse ergaenzt") << 2 << "Mab0=0;CO20=0" << 0 << "" << 0 << "Mab0>0";
        // 20.6 is rejected and 20.5 in the row after next passes: the limit itself is still
        // allowed.
        QTest::newRow("CO2 ueber Grenze") << 2 << "CO20=20.6" << 0
                                          << "Der maximale Wert für den CO2-Gehalt 20,5\nist überschritten worden."
                                          << 0 << "";
        QTest::newRow("CO2 genau Grenze") << 2 << "CO20=20.5" << 0 << "" << 0 << "";
        // This row and the next differ in the answer alone. Yes has the missing draught
        // calculated, No leaves it at 0, and the check passes both times.
        QTest::newRow("Foerderdruck ja") << 2 << "Dp0=0" << 0 << "" << 0 << "Dp0>0";
        QTest::newRow("Foerderdruck nein") << 2 << "Dp0=0" << 1 << "" << 0 << "Dp0=0";
        // 8 in both cases: the check already refuses equal outputs, not just a larger partial
        // load.
        QTest::newRow("Teillast gleich Volllast")
            << 2 << "QN1=8;BW=1" << 0
            << "Der Wert für die Nennwärmeleistung Teillast darf nicht größer \nals der Wert für die "
               "Nennwärmeleistung Volllast sein."
                   + nm
            << 1 << "";
        // An output for partial load is enough to bring case 1 into the check, and its missing
        // values are filled in as well, while the editor stays in case 0.
        QTest::newRow("Teillast ergaenzt") << 2 << "QN1=4" << 0 << "" << 0 << "Mab1>0";
        QTest::newRow("Teillast ohne Volllast-QN") << 2 << "QN0=0;QN1=4" << 0 << "" << 0 << "Tab1>0";
        // The editor starts in case 0 and ends in case 1, so a failed check moves to the case that
        // holds the wrong value.
        QTest::newRow("Teillast CO2 ueber Grenze")
            << 2 << "QN1=4;CO21=21" << 0 << "Der maximale Wert für den CO2-Gehalt Teillast\nist überschritten worden."
            << 1 << "";
        // For an open device case 2 counts. The empty full-load values raise no message, and the
        // partial-load output 4 is reset to 0.
        QTest::newRow("offen verliert Teillast")
            << 2 << "offen=1;QN0=0;Mab0=0;Tab0=0;CO20=0;Afr=0.3;Tab2=150;Mab2=60;CO22=3;QN1=4;Tab1=100" << 0 << ""
            << 2 << "QN1=0";
        QTest::newRow("offen ohne Oeffnung")
            << 0 << "offen=1;Afr=0;Tab2=150;Mab2=60;CO22=3" << 0 << "Der Wert für die Feuerraumöffnung fehlt." << 2
            << "";
        QTest::newRow("rund ohne Durchmesser")
            << 2 << "StutzenAbm1=0" << 0 << "Der Wert für Durchmesser bzw. lichte Weite des Abgasstutzens fehlt." + nm
            << 0 << "";
        // Form 2 needs both dimensions; the first is still 0.15 from ofen(), so the 0 in the
        // second one is what fails here.
        QTest::newRow("rechteckig ohne Weite 2")
            << 2 << "StutzenForm=2;StutzenAbm2=0" << 0 << "Der Abgasstutzen ist nicht vollständig definiert." + nm << 0
            << "";
        // With keinkz off the missing share is filled in; for QF[0] = 10 the expected QHE[0] is 4.
        QTest::newRow("Warmluft QHE") << 0 << "QF0=10;keinkz=0" << 0 << "" << 0 << "QHE0=4";
    }
    void pruefen()
    {
        QFETCH(int, typ);
        QFETCH(QString, aenderung);
        QFETCH(int, antwort);
        QFETCH(QString, meldung);
        QFETCH(int, bw);
        QFETCH(QString, danach);
        Projekt *p = neuesProjekt(typ, ofen());
        Waermeerzeuger &we = p->waermeerzeuger;
        // Maps a name from the table to the address of the field, so the same lookup serves for
        // setting values before the check and reading them after it. An unknown name gives
        // nullptr, which the callers report as a failure.
        auto feld = [&we](const QString &name) -> double * {
            // BW, offen, keinkz and StutzenForm are no doubles and cannot be reached through a
            // double pointer. They get placeholders, which the loop below copies into the record.
            // The placeholders are static because the pointer is used after the lambda has
            // returned. In the column "danach" such a name would read the placeholder and not the
            // record, so use array or double fields there.
            static double bw, offen, keinkz, form;
            if (name == "Afr") return &we.Afr;
            if (name == "StutzenAbm1") return &we.StutzenAbm1;
            if (name == "StutzenAbm2") return &we.StutzenAbm2;
            if (name == "BW") return &bw;
            if (name == "offen") return &offen;
            if (name == "keinkz") return &keinkz;
            if (name == "StutzenForm") return &form;
            // Splits off the index: "Mab1" becomes "Mab" and 1. Names without an index must be
            // handled above this line, or they would lose their last letter.
            const int c = name.right(1).toInt();
            const QString n = name.left(name.size() - 1);
            if (n == "QN") return &we.QN[c];
            if (n == "QF") return &we.QF[c];
            if (n == "Mab") return &we.Mab[c];
            if (n == "Tab") return &we.Tab[c];
            if (n == "CO2") return &we.CO2[c];
            if (n == "Dp") return &we.Dp[c];
            if (n == "QHE") return &we.QHE[c];
            return nullptr;
        };
        // Skipping empty parts lets an empty column mean "no change".
        for (const QString &teil : aenderung.split(';', Qt::SkipEmptyParts)) {
            const QString name = teil.section('=', 0, 0);
            // Empty for "Hersteller=", which is how the rows clear a text field.
            const QString wert = teil.section('=', 1);
            if (name == "Hersteller") { we.Hersteller = wert; continue; }
            if (name == "Typ") { we.Typ = wert; continue; }
            double *z = feld(name);
            QVERIFY2(z, qPrintable(name));
            *z = wert.toDouble();
            if (name == "BW") we.BW = int(*z);
            if (name == "offen") we.offen = *z != 0;
            if (name == "keinkz") we.keinkz = *z != 0;
            if (name == "StutzenForm") we.StutzenForm = int(*z);
        }
        antwortAbfrage = antwort;
        wgtFstBearbeiten ed;
        // The record was changed behind the editor's back, so it must be shown first;
        // werteUebernehmen() would otherwise carry the editor's old field contents back over it.
        ed.werteAnzeigen();
        ed.werteUebernehmen();
        const bool ok = ed.eingabenPruefen();
        QCOMPARE(ok, meldung.isEmpty());
        // A passed check must be silent, and a failed one must leave exactly one message, so
        // follow-up messages for the same input are failures too.
        if (meldung.isEmpty())
            QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('|')));
        else
            QCOMPARE(GuiMeldungen::liste(), QStringList("Fehler: " + meldung));
        // BW also tells which case the editor is left in after the check, so it is compared for
        // failed rows as well.
        QCOMPARE(we.BW, bw);
        if (!danach.isEmpty()) {
            // Calculated values are tested with '>' for being above a bound, here 0; fixed results
            // use '=' and are compared as numbers.
            const bool groesser = danach.contains('>');
            const QString name = danach.section(groesser ? '>' : '=', 0, 0);
            const double soll = danach.section(groesser ? '>' : '=', 1).toDouble();
            double *z = feld(name);
            QVERIFY(z);
            if (groesser)
                QVERIFY2(*z > soll, qPrintable(name + "=" + QString::number(*z)));
            else
                QCOMPARE(*z, soll);
        }
        if (ok) {
            // an die Feuerstaette weitergegeben
            QCOMPARE(p->feuerstaette.Hersteller, we.Hersteller);
        }
    }

    // Berechnen fuellt alle fehlenden Werte, auch den Foerderdruck, ohne Frage.
    void berechnen()
    {
        Waermeerzeuger we = ofen();
        // Output and flue gas temperature stay, so the calculation has something to start from.
        we.Mab[0] = we.CO2[0] = we.Dp[0] = 0;
        Projekt *p = neuesProjekt(2, we);
        wgtFstBearbeiten ed;
        ed.werteAnzeigen();
        ed.pbBerechnen->click();
        QVERIFY(p->waermeerzeuger.Mab[0] > 0);
        QVERIFY(p->waermeerzeuger.CO2[0] > 0);
        QVERIFY(p->waermeerzeuger.Dp[0] > 0);
        // The result must reach both the record and the field on screen.
        QCOMPARE(ed.csbMab->wert(), p->waermeerzeuger.Mab[0]);
        // Unlike eingabenPruefen() with a missing draught, the button asks nothing; neuesProjekt()
        // had set the counter to 0.
        QCOMPARE(anzahlAbfragen, 0);
    }

    // Verwerfen, Escape und Schliessen stellen den Stand beim Oeffnen her;
    // Uebernehmen behaelt die Eingaben und speichert nichts.
    void beenden_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Verwerfen") << "verwerfen" << 0 << false;
        QTest::newRow("Escape") << "escape" << 0 << false;
        // This row has no branch in the callback below: it returns without pressing anything, and
        // the untouched dialog result is 0.
        QTest::newRow("Schliessen") << "schliessen" << 0 << false;
        QTest::newRow("Uebernehmen") << "uebernehmen" << 1 << true;
        // A failed take-over must leave the dialog open and must not count as accepted, so the
        // Escape after it still restores the old record.
        QTest::newRow("Uebernehmen scheitert, dann Escape") << "pruefungEscape" << 0 << false;
    }
    void beenden()
    {
        QFETCH(QString, art);
        Projekt *p = neuesProjekt(2, ofen());
        const QString vorher = p->waermeerzeuger.schreiben();
        // Number of stored devices before the dialog; it has to be the same afterwards for all
        // rows, including "Uebernehmen".
        const int geraete = zahl("SELECT count(*) FROM Geraete;", {});
        QString dialogName;
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &ed) {
            dialogName = dlg.objectName();
            // Changes a number, a text and a selection, so that restoring is tested for different
            // kinds of fields.
            ed.csbTab->changeWert(333);
            ed.leTyp->setText("Halb fertig");
            ed.cbBrennstoff->setCurrentIndex(13);
            // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so
            // the slot is called by hand to store the fuel.
            ed.on_cbBrennstoff_activated(13);
            if (art == "verwerfen")
                ed.pbVerwerfen->click();
            else if (art == "escape")
                QTest::keyClick(ed.leTyp, Qt::Key_Escape);
            else if (art == "uebernehmen")
                ed.pbUebernehmen->click();
            else if (art == "pruefungEscape") {
                // An empty manufacturer is one of the inputs that eingabenPruefen() rejects.
                ed.leHersteller->clear();
                ed.pbUebernehmen->click();
                QTest::keyClick(ed.leTyp, Qt::Key_Escape);
            }
            return dlg.result();
        });
        bool nurUebernommen = false;
        // The return value is what the callback returned; the flag separately tells the caller
        // that the values were taken over without being saved.
        QTEST(wgtFstBearbeiten::execDialog(nullptr, &nurUebernommen), "ergebnis");
        wgtFstBearbeiten::setzeDialogLauf(nullptr);
        QCOMPARE(dialogName, QString("FstBearbeitenDlg"));
        QFETCH(bool, bleibt);
        QCOMPARE(nurUebernommen, bleibt);
        if (bleibt) {
            QCOMPARE(p->waermeerzeuger.Tab[0], 333.0);
            QCOMPARE(p->waermeerzeuger.Typ, QString("Halb fertig"));
            QCOMPARE(p->waermeerzeuger.Brst, 13);
            // Taking over also stamps the record with today's date.
            QCOMPARE(p->waermeerzeuger.ErfassDatum, QDate::currentDate().toString("dd.MM.yyyy"));
            // The values must arrive in the derived feuerstaette as well, not just in the editor's
            // record.
            QCOMPARE(p->feuerstaette.Tab, 333.0);
        } else {
            // The text form covers all fields that schreiben() writes, so a partly restored record
            // is noticed.
            QCOMPARE(p->waermeerzeuger.schreiben(), vorher);
        }
        QCOMPARE(zahl("SELECT count(*) FROM Geraete;", {}), geraete);
    }

    // Programmordner schreibgeschuetzt (nach der Installation): "Speichern"
    // legt die Feuerstaette in den Datenbankordner des Benutzers; die
    // Auslieferung bleibt Byte fuer Byte, wie sie war, auch wenn eine neue sie
    // ersetzt, und die eigene ist danach in Auswahl, Suche und Schnellauswahl
    // da. Vorher scheiterte das Speichern ("attempt to write a readonly
    // database") und nichts blieb.
    void eigeneInDenBenutzerordner()
    {
        frischeDatenbank(true);
        const QString auslieferung = global->RDBDir + "/zefrolDB3.glo";
        // Checksum of the shipped file before saving; comparing it afterwards shows that not a
        // byte of it was written.
        const QByteArray vorher = pruefsumme(auslieferung);
        Waermeerzeuger we = ofen();
        we.Hersteller = "Nur-Lese-Ofenbau";
        we.Typ = "Schreibschutz 7";
        Projekt *p = neuesProjekt(2, we);
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &ed) {
            ed.pbSpeichern->click();
            return dlg.result();
        });
        QCOMPARE(wgtFstBearbeiten::execDialog(nullptr), int(QDialog::Accepted));
        wgtFstBearbeiten::setzeDialogLauf(nullptr);
        QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('|')));
        QVERIFY(p->waermeerzeuger.Hand);
        // Ids from geraeteBasis upwards belong to the user's own devices, which keeps them apart
        // from the shipped ones.
        QVERIFY(p->waermeerzeuger.GeraetId >= FstDatenbank::geraeteBasis);
        QVERIFY(QFileInfo(FstDatenbank::eigeneGeraeteDatei()).isFile());
        QVERIFY(FstDatenbank::eigeneGeraeteDatei().startsWith(global->WDBDir));
        QCOMPARE(pruefsumme(auslieferung), vorher);
        // Schreibgeschuetzt auch fuer einen Anwender, den Dateirechte nicht halten
        QSqlQuery schreiben(QSqlDatabase::database(FstDatenbank::zefrolVerbindung));
        QVERIFY(!schreiben.exec("UPDATE main.Info SET Wert='x' WHERE Id=1;"));

        // Eine neue Auslieferung ersetzt die Datei; die eigene bleibt.
        FstDatenbank::schliessen();
        // Folder and file were write-protected at the start of the test; both need their rights
        // back before the file can be exchanged.
        QFile::setPermissions(global->RDBDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(auslieferung, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::remove(auslieferung));
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/zefrolDB3.glo"), auslieferung));
        // Opens the new file along with the user's own one. The models below are fetched from this
        // instance, since the old connections are closed.
        QVERIFY(FstDatenbank::instance());
        FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
        const QModelIndex h = hm->indexVonHersteller(we.Hersteller, Qt::CaseSensitive);
        QVERIFY(h.isValid());
        FstTypModel *tm = hm->typModel(h);
        const QModelIndex knoten = tm->indexVonWaermeerzeuger(p->waermeerzeuger);
        QVERIFY(knoten.isValid());
        // Reads the device back from the database node and not from the project, so the values
        // prove what was stored.
        const Waermeerzeuger geladen = Waermeerzeuger::ladenAusDatenbank(tm->itemFromIndex(knoten));
        QCOMPARE(geladen.Typ, we.Typ);
        QCOMPARE(geladen.Tab[0], 260.0);
        QVERIFY(geladen.Hand);
        // gesucht mit den mitgelieferten zusammen
        global->suchBegriffe = "Schreibschutz";
        // The search terms take effect when sucheAnwenden() runs, so it is called after setting
        // them and again after clearing them, or the filter would stay in place.
        hm->sucheAnwenden();
        QVERIFY(hm->zeile(h.row())->match);
        global->suchBegriffe.clear();
        hm->sucheAnwenden();
        // ... und in der Schnellauswahl (auch ueber ihre eigenen Lese-Verbindungen)
        bool inSchnellauswahl = false;
        // Both ways into the quick selection are checked, the complete list and the tree, because
        // each must include the user's own devices.
        for (const Waermeerzeuger &x : Schnellauswahl::alleLaden(true))
            inSchnellauswahl = inSchnellauswahl || (x.Hersteller == we.Hersteller && x.Typ == we.Typ);
        QVERIFY(inSchnellauswahl);
        bool imBaum = false;
        for (const Schnellauswahl::BaumHersteller &b : Schnellauswahl::baum(Schnellauswahl::basisBedingung()))
            imBaum = imBaum || b.name == we.Hersteller;
        QVERIFY(imBaum);
        // Leaves a writable database without own devices for the tests that follow.
        frischeDatenbank();
    }

    // Laesst sich auch im Datenbankordner des Benutzers nichts anlegen (wo
    // der Ordner sein soll, liegt eine Datei: das haelt auch root auf): kein
    // "gespeichert", eine deutsche Meldung sagt, was zu tun ist, der Dialog
    // bleibt offen, der Datensatz behaelt seine Kennungen.
    void speichernScheitert()
    {
        frischeDatenbank();
        const QString keinOrdner = umgebung.pfad("keinOrdner");
        {
            // The inner block closes the file before its path is used as if it were a folder.
            QFile f(keinOrdner);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A path below an ordinary file: no folder can be created there, whatever rights the user
        // has.
        global->WDBDir = keinOrdner + "/db";
        Waermeerzeuger we = ofen();
        we.Hersteller = "Nirgends-Ofenbau";
        Projekt *p = neuesProjekt(2, we);
        int ergebnis = -1;
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &ed) {
            QSignalSpy gespeichert(&ed, &wgtFstBearbeiten::gespeichert);
            ed.pbSpeichern->click();
            ergebnis = dlg.result();
            // QCOMPARE and QVERIFY contain a plain return on failure, which does not compile in a
            // lambda returning int. The inner lambda returns nothing and so can hold them.
            [&] {
                QCOMPARE(gespeichert.count(), 0);
                QVERIFY(!dlg.isHidden() || dlg.result() == 0);
            }();
            return dlg.result();
        });
        QCOMPARE(wgtFstBearbeiten::execDialog(nullptr), 0);
        wgtFstBearbeiten::setzeDialogLauf(nullptr);
        QCOMPARE(ergebnis, 0);
        const QStringList m = GuiMeldungen::liste();
        // Two messages are expected in this order: the cause with the path and advice, then the
        // statement that the device was not stored.
        QVERIFY2(m.size() == 2, qPrintable(m.join('|')));
        QVERIFY2(m.first().startsWith("Fehler: ") && m.first().contains(QDir::toNativeSeparators(keinOrdner))
                     && m.first().contains("Bitte prüfen Sie"),
                 qPrintable(m.first()));
        // The first message must not pass on the English text of the database driver, so typical
        // words from it are ruled out.
        for (const char *englisch : {"readonly", "attempt", "unable", "database"})
            QVERIFY2(!m.first().contains(englisch, Qt::CaseInsensitive), qPrintable(m.first()));
        QVERIFY(m.last().contains("nicht in der Datenbank gespeichert"));
        // The ids must not be filled in ahead of a successful save: manufacturer id 0 and Hand
        // false are the state from before.
        QCOMPARE(p->waermeerzeuger.HerstellerId, 0);
        QVERIFY(!p->waermeerzeuger.Hand);
        QVERIFY(!FstDatenbank::instance()->herstellerModel()->indexVonHersteller(we.Hersteller, Qt::CaseSensitive)
                     .isValid());
        // Also points WDBDir back to a usable folder; later tests that save depend on it.
        frischeDatenbank();
    }

    // Neu -> Speichern -> in der Auswahl gefunden -> Bearbeiten (Zeilen werden
    // ersetzt, nicht verdoppelt) -> Uebernehmen bleibt -> Loeschen.
    void eigeneFeuerstaette()
    {
        frischeDatenbank();
        Projekt *p = neuesProjekt(2);
        // Quote, percent sign and underscore have a meaning in SQL and in LIKE patterns. The name
        // must pass through saving, searching and deleting as plain text; the type name below does
        // the same with a whole statement.
        const QString hersteller = "Ofenbau O'Brien 100%_";
        wgtAuswahlFst seite;
        seite.show();
        QVERIFY(seite.actionNeu->isEnabled());

        antwortAbfrage = 0;
        // actionNeu opens the editor through the same dialog path, so this callback fills in the
        // new device while trigger() is still running.
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &ed) {
            ed.leHersteller->setText(hersteller);
            ed.leTyp->setText("Eigen'bau; DROP TABLE Werte;--");
            ed.cbBrennstoff->setCurrentIndex(11);
            ed.on_cbBrennstoff_activated(11);
            ed.csbQN->changeWert(8);
            ed.csbMab->changeWert(7);
            ed.csbTab->changeWert(260);
            ed.csbCo2->changeWert(9);
            ed.cbStutzenForm->setCurrentIndex(0);
            ed.csbAbm1->setWert(0.15);
            // Both values have no input field, so they are written into the record directly. The
            // query further down checks that saving stores them too.
            p->waermeerzeuger.QFR[0] = 0.21;   // Feuerraumanteil (kein Feld im Editor)
            p->waermeerzeuger.Beta[0] = 1.6;
            ed.pbSpeichern->click();
            return dlg.result();
        });
        seite.actionNeu->trigger();
        Waermeerzeuger &we = p->waermeerzeuger;
        QVERIFY2(GuiMeldungen::liste().isEmpty(), qPrintable(GuiMeldungen::liste().join('|')));
        QVERIFY(we.Hand);
        QVERIFY(we.HerstellerId >= FstDatenbank::herstellerBasis);
        QVERIFY(we.GeraetId >= FstDatenbank::geraeteBasis);
        // The callback entered no draught, so a value above 0 shows that the question was asked
        // and answered with Yes.
        QVERIFY(we.Dp[0] > 0);   // Frage nach dem Foerderdruck mit Ja
        // Remembered to recognise the same rows later: editing must keep both ids, and deletion is
        // checked by the device id.
        const int geraet = we.GeraetId;
        const int werte = we.WerteId[0];
        // Counting by manufacturer shows that one row was written; the same query after editing
        // would give 2 if saving added a row instead of replacing it.
        QCOMPARE(zahl("SELECT count(*) FROM Geraete WHERE HRSTID=?;", {we.HerstellerId}), 1);
        {
            QSqlQuery q = FstDatenbank::abfrage(FstDatenbank::zefrolVerbindung,
                                                "SELECT QFR, BETA FROM Werte WHERE WerteId=?;", {werte});
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toDouble(), 0.21);
            QCOMPARE(q.value(1).toDouble(), 1.6);
        }

        // in der Auswahl: Hersteller und Wertesatz gewaehlt, loeschbar
        QCOMPARE(seite.listViewHersteller->currentIndex().data().toString(), hersteller);
        QVERIFY(seite.treeViewTyp->currentIndex().isValid());
        QCOMPARE(we.Typ, QString("Eigen'bau; DROP TABLE Werte;--"));
        QVERIFY(seite.actionEntfernen->isVisible());
        QVERIFY(seite.actionBearbeiten->isVisible());

        // Bearbeiten und Speichern ersetzt die eigenen Zeilen
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &ed) {
            ed.csbTab->changeWert(280);
            ed.pbSpeichern->click();
            return dlg.result();
        });
        seite.actionBearbeiten->trigger();
        QCOMPARE(we.GeraetId, geraet);
        QCOMPARE(we.WerteId[0], werte);
        QCOMPARE(we.Tab[0], 280.0);
        QCOMPARE(zahl("SELECT count(*) FROM Geraete WHERE HRSTID=?;", {we.HerstellerId}), 1);
        // The column TW holds the flue gas temperature, so the changed 280 must be found under the
        // old id.
        QCOMPARE(zahl("SELECT TW FROM Werte WHERE WerteId=?;", {werte}), 280);

        // Uebernehmen: der geaenderte Wert bleibt, auch wenn der Baum den
        // Datenbankstand kennt; die Datenbank bleibt unveraendert.
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &dlg, wgtFstBearbeiten &ed) {
            ed.csbTab->changeWert(299);
            ed.pbUebernehmen->click();
            return dlg.result();
        });
        // Kept for the delete step. A plain QModelIndex holds just as long as the model is not
        // rebuilt, and taking values over does not change the database.
        const QModelIndex knoten = seite.treeViewTyp->currentIndex();
        QVERIFY(knoten.isValid());
        // Without a current node the editor works on the record in the project. Clearing it also
        // makes the later selection of the node a real change, which reloads the stored values:
        // 299 in the project becomes 280 again.
        seite.treeViewTyp->setCurrentIndex(QModelIndex());
        seite.actionBearbeiten->trigger();
        QCOMPARE(we.Tab[0], 299.0);
        QCOMPARE(zahl("SELECT TW FROM Werte WHERE WerteId=?;", {werte}), 280);
        wgtFstBearbeiten::setzeDialogLauf(nullptr);

        // Loeschen: Nein behaelt alles, Ja entfernt Geraet und eigenen Hersteller
        seite.treeViewTyp->setCurrentIndex(knoten);
        QCOMPARE(we.Tab[0], 280.0);   // aus der Datenbank
        // Answers No first, so the device must still be found by its id; then Yes on the same
        // selection removes it.
        antwortZefrol = 1;
        seite.actionEntfernen->trigger();
        QCOMPARE(zahl("SELECT count(*) FROM Geraete WHERE MirvaId=?;", {geraet}), 1);
        antwortZefrol = 0;
        seite.actionEntfernen->trigger();
        QVERIFY(p->waermeerzeuger.Hersteller.isEmpty());
        QCOMPARE(zahl("SELECT count(*) FROM Geraete WHERE MirvaId=?;", {geraet}), 0);
        // With its last device gone, the user's own manufacturer must disappear from the list as
        // well.
        QVERIFY(!FstDatenbank::instance()->herstellerModel()->indexVonHersteller(hersteller, Qt::CaseSensitive)
                     .isValid());
        // The shipped values are still there: deleting removed the user's own rows, and the
        // statement inside the type name was stored as text and not run.
        QVERIFY(zahl("SELECT count(*) FROM Werte;", {}) > 0);
    }

    // Neu verworfen: das Projekt behaelt sein Geraet samt Betriebsfall.
    void neuVerworfen()
    {
        Waermeerzeuger alt = ofen();
        // Partial load with an output of its own, so that losing the operating case would show up
        // in the comparison.
        alt.BW = 1;
        alt.QN[1] = 3;
        Projekt *p = neuesProjekt(2, alt);
        const QString vorher = p->waermeerzeuger.schreiben();
        wgtAuswahlFst seite;
        seite.show();
        // Makes entries in the new device before Escape, so the old record has to be restored and
        // not merely left alone.
        wgtFstBearbeiten::setzeDialogLauf([&](QDialog &, wgtFstBearbeiten &ed) {
            ed.leHersteller->setText("Wird nichts");
            ed.csbTab->changeWert(100);
            QTest::keyClick(ed.leHersteller, Qt::Key_Escape);
            return 0;
        });
        seite.actionNeu->trigger();
        wgtFstBearbeiten::setzeDialogLauf(nullptr);
        QCOMPARE(p->waermeerzeuger.schreiben(), vorher);
    }
};

QTEST_MAIN(TestWgtFstBearbeiten)
#include "tst_wgtfstbearbeiten.moc"
