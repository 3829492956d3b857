#ifndef PATCHINFO_H
#define PATCHINFO_H

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Die Antwort des Aktualisierungsservers ("patchinfo.ini": Zeilen
// Schluessel=Wert mit "Aktuell", "AktVersion", je installiertem Patchstand
// eine Zeile mit Dateinamen, "DBAktuell", "DBLast", "DBUpdates") und der
// lokale Patchstand aus "patchinfo.ini" im INI-Ordner. Beides kommt von
// aussen: nichts daraus wird geglaubt, Dateinamen vom Server nur als
// schlichte Namen angenommen.
namespace PatchInfo {

// Die Antwort als Text: Latin-1 bis zum ersten Null-Byte.
QString antwortText(QByteArray daten);

// Wert eines Schluessels der Serverantwort: nur ein ganzer Schluessel am
// Zeilenanfang zaehlt ("Aktuell" findet nicht "DBAktuell").
QString wert(const QString &antwort, const QString &schluessel, bool *gefunden = nullptr);

// "5.59" -> 559, "5.6" -> 560
int versionsNummer(QString version);

// Installierter Stand aus dem Text von "patchinfo.ini" (keine Zahl: 0)
int lokalerStand(const QString &text);
// ... aus der Datei (fehlt oder nicht lesbar: 1)
int lokalerStandAusDatei(const QString &pfad);

// Ein schlichter Dateiname (Buchstaben, Ziffern, ".", "_", "-"; kein
// Ordner, kein ".."), sonst leer
QString sichererName(const QString &name);

// Die Dateinamen eines Werts ("a;b;c"); leere Teile fallen weg, ein Name,
// der kein schlichter Name ist, faellt mit einer Warnung im Protokoll weg.
QStringList namensListe(const QString &wert);

// Was die Antwort anbietet.
struct Angebot
{
    enum Art { Nichts, NeueVersion, Patches, Datenbank };
    Art art = Nichts;
    QStringList dateien;   // Patches bzw. Datenbankstaende, in Ladereihenfolge
};

// Wertet die Antwort aus: eine neue Programmversion geht vor, dann neue
// Patches zum lokalen Stand, dann (nur mit einem gueltigen Datum der
// eigenen Datenbank) neuere Datenbankstaende.
Angebot auswerten(const QString &antwort, int lokalerStand, const QString &programmVersion,
                  const QDate &datenbankStand = QDate());

// Stand der Geraetedatenbank als "dd.MM.yyyy" oder "yyyy.MM" (Monatserster);
// anderes: ungueltiges Datum.
QDate datenbankDatum(const QString &stand);

} // namespace PatchInfo

#endif // PATCHINFO_H
