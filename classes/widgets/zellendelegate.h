#ifndef ZELLENDELEGATE_H
#define ZELLENDELEGATE_H

#include <QItemDelegate>

class combospinWgt;

// Gemeinsamer Teil der Tabellen-Delegates mit Zahlenfeldern: der Editor
// fuellt die Zelle, jede Aenderung im offenen Editor geht sofort ins
// Modell (valueChanged), und ein Zahlenfeld, das den Fokus verliert,
// uebernimmt seinen Wert und schliesst sich (csbLostFocus).
class ZellenDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ZellenDelegate(QObject *parent = nullptr);

    // Der Anwender hat in die Zelle etwas eingegeben, auch den Wert, den sie
    // zeigte: wie bei einem Feld entscheidet das einen Wert, den die Datei
    // zweimal nennt (die Zelle nennt ihn mit Projekt::DateiwertRolle).
    static void eingabeMelden(const QModelIndex &index);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

public slots:
    virtual void valueChanged();
    virtual void csbLostFocus();

protected:
    // Zahlenfeld mit Werteliste, Schrittweite, Grenzen und hoechstens
    // so vielen Nachkommastellen
    static combospinWgt *zahlenfeld(QWidget *eltern, const QString &werte, double schritt, double min,
                                    double max, int stellen);
    // Tasten ueber den Delegate, Aenderung und Fokusverlust an die Slots
    void zahlenfeldAnbinden(combospinWgt *csb) const;
    // eingabeMelden fuer die Zelle eines offenen Editors
    static void eingabeMelden(const QWidget *editor);
};

#endif // ZELLENDELEGATE_H
