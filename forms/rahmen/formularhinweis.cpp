/*
 * Shows a red hint label in a form for values that were rejected, and hides it when there are
 * none. The label is found again by its object name among the form's direct children, so repeated
 * calls reuse one label.
 */
#include "rahmen/formularhinweis.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

void formularHinweiseZeigen(QWidget *formular, const QStringList &meldungen)
{
    const QString name = QStringLiteral("lblFormularHinweise");
    auto *hinweis = formular->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
    if (meldungen.isEmpty()) {
        if (hinweis)
            hinweis->hide();
        return;
    }
    if (!hinweis) {
        auto *box = qobject_cast<QBoxLayout *>(formular->layout());
        auto *gitter = qobject_cast<QGridLayout *>(formular->layout());
        // Without a box or grid layout there is no place for the label, and the messages are not
        // shown.
        if (!box && !gitter)
            return;
        hinweis = new QLabel(formular);
        hinweis->setObjectName(name);
        hinweis->setWordWrap(true);
        hinweis->setTextFormat(Qt::PlainText);
        hinweis->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
        if (box)
            box->insertWidget(0, hinweis);
        else   // ein Gitter nimmt keine Zeile davor: die unterste, ueber alle Spalten
            gitter->addWidget(hinweis, gitter->rowCount(), 0, 1, qMax(1, gitter->columnCount()));
    }
    // Replaces the whole text, so messages of an earlier call do not pile up.
    hinweis->setText(QObject::tr("Diese Angaben des Formulars liegen außerhalb des Möglichen und sind zu "
                                 "berichtigen (die Berechnungen betrifft es nicht):\n")
                     + QStringLiteral("– ") + meldungen.join(QStringLiteral("\n– ")));
    hinweis->show();
}
