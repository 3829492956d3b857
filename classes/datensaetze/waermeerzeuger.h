#ifndef WAERMEERZEUGER_H
#define WAERMEERZEUGER_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class FstItem;
class Heizeinsatz;
class Projekt;

// Eine Feuerstaette aus der Datenbank (oder vom Benutzer erfasst), wie das
// Projekt sie verwendet: Hersteller- und Typtexte, Zulassungen, Abgasstutzen
// und je Betriebsfall (0 geschlossen, 1 Teillast, 2 offen) die Nennwerte.
// `BW` ist der Betriebsfall, mit dem das Projekt rechnet. Abschnitt "<WE>".
class Waermeerzeuger
{
    Q_DECLARE_TR_FUNCTIONS(Waermeerzeuger)
public:
    static constexpr int anzahlFaelle = 3;   // 0 geschlossen, 1 Teillast, 2 offen

    Waermeerzeuger();
    // Zahlen und Kennungen auf die Vorgaben; Texte bleiben bis auf TypSound und StutzenListe.
    void reset();

    QString schreiben() const;
    int lesen(const QStringList &zeilen);
    bool pruefen();

    // Verbrennungsluftvolumenstrom in m3/h des Betriebsfalls fall;
    // mitWeiteren: Verbrennungsluftverbund mit weiteren Feuerstaetten.
    double luftVolumenstrom(int fall, bool mitWeiteren, const Projekt *projekt = nullptr) const;

    // Texte
    QString typBezeichnung() const;
    QString typBezeichnungKurz() const;
    QString normTypText() const;
    QString verordnungenText() const;
    QString zulassungenKurz() const;
    QString tooltipHtml() const;

    // Platzhalter der Ausdrucke
    void ausdruckKurz(QString &text) const;
    void ausdruckLang(QString &text) const;
    void ausdruckAlsHeizeinsatz(QString &text) const;

    // Datensatz aus einem Knoten des Feuerstaettenbaums (Wertesatz oder
    // Knoten mit Wertesaetzen) der Feuerstaettendatenbank bauen.
    static Waermeerzeuger ladenAusDatenbank(const FstItem *item);
    // Alle Feuerstaetten der eigenen Datenbank mit Werten fuer den
    // geschlossenen, offenen oder Teillastbetrieb, je Knoten des Baums ein
    // Datensatz wie ladenAusDatenbank ihn baut; nach Hersteller und Typ.
    // Ueber die Verbindung verbindung (leer: die der Feuerstaettendatenbank)
    // und nur fuer die Hersteller mit diesen Ids (leer: alle). quelle "main":
    // nur die der Auslieferung; "eigene": nur die eigenen Geraete (an die
    // Verbindung angehaengt, FstDatenbank::eigeneGeraeteAnhaengen); leer:
    // was die Verbindung unter "Geraete" und "Werte" findet.
    static QList<Waermeerzeuger> alleAusDatenbank(const QString &verbindung = QString(),
                                                  const QVector<int> &hersteller = {},
                                                  const QString &quelle = QString());
    // Die Reihenfolge der Hersteller der Auslieferung in alleAusDatenbank mit
    // der Zahl ihrer Geraete (Id, Zahl; auch Hersteller, deren Geraete keinen
    // Wertesatz fuer alleAusDatenbank haben)
    // (ueber die Verbindung verbindung, leer: die der Feuerstaettendatenbank)
    static QVector<QPair<int, int>> herstellerFolge(const QString &verbindung = QString());

    // Heizeinsatz alter Projektdateien ("<WKOHE>") uebernehmen
    void uebernehmeHeizeinsatz(const Heizeinsatz &he);

    // BW und Brst kommen aus Dateien: ausserhalb 0..2 bzw. 0..16 gilt 0.
    int fall() const;
    int brennstoffIndex() const;
    // Der Betriebsfall, dessen Werte die Nennwaermeleistung des Geraets
    // tragen: im Teillastfall die Volllast (geschlossen), sonst der gerechnete.
    // Die Teillast ist die kleinste Waermeleistung desselben Geraets, nie
    // seine Nennwaermeleistung.
    int nennFall() const;
    // Die Abgaswerte eines Betriebsfalls als Tripel m_W - t_W - p_W, wie die
    // Erklaerung sie nennt ("15,27 g/s - 59 °C - PWO 80 Pa"; im Ueberdruck
    // der hoechste Ueberdruck P_WO)
    QString abgaswerteTripel(int fall) const;

    int Brst;
    double QN[anzahlFaelle];      // kW
    double QF[anzahlFaelle];      // kW
    double CO2[anzahlFaelle];     // %
    double Eta[anzahlFaelle];     // %
    double Mab[anzahlFaelle];     // g/s
    double Tab[anzahlFaelle];     // Grad C
    double Dp[anzahlFaelle];      // Pa
    double O2[anzahlFaelle];      // %
    double Dpu[anzahlFaelle];     // Pa, Ueberdruckbetrieb
    double Dpmax[anzahlFaelle];   // Pa
    double QHE[anzahlFaelle];     // kW, Anteil des Heizeinsatzes mit keramischer NHF
    double QW[anzahlFaelle];      // kW
    double QFR[anzahlFaelle];     // kW
    double VLuft[anzahlFaelle];   // m3/h
    double Beta[anzahlFaelle];    // Verbrennungsluft- zu Abgasmasse
    double Afr;                   // m2, Feuerraumoeffnung (offener Betrieb)
    double Breite;
    double Tiefe;
    double SchBreite;
    double SchHoehe;
    int OptKat;
    bool FlagR;
    bool FlagM;
    bool Flag15A;
    bool DinPlus;
    bool BImSchV;
    bool FlagCH;
    bool DinPlus1;
    bool BlaueEngel;
    bool EwgBW;
    bool FlagAachen;
    bool FlagDysseldorf;
    QString TypSound;             // nicht gespeichert
    QString DinRegNr;
    QString DINPlusgueltig;
    QString NormTypPr;
    bool CEZeichen;
    QString PruefJahr;
    QString PruefStelle;
    QString PruefStelleNr;
    QString PruefBericht;
    bool RaumLuftUnabhengig;
    QString DIBtZulNr;
    QString DIBtZulgueltig;
    double Hoehe;
    bool Mehrfachbeleg;
    bool Zentralheizung;
    bool Hand;                    // nicht gespeichert: vom Benutzer erfasst
    int StutzenForm;
    double StutzenAbm1;           // m
    double StutzenAbm2;           // m
    bool geschlossen;
    bool offen;
    bool teillast;
    bool wlo;
    bool zwlschkh;
    bool wlo2g;
    bool hypokauste;
    bool keinkz;
    bool ueberdruck;
    bool Mirva;
    bool MirvaAlt;                // nicht gespeichert
    int BW;
    QString fehlerText;
    QString Hersteller;
    QString Gruppe;
    QString Untergruppe;
    QString Variante;
    QString Typ;
    QString TypZusatz;
    QString Ausfuehrung;
    QString Bemerkung;
    // Schluessel der Datenbankzeilen (nicht gespeichert, 0 = keine)
    int HerstellerId;
    int GeraetId;
    int WerteId[anzahlFaelle];
    int BildId;
    QString ErfassDatum;
    double ZuGitter;
    double UlGitterVLB;
    double UlGitterAUL;
    double AbstandHK;
    double AbstandSTB;
    QString Baujahr;
    QString StutzenListe;
    double VLuftDH;
};

// Fester Brennstoff (Holz, Pellets, Koks, Kohle): Brennstoffindex 11 bis 16.
bool istFestbrennstoff(int brennstoffIndex);

// Eine Herstellerzeile der Herstellerliste mit den Merkmalen, nach denen die
// Feuerstaettensuche filtert.
class FstSuchFilter
{
public:
    FstSuchFilter();
    // "#" + gesetzte Merkmale je mit "+" + "#"; die Filter erwarten genau diese Reihenfolge.
    QString schluessel() const;

    QString Name;
    bool Mirva;
    bool Hand;
    int Id;
    bool direkt;
    bool wlo;
    bool zwlschkh;
    bool wlo2g;
    bool hypokauste;
    bool fbs;
    bool aktiv;
    bool match;
};

// Kurzer Schluessel einer Feuerstaette in der Feuerstaettenoptimierung.
class WEEintrag
{
public:
    WEEintrag();
    explicit WEEintrag(const Waermeerzeuger &we);

    // "Hersteller#Typ#Brst#QN#Hand#Mirva"
    QString toString() const;
    void fromString(const QString &text);

    bool operator<(const WEEintrag &b) const;
    bool operator==(const WEEintrag &b) const;

    QString Hersteller;
    QString Typ;
    int Brst;
    double QN;
    bool Hand;
    bool Mirva;
};

#endif // WAERMEERZEUGER_H
