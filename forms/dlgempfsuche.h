#ifndef DLGEMPFSUCHE_H
#define DLGEMPFSUCHE_H

#include <QDialog>

class QTableWidget;

// Die Liste der Berechnungsempfaenger ("empfliste.ini") als Tabelle: eine
// Zeile waehlen und uebernehmen, Zeilen bearbeiten, anlegen, loeschen.
// Geschrieben wird die Liste nur, wenn der Dialog mit "Übernehmen" endet und
// sie vorher lesbar war; Abbrechen laesst die Datei, wie sie war.
class dlgEmpfSuche : public QDialog
{
    Q_OBJECT
public:
    explicit dlgEmpfSuche(QWidget *parent);
    ~dlgEmpfSuche() override;

    QTableWidget *tabelle() const { return tab; }

public slots:
    void accept() override;

private:
    QTableWidget *tab;
    bool lesbar;
    bool uebernommen;
};

#endif // DLGEMPFSUCHE_H
