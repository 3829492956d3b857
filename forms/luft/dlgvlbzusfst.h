#ifndef DLGVLBZUSFST_H
#define DLGVLBZUSFST_H

#include "ui_dlgvlbzusfst.h"

#include "datensaetze/waermeerzeuger.h"

#include <QDialog>
#include <QItemSelection>

class FstTypModel;
class QSortFilterProxyModel;
class VLRaum;
class ZusFst;

// Bis zu drei weitere Feuerstaetten eines Raums im Verbrennungsluftverbund:
// Art, Bezeichnung und die eine Angabe, die die Art braucht (Leistung,
// Feuerraumoeffnung oder Oberflaeche), oder ein Geraet aus der
// Feuerstaettendatenbank. Jede Eingabe geht sofort in den Raum.
class dlgVLBZusFst : public QDialog
{
    Q_OBJECT

public:
    explicit dlgVLBZusFst(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    Ui::dlgVLBZusFst ui;

public slots:
    void setRaumP(VLRaum *raum);

protected slots:
    virtual void languageChange();
    void slotWertChanged(double wert);
    void dbauswahl();
    void on_cbZusFst_currentIndexChanged(int art);
    void on_cbZusFst_activated(int art);
    void on_listZusFst_currentRowChanged(int zeile);
    virtual void slotOk();
    virtual void slotAbbruch();
    virtual void slotHilfe();
    void treeViewTyp_selectionChanged(const QItemSelection &auswahl);
    void listViewHersteller_selectionChanged(const QItemSelection &auswahl);
    void on_treeViewTyp_expanded(const QModelIndex &index);

public:
    // Der Platz der aktuellen Listenzeile; nullptr ohne Raum oder Zeile
    ZusFst *aktuellerPlatz() const;
    // Das Geraet aus der Datenbank in den Datenbankplatz uebernehmen
    void geraetUebernehmen(const Waermeerzeuger &geraet);

private:
    void listenEintrag(int zeile);

    VLRaum *raum;
    ZusFst *dbPlatz;              // Platz, den eine Wahl aus der Datenbank fuellt
    Waermeerzeuger geraet;        // zuletzt aus der Datenbank geladen
    QSortFilterProxyModel *herstellerProxy;
    QSortFilterProxyModel *typProxy;
    FstTypModel *typModel;        // gehoert der Datenbank
};

#endif // DLGVLBZUSFST_H
