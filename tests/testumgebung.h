#ifndef TESTUMGEBUNG_H
#define TESTUMGEBUNG_H

#include <QCoreApplication>
#include <QDir>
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
