#ifndef DLGSYSTEM_H
#define DLGSYSTEM_H

#include <QDialog>
#include <QPoint>

#include "ui_dlgsystem.h"

class Leitung;
class QSortFilterProxyModel;
class SystemeItem;
class SystemeModel;

// Auswahl eines Abgassystems aus der Herstellerdatenbank oder den eigenen
// Systemen ("usersysteme.ini") fuer einen Abschnitt. Bei der Uebernahme
// stehen Hersteller, Typ, Querschnitt der gewaehlten Ausfuehrung,
// Manteldicke, Waermedurchlasswiderstand und Rauigkeiten im Abschnitt; bei
// einem Luft-Abgas-System auch im Partnerabschnitt des Projekts (Abgasrohr
// bzw. Zuluftschacht). exec() gibt 1 nur nach einer Uebernahme.
// Jedes Ende speichert die bevorzugten Hersteller, die Filterwahl und die
// eigenen Systeme.
class dlgSystem : public QDialog, public Ui::dlgSystem
{
    Q_OBJECT
public:
    dlgSystem(Leitung *leitung, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void done(int ergebnis) override;

    SystemeModel *systemeModel() const { return model; }
    QSortFilterProxyModel *proxyModel() const { return proxy; }

public slots:
    void currentChanged(const QModelIndex &index);
    void uebernehmen(const QModelIndex &index);
    void currentIndexAtCenter();
    virtual void languageChange();

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbHilfe_clicked();
    void on_radioButtonAlle_toggled(bool an);
    void on_radioButtonBevorzugt_toggled(bool an);
    void on_radioButtonLAS_toggled(bool an);
    void on_treeView_customContextMenuRequested(const QPoint &pos);
    void on_treeView_clicked(const QModelIndex &index);
    void on_pbNeuesTyp_clicked();
    void on_pbTypEdit_clicked();
    void on_pbTypEntfernen_clicked();

private:
    void ladeSysteme(const QString &auswahl);
    void vorauswahl();
    void zeileWaehlen(const QModelIndex &modelIndex);
    void speichern();
    void bearbeiteSystem(bool neu);
    Leitung *partner() const;

    Leitung *leitung;
    SystemeModel *model;
    QSortFilterProxyModel *proxy;
    int welcheHersteller = 0;
    bool gespeichert = false;
    // "usersysteme.ini" hat einen unlesbaren Block: nie ueberschreiben
    bool dateiDefekt = false;
    QString tabellenFehler;   // Grund, wenn die Querschnittstabelle nicht ergaenzt werden konnte
};

#endif // DLGSYSTEM_H
