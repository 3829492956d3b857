#ifndef MELDUNG_H
#define MELDUNG_H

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

// Eine Fehlerliste zum Zeigen (Konsole und Fehlerliste des Fensters; je
// Eintrag "Kopf#Kat#Index", darunter je Zeile eine Meldung): von Meldungen
// einer Art - derselbe Text bis auf die Zahlen darin (Zeile, Nummer des
// Abschnitts, Wert) - stehen die ersten jeArt da, hinter der letzten davon
// eine Zeile "… und N weitere" mit der Zahl der uebrigen. Ein Eintrag,
// dessen Meldungen alle so wegfallen, faellt ganz weg.
constexpr int meldungenJeArt = 20;
QStringList begrenzt(const QStringList &eintraege, int jeArt = meldungenJeArt);

} // namespace Meldung

#endif // MELDUNG_H
