#include "kern/wertebereiche.h"

#include <cmath>

#include <QLocale>

#include "kern/hilfsfunktione.h"

namespace {

// Grenzen: das Eingabefeld der Seite, wo es eines gibt, sonst was physikalisch
// moeglich ist. Einheiten wie in der Projektdatei.
constexpr Wertebereich bereichsTabelle[] = {
    // Umgebung
    {wb::GeoHoehe, "Umgebung", "GeoHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Standorts über NN"),
     -100.0, 4000.0, "m", wb::keinMerker},
    {wb::UmgTL, "Umgebung", "tL", QT_TRANSLATE_NOOP("Wertebereich", "Außenlufttemperatur (tL)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTL4PzMax, "Umgebung", "tL4PzMax", QT_TRANSLATE_NOOP("Wertebereich", "Außenlufttemperatur für den größten Zug"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgZulufttemperatur, "Umgebung", "Zulufttemperatur", QT_TRANSLATE_NOOP("Wertebereich", "Zulufttemperatur"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuoFeucht, "Umgebung", "tuo_feucht", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, feucht (tuo)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuoTrocken, "Umgebung", "tuo_trocken", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, trocken (tuo)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTub, "Umgebung", "tub", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur im Aufstellraum (tub)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuh, "Umgebung", "tuh", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in beheizten Bereichen (tuh)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuu, "Umgebung", "tuu", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen (tuu)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuoGleFeucht5P, "Umgebung", "tuo_gle_feucht5P", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, feucht, HKF über 5 m (tuo, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuoGleTrocken, "Umgebung", "tuo_gle_trocken", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, trocken oder HKF bis 5 m (tuo, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTubGle, "Umgebung", "tub_gle", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur im Aufstellraum (tub, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuhGle, "Umgebung", "tuh_gle", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in beheizten Bereichen (tuh, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTulGle5M, "Umgebung", "tul_gle_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur außerhalb des Gebäudes, HKF bis 5 m (tul, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuuGle5M, "Umgebung", "tuu_gle_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen, HKF bis 5 m (tuu, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuuGle5P, "Umgebung", "tuu_gle_5P", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen, HKF über 5 m (tuu, Gleichstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuoGegFeucht, "Umgebung", "tuo_geg_feucht", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, feucht (tuo, Gegenstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuoGegTrocken, "Umgebung", "tuo_geg_trocken", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, trocken (tuo, Gegenstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTubGeg, "Umgebung", "tub_geg", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur im Aufstellraum (tub, Gegenstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuhGeg, "Umgebung", "tuh_geg", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in beheizten Bereichen (tuh, Gegenstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTulGeg5M, "Umgebung", "tul_geg_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur außerhalb des Gebäudes, HKF bis 5 m (tul, Gegenstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    {wb::UmgTuuGeg5M, "Umgebung", "tuu_geg_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen, HKF bis 5 m (tuu, Gegenstrom)"),
     -30.0, 30.0, "°C", wb::keinMerker},
    // Normvorgaben
    {wb::NormSE, "Norm", "SE", QT_TRANSLATE_NOOP("Wertebereich", "Strömungstechnische Sicherheitszahl SE"),
     1.0, 2.0, "", wb::keinMerker},
    {wb::NormSEUeberdruck, "Norm", "SEUeberdruck", QT_TRANSLATE_NOOP("Wertebereich", "Strömungstechnische Sicherheitszahl SE bei Überdruck"),
     1.0, 2.0, "", wb::keinMerker},
    {wb::NormSH, "Norm", "SH", QT_TRANSLATE_NOOP("Wertebereich", "Korrekturfaktor für fehlende Temperaturbeharrung SH"),
     0.5, 1.0, "", wb::keinMerker},
    {wb::NormSEB, "Norm", "SEB", QT_TRANSLATE_NOOP("Wertebereich", "Sicherheitszahl für die Verbrennungsluftansaugung SEB"),
     1.0, 1.5, "", wb::keinMerker},
    {wb::NormSEZug, "Norm", "SEZug", QT_TRANSLATE_NOOP("Wertebereich", "Sicherheitszahl für den Förderdruck der Nachheizfläche"),
     1.0, 2.0, "", wb::keinMerker},
    {wb::NormMaxTempAnbau, "Norm", "maxTempAnbau", QT_TRANSLATE_NOOP("Wertebereich", "Höchste zulässige Temperatur der Anbauwand"),
     0.0, 150.0, "°C", wb::keinMerker},
    // Feuerstaette: Abgaswerte der Waermeerzeugung
    {wb::FstMab, "WE", "Mab-0", QT_TRANSLATE_NOOP("Wertebereich", "Abgasmassenstrom"),
     0.0, 50000.0, "g/s", wb::keinMerker},
    {wb::FstTab, "WE", "Tab-0", QT_TRANSLATE_NOOP("Wertebereich", "Abgastemperatur"),
     0.0, 1000.0, "°C", wb::keinMerker},
    {wb::FstDp, "WE", "Dp-0", QT_TRANSLATE_NOOP("Wertebereich", "Förderdruck der Feuerstätte"),
     -5000.0, 5000.0, "Pa", wb::keinMerker},
    {wb::FstDpu, "WE", "Dpu-0", QT_TRANSLATE_NOOP("Wertebereich", "Überdruck am Abgasstutzen"),
     -5000.0, 5000.0, "Pa", wb::keinMerker},
    {wb::FstStutzenAbm1, "WE", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser bzw. lichte Weite 1 des Abgasstutzens"),
     0.04, 2.0, "m", 0.0},
    {wb::FstStutzenAbm2, "WE", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 des Abgasstutzens"),
     0.04, 2.0, "m", 0.0},
    // Druecke des Aufstellraums
    {wb::NormPBLvb, "Norm", "PBLvb", QT_TRANSLATE_NOOP("Wertebereich", "Unterdruck im Verbrennungsluftverbund"),
     0.0, 5000.0, "Pa", wb::keinMerker},
    {wb::NormPBHzr, "Norm", "PBHzr", QT_TRANSLATE_NOOP("Wertebereich", "Unterdruck im Heizraum"),
     0.0, 5000.0, "Pa", wb::keinMerker},
    // Leitungen (Verbindungsstueck, Schornstein, Einsatzrohr); Anteile in m
    // bis zur groessten gestreckten Laenge, in % (AnteileProzent) bis 100
    {wb::VSSeite1, "VS#", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des Querschnitts"),
     0.0, 2.0, "m", wb::keinMerker, "Projekt:VSGleichStutzen=0"},
    {wb::VSSeite2, "VS#", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des Querschnitts"),
     0.0, 2.0, "m", wb::keinMerker, "Projekt:VSGleichStutzen=0"},
    {wb::VSLaenge, "VS#", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge"),
     0.0, 30.0, "m", wb::keinMerker},
    {wb::VSHoehe, "VS#", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe"),
     -10.0, 30.0, "m", wb::keinMerker},
    {wb::VSMantelDicke, "VS#", "MantelDicke", QT_TRANSLATE_NOOP("Wertebereich", "Manteldicke"),
     0.0, 1.0, "m", wb::keinMerker},
    {wb::VSWdW, "VS#", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand der Wand"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::VSWRauhigkeit, "VS#", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Systems"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    {wb::VSAnteileFrei, "VS#", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien"),
     0.0, 30.0, "m", wb::keinMerker},
    {wb::VSAnteileKalt, "VS#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 30.0, "m", wb::keinMerker},
    {wb::VSAnteileWarm, "VS#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 30.0, "m", wb::keinMerker},
    {wb::SchSeite1, "SCH#", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des Querschnitts"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::SchSeite2, "SCH#", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des Querschnitts"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::SchLaenge, "SCH#", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge"),
     0.0, 200.0, "m", wb::keinMerker},
    {wb::SchHoehe, "SCH#", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe"),
     0.0, 200.0, "m", wb::keinMerker},
    {wb::SchMantelDicke, "SCH#", "MantelDicke", QT_TRANSLATE_NOOP("Wertebereich", "Manteldicke"),
     0.0, 1.0, "m", wb::keinMerker},
    {wb::SchWdW, "SCH#", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand der Wand"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::SchWRauhigkeit, "SCH#", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Systems"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    {wb::SchAnteileFrei, "SCH#", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien"),
     0.0, 200.0, "m", wb::keinMerker, "Schornstein:Lage=0"},
    {wb::SchAnteileKalt, "SCH#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 200.0, "m", wb::keinMerker, "Schornstein:Lage=0"},
    {wb::SchAnteileWarm, "SCH#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 200.0, "m", wb::keinMerker, "Schornstein:Lage=0"},
    {wb::AnteileFreiProzent, "SCH#", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1;Schornstein:Lage=0"},
    {wb::AnteileKaltProzent, "SCH#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1;Schornstein:Lage=0"},
    {wb::AnteileWarmProzent, "SCH#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1;Schornstein:Lage=0"},
    {wb::SchWinkel, "Schornstein", "Winkel", QT_TRANSLATE_NOOP("Wertebereich", "Winkel der Einführung"),
     0.0, 90.0, "°", wb::keinMerker, "Eintritt=40"},
    {wb::SchAntUeberTraufe, "Schornstein", "AntUeberTraufe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe über der Traufe"),
     0.0, 10.0, "m", wb::keinMerker, "Lage=1"},
    {wb::SchDaemmungLaenge, "Schornstein", "DaemmungLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge der Kopfdämmung"),
     0.0, 50.0, "m", wb::keinMerker, "DaemmungLaengeUser=1"},
    {wb::SchTur, "Schornstein", "tur", QT_TRANSLATE_NOOP("Wertebereich", "Lufttemperatur vor der Kopfdämmung"),
     -50.0, 50.0, "°C", wb::keinMerker, "turUser=1"},
    {wb::SchMZetaWert, "Schornstein", "MZetaWert", QT_TRANSLATE_NOOP("Wertebereich", "Widerstandsbeiwert der Mündung"),
     0.0, 100.0, "", wb::keinMerker, "MZetaIndex=1000"},
    {wb::ERLaengeUnter, "SchEinsatzrohr", "LaengeUnter", QT_TRANSLATE_NOOP("Wertebereich", "Länge des Einsatzrohrs unter dem Schacht"),
     0.0, 200.0, "m", wb::keinMerker},
    {wb::ERLaengeUeber, "SchEinsatzrohr", "LaengeUeber", QT_TRANSLATE_NOOP("Wertebereich", "Länge des Einsatzrohrs über dem Schacht"),
     0.0, 200.0, "m", wb::keinMerker},
    {wb::ERSeite1, "SCHER#", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des Einsatzrohrs"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::ERSeite2, "SCHER#", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des Einsatzrohrs"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::ERBauartDicke, "SCHER#", "BauartDicke", QT_TRANSLATE_NOOP("Wertebereich", "Wanddicke des Einsatzrohrs"),
     0.0, 100.0, "mm", wb::keinMerker},
    {wb::ERDaemmungDicke, "SCHER#", "DaemmungDicke", QT_TRANSLATE_NOOP("Wertebereich", "Dicke der Dämmung des Einsatzrohrs"),
     0.0, 100.0, "mm", wb::keinMerker},
    {wb::ERWdW, "SCHER#", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand des Einsatzrohrs"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::ERWRauhigkeit, "SCHER#", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Einsatzrohrs"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    // Nebenluftvorrichtung, Rauchsauger, Luft-Abgas-System
    {wb::NlvTNL, "NLV", "tNL", QT_TRANSLATE_NOOP("Wertebereich", "Temperatur der Nebenluft"),
     0.0, 30.0, "°C", wb::keinMerker},
    {wb::NlvRelFeuchte, "NLV", "relFeuchte", QT_TRANSLATE_NOOP("Wertebereich", "Relative Feuchte der Nebenluft"),
     0.0, 100.0, "%", wb::keinMerker},
    {wb::NlvA0min, "NLV", "a0min", QT_TRANSLATE_NOOP("Wertebereich", "Kleinster Einstelldruck der Nebenluftvorrichtung"),
     10.0, 50.0, "Pa", wb::keinMerker},
    {wb::LasSenkSeite1, "LASSenkrecht", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des senkrechten Zuluftschachts"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::LasSenkSeite2, "LASSenkrecht", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des senkrechten Zuluftschachts"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::LasSenkMantelDicke, "LASSenkrecht", "MantelDicke", QT_TRANSLATE_NOOP("Wertebereich", "Wangendicke des senkrechten Zuluftschachts"),
     0.0, 1.0, "m", wb::keinMerker},
    {wb::LasSenkWdW, "LASSenkrecht", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand des senkrechten Zuluftschachts"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::LasSenkSeite1InnenA, "LASSenkrecht", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 der Abgasleitung im senkrechten Zuluftschacht"),
     0.0, 2.0, "m", wb::keinMerker, "isFormChanged=1"},
    {wb::LasSenkSeite2InnenA, "LASSenkrecht", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 der Abgasleitung im senkrechten Zuluftschacht"),
     0.0, 2.0, "m", wb::keinMerker, "isFormChanged=1"},
    {wb::LasSenkZwischenLaenge, "LASSenkrecht", "ZwischenLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zwischen Abgaseintritt und Zuluftaustritt"),
     0.0, 10.0, "m", wb::keinMerker},
    {wb::LasWaagSeite1, "LASWaagerecht", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des waagerechten Zuluftschachts"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::LasWaagSeite2, "LASWaagerecht", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des waagerechten Zuluftschachts"),
     0.0, 2.0, "m", wb::keinMerker},
    {wb::LasWaagMantelDicke, "LASWaagerecht", "MantelDicke", QT_TRANSLATE_NOOP("Wertebereich", "Wangendicke des waagerechten Zuluftschachts"),
     0.0, 1.0, "m", wb::keinMerker},
    {wb::LasWaagWdW, "LASWaagerecht", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand des waagerechten Zuluftschachts"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::LasWaagSeite1InnenA, "LASWaagerecht", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 der Abgasleitung im waagerechten Zuluftschacht"),
     0.0, 2.0, "m", wb::keinMerker, "isFormChanged=1"},
    {wb::LasWaagSeite2InnenA, "LASWaagerecht", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 der Abgasleitung im waagerechten Zuluftschacht"),
     0.0, 2.0, "m", wb::keinMerker, "isFormChanged=1"},
    // Zuluftleitung
    {wb::ZLSeite1, "ZLAbschnitt", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker},
    {wb::ZLSeite2, "ZLAbschnitt", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker},
    {wb::ZLSeite1InnenA, "ZLAbschnitt", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 des Innenrohrs der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker, "Form=4"},
    {wb::ZLSeite2InnenA, "ZLAbschnitt", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 des Innenrohrs der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker, "Form=4"},
    {wb::ZLLaenge, "ZLAbschnitt", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge der Zuluftleitung"),
     0.0, 200.0, "m", wb::keinMerker},
    {wb::ZLHoehe, "ZLAbschnitt", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Fallhöhe der Zuluftleitung"),
     0.0, 200.0, "m", wb::keinMerker},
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
     0.05, 2.0, "m", wb::keinMerker},
    {wb::OkStutzenAbm2, "OFKA", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Stutzen Lichte Weite 2"),
     0.05, 2.0, "m", wb::keinMerker, "StutzenForm=2"},
    // Backofen
    {wb::BoAbbrandzeit, "Backofen", "Abbrandzeit", QT_TRANSLATE_NOOP("Wertebereich", "Abbrandzeit für den Heizvorgang"),
     0.1, 3.0, "h", wb::keinMerker},
    {wb::BoBackraumTemp, "Backofen", "BackraumTemp", QT_TRANSLATE_NOOP("Wertebereich", "Mittlere Backraumtemperatur"),
     100.0, 400.0, "°C", wb::keinMerker, "Art=1"},
    {wb::BoLambda, "Backofen", "Lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.2, 3.5, "", wb::keinMerker},
    {wb::BoBreite, "Backofen", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Backfläche"),
     0.01, 50.0, "m", wb::keinMerker},
    {wb::BoTiefe, "Backofen", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe der Backfläche"),
     0.01, 50.0, "m", wb::keinMerker},
    {wb::BoSpeichermasse, "Backofen", "Speichermasse", QT_TRANSLATE_NOOP("Wertebereich", "Gesamtspeichermasse"),
     1.0, 100000.0, "kg", wb::keinMerker, "FreieEingabe=1"},
    {wb::BoGewoelbeDicke, "Backofen", "GewoelbeDicke", QT_TRANSLATE_NOOP("Wertebereich", "Gewölbedicke"),
     1.0, 100.0, "cm", wb::keinMerker, "FreieEingabe=1"},
    {wb::BoBackFlaeche, "Backofen", "BackFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Gesamte Backfläche"),
     0.01, 50.0, "m²", wb::keinMerker, "FreieEingabe=1;Art=1"},
    {wb::BoStutzenAbm1, "Backofen", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::BoStutzenAbm2, "Backofen", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 der Abgasauslassöffnung"),
     0.05, 2.0, "m", wb::keinMerker, "StutzenForm=2"},
    // Hoehen des Backraums, aus denen sich die Speichermasse ergibt (die
    // Grenzen der Felder der Backofenseite)
    {wb::BoSeitenwandHoehe, "Backofen", "SeitenwandHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Seitenwand"),
     0.0, 2.0, "m", wb::keinMerker, "FreieEingabe=0"},
    {wb::BoGewoelbeHoehe, "Backofen", "GewoelbeHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Gewölbehöhe"),
     0.0, 50.0, "m", wb::keinMerker, "FreieEingabe=0"},
    // Herd
    {wb::HeNennLeistung, "Herd", "NennLeistung", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung"),
     1.0, 100.0, "kW", wb::keinMerker},
    {wb::HeAlpha, "Herd", "alpha", QT_TRANSLATE_NOOP("Wertebereich", "Anlagentechnischer Faktor α"),
     0.1, 2.0, "", wb::keinMerker},
    {wb::HeLambda, "Herd", "lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.0, 5.0, "", wb::keinMerker},
    {wb::HeStutzenAbm1, "Herd", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::HeStutzenAbm2, "Herd", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 der Abgasauslassöffnung"),
     0.05, 2.0, "m", wb::keinMerker, "StutzenForm=2"},
    // Flaechen und Wasser des Herdes, aus denen sich die Nennwaermeleistung
    // und die Raumheizleistung ergeben (die Grenzen der Felder der Herdseite)
    {wb::HeFlaechePlatteDirekt, "Herd", "FlaechePlatteDirekt", QT_TRANSLATE_NOOP("Wertebereich", "Direkt befeuerte Kochplatte"),
     0.0, 5.0, "m²", wb::keinMerker},
    {wb::HeFlaechePlatteIndirekt, "Herd", "FlaechePlatteIndirekt", QT_TRANSLATE_NOOP("Wertebereich", "Indirekt befeuerte Kochplatte"),
     0.0, 5.0, "m²", wb::keinMerker},
    {wb::HeFlaecheFRSeite, "Herd", "FlaecheFRSeite", QT_TRANSLATE_NOOP("Wertebereich", "Seitenflächen im Bereich Feuerraum"),
     0.0, 50.0, "m²", wb::keinMerker},
    {wb::HeFlaecheZuegeSeite, "Herd", "FlaecheZuegeSeite", QT_TRANSLATE_NOOP("Wertebereich", "Seitenflächen im Bereich Züge"),
     0.0, 50.0, "m²", wb::keinMerker},
    {wb::HeFlaecheFronten, "Herd", "FlaecheFronten", QT_TRANSLATE_NOOP("Wertebereich", "Metallische Fronten"),
     0.0, 50.0, "m²", wb::keinMerker},
    {wb::HeFlaecheBackfach, "Herd", "FlaecheBackfach", QT_TRANSLATE_NOOP("Wertebereich", "Brat-/Backfach"),
     0.0, 50.0, "m²", wb::keinMerker},
    {wb::HeFlaecheSonst, "Herd", "FlaecheSonst", QT_TRANSLATE_NOOP("Wertebereich", "weitere aktive Oberflächen"),
     0.0, 4.0, "m²", wb::keinMerker},
    {wb::HeInhaltWasserschiff, "Herd", "InhaltWasserschiff", QT_TRANSLATE_NOOP("Wertebereich", "Wasserschiff-Inhalt"),
     0.0, 100.0, "Liter", wb::keinMerker, "KesselHerd=0"},
    {wb::HeWasserLeistung, "Herd", "WasserLeistung", QT_TRANSLATE_NOOP("Wertebereich", "Leistung Wassertauscher"),
     0.0, 20.0, "kW", wb::keinMerker, "KesselHerd=0"},
    {wb::HeInhaltKessel, "Herd", "InhaltKessel", QT_TRANSLATE_NOOP("Wertebereich", "Kessel-Inhalt"),
     0.0, 10000.0, "Liter", wb::keinMerker, "KesselHerd=1"},
    {wb::HeFlaecheKessel, "Herd", "FlaecheKessel", QT_TRANSLATE_NOOP("Wertebereich", "feuerberührte Oberfläche des Kessels"),
     0.0, 10.0, "m²", wb::keinMerker, "KesselHerd=1"},
    // Heizgasrohre des Warmluftofens (die wirksame Hoehe ist negativ, wo das Rohr faellt)
    {wb::HgrAbm1, "WKOHGR#", "HgrAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 des Heizgasrohrs"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::HgrAbm2, "WKOHGR#", "HgrAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 des Heizgasrohrs"),
     0.05, 2.0, "m", wb::keinMerker, "HgrForm=2"},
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
    {wb::AbwTa, "AnbauWand", "T_a", QT_TRANSLATE_NOOP("Wertebereich", "Temperatur außen"),
     -60.0, 1000.0, "°C", wb::keinMerker},
    // Raumtabelle der Heizkammer: Anteil eines Raums an der Warmluftleistung
    {wb::WkoProzentQL, "WKORaum", "ProzentQL", QT_TRANSLATE_NOOP("Wertebereich", "Anteil von QZUL"),
     0.0, 100.0, "%", wb::keinMerker},
    // Zuege der Nachheizflaeche: die Zahlen einer Zeile der Zugtabelle. Die
    // Grenzen sind die der Tabellenfelder und der Zeichnung (Laenge 0,05 bis
    // 20 m); eine Laenge 0 fehlt. Wirksame Hoehe und Umlenkungen zaehlen nur,
    // wo der Anwender sie eingibt (Kennung 1), sonst rechnet das Programm sie.
    {wb::ZugLaenge, "SimpleZug", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge des Zuges"),
     0.01, 20.0, "m", 0.0},
    {wb::ZugAbm1, "SimpleZug", "Abm1", QT_TRANSLATE_NOOP("Wertebereich", "Breite des Zugquerschnitts (b)"),
     5.0, 150.0, "cm", wb::keinMerker},
    {wb::ZugAbm2, "SimpleZug", "Abm2", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Zugquerschnitts (h)"),
     5.0, 150.0, "cm", wb::keinMerker, "Form=2"},
    {wb::ZugHoehe, "SimpleZug", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe des Zuges"),
     -20.0, 20.0, "m", wb::keinMerker},
    {wb::ZugUmlenkungen, "SimpleZug", "Umlenkungen", QT_TRANSLATE_NOOP("Wertebereich", "Umlenkungen des Zuges"),
     0.0, 5000.0, "°", wb::keinMerker},
    {wb::ZugProzentKachel, "SimpleZug", "ProzentKachel", QT_TRANSLATE_NOOP("Wertebereich", "Anteil der Kachelwand"),
     0.0, 100.0, "%", wb::keinMerker},
    {wb::ZugProzentRueck, "SimpleZug", "ProzentRueck",
     QT_TRANSLATE_NOOP("Wertebereich", "Anteil der Anbauwand bzw. Heizkammer"), 0.0, 100.0, "%", wb::keinMerker},
    {wb::ZugUmdrehung, "DetailZug", "Umdrehung", QT_TRANSLATE_NOOP("Wertebereich", "Zusätzlicher Winkel des Zuges"),
     -45.0, 45.0, "°", wb::keinMerker},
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
    // Ohne Exponent, solange jemand die Zahl tippen koennte: sechs
    // gueltige Stellen, aber jede Stelle vor dem Komma; ab fuenf Stellen vor
    // dem Komma in Dreiergruppen mit geschuetztem Leerzeichen ("2 147 483 648").
    const double betrag = std::fabs(x);
    if (betrag >= 1e15)
        return QLocale(QLocale::German, QLocale::Germany).toString(x, 'g', 6);
    int nachkomma = 0;
    if (betrag > 0.0) {
        const int vorKomma = int(std::floor(std::log10(betrag))) + 1;
        nachkomma = qBound(0, 6 - vorKomma, 15);
    }
    QString s = QString::number(betrag, 'f', nachkomma);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    int punkt = s.indexOf(QLatin1Char('.'));
    if (punkt < 0)
        punkt = s.size();
    if (punkt > 4)
        for (int i = punkt - 3; i > 0; i -= 3)
            s.insert(i, QChar(QChar::Nbsp));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    const bool null = s.count(QLatin1Char('0')) + s.count(QLatin1Char(',')) == s.size();
    return x < 0.0 && !null ? QLatin1Char('-') + s : s;
}

} // namespace wb
