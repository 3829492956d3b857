#ifndef WGTLUFTLEITUNG_H
#define WGTLUFTLEITUNG_H

#include "ui_wgtluftleitung.h"

#include <QWidget>

// Seite waagerechte Luftleitung: der Zuluftleitungs-Editor fuer die
// Leitung des Projekts, ohne eigenen Rahmen und ohne Ergebnisfeld. Zeigen
// der Seite macht die Zuluftleitung zum Teil des Projekts; beim Verlassen
// meldet sie, ob die Leitung vollstaendig ist.
class wgtLuftleitung : public QWidget, public Ui::wgtLuftleitung
{
    Q_OBJECT

public:
    explicit wgtLuftleitung(QWidget *parent = nullptr);

public slots:
    virtual void showDaten();

signals:
    void statusChanged(int kategorie, int status);

protected:
    void hideEvent(QHideEvent *e) override;
};

#endif // WGTLUFTLEITUNG_H
