#include "bauart.h"

#include "global.h"
#include "textdatei.h"

#include <QMap>
#include <QObject>
#include <QStringList>

namespace {

// Zeilen "Schluessel=Wert" eines Katalogstuecks. Der Schluessel ist der Text
// vor dem ersten "=" (nicht getrimmt), der Wert der Rest ohne Leerraum an den
// Enden. Leere Zeilen, Zeilen ohne Schluessel und die Zeile "</Bauart>"
// zaehlen nicht; bei doppelten Schluesseln gilt die spaetere Zeile.
QMap<QString, QString> stueckWerte(const QString &stueck)
{
    QMap<QString, QString> werte;
    const QStringList zeilen = stueck.split(QLatin1Char('\n'));
    for (const QString &zeile : zeilen) {
        const int p = zeile.indexOf(QLatin1Char('='));
        if (p <= 0)
            continue;
        werte.insert(zeile.left(p), zeile.mid(p + 1).trimmed());
    }
    return werte;
}

// Ganzzahl; fehlt der Schluessel oder ist die Zahl kaputt: 0
int ganzzahl(const QMap<QString, QString> &werte, const QString &schluessel)
{
    bool ok = false;
    const int n = werte.value(schluessel).toInt(&ok, 10);
    return ok ? n : 0;
}

double zahl(const QMap<QString, QString> &werte, const QString &schluessel)
{
    bool ok = false;
    const double x = werte.value(schluessel).toDouble(&ok);
    return ok ? x : 0.0;
}

bool flag(const QMap<QString, QString> &werte, const QString &schluessel)
{
    return ganzzahl(werte, schluessel) != 0;
}

} // namespace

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
    const QMap<QString, QString> w = stueckWerte(katalogStueck);
    Bezeichnung = w.value(QStringLiteral("Bezeichnung"));
    if (w.contains(QStringLiteral("pixmap")))
        pixmap = w.value(QStringLiteral("pixmap"));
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
    static BauartKatalog *katalog = [] {
        auto *k = new BauartKatalog;
        k->laden();
        return k;
    }();
    return katalog;
}

BauartKatalog::BauartKatalog()
    : dateiPfad((global ? global->RIniDir : QString()) + QStringLiteral("/bauart.ini"))
{
}

BauartKatalog::BauartKatalog(const QString &pfad)
    : dateiPfad(pfad)
{
}

bool BauartKatalog::laden()
{
    bool ok = false;
    const QString text = leseTextDatei(dateiPfad, &ok);
    if (!ok) {
        if (global)
            global->meldeStartFehler(QObject::tr("Datei %1 wurde nicht gefunden\n").arg(dateiPfad));
        return false;
    }

    // Der Text wird an jedem "<Bauart>" geschnitten; jedes nicht leere Stueck
    // ist ein Eintrag, auch Text vor dem ersten "<Bauart>". Ein schliessendes
    // "</Bauart>" wird nicht gesucht.
    const QStringList stuecke = text.split(QStringLiteral("<Bauart>"), Qt::SkipEmptyParts);
    for (const QString &stueck : stuecke)
        katalog.append(Bauart(stueck));
    return true;
}

QList<Bauart> BauartKatalog::liste(int verwendung) const
{
    QList<Bauart> auswahl;
    for (const Bauart &b : katalog) {
        bool passt = false;
        switch (verwendung) {
        case 0: passt = b.VST; break;
        case 1: passt = b.SCH; break;
        case 2: passt = b.Einsatzrohr; break;
        default: return QList<Bauart>();
        }
        if (passt)
            auswahl.append(b);
    }
    return auswahl;
}

Bauart BauartKatalog::bauart(int index) const
{
    for (const Bauart &b : katalog) {
        if (b.Index == index)
            return b;
    }
    return Bauart();
}

Bauart BauartKatalog::bauart(const QString &bezeichnung) const
{
    for (const Bauart &b : katalog) {
        if (b.Bezeichnung == bezeichnung)
            return b;
    }
    return Bauart();
}
