#ifndef WGTTAF_H
#define WGTTAF_H

#include <QList>
#include <QMap>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include "ui_wgttaf.h"

class QPrinter;
class labelEventFilter;

// Das Formular "Technische Angaben über Feuerungsanlagen, Anlage 7" (fuer
// den bevollmaechtigten Bezirksschornsteinfeger oder die Baurechtsbehoerde).
// Gefuellt aus dem Projekt; was der Anwender davon abweichend eintraegt,
// steht im Projektabschnitt "<TAFData>", so dass spaetere Aenderungen des
// Projekts jedes Feld erreichen, das er nicht angefasst hat.
class wgtTAF : public QWidget, public Ui::wgtTAF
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
    void speichereWerte();
    // Das gefuellte HTML des Ausdrucks (leer ohne Vorlage)
    QString ersetzePlatzhalter();

    QSize sizeHint() const override;

    // Die Schluessel des Formulars (73), in der Reihenfolge der Felder
    static QStringList schluessel();

    labelEventFilter *labelFilter;
    QString pdfDatei;
    QMap<QString, QVariant> projektWerte;
    QMap<QString, QVariant> formularWerte;
    double randLinks;
    double randOben;
    double randRechts;
    double randUnten;

public slots:
    void print();
    void export2Pdf();
    void email();

protected slots:
    void labelClickedSlot(QObject *sender);
    void preview();
    void printPreview(QPrinter *printer);
    void print(QPrinter *printer, QList<int> seiten = QList<int>());
    void previewFinished();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    enum Art { Kaestchen, Zeile, Zahl, Text };
    struct Feld
    {
        QString schluessel;
        Art art;
        QWidget *widget;
    };
    QVector<Feld> felder;
    void zeichneAuf(QPagedPaintDevice *geraet, const QList<int> &seiten);
    bool pdfSchreiben(const QString &pfad);
};

#endif // WGTTAF_H
