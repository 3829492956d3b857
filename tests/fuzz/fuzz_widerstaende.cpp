// Fuzz-Ziel fuer den Katalog der Einzelwiderstaende "widerstand.ini":
// Bloecke "<Widerstand>" mit Zeilen Schluessel=Wert. Der Katalog ersetzt
// den des Programms; die ersten zwei waehlbaren Widerstaende fuer
// Verbindungsstuecke und fuer Schornsteine kommen wie aus der Auswahl der
// Seite in die Abschnitte eines Beispiels, das Projekt wird gerechnet,
// gespeichert, wieder gelesen und noch einmal gespeichert; dazu der
// Kurztext der Formulare.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/widerstand.h"
#include "kern/projekt.h"

namespace {

// Wie "Hinzufuegen" der Auswahl: Nummer, Name und Wert des Katalogeintrags
void waehlen(const QList<Widerstand> &liste, EinzelWiderstaende &ziel)
{
    int n = 0;
    for (const Widerstand &k : liste) {
        if (k.Index < 0)
            continue;   // Gruppenkopf
        Widerstand w;
        w.Index = k.Index;
        w.Bezeichnung = k.Bezeichnung;
        w.Wert = k.Wert;
        ziel.append(w);
        if (++n == 2)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    WiderstandKatalog *katalog = WiderstandKatalog::instanz();
    static const WiderstandKatalog mitgeliefert = *katalog;
    static const Projekt vorlage = Fuzz::beispiel("kaminofen_edelstahl.zef");
    static Projekt projekt;
    static Projekt wieder;
    const Fuzz::AmEnde zurueck{[katalog] {
        static const Projekt neu;
        *katalog = mitgeliefert;
        projekt = vorlage;
        wieder = neu;
    }};

    WiderstandKatalog gelesen(Fuzz::schreibeDatei(QStringLiteral("widerstand.ini"), Fuzz::bytes(daten, groesse)));
    if (!gelesen.laden())
        Fuzz::befund("Widerstandskatalog: vorhandene Datei nicht gelesen");
    *katalog = gelesen;

    projekt = vorlage;
    if (!projekt.vsAbschnitte.isEmpty())
        waehlen(katalog->liste(0), projekt.vsAbschnitte[0].einzelWiderstaende);
    if (!projekt.schAbschnitte.isEmpty()) {
        waehlen(katalog->liste(1), projekt.schAbschnitte[0].einzelWiderstaende);
        widerstandsListeText(projekt.schAbschnitte[0].einzelWiderstaende);
    }
    projekt.fehlerListe.clear();
    const bool ok = berechnung13384.berechnen(0, projekt);
    if (!ok && projekt.fehlerListe.isEmpty())
        Fuzz::befund("Widerstandskatalog: Lauf scheitert ohne Fehlereintrag");
    if (ok && !Berechnung13384::ergebnisseEndlich(projekt))
        Fuzz::befund("Widerstandskatalog: nicht endliches Ergebnis als Erfolg");
    const QString geschrieben = projekt.alsText();
    if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
        wieder.lesenText(Fuzz::ueberDatei(geschrieben));
        Fuzz::gleicheDatei("Widerstandskatalog: Projekt mit den Widerstaenden weicht nach Speichern und Lesen ab",
                           geschrieben, wieder.alsText());
    }
    return 0;
}
