#ifndef EXCLUSIVECHECKBOXES_H
#define EXCLUSIVECHECKBOXES_H

#include <QMultiMap>
#include <QObject>
#include <QVariant>

class QAbstractButton;

// Ankreuzfelder einer Frage (gleicher Schluessel) schliessen sich gegenseitig
// aus wie Optionsknoepfe, duerfen aber alle leer sein.
class exclusiveCheckBoxes : public QObject
{
    Q_OBJECT
public:
    explicit exclusiveCheckBoxes(QObject *parent = nullptr);

    void addCheckBox(QVariant key, QAbstractButton *button);

private:
    void umgeschaltet(QAbstractButton *button, bool checked);

    QMultiMap<QVariant, QAbstractButton *> knoepfe;
};

#endif // EXCLUSIVECHECKBOXES_H
