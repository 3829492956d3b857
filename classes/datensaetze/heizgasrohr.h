#ifndef HEIZGASROHR_H
#define HEIZGASROHR_H

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include "abgasrechnung/gaszustand.h"
#include "datensaetze/widerstand.h"

// Ein Heizgasrohr des Warmluftofens: Rohr 1 zwischen Heizeinsatz und
// keramischen Zuegen, Rohr 2 danach (bei "keinkz" das einzige Rohr).
// Abschnitte "<WKOHGR1>" und "<WKOHGR2>". Masse in m.
class Heizgasrohr
{
    Q_DECLARE_TR_FUNCTIONS(Heizgasrohr)

public:
    Heizgasrohr();

    // Vorgaben: Rohr 1 eines neuen Projekts, Rohr 2 eines neuen Projekts,
    // Rohr 1 der Feuerstaette ueber zwei Geschosse.
    static Heizgasrohr vorgabeKurz();
    static Heizgasrohr vorgabeZweitesRohr();
    static Heizgasrohr vorgabeLang();

    // Rumpf des Abschnitts (ohne Tags)
    QString schreiben() const;
    // Zeilen eines Abschnitts, wie getBereich sie liefert
    void lesen(const QStringList &zeilen);
    // Setzt die Eingaben aus einer Schluesseltabelle; auch fuer die alten
    // Abschnitte "<WKOBR>" und "<WKOQK>", in denen die Rohrwerte stehen.
    void lesenWerte(const QMap<QString, QString> &werte);

    // Baut fehlerText neu; true, wenn eine Pruefung fehlschlaegt.
    bool pruefen();

    // Unterscheiden sich zwei Rohre in einer Eingabe? Zwei nicht vorhandene
    // Rohre sind gleich; Ergebnisse zaehlen nicht.
    bool operator!=(const Heizgasrohr &r) const;
    bool operator==(const Heizgasrohr &r) const { return !(*this != r); }

    // Platzhalter des Rohrs im Rohrblock der Ausdrucke: Eingaben, und
    // Temperaturabfall und Foerderdruck, soweit die letzte Berechnung sie hat.
    void ersetzePlatzhalter(QString &text) const;
    // Waermeuebergang des Rohrs: der Block "%HGR%" ... "%HGR%" und je Schicht
    // der Block "%Schicht%" ... "%Schicht%" aus vorlage, gefuellt; leer fuer
    // ein nicht vorhandenes Rohr.
    QString ersetzeWaermePlatzhalter(const QString &vorlage) const;

    QString fehlerText;
    // Eingaben
    int form;                       // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double abm1;                    // m, Durchmesser bzw. lichte Weite 1
    double abm2;                    // m, lichte Weite 2 (Formen 2, 3)
    double laenge;                  // m, gestreckte Laenge
    double hoehe;                   // m, wirksame Hoehe (auch negativ)
    QString aufbau;                 // Schichten "Name:Dicke[mm]:Baustoff;..."
    double rauhigkeit;              // m
    EinzelWiderstaende widerstaende;
    bool vorhanden;
    // Ergebnisse der Feuerstaettenberechnung, nie gespeichert
    Gaszustand gaszustand;
    double waermeleistung;          // W
    QString ergebnisText;           // "Flaeche*k*Leistung*alpha_a*Schichten"
    double pG;                      // Pa, Geschwindigkeitsaenderung
    double pE;                      // Pa, Reibung und Einzelwiderstaende
    double pH;                      // Pa, Auftrieb
    double pR;                      // Pa, Stroemungswiderstand mit SEZug
    double pFV;                     // Pa, pR - pH
    bool waermeBerechnet;
    bool druckBerechnet;
    // Warum die letzte Berechnung das Rohr nicht rechnen konnte (die
    // Abgastemperatur kam zu keinem Ruhepunkt); leer, wenn sie es konnte.
    // Steht in der Fehlerliste.
    QString rechenMeldung;
};

class WarmluftofenDaten;

// Rohrblock "%IfHeizgasrohr%" ... "%EndIfHeizgasrohr%" des Kurz- und des
// Langausdrucks: je vorhandenes Rohr des Projekts eine gefuellte Kopie
// (bei "keinkz" traegt das zweite Rohr keine Nummer).
void ersetzeHeizgasrohrPlatzhalter(QString &text);
void ersetzeHeizgasrohrPlatzhalterLang(QString &text);
// Dasselbe im Feuerstaettenausdruck, mit dem Heizeinsatz und den
// Abgaswerten des Warmluftofens; das zweite Rohr heisst immer "2".
void ersetzeHeizgasrohrPlatzhalterTROL(const WarmluftofenDaten &daten, QString &text);

#endif // HEIZGASROHR_H
