#ifndef WGTABWTEMP_H
#define WGTABWTEMP_H

#include "ui_wgtabwtemp.h"

#include "datensaetze/anbauwanddaten.h"

#include <QPointer>
#include <QWidget>

#include <QProgressDialog>

class QStandardItemModel;

// Temperatur an einer Anbauwand: Schichten der Waermequelle, Querschnitt,
// Temperatur und Waermeuebergang auf beiden Seiten, wahlweise ein
// Temperaturprogramm der Quelle und eine Dauer fuer den zeitlichen Verlauf.
// Die Seite zeigt die Schichten mit Leitfaehigkeit, Widerstand und den
// Flaechentemperaturen und den Temperaturverlauf durch die Wand; nach
// einer zeitlichen Rechnung waehlt ein Schieber den gezeigten Zeitpunkt.
class wgtAbwTemp : public QWidget, public Ui::wgtAbwTemp
{
    Q_OBJECT

public:
    // Spalten der Schichtentabelle
    enum Spalte { SpalteMaterial = 0, SpalteLambda, SpalteDicke, SpalteWdW, SpalteTemp1, SpalteTemp2,
                  SpalteIndex, SpalteBereich, anzahlSpalten };
    // Die genauen Zahlen stehen in dieser Rolle, die Texte sind gerundet.
    static constexpr int WertRolle = Qt::UserRole + 1;

    explicit wgtAbwTemp(QWidget *parent = nullptr);

    QStandardItemModel *schichtenModell() const { return schichtModel; }
    // Waehrend einer zeitlichen Rechnung der Fortschrittsdialog, sonst nullptr
    QProgressDialog *fortschrittsDialog() const { return fortschrittDlg; }

    static QString aufbauAusSchichten(const QList<AnbauWandSchicht> &schichten);

signals:
    void signalKonzeptionAenderung(QString was);
    void druckFstListe();

public slots:
    virtual void showDaten();
    void recalc();

protected slots:
    virtual void languageChange();
    void on_pbSchichtenQuelle_clicked();
    void on_pbSchichtenDaemmung_clicked();
    void on_pbSchichtenWand_clicked();
    void on_chkRecalc_stateChanged(int state);
    void on_pbStartCalc_clicked();
    void on_sliderZeit_sliderMoved(int value);
    void on_csbZeitPunkt_wertChanged(double minuten);
    void on_csbT_i_wertChanged(double wert);
    void on_cbForm_activated(int idxItem);
    void on_cbForm_currentIndexChanged(int idxItem);
    void on_csbAbm1_wertChanged(double wert);
    void on_csbAbm2_wertChanged(double wert);
    void on_csbT_a_wertChanged(double wert);
    void on_csbAlpha_i_wertChanged(double wert);
    void on_csbAlpha_a_wertChanged(double wert);
    void on_csbGrenzTemp_wertChanged(double wert);
    void on_tableTemperaturen_itemChanged(QTableWidgetItem *item);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void zeigeSchichten();
    void schichtZeileAnhaengen(int bereich, const QString &bezeichnung, double lambda, double dicke, double wdw,
                               int index);
    void zeigeErgebnis();
    void urteilZeigen();
    void gruppenZeigen();
    void ergebnisLeeren(const QString &grund);
    void schichtDialog(int art, QList<AnbauWandSchicht> AnbauWandDaten::*gruppe);
    void programmZeigen(const QList<AnbauWandDaten::ProgrammSchritt> &programm);
    bool feldSchreiben(double AnbauWandDaten::*feld, double wert);
    void eingabeUebernommen(bool rechnen = true);
    bool programmAusTabelle(QList<AnbauWandDaten::ProgrammSchritt> &programm) const;
    QString eingabeFehler() const;
    double dauerSekunden(double minuten);

    QStandardItemModel *schichtModel;
    QPointer<QProgressDialog> fortschrittDlg;
    bool zeigt;        // showDaten() laeuft: Zeigen schreibt nichts Neues ins Projekt
    bool rechnet;      // eine Rechnung laeuft (der Fortschritt laesst Ereignisse zu)
};

#endif // WGTABWTEMP_H
