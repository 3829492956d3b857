#ifndef RAUCHSAUGER_H
#define RAUCHSAUGER_H

#include <QString>
#include <QStringList>

// Ein Abgasventilator (Rauchsauger) aus der Datenbank mit seiner Kennlinie
// p(V) = A V^3 + B V^2 + C V + D in Pa, V in m3/h, fuer Abgas von 20 Grad C.
// Volmax 0 steht fuer "kein Rauchsauger".
class Rauchsauger
{
public:
    Rauchsauger();
    virtual ~Rauchsauger();
    Rauchsauger(const Rauchsauger &) = default;
    Rauchsauger &operator=(const Rauchsauger &) = default;

    virtual QString schreiben() const;
    virtual void lesen(const QStringList &zeilen);

    QString Hersteller;
    QString Typ;
    QString Zusatz;        // Zusatz zur Typbezeichnung
    double Volmin;         // m3/h
    double Volmax;         // m3/h
    double A;
    double B;
    double C;
    double D;
    double Omega;          // nur mitgefuehrt
    int Einsatz;           // Einsatzbereich (Brennstoffe, Feuerstaettenart)
    QString Picname;
    QString Land;

    // Nur fuer die Auswahl, nicht gespeichert
    int Id;                // -1 keiner
    int Nr;
    bool Markiert;
};

// Auslegung des Rauchsaugers im Projekt: der gewaehlte Sauger und die Werte
// des Arbeitspunkts. Abschnitt "<RSA>" (nur bei vorhandenRS).
class RSAuslegung
{
public:
    RSAuslegung();
    virtual ~RSAuslegung();
    RSAuslegung(const RSAuslegung &) = default;
    RSAuslegung &operator=(const RSAuslegung &) = default;

    virtual QString schreiben() const;
    virtual void lesen(const QStringList &zeilen);

    // Der Arbeitspunkt (rauchsaugerArbeitspunkt) und die Berichtstexte
    // kommen mit der Berechnung nach DIN EN 13384-1 dazu.

    Rauchsauger gewaehlterRauchsauger;
    Rauchsauger empfohlenerRauchsauger;   // nicht gespeichert, fuer das Diagramm
    QString empfohlen;                    // nur mitgefuehrt
    bool Einsetzbar;                      // der gewaehlte Sauger reicht aus
    bool DrosselKlappe;
    double ZugVerlust;                    // Pa, Verlust der Drosselklappe
    double Abgastemp;                     // Grad C am Sauger
    double Abgasmenge;                    // m3/h am Sauger
    double Zugbedarf;                     // Pa, vom Sauger aufzubringen
    double MaxVolumenstrom;               // nur mitgefuehrt
    double Foerderdruck;                  // Pa im Arbeitspunkt
    double DichteVerhaeltnis;             // nicht gespeichert; Dichte zu der bei 20 Grad C
};

#endif // RAUCHSAUGER_H
