#ifndef FORMULARHINWEIS_H
#define FORMULARHINWEIS_H

#include <QStringList>

class QWidget;

// Werte eines Formulars, die die Pruefung der Projektwerte nicht gelten
// laesst (Projekt::formularMeldungen): sie sperren keine Rechnung, das
// Formular nennt sie oben, ueber seinen Feldern. Ohne Meldung verschwindet
// der Hinweis wieder. Das Formular hat ein QBoxLayout (der Hinweis steht
// oben) oder ein QGridLayout (unten).
void formularHinweiseZeigen(QWidget *formular, const QStringList &meldungen);

#endif // FORMULARHINWEIS_H
