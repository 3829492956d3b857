#ifndef WGTKENNDATEN_H
#define WGTKENNDATEN_H

#include <QDate>
#include <QPointer>
#include <QWidget>

#include "ui_wgtkenndaten.h"

class dlgGeoHoehe;

// Seite "Projektkenndaten": Bezeichnung, Datum, Bearbeiter, Bauherr mit
// Wohnsitz und Standort, Hoehe des Standorts, Bemerkungen und der
// Berechnungsempfaenger. Jede Eingabe geht sofort in das Projekt.
// Dazu die Listen im INI-Ordner (Bearbeiter, Empfaenger), Bemerkungsdateien
// und die Suche des zustaendigen Bezirksschornsteinfegers.
class wgtKenndaten : public QWidget
{
    Q_OBJECT
public:
    explicit wgtKenndaten(QWidget *parent = nullptr);

    Ui::wgtKenndaten ui;

public slots:
    virtual void showDaten();

protected slots:
    virtual void languageChange();

public slots:
    void on_ortEditStandort_ortSelektiert(QString plzort, double ghoehe);
    void on_ortEditStandort_textEdited(QString text);
    void on_ortEditWohnsitz_ortSelektiert(QString plzort, double ghoehe);
    void on_ortEditWohnsitz_textEdited(QString text);
    void on_ortEditEmpf_ortSelektiert(QString plzort, double ghoehe);
    void on_ortEditEmpf_textEdited(QString text);
    void on_checkBoxGleich_stateChanged(int state);
    void slotChanged();
    void slotDatum(QDate date);
    void on_tbBearbeiter_clicked();
    void on_tbBearbeiterCut_clicked();
    void on_tbEmpfSpeichern_clicked();
    void on_tbEmpfDatenbank_clicked();
    void on_tbEmpfLaden_clicked();
    void on_tbEmpfSuchen_clicked();
    void on_tbBemkSpeichern_clicked();
    void on_tbBemkLaden_clicked();
    void on_pbGHSpeichern_clicked();
    // Hoehe des Standorts aus der Hoehendatenbank (Dialog "Auswahl Ort")
    void on_tbGeoHoehe_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString bearbeiterDatei() const;
    QString empfaengerDatei() const;
    void empfaengerZeigen();
    void bearbeiterFuellen(const QStringList &zeilen, bool leereZeilen);

    // Waehrend showDaten: die Felder melden ihre Werte, geschrieben wird nichts.
    bool zeigt = false;
    QPointer<dlgGeoHoehe> hoeheDialog;
};

#endif // WGTKENNDATEN_H
