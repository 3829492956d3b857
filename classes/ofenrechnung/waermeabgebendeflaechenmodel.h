#ifndef WAERMEABGEBENDEFLAECHENMODEL_H
#define WAERMEABGEBENDEFLAECHENMODEL_H

#include <QAbstractItemModel>
#include <QList>

#include "ofenrechnung/waermeabgebendeflaeche.h"

// Tabellenmodell der waermeabgebenden Flaechen eines Zuges (Flaechendialog
// des graphischen Verfahrens). Es zeigt und bearbeitet eine fremde Liste an
// Ort und Stelle; die Groesse einer Flaeche gilt nur auf einem Weg: Seiten
// und Abschlussflaechen, Prozent der Zuginnenflaeche oder eine Flaeche.
class WaermeAbgebendeFlaechenModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum { SpalteArt = 0, SpalteSeiten, SpalteDecken, SpalteProzent, SpalteFlaeche, SpalteAufbau,
           AnzahlSpalten };

    explicit WaermeAbgebendeFlaechenModel(QObject *parent = nullptr);

    // Zeigt liste (nicht besessen; der Aufrufer haelt sie am Leben).
    void setZug(QList<WaermeAbgebendeFlaeche> *liste);
    QList<WaermeAbgebendeFlaeche> *liste() const { return flaechen; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Darf die Zelle bearbeitet werden (Spalten 1 bis 4 nach dem Weg der
    // Groessenangabe, 0 und 5 nie)?
    bool editierbar(int row, int column) const;

private:
    QList<WaermeAbgebendeFlaeche> leer;
    QList<WaermeAbgebendeFlaeche> *flaechen;
};

#endif // WAERMEABGEBENDEFLAECHENMODEL_H
