// Fuzz-Ziel fuer die Liste der Gasbrenner "Gasbrenner.ini": Kopfzeile mit
// den Spaltennamen, dann je Brenner eine Zeile mit Tabulator-getrennten
// Spalten. Die Brenner fuer einige Brennstoffe der Seite des offenen
// Kamins; der erste Hersteller mit bis zu drei Typen kommt wie auf der
// Seite in den Kamin eines Beispiels, das Projekt wird gerechnet,
// gespeichert, wieder gelesen und noch einmal gespeichert.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/offenerkamin.h"
#include "datensaetze/zeilenlisten.h"
#include "kern/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const Projekt vorlage = Fuzz::beispiel("offener_kamin.zef");
    static Projekt projekt;
    static Projekt wieder;
    // Am Ende wieder der Stand vor der Eingabe (siehe Fuzz::AmEnde)
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = vorlage;
        wieder = neu;
    }};
    // Namen der Brennstoffwahl der Seite (Index = Brst)
    static const struct
    {
        int brst;
        const char *name;
    } brennstoffe[] = {{0, "Holz (23,1% Feuchte)"}, {7, "Erdgas H ohne Gebläse"}, {8, "Flüssiggas ohne Gebläse"}};

    const QString text = Fuzz::dateiText(daten, groesse);
    for (const auto &b : brennstoffe) {
        const QList<BrennerListe::Eintrag> liste = BrennerListe::eintraege(text, QString::fromUtf8(b.name));
        if (liste.isEmpty())
            continue;
        projekt = vorlage;
        OffenerKamin &k = projekt.offenerKamin;
        k.Brst = b.brst;
        k.Hersteller = liste.first().hersteller;
        k.TypenList.clear();
        for (const BrennerListe::Eintrag &e : liste)
            if (e.hersteller == k.Hersteller && k.TypenList.size() < 3)
                k.TypenList << e.typ;
        projekt.fehlerListe.clear();
        const bool ok = berechnung13384.berechnen(0, projekt);
        if (!ok && projekt.fehlerListe.isEmpty())
            Fuzz::befund("Brennerliste: Lauf scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(projekt))
            Fuzz::befund("Brennerliste: nicht endliches Ergebnis als Erfolg");
        const QString geschrieben = projekt.alsText();
        if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
            wieder.lesenText(Fuzz::ueberDatei(geschrieben));
            Fuzz::gleicheDatei("Brennerliste: Projekt mit den Brennern weicht nach Speichern und Lesen ab",
                               geschrieben, wieder.alsText());
        }
    }
    return 0;
}
