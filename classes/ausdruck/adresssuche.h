#ifndef ADRESSSUCHE_H
#define ADRESSSUCHE_H

#include <QMap>
#include <QString>
#include <QStringList>

// Suche des zustaendigen Bezirksschornsteinfegers (BSM) durch ein
// eingerichtetes Zusatzprogramm neben dem Programm ("VEVAveda.exe", unter
// Linux auch "VEVAveda"). Das Programm bekommt vier Argumente (Ergebnisdatei,
// PLZ, Ort, Strasse), schreibt seine Antwort als UTF-8-Text mit den Elementen
// <BSMName> usw. in die Ergebnisdatei und endet. Es wird nie ueber eine Shell
// gestartet; die Ergebnisdatei liegt in einem eigenen temporaeren Ordner.
namespace AdressSuche {

// Voller Pfad des Programms; leer, wenn keines eingerichtet ist.
QString programm();

// Die vier Argumente: Ergebnisdatei, PLZ (bis zum ersten Leerraum), Ort (der
// Rest), Strasse.
QStringList argumente(const QString &ergebnisDatei, const QString &plzOrt, const QString &strasse);

// Die gefundenen Elemente ("BSMName" -> Wert), je das erste Vorkommen,
// getrimmt; bei Fax, Mobil, Email ohne ihr Praefix. Steuerzeichen werden zu
// Leerzeichen (sie wuerden die Empfaengerliste zerlegen).
QMap<QString, QString> auswerten(const QString &text);

// Startet das Programm, wartet auf sein Ende und liest die Ergebnisdatei.
// false: kein Programm, Start misslungen, abgestuerzt oder keine Datei.
bool ausfuehren(const QString &plzOrt, const QString &strasse, QString *text,
                int wartezeitMs = 120000);

} // namespace AdressSuche

#endif // ADRESSSUCHE_H
