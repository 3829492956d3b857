#ifndef ANBAUWANDDATEN_H
#define ANBAUWANDDATEN_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Eine Schicht zwischen Waermequelle und Raum, von der Quelle aus gezaehlt.
// Dicke in mm, Lambda in W/(m K), WdW in m2 K/W, Temperaturen in Grad C.
class AnbauWandSchicht
{
public:
    AnbauWandSchicht();
    // Aus einem Schichttext "Name:Dicke:Index[:Lambda]".
    explicit AnbauWandSchicht(const QString &schichtText);

    QString alsText() const;
    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    int Index;           // Baustoff im Katalog; <= 0: keiner
    QString Bezeichnung;
    double Dicke;        // mm
    double Lambda;       // W/(m K); <= 0: aus dem Katalog
    int Art;             // 0 Quelle, 1 Daemmung, 2 Wand
    double WdW;          // m2 K/W
    double T_l;          // Grad C, Seite zur Quelle
    double T_m;          // Grad C, nur mitgefuehrt
    double T_r;          // Grad C, Seite vom Raum
    double cp;           // J/(kg K)
    double rho;          // kg/m3
    double zellDicke;    // m, Zellbreite der instationaeren Rechnung
    int ersterKnoten;
    int zellAnzahl;
};

// Anbauwand neben einer Waermequelle: Uebergaenge auf beiden Seiten, die
// drei Schichtgruppen (Quelle, Daemmung, Wand), die Schichten der Rechnung,
// das Temperaturprogramm der Quelle und die Ergebnisse der letzten Rechnung.
// Abschnitt "<AnbauWand>".
class AnbauWandDaten
{
public:
    // Dauer in min, Temperatur in Grad C
    using ProgrammSchritt = QPair<double, double>;

    // Mehr Schichten je Gruppe oder Programmschritte liest die Datei nicht.
    static constexpr int maxSchichten = 100;
    static constexpr int maxProgrammSchritte = 1000;

    AnbauWandDaten();

    QString schreiben() const;
    // text: der ganze Text der Projektdatei
    void lesen(const QString &text);

    double gesamtDicke() const;          // mm, ueber rechenSchichten
    double maxWandTemperatur() const;    // Grad C, hoechstes T_l der Wandschichten

    // Die Wandtemperaturrechnung (berechnen, berechneStationaer,
    // rechneZeitschritte, quellTemperatur) und Kurve/Ausdruck kommen mit
    // der Seite der Anbauwand dazu.

    // Ergebnisse der letzten instationaeren Rechnung
    int knotenAnzahl;
    QList<QVector<double>> temperaturProfile;   // Grad C, je Zeitschritt
    QVector<double> knotenAbstand;              // m, knotenAnzahl + 1 Werte

    QString Bezeichnung;
    int QuellOrt;                               // Auswahl der Seite, nur mitgefuehrt
    QList<AnbauWandSchicht> QuellSchichten;
    QList<AnbauWandSchicht> DaemmSchichten;
    QList<AnbauWandSchicht> WandSchichten;
    QList<AnbauWandSchicht> rechenSchichten;    // Quelle, Daemmung, Wand in dieser Folge
    double d_i;                                 // m, lichtes Mass der Quelle; 0 = ebene Wand
    int Form;                                   // 0 eben, 1 rund, 2 quadratisch, 3 rechteckig, 4 oval
    bool waagrecht;                             // nur mitgefuehrt
    double alpha_i;                             // W/(m2 K)
    double alpha_a;                             // W/(m2 K)
    double kWert;                               // W/(m2 K)
    double T_start;                             // Grad C
    double T_i;                                 // Grad C
    double T_a;                                 // Grad C
    double T_grenz;                             // Grad C, zulaessige Wandtemperatur
    int minSchritte;
    double zeitSchritt;                         // s
    double summeDeltaT;                         // K
    double sollSek;                             // s; <= 0: stationaer
    QList<ProgrammSchritt> quellProgramm;
};

#endif // ANBAUWANDDATEN_H
