// Einstellungsobjekt: Laden aus dem Einstellungsspeicher, Zuletzt-geoeffnet-
// Liste, Exportnamen und Firmendatei "anwender.ini".
#include "testumgebung.h"

#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/mouseeventfilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One call of the message hook with its three arguments, kept so that a test can compare kind,
// title and text after the call that raised it has returned.
struct GefangeneMeldung
{
    Meldung::Art art;
    QString titel;
    QString text;
};
// File-level because Meldung::setzeAnzeige takes a plain function, which cannot carry state of its
// own. init() empties the list, so a count of 1 refers to the running test alone.
QList<GefangeneMeldung> meldungen;

void fangeMeldung(Meldung::Art art, const QString &titel, const QString &text)
{
    meldungen.append({art, titel, text});
}

// Last style name handed to one of the two functions below. init() clears it, so it stays empty as
// long as Global asks for no style.
QString stilGefragt;
// Answers as if the style were installed. With true, ladeEinstellungen() keeps the stored name in
// Style.
bool stilGibtEs(const QString &name)
{
    stilGefragt = name;
    return true;
}
// Answers as if the style were missing. With false, Style stays empty although a name was stored,
// and Global writes a debug line that stil() has to expect.
bool stilGibtEsNicht(const QString &name)
{
    stilGefragt = name;
    return false;
}

// QSettings cannot be copied, so this return by value relies on the guaranteed elision of C++17.
// Turning the result into a named local variable first would no longer compile.
QSettings speicher(QSettings::Scope bereich)
{
    return QSettings(QSettings::NativeFormat, bereich, "Mirva", "zefrol");
}

// Puts one key into the user or system store. sync() writes it out at once, before the test lets a
// Global load.
void speichere(QSettings::Scope bereich, const QString &schluessel, const QVariant &wert)
{
    QSettings s = speicher(bereich);
    s.setValue(schluessel, wert);
    s.sync();
}

// The eight company texts are shared by all tests and do not belong to one Global. Giving them the
// same marker, such as "alt", shows after a read which were overwritten or emptied and which were
// left alone.
void setzeAnwender(const QString &wert)
{
    anwender::Anwender1 = anwender::Anwender2 = anwender::Strasse = anwender::PLZOrt = wert;
    anwender::Tel = anwender::Fax = anwender::Mobil = anwender::Email = wert;
}

// Ein Mitglied des Einstellungsobjekts nach Namen, fuer die Tabellen.
QVariant mitglied(const Global &g, const QString &name)
{
    if (name == "BildNavigator") return g.BildNavigator;
    if (name == "StandardAusdruck") return g.StandardAusdruck;
    if (name == "AusdrucksBetrachter") return g.AusdrucksBetrachter;
    if (name == "StandartGeoHoehe") return g.StandartGeoHoehe;
    if (name == "Zuege2D") return g.Zuege2D;
    if (name == "Zuege3D") return g.Zuege3D;
    if (name == "UpdateSuche") return g.UpdateSuche;
    if (name == "UseNativeOpenDialog1") return g.UseNativeOpenDialog1;
    if (name == "WENurTypBezSuche") return g.WENurTypBezSuche;
    if (name == "Pfad") return g.Pfad;
    if (name == "RAusdruckVorlagenDir") return g.RAusdruckVorlagenDir;
    if (name == "WAusdruckDir") return g.WAusdruckDir;
    if (name == "RDBDir") return g.RDBDir;
    if (name == "WDBDir") return g.WDBDir;
    if (name == "RIniDir") return g.RIniDir;
    if (name == "WIniDir") return g.WIniDir;
    if (name == "RImagesDir") return g.RImagesDir;
    if (name == "RHilfeDir5") return g.RHilfeDir5;
    if (name == "WProjektenDir") return g.WProjektenDir;
    if (name == "Translator1") return g.Translator1;
    if (name == "Translator2") return g.Translator2;
    if (name == "anwenderDatei") return g.anwenderDatei;
    if (name == "SignatureHeight") return g.SignatureHeight;
    if (name == "lastOpenMax") return g.lastOpenMax;
    // Joined with "|" so that one text can be compared. As the store separates with ";;", an
    // expected "a|b" also proves that the list was really split.
    if (name == "lastOpenList") return g.lastOpenList.join("|");
    if (name == "showAnwenderDialog") return g.showAnwenderDialog;
    if (name == "styleSheet") return g.styleSheet;
    if (name == "positionWeiterZurueck") return g.positionWeiterZurueck;
    // Not a member of Global but Qt's process-wide search path, which ladeEinstellungen() sets. It
    // is listed here so that the table can check it like a member.
    if (name == "ReportImages") return QDir::searchPaths("ReportImages").join("|");
    // An unknown name ends here with an invalid QVariant, so a table row for another member first
    // needs its line above.
    return QVariant();
}

} // namespace

// init() and cleanup() run around every test and every table row, so each one starts with empty
// stores and a fresh Global. Only the environment and the programme folder last for the whole run.
// Tests may therefore change g, the stores and the company texts freely, without restoring them.
class TestGlobal : public QObject
{
    Q_OBJECT

    TestUmgebung *umgebung = nullptr;
    // Made in init() and released in cleanup(). A test that wants to imitate a second programme
    // start creates another one with neuesGlobal() and must hand it to entsorge() itself.
    Global *g = nullptr;
    // Programmordner mit "/", wie ihn ein leerer Speicher ergibt.
    QString programmOrdner;

    Global *neuesGlobal() { return new Global; }
    static void entsorge(Global *x)
    {
        // The filter has to go first, because its pointer is read from x and x is gone after the
        // next line.
        delete x->mausFilter;   // im Programm lebt er bis zum Prozessende
        delete x;
    }

private slots:
    void initTestCase()
    {
        // Must exist before the first Global loads: leererSpeicher() expects the user's data and
        // document folders below umgebung->pfad().
        umgebung = new TestUmgebung;
        programmOrdner = QCoreApplication::applicationDirPath() + "/";
    }
    void cleanupTestCase() { delete umgebung; }

    void init()
    {
        // Both areas have to be emptied. User options fall back to the system area, so a value
        // left there by an earlier row would show up as if it were a default.
        for (auto bereich : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings s = speicher(bereich);
            s.clear();
            s.sync();
        }
        g = neuesGlobal();
        setzeAnwender(QString());
        meldungen.clear();
        stilGefragt.clear();
    }
    void cleanup()
    {
        entsorge(g);
        g = nullptr;
        // Both hooks are process-wide and outlive g. They are reset here and not in the tests,
        // because a failed QCOMPARE leaves its test at once, while cleanup() still runs.
        Global::stilAnwenden = nullptr;
        Meldung::setzeAnzeige(nullptr);
    }

    void konstruktor()
    {
        QCOMPARE(QCoreApplication::organizationName(), QString("Mirva"));
        QCOMPARE(QCoreApplication::applicationName(), QString("zefrol"));
        QVERIFY(g->mausFilter);
        // Laenge laut Vorgabe des Programms: 389 Zeichen mit den doppelten Leerzeichen.
        QCOMPARE(Global::standardStyleSheet().size(), 389);
        QCOMPARE(g->styleSheet, Global::standardStyleSheet());
        // Pins the doubled blanks themselves. The length alone would also fit a text that lost
        // blanks here and gained characters elsewhere.
        QVERIFY(Global::standardStyleSheet().contains("40%),  stop:1  rgba"));

        // Der Konstruktor liest nichts.
        speichere(QSettings::UserScope, "Einstellungen/BildNavigator", 0);
        Global *x = neuesGlobal();
        // The stored 0 is a valid value, as a row of einstellungen_data() shows. A constructor
        // that read the store would therefore give 0 here and not the default 1.
        QCOMPARE(x->BildNavigator, 1);
        // Before loading, the project folder is only this relative word; ladeEinstellungen()
        // replaces it with a full path even if nothing is stored.
        QCOMPARE(x->WProjektenDir, QString("daten"));
        entsorge(x);

        g->meldeStartFehler("Datei widerstand.ini wurde nicht gefunden\n");
        g->meldeStartFehler("Datei bauart.ini wurde nicht gefunden\n");
        QVERIFY(g->startFehler);
        // The messages are strung together in call order with nothing between them, so each caller
        // has to bring its own line break.
        QCOMPARE(g->startFehlerText, QString("Datei widerstand.ini wurde nicht gefunden\n"
                                             "Datei bauart.ini wurde nicht gefunden\n"));
    }

    void leererSpeicher()
    {
        g->ladeEinstellungen();
        const QString p = programmOrdner;
        QCOMPARE(g->Pfad, p);
        QCOMPARE(g->RAusdruckVorlagenDir, p + "ausdruck");
        // The read database folder is the programme folder itself and keeps the "/" at its end,
        // unlike the other folders here.
        QCOMPARE(g->RDBDir, p);
        QCOMPARE(g->RIniDir, p + "ini");
        QCOMPARE(g->RImagesDir, p + "images4");
        QCOMPARE(g->RHilfeDir5, p + "hilfe5");
        QCOMPARE(g->Translator1, p + "qt_de.qm");
        QCOMPARE(g->Translator2, p + "zefrol_de4.qm");
        // Geschrieben wird in die eigenen Ordner des Benutzers (Daten- und
        // Dokumentenordner der Plattform), nie neben das Programm.
        const QString daten = umgebung->pfad("benutzerdaten/Mirva/zefrol");
        QCOMPARE(g->WAusdruckDir, daten + "/ausdruck");
        QCOMPARE(g->WDBDir, daten + "/db");
        QCOMPARE(g->WIniDir, daten + "/ini");
        QCOMPARE(g->WProjektenDir, umgebung->pfad("dokumente/Zefrol"));
        QCOMPARE(g->anwenderDatei, daten + "/ini/anwender.ini");
        // The order counts: Qt searches the paths from front to back, so an image of the
        // installation is found before one of the same name in the user's folder.
        QCOMPARE(QDir::searchPaths("ReportImages"), QStringList({p + "ausdruck", daten + "/ausdruck"}));

        QCOMPARE(g->BildNavigator, 1);
        QCOMPARE(g->StandardAusdruck, 0);
        QCOMPARE(g->AusdrucksBetrachter, 0);
        QCOMPARE(g->StandartGeoHoehe, 325.0);
        QCOMPARE(g->Zuege2D, false);
        QCOMPARE(g->Zuege3D, true);
        QCOMPARE(g->UpdateSuche, true);
        QCOMPARE(g->UseNativeOpenDialog1, true);
        QCOMPARE(g->WENurTypBezSuche, true);
        QCOMPARE(g->Style, QString());
        QCOMPARE(g->lastOpenMax, 6);
        QVERIFY(g->lastOpenList.isEmpty());
        QCOMPARE(g->styleSheet, Global::standardStyleSheet());

        // Erster Start: Firmendaten abfragen, danach nie wieder von selbst.
        QCOMPARE(g->showAnwenderDialog, true);
        QSettings benutzer = speicher(QSettings::UserScope);
        // allKeys() also lists keys reached through the fallback to the system area. Exactly one
        // key therefore means that loading stored nothing but this mark, and in particular did not
        // write the defaults back.
        QCOMPARE(benutzer.allKeys(), QStringList({"Einstellungen/showAnwenderDialog"}));
        QCOMPARE(benutzer.value("Einstellungen/showAnwenderDialog").toBool(), false);
        // Der Systembereich gehoert der Installation und bleibt unberuehrt.
        QVERIFY(speicher(QSettings::SystemScope).allKeys().isEmpty());

        // Imitates the second start. The first load reported true and stored false, so a new
        // object loading from the same store must no longer ask.
        Global *zweiter = neuesGlobal();
        zweiter->ladeEinstellungen();
        QCOMPARE(zweiter->showAnwenderDialog, false);
        entsorge(zweiter);
    }

    // Ein Schluessel im Speicher (als Text, wie eine Installation ihn
    // schreibt) und das Mitglied, das daraus wird. <PFAD> steht fuer den
    // Programmordner mit "/", <HOME> fuer den Heimatordner.
    void einstellungen_data()
    {
        QTest::addColumn<int>("bereich");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("name");
        // A QVariant lets one table hold whole numbers, decimals, switches and texts. mitglied()
        // delivers the actual value in the same wrapping.
        QTest::addColumn<QVariant>("erwartet");

        const int U = QSettings::UserScope;
        const int S = QSettings::SystemScope;
        const QString E = "Einstellungen/";

        // The limit works upwards only: 7 falls back to the default 1, while -2 in the next row
        // passes. StandardAusdruck and AusdrucksBetrachter below do it the other way and turn
        // negative values into 0.
        QTest::newRow("BildNavigator 7 wird 1") << U << E + "BildNavigator" << "7" << "BildNavigator" << QVariant(1);
        QTest::newRow("BildNavigator -2 bleibt") << U << E + "BildNavigator" << "-2" << "BildNavigator" << QVariant(-2);
        // The default 1 applies only if the key is missing. A key with unreadable text counts as
        // present and gives 0, the result of a failed number conversion.
        QTest::newRow("BildNavigator unlesbar wird 0") << U << E + "BildNavigator" << "abc" << "BildNavigator" << QVariant(0);
        QTest::newRow("StandardAusdruck -3 wird 0") << U << E + "StandardAusdruck" << "-3" << "StandardAusdruck" << QVariant(0);
        QTest::newRow("StandardAusdruck 2 bleibt") << U << E + "StandardAusdruck" << "2" << "StandardAusdruck" << QVariant(2);
        QTest::newRow("AusdrucksBetrachter -1 wird 0") << U << E + "AusdrucksBetrachter" << "-1" << "AusdrucksBetrachter" << QVariant(0);
        QTest::newRow("GeoHoehe") << U << E + "StandartGeoHoehe" << "412.5" << "StandartGeoHoehe" << QVariant(412.5);
        QTest::newRow("GeoHoehe unlesbar wird 0") << U << E + "StandartGeoHoehe" << "hoch" << "StandartGeoHoehe" << QVariant(0.0);
        QTest::newRow("Zuege3D false") << U << E + "Zuege3D" << "false" << "Zuege3D" << QVariant(false);
        // QVariant::toBool() would make "abc" true, since it takes only an empty text, "0" and
        // "false" as false. This row demands a stricter reading, and the result also differs from
        // the default true.
        QTest::newRow("Zuege3D unlesbar wird false") << U << E + "Zuege3D" << "abc" << "Zuege3D" << QVariant(false);
        QTest::newRow("Zuege2D true") << U << E + "Zuege2D" << "true" << "Zuege2D" << QVariant(true);
        QTest::newRow("UpdateSuche 0") << U << E + "UpdateSuche" << "0" << "UpdateSuche" << QVariant(false);
        QTest::newRow("lastOpenMax nicht begrenzt") << U << E + "lastOpenMax" << "40" << "lastOpenMax" << QVariant(40);
        QTest::newRow("positionWeiterZurueck") << U << E + "positionWeiterZurueck" << "4" << "positionWeiterZurueck" << QVariant(4);
        QTest::newRow("showAnwenderDialog false") << U << E + "showAnwenderDialog" << "false" << "showAnwenderDialog" << QVariant(false);
        QTest::newRow("eigenes styleSheet") << U << E + "styleSheet" << "QLabel {color: red}" << "styleSheet" << QVariant("QLabel {color: red}");
        // "a;;;;b" splits at ";;" into "a", an empty part and "b". The empty part is dropped, and
        // mitglied() joins the rest to "a|b".
        QTest::newRow("Liste an ;; geteilt, leere Teile fallen weg")
            << U << E + "lastOpenList" << "a;;;;b" << "lastOpenList" << QVariant("a|b");
        QTest::newRow("einfaches ; teilt nicht") << U << E + "lastOpenList" << "a;b" << "lastOpenList" << QVariant("a;b");

        QTest::newRow("Projektordner mit ~") << U << E + "WProjektenDir" << "~/Projekte" << "WProjektenDir" << QVariant("<HOME>/Projekte");
        QTest::newRow("jede ~ ersetzt") << U << E + "WProjektenDir" << "~/a~b" << "WProjektenDir" << QVariant("<HOME>/a<HOME>b");
        QTest::newRow("relativer Projektordner") << U << E + "WProjektenDir" << "Projekte" << "WProjektenDir" << QVariant("<PFAD>Projekte");
        QTest::newRow("absoluter Ordner bleibt") << S << E + "RIniDir" << "/srv/zefrol/ini" << "RIniDir" << QVariant("/srv/zefrol/ini");
        QTest::newRow("relativer Ordner") << S << E + "RImagesDir" << "bilder" << "RImagesDir" << QVariant("<PFAD>bilder");
        // An empty text is treated as a relative folder: nothing is added to the programme folder,
        // so its closing "/" remains. The default hilfe5 applies only if the key is missing.
        QTest::newRow("leerer Ordner ist Programmordner") << S << E + "RHilfeDir5" << "" << "RHilfeDir5" << QVariant("<PFAD>");
        QTest::newRow("Datenbankordner mit ~") << S << E + "WDBDir" << "~/db" << "WDBDir" << QVariant("<HOME>/db");
        QTest::newRow("INI-Schreibordner bestimmt Firmendatei") << S << E + "WIniDir" << "/srv/ini" << "anwenderDatei" << QVariant("/srv/ini/anwender.ini");
        QTest::newRow("Ausdruckordner als ReportImages") << S << E + "WAusdruckDir" << "/srv/aus" << "ReportImages" << QVariant("<PFAD>ausdruck|/srv/aus");
        // The "/" is added without a look at the end of the stored text, hence the double one
        // here. The next row stores the path without it and gets a plain "/opt/zefrol/ini".
        QTest::newRow("Pfad bekommt immer /") << S << "Pfad" << "/opt/zefrol/" << "Pfad" << QVariant("/opt/zefrol//");
        QTest::newRow("Ordner relativ zum gespeicherten Pfad") << S << "Pfad" << "/opt/zefrol" << "RIniDir" << QVariant("/opt/zefrol/ini");
        QTest::newRow("Uebersetzung relativ") << S << E + "Translator1" << "lang/qt.qm" << "Translator1" << QVariant("<PFAD>lang/qt.qm");
        // Translations follow other rules than folders. "~" is not replaced, so "~/qt.qm" does not
        // begin with "/" and counts as relative to the programme folder.
        QTest::newRow("Uebersetzung ohne ~-Ersetzung") << S << E + "Translator1" << "~/qt.qm" << "Translator1" << QVariant("<PFAD>~/qt.qm");
        QTest::newRow("Uebersetzung absolut") << S << E + "Translator2" << "/usr/share/z.qm" << "Translator2" << QVariant("/usr/share/z.qm");
        // The second difference from the folders: an empty translation stays empty and does not
        // turn into the programme folder.
        QTest::newRow("Uebersetzung leer bleibt leer") << S << E + "Translator2" << "" << "Translator2" << QVariant("");

        // Benutzeroptionen fallen auf die Installation zurueck, Installationsordner
        // kommen nur aus dem Systembereich.
        QTest::newRow("Projektordner nur im Systembereich") << S << E + "WProjektenDir" << "/srv/projekte" << "WProjektenDir" << QVariant("/srv/projekte");
        // 0 was chosen to differ from the default 1; otherwise the row would pass without the
        // fallback to the system area.
        QTest::newRow("Option nur im Systembereich") << S << E + "BildNavigator" << "0" << "BildNavigator" << QVariant(0);
        QTest::newRow("RIniDir im Benutzerbereich zaehlt nicht") << U << E + "RIniDir" << "/home/x/ini" << "RIniDir" << QVariant("<PFAD>ini");
        QTest::newRow("Pfad im Benutzerbereich zaehlt nicht") << U << "Pfad" << "/tmp/x" << "Pfad" << QVariant("<PFAD>");
    }

    void einstellungen()
    {
        QFETCH(int, bereich);
        QFETCH(QString, schluessel);
        QFETCH(QString, gespeichert);
        QFETCH(QString, name);
        QFETCH(QVariant, erwartet);

        // The value must be stored before loading, since Global reads the store only in
        // ladeEinstellungen().
        speichere(QSettings::Scope(bereich), schluessel, gespeichert);
        g->ladeEinstellungen();

        // Only texts carry placeholders, which depend on the machine. With the home folder
        // /home/u, "<HOME>/a<HOME>b" becomes "/home/u/a/home/ub". Numbers and switches are
        // compared as they stand in the table.
        if (erwartet.type() == QVariant::String) {
            QString text = erwartet.toString();
            text.replace("<PFAD>", programmOrdner);
            text.replace("<HOME>", QDir::homePath());
            erwartet = text;
        }
        QCOMPARE(mitglied(*g, name), erwartet);
    }

    void benutzerVorSystem()
    {
        // Both areas hold a different folder, so the result shows which of them won.
        speichere(QSettings::SystemScope, "Einstellungen/WProjektenDir", "/srv/alle");
        speichere(QSettings::UserScope, "Einstellungen/WProjektenDir", "/home/ich/projekte");
        g->ladeEinstellungen();
        QCOMPARE(g->WProjektenDir, QString("/home/ich/projekte"));
    }

    void stil_data()
    {
        QTest::addColumn<int>("anwenden");   // 0 keine Oberflaeche, 1 Stil vorhanden, 2 fehlt
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("ohne Oberflaeche nur gemerkt") << 0 << "Fusion" << "Fusion";
        QTest::newRow("Stil vorhanden") << 1 << "Fusion" << "Fusion";
        QTest::newRow("Stil fehlt: Mitglied bleibt leer") << 2 << "Gibtsnicht" << "";
        QTest::newRow("leer: nichts angewendet") << 1 << "" << "";
    }

    void stil()
    {
        QFETCH(int, anwenden);
        QFETCH(QString, gespeichert);
        QFETCH(QString, erwartet);

        // With 0 the hook stays null, as cleanup() left it; this is the case of a programme
        // without a user interface.
        if (anwenden == 1)
            Global::stilAnwenden = stilGibtEs;
        else if (anwenden == 2)
            Global::stilAnwenden = stilGibtEsNicht;
        // Has to be announced before loading. Qt Test also fails the test if the announced line
        // does not appear, so this checks the message as well as hiding it.
        if (anwenden == 2)
            QTest::ignoreMessage(QtDebugMsg, "Style nicht vorhanden");
        speichere(QSettings::UserScope, "Einstellungen/Style", gespeichert);
        g->ladeEinstellungen();

        QCOMPARE(g->Style, erwartet);
        // Shows that the stored name reached the hook unchanged, even when the style is missing
        // and Style stays empty.
        QCOMPARE(stilGefragt, anwenden == 0 ? QString() : gespeichert);
    }

    // Ein Projekt hinzufuegen und den Eintrag pruefen, der in Liste und
    // Speicher steht.
    void zuletztGeoeffnet_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("eintrag");

        const QString d = "/home/ofenbau/daten";
        // Two cuts at once: the project folder with its separator goes at the front, ".zef" at the
        // end. Outside the project folder only the ending is cut.
        QTest::newRow("im Projektordner relativ") << d << d + "/Kunde/Ofen.zef" << "Kunde/Ofen";
        QTest::newRow("ausserhalb voller Pfad") << d << "/srv/andere/Ofen.zef" << "/srv/andere/Ofen";
        // "/home/ofenbau/daten" is also the beginning of "/home/ofenbau/daten2". A comparison of
        // the bare texts would leave "2/a", so the match must end at a separator.
        QTest::newRow("Nachbarordner daten2 ist nicht innen") << d << "/home/ofenbau/daten2/a.zef" << "/home/ofenbau/daten2/a";
        QTest::newRow("Ordner mit / am Ende") << d + "/" << d + "/a.zef" << "a";
        QTest::newRow("doppelter Trenner") << d << d + "//a.zef" << "a";
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        // Left out on Windows and macOS, whose file systems usually ignore case.
        QTest::newRow("andere Schreibung ist anderer Ordner") << d << "/home/ofenbau/Daten/a.zef" << "/home/ofenbau/Daten/a";
#endif
        QTest::newRow(".ZEF bleibt") << d << d + "/a.ZEF" << "a.ZEF";
        QTest::newRow("Schnellauswahl behaelt Endung") << d << d + "/s.zsa" << "s.zsa";
        QTest::newRow("ohne Projektordner") << "" << "/srv/a.zef" << "/srv/a";
    }

    void zuletztGeoeffnet()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, datei);
        QFETCH(QString, eintrag);

        g->WProjektenDir = ordner;
        g->addToRecentFiles(datei);

        // List and store hold the separators of the platform, so on Windows the expected text is
        // "Kunde\Ofen".
        eintrag = QDir::toNativeSeparators(eintrag);
        QCOMPARE(g->lastOpenList, QStringList({eintrag}));
        QCOMPARE(speicher(QSettings::UserScope).value("Einstellungen/lastOpenList").toString(), eintrag);
    }

    void zuletztGeoeffnetListe()
    {
        // Loading sets lastOpenMax to 6 from the empty store; the project folder is set afterwards
        // because loading would overwrite it.
        g->ladeEinstellungen();
        g->WProjektenDir = "/d";
        for (const char *n : {"a", "b", "c", "d", "e", "f"})
            g->addToRecentFiles(QString("/d/%1.zef").arg(n));
        QCOMPARE(g->lastOpenList, QStringList({"f", "e", "d", "c", "b", "a"}));

        // Schon vorhanden: an die Spitze, kein Doppel.
        g->addToRecentFiles("/d/c.zef");
        // The old place of "c" is removed before it goes to the front, so the length stays 6 and
        // nothing falls out.
        QCOMPARE(g->lastOpenList, QStringList({"c", "f", "e", "d", "b", "a"}));

        // Voll (lastOpenMax 6): der aelteste faellt heraus.
        g->addToRecentFiles("/d/g.zef");
        QCOMPARE(g->lastOpenList, QStringList({"g", "c", "f", "e", "d", "b"}));
        QCOMPARE(speicher(QSettings::UserScope).value("Einstellungen/lastOpenList").toString(),
                 QString("g;;c;;f;;e;;d;;b"));

        // Ein neues Einstellungsobjekt liest dieselbe Liste.
        Global *zweiter = neuesGlobal();
        zweiter->ladeEinstellungen();
        QCOMPARE(zweiter->lastOpenList, g->lastOpenList);
        entsorge(zweiter);

        // Eine laengere Liste (beim Start nicht begrenzt) verliert je Aufruf
        // nur den letzten Eintrag.
        g->lastOpenList = QStringList({"1", "2", "3", "4", "5", "6", "7", "8"});
        g->addToRecentFiles("/d/neu.zef");
        // Eight entries and a new one make nine; one is dropped from the end, which leaves eight,
        // still above the limit of 6.
        QCOMPARE(g->lastOpenList, QStringList({"neu", "1", "2", "3", "4", "5", "6", "7"}));
        g->addToRecentFiles("/d/3.zef");
        // "3" was already in the list, so taking it out and putting it in front keeps eight, and
        // dropping the last leaves seven. An overlong list thus shrinks only when a known project
        // is opened again.
        QCOMPARE(g->lastOpenList, QStringList({"3", "neu", "1", "2", "4", "5", "6"}));
    }

    void zuletztGeoeffnetAus()
    {
        g->lastOpenMax = 0;
        g->lastOpenList = QStringList({"a"});
        g->addToRecentFiles("/d/b.zef");
        QCOMPARE(g->lastOpenList, QStringList({"a"}));
        // With a limit of 0 the call does nothing at all: the existing list is not shortened and
        // nothing is stored.
        QVERIFY(!speicher(QSettings::UserScope).contains("Einstellungen/lastOpenList"));
    }

    void ausgabeBasisName_data()
    {
        QTest::addColumn<QString>("projektDatei");
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("nur letzte Endung weg") << "/p/Ofen.alt.zef" << "" << "/p/Ofen.alt";
        QTest::newRow("Projektdatei vor Bezeichnung") << "/p/Ofen.zef" << "Haus" << "/p/Ofen";
        QTest::newRow("Bezeichnung bereinigt, Umlaute bleiben") << "" << "Haus Süd / Nord" << "/home/ofenbau/daten/HausSüdNord";
        // Letters, digits and "_" stay, everything else drops out without a replacement: blanks,
        // brackets, dots, slash and colon. What is left of "../x:y" is "xy", so no part of the
        // text acts as a path.
        QTest::newRow("Ziffern und _ bleiben, Punkte nicht") << "" << "Ofen_1 (neu) ../x:y" << "/home/ofenbau/daten/Ofen_1neuxy";
        QTest::newRow("ohne Bezeichnung") << "" << "" << "/home/ofenbau/daten/unbenannt";
        // Nothing remains after the clean-up, and the result is the same as for an empty
        // description.
        QTest::newRow("nur Sonderzeichen") << "" << "../ -" << "/home/ofenbau/daten/unbenannt";
    }

    void ausgabeBasisName()
    {
        QFETCH(QString, projektDatei);
        QFETCH(QString, bezeichnung);
        QFETCH(QString, erwartet);

        g->WProjektenDir = "/home/ofenbau/daten";
        g->projektDatei = projektDatei;
        QCOMPARE(g->ausgabeBasisName(bezeichnung), erwartet);
        if (bezeichnung.isEmpty())
            QCOMPARE(g->ausgabeBasisName(), erwartet);
    }

    void anwenderLesen()
    {
        // The marker separates the two outcomes checked below: a key missing from the file empties
        // its text, a missing file leaves the marker in place.
        setzeAnwender("alt");
        g->anwenderDatei = testDaten("global_anwender.ini");
        g->leseAnwender();

        // Windows-1252: 0xFC ist ü, 0xF6 ist ö.
        QCOMPARE(anwender::Anwender1, QString("Ofenbau Müller"));
        QCOMPARE(anwender::Anwender2, QString("Kachelöfen und Kamine"));
        QCOMPARE(anwender::Strasse, QString("Hauptstr. 2"));   // spaetere Zeile gilt
        // Only the first "=" separates key and value; any further one belongs to the value.
        QCOMPARE(anwender::Email, QString("info=ofen@example.de"));
        // "Tel = 123" hat den Schluessel "Tel " und fuellt "Tel" nicht;
        // die fehlenden Schluessel leeren ihre Texte.
        QCOMPARE(anwender::Tel, QString());
        QCOMPARE(anwender::PLZOrt, QString());
        QCOMPARE(anwender::Fax, QString());
        QCOMPARE(anwender::Mobil, QString());

        // Fehlt die Datei, bleibt alles, wie es ist.
        setzeAnwender("alt");
        g->anwenderDatei = umgebung->pfad("fehlt/anwender.ini");
        g->leseAnwender();
        QCOMPARE(anwender::Tel, QString("alt"));
        QCOMPARE(anwender::Anwender1, QString("alt"));
    }

    void ladenLiestFirmendaten()
    {
        QTemporaryDir ini;
        QVERIFY(QFile::copy(testDaten("global_anwender.ini"), ini.path() + "/anwender.ini"));
        speichere(QSettings::SystemScope, "Einstellungen/WIniDir", ini.path());
        g->ladeEinstellungen();
        QCOMPARE(g->anwenderDatei, ini.path() + "/anwender.ini");
        // There is no call of leseAnwender() here: ladeEinstellungen() reads the company file
        // itself, once WIniDir has given its path.
        QCOMPARE(anwender::Strasse, QString("Hauptstr. 2"));
    }

    void anwenderSchreibenLesen()
    {
        QTemporaryDir ordner;
        g->anwenderDatei = ordner.path() + "/anwender.ini";
        anwender::Anwender1 = "Ofenbau Müller";
        anwender::Anwender2 = "GmbH & Co. KG";
        anwender::Strasse = "Hauptstr. 2";
        anwender::PLZOrt = "12345 Ofenstadt";
        anwender::Tel = "0123 45";
        anwender::Fax = "";
        anwender::Mobil = "Zeile1\nTel=999";   // ein Umbruch darf keine neue Zeile erzeugen
        anwender::Email = "a=b@example.de";
        QVERIFY(g->speichereAnwender());

        QFile f(g->anwenderDatei);
        // Opened without QIODevice::Text, so that the comparison sees the line ends as they are on
        // disk, on Windows too.
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Neun Zeilen laut Dateiformat, Windows-1252 (ü = 0xFC), Zeilenende "\n".
        const QByteArray erwartet = "[Anwender]\n"
                                    "Anwender1=Ofenbau M\xfcller\n"
                                    "Anwender2=GmbH & Co. KG\n"
                                    "Strasse=Hauptstr. 2\n"
                                    "PLZOrt=12345 Ofenstadt\n"
                                    "Tel=0123 45\n"
                                    "Fax=\n"
                                    "Mobil=Zeile1 Tel=999\n"
                                    "Email=a=b@example.de\n";
        QCOMPARE(f.readAll(), erwartet);
        f.close();

        // Overwrites the texts just saved, so that the values below can only come from the file.
        setzeAnwender("alt");
        g->leseAnwender();
        QCOMPARE(anwender::Anwender1, QString("Ofenbau Müller"));
        QCOMPARE(anwender::Anwender2, QString("GmbH & Co. KG"));
        QCOMPARE(anwender::PLZOrt, QString("12345 Ofenstadt"));
        QCOMPARE(anwender::Tel, QString("0123 45"));
        // The line "Fax=" has a key without a value and must replace the marker by an empty text.
        QCOMPARE(anwender::Fax, QString());
        // The line break was written as a blank and does not come back on reading.
        QCOMPARE(anwender::Mobil, QString("Zeile1 Tel=999"));
        QCOMPARE(anwender::Email, QString("a=b@example.de"));
        QVERIFY(meldungen.isEmpty());
    }

    void anwenderSchreibfehler()
    {
        Meldung::setzeAnzeige(fangeMeldung);
        // The folder does not exist and speichereAnwender() does not create it, so opening the
        // file fails. Creating folders is the task of benutzerOrdnerAnlegen().
        g->anwenderDatei = umgebung->pfad("gibtsnicht/anwender.ini");
        anwender::Tel = "123";
        QVERIFY(!g->speichereAnwender());
        QVERIFY(!QFile::exists(g->anwenderDatei));
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].art, Meldung::Kritisch);
        QCOMPARE(meldungen[0].titel, QString("Fehler"));
        QCOMPARE(meldungen[0].text, QString("Datei %1 konnte nicht geöffnet werden!").arg(g->anwenderDatei));
    }

    // Erster Start ohne gespeicherte Ordner: die eigenen Ordner entstehen
    // erst mit benutzerOrdnerAnlegen (nicht beim Laden), der INI-Ordner
    // bekommt einmal die Listen der Installation; Firmendaten der
    // Installation werden gelesen, gespeichert wird beim Benutzer.
    void benutzerOrdnerErsterStart()
    {
        g->ladeEinstellungen();
        QTemporaryDir installation;
        QVERIFY(QFile::copy(programmDaten("ini/bearbeiter.ini"), installation.path() + "/bearbeiter.ini"));
        QVERIFY(QFile::copy(testDaten("global_anwender.ini"), installation.path() + "/anwender.ini"));
        // Set after loading, which would otherwise put the ini folder of the programme here.
        g->RIniDir = installation.path();
        // Loading has only worked out the paths; none of the four folders may exist yet.
        for (const QString &o : {g->WIniDir, g->WAusdruckDir, g->WDBDir, g->WProjektenDir})
            QVERIFY2(!QFileInfo::exists(o), qPrintable(o));

        setzeAnwender(QString());
        // WIniDir does not exist yet, so the texts can only come from the file in RIniDir.
        g->leseAnwender();
        QCOMPARE(anwender::Anwender1, QString("Ofenbau Müller"));

        QStringList fehlt;
        QVERIFY(g->benutzerOrdnerAnlegen(&fehlt));
        QVERIFY(fehlt.isEmpty());
        for (const QString &o : {g->WIniDir, g->WAusdruckDir, g->WDBDir, g->WProjektenDir})
            QVERIFY2(QFileInfo(o).isDir(), qPrintable(o));
        QFile liste(g->WIniDir + "/bearbeiter.ini");
        QVERIFY(liste.open(QIODevice::ReadOnly));
        // The beginning of the supplied list shows that its content was copied and not just an
        // empty file created.
        QVERIFY(liste.readAll().startsWith("Markus Wagner"));
        liste.close();
        QVERIFY(!QFile::exists(g->WIniDir + "/anwender.ini"));   // nur gelesen, nicht kopiert

        // Danach gehoeren die Listen dem Benutzer: ein zweiter Start kopiert nichts
        QVERIFY(liste.open(QIODevice::WriteOnly | QIODevice::Truncate));
        liste.write("Eigene Liste\n");
        liste.close();
        // Folders that already exist count as success, and the list of failures may be left out.
        QVERIFY(g->benutzerOrdnerAnlegen());
        QVERIFY(liste.open(QIODevice::ReadOnly));
        QCOMPARE(liste.readAll(), QByteArray("Eigene Liste\n"));
        liste.close();

        anwender::Tel = "0761 1";
        QVERIFY(g->speichereAnwender());
        QVERIFY(QFile::exists(g->WIniDir + "/anwender.ini"));
        QFile installiert(installation.path() + "/anwender.ini");
        QVERIFY(installiert.open(QIODevice::ReadOnly));
        // Reading fell back to the installation, but saving went to WIniDir; the new number must
        // not turn up in the installed file.
        QVERIFY(!installiert.readAll().contains("0761 1"));

        // Ein Ordner, der nicht angelegt werden kann, wird genannt
        QFile datei(umgebung->pfad("keinordner"));
        // An ordinary file now stands where the parent folder would have to be. Creating a folder
        // below it fails whatever rights the user has, which a write-protected folder would not
        // ensure.
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        g->WAusdruckDir = umgebung->pfad("keinordner/ausdruck");
        fehlt.clear();
        QVERIFY(!g->benutzerOrdnerAnlegen(&fehlt));
        // Only the failed folder is listed, in the platform's notation; the other three exist from
        // the first call.
        QCOMPARE(fehlt, QStringList{QDir::toNativeSeparators(g->WAusdruckDir)});
    }

    void anwenderLeer()
    {
        QVERIFY(anwenderDatenLeer());
        anwender::Anwender1 = "Ofenbau";   // zaehlt nicht
        // A name in Anwender1 alone still leaves the data empty, while a single fax number is
        // enough to count as filled in.
        QVERIFY(anwenderDatenLeer());
        anwender::Fax = "0123";
        QVERIFY(!anwenderDatenLeer());
    }
};

// Starts with a QCoreApplication only, so the tests need no display; styles are therefore checked
// through the hook and not on a real interface.
QTEST_GUILESS_MAIN(TestGlobal)
#include "tst_global.moc"
