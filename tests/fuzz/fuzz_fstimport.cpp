// Fuzz-Ziel fuer das Einlesen von Feuerstaetten aus Projektdateien in die
// eigene Datenbank (Datenbankmenue "Feuerstaetten einlesen"): die Eingabe
// liegt als Projektdatei in einem Ordner "Kaminoefen/Stahl" und wird mit
// allen Pruefungen eingelesen, in eine Kopie der mitgelieferten Datenbank
// im Arbeitsordner. Jedes gespeicherte Geraet muss im Feuerstaettenbaum
// seines Herstellers stehen; von dort geladen, wie die Auswahl es ins
// Projekt nimmt, wird das Beispielprojekt mit ihm gerechnet, gespeichert,
// wieder gelesen und noch einmal gespeichert. Danach kommen die Zeilen des
// Benutzerbereichs wieder heraus (jede Eingabe beginnt mit der
// mitgelieferten Datenbank).
#include "fuzz/fuzz_gemeinsam.h"

#include "abgasrechnung/berechnung13384.h"
#include "datenbank/fstdatenbank.h"
#include "datenbank/fstherstellermodel.h"
#include "datenbank/fstimport.h"
#include "datenbank/fsttypitem.h"
#include "datenbank/fsttypmodel.h"
#include "kern/projekt.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Die Datenbanken des Baus in den Arbeitsordner (das Einlesen schreibt hinein)
void datenbankAnlegen()
{
    const QString ordner = Fuzz::arbeitsOrdner() + QStringLiteral("/db");
    QDir().mkpath(ordner);
    for (const char *name : {"zefrolDB3.glo", "zefrol3.glo"}) {
        const QString ziel = ordner + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(ziel);
        if (!QFile::copy(QStringLiteral(ZEFROL_DB_DIR "/") + QLatin1String(name), ziel)
            || !QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner))
            Fuzz::befund("Datenbank nicht in den Arbeitsordner kopiert");
    }
    global->RDBDir = ordner;
    global->WDBDir = ordner;
}

// Die Zeilen, die das Einlesen anlegt, wieder entfernen; die Verbindungen
// schliessen, damit die naechste Eingabe eine frische Herstellerliste sieht.
void benutzerZeilenEntfernen()
{
    {
        QSqlQuery q(QSqlDatabase::database(QLatin1String(FstDatenbank::zefrolVerbindung), false));
        q.exec(QStringLiteral("DELETE FROM Werte WHERE WerteId>=%1;").arg(FstDatenbank::werteBasis));
        q.exec(QStringLiteral("DELETE FROM Geraete WHERE MirvaId>=%1;").arg(FstDatenbank::geraeteBasis));
        q.exec(QStringLiteral("DELETE FROM Hersteller WHERE Id>=%1;").arg(FstDatenbank::herstellerBasis));
    }
    FstDatenbank::schliessen();
}

// Das Geraet im Baum seines Herstellers, wie die Auswahl es findet
const FstItem *imBaum(const Waermeerzeuger &we)
{
    FstHerstellerModel *hm = FstDatenbank::instance()->herstellerModel();
    for (int i = 0; i < hm->rowCount(); ++i) {
        const FstSuchFilter *z = hm->zeile(i);
        if (!z || !z->Mirva || z->Id != we.HerstellerId)
            continue;
        FstTypModel *tm = hm->typModel(hm->index(i, 0));
        if (!tm)
            return nullptr;
        return tm->itemFromIndex(tm->indexVonWaermeerzeuger(we));
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    Fuzz::umgebung();
    static const QString ordner = [] {
        datenbankAnlegen();
        const QString o = Fuzz::arbeitsOrdner() + QStringLiteral("/import");
        QDir().mkpath(o + QStringLiteral("/Kaminoefen/Stahl"));
        return o;
    }();
    static const Projekt vorlage = Fuzz::beispiel("kaminofen_edelstahl.zef");
    static Projekt projekt;
    static Projekt wieder;
    const Fuzz::AmEnde zurueck{[] {
        static const Projekt neu;
        benutzerZeilenEntfernen();
        projekt = vorlage;
        wieder = neu;
    }};

    Fuzz::schreibeDatei(QStringLiteral("import/Kaminoefen/Stahl/geraet.zef"), Fuzz::bytes(daten, groesse));
    const FstImport::Ergebnis e = FstImport::einlesen(ordner);
    if (e.dateien != 1)
        Fuzz::befund("Feuerstaetten einlesen: die Datei wird nicht gefunden");

    for (const Waermeerzeuger &gespeichert : e.geraete) {
        projekt = vorlage;
        const ProjektWaechter waechter(projekt);
        const FstItem *item = imBaum(gespeichert);
        if (!item)
            Fuzz::befund("Feuerstaetten einlesen: gespeichertes Geraet steht nicht im Baum", gespeichert.Hersteller,
                         gespeichert.Typ);
        projekt.waermeerzeuger = Waermeerzeuger::ladenAusDatenbank(item);
        projekt.fehlerListe.clear();
        const bool ok = berechnung13384.berechnen(0, projekt);
        if (!ok && projekt.fehlerListe.isEmpty())
            Fuzz::befund("Feuerstaetten einlesen: Lauf scheitert ohne Fehlereintrag");
        if (ok && !Berechnung13384::ergebnisseEndlich(projekt))
            Fuzz::befund("Feuerstaetten einlesen: nicht endliches Ergebnis als Erfolg");
        const QString geschrieben = projekt.alsText();
        if (Fuzz::rundreise() && Fuzz::neuerText(geschrieben)) {
            wieder.lesenText(Fuzz::ueberDatei(geschrieben));
            Fuzz::gleicheDatei("Feuerstaetten einlesen: Projekt mit dem Geraet weicht nach Speichern und Lesen ab",
                               geschrieben, wieder.alsText());
        }
    }
    return 0;
}
