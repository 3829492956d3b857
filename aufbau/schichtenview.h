#ifndef SCHICHTENVIEW_H
#define SCHICHTENVIEW_H

#include "widgets/zellendelegate.h"

#include <QPoint>
#include <QTableView>

class QFrame;
class SchichtenModel;

// Editor der Dicke (Spalte 1) in der Schichtentabelle: ein Zahlenfeld mit
// Werteliste 1..200 mm, 0..1500 mm, eine Nachkommastelle.
class SchichtenModelItemDelegate : public ZellenDelegate
{
    Q_OBJECT
public:
    explicit SchichtenModelItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// Die Schichtentabelle des Aufbau-Dialogs, innerste Schicht oben. Schichten
// lassen sich herausziehen und verschieben; Baustoffe ("text/baustoff") und
// Vorgaben ("text/vorgabe") werden hineingezogen.
class SchichtenView : public QTableView
{
    Q_OBJECT
public:
    explicit SchichtenView(QWidget *parent = nullptr);

    // Schichtaufbau der Tabelle: Schichten mit ";" verbunden (ohne ";" am Ende)
    QString aufbau() const;
    void setAufbau(const QString &aufbau);

    SchichtenModel *schichtenModel() const { return model_; }
    QFrame *marke() const { return einfuegeMarke; }

    // Ziel einer Ablage an der y-Position (Viewport): Zeile oder -1 = anhaengen
    int zeileBeiHoehe(int y) const;

signals:
    void dropedBaustoff(int index);

public slots:
    void addBaustoff(QString text);
    void addBaustoff(QString bezeichnung, int index);
    void clear();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    SchichtenModel *model_;
    SchichtenModelItemDelegate *delegate;
    QFrame *einfuegeMarke;
    QPoint druckPunkt;
};

#endif // SCHICHTENVIEW_H
