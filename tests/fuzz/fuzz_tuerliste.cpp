// Fuzz-Ziel fuer die Liste der Feuerraumtueren "gotuere.ini": Kopfzeile,
// dann je Tuer eine Zeile mit Tabulator-getrennten Spalten. Die ersten zwei
// Tueren werden wie auf der Feuerraumseite nach TR OL in den Grundofen
// eines Beispiels uebernommen (mit Druckkennlinie), das Projekt wird
// gerechnet, gespeichert, wieder gelesen und noch einmal gespeichert.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/grundofen.h"
#include "datensaetze/zeilenlisten.h"
#include "kern/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const Projekt vorlage = Fuzz::beispiel("kachelofen_mauerwerk.zef");
    static Projekt projekt;
    static Projekt wieder;
    // Am Ende wieder der Stand vor der Eingabe (siehe Fuzz::AmEnde)
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = vorlage;
        wieder = neu;
    }};

    const QStringList zeilen = TuerListe::zeilenAusText(Fuzz::dateiText(daten, groesse));
    for (int i = 0; i < zeilen.size() && i < 2; ++i) {
        projekt = vorlage;
        FeuerraumTuer &tuer = projekt.grundofen.feuerraumIndividuell.tuer;
        TuerListe::uebernehmen(zeilen.at(i), tuer, true);
        TuerListe::anzeige(tuer);
        projekt.fehlerListe.clear();
        const bool ok = berechnung13384.berechnen(0, projekt);
        if (!ok && projekt.fehlerListe.isEmpty())
            Fuzz::befund("Tuerliste: Lauf scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(projekt))
            Fuzz::befund("Tuerliste: nicht endliches Ergebnis als Erfolg");
        const QString geschrieben = projekt.alsText();
        if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
            wieder.lesenText(Fuzz::ueberDatei(geschrieben));
            Fuzz::gleicheDatei("Tuerliste: Projekt mit der Tuer weicht nach Speichern und Lesen ab", geschrieben,
                               wieder.alsText());
        }
    }
    return 0;
}
