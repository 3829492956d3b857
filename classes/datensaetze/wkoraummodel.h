#ifndef WKORAUMMODEL_H
#define WKORAUMMODEL_H

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include "datensaetze/luftleitung.h"

// Ein Raum (bei der Hypokauste ein Teilbereich) der Heizkammer.
// Flaechen in m², Leistungen in kW, Querschnitte in cm², Strang- und
// Kanalseiten in mm, Laengen in m.
class Projekt;
class Waermeerzeuger;

class WKORaum
{
    Q_DECLARE_TR_FUNCTIONS(WKORaum)

public:
    WKORaum();

    // Ganzer Block "<WKORaum>" ... "</WKORaum>" samt Tags
    QString schreiben() const;
    // Text eines Blocks "<WKORaum>" ... "</WKORaum>"
    void lesen(const QString &text);
    // "#"-getrennter Raumtext der Dateien vor Version 5.00
    void lesenAlt(const QString &text);

    QString Bezeichnung;
    double FlaecheQKW;          // Ahf,hgz: Heizgaszugflaeche zum Raum
    QString FlaecheQKWString;   // Eintraege des Flaechenrechners
    double QKW;
    double FlaecheQKF;          // Ahf,hk: Heizkammerwand zum Raum
    QString FlaecheQKFString;
    double QKF;
    double ZuluftQuer;
    double UmluftQuer;
    double ProzentQL;           // % von QL
    bool ProzentQLGesperrt;
    double QGesamt;
    double QBedarf;
    // Hypokauste
    double Breite;
    int AnzahlStraenge;
    double StrangLaenge;
    double BereichFlaeche;
    double Waermeabgabe;
    bool WaermeabgabeGesperrt;
    double StrangSeiteA;
    double StrangSeiteB;
    double MaxStrangLaenge;
    double ZuluftSeiteA;
    bool ZuluftSeiteAGesperrt;
    double ZuluftSeiteB;
    bool ZuluftSeiteBGesperrt;
    // Schwerkraftheizung: Warmluftkanal des Raums
    ZLAbschnitt RaumLeitung;
    double Druckreserve;        // Pa, Ergebnis: Auftrieb - Druckverlust des Kanals
};

// Die Heizkammer des Warmluftofens mit ihren Raeumen, zugleich das
// Tabellenmodell der Raumtabelle. Abschnitt "<WKOHK>".
class WKORaumModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // Heizungsarten `Art`
    enum { ArtWarmluftofen = 0, ArtSchwerkraft = 1, ArtHypokauste = 2, ArtZweiGeschosse = 3 };
    // Mehr Raeume liest keine Datei ein und legt neuerRaum nicht an.
    static constexpr int maxRaeume = 100;

    explicit WKORaumModel(QObject *parent = nullptr);
    ~WKORaumModel() override;

    // Uebernimmt jeden Wert (Eingaben, Sperren, Ergebnisse, Raeume) in einem
    // Modell-Reset.
    WKORaumModel &operator=(const WKORaumModel &andere);

    void zuruecksetzen();

    // Rumpf des Abschnitts "<WKOHK>" (ohne Tags)
    QString schreiben() const;
    // Ganzer Block "<WKOHK>" ... "</WKOHK>" (Dateien ab Version 5.00)
    void lesen(const QString &text);
    // Zeilen der alten Form (Dateien vor 5.00, auch "<WKOFR>" mit Raeumen)
    void lesenAlt(const QStringList &zeilen);

    QString artText() const;
    void setArt(int art);
    void neuerRaum();
    WKORaum *raum(const QModelIndex &index);
    const WKORaum *raum(const QModelIndex &index) const;
    double summeQKF() const;

    void raumLoeschen(const QModelIndex &index);
    void alleRaeumeLoeschen();

    // Waerme- und Luftbilanz der Heizkammer: Warmluftleistung QL, ihre
    // Verteilung auf die Raeume (Hypokauste: Wandflaechen und Straenge),
    // freier Querschnitt und Abstand der Heizkammer. Hinweise in Warnung;
    // endet mit dataChanged ueber die ganze Tabelle und berechnet().
    // projekt: das des Laufs (nullptr: das des Prozesses)
    void berechnen(Projekt *projekt = nullptr);
    // Platzhalter der Heizkammer im Feuerstaettenausdruck (Ergebnisse der
    // letzten Berechnung); der Datensatz bleibt, wie er ist.
    void ersetzePlatzhalter(QString &text) const;
    // Der Abstand zur Heizkammerwand braucht Breite und Tiefe des
    // Einsatzes; fehlt eine, bleibt HKAbstand 0 und Warnung sagt es.
    static bool einsatzMasseVorhanden(const Waermeerzeuger &we);

    // Tabellenmodell
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    double QHeizkammer;         // kW, Ergebnis
    double QFR;                 // kW, Strahlung durch die Sichtscheibe
    bool QFRGesperrt;
    double QHGZEingabe;         // kW, Heizgaszuege (vereinfachtes/Diagrammverfahren)
    double QHGZ;                // kW, Ergebnis
    double QZus;                // kW
    // degC, Warmluft aus der Heizkammer (zu den Raeumen); die Luft um die
    // Heizgasrohre ist WarmluftofenDaten::ZuluftTemp.
    double ZuluftTemp;
    double UmluftTemp;          // degC
    double WLuft;               // m/s
    double QL;                  // kW, Ergebnis: Warmluftleistung
    double HKQuer;              // cm²
    double HKAbstand;           // cm
    double FaktorHGZ;           // kW/m²
    double FaktorHK;            // kW/m²
    double Sichtscheibengroesse; // cm²
    QString Warnung;
    // Eine abgewiesene Eingabe der Tabelle: die Warnung nennt sie, bis der
    // Anwender einen Wert der Tabelle uebernimmt (nicht gespeichert).
    QString abgewiesen;
    // Nach berechnen: ob Q_FR, Q_L und die Verteilung auf die Raeume auf
    // Eingaben in ihrem Bereich beruhen (Wertebereiche "WKOHK"). Was auf
    // einem abgewiesenen Wert beruht, zeigt keine Seite (nicht gespeichert).
    struct Grundlage
    {
        bool qfr = true;
        bool ql = true;
        bool verteilung = true;
    };
    Grundlage grundlage;
    int AuswahlHypokaustenWand; // 0..4 in WKOWandAufbauten()
    double HypMinFlaeche;       // m²
    QVector<WKORaum> raeume;
    int Art;
    int Auswahl;                // Art 0, 3: 1 Heizkammer berechnen, 0 Herstellerangaben

signals:
    void berechnet();

private:
    bool zelleEditierbar(int zeile, int spalte) const;
    // Schritte von berechnen nach der Warmluftleistung QL
    void hypokausteVerteilen(QStringList &meldungen);
    void luftVerteilen(QStringList &meldungen, Projekt *projekt);
};

// Wandaufbauten der Hypokauste: "Name#c1#c2#c3"; c1 in kW/m²,
// MaxStrangLaenge = (StrangSeiteB - c3) / c2.
const QStringList &WKOWandAufbauten();

#endif // WKORAUMMODEL_H
