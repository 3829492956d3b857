#ifndef LABELEVENTFILTER_H
#define LABELEVENTFILTER_H

#include <QMap>
#include <QObject>
#include <QString>

class QLabel;

// Macht die Beschriftung eines berechenbaren Wertes anklickbar: "gesperrt"
// heisst, das Programm rechnet den Wert aus; frei heisst, der Anwender gibt
// ihn selbst ein. Ein Klick schaltet um und meldet danach clicked(label).
class labelEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit labelEventFilter(QObject *parent = nullptr);

    void addLabel(QLabel *label, QString tipGesperrt = QString(), QString tipFrei = QString(),
                  bool gesperrt = true);
    void removeLabel(QLabel *label);
    void setGesperrt(QLabel *label, bool gesperrt);

    bool istRegistriert(QLabel *label) const { return labels.contains(label); }
    bool istGesperrt(QLabel *label) const { return labels.value(label).gesperrt; }

signals:
    void clicked(QObject *label);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    struct Eintrag
    {
        QString tipGesperrt;   // Tooltip, solange das Programm rechnet
        QString tipFrei;       // Tooltip, solange der Anwender eingibt
        bool gesperrt = true;
    };
    QMap<QLabel *, Eintrag> labels;
};

#endif // LABELEVENTFILTER_H
