#ifndef SEITENLAYOUT_H
#define SEITENLAYOUT_H

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextBlock;
class QTextDocument;
class ListenSatz;

// Wie ein HTML-Ausdruck zu Seiten wird: Seitenrechteck aus den Raendern der
// Ausdruckeinstellungen, Seitenkopf (Firmenanschrift, Projekt und Datum) und
// Seitenfuss (Programm, Version, Ausdruckname, Seite). Vorschau, Drucker und
// PDF benutzen dasselbe Layout und zeigen dieselben Seiten.
class SeitenLayout
{
public:
    // Schrift aus den Ausdruckeinstellungen; ist dort keine lesbare, Arial
    // 10 pt (ihre Beschreibung kommt dann in die Einstellungen im Speicher).
    SeitenLayout();

    // Schrift nach geaenderten Einstellungen neu waehlen (ohne Rueckschreiben).
    void schriftNeu();

    QRect seitenRect(QPaintDevice *geraet);
    void zeichneSeite(QPainter *painter, QTextDocument *dokument, const QRect &seite,
                      const QRect &inhalt, int nr) const;
    // Kopf und Fuss der Seite nr von anzahl um das Seitenrechteck (ohne den
    // Inhalt); eineSeite: der ganze Ausdruck passt auf eine Seite.
    void zeichneRahmen(QPainter *painter, const QRect &seite, int nr, int anzahl, bool eineSeite) const;
    bool ladeHtml(QTextDocument *dokument, const QString &datei) const;
    // Zeilen eines Ausdrucks brechen nur zwischen Woertern, auch in einer
    // schmalen Tabellenspalte (Qt teilte sonst ein Wort, das nicht in die
    // Spalte passt, an beliebiger Stelle: "Betriebsf / all").
    static void nurZwischenWoertern(QTextDocument *dokument);
    // Wie ladeHtml in ein neues Dokument, das dabei gleich mit der
    // Seitengroesse gesetzt wird: Qt setzt es so einmal statt zweimal (bei
    // langen Listen Sekunden); danach richtet seitenEinrichten die Seiten ein.
    bool ladeHtml(QTextDocument *dokument, const QString &datei, const QSizeF &seite) const;
    // Dasselbe mit dem schon gelesenen Text
    void setzeHtml(QTextDocument *dokument, const QString &text, const QSizeF &seite) const;
    // Eine HTML-Datei als Text (UTF-8); false, wenn sie sich nicht lesen laesst
    static bool htmlLesen(const QString &datei, QString *text);

    // Seitengroesse des Dokuments auf das Seitenrechteck setzen und die
    // Umbruchregeln der Ausdrucke anwenden: eine Ueberschrift steht nie
    // allein unten auf einer Seite (sie geht mit dem, was ihr folgt, auf
    // die naechste), und was ab dem Anker "zusammen" bis zum Ende des
    // Ausdrucks steht (Ergebnis und Unterschrift), bleibt auf einer Seite,
    // wenn es auf eine passt, sonst wenigstens das ab dem Anker "schluss"
    // (letzter Absatz und Unterschrift). Eine Tabellenzeile steht ganz auf
    // einer Seite, wenn sie auf eine passt. Kopfzeilen einer Tabelle
    // ("<thead>") wiederholt Qt auf jeder neuen Seite selbst.
    static void seitenEinrichten(QTextDocument *dokument, const QSizeF &seite);
    // Seite (ab 0), auf der die erste Zeile des Blocks steht, nachdem die
    // Seitengroesse gesetzt ist
    static int seiteVon(const QTextDocument *dokument, const QTextBlock &block);

    // Name im Seitenfuss und Titel des PDF: der Ausdruckname, eine Klammer
    // mit Leerzeichen davor ("Feuerstätte(Kurz)" wird "Feuerstätte (Kurz)").
    QString fussName() const;

    // Seitenzahl eines Dokuments, dessen Seitengroesse gesetzt ist: ein
    // Dokument, das genau k Seiten fuellt, hat k Seiten (keine leere Seite
    // dahinter); ein leeres Dokument hat eine.
    static int seitenAnzahl(const QTextDocument *dokument);

    // Fortschritt langer Ausgaben: vor jeder Seite ihre Nummer und die Zahl
    // der Seiten (0 vor dem Setzen der Seiten); false bricht ab.
    using Fortschritt = std::function<bool(int seite, int anzahl)>;

    // Alle Seiten (seiten leer) oder die genannten auf das Geraet zeichnen;
    // das Geraet ist fuer seitenRect vorbereitet (Format, Ausrichtung).
    // Rueckgabe: Zahl der gezeichneten Seiten (abgebrochen: -1).
    int zeichneSeiten(QPagedPaintDevice *geraet, QTextDocument *dokument, const QList<int> &seiten = {},
                      const Fortschritt &fortschritt = {});

    // Wie zeichneSeiten, die Seiten des Dokuments sind schon eingerichtet
    // (seitenEinrichten mit der Groesse von r)
    int zeichneEingerichtet(QPagedPaintDevice *geraet, QTextDocument *dokument, const QRect &r,
                            const QList<int> &seiten = {}, const Fortschritt &fortschritt = {});

    // Wie zeichneSeiten fuer einen Ausdruck mit langer Liste, dessen Seiten
    // liste gesetzt hat (mit der Groesse von r). -2: eine Seite stimmt nicht
    // mit dem Satz ueberein (dann ist das Geraet unbrauchbar).
    int zeichneListe(QPagedPaintDevice *geraet, ListenSatz *liste, const QRect &r, const QList<int> &seiten = {},
                     const Fortschritt &fortschritt = {});
    // Eine Seite eines Ausdrucks mit langer Liste: Kopf, Fuss und Inhalt
    bool zeichneListenSeite(QPainter *painter, ListenSatz *liste, const QRect &r, int nr) const;

    // HTML-Datei als PDF aller Seiten schreiben, atomar: misslingt es oder
    // wird es abgebrochen, bleibt eine vorhandene Datei unveraendert. fehler
    // nennt den Grund. eingerichtet: dieselbe Datei, schon gesetzt und ihre
    // Seiten eingerichtet (die Seitenansicht); hat es die Seitengroesse des
    // PDF, wird es nur gezeichnet, sonst die Datei neu gesetzt.
    bool schreibePdf(const QString &htmlDatei, const QString &pdfDatei, QString *fehler = nullptr,
                     const Fortschritt &fortschritt = {}, QTextDocument *eingerichtet = nullptr);

    // Aufloesung, in der Vorschau, Drucker und PDF messen: die, in der Qt
    // die Schrift misst (Bildschirm, oder 96 dpi mit Qt::AA_Use96Dpi), wie
    // bei QPrinter::ScreenResolution
    static int bildschirmDpi();

    int randLinks = 0;
    int randRechts = 0;
    int randOben = 0;
    int kopfHoehe = 0;
    int randUnten = 0;
    int fussHoehe = 0;
    QFont schrift;
    QString ausdruckName;

private:
    int zeichneMit(QPagedPaintDevice *geraet, int anzahl, const QList<int> &seiten, const Fortschritt &fortschritt,
                   const std::function<bool(QPainter *, int)> &seite);
    bool schreibePdfMit(const QString &htmlDatei, const QString &pdfDatei, QString *fehler,
                        const Fortschritt &fortschritt, QTextDocument *eingerichtet, bool alsListe);
};

#endif // SEITENLAYOUT_H
