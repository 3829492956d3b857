#ifndef HILFEAUFRUF_H
#define HILFEAUFRUF_H

#include <QString>

// Zeigt eine Seite der Hilfe ("seite.html" oder "seite.html#anker") im einen
// Hilfefenster des Programms. Das Hilfefenster setzt seine Anzeige mit
// setzeAnzeige ein; ohne Hilfefenster wird die Seite aus dem Hilfeordner
// (global->RHilfeDir5) mit dem Standardbetrachter des Systems geoeffnet.
namespace HilfeAufruf {

using Anzeige = void (*)(const QString &seite);

void zeigeSeite(const QString &seite);
void setzeAnzeige(Anzeige anzeige);

} // namespace HilfeAufruf

#endif // HILFEAUFRUF_H
