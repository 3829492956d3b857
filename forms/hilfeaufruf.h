#ifndef HILFEAUFRUF_H
#define HILFEAUFRUF_H

#include <QString>

// Zeigt eine Seite der Hilfe ("datei.html#anker") im einen Hilfefenster des
// Programms, wenn es eines gibt; sonst im Browser des Systems.
void hilfeZeigen(const QString &seite);

#endif // HILFEAUFRUF_H
