// Fuzz-Ziel fuer die Feuerstaettenliste der Optimierung (*.lst): Zahl der
// Eintraege, dann je Eintrag "<WEi>" ... "</WEi>" mit den Feldern der
// Feuerstaette. Gelesen und geschrieben wie im Dialog (die Liste ist nach
// dem Schluessel der Feuerstaette geordnet); jede geladene Feuerstaette
// wird wie dort gegen den Schornstein eines Beispiels gerechnet (hier die
// ersten drei).
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/fstoptimierung.h"
#include "abgasrechnung/rechenkopie.h"
#include "kern/projekt.h"

namespace {

FstOptimierung::Kandidaten alsListe(const FstOptimierung::GeleseneListe &gelesen)
{
    FstOptimierung::Kandidaten liste;
    for (const Waermeerzeuger &we : gelesen.eintraege)
        liste.insert(WEEintrag(we), we);
    return liste;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const Projekt vorlage = Fuzz::beispiel("kaminofen_edelstahl.zef");

    const FstOptimierung::GeleseneListe gelesen = FstOptimierung::listeAusText(Fuzz::dateiText(daten, groesse));
    const FstOptimierung::Kandidaten liste = alsListe(gelesen);
    const QString geschrieben = FstOptimierung::listeText(liste);
    const FstOptimierung::GeleseneListe wieder = FstOptimierung::listeAusText(Fuzz::ueberDatei(geschrieben));
    if (wieder.eintraege.size() != liste.size() || wieder.doppelt != 0 || wieder.fehlend != 0)
        Fuzz::befund("Feuerstaettenliste: die gespeicherte Liste liest sich anders", geschrieben, wieder.meldung);
    if (Fuzz::rundreise())
        Fuzz::gleicheDatei("Feuerstaettenliste: Schreiben - Lesen - Schreiben weicht ab", geschrieben,
                           FstOptimierung::listeText(alsListe(wieder)));

    if (liste.isEmpty())
        return 0;
    Rechenkopie kopie(vorlage);
    int n = 0;
    for (auto it = liste.cbegin(); it != liste.cend() && n < 3; ++it, ++n)
        FstOptimierung::pruefen(kopie, it.value());
    return 0;
}
