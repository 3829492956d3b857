#ifndef SPALTENBREITE_H
#define SPALTENBREITE_H

#include <QFont>
#include <QString>

// Keine Tabelle eines Ausdrucks wird breiter als die Seite. Qt bricht Zeilen
// eines Ausdrucks nur zwischen Woertern (SeitenLayout::nurZwischenWoertern);
// ein Wort, das breiter ist, als seine Spalte werden darf (ein langer
// Typname, eine lange Ziffernfolge), machte die Tabelle breiter als die
// Seite, und was rechts davon steht, fehlte im Druck. Solche Woerter werden
// vor dem Setzen im HTML gebrochen: in Buchstaben weiche Trennstriche (Qt
// bricht dort mit einem Trennstrich), Zahlen eine Stufe kleiner und, wenn
// auch das nicht reicht, nach dem Komma und zwischen Dreiergruppen ohne
// Zeichen. Geprueft wird mit Qt selbst: an einem kleinen Dokument mit dem
// Kopf der Tabelle und den Zeilen, deren Woerter eine Spalte am breitesten
// machen. Qt macht eine zu breite Tabelle auch schmaler, indem es ein Wort
// an einer Stelle teilt, die keine ist (eine Zahl "2,5" nach dem Komma);
// auch das bricht statt dessen die breitesten Woerter. Passt die Tabelle,
// ohne ein Wort zu teilen, bleibt das HTML unveraendert.
namespace Spaltenbreite {

// html mit gebrochenen Woertern, so dass jede Tabelle bei der Breite breite
// (Pixel, wie die Seite des Ausdrucks) in die Seite passt; unveraendert, wenn
// jede passt oder sich nicht pruefen laesst (verschachtelte Tabellen).
QString einpassen(const QString &html, const QFont &schrift, qreal breite);

} // namespace Spaltenbreite

#endif // SPALTENBREITE_H
