#ifndef SYSTEMEITEM_H
#define SYSTEMEITEM_H

#include <QList>
#include <QString>
#include <QStringList>

class QSqlRecord;

// Ein Abgassystem (Produktlinie eines Herstellers oder eigenes System des
// Anwenders) mit seinen Ausfuehrungen (Querschnitten). Bei einem
// Luft-Abgas-System (LAS) laeuft die Abgasleitung in einem Zuluftschacht.
//
// Ausfuehrung: Felder durch "#" getrennt, 3 fuer eine Abgasleitung
// (QFORM#WEITE1#WEITE2), 10 fuer ein LAS (dazu QFORM_S#W1_S#W2_S#Dicke#
// DickeA#WdW#WdWA). Laengen in m, Waermedurchlasswiderstaende in m²K/W.
//
// Eigene Systeme stehen als Textbloecke "<SystemeItem>" ... "</SystemeItem>"
// in "usersysteme.ini" (schreiben / Konstruktor mit Text).
class SystemeItem
{
public:
    SystemeItem();
    // Eigenes System aus einem Textblock von "usersysteme.ini"
    explicit SystemeItem(const QString &block);
    // System der Herstellerdatenbank aus einer Zeile der Systemabfrage
    // (Spalten nach Position: 0 Hersteller, 1 BEZEICHNUN, 2 WA, 3 WDW,
    // 4 RAUHIGKEIT, 5 FU, 6 PUE, 7 SYSNR, 8 RAUSEN, 9 RSCHACHT,
    // 10 HasWdwAussen, 11 BEZEICHNUN2, 12 BESCH, 13 KLASSI)
    static SystemeItem ausDatenbank(const QSqlRecord &zeile, bool lasAnsicht);

    QString schreiben() const;

    // Alle eigenen Systeme einer "usersysteme.ini". Eine Marke zaehlt nur
    // als ganze Zeile, so kann kein Wert (etwa ein Typ mit "</SystemeItem>")
    // seinen Block schliessen. Ein Block ohne Schlussmarke und Zeilen
    // ausserhalb der Bloecke werden uebersprungen und in *defekt benannt.
    static QList<SystemeItem> dateiLesen(const QString &text, QStringList *defekt);

    // Ausfuehrungen; beim ersten Aufruf eines Datenbanksystems aus QUERSCHN
    QStringList getAusfuehrung();
    void setAusfuehrung(const QString &ausfuehrung);
    QString ausfuehrungText();
    void uebernehmeAusfuehrung(const SystemeItem &andere);
    bool mitSchacht() const;
    bool istLASMitSchacht() const;
    void setNachladen(bool n) { nachladen = n; }
    bool istNachladen() const { return nachladen; }

    // Zahl im Format der Ausfuehrungen und der Datei ('g', 6 Stellen, Punkt)
    static QString zahl(double x);

    QString Hersteller;
    QString Typ;
    QString Beschreibung;
    double Dicke = 0.0;
    double WdW = 0.0;
    double Rauhigkeit = 0.0;
    bool FU = false;
    bool Ueberdruck = false;
    int SYSNR = -1;
    int QFORM = -1;
    double WEITE1 = 0.0;
    double WEITE2 = 0.0;
    int QFORM_S = -1;
    double W1_S = 0.0;
    double W2_S = 0.0;
    double DickeA = 0.0;
    double WdWA = 0.0;
    double RauhigkeitIA = 0.0;
    double RauhigkeitA = 0.0;
    bool lasAnsicht = false;
    bool hasLAS = false;
    bool benutzer = false;
    QStringList ausfuehrungen;

private:
    bool nachladen = true;
};

#endif // SYSTEMEITEM_H
