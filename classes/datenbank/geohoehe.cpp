/*
 * Looks up places by postcode or name, and the height points nearest to a coordinate, in a
 * read-only SQLite file. The query functions build SQL with placeholders and pass it to
 * ausfuehren, which fetches the shared named connection from oeffnen. They hand back the running
 * query, while orteNachPlz, orteNachName and naechstePunkte copy the rows into lists. A failed
 * query comes back inactive and becomes an empty list.
 */
#include "datenbank/geohoehe.h"

#include "datenbank/fstdatenbank.h"
#include "kern/global.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>
#include <QtMath>

namespace GeoHoehe {

const char *const verbindungsName = "ghoehe";
const char *const dateiName = "/ghoehe3.sdb";

namespace {

// Die Koordinaten gehen wie gewohnt mit sechs gueltigen Stellen in die
// Abfrage (4471.2389 -> 4471.24), damit die Auswahl dieselbe bleibt.
double sechsStellen(double v)
{
    return QString::number(v, 'g', 6).toDouble();
}

// Values are bound by position, so their number and order must match the question marks in the
// SQL. Failure to open, prepare or execute shows only in isActive() being false.
QSqlQuery ausfuehren(const QString &sql, const QVariantList &werte)
{
    QSqlDatabase db = oeffnen();
    QSqlQuery q(db);
    if (!db.isOpen())
        return q;
    if (!q.prepare(sql))
        return q;
    for (const QVariant &w : werte)
        q.addBindValue(w);
    q.exec();
    return q;
}

// The query must stand on a valid row. QSqlRecord finds names regardless of case, so this serves
// both the "PLZ" and the "Plz" queries.
Ort ortAusZeile(const QSqlQuery &q)
{
    const QSqlRecord r = q.record();
    Ort o;
    o.plz = q.value(r.indexOf("PLZ")).toInt();
    o.ort = q.value(r.indexOf("Ort")).toString();
    o.amt = q.value(r.indexOf("Amt")).toString();
    o.rmx = q.value(r.indexOf("rmx")).toDouble();
    o.rmy = q.value(r.indexOf("rmy")).toDouble();
    return o;
}

QVector<Ort> orteAus(QSqlQuery q)
{
    QVector<Ort> liste;
    while (q.isActive() && q.next())
        liste.append(ortAusZeile(q));
    return liste;
}

// Zero or a negative limit means no limit at all, unlike in abfrageNaechste.
QString limitText(int limit)
{
    return limit > 0 ? QStringLiteral(" LIMIT %1").arg(limit) : QString();
}

} // namespace

// The connection is registered with its path on the first call and found again by name afterwards.
// The result can be invalid (no driver) or closed, so callers must check isOpen(). Qt ties a
// connection to the thread that created it.
QSqlDatabase oeffnen()
{
    const QString name = QString::fromLatin1(verbindungsName);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid()) {
        if (!QSqlDatabase::isDriverAvailable("QSQLITE"))
            return db;
        db = QSqlDatabase::addDatabase("QSQLITE", name);
        // Schreibgeschuetzt: die Hoehendatenbank kommt mit der Installation
        // und wird nie veraendert; eine fehlende Datei legt SQLite so auch
        // nicht leer an.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.setDatabaseName((global ? global->RDBDir : QString()) + QString::fromLatin1(dateiName));
    }
    // A failed opening is tried again, and reported again, on the next call.
    if (!db.isOpen()) {
        if (!QFileInfo(db.databaseName()).isFile()) {
            qWarning("%s", qPrintable(QStringLiteral("Fehler beim Öffnen von Datenbank gHöhe: \"%1\"")
                                          .arg(QStringLiteral("Datei %1 nicht gefunden; bitte installieren Sie das "
                                                              "Programm neu").arg(db.databaseName()))));
        } else if (!db.open()) {
            qWarning("%s", qPrintable(QStringLiteral("Fehler beim Öffnen von Datenbank gHöhe: \"%1\"")
                                          .arg(FstDatenbank::fehlerText(db.lastError(), db.databaseName()))));
        }
    }
    return db;
}

// Turns the leading digits of a postcode into an inclusive range: "80" gives 80000 to 80999, a
// full "80331" gives itself twice. If the text is no number, von and bis stay untouched.
bool plzBereich(const QString &text, int *von, int *bis)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok)
        return false;
    // toInt drops a leading zero, so one digit fewer is filled up: "01" becomes 1 and gives 1000
    // to 1999, which is 01000 to 01999.
    const int breite = text.startsWith(QLatin1Char('0')) ? 4 : 5;
    const QString ziffern = QString::number(n);
    *von = ziffern.leftJustified(breite, QLatin1Char('0')).toInt();
    *bis = ziffern.leftJustified(breite, QLatin1Char('9')).toInt();
    return true;
}

// Restores the leading zero that the numeric form loses: 1067 becomes "01067".
QString plzText(int plz)
{
    return QStringLiteral("%1").arg(plz, 5, 10, QLatin1Char('0'));
}

double Messpunkt::abstand() const
{
    return qSqrt(diffx * diffx + diffy * diffy);
}

QString likePraefix(const QString &text)
{
    QString m = text;
    // The backslash must come first, otherwise the ones added for % and _ would be doubled. "a_b"
    // becomes "a\_b%", which works only with ESCAPE '\' in the query.
    m.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    m.replace(QLatin1Char('%'), QLatin1String("\\%"));
    m.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return m + QLatin1Char('%');
}

QSqlQuery abfragePlz(int von, int bis, int limit, bool distinct)
{
    const QString sql = QStringLiteral("SELECT %1PLZ,Ort,Amt,rmx,rmy FROM  PlzOrt WHERE PLZ >= ? AND PLZ <= ?%2;")
                            .arg(distinct ? QStringLiteral("distinct ") : QString(), limitText(limit));
    return ausfuehren(sql, {von, bis});
}

// The sorted form keeps duplicate rows and cuts to the limit after sorting; the other drops
// duplicates and promises no order. SQLite's LIKE ignores case for ASCII letters only, so umlauts
// must match exactly.
QSqlQuery abfrageName(const QString &text, int limit, bool sortiert)
{
    const QString muster = likePraefix(text);
    QString sql;
    if (sortiert)
        sql = QStringLiteral("SELECT Plz, Ort, Amt, rmx, rmy FROM PlzOrt  WHERE (Ort Like ? ESCAPE '\\') "
                             "OR (Amt Like ? ESCAPE '\\')  ORDER BY Ort, Plz%1 ;").arg(limitText(limit));
    else
        sql = QStringLiteral("SELECT distinct PLZ,Ort,Amt,rmx,rmy FROM  PlzOrt WHERE (Ort Like ? ESCAPE '\\') "
                             "OR (Amt LIKE ? ESCAPE '\\')%1;").arg(limitText(limit));
    return ausfuehren(sql, {muster, muster});
}

QSqlQuery abfragePlzName(int von, int bis, const QString &name, int limit)
{
    const QString muster = likePraefix(name);
    // Die Formen des gezeigten Textes: Ort, Amt, Ort+Amt (Amt mit "," oder
    // "/"), Ort Amt (Amt in Klammern oder klein), Ort-Amt
    const QString sql = QStringLiteral(
        "SELECT distinct PLZ,Ort,Amt,rmx,rmy FROM PlzOrt WHERE PLZ >= ? AND PLZ <= ? AND ("
        "(Ort LIKE ? ESCAPE '\\') OR (Amt LIKE ? ESCAPE '\\') OR ((Ort || Amt) LIKE ? ESCAPE '\\') "
        "OR ((Ort || ' ' || Amt) LIKE ? ESCAPE '\\') OR ((Ort || '-' || Amt) LIKE ? ESCAPE '\\'))%1;")
                            .arg(limitText(limit));
    // The pattern is bound five times, once for each LIKE. Where Amt is NULL the joined forms are
    // NULL too, and only the test on Ort can match.
    return ausfuehren(sql, {von, bis, muster, muster, muster, muster, muster});
}

QSqlQuery abfrageAlle()
{
    return ausfuehren(QStringLiteral("SELECT Plz, Ort, Amt, rmx, rmy FROM PlzOrt ORDER BY Ort, Plz;"), {});
}

QSqlQuery abfrageNaechste(double x, double y, int limit)
{
    // The box of less than 25 either way limits the candidates, so fewer rows than the limit may
    // come back. Sorting by the squared distance gives the same order as the distance itself: 3
    // and 4 sort as 25, where abstand() returns 5. qMax is needed because SQLite reads a negative
    // LIMIT as unlimited; here it yields no rows.
    const QString sql = QStringLiteral(
        "SELECT DISTINCT  ghoehe.Ort, ghoehe.ghoehe, (? - ghoehe.rmx) as diffx, (? - ghoehe.rmy) as diffy  "
        "FROM ghoehe  WHERE ( (abs(diffy) < 25) AND  (abs(diffx) < 25 ) )  "
        "ORDER BY (diffy*diffy+diffx*diffx) LIMIT %1 ;").arg(qMax(limit, 0));
    return ausfuehren(sql, {sechsStellen(x), sechsStellen(y)});
}

QVector<Ort> orteNachPlz(int von, int bis, int limit)
{
    return orteAus(abfragePlz(von, bis, limit));
}

QVector<Ort> orteNachName(const QString &text, int limit, bool sortiert)
{
    return orteAus(abfrageName(text, limit, sortiert));
}

QVector<Messpunkt> naechstePunkte(double x, double y, int limit)
{
    QVector<Messpunkt> liste;
    QSqlQuery q = abfrageNaechste(x, y, limit);
    if (!q.isActive())
        return liste;
    // Column positions are resolved once for all rows. The list keeps the query's order, nearest
    // point first.
    const QSqlRecord r = q.record();
    const int iOrt = r.indexOf("Ort"), iH = r.indexOf("ghoehe"), iX = r.indexOf("diffx"), iY = r.indexOf("diffy");
    while (q.next()) {
        Messpunkt m;
        m.ort = q.value(iOrt).toString();
        m.hoehe = q.value(iH).toDouble();
        m.diffx = q.value(iX).toDouble();
        m.diffy = q.value(iY).toDouble();
        liste.append(m);
    }
    return liste;
}

} // namespace GeoHoehe
