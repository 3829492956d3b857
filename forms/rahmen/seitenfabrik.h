#ifndef SEITENFABRIK_H
#define SEITENFABRIK_H

#include <QString>

class QWidget;

// Die eine Stelle, an der das Hauptfenster seine Seiten erzeugt: der
// Klassenname aus der Seitentabelle des Hauptfensters (etwa "wgtVerbSt")
// liefert eine neue Seite, oder nullptr, solange es die Seite noch nicht
// gibt (ihre Aktion bleibt dann gesperrt).
//
// Jede Seite ist ein QWidget mit
//   public slots:  void showDaten();   // Werte aus den Datensaetzen zeigen
//   signals:       void statusChanged(int kategorie, int status);
//                  void signalKonzeptionAenderung(QString was);
// (die Signale nur, wo die Seite sie sendet). Eine neue Seite traegt sich
// mit einer Zeile in seitenfabrik.cpp ein.
namespace SeitenFabrik {

bool gibtEs(const QString &klasse);
QWidget *erzeuge(const QString &klasse, QWidget *eltern);

} // namespace SeitenFabrik

#endif // SEITENFABRIK_H
