/*
 * Shows a core message as a modal QMessageBox that matches its kind and returns once the user has
 * closed the box.
 */
#include "rahmen/meldungsfenster.h"

#include <QMessageBox>

void meldungsFenster(Meldung::Art art, const QString &titel, const QString &text)
{
    switch (art) {
    case Meldung::Kritisch:
        QMessageBox::critical(nullptr, titel, text);
        break;
    case Meldung::Warnung:
        QMessageBox::warning(nullptr, titel, text);
        break;
    case Meldung::Information:
        QMessageBox::information(nullptr, titel, text);
        break;
    }
}
