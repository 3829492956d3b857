#ifndef LUFTLEITUNG_H
#define LUFTLEITUNG_H

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include "datensaetze/widerstand.h"

class Umgebung;

// Ein Abschnitt der Zuluftleitung (Verbrennungsluftleitung von aussen zum
// Luftanschluss der Feuerstaette). Masse in m, Rauhigkeit als Index in die
// Tabelle der Leitungswerkstoffe. Beim Ringspalt (Form 4) beschreiben
// FormAussenI/Seite1/Seite2 die Innenkontur des Aussenrohrs und
// FormInnenA/Seite1InnenA/Seite2InnenA die Aussenkontur des Innenrohrs.
class ZLAbschnitt
{
    Q_DECLARE_TR_FUNCTIONS(ZLAbschnitt)

public:
    ZLAbschnitt();

    void ergebnisseZuruecksetzen();

    // Rumpf des Abschnittsblocks (ohne Tags)
    QString schreiben() const;
    // Zeilen eines Abschnittsblocks; liefert immer 0. Der alte Schluessel
    // "Zulufttemperatur" geht in die Umgebungsdaten `umgebung` (die des
    // lesenden Projekts); ohne Angabe bleibt er ungelesen.
    int lesen(const QStringList &zeilen, Umgebung *umgebung = nullptr);

    // Summe der Einzelwiderstaende ohne zetaQuer
    double summeZeta() const;
    // Stroemungsflaeche eines Kanals aus seinem Querschnitt (m², beim
    // Ringspalt die zwischen den Rohren); 0, wo er sich nicht bilden laesst
    double kanalFlaeche() const;
    // Summe, mit der die Rechnung den Druckverlust bildet und die der
    // Ausdruck nennt: Einzelwiderstaende und zetaQuer
    double summeZetaRechnung() const;

    bool pruefen();
    // Die Marken "%ZL...%" eines Berichts. gerechnet false (die Abgasanlage
    // hat kein Ergebnis): ohne Querschnittsaenderung bzw. Einfuehrung, die
    // erst die Rechnung bildet, die Summe "nicht berechnet"
    void ersetzeEingabePlatzhalter(QString &text, bool gerechnet = true) const;
    void ersetzePlatzhalter(QString &text, bool gerechnet = true) const;

    QString fehlerText;
    int Form;
    double Seite1;
    double Seite2;
    int FormAussenI;
    int FormInnenA;
    double Seite1InnenA;
    double Seite2InnenA;
    double Laenge;              // gestreckte Laenge, m
    double Hoehe;               // Fallhoehe, m
    int Rauhigkeit;             // Leitungswerkstoff 0..10
    int RauhigkeitInnenA;       // Leitungswerkstoff des Innenrohrs
    EinzelWiderstaende einzelWiderstaende;
    int AnzahlKanaele;          // gleiche parallele Kanaele dieses Abschnitts

    // Ergebnisse, nie gespeichert
    double zetaQuer;            // Querschnittsaenderung bzw. Eintritt
    QString zetaQuerText;
    double Dh;                  // m
    double Flaeche;             // m^2
    double Umfang;              // m
    double w_luft;              // m/s
    double ro_luft;             // kg/m^3
    double dyn_vis;             // Pa s
    double reynolds;
    double psi_rauh;
    double PB;                  // Pa
    double Volumenstrom;        // m^3/h
    double Auftrieb;            // Pa, nur Warmluftkanal
    // Warmluftkanal: weder gespeichert noch zurueckgesetzt
    double temperatur1;         // degC
    double temperatur2;         // degC
    double mittlereTemperatur;  // degC
};

// Die Zuluftleitung als Ganzes.
class Luftleitung
{
    Q_DECLARE_TR_FUNCTIONS(Luftleitung)

public:
    // Mehr Abschnitte setzt das Programm nie; mehr liest es auch nicht ein.
    static constexpr int maxAbschnitte = 5;

    Luftleitung();
    Luftleitung(const Luftleitung &andere);
    Luftleitung &operator=(const Luftleitung &andere);

    void zuruecksetzen();

    // Abschnitt i; fehlt er, wird er mit den Vorgaben angelegt.
    ZLAbschnitt &abschnitt(int i);
    // Zahl der Abschnitte in Gebrauch: bei Art 1 AnzahlAbschnitte
    // (auf 0..maxAbschnitte begrenzt), sonst 1 (nur Abschnitt 0).
    int anzahlInGebrauch() const;

    // Die Leitung, wie die Dokumente sie nennen: der engste Abschnitt in
    // Gebrauch mit seiner Stroemungsflaeche (alle Kanaele zusammen) und der
    // Zahl seiner Kanaele, dazu die gestreckte Laenge aller Abschnitte. Ohne
    // Abschnitt oder wo sich ein Querschnitt nicht bilden laesst, alles 0.
    struct Masse
    {
        double flaeche = 0.0;   // m²
        int kanaele = 0;
        double laenge = 0.0;    // m
    };
    Masse masse() const;

    // Rumpf des Blocks: "<ZLGlobal>" und die Abschnittsbloecke
    QString schreiben() const;
    // Text mit "<ZLGlobal>" und den Abschnittsbloecken (Tags drumherum erlaubt)
    // umgebung: die des lesenden Projekts (alter Schluessel "Zulufttemperatur");
    // vorhanden: was gilt, wenn der Text den Schluessel "Vorhanden" nicht hat
    // (die waagerechte Zuluftleitung eines Luft-Abgas-Systems ist immer da)
    void lesen(const QString &text, Umgebung *umgebung = nullptr, bool vorhanden = false);
    // Alte Leitung mit einem Abschnitt, Schluesselzeilen direkt in der Liste
    int lesenEinzelabschnitt(const QStringList &zeilen);

    bool pruefen();
    // Zuluftteil des Luft-Abgas-Systems als Abschnitte uebernehmen
    void uebernehmeLAS();

    QString fehlerText;
    bool Vorhanden;
    int Art;                    // 0 ein Abschnitt, 1 mehrere, 2 parallele Kanaele
    int AnzahlKanaele;
    int AnzahlAbschnitte;       // bei Art 1
    QMap<int, ZLAbschnitt> abschnitte;
    double Volumenstrom;        // m^3/h, Ergebnis
    double Druckverlust;        // Pa, Ergebnis
};

#endif // LUFTLEITUNG_H
