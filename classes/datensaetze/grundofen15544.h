#ifndef GRUNDOFEN15544_H
#define GRUNDOFEN15544_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "datensaetze/grundofen.h"
#include "kern/wertmitflag.h"

// Grundofen nach DIN EN 15544 (Projektart 6), Abschnitt "<Grundofen15544>".
// Die Ergebnisfelder schreiben die Feuerraumpruefung und der Ofenlauf nach
// EN 15544; gespeichert werden nur die Eingaben.
class Projekt;

class Grundofen15544
{
    Q_DECLARE_TR_FUNCTIONS(Grundofen15544)
public:
    Grundofen15544();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    int brennstoffIndex() const;          // immer 11 (Holz)
    double brennstoffMasse() const;       // groesste Brennstoffmenge m = QN x Speicherdauer / 3,25, kg
    double mindestZuglaenge() const;      // m
    // Kennwerte aus der Brennstoffmasse m_B (Bemessung nach DIN EN 15544)
    double brennstoffMasseMin() const;    // kleinste Brennstoffmasse 0,5 m_B, kg
    double brennstoffUmsatz() const;      // 0,78 m_B, kg/h
    double abgasMassenstrom() const;      // 3,5 m_B, g/s
    double verbrennungsluftBedarf() const;   // Umsatz x 4 x Luftzahl 2,95, m³/h
    static constexpr double abgasTemperaturBrennraum = 550.0;   // °C am Brennraumaustritt
    bool fehlerText();
    // projekt: das des Laufs (nullptr: das des Prozesses)
    bool pruefen(Projekt *projekt = nullptr);
    // Die eingegebenen Werte gegen ihre Bereiche (kern/wertebereiche.h); die
    // Meldungen kommen an text. false, wenn einer nicht passt.
    bool eingabenPruefen(QString &text) const;

    // Platzhalter der Ausdrucke
    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;
    void ausdruckFst(QString &text) const;

    QString fehler;
    QStringList fehlerListe;              // Meldungen der Feuerraumberechnung
    WertMitFlag QN;                       // Nennwaermeleistung, kW
    double Speicherdauer;                 // h
    double dpFeuer;                       // Auftrieb des Feuerraums, Pa (Ergebnis)
    double tabAusFeuer;                   // Abgastemperatur am Ofenaustritt, degC (Ergebnis)
    double dpGesamt;                      // Pa (Ergebnis)
    int stutzenForm;                      // (Ergebnis)
    double stutzenAbm1;                   // m (Ergebnis)
    double stutzenAbm2;                   // m (Ergebnis)
    double hoehenfaktor;                  // Hoehenkorrektur des Standorts (Ergebnis)
    WertMitFlag Breite;                   // cm
    WertMitFlag Hoehe;                    // cm
    WertMitFlag Tiefe;                    // cm
    bool Gewoelbe;
    bool Oval;
    WertMitFlag HoeheSeitenwand;          // cm
    WertMitFlag HoeheGewoelbe;            // cm
    bool Luftspalt;
    double innenflaeche;                  // cm2 (Ergebnis)
    double grundflaeche;                  // Brennflaeche, cm2 (Ergebnis)
    double wirkungsgrad;                  // % (Ergebnis)
    FeuerraumTuer tuer;
};

#endif // GRUNDOFEN15544_H
