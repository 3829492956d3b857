/*
 * Fills and keeps the program-wide state: options, folders, company data, the list of recent
 * projects and errors collected during start. The constructor sets defaults, which
 * ladeEinstellungen then uses as fallbacks when it reads the user and system settings. The folders
 * it resolves there are what the later methods build their paths from, so it has to run before
 * them. Changes to the recent list go straight back to the user settings, while the company data
 * lives in a text file of its own. The free functions at the end go through the pointer global and
 * also cope with it being null.
 */
#include "kern/global.h"

#include "kern/meldung.h"
#include "kern/mouseeventfilter.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

// Stays null until a Global object is assigned from outside; katalogPfad and leseKatalogDatei
// check for that before they use it.
Global *global = nullptr;

// Optional hook that tries out a style by name and reports whether that worked. It has to be set
// before ladeEinstellungen runs, because the stored style is only tested there.
bool (*Global::stilAnwenden)(const QString &name) = nullptr;

namespace anwender {
// Company data shared as plain variables: leseAnwender fills them, speichereAnwender writes them
// out, and anwenderDatenLeer looks at all but the first.
QString Anwender1;
QString Anwender2;
QString Strasse;
QString PLZOrt;
QString Tel;
QString Fax;
QString Mobil;
QString Email;
}

namespace {

// These two names decide where QSettings stores its values. With other names the program would no
// longer find settings that are already saved.
const char *const organisation = "Mirva";
const char *const anwendung = "zefrol";
const char *const gruppe = "Einstellungen";

// Dateinamen vergleichen wie das Dateisystem: unter Linux zaehlt die
// Gross-/Kleinschreibung, unter Windows und macOS nicht.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr Qt::CaseSensitivity dateinamenVergleich = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity dateinamenVergleich = Qt::CaseSensitive;
#endif

// QSettings cannot be copied; returning it by value works only because the object is built
// directly in the caller's variable. Keep the single return expression and do not introduce a
// named local here.
QSettings benutzerEinstellungen()
{
    // Benutzerbereich; fehlt ein Schluessel, gilt der Wert der Installation.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, anwendung);
}

int leseInt(const QSettings &s, const QString &schluessel, int vorgabe)
{
    return s.value(schluessel, vorgabe).toInt();   // unlesbarer Text: 0
}

double leseDouble(const QSettings &s, const QString &schluessel, double vorgabe)
{
    return s.value(schluessel, vorgabe).toDouble();   // unlesbarer Text: 0
}

// Gespeichert wird "true"/"false"; ein Text, der weder das noch eine Zahl
// ist, liest sich als false (QVariant::toBool hielte ihn fuer true).
bool leseBool(const QSettings &s, const QString &schluessel, bool vorgabe)
{
    // If the key is missing, the default comes back as a real Bool and the next check returns it
    // at once. Values from a text-based store arrive as strings and take the path below.
    const QVariant v = s.value(schluessel, vorgabe);
    if (v.type() == QVariant::Bool)
        return v.toBool();
    const QString t = v.toString().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Numbers count as true unless they are 0: "1" and "2" give true, "0" gives false. Text such
    // as "ja" converts to 0 and so gives false too.
    return t.toInt() != 0;
}

QString leseText(const QSettings &s, const QString &schluessel, const QString &vorgabe)
{
    return s.value(schluessel, vorgabe).toString();
}

// Eine Zeile der Firmendatei: Zeilenumbrueche im Wert wuerden eine
// weitere Schluesselzeile erzeugen, daher werden sie zu Leerzeichen.
QString anwenderZeile(const char *schluessel, QString wert)
{
    // The pair has to go first, so that a Windows line end becomes one space. Replacing "\r" and
    // "\n" singly from the start would turn "a\r\nb" into "a", two spaces, "b".
    wert.replace(QLatin1String("\r\n"), QLatin1String(" "));
    wert.replace(QLatin1Char('\r'), QLatin1Char(' '));
    wert.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both arguments are passed in one arg call, so a "%1" or "%2" typed into the company data
    // stays as it is. Chained calls would replace it.
    return QStringLiteral("%1=%2\n").arg(QLatin1String(schluessel), wert);
}

} // namespace

// The folder names set here are relative and not yet usable as paths. ladeEinstellungen passes
// them on as defaults and turns them into full paths with its folder rule.
Global::Global()
    : programmName(QStringLiteral("zefrol"))
    , version(QStringLiteral("5.59"))
    , RAusdruckVorlagenDir(QStringLiteral("ausdruck"))
    , WAusdruckDir(QStringLiteral("ausdruck"))
    , RIniDir(QStringLiteral("ini"))
    , WIniDir(QStringLiteral("ini"))
    , RImagesDir(QStringLiteral("images4"))
    , WProjektenDir(QStringLiteral("daten"))
    , RHilfeDir5(QStringLiteral("hilfe5"))
    , Translator1(QStringLiteral("qt_de.qm"))
    , Translator2(QStringLiteral("zefrol_de4.qm"))
    , startFehler(false)
    , StandartGeoHoehe(325.0)
    , anwenderDatei(QStringLiteral("anwender.ini"))
    , trelkonStart(false)
    , entwicklerModus(false)
    , schnellauswahl(false)
    , UseNativeOpenDialog1(true)
    , UpdateSuche(true)
    , SignatureHeight(0)
    , showAnwenderDialog(false)
    , styleSheet(standardStyleSheet())
    , positionWeiterZurueck(0)
    , mausFilter(nullptr)
    , BildNavigator(1)
    , StandardAusdruck(0)
    , AusdrucksBetrachter(0)
    , Zuege2D(false)
    , Zuege3D(true)
    , lastOpenMax(6)
    , fortschrittGesamt(0)
    , fortschrittSchritt(0)
    , WENurTypBezSuche(true)
    , vorlageDetail(QStringLiteral("detailAusdruckVorlage5.xml"))
    , vorlageKurz(QStringLiteral("kurzAusdruckVorlage5.xml"))
    , vorlageFst(QStringLiteral("fstAusdruckVorlage5.xml"))
    , vorlageVlb(QStringLiteral("vlbAusdruckVorlage5.xml"))
    , vorlageAbw(QStringLiteral("abwAusdruckVorlage.xml"))
    , ausgabeDetail(QStringLiteral("detailAusdruck.html"))
    , ausgabeKurz(QStringLiteral("kurzAusdruck.html"))
    , ausgabeFstKurz(QStringLiteral("fstAusdruckKurz.html"))
    , ausgabeFstDetail(QStringLiteral("fstAusdruckDetail.html"))
    , ausgabeVlb(QStringLiteral("vlbAusdruck.html"))
    , ausgabeAbw(QStringLiteral("abwAusdruck.html"))
{
    // Alle Zugriffe des Programms auf den Einstellungsspeicher laufen unter
    // diesen beiden Namen.
    QCoreApplication::setOrganizationName(QLatin1String(organisation));
    // QStandardPaths builds the user's data folder from the organisation and application names, so
    // both must be set before ladeEinstellungen asks for that folder.
    QCoreApplication::setApplicationName(QLatin1String(anwendung));

    // Der eine Wischfilter lebt so lange wie der Prozess.
    mausFilter = new mouseEventFilter(nullptr);
}

// The order of steps matters: Pfad first, then the folders that are resolved against it, then
// anwenderDatei, which lies in WIniDir, and the company data last.
void Global::ladeEinstellungen()
{
    const QString home = QDir::homePath();

    // Benutzerbereich (mit Rueckfall auf die Installation) fuer die Optionen,
    // Systembereich allein fuer die Ordner der Installation.
    QSettings benutzer = benutzerEinstellungen();
    QSettings system(QSettings::NativeFormat, QSettings::SystemScope, organisation, anwendung);

    // "~" steht fuer den Heimatordner, sonst ist ein relativer Ordner (auch
    // ein leerer) relativ zum Programmordner.
    auto ordnerRegel = [&](const QString &wert) {
        // With Pfad "/opt/zefrol/", the value "ini" becomes "/opt/zefrol/ini", an empty value
        // becomes "/opt/zefrol/", and "/srv/ini" stays unchanged. Pfad is read when the lambda is
        // called, not when it is defined, so no call may come before Pfad is set.
        QString ordner = wert;
        if (ordner.startsWith(QLatin1Char('~')))
            ordner.replace(QLatin1Char('~'), home);
        else if (QDir::isRelativePath(ordner))
            ordner.prepend(Pfad);
        return ordner;
    };
    // Uebersetzungsdateien: relativ zum Programmordner, ohne "~"; leer heisst
    // "keine Uebersetzung" und bleibt leer.
    auto uebersetzungRegel = [&](const QString &wert) {
        if (!wert.isEmpty() && QDir::isRelativePath(wert))
            return Pfad + wert;
        return wert;
    };

    benutzer.beginGroup(gruppe);

    BildNavigator = leseInt(benutzer, "BildNavigator", 1);
    // Only the upper end is limited: a stored 3 becomes 1.
    if (BildNavigator > 1)
        BildNavigator = 1;
    StandardAusdruck = leseInt(benutzer, "StandardAusdruck", 0);
    if (StandardAusdruck < 0)
        StandardAusdruck = 0;
    AusdrucksBetrachter = leseInt(benutzer, "AusdrucksBetrachter", 0);
    if (AusdrucksBetrachter < 0)
        AusdrucksBetrachter = 0;
    StandartGeoHoehe = leseDouble(benutzer, "StandartGeoHoehe", 325.0);   // m ueber NN
    Zuege2D = leseBool(benutzer, "Zuege2D", false);
    Zuege3D = leseBool(benutzer, "Zuege3D", true);
    UpdateSuche = leseBool(benutzer, "UpdateSuche", true);
    UpdateServer = leseText(benutzer, "UpdateServer", QString()).trimmed();
    SupportProgramm = leseText(benutzer, "SupportProgramm", QString()).trimmed();
    UseNativeOpenDialog1 = leseBool(benutzer, "UseNativeOpenDialog1", true);
    WENurTypBezSuche = leseBool(benutzer, "WENurTypBezSuche", true);

    // Programmordner: ausserhalb der Gruppe; der "/" wird immer angehaengt.
    Pfad = leseText(system, "Pfad", QString());
    // Without an entry by the installation, the folder of the running executable serves as the
    // program folder.
    if (Pfad.isEmpty())
        Pfad = QCoreApplication::applicationDirPath();
    // The folder rules simply put Pfad in front of a relative name, so it has to end with a
    // separator. If the stored value already has one, the doubled "/" does no harm in a path.
    Pfad += QLatin1Char('/');

    // Opened only now because "Pfad" lies outside the group. Keys read from system after this
    // point are looked up under the group name.
    system.beginGroup(gruppe);

    // Schreibbare Ordner: ein gespeicherter Wert gilt wie bisher (Ordner-
    // regel); ohne ihn die eigenen Ordner des Benutzers, denn der Ordner des
    // Programms ist nach der Installation fuer alle da und schreibgeschuetzt.
    // Angelegt werden sie beim ersten Start (benutzerOrdnerAnlegen).
    const QString benutzerDaten = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString benutzerDokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto schreibOrdner = [&](const QSettings &s, const char *schluessel, const QString &basis,
                             const QString &unterordner, const QString &programmVorgabe) {
        // A stored value wins, even an empty one, which then means the program folder. The
        // program's default is used only if the system names no user folder; otherwise the result
        // is the user folder plus the subfolder, without the folder rule.
        if (s.contains(QLatin1String(schluessel)) || basis.isEmpty())
            return ordnerRegel(leseText(s, schluessel, programmVorgabe));
        return basis + QLatin1Char('/') + unterordner;
    };

    RAusdruckVorlagenDir = ordnerRegel(leseText(system, "RAusdruckVorlagenDir", RAusdruckVorlagenDir));
    WAusdruckDir = schreibOrdner(system, "WAusdruckDir", benutzerDaten, QStringLiteral("ausdruck"), WAusdruckDir);
    // Vorlagen und Ausdrucke nennen ihre Bilder "ReportImages:name.png".
    QDir::setSearchPaths(QStringLiteral("ReportImages"), {RAusdruckVorlagenDir, WAusdruckDir});
    RDBDir = ordnerRegel(leseText(system, "RDBDir", RDBDir));
    WDBDir = schreibOrdner(system, "WDBDir", benutzerDaten, QStringLiteral("db"), WDBDir);
    RIniDir = ordnerRegel(leseText(system, "RIniDir", RIniDir));
    WIniDir = schreibOrdner(system, "WIniDir", benutzerDaten, QStringLiteral("ini"), WIniDir);
    // Replaces the bare file name from the constructor and therefore has to follow the line that
    // settles WIniDir.
    anwenderDatei = WIniDir + QStringLiteral("/anwender.ini");
    RImagesDir = ordnerRegel(leseText(system, "RImagesDir", RImagesDir));
    RHilfeDir5 = ordnerRegel(leseText(system, "RHilfeDir5", RHilfeDir5));
    // Unlike the other writable folders, this one is read from the user settings, so each user can
    // have a different project folder. Without an entry it is "Zefrol" in the user's documents.
    WProjektenDir = schreibOrdner(benutzer, "WProjektenDir", benutzerDokumente, QStringLiteral("Zefrol"), WProjektenDir);
    Translator1 = uebersetzungRegel(leseText(system, "Translator1", Translator1));
    Translator2 = uebersetzungRegel(leseText(system, "Translator2", Translator2));

    Font = leseText(benutzer, "Font", QString());

    const QString stil = leseText(benutzer, "Style", QString());
    if (!stil.isEmpty()) {
        // Without a hook the name is accepted untested. If the hook rejects it, Style keeps its
        // previous value and loading goes on.
        if (!stilAnwenden || stilAnwenden(stil))
            Style = stil;
        else
            qDebug() << "Style nicht vorhanden";
    }

    SignatureFile = leseText(benutzer, "SignatureFile", QString());
    SignatureHeight = leseInt(benutzer, "SignatureHeight", 0);   // Pixel
    lastOpenMax = leseInt(benutzer, "lastOpenMax", 6);

    const QString liste = leseText(benutzer, "lastOpenList", QString());
    // The separator must match the join in addToRecentFiles and projektOrdnerSetzen. It is two
    // characters long, so a single ";" in a file name does not split an entry.
    if (!liste.isEmpty())
        lastOpenList = liste.split(QStringLiteral(";;"), Qt::SkipEmptyParts, Qt::CaseSensitive);

    // Die Firmendaten werden nur beim ersten Start von selbst abgefragt.
    showAnwenderDialog = leseBool(benutzer, "showAnwenderDialog", true);
    // Written after the value was read: this start still sees true if nothing was stored, the next
    // one sees false.
    benutzer.setValue("showAnwenderDialog", false);

    styleSheet = leseText(benutzer, "styleSheet", standardStyleSheet());
    positionWeiterZurueck = leseInt(benutzer, "positionWeiterZurueck", 0);

    system.endGroup();
    benutzer.endGroup();
    benutzer.sync();

    // Needs anwenderDatei and RIniDir in their final form, so it stays at the end.
    leseAnwender();
}

// Puts a project at the head of the recent list and saves the list at once. Entries are kept
// short: with the project folder "/x/daten", the file "/x/daten/haus.zef" is stored as "haus".
// Whoever opens an entry must add the folder and the ending again. A limit of 0 or less turns the
// list off and leaves it untouched.
void Global::addToRecentFiles(QString path)
{
    if (lastOpenMax <= 0)
        return;

    // Path and folder both get the platform's separators; otherwise "C:/daten" and "C:\daten"
    // would not match in the comparison below.
    path = QDir::toNativeSeparators(path);
    QString ordner = QDir::toNativeSeparators(WProjektenDir);
    auto istTrenner = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
    // Cuts separators at the end so that the character after the folder name can be tested as the
    // boundary. A folder that is only "/" becomes empty, and the path then stays absolute.
    while (!ordner.isEmpty() && istTrenner(ordner.back()))
        ordner.chop(1);

    // Liegt das Projekt im Projektordner, wird der Eintrag relativ zu ihm.
    // Nur an einer Ordnergrenze: ".../daten2/a.zef" liegt nicht in ".../daten".
    if (!ordner.isEmpty() && path.length() > ordner.length() + 1
        && path.startsWith(ordner, dateinamenVergleich) && istTrenner(path.at(ordner.length()))) {
        // The rest still starts with the separator; several in a row are removed as well, because
        // a leading "/" would make the entry look absolute.
        QString rest = path.mid(ordner.length());
        while (!rest.isEmpty() && istTrenner(rest.front()))
            rest.remove(0, 1);
        if (!rest.isEmpty())
            path = rest;
    }
    if (path.endsWith(QLatin1String(".zef"), Qt::CaseSensitive))
        path.chop(4);

    // An existing entry is removed before the length is checked, so reopening a listed project
    // only moves it to the front. With six entries and a limit of six, only a new project pushes
    // out the last one. The list cannot be empty at removeLast, as the limit is at least 1 here.
    lastOpenList.removeAll(path);
    if (lastOpenList.size() >= lastOpenMax)
        lastOpenList.removeLast();
    lastOpenList.prepend(path);

    QSettings benutzer = benutzerEinstellungen();
    benutzer.beginGroup(gruppe);
    benutzer.setValue("lastOpenList", lastOpenList.join(QStringLiteral(";;")));
    benutzer.endGroup();
    benutzer.sync();
}

// Changes the project folder without letting the recent list point elsewhere. Relative entries are
// bound to the old folder, so they are made absolute first: with "/x/daten" as the old folder,
// "haus" becomes "/x/daten/haus". Only the list is saved here, not the new folder.
void Global::projektOrdnerSetzen(const QString &ordner)
{
    const QString alt = WProjektenDir;
    // Compares cleaned paths, so "/x/daten/" and "/x/daten" count as the same folder. The relative
    // entries then remain correct and nothing needs saving.
    if (QDir::cleanPath(ordner) == QDir::cleanPath(alt)) {
        WProjektenDir = ordner;
        return;
    }
    bool geaendert = false;
    for (QString &eintrag : lastOpenList) {
        if (QDir::isRelativePath(eintrag)) {
            eintrag = QDir::toNativeSeparators(QDir::cleanPath(alt + QLatin1Char('/') + eintrag));
            geaendert = true;
        }
    }
    WProjektenDir = ordner;
    if (!geaendert)
        return;
    QSettings benutzer = benutzerEinstellungen();
    benutzer.beginGroup(gruppe);
    benutzer.setValue("lastOpenList", lastOpenList.join(QStringLiteral(";;")));
    benutzer.endGroup();
    benutzer.sync();
}

QString Global::ausgabeBasisName() const
{
    return ausgabeBasisName(Projekt::instanz()->Bezeichnung);
}

// Returns a full path without an ending, to which callers can append their own. A project that has
// a file gets its output beside that file; otherwise the name comes from the description, and
// failing that it is "unbenannt" in the project folder.
QString Global::ausgabeBasisName(const QString &bezeichnung) const
{
    if (!projektDatei.isEmpty()) {
        const QFileInfo datei(projektDatei);
        // completeBaseName cuts only the last ending: "/x/daten/haus.v2.zef" gives
        // "/x/daten/haus.v2".
        return datei.absolutePath() + QLatin1Char('/') + datei.completeBaseName();
    }
    if (!bezeichnung.isEmpty()) {
        // Nur Buchstaben (auch Umlaute), Ziffern und "_" bleiben im Dateinamen.
        static const QRegularExpression keinWortzeichen(
            QStringLiteral("[^\\w]"), QRegularExpression::UseUnicodePropertiesOption);
        QString name = bezeichnung;
        // "Haus Nr. 5" becomes "HausNr5". Separators disappear too, so a description cannot lead
        // into another folder.
        name.remove(keinWortzeichen);
        // Eine Bezeichnung nur aus Sonderzeichen gaebe einen Namen ohne Stamm.
        if (!name.isEmpty())
            return WProjektenDir + QLatin1Char('/') + name;
    }
    return WProjektenDir + QStringLiteral("/unbenannt");
}

// Creates the writable folders that do not exist yet. One failure does not stop the others: the
// result becomes false and the folder is added to nichtAngelegt, which may be null. Needs the
// paths from ladeEinstellungen.
bool Global::benutzerOrdnerAnlegen(QStringList *nichtAngelegt)
{
    bool ok = true;
    for (const QString &ordner : {WIniDir, WAusdruckDir, WDBDir, WProjektenDir}) {
        if (ordner.isEmpty() || QFileInfo(ordner).isDir())
            continue;
        if (!QDir().mkpath(ordner)) {
            ok = false;
            if (nichtAngelegt)
                nichtAngelegt->append(QDir::toNativeSeparators(ordner));
            continue;
        }
        // Ein neuer INI-Ordner bekommt einmal die Listen, die die Installation
        // mitbringt (Bearbeiter, Empfaenger); danach gehoeren sie dem Benutzer.
        if (ordner == WIniDir && QDir(WIniDir) != QDir(RIniDir)) {
            // Reached only when the folder was just created, so lists the user has changed later
            // are not touched. QFile::copy does not overwrite an existing file either. If a copy
            // fails, benutzerListeLesen still falls back to the installation's list.
            for (const char *name : {"bearbeiter.ini", "empfliste.ini"}) {
                const QString quelle = RIniDir + QLatin1Char('/') + QLatin1String(name);
                if (QFileInfo(quelle).isFile())
                    QFile::copy(quelle, WIniDir + QLatin1Char('/') + QLatin1String(name));
            }
        }
    }
    return ok;
}

// Returns a path, not the contents. The user's own file takes precedence over the installation's;
// if neither exists, the own path is returned, so the caller has to expect a missing file.
QString Global::benutzerListeLesen(const QString &dateiname) const
{
    const QString eigene = pfadVerbinden(WIniDir, dateiname);
    if (QFileInfo::exists(eigene) || RIniDir.isEmpty())
        return eigene;
    const QString installation = pfadVerbinden(RIniDir, dateiname);
    return QFileInfo::exists(installation) ? installation : eigene;
}

void Global::leseAnwender()
{
    bool ok = false;
    // The installation's file is tried only if the own one does not exist. If it exists but cannot
    // be read, the variables keep their values instead of being filled with foreign data.
    QString text = leseTextDatei(anwenderDatei, &ok);
    // Noch keine eigenen Firmendaten: die der Installation (neben dem
    // Programm) lesen; gespeichert wird immer in anwenderDatei.
    if (!ok && !QFileInfo::exists(anwenderDatei) && !RIniDir.isEmpty())
        text = leseTextDatei(RIniDir + QStringLiteral("/anwender.ini"), &ok);
    if (!ok)
        return;

    QHash<QString, QString> werte;
    const QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &zeile : zeilen) {
        // Schluessel ungetrimmt: "Tel = 123" fuellt "Tel" nicht.
        const int gleich = zeile.indexOf(QLatin1Char('='));
        // A line without "=" becomes a key with an empty value. The heading "[Anwender]" ends up
        // in the table this way, but is never looked up.
        const QString schluessel = gleich < 0 ? zeile : zeile.left(gleich);
        if (schluessel.isEmpty())
            continue;
        // If a key occurs twice, the last line wins. Only the first "=" separates, so a value may
        // contain more of them; trimming also removes a "\r" left over from a Windows line end.
        werte.insert(schluessel, gleich < 0 ? QString() : zeile.mid(gleich + 1).trimmed());
    }

    // A key missing from the file gives an empty string, so a successful read replaces all eight
    // variables and no old value remains.
    anwender::Anwender1 = werte.value(QStringLiteral("Anwender1"));
    anwender::Anwender2 = werte.value(QStringLiteral("Anwender2"));
    anwender::Strasse = werte.value(QStringLiteral("Strasse"));
    anwender::PLZOrt = werte.value(QStringLiteral("PLZOrt"));
    anwender::Tel = werte.value(QStringLiteral("Tel"));
    anwender::Fax = werte.value(QStringLiteral("Fax"));
    anwender::Mobil = werte.value(QStringLiteral("Mobil"));
    anwender::Email = werte.value(QStringLiteral("Email"));
}

// Rebuilds the text from the eight variables alone; other lines from the file read before are not
// carried over. The keys must match those in leseAnwender exactly, with no space before the "=".
// On failure the user gets a message and the caller false.
bool Global::speichereAnwender()
{
    const QString text = QStringLiteral("[Anwender]\n")
        + anwenderZeile("Anwender1", anwender::Anwender1)
        + anwenderZeile("Anwender2", anwender::Anwender2)
        + anwenderZeile("Strasse", anwender::Strasse)
        + anwenderZeile("PLZOrt", anwender::PLZOrt)
        + anwenderZeile("Tel", anwender::Tel)
        + anwenderZeile("Fax", anwender::Fax)
        + anwenderZeile("Mobil", anwender::Mobil)
        + anwenderZeile("Email", anwender::Email);

    if (!schreibeTextDatei(anwenderDatei, text)) {
        Meldung::zeige(Meldung::Kritisch,
                       QCoreApplication::translate("Global", "Fehler"),
                       QCoreApplication::translate("Global", "Datei %1 konnte nicht geöffnet werden!")
                           .arg(anwenderDatei));
        return false;
    }
    return true;
}

// Collects errors instead of showing them one by one. The text is appended unchanged, so the
// caller supplies the line break, as leseKatalogDatei does.
void Global::meldeStartFehler(const QString &zeile)
{
    startFehler = true;
    startFehlerText += zeile;
}

// Serves both as the initial value in the constructor and as the default when no style sheet is
// stored.
QString Global::standardStyleSheet()
{
    // Die doppelten Leerzeichen gehoeren dazu.
    return QStringLiteral(
        "QRadioButton {padding: 6} QRadioButton::indicator {width: 16; height: 16} "
        "QRadioButton:checked {color: darkGreen; font-style: bold; background: "
        "qlineargradient(x1:0, y1:0, x2:1, y2:1,stop:0 rgba(255,255,255,40%),  "
        "stop:1  rgba(140,140,140,40%))}"
        "QRadioButton:hover {color: blue; background: qlineargradient(x1:0, y1:0, "
        "x2:1, y2:1,stop:0 rgba(255,255,255,20%),stop:1  rgba(140,140,140,20%))}");
}

bool anwenderDatenLeer()
{
    // Die erste Firmenzeile allein zaehlt nicht.
    return anwender::Anwender2.isEmpty() && anwender::Strasse.isEmpty()
        && anwender::PLZOrt.isEmpty() && anwender::Tel.isEmpty()
        && anwender::Fax.isEmpty() && anwender::Mobil.isEmpty()
        && anwender::Email.isEmpty();
}

QString katalogPfad(const QString &dateiname)
{
    return (global ? global->RIniDir : QString()) + QLatin1Char('/') + dateiname;
}

// text must not be null, and it is overwritten even when reading fails. A failure is also recorded
// as a start error if global exists; without it, only the return value tells.
bool leseKatalogDatei(const QString &pfad, QString *text)
{
    bool ok = false;
    *text = leseTextDatei(pfad, &ok);
    if (!ok && global)
        global->meldeStartFehler(QObject::tr("Datei %1 wurde nicht gefunden\n").arg(pfad));
    return ok;
}
