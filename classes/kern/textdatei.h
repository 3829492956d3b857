#ifndef TEXTDATEI_H
#define TEXTDATEI_H

#include <QString>

// Textdateien des Programms (Projekte, Kataloge, Firmendaten) sind
// Windows-1252 kodiert, damit sie mit bestehenden Installationen
// ausgetauscht werden koennen. Gelesen werden CRLF und LF.

// Liest die ganze Datei; Zeilenenden werden zu "\n". ok = false, wenn die
// Datei nicht geoeffnet werden kann (dann leerer Text).
QString leseTextDatei(const QString &pfad, bool *ok = nullptr);

// Der Text der Bytes einer Datei (wie leseTextDatei), Windows-1252.
QString textAusBytes(const QByteArray &roh);

// Wie textAusBytes, fuer eine Projektdatei: eine UTF-8-Byte-Order-Mark vor
// "<Projekt>" (wie manche Editoren sie schreiben) gehoert nicht zum Text; ist
// der Rest gueltiges UTF-8, gilt es als solches, sonst Windows-1252.
QString projektTextAusBytes(const QByteArray &roh);
QString leseProjektDatei(const QString &pfad, bool *ok = nullptr);

// Eine Projektdatei, wie das Programm sie oeffnet (Fenster, Vorschau im
// Oeffnen-Dialog, Projekt::oeffnen): gelesen mit leseProjektDatei, und ihre
// erste Zeile beginnt (ihre ersten 18 Zeichen, Leerraum davor zaehlt nicht)
// mit "<Projekt>". Ergebnis der Text ab "<Projekt>", sonst leer.
enum class ProjektDatei { Gelesen, NichtZuOeffnen, FalschesFormat };
QString projektDateiLesen(const QString &pfad, ProjektDatei *stand);

// Schreibt den Text atomar (QSaveFile): entweder steht danach die ganze neue
// Datei da oder die alte unversehrt. "\n" wird als "\n" geschrieben.
// Zeichen, die Windows-1252 nicht kennt, werden zu "?".
// fehler erhaelt bei false die Fehlermeldung des Systems.
bool schreibeTextDatei(const QString &pfad, const QString &text, QString *fehler = nullptr);

#endif // TEXTDATEI_H
