#include "widgets/layoutsaver.h"

#include <QApplication>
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
                if (w->isWindow()) {
                    // Beim ersten Oeffnen mittig ueber dem Fenster, aus dem
                    // es kommt (dem Elternfenster oder, bei einem eigenen
                    // Fenster wie der Schnellauswahl, dem aktiven), sonst
                    // mittig auf dem Bildschirm; immer ganz auf dem Bildschirm
                    QWidget *ueber = w->parentWidget() ? w->parentWidget()->window() : QApplication::activeWindow();
                    if (ueber == w || (ueber && !ueber->isVisible()))
                        ueber = nullptr;
                    QScreen *s = w->screen();
                    const QRect frei = s ? s->availableGeometry() : QRect();
                    QRect lage(QPoint(0, 0), w->frameGeometry().size());
                    lage.moveCenter(ueber ? ueber->frameGeometry().center() : frei.center());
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
