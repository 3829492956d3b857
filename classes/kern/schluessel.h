#ifndef SCHLUESSEL_H
#define SCHLUESSEL_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

#include "kern/wertmitflag.h"

// Lesen der Abschnitte der Projektdatei: eine Tabelle
// Schluessel -> Wert aus den Zeilen (Schluessel = Text vor dem ersten "=",
// ungetrimmt; Wert = Rest, getrimmt; die letzte Zeile eines Schluessels
// gilt). Ein fehlender Schluessel oder ein unlesbarer Wert ergibt 0, false
// oder den leeren Text - nicht den Vorgabewert des Konstruktors.
namespace Schluessel {

using Tabelle = QMap<QString, QString>;

Tabelle tabelle(const QStringList &zeilen);
QString text(const Tabelle &t, const QString &schluessel);
double zahl(const Tabelle &t, const QString &schluessel);     // C-Locale, "nan"/"inf" -> 0
int ganzzahl(const Tabelle &t, const QString &schluessel);    // dezimal, "2.0" -> 0
bool flag(const Tabelle &t, const QString &schluessel);       // ganze Zahl != 0 ("true" -> false)
WertMitFlag paar(const Tabelle &t, const QString &schluessel); // "Wert<Flag"

// Ein Tabellenindex aus der Datei: ausserhalb 0 .. anzahl-1 gilt ersatz.
int index(const Tabelle &t, const QString &schluessel, int anzahl, int ersatz);

double zahlAusText(const QString &text);
int ganzzahlAusText(const QString &text);

// Nur setzen, wenn die Zeile einen Wert traegt; sonst bleibt der bisherige.
void paarWennWert(const Tabelle &t, const QString &schluessel, WertMitFlag &feld);

// Dieselben Abfragen mit dem Schluessel als Literal ("Seite1"): ohne
// QString je Abfrage (ein Projekt fragt einige hundert Schluessel ab).
QString text(const Tabelle &t, const char *schluessel);
double zahl(const Tabelle &t, const char *schluessel);
int ganzzahl(const Tabelle &t, const char *schluessel);
bool flag(const Tabelle &t, const char *schluessel);
WertMitFlag paar(const Tabelle &t, const char *schluessel);
void paarWennWert(const Tabelle &t, const char *schluessel, WertMitFlag &feld);
bool enthaelt(const Tabelle &t, const char *schluessel);

// Variante: Zeilen ohne "=" (etwa Tags) zaehlen gar nicht, statt als
// Schluessel mit leerem Wert. Das macht einen Unterschied fuer contains()
// und size() der Tabelle.
Tabelle tabelleNurMitGleich(const QStringList &zeilen);
// Die Tabelle eines Texts, wie tabelle(text.split('\n')); ohne den Text erst
// in Zeilen zu zerlegen (ein Abschnitt kann Zehntausende haben)
Tabelle tabelleAusText(const QString &text);
// ... den Wert ungetrimmt (wie er dasteht)
Tabelle tabelleUngetrimmtAusText(const QString &text);

// Nur die Schluessel, die ein Datensatz liest: die genannten und jeder mit
// einem der Anfaenge ("Zeta" fuer "Zeta0", "Zeta1", ...). Eine Tabelle nur
// mit ihnen legt fuer die uebrigen Zeilen nichts an (ein Abschnitt einer
// beschaedigten Datei kann Zehntausende fremde Schluessel haben).
class Auswahl
{
public:
    Auswahl(std::initializer_list<const char *> namen, std::initializer_list<const char *> anfaenge = {});
    bool operator()(const QStringRef &schluessel) const;

private:
    struct Name
    {
        const char *text;
        int laenge;
    };
    QVector<Name> m_namen;
    QVector<Name> m_anfaenge;
    quint64 m_laengen = 0;   // je Laenge eines Namens ein Bit (ab 63 eines)
};
Tabelle tabelle(const QStringList &zeilen, const Auswahl &nur);
Tabelle tabelleAusText(const QString &text, const Auswahl &nur);
Tabelle tabelleUngetrimmtAusText(const QString &text, const Auswahl &nur);

// Katalogbloecke (bauart.ini, widerstand.ini): der Text in Zeilen geteilt,
// dann wie tabelleNurMitGleich.
Tabelle katalogTabelle(const QString &block);

} // namespace Schluessel

// Schreiben: Zahlen mit "." und 6 gueltigen Stellen; Texte auf einer Zeile
// (ein Zeilenumbruch im Wert wuerde den Abschnitt zerreissen).
namespace Schluessel {
QString zahlText(double x);
// "\r\n", "\n" und "\r" werden je einmal zu ersatz (meist ein Blank).
QString einzeilig(QString text, const QString &ersatz = QStringLiteral(" "));
// Variante: "\r" und "\n" jedes fuer sich zu " " (CRLF also zwei Blanks).
QString einzeiligJeZeichen(QString text);

// Eine Zeile "Schluessel=Wert\n"; Zahlen wie zahlText, Kennungen als 1/0.
// Texte werden unveraendert geschrieben (einzeilig ist Sache des Aufrufers).
// "s += wertZeile(...)" haengt die Zeile ohne Zwischentext an s an (ein
// Projekt schreibt einige tausend Zeilen); als QString ist sie die Zeile.
class WertZeile
{
public:
    WertZeile(const char *schluessel, const QString &text);
    WertZeile(const char *schluessel, double zahl);
    WertZeile(const char *schluessel, int zahl);
    void anhaengen(QString &s) const;
    operator QString() const;

private:
    const char *m_schluessel;
    QString m_text;
    char m_zahl[32];
    int m_zahlLaenge = -1;   // >= 0: der Wert steht in m_zahl
};

inline QString &operator+=(QString &s, const WertZeile &zeile)
{
    zeile.anhaengen(s);
    return s;
}

WertZeile wertZeile(const char *schluessel, const QString &wert);
WertZeile wertZeile(const char *schluessel, double wert);
WertZeile wertZeile(const char *schluessel, int wert);
WertZeile wertZeile(const char *schluessel, bool wert);
WertZeile wertZeile(const char *schluessel, const WertMitFlag &wert);
// Ein Zeichenkettenliteral gaebe sonst still die bool-Kennung.
WertZeile wertZeile(const char *schluessel, const char *wert) = delete;

// Die Zeichen von zahlText in puffer (mindestens 32 Zeichen), ohne
// Speicher anzulegen; Ergebnis: ihre Anzahl.
int zahlZeichen(double x, char *puffer);
}

// Texte, die eine Marke enthalten koennten ("</KonfErkl>", "<Umgebung>"):
// "<" und ">" als "&lt;" / "&gt;", ein "&" nur dann als "&amp;", wenn es
// sonst wie ein solcher Ersatz gelesen wuerde. textZeile schreibt dazu
// einzeilig.
namespace Schluessel {
QString maskiert(const QString &text);
QString demaskiert(const QString &text);
QString textZeile(const QString &text);
// Variante mit einzeiligJeZeichen ("\r" und "\n" je ein Blank)
QString textZeileJeZeichen(const QString &text);
}

#endif // SCHLUESSEL_H
