// Fuzz-Ziel fuer die Liste der Ueberwachungseinrichtungen "ueliste.ini"
// der Fachunternehmererklaerung: Kopfzeile, dann je Geraet eine Zeile mit
// Tabulator-getrennten Spalten. Die ersten zwei Geraete werden nacheinander
// wie im Menue der Seite in die Erklaerung eines Beispiels uebernommen;
// das Projekt speichert sich nach dem Lesen gleich (siehe
// Fuzz::projektNachLesenGleich).
#include "fuzz/fuzz_gemeinsam.h"

#include "datensaetze/zeilenlisten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const Projekt vorlage = Fuzz::beispiel("kaminofen_edelstahl.zef");
    static Projekt projekt;
    static Projekt wieder;
    static Projekt dazu;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        projekt = vorlage;
        wieder = neu;
        dazu = neu;
    }};

    const QStringList zeilen = UeberwachungsListe::zeilenAusText(Fuzz::dateiText(daten, groesse));
    for (int i = 0; i < zeilen.size() && i < 2; ++i) {
        const UeberwachungsListe::Eintrag e = UeberwachungsListe::eintrag(zeilen.at(i));
        projekt = vorlage;
        KonfErklDaten &k = projekt.konfErkl;
        k.UEVorhanden = true;
        k.UENichtVorhanden = false;
        k.FabrikatUE = e.fabrikat;
        k.TypUE = e.typ;
        k.ArtUE = e.art;
        k.UENachweis = e.nachweis;
        if (Fuzz::rundreise())
            Fuzz::projektNachLesenGleich("Ueberwachungsliste: Projekt mit dem Geraet weicht nach Speichern und Lesen ab",
                                         projekt.alsText(), wieder, dazu);
    }
    return 0;
}
