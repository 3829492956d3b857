// Fuzz-Ziel fuer den Projektleser (*.zef, *.dud): beliebige Bytes als
// Projektdatei lesen, schreiben, wieder lesen und schreiben; ist es eine
// Projektdatei, die das Programm oeffnet (erste Zeile "<Projekt>"), wie nach
// dem Oeffnen ergaenzen und rechnen. Befunde ausser denen aller Ziele: ein
// Lauf, der ohne Fehlereintrag scheitert, und nicht endliche Ergebnisse, die
// als Erfolg gemeldet werden.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    Fuzz::zaehlen(daten, groesse);
    // Einmal angelegt und je Eingabe neu gelesen (lesenText setzt zurueck):
    // ein Projekt je Eingabe anzulegen kostete ein Viertel der Zeit. Am Ende
    // bekommen beide den Stand eines neuen Projekts (geteilte Daten, nichts
    // wird angelegt).
    static Projekt erstes;
    static Projekt zweites;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        erstes = neu;
        zweites = neu;
    }};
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
    // hat nur endliche Ergebnisse.
    erstes.vorgabenErgaenzen();
    for (int optimierung = 0; optimierung <= 1; ++optimierung) {
        erstes.fehlerListe.clear();
        const bool ok = berechnung13384.berechnen(optimierung, erstes);
        if (!ok && erstes.fehlerListe.isEmpty())
            Fuzz::befund("Lauf scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(erstes))
            Fuzz::befund("nicht endliches Ergebnis als Erfolg");
    }
    return 0;
}
