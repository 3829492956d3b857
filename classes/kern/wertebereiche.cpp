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
    // Feuerraum nach TR OL: gepruefte Werte nur, wo der Anwender sie eingibt
    {wb::GoQN, "Grundofen", "QN", QT_TRANSLATE_NOOP("Wertebereich", "Geplante Wärmeleistung"),
     0.5, 50.0, "kW", wb::keinMerker},
    {wb::GoAktiveOberflaeche, "Grundofen", "AktiveOberflaeche", QT_TRANSLATE_NOOP("Wertebereich", "Aktive Oberfläche"),
     0.1, 20.0, "m²", wb::keinMerker},
    {wb::GoAbbrandzeit, "Grundofen", "Abbrandzeit", QT_TRANSLATE_NOOP("Wertebereich", "Abbrandzeit"),
     0.1, 10.0, "h", wb::keinMerker},
    {wb::GoLambda, "Grundofen", "Lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.0, 5.0, "", wb::keinMerker},
    {wb::GoBreite, "Grundofen", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumbreite"),
     1.0, 500.0, "cm", wb::keinMerker},
    {wb::GoTiefe, "Grundofen", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumtiefe"),
     1.0, 500.0, "cm", wb::keinMerker},
    {wb::GoHoehe, "Grundofen", "MittlereHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumhöhe"),
     1.0, 500.0, "cm", wb::keinMerker},
    // Feuerraum nach DIN EN 15544; Masse mit 0 sind zu berechnen
    {wb::G15QN, "Grundofen15544", "QN", QT_TRANSLATE_NOOP("Wertebereich", "Vereinbarte Nennwärmeleistung"),
     0.5, 50.0, "kW", wb::keinMerker},
    {wb::G15Speicherdauer, "Grundofen15544", "Speicherdauer", QT_TRANSLATE_NOOP("Wertebereich", "Vereinbarte Speicherdauer"),
     1.0, 24.0, "h", wb::keinMerker},
    {wb::G15Breite, "Grundofen15544", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Brennraumbreite"),
     1.0, 500.0, "cm", 0.0},
    {wb::G15Tiefe, "Grundofen15544", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Brennraumtiefe"),
     1.0, 500.0, "cm", 0.0},
    {wb::G15Hoehe, "Grundofen15544", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Brennraumhöhe"),
     1.0, 500.0, "cm", 0.0},
    // Offener Kamin: Masse der Oeffnung und Stutzen (die Tiefe zaehlt bei
    // einer einseitigen Oeffnung nicht)
    {wb::OkBreite, "OFKA", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Feuerraumöffnung"),
     0.01, 5.0, "m", wb::keinMerker},
    {wb::OkHoehe, "OFKA", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Feuerraumöffnung"),
     0.01, 5.0, "m", wb::keinMerker},
    {wb::OkTiefe, "OFKA", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe des Feuerraums"),
     0.0, 5.0, "m", wb::keinMerker},
    {wb::OkStutzenAbm1, "OFKA", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Stutzen Durchmesser/Lichte Weite 1"),
     0.01, 2.0, "m", wb::keinMerker},
    {wb::OkStutzenAbm2, "OFKA", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Stutzen Lichte Weite 2"),
     0.01, 2.0, "m", wb::keinMerker},
    // Backofen
    {wb::BoAbbrandzeit, "Backofen", "Abbrandzeit", QT_TRANSLATE_NOOP("Wertebereich", "Abbrandzeit für den Heizvorgang"),
     0.1, 3.0, "h", wb::keinMerker},
    {wb::BoBackraumTemp, "Backofen", "BackraumTemp", QT_TRANSLATE_NOOP("Wertebereich", "Mittlere Backraumtemperatur"),
     100.0, 400.0, "°C", wb::keinMerker},
    {wb::BoLambda, "Backofen", "Lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.2, 3.5, "", wb::keinMerker},
    {wb::BoBreite, "Backofen", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Backfläche"),
     0.01, 50.0, "m", wb::keinMerker},
    {wb::BoTiefe, "Backofen", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe der Backfläche"),
     0.01, 50.0, "m", wb::keinMerker},
    {wb::BoSpeichermasse, "Backofen", "Speichermasse", QT_TRANSLATE_NOOP("Wertebereich", "Gesamtspeichermasse"),
     1.0, 100000.0, "kg", wb::keinMerker},
    {wb::BoGewoelbeDicke, "Backofen", "GewoelbeDicke", QT_TRANSLATE_NOOP("Wertebereich", "Gewölbedicke"),
     1.0, 100.0, "cm", wb::keinMerker},
    {wb::BoBackFlaeche, "Backofen", "BackFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Gesamte Backfläche"),
     0.01, 50.0, "m²", wb::keinMerker},
    {wb::BoStutzenAbm1, "Backofen", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung"),
     0.01, 2.0, "m", wb::keinMerker},
    {wb::BoStutzenAbm2, "Backofen", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 der Abgasauslassöffnung"),
     0.01, 2.0, "m", wb::keinMerker},
    // Herd
    {wb::HeNennLeistung, "Herd", "NennLeistung", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung"),
     1.0, 100.0, "kW", wb::keinMerker},
    {wb::HeAlpha, "Herd", "alpha", QT_TRANSLATE_NOOP("Wertebereich", "Anlagentechnischer Faktor α"),
     0.1, 2.0, "", wb::keinMerker},
    {wb::HeLambda, "Herd", "lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.0, 5.0, "", wb::keinMerker},
    {wb::HeStutzenAbm1, "Herd", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung"),
     0.01, 2.0, "m", wb::keinMerker},
    {wb::HeStutzenAbm2, "Herd", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 der Abgasauslassöffnung"),
     0.01, 2.0, "m", wb::keinMerker},
    // Heizgasrohre des Warmluftofens (die wirksame Hoehe ist negativ, wo das Rohr faellt)
    {wb::HgrAbm1, "WKOHGR#", "HgrAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 des Heizgasrohrs"),
     0.01, 2.0, "m", wb::keinMerker},
    {wb::HgrAbm2, "WKOHGR#", "HgrAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 des Heizgasrohrs"),
     0.01, 2.0, "m", wb::keinMerker},
    {wb::HgrLaenge, "WKOHGR#", "HgrLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge des Heizgasrohrs"),
     0.01, 10.0, "m", wb::keinMerker},
    {wb::HgrHoehe, "WKOHGR#", "HgrHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe des Heizgasrohrs"),
     -10.0, 10.0, "m", wb::keinMerker},
    // Hoechste Nennwaermeleistung nach der Heizlast des Aufstellraums (0: nicht angegeben)
    {wb::LaiHeizlast, "BImsSchV", "heizlastDIN12831", QT_TRANSLATE_NOOP("Wertebereich", "Heizlast des Aufstellraumes"),
     0.1, 50.0, "kW", 0.0},
    // Temperaturen an der Anbauwand: 0 °C und Frost sind Temperaturen, kein fehlender Wert
    {wb::AbwTi, "AnbauWand", "T_i", QT_TRANSLATE_NOOP("Wertebereich", "Temperatur innen"),
     -60.0, 1500.0, "°C", wb::keinMerker},
    {wb::AbwTa, "AnbauWand", "T_a", QT_TRANSLATE_NOOP("Wertebereich", "Temperatur aussen"),
     -60.0, 1000.0, "°C", wb::keinMerker},
    // Raumtabelle der Heizkammer: Anteil eines Raums an der Warmluftleistung
    {wb::WkoProzentQL, "WKORaum", "ProzentQL", QT_TRANSLATE_NOOP("Wertebereich", "Anteil von QZUL"),
     0.0, 100.0, "%", wb::keinMerker},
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
