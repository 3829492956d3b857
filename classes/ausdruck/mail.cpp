/*
 * Hands a mail with attachments to the desktop's mail program through xdg-email. The attachments
 * are checked first, then copied under their display names into a storage folder, and the copies,
 * not the originals, are passed on. That folder is either one set beforehand or a subfolder of the
 * configured output directory. If xdg-email is missing, the message text is saved beside the
 * copies instead. An empty result string means success, any other is a translated message for the
 * user.
 */
#include "ausdruck/mail.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include "kern/global.h"
#include "kern/projekt.h"

namespace {


// Returns a reference, so the setter assigns straight through it. The static is built on first
// call and holds an empty string until a folder is set.
QString &ablage()
{
    static QString ordner;
    return ordner;
}

// Anzeigename als Dateiname: nur der Name, keine Ordner, keine Steuerzeichen
QString sichererName(const QString &name, int i)
{
    QString n = QFileInfo(name).fileName();
    // fileName() has already cut everything up to the last slash; a backslash is no separator on
    // Linux and is removed here, so "a\b.pdf" becomes "ab.pdf".
    n.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f/\\\\]")));
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("Anhang%1.pdf").arg(i + 1);
    // An empty name, "." or ".." was replaced by a numbered one: index 0 gives "Anhang1.pdf".
    return n;
}

bool kopiere(const QString &von, const QString &nach)
{
    // Source and target can be the same file when the attachment already lies in the storage
    // folder; then there is nothing to copy.
    if (QFileInfo(von).absoluteFilePath() == QFileInfo(nach).absoluteFilePath())
        return true;
    QFile quelle(von);
    if (!quelle.open(QIODevice::ReadOnly))
        return false;
    QSaveFile ziel(nach);
    if (!ziel.open(QIODevice::WriteOnly))
        return false;
    ziel.write(quelle.readAll());
    // QSaveFile replaces the target only here, and commit() also returns false if an earlier write
    // failed, so write() needs no check of its own.
    return ziel.commit();
}

} // namespace

namespace Mail {

void setzeAblageOrdner(const QString &ordner)
{
    ablage() = ordner;
}

QString ablageOrdner()
{
    // An empty string counts as "not set", so setting one brings back the default folder.
    if (!ablage().isEmpty())
        return ablage();
    const QString ausgabe = global ? global->WAusdruckDir : QString();
    return pfadVerbinden(ausgabe, QStringLiteral("E-Mail"));
}

QString xdgEmail()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

} // namespace Mail

bool mapiAvailable()
{
    return true;
}

QString sendMapiMail(QString empfaenger, QString betreff, QString text, QStringList pfade, QStringList namen)
{
    if (pfade.size() > Mail::maxAnhaenge)
        return QObject::tr("Zu viele Dateien zum Anhängen.");
    // Eine Adresse, die mit "-" beginnt, waere fuer xdg-email eine Option.
    if (empfaenger.trimmed().startsWith(QLatin1Char('-')) || empfaenger.contains(QLatin1Char('\n')))
        return QObject::tr("Empfänger fehlerhaft.");
    // All paths are checked before the folder is created, so a missing file leaves nothing behind.
    for (const QString &pfad : pfade)
        if (!QFileInfo(pfad).isFile())
            return QObject::tr("Datei zum Anhängen nicht gefunden.");

    // Anhaenge unter ihren Anzeigenamen ablegen
    const QString ordner = Mail::ablageOrdner();
    if (!QDir().mkpath(ordner))
        return QObject::tr("Datei zum Anhängen konnte nicht geöffnet werden.");
    QStringList anhaenge;
    for (int i = 0; i < pfade.size(); ++i) {
        // namen may be shorter than pfade: with two paths and one name, the second copy becomes
        // "Anhang2.pdf".
        const QString ziel = QDir(ordner).filePath(sichererName(i < namen.size() ? namen[i] : QString(), i));
        if (!kopiere(pfade[i], ziel))
            return QObject::tr("Datei zum Anhängen konnte nicht geöffnet werden.");
        anhaenge << QFileInfo(ziel).absoluteFilePath();
    }

    const QString programm = Mail::xdgEmail();
    if (programm.isEmpty()) {
        // Kein Mailprogramm: die Nachricht als Text neben die Anhaenge
        QSaveFile nachricht(QDir(ordner).filePath(QStringLiteral("Nachricht.txt")));
        if (nachricht.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream aus(&nachricht);
            aus.setCodec("UTF-8");
            aus << "An: " << empfaenger << "\nBetreff: " << betreff << "\n\n" << text << "\n";
            // The stream buffers its text; without the flush, commit() would finish the file
            // before that text reached it.
            aus.flush();
            nachricht.commit();
        }
        return QObject::tr("Es wurde kein E-Mail-Programm gefunden (xdg-email).\n"
                  "Die E-Mail wurde nicht verschickt. Anhänge und Text liegen im Ordner\n%1")
            .arg(QDir::toNativeSeparators(QFileInfo(ordner).absoluteFilePath()));
    }

    // Passed as a list without a shell, so spaces, quotes and line breaks in subject or text need
    // no escaping.
    QStringList argumente{QStringLiteral("--utf8"), QStringLiteral("--subject"), betreff,
                          QStringLiteral("--body"), text};
    for (const QString &a : anhaenge)
        argumente << QStringLiteral("--attach") << a;
    argumente << empfaenger.trimmed();

    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start(programm, argumente);
    if (!prozess.waitForStarted(10000))
        return QObject::tr("Das E-Mail-Programm konnte nicht gestartet werden.");
    // Blocks the caller for up to two minutes, after up to ten seconds for the start.
    if (!prozess.waitForFinished(120000)) {
        prozess.kill();
        prozess.waitForFinished(2000);
        return QObject::tr("Das E-Mail-Programm antwortet nicht.");
    }
    // The exit code is only meaningful after a normal exit, so a crash is sorted out first.
    if (prozess.exitStatus() != QProcess::NormalExit)
        return QObject::tr("Das E-Mail-Programm wurde abgebrochen.");
    switch (prozess.exitCode()) {
    case 0: return QString();
    case 2: return QObject::tr("Datei zum Anhängen nicht gefunden.");
    case 3:
        return QObject::tr("Zum Ausführen der gewünschten Aktion ist kein E-Mail-Programm zugeordnet.\n"
                  "Die Anhänge liegen im Ordner\n%1")
            .arg(QDir::toNativeSeparators(QFileInfo(ordner).absoluteFilePath()));
    case 5: return QObject::tr("Datei zum Anhängen konnte nicht geöffnet werden.");
    default:
        return QObject::tr("Unbekannter Fehler beim Übergeben an das E-Mail-Programm (Code %1).\n"
                  "Die Anhänge liegen im Ordner\n%2")
            .arg(prozess.exitCode())
            .arg(QDir::toNativeSeparators(QFileInfo(ordner).absoluteFilePath()));
    }
}
