// Fuzz-Ziel fuer die bevorzugte Liste der Schnellauswahl "bvwe.lst": je
// Zeile "Hersteller#Typ". Gelesen und geschrieben ueber die Datei wie im
// Fenster der Schnellauswahl; die gelesenen Eintraege filtern die
// Feuerstaetten der Suche.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/schnellauswahl.h"
#include "kern/projekt.h"

// The input bytes become the list file, and the entries read from it serve both as the filter and
// as the expected value: after writing them over the same file, a second read must return an equal
// list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    // Initialised on the first input only, so the example project is parsed once per process and
    // later inputs share the constant appliance.
    static const Waermeerzeuger feuerstaette = [] {
        Projekt p;
        QString fehler;
        if (!p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler))
            Fuzz::befund("Beispiel kaminofen_edelstahl.zef nicht lesbar", fehler);
        return p.waermeerzeuger;
    }();

    const QString datei = Fuzz::schreibeDatei(QStringLiteral("bvwe.lst"), Fuzz::bytes(daten, groesse));
    Schnellauswahl::Kriterien k;
    k.bevorzugt = true;
    k.bevorzugteListe = Schnellauswahl::bevorzugteLesen(datei);
    // The result is dropped because either answer is acceptable; only a crash or sanitizer report
    // counts here.
    Schnellauswahl::passt(feuerstaette, k);

    if (!Schnellauswahl::bevorzugteSchreiben(datei, k.bevorzugteListe))
        Fuzz::befund("Bevorzugte Liste: nicht geschrieben");
    // Keep these bytes now, since the second write below replaces the same file.
    const QByteArray geschrieben = Fuzz::liesDatei(datei);
    const QStringList wieder = Schnellauswahl::bevorzugteLesen(datei);
    if (wieder != k.bevorzugteListe)
        Fuzz::befund("Bevorzugte Liste: Eintraege aendern sich beim Speichern",
                     k.bevorzugteListe.join(QLatin1Char('\n')), wieder.join(QLatin1Char('\n')));
    if (Fuzz::rundreise()) {
        Schnellauswahl::bevorzugteSchreiben(datei, wieder);
        if (Fuzz::liesDatei(datei) != geschrieben)
            Fuzz::befund("Bevorzugte Liste: Schreiben - Lesen - Schreiben weicht ab");
    }
    return 0;
}
