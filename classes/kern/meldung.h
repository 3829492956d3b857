#ifndef MELDUNG_H
#define MELDUNG_H

#include <QHash>
#include <QString>
#include <QStringList>

// Meldungen an den Benutzer aus Datensaetzen und Berechnungen. Der Kern
// oeffnet selbst keine Fenster: die Oberflaeche setzt eine Anzeige ein
// (Meldungsfenster), Konsole und Tests schreiben die Meldung ins Protokoll.
namespace Meldung {

enum Art { Kritisch, Warnung, Information };

using Anzeige = void (*)(Art art, const QString &titel, const QString &text);

void zeige(Art art, const QString &titel, const QString &text);

// nullptr stellt das Protokollieren wieder her.
void setzeAnzeige(Anzeige anzeige);

// Solange ein Objekt lebt, schweigen die Meldungen des Threads, der es
// angelegt hat (Rechenlaeufe einer Optimierung in Arbeitsthreads: ihre
// Meldungen wiederholten sich je Variante). Meldungen anderer Threads als
// des Hauptthreads gehen nie an die Anzeige (sie oeffnet Fenster), nur ins
// Protokoll.
class Stille
{
public:
    Stille();
    ~Stille();
    Stille(const Stille &) = delete;
    Stille &operator=(const Stille &) = delete;
};

// Viele Meldungen einer Art - derselbe Text bis auf die Zahlen darin
// (Zeile, Nummer des Abschnitts, Wert) - zeigen Konsole und Fehlerliste des
// Fensters nicht alle: die ersten jeArt stehen da, hinter der letzten davon
// eine Zeile "… und N weitere" mit der Zahl der uebrigen.
constexpr int meldungenJeArt = 20;

// Die Begrenzung in zwei Gaengen ueber dieselben Zeilen in derselben Folge:
// erst jede zaehlen, dann fragen, ob sie gezeigt wird. Eine Zeile
// "… und N weitere" gleich hinter einer Meldung (eine schon begrenzte
// Liste) zaehlt als N Meldungen deren Art und wird selbst nicht gezeigt:
// so laesst sich eine begrenzte Liste mit weiteren Zeilen noch einmal
// begrenzen, und die Zahl stimmt.
class Begrenzung
{
public:
    explicit Begrenzung(int jeArt = meldungenJeArt) : m_jeArt(jeArt) {}
    void zaehle(const QString &zeile);
    // true: zeigen; *weitere (wenn gezeigt) die Zeile, die danach kommt,
    // sonst leer
    bool zeige(const QString &zeile, QString *weitere);
    // Ein Eintrag beginnt: die Zeile davor ist keine Meldung mehr, zu der
    // ein "… und N weitere" gehoeren koennte
    void neuerEintrag() { m_vorige.clear(); }
    // Ob ueberhaupt eine Art mehr als jeArt Meldungen hat
    bool noetig() const { return m_noetig; }

private:
    int m_jeArt;
    QHash<QString, int> m_anzahl;
    QHash<QString, int> m_gezeigt;
    QString m_vorige;   // Art der Meldung davor (im jeweiligen Gang)
    bool m_noetig = false;
};

// Eine Fehlerliste (je Eintrag "Kopf#Kat#Index", darunter je Zeile eine
// Meldung) begrenzt; ein Eintrag, dessen Meldungen alle wegfallen, faellt
// ganz weg.
QStringList begrenzt(const QStringList &eintraege, int jeArt = meldungenJeArt);

} // namespace Meldung

#endif // MELDUNG_H
