// Gemerkte Lage und Groesse der Fenster: Vorschau, Druckeinstellungen,
// Hilfe, E-Mail, Texteditor und seine Seitenansicht, Empfaengerliste,
// Firmendaten, Feuerstaetten-Auswahl. Beim ersten Oeffnen die Groesse, die
// das Fenster vorgibt (Vorschau und Hilfe: 2/3 der Breite und 3/4 der Hoehe
// des Bildschirms, Feuerstaetten-Auswahl 2/3 und 7/8), danach die zuletzt
// benutzte.
#include <QtTest>

#include <QPrintPreviewDialog>
#include <QScreen>
#include <QSettings>

#include <functional>
#include <memory>

#include "ausgabe/dlgemail.h"
#include "ausgabe/ppvmainwindow.h"
#include "ausgabe/ppvsetup.h"
#include "ausgabe/textedit.h"
#include "ausgabe/wgthilfe.h"
#include "ergebnis/dlgoptwe.h"
#include "gui_umgebung.h"
#include "kern/projekt.h"
#include "projekt/dlganwender.h"
#include "projekt/dlgempfsuche.h"

namespace {

using Erzeuger = std::function<QWidget *(QWidget *eltern)>;

// The key serves three purposes: the name column of the test table looks up the factory here, the
// window's objectName must equal it, and its settings are stored under it. A new window therefore
// needs an entry here and a row in merktLageUndGroesse_data; a name without an entry yields an
// empty std::function, and calling that throws.
QMap<QString, Erzeuger> &erzeuger()
{
    static QMap<QString, Erzeuger> m{
        {QStringLiteral("ppvMainWindow"), [](QWidget *) { return new ppvMainWindow(nullptr); }},
        {QStringLiteral("ppvSetup"), [](QWidget *e) { return new ppvSetup(e); }},
        {QStringLiteral("HilfeWgt"),
         [](QWidget *) {
             auto *h = new wgtHilfe(QStringLiteral("index.html"), global->RHilfeDir5, nullptr);
             // The test holds the window in a unique_ptr, so Qt must not delete it on close as
             // well.
             h->setAttribute(Qt::WA_DeleteOnClose, false);
             return h;
         }},
        {QStringLiteral("dlgEMail"), [](QWidget *e) { return new dlgEMail(e, 0); }},
        {QStringLiteral("TextEdit"), [](QWidget *) { return new TextEdit(nullptr); }},
        {QStringLiteral("dlgEmpfSuche"), [](QWidget *e) { return new dlgEmpfSuche(e); }},
        {QStringLiteral("dlgAnwender"), [](QWidget *e) { return new dlgAnwender(e); }},
        {QStringLiteral("dlgOptWE"), [](QWidget *e) { return new dlgOptWE(e); }},
    };
    return m;
}

// Each call opens a fresh object. QSettings objects on the same location within one process see
// each other's changes at once, so a value a window has just written is found without a sync.
QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

} // namespace

class TstFensterlage : public QObject
{
    Q_OBJECT
    TestUmgebung umgebung;
    std::unique_ptr<QWidget> eltern;

private slots:
    void initTestCase()
    {
        guiGlobalAnlegen(umgebung);
        global->WAusdruckDir = umgebung.pfad("ausdruck");
        QDir().mkpath(global->WAusdruckDir);
        eltern = std::make_unique<QWidget>();
        eltern->resize(300, 200);
        eltern->show();
    }
    void cleanupTestCase() { eltern.reset(); }

    void merktLageUndGroesse_data()
    {
        QTest::addColumn<QString>("name");
        // Where false, the opening size is not compared; only the width limit and the restoring
        // are checked.
        QTest::addColumn<bool>("zweiDrittel");   // erstes Oeffnen: 2/3 x 3/4 des Bildschirms
        QTest::newRow("Druckvorschau") << "ppvMainWindow" << true;
        QTest::newRow("Druckeinstellungen") << "ppvSetup" << false;
        QTest::newRow("Hilfe") << "HilfeWgt" << true;
        QTest::newRow("E-Mail") << "dlgEMail" << false;
        QTest::newRow("Texteditor") << "TextEdit" << false;
        QTest::newRow("Empfaengerliste") << "dlgEmpfSuche" << false;
        QTest::newRow("Firmendaten") << "dlgAnwender" << false;
        QTest::newRow("Feuerstaette Auswahl") << "dlgOptWE" << true;
    }

    void merktLageUndGroesse()
    {
        QFETCH(QString, name);
        QFETCH(bool, zweiDrittel);
        // Removes the whole group including its geometry key, so that the window opens as if for
        // the first time, whatever an earlier run stored.
        einstellungen().remove(name);

        std::unique_ptr<QWidget> w(erzeuger().value(name)(eltern.get()));
        QCOMPARE(w->objectName(), name);   // Gruppe der Einstellungen
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect frei = w->screen()->availableGeometry();
        // (nie kleiner, als der Inhalt verlangt; der Testbildschirm ist klein)
        // Die Feuerstaetten-Auswahl nimmt mehr Hoehe (ihre Ergebnisliste)
        const QSize start = name == QLatin1String("dlgOptWE") ? dlgOptWE::startGroesse(frei.size())
                                                              : QSize(frei.width() * 2 / 3, frei.height() * 3 / 4);
        // With 800 x 600 available, start is 533 x 450; if the content needs 600 x 400, expandedTo
        // raises only the width and 600 x 450 is expected.
        if (zweiDrittel)
            QCOMPARE(w->size(), start.expandedTo(w->minimumSizeHint()));
        // Wider than the screen is accepted only when the content's minimum width forces it.
        QVERIFY(w->width() <= frei.width() || w->width() == w->minimumSizeHint().width());

        // Der Benutzer verschiebt und vergroessert; beim Verbergen gemerkt
        w->setGeometry(QRect(QPoint(37, 41), w->size() + QSize(23, 17)));
        QCoreApplication::processEvents();
        // Read back after the events have run, because the window system may grant a different
        // geometry from the one requested; the restored window is measured against this one.
        const QRect gesetzt = w->geometry();
        w->hide();
        w.reset();
        QVERIFY(einstellungen().contains(name + QStringLiteral("/geometry")));

        std::unique_ptr<QWidget> wieder(erzeuger().value(name)(eltern.get()));
        wieder->show();
        QVERIFY(QTest::qWaitForWindowExposed(wieder.get()));
        // The whole rectangle must lie inside. On an 800 x 600 screen starting at 0,0, a 533 x 450
        // window grows to 556 x 467 at 37,41 and fits, so it must return exactly.
        if (frei.contains(gesetzt)) {
            QCOMPARE(wieder->geometry(), gesetzt);
        } else {
            // Was ueber den Bildschirm ragte, kommt auf ihn zurueck (nie
            // kleiner, als der Inhalt verlangt)
            const QRect g = wieder->geometry();
            // An explicitly set minimum size can exceed the hint, so the larger of both counts in
            // each direction.
            const QSize mindestens = wieder->minimumSizeHint().expandedTo(wieder->minimumSize());
            QVERIFY2(frei.contains(g.topLeft()) && g.width() <= qMax(frei.width(), mindestens.width())
                         && g.height() <= qMax(frei.height(), mindestens.height()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4, frei %5x%6, mindestens %7x%8")
                                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                    .arg(frei.width()).arg(frei.height())
                                    .arg(mindestens.width()).arg(mindestens.height())));
        }
        wieder->hide();
    }

    // Die Seitenansicht des Texteditors merkt sich ihre Lage ebenso.
    void texteditorSeitenansicht()
    {
        TextEdit editor;
        editor.show();
        QString gefunden;
        // Queued before filePrintPreview because that call blocks in the modal dialog's event
        // loop; the timer fires inside that loop. Without a preview as active modal widget,
        // gefunden stays empty.
        QTimer::singleShot(0, &editor, [&gefunden]() {
            auto *v = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!v)
                return;
            gefunden = v->objectName();
            v->resize(500, 420);
            // Ends the modal loop, so that filePrintPreview returns and the checks below can run.
            v->reject();
        });
        editor.filePrintPreview();
        QCOMPARE(gefunden, QStringLiteral("TextEditVorschau"));
        QVERIFY(einstellungen().contains(QStringLiteral("TextEditVorschau/geometry")));
    }
};

QTEST_MAIN(TstFensterlage)
#include "tst_fensterlage.moc"
