#ifndef SCHORNSTEIN_H
#define SCHORNSTEIN_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "abgasrechnung/systemeignung.h"
#include "datensaetze/leitung.h"

// Der Schornstein als Ganzes: Einfuehrung des Abgases, Bauart, Lage am
// Gebaeude, zusaetzliche Daemmung am Kopf, Muendung mit Aufsatz und
// Windlage, dazu die Schornstein-Ergebnisse der letzten Abgasberechnung.
// Abschnitt "<Schornstein>" der Projektdatei; die Abschnitte des
// Schornsteins sind SchAbschnitt.
// Temperaturen in °C, Druecke in Pa, Laengen in m.
class Schornstein
{
    Q_DECLARE_TR_FUNCTIONS(Schornstein)
public:
    // Bauart
    enum { BauartHerkoemmlich = 0, BauartEinsatzrohr = 1 };   // 2..5 Luft-Abgas-Systeme

    Schornstein();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    QString bauartText() const;
    QString hinterlueftungText() const;
    QString lageText() const;

    bool druckBedingungErfuellt() const;
    bool temperaturBedingungErfuellt() const;
    // Jedes System der Hersteller taugt nach seiner Kennzeichnung fuer die
    // Anlage (nichtGeeignet ist leer)
    bool systemeGeeignet() const { return nichtGeeignet.isEmpty(); }

    double dickeDaemmschichten();
    bool hatKopfdaemmung(const Projekt *projekt = nullptr) const;

    void ersetzePlatzhalter(QString &text) const;
    // Wie oben, aber mit ausdruecklich angegebenem Rauchsauger (einsetzbar
    // oder nicht) statt dem des Projekts. gerechnet false: die Abgasanlage
    // hat kein Ergebnis (ihre Rechnung ist stehen geblieben); was erst ihre
    // Rechnung bildet, steht dann nicht als Zahl da: Zeta der Einfuehrung
    // und Aussenluft an der Muendung "nicht berechnet", kein Winddruck.
    void ersetzePlatzhalter(QString &text, bool rauchsaugerEinsetzbar, bool gerechnet = true) const;
    void ersetzeErgebnisPlatzhalter(QString &text, bool gerechnet = true) const;

    // Was ein einsetzbarer Rauchsauger einer verfehlten Druckbedingung
    // zugibt: sein Foerderdruck P_V im Arbeitspunkt, abzueglich des Verlusts
    // einer Drosselklappe P_DK (auf die Muendung umgerechnet). 0 ohne
    // einsetzbaren Sauger, im Ueberdruck oder wenn der Zug reicht (Pa).
    double saugerZugabe(const Projekt &projekt, bool rauchsaugerEinsetzbar) const;
    // Welche Grenze T_g die Temperaturbedingung hat, in Worten: "Eisbildung"
    // (feucht, 0 °C), "Grenze 100 °C nach DIN EN 15544" (der Grundofen nach
    // DIN EN 15544) oder "Taupunkt"
    QString temperaturGrenze(const Projekt &projekt) const;
    // "P_Z + P_V" (mit Drosselklappe "P_Z + P_V − P_DK"), "P_Z" oder im
    // Ueberdruck "P_ZOe", als HTML
    QString zugMitSauger(const Projekt &projekt, bool rauchsaugerEinsetzbar) const;

    // Bauart 2..5: Luft-Abgas-System
    static bool istLuftAbgasSystem(int bauart) { return bauart >= 2 && bauart <= 5; }

    // Die Merkmale, die aus den Antworten folgen (eine Regel fuer Seite,
    // Rechnung und Ausdruck). Fragen zur Lage zum Dach: die hoechste gezeigte
    // Frage 1..6 (Frage 2 nur nach Ja auf 1, Frage 3 nach Ja auf 1 und 2,
    // Frage 4 nach Nein auf 3, 5 und 6 nach Ja auf ihre Vorgaengerin).
    int lageFragen() const;
    // Winddruck wegen der Lage zum Dach: Frage 3 oder Frage 6 gezeigt und bejaht
    bool winddruckNachLage() const;
    // Fragen zur Umgebung: die hoechste gezeigte Frage 1..3
    int umgebungFragen() const;
    // Winddruck wegen der Umgebung: alle drei Antworten ja
    bool winddruckNachUmgebung() const;
    // Muendungsform (Katalognummer), deren Aufsatz den Winddruck aufhebt
    static bool istAufsatz(int muendungIndex) { return muendungIndex == 100 || muendungIndex == 101 || muendungIndex == 105; }
    // Gespeicherte Merkmale (istWinddruck1, istWinddruck2, Aufsatz), die
    // ihren Angaben widersprechen: je eines eine Zeile, die beide nennt;
    // leer, wenn alle stimmen. Die Rechnung nimmt keines davon als Ergebnis.
    QString widersprueche() const;

    // Eingaben (gespeichert)
    int Eintritt;                // Katalognummer der Einfuehrung; 40 mit Winkel
    double Winkel;               // Grad
    double EintrittZeta;
    bool FUWahl;                 // false trocken, true feucht
    int Lage;                    // 0 im Gebaeude, 1 am Gebaeude, 2 im Freien
    int Bauart;
    int Hinterlueftung;          // 0 keine, 1 gleichstrom, 2 gegenstrom
    int Kontakt;                 // bei Lage 1: 0 ein-, 1 zwei-, 2 dreiseitig
    double AntUeberTraufe;       // m ueber der Traufe
    bool Verkleidung;            // Verkleidung mit 1..5 cm Luftspalt im Freien
    int DaemmungArt;             // Kopfdaemmung: 0 keine, 1 im Freien, 2 im Freien und kalt
    QString Daemmschichten;      // Schichtaufbau der Kopfdaemmung
    double DaemmungWdW;          // m2K/W
    double DaemmungLaenge;       // m
    bool DaemmungLaengeUser;
    float tur;                   // Luft vor der Kopfdaemmung
    bool turUser;
    bool MLage1;                 // Hoehe ueber First weniger als 0.4 m
    bool MLage2;                 // Abstand Dach weniger als 2.3 m
    bool MLage3;                 // Dachneigung groesser 40 Grad
    bool MLage4;                 // Dachneigung groesser 25 Grad
    bool MLage5;                 // Muendung und Verbrennungsluft auf verschiedenen Seiten
    bool MLage6;                 // Abstand Firstspitze mehr als 1.0 m
    bool istWinddruck1;
    bool MUmgebung1;             // Abstand weniger als 15 m
    bool MUmgebung2;             // Winkel groesser 30 Grad
    bool MUmgebung3;             // Hoehenwinkel groesser 10 Grad
    bool istWinddruck2;
    bool Aufsatz;                // Aufsatz ohne Winddruck
    int Region;                  // 0 Kueste, 1 Inland
    int MZetaIndex;              // -1 offene Muendung, 1000 eigener Wert
    double MZetaWert;
    QString MZetaBez;
    int EintrittLuftIndex;       // Zulufteintritt eines Luft-Abgas-Systems
    bool EintrittLuftGitter;

    // Aus Daemmschichten abgeleitet (m); nicht gespeichert
    double daemmDicke;

    // Ergebnisse der letzten Berechnung; nicht gespeichert
    double PL;                   // Windgeschwindigkeitsdruck an der Muendung
    double PZ;
    double PZe;
    double PZMinusPZe;
    double PZMinusPB;
    double tob;                  // Abgas an der Muendung
    double tiob;                 // Innenwand an der Muendung
    double tg;                   // Grenztemperatur
    double TiobMinusTg;
    double tp;                   // Taupunkt
    double tsp;
    float tuo;                   // Luft an der Muendung
    double alphaA;
    double kob;
    bool tirbPruefen;            // Innenwand am unteren Ende der Kopfdaemmung zaehlt
    double trb;
    double tirb;
    double kb;
    double alphaAussenVor;
    bool mintiPruefen;           // kaelteste Innenwand entlang des Schornsteins zaehlt
    double minti;
    double mintiAbschnitt;       // Abschnitt (ab 0) der kaeltesten Innenwand
    double TirbMinusTg;
    double kopfLaenge = 0.0;     // m, Kopf ueber der Kopfdaemmung
    float tuKopf = 0.0f;         // Umgebung des Kopfes
    // Je Abschnitt, dessen System die Anlage nach seiner Kennzeichnung
    // ausschliesst, ein Befund (Systemeignung)
    QVector<Systemeignung::Befund> nichtGeeignet;
};

// Ein Schornsteinabschnitt: eine Leitung, deren Widerstandssumme die
// Einfuehrung (unterster Abschnitt) und die Muendung (oberster) mitzaehlt.
class SchAbschnitt : public Leitung
{
public:
    SchAbschnitt();

    // Mit Ein- und Austritt; projekt: das des Laufs (nullptr: das des Prozesses)
    double summeZeta(const Projekt *projekt = nullptr) const;
    bool pruefen(const Projekt *projekt = nullptr);
    // Wie Leitung::ersetzePlatzhalter, die Summe mit Ein- und Austritt
    void ersetzePlatzhalter(QString &text, bool gerechnet = true) const;

    // Arbeitswerte der Berechnung; nicht gespeichert
    float tuRechnung;            // Umgebung fuer diesen Abschnitt
    double AlphaVerkleidung;     // aeusserer Waermeuebergang bei Verkleidung
    double t_iob;                // Innenwand am oberen Ende
    double uDruck;               // Pa
    double spaltEinsatzrohr = 0.0; // mm, Spalt Einsatzrohr - Schacht
};

#endif // SCHORNSTEIN_H
