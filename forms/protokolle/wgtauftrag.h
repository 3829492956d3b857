#ifndef WGTAUFTRAG_H
#define WGTAUFTRAG_H

#include <QString>
#include <QWidget>

#include "protokolle/zwillingsseite.h"
#include "ui_wgtauftrag.h"

class QDialog;
class QPagedPaintDevice;

// Auftragsprotokoll: was der Bauherr bestellt und was der Fachunternehmer
// vor Ort vorfindet (Bauart, Heizleistung, Waermeerzeuger, Verkleidung,
// Pufferspeicher, Aufstellraum, Verbrennungsluft, Lueftungsanlage, Schutz
// der Bauteile, Abgasanlage, Boden, Elektroleitungen). Die Zwillingsseite
// der Fachunternehmererklaerung, im selben Protokolldatensatz; gedruckt wird
// "auftrag.html" auf eine Seite.
class wgtAuftrag : public ZwillingsSeite, public Ui::wgtAuftrag
{
    Q_OBJECT
public:
    explicit wgtAuftrag(QWidget *parent = nullptr);
    ~wgtAuftrag() override;

    // Der Dialog "AuftragDlg" mit der Seite und den Ausgabeknoepfen;
    // execDialog fuehrt ihn modal aus und loescht ihn danach.
    static QDialog *erzeugeDialog(QWidget *parent);
    static int execDialog(QWidget *parent);

    void zeigeEingaben() override;
    void speichereEingaben() override;

public slots:
    void print(bool pdf);
    void print();
    void export2Pdf();
    void email();

protected slots:
    virtual void languageChange();
    void on_checkBoxLAVorhanden_toggled(bool checked);
    void on_checkBoxLANichtVorhanden_toggled(bool checked);
    void on_checkBoxLAGeplant_toggled(bool checked);
    void labelClickedSlot(QObject *sender);

private:
    // Speichern, Vorlage fuellen (fehlt sie: Meldung, false) und drucken
    // bzw. das PDF schreiben; true, wenn etwas ausgegeben wurde.
    bool drucken(bool pdf);
};

#endif // WGTAUFTRAG_H
