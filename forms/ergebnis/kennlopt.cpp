/*
 * Renders the diagram into the pixmap bild, which paintEvent merely copies to the screen. Drawing
 * also yields geometrie, which the mouse handlers need to turn a pixel position back into d and h.
 * resizeEvent creates the pixmap; until then the setters just store their values.
 */
#include "ergebnis/kennlopt.h"
#include "kern/hilfsfunktione.h"

#include <QMouseEvent>
#include <QPainter>

KennlOpt::KennlOpt(QWidget *parent)
    : QWidget(parent)
{
    geometrie.diagramm = QRect();
    // Without tracking, move events would arrive only while a button is pressed.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void KennlOpt::setPoints(double _dmin, double _dmax, double _hmin, double _hmax, QString p)
{
    werte.dmin = _dmin;
    werte.dmax = _dmax;
    werte.hmin = _hmin;
    werte.hmax = _hmax;
    werte.punkte = p;
    zeichneDiagramm();
    update();
}

// Stores the titles without redrawing; they appear with the next setPoints, setAktuell or resize.
void KennlOpt::setAxes(QString xs, QString ys)
{
    werte.xTitel = xs;
    werte.yTitel = ys;
}

void KennlOpt::setAktuell(double d, double h)
{
    werte.aktuellD = d;
    werte.aktuellH = h;
    zeichneDiagramm();
    update();
}

void KennlOpt::zeichneDiagramm()
{
    if (bild.isNull())
        return;
    QPainter p(&bild);
    p.setFont(font());
    p.setBackground(palette().brush(QPalette::Window));
    geometrie = zeichneKennlOpt(p, werte);
}

void KennlOpt::mouseMoveEvent(QMouseEvent *e)
{
    if (bild.isNull())
        return;
    QPainter p(&bild);
    p.setFont(font());
    p.setBackground(palette().brush(QPalette::Window));
    // The sample text fixes the size of both readout boxes. With c = 200 and t = 14, boxD starts
    // at y = 181 and boxH at y = 219.
    const QRect r = p.fontMetrics().boundingRect(QStringLiteral("d=0.333"));
    const int w = r.width(), t = r.height();
    const int links = geometrie.diagramm.right() + 10;
    const int c = geometrie.diagramm.top() + geometrie.diagramm.height() / 2;
    const QRect boxD(links, c - t - 5, w, t);
    const QRect boxH(links, c + t + 5, w, t);
    // The readout lives in the pixmap, so the old text must be erased first, even when the pointer
    // yields no new values.
    p.eraseRect(boxD.adjusted(-1, -1, 1, 1));
    p.eraseRect(boxH.adjusted(-1, -1, 1, 1));
    double d = 0.0, h = 0.0;
    if (kennlOptWerte(werte, geometrie, e->pos().x(), e->pos().y(), &d, &h)) {
        p.setPen(Qt::black);
        p.drawText(boxD, Qt::AlignLeft | Qt::TextDontClip, QStringLiteral("d=%1").arg(zahlAnzeige(d, 'f', 3)));
        p.drawText(boxH, Qt::AlignLeft | Qt::TextDontClip, QStringLiteral("h=%1").arg(zahlAnzeige(h, 'f', 1)));
    }
    update();
}

void KennlOpt::mouseDoubleClickEvent(QMouseEvent *e)
{
    double d = 0.0, h = 0.0;
    if (!kennlOptWerte(werte, geometrie, e->pos().x(), e->pos().y(), &d, &h))
        return;
    // auf 3 bzw. 1 Nachkommastelle gerundet, wie angezeigt
    d = QString::number(d, 'f', 3).toDouble();
    h = QString::number(h, 'f', 1).toDouble();
    emit selected(d, h);
}

void KennlOpt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, bild);
}

void KennlOpt::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A new pixmap has undefined content and must be drawn at once.
    bild = QPixmap(size());
    zeichneDiagramm();
    update();
}
