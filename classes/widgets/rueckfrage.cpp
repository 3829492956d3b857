/*
 * Answers yes/no questions through a replaceable function pointer; while it is null, a message box
 * asks and only Yes counts as agreement.
 */
#include "rueckfrage.h"

#include <QMessageBox>

namespace {
Rueckfrage::Antwort eingesetzt = nullptr;
}

bool Rueckfrage::jaNein(QWidget *eltern, const QString &titel, const QString &text)
{
    if (eingesetzt)
        return eingesetzt(eltern, titel, text);
    return QMessageBox::question(eltern, titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void Rueckfrage::setzeAntwort(Antwort antwort)
{
    eingesetzt = antwort;
}
