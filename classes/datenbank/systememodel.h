#ifndef SYSTEMEMODEL_H
#define SYSTEMEMODEL_H

#include <QAbstractItemModel>
#include <QMap>
#include <QStringList>

#include "datenbank/systemeitem.h"

// Baum der Abgassysteme: Hersteller oben, ihre Systeme darunter; Spalten
// Typ, Ausfuehrung, Wangendicke, Waermedurchlasswiderstand. Die Benutzerrolle
// traegt die Filtermarken "#Bevorzugt" und "#LAS" fuer den Filter der Auswahl.
// Interne Nummer eines Index: -1 Herstellerzeile, sonst die Zeile des
// Herstellers der Systemzeile.
class SystemeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    SystemeModel(QObject *parent, bool mitAusfuehrung);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Datensatz einer Systemzeile; sonst der leere Datensatz
    SystemeItem &system(const QModelIndex &index);
    QString herstellerName(const QModelIndex &index) const;
    bool istSystem(const QModelIndex &index) const;
    bool istHersteller(const QModelIndex &index) const;
    SystemeItem *findeSystem(const QString &hersteller, const QString &typ);
    void fuegeSystemEin(const SystemeItem &system);
    void entferneSystem(const QModelIndex &index);
    void sortiere();
    QModelIndex indexVon(const SystemeItem &suche);
    // Die Auswahl klammert spaeteres Einfuegen und Sortieren damit ein
    using QAbstractItemModel::beginResetModel;
    using QAbstractItemModel::endResetModel;

    bool mitAusfuehrung;
    int lasArt = 0;
    QStringList hersteller;
    QMap<QString, QList<SystemeItem>> systeme;
    QMap<QString, bool> nurBenutzer;
    SystemeItem leer;
    QStringList bevorzugt;

private:
    const SystemeItem *systemZeile(const QModelIndex &index) const;
};

#endif // SYSTEMEMODEL_H
