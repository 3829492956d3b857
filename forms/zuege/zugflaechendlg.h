#ifndef ZUGFLAECHENDLG_H
#define ZUGFLAECHENDLG_H

#include <QDialog>
#include <QList>

#include "ofenrechnung/waermeabgebendeflaeche.h"
#include "ui_zugflaechendlg.h"

class DetailZug;
class WaermeAbgebendeFlaechenModel;

// Die waermeabgebenden Flaechen eines Zuges des graphischen Verfahrens:
// Groesse, Art und Wandaufbau je Flaeche, auf einer Arbeitskopie. Erst
// "Uebernehmen" schreibt die gepruefte Liste in den Zug; Abbrechen und
// Schliessen verwerfen alles, auch eine gewaehlte Kopiervorlage.
class ZugFlaechenDlg : public QDialog, public Ui::ZugFlaechenDlg
{
    Q_OBJECT
public:
    ZugFlaechenDlg(DetailZug *zug, QWidget *parent = nullptr);

    virtual void setZug(DetailZug *zug);
    QSize sizeHint() const override;

    // Arbeitsliste und Modell (fuer die Tests)
    QList<WaermeAbgebendeFlaeche> &arbeitsListe() { return liste; }
    WaermeAbgebendeFlaechenModel *modell() const { return model; }

public slots:
    virtual void languageChange();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbHilfe_clicked();
    void on_tbAddKachelFlaeche_clicked();
    void on_tbAddRueckFlaeche_clicked();
    void on_tbDeleteFlaeche_clicked();
    void on_tbDeleteAlleFlaeche_clicked();
    void on_cbCopyFromZug_currentIndexChanged(int index);
    void on_tableFlaechen_clicked(const QModelIndex &index);
    void on_tableFlaechen_activated(const QModelIndex &index);
    void tableFlaechen_activatedOrClicked(const QModelIndex &index);
    void resizeRowsAndCols();
    void showFlaechenRechner();

private:
    void flaecheAnhaengen(int typ);
    void fehler(const QString &text, int zeile, int spalte);

    DetailZug *zug;
    QList<WaermeAbgebendeFlaeche> liste;
    WaermeAbgebendeFlaechenModel *model;
    int flaechenWieZugVorher;   // fuer Abbrechen
};

#endif // ZUGFLAECHENDLG_H
