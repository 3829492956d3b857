#ifndef BACKOFEN_H
#define BACKOFEN_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Gemauerter Backofen (Waermeerzeuger-Art 4), Abschnitt "<Backofen>".
// Die Ergebnisfelder schreibt die Backofenberechnung; sie werden nicht
// gespeichert.
class Backofen
{
    Q_DECLARE_TR_FUNCTIONS(Backofen)

public:
    Backofen();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);
    bool pruefen();
    // Der Backofen brennt immer Holz (23,1 % Feuchte)
    int brennstoffIndex() const;
    QString aufbauStirnText() const;
    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;
    // Ergebnisbericht (Waermeerzeuger-Ausdruck)
    void ausdruckFst(QString &text) const;

    QString fehlerText;
    int Art;                 // 0 Speicherbackofen, sonst staendig befeuert (Pizzaofen)
    int FormFlaeche;         // 0 rechteckig mit Tonnengewoelbe, 1 rund/oval mit Kuppel
    double Breite;           // m
    double Tiefe;            // m
    QString AufbauFlaeche;   // Schichtaufbau der Backflaeche
    double GewoelbeHoehe;    // m, Stich des Gewoelbes
    double SeitenwandHoehe;  // m
    QString AufbauGewoelbe;
    QString AufbauStirn;     // leer: wie Gewoelbe
    double BackraumTemp;     // °C
    double Abbrandzeit;      // h
    double eta;              // Wirkungsgrad, nicht gespeichert
    double Lambda;           // Luftueberschusszahl
    double Speichermasse;    // kg
    double Durchsatz;        // kg/h, Ergebnis
    double Mab;              // g/s, Ergebnis
    int Brennstoff;          // nur mitgefuehrt
    double Tab;              // °C, Ergebnis
    bool mitIsolierung;
    double DpGesamt;         // Pa, Ergebnis
    double VLB;              // m³/h, Ergebnis
    double QN;               // kW, Ergebnis
    double QF;               // kW, Ergebnis
    int StutzenForm;         // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double StutzenAbm1;      // m
    double StutzenAbm2;      // m
    double DpTuer;           // Pa
    double DpBackraum;       // Pa
    double TuerHoehe;        // m
    double TuerBreite;       // m
    double BackFlaeche;      // m²
    double GewoelbeDicke;    // cm
    bool FreieEingabe;       // Speichermasse, Gewoelbedicke, Daemmung, Backflaeche direkt eingegeben
};

#endif // BACKOFEN_H
