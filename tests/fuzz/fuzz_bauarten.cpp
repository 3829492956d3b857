// Fuzz-Ziel fuer den Bauartkatalog "bauart.ini": Bloecke "<Bauart>" mit
// Zeilen Schluessel=Wert. Der Katalog ersetzt den des Programms; die erste
// waehlbare Bauart fuer Verbindungsstuecke und die fuer Schornsteine
// kommen wie auf der Seite des Wandaufbaus in die Abschnitte eines
// Beispiels, das Projekt wird wie nach dem Oeffnen ergaenzt und gerechnet
// (die Rechnung liest die Wand aus dem Katalog), gespeichert, wieder
// gelesen und noch einmal gespeichert.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "datensaetze/bauart.h"
#include "kern/namentabellen.h"
#include "kern/projekt.h"

namespace {

// Die erste Bauart der Liste, die die Seite mit ihren Katalogwerten
// uebernimmt (kein Gruppenkopf, keine Schichten, kein System).
void waehlen(const QList<Bauart> &liste, Leitung &l)
{
    for (const Bauart &e : liste) {
        if (e.Index < 0 || e.Index == Leitung::bauartSchichten || e.Index == 95 || e.Rauhigkeit < 0)
            continue;
        l.Bauart = e.Index;
        l.katalogwandUebernehmen(e);
        l.Rauhigkeit = qBound(0, e.Rauhigkeit, anzahlRauhigkeiten - 2);
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    BauartKatalog *katalog = BauartKatalog::instanz();
    static const BauartKatalog mitgeliefert = *katalog;
    static const Projekt vorlage = Fuzz::beispiel("kaminofen_edelstahl.zef");
    static Projekt projekt;
    static Projekt wieder;
    const Fuzz::AmEnde zurueck{[katalog] {
        static const Projekt neu;
        *katalog = mitgeliefert;
        projekt = vorlage;
        wieder = neu;
    }};

    BauartKatalog gelesen(Fuzz::schreibeDatei(QStringLiteral("bauart.ini"), Fuzz::bytes(daten, groesse)));
    if (!gelesen.laden())
        Fuzz::befund("Bauartkatalog: vorhandene Datei nicht gelesen");
    *katalog = gelesen;

    projekt = vorlage;
    if (!projekt.vsAbschnitte.isEmpty())
        waehlen(katalog->liste(0), projekt.vsAbschnitte[0]);
    if (!projekt.schAbschnitte.isEmpty())
        waehlen(katalog->liste(1), projekt.schAbschnitte[0]);
    projekt.vorgabenErgaenzen();
    projekt.fehlerListe.clear();
    const bool ok = berechnung13384.berechnen(0, projekt);
    if (!ok && projekt.fehlerListe.isEmpty())
        Fuzz::befund("Bauartkatalog: Lauf scheitert ohne Fehlereintrag");
    if (ok && !Berechnung13384::ergebnisseEndlich(projekt))
        Fuzz::befund("Bauartkatalog: nicht endliches Ergebnis als Erfolg");
    const QString geschrieben = projekt.alsText();
    if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
        wieder.lesenText(Fuzz::ueberDatei(geschrieben));
        Fuzz::gleicheDatei("Bauartkatalog: Projekt mit der Bauart weicht nach Speichern und Lesen ab", geschrieben,
                           wieder.alsText());
    }
    return 0;
}
