#ifndef WKORAUMITEMDELEGATE_H
#define WKORAUMITEMDELEGATE_H

#include "widgets/zellendelegate.h"

// Editoren der Raumtabelle der Heizkammer (Modell: WKORaumModel des
// Projekts). Jede Aenderung wird sofort uebernommen, damit die Verteilung
// schon waehrend der Eingabe neu gerechnet wird. Die Flaechenspalten 1 und
// 2 rufen statt des Taschenrechners den Flaechenrechner der Seite
// (rechnerSignal()).
class WKORaumItemDelegate : public ZellenDelegate
{
    Q_OBJECT
public:
    explicit WKORaumItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void rechnerSignal();

public slots:
    void valueChanged() override;
    void csbLostFocus() override;

private slots:
    void rechnerAngefordert();
};

#endif // WKORAUMITEMDELEGATE_H
