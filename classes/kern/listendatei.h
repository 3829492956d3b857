#ifndef LISTENDATEI_H
#define LISTENDATEI_H

#include <QString>
#include <QStringList>
#include <QVector>

// Kleine Listen im INI-Ordner des Benutzers: "bearbeiter.ini" (ein Name je
// Zeile) und "empfliste.ini" (ein Berechnungsempfaenger je Zeile, acht Felder
// durch U+0001 getrennt). Windows-1252, gelesen werden CRLF und LF,
// geschrieben wird atomar.
namespace ListenDatei {

constexpr int empfaengerFelder = 8;
QChar trenner();   // U+0001

enum Zustand { Gelesen, Fehlt, Unlesbar };

// Alle Zeilen, leere eingeschlossen (das Zeilenende der letzten Zeile
// erzeugt keine weitere), ohne "\r" am Ende. Fehlt die Datei oder ist sie
// nicht zu lesen, ist die Liste leer; zustand sagt, welcher Fall vorlag.
QStringList lesen(const QString &pfad, Zustand *zustand = nullptr);

// Schreibt jede Zeile mit "\n" dahinter, atomar. false: nichts geaendert.
bool schreiben(const QString &pfad, const QStringList &zeilen);

// Haengt eine Zeile an (die bisherigen Zeilen bleiben, wie sie sind).
// false, wenn die vorhandene Datei nicht zu lesen ist: sie wird dann nicht
// ueberschrieben.
bool anhaengen(const QString &pfad, const QString &zeile);

// Die acht Felder einer Empfaengerzeile; fehlende sind leer.
QStringList felder(const QString &zeile);
// Feld 0 einer Zeile (die ganze Zeile, wenn sie keinen Trenner hat)
QString name(const QString &zeile);

// Menue-Reihenfolge der Empfaenger: Index je Zeile, sortiert nach
// "Name[, Zusatz]" + U+0001 + Index (Zeichencode, Gross vor klein).
struct MenuEintrag
{
    QString text;
    int index;
};
QVector<MenuEintrag> empfaengerMenu(const QStringList &zeilen);

// Ersetzt jede Zeile mit gleichem Namen durch den neuen Satz oder haengt ihn
// an. gefunden: ob eine Zeile ersetzt wurde.
QStringList empfaengerEinfuegen(const QStringList &zeilen, const QString &satz, bool *gefunden);

} // namespace ListenDatei

// Bemerkungsdateien "*.bmk" der Projektkenndaten: der Klartext der
// Bemerkungen in einer Zeile, jeder Zeilenumbruch als "<br>" (wie der
// Schluessel "Bemerkungen" im Projektkopf, aber ohne Maskierung: ein
// getipptes "<br>" liest sich als Zeilenumbruch).
namespace BemerkungsDatei {

// Inhalt der Datei zu den Bemerkungen (ohne Zeilenende)
QString text(const QString &bemerkungen);
// Bemerkungen aus dem Inhalt einer Datei, als Klartext
QString bemerkungen(const QString &dateiText);

} // namespace BemerkungsDatei

#endif // LISTENDATEI_H
