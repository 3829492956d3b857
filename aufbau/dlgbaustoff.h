#ifndef DLGBAUSTOFF_H
#define DLGBAUSTOFF_H

#include "ui_dlgbaustoff.h"

#include <QDialog>

class NormBaustoff;

// Ein eigener Baustoff des Anwenders: Name, Hersteller, lambda, Dichte,
// Waermekapazitaet, Rauigkeit, Daemmstoff. Schreibt nur in den gebundenen
// Datensatz; ob er in den Katalog kommt, entscheidet der Aufrufer.
class dlgBaustoff : public QDialog, public Ui::dlgBaustoff
{
    Q_OBJECT
public:
    explicit dlgBaustoff(QWidget *parent = nullptr);

public slots:
    virtual void slotRauhigkeitActivated(int pos);
    virtual void slotOk();
    virtual void slotHilfe();
    virtual void setPBaustoff(NormBaustoff *p);
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fehler(const QString &text, QWidget *fokus);

    NormBaustoff *pBaustoff;
};

#endif // DLGBAUSTOFF_H
