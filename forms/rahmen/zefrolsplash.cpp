/*
 * Shows a splash window that polls the progress counters in global by timer and closes itself at
 * 100 percent, so it needs a running event loop.
 */
#include "rahmen/zefrolsplash.h"

#include "kern/global.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

zefrolSplash::zefrolSplash(const QString &text, QWidget *parent)
    : QSplashScreen(parent ? parent->screen() : QGuiApplication::primaryScreen(), QPixmap())
{
    // Passing the flags keeps it a top-level window; setParent() without them would embed it in
    // the parent.
    if (parent)
        setParent(parent, windowFlags());
    Q_INIT_RESOURCE(hauptfenster);
    setupUi(this);
    // close() also deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    QPixmap bild(QStringLiteral(":/images/zefrol.png"));
    if (!bild.isNull()) {
        QPainter p(&bild);
        QFont f = p.font();
        f.setPixelSize(24);
        f.setWeight(75);
        p.setFont(f);
        p.setPen(QColor(242, 102, 9));
        p.drawText(QRect(QPoint(0, bild.height() - 70), QPoint(bild.width() - 1, bild.height() - 31)),
                   Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1").arg(global->version));
        p.end();
        labelBild->setPixmap(bild);
    }
    if (text.isEmpty())
        labelInfo->hide();
    else
        labelInfo->setText(text);
    progressBar->setValue(0);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect d = s->geometry();
        move((d.width() - width()) / 2, (d.height() - height()) / 2);
    }
    QTimer::singleShot(10, this, &zefrolSplash::refresh);
}

void zefrolSplash::refresh()
{
    // Integer percent, two steps ahead: step 23 of 50 gives 25 * 100 / 50 = 50. A total of 0 skips
    // the division and polling goes on.
    const int gesamt = global->fortschrittGesamt;
    if (gesamt > 0)
        progressBar->setValue((global->fortschrittSchritt + 2) * 100 / gesamt);
    if (progressBar->value() == 100)
        QTimer::singleShot(200, this, &QWidget::close);
    else
        QTimer::singleShot(50, this, &zefrolSplash::refresh);
}
