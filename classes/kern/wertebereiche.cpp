/*
 * Holds the table of permitted ranges for the values of a project file and judges the file's texts
 * by it. wb::pruefen takes one row by its constant; dateiPruefen splits a whole text into sections
 * with DateiBild, finds the row that applies through the index built on first use, and returns
 * findings. dateiwerteMerken and doppelteMerken record file texts that reading and writing would
 * lose, dateiwerteEinsetzen puts them back into newly written text. A changed key, section name or
 * condition in a table therefore affects checking and saving alike.
 */
#include "kern/wertebereiche.h"

#include <cmath>

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <bitset>
#include <charconv>
#include <vector>

#include "kern/dateistruktur.h"
#include "kern/hilfsfunktione.h"
#include "kern/schluessel.h"
#include "datensaetze/anbauwanddaten.h"
#include "datensaetze/luftverbund.h"
#include "datensaetze/widerstand.h"

namespace {

// Grenzen: das Eingabefeld der Seite, wo es eines gibt, sonst was physikalisch
// moeglich ist. Einheiten wie in der Projektdatei.
constexpr Wertebereich bereichsTabelle[] = {
    // Umgebung
    // Temperaturen -50 bis 50 °C: Norm-Aussentemperaturen unter -30 °C gibt
    // es (Hochlagen, Nachbarlaender), ein Heizraum hat 35 °C und mehr
    {wb::GeoHoehe, "Umgebung", "GeoHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Standorts über NN"),
     -100.0, 4000.0, "m", wb::keinMerker},
    {wb::UmgTL, "Umgebung", "tL", QT_TRANSLATE_NOOP("Wertebereich", "Außenlufttemperatur (tL)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTL4PzMax, "Umgebung", "tL4PzMax", QT_TRANSLATE_NOOP("Wertebereich", "Außenlufttemperatur für den größten Zug"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgZulufttemperatur, "Umgebung", "Zulufttemperatur", QT_TRANSLATE_NOOP("Wertebereich", "Zulufttemperatur"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuoFeucht, "Umgebung", "tuo_feucht", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, feucht (tuo)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuoTrocken, "Umgebung", "tuo_trocken", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, trocken (tuo)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTub, "Umgebung", "tub", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur im Aufstellraum (tub)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuh, "Umgebung", "tuh", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in beheizten Bereichen (tuh)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuu, "Umgebung", "tuu", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen (tuu)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuoGleFeucht5P, "Umgebung", "tuo_gle_feucht5P", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, feucht, HKF über 5 m (tuo, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuoGleTrocken, "Umgebung", "tuo_gle_trocken", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, trocken oder HKF bis 5 m (tuo, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTubGle, "Umgebung", "tub_gle", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur im Aufstellraum (tub, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuhGle, "Umgebung", "tuh_gle", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in beheizten Bereichen (tuh, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTulGle5M, "Umgebung", "tul_gle_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur außerhalb des Gebäudes, HKF bis 5 m (tul, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuuGle5M, "Umgebung", "tuu_gle_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen, HKF bis 5 m (tuu, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuuGle5P, "Umgebung", "tuu_gle_5P", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen, HKF über 5 m (tuu, Gleichstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuoGegFeucht, "Umgebung", "tuo_geg_feucht", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, feucht (tuo, Gegenstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuoGegTrocken, "Umgebung", "tuo_geg_trocken", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur an der Mündung, trocken (tuo, Gegenstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTubGeg, "Umgebung", "tub_geg", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur im Aufstellraum (tub, Gegenstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuhGeg, "Umgebung", "tuh_geg", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in beheizten Bereichen (tuh, Gegenstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTulGeg5M, "Umgebung", "tul_geg_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur außerhalb des Gebäudes, HKF bis 5 m (tul, Gegenstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
    {wb::UmgTuuGeg5M, "Umgebung", "tuu_geg_5M", QT_TRANSLATE_NOOP("Wertebereich", "Umgebungslufttemperatur in nicht beheizten Bereichen, HKF bis 5 m (tuu, Gegenstrom)"),
     -50.0, 50.0, "°C", wb::keinMerker},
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
    // 0 heisst "fehlt"; kleiner als 0,1 g/s ist der Abgasstrom keiner Feuerstaette
    {wb::FstMab, "WE", "Mab-0", QT_TRANSLATE_NOOP("Wertebereich", "Abgasmassenstrom"),
     0.1, 50000.0, "g/s", 0.0},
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
     0.0, 100.0, "Pa", wb::keinMerker},
    {wb::NormPBHzr, "Norm", "PBHzr", QT_TRANSLATE_NOOP("Wertebereich", "Unterdruck im Heizraum"),
     0.0, 100.0, "Pa", wb::keinMerker},
    // Leitungen (Verbindungsstueck, Schornstein, Einsatzrohr); Anteile in m
    // bis zur groessten gestreckten Laenge, in % (AnteileProzent) bis 100
    {wb::VSSeite1, "VS#", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des Querschnitts"),
     0.0, 2.0, "m", wb::keinMerker, "Projekt:VSGleichStutzen=0|Nr!=0|Projekt:AuswahlWE=0,1,6"},
    {wb::VSSeite2, "VS#", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des Querschnitts"),
     0.0, 2.0, "m", wb::keinMerker, "Projekt:VSGleichStutzen=0|Nr!=0|Projekt:AuswahlWE=0,1,6"},
    // Verbindungsstueck bis 100 m (lange Leitungen mit Rauchsauger in Hallen
    // und Werkstaetten); die wirksame Hoehe ist nie groesser als die Laenge
    {wb::VSLaenge, "VS#", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge"),
     0.0, 100.0, "m", wb::keinMerker},
    {wb::VSHoehe, "VS#", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe"),
     -100.0, 100.0, "m", wb::keinMerker},
    {wb::VSMantelDicke, "VS#", "MantelDicke", QT_TRANSLATE_NOOP("Wertebereich", "Manteldicke"),
     0.0, 1.0, "m", wb::keinMerker},
    {wb::VSWdW, "VS#", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand der Wand"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::VSWRauhigkeit, "VS#", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Systems"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    {wb::VSAnteileFrei, "VS#", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien"),
     0.0, 100.0, "m", wb::keinMerker, "AnteileProzent=0"},
    {wb::VSAnteileKalt, "VS#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 100.0, "m", wb::keinMerker, "AnteileProzent=0"},
    {wb::VSAnteileWarm, "VS#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 100.0, "m", wb::keinMerker, "AnteileProzent=0"},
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
     0.0, 200.0, "m", wb::keinMerker, "AnteileProzent=0;Schornstein:Lage=0"},
    {wb::SchAnteileKalt, "SCH#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 200.0, "m", wb::keinMerker, "AnteileProzent=0;Schornstein:Lage=0"},
    {wb::SchAnteileWarm, "SCH#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 200.0, "m", wb::keinMerker, "AnteileProzent=0;Schornstein:Lage=0"},
    {wb::AnteileFreiProzent, "SCH#", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1;Schornstein:Lage=0"},
    {wb::AnteileKaltProzent, "SCH#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1;Schornstein:Lage=0"},
    {wb::AnteileWarmProzent, "SCH#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1;Schornstein:Lage=0"},
    {wb::SchWinkel, "Schornstein", "Winkel", QT_TRANSLATE_NOOP("Wertebereich", "Winkel der Einführung"),
     0.0, 90.0, "°", wb::keinMerker, "Eintritt=40"},
    // Ueber der Traufe hoechstens die ganze Hoehe des Schornsteins
    {wb::SchAntUeberTraufe, "Schornstein", "AntUeberTraufe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe über der Traufe"),
     0.0, 200.0, "m", wb::keinMerker, "Lage=1"},
    {wb::SchDaemmungLaenge, "Schornstein", "DaemmungLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge der Kopfdämmung"),
     0.0, 50.0, "m", wb::keinMerker, "DaemmungLaengeUser=1"},
    {wb::SchTur, "Schornstein", "tur", QT_TRANSLATE_NOOP("Wertebereich", "Lufttemperatur vor der Kopfdämmung"),
     -50.0, 50.0, "°C", wb::keinMerker, "turUser=1"},
    {wb::SchMZetaWert, "Schornstein", "MZetaWert", QT_TRANSLATE_NOOP("Wertebereich", "Widerstandsbeiwert der Mündung"),
     0.0, 100.0, "", wb::keinMerker},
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
     0.0, 100.0, "mm", wb::keinMerker, "DaemmungGestopft=0"},
    {wb::ERWdW, "SCHER#", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand des Einsatzrohrs"),
     0.0, 10.0, "m²K/W", -1.0, "istSystem=1"},
    {wb::ERWRauhigkeit, "SCHER#", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Einsatzrohrs"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    // Nebenluftvorrichtung, Rauchsauger, Luft-Abgas-System
    // Die Nebenluft hat die Temperatur des Raums, in dem die Vorrichtung
    // sitzt (auch ein unbeheizter Keller); kleinster Einstelldruck wie das
    // Feld der Seite (Nebenluftvorrichtungen werden ab 10 Pa eingestellt)
    {wb::NlvTNL, "NLV", "tNL", QT_TRANSLATE_NOOP("Wertebereich", "Temperatur der Nebenluft"),
     -50.0, 50.0, "°C", wb::keinMerker},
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
    {wb::ZLSeite1, "ZLAbschnitt*", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker},
    {wb::ZLSeite2, "ZLAbschnitt*", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker},
    {wb::ZLSeite1InnenA, "ZLAbschnitt*", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 des Innenrohrs der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker, "Form=4"},
    {wb::ZLSeite2InnenA, "ZLAbschnitt*", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 des Innenrohrs der Zuluftleitung"),
     0.0, 4.0, "m", wb::keinMerker, "Form=4"},
    {wb::ZLLaenge, "ZLAbschnitt*", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge der Zuluftleitung"),
     0.0, 200.0, "m", wb::keinMerker},
    {wb::ZLHoehe, "ZLAbschnitt*", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Fallhöhe der Zuluftleitung"),
     0.0, 200.0, "m", wb::keinMerker},
    // Ofen: Feuerraum, Zuege, Herd, Backofen, Warmluftofen, offener Kamin
    // (die Heizgaszuege, Abschnitt <Nachheizflaeche>, haben ihren eigenen
    // Block "Zuege"; hier keine ihrer Zeilen)
    // Feuerraum nach TR OL: gepruefte Werte nur, wo der Anwender sie eingibt
    {wb::GoQN, "Grundofen", "QN", QT_TRANSLATE_NOOP("Wertebereich", "Geplante Wärmeleistung"),
     0.5, 50.0, "kW", wb::keinMerker, "fest=1"},
    // Die aktive Oberflaeche rechnet das Programm aus der Leistung: QN durch
    // 0,9 bis 0,125 kW/m² (Bauart schwer, Luftspalt 50 cm), bei 50 kW also
    // bis 400 m²
    {wb::GoAktiveOberflaeche, "Grundofen", "AktiveOberflaeche", QT_TRANSLATE_NOOP("Wertebereich", "Aktive Oberfläche"),
     0.1, 400.0, "m²", wb::keinMerker, "fest=1"},
    {wb::GoAbbrandzeit, "Grundofen", "Abbrandzeit", QT_TRANSLATE_NOOP("Wertebereich", "Abbrandzeit"),
     0.1, 10.0, "h", wb::keinMerker, "fest=1;Aufteilung=0|fest=1;Projekt:TROLVersion=0"},
    {wb::GoLambda, "Grundofen", "Lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.0, 5.0, "", wb::keinMerker, "fest=1"},
    {wb::GoBreite, "Grundofen", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumbreite"),
     1.0, 500.0, "cm", wb::keinMerker, "fest=1"},
    {wb::GoTiefe, "Grundofen", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumtiefe"),
     1.0, 500.0, "cm", wb::keinMerker, "fest=1"},
    {wb::GoHoehe, "Grundofen", "MittlereHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumhöhe"),
     1.0, 500.0, "cm", wb::keinMerker, "fest=1;Gewoelbe=0"},
    // Feuerraum nach DIN EN 15544; Masse mit 0 sind zu berechnen
    {wb::G15QN, "Grundofen15544", "QN", QT_TRANSLATE_NOOP("Wertebereich", "Vereinbarte Nennwärmeleistung"),
     0.5, 50.0, "kW", wb::keinMerker},
    {wb::G15Speicherdauer, "Grundofen15544", "Speicherdauer", QT_TRANSLATE_NOOP("Wertebereich", "Vereinbarte Speicherdauer"),
     1.0, 24.0, "h", wb::keinMerker},
    {wb::G15Breite, "Grundofen15544", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Brennraumbreite"),
     1.0, 500.0, "cm", 0.0, "fest=1"},
    {wb::G15Tiefe, "Grundofen15544", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Brennraumtiefe"),
     1.0, 500.0, "cm", 0.0, "fest=1"},
    {wb::G15Hoehe, "Grundofen15544", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Brennraumhöhe"),
     1.0, 500.0, "cm", 0.0, "fest=1"},
    // Offener Kamin: Masse der Oeffnung und Stutzen (die Tiefe zaehlt bei
    // einer einseitigen Oeffnung nicht)
    {wb::OkBreite, "OFKA", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Feuerraumöffnung"),
     0.01, 5.0, "m", wb::keinMerker, "rechneFlaeche=1"},
    {wb::OkHoehe, "OFKA", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Feuerraumöffnung"),
     0.01, 5.0, "m", wb::keinMerker, "rechneFlaeche=1"},
    {wb::OkTiefe, "OFKA", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe des Feuerraums"),
     0.0, 5.0, "m", wb::keinMerker, "rechneFlaeche=1"},
    {wb::OkStutzenAbm1, "OFKA", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Stutzen Durchmesser/Lichte Weite 1"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::OkStutzenAbm2, "OFKA", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Stutzen Lichte Weite 2"),
     0.05, 2.0, "m", 0.0, "StutzenForm=2,3|Projekt:VSGleichStutzen=1"},
    // Backofen
    // Aufheizen eines grossen Holzbackofens bis 6 h, Pizzaofen bis 500 °C
    {wb::BoAbbrandzeit, "Backofen", "Abbrandzeit", QT_TRANSLATE_NOOP("Wertebereich", "Abbrandzeit für den Heizvorgang"),
     0.1, 6.0, "h", wb::keinMerker, "Art=0"},
    {wb::BoBackraumTemp, "Backofen", "BackraumTemp", QT_TRANSLATE_NOOP("Wertebereich", "Mittlere Backraumtemperatur"),
     100.0, 500.0, "°C", wb::keinMerker},
    {wb::BoLambda, "Backofen", "Lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.2, 3.5, "", wb::keinMerker},
    // Backflaeche und Gewoelbe eines gemauerten Backofens: bis 6 m breit und
    // tief, Gewoelbe bis 2 m hoch
    {wb::BoBreite, "Backofen", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Backfläche"),
     0.01, 6.0, "m", wb::keinMerker, "FreieEingabe=0"},
    {wb::BoTiefe, "Backofen", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe der Backfläche"),
     0.01, 6.0, "m", wb::keinMerker, "FreieEingabe=0"},
    {wb::BoSpeichermasse, "Backofen", "Speichermasse", QT_TRANSLATE_NOOP("Wertebereich", "Gesamtspeichermasse"),
     1.0, 100000.0, "kg", wb::keinMerker, "FreieEingabe=1"},
    {wb::BoGewoelbeDicke, "Backofen", "GewoelbeDicke", QT_TRANSLATE_NOOP("Wertebereich", "Gewölbedicke"),
     1.0, 100.0, "cm", wb::keinMerker, "FreieEingabe=1"},
    {wb::BoBackFlaeche, "Backofen", "BackFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Gesamte Backfläche"),
     0.01, 50.0, "m²", wb::keinMerker, "FreieEingabe=1;Art=1"},
    {wb::BoStutzenAbm1, "Backofen", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::BoStutzenAbm2, "Backofen", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 der Abgasauslassöffnung"),
     0.05, 2.0, "m", 0.0, "StutzenForm=2,3|Projekt:VSGleichStutzen=1"},
    // Hoehen des Backraums, aus denen sich die Speichermasse ergibt (die
    // Grenzen der Felder der Backofenseite)
    {wb::BoSeitenwandHoehe, "Backofen", "SeitenwandHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Seitenwand"),
     0.0, 2.0, "m", wb::keinMerker, "FreieEingabe=0"},
    {wb::BoGewoelbeHoehe, "Backofen", "GewoelbeHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Gewölbehöhe"),
     0.0, 2.0, "m", wb::keinMerker, "FreieEingabe=0"},
    // Herd
    // Ohne Kennung rechnet das Programm die Leistung vor jeder Rechnung aus
    // den Flaechen neu; geurteilt wird dann ueber die gerechnete (der
    // Datensatz des Herds), nicht ueber die zuletzt gespeicherte
    {wb::HeNennLeistung, "Herd", "NennLeistung", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung"),
     1.0, 100.0, "kW", wb::keinMerker, "fest=1"},
    {wb::HeAlpha, "Herd", "alpha", QT_TRANSLATE_NOOP("Wertebereich", "Anlagentechnischer Faktor α"),
     0.1, 2.0, "", wb::keinMerker, "fest=1"},
    {wb::HeLambda, "Herd", "lambda", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschusszahl"),
     1.0, 5.0, "", wb::keinMerker},
    {wb::HeStutzenAbm1, "Herd", "StutzenAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 der Abgasauslassöffnung"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::HeStutzenAbm2, "Herd", "StutzenAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 der Abgasauslassöffnung"),
     0.05, 2.0, "m", 0.0, "StutzenForm=2,3|Projekt:VSGleichStutzen=1"},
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
    // Wassertauscher eines Zentralheizungsherds bis 50 kW
    {wb::HeWasserLeistung, "Herd", "WasserLeistung", QT_TRANSLATE_NOOP("Wertebereich", "Leistung Wassertauscher"),
     0.0, 50.0, "kW", wb::keinMerker, "KesselHerd=0"},
    {wb::HeInhaltKessel, "Herd", "InhaltKessel", QT_TRANSLATE_NOOP("Wertebereich", "Kessel-Inhalt"),
     0.0, 10000.0, "Liter", wb::keinMerker, "KesselHerd=1"},
    {wb::HeFlaecheKessel, "Herd", "FlaecheKessel", QT_TRANSLATE_NOOP("Wertebereich", "feuerberührte Oberfläche des Kessels"),
     0.0, 10.0, "m²", wb::keinMerker, "KesselHerd=1"},
    // Heizgasrohre des Warmluftofens (die wirksame Hoehe ist negativ, wo das Rohr faellt)
    {wb::HgrAbm1, "WKOHGR#", "HgrAbm1", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser/Lichte Weite 1 des Heizgasrohrs"),
     0.05, 2.0, "m", wb::keinMerker},
    {wb::HgrAbm2, "WKOHGR#", "HgrAbm2", QT_TRANSLATE_NOOP("Wertebereich", "Lichte Weite 2 des Heizgasrohrs"),
     0.05, 2.0, "m", wb::keinMerker, "HgrForm=2,3"},
    {wb::HgrLaenge, "WKOHGR#", "HgrLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge des Heizgasrohrs"),
     0.01, 10.0, "m", wb::keinMerker},
    {wb::HgrHoehe, "WKOHGR#", "HgrHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe des Heizgasrohrs"),
     -10.0, 10.0, "m", wb::keinMerker},
    // Hoechste Nennwaermeleistung nach der Heizlast des Aufstellraums (0: nicht angegeben)
    {wb::LaiHeizlast, "BImsSchV", "heizlastDIN12831", QT_TRANSLATE_NOOP("Wertebereich", "Heizlast des Aufstellraumes"),
     0.1, 1000.0, "kW", 0.0},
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

    // Die Zeilen ohne Konstante: Zahlen der Datei, die kein Eingabefeld mit
    // eigener Pruefung haben (Kennungen 0/1, Auswahlen, Anzahlen, Werte der
    // Formulare und Dialoge). Nur die Pruefung der Datei urteilt mit ihnen.
    // Projektkopf: Art der Feuerstaette, Zahl der Abschnitte, Kennungen
    {wb::NurDatei, "Projekt", "AuswahlWE", QT_TRANSLATE_NOOP("Wertebereich", "Art der Feuerstätte"),
     0.0, 6.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "anzVSAbsch", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Abschnitte des Verbindungsstücks"),
     0.0, 5.0, "", wb::keinMerker, "", Wertebereich::Ganz, "<VS#>"},
    {wb::NurDatei, "Projekt", "anzSchAbsch", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Abschnitte des Schornsteins"),
     1.0, 5.0, "", wb::keinMerker, "", Wertebereich::Ganz, "<SCH#>"},
    {wb::NurDatei, "Projekt", "vorhandenNLV", QT_TRANSLATE_NOOP("Wertebereich", "Ort der Nebenluftvorrichtung"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "vorhandenHosen", QT_TRANSLATE_NOOP("Wertebereich", "Hosenstück"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // 10°, 30°, 45°, 60° oder 90° (die Auswahl der Seite des Verbindungsstuecks)
    {wb::NurDatei, "Projekt", "HosenWinkelIndex", QT_TRANSLATE_NOOP("Wertebereich", "Winkel des Hosenstücks"),
     0.0, 4.0, "", wb::keinMerker, "vorhandenHosen=1", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "vorhandenStromSich", QT_TRANSLATE_NOOP("Wertebereich", "Strömungssicherung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "vorhandenRS", QT_TRANSLATE_NOOP("Wertebereich", "Rauchsauger"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "VSGleichStutzen", QT_TRANSLATE_NOOP("Wertebereich", "Verbindungsstück wie Abgasstutzen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "StandortGleichWohnsitz", QT_TRANSLATE_NOOP("Wertebereich", "Standort gleich Wohnsitz"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Projekt", "TROLVersion", QT_TRANSLATE_NOOP("Wertebereich", "Fassung der TROL"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Grenzen der Optimierung (0: aus dem Querschnitt der Anlage)
    {wb::NurDatei, "Projekt", "optAbmMin", QT_TRANSLATE_NOOP("Wertebereich", "Kleinster Querschnitt der Optimierung"),
     0.01, 2.0, "m", 0.0, ""},
    {wb::NurDatei, "Projekt", "optAbmMax", QT_TRANSLATE_NOOP("Wertebereich", "Größter Querschnitt der Optimierung"),
     0.01, 2.0, "m", 0.0, ""},
    {wb::NurDatei, "Projekt", "optHoeheMin", QT_TRANSLATE_NOOP("Wertebereich", "Kleinste Höhe der Optimierung"),
     0.1, 1000.0, "m", 0.0, ""},
    {wb::NurDatei, "Projekt", "optHoeheMax", QT_TRANSLATE_NOOP("Wertebereich", "Größte Höhe der Optimierung"),
     0.1, 1000.0, "m", 0.0, ""},
    {wb::NurDatei, "Umgebung", "LuftKategorie", QT_TRANSLATE_NOOP("Wertebereich", "Verbrennungsluft aus Verbund oder Heizraum"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Beiwerte der Berechnungsvorgaben, die die Seite zeigt
    {wb::NurDatei, "Norm", "SEUeberwacht", QT_TRANSLATE_NOOP("Wertebereich", "Sicherheitszahl SE bei überwachtem Unterdruck"),
     1.0, 2.0, "", wb::keinMerker, ""},
    {wb::NurDatei, "Norm", "SEMaxUnterdruck", QT_TRANSLATE_NOOP("Wertebereich", "Sicherheitszahl SE für den größten Unterdruck"),
     1.0, 2.0, "", wb::keinMerker, ""},
    {wb::NurDatei, "Norm", "Option25", QT_TRANSLATE_NOOP("Wertebereich", "Mittlere Umgebungstemperatur nach Abschnitt 5.7.1.3"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Norm", "Option2012", QT_TRANSLATE_NOOP("Wertebereich", "Rechnung nach DIN EN 13384-1:2012"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Waermeerzeuger aus der Datenbank, je Betriebsfall; geschrieben nur, was nicht 0 ist
    {wb::NurDatei, "WE", "QN-#", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung"),
     0.1, 500000.0, "kW", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "QF-#", QT_TRANSLATE_NOOP("Wertebereich", "Feuerungswärmeleistung"),
     0.1, 500000.0, "kW", 0.0, "BW=#"},
    // Kein Abgas hat nahe 0 % CO2 (offener Betrieb schreibt 1 %); 0 heisst
    // "fehlt" und meldet die Feuerstaette selbst
    {wb::NurDatei, "WE", "CO2-#", QT_TRANSLATE_NOOP("Wertebereich", "CO2-Gehalt"),
     0.5, 20.6, "%", 0.0, "BW=#"},
    {wb::NurDatei, "WE", "O2-#", QT_TRANSLATE_NOOP("Wertebereich", "O2-Gehalt"),
     0.0, 21.0, "%", wb::keinMerker, "BW=#"},
    // Wirkungsgrad auf den Heizwert: Brennwertgeraete bis 130 % (wie der
    // Datensatz der Feuerstaette); 0 ist nicht angegeben
    {wb::NurDatei, "WE", "Eta-#", QT_TRANSLATE_NOOP("Wertebereich", "Wirkungsgrad"),
     1.0, 130.0, "%", 0.0, "BW=#"},
    // 0 heisst "fehlt"; kleiner als 0,1 g/s ist der Abgasstrom keiner Feuerstaette
    {wb::NurDatei, "WE", "Mab-#", QT_TRANSLATE_NOOP("Wertebereich", "Abgasmassenstrom"),
     0.1, 50000.0, "g/s", 0.0, "BW=#"},
    {wb::NurDatei, "WE", "Tab-#", QT_TRANSLATE_NOOP("Wertebereich", "Abgastemperatur"),
     0.0, 1000.0, "°C", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "Dp-#", QT_TRANSLATE_NOOP("Wertebereich", "Förderdruck der Feuerstätte"),
     -5000.0, 5000.0, "Pa", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "Dpu-#", QT_TRANSLATE_NOOP("Wertebereich", "Überdruck am Abgasstutzen"),
     -5000.0, 5000.0, "Pa", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "Dpmax-#", QT_TRANSLATE_NOOP("Wertebereich", "Größter Förderdruck"),
     -5000.0, 5000.0, "Pa", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "QHE-#", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeleistung des Heizeinsatzes"),
     0.0, 500000.0, "kW", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "QW-#", QT_TRANSLATE_NOOP("Wertebereich", "Wasserseitige Wärmeleistung"),
     0.0, 500000.0, "kW", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "QFR-#", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeleistung des Feuerraums"),
     0.0, 500000.0, "kW", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "VLuft-#", QT_TRANSLATE_NOOP("Wertebereich", "Verbrennungsluftvolumenstrom"),
     0.0, 100000.0, "m³/h", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "Beta-#", QT_TRANSLATE_NOOP("Wertebereich", "Luftüberschuss am Stutzen (Beta)"),
     0.0, 10.0, "", wb::keinMerker, "BW=#"},
    {wb::NurDatei, "WE", "Brst", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff der Feuerstätte"),
     0.0, 16.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "OptKat", QT_TRANSLATE_NOOP("Wertebereich", "Kategorie der Optimierung"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "StutzenForm", QT_TRANSLATE_NOOP("Wertebereich", "Form des Abgasstutzens"),
     0.0, 6.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "BW", QT_TRANSLATE_NOOP("Wertebereich", "Betriebsweise"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "BildId", QT_TRANSLATE_NOOP("Wertebereich", "Bild der Feuerstätte"),
     0.0, 2147483647.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "Afr", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumöffnung"),
     0.0, 100.0, "m²", wb::keinMerker, ""},
    // Masse der Feuerstaette: nur das Raummodell des Warmluftofens rechnet
    // mit Breite und Tiefe (grosse Kessel bis einige Meter)
    {wb::NurDatei, "WE", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Feuerstätte"),
     0.0, 20.0, "m", wb::keinMerker, "Projekt:AuswahlWE=0"},
    {wb::NurDatei, "WE", "Tiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe der Feuerstätte"),
     0.0, 20.0, "m", wb::keinMerker, "Projekt:AuswahlWE=0"},
    {wb::NurDatei, "WE", "SchBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Sichtscheibe"),
     0.0, 5.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "SchHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Sichtscheibe"),
     0.0, 5.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Feuerstätte"),
     0.0, 30.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "ZuGitter", QT_TRANSLATE_NOOP("Wertebereich", "Zuluftgitter"),
     0.0, 100000.0, "cm²", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "UlGitterVLB", QT_TRANSLATE_NOOP("Wertebereich", "Umluftgitter (Verbrennungsluft)"),
     0.0, 100000.0, "cm²", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "UlGitterAUL", QT_TRANSLATE_NOOP("Wertebereich", "Umluftgitter (Außenluft)"),
     0.0, 100000.0, "cm²", wb::keinMerker, ""},
    // Abstaende in mm (die Datenbank, die Seite zeigt sie in cm)
    {wb::NurDatei, "WE", "AbstandHK", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zur Heizkammer"),
     0.0, 10000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "AbstandSTB", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zu brennbaren Stoffen"),
     0.0, 10000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "VLuftDH", QT_TRANSLATE_NOOP("Wertebereich", "Durchmesser des Verbrennungsluftstutzens"),
     0.0, 2.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WE", "FlagR", QT_TRANSLATE_NOOP("Wertebereich", "Regensburger Kennzeichen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "FlagM", QT_TRANSLATE_NOOP("Wertebereich", "Münchner Kennzeichen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "Flag15A", QT_TRANSLATE_NOOP("Wertebereich", "Prüfung nach Art. 15a B-VG"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "DinPlus", QT_TRANSLATE_NOOP("Wertebereich", "DIN-Plus"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "BImSchV", QT_TRANSLATE_NOOP("Wertebereich", "Stufe der 1. BImSchV"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "FlagCH", QT_TRANSLATE_NOOP("Wertebereich", "Schweizer Zulassung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "geschlossen", QT_TRANSLATE_NOOP("Wertebereich", "Betrieb geschlossen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "offen", QT_TRANSLATE_NOOP("Wertebereich", "Betrieb offen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "teillast", QT_TRANSLATE_NOOP("Wertebereich", "Teillastbetrieb"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "ueberdruck", QT_TRANSLATE_NOOP("Wertebereich", "Überdruckbetrieb"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "wlo", QT_TRANSLATE_NOOP("Wertebereich", "Warmluftofen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "zwlschkh", QT_TRANSLATE_NOOP("Wertebereich", "Zwischenschale zur Heizkammer"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "wlo2g", QT_TRANSLATE_NOOP("Wertebereich", "Warmluftofen über zwei Geschosse"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "hypokauste", QT_TRANSLATE_NOOP("Wertebereich", "Hypokauste"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "keinkz", QT_TRANSLATE_NOOP("Wertebereich", "Ohne keramische Züge"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "DinPlus1", QT_TRANSLATE_NOOP("Wertebereich", "DIN-Plus (neu)"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "BlaueEngel", QT_TRANSLATE_NOOP("Wertebereich", "Blauer Engel"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "EwgBW", QT_TRANSLATE_NOOP("Wertebereich", "EWG-Betriebsweise"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "FlagAachen", QT_TRANSLATE_NOOP("Wertebereich", "Aachener Kennzeichen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "FlagDysseldorf", QT_TRANSLATE_NOOP("Wertebereich", "Düsseldorfer Kennzeichen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "CEZeichen", QT_TRANSLATE_NOOP("Wertebereich", "CE-Zeichen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "RaumLuftUnabhengig", QT_TRANSLATE_NOOP("Wertebereich", "Raumluftunabhängig"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "Mehrfachbeleg", QT_TRANSLATE_NOOP("Wertebereich", "Mehrfachbelegung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "Zentralheizung", QT_TRANSLATE_NOOP("Wertebereich", "Zentralheizung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WE", "Mirva", QT_TRANSLATE_NOOP("Wertebereich", "Mirva"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Leitungen: Bauart, Form, Kanalwerkstoff, Kennungen
    {wb::NurDatei, "VS#", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Bauart des Verbindungsstücks"),
     0.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des Verbindungsstücks"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Kanalwerkstoff des Verbindungsstücks"),
     0.0, 10.0, "", wb::keinMerker, "istSystem=0", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "Uebergang", QT_TRANSLATE_NOOP("Wertebereich", "Übergang am Eintritt des Verbindungsstücks"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände des Verbindungsstücks"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    {wb::NurDatei, "VS#", "AnteileProzent", QT_TRANSLATE_NOOP("Wertebereich", "Anteile in Prozent des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "istEinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Wand aus Einzelschichten des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "istSystem", QT_TRANSLATE_NOOP("Wertebereich", "System aus der Datenbank des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "isFormChanged", QT_TRANSLATE_NOOP("Wertebereich", "Form des Innenrohrs eingegeben des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "isRauigkeitChanged", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Innenrohrs eingegeben des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "istInnenSystem", QT_TRANSLATE_NOOP("Wertebereich", "Innenrohr aus der Datenbank des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "istWdWZungeGleichSchacht", QT_TRANSLATE_NOOP("Wertebereich", "Zunge wie Außenwand des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "istSystemInLuftSchacht", QT_TRANSLATE_NOOP("Wertebereich", "System mit Luftschacht des Verbindungsstücks"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "FormInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Form des Innenrohrs des Verbindungsstücks"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 des Innenrohrs des Verbindungsstücks"),
     0.0, 2.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VS#", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 des Innenrohrs des Verbindungsstücks"),
     0.0, 2.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VS#", "RauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Kanalwerkstoff des Innenrohrs des Verbindungsstücks"),
     0.0, 10.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VS#", "WRauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Innenrohrs des Verbindungsstücks"),
     0.0, 1.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VS#", "ZwischenLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Abstand Abgaseintritt - Zuluftaustritt des Verbindungsstücks"),
     0.0, 10.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VS#", "EinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Wand des Verbindungsstücks"),
     0.1, 2000.0, "mm", wb::keinMerker, "istEinzelSchichten=1", Wertebereich::Schichten},
    {wb::NurDatei, "SCH#", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Bauart des Schornsteins"),
     0.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des Schornsteins"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Kanalwerkstoff des Schornsteins"),
     0.0, 10.0, "", wb::keinMerker, "istSystem=0", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "Uebergang", QT_TRANSLATE_NOOP("Wertebereich", "Übergang am Eintritt des Schornsteins"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände des Schornsteins"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    {wb::NurDatei, "SCH#", "AnteileProzent", QT_TRANSLATE_NOOP("Wertebereich", "Anteile in Prozent des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "istEinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Wand aus Einzelschichten des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "istSystem", QT_TRANSLATE_NOOP("Wertebereich", "System aus der Datenbank des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "isFormChanged", QT_TRANSLATE_NOOP("Wertebereich", "Form des Innenrohrs eingegeben des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "isRauigkeitChanged", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Innenrohrs eingegeben des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "istInnenSystem", QT_TRANSLATE_NOOP("Wertebereich", "Innenrohr aus der Datenbank des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "istWdWZungeGleichSchacht", QT_TRANSLATE_NOOP("Wertebereich", "Zunge wie Außenwand des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "istSystemInLuftSchacht", QT_TRANSLATE_NOOP("Wertebereich", "System mit Luftschacht des Schornsteins"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "FormInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Form des Innenrohrs des Schornsteins"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 des Innenrohrs des Schornsteins"),
     0.0, 2.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "SCH#", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 des Innenrohrs des Schornsteins"),
     0.0, 2.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "SCH#", "RauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Kanalwerkstoff des Innenrohrs des Schornsteins"),
     0.0, 10.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCH#", "WRauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Innenrohrs des Schornsteins"),
     0.0, 1.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "SCH#", "ZwischenLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Abstand Abgaseintritt - Zuluftaustritt des Schornsteins"),
     0.0, 10.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "SCH#", "EinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Wand des Schornsteins"),
     0.1, 2000.0, "mm", wb::keinMerker, "istEinzelSchichten=1", Wertebereich::Schichten},
    // Anteile des Verbindungsstuecks in %
    {wb::NurDatei, "VS#", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1"},
    {wb::NurDatei, "VS#", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1"},
    {wb::NurDatei, "VS#", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen"),
     0.0, 100.0, "%", wb::keinMerker, "AnteileProzent=1"},
    // Schornstein: Einfuehrung, Lage, Bauart, Muendung
    {wb::NurDatei, "Schornstein", "Eintritt", QT_TRANSLATE_NOOP("Wertebereich", "Art der Einführung"),
     0.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "FUWahl", QT_TRANSLATE_NOOP("Wertebereich", "Betrieb feucht"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Lage", QT_TRANSLATE_NOOP("Wertebereich", "Lage des Schornsteins"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Bauart des Schornsteins"),
     0.0, 5.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Hinterlueftung", QT_TRANSLATE_NOOP("Wertebereich", "Hinterlüftung"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Kontakt", QT_TRANSLATE_NOOP("Wertebereich", "Seiten am Gebäude"),
     0.0, 2.0, "", wb::keinMerker, "Lage=1", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Verkleidung", QT_TRANSLATE_NOOP("Wertebereich", "Verkleidung im Freien"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "DaemmungArt", QT_TRANSLATE_NOOP("Wertebereich", "Art der Kopfdämmung"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Daemmschichten", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Kopfdämmung"),
     0.1, 2000.0, "mm", wb::keinMerker, "DaemmungArt!=0", Wertebereich::Schichten},
    {wb::NurDatei, "Schornstein", "DaemmungLaengeUser", QT_TRANSLATE_NOOP("Wertebereich", "Länge der Kopfdämmung eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "turUser", QT_TRANSLATE_NOOP("Wertebereich", "Lufttemperatur vor der Kopfdämmung eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MLage1", QT_TRANSLATE_NOOP("Wertebereich", "Höhe über First unter 0,4 m"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MLage2", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zum Dach unter 2,3 m"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MLage3", QT_TRANSLATE_NOOP("Wertebereich", "Dachneigung über 40°"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MLage4", QT_TRANSLATE_NOOP("Wertebereich", "Dachneigung über 25°"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MLage5", QT_TRANSLATE_NOOP("Wertebereich", "Mündung und Verbrennungsluft auf verschiedenen Seiten"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MLage6", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zur Firstspitze über 1 m"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "istWinddruck1", QT_TRANSLATE_NOOP("Wertebereich", "Winddruck durch die Lage der Mündung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MUmgebung1", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zum Nachbargebäude unter 15 m"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MUmgebung2", QT_TRANSLATE_NOOP("Wertebereich", "Winkel über 30°"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MUmgebung3", QT_TRANSLATE_NOOP("Wertebereich", "Höhenwinkel über 10°"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "istWinddruck2", QT_TRANSLATE_NOOP("Wertebereich", "Winddruck durch die Umgebung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Aufsatz", QT_TRANSLATE_NOOP("Wertebereich", "Aufsatz ohne Winddruck"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "Region", QT_TRANSLATE_NOOP("Wertebereich", "Region (Küste oder Binnenland)"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "MZetaIndex", QT_TRANSLATE_NOOP("Wertebereich", "Widerstand der Mündung"),
     -1.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "EintrittLuftIndex", QT_TRANSLATE_NOOP("Wertebereich", "Zulufteintritt des Luft-Abgas-Systems"),
     0.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schornstein", "EintrittLuftGitter", QT_TRANSLATE_NOOP("Wertebereich", "Gitter am Zulufteintritt"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Einsatzrohr
    {wb::NurDatei, "SchEinsatzrohr", "alleGleich", QT_TRANSLATE_NOOP("Wertebereich", "Ein Einsatzrohr für alle Abschnitte"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SchEinsatzrohr", "DaemmungUnter", QT_TRANSLATE_NOOP("Wertebereich", "Dämmung des Einsatzrohrs unter dem Schacht"),
     0.1, 2000.0, "mm", wb::keinMerker, "", Wertebereich::Schichten},
    {wb::NurDatei, "SchEinsatzrohr", "DaemmungUeber", QT_TRANSLATE_NOOP("Wertebereich", "Dämmung des Einsatzrohrs über dem Schacht"),
     0.1, 2000.0, "mm", wb::keinMerker, "", Wertebereich::Schichten},
    {wb::NurDatei, "SCHER#", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des Einsatzrohrs"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCHER#", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff des Einsatzrohrs"),
     0.0, 10.0, "", wb::keinMerker, "istSystem=0", Wertebereich::Ganz},
    {wb::NurDatei, "SCHER#", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Baustoff des Einsatzrohrs"),
     -1.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCHER#", "Daemmung", QT_TRANSLATE_NOOP("Wertebereich", "Baustoff der Dämmung des Einsatzrohrs"),
     -1.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCHER#", "istSystem", QT_TRANSLATE_NOOP("Wertebereich", "Einsatzrohr aus der Datenbank"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCHER#", "nichtSanieren", QT_TRANSLATE_NOOP("Wertebereich", "Abschnitt ohne Einsatzrohr"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SCHER#", "DaemmungGestopft", QT_TRANSLATE_NOOP("Wertebereich", "Dämmung im Spalt"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Nebenluftvorrichtung
    {wb::NurDatei, "NLV", "Vorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Nebenluftvorrichtung vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "NLV", "Gruppe", QT_TRANSLATE_NOOP("Wertebereich", "Gruppe der Nebenluftvorrichtung"),
     0.0, 5.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "NLV", "GruppeSetzen", QT_TRANSLATE_NOOP("Wertebereich", "Gruppe nach Empfehlung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "NLV", "Pos", QT_TRANSLATE_NOOP("Wertebereich", "Einbauort der Nebenluftvorrichtung"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "NLV", "Unterhalb", QT_TRANSLATE_NOOP("Wertebereich", "Unterhalb des Abgaseintritts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Luft-Abgas-System
    {wb::NurDatei, "LASSenkrecht", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Bauart des senkrechten Zuluftschachts"),
     0.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des senkrechten Zuluftschachts"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge des senkrechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASSenkrecht", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe des senkrechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASSenkrecht", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Kanalwerkstoff des senkrechten Zuluftschachts"),
     0.0, 10.0, "", wb::keinMerker, "istSystem=0", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des senkrechten Zuluftschachts"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    {wb::NurDatei, "LASSenkrecht", "Uebergang", QT_TRANSLATE_NOOP("Wertebereich", "Übergang am Eintritt des senkrechten Zuluftschachts"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien des senkrechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASSenkrecht", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen des senkrechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASSenkrecht", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen des senkrechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASSenkrecht", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände des senkrechten Zuluftschachts"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    {wb::NurDatei, "LASSenkrecht", "FormInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Form der Abgasleitung des senkrechten Zuluftschachts"),
     0.0, 4.0, "", wb::keinMerker, "isFormChanged=1", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "RauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff der Abgasleitung des senkrechten Zuluftschachts"),
     0.0, 10.0, "", wb::keinMerker, "isRauigkeitChanged=1", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "WRauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit der Abgasleitung des senkrechten Zuluftschachts"),
     0.0, 1.0, "m", wb::keinMerker, "isRauigkeitChanged=1"},
    {wb::NurDatei, "LASSenkrecht", "AnteileProzent", QT_TRANSLATE_NOOP("Wertebereich", "Anteile in Prozent des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "istEinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Wand aus Einzelschichten des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "istSystem", QT_TRANSLATE_NOOP("Wertebereich", "System aus der Datenbank des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "isFormChanged", QT_TRANSLATE_NOOP("Wertebereich", "Form der Abgasleitung eingegeben des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "isRauigkeitChanged", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit der Abgasleitung eingegeben des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "istInnenSystem", QT_TRANSLATE_NOOP("Wertebereich", "Abgasleitung aus der Datenbank des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "istWdWZungeGleichSchacht", QT_TRANSLATE_NOOP("Wertebereich", "Zunge wie Außenwand des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "istSystemInLuftSchacht", QT_TRANSLATE_NOOP("Wertebereich", "System mit Luftschacht des senkrechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASSenkrecht", "EinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Wand des senkrechten Zuluftschachts"),
     0.1, 2000.0, "mm", wb::keinMerker, "istEinzelSchichten=1", Wertebereich::Schichten},
    {wb::NurDatei, "LASWaagerecht", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Bauart des waagerechten Zuluftschachts"),
     0.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des waagerechten Zuluftschachts"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge des waagerechten Zuluftschachts"),
     0.0, 100.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASWaagerecht", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Wirksame Höhe des waagerechten Zuluftschachts"),
     -100.0, 100.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASWaagerecht", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Kanalwerkstoff des waagerechten Zuluftschachts"),
     0.0, 10.0, "", wb::keinMerker, "istSystem=0", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "WRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des waagerechten Zuluftschachts"),
     0.0, 1.0, "m", wb::keinMerker, "istSystem=1"},
    {wb::NurDatei, "LASWaagerecht", "Uebergang", QT_TRANSLATE_NOOP("Wertebereich", "Übergang am Eintritt des waagerechten Zuluftschachts"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "AnteileFrei", QT_TRANSLATE_NOOP("Wertebereich", "Anteil im Freien des waagerechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASWaagerecht", "AnteileKalt", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in unbeheizten Räumen des waagerechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASWaagerecht", "AnteileWarm", QT_TRANSLATE_NOOP("Wertebereich", "Anteil in beheizten Räumen des waagerechten Zuluftschachts"),
     0.0, 200.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "LASWaagerecht", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände des waagerechten Zuluftschachts"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    {wb::NurDatei, "LASWaagerecht", "FormInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Form der Abgasleitung des waagerechten Zuluftschachts"),
     0.0, 4.0, "", wb::keinMerker, "isFormChanged=1", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "RauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff der Abgasleitung des waagerechten Zuluftschachts"),
     0.0, 10.0, "", wb::keinMerker, "isRauigkeitChanged=1", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "WRauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit der Abgasleitung des waagerechten Zuluftschachts"),
     0.0, 1.0, "m", wb::keinMerker, "isRauigkeitChanged=1"},
    {wb::NurDatei, "LASWaagerecht", "AnteileProzent", QT_TRANSLATE_NOOP("Wertebereich", "Anteile in Prozent des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "istEinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Wand aus Einzelschichten des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "istSystem", QT_TRANSLATE_NOOP("Wertebereich", "System aus der Datenbank des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "isFormChanged", QT_TRANSLATE_NOOP("Wertebereich", "Form der Abgasleitung eingegeben des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "isRauigkeitChanged", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit der Abgasleitung eingegeben des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "istInnenSystem", QT_TRANSLATE_NOOP("Wertebereich", "Abgasleitung aus der Datenbank des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "istWdWZungeGleichSchacht", QT_TRANSLATE_NOOP("Wertebereich", "Zunge wie Außenwand des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "istSystemInLuftSchacht", QT_TRANSLATE_NOOP("Wertebereich", "System mit Luftschacht des waagerechten Zuluftschachts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "LASWaagerecht", "EinzelSchichten", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Wand des waagerechten Zuluftschachts"),
     0.1, 2000.0, "mm", wb::keinMerker, "istEinzelSchichten=1", Wertebereich::Schichten},
    {wb::NurDatei, "LASWaagerecht", "ZwischenLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Abstand Abgaseintritt - Zuluftaustritt des waagerechten Zuluftschachts"),
     0.0, 10.0, "m", wb::keinMerker, ""},
    // Zuluftleitung
    {wb::NurDatei, "ZLGlobal", "Vorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Zuluftleitung vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZLGlobal", "Art", QT_TRANSLATE_NOOP("Wertebereich", "Art der Zuluftleitung"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZLGlobal", "AnzahlAbschnitte", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Abschnitte der Zuluftleitung"),
     2.0, 5.0, "", wb::keinMerker, "Art=1", Wertebereich::Ganz, "<ZLAbschnitt#>"},
    {wb::NurDatei, "ZLGlobal", "AnzahlKanaele", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der parallelen Kanäle der Zuluftleitung"),
     1.0, 100.0, "", wb::keinMerker, "Art=2", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform der Zuluftleitung"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "FormAussenI", QT_TRANSLATE_NOOP("Wertebereich", "Form des Außenrohrs der Zuluftleitung"),
     0.0, 3.0, "", wb::keinMerker, "Form=4", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "FormInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Form des Innenrohrs der Zuluftleitung"),
     0.0, 3.0, "", wb::keinMerker, "Form=4", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff der Zuluftleitung"),
     0.0, 10.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "RauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff des Innenrohrs der Zuluftleitung"),
     0.0, 10.0, "", wb::keinMerker, "Form=4", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "AnzahlKanaele", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Kanäle der Zuluftleitung"),
     1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZLAbschnitt*", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände der Zuluftleitung"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    // Verbrennungsluftverbund
    {wb::NurDatei, "Luftverbund", "bfstBedarfEdited", QT_TRANSLATE_NOOP("Wertebereich", "Luftbedarf der Feuerstätte eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Luftverbund", "bfstBedarf", QT_TRANSLATE_NOOP("Wertebereich", "Eingegebener Luftbedarf der Feuerstätte"),
     0.0, 100000.0, "m³/h", wb::keinMerker, "bfstBedarfEdited=1"},
    {wb::NurDatei, "Luftverbund", "BauweiseNeu", QT_TRANSLATE_NOOP("Wertebereich", "Bauweise des Gebäudes"),
     0.0, 6.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Luftverbund", "Luftwechsel", QT_TRANSLATE_NOOP("Wertebereich", "Luftwechsel des Gebäudes"),
     0.0, 20.0, "1/h", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "Luftverbund", "Luftwechsel50", QT_TRANSLATE_NOOP("Wertebereich", "Luftwechsel bei 50 Pa (n50)"),
     0.0, 50.0, "1/h", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "VLRaum", "Verbindung", QT_TRANSLATE_NOOP("Wertebereich", "Verbindung zum Nachbarraum"),
     0.0, 8.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Der Dialog des Raumvolumens rechnet es aus Breite und Laenge bis je
    // 100 m und der Hoehe bis 100 m
    {wb::NurDatei, "VLRaum", "Volumen", QT_TRANSLATE_NOOP("Wertebereich", "Raumvolumen"),
     0.0, 1000000.0, "m³", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge des Raums"),
     0.0, 1000.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite des Raums"),
     0.0, 1000.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "Flaeche", QT_TRANSLATE_NOOP("Wertebereich", "Grundfläche des Raums"),
     0.0, 100000.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Raums"),
     0.0, 100.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "FlaecheEingabe", QT_TRANSLATE_NOOP("Wertebereich", "Grundfläche eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VLRaum", "KontaktFrei", QT_TRANSLATE_NOOP("Wertebereich", "Raum mit Kontakt ins Freie"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VLRaum", "Zuluft", QT_TRANSLATE_NOOP("Wertebereich", "Art der Zuluft"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VLRaum", "FensterBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite des Fensters"),
     0.0, 100.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "FensterHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Fensters"),
     0.0, 100.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "FensterSpalt", QT_TRANSLATE_NOOP("Wertebereich", "Spalt des Fensters"),
     0.0, 1.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "FensterQuer", QT_TRANSLATE_NOOP("Wertebereich", "Querschnitt der Zuluftöffnung"),
     0.0, 1000.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "FensterWLuft", QT_TRANSLATE_NOOP("Wertebereich", "Luftgeschwindigkeit am Fenster"),
     0.0, 20.0, "m/s", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "ZuluftMenge", QT_TRANSLATE_NOOP("Wertebereich", "Zuluftmenge"),
     0.0, 100000.0, "m³/h", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "Abluft", QT_TRANSLATE_NOOP("Wertebereich", "Art der Abluft"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "VLRaum", "AbluftMenge", QT_TRANSLATE_NOOP("Wertebereich", "Abluftmenge"),
     0.0, 100000.0, "m³/h", wb::keinMerker, ""},
    {wb::NurDatei, "VLRaum", "AnzahlNB", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Nachbarräume"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZusFst#", "Art", QT_TRANSLATE_NOOP("Wertebereich", "Art der weiteren Feuerstätte"),
     0.0, 5.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZusFst#", "bw", QT_TRANSLATE_NOOP("Wertebereich", "Betriebsweise der weiteren Feuerstätte"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZusFst#", "Leistung", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung der weiteren Feuerstätte"),
     0.0, 100000.0, "kW", wb::keinMerker, ""},
    {wb::NurDatei, "ZusFst#", "Oeffnung", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraumöffnung der weiteren Feuerstätte"),
     0.0, 100.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "ZusFst#", "Oberflaeche", QT_TRANSLATE_NOOP("Wertebereich", "Oberfläche der weiteren Feuerstätte"),
     0.0, 1000.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "ZusFst#", "GasFeuerst", QT_TRANSLATE_NOOP("Wertebereich", "Gasfeuerstätte"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "ZusFst#", "LuftBedarf", QT_TRANSLATE_NOOP("Wertebereich", "Luftbedarf der weiteren Feuerstätte"),
     0.0, 100000.0, "m³/h", wb::keinMerker, ""},
    // Rauchsauger: Kennlinie und Drosselklappe
    {wb::NurDatei, "RSA", "Volmin", QT_TRANSLATE_NOOP("Wertebereich", "Kleinster Volumenstrom des Rauchsaugers"),
     0.0, 100000.0, "m³/h", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "Volmax", QT_TRANSLATE_NOOP("Wertebereich", "Größter Volumenstrom des Rauchsaugers"),
     1.0, 100000.0, "m³/h", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "A", QT_TRANSLATE_NOOP("Wertebereich", "Beiwert A der Kennlinie"),
     -1000000000.0, 1000000000.0, "", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "B", QT_TRANSLATE_NOOP("Wertebereich", "Beiwert B der Kennlinie"),
     -1000000000.0, 1000000000.0, "", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "C", QT_TRANSLATE_NOOP("Wertebereich", "Beiwert C der Kennlinie"),
     -1000000000.0, 1000000000.0, "", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "D", QT_TRANSLATE_NOOP("Wertebereich", "Förderdruck ohne Volumenstrom (D)"),
     0.0, 100000.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "Omega", QT_TRANSLATE_NOOP("Wertebereich", "Drehzahl des Rauchsaugers"),
     0.0, 1000000.0, "", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "Einsatz", QT_TRANSLATE_NOOP("Wertebereich", "Einsatzbereich des Rauchsaugers"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "RSA", "DrosselKlappe", QT_TRANSLATE_NOOP("Wertebereich", "Drosselklappe"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "RSA", "ZugVerlust", QT_TRANSLATE_NOOP("Wertebereich", "Verlust der Drosselklappe"),
     0.0, 1000.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "RSA", "MaxVolumenstrom", QT_TRANSLATE_NOOP("Wertebereich", "Größter Volumenstrom"),
     0.0, 1000000.0, "m³/h", wb::keinMerker, ""},
    // Grundofen
    {wb::NurDatei, "Grundofen", "AuswahlFeuerraum", QT_TRANSLATE_NOOP("Wertebereich", "Art des Feuerraums"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "Bauart", QT_TRANSLATE_NOOP("Wertebereich", "Bauart des Grundofens"),
     0.0, 2.0, "", wb::keinMerker, "AuswahlFeuerraum=0", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "Brennstoff", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff des Grundofens"),
     0.0, 1.0, "", wb::keinMerker, "AuswahlFeuerraum=0", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "Aufteilung", QT_TRANSLATE_NOOP("Wertebereich", "Aufteilung der Brennstoffmenge"),
     0.0, 2.0, "", wb::keinMerker, "AuswahlFeuerraum=0", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "Gewoelbe", QT_TRANSLATE_NOOP("Wertebereich", "Feuerraum mit Gewölbe"),
     0.0, 1.0, "", wb::keinMerker, "AuswahlFeuerraum=0", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "HoeheSeitenwand", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Seitenwand des Feuerraums"),
     1.0, 500.0, "cm", 0.0, "AuswahlFeuerraum=0;Gewoelbe=1;fest=1"},
    {wb::NurDatei, "Grundofen", "HoeheGewoelbe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Feuerraumgewölbes"),
     0.1, 500.0, "cm", wb::keinMerker, "AuswahlFeuerraum=0;Gewoelbe=1;fest=1"},
    {wb::NurDatei, "Grundofen", "Luftspalt", QT_TRANSLATE_NOOP("Wertebereich", "Luftspalt"),
     0.0, 50.0, "cm", wb::keinMerker, "AuswahlFeuerraum=0"},
    {wb::NurDatei, "Grundofen", "Prallplatte", QT_TRANSLATE_NOOP("Wertebereich", "Prallplatte"),
     0.0, 1.0, "", wb::keinMerker, "AuswahlFeuerraum=0", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "DpTuer", QT_TRANSLATE_NOOP("Wertebereich", "Druckverlust der Feuerraumtür"),
     0.0, 50.0, "Pa", wb::keinMerker, "AuswahlFeuerraum=0"},
    {wb::NurDatei, "Grundofen", "VLTemp", QT_TRANSLATE_NOOP("Wertebereich", "Temperatur der Verbrennungsluft"),
     -50.0, 100.0, "°C", wb::keinMerker, "AuswahlFeuerraum=0"},
    {wb::NurDatei, "Grundofen", "Wirkungsgrad", QT_TRANSLATE_NOOP("Wertebereich", "Wirkungsgrad des Grundofens"),
     1.0, 100.0, "%", wb::keinMerker, "AuswahlFeuerraum=0"},
    {wb::NurDatei, "Grundofen", "Zeitko", QT_TRANSLATE_NOOP("Wertebereich", "Zeitkonstante"),
     0.1, 100.0, "h", 0.0, ""},
    {wb::NurDatei, "Grundofen", "FRMab", QT_TRANSLATE_NOOP("Wertebereich", "Abgasmassenstrom des Feuerraums"),
     0.0, 1000.0, "g/s", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRTab", QT_TRANSLATE_NOOP("Wertebereich", "Abgastemperatur des Feuerraums"),
     0.0, 1000.0, "°C", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRDp", QT_TRANSLATE_NOOP("Wertebereich", "Förderdruck des Feuerraums"),
     0.0, 100.0, "Pa", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRQN", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung des Feuerraums"),
     0.0, 100.0, "kW", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRQF", QT_TRANSLATE_NOOP("Wertebereich", "Feuerungswärmeleistung des Feuerraums"),
     0.0, 100.0, "kW", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRBs", QT_TRANSLATE_NOOP("Wertebereich", "Größte Brennstoffmenge des Feuerraums"),
     0.0, 50.0, "kg", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRMBS", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoffdurchsatz des Feuerraums"),
     0.0, 100.0, "kg/h", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite des Feuerraums"),
     0.0, 2.0, "m", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRTiefe", QT_TRANSLATE_NOOP("Wertebereich", "Tiefe des Feuerraums"),
     0.0, 2.0, "m", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Feuerraums"),
     0.0, 2.0, "m", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRFGBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Fülltür"),
     0.0, 1.0, "m", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRFGHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Fülltür"),
     0.0, 1.0, "m", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRVLB", QT_TRANSLATE_NOOP("Wertebereich", "Verbrennungsluftbedarf des Feuerraums"),
     0.0, 1000.0, "m³/h", wb::keinMerker, "AuswahlFeuerraum=1"},
    {wb::NurDatei, "Grundofen", "FRVlo", QT_TRANSLATE_NOOP("Wertebereich", "Verbrennungsluftöffnung des Feuerraums (Fläche in cm², bis 1 Durchmesser in m)"),
     0.0, 500.0, "", wb::keinMerker, "AuswahlFeuerraum=1"},
    // Tuer des Feuerraums: Glasscheibe in mm wie die Tuerliste (Glasbreite,
    // Glashoehe), ihre Flaeche Breite x Hoehe / 100 in cm²
    {wb::NurDatei, "Grundofen", "TuerGSBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Glasscheibe der Tür"),
     0.0, 3000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen", "TuerGSHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Glasscheibe der Tür"),
     0.0, 2000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen", "GSFlaecheWert", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Glasscheibe der Tür"),
     0.0, 60000.0, "cm²", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen", "rechneFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Glasscheibe berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen", "MaxBrennstoffmenge", QT_TRANSLATE_NOOP("Wertebereich", "Größte Brennstoffmenge je Auflage der Tür"),
     0.0, 1000.0, "kg", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen", "PSpez", QT_TRANSLATE_NOOP("Wertebereich", "Spezifischer Druckverlust der Tür"),
     0.0, 1000.0, "Pa/(kg/h)²", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen15544", "TuerGSBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Glasscheibe der Tür"),
     0.0, 3000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen15544", "TuerGSHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Glasscheibe der Tür"),
     0.0, 2000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen15544", "GSFlaecheWert", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Glasscheibe der Tür"),
     0.0, 60000.0, "cm²", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen15544", "rechneFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Glasscheibe berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen15544", "MaxBrennstoffmenge", QT_TRANSLATE_NOOP("Wertebereich", "Größte Brennstoffmenge je Auflage der Tür"),
     0.0, 1000.0, "kg", wb::keinMerker, ""},
    {wb::NurDatei, "Grundofen15544", "PSpez", QT_TRANSLATE_NOOP("Wertebereich", "Spezifischer Druckverlust der Tür"),
     0.0, 1000.0, "Pa/(kg/h)²", wb::keinMerker, ""},
    // Grundofen nach DIN EN 15544
    {wb::NurDatei, "Grundofen15544", "Gewoelbe", QT_TRANSLATE_NOOP("Wertebereich", "Brennraum mit Gewölbe"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen15544", "Oval", QT_TRANSLATE_NOOP("Wertebereich", "Ovaler Brennraum"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen15544", "Luftspalt", QT_TRANSLATE_NOOP("Wertebereich", "Brennraum mit Luftspalt"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Grundofen15544", "HoeheSeitenwand", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Seitenwand des Brennraums"),
     1.0, 500.0, "cm", 0.0, "Gewoelbe=1;fest=1"},
    {wb::NurDatei, "Grundofen15544", "HoeheGewoelbe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Brennraumgewölbes"),
     1.0, 500.0, "cm", 0.0, "Gewoelbe=1;fest=1"},
    // Offener Kamin
    {wb::NurDatei, "OFKA", "ArtOeffnung", QT_TRANSLATE_NOOP("Wertebereich", "Art der Feuerraumöffnung"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "FormOeffnung", QT_TRANSLATE_NOOP("Wertebereich", "Form der Feuerraumöffnung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "FormBoden", QT_TRANSLATE_NOOP("Wertebereich", "Form des Feuerraumbodens"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "Hoehe1", QT_TRANSLATE_NOOP("Wertebereich", "Stich des Rundbogens"),
     0.0, 2.0, "m", wb::keinMerker, "FormOeffnung=1"},
    {wb::NurDatei, "OFKA", "flaecheOeffnung", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Feuerraumöffnung"),
     0.01, 10.0, "m²", wb::keinMerker, "rechneFlaeche=0"},
    {wb::NurDatei, "OFKA", "Brst", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff des offenen Kamins"),
     0.0, 8.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "Mab", QT_TRANSLATE_NOOP("Wertebereich", "Abgasmassenstrom"),
     0.0, 50000.0, "g/s", wb::keinMerker, "rechneMab=0"},
    {wb::NurDatei, "OFKA", "Tab", QT_TRANSLATE_NOOP("Wertebereich", "Abgastemperatur"),
     0.0, 500.0, "°C", wb::keinMerker, ""},
    {wb::NurDatei, "OFKA", "Dp", QT_TRANSLATE_NOOP("Wertebereich", "Notwendiger Förderdruck"),
     0.0, 5000.0, "Pa", wb::keinMerker, "rechneDp=0"},
    // wie beim Waermeerzeuger ("CO2-#"): 0 heisst "fehlt"
    {wb::NurDatei, "OFKA", "CO2", QT_TRANSLATE_NOOP("Wertebereich", "CO2-Gehalt"),
     0.5, 20.6, "%", 0.0, ""},
    {wb::NurDatei, "OFKA", "Vlb", QT_TRANSLATE_NOOP("Wertebereich", "Verbrennungsluftbedarf"),
     0.0, 2000.0, "m³/h", wb::keinMerker, "rechneVlb=0"},
    {wb::NurDatei, "OFKA", "weitereFST", QT_TRANSLATE_NOOP("Wertebereich", "Weitere Feuerstätten im Verbund"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "StutzenForm", QT_TRANSLATE_NOOP("Wertebereich", "Form des Stutzens"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "rechneFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Fläche berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "rechneMab", QT_TRANSLATE_NOOP("Wertebereich", "Massenstrom berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "rechneTab", QT_TRANSLATE_NOOP("Wertebereich", "Abgastemperatur berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "rechneDp", QT_TRANSLATE_NOOP("Wertebereich", "Förderdruck berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "rechneCO2", QT_TRANSLATE_NOOP("Wertebereich", "CO2-Gehalt berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "rechneVlb", QT_TRANSLATE_NOOP("Wertebereich", "Luftbedarf berechnen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "OFKA", "HoeherAlsBreit", QT_TRANSLATE_NOOP("Wertebereich", "Öffnung höher als breit"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Backofen
    {wb::NurDatei, "Backofen", "Art", QT_TRANSLATE_NOOP("Wertebereich", "Art des Backofens"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Backofen", "FormFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Form der Backfläche"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Backofen", "Brennstoff", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff des Backofens"),
     0.0, 16.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Backofen", "StutzenForm", QT_TRANSLATE_NOOP("Wertebereich", "Form der Abgasauslassöffnung"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Backofen", "DpTuer", QT_TRANSLATE_NOOP("Wertebereich", "Notwendiger Förderdruck für die Türeinheit"),
     0.0, 50.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "Backofen", "DpBackraum", QT_TRANSLATE_NOOP("Wertebereich", "Notwendiger Förderdruck des Backraums"),
     0.0, 50.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "Backofen", "TuerHoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe der Backraumtür"),
     0.01, 2.0, "m", wb::keinMerker, "FreieEingabe=0"},
    {wb::NurDatei, "Backofen", "TuerBreite", QT_TRANSLATE_NOOP("Wertebereich", "Breite der Backraumtür"),
     0.01, 3.0, "m", wb::keinMerker, "FreieEingabe=0"},
    {wb::NurDatei, "Backofen", "mitIsolierung", QT_TRANSLATE_NOOP("Wertebereich", "Backofen mit Dämmung"),
     0.0, 1.0, "", wb::keinMerker, "FreieEingabe=1", Wertebereich::Ganz},
    {wb::NurDatei, "Backofen", "FreieEingabe", QT_TRANSLATE_NOOP("Wertebereich", "Speichermasse frei eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Backofen", "AufbauFlaeche", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Backfläche"),
     0.1, 2000.0, "mm", wb::keinMerker, "FreieEingabe=0", Wertebereich::Schichten},
    {wb::NurDatei, "Backofen", "AufbauGewoelbe", QT_TRANSLATE_NOOP("Wertebereich", "Schichten des Gewölbes"),
     0.1, 2000.0, "mm", wb::keinMerker, "FreieEingabe=0", Wertebereich::Schichten},
    {wb::NurDatei, "Backofen", "AufbauStirn", QT_TRANSLATE_NOOP("Wertebereich", "Schichten der Stirnwände"),
     0.1, 2000.0, "mm", wb::keinMerker, "FreieEingabe=0", Wertebereich::Schichten},
    // Herd
    {wb::NurDatei, "Herd", "MaterialPlatteDirekt", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff der direkt beheizten Platte"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Herd", "MaterialPlatteIndirekt", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff der indirekt beheizten Platte"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Herd", "Bauweise", QT_TRANSLATE_NOOP("Wertebereich", "Bauweise der weiteren Flächen"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Herd", "Brennstoff", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff des Herds"),
     0.0, 16.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Herd", "FlachFeuerung", QT_TRANSLATE_NOOP("Wertebereich", "Flachfeuerung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Herd", "KesselHerd", QT_TRANSLATE_NOOP("Wertebereich", "Kesselherd"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Herd", "FlaecheRost", QT_TRANSLATE_NOOP("Wertebereich", "Rostfläche"),
     1.0, 100000.0, "cm²", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "Herd", "eta", QT_TRANSLATE_NOOP("Wertebereich", "Wirkungsgrad des Herds"),
     0.1, 1.0, "", 0.0, ""},
    {wb::NurDatei, "Herd", "dP_Brennraum", QT_TRANSLATE_NOOP("Wertebereich", "Notwendiger Förderdruck für den Brennraum"),
     0.0, 50.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "Herd", "dP_Tuer", QT_TRANSLATE_NOOP("Wertebereich", "Notwendiger Förderdruck für die Türeinheit"),
     0.0, 50.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "Herd", "StutzenForm", QT_TRANSLATE_NOOP("Wertebereich", "Form der Abgasauslassöffnung"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Nachheizflaeche: Verfahren, Klassen der Tabellen und Werte des
    // vereinfachten Verfahrens; Zuege haben Warmluftofen, Grundofen (TR OL
    // und DIN EN 15544), Backofen und Herd. Backofen und Herd rechnen die
    // Widerstaende der Zuege immer nach den Tabellen, die uebrigen nur im
    // vereinfachten Verfahren. Grenzen wie die Felder der Seiten (Laenge bis
    // 40 m, Querschnitt bis 100 000 cm², Umlenkungen je bis 99).
    {wb::NurDatei, "Nachheizflaeche", "ArtDerBerechnung", QT_TRANSLATE_NOOP("Wertebereich", "Verfahren der Berechnung der Züge"),
     0.0, 3.0, "", wb::keinMerker, "Projekt:AuswahlWE=0,1,4,5,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "Zugsystem", QT_TRANSLATE_NOOP("Wertebereich", "Zugsystem des Diagrammverfahrens"),
     0.0, 1.0, "", wb::keinMerker, "ArtDerBerechnung=3;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "AnteilWabOberflaeche", QT_TRANSLATE_NOOP("Wertebereich", "Anteil der wärmeabgebenden Zugoberfläche"),
     0.0, 2.0, "", wb::keinMerker, "ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "AbstandZurVerkleidung", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zwischen Zug und Verkleidung"),
     0.0, 7.0, "", wb::keinMerker, "ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "GesamtLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Tatsächliche Zuglänge"),
     0.0, 40.0, "m", wb::keinMerker, "ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,4,5,6"},
    {wb::NurDatei, "Nachheizflaeche", "Aztat", QT_TRANSLATE_NOOP("Wertebereich", "Tatsächlicher Zugquerschnitt"),
     0.0, 100000.0, "cm²", wb::keinMerker, "KonstanterZugQuer=1;Projekt:AuswahlWE=4,5|KonstanterZugQuer=1;ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6"},
    {wb::NurDatei, "Nachheizflaeche", "Anzahl90Knick", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der rechtwinkligen Umlenkungen"),
     0.0, 99.0, "", wb::keinMerker, "Projekt:AuswahlWE=4,5|ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "Anzahl90Umlenkung", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der runden 90°-Umlenkungen"),
     0.0, 99.0, "", wb::keinMerker, "Projekt:AuswahlWE=4,5|ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "Anzahl180Wende", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der eckigen 180°-Wenden"),
     0.0, 99.0, "", wb::keinMerker, "Projekt:AuswahlWE=4,5|ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    {wb::NurDatei, "Nachheizflaeche", "AnzahlTStueck", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der T-Stücke, Zugteilungen oder Prallplatten"),
     0.0, 99.0, "", wb::keinMerker, "Projekt:AuswahlWE=4,5|ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz},
    // die sonstigen Einzelwiderstaende der Zuege, wo die Tabellen rechnen
    {wb::NurDatei, "Nachheizflaeche", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände der Züge"),
     0.0, 1000.0, "", wb::keinMerker, "Projekt:AuswahlWE=4,5|ArtDerBerechnung=2;Projekt:AuswahlWE=0,1,6", Wertebereich::Ganz,
     "Zeta#"},
    // Art und Form eines Zuges der Tabelle, Form und Richtung eines Zuges der
    // Zeichnung (Form: rund, quadratisch, rechteckig, oval; Richtung: oben,
    // unten, rechts, links, vorne, hinten)
    {wb::NurDatei, "SimpleZug", "Art", QT_TRANSLATE_NOOP("Wertebereich", "Art des Zuges (liegend, Sturzzug, Steigezug)"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "SimpleZug", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des Zuges"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "DetailZug", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des Zuges"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "DetailZug", "Richtung", QT_TRANSLATE_NOOP("Wertebereich", "Richtung des Zuges"),
     0.0, 5.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Warmluftofen
    {wb::NurDatei, "WKOHGR#", "HgrForm", QT_TRANSLATE_NOOP("Wertebereich", "Form des Heizgasrohrs"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKOHGR#", "HgrRauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Rauigkeit des Heizgasrohrs"),
     0.0, 0.1, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WKOHGR#", "HgrVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Heizgasrohr vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKOHGR#", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände des Heizgasrohrs"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    {wb::NurDatei, "WKOHK", "Art", QT_TRANSLATE_NOOP("Wertebereich", "Art der Heizkammer"),
     0.0, 3.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKOHK", "Auswahl", QT_TRANSLATE_NOOP("Wertebereich", "Berechnung der Luftverteilung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKOHK", "AuswahlHypokaustenWand", QT_TRANSLATE_NOOP("Wertebereich", "Wandaufbau der Hypokauste"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKOHK", "QFR", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeleistung des Feuerraums"),
     0.0, 1000.0, "kW", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "WKOHK", "QHGZEingabe", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeleistung der Heizgaszüge"),
     0.0, 1000.0, "kW", wb::keinMerker, ""},
    {wb::NurDatei, "WKOHK", "QZus", QT_TRANSLATE_NOOP("Wertebereich", "Zusätzliche Wärmeleistung"),
     0.0, 1000.0, "kW", wb::keinMerker, ""},
    // Die Groesse rechnet das Programm aus Breite und Hoehe der Sichtscheibe
    // der Feuerstaette (je bis 5 m): bis 5 m x 5 m = 250 000 cm²
    {wb::NurDatei, "WKOHK", "Sichtscheibengroesse", QT_TRANSLATE_NOOP("Wertebereich", "Größe der Sichtscheibe"),
     0.0, 250000.0, "cm²", wb::keinMerker, ""},
    {wb::NurDatei, "WKOHK", "ZuluftTemp", QT_TRANSLATE_NOOP("Wertebereich", "Zulufttemperatur der Heizkammer"),
     20.0, 250.0, "°C", wb::keinMerker, ""},
    {wb::NurDatei, "WKOHK", "UmluftTemp", QT_TRANSLATE_NOOP("Wertebereich", "Umlufttemperatur der Heizkammer"),
     5.0, 40.0, "°C", wb::keinMerker, ""},
    {wb::NurDatei, "WKOHK", "WLuft", QT_TRANSLATE_NOOP("Wertebereich", "Luftgeschwindigkeit in der Heizkammer"),
     0.1, 2.0, "m/s", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaum", "FlaecheQKW", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Kachelwand"),
     0.0, 1000.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaum", "FlaecheQKF", QT_TRANSLATE_NOOP("Wertebereich", "Fläche der Kachelfläche"),
     0.0, 1000.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaum", "QBedarf", QT_TRANSLATE_NOOP("Wertebereich", "Wärmebedarf des Raums"),
     0.0, 1000.0, "kW", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaum", "Waermeabgabe", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeabgabe des Raums"),
     0.0, 1000.0, "kW", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "WKORaum", "Breite", QT_TRANSLATE_NOOP("Wertebereich", "Breite des Raums"),
     0.0, 1000.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaum", "AnzahlStraenge", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Stränge"),
     1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaum", "StrangLaenge", QT_TRANSLATE_NOOP("Wertebereich", "Länge der Stränge"),
     0.0, 1000.0, "m", wb::keinMerker, ""},
    // Zu- und Rueckluftkanaele der Hypokauste in mm, wie die Raumtabelle sie
    // zeigt und die Rechnung sie nimmt (Strangseiten aus der Breite * 1000)
    {wb::NurDatei, "WKORaum", "ZuluftSeiteA", QT_TRANSLATE_NOOP("Wertebereich", "Seite A der Zuluftöffnung"),
     0.0, 10000.0, "mm", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "WKORaum", "ZuluftSeiteB", QT_TRANSLATE_NOOP("Wertebereich", "Seite B der Zuluftöffnung"),
     0.0, 10000.0, "mm", wb::keinMerker, "fest=1"},
    {wb::NurDatei, "WKORaumLeitung", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Querschnittsform des Warmluftkanals"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaumLeitung", "FormAussenI", QT_TRANSLATE_NOOP("Wertebereich", "Form des Außenrohrs des Warmluftkanals"),
     0.0, 3.0, "", wb::keinMerker, "Form=4", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaumLeitung", "FormInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Form des Innenrohrs des Warmluftkanals"),
     0.0, 3.0, "", wb::keinMerker, "Form=4", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaumLeitung", "Seite1", QT_TRANSLATE_NOOP("Wertebereich", "Seite 1 des Warmluftkanals"),
     0.01, 4.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaumLeitung", "Seite2", QT_TRANSLATE_NOOP("Wertebereich", "Seite 2 des Warmluftkanals"),
     0.01, 4.0, "m", 0.0, ""},
    {wb::NurDatei, "WKORaumLeitung", "Seite1InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 1 des Innenrohrs des Warmluftkanals"),
     0.0, 4.0, "m", wb::keinMerker, "Form=4"},
    {wb::NurDatei, "WKORaumLeitung", "Seite2InnenA", QT_TRANSLATE_NOOP("Wertebereich", "Außenmaß 2 des Innenrohrs des Warmluftkanals"),
     0.0, 4.0, "m", wb::keinMerker, "Form=4"},
    {wb::NurDatei, "WKORaumLeitung", "Laenge", QT_TRANSLATE_NOOP("Wertebereich", "Gestreckte Länge des Warmluftkanals"),
     0.0, 100.0, "m", wb::keinMerker, ""},
    // Ein senkrechter Kanal ist so hoch, wie er lang ist (der Dialog fuehrt
    // die Hoehe mit der Laenge mit)
    {wb::NurDatei, "WKORaumLeitung", "Hoehe", QT_TRANSLATE_NOOP("Wertebereich", "Höhe des Warmluftkanals"),
     0.0, 100.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "WKORaumLeitung", "Rauhigkeit", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff des Warmluftkanals"),
     0.0, 10.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaumLeitung", "RauhigkeitInnenA", QT_TRANSLATE_NOOP("Wertebereich", "Werkstoff des Innenrohrs des Warmluftkanals"),
     0.0, 10.0, "", wb::keinMerker, "Form=4", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaumLeitung", "AnzahlKanaele", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Warmluftkanäle"),
     1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "WKORaumLeitung", "ZetaAnzahl", QT_TRANSLATE_NOOP("Wertebereich", "Zahl der Einzelwiderstände des Warmluftkanals"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz, "Zeta#"},
    // Anbauwand
    {wb::NurDatei, "AnbauWand", "QuellOrt", QT_TRANSLATE_NOOP("Wertebereich", "Ort der Wärmequelle"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "AnbauWand", "d_i", QT_TRANSLATE_NOOP("Wertebereich", "Innendurchmesser der Quelle"),
     0.0, 10.0, "m", wb::keinMerker, ""},
    // gedruckt nur bei einer rechteckigen oder ovalen Quelle
    {wb::NurDatei, "AnbauWand", "d_i2", QT_TRANSLATE_NOOP("Wertebereich", "Zweite lichte Weite der Quelle"),
     0.0, 10.0, "m", wb::keinMerker, "Form=3,4"},
    // eben, rund, quadratisch, rechteckig, oval
    {wb::NurDatei, "AnbauWand", "Form", QT_TRANSLATE_NOOP("Wertebereich", "Form der Quelle"),
     0.0, 4.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "AnbauWand", "waagrecht", QT_TRANSLATE_NOOP("Wertebereich", "Wand waagerecht"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "AnbauWand", "alpha_i", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeübergang innen"),
     0.1, 1000.0, "W/(m²K)", wb::keinMerker, ""},
    {wb::NurDatei, "AnbauWand", "alpha_a", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeübergang außen"),
     0.1, 1000.0, "W/(m²K)", wb::keinMerker, ""},
    {wb::NurDatei, "AnbauWand", "T_grenz", QT_TRANSLATE_NOOP("Wertebereich", "Grenztemperatur der Wand"),
     0.0, 1000.0, "°C", wb::keinMerker, ""},
    {wb::NurDatei, "AnbauWand", "sollSek", QT_TRANSLATE_NOOP("Wertebereich", "Dauer der Erwärmung"),
     0.0, 10000000.0, "s", wb::keinMerker, ""},
    {wb::NurDatei, "Schicht#", "Index", QT_TRANSLATE_NOOP("Wertebereich", "Baustoff der Schicht"),
     -1.0, 100000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schicht#", "Dicke", QT_TRANSLATE_NOOP("Wertebereich", "Dicke der Schicht"),
     0.1, 2000.0, "mm", wb::keinMerker, ""},
    {wb::NurDatei, "Schicht#", "Lambda", QT_TRANSLATE_NOOP("Wertebereich", "Wärmeleitfähigkeit der Schicht"),
     0.0, 1000.0, "W/(mK)", -1.0, ""},
    // 0 Quelle, 1 Daemmung, 2 Wand: eine im Schichtaufbau angekreuzte
    // Schicht der Anbauwand steht mit 2 da
    {wb::NurDatei, "Schicht#", "Art", QT_TRANSLATE_NOOP("Wertebereich", "Art der Schicht"),
     0.0, 2.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "Schicht#", "WdW", QT_TRANSLATE_NOOP("Wertebereich", "Wärmedurchlasswiderstand der Schicht"),
     0.0, 1000.0, "m²K/W", wb::keinMerker, ""},
    // Nachweis nach der 1. BImSchV
    {wb::NurDatei, "BImsSchV", "baujahrIndex", QT_TRANSLATE_NOOP("Wertebereich", "Baujahr der Feuerstätte"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "raumgroesseIndex", QT_TRANSLATE_NOOP("Wertebereich", "Größe des Aufstellraums"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "feuerstettenartIndex", QT_TRANSLATE_NOOP("Wertebereich", "Art der Feuerstätte (BImSchV)"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "isHeizlastAngabe", QT_TRANSLATE_NOOP("Wertebereich", "Heizlast angegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "AB_QN", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung (Ableitbedingungen)"),
     0.0, 1000.0, "kW", wb::keinMerker, ""},
    {wb::NurDatei, "BImsSchV", "AB_Dachneigung", QT_TRANSLATE_NOOP("Wertebereich", "Dachneigung"),
     0.0, 90.0, "°", wb::keinMerker, ""},
    {wb::NurDatei, "BImsSchV", "AB_Dachneigung1", QT_TRANSLATE_NOOP("Wertebereich", "Dachneigung des Nachbardachs"),
     0.0, 90.0, "°", wb::keinMerker, ""},
    // A_t = w - A_f: steht der Schornstein jenseits der Traufe (A_f groesser
    // als w), ist der Abstand negativ, hoechstens um den groessten Abstand
    // zum First (w ist nie kleiner als 0)
    {wb::NurDatei, "BImsSchV", "AB_AbstandTraufe", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zur Traufe"),
     -1000.0, 1000.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "BImsSchV", "AB_AbstandFrist", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zum First"),
     0.0, 1000.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "BImsSchV", "AB_AbstandDach", QT_TRANSLATE_NOOP("Wertebereich", "Abstand zum Dach"),
     0.0, 1000.0, "m", wb::keinMerker, ""},
    {wb::NurDatei, "BImsSchV", "AB_NeuAb2022", QT_TRANSLATE_NOOP("Wertebereich", "Errichtet ab 2022"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "AB_AbstandBedingung", QT_TRANSLATE_NOOP("Wertebereich", "Abstandsbedingung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "ZVSKPasus", QT_TRANSLATE_NOOP("Wertebereich", "Passus der Zentralinnung"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "BImsSchV", "Dachform", QT_TRANSLATE_NOOP("Wertebereich", "Dachform"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Konformitaetserklaerung, Wartungsvertrag, Abnahme: Kreuze, Auswahlen, Zahlen des Formulars
    {wb::NurDatei, "KonfErkl", "AnlageArt", QT_TRANSLATE_NOOP("Wertebereich", "Art der Anlage"),
     -1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Brennstoff", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff der Anlage"),
     -1.0, 31.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Baujahr", QT_TRANSLATE_NOOP("Wertebereich", "Baujahr der Anlage"),
     1800.0, 2200.0, "", -1.0, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ArtWE", QT_TRANSLATE_NOOP("Wertebereich", "Art des Wärmeerzeugers"),
     -1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "QNWE", QT_TRANSLATE_NOOP("Wertebereich", "Nennwärmeleistung des Wärmeerzeugers"),
     0.0, 100000.0, "kW", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "DurchsatzWE", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoffdurchsatz des Wärmeerzeugers"),
     0.0, 100000.0, "kg/h", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "Luftversorgung", QT_TRANSLATE_NOOP("Wertebereich", "Art der Luftversorgung"),
     -1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "UESollwert", QT_TRANSLATE_NOOP("Wertebereich", "Sollwert der Unterdrucküberwachung"),
     0.0, 1000.0, "Pa", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "SchutzArtNeu0", QT_TRANSLATE_NOOP("Wertebereich", "Art des Dämmschutzes 1"),
     0.0, 2147483647.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "DickeDS0", QT_TRANSLATE_NOOP("Wertebereich", "Dicke des Dämmschutzes 1"),
     0.0, 1000.0, "cm", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "istSchichtenDS0", QT_TRANSLATE_NOOP("Wertebereich", "Dämmschutz 1 aus Schichten"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "SchutzArtNeu1", QT_TRANSLATE_NOOP("Wertebereich", "Art des Dämmschutzes 2"),
     0.0, 2147483647.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "DickeDS1", QT_TRANSLATE_NOOP("Wertebereich", "Dicke des Dämmschutzes 2"),
     0.0, 1000.0, "cm", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "istSchichtenDS1", QT_TRANSLATE_NOOP("Wertebereich", "Dämmschutz 2 aus Schichten"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "SchutzArtNeu2", QT_TRANSLATE_NOOP("Wertebereich", "Art des Dämmschutzes 3"),
     0.0, 2147483647.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "DickeDS2", QT_TRANSLATE_NOOP("Wertebereich", "Dicke des Dämmschutzes 3"),
     0.0, 1000.0, "cm", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "istSchichtenDS2", QT_TRANSLATE_NOOP("Wertebereich", "Dämmschutz 3 aus Schichten"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AATemperaturklasse", QT_TRANSLATE_NOOP("Wertebereich", "Temperaturklasse der Abgasanlage"),
     0.0, 1000.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "HeizlastArt", QT_TRANSLATE_NOOP("Wertebereich", "Art der Heizlast"),
     -1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Heizlast", QT_TRANSLATE_NOOP("Wertebereich", "Heizlast"),
     0.0, 100000.0, "kW", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "FstVerkleidung", QT_TRANSLATE_NOOP("Wertebereich", "Verkleidung der Feuerstätte"),
     -1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Aufstellraum", QT_TRANSLATE_NOOP("Wertebereich", "Aufstellraum"),
     -1.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Grundflaeche, wie das Auftragsprotokoll sie erfragt und druckt
    {wb::NurDatei, "KonfErkl", "ARGroesse", QT_TRANSLATE_NOOP("Wertebereich", "Größe des Aufstellraums"),
     0.0, 100000.0, "m²", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "PSGroesse", QT_TRANSLATE_NOOP("Wertebereich", "Größe des Pufferspeichers"),
     0.0, 1000000.0, "Liter", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "WartungenJahr", QT_TRANSLATE_NOOP("Wertebereich", "Wartungen im Jahr"),
     0.0, 365.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "JahreGesamt", QT_TRANSLATE_NOOP("Wertebereich", "Laufzeit des Vertrags"),
     0.0, 100.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "MwstSatz", QT_TRANSLATE_NOOP("Wertebereich", "Mehrwertsteuersatz"),
     0.0, 100.0, "%", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "PauschalNetto", QT_TRANSLATE_NOOP("Wertebereich", "Pauschale netto"),
     0.0, 1000000000.0, "€", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "StundenNetto", QT_TRANSLATE_NOOP("Wertebereich", "Stundensatz netto"),
     0.0, 1000000000.0, "€", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "MaxEntf", QT_TRANSLATE_NOOP("Wertebereich", "Größte Entfernung"),
     0.0, 100000.0, "km", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "KmSatz", QT_TRANSLATE_NOOP("Wertebereich", "Satz je Kilometer"),
     0.0, 1000000000.0, "€", wb::keinMerker, ""},
    {wb::NurDatei, "KonfErkl", "AbnahmeBrennstoffe", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoffe der Abnahme"),
     -1.0, 31.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "BauherrFreieEingabe", QT_TRANSLATE_NOOP("Wertebereich", "Bauherr frei eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AnlageNeu", QT_TRANSLATE_NOOP("Wertebereich", "Anlage neu errichtet"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AnlageAlt", QT_TRANSLATE_NOOP("Wertebereich", "Anlage bestehend"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ZuegeMetallisch", QT_TRANSLATE_NOOP("Wertebereich", "Metallische Züge"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ZuegeKeramisch", QT_TRANSLATE_NOOP("Wertebereich", "Keramische Züge"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Wasser", QT_TRANSLATE_NOOP("Wertebereich", "Wasserführende Feuerstätte"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Luftanschluss vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LANichtVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Luftanschluss nicht vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "UEVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Unterdrucküberwachung vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "UENichtVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Unterdrucküberwachung nicht vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AABestehend", QT_TRANSLATE_NOOP("Wertebereich", "Abgasanlage bestehend"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AANeu", QT_TRANSLATE_NOOP("Wertebereich", "Abgasanlage neu"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AAEinschalig", QT_TRANSLATE_NOOP("Wertebereich", "Abgasanlage einschalig"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AAMehrschalig", QT_TRANSLATE_NOOP("Wertebereich", "Abgasanlage mehrschalig"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AAMineralisch", QT_TRANSLATE_NOOP("Wertebereich", "Abgasanlage mineralisch"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AAMetallisch", QT_TRANSLATE_NOOP("Wertebereich", "Abgasanlage metallisch"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AATemperaturklasseEingabe", QT_TRANSLATE_NOOP("Wertebereich", "Temperaturklasse eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "AABauartEingabe", QT_TRANSLATE_NOOP("Wertebereich", "Bauart der Abgasanlage eingegeben"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAGeplant", QT_TRANSLATE_NOOP("Wertebereich", "Luftanschluss geplant"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAArt0", QT_TRANSLATE_NOOP("Wertebereich", "Art des Luftanschlusses 1"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAArt1", QT_TRANSLATE_NOOP("Wertebereich", "Art des Luftanschlusses 2"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAArt2", QT_TRANSLATE_NOOP("Wertebereich", "Art des Luftanschlusses 3"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAArt3", QT_TRANSLATE_NOOP("Wertebereich", "Art des Luftanschlusses 4"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "LAArt4", QT_TRANSLATE_NOOP("Wertebereich", "Art des Luftanschlusses 5"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Bodenaufbau0", QT_TRANSLATE_NOOP("Wertebereich", "Bodenaufbau 1"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Bodenaufbau1", QT_TRANSLATE_NOOP("Wertebereich", "Bodenaufbau 2"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Bodenaufbau2", QT_TRANSLATE_NOOP("Wertebereich", "Bodenaufbau 3"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Bodenaufbau3", QT_TRANSLATE_NOOP("Wertebereich", "Bodenaufbau 4"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "PSVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Pufferspeicher vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "PSNichtVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Pufferspeicher nicht vorhanden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "PSAnschlussJa", QT_TRANSLATE_NOOP("Wertebereich", "Anschluss an den Pufferspeicher"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "PSAnschlussNein", QT_TRANSLATE_NOOP("Wertebereich", "Kein Anschluss an den Pufferspeicher"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ElektroWandVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Elektroleitungen in der Wand"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ElektroWandNichtVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Keine Elektroleitungen in der Wand"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ElektroBodenVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Elektroleitungen im Boden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "ElektroBodenNichtVorhanden", QT_TRANSLATE_NOOP("Wertebereich", "Keine Elektroleitungen im Boden"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Pauschal", QT_TRANSLATE_NOOP("Wertebereich", "Wartung zum Pauschalpreis"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Braunkohlenbrikett", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff Braunkohlenbriketts"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Holzpresslinge", QT_TRANSLATE_NOOP("Wertebereich", "Brennstoff Holzpresslinge"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "Strom", QT_TRANSLATE_NOOP("Wertebereich", "Stromanschluss"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    {wb::NurDatei, "KonfErkl", "WTLuft", QT_TRANSLATE_NOOP("Wertebereich", "Wärmetauscher Luft"),
     0.0, 1.0, "", wb::keinMerker, "", Wertebereich::Ganz},
    // Feuerstaette: der Ueberdruck bleibt bei den Oefen, wie er gelesen wurde
    {wb::NurDatei, "Feuerst", "Dpu", QT_TRANSLATE_NOOP("Wertebereich", "Überdruck am Abgasstutzen"),
     -5000.0, 5000.0, "Pa", wb::keinMerker, "Projekt:AuswahlWE!=0,2"},

};

// Counted from the array itself, so a new row needs no second change here. The count covers both
// halves of the table, the rows with a constant and those marked wb::NurDatei.
constexpr std::size_t anzahlZeilen = sizeof(bereichsTabelle) / sizeof(bereichsTabelle[0]);

// Erst die Zeilen mit Konstante in deren Reihenfolge, dann die uebrigen
constexpr bool reihenfolgeStimmt()
{
    // With fewer rows than constants some constant would have no row, and bereich() would index
    // past the end of the table.
    if (anzahlZeilen < static_cast<std::size_t>(wb::Anzahl))
        return false;
    // Row i must carry the id i while i is below wb::Anzahl, and wb::NurDatei from there on. The
    // first row is GeoHoehe, so that constant has to be 0. A wb::NurDatei row slipped in between
    // two rows with constants fails this test, as does a row that stands one place too far down.
    for (std::size_t i = 0; i < anzahlZeilen; ++i)
        if (bereichsTabelle[i].id != (i < static_cast<std::size_t>(wb::Anzahl) ? static_cast<int>(i) : wb::NurDatei))
            return false;
    return true;
}
// Checked while compiling, because bereich() uses the constant as a bare array index. Two swapped
// rows would otherwise judge a value by its neighbour's limits and name the wrong field, without
// any sign at run time. Whoever adds a constant has to add its row at the same position.
static_assert(reihenfolgeStimmt(), "Zeilen der Wertebereiche in der Reihenfolge der Konstanten");

// The unit with its leading space, ready to stand behind a number: "m" gives " m". A ratio or a
// flag has an empty unit and gives an empty text, so no blank is left hanging. The table holds
// UTF-8 ("°C", "m²K/W"), hence fromUtf8.
QString wertebereichEinheit(const char *einheit)
{
    return *einheit ? QLatin1Char(' ') + QString::fromUtf8(einheit) : QString();
}

} // namespace

// The table keeps the name untranslated; QT_TRANSLATE_NOOP there only marks it for the translation
// tools. The translation is looked up here at each call, under the context "Wertebereich", which
// has to be the same word in both places, or the lookup finds nothing and the name appears
// untranslated.
QString Wertebereich::feldName() const
{
    return QCoreApplication::translate("Wertebereich", name);
}

// Builds the sentence for a value outside the range but does not test the value. pruefen and
// textPruefen do that before they call; dateiPruefen calls it untested to rebuild a message a
// record gave earlier. A length of 250 under the row SchLaenge gives "Gestreckte Länge: 250 m
// liegt außerhalb des möglichen Bereichs (0 bis 200 m)."
QString Wertebereich::meldung(double wert) const
{
    const QString e = wertebereichEinheit(einheit);
    // All five texts go in with a single arg() call. With chained calls a percent sign and digit
    // inside a text already inserted would be replaced by the next one. The unit, %3, is used
    // twice, behind the value and behind the upper limit.
    return QCoreApplication::translate("Wertebereich", "%1: %2%3 liegt außerhalb des möglichen Bereichs (%4 bis %5%3).")
        .arg(feldName(), wb::zahl(wert), e, wb::zahl(min), wb::zahl(max));
}

namespace wb {

// Only for constants that have a row of their own, 0 up to wb::Anzahl - 1. The index is not
// checked here; wb::NurDatei is shared by many rows and names none of them, so it must not be
// passed in.
const Wertebereich &bereich(Id id)
{
    return bereichsTabelle[id];
}

// Hands out the whole table for callers that go through it row by row, the wb::NurDatei rows
// included. The pointer leads into a constant array and stays valid for the whole run; anzahl may
// be null when the count is not needed.
const Wertebereich *alle(std::size_t *anzahl)
{
    if (anzahl)
        *anzahl = anzahlZeilen;
    return bereichsTabelle;
}

// The check for a value that is already a number. On failure one message with its line break is
// appended and whatever fehlerText held before is kept, so several checks can collect into one
// text. On success the text is not touched.
bool pruefen(Id id, double wert, QString &fehlerText)
{
    const Wertebereich &b = bereich(id);
    if (b.gueltig(wert))
        return true;
    fehlerText += b.meldung(wert) + QLatin1Char('\n');
    return false;
}

// Writes a number for messages in German notation: it fixes the count of decimals, prints without
// exponent, strips zeros at the end, sets spaces between groups of three, turns the point into a
// comma and puts the sign in front. 1234567.5 becomes "1 234 567,5", 0.25 becomes "0,25".
QString zahl(double x)
{
    // Not-a-number and infinity have to leave first. log10 gives no usable count of digits for
    // them, and turning its result into an int further down would be undefined.
    if (std::isnan(x))
        return QCoreApplication::translate("Wertebereich", "keine Zahl");
    if (std::isinf(x))
        return x > 0 ? QCoreApplication::translate("Wertebereich", "unendlich")
                     : QCoreApplication::translate("Wertebereich", "minus unendlich");
    // Ohne Exponent, solange jemand die Zahl tippen koennte: sechs
    // gueltige Stellen, aber jede Stelle vor dem Komma; ab fuenf Stellen vor
    // dem Komma in Dreiergruppen mit geschuetztem Leerzeichen ("2 147 483 648").
    // Eine Zahl, wie man sie tippt (hoechstens 15 gueltige Stellen), steht
    // ganz da: 999 999,99 ist nicht 1 000 000. Nur ein gerechneter Rest
    // (0,1 + 0,2) wird auf sechs Stellen gerundet.
    const double betrag = std::fabs(x);
    // From here on the number is no longer spelled out: six significant digits, with an exponent
    // where the 'g' format needs one. The locale already sets comma and sign, so none of the steps
    // below apply.
    if (betrag >= 1e15)
        return QLocale(QLocale::German, QLocale::Germany).toString(x, 'g', 6);
    // Zero keeps this 0 and comes out as plain "0"; its logarithm must not be taken.
    int nachkomma = 0;
    if (betrag > 0.0) {
        // The count of digits before the point. For 250 log10 is about 2.4, so 2 + 1 = 3. For 0.05
        // it is about -1.3, rounded down to -2, so -1: a value below 1 yields zero or less, which
        // asks for more decimals in the next line.
        const int vorKomma = int(std::floor(std::log10(betrag))) + 1;
        // Six significant digits in all: 250 gets three decimals, 0.05 gets 6 + 1 = 7, and a
        // number with six or more digits before the point gets none. The upper bound cuts very
        // small values off: one that would ask for 17 decimals gets 15.
        nachkomma = qBound(0, 6 - vorKomma, 15);
        char puffer[64];
        // Without a precision to_chars writes the shortest digits that read back as the same
        // double. 999999.99 stays "999999.99", while 0.1 + 0.2 gives "0.30000000000000004". The
        // length of this text thus tells a typed number from a computed one.
        const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                                     std::chars_format::fixed);
        const QLatin1String kurz(puffer, int(r.ptr - puffer));
        const int punkt = kurz.indexOf(QLatin1Char('.'));
        int ziffern = 0;
        bool vorn = true;   // fuehrende Nullen zaehlen nicht
        for (QChar c : kurz) {
            // Counts significant digits only: the point is skipped, and so are zeros before the
            // first other digit. "0.05" counts one, "10.05" counts four.
            if (!c.isDigit() || (vorn && c == QLatin1Char('0')))
                continue;
            vorn = false;
            ++ziffern;
        }
        // A number of at most 15 digits keeps all its decimals. 999999.99 has eight digits, its
        // text is nine long with the point at 6, so 9 - 6 - 1 = 2 decimals; the rule of six alone
        // would give none and print 1 000 000. The 17 digits of 0.1 + 0.2 leave the six decimals
        // as they are.
        if (r.ec == std::errc() && ziffern <= 15 && punkt >= 0)
            nachkomma = std::max(nachkomma, int(kurz.size()) - punkt - 1);
    }
    QString s = QString::number(betrag, 'f', nachkomma);
    // Zeros are stripped only behind a point; without this test 200 would shrink to 2. "0.300000"
    // becomes "0.3". From "5.00000" all zeros go and then the bare point as well, leaving "5".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // Where the digits before the point end; without a point that is the end of the text.
    int punkt = s.indexOf(QLatin1Char('.'));
    if (punkt < 0)
        punkt = s.size();
    // Groups begin at five digits: 1234 stays as it is, 12345 becomes "12 345". The loop runs from
    // the right, so each space shifts only what lies behind it and the smaller positions still to
    // come remain correct.
    if (punkt > 4)
        for (int i = punkt - 3; i > 0; i -= 3)
            s.insert(i, QChar(QChar::Nbsp));
    // This has to come after the steps above, which all look for a point. The number was printed
    // with QString::number, which does not depend on the system's locale, so a point is what they
    // find.
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    // True when the text consists of nothing but zeros and a comma. A negative value so small that
    // its printed digits are all zero then loses its sign instead of appearing as minus zero.
    const bool null = s.count(QLatin1Char('0')) + s.count(QLatin1Char(',')) == s.size();
    // das Minuszeichen, nicht der Bindestrich (die Konsole schreibt Latin-1
    // und macht daraus wieder "-")
    return x < 0.0 && !null ? QChar(0x2212) + s : s;
}

} // namespace wb

// ---------------------------------------------------------------------------
// Die Werte einer Projektdatei gegen die Tabelle

namespace {

using wb::DateiAbschnitt;
using wb::DateiBild;

// Werte, die das Programm aus anderen neu bestimmt (beim Lesen oder in
// jeder Rechnung, bevor eine Seite oder ein Ausdruck sie zeigt) und so
// speichert: der Wert der Datei zaehlt nicht, deshalb haben sie keine Zeile.
// Dazu Texte, die nur wie eine Zahl aussehen und keine Rechnung liest.
// schluessel: durch Komma getrennt, "*" jeder Schluessel des Abschnitts.
struct Abgeleitet
{
    // One or more section names separated by commas, with the same endings "#" and "*" as in the
    // table of ranges. index() splits them, and it is enough if one of them fits.
    const char *abschnitt;
    const char *schluessel;
    // Returned as it stands by wb::abgeleitet, where a null pointer means that the value is not a
    // derived one. The text is therefore never left out in a row.
    const char *grund;
};

// dateiwerteMerken skips every value named here, so an old result from the file is not put back
// over the one the program wrote. dateiPruefen does not ask this table; it stays silent on these
// values because no range row applies to them. If several rows fit a value, the first one supplies
// the reason.
constexpr Abgeleitet abgeleiteteWerte[] = {
    {"Feuerst", "Brennstoff,Mab,Tab,Dp,CO2,ueberdruck,StutzenForm,StutzenAbm1,StutzenAbm2,Luftbedarf1,Luftbedarf2,QN",
     "die Werte, die die Feuerstätte der Abgasrechnung gibt: jede Prüfung setzt sie aus dem Wärmeerzeuger oder der "
     "Ofenrechnung neu"},
    {"Projekt", "ProgramVersion", "das Programm schreibt seine eigene Fassung"},
    {"Norm", "Beta", "jede Rechnung setzt ihn auf 0,9 und bestimmt ihn aus der Verbrennungsluft neu"},
    {"Umgebung", "FoerderdruckZuluft", "Unterdruck im Aufstellraum, ein Ergebnis der Rechnung"},
    {"VS#,SCH#,LASSenkrecht,LASWaagerecht", "Dh,DhA", "aus Form, Seiten und Wand neu bestimmt"},
    {"Schornstein", "EintrittZeta,DaemmungWdW", "aus der Einführung und den Schichten der Kopfdämmung gerechnet"},
    {"SCHER#", "LuftDicke", "Spalt zwischen Einsatzrohr und Schacht, in jeder Prüfung gemessen"},
    {"NLV", "Aktiv,empfGruppe,mNL,a0", "Ergebnisse der Rechnung der Nebenluft"},
    {"RSA", "Einsetzbar,Abgastemp,Abgasmenge,Zugbedarf,Foerderdruck", "Arbeitspunkt des Rauchsaugers, gerechnet"},
    {"Herd", "Durchsatz,Mab,vlb,MinFlaecheRost,MaxFlaecheRost,QuerschnittErsterZug,QuerschnittLetzterZug,"
             "RaumHeizLeistung,DpGesamt,T_Fr,Tab",
     "Ergebnisse der Herdrechnung"},
    {"Grundofen", "BrennstoffMenge,Mab,Tab,VLB,VLOQuer,DpGesamt,StutzenForm,StutzenAbm1,StutzenAbm2",
     "Ergebnisse der Feuerraumrechnung"},
    {"Luftverbund", "vorhanden,benoetigt", "Bilanz des Verbrennungsluftverbunds"},
    {"VLRaum", "vorhanden,benoetigt,infiltration,Schutzziel1", "Bilanz des Raums im Verbund"},
    {"WKOHK", "HKQuer,HKAbstand", "Querschnitt und Abstand der Heizkammer, gerechnet"},
    {"AnbauWand", "kWert", "Ergebnis der Anbauwandrechnung"},
    {"Schicht#", "T_l,T_m,T_r,cp,rho", "Temperaturen und Stoffwerte der Schicht aus der Anbauwandrechnung"},
    {"WandSchichten,DaemmSchichten,QuellSchichten", "Anzahl", "die Zahl der Schichtblöcke, beim Schreiben gezählt"},
    {"KonfErkl", "LAArt,Bodenaufbau", "die alte Nummer, aus den einzelnen Kreuzen geschrieben"},
    {"KonfErkl", "Zahltag", "Tag und Monat (TT.MM) der Erklärung, keine Zahl einer Rechnung"},
    {"TAFData", "*", "Formulardaten: jedes Feld ein Text, wie ihn das Formular zeigt und zurückschreibt"},
    {"WE", "PruefStelleNr,PruefJahr", "Nummer der Prüfstelle und Jahr der Prüfung: Texte des Wertblatts, keine Zahl einer Rechnung"},
};

// Abschnitte, die geschrieben, aber nur unter einer Bedingung gerechnet,
// gezeigt oder gedruckt werden: ihre Zeilen gelten nur dann (zusaetzlich
// zu ihren eigenen Voraussetzungen).
struct AbschnittInGebrauch
{
    // A single section pattern, no list. It is compared with the innermost mark of a section, so
    // the row holds for that section itself and not for blocks nested inside it.
    const char *abschnitt;
    // The same notation as the condition of a range row: ";" joins conditions that must all hold,
    // "|" separates alternatives. "fest" and "#" are of no use here, because abschnittInGebrauch
    // passes neither a key nor a number.
    const char *voraussetzung;
    const char *ausser;   // Schluessel, die auch sonst gelten (die Kennung selbst)
};

// With AuswahlWE=1 the rows of "Grundofen" are judged, while those of "WE", "OFKA", "Backofen",
// "Herd" and "Grundofen15544" fall silent. "Vorhanden" has to stay exempt from its own condition:
// in a section with Vorhanden=7 the test Vorhanden=1 fails, and the wrong flag itself would go
// unreported.
constexpr AbschnittInGebrauch abschnitteInGebrauch[] = {
    {"WE", "Projekt:AuswahlWE=0,2", ""},
    {"LASSenkrecht", "Schornstein:Bauart=2,3,4,5", ""},
    {"LASWaagerecht", "Schornstein:Bauart=3,5", ""},
    {"ZLGlobal", "ZLGlobal:Vorhanden=1|Schornstein:Bauart=2,4", "Vorhanden"},
    {"ZLAbschnitt*", "ZLGlobal:Vorhanden=1|Schornstein:Bauart=2,4", ""},
    {"NLV", "Vorhanden=1", "Vorhanden"},
    // ohne keramische Zuege rechnet nur das zweite Heizgasrohr
    {"WKOHGR1", "WE:keinkz=0", ""},
    // die Oefen: nur der Abschnitt der gewaehlten Art
    {"OFKA", "Projekt:AuswahlWE=3", ""},
    {"Grundofen", "Projekt:AuswahlWE=1", ""},
    {"Backofen", "Projekt:AuswahlWE=4", ""},
    {"Herd", "Projekt:AuswahlWE=5", ""},
    {"Grundofen15544", "Projekt:AuswahlWE=6", ""},
};

// Marke einer Zeile ("<Name>", "</Name>", Leerraum rundum): wie der Leser
// der Projektdatei sie erkennt. Werte stehen als "Schluessel=Wert".
bool markenZeile(const QStringRef &zeile, QStringRef *name, bool *schluss)
{
    // Trimmed first, so an indented mark or one with a carriage return behind it is recognised as
    // well.
    const QStringRef z = zeile.trimmed();
    // The shortest mark is "<a>", hence three characters. A line with "=" is a value line even if
    // it stands between angle brackets, and a second "<" rules out two marks on one line such as
    // "<VS0></VS0>".
    if (z.size() < 3 || !z.startsWith(QLatin1Char('<')) || !z.endsWith(QLatin1Char('>'))
        || z.contains(QLatin1Char('=')) || z.indexOf(QLatin1Char('<'), 1) >= 0)
        return false;
    *schluss = z.at(1) == QLatin1Char('/');
    *name = z.mid(*schluss ? 2 : 1, z.size() - (*schluss ? 3 : 2));
    // "</>" passes the length test and leaves an empty name. name and schluss are already set
    // then, but they count only when the result is true.
    return !name->isEmpty();
}

using wb::nummerAmEnde;

// Ein Name gegen eine Marke des Musters: "#" steht fuer Ziffern am Ende
bool markePasst(const QStringRef &muster, const QStringRef &name)
{
    // "*": Ziffern am Ende oder keine ("ZLAbschnitt", "ZLAbschnitt0"), "#": mindestens eine
    const bool auchOhneZiffern = muster.endsWith(QLatin1Char('*'));
    // Only a placeholder at the end has a meaning. A "#" or "*" elsewhere in a pattern is an
    // ordinary character.
    if (auchOhneZiffern || muster.endsWith(QLatin1Char('#'))) {
        const QStringRef stamm = muster.left(muster.size() - 1);
        // "SCH#" needs at least four characters, three for the stem and one digit. "ZLAbschnitt*"
        // is content with the eleven letters of its stem. The test also keeps the loop below from
        // reading past the end of a short name.
        const int mindestens = stamm.size() + (auchOhneZiffern ? 0 : 1);
        if (name.size() < mindestens)
            return false;
        // der Stamm ohne Ruecksicht auf Gross-/Kleinschreibung (eine
        // beschaedigte Datei hat Zehntausende Abschnitte: ASCII ohne Umweg)
        for (int i = 0; i < stamm.size(); ++i) {
            const ushort a = name.at(i).unicode(), b = stamm.at(i).unicode();
            // The comparison by single bits below works for ASCII only. At the first other
            // character Qt compares the whole stem once, and the break goes straight on to the
            // digits, since nothing in the stem is left to test.
            if (a >= 0x80 || b >= 0x80) {
                if (!name.startsWith(stamm, Qt::CaseInsensitive))
                    return false;
                break;
            }
            // Setting the bit 0x20 turns 'A' to 'Z' into 'a' to 'z'. The range test behind it is
            // needed because the same bit also joins pairs that are no letters, '[' and '{' for
            // instance.
            if (a != b && !((a | 0x20) == (b | 0x20) && (a | 0x20) >= 'a' && (a | 0x20) <= 'z'))
                return false;
        }
        // Everything behind the stem has to be a digit. "SCH#" therefore fits "SCH0" and "SCH12",
        // but neither "SCHER0" nor "Schornstein", although both begin with the same three letters.
        for (int i = stamm.size(); i < name.size(); ++i)
            if (!name.at(i).isDigit())
                return false;
        return true;
    }
    // Without a placeholder the whole name has to agree, upper and lower case aside: "WE" fits
    // "we" but not "WE1".
    return name.compare(muster, Qt::CaseInsensitive) == 0;
}

// For names held as QString. The reference is made only for the call, so nothing is copied.
bool markePasst(const QStringRef &muster, const QString &name)
{
    return markePasst(muster, QStringRef(&name));
}

// Ein Muster einmal zerlegt, fuer viele Namen (wie markePasst)
class MarkenMuster
{
public:
    // Takes the pattern apart once, so that operator() has nothing left to do for each name but
    // compare characters. Worth it where one pattern meets every section or every line of a file.
    explicit MarkenMuster(const QString &muster)
        : m_muster(muster)
    {
        m_auchOhne = muster.endsWith(QLatin1Char('*'));
        m_mitZiffern = muster.endsWith(QLatin1Char('#'));
        // The stem loses its placeholder and is stored in lower case. operator() then has to fold
        // only the name it is given, not both sides.
        m_stamm = m_auchOhne || m_mitZiffern ? muster.chopped(1).toLower() : muster.toLower();
        // A single character outside ASCII in the stem turns the fast comparison off for good, and
        // markePasst answers every question instead.
        for (const QChar c : qAsConst(m_stamm))
            m_ascii = m_ascii && c.unicode() < 0x80;
    }
    // Has to give the same answers as markePasst for the same pattern. What the loop below cannot
    // decide by itself is handed over to that function, so a change to the rules there must be
    // repeated here.
    bool operator()(const QStringRef &name) const
    {
        // A pattern without placeholder takes the ordinary way too: there the whole name is
        // compared, not a stem with digits behind it.
        if (!m_ascii || (!m_auchOhne && !m_mitZiffern))
            return markePasst(QStringRef(&m_muster), name);
        const int n = m_stamm.size();
        if (name.size() < n + (m_mitZiffern ? 1 : 0))
            return false;
        const QChar *z = name.constData();
        const QChar *st = m_stamm.constData();
        for (int i = 0; i < n; ++i) {
            ushort c = z[i].unicode();
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
            // Two different ASCII characters settle the matter. A character from 0x80 on may still
            // count as equal to a plain letter when case is ignored, as the Kelvin sign does with
            // "k", so markePasst decides about those.
            if (c != st[i].unicode())
                return c >= 0x80 && markePasst(QStringRef(&m_muster), name);
        }
        for (int i = n; i < name.size(); ++i)
            if (!z[i].isDigit())
                return false;
        return true;
    }

private:
    // The pattern as it was given, placeholder included, because markePasst needs it in this form.
    QString m_muster;
    // The part before the placeholder in lower case, or the whole pattern in lower case if it has
    // none.
    QString m_stamm;
    // Pattern ends in "*": digits may follow the stem, but need not.
    bool m_auchOhne = false;
    // Pattern ends in "#": at least one digit has to follow the stem.
    bool m_mitZiffern = false;
    // Starts as true and is cleared by the constructor at the first character outside ASCII; an
    // empty stem counts as ASCII.
    bool m_ascii = true;
};

// Die Zahl eines Textes der Datei ("15<0": 15); ok nur fuer eine endliche Zahl
double zahlAusText(const QStringRef &text, bool *ok)
{
    QStringRef t = text.trimmed();
    const int klammer = t.indexOf(QLatin1Char('<'));
    if (klammer >= 0)
        t = t.left(klammer).trimmed();
    bool gelesen = false;
    const double x = t.toDouble(&gelesen);
    *ok = gelesen && std::isfinite(x);
    return x;
}

// The same cut as in zahlAusText, but the result stays a text: messages quote it, and whole
// numbers are read from it by other rules. "15<0" gives "15", " 2.0 " gives "2.0".
QString zahlTeil(const QString &text)
{
    const int klammer = text.indexOf(QLatin1Char('<'));
    return (klammer >= 0 ? text.left(klammer) : text).trimmed();
}

// Werte, die keine Rechnung liest: Formulare, Erklaerungen und Protokolle,
// Masse und Kennzeichen, die nur Berichte zeigen. Ihr Bereich gilt, ihr
// Formular nennt einen Wert ausserhalb; die Rechnungen sperren sie nicht.
// schluessel: durch Komma getrennt, "*" jeder Schluessel des Abschnitts.
struct FormularWert
{
    // A single pattern, compared by formularZu with the outermost mark of a path. A row for
    // "KonfErkl" thus also covers blocks nested inside that section.
    const char *abschnitt;
    const char *schluessel;
    const char *formular;   // wo der Wert gebraucht und beurteilt wird
};

// formularZu goes through the rows from the top and takes the first that fits. A hit does not
// switch the range check off; dateiPruefen only marks the finding with it, so that its receiver
// can treat it differently from one that concerns a calculation.
constexpr FormularWert formularWerte[] = {
    // Erklaerung, Auftrag, Wartungsvertrag und Abnahme: keine Rechnung liest
    // den Abschnitt
    {"KonfErkl", "*", QT_TRANSLATE_NOOP("Wertebereich", "Fachunternehmererklärung und Protokolle")},
    // Ableitbedingungen und Hoechstleistung nach der Heizlast: eigene Dialoge,
    // die Abgas-, Ofen- und Luftrechnungen lesen den Abschnitt nicht
    {"BImsSchV", "*", QT_TRANSLATE_NOOP("Wertebereich", "Nachweis nach der 1. BImSchV (Ableitbedingungen, Leistungsrechner)")},
    {"TAFData", "*", QT_TRANSLATE_NOOP("Wertebereich", "Anlage 5 und Anlage 7")},
    // Angaben des Wertblatts der Feuerstaette: Zulassungen, Bild, Hoehe,
    // Gitter und Abstaende der Heizkammer, Durchmesser des Luftstutzens (die
    // Seiten schlagen ihn fuer die Zuluftleitung vor); Breite und Tiefe liest
    // das Raummodell des Warmluftofens, sie bleiben in der Rechnung
    {"WE",
     "FlagR,FlagM,Flag15A,DinPlus,BImSchV,FlagCH,DinPlus1,BlaueEngel,EwgBW,FlagAachen,FlagDysseldorf,CEZeichen,"
     "RaumLuftUnabhengig,Mehrfachbeleg,Zentralheizung,BildId,Hoehe,ZuGitter,UlGitterVLB,UlGitterAUL,AbstandHK,"
     "AbstandSTB,VLuftDH",
     QT_TRANSLATE_NOOP("Wertebereich", "Wertblatt der Feuerstätte")},
    // Grenzen der Optimierung (nur ihr Dialog) und die Anschrift des Standorts
    {"Projekt", "optAbmMin,optAbmMax,optHoeheMin,optHoeheMax,StandortGleichWohnsitz",
     QT_TRANSLATE_NOOP("Wertebereich", "Projektkenndaten und Optimierung von Querschnitt und Höhe")},
    // Sicherheitszahlen, die die Seite der Vorgaben fuehrt, aber keine Rechnung nimmt
    {"Norm", "SEUeberwacht,SEMaxUnterdruck", QT_TRANSLATE_NOOP("Wertebereich", "Berechnungsvorgaben")},
    // Feuerraum nach TR OL: die Glasscheibe der Tuer und die Temperatur der
    // Verbrennungsluft gehen in keine Rechnung (nach DIN EN 15544 rechnet die
    // Glasflaeche mit)
    {"Grundofen", "TuerGSBreite,TuerGSHoehe,GSFlaecheWert,rechneFlaeche,VLTemp",
     QT_TRANSLATE_NOOP("Wertebereich", "Feuerraum nach TR OL")},
    // Drehzahl und groesster Volumenstrom aus dem Katalog der Rauchsauger
    {"RSA", "Omega,MaxVolumenstrom", QT_TRANSLATE_NOOP("Wertebereich", "Datenblatt des Rauchsaugers")},
};

// Schluessel, die ein Abschnitt der Datei mit Absicht zweimal schreibt (der
// Datensatz liest beide Zeilen): kein Widerspruch der Datei.
struct ZweimalErlaubt
{
    // The whole name of the section, compared without regard to case. Placeholders have no meaning
    // here.
    const char *abschnitt;
    // One key per row, spelled exactly as in the file, since upper and lower case count. A second
    // key of the same section needs a row of its own.
    const char *schluessel;
};

// Read by DoppeltErlaubt, which gathers the keys of one section from it.
constexpr ZweimalErlaubt zweimalErlaubt[] = {
    // eigener Feuerraum: die erste Zeile ist der Ofenaustritt, die letzte
    // der Feuerraumaustritt
    {"Grundofen", "Tab"},
};

// Bedingungen und Muster der Tabellen, einmal zerlegt: die Pruefung fragt
// je Projekt einige hundert Werte ab.
struct Bedingung
{
    QString abschnitt;   // leer: der eigene, "^": der umgebende, sonst ein Muster
    QString schluessel;  // "Nr", "fest" oder ein Schluessel
    // Set for "!=". The result is turned round only after all values were compared, so
    // "AuswahlWE!=0,2" means neither 0 nor 2, not "one of them differs".
    bool ungleich = false;
    // The alternatives behind the sign; one that agrees is enough.
    QStringList werte;
};
using Voraussetzung = QVector<QVector<Bedingung>>;   // oder von und
using Muster = QStringList;                          // die letzten Marken

// Turns a condition text into groups of which one must hold, each with conditions that must all
// hold. "fest=1;Aufteilung=0|fest=1;Projekt:TROLVersion=0" gives two groups of two. The last
// condition there has the section "Projekt", the key "TROLVersion" and the single value "0".
Voraussetzung voraussetzungZerlegen(const char *text)
{
    Voraussetzung v;
    // The empty text of a row without condition gives an empty list, which voraussetzungGilt reads
    // as "holds".
    if (!*text)
        return v;
    for (const QString &oder : QString::fromUtf8(text).split(QLatin1Char('|'))) {
        QVector<Bedingung> und;
        for (const QString &teil : oder.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            Bedingung b;
            // The longer sign is looked for first. A search for "=" would also succeed in
            // "AuswahlWE!=0", one place further on, and leave the "!" hanging on the key.
            b.ungleich = teil.contains(QLatin1String("!="));
            const int gleich = teil.indexOf(b.ungleich ? QLatin1String("!=") : QLatin1String("="));
            QString links = teil.left(gleich).trimmed();
            // The colon is searched only to the left of the sign: "Projekt:VSGleichStutzen=1"
            // names a section, while a colon among the values would stay part of the value.
            // Without a colon b.abschnitt remains empty, which stands for the section being
            // judged.
            const int doppelpunkt = links.indexOf(QLatin1Char(':'));
            if (doppelpunkt >= 0) {
                b.abschnitt = links.left(doppelpunkt);
                links = links.mid(doppelpunkt + 1);
            }
            b.schluessel = links;
            // Skips the two characters of "!=" or the one of "=" and splits the rest:
            // "AuswahlWE=0,1,6" gives three values.
            for (const QString &w : teil.mid(gleich + (b.ungleich ? 2 : 1)).split(QLatin1Char(',')))
                b.werte << w.trimmed();
            und << b;
        }
        v << und;
    }
    return v;
}

// A pattern can name several nested marks separated by "/", the outermost first. A plain "WE"
// gives a list with one entry.
Muster musterZerlegen(const QString &text)
{
    return text.split(QLatin1Char('/'));
}

// Compares from the end: the innermost marks have to fit, whatever encloses them. "VLRaum"
// therefore fits such a block inside any section, and a pattern of two parts would fix its parent
// as well.
bool musterPasst(const Muster &muster, const QStringList &marken)
{
    // A pattern with more parts than the path has marks cannot fit, and the loop would read before
    // the start of the list.
    if (muster.size() > marken.size())
        return false;
    for (int i = 1; i <= muster.size(); ++i)
        if (!markePasst(QStringRef(&muster.at(muster.size() - i)), marken.at(marken.size() - i)))
            return false;
    return true;
}

// One row of the range table with its section pattern and condition already taken apart. bereich
// points into bereichsTabelle, which lives as long as the program, so copying an entry is
// harmless.
struct ZeilenEintrag
{
    const Wertebereich *bereich;
    Muster muster;
    Voraussetzung voraussetzung;
};

// One row of abgeleiteteWerte, taken apart. A row such as "VS#,SCH#,LASSenkrecht,LASWaagerecht"
// becomes several patterns, and a section has to fit only one of them.
struct AbgeleitetEintrag
{
    QVector<Muster> muster;
    QStringList schluessel;   // leer: alle
    const char *grund;
};

// One row of abschnitteInGebrauch, taken apart. An empty voraussetzung would hold for everything
// and leave the row without effect.
struct GebrauchEintrag
{
    Muster muster;
    Voraussetzung voraussetzung;
    // A single key that escapes the condition of the section, empty if there is none. It is
    // compared as a whole, so a list with commas would match nothing.
    QString ausser;
};

// The three tables in a form made for lookup by key. A question about a key first meets merkmale,
// then jeSchluessel for the exact key and staemme for keys ending in a number. abgeleitet and
// gebrauch serve the questions about derived values and unused sections. Filled once in index()
// and only read afterwards.
struct Index
{
    // Several rows can share a key: "Laenge" belongs to "VS#", "SCH#", "SimpleZug" and others.
    // Within one key the rows keep the order of the table, and geltendeZeile relies on that when
    // it takes the first one that holds.
    QHash<QString, QVector<ZeilenEintrag>> jeSchluessel;
    // In the order of the table. The positions in this list are the numbers that
    // abgeleitetJeSchluessel and abgeleitetJeder store, so nothing may be inserted in the middle
    // later.
    QVector<AbgeleitetEintrag> abgeleitet;
    // die Eintraege in abgeleitet (Index, aufsteigend), die einen Schluessel
    // nennen, und die jeden meinen
    QHash<QString, QVector<int>> abgeleitetJeSchluessel;
    QVector<int> abgeleitetJeder;
    // One entry per row of abschnitteInGebrauch. The list is short and abschnittInGebrauch walks
    // through it from start to end.
    QVector<GebrauchEintrag> gebrauch;
    // die Staemme der Schluessel mit "#" ("QN-" aus "QN-#") mit ihren
    // Zeilen in jeSchluessel (der Index aendert sich nach dem Bauen nicht
    // mehr), je Laenge
    struct Stamm
    {
        // What stands before the "#", the hyphen included: "CO2-" for the key "CO2-#".
        QString text;
        const QVector<ZeilenEintrag> *zeilen;
    };
    // The outer position is the length of the stem: "QN-" lies in slot 3, "CO2-" in slot 4. A
    // question for a stem of known length has to look at one slot only, and slots without a stem
    // are empty lists.
    QVector<QVector<Stamm>> staemme;
    // Die Schluessel in jeSchluessel nach Laenge, erstem, mittlerem und
    // letztem Zeichen: ein fremder Schluessel ist so meist ohne Suche keiner
    // (eine beschaedigte Datei kann Zehntausende haben)
    std::bitset<65536> merkmale;
    // Maps a key to a number from 0 to 65535 by its length and three of its characters. Equal keys
    // give equal numbers; different keys may share one. That is why an unset bit is a certain "no"
    // and a set bit just a "perhaps".
    static uint merkmal(const QChar *z, int n)
    {
        // An empty key has no characters to read. It gets the number 0 like any other key that
        // happens to land there.
        if (n == 0)
            return 0;
        // With a single character all three positions are the same one, which does no harm. The
        // factors merely spread the bits. They may be changed, as long as filling and asking go
        // through this same function.
        return (uint(n) * 2654435761u ^ z[0].unicode() * 40503u ^ z[n / 2].unicode() * 9973u
                ^ z[n - 1].unicode() * 31u)
               & 0xFFFFu;
    }
    static uint merkmal(const QString &schluessel) { return merkmal(schluessel.constData(), schluessel.size()); }
    // False is certain, true is only a hint that the lookup is worth making. It knows just the
    // keys as they stand in the table: "QN-0" is covered by "QN-#", so callers ask stammMitMuster
    // as well.
    bool vielleicht(const QString &schluessel) const { return merkmale.test(merkmal(schluessel)); }
};

// The index is built at the first call and shared from then on. C++ makes sure that a static local
// is initialised once, even if several threads arrive together, and afterwards it is only read.
const Index &index()
{
    static const Index i = [] {
        Index x;
        for (const Wertebereich &b : bereichsTabelle)
            x.jeSchluessel[QString::fromLatin1(b.schluessel)].append(
                {&b, musterZerlegen(QString::fromUtf8(b.abschnitt)), voraussetzungZerlegen(b.voraussetzung)});
        for (const Abgeleitet &a : abgeleiteteWerte) {
            AbgeleitetEintrag e;
            for (const QString &m : QString::fromLatin1(a.abschnitt).split(QLatin1Char(',')))
                e.muster << musterZerlegen(m);
            // "*" leaves e.schluessel empty, and an empty list stands for every key from here on.
            // The row then goes into abgeleitetJeder instead of the lists by key.
            if (QLatin1String(a.schluessel) != QLatin1String("*"))
                e.schluessel = QString::fromLatin1(a.schluessel).split(QLatin1Char(','));
            e.grund = a.grund;
            // The position the entry will have once it is appended at the end of this round, so it
            // has to be taken before that.
            const int nr = x.abgeleitet.size();
            if (e.schluessel.isEmpty())
                x.abgeleitetJeder << nr;
            for (const QString &k : qAsConst(e.schluessel)) {
                QVector<int> &liste = x.abgeleitetJeSchluessel[k];
                // The numbers arrive in rising order, so comparing with the last one is enough to
                // keep a key named twice in one row from being listed twice. abgeleitetIn needs
                // these lists in rising order.
                if (liste.isEmpty() || liste.last() != nr)
                    liste << nr;
            }
            x.abgeleitet << e;
        }
        // Sets the bits for all keys as the table spells them. Those with "#" are among them,
        // which at worst causes one needless lookup.
        for (auto k = x.jeSchluessel.cbegin(); k != x.jeSchluessel.cend(); ++k)
            x.merkmale.set(Index::merkmal(k.key()));
        // Only after every row is in jeSchluessel: the stems store pointers to its values, and a
        // later insertion could make those pointers invalid.
        for (auto k = x.jeSchluessel.cbegin(); k != x.jeSchluessel.cend(); ++k)
            if (k.key().endsWith(QLatin1Char('#'))) {
                const int n = k.key().size() - 1;
                // Slots are created as far as needed. The size of the list thus ends up one above
                // the longest stem, which stammMitMuster uses as its limit.
                if (x.staemme.size() <= n)
                    x.staemme.resize(n + 1);
                x.staemme[n].append({k.key().left(n), &k.value()});
            }
        // The conditions here are split by the same function as those of the range rows, so both
        // tables share one notation.
        for (const AbschnittInGebrauch &g : abschnitteInGebrauch)
            x.gebrauch << GebrauchEintrag{musterZerlegen(QString::fromUtf8(g.abschnitt)),
                                          voraussetzungZerlegen(g.voraussetzung), QString::fromLatin1(g.ausser)};
        return x;
    }();
    return i;
}

// Der Stamm eines Schluessels mit Ziffern am Ende, wenn die Tabelle ein
// Muster dafuer hat ("QN-0": "QN-#"), sonst nullptr. Die meisten Schluessel
// haben keinen: ohne das Muster zu bilden.
const Index::Stamm *stammMitMuster(const QChar *z, int n)
{
    const Index &x = index();
    // Walks back over the digits at the end. "Mab-0" stops at 4, behind the hyphen; a key made of
    // digits alone stops at 0.
    int stamm = n;
    while (stamm > 0 && z[stamm - 1].isDigit())
        --stamm;
    // Either there is no digit at the end, or the stem is longer than any the table knows. Both
    // leave before a slot is read.
    if (stamm == n || stamm >= x.staemme.size())
        return nullptr;
    // (gleich lang: Zeichen fuer Zeichen, ohne Umweg)
    const QVector<Index::Stamm> &staemme = x.staemme.at(stamm);
    // Every stem in this slot has exactly as many characters as the stem of the key. Comparing
    // that many from z onwards therefore stays inside the key.
    const auto st = std::find_if(staemme.cbegin(), staemme.cend(),
                                 [z](const Index::Stamm &s) { return std::equal(s.text.cbegin(), s.text.cend(), z); });
    return st == staemme.cend() ? nullptr : &*st;
}

// Die Zeilen eines Schluessels (wenige; ohne Speicher anzulegen)
using Kandidaten = QVarLengthArray<const ZeilenEintrag *, 8>;

// Die Zeilen zu einem Schluessel, auch die mit "#" fuer seine Nummer
// ("QN-0" -> "QN-#"); schluesselNummer: diese Nummer
Kandidaten kandidaten(const QString &schluessel, int *schluesselNummer)
{
    // Exact rows come first, those with "#" behind them. For "Mab-0" the list starts with the row
    // of the constant FstMab and goes on with "Mab-#". geltendeZeile takes the first that holds,
    // so this order decides which row judges the value.
    Kandidaten liste;
    const Index &x = index();
    // An unset bit spares the lookup in the hash; cend() then stands for "not found", just as the
    // lookup itself would report it.
    const auto genau = x.vielleicht(schluessel) ? x.jeSchluessel.constFind(schluessel) : x.jeSchluessel.cend();
    if (genau != x.jeSchluessel.cend())
        for (const ZeilenEintrag &e : *genau)
            liste << &e;
    const Index::Stamm *const weitere = stammMitMuster(schluessel.constData(), schluessel.size());
    if (!weitere)
        return liste;
    // das Muster: die Ziffern am Ende als "#" ("QN-0" -> "QN-#")
    const int n = nummerAmEnde(schluessel);
    // nummerAmEnde gives -1 for more than six digits. "QN-1234567" therefore gets no row although
    // its stem is known.
    if (n >= 0) {
        for (const ZeilenEintrag &e : *weitere->zeilen)
            liste << &e;
        // The number serves the "#" in conditions: for "QN-2" the condition "BW=#" asks whether BW
        // is 2. Without such a row the caller's number is left as it was.
        if (schluesselNummer)
            *schluesselNummer = n;
    }
    return liste;
}

// Die Zeilen eines Schluessels, deren Abschnitt auf die Marken passt
// (ohne ihre Voraussetzungen)
QVector<const Wertebereich *> zeilenIn(const QStringList &marken, const QString &schluessel)
{
    QVector<const Wertebereich *> liste;
    // The number of the key is not asked for, because only conditions need it and these are left
    // aside here.
    for (const ZeilenEintrag *e : kandidaten(schluessel, nullptr))
        if (musterPasst(e->muster, marken))
            liste.append(e->bereich);
    return liste;
}

// Eine Bedingung "[Abschnitt:]Schluessel=Wert[,Wert]" oder mit "!=". Ohne
// Abschnitt gilt der eigene, "^:" ist der umgebende; "Nr" ist die Nummer
// des Abschnitts, "fest" die Kennung hinter "<" des eigenen Werts ("6<1":
// vom Anwender festgehalten, sonst gerechnet), der Wert "#" die Nummer am
// Ende des Schluessels der Zeile. Ein fehlender Schluessel liest sich als 0
// (wie in den Datensaetzen).
bool bedingungGilt(const DateiBild &bild, int abschnitt, const Bedingung &b, const QString &schluessel,
                   int schluesselNummer)
{
    // a is the section whose value is asked for. It becomes -1 when there is none; wert then stays
    // empty and counts as 0 further down.
    int a = abschnitt;
    // A section at the top has -1 as its parent, so "^" leads nowhere there and the value reads as
    // 0. A named section is looked up in the whole text and the first one that fits is taken, not
    // the nearest.
    if (b.abschnitt == QLatin1String("^"))
        a = a >= 0 ? bild.abschnitte().at(a).eltern : -1;
    else if (!b.abschnitt.isEmpty())
        a = bild.finde(b.abschnitt);
    QString wert;
    // The flag comes from the value being judged, in its own section, whatever section the
    // condition names. "6<1" gives "1"; a plain "6" has no flag, gives an empty text and so counts
    // as 0, not held fixed.
    if (b.schluessel == QLatin1String("fest")) {
        const QString eigener = bild.wert(abschnitt, schluessel);
        const int klammer = eigener.indexOf(QLatin1Char('<'));
        wert = klammer >= 0 ? eigener.mid(klammer + 1).trimmed() : QString();
    } else if (b.schluessel == QLatin1String("Nr")) {
        // The number DateiBild gave the section: 2 for "SCH2", or the running count for a name
        // without a number.
        wert = a >= 0 ? QString::number(bild.abschnitte().at(a).nummer) : QString();
    } else if (a >= 0) {
        // Without the part behind "<", so a value stored as "1<0" compares as 1.
        wert = zahlTeil(bild.wert(a, b.schluessel));
    }
    // A file without the line AuswahlWE thus meets "AuswahlWE=0". An empty value behind the "=" is
    // treated in the same way.
    if (wert.isEmpty())
        wert = QStringLiteral("0");
    bool wertOk = false;
    const double x = wert.toDouble(&wertOk);
    bool getroffen = false;
    for (const QString &w : b.werte) {
        // If the key has no number, schluesselNummer is -1, and "BW=#" then asks for a BW of -1.
        const QString soll = w == QLatin1String("#") ? QString::number(schluesselNummer) : w;
        bool sollOk = false;
        const double y = soll.toDouble(&sollOk);
        // Compared as numbers if both sides are numbers, so "1.0" equals "1". Otherwise the texts
        // have to agree exactly, upper and lower case included.
        if ((wertOk && sollOk) ? x == y : wert == soll) {
            getroffen = true;
            break;
        }
    }
    return b.ungleich ? !getroffen : getroffen;
}

// "A;B|C": (A und B) oder C; leer gilt immer
bool voraussetzungGilt(const DateiBild &bild, int abschnitt, const Voraussetzung &v, const QString &schluessel,
                       int schluesselNummer)
{
    if (v.isEmpty())
        return true;
    // The groups are alternatives: the first one whose conditions all hold settles the matter, and
    // later groups are not looked at.
    for (const QVector<Bedingung> &und : v) {
        bool alle = true;
        for (const Bedingung &b : und)
            if (!bedingungGilt(bild, abschnitt, b, schluessel, schluesselNummer)) {
                // One failed condition ends its group only. The next group still gets its turn.
                alle = false;
                break;
            }
        if (alle)
            return true;
    }
    return false;
}

// Whether the rows of this section count at all at the moment. Every entry whose pattern fits must
// have its condition met, unless schluessel is the one key it exempts. The conditions are asked
// with an empty key and the number -1, because they concern the section and not a single value.
bool abschnittInGebrauch(const DateiBild &bild, int abschnitt, const QString &schluessel)
{
    const QStringList &marken = bild.abschnitte().at(abschnitt).marken;
    for (const GebrauchEintrag &g : index().gebrauch)
        if (musterPasst(g.muster, marken) && schluessel != g.ausser
            && !voraussetzungGilt(bild, abschnitt, g.voraussetzung, QString(), -1))
            return false;
    return true;
}

const char *abgeleitetIn(const QStringList &marken, const QString &schluessel)
{
    // die Eintraege, die den Schluessel nennen oder jeden meinen, in ihrer
    // Folge (der erste, der passt, gibt den Grund)
    const Index &x = index();
    // Both lists hold positions in abgeleitet in rising order, one for rows that name the key, one
    // for rows that mean every key.
    const auto genannt = x.abgeleitetJeSchluessel.constFind(schluessel);
    // Stands in when no row names the key. It has to be a variable of its own, since a below is
    // only a reference and would otherwise refer to something already gone.
    const QVector<int> keine;
    const QVector<int> &a = genannt != x.abgeleitetJeSchluessel.cend() ? *genannt : keine;
    const QVector<int> &b = x.abgeleitetJeder;
    for (int i = 0, k = 0; i < a.size() || k < b.size();) {
        // Takes the smaller front position of the two lists, so rows are tried in table order. For
        // "Mab" the rows of "Feuerst", "Herd" and "Grundofen" come first, then the row of
        // "TAFData", which means every key and stands further down.
        const int e = k >= b.size() || (i < a.size() && a.at(i) < b.at(k)) ? a.at(i++) : b.at(k++);
        for (const Muster &m : x.abgeleitet.at(e).muster)
            if (musterPasst(m, marken))
                return x.abgeleitet.at(e).grund;
    }
    return nullptr;
}

// The form in which names of marks are stored and looked up in the dictionaries here. Filling and
// asking both have to go through it, or a mark in other case would be missed.
QString klein(const QStringRef &text)
{
    return markeKlein(text);
}

QString klein(const QString &text)
{
    return markeKlein(QStringRef(&text));
}

// Die Schluessel, die die Zeilen eines Abschnitts schon hatten: eine
// Streutabelle mit offener Adressierung ueber die Zeilen, die mit dem
// waechst, was sie sich merkt (ein Abschnitt einer beschaedigten Datei kann
// Zehntausende Zeilen haben: nichts wird je Zeile angelegt)
class GeseheneSchluessel
{
public:
    // Keeps only a reference to the lines. The list has to outlive this object and must not change
    // while it is in use, since the table stores positions in it.
    explicit GeseheneSchluessel(const QVector<Dateistruktur::WertZeile> &zeilen)
        : m_zeilen(zeilen)
    {
    }
    // Ob eine der gemerkten Zeilen den Schluessel der Zeile k hat; sonst
    // merkt sie sich diese
    bool schonDa(int k)
    {
        // s refers to the text of the file and is compared there, so remembering a key costs one
        // place in the table and no copy.
        const QStringRef s = m_zeilen.at(k).schluessel;
        uint h = 0;
        for (const QChar c : s)
            h = h * 31u + c.unicode();
        // (die oberen Bits des Produkts: aehnliche Schluessel streuen weit)
        h *= 0x9E3779B1u;
        // The size of the table is a power of two. "& maske" therefore jumps from the last place
        // back to the first.
        const int maske = m_tafel.size() - 1;
        // The top m_bits bits of the hash choose the starting place. With 16 places m_bits is 4,
        // the shift is 28, and the result lies between 0 and 15.
        int stelle = int(h >> (32 - m_bits));
        // Goes on place by place until a free one turns up. The loop ends because the table is
        // enlarged before more than half of it is taken.
        for (; m_tafel.at(stelle).zeile >= 0; stelle = (stelle + 1) & maske) {
            if (m_tafel.at(stelle).streuwert != h)
                continue;
            // Equal hashes do not prove equal keys, so the texts decide. Upper and lower case
            // count here, unlike with the names of sections.
            const QStringRef t = m_zeilen.at(m_tafel.at(stelle).zeile).schluessel;
            if (t.size() == s.size() && std::equal(s.cbegin(), s.cend(), t.cbegin()))
                return true;
        }
        // The free place where the search ended takes the new key. The line stored is the first
        // one asked about, so a caller that walks backwards keeps the last line of each key.
        m_tafel[stelle] = {h, k};
        // hoechstens halb voll
        if (2 * ++m_anzahl > m_tafel.size()) {
            // The table doubles. Each old entry is placed anew from its stored hash, because the
            // starting place depends on m_bits. No key is read again, and no duplicates need to be
            // looked for, since every entry in the old table is different.
            QVector<Platz> alt;
            alt.swap(m_tafel);
            ++m_bits;
            m_tafel = QVector<Platz>(1 << m_bits, Platz{0, -1});
            for (const Platz &p : qAsConst(alt))
                if (p.zeile >= 0) {
                    int neu = int(p.streuwert >> (32 - m_bits));
                    // The same step to the next place as in the search above. If the two differed,
                    // entries would no longer be found after the table has grown.
                    while (m_tafel.at(neu).zeile >= 0)
                        neu = (neu + 1) & (m_tafel.size() - 1);
                    m_tafel[neu] = p;
                }
        }
        return false;
    }

private:
    // One place of the table, 16 of them at the start.
    struct Platz
    {
        // Kept beside the line: it spares the comparison of texts when two hashes differ, and it
        // is what the enlargement works from.
        uint streuwert;
        int zeile;   // Index in m_zeilen, -1 frei
    };
    const QVector<Dateistruktur::WertZeile> &m_zeilen;
    // The table has 1 << m_bits places. The start value has to agree with the size in the next
    // line.
    int m_bits = 4;
    QVector<Platz> m_tafel = QVector<Platz>(1 << 4, Platz{0, -1});
    // How many places are taken. When twice this number exceeds the size of the table, schonDa
    // doubles it.
    int m_anzahl = 0;
};

// Wie viele Eintraege eine Anzahl in der Datei vor sich hat: Zeilen
// "Zeta0".. im Abschnitt oder Abschnitte "<VS0>".. neben ihm. Ein
// Abschnitt zaehlt einmal, wie oft und wie tief (in einem nicht
// geschlossenen Block) seine Marke auch im umgebenden Abschnitt steht: so
// sucht ihn der Leser.
int aufgefuehrt(const Dateistruktur &datei, int abschnitt, const char *zaehlt,
                const QVector<Dateistruktur::WertZeile> &zeilen)
{
    const QString muster = QString::fromLatin1(zaehlt);
    // Two forms are possible: "<VS#>" counts sections beside the given one, "Zeta#" counts value
    // lines inside it.
    if (muster.startsWith(QLatin1Char('<'))) {
        const QStringRef name = muster.midRef(1, muster.size() - 2);
        // Sections are counted next to the one that holds the number, so under the same parent.
        // For anzVSAbsch in a "<Projekt>" at the top that parent is -1.
        const int eltern = datei.abschnitt(abschnitt).eltern;
        // oben: jeder Name einmal, wo er auch steht (der erste seines Namens)
        int n = 0;
        if (eltern < 0) {
            const MarkenMuster passt(name.toString());
            // erster is set for the first section of a name. With "<VS0>", "<VS1>" and a second
            // "<VS0>" the sum is 2.
            for (int a = 0; a < datei.anzahlAbschnitte(); ++a)
                n += datei.abschnitt(a).erster && passt(datei.name(a)) ? 1 : 0;
            return n;
        }
        // Under a parent the flag erster does not help, since it concerns the whole text. A set of
        // lower case names counts each of them once.
        QSet<QString> namen;
        for (int a = 0; a < datei.anzahlAbschnitte(); ++a) {
            if (!markePasst(name, datei.name(a)))
                continue;
            int oben = datei.abschnitt(a).eltern;
            // Climbs until it reaches the parent looked for, or the top. A section thus counts at
            // any depth below that parent, as it may have ended up inside a neighbour that was
            // never closed.
            while (oben >= 0 && oben != eltern)
                oben = datei.abschnitt(oben).eltern;
            if (oben == eltern)
                namen.insert(datei.abschnitt(a).klein);
        }
        return namen.size();
    }
    // (die Schluessel, wie sie im Text stehen: ein Abschnitt kann
    // Zehntausende haben)
    const MarkenMuster passt(muster);
    GeseheneSchluessel gesehen(zeilen);
    int n = 0;
    // A line "Zeta0" that stands twice counts once. The pattern is tested first, so the table of
    // seen keys only receives lines that matter.
    for (int k = 0; k < zeilen.size(); ++k)
        if (passt(zeilen.at(k).schluessel) && !gesehen.schonDa(k))
            ++n;
    return n;
}

// Short for a translation in the context "Wertebereich", the same one the names in the table use.
QString tr(const char *text)
{
    return QCoreApplication::translate("Wertebereich", text);
}

// The range in brackets at the end of a message, for example "möglich 0 bis 200 m". The unit
// stands once, behind the upper limit.
QString bereichText(const Wertebereich &b)
{
    return tr("möglich %1 bis %2%3").arg(wb::zahl(b.min), wb::zahl(b.max), wertebereichEinheit(b.einheit));
}

// Der ganze Block eines Abschnitts, Marke bis Zeilenende der Schlussmarke:
// Anfang und Laenge im Text
QPair<int, int> blockBereich(const QString &text, const DateiAbschnitt &a)
{
    // a.ende is the start of the line with the closing mark, so the search from there finds the
    // end of that line. For a section that was never closed it is the end of the text; the search
    // fails then and the block reaches to the end.
    int schluss = text.indexOf(QLatin1Char('\n'), a.ende);
    schluss = schluss < 0 ? text.size() : schluss + 1;
    return qMakePair(a.anfang, schluss - a.anfang);
}

// Wie oft ein Abschnitt dieses Namens im Text steht, gleich wo (der Leser
// sucht seine Marken im ganzen Text)
int nameImText(const DateiBild &bild, const QString &name)
{
    return bild.anzahlMitNamen(name);
}

// Von den Einzelwiderstaenden unter den Zeilen eines Abschnitts jede Nummer
// einmal, mit ihrer letzten Zeile, in der Folge der Nummern: die Zeilen (Index
// in zeilen). Die Nummern unter dem Doppelten ihrer Zahl stehen in einem Feld
// nach der Nummer, nur die uebrigen werden sortiert (eine beschaedigte Datei
// kann Zehntausende haben).
QVector<int> einzelwiderstandZeilen(const QVector<Dateistruktur::WertZeile> &zeilen)
{
    // The first pass only counts, which fixes the size of the field before anything is sorted in.
    // Lines whose key is no single resistance have a negative number and are left out throughout.
    int anzahl = 0;
    for (const Dateistruktur::WertZeile &z : zeilen)
        anzahl += EinzelWiderstaende::nummer(z.schluessel) >= 0 ? 1 : 0;
    QVector<int> folge;
    if (anzahl == 0)
        return folge;
    // Three hits with the numbers 0, 1 and 7 give a field of six places. 0 and 1 go into it, 7
    // goes to uebrige and is sorted. The field thus stays in proportion to the hits, however large
    // a number is.
    const int feldGroesse = 2 * anzahl;
    QVector<int> feld(feldGroesse, -1);   // Nummer -> letzte Zeile
    QVector<QPair<int, int>> uebrige;     // (Nummer, Zeile)
    for (int z = 0; z < zeilen.size(); ++z) {
        const int nr = EinzelWiderstaende::nummer(zeilen.at(z).schluessel);
        // A later line overwrites an earlier one with the same number, which is how the last line
        // wins. Numbers outside the field are collected with all their lines.
        if (nr >= feldGroesse)
            uebrige.append(qMakePair(nr, z));
        else if (nr >= 0)
            feld[nr] = z;
    }
    // Pairs are ordered by number and then by line, so the last line of a number stands at the end
    // of its run.
    std::sort(uebrige.begin(), uebrige.end());
    folge.reserve(anzahl);
    // The field comes first. All its numbers are smaller than feldGroesse and all others are at
    // least that large, so the whole result is in rising order.
    for (int z : qAsConst(feld))
        if (z >= 0)
            folge.append(z);
    // Takes an entry only if the next one has another number or there is none, which is the last
    // line of each number.
    for (int e = 0; e < uebrige.size(); ++e)
        if (e + 1 == uebrige.size() || uebrige.at(e + 1).first != uebrige.at(e).first)
            folge.append(uebrige.at(e).second);
    return folge;
}

} // namespace

namespace wb {

// "SCH12" gives 12, "VS007" gives 7, "Projekt" gives -1. The number also decides which section a
// message speaks of and in which order appended blocks are written.
int nummerAmEnde(const QString &name)
{
    int i = name.size();
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    // No digit at the end, or more than six of them. The limit keeps the result below one million,
    // so the sum below cannot overflow.
    if (i == name.size() || name.size() - i > 6)
        return -1;
    // (Zehntausende Abschnitte einer beschaedigten Datei: ohne Umweg)
    int n = 0;
    for (int k = i; k < name.size(); ++k) {
        const ushort c = name.at(k).unicode();
        // isDigit also accepts digits outside '0' to '9'. The subtraction does not work for them,
        // so the rest of the name is left to toInt.
        if (c < '0' || c > '9')
            return name.midRef(i).toInt();   // Ziffern anderer Schriften
        n = 10 * n + (c - '0');
    }
    return n;
}

int DateiAbschnitt::zeile(const QString &schluessel) const
{
    // Ein langer Abschnitt (eine beschaedigte Datei mit Tausenden Zeilen)
    // oder einer, nach dem viel gefragt wird (Tausende Schluessel einer
    // Datei, die darin zweimal stehen), fragt seine Zeilen ueber ein
    // Verzeichnis: jede Frage kostet sonst alle Zeilen.
    if (zeilen.size() > 32 || ++fragen > 32) {
        // A filter of 256 bits by length, first and last character. Keys that agree in these share
        // a bit, so a set bit proves nothing, while an unset one proves that the key is missing.
        auto merkmal = [](const QString &k) {
            const int n = k.size();
            return n == 0 ? 0u : (uint(n) * 61u + k.at(0).unicode() * 31u + k.at(n - 1).unicode()) & 255u;
        };
        // Built at the first question that needs it and used from then on. The list of lines must
        // be complete by that time; a line added later would not be found here.
        if (verzeichnis.isEmpty())
            for (int i = 0; i < zeilen.size(); ++i) {
                verzeichnis.insert(zeilen.at(i).schluessel, i);   // die letzte gilt
                const uint m = merkmal(zeilen.at(i).schluessel);
                // The upper two bits of m choose one of four words, the lower six the bit in it.
                merkmale[m >> 6] |= quint64(1) << (m & 63u);
            }
        const uint m = merkmal(schluessel);
        // An unset bit answers the question without computing the hash of the key.
        if (!(merkmale[m >> 6] & (quint64(1) << (m & 63u))))
            return -1;
        return verzeichnis.value(schluessel, -1);
    }
    // The search from the end finds the last line of a key, the same answer the directory gives.
    for (int i = zeilen.size() - 1; i >= 0; --i)
        if (zeilen.at(i).schluessel == schluessel)
            return i;
    return -1;
}

// Cuts the text into sections in one pass over its lines. An opening mark adds a section and puts
// it on the stack offen, a closing mark takes sections off it, and a value line goes to the
// innermost open section. Values outside any section are ignored. Anything that does not fit
// together clears m_eindeutig but does not stop the pass.
DateiBild::DateiBild(const QString &text)
    : m_text(text)
{
    // The open sections from the outside in, as positions in m_abschnitte. Pointers would not do,
    // because that list grows and may move.
    QVector<int> offen;
    // je umgebendem Abschnitt (-1: oben): wie oft ein Name schon kam
    QHash<QPair<int, QString>, int> zaehler;
    // Marken auf eigener Zeile je Name ("vs0", "/vs0"), zum Vergleich mit
    // denen, die der Leser findet
    QHash<QString, int> markenZeilen;
    // "<=" so that a text without a final line break still gives its last line. After a final line
    // break one empty line follows, which is neither mark nor value.
    for (int von = 0; von <= m_text.size();) {
        int ende = m_text.indexOf(QLatin1Char('\n'), von);
        if (ende < 0)
            ende = m_text.size();
        const QStringRef zeile = m_text.midRef(von, ende - von);
        QStringRef name;
        bool schluss = false;
        // The search for "<" comes first because it is cheap and sorts out ordinary value lines
        // before markenZeile looks closer.
        const bool marke = zeile.contains(QLatin1Char('<')) && markenZeile(zeile, &name, &schluss);
        if (marke && !schluss && offen.size() >= maxTiefe) {
            // Tiefer hat keine Projektdatei Abschnitte: die Marke bleibt
            // eine Zeile des offenen Abschnitts (so bleibt das Bild linear
            // in der Groesse des Texts), der Leser sieht es anders.
            m_eindeutig = false;
            // The position of the first mark that was too deep; later ones leave it alone.
            if (m_zuTief < 0)
                m_zuTief = von;
        } else if (marke) {
            // klein geschrieben einmal, fuer beide Verzeichnisse
            const QString kleinerName = klein(name);
            // Closing marks are counted under their name with a slash in front, "vs0" and "/vs0"
            // apart. eindeutig() compares these counts with the marks found anywhere in the text.
            ++markenZeilen[schluss ? QLatin1Char('/') + kleinerName : kleinerName];
            if (schluss) {
                // bis zur offenen Marke dieses Namens schliessen; eine fremde
                // Schlussmarke zaehlt nicht
                bool gefunden = false;
                // Looks from the innermost open section outwards for one of this name, upper and
                // lower case aside.
                for (int k = offen.size() - 1; k >= 0 && !gefunden; --k) {
                    if (m_abschnitte.at(offen.at(k)).name.compare(name, Qt::CaseInsensitive) != 0)
                        continue;
                    gefunden = true;
                    if (k != offen.size() - 1)
                        m_eindeutig = false;   // darin blieb einer offen
                    // Closes the section found and everything still open inside it. In "<A>",
                    // "<B>", "</A>" both end at the line "</A>", although B has no closing mark of
                    // its own.
                    while (offen.size() > k) {
                        DateiAbschnitt &a = m_abschnitte[offen.takeLast()];
                        a.ende = von;
                    }
                }
                // A closing mark for which nothing is open changes no section, but the image no
                // longer counts as clear.
                if (!gefunden)
                    m_eindeutig = false;
            } else {
                DateiAbschnitt a;
                a.name = name.toString();
                a.eltern = offen.isEmpty() ? -1 : offen.last();
                // The count before the increase, so the first section of a name under its parent
                // is number 0. Names are counted in lower case and separately for each parent.
                const int k = zaehler[qMakePair(a.eltern, kleinerName)]++;
                const QString oben = a.eltern >= 0 ? m_abschnitte.at(a.eltern).pfad : QString();
                const QString obenKennung = a.eltern >= 0 ? m_abschnitte.at(a.eltern).kennung : QString();
                a.pfad = oben.isEmpty() ? a.name : oben + QLatin1Char('/') + a.name;
                // The path as a list of names, the parent's list with the own name behind it.
                // musterPasst compares patterns with the end of this list.
                a.marken = a.eltern >= 0 ? m_abschnitte.at(a.eltern).marken : QStringList();
                a.marken << a.name;
                // ohne arg(): eine beschaedigte Datei hat Zehntausende Abschnitte
                const QString nr = QString::number(k);
                // The identifier adds the running number to each name of the path: the first VS1
                // inside the first Projekt is "Projekt[0]/VS1[0]". It stays unique when a name is
                // repeated. The 3 leaves room for the slash and the two brackets.
                a.kennung.reserve(obenKennung.size() + a.name.size() + nr.size() + 3);
                if (!obenKennung.isEmpty()) {
                    a.kennung += obenKennung;
                    a.kennung += QLatin1Char('/');
                }
                a.kennung += a.name;
                a.kennung += QLatin1Char('[');
                a.kennung += nr;
                a.kennung += QLatin1Char(']');
                const int n = nummerAmEnde(a.name);
                // The number in the name if there is one, otherwise the running count: "SCH2" has
                // 2, and so has the third "VLRaum" under its parent.
                a.nummer = n >= 0 ? n : k;
                a.anfang = von;
                // Holds until a closing mark is found. A section that is never closed thus reaches
                // to the end of the text.
                a.ende = m_text.size();
                // After the move a is empty and must not be used again; the next line works with
                // its position in the list.
                m_abschnitte.append(std::move(a));
                offen.append(m_abschnitte.size() - 1);
            }
        } else if (!offen.isEmpty()) {
            // The first "=" separates key and value, so a value may contain more of them. A line
            // that starts with "=" has no key and is dropped, as is one without any "=".
            const int p = zeile.indexOf(QLatin1Char('='));
            if (p > 0) {
                // Wert getrimmt wie beim Lesen
                int anfang = von + p + 1;
                // The value is kept as position and length in the text and not as a copy.
                // dateiwerteEinsetzen needs exactly that to replace it in place. Blanks on both
                // sides are cut off by moving these two numbers.
                int laenge = ende - anfang;
                while (laenge > 0 && m_text.at(anfang).isSpace()) {
                    ++anfang;
                    --laenge;
                }
                while (laenge > 0 && m_text.at(anfang + laenge - 1).isSpace())
                    --laenge;
                // The key is taken as it stands before the "=", blanks included. "Form =1"
                // therefore has the key "Form " and meets no row of the table.
                m_abschnitte[offen.last()].zeilen.append({zeile.left(p).toString(), anfang, laenge});
            }
        }
        von = ende + 1;
    }
    // Something was still open at the end of the text.
    if (!offen.isEmpty())
        m_eindeutig = false;
    m_markenZeilen = markenZeilen;
}

bool DateiBild::eindeutig() const
{
    // Der Leser sucht "<Name>" im ganzen Text: steht eine Marke dieses
    // Namens auch in einem Wert, nimmt er andere Grenzen. Nur wer fragt,
    // zahlt diesen zweiten Gang durch den Text.
    if (m_eindeutig && !m_namenGeprueft) {
        // Set before the work, so that later calls return the result at once.
        m_namenGeprueft = true;
        // A copy that is counted down. The original counts stay as the constructor left them.
        QHash<QString, int> markenZeilen = m_markenZeilen;
        for (const QStringRef &n : MarkenVerzeichnis(m_text).namen()) {
            const auto stelle = markenZeilen.find(klein(n));
            // Each mark found in the text uses up one that had a line of its own. If the count
            // falls below zero, one more stands somewhere inside a line. Names that never had a
            // line of their own are not looked at.
            if (stelle != markenZeilen.end() && --*stelle < 0)
                m_eindeutig = false;
        }
    }
    return m_eindeutig;
}

// A missing key and an empty value both give an empty text; da tells them apart. If a key stands
// several times, the last line counts, as zeile() finds it.
QString DateiBild::wert(int abschnitt, const QString &schluessel, bool *da) const
{
    const DateiAbschnitt &a = m_abschnitte.at(abschnitt);
    const int i = a.zeile(schluessel);
    if (da)
        *da = i >= 0;
    return i >= 0 ? wertRef(a.zeilen.at(i)).toString() : QString();
}

int DateiBild::finde(const QString &muster) const
{
    // Misses are remembered as well, as -1. Conditions ask for the same few sections again and
    // again, "Projekt" above all.
    const auto schon = m_gefunden.constFind(muster);
    if (schon != m_gefunden.cend())
        return *schon;
    const Muster m = musterZerlegen(muster);
    int gefunden = -1;
    // The first section in the order of the text that fits; later ones are not considered.
    for (int i = 0; i < m_abschnitte.size() && gefunden < 0; ++i)
        if (musterPasst(m, m_abschnitte.at(i).marken))
            gefunden = i;
    m_gefunden.insert(muster, gefunden);
    return gefunden;
}

int DateiBild::findeKennung(const QString &kennung) const
{
    // Filled from the last section to the first, so an insertion for the same identifier replaces
    // the later section by the earlier one.
    if (m_kennungen.isEmpty())
        for (int i = m_abschnitte.size() - 1; i >= 0; --i)
            m_kennungen.insert(klein(m_abschnitte.at(i).kennung), i);   // die erste gilt
    // (viele Dateiwerte eines Abschnitts fragen hintereinander)
    if (m_letzterAbschnitt < 0 || kennung != m_letzteKennung) {
        // Remembers the last question and its answer. An identifier that was not found is looked
        // up again next time, since the test above asks for an answer of at least 0.
        m_letzteKennung = kennung;
        m_letzterAbschnitt = m_kennungen.value(klein(kennung), -1);
    }
    return m_letzterAbschnitt;
}

int DateiBild::anzahlMitNamen(const QString &name) const
{
    // Counted for all names at the first question. Where a section stands plays no part.
    if (m_namen.isEmpty())
        for (const DateiAbschnitt &a : m_abschnitte)
            ++m_namen[klein(a.name)];
    return m_namen.value(klein(name), 0);
}

// For a path written as text, such as "AnbauWand/Schicht0". The conditions of the rows are not
// asked, so rows that exclude each other can both be in the result.
QVector<const Wertebereich *> zeilenFuer(const QString &pfad, const QString &schluessel)
{
    return zeilenIn(pfad.split(QLatin1Char('/')), schluessel);
}

QVector<const Wertebereich *> zeilenFuer(const QStringList &marken, const QString &schluessel)
{
    return zeilenIn(marken, schluessel);
}

bool vielleichtInTabelle(const QStringRef &schluessel)
{
    const QChar *z = schluessel.constData();
    const int n = schluessel.size();
    // Like vielleicht(), but on the characters of the file themselves, so no QString is made, and
    // with the keys ending in a number included. False is certain. After true the caller still has
    // to ask kandidaten, because two keys can share a bit.
    return index().merkmale.test(Index::merkmal(z, n)) || stammMitMuster(z, n) != nullptr;
}

// The one row that judges this value here and now, or a null pointer when nothing does. Null means
// three things: no row has this key and section, the section is not in use, or no condition holds.
const Wertebereich *geltendeZeile(const DateiBild &bild, int abschnitt, const QString &schluessel)
{
    const QStringList &marken = bild.abschnitte().at(abschnitt).marken;
    int nummer = -1;
    const Kandidaten liste = kandidaten(schluessel, &nummer);
    // The list of rows is cheap to get and empty for foreign keys. The question whether the
    // section is in use reads other values, so it comes second.
    if (liste.isEmpty() || !abschnittInGebrauch(bild, abschnitt, schluessel))
        return nullptr;
    // The first row that holds wins. "AnteileFrei" in "SCH0" has a row in metres up to 200 and one
    // in percent up to 100; AnteileProzent chooses between them. With a Lage other than 0 neither
    // holds and the value is not judged.
    for (const ZeilenEintrag *e : liste)
        if (musterPasst(e->muster, marken) && voraussetzungGilt(bild, abschnitt, e->voraussetzung, schluessel, nummer))
            return e->bereich;
    return nullptr;
}

// For a path written as text. The reason comes back as it stands in the table, a null pointer
// means that the value is not derived.
const char *abgeleitet(const QString &pfad, const QString &schluessel)
{
    const QStringList marken = pfad.split(QLatin1Char('/'));
    return abgeleitetIn(marken, schluessel);
}

// Ob eine Zeile den Text zulaesst (wie textPruefen, ohne Meldung und ohne
// Speicher anzulegen): der schnelle Weg der Pruefung
bool textGilt(const Wertebereich &b, QStringRef t)
{
    // Layer texts go to textPruefen, since each layer has to be taken apart anyway. Only this case
    // makes a QString.
    if (b.art == Wertebereich::Schichten)
        return textPruefen(b, t.toString()).isEmpty();
    const int klammer = t.indexOf(QLatin1Char('<'));
    if (klammer >= 0)
        t = t.left(klammer);
    t = t.trimmed();
    // An empty text counts as valid only where 0 means "not given". That holds for whole numbers
    // as well as for decimal ones, so it is decided before the two part ways.
    if (t.isEmpty())
        return b.leerWert == 0.0;
    bool ok = false;
    if (b.art == Wertebereich::Ganz) {
        // Base 10 and nothing but digits and a sign: "2.0" and "1e0" fail here although they are
        // numbers.
        const int n = t.toInt(&ok, 10);
        return ok && b.gueltig(n);
    }
    const double x = t.toDouble(&ok);
    // isfinite comes before the range, so "nan" and "inf" are turned away whatever the limits are.
    return ok && std::isfinite(x) && b.gueltig(x);
}

// Returns an empty text if the value is acceptable, otherwise the message for it. textGilt answers
// the same question without a message, so a changed rule has to be changed in both; if they
// differ, dateiPruefen skips values it should report or takes the slow way for nothing.
QString textPruefen(const Wertebereich &b, const QString &text)
{
    if (b.art == Wertebereich::Schichten) {
        // "Baustoff:Dicke:...;..." - jede Dicke im Bereich. Die Schicht heisst,
        // wie sie der Schichtaufbau zeigt: ihre Stelle von innen und ihr Baustoff.
        int nummer = 0;
        // Empty parts are skipped, so a ";" at the end is no layer and does not count in the
        // numbering. A text without any layer passes.
        for (const QStringRef &schicht : text.splitRef(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            ++nummer;
            const QVector<QStringRef> felder = schicht.split(QLatin1Char(':'));
            // The first field is the material, the second the thickness; further fields are not
            // looked at. In "Ziegel:115;Putz" the second layer has no thickness and is reported
            // with number 2.
            if (felder.size() < 2)
                return tr("%1: die %2. Schicht von innen nennt keine Dicke (»%3«; %4).")
                    .arg(b.feldName())
                    .arg(nummer)
                    .arg(wb::zitat(schicht.toString()), bereichText(b));
            const QStringRef dicke = felder.value(1).trimmed();
            bool ok = false;
            // Each thickness has to lie in the range of the row, 0.1 to 2000 mm in the table.
            // "Ziegel:115;Putz:0" fails at the second layer, and the first failure ends the check.
            const double x = zahlAusText(dicke, &ok);
            if (!ok || !b.gueltig(x))
                return tr("%1: die %2. Schicht von innen (%3) hat die Dicke »%4« (%5).")
                    .arg(b.feldName())
                    .arg(nummer)
                    .arg(wb::zitat(felder.value(0).trimmed().toString()), wb::zitat(dicke.toString()), bereichText(b));
        }
        return QString();
    }
    const QString zahlText = zahlTeil(text);
    if (zahlText.isEmpty()) {
        if (b.leerWert == 0.0)
            return QString();   // leer gilt wie 0: nicht gesetzt
        // Only rows where an empty text does not stand for 0 come here. The message names the
        // range instead of a value, as there is none to quote.
        return tr("%1: in der Datei steht kein Wert (%2).").arg(b.feldName(), bereichText(b));
    }
    if (b.art == Wertebereich::Ganz) {
        // Eine ganze Zahl liest der Datensatz dezimal und ohne Komma oder
        // Exponent ("2.0", "1e0" werden dort 0): so auch hier, sonst gaelte
        // ein Wert, mit dem die Rechnung gar nicht rechnet.
        bool ganz = false;
        // Also fails for a number too large for int, which then gets a message as well.
        const int n = zahlText.toInt(&ganz, 10);
        if (!ganz) {
            bool ok = false;
            // Only ok matters here; it chooses between the two messages, "not a whole number" for
            // texts like "2.0" and "not a valid number" for the rest.
            zahlAusText(QStringRef(&zahlText), &ok);
            return ok ? tr("%1: »%2« ist keine ganze Zahl (%3).").arg(b.feldName(), wb::zitat(zahlText), bereichText(b))
                      : tr("%1: »%2« ist keine gültige Zahl (%3).").arg(b.feldName(), wb::zitat(zahlText), bereichText(b));
        }
        return b.gueltig(n) ? QString() : b.meldung(n);
    }
    bool ok = false;
    const double x = zahlAusText(QStringRef(&zahlText), &ok);
    if (!ok)
        return tr("%1: »%2« ist keine gültige Zahl (%3).").arg(b.feldName(), wb::zitat(zahlText), bereichText(b));
    if (b.gueltig(x))
        return QString();
    // Gerundet sahe ein Wert nahe 0 wie 0 aus: er steht da, wie geschrieben
    if (x != 0.0 && wb::zahl(x) == wb::zahl(0.0))
        return tr("%1: »%2« liegt außerhalb des möglichen Bereichs (%3).")
            .arg(b.feldName(), wb::zitat(zahlText.trimmed()), bereichText(b));
    // The usual case: the number could be read and is shown in rounded German notation together
    // with the limits.
    return b.meldung(x);
}

bool dateiwerteNoetig(const Dateistruktur &datei)
{
    // Ohne Zeile mit einem Schluessel der Tabelle, deren Text keine Zahl
    // ihres Bereichs ist, und ohne Anzahl gibt es nichts zu merken.
    QString schluessel;
    QStringRef s, wert;
    for (int i = 0; i < datei.anzahlZeilen(); ++i) {
        // Longer keys are skipped before they are copied; no key of the table comes near 64
        // characters.
        if (!datei.wertZeile(i, &s, &wert) || s.size() > 64)
            continue;
        // One buffer serves all lines. kandidaten needs a QString, and a new one for every line
        // would be costly in a long file.
        schluessel.resize(0);
        schluessel.append(s);
        const Kandidaten zeilen = kandidaten(schluessel, nullptr);
        if (zeilen.isEmpty())
            continue;
        bool ok = false;
        const double x = zahlAusText(wert, &ok);
        for (const ZeilenEintrag *e : zeilen) {
            const Wertebereich *b = e->bereich;
            // Layer texts are passed over, just as dateiwerteMerken does not record them.
            if (b->art == Wertebereich::Schichten)
                continue;
            // A count needs comparing with what the file really lists, so its mere presence is
            // enough. A text that is no finite number is enough as well.
            if (!ok || *b->zaehlt)
                return true;
            if (b->art == Wertebereich::Ganz) {
                // wie der Datensatz: dezimal, ohne Komma und Exponent
                QStringRef t = wert;
                const int klammer = t.indexOf(QLatin1Char('<'));
                if (klammer >= 0)
                    t = t.left(klammer);
                bool ganz = false;
                // The part behind "<" is cut off and blanks are removed before the number is read,
                // as in textGilt.
                const int n = t.trimmed().toInt(&ganz, 10);
                if (!ganz || !b->gueltig(n))
                    return true;
            }
        }
    }
    return false;
}

// Sets the file against what the records write after reading it, and records each key whose text
// no longer has its like there: a text some row does not admit, or a count that disagrees with
// what the file lists. It goes through the sections of the writing and finds each in the file by
// its identifier; sections that stand only in the file are not visited.
Dateiwerte dateiwerteMerken(const Dateistruktur &datei, const QString &geschrieben)
{
    Dateiwerte werte;
    // Sieht der Leser die Abschnitte anders als ihre Zeilen (eine Marke ohne
    // Schluss, eine Marke in einem Wert), gehoert kein Text der Datei sicher
    // zu dem Wert, den ein Datensatz las: dann gilt, was die Datensaetze
    // schreiben.
    if (!datei.eindeutig())
        return werte;
    const QString &dateiText = datei.text();
    const DateiBild neu(geschrieben);
    for (int i = 0; i < neu.abschnitte().size(); ++i) {
        const DateiAbschnitt &w = neu.abschnitte().at(i);
        // Not in the file, so the writing added this section and there is no text to remember.
        const int fi = datei.findeKennung(w.kennung);
        if (fi < 0)
            continue;
        // Steht die Marke eines obersten Abschnitts mehrmals in der Datei
        // (auch in einem anderen Abschnitt), geschrieben aber einmal, las der
        // Leser alle Fassungen: was er nahm, steht nicht allein in diesem
        // Block, und dessen Text zurueckzuschreiben, aenderte, was die Datei sagt.
        if (w.eltern < 0 && nameImText(neu, w.name) == 1 && datei.anzahlMitNamen(w.name) > 1)
            continue;
        const Dateistruktur::Abschnitt &f = datei.abschnitt(fi);
        const QVector<Dateistruktur::WertZeile> fZeilen = datei.werteZeilen(fi);
        // Works on the lines of the file. Together with the backward loop it makes each key count
        // once, with its last line.
        GeseheneSchluessel gesehen(fZeilen);
        QString schluessel;   // Puffer: die meisten Zeilen brauchen keinen eigenen
        for (int k = fZeilen.size() - 1; k >= 0; --k) {
            const Dateistruktur::WertZeile &zf = fZeilen.at(k);
            // Ohne Zeile der Tabelle (dann auch keine andere Zeile dieses
            // Schluessels), oder ein Text, den jede Zeile seines Schluessels
            // zulaesst (und keine Anzahl): nichts zu merken
            if (!vielleichtInTabelle(zf.schluessel))
                continue;
            schluessel.resize(0);
            schluessel.append(zf.schluessel);
            // Rows for this key in any section. They are enough for the quick answer below, and
            // the section is compared only if that fails.
            const Kandidaten moegliche = kandidaten(schluessel, nullptr);
            if (moegliche.isEmpty())
                continue;
            if (gesehen.schonDa(k))
                continue;   // die letzte Zeile eines Schluessels gilt
            {
                bool unauffaellig = true;
                // Passes only if every row with this key admits the text. That is stricter than
                // needed, since rows of foreign sections have a say, but a text that passes is
                // certain to pass the closer look below too.
                for (const ZeilenEintrag *e : moegliche)
                    if (*e->bereich->zaehlt || e->bereich->art == Wertebereich::Schichten
                        || !textGilt(*e->bereich, datei.wertRef(zf))) {
                        unauffaellig = false;
                        break;
                    }
                if (unauffaellig)
                    continue;
            }
            const QVector<const Wertebereich *> zeilen = zeilenIn(w.marken, schluessel);
            // Now only rows of this section are left. A derived value is computed anew by the
            // program, so its old text from the file is not worth keeping.
            if (zeilen.isEmpty() || abgeleitetIn(w.marken, schluessel))
                continue;
            bool schichten = false;
            const Wertebereich *anzahl = nullptr;
            for (const Wertebereich *b : zeilen) {
                schichten = schichten || b->art == Wertebereich::Schichten;
                // The first row that describes a count; it also names what has to be counted.
                if (*b->zaehlt && !anzahl)
                    anzahl = b;
            }
            if (schichten)
                continue;   // Texte nehmen die Datensaetze, wie sie sind
            const QString text = datei.wertRef(zf).toString();
            // -1 if the writing leaves this key out. wText then stays a null text, which
            // setzeGelesenAls tells apart from a value that was written but is empty.
            const int wi = w.zeile(schluessel);
            const QString wText = wi >= 0 ? neu.wertRef(w.zeilen.at(wi)).toString() : QString();
            // Gemerkt wird ein Text, den eine Zeile (unter welcher Bedingung
            // auch immer) nicht zulaesst: "nan", "inf", leer, eine ganze Zahl
            // ueber 2^31, eine Auswahl ausserhalb ihrer Liste - auch wenn der
            // Datensatz ihn noch so schreibt (die Vorgaben des Oeffnens setzen
            // manchen danach). Was gilt und nur anders aussieht ("0.50"), und
            // was das Lesen alter Dateien umrechnet, nicht.
            bool merken = false;
            for (const Wertebereich *b : zeilen)
                merken = merken || !textPruefen(*b, text).isEmpty();
            int gezaehlt = -1;
            if (anzahl) {
                // "anzSchAbsch=3" in a file that lists just "<SCH0>" and "<SCH1>" gives n = 2.
                const int n = aufgefuehrt(datei, fi, anzahl->zaehlt, fZeilen);
                bool ok = false;
                const double x = zahlAusText(QStringRef(&text), &ok);
                // A count that is no number, or another number than what is listed, is kept even
                // if every row admits it. gezaehlt stays at -1 where file and count agree, and
                // dateiPruefen reads -1 as "nothing to report".
                if (!ok || x != n) {
                    gezaehlt = n;
                    merken = true;
                }
            }
            if (!merken)
                continue;
            // text is what the file says; gelesenAls and stand are what the records wrote for it.
            // As long as a later writing shows the same value, nobody has changed it and the text
            // of the file can go back in its place.
            Dateiwert d;
            d.kennung = w.kennung;
            d.schluessel = schluessel;
            d.text = text;
            d.setzeGelesenAls(wText);
            d.setzeStand(wText);
            d.fehlte = wi < 0;
            // The position in the file. It orders the lines that dateiwerteEinsetzen adds at one
            // and the same place.
            d.stelle = zf.wertAnfang;
            d.setzeGezaehlt(gezaehlt);
            // Einzelwiderstaende ueber eine Anzahl hinaus, die gilt
            // ("ZetaAnzahl=0" vor "Zeta0"): der Datensatz nimmt sie nicht;
            // gespeichert stehen sie wie gelesen hinter der Anzahl, solange
            // sie gilt
            if (anzahl && gezaehlt >= 0 && qstrcmp(anzahl->zaehlt, "Zeta#") == 0) {
                const int gilt = EinzelWiderstaende::geltendeAnzahl(text);
                // (eine Nummer einmal, mit ihrer letzten Zeile, wie der Leser)
                const QVector<int> folge = gilt >= 0 ? einzelwiderstandZeilen(fZeilen) : QVector<int>();
                // The first gilt resistances belong to the record, the rest go into the appendix.
                // If one is valid and the file has Zeta0, Zeta1 and Zeta2, the lines of Zeta1 and
                // Zeta2 are kept. If gilt is negative, nothing is appended.
                for (int e = qMax(gilt, 0); gilt >= 0 && e < folge.size(); ++e) {
                    const Dateistruktur::WertZeile &z = fZeilen.at(folge.at(e));
                    d.zusatzAendern().anhang += z.schluessel;
                    d.zusatzAendern().anhang += QLatin1Char('=');
                    d.zusatzAendern().anhang += datei.wertRef(z);
                    d.zusatzAendern().anhang += QLatin1Char('\n');
                }
            }

            // Abschnitte ueber die Anzahl der Datensaetze hinaus: wie gelesen
            // dahinter, solange die Anzahl gilt
            if (anzahl && QByteArray(anzahl->zaehlt).startsWith('<')) {
                // "<VS#>" loses its angle brackets and becomes the pattern "VS#".
                const QString muster = QString::fromLatin1(anzahl->zaehlt).mid(1).chopped(1);
                // Die aeltere Folge: Abschnitte im Kopf liest der Leser wie
                // die dahinter, das Speichern schreibt sie dorthin
                const bool imKopf = f.eltern < 0 && f.klein == QLatin1String("projekt");
                // was das Schreiben neben diesem Abschnitt schon hat
                QSet<QString> geschriebenDaneben;
                // Only sections under the same parent. What the records write themselves must not
                // be appended a second time from the file.
                for (const DateiAbschnitt &a : neu.abschnitte())
                    if (a.eltern == w.eltern)
                        geschriebenDaneben.insert(klein(a.name));
                // ein Abschnitt zweimal: nur die erste Fassung (sonst bliebe
                // die gespeicherte Datei so beschaedigt wie die gelesene),
                // in der Folge ihrer Nummern; oben und im Kopf zusammen (der
                // Kopf steht vorn)
                QSet<QString> imKopfAngehaengt;
                // A section of the file as a stretch of its text, with the number it is sorted by.
                struct Stueck
                {
                    int nummer;
                    int anfang;
                    int laenge;
                };
                const MarkenMuster passt(muster);
                // der Abschnitt a als Stueck (bis hinter seine Schlussmarke)
                auto stueckAus = [&](int a, bool mitNummer) {
                    // The number is worked out only when the caller wants to sort; otherwise 0
                    // stands in for it. The block reaches to the end of the line with the closing
                    // mark, or to the end of the text.
                    const Dateistruktur::Abschnitt &ab = datei.abschnitt(a);
                    int schluss = dateiText.indexOf(QLatin1Char('\n'), ab.ende);
                    schluss = schluss < 0 ? dateiText.size() : schluss + 1;
                    return Stueck{mitNummer ? nummerAmEnde(ab.klein) : 0, ab.anfang, schluss - ab.anfang};
                };
                // ob er dazugehoert
                auto gehoertDazu = [&](int a) {
                    const Dateistruktur::Abschnitt &ab = datei.abschnitt(a);
                    // Two places qualify: beside the section that holds the count, or, for the
                    // head of the project, directly inside it. Anything deeper does not belong to
                    // this count.
                    const bool daneben = ab.eltern == f.eltern;
                    const bool kopfKind = imKopf && ab.eltern == fi;
                    if ((!daneben && !kopfKind) || !passt(datei.name(a)) || ab.vorkommen > 0
                        || imKopfAngehaengt.contains(ab.klein) || geschriebenDaneben.contains(ab.klein))
                        return false;
                    // Nur ein Block aus Wertzeilen: eine Marke darin (ein
                    // anderer Abschnitt, auch mitten in einer Zeile) laese
                    // der Leser nach dem Speichern an anderer Stelle
                    const int innen = dateiText.indexOf(QLatin1Char('\n'), ab.anfang) + 1;
                    if (innen > 0 && innen < ab.ende && dateiText.midRef(innen, ab.ende - innen).contains(QLatin1Char('<')))
                        return false;
                    // This call leaves a trace: the name is now taken, and a section of the same
                    // name further down is turned away. It may therefore be asked once per section
                    // and in the order of the text, which is why the answers are kept in dazu.
                    if (kopfKind)
                        imKopfAngehaengt.insert(ab.klein);
                    return true;
                };
                // Erst welche, ihre Laenge und Folge; stehen sie nach ihren
                // Nummern (wie fast immer), ohne Liste dazwischen (eine
                // Datei kann Zehntausende haben)
                std::vector<bool> dazu(size_t(datei.anzahlAbschnitte()), false);
                // laenge allows one character more per block for a line break that may have to be
                // added. It only serves to reserve memory. vorige starts at the smallest int, so
                // the first number cannot count as out of order.
                int anzahlStuecke = 0, laenge = 0, vorige = std::numeric_limits<int>::min();
                bool sortiert = true;
                for (int a = 0; a < datei.anzahlAbschnitte(); ++a)
                    if (gehoertDazu(a)) {
                        dazu[size_t(a)] = true;
                        const Stueck st = stueckAus(a, true);
                        ++anzahlStuecke;
                        laenge += st.laenge + 1;
                        // Equal numbers do not disturb the order; only a smaller number behind a
                        // larger one makes sorting necessary.
                        sortiert = sortiert && st.nummer >= vorige;
                        vorige = st.nummer;
                    }
                QVector<Stueck> stuecke;
                if (!sortiert) {
                    stuecke.reserve(anzahlStuecke);
                    // A second walk with the stored answers; asking gehoertDazu again would now
                    // refuse sections from the head.
                    for (int a = 0; a < datei.anzahlAbschnitte(); ++a)
                        if (dazu[size_t(a)])
                            stuecke.append(stueckAus(a, true));
                    // A stable sort keeps sections with the same number in the order of the file.
                    std::stable_sort(stuecke.begin(), stuecke.end(),
                                     [](const Stueck &x, const Stueck &y) { return x.nummer < y.nummer; });
                }
                QString &anhang = d.zusatzAendern().anhang;
                anhang.reserve(laenge);
                auto anhaengen = [&](const Stueck &st) {
                    // A view into the text of the file; it is copied only when it is appended.
                    const QStringRef block = dateiText.midRef(st.anfang, st.laenge);
                    if (block.contains(QLatin1Char('\r'))) {
                        // Ein "\r" am Zeilenende ginge beim naechsten Lesen
                        // mit dem Zeilenende verloren ("\r\n" wird "\n")
                        static const QRegularExpression wagenruecklauf(QStringLiteral("\r+\n"));
                        anhang += block.toString().replace(wagenruecklauf, QStringLiteral("\n"));
                    } else {
                        anhang += block;
                    }
                    // The last block of a file may lack its line break. Without one the mark of
                    // the next section would end up on the same line.
                    if (!anhang.endsWith(QLatin1Char('\n')))
                        anhang += QLatin1Char('\n');
                };
                // In the ordinary case the blocks are copied straight from the file in its own
                // order, without numbers.
                if (sortiert) {
                    for (int a = 0; a < datei.anzahlAbschnitte(); ++a)
                        if (dazu[size_t(a)])
                            anhaengen(stueckAus(a, false));
                } else {
                    for (const Stueck &s : qAsConst(stuecke))
                        anhaengen(s);
                }
                // Tells dateiwerteEinsetzen to put the appendix behind the last section of this
                // pattern. For lines such as "Zeta1=..." it stays empty, and the appendix goes
                // right behind the count.
                d.zusatzAendern().anhangNach = muster;
                // Abschnitte, die erst das Schreiben zur Anzahl ergaenzt (die
                // Datei nennt keinen dieses Namens): neben ihrer Anzahl
                // gespeichert fuehrte die Datei mehr auf, als sie es tut
                for (const DateiAbschnitt &a : neu.abschnitte()) {
                    // Three things must come together: the same parent, a name that fits the
                    // pattern, and no section of that name in the whole file.
                    if (a.eltern != w.eltern || !markePasst(QStringRef(&muster), a.name)
                        || datei.anzahlMitNamen(a.name) > 0)
                        continue;
                    const QPair<int, int> b = blockBereich(geschrieben, a);
                    // If the file gives anzSchAbsch=3 but lists only two sections, the writing may
                    // add a "<SCH2>". Its identifier and its exact text are noted, so that saving
                    // removes it again, but only while it still reads the same.
                    d.zusatzAendern().ohneKennung << a.kennung;
                    d.zusatzAendern().ohneBlock << geschrieben.mid(b.first, b.second);
                }
            }
            werte.append(d);
        }
    }
    return werte;
}

// Entries without an additional part share one empty object, so reading never needs a test for
// null. It is returned as const, because a change to it would show up in all of them.
const DateiwertZusatz &Dateiwert::zusatz() const
{
    static const DateiwertZusatz leer;
    return m_zusatz ? *m_zusatz : leer;
}

// Creates the additional part at the first change. Code that only reads should go through
// zusatz(), or every entry would get one without need.
DateiwertZusatz &Dateiwert::zusatzAendern()
{
    if (!m_zusatz)
        m_zusatz = new DateiwertZusatz;
    return *m_zusatz;
}

// (ohne Zusatz gilt der leere Text und -1: wer den setzt, legt keinen an;
// ein leerer, aber gesetzter Text ist ein anderer als der fehlende)
void Dateiwert::setzeGelesenAls(const QString &wert)
{
    // Once the additional part exists, the value is written even if it is a null text; otherwise
    // an older one would remain in it.
    if (m_zusatz || !wert.isNull())
        zusatzAendern().gelesenAls = wert;
}

void Dateiwert::setzeStand(const QString &wert)
{
    if (m_zusatz || !wert.isNull())
        zusatzAendern().stand = wert;
}

void Dateiwert::setzeGezaehlt(int n)
{
    // -1 is what an entry without an additional part reports anyway, so it creates none.
    if (m_zusatz || n != -1)
        zusatzAendern().gezaehlt = n;
}

// Takes geschrieben as the new point of comparison. Afterwards dateiwerteEinsetzen sees the values
// as untouched if its text agrees with this one. The text from the file, d.text, is not changed.
void dateiwerteAuffrischen(Dateiwerte &werte, const QString &geschrieben)
{
    const DateiBild neu(geschrieben);
    for (Dateiwert &d : werte) {
        const int ai = neu.findeKennung(d.kennung);
        // The section is no longer written. The entry keeps its old state and takes effect again
        // only if the section comes back with the old value.
        if (ai < 0)
            continue;
        bool da = false;
        const QString wert = neu.wert(ai, d.schluessel, &da);
        d.setzeGelesenAls(wert);
        d.setzeStand(wert);
        // Whether the key is missing decides how it is put back later: in place of a value, or as
        // a line of its own.
        d.fehlte = !da;
        for (int k = 0; k < d.zusatz().ohneKennung.size(); ++k) {
            const int oi = neu.findeKennung(d.zusatz().ohneKennung.at(k));
            if (oi < 0)
                continue;
            const QPair<int, int> b = blockBereich(geschrieben, neu.abschnitte().at(oi));
            // Blocks added by the writing are recorded afresh too, since saving removes them only
            // when their text agrees to the letter.
            d.zusatzAendern().ohneBlock[k] = geschrieben.mid(b.first, b.second);
        }
    }
}

// Returns the written text with the file's own texts put back where the value is unchanged since
// reading. All changes are collected first with positions in the text as it came in and applied at
// the end in one pass, so no position shifts while others are still being looked up.
QString dateiwerteEinsetzen(const QString &text, const Dateiwerte &werte)
{
    if (werte.isEmpty())
        return text;
    const DateiBild bild(text);
    struct Aenderung
    {
        int anfang;
        int laenge;
        QString neu;
        // Stays at -1 for replacements and removed blocks, which therefore come before added lines
        // at the same position.
        int stelle = -1;   // Dateiwert::stelle
    };
    QVector<Aenderung> aenderungen;
    for (const Dateiwert &d : werte) {
        const int ai = bild.findeKennung(d.kennung);
        if (ai < 0)
            continue;
        const DateiAbschnitt &a = bild.abschnitte().at(ai);
        const int zi = a.zeile(d.schluessel);
        bool eingesetzt = false;
        // The value still stands as the records wrote it, so nobody has changed it. If it differs,
        // the new value stays and the text of the file is given up.
        if (zi >= 0 && !d.fehlte && bild.wertRef(a.zeilen.at(zi)) == d.gelesenAls()) {
            aenderungen.append({a.zeilen.at(zi).wertAnfang, a.zeilen.at(zi).wertLaenge, d.text});
            eingesetzt = true;
        } else if (zi < 0 && d.fehlte) {
            // The key was not written then and is not written now. Its line goes in at the end of
            // the section, right before the closing mark.
            aenderungen.append({a.ende, 0, d.schluessel + QLatin1Char('=') + d.text + QLatin1Char('\n'), d.stelle});
            eingesetzt = true;
        }
        // A changed value takes everything connected with it along: no block is removed and
        // nothing is appended for this entry.
        if (!eingesetzt)
            continue;
        // Ergaenzte Abschnitte, die seit dem Lesen niemand geaendert hat
        for (int k = 0; k < d.zusatz().ohneKennung.size(); ++k) {
            const int oi = bild.findeKennung(d.zusatz().ohneKennung.at(k));
            if (oi < 0)
                continue;
            // The block as it stands in this text. It is compared with the noted one before it is
            // removed, so a section that somebody has filled in since stays.
            const QPair<int, int> b = blockBereich(text, bild.abschnitte().at(oi));
            if (text.midRef(b.first, b.second) == d.zusatz().ohneBlock.at(k))
                aenderungen.append({b.first, b.second, QString()});
        }
        if (d.zusatz().anhang.isEmpty())
            continue;
        // Zeilen ueber die Anzahl: gleich hinter ihr, wie der Datensatz sie
        // schriebe (ohne ihre Zeile am Ende ihres Abschnitts)
        if (d.zusatz().anhangNach.isEmpty()) {
            int stelle = a.ende;
            if (zi >= 0) {
                // The search starts behind the value, so it finds the end of the line that holds
                // the count.
                const int zeilenEnde = text.indexOf(QLatin1Char('\n'), a.zeilen.at(zi).wertAnfang + a.zeilen.at(zi).wertLaenge);
                stelle = zeilenEnde < 0 ? text.size() : zeilenEnde + 1;
            }
            aenderungen.append({stelle, 0, d.zusatz().anhang, d.stelle});
            continue;
        }
        // hinter den letzten Abschnitt des Musters neben diesem
        int nach = -1;
        for (int i = 0; i < bild.abschnitte().size(); ++i) {
            const DateiAbschnitt &b = bild.abschnitte().at(i);
            // Not limited to sections that the records wrote for this count: the last sibling that
            // fits the pattern wins, so the appendix follows all of them.
            if (b.eltern == a.eltern && markePasst(QStringRef(&d.zusatz().anhangNach), b.name))
                nach = i;
        }
        // If no section of the pattern is left, the appendix goes to the very end of the text.
        int stelle = text.size();
        if (nach >= 0) {
            const QPair<int, int> b = blockBereich(text, bild.abschnitte().at(nach));
            stelle = b.first + b.second;
        }
        aenderungen.append({stelle, 0, d.zusatz().anhang});
    }
    // An einer Stelle ergaenzte Zeilen in der Folge der Datei: sonst stuenden
    // sie nach dem naechsten Lesen anders da als nach diesem
    std::stable_sort(aenderungen.begin(), aenderungen.end(), [](const Aenderung &x, const Aenderung &y) {
        // By position in the text, then by the order in the file. The sort is stable, so entries
        // equal in both keep the order in which they were collected.
        return x.anfang != y.anfang ? x.anfang < y.anfang : x.stelle < y.stelle;
    });
    QString ergebnis;
    ergebnis.reserve(text.size() + 64);
    int von = 0;
    for (const Aenderung &x : aenderungen) {
        // This change begins inside a stretch that has already been replaced or removed, such as a
        // value in a block that is dropped. Applying it would copy text that is gone.
        if (x.anfang < von)
            continue;
        // Copies the untouched text up to the change, then the new text, and jumps over the old
        // one. An insertion has length 0 and jumps over nothing.
        ergebnis += text.midRef(von, x.anfang - von);
        ergebnis += x.neu;
        von = x.anfang + x.laenge;
    }
    ergebnis += text.midRef(von);
    return ergebnis;
}

// Judges the values of a project text, each by the row that applies to it, and returns what is out
// of order: first the values, section by section, then the counts that disagree with what follows.
// Where an entry in werte still holds, the text of the file is judged instead of the one the
// records wrote.
QVector<Befund> dateiPruefen(const QString &projektText, const Dateiwerte &werte)
{
    QVector<Befund> befunde;
    const DateiBild bild(projektText);
    const QVector<DateiAbschnitt> &abschnitte = bild.abschnitte();
    // Wo ein Dateiwert gilt (wie dateiwerteEinsetzen ihn einsetzt), steht
    // sein Text da: je Abschnitt und Schluessel der der Datei (mehrere
    // Zeilen: die letzte), ergaenzte Zeilen, und Abschnitte, die das
    // Speichern weglaesst
    QHash<int, QHash<QString, QString>> statt;
    // Keys the writing leaves out although the file had them, by section. They have no line in
    // projektText and would otherwise go unchecked.
    QHash<int, QStringList> ergaenzt;
    // Sections that saving will leave out; their values must not be reported, as the file will not
    // contain them.
    QSet<int> weg;
    QVector<const Dateiwert *> zahlen;   // Anzahlen, die gelten
    for (const Dateiwert &d : werte) {
        // Ein Schluessel ohne Zeile der Tabelle wird nicht geprueft: sein
        // Text bleibt ungefragt (eine Datei kann Zehntausende haben)
        const bool geprueft =
            vielleichtInTabelle(QStringRef(&d.schluessel)) && !kandidaten(d.schluessel, nullptr).isEmpty();
        // An entry whose key has no row can still matter, through a count or through sections that
        // have to be left out.
        if (!geprueft && d.gezaehlt() < 0 && d.zusatz().ohneKennung.isEmpty())
            continue;
        const int ai = bild.findeKennung(d.kennung);
        if (ai < 0)
            continue;
        const DateiAbschnitt &a = abschnitte.at(ai);
        const int zi = a.zeile(d.schluessel);
        // The same test as in dateiwerteEinsetzen. The two have to stay alike, or the check would
        // judge a text that saving does not write.
        const bool gilt = (zi >= 0 && !d.fehlte && bild.wertRef(a.zeilen.at(zi)) == d.gelesenAls()) || (zi < 0 && d.fehlte);
        if (!gilt)
            continue;
        // With several copies of a line the one that counts is judged, not the joined text of all
        // of them.
        if (geprueft)
            statt[ai].insert(d.schluessel, geltenderText(d));
        if (zi < 0 && geprueft)
            ergaenzt[ai] << d.schluessel;
        if (d.gezaehlt() >= 0)
            zahlen << &d;
        for (int k = 0; k < d.zusatz().ohneKennung.size(); ++k) {
            const int oi = bild.findeKennung(d.zusatz().ohneKennung.at(k));
            if (oi < 0)
                continue;
            const QPair<int, int> b = blockBereich(projektText, abschnitte.at(oi));
            // Only an unchanged block counts as left out, just as when saving.
            if (projektText.midRef(b.first, b.second) == d.zusatz().ohneBlock.at(k))
                weg.insert(oi);
        }
    }
    // Climbs to the section at the top; a finding is filed under its name and number.
    auto oberster = [&abschnitte](int i) {
        while (abschnitte.at(i).eltern >= 0)
            i = abschnitte.at(i).eltern;
        return i;
    };
    // Fills a finding for the section ai. The last field is the number of the inner section, or -1
    // if the value stands directly in the one at the top.
    auto befund = [&](int ai, const QString &schluessel, const QString &meldung, const QString &ersetzt) {
        const int o = oberster(ai);
        const DateiAbschnitt &oben = abschnitte.at(o);
        const QString &pfad = abschnitte.at(ai).pfad;
        befunde.append({oben.name, oben.nummer, pfad, schluessel, meldung, ersetzt, nurFormular(pfad, schluessel),
                        o == ai ? -1 : abschnitte.at(ai).nummer});
    };
    // A section also counts as left out when one that encloses it is left out.
    auto weggelassen = [&](int ai) {
        for (int i = ai; i >= 0; i = abschnitte.at(i).eltern)
            if (weg.contains(i))
                return true;
        return false;
    };
    // One set for all sections, emptied for each, instead of a new one every time.
    QSet<QString> gesehen;
    for (int ai = 0; ai < abschnitte.size(); ++ai) {
        const DateiAbschnitt &a = abschnitte.at(ai);
        if (!weg.isEmpty() && weggelassen(ai))
            continue;
        const auto dateiTexte = statt.constFind(ai);
        const bool mitDatei = dateiTexte != statt.cend();
        gesehen.clear();
        // die Schluessel des Abschnitts, die letzte Zeile zuerst; dahinter
        // die Zeilen, die das Speichern ergaenzt
        QVector<QPair<QString, QString>> zeilen;
        // From the last line to the first, so the line that counts is met first and the earlier
        // ones of the same key are skipped.
        for (int k = a.zeilen.size() - 1; k >= 0; --k) {
            const DateiAbschnitt::Zeile &z = a.zeilen.at(k);
            if (gesehen.contains(z.schluessel))
                continue;
            gesehen.insert(z.schluessel);
            // Der schnelle Weg zuerst: ohne Zeile der Tabelle nichts zu
            // pruefen, und ein Wert, den jede Zeile seines Schluessels
            // zulaesst, gilt, gleich welche davon hier gilt (deren
            // Voraussetzungen abzufragen kostet ein Vielfaches).
            const Kandidaten moegliche = kandidaten(z.schluessel, nullptr);
            if (moegliche.isEmpty())
                continue;
            // The text of the file goes before the written one, where there is one that still
            // holds.
            const QString text = mitDatei && dateiTexte->contains(z.schluessel) ? dateiTexte->value(z.schluessel)
                                                                                 : bild.wertRef(z).toString();
            bool jedeZulaessig = true;
            for (const ZeilenEintrag *e : moegliche)
                if (!textGilt(*e->bereich, QStringRef(&text))) {
                    jedeZulaessig = false;
                    break;
                }
            // Refused by some row of this key, which is not yet a finding: that row may belong to
            // another section or another condition. 150 for "AnteileFrei" in "SCH0" is too much in
            // percent but allowed in metres.
            if (!jedeZulaessig)
                zeilen.append(qMakePair(z.schluessel, text));
        }
        // Added keys have no line in the section. If a line turned up after all, it has been dealt
        // with above.
        for (const QString &schluessel : ergaenzt.value(ai))
            if (!gesehen.contains(schluessel))
                zeilen.append(qMakePair(schluessel, dateiTexte->value(schluessel)));
        for (const QPair<QString, QString> &z : qAsConst(zeilen)) {
            // Now the conditions are asked, for the few values that are left. Without a row that
            // holds the value stays unreported.
            const Wertebereich *b = geltendeZeile(bild, ai, z.first);
            if (!b)
                continue;
            const QString meldung = textPruefen(*b, z.second);
            if (meldung.isEmpty())
                continue;
            // Was der Datensatz selbst meldete: er sieht, was er gelesen hat
            QString ersetzt;
            // Only rows with a constant and a decimal number can have been judged by a record. The
            // message is built as the record would have put it, from the value it read, so that a
            // receiver can swap that message for the more exact one.
            if (b->id != NurDatei && b->art == Wertebereich::Zahl) {
                for (const Dateiwert &d : werte)
                    if (d.schluessel == z.first && d.kennung.compare(a.kennung, Qt::CaseInsensitive) == 0) {
                        bool ok = false;
                        // A text that was no number is taken as 0.
                        const double gelesen = zahlAusText(QStringRef(&d.gelesenAls()), &ok);
                        ersetzt = b->meldung(ok ? gelesen : 0.0);
                    }
            }
            befund(ai, z.first, meldung, ersetzt);
        }
    }
    // Anzahlen, die mit dem, was folgt, nicht stimmen (solange sie gelten)
    for (const Dateiwert *d : qAsConst(zahlen)) {
        // Found for certain, because only entries whose section was found came into this list.
        const int ai = bild.findeKennung(d->kennung);
        // The condition of the row counts here as well: "AnzahlAbschnitte" in "ZLGlobal" is
        // compared only with Art=1.
        const Wertebereich *b = geltendeZeile(bild, ai, d->schluessel);
        if (!b)
            continue;
        // With "3" in the file and two sections listed the message ends in "die Datei gibt »3« an,
        // aufgeführt sind 2."
        befund(ai, d->schluessel,
               tr("%1: die Datei gibt »%2« an, aufgeführt sind %3.").arg(b->feldName(), zitat(d->text)).arg(d->gezaehlt()),
               QString());
    }
    return befunde;
}

namespace {

// Finds the first row of formularWerte for a path and a key. A null key means any key of the
// section, while an empty one is an ordinary key that only a row with "*" accepts.
const FormularWert *formularZu(const QString &pfad, const QString &schluessel)
{
    // Only the outermost mark counts: for "KonfErkl/..." it is "KonfErkl", whatever is nested
    // inside.
    const QString oben = pfad.section(QLatin1Char('/'), 0, 0);
    for (const FormularWert &f : formularWerte) {
        const QString muster = QString::fromLatin1(f.abschnitt);
        if (!markePasst(QStringRef(&muster), oben))
            continue;
        if (!schluessel.isNull() && qstrcmp(f.schluessel, "*") != 0
            && !QString::fromLatin1(f.schluessel).split(QLatin1Char(',')).contains(schluessel))
            continue;
        return &f;
    }
    return nullptr;
}

} // namespace

bool nurFormular(const QString &pfad, const QString &schluessel)
{
    // A null key would mean "any key" to formularZu, and a section with just a few form values
    // would then count as a whole. It is therefore replaced by an empty one that is not null.
    return formularZu(pfad, schluessel.isNull() ? QStringLiteral("") : schluessel) != nullptr;
}

// The name of the form for a section as such, without regard to a key; an empty text if the
// section has none.
QString formularName(const QString &pfad)
{
    const FormularWert *f = formularZu(pfad, QString());
    return f ? tr(f->formular) : QString();
}

// Makes a text from the file fit for a message: at most 40 of its characters, and those that
// cannot be seen written as their code.
QString zitat(const QString &text)
{
    constexpr int hoechstens = 40;
    QString z;
    int gezeigt = 0;
    // Counts characters of the original, not of the result. A tabulator appears as "[U+0009]" and
    // still uses up only one of the 40.
    for (int i = 0; i < text.size() && gezeigt < hoechstens; ++i, ++gezeigt) {
        const QChar c = text.at(i);
        // The ordinary blank stays as it is. Other spaces, control and format characters and the
        // replacement character would be invisible or misleading in a message.
        const bool sichtbar = c == QLatin1Char(' ') || (c.isPrint() && !c.isSpace() && c != QChar::ReplacementCharacter
                                                        && c.category() != QChar::Other_Format);
        if (sichtbar)
            z += c;
        else
            z += QStringLiteral("[U+%1]").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    // Something was left out: a text of 100 characters ends in " ... (100 Zeichen)" behind the
    // first 40.
    if (gezeigt < text.size())
        z += tr(" ... (%1 Zeichen)").arg(zahl(text.size()));
    return z;
}

// Collects the keys for one section once, so that a caller can ask about many lines. The pointers
// lead into the constant table and stay valid.
DoppeltErlaubt::DoppeltErlaubt(const QString &abschnitt)
{
    for (const ZweimalErlaubt &z : zweimalErlaubt)
        if (abschnitt.compare(QLatin1String(z.abschnitt), Qt::CaseInsensitive) == 0)
            m_schluessel << z.schluessel;
}

bool DoppeltErlaubt::operator()(const QString &schluessel) const
{
    return (*this)(QStringRef(&schluessel));
}

bool DoppeltErlaubt::operator()(const QStringRef &schluessel) const
{
    // The key has to agree exactly. For a section without a row the list is empty and the answer
    // is false.
    for (const char *s : m_schluessel)
        if (schluessel == QLatin1String(s))
            return true;
    return false;
}

// Whether every row in the list admits the text. An empty list admits anything, so a key that has
// no row counts as valid.
bool textGiltFuer(const QVector<const Wertebereich *> &zeilen, const QStringRef &text)
{
    for (const Wertebereich *b : zeilen)
        if (!textGilt(*b, text))
            return false;
    return true;
}

bool textGiltIn(const QString &pfad, const QString &schluessel, const QStringRef &text)
{
    return textGiltFuer(zeilenFuer(pfad, schluessel), text);
}

// Chooses among several copies of one line, by position in werte: the last one that all rows
// admit. For a number field the copies "5" and "abc" give 0. If none is admitted the last one
// counts, and an empty list gives -1.
int geltendeKopie(const QString &pfad, const QString &schluessel, const QVector<QStringRef> &werte)
{
    const QVector<const Wertebereich *> zeilen = zeilenFuer(pfad, schluessel);
    for (int i = werte.size() - 1; i >= 0; --i)
        if (textGiltFuer(zeilen, werte.at(i)))
            return i;
    return werte.size() - 1;
}

// Turns "Projekt[0]/VS1[0]" back into the path "Projekt/VS1".
QString kennungsPfad(const QString &kennung)
{
    QStringList marken;
    for (const QStringRef &teil : kennung.splitRef(QLatin1Char('/'))) {
        // The last bracket is the one the identifier added; an earlier one could belong to the
        // name itself.
        const int klammer = teil.lastIndexOf(QLatin1Char('['));
        marken << (klammer >= 0 ? teil.left(klammer) : teil).toString();
    }
    return marken.join(QLatin1Char('/'));
}

QString geltenderText(const Dateiwert &d)
{
    // Die Kopien sind mit "\n<Schluessel>=" verbunden: der naechste Trenner ab von, -1 keiner
    auto trennerAb = [&d](int von) {
        const int n = d.schluessel.size();
        // A line break is a separator only if exactly the key and a "=" follow it. The length is
        // tested first, so no character behind the end of the text is read.
        for (int i = d.text.indexOf(QLatin1Char('\n'), von); i >= 0; i = d.text.indexOf(QLatin1Char('\n'), i + 1))
            if (i + n + 1 < d.text.size() && d.text.at(i + n + 1) == QLatin1Char('=')
                && d.text.midRef(i + 1, n) == d.schluessel)
                return i;
        return -1;
    };
    // No separator, so there is just one copy and the text is the value itself.
    if (trennerAb(0) < 0)
        return d.text;
    // The line break, the key and the "=": five characters for the key "Mab".
    const int trennerLaenge = d.schluessel.size() + 2;
    if (d.gilt >= 0) {
        // die Kopie, die gilt: hinter ihrem Trenner bis zum naechsten
        int von = 0;
        // Steps over as many separators as copies stand before the wanted one. With gilt = 1 it
        // jumps once and lands on the second copy. If there are fewer copies, von becomes -1 and
        // the choice is made below.
        for (int i = 0; i < d.gilt && von >= 0; ++i) {
            von = trennerAb(von);
            if (von >= 0)
                von += trennerLaenge;
        }
        if (von >= 0) {
            const int bis = trennerAb(von);
            // A length of -1 makes mid() go to the end, for the last copy.
            return d.text.mid(von, bis < 0 ? -1 : bis - von);
        }
    }
    // Nobody has settled which copy counts, so the text is split and geltendeKopie decides by the
    // rows of the table.
    const QVector<QStringRef> werte = d.text.splitRef(QLatin1Char('\n') + d.schluessel + QLatin1Char('='));
    return werte.at(geltendeKopie(kennungsPfad(d.kennung), d.schluessel, werte)).toString();
}

// Keeps the lines of keys that stand several times in one section of the file. All copies go into
// one entry, joined by "\n<Schluessel>=": "Mab=1" and "Mab=2" become the text "1\nMab=2". Put back
// behind the single "Mab=" of the writing, this gives both lines again.
void doppelteMerken(Dateiwerte &werte, const Dateistruktur &datei, const QString &geschrieben)
{
    // Sieht der Leser die Abschnitte anders als ihre Zeilen, gehoert keine
    // Zeile sicher zu dem Wert, den ein Datensatz las
    if (!datei.eindeutig())
        return;
    const int anzahl = datei.anzahlDoppelte();
    if (anzahl == 0)
        return;
    const DateiBild neu(geschrieben);
    // die Dateiwerte, die es schon gibt (eine Datei kann Zehntausende haben)
    QHash<QPair<QString, QString>, int> schon;   // (Kennung klein, Schluessel)
    // Room for the largest possible number of new entries, so the list does not have to grow again
    // and again.
    werte.reserve(werte.size() + anzahl);
    QSet<QString> mitWerten;                      // ihre Kennungen, klein
    for (int i = 0; i < werte.size(); ++i) {
        // Positions and not pointers, because the list grows further down. The identifiers are
        // stored in lower case and have to be asked for in lower case.
        schon.insert(qMakePair(werte.at(i).kennung.toLower(), werte.at(i).schluessel), i);
        mitWerten.insert(werte.at(i).kennung.toLower());
    }
    // je Abschnitt einmal (seine Schluessel stehen beieinander)
    int kennungVon = -1;
    QString kennung, kennungKlein;
    int ni = -1;
    bool hatWerte = false;
    Dateistruktur::Kopien k;   // (eine nach der anderen)
    for (int j = 0; j < anzahl; ++j) {
        datei.doppelteKopie(j, k);
        // The lookups for a section are made only when it changes; the copies of one section
        // follow each other.
        if (k.abschnitt != kennungVon) {
            kennungVon = k.abschnitt;
            kennung = datei.kennung(k.abschnitt);
            kennungKlein = kennung.toLower();
            ni = neu.findeKennung(kennung);
            hatWerte = mitWerten.contains(kennungKlein);
        }
        // Geschrieben steht die Zeile einmal; gespeichert wieder alle, wie
        // gelesen, solange der Wert seither nicht geaendert wurde
        int laenge = (k.werte.size() - 1) * (k.schluessel.size() + 2);
        for (const QStringRef &w : k.werte)
            laenge += w.size();
        // The memory is not filled beforehand, so the length worked out above has to be exact. For
        // the values "1" and "2" of "Mab" it is 1 * (3 + 2) + 2 = 7, the length of "1\nMab=2".
        QString text(laenge, Qt::Uninitialized);
        QChar *ziel = text.data();
        for (int i = 0; i < k.werte.size(); ++i) {
            // The separator stands between the copies and not before the first one, whose key the
            // written line supplies.
            if (i > 0) {
                *ziel++ = QLatin1Char('\n');
                ziel = std::copy(k.schluessel.cbegin(), k.schluessel.cend(), ziel);
                *ziel++ = QLatin1Char('=');
            }
            ziel = std::copy(k.werte.at(i).cbegin(), k.werte.at(i).cend(), ziel);
        }
        // hatWerte spares the search for sections that have no entry at all.
        const auto gefunden = hatWerte ? schon.constFind(qMakePair(kennungKlein, k.schluessel)) : schon.cend();
        // If there is an entry already, only its text and the copy that counts are replaced below;
        // a count or an appendix recorded before is kept. The pointer is good for this round only,
        // since the list may grow in the next.
        Dateiwert *d = gefunden != schon.cend() ? &werte[gefunden.value()] : nullptr;
        if (!d) {
            // The writing has no such section, so there is no line the copies could be put back
            // to.
            if (ni < 0)
                continue;
            bool da = false;
            werte.resize(werte.size() + 1);
            Dateiwert &neuer = werte.last();
            // The identifier as the writing spells it, which may differ from the file in upper and
            // lower case.
            neuer.kennung = neu.abschnitte().at(ni).kennung;
            neuer.schluessel = k.schluessel;
            const QString gelesen = neu.wert(ni, k.schluessel, &da);
            neuer.setzeGelesenAls(gelesen);
            neuer.setzeStand(gelesen);
            neuer.fehlte = !da;
            // The place of the last copy in the file, which orders it among other added lines.
            neuer.stelle = k.werte.last().position();
            d = &neuer;
        }
        d->text = text;
        d->gilt = k.gilt;
    }
}

namespace {

// Kleingeschrieben, ohne die Nummer am Ende
QString ohneNummer(QStringRef name)
{
    // Takes off digits one by one: "WKOHGR1" becomes "wkohgr". A name made of digits alone ends up
    // empty.
    while (!name.isEmpty() && name.at(name.size() - 1).isDigit())
        name.chop(1);
    return name.toString().toLower();
}

} // namespace

// The message for a file that ends inside a section. The line number goes in first and the name
// last, so a percent sign with a digit in the name is not taken for a placeholder. The name is
// shortened and made visible by zitat.
QString abgeschnittenMeldung(const QString &name, int zeile)
{
    return tr("Die Datei endet in Zeile %1 mitten im Abschnitt »%2«; was danach stand, fehlt.")
        .arg(zeile)
        .arg(zitat(name));
}

// The position of the first control character in the line, or -1 if there is none.
int steuerzeichenStelle(const QStringRef &zeile)
{
    // Tabulator, Wagenruecklauf und Zeilenvorschub gehoeren zu einer
    // Textdatei; jedes andere Steuerzeichen (auch U+007F bis U+009F) schreibt
    // das Programm nie: der Schluessel oder Wert darum ist nicht mehr der der
    // Datei.
    const QChar *z = zeile.constData();
    for (int i = 0; i < zeile.size(); ++i) {
        const ushort c = z[i].unicode();
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || (c >= 0x7F && c <= 0x9F))
            return i;
    }
    return -1;
}

// Returns the text without its control characters. If there are none, the same text comes back
// without a copy being built.
QString ohneSteuerzeichen(const QString &text)
{
    int i = steuerzeichenStelle(QStringRef(&text));
    if (i < 0)
        return text;
    QString ohne;
    ohne.reserve(text.size());
    int von = 0;
    while (i >= 0) {
        ohne += text.midRef(von, i - von);
        von = i + 1;
        // The search runs on the rest of the text, so its result counts from von and has to be
        // added to it. Two control characters in a row give 0, and nothing is copied between them.
        const int weiter = steuerzeichenStelle(text.midRef(von));
        i = weiter < 0 ? -1 : von + weiter;
    }
    ohne += text.midRef(von);
    return ohne;
}

// Returns the message for the first control character in the line, or an empty text if there is
// none. zeilenNr is printed as the caller gives it.
QString steuerzeichenMeldung(const QStringRef &zeile, int zeilenNr)
{
    const int i = steuerzeichenStelle(zeile);
    if (i < 0)
        return QString();
    // The code is filled up to four digits, "U+0007" for the character 7. The quoted line shows
    // the same character in the form zitat uses for it.
    return tr("Die Datei ist beschädigt: Zeile %1 enthält das Steuerzeichen U+%2 (»%3«).")
        .arg(zeilenNr)
        .arg(QString::number(zeile.at(i).unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')),
             zitat(zeile.toString()));
}

// Whether a name belongs to a section that stands at the top of a project file. Upper and lower
// case and a number at the end are ignored, so "VS3" is found as "vs" and "Grundofen15544" as
// "grundofen".
bool obersterAbschnitt(QStringRef name)
{
    // The names have to be in lower case and without digits at the end, because ohneNummer brings
    // the name into that form before it is looked up. An entry like "vs0" would never be found.
    static const QSet<QString> namen = {
        QStringLiteral("anbauwand"), QStringLiteral("bimsschv"), QStringLiteral("backofen"),
        QStringLiteral("feuerst"), QStringLiteral("gkobr"), QStringLiteral("gkofr"), QStringLiteral("grundofen"),
        QStringLiteral("herd"), QStringLiteral("konferkl"), QStringLiteral("lassenkrecht"),
        QStringLiteral("laswaagerecht"), QStringLiteral("luftleitung"), QStringLiteral("luftverbund"),
        QStringLiteral("nlv"), QStringLiteral("nachheizflaeche"), QStringLiteral("norm"), QStringLiteral("ofka"),
        QStringLiteral("projekt"), QStringLiteral("rsa"), QStringLiteral("sch"), QStringLiteral("scher"),
        QStringLiteral("scheinsatzrohr"), QStringLiteral("schornstein"), QStringLiteral("umgebung"),
        QStringLiteral("vs"), QStringLiteral("we"), QStringLiteral("wkobr"), QStringLiteral("wkofr"),
        QStringLiteral("wkohe"), QStringLiteral("wkohgr"), QStringLiteral("wkohk"), QStringLiteral("wkoqk"),
        QStringLiteral("warmluftofen"), QStringLiteral("zuluftltg"), QStringLiteral("tafdata"),
        // die Zuege aelterer Dateien ("<Zuege1>", sonst "<Zuege>")
        QStringLiteral("zuege"),
    };
    return namen.contains(ohneNummer(name));
}


} // namespace wb
