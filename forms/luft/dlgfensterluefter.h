#ifndef DLGFENSTERLUEFTER_H
#define DLGFENSTERLUEFTER_H

#include <QDialog>

namespace Ui {
class dlgFensterLuefter;
}
class FensterLuefterDelegate;
class FensterLuefterModel;
class VLRaum;

// Zusammenstellung der Fensterfalzluefter eines Raums: je System die Zahl
// der Fenster, dazu eigene Systeme anlegen und entfernen. "OK" schreibt
// Gesamtluftstrom und Ausdrucktext in den Raum und speichert die eigenen
// Systeme; "Abbrechen" aendert nichts.
class dlgFensterLuefter : public QDialog
{
    Q_OBJECT

public:
    explicit dlgFensterLuefter(QWidget *parent = nullptr);
    ~dlgFensterLuefter() override;

    virtual void setRaumP(VLRaum *raum);
    // Die Tabelle mit allen vier Spalten: mindestens 620 x 445
    QSize sizeHint() const override;

    FensterLuefterModel *katalog() const { return model; }

    // Die beiden Werte des Raums aus den gewaehlten Systemen
    static QString luefterText(const FensterLuefterModel &model);
    static QString ausdruckText(const FensterLuefterModel &model);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pbNeuesTyp_clicked();
    void on_pbTypEntfernen_clicked();

private:
    Ui::dlgFensterLuefter *ui;
    VLRaum *raum;
    FensterLuefterModel *model;
    FensterLuefterDelegate *delegate;
};

#endif // DLGFENSTERLUEFTER_H
