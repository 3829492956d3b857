#include "widgets/layoutsaver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

layoutSaver::layoutSaver(QObject *parent)
    : QObject(parent)
{
}

bool layoutSaver::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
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
        } else {
            // Eintraege frueherer Versionen
            const QPoint pos = settings.value(QStringLiteral("pos"), QPoint(-100, -100)).toPoint();
            const QSize size = settings.value(QStringLiteral("size"), QSize(-1, -1)).toSize();
            if (pos.x() == -100 || size.width() < 0 || size.height() < 0) {
                w->resize(w->sizeHint());
                QScreen *s = w->screen();
                const QRect frei = s ? s->availableGeometry() : QRect();
                if (!w->parent()) {
                    w->move(frei.width() / 2 - w->width() / 2, frei.height() / 2 - w->height() / 2);
                } else if (w->isWindow() && w->parentWidget()) {
                    // Beim ersten Oeffnen mittig ueber dem Fenster, aus dem
                    // es kommt, und ganz auf dem Bildschirm
                    const QRect ueber = w->parentWidget()->window()->frameGeometry();
                    QRect lage(QPoint(0, 0), w->frameGeometry().size());
                    lage.moveCenter(ueber.center());
                    if (frei.isValid()) {
                        lage.moveRight(qMin(lage.right(), frei.right()));
                        lage.moveBottom(qMin(lage.bottom(), frei.bottom()));
                        lage.moveLeft(qMax(lage.left(), frei.left()));
                        lage.moveTop(qMax(lage.top(), frei.top()));
                    }
                    w->move(lage.topLeft());
                }
            } else {
                w->move(pos);
                w->resize(size);
            }
        }
    } else {
        settings.setValue(QStringLiteral("geometry"), w->saveGeometry());
    }
    return false;
}
