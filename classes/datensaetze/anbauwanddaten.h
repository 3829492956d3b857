#ifndef ANBAUWANDDATEN_H
#define ANBAUWANDDATEN_H

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QImage;
class QPainter;
class QRect;

// Eine Schicht zwischen Waermequelle und Raum, von der Quelle aus gezaehlt.
// Dicke in mm, Lambda in W/(m K), WdW in m2 K/W, Temperaturen in Grad C.
class AnbauWandSchicht
{
public:
    AnbauWandSchicht();
    // Aus einem Schichttext "Name:Dicke:Index[:Lambda]".
    explicit AnbauWandSchicht(const QString &schichtText);

    QString alsText() const;
    QString schreiben() const;
    void lesen(const QStringList &zeilen);

    int Index;           // Baustoff im Katalog; <= 0: keiner
    QString Bezeichnung;
    double Dicke;        // mm
    double Lambda;       // W/(m K); <= 0: aus dem Katalog
    int Art;             // 0 Quelle, 1 Daemmung, 2 Wand
    double WdW;          // m2 K/W
    double T_l;          // Grad C, Seite zur Quelle
    double T_m;          // Grad C, nur mitgefuehrt
    double T_r;          // Grad C, Seite vom Raum
    double cp;           // J/(kg K)
    double rho;          // kg/m3
    double zellDicke;    // m, Zellbreite der instationaeren Rechnung
    int ersterKnoten;
    int zellAnzahl;
};

// Das Bild des Temperaturverlaufs: Achsen mit Teilung, die Kurve mit den
// Schichtnamen an ihren Punkten, eine senkrechte und eine waagrechte
// Grenzlinie. Malt mit QPainter, braucht also keinen Bildschirm; Schrift
// gibt es nur mit einer QGuiApplication.
class AnbauWandKurve
{
public:
    // Punkte wie AnbauWandDaten::kurvenText
    void setPunkte(double minX, double maxX, double minY, double maxY, const QString &punkte);
    void setXLevel(double x, bool sichtbar);
    void setYLevel(double y, bool sichtbar);

    void zeichnen(QPainter &painter, const QRect &rahmen) const;
    QImage bild(int breite, int hoehe) const;
    // Als PNG; false, wenn die Datei nicht geschrieben werden kann.
    bool speichern(const QString &datei, int breite, int hoehe) const;

    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    QString punkte;
    double xLevel = 0.0;
    bool xLevelSichtbar = false;
    double yLevel = 0.0;
    bool yLevelSichtbar = false;
};

// Das Urteil ueber die Temperatur der Anbauwand. Seite, Navigator,
// Ergebnisseite, Ausdrucke und Nachweise lesen es hier, keiner urteilt
// selbst: erfuellt mit ihrer Temperatur, NICHT zulaessig mit Temperatur und
// Grenze, oder nicht nachgewiesen mit dem Grund (nicht berechnet, keine
// Schicht als Anbauwand angegeben).
struct AnbauWandUrteil
{
    Q_DECLARE_TR_FUNCTIONS(AnbauWandUrteil)

public:
    enum Art { Erfuellt, NichtZulaessig, NichtNachgewiesen };
    Art art = NichtNachgewiesen;
    double tWand = 0.0;     // Grad C, hoechste Temperatur der Wand (mit Ergebnis und Wandschicht)
    double tGrenz = 0.0;    // Grad C, zulaessige
    QString grund;          // warum nicht nachgewiesen (Klartext, Satzteil)

    bool erfuellt() const { return art == Erfuellt; }
    // "erfüllt", "NICHT zulässig", "nicht nachgewiesen"
    QString wort() const;
    // "71,5 °C ≤ 85,0 °C", "101,9 °C > 85,0 °C"; leer ohne Temperatur
    QString vergleich() const;
    // Der Satz, den die Nachweise drucken: "Temperatur der Anbauwand
    // erfüllt: 71,5 °C ≤ 85,0 °C", "… NICHT zulässig: 101,9 °C > 85,0 °C
    // (höchste Temperatur der Anbauwand gegen die zulässige)", "… nicht
    // nachgewiesen: keine Schicht ist als Anbauwand angegeben"
    QString satz() const;
};

// Anbauwand neben einer Waermequelle: Uebergaenge auf beiden Seiten, die
// drei Schichtgruppen (Quelle, Daemmung, Wand), die Schichten der Rechnung,
// das Temperaturprogramm der Quelle und die Ergebnisse der letzten Rechnung.
// Abschnitt "<AnbauWand>".
class AnbauWandDaten
{
    Q_DECLARE_TR_FUNCTIONS(AnbauWandDaten)

public:
    // Dauer in min, Temperatur in Grad C
    using ProgrammSchritt = QPair<double, double>;

    // Mehr Schichten je Gruppe oder Programmschritte liest die Datei nicht.
    static constexpr int maxSchichten = 100;
    static constexpr int maxProgrammSchritte = 1000;

    AnbauWandDaten();

    QString schreiben() const;
    // text: der ganze Text der Projektdatei
    void lesen(const QString &text);
    // Ein Block einer Schichtgruppe ("WandSchichten", ...): lesen sucht ihn im
    // ganzen Text, nicht nur im Abschnitt
    static bool istSchichtGruppe(const QString &name);

    double gesamtDicke() const;          // mm, ueber rechenSchichten
    // Grad C, hoechstes T_l der Wandschichten; nach einer zeitlichen Rechnung
    // das hoechste ueber alle Zeitschritte (flaechenMaximum)
    double maxWandTemperatur() const;

    // Die Schichten der drei Gruppen (Quelle, Daemmung, Wand) so, wie die
    // Rechnung sie zuerst bekommt: Art = Gruppe, Lambda des Baustoffs aus
    // dem Katalog (ein eigener Baustoff, den der Katalog nicht kennt, mit
    // der Leitfaehigkeit aus seinem Schichttext), sonst 0 (dann waehlt die
    // Rechnung), WdW wie gespeichert.
    QList<AnbauWandSchicht> schichtenAusGruppen() const;
    // rechenSchichten aus den Gruppen und berechnen(), die stationaere
    // Iteration vom Startwert 0 an: dieselben Eingaben geben dieselben
    // Zahlen, was immer vorher gerechnet wurde. So rechnen die Seite und der
    // Ausdruck eines Projekts, dessen Anbauwand noch nicht gerechnet ist.
    int rechnenAusGruppen();

    // --- Wandtemperaturrechnung ---
    // sollSek <= 0: stationaer, sonst instationaer ueber sollSek Sekunden.
    // In beiden Arten kommt die Leitfaehigkeit einer Schicht, deren Baustoff
    // der Katalog kennt, aus dem Katalog bei den Temperaturen dieser Rechnung
    // (iteriert); Lambda und WdW der rechenSchichten sind danach Ergebnisse.
    // 1 mit Ergebnissen; 0 ohne (Grund in fehlerText). Waehrend der
    // instationaeren Rechnung bekommt `fortschritt` (wenn gesetzt) etwa
    // hundertmal den erledigten Anteil 0..1; gibt er false zurueck, bricht
    // die Rechnung ohne Ergebnis ab.
    int berechnen();
    // false (und nichts geaendert), wenn Angaben fehlen oder eine Schicht
    // keine Waermeleitfaehigkeit hat.
    bool berechneStationaer();
    // Das Differenzenverfahren ueber rechenSchichten (Lambda, cp, rho
    // gesetzt); false, wenn die Rechnung nicht moeglich oder zu fein waere.
    bool rechneZeitschritte();
    double quellTemperatur(double t) const;     // t in s, Ergebnis Grad C

    // --- Kurve und Ausdruck ---
    // Punkte "x;T[;Name]" durch "#" getrennt (x in mm ab der Innenflaeche);
    // zeitIndex ausserhalb der gespeicherten Profile: Endzustand.
    QString kurvenText(int zeitIndex) const;
    // Obere Grenze der Temperaturachse, mindestens 0.
    double maxTemperatur(bool nurEndzustand) const;
    // Platzhalter der Vorlage fuellen und das Kurvenbild schreiben.
    void ausdruck(QString &text) const;
    // Das Urteil aus der letzten Rechnung, ohne zu rechnen: ohne gueltiges
    // Ergebnis nicht nachgewiesen (mit fehlerText, wo es einen gibt).
    AnbauWandUrteil urteil() const;
    // Das Urteil nach den jetzigen Angaben: ist die Wand in dieser Sitzung
    // weder gerechnet noch gescheitert (etwa nach dem Oeffnen), rechnet eine
    // Kopie sie aus ihren Gruppen, wie die Seite es taete, ohne Meldung; der
    // Datensatz bleibt, wie er ist. Dieselben Angaben rechnen nur einmal.
    AnbauWandUrteil urteilGerechnet() const;

    // Der ganze Aufbau von der Quelle zum Raum (Quelle, Daemmung, Wand) als
    // ein Schichtaufbau; die Schichten der Anbauwand tragen ihre Marke
    // (Schicht::Anbauwand). So bearbeitet ihn der Schichtaufbau-Dialog.
    QString aufbauMitWand() const;
    // Die Gruppen aus einem solchen Aufbau: die markierten Schichten sind
    // die Wand, die uebrigen die Quelle. Sind die uebrigen dieselben wie
    // bisher Quelle und Daemmung, bleiben beide Gruppen, wie sie waren.
    void aufbauMitWandSetzen(const QString &aufbau);

    // Die hoechste Wandtemperatur ueber der zulaessigen, wie Ausdruck und
    // Nachweise sie nennen: "101,9 °C > 85,0 °C", mit so vielen Stellen
    // (eine oder zwei), dass die gedruckten Zahlen den Vergleich zeigen
    static QString grenzVergleich(double tWand, double tGrenz);
    // Die Kurve des Ausdrucks: Endzustand, Grenzlinien bei der Wand und
    // bei T_grenz, Achsen von 0 bis zur Gesamtdicke und von T_a bis T_i.
    AnbauWandKurve ausdruckKurve() const;

    // Ergebnisse der letzten instationaeren Rechnung
    int knotenAnzahl;
    // Grad C; das erste ist der Anfangszustand, das letzte der Endzustand.
    // Bei langen Rechnungen nur jeder k-te Zeitschritt (hoechstens
    // maxProfile Profile), die Zeiten stehen in profilZeiten.
    QList<QVector<double>> temperaturProfile;
    QVector<double> profilZeiten;               // s, je gespeichertes Profil
    QVector<double> knotenAbstand;              // m, knotenAnzahl + 1 Werte
    qint64 schrittAnzahl;                       // Zeitschritte der Rechnung
    // Durchgaenge der zeitlichen Rechnung, bis die Leitfaehigkeit jeder
    // Schicht auf lambdaToleranz zur hoechsten Temperatur ihrer Flaeche zur
    // Quelle passt (hoechstens
    // maxLambdaDurchgaenge; jeder rechnet die ganze Dauer).
    int durchgaenge;
    // Je Schicht die hoechste Temperatur ihrer Flaeche zur Quelle ueber alle
    // Zeitschritte der letzten zeitlichen Rechnung (Grad C)
    QVector<double> flaechenMaximum;
    static constexpr int maxLambdaDurchgaenge = 15;
    static constexpr double lambdaToleranz = 0.005;
    QString fehlerText;                         // warum die letzte Rechnung nichts ergab
    // Die Ergebnisse (Temperaturen der rechenSchichten, Profile) gehoeren
    // zu den Eingaben der letzten erfolgreichen Rechnung; nach dem Lesen,
    // einer gescheiterten oder abgebrochenen Rechnung nicht. Nicht gespeichert.
    bool ergebnisGueltig;
    bool abgebrochen;                           // die letzte Rechnung wurde angehalten
    std::function<bool(double anteil)> fortschritt;

    // Grenzen der instationaeren Rechnung: gespeicherte Profile, Werte in
    // allen Profilen zusammen, Knoten, Knoten mal Zeitschritte.
    int maxProfile;
    static constexpr int maxProfilWerte = 4000000;
    static constexpr int maxKnoten = 100000;
    static constexpr double maxKnotenSchritte = 1e10;

    QString Bezeichnung;
    int QuellOrt;                               // Auswahl der Seite, nur mitgefuehrt
    QList<AnbauWandSchicht> QuellSchichten;
    QList<AnbauWandSchicht> DaemmSchichten;
    QList<AnbauWandSchicht> WandSchichten;
    QList<AnbauWandSchicht> rechenSchichten;    // Quelle, Daemmung, Wand in dieser Folge
    double d_i;                                 // m, lichtes Mass der Quelle; 0 = ebene Wand
    // m, zweite lichte Weite einer rechteckigen oder ovalen Quelle; nur
    // gedruckt, die Rechnung nimmt d_i
    double d_i2;
    int Form;                                   // 0 eben, 1 rund, 2 quadratisch, 3 rechteckig, 4 oval
    bool waagrecht;                             // nur mitgefuehrt
    double alpha_i;                             // W/(m2 K)
    double alpha_a;                             // W/(m2 K)
    double kWert;                               // W/(m2 K)
    double T_start;                             // Grad C
    double T_i;                                 // Grad C
    double T_a;                                 // Grad C
    double T_grenz;                             // Grad C, zulaessige Wandtemperatur
    int minSchritte;
    double zeitSchritt;                         // s
    double summeDeltaT;                         // K
    double sollSek;                             // s; <= 0: stationaer
    QList<ProgrammSchritt> quellProgramm;

private:
    int berechnenOhneKennung();
};

#endif // ANBAUWANDDATEN_H
