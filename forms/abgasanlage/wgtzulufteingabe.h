#ifndef WGTZULUFTEINGABE_H
#define WGTZULUFTEINGABE_H

#include "ui_wgtzulufteingabe.h"

#include <QWidget>

class QButtonGroup;
class Luftleitung;
class ZLAbschnitt;

// Editor einer Zuluftleitung (Verbrennungsluft von aussen zur Feuerstaette):
// Art, Zahl der Abschnitte und je Abschnitt Querschnitt (auch mehrere
// parallele Kanaele oder Ringspalt), Masse, gestreckte Laenge, Werkstoff und
// Einzelwiderstaende. Jede Aenderung geht sofort in die Leitung und rechnet
// sie neu. Ohne setLuftleitung() bearbeitet er die Leitung des Projekts
// (Foerderdruck bei der Luftmenge der Feuerstaette), mit setLuftleitung()
// eine fremde Leitung, etwa die eines Raums (Luftmenge bei 4 Pa).
class wgtZuluftEingabe : public QWidget, public Ui::wgtZuluftEingabe
{
    Q_OBJECT

public:
    explicit wgtZuluftEingabe(QWidget *parent = nullptr);

    // die bearbeitete Leitung: eine fremde oder die des Projekts
    Luftleitung *luftleitung() const;
    int aktuellerAbschnitt() const { return abschnittNr; }

    // Index der Querschnittsauswahl aus Form und Kanalzahl und zurueck
    static int querschnittIndex(int form, int kanaele);
    static int formAusIndex(int index);
    static int kanaeleAusIndex(int index);

public slots:
    virtual void setLuftleitung(Luftleitung *l);
    virtual void showAbschnitt();
    virtual void showLuftleitung();
    virtual void slotFormChanged(int form);
    virtual void slotFormChangedAussenI(int form);
    virtual void slotFormChangedInnenA(int form);
    virtual void slotRauhigkeitActivated(int pos);
    virtual void slotWertChanged(double d);
    virtual void slotAbschnitt(int nr);
    virtual void slotAnzahlAbschnitte(int nr);
    virtual void slotArt(int art);

protected slots:
    virtual void languageChange();
    virtual void Berechnung();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Zeile von cbForm fuer Form und Kanalzahl des Abschnitts; -1, wenn die
    // Liste sie nicht hat
    int formGespeichert();
    ZLAbschnitt &abschnitt();
    void abschnittKnoepfe(int anzahl);
    void ergebnisLeeren();
    void rohrZeilen(int form, QLabel *l1, QLabel *l2, QWidget *feld2, const QStringList &texte);

    Luftleitung *leitung;
    bool fremdeLeitung;     // Leitung von aussen: Luftmenge bei 4 Pa
    int abschnittNr;
    bool schreiben;         // false nur waehrend showLuftleitung()
    QButtonGroup *artGruppe;
    QLabel *labelArtFremd = nullptr;
    QButtonGroup *abschnittGruppe;
};

#endif // WGTZULUFTEINGABE_H
