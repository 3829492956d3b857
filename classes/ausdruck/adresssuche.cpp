/*
 * Fetches address data by running a separate program and picking named elements out of the file it
 * leaves behind. ausfuehren() finds the program, builds its arguments, blocks until it ends and
 * hands back the raw text; the caller then passes that text to auswerten(). The only shared state
 * is the program folder in global.
 */
#include "ausdruck/adresssuche.h"

#include "kern/global.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>

QString AdressSuche::programm()
{
    if (!global)
        return QString();
    for (const char *name : {"VEVAveda.exe", "VEVAveda"}) {
        // The name is appended without a separator, so global->Pfad has to end with one.
        const QFileInfo f(global->Pfad + QLatin1String(name));
        if (f.isFile() && f.isExecutable())
            return f.absoluteFilePath();
    }
    return QString();
}

// "12345 Bad Musterstadt" gives "12345" and "Bad Musterstadt", as only the first run of whitespace
// splits. Without whitespace everything is the PLZ and Ort stays empty.
QStringList AdressSuche::argumente(const QString &ergebnisDatei, const QString &plzOrt,
                                   const QString &strasse)
{
    static const QRegularExpression leerraum(QStringLiteral("\\s+"));
    const QRegularExpressionMatch m = leerraum.match(plzOrt);
    QString plz = plzOrt;
    QString ort;
    if (m.hasMatch()) {
        plz = plzOrt.left(m.capturedStart());
        ort = plzOrt.mid(m.capturedEnd());
    }
    return {ergebnisDatei, plz, ort, strasse};
}

QMap<QString, QString> AdressSuche::auswerten(const QString &text)
{
    static const char *const elemente[] = {"BSMVorname", "BSMName",    "BSMZusatz", "BSMStrasse",
                                           "BSMPlz",     "BSMOrt",     "BSMTelefon", "BSMFax",
                                           "BSMMobil",   "BSMEmail"};
    QMap<QString, QString> werte;
    for (const char *e : elemente) {
        const QString name = QLatin1String(e);
        // Inverted greediness makes ".*" stop at the first closing tag, and the dot also matches
        // line breaks, so a value may span lines.
        const QRegularExpression re(QStringLiteral("<%1>(.*)</%1>").arg(name),
                                    QRegularExpression::DotMatchesEverythingOption
                                        | QRegularExpression::InvertedGreedinessOption);
        const QRegularExpressionMatch m = re.match(text);
        // An element that is not found gets no entry, while an empty one gets an empty value.
        if (!m.hasMatch())
            continue;
        QString wert = m.captured(1);
        if (name == QLatin1String("BSMFax"))
            wert.remove(QStringLiteral("Fax.:"));
        else if (name == QLatin1String("BSMMobil"))
            wert.remove(QStringLiteral("Mobil:"));
        else if (name == QLatin1String("BSMEmail"))
            wert.remove(QStringLiteral("Email:"));
        wert = wert.trimmed();
        for (QChar &c : wert)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = QLatin1Char(' ');
        werte.insert(name, wert);
    }
    return werte;
}

// text may be null and is only set on success. The exit code of the program is not looked at.
bool AdressSuche::ausfuehren(const QString &plzOrt, const QString &strasse, QString *text, int wartezeitMs)
{
    const QString prog = programm();
    if (prog.isEmpty())
        return false;
    // Eigener Ordner je Suche: keine fremde oder alte Ergebnisdatei
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return false;
    const QString datei = ordner.filePath(QStringLiteral("VEVAveda.xml"));
    QProcess p;
    p.setProgram(prog);
    p.setArguments(argumente(datei, plzOrt, strasse));
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    if (!p.waitForStarted())
        return false;
    if (!p.waitForFinished(wartezeitMs)) {
        p.kill();
        // Waits for the killed process to end before p and the temporary folder are destroyed.
        p.waitForFinished();
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    if (text)
        *text = QTextCodec::codecForName("UTF-8")->toUnicode(f.readAll());
    return true;
}
