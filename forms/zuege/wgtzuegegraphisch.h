#ifndef WGTZUEGEGRAPHISCH_H
#define WGTZUEGEGRAPHISCH_H

#include <QPointer>
#include <QWidget>

#include "ofenrechnung/hgzsaetze.h"
#include "ui_wgtzuegegraphisch.h"

class QLabel;
class ZuegeGLView;
class ZuegeSzene2D;

// Ausfuehrliches Verfahren, graphisch: Zuege ueber das Richtungskreuz
// anlegen, als Tabelle bearbeiten und als 2-D-Zeichnung oder 3-D-Ansicht
// sehen; industriell gefertigte Zugsaetze uebernehmen.
class wgtZuegeGraphisch : public QWidget, public Ui::wgtZuegeGraphisch
{
    Q_OBJECT
public:
    explicit wgtZuegeGraphisch(QWidget *parent = nullptr);

    virtual void showDaten();

    // Uebernimmt einen Zugsatz in das Projekt (HGZSaetze::uebernehmen) und
    // zeigt ihn.
    void hgzUebernehmen(const HGZSatz &satz);

    // Menue der Versatzrichtung; -1 ohne Wahl.
    static int waehleSubRichtung(int richtung, const QString &titel);

    ZuegeSzene2D *szene2D() const { return szene; }
    ZuegeGLView *glView() const { return glAnsicht; }
    QLabel *glHinweis() const { return hinweis3D; }

public slots:
    void addZug(int richtung);
    void createGLWindow();
    virtual void languageChange();
    void on_pbDeleteAllDetail_clicked();
    void on_pbDeleteCurrentDetail_clicked();
    void on_pbDeleteLastZugDetail_clicked();
    void on_tableView_activated(const QModelIndex &index);
    void on_tableView_clicked(const QModelIndex &index);
    void tableView_activatedOrClicked(const QModelIndex &index);
    void on_tb2D_clicked();
    void on_tb3D_clicked();
    void on_tbBildSave_clicked();
    void on_tbCameraStandard_clicked();
    void update3D();
    void update3DAuswahl();
    void updateScaleFactors(const QRectF &rect);
    void updateGesamtZuglaenge();
    void on_tbAuswahlIndustriellGefertigteHGZ_clicked();
    void on_tbDeleteHGZ_clicked();
    void flaechenBearbeiten(int zeile);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void hgzNameZeigen();

    ZuegeSzene2D *szene;
    ZuegeGLView *glAnsicht = nullptr;   // Kind von page3D
    QLabel *hinweis3D;
};

#endif // WGTZUEGEGRAPHISCH_H
