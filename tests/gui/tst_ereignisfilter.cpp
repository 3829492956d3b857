// Sperrbare Beschriftungen, Mausrad-Sperre und Klick-Melder.
#include "testumgebung.h"

#include "widgets/labelclickemiter.h"
#include "widgets/labeleventfilter.h"
#include "widgets/wheeleventeater.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Sends mouse, hover and wheel events to real widgets and checks what three event filters make of
// them: one that toggles a lock on labels, one that holds back the wheel, and one that reports
// clicks. Each test builds its own filter and widgets, so the order of the slots does not matter.
// The label tests never show a window, because events sent directly still pass through the
// filters. The wheel test needs an active window, since its result depends on keyboard focus.
class TestEreignisfilter : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    void klickSchaltetUm()
    {
        // Declared before the label, so the label is destroyed first and the filter outlives the
        // widget it watches.
        labelEventFilter filter;
        QLabel label("Abgastemperatur");
        filter.addLabel(&label, QString(), QString(), true);
        QCOMPARE(label.toolTip(), QString("klicken->Sperre aufheben"));
        QCOMPARE(label.foregroundRole(), QPalette::Link);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);

        // Starts as true so that the check below also fails if the slot is never called.
        bool gesperrtBeimSignal = true;
        // The connection is direct, so the lambda runs inside the emission and records the lock
        // state at exactly that moment. Reading it after the click could not show which came
        // first.
        connect(&filter, &labelEventFilter::clicked, this,
                [&](QObject *o) { gesperrtBeimSignal = filter.istGesperrt(qobject_cast<QLabel *>(o)); });
        QSignalSpy spy(&filter, &labelEventFilter::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The signal carries the clicked label, which lets a receiver tell several labels on one
        // filter apart.
        QCOMPARE(spy.at(0).at(0).value<QObject *>(), &label);
        QVERIFY(!gesperrtBeimSignal);   // erst umschalten, dann melden
        QCOMPARE(label.toolTip(), QString("klicken->automatisch berechnen"));
        // die rechte Taste schaltet genauso
        QTest::mouseClick(&label, Qt::RightButton);
        QVERIFY(filter.istGesperrt(&label));
        QCOMPARE(label.toolTip(), QString("klicken->Sperre aufheben"));
    }

    void abgeschaltetesLabelTutNichts()
    {
        labelEventFilter filter;
        QLabel label("x");
        filter.addLabel(&label);
        // Qt calls event filters for disabled widgets too, so the filter itself has to ignore the
        // click and the hover.
        label.setEnabled(false);
        QSignalSpy spy(&filter, &labelEventFilter::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&label, &enter);
        QCOMPARE(spy.count(), 0);
        // Registered without further arguments, a label starts locked, and the click must not have
        // changed that.
        QVERIFY(filter.istGesperrt(&label));
        QCOMPARE(label.frameStyle(), int(QFrame::NoFrame | QFrame::Plain));
    }

    void rahmenUnterDerMaus()
    {
        labelEventFilter filter;
        QLabel label("x");
        filter.addLabel(&label);
        // Enter and Leave are sent by hand, as there is no visible window for a real pointer to
        // move over.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&label, &enter);
        QCOMPARE(label.frameStyle(), int(QFrame::Panel | QFrame::Sunken));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(label.frameStyle(), int(QFrame::NoFrame | QFrame::Plain));
    }

    void eigenerTooltipWirdErgaenzt()
    {
        labelEventFilter filter;
        QLabel label("x");
        label.setToolTip("Wirkungsgrad");
        filter.addLabel(&label);
        filter.setGesperrt(&label, false);
        QCOMPARE(label.toolTip(), QString("Wirkungsgrad<br>klicken->automatisch berechnen"));
        // The second switch shows that the hint is replaced and not appended again: "Wirkungsgrad"
        // is still followed by a single line.
        filter.setGesperrt(&label, true);
        QCOMPARE(label.toolTip(), QString("Wirkungsgrad<br>klicken->Sperre aufheben"));
    }

    void eigeneTexteUndZweimalRegistrieren()
    {
        labelEventFilter filter;
        QLabel label("Zugbedarf");
        filter.addLabel(&label, "Normwert", "eigener Wert", false);
        // The size after the first registration is the reference. If addLabel enlarged the minimum
        // size on each call, the second call would make the label grow.
        const int breite = label.minimumWidth();
        const int hoehe = label.minimumHeight();
        QCOMPARE(label.toolTip(), QString("Normwert"));   // immer erst der gesperrte Text
        filter.addLabel(&label, "Normwert", "eigener Wert", false);
        QCOMPARE(label.minimumWidth(), breite);
        QCOMPARE(label.minimumHeight(), hoehe);
        // One removal must be enough although the label was registered twice; afterwards neither
        // the tooltip nor the click reaction may remain.
        filter.removeLabel(&label);
        QVERIFY(!filter.istRegistriert(&label));
        QCOMPARE(label.toolTip(), QString());
        QSignalSpy spy(&filter, &labelEventFilter::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
    }

    void nichtRegistriertAendertNichts()
    {
        labelEventFilter filter;
        QLabel label("x");
        label.setToolTip("bleibt");
        // Both calls get a label the filter does not know. They must leave it alone, including the
        // tooltip set by the caller.
        filter.setGesperrt(&label, false);
        filter.removeLabel(&label);
        QCOMPARE(label.toolTip(), QString("bleibt"));
    }

    void radOhneFokusVerschluckt()
    {
        QWidget w;
        auto *l = new QVBoxLayout(&w);
        auto *combo = new QComboBox(&w);
        combo->addItems({"a", "b", "c"});
        auto *anderes = new QLineEdit(&w);
        l->addWidget(combo);
        l->addWidget(anderes);
        // The combo box is the parent of the filter and deletes it with itself.
        combo->installEventFilter(new wheelEventEater(combo));
        w.show();
        QApplication::setActiveWindow(&w);
        // A widget only has keyboard focus while its window is active, so without this wait the
        // second half could fail for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        anderes->setFocus();
        // An angle delta of -120 is one notch downwards, which moves a combo box from index 0 to
        // 1. Without focus it has to stay at 0.
        QWheelEvent rad(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &rad);
        QCOMPARE(combo->currentIndex(), 0);
        combo->setFocus();
        // A fresh event, because delivery can alter the accepted flag of the first. That the same
        // notch now reaches index 1 proves the filter, not the event, stopped it before.
        QWheelEvent rad2(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &rad2);
        QCOMPARE(combo->currentIndex(), 1);
    }

    void klickMelder()
    {
        QLabel label("x");
        labelClickEmiter melder;
        label.installEventFilter(&melder);
        QSignalSpy spy(&melder, &labelClickEmiter::clicked);
        // Only a press without a release: the signal must come on pressing, not after a complete
        // click.
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestEreignisfilter)
#include "tst_ereignisfilter.moc"
