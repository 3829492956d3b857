#ifndef FSTHERSTELLERMODEL_H
#define FSTHERSTELLERMODEL_H

#include <QAbstractItemModel>
#include <QList>
#include <QMap>

#include "datensaetze/waermeerzeuger.h"

class FstTypModel;

// Herstellerliste: Kopfzeile "ZEFROL Datenbank" mit den Herstellern der
// eigenen Datenbank, Kopfzeile "Trelkon Datenbank" mit den uebrigen der
// zugemischten. Jede Zeile traegt ihre Merkmale; unter Qt::UserRole steht
// der Optionsschluessel, nach dem die Seiten mit einem regulaeren Ausdruck
// filtern. Je Hersteller ein Baummodell, bei Bedarf angelegt.
class FstHerstellerModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FstHerstellerModel(QObject *parent = nullptr);
    ~FstHerstellerModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Suchtext aus Global::suchBegriffe auf die Zeilen anwenden (match)
    void sucheAnwenden();
    FstTypModel *typModel(const QModelIndex &index);
    void removeHersteller(const QModelIndex &index);
    void zeileAktualisieren(int id);
    int herstellerId(const QString &name, Qt::CaseSensitivity cs) const;
    QModelIndex indexVonHersteller(const QString &name, Qt::CaseSensitivity cs) const;
    const FstSuchFilter *zeile(int row) const;

    static bool herstellerKleiner(const FstSuchFilter *a, const FstSuchFilter *b);

    bool neuLadenErzwingen = false;

private:
    QList<FstSuchFilter *> zeilen;
    QMap<int, FstTypModel *> typModelle;
};

#endif // FSTHERSTELLERMODEL_H
