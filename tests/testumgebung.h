#ifndef TESTUMGEBUNG_H
#define TESTUMGEBUNG_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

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
    }
    QString pfad(const QString &name = QString()) const
    {
        return name.isEmpty() ? dir.path() : dir.path() + "/" + name;
    }
    QTemporaryDir dir;
};

inline QString testDaten(const QString &name) { return QStringLiteral(ZEFROL_TESTDATA_DIR "/") + name; }
inline QString programmDaten(const QString &name) { return QStringLiteral(ZEFROL_DATA_DIR "/") + name; }

#endif // TESTUMGEBUNG_H
