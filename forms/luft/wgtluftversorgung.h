#ifndef WGTLUFTVERSORGUNG_H
#define WGTLUFTVERSORGUNG_H

#include "ui_wgtluftversorgung.h"

#include <QWidget>

// Wie die Feuerstaette ihre Verbrennungsluft bekommt: Luftverbund der
// Raeume (PB 4 Pa), Aufstellraum mit Oeffnung ins Freie (Heizraum, PB
// 3 Pa) oder dichte Luftleitung zum Verbrennungsluftstutzen (PB wird
// gerechnet). Darunter der Editor der gewaehlten Versorgung.
class wgtLuftversorgung : public QWidget, public Ui::wgtLuftversorgung
{
    Q_OBJECT

public:
    explicit wgtLuftversorgung(QWidget *parent = nullptr);

    // Zustand fuer den Navigator: 1 vollstaendig, 0 fehlerhaft, -1 ohne Eingabe
    static int zustand();

public slots:
    virtual void showDaten();
    // Den Zustand fuer den Navigator melden (beim Verlassen und nach jeder
    // uebernommenen Eingabe)
    void statusMelden();
    // Welches Urteil ausser der Versorgung selbst das Kreuz der
    // Luftversorgung im Navigator setzt (Urteile::kreuzSatz); leer: keines
    void setKreuzSatz(const QString &satz);

protected slots:
    virtual void languageChange();
    void on_rbLuftverbund_clicked(bool an);
    void on_rbHeizraum_clicked(bool an);
    void on_rbDichteLeitung_clicked(bool an);

signals:
    void statusChanged(int kategorie, int status);
    void signalKonzeptionAenderung(QString was);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
};

#endif // WGTLUFTVERSORGUNG_H
