// Fuzz-Ziel fuer den Projektleser: beliebige Bytes als Projektdatei lesen,
// schreiben, wieder lesen und schreiben, dann rechnen. Befunde: Absturz,
// Endlosschleife, Sanitizer, ein zweites Schreiben, das vom ersten abweicht,
// und ein Lauf, der ohne Fehlereintrag scheitert oder nicht endliche
// Ergebnisse als Erfolg meldet.
#include <QCoreApplication>
#include <QTextCodec>

#include "abgasrechnung/berechnung13384.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/projekt.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void stumm(Meldung::Art, const QString &, const QString &)
{
}

void befund(const char *was, const QString &a = QString(), const QString &b = QString())
{
    std::fprintf(stderr, "Befund: %s\n", was);
    if (!a.isEmpty() || !b.isEmpty()) {
        // erste abweichende Stelle
        int i = 0;
        while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
            ++i;
        std::fprintf(stderr, "erstes Schreiben: ...%s\nzweites Schreiben: ...%s\n",
                     qPrintable(a.mid(qMax(0, i - 80), 160)), qPrintable(b.mid(qMax(0, i - 80), 160)));
    }
    std::abort();
}

struct FuzzUmgebung
{
    FuzzUmgebung()
    {
        if (!global)
            global = new Global;
        // Die Rechnung meldet sich ueber den Melder: nichts protokollieren
        // (das kostet unter den Sanitizern mehr als das Lesen).
        Meldung::setzeAnzeige(stumm);
        codec = QTextCodec::codecForName("Windows-1252");
    }
    QTextCodec *codec = nullptr;
    // Einmal angelegt und je Eingabe neu gelesen (lesenText setzt zurueck):
    // zwei ganze Projekte je Eingabe anzulegen war der groesste Posten.
    Projekt erstes;
    Projekt zweites;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static FuzzUmgebung u;
    const QString text = u.codec->toUnicode(reinterpret_cast<const char *>(daten), int(groesse));
    u.erstes.lesenText(text);
    const QString geschrieben = u.erstes.alsText();
    // Was geschrieben wurde, liest sich wieder und schreibt sich gleich.
    u.zweites.lesenText(geschrieben);
    // ZEFROL_FUZZ_RUNDREISE=0 schaltet diese Pruefung ab (etwa um nur nach
    // Abstuerzen zu suchen); test.sh und der Korpus-Test pruefen sie. Ohne
    // sie wird auch nicht ein zweites Mal geschrieben.
    static const bool rundreise = qEnvironmentVariable("ZEFROL_FUZZ_RUNDREISE") != QLatin1String("0");
    if (rundreise) {
        const QString nochmal = u.zweites.alsText();
        if (nochmal != geschrieben)
            befund("Schreiben - Lesen - Schreiben weicht ab", geschrieben, nochmal);
    }

    // Rechnen auf dem Gelesenen: ein Abbruch nennt einen Grund, ein Erfolg
    // hat nur endliche Ergebnisse.
    for (int optimierung = 0; optimierung <= 1; ++optimierung) {
        u.zweites.fehlerListe.clear();
        const bool ok = berechnung13384.berechnen(optimierung, u.zweites);
        if (!ok && u.zweites.fehlerListe.isEmpty())
            befund("Lauf scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(u.zweites))
            befund("nicht endliches Ergebnis als Erfolg");
    }
    return 0;
}
