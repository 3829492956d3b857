/*
 * Reads the catalogue of wall types from an ini file and answers queries on it. laden cuts the
 * file text into pieces, the Bauart constructor turns each piece into an entry, and BauartKatalog
 * keeps them in file order. liste returns copies of the entries that suit a use, while bauart
 * returns a reference to one entry or to a shared empty one. A catalogue made with a constructor
 * is empty until laden is called; instanz does both.
 */
#include "datensaetze/bauart.h"

#include "kern/global.h"
#include "kern/schluessel.h"
#include "kern/textdatei.h"

#include <QObject>
#include <QStringList>

Bauart::Bauart()
    : Index(-2)
    , WDW(-1.0)
    , Wangendicke(0.0)
    , Rauhigkeit(-1)
    , VST(false)
    , SCH(false)
    , FU(false)
    , Ueberdruck(false)
    , Einsatzrohr(false)
    , Baustoff(false)
    , BaustoffIndex(0)
{
}

Bauart::Bauart(const QString &katalogStueck)
    : Bauart()
{
    using namespace Schluessel;
    // Die Zeile "</Bauart>" hat kein "=" und zaehlt nicht.
    const Tabelle w = katalogTabelle(katalogStueck);
    Bezeichnung = w.value(QStringLiteral("Bezeichnung"));
    if (w.contains(QStringLiteral("pixmap")))
        pixmap = w.value(QStringLiteral("pixmap"));
    // Replaces the -2 of the empty entry, so a lookup result with Index -2 tells the caller that
    // nothing was found.
    Index = ganzzahl(w, QStringLiteral("Index"));
    VST = flag(w, QStringLiteral("VST"));
    SCH = flag(w, QStringLiteral("SCH"));
    FU = flag(w, QStringLiteral("FU"));
    Ueberdruck = flag(w, QStringLiteral("Ueberdruck"));
    Rauhigkeit = ganzzahl(w, QStringLiteral("Rauhigkeit"));
    Wangendicke = zahl(w, QStringLiteral("Wangendicke"));
    // Ohne "WDW" gibt die Bauart keinen Waermedurchlasswiderstand vor.
    WDW = w.contains(QStringLiteral("WDW")) ? zahl(w, QStringLiteral("WDW")) : -1.0;
    if (w.contains(QStringLiteral("Baustoff"))) {
        Baustoff = flag(w, QStringLiteral("Baustoff"));
        BaustoffIndex = ganzzahl(w, QStringLiteral("BaustoffIndex"));
    }
    Einsatzrohr = flag(w, QStringLiteral("Einsatzrohr"));
}

BauartKatalog *BauartKatalog::instanz()
{
    // The static variable makes creation and loading happen once, on the first call. The result of
    // laden is not evaluated here: if the file is missing, the catalogue exists but is empty, and
    // lookups give the empty entry.
    static BauartKatalog *katalog = [] {
        auto *k = new BauartKatalog;
        k->laden();
        return k;
    }();
    return katalog;
}

BauartKatalog::BauartKatalog()
    : dateiPfad(katalogPfad(QStringLiteral("bauart.ini")))
{
}

BauartKatalog::BauartKatalog(const QString &pfad)
    : dateiPfad(pfad)
{
}

bool BauartKatalog::laden()
{
    QString text;
    if (!leseKatalogDatei(dateiPfad, &text))
        return false;

    // Der Text wird an jedem "<Bauart>" geschnitten; jedes nicht leere Stueck
    // ist ein Eintrag, auch Text vor dem ersten "<Bauart>". Ein schliessendes
    // "</Bauart>" wird nicht gesucht.
    const QStringList stuecke = text.split(QStringLiteral("<Bauart>"), Qt::SkipEmptyParts);
    // Entries are appended without clearing, so loading twice doubles them.
    for (const QString &stueck : stuecke)
        katalog.append(Bauart(stueck));
    return true;
}

QList<Bauart> BauartKatalog::liste(int verwendung) const
{
    return liste(verwendung, false);
}

QList<Bauart> BauartKatalog::liste(int verwendung, bool rohrImSchacht) const
{
    QList<Bauart> auswahl;
    for (const Bauart &b : katalog) {
        bool passt = false;
        switch (verwendung) {
        case 0: passt = b.VST; break;
        // A pipe with VST and Ueberdruck but without SCH shows up for chimneys only when
        // rohrImSchacht is true.
        case 1: passt = b.SCH || (rohrImSchacht && b.VST && b.Ueberdruck); break;
        case 2: passt = b.Einsatzrohr; break;
        default: return QList<Bauart>();
        }
        if (passt)
            auswahl.append(b);
    }
    return auswahl;
}

namespace {

const Bauart &leereBauart()
{
    // Static, because the lookups return a reference that must outlive the call.
    static const Bauart leer;
    return leer;
}

} // namespace

const Bauart &BauartKatalog::bauart(int index) const
{
    for (const Bauart &b : katalog) {
        if (b.Index == index)
            return b;
    }
    return leereBauart();
}

const Bauart &BauartKatalog::bauart(const QString &bezeichnung) const
{
    for (const Bauart &b : katalog) {
        if (b.Bezeichnung == bezeichnung)
            return b;
    }
    return leereBauart();
}
