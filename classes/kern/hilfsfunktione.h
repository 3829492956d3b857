#ifndef HILFSFUNKTIONE_H
#define HILFSFUNKTIONE_H

#include <QList>
#include <QMap>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// --- Markierte Textbloecke ("<Tag>" ... "</Tag>") und Schluesseltabellen ---

QStringList getBereich(const QString &text, const QString &openTag, const QString &closeTag);

// Verzeichnis der Marken "<Name>" eines Textes, fuer viele Abschnitte aus
// demselben Text (ein Projekt hat gut hundert): jede Suche geht ueber die
// Marken statt ueber den ganzen Text und findet dasselbe wie indexOf bzw.
// lastIndexOf ohne Ruecksicht auf Gross-/Kleinschreibung. Der Text muss
// leben, solange das Verzeichnis gebraucht wird.
class MarkenVerzeichnis
{
public:
    explicit MarkenVerzeichnis(const QString &text);
    const QString &text() const { return *m_text; }
    int erste(const QString &marke) const;    // -1: nicht im Text
    int letzte(const QString &marke) const;
    // Die Namen aller Marken in der Reihenfolge des Texts ("VS0", "/VS0")
    QVector<QStringRef> namen() const;

private:
    struct Marke
    {
        int stelle;   // des "<"
        int laenge;   // des Namens bis zum naechsten ">"
    };
    bool passt(const Marke &m, const QStringRef &name) const;
    const QString *m_text;
    QVector<Marke> m_marken;
};

// Wie getBereich ueber den Text des Verzeichnisses.
QStringList getBereich(const MarkenVerzeichnis &verzeichnis, const QString &openTag, const QString &closeTag);
QStringList getBereiche(const QString &text, const QString &openTag, const QString &closeTag);
QMap<QString, QString> getBereichMap(const QString &text, const QString &openTag, const QString &closeTag);

// Klein geschrieben wie QString::toLower, fuer ASCII ohne Umweg: Marken und
// Kennungen sind fast immer ASCII, und eine beschaedigte Datei hat
// Zehntausende davon
QString markeKlein(const QStringRef &text);

// --- Zahlen, Querschnitte, Polynome ---

// Querschnittsformen: 0 rund, 1 quadratisch, 2 rechteckig, 3 oval, 4 Ringspalt
double interpoliere(double x, double x1, double y1, double x2, double y2);
double spaltweite(int formInnen, double aInnen, double bInnen,
                  int formAussen, double aAussen, double bAussen);
double hydraulischerDurchmesser(int form, double a, double b,
                                bool *ok = nullptr, double *flaeche = nullptr,
                                double *umfang = nullptr);
QString zahlText(double x, int p, int q);
QString zahlTextKomma(double x, int p, int q);
// Wie zahlTextKomma, ab 1000 in Tausendergruppen mit geschuetztem
// Leerzeichen ("1 234,5"), wie jeder Ausdruck seine Werte setzt: fuer
// Zahlen, die nicht durch den Satz des Ausdrucks gehen (Bilder)
QString zahlTextGegliedert(double x, int p, int q);

// Die Oberflaeche zeigt und liest Zahlen deutsch (Dezimalkomma, ohne
// Tausenderpunkte), gleich welche Sprache das System hat. Dateien bleiben
// davon unberuehrt: sie schreiben und lesen mit QString::number/toDouble
// (immer mit Punkt).
QLocale deutschesZahlformat();
// Setzt das deutsche Zahlformat als Vorgabe jedes Widgets (Drehfelder,
// Tabellen, Pruefer); vor dem ersten Widget aufrufen.
void zahlformatEinrichten();
// Zahl fuer die Anzeige in deutscher Schreibweise ('f' oder 'g' mit
// stellen wie QString::number); nie "inf" oder "nan"
QString zahlAnzeige(double x, char format = 'g', int stellen = 6);
QString querschnittTextHtml(int form, double a, double b);
QString querschnittText(int form, double a, double b);
int vergleicheGerundet(double a, double b, int n);

class Polynom
{
public:
    QList<double> koeffizienten;   // hoechste Potenz zuerst
    double xMin = 0.0;
    double xMax = 0.0;
    bool linearUnten = false;
    bool linearOben = false;

    double wert(double x) const;
    Polynom ableitung() const;
};

// --- Schichtaufbauten "Name:Dicke[mm]:Baustoffnummer[:Lambda];..." ---

QString aufbauText(const QString &aufbau, const QString &trenner);
QString aufbauTextHtml(const QString &aufbau, const QString &trenner);
QString AufbauAlt2Neu(const QString &aufbauAlt);

#endif // HILFSFUNKTIONE_H
