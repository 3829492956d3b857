#ifndef ZWILLINGSSEITE_H
#define ZWILLINGSSEITE_H

#include <QString>
#include <QWidget>

class labelEventFilter;

// Grundklasse der Zwillingsseiten Fachunternehmererklaerung und
// Auftragsprotokoll: erste Groesse, Speichern beim Verstecken, Eingabetaste
// schaltet zum naechsten Feld.
class ZwillingsSeite : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void zeigeEingaben() = 0;
    virtual void speichereEingaben() = 0;

    QSize sizeHint() const override;

    // Pfad des zuletzt geschriebenen PDF
    QString pdfDatei;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

    // Der Inhalt der Rollflaeche, in dem die Eingabetaste weiterschaltet
    // (nach setupUi setzen)
    QWidget *eingabeInhalt = nullptr;
    labelEventFilter *labelFilter = nullptr;
};

#endif // ZWILLINGSSEITE_H
