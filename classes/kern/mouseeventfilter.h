#ifndef MOUSEEVENTFILTER_H
#define MOUSEEVENTFILTER_H

#include <QObject>
#include <QPointer>

// Erkennt ein waagerechtes Ziehen mit der Maus (mehr als 15 Pixel) und
// meldet es als toLeft()/toRight(); das Hauptfenster blaettert damit die
// Seiten. Jedes Ereignis geht unveraendert weiter.
class mouseEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit mouseEventFilter(QObject *parent = nullptr);

signals:
    void toLeft();
    void toRight();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void cursorZuruecksetzen();

    int startX;                   // globale x-Position des letzten Drueckens
    QPointer<QObject> gedrueckt;  // Objekt, in dem gedrueckt wurde
    bool eigenerCursor;           // der Pfeil-Cursor ist von uns gesetzt
};

#endif // MOUSEEVENTFILTER_H
