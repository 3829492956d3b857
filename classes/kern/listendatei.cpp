#include "kern/listendatei.h"

#include "kern/textdatei.h"

#include <QFileInfo>
#include <QVector>

#include <algorithm>

QChar ListenDatei::trenner() { return QChar(0x0001); }

QStringList ListenDatei::lesen(const QString &pfad, Zustand *zustand)
{
    if (!QFileInfo::exists(pfad)) {
        if (zustand)
            *zustand = Fehlt;
        return {};
    }
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    if (!ok) {
        if (zustand)
            *zustand = Unlesbar;
        return {};
    }
    if (zustand)
        *zustand = Gelesen;
    if (text.isEmpty())
        return {};
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        zeilen.removeLast();
    // Ein "\r" am Zeilenende (einzelnes Zeilenende einer alten Datei) wuerde
    // mit dem Zeilenende der naechsten Speicherung ein CRLF und fiele beim
    // Lesen weg: der Eintrag aenderte sich mit jedem Speichern.
    for (QString &z : zeilen)
        while (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    return zeilen;
}

bool ListenDatei::schreiben(const QString &pfad, const QStringList &zeilen)
{
    QString text;
    for (const QString &z : zeilen)
        text += z + QLatin1Char('\n');
    return schreibeTextDatei(pfad, text);
}

bool ListenDatei::anhaengen(const QString &pfad, const QString &zeile)
{
    Zustand z = Fehlt;
    QStringList zeilen = lesen(pfad, &z);
    if (z == Unlesbar)
        return false;
    zeilen.append(zeile);
    return schreiben(pfad, zeilen);
}

QStringList ListenDatei::felder(const QString &zeile)
{
    QStringList f = zeile.split(trenner());
    while (f.size() < empfaengerFelder)
        f.append(QString());
    return f;
}

QString ListenDatei::name(const QString &zeile) { return zeile.section(trenner(), 0, 0); }

QVector<ListenDatei::MenuEintrag> ListenDatei::empfaengerMenu(const QStringList &zeilen)
{
    struct Schluessel
    {
        QString sort;
        MenuEintrag e;
    };
    QVector<Schluessel> s;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringList f = felder(zeilen.at(i));
        QString text = f.at(0);
        if (!f.at(1).isEmpty())
            text += QStringLiteral(", ") + f.at(1);
        s.append({text + trenner() + QString::number(i), {text, i}});
    }
    std::sort(s.begin(), s.end(), [](const Schluessel &a, const Schluessel &b) {
        return QString::compare(a.sort, b.sort, Qt::CaseSensitive) < 0;
    });
    QVector<MenuEintrag> ergebnis;
    for (const Schluessel &k : qAsConst(s))
        ergebnis.append(k.e);
    return ergebnis;
}

QStringList ListenDatei::empfaengerEinfuegen(const QStringList &zeilen, const QString &satz, bool *gefunden)
{
    const QString neu = name(satz);
    QStringList ergebnis;
    bool treffer = false;
    for (const QString &z : zeilen) {
        if (name(z) == neu) {
            ergebnis.append(satz);
            treffer = true;
        } else {
            ergebnis.append(z);
        }
    }
    if (!treffer)
        ergebnis.append(satz);
    if (gefunden)
        *gefunden = treffer;
    return ergebnis;
}

QString BemerkungsDatei::text(const QString &bemerkungen)
{
    return QString(bemerkungen).replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString BemerkungsDatei::bemerkungen(const QString &dateiText)
{
    return QString(dateiText).replace(QLatin1String("<br>"), QLatin1String("\n"));
}
