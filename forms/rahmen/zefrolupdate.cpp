/*
 * Asks the server what is on offer and, once the user agrees, opens the installer address or
 * fetches the offered files one after another. sucheUpdates() sends the request and
 * readyUpdateInfo() evaluates the answer; for files, herunterladen() starts a loop between
 * getNextPatch() and readyGetPatch() that ends in installieren(). The pointer manager doubles as
 * the busy mark: it is set for the whole run and cleared in beenden(), which also emits fertig().
 * The head of offen is the file in transfer, and finished names move to erledigt. Database updates
 * need both database functions to be set before the answer arrives.
 */
#include "rahmen/zefrolupdate.h"

#include "datenbank/fstdatenbank.h"
#include "kern/global.h"
#include "kern/meldung.h"
#include "kern/patchinfo.h"
#include "kern/projekt.h"
#include "rahmen/rueckfrage.h"
#include "kern/textdatei.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSplashScreen>
#include <QUrlQuery>

ZefrolUpdate::ZefrolUpdate(QWidget *fenster_)
    : QObject(fenster_)
    , fenster(fenster_)
{
    // Replaceable by the caller, but it must not be empty: calling an empty std::function throws.
    adresseOeffnen = [](const QUrl &u) { QDesktopServices::openUrl(u); };
}

void ZefrolUpdate::geraeteDatenbankVerwenden()
{
    // The instance is looked up when the function runs, not when it is stored here.
    datenbankStand = [] { return FstDatenbank::instance()->datenbankStand(); };
    // The path argument stays unused, because installieren() has already written the script under
    // the fixed name in the database folder.
    datenbankEinspielen = [](const QString &, QString *fehler) {
        // liest "dbupdate.sql" im Datenbankordner, eine Transaktion
        FstDatenbank *db = FstDatenbank::instance();
        const bool ok = db->dbUpdateEinspielen();
        if (!ok && fehler)
            *fehler = db->letzteSkriptFehler().join(QLatin1Char('\n'));
        return ok;
    };
}

int ZefrolUpdate::lokalerPatchStand()
{
    return PatchInfo::lokalerStandAusDatei(pfadVerbinden(global->WIniDir, QStringLiteral("patchinfo.ini")));
}

QString ZefrolUpdate::downloadOrdner() const
{
    return pfadVerbinden(global->WIniDir, QStringLiteral("updates"));
}

QUrl ZefrolUpdate::adresse(const QString &pfad) const
{
    QString basis = global->UpdateServer;
    // The paths passed in start with a slash, so slashes at the end of the setting are removed
    // first; a base ending in two slashes still gives a single one at the joint.
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    return QUrl(basis + pfad);
}

void ZefrolUpdate::sucheUpdates(bool ausdruecklich_)
{
    if (global->UpdateServer.isEmpty()) {
        if (ausdruecklich_)
            Meldung::zeige(Meldung::Information, tr("Info"),
                           tr("Es ist kein Server für Aktualisierungen eingestellt."));
        return;
    }
    // Returning before ausdruecklich is set keeps the running search in the mode it was started
    // with.
    if (manager)
        return;   // eine Suche laeuft schon
    ausdruecklich = ausdruecklich_;
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &ZefrolUpdate::readyUpdateInfo);
    QNetworkRequest anfrage(adresse(QStringLiteral("/Zefrol/update.php")));
    // A stalled transfer is aborted and ends as an error in readyUpdateInfo(). Without the limit a
    // silent server could keep manager set and block later searches.
    anfrage.setTransferTimeout(zeitlimitMs);
    manager->get(anfrage);
}

void ZefrolUpdate::splashSchliessen()
{
    // The cast also catches zefrolSplash, which derives from QSplashScreen. Closing such a window
    // only schedules its deletion, so the pointers in this list stay valid during the loop.
    const auto alle = QApplication::allWidgets();
    for (QWidget *w : alle)
        if (qobject_cast<QSplashScreen *>(w))
            w->close();
}

// Called from slots of the manager's own finished signal, hence deleteLater() and not delete. The
// pointer is cleared before fertig() goes out, so laeuft() is already false for receivers and they
// may start a new search.
void ZefrolUpdate::beenden()
{
    if (manager)
        manager->deleteLater();
    manager = nullptr;
    emit fertig();
}

void ZefrolUpdate::readyUpdateInfo(QNetworkReply *reply)
{
    // The receiver owns the reply. Scheduling the deletion first covers all the returns below, and
    // the data stays readable until control is back in the event loop.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        if (ausdruecklich)
            Meldung::zeige(Meldung::Kritisch, tr("Fehler"), reply->errorString());
        beenden();
        return;
    }
    const QString antwort = PatchInfo::antwortText(reply->readAll());
    // Die Datenbank wird nur mit beidem angeboten: ihrem Stand und dem
    // eingeschraenkten Skriptlaeufer.
    const QDate datenbank = datenbankStand && datenbankEinspielen ? PatchInfo::datenbankDatum(datenbankStand()) : QDate();
    const PatchInfo::Angebot angebot = PatchInfo::auswerten(antwort, lokalerPatchStand(), global->version, datenbank);

    if (angebot.art == PatchInfo::Angebot::NeueVersion) {
        splashSchliessen();
        if (Rueckfrage::jaNein(fenster, tr("Wichtiger Hinweis"),
                               tr("Eine neue Programmversion ist auf dem MIRVA Server verfügbar!\n"
                                  "Soll diese Version heruntergeladen werden?"),
                               true)) {
            Meldung::zeige(Meldung::Information, tr("Installationshilfe"),
                           tr("Speichern Sie zuerst die Installationsdatei auf Ihrem System ab.\n"
                              "Stellen Sie sicher, dass Zefrol und Trelkon beendet worden sind und führen "
                              "Sie anschließend die heruntergeladene Datei aus.\n"
                              "Folgen Sie dann den weiteren Installationsschritten."));
            adresseOeffnen(adresse(QStringLiteral("/Zefrol/ZefrolSetup.exe")));
        }
        beenden();
        return;
    }
    if (angebot.art == PatchInfo::Angebot::Patches || angebot.art == PatchInfo::Angebot::Datenbank) {
        const bool nurDatenbank = angebot.art == PatchInfo::Angebot::Datenbank;
        // Filled before the question, as herunterladen() takes no list and getNextPatch() works
        // straight from this queue.
        offen = angebot.dateien;
        splashSchliessen();
        const QString frage = nurDatenbank ? tr("Datenbank-Aktualisierungen sind auf dem MIRVA Server verfügbar!\n"
                                                "Sollen die Aktualisierungen heruntergeladen werden?")
                                           : tr("ZEFROL Updates sind auf dem MIRVA Server verfügbar!\n"
                                                "Sollen die Updates heruntergeladen werden?");
        if (Rueckfrage::jaNein(fenster, tr("Wichtiger Hinweis"), frage, true))
            herunterladen(nurDatenbank, nurDatenbank ? tr("Aktualisierungen werden heruntergeladen...")
                                                     : tr("Updates werden heruntergeladen..."));
        else
            beenden();
        // After a yes the run is still going, and the download chain calls beenden() later; after
        // a no it has just been called.
        return;
    }
    if (ausdruecklich)
        Meldung::zeige(Meldung::Information, tr("Info"), tr("Kein ZEFROL Update verfügbar."));
    beenden();
}

void ZefrolUpdate::herunterladen(bool datenbank, const QString &text)
{
    datenbankLauf = datenbank;
    // The same manager serves the downloads. If the old connection stayed, a file's content would
    // also be evaluated as an update answer.
    disconnect(manager, &QNetworkAccessManager::finished, this, &ZefrolUpdate::readyUpdateInfo);
    connect(manager, &QNetworkAccessManager::finished, this, &ZefrolUpdate::readyGetPatch);
    fortschritt = new QProgressDialog(text, tr("&Abbruch"), 0, 100, fenster);
    fortschritt->setWindowTitle(tr("ZEFROL"));
    // Each file fills the bar on its own. With auto reset or auto close the dialog would vanish
    // once the first file reached the maximum.
    fortschritt->setAutoReset(false);
    fortschritt->setAutoClose(false);
    connect(fortschritt.data(), &QProgressDialog::canceled, this, &ZefrolUpdate::stopGetPatch);
    delete patchDatei;
    patchDatei = new QFile(this);
    // Cleared only at the start of a download, so heruntergeladen() still has the names when
    // fertig() is received.
    erledigt.clear();
    QDir().mkpath(downloadOrdner());
    getNextPatch(true);
}

// Pass true only for the first file; false means that the head of offen is complete, so the list
// must not be empty. With a and b waiting, true requests a, the first false moves a to erledigt
// and requests b, and the second false finds the queue empty and goes on to installieren().
void ZefrolUpdate::getNextPatch(bool erste)
{
    if (!erste) {
        erledigt.append(offen.takeFirst());
        // Closing writes buffered data to disk before installieren() reads the file, and frees the
        // object for the next file name.
        patchDatei->close();
    }
    if (!offen.isEmpty()) {
        const QString name = offen.first();
        patchDatei->setFileName(downloadOrdner() + QLatin1Char('/') + name);
        if (!patchDatei->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Meldung::zeige(Meldung::Kritisch, tr("Fehler"), tr("Datei %1 konnte nicht geöffnet werden!").arg(name));
            if (fortschritt)
                fortschritt->deleteLater();
            beenden();
            return;
        }
        if (fortschritt) {
            fortschritt->setLabelText(name + tr(" wird heruntergeladen"));
            fortschritt->reset();
            fortschritt->show();
        }
        QUrl url = adresse(QStringLiteral("/Zefrol/update.php"));
        QUrlQuery q;
        // As a query item the name is encoded for the URL and cannot break the path.
        q.addQueryItem(QStringLiteral("file"), name);
        url.setQuery(q);
        QNetworkRequest anfrage(url);
        anfrage.setTransferTimeout(zeitlimitMs);
        aktuell = manager->get(anfrage);
        connect(aktuell.data(), &QNetworkReply::downloadProgress, this, &ZefrolUpdate::patchDataReadProgress);
        return;
    }
    if (fortschritt) {
        fortschritt->close();
        fortschritt->deleteLater();
    }
    installieren();
    beenden();
}

void ZefrolUpdate::installieren()
{
    if (datenbankLauf) {
        Meldung::zeige(Meldung::Information, tr("Hinweis"),
                       tr("Datenbank-Aktualisierungen wurden heruntergeladen\nund werden jetzt installiert."));
        const QString skript = pfadVerbinden(global->RDBDir, QStringLiteral("dbupdate.sql"));
        QByteArray sql;
        // The parts are joined in download order into one script. Each must be in the qCompress()
        // format, a four byte length followed by zlib data.
        for (const QString &name : qAsConst(erledigt)) {
            QFile f(downloadOrdner() + QLatin1Char('/') + name);
            if (!f.open(QIODevice::ReadOnly))
                return;
            sql += qUncompress(f.readAll());
            f.close();
            f.remove();
        }
        QSaveFile aus(skript);
        // The order matters: commit() is reached only when all bytes were written, and only then
        // does the new script replace an older one. Until that point the old file stays whole.
        if (!aus.open(QIODevice::WriteOnly) || aus.write(sql) != sql.size() || !aus.commit()) {
            Meldung::zeige(Meldung::Warnung, tr("Fehler"),
                           tr("Die Installation konnte nicht abgeschlossen werden!\nDatei '%1' konnte nicht "
                              "geöffnet werden.")
                               .arg(skript));
            return;
        }
        QString fehler;
        if (!datenbankEinspielen(skript, &fehler))
            Meldung::zeige(Meldung::Warnung, tr("Fehler"),
                           tr("Die Datenbank-Aktualisierung wurde nicht eingespielt:\n%1").arg(fehler));
        return;
    }
    // Heruntergeladene Programme startet Zefrol nicht selbst.
    Meldung::zeige(Meldung::Information, tr("Hinweis"),
                   tr("Zefrol Updates wurden heruntergeladen:\n%1\n\nSie liegen im Ordner\n%2\n"
                      "Zefrol startet heruntergeladene Programme nicht selbst; bitte prüfen und "
                      "installieren Sie sie nach Zefrol beendet wurde.")
                       .arg(erledigt.join(QStringLiteral(", ")), QDir::toNativeSeparators(downloadOrdner())));
}

void ZefrolUpdate::readyGetPatch(QNetworkReply *reply)
{
    reply->deleteLater();
    // A cancelled download also ends up here, because abort() finishes the reply with an error.
    // The run stops and the names left in offen are not requested.
    if (reply->error() != QNetworkReply::NoError) {
        Meldung::zeige(Meldung::Kritisch, tr("Fehler"), reply->errorString());
        patchDatei->close();
        if (fortschritt)
            fortschritt->deleteLater();
        beenden();
        return;
    }
    patchDatei->write(reply->readAll());
    getNextPatch(false);
}

void ZefrolUpdate::patchDataReadProgress(qint64 empfangen, qint64 gesamt)
{
    if (!fortschritt)
        return;
    // A total of -1 means the size is unknown, and the previous maximum stays. The dialog counts
    // in int, so for 3,000,000,000 bytes the limit is 2,147,483,647.
    if (gesamt != -1)
        fortschritt->setMaximum(int(qMin<qint64>(gesamt, INT_MAX)));
    fortschritt->setValue(int(qMin<qint64>(empfangen, INT_MAX)));
}

void ZefrolUpdate::stopGetPatch()
{
    // Aborting is enough: the finished signal leads to readyGetPatch(), which closes the file and
    // ends the run. The pointer turns null by itself once the reply is deleted.
    if (aktuell)
        aktuell->abort();
}
