#ifndef NACHHEIZFLAECHE_H
#define NACHHEIZFLAECHE_H

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QList>
#include <QRectF>
#include <QString>

#include "datensaetze/widerstand.h"

class BaseZug;
class SimpleZug;
class DetailZug;
class ZugListe;
class WKOFRDaten;
class WKOQKDaten;
class GKOFRDaten;
class Projekt;

// Die Nachheizflaeche (Zuege) eines handwerklich gesetzten Ofens: welches
// der vier Bemessungsverfahren gilt, die Zuglisten der beiden ausfuehrlichen
// Verfahren, die Eingaben des vereinfachten und des Diagrammverfahrens und
// die Ergebnisse des Zuglaufs. Zugleich das Tabellenmodell der Zugtabellen
// (flach: jeder Index hat den ungueltigen Elternindex).
//
// Die Nachheizflaeche besitzt die Zuege beider Listen; jeder Zug zeigt auf
// sie zurueck (besitzer). Eine Zuweisung kopiert die Zuege tief.
//
// Die 2-D-Zeichnung (QGraphicsScene mit den Zeichenelementen der Zuege) und
// die 3-D-Ansicht gehoeren zur Oberflaeche und sind hier nicht enthalten;
// die Signale dafuer gibt es schon, damit die Seiten sich verbinden koennen.
// Polygone und Netze der Zugkette liefert zuggeometrie.h.
class Nachheizflaeche : public QAbstractItemModel
{
    Q_OBJECT

public:
    // ArtDerBerechnung
    enum { Tabellarisch = 0, Graphisch = 1, Vereinfacht = 2, Diagramm = 3 };
    // Spalten der Zugtabelle; ohne die beiden Wandspalten in Projekten nach DIN EN 15544
    enum { SpalteRichtung = 0, SpalteLaenge, SpalteForm, SpalteAbm1, SpalteAbm2,
           SpalteUmlenkung, SpalteHoehe, SpalteKachelwand, SpalteRueckwand };
    // Mehr Zuege je Liste liest keine Datei und keine Umsetzung ein.
    static constexpr int maxZuege = 1000;

    // Ohne Elternobjekt: gehoert dem Projekt.
    Nachheizflaeche();
    ~Nachheizflaeche() override;
    // Tiefe Kopie aller gespeicherten Eingaben samt Zuegen (die Zuege der
    // Kopie zeigen auf die Kopie); Ergebnisse, Meldungen und Auswahl bleiben.
    Nachheizflaeche &operator=(const Nachheizflaeche &andere);

    void vorgabenSetzen();
    // Wie neu angelegt: Vorgaben, keine Zuege, keine Ergebnisse
    void zuruecksetzen();

    // Projektdatei: Rumpf von "<Nachheizflaeche>"; lesen nimmt den ersten
    // ganzen Block mit seinen Marken (Text darum herum stoert nicht).
    QString schreiben() const;
    void lesen(const QString &text);

    // Umsetzung alter Projektdateien (bis 4.10); jede beginnt mit zuruecksetzen.
    void uebernehmeSchnellAlt(const WKOFRDaten &wkoFR);
    void uebernehmeAltEinfach(const WKOQKDaten &wkoQK);
    void uebernehmeDetailZuege(const ZugListe &zugListe);
    void uebernehmeAltGrundofen(const GKOFRDaten &gkoFR);

    // --- Abfragen ---
    QList<BaseZug *> zuege() const;             // Zuege des aktuellen Verfahrens
    double gesamtLaenge() const;                // m
    double zugquerschnitt() const;              // cm², vereinfachtes Verfahren
    double abm1LetzterZug() const;              // m, Abgasstutzen des Ofens
    double abm2LetzterZug() const;              // m
    int formLetzterZug() const;
    QString getAufbauKachelwand() const { return AufbauKachelwand; }
    QString getAufbauRueckwand() const { return AufbauRueckwand; }
    DetailZug *detailZug(int i) const;
    int indexOf(DetailZug *zug) const;
    DetailZug *naechsterZug(DetailZug *zug) const;
    DetailZug *vorherigerZug(DetailZug *zug) const;
    DetailZug *aktuellerDetailZug() const;
    double wirksameHoeheBerechnen(BaseZug *zug);   // m
    double umlenkungenBerechnen(BaseZug *zug);     // Grad

    // --- Pruefungen ---
    // Vollstaendigkeit der Zuege; true: etwas fehlt, meldungen sagt was.
    // projekt: das des Laufs (nullptr: das des Prozesses)
    bool pruefen(const Projekt *projekt = nullptr);
    // Die Fehler der Zuege des aktuellen Verfahrens als Klartext fuer die
    // Seite, je Zeile "Zug n: ..." (leer, wenn alle Zuege in Ordnung sind)
    QStringList zugFehler();
    // Der Hinweis einer Zelle der Zugtabelle, deren Zahl fehlt oder ausserhalb
    // ihres Bereichs liegt (Feld, Wert, Bereich); leer, wenn sie passt
    QString zellenFehler(const QModelIndex &index) const;
    // Darf das Verfahren art (-1: das eingestellte) fuer die Feuerstaette
    // des Projekts verwendet werden? false: meldungen sagt warum.
    bool anwendbarkeitPruefen(int art = -1, const Projekt *projekt = nullptr);
    // Bauart 0 leicht, 1 mittelschwer, 2 schwer aus den Kachelwaenden
    int bauartErmitteln();
    // Abstandsklasse 0..7 aus den Luftschichten der Kachelwaende
    int abstandZurVerkleidungErmitteln();
    QString abstandText() const;                // von AbstandZurVerkleidung
    QString anteilText() const;                 // von AnteilWabOberflaeche

    // --- Ausdrucke ---
    // Ersetzt "%NHFKurz%" durch die Anforderungen an die Zuege.
    void anforderungenText(QString &text);
    void berichtAnforderungen(QString &text);
    // Abschnitt des Bemessungsverfahrens im Feuerstaettenausdruck; beim
    // graphischen Verfahren auch das Bild "zuege2d.png" im Ausgabeordner.
    void nachheizflaecheBericht(QString &text);

    // --- Bearbeiten (Zugseiten) ---
    void setArtDerBerechnung(int art);
    void aktualisieren();
    void addSimpleZug(bool anhaengen);
    // position 0 anhaengen, > 0 hinter, < 0 vor dem aktuellen Zug
    void addDetailZug(int richtung, int subRichtung, int position);
    void letztenZugLoeschen();
    void aktuellenZugLoeschen();
    void alleZuegeLoeschen();
    void setStAbm1(double x);
    void setStAbm2(double x);
    void zugAuswaehlen(DetailZug *zug);
    void grenzenAktualisieren();

    // --- Tabellenmodell ---
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // --- gespeicherte Eingaben ---
    int ArtDerBerechnung;
    int Zugsystem;                   // Diagrammverfahren: 0 Zugsystem 1, 1 Zugsystem 2
    bool DaemmungLuftheizkammer;     // Diagrammverfahren: >= 40 mm zur Luftheizkammer
    double StAbm1;                   // cm, Vorgabe neuer Tabellenzuege
    double StAbm2;                   // cm
    double StProzentKachel;          // %
    double StProzentRueck;           // %
    QString AufbauRueckwand;         // Schichtaufbau der Tabellenzuege
    QString AufbauKachelwand;
    int AnteilWabOberflaeche;        // vereinfacht: 0 > 50 %, 1 30..50 %, 2 < 30 %
    int AbstandZurVerkleidung;       // vereinfacht: Abstandsklasse 0..7
    bool KonstanterZugQuer;          // vereinfacht: gleichbleibender Querschnitt
    double GesamtLaenge;             // m, vereinfacht: eingegebene Zuglaenge
    double Aztat;                    // cm², vereinfacht: gleichbleibender Querschnitt
    double Azanfang;                 // cm², abnehmend: erster Zug
    double Azende;                   // cm², abnehmend: letzter Zug
    int Bauart;                      // vereinfacht: 0 leicht, 1 mittelschwer, 2 schwer
    int Anzahl90Knick;               // rechtwinklige Umlenkungen
    int Anzahl90Umlenkung;           // runde 90°-Umlenkungen
    int Anzahl180Wende;              // eckige 180°-Wenden
    int AnzahlTStueck;               // T-Stuecke, Zugteilungen oder Prallplatten
    EinzelWiderstaende einzelWiderstaende;   // sonstige Widerstaende
    QString IndustriellGefertigteHGZBezeichnung;
    QList<SimpleZug *> simpleZuege;  // Verfahren 0, in Stroemungsrichtung; besessen
    QList<DetailZug *> detailZuege;  // Verfahren 1, in Stroemungsrichtung; besessen

    // --- nicht gespeichert ---
    QString meldungen;               // der letzten Pruefung oder des letzten Zuglaufs
    QItemSelectionModel *auswahl;    // Auswahl der Zugtabelle, besessen

    // Ergebnisse, nur vom Zuglauf geschrieben
    double tEin;                     // °C am Zugeintritt
    double tAus;                     // °C am Zugaustritt
    // vereinfacht: Austrittstemperatur des ausfuehrlichen Verfahrens fuer
    // dieselbe Zuglaenge und denselben Querschnitt (°C); NaN ohne Vergleich
    double tAusAusfuehrlich;
    double faktor;                   // cm²/m
    double lzMin;                    // m
    double lzMax;                    // m; auch die Zuglaenge des Diagrammverfahrens
    double azMin;                    // cm²
    double azMax;                    // cm²
    double azAnfangMax;              // cm²
    double azEndeMin;                // cm²
    double dpZuege;                  // Pa
    double qGesamt;                  // W
    double qKachelwand;              // W, Flaechen der Art 1
    double qUebrige;                 // W
    double bypass;                   // cm²
    double querschnittProMassenstrom;   // cm² je g/s
    double druckverlust90Knick;      // Pa
    double druckverlust90Umlenkung;  // Pa
    double druckverlust180Wende;     // Pa
    double druckverlustTStueck;      // Pa
    double druckverlustReibung;      // Pa
    double druckverlustEinzelwiderstaende;   // Pa
    bool berechnungOk;               // letzter Lauf ohne Meldung
    // Hinweise des letzten Zuglaufs, die das Ergebnis nicht verwerfen, aber
    // neben ihm stehen muessen (Diagramm ausserhalb seines Bereichs,
    // Austrittstemperatur des vereinfachten Verfahrens); Klartext
    QString hinweise;
    bool berechnet;                  // letzter Lauf ist durchgelaufen

signals:
    void dreiDAuswahlChanged();
    void dreiDChanged();
    void sceneRectChanged(QRectF rect);
    void gesamtLaengeChanged();

public slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    Nachheizflaeche(const Nachheizflaeche &) = delete;

    BaseZug *zugInZeile(int row) const;
    bool istWaagerecht(int row) const;
    bool zelleEditierbar(int row, int column) const;
    void zuegeLoeschen();
    // Ergebnisse und Meldungen wie bei einer neuen Nachheizflaeche
    void ergebnisseLoeschen();
    void zeileAuswaehlen(int row);
};

// Ergebnisbloecke der Zuege fuer den Feuerstaettenausdruck: je Zug des
// eingestellten Verfahrens eine Kopie des Blocks "%Zug%" (DIN EN 15544:
// "%Zug15544%"), dahinter je Flaeche "%Flaeche%" und je Schicht
// "%Schicht%". Leer beim vereinfachten und beim Diagrammverfahren.
QString nachheizflaecheBerichtZuege(Nachheizflaeche &nachheizflaeche, const QString &vorlage);

#endif // NACHHEIZFLAECHE_H
