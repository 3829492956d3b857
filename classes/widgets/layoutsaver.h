#ifndef LAYOUTSAVER_H
#define LAYOUTSAVER_H

#include <QObject>

class QWidget;

// Merkt sich Lage und Groesse eines Fensters in den Benutzereinstellungen
// (Gruppe = Objektname des Fensters, Schluessel "geometry") und stellt sie
// beim naechsten Zeigen wieder her. Der Besitzer installiert den Filter auf
// dem Fenster; kein Ereignis wird verschluckt.
//
// Beim ersten Oeffnen bekommt das Fenster die Groesse, die es vorschlaegt,
// hoechstens aber den freien Platz des Bildschirms (nie weniger, als sein
// Inhalt verlangt: was groesser ist, rollt in seinem Rahmen), und steht
// mittig ueber dem Fenster, aus dem es kommt. Auch eine gemerkte Lage bleibt
// ganz auf dem Bildschirm.
class layoutSaver : public QObject
{
public:
    explicit layoutSaver(QObject *parent);

    // Groesse auf den freien Platz begrenzen und mittig ueber das Fenster
    // legen, aus dem w kommt (dem Elternfenster oder, bei einem eigenen
    // Fenster, dem aktiven), sonst mittig auf den Bildschirm.
    static void einpassen(QWidget *w);
    // Eine gemerkte Lage ganz auf den Bildschirm holen, ohne sie sonst zu
    // aendern.
    static void aufDenBildschirm(QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif // LAYOUTSAVER_H
