#ifndef WGTPREVIEWBASE_H
#define WGTPREVIEWBASE_H

#include <QWidget>

namespace Ui {
class wgtPreviewBase;
}
class Projekt;

// Vorschau einer Projektdatei im Oeffnen-Dialog: Bezeichnung, Datum,
// Bauherr und ein kleines Bild der Anlage. Liest die Datei in ein eigenes
// Projekt; das offene Projekt bleibt unberuehrt.
class wgtPreviewBase : public QWidget
{
    Q_OBJECT
public:
    explicit wgtPreviewBase(QWidget *parent = nullptr);
    ~wgtPreviewBase() override;

    QString bezeichnung() const;
    QString datum() const;
    QString bauherr() const;
    bool hatBild() const;

    // Das Anlagenbild (wie im Navigator) des Projekts in der gegebenen Groesse
    static QPixmap anlageBild(Projekt &projekt, int breite, int hoehe);

public slots:
    virtual void clearAll();
    virtual void previewDatei(QString pfad);

protected slots:
    virtual void languageChange();

private:
    Ui::wgtPreviewBase *ui;
};

#endif // WGTPREVIEWBASE_H
