#ifndef OFFENERKAMIN_H
#define OFFENERKAMIN_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Offener Kamin (Waermeerzeuger-Art 3), Abschnitt "<OFKA>" der Projektdatei.
// Die Abgaswerte sind entweder abgeleitet (rechne...-Kennung gesetzt) oder
// vom Benutzer eingegeben; abgeleitet werden sie in der Kaminpruefung der
// Ofenberechnung, nicht hier.
class OffenerKamin
{
    Q_DECLARE_TR_FUNCTIONS(OffenerKamin)

public:
    OffenerKamin();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);
    bool pruefen();
    // Gemeinsamer Brennstoffindex (0..16) der Brennstoffwahl Brst
    int brennstoffIndex() const;
    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;

    // Arten der Feuerraumoeffnung, Index ArtOeffnung
    static constexpr int anzahlArtOeffnung = 5;
    static const QStringList artOeffnungTexte;
    // Brennstoffwahl Brst 0..8
    static constexpr int anzahlBrst = 9;

    QString fehlerText;
    double Breite;          // m, Breite der Feuerraumoeffnung
    double Tiefe;           // m, Tiefe der Brennflaeche
    double Hoehe;           // m, Hoehe der Oeffnung (beim Rundbogen der gerade Teil)
    double Hoehe1;          // m, Stich des Rundbogens
    int ArtOeffnung;        // 0 einseitig, 1 zweiseitig ueber Eck, 2 dreiseitig, 3 allseitig, 4 Tunnel
    int FormOeffnung;       // Arten 0 und 4: 0 rechteckig, 1 Rundbogen
    int FormBoden;          // Arten 1 bis 3: 0 rechteckig, 1 rund/oval
    double flaecheOeffnung; // m²
    int Brst;               // Brennstoffwahl 0..8
    double Mab;             // g/s
    double Tab;             // °C
    double Dp;              // Pa, notwendiger Foerderdruck am Stutzen
    double Vlb;             // m³/h, Verbrennungsluftbedarf
    bool weitereFST;        // weitere Feuerstaetten im Verbrennungsluftverbund
    double CO2;             // %
    int StutzenForm;        // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double StutzenAbm1;     // m
    double StutzenAbm2;     // m
    double querschnittStutzen; // m², nicht gespeichert
    bool rechneFlaeche;
    bool rechneMab;
    bool rechneTab;
    bool rechneDp;
    bool rechneCO2;
    bool rechneVlb;
    bool HoeherAlsBreit;
    double flaecheMin;      // m², Ergebnis der Oeffnungssuche, nicht gespeichert
    double flaecheMax;      // m², nicht gespeichert
    QStringList meldungen;  // Hinweise der letzten Kaminpruefung, nicht gespeichert
    QString Hersteller;     // Gasbrenner
    QStringList TypenList;  // gewaehlte Brennertypen dieses Herstellers
};

#endif // OFFENERKAMIN_H
