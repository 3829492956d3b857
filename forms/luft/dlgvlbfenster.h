#ifndef DLGVLBFENSTER_H
#define DLGVLBFENSTER_H

#include "ui_dlgvlbfenster.h"

#include "datensaetze/luftverbund.h"

#include <QDialog>

// Fensterkontaktschalter: die Abluft eines Raums zieht ihre Luft durch ein
// gekipptes Fenster. Aus Breite und Hoehe des Fensters folgen der noetige
// Spalt, der Oeffnungsquerschnitt und die Luftgeschwindigkeit. Schreibt
// waehrend der Eingabe in den Raum; "Abbrechen" stellt die Fensterwerte
// wieder her.
class dlgVLBFenster : public QDialog, public Ui::dlgVLBFenster
{
    Q_OBJECT

public:
    explicit dlgVLBFenster(QWidget *parent = nullptr);

    virtual void setRaumP(VLRaum *raum);

protected slots:
    virtual void languageChange();
    virtual void Berechnen();
    virtual void slotOk();
    virtual void slotHilfe();
    virtual void slotAbbruch();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void beschriftungen();

    VLRaum *raum;
    VLRaum sicherung;   // die sechs Fensterwerte beim Oeffnen
};

#endif // DLGVLBFENSTER_H
