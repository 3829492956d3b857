#ifndef UEBERGABE_H
#define UEBERGABE_H

#include <QString>

class Projekt;

// Dateiaustausch mit dem Schwesterprogramm Trelkon im Ordner "Zefrol" des
// allgemeinen Datenordners.
namespace Uebergabe {

QString ordner();
QString datei(const QString &name);

// Ein Projektname nach "TRELKON" darf nur ein schlichter Dateiname sein
// (kein Ordner, kein ".."), sonst wird er nicht verwendet.
bool projektNameGueltig(const QString &name);

// "Anwender.dat" mit den Firmendaten und dem Projektordner; false mit
// Grund, wenn sie nicht geschrieben werden konnte.
bool schreibeAnwender(QString *fehler = nullptr);

// "allgemein.ini" in den Projektkopf uebernehmen (fehlende Datei: nichts).
void leseAllgemein(Projekt *p, const QString &pfad);

// Inhalt von "transfer.ini" aus der Feuerstaette des Projekts; bei einem
// Geraet aus der Datenbank mit Teillastwerten auch "[TL]". Das Projekt
// bleibt im geschlossenen Betrieb.
QString transferText(Projekt *p);

} // namespace Uebergabe

#endif // UEBERGABE_H
