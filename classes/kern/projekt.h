#ifndef PROJEKT_H
#define PROJEKT_H

#include <functional>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "ofenrechnung/altzug.h"
#include "datensaetze/anbauwanddaten.h"
#include "datensaetze/backofen.h"
#include "datensaetze/bauart.h"
#include "datensaetze/bimschvdaten.h"
#include "datensaetze/feuerstaette.h"
#include "datensaetze/gkodaten.h"
#include "datensaetze/grundofen.h"
#include "datensaetze/grundofen15544.h"
#include "datensaetze/heizeinsatz.h"
#include "datensaetze/heizgasrohr.h"
#include "datensaetze/herd.h"
#include "datensaetze/konferkldaten.h"
#include "datensaetze/leitung.h"
#include "datensaetze/luftleitung.h"
#include "datensaetze/luftverbund.h"
#include "ofenrechnung/nachheizflaeche.h"
#include "datensaetze/nebenluftvorrichtung.h"
#include "datensaetze/normvorgaben.h"
#include "datensaetze/offenerkamin.h"
#include "datensaetze/rauchsauger.h"
#include "datensaetze/scheinsatzrohr.h"
#include "datensaetze/schornstein.h"
#include "datensaetze/umgebung.h"
#include "datensaetze/waermeerzeuger.h"
#include "datensaetze/warmluftofendaten.h"
#include "datensaetze/wkoaltdaten.h"
#include "datensaetze/wkoraummodel.h"
#include "kern/dateistruktur.h"
#include "kern/wertebereiche.h"

class QTextStream;

// Das Projekt: alle Datensaetze des offenen Projekts, der Projektkopf
// (Bauherr, Standort, Empfaenger, Bemerkungen), die Zahl der Abschnitte und
// die Vorhanden-Kennungen der Abgasanlage, die Fehlerliste der letzten
// Berechnung und die Dateiversion. Eines je Prozess (Projekt::instanz);
// Vorschau, Import und Optimierung legen weitere auf dem Stapel an.
class Projekt
{
public:
    // Waermeerzeuger-Art `typ`
    enum { TypWarmluftofen = 0, TypGrundofen = 1, TypDatenbank = 2, TypOffenerKamin = 3,
           TypBackofen = 4, TypHerd = 5, TypGrundofen15544 = 6 };
    static constexpr int maxVSAbschnitte = 5;
    static constexpr int maxSchAbschnitte = 5;

    Projekt();
    Projekt(const Projekt &andere);
    Projekt &operator=(const Projekt &andere);
    ~Projekt();

    static Projekt *instanz();
    // projekt, ohne Angabe (nullptr) das des Prozesses: fuer Datensaetze,
    // die im Lauf das Projekt des Laufs bekommen.
    static Projekt &oder(Projekt *projekt) { return projekt ? *projekt : *instanz(); }
    static const Projekt &oder(const Projekt *projekt) { return projekt ? *projekt : *instanz(); }
    // Setzt das Projekt des Prozesses und gibt das vorige zurueck; nur
    // ueber ProjektWaechter.
    static Projekt *ersetzen(Projekt *neu);

    // Wie ein neu angelegtes Projekt: jeder Datensatz mit seinen Vorgaben,
    // nichts vom vorigen Projekt (auch keine Ergebnisse seiner Rechnung).
    // Das Lesen beginnt damit: ein Abschnitt, der in der Datei fehlt, hat
    // die Vorgaben seines Datensatzes, in Fenster und Konsole gleich.
    void zuruecksetzen();

    // Projektdatei (*.zef)
    void schreiben(QTextStream &aus);
    QString kopfSchreiben() const;
    void kopfLesen(const QStringList &zeilen);
    // Die Zeilen des Kopfs "<Projekt>" eines Projekttexts, wie kopfLesen sie
    // bekommt: ohne die Bloecke, die aeltere Dateien darin haben
    static QStringList kopfZeilen(const QString &text);
    // Die Fassung, nach der das Lesen umsetzt, aus "ProgramVersion" des Kopfs
    // ("5.59": 559, ohne Angabe 402)
    static unsigned int dateiVersion(const QString &programVersion);
    void lesenText(const QString &text);

    // Speichert atomar: misslingt das Schreiben, bleibt die alte Datei ganz
    // und fehler nennt den Grund. Danach gilt, was das Lesen der
    // gespeicherten Datei fände (verlusteBeimSpeichern: was dabei wegfiele).
    bool speichern(const QString &pfad, QString *fehler = nullptr);
    // Was das Lesen der Datei fand und eine nach "Trotzdem speichern"
    // gespeicherte Datei nicht mehr zeigte (ein Abschnitt zweimal, ohne
    // Schlussmarke, zu tief verschachtelt; ein Schluessel zweimal in einem
    // Abschnitt, doppelteEntscheiden), dazu ein Abschnitt, den die Rechnung
    // braucht und der fehlt (er fehlt auch gespeichert, bis der Benutzer ihn
    // eingibt): die Meldungen, leer wenn nichts. Das Hauptfenster fragt
    // damit vor dem Speichern.
    QStringList verlusteBeimSpeichern();
    // Was eine Datei mit dem Text geschrieben gegenueber der gelesenen oder
    // zuletzt gespeicherten verloere oder anders haette: je Datensatz eine
    // Zeile in den Worten der Seiten (speicherVerluste), leer bei einem
    // Projekt ohne Datei.
    QStringList verlusteGegenDatei(const QString &geschrieben) const;
    // Die Datei enthaelt, was das Speichern nicht schriebe, ohne dass der
    // Benutzer es so entschieden hat: was schon das Projekt, wie es nach dem
    // Oeffnen dastand (geoeffnet), gespeichert nicht mehr haette (etwa den
    // Ofen einer anderen Art), oder einen ganzen Datensatz, den das Speichern
    // jetzt weglaesst (etwa nach dem Wechsel der Art der Feuerstaette). Das
    // Hauptfenster fragt dann vorher.
    bool speichernLaesstWeg(const QString &geoeffnet);
    // Die Datei hatte einen Abschnitt, den das Programm nicht kennt (auch
    // ohne jeden Befund): das Speichern schreibt ihn nicht, das Hauptfenster
    // vergleicht davor mit der Datei und fragt (verlusteGegenDatei nennt
    // ihn). Bis zum Speichern.
    bool unbekannteAbschnitte() const { return mitUnbekanntem; }
    // Endete die gelesene Datei hinter einem Abschnitt, vor weiteren, die
    // das Speichern schreibt und keine Rechnung dieses Projekts braucht (die
    // Formulare): der Hinweis, welche davon
    // auf ihren Vorgaben stehen, fuer das Oeffnen. Sonst leer, und nach dem
    // Speichern.
    QString dateiEndeHinweis() const { return endeHinweis; }
    // Ob das Lesen am Aufbau der Datei etwas fand, worueber der Benutzer
    // noch nicht entschieden hat (ein Befund aus verlusteBeimSpeichern)
    bool dateiBeschaedigt() const { return !geltendeLesebefunde().isEmpty(); }
    // Nach "Trotzdem speichern" gilt, was das Programm zeigt: ein Schluessel,
    // den die Datei in einem Abschnitt zweimal nennt, steht gespeichert
    // einmal da, mit dem Wert, den der Datensatz las (der Kopie, die ihr
    // Wertebereich zulaesst), und eine Anzahl, die mehr Abschnitte nennt,
    // als die Datei auffuehrt, mit den Abschnitten, die das Programm zeigt
    // (verlusteBeimSpeichern nennt beides, die Frage vor dem Speichern
    // auch, welcher Wert bleibt).
    void doppelteEntscheiden();
    // Von nun an gilt, was das Lesen des Texts einer eben gespeicherten
    // Datei faende (wie nach speichern, ohne zu schreiben: fuer eine Kopie,
    // die zeigt, was das Speichern danach rechnet).
    void gespeichertAls(const QString &text);
    // Der Benutzer hat in das Feld eines Werts (abschnitt und schluessel wie
    // in den Wertebereichen: "VS#", "Laenge") etwas eingegeben, auch den
    // Wert, den es zeigte: nennt die Datei den Schluessel dort mehrmals, ist
    // das damit entschieden, gespeichert wird er einmal. nummer: der
    // Abschnitt der Seite ("VS2": 2), -1 jeder. Ein Abschnitt mit Kennung
    // ("VLRaum[2]", der dritte dieses Namens) meint nur diesen.
    void wertEingegeben(const QString &abschnitt, const QString &schluessel, int nummer = -1);
    // Hat sich seit der letzten Rechnung ein Wert geaendert, den die Datei
    // mehrmals nennt, hat der Benutzer ihn eingegeben (gleich in welchem
    // Feld): er gilt, gespeichert einmal. Was eine Rechnung an ihm setzt,
    // zaehlt nicht (nachRechnung). Vor jeder Rechnung eines Projekts mit
    // pruefungBeiRechnung.
    void eingabeGemacht();
    // Nach einer Rechnung ueber dieses Projekt (Berechnung13384::berechnen)
    void nachRechnung();
    // Mit dieser Rolle nennt ein Tabellenmodell den Wert, den eine Zelle
    // zeigt: QStringList {abschnitt, schluessel} wie fuer wertEingegeben
    static constexpr int DateiwertRolle = Qt::UserRole + 0x100;
    // Die Zahl, die der Benutzer in das Feld des Bereichs b tippte: die
    // Datei schreibt sechs gueltige Stellen, eine Meldung ueber den Wert
    // nennt ihn, wie er getippt ist (9 999 999, nicht 10 000 000).
    void wertGetippt(const Wertebereich &b, int nummer, double wert);
    // Liest eine Datei; false (mit Meldung in fehler), wenn sie nicht zu
    // oeffnen ist oder nicht mit "<Projekt>" beginnt.
    bool oeffnen(const QString &pfad, QString *fehler = nullptr);

    // Vorgaben, die ein geoeffneter Abschnitt ohne jede Angabe bekommt (ein
    // Abschnitt ohne Bauart, Schichten, System und Widerstand die erste
    // Bauart seiner Liste, ein Einsatzrohr ohne Baustoff Edelstahl, ein
    // Schacht eines Luft-Abgas-Systems ohne Bauart die seiner Seite), dazu
    // Kennungen ausserhalb ihrer Auswahl (Region) und das Zugverfahren von
    // Backofen und Herd. Hauptfenster und Konsole ergaenzen sie beim
    // Oeffnen, damit beide gleich rechnen und das Zeigen einer Seite nichts
    // mehr aendert. Braucht die Kataloge (nach dem Start).
    void vorgabenErgaenzen();
    // Das Verfahren der Zuege, das die Art der Feuerstaette verlangt:
    // Backofen und Herd rechnen im vereinfachten Verfahren, der Backofen mit
    // gleichbleibendem, der Herd mit abnehmendem Querschnitt der Zuege.
    // Das Oeffnen (vorgabenErgaenzen) und die Wahl der Art setzen es.
    void zugverfahrenDerArt();
    // Eine Art der Feuerstaette ist gewaehlt (Datei > Neu, die Seite "Art
    // der Waermeerzeugung"): das Projekt steht dann so da, wie das Oeffnen
    // seiner Datei es stellte, mit dem Verfahren der Zuege der Art, dem,
    // was die Rechnung aus den Eingaben der Feuerstaette ableitet
    // (BerechnungFST::feuerstaetteAbleiten), dem Stutzen als erstem
    // Abschnitt des Verbindungsstuecks und der Bilanz der Heizkammer.
    // Gespeichert und wieder geoeffnet ist es dasselbe Projekt.
    void artGewaehlt();
    // Der Abgasstutzen der Feuerstaette als erster Abschnitt des
    // Verbindungsstuecks (Feuerstaetten 2 bis 5, "VSGleichStutzen"); nie in
    // einen Abschnitt, dessen Werte die Pruefung nicht gelten laesst.
    void verbindungsstueckWieStutzen();

    // Die Wand eines Abschnitts, den das Programm anlegt (neues Projekt,
    // weiterer Abschnitt, Schacht eines Luft-Abgas-Systems): hat er keine
    // Bauart, keine Schichten und kein System, bekommt er von Anfang an die
    // Vorgabe seiner Liste samt Werten (erster Schornsteinabschnitt: beim
    // Luft-Abgas-System 2 und 3 Einzelschichten aus Keramik und
    // Mineralfaser, mit Einsatzrohr Mauerwerk ab 11,5 cm, sonst wie jeder
    // andere Abschnitt die erste waehlbare Bauart). Die Abschnitte von vsAb
    // bzw. schAb bis zur Anzahl des Projekts; beim Schornstein mit
    // Einsatzrohr ebenso dessen Rohrabschnitte ab schAb
    // (SchEinsatzrohr::abschnitteVorgeben).
    void abschnitteVorgeben(int vsAb, int schAb);
    // Anzahl der Abschnitte, wie der Anwender sie waehlt; hinzukommende
    // Abschnitte bekommen ihre Vorgabe (abschnitteVorgeben).
    void setzeAnzahlVSAbschnitte(int n);
    void setzeAnzahlSchAbschnitte(int n);
    // Die Schaechte des Luft-Abgas-Systems der Schornsteinbauart ohne
    // Bauart: die Vorgabe ihrer Seite (senkrecht ein Betonkanal, waagerecht
    // ein Edelstahlrohr) samt Werten.
    void schaechteVorgeben();
    // Die Bauarten, die die Seiten fuer einen Abschnitt anbieten
    // (0 Verbindungsstueck, 1 Schornstein): liegt im Schornstein ein
    // Abgasrohr im Schacht (Luft-Abgas-System oder Abgas im Ueberdruck),
    // auch die Rohre fuer Ueberdruck.
    QList<Bauart> bauartenFuer(int verwendung) const;
    // Ein Geraet der Datenbank, das im Ueberdruck arbeitet
    bool ueberdruckGeraet() const { return typ == TypDatenbank && waermeerzeuger.ueberdruck; }
    // Rechnet das Projekt ein Geraet aus der Datenbank im Teillastfall?
    bool teillastGerechnet() const { return typ == TypDatenbank && waermeerzeuger.fall() == 1; }
    // Die Nennwaermeleistung der Feuerstaette in kW (0 ohne), wie jedes
    // Dokument sie nennt und jedes Verhaeltnis je kW sie nimmt: die, mit der
    // die Feuerstaette rechnet; im Teillastfall die der Volllast des Geraets
    // (Waermeerzeuger::nennFall).
    double nennwaermeleistung() const;

    QString alsText();
    bool istGeaendert(const QString &gespeichert);

    // Das Urteil der Pruefung der Projektwerte gegen die Wertebereiche
    // (wb::dateiPruefen, dazu was schon das Lesen der Datei fand): gefaellt,
    // wenn es zum ersten Mal gebraucht wird, und erst wieder, wenn sich der
    // Text des Projekts geaendert hat (pruefungAuffrischen). Rechnungen lesen
    // es nur; ein Projekt mit pruefungBeiRechnung (das des Hauptfensters,
    // dessen Seiten die Werte aendern) wird vor jeder Rechnung aufgefrischt.
    const QVector<wb::Befund> &befunde();
    // Prueft neu, wenn sich der Text seit der letzten Pruefung geaendert hat
    // (true: es wurde neu geprueft).
    bool pruefungAuffrischen();
    // Befunde, die die Rechnungen sperren (die der Formulare nicht): nur
    // in abschnitt ("WE", "VS2"), leer: in irgendeinem.
    bool gesperrt(const QString &abschnitt = QString());
    // Das Urteil, wie es eine Rechnung braucht: beim ersten Mal gefaellt;
    // danach aufgefrischt, wo sich Werte geaendert haben koennen, die
    // niemand sonst beurteilt (das Projekt des Fensters, ein abgelehntes
    // Projekt, dessen abgelehnte Werte eine Optimierung ersetzt).
    const QVector<wb::Befund> &befundeFuerRechnung();
    // Die Meldungen der Werte, die nur ein Formular braucht (wb::nurFormular),
    // im Abschnitt abschnitt ("KonfErkl", "BImsSchV"): das Formular zeigt sie.
    QStringList formularMeldungen(const QString &abschnitt);
    void setPruefungBeiRechnung(bool an) { pruefung.beiRechnung = an; }
    bool pruefungBeiRechnung() const { return pruefung.beiRechnung; }

    // Zuluftleitung aelterer Dateien (bis 4.07): im Kopf beschrieben, die
    // Abschnitte in "<Zuluftltg>", "<Zuluftltg1>", ...
    void luftleitungAltUmsetzen(const Dateistruktur &datei);

    // Alte Dateien: Zuluftleitung in den Aufstellraum (vor 4.06) und die
    // Zuege der alten Verfahren (bis 4.10)
    void zuluftleitungVerlegen();
    void zuegeAltUmsetzen(const Dateistruktur &datei);
    ZugListe &zugListe() { return altZuege; }

    // Protokolle: Bauherr aus dem Projektkopf, dazu Unternehmer und
    // Waermeerzeuger
    void kenndatenUebernehmen();
    void protokollVorbelegen();

    bool raumluftabhaengig() const;
    QString trolVersionText() const;

    int typ;
    int wasWKO;
    int wasGKO;
    Feuerstaette feuerstaette;
    Waermeerzeuger waermeerzeuger;
    OffenerKamin offenerKamin;
    Heizeinsatz heizeinsatz;
    WKOFRDaten wkoFR;
    WKOBRDaten wkoBR;
    WKOQKDaten wkoQK;
    WKORaumModel wkoRaumModel;
    Heizgasrohr heizgasrohr1;
    Heizgasrohr heizgasrohr2;
    Nachheizflaeche nachheizflaeche;
    GKOFRDaten gkoFR;
    GKOBRDaten gkoBR;
    WarmluftofenDaten warmluftofen;
    Grundofen grundofen;
    Grundofen15544 grundofen15544;
    Backofen backofen;
    Herd herd;
    int anzVSAbsch;
    QVector<VSAbschnitt> vsAbschnitte;
    int anzSchAbsch;
    QVector<SchAbschnitt> schAbschnitte;
    Schornstein schornstein;
    SchEinsatzrohr schEinsatzrohr;
    int anzERAbschnitteRechnung;
    QVector<SchAbschnitt> erAbschnitteRechnung;
    Umgebung umgebung;
    NormVorgaben normVorgaben;
    int anbauWandVorhanden;
    AnbauWandDaten anbauWand;
    KonfErklDaten konfErkl;
    Luftleitung luftleitung;
    int vorhandenNLV;
    Nebenluftvorrichtung nebenluftvorrichtung;
    int vorhandenStromSich;
    Luftverbund luftverbund;
    QStringList fehlerListe;
    bool VSGleichStutzen;
    double optAbmMin;
    double optAbmMax;
    double optHoeheMin;
    double optHoeheMax;
    QString Bezeichnung;
    QString Bauherr;
    QString Strasse;
    QString PLZOrt;
    QString Telefon;
    QString Fax;
    QString Mobil;
    QString Email;
    bool StandortGleichWohnsitz;
    QString StrasseWohnsitz;
    QString PLZOrtWohnsitz;
    QString Datum;
    QString Bemerkungen;
    QString Bearbeiter;
    QString EmpfName1;
    QString EmpfName2;
    QString EmpfStrasse;
    QString EmpfPLZOrt;
    QString EmpfTel;
    QString EmpfFax;
    QString EmpfMobil;
    QString EmpfEmail;
    unsigned int version;
    bool vorhandenRS;
    RSAuslegung rsAuslegung;
    int TROLVersion;
    Leitung lasSenkrecht;
    Leitung lasRechnung;
    Leitung lasWaagerecht;
    QString tafDaten;
    bool vorhandenHosen;
    int HosenWinkelIndex;
    BImSchVDaten bimschv;
    // Zugliste alter Dateien; nur waehrend des Lesens gebraucht
    ZugListe altZuege;
    // Werte der Datei, die die Datensaetze nicht nehmen konnten, wie sie
    // dastehen: das Speichern schreibt sie so zurueck, die Pruefung meldet sie.
    wb::Dateiwerte dateiwerte;
    // Zahlen, wie sie getippt wurden (wertGetippt)
    struct GetippterWert
    {
        const Wertebereich *bereich;
        int nummer;
        double wert;
    };
    QVector<GetippterWert> getippt;
    int vorhandenZLL;
    int artZLL;
    int anzahlZLL;

private:
    // Jeder Dateiwert i, fuer den gilt(i) wahr ist, ist entschieden: er
    // faellt aus den Dateiwerten, gespeichert wird er einmal
    void alsEntschiedenNehmen(const std::function<bool(int)> &gilt);
    // Vorgabe der Wand eines Abschnitts ohne Bauart, Schichten und System
    // (abschnitteVorgeben), verwendung wie bei bauartenFuer
    void wandVorgeben(Leitung &l, int verwendung, bool ersterSchornsteinAbschnitt);

    // Stand der Pruefung; eine Kopie uebernimmt das Urteil, nicht aber,
    // ob vor jeder Rechnung aufzufrischen ist (das gilt nur dem Projekt,
    // dessen Seiten es aendern).
    struct Pruefstand
    {
        QVector<wb::Befund> befunde;
        QString text;            // der Projekttext, den das Urteil betrifft
        bool gefaellt = false;
        bool sperrend = false;   // ein Befund, der die Rechnungen sperrt
        bool beiRechnung = false;
        // Was das Lesen der Datei fand (ein Schluessel zweimal mit
        // verschiedenen Werten, ein Abschnitt zweimal, eine Marke ohne
        // Schluss): gilt, bis der Benutzer den Wert aendert
        // (geltendeLesebefunde), und nach dem Speichern, was die
        // gespeicherte Datei zeigt.
        QVector<wb::Befund> beimLesen;
        // Schluessel, ueber die der Benutzer entschieden hat (Kennung des
        // Abschnitts klein, "\n", Schluessel)
        QSet<QString> entschieden;
        Pruefstand() = default;
        Pruefstand(const Pruefstand &a)
            : befunde(a.befunde), text(a.text), gefaellt(a.gefaellt), sperrend(a.sperrend), beimLesen(a.beimLesen),
              entschieden(a.entschieden)
        {
        }
        Pruefstand &operator=(const Pruefstand &a)
        {
            befunde = a.befunde;
            text = a.text;
            gefaellt = a.gefaellt;
            sperrend = a.sperrend;
            beimLesen = a.beimLesen;
            entschieden = a.entschieden;
            return *this;
        }
    };
    Pruefstand pruefung;
    // Der Text der Datei, wie sie gelesen oder zuletzt gespeichert wurde
    // (leer ohne Datei): verlusteGegenDatei vergleicht mit ihm
    QString dateiText;
    bool mitUnbekanntem = false;   // unbekannteAbschnitte
    QString endeHinweis;           // dateiEndeHinweis
    // Abschnitte, die die Rechnung braucht und die gelesene Datei nicht hatte
    // (ein Befund, der sagt, dass er fehlt): ihr Datensatz steht auf seinen
    // Vorgaben, die niemand eingab. Bis der Benutzer auf seiner Seite etwas
    // eingibt, schreibt das Speichern ihn nicht, und die gespeicherte Datei
    // nennt ihn wieder, in Konsole und Fenster. stand: seine Angaben, wie
    // das Programm sie zuletzt setzte (Lesen, Vorgaben, Rechnung; ohne die
    // Werte, die jede Rechnung neu bestimmt); andere hat der Benutzer gesetzt.
    struct OhneEingabe
    {
        QString name;    // "Nachheizflaeche", "SCH1"
        QString stand;
    };
    QVector<OhneEingabe> ohneEingabe;
    // Nimmt die Abschnitte ohne Eingabe aus dem geschriebenen Text; wo der
    // Benutzer etwas eingab, bleibt er, und er fehlt nicht mehr
    void ohneEingabeAuslassen(QString &text);
    // Was das Programm eben gesetzt hat, ist keine Eingabe: der Stand jetzt
    void ohneEingabeFesthalten();
    // Die Befunde des Lesens, ueber die der Benutzer noch nicht entschieden hat
    QVector<wb::Befund> geltendeLesebefunde() const;
    // Der Text der Datensaetze, ohne die Dateiwerte eingesetzt
    QString textOhneDateiwerte();
    // Was die Rechnung eines Projekts dieser Art aus der Datei braucht
    Dateistruktur::Bedarf bedarf(const Dateistruktur &datei);
    // Die obersten Abschnitte, die das Speichern schreibt, in seiner Folge
    QStringList geschriebeneAbschnitte();
    // Was das Lesen eines Texts dieses Projekts ueber seinen Aufbau findet
    QVector<wb::Befund> lesebefunde(const QString &text);
};

// Ersetzt das Projekt des Prozesses fuer die Lebensdauer des Waechters
// (z. B. fuer Code, der nur Projekt::instanz() kennt) und stellt das vorige
// auf jedem Rueckweg wieder her, auch bei einer Ausnahme.
class ProjektWaechter
{
public:
    explicit ProjektWaechter(Projekt &ersatz) : vorher(Projekt::ersetzen(&ersatz)) {}
    ~ProjektWaechter() { Projekt::ersetzen(vorher); }
    ProjektWaechter(const ProjektWaechter &) = delete;
    ProjektWaechter &operator=(const ProjektWaechter &) = delete;

private:
    Projekt *vorher;
};

// ordner + "/" + name, bei leerem Ordner nur der Name.
QString pfadVerbinden(const QString &ordner, const QString &name);

#endif // PROJEKT_H
