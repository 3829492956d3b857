#ifndef ZEFROLSPLASH_H
#define ZEFROLSPLASH_H

#include <QSplashScreen>

#include "ui_zefrolsplash.h"

// Fortschrittsfenster fuer lange Arbeiten im Hauptfaden (etwa das Einspielen
// einer Herstellerdatenbank): Programmbild mit Version, optional eine fette
// Zeile, Fortschrittsbalken. Es fragt die Zaehler von Global selbst ab; die
// Arbeit muss nur die Zaehler setzen und die Ereignisschleife laufen lassen.
class zefrolSplash : public QSplashScreen, public Ui::zefrolSplash
{
    Q_OBJECT
public:
    explicit zefrolSplash(const QString &text, QWidget *parent = nullptr);

protected slots:
    void refresh();
};

#endif // ZEFROLSPLASH_H
