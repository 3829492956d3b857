// Feuerstaettenauswahl auf der mitgelieferten Datenbank: Filterausdruck,
// Suche (auch mit ' % _), Uebernahme eines Wertesatzes ins Projekt und
// Rechnung des so gebauten Projekts, Wertblatt, Abgasstutzen, Zuluft,
// Loeschen einer eigenen Feuerstaette.
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "datensaetze/feuerstaette.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "gui_umgebung.h"
#include "wertesatzknoten.h"
#include "kern/projekt.h"
#include "feuerstaette/wgtauswahlfst.h"
#include "kern/hilfsfunktione.h"
#include "widgets/combospinwgt.h"

#include <QLabel>

namespace {

// Reads the model attached to the view, not the manufacturer model of the database, so rows
// removed by the filter or the search are missing from the result. The tests compare the size of
// this list before and after a search.
QStringList sichtbareHersteller(wgtAuswahlFst &s)
{
    QStringList l;
    QAbstractItemModel *m = s.listViewHersteller->model();
    for (int r = 0; r < m->rowCount(); ++r)
        l << m->index(r, 0).data().toString();
    return l;
}

// Selects the first row whose text equals name exactly and returns its row in the filtered model.
// Without a match it returns -1 and leaves the selection alone, so callers check for >= 0 before
// they touch the tree.
int zeigeHersteller(wgtAuswahlFst &s, const QString &name)
{
    QAbstractItemModel *m = s.listViewHersteller->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == name) {
            s.listViewHersteller->setCurrentIndex(m->index(r, 0));
            // wie im Programm: die Ereignisschleife laeuft, bevor der
            // Benutzer im Baum klicken kann
            QCoreApplication::processEvents();
            return r;
        }
    return -1;
}

// Sichtbare Knoten des Baums, deren Name text enthaelt (alle Ebenen)
int sichtbareKnoten(wgtAuswahlFst &s, const QString &text, const QModelIndex &eltern = QModelIndex())
{
    QAbstractItemModel *m = s.treeViewTyp->model();
    int n = 0;
    for (int r = 0; r < m->rowCount(eltern); ++r) {
        const QModelIndex i = m->index(r, 0, eltern);
        if (i.data().toString().contains(text))
            ++n;
        // Descends whether or not the parent matched. A matching node with one matching child
        // therefore counts as 2, and a match below a group with another name is still found.
        n += sichtbareKnoten(s, text, i);
    }
    return n;
}

// Read by the handler from initTestCase at the moment a question is asked, so a test can change
// the answer between two clicks. The value outlives the test that set it; a test that triggers the
// question has to set it first.
int antwortKnopf = 1;   // Loeschfrage: 0 Ja, 1 Nein

} // namespace

// Drives the real selection page against a copy of the supplied database and checks the widgets as
// well as what reaches the project. Qt Test runs the slots in the order of their declaration, and
// they share the project singleton, the global object, the settings and the database copy. Most
// tests therefore begin with neuesProjekt() and build their own page afterwards. The order matters
// for konstruktion, which expects that no filter setting has been stored yet, while filterAusdruck
// stores them.
class TestWgtAuswahlFst : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;

    // Puts the database back to its supplied state. The connection is closed before the files are
    // replaced, and the folder is entered in the global object before instance() is asked for the
    // database again.
    void frischeDatenbank()
    {
        FstDatenbank::schliessen();
        const QString ordner = umgebung.pfad("db");
        QDir().mkpath(ordner);
        for (const char *n : {"zefrolDB3.glo", "zefrol3.glo"}) {
            // QFile::copy does not overwrite an existing target, so the copy of an earlier call
            // has to go first. On the first call there is nothing to remove, and the result is
            // ignored.
            QFile::remove(ordner + "/" + n);
            QVERIFY(QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ordner + "/" + n));
            // QFile::copy takes over the permissions of the source. Without this line a
            // write-protected source would give a write-protected copy, and eigeneLoeschen and
            // einlesen could not write to it.
            QFile::setPermissions(ordner + "/" + n, QFile::ReadOwner | QFile::WriteOwner);
        }
        global->RDBDir = ordner;
        QVERIFY(FstDatenbank::instance());
    }

    // Resets the one shared project and returns it; the caller does not own the pointer. The type
    // is set after the reset so that the reset cannot replace it. The search text lives in the
    // global object, not in the project, and has to be cleared separately, or the next page would
    // start with the search of the test before.
    Projekt *neuesProjekt(int typ = 2)
    {
        Projekt *p = Projekt::instanz();
        p->zuruecksetzen();
        p->typ = typ;
        global->suchBegriffe.clear();
        return p;
    }

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        // Answers the question box without a user. Only questions titled "Zefrol" get the button
        // from antwortKnopf, others get -1. The variable is not captured but read on each call.
        Rueckfrage::setzeFrageBeantworter([](const Rueckfrage::Frage &f) {
            return f.titel == QLatin1String("Zefrol") ? antwortKnopf : -1;
        });
        frischeDatenbank();
    }
    void cleanupTestCase() { FstDatenbank::schliessen(); }

    void konstruktion()
    {
        neuesProjekt();
        wgtAuswahlFst seite;
        QVERIFY(!seite.checkBoxMirva->isChecked());
        QVERIFY(!seite.checkBoxFestbrennstoff->isChecked());
        QCOMPARE(seite.labelSearchPatterns->text(), QString("Typbezeichnung"));
        // The page is not shown in this test, so isVisible() would be false for all its widgets
        // and prove nothing. isHidden() tells whether the widget itself has been hidden.
        QVERIFY(seite.tbSuche->isHidden());
        QVERIFY(seite.toolButtonClearSearch->isHidden());
        QVERIFY(seite.tbTypEntfernen->isHidden());
        QVERIFY(!seite.actionEntfernen->isVisible());
        QCOMPARE(seite.stackedWidgetStutzen->currentWidget(), seite.pageStutzenLabel);
        QCOMPARE(seite.csbQN->max(), 5000.0);
        // Building the page alone must not store the filter setting. This holds only as long as no
        // earlier test has ticked the box.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Mirva", "zefrol");
        QVERIFY(s.allKeys().filter("NurMirva").isEmpty());
    }

    // The expected expression lists the demanded marks in a fixed order, each with a literal plus
    // sign. For typ 0 the kammer value picks the mark: 0 gives wlo, 1 zwlschkh, 2 hypokauste, 3
    // wlo2g. For 2 and 5 it is direkt. The mirva box adds two marks, mirva in front and aktiv at
    // the end; the fest box adds fbs before match.
    void filterAusdruck_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("kammer");
        QTest::addColumn<bool>("mirva");
        QTest::addColumn<bool>("fest");
        QTest::addColumn<QString>("ausdruck");
        QTest::newRow("Datenbank") << 2 << 0 << false << false << "#.*direkt\\+.*match\\+.*#";
        QTest::newRow("Herd wie Datenbank") << 5 << 0 << false << false << "#.*direkt\\+.*match\\+.*#";
        QTest::newRow("Festbrennstoff") << 2 << 0 << false << true << "#.*direkt\\+.*fbs\\+.*match\\+.*#";
        QTest::newRow("Sortiment und fest")
            << 2 << 0 << true << true << "#.*mirva\\+.*direkt\\+.*fbs\\+.*match\\+.*aktiv\\+.*#";
        QTest::newRow("Warmluftofen") << 0 << 0 << false << false << "#.*wlo\\+.*match\\+.*#";
        QTest::newRow("Schwerkraft") << 0 << 1 << false << false << "#.*zwlschkh\\+.*match\\+.*#";
        QTest::newRow("zwei Geschosse") << 0 << 3 << false << false << "#.*wlo2g\\+.*match\\+.*#";
        QTest::newRow("Hypokauste Sortiment")
            << 0 << 2 << true << false << "#.*mirva\\+.*hypokauste\\+.*match\\+.*aktiv\\+.*#";
    }
    void filterAusdruck()
    {
        QFETCH(int, typ);
        QFETCH(int, kammer);
        QFETCH(bool, mirva);
        QFETCH(bool, fest);
        QFETCH(QString, ausdruck);
        Projekt *p = neuesProjekt(typ);
        // Set before the page is built and the filter formed, since with typ 0 the expression
        // depends on it.
        p->wkoRaumModel.Art = kammer;
        wgtAuswahlFst seite;
        seite.checkBoxMirva->setChecked(mirva);
        seite.checkBoxFestbrennstoff->setChecked(fest);
        seite.filterSetzen();
        QCOMPARE(seite.herstellerFilter(), ausdruck);
        // Jede sichtbare Zeile traegt die verlangten Merkmale
        const QRegExp re(ausdruck);
        QAbstractItemModel *m = seite.listViewHersteller->model();
        for (int r = 0; r < m->rowCount(); ++r)
            QVERIFY(re.indexIn(m->index(r, 0).data(Qt::UserRole).toString()) >= 0);
        // Einstellungen werden beim Aendern gespeichert
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Mirva", "zefrol");
        s.beginGroup("Einstellungen");
        // The default false is needed: setChecked(false) on a box that is already clear emits no
        // signal, so the key may not have been written at all.
        QCOMPARE(s.value("NurMirva", false).toBool(), mirva);
        QCOMPARE(s.value("NurFestbrennstoff", false).toBool(), fest);
        // The settings outlive this page. Clearing the boxes stores false again, so that the next
        // data row and the later tests do not start with a narrowed list.
        seite.checkBoxMirva->setChecked(false);
        seite.checkBoxFestbrennstoff->setChecked(false);
    }

    // The percent sign and the underscore are wildcards in an SQL LIKE, and the apostrophe ends an
    // SQL string. The rows expect them to be taken literally: as wildcards, "Vi%ta" and "Vi_ta"
    // would both find "Vista", and "%" alone would find everything. The row "klein" requires that
    // case makes no difference.
    void suche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("treffer");
        QTest::newRow("Typ") << "Vista" << true;
        QTest::newRow("klein") << "vista" << true;
        QTest::newRow("Apostroph") << "Vista'" << false;
        QTest::newRow("Prozent") << "%" << false;
        QTest::newRow("Unterstrich") << "_" << false;
        QTest::newRow("SQL") << "x' OR '1'='1" << false;
        QTest::newRow("Prozent im Wort") << "Vi%ta" << false;
        QTest::newRow("Unterstrich im Wort") << "Vi_ta" << false;
    }
    void suche()
    {
        QFETCH(QString, text);
        QFETCH(bool, treffer);
        neuesProjekt();
        wgtAuswahlFst seite;
        seite.show();
        const int alle = sichtbareHersteller(seite).size();
        // Gives the later comparison its meaning: a search that filters nothing would leave the
        // number of manufacturers unchanged, and the check for fewer rows then fails.
        QVERIFY(alle > 2);
        seite.lineEditSuche->setText(text);
        seite.invalidateSearch();
        QCOMPARE(global->suchBegriffe, text.trimmed());
        QVERIFY(seite.toolButtonClearSearch->isVisibleTo(&seite));
        const QStringList gefunden = sichtbareHersteller(seite);
        QCOMPARE(!gefunden.isEmpty(), treffer);
        QVERIFY(gefunden.size() < alle);
        // Leeren bringt alle zurueck, der Verlauf bleibt
        seite.on_toolButtonClearSearch_clicked();
        QCOMPARE(sichtbareHersteller(seite).size(), alle);
        QVERIFY(global->suchBegriffe.isEmpty());
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Mirva", "zefrol");
        // The newest search stands first in the stored history. Clearing the field empties the
        // active search text but must not remove this entry.
        QCOMPARE(s.value("Einstellungen/searchPatternsWE").toStringList().value(0), text.trimmed());
    }

    void sucheVerlaufUndLeertext()
    {
        neuesProjekt();
        wgtAuswahlFst seite;
        seite.show();
        const int alle = sichtbareHersteller(seite).size();
        // The history after each step, newest first: "Alpin"; then "alpin", "Alpin"; then "Alpin",
        // "alpin". Spelling in another case is an entry of its own, while a repeated text moves to
        // the front instead of appearing twice. The blank text at the end must change nothing.
        for (const char *t : {"Alpin", "alpin", "Alpin", "   "}) {
            seite.lineEditSuche->setText(QString::fromLatin1(t));
            seite.invalidateSearch();
        }
        // nur Leerzeichen: keine Suche, nichts in den Verlauf
        QCOMPARE(sichtbareHersteller(seite).size(), alle);
        QVERIFY(!seite.toolButtonClearSearch->isVisibleTo(&seite));
        const QStringList verlauf = QSettings(QSettings::NativeFormat, QSettings::UserScope, "Mirva", "zefrol")
                                        .value("Einstellungen/searchPatternsWE")
                                        .toStringList();
        // Only the first two entries are compared, because the searches of the test before may
        // still follow them in the stored list.
        QCOMPARE(verlauf.mid(0, 2), QStringList({"Alpin", "alpin"}));
        QCOMPARE(verlauf.count("Alpin"), 1);
    }

    // Wechselnder Suchtext und Suchmodus filtern den Baum jedes Mal neu
    // (kein Ergebnis einer frueheren Suche bleibt haengen).
    void sucheImBaumWechselt()
    {
        neuesProjekt();
        global->WENurTypBezSuche = true;
        wgtAuswahlFst seite;
        seite.show();
        QVERIFY(zeigeHersteller(seite, QString::fromUtf8("Allgäuer Ofenwerk")) >= 0);
        const int vista = sichtbareKnoten(seite, "Vista");
        // Both names must be in the tree before the search. Otherwise the zero counts below would
        // also come out without any filtering.
        QVERIFY(vista > 0 && sichtbareKnoten(seite, "Alpin") > 0);
        seite.lineEditSuche->setText("Vista");
        seite.invalidateSearch();
        QCOMPARE(sichtbareKnoten(seite, "Alpin"), 0);
        QVERIFY(sichtbareKnoten(seite, "Vista") > 0);
        // Changes directly from one text to the other without clearing in between. A node that
        // kept its answer from the search for "Vista" would show up here.
        seite.lineEditSuche->setText("Alpin");
        seite.invalidateSearch();
        QCOMPARE(sichtbareKnoten(seite, "Vista"), 0);
        QVERIFY(sichtbareKnoten(seite, "Alpin") > 0);
        // Gruppenname: nur in der Gesamtbezeichnung zu finden; derselbe
        // Knoten antwortet nach dem Wechsel des Modus neu.
        FstItem *gruppe = nullptr;
        // Goes through the root of the type model itself, not through the view, so the group is
        // found although the search for "Alpin" is still filtering the tree.
        for (int i = 0; i < seite.typModel()->wurzel()->anzahlKinder(); ++i)
            if (seite.typModel()->wurzel()->child(i)->name == QString::fromUtf8("Kaminöfen"))
                gruppe = seite.typModel()->wurzel()->child(i);
        QVERIFY(gruppe);
        // Set directly and without invalidateSearch(): the node is asked itself and has to follow
        // the current global text and mode. The mode is switched back and forth on the same node
        // so that a remembered answer of either mode would be noticed.
        global->suchBegriffe = QString::fromUtf8("Kaminöfen");
        global->WENurTypBezSuche = false;
        QVERIFY(gruppe->passtZurSuche());
        global->WENurTypBezSuche = true;
        QVERIFY(!gruppe->passtZurSuche());
        global->WENurTypBezSuche = false;
        QVERIFY(gruppe->passtZurSuche());
        // One fitting word is not enough. The group matches "Kaminöfen" but must fail as soon as a
        // second word is added that it does not have.
        global->suchBegriffe = QString::fromUtf8("Kaminöfen Heizkamine");
        QVERIFY(!gruppe->passtZurSuche());
        global->WENurTypBezSuche = true;
        seite.on_toolButtonClearSearch_clicked();
        QCOMPARE(sichtbareKnoten(seite, "Vista"), vista);
    }

    // Einen Wertesatz waehlen: er wird das Geraet des Projekts, die
    // Abgasdaten stehen in der Feuerstaette, das Verlassen meldet den Status.
    void uebernahme()
    {
        Projekt *p = neuesProjekt();
        wgtAuswahlFst seite;
        // Attached before the page is shown, so that every status message from then on is counted.
        // The check for exactly 1 after the choice also shows that showing the page and selecting
        // the manufacturer send none.
        QSignalSpy status(&seite, &wgtAuswahlFst::statusChanged);
        seite.show();
        QVERIFY(zeigeHersteller(seite, QString::fromUtf8("Allgäuer Ofenwerk")) >= 0);
        QVERIFY(seite.typModel());
        // The template already carries the manufacturer as soon as one is selected, before a value
        // set has been chosen.
        QCOMPARE(seite.vorlage().Hersteller, QString::fromUtf8("Allgäuer Ofenwerk"));
        const QModelIndex w = ersterWertesatz(seite);
        QVERIFY(w.isValid());
        seite.treeViewTyp->setCurrentIndex(w);
        // Die Wahl meldet den Status gleich, nicht erst das Verlassen
        QCOMPARE(status.count(), 1);
        // A reference to the device inside the project, not a copy, so the checks see what the
        // page has written there.
        const Waermeerzeuger &we = p->waermeerzeuger;
        QCOMPARE(we.Hersteller, QString::fromUtf8("Allgäuer Ofenwerk"));
        QVERIFY(we.Mab[we.fall()] > 0);
        QCOMPARE(seite.tlHersteller->text(), we.Hersteller);
        QCOMPARE(seite.csbMab->wert(), we.Mab[we.fall()]);
        QVERIFY(p->feuerstaette.Mab > 0);
        QVERIFY(!seite.tlKategorie->text().isEmpty());
        QVERIFY(seite.actionBearbeiten->isVisible());
        QVERIFY(!seite.actionEntfernen->isVisible());   // Herstellerdaten
        // Das Bild seiner Geraeteart (Kategorie) steht im Wertblatt
        QCOMPARE(we.BildId, we.OptKat);
        QVERIFY(we.BildId >= 1);
        QVERIFY(!seite.labelBild->pixmap(Qt::ReturnByValue).isNull());
        // Zum Ansehen: ZEFROL_BILDSCHIRM=datei.png speichert die Seite als Bild
        if (qEnvironmentVariableIsSet("ZEFROL_BILDSCHIRM")) {
            seite.resize(1100, 860);
            seite.grab().save(qEnvironmentVariable("ZEFROL_BILDSCHIRM"));
        }
        // Hiding the page counts as leaving it and sends the second message. Both messages must
        // carry 1 in each of their two arguments.
        seite.hide();
        QCOMPARE(status.count(), 2);
        for (const QList<QVariant> &meldung : qAsConst(status)) {
            QCOMPARE(meldung.at(0).toInt(), 1);
            QCOMPARE(meldung.at(1).toInt(), 1);
        }
    }

    // Ein Beispielprojekt mit einem Geraet aus jedem Hersteller der eigenen
    // Datenbank rechnet im Konsolenmodus.
    void projektRechnet()
    {
        // neuesProjekt() is not used here, because the example file supplies the rest of the
        // installation that the calculation needs. The global search text therefore has to be
        // cleared by hand below.
        Projekt *p = Projekt::instanz();
        QVERIFY(p->oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef")));
        global->suchBegriffe.clear();
        wgtAuswahlFst seite;
        seite.show();
        QVERIFY(zeigeHersteller(seite, QString::fromUtf8("Allgäuer Ofenwerk")) >= 0);
        const QModelIndex w = ersterWertesatz(seite);
        QVERIFY(w.isValid());
        seite.treeViewTyp->setCurrentIndex(w);
        seite.hide();
        // The device holds the mass flow in g/s, the fireplace of the project in kg/s. A device
        // with 8 g/s must arrive as 0.008.
        QCOMPARE(p->feuerstaette.Mab, p->waermeerzeuger.Mab[p->waermeerzeuger.fall()] / 1000.0);
        const QString pfad = umgebung.pfad("gewaehlt.zef");
        QString fehler;
        QVERIFY2(p->speichern(pfad, &fehler), qPrintable(fehler));
        QProcess prozess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child process inherits the environment of the test. Without the platform entry it
        // has to manage in console mode by itself, whatever platform the test run uses.
        env.remove("QT_QPA_PLATFORM");
        prozess.setProcessEnvironment(env);
        prozess.start(QStringLiteral(ZEFROL_PROGRAMM), {"-t", pfad});
        QVERIFY(prozess.waitForFinished(60000));
        const QByteArray aus = prozess.readAllStandardOutput();
        QVERIFY2(prozess.exitCode() == 0, aus.constData());
        // Splitting gives one part more than there are line breaks, so at least three line breaks
        // are required. Three finished lines give four parts, the last one empty.
        QVERIFY(aus.split('\n').size() >= 4);
    }

    // An entry reads form;a;b$description. A single number is taken as a with form 0, and missing
    // parts become 0 or empty. Decimal comma and decimal point both count. Unreadable parts give
    // zeros, but the entry itself stays in the list.
    void stutzenListe_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("beschreibung");
        QTest::newRow("nur Zahl") << "0,18" << 0 << 0.18 << 0.0 << "";
        QTest::newRow("Form und a") << "1;0.2" << 1 << 0.2 << 0.0 << "";
        QTest::newRow("Komma") << "2;0,2;0,1$hinten" << 2 << 0.2 << 0.1 << "hinten";
        QTest::newRow("kaputt") << "x;y;z" << 0 << 0.0 << 0.0 << "";
    }
    void stutzenListe()
    {
        QFETCH(QString, eintrag);
        QFETCH(int, form);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, beschreibung);
        // The added separators in front and at the end create empty entries. They must be dropped,
        // so exactly one entry remains.
        const auto l = wgtAuswahlFst::stutzenListe("#" + eintrag + "##");
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].form, form);
        QCOMPARE(l[0].a, a);
        QCOMPARE(l[0].b, b);
        QCOMPARE(l[0].beschreibung, beschreibung);
    }

    // Stutzenwahl: Geraet und Feuerstaette, beim Warmluftofen genau ein
    // Heizgasrohr; das Fuellen der Liste schreibt nichts.
    void stutzenWahl()
    {
        Projekt *p = neuesProjekt(0);
        wgtAuswahlFst seite;
        Waermeerzeuger &we = p->waermeerzeuger;
        we.Hersteller = "H";
        we.Typ = "T";
        we.StutzenListe = "0;0,15#1;0,2$oben";
        // Form 0 with 0.15 is the first entry of the list above, so the page must preselect index
        // 0 by comparing the values.
        we.StutzenForm = 0;
        we.StutzenAbm1 = 0.15;
        seite.werteAnzeigen();
        QCOMPARE(seite.stackedWidgetStutzen->currentWidget(), seite.pageStutzenCombo);
        QCOMPARE(seite.comboBoxStutzen->count(), 2);
        QCOMPARE(seite.comboBoxStutzen->currentIndex(), 0);
        QVERIFY(seite.comboBoxStutzen->itemText(1).startsWith("oben: "));
        const Heizgasrohr r2 = p->heizgasrohr2;
        // QComboBox emits activated only for a choice by the user, not for setCurrentIndex(), so
        // the slot is called by its name. Index 1 is the entry "1;0,2$oben", hence form 1 and 0.2
        // in the device, in the fireplace and in the first flue pipe.
        QMetaObject::invokeMethod(&seite, "on_comboBoxStutzen_activated", Q_ARG(int, 1));
        QCOMPARE(we.StutzenForm, 1);
        QCOMPARE(we.StutzenAbm1, 0.2);
        QCOMPARE(p->feuerstaette.StutzenForm, 1);
        QCOMPARE(p->feuerstaette.StutzenAbm1, 0.2);
        QCOMPARE(p->heizgasrohr1.abm1, 0.2);
        QVERIFY(p->heizgasrohr2 == r2);
        // Art 2: kein Heizgasrohr
        p->typ = 2;
        // 0.3 occurs in neither entry of the list, so any write to the pipe would be seen. The
        // device itself must still change to 0.15.
        p->heizgasrohr1.abm1 = 0.3;
        QMetaObject::invokeMethod(&seite, "on_comboBoxStutzen_activated", Q_ARG(int, 0));
        QCOMPARE(p->heizgasrohr1.abm1, 0.3);
        QCOMPARE(we.StutzenAbm1, 0.15);
    }

    void wertblatt()
    {
        Projekt *p = neuesProjekt(2);
        wgtAuswahlFst seite;
        Waermeerzeuger &we = p->waermeerzeuger;
        // ohne Hersteller: leeres Blatt, die Feuerstaette bleibt
        p->feuerstaette.Mab = 0.0123;
        seite.werteAnzeigen();
        QCOMPARE(p->feuerstaette.Mab, 0.0123);
        QVERIFY(seite.tlHersteller->text().isEmpty());

        // Markup in a name from the database has to appear as typed. The label is therefore
        // checked for plain text format further down.
        we.Hersteller = "<b>Fett</b>";
        we.Typ = "T";
        we.geschlossen = we.offen = true;
        we.Mab[0] = 8;
        we.Mab[2] = 12;
        we.Afr = 0.1234;
        // With this flag the pressure field shows Dpu instead of Dp and changes its caption, so 15
        // is expected there.
        we.ueberdruck = true;
        we.Dpu[0] = 15;
        we.BildId = 12;   // mitgeliefertes Bild
        we.Baujahr = "2009";
        seite.werteAnzeigen();
        QVERIFY(!seite.labelBild->pixmap(Qt::ReturnByValue).isNull());
        we.BildId = 99;   // ohne Datei: kein Bild, nur die Nummer, keine Meldung
        // Emptied just before the call, so that the check below sees only messages caused by the
        // missing picture.
        GuiMeldungen::liste().clear();
        seite.werteAnzeigen();
        QVERIFY(seite.labelBild->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(GuiMeldungen::liste().isEmpty());
        QCOMPARE(seite.tlHersteller->textFormat(), Qt::PlainText);
        QCOMPARE(seite.labelBild->text(), QString("Bild99"));
        QCOMPARE(seite.labelDatum->text(), QString("Baujahr"));
        QCOMPARE(seite.labelErfassdatum->text(), QString("2009"));
        QCOMPARE(seite.tlDp->text(), QString::fromUtf8("verfügbarer Förderdruck"));
        QCOMPARE(seite.csbDp->wert(), 15.0);
        QVERIFY(!seite.rbBW1->isHidden());
        QCOMPARE(seite.rbBW2->text(), QString("offen"));
        // offener Betrieb: Feuerraumoeffnung in m2
        seite.rbBW2->click();
        QCOMPARE(we.BW, 2);
        QCOMPARE(seite.lbQN->text(), QString::fromUtf8("Feuerraumöffnung"));
        QCOMPARE(seite.csbQN->maxDecimals(), 4);
        QCOMPARE(seite.csbQN->wert(), 0.1234);
        seite.rbBW1->click();
        QCOMPARE(seite.csbQN->maxDecimals(), 2);
        // ohne Massenstrom keine Bearbeitung
        we.Mab[0] = 0;
        seite.werteAnzeigen();
        QVERIFY(!seite.actionBearbeiten->isVisible());
        // Heizeinsatz eines Warmluftofens: Anteil QHE
        p->typ = 0;
        // With QF at 0 and a value in QHE, the same field changes to the share of the heating
        // insert, and the choice of the operating mode disappears.
        we.QF[0] = 0;
        we.QHE[0] = 6.5;
        seite.werteAnzeigen();
        QCOMPARE(seite.lbQN->text(), QString::fromUtf8("Leistungsanteil des Heizeinsatzes Q<sub>HE</sub>"));
        QCOMPARE(seite.csbQN->wert(), 6.5);
        QVERIFY(seite.rbBW1->isHidden());
    }

    // Das Wertblatt zeigt jede Zahl mit Einheit und den Nachkommastellen
    // der Feldtabelle der Seite (nicht roh wie 19.5874669017).
    void wertblattEinheiten_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<int>("stellen");
        QTest::newRow("Nennwaermeleistung") << "csbQN" << "kW" << 2;
        QTest::newRow("Abgastemperatur") << "csbTab" << QString::fromUtf8("°C") << 1;
        QTest::newRow("Abgasmassenstrom") << "csbMab" << "g/s" << 2;
        QTest::newRow("Foerderdruck") << "csbDp" << "Pa" << 2;
        QTest::newRow("CO2-Gehalt") << "csbCo2" << "%" << 2;
        QTest::newRow("Verbrennungsluftbedarf") << "csbVLB" << QString::fromUtf8("m³/h") << 1;
    }
    void wertblattEinheiten()
    {
        QFETCH(QString, feld);
        QFETCH(QString, einheit);
        QFETCH(int, stellen);
        Projekt *p = neuesProjekt(2);
        Waermeerzeuger &we = p->waermeerzeuger;
        we.Hersteller = "H";
        we.Typ = "T";
        we.geschlossen = true;
        we.Brst = 11;
        // The values have more decimals than their fields may show, so a number displayed without
        // rounding would fail the length check below.
        we.QN[0] = 7.123456;
        we.Tab[0] = 231.456789;
        we.Mab[0] = 8.123456;
        we.Dp[0] = 12.345678;
        we.CO2[0] = 9.876543;
        wgtAuswahlFst seite;
        seite.werteAnzeigen();
        // The feld column holds the object name of the widget, so renaming a field in the form
        // breaks this lookup.
        auto *c = seite.findChild<combospinWgt *>(feld);
        QVERIFY(c);
        QCOMPARE(c->labelEinheit()->text().trimmed(), einheit);
        QVERIFY(!c->labelEinheit()->isHidden());
        QCOMPARE(c->maxDecimals(), stellen);
        const QString text = c->textFeld()->text();
        QVERIFY2(!text.isEmpty(), qPrintable(feld));
        const int punkt = text.indexOf(QLatin1Char(','));
        // Counts the characters after the comma: "7,12" has length 4 and its comma at 1, so 4 - 1
        // - 1 = 2. A text without a comma has no decimals and passes.
        QVERIFY2(punkt < 0 || text.size() - punkt - 1 <= stellen, qPrintable(text));
        QCOMPARE(text, zahlTextKomma(c->wert(), stellen, 0));
    }

    // Zuluftleitung: der Anschlussdurchmesser des Geraets geht in den
    // richtigen Abschnitt, auch bei einer Leitung ohne Abschnittszahl nie
    // in einen Abschnitt -1.
    void zuluftAbschnitt_data()
    {
        // The diameter belongs to the last section, so three sections give index 2. With a count
        // of 0 the index stays at 0 instead of becoming -1. With Bauart 3 and Art 1 nothing may be
        // written.
        QTest::addColumn<int>("bauart");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("abschnitt");   // -1: nichts geschrieben
        QTest::newRow("Bauart 2, drei Abschnitte") << 2 << 1 << 3 << 2;
        QTest::newRow("Bauart 4, ein Abschnitt") << 4 << 0 << 1 << 0;
        QTest::newRow("Bauart 3 konzentrisch") << 3 << 1 << 3 << -1;
        QTest::newRow("Art 1 ohne Abschnitte") << 2 << 1 << 0 << 0;
    }
    void zuluftAbschnitt()
    {
        QFETCH(int, bauart);
        QFETCH(int, art);
        QFETCH(int, anzahl);
        QFETCH(int, abschnitt);
        Projekt *p = neuesProjekt(2);
        p->schornstein.Bauart = bauart;
        p->luftleitung.Art = art;
        p->luftleitung.AnzahlAbschnitte = anzahl;
        // Starts with no sections, so whatever is found after the choice was written by the
        // choice.
        p->luftleitung.abschnitte.clear();
        wgtAuswahlFst seite;
        seite.show();
        QVERIFY(zeigeHersteller(seite, QString::fromUtf8("Allgäuer Ofenwerk")) >= 0);
        // Ein Geraet mit Verbrennungsluftanschluss der Datenbank suchen
        QAbstractItemModel *m = seite.treeViewTyp->model();
        // Searches depth first and returns the first fitting index of the view's model, or an
        // invalid one. The function calls itself through the captured variable, which is why its
        // type is written out and not left to auto.
        std::function<QModelIndex(const QModelIndex &)> suche = [&](const QModelIndex &e) -> QModelIndex {
            for (int r = 0; r < m->rowCount(e); ++r) {
                const QModelIndex i = m->index(r, 0, e);
                // The indexes come from the filtered model, but itemFromIndex() belongs to the
                // source model, so they are mapped first. The cast relies on the tree view having
                // a QSortFilterProxyModel.
                FstItem *k = seite.typModel()->itemFromIndex(static_cast<QSortFilterProxyModel *>(m)->mapToSource(i));
                if (k && (k->kind == FstItem::ArtWerte || k->haeltWerte)
                    && Waermeerzeuger::ladenAusDatenbank(k).VLuftDH > 0)
                    return i;
                const QModelIndex t = suche(i);
                if (t.isValid())
                    return t;
            }
            return QModelIndex();
        };
        const QModelIndex w = suche(QModelIndex());
        // Die mitgelieferte Datenbank hat solche Geraete dieses Herstellers
        QVERIFY2(w.isValid(), "kein Geraet mit Verbrennungsluftanschluss bei diesem Hersteller");
        seite.treeViewTyp->setCurrentIndex(w);
        const double d = p->waermeerzeuger.VLuftDH;
        QVERIFY(!p->luftleitung.abschnitte.contains(-1));
        if (abschnitt < 0)
            QVERIFY(p->luftleitung.abschnitte.isEmpty());
        else
            QCOMPARE(p->luftleitung.abschnitte.value(abschnitt).Seite1, d);
    }

    // Eigene Feuerstaette: speichern, in der Liste finden, loeschen
    void eigeneLoeschen()
    {
        // Later checks count on the test device being the only one of its manufacturer, so an
        // earlier state of the database must not interfere.
        frischeDatenbank();
        Projekt *p = neuesProjekt(2);
        Waermeerzeuger we;
        // Name and type contain an apostrophe, a percent sign and an underscore on purpose.
        // Saving, searching and deleting all have to treat them as ordinary characters.
        we.Hersteller = "Testofenbau O'Neil 100%";
        we.Typ = "Eigen_1";
        we.geschlossen = true;
        we.Mab[0] = 7;
        we.Tab[0] = 250;
        we.CO2[0] = 9;
        we.QN[0] = 6;
        we.Brst = 11;
        we.StutzenAbm1 = 0.15;
        we.Mirva = true;
        QVERIFY(FstDatenbank::instance()->fstSpeichern(&we, true));
        // Saving has filled in HerstellerId, which was not set before. The manufacturer model has
        // to reread this row, or the page would not list the new manufacturer.
        FstDatenbank::instance()->herstellerModel()->zeileAktualisieren(we.HerstellerId);

        wgtAuswahlFst seite;
        seite.show();
        seite.lineEditSuche->setText("Eigen_1");
        seite.invalidateSearch();
        QCOMPARE(sichtbareHersteller(seite).filter("O'Neil").size(), 1);
        QVERIFY(zeigeHersteller(seite, we.Hersteller) >= 0);
        const QModelIndex w = ersterWertesatz(seite);
        QVERIFY(w.isValid());
        seite.treeViewTyp->setCurrentIndex(w);
        QCOMPARE(p->waermeerzeuger.Typ, QString("Eigen_1"));
        QVERIFY(seite.actionEntfernen->isVisible());

        // First No, which must leave the project as it is, then Yes. After that the device is gone
        // from the project too, and its manufacturer, left without any device, from the
        // manufacturer model.
        antwortKnopf = 1;   // Nein
        seite.actionEntfernen->trigger();
        QCOMPARE(p->waermeerzeuger.Typ, QString("Eigen_1"));
        antwortKnopf = 0;   // Ja
        seite.actionEntfernen->trigger();
        QVERIFY(p->waermeerzeuger.Hersteller.isEmpty());
        QVERIFY(FstDatenbank::instance()->herstellerModel()->indexVonHersteller(we.Hersteller, Qt::CaseSensitive)
                    .isValid() == false);
        seite.on_toolButtonClearSearch_clicked();
    }

    // Einlesen aus Projektdateien: nur mit Entwicklerordnern zu sehen;
    // abgebrochene Ordnerwahl tut nichts, sonst landet das Geraet des
    // Beispielprojekts in der Datenbank und das offene Projekt bleibt.
    void einlesen()
    {
        Projekt *p = neuesProjekt();
        p->Bezeichnung = "offen";
        global->entwicklerModus = false;
        {
            // The block destroys the first page before the second is built. Both are created after
            // the flag has been set, so each shows the state for its own value.
            wgtAuswahlFst seite;
            seite.show();
            QVERIFY(!seite.tbImport->isVisible());
        }
        global->entwicklerModus = true;
        wgtAuswahlFst seite;
        seite.show();
        QVERIFY(seite.tbImport->isVisible());
        QVERIFY(seite.tbImport->isEnabled());
        // Counts in the database itself through the connection that is already open; false keeps
        // Qt from opening it here. A failed query gives -1.
        auto anzahl = [] {
            QSqlQuery q(QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung), false));
            return q.exec("SELECT count(*) FROM Geraete") && q.next() ? q.value(0).toInt() : -1;
        };
        const int vorher = anzahl();
        QString ordner;
        // Captures ordner by reference, so assigning the variable changes the next answer. It is
        // still empty for the first click, which stands for a cancelled choice.
        Rueckfrage::setzeDateiBeantworter([&](const QString &, const QString &) { return ordner; });
        seite.tbImport->click();
        QCOMPARE(anzahl(), vorher);
        ordner = umgebung.pfad("einlesen/Kaminöfen");
        QDir().mkpath(ordner);
        QVERIFY(QFile::copy(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), ordner + "/k.zef"));
        // The file lies in the subfolder, but the folder above it is chosen. The import therefore
        // has to look into subfolders to find the one device.
        ordner = umgebung.pfad("einlesen");
        GuiMeldungen::liste().clear();
        seite.tbImport->click();
        QCOMPARE(anzahl(), vorher + 1);
        QVERIFY(GuiMeldungen::liste().isEmpty());
        QCOMPARE(p->Bezeichnung, QString("offen"));
        QVERIFY(p->waermeerzeuger.Hersteller.isEmpty());
        // The earlier handler refers to a local variable of this test and must be replaced before
        // the test ends.
        Rueckfrage::setzeDateiBeantworter([](const QString &, const QString &) { return QString(); });
        global->entwicklerModus = false;
    }
};

// Creates the QApplication before the test object, so widgets can be used from the start. The moc
// file is included below because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(TestWgtAuswahlFst)
#include "tst_wgtauswahlfst.moc"
