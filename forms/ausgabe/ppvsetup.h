#ifndef PPVSETUP_H
#define PPVSETUP_H

#include <QDialog>

namespace Ui {
class ppvSetup;
}

// Seiteneinrichtung der Ausdrucke: Raender, Ausrichtung, Schrift und die
// Firmenangaben der Kopfzeile. "Übernehmen" gilt bis Programmende,
// "Speichern" auch fuer den naechsten Start.
class ppvSetup : public QDialog
{
    Q_OBJECT
public:
    explicit ppvSetup(QWidget *parent = nullptr);
    ~ppvSetup() override;

    void uebernehmeWerte();
    QString schriftText() const { return font; }
    void setzeSchrift(const QString &beschreibung);

    Ui::ppvSetup *ui;

public slots:
    void languageChange();
    void on_pbOk_clicked();
    void on_pbFont_clicked();
    void on_pbSpeichern_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString font;
};

#endif // PPVSETUP_H
