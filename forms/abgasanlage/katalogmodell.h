#ifndef KATALOGMODELL_H
#define KATALOGMODELL_H

#include <QList>
#include <QMap>
#include <QString>

class Bauart;
class QAbstractButton;
class QComboBox;
class QDialog;
class QIcon;
class QLabel;
class QObject;
class QPalette;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class Widerstand;

// Gemeinsames der Eingabeseiten der Abgasanlage: Auswahllisten aus den
// Katalogen (Bauarten, Einzelwiderstaende) mit Gruppenkoepfen und Bildern,
// und der eine Weg, auf dem die Seiten einen modalen Dialog laufen lassen.
namespace Katalogmodell {

// Bild eines Katalogeintrags aus dem Bilderordner (Einstellung RImagesDir);
// ein leerer Name gibt ein leeres Symbol.
QIcon bild(const QString &datei);

// Gruppenkopf: gesperrte Zeile, Text mittig, rot auf dem Mittellicht der Palette.
void kopfZeile(QStandardItem *item, const QPalette &palette);

// Eine Zeile je Eintrag in Katalogfolge; Index -1 wird Gruppenkopf.
// *zeile bekommt Index -> Zeile (Koepfe ausgenommen).
QStandardItemModel *bauarten(const QList<Bauart> &liste, QMap<int, int> *zeile, QObject *eltern,
                             const QPalette &palette);
QStandardItemModel *widerstaende(const QList<Widerstand> &liste, QMap<int, int> *zeile,
                                 QObject *eltern, const QPalette &palette);

// Die aufgeklappte Liste so breit wie ihr laengster Eintrag (mit Bild und
// Rollbalken), nicht nur wie das Feld, und ohne "..." in langen Eintraegen.
// Nach jedem Setzen des Modells aufrufen.
void listeUngekuerzt(QComboBox *box);

// Den gespeicherten Wert zeigen. Steht er in der Liste (zeile gueltig und
// waehlbar), wird diese Zeile gewaehlt. Sonst haengt eine gesperrte
// Zusatzzeile "name – vermerk" am Ende und ist gewaehlt (ohne Signale), nie
// die erste Zeile der Liste: so sieht der Anwender, was die Rechnung nimmt,
// und nichts aendert sich, bis er selbst waehlt. Die Zusatzzeile einer
// frueheren Anzeige faellt vorher weg. true, wenn die Liste den Wert hat.
bool gespeichertZeigen(QComboBox *box, int zeile, const QString &name, const QString &vermerk);

// Maus und Tastatur melden auch die Wahl der Zeile, die die Liste schon
// zeigt (activated). Haelt diese Zeile den gespeicherten Wert
// (gespeicherteZeile: die Zeile, die die Seite fuer ihn zeigt, -1 wenn
// keine ihn haelt), bestaetigt die Wahl nur: der Handler aendert nichts,
// weder den Wert noch was aus ihm folgt.
inline bool nurBestaetigt(int zeile, int gespeicherteZeile)
{
    return zeile >= 0 && zeile == gespeicherteZeile;
}

// Ein gespeicherter Beiwert (Zeta) ist der eines Eintrags, wenn beide gleich
// in der Projektdatei stuenden (sechs gueltige Stellen).
bool gleicherWert(double gespeichert, double eintrag);

// Nimmt die Zusatzzeile einer frueheren Anzeige weg (ohne Signale)
void zusatzEntfernen(QComboBox *box);
// true, wenn box eine solche Zusatzzeile hat (sie ist die letzte)
bool hatZusatz(const QComboBox *box);

// Dasselbe fuer eine Gruppe von Radioknoepfen: knopf wird gesetzt; ohne
// knopf ist keiner gesetzt und hinweis nennt "name – vermerk".
void gespeichertZeigen(const QList<QAbstractButton *> &gruppe, QAbstractButton *knopf, QLabel *hinweis,
                       const QString &name, const QString &vermerk);

// Text der Zusatzzeile bzw. des Hinweises
QString fremderWert(const QString &name, const QString &vermerk);

// Name eines gespeicherten Katalogindex: seine Bezeichnung, oder "Nr. n (nicht
// im Katalog)", wenn der Katalog ihn nicht kennt
QString bauartName(int index);
QString widerstandName(int index);

// gespeichertZeigen fuer die festen Listen der Seiten: Querschnittsform
// (Formcode als Zeile) und Kanalwerkstoff (Rauigkeitsindex als Zeile)
bool formZeigen(QComboBox *box, int form, const QString &vermerk);
bool rauhigkeitZeigen(QComboBox *box, int rauhigkeit, const QString &vermerk);

} // namespace Katalogmodell

// Modale Dialoge der Seiten (Schichtaufbau, Systemauswahl) laufen ueber
// diesen Zeiger; Tests setzen ihn auf eine Funktion, die nicht blockiert.
namespace SeitenDialog {
extern int (*ausfuehren)(QDialog *dialog);

// Schichtaufbau im einen Schichtaufbau-Dialog des Programms bearbeiten
// (verwendung: 0 Verbindungsstueck, 1 Schornstein, 2 Kopfdaemmung,
// 8 Daemmung Einsatzrohr). true nach OK; *schichten ist dann der neue
// Aufbau, sonst bleibt er unveraendert.
bool schichtenBearbeiten(int verwendung, QString *schichten);

// Ja/Nein-Frage vor einem Schritt, der Eingaben verwirft; true bei Ja.
extern bool (*frage)(QWidget *eltern, const QString &titel, const QString &text);
}

#endif // KATALOGMODELL_H
