#ifndef WGTVERBST_H
#define WGTVERBST_H

#include "ui_wgtverbst.h"

#include <QWidget>

// Seite Verbindungsstueck: fuer den ersten Abschnitt die Auswahl (vorhanden,
// Zahl der Abschnitte, Nebenluftvorrichtung, Hosenstueck mit Winkel), fuer
// jeden Abschnitt der Abschnitts-Editor.
class wgtVerbSt : public QWidget, public Ui::wgtVerbSt
{
    Q_OBJECT

public:
    explicit wgtVerbSt(QWidget *parent = nullptr);

signals:
    void statusChanged(int kategorie, int status);
    void signalKonzeptionAenderung(QString was);

public slots:
    virtual void showDaten();
    void setAbschnitt(int absch);
    void on_cbVSAbsch_currentIndexChanged(int n);
    void on_radioButtonNichtVorhanden_clicked(bool an);
    void on_radioButtonVorhanden_clicked(bool an);
    void on_radioButtonNLVNichtVorhanden_clicked(bool an);
    void on_radioButtonNLVVorhanden_clicked(bool an);
    void on_radioButtonHosenNichtVorhanden_clicked(bool an);
    void on_radioButtonHosenVorhanden_clicked(bool an);
    void on_comboBoxHosenWinkel_activated(int index);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Hosenstueck weg: Einzelwiderstand, Kennung, Winkelwahl (die Zahl der
    // Abschnitte bleibt)
    void hosenEntfernen();
};

#endif // WGTVERBST_H
