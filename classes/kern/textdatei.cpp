/*
 * Reads and writes the program's text files through Qt's Windows-1252 codec. Bytes become text in
 * textAusBytes or, for a project, in projektTextAusBytes, which decides between UTF-8 and
 * Windows-1252. projektDateiLesen builds on the latter through leseProjektDatei and also checks
 * the first line. Writing goes through a QSaveFile, so only commit() replaces the target.
 */
#include "kern/textdatei.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

#include <cstring>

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
    if (ok)
        *ok = true;
    return textAusBytes(roh);
}

QString textAusBytes(const QByteArray &roh)
{
    QString text = codec1252()->toUnicode(roh);
    // (memchr: QByteArray::contains geht Byte fuer Byte)
    if (std::memchr(roh.constData(), '\r', size_t(roh.size())))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString projektTextAusBytes(const QByteArray &roh)
{
    // Eine Projektdatei, die ein Editor als UTF-8 mit Byte-Order-Mark
    // gespeichert hat. Nur hier: in jeder anderen Textdatei sind dieselben
    // drei Bytes Windows-1252 ("ï»¿") und bleiben, was sie sind.
    if (!roh.startsWith("\xEF\xBB\xBF<Projekt>"))
        return textAusBytes(roh);
    const char *rest = roh.constData() + 3;
    const int laenge = roh.size() - 3;
    // The state counts what UTF-8 could not decode; remainingChars also catches a character cut
    // off at the end of the data.
    QTextCodec::ConverterState zustand(QTextCodec::ConvertInvalidToNull);
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(rest, laenge, &zustand);
    if (zustand.invalidChars > 0 || zustand.remainingChars > 0)
        text = codec1252()->toUnicode(rest, laenge);
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString leseProjektDatei(const QString &pfad, bool *ok)
{
    QFile f(pfad);
    const bool offen = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = offen;
    return offen ? projektTextAusBytes(f.readAll()) : QString();
}

QString projektDateiLesen(const QString &pfad, ProjektDatei *stand)
{
    bool ok = false;
    const QString text = leseProjektDatei(pfad, &ok);
    if (!ok) {
        *stand = ProjektDatei::NichtZuOeffnen;
        return QString();
    }
    // left(-1) returns the whole text when there is no line break. The cut to 18 comes before
    // trimmed(), so blanks use up part of it: after nine of them "<Projekt>" still fits, after ten
    // it does not.
    const QString ersteZeile = text.left(text.indexOf(QLatin1Char('\n'))).left(18).trimmed();
    if (!ersteZeile.startsWith(QLatin1String("<Projekt>"))) {
        *stand = ProjektDatei::FalschesFormat;
        return QString();
    }
    *stand = ProjektDatei::Gelesen;
    return text.mid(text.indexOf(QLatin1String("<Projekt>")));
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
    // A short write counts as a failure, and cancelWriting() keeps the old file in place.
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
