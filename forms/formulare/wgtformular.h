#ifndef WGTFORMULAR_H
#define WGTFORMULAR_H

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

#include "protokolle/protokollausgabe.h"

class QDialog;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

// Was die Formulare der Bauaufsicht (Anlage 7 und Anlage 5) um ihre Felder
// herum gemeinsam haben: Raender, Drucken, Vorschau, PDF, E-Mail, Return
// wie Tab, Speichern beim Verbergen und der Dialog mit seinen Knoepfen.
class wgtFormular : public QWidget
{
    Q_OBJECT
public:
    // Worin sich die Ausgabe eines Formulars von der des anderen unterscheidet
    struct Ausgabe
    {
        QString randGruppe;     // Einstellungsgruppe der Raender
        QString vorschauName;   // Objektname der Druckvorschau (eigene Lage und Groesse)
        QString dateiZusatz;    // hinter dem Ausgabenamen, z. B. "-TAF"
        int mailArt;            // Art des E-Mail-Dialogs
        const char *anhangName; // Dateiname des Formulars im Anhang (uebersetzbar)
        bool verkleinern;       // Schrift verkleinern, bis es auf zwei Seiten passt
    };

    wgtFormular(const Ausgabe &ausgabe, QWidget *parent);
    ~wgtFormular() override;

    virtual void speichereWerte() = 0;

    QSize sizeHint() const override;
    // Anfangsgroesse auf der freien Flaeche des Bildschirms: 2/3 x 3/4 davon,
    // mindestens so breit, wie die Felder es wollen, hoechstens die Flaeche
    QSize groesseAuf(const QRect &frei) const;

    // Seiten, die der Druck des Formulars auf dem Geraet hat (so gesetzt wie
    // beim Zeichnen)
    int seitenAnzahl(QPagedPaintDevice *geraet);

    QString pdfDatei;
    // Im Dialog: nur ansehen (und drucken) laesst das Projekt, wie es war
    ProtokollAusgabe::UnveraendertLassen unveraendert;
    double randLinks;
    double randOben;
    double randRechts;
    double randUnten;

public slots:
    void print();
    void export2Pdf();
    void email();

protected slots:
    void preview();
    void printPreview(QPrinter *printer);
    void print(QPrinter *printer, QList<int> seiten = QList<int>());
    void previewFinished();

protected:
    // Das gefuellte HTML des Ausdrucks
    virtual QString ausdruckHtml() = 0;
    // Kommt der Kurzausdruck der Abgasanlage mit an die E-Mail?
    virtual bool mitKurzausdruck() const = 0;
    // Fuellt das Formular, wenn der Dialog darum steht
    virtual void fuelleImDialog() = 0;

    // Der modale Dialog um ein Formular (erzeuge legt es an), gefuellt,
    // noch nicht gezeigt; groesseVomFormular: Anfangsgroesse nach sizeHint.
    struct DialogAngaben
    {
        const char *name;
        const char *hilfeSeite;
        bool groesseVomFormular;
    };
    static QDialog *formularDialog(QWidget *parent, const DialogAngaben &angaben,
                                   const std::function<wgtFormular *()> &erzeuge);
    // Zeigt den Dialog modal, gibt sein Ergebnis und loescht ihn
    static int dialogAusfuehren(QDialog *dialog);

    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

    // Darin geht Return wie Tab zum naechsten Feld (nach setupUi setzen)
    QWidget *tabBereich = nullptr;

private:
    Ausgabe formularAusgabe;

    void dokumentBauen(QTextDocument *dokument);
    void zeichneAuf(QPagedPaintDevice *geraet, const QList<int> &seiten);
    bool pdfSchreiben(const QString &pfad);
};

#endif // WGTFORMULAR_H
