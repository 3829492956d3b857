#ifndef FENSTERLUEFTER_H
#define FENSTERLUEFTER_H

#include "datensaetze/zeilenlisten.h"
#include "widgets/zellendelegate.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

// Katalog der Fensterfalzluefter: "fensterluefter.ini" (mitgeliefert, nur
// gelesen) und "userfensterluefter.ini" (eigene Systeme); Aufbau der Zeilen
// in datensaetze/zeilenlisten.h.
// Eine Id wird nie ein zweites Mal vergeben: auch nicht nach dem Entfernen
// eines Systems, denn Raeume speichern ihre Luefter unter der Id.
class FensterLuefterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ersteBenutzerId = FensterLuefterListe::ersteBenutzerId;

    explicit FensterLuefterModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setAnzahl(int id, int anzahl);
    QList<FensterLuefterTyp> gewaehlteTypen() const;
    void neuerTyp();
    void entferneTyp(int row);
    // Schreibt die eigenen Systeme; false (Grund in fehler), wenn die Datei
    // nicht geschrieben werden konnte.
    bool speichern(QString *fehler = nullptr);

    // Keine neue Id unter dieser (z. B. Ids, die ein Raum schon nennt)
    void idBelegt(int id);
    int naechsteFreieId() const { return naechsteId; }
    const QList<FensterLuefterTyp> &typen() const { return liste; }

    static QString katalogDatei();
    static QString benutzerDatei();

private:
    void dateiLesen(const QString &pfad);
    void indexNeu();

    QList<FensterLuefterTyp> liste;
    QHash<int, int> zeileVonId;
    int naechsteId;
};

// Editoren der Katalogtabelle: Zahlenfeld fuer den Luftvolumenstrom,
// Drehfeld fuer die Anzahl der Fenster; jede Aenderung geht sofort ins Modell.
class FensterLuefterDelegate : public ZellenDelegate
{
    Q_OBJECT

public:
    explicit FensterLuefterDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

#endif // FENSTERLUEFTER_H
