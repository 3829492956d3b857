#ifndef HERD_H
#define HERD_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "kern/wertmitflag.h"

// Gemauerter Herd / Kachelherd (Waermeerzeuger-Art 5), Abschnitt "<Herd>".
// Anders als der Backofen speichert der Herd auch die berechneten Werte.
class Herd
{
    Q_DECLARE_TR_FUNCTIONS(Herd)

public:
    Herd();
    ~Herd();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);
    bool pruefen();
    // Notwendige Nennwaermeleistung (kW) aus den Flaechen und dem Wasser;
    // gilt, solange der Anwender keine eigene eingibt (NennLeistung.fest)
    double nennLeistungAusFlaechen() const;
    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;
    // Ergebnisbericht (Waermeerzeuger-Ausdruck)
    void ausdruckFst(QString &text) const;

    QString fehlerText;
    int MaterialPlatteDirekt;      // 0 Metall, 1 Keramikglas
    int MaterialPlatteIndirekt;    // 0 Metall, 1 Keramikglas
    double FlaechePlatteDirekt;    // m²
    QString FlaechePlatteDirektString;   // Eingabe des Flaechenrechners
    double FlaechePlatteIndirekt;  // m²
    QString FlaechePlatteIndirektString;
    double FlaecheFRSeite;         // m², Seitenflaechen im Feuerraumbereich
    QString FlaecheFRSeiteString;
    double FlaecheZuegeSeite;      // m², Seitenflaechen im Zugbereich
    QString FlaecheZuegeSeiteString;
    double FlaecheFronten;         // m²
    QString FlaecheFrontenString;
    double FlaecheBackfach;        // m²
    QString FlaecheBackfachString;
    double FlaecheSonst;           // m²
    QString FlaecheSonstString;
    int Bauweise;                  // weitere Flaechen: 0 leicht, 1 mittelschwer
    double InhaltWasserschiff;     // l
    double InhaltKessel;           // l
    double WasserLeistung;         // kW
    int Brennstoff;                // Brennstoffindex 0..16
    WertMitFlag lambda;            // Luftueberschusszahl
    WertMitFlag alpha;             // Anlagenfaktor
    bool FlachFeuerung;
    WertMitFlag NennLeistung;      // kW
    double Durchsatz;              // kg/h
    double Mab;                    // g/s
    double vlb;                    // m³/h
    double MinFlaecheRost;         // cm²
    double MaxFlaecheRost;         // cm²
    WertMitFlag FlaecheRost;       // cm²
    double QuerschnittErsterZug;   // cm²
    double QuerschnittLetzterZug;  // cm²
    double eta;
    bool KesselHerd;
    double FlaecheKessel;          // m²
    double RaumHeizLeistung;       // kW
    double dP_Brennraum;           // Pa
    double dP_Tuer;                // Pa
    double DpGesamt;               // Pa
    double T_Fr;                   // °C, aus der Waermebilanz
    double Tab;                    // °C, an die Schornsteinberechnung
    int StutzenForm;               // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double StutzenAbm1;            // m
    double StutzenAbm2;            // m
};

#endif // HERD_H
