#ifndef LABELCLICKEMITER_H
#define LABELCLICKEMITER_H

#include <QObject>

// Meldet clicked(), sobald im beobachteten Widget eine Maustaste gedrueckt
// wird; das Ereignis geht weiter.
class labelClickEmiter : public QObject
{
    Q_OBJECT
public:
    explicit labelClickEmiter(QObject *parent = nullptr);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
};

#endif // LABELCLICKEMITER_H
