#ifndef WGTZUEGE_H
#define WGTZUEGE_H

#include <QWidget>

#include "ui_wgtzuege.h"

// Seite "Zuege Dimensionierung": waehlt eines der vier Bemessungsverfahren
// der Nachheizflaeche und zeigt dessen Eingabeseite. Das Verfahren steht im
// Projekt (Nachheizflaeche::ArtDerBerechnung), nicht auf der Seite.
class wgtZuege : public QWidget, public Ui::wgtZuege
{
    Q_OBJECT
public:
    explicit wgtZuege(QWidget *parent = nullptr);

    Q_INVOKABLE virtual void showDaten();   // vom Hauptfenster ueber das Metaobjekt gerufen

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private slots:
    void on_rbDetail_toggled(bool on);
    void on_rbDiagramm_toggled(bool on);
    void on_rbEinfach_toggled(bool on);
    void on_rbQuick_toggled(bool on);
};

#endif // WGTZUEGE_H
