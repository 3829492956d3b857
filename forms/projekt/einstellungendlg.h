#ifndef EINSTELLUNGENDLG_H
#define EINSTELLUNGENDLG_H

#include <QDialog>

#include "ui_einstellungendlg.h"

class QFont;

// Dialog "Programmeinstellungen": zwoelf Schluessel der Gruppe
// "Einstellungen" (Ordner, Ausdruck, Zuege, Optionen, Schrift, Stil,
// Weiter/Zurueck). "Übernehmen" schreibt Global und den Speicher; Stil und
// Schrift wirken sofort, auch wenn danach abgebrochen wird.
class einstellungenDlg : public QDialog, public Ui::einstellungenDlg
{
    Q_OBJECT
public:
    explicit einstellungenDlg(QWidget *parent = nullptr);

    // Setzt die Schrift des ganzen Programms; Widgets mit eigenem Stylesheet
    // uebernehmen sie dadurch auch.
    static void schriftAnwenden(const QFont &schrift);

    QString schriftBeimOeffnen() const { return fontAlt; }

public slots:
    virtual void on_buttonOk_clicked();
    virtual void on_cbStyle_activated(QString style);
    virtual void on_pbPfad_clicked();
    virtual void on_buttonHelp_clicked();
    virtual void on_pbFont_clicked();

protected slots:
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString fontAlt;
};

#endif // EINSTELLUNGENDLG_H
