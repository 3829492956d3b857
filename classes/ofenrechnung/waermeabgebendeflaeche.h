#ifndef WAERMEABGEBENDEFLAECHE_H
#define WAERMEABGEBENDEFLAECHE_H

#include <QCoreApplication>
#include <optional>

#include <QString>

class BaseZug;
class Projekt;

// Art einer waermeabgebenden Flaeche: was hinter der Flaeche liegt.
struct FlaechenTyp
{
    QString bezeichnung;
    QString vorgabeDatei;      // Schichtvorgaben des Aufbau-Dialogs, leer: keine
    double temperatur = 20.0;  // °C auf der anderen Seite
};

// Gemeinsamer Datensatz einer Flaechenart: 0 Heizkammer, 1 Kachelwand,
// 2 Anbauwand; jede andere Nummer (auch 501) leer mit 20 °C.
const FlaechenTyp &flaechenTypVorgabe(int typ);

// Eine waermeabgebende Flaeche eines Zuges. Groesse: prozent > 0 gilt,
// sonst seiten/decken, sonst flaecheEingabe. Wird als Wert kopiert
// (eigenerTyp mit); der besitzende Zug setzt zug nach dem Kopieren neu.
class WaermeAbgebendeFlaeche
{
    Q_DECLARE_TR_FUNCTIONS(WaermeAbgebendeFlaeche)
public:
    enum { Heizkammer = 0, Kachelwand = 1, Anbauwand = 2, EigenerTyp = 501 };

    WaermeAbgebendeFlaeche();
    WaermeAbgebendeFlaeche(BaseZug *zug, int typ);
    WaermeAbgebendeFlaeche(BaseZug *zug, const QString &text);

    double flaeche() const;                  // m²
    double prozentDerZugflaeche() const;     // %
    // Gleicht typ an die Projektart an (Warmluftofen: 2 -> 0, Grundofen
    // TR OL: 0 -> 2) und liefert den Datensatz der Art.
    // projekt: das des Laufs (nullptr: das des Prozesses)
    const FlaechenTyp &flaechenTyp(const Projekt *projekt = nullptr);
    double gesamtDicke() const;              // m
    QString beschreibung() const;            // Berichtstext
    QString schreiben() const;               // Block "<WaermeAbgebendeFlaeche>"
    void lesen(const QString &text);
    bool operator==(const WaermeAbgebendeFlaeche &andere) const;
    bool operator!=(const WaermeAbgebendeFlaeche &andere) const { return !(*this == andere); }

    double wdk;                 // W/(m² K), Ergebnis
    double qFlaeche;            // W, Ergebnis
    double alphaA;              // W/(m² K), Ergebnis
    QString schichtErgebnisse;  // Ergebnis: "Name:Dicke:Lambda:tInnen:tAussen;..."
    int typ;
    std::optional<FlaechenTyp> eigenerTyp;   // nur fuer typ 501
    double flaecheEingabe;      // m²
    QString flaecheString;      // Teilflaechen des Flaechenrechners
    QString aufbau;             // Schichtaufbau "Name:Dicke:Index;..."
    int seiten;                 // 0..4
    double prozent;             // % der Zuginnenflaeche
    int decken;                 // 0..2 Zugabschlussflaechen
    BaseZug *zug;               // besitzender Zug, nicht besessen
};

#endif // WAERMEABGEBENDEFLAECHE_H
