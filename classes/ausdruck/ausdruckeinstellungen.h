#ifndef AUSDRUCKEINSTELLUNGEN_H
#define AUSDRUCKEINSTELLUNGEN_H

#include <QString>

// Seiteneinrichtung aller Ausdrucke: Raender (cm), Ausrichtung, Schrift und
// welche Firmenangaben der Seitenkopf traegt. Einmal je Prozess, beim ersten
// Gebrauch aus der Gruppe "Ausdruckeinstellungen" geladen; geschrieben nur
// auf "Speichern" im Einstellungsdialog.
class Ausdruckeinstellungen
{
public:
    static Ausdruckeinstellungen *instanz();

    void laden();
    void speichern() const;

    // Ausrichtung: 0 Querformat, jeder andere Wert Hochformat
    bool hochformat() const { return Orientation != 0; }

    double LM = 1.0;          // cm
    double RM = 1.0;
    double TM = 0.8;
    double BM = 0.8;
    int Orientation = 1;
    bool PrintTel = true;
    bool PrintFax = true;
    bool PrintMobil = true;
    bool PrintEMail = true;
    bool FirstPageHeader = true;
    QString Font;             // QFont::toString, leer: keine gewaehlt

private:
    Ausdruckeinstellungen() = default;
};

#endif // AUSDRUCKEINSTELLUNGEN_H
