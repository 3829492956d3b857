#ifndef OFENSTUTZEN_H
#define OFENSTUTZEN_H

#include <QSignalBlocker>
#include <QtGlobal>

// Abgasauslass (Stutzen) auf den Ergebnisseiten von Herd und Backofen:
// beide Formen tragen dieselben Felder (gleiche Objektnamen).

// Gespeicherte Stutzenform in die Auswahl, ohne das Signal auszuloesen;
// liefert die auf die Auswahl begrenzte Form.
template <class Seite>
int ofenStutzenFormWaehlen(Seite *s, int gespeichert)
{
    const int form = qBound(0, gespeichert, s->cbStutzenForm->count() - 1);
    const QSignalBlocker sperre(s->cbStutzenForm);
    s->cbStutzenForm->setCurrentIndex(form);
    return form;
}

// Die zweite Weite gibt es nur bei rechteckigem und ovalem Stutzen (2, 3).
template <class Seite>
void ofenStutzenWeiteZeigen(Seite *s, int form)
{
    const bool zwei = form == 2 || form == 3;
    s->tlAbm2->setVisible(zwei);
    s->csbAbm2->setVisible(zwei);
}

#endif // OFENSTUTZEN_H
