#ifndef LANGETABELLEN_H
#define LANGETABELLEN_H

#include <QFont>
#include <QString>
#include <QTextLength>
#include <QVector>

class QTextDocument;
class QTextTable;
template <typename T> class QList;

// Lange Listen in der Textansicht (Schnellauswahl, Feuerstaettenliste). Qt
// setzt eine Tabelle immer ganz: bei tausenden Zeilen stuende der Browser
// dabei Sekunden still. In Stuecke geteilt setzt er das, was zu sehen ist,
// und den Rest nach und nach, waehrend man schon liest. Die Stuecke stehen
// ohne Luecke untereinander und bekommen dieselben Spaltenbreiten, so dass
// sie aussehen wie eine Tabelle. Der Druck (Seitenansicht, PDF, Drucker)
// bleibt eine Tabelle: nur er braucht die Seitenumbrueche der ganzen.
namespace LangeTabellen {

// Zeilen je Stueck; geteilt wird eine Tabelle mit mehr als doppelt so vielen
constexpr int zeilenJeStueck = 100;

// Eine Tabelle im HTML: ihr oeffnendes Tag, das Ende ihres Kopfs, der
// Anfang jeder Zeile darunter und das schliessende Tag
struct Tabelle
{
    int anfang = -1;        // "<table"
    int oeffnungEnde = -1;  // hinter dem ">" des oeffnenden Tags
    int kopfEnde = -1;      // hinter "</thead>" (ohne Kopf: oeffnungEnde)
    QVector<int> zeilen;    // "<tr" jeder Zeile unter dem Kopf
    int ende = -1;          // "</table"
    // Ende der Zeile i: Anfang der naechsten oder das schliessende Tag
    int zeilenEnde(int i) const;
};

// Die erste Tabelle ab ab, die sich teilen laesst: ohne Tabellen in ihr,
// ohne <tbody>/<tfoot>, mit mehr als mindestens Zeilen unter dem Kopf.
// Ungueltig (anfang -1) ohne eine.
Tabelle lange(const QString &html, int mindestens = 2 * zeilenJeStueck, int ab = 0);

// Ein Tag "<name" beginnt bei pos, wenn danach Leerraum, ">" oder "/" steht
bool tagBei(const QString &html, int pos, QLatin1String name);

// Hat der Ausdruck eine Tabelle, die geteilt wird?
bool vorhanden(const QString &html);

// Jede lange Tabelle als Folge von Tabellen zu je zeilen Zeilen, den Kopf
// ("<thead>") nur in der ersten; ohne lange Tabelle html unveraendert.
QString teilen(const QString &html, int zeilen = zeilenJeStueck);

// Der Ausdruck bis zur Zeile zeilen der ersten langen Tabelle, dahinter der
// Hinweis als Absatz; leer ohne lange Tabelle.
QString anfang(const QString &html, int zeilen, const QString &hinweis);

// Die Spaltenbreiten der ersten langen Tabelle bei der Breite breite (Pixel)
// als Anteile: gemessen an einem Muster aus Kopf und den Zeilen, die in
// einer Spalte den laengsten Text oder das laengste Wort haben. Leer ohne
// lange Tabelle.
QVector<QTextLength> spaltenBreiten(const QString &html, qreal breite, const QFont &schrift);

// Die Breiten an jede Tabelle mit ihrer Spaltenzahl, die ein Stueck einer
// geteilten Tabelle ist (an eine gleiche stoesst oder mindestens zeilen
// Zeilen hat); das Dokument ist noch nicht gesetzt.
void breitenSetzen(QTextDocument *dokument, const QVector<QTextLength> &breiten, int zeilen = zeilenJeStueck);

// Alle Tabellen des Dokuments in Textfolge, auch Tabellen in Tabellen
QList<QTextTable *> alleTabellen(const QTextDocument *dokument);

} // namespace LangeTabellen

#endif // LANGETABELLEN_H
