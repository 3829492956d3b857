/*
 * Paints the curves from the project's rsAuslegung with the stored axis titles. The project is
 * read on each paint, so after a change there the widget needs an update() to show it.
 */
#include "ergebnis/kennlrs.h"

#include <QPainter>

#include "abgasrechnung/kennlinien.h"
#include "kern/projekt.h"

KennlRS::KennlRS(QWidget *parent)
    : QWidget(parent), xTitel(QStringLiteral("Abgasmenge (m³/h)")), yTitel(QStringLiteral("Druck (Pa)"))
{
}

void KennlRS::setAxes(QString xs, QString ys)
{
    xTitel = xs;
    yTitel = ys;
    update();
}

void KennlRS::zeichneKennlinie(QPainter &p)
{
    zeichneKennlRS(p, Projekt::instanz()->rsAuslegung, xTitel, yTitel);
}

void KennlRS::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setBackground(palette().brush(QPalette::Window));
    zeichneKennlinie(p);
}

void KennlRS::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    update();
}
