/*
 * Paints the curve of the selected group, reading the project's nebenluftvorrichtung afresh on
 * each paint. A change there shows only after the next repaint, which setGruppe and a resize
 * request.
 */
#include "ergebnis/kennlnlv.h"

#include <QPainter>

#include "abgasrechnung/kennlinien.h"
#include "kern/projekt.h"

KennlNLV::KennlNLV(QWidget *parent)
    : QWidget(parent), gruppe(0)
{
    update();
}

void KennlNLV::zeichneKennlinie(QPainter &p)
{
    zeichneKennlNLV(p, gruppe, Projekt::instanz()->nebenluftvorrichtung);
}

void KennlNLV::setGruppe(int gr)
{
    gruppe = gr;
    update();
}

void KennlNLV::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setBackground(palette().brush(QPalette::Window));
    zeichneKennlinie(p);
}

void KennlNLV::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    update();
}
