#ifndef ABLEITBEDINGUNGEN_H
#define ABLEITBEDINGUNGEN_H

// Ableitbedingungen der Schornsteinmuendung einer Feuerungsanlage fuer feste
// Brennstoffe: die vier Bedingungen des §19 der 1. BImSchV (mit der Regel
// fuer Anlagen, die vor 2022 errichtet und danach wesentlich geaendert
// wurden) und die Mindesthoehe ueber Dach nach VDI 3781 Blatt 4.
//
// Laengen der Eingaben und Ergebnisse in m, Winkel in Grad. Die Zone nach
// VDI 3781 Blatt 4 wird in cm gerechnet (Grossbuchstaben: B = 100 * b usw.);
// so nutzt sie auch die Skizze des Dialogs.
namespace Ableitbedingungen {

enum Dachform { Satteldach = 0, Flachdach = 1, AsymSatteldach = 2, Pultdach = 3 };

struct Eingaben
{
    bool neu = true;          // errichtet nach dem 31.12.2021
    int dachform = Satteldach;
    double alpha = 30.0;      // Dachneigung auf der Seite des Schornsteins
    double alpha1 = 20.0;     // Dachneigung der anderen Seite (asymmetrisches Satteldach)
    double b = 8.0;           // Gebaeudebreite
    double Af = 1.0;          // waagerechter Abstand vom First
    double Hud = 2.0;         // Hoehe der Muendung ueber der Dachflaeche
    bool zvsk = false;        // Rundschreiben des ZVSHK vom 17.12.2021
    double QN = 10.0;         // kW, fuer die Zone nach VDI 3781 Blatt 4
};

// Was neben den Bedingungen 1 und 3 im Zusatzfeld steht
enum Zusatz { KeinZusatz, AbstandSenkrecht, AbstandWaagerecht, MindesthoeheVDI };

struct Ergebnis
{
    // Geometrie (m)
    double alpha = 0.0;       // wirksame Neigung (0 beim Flachdach)
    double w = 0.0;           // waagerechter Abstand Traufe - First auf der Schornsteinseite
    double At = 0.0;          // waagerechter Abstand von der Traufe (auch negativ)
    double theta = 0.0;       // Neigung der Firstseite (Grad)
    double t = 0.0;           // Steigung zum (ggf. fiktiven 20°-) First
    double Huf = 0.0;         // Hoehe der Muendung ueber dem First

    // Zone nach VDI 3781 Blatt 4 (cm, ausser delta in Grad)
    double B = 0.0, W = 0.0, AF = 0.0, AT = 0.0, HD = 0.0;
    double H = 0.0;           // Hoehe des wirklichen Firsts ueber der Traufe
    double RH = 0.0;          // Hoehe des Bezugsfirsts ueber der Traufe
    double delta = 0.0;       // Minderung des Zonenwinkels
    double f = 0.0;           // Hoehenfaktor der Zone
    double z = 0.0;           // Zuschlag nach Nennwaermeleistung
    double hR = 0.0;          // Zonengrenze ueber dem First am Schornstein
    double hZ = 0.0;          // groesste Zonenhoehe ueber dem First (fuer die Zeichnung gekuerzt)
    double hReq = 0.0;        // noetige Hoehe ueber dem First
    double LZ = 0.0;          // waagerechte Laenge des Zonenanstiegs (fuer die Zeichnung gekuerzt)
    double HVDI = 0.0;        // m, Mindesthoehe ueber Dach (ungerundet)
    bool zoneGekuerzt = false;

    // Urteile und sichtbare Zeilen. Ohne gueltige Eingaben (Neigung von
    // 90 Grad oder mehr, Breite nicht positiv, Abstand negativ) ist keine
    // Bedingung erfuellt.
    bool eingabenGueltig = true;
    bool abstaendeSichtbar = true;   // Zeilen A_t, A_f, H_üf
    bool bed1 = false, bed2 = false, bed3 = false, bedVDI = false;
    bool firstnahSichtbar = false;   // Bedingungen 1 und 2
    bool vdiSichtbar = false;
    Zusatz zusatz = KeinZusatz;
    double zusatzWert = 0.0;         // m; bei MindesthoeheVDI auf ganze cm aufgerundet
};

// Der ganze Rechengang ohne Bedingung 4.
Ergebnis berechne(const Eingaben &e);

// Liegen die Eingaben im Bereich, in dem die Geometrie gilt?
bool eingabenGueltig(const Eingaben &e);

// Waagerechter Abstand Traufe - First auf der Schornsteinseite (m).
double traufeFirstAbstand(int dachform, double b, double alpha, double alpha1);

// Bedingung 4: Umkreis (m) und Hoehe ueber den Oeffnungen (m).
struct Umkreis
{
    int radius = 15;
    int hoehe = 1;
};
Umkreis bedingung4(double QN, bool neu);

// Zone nach VDI 3781 Blatt 4 aus der Neigung theta (Grad)
double zonenWinkelMinderung(double theta);
double zonenHoehenFaktor(double theta);
double zonenZuschlag(double QN);

constexpr double gradZuRad = 0.017453292519943295;
constexpr double tan20 = 0.36397023426620234;

} // namespace Ableitbedingungen

#endif // ABLEITBEDINGUNGEN_H
