#ifndef MELDUNG_H
#define MELDUNG_H

#include <QString>

// Meldungen an den Benutzer aus Datensaetzen und Berechnungen. Der Kern
// oeffnet selbst keine Fenster: die Oberflaeche setzt eine Anzeige ein
// (Meldungsfenster), Konsole und Tests schreiben die Meldung ins Protokoll.
namespace Meldung {

enum Art { Kritisch, Warnung, Information };

using Anzeige = void (*)(Art art, const QString &titel, const QString &text);

void zeige(Art art, const QString &titel, const QString &text);

// nullptr stellt das Protokollieren wieder her.
void setzeAnzeige(Anzeige anzeige);

} // namespace Meldung

#endif // MELDUNG_H
