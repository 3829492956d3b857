#ifndef DLGZULUFTLEITUNG_H
#define DLGZULUFTLEITUNG_H

#include "ui_dlgzuluftleitung.h"

#include <QDialog>

class Luftleitung;

// Kleiner Dialog um den Zuluftleitungs-Editor fuer die Leitung eines Raums
// im Verbrennungsluftverbund. Er bearbeitet die uebergebene Leitung (der
// Aufrufer gibt eine Kopie und uebernimmt sie nur bei accept()) und laesst
// sich mit "Übernehmen" nur schliessen, wenn die Leitung vollstaendig ist.
class dlgZuluftleitung : public QDialog, public Ui::dlgZuluftleitung
{
    Q_OBJECT

public:
    explicit dlgZuluftleitung(QWidget *parent = nullptr);

    virtual void setLuftleitung(Luftleitung *l);
    QSize sizeHint() const override;

    // Text der Fehlerliste einer Leitungspruefung (Zeilen durch "\n" getrennt)
    static QString fehlerListe(const QString &fehlerText);

public slots:
    virtual void slotOk();
    virtual void slotAbbruch();
    virtual void slotHilfe();

protected slots:
    virtual void languageChange();

private:
    Luftleitung *leitung;
};

#endif // DLGZULUFTLEITUNG_H
