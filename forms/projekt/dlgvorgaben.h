#ifndef DLGVORGABEN_H
#define DLGVORGABEN_H

#include <QDialog>
#include <QVector>

#include "datensaetze/normvorgaben.h"
#include "ui_dlgvorgaben.h"
#include "datensaetze/umgebung.h"

class labelEventFilter;
class combospinWgt;
class QLabel;

// Dialog "Berechnungsvorgaben": Sicherheitszahlen und Temperaturen nach
// DIN EN 13384-1 und der Stand der TR OL fuer das offene Projekt. Der Dialog
// arbeitet auf Kopien von NormVorgaben und Umgebung; erst "Übernehmen"
// schreibt sie ins Projekt. Die Beschriftung eines Wertes ist ein Schalter:
// gesperrt = Vorgabe der Norm, frei = eigener Wert des Anwenders.
class dlgVorgaben : public QDialog, public Ui::dlgVorgaben
{
    Q_OBJECT
public:
    explicit dlgVorgaben(QWidget *parent = nullptr);

    const NormVorgaben &arbeitsNorm() const { return norm; }
    const Umgebung &arbeitsUmgebung() const { return umg; }
    labelEventFilter *labelFilter() const { return filter; }

public slots:
    virtual void labelClickedSlot(QObject *sender);
    virtual void slotOk();
    virtual void slotAbbruch();
    virtual void slotHilfe();
    virtual void slotWertChanged(double wert);

protected slots:
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Ein sperrbarer Wert: Beschriftung, Feld und der Wert in der Arbeitskopie
    struct Eintrag
    {
        QLabel *label;
        combospinWgt *feld;
        WertMitFlag *(*wert)(NormVorgaben &, Umgebung &);
    };
    QVector<Eintrag> eintraege;
    const Eintrag *eintragZu(QObject *o, bool label) const;
    double anzeigeWert(const Eintrag &e);
    void aussenluftHinweis();

    NormVorgaben norm;
    Umgebung umg;
    labelEventFilter *filter;
};

#endif // DLGVORGABEN_H
