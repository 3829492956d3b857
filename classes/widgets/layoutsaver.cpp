/*
 * Stores a window's geometry when it is hidden or closed and applies it again when it is shown.
 * The event filter works in the settings group named after the window. On Show it restores the
 * saved geometry, falls back to separate pos and size entries, or lets einpassen choose both.
 * Restored positions then go through aufDenBildschirm. Both static functions deduct the window
 * frame from the free screen area and leave the final shift to hineinschieben.
 */
#include "widgets/layoutsaver.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// Rand und Titelleiste, die der Fenstermanager um ein Fenster legt: vor dem
// ersten Zeigen unbekannt, dann wie beim Hauptfenster geschaetzt.
QSize rahmenGroesse(const QWidget *w)
{
    const QSize gemessen = w->frameGeometry().size() - w->size();
    if (gemessen.width() > 0 || gemessen.height() > 0)
        return gemessen;
    // With this estimate a free area of 1920 x 1040 leaves 1904 x 1000 for the content.
    return QSize(16, 40);
}

QRect freierPlatz(const QWidget *w)
{
    const QScreen *s = w->screen();
    return s ? s->availableGeometry() : QRect();
}

// Die Lage r ganz in den freien Platz schieben (links und oben gehen vor)
QRect hineinschieben(QRect r, const QRect &frei)
{
    if (!frei.isValid())
        return r;
    // Right and bottom come first so that left and top win when r is too large. Example: free x
    // from 0 to 1919, r 2000 wide at x 100. moveRight puts the left edge at -80, moveLeft then at
    // 0, and the excess sticks out on the right.
    r.moveRight(qMin(r.right(), frei.right()));
    r.moveBottom(qMin(r.bottom(), frei.bottom()));
    r.moveLeft(qMax(r.left(), frei.left()));
    r.moveTop(qMax(r.top(), frei.top()));
    return r;
}

} // namespace

layoutSaver::layoutSaver(QObject *parent)
    : QObject(parent)
{
}

void layoutSaver::einpassen(QWidget *w)
{
    if (!w)
        return;
    QLayout *l = w->layout();
    // Before the first showing the layout may still be pending; activating it brings the size
    // hints up to date.
    if (l)
        l->activate();
    const QRect frei = freierPlatz(w);
    const QSize platz = frei.isValid() ? frei.size() - rahmenGroesse(w) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize groesse = w->sizeHint().boundedTo(platz);
    // Umbrechende Texte werden bei dieser Breite hoeher
    if (l && l->hasHeightForWidth())
        groesse.setHeight(qMin(qMax(groesse.height(), l->totalHeightForWidth(groesse.width())), platz.height()));
    // Nie kleiner, als der Inhalt verlangt
    w->resize(groesse.expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize()));
    if (!w->isWindow())
        return;
    QWidget *ueber = w->parentWidget() ? w->parentWidget()->window() : QApplication::activeWindow();
    // A hidden window or w itself is no reference for centring; the screen centre is used then.
    if (ueber == w || (ueber && !ueber->isVisible()))
        ueber = nullptr;
    QRect lage(QPoint(0, 0), w->frameGeometry().size());
    lage.moveCenter(ueber ? ueber->frameGeometry().center() : frei.center());
    w->move(hineinschieben(lage, frei).topLeft());
}

void layoutSaver::aufDenBildschirm(QWidget *w)
{
    if (!w || !w->isWindow())
        return;
    const QRect frei = freierPlatz(w);
    if (!frei.isValid())
        return;
    const QSize platz = frei.size() - rahmenGroesse(w);
    const QSize groesse = w->size().boundedTo(platz).expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize());
    if (groesse != w->size())
        w->resize(groesse);
    const QRect lage = hineinschieben(QRect(w->pos(), w->frameGeometry().size()), frei);
    if (lage.topLeft() != w->pos())
        w->move(lage.topLeft());
}

bool layoutSaver::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // Spontaneous events come from the window system, for example on minimising, and must neither
    // move the window nor store anything.
    if (!w || event->spontaneous())
        return false;
    const QEvent::Type art = event->type();
    if (art != QEvent::Show && art != QEvent::Hide && art != QEvent::Close)
        return false;

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                       QCoreApplication::applicationName());
    settings.beginGroup(w->objectName());
    if (art == QEvent::Show) {
        if (settings.contains(QStringLiteral("geometry"))) {
            w->restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
            aufDenBildschirm(w);
        } else {
            // Eintraege frueherer Versionen
            const QPoint pos = settings.value(QStringLiteral("pos"), QPoint(-100, -100)).toPoint();
            const QSize size = settings.value(QStringLiteral("size"), QSize(-1, -1)).toSize();
            // The defaults double as markers: x = -100 or a negative size means that nothing
            // usable is stored.
            if (pos.x() == -100 || size.width() < 0 || size.height() < 0) {
                einpassen(w);
            } else {
                w->move(pos);
                w->resize(size);
                aufDenBildschirm(w);
            }
        }
    } else {
        settings.setValue(QStringLiteral("geometry"), w->saveGeometry());
    }
    return false;
}
