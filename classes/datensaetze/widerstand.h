#ifndef WIDERSTAND_H
#define WIDERSTAND_H

#include <QList>
#include <QMap>
#include <QString>

// Ein Einzelwiderstand (Bogen, T-Stueck, Einfuehrung, Muendung, Klappe ...)
// mit seinem Widerstandsbeiwert zeta. Im Projekt stehen nur Index,
// Bezeichnung und Wert; Bilder und Verwendungsorte kennt nur der Katalog.
class Widerstand
{
public:
    Widerstand();
    // Aus dem Text zwischen "<Widerstand>" und "</Widerstand>" des Katalogs.
    explicit Widerstand(const QString &katalogBlock);

    int Index;               // Katalognummer; 1000 eigener Widerstand, -1 Gruppenkopf, -2 leer
    QString Bezeichnung;
    QString Pixmap;          // Bilddatei im Bilderordner
    QString ToolTipBild;     // Bilddatei fuer den Tooltip (Gruppenkopf)
    double Wert;             // zeta, dimensionslos
    bool fuerVST;            // Verbindungsstueck
    bool fuerSCH;            // Schornsteinabschnitt
    bool fuerSCHEinfuehrung; // Einfuehrung des Verbindungsstuecks in den Schornstein
    bool fuerSCHMuendung;    // Schornsteinmuendung
    bool fuerZLL;            // Zuluftleitung
    bool fuerHGR;            // Heizgasrohr des Warmluftofens
    bool Open;               // Gruppe aufgeklappt zeigen
    bool fuerLASMuendung;    // Muendung eines Luft-Abgas-Systems

    // Eintrag im Projekt: "Index#Bezeichnung#Wert"
    QString schreiben() const;
    void lesen(const QString &text);

    // Gleich sind Eintraege mit gleichem Index; eigene Widerstaende (1000)
    // nur bei gleichem Namen und genau gleichem Wert.
    bool operator!=(const Widerstand &w) const;
    bool operator==(const Widerstand &w) const { return !(*this != w); }
};

// Die Einzelwiderstaende eines Abschnitts, in der Reihenfolge der Eingabe.
class EinzelWiderstaende
{
public:
    // Mehr Eintraege liest "ZetaAnzahl" aus einer Datei nicht ein.
    static constexpr int maxAnzahl = 1000;

    // "ZetaAnzahl=%1\n" und je Eintrag "Zeta%1=%2\n"
    QString schreiben() const;
    void lesen(const QMap<QString, QString> &werte);

    // Wie viele Zeilen "Zeta0", "Zeta1", ... eine Anzahl der Datei nimmt
    // (die ersten in der Folge ihrer Nummern): eine ganze Zahl von 0 bis
    // maxAnzahl; -1 fuer eine, die fehlt oder ausserhalb liegt (dann gelten
    // alle Zeilen, bis maxAnzahl)
    static int geltendeAnzahl(const QString &text);
    // Die Nummer eines Eintrags ("Zeta12": 12), -1 fuer jeden anderen
    // Schluessel (auch "Zeta01", "ZetaAnzahl")
    static int nummer(const QStringRef &schluessel);

    // Berichtstext "Name (zeta); Name (zeta)"
    QString text() const;
    double summeZeta() const;

    // Entfernt die Eintraege an den Positionen in der gegebenen Reihenfolge;
    // wer mehrere entfernt, gibt die hoechste Position zuerst an.
    void entferne(const QList<int> &positionen);
    void entferneZeilen(const QList<int> &positionen) { entferne(positionen); }

    bool operator!=(const EinzelWiderstaende &e) const;
    bool operator==(const EinzelWiderstaende &e) const { return !(*this != e); }

    // Listenzugriff; at() gibt ausserhalb der Liste einen leeren Eintrag (Index -2).
    int count() const { return liste.count(); }
    int size() const { return liste.size(); }
    bool isEmpty() const { return liste.isEmpty(); }
    Widerstand at(int i) const;
    Widerstand operator[](int i) const { return at(i); }
    Widerstand &operator[](int i) { return liste[i]; }
    void append(const Widerstand &w) { liste.append(w); }
    void removeAt(int i) { if (i >= 0 && i < liste.size()) liste.removeAt(i); }
    void clear() { liste.clear(); }
    const QList<Widerstand> &eintraege() const { return liste; }
    QList<Widerstand>::const_iterator begin() const { return liste.cbegin(); }
    QList<Widerstand>::const_iterator end() const { return liste.cend(); }

private:
    QList<Widerstand> liste;
};

// Der Katalog der Einzelwiderstaende aus "widerstand.ini". Einer je Prozess.
class WiderstandKatalog
{
public:
    // Der eine Katalog des Programms; beim ersten Aufruf angelegt und geladen.
    static WiderstandKatalog *instanz();

    // Leerer Katalog fuer RIniDir + "/widerstand.ini".
    WiderstandKatalog();
    // Leerer Katalog fuer eine beliebige Datei (Tests, andere Kataloge).
    explicit WiderstandKatalog(const QString &pfad);

    // Haengt die Eintraege der Datei an. Fehlt die Datei, wird das als
    // Startfehler gemeldet und false geliefert; die Liste bleibt dann wie sie war.
    bool laden();

    // Eintraege (mit Gruppenkoepfen) fuer einen Ort, in Katalogreihenfolge:
    // 0 VST, 1 SCH, 2 Einfuehrung, 3 Schornsteinmuendung, 4 ZLL, 5 HGR,
    // 7 LAS-Muendung. 6 und alle anderen Werte: leere Liste.
    QList<Widerstand> liste(int ort) const;

    // Erster Eintrag mit diesem Index, sonst ein leerer Eintrag (Index -2).
    Widerstand widerstand(int index) const;

    // Hosenstueck (Eintrag 541) fuer Winkelindex 0..4 = 10, 30, 45, 60, 90 Grad.
    Widerstand hosenstueck(int winkelIndex) const;

    const QList<Widerstand> &eintraege() const { return katalog; }
    QString pfad() const { return dateiPfad; }

private:
    QList<Widerstand> katalog;
    QString dateiPfad;
};

// Kurztext fuer die baurechtlichen Formulare: gleiche Namen gezaehlt
// ("2 x 90° 3-Segmentbogen"), nach Namen sortiert, mit "; " verbunden.
QString widerstandsListeText(const QList<Widerstand> &liste);
QString widerstandsListeText(const EinzelWiderstaende &liste);

#endif // WIDERSTAND_H
