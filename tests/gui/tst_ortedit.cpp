// Ortseingabe mit Vorschlagsliste aus der gebauten Hoehendatenbank, und die
// Regeln fuer Zusatznamen an einer kleinen eigenen Datenbank.
#include "testumgebung.h"

#include "datenbank/geohoehe.h"
#include "kern/global.h"
#include "widgets/ortedit.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Each slot types into an OrtEdit with simulated keys, reads the suggestion menu from auswahl()
// and feeds chosen entries back in through waehle. The tests share global and one named database
// connection, and Qt Test runs the slots in the order they are declared. A test that points
// global->RDBDir elsewhere must therefore close the connection before and after and put the old
// directory back, or later tests would read the wrong data.
class TestOrtEdit : public QObject
{
    Q_OBJECT

    TestUmgebung umgebung;

    // Closes the shared connection and drops it from Qt's registry, so that the next open starts
    // from the current global->RDBDir. Passing false keeps database() from opening a closed
    // connection just to close it again.
    static void schliessen()
    {
        QSqlDatabase::database(GeoHoehe::verbindungsName, false).close();
        QSqlDatabase::removeDatabase(GeoHoehe::verbindungsName);
    }

    // A null menu gives an empty list, so callers can compare without checking the pointer first.
    // Separators count as entries with an empty text.
    static QStringList texte(QMenu *m)
    {
        QStringList l;
        if (m)
            for (QAction *a : m->actions())
                l << a->text();
        return l;
    }

    static void waehle(OrtEdit &e, QAction *a)
    {
        // The slot is called by name, so renaming it or changing its parameter shows up here at
        // run time, not when compiling. A failed QVERIFY leaves only this helper; the calling test
        // carries on.
        QVERIFY(QMetaObject::invokeMethod(&e, "auswahlAusPLZOrtPopup", Q_ARG(QAction *, a)));
    }

    static void tippen(OrtEdit &e, const QString &text)
    {
        e.setFocus();
        // Clearing first lets one test call tippen repeatedly, each time starting from an empty
        // field.
        e.clear();
        QTest::keyClicks(&e, text);
    }

private slots:
    void initTestCase()
    {
        global = new Global;
        global->RDBDir = QStringLiteral(ZEFROL_DB_DIR);
        // If this check fails, Qt Test skips all the test slots, since they need the open
        // database.
        QVERIFY(GeoHoehe::oeffnen().isOpen());
    }

    void einZeichenSuchtNicht()
    {
        OrtEdit e;
        tippen(e, "7");
        QVERIFY(!e.auswahl());
        // Three characters are typed, but only one is left without the blanks, so this must not
        // search either.
        tippen(e, " 7 ");
        QVERIFY(!e.auswahl());
    }

    void plzTeilUndGanz()
    {
        OrtEdit e;
        e.mitHoehe = false;
        e.show();
        tippen(e, "79");
        QVERIFY(e.auswahl());
        const QStringList l = texte(e.auswahl());
        QCOMPARE(l.size(), 20);   // begrenzt
        for (const QString &t : l)
            QVERIFY2(t.startsWith("79"), qPrintable(t));
        QVERIFY(e.auswahl()->isVisible());
        // eine ganze Postleitzahl zeigt alle Orte mit ihr
        tippen(e, "79194");
        QCOMPARE(texte(e.auswahl()), (QStringList{"79194 Gundelfingen", "79194 Heuweiler"}));
        // ein einzelnes Zeichen schliesst die offene Liste
        QTest::keyClick(&e, Qt::Key_Backspace);
        // Four backspaces in all shorten 79194 to 7919, 791, 79 and finally 7, the first text too
        // short for a search.
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::keyClick(&e, Qt::Key_Backspace);
        // The menu object still exists here and is only hidden, unlike in einZeichenSuchtNicht,
        // where no menu was ever made.
        QVERIFY(!e.auswahl()->isVisible());
    }

    // "87561 Oberstdorf", wie die Eingabe es nach einer Wahl zeigt, findet den
    // Ort wieder; Name oder Postleitzahl allein auch. Passt der Name nicht zur
    // Postleitzahl, gibt es keine Liste.
    void plzUndOrtZusammen_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<bool>("gefunden");
        QTest::newRow("PLZ und Ort") << "87561 Oberstdorf" << true;
        QTest::newRow("PLZ und Ortsanfang") << "87561 ober" << true;
        QTest::newRow("Ort allein") << "Oberstdorf" << true;
        QTest::newRow("PLZ allein") << "87561" << true;
        // While this text is typed it passes through 87561, which does list Oberstdorf. The row
        // therefore also checks that the earlier suggestions are gone once the name stops
        // matching.
        QTest::newRow("anderer Ort") << "87561 Freiburg" << false;
        QTest::newRow("andere PLZ") << "79194 Oberstdorf" << false;
    }

    void plzUndOrtZusammen()
    {
        QFETCH(QString, suche);
        QFETCH(bool, gefunden);
        OrtEdit e;
        e.mitHoehe = false;
        tippen(e, suche);
        // The list is read straight after the last key, so the search has to finish within the key
        // event. Without a menu, texte returns an empty list and contains gives false, as the
        // negative rows expect.
        QCOMPARE(texte(e.auswahl()).contains(QStringLiteral("87561 Oberstdorf")), gefunden);
    }

    void ohneHoeheMeldetMinus100()
    {
        OrtEdit e;
        e.mitHoehe = false;
        // The spy is attached before typing, so the later count of 1 also proves that typing alone
        // does not emit the signal.
        QSignalSpy spy(&e, &OrtEdit::ortSelektiert);
        tippen(e, "Freiburg im");
        QVERIFY(!texte(e.auswahl()).isEmpty());
        waehle(e, e.auswahl()->actions().first());
        QCOMPARE(e.text(), QString("79098 Freiburg im Breisgau"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("79098 Freiburg im Breisgau"));
        QCOMPARE(spy.at(0).at(1).toDouble(), -100.0);
    }

    // Gewaehlte Postleitzahl schreibt Ort und Hoehe des naechsten Messpunkts
    void mitHoeheAusDerDatenbank()
    {
        OrtEdit e;
        QSignalSpy spy(&e, &OrtEdit::ortSelektiert);
        tippen(e, "79194");
        QMenu *liste = e.auswahl();
        QVERIFY(liste);
        QMenu *gundelfingen = liste->actions().first()->menu();
        QVERIFY(gundelfingen);
        QVERIFY(gundelfingen->actions().isEmpty());   // erst beim Oeffnen gefuellt
        // The submenu is never really opened, so the signal that fills it is emitted by hand.
        emit gundelfingen->aboutToShow();
        const QStringList punkte = texte(gundelfingen);
        // Kopf, Trenner, 6 Punkte, Trenner, "Keine trifft zu"
        QCOMPARE(punkte.size(), 10);
        QCOMPARE(punkte.first(), QString("Messpunkt, geodätische Höhe"));
        QVERIFY(!gundelfingen->actions().first()->isEnabled());
        // Index 0 is the heading and 1 the separator, so the points occupy 2 to 7, nearest first.
        // The nearest one is also the default action.
        QCOMPARE(punkte.at(2), QString("Gundelfingen, 235 m"));
        QCOMPARE(gundelfingen->defaultAction(), gundelfingen->actions().at(2));
        QCOMPARE(punkte.last(), QString("Keine trifft zu"));
        emit gundelfingen->aboutToShow();   // nur einmal gefuellt
        QCOMPARE(gundelfingen->actions().size(), 10);

        // Place and height are independent: the text stays Gundelfingen, the suggestion that owns
        // the submenu, while the height comes from the chosen point.
        waehle(e, gundelfingen->actions().at(3));
        QCOMPARE(e.text(), QString("79194 Gundelfingen"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toDouble(), 258.0);   // Heuweiler, zweitnaechster Punkt
        waehle(e, gundelfingen->actions().last());
        // Declining all points still selects the place and reports -100, the same value as with
        // mitHoehe switched off.
        QCOMPARE(spy.at(1).at(1).toDouble(), -100.0);
        // ein Ort ohne Daten tut nichts
        QAction ohne("leer");
        waehle(e, &ohne);
        QCOMPARE(spy.count(), 2);
    }

    void tastenAusDerListeGehenInDieEingabe()
    {
        OrtEdit e;
        e.mitHoehe = false;
        e.show();
        tippen(e, "7919");
        QMenu *liste = e.auswahl();
        QVERIFY(liste);
        // The key goes to the open list, not to the field. It must be passed on, turning 7919 into
        // 79194, and the search must run again, leaving two places.
        QTest::keyClick(liste, Qt::Key_4);
        QCOMPARE(e.text(), QString("79194"));
        QCOMPARE(texte(e.auswahl()).size(), 2);
    }

    void optionJeObjektname()
    {
        OrtEdit a;
        a.setObjectName("ortEditStandort");
        OrtEdit b;
        b.setObjectName("ortEditWohnsitz");
        QVERIFY(!a.nurOrtsnamenGesetzt());
        // Format, scope, organisation and application must match the store the widget reads. The
        // key contains the object name, so setting it for ortEditStandort must leave
        // ortEditWohnsitz unaffected.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                    QCoreApplication::applicationName());
        s.setValue("Einstellungen/ortEditStandort_NurOrtsnamen", true);
        s.sync();
        OrtEdit c;
        c.setObjectName("ortEditStandort");
        QVERIFY(c.nurOrtsnamenGesetzt());
        OrtEdit d;
        d.setObjectName("ortEditWohnsitz");
        QVERIFY(!d.nurOrtsnamenGesetzt());
        // Removed again because user settings would otherwise outlast this test.
        s.remove("Einstellungen/ortEditStandort_NurOrtsnamen");
    }

    // Zusatznamen (Amt) an einer eigenen kleinen Datenbank
    void zusatznamen_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nurOrt");
        // An addition starting with a capital is joined with a hyphen, and of these forms only
        // this one is dropped when nurOrt applies.
        QTest::newRow("Grossbuchstabe") << "12351" << "12351 Mitte-Amtsdorf" << "12351 Mitte-Amtsdorf"
                                        << "12351 Mitte";
        QTest::newRow("Klammer") << "12352" << "12352 Berg (Pfalz)" << "12352 Berg (Pfalz)" << "12352 Berg (Pfalz)";
        QTest::newRow("klein") << "12353" << "12353 Au am Rhein" << "12353 Au am Rhein" << "12353 Au am Rhein";
        // The ü must count as a lower-case letter, so the addition is joined with a blank and
        // kept.
        QTest::newRow("Umlaut klein") << "12354" << "12354 Tal über Berg" << "12354 Tal über Berg"
                                      << "12354 Tal über Berg";
        QTest::newRow("Komma") << "12355" << "12355 Stadt, Hansestadt" << "12355 Stadt, Hansestadt"
                               << "12355 Stadt, Hansestadt";
        // The Amt value Neustadt already occurs in the place name, so nothing is appended.
        QTest::newRow("Teil des Namens") << "12356" << "12356 Neustadt a.d. Weinstr." << "12356 Neustadt a.d. Weinstr."
                                         << "12356 Neustadt a.d. Weinstr.";
        // The PLZ column is an INTEGER and holds 1234, so the search must cope with the leading
        // zero and the display must restore it.
        QTest::newRow("fuehrende Null") << "01234" << "01234 Nullort" << "01234 Nullort" << "01234 Nullort";
        // As an SQL wildcard, the percent sign would also match 50xStadt, and the list would have
        // two entries instead of one.
        QTest::newRow("Prozent woertlich") << "50%" << "12357 50%Stadt" << "12357 50%Stadt" << "12357 50%Stadt";
        // Postleitzahl und Ort zusammen, wie die Eingabe sie nach einer Wahl zeigt
        QTest::newRow("PLZ Ort-Amt") << "12351 Mitte-Amtsdorf" << "12351 Mitte-Amtsdorf" << "12351 Mitte-Amtsdorf"
                                     << "12351 Mitte";
        QTest::newRow("PLZ Ort (Amt)") << "12352 Berg (Pfalz)" << "12352 Berg (Pfalz)" << "12352 Berg (Pfalz)"
                                       << "12352 Berg (Pfalz)";
        QTest::newRow("PLZ Ortsanfang klein") << "12353 au" << "12353 Au am Rhein" << "12353 Au am Rhein"
                                              << "12353 Au am Rhein";
        QTest::newRow("PLZ Ort, Amt") << "12355 Stadt, Hansestadt" << "12355 Stadt, Hansestadt"
                                      << "12355 Stadt, Hansestadt" << "12355 Stadt, Hansestadt";
        // Blanks at both ends and the double blank in the middle must not disturb the split into
        // postcode and place.
        QTest::newRow("PLZ mit Null und Ort") << " 01234  Nullort " << "01234 Nullort" << "01234 Nullort"
                                              << "01234 Nullort";
        QTest::newRow("PLZ und Prozent woertlich") << "12357 50%" << "12357 50%Stadt" << "12357 50%Stadt"
                                                   << "12357 50%Stadt";
    }

    void zusatznamen()
    {
        QFETCH(QString, suche);
        QFETCH(QString, anzeige);
        QFETCH(QString, text);
        QFETCH(QString, nurOrt);
        schliessen();
        const QString datei = umgebung.pfad("ghoehe3.sdb");
        // The first data row builds the file and the following rows reuse it. The ghoehe table
        // stays empty, which is enough because mitHoehe is off.
        if (!QFile::exists(datei)) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bau");
            db.setDatabaseName(datei);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *sql : {
                     "CREATE TABLE PlzOrt (PLZ INTEGER, Ort TEXT, Amt TEXT, rmx REAL, rmy REAL)",
                     "CREATE TABLE ghoehe (Ort TEXT, ghoehe REAL, rmx REAL, rmy REAL)",
                     "INSERT INTO PlzOrt VALUES (12351,'Mitte','Amtsdorf',0,0)",
                     "INSERT INTO PlzOrt VALUES (12352,'Berg','(Pfalz)',0,0)",
                     "INSERT INTO PlzOrt VALUES (12353,'Au','am Rhein',0,0)",
                     "INSERT INTO PlzOrt VALUES (12354,'Tal','über Berg',0,0)",
                     "INSERT INTO PlzOrt VALUES (12355,'Stadt',', Hansestadt',0,0)",
                     "INSERT INTO PlzOrt VALUES (12356,'Neustadt a.d. Weinstr.','Neustadt',0,0)",
                     "INSERT INTO PlzOrt VALUES (1234,'Nullort','',0,0)",
                     "INSERT INTO PlzOrt VALUES (12357,'50%Stadt','',0,0)",
                     "INSERT INTO PlzOrt VALUES (12358,'50xStadt','',0,0)",
                 })
                QVERIFY2(q.exec(QString::fromUtf8(sql)), sql);
            db.close();
            // The handle must let go of the connection first, otherwise removeDatabase warns that
            // it is still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("bau");
        }
        const QString alt = global->RDBDir;
        global->RDBDir = umgebung.pfad();
        {
            // The inner block destroys the widget before schliessen removes the connection.
            OrtEdit e;
            e.mitHoehe = false;
            tippen(e, suche);
            QCOMPARE(texte(e.auswahl()), QStringList{anzeige});
            waehle(e, e.auswahl()->actions().first());
            QCOMPARE(e.text(), text);
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                        QCoreApplication::applicationName());
            s.setValue("Einstellungen/nurOrt_NurOrtsnamen", true);
            s.sync();
            // The first choice ran without an object name and gave the full text. Now that the
            // name matches the stored key, choosing again must give the short form.
            e.setObjectName("nurOrt");
            waehle(e, e.auswahl()->actions().first());
            QCOMPARE(e.text(), nurOrt);
            s.remove("Einstellungen/nurOrt_NurOrtsnamen");
        }
        schliessen();
        global->RDBDir = alt;
    }

    void ohneDatenbankNurTextfeld()
    {
        schliessen();
        const QString alt = global->RDBDir;
        global->RDBDir = umgebung.pfad("fehlt");
        // Must be registered before the database is opened. The test also fails if this warning
        // never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Fehler beim Öffnen von Datenbank gHöhe"));
        {
            OrtEdit e;
            tippen(e, "79194");
            QVERIFY(!e.auswahl());
            QCOMPARE(e.text(), QString("79194"));
        }
        schliessen();
        global->RDBDir = alt;
    }
};

QTEST_MAIN(TestOrtEdit)
#include "tst_ortedit.moc"
