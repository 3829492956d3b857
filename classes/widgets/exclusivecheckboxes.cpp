/*
 * Keeps at most one button checked per key: each registered button reports its toggling, and the
 * others stored under its key are then switched off.
 */
#include "widgets/exclusivecheckboxes.h"

#include <QAbstractButton>

exclusiveCheckBoxes::exclusiveCheckBoxes(QObject *parent)
    : QObject(parent)
{
}

void exclusiveCheckBoxes::addCheckBox(QVariant key, QAbstractButton *button)
{
    if (!button)
        return;
    button->setProperty("Key", key);
    knoepfe.insert(key, button);
    connect(button, &QAbstractButton::toggled, this, [this, button](bool an) { umgeschaltet(button, an); });
}

void exclusiveCheckBoxes::umgeschaltet(QAbstractButton *button, bool checked)
{
    // Switching off ends here, so a group may become empty and setChecked(false) below triggers no
    // further round.
    if (!checked)
        return;
    const QVariant key = button->property("Key");
    const QList<QAbstractButton *> gleiche = knoepfe.values(key);
    for (QAbstractButton *b : gleiche)
        if (b != button && b->isChecked())
            b->setChecked(false);
}
