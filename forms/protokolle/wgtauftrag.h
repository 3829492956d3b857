#ifndef WGTAUFTRAG_H
#define WGTAUFTRAG_H

#include <QString>
#include <QWidget>

#include "ui_wgtauftrag.h"

class QDialog;
class QPagedPaintDevice;
class labelEventFilter;

// Auftragsprotokoll: was der Bauherr bestellt und was der Fachunternehmer
// vor Ort vorfindet (Bauart, Heizleistung, Waermeerzeuger, Verkleidung,
// Pufferspeicher, Aufstellraum, Verbrennungsluft, Lueftungsanlage, Schutz
// der Bauteile, Abgasanlage, Boden, Elektroleitungen). Die Zwillingsseite
// der Fachunternehmererklaerung, im selben Protokolldatensatz; gedruckt wird
// "auftrag.html" auf eine Seite.
class wgtAuftrag : public QWidget, public Ui::wgtAuftrag
{
    Q_OBJECT
public:
    explicit wgtAuftrag(QWidget *parent = nullptr);
    ~wgtAuftrag() override;

    // Der Dialog "AuftragDlg" mit der Seite und den Ausgabeknoepfen;
    // execDialog fuehrt ihn modal aus und loescht ihn danach.
    static QDialog *erzeugeDialog(QWidget *parent);
    static int execDialog(QWidget *parent);

    QSize sizeHint() const override;

    void zeigeEingaben();
    void speichereEingaben();

    // Pfad des PDF, das print(true) schreibt
    QString pdfDatei;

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

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Speichern, Vorlage fuellen (fehlt sie: Meldung, false) und drucken
    // bzw. das PDF schreiben; true, wenn etwas ausgegeben wurde.
    bool drucken(bool pdf);

    labelEventFilter *labelFilter;
};

#endif // WGTAUFTRAG_H
