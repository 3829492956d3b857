// Dialog "Programmeinstellungen": die zwoelf Schluessel durch einen
// temporaeren Einstellungsspeicher, Abbrechen, Stil und Schrift.
#include "gui_umgebung.h"

#include "projekt/einstellungendlg.h"

#include <QSettings>
#include <QStyleFactory>
#include <QtTest>

// Operates the settings dialog through its widgets and compares the outcome with the global
// object, the QSettings store and, after a simulated restart, a freshly built dialog. The slots
// share one store and one global, and Qt Test runs them in the order of declaration, so later ones
// start from what earlier ones saved. The check of the untouched defaults therefore has to stay
// first. A restart means overwriting or clearing fields of global and calling ladeEinstellungen,
// so that only stored values can bring them back.
class TestEinstellungen : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    static QVariant gespeichert(const QString &k)
    {
        // QSettings objects for the same store within one process see each other's changes at
        // once, so no sync is needed after the dialog has written. A missing key gives an invalid
        // QVariant, which the isValid() check below depends on.
        QSettings s;
        return s.value("Einstellungen/" + k);
    }

private slots:
    void initTestCase() { guiGlobalAnlegen(umgebung); }

    void unveraendertUebernehmen()
    {
        einstellungenDlg d;
        QVERIFY(d.rbtKurzAusdruck->isChecked());
        QVERIFY(d.rbZuege3D->isChecked());
        QCOMPARE(d.sbLastOpenMax->value(), 6);
        // click() runs the connected slots before it returns, so result() can be read without
        // exec() or an event loop.
        d.buttonOk->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Nothing was changed, yet OK has to write all twelve keys.
        for (const char *k : {"BildNavigator", "StandardAusdruck", "AusdrucksBetrachter", "WProjektenDir", "Zuege2D",
                              "Zuege3D", "UpdateSuche", "UseNativeOpenDialog1", "Font", "lastOpenMax", "Style",
                              "positionWeiterZurueck"})
            QVERIFY2(gespeichert(k).isValid(), k);
        QCOMPARE(gespeichert("Style").toString(), QStyleFactory::keys().first());
        QCOMPARE(gespeichert("Font").toString(), QString());
    }

    // Geaendert, gespeichert und nach einem Neustart (neues Global) wieder da
    void rundreiseUeberNeustart()
    {
        const QString ordner = umgebung.pfad("projekte2");
        {
            einstellungenDlg d;
            d.chbBildNavigator->setChecked(false);
            d.rbtLangAusdruck->setChecked(true);
            d.rbGraphical->setChecked(true);
            d.tlPfad->setText(ordner);
            d.rbZuege2D->setChecked(true);
            d.chbUpdates->setChecked(false);
            d.chbUseNativeOpenDialog->setChecked(false);
            d.sbLastOpenMax->setValue(40);   // begrenzt auf 30
            // The last style is chosen because the defaults test saved the first one. The later
            // comparison with keys().last() needs the box to list styles in factory order.
            d.cbStyle->setCurrentIndex(d.cbStyle->count() - 1);
            d.comboBoxPositionWZ->setCurrentIndex(4);
            d.buttonOk->click();
        }
        QCOMPARE(gespeichert("Zuege2D").toBool(), true);
        QCOMPARE(gespeichert("Zuege3D").toBool(), false);
        // Neustart: die Einstellungen werden aus dem Speicher neu gelesen
        Global &neu = *global;
        // neu refers to the existing object, so each field is first set to something other than
        // the saved value, e.g. lastOpenMax to 6 where 30 is expected. A key that
        // ladeEinstellungen skips then fails its comparison.
        neu.BildNavigator = 1;
        neu.StandardAusdruck = neu.AusdrucksBetrachter = neu.positionWeiterZurueck = 0;
        neu.WProjektenDir.clear();
        neu.Zuege2D = false;
        neu.Zuege3D = neu.UpdateSuche = neu.UseNativeOpenDialog1 = true;
        neu.lastOpenMax = 6;
        neu.Style.clear();
        neu.ladeEinstellungen();
        QCOMPARE(neu.BildNavigator, 0);
        QCOMPARE(neu.StandardAusdruck, 1);
        QCOMPARE(neu.AusdrucksBetrachter, 1);
        QCOMPARE(neu.WProjektenDir, ordner);
        QVERIFY(neu.Zuege2D && !neu.Zuege3D);
        QVERIFY(!neu.UpdateSuche && !neu.UseNativeOpenDialog1);
        QCOMPARE(neu.lastOpenMax, 30);
        QCOMPARE(neu.Style, QStyleFactory::keys().last());
        QCOMPARE(neu.positionWeiterZurueck, 4);
        // Checks the opposite direction: a new dialog must fill its widgets from the reloaded
        // values.
        einstellungenDlg d;
        QVERIFY(d.rbtLangAusdruck->isChecked() && d.rbGraphical->isChecked() && d.rbZuege2D->isChecked());
        QCOMPARE(d.tlPfad->text(), ordner);
        QCOMPARE(d.comboBoxPositionWZ->currentIndex(), 4);
    }

    void abbrechenAendertNichts()
    {
        // Taken from global rather than written as a number, because the round trip above leaves
        // 30 here and not the default 6.
        const int max = global->lastOpenMax;
        einstellungenDlg d;
        d.sbLastOpenMax->setValue(2);
        d.buttonCancel->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(global->lastOpenMax, max);
        QCOMPARE(gespeichert("lastOpenMax").toInt(), max);
    }

    void schriftWirdGespeichert()
    {
        const QFont alt = QApplication::font();
        einstellungenDlg d;
        QFont f = alt;
        f.setPointSize(alt.pointSize() + 3);
        einstellungenDlg::schriftAnwenden(f);   // wie nach der Schriftauswahl
        QCOMPARE(d.font().toString(), f.toString());
        d.buttonOk->click();
        QCOMPARE(global->Font, f.toString());
        QCOMPARE(gespeichert("Font").toString(), f.toString());
        // The font applies to the whole application and outlives this dialog, so the old one is
        // put back for the slots that follow.
        einstellungenDlg::schriftAnwenden(alt);
    }

    // Ein neuer Projektordner: die Zuletzt-Liste zeigt weiter auf die alten
    // Dateien (relative Eintraege werden voll), auch nach einem Neustart.
    void neuerProjektordnerBehaeltZuletztListe()
    {
        const QString alt = umgebung.pfad("projekte_alt");
        const QString neu = umgebung.pfad("projekte_neu");
        global->WProjektenDir = alt;
        global->lastOpenList.clear();
        global->addToRecentFiles(alt + "/ofen.zef");
        global->addToRecentFiles("/woanders/kamin.zef");
        // Newest entry first. A file inside the project folder is kept relative and without its
        // suffix, so alt + "/ofen.zef" becomes "ofen", while the one outside keeps its full path.
        QCOMPARE(global->lastOpenList, QStringList({"/woanders/kamin", "ofen"}));
        {
            einstellungenDlg d;
            d.tlPfad->setText(neu);
            d.buttonOk->click();
        }
        QCOMPARE(global->WProjektenDir, neu);
        // Left as "ofen", the entry would now point into the new folder, so it must be expanded
        // with the old one. The order stays.
        const QStringList erwartet{"/woanders/kamin", alt + "/ofen"};
        QCOMPARE(global->lastOpenList, erwartet);
        // Emptied in memory so that the comparisons after loading can only succeed with stored
        // values.
        global->lastOpenList.clear();
        global->WProjektenDir.clear();
        global->ladeEinstellungen();
        QCOMPARE(global->WProjektenDir, neu);
        QCOMPARE(global->lastOpenList, erwartet);

        // Derselbe Ordner noch einmal: nichts aendert sich
        global->addToRecentFiles(neu + "/herd.zef");
        {
            einstellungenDlg d;
            d.buttonOk->click();
        }
        // Had OK expanded the list although the folder is the same, this entry would be neu +
        // "/herd".
        QCOMPARE(global->lastOpenList.first(), QString("herd"));
    }

    void returnUndEscape()
    {
        einstellungenDlg d;
        d.show();
        // The dialog must really be on screen, otherwise the isVisible() checks would say nothing
        // about the keys. A plain QDialog closes on Escape, and Return presses its default button;
        // here neither may close it.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Return);
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
