#include "kern/wertebereiche.h"

#include <QLocale>

namespace {

// Grenzen: das Eingabefeld der Seite, wo es eines gibt, sonst was physikalisch
// moeglich ist. Einheiten wie in der Projektdatei.
constexpr Wertebereich bereichsTabelle[] = {
    // Umgebung
    {wb::GeoHoehe, "Umgebung", "GeoHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Standorts über NN"),
     -100.0, 4000.0, "m", wb::keinMerker},
    // Normvorgaben
    // Feuerstaette: Abgaswerte der Waermeerzeugung
    {wb::FstDp, "Feuerst", "Dp", QT_TRANSLATE_NOOP("Wertebereich", "Förderdruck der Feuerstätte"),
     -5000.0, 5000.0, "Pa", wb::keinMerker},
    {wb::FstDpu, "Feuerst", "Dpu", QT_TRANSLATE_NOOP("Wertebereich", "Überdruck am Abgasstutzen"),
     -5000.0, 5000.0, "Pa", wb::keinMerker},
    // Druecke des Aufstellraums
    {wb::NormPBLvb, "Norm", "PBLvb", QT_TRANSLATE_NOOP("Wertebereich", "Unterdruck im Verbrennungsluftverbund"),
     0.0, 5000.0, "Pa", wb::keinMerker},
    {wb::NormPBHzr, "Norm", "PBHzr", QT_TRANSLATE_NOOP("Wertebereich", "Unterdruck im Heizraum"),
     0.0, 5000.0, "Pa", wb::keinMerker},
    // Leitungen (Verbindungsstueck, Schornstein, Einsatzrohr)
    {wb::LeitungLaenge, "SCH#", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge"),
     0.0, 1000.0, "m", wb::keinMerker},
    // Nebenluftvorrichtung, Rauchsauger, Luft-Abgas-System
    // Ofen: Feuerraum, Zuege, Herd, Backofen, Warmluftofen, offener Kamin
};

constexpr bool reihenfolgeStimmt()
{
    for (std::size_t i = 0; i < sizeof(bereichsTabelle) / sizeof(bereichsTabelle[0]); ++i)
        if (bereichsTabelle[i].id != static_cast<int>(i))
            return false;
    return sizeof(bereichsTabelle) / sizeof(bereichsTabelle[0]) == static_cast<std::size_t>(wb::Anzahl);
}
static_assert(reihenfolgeStimmt(), "Zeilen der Wertebereiche in der Reihenfolge der Konstanten");

QString wertebereichEinheit(const char *einheit)
{
    return *einheit ? QLatin1Char(' ') + QString::fromUtf8(einheit) : QString();
}

} // namespace

QString Wertebereich::feldName() const
{
    return QCoreApplication::translate("Wertebereich", name);
}

QString Wertebereich::meldung(double wert) const
{
    const QString e = wertebereichEinheit(einheit);
    return QCoreApplication::translate("Wertebereich", "%1: %2%3 liegt außerhalb des möglichen Bereichs (%4 bis %5%3).")
        .arg(feldName(), wb::zahl(wert), e, wb::zahl(min), wb::zahl(max));
}

namespace wb {

const Wertebereich &bereich(Id id)
{
    return bereichsTabelle[id];
}

const Wertebereich *alle(std::size_t *anzahl)
{
    if (anzahl)
        *anzahl = sizeof(bereichsTabelle) / sizeof(bereichsTabelle[0]);
    return bereichsTabelle;
}

bool pruefen(Id id, double wert, QString &fehlerText)
{
    const Wertebereich &b = bereich(id);
    if (b.gueltig(wert))
        return true;
    fehlerText += b.meldung(wert) + QLatin1Char('\n');
    return false;
}

QString zahl(double x)
{
    if (std::isnan(x))
        return QCoreApplication::translate("Wertebereich", "keine Zahl");
    if (std::isinf(x))
        return x > 0 ? QCoreApplication::translate("Wertebereich", "unendlich")
                     : QCoreApplication::translate("Wertebereich", "minus unendlich");
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(x, 'g', 6);
}

} // namespace wb
