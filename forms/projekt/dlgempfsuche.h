#ifndef DLGEMPFSUCHE_H
#define DLGEMPFSUCHE_H

#include <QDialog>

namespace Ui {
class dlgEmpfSuche;
}
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;

// Die eigene Liste der Berechnungsempfaenger ("empfliste.ini" im
// schreibbaren INI-Ordner): suchen, anlegen, aendern, loeschen und einen
// Empfaenger in das Projekt uebernehmen. Geschrieben wird beim Schliessen,
// nur wenn sich etwas geaendert hat und die Datei lesbar war.
class dlgEmpfSuche : public QDialog
{
    Q_OBJECT
public:
    explicit dlgEmpfSuche(QWidget *parent = nullptr);
    ~dlgEmpfSuche() override;

    QSize sizeHint() const override;
    static QString dateiPfad();

    // Fuer Tests und die Loeschfrage: Rueckfrage ersetzbar
    static bool (*loeschenBestaetigen)(QWidget *eltern, const QString &name);

    QStandardItemModel *modell() const { return model; }
    QSortFilterProxyModel *filter() const { return proxy; }
    bool geaendert() const { return changed; }

public slots:
    void accept() override;
    void on_lineEdit_textChanged(const QString &text);
    void on_pbNeu_clicked();
    void on_pbDelete_clicked();
    void tableView_currentChanged(const QModelIndex &index);
    void itemChanged(QStandardItem *item);

private:
    Ui::dlgEmpfSuche *ui;
    QStandardItemModel *model;
    QSortFilterProxyModel *proxy;
    bool changed = false;
    bool schreibbar = true;   // false: vorhandene Datei nicht lesbar
};

#endif // DLGEMPFSUCHE_H
