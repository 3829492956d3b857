#ifndef BIMSCHVDATEN_H
#define BIMSCHVDATEN_H

#include <QList>
#include <QString>
#include <QStringList>

// Eingaben zweier kleiner Rechner: Ableitbedingungen der Muendung nach
// 1. BImSchV Par. 19 / VDI 3781 Blatt 4 und die hoechste Nennwaermeleistung
// einer Einzelraumfeuerstaette nach LAI. Abschnitt "<BImsSchV>", der letzte
// der Projektdatei.
class BImSchVDaten
{
public:
    static constexpr int anzahlFeuerstaettenarten = 4;
    static constexpr int anzahlBaujahre = 4;
    static constexpr int anzahlRaumgroessen = 5;
    static constexpr int anzahlDachformen = 4;

    BImSchVDaten();

    QString schreiben() const;
    int lesen(const QStringList &lines);

    double maxNennwaermeleistung() const;   // kW
    double dachbreite() const;              // m

    // Listen des LAI-Rechners; Index = Feldwert.
    static const QStringList &feuerstaettenartNamen();
    static const QStringList &baujahrNamen();
    static const QStringList &raumgroesseNamen();
    static const QList<double> &teiler();

    double getQN() const { return AB_QN; }
    void setQN(double v) { AB_QN = v; }
    double getDachneigung() const { return AB_Dachneigung; }
    void setDachneigung(double v) { AB_Dachneigung = v; }
    double getDachneigung1() const { return AB_Dachneigung1; }
    void setDachneigung1(double v) { AB_Dachneigung1 = v; }
    double getAbstandTraufe() const { return AB_AbstandTraufe; }
    void setAbstandTraufe(double v) { AB_AbstandTraufe = v; }
    double getAbstandFrist() const { return AB_AbstandFrist; }
    void setAbstandFrist(double v) { AB_AbstandFrist = v; }
    double getAbstandDach() const { return AB_AbstandDach; }
    void setAbstandDach(double v) { AB_AbstandDach = v; }
    bool getNeuAb2022() const { return AB_NeuAb2022; }
    void setNeuAb2022(bool v) { AB_NeuAb2022 = v; }
    bool getAbstandBedingung() const { return AB_AbstandBedingung; }
    void setAbstandBedingung(bool v) { AB_AbstandBedingung = v; }
    bool getZVSKPasus() const { return ZVSKPasus; }
    void setZVSKPasus(bool v) { ZVSKPasus = v; }
    int getDachform() const { return Dachform; }
    void setDachform(int v) { Dachform = v; }

    double heizlastDIN12831;     // kW, Heizlast des Aufstellraums
    int baujahrIndex;            // 0..3
    int raumgroesseIndex;        // 0..4
    int feuerstettenartIndex;    // 0..3
    bool isHeizlastAngabe;       // true: Heizlast gegeben, false: Baujahr und Raumgroesse
    double AB_QN;                // kW
    double AB_Dachneigung;       // Grad
    double AB_Dachneigung1;      // Grad, zweite Dachflaeche
    double AB_AbstandTraufe;     // m, waagerecht
    double AB_AbstandFrist;      // m, waagerecht
    double AB_AbstandDach;       // m
    bool AB_NeuAb2022;           // errichtet nach dem 31.12.2021
    bool AB_AbstandBedingung;    // Haken bei Bedingung 4
    bool ZVSKPasus;              // Rundschreiben des ZVSHK vom 17.12.2021
    int Dachform;                // 0 symm. Satteldach, 1 Flachdach, 2 asymm. Satteldach, 3 Pultdach
};

#endif // BIMSCHVDATEN_H
