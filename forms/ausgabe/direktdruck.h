#ifndef DIREKTDRUCK_H
#define DIREKTDRUCK_H

#include <QString>

#include <functional>

#include "ausdruck/seitenlayout.h"

// Ausdruck ohne Vorschaufenster: baut eine Ausdruckart aus dem offenen
// Projekt und druckt sie, schreibt sie als PDF oder verschickt Ausdrucke per
// E-Mail. Lebt fuer einen Befehl des Hauptfensters auf dem Stapel.
class DirektDruck
{
public:
    DirektDruck();
    DirektDruck(const DirektDruck &) = delete;
    DirektDruck &operator=(const DirektDruck &) = delete;

    // Art 1, 2, 4, 8 oder 16 bauen; jeder andere Wert baut nichts (true).
    bool erzeugeAusdruck(int art);
    // Drucken (Druckdialog) bzw. bei pdfExport pdfDatei schreiben; Art 0:
    // der zuletzt gebaute Ausdruck.
    void drucken(int art);
    // Bauen, nach dem PDF-Namen fragen, schreiben.
    void exportPdf(int art);
    // E-Mail-Dialog mit den angebotenen Arten, PDFs schreiben, uebergeben.
    void sendeEMail(int arten);

    // Ersetzbar fuer Tests: fragt nach dem PDF-Namen (leer: abgebrochen).
    static std::function<QString(const QString &vorschlag)> pdfNameFragen;

    QString ausdruckDatei;
    SeitenLayout layout;
    bool pdfExport = false;
    QString pdfDatei;
    QString ausdruckName;
    QString ausdruckKuerzel;
};

// Suffix-Regel der Exportdialoge: fehlt genau die Endung (Gross-/Klein-
// schreibung zaehlt), wird sie angehaengt ("bericht.PDF" -> "bericht.PDF.pdf").
QString mitEndung(const QString &name, const QString &endung);

#endif // DIREKTDRUCK_H
