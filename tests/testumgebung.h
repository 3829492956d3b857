#ifndef TESTUMGEBUNG_H
#define TESTUMGEBUNG_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

#include "kern/hilfsfunktione.h"

// Jeder Test bekommt einen eigenen, leeren Einstellungsspeicher in einem
// temporaeren Ordner; der echte Speicher des Benutzers bleibt unberuehrt.
class TestUmgebung
{
public:
    TestUmgebung()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + "/user");
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path() + "/system");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/user");
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.path() + "/system");
        // Auch die eigenen Ordner des Benutzers (QStandardPaths: Daten und
        // Dokumente) liegen im temporaeren Ordner.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/benutzerdaten"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/konfig"));
        QDir().mkpath(dir.path() + "/konfig");
        QFile ordner(dir.path() + "/konfig/user-dirs.dirs");
        if (ordner.open(QIODevice::WriteOnly))
            ordner.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(dir.path() + "/dokumente") + "\"\n");
        // Wie beim Start des Programms: deutsche Zahlen auf dem Bildschirm,
        // gleich welche Sprache das System hat (die Tests laufen mit C).
        zahlformatEinrichten();
    }
    QString pfad(const QString &name = QString()) const
    {
        return name.isEmpty() ? dir.path() : dir.path() + "/" + name;
    }
    QTemporaryDir dir;
};

inline QString testDaten(const QString &name) { return QStringLiteral(ZEFROL_TESTDATA_DIR "/") + name; }
inline QString programmDaten(const QString &name) { return QStringLiteral(ZEFROL_DATA_DIR "/") + name; }
inline QString beispielDatei(const QString &name) { return QStringLiteral(ZEFROL_EXAMPLES_DIR "/") + name; }

#ifdef ZEFROL_DB_DIR
// Beschreibbare Kopien der mitgelieferten Datenbanken im Ordner "db" der
// Umgebung (manche Wege schreiben hinein); der Ordner, leer bei einem Fehler.
inline QString datenbankenKopieren(const TestUmgebung &u, std::initializer_list<const char *> namen)
{
    const QString ordner = u.pfad("db");
    if (!QDir().mkpath(ordner))
        return QString();
    for (const char *n : namen) {
        const QString ziel = ordner + "/" + n;
        if (!QFile::exists(ziel) && !QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + n, ziel))
            return QString();
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    }
    return ordner;
}

// Eine Anweisung in die Datenbank der Auslieferung "zefrolDB3.glo" im Ordner
// (Vorbereitung eines Tests), ueber eine eigene Verbindung: das Programm
// oeffnet sie nur lesend.
inline bool inDieAuslieferung(const QString &ordner, const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "TestAuslieferung");
        db.setDatabaseName(ordner + "/zefrolDB3.glo");
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase("TestAuslieferung");
    return ok;
}
#endif

// Die Zeilen, in denen zwei Projekttexte sich unterscheiden (hoechstens 12,
// fuer die Meldung eines Tests)
// Zahl der Seiten einer PDF-Datei, wie Qt sie schreibt (-1: nicht lesbar)
inline int pdfSeiten(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inhalt = f.readAll();
    return inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page ") + inhalt.count("/Type /Page>");
}

inline QString textUnterschied(const QString &a, const QString &b)
{
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    QStringList d;
    for (int i = 0; i < qMax(la.size(), lb.size()) && d.size() < 12; ++i)
        if (la.value(i) != lb.value(i))
            d << la.value(i) + QStringLiteral(" -> ") + lb.value(i);
    return d.join(QStringLiteral("; "));
}

#endif // TESTUMGEBUNG_H
