#pragma once

// "zefrol -t" im Prozess, mit eigenem Projekt: das Projekt des Fensters
// bleibt, wie es ist. Gibt die Ausgabe zurueck, *code den Exit-Code (-1:
// Datei nicht lesbar). Gespeichert stehen alle Abschnitte in voller Laenge
// da: die Zeile, die eine Meldung nennt, verschiebt sich, ihr Inhalt nicht;
// darum steht "Zeile ..." statt der Nummer.

#include <QRegularExpression>
#include <QString>

#include "kern/konsolenrechnung.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"

inline QString konsoleImProzess(const QString &pfad, int *code)
{
    bool ok = false;
    const QString text = leseTextDatei(pfad, &ok);
    if (!ok) {
        *code = -1;
        return QStringLiteral("nicht lesbar");
    }
    Projekt eigenes;
    ProjektWaechter waechter(eigenes);
    QString ausgabe;
    *code = konsolenRechnung(text, &ausgabe);
    static const QRegularExpression zeile(QStringLiteral("Zeile \\d+"));
    return ausgabe.replace(zeile, QStringLiteral("Zeile ..."));
}
