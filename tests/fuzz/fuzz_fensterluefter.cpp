// Fuzz-Ziel fuer die eigenen Fensterfalzluefter "userfensterluefter.ini":
// je Zeile Id, Typ, Konfiguration und Luftvolumenstrom durch Tabulatoren
// getrennt. Geschrieben werden die eigenen Systeme (Id ab 1000); was
// geschrieben wurde, liest sich wieder und schreibt sich gleich, und keine
// eigene Id geht dabei verloren.
#include "fuzz/fuzz_gemeinsam.h"

#include "datensaetze/zeilenlisten.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    const QList<FensterLuefterTyp> liste = FensterLuefterListe::ausText(Fuzz::dateiText(daten, groesse));
    int eigene = 0;
    for (const FensterLuefterTyp &t : liste) {
        if (!std::isfinite(t.Luftvolumenstrom) || t.Luftvolumenstrom < 0.0)
            Fuzz::befund("Fensterfalzluefter: Luftvolumenstrom nicht endlich oder negativ");
        if (t.Id >= FensterLuefterListe::ersteBenutzerId)
            ++eigene;
    }
    const QString geschrieben = FensterLuefterListe::benutzerText(liste);
    const QList<FensterLuefterTyp> wieder = FensterLuefterListe::ausText(Fuzz::ueberDatei(geschrieben));
    if (wieder.size() != eigene)
        Fuzz::befund("Fensterfalzluefter: eigene Systeme gehen beim Speichern verloren", geschrieben);
    if (Fuzz::rundreise())
        Fuzz::gleicheDatei("Fensterfalzluefter: Schreiben - Lesen - Schreiben weicht ab", geschrieben,
                           FensterLuefterListe::benutzerText(wieder));
    return 0;
}
