#ifndef DLGZULUFTKANAL_H
#define DLGZULUFTKANAL_H

#include "ui_dlgzuluftkanal.h"

#include <QDialog>

class ZLAbschnitt;

// Warmluftleitung eines Raums der Schwerkraftheizung: Form und Zahl der
// parallelen Kanaele, lichte Weiten, gestreckte Laenge, wirksame Hoehe,
// Rauhigkeit und Einzelwiderstaende. Der Dialog schreibt jede Aenderung
// sofort in den Kanal des Raums (kein Abbrechen) und zeigt nach jeder
// Aenderung Luftmenge, Geschwindigkeit, Auftrieb und Druckverlust.
class dlgZuluftKanal : public QDialog, public Ui::dlgZuluftKanal
{
    Q_OBJECT

public:
    dlgZuluftKanal(ZLAbschnitt *abschnitt, QWidget *parent = nullptr);

    virtual void showWerte();

    // Text der Zeile "Auftriebsdruck - Druckwiderstand": die Differenz in
    // Pa, gruen wenn der Auftrieb reicht, sonst rot.
    static QString differenzText(double auftrieb, double verlust);

protected slots:
    virtual void languageChange();
    void on_cbForm_currentIndexChanged(int form);
    void on_cbRauhigkeit_currentIndexChanged(int pos);
    virtual void Berechnung();
    virtual void slotWertChanged(double d);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool geladen;            // false waehrend Aufbau und showWerte
    ZLAbschnitt *kanal;      // gehoert dem Raum
};

#endif // DLGZULUFTKANAL_H
