#ifndef SPEICHERVERLUST_H
#define SPEICHERVERLUST_H

#include <QString>
#include <QStringList>

// Was eine Projektdatei verloere oder anders haette, wenn statt ihres Texts
// (dateiText, wie er auf dem Datentraeger steht, auch beschaedigt)
// geschrieben wuerde: je Datensatz eine Zeile in den Worten der Seiten,
// "Projektkenndaten: Bezeichnung, Bauherr, Datum", "Schornstein:
// 2. Abschnitt", "Nebenluftvorrichtung". Verglichen wird Abschnitt fuer
// Abschnitt und Schluessel fuer Schluessel, wie der Text es zeigt: ein Kopf
// ohne Schlussmarke reicht bis zum naechsten Abschnitt. Werte, die jede
// Rechnung neu bestimmt, Felder, die in der Datei leer waren, und die
// Fassung des Programms zaehlen nicht. Endet die Datei mitten in einem
// Abschnitt, kommen die Datensaetze dazu, die das Speichern erst danach
// schreibt ("Nachheizfläche: fehlt, die Datei endet vorher"). In der Folge
// der Datei; linear in der Laenge beider Texte. ganzWeg (wenn gegeben)
// bekommt die Datensaetze, die gespeichert ganz fehlten ("Grundofen",
// "Nebenluftvorrichtung"; nicht "Schornstein: 2. Abschnitt").
QStringList speicherVerluste(const QString &dateiText, const QString &geschrieben, QStringList *ganzWeg = nullptr);

// Der Datensatz eines obersten Abschnitts, wie ihn Seiten und Fehlerliste
// nennen ("Luftverbund": "Verbrennungsluftversorgung"); leer bei einem, den
// das Programm nicht kennt
QString datensatzName(const QString &abschnitt);

#endif // SPEICHERVERLUST_H
