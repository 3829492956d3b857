#ifndef WGTZUEGETABELLARISCH_H
#define WGTZUEGETABELLARISCH_H

#include <QWidget>

#include "ui_wgtzuegetabellarisch.h"

// Ausfuehrliches Verfahren als Tabelle einfacher Zuege: die Tabelle zeigt
// die Nachheizflaeche des Projekts selbst; Knoepfe, Vorgabequerschnitt und
// mittlere Wandaufbauten schreiben sofort ins Projekt.
class wgtZuegeTabellarisch : public QWidget, public Ui::wgtZuegeTabellarisch
{
    Q_OBJECT
public:
    explicit wgtZuegeTabellarisch(QWidget *parent = nullptr);

    virtual void showDaten();

public slots:
    virtual void languageChange();
    void slotWertChanged(double d);
    void updateGesamtZuglaenge();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private slots:
    void on_pbNeuerZugAppend_clicked();
    void on_pbNeuerZugInsert_clicked();
    void on_pbDeleteLastZugQuick_clicked();
    void on_pbDeleteCurrentQuick_clicked();
    void on_pbDeleteAllQuick_clicked();
    void on_pbKachelwand_clicked();
    void on_pbRueckwand_clicked();

private:
    void wandAufbau(bool rueckwand);
};

#endif // WGTZUEGETABELLARISCH_H
