#ifndef HEIZEINSATZ_H
#define HEIZEINSATZ_H

#include <QString>
#include <QStringList>

// Heizeinsatz eines Warmluftofens aus alten Projektdateien (Abschnitt
// "<WKOHE>"). Wird nur gelesen und gleich in den Waermeerzeuger
// uebernommen (Waermeerzeuger::uebernehmeHeizeinsatz), nie geschrieben.
class Heizeinsatz
{
public:
    Heizeinsatz();
    virtual ~Heizeinsatz() = default;

    virtual QString schreiben() const;   // der Abschnitt wird nie geschrieben: leer
    virtual void lesen(const QStringList &zeilen);

    QString Hersteller;
    QString Typ;
    double Qnohne;      // Leistung des Einsatzes -> QHE, kW
    int Brennstoff;     // 1 Braunkohle, 2 Heizoel, 3 Pellets, sonst Holz
    double Mab;         // g/s
    double Dp;          // Pa
    double The;         // Abgastemperatur, degC
    double Ahf;
    double Qnmit;       // Nennwaermeleistung -> QN, kW
    double Breite;
    double Tiefe;
    double Qf;          // kW
    double Co2;         // %
    double Dh;          // Stutzendurchmesser, m
    bool FlagR;
    bool FlagM;
    bool Flag15A;
    double V_Luft;      // m3/h
};

#endif // HEIZEINSATZ_H
