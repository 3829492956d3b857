#ifndef WGTERGEBNIS13384_H
#define WGTERGEBNIS13384_H

#include <QList>
#include <QPointer>
#include <QWidget>

#include "ui_wgtergebnis13384.h"

#include "ergebnis/dlgoptwe.h"

// Ergebnisseite der Abgasberechnung nach DIN EN 13384-1: Druck- und
// Temperaturbedingungen mit Reserve und Urteil, oder die Fehlerliste; dazu
// die Massnahmen, die zur Lage passen. Das Hauptfenster rechnet und ruft
// dann showErgebnis(); die Seite leitet alles aus dem Projekt ab.
class wgtErgebnis13384 : public QWidget, public Ui::wgtErgebnis13384
{
    Q_OBJECT
public:
    explicit wgtErgebnis13384(QWidget *parent = nullptr);

    // Die Widgets der Zeile P_Z - P_B (im Ueberdruck P_ZOe - P_B); sie
    // steht immer da, erfuellt oder nicht
    const QList<QWidget *> &unterdruck() const { return unterdruckWidgets; }
    dlgOptWE *optWEDialog() const { return optWE; }

    // Zahlenformate der Seite
    static QString druckText(double wert);
    static QString temperaturText(double wert);

signals:
    void signalKonzeptionAenderung(QString was);
    void druckFstListe();

public slots:
    virtual void showErgebnis();
    virtual void languageChange();
    void on_rbGeschlossen_toggled(bool b);
    void on_rbOffen_toggled(bool b);
    void on_rbTeillast_toggled(bool b);
    virtual void showTirb();
    virtual void hideTirb();
    virtual void slotOptQuerHoehe();
    virtual void slotMaxOeffnung();
    virtual void slotRauchsauger();
    virtual void saugerTextUeberpruefen();
    virtual void slotOptWE();
    void slotEinsatzrohr();
    void on_tlMaxOeffnung_linkActivated(QString link);
    // Welches Urteil ausser den Druck- und Temperaturbedingungen das Kreuz
    // des Ergebnisses im Navigator setzt (Urteile::kreuzSatz); leer: keines
    void setKreuzSatz(const QString &satz);

private:
    void urteil(QLabel *label, double rand);
    void anbauwandZeigen();
    void betriebsfall(int bw);
    // Was die Grenztemperatur der Temperaturbedingung ist, wie die Ausdrucke
    // sie nennen, mit dem Ort: "(Taupunkt an der Mündung)", feucht
    // "(Eisbildung …)", beim Grundofen nach DIN EN 15544 (feste Grenze, kein
    // Taupunkt) "(Grenztemperatur …)"
    static QString grenzeErklaerung(const QString &ort);

    QList<QWidget *> unterdruckWidgets;
    QPointer<dlgOptWE> optWE;
};

#endif // WGTERGEBNIS13384_H
