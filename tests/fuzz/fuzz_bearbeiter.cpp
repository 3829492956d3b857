// Fuzz-Ziel fuer die Bearbeiterliste "bearbeiter.ini" der Projektkenndaten:
// ein Name je Zeile. Die Seite zeigt die nicht leeren Zeilen, haengt einen
// neuen Bearbeiter an (die bisherigen Zeilen bleiben, wie sie sind) und
// schreibt nach dem Entfernen eines Eintrags die uebrigen Zeilen zurueck.
// Was geschrieben wurde, liest sich wieder und schreibt sich gleich.
#include "fuzz/fuzz_gemeinsam.h"

#include "kern/listendatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    const QString datei = Fuzz::schreibeDatei(QStringLiteral("bearbeiter.ini"), Fuzz::bytes(daten, groesse));
    ListenDatei::Zustand zustand = ListenDatei::Fehlt;
    const QStringList zeilen = ListenDatei::lesen(datei, &zustand);
    if (zustand != ListenDatei::Gelesen)
        Fuzz::befund("Bearbeiterliste: vorhandene Datei nicht gelesen");

    // Anhaengen: alle bisherigen Zeilen bleiben, eine kommt dazu
    if (!ListenDatei::anhaengen(datei, QStringLiteral("Neuer Bearbeiter")))
        Fuzz::befund("Bearbeiterliste: Anhaengen misslingt");
    const QStringList mitNeuem = ListenDatei::lesen(datei);
    if (mitNeuem.size() != zeilen.size() + 1 || mitNeuem.last() != QLatin1String("Neuer Bearbeiter"))
        Fuzz::befund("Bearbeiterliste: Anhaengen aendert die Liste", zeilen.join(QLatin1Char('\n')),
                     mitNeuem.join(QLatin1Char('\n')));

    // Entfernen des ersten Eintrags, dann Schreiben - Lesen - Schreiben
    QStringList rest = zeilen;
    if (!rest.isEmpty())
        rest.removeFirst();
    if (!ListenDatei::schreiben(datei, rest))
        Fuzz::befund("Bearbeiterliste: Schreiben misslingt");
    const QByteArray erstes = Fuzz::liesDatei(datei);
    const QStringList wieder = ListenDatei::lesen(datei);
    if (wieder.size() != rest.size())
        Fuzz::befund("Bearbeiterliste: Eintraege gehen beim Speichern verloren", rest.join(QLatin1Char('\n')),
                     wieder.join(QLatin1Char('\n')));
    if (Fuzz::rundreise()) {
        ListenDatei::schreiben(datei, wieder);
        const QByteArray zweites = Fuzz::liesDatei(datei);
        if (erstes != zweites)
            Fuzz::befund("Bearbeiterliste: Schreiben - Lesen - Schreiben weicht ab", QString::fromLatin1(erstes),
                         QString::fromLatin1(zweites));
    }
    return 0;
}
