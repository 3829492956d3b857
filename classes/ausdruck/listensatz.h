#ifndef LISTENSATZ_H
#define LISTENSATZ_H

#include <QFont>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

// Die Seiten eines Ausdrucks mit einer langen Liste (Schnellauswahl,
// Feuerstaettenliste), ohne die ganze Liste in einem Dokument zu setzen: Qt
// braucht dafuer bei tausenden Zeilen Sekunden. Die Hoehe jeder Zeile kommt
// aus wenigen kleinen Dokumenten (eine Zelle, die sicher in eine Zeile
// passt, ist so hoch wie jede andere ihrer Art), die Seitenumbrueche aus dem
// Modell, nach dem auch seitenEinrichten die Zeilen verschiebt. Gezeichnet
// wird jede Seite aus einem Dokument mit nur ihren Zeilen (der Anfang des
// Ausdrucks und sein Schluss mit dem Text davor und danach) und den
// Spaltenbreiten der ganzen Liste; es ergibt dieselbe Seite wie das ganze
// Dokument. Jede Seite prueft beim Zeichnen, ob ihre Zeilen dort stehen,
// wo der Satz sie erwartet.
class ListenSatz
{
public:
    explicit ListenSatz(const QFont &schrift);
    ~ListenSatz();
    ListenSatz(const ListenSatz &) = delete;
    ListenSatz &operator=(const ListenSatz &) = delete;

    // Die Seiten des Ausdrucks html bei der Groesse seite (Inhalt einer
    // Seite). false: keine lange Liste, oder eine, deren Seiten sich so nicht
    // sicher nachrechnen lassen (dann wird das ganze Dokument gesetzt).
    bool setzen(const QString &html, const QSizeF &seite);
    int anzahl() const;
    QSizeF seite() const;
    // Das Dokument der Seite nr (ab 1) bereitlegen und pruefen, ob ihre
    // Zeilen dort stehen, wo der Satz sie erwartet
    bool seiteBereit(int nr);
    // Den Inhalt der Seite nr zeichnen; der Painter steht in der linken
    // oberen Ecke des Inhalts. false: die Seite ist nicht bereit (gezeichnet
    // ist dann nichts).
    bool zeichneInhalt(QPainter *painter, int nr);

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

#endif // LISTENSATZ_H
