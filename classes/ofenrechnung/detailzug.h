#ifndef DETAILZUG_H
#define DETAILZUG_H

#include <QCoreApplication>
#include "ofenrechnung/basezug.h"

class AltZug;

// Zug des graphischen Verfahrens: laeuft in einer von sechs Richtungen vom
// Ende seines Vorgaengers weiter, kann waagerecht um -45..45 Grad gedreht
// sein und beginnt bei einer Umkehr mit einem kurzen Versatz (subRichtung).
// Seine Flaechen hat er selbst oder uebernimmt sie von einem anderen Zug
// der Liste (flaechenWieZug).
//
// Zeichnung (2-D) und 3-D-Segmente des Zuges gehoeren zur Oberflaeche und
// sind hier nicht enthalten.
class DetailZug : public BaseZug
{
    Q_DECLARE_TR_FUNCTIONS(DetailZug)
public:
    // Richtungen; Gegenrichtungen sind 0/1, 2/3, 4/5; nur 2..5 lassen sich drehen.
    enum { Oben = 0, Unten = 1, Rechts = 2, Links = 3, Vorne = 4, Hinten = 5, Keine = 6 };

    // Neuer Zug; mit vorlage (dem Zug, hinter den er kommt) uebernimmt er
    // dessen Querschnitt und Laenge und verweist fuer die Flaechen auf ihn.
    DetailZug(Nachheizflaeche *besitzer, int richtung, int subRichtung, DetailZug *vorlage = nullptr);
    // Block "<DetailZug>" ... "</DetailZug>".
    DetailZug(Nachheizflaeche *besitzer, const QString &text);
    // Eintrag der Zugliste alter Projektdateien.
    DetailZug(Nachheizflaeche *besitzer, const AltZug &alt, int subRichtung);
    ~DetailZug() override;

    BaseZug *kopie(Nachheizflaeche *neuerBesitzer) const override;

    QList<WaermeAbgebendeFlaeche> &waermeAbgebendeFlaechen(const Projekt *projekt = nullptr) override;
    QString artText() override;
    double prozentKachel() override;
    double prozentRueck() override;
    QVector<Eingabe> eingaben() const override;
    void setLaenge(double l) override;
    QString schreiben() const override;
    QString berichtText1() override;
    QString berichtText2() override;

    using BaseZug::lesen;
    void lesen(const QString &text) override;

    bool istGegenrichtung(int r) const;
    DetailZug *naechster() const;
    DetailZug *vorheriger() const;

    void setSubRichtung(int s);
    void setUmdrehung(double u);
    void setFlaechen(const QList<WaermeAbgebendeFlaeche> &liste);
    // quelle: 0 Zeichnung, 1 Zugtabelle, 2 3-D-Ansicht
    void setSelektiert(bool an, int quelle);

    static QString richtungText(int r);      // "nach Oben", ...; leer ausserhalb 0..5
    static QString subRichtungText(int r);   // " (Oben)", ...; leer ausserhalb 0..5

    int richtung;          // 0..5, 6 keine
    int subRichtung;       // 0..5, 6 kein Versatz
    int flaechenWieZug;    // Position in detailZuege, -1: eigene Flaechen
    bool selektiert;
    double umdrehung;      // Grad, -45..45; 0 bei senkrechten Zuegen

private:
    DetailZug(const DetailZug &andere) = default;
    // Bringt flaechen in Einklang mit quelle (Schritt 3/4 der Uebernahme).
    void flaechenUebernehmen(const QList<WaermeAbgebendeFlaeche> &quelle);
};

#endif // DETAILZUG_H
