#ifndef HGZSAETZE_H
#define HGZSAETZE_H

#include <QList>
#include <QString>
#include <QStringList>

class Nachheizflaeche;

// Ein industriell gefertigter Zugsatz aus dem Ordner
// "Industriell_gefertigte_HGZ": Anzeigename und Block "<Nachheizflaeche>".
struct HGZSatz
{
    QString name;
    QString block;
};

// Die Zugsatzdateien (*.dud) sind Projektdateien eines Herstellers; von
// ihnen zaehlen nur die Bezeichnung des Projekts und der erste Block
// "<Nachheizflaeche>" mit graphischen Zuegen. Die Dateien kommen von aussen
// (mitgeliefert oder vom Benutzer in den Ordner gelegt).
namespace HGZSaetze {

// Groesser ist keine Projektdatei eines Zugsatzes.
constexpr qint64 maxDateiGroesse = 4 * 1024 * 1024;

// Der Satz aus dem Text einer Datei; false, wenn der Text keinen Satz
// graphischer Zuege enthaelt. Ohne Bezeichnung heisst der Satz wie die
// Datei, "_" als Leerzeichen.
bool ausText(const QString &text, const QString &dateiname, HGZSatz *satz);

// Die Saetze eines Ordners, nach Dateinamen sortiert (ohne Ruecksicht auf
// Gross-/Kleinschreibung); uebergangen nennt die Dateien, die keinen Satz
// enthalten oder zu gross sind. Nicht lesbare Dateien fallen still weg.
QList<HGZSatz> ausOrdner(const QString &ordner, QStringList *uebergangen = nullptr);

// Uebernimmt den Satz in die Nachheizflaeche eines Projekts: die Zuege des
// Satzes, graphisch gerechnet, mit seinem Namen.
void uebernehmen(const HGZSatz &satz, Nachheizflaeche &nhf);

} // namespace HGZSaetze

#endif // HGZSAETZE_H
