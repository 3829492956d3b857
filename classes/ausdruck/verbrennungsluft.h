#ifndef VERBRENNUNGSLUFT_H
#define VERBRENNUNGSLUFT_H

#include <QString>

class Projekt;

// Die Verbrennungsluftversorgung eines Projekts, wie jedes Dokument sie
// nennt: Nachweise der Abgasanlage, Fachunternehmererklaerung,
// Auftragsprotokoll, Anlage 7 und Anlage 5 leiten sie hier aus denselben
// Feldern des Projekts ab (Schornsteinbauart, Zuluftleitung, Luftkategorie
// der Umgebung, Raeume des Verbrennungsluftverbunds), damit kein Dokument
// etwas anderes sagt als die anderen.
//
// Die Bilanz des Verbunds ist die der letzten Rechnung (das Hauptfenster
// rechnet sie nach dem Oeffnen, auf der Seite des Verbunds und vor dem
// Drucken); ermitteln rechnet nichts und aendert nichts.
namespace Verbrennungsluft {

enum Art {
    LuftAbgasSystem,   // Schornsteinbauart 2..5: Luft aus dem Luftschacht
    Luftleitung,       // Zuluftleitung vom Freien an den Verbrennungsluftstutzen
    Heizraum,          // Aufstellraum mit Oeffnung mind. 150 cm² ins Freie
    Aufstellraum,      // raumluftabhaengig, Luft nur aus dem Aufstellraum
    Luftverbund        // raumluftabhaengig, Aufstellraum im Verbund mit weiteren Raeumen
};

// Der Weg, auf dem der Nachweis die Verbrennungsluft zur Feuerstaette
// fuehrt. Anlage 5 (Abschnitt 8) kreuzt ihn an, Anlage 7 nennt Oeffnung
// oder Leitung mit ihrem Querschnitt, Erklaerung und Auftrag ihre Art der
// Versorgung: alle aus dieser einen Ableitung.
enum Weg {
    WegLuftAbgasSystem,   // aus dem Luftschacht des Luft-Abgas-Systems
    WegLeitungFest,       // Zuluftleitung vom Freien an den Stutzen der Feuerstaette
    WegRaum,              // nur die Luft des Aufstellraums (Fugen, Fenster, Tuer)
    WegVerbund,           // Verbund des Aufstellraums mit weiteren Raeumen
    WegOeffnung,          // Oeffnung ins Freie in der Aussenwand des Aufstellraums
    WegLeitung            // Zuluftleitung vom Freien in den Aufstellraum
};

// Laenger als eine Aussenwand dick ist, ist ein Kanal des Aufstellraums vom
// Freien keine Oeffnung mehr, sondern eine Leitung (m)
constexpr double oeffnungLaengeMax = 0.5;

enum Urteil {
    Erfuellt,           // Bilanz des Verbunds: vorhanden >= benoetigt (und Schutzziel 1)
    NichtErfuellt,      // Bilanz des Verbunds verfehlt
    UeberDruckbedingung,// Foerderdruck P_B der Zuluft geht in die Druckbedingung ein
    OhneNachweis        // Verbund ohne Raumangaben oder ohne den Bedarf der
                        // Feuerstaette: keine Bilanz
};

struct Versorgung
{
    Art art = Aufstellraum;
    Urteil urteil = OhneNachweis;
    QString bezeichnung;        // was die Nachweise als Versorgung nennen (Klartext)
    double vorhanden = 0.0;     // m³/h, Bilanz des Verbunds (nur Erfuellt/NichtErfuellt)
    double benoetigt = 0.0;     // m³/h
    bool schutzziel1Verfehlt = false;   // Raumvolumen fuer Gasfeuerstaetten
    // Das Projekt rechnet die Teillast, die Bilanz mit dem Bedarf bei
    // Nennlast: "benötigt bei Nennlast"
    bool bedarfBeiNennlast = false;
    // Der Verbund hat Raumangaben, aber der Verbrennungsluftbedarf der
    // Feuerstaette ist nicht berechnet (ihre Rechnung ist stehen geblieben):
    // eine Bilanz ohne ihn weist nichts nach
    bool ohneBedarf = false;
    // Der Aufstellraum bekommt Luft ueber einen Kanal oder eine Oeffnung vom
    // Freien (Zuluftart des Raums im Verbund)
    bool zuluftVomFreien = false;
    // Ein Raum des Verbunds mit eigenen Angaben hat Fenster oder Tuer ins
    // Freie. Ohne Angaben im Raum gilt nichts als gesagt.
    bool fensterOderTuerInsFreie = false;
    // Das Geraet aus der Datenbank ist raumluftunabhaengig zugelassen.
    bool geraetRaumluftunabhaengig = false;
    // Der Weg des Nachweises; bei Oeffnung und Leitungen ihr Querschnitt
    // (cm², ganz, wie die Vordrucke ihn drucken; beim engsten Abschnitt alle
    // Kanaele zusammen), die Zahl der Oeffnungen oder Kanaele und die
    // gestreckte Laenge (m, auf 0,01 m). Das Volumen des Aufstellraums (m³)
    // hat jeder Weg, der aus dem Verbund kommt.
    Weg weg = WegRaum;
    double querschnitt = 0.0;
    int oeffnungen = 0;
    double laenge = 0.0;
    double raumVolumen = 0.0;

    // Luft vom Freien: Luft-Abgas-System oder Zuluftleitung
    bool vomFreien() const { return art == LuftAbgasSystem || art == Luftleitung; }
    // Raumluftunabhaengig: Luft vom Freien an ein raumluftunabhaengig
    // zugelassenes Geraet. Jede andere Feuerstaette ist raumluftabhaengig,
    // auch mit einer Leitung von aussen (so kreuzen es auch die Protokolle an).
    bool raumluftunabhaengig() const { return vomFreien() && geraetRaumluftunabhaengig; }
    // Nachgewiesen: Bilanz erfuellt oder Zuluft in der Druckbedingung
    bool nachgewiesen() const { return urteil == Erfuellt || urteil == UeberDruckbedingung; }
    // Luft aus dem Aufstellraum (mit oder ohne Verbund, auch Heizraum)
    bool ausDemRaum() const { return !vomFreien(); }
    bool imVerbund() const { return art == Aufstellraum || art == Luftverbund; }

    // Reicht die Oeffnung des Wegs fuer einen Vordruck, der `erforderlich`
    // cm² verlangt? In hoechstens zwei Oeffnungen, bei zweien jede mit der
    // Haelfte ("≥ 1 x 150 cm² oder ≥ 2 x 75 cm²").
    bool oeffnungReicht(double erforderlich) const;
    // Ein Weg mit einer Leitung vom Freien, deren Querschnitt und Laenge
    // bekannt sind (Anlage 5 "Luftleitung ins Freie mit ...")
    bool leitungMitMassen() const;

    // Das Urteil in einem Wort, wie die Ergebnistabellen es schreiben:
    // "erfüllt", "NICHT erfüllt", "nicht nachgewiesen" oder leer bei
    // UeberDruckbedingung
    QString urteilWort() const;
    // Der Vergleich der Bilanz "21,2 m³/h < 141,6 m³/h" (leer ohne Bilanz)
    QString vergleich() const;
    // Was verglichen wird: "vorhanden gegen benötigt", beim Bedarf bei
    // Nennlast neben der gerechneten Teillast "vorhanden gegen benötigt bei
    // Nennlast"
    QString vergleichWorte() const;
    // Warum keine Bilanz da ist (OhneNachweis): "keine Raumangaben im
    // Verbrennungsluftverbund" oder "der Verbrennungsluftbedarf der
    // Feuerstätte ist nicht berechnet"
    QString grund() const;
    // Das Urteil als Satz fuer die Zeile unter der Versorgung (Klartext)
    QString urteilText() const;
    // Der Satz, den jedes Dokument druckt, das die Versorgung nennt, wo sie
    // nicht nachgewiesen ist (Klartext); leer, wenn sie nachgewiesen ist:
    // "Verbrennungsluftversorgung (Luftverbund) NICHT erfüllt: Luftbilanz
    // 21,2 m³/h < 169,9 m³/h (vorhanden gegen benötigt)"
    QString hinweis() const;
};

Versorgung ermitteln(const Projekt &projekt);

// Ein Projekt mit Feuerstaette: jede Art ausser einem Geraet aus der
// Datenbank, das noch nicht gewaehlt ist (ohne sie gibt es keinen Bedarf an
// Verbrennungsluft, keinen Brennstoff und kein Geblaese).
bool mitFeuerstaette(const Projekt &projekt);

// Was Erklaerung, Auftrag, Anlage 7 und Anlage 5 zur Versorgung sagen, wo
// sie nicht nachgewiesen ist: der Hinweis der Versorgung fuer eine
// raumluftabhaengige Feuerstaette; leer ohne Feuerstaette (ein Geraet aus
// der Datenbank ist noch nicht gewaehlt), raumluftunabhaengig oder
// nachgewiesen.
QString fehlenderNachweis(const Projekt &projekt);

// Code des Ankreuzfelds "Verbrennungsluftversorgung" der Protokolle nach
// dem Weg (0 nur Aufstellraum, 1 Raumluftverbund, 2 Leitung oder Oeffnung
// von aussen in den Raum, 3 Leitung fest angeschlossen, 4
// raumluftunabhaengig). bisher: der gespeicherte Code;
// "raumluftunabhaengig" bleibt, wenn der Anwender es bei Luft-Abgas-System
// oder Zuluftleitung angekreuzt hat.
int protokollCode(const Versorgung &v, int bisher);

} // namespace Verbrennungsluft

#endif // VERBRENNUNGSLUFT_H
