#include "widgets/rollbereich.h"

#include <QScrollBar>
#include <QStyle>

rollBereich::rollBereich(QWidget *inhalt, Qt::Orientations richtungen, QWidget *parent)
    : QScrollArea(parent), richtungen(richtungen)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    if (!(richtungen & Qt::Horizontal))
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!(richtungen & Qt::Vertical))
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (inhalt)
        setWidget(inhalt);
}

QSize rollBereich::sizeHint() const
{
    // Mit Platz fuer den senkrechten Rollbalken: muss der Inhalt in der
    // Hoehe rollen, braucht er so nicht auch noch in der Breite zu rollen.
    const int rand = 2 * frameWidth();
    QSize s(rand, rand);
    if (richtungen & Qt::Vertical)
        s.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (const QWidget *w = widget())
        s += w->sizeHint().expandedTo(w->minimumSizeHint());
    return s;
}

QSize rollBereich::minimumSizeHint() const
{
    // Platz fuer die Rollbalken und ein Stueck Inhalt; in einer Richtung,
    // in der er nicht rollt, den ganzen Inhalt
    const int rand = 2 * frameWidth();
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int zeile = fontMetrics().height();
    QSize s(10 * zeile + balken + rand, 6 * zeile + balken + rand);
    if (const QWidget *w = widget()) {
        const QSize inhalt = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (!(richtungen & Qt::Horizontal))
            s.setWidth(inhalt.width() + balken + rand);
        if (!(richtungen & Qt::Vertical))
            s.setHeight(inhalt.height() + balken + rand);
    }
    return s;
}
