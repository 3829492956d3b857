// Fuzz-Ziel fuer die eigene Daemmstoffliste "dsliste.ini" der
// Fachunternehmererklaerung: je Zeile Fabrikat, U+0001, Typ. Geschrieben
// wird die Liste, wie sie gelesen wurde, mit einem neuen Eintrag dazu (so
// schreibt die Seite); was geschrieben wurde, liest sich wieder und
// schreibt sich gleich.
#include "fuzz/fuzz_gemeinsam.h"

#include "datensaetze/zeilenlisten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    QStringList liste = DaemmstoffListe::ausText(Fuzz::dateiText(daten, groesse));
    // Was das Menue der Seite aus einem Eintrag macht: Fabrikat und Typ
    for (const QString &e : qAsConst(liste)) {
        e.section(DaemmstoffListe::trenner(), 0, 0);
        e.section(DaemmstoffListe::trenner(), 1, 1);
    }
    liste << QStringLiteral("Fabrikat") + DaemmstoffListe::trenner() + QStringLiteral("Typ");
    const QString geschrieben = DaemmstoffListe::text(liste);
    const QStringList wieder = DaemmstoffListe::ausText(Fuzz::ueberDatei(geschrieben));
    if (wieder.size() != liste.size())
        Fuzz::befund("Daemmstoffliste: Eintraege gehen beim Speichern verloren", geschrieben);
    if (Fuzz::rundreise())
        Fuzz::gleicheDatei("Daemmstoffliste: Schreiben - Lesen - Schreiben weicht ab", geschrieben,
                           DaemmstoffListe::text(wieder));
    return 0;
}
