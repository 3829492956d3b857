#ifndef DLGVLBRAUMVOLUMEN_H
#define DLGVLBRAUMVOLUMEN_H

#include "ui_dlgvlbraumvolumen.h"

#include "datensaetze/luftverbund.h"

#include <QDialog>

class labelEventFilter;

// Raumvolumen eines Raums im Verbrennungsluftverbund aus Breite x Laenge
// oder Grundflaeche (auch aus dem Flaechenrechner), mal Raumhoehe. Schreibt
// waehrend der Eingabe in den Raum; "Abbrechen" stellt die Masse wieder her.
class dlgVLBRaumVolumen : public QDialog, public Ui::dlgVLBRaumVolumen
{
    Q_OBJECT

public:
    explicit dlgVLBRaumVolumen(QWidget *parent = nullptr);

    virtual void setRaumP(VLRaum *raum);

protected slots:
    virtual void languageChange();
    virtual void flaecheEingabe();
    virtual void showErgebnisse();
    virtual void slotOk();
    virtual void slotHilfe();
    virtual void slotAbbruch();
    void slotWertChanged(double wert);
    void slotRechner();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void masseVerwerfen();
    void modusZeigen();

    VLRaum *raum;
    VLRaum sicherung;          // die sechs Masse beim Oeffnen
    labelEventFilter *labelFilter;
    // Die gespeicherten Masse passen nicht zum Volumen (es wurde in der
    // Tabelle getippt): sie werden leer gezeigt und erst mit der ersten
    // Eingabe im Raum verworfen.
    bool masseUngueltig;
};

#endif // DLGVLBRAUMVOLUMEN_H
