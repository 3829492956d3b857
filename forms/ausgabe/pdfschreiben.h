#ifndef PDFSCHREIBEN_H
#define PDFSCHREIBEN_H

#include <QString>

#include <functional>

#include "ausdruck/seitenlayout.h"

class QObject;
class QTextDocument;
class QWidget;

// Einen Ausdruck als PDF schreiben, ohne dass die Oberflaeche stehen bleibt:
// Setzen und Zeichnen laufen in einem eigenen Thread. Dauert es laenger als
// einen Augenblick, zeigt ein Dialog, welche Seite entsteht, und bietet
// "Abbrechen" an; bis zum Ende ist das Programm sonst gesperrt. false bei
// Fehler oder Abbruch (eine vorhandene PDF-Datei bleibt dann, wie sie war),
// fehler nennt den Grund, abgebrochen sagt, ob der Benutzer angehalten hat.
// arbeiter: das PDF entsteht im Thread dieses Objekts aus dem Dokument, das
// eingerichtet dort liefert (die gesetzte Seitenansicht derselben Datei);
// passt es nicht zum PDF, setzt der Thread die Datei neu.
bool pdfSchreiben(QWidget *eltern, const SeitenLayout &layout, const QString &htmlDatei, const QString &pdfDatei,
                  QString *fehler = nullptr, bool *abgebrochen = nullptr, QObject *arbeiter = nullptr,
                  const std::function<QTextDocument *()> &eingerichtet = {});

// Eine lange Ausgabe (Setzen, PDF, Druck), ohne dass die Oberflaeche stehen
// bleibt: arbeit laeuft im Thread von arbeiter (ohne arbeiter in einem
// eigenen), meldet vor jeder Seite ihre Nummer und die Zahl der Seiten (0, 0
// beim Setzen) und hoert auf, wenn die Meldung false gibt. Dauert es laenger
// als einen Augenblick, zeigt ein Dialog mit dem Titel titel, welche Seite
// entsteht, und bietet "Abbrechen" an; bis zum Ende ist das Programm sonst
// gesperrt. Das Ergebnis der Arbeit; abgebrochen sagt, ob der Benutzer
// angehalten hat.
bool imHintergrund(QWidget *eltern, const QString &titel, QObject *arbeiter,
                   const std::function<bool(const SeitenLayout::Fortschritt &)> &arbeit,
                   bool *abgebrochen = nullptr);

#endif // PDFSCHREIBEN_H
