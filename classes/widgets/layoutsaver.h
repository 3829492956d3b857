#ifndef LAYOUTSAVER_H
#define LAYOUTSAVER_H

#include <QObject>

// Merkt sich Lage und Groesse eines Fensters in den Benutzereinstellungen
// (Gruppe = Objektname des Fensters, Schluessel "geometry") und stellt sie
// beim naechsten Zeigen wieder her. Der Besitzer installiert den Filter auf
// dem Fenster; kein Ereignis wird verschluckt.
class layoutSaver : public QObject
{
public:
    explicit layoutSaver(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif // LAYOUTSAVER_H
