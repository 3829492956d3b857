#ifndef FORMULARDATEN_H
#define FORMULARDATEN_H

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

class Leitung;
class Projekt;
class SchAbschnitt;
class SchERAbschnitt;

// Die Formulare der Bauaufsicht (Anlage 7 "Technische Angaben ueber
// Feuerungsanlagen" und Anlage 5 "Vordruck fuer Feuerungsanlagen"): ihre
// Werte im Projektabschnitt "<TAFData>" und das Fuellen ihrer Vorlagen.
//
// Der Abschnitt ist eine Folge von Zeilen "Schluessel=Wert". Beide
// Formulare teilen ihn; jedes schreibt nur seine eigenen Schluessel neu und
// laesst die Zeilen des anderen stehen. Kein Wert enthaelt einen
// Zeilenumbruch, also ist keine Zeile eines Formulars je eine blosse Marke
// wie "</TAFData>", die den Abschnitt beim Lesen beenden wuerde.
namespace FormularDaten {

// Textform eines Werts: Ja/Nein als "true"/"false", Zahlen als kuerzester
// Text mit "." (liest sich als dieselbe Zahl), Bytes als ihr Text (Base64),
// Text unveraendert.
QString wertText(const QVariant &wert);

// Ja/Nein aus dem Text: nein fuer "", "0" und "false" (beliebige
// Schreibung), sonst ja.
bool istWahr(const QString &text);

// Zahl aus dem Text, "," gilt als "."; was keine endliche Zahl ist, gilt 0.
double zahl(QString text);

// Mehrzeilige Texte stehen auf einer Zeile: jeder Umbruch (CRLF, CR, LF)
// wird "<br>", und "<br>" wird beim Lesen wieder ein Umbruch.
QString zeilenAlsBr(QString text);
QString brAlsZeilen(QString text);

// Einzeilige Felder: ein eingefuegter Umbruch wird ein Leerzeichen.
QString einzeilig(const QString &text);

// Texte im Abschnitt: "<" und ">" maskiert (wie die Datensaetze ihre
// Texte schreiben), nur das "<br>" der Zeilenumbrueche bleibt. So steht in
// keinem Wert eine Marke wie "</TAFData>" oder "<KonfErkl>", die ein
// Leser fuer den Rand eines Abschnitts halten koennte. dekodiert kehrt es
// genau um; Texte ohne "<", ">" und "&" bleiben, wie sie sind.
QString kodiert(const QString &text);
QString dekodiert(const QString &text);

// Die Zeilen des Abschnitts als Tabelle (leere Zeilen uebersprungen, ohne
// "=" ein Schluessel mit leerem Wert, die letzte Zeile eines Schluessels
// gilt).
QMap<QString, QString> lesen(const QString &tafDaten);

// Der Abschnitt mit jedem Schluessel einmal: mit seiner letzten Zeile, der,
// die lesen nimmt (so schreibt "Trotzdem speichern" einen Schluessel, den
// die Datei mehrmals nennt); die uebrigen Zeilen bleiben, wie sie sind.
QString einmal(const QString &tafDaten);

// Neuer Abschnittstext eines Formulars: die Zeilen fremder Schluessel aus
// `bisher` bleiben (Marken- und Leerzeilen fallen weg), die eigenen
// Schluessel stehen nur noch mit `eigeneZeilen` darin; alles nach
// Schluesseln aufsteigend, jede Zeile mit "\n".
QString zusammenfuehren(const QString &bisher, const QSet<QString> &eigeneSchluessel,
                        const QMap<QString, QString> &eigeneZeilen);

// Ersetzt nur die Zeile eines Schluessels (ohne Zeile: wert leer und
// ohneLeer gesetzt); die uebrigen Zeilen bleiben.
QString zeileSetzen(const QString &bisher, const QString &schluessel, const QString &wert,
                    bool ohneLeer);

} // namespace FormularDaten

// Das Fuellen der Formularvorlagen ("%%Schluessel%%").
namespace FormularVorlage {

// Vorlage lesen: Zeichensatz aus BOM oder meta-Angabe, sonst Latin-1.
// false, wenn die Datei nicht zu oeffnen ist.
bool lesen(const QString &pfad, QString *text);

// Kaestchen fuer angekreuzt und leer: die Vorgaben oder der Inhalt von
// "<CodeSelected>...</CodeSelected>" bzw. "<CodeUnselected>...".
struct Kaestchen
{
    QString an;
    QString aus;
    QString operator()(bool angekreuzt) const { return angekreuzt ? an : aus; }
};
Kaestchen kaestchen(const QString &vorlage);

// Text fuer HTML: einmal maskiert, "%" als Zeichenreferenz (kein Wert wird
// zu einer Marke wie "%%Datum%%", die ein spaeterer Schritt fuellte). Mit
// mitUmbruch bleibt ein "<br>" ein Zeilenumbruch (so speichern die
// mehrzeiligen Felder ihre Zeilen).
QString text(const QString &wert, bool mitUmbruch = false);

// Zahl groesser 0 mit hoechstens `stellen` Nachkommastellen und Komma,
// sonst `leer`.
QString zahl(double wert, int stellen, const QString &leer = QString());

// Eine Zahl mit Vorzeichen, auch 0 ("−0,69" nach Ausdruck::minuszeichen),
// mit hoechstens `stellen` Nachkommastellen und Komma; was keine endliche
// Zahl ist, `leer`. Fuer Werte, die jedes Vorzeichen haben koennen
// (notwendiger Foerderdruck, wirksame Hoehe).
QString zahlMitVorzeichen(double wert, int stellen, const QString &leer = QString());

// Jedes "%%schluessel%%" durch wert.
void ersetze(QString &html, const QString &schluessel, const QString &wert);

} // namespace FormularVorlage

// Was die Formulare aus dem Projekt ableiten (Bezugswerte): Schluessel ->
// Wert (bool, double, int oder QString). Das Projekt bleibt, bis auf die
// Kennung der Hoehenart im Protokolldatensatz, unveraendert.
namespace FormularWerte {

QMap<QString, QVariant> anlage7(Projekt &projekt);
QMap<QString, QVariant> anlage5(Projekt &projekt);

// Die Art der Feuerstaette, wie Anlage 7 und 5 sie nennen: die Kategorie
// des Geraets oder die Art des Ofens; ohne sie die Bezeichnung, die auch
// Wartungsvertrag und Abnahmeprotokoll tragen (ProtokollVorlage::
// anlagenBezeichnung, etwa "Grundofen" oder "Feuerstätte für Erdgas H mit
// Gebläse"); leer ohne Feuerstaette.
QString artDerFeuerstaette(const Projekt &projekt);

// Wandaufbau des ersten Schornsteinabschnitts in vier Klassen (cm).
struct Wand
{
    QString innenschale;
    double innenschaleDicke = 0;
    QString innenschaleFabrikat;   // ein System als Innenschale: "Hersteller, Typ"
    QString daemmstoff;
    double daemmstoffDicke = 0;
    QString ringspalt;
    double ringspaltDicke = 0;
    QString schacht;
    double schachtDicke = 0;
};
// Schichten "Name:Dicke[mm]:Baustoff;..." in ihre Klassen: vor der ersten
// Daemm- oder Luftschicht Innenschale (die letzte Schicht nie), danach
// Schacht; Daemmung und Luft in ihre eigene Klasse.
Wand wandAusSchichten(const QString &schichten);

// Hat der erste Schornsteinabschnitt, den Formulare und Protokolle
// beschreiben, keine Bauart (Leitung::bauartFehlt; mit Einsatzrohr der
// Schacht, in dem es liegt)? Dann nennen sie "Bauart fehlt" und kreuzen
// weder System noch Montageanlage an.
bool ersteBauartFehlt(const Projekt &projekt);

// Das Einsatzrohr in einem Schornsteinabschnitt (ab 0; Formulare und
// Protokolle beschreiben den ersten), wie die Dokumente es nennen, aus dem
// Projekt, wie es jetzt ist (nie aus einer frueheren Rechnung): das Rohr,
// der Spalt zum Schacht und der Schacht. Ohne Einsatzrohr dort (kein
// Schornstein mit Einsatzrohr, der Abschnitt bekommt keines) ist rohr
// nullptr.
struct Einsatzrohr
{
    const SchERAbschnitt *rohr = nullptr;
    const SchAbschnitt *schacht = nullptr;   // der Schornsteinabschnitt
    double spalt = 0;                        // mm, SchERAbschnitt::spaltZumSchacht
    bool hinterlueftet = false;              // der Spalt fuehrt Luft
};
Einsatzrohr einsatzrohr(const Projekt &projekt, int abschnitt = 0);
// Die Wand mit Einsatzrohr in ihren Klassen: das Rohr als Innenschale (ein
// System unter Fabrikat), seine Daemmung (in den Spalt gestopft so dick wie
// er), der Spalt als Ringspalt, der Schacht als Aussenschale.
Wand einsatzrohrWand(const Einsatzrohr &einsatzrohr);
// Das Rohr und sein Spalt in Worten ("Einsatzrohr Edelstahl, Wanddicke
// 0,6 mm, rund 0,13 m; Luftspalt zum Schacht 34,4 mm"; hinterlueftet mit
// ", hinterlüftet")
QString einsatzrohrText(const Einsatzrohr &einsatzrohr);
// Ein Schacht (Schornsteinabschnitt) in Worten: seine Wand
// (Leitung::wandText) und sein Querschnitt
QString schachtText(const Leitung &schacht);

// Kreuzen Anlage 7 und 5 "Abgasleitung" an statt "Schornstein"? Es zaehlt
// das Rohr, in dem das Abgas steigt (das Einsatzrohr des ersten Abschnitts,
// sonst der erste Schornsteinabschnitt): eine Abgasleitung ist es im
// Ueberdruck, aus Kunststoff, als System, dessen Kennzeichnung es nicht
// russbrandbestaendig nennt ("O"), und aus Metall ohne Kennzeichnung, wenn
// die Feuerstaette keine festen Brennstoffe verbrennt (die verlangen einen
// Schornstein). Ein Luft-Abgas-System ist keines von beiden.
bool abgasleitung(const Projekt &projekt);

// Der Luftschacht eines Luft-Abgas-Systems (Schornsteinbauart 2 bis 5), wie
// die Ausdrucke ihn nennen: der senkrechte Schacht um das Abgasrohr
// (konzentrisch) oder neben ihm (nebenliegend). Ohne Luft-Abgas-System ist
// name leer.
struct Luftschacht
{
    QString name;          // "Luftschacht" oder "Luftschacht (nebenliegend)"
    QString baustoff;      // die Wand ohne Dicke ("Betonkanal, Leichtbeton einschalig")
    double dicke = 0;      // Wanddicke in cm
    QString wand;          // die Wand wie im Ausdruck (Leitung::wandText)
    QString querschnitt;   // "quadratisch 0,2 m"
    double ringspalt = 0;  // cm, konzentrisch: Spalt zwischen Abgasrohr und Schacht
};
Luftschacht luftschacht(const Projekt &projekt);

} // namespace FormularWerte

#endif // FORMULARDATEN_H
