// Kleine Eingabehilfen: Richtungskreuz, sich ausschliessende Ankreuzfelder,
// Fenstergeometrie, Tabellen-Aufklappliste, Editoren der Zugtabelle.
#include "testumgebung.h"

#include "widgets/combospinwgt.h"
#include "widgets/comboboxtablewidget.h"
#include "widgets/exclusivecheckboxes.h"
#include "kern/global.h"
#include "widgets/layoutsaver.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "widgets/richtungbg.h"
#include "widgets/zugitemdelegate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The tests are independent of each other: each builds its own widget or model, operates it by
// mouse, key or call, and checks what becomes visible. They share only the test environment and
// the global object created before the first test.
class TestKleineWidgets : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    void initTestCase()
    {
        global = new Global;
    }

    void richtungskreuz()
    {
        QWidget w;
        auto *l = new QHBoxLayout(&w);
        auto *r = new richtungBG(&w);
        l->addWidget(r);
        w.resize(600, 500);
        w.show();
        // Key shortcuts only work in the active window, so the test waits for activation before it
        // sends Alt+V.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The cross keeps its size of 188 x 158 although the layout of a 600 x 500 window offers
        // more.
        QCOMPARE(r->size(), QSize(188, 158));
        QSignalSpy spy(r, &richtungBG::clicked);
        r->ui.pbVorne->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(spy.count(), 2);   // Tastenkuerzel klicken verzoegert
        QCOMPARE(spy.at(1).at(0).toInt(), 4);
        // Id 2 is the right-hand button. Marking it must also remove the style from any other
        // button.
        r->setOn(2);
        QVERIFY(r->ui.pbRechts->isChecked());
        QCOMPARE(r->ui.pbRechts->styleSheet(), QString("font: bold; color: blue"));
        QCOMPARE(r->ui.pbVorne->styleSheet(), QString());
        // For 7 no button is marked, and the earlier marking disappears as well.
        r->setOn(7);
        for (QAbstractButton *b : r->gruppe()->buttons())
            QCOMPARE(b->styleSheet(), QString());
    }

    void ankreuzfelder()
    {
        exclusiveCheckBoxes ex;
        QCheckBox a, b, c, anders;
        // Boxes with the same key exclude each other. Three share key 2, while the fourth gets key
        // 3 and must stay untouched.
        for (QCheckBox *x : {&a, &b, &c})
            ex.addCheckBox(2, x);
        ex.addCheckBox(3, &anders);
        a.setChecked(true);
        c.setChecked(true);
        anders.setChecked(true);
        b.setChecked(true);   // auch aus dem Code
        QVERIFY(!a.isChecked());
        QVERIFY(b.isChecked());
        QVERIFY(!c.isChecked());
        QVERIFY(anders.isChecked());   // anderer Schluessel
        // The group may be empty: clearing the last box does not switch another one on.
        b.setChecked(false);
        QVERIFY(!a.isChecked() && !b.isChecked() && !c.isChecked());
        QCOMPARE(b.property("Key").toInt(), 2);
    }

    void fenstergeometrie()
    {
        QRect gemerkt;
        {
            QDialog d;
            auto *l = new QHBoxLayout(&d);
            l->addWidget(new QPushButton("Knopf mit etwas Text", &d));
            // The object name forms the settings key, here "dlgTestGeometrie/geometry". It and the
            // filter have to be in place before show.
            d.setObjectName("dlgTestGeometrie");
            d.installEventFilter(new layoutSaver(&d));
            d.show();
            // ohne Eintrag: Groesse nach sizeHint, mittig auf dem Bildschirm
            QCOMPARE(d.size(), d.sizeHint());
            d.setGeometry(40, 50, 320, 240);
            gemerkt = d.geometry();
            // The geometry changed after show must be in the settings once the dialog is hidden
            // and destroyed.
            d.hide();
        }
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                    QCoreApplication::applicationName());
        QVERIFY(s.contains("dlgTestGeometrie/geometry"));
        // This dialog has no content, so 320 x 240 can only come from the stored entry of the same
        // name.
        QDialog d2;
        d2.setObjectName("dlgTestGeometrie");
        d2.installEventFilter(new layoutSaver(&d2));
        d2.show();
        QCOMPARE(d2.size(), gemerkt.size());
        QCOMPARE(d2.geometry().topLeft(), gemerkt.topLeft());
    }

    void tabellenListe()
    {
        ComboBoxTableWidget t(7, 2);
        for (int r = 0; r < 7; ++r)
            t.setItem(r, 0, new QTableWidgetItem(QString("Zeile %1").arg(r)));
        const QFont vorher = t.font();
        t.show();
        QCOMPARE(t.font(), vorher);   // passt, Schrift bleibt
        const int S = t.minimumHeight();   // Summe der Zeilenhoehen nach Inhalt
        // This is a rough lower bound: with a font height of 16 the seven rows together must
        // exceed 56 pixels.
        QVERIFY(S > 7 * QFontMetrics(t.font()).height() / 2);
        const int H = t.screen()->availableGeometry().height();
        // The list is centred vertically. With 1000 pixels available and a height of 210 it starts
        // at 395.
        QCOMPARE(t.window()->y(), (H - S) / 2);
    }

    void zugEditoren()
    {
        Nachheizflaeche nhf;
        nhf.setArtDerBerechnung(0);
        ZugItemDelegate del;
        QWidget eltern;
        // This asks the delegate for an editor in row 0, so a row must exist before the call. The
        // parent widget owns the editors and deletes them.
        const auto editor = [&](int spalte) {
            return del.createEditor(&eltern, QStyleOptionViewItem(), nhf.index(0, spalte));
        };
        nhf.addSimpleZug(true);
        auto *laenge = qobject_cast<combospinWgt *>(editor(1));
        QVERIFY(laenge);
        QCOMPARE(combospinWgt::werteListeEintraege(laenge->comboWerte()).size(), 24);
        QCOMPARE(laenge->max(), 20.0);
        auto *umlenkung = qobject_cast<combospinWgt *>(editor(5));
        QVERIFY(umlenkung);
        const QStringList l = combospinWgt::werteListeEintraege(umlenkung->comboWerte());
        QCOMPARE(l.size(), 14);
        // Entry i stands for (i + 1) x 90 degrees: index 2 gives 270, and the fourteenth and last
        // gives 1260.
        QCOMPARE(l.at(2), QString("270 (3x90°)"));
        QCOMPARE(l.last(), QString("1260 (14x90°)"));
        auto *form = qobject_cast<QComboBox *>(editor(2));
        QVERIFY(form);
        QCOMPARE(form->count(), 4);
        QCOMPARE(form->itemText(3), QString("oval"));
        auto *richtung = qobject_cast<QComboBox *>(editor(0));
        QCOMPARE(richtung->itemText(1), QString("Sturzzug"));
        // A column without an editor yields a null pointer.
        QVERIFY(!editor(9));
        // The other calculation mode has its own rows and columns: column 5 offered multiples of
        // 90 degrees before and now takes an angle from -45 in steps of 1.
        nhf.setArtDerBerechnung(1);
        nhf.addDetailZug(2, 6, 0);
        QVERIFY(nhf.index(0, 5).isValid());
        auto *winkel = qobject_cast<combospinWgt *>(editor(5));
        QVERIFY(winkel);
        QCOMPARE(winkel->min(), -45.0);
        QCOMPARE(winkel->spinStep(), 1.0);
    }
};

QTEST_MAIN(TestKleineWidgets)
#include "tst_kleinewidgets.moc"
