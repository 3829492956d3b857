/*
 * Reads the key=value reply of the update server and decides what to offer. The reply bytes become
 * text, wert picks out single values by key, and namensListe splits file lists and passes each
 * name through sichererName. auswerten combines these steps and stops at the first kind of update
 * that applies. No state is kept between calls.
 */
#include "kern/patchinfo.h"

#include "kern/textdatei.h"

#include <QRegularExpression>

namespace {
const QString datumsFormat = QStringLiteral("dd.MM.yyyy");
}

QString PatchInfo::antwortText(QByteArray daten)
{
    const int nul = daten.indexOf('\0');
    if (nul >= 0)
        daten.truncate(nul);
    return QString::fromLatin1(daten);
}

QString PatchInfo::wert(const QString &antwort, const QString &schluessel, bool *gefunden)
{
    // The key is escaped so that it matches literally. If a key occurs twice, the first line wins.
    const QRegularExpression re(QStringLiteral("(?:^|\\n)") + QRegularExpression::escape(schluessel)
                                + QStringLiteral("=([^\\n]*)"));
    const QRegularExpressionMatch m = re.match(antwort);
    // A missing key and an empty value both return an empty string; only this flag tells them
    // apart.
    if (gefunden)
        *gefunden = m.hasMatch();
    if (!m.hasMatch())
        return QString();
    QString w = m.captured(1);
    if (w.endsWith(QLatin1Char('\r')))
        w.chop(1);
    return w.trimmed();
}

int PatchInfo::versionsNummer(QString version)
{
    version.remove(QLatin1Char('.'));
    version = version.trimmed();
    // Padding comes after trimming, so blanks don't count as digits. "5" becomes 500, and an empty
    // version becomes "000", thus 0.
    while (version.size() < 3)
        version += QLatin1Char('0');
    return version.toInt();
}

int PatchInfo::lokalerStand(const QString &text)
{
    return text.trimmed().toInt();
}

int PatchInfo::lokalerStandAusDatei(const QString &pfad)
{
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    return ok ? lokalerStand(text) : 1;
}

QString PatchInfo::sichererName(const QString &name)
{
    static const QRegularExpression erlaubt(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]{0,127}$"));
    // The pattern alone would let "a..b" through, as it allows dots in a row.
    if (!erlaubt.match(name).hasMatch() || name.contains(QLatin1String("..")))
        return QString();
    return name;
}

QStringList PatchInfo::namensListe(const QString &wert)
{
    QStringList namen;
    for (const QString &teil : wert.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString n = teil.trimmed();
        // A part of blanks only, as in "a; ;b", is skipped here; otherwise it would be logged as a
        // rejected name.
        if (n.isEmpty())
            continue;
        const QString sicher = sichererName(n);
        if (sicher.isEmpty())
            qWarning("Aktualisierung: Dateiname vom Server abgelehnt: %s", qPrintable(n));
        else
            namen.append(sicher);
    }
    return namen;
}

QDate PatchInfo::datenbankDatum(const QString &stand)
{
    QDate d = QDate::fromString(stand, datumsFormat);
    if (!d.isValid())
        d = QDate::fromString(stand, QStringLiteral("yyyy.MM"));
    return d;
}

PatchInfo::Angebot PatchInfo::auswerten(const QString &antwort, int lokal, const QString &programmVersion,
                                        const QDate &datenbankStand)
{
    Angebot a;
    bool gefunden = false;
    const QString aktuell = wert(antwort, QStringLiteral("Aktuell"), &gefunden);
    // Worked out before gefunden is reused for the next key. An unreadable number counts as 0.
    const bool neuerPatch = gefunden && lokal < aktuell.toInt();

    const QString aktVersion = wert(antwort, QStringLiteral("AktVersion"), &gefunden);
    if (gefunden && !aktVersion.isEmpty() && versionsNummer(programmVersion) < versionsNummer(aktVersion)) {
        a.art = Angebot::NeueVersion;
        return a;
    }
    if (neuerPatch) {
        // Ohne Zeile zum lokalen Stand wird auch die Datenbank nicht angesehen.
        a.dateien = namensListe(wert(antwort, QString::number(lokal)));
        if (!a.dateien.isEmpty())
            a.art = Angebot::Patches;
        return a;
    }
    if (!datenbankStand.isValid())
        return a;
    const QDate server = QDate::fromString(wert(antwort, QStringLiteral("DBAktuell")), datumsFormat);
    const QDate letzte = QDate::fromString(wert(antwort, QStringLiteral("DBLast")), datumsFormat);
    // Die Staende bauen aufeinander auf: nur wenn der eigene nicht aelter
    // ist als der erste, von dem an sie gelten.
    if (!server.isValid() || server <= datenbankStand || !letzte.isValid() || letzte > datenbankStand)
        return a;
    for (const QString &name : namensListe(wert(antwort, QStringLiteral("DBUpdates")))) {
        // The date is the part before the first dot: with an own date of 01.03.2021, "15032021.x"
        // is kept and "15022021.x" dropped. Names without such a date are left out, and the
        // server's order is kept.
        const QDate d = QDate::fromString(name.section(QLatin1Char('.'), 0, 0), QStringLiteral("ddMMyyyy"));
        if (d.isValid() && d > datenbankStand)
            a.dateien.append(name);
    }
    if (!a.dateien.isEmpty())
        a.art = Angebot::Datenbank;
    return a;
}
