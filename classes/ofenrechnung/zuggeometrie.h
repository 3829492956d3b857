#ifndef ZUGGEOMETRIE_H
#define ZUGGEOMETRIE_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <array>

class DetailZug;
class QPainter;

// Geometrie der Zugkette des graphischen Verfahrens, ohne Oberflaeche:
// das Schraegbild (2-D) als Polygone und das Rohrnetz der 3-D-Ansicht als
// Ecken-, Normalen- und Indexfelder. Alles wird aus der Kette (die Zuege in
// Stroemungsrichtung, wie in Nachheizflaeche::detailZuege) neu berechnet.
//
// Versatz: ein Zug, dessen Vorgaenger in der Gegenrichtung laeuft und der
// eine Versatzrichtung (subRichtung 0..5) hat, beginnt mit einem kurzen
// Versatz in diese Richtung.

// true, wenn der Zug an Stelle i der Kette mit einem Versatz beginnt.
bool zugHatVersatz(const QList<DetailZug *> &kette, int i);

// ---------------------------------------------------------------------------
// 2-D: Schraegbild, 1 Einheit = 1 cm, y nach unten, Winkel im Uhrzeigersinn
// ---------------------------------------------------------------------------

// Ein Zeichenelement: der Balken eines Zuges mit Pfeilspitze in der Mitte
// oder der kurze Balken des Versatzes davor.
struct Zug2DElement
{
    const DetailZug *zug = nullptr;
    bool zweites = false;       // Versatz
    double laenge = 0.0;        // gezeichnete Laenge (mindestens 20)
    double anschluss = 0.0;     // Laenge bis zum Anschluss des naechsten Elements
    QPolygonF polygon;          // lokal, x entlang des Zuges, geschlossen
    QPointF position;           // Anfang in der Szene
    double rotation = 0.0;      // Grad, im Uhrzeigersinn
    double z = 0.0;             // Stapelwert
    QColor farbe;               // Fuellfarbe
    bool selektiert = false;

    QTransform transformation() const;
    QPolygonF szenenPolygon() const;
    QPointF endPunkt() const;
    // Umriss samt halber Strichbreite in der Szene
    QRectF szenenRechteck() const;
};

// Die Elemente der ganzen Kette in Kettenfolge, der Versatz vor seinem Zug.
QList<Zug2DElement> zuege2DElemente(const QList<DetailZug *> &kette);
// Vereinigung der Umrisse der Zugbalken (ohne Versatz); leer ohne Zuege.
QRectF zuege2DSzenenRechteck(const QList<Zug2DElement> &elemente);
// Zeichnet den Ausschnitt quelle seitentreu in ziel (links oben
// angeschlagen), die Elemente nach Stapelwert.
void zuege2DZeichnen(QPainter &painter, const QList<Zug2DElement> &elemente,
                     const QRectF &ziel, const QRectF &quelle);
// Weisses Bild der Kette, der Ausschnitt ist zuege2DSzenenRechteck.
QImage zuege2DBild(const QList<DetailZug *> &kette, const QSize &groesse = QSize(400, 250),
                   bool mitAuswahl = false);
// Schreibt zuege2DBild (400 x 250, ohne Auswahl) als PNG; false, wenn das
// nicht geht.
bool zuege2DBildSpeichern(const QList<DetailZug *> &kette, const QString &datei);

// ---------------------------------------------------------------------------
// 3-D: Meter, rechtshaendig, x rechts, y oben, z zum Betrachter
// ---------------------------------------------------------------------------

// Vier Ecken eines Rohrquerschnitts
using ZugQuerschnitt3D = std::array<QVector3D, 4>;

// Puffer eines Segments; die Felder liegen dicht und lassen sich so an
// die Grafikkarte geben. Indizes mit 32 Bit.
struct ZugNetz
{
    QVector<quint32> indizes;                // Dreiecke
    QVector<QVector3D> vertices;
    QVector<QVector3D> normalen;
    QVector<QVector2D> texturKoordinaten;
    QVector<QVector4D> farben;               // RGBA 0..1

    void leeren();
    // Normalen auf Laenge 1; Nullvektoren bleiben.
    void normalisieren();
};

// Eine Teilflaeche des Netzes: ein Bereich der Indizes mit einer Farbe.
struct ZugNetzFlaeche
{
    int ersterIndex = 0;
    int anzahlIndizes = 0;
    QColor farbe = Qt::white;
    int textur = -1;             // Buchstabenbild des Richtungswuerfels, -1: keines

    // Setzt die Farbe und die Farben aller Ecken der Teilflaeche.
    void setFarbe(const QColor &f, ZugNetz &netz);
};

// Baut ein Rohrstueck zwischen zwei Querschnitten in netz: je eine Flaeche
// ueber beiden Querschnitten und vier Seiten, nach aussen gerichtet. Die
// Texturkoordinaten waehlen das Feld min(position, 11) der zwoelfteiligen
// Nummerntextur. Haengt an netz an und liefert die neuen Teilflaechen.
QList<ZugNetzFlaeche> baueZugSegment(ZugNetz &netz, const ZugQuerschnitt3D &erster,
                                     const ZugQuerschnitt3D &zweiter, int richtung, int position);

// Quader mit den Kantenlaengen x, y, z um den Ursprung (Richtungswuerfel der
// 3-D-Ansicht): sechs Flaechen in der Folge vorne, hinten, links, rechts,
// oben, unten; textur nennt das Buchstabenbild "V", "H", "O", "U", "L", "R"
// (0 bis 5). Haengt an netz an.
QList<ZugNetzFlaeche> baueQuader(ZugNetz &netz, double x, double y, double z);

// Rohrstueck eines Zuges oder seines Versatzes: 0,2 m breit, so lang wie
// der Zug (mindestens 0,2 m; Versatz 0,25 m), an den Nachbarn auf Gehrung
// geschnitten.
class ZugSegment3D
{
public:
    explicit ZugSegment3D(const DetailZug *zug = nullptr, bool istSub = false);

    // Richtung und Drehung (Grad) des Segments; 6 und 0 ohne Zug.
    int code() const;
    double drehung() const;
    bool istSelektiert() const;

    // Baut das Netz neu (der Puffer wird vorher geleert). vorher und
    // nachher sind die Nachbarsegmente der Kette oder nullptr; position
    // ist der Platz des Zuges in der Kette.
    void aufbauen(const ZugSegment3D *vorher, const ZugSegment3D *nachher, int position);
    void setFarbe(const QColor &farbe);

    const DetailZug *zug;
    bool istSub;
    QList<ZugNetzFlaeche> glFlaechen;
    ZugNetz geometrie;
    QVector3D endPunkt;
    QVector3D startPunkt;
    QVector3D ecke2;                     // kleinste x, y, z der acht Ecken
    QVector3D ecke1;                     // groesste
    ZugQuerschnitt3D ersterQuerschnitt;  // wie an baueZugSegment gegeben
    ZugQuerschnitt3D zweiterQuerschnitt;
};

// Alle Segmente einer Kette, Mitte und Massstab der Ansicht und die Farben.
class Zuege3DNetz
{
public:
    // Legt die Segmente der Kette neu an und baut sie in Kettenfolge.
    void aufbauen(const QList<DetailZug *> &kette);
    // Baut die vorhandenen Segmente mit den aktuellen Werten ihrer Zuege
    // neu (die Kette selbst muss dieselbe sein).
    void neuAufbauen();
    // Mitte und Massstab aus den Ecken aller Segmente, dann die Farben.
    void anpassen();

    QVector<ZugSegment3D> segmente;
    QVector<int> positionen;   // Platz des Zuges je Segment
    QVector3D mitte;
    float massstab = 0.85f;   // 0,85 / Raumdiagonale des Rahmens
};

#endif // ZUGGEOMETRIE_H
