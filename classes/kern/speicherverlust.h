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
// der Datei; linear in der Laenge beider Texte.
QStringList speicherVerluste(const QString &dateiText, const QString &geschrieben);

// Ob der Text einer Datei einen Abschnitt hat, den das Lesen uebergeht und
// das Speichern nicht schreibt: einen, den das Programm nicht kennt, oben,
// im Kopf, in den Formulardaten oder in einem Abschnitt, der ihn nicht
// liest. Dann fragt das Speichern, bevor er wegfaellt (speicherVerluste
// nennt ihn "Unbekannter Abschnitt: ab Zeile N"). Linear in der Laenge.
bool unbekannteAbschnitte(const QString &dateiText);

#endif // SPEICHERVERLUST_H
