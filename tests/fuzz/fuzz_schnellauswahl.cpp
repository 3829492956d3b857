// Fuzz-Ziel fuer die Datei der Schnellauswahl (*.vuv): Projekttext, dann
// der Block der Suchkriterien. Gelesen wird wie beim Oeffnen (Pruefung der
// Datei, dann das Projekt), geschrieben wie beim Speichern (Projekt und
// Block). Was die Schnellauswahl schreibt, muss sie wieder oeffnen, mit
// denselben Suchkriterien. Gerechnet wird die Eingabepruefung des Laufs:
// der Schornstein der Datei mit einer Feuerstaette aus den Beispielen.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/schnellauswahl.h"
#include "kern/projekt.h"

namespace {

Waermeerzeuger probe()
{
    Projekt p;
    QString fehler;
    if (!p.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler))
        Fuzz::befund("Beispiel kaminofen_edelstahl.zef nicht lesbar", fehler);
    return p.waermeerzeuger;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const Waermeerzeuger feuerstaette = probe();
    static Projekt erstes;
    static Projekt zweites;
    // Am Ende wieder der Stand vor der Eingabe (siehe Fuzz::AmEnde)
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        erstes = neu;
        zweites = neu;
    }};

    const QString text = Fuzz::dateiText(daten, groesse);
    Schnellauswahl::Suchblock block;
    QString meldung;
    if (!Schnellauswahl::dateiPruefen(text, &block, &meldung)) {
        if (meldung.isEmpty())
            Fuzz::befund("Schnellauswahl: Datei abgelehnt ohne Meldung");
        return 0;
    }
    erstes.lesenText(text);
    if (erstes.schAbschnitte.isEmpty())
        Schnellauswahl::vorgabenSetzen(erstes);
    const QString blockText = Schnellauswahl::suchblockText(block);
    const QString geschrieben = erstes.alsText() + blockText;

    Schnellauswahl::Suchblock wieder;
    const QString gelesen = Fuzz::ueberDatei(geschrieben);
    if (!Schnellauswahl::dateiPruefen(gelesen, &wieder, &meldung))
        Fuzz::befund("Schnellauswahl: gespeicherte Datei laesst sich nicht oeffnen", meldung);
    if (Fuzz::rundreise()) {
        Fuzz::gleicheDatei("Schnellauswahl: Suchkriterien weichen nach dem Speichern ab", blockText,
                           Schnellauswahl::suchblockText(wieder));
        zweites.lesenText(gelesen);
        Fuzz::gleicheDatei("Schnellauswahl: Schreiben - Lesen - Schreiben weicht ab", geschrieben,
                           zweites.alsText() + Schnellauswahl::suchblockText(wieder));
    }

    // Die Eingabepruefung rechnet auf einer Kopie; das Projekt bleibt.
    Schnellauswahl::eingabeFehler(erstes, feuerstaette);
    return 0;
}
