#ifndef KENNLINIEN_H
#define KENNLINIEN_H

#include <QPoint>
#include <QRect>
#include <QVector>

#include <limits>
#include <QString>

class QPainter;
class RSAuslegung;
class Nebenluftvorrichtung;

// Zeichnen der Kennlinien-Diagramme auf einem beliebigen QPainter (Widget,
// QImage, QPixmap). Groessen kommen vom Geraet des Painters und von den
// Schriftmassen von Mustertexten; Pixelpositionen werden zur Null hin
// abgeschnitten. Die Widgets (KennlOpt, KennlRS, KennlNLV, KennlAbw) rufen
// nur diese Funktionen.

// --- Optimierung Querschnitt/Hoehe: Band der erfuellten Punkte ---
struct KennlOptDaten
{
    QString xTitel = QStringLiteral("Lichte Weite Schornstein (m)");
    QString yTitel = QStringLiteral("Schornsteinhöhe (m)");
    QString punkte;   // "d;h#d;h#..." Ecken des Bandes
    double hmin = 3.0, hmax = 10.0;   // m
    double dmin = 0.12, dmax = 0.3;   // m
    // Die Anlage, wie sie im Projekt steht (Kreis); NaN: nicht zeigen
    double aktuellD = std::numeric_limits<double>::quiet_NaN();
    double aktuellH = std::numeric_limits<double>::quiet_NaN();
};

struct KennlOptGeometrie
{
    QRect diagramm;          // Flaeche zwischen den Gitterlinien der Bereichsgrenzen
    double xFaktor = 1.0;    // Pixel je m Querschnitt, 0 bei dmax <= dmin
    double yFaktor = 1.0;    // Pixel je m Hoehe, 0 bei hmax <= hmin
    // beschriftete Zwischenwerte der Achsen (ausser den Bereichsgrenzen)
    QVector<double> teilungD;
    QVector<double> teilungH;
    QPoint aktuell{-1, -1};  // Mitte des Kreises der Anlage; (-1, -1): nicht gezeichnet
};

// Schritt der Achsenteilung aus einer festen Liste (1-2-2,5-5 je Dekade):
// der kleinste, mit dem der Bereich in hoechstens fuenf Teile zerfaellt;
// 0 bei leerem oder nicht endlichem Bereich.
double kennlOptSchritt(double von, double bis);

KennlOptGeometrie zeichneKennlOpt(QPainter &p, const KennlOptDaten &d);
// Zeigerposition in Werte (d, h); false ausserhalb des Diagramms
bool kennlOptWerte(const KennlOptDaten &d, const KennlOptGeometrie &g, int px, int py, double *abm,
                   double *hoehe);

// --- Rauchsauger: Anlagen- und Saugerkennlinien ---
void zeichneKennlRS(QPainter &p, const RSAuslegung &rs,
                    const QString &xTitel = QStringLiteral("Abgasmenge (m³/h)"),
                    const QString &yTitel = QStringLiteral("Druck (Pa)"));
// Skalen (fuenf Schritte) aus einer festen Liste
void kennlRSDruckSkala(double q, double *schritt, double *ende);
void kennlRSMengenSkala(double s, double *schritt, double *ende);

// --- Nebenluftvorrichtung: Kennlinie einer Gruppe ---
// Die Gruppen 1 bis 6 (Index 0 bis 5) nach DIN 4795 kommen aus der
// Abgasberechnung (Nebenluftvorrichtung::massenstrom).
// Eine Gruppe ausserhalb 0..5 zeichnet keine Kennlinie.
void zeichneKennlNLV(QPainter &p, int gruppe, const Nebenluftvorrichtung &nlv);

// --- Temperaturverlauf durch eine Anbauwand ---
struct KennlAbwDaten
{
    QString punkte;   // "x;y;Beschriftung#..."
    QString xTitel = QStringLiteral("Abstand von Innenfläche (mm)");
    QString yTitel = QStringLiteral("Temperatur (°C)");
    double minY = 20.0, maxY = 300.0;
    double minX = 0.0, maxX = 500.0;
    double xLevel = 0.0, yLevel = 0.0;
    bool xLevelAn = false, yLevelAn = false;
};

// Teilung der y-Achse: Schritt und Zahl der Schritte fuer den Bereich d > 0
void kennlAbwTeilung(double d, double *schritt, int *n);
// false, wenn ein Bereich leer oder nicht endlich ist; vertauschte Grenzen
// werden in d getauscht.
bool zeichneKennlAbw(QPainter &p, KennlAbwDaten &d, double *xFaktor = nullptr, double *yFaktor = nullptr);

#endif // KENNLINIEN_H
