/*
 * Swallows wheel events by returning true while the watched widget lacks keyboard focus;
 * everything else goes to QObject's handling.
 */
#include "widgets/wheeleventeater.h"

#include <QEvent>
#include <QWidget>

wheelEventEater::wheelEventEater(QWidget *widget)
    : QObject(widget), beobachtet(widget)
{
}

bool wheelEventEater::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::Wheel && beobachtet && !beobachtet->hasFocus())
        return true;
    return QObject::eventFilter(obj, event);
}
