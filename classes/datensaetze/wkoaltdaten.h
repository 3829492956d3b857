#ifndef WKOALTDATEN_H
#define WKOALTDATEN_H

#include <QString>
#include <QStringList>
#include <QVector>

class WKORaumModel;
class Heizgasrohr;

// Warmluftofen-Abschnitte alter Projektdateien: "<WKOFR>", "<WKOBR>" und
// "<WKOQK>". Sie werden nur gelesen (nie geschrieben) und beim Laden in die
// Heizkammer, das erste Heizgasrohr und die Nachheizflaeche uebernommen
// (Nachheizflaeche::uebernehmeSchnellAlt / uebernehmeAltEinfach).

// "<WKOFR>": Feuerraum nach dem vereinfachten Verfahren (WasWKO 1)
class WKOFRDaten
{
public:
    WKOFRDaten();
    // Fuellt den Datensatz. Steht im Block der Schluessel "AnzahlRaume" und
    // ist heizkammer gesetzt, liest heizkammer->lesenAlt dieselben Zeilen
    // (die Heizkammer alter Dateien stand hier).
    void lesen(const QStringList &zeilen, WKORaumModel *heizkammer = nullptr);

    int Zugsystem;            // Nummer des Zugsystems, wird uebernommen
    double Mab;
    double Tab;
    double DpGesamt;
    double MaxLaenge;
    double MittlQuer;
    double MittlAbm;
    double Toleranz;
    double Bypass;
    double DpZuege;
    int StutzenForm;
    double StutzenAbm1;
    double StutzenAbm2;
};

// "<WKOBR>": Einzelberechnung; im selben Block stehen die Werte des ersten
// Heizgasrohrs ("HgrForm", "HgrAbm1", ...).
class WKOBRDaten
{
public:
    WKOBRDaten();
    // Fuellt den Datensatz; ist rohr gesetzt, setzt rohr->lesenWerte das
    // Heizgasrohr aus denselben Schluesseln.
    void lesen(const QStringList &zeilen, Heizgasrohr *rohr = nullptr);

    double Mab;               // g/s
    double Tab;               // degC
    double DpGesamt;          // Pa
    double DpZuege;           // Pa
    int StutzenForm;
    double StutzenAbm1;       // m
    double StutzenAbm2;       // m
    double ZuluftTemp;        // degC
    double UmluftTemp;        // degC
    double GesamtLaenge;      // nur aus "<WKOQK>"
    double Oberflaeche;
    double WLuft;             // m/s
    double Zeitko;
};

// Ein Zug eines "<WKOQK>"-Abschnitts, Wert von "Zug%1":
// "Art#AbmA#AbmB#Laenge#Hoehe#Umlenkungen#ProzentKachel#ProzentRueck"
class WKOQKZug
{
public:
    WKOQKZug();
    void lesen(const QString &text);

    int Art;                  // ab 1 gezaehlt; der einfache Zug bekommt Art - 1
    double AbmA;              // cm
    double AbmB;              // cm
    double Laenge;            // m
    int Umlenkungen;
    double Hoehe;             // m, wirksame Hoehe
    double ProzentKachel;     // % der Zugflaeche an der Kachelwand
    double ProzentRueck;      // % an der Rueckwand
};

// "<WKOQK>": Zuege in Tabellenform (WasWKO 2)
class WKOQKDaten : public WKOBRDaten
{
public:
    // Mehr Zuege liest keine Datei ein; ein groesserer Wert wird auf diese
    // Zahl begrenzt. zuege.size() ist immer max(0, AnzahlZuege).
    static constexpr int maxZuege = 100;

    WKOQKDaten();
    // Fuellt den Datensatz samt WKOBRDaten-Teil; ist rohr gesetzt, liest
    // es wie bei "<WKOBR>" das erste Heizgasrohr aus dem Block.
    void lesen(const QStringList &zeilen, Heizgasrohr *rohr = nullptr);

    int Zugsystem;
    int AnzahlZuege;          // wie gelesen (auch <= 0), hoechstens maxZuege
    QVector<WKOQKZug> zuege;
    QString AufbauHeizkammer; // Schichtaufbau "Name:Dicke:Nr;..."
    QString AufbauKachelwand;
    double StAbmA;            // cm
    double StAbmB;            // cm
    double StProzentKachel;   // %
    double StProzentRueck;    // %
};

#endif // WKOALTDATEN_H
