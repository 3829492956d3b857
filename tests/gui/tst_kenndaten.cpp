// Seite "Projektkenndaten": Felder ins Projekt und zurueck (Speichern,
// Oeffnen), Hoehe aus der Ortseingabe, Bearbeiter- und Empfaengerliste,
// Bemerkungsdateien und die BSM-Suche mit einem Ersatzprogramm.
#include "gui_umgebung.h"

#include "ausdruck/adresssuche.h"
#include "ausdruck/ausdruck.h"
#include "projekt/dlgempfsuche.h"
#include "kern/listendatei.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"
#include "projekt/wgtkenndaten.h"

#include <QFile>
#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The fields of one recipient line in empfliste.ini are separated by U+0001, so a name may contain
// commas or blanks. satz builds such a line; with a single field it contains no separator at all.
const QChar T(0x0001);
QString satz(const QStringList &f) { return f.join(T); }
} // namespace

// Each test drives a wgtKenndaten through its fields and buttons and then looks at the shared
// Projekt, the list files or the collected messages. Questions, menus and file dialogs never wait
// for a user: they are answered from the three members below, which a test sets before it clicks.
// init puts the shared state back before the next test.
class TestKenndaten : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;
    int frageAntwort = -1;    // Index des Knopfs; jaNein: 0 = Ja?
    // Menu answers count from 1: 1 picks the first line of the list, 3 the line with index 2. The
    // default 0 therefore picks none.
    int menuAntwort = 0;
    QString dateiAntwort;

    QString bearbeiter() const { return global->WIniDir + "/bearbeiter.ini"; }
    QString empfliste() const { return global->WIniDir + "/empfliste.ini"; }

    // The callbacks capture this and read the members only when asked. Installing them once is
    // enough, and a test can change an answer between two clicks.
    void setzeAntworten()
    {
        Rueckfrage::setzeFrageBeantworter([this](const Rueckfrage::Frage &) { return frageAntwort; });
        Rueckfrage::setzeMenuBeantworter([this](const QVector<Rueckfrage::Eintrag> &) { return menuAntwort; });
        Rueckfrage::setzeDateiBeantworter([this](const QString &, const QString &) { return dateiAntwort; });
    }

    static int jaIndex()
    {
        // Der Beantworter bekommt die Knoepfe der Ja/Nein-Frage; Ja ist der erste.
        return 0;
    }

    // Ersatz fuer das Suchprogramm: schreibt den Text aus $ZEFROL_TEST_ANTWORT
    // in die Datei $1 und haelt die Argumente fest.
    void ersatzProgramm(const QString &antwort)
    {
        // The program and its answer file lie side by side in global->Pfad; the script finds both
        // the answer and its log through its own location.
        const QString prog = global->Pfad + "VEVAveda";
        QFile f(prog);
        // QVERIFY returns from the function it stands in, which is why this helper returns void.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes its four arguments one per line to argumente.txt, then copies
        // antwort.xml to the path in $1. If antwort.xml is missing it writes no result, which lets
        // a test play a search without an answer.
        f.write("#!/bin/sh\n"
                "printf '%s\\n' \"$1\" \"$2\" \"$3\" \"$4\" > \"$(dirname \"$0\")/argumente.txt\"\n"
                "a=\"$(dirname \"$0\")/antwort.xml\"\n"
                "if [ -f \"$a\" ]; then cat \"$a\" > \"$1\"; fi\n");
        f.close();
        // A newly written file is not executable, so the start would fail without ExeOwner.
        // WriteOwner stays because one test calls this helper several times and overwrites the
        // script.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile a(global->Pfad + "antwort.xml");
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write(antwort.toUtf8());
    }

private slots:
    void initTestCase()
    {
        // This has to come first, because the following lines already write to global.
        guiGlobalAnlegen(umgebung);
        global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
        // The slash at the end is needed: file names are appended to Pfad directly, as in Pfad +
        // "VEVAveda".
        global->Pfad = umgebung.pfad("prog") + "/";
        QDir().mkpath(global->Pfad);
        setzeAntworten();
    }

    // QtTest calls this before each test function and also before each data row. dateiAntwort is
    // not reset here, so a test that sets it has to clear it itself.
    void init()
    {
        Projekt::instanz()->zuruecksetzen();
        QFile::remove(bearbeiter());
        QFile::remove(empfliste());
        GuiMeldungen::liste().clear();
        frageAntwort = -1;
        menuAntwort = 0;
    }

    // The way of the data is widget, project, file, emptied project, file again, second widget.
    // Checks after the first half show that input reaches the project at once, without a save
    // button.
    void felderRundreise()
    {
        wgtKenndaten s;
        s.showDaten();
        QTest::keyClicks(s.ui.leBezeichnung, "Kachelofen Huber");
        s.ui.deDatum->setDate(QDate(2026, 3, 7));
        s.ui.cbBearbeiter->setEditText("M. Wagner");
        s.ui.leBauherr->setText("Anna Huber");
        // With the box cleared, residence and site are separate addresses, so the two can be told
        // apart after loading.
        s.ui.checkBoxGleich->setChecked(false);
        s.ui.leStrasseWohnsitz->setText("Talweg 3");
        emit s.ui.ortEditWohnsitz->textEdited("79100 Freiburg");
        s.ui.leStrasseStandort->setText("Bergstr. 12");
        // The order matters: the recipient's place follows later with 850 m. If it also set the
        // height, the check for 1277 would find 850.
        emit s.ui.ortEditStandort->ortSelektiert("79868 Feldberg", 1277.0);
        s.ui.leTelefon->setText("0761 1");
        s.ui.leFax->setText("0761 2");
        s.ui.leMobil->setText("0170 3");
        s.ui.leBauherrEMail->setText("a@huber.de");
        // Five line breaks in a row go in, and two remain in the project: a run of empty lines
        // shrinks to one.
        s.ui.teBemerkungen->setPlainText("Zeile 1\n\n\n\n\nZeile 2");
        s.ui.leEmpfName1->setText("Bezirksschornsteinfeger Roth");
        s.ui.leEmpfName2->setText("Kehrbezirk 7");
        s.ui.leEmpfStrasse->setText("Am Markt 1");
        emit s.ui.ortEditEmpf->ortSelektiert("79822 Titisee", 850.0);
        s.ui.leEmpfTel->setText("1");
        s.ui.leEmpfFax->setText("2");
        s.ui.leEmpfMobil->setText("3");
        s.ui.leEmpfEMail->setText("roth@example.de");

        Projekt *p = Projekt::instanz();
        QCOMPARE(p->Bezeichnung, QString("Kachelofen Huber"));
        QCOMPARE(p->Datum, QString("07.03.2026"));
        QCOMPARE(p->umgebung.GeoHoehe, 1277.0);   // nur der Standort setzt die Hoehe
        QCOMPARE(s.ui.csbGeoHoehe->wert(), 1277.0);
        QCOMPARE(p->Bemerkungen, QString("Zeile 1\n\nZeile 2"));
        QCOMPARE(p->EmpfPLZOrt, QString("79822 Titisee"));

        const QString datei = umgebung.pfad("rund.zef");
        QVERIFY(p->speichern(datei));
        // Emptying the project first makes sure that the values seen below come from the file and
        // not from memory.
        p->zuruecksetzen();
        QVERIFY(p->oeffnen(datei));
        // A second widget starts with its own fields, so nothing typed into the first one can
        // satisfy the comparisons.
        wgtKenndaten t;
        t.showDaten();
        QCOMPARE(t.ui.leBezeichnung->text(), QString("Kachelofen Huber"));
        QCOMPARE(t.ui.deDatum->date(), QDate(2026, 3, 7));
        QCOMPARE(t.ui.cbBearbeiter->currentText(), QString("M. Wagner"));
        QCOMPARE(t.ui.leBauherr->text(), QString("Anna Huber"));
        QVERIFY(!t.ui.checkBoxGleich->isChecked());
        QCOMPARE(t.ui.leStrasseWohnsitz->text(), QString("Talweg 3"));
        QCOMPARE(t.ui.ortEditWohnsitz->text(), QString("79100 Freiburg"));
        QCOMPARE(t.ui.leStrasseStandort->text(), QString("Bergstr. 12"));
        QCOMPARE(t.ui.ortEditStandort->text(), QString("79868 Feldberg"));
        // The three numbers are compared as one joined string: "0761 1", "0761 2" and "0170 3".
        // Two swapped fields would change the order and fail.
        QCOMPARE(t.ui.leTelefon->text() + t.ui.leFax->text() + t.ui.leMobil->text(),
                 QString("0761 10761 20170 3"));
        QCOMPARE(t.ui.leBauherrEMail->text(), QString("a@huber.de"));
        QCOMPARE(t.ui.teBemerkungen->toPlainText(), QString("Zeile 1\n\nZeile 2"));
        QCOMPARE(t.ui.csbGeoHoehe->wert(), 1277.0);
        QCOMPARE(t.ui.leEmpfName1->text(), QString("Bezirksschornsteinfeger Roth"));
        QCOMPARE(t.ui.leEmpfName2->text(), QString("Kehrbezirk 7"));
        QCOMPARE(t.ui.leEmpfStrasse->text(), QString("Am Markt 1"));
        QCOMPARE(t.ui.ortEditEmpf->text(), QString("79822 Titisee"));
        QCOMPARE(t.ui.leEmpfTel->text() + t.ui.leEmpfFax->text() + t.ui.leEmpfMobil->text(), QString("123"));
        QCOMPARE(t.ui.leEmpfEMail->text(), QString("roth@example.de"));
    }

    // Gleicher Wohnsitz: die Standortfelder stehen buendig unter den anderen
    // Feldern; sonst zwei Spalten, Wohnsitz links.
    void standortBuendig()
    {
        wgtKenndaten s;
        s.resize(900, 700);
        s.show();
        // Positions are only meaningful once the window is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.ui.checkBoxGleich->setChecked(true);
        // Toggling the box changes the layout through posted events; they must run before x() is
        // read.
        QApplication::processEvents();
        QCOMPARE(s.ui.leStrasseStandort->x(), s.ui.leBezeichnung->x());
        QCOMPARE(s.ui.ortEditStandort->x(), s.ui.leBezeichnung->x());
        QVERIFY(s.ui.labelBezeichnung->width() < s.ui.leBezeichnung->width() / 2);
        s.ui.checkBoxGleich->setChecked(false);
        QApplication::processEvents();
        QCOMPARE(s.ui.leStrasseWohnsitz->x(), s.ui.leBezeichnung->x());
        // x + width - 1 is the last pixel column of the left field. With x = 100 and width 300 the
        // right field has to start at 400 or later, so the columns cannot overlap.
        QVERIFY(s.ui.leStrasseStandort->x() > s.ui.leStrasseWohnsitz->x() + s.ui.leStrasseWohnsitz->width() - 1);
    }

    void anzeigeAendertNichts()
    {
        Projekt *p = Projekt::instanz();
        // The date is written without leading zeros on purpose. If showing it wrote it back in the
        // field's format, the project would hold "01.02.2020" and the comparison below would fail.
        p->Datum = "1.2.2020";
        p->Bearbeiter = "X";
        p->StandortGleichWohnsitz = true;
        wgtKenndaten s;
        s.show();
        s.showDaten();
        QCOMPARE(s.ui.deDatum->date(), QDate(2020, 2, 1));
        QCOMPARE(p->Datum, QString("1.2.2020"));   // gezeigt, nicht umgeschrieben
        QCOMPARE(p->Bearbeiter, QString("X"));
        QVERIFY(s.ui.checkBoxGleich->isChecked());
        // isHidden reports whether the field itself was hidden, not whether its window happens to
        // be visible.
        QVERIFY(s.ui.leStrasseWohnsitz->isHidden());
        QVERIFY(s.ui.labelWohnsitz->isHidden());
        p->StandortGleichWohnsitz = false;
        s.showDaten();
        QVERIFY(!s.ui.leStrasseWohnsitz->isHidden());
        // Ort ohne Hoehe (-100) und Orte von Wohnsitz/Empfaenger aendern die Hoehe nicht
        const double h = p->umgebung.GeoHoehe;
        // The emitted signals stand for a choice in the place field. The text must arrive in
        // PLZOrt although the height of -100 is ignored.
        emit s.ui.ortEditStandort->ortSelektiert("12345 Ort", -100.0);
        emit s.ui.ortEditWohnsitz->ortSelektiert("1 A", 700.0);
        QCOMPARE(p->PLZOrt, QString("12345 Ort"));
        QCOMPARE(p->umgebung.GeoHoehe, h);
    }

    void datumZeigen_data()
    {
        // Was das Datumsfeld nicht zeigen kann, bleibt im Projekt stehen und
        // erscheint als Text; erst eine Eingabe schreibt ein neues Datum.
        QTest::addColumn<QString>("datum");
        // An invalid QDate marks the rows in which datumZeigen expects the raw text in place of a
        // date.
        QTest::addColumn<QDate>("gezeigt");     // ungueltig: als Text gezeigt
        QTest::newRow("gueltig") << "07.03.2026" << QDate(2026, 3, 7);
        QTest::newRow("ohne fuehrende Null") << "1.2.2020" << QDate(2020, 2, 1);
        QTest::newRow("zweistelliges Jahr") << "01.02.20" << QDate();
        QTest::newRow("vor dem Minimum") << "15.06.1700" << QDate();
        QTest::newRow("unlesbar") << "Fruehjahr" << QDate();
        QTest::newRow("leer") << "" << QDate();
    }

    // Each row is shown twice, and the project's string must survive both times. Only the later
    // setDate may replace it, which also has to bring the field back from raw text to a normal
    // date.
    void datumZeigen()
    {
        QFETCH(QString, datum);
        QFETCH(QDate, gezeigt);
        Projekt *p = Projekt::instanz();
        p->Datum = datum;
        wgtKenndaten s;
        s.show();
        s.showDaten();
        QCOMPARE(p->Datum, datum);
        if (gezeigt.isValid()) {
            QCOMPARE(s.ui.deDatum->date(), gezeigt);
            QCOMPARE(s.ui.deDatum->text(), gezeigt.toString("dd.MM.yyyy"));
        } else {
            // Blanks around the text are ignored, so in the row with the empty date a field that
            // shows only spaces passes too.
            QCOMPARE(s.ui.deDatum->text().trimmed(), datum);
        }
        // The second call starts from a field that already shows a date or a substitute text; that
        // state must not flow back into the project either.
        s.showDaten();
        QCOMPARE(p->Datum, datum);
        // Eine Eingabe schreibt das Datum; das Feld zeigt danach das Datum.
        s.ui.deDatum->setDate(QDate(2026, 5, 4));
        QCOMPARE(p->Datum, QString("04.05.2026"));
        QCOMPARE(s.ui.deDatum->text(), QString("04.05.2026"));
    }

    void hoeheAlsStandard()
    {
        wgtKenndaten s;
        s.showDaten();
        // The height is set in the project without another showDaten, so the button has to store
        // the project's current value.
        Projekt::instanz()->umgebung.GeoHoehe = 612;
        s.ui.pbGHSpeichern->click();
        QCOMPARE(global->StandartGeoHoehe, 612.0);
        // A default QSettings uses the organisation and application name of the running program,
        // and so reads the entry the button wrote.
        QSettings st;
        QCOMPARE(st.value("Einstellungen/StandartGeoHoehe").toDouble(), 612.0);
        // A reset project takes its height from the stored default, here 612 and not the usual
        // 325.
        Projekt::instanz()->zuruecksetzen();
        QCOMPARE(Projekt::instanz()->umgebung.GeoHoehe, 612.0);
        // init does not restore this global value; without this line the following tests would
        // start with a height of 612.
        global->StandartGeoHoehe = 325;
    }

    void bearbeiterListe()
    {
        // The list mixes both kinds of line ending and has an empty line in the middle. Reading
        // removes the carriage returns but keeps the empty line as an entry.
        QVERIFY(schreibeTextDatei(bearbeiter(), "Anna\r\n\r\nBernd\n"));
        wgtKenndaten s;
        s.showDaten();
        QCOMPARE(s.ui.cbBearbeiter->count(), 3);   // leer, Anna, Bernd
        s.ui.cbBearbeiter->setEditText("Carla ");
        s.ui.tbBearbeiter->click();
        // The new name goes to the end exactly as typed, with its trailing blank, and the empty
        // line keeps its place.
        QCOMPARE(ListenDatei::lesen(bearbeiter()), QStringList({"Anna", "", "Bernd", "Carla "}));
        QCOMPARE(GuiMeldungen::liste().last(), QString("Zefrol: Bearbeiter wurde gespeichert."));
        GuiMeldungen::liste().clear();
        s.ui.tbBearbeiter->click();   // doppelt: nichts
        QVERIFY(GuiMeldungen::liste().isEmpty());

        // Entfernen: der Bearbeiter des Projekts bleibt
        Projekt::instanz()->Bearbeiter = "Anna";
        // Showing the project again puts "Anna" into the box, the same name that is removed from
        // the list next.
        s.showDaten();
        menuAntwort = 1;   // erste Zeile
        frageAntwort = jaIndex();
        s.ui.tbBearbeiterCut->click();
        // Only the chosen line disappears; the empty line moves up to index 0.
        QCOMPARE(ListenDatei::lesen(bearbeiter()), QStringList({"", "Bernd", "Carla "}));
        QCOMPARE(Projekt::instanz()->Bearbeiter, QString("Anna"));
        QCOMPARE(s.ui.cbBearbeiter->currentText(), QString("Anna"));

        // Nein: nichts
        frageAntwort = 1;
        // The menu is still answered with 1, so it is the "No" alone that keeps the three lines.
        s.ui.tbBearbeiterCut->click();
        QCOMPARE(ListenDatei::lesen(bearbeiter()).size(), 3);

        QFile::remove(bearbeiter());
        // Without a list file the button only reports that there is nobody to remove.
        s.ui.tbBearbeiterCut->click();
        QCOMPARE(GuiMeldungen::liste().last(), QString("Zefrol: Es wurde kein Bearbeiter gefunden."));
    }

    void empfaengerSpeichernUndLaden()
    {
        // Three kinds of line are prepared: a short record with four fields, an empty line and a
        // line without a separator. Saving must leave the last two alone.
        QVERIFY(schreibeTextDatei(empfliste(), satz({"Roth", "Bezirk 7", "Markt 1", "79822 Titisee"}) + "\n\n"
                                                   + "kaputt ohne Trenner\n"));
        wgtKenndaten s;
        s.showDaten();
        // A name made only of blanks counts as missing.
        s.ui.leEmpfName1->setText("   ");
        s.ui.tbEmpfSpeichern->click();
        QVERIFY(GuiMeldungen::liste().last().contains("Empfängername muss vorhanden sein!"));

        // The blanks around the name are dropped for the comparison, so this matches the stored
        // "Roth" and leads to the question about replacing it.
        s.ui.leEmpfName1->setText(" Roth ");
        s.ui.leEmpfTel->setText("0761 5");
        frageAntwort = 1;   // Nein
        s.ui.tbEmpfSpeichern->click();
        QCOMPARE(ListenDatei::lesen(empfliste()).first(), satz({"Roth", "Bezirk 7", "Markt 1", "79822 Titisee"}));
        frageAntwort = jaIndex();
        s.ui.tbEmpfSpeichern->click();
        // After "Yes" the record is replaced in place: still three lines, with the new one at
        // index 0. It always has eight fields, and those left empty on the page are empty here, so
        // "Bezirk 7" and the old address are gone.
        const QStringList z = ListenDatei::lesen(empfliste());
        QCOMPARE(z.size(), 3);
        QCOMPARE(z.at(0), satz({"Roth", "", "", "", "0761 5", "", "", ""}));
        QCOMPARE(z.at(2), QString("kaputt ohne Trenner"));

        // Laden einer kurzen Zeile: fehlende Felder leer, PLZ/Ort ins Projekt
        Projekt::instanz()->EmpfPLZOrt = "alt";
        s.ui.leEmpfStrasse->setText("alt");
        menuAntwort = 3;   // Index 2
        s.ui.tbEmpfLaden->click();
        // A line without a separator is one single field and therefore lands whole in the first
        // name.
        QCOMPARE(s.ui.leEmpfName1->text(), QString("kaputt ohne Trenner"));
        QCOMPARE(Projekt::instanz()->EmpfStrasse, QString());
        QCOMPARE(Projekt::instanz()->EmpfPLZOrt, QString());
    }

    // The entries are sorted by their text, with fields joined by a comma: capitals before small
    // letters, and "Roth" before the longer "Roth, B". Each entry keeps its index in the unsorted
    // list, here 3, 2, 0, 1, so a choice still finds the right line.
    void empfaengerMenueReihenfolge()
    {
        const QStringList z = {satz({"Roth", "B"}), "roth", "Roth", "Abel"};
        QStringList texte;
        QList<int> idx;
        for (const auto &e : ListenDatei::empfaengerMenu(z)) {
            texte << e.text;
            idx << e.index;
        }
        QCOMPARE(texte, QStringList({"Abel", "Roth", "Roth, B", "roth"}));
        QCOMPARE(idx, QList<int>({3, 2, 0, 1}));
    }

    void unlesbareEmpfaengerliste()
    {
        // Eine Liste, die da ist, aber nicht gelesen werden kann, wird nie
        // ersetzt: weder beim Speichern eines Empfaengers noch vom Dialog.
        QVERIFY(schreibeTextDatei(empfliste(), satz({"Roth"}) + "\n"));
        // Without the read right the file exists but cannot be opened for reading.
        QFile::setPermissions(empfliste(), QFile::WriteOwner);
        QFile probe(empfliste());
        // An administrator account can read the file in spite of its rights. In that case a
        // directory of the same name takes its place, which no account can open as a file.
        const bool alsVerzeichnis = probe.open(QIODevice::ReadOnly);   // Verwalterkonto liest alles
        probe.close();
        if (alsVerzeichnis) {
            QFile::remove(empfliste());
            QVERIFY(QDir().mkpath(empfliste()));
        }
        wgtKenndaten s;
        s.ui.leEmpfName1->setText("Neu");
        s.ui.tbEmpfSpeichern->click();
        QVERIFY(GuiMeldungen::liste().last().contains("nicht gelesen"));
        {
            // Accepting normally writes the list back. The block destroys the dialog before the
            // result is checked.
            dlgEmpfSuche d(&s);
            d.accept();
        }
        if (alsVerzeichnis) {
            QVERIFY(QFileInfo(empfliste()).isDir());
            // The directory has to go, since the QFile::remove in init cannot delete it. rmdir
            // also succeeds only if nothing was put inside.
            QVERIFY(QDir().rmdir(empfliste()));
            return;
        }
        // The read right must be back before the content can be compared.
        QFile::setPermissions(empfliste(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ListenDatei::lesen(empfliste()), QStringList({satz({"Roth"})}));
    }

    void empfaengerDialog()
    {
        QVERIFY(schreibeTextDatei(empfliste(), satz({"Roth", "Z", "S", "1 O", "T", "F", "M", "E"}) + "\n"
                                                   + satz({"Abel"}) + "\n"));
        wgtKenndaten s;
        s.showDaten();
        {
            // Abbrechen: Datei unveraendert, Projekt unveraendert
            dlgEmpfSuche d(&s);
            // The row disappears only from the dialog's model; reject must leave both lines in the
            // file.
            d.modell()->removeRow(1);
            d.reject();
        }
        QCOMPARE(ListenDatei::lesen(empfliste()).size(), 2);
        QCOMPARE(Projekt::instanz()->EmpfName1, QString());
    }

    // Speichern und Laden geben die getippten Bemerkungen zurueck, auch
    // wenn sie wie HTML aussehen (vorher las das Laden sie als HTML, und
    // "<b>fett</b>" kam als "fett" zurueck).
    void bemerkungsdatei_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        QTest::newRow("drei Zeilen") << "a\nb\nc" << "a<br>b<br>c";
        QTest::newRow("Marke am Anfang") << "<b>fett</b>\nzwei" << "<b>fett</b><br>zwei";
        QTest::newRow("Entitaet") << "a &lt; b" << "a &lt; b";
    }
    void bemerkungsdatei()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        wgtKenndaten s;
        s.showDaten();
        s.ui.teBemerkungen->setPlainText(getippt);
        // Saving appends ".bmk" to the chosen name, giving notiz.txt.bmk, while loading below
        // needs the full name.
        dateiAntwort = umgebung.pfad("notiz.txt");
        s.ui.tbBemkSpeichern->click();
        QCOMPARE(leseTextDatei(umgebung.pfad("notiz.txt.bmk")), datei);
        // The emptied field proves that the text comes back from the file.
        s.ui.teBemerkungen->clear();
        dateiAntwort = umgebung.pfad("notiz.txt.bmk");
        s.ui.tbBemkLaden->click();
        QCOMPARE(s.ui.teBemerkungen->toPlainText(), getippt);
        QCOMPARE(Projekt::instanz()->Bemerkungen, getippt);
        // init leaves this answer alone, so it is cleared here.
        dateiAntwort.clear();
    }

    void sucheArgumente_data()
    {
        QTest::addColumn<QString>("plzOrt");
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("ort");
        QTest::newRow("drei Woerter") << "79100 Freiburg im  Breisgau" << "79100" << "Freiburg im  Breisgau";
        QTest::newRow("ohne Leerraum") << "79100" << "79100" << "";
        QTest::newRow("leer") << "" << "" << "";
    }
    void sucheArgumente()
    {
        QFETCH(QString, plzOrt);
        QFETCH(QString, plz);
        QFETCH(QString, ort);
        // Postcode and place are split at the first blank only, so the double blank inside the
        // place survives. An empty part stays as an empty argument; otherwise the street would
        // move up one position.
        QCOMPARE(AdressSuche::argumente("/t/x.xml", plzOrt, "Weg 1"), QStringList({"/t/x.xml", plz, ort, "Weg 1"}));
    }

    void sucheAuswerten()
    {
        // The samples show the rules for values: the first of two equal tags wins, labels such as
        // "Fax.:" and "Email:" are cut off together with surrounding white space, but "Tel:"
        // stays.
        const auto w = AdressSuche::auswerten("<BSMName>Roth</BSMName><BSMFax>Fax.: 07 1</BSMFax>"
                                              "<BSMTelefon>Tel: 1</BSMTelefon><BSMTelefon>2</BSMTelefon>"
                                              "<BSMEmail>Email: r@x.de\n</BSMEmail><BSMZusatz>a\u0001b</BSMZusatz>");
        QCOMPARE(w.value("BSMName"), QString("Roth"));
        QCOMPARE(w.value("BSMFax"), QString("07 1"));
        QCOMPARE(w.value("BSMTelefon"), QString("Tel: 1"));
        QCOMPARE(w.value("BSMEmail"), QString("r@x.de"));
        QCOMPARE(w.value("BSMZusatz"), QString("a b"));   // kein Trenner der Empfaengerliste
        // A tag that is absent gets no key, which keeps "not delivered" distinct from an empty
        // value.
        QVERIFY(!w.contains("BSMVorname"));
    }

    void sucheMitErsatzprogramm()
    {
        // The button depends on whether the program exists, so this widget is built before the
        // script is written and a new one afterwards.
        QFile::remove(global->Pfad + "VEVAveda");
        {
            wgtKenndaten s;
            QVERIFY(s.ui.tbEmpfSuchen->isHidden());   // kein Programm: kein Knopf
        }
        ersatzProgramm("<x><BSMVorname>Eva</BSMVorname><BSMName>Roth</BSMName>"
                       "<BSMPlz>79822</BSMPlz><BSMOrt>Titisee-Neustadt</BSMOrt>"
                       "<BSMMobil>Mobil: 0170</BSMMobil></x>");
        Projekt *p = Projekt::instanz();
        p->PLZOrt = "79868 Feldberg (Schwarzwald)";
        // The semicolon and blanks must arrive inside one argument, as they do when no shell
        // interprets the call.
        p->Strasse = "Bergstr. 12; rm -rf";
        // The answer contains no BSMTelefon, so this number must survive the search.
        p->EmpfTel = "bleibt";
        wgtKenndaten s;
        s.showDaten();
        QVERIFY(!s.ui.tbEmpfSuchen->isHidden());
        s.ui.tbEmpfSuchen->click();
        QCOMPARE(p->EmpfName1, QString("Eva Roth"));
        QCOMPARE(p->EmpfPLZOrt, QString("79822 Titisee-Neustadt"));
        QCOMPARE(p->EmpfMobil, QString("0170"));
        QCOMPARE(p->EmpfTel, QString("bleibt"));
        QCOMPARE(s.ui.leEmpfName1->text(), QString("Eva Roth"));
        const QStringList args = leseTextDatei(global->Pfad + "argumente.txt").split('\n');
        QVERIFY(args.at(0).endsWith("/VEVAveda.xml"));
        // The result file is expected outside the program's own directory.
        QVERIFY(!args.at(0).startsWith(global->Pfad));
        QCOMPARE(args.mid(1, 3), QStringList({"79868", "Feldberg (Schwarzwald)", "Bergstr. 12; rm -rf"}));

        // Ein Wert mit Markup und Zeichen, die HTML braucht: im Projekt als
        // Text, im Bericht genau einmal maskiert.
        ersatzProgramm("<BSMName><b>&amp;\"</BSMName><BSMZusatz>Bezirk <i>3</i> & 4</BSMZusatz>");
        s.ui.tbEmpfSuchen->click();
        // The value is taken over literally: the tag stays and "&amp;" is not decoded.
        QCOMPARE(p->EmpfName1, QString("<b>&amp;\""));
        QCOMPARE(p->EmpfName2, QString("Bezirk <i>3</i> & 4"));
        // The pair of %EmpfPruefen% encloses a section that is kept when there is a recipient; the
        // markers themselves vanish.
        QString bericht("%EmpfPruefen%%EmpfName1%|%EmpfName2%%EmpfPruefen%");
        Ausdruck::ersetzeKopfPlatzhalter(*p, bericht);
        // Masking once turns the literal "&amp;" into "&amp;amp;". A missing or a doubled pass
        // would give a different text.
        QCOMPARE(bericht, QString("&lt;b&gt;&amp;amp;&quot;|Bezirk &lt;i&gt;3&lt;/i&gt; &amp; 4"));

        // Keine Datei geschrieben: Empfaenger bleibt
        ersatzProgramm(QString());
        // The helper has just created this file; deleting it makes the script end without writing
        // a result.
        QFile::remove(global->Pfad + "antwort.xml");
        s.ui.tbEmpfSuchen->click();
        QCOMPARE(p->EmpfName1, QString("<b>&amp;\""));
    }
};

// QTEST_MAIN supplies main with an application object and runs the private slots. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestKenndaten)
#include "tst_kenndaten.moc"
