#ifndef RUECKFRAGE_H
#define RUECKFRAGE_H

#include <QString>

class QWidget;

// Ja/Nein-Rueckfragen der Eingabe-Widgets. Im Programm ein QMessageBox mit
// "Nein" als Vorgabe; Tests setzen eine eigene Antwort ein, damit nichts
// auf einen Klick wartet.
namespace Rueckfrage {

using Antwort = bool (*)(QWidget *eltern, const QString &titel, const QString &text);

bool jaNein(QWidget *eltern, const QString &titel, const QString &text);

// nullptr stellt den QMessageBox wieder her.
void setzeAntwort(Antwort antwort);

} // namespace Rueckfrage

#endif // RUECKFRAGE_H
