#ifndef WGTSCHORNSTEIN_H
#define WGTSCHORNSTEIN_H

#include <QWidget>

class wgtLeitung;

// Seite eines Schornsteinabschnitts: ein Rahmen um den Abschnitts-Editor.
// Beim Verlassen prueft sie alle Schornsteinabschnitte (und das Einsatzrohr)
// und meldet das Ergebnis dem Navigator.
class wgtSchornstein : public QWidget
{
    Q_OBJECT

public:
    explicit wgtSchornstein(QWidget *parent = nullptr);

    wgtLeitung *pWgtLeitung;

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();
    virtual void setAbschnitt(int absch);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
};

// Status der Kategorie Schornstein: 1, wenn alle Abschnitte und bei einem
// Schornstein mit Einsatzrohr auch das Rohr vollstaendig sind und passen.
int schornsteinStatus();

#endif // WGTSCHORNSTEIN_H
