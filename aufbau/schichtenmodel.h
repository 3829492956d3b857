#ifndef SCHICHTENMODEL_H
#define SCHICHTENMODEL_H

#include <QAbstractItemModel>
#include <QList>
#include <QString>

// Eine Schicht eines Wandaufbaus. Im Schichtaufbau (Text) steht sie als
// "Bezeichnung:Dicke:Index[:Lambda[:Anbauwand]]", die Schichten durch ";"
// getrennt, von innen nach aussen. Das fuenfte Feld "Anbauwand" markiert im
// Aufbau neben einer Anbauwand die Schichten der Wand selbst (an ihrer
// Flaeche zur Waermequelle wird die Temperatur beurteilt); Leser, die es
// nicht kennen, uebergehen es.
class Schicht
{
public:
    Schicht();
    explicit Schicht(const QString &text);

    // "Bezeichnung:Dicke:Index", ":Lambda" nur wenn Lambda gesetzt ist,
    // ":Anbauwand" (nach einem leeren Lambda-Feld) nur mit der Marke.
    // Das Format kennt kein Maskieren: ":" und ";" im Namen werden als ","
    // geschrieben, sonst verrutschten die Felder.
    QString alsText() const;

    // Text des fuenften Felds einer Schicht der Anbauwand
    static QString wandMarke();

    int Index;            // Baustoff-Index im Katalog, > 4999 eigene Baustoffe
    QString Bezeichnung;
    double Dicke;         // mm
    double Lambda;        // W/(m K), -1: nicht gesetzt
    bool Anbauwand;       // Schicht der Anbauwand (fuenftes Feld)
};

// Zerlegt einen Schichtaufbau in seine Schichten (leere Teile entfallen).
QList<Schicht> schichtenAusAufbau(const QString &aufbau);

// Die Schichtentabelle des Aufbau-Dialogs: Spalte 0 Material, Spalte 1
// Dicke in mm (editierbar), beim Aufbau neben einer Anbauwand (mitWand)
// Spalte 2 "Anbauwand" zum Ankreuzen. Flach, ohne Kinder.
class SchichtenModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit SchichtenModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setSchichten(const QList<Schicht> &liste);
    // Negative oder zu grosse Zeile: anhaengen.
    void insertSchicht(const Schicht &schicht, int row);
    // Zeile ausserhalb 0..Anzahl-1: nichts.
    void removeSchicht(int row);

    const QList<Schicht> &schichten() const { return liste; }

    // Spalte "Anbauwand" zeigen (Aufbau neben einer Anbauwand)
    void setMitWand(bool mitWand);
    bool mitWand() const { return wandSpalte; }
    enum { SpalteMaterial = 0, SpalteDicke = 1, SpalteAnbauwand = 2 };

private:
    QList<Schicht> liste;
    bool wandSpalte = false;
};

#endif // SCHICHTENMODEL_H
