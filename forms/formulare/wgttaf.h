#ifndef WGTTAF_H
#define WGTTAF_H

#include <QMap>
#include <QVariant>
#include <QVector>

#include "formulare/wgtformular.h"
#include "ui_wgttaf.h"

class labelEventFilter;

// Das Formular "Technische Angaben über Feuerungsanlagen, Anlage 7" (fuer
// den bevollmaechtigten Bezirksschornsteinfeger oder die Baurechtsbehoerde).
// Gefuellt aus dem Projekt; was der Anwender davon abweichend eintraegt,
// steht im Projektabschnitt "<TAFData>", so dass spaetere Aenderungen des
// Projekts jedes Feld erreichen, das er nicht angefasst hat.
class wgtTAF : public wgtFormular, public Ui::wgtTAF
{
    Q_OBJECT
public:
    explicit wgtTAF(QWidget *parent = nullptr);
    ~wgtTAF() override;

    // Der Dialog "TAFDlg" um das Formular, gefuellt, noch nicht gezeigt
    // (execDialog zeigt ihn modal und gibt sein Ergebnis).
    static QDialog *erzeugeDialog(QWidget *parent);
    static int execDialog(QWidget *parent);

    void ladeWerte();
    void speichereWerte() override;
    // Das gefuellte HTML des Ausdrucks (leer ohne Vorlage)
    QString ersetzePlatzhalter();

    // Die Schluessel des Formulars (73), in der Reihenfolge der Felder
    static QStringList schluessel();

    labelEventFilter *labelFilter;
    QMap<QString, QVariant> projektWerte;
    QMap<QString, QVariant> formularWerte;

protected slots:
    void labelClickedSlot(QObject *sender);

protected:
    QString ausdruckHtml() override;
    bool mitKurzausdruck() const override;
    void fuelleImDialog() override;

private:
    enum Art { Kaestchen, Zeile, Zahl, Text };
    struct Feld
    {
        QString schluessel;
        Art art;
        QWidget *widget;
    };
    QVector<Feld> felder;
};

#endif // WGTTAF_H
