// Fuzz-Ziel fuer den Projektleser (*.zef, *.dud): beliebige Bytes als
// Projektdatei lesen, schreiben, wieder lesen und schreiben; ist es eine
// Projektdatei, die das Programm oeffnet (erste Zeile "<Projekt>"), wie nach
// dem Oeffnen ergaenzen und rechnen. Befunde ausser denen aller Ziele: ein
// Lauf, der ohne Fehlereintrag scheitert, und nicht endliche Ergebnisse, die
// als Erfolg gemeldet werden.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"
#include "ofenrechnung/berechnungfst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    // Einmal angelegt und je Eingabe neu gelesen (lesenText setzt zurueck):
    // ein Projekt je Eingabe anzulegen kostete ein Viertel der Zeit.
    static Projekt erstes;
    static Projekt zweites;
    // Am Ende jeder Eingabe wieder leer: was eine Eingabe anlegt, gibt sie
    // selbst frei. Sonst hielte das Projekt bis zur naechsten Eingabe, und
    // libFuzzer saehe in jeder Eingabe, die mehr anlegt als die vorige, ein
    // moegliches Leck und liefe sie ein zweites Mal.
    struct Leeren
    {
        ~Leeren()
        {
            erstes.zuruecksetzen();
            erstes.fehlerListe.clear();   // die Rechnung fuellt sie, zuruecksetzen laesst sie
            zweites.zuruecksetzen();
        }
    } leeren;
    erstes.lesenText(Fuzz::dateiText(daten, groesse));
    const QString geschrieben = erstes.alsText();
    // Was geschrieben wurde, liest sich wieder und schreibt sich gleich.
    if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
        zweites.lesenText(Fuzz::ueberDatei(geschrieben));
        Fuzz::gleicheDatei("Projekt: Schreiben - Lesen - Schreiben weicht ab", geschrieben, zweites.alsText());
    }

    if (!Fuzz::istProjekt(daten, groesse))
        return 0;
    // Rechnen auf dem Gelesenen: ein Abbruch nennt einen Grund, ein Erfolg
    // hat nur endliche Ergebnisse. Mit eigenen Rechenobjekten je Eingabe
    // (wie Rechenkopie): nichts aus einer frueheren Eingabe rechnet mit,
    // ein Befund laesst sich mit seiner Eingabe allein nachstellen.
    erstes.vorgabenErgaenzen();
    BerechnungFST fstRechnung;
    Berechnung13384 rechnung{fstRechnung};
    for (int optimierung = 0; optimierung <= 1; ++optimierung) {
        erstes.fehlerListe.clear();
        const bool ok = rechnung.berechnen(optimierung, erstes);
        if (!ok && erstes.fehlerListe.isEmpty())
            Fuzz::befund("Lauf scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(erstes))
            Fuzz::befund("nicht endliches Ergebnis als Erfolg");
    }
    return 0;
}
