#ifndef NACHWEISE_H
#define NACHWEISE_H

#include <QString>
#include <QStringList>

class Projekt;

// Die Nachweise eines Projekts, wie jedes Dokument sie nennt, das die Anlage
// bestaetigt (Fachunternehmererklaerung, Auftragsprotokoll, Abnahme,
// Anlage 7, Anlage 5): welche nicht erbracht sind, ob die Abgasanlage ihren
// Nachweis nur mit dem Rauchsauger erbringt, und die eine Nennwaermeleistung
// der Feuerstaette mit ihrer Grundlage. Alles aus den Ergebnissen der
// letzten Rechnung; nichts wird am Projekt geaendert.
namespace Nachweise {

// Die Nachweise, die nicht erbracht sind, je ein Satz (Klartext), in dieser
// Folge: Abgasanlage nach DIN EN 13384-1 (Druck- und Temperaturbedingungen,
// mit einem einsetzbaren Rauchsauger so, wie die Nachweise ihn zaehlen),
// Verbrennungsluftversorgung (Verbrennungsluft::fehlenderNachweis),
// Temperatur der Anbauwand (nur mit Anbauwand; ist sie in dieser Sitzung
// nicht gerechnet, wird sie an einer Kopie gerechnet wie fuer ihren
// Ausdruck) und die Ableitbedingungen der Muendung (nur feste Brennstoffe,
// aus den Angaben des Projekts). Leer, wenn alle erbracht sind.
QStringList fehlende(const Projekt &projekt);

// Erbringt die Abgasanlage die Druckbedingung nur mit dem Rauchsauger, der
// Satz, der ihn nennt (Hersteller und Typ) und beide Werte (Klartext):
// "Die Druckbedingung der Abgasanlage ist nur mit dem Rauchsauger Zugtechnik
// RS 250 (EC) erfüllt: PZ + PV − PZe = 36,39 Pa (ohne Rauchsauger PZ − PZe =
// −2,33 Pa)." Sonst leer (kein Sauger, Zug reicht, Sauger nicht einsetzbar).
QString rauchsauger(const Projekt &projekt);

// Die Nennwaermeleistung der Feuerstaette, wie jedes Dokument sie nennt (kW,
// 0 ohne), und woraus sie sich ergibt (Klartext). Beim Warmluftofen mit
// Nachheizflaeche ist es die Leistung des Ofens: der Anteil des
// Heizeinsatzes Q_HE und die der Heizgasrohre und Zuege, nicht die
// Nennwaermeleistung des Heizeinsatzes allein.
struct Leistung
{
    double kW = 0.0;
    QString grundlage;    // "Heizeinsatz QHE 6 kW + Heizgasrohre und Nachheizfläche 1,3 kW"
    bool zusammengesetzt = false;   // aus Heizeinsatz und Nachheizflaeche
    QString zahl() const; // "7,3 kW"
};
Leistung nennwaermeleistung(const Projekt &projekt);

// Gelten fuer die Feuerstaette die Fachregeln des Kachelofen- und
// Luftheizungsbauerhandwerks (TR OL)? Nur fuer feste Brennstoffe: ein
// Gas- oder Oelgeraet wird nach den Regeln der Technik und den Angaben
// seines Herstellers errichtet und gewartet.
bool fachregelnTrol(const Projekt &projekt);
// Fester Brennstoff der Feuerstaette (Holz, Pellets, Kohle)
bool festerBrennstoff(const Projekt &projekt);

} // namespace Nachweise

#endif // NACHWEISE_H
