// Editor der Einzelwiderstaende: Auswahl aus dem mitgelieferten Katalog,
// eigene Widerstaende, Ausschneiden, Summe.
#include "testumgebung.h"

#include "kern/global.h"
#include "rahmen/rueckfrage.h"
#include "widgets/wgtwiderstaende.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

namespace {

// Answer that antwort() gives. It lives across test functions, so a test that depends on it sets
// it first, as ausschneiden() does before each question.
bool antwortJa = false;
// Number of questions so far. It is not reset between tests, so ausschneiden() sets it to 0 before
// comparing absolute counts.
int gefragt = 0;
QString frageText;
// Takes the place of the question dialog once initTestCase() has installed it, so that no click
// waits for a user. The returned number is the index of the button pressed.
int antwort(const Rueckfrage::Frage &f)
{
    ++gefragt;
    // Title, text and default button are joined with a bar, so one comparison covers all three. A
    // string ending in "|1" means that No is the default.
    frageText = f.titel + "|" + f.text + "|" + QString::number(f.standard);
    return antwortJa ? 0 : 1;   // Knopf 0 Ja, 1 Nein
}

// Erster Katalogeintrag (Index >= 0, kein eigener) im Combo-Modell
QModelIndex ersterEintrag(QStandardItemModel *m, const QModelIndex &eltern = QModelIndex())
{
    for (int r = 0; r < m->rowCount(eltern); ++r) {
        const QModelIndex i = m->index(r, 0, eltern);
        if (m->hasChildren(i)) {
            // Depth first: a group is searched before the next row on its own level is looked at.
            const QModelIndex kind = ersterEintrag(m, i);
            if (kind.isValid())
                return kind;
        } else if (r > 0 || eltern.isValid()) {
            // Row 0 on the top level is the blank line and is passed over. Inside a group row 0 is
            // a real entry, hence the test on eltern.
            return i;
        }
    }
    // Reached when the model holds nothing but the blank line; callers check isValid() before they
    // use the result.
    return QModelIndex();
}

// The index decides how the widget treats an entry: bindenZeigtListe() expects 1000 to be editable
// and 12 to be locked, and entferneIndex() removes by this number.
Widerstand eintrag(int index, const QString &name, double wert)
{
    Widerstand w;
    w.Index = index;
    w.Bezeichnung = name;
    w.Wert = wert;
    return w;
}

} // namespace

// Each test builds its own widget and, where it needs one, its own list. The list is handed over
// as a pointer and is declared before the widget, so it outlives the widget at the end of the
// test; keep that order.
class TestWgtWiderstaende : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    // Imitates a pick by the user. Setting the current index in the view does not make the combo
    // box emit activated(), so the signal is sent by hand. Its argument is 0 for each pick, so the
    // choice itself is carried by the view's index.
    void waehle(wgtWiderstaende &w, const QModelIndex &i)
    {
        w.katalogAnsicht()->setCurrentIndex(i);
        // Has to come after the index is set, because directly connected slots run before emit
        // returns.
        emit w.comboBox->activated(0);
    }

private slots:
    void initTestCase()
    {
        global = new Global;
        global->RIniDir = programmDaten("ini");
        global->RImagesDir = programmDaten("images4");
        Rueckfrage::setzeFrageBeantworter(antwort);
        // Checked once here, since an empty catalogue would otherwise show up only as confusing
        // failures in the tests that pick entries.
        QVERIFY(!WiderstandKatalog::instanz()->eintraege().isEmpty());
    }

    // leer means that the combo model holds just its blank line. Kinds without a catalogue,
    // unknown kinds and negative ones all have to end up there.
    void katalogJeArt_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("leer");
        QTest::newRow("Verbindungsstueck") << 0 << false;
        QTest::newRow("Schornstein") << 1 << false;
        QTest::newRow("Zuluft") << 4 << false;
        QTest::newRow("6 ohne Katalog") << 6 << true;
        QTest::newRow("8 gibt es nicht") << 8 << true;
        QTest::newRow("negativ") << -3 << true;
    }

    void katalogJeArt()
    {
        QFETCH(int, art);
        QFETCH(bool, leer);
        wgtWiderstaende w(nullptr, art);
        QCOMPARE(w.katalog()->rowCount() == 1, leer);
        QCOMPARE(w.katalog()->item(0)->text(), QString());
        // Gruppen oben, Eintraege darunter; nie ein Index unter -1
        int eintraege = 0;
        // Starts at 1 to leave out the blank line.
        for (int r = 1; r < w.katalog()->rowCount(); ++r) {
            QStandardItem *g = w.katalog()->item(r);
            // A group counts with its children, an entry on the top level counts as one.
            eintraege += g->hasChildren() ? g->rowCount() : 1;
        }
        // The subtraction drops the blank line. With an empty catalogue the sum is 0 + 1 - 1 = 0,
        // so the comparison yields false, which equals !leer.
        QCOMPARE(eintraege + w.katalog()->rowCount() - 1 > 0, !leer);
    }

    void auswaehlenUndNochmal()
    {
        EinzelWiderstaende liste;
        wgtWiderstaende w(nullptr, 0);
        w.setEinzelWiderstaende(&liste);
        QSignalSpy spy(&w, &wgtWiderstaende::changed);
        // leere Zeile fuegt nichts hinzu
        waehle(w, w.katalog()->index(0, 0));
        QVERIFY(!w.pbWiderAdd->isEnabled());
        QCOMPARE(liste.size(), 0);
        // Gruppenkopf ebenso
        waehle(w, w.katalog()->index(1, 0));
        QCOMPARE(liste.size(), 0);

        // Searched for rather than addressed by a fixed row, so the test does not depend on how
        // the catalogue is grouped.
        const QModelIndex e = ersterEintrag(w.katalog());
        QVERIFY(e.isValid());
        waehle(w, e);
        QVERIFY(w.pbWiderAdd->isEnabled());
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste.at(0).Bezeichnung, e.data().toString());
        // The spy has listened since before the blank line and the group header were picked, so a
        // count of 1 also shows that those two sent nothing.
        QCOMPARE(spy.count(), 1);
        w.pbWiderAdd->click();
        QCOMPARE(liste.size(), 2);   // derselbe Widerstand noch einmal
        QCOMPARE(w.tabelle()->rowCount(), 2);
        // Formed from the entry's own value, so that a changed figure in the catalogue does not
        // break the test.
        QCOMPARE(w.tlSumZeta->text(), zahlAnzeige(2 * liste.at(0).Wert, 'f', 3));
        QVERIFY(!(w.tabelle()->item(0, 0)->flags() & Qt::ItemIsEditable));
    }

    void bindenZeigtListe()
    {
        EinzelWiderstaende liste;
        liste.append(eintrag(12, "Bogen", 0.35));
        liste.append(eintrag(1000, "Klappe", 0.4));
        liste.append(eintrag(40, "Einführung", 0.5));
        wgtWiderstaende w(nullptr, 0);
        QSignalSpy spy(&w, &wgtWiderstaende::changed);
        w.setEinzelWiderstaende(&liste);
        // The spy exists before the list is bound, so a signal sent while the table is being
        // filled would be counted. Showing a list is not a change.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.tabelle()->rowCount(), 3);
        QCOMPARE(liste.size(), 3);   // nichts doppelt angehaengt
        // 0.35 + 0.4 + 0.5 = 1.25. The sum has three fixed decimals, while the cell below shows
        // 0,4 without padding.
        QCOMPARE(w.tlSumZeta->text(), QString("1,250"));
        QCOMPARE(w.tabelle()->item(1, 1)->text(), QString("0,4"));
        QVERIFY(w.tabelle()->item(1, 1)->isEditable());   // eigener Widerstand bleibt editierbar
        QVERIFY(!w.tabelle()->item(0, 1)->isEditable());
        QVERIFY(!w.pbWiderAdd->isEnabled());
        QCOMPARE(w.comboBox->currentIndex(), 0);
    }

    void eigenerWiderstand_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("zelle");
        QTest::newRow("Komma") << "1,5" << 1.5 << "1,5";
        QTest::newRow("Punkt") << "2.5" << 2.5 << "2,5";
        QTest::newRow("zu gross") << "6000" << 0.0 << "0";
        QTest::newRow("negativ") << "-1" << 0.0 << "0";
        QTest::newRow("keine Zahl") << "viel" << 0.0 << "0";
        // Has its own row because Qt's conversion from text to double accepts this word as a
        // number; testing the conversion flag alone would not reject it.
        QTest::newRow("nan") << "nan" << 0.0 << "0";
    }

    void eigenerWiderstand()
    {
        QFETCH(QString, eingabe);
        QFETCH(double, wert);
        QFETCH(QString, zelle);
        EinzelWiderstaende liste;
        wgtWiderstaende w(nullptr, 0);
        w.resize(300, 250);
        w.show();
        // focusWidget() is null unless a window of the application is active, and the editors are
        // found through it further down.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.setEinzelWiderstaende(&liste);
        QSignalSpy spy(&w, &wgtWiderstaende::changed);
        w.fuegeHinzu(eintrag(1000, "Eigener Widerstand", 0));
        QCOMPARE(spy.count(), 0);   // erst nach der Eingabe
        // der Name wird zuerst bearbeitet, dann der Wert
        QCOMPARE(w.tableView->currentIndex(), w.tabelle()->index(0, 0));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // Typed text then replaces the content of the editor instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, "Drosselklappe");
        QTest::keyClick(editor, Qt::Key_Return);
        // Storing the name and moving on to the value cell may need the event loop, so both are
        // polled. The spy must still be at 0 after that.
        QTRY_COMPARE(liste.at(0).Bezeichnung, QString("Drosselklappe"));
        QTRY_COMPARE(w.tableView->currentIndex(), w.tabelle()->index(0, 1));
        QCOMPARE(spy.count(), 0);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        // The value cell has an editor of its own, so the pointer is fetched again; the one for
        // the name may be gone by now.
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, eingabe);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(spy.count() >= 1);
        QCOMPARE(liste.at(0).Wert, wert);
        QCOMPARE(w.tabelle()->item(0, 1)->text(), zelle);
        QVERIFY(spy.count() >= 1);
        QCOMPARE(w.tlSumZeta->text(), zahlAnzeige(wert, 'f', 3));
    }

    void ausschneiden()
    {
        EinzelWiderstaende liste;
        // 1, 2 and 4 give a different sum for each subset, so the sum tells which row went: 7 - 2
        // = 5.
        liste.append(eintrag(12, "A", 1));
        liste.append(eintrag(13, "B", 2));
        liste.append(eintrag(14, "C", 4));
        wgtWiderstaende w(nullptr, 0);
        w.setEinzelWiderstaende(&liste);
        QSignalSpy spy(&w, &wgtWiderstaende::changed);
        // Both cells of row 1 are selected. The row still has to be removed once and not once per
        // cell, or C would go with it.
        w.tableView->selectionModel()->select(w.tabelle()->index(1, 0), QItemSelectionModel::Select);
        w.tableView->selectionModel()->select(w.tabelle()->index(1, 1), QItemSelectionModel::Select);
        w.pbWiderCut->click();
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.at(0).Bezeichnung, QString("A"));
        QCOMPARE(liste.at(1).Bezeichnung, QString("C"));
        QCOMPARE(w.tabelle()->rowCount(), 2);
        QCOMPARE(w.tabelle()->item(1, 0)->text(), QString("C"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(w.tlSumZeta->text(), QString("5,000"));

        // nichts ausgewaehlt: Rueckfrage; Nein behaelt alles
        w.tableView->clearSelection();
        gefragt = 0;
        antwortJa = false;
        w.pbWiderCut->click();
        QCOMPARE(gefragt, 1);
        QCOMPARE(frageText, QString("Widerstände löschen|Sie haben nichts ausgewählt.\nAlle Widerstände löschen?|1"));
        QCOMPARE(liste.size(), 2);
        antwortJa = true;
        w.pbWiderCut->click();
        QCOMPARE(liste.size(), 0);
        QCOMPARE(w.tabelle()->rowCount(), 0);
        QCOMPARE(w.tlSumZeta->text(), QString("0,000"));
        // leere Tabelle: keine Frage mehr
        w.pbWiderCut->click();
        // Still 2, one question answered with No and one with Yes.
        QCOMPARE(gefragt, 2);
    }

    void entferneIndex()
    {
        EinzelWiderstaende liste;
        liste.append(eintrag(541, "Hosenstück", 0.5));
        liste.append(eintrag(12, "A", 1));
        liste.append(eintrag(541, "Hosenstück", 0.5));
        liste.append(eintrag(13, "B", 2));
        wgtWiderstaende w(nullptr, 0);
        w.setEinzelWiderstaende(&liste);
        QSignalSpy spy(&w, &wgtWiderstaende::changed);
        // Both entries with 541 have to go although another one lies between them.
        w.entferneIndex(541);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.at(0).Bezeichnung, QString("A"));
        QCOMPARE(liste.at(1).Bezeichnung, QString("B"));
        QCOMPARE(w.tabelle()->item(1, 0)->text(), QString("B"));
        w.entferneIndex(999);
        // One signal for each call, not for each removed row: the first call took out two entries
        // and counts once, the miss is the second.
        QCOMPARE(spy.count(), 2);   // auch ohne Treffer
    }

    void ohneListeNurTabelle()
    {
        wgtWiderstaende w(nullptr, 0);
        QSignalSpy spy(&w, &wgtWiderstaende::changed);
        w.fuegeHinzu(eintrag(12, "A", 1));
        QCOMPARE(w.tabelle()->rowCount(), 1);
        QCOMPARE(spy.count(), 0);
        // With no list bound the row stays, unlike in entferneIndex() above, where list and table
        // shrink together.
        w.entferneIndex(12);
        QCOMPARE(w.tabelle()->rowCount(), 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestWgtWiderstaende)
#include "tst_wgtwiderstaende.moc"
