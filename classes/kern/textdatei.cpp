#include "kern/textdatei.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

namespace {
QTextCodec *codec1252()
{
    static QTextCodec *c = QTextCodec::codecForName("Windows-1252");
    return c;
}
}

QString leseTextDatei(const QString &pfad, bool *ok)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return QString();
    }
    const QByteArray roh = f.readAll();
    f.close();
    QString text = codec1252()->toUnicode(roh);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (ok)
        *ok = true;
    return text;
}

bool schreibeTextDatei(const QString &pfad, const QString &text, QString *fehler)
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    const QByteArray daten = codec1252()->fromUnicode(text);
    if (f.write(daten) != daten.size()) {
        if (fehler)
            *fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    return true;
}
