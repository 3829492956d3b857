#ifndef RICHTUNGBG_H
#define RICHTUNGBG_H

#include "ui_richtungbg.h"

#include <QWidget>

class QButtonGroup;

// Richtungskreuz der graphischen Zugeingabe: sechs Knoepfe an den Pfeilen
// eines schraeg gezeichneten Achsenkreuzes. clicked(int) meldet den
// Richtungscode: 0 oben, 1 unten, 2 rechts, 3 links, 4 vorne, 5 hinten.
class richtungBG : public QWidget
{
    Q_OBJECT
public:
    explicit richtungBG(QWidget *parent = nullptr);

    QButtonGroup *gruppe() const { return knoepfe; }
    Ui_richtungBG ui;

signals:
    void clicked(int richtung);

public slots:
    virtual void setAllOff();
    virtual void setOn(int nr);

protected slots:
    virtual void languageChange();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QButtonGroup *knoepfe;
};

#endif // RICHTUNGBG_H
