#ifndef MELDUNGSFENSTER_H
#define MELDUNGSFENSTER_H

#include "kern/meldung.h"

// Die Anzeige der Meldungen des Kerns in der Oberflaeche: ein QMessageBox
// je Meldung.
void meldungsFenster(Meldung::Art art, const QString &titel, const QString &text);

#endif // MELDUNGSFENSTER_H
