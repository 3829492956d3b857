#ifndef FSTTYPMODEL_H
#define FSTTYPMODEL_H

#include <QAbstractItemModel>
#include <QSortFilterProxyModel>

#include "datensaetze/waermeerzeuger.h"

class FstItem;

// Der Feuerstaettenbaum eines Herstellers als Modell mit einer Spalte. Der
// ganze Baum wird beim Anlegen (und bei neuLaden) auf einmal gebaut; der
// Herstellerknoten ist die unsichtbare Wurzel.
class FstTypModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FstTypModel(const FstSuchFilter &hersteller, QObject *parent = nullptr);
    ~FstTypModel() override;

    void neuLaden(const FstSuchFilter &hersteller);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    FstItem *itemFromIndex(const QModelIndex &index) const;
    FstItem *wurzel() const { return root; }
    // Benutzereintrag loeschen (einziges Kind: den Elternknoten)
    void removeItem(const QModelIndex &index);
    QModelIndex indexVonWaermeerzeuger(const Waermeerzeuger &we) const;

private:
    static FstItem *neueWurzel(const FstSuchFilter &hersteller);
    FstItem *root;
};

// Filter des Feuerstaettenbaums: nur Knoten mit den verlangten Merkmalen,
// die zur Suche passen.
class FstTypSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FstTypSortFilterProxyModel(QObject *parent = nullptr);

    void setNurDirekt(bool b) { nurDirekt = b; }
    void setNurWlo(bool b) { nurWlo = b; }
    void setNurZwlschkh(bool b) { nurZwlschkh = b; }
    void setNurWlo2g(bool b) { nurWlo2g = b; }
    void setNurHypokauste(bool b) { nurHypokauste = b; }
    void setNurMirva(bool b) { nurMirva = b; }
    void setNurFestbrennstoff(bool b) { nurFestbrennstoff = b; }
    void setNurZulassungIndvZug(bool b) { nurZulassungIndvZug = b; }
    void zuruecksetzen();
    // Die Seite filtert nach geaenderten Optionen oder Suchtext neu.
    using QSortFilterProxyModel::invalidateFilter;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool nurDirekt = false;
    bool nurWlo = false;
    bool nurZwlschkh = false;
    bool nurWlo2g = false;
    bool nurHypokauste = false;
    bool nurMirva = false;
    bool nurFestbrennstoff = false;
    bool nurZulassungIndvZug = false;
};

#endif // FSTTYPMODEL_H
