#ifndef RAUCHSAUGER_H
#define RAUCHSAUGER_H

#include <QCoreApplication>

#include <QString>
#include <QStringList>

// Ein Abgasventilator (Rauchsauger) aus der Datenbank mit seiner Kennlinie
// p(V) = A V^3 + B V^2 + C V + D in Pa, V in m3/h, fuer Abgas von 20 Grad C.
// Volmax 0 steht fuer "kein Rauchsauger".
class Projekt;

class Rauchsauger
{
    Q_DECLARE_TR_FUNCTIONS(Rauchsauger)

public:
    Rauchsauger();
    virtual ~Rauchsauger();
    Rauchsauger(const Rauchsauger &) = default;
    Rauchsauger &operator=(const Rauchsauger &) = default;

    virtual QString schreiben() const;
    virtual void lesen(const QStringList &zeilen);

    // Berichtsplatzhalter: "%RSGTyp%" allein bzw. dazu
    // "%RSGHersteller%" und "%RSMaxVolumenstrom%". Texte HTML-maskiert.
    void ersetzeTypPlatzhalter(QString &text) const;
    void ersetzePlatzhalter(QString &text) const;

    // Typ, bei einem Zusatz gefolgt von " (Zusatz)"
    QString typText() const;

    // Foerderdruck (Pa) bei V (m3/h), von der Kennlinie fuer 20 Grad C auf
    // das Abgas mit dem Dichteverhaeltnis dichteVerhaeltnis umgerechnet
    double foerderdruck(double V, double dichteVerhaeltnis) const;
    // Einsetzbar: V im Kennlinienbereich, der Foerderdruck deckt den
    // Zugbedarf, und der Schornstein braucht den Sauger (Zugbedarf >= 0).
    // Bei Zug-Ueberschuss ist kein Sauger einsetzbar.
    bool einsetzbar(double V, double foerderdruck, double zugbedarf) const;

    QString Hersteller;
    QString Typ;
    QString Zusatz;        // Zusatz zur Typbezeichnung
    double Volmin;         // m3/h
    double Volmax;         // m3/h
    double A;
    double B;
    double C;
    double D;
    double Omega;          // nur mitgefuehrt
    int Einsatz;           // Einsatzbereich (Brennstoffe, Feuerstaettenart)
    QString Picname;
    QString Land;

    // Nur fuer die Auswahl, nicht gespeichert
    int Id;                // -1 keiner
    int Nr;
    bool Markiert;
};

// Auslegung des Rauchsaugers im Projekt: der gewaehlte Sauger und die Werte
// des Arbeitspunkts. Abschnitt "<RSA>" (nur bei vorhandenRS).
class RSAuslegung
{
    Q_DECLARE_TR_FUNCTIONS(RSAuslegung)
public:
    RSAuslegung();
    virtual ~RSAuslegung();
    RSAuslegung(const RSAuslegung &) = default;
    RSAuslegung &operator=(const RSAuslegung &) = default;

    virtual QString schreiben() const;
    virtual void lesen(const QStringList &zeilen);

    // Berichte: berichtText fuer den Kurzbericht ("%RSGTyp%",
    // "%RSGText%", "%RSGHersteller%", "%RSGUrteil%"), berichtWerte fuer
    // den ausfuehrlichen Bericht mit den Werten des Arbeitspunkts und dem
    // Drosselklappenblock.
    // alleNachweise: jeder andere Nachweis des Dokuments haelt
    // (Temperaturbedingungen, Verbrennungsluft); nur dann ist die
    // Funktionssicherheit der ganzen Abgasanlage gewaehrleistet.
    void berichtText(QString &text, bool alleNachweise) const;
    void berichtWerte(QString &text, bool alleNachweise) const;
    // Satz zur Eignung des gewaehlten Saugers (Klartext, nicht maskiert)
    QString eignungsSatz() const;
    // Urteil zur Eignung fuer "%RSGUrteil%": einsetzbar oder NICHT, die
    // Funktionssicherheit nur mit allen Nachweisen
    QString urteilText(bool alleNachweise) const;

    // Diagramm Saugerkennlinie gegen Anlagenkennlinie, w x h Pixel, im
    // Format format (z. B. "PNG") unter datei gespeichert. false, wenn das
    // Bild nicht gespeichert werden konnte oder keine QGuiApplication
    // laeuft (ohne sie gibt es keine Schriften).
    bool kennlinieBild(const QString &datei, const char *format, int w, int h) const;
    // Legende des Diagramms, je Linie oder Punkt ein Eintrag: Kennlinie der
    // Abgasanlage, ihr Arbeitspunkt (Abgasvolumenstrom und Zugbedarf), der
    // Sauger und - wo er eine Kennlinie hat - sein Foerderdruck P_V beim
    // Volumenstrom des Arbeitspunkts. Die Punkte heissen mit denselben
    // Namen und Zahlen wie im Bericht.
    QStringList diagrammLegende() const;
    // Achsen des Diagramms: Ende und Schritt (fuenf Schritte) der Druck-
    // achse in Pa und der Mengenachse in m³/h. Die Mengenachse reicht bis
    // zum doppelten Volumenstrom des Arbeitspunkts (mindestens bis zum
    // 1,25fachen kleinsten Volumenstrom des Saugers), die Druckachse bis
    // zum 1,5fachen Zugbedarf oder zum 1,2fachen Druck des Saugers beim
    // Volumenstrom des Arbeitspunkts; Schritte 1, 2, 2,5 oder 5 mal einer
    // Zehnerpotenz.
    void diagrammAchsen(double *pEnde, double *pSchritt, double *vEnde, double *vSchritt) const;

    // Nach einem Lauf nach DIN EN 13384-1 auf projekt: Abgastemp,
    // Abgasmenge (m3/h) und DichteVerhaeltnis an der Muendung setzen.
    void abgasAnDerMuendung(const Projekt &projekt);
    // Zugbedarf (Pa): -(P_Z - P_Ze), mit Drosselklappe um ihren vom
    // Eintritt auf die Muendung umgerechneten Verlust erhoeht.
    double zugbedarfBerechnen(const Projekt &projekt) const;

    Rauchsauger gewaehlterRauchsauger;
    Rauchsauger empfohlenerRauchsauger;   // nicht gespeichert, fuer das Diagramm
    QString empfohlen;                    // nur mitgefuehrt
    bool Einsetzbar;                      // der gewaehlte Sauger reicht aus
    bool DrosselKlappe;
    double ZugVerlust;                    // Pa, Verlust der Drosselklappe
    double Abgastemp;                     // Grad C am Sauger
    double Abgasmenge;                    // m3/h am Sauger
    double Zugbedarf;                     // Pa, vom Sauger aufzubringen
    double MaxVolumenstrom;               // nur mitgefuehrt
    double Foerderdruck;                  // Pa im Arbeitspunkt
    double DichteVerhaeltnis;             // nicht gespeichert; Dichte zu der bei 20 Grad C
};

// Einsatzbereich: darf ein Sauger mit dem
// Einsatzcode einsatz an einer Feuerstaette mit dem Brennstoffindex
// brennstoff und der Waermeerzeuger-Art typ (Projekt::typ) betrieben werden?
// Gas und Oel (0..6): 2, 11, 99; am offenen Kamin (typ 3) 4, 99. Feste
// Brennstoffe (11..16): 1, 9, 99. Alles andere nicht.
bool rauchsaugerZugelassen(int brennstoff, int typ, int einsatz);

// Arbeitspunkt des gewaehlten Saugers nach einem gelungenen Lauf nach
// DIN EN 13384-1; liest das Projekt (Projekt::instanz), setzt
// Abgastemp, Abgasmenge, DichteVerhaeltnis, Zugbedarf, Foerderdruck und
// Einsetzbar. Ein Sauger, dessen Einsatzbereich nicht zur Feuerstaette
// passt, bleibt im Projekt, gilt als nicht einsetzbar und wird gemeldet
// (Meldung::zeige).
void rauchsaugerArbeitspunkt(RSAuslegung &auslegung, const Projekt *projekt = nullptr);

#endif // RAUCHSAUGER_H
