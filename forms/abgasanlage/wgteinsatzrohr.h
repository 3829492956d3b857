#ifndef WGTEINSATZROHR_H
#define WGTEINSATZROHR_H

#include "ui_wgteinsatzrohr.h"

#include <QWidget>

class QListWidgetItem;
class SchERAbschnitt;

// Seite Einsatzrohr (Schornstein mit Sanierung): Rohr je
// Schornsteinabschnitt oder eines fuer alle, Daemmung und Luftspalt im
// Schacht, Laengen ueber (L1) und unter (L2) dem Schacht.
class wgtEinsatzrohr : public QWidget, public Ui::wgtEinsatzrohr
{
    Q_OBJECT

public:
    explicit wgtEinsatzrohr(QWidget *parent = nullptr);

    int aktuellerAbschnitt() const { return aktAbschnitt; }

signals:
    void statusChanged(int kategorie, int status);

public slots:
    virtual void showDaten();

protected slots:
    void on_radioButtonJa_clicked();
    void on_radioButtonNein_clicked();
    void on_cbBauart_currentIndexChanged(int index);
    void on_cbBauart_activated(int index);
    void on_cbDaemmung_activated(int index);
    void slotWertChanged(double d);
    void slotAbschnittSelected(int was);
    void on_cbForm_activated(int form);
    void showAbschnittDaten();
    void on_pbDammungUeber_clicked();
    void on_pbDammungUnter_clicked();
    void on_pbDatenbank_clicked();
    void on_listWidget_itemChanged(QListWidgetItem *item);
    void on_checkBoxGestopft_clicked(bool checked);
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    SchERAbschnitt &abschnitt();
    // Luftschicht und Daemmdicke aus der Passung; nurZeigen (oder waehrend
    // showDaten): die Passung rechnet nur fuer die Anzeige, die Datensaetze
    // bleiben (nach einer Eingabe nehmen sie ihr Ergebnis)
    void showLuftschicht(bool nurZeigen = false);
    // ersterFuerAlle: beim Wechsel auf "Nein" die Daten von Abschnitt 1
    // in die weiteren Abschnitte kopieren
    void showAbschnittsModus(bool ersterFuerAlle = false);
    void gruppeL1(bool sichtbar);
    void gruppeL2(bool sichtbar);
    void typText();
    void daemmungKnopf(QPushButton *knopf, const QString &schichten);
    int datenbankZeile() const;
    // Zeilen von cbBauart und cbDaemmung, die das Gespeicherte des Abschnitts
    // halten; -1, wenn keine es tut
    int bauartGespeichert();
    int daemmungGespeichert();
    // Baustoff oder System (letzte Zeile) fuer den Abschnitt waehlen
    void bauartWaehlen(int index);
    static QString baustoffName(int index, const QString &gespeichert);
    bool daemmungBearbeiten(QString *schichten);

    int aktAbschnitt;
    bool datenGeladen;
};

#endif // WGTEINSATZROHR_H
