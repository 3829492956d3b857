#include "datenbank/fstimport.h"

#include "datenbank/fstdatenbank.h"
#include "kern/projekt.h"
#include "kern/textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString inAnfuehrung(const QString &t)
{
    return QLatin1Char('"') + t + QLatin1Char('"');
}

void warnung(FstImport::Ergebnis &e, const QString &zeile)
{
    e.protokoll << zeile;
    qWarning("%s", qUtf8Printable(zeile));
}

} // namespace

QStringList FstImport::dateiListe(const QString &ordner)
{
    // Die Liste wird an Ort und Stelle aufgeklappt: ein Ordner an Stelle i
    // wird durch seinen Inhalt ersetzt, eine Datei laesst i weiterruecken.
    const QFileInfo start(QDir::cleanPath(ordner));
    if (!start.isDir())
        return {};
    QList<QFileInfo> liste{start};
    QSet<QString> besucht;
    const QStringList muster{QStringLiteral("*.zef")};
    const QDir::Filters filter = QDir::AllDirs | QDir::Files | QDir::Readable | QDir::NoDotAndDotDot;
    const QDir::SortFlags sortierung = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    int i = 0;
    while (i < liste.size()) {
        const QFileInfo eintrag = liste.at(i);
        if (!eintrag.isDir()) {
            ++i;
            continue;
        }
        liste.removeAt(i);
        // Verknuepfungen koennen zurueck in den Baum fuehren: jeden Ordner
        // (nach seinem echten Pfad) nur einmal betreten.
        const QString echt = eintrag.canonicalFilePath();
        if (echt.isEmpty() || besucht.contains(echt))
            continue;
        besucht.insert(echt);
        QDir d(eintrag.filePath());
        const QFileInfoList inhalt = d.entryInfoList(muster, filter, sortierung);
        for (int k = 0; k < inhalt.size(); ++k)
            liste.insert(i + k, inhalt.at(k));
    }
    QStringList dateien;
    for (const QFileInfo &f : qAsConst(liste))
        dateien << f.filePath();
    return dateien;
}

QStringList FstImport::gliederung(const QString &datei, const QString &ordner)
{
    const QString basis = QDir::cleanPath(ordner);
    QString rest = QFileInfo(datei).path();
    // Nur der gewaehlte Ordner vorn faellt weg; ein Unterordner gleichen
    // Namens weiter unten bleibt eine Gliederungsebene.
    if (rest.startsWith(basis))
        rest = rest.mid(basis.size());
    QStringList namen = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &n : namen)
        n.replace(QLatin1String("_+_"), QLatin1String("/"));
    return namen;
}

FstImport::Ergebnis FstImport::einlesen(const QString &ordner)
{
    Ergebnis e;
    const QStringList dateien = dateiListe(ordner);
    e.dateien = dateien.size();
    if (dateien.isEmpty())
        return e;
    FstDatenbank *db = FstDatenbank::instance();
    for (const QString &pfad : dateien) {
        bool ok = false;
        QString text = leseTextDatei(pfad, &ok);
        if (!ok) {
            warnung(e, FstImport::tr("Kann nicht geöffnet werden <- ") + inAnfuehrung(pfad));
            continue;
        }
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // Eigenes Projekt je Datei; solange es gelesen und geprueft wird,
        // ist es das Projekt des Prozesses, damit nichts das offene beruehrt.
        Projekt projekt;
        {
            ProjektWaechter waechter(projekt);
            projekt.lesenText(text);
        }
        if (projekt.typ != Projekt::TypDatenbank) {
            warnung(e, FstImport::tr("Kein DB Feuerstätte <- ") + inAnfuehrung(pfad));
            continue;
        }
        Waermeerzeuger we = projekt.waermeerzeuger;
        bool fehlt = false;
        {
            ProjektWaechter waechter(projekt);
            fehlt = we.pruefen();
        }
        if (fehlt) {
            warnung(e, FstImport::tr("Fehlerhafte Feuerstätte <- ") + inAnfuehrung(pfad) + QStringLiteral(" (")
                           + we.fehlerText.trimmed().replace(QLatin1Char('\n'), QStringLiteral("; ")) + QLatin1Char(')'));
            continue;
        }
        // Gespeichert werden nur die Betriebsfaelle, deren Schluessel gesetzt
        // ist. Fehlt der des Falls, mit dem die Datei rechnet (etwa
        // "geschlossen" unlesbar), stuende das Geraet ohne diese Werte in der
        // Datenbank, als gespeichert gezaehlt und in der Auswahl nicht zu finden.
        const bool gesetzt[Waermeerzeuger::anzahlFaelle] = {we.geschlossen, we.teillast, we.offen};
        if (!gesetzt[we.fall()]) {
            static const char *const schluessel[Waermeerzeuger::anzahlFaelle] = {"geschlossen", "teillast", "offen"};
            warnung(e, FstImport::tr("Fehlerhafte Feuerstätte <- ") + inAnfuehrung(pfad)
                           + FstImport::tr(" (Betriebsfall \"%1\" nicht gesetzt)").arg(QLatin1String(schluessel[we.fall()])));
            continue;
        }

        const QStringList namen = gliederung(pfad, ordner);
        const int n = namen.size();
        if (n >= 1)
            we.Gruppe = namen.at(0);
        if (n >= 2)
            we.Untergruppe = namen.at(1);
        if (n >= 3) {
            we.Ausfuehrung = we.Typ;
            we.Typ = namen.at(2);
        }
        if (n >= 4)
            we.Variante = namen.at(3);
        if (n > 4) {
            QStringList q;
            for (const QString &t : namen)
                q << inAnfuehrung(t);
            warnung(e, FstImport::tr("Max 4 Unterteilungen können berücksichtigt werden") + QStringLiteral(" (")
                           + q.join(QStringLiteral(", ")) + QLatin1Char(')'));
        }
        // Neue Zeilen; die Datenbank vergibt die Schluessel.
        we.HerstellerId = 0;
        we.GeraetId = 0;
        for (int &w : we.WerteId)
            w = 0;
        if (db->fstSpeichern(&we, false)) {
            ++e.gespeichert;
            e.geraete.append(we);
        }
    }
    return e;
}
