#ifndef HILFEAUFRUF_H
#define HILFEAUFRUF_H

#include <QString>

// Der eine Weg zur Hilfe: zeigt eine Seite ("seite.html" oder
// "seite.html#anker", leer = "index.html") aus dem Hilfeordner
// (global->RHilfeDir5) im einen Hilfefenster des Programms. Fehlt die Seite,
// sagt es der Melder. Tests setzen mit setzeAnzeige eine eigene Anzeige ein.
namespace HilfeAufruf {

using Anzeige = void (*)(const QString &seite);

void zeigeSeite(const QString &seite);
void setzeAnzeige(Anzeige anzeige);

} // namespace HilfeAufruf

#endif // HILFEAUFRUF_H
