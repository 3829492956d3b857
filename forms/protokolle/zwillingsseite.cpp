/*
 * Takes the size hint from ProtokollAusgabe when valid, stores entries through the subclass's
 * speichereEingaben on hiding, and sends Return or Enter to eingabeInhalt as a Tab.
 */
#include "protokolle/zwillingsseite.h"

#include <QApplication>
#include <QKeyEvent>

#include "protokolle/protokollausgabe.h"

QSize ZwillingsSeite::sizeHint() const
{
    const QSize groesse = ProtokollAusgabe::seitenGroesse(this);
    return groesse.isValid() ? groesse : QWidget::sizeHint();
}

void ZwillingsSeite::hideEvent(QHideEvent *e)
{
    speichereEingaben();
    QWidget::hideEvent(e);
}

void ZwillingsSeite::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Eingabe schaltet zum naechsten Feld weiter
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, e->modifiers());
        // The modifiers are passed along, so Shift with Return goes back one field.
        QApplication::sendEvent(eingabeInhalt, &tab);
        return;
    }
    e->ignore();
}
