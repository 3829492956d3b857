#ifndef PROTOKOLLSEITE_H
#define PROTOKOLLSEITE_H

#include <QList>
#include <QPair>
#include <QString>

class QAbstractButton;
class QComboBox;
class combospinWgt;
class QLabel;
class QTextEdit;
class QWidget;

// Gemeinsames der Protokollseiten und -dialoge: Kreuzgruppen fuer einen
// Zahlencode, Brennstoffliste, Bemerkungen, rotierte Beschriftung.
namespace ProtokollSeite {

// Ein Kreuz je Code: (Kreuz, Code) in der Reihenfolge der Gruppe
using Kreuze = QList<QPair<QAbstractButton *, int>>;

// Das Kreuz des Codes setzen, alle anderen loeschen (auch in Gruppen, die
// sich gegenseitig ausschliessen).
void kreuzZeigen(const Kreuze &kreuze, int code);

// Das letzte gesetzte Kreuz der Reihenfolge gibt den Code; ist keines
// gesetzt, bleibt der bisherige.
int kreuzCode(const Kreuze &kreuze, int bisher);

// Ein Kreuz setzen oder loeschen, auch wenn es sich mit anderen ausschliesst
void kreuzSetzen(QAbstractButton *kreuz, bool gesetzt);

// Die 17 Brennstoffe mit ihrem Index als Daten
void brennstoffeFuellen(QComboBox *box);
// Eintrag des Brennstoffindex (keiner, wenn es ihn nicht gibt); Index des
// Eintrags (0 ohne Eintrag)
void brennstoffZeigen(QComboBox *box, int index);
int brennstoffIndex(const QComboBox *box);

// Die Grenzen eines Zahlenfeldes aus der Zeile des Schluessels im Abschnitt
// "KonfErkl" der Wertebereiche, ohne ihr Urteil: die Angaben der Formulare
// sind freiwillig, ein geleertes Feld zeigt 0, ein Wert ausserhalb wird wie
// in jedem Feld ohne Zeile auf die Grenze gesetzt.
void grenzenSetzen(combospinWgt *feld, const char *schluessel);

// Bemerkungen als Klartext; mehr als eine Leerzeile wird zu einer.
QString bemerkungen(const QTextEdit *feld);

// Beschriftung mit einem Buchstaben je Zeile als um 90 Grad gedrehtes,
// fettes Bild
void senkrechteBeschriftung(QLabel *label, QWidget *seite);

} // namespace ProtokollSeite

#endif // PROTOKOLLSEITE_H
