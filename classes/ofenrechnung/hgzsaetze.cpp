/*
 * Reads ready-made passage sets from project files and puts a chosen one into a Nachheizflaeche.
 * ausOrdner walks through a folder and lets ausText cut name and block out of each file it could
 * read; the block stays raw text until uebernehmen has it parsed.
 */
#include "ofenrechnung/hgzsaetze.h"

#include "kern/hilfsfunktione.h"
#include "kern/projekt.h"
#include "kern/schluessel.h"
#include "kern/textdatei.h"
#include "ofenrechnung/nachheizflaeche.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool HGZSaetze::ausText(const QString &text, const QString &dateiname, HGZSatz *satz)
{
    const QStringList bloecke =
        getBereiche(text, QStringLiteral("<Nachheizflaeche>"), QStringLiteral("</Nachheizflaeche>"));
    // Only the first block decides; graphical passages in a later one do not count. On false, satz
    // is left untouched.
    if (bloecke.isEmpty() || !bloecke.first().contains(QLatin1String("<DetailZug>")))
        return false;
    // Der Name, wie das Projekt ihn liest: aus dem Kopf selbst (nicht aus
    // einem Block darin) und ohne Leerraum an den Enden (sonst aenderte ein
    // Leerraum am Ende den Satz beim ersten Speichern).
    QString anzeige = Schluessel::demaskiert(
        Schluessel::tabelle(Projekt::kopfZeilen(text)).value(QStringLiteral("Bezeichnung")))
        .trimmed();
    if (anzeige.isEmpty())
        anzeige = QString(dateiname).replace(QLatin1Char('_'), QLatin1Char(' '));
    satz->name = anzeige;
    satz->block = bloecke.first();
    return true;
}

QList<HGZSatz> HGZSaetze::ausOrdner(const QString &ordnerPfad, QStringList *uebergangen)
{
    QList<HGZSatz> saetze;
    const QDir ordner(ordnerPfad);
    QStringList namen = ordner.entryList({QStringLiteral("*.dud")}, QDir::Files);
    std::sort(namen.begin(), namen.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &name : qAsConst(namen)) {
        const QString pfad = ordner.filePath(name);
        // Checked before reading, so an oversized file is never loaded; exactly 4 MiB is still
        // accepted.
        if (QFileInfo(pfad).size() > maxDateiGroesse) {
            if (uebergangen)
                uebergangen->append(name);
            continue;
        }
        bool ok = false;
        const QString text = leseTextDatei(pfad, &ok);
        if (!ok)
            continue;   // nicht lesbar: stillschweigend uebergangen
        HGZSatz satz;
        if (!ausText(text, name, &satz)) {
            if (uebergangen)
                uebergangen->append(name);
            continue;
        }
        saetze.append(satz);
    }
    return saetze;
}

void HGZSaetze::uebernehmen(const HGZSatz &satz, Nachheizflaeche &nhf)
{
    // The block is read first because it can bring its own calculation type, which is then
    // corrected, before the two updates run.
    nhf.lesen(satz.block);
    // Ein Zugsatz besteht aus graphischen Zuegen.
    if (nhf.ArtDerBerechnung != Nachheizflaeche::Graphisch)
        nhf.setArtDerBerechnung(Nachheizflaeche::Graphisch);
    nhf.aktualisieren();
    nhf.grenzenAktualisieren();
    // Assigned last, so the name of the set stands whatever the block and the calls above have
    // left there.
    nhf.IndustriellGefertigteHGZBezeichnung = satz.name;
}
