#pragma once

// "zefrol -t" als eigener Prozess fuer Tests. Ein Absturz, ein Abbruch durch
// die Sanitizer oder eine ueberschrittene Frist ist ein Fehler des Tests,
// nie ein Grund zum Ueberspringen: genau das soll der Test ja finden.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Frist fuer einen Lauf. Ein Lauf des Sanitizer-Baus brauchte auf der
// belasteten Entwicklungsmaschine (Lastmittel 29 auf 8 Kernen) 4 bis 6 s,
// auf zwei Kerne beschraenkt 6 s; neben einem parallelen ctest auf zwei
// Kernen wird es ein Vielfaches. Drei Minuten lassen dafuer weit Raum und
// halten einen haengenden Lauf trotzdem auf.
constexpr int konsolenFristMs = 180000;

struct KonsolenLauf
{
    bool beendet = false;   // selbst beendet: kein Signal, keine Zeitueberschreitung
    int code = -1;
    QByteArray aus;
    QByteArray fehler;

    // Was schiefging, fuer die Meldung eines gescheiterten Tests
    QString bericht() const
    {
        return QStringLiteral("zefrol %1, Exit %2\nAusgabe: %3\nFehlerstrom: %4")
            .arg(beendet ? QStringLiteral("beendet") : QStringLiteral("abgestuerzt oder Frist ueberschritten"))
            .arg(code)
            .arg(QString::fromLocal8Bit(aus.left(400)), QString::fromLocal8Bit(fehler.left(1200)));
    }
};

inline KonsolenLauf konsoleStarten(const QStringList &argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));   // der Konsolenmodus braucht keinen
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(ZEFROL_PROGRAMM), argumente);
    KonsolenLauf l;
    const bool fertig = prozess.waitForFinished(konsolenFristMs);
    if (!fertig) {
        prozess.kill();
        prozess.waitForFinished(5000);
    }
    l.beendet = fertig && prozess.exitStatus() == QProcess::NormalExit;
    l.code = l.beendet ? prozess.exitCode() : -1;
    l.aus = prozess.readAllStandardOutput();
    l.fehler = prozess.readAllStandardError();
    return l;
}
