#ifndef BAUSTOFFEMODEL_H
#define BAUSTOFFEMODEL_H

#include <QStandardItemModel>

class NormBaustoff;

// Rollen der Listen im Aufbau-Dialog
namespace AufbauRolle {
constexpr int Eintrag = Qt::UserRole;       // "Name:StdDicke:Index" bzw. Schichtaufbau
constexpr int LastUsed = Qt::UserRole + 1;  // "lastUsed" in der Liste der zuletzt verwendeten
}

// Alle Baustoffe des Katalogs als Liste; eigene Baustoffe schraeg und
// unterstrichen. Gezogen wird der Eintrag als "text/baustoff".
class BaustoffeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit BaustoffeModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    bool addBaustoff(const NormBaustoff &b);
    QModelIndex sucheIndex(int index) const;
    QModelIndex sucheEintrag(const NormBaustoff &b) const;

    int maxBreite;   // Breite des breitesten Eintrags in Pixeln
};

// Die gespeicherten Schichtaufbauten (Vorgaben) einer Wandart. Gezogen wird
// der Aufbau als "text/vorgabe".
class SchichtVorgabeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit SchichtVorgabeModel(QObject *parent = nullptr);

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    // false: gibt es schon (oder Zeile nicht eingefuegt)
    bool addVorgabe(const QString &aufbau);
};

#endif // BAUSTOFFEMODEL_H
