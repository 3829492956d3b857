#ifndef HAUSTYPDLG_H
#define HAUSTYPDLG_H

#include <QDialog>

namespace Ui {
class HausTypDlg;
}
class labelEventFilter;
class QKeyEvent;

// Zuordnung der Nutzungseinheit fuer die Infiltration: vier Fragen (Baujahr
// und Hausart, Lueftung, Aenderung der Luftdichtheit, Geschosse), daraus
// Gebaeudeart, n50 und Luftwechsel n. Statt des n50 der Gebaeudeart kann ein
// gemessener Wert eingegeben werden. Jede Antwort geht sofort in den
// Verbrennungsluftverbund des Projekts; es gibt kein Abbrechen.
class HausTypDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HausTypDlg(QWidget *parent = nullptr);
    ~HausTypDlg() override;


protected:
    void keyPressEvent(QKeyEvent *e) override;

private slots:
    void on_radioButtonVor2002Ein_clicked();
    void on_radioButtonVor2002Mehr_clicked();
    void on_radioButtonAb2002_clicked();
    void on_radioButtonOhne_clicked();
    void on_radioButtonMit_clicked();
    void on_radioButtonVent_clicked();
    void on_radioButtonFrei_clicked();
    void on_radioButtonEin_clicked();
    void on_radioButtonMehr_clicked();
    void berechneLuftwechsel();

private:
    void vor2002(int gebaeude);
    void n50Geklickt();
    void n50Eingegeben(double v);
    void gruppenFreigeben(bool frei);

    Ui::HausTypDlg *ui;
    labelEventFilter *labelFilter;
};

#endif // HAUSTYPDLG_H
