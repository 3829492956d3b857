#ifndef WGTKONFERKL_H
#define WGTKONFERKL_H

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

#include "protokolle/zwillingsseite.h"
#include "ui_wgtkonferkl.h"

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPagedPaintDevice;
class QPrinter;
class QToolButton;

// Fachunternehmererklaerung (Konformitaetserklaerung): Bauherr und
// Fachunternehmer, Bauart, Waermeerzeuger mit Typpruefung, Heizgaszuege,
// Brand- und Waermeschutz mit Daemmstoffen, Verbrennungsluft,
// Lueftungsanlage, Ueberwachungseinrichtung und Abgasanlage. Alle Eingaben
// stehen im Protokolldatensatz des Projekts (die Typpruefung im
// Waermeerzeuger); jedes Oeffnen belegt ihn zuerst aus dem Projekt vor.
// Gedruckt wird "konferkl.html" auf eine Seite.
class wgtKonfErkl : public ZwillingsSeite, public Ui::wgtKonfErkl
{
    Q_OBJECT
public:
    explicit wgtKonfErkl(QWidget *parent = nullptr);
    ~wgtKonfErkl() override;

    // Der Dialog "KonfErklDlg" mit der Seite und den Ausgabeknoepfen;
    // execDialog fuehrt ihn modal aus und loescht ihn danach.
    static QDialog *erzeugeDialog(QWidget *parent);
    static int execDialog(QWidget *parent);

    void zeigeEingaben() override;
    void speichereEingaben() override;
    void aktualisiereDaemmung();
    // Die gefuellte Vorlage; leer (mit Meldung), wenn sie fehlt.
    QString erzeugeHtml();

    // Menue zeigen und die Wahl liefern (nullptr: keine). Ersetzbar fuer Tests.
    static std::function<QAction *(QMenu *, const QPoint &)> menuZeigen;

public slots:
    void print();
    void export2Pdf();
    void email();

protected slots:
    void daemmstoffSpeichern();
    void daemmstoffLoeschen();
    void on_tbUEFabrikat_clicked();
    void on_checkBoxUENichtVorhanden_clicked(bool checked);
    void checkBoxDaemmung_clicked(bool checked);
    void tbDaemmung_clicked();
    void labelClickedSlot(QObject *sender);
    void print(QPrinter *printer);
    void preview();
    void printPreview(QPrinter *printer);
    void previewFinished();

private:
    // Speichern, Vorlage fuellen und auf eine Seite zeichnen; 0: nichts gezeichnet
    int zeichne(QPagedPaintDevice *geraet);

    QList<QCheckBox *> daemmCheckBoxen;
    QList<QToolButton *> daemmButtons;
    QList<QLineEdit *> daemmEdits;
    QList<QLabel *> schichtLabels;
    QString daemmstoffEintrag;
};

#endif // WGTKONFERKL_H
