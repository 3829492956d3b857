// Fuzz-Ziel fuer die eigenen Baustoffe "userbaustoffe.ini": Bloecke
// "<Baustoff>", gelesen und geschrieben vom Baustoffkatalog selbst (ueber
// die Datei). Gerechnet wird mit den ersten eigenen Baustoffen als
// Schichtwand des ersten Schornsteinabschnitts eines Beispiels, mit den
// mitgelieferten Baustoffen daneben.
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "abgasrechnung/rechenkopie.h"
#include "aufbau/normbaustoff.h"
#include "datensaetze/leitung.h"
#include "kern/projekt.h"

#include <cmath>

namespace {

// Built once and kept for all inputs. The catalogue is registered by address, so the object has to
// stay where it is.
struct Vorlage
{
    Vorlage()
    {
        mitgeliefert.laden();
        // Registered before the example is opened, so that the supplied materials are already in
        // place while it is read.
        BaustoffKatalog::setzeInstanz(&mitgeliefert);
        QString fehler;
        if (!projekt.oeffnen(QStringLiteral(ZEFROL_EXAMPLES_DIR "/kaminofen_edelstahl.zef"), &fehler))
            Fuzz::befund("Beispiel kaminofen_edelstahl.zef nicht lesbar", fehler);
    }
    BaustoffKatalog mitgeliefert{QStringLiteral(ZEFROL_DATA_DIR "/ini/baustoffe.ini"), QString()};
    Projekt projekt;
};

// Returns the bytes and not the path, because both catalogues in the round trip write to the same
// file and the second save replaces the first.
QByteArray speichernUndLesen(BaustoffKatalog &katalog)
{
    if (!katalog.speichern())
        Fuzz::befund("Baustoffe: eigene Baustoffe nicht geschrieben");
    return Fuzz::liesDatei(katalog.dateiUserBaustoffe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static Vorlage vorlage;

    const QString datei = Fuzz::schreibeDatei(QStringLiteral("userbaustoffe.ini"), Fuzz::bytes(daten, groesse));
    BaustoffKatalog eigene(QString(), datei);
    eigene.laden();
    // From here on the file holds what the catalogue wrote, no longer the raw input; the second
    // catalogue reads that version.
    const QByteArray geschrieben = speichernUndLesen(eigene);
    if (Fuzz::rundreise()) {
        BaustoffKatalog wieder(QString(), datei);
        wieder.laden();
        const QByteArray nochmal = speichernUndLesen(wieder);
        if (nochmal != geschrieben)
            Fuzz::befund("Baustoffe: Schreiben - Lesen - Schreiben weicht ab", QString::fromLatin1(geschrieben),
                         QString::fromLatin1(nochmal));
    }

    // Rechnen: der ganze Katalog wie beim Start (eigene ersetzen mitgelieferte
    // gleicher Nummer), die ersten eigenen Baustoffe als Schichten.
    BaustoffKatalog alle = vorlage.mitgeliefert;
    QString schichten;
    int n = 0;
    for (const NormBaustoff &b : qAsConst(eigene.baustoffe)) {
        alle.baustoffe.insert(b.Index, b);
        // The results are dropped; the calls are made for every own material, including those that
        // do not become a layer.
        for (double t : {-20.0, 20.0, 300.0, 800.0})
            b.lambda(t, 0.03, 0.2, 0);
        // Only the first three become layers. A thickness that is zero, negative or NaN fails the
        // comparison and is replaced by 30. The arg call with three strings substitutes in a
        // single pass, so a "%2" inside a material name stays plain text.
        if (n++ < 3)
            schichten += QStringLiteral("%1:%2:%3;").arg(b.Bezeichnung,
                                                          QString::number(b.StdDicke > 0.0 ? b.StdDicke : 30.0),
                                                          QString::number(b.Index));
    }
    // Without own materials there is no wall to calculate, and the registered catalogue has not
    // been switched yet.
    if (schichten.isEmpty())
        return 0;
    // Points to a local object, so it must be set back before the function returns.
    BaustoffKatalog::setzeInstanz(&alle);
    {
        Rechenkopie kopie(vorlage.projekt);
        // Relies on the example having at least one chimney section.
        Leitung &l = kopie.projekt().schAbschnitte[0];
        l.Bauart = Leitung::bauartSchichten;
        l.istEinzelSchichten = true;
        l.istSystem = false;
        l.EinzelSchichten = schichten;
        l.WdW = -1.0;
        // Comes after the layers are assigned, so that the thickness belongs to them.
        l.MantelDicke = l.dickeEinzelschichten();
        // Emptied so that an older entry cannot pass for the reason of a failure in this run.
        kopie.projekt().fehlerListe.clear();
        const bool ok = kopie.berechnen(0);
        // A failed run is acceptable for odd materials; only one without an error entry is a
        // finding.
        if (!ok && kopie.projekt().fehlerListe.isEmpty())
            Fuzz::befund("Baustoffe: Lauf mit Schichtwand scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(kopie.projekt()))
            Fuzz::befund("Baustoffe: nicht endliches Ergebnis als Erfolg");
    }
    // The block above has already destroyed the calculation copy, so it never outlives the
    // catalogue it worked with.
    BaustoffKatalog::setzeInstanz(&vorlage.mitgeliefert);
    return 0;
}
