/*
 * Declares one partial area with its text form, the table model over a list of them, and the
 * delegate that edits the cells. The model owns the list and adds a computed sum row that is not
 * part of it.
 */
#ifndef FLAECHENMODEL_H
#define FLAECHENMODEL_H

#include "widgets/zellendelegate.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>

// Eine Teilflaeche des Flaechenrechners. Gespeichert als
// "Bezeichnung:Form:A:B:H:Anzahl:Abzug"; Abzug 1 wird von der Summe abgezogen.
class Teilflaeche
{
public:
    // Starts with anzahl 1, so the area appears as soon as the dimensions are entered.
    Teilflaeche();
    explicit Teilflaeche(const QString &eintrag);

    QString toString() const;
    double flaeche() const;   // mit Anzahl, in Einheit^2

    static bool mitB(int form);
    static bool mitH(int form);

    QString bezeichnung;
    int form;          // 0 rund .. 6 Trapez
    // a, b and h are lengths in the unit of the model; mitB() and mitH() tell whether the form
    // uses b and h.
    double a;
    double b;
    double h;
    double anzahl;     // Anzahl oder Anteil
    int abzug;         // 0 addieren, 1 abziehen
};

QList<Teilflaeche> leseTeilflaechen(const QString &text);

// Tabelle der Teilflaechen mit einer Summenzeile am Ende.
class FlaechenModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FlaechenModel(const QString &einheit, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces the whole list; row numbers and indexes held from before are no longer valid.
    void setFlaechen(const QList<Teilflaeche> &liste);
    // A position outside the list appends the area.
    void fuegeFlaecheEin(const Teilflaeche &t, int position);
    void entferneFlaeche(int row);
    void loescheAlle();
    void wechsleAbzug(const QModelIndex &index);

    // Not below 0, even if the deductions outweigh the rest.
    double getSumme() const;
    QString getFlaechen() const;
    // Refers to the live list without the sum row, so later edits show through; copy it to keep a
    // state.
    const QList<Teilflaeche> &flaechen() const { return liste; }

private:
    // Must follow each edit that affects an area or its sign.
    void summeGeaendert();

    QList<Teilflaeche> liste;
    // "cm" and "mm" are told apart; any other text takes the third set of decimals.
    QString einheit;
    int flaechenStellen;   // hoechstens so viele Nachkommastellen fuer Flaechen
    int laengenStellen;    // ... und fuer Laengen
};

// Editoren der Tabelle: Name, Form, Masse und Anzahl.
class FlaechenModelItemDelegate : public ZellenDelegate
{
    Q_OBJECT
public:
    explicit FlaechenModelItemDelegate(const QString &einheit, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    // Selects range, step and decimals of the length editors.
    QString einheit;
};

#endif // FLAECHENMODEL_H
