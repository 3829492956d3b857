#ifndef WGTZUEGEDIAGRAMM_H
#define WGTZUEGEDIAGRAMM_H

#include <QWidget>

#include "ui_wgtzuegediagramm.h"

// Diagrammverfahren der Zugbemessung: Zugsystem und Daemmung zur
// Luftheizkammer; die Berechnung liefert Zuglaenge, Foerderdruck,
// Querschnitte und Bypass.
class wgtZuegeDiagramm : public QWidget, public Ui::wgtZuegeDiagramm
{
    Q_OBJECT
public:
    explicit wgtZuegeDiagramm(QWidget *parent = nullptr);

    void showDaten();
    void berechnen();

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void languageChange();

private slots:
    void on_rbSystem0_toggled(bool on);
    void on_rbSystem1_toggled(bool on);
    void on_checkBoxDaemmung_clicked(bool c);
};

#endif // WGTZUEGEDIAGRAMM_H
