#ifndef APPLWINDOW_H
#define APPLWINDOW_H

#include <QMainWindow>

#include "ui_applwindow.h"

class QCloseEvent;

// Eigenes Hauptfenster der Schnellauswahl ("zefrol SA" oder Menue des
// Hauptfensters) um die Seite mainWidget: Datei "*.vuv" neu, oeffnen,
// speichern, Ausdruck, Hilfe. Der Name der offenen Datei gehoert dem
// Fenster, damit ein Projekt des Hauptfensters seinen Namen behaelt.
class applWindow : public QMainWindow, public Ui::applWindow
{
    Q_OBJECT

public:
    explicit applWindow(QWidget *parent = nullptr);
    ~applWindow() override;
    // Die ganze Seite, soweit der Bildschirm reicht (sie rollt in ihrem Rahmen)
    QSize sizeHint() const override;

    // Laedt eine Datei der Schnellauswahl; false (mit Meldung), wenn sie
    // nicht zu oeffnen oder beschaedigt ist. Dann bleibt alles, wie es war.
    bool ladeProjekt(const QString &dateiName);
    QString dateiName() const { return projektDatei; }

protected:
    void closeEvent(QCloseEvent *e) override;
    QMenu *createPopupMenu() override;

protected slots:
    void languageChange();
    void fileExit();
    void fileNew();
    void fileOpen();
    void filePrint();
    void fileSave();
    void fileSaveAs();
    void helpAbout();
    void helpContents();

private:
    enum Anlass { Schliessen, Neu, Oeffnen };
    // Rueckfrage bei Aenderungen; false: der Vorgang endet hier (Abbruch,
    // oder Speichern misslang bzw. wurde abgebrochen).
    bool weiterNachFrage(Anlass anlass);
    bool speichern();
    bool speichernUnter();
    void titelSetzen();

    QString letztesVerzeichnis;
    QString projektDatei;
    bool speichernWiederholt = false;
};

#endif // APPLWINDOW_H
