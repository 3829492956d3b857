/*
 * Once installed as an event filter, it emits clicked() on mouse presses and lets the event
 * continue.
 */
#include "widgets/labelclickemiter.h"

#include <QEvent>

labelClickEmiter::labelClickEmiter(QObject *parent)
    : QObject(parent)
{
}

bool labelClickEmiter::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit clicked();
    return QObject::eventFilter(obj, event);
}
