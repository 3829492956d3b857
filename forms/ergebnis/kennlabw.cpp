/*
 * Draws a curve from the value set werte and exports the same drawing as a PNG. The setters fill
 * werte, and paintEvent and kennlinieToDatei both pass it through zeichneKennlinie. Only setPoints
 * requests a repaint, so setAxes, setXLevel and setYLevel belong before it.
 */
#include "ergebnis/kennlabw.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

KennlAbw::KennlAbw(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
}

bool KennlAbw::zeichneKennlinie(QPainter &p)
{
    return zeichneKennlAbw(p, werte, &xFaktor, &yFaktor);
}

bool KennlAbw::kennlinieToDatei(QString dateiName, int pw, int ph)
{
    if (pw <= 0 || ph <= 0)
        return false;
    QImage bild(pw, ph, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&bild);
        p.setFont(font());
        p.setBackground(Qt::white);
        zeichneKennlinie(p);
    }
    // QSaveFile replaces the target only on commit(), so a failed save leaves an existing file as
    // it was.
    QSaveFile datei(dateiName);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (!bild.save(&datei, "png"))
        return false;
    return datei.commit();
}

void KennlAbw::setPoints(double _minX, double _maxX, double _minY, double _maxY, QString p)
{
    werte.minX = _minX;
    werte.maxX = _maxX;
    werte.minY = _minY;
    werte.maxY = _maxY;
    werte.punkte = p;
    update();
}

void KennlAbw::setAxes(QString xs, QString ys)
{
    werte.xTitel = xs;
    werte.yTitel = ys;
}

void KennlAbw::setXLevel(double _level, bool state)
{
    werte.xLevel = _level;
    werte.xLevelAn = state;
}

void KennlAbw::setYLevel(double _level, bool state)
{
    werte.yLevel = _level;
    werte.yLevelAn = state;
}

void KennlAbw::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setBackground(palette().brush(QPalette::Window));
    zeichneKennlinie(p);
}
