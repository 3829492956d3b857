#ifndef GEOHOEHE_H
#define GEOHOEHE_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

// Hoehendatenbank "ghoehe3.sdb" im Datenbankordner (RDBDir): Postleitzahlen
// mit Orten (Tabelle PlzOrt) und Hoehenpunkte (Tabelle ghoehe), beide mit
// Kartenkoordinaten rmx/rmy in km. Nur lesend; eine Verbindung "ghoehe" je
// Prozess, die sich Ortseingabe und Hoehendialog teilen.
namespace GeoHoehe {

extern const char *const verbindungsName;   // "ghoehe"
extern const char *const dateiName;         // "/ghoehe3.sdb"

// Kennwert "keine Hoehe gewaehlt" der Ortseingabe
constexpr double keineHoehe = -100.0;

// Verbindung holen und bei Bedarf anlegen und (schreibgeschuetzt) oeffnen.
// Fehlt die Datei oder scheitert das Oeffnen, steht eine Warnung im
// Protokoll und die Verbindung bleibt geschlossen (Abfragen liefern nichts).
QSqlDatabase oeffnen();

// Postleitzahlbereich eines Suchtexts (Anfang einer Postleitzahl): "79" ->
// 79000..79999, "012" -> 1200..1299 (fuehrende Null: vier Stellen). false,
// wenn der Text keine Zahl ist (dann ist er ein Ortsname). Der Text wird so
// ausgewertet, wie er uebergeben wird (der Dialog trimmt ihn vorher).
bool plzBereich(const QString &text, int *von, int *bis);

// Postleitzahl fuer die Anzeige, fuenfstellig mit fuehrenden Nullen
QString plzText(int plz);

struct Ort
{
    int plz = 0;
    QString ort;
    QString amt;        // Zusatzname, darf leer sein
    double rmx = 0.0;   // km
    double rmy = 0.0;   // km
};

struct Messpunkt
{
    QString ort;
    double hoehe = 0.0;   // m ueber NN
    double diffx = 0.0;   // km, Ort minus Messpunkt
    double diffy = 0.0;
    double abstand() const;   // km
};

// Abfragen, fertig ausgefuehrt (fuer QSqlQueryModel::setQuery); bei Fehlern
// eine inaktive Abfrage ohne Zeilen. limit 0 = unbegrenzt.
// Spalten: PLZ, Ort, Amt, rmx, rmy
QSqlQuery abfragePlz(int von, int bis, int limit = 0, bool distinct = true);
// Ort oder Amt beginnt mit dem Text (ASCII ohne Ruecksicht auf Gross-/
// Kleinschreibung); '%', '_' und '\' im Text gelten woertlich.
QSqlQuery abfrageName(const QString &text, int limit = 0, bool sortiert = false);
// Postleitzahl im Bereich und Ortstext, wie ihn die Ortseingabe zeigt: der
// Name beginnt mit Ort oder Amt oder mit Ort und Amt zusammen ("Stadt,
// Hansestadt", "Berg (Pfalz)", "Mitte-Amtsdorf")
QSqlQuery abfragePlzName(int von, int bis, const QString &name, int limit = 0);
QSqlQuery abfrageAlle();
// Spalten: Ort, ghoehe, diffx, diffy; naechste zuerst, Quadrat 2 x 25 km
QSqlQuery abfrageNaechste(double x, double y, int limit);

// Dasselbe als Listen
QVector<Ort> orteNachPlz(int von, int bis, int limit = 0);
QVector<Ort> orteNachName(const QString &text, int limit = 0, bool sortiert = false);
QVector<Messpunkt> naechstePunkte(double x, double y, int limit);

// LIKE-Muster "beginnt mit text" mit '\' als ESCAPE-Zeichen
QString likePraefix(const QString &text);

} // namespace GeoHoehe

#endif // GEOHOEHE_H
