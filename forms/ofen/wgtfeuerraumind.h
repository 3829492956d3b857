#ifndef WGTFEUERRAUMIND_H
#define WGTFEUERRAUMIND_H

#include "ui_wgtfeuerraumind.h"

#include <QList>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QWidget>

#include "datensaetze/grundofen.h"

class QTreeWidget;
class QTreeWidgetItem;

// Zeichnet die Zeilen des Feuerraumkatalogs: lange Typnamen brechen auf die
// Breite der Ansicht um, statt abgeschnitten zu werden.
class FRTypItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FRTypItemDelegate(QTreeWidget *baum);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTreeWidget *baum;
};

// Katalog der Herstellerfeuerraeume (Tabelle "Gkostand" der Geraete-
// datenbank) mit den Kenndaten des Feuerraums im Projekt; eigene Feuerraeume
// anlegen, aendern, speichern und loeschen. Arbeitet auf dem einen
// FeuerraumIndustrie des Grundofens im Projekt.
//
// Modus: 0 nichts gewaehlt, 1 Herstellergruppe gewaehlt, 2 Feuerraum
// gezeigt, 3 neuer Feuerraum wird eingegeben, 4 Feuerraum wird bearbeitet.
class wgtFeuerraumInd : public QWidget, public Ui::wgtFeuerraumInd
{
    Q_OBJECT

public:
    explicit wgtFeuerraumInd(QWidget *parent = nullptr);

    virtual void bimschvAusblenden();
    virtual void setModus(int m);
    virtual void werteAnzeigen();
    virtual void werteUebernehmen();

    int aktuellerModus() const { return modus; }
    const QList<FeuerraumIndustrie> &katalog() const { return feuerraumListe; }
    // Hoechste Nennwaermeleistung des Aufstellraums gegen die Feuerungs-
    // waermeleistung des Feuerraums (Zeile unter dem Rechnerknopf).
    void bimschvPruefen();
    // Uebernimmt die Eingaben in das Projekt und prueft Hersteller, Typ,
    // Abgasmassenstrom und -temperatur; false nach der Fehlermeldung.
    bool eingabenPruefen();

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void languageChange();

protected slots:
    void on_tbNeuesTyp_clicked();
    void on_tbTypBearbeiten_clicked();
    void on_tbTypEntfernen_clicked();
    void on_pbVerwerfen_clicked();
    void on_pbSpeichern_clicked();
    void on_pbUebernehmen_clicked();
    void on_treeWidget_itemSelectionChanged();
    void on_treeWidget_customContextMenuRequested(QPoint pos);
    void on_csbBs_wertChanged(double v);
    void on_csbVLB_wertChanged(double v);
    void on_tbLAIRechner_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void auswahlLoeschen(bool signaleSperren);
    QList<combospinWgt *> eingaben() const;

    int modus;
    FeuerraumIndustrie sicherung;
    QList<FeuerraumIndustrie> feuerraumListe;
};

#endif // WGTFEUERRAUMIND_H
