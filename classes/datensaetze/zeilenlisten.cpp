#include "datensaetze/zeilenlisten.h"

#include "datensaetze/grundofen.h"
#include "kern/wertebereiche.h"

#include <QLocale>

#include <cmath>

namespace {

// Zeilen eines Textes ohne ein "\r" am Ende
QStringList zeilenOhneWagenruecklauf(const QString &text)
{
    QStringList alle = text.split(QLatin1Char('\n'));
    for (QString &z : alle)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    return alle;
}

} // namespace

// --- Feuerraumtueren ---

namespace TuerListe {

QStringList zeilenAusText(const QString &text)
{
    QStringList liste;
    for (const QString &z : zeilenOhneWagenruecklauf(text))
        if (!z.isEmpty())
            liste.append(z);
    if (!liste.isEmpty())
        liste.removeFirst();   // Kopfzeile
    liste.sort(Qt::CaseSensitive);
    return liste;
}

QString spalte(const QString &zeile, int n)
{
    if (n < 1)
        return QString();
    // Ohne Leerraum rundum: die Projektdatei liest ihre Werte getrimmt, und
    // eine Tuer " Hersteller" hiesse nach dem Speichern und Oeffnen anders.
    // Ebenso ohne Steuerzeichen, die die Projektdatei nie schreibt.
    const QStringList felder = zeile.split(QLatin1Char('\t'));
    return wb::ohneSteuerzeichen(felder.value(n - 1)).trimmed();
}

double zahl(const QString &zeile, int n)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(spalte(zeile, n).trimmed(), &ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

void uebernehmen(const QString &zeile, FeuerraumTuer &tuer, bool mitDruck)
{
    // Glasflaechenliste und eingegebene Glasflaeche bleiben in jedem Fall.
    if (zeile.isEmpty()) {
        tuer.TuerHersteller.clear();
        tuer.TuerTyp.clear();
        tuer.TuerGSBreite = 0.0;
        tuer.TuerGSHoehe = 0.0;
        tuer.rechneFlaeche = false;
        if (mitDruck) {
            tuer.PTuer.clear();
            tuer.MaxBrennstoffmenge = 0.0;
            tuer.PSpez = 0.0;
        }
        return;
    }
    tuer.TuerHersteller = spalte(zeile, 1);
    tuer.TuerTyp = spalte(zeile, 2);
    tuer.TuerGSBreite = zahl(zeile, 8);
    tuer.TuerGSHoehe = zahl(zeile, 9);
    tuer.rechneFlaeche = tuer.TuerGSBreite > 0.0 && tuer.TuerGSHoehe > 0.0;
    if (mitDruck) {
        tuer.PTuer = spalte(zeile, 16);
        tuer.MaxBrennstoffmenge = zahl(zeile, 17);
        // Der spezifische Druckverlust steht auch mit Dezimalkomma in der Liste.
        QString spez = spalte(zeile, 18);
        spez.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double x = QLocale::c().toDouble(spez.trimmed(), &ok);
        tuer.PSpez = ok && std::isfinite(x) ? x : 0.0;
    }
}

QString anzeige(const FeuerraumTuer &tuer)
{
    if (tuer.TuerHersteller.isEmpty())
        return QStringLiteral("-");
    return tuer.TuerHersteller + QLatin1Char('\n') + tuer.TuerTyp;
}

} // namespace TuerListe

// --- Gasbrenner ---

namespace BrennerListe {

QList<Eintrag> eintraege(const QString &text, const QString &brennstoff)
{
    QList<Eintrag> liste;
    QStringList zeilen = zeilenOhneWagenruecklauf(text);
    const QStringList kopf = zeilen.takeFirst().toUpper().split(QLatin1Char('\t'));
    const int spBrst = kopf.indexOf(QStringLiteral("BRST"));
    const int spName = kopf.indexOf(QStringLiteral("NAME"));
    const int spTyp = kopf.indexOf(QStringLiteral("TYP"));
    const int spTyp3 = kopf.indexOf(QStringLiteral("TYP 3"));
    for (const QString &z : qAsConst(zeilen)) {
        if (z.isEmpty())
            continue;
        const QStringList w = z.split(QLatin1Char('\t'));
        if (w.size() != kopf.size())
            continue;
        const QString brst = w.value(spBrst);
        if (!brst.isEmpty() && !brennstoff.contains(brst, Qt::CaseInsensitive))
            continue;
        // Ohne Leerraum rundum, wie die Projektdatei die Namen wieder liest:
        // sonst faende die Seite den gespeicherten Brenner nicht mehr.
        const QString typ = w.value(spTyp3).trimmed() + QStringLiteral(", ") + w.value(spTyp).trimmed();
        liste.append({w.value(spName).trimmed(), typ.trimmed()});
    }
    return liste;
}

} // namespace BrennerListe

// --- Fensterfalzluefter ---

namespace FensterLuefterListe {

QList<FensterLuefterTyp> ausText(const QString &text)
{
    QList<FensterLuefterTyp> liste;
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.trimmed().isEmpty())
            continue;
        // Leere Felder bleiben an ihrer Stelle.
        const QStringList f = zeile.split(QLatin1Char('\t'));
        FensterLuefterTyp t;
        bool okId = false;
        t.Id = f.value(0).trimmed().toInt(&okId, 10);
        if (!okId)
            t.Id = 0;
        t.Typ = f.value(1);
        t.Konfiguration = f.value(2);
        // m³/h: endlich und nicht negativ, sonst 0
        bool okMenge = false;
        const double menge = f.value(3).trimmed().toDouble(&okMenge);
        t.Luftvolumenstrom = okMenge && std::isfinite(menge) && menge > 0.0 ? menge : 0.0;
        liste.append(t);
    }
    return liste;
}

QString benutzerText(const QList<FensterLuefterTyp> &liste)
{
    QString text;
    for (const FensterLuefterTyp &t : liste) {
        if (t.Id < ersteBenutzerId)
            continue;
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(t.Id)
                    .arg(einzeilig(t.Typ), einzeilig(t.Konfiguration),
                         QString::number(t.Luftvolumenstrom, 'g', 6));
    }
    return text;
}

QString einzeilig(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace FensterLuefterListe

// --- Eigene Daemmstoffe ---

namespace DaemmstoffListe {

QChar trenner()
{
    return QChar(0x0001);
}

QStringList ausText(const QString &text)
{
    QStringList eintraege;
    for (QString e : text.split(QLatin1Char('\n'))) {
        // Ein "\r" am Ende wuerde mit dem Zeilenende der naechsten Speicherung
        // ein CRLF und fiele beim Lesen weg: der Eintrag aenderte sich.
        while (e.endsWith(QLatin1Char('\r')))
            e.chop(1);
        if (!e.isEmpty())
            eintraege << e;
    }
    return eintraege;
}

QString text(const QStringList &eintraege)
{
    QString t;
    for (const QString &e : eintraege)
        t += e + QLatin1Char('\n');
    return t;
}

} // namespace DaemmstoffListe

namespace UeberwachungsListe {

QStringList zeilenAusText(const QString &text)
{
    QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!zeilen.isEmpty())
        zeilen.removeFirst();   // Kopfzeile
    zeilen.sort(Qt::CaseSensitive);
    return zeilen;
}

Eintrag eintrag(const QString &zeile)
{
    const QStringList felder = zeile.split(QLatin1Char('\t'));
    auto feld = [&felder](int i) { return felder.value(i); };
    return {feld(0), feld(1), feld(2), feld(5)};
}

} // namespace UeberwachungsListe
