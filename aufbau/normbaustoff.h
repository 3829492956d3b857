#ifndef NORMBAUSTOFF_H
#define NORMBAUSTOFF_H

#include <QMap>
#include <QString>
#include <QStringList>

// Ein Baustoff, wie ihn die Schichtaufbauten kennen: fester Baustoff,
// Daemmstoff, geschlossene oder offene (hinterlueftete) Luftschicht.
// Ein reiner Wert: wird frei kopiert, Identitaet nur ueber den Index.
class NormBaustoff
{
public:
    NormBaustoff();
    // Liest einen Eintrag ("Schluessel=Wert"-Zeilen eines <Baustoff>-Blocks).
    explicit NormBaustoff(const QString &eintrag);

    // Der ganze Block "<Baustoff>" ... "</Baustoff>".
    QString schreiben() const;
    // HTML fuer die Baustofflisten des Schichtaufbau-Dialogs.
    QString toolTip() const;
    // Waermeleitfaehigkeit in W/(m K) bei der Temperatur t (degC), der
    // Schichtdicke d (m) auf dem Durchmesser D (m) und der Querschnittsform.
    double lambda(double t, double d, double D, int form) const;

    qint32 Index;              // Katalognummer; ueber 4999 eigene Baustoffe
    qint32 IndexAlt;           // Nummer in Aufbauten aelterer Versionen
    QString Bezeichnung;       // Kurzname, erstes Feld einer Schicht
    QString LangBezeichnung;
    QString Fabrikat;
    qint32 Rauhigkeit;         // Zeile der Rohrwerkstoff-Tabelle, < 0 keine
    double Lambda;             // feste Waermeleitfaehigkeit W/(m K), <= 0 keine
    bool Innen;                // darf innerste Schicht sein
    bool Aussen;               // darf aeusserste Schicht sein
    bool EinsatzRohr;
    bool HGR;                  // Heizgasrohr
    double StdDicke;           // mm
    bool Daemmung;
    double Dichte;             // kg/m3
    double Kapazitaet;         // kJ/(kg K)
    double Emissionsgrad;
    double Temp;               // angrenzende Temperatur degC
    QString LambdaBer;         // "t#lambda;t#lambda;..." (degC, W/(m K))
    bool LuftOffen;            // offene, hinterlueftete Luftschicht
    bool Luft;                 // geschlossene Luftschicht
    double lambda20;           // aus LambdaBer bei 20 degC
    double lambda800;          // aus LambdaBer bei 800 degC
    bool userBaustoff;         // stammt aus der Benutzerdatei
    bool Sanierung;
    bool Delete;               // zurueckgezogen: in Listen verborgen
    double WDW;                // Waermedurchlasswiderstand m2K/W, <= 0 keiner
};

// Alle Baustoffe: die mitgelieferten ("baustoffe.ini") und die eigenen des
// Benutzers ("userbaustoffe.ini"). Einmal je Prozess, siehe instanz().
class BaustoffKatalog
{
public:
    // Dateien aus den Ordnern der Einstellungen (global->RIniDir, WIniDir).
    BaustoffKatalog();
    // Dateien ausdruecklich (Tests, Werkzeuge); laedt noch nicht.
    BaustoffKatalog(const QString &dateiBaustoffe, const QString &dateiUserBaustoffe);

    // Der Katalog des Prozesses: beim ersten Aufruf angelegt und geladen,
    // danach bis Programmende gehalten.
    static BaustoffKatalog *instanz();
    // Nur fuer Tests: instanz() liefert von nun an diesen Katalog (er bleibt
    // Eigentum des Aufrufers); nullptr laesst instanz() neu anlegen.
    static void setzeInstanz(BaustoffKatalog *katalog);

    NormBaustoff baustoff(int index) const;
    NormBaustoff baustoffAusSchicht(const QString &schicht) const;
    int indexVon(const QString &bezeichnung) const;
    int indexAusIndexAlt(int indexAlt);
    QStringList daemmstoffListe() const;
    bool einfuegen(NormBaustoff &baustoff);
    bool entfernen(int index);

    void laden();
    bool speichern();

    QMap<qint32, NormBaustoff> baustoffe;
    qint32 indexLuft;          // geschlossene Luftschicht der mitgelieferten Datei
    qint32 indexLuftOffen;     // offene Luftschicht der mitgelieferten Datei
    qint32 letzterIndex;       // zuletzt vergebene Nummer eines eigenen Baustoffs
    QString dateiBaustoffe;
    QString dateiUserBaustoffe;
    QMap<qint32, qint32> altNeu;   // alte Nummer -> Index

private:
    static BaustoffKatalog *s_instanz;
    static bool s_instanzEigen;    // von instanz() angelegt (nicht von einem Test)
};

#endif // NORMBAUSTOFF_H
