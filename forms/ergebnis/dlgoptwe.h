#ifndef DLGOPTWE_H
#define DLGOPTWE_H

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>

#include "abgasrechnung/fstoptimierung.h"
#include "kern/projekt.h"
#include "ui_dlgoptwe.h"

class FstItem;
class FstTypModel;
class QSortFilterProxyModel;
class Rechenkopie;

// Dialog "Feuerstätte Auswahl": Feuerstaetten der Datenbank (oder aus einer
// Listendatei) werden gegen die Abgasanlage des Projekts gerechnet; eine
// Zeile laesst sich in das Projekt uebernehmen. Gerechnet wird auf einer
// Kopie des Projekts: wer den Dialog anders verlaesst (Schliessen, Escape,
// Fensterknopf), findet sein Projekt genau wie vorher.
class dlgOptWE : public QDialog, public Ui_dlgOptWE
{
    Q_OBJECT
public:
    explicit dlgOptWE(QWidget *parent = nullptr);
    ~dlgOptWE() override;

    QSize sizeHint() const override;
    // Groesse beim ersten Oeffnen bei diesem freien Platz des Bildschirms
    static QSize startGroesse(const QSize &frei);

    // Kandidaten hinzufuegen (wie Add ohne Einschraenkungen); Rueckgabe:
    // Zahl der neuen Zeilen. Fuer Listen aus anderen Quellen und Tests.
    int kandidatenHinzufuegen(const QList<Waermeerzeuger> &liste, const FstOptimierung::Kriterien *kriterien = nullptr);
    // Listendateien ohne Dateidialog
    bool listeSpeichern(const QString &pfad);
    bool listeLaden(const QString &pfad);
    // Druckdatei ohne Signal an das Hauptfenster; false bei Dateifehlern
    bool druckDateiSchreiben(const QString &vorlagePfad, const QString &ausgabePfad);

    const FstOptimierung::Kandidaten &kandidaten() const { return weListe; }
    int undoStufe() const { return undoSchritt; }
    QString listenDateiName() const { return listenDatei; }

signals:
    void druckFstListe();

public slots:
    virtual void languageChange();
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbHelp_clicked();
    void on_pbAdd_clicked();
    void on_pbFilter_clicked();
    void on_pbPrint_clicked();
    void on_pbUndo_clicked();
    void on_pbCut_clicked();
    void on_pbSave_clicked();
    void on_pbLoad_clicked();
    void on_cbKategorie_activated(int kat);
    void berechnen(int row);
    void on_tableErg_itemSelectionChanged();
    void slotBerechnen();
    void on_treeViewTyp_activated(QModelIndex index);
    void treeViewTyp_selectionChanged(QItemSelection auswahl);
    void listViewHersteller_selectionChanged(QItemSelection auswahl);
    void on_treeViewTyp_expanded(QModelIndex index);
    void on_checkBoxMirva_stateChanged(int);
    void on_checkBoxPositiv_clicked(bool checked);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // Zeilen pruefen, alle auf einer Rechenkopie
    void zeilenPruefen(const QList<int> &zeilen);
    void zeilePruefen(Rechenkopie &kopie, int row);
    int zeileAnhaengen(const WEEintrag &e, const Waermeerzeuger &we, int schritt);
    void zeileEntfernen(int row);
    void anzahlZeigen();
    void einpassen();
    void optionFilter();
    int knotenHinzufuegen(const QList<FstItem *> &knoten, bool mitKriterien);
    FstOptimierung::Kriterien kriterien() const;
    QList<int> ausgewaehlteZeilen() const;
    void grenzeMelden();

    Projekt projektKopie;
    int undoSchritt = 0;
    QString listenDatei;
    FstOptimierung::Kandidaten weListe;
    // Je gepruefter Zeile (Schluessel als Text) ihre Laeufe mit den
    // Systemen, die die Kennzeichnung ausschliesst
    QHash<QString, Systemeignung::Ausschluss> eignungen;
    int maxAnzahl = FstOptimierung::maxAnzahl;
    QSortFilterProxyModel *typProxy = nullptr;
    QSortFilterProxyModel *herstellerProxy = nullptr;
    FstTypModel *typModel = nullptr;
    bool nurPositiv = false;
    bool laeuft = false;         // Zeilen werden gerade gerechnet
    int nachLauf = 0;            // 1 uebernehmen, 2 schliessen, sobald der Lauf endet
};

#endif // DLGOPTWE_H
