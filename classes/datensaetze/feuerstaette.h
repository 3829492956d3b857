#ifndef FEUERSTAETTE_H
#define FEUERSTAETTE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class Waermeerzeuger;
class Grundofen;
class Grundofen15544;
class Backofen;
class Herd;
class OffenerKamin;

// Die Abgaswerte der Waermequelle fuer den aktuellen Betriebsfall, gleich
// welcher Art sie ist: Eingang der Berechnung nach DIN EN 13384-1, die ihre
// Stutzenergebnisse wieder hier ablegt. Abschnitt "<Feuerst>".
class WarmluftofenDaten;

class Projekt;

// projekt bei den uebernehme-Funktionen: das des Laufs (nullptr: das des Prozesses)
class Feuerstaette
{
    Q_DECLARE_TR_FUNCTIONS(Feuerstaette)
public:
    Feuerstaette();

    QString schreiben() const;
    int lesen(const QStringList &zeilen);
    // Die Zeilen, die lesen nimmt (Index in zeilen, in ihrer Folge): die mit
    // einem Schluessel, den es liest. Ihre Tabelle gibt dieselben Werte wie
    // die aller Zeilen (ein beschaedigter Abschnitt kann Zehntausende fremde
    // haben).
    static QVector<int> gelesen(const QVector<QStringRef> &zeilen);

    // Uebernahmen aus der jeweiligen Waermequelle
    void uebernehmeWaermeerzeuger(const Waermeerzeuger &we, const Projekt *projekt = nullptr);
    // Nach dem Lauf des Warmluftofens; vorher ist das Geraet uebernommen.
    void uebernehmeWarmluftofen(const WarmluftofenDaten &d, const Projekt *projekt = nullptr);
    void uebernehmeGrundofen(const Grundofen &g, const Projekt *projekt = nullptr);
    void uebernehmeGrundofen15544(const Grundofen15544 &g);
    void uebernehmeBackofen(const Backofen &b, const Projekt *projekt = nullptr);
    void uebernehmeHerd(const Herd &h, const Projekt *projekt = nullptr);
    void uebernehmeOffenerKamin(const OffenerKamin &k, const Projekt *projekt = nullptr);

    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;

    QString Bezeichnung;          // Hersteller und Typzeilen, mit "<br>" verbunden
    QString Hersteller;
    QString Typ;
    QString Typ4TAF;              // Typ fuer die Formulare der Bauaufsicht
    QString Art;
    int Brennstoff;               // Brennstoffindex 0..16
    double Mab;                   // kg/s
    double Tab;                   // Grad C
    double Dp;                    // Pa, notwendiger Foerderdruck
    double CO2;                   // %
    double Dpu;                   // Pa, Ueberdruck am Stutzen
    int StutzenForm;
    double StutzenAbm1;           // m
    double StutzenAbm2;           // m
    bool ueberdruck;
    double Luftbedarf1;           // m3/h, aktueller Betriebsfall
    double Luftbedarf2;           // m3/h, Verbund mit weiteren Feuerstaetten
    double Luftbedarf1Volllast;   // m3/h
    double Luftbedarf2Volllast;   // m3/h
    // Luftbedarf als Normvolumen (0 °C, 1013 hPa; Grundofen nach DIN EN
    // 15544: 4 m³ Luft je kg Holz); sonst bei 15 °C und dem Luftdruck des
    // Standorts. Nicht gespeichert; die uebernehme-Funktionen setzen es.
    bool luftbedarfNorm = false;
    double QN;                    // kW
    double Eta;                   // %
    double QF;                    // kW
    // Stutzenwerte der Berechnung, nicht gespeichert
    double DhStutzen;             // m
    double FlaecheStutzen;        // m2
    double UmfangStutzen;         // m
    double gaskonstanteAmStutzen; // J/(kg K)
    double DichteAmStutzen;       // kg/m3
    double WmAmStutzen;           // m/s
    double PdAmStutzen;           // Pa
    double r_h2o;                 // %
};

#endif // FEUERSTAETTE_H
