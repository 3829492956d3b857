#ifndef AUFBAUDLG_H
#define AUFBAUDLG_H

#include "ui_aufbaudlg.h"

#include <QDialog>
#include <QList>

class BaustoffeModel;
class SchichtVorgabeModel;
class QSortFilterProxyModel;

// Der eine Dialog fuer mehrschichtige Wandaufbauten (Global::aufbauDlg).
// Aufruf: setArt(0..13), setAufbau(&text), bei Art 13 setVorgabeDatei(datei),
// exec(). Nur "Übernehmen" schreibt den geprueften Aufbau in den Text.
class AufbauDlg : public QDialog, public Ui::AufbauDlg
{
    Q_OBJECT
public:
    explicit AufbauDlg(QWidget *parent = nullptr);
    ~AufbauDlg() override;

    // Art des Aufbaus neben einer Anbauwand: ihre Schichten werden in der
    // Spalte "Anbauwand" angekreuzt
    static constexpr int artAnbauwand = 3;

    void setAufbau(QString *aufbau);

    virtual void setArt(int art);
    virtual void setVorgabeDatei(const QString &name);
    virtual void baustoffeLaden();
    virtual bool pruefeAufbau(QString &aufbau);
    virtual void vorgabeSpeichern();

    int art() const { return aufbauArt; }
    QString vorgabeDateiPfad() const { return vorgabeDatei; }
    QString hilfeSeite() const;
    BaustoffeModel *baustoffListe() const { return baustoffeModel; }
    SchichtVorgabeModel *vorgaben() const { return vorgabeModel; }
    QSortFilterProxyModel *zuletztVerwendet() const { return lastUsedProxy; }
    const QList<int> &lastUsed() const { return lastUsedList; }

    QSize sizeHint() const override;

public slots:
    void appendToLastUsedList(int index);
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private slots:
    void on_tbSort1_clicked();
    void on_tbSort2_clicked();
    void on_pbVorgabeSpeichern_clicked();
    void on_pbVorgabeUebernehmen_clicked();
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbHilfe_clicked();
    void on_tbNeu_clicked();
    void on_tbEdit_clicked();
    void on_tbCut_clicked();
    void on_listViewVorgabe_activated(QModelIndex index);
    void on_listViewVorgabe_customContextMenuRequested(QPoint pos);
    void listViewBaustoffe_currentChanged(QModelIndex index);
    void on_listViewBaustoffe_activated(QModelIndex index);
    void on_listViewLastUsed_activated(QModelIndex index);
    void on_listViewBaustoffe_customContextMenuRequested(QPoint pos);
    void on_listViewLastUsed_customContextMenuRequested(QPoint pos);
    void on_radioButtonAlle_toggled(bool an);
    void on_radioButtonLastUsed_toggled(bool an);

private:
    void baustoffUebernehmen(const QModelIndex &indexImModell);
    void vorgabeUebernehmen(const QModelIndex &index);
    void markiere(int index, bool an);

    QString *pAufbau;
    int aufbauArt;
    QString vorgabeDatei;
    SchichtVorgabeModel *vorgabeModel;
    BaustoffeModel *baustoffeModel;
    QSortFilterProxyModel *lastUsedProxy;
    QList<int> lastUsedList;
};

#endif // AUFBAUDLG_H
