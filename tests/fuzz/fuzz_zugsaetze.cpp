// Fuzz-Ziel fuer die industriell gefertigten Zugsaetze "*.dud" im Ordner
// "Industriell_gefertigte_HGZ": Projektdateien eines Herstellers, von denen
// die Bezeichnung und der erste Block "<Nachheizflaeche>" mit graphischen
// Zuegen zaehlen. Ein Satz wird wie auf der Seite der graphischen Zuege in
// den Grundofen eines Beispiels uebernommen, das Projekt wird gerechnet,
// gespeichert, wieder gelesen und noch einmal gespeichert.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "kern/projekt.h"
#include "ofenrechnung/hgzsaetze.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const Projekt vorlage = Fuzz::beispiel("kachelofen_mauerwerk.zef");
    static Projekt projekt;
    static Projekt wieder;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = vorlage;
        wieder = neu;
    }};

    // Groessere Dateien nimmt die Auswahl nicht
    if (groesse > size_t(HGZSaetze::maxDateiGroesse))
        return 0;
    HGZSatz satz;
    if (!HGZSaetze::ausText(Fuzz::dateiText(daten, groesse), QStringLiteral("Hersteller_Satz.dud"), &satz))
        return 0;
    projekt = vorlage;
    // Die Zuege fragen beim Lesen nach der Art der Feuerstaette des Projekts.
    const ProjektWaechter waechter(projekt);
    HGZSaetze::uebernehmen(satz, projekt.nachheizflaeche);
    projekt.fehlerListe.clear();
    const bool ok = berechnung13384.berechnen(0, projekt);
    if (!ok && projekt.fehlerListe.isEmpty())
        Fuzz::befund("Zugsatz: Lauf scheitert ohne Fehlereintrag");
    if (ok && !Berechnung13384::ergebnisseEndlich(projekt))
        Fuzz::befund("Zugsatz: nicht endliches Ergebnis als Erfolg");
    const QString geschrieben = projekt.alsText();
    if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
        wieder.lesenText(Fuzz::ueberDatei(geschrieben));
        Fuzz::gleicheDatei("Zugsatz: Projekt mit dem Satz weicht nach Speichern und Lesen ab", geschrieben,
                           wieder.alsText());
    }
    return 0;
}
