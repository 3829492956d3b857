#ifndef FSTIMPORT_H
#define FSTIMPORT_H

#include <QCoreApplication>

#include <QList>
#include <QString>
#include <QStringList>

#include "datensaetze/waermeerzeuger.h"

// Einlesen von Feuerstaetten aus Projektdateien in die eigene Datenbank:
// jede Projektdatei (*.zef) unter einem Ordner, deren Waermeerzeuger eine
// Datenbankfeuerstaette ist, wird als Geraet gespeichert. Die Ordnernamen
// unter dem gewaehlten Ordner werden zur Gliederung (Gruppe, Untergruppe,
// Typ, Variante); "_+_" in einem Ordnernamen steht fuer "/".
//
// Jede Datei wird in ein eigenes, voruebergehendes Projekt gelesen, nie in
// das offene. Probleme gehen je Datei als Warnung ins Protokoll (qWarning,
// im Programm das Protokollfenster); das Einlesen laeuft weiter.
class FstImport
{
    Q_DECLARE_TR_FUNCTIONS(FstImport)

public:
    struct Ergebnis
    {
        int dateien = 0;        // gefundene Projektdateien
        int gespeichert = 0;    // davon als Geraet gespeichert
        QStringList protokoll;  // die Warnungen, wie ins Protokoll geschrieben
        QList<Waermeerzeuger> geraete;   // die gespeicherten, mit den Schluesseln der Datenbank
    };

    // Alle lesbaren Projektdateien unter ordner, Tiefe zuerst; Ordner und
    // Dateien einer Ebene gemeinsam nach Namen (ohne Gross-/Kleinschreibung).
    // Ein Ordner, der ueber eine Verknuepfung ein zweites Mal erreicht wird,
    // wird uebersprungen (keine endlose Runde).
    static QStringList dateiListe(const QString &ordner);

    // Gliederungsnamen einer Datei: die Ordner zwischen ordner und der Datei,
    // "_+_" durch "/" ersetzt.
    static QStringList gliederung(const QString &datei, const QString &ordner);

    // Alle Dateien unter ordner einlesen und speichern.
    static Ergebnis einlesen(const QString &ordner);
};

#endif // FSTIMPORT_H
