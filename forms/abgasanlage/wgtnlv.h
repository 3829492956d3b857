#ifndef WGTNLV_H
#define WGTNLV_H

#include "ui_wgtnlv.h"

#include <QWidget>

// Seite Nebenluftvorrichtung: Einbauort, empfohlene und gewaehlte Gruppe
// nach DIN 4795 mit ihren Kennwerten, Einstelldruck und Zustand der Nebenluft.
// Eine Seite fuer beide Orte (Verbindungsstueck oder Schornstein).
class wgtNlv : public QWidget, public Ui::wgtNlv
{
    Q_OBJECT

public:
    explicit wgtNlv(QWidget *parent = nullptr);

signals:
    void posChanged();

public slots:
    virtual void showDaten();
    virtual void slotGruppeAuswahl(int gr);
    virtual void slotPosChanged(int pos);
    virtual void slotWertChanged(double d);

protected slots:
    virtual void languageChange();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Waehrend showDaten: anzeigen, aber nichts ins Projekt schreiben (Ort
    // und Gruppe setzt der Benutzer, die Empfehlung die Berechnung).
    bool zeigt = false;
    // Die zuletzt gezeigte Empfehlung (Index der Gruppe)
    int empfohlen = 0;
    // Zeile von cbPosNLV fuer den gespeicherten Ort (Pos, im Schornstein mit
    // Unterhalb); -1, wenn die Liste ihn nicht hat
    int posGespeichert() const;
    // Zeile von cbGruppe, die die gespeicherte Wahl haelt: die Empfehlung,
    // solange die Gruppe ihr folgt, sonst die gespeicherte Gruppe
    int gruppeGespeichert() const;
};

#endif // WGTNLV_H
