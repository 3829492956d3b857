#ifndef RUECKFRAGE_H
#define RUECKFRAGE_H

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// Rueckfragen der Oberflaeche an den Benutzer: Fragen mit eigenen Knoepfen,
// Ja/Nein, Dateiwahl zum Speichern und Oeffnen, Auswahlmenue. Jede geht
// ueber einen austauschbaren Beantworter; ohne ihn erscheint das modale
// Fenster. Tests setzen einen Beantworter, damit nichts blockiert.
namespace Rueckfrage {

struct Knopf
{
    QString text;
    QString symbol;                       // Ressourcenname, 48 x 48
    QMessageBox::ButtonRole rolle = QMessageBox::AcceptRole;
};

struct Frage
{
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::Question;
    QVector<Knopf> knoepfe;
    int standard = -1;                    // Index des Standardknopfs
};

// Index des gewaehlten Knopfs; -1, wenn das Fenster ohne Wahl schloss.
int stelle(QWidget *eltern, const Frage &frage);

// Ja/Nein-Frage; true fuer Ja.
bool jaNein(QWidget *eltern, const QString &titel, const QString &text, bool standardJa,
            QMessageBox::Icon symbol = QMessageBox::Question);

// Dateiname zum Speichern bzw. Oeffnen; leer, wenn abgebrochen.
QString speicherName(QWidget *eltern, const QString &titel, const QString &vorschlag,
                     const QString &filter);
QString oeffnenName(QWidget *eltern, const QString &titel, const QString &ordner,
                    const QString &filter);
// Ordnerwahl (nur Ordner); leer, wenn abgebrochen.
QString ordnerName(QWidget *eltern, const QString &titel, const QString &ordner);

// Auswahlmenue an der Mausposition: Eintraege mit Wert; ein Eintrag mit
// Wert 0 ist eine gesperrte Ueberschrift, ein leerer Text ein Trenner.
// Rueckgabe: Wert des gewaehlten Eintrags, 0 ohne Wahl.
struct Eintrag
{
    QString text;
    int wert;
    QString symbol = QString();           // Ressourcenname, darf leer sein
    bool aktiv = false;                   // beim Oeffnen hervorgehoben
};
int menuWahl(const QVector<Eintrag> &eintraege);
// Dasselbe an einer Bildschirmposition (z. B. am Kontextmenuepunkt)
int menuWahl(const QVector<Eintrag> &eintraege, const QPoint &ort);

using FrageBeantworter = std::function<int(const Frage &)>;
using DateiBeantworter = std::function<QString(const QString &titel, const QString &vorschlag)>;
using MenuBeantworter = std::function<int(const QVector<Eintrag> &)>;

// Leere Funktion stellt das Fenster wieder her.
bool hatDateiBeantworter();
bool hatMenuBeantworter();
void setzeFrageBeantworter(FrageBeantworter f);
void setzeDateiBeantworter(DateiBeantworter f);
void setzeMenuBeantworter(MenuBeantworter f);

} // namespace Rueckfrage

#endif // RUECKFRAGE_H
