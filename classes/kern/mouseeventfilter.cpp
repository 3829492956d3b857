#include "kern/mouseeventfilter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>

namespace {
// Ab dieser Strecke in Pixeln gilt eine Bewegung als Wischen.
constexpr int wischSchwelle = 15;
}

static void bilderEinbinden()
{
    // Die Bilder liegen in der statischen Kernbibliothek; ohne diesen Aufruf
    // koennte der Linker ihre Ressourcen weglassen.
    Q_INIT_RESOURCE(images);
}

mouseEventFilter::mouseEventFilter(QObject *parent)
    : QObject(parent)
    , startX(0)
    , eigenerCursor(false)
{
    static const bool eingebunden = (bilderEinbinden(), true);
    Q_UNUSED(eingebunden);
}

void mouseEventFilter::cursorZuruecksetzen()
{
    // Nur den eigenen Cursor entfernen, nie den einer anderen Stelle
    // (etwa die Sanduhr einer laufenden Berechnung).
    if (eigenerCursor) {
        QGuiApplication::restoreOverrideCursor();
        eigenerCursor = false;
    }
}

bool mouseEventFilter::eventFilter(QObject *obj, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *maus = static_cast<QMouseEvent *>(event);
        startX = qRound(maus->screenPos().x());
        gedrueckt = obj;
        break;
    }
    case QEvent::MouseMove: {
        if (!gedrueckt || obj != gedrueckt)
            break;
        const int x = qRound(static_cast<QMouseEvent *>(event)->screenPos().x());
        if (x > startX + wischSchwelle) {
            if (!QGuiApplication::overrideCursor()) {
                QGuiApplication::setOverrideCursor(QCursor(QPixmap(QStringLiteral(":/images/next.png"))));
                eigenerCursor = true;
            }
        } else if (x < startX - wischSchwelle) {
            if (!QGuiApplication::overrideCursor()) {
                QGuiApplication::setOverrideCursor(QCursor(QPixmap(QStringLiteral(":/images/prev.png"))));
                eigenerCursor = true;
            }
        } else {
            cursorZuruecksetzen();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        cursorZuruecksetzen();
        const bool gleichesObjekt = gedrueckt && obj == gedrueckt;
        gedrueckt = nullptr;
        if (gleichesObjekt) {
            const int x = qRound(static_cast<QMouseEvent *>(event)->screenPos().x());
            if (x > startX + wischSchwelle)
                emit toRight();
            else if (x < startX - wischSchwelle)
                emit toLeft();
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(obj, event);
}
