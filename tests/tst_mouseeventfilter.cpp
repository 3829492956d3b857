// Wischfilter: waagerechtes Ziehen um mehr als 15 Pixel blaettert die Seiten.
#include "testumgebung.h"

#include "kern/mouseeventfilter.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Delivers a synthetic mouse event with fixed height, so that only x varies. As in real Qt events,
// a move names no triggering button but reports the left one as held, while a release names the
// left button and reports none as held.
void sende(QObject *ziel, QEvent::Type art, int x)
{
    const QPointF punkt(x, 50);
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ereignis(art, punkt, punkt, punkt, art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                         gedrueckt, Qt::NoModifier);
    // sendEvent() delivers synchronously and does not take ownership, so the event may live on the
    // stack and the effect is visible as soon as the call returns.
    QCoreApplication::sendEvent(ziel, &ereignis);
}

} // namespace

// Plain QObjects stand in for the pages, since an event filter needs no widget. Each test builds
// its own filter, but the override cursor belongs to the whole application and is shared by all of
// them.
class TestMouseEventFilter : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

private slots:
    // Runs after each test function and each data row, also after a failure. Override cursors form
    // a stack, so the loop pops until it is empty; otherwise the hourglass from
    // fremderCursorBleibt() would remain set.
    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // dx is the distance between press and release, the other columns are the expected signal
    // counts. The threshold is strict: 15 and -15 give nothing, 16 gives one toRight.
    void wischen_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("rechts");
        QTest::addColumn<int>("links");
        QTest::newRow("20 nach rechts") << 20 << 1 << 0;
        QTest::newRow("20 nach links") << -20 << 0 << 1;
        QTest::newRow("genau 15 ist kein Wischen") << 15 << 0 << 0;
        QTest::newRow("genau -15 ist kein Wischen") << -15 << 0 << 0;
        QTest::newRow("16 reicht") << 16 << 1 << 0;
    }

    void wischen()
    {
        QFETCH(int, dx);
        QFETCH(int, rechts);
        QFETCH(int, links);

        mouseEventFilter filter(nullptr);
        QObject seite;
        seite.installEventFilter(&filter);
        QSignalSpy spyRechts(&filter, &mouseEventFilter::toRight);
        QSignalSpy spyLinks(&filter, &mouseEventFilter::toLeft);

        sende(&seite, QEvent::MouseButtonPress, 100);
        // With dx = -20 the pointer moves from 100 to 80; only this difference matters, not the
        // position itself.
        sende(&seite, QEvent::MouseMove, 100 + dx);
        // Beim Ziehen ueber die Schwelle zeigt der Cursor die Richtung.
        const QCursor *cursor = QGuiApplication::overrideCursor();
        // The cursor must appear exactly in the rows that expect a signal. The pointer refers to
        // the top of the cursor stack, so it must not be used after the release below has removed
        // that entry.
        QCOMPARE(cursor != nullptr, rechts + links > 0);
        if (cursor)
            QVERIFY(!cursor->pixmap().isNull());   // Bild aus den Ressourcen geladen
        sende(&seite, QEvent::MouseButtonRelease, 100 + dx);

        QCOMPARE(spyRechts.count(), rechts);
        QCOMPARE(spyLinks.count(), links);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The pointer first goes 30 pixels, then back to 10 from the start. The cursor follows the
    // current distance and disappears, and at release the final distance counts, not the largest
    // one reached.
    void zurueckInnerhalbDerSchwelle()
    {
        mouseEventFilter filter(nullptr);
        QObject seite;
        seite.installEventFilter(&filter);
        QSignalSpy spyRechts(&filter, &mouseEventFilter::toRight);

        sende(&seite, QEvent::MouseButtonPress, 100);
        sende(&seite, QEvent::MouseMove, 130);
        QVERIFY(QGuiApplication::overrideCursor());
        sende(&seite, QEvent::MouseMove, 110);
        QVERIFY(!QGuiApplication::overrideCursor());
        sende(&seite, QEvent::MouseButtonRelease, 110);
        QCOMPARE(spyRechts.count(), 0);
    }

    // One filter serves two pages. A drag of 200 pixels begun on one page and released on the
    // other gives no signal, yet must still clear the cursor and end the drag.
    void loslassenAufAnderemObjekt()
    {
        mouseEventFilter filter(nullptr);
        QObject seiteA, seiteB;
        seiteA.installEventFilter(&filter);
        seiteB.installEventFilter(&filter);
        QSignalSpy spyRechts(&filter, &mouseEventFilter::toRight);
        QSignalSpy spyLinks(&filter, &mouseEventFilter::toLeft);

        sende(&seiteA, QEvent::MouseButtonPress, 100);
        sende(&seiteA, QEvent::MouseMove, 300);
        sende(&seiteB, QEvent::MouseButtonRelease, 300);
        QCOMPARE(spyRechts.count(), 0);
        QCOMPARE(spyLinks.count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());

        // Ohne neues Druecken zaehlt ein spaeteres Loslassen nicht.
        sende(&seiteA, QEvent::MouseButtonRelease, 300);
        QCOMPARE(spyRechts.count(), 0);
    }

    void fremderCursorBleibt()
    {
        // Eine Sanduhr, die eine andere Stelle gesetzt hat, entfernt der
        // Filter nicht.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        mouseEventFilter filter(nullptr);
        QObject seite;
        seite.installEventFilter(&filter);
        QSignalSpy spyRechts(&filter, &mouseEventFilter::toRight);

        sende(&seite, QEvent::MouseButtonPress, 100);
        sende(&seite, QEvent::MouseMove, 130);
        sende(&seite, QEvent::MouseButtonRelease, 130);
        // The foreign cursor does not block the gesture: the swipe is still reported once, and
        // afterwards the hourglass is again, or still, on top of the stack.
        QCOMPARE(spyRechts.count(), 1);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
};

// A hand-written main is needed because the platform has to be chosen before the application
// object exists.
int main(int argc, char *argv[])
{
    // Das offscreen-Plugin von Qt 5.15 gibt seinen Bildschirm beim Beenden
    // nicht frei, was der Leckpruefer meldet; fuer Cursor und Bilder genuegt
    // das Plugin "minimal".
    qputenv("QT_QPA_PLATFORM", "minimal");
    // The platform plugin is loaded in this constructor, so setting the variable afterwards would
    // have no effect. Override cursors need a QGuiApplication; a QCoreApplication would not do.
    QGuiApplication app(argc, argv);
    TestMouseEventFilter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mouseeventfilter.moc"
