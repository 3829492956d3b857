#ifndef DRUCKMENUE_H
#define DRUCKMENUE_H

#include <QPointer>

class DirektDruck;
class QAction;
class QMenu;
class QWidget;
class ppvMainWindow;

// Druck-, PDF- und E-Mail-Menue des Hauptfensters. Das Hauptfenster gibt
// sich selbst, seine Aktionen und den Zeiger auf sein Vorschaufenster mit.
namespace DruckMenue {

// Die Seitenaktionen, die druckArtBestimmen bei "nichts druckbar" anwaehlt.
struct Seiten {
    QAction *erg13384Action = nullptr;   // Ergebnis DIN EN 13384-1 mit Fehlerliste
    QAction *fstergAction = nullptr;     // Ergebnis der Feuerstaette
};

// Rechnet und liefert die Ausdruckarten (Bits 1, 2, 4, 8, 16), die zum
// Projekt passen; mit zeigeFehler wird bei "nichts druckbar" die
// Ergebnisseite mit der Fehlerliste gezeigt.
int druckArtBestimmen(bool zeigeFehler, const Seiten &seiten);

// Je passende Art ein Eintrag, der ueber einen DirektDruck auf dem Stapel
// aktion(art) ausfuehrt. Eltern: das Hauptfenster. Kann leer sein.
QMenu *baueDruckMenu(QWidget *hauptfenster, void (DirektDruck::*aktion)(int), const Seiten &seiten);

// "hovered" der Druckaktion: Menue neu bauen, dazu "Druckvorschau anzeigen"
// (ruft zeigeVorschau); ohne passende Art kein Menue.
void druckMenueErneuern(QWidget *hauptfenster, QAction *filePrintAction, QPointer<ppvMainWindow> &vorschau,
                        const Seiten &seiten);
// "hovered" der PDF-Aktion
void pdfMenueErneuern(QWidget *hauptfenster, QAction *filePdfExportAction, const Seiten &seiten);
// "triggered" der PDF-Aktion: erste passende von 1, 4, 16 direkt als PDF
void pdfExport(const Seiten &seiten);
// "triggered" der E-Mail-Aktion
void eMailSenden(const Seiten &seiten);
// Vorschaufenster mit den passenden Arten
void zeigeVorschau(QPointer<ppvMainWindow> &vorschau, const Seiten &seiten);
// Fertige Ausgaben anderer Seiten in der Vorschau
void druckFstListe(QPointer<ppvMainWindow> &vorschau);
void druckBimschv(QPointer<ppvMainWindow> &vorschau);

} // namespace DruckMenue

#endif // DRUCKMENUE_H
