#ifndef SCHEINSATZROHR_H
#define SCHEINSATZROHR_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// Das Einsatzrohr in einem Schornsteinabschnitt: Querschnitt, Mantel,
// Daemmung, Luftspalt, ein Rohr aus der Herstellerdatenbank oder ein eigener
// Aufbau. Abschnitt "<SCHER%1>" der Projektdatei.
class Leitung;
class Projekt;

class SchERAbschnitt
{
    Q_DECLARE_TR_FUNCTIONS(SchEinsatzrohr)
public:
    // Baustoff eines neuen Rohrabschnitts (Edelstahl)
    static constexpr int standardBaustoff = 20;

    SchERAbschnitt();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);
    bool pruefen();
    void ersetzePlatzhalter(QString &text) const;
    // Ohne Baustoff und System: der Baustoff eines neuen Rohrabschnitts mit
    // Bezeichnung, Dicke und Rauigkeit aus dem Katalog (ohne ihn im Katalog
    // bleibt der Abschnitt, wie er ist)
    void baustoffVorgeben();
    // Spalt zwischen dem Rohr (Mantel und, wo sie nicht in den Spalt
    // gestopft ist, Daemmung) und dem Schacht in mm, auf 1e-6 mm gerundet
    // (Binaerreste entscheiden nicht); bis 0,1 mm darunter gilt 0, negativ
    // passt das Rohr nicht in den Schacht.
    double spaltZumSchacht(const Leitung &schacht) const;
    // Das Rohr, wie die Dokumente es nennen: System "Hersteller, Typ", sonst
    // sein Baustoff
    QString rohrName() const;

    QString fehlerText;
    int Form;                // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double Seite1;           // lichte Weite 1, m
    double Seite2;           // lichte Weite 2, m (Form 2 und 3)
    int Rauhigkeit;          // Zeile der Rohrwerkstoff-Tabelle
    int Bauart;              // Baustoffnummer des Mantels, -1 keiner
    QString BauartBez;
    double BauartDicke;      // mm
    int Daemmung;            // Baustoffnummer der Daemmung, <= 0 keine
    QString DaemmungBez;
    double DaemmungDicke;    // mm
    double LuftDicke;        // Luftspalt, mm
    bool istSystem;          // Rohr aus der Herstellerdatenbank
    QString Hersteller;
    QString Typ;
    double WdW;              // Waermedurchlasswiderstand des Mantels, m2K/W
    double WRauhigkeit;      // Rauhigkeit des Systems, m
    bool nichtSanieren;      // dieser Schornsteinabschnitt bekommt kein Rohr
    bool DaemmungGestopft;   // Daemmung in den Spalt gestopft
};

// Das Einsatzrohr eines Schornsteins mit Bauart 1 ("Schornstein mit
// Einsatzrohr"): Teile unter und ueber dem Schacht und je
// Schornsteinabschnitt ein SchERAbschnitt. Abschnitt "<SchEinsatzrohr>".
class SchEinsatzrohr
{
    Q_DECLARE_TR_FUNCTIONS(SchEinsatzrohr)
public:
    // So viele Rohrabschnitte haelt das Einsatzrohr immer.
    static constexpr int anzahlAbschnitte = 5;

    SchEinsatzrohr();

    QString schreiben() const;
    void lesen(const QStringList &zeilen);
    bool pruefen(const Projekt *projekt = nullptr);
    bool istUnterSchacht() const;
    // projekt: das des Laufs (nullptr: das des Prozesses)
    bool istUeberSchacht(const Projekt *projekt = nullptr) const;
    void ersetzePlatzhalter(QString &text) const;
    // Die Rohrabschnitte von bis anzahl - 1, die eben entstehen (der
    // Schornstein bekommt sein Einsatzrohr oder weitere Abschnitte), mit
    // alleGleich nur der erste: ohne Baustoff und System den eines neuen
    // Rohrabschnitts; ohne alleGleich beginnt ein weiterer, nie
    // ausgefuellter Abschnitt (lichte Weite 1 ist 0) als Rohr des ersten
    // (Baustoff mit Rauigkeit oder System, Form, Weiten, Daemmung), mit
    // seinem eigenen nichtSanieren.
    void abschnitteVorgeben(int von, int anzahl);
    // Das Rohr im Schornsteinabschnitt i (ab 0; mit alleGleich der erste
    // Rohrabschnitt); nullptr, wo der Abschnitt kein Rohr bekommt
    const SchERAbschnitt *rohrIm(int i) const;

    QString fehlerText;
    double LaengeUnter;      // m, unter dem Schacht
    QString DaemmungUnter;   // Schichtaufbau
    double LaengeUeber;      // m, ueber dem Schacht
    QString DaemmungUeber;   // Schichtaufbau
    bool alleGleich;         // ein Rohrabschnitt fuer alle Schornsteinabschnitte
    QVector<SchERAbschnitt> abschnitte;
};

#endif // SCHEINSATZROHR_H
