#ifndef BASEZUG_H
#define BASEZUG_H

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include "abgasrechnung/gaszustand.h"
#include "kern/wertebereiche.h"
#include "ofenrechnung/waermeabgebendeflaeche.h"

#include <QVector>

class Nachheizflaeche;
class Projekt;

// Ein Zug der Nachheizflaeche: gerader Kanal gleichen Querschnitts, durch
// den das Heizgas nach dem Feuerraum stroemt, mit seinen
// waermeabgebenden Flaechen. Abstrakte Wurzel von SimpleZug (tabellarisch)
// und DetailZug (graphisch).
//
// Was der Zug vom Besitzer (Nachheizflaeche) braucht:
//   double wirksameHoeheBerechnen(BaseZug *zug)   wenn hoeheGesetzt false ist
//   double umlenkungenBerechnen(BaseZug *zug)     wenn umlenkungenGesetzt false ist
//   QString getAufbauKachelwand(), QString getAufbauRueckwand()   (SimpleZug)
//   double StAbm1, StAbm2, StProzentKachel, StProzentRueck          (SimpleZug)
//   DetailZug *detailZug(int), int indexOf(DetailZug *),
//   DetailZug *vorherigerZug(DetailZug *), DetailZug *naechsterZug(DetailZug *),
//   void zugAuswaehlen(DetailZug *)                                 (DetailZug)
// Ein Zug ohne Besitzer (nullptr) rechnet mit 0 fuer die Werte des Besitzers.
//
// Tiefe Kopie: kopie(neuerBesitzer) legt einen neuen Zug derselben Art an,
// der nichts mit dem Original teilt; seine Flaechen zeigen auf die Kopie.
// Die Nachheizflaeche kopiert ihre Listen damit (Aufrufer besitzt das Ergebnis).
class BaseZug
{
    Q_DECLARE_TR_FUNCTIONS(BaseZug)
public:
    virtual ~BaseZug();

    // Tiefe Kopie mit neuem Besitzer (siehe oben).
    virtual BaseZug *kopie(Nachheizflaeche *neuerBesitzer) const = 0;

    virtual double getAbm1() const;                       // cm
    virtual double getAbm2() const;                       // cm
    virtual double querschnittsflaeche() const;           // m², NaN bei unbekannter Form
    // projekt (auch bei den folgenden): das des Laufs, nullptr das des Prozesses
    virtual QList<WaermeAbgebendeFlaeche> &waermeAbgebendeFlaechen(const Projekt *projekt = nullptr);
    virtual int getForm() const;
    virtual double innenflaeche() const;                  // m²: 4 Seiten + 2 Stirnflaechen
    virtual QString artText() = 0;
    virtual double wirksameHoehe();                       // m, vorzeichenbehaftet
    virtual bool istWirksameHoeheGesetzt() const;
    virtual double getLaenge() const;                     // m
    virtual double rauhigkeit(const Projekt *projekt = nullptr) const;                    // m
    virtual bool pruefen();                               // true: Fehler gefunden
    // Die eingegebenen Zahlen des Zuges mit ihrer Zeile der Wertebereiche,
    // in der Folge der Spalten der Zugtabelle: nur die, die gelten (h nur
    // rechteckig oder oval, wirksame Hoehe und Umlenkungen nur eingegeben).
    // Die Pruefung und die Zellen der Tabelle urteilen mit ihnen.
    struct Eingabe
    {
        wb::Id id;
        double wert;
    };
    virtual QVector<Eingabe> eingaben() const;
    // Was an einer Eingabe nicht passt (eine Laenge 0 fehlt, sonst Feld,
    // Wert und Bereich); leer, wenn sie passt
    static QString eingabeFehler(const Eingabe &e);
    // Gilt die Zahl dieser Zeile der Wertebereiche? Eine abgelehnte Zahl
    // (rote Zelle) zaehlt in keiner Summe ueber die Zuege; eine Zahl, die
    // dieser Zug nicht hat, gilt.
    bool eingabeGilt(wb::Id id) const;
    virtual double prozentKachel() = 0;                   // %
    virtual double prozentRueck() = 0;                    // %
    virtual double seitenflaeche() const;                 // m², eine der vier Seiten
    virtual void setAbm1(double x);
    virtual void setAbm2(double x);
    virtual void setForm(int f);
    // Form aus einer Datei (auch einer alten Zugliste): unbekannt -> rechteckig
    static int formAusDatei(int f);
    virtual void setWirksameHoehe(double h);
    virtual void setLaenge(double l);
    virtual void setUmlenkungen(double u);
    // Schluesselzeilen des Zuges; SimpleZug/DetailZug schreiben den ganzen Block.
    virtual QString schreiben() const;
    // Eine Zahl des Zuges fuer die Datei: sechs gueltige Stellen wie jede
    // andere. Lehnt ihre Zeile sie auch so ab (eine getippte 99999999),
    // steht sie ganz da: die Pruefung der Datei nennt dieselbe Zahl wie die
    // Zelle, und Speichern und Oeffnen aendern sie nicht.
    static QString zahlFuerDatei(double x, wb::Id id);
    virtual QString berichtText1() = 0;
    virtual QString berichtText2() = 0;
    virtual double umlenkungen();                         // Grad
    virtual bool istUmlenkungenGesetzt() const;
    virtual double zetaUmlenkungen(const Projekt *projekt = nullptr);

    // Liest den ganzen Block des Zuges ("<SimpleZug>"..., "<DetailZug>"...).
    virtual void lesen(const QString &blockText) = 0;
    // Die sechs gemeinsamen Schluessel aus der Schluesseltabelle des Blocks.
    void lesen(const QMap<QString, QString> &werte);

    Nachheizflaeche *getBesitzer() const { return besitzer; }

    QString fehlerText;
    double qKachelwand;          // W, Ergebnis
    double qUebrige;             // W, Ergebnis
    double qGesamt;              // W, Ergebnis
    Gaszustand abgas;            // Ergebnis des Zuglaufs
    Gaszustand zuluft;           // Ergebnis, zweite Kopie
    double pG, pE, pH, pR, pFV;  // Pa, Ergebnisse
    int form;                    // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double abm1;                 // cm
    double abm2;                 // cm
    double laenge;               // m
    double umlenkungenWert;      // Grad
    bool umlenkungenGesetzt;
    double hoeheWert;            // m
    bool hoeheGesetzt;
    Nachheizflaeche *besitzer;   // nicht besessen
    QList<WaermeAbgebendeFlaeche> flaechen;

protected:
    explicit BaseZug(Nachheizflaeche *besitzer);
    // Kopiert alle Felder; die Flaechen gehoeren danach dem neuen Zug.
    BaseZug(const BaseZug &andere);
    BaseZug &operator=(const BaseZug &) = delete;

    // Alle Flaechen zeigen auf diesen Zug.
    void flaechenVerknuepfen();
};

#endif // BASEZUG_H
