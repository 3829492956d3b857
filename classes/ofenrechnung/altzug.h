#ifndef ALTZUG_H
#define ALTZUG_H

#include <QList>
#include <QString>
#include <QStringList>

// Ein Zug aus den Zugabschnitten "<Zuege1>"/"<Zuege>" alter Projektdateien
// (bis 4.10), eine Zeile je Zug:
// "aktiv#Richtung#Laenge#Form#Abm1#Abm2#FlaechenRueckwand#FlaechenKachelwand#Umlenkungen<Flag#Hoehe<Flag"
// Nur fuer die Umsetzung in DetailZug; wird nie geschrieben.
class AltZug
{
public:
    AltZug();
    AltZug(bool aktiv, int richtung, double laenge, int form, double abm1, double abm2,
           const QString &flaechenRueckwand, const QString &flaechenKachelwand);

    // Eine Zeile der alten Zugliste; fehlende oder unlesbare Felder ergeben 0.
    static AltZug ausZeile(const QString &zeile);

    double umlenkungenWert;       // Grad
    bool umlenkungenGesetzt;      // vom Anwender festgelegt
    double hoeheWert;             // m, wirksame Hoehe
    bool hoeheGesetzt;
    int richtung;                 // 0..5, sonst keine
    double laenge;                // m
    int form;                     // 0 rund, 1 quadratisch, 2 rechteckig, 3 oval
    double abm1;                  // cm
    double abm2;                  // cm
    bool aktiv;                   // false: der Eintrag traegt nur eine Richtung weiter
    QString flaechenKachelwand;   // "f0*f1*f2*f3*Aufbau$..." unveraendert
    QString flaechenRueckwand;
};

// Die alte Zugliste des Projekts; wird nur an
// Nachheizflaeche::uebernehmeDetailZuege weitergereicht.
class ZugListe
{
public:
    // Mehr Zeilen nimmt die Liste aus einer Datei nicht auf.
    static constexpr int maxZuege = 1000;

    // Ersetzt die Eintraege: ein AltZug je nicht leerer Zeile, in Zeilenfolge.
    void altZuegeLesen(const QStringList &zeilen);

    int count() const { return liste.count(); }
    int size() const { return liste.size(); }
    bool isEmpty() const { return liste.isEmpty(); }
    const AltZug &at(int i) const { return liste.at(i); }
    void append(const AltZug &z) { liste.append(z); }
    void clear() { liste.clear(); }
    QList<AltZug>::const_iterator begin() const { return liste.cbegin(); }
    QList<AltZug>::const_iterator end() const { return liste.cend(); }

private:
    QList<AltZug> liste;
};

#endif // ALTZUG_H
