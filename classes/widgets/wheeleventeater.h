#ifndef WHEELEVENTEATER_H
#define WHEELEVENTEATER_H

#include <QObject>

class QWidget;

// Verschluckt das Mausrad ueber einem Auswahlfeld ohne Tastaturfokus, damit
// das Rollen einer langen Seite keine Werte verstellt. Der Besitzer installiert
// den Filter auf demselben Widget.
class wheelEventEater : public QObject
{
public:
    explicit wheelEventEater(QWidget *widget);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QWidget *beobachtet;
};

#endif // WHEELEVENTEATER_H
