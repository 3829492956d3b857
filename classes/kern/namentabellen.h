#ifndef NAMENTABELLEN_H
#define NAMENTABELLEN_H

#include <QString>

// Feste Namentabellen fuer die kleinen Zahlencodes, die die Datensaetze
// speichern. Sie werden einmal beim Programmstart angelegt und nie
// veraendert. Nicht aus statischen Initialisierern anderer Dateien benutzen
// (Reihenfolge der Initialisierung ist dort nicht festgelegt).

// Ausgaben der TR OL (Technische Regeln Ofen- und Luftheizungsbau);
// `TROLVersion` des Projekts ist ein Index hierin.
constexpr int anzahlTrolVersionen = 2;
extern const QString trolVersionNamen[anzahlTrolVersionen];

// Kanalwerkstoffe und ihre mittlere absolute Rauigkeit in m. Die Zeile ist
// der Rauigkeitsindex von Abschnitten und Baustoffen. Die Eingabeseiten der
// Abgasleitungen bieten nur die ersten anzahlRauhigkeiten - 1 Zeilen an.
constexpr int anzahlRauhigkeiten = 11;
constexpr int standardRauhigkeitIndex = 9;   // wenn sonst kein Index bekannt ist
extern const QString rauhigkeitBezeichnungen[anzahlRauhigkeiten];
extern const double rauhigkeitWerte[anzahlRauhigkeiten];

// Querschnittsformen (Formcode), mit leerem Text als Endmarke:
// 0 rund, 1 quadratisch, 2 rechteckig, 3 oval, 4 Ringspalt, 5 Dreieck, 6 Trapez
extern const QString formNamen[8];

// Brennstoffe (Brennstoffindex), mit leerem Text als Endmarke;
// 11 bis 16 sind die festen Brennstoffe.
extern const QString brennstoffNamen[18];

// Brennstoffe in der Reihenfolge der Schnellauswahl, je "Name#Index",
// mit leerem Text als Endmarke.
extern const QString brennstoffAuswahl[18];

// Anzahl der Eintraege einer Tabelle mit Endmarke (bis zum leeren Text).
int anzahlBisEndmarke(const QString *tabelle);
int anzahlFormen();        // 7
int anzahlBrennstoffe();   // 17

// Namen fuer Indizes, die aus Dateien kommen: ausserhalb der Tabelle leer.
QString trolVersionName(int index);
QString formName(int index);
QString brennstoffName(int index);

#endif // NAMENTABELLEN_H
