#ifndef QUERSCHNITTOPTIMIERUNG_H
#define QUERSCHNITTOPTIMIERUNG_H

#include <QString>
#include <QStringList>

#include <functional>

class Projekt;
class SchAbschnitt;

// Optimierung von Querschnitt und Hoehe des Schornsteins: ein Gitter aus
// Querschnittswerten d (lichte Weite 1 bzw. Durchmesser, m) und Hoehen h
// (m) wird durchgerechnet; je Querschnitt zaehlt das erste Band von Hoehen,
// in dem Druck- und Temperaturbedingung nach DIN EN 13384-1 erfuellt sind.
//
// Variiert wird beim Schornstein mit Einsatzrohr (Bauart 1) der erste
// Rohrabschnitt (Seite1) und die Laenge ueber dem Schacht, sonst der
// oberste Schornsteinabschnitt (Seite1, Hoehe = Laenge) mit seinem Anteil im
// Freien (Lage 0) bzw. der Hoehe ueber der Traufe (Lage 1). Gerechnet wird
// auf einer Kopie des Projekts (Rechenkopie): das Projekt des Benutzers
// bleibt unberuehrt, bis ein Punkt mit uebernehmen() eingetragen wird.
struct QHOptBereich
{
    double dmin = 0.0;
    double dmax = 0.0;
    double hmin = 0.0;
    double hmax = 0.0;
    double abm2 = 0.0;   // zweite Seite (gehalten) bei Formen mit zwei Seiten
};

struct QHOptErgebnis
{
    bool abgebrochen = false;
    // Rand des Bandes: "d;h#" je Punkt, unterer Rand von links nach rechts,
    // dann oberer Rand von rechts nach links (Polygon fuer das Diagramm)
    QString punkte;
    double minAbm = 0.0;          // kleinster erfuellter Querschnitt
    double hoeheBeiMinAbm = 0.0;
    double abmBeiMinHoehe = 0.0;
    double minHoehe = 0.0;        // kleinste erfuellte Hoehe
    double schrittD = 0.0;        // m
    double schrittH = 0.0;        // m
    int gitterpunkte = 0;         // durchlaufene Punkte
    int rechenlaeufe = 0;         // davon gerechnet
    int aufgegangen = 0;          // davon mit Ergebnis (Lauf und Abschnitt in Ordnung)
    // Geht kein Lauf auf, ist nichts erfuellt oder verfehlt: der Grund des
    // ersten Punkts, der nicht zu rechnen war (Klartext wie in den
    // Dokumenten), sonst leer
    QString grund;
    // Schliesst an jedem Punkt mit Ergebnis die Kennzeichnung ein System aus
    // (kein Punkt ist dann erfuellt), die Gruende je Abschnitt und System,
    // sonst leer
    QStringList ausgeschlossen;
};

namespace QHOptimierung {

// Fortschritt in Prozent der Gitterpunkte; Rueckgabe false haelt an.
using Fortschritt = std::function<bool(int prozent)>;

bool mitEinsatzrohr(const Projekt &p);
// Index des variierten Schornsteinabschnitts (0 beim Einsatzrohr)
int abschnittIndex(const Projekt &p);
// Querschnittsform des variierten Abschnitts (0 rund, 1 quadratisch, ...)
int form(const Projekt &p);
// Startwerte: Seite1 und Hoehe (bzw. Laenge ueber dem Schacht) des
// variierten Abschnitts; seine zweite Seite
double startAbm(const Projekt &p);
double startHoehe(const Projekt &p);
double startAbm2(const Projekt &p);

// Schrittweite eines Bereichs: von start an verdoppelt, bis hoechstens
// maxSchritte Schritte den Bereich teilen; *anzahl = Bereich / Schritt.
void schrittweite(double von, double bis, double start, int maxSchritte, double *schritt,
                  double *anzahl);

// Einen Gitterpunkt in p eintragen; ausgangsprojekt liefert die Werte vor
// der Optimierung (Laenge, Anteil im Freien, Hoehe ueber der Traufe).
void punktSetzen(Projekt &p, const Projekt &ausgang, double d, double h, double abm2);

// Anteile (frei, kalt, warm, Aufstellraum) des Abschnitts s fuer die neue
// Laenge h aus denen von alt (Laenge alt.Laenge): laenger waechst das Stueck
// im Freien; kuerzer wird erst das Stueck im Freien, dann der Aufstellraum,
// dann der beheizte, zuletzt der unbeheizte Anteil kleiner. Die Anteile
// passen immer in h, in m oder in % von h (Einheit von s).
void anteileAnpassen(SchAbschnitt &s, const SchAbschnitt &alt, double h);

// Besteht der variierte Abschnitt (bzw. das Einsatzrohr) seine eigene
// Pruefung? Ein Punkt, fuer den das nicht gilt, ist nicht erfuellt.
bool punktPruefen(Projekt &p);

// Sind die Bedingungen nach einem gelungenen Lauf erfuellt? Beide
// Druckbedingungen (im Ueberdruck P_ZOe - P_ZO und P_ZOe - P_B) und
// T_iob - T_g; die Bedingung bei der kleinsten Innenwandtemperatur zaehlt
// hier nicht. Dazu muss jedes System nach seiner Kennzeichnung taugen.
bool erfuellt(const Projekt &p);

// Einen Punkt in das Projekt eintragen (rechnen muss der Aufrufer).
void uebernehmen(Projekt &p, double d, double h, double abm2);

// Ein Lauf ueber das Gitter. Die Querschnitte verteilen sich auf
// arbeiter Threads (0: so viele, wie der Rechner Kerne hat), jeder mit
// eigener Kopie des Projekts; das Ergebnis haengt nicht von ihrer Zahl ab.
// fortschritt wird nur im aufrufenden Thread aufgerufen.
QHOptErgebnis rechnen(const Projekt &vorlage, const QHOptBereich &bereich,
                      const Fortschritt &fortschritt = Fortschritt(), int arbeiter = 0);

} // namespace QHOptimierung

#endif // QUERSCHNITTOPTIMIERUNG_H
