#ifndef WGTFSTBEARBEITEN_H
#define WGTFSTBEARBEITEN_H

#include <QWidget>

#include <functional>

#include "datensaetze/feuerstaette.h"
#include "ui_wgtfstbearbeiten.h"
#include "datensaetze/waermeerzeuger.h"

class QDialog;

// Editor eigener Feuerstaetten: arbeitet direkt auf dem Waermeerzeuger des
// Projekts (Kenndaten, Abgaswerte je Betriebsfall, Stutzen, Zulassungen).
// "Speichern" legt ihn in der eigenen Datenbank ab, "Übernehmen" behaelt
// ihn nur fuer dieses Projekt, "Verwerfen" (und jedes andere Schliessen des
// Dialogs) stellt den Stand beim Oeffnen wieder her.
class wgtFstBearbeiten : public QWidget, public Ui::wgtFstBearbeiten
{
    Q_OBJECT

public:
    explicit wgtFstBearbeiten(QWidget *parent = nullptr);
    ~wgtFstBearbeiten() override;

    // Editor im modalen Dialog "FstBearbeitenDlg" auf dem Waermeerzeuger des
    // Projekts. 1 nach "Speichern" oder "Übernehmen", sonst 0 (dann ist der
    // Datensatz wie beim Oeffnen). *nurUebernommen: mit "Übernehmen"
    // beendet, also nicht in der Datenbank.
    static int execDialog(QWidget *parent, bool *nurUebernommen = nullptr);

    // Wie der Dialog laeuft: ohne Einsatz exec(); Tests setzen eine Funktion,
    // die den Editor bedient und das Ergebnis des Dialogs liefert.
    using DialogLauf = std::function<int(QDialog &, wgtFstBearbeiten &)>;
    static void setzeDialogLauf(DialogLauf lauf);

    // true, wenn der Datensatz gespeichert oder uebernommen werden darf
    // (vervollstaendigt ihn und gibt ihn an die Feuerstaette weiter).
    bool eingabenPruefen();

    // Stand beim Oeffnen wieder in das Projekt (ohne Signal)
    void sicherungZurueck();

    const Waermeerzeuger &gesichert() const { return sicherung; }

signals:
    void gespeichert();
    void uebernohmen();
    void verworfen();

protected:
    void keyPressEvent(QKeyEvent *e) override;

public slots:
    virtual void languageChange();
    void werteAnzeigen();
    void werteUebernehmen();
    void bwPruefen();
    void on_pbSpeichern_clicked();
    void on_pbBerechnen_clicked();
    void on_pbUebernehmen_clicked();
    void on_pbVerwerfen_clicked();
    void on_cbStutzenForm_currentIndexChanged(int form);
    void slotChanged(double);
    void on_rbBW1_clicked(bool);
    void on_rbBW2_clicked(bool);
    void on_chbOffen_clicked(bool);
    void on_checkBoxKeramisch_clicked(bool b);
    void on_cbBrennstoff_activated(int);

private slots:
    void on_toolButtonGliederung_clicked();

private:
    bool fehlerAn(const QString &text, QAbstractButton *fall, QWidget *feld);
    void gliederungZeigen();

    // Womit der Benutzer den Editor beendet hat
    enum class Ende { Offen, Gespeichert, Uebernommen, Verworfen };
    Ende ende = Ende::Offen;

    Waermeerzeuger sicherung;
    Feuerstaette sicherungFst;
};

#endif // WGTFSTBEARBEITEN_H
