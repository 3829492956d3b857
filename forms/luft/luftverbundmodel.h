#ifndef LUFTVERBUNDMODEL_H
#define LUFTVERBUNDMODEL_H

#include "widgets/zellendelegate.h"

#include <QAbstractItemModel>
#include <QList>

class Luftverbund;
class VLRaum;

// Die Raeume des Verbrennungsluftverbunds als Tabelle: je Raum eine Spalte
// (Aufstellraum zuerst, dann Ebene fuer Ebene), je Groesse eine Zeile.
// Aenderungen gehen sofort in die Raeume des Projekts und rechnen die Bilanz
// neu. Die Spalten halten Zeiger in den Raumbaum: nach jeder Aenderung der
// Baumform (Raum angelegt oder geloescht, Projekt neu, gelesen oder kopiert)
// gelten sie erst nach aktualisieren() wieder; bis dahin liefert das Modell
// nichts und baut sich von selbst neu auf.
class LuftverbundModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Zeile {
        ZeileRaum = 0,
        ZeileVerbindung,
        ZeileKontaktFrei,
        ZeileVolumen,
        ZeileInfiltration,
        ZeileZuluft,
        ZeileZuluftMenge,
        ZeileVorhanden,
        ZeileAbluft,
        ZeileAbluftMenge,
        ZeileZusFst,
        ZeileBenoetigt,
        ZeileBilanz,
        ZeileSchutzziel1,
        anzahlZeilen
    };

    explicit LuftverbundModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Raum der Spalte; nullptr fuer einen ungueltigen Index oder solange die
    // Spalten nicht zum Raumbaum des Projekts passen
    VLRaum *raum(const QModelIndex &index) const;
    // Zeile 0 der Spalte des Raums, ungueltig, wenn er nicht dabei ist
    QModelIndex indexVon(const VLRaum *raum) const;
    // Passen die Spalten noch zum Raumbaum des Projekts?
    bool istAktuell() const;
    // Bilanz nach einer Aenderung im Raum der Spalte
    void raumGeaendert(const QModelIndex &index);

public slots:
    // Spalten aus dem Raumbaum des Projekts neu aufbauen
    void aktualisieren();

signals:
    void changed();

private:
    void listeAufbauen();
    void erneuernAnfordern() const;

    QList<VLRaum *> raeume;          // gehoeren dem Baum, nicht dem Modell
    const Luftverbund *verbund;      // aus dem die Liste stammt
    quint64 stand;                   // Baumstand beim Aufbau
    mutable bool erneuerungAngefordert;
};

// Editoren der Raumtabelle: Namensauswahl, Zahlenfelder und Auswahl der
// Zu- und Abluftart. Jede Aenderung im offenen Editor geht sofort ins Modell.
class LuftverbundItemDelegate : public ZellenDelegate
{
    Q_OBJECT

public:
    explicit LuftverbundItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // Die Breite des Modells ist eine Mindestbreite: ein laengerer Text
    // macht die Spalte breiter, statt gekuerzt zu werden.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Ein Doppelklick auf das Raumvolumen oeffnet immer den Raumvolumen-
    // Dialog, ob der Editor der Zelle schon offen ist oder nicht (dort
    // meldet ihn das Zahlenfeld); ein Klick oder Tippen oeffnet den Editor.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void rechnerSignal();

public slots:
    // Verlassen schliesst nur; jede Aenderung ist schon uebernommen
    void csbLostFocus() override;
    void emitRechnerSignal();
};

#endif // LUFTVERBUNDMODEL_H
