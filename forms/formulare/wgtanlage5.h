#ifndef WGTANLAGE5_H
#define WGTANLAGE5_H

#include <QMap>
#include <QVariant>
#include <QVector>

#include "formulare/wgtformular.h"
#include "ui_wgtanlage5.h"

class Projekt;
class exclusiveCheckBoxes;

// Das Formular "Vordruck für Feuerungsanlagen, Anlage 5" an den
// bevollmaechtigten Bezirksschornsteinfeger (mit Ausfertigungen fuer
// Bauherrn und Bauaufsicht). Gefuellt aus dem Projekt; was davon abweicht,
// steht im Projektabschnitt "<TAFData>", neben den Werten der Anlage 7.
class wgtAnlage5 : public wgtFormular, public Ui::wgtAnlage5
{
    Q_OBJECT
public:
    explicit wgtAnlage5(QWidget *parent = nullptr);
    ~wgtAnlage5() override;

    // Der Dialog "Anlage5Dlg" um das Formular, gefuellt, noch nicht gezeigt.
    static QDialog *erzeugeDialog(QWidget *parent);
    static int execDialog(QWidget *parent);

    void uebernehmeProjektdaten();
    void speichereWerte() override;
    QString erzeugeHtml();

    // Die 147 Schluessel in der Reihenfolge der Felder
    static QStringList schluessel();

    // Hinweise, die der Editor nach dem Schliessen des Formulars bringt,
    // in den Abschnitt "<TAFData>" des Projekts (Base64 wie beim Speichern).
    static void hinweiseInsProjekt(Projekt *projekt, const QString &html);

    QMap<QString, QVariant> projektWerte;
    QMap<QString, QVariant> aktuelleWerte;
    QString hinweise;

private slots:
    void on_pbHinweiseBearbeiten_clicked();

protected:
    QString ausdruckHtml() override;
    bool mitKurzausdruck() const override;
    void fuelleImDialog() override;

private:
    enum Art { JaNein, Text, TextGetrimmt, Zahl, Kosten, Notiz };
    struct Feld
    {
        QString schluessel;
        Art art;
        QWidget *widget;
    };
    QVector<Feld> felder;
    exclusiveCheckBoxes *gruppen;

    void spezRaumgroesse(double volumen, double leistung);
};

#endif // WGTANLAGE5_H
