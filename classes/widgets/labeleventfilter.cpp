/*
 * Turns labels into clickable switches between locked and free. Each registered label has an entry
 * with its state and one tooltip per state; the event filter draws a frame on hovering, flips the
 * state when a mouse button is released and then emits clicked(). Disabled labels do not react.
 */
#include "widgets/labeleventfilter.h"

#include <QEvent>
#include <QLabel>

labelEventFilter::labelEventFilter(QObject *parent)
    : QObject(parent)
{
}

void labelEventFilter::addLabel(QLabel *label, QString tipGesperrt, QString tipFrei, bool gesperrt)
{
    if (!label)
        return;
    // Registering again starts afresh: this also clears the old tooltip, so the click hints below
    // are not appended to it a second time.
    removeLabel(label);
    label->installEventFilter(this);

    const QString sperreAufheben = tr("klicken->Sperre aufheben");
    const QString automatisch = tr("klicken->automatisch berechnen");
    const QString eigener = label->toolTip();
    // An empty argument is filled from the label's own tooltip: "Abgas" becomes
    // "Abgas<br>klicken->Sperre aufheben", and without a tooltip the hint stands alone.
    if (tipGesperrt.isEmpty()) {
        if (eigener.isEmpty())
            tipGesperrt = sperreAufheben;
        else if (eigener == sperreAufheben)
            tipGesperrt = eigener;
        else
            tipGesperrt = eigener + tr("<br>klicken->Sperre aufheben");
    }
    if (tipFrei.isEmpty()) {
        if (eigener.isEmpty())
            tipFrei = automatisch;
        else if (eigener == sperreAufheben)
            tipFrei = eigener;
        else
            tipFrei = eigener + tr("<br>klicken->automatisch berechnen");
    }
    Eintrag e;
    e.tipGesperrt = tipGesperrt;
    e.tipFrei = tipFrei;
    e.gesperrt = gesperrt;
    labels.insert(label, e);

    label->setForegroundRole(QPalette::Link);
    label->setCursor(Qt::PointingHandCursor);
    const QSize s = label->sizeHint();
    label->setMinimumWidth(s.width() + 10);
    label->setMinimumHeight(s.height() + 2);
    label->setToolTip(tipGesperrt);
    label->setIndent(0);
}

void labelEventFilter::removeLabel(QLabel *label)
{
    // Labels that are not registered stay untouched, so addLabel() can still read the tooltip of a
    // new one.
    if (!label || !labels.contains(label))
        return;
    label->removeEventFilter(this);
    labels.remove(label);
    label->setForegroundRole(QPalette::WindowText);
    label->setCursor(Qt::ArrowCursor);
    label->setToolTip(QString());
    const QSize s = label->sizeHint();
    label->setMinimumWidth(qMax(0, s.width() - 10));
    label->setMinimumHeight(qMax(0, s.height() - 2));
    // Removes a frame left from hovering, since the filter no longer sees the Leave event.
    label->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    label->setIndent(-1);
}

// Sets the state from the program without emitting clicked(); unregistered labels are ignored.
void labelEventFilter::setGesperrt(QLabel *label, bool gesperrt)
{
    auto it = labels.find(label);
    if (it == labels.end())
        return;
    it->gesperrt = gesperrt;
    label->setToolTip(gesperrt ? it->tipGesperrt : it->tipFrei);
}

bool labelEventFilter::eventFilter(QObject *obj, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(obj);
    if (!label || !label->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case QEvent::Leave:
        label->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
        break;
    case QEvent::MouseButtonRelease: {
        auto it = labels.find(label);
        if (it != labels.end()) {
            const bool warGesperrt = it->gesperrt;
            // State and tooltip change before clicked() goes out, so a slot can still correct them
            // with setGesperrt(). The iterator is not used after the signal, so the slot may also
            // call removeLabel().
            it->gesperrt = !warGesperrt;
            label->setToolTip(warGesperrt ? it->tipFrei : it->tipGesperrt);
        }
        emit clicked(label);
        break;
    }
    default:
        break;
    }
    // False passes the event on, so the label still handles it itself.
    return false;
}
