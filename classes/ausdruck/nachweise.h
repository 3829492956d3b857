#ifndef NACHWEISE_H
#define NACHWEISE_H

#include <QString>
#include <QStringList>

#include <memory>

class Projekt;

// Die Nachweise eines Projekts, wie jedes Dokument sie nennt, das die Anlage
// bestaetigt (Fachunternehmererklaerung, Auftragsprotokoll, Abnahme,
// Anlage 7, Anlage 5): welche nicht erbracht oder nicht gefuehrt sind, ob
// die Abgasanlage ihren Nachweis nur mit dem Rauchsauger erbringt, und die
// eine Nennwaermeleistung der Feuerstaette mit ihrer Grundlage. Die
// Abgasanlage (mit der Feuerstaette) wird dafuer an einer Kopie gerechnet:
// es zaehlt, was die Angaben jetzt ergeben, nie ein Wert, den eine
// fruehere oder gescheiterte Rechnung stehen liess. Nichts wird am Projekt
// geaendert.
namespace Nachweise {

// Die Nachweise, die nicht erbracht sind, je ein Satz (Klartext), in dieser
// Folge: Abgasanlage nach DIN EN 13384-1 (Druck- und Temperaturbedingungen,
// mit einem einsetzbaren Rauchsauger so, wie die Nachweise ihn zaehlen;
// bleibt ihre Rechnung stehen, "Nachweis der Abgasanlage nach DIN EN
// 13384-1 nicht geführt: " mit der ersten Meldung), jedes System der
// Hersteller, das nach seiner Kennzeichnung nicht geeignet ist
// ("Einsatzrohr: PP Abgasleitung, starr (T120 H1 W 1 O00 I) nicht geeignet:
// …", Systemeignung), die eigene Rechnung
// eines gesetzten Ofens (DIN EN 15544 oder TR OL), wenn sie an einer
// Eingabe stehen bleibt, mit ihrer ersten Meldung,
// Verbrennungsluftversorgung (Verbrennungsluft::fehlenderNachweis),
// Temperatur der Anbauwand (nur mit Anbauwand; ist sie in dieser Sitzung
// nicht gerechnet, wird sie an einer Kopie gerechnet wie fuer ihren
// Ausdruck) und die Ableitbedingungen der Muendung (nur feste Brennstoffe,
// aus den Angaben des Projekts). Leer, wenn alle erbracht sind.
QStringList fehlende(const Projekt &projekt);

// Erbringt die Abgasanlage die Druckbedingung nur mit dem Rauchsauger, der
// Satz, der ihn nennt (Hersteller und Typ) und jede Bedingung, die erst mit
// ihm haelt, mit beiden Werten (Klartext): "Die Druckbedingung der
// Abgasanlage ist nur mit dem Rauchsauger Zugtechnik RS 250 (EC) erfüllt:
// PZ + PV − PZe = 36,39 Pa (ohne Rauchsauger PZ − PZe = −2,33 Pa)."; haelt
// auch P_Z − P_B erst mit ihm, folgt "; PZ + PV − PB = … (ohne Rauchsauger
// PZ − PB = …)". Danach jedes zusaetzliche Bauteil mit seinem Zustand in
// der Rechnung (Ausdruck::bauteileSatz: Nebenluftvorrichtung geschlossen
// oder wirksam, Rauchsauger wie RauchsaugerZustand ihn nennt). Bleibt die
// Rechnung der Abgasanlage stehen, nur die Bauteile, jedes als nicht
// berechnet. Leer, wenn sie weder das eine noch das andere hat.
QString rauchsauger(const Projekt &projekt);

// Ob die Abgasanlage mit den Angaben des Projekts ein Ergebnis hat (an
// einer Kopie gerechnet): nur dann liegt eine Berechnung bei.
bool abgasGerechnet(const Projekt &projekt);
// Hat sie keines, der Satz, den jedes Dokument dafuer nennt ("Nachweis der
// Abgasanlage nach DIN EN 13384-1 nicht geführt: " mit der ersten Meldung);
// sonst leer.
QString abgasNichtGefuehrt(const Projekt &projekt);
// Die Kopie, an der die Abgasanlage ein Ergebnis hat (ihre Abschnitte,
// wie die Rechnung sie gebildet hat); nullptr, wo sie stehen bleibt.
std::shared_ptr<const Projekt> gerechneteKopie(const Projekt &projekt);

// Ob die eigene Rechnung der Feuerstaette (DIN EN 15544, TR OL) gelaufen
// ist (an derselben Kopie gerechnet): nur dann nennt ein Dokument, was sie
// ergibt (Nennwaermeleistung, Abgastemperatur), und bestaetigt ihre
// Bemessung. Eine Feuerstaette ohne eigene Rechnung (Geraet aus der
// Datenbank, offener Kamin) gilt als gerechnet.
bool feuerstaetteGerechnet(const Projekt &projekt);
// Bleibt sie stehen, der Satz, den jedes Dokument dafuer nennt ("Nachweis
// der Feuerstätte nach DIN EN 15544 nicht geführt: Zug 2: …"); sonst leer.
QString feuerstaetteNichtGefuehrt(const Projekt &projekt);

// Wie oft die Abgasanlage fuer die Dokumente gerechnet wurde, seit das
// Programm laeuft: ein Dokument, das die Nachweise fragt, rechnet sie
// einmal (EinmalRechnen).
int anzahlRechnungen();

// Ein Eintrag der Fehlerliste ("Teil#Kategorie#Index\nMeldung ...") als
// ein Satz fuer einen Ausdruck: die erste Meldung mit dem Teil davor
// ("Verbindungsstück Abschnitt 2: Die Breite …"); eine Meldung, die klein
// beginnt ("passt nicht …"), setzt den Teil fort, ein eigener Satz ("die
// wirksame Höhe …") steht nach einem Doppelpunkt. Markierungen einer Seite werden
// Leerzeichen, Zeichenreferenzen ihr Zeichen.
QString fehlerGrund(const QString &eintrag);

// Die Nennwaermeleistung der Feuerstaette, wie jedes Dokument sie nennt (kW,
// 0 ohne; Projekt::nennwaermeleistung: im Teillastfall die der Volllast),
// und woraus sie sich ergibt (Klartext). Beim Warmluftofen mit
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

// Rechnet das Projekt ein Geraet aus der Datenbank im Teillastfall: der
// Satz, der diesen Fall mit seiner kleinsten Waermeleistung und seinen
// Abgaswerten neben denen bei Nennwaermeleistung nennt (Klartext):
// "Berechnet im Betriebsfall Teillast: kleinste Wärmeleistung 8,8 kW,
// Abgaswerte 3,94 g/s - 33 °C - PWO 20 Pa (bei Nennwärmeleistung 35 kW:
// 15,27 g/s - 59 °C - PWO 80 Pa)." Leer in jedem anderen Fall.
QString teillast(const Projekt &projekt);

// Solange ein EinmalRechnen lebt, fragen fehlende(), rauchsauger() und
// abgasGerechnet() fuer dasselbe Projekt eine Rechnung, die beim ersten
// Bedarf entsteht: ein Dokument rechnet die Abgasanlage einmal, nicht je
// Frage. Das Projekt bleibt dabei unveraendert (ein Dokument aendert nichts).
class EinmalRechnen
{
public:
    explicit EinmalRechnen(const Projekt &projekt);
    ~EinmalRechnen();
    EinmalRechnen(const EinmalRechnen &) = delete;
    EinmalRechnen &operator=(const EinmalRechnen &) = delete;

    struct Stand;

private:
    std::unique_ptr<Stand> stand;
};

// Gelten fuer die Feuerstaette die Fachregeln des Kachelofen- und
// Luftheizungsbauerhandwerks (TR OL)? Nur fuer feste Brennstoffe: ein
// Gas- oder Oelgeraet wird nach den Regeln der Technik und den Angaben
// seines Herstellers errichtet und gewartet.
bool fachregelnTrol(const Projekt &projekt);
// Fester Brennstoff der Feuerstaette (Holz, Pellets, Kohle)
bool festerBrennstoff(const Projekt &projekt);

} // namespace Nachweise

#endif // NACHWEISE_H
