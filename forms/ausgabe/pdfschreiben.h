#ifndef PDFSCHREIBEN_H
#define PDFSCHREIBEN_H

#include <QString>

class QWidget;
class SeitenLayout;

// Einen Ausdruck als PDF schreiben, ohne dass die Oberflaeche stehen bleibt:
// Setzen und Zeichnen laufen in einem eigenen Thread. Dauert es laenger als
// einen Augenblick, zeigt ein Dialog, welche Seite entsteht, und bietet
// "Abbrechen" an; bis zum Ende ist das Programm sonst gesperrt. false bei
// Fehler oder Abbruch (eine vorhandene PDF-Datei bleibt dann, wie sie war),
// fehler nennt den Grund, abgebrochen sagt, ob der Benutzer angehalten hat.
bool pdfSchreiben(QWidget *eltern, const SeitenLayout &layout, const QString &htmlDatei, const QString &pdfDatei,
                  QString *fehler = nullptr, bool *abgebrochen = nullptr);

#endif // PDFSCHREIBEN_H
