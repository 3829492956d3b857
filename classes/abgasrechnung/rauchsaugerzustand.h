#ifndef RAUCHSAUGERZUSTAND_H
#define RAUCHSAUGERZUSTAND_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class Projekt;

// Der Zustand des Rauchsaugers in der Berechnung, wie jedes Dokument ihn
// nennt (Kurz- und Langausdruck, Feuerstaettenliste, Erklaerung, Auftrag,
// Abnahme, Anlage 7, Anlage 5): eine Entscheidung aus den Urteilen der
// Druckbedingungen, so wie der Lauf sie bildet (der Sauger zaehlt, wo
// Schornstein::saugerZugabe ihn zaehlt), nie gegen ein Urteil, das daneben
// steht.
// - "wirksam": der Sauger zaehlt in der Druckbedingung P_Z − P_Ze, und mit
//   ihm haelt sie;
// - "nicht erforderlich": jede Druckbedingung haelt ohne ihn (im Ueberdruck
//   P_ZOe − P_ZO und P_ZOe − P_B);
// - "erforderlich, NICHT einsetzbar": eine Druckbedingung haelt nicht, auch
//   nicht mit dem, was der Sauger in der Berechnung zugibt;
// - "nicht berechnet": die Rechnung der Abgasanlage ist stehen geblieben.
// Dazu, ob die Datenbank den Sauger nach seinem Einsatzbereich fuer den
// Brennstoff und die Art der Feuerstaette zulaesst.
struct RauchsaugerZustand
{
    Q_DECLARE_TR_FUNCTIONS(RauchsaugerZustand)

public:
    enum Art { KeinSauger, NichtBerechnet, NichtErforderlich, Wirksam, NichtEinsetzbar };

    // Eine Druckbedingung, die den Zustand entscheidet
    struct Bedingung
    {
        bool pb = false;          // P_Z − P_B (P_ZOe − P_B), sonst P_Z − P_Ze (P_ZOe − P_ZO)
        double ohne = 0.0;        // Wert ohne Sauger, Pa
        double mit = 0.0;         // Wert, wie das Urteil ihn zaehlt, Pa
        bool mitSauger = false;   // der Sauger zaehlt in ihr
    };

    Art art = KeinSauger;
    bool ueberdruck = false;
    bool drosselklappe = false;
    QList<Bedingung> bedingungen;   // die entscheidenden, in der Folge der Ergebnistabelle
    bool zugelassen = true;         // Einsatzbereich passt zur Feuerstaette
    QString einsatzbereich;         // "feste Brennstoffe"
    bool arbeitspunktReicht = false;  // RSAuslegung::Einsetzbar des Laufs

    // gerechnet: die Rechnung der Abgasanlage hat ein Ergebnis (sonst
    // "nicht berechnet"). Liest die Ergebnisse des letzten Laufs auf projekt;
    // ohne Rauchsauger im Projekt (vorhandenRS) KeinSauger.
    static RauchsaugerZustand ermitteln(const Projekt &projekt, bool gerechnet);
    // Dasselbe fuer den Sauger projekt.rsAuslegung im Arbeitspunkt, ob das
    // Projekt ihn fuehrt oder nicht (eine Rechenkopie rechnet ohne ihn und
    // setzt nur seinen Arbeitspunkt)
    static RauchsaugerZustand fuerSauger(const Projekt &projekt, bool gerechnet);

    // Der Sauger traegt den Nachweis (der Ausdruck nennt ihn einsetzbar)
    bool einsetzbar() const { return art == Wirksam; }
    // Die Rechnung braucht ihn: Eignung, Arbeitspunkt und Kennlinie gehoeren
    // in den Bericht
    bool gebraucht() const { return art == Wirksam || art == NichtEinsetzbar; }

    // "wirksam", "nicht erforderlich", "erforderlich, NICHT einsetzbar",
    // "nicht berechnet"; leer ohne Sauger
    QString wort() const;
    // Das Wort mit der Bedingung, die entscheidet, und ihrer Zahl, und wo
    // die Datenbank ihn nicht zulaesst: "nicht erforderlich (PZOe − PZO =
    // 43,60 Pa ohne ihn erfüllt, nach seinem Einsatzbereich „feste
    // Brennstoffe“ für diese Feuerstätte nicht zugelassen)". html: Zeichen
    // mit tiefgestellten Indizes (P<sub>Z</sub>), sonst Klartext.
    QString text(bool html = false) const;
    // Das Zeichen einer Bedingung, wie die Ergebnistabelle sie nennt
    // ("PZ + PV − PZe", "PZOe − PB"); html wie oben
    QString zeichen(const Bedingung &b, bool mitSauger, bool html = false) const;
};

// Der Einsatzbereich eines Saugers aus der Datenbank in Worten ("feste
// Brennstoffe", "Gas- und Ölfeuerstätten", ...), wie die Meldung des Laufs
// ihn nennt
QString rauchsaugerEinsatzText(int einsatz);

#endif // RAUCHSAUGERZUSTAND_H
