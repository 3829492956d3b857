#ifndef ZEFROLUPDATE_H
#define ZEFROLUPDATE_H

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressDialog>
class QWidget;

// Suche nach neuen Programmversionen, Programm-Aktualisierungen und
// Aktualisierungen der Geraetedatenbank auf dem eingestellten Server
// (Einstellung "UpdateServer"; leer: keine Anfrage).
//
// Heruntergeladenes wird nie ausgefuehrt: Programmdateien bleiben im
// Download-Ordner liegen (der Benutzer erfaehrt, wo), Dateinamen vom Server
// werden nur als schlichte Namen in diesem Ordner angenommen, und ein
// Datenbankskript laeuft nur ueber den eingeschraenkten Skriptlaeufer der
// Geraetedatenbank.
class ZefrolUpdate : public QObject
{
    Q_OBJECT
public:
    explicit ZefrolUpdate(QWidget *fenster);

    // ausdruecklich: aus dem Menue (Fehler und "kein Update" werden gemeldet)
    void sucheUpdates(bool ausdruecklich);

    // Installierter Stand aus "patchinfo.ini" im INI-Ordner (fehlt: 1,
    // keine Zahl: 0); die Antwort des Servers wertet PatchInfo aus.
    static int lokalerPatchStand();

    QString downloadOrdner() const;
    QStringList heruntergeladen() const { return erledigt; }
    bool laeuft() const { return manager != nullptr; }

    // Datenbank: Stand "dd.MM.yyyy" und das Einspielen eines Skripts ueber
    // den eingeschraenkten Laeufer (eine Transaktion). Ohne sie wird keine
    // Datenbank-Aktualisierung angeboten.
    std::function<QString()> datenbankStand;
    std::function<bool(const QString &skript, QString *fehler)> datenbankEinspielen;
    // Setzt beides auf die Geraetedatenbank des Programms (Stand und ihr
    // eingeschraenkter Skriptlaeufer).
    void geraeteDatenbankVerwenden();
    // Oeffnet die Adresse der Installationsdatei im Browser des Benutzers.
    std::function<void(const QUrl &)> adresseOeffnen;
    int zeitlimitMs = 15000;

signals:
    // Eine Suche oder ein Herunterladen ist zu Ende (auch nach Fehler).
    void fertig();

private slots:
    void readyUpdateInfo(QNetworkReply *reply);
    void readyGetPatch(QNetworkReply *reply);
    void patchDataReadProgress(qint64 empfangen, qint64 gesamt);
    void stopGetPatch();

private:
    QUrl adresse(const QString &pfad) const;
    void herunterladen(bool datenbank, const QString &text);
    void getNextPatch(bool erste);
    void installieren();
    void splashSchliessen();
    void beenden();

    QWidget *fenster;
    QPointer<QNetworkAccessManager> manager;
    QStringList offen;
    QStringList erledigt;
    QPointer<QProgressDialog> fortschritt;
    QFile *patchDatei = nullptr;
    QPointer<QNetworkReply> aktuell;
    bool ausdruecklich = false;
    bool datenbankLauf = false;
};

#endif // ZEFROLUPDATE_H
