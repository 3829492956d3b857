// Fuzz-Ziel fuer die Antwort des Aktualisierungsservers ("patchinfo.ini":
// Zeilen Schluessel=Wert) und den lokalen Patchstand: heruntergeladen, also
// nie geglaubt. Die Antwort wird wie bei der Suche nach Aktualisierungen
// ausgewertet, mit dem Stand aus "patchinfo.ini" (hier die Eingabe selbst,
// so liest das Programm die Datei) und mit festen Staenden, mit und ohne
// Datum der eigenen Datenbank. Befund ist jeder angebotene Dateiname, der
// kein schlichter Name im Download-Ordner ist oder der nicht in der Antwort
// steht, ein Angebot gegen die Regeln (Patches ohne neueren Stand, ein
// Datenbankstand, der nicht neuer ist als der eigene) und jedes Angebot
// neben einer neuen Programmversion. Zurueckgeschrieben wird hier nichts.
#include "fuzz/fuzz_gemeinsam.h"

#include "kern/patchinfo.h"

#include <QRegularExpression>

namespace {

void pruefen(const QString &antwort, int lokal, const QDate &datenbank)
{
    const PatchInfo::Angebot a = PatchInfo::auswerten(antwort, lokal, QStringLiteral("5.59"), datenbank);
    static const QRegularExpression schlicht(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]{0,127}$"));
    for (const QString &name : a.dateien) {
        if (!schlicht.match(name).hasMatch() || name.contains(QLatin1String("..")))
            Fuzz::befund("Aktualisierung: angebotener Dateiname ist kein schlichter Name", name);
        if (!antwort.contains(name))
            Fuzz::befund("Aktualisierung: angebotener Dateiname steht nicht in der Antwort", name);
    }
    switch (a.art) {
    case PatchInfo::Angebot::Nichts:
    case PatchInfo::Angebot::NeueVersion:
        if (!a.dateien.isEmpty())
            Fuzz::befund("Aktualisierung: Dateien ohne Angebot von Dateien");
        break;
    case PatchInfo::Angebot::Patches:
        if (a.dateien.isEmpty() || !(lokal < PatchInfo::wert(antwort, QStringLiteral("Aktuell")).toInt()))
            Fuzz::befund("Aktualisierung: Patches ohne neueren Stand auf dem Server");
        break;
    case PatchInfo::Angebot::Datenbank:
        if (a.dateien.isEmpty() || !datenbank.isValid())
            Fuzz::befund("Aktualisierung: Datenbankstaende ohne eigene Datenbank");
        for (const QString &name : a.dateien) {
            const QDate d = QDate::fromString(name.section(QLatin1Char('.'), 0, 0), QStringLiteral("ddMMyyyy"));
            if (!d.isValid() || d <= datenbank)
                Fuzz::befund("Aktualisierung: Datenbankstand nicht neuer als der eigene", name);
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    const QString antwort = PatchInfo::antwortText(Fuzz::bytes(daten, groesse));
    const int lokal = PatchInfo::lokalerStand(Fuzz::dateiText(daten, groesse));
    PatchInfo::versionsNummer(PatchInfo::wert(antwort, QStringLiteral("AktVersion")));
    for (const int stand : {lokal, 1, 7}) {
        pruefen(antwort, stand, QDate());
        pruefen(antwort, stand, QDate(2015, 3, 1));
    }
    return 0;
}
